/*
 * Finds characters that a stored one-line text may not hold, words the messages about them, and
 * brings texts into their stored form. The character rules themselves come from clsString, so
 * finding, naming and converting rest on the same definitions. The form functions hand a refused
 * text back for the caller to test, while OneLineRefusal converts and reports in one step.
 */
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
        // Direction controls are asked for first, so they get their own wording even if
        // IsInvisible would accept them too.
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
    // The value is escaped before it is quoted, so that the message does not carry the raw control
    // character itself. The character is read as a whole code point, as one beyond U+FFFF takes
    // two QChars.
    return QStringLiteral("%1 \"%2\" holds %3")
        .arg(what, clsError::EscapeControls(text.toString()), ControlCharacterName(clsString::CodePointAt(text, at)));
}

QString NameFormFault(QStringView text)
{
    // The first of them: a character the form leaves out, another blank, the list mark past the
    // start, two blanks in a row between words.
    const qsizetype refused = clsString::RefusedCharacter(text, true);
    // Runs to text.size() when there is no other blank, whereas the other searches give a negative
    // number; the loop below copes with both and keeps the smallest position.
    qsizetype blank = 0;
    while (blank < text.size() && !clsString::IsOtherBlank(text[blank].unicode()))
        ++blank;
    // The search starts at index 1 because a list mark at the very start is allowed.
    const qsizetype mark = text.indexOf(QChar(clsString::ListMark), 1);
    const qsizetype doubled = clsString::DoubleBlank(text);
    qsizetype at = text.size();
    for (const qsizetype found : {refused, blank, mark, doubled})
        if (found >= 0 && found < at)
            at = found;
    QString what;
    if (at == text.size())
        return QString();
    if (at == refused || at == mark)
        what = ControlCharacterName(clsString::CodePointAt(text, at));
    else if (at == blank)
        what = QStringLiteral("the blank %1 (not the plain blank)").arg(clsString::CodePointName(text[at].unicode()));
    else
        what = QStringLiteral("two blanks in a row");
    // The part before the fault is shown in its name form. For "Ram", U+200B, "Sons" the fault is
    // at 3 and the text ends in: after "Ram". When nothing remains of that part, the fault is told
    // as being at the start.
    const QString before = clsString::NameForm(text.left(at).toString());
    if (before.isEmpty())
        return what + QStringLiteral(" at its start");
    return QStringLiteral("%1 after \"%2\"").arg(what, before);
}

QString OneLineForm(const QString& text)
{
    // Most texts are printable ASCII alone, their own form.
    if (clsString::IsPrintableAscii(text))
        return text;
    // A tab or a line break is refused as any other control character: the text stays as it is.
    return clsString::OneLine(text, nullptr, false, false).value_or(text);
}

QString OneLineForm(const QString& text, bool* plain)
{
    *plain = clsString::IsPrintableAscii(text);
    // The flag is written in either case, so plain must not be null.
    return *plain ? text : OneLineForm(text);
}

QString NameLineForm(const QString& text)
{
    // The one-line form comes first: it turns other blanks into plain ones, which NameLine can
    // then reduce to one between words.
    return clsString::NameLine(OneLineForm(text));
}

QString OneLineRefusal(const QString& caption, QString& text, bool keepListMark)
{
    char32_t refused = 0;
    // On a refusal OneLine gives no value and leaves the offending character in refused; the
    // caller's text is then unchanged.
    const std::optional<QString> line = clsString::OneLine(text, &refused, keepListMark);
    if (!line)
        return clsString::ControlCharacterRefusal(caption, refused);
    if (*line != text)
        text = *line;
    return QString();
}

} // namespace modTextCheck
