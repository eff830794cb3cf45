#include "clsString.h"

#include "dvError.h"

#include <QLocale>
#include <unicode/uchar.h>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const char* const Units[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const char* const Teens[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                             "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const Tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
const char* const Months[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
const char* const WeekDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The 15 significant digits of |value| and the power of ten of the first of them:
// value = 0.d1d2...d15 * 10^(exponent + 1).
void significantDigits(double value, QString* digits, int* exponent)
{
    // A whole number below 10^15 has its digits exactly: taken from the integer, not worked
    // out from the double (quantities and amounts in reports mostly are whole).
    const double magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        const QString whole = QString::number(qint64(magnitude));
        *digits = whole + QString(15 - whole.size(), u'0');
        *exponent = int(whole.size()) - 1;
        return;
    }
    // Rounded as the figures always were: exactly, a tie away from zero. The standard library
    // writes the digits several times faster than Qt but takes a tie to the even digit, so a
    // value that lies on or next to a tie at the 15th digit (its 16th and 17th digits "50") is
    // written by Qt.
    if (std::isfinite(magnitude)) {
        char wide[48];
        const auto w = std::to_chars(wide, wide + sizeof wide, magnitude, std::chars_format::scientific, 16);
        if (w.ec == std::errc() && !(wide[16] == '5' && wide[17] == '0')) {
            char text[40]; // d.dddddddddddddde+XX
            const auto t = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14);
            if (t.ec == std::errc()) {
                digits->resize(15);
                QChar* out = digits->data();
                out[0] = QLatin1Char(text[0]);
                for (int i = 1; i < 15; ++i)
                    out[i] = QLatin1Char(text[i + 1]);
                int power = 0;
                std::from_chars(text + 18, t.ptr, power);
                *exponent = text[17] == '-' ? -power : power;
                return;
            }
        }
    }
    const QString e = QString::number(magnitude, 'e', 14); // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf(u'e');
    *digits = e.left(ePos).remove(u'.');
    *exponent = e.mid(ePos + 1).toInt();
}

// The integer and fraction digits of |value| at 15 significant digits.
void decimalParts(double value, QString* integerPart, QString* fraction)
{
    QString digits;
    int exponent = 0;
    significantDigits(value, &digits, &exponent);
    if (exponent >= 0) {
        if (digits.size() <= exponent + 1) {
            *integerPart = digits + QString(exponent + 1 - digits.size(), u'0');
            *fraction = QString();
        } else {
            *integerPart = digits.left(exponent + 1);
            *fraction = digits.mid(exponent + 1);
        }
    } else {
        *integerPart = QStringLiteral("0");
        *fraction = QString(-exponent - 1, u'0') + digits;
    }
}

QString stripLeadingZeros(const QString& digits)
{
    qsizetype i = 0;
    while (i < digits.size() - 1 && digits[i] == u'0')
        ++i;
    return digits.mid(i);
}

// The integer digits in the Indian grouping: the last three, then twos (12,34,567), written at
// `out`, which has room for indianGroupedLength of them; the end of what was written.
qsizetype indianGroupedLength(qsizetype digits)
{
    return digits > 3 ? digits + (digits - 2) / 2 : digits;
}

QChar* writeIndianGrouped(QChar* out, QStringView digits)
{
    const qsizetype n = digits.size();
    const QChar* in = digits.data();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype left = n - i;
        if (i > 0 && left >= 3 && (left - 3) % 2 == 0)
            *out++ = u',';
        *out++ = in[i];
    }
    return out;
}

void appendIndianGrouped(QString& out, QStringView digits)
{
    const qsizetype at = out.size();
    out.resize(at + indianGroupedLength(digits.size()));
    writeIndianGrouped(out.data() + at, digits);
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}


// Western grouping by threes, as the "#,##0" patterns write it.
QString groupThousands(const QString& integerDigits)
{
    QString result;
    const qsizetype n = integerDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            result += u',';
        result += integerDigits[i];
    }
    return result;
}

