/*
 * Checks JetFormat::FormatNumber and JetFormat::Round against a slow reference that rounds on
 * decimal text. manyValues builds the inputs, yardstickDigits splits each rounded magnitude into
 * whole and fraction digits, and two small wrappers turn these back into text or a double. The
 * test then compares text for text and, for Round, bit for bit. The random inputs come from a
 * fixed seed, so a mismatch shows up again on the next run.
 */
#include "db/JetFormat.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The rounding as it was first written, on the digits of QByteArray::number(x, 'e', 14): the
// yardstick the quicker digit reading must match for every value, ties included.
void yardstickDigits(double x, int decimals, bool halfToEven, QByteArray& whole, QByteArray& fraction)
{
    // These presets are the answer for zero and for anything too small to reach the last place.
    // The sign is the callers' business: they pass fabs(x).
    whole = "0";
    fraction = QByteArray(decimals, '0');
    if (!(x > 0) || !std::isfinite(x))
        return;
    const QByteArray e = QByteArray::number(x, 'e', 14);
    QByteArray digits;
    // The text looks like 1.23400000000000e+03, so the first character and the 14 after the point
    // make 15 significant digits.
    digits.append(e[0]);
    digits.append(e.mid(2, 14));
    // Counts the digits before the decimal point: e+03 gives 4, while 0.05 (e-02) gives -1, a zero
    // standing between the point and the first digit.
    int point = e.mid(e.indexOf('e') + 1).toInt() + 1;
    const int keep = point + decimals;
    // At keep 0 the first digit can still round up into the last place: 0.005 at 2 decimals
    // becomes 0.01. Below 0 it cannot.
    if (keep < 0)
        return;
    QByteArray kept = digits.left(keep);
    if (keep < digits.size()) {
        const char next = digits[keep];
        bool up = next > '5';
        if (next == '5') {
            bool restZero = true;
            for (int i = keep + 1; i < digits.size(); ++i)
                restZero = restZero && digits[i] == '0';
            // An exact tie goes to the even neighbour: 1.25 at one decimal stays 1.2, 1.35 becomes
            // 1.4. With keep 0 the digit before is an implied 0, so the tie goes down.
            up = !halfToEven || !restZero || (keep > 0 && (digits[keep - 1] - '0') % 2 == 1);
        }
        if (up) {
            int i = int(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9')
                kept[i--] = '0';
            if (i >= 0) {
                kept[i] = char(kept[i] + 1);
            } else {
                // All kept digits were nines: 9.996 at 2 decimals goes from 999 to 1000, and the
                // point moves along to give 10.00.
                kept.prepend('1');
                ++point;
            }
        }
    }
    while (kept.size() < point + decimals)
        kept.append('0');
    if (point <= 0) {
        // For 0.05 at 2 decimals, kept is 5 and point is -1; two zeros in front make 005, read as
        // 0 and 05.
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

// Format(x, "0.000") as the yardstick writes it.
QString yardstickFormat(double x, int decimals)
{
    QByteArray whole, fraction;
    yardstickDigits(std::fabs(x), decimals, false, whole, fraction);
    // A value rounded to nothing loses its minus sign, so -0.001 at 2 decimals is 0.00.
    const bool nothing = whole == "0" && fraction.count('0') == fraction.size();
    QByteArray text = (x < 0 && !nothing ? "-" : "") + whole;
    if (decimals > 0)
        text += '.' + fraction;
    return QString::fromLatin1(text);
}

double yardstickRound(double x, int decimals, bool halfToEven)
{
    QByteArray whole, fraction;
    yardstickDigits(std::fabs(x), decimals, halfToEven, whole, fraction);
    QByteArray text = whole;
    if (!fraction.isEmpty())
        text += '.' + fraction;
    const double v = text.toDouble();
    // A negative value that rounds to nothing gives -0.0 here, which the test tells apart from
    // 0.0.
    return x < 0 ? -v : v;
}

// Amounts in cents and tenths of cents (the half cents are the ties), the neighbours of
// decimal ties at the 15th and 16th digit, whole numbers past 15 digits, and random doubles
// of every size.
std::vector<double> manyValues()
{
    std::vector<double> values;
    for (int k = 0; k < 4000; ++k) {
        values.push_back(k / 100.0);
        values.push_back(k / 1000.0 + 1000);
        values.push_back(-(k * 37 + 5) / 1000.0);
    }
    std::mt19937_64 random(152);
    for (int k = 0; k < 2500; ++k) {
        // a decimal of 16 or 17 digits ending in 5, and the doubles around it
        const qint64 digits = qint64(random() % 9000000000000000ULL) + 1000000000000000LL;
        const int scale = int(random() % 40) - 20;
        const double tie = std::stod(std::to_string(digits / 10 * 10 + 5) + "e" + std::to_string(scale));
        values.push_back(tie);
        // The neighbouring doubles lie just off the tie, where reading too few or too many digits
        // would round the other way.
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, INFINITY));
        values.push_back(double(digits) * 10 + 5);
    }
    for (int k = 0; k < 4000; ++k) {
        // Random bit patterns reach exponents over the whole range; infinities and NaNs are left
        // out.
        const quint64 bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
        // Scaling by powers of two from -40 to 39 adds more values of everyday size, which raw
        // bits seldom hit.
        values.push_back(std::ldexp(double(random() % 100000000) / 7.0, int(random() % 80) - 40));
    }
    for (const double v : {0.0, -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.5, 0.05, 0.005,
                           0.015, 1.005, 2.675, 999999999999999.5, 9.999999999999995, 0.9999999999999995,
                           99999999999999.95, 1e15, 1e16 + 2, 123456789012345678.0})
        values.push_back(v);
    return values;
}

// Format's and Round's digits for every value and place count are the yardstick's, so the
// quicker reading changes no text the program writes.
TEST(JetFormatDigits, FormatAndRoundMatchTheFullConversionForEveryValue)
{
    const std::vector<double> values = manyValues();
    // Entry p here is the number of decimals in patterns[p], so both arrays must change together.
    const int places[] = {0, 2, 3, 6, 15};
    const QString patterns[] = {QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("0.000"),
                                QStringLiteral("0.000000"), QStringLiteral("0.000000000000000")};
    int mismatches = 0;
    for (const double v : values) {
        for (int p = 0; p < 5 && mismatches < 20; ++p) {
            const QString got = JetFormat::FormatNumber(v, patterns[p]);
            const QString want = yardstickFormat(v, places[p]);
            if (got != want) {
                ++mismatches;
                ADD_FAILURE() << "Format(" << QByteArray::number(v, 'g', 17).constData() << ", "
                              << patterns[p].toStdString() << "): " << got.toStdString() << " instead of "
                              << want.toStdString();
            }
        }
        for (const int d : {0, 2, -2, 20}) {
            for (const bool even : {false, true}) {
                const double got = JetFormat::Round(v, d, even);
                // Whole numbers below 1e15 are expected back unchanged, with -0.0 turned into 0.0;
                // the rest goes through the yardstick.
                const double want = std::fabs(v) < 1e15 && v == std::trunc(v) && d >= 0
                                        ? (v == 0 ? 0.0 : v)
                                        : yardstickRound(v, d, even);
                // Comparing bytes also catches a wrong sign on zero, which == would let pass.
                if (std::memcmp(&got, &want, sizeof got) != 0 && mismatches < 20) {
                    ++mismatches;
                    ADD_FAILURE() << "Round(" << QByteArray::number(v, 'g', 17).constData() << ", " << d << ", "
                                  << even << "): " << got << " instead of " << want;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
