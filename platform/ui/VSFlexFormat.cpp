/*
 * Turns cell texts into numbers, dates and truth values, and writes values out in a column's
 * format. For a shown cell apply is the way in: the data type and the format pick a date path
 * (toDate, then formatDate) or a number path (toNumber, then formatNumber), and a text that cannot
 * be read comes back unchanged. numberText and storedDateText serve the filling of a grid, making
 * cell texts from a source's values. The functions keep no state between calls; a reading that
 * fails is told through the optional ok flag, with 0 or an invalid date as the result.
 */
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGridConstants.h"
#include "db/dbValue.h"
#include <QLocale>
#include <QVarLengthArray>
#include <cmath>

double VSFlexFormat::toNumber(const QString& text, bool* ok)
{
    // Read in place: sorting and totals call this once a cell, and most texts are no number.
    bool good = false;
    double v = 0;
    const QStringView t = QStringView(text).trimmed();
    // At most one character is stored for each character of the trimmed text, so the buffer cannot
    // overflow, and texts up to 128 characters need no heap memory.
    QVarLengthArray<char, 128> buffer(t.size());
    qsizetype used = 0;
    int digits = 0;
    bool valid = !t.isEmpty();
    bool point = false;
    for (qsizetype i = 0; i < t.size() && valid; ++i) {
        const QChar ch = t.at(i);
        if (ch.isDigit()) {
            // Only ASCII digits make a number.
            valid = ch.unicode() < 128;
            ++digits;
            buffer[used++] = char(ch.unicode());
        } else if (ch == QLatin1Char(',')) {
            // A thousands comma is dropped wherever it stands after a digit and before the decimal
            // point. The sizes of the groups are not checked, so "1,23,456" reads as 123456, while
            // ",5" and "1.2,3" are refused.
            valid = digits > 0 && !point;
        } else if (ch == QLatin1Char('.') || ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && i == 0)) {
            point = point || ch == QLatin1Char('.');
            buffer[used++] = char(ch.unicode());
        } else if ((ch == QLatin1Char('e') || ch == QLatin1Char('E')) && digits > 0) {
            buffer[used++] = char(ch.unicode());
        } else {
            valid = false;
        }
    }
    if (valid && digits > 0)
        v = QByteArray::fromRawData(buffer.data(), used).toDouble(&good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

namespace {

// Reads up to maxDigits digits at i, moves i past them and returns how many there were. Callers
// need the count as well as the value: it tells a year from a day, and 0 means no digit stood
// there.
int readDigits(const QString& t, qsizetype& i, int maxDigits, int& value)
{
    int n = 0;
    value = 0;
    while (i < t.size() && n < maxDigits && t.at(i).isDigit()) {
        value = value * 10 + t.at(i).digitValue();
        ++i;
        ++n;
    }
    return n;
}

// Compares three letters and then skips the letters that follow, so "Mar", "march" and "MARCH" all
// give 3. A return of 0 means no month was found, and i has not moved.
int monthFromName(const QString& t, qsizetype& i)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    if (i + 3 > t.size())
        return 0;
    const QString m = t.mid(i, 3).toLower();
    for (int k = 0; k < 12; ++k)
        if (m == QLatin1String(names[k])) {
            i += 3;
            while (i < t.size() && t.at(i).isLetter())
                ++i;
            return k + 1;
        }
    return 0;
}

// "hh:mm[:ss][ AM|PM]" after a date; an empty rest is midnight.
bool readTime(const QString& t, qsizetype i, QTime& time)
{
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    if (i == t.size()) {
        time = QTime(0, 0);
        return true;
    }
    int h = 0, m = 0, sec = 0;
    if (!readDigits(t, i, 2, h) || i >= t.size() || t.at(i) != QLatin1Char(':'))
        return false;
    ++i;
    // The hour may have one digit, but minutes and seconds need two: "9:05" is read and "9:5" is
    // refused.
    if (readDigits(t, i, 2, m) != 2)
        return false;
    if (i < t.size() && t.at(i) == QLatin1Char(':')) {
        ++i;
        if (readDigits(t, i, 2, sec) != 2)
            return false;
    }
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    const QString ampm = t.mid(i).toUpper();
    if (ampm == QLatin1String("PM") || ampm == QLatin1String("AM")) {
        if (h < 1 || h > 12)
            return false;
        // The remainder by 12 turns hour 12 into 0 first, so 12 AM is 0, 12 PM is 12 and 3 PM is
        // 15.
        h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    } else if (!ampm.isEmpty()) {
        return false;
    }
    time = QTime(h, m, sec);
    return time.isValid();
}

} // namespace

