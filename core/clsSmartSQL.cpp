/*
 * Composes the text of SELECT, INSERT, UPDATE and DELETE statements from pieces added one at a
 * time. Names, texts and dates are bracketed, quoted or formatted as they are added, so the
 * dialect and the automatic options must be set beforehand. BuildSQL then joins the pieces in the
 * order SQL requires. The source is a table list, one join or a ready FROM text, and setting one
 * clears the other two. When values are bound, the text holds "?" marks, and Parameters returns
 * their values in the same order.
 */
#include "clsSmartSQL.h"

#include "db/JetDialect.h"
#include "dvError.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

const QString kSource = QStringLiteral("clsSmartSQL");
// Packs the two sides of a join into one string. BuildSQL cuts at its first occurrence, so the
// first name must not contain it.
const QString kJoinSeparator = QStringLiteral("@*");
constexpr qsizetype kMaxListEntries = 32767;
const QChar kColumnMarker(3);    // Table<3>Column: a column reference given as a value
const QChar kIncrementMarker(2); // Column<2>n: Column+n given as a value

[[noreturn]] void raise(long number, const QString& description)
{
    throw dvError(number, description, kSource);
}

[[noreturn]] void raiseInvalidArgument()
{
    raise(clsSmartSQL::ErrInvalidArgumentType, QStringLiteral("Invalid argument type         "));
}

bool isDateType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return true;
    default:
        return false;
    }
}

bool isTextType(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar;
}

bool isListType(const QVariant& v)
{
    return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList;
}

// Fills the buffer from the right, padding with zeros: 7 with width 2 gives "07". The value must
// not be negative, width may be 8 at most, and digits beyond the width are dropped.
void appendDigits(QString& out, int value, int width)
{
    char buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char('0' + value % 10);
        value /= 10;
    }
    out += QLatin1String(buf, width);
}

// mm/dd/yyyy, the order Jet reads between # delimiters.
void appendMonthDayYear(QString& out, const QDate& d)
{
    appendDigits(out, d.month(), 2);
    out += QLatin1Char('/');
    appendDigits(out, d.day(), 2);
    out += QLatin1Char('/');
    appendDigits(out, d.year(), 4);
}

void appendTime(QString& out, const QTime& t)
{
    appendDigits(out, t.hour(), 2);
    out += QLatin1Char(':');
    appendDigits(out, t.minute(), 2);
    out += QLatin1Char(':');
    appendDigits(out, t.second(), 2);
}

// A Double as VB writes it: up to the given significant digits, positional for the
// magnitudes of amounts and quantities, "1E+20" beyond.
QString vbNumber(double v, int digits)
{
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', digits);
    const qsizetype ePos = s.indexOf(QLatin1Char('e'));
    if (ePos < 0)
        return s;
    const int exponent = s.mid(ePos + 1).toInt();
    if (exponent < 0 && exponent >= -15) {
        // Enough decimals are asked for to keep all the significant digits. For 0.000012 with 15
        // digits the exponent is -5, so 15 - 1 + 5 = 19 decimals are written, and cutting the
        // trailing zeros leaves "0.000012".
        s = QString::number(v, 'f', digits - 1 - exponent);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
        return s;
    }
    return s.toUpper();
}

// A Double as a statement writes it: as VB does, with 15 significant digits, which below 10^12
// keep three decimals, past the paise of an amount and the thousandths of a quantity: what
// they drop there is the noise of arithmetic (0.1 + 0.2 is 0.3). From 10^12 they would drop
// the figure's own digits (an opening of 12,345,678,901,234.56 would be ...234.6, one of
// 123,456,789,012,345,600 would be ...346,000): it is written in the fewest digits that read
// back as it, as a voucher's figure is bound (from 10^17 with an exponent, "1.234567890123456E+17").
QString figureText(double v)
{
    const QString vb = vbNumber(v, 15);
    const double size = std::abs(v);
    // A large figure keeps its 15-digit form when that reads back as the same number:
    // 5000000000000.25 has exactly 15 digits and is written that way.
    if (size < 1e12 || !std::isfinite(v) || vb.toDouble() == v)
        return vb;
    if (size >= 1e17)
        return QString::number(v, 'g', QLocale::FloatingPointShortest).toUpper();
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// A VB date: the day and the time of day. Kept apart from QDateTime, whose time-zone
// handling costs more than the whole statement.
struct DateParts
{
    QDate date;
    QTime time{0, 0};
};

const QDate kZeroDate(1899, 12, 30); // day 0 of VB's dates; a time alone falls on it

// Brings the three date types to one shape. A date alone gets midnight, and a time alone gets day
// 0, so IsValidValue and prepDateForSQL need no separate cases.
DateParts asDateParts(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return {v.toDate(), QTime(0, 0)};
    case QMetaType::QTime:
        return {kZeroDate, v.toTime()};
    default: {
        const QDateTime dt = v.toDateTime();
        return {dt.date(), dt.time()};
    }
    }
}

// The ordinary text form of a value that passed IsValidValue.
QString textForm(const QVariant& v)
{
    // Dates come out day first and without delimiters, so this is not the form of a date literal;
    // prepDateForSQL writes that. A stamp at midnight shows its day only.
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return figureText(v.toDouble());
    case QMetaType::Float:
        // A float widened to double shows digits it never held (0.1 becomes 0.100000001490116), so
        // only 7 are kept.
        return vbNumber(double(v.toFloat()), 7);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return v.toString();
    }
}

