/*
 * Turns values into the forms the database stores and shows, and reads them back: a date as the 19
 * characters of "yyyy-MM-dd HH:mm:ss", Yes/No as -1 or 0. A value for a Date or Yes/No column
 * passes through storedDate or storedYesNo, which first reduce it with boundForm, read numeric
 * text as a number, and then hand it to normaliseDate or normaliseYesNo. An empty optional from
 * these means the value is no date or no flag, and the caller decides what follows. Statement
 * parameters take the shorter path of bind, which applies boundForm alone. Reading back goes
 * through column, and parseStored for stored date text.
 */
#include "db/dbValue.h"
#include <QRegularExpression>
#include <cmath>
#include <ctime>
#include <sqlite3.h>

QString dbValue::dateText(const QDateTime& value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dbValue::dateText(const QDate& value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString dbValue::shownText(const QDate& value)
{
    if (!value.isValid())
        return QString();
    int y = 0, m = 0, d = 0;
    value.getDate(&y, &m, &d);
    // The ten characters built below have room for four year digits without a sign; other years go
    // through Qt's formatter.
    if (y < 1000 || y > 9999)
        return value.toString(QStringLiteral("dd-MM-yyyy"));
    // Built in place: report fills write one a row.
    const QChar text[10] = {QChar(u'0' + d / 10),   QChar(u'0' + d % 10),       QChar(u'-'),
                            QChar(u'0' + m / 10),   QChar(u'0' + m % 10),       QChar(u'-'),
                            QChar(u'0' + y / 1000), QChar(u'0' + y / 100 % 10), QChar(u'0' + y / 10 % 10),
                            QChar(u'0' + y % 10)};
    return QString(text, 10);
}

QString dbValue::shownText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QString day = shownText(value.date());
    // Midnight counts as no time of day, so a value stored at 00:00:00 shows its day alone.
    return value.time() == QTime(0, 0) ? day : day + u' ' + value.toString(QStringLiteral("hh:mm:ss"));
}

// Day 0 is 30-12-1899 and the fraction is the time of day. 1.5 gives 31-12-1899 12:00; -1.25 gives
// 29-12-1899 06:00, because ceil keeps day -1 and the quarter is still counted forward.
QDateTime dbValue::fromOleDate(double days)
{
    // Worked out on the calendar and the clock, never in local time: a day number names a
    // day and a time of day, whatever the zone's clock changes on that day.
    const double fraction = std::fabs(days - std::trunc(days));
    qint64 seconds = std::llround(fraction * 86400.0);
    // Jet counts the time of a negative date forward from its day as well.
    qint64 dayCount = days < 0 ? static_cast<qint64>(std::ceil(days)) : static_cast<qint64>(std::floor(days));
    // Rounding to whole seconds can reach a full day: 1.999999 gives 86400 seconds, which becomes
    // day 2 at 00:00. Without this carry addSecs would wrap to midnight of day 1.
    dayCount += seconds / 86400;
    seconds %= 86400;
    return QDateTime(QDate(1899, 12, 30).addDays(dayCount), QTime(0, 0).addSecs(int(seconds)));
}

namespace {

struct DateParts
{
    QDate date;
    QTime time;
};

// Kept apart from QDateTime: a local QDateTime asks the system time zone on every
// construction, which costs more than the whole parse.
std::optional<DateParts> parseParts(const QString& input)
{
    const QString text = input.trimmed();
    // Fractions of a second are accepted and dropped. The year needs four digits here, so this
    // pattern and the day-first one never match the same text.
    static const QRegularExpression iso(QStringLiteral(
        R"re(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?)?$)re"));
    static const QRegularExpression dayFirst(QStringLiteral(
        R"re(^(\d{1,2})[/\-.](\d{1,2})[/\-.](\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)re"));
    static const QRegularExpression timeOnly(QStringLiteral(
        R"re(^(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?$)re"));
    // A group that took no part in the match is captured as empty text, which toInt turns into 0,
    // so a missing time is midnight and missing seconds are 0.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    QString ampm;
    if (auto m = iso.match(text); m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        s = m.captured(6).toInt();
    } else if (auto m = dayFirst.match(text); m.hasMatch()) {
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
        // 29 becomes 2029 and 30 becomes 1930. The test is on the digits written, not on the
        // number, so a four-digit 0029 stays the year 29.
        if (m.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900; // Jet's two-digit year window
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        s = m.captured(6).toInt();
        ampm = m.captured(7).toUpper();
    } else if (auto m = timeOnly.match(text); m.hasMatch()) {
        y = 1899, mo = 12, d = 30; // Jet's day zero carries a bare time
        h = m.captured(1).toInt();
        mi = m.captured(2).toInt();
        s = m.captured(3).toInt();
        ampm = m.captured(4).toUpper();
    } else {
        bool ok = false;
        const double days = text.toDouble(&ok);
        if (ok && std::isfinite(days) && std::fabs(days) < 3000000) {
            const QDateTime dt = dbValue::fromOleDate(days);
            return DateParts{dt.date(), dt.time()};
        }
        return std::nullopt;
    }
    // With AM or PM the hour must be 1 to 12. The remainder makes 12 count as 0, so 12 AM is 0, 12
    // PM is 12 and 1 PM is 13.
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    // The patterns check only the shape; 31-02-2024 or 25:00 gets this far and is refused by the
    // calendar and the clock.
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateParts{date, time};
}

QString partsText(const DateParts& p)
{
    return p.date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + p.time.toString(QStringLiteral("HH:mm:ss"));
}

// The stored form itself, checked for a real day and time.
bool isStoredForm(const QString& text)
{
    if (text.size() != 19)
        return false;
    // A 'd' stands for an ASCII digit, any other character for itself. The loop must pass before
    // the fixed positions below are read as numbers.
    static const char shape[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        const QChar c = text[i];
        if (shape[i] == 'd' ? !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) : c != QLatin1Char(shape[i]))
            return false;
    }
    auto n = [&](int at, int count) { return QStringView(text).mid(at, count).toInt(); };
    return QDate(n(0, 4), n(5, 2), n(8, 2)).isValid() && QTime(n(11, 2), n(14, 2), n(17, 2)).isValid();
}

} // namespace

std::optional<QDateTime> dbValue::parseDate(const QString& input)
{
    if (auto p = parseParts(input))
        return QDateTime(p->date, p->time);
    return std::nullopt;
}

// Numbers are taken as day numbers, so 2 gives "1900-01-01 00:00:00". Types without a case, an
// invalid variant among them, give no date.
std::optional<QString> dbValue::normaliseDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return dateText(fromOleDate(value.toDouble()));
    case QMetaType::QString: {
        const QString text = value.toString();
        // Text already in the stored form comes back unchanged, the same as parsing would give,
        // without running the patterns.
        if (isStoredForm(text))
            return text;
        if (auto parsed = parseParts(text))
            return partsText(*parsed);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Every number other than 0 becomes -1, so stored flags compare equal whatever number was given.
// Text is tried as a word first and then as a number: "2" gives -1, "0.0" gives 0, and empty text
// is no flag.
std::optional<int> dbValue::normaliseYesNo(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toDouble() != 0 ? -1 : 0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0)
            return -1;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0)
            return 0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok)
            return number != 0 ? -1 : 0;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool dbValue::isSqliteNumber(QStringView text, double* value)
{
    // SQLite's own reading: optional sign, digits with an optional point, an optional
    // exponent; surrounding spaces are ignored.
    text = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while
    // "." alone is not.
    qsizetype digits = 0;
    while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9')
        ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9')
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponent = 0;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9')
            ++i, ++exponent;
        // An exponent mark needs digits after it: "1e5" is a number, "1e" is not.
        if (exponent == 0)
            return false;
    }
    // The whole text must be used up, which refuses "12abc" as well as "0x10", "inf" and "nan".
    if (i != n)
        return false;
    // With a null pointer only the shape is checked.
    if (value) {
        bool ok = false;
        *value = text.toDouble(&ok);
        return ok;
    }
    return true;
}