// Takes a date as three parts with the same separator twice, and hands what follows to readTime.
// The middle part is the month, as a number or a name; the digit counts of the outer parts decide
// which of them is the year.
QDateTime VSFlexFormat::toDate(const QString& text, bool* ok)
{
    // Parsed by hand: sorting a long date column calls this once a row.
    const QString t = text.trimmed();
    QDateTime result;
    // Six characters is the shortest date there is in these forms, as in "1/2/24".
    if (t.size() >= 6 && t.at(0).isDigit()) {
        qsizetype i = 0;
        int a = 0, b = 0, c = 0;
        const int na = readDigits(t, i, 4, a);
        if (i < t.size() && (t.at(i) == QLatin1Char('/') || t.at(i) == QLatin1Char('-'))) {
            const QChar sep = t.at(i++);
            int nb = 0;
            if (t.size() > i && t.at(i).isLetter()) {
                b = monthFromName(t, i);
                // A month's name has no digit count; 2 merely marks the part as found.
                nb = b ? 2 : 0;
            } else {
                nb = readDigits(t, i, 2, b);
            }
            if (nb && i < t.size() && t.at(i) == sep) {
                ++i;
                const int nc = readDigits(t, i, 4, c);
                int day = 0, month = b, year = 0;
                // Four leading digits put the year first, so "2024-03-05" is 5 March. Otherwise
                // the day comes first, and a two-digit year below 30 falls in the 2000s:
                // "05/03/24" is in 2024, "05/03/85" in 1985. Other digit counts leave year at 0,
                // which is refused below.
                if (na == 4 && nc >= 1 && nc <= 2) {
                    year = a;
                    day = c;
                } else if (na <= 2 && (nc == 4 || nc == 2)) {
                    day = a;
                    year = nc == 2 ? (c < 30 ? 2000 + c : 1900 + c) : c;
                }
                const QDate d(year, month, day);
                QTime time;
                if (year && d.isValid() && readTime(t, i, time))
                    result = QDateTime(d, time, Qt::UTC); // no time zone: a local time costs a zone lookup per cell
            }
        }
    }
    if (ok)
        *ok = result.isValid();
    return result;
}

// Besides "True" and "Yes" in any case, a number other than 0 is true: "-1" is true, while "0",
// "No" and an empty text are false.
bool VSFlexFormat::isTrue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = toNumber(t, &ok);
    return ok && v != 0;
}

namespace {

// The text of a double with few decimals (amounts, quantities), written from its integer
// digits: the same text as QString::number(value, 'g', 15), which is costly for these.
// False when the value is not such a number.
bool shortDecimalText(double value, QString& text)
{
    const double magnitude = std::fabs(value);
    // Written as a negated range test so that NaN, which fails each comparison, is refused here
    // too.
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return false;
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    for (int decimals = 0; decimals <= 8; ++decimals) {
        // Tries 0 to 8 decimals until the value comes back exactly. For 12.5, no decimals round to
        // 13, which differs; one decimal gives 125, and 125/10 is 12.5, so the text is "12.5".
        const double scaled = magnitude * powers[decimals];
        if (scaled >= 1e15)
            return false;
        const qint64 digits = std::llround(scaled);
        // The decimal digits/10^decimals must be the very number the double holds.
        if (double(digits) / powers[decimals] != magnitude)
            continue;
        if (digits % 10 == 0 && decimals > 0)
            continue;
        QString whole = QString::number(digits);
        if (decimals > 0) {
            // Zeros in front make room for the point: 0.05 has digits "5" and two decimals,
            // becomes "005", and the point goes in after the first zero.
            if (whole.size() <= decimals)
                whole.prepend(QString(decimals - whole.size() + 1, QLatin1Char('0')));
            whole.insert(whole.size() - decimals, QLatin1Char('.'));
        }
        text = value < 0 ? QLatin1Char('-') + whole : whole;
        return true;
    }
    return false;
}

} // namespace

