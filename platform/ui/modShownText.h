#pragma once
#include <QString>

// What the screen shows of a stored text. The character 20 leads the "ALL", "None" and "N/A"
// rows so that they sort first; no control character has a glyph, so none is shown, while the
// stored text keeps it. Line breaks and tabs stay for the texts that wrap.
namespace modShownText {

bool IsControl(QChar ch);
bool HasControlCharacters(const QString& text);
QString WithoutControlCharacters(const QString& text);
// How many control characters lead the text (the sort mark).
int LeadingMarks(const QString& text);

} // namespace modShownText