// The result is one of five things: an invalid variant for NULL, a qint64, a double, a QString or
// a QByteArray. bind and the stored forms rely on this short list, so a new result type here needs
// a case there too.
QVariant dbValue::boundForm(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QVariant(qint64(value.toBool() ? -1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QByteArray:
        return value;
    default:
        return value.toString();
    }
}

namespace {

// A bound value as a Date or Yes/No column's numeric affinity stores it.
QVariant withNumericAffinity(const QVariant& value)
{
    // Reducing first widens what the normalising methods accept: a Float or UInt, for which they
    // have no case, arrives as a double or a qint64. Text such as "01-02-2024" is no number and
    // stays text, to be parsed as a date.
    QVariant stored = dbValue::boundForm(value);
    if (stored.typeId() == QMetaType::QString) {
        double number = 0;
        if (dbValue::isSqliteNumber(stored.toString(), &number))
            return QVariant(number);
    }
    return stored;
}

} // namespace

std::optional<QString> dbValue::storedDate(const QVariant& value)
{
    return normaliseDate(withNumericAffinity(value));
}

std::optional<int> dbValue::storedYesNo(const QVariant& value)
{
    return normaliseYesNo(withNumericAffinity(value));
}

// The text needs no terminating zero, as the length is checked before a byte is read. Either
// output may be null, and on false neither is written.
bool dbValue::parseStored(const char* p, qsizetype length, QDate* date, QTime* time)
{
    if (length != 19)
        return false;
    static const char shape[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i)
        if (shape[i] == 'd' ? (p[i] < '0' || p[i] > '9') : p[i] != shape[i])
            return false;
    auto n = [p](int at, int count) {
        int v = 0;
        for (int i = 0; i < count; ++i)
            v = v * 10 + (p[at + i] - '0');
        return v;
    };
    const int y = n(0, 4), mo = n(5, 2), day = n(8, 2);
    const int h = n(11, 2), mi = n(14, 2), s = n(17, 2);
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is tested before it indexes monthDays, so the order of these tests matters.
    // February gains its day only in a leap year: 2000 has a 29th, 1900 has not.
    if (y == 0 || mo < 1 || mo > 12 || day < 1 || day > monthDays[mo - 1] + (mo == 2 && leap) || h > 23 || mi > 59
        || s > 59)
        return false;
    if (date) {
        // The Julian day straight from the Gregorian date: no calendar object per value.
        const int a = (14 - mo) / 12;
        // The year is counted from March, so that the leap day falls at its end. For 2024-01-01, a
        // is 1, yy is 6823 and mm is 10, and the sum gives Julian day 2460311.
        const qint64 yy = y + 4800 - a, mm = mo + 12 * a - 3;
        *date = QDate::fromJulianDay(day + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045);
    }
    if (time)
        *time = QTime(h, mi, s);
    return true;
}

void dbValue::settleTimeZone()
{
    // A TZ already set is kept, even an empty one. The variable must be in place before tzset,
    // which reads it; the environment belongs to the whole process, so other threads should not be
    // reading it meanwhile.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    tzset();
}

// The index counts from 1, as SQLite numbers parameters, and SQLite's result code is returned for
// the caller to check.
int dbValue::bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    const QVariant bound = boundForm(value);
    switch (bound.typeId()) {
    // boundForm has settled the type, so each case may read the variant's own storage directly;
    // the cast must name exactly the type of its case.
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(bound.constData()));
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, *static_cast<const double*>(bound.constData()));
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(bound.constData());
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the bytes here, and the
        // text below, are gone when this method returns.
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QString: {
        const QByteArray text = static_cast<const QString*>(bound.constData())->toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_null(stmt, index);
    }
}

// The index counts from 0, unlike bind's. The type is that of the value in the current row, not
// the column's declared one, so a stored date comes back as text and a flag as a number.
QVariant dbValue::column(sqlite3_stmt* stmt, int index)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_TEXT:
        // Text and blobs are copied out, since SQLite's pointers last only until the statement is
        // stepped, reset or finalized.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                                 sqlite3_column_bytes(stmt, index));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt, index);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, index));
    }
    default:
        return QVariant();
    }
}
