#include "clsConstants.h"

clsConstants::clsConstants() = default;

QByteArray clsConstants::bytes(std::initializer_list<unsigned char> codes)
{
    QByteArray result;
    result.reserve(int(codes.size()));
    for (unsigned char c : codes)
        result.append(char(c));
    return result;
}

QString clsConstants::groupPath(int groupCode) const
{
    const auto it = m_groupPaths.find(groupCode);
    return it == m_groupPaths.end() ? QString() : it->second;
}

void clsConstants::setFieldLookup(FieldLookup lookup) { m_lookup = std::move(lookup); }

void clsConstants::RefreshConstants() { RefreshConstants(m_lookup); }

void clsConstants::RefreshConstants(const FieldLookup& lookup)
{
    static constexpr int groups[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 21, 22, 25, 26, 27, 31};
    for (int code : groups) {
        QVariant value;
        if (lookup)
            value = lookup(QStringLiteral("Master"), QStringLiteral("CodeString"),
                           QStringLiteral("Code = ") + QString::number(code));
        m_groupPaths[code] = value.isValid() && !value.isNull() ? value.toString() : QString();
    }
    m_empGroupCodeSalesMan = 181;
    m_empGroupSalesMan = QStringLiteral("000181");
}