// The length of the text decides, not the number: "29" is 2029 and "30" is 1930, but "0029" stays
// 29, which readDate refuses in an all-number date.
int windowYear(int year, qsizetype digits)
{
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// Returns 1 to 12, or 0 when the word is no month. Only the three-letter and the full English
// names match, in any case.
int monthFromName(const QString& word)
{
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char* const full[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                       "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const QString w = word.toUpper();
    for (int i = 0; i < 12; ++i) {
        if (w == QLatin1String(names[i]) || w == QLatin1String(full[i]))
            return i + 1;
    }
    return 0;
}

bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// The time at the end of a date text: h:mm, h:mm:ss, either with AM/PM, or h AM/PM.
bool readTime(const QString& text, QTime& time)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2}))?)?\\s*([AaPp][Mm])?$"));
    const QRegularExpressionMatch m = re.match(text);
    // A bare number is not taken as a time, so "10" fails while "10 PM" and "10:30" pass. Without
    // this test the year of "15 6 07" would be read as an hour.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(4).isEmpty()))
        return false;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return false;
        // 12 AM is hour 0 and 12 PM stays 12; the other PM hours gain 12.
        if (ampm == QLatin1String("AM"))
            h = h == 12 ? 0 : h;
        else
            h = h == 12 ? 12 : h + 12;
    }
    time = QTime(h, mi, s);
    return time.isValid();
}

// The date of a text, read day first as the program's date setting requires. When the
// day-first reading names no real date, the month-first one is tried, as VB's date
// conversion does; a date that exists in neither reading is refused.
bool readDate(const QString& text, QDate& date)
{
    static const QRegularExpression separators(QStringLiteral("[/\\-,\\s]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    // Two parts are a day and a month, or a month name and a day, and take the current year. A
    // single part is refused, which leaves plain numbers to numberToDateTime.
    if (parts.size() < 2 || parts.size() > 3)
        return false;

    int monthIndex = -1;
    for (int i = 0; i < parts.size(); ++i) {
        if (!isDigits(parts[i])) {
            // Only one word is allowed, and it must be a month name.
            if (monthIndex >= 0 || monthFromName(parts[i]) == 0)
                return false;
            monthIndex = i;
        }
    }
    const int currentYear = QDate::currentDate().year();

    if (monthIndex >= 0) {
        const int month = monthFromName(parts[monthIndex]);
        QStringList rest = parts;
        rest.removeAt(monthIndex);
        // With the month taken out, the day comes first and then the year, so "15 Jun 2007" and
        // "Jun 15 2007" give the same date.
        const int day = rest[0].toInt();
        const int year = rest.size() > 1 ? windowYear(rest[1].toInt(), rest[1].size()) : currentYear;
        date = QDate(year, month, day);
        return date.isValid();
    }

    // Four digits in front mean year, month, day, as in "2007-06-15".
    if (parts.size() == 3 && parts[0].size() == 4) {
        date = QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        return date.isValid();
    }
    const int a = parts[0].toInt();
    const int b = parts[1].toInt();
    const int year = parts.size() == 3 ? windowYear(parts[2].toInt(), parts[2].size()) : currentYear;
    if (year < 100 || year > 9999)
        return false;
    // "05/06/2007" is 5 June. "06/15/2007" has no month 15, so the second attempt makes it 15
    // June.
    date = QDate(year, b, a);
    if (!date.isValid())
        date = QDate(year, a, b);
    return date.isValid();
}

bool readDateTime(const QString& text, DateParts& result)
{
    QString datePart = text;
    QTime time(0, 0);
    static const QRegularExpression timeTail(
        QStringLiteral("(?:^|\\s)(\\d{1,2}(?::\\d{1,2}(?::\\d{1,2})?)?\\s*(?:[AaPp][Mm])?)$"));
    const QRegularExpressionMatch m = timeTail.match(text);
    // readTime can leave an invalid time behind when it fails, so the other branch sets midnight
    // again and the whole text is then read as a date.
    if (m.hasMatch() && readTime(m.captured(1), time))
        datePart = text.left(m.capturedStart(1)).trimmed();
    else
        time = QTime(0, 0);

    // Nothing but a time was given, as in "10:30 PM", so it falls on day 0.
    if (datePart.isEmpty()) {
        result = {kZeroDate, time};
        return true;
    }
    QDate date;
    if (!readDate(datePart, date))
        return false;
    result = {date, time};
    return true;
}

// A number as a VB date: whole days since 30 December 1899, the fraction the time of day.
bool numberToDateTime(const QString& text, DateParts& result)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < -657434.0 || v >= 2958466.0)
        return false;
    const double days = std::trunc(v);
    // The fraction counts forward even for a negative number: -1.25 is day -1, 29 December 1899,
    // at 06:00. Rounding can reach a full 86400 seconds, as 2.999999 does, and the next line
    // carries that into the following day at midnight.
    const int seconds = int(std::llround(std::fabs(v - days) * 86400.0));
    result.date = kZeroDate.addDays(qint64(days)).addDays(seconds / 86400);
    result.time = QTime(0, 0).addSecs(seconds % 86400);
    return result.date.isValid();
}

