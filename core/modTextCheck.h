#pragma once
#include <QString>
#include <QStringView>

// Checks of texts that come from outside (exchange files, designs) before they are stored.
namespace modTextCheck
{
// The position of the first control character of text (a tab, a line break, any other
// character below a blank, DEL, the C1 characters and the controls of writing direction), or
// of an invisible one (clsString::RefusedCharacter), -1 when it holds none. Such a character
// in a stored name or narration would be obeyed by a printer, break a report's line or make
// a name read as another.
qsizetype ControlCharacter(QStringView text);
// The character (a code point) as a message names it: "a tab", "a line break", "the control
// character 0x01", "the direction control U+202E", "the invisible character U+200B", "the
// invisible character U+E0020".
QString ControlCharacterName(char32_t c);
// The reason a value cannot be stored, as a message line: what (e.g. "the name") and the value
// in quotes, its control characters written as \t, \n or \xNN, then what it holds:
// `the name "Ram\tSons" holds a tab`. Empty when the value holds no control character.
QString ControlCharacterFault(const QString& what, QStringView text);
// What a text stored before the one-line rule (by an earlier release) holds that its name form
// (clsString::NameForm) has not, as a message names it, with where it stands: `the invisible
// character U+200B after "Ram"`, `the blank U+00A0 (not the plain blank) after "Ram"`, `a tab
// at its start`. The first such character only; empty when the text differs from its name form
// by neither (its letters in another form of the same letters, blanks at its ends). The list
// mark within it is `the control character 0x14 after "Ram"`, a run of blanks between its
// words `two blanks in a row after "Ram"`.
QString NameFormFault(QStringView text);
// A text from outside as a one-line field keeps it (clsString::OneLine): each blank that is not
// the blank a blank, composed. A text that holds a control character or an invisible one is
// given back as it is, for ControlCharacterFault to tell.
QString OneLineForm(const QString& text);
// The same, telling whether the text is printable ASCII alone (clsString::IsPrintableAscii):
// then it is its own form and ControlCharacter finds nothing in it.
QString OneLineForm(const QString& text, bool* plain);
// A name from outside as it is kept and looked up: its one-line form (OneLineForm) as a name
// (clsString::NameLine: one blank between words, none at either end).
QString NameLineForm(const QString& text);
// The refusal of a one-line text that holds a control character or an invisible one, naming
// the field (clsString::ControlCharacterRefusal); empty when it holds none, and `text` is then
// in its one-line form. A tab or a line break becomes a blank.
QString OneLineRefusal(const QString& caption, QString& text, bool keepListMark = false);
} // namespace modTextCheck
