/*
 * Writes numbers and dates as text by pattern, reads both back from text, and rounds decimals.
 * FormatNumber turns a named format into a custom pattern, splits a custom pattern into sections
 * and hands formatSection the one that fits the value. formatSection and Round both take their
 * digits from roundedDigits, which works on the 15 digits of significantDigits, so the two agree
 * on what counts as a tie. FormatDate walks its pattern once, calling itself for named and
 * composite forms. ParseDate tries ReadStoredDate first and leaves other text to dbValue. The
 * functions share no changing state, so they need no order of calls.
 */
#include "db/JetFormat.h"
#include "db/dbValue.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace JetFormat {

namespace {

// English names whatever the system's language. FormatDate indexes them with QDate::month() less
// one and cuts them to three letters for "mmm".
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Starts on Monday because QDate::dayOfWeek() gives 1 for Monday and 7 for Sunday; FormatDate
// indexes with that number less one.
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// True when the whole pattern is the name, whatever its case. Comparing the lengths first turns
// down nearly every custom pattern without looking at its letters.
bool named(QStringView pattern, const char* name)
{
    const QLatin1String n(name);
    return pattern.size() == n.size() && pattern.compare(n, Qt::CaseInsensitive) == 0;
}

// The value's 15 significant digits, correctly rounded from its exact binary value (as
// printf's "%.14e" gives them), and the decimal exponent of the first. When the shortest text
// that reads back as the value has at most 15 digits, those digits padded with zeros are the
// rounding: the value lies within half a unit of its last binary place of them, far nearer than
// half a unit of the 15th digit, so no other 15 digits and no tie can come between. Amounts
// are nearly always such values; the rest take the full conversion.
int significantDigits(double x, char (&digits)[15])
{
    char text[40];
    const auto shortest = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
    int count = 0;
    const char* p = text;
    const char* const end = shortest.ptr;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        // A 16th digit stops the loop before the 'e', and that is how the test below knows the
        // shortest text was too long. 0.1 + 0.2 is 0.30000000000000004, 17 digits, so it takes the
        // full conversion and becomes 3 followed by 14 zeros, exponent -1.
        if (count == 15)
            break;
        digits[count++] = *p;
    }
    if (shortest.ec == std::errc() && p < end && *p == 'e') {
        int exponent = 0;
        // from_chars takes a minus sign but no plus, so the plus of "e+02" is stepped over.
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
        std::fill(digits + count, digits + 15, '0');
        return exponent;
    }
    const QByteArray e = QByteArray::number(x, 'e', 14); // d.dddddddddddddde+XX
    // The first digit stands before the point and the other 14 after it, hence the copy from the
    // third character. This holds for a positive finite x, which both callers make sure of: a
    // minus sign would land among the digits.
    digits[0] = e[0];
    std::copy_n(e.constData() + 2, 14, digits + 1);
    return e.mid(e.indexOf('e') + 1).toInt();
}

// roundedDigits for any number of places, a negative one too (a rounding to tens keeps the
// digits left of the point it ends at).
// Whether digits[0..size) kept to their first `keep` round away from zero: above a half always,
// at an exact half to the even digit when halfToEven, else up.
bool RoundsUp(const char* digits, int size, int keep, bool halfToEven)
{
    // keep must be below size, since the digit at keep is read; both callers test that first. It
    // may be 0, when nothing is kept and the first digit alone decides.
    const char nextDigit = digits[keep];
    if (nextDigit != '5')
        return nextDigit > '5';
    bool restZero = true;
    for (int i = keep + 1; i < size; ++i)
        restZero = restZero && digits[i] == '0';
    if (!halfToEven || !restZero)
        return true;
    // A tie to even goes up when the last kept digit is odd: 3.5 becomes 4, while 2.5 stays 2.
    // With no digit kept the result so far is 0, which is even, so 0.5 becomes 0.
    return keep > 0 && ((digits[keep - 1] - '0') % 2 == 1);
}

