#include "ui/modShownText.h"
#include <algorithm>

namespace modShownText {

bool IsControl(QChar ch)
{
    return ch.unicode() < 0x20 && ch != u'\n' && ch != u'\r' && ch != u'\t';
}

bool HasControlCharacters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), IsControl);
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
