#include "ui/modShownText.h"

namespace modShownText {

bool IsControl(QChar ch)
{
    return ch.unicode() < 0x20 && ch != u'\n' && ch != u'\r' && ch != u'\t';
}

bool HasControlCharacters(const QString& text)
{
    // Asked of every cell a grid shows or prints: most characters are past the controls.
    for (const QChar *p = text.constData(), *end = p + text.size(); p < end; ++p)
        if (p->unicode() < 0x20 && IsControl(*p))
            return true;
    return false;
}

QString WithoutControlCharacters(const QString& text)
{
    if (!HasControlCharacters(text))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (QChar ch : text)
        if (!IsControl(ch))
            shown.append(ch);
    return shown;
}

int LeadingMarks(const QString& text)
{
    int n = 0;
    while (n < text.size() && IsControl(text.at(n)))
        ++n;
    return n;
}

} // namespace modShownText
