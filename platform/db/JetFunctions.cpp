/*
 * Gives an SQLite connection the functions and the First and Last aggregates that Jet statements
 * call, keeping Jet's treatment of Null, rounding and errors. Register enters them from a table;
 * SQLite then calls the matching fn function for a row, which reads its arguments through the
 * shared readers (textOf, numberOf, dateOf, truthOf) and hands back a value, text or a date
 * written as text. A failing argument helper has already set the statement's error, so its caller
 * returns at once. Two things outlive a call: the pattern Format has read, and the value First or
 * Last keeps for a group.
 */
#include "db/JetFunctions.h"
#include "db/JetFormat.h"

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <algorithm>
#include <QDateTime>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Jet's own words for the failures its functions raise.
constexpr const char* kInvalidUseOfNull = "Invalid use of Null";
constexpr const char* kTypeMismatch = "Data type mismatch in criteria expression.";
constexpr const char* kInvalidCall = "Invalid procedure call or argument";
constexpr const char* kDivisionByZero = "Division by zero";
constexpr const char* kOverflow = "Overflow";

bool isNull(sqlite3_value* v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// The text is asked for before its length, because the byte count belongs to the UTF-8 form that
// the first call makes. Passing the count rather than relying on a terminating zero keeps zeros
// inside the text.
QString rawText(sqlite3_value* v)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(data, sqlite3_value_bytes(v));
}

// A value as VB turns it into text: numbers with up to 15 significant digits.
QString textOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return JetFormat::NumberText(sqlite3_value_double(v));
    case SQLITE_NULL:
        return QString();
    default:
        return rawText(v);
    }
}

// Reads a value as a number without raising an error. Null, a blob and text that is neither a
// number nor a date give no value, and the caller decides what that means.
std::optional<double> numberOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        const QString t = rawText(v);
        // The number is tried before the date, so text that both parsers would accept counts as
        // the plain number.
        if (auto n = JetFormat::ParseNumber(t))
            return n;
        // A stored date takes part in arithmetic as Jet's day number.
        if (auto d = JetFormat::ParseDate(t))
            return JetFormat::ToOleDate(*d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A text value in the stored date form, its parts read where they stand (see
// JetFormat::ReadStoredDate): false for any other value.
bool storedDate(sqlite3_value* v, JetFormat::StoredDateParts& parts)
{
    // The type is tested first because sqlite3_value_text would turn a number into text, and a
    // number must never pass as a stored date.
    return sqlite3_value_type(v) == SQLITE_TEXT &&
           JetFormat::ReadStoredDate(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v),
                                     parts) == JetFormat::StoredForm::Stored;
}

// Reads a value as a date: a number is taken as a day number, text in the stored form is built
// straight from its parts, and other text goes through the slower general parser. Null, a blob or
// unreadable text gives no date. The stored form is marked UTC, so that no daylight saving change
// shifts its hours.
std::optional<QDateTime> dateOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return JetFormat::FromOleDate(sqlite3_value_double(v));
    case SQLITE_TEXT:
        if (JetFormat::StoredDateParts p; storedDate(v, p))
            return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second), Qt::UTC);
        return JetFormat::ParseDate(rawText(v));
    default:
        return std::nullopt;
    }
}

// Jet's truth of a condition: a number other than zero; Null is false.
bool truthOf(sqlite3_value* v)
{
    // Text counts as true when it says True in any letter case or reads as a number other than
    // zero; text that is no number is false and raises no error.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) != 0;
    case SQLITE_TEXT: {
        const QString t = rawText(v).trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        const auto n = JetFormat::ParseNumber(t);
        return n && *n != 0;
    }
    default:
        return false;
    }
}

// Sets text as the result. The UTF-8 bytes are local and gone on return, so SQLITE_TRANSIENT is
// needed to make SQLite take its own copy. An empty string comes out as empty text, not as Null.
void resultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Dates have no type of their own in SQLite, so one leaves a function as text, and a function
// called on that result reads it back through dateOf.
void resultDate(sqlite3_context* ctx, const QDateTime& d)
{
    resultText(ctx, JetFormat::DateText(d));
}

