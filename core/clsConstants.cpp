/*
 * Keeps the code paths of a fixed list of account groups, empty until the first refresh. A refresh
 * asks the batch look-up if one is installed, otherwise the single-field one group by group, and
 * both ways end in setGroupPaths.
 */
#include "clsConstants.h"

clsConstants::clsConstants() = default;

QByteArray clsConstants::bytes(std::initializer_list<unsigned char> codes)
{
    QByteArray result;
    result.reserve(int(codes.size()));
    // Appended one by one, so a zero code stays in the result: {27, 87, 0} gives three bytes.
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

void clsConstants::setFieldsLookup(FieldsLookup lookup) { m_fieldsLookup = std::move(lookup); }

namespace {

// A group whose path is asked for through groupPath must be listed here, or its path stays empty.
constexpr int kGroups[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 21, 22, 25, 26, 27, 31};

} // namespace

void clsConstants::RefreshConstants()
{
    if (m_fieldsLookup)
        setGroupPaths(m_fieldsLookup(QStringLiteral("Master"), QStringLiteral("Code"), QStringLiteral("CodeString"),
                                     std::vector<qint64>(std::begin(kGroups), std::end(kGroups))));
    else
        RefreshConstants(m_lookup);
}

void clsConstants::RefreshConstants(const FieldLookup& lookup)
{
    std::map<qint64, QVariant> paths;
    for (int code : kGroups)
        if (lookup)
            if (const QVariant value = lookup(QStringLiteral("Master"), QStringLiteral("CodeString"),
                                              QStringLiteral("Code = ") + QString::number(code));
                value.isValid() && !value.isNull())
                paths[code] = value;
    setGroupPaths(paths);
}

void clsConstants::setGroupPaths(const std::map<qint64, QVariant>& paths)
{
    // Goes over the groups, not the rows read, so a group without a row loses the path of an
    // earlier refresh.
    for (int code : kGroups) {
        const auto found = paths.find(code);
        m_groupPaths[code] = found != paths.end() ? found->second.toString() : QString();
    }
    m_empGroupCodeSalesMan = 181;
    m_empGroupSalesMan = QStringLiteral("000181");
}