QString likeEscaped(const QString& v, bool& escaped)
{
    // A text with no wildcard is returned untouched, even with a backslash in it, because the
    // caller then writes no ESCAPE clause and the backslash has no special meaning. Once there is
    // a wildcard, backslashes must be doubled too: "50%" becomes "50\%" and "a\b_" becomes
    // "a\\b\_".
    escaped = v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_'));
    if (!escaped)
        return v;
    QString out;
    out.reserve(v.size() + 8);
    for (QChar c : v) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace

clsSmartSQL::clsSmartSQL()
{
    // Reset leaves the dialect and the three automatic options alone, so they get their first
    // values here.
    Reset();
    m_sqlType = 0;
    m_autoLike = true;
    m_autoQuote = true;
    m_autoBracket = true;
}

// A number above 3 becomes 0, the value that Reset also sets.
void clsSmartSQL::setStatementType(int value)
{
    m_statementType = value <= 3 ? value : 0;
}

// Any other number is ignored and the dialect stays as it was. Date literals take their delimiter
// from this setting when they are added, so a later change does not alter them.
void clsSmartSQL::setSQLType(int value)
{
    if (value == 0 || value == 1)
        m_sqlType = value;
}

void clsSmartSQL::setComplexFromClause(const QString& value)
{
    QString text = value.trimmed();
    // A leading FROM keyword is dropped, since the composition writes its own.
    if (text.left(4).toUpper() == QLatin1String("FROM") && (text.size() == 4 || text.at(4).isSpace()))
        text = text.mid(4).trimmed();
    // The ready text replaces a table list or join set before. An empty text leaves no source at
    // all, and a SELECT then composes to an empty statement.
    m_fromText = text;
    m_tables.clear();
    m_joinTables.clear();
    m_joinFields.clear();
    m_joinOp = 0;
    m_joinType = 1;
}

void clsSmartSQL::setJoinType(int value)
{
    if (value >= 1 && value <= 4)
        m_joinType = value;
}

QString clsSmartSQL::SQL()
{
    m_statement = BuildSQL();
    return m_statement;
}

int clsSmartSQL::TableCount() const
{
    if (!m_tables.isEmpty())
        return int(m_tables.size());
    return CountJoinedTables();
}

// The table and the column are bracketed separately, so "Unit Price" of "Order Lines" gives [Order
// Lines].[Unit Price].
QString clsSmartSQL::ColumnText(const QString& fieldName, const QString& tableName) const
{
    if (tableName.isEmpty())
        return BracketName(fieldName);
    return BracketName(tableName) + QLatin1Char('.') + BracketName(fieldName);
}

void clsSmartSQL::AddField(const QString& FieldName, const QString& TableName)
{
    QString column;
    if (!TableName.isEmpty())
        column = BracketName(TableName) + QLatin1Char('.');
    // A column that joins texts with "&" is the program's own expression, taken as written.
    column += FieldName.contains(QLatin1Char('&')) ? FieldName : BracketName(FieldName);
    m_fields.append(column);
}

// Unlike AddValues, this checks each field just before adding it, so the fields ahead of a refused
// one stay in the list. IsValidValue accepts null, which is why null has its own test.
void clsSmartSQL::AddFields(const QVariantList& fields)
{
    for (const QVariant& field : fields) {
        if (!IsValidValue(field))
            raiseInvalidArgument();
        if (field.isNull())
            raise(ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
        m_fields.append(BracketName(textForm(field)));
    }
}

void clsSmartSQL::AddGroupBy(const QString& FieldName, const QString& TableName)
{
    checkListRoom(m_groupBy.size());
    m_groupBy.append(ColumnText(FieldName, TableName));
}

void clsSmartSQL::AddOrderClause(const QString& FieldName, const QVariant& OrderDesc,
                                 const QString& TableName)
{
    checkListRoom(m_orderBy.size());
    bool descending = false;
    // Text is judged by QVariant's reading of a truth value, in which an empty text, "0" and
    // "false" mean ascending. A number other than 0 means descending, and null means ascending.
    if (OrderDesc.typeId() == QMetaType::Bool || isTextType(OrderDesc))
        descending = OrderDesc.toBool();
    else if (!OrderDesc.isNull())
        descending = OrderDesc.toDouble() != 0;
    m_orderBy.append({ColumnText(FieldName, TableName), descending});
}

// A table already listed is not added again, since BuildSQL writes the whole list into FROM.
// Adding a table also drops a join or a ready FROM text, even when the table was listed before.
void clsSmartSQL::AddTable(const QString& TableName)
{
    const QString table = BracketName(TableName);
    if (!TableListed(table)) {
        checkListRoom(m_tables.size());
        m_tables.append(table);
    }
    m_fromText.clear();
    m_joinTables.clear();
    m_joinFields.clear();
    m_joinOp = 0;
    m_joinType = 1;
}

void clsSmartSQL::AddValue(const QVariant& Value)
{
    // Null is bound like any other value. When BoundForm declines, the value goes on to the
    // literal path below, which raises the error if its type is not allowed.
    if (m_bindValues) {
        QVariant param;
        if (BoundForm(Value, param)) {
            appendValueEntry({QStringLiteral("?"), false, true, param});
            return;
        }
    }
    if (Value.isNull()) {
        // The entry has no text of its own; BuildSQL writes the word Null when it sees the flag.
        appendValueEntry({QString(), true, false, {}});
        return;
    }
    if (!IsValidValue(Value))
        raiseInvalidArgument();
    if (isTextType(Value)) {
        appendValueEntry({QuoteText(Value.toString()), false, false, {}});
        return;
    }
    // With m_autoQuote off, a date is written in its plain day-first form without delimiters.
    if (isDateType(Value) && m_autoQuote) {
        appendValueEntry({prepDateForSQL(Value, 0), false, false, {}});
        return;
    }
    appendValueEntry({textForm(Value), false, false, {}});
}

// The expression enters the statement without quotes or checks of its type. Only one kind of
// marker is replaced in a call: with kColumnMarker present it becomes a dot, otherwise
// kIncrementMarker becomes a plus, so Stock<2>5 gives Stock+5. An expression with FORMAT( is left
// exactly as given.
void clsSmartSQL::AddValueRaw(const QString& Expression)
{
    QString v = Expression;
    if (!v.contains(QLatin1String("FORMAT("), Qt::CaseInsensitive)) {
        if (v.contains(kColumnMarker))
            v.replace(kColumnMarker, QLatin1Char('.'));
        else
            v.replace(kIncrementMarker, QLatin1Char('+'));
    }
    appendValueEntry({v, false, false, {}});
}

void clsSmartSQL::AddValues(const QVariantList& values)
{
    // Types are checked in a pass of their own, so a value of a wrong type leaves the list
    // unchanged. A null is found only in the second pass, after the values before it were added.
    // These entries stay literal text even when m_bindValues is on.
    for (const QVariant& value : values) {
        if (!IsValidValue(value))
            raiseInvalidArgument();
    }
    for (const QVariant& value : values) {
        if (value.isNull())
            raise(ErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
        if (isTextType(value))
            appendValueEntry({QuoteText(value.toString()), false, false, {}});
        else if (isDateType(value))
            appendValueEntry({prepDateForSQL(value, 0), false, false, {}});
        else
            appendValueEntry({textForm(value), false, false, {}});
    }
}

void clsSmartSQL::ListAddFields(const QVariant& FieldList, const QString& TableName)
{
    if (!isListType(FieldList))
        raise(ErrNotAList, QStringLiteral("Invalid argument; array or Col"));
    const QVariantList elements = FieldList.toList();
    for (const QVariant& element : elements) {
        if (!IsValidValue(element))
            raise(ErrInvalidListElement, QStringLiteral("At least one element in the ar"));
        const QString text = element.isNull() ? QString() : textForm(element);
        // Null and empty elements are skipped here, whereas AddFields raises an error for a null.
        if (text.isEmpty())
            continue;
        m_fields.append(ColumnText(text, TableName));
    }
}

void clsSmartSQL::ListAddValues(const QVariant& ValueList)
{
    if (!isListType(ValueList))
        raise(ErrNotAList, QStringLiteral("Invalid argument; array or Col"));
    const QVariantList elements = ValueList.toList();
    for (const QVariant& element : elements) {
        if (!IsValidValue(element))
            raise(ErrInvalidListElement, QStringLiteral("At least one element in the ar"));
        // A null keeps its place as Null, because an UPDATE pairs values with fields by position
        // and an INSERT lists them in order.
        if (element.isNull())
            appendValueEntry({QString(), true, false, {}});
        else if (isTextType(element))
            appendValueEntry({QuoteText(element.toString()), false, false, {}});
        else if (isDateType(element))
            appendValueEntry({prepDateForSQL(element, 0), false, false, {}});
        else
            appendValueEntry({textForm(element), false, false, {}});
    }
}

QString clsSmartSQL::AddWhereClauseSimple(const QString& FieldName, const QVariant& Value,
                                          const QString& TableName, int Op, int Logic)
{
    // Passes the address of its own copy, so a change of the operator made by the other overload
    // does not reach this caller.
    return AddWhereClauseSimple(FieldName, Value, TableName, &Op, Logic);
}

// Adds one condition and also returns its text. Op is read and written: a caller that passes an
// address learns when its operator was replaced. A null pointer means OpEqual.
QString clsSmartSQL::AddWhereClauseSimple(const QString& FieldName, const QVariant& Value,
                                          const QString& TableName, int* Op, int Logic)
{
    if (!IsValidValue(Value))
        raiseInvalidArgument();
    int op = Op ? *Op : OpEqual;
    const bool isLike = op == OpContains || op == OpBeginsWith || op == OpEndsWith;

    QString condition = ColumnText(FieldName, TableName);
    if (Value.isNull()) {
        // A null compares with Is NULL whatever the operator: no wildcard, no quotes.
        condition += QLatin1Char(' ');
        condition += op == OpNotEqual ? QLatin1String(" Is NOT NULL ") : QLatin1String(" Is NULL ");
        checkListRoom(m_where.size());
        m_where.append({condition, Logic, false, {}});
        return condition;
    }

    const bool isText = isTextType(Value);
    // LIKE makes sense for text only, so another type is compared for equality and the caller's
    // operator is changed to match.
    if (!isText && isLike) {
        op = OpEqual;
        if (Op)
            *Op = OpEqual;
    }
    // Dates compare by the day alone, as written below: they stay in the text.
    QVariant param;
    // Only equality is bound; the other operators keep their value in the text, where the
    // wildcards and the ESCAPE clause are added.
    if (m_bindValues && op == OpEqual && !isDateType(Value) && BoundForm(Value, param)) {
        condition += QLatin1String(" = ?");
        checkListRoom(m_where.size());
        m_where.append({condition, Logic, true, param});
        return condition;
    }
    condition += QLatin1Char(' ');
    condition += OperatorText(op);

    QString v;
    if (isDateType(Value)) {
        v = QLatin1Char('#');
        appendMonthDayYear(v, asDateParts(Value).date);
        v += QLatin1Char('#');
    } else {
        v = textForm(Value);
    }

    bool escaped = false;
    // With m_autoLike off, the text goes in as given, so the caller supplies the wildcards.
    // Otherwise the value is escaped before its own % is added, or that one would be escaped too.
    if (isText && isLike && m_autoLike) {
        v = likeEscaped(v, escaped);
        if (op == OpContains)
            v = QLatin1Char('%') + v + QLatin1Char('%');
        else if (op == OpBeginsWith)
            v += QLatin1Char('%');
        else
            v.prepend(QLatin1Char('%'));
    }
    // Quoting follows the wildcards, so that they stand inside the quotes, and ESCAPE follows the
    // closing quote. OpContains with "50%" ends as '%50\%%' ESCAPE '\'.
    if (isText)
        v = QuoteText(v);
    if (escaped)
        v += QLatin1String(" ESCAPE '\\'");

    condition += QLatin1Char(' ');
    condition += v;
    checkListRoom(m_where.size());
    m_where.append({condition, Logic, false, {}});
    return condition;
}

// The clause is taken as written. BuildSQL puts it in parentheses, so an OR inside it does not mix
// with the conditions around it.
void clsSmartSQL::AddWhereClauseComplex(const QString& Clause, int Logic)
{
    checkListRoom(m_where.size());
    m_where.append({Clause, Logic, false, {}});
}

void clsSmartSQL::AddHavingClauseComplex(const QString& Clause, int Logic)
{
    checkListRoom(m_having.size());
    m_having.append({Clause, Logic, false, {}});
}

void clsSmartSQL::ClearFields()
{
    m_fields.clear();
}

void clsSmartSQL::ClearValues()
{
    m_values.clear();
}

void clsSmartSQL::ClearWhereClause()
{
    m_where.clear();
}

void clsSmartSQL::ClearHavingClause()
{
    m_having.clear();
}

void clsSmartSQL::ClearGroupByClause()
{
    m_groupBy.clear();
}

void clsSmartSQL::ClearOrderClause()
{
    m_orderBy.clear();
}

// Clears all three kinds of source together and puts the join settings back to their starting
// values.
void clsSmartSQL::ClearFromClause()
{
    m_tables.clear();
    m_fromText.clear();
    m_joinTables.clear();
    m_joinFields.clear();
    m_joinOp = 0;
    m_joinType = 1;
}

// Makes the object ready for another statement. Binding is switched off and must be asked for
// again, while the dialect and the automatic options carry over.
void clsSmartSQL::Reset()
{
    m_bindValues = false;
    ClearFromClause();
    ClearWhereClause();
    ClearOrderClause();
    ClearFields();
    ClearValues();
    ClearGroupByClause();
    ClearHavingClause();
    m_statementType = 0;
}

void clsSmartSQL::SetupJoin(const QString& Table1, const QString& Field1, const QString& Table2,
                            const QString& Field2, int Op, int JoinType)
{
    // Tables and fields are packed in the same order, so the left part of each string belongs to
    // Table1 and the right part to Table2.
    m_joinTables = BracketName(Table1) + kJoinSeparator + BracketName(Table2);
    m_joinFields = BracketName(Field1) + kJoinSeparator + BracketName(Field2);
    m_joinOp = Op;
    // Jet has no FULL join; there a request for one keeps the join type set before.
    if ((JoinType >= 1 && JoinType <= 3) || (JoinType == 4 && m_sqlType == 1))
        m_joinType = JoinType;
    m_tables.clear();
    m_fromText.clear();
}

// vType 1 writes the day alone, 2 the time alone, and any other number both. Whatever cannot be
// read as a date gives an empty string and no error, so a caller has to test for that; BoundForm
// does so by the length.
QString clsSmartSQL::prepDateForSQL(const QVariant& vDate, int vType) const
{
    if (vDate.isNull())
        return QString();
    DateParts dt;
    if (isDateType(vDate)) {
        dt = asDateParts(vDate);
    } else {
        if (!IsValidValue(vDate))
            return QString();
        // Text may arrive with its delimiters or quotes, so they are removed before reading.
        QString t = textForm(vDate).trimmed();
        t.remove(QLatin1Char('#'));
        t.remove(QLatin1Char('\''));
        t.remove(QLatin1Char('"'));
        t = t.trimmed();
        if (t.isEmpty())
            return QString();
        // The number is tried only after the date reading has failed. "39248.5" has no date
        // separators, so it is counted from day 0 and gives 15 June 2007 at 12:00.
        if (!readDateTime(t, dt) && !numberToDateTime(t, dt))
            return QString();
    }
    if (!dt.date.isValid() || !dt.time.isValid() || dt.date.year() < 100 || dt.date.year() > 9999)
        return QString();

    const QChar delimiter = m_sqlType == 1 ? QLatin1Char('\'') : QLatin1Char('#');
    QString out;
    // The longest literal has 21 characters: 10 for the day, a blank, 8 for the time and 2
    // delimiters.
    out.reserve(21);
    out += delimiter;
    if (vType != 2)
        appendMonthDayYear(out, dt.date);
    // With vType 0 the result is, for example, #06/15/2007 22:30:05#, with ' in place of # when
    // m_sqlType is 1.
    if (vType != 1 && vType != 2)
        out += QLatin1Char(' ');
    if (vType != 1)
        appendTime(out, dt.time);
    out += delimiter;
    return out;
}

QString clsSmartSQL::BracketName(const QString& name) const
{
    const QLatin1Char blank(' ');
    if (name.contains(QLatin1Char('.'))) {
        // A dotted name without a blank needs no brackets, and one with a parenthesis or an AS is
        // an expression that brackets would break.
        if (!name.contains(blank) || name.contains(QLatin1Char('(')) ||
            name.contains(QLatin1String(" AS "), Qt::CaseInsensitive))
            return name;
        // Each part is bracketed by itself, since one pair around the whole would make the dot
        // part of the name. A part that already has a bracket is left alone.
        QStringList parts = name.split(QLatin1Char('.'));
        for (QString& part : parts) {
            part = part.trimmed();
            if (part.contains(blank) && m_autoBracket && !part.contains(QLatin1Char('(')) &&
                !part.contains(QLatin1Char(')')) && !part.contains(QLatin1Char('[')))
                part = QLatin1Char('[') + part + QLatin1Char(']');
        }
        return parts.join(QLatin1Char('.'));
    }
    const QString t = name.trimmed();
    if (!t.contains(blank) || !m_autoBracket)
        return t;
    // These mark something other than a bare name: an alias, a TOP clause, a function call or a
    // name already in brackets.
    if (t.contains(QLatin1String(" AS "), Qt::CaseInsensitive) ||
        t.contains(QLatin1String("TOP"), Qt::CaseInsensitive) || t.contains(QLatin1Char('(')) ||
        t.startsWith(QLatin1Char('[')))
        return t;
    return QLatin1Char('[') + t + QLatin1Char(']');
}

QString clsSmartSQL::QuoteText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    // A quote inside the text is doubled so that it does not end the literal: O'Brien becomes
    // 'O''Brien'.
    for (QChar c : text) {
        if (c == QLatin1Char('\''))
            out += QLatin1Char('\'');
        out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

// Null passes, so each caller decides what a null means for it. Types without a literal form here,
// such as lists and byte arrays, are refused.
bool clsSmartSQL::IsValidValue(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    case QMetaType::Double:
        // Infinity and NaN cannot be written as a number in a statement.
        return std::isfinite(value.toDouble());
    case QMetaType::Float:
        return std::isfinite(value.toFloat());
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        // VB's dates run from the year 100 to 9999.
        const DateParts d = asDateParts(value);
        return d.date.isValid() && d.time.isValid() && d.date.year() >= 100 && d.date.year() <= 9999;
    }
    default:
        return false;
    }
}

// The three LIKE operators share one word; their difference lies in where AddWhereClauseSimple
// puts the wildcards. A number not listed gives "=".
QString clsSmartSQL::OperatorText(int op)
{
    switch (op) {
    case OpContains:
    case OpBeginsWith:
    case OpEndsWith:
        return QStringLiteral("LIKE");
    case OpGreater:
        return QStringLiteral(">");
    case OpLess:
        return QStringLiteral("<");
    case OpGreaterEqual:
        return QStringLiteral(">=");
    case OpLessEqual:
        return QStringLiteral("<=");
    case OpNotEqual:
        return QStringLiteral("<>");
    default:
        return QStringLiteral("=");
    }
}

// Expects the name as AddTable stores it, after BracketName. Upper and lower case count as
// different here, unlike in DistinctNames.
bool clsSmartSQL::TableListed(const QString& table) const
{
    return m_tables.contains(table, Qt::CaseSensitive);
}

QVariantList clsSmartSQL::Parameters() const
{
    QVariantList params;
    // The order must be that of the "?" marks in BuildSQL: the SET or VALUES entries first, then
    // the WHERE conditions. Entries written as literals are passed over.
    if (m_statementType == Insert || m_statementType == Update) {
        // An UPDATE writes only as many values as it has fields. A parameter from a surplus value
        // would have no mark and would shift the ones after it.
        const qsizetype count =
            m_statementType == Update ? std::min(m_fields.size(), m_values.size()) : m_values.size();
        for (qsizetype i = 0; i < count; ++i)
            if (m_values[i].bound)
                params.append(m_values[i].param);
    }
    // BuildSQL writes no WHERE for an INSERT, so its conditions must give no parameters either.
    if (m_statementType != Insert)
        for (const Condition& condition : m_where)
            if (condition.bound)
                params.append(condition.param);
    return params;
}

// The value SQLite would have stored from the literal AddValue writes: text as it is, a date
// as the dialect writes its literal, True/False as -1/0, a number as the literal reads
// (whole numbers as integers). False when the value stays in the text.
bool clsSmartSQL::BoundForm(const QVariant& value, QVariant& param) const
{
    if (value.isNull()) {
        param = QVariant();
        return true;
    }
    if (!IsValidValue(value))
        return false;
    if (isTextType(value)) {
        param = value.toString();
        return true;
    }
    if (isDateType(value)) {
        // Without automatic quoting a date is no date literal, so it stays in the text, as
        // AddValue writes it.
        if (!m_autoQuote)
            return false;
        const QString literal = prepDateForSQL(value, 0);
        // An empty result means the date could not be written. The test also guards the cut below,
        // which takes off one delimiter at each end.
        if (literal.size() < 2)
            return false;
        const QString stored = JetDialect::DateLiteralText(QStringView(literal).mid(1, literal.size() - 2));
        if (stored.isEmpty())
            return false;
        param = stored;
        return true;
    }
    if (value.typeId() == QMetaType::Bool) {
        param = qint64(value.toBool() ? -1 : 0);
        return true;
    }
    const QString text = textForm(value);
    bool ok = false;
    // The literal's own text decides the type: the double 5.0 is written "5" and bound as an
    // integer, while 12.5 and "1E+20" are bound as doubles.
    const bool whole = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    if (whole) {
        const qint64 number = text.toLongLong(&ok);
        // An unsigned number too large for qint64 fails here and goes on to be bound as a double.
        if (ok) {
            param = number;
            return true;
        }
    }
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    param = number;
    return true;
}

void clsSmartSQL::appendValueEntry(const ValueEntry& entry)
{
    m_values.append(entry);
}

// Called with the present size before an entry is added, so a full list raises the error and stays
// unchanged.
void clsSmartSQL::checkListRoom(qsizetype count)
{
    if (count >= kMaxListEntries)
        raise(ErrOverflow, QStringLiteral("Overflow"));
}

QString clsSmartSQL::BuildSQL() const
{
    // Fields and values are added without a check of room, so their number is tested here, before
    // any text is composed.
    if (m_fields.size() > kMaxListEntries || m_values.size() > kMaxListEntries)
        raise(ErrOverflow, QStringLiteral("Overflow"));

    const QString listSeparator = QStringLiteral(", ");
    QString statement;
    switch (m_statementType) {
    case Select: {
        // A SELECT without a source leaves the statement empty, while the other three kinds raise
        // an error when no table is listed.
        if (m_tables.isEmpty() && m_joinTables.isEmpty() && m_fromText.isEmpty())
            break;
        statement.reserve(256);
        statement += QLatin1String("SELECT ");
        if (m_fields.isEmpty())
            statement += QLatin1String("* ");
        else
            statement += m_fields.join(listSeparator);
        statement += QLatin1String(" FROM ");
        if (!m_fromText.isEmpty()) {
            statement += m_fromText;
        } else if (!m_tables.isEmpty()) {
            statement += m_tables.join(listSeparator);
        } else {
            const qsizetype tableCut = m_joinTables.indexOf(kJoinSeparator);
            const QString t1 = m_joinTables.left(tableCut);
            const QString t2 = m_joinTables.mid(tableCut + kJoinSeparator.size());
            const qsizetype fieldCut = m_joinFields.indexOf(kJoinSeparator);
            const QString f1 = m_joinFields.left(fieldCut);
            const QString f2 = m_joinFields.mid(fieldCut + kJoinSeparator.size());

            statement += t1;
            statement += QLatin1Char(' ');
            switch (m_joinType) {
            case InnerJoin:
                // Jet requires the word INNER; the other dialect takes a plain JOIN as an inner
                // one.
                if (m_sqlType == 0)
                    statement += QLatin1String("INNER ");
                break;
            case LeftJoin:
                statement += QLatin1String(" LEFT ");
                break;
            case RightJoin:
                statement += QLatin1String(" RIGHT ");
                break;
            case FullJoin:
                // setJoinType accepts a full join in either dialect, so Jet can still arrive here
                // and is given an inner join.
                statement += m_sqlType == 0 ? QLatin1String(" INNER ") : QLatin1String(" FULL ");
                break;
            default:
                break;
            }
            // A second copy of the first table under an alias such as Master_1.
            const bool aliased =
                t2.size() >= 2 && t2.left(t2.size() - 2).compare(t1, Qt::CaseInsensitive) == 0;
            // Master_1 without its last two characters is Master, so with both fields CM1 and the
            // operator "=" Jet gets: Master INNER JOIN Master As Master_1 ON Master.CM1 =
            // Master_1.CM1.
            statement += QLatin1String("JOIN ");
            if (aliased)
                statement += t1 + QLatin1String(" As ") + t2;
            else
                statement += t2;
            statement += QLatin1String(" ON ");
            // A field that already has a dot is taken as qualified; any other gets the name of its
            // own side's table.
            statement += f1.contains(QLatin1Char('.')) ? f1 : t1 + QLatin1Char('.') + f1;
            statement += QLatin1Char(' ') + OperatorText(m_joinOp) + QLatin1Char(' ');
            statement += f2.contains(QLatin1Char('.')) ? f2 : t2 + QLatin1Char('.') + f2;
        }
        break;
    }
    case Insert: {
        // Only AddTable fills this list, so a join or a ready FROM text does not serve as the
        // target of an INSERT.
        if (m_tables.isEmpty())
            raise(ErrIndexOutOfRange, QStringLiteral("Subscript out of range"));
        const QString& table = m_tables.first();
        if (table.trimmed().isEmpty())
            raise(ErrTableNameNotSet, QStringLiteral("Table Name property must be se"));
        statement = QLatin1String("INSERT INTO ") + table;
        // Without fields the column list is left out, and the values must then follow the table's
        // own column order.
        if (!m_fields.isEmpty())
            statement += QLatin1String(" (") + m_fields.join(listSeparator) + QLatin1Char(')');
        if (!m_values.isEmpty()) {
            statement += QLatin1String(" VALUES (");
            for (qsizetype i = 0; i < m_values.size(); ++i) {
                if (i > 0)
                    statement += listSeparator;
                statement += m_values[i].isNull ? QStringLiteral("Null") : m_values[i].text;
            }
            statement += QLatin1Char(')');
        }
        break;
    }
    case Update: {
        if (m_tables.isEmpty())
            raise(ErrIndexOutOfRange, QStringLiteral("Subscript out of range"));
        const QString& table = m_tables.first();
        // With nothing to set, the statement stays empty and is returned that way below.
        if (m_fields.isEmpty() || m_values.isEmpty() || table.isEmpty())
            break;
        statement = QLatin1String("UPDATE ") + table + QLatin1String(" SET ");
        // Fields and values are paired by position, and whatever one list has beyond the other is
        // left out.
        const qsizetype count = std::min(m_fields.size(), m_values.size());
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                statement += listSeparator;
            statement += m_fields[i];
            if (m_values[i].isNull)
                statement += QLatin1String(" = Null ");
            else
                statement += QLatin1String(" = ") + m_values[i].text;
        }
        break;
    }
    // With no conditions added, the statement covers every row of the table.
    case Delete: {
        if (m_tables.isEmpty())
            raise(ErrIndexOutOfRange, QStringLiteral("Subscript out of range"));
        if (!m_tables.first().isEmpty())
            statement = QLatin1String("DELETE FROM ") + m_tables.first();
        break;
    }
    default:
        break;
    }

    // A statement without a source has nothing for its clauses to belong to.
    if (statement.isEmpty())
        return statement;

    if (m_statementType != Insert && !m_where.isEmpty()) {
        statement += QLatin1Char(' ');
        // The first condition's logic is not used, since nothing stands before it. SQL applies AND
        // before OR, so (a) OR (b) AND (c) means a, or both b and c; another grouping has to come
        // in as one clause through AddWhereClauseComplex.
        for (qsizetype i = 0; i < m_where.size(); ++i) {
            if (i == 0)
                statement += QLatin1String(" WHERE ");
            else
                statement += m_where[i].logic == 0 ? QLatin1String(" AND") : QLatin1String(" OR");
            statement += QLatin1String(" (") + m_where[i].text + QLatin1Char(')');
        }
    }
    // SQL fixes this order of clauses, and they belong to a SELECT alone; for the other kinds the
    // collected entries are ignored.
    if (m_statementType == Select) {
        if (!m_groupBy.isEmpty())
            statement += QLatin1String("  GROUP BY ") + m_groupBy.join(listSeparator);
        if (!m_having.isEmpty()) {
            statement += QLatin1String("  HAVING ");
            for (qsizetype i = 0; i < m_having.size(); ++i) {
                if (i > 0)
                    statement += QLatin1String(" AND ");
                statement += m_having[i].text;
            }
        }
        if (!m_orderBy.isEmpty()) {
            statement += QLatin1String("  ORDER BY ");
            for (qsizetype i = 0; i < m_orderBy.size(); ++i) {
                if (i > 0)
                    statement += listSeparator;
                statement += m_orderBy[i].column;
                if (m_orderBy[i].descending)
                    statement += QLatin1String(" DESC");
            }
        }
    }
    return statement;
}

int clsSmartSQL::CountJoinedTables() const
{
    QStringList names;
    // Picks out the first word of the text and the first word after each JOIN in capitals. "Master
    // LEFT JOIN Unit ON ..." gives Master and Unit, so 2. Where no blank follows, indexOf gives -1
    // and left then returns the whole text.
    if (!m_fromText.isEmpty()) {
        const QString& text = m_fromText;
        names.append(text.left(text.indexOf(QLatin1Char(' '))).trimmed());
        const QStringList pieces = text.split(QStringLiteral("JOIN"), Qt::KeepEmptyParts, Qt::CaseSensitive);
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QString piece = pieces[i].trimmed();
            names.append(piece.left(piece.indexOf(QLatin1Char(' '))).trimmed());
        }
    } else if (!m_joinTables.isEmpty()) {
        const qsizetype cut = m_joinTables.indexOf(kJoinSeparator);
        names.append(m_joinTables.left(cut));
        names.append(m_joinTables.mid(cut + kJoinSeparator.size()));
    }
    // With no source set, or a text that ends at JOIN, a blank name may be collected; it must not
    // count as a table.
    names.removeAll(QString());
    return DistinctNames(names);
}

// Counts names without regard to case, so Master and MASTER are one table, while Master and its
// alias Master_1 are two.
int clsSmartSQL::DistinctNames(const QStringList& names)
{
    QStringList distinct;
    for (const QString& name : names) {
        if (!distinct.contains(name, Qt::CaseInsensitive))
            distinct.append(name);
    }
    return int(distinct.size());
}