// A number argument: false (and the failure set) when it is neither a number nor Null.
bool numberArg(sqlite3_context* ctx, sqlite3_value* v, double& out)
{
    // A Null has no number and so ends as a type mismatch. A function that should answer Null for
    // a Null has to test for it before calling this.
    const auto n = numberOf(v);
    if (!n) {
        sqlite3_result_error(ctx, kTypeMismatch, -1);
        return false;
    }
    out = *n;
    return true;
}

// Reads a whole number argument within plus or minus 2147483647. When it returns false the error
// is already set and out is untouched.
bool intArg(sqlite3_context* ctx, sqlite3_value* v, qint64& out)
{
    double d = 0;
    if (!numberArg(ctx, v, d))
        return false;
    // Rounding comes before the range test, half to even: 2.5 gives 2, 3.5 gives 4, and
    // 2147483647.4 still passes as 2147483647. The test then keeps the cast to qint64 within
    // range.
    d = JetFormat::Round(d, 0, true);
    if (std::fabs(d) > 2147483647.0) {
        sqlite3_result_error(ctx, kOverflow, -1);
        return false;
    }
    out = qint64(d);
    return true;
}

// ---- conditions and Null ---------------------------------------------------------------

void fnIIf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite has worked out both values before this call, so the choice only picks one of them.
    // Passing the value itself on keeps its type, be it number, text or Null.
    sqlite3_result_value(ctx, truthOf(argv[0]) ? argv[1] : argv[2]);
}

void fnSwitch(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The function is registered for any number of arguments, so the pairing of conditions with
    // values has to be checked here.
    if (argc % 2 != 0) {
        sqlite3_result_error(ctx, kInvalidCall, -1);
        return;
    }
    // Pairs are tried from left to right and the first true condition wins; a Null condition
    // counts as false. When no condition holds the result is Null.
    for (int i = 0; i < argc; i += 2) {
        if (truthOf(argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    sqlite3_result_null(ctx);
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The value passes through with its type unchanged. Without a second argument a Null becomes
    // empty text, not 0.
    if (!isNull(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fnIsNull(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Jet's True is -1, not the 1 that SQLite's own comparisons give.
    sqlite3_result_int(ctx, isNull(argv[0]) ? -1 : 0);
}

// ---- text ------------------------------------------------------------------------------

void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Jet's &: Null counts as empty text, and only Null & Null is Null.
    QString out;
    // Kept apart from the text itself, because empty text joined with Null must give empty text
    // and not Null.
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i]))
            continue;
        any = true;
        out += textOf(argv[i]);
    }
    if (any)
        resultText(ctx, out);
    else
        sqlite3_result_null(ctx);
}

void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // A length of -1 stands for the rest of the text, which is also what QString::mid takes it to
    // mean.
    qint64 start = 0, length = -1;
    if (!intArg(ctx, argv[1], start) || (argc > 2 && !intArg(ctx, argv[2], length)))
        return;
    // The length is only tested when it was given, as its default of -1 would be refused
    // otherwise.
    if (start < 1 || (argc > 2 && length < 0)) {
        sqlite3_result_error(ctx, kInvalidCall, -1);
        return;
    }
    const QString s = textOf(argv[0]);
    // Jet counts characters from 1 and QString from 0: Mid("abcdef", 3, 2) becomes s.mid(2, 2),
    // which is "cd". A start past the end gives empty text, not an error.
    resultText(ctx, start > s.size() ? QString() : s.mid(start - 1, argc > 2 ? length : -1));
}

// Left and Right in one body, chosen at compile time. A length beyond the text returns the whole
// text, and only a negative one is refused.
template <bool FromLeft> void fnSide(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 length = 0;
    if (!intArg(ctx, argv[1], length))
        return;
    if (length < 0) {
        sqlite3_result_error(ctx, kInvalidCall, -1);
        return;
    }
    const QString s = textOf(argv[0]);
    resultText(ctx, FromLeft ? s.left(length) : s.right(length));
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The length is that of the value written as text, so the number 100 has length 3. QString
    // counts UTF-16 units, so a character outside the basic plane counts as two.
    if (isNull(argv[0]))
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int64(ctx, textOf(argv[0]).size());
}

