#include "modTextCheck.h"

#include "clsError.h"
#include "clsString.h"

namespace modTextCheck
{

qsizetype ControlCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (clsString::IsControlCharacter(text[i]))
            return i;
    return -1;
}

QString ControlCharacterName(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
        return QStringLiteral("a tab");
    case u'\n':
    case u'\r':
        return QStringLiteral("a line break");
    default:
        if (clsString::IsDirectionControl(c))
            return QStringLiteral("the direction control U+%1")
                .arg(QString::number(c.unicode(), 16).toUpper());
        return QStringLiteral("the control character 0x%1")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0')));
    }
}

QString ControlCharacterFault(const QString& what, QStringView text)
{
    const qsizetype at = ControlCharacter(text);
    if (at < 0)
        return QString();
    return QStringLiteral("%1 \"%2\" holds %3")
        .arg(what, clsError::EscapeControls(text.toString()), ControlCharacterName(text[at]));
}

} // namespace modTextCheck