QString VSFlexFormat::numberText(double value)
{
    // Negative zero also equals 0, so it shows without a sign.
    if (value == 0)
        return QStringLiteral("0");
    QString text;
    if (shortDecimalText(value, text))
        return text;
    return QString::number(value, 'g', 15);
}

QString VSFlexFormat::storedDateText(QByteArrayView stored)
{
    const char* p = stored.data();
    // The text must have its full 19 characters, because the places are read by position without a
    // check; SourceText tests the length before it calls.
    const bool midnight = stored.sliced(11) == QByteArrayView("00:00:00");
    QString text(midnight ? 10 : 19, Qt::Uninitialized);
    QChar* out = text.data();
    // For each place of the result, where its character stands in the stored text, with -1 for a
    // dash: "2024-03-05 00:00:00" becomes "05-03-2024".
    const int order[] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3};
    for (int i = 0; i < 10; ++i)
        out[i] = order[i] < 0 ? QLatin1Char('-') : QLatin1Char(p[order[i]]);
    if (!midnight) {
        out[10] = QLatin1Char(' ');
        for (int i = 11; i < 19; ++i)
            out[i] = QLatin1Char(p[i]);
    }
    return text;
}

bool VSFlexFormat::isDateFormat(const QString& format)
{
    const QString f = format.toLower();
    if (f == QLatin1String("short date") || f == QLatin1String("long date") || f == QLatin1String("medium date"))
        return true;
    return f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('y'));
}

QString VSFlexFormat::formatDate(const QDateTime& value, const QString& format)
{
    const QString f = format.toLower();
    if (f == QLatin1String("short date"))
        return dbValue::shownText(value.date());
    if (f == QLatin1String("medium date"))
        return value.toString(QStringLiteral("dd-MMM-yy"));
    if (f == QLatin1String("long date"))
        return value.toString(QStringLiteral("dddd, d MMMM yyyy"));
    // Day-month-year letters as the window code writes them; "m" after an hour is minutes.
    QString qt;
    // Remembers that an hour came last, so "dd/mm/yyyy hh:mm:ss" becomes "dd/MM/yyyy hh:mm:ss". A
    // day or year letter ends it, and the next "m" is a month again.
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar ch = format.at(i);
        const QChar low = ch.toLower();
        if (low == QLatin1Char('m')) {
            qt.append(afterHour ? QLatin1Char('m') : QLatin1Char('M'));
        } else if (low == QLatin1Char('h')) {
            afterHour = true;
            qt.append(QLatin1Char('h'));
        } else if (low == QLatin1Char('d') || low == QLatin1Char('y') || low == QLatin1Char('s')) {
            if (low != QLatin1Char('s'))
                afterHour = false;
            qt.append(low);
        } else if (format.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            qt.append(QLatin1String("AP"));
            i += 4;
        } else if (ch.isLetter()) {
            // Quoted, so that Qt shows the letter itself and does not take it for a format code.
            qt.append(QLatin1Char('\'')).append(ch).append(QLatin1Char('\''));
        } else {
            qt.append(ch);
        }
    }
    return value.toString(qt);
}