// Adds one to the last of `size` decimal digits; true when it carries out of the first (all
// were nines, now zeros), for the caller to put a 1 before them.
bool CarriesOut(char* digits, int size)
{
    int i = size - 1;
    while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
    // Also true for a size of 0, which the callers rely on: 0.5 rounded up to no decimals keeps no
    // digit, and the 1 put in front is the whole result.
    if (i < 0)
        return true;
    ++digits[i];
    return false;
}

// Takes the counts of places that roundedDigits turns away. Its byte arrays grow as needed, where
// roundedDigits works in a buffer of fixed size.
void roundedDigitsAnyPlaces(double x, int decimals, bool halfToEven, QByteArray& whole, QByteArray& fraction)
{
    whole = "0";
    fraction = QByteArray(decimals, '0');
    // Written as !(x > 0) so that NaN is caught along with zero and negatives; the zeros set above
    // are then the result.
    if (!(x > 0) || !std::isfinite(x))
        return;
    char significant[15];
    int point = significantDigits(x, significant) + 1; // digits before the decimal point
    const QByteArray digits(significant, 15);
    const int keep = point + decimals;
    // A negative count means the value is below a tenth of the last place wanted, too small to
    // round up. 0.0004 to 2 places has its point at -3, so keep is -1 and the result is 0.00.
    if (keep < 0)
        return;
    QByteArray kept = digits.left(keep);
    if (keep < digits.size()) {
        const bool up = RoundsUp(digits.constData(), int(digits.size()), keep, halfToEven);
        // 9.99 to 1 place keeps "99" and rounds up: the digits turn to "00", a 1 goes in front,
        // and the point moves from 1 to 2, giving 10.0.
        if (up && CarriesOut(kept.data(), int(kept.size()))) {
            kept.prepend('1');
            ++point;
        }
    }
    while (kept.size() < point + decimals)
        kept.append('0');
    // A value below one gets zeros in front until one digit stands before the point. 0.05 to 2
    // places keeps "5" with the point at -1, becomes "005", and splits into "0" and "05".
    if (point <= 0) {
        kept.prepend(QByteArray(1 - point, '0'));
        point = 1;
    }
    whole = kept.left(point);
    int lead = 0;
    while (lead + 1 < whole.size() && whole[lead] == '0')
        ++lead;
    whole = whole.mid(lead);
    fraction = kept.mid(point, decimals);
}

// The digits of a non-negative value rounded to `decimals` places, on its 15 significant
// digits: the whole part (at least "0") and exactly `decimals` fraction digits.
void roundedDigits(double x, int decimals, bool halfToEven, QByteArray& whole, QByteArray& fraction)
{
    // The limit of 400 belongs to the size of the kept buffer below. The largest double has 309
    // digits before the point, so with 400 decimals and a carry at most 710 characters are
    // written.
    if (decimals < 0 || decimals > 400)
        return roundedDigitsAnyPlaces(x, decimals, halfToEven, whole, fraction);
    if (!(x > 0) || !std::isfinite(x)) {
        whole = "0";
        fraction = QByteArray(decimals, '0');
        return;
    }
    char digits[15];
    int point = significantDigits(x, digits) + 1; // digits before the decimal point
    const int keep = point + decimals;
    if (keep < 0) {
        whole = "0";
        fraction = QByteArray(decimals, '0');
        return;
    }
    // kept[1..]: the digits kept; kept[0] is room for a carry out of the first.
    char kept[16 + 400 + 330];
    // At most 15 digits exist to copy. When more places are asked for, no rounding is needed and
    // the loop further down fills up with zeros.
    const int taken = std::min(keep, 15);
    std::copy_n(digits, taken, kept + 1);
    int first = 1, size = taken;
    if (keep < 15) {
        const bool up = RoundsUp(digits, 15, keep, halfToEven);
        // On a carry the spare place in front takes the 1, so nothing has to be shifted; first,
        // size and point move together to keep the later arithmetic right. 0.96 to 1 place keeps
        // "9", carries to "10" with the point at 1, and gives 1.0.
        if (up && CarriesOut(kept + 1, size)) {
            kept[0] = '1';
            first = 0;
            ++size;
            ++point;
        }
    }
    while (size < point + decimals)
        kept[first + size++] = '0';
    const char* k = kept + first;
    // Tested after the carry, which can lift the value to 1. Below one, the fraction is -point
    // zeros and then the kept digits: 0.05 to 2 places has its point at -1, so one zero and "5"
    // make "05".
    if (point <= 0) {
        whole = "0";
        fraction = QByteArray(-point, '0');
        fraction.append(k, decimals + point);
        return;
    }
    int lead = 0;
    while (lead + 1 < point && k[lead] == '0')
        ++lead;
    whole = QByteArray(k + lead, point - lead);
    fraction = QByteArray(k + point, decimals);
}

