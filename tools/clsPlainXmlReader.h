#pragma once
#include <QString>
#include <QStringView>

#include <vector>

// A quick reader of the plain XML that Tally writes: elements with their attributes, text, the
// five entity references and character references, comments and CDATA sections. It reads only
// what it is sure of: whatever else it meets (a declaration or processing instruction, a
// DOCTYPE, a prefix no element declared, a name or character it does not know, a carriage return) or any
// fault of the file's form makes it give up (gaveUp()), and the caller reads the file again with
// QXmlStreamReader, which judges it and names the fault. So it takes a file only as
// QXmlStreamReader takes it, with the same elements, texts and lines, at a fraction of the cost.
//
// Its members follow QXmlStreamReader's, so that one walker serves both.
class clsPlainXmlReader
{
public:
    enum TokenType
    {
        NoToken,
        StartElement,
        EndElement,
        Characters,
    };

    explicit clsPlainXmlReader(QStringView text);

    TokenType readNext();
    bool atEnd() const { return m_atEnd; }
    bool hasError() const { return m_gaveUp; }
    bool gaveUp() const { return m_gaveUp; }
    bool isEndElement() const { return m_token == EndElement; }
    bool isWhitespace() const { return m_token == Characters && m_whitespace; }
    // The line the reader stands on: after a start tag, the line of its '>'; after a text, the
    // line where it ends.
    qint64 lineNumber() const { return m_line; }
    // The name without its namespace prefix, as QXmlStreamReader gives it.
    QStringView name() const { return m_name; }
    QStringView text() const { return m_text; }
    // The text of the element just begun and of the elements inside it, up to its end tag,
    // where the reader is left.
    QString readElementText();

private:
    TokenType giveUp();
    TokenType startTag();
    TokenType endTag();
    TokenType characters();
    // A name of ASCII letters, digits, '_', '-' and '.' at m_at, with a namespace prefix or
    // none: the whole name, and the prefix (empty for none).
    bool readName(QStringView& name, QStringView& prefix);
    bool declared(QStringView prefix) const;
    void closeElement();
    // The reference at m_at ('&'), appended to `into`.
    bool readReference(QString& into);
    // Steps over blanks, counting lines.
    void skipBlanks();
    bool isBlank(char16_t c) const { return c == u' ' || c == u'\t' || c == u'\n'; }
    // Characters XML takes, as far as this reader is sure of them.
    static bool plainCharacter(char16_t c)
    {
        return c >= 0x20 ? (c < 0xD800 || (c >= 0xE000 && c < 0xFFFE)) : (c == u'\t' || c == u'\n');
    }

    const char16_t* m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    qint64 m_line = 1;
    TokenType m_token = NoToken;
    bool m_atEnd = false;
    bool m_gaveUp = false;
    bool m_whitespace = false;
    bool m_emptyElement = false; // the start tag just read closes itself
    bool m_rootSeen = false;
    QStringView m_name;
    QStringView m_text;
    QString m_decoded;               // a text with references, as read
    std::vector<QStringView> m_open; // the elements open, by their whole names
    // The namespace prefixes declared, with the depth of the element that declared each.
    std::vector<std::pair<QStringView, std::size_t>> m_prefixes;
};
