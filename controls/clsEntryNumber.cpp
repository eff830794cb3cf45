/*
 * Turns typed text into numbers and numbers into display text. Leading takes whatever number a
 * text starts with and falls back to 0, while ReadAsShown refuses a text whose form, commas,
 * decimals or count of digits do not fit. Writing rounds through clsString first, and Grouped then
 * puts in the commas with GroupDigits.
 */
#include "clsEntryNumber.h"

#include "clsDataManager.h"
#include "clsString.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString WithoutCommas(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.trimmed();
}

// The last three digits stand alone and the rest is cut from the right: 1234567 gives 567, then
// 34,567, then 12,34,567, or 1,234,567 in threes. The text must hold digits alone, since a sign or
// point would be counted as one.
QString GroupDigits(const QString& digits, bool indian)
{
    if (digits.size() <= 3)
        return digits;
    QString head = digits.left(digits.size() - 3);
    QString out = digits.right(3);
    const int step = indian ? 2 : 3;
    while (!head.isEmpty()) {
        const int take = qMin(step, static_cast<int>(head.size()));
        out.prepend(head.right(take) + QLatin1Char(','));
        head.chop(take);
    }
    return out;
}

} // namespace

double clsEntryNumber::Leading(const QString& text)
{
    // Every piece of the pattern may be empty, so it matches any text and the tests below decide
    // whether digits were found: "12abc" gives 12, "-.5" gives -0.5, "." gives 0.
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(\\.\\d*)?"));
    const QString t = WithoutCommas(text);
    const auto m = re.match(t);
    if (!m.hasMatch())
        return 0;
    const QString whole = m.captured(2);
    const QString frac = m.captured(3);
    if (whole.isEmpty() && frac.size() <= 1)
        return 0;
    bool ok = false;
    const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + (frac.size() > 1 ? frac : QString());
    const double v = digits.toDouble(&ok);
    if (!ok)
        return 0;
    return m.captured(1) == QLatin1String("-") ? -v : v;
}

bool clsEntryNumber::HoldsDigits(QStringView whole, QStringView fraction)
{
    // 007 with the fraction 50 counts as two digits, 7 and 5. Zeros leading the fraction do count,
    // so 0.05 has two.
    qsizetype first = 0;
    while (first < whole.size() && whole.at(first) == QLatin1Char('0'))
        ++first;
    // Zeros closing the fraction of a display form ("12.50") are no digits of the number.
    qsizetype last = fraction.size();
    while (last > 0 && fraction.at(last - 1) == QLatin1Char('0'))
        --last;
    return whole.size() - first + last <= MaxDigits;
}

std::optional<double> clsEntryNumber::ReadAsShown(const QString& text, int decimals, bool* tooManyDigits)
{
    if (tooManyDigits)
        *tooManyDigits = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression form(QStringLiteral("^(-?)([0-9,]*)(?:\\.([0-9]*))?$"));
    const auto m = form.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    // Tells "5." from "5": both leave the fraction empty, but only the first has a start position
    // for it.
    const bool point = m.capturedStart(3) >= 0;
    if (point && (decimals <= 0 || fraction.size() > decimals))
        return std::nullopt;
    // A point alone is a number begun and no digit typed: nothing, as an empty field.
    if (whole.isEmpty() && fraction.isEmpty())
        return point && m.captured(1).isEmpty() ? std::optional<double>(0.0) : std::nullopt;
    if (whole.contains(QLatin1Char(','))) {
        // Grouped as a display form groups: one to three digits first, then groups of two or
        // three, the last of three.
        const QStringList groups = whole.split(QLatin1Char(','));
        for (int i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups[i].size();
            // 12,34,567 and 1,234,567 both pass; 1,00 fails on its last group and ",5" on its
            // empty first one.
            const bool fits = i == 0 ? n >= 1 && n <= 3 : i + 1 == groups.size() ? n == 3 : n == 2 || n == 3;
            if (!fits)
                return std::nullopt;
        }
    }
    QString digits = whole;
    digits.remove(QLatin1Char(','));
    if (!HoldsDigits(digits, fraction)) {
        if (tooManyDigits)
            *tooManyDigits = true;
        return std::nullopt;
    }
    bool ok = false;
    const double v = (m.captured(1) + (digits.isEmpty() ? QStringLiteral("0") : digits) +
                      (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction))
                         .toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // "-0.00" parses as negative zero; a plain 0 is handed back instead.
    return v == 0 ? 0.0 : v;
}

bool clsEntryNumber::IsNumber(const QString& text)
{
    return clsString::ParseNumber(text, nullptr);
}

double clsEntryNumber::Round(double value, int decimals)
{
    return clsString::FormatFixed(value, decimals).toDouble();
}

QString clsEntryNumber::Fixed(double value, int decimals)
{
    return clsString::FormatFixed(value, decimals);
}

QString clsEntryNumber::Plain(double value)
{
    return clsString::PlainDecimal(value);
}

QString clsEntryNumber::Grouped(double value, int decimals, bool indian)
{
    // The sign is taken from the rounded value, so -0.004 at two decimals is written without a
    // minus, and fabs keeps the sign out of the digits GroupDigits counts.
    const double r = Round(value, decimals);
    QString s = QString::number(std::fabs(r), 'f', decimals);
    const int point = s.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? s : s.left(point);
    const QString frac = point < 0 ? QString() : s.mid(point);
    QString out = GroupDigits(whole, indian) + frac;
    if (r < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString clsEntryNumber::ChangeInThousand(const QString& text, int decimals, bool blank)
{
    // Bounded before the cast, as 256 would otherwise wrap round to 0 places.
    const quint8 places = static_cast<quint8>(qBound(0, decimals, 255));
    if (HasDataManager())
        return DataManager().String1().ChangeInThousand(text, places, blank);
    static const clsString formatter;
    return formatter.ChangeInThousand(text, places, blank);
}