// The sections of a pattern split at ";" outside quotes.
std::vector<QStringView> sections(QStringView pattern)
{
    std::vector<QStringView> out;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('\\') && !quoted)
            ++i;
        else if (c == QLatin1Char(';') && !quoted) {
            out.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    // The rest goes in even when it is empty, so the result has at least one section and
    // FormatNumber may read the first without a test. "0;;" gives "0" and two empty ones.
    out.push_back(pattern.mid(start));
    return out;
}

// What a character of a number pattern stands for once quotes and backslashes are resolved. Zero
// and Hash are the digit places: a Zero forces a digit, a Hash shows one when there is one.
enum class Part
{
    Literal,
    Zero,
    Hash,
    Point,
    Comma,
    Percent
};

// One step of a parsed section; text is filled for a Literal and stays empty for the other kinds.
struct Element
{
    Part part;
    QString text;
};

// Formats a magnitude by one section: it parses the pattern into elements, works out what they ask
// of the number, then writes them in order. x must not be negative, since roundedDigits turns a
// negative into zeros; the caller passes the sign in `negative`, or leaves it false when the
// section writes its own.
QString formatSection(double x, QStringView pattern, bool negative)
{
    std::vector<Element> elements;
    bool seenPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is not closed takes the rest of the pattern as its text.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            elements.push_back({Part::Literal, pattern.mid(i + 1, stop - i - 1).toString()});
            i = stop;
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            elements.push_back({Part::Literal, QString(pattern[++i])});
        } else if (c == QLatin1Char('0')) {
            elements.push_back({Part::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            elements.push_back({Part::Hash, {}});
        } else if (c == QLatin1Char('.') && !seenPoint) {
            // The first point becomes the decimal point; a later one falls through to the last
            // branch and is written as plain text.
            seenPoint = true;
            elements.push_back({Part::Point, {}});
        } else if (c == QLatin1Char(',')) {
            elements.push_back({Part::Comma, {}});
        } else if (c == QLatin1Char('%')) {
            elements.push_back({Part::Percent, {}});
        } else {
            elements.push_back({Part::Literal, QString(c)});
        }
    }
    // firstInt and lastInt bound the digit places left of the point, and -1 means there is none.
    // minDecimals is the place of the last 0 right of the point, so "0.0#" has 2 decimals of which
    // 1 must show, and "0.#0" must show both.
    int firstInt = -1, lastInt = -1, point = -1, decimals = 0, minDecimals = 0, minWhole = 0;
    bool percent = false;
    for (int i = 0; i < int(elements.size()); ++i) {
        const Part p = elements[i].part;
        if (p == Part::Point)
            point = i;
        else if (p == Part::Percent)
            percent = true;
        else if ((p == Part::Zero || p == Part::Hash) && point < 0) {
            if (firstInt < 0)
                firstInt = i;
            lastInt = i;
        } else if (p == Part::Zero || p == Part::Hash) {
            ++decimals;
            if (p == Part::Zero)
                minDecimals = decimals;
        }
    }
    bool grouping = false;
    int scale = 0;
    for (int i = 0; i < int(elements.size()); ++i) {
        if (elements[i].part != Part::Comma)
            continue;
        // A comma between digit places asks for thousands groups, and one after the last of them
        // scales. "#,##0," has one of each: 1234567 is divided to 1234.567, rounded to 1235 and
        // written "1,235".
        if (i > firstInt && i < lastInt)
            grouping = true;
        else if (firstInt >= 0 && i > lastInt && (point < 0 || i < point))
            ++scale; // a comma left of the point divides by a thousand
    }
    // The places from the first 0 onwards must show a digit: "#,##0" asks for one, "0##" for
    // three. A # to the left of that 0 asks for nothing.
    bool zeroSeen = false;
    for (int i = firstInt; i >= 0 && i <= lastInt; ++i) {
        zeroSeen = zeroSeen || elements[i].part == Part::Zero;
        if (zeroSeen && (elements[i].part == Part::Zero || elements[i].part == Part::Hash))
            ++minWhole;
    }
    // Must come before the rounding, as must the scaling below, because the decimals are those of
    // the number shown: 0.1256 by "0.0%" is rounded as 12.56 and gives "12.6%".
    if (percent)
        x *= 100;
    for (int i = 0; i < scale; ++i)
        x /= 1000;

    QByteArray whole, fraction;
    roundedDigits(x, decimals, false, whole, fraction);
    // Drops the zeros that fall on # places: 2.5 by "0.0#" is rounded to "50" and cut to "5",
    // while 2 keeps one zero as "2.0".
    while (fraction.size() > minDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    // Has to be worked out before the whole part is emptied just below, since it looks for the "0"
    // there.
    const bool allZero = whole == "0" && !fraction.contains('1') && !fraction.contains('2') &&
                         !fraction.contains('3') && !fraction.contains('4') && !fraction.contains('5') &&
                         !fraction.contains('6') && !fraction.contains('7') && !fraction.contains('8') &&
                         !fraction.contains('9');
    // A zero whole part shows when the pattern has a 0 for it: 0.5 is ".5" by "#.##" and "0.5" by
    // "0.##", where the padding puts the zero back.
    if (whole == "0")
        whole.clear();
    while (whole.size() < minWhole)
        whole.prepend('0');
    QString wholeText = QString::fromLatin1(whole);
    if (grouping) {
        // Goes from right to left so that a comma put in does not move the places still to come:
        // "1234567" gets one at 4, then at 1. Stopping at 0 keeps a comma from leading the number.
        for (qsizetype at = wholeText.size() - 3; at > 0; at -= 3)
            wholeText.insert(at, QLatin1Char(','));
    }

    QString out;
    // A value that rounds to nothing shows no minus sign.
    if (negative && !allZero)
        out.append(QLatin1Char('-'));
    int decimalIndex = 0;
    for (int i = 0; i < int(elements.size()); ++i) {
        const Element& el = elements[i];
        switch (el.part) {
        case Part::Literal:
            out.append(el.text);
            break;
        case Part::Percent:
            out.append(QLatin1Char('%'));
            break;
        case Part::Comma:
            break;
        case Part::Point:
            // A pattern such as ".00" has no digit place before its point, so the whole part goes
            // in here: 12.5 gives "12.50".
            if (firstInt < 0)
                out.append(wholeText);
            out.append(QLatin1Char('.'));
            break;
        case Part::Zero:
        case Part::Hash:
            // The whole number, with its commas, goes out in one piece at the first digit place;
            // the other places left of the point write nothing.
            if (i == firstInt)
                out.append(wholeText);
            else if (i > point && point >= 0) {
                // The fraction may have been cut shorter than its places; those left over write
                // nothing.
                if (decimalIndex < fraction.size())
                    out.append(QLatin1Char(fraction[decimalIndex]));
                ++decimalIndex;
            }
            break;
        }
    }
    // A section with no digit place, point or text, such as an empty one, would lose the number,
    // so it is added at the end. A section that has text of its own shows just that.
    if (firstInt < 0 && point < 0 && decimals == 0) {
        bool anyLiteral = false;
        for (const Element& el : elements)
            anyLiteral = anyLiteral || el.part == Part::Literal;
        if (!anyLiteral)
            out.append(wholeText);
    }
    return out;
}

QString twoDigits(int v)
{
    return v < 10 ? QLatin1Char('0') + QString::number(v) : QString::number(v);
}

// twoDigits written straight onto the text: a date column of a list formats one a row.
void appendTwoDigits(QString& out, int v)
{
    if (v >= 0 && v < 100) {
        out.append(QLatin1Char(char('0' + v / 10)));
        out.append(QLatin1Char(char('0' + v % 10)));
    } else {
        out.append(twoDigits(v));
    }
}

// Used by FormatDate on the characters of its pattern, which are nearly always ASCII; adding 32 to
// a capital there spares the Unicode lookup.
char16_t lowerOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return c.toLower().unicode();
}

} // namespace