enum class TrimSide
{
    Both,
    Left,
    Right
};

template <TrimSide Side> void fnTrim(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textOf(argv[0]);
    // b and e bound the part that is kept, e being one past its last character. Neither loop lets
    // them cross: for three blanks b runs up to 3, the second loop does nothing, and the result is
    // empty.
    qsizetype b = 0, e = s.size();
    // VB trims blanks only, never tabs or line ends.
    if (Side != TrimSide::Right)
        while (b < e && s[b] == QLatin1Char(' '))
            ++b;
    if (Side != TrimSide::Left)
        while (e > b && s[e - 1] == QLatin1Char(' '))
            --e;
    resultText(ctx, s.mid(b, e - b));
}

template <bool Upper> void fnCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // QString changes the case of letters beyond A to Z as well, which SQLite's built-in upper and
    // lower do not.
    if (isNull(argv[0]))
        sqlite3_result_null(ctx);
    else
        resultText(ctx, Upper ? textOf(argv[0]).toUpper() : textOf(argv[0]).toLower());
}

void fnSpace(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 n = 0;
    if (!intArg(ctx, argv[0], n))
        return;
    // The upper limit of a million blanks keeps one mistaken count from asking for gigabytes of
    // memory.
    if (n < 0 || n > 1000000) {
        sqlite3_result_error(ctx, kInvalidCall, -1);
        return;
    }
    resultText(ctx, QString(n, QLatin1Char(' ')));
}

void fnInStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // a is the index of the text searched. The optional start comes first in Jet's argument order,
    // so with three arguments the two texts move along by one.
    int a = 0;
    qint64 start = 1;
    if (argc == 3) {
        // A Null start is an error, while a Null in either text below gives Null.
        if (isNull(argv[0])) {
            sqlite3_result_error(ctx, kInvalidUseOfNull, -1);
            return;
        }
        if (!intArg(ctx, argv[0], start))
            return;
        if (start < 1) {
            sqlite3_result_error(ctx, kInvalidCall, -1);
            return;
        }
        a = 1;
    }
    if (isNull(argv[a]) || isNull(argv[a + 1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textOf(argv[a]);
    const QString find = textOf(argv[a + 1]);
    // An empty search text is let through, because within the text it is found at the start
    // position itself.
    if (start > s.size() && !find.isEmpty()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // Jet compares text without regard to case.
    sqlite3_result_int64(ctx, s.indexOf(find, start - 1, Qt::CaseInsensitive) + 1);
}

// A Format pattern read once for a statement (SQLite keeps it with the constant argument for
// every row): whether it formats dates, and the two shapes a list formats on every row that
// are written here directly from the stored value.
struct FormatPattern
{
    // DayMonthYear occurs only with date set and FixedDecimals only without it. Other sends the
    // value down the general path through JetFormat.
    enum class Shape { Other, DayMonthYear, FixedDecimals };
    QString text;
    bool date = false;
    Shape shape = Shape::Other;
    char separator = 0; // between the day, month and year
    int decimals = 0;   // of a fixed-decimals pattern
};

// Sorts a pattern into one of the shapes once, so that fnFormat need not look at its letters for
// each row. A pattern that fits neither shape is still complete with its text and date flag.
FormatPattern readFormatPattern(const QString& text)
{
    FormatPattern p;
    p.text = text;
    p.date = JetFormat::IsDatePattern(text);
    // The lowered copy serves the comparison only; the pattern keeps its own letters for the
    // JetFormat calls.
    const QString low = text.toLower();
    if (p.date && low.size() == 10 && low.startsWith(QLatin1String("dd")) && low.mid(3, 2) == QLatin1String("mm") &&
        low.endsWith(QLatin1String("yyyy")) && low[2] == low[5] &&
        (low[2] == QLatin1Char('-') || low[2] == QLatin1Char('/') || low[2] == QLatin1Char('.'))) {
        p.shape = FormatPattern::Shape::DayMonthYear;
        p.separator = char(low[2].unicode());
    }
    // "0.00", "#0.000": no grouping, at least one whole digit, every decimal shown.
    const QStringView digits = QStringView(text).mid(text.startsWith(QLatin1Char('#')) ? 1 : 0);
    // Three to eight characters from the "0." on allow one to six decimals: "#0.000" leaves
    // "0.000", five characters, so three decimals. The upper bound also keeps the scale and the
    // digit buffer in fixedDecimals small.
    if (!p.date && digits.size() >= 3 && digits.size() <= 8 && digits.startsWith(QLatin1String("0."))) {
        bool zeros = true;
        for (qsizetype i = 2; i < digits.size(); ++i)
            zeros = zeros && digits[i] == QLatin1Char('0');
        if (zeros) {
            p.shape = FormatPattern::Shape::FixedDecimals;
            p.decimals = int(digits.size()) - 2;
        }
    }
    return p;
}

// A stored date ('YYYY-MM-DD', with or without ' HH:MM:SS') as dd-mm-yyyy: false for any other
// text, which takes the general reading.
bool storedDayMonthYear(sqlite3_value* v, char separator, char (&out)[10])
{
    JetFormat::StoredDateParts p;
    if (!storedDate(v, p))
        return false;
    // The fixed positions can be read because storedDate has confirmed the form: 2007-06-01 takes
    // characters 8, 9, then 5, 6, then 0 to 3 and gives 01-06-2007. No terminating zero is
    // written, so the caller passes the length 10.
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const char shown[10] = {t[8], t[9], separator, t[5], t[6], separator, t[0], t[1], t[2], t[3]};
    std::copy_n(shown, 10, out);
    return true;
}

// A stored number with a fixed number of decimals, when it is a whole number of the last
// decimal's units (nearly every amount): the rounding on 15 significant digits cannot move it,
// so its digits are written as they are. Returns the length written, 0 for any other value.
int fixedDecimals(sqlite3_value* v, int decimals, char (&out)[40])
{
    const int type = sqlite3_value_type(v);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        return 0;
    const double value = sqlite3_value_double(v);
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The value is counted in units of the last decimal: 12.5 with two decimals is 1250 units. The
    // small tolerance accepts binary noise, so 0.1 + 0.2 counts as 30 units and gives 0.30, while
    // a third (33.33 units) is left to the general path.
    const double units = value * scale;
    const double rounded = std::round(units);
    // The test for a finite value and the 1e15 limit must come before the cast below, and they
    // hold the number to 15 digits, well within both buffers. Zero is left to the general path, so
    // a result of 0 can mean "not written".
    if (!std::isfinite(units) || std::fabs(units - rounded) > 1e-6 || std::fabs(rounded) >= 1e15 || rounded == 0)
        return 0;
    qint64 whole = qint64(std::fabs(rounded));
    // Digits are collected from the last to the first and written out in reverse, with the point
    // after digit number decimals.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    // Pads with zeros until one whole digit stands before the point: 0.05 with two decimals is 5
    // units, padded to three digits and written as 0.05.
    while (count <= decimals)
        digits[count++] = '0';
    int at = 0;
    if (rounded < 0)
        out[at++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        out[at++] = digits[i];
        if (i == decimals)
            out[at++] = '.';
    }
    return at;
}

// Tries the direct shapes first and falls back to JetFormat. A value that does not suit the
// pattern is returned as text instead of raising an error.
void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (argc < 2 || isNull(argv[1])) {
        resultText(ctx, textOf(argv[0]));
        return;
    }
    FormatPattern read;
    const auto* pattern = static_cast<const FormatPattern*>(sqlite3_get_auxdata(ctx, 1));
    if (!pattern) {
        read = readFormatPattern(textOf(argv[1]));
        // This row uses the local copy, not the one given to SQLite below, since SQLite may
        // discard that one, through its deleter, before sqlite3_set_auxdata even returns.
        pattern = &read;
        // Kept for the next rows when the pattern is a constant of the statement.
        sqlite3_set_auxdata(ctx, 1, new FormatPattern(read), [](void* p) { delete static_cast<FormatPattern*>(p); });
    }
    const QString& text = pattern->text;
    const int type = sqlite3_value_type(argv[0]);
    if (text.isEmpty()) {
        resultText(ctx, textOf(argv[0]));
        return;
    }
    // Both direct paths may decline a value, for example a day number under a date pattern or a
    // zero amount, and then control simply goes on to the general code below.
    if (pattern->shape == FormatPattern::Shape::DayMonthYear) {
        char shown[10];
        if (storedDayMonthYear(argv[0], pattern->separator, shown)) {
            sqlite3_result_text(ctx, shown, 10, SQLITE_TRANSIENT);
            return;
        }
    } else if (pattern->shape == FormatPattern::Shape::FixedDecimals) {
        char shown[40];
        if (const int length = fixedDecimals(argv[0], pattern->decimals, shown)) {
            sqlite3_result_text(ctx, shown, length, SQLITE_TRANSIENT);
            return;
        }
    }
    if (pattern->date) {
        if (auto d = dateOf(argv[0]))
            resultText(ctx, JetFormat::FormatDate(*d, text));
        else
            resultText(ctx, textOf(argv[0]));
        return;
    }
    if (text == QLatin1String(">") || text == QLatin1String("<")) {
        resultText(ctx, text == QLatin1String(">") ? textOf(argv[0]).toUpper() : textOf(argv[0]).toLower());
        return;
    }
    // Text that holds a date is formatted here as its day number, since numberOf reads it that
    // way.
    std::optional<double> n;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT || type == SQLITE_TEXT)
        n = numberOf(argv[0]);
    if (n)
        resultText(ctx, JetFormat::FormatNumber(*n, text));
    else
        resultText(ctx, textOf(argv[0]));
}

// ---- numbers ---------------------------------------------------------------------------

void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        return;
    // Text is read by JetFormat::Val and not by numberOf, so text without a number raises no type
    // mismatch here.
    default:
        sqlite3_result_double(ctx, JetFormat::Val(rawText(argv[0])));
    }
}

