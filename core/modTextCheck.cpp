#include "modTextCheck.h"

#include "clsError.h"
#include "clsString.h"

namespace modTextCheck
{

qsizetype ControlCharacter(QStringView text)
{
    return clsString::RefusedCharacter(text);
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
        if (clsString::IsInvisible(c))
            return QStringLiteral("the invisible character U+%1")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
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