QString NumberText(double value)
{
    // Minus zero equals 0 and so loses its sign here; NaN and the infinities are written "0" too.
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Below 1e15 a whole number has at most 15 digits and fits a qint64 exactly, so it can be
    // written as an integer.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    QString t = QString::number(value, 'g', 15);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e >= 0)
        t[e] = QLatin1Char('E');
    return t;
}

// The names are tried before the pattern is read, as their letters would otherwise be copied out
// as text. A name that stands for a pattern goes through this function once more with that
// pattern.
QString FormatNumber(double value, QStringView pattern)
{
    if (pattern.isEmpty() || named(pattern, "General Number"))
        return NumberText(value);
    if (named(pattern, "Currency") || named(pattern, "Standard"))
        return FormatNumber(value, u"#,##0.00");
    if (named(pattern, "Fixed"))
        return FormatNumber(value, u"0.00");
    if (named(pattern, "Percent"))
        return FormatNumber(value, u"0.00%");
    if (named(pattern, "Scientific")) {
        QString t = QString::number(value, 'E', 2);
        return t;
    }
    if (named(pattern, "Yes/No"))
        return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (named(pattern, "True/False"))
        return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (named(pattern, "On/Off"))
        return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    const std::vector<QStringView> parts = sections(pattern);
    // The second section gets the magnitude and no sign, as it brings its own: "0.00;(0.00)"
    // writes -5 as "(5.00)". When it is empty or absent the first section is used, with a minus in
    // front.
    if (value < 0 && parts.size() > 1 && !parts[1].isEmpty())
        return formatSection(-value, parts[1], false);
    // Chosen by the value before rounding: with "0.00;;none" a 0 gives "none", but 0.001 gives
    // "0.00".
    if (value == 0 && parts.size() > 2 && !parts[2].isEmpty())
        return formatSection(0, parts[2], false);
    return formatSection(std::fabs(value), parts[0], value < 0);
}

