#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// A pull reader of XML as Tally writes it: the elements, their text and where each stands in
// the file, from one text read whole (line ends CR LF, LF or CR, each one line).
//
// It checks what makes XML readable (tags nested and closed in order, attributes quoted and
// each named once, a name's prefix declared by its element or one around it, only the five
// entities, those its document type declares as a text and character references of XML, no
// "]]>" in text or "--" in a comment, one root
// element, the XML declaration first or nowhere) and names the first fault by its line. It
// differs from XML 1.0 where Tally's own files do: a reference to the mark Tally puts before
// its reserved names, which XML does not allow, is read as no character ("&#4; Primary" is
// " Primary"), but one to any other control character is refused, and a tab or a line break
// by reference is one blank, as a one-line field keeps it (CR LF by reference is one blank too).
// Attribute values are checked; of them only a start tag's NAME is kept (Tally names a master
// so: <LEDGER NAME="Cash">).
class clsTallyXmlScanner
{
public:
    enum Token
    {
        StartElement,
        EndElement,
        // Text between tags, or a CDATA section.
        Characters,
        // The end of the file after the root element was closed.
        End,
        // A fault (error()); nothing more is read.
        Invalid,
    };

    struct Open
    {
        QStringView name;
        int line = 0;
        // How many prefixes were declared when it began (the rest are its own).
        qsizetype prefixesBefore = 0;
    };

    explicit clsTallyXmlScanner(QStringView text) : m_text(text) {}

    Token next();
    // The element begun or ended.
    QStringView name() const { return m_name; }
    // Right after a StartElement: its NAME attribute's value, references read (empty without one).
    QString nameAttribute() const { return attributeText(m_nameAttribute); }
    // The same as written, a part of the file's text (references not read), for a reader that
    // wants the value only later: attributeText reads it then.
    QStringView nameAttributeWritten() const { return m_nameAttribute; }
    // An attribute's value as written in this file, references read.
    QString attributeText(QStringView written) const;
    // The line (from 1) on which the token begins; for text, where its first character other
    // than a blank stands.
    int line() const { return m_tokenLine; }
    // The text of a Characters token, references read and each line end one LF.
    QStringView text();
    bool isWhitespace() const { return m_whitespace; }
    // Right after a StartElement: the text of the element, that of the elements inside it
    // included, read up to its end tag (then the last token read).
    QString readElementText();
    // The elements open, outermost first: after a StartElement it is the last one; an
    // EndElement has taken its element away.
    const QList<Open>& open() const { return m_open; }

    bool hasError() const { return m_token == Invalid; }
    // The file ended inside an element, a tag or before any element.
    bool cutShort() const { return m_cutShort; }
    // What is wrong, as a sentence ("Opening and ending tag mismatch."), and its line.
    const QString& error() const { return m_error; }
    int errorLine() const { return m_errorLine; }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    bool startsWith(QLatin1StringView what) const { return m_text.sliced(m_at).startsWith(what); }
    // Passes over one character, counting the lines it ends.
    void step();
    void skipBlanks();
    Token fail(const QString& reason, int line = 0);
    Token failCut();
    Token markup();
    Token startTag();
    Token endTag();
    Token characters();
    // Passes over text up to the end mark, which it passes too; false at the end of the file.
    bool skipPast(QLatin1StringView mark);
    bool readName();
    // Reads the document type's declarations after its "[" and the "]" that ends them;
    // false at the end of the file or for a fault (told).
    bool internalSubset();
    // Passes over the reference at '&'; false for a fault.
    bool reference();
    bool attributeValue();
    // The prefix of a name ("UDF" of "UDF:NOTE") is declared; xml and names without one are.
    bool declared(QStringView name) const;
    // Takes the element last begun away with the prefixes it declared.
    void close()
    {
        // Few elements declare a prefix: the list is left as it is (unallocated) for the rest.
        if (m_prefixes.size() > m_open.last().prefixesBefore)
            m_prefixes.resize(m_open.last().prefixesBefore);
        m_open.removeLast();
        m_rootClosed = m_open.isEmpty();
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    Token m_token = Characters;
    QStringView m_name;
    // The name read last holds a colon (a prefix's, "UDF:NOTE").
    bool m_namePrefixed = false;
    int m_tokenLine = 0;
    // The text of the last Characters token as written, whether it holds references or CR,
    // and as read (m_chars, once m_read).
    QStringView m_raw;
    bool m_rawReferences = false;
    bool m_rawLineEnds = false;
    bool m_read = false;
    QString m_chars;
    bool m_whitespace = true;
    QList<Open> m_open;
    // The namespace prefixes declared by the open elements, outermost first.
    QList<QStringView> m_prefixes;
    // The NAME attribute of the last start tag, as written.
    QStringView m_nameAttribute;
    bool m_rootClosed = false;
    bool m_pendingEnd = false;
    bool m_cutShort = false;
    QString m_error;
    int m_errorLine = 0;
    // The entities the document type declares, by name: the text each stands for.
    QHash<QString, QString> m_entities;
};