// A number formatted with a numeric pattern of the kind the program uses ("#0", "#0.00",
// "#,##0.000", "0.0#"): the zeros after the point are fixed decimals, the "#"s optional ones.
QString formatPattern(double value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QString decimalsPart = point < 0 ? QString() : pattern.mid(point + 1);
    const int maxDecimals = int(decimalsPart.count(u'0') + decimalsPart.count(u'#'));
    const int minDecimals = int(decimalsPart.count(u'0'));
    const bool grouped = pattern.left(point < 0 ? pattern.size() : point).contains(u',');

    QString text = clsString::FormatFixed(value, maxDecimals);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString integerDigits = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1);
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (grouped)
        integerDigits = groupThousands(integerDigits);
    QString result = integerDigits;
    if (!fraction.isEmpty())
        result += u'.' + fraction;
    return negative ? u'-' + result : result;
}

} // namespace

clsString::clsString() = default;

QStringView clsString::BlankTrimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString clsString::TrimBlanks(const QString& text)
{
    const QStringView inner = BlankTrimmed(text);
    return inner.size() == text.size() ? text : inner.toString();
}

QString clsString::FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (decimals < 0)
        decimals = 0;
    QString digits;
    int exponent = 0;
    significantDigits(value, &digits, &exponent);
    // The digits kept (the integer digits, then the decimals) and the first one dropped, read
    // off the 15 significant digits in place: reports format a hundred thousand numbers here.
    const int integers = exponent >= 0 ? exponent + 1 : 1;
    const int keptCount = integers + decimals;
    const auto digitAt = [&](int k) -> char16_t {
        const int s = exponent >= 0 ? k : k - integers + exponent + 1;
        return s >= 0 && s < digits.size() ? digits[s].unicode() : u'0';
    };
    // One place in front for a carry out of the first digit.
    QVarLengthArray<char16_t, 64> kept(keptCount + 1);
    kept[0] = u'0';
    for (int k = 0; k < keptCount; ++k)
        kept[k + 1] = digitAt(k);
    if (digitAt(keptCount) >= u'5') {
        int k = keptCount;
        for (; kept[k] == u'9'; --k)
            kept[k] = u'0';
        kept[k] = char16_t(kept[k] + 1);
    }
    const int point = keptCount + 1 - decimals;
    int first = 0;
    while (first < point - 1 && kept[first] == u'0')
        ++first;
    const bool isZero = std::all_of(kept.cbegin(), kept.cend(), [](char16_t c) { return c == u'0'; });
    QString result;
    result.reserve(keptCount + 3);
    if (value < 0 && !isZero)
        result += u'-';
    result += QStringView(kept.data() + first, point - first);
    if (decimals > 0) {
        result += u'.';
        result += QStringView(kept.data() + point, decimals);
    }
    return result;
}

QString clsString::PlainDecimal(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    QString integerPart;
    QString fraction;
    decimalParts(value, &integerPart, &fraction);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString result = stripLeadingZeros(integerPart);
    if (!fraction.isEmpty())
        result += u'.' + fraction;
    return value < 0 ? u'-' + result : result;
}

QString clsString::BreaksAsBlanks(const QString& text)
{
    OneLineWalk walk;
    walk.refuse = false;
    walk.Walk(text);
    return walk.line.isNull() ? text : walk.line;
}

char32_t clsString::CodePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at + 1]);
    return c.unicode();
}