bool IsDatePattern(QStringView pattern)
{
    static const char* const namedDates[] = {"General Date", "Long Date",   "Medium Date", "Short Date",
                                             "Long Time",    "Medium Time", "Short Time"};
    for (const char* n : namedDates) {
        if (named(pattern, n))
            return true;
    }
    // These need a test of their own before the scan below, which would take the c of "Currency"
    // or the y of "Yes/No" for a date letter.
    static const char* const namedNumbers[] = {"General Number", "Currency",   "Fixed",
                                               "Standard",       "Percent",    "Scientific",
                                               "Yes/No",         "True/False", "On/Off"};
    for (const char* n : namedNumbers) {
        if (named(pattern, n))
            return false;
    }
    bool dateLetter = false;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].toLower().unicode();
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        // A digit place settles it at once, even after date letters. Quoted and escaped characters
        // are skipped before this, so "0 \d" is a number pattern by its 0.
        if (c == u'0' || c == u'#')
            return false;
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's' || c == u'w' ||
            c == u'q' || c == u'c' || c == u't')
            dateLetter = true;
    }
    return dateLetter;
}

// Needs a valid date: month and weekday less one index the name tables, and an invalid QDate gives
// 0 for both. The time is written as it stands in the value, with no change of zone.
QString FormatDate(const QDateTime& value, QStringView pattern)
{
    if (named(pattern, "Short Date"))
        return FormatDate(value, u"dd/mm/yyyy");
    if (named(pattern, "Medium Date"))
        return FormatDate(value, u"dd-mmm-yy");
    if (named(pattern, "Long Date"))
        return FormatDate(value, u"dd mmmm yyyy");
    if (named(pattern, "Long Time"))
        return FormatDate(value, u"hh:nn:ss AM/PM");
    if (named(pattern, "Medium Time"))
        return FormatDate(value, u"hh:nn AM/PM");
    if (named(pattern, "Short Time"))
        return FormatDate(value, u"hh:nn");
    if (named(pattern, "General Date") || pattern.isEmpty()) {
        // Midnight stands for a date without a time, so its time is left out.
        if (value.time() == QTime(0, 0))
            return FormatDate(value, u"dd/mm/yyyy");
        return FormatDate(value, u"dd/mm/yyyy hh:nn:ss AM/PM");
    }
    const QDate d = value.date();
    const QTime t = value.time();
    // Looked for in the whole pattern beforehand, because the marker usually follows the hour
    // whose form it changes.
    bool twelveHour = false;
    if (pattern.contains(QLatin1Char('p'), Qt::CaseInsensitive)) { // every marker holds a P
        for (const char* marker : {"AM/PM", "A/P", "AMPM"}) {
            if (pattern.contains(QLatin1String(marker), Qt::CaseInsensitive))
                twelveHour = true;
        }
    }
    QString out;
    out.reserve(pattern.size() + 8);
    bool afterHour = false;
    // The loop has no step of its own; each branch moves i past what it has read.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const char16_t low = lowerOf(c);
        qsizetype run = 1;
        while (i + run < pattern.size() && lowerOf(pattern[i + run]) == low)
            ++run;
        if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out.append(pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            out.append(pattern[i + 1]);
            i += 2;
            continue;
        }
        // The markers must be tested before the letters. "AM/PM" would otherwise leave its A as
        // text and have its M's read as months. The case of the first letter chooses "AM" or "am".
        if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool upper = c.isUpper();
            out.append(t.hour() < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm"));
            i += 5;
            continue;
        }
        if (pattern.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            const bool upper = c.isUpper();
            out.append(t.hour() < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p"));
            i += 3;
            continue;
        }
        if (pattern.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            out.append(t.hour() < 12 ? "AM" : "PM");
            i += 4;
            continue;
        }
        bool token = true;
        switch (low) {
        // One or two letters give the day's number, three or four its name; five give the short
        // date and more the long one.
        case u'd':
            if (run == 1)
                out.append(QString::number(d.day()));
            else if (run == 2)
                appendTwoDigits(out, d.day());
            else if (run == 3)
                out.append(QLatin1String(kDays[d.dayOfWeek() - 1]).left(3));
            else if (run == 4)
                out.append(QLatin1String(kDays[d.dayOfWeek() - 1]));
            else if (run == 5)
                out.append(FormatDate(value, u"dd/mm/yyyy"));
            else
                out.append(FormatDate(value, u"dd mmmm yyyy"));
            break;
        case u'm':
            // An m means minutes when the last date or time part before it was an hour, and a run
            // of three or more is a month wherever it stands. In "hh:mm dd/mm" the first is the
            // minute and the second the month.
            if (afterHour && run <= 2)
                out.append(run == 1 ? QString::number(t.minute()) : twoDigits(t.minute()));
            else if (run == 1)
                out.append(QString::number(d.month()));
            else if (run == 2)
                appendTwoDigits(out, d.month());
            else if (run == 3)
                out.append(QLatin1String(kMonths[d.month() - 1]).left(3));
            else
                out.append(QLatin1String(kMonths[d.month() - 1]));
            break;
        case u'n':
            out.append(run == 1 ? QString::number(t.minute()) : twoDigits(t.minute()));
            break;
        case u'y':
            // The usual years are written as two pairs, 2024 as 20 and 24; others go the slower
            // way, which pads to four characters.
            if (run >= 4 && d.year() >= 0 && d.year() <= 9999) {
                appendTwoDigits(out, d.year() / 100);
                appendTwoDigits(out, d.year() % 100);
            } else if (run >= 4)
                out.append(QString::number(d.year()).rightJustified(4, QLatin1Char('0')));
            else if (run >= 2)
                out.append(twoDigits(d.year() % 100) +
                           (run == 3 ? QString::number(d.dayOfYear()) : QString()));
            else
                out.append(QString::number(d.dayOfYear()));
            break;
        case u'h': {
            int h = t.hour();
            if (twelveHour) {
                // Midnight and noon both come out as 0 and are shown as 12; 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out.append(run == 1 ? QString::number(h) : twoDigits(h));
            break;
        }
        case u's':
            out.append(run == 1 ? QString::number(t.second()) : twoDigits(t.second()));
            break;
        case u'w':
            // Weeks start on Sunday, so one w gives 1 for Sunday to 7 for Saturday. A longer run
            // gives the week of the year, the one holding 1 January being the first: 1 January
            // 2024 was a Monday, so the 6th gives (6 + 1 - 1) / 7 + 1 = 1 and Sunday the 7th gives
            // 2.
            if (run == 1)
                out.append(QString::number(d.dayOfWeek() % 7 + 1));
            else
                out.append(
                    QString::number((d.dayOfYear() + QDate(d.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1));
            break;
        case u'q':
            out.append(QString::number((d.month() - 1) / 3 + 1));
            break;
        default:
            token = false;
        }
        if (token) {
            // Set by date and time parts alone. Separators and the AM/PM markers leave it as it
            // was, which lets the mm of "hh:mm" see the hour before the colon.
            afterHour = low == u'h';
            i += run;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

double Val(QStringView text)
{
    QByteArray digits;
    digits.reserve(text.size());
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') ||
                                   text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')))
            ++i;
    };
    skipBlanks();
    // "&H" starts a hexadecimal and "&O" an octal number, read up to the first character that is
    // no digit of the base: "&H1F" is 31 and "&O178" is 15. No blanks are skipped inside these.
    if (i + 1 < text.size() && text[i] == QLatin1Char('&')) {
        const QChar kind = text[i + 1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base) {
            qint64 v = 0;
            for (i += 2; i < text.size(); ++i) {
                const char16_t u = text[i].toUpper().unicode();
                const int digit = (u >= u'0' && u <= u'9')   ? u - u'0'
                                  : (u >= u'A' && u <= u'F') ? u - u'A' + 10
                                                             : -1;
                if (digit < 0 || digit >= base)
                    break;
                v = v * base + digit;
            }
            return double(v);
        }
    }
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        digits.append(char(text[i].unicode()));
        ++i;
    }
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            digits.append(char(c.unicode()));
            any = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits.append('.');
        } else {
            break;
        }
    }
    if (any && i < text.size() &&
        (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E') || text[i] == QLatin1Char('d') ||
         text[i] == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < text.size() && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            exponent.append(char(text[j++].unicode()));
        const qsizetype digitsStart = j;
        while (j < text.size() && text[j].unicode() >= u'0' && text[j].unicode() <= u'9')
            exponent.append(char(text[j++].unicode()));
        if (j > digitsStart)
            digits.append(exponent);
    }
    // A sign or a point alone is no number.
    if (!any)
        return 0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // A number beyond the range of a double, such as "1e999", gives 0.
    return ok && std::isfinite(v) ? v : 0;
}

// Unlike Val, this needs the entire text to be a number; "12 kg" gives nothing.
std::optional<double> ParseNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString plain;
    plain.reserve(t.size());
    bool digitSeen = false, pointSeen = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',')) {
            // A comma must follow a digit and come before the point; the size of the groups is not
            // checked. "1,234.50" is 1234.5, while ",5" and "1.5,0" are refused.
            if (!digitSeen || pointSeen)
                return std::nullopt;
            continue;
        }
        if (c.isDigit())
            digitSeen = true;
        if (c == QLatin1Char('.'))
            pointSeen = true;
        plain.append(c);
    }
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double Round(double value, int decimals, bool halfToEven)
{
    if (!std::isfinite(value))
        return value;
    // A whole number of up to 15 digits is its own rounding: no digits to work out (reports
    // round every quantity they read).
    if (decimals >= 0 && std::fabs(value) < 1e15 && value == std::trunc(value))
        return value == 0 ? 0.0 : value;
    QByteArray whole, fraction;
    // Rounds the magnitude, and the sign comes back at the end, so -2.5 and 2.5 round alike. On 15
    // digits 2.675 is an exact tie, though its binary value lies a little below; to 2 places with
    // halfToEven the 7 is odd and it becomes 2.68.
    roundedDigits(std::fabs(value), decimals, halfToEven, whole, fraction);
    QByteArray text = whole;
    if (!fraction.isEmpty())
        text += '.' + fraction;
    // Reading the decimal text back gives the double nearest to the rounded number, without the
    // error that multiplying and dividing by a power of ten could add.
    const double v = text.toDouble();
    return value < 0 ? -v : v;
}

