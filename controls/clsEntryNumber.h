#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// Numbers as typed entry reads and writes them: grouping commas accepted anywhere when
// reading, halves rounded away from zero, the Indian grouping (12,34,567.50) and the
// grouping in threes (1,234,567.50) when writing.
class clsEntryNumber
{
public:
    // The number the text starts with, grouping commas and surrounding blanks ignored;
    // 0 when it starts with none.
    static double Leading(const QString& text);
    // True when the whole text (commas and surrounding blanks ignored) is a number.
    static bool IsNumber(const QString& text);
    // The number a typed field's text shows, read exactly as shown: an optional "-", digits
    // (grouped by commas in the Indian or the threes form, or not at all), and a point with at
    // most `decimals` digits after it (none at all when `decimals` is 0); at most 15 digits
    // (zeros closing the fraction not counted), all that a Double holds exactly. The empty
    // text, and a point alone, are 0. Any other text (1e15, 12.5.3, 1O0, 1,00) is no number:
    // nothing is read from it.
    // tooManyDigits, when given, tells a text refused only for its count of digits.
    static std::optional<double> ReadAsShown(const QString& text, int decimals, bool* tooManyDigits = nullptr);
    // The most digits ReadAsShown takes: what the windows and reports show of a figure as it
    // is (they write 15 significant digits).
    static constexpr int MaxDigits = 15;
    // Whether a figure of these digits (its whole part and its fraction, digits alone) has no
    // more than MaxDigits, zeros leading the whole part and closing the fraction not counted:
    // the figures a field shows and reads back as they are.
    static bool HoldsDigits(QStringView whole, QStringView fraction);
    // Rounded to `decimals` places, a half away from zero, after taking the value to the
    // 15 significant digits a Double shows.
    static double Round(double value, int decimals);
    // Rounded and written with exactly `decimals` decimals ("#0.00" patterns).
    static QString Fixed(double value, int decimals);
    // The shortest plain text of the number: no grouping, no trailing zeros, no exponent.
    static QString Plain(double value);
    // Rounded, grouped (Indian or in threes), exactly `decimals` decimals, "-" in front of a
    // negative number.
    static QString Grouped(double value, int decimals, bool indian);
    // The Indian grouping of a number given as text, by the common string service
    // (clsString::ChangeInThousand).
    static QString ChangeInThousand(const QString& text, int decimals, bool blank);
};