QString clsString::CodePointName(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

bool clsString::IsOtherBlank(char32_t c)
{
    if (c < 0xA0)
        return false;
    return c == 0x2800 || u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}

bool clsString::IsInvisible(char32_t c)
{
    if (c < 0xAD)
        return false;
    if (c == 0x1D159 || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return true;
    // The prepended signs of numbers stand above the digits they lead.
    return u_charType(UChar32(c)) == U_FORMAT_CHAR &&
           !u_hasBinaryProperty(UChar32(c), UCHAR_PREPENDED_CONCATENATION_MARK);
}

qsizetype clsString::RefusedCharacter(QStringView text, bool keepListMark)
{
    OneLineWalk walk;
    walk.breaksAsBlanks = false;
    walk.makeBlanks = false;
    walk.keepListMark = keepListMark;
    walk.Walk(text);
    return walk.refusedAt;
}

bool clsString::OneLineWalk::Refused(QStringView text, qsizetype at, char32_t code) const
{
    if (IsControlCharacter(code))
        return !(keepListMark && code == ListMark);
    if (!IsInvisible(code))
        return false;
    if (code == 0x200C || code == 0x200D) {
        // The character before: a pair of surrogates is one.
        char32_t before = 0;
        if (at > 0) {
            before = text[at - 1].unicode();
            if (text[at - 1].isLowSurrogate() && at > 1 && text[at - 2].isHighSurrogate())
                before = QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
        }
        if (at > 0 && QChar::combiningClass(before) == 9)
            return false;
        const auto arabicLetter = [](char32_t c) {
            return c != 0 && QChar::isLetter(c) && QChar::script(c) == QChar::Script_Arabic;
        };
        const qsizetype next = at + 1;
        if (code == 0x200C && at > 0 && next < text.size() && arabicLetter(before) &&
            arabicLetter(CodePointAt(text, next)))
            return false;
    }
    return true;
}

void clsString::OneLineWalk::Walk(QStringView text)
{
    const qsizetype size = text.size();
    const QChar* const units = text.constData();
    // What stands before `kept` is in `line` already, once the walk has changed anything.
    qsizetype kept = 0;
    const auto blank = [&](qsizetype at, qsizetype length) {
        if (line.isNull())
            line.reserve(size);
        line.append(QStringView(units + kept, at - kept)).append(u' ');
        kept = at + length;
    };
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = units[i].unicode();
        // Printable ASCII is text as it stands (most texts hold nothing else), the blank too.
        if (IsPrintableAscii(unit)) {
            ++i;
            continue;
        }
        if (breaksAsBlanks && (unit == u'\r' || unit == u'\n' || unit == u'\t')) {
            // CR LF is one line break.
            const qsizetype length = unit == u'\r' && i + 1 < size && units[i + 1] == u'\n' ? 2 : 1;
            if (makeBlanks)
                blank(i, length);
            i += length;
            continue;
        }
        const char32_t code = CodePointAt(text, i);
        const qsizetype length = CodePointLength(code);
        if (makeBlanks && IsOtherBlank(code)) {
            blank(i, length);
            i += length;
            continue;
        }
        // Below U+0300 (the first combining mark) every text is already composed.
        composing = composing || code >= 0x300;
        if (refuse && Refused(text, i, code)) {
            refusedAt = i;
            refused = code;
            return;
        }
        i += length;
    }
    if (!line.isNull())
        line.append(QStringView(units + kept, size - kept));
}

std::optional<QString> clsString::OneLine(const QString& text, char32_t* refused, bool keepListMark, bool breaksTaken)
{
    OneLineWalk walk;
    walk.breaksAsBlanks = breaksTaken;
    walk.keepListMark = keepListMark;
    walk.Walk(text);
    if (walk.refusedAt >= 0) {
        if (refused)
            *refused = walk.refused;
        return std::nullopt;
    }
    const QString& line = walk.line.isNull() ? text : walk.line;
    return walk.composing ? Composed(line) : line;
}

QString clsString::Composed(const QString& text)
{
    // Below U+0300 (the first combining mark) every text is already composed.
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

QString clsString::NameForm(const QString& text)
{
    QString line = BreaksAsBlanks(text);
    // Each refused character out, the first first: what follows one is read afresh (a joiner
    // left after a virama is text again).
    // The program's own entries keep the mark that sets them apart from a master so named.
    for (qsizetype at = RefusedCharacter(line, true); at >= 0; at = RefusedCharacter(line, true))
        line.remove(at, CodePointLength(CodePointAt(line, at)));
    // ... but at the start alone: within a name it would read as a blank, or as nothing.
    for (qsizetype at = line.indexOf(QChar(ListMark), 1); at >= 0; at = line.indexOf(QChar(ListMark), at))
        line.remove(at, 1);
    return NameLine(Composed(line));
}

QString clsString::NameLine(const QString& line)
{
    const QString trimmed = TrimBlanks(line);
    if (DoubleBlank(trimmed) < 0)
        return trimmed;
    QString name;
    name.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        if (trimmed.at(i) != u' ' || trimmed.at(i - 1) != u' ')
            name += trimmed.at(i);
    return name;
}

qsizetype clsString::DoubleBlank(QStringView text)
{
    const QStringView inner = BlankTrimmed(text);
    for (qsizetype i = 1; i < inner.size(); ++i)
        if (inner.at(i) == u' ' && inner.at(i - 1) == u' ')
            return (inner.data() - text.data()) + i;
    return -1;
}

QString clsString::NameKey(const QString& text)
{
    QString line = NameForm(text);
    for (QChar& c : line)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    return line;
}

QString clsString::ControlCharacterRefusal(const QString& caption, char32_t refused)
{
    const bool invisible = IsInvisible(refused) && !IsDirectionControl(refused);
    return QStringLiteral("%1 Takes No %2 Character: The Character %3 Is Not Taken.")
        .arg(caption, invisible ? QStringLiteral("Invisible") : QStringLiteral("Control"), CodePointName(refused));
}

bool clsString::ParseNumber(const QString& text, double* value)
{
    // Typed and displayed amounts may carry grouping commas ("12,34,567.50").
    QString cleaned = TrimBlanks(text);
    cleaned.remove(u',');
    if (cleaned.isEmpty())
        return false;
    for (QChar c : cleaned)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(cleaned, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString clsString::LPad(const QString& strValue, int intLength, const QString& strPaddingChar, bool CutPart) const
{
    const QString value = TrimBlanks(strValue);
    const QChar fill = strPaddingChar.isEmpty() ? QChar(u' ') : strPaddingChar.at(0);
    if (value.size() < intLength)
        return QString(intLength - value.size(), fill) + value;
    if (value.size() > intLength && CutPart) {
        if (intLength < 0)
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                          QStringLiteral("clsString"));
        return value.left(intLength);
    }
    return value;
}

QString clsString::RPad(const QString& strValue, int intLength, const QString& strPaddingChar, bool CutPart) const
{
    const QString value = TrimBlanks(strValue);
    // An empty fill where fill is needed is taken as a blank.
    const QChar fill = strPaddingChar.isEmpty() ? QChar(u' ') : strPaddingChar.at(0);
    if (value.size() < intLength)
        return value + QString(intLength - value.size(), fill);
    return LPad(value, intLength, strPaddingChar, CutPart);
}

QString clsString::CPad(const QString& strValue, int intLength, const QString& strBeforePaddingChar,
                        const QString& strAfterPaddingChar, bool CutPart) const
{
    const QString value = TrimBlanks(strValue);
    if (value.size() >= intLength)
        return LPad(value, intLength, strBeforePaddingChar, CutPart);
    const int freeSpace = intLength - int(value.size());
    // Half the free space, an exact half going to the even number.
    int before = freeSpace / 2;
    if (freeSpace % 2 == 1 && before % 2 == 1)
        ++before;
    const int after = freeSpace - before;
    const QChar fillBefore = strBeforePaddingChar.isEmpty() ? QChar(u' ') : strBeforePaddingChar.at(0);
    const QChar fillAfter = strAfterPaddingChar.isEmpty() ? QChar(u' ') : strAfterPaddingChar.at(0);
    return QString(before, fillBefore) + value + QString(after, fillAfter);
}

// The figure's number has those same digits at fifteen significant ones, so this is what reading
// it and writing it again gives.
bool clsString::GroupedFigure(const QString& text, int places, QString& grouped)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* const first = begin < end && *begin == u'-' ? begin + 1 : begin;
    const QChar* p = first;
    while (p < end && isAsciiDigit(*p))
        ++p;
    const QChar* const point = p;
    if (point == first || *first == u'0')
        return false;
    qsizetype decimals = 0;
    if (p < end) {
        if (*p != u'.')
            return false;
        for (++p; p < end && isAsciiDigit(*p);)
            ++p;
        decimals = p - point - 1;
        if (p != end || decimals == 0)
            return false;
    }
    const qsizetype integers = point - first;
    if (decimals > places || integers + decimals > 15)
        return false;
    // Written in place, in a text of its length: a list groups every amount it prints.
    grouped = QString((first - begin) + indianGroupedLength(integers) + (places > 0 ? 1 + places : 0), Qt::Uninitialized);
    QChar* out = grouped.data();
    if (first != begin)
        *out++ = u'-';
    out = writeIndianGrouped(out, QStringView(first, integers));
    if (places > 0) {
        *out++ = u'.';
        for (qsizetype k = 0; k < places; ++k)
            *out++ = k < decimals ? point[1 + k] : QChar(u'0');
    }
    return true;
}

QString clsString::ChangeInThousand(const QString& strString, quint8 DecimalPlace, bool rBlank) const
{
    // A list's every amount comes through here as its cell holds it (a print reads them all).
    if (QString grouped; GroupedFigure(strString, DecimalPlace, grouped))
        return grouped;
    const QString zeros(DecimalPlace, u'0');
    double number = 0;
    if (!ParseNumber(strString, &number))
        number = 0;
    const QString formatted = FormatFixed(number, DecimalPlace);
    const double v = formatted.toDouble();
    if (v == 0)
        return rBlank ? QString() : (DecimalPlace ? QStringLiteral("0.") + zeros : QStringLiteral("0"));

    const bool negative = v < 0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(v);
    // Below one there is nothing to group; the sign is kept (-0.5 shows -0.50).
    if (magnitude < 1)
        return sign + FormatFixed(magnitude, DecimalPlace);

    const QString plain = PlainDecimal(magnitude);
    const QString integerDigits = plain.section(u'.', 0, 0);
    const QString fraction = plain.contains(u'.') ? plain.section(u'.', 1) : QString();

    QString grouped;
    appendIndianGrouped(grouped, integerDigits);

    if (DecimalPlace != 0) {
        if (fraction.isEmpty())
            grouped += u'.' + zeros;
        else if (fraction.size() > DecimalPlace)
            grouped += u'.' + fraction.left(DecimalPlace);
        else
            grouped += u'.' + fraction + QString(DecimalPlace - fraction.size(), u'0');
    }
    return sign + grouped;
}

QString clsString::ChangeInThousand(double value, quint8 DecimalPlace, bool rBlank) const
{
    // The number at the decimals straight from the double: its 15 digits are those of its own
    // text, so this is what the text form gives, without reading the number back twice (a
    // report fills a hundred thousand cells through here).
    const QString fixed = FormatFixed(value, DecimalPlace);
    const bool negative = fixed.startsWith(u'-');
    const qsizetype begin = negative ? 1 : 0;
    qsizetype point = fixed.indexOf(u'.');
    if (point < 0)
        point = fixed.size();
    if (std::all_of(fixed.cbegin() + begin, fixed.cend(), [](QChar c) { return c == u'0' || c == u'.'; }))
        return rBlank ? QString() : (DecimalPlace ? QStringLiteral("0.") + QString(DecimalPlace, u'0') : QStringLiteral("0"));
    // Indian grouping: the last three digits, then twos.
    const qsizetype digits = point - begin;
    QString grouped;
    grouped.reserve(fixed.size() + digits / 2 + 1);
    if (negative)
        grouped += u'-';
    appendIndianGrouped(grouped, QStringView(fixed).mid(begin, point - begin));
    grouped += QStringView(fixed).mid(point);
    return grouped;
}

double clsString::ChangeInNormal(const QString& strString) const
{
    double number = 0;
    if (!ParseNumber(strString, &number))
        return 0;
    return FormatFixed(number, 2).toDouble();
}

double clsString::ChangeInNormalQty(const QString& strString) const
{
    return ChangeInNormalQty(strString, m_qtyDecimalPlace ? m_qtyDecimalPlace() : 0);
}

double clsString::ChangeInNormalQty(const QString& strString, int qtyDecimalPlace) const
{
    double number = 0;
    if (!ParseNumber(strString, &number))
        return 0;
    return FormatFixed(number, qMax(0, qtyDecimalPlace)).toDouble();
}

QString clsString::RoundIt(double aNumberToRound, const QString& strFormat, int intDecimalPlaces) const
{
    try {
        const double factor = std::pow(10.0, intDecimalPlaces);
        const double shifted = aNumberToRound * factor + 0.5;
        if (!std::isfinite(shifted) || factor == 0)
            return QStringLiteral("0");
        // 1.005 * 100 + 0.5 is 100.99999999999999 in binary; at 15 digits it is 101.
        const double whole = std::floor(QString::number(shifted, 'g', 15).toDouble());
        const double result = whole / factor;
        if (strFormat.isEmpty())
            return PlainDecimal(result);
        return formatPattern(result, strFormat);
    } catch (...) {
        return QStringLiteral("0");
    }
}

bool clsString::AmountValue(const QVariant& amount, double* value) const
{
    if (!amount.isValid() || amount.isNull())
        return false;
    if (amount.typeId() == QMetaType::QString)
        return ParseNumber(amount.toString(), value);
    bool ok = false;
    const double v = amount.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

QString clsString::Number2Words(const QVariant& amount, const QString& strDecReplace) const
{
    double number = 0;
    if (!AmountValue(amount, &number))
        return QString();
    const double rounded = FormatFixed(number, 2).toDouble();
    QString words = ConvertNumberToString(PlainDecimal(std::fabs(rounded)), 1, strDecReplace);
    if (rounded < 0)
        words = QStringLiteral("- ") + words;
    // A scale after a round ten ("Twenty" + " Lac") meets its own blank: one between words.
    return words.simplified();
}

QString clsString::Number2String(const QVariant& amount, const QString& strDecReplace) const
{
    double number = 0;
    if (!AmountValue(amount, &number))
        return QString();
    QString words = ConvertNumberToString(PlainDecimal(std::fabs(number)), 0, strDecReplace);
    if (number < 0)
        words = QStringLiteral("- ") + words;
    return words;
}

QString clsString::ConvertNumberToString(const QString& numberText, int mode, const QString& pointWord) const
{
    QStringList parts = numberText.split(u'.');
    QString result;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (mode == 1) {
            result += GetStringValue(parts[i], false) + u' ';
        } else {
            for (QChar digit : parts[i])
                result += GetStringValue(QString(digit), true) + u' ';
        }
        if (i + 1 < parts.size()) {
            // Tenths read as hundredths: .5 is fifty paise.
            if (parts[i + 1].size() == 1)
                parts[i + 1] = QString::number(parts[i + 1].toInt() * 10);
            result += pointWord + u' ';
        }
    }
    return result;
}

QString clsString::GetStringValue(const QString& digits, bool keepZero) const
{
    double number = 0;
    if (!ParseNumber(digits, &number))
        return QString();
    const QString p = PlainDecimal(std::fabs(number));
    const qsizetype n = p.size();
    auto split = [&](qsizetype tail, const char* scale) {
        return GetStringValue(p.left(n - tail), false) + QLatin1String(scale) + GetStringValue(p.right(tail), false);
    };
    switch (n) {
    case 1: {
        const int d = p[0].digitValue();
        return d == 0 && !keepZero ? QString() : QString::fromLatin1(Units[d]);
    }
    case 2: {
        const int first = p[0].digitValue();
        if (first == 1)
            return QString::fromLatin1(Teens[p[1].digitValue()]);
        return QString::fromLatin1(Tens[first]) + u' ' + GetStringValue(p.right(1), false);
    }
    case 3:
        return split(2, " Hundred ");
    case 4:
    case 5:
        return split(3, " Thousand ");
    case 6:
    case 7:
        return split(5, " Lac ");
    case 8:
    case 9:
        return split(7, " Carore ");
    case 10:
    case 11:
        return split(9, " Arab ");
    case 12:
    case 13:
        return split(11, " Kharab ");
    default:
        return QStringLiteral("Error");
    }
}

QString clsString::MonthName(int lngMonth) const
{
    if (lngMonth < 1 || lngMonth > 12)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("clsString"));
    return QString::fromLatin1(Months[lngMonth - 1]);
}

QString clsString::GetWeekDay(const QDate& date, const QString& Display) const
{
    if (!date.isValid())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("clsString"));
    const QString name = QString::fromLatin1(WeekDays[date.dayOfWeek() % 7]);
    return Display == QLatin1String("F") ? name : name.left(3);
}

int clsString::GetCharCount(const QString& strText, const QString& strChar) const
{
    if (strChar.isEmpty())
        return 0;
    const QString text = TrimBlanks(strText);
    int count = 0;
    qsizetype pos = text.indexOf(strChar);
    while (pos >= 0) {
        ++count;
        pos = text.indexOf(strChar, pos + strChar.size());
    }
    return count;
}

QString clsString::TrimCarriagereturn(const QString& text) const
{
    QString result = text;
    while (result.endsWith(u' '))
        result.chop(1);
    while (result.endsWith(QLatin1String("\r\n")))
        result.chop(2);
    return result;
}

void clsString::setQtyDecimalPlaceSource(std::function<int()> source) { m_qtyDecimalPlace = std::move(source); }
