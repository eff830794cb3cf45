/*
 * Carries one column's value between a stored row and the program variable bound to it. A
 * constructor keeps the variable's address in m_member, and the pointer type held there decides
 * how Read, Value and Assign convert. A load goes through Read, which falls back to Reset when the
 * stored value cannot be used. A write asks IsWritten and Fits, takes StoredValue, and calls
 * TakeStoredForm once it has succeeded. The methods are const because they change the bound
 * variable and not the column, so that variable must outlive the column.
 */
#include "clsRecordColumn.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {

// A whole number held by a variant (a number, or text of one); nothing for anything else.
bool WholeNumber(const QVariant& value, qint64 minimum, qint64 maximum, qint64& number)
{
    // Goes through double so that 12, 12.0 and the text "12" all give 12, while 12.5 is refused.
    // The range is tested before the cast, because casting a double that qint64 cannot hold is
    // undefined. On false, number keeps its old value.
    bool ok = false;
    const double real = value.toDouble(&ok);
    if (!ok || !std::isfinite(real) || real != std::floor(real) || real < double(minimum) || real > double(maximum))
        return false;
    number = qint64(real);
    return true;
}

} // namespace

clsRecordColumn::clsRecordColumn(const char* name, QString& member, const QString& defaultValue)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(defaultValue)
{
}

clsRecordColumn::clsRecordColumn(const char* name, bool& member, bool defaultValue)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(defaultValue)
{
}

clsRecordColumn::clsRecordColumn(const char* name, int& member, int defaultValue, int minimum, int maximum)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(defaultValue), m_minimum(minimum),
      m_maximum(maximum)
{
}

// The range is set to 32 bits here because long has 64 bits on some platforms. The default is held
// as qlonglong, since QVariant has no constructor for long.
clsRecordColumn::clsRecordColumn(const char* name, long& member, long defaultValue)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(qlonglong(defaultValue)),
      m_minimum(RecordRange::LongMin), m_maximum(RecordRange::LongMax)
{
}

clsRecordColumn::clsRecordColumn(const char* name, double& member, double defaultValue)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(defaultValue)
{
}

clsRecordColumn::clsRecordColumn(const char* name, QDate& member, const QDate& defaultValue)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(defaultValue)
{
}

clsRecordColumn::clsRecordColumn(const char* name, QDateTime& member)
    : m_name(QString::fromLatin1(name)), m_member(&member), m_default(QDateTime())
{
}

// Leaves m_member empty, which is what IsFixed tests, and keeps the value in m_default. Read then
// ignores the row, Value returns m_default and Assign answers false.
clsRecordColumn clsRecordColumn::Fixed(const char* name, const QVariant& value)
{
    clsRecordColumn column;
    column.m_name = QString::fromLatin1(name);
    column.m_default = value;
    return column;
}

clsRecordColumn& clsRecordColumn::WrittenOn(Writes when)
{
    m_writes = when;
    return *this;
}

// The form is applied by StoredValue to text members only; on a column of another kind it has no
// effect.
clsRecordColumn& clsRecordColumn::StoredAs(std::function<QVariant(const QString&)> form)
{
    m_storedForm = std::move(form);
    return *this;
}

// Only records the request. The number itself reaches the member through setNumber.
clsRecordColumn& clsRecordColumn::NewCode(const QString& condition)
{
    m_newCode = true;
    m_newCodeCondition = condition;
    return *this;
}

clsRecordColumn& clsRecordColumn::Named(const QString& caption)
{
    m_caption = caption;
    return *this;
}

clsRecordColumn& clsRecordColumn::MultiLine()
{
    m_multiLine = true;
    return *this;
}

bool clsRecordColumn::IsWritten(bool inserting) const
{
    switch (m_writes) {
    case Always:
        return true;
    case OnInsert:
        return inserting;
    case OnUpdate:
        return !inserting;
    case Never:
        break;
    }
    return false;
}

// Writes the default through the pointer. A long needs its own branch because its default was
// stored as qlonglong; a fixed column has no member to set.
void clsRecordColumn::Reset() const
{
    std::visit(
        [this](auto member) {
            using P = decltype(member);
            if constexpr (std::is_same_v<P, long*>)
                *member = long(m_default.toLongLong());
            else if constexpr (!std::is_same_v<P, std::monostate>)
                *member = m_default.value<std::remove_pointer_t<P>>();
        },
        m_member);
}

