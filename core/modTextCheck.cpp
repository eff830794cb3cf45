#include "modTextCheck.h"

#include "clsError.h"
#include "clsString.h"

namespace modTextCheck
{

qsizetype ControlCharacter(QStringView text)
{
    return clsString::RefusedCharacter(text);
}

QString ControlCharacterName(char32_t c)
{
    switch (c) {
    case u'\t':
        return QStringLiteral("a tab");
    case u'\n':
    case u'\r':
        return QStringLiteral("a line break");
    default:
        if (clsString::IsDirectionControl(c))
            return QStringLiteral("the direction control ") + clsString::CodePointName(c);
        if (clsString::IsInvisible(c))
            return QStringLiteral("the invisible character ") + clsString::CodePointName(c);
        return QStringLiteral("the control character 0x%1")
            .arg(QString::number(uint(c), 16).toUpper().rightJustified(2, QLatin1Char('0')));
    }
}

QString ControlCharacterFault(const QString& what, QStringView text)
{
    const qsizetype at = ControlCharacter(text);
    if (at < 0)
        return QString();
    return QStringLiteral("%1 \"%2\" holds %3")
        .arg(what, clsError::EscapeControls(text.toString()), ControlCharacterName(clsString::CodePointAt(text, at)));
}

QString NameFormFault(QStringView text)
{
    qsizetype at = clsString::RefusedCharacter(text, true);
    QString what;
    if (at >= 0) {
        what = ControlCharacterName(clsString::CodePointAt(text, at));
    } else {
        for (at = 0; at < text.size() && !clsString::IsOtherBlank(clsString::CodePointAt(text, at)); ++at) {
        }
        if (at == text.size())
            return QString();
        what = QStringLiteral("the blank %1 (not the plain blank)").arg(clsString::CodePointName(text[at].unicode()));
    }
    const QString before = clsString::NameForm(text.left(at).toString());
    if (before.isEmpty())
        return what + QStringLiteral(" at its start");
    return QStringLiteral("%1 after \"%2\"").arg(what, before);
}

QString OneLineForm(const QString& text)
{
    // A tab or a line break is refused as any other control character: the text stays as it is.
    return clsString::OneLine(text, nullptr, false, false).value_or(text);
}

QString OneLineRefusal(const QString& caption, QString& text, bool keepListMark)
{
    char32_t refused = 0;
    const std::optional<QString> line = clsString::OneLine(text, &refused, keepListMark);
    if (!line)
        return clsString::ControlCharacterRefusal(caption, refused);
    if (*line != text)
        text = *line;
    return QString();
}

} // namespace modTextCheck
