/*
 * Cuts a fixed-column text line into its fields and turns a field's text into a number or a date.
 * Parse cuts by position and does not refuse a line, while Number and Date are called on a value
 * afterwards and answer nullopt for text they can't read. No state is kept between lines.
 */
#include "clsTallyKeywordLine.h"
#include "modTextCheck.h"

#include <cmath>

namespace {

// column counts from 1, mid() from 0: column 11 tests from index 10. A line that ends before the
// column counts as blank.
bool BlankFrom(const QString& line, int column)
{
    return line.mid(column - 1).trimmed().isEmpty();
}

// A number field: blanks skipped; no digits reads as 0.
int FieldNumber(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
        else if (c != QLatin1Char(' '))
            break;
    }
    // Nine digits at most keep toInt() in range: 999999999 still fits an int, ten digits might not
    // and would read as 0.
    return digits.isEmpty() ? 0 : digits.left(9).toInt();
}

} // namespace

clsTallyKeywordLine clsTallyKeywordLine::Parse(const QString& line)
{
    // left() and mid() give an empty string past the line's end, so a short line leaves its later
    // fields empty or 0.
    clsTallyKeywordLine parsed;
    parsed.code = line.left(3);
    parsed.level = FieldNumber(line.mid(3, 6));
    parsed.flag = FieldNumber(line.mid(9, 1));
    parsed.keyword = line.mid(10, 30).trimmed();
    // A value is one line of text: each blank that is not the blank a blank.
    parsed.rawValue = modTextCheck::OneLineForm(line.mid(40));
    parsed.value = parsed.rawValue.trimmed();
    parsed.blankFrom11 = BlankFrom(line, 11);
    parsed.blankFrom40 = BlankFrom(line, 40);
    return parsed;
}

std::optional<double> clsTallyKeywordLine::Number(const QString& value, QString* written)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return 0.0;
    QString number;
    bool digits = false;
    bool point = false;
    qsizetype i = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))
        number += text[i++];
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' '))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    // i stands on the character that ended the loop: in "1,250.00" the comma at 1, in "1.2.3" the
    // second point at 3.
    if (i < text.size() && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')))
        return std::nullopt;
    // An exponent ("1e3", "2.5E-1") is none of the file's figures: not read as its leading
    // digits (1), but as no number.
    if (i + 1 < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')) &&
        (text[i + 1].isDigit() || text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-')))
        return std::nullopt;
    bool ok = false;
    const double result = number.toDouble(&ok);
    if (!ok || !std::isfinite(result))
        return std::nullopt;
    if (written)
        *written = number;
    return result;
}

std::optional<QDate> clsTallyKeywordLine::Date(const QString& value)
{
    const QString text = value.trimmed();
    // A ninth digit means a longer number, not a date: "202404015" is refused, "20240401 x" is
    // read.
    if (text.size() < 8 || (text.size() > 8 && text[8].isDigit()))
        return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (!text[i].isDigit() || text[i].unicode() >= 128)
            return std::nullopt;
    const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}