// Int and Fix differ only below zero: Int(-2.5) is -3 and Fix(-2.5) is -2.
template <bool Floor> void fnInt(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // An integer is returned as it stands, because a double cannot hold every 64-bit whole number
    // exactly.
    if (type == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    }
    double d = 0;
    if (numberArg(ctx, argv[0], d))
        sqlite3_result_double(ctx, Floor ? std::floor(d) : std::trunc(d));
}

void fnAbs(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The smallest 64-bit integer has no positive counterpart and llabs would overflow on it, so
    // that one value goes on as a double.
    if (type == SQLITE_INTEGER && sqlite3_value_int64(argv[0]) != std::numeric_limits<qint64>::min()) {
        sqlite3_result_int64(ctx, std::llabs(sqlite3_value_int64(argv[0])));
        return;
    }
    double d = 0;
    if (numberArg(ctx, argv[0], d))
        sqlite3_result_double(ctx, std::fabs(d));
}

void fnSgn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    double d = 0;
    if (numberArg(ctx, argv[0], d))
        sqlite3_result_int(ctx, d > 0 ? 1 : d < 0 ? -1 : 0);
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    double d = 0;
    qint64 places = 0;
    // A Null number of places is passed over and leaves the default of 0.
    if (!numberArg(ctx, argv[0], d) || (argc > 1 && !isNull(argv[1]) && !intArg(ctx, argv[1], places)))
        return;
    if (places < 0 || places > 15) {
        sqlite3_result_error(ctx, kInvalidCall, -1);
        return;
    }
    // VB's Round: half to even ("banker's rounding").
    sqlite3_result_double(ctx, JetFormat::Round(d, int(places), true));
}