void clsRecordColumn::Read(const QVariant& stored) const
{
    if (IsFixed())
        return;
    // Null is handled before any conversion; otherwise a Null text would read as an empty text
    // instead of the column's default.
    if (!stored.isValid() || stored.isNull()) {
        Reset();
        return;
    }
    qint64 number = 0;
    if (QString* const* text = std::get_if<QString*>(&m_member)) {
        **text = stored.toString();
    } else if (bool* const* flag = std::get_if<bool*>(&m_member)) {
        // The number is tried first, so -1 and 1 both read as true and 0 as false. The text "True"
        // is neither a number nor a Bool, and gives the default.
        bool ok = false;
        const double real = stored.toDouble(&ok);
        if (ok)
            **flag = real != 0;
        else if (stored.typeId() == QMetaType::Bool)
            **flag = stored.toBool();
        else
            Reset();
    } else if (int* const* whole = std::get_if<int*>(&m_member)) {
        // With a range of 0 to 255, a stored 300 gives the default, and so does 12.5; nothing is
        // clipped to the nearest limit.
        if (WholeNumber(stored, m_minimum, m_maximum, number))
            **whole = int(number);
        else
            Reset();
    } else if (long* const* code = std::get_if<long*>(&m_member)) {
        if (WholeNumber(stored, m_minimum, m_maximum, number))
            **code = long(number);
        else
            Reset();
    } else if (double* const* real = std::get_if<double*>(&m_member)) {
        // Text such as "nan" or "inf" converts without an error, so the finite test is needed as
        // well as ok.
        bool ok = false;
        const double value = stored.toDouble(&ok);
        if (ok && std::isfinite(value))
            **real = value;
        else
            Reset();
    } else if (QDate* const* date = std::get_if<QDate*>(&m_member)) {
        const QDate value = StoredDate(stored);
        if (value.isValid())
            **date = value;
        else
            Reset();
    } else if (QDateTime* const* stamp = std::get_if<QDateTime*>(&m_member)) {
        const QDateTime value = StoredDateTime(stored);
        if (value.isValid())
            **stamp = value;
        else
            Reset();
    }
}

QVariant clsRecordColumn::Value() const
{
    if (IsFixed())
        return m_default;
    if (long* const* code = std::get_if<long*>(&m_member))
        return qlonglong(**code);
    // An invalid date becomes an empty QVariant, which is how a blank date reaches the row as
    // Null.
    if (QDate* const* date = std::get_if<QDate*>(&m_member))
        return (*date)->isValid() ? QVariant(**date) : QVariant();
    if (QDateTime* const* stamp = std::get_if<QDateTime*>(&m_member))
        return (*stamp)->isValid() ? QVariant(**stamp) : QVariant();
    return std::visit(
        [](auto member) -> QVariant {
            // The visitor has to compile for the empty alternative too, although a fixed column
            // has already returned above.
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return QVariant();
            else
                return QVariant::fromValue(*member);
        },
        m_member);
}

QVariant clsRecordColumn::StoredValue() const
{
    // The result is kept in m_stored so that TakeStoredForm hands the member the very text that
    // was written. Running the form a second time could give another text if its result varies
    // from call to call.
    if (m_storedForm) {
        if (QString* const* text = std::get_if<QString*>(&m_member))
            return m_stored = m_storedForm(**text);
    }
    return Value();
}

// Call it after StoredValue of the same write, because m_stored holds the last form worked out
// until the next one replaces it. Without a form, or with an invalid result, the member stays as
// it is.
void clsRecordColumn::TakeStoredForm() const
{
    if (!m_storedForm || !m_stored.isValid())
        return;
    if (QString* const* text = std::get_if<QString*>(&m_member))
        **text = m_stored.toString();
}

bool clsRecordColumn::Assign(const QVariant& value) const
{
    qint64 number = 0;
    if (QString* const* text = std::get_if<QString*>(&m_member)) {
        **text = value.toString();
        return true;
    }
    // QVariant reads an empty text, "0" and "false" as false and other text as true, so this kind
    // refuses nothing.
    if (bool* const* flag = std::get_if<bool*>(&m_member)) {
        **flag = value.toBool();
        return true;
    }
    // A whole number outside the column's own range is taken, so that the save names the
    // column in its refusal; text that is no whole number is not.
    if (int* const* whole = std::get_if<int*>(&m_member)) {
        if (!WholeNumber(value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value,
                         RecordRange::LongMin, RecordRange::LongMax, number))
            return false;
        **whole = int(number);
        return true;
    }
    if (long* const* code = std::get_if<long*>(&m_member)) {
        if (!WholeNumber(value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value,
                         RecordRange::LongMin, RecordRange::LongMax, number))
            return false;
        **code = long(number);
        return true;
    }
    if (double* const* real = std::get_if<double*>(&m_member)) {
        bool ok = false;
        const double converted = value.toDouble(&ok);
        if (!ok || !std::isfinite(converted))
            return false;
        **real = converted;
        return true;
    }
    if (QDate* const* date = std::get_if<QDate*>(&m_member)) {
        const QDate converted = StoredDate(value);
        // A blank entry is accepted and clears the date, which Value then gives as Null.
        // "31/02/2007" is not blank and names no day, so it is refused and the old date stays.
        if (!converted.isValid() && !value.toString().trimmed().isEmpty())
            return false;
        **date = converted;
        return true;
    }
    if (QDateTime* const* stamp = std::get_if<QDateTime*>(&m_member)) {
        const QDateTime converted = StoredDateTime(value);
        if (!converted.isValid() && !value.toString().trimmed().isEmpty())
            return false;
        **stamp = converted;
        return true;
    }
    // Reached by a fixed column, which has no member to take a value.
    return false;
}