namespace {

// One reading for UTF-16 and UTF-8 text alike. The parts are written once the form matches, so
// after NoDate they hold the impossible date and after Other they are unchanged.
template <typename Char> StoredForm readStoredDate(const Char* t, qsizetype n, StoredDateParts& p)
{
    auto digit = [t](int i) { return t[i] >= Char('0') && t[i] <= Char('9'); };
    auto num = [t](int i, int len) {
        int v = 0;
        for (int k = 0; k < len; ++k)
            v = v * 10 + int(t[i + k] - Char('0'));
        return v;
    };
    // The length is tested first, so the fixed positions read below exist and the text needs no
    // closing zero.
    if ((n != 10 && n != 19) || !(digit(0) && digit(1) && digit(2) && digit(3) && t[4] == Char('-') && digit(5) &&
                                  digit(6) && t[7] == Char('-') && digit(8) && digit(9)))
        return StoredForm::Other;
    if (n == 19 && !((t[10] == Char(' ') || t[10] == Char('T')) && digit(11) && digit(12) && t[13] == Char(':') &&
                     digit(14) && digit(15) && t[16] == Char(':') && digit(17) && digit(18)))
        return StoredForm::Other;
    p.year = num(0, 4);
    p.month = num(5, 2);
    p.day = num(8, 2);
    p.hour = n == 19 ? num(11, 2) : 0;
    p.minute = n == 19 ? num(14, 2) : 0;
    p.second = n == 19 ? num(17, 2) : 0;
    // The form alone lets through days and times that do not exist: 2023-02-29 and an hour of 24
    // both end as NoDate.
    return QDate::isValid(p.year, p.month, p.day) && QTime::isValid(p.hour, p.minute, p.second, 0)
               ? StoredForm::Stored
               : StoredForm::NoDate;
}

} // namespace