void fnPow(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    double a = 0, b = 0;
    if (numberArg(ctx, argv[0], a) && numberArg(ctx, argv[1], b))
        sqlite3_result_double(ctx, std::pow(a, b));
}

// Jet's \ and Mod round both operands to whole numbers first.
template <bool Remainder> void fnIntegerDivision(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 a = 0, b = 0;
    if (!intArg(ctx, argv[0], a) || !intArg(ctx, argv[1], b))
        return;
    if (b == 0) {
        sqlite3_result_error(ctx, kDivisionByZero, -1);
        return;
    }
    sqlite3_result_int64(ctx, Remainder ? a % b : a / b);
}

// ---- conversions -----------------------------------------------------------------------

void fnCStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The conversion functions refuse a Null, unlike most of the functions above, which pass it
    // on.
    if (isNull(argv[0]))
        sqlite3_result_error(ctx, kInvalidUseOfNull, -1);
    else
        resultText(ctx, textOf(argv[0]));
}

void fnCDbl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_error(ctx, kInvalidUseOfNull, -1);
        return;
    }
    double d = 0;
    if (numberArg(ctx, argv[0], d))
        sqlite3_result_double(ctx, d);
}

// Limit is the largest value accepted, and the smallest is one further below zero: with 32767 the
// range is -32768 to 32767. The test is made on the rounded number, so CInt(32767.5) becomes 32768
// and overflows.
template <qint64 Limit> void fnCLng(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_error(ctx, kInvalidUseOfNull, -1);
        return;
    }
    double d = 0;
    if (!numberArg(ctx, argv[0], d))
        return;
    d = JetFormat::Round(d, 0, true);
    if (d > double(Limit) || d < -double(Limit) - 1) {
        sqlite3_result_error(ctx, kOverflow, -1);
        return;
    }
    sqlite3_result_int64(ctx, qint64(d));
}

void fnCDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_error(ctx, kInvalidUseOfNull, -1);
        return;
    }
    if (auto d = dateOf(argv[0]))
        resultDate(ctx, *d);
    else
        sqlite3_result_error(ctx, kTypeMismatch, -1);
}

// ---- dates -----------------------------------------------------------------------------

enum class DatePart
{
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Weekday
};

// The part asked of a date in the stored form.
template <DatePart Part> int storedPart(const JetFormat::StoredDateParts& p)
{
    switch (Part) {
    case DatePart::Year:
        return p.year;
    case DatePart::Month:
        return p.month;
    case DatePart::Day:
        return p.day;
    case DatePart::Hour:
        return p.hour;
    case DatePart::Minute:
        return p.minute;
    case DatePart::Second:
        return p.second;
    case DatePart::Weekday:
        // Qt numbers the days from Monday as 1 to Sunday as 7, so the remainder moves Sunday to 1,
        // Monday to 2 and Saturday to 7.
        return QDate(p.year, p.month, p.day).dayOfWeek() % 7 + 1; // Sunday is 1
    }
    return -1;
}

template <DatePart Part> void fnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // A stored date (nearly every value a statement reads) gives its part as written, with no
    // date made of it for every row.
    if (JetFormat::StoredDateParts p; storedDate(argv[0], p)) {
        sqlite3_result_int(ctx, storedPart<Part>(p));
        return;
    }
    // Day numbers and dates in other written forms arrive here; what cannot be read as a date is a
    // type mismatch.
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_error(ctx, kTypeMismatch, -1);
        return;
    }
    int v = 0;
    switch (Part) {
    case DatePart::Year:
        v = d->date().year();
        break;
    case DatePart::Month:
        v = d->date().month();
        break;
    case DatePart::Day:
        v = d->date().day();
        break;
    case DatePart::Hour:
        v = d->time().hour();
        break;
    case DatePart::Minute:
        v = d->time().minute();
        break;
    case DatePart::Second:
        v = d->time().second();
        break;
    case DatePart::Weekday:
        v = d->date().dayOfWeek() % 7 + 1; // Sunday is 1
        break;
    }
    sqlite3_result_int(ctx, v);
}

void fnNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    // The local clock's reading is cut to whole seconds and labelled UTC without being converted,
    // like the other dates here, so that differences and additions meet no daylight saving change.
    const QDateTime now = QDateTime::currentDateTime();
    resultDate(ctx, QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()),
                              Qt::UTC));
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultDate(ctx, QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC));
}

void fnDateValue(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (auto d = dateOf(argv[0]))
        resultDate(ctx, QDateTime(d->date(), QTime(0, 0), Qt::UTC));
    else
        sqlite3_result_error(ctx, kTypeMismatch, -1);
}

void fnDateSerial(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    qint64 y = 0, m = 0, d = 0;
    if (isNull(argv[0]) || isNull(argv[1]) || isNull(argv[2])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!intArg(ctx, argv[0], y) || !intArg(ctx, argv[1], m) || !intArg(ctx, argv[2], d))
        return;
    // Years 0 to 29 belong to the 2000s and 30 to 99 to the 1900s: 7 becomes 2007 and 85 becomes
    // 1985.
    if (y >= 0 && y < 30)
        y += 2000;
    else if (y >= 30 && y < 100)
        y += 1900;
    // VB carries months and days over: DateSerial(2007, 13, 1) is 1 January 2008.
    const QDate date = QDate(int(y), 1, 1).addMonths(int(m - 1)).addDays(d - 1);
    if (!date.isValid())
        sqlite3_result_error(ctx, kInvalidCall, -1);
    else
        resultDate(ctx, QDateTime(date, QTime(0, 0), Qt::UTC));
}

void fnDateAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto d = dateOf(argv[0]);
    double days = 0;
    if (!d) {
        sqlite3_result_error(ctx, kTypeMismatch, -1);
        return;
    }
    if (!numberArg(ctx, argv[1], days))
        return;
    // The days may carry a fraction, and rounding to whole seconds removes its binary error: 0.5
    // adds 43200 seconds.
    resultDate(ctx, d->addSecs(qint64(std::llround(days * 86400.0))));
}

void fnDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto a = dateOf(argv[0]);
    const auto b = dateOf(argv[1]);
    if (!a || !b) {
        sqlite3_result_error(ctx, kTypeMismatch, -1);
        return;
    }
    // The first date minus the second, in days with the time of day as a fraction: noon against
    // midnight of the same day gives 0.5.
    sqlite3_result_double(ctx, JetFormat::ToOleDate(*a) - JetFormat::ToOleDate(*b));
}

// ---- First and Last --------------------------------------------------------------------

struct Kept
{
    // A copy owned by this struct, freed either when a later row replaces it or in finalFirstLast.
    sqlite3_value* value;
    // Tells a group whose kept value is Null from one that has had no row.
    bool set;
};

template <bool KeepLast> void stepFirstLast(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite hands out this memory filled with zeros on a group's first row, which is what makes
    // value null and set false. Kept must therefore stay plain data with no constructor of its
    // own.
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
    if (!kept)
        return;
    if (kept->set && !KeepLast)
        return;
    // The argument is only valid during this call, so it has to be copied. The copy is made before
    // the old one is freed, so a failed allocation leaves a value that finalFirstLast can still
    // release.
    sqlite3_value* copy = sqlite3_value_dup(argv[0]);
    if (!copy) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (kept->value)
        sqlite3_value_free(kept->value);
    kept->value = copy;
    kept->set = true;
}

void finalFirstLast(sqlite3_context* ctx)
{
    // A size of 0 asks for the existing memory without making any, so a group without rows gives a
    // null pointer and the result is Null.
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, 0));
    if (!kept || !kept->set) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite copies the value here, so it may be freed only afterwards.
    sqlite3_result_value(ctx, kept->value);
    sqlite3_value_free(kept->value);
    kept->value = nullptr;
}