// Casts without a range check, so Fits has to be asked before the number is written. Members of
// other kinds are left alone.
void clsRecordColumn::setNumber(qint64 value) const
{
    if (int* const* whole = std::get_if<int*>(&m_member))
        **whole = int(value);
    else if (long* const* code = std::get_if<long*>(&m_member))
        **code = long(value);
}

// Gives 0 for a column that is not a whole number, so 0 alone does not tell the two cases apart.
qint64 clsRecordColumn::Number() const
{
    if (int* const* whole = std::get_if<int*>(&m_member))
        return **whole;
    if (long* const* code = std::get_if<long*>(&m_member))
        return **code;
    return 0;
}

// Catches what Assign let through: 300 given to a column of 0 to 255 sits in the member, and the
// answer here is false. Other kinds have no range and always fit.
bool clsRecordColumn::Fits() const
{
    if (std::holds_alternative<int*>(m_member) || std::holds_alternative<long*>(m_member))
        return Number() >= m_minimum && Number() <= m_maximum;
    return true;
}

QDate clsRecordColumn::StoredDate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QString stored = value.toString().trimmed();
    // The cut to 19 characters drops a fraction of a second, as in "2007-06-15 10:30:05.123".
    const QDateTime iso = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (iso.isValid())
        return iso.date();
    // Takes the day from the first ten characters, whatever follows them, so "2007-06-15T10:30"
    // still gives 15 June.
    const QDate isoDay = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    if (isoDay.isValid())
        return isoDay;
    return DayFirstDate(stored);
}

QDateTime clsRecordColumn::StoredDateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QDateTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString stored = value.toString().trimmed();
    const QDateTime iso = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (iso.isValid())
        return iso;
    // A day-first stamp as the program writes it: "15/06/2007 10:30:05 PM".
    static const QRegularExpression stamp(QStringLiteral(
        "^\\s*(\\d{1,2})[/\\-. ](\\d{1,2})[/\\-. ](\\d{4})\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch match = stamp.match(stored);
    if (match.hasMatch()) {
        const QDate day(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
        int hour = match.captured(4).toInt();
        const QString half = match.captured(7).toUpper();
        // With AM or PM the hour must be 1 to 12, so "13:00 PM" is refused and not read as 13:00.
        if (!half.isEmpty() && (hour < 1 || hour > 12))
            return QDateTime();
        // Twelve is the special hour: 12 PM stays 12 and 12 AM becomes 0. For "10:30:05 PM" the
        // hour becomes 22.
        if (half == QLatin1String("PM") && hour != 12)
            hour += 12;
        else if (half == QLatin1String("AM") && hour == 12)
            hour = 0;
        // Missing seconds leave an empty capture, which toInt turns into 0.
        const QTime time(hour, match.captured(5).toInt(), match.captured(6).toInt());
        if (!day.isValid() || !time.isValid())
            return QDateTime();
        return QDateTime(day, time);
    }
    // Text without a time, such as "15/06/2007", ends here and gets the start of its day.
    const QDate day = StoredDate(value);
    return day.isValid() ? day.startOfDay() : QDateTime();
}

QDate clsRecordColumn::DayFirstDate(const QString& text)
{
    // As the program writes dates into text: "15/06/2007", "15-06-2007 10:30:00 AM".
    static const QRegularExpression dayFirst(
        QStringLiteral("^\\s*(\\d{1,2})[/\\-. ](\\d{1,2})[/\\-. ](\\d{4})(?:\\s+.*)?$"));
    const QRegularExpressionMatch match = dayFirst.match(text);
    if (!match.hasMatch())
        return QDate();
    // The groups are day, month and year, and are not tried the other way round: "06/15/2007" asks
    // for month 15 and gives an invalid date.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}