StoredForm ReadStoredDate(QStringView text, StoredDateParts& parts)
{
    return readStoredDate(text.utf16(), text.size(), parts);
}

// The length is in bytes. A character outside ASCII is made of bytes that match neither a digit
// nor a separator, so such text comes out as Other.
StoredForm ReadStoredDate(const char* text, qsizetype bytes, StoredDateParts& parts)
{
    return readStoredDate(text, bytes, parts);
}

std::optional<QDateTime> ParseDate(QStringView text)
{
    // The stored form is by far the most common: read it without a pattern.
    StoredDateParts p;
    switch (ReadStoredDate(text, p)) {
    case StoredForm::Stored:
        return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second), Qt::UTC);
    // Ends here instead of trying the general reading, so "2023-02-30" cannot be taken for some
    // other date.
    case StoredForm::NoDate:
        return std::nullopt;
    case StoredForm::Other:
        break;
    }
    // The date and time are taken over as they stand and marked UTC; nothing is converted between
    // zones.
    if (const auto parsed = dbValue::parseDate(text.toString()))
        return QDateTime(parsed->date(), parsed->time(), Qt::UTC);
    return std::nullopt;
}

QString DateText(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    // The text is 19 characters for a year of four digits, the length ReadStoredDate asks for.
    // Milliseconds are dropped.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                  t.hour(), t.minute(), t.second());
    return QString::fromLatin1(buffer);
}

double ToOleDate(const QDateTime& value)
{
    // Day 0 of the count, so 1 January 1900 is day 2 and 06:00 on it is 2.25.
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    const double days = double(value.date().toJulianDay() - epoch);
    // The part of the day gone by, from 86400000 milliseconds a day. Before day 0 it is
    // subtracted: 29 December 1899 at 06:00 is -1 - 0.25 = -1.25.
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    // Jet counts the time of a date before 1900 forward from its day as well.
    return days < 0 ? days - fraction : days + fraction;
}

// Puts the date and time that dbValue reads from the number into a UTC value without shifting
// them, to match what ParseDate returns.
QDateTime FromOleDate(double days)
{
    const QDateTime d = dbValue::fromOleDate(days);
    return QDateTime(d.date(), d.time(), Qt::UTC);
}

} // namespace JetFormat