// One row of the table below. An args of -1 accepts any number of arguments; a deterministic
// function must give the same result for the same arguments, which lets SQLite work out a constant
// call once.
struct Scalar
{
    const char* name;
    int args;
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

// A function with an optional argument has one row for each count, since SQLite matches on name
// and count together. Some names, such as round, trim and format, are also SQLite's own: a row
// here takes over for its argument count, and other counts still reach the built-in. now and date
// depend on the clock and must stay marked as not deterministic.
constexpr Scalar kScalars[] = {
    {"iif", 3, true, fnIIf},
    {"switch", -1, true, fnSwitch},
    {"nz", 1, true, fnNz},
    {"nz", 2, true, fnNz},
    {"jet_isnull", 1, true, fnIsNull},
    {"jet_concat", -1, true, fnConcat},
    {"mid", 2, true, fnMid},
    {"mid", 3, true, fnMid},
    {"jet_left", 2, true, fnSide<true>},
    {"jet_right", 2, true, fnSide<false>},
    {"len", 1, true, fnLen},
    {"trim", 1, true, fnTrim<TrimSide::Both>},
    {"ltrim", 1, true, fnTrim<TrimSide::Left>},
    {"rtrim", 1, true, fnTrim<TrimSide::Right>},
    {"ucase", 1, true, fnCase<true>},
    {"lcase", 1, true, fnCase<false>},
    {"space", 1, true, fnSpace},
    {"instr", 2, true, fnInStr},
    {"instr", 3, true, fnInStr},
    {"format", 1, true, fnFormat},
    {"format", 2, true, fnFormat},
    {"val", 1, true, fnVal},
    {"int", 1, true, fnInt<true>},
    {"fix", 1, true, fnInt<false>},
    {"abs", 1, true, fnAbs},
    {"sgn", 1, true, fnSgn},
    {"round", 1, true, fnRound},
    {"round", 2, true, fnRound},
    {"jet_pow", 2, true, fnPow},
    {"jet_idiv", 2, true, fnIntegerDivision<false>},
    {"jet_mod", 2, true, fnIntegerDivision<true>},
    {"cstr", 1, true, fnCStr},
    {"cdbl", 1, true, fnCDbl},
    {"csng", 1, true, fnCDbl},
    {"ccur", 1, true, fnCDbl},
    {"clng", 1, true, fnCLng<2147483647>},
    {"cint", 1, true, fnCLng<32767>},
    {"cdate", 1, true, fnCDate},
    {"year", 1, true, fnDatePart<DatePart::Year>},
    {"month", 1, true, fnDatePart<DatePart::Month>},
    {"day", 1, true, fnDatePart<DatePart::Day>},
    {"hour", 1, true, fnDatePart<DatePart::Hour>},
    {"minute", 1, true, fnDatePart<DatePart::Minute>},
    {"second", 1, true, fnDatePart<DatePart::Second>},
    {"weekday", 1, true, fnDatePart<DatePart::Weekday>},
    {"now", 0, false, fnNow},
    {"date", 0, false, fnDate},
    {"datevalue", 1, true, fnDateValue},
    {"dateserial", 3, true, fnDateSerial},
    {"jet_dateadd", 2, true, fnDateAdd},
    {"jet_datediff", 2, true, fnDateDiff},
};

} // namespace

namespace JetFunctions {

// Registration holds for this one connection, so it has to be repeated for each connection opened,
// before a statement that uses the functions is prepared.
void Register(sqlite3* db)
{
    for (const Scalar& f : kScalars) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
    }
    // An aggregate passes its step and final functions and leaves the scalar one null; SQLite
    // refuses a mixture. Which row counts as first or last depends on the order in which SQLite
    // feeds the group.
    sqlite3_create_function_v2(db, "first", 1, SQLITE_UTF8, nullptr, nullptr, stepFirstLast<false>,
                               finalFirstLast, nullptr);
    sqlite3_create_function_v2(db, "last", 1, SQLITE_UTF8, nullptr, nullptr, stepFirstLast<true>,
                               finalFirstLast, nullptr);
}

} // namespace JetFunctions