// Picks the section for the value's sign, cuts it into prefix, digit pattern and suffix, and fits
// the rounded digits to the pattern. -1234.5 in "#,##0.00" is printed as "1234.50", grouped to
// "1,234.50" and given its sign: "-1,234.50".
QString VSFlexFormat::formatNumber(double value, const QString& format)
{
    QString f = format;
    const QString low = f.toLower();
    if (low == QLatin1String("currency") || low == QLatin1String("standard"))
        f = QStringLiteral("#,##0.00");
    else if (low == QLatin1String("fixed"))
        f = QStringLiteral("0.00");
    else if (low == QLatin1String("general number"))
        return numberText(value);
    else if (low == QLatin1String("percent"))
        f = QStringLiteral("0.00%");

    // A second section is the negative form.
    const QStringList sections = f.split(QLatin1Char(';'));
    bool negativeSection = false;
    // The negative section shows the sign in its own way, so none is added later: -5 in
    // "0.00;(0.00)" gives "(5.00)". An empty second section leaves the first in use.
    if (value < 0 && sections.size() > 1 && !sections.at(1).isEmpty()) {
        f = sections.at(1);
        negativeSection = true;
    } else {
        f = sections.at(0);
    }
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar ch = f.at(i);
        if (ch == QLatin1Char('#') || ch == QLatin1Char('0') || ch == QLatin1Char(',') || ch == QLatin1Char('.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A format with no digit place is shown as plain text, whatever the value.
    if (first < 0)
        return f;
    const QString prefix = f.left(first);
    const QString suffix = f.mid(last + 1);
    const QString pattern = f.mid(first, last - first + 1);
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString decPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    // A "0" is a digit that must show, a "#" one that may. With "0.0##" up to three decimals are
    // printed and zeros are cut back to one: 1.5 gives "1.5" and 2 gives "2.0".
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int maxDec = int(decPart.count(QLatin1Char('0')) + decPart.count(QLatin1Char('#')));
    const int minDec = int(decPart.count(QLatin1Char('0')));
    if (suffix.contains(QLatin1Char('%')))
        value *= 100;

    double v = std::fabs(value);
    QString digits = QString::number(v, 'f', maxDec);
    QString whole = digits, frac;
    const qsizetype p = digits.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        whole = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > minDec && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // Without a "0" before the point a zero whole part is left out: 0.5 in "#.00" shows ".50".
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(QLatin1Char('0'));
    if (grouping && whole.size() > 3) {
        QString g;
        int n = 0;
        for (qsizetype i = whole.size() - 1; i >= 0; --i) {
            g.prepend(whole.at(i));
            if (++n % 3 == 0 && i > 0)
                g.prepend(QLatin1Char(','));
        }
        whole = g;
    }
    QString out = whole;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    // A negative value that rounds to zero loses its sign: -0.001 in "0.00" shows "0.00".
    bool allZero = true;
    for (QChar ch : out)
        if (ch.isDigit() && ch != QLatin1Char('0'))
            allZero = false;
    QString sign;
    if (value < 0 && !negativeSection && !allZero)
        sign = QStringLiteral("-");
    return sign + prefix + out + suffix;
}

QString VSFlexFormat::apply(const QString& text, const QString& format, int dataType)
{
    if (text.isEmpty())
        return text;
    if (dataType == flexDTBoolean)
        return QString();
    if (format.isEmpty()) {
        // Without a format a date column still shows the date alone; a time of day in the text is
        // left out.
        if (dataType == flexDTDate) {
            bool ok = false;
            const QDateTime d = toDate(text, &ok);
            if (ok)
                return dbValue::shownText(d.date());
        }
        return text;
    }
    if (dataType == flexDTDate || (dataType == flexDTEmpty && isDateFormat(format))) {
        bool ok = false;
        const QDateTime d = toDate(text, &ok);
        return ok ? formatDate(d, format) : text;
    }
    bool ok = false;
    const double v = toNumber(text, &ok);
    return ok ? formatNumber(v, format) : text;
}
