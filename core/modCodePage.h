#pragma once
#include <QByteArray>
#include <QString>

// The Windows-1252 code page of the files exchanged with other programs (print files, web
// pages, exchange files). The table of the code page comes from the system's converter
// (ICU through Qt), never from the Latin-1 shortcut, which gets the 0x80 to 0x9F range wrong.
namespace modCodePage {

// Whether the character (a code point) has a byte of its own in Windows-1252.
bool InWindows1252(char32_t ch);
// The text as Windows-1252 bytes, one byte per character; a character the code page lacks
// becomes "?". NUL and the control characters of printer codes pass unchanged.
QByteArray ToWindows1252(const QString& text);
// The same appended to bytes, without a byte array of its own: the way of a file of many lines.
void AppendWindows1252(QByteArray& bytes, QStringView text);
// Windows-1252 bytes as text.
QString FromWindows1252(const QByteArray& bytes);
// Whether the bytes are all ASCII; whether they all form UTF-8 characters.
bool IsAscii(const QByteArray& bytes);
bool IsUtf8(const QByteArray& bytes);
// Whether a text file's bytes are UTF-8 text: they begin with UTF-8's byte-order mark, or the
// bytes beyond ASCII all form UTF-8 characters. Any other text is Windows-1252.
bool IsUtf8Text(const QByteArray& bytes);
// A text file's bytes read as what they are (IsUtf8Text): UTF-8 without its byte-order mark,
// or Windows-1252. Every text file a user may write (exchange files, designs) is read so.
QString FromTextFile(const QByteArray& bytes);

} // namespace modCodePage
