#include "clsConfigColumn.h"

#include <cmath>

clsConfigColumn::clsConfigColumn(const char* column, QString& member, const QString& defaultValue)
    : m_column(QString::fromLatin1(column)), m_member(&member), m_default(defaultValue)
{
}

clsConfigColumn::clsConfigColumn(const char* column, bool& member, bool defaultValue)
    : m_column(QString::fromLatin1(column)), m_member(&member), m_default(defaultValue)
{
}

clsConfigColumn::clsConfigColumn(const char* column, int& member, int defaultValue, int minimum, int maximum)
    : m_column(QString::fromLatin1(column)), m_member(&member), m_default(defaultValue), m_minimum(minimum),
      m_maximum(maximum)
{
}

clsConfigColumn::clsConfigColumn(const char* column, double& member, double defaultValue)
    : m_column(QString::fromLatin1(column)), m_member(&member), m_default(defaultValue)
{
}

void clsConfigColumn::Reset() const
{
    std::visit(
        [this](auto* member) {
            using T = std::remove_pointer_t<decltype(member)>;
            *member = m_default.value<T>();
        },
        m_member);
}

void clsConfigColumn::Read(const QVariant& stored) const
{
    if (!stored.isValid() || stored.isNull()) {
        Reset();
        return;
    }
    if (QString* const* text = std::get_if<QString*>(&m_member)) {
        **text = stored.toString();
    } else if (bool* const* flag = std::get_if<bool*>(&m_member)) {
        bool ok = false;
        const double number = stored.toDouble(&ok);
        if (ok)
            **flag = number != 0;
        else if (stored.typeId() == QMetaType::Bool)
            **flag = stored.toBool();
        else
            Reset();
    } else if (int* const* whole = std::get_if<int*>(&m_member)) {
        bool ok = false;
        const double number = stored.toDouble(&ok);
        if (ok && std::isfinite(number) && number == std::floor(number) && number >= m_minimum && number <= m_maximum)
            **whole = static_cast<int>(number);
        else
            Reset();
    } else if (double* const* real = std::get_if<double*>(&m_member)) {
        bool ok = false;
        const double number = stored.toDouble(&ok);
        if (ok && std::isfinite(number))
            **real = number;
        else
            Reset();
    }
}

QVariant clsConfigColumn::Value() const
{
    return std::visit([](auto* member) { return QVariant::fromValue(*member); }, m_member);
}

bool clsConfigColumn::Fits() const
{
    if (int* const* whole = std::get_if<int*>(&m_member))
        return **whole >= m_minimum && **whole <= m_maximum;
    return true;
}
