/*
 * Walks once through an XML text and hands it out as tokens: each call of next() gives a start
 * tag, an end tag, characters, the end or an error. markup() sorts out what a '<' begins and
 * characters() takes the text between; both move m_at and m_line on and leave their result in
 * fields that later tokens overwrite. References are checked during the scan but decoded later,
 * when text() or attributeText() is called. m_open holds the elements still open, m_prefixes the
 * declared prefixes and m_entities the document type's texts. After an error next() keeps
 * answering Invalid.
 */
#include "clsTallyXmlScanner.h"

#include "clsString.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// These four are XML's white space. A no-break space is not among them, so it counts as text and
// is refused outside the root element.
bool Blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

constexpr bool NameStart(char16_t c)
{
    // Everything from 0x80 on is accepted, surrogates included, so a name in any script passes
    // without its code points being put together.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' || c >= 0x80;
}

constexpr bool NameCharacter(char16_t c)
{
    return NameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// Where the colon after a name's prefix stands ("UDF:NOTE"), -1 for a name of none (nearly all).
qsizetype ColonOf(QStringView name)
{
    for (qsizetype at = 0; at < name.size(); ++at)
        if (name[at] == u':')
            return at;
    return -1;
}

// An attribute that declares a prefix (xmlns:UDF).
bool Declares(QStringView attribute)
{
    // The sixth character must be the colon: "xmlns:UDF" declares UDF, a plain "xmlns" declares no
    // prefix. The size test also makes sliced(6) valid for whoever takes the prefix out.
    return attribute.size() >= 6 && attribute[5] == u':' && attribute.first(5) == QStringView(u"xmlns");
}

// One reference, from its "&" to its ";".
struct Reference
{
    enum Kind
    {
        Character, // code
        Nothing,   // a control character
        Blank,     // a tab or a line break (code)
        Undeclared,
        // An entity the file's document type declares (entity).
        Declared,
        NotClosed,
        BadCharacter,
    };
    // A reference that is not closed keeps these defaults, with length 0. A caller that moves on
    // by length must therefore deal with NotClosed first.
    Kind kind = NotClosed;
    char32_t code = 0;
    qsizetype length = 0;
    // A view into the text being scanned, good only as long as that text is.
    QStringView entity;
};

// The entities a file's document type declares, by name: the text each stands for.
using Entities = QHash<QString, QString>;

// rest must begin at the '&'. The result tells what the reference is and how long it is written;
// reporting an error or adding text is left to the caller. With declared null, only the five
// built-in names are known.
Reference ReadReference(QStringView rest, const Entities* declared)
{
    Reference reference;
    // end starts behind the '&' and stops at 64, so a stray '&' doesn't set off a search through
    // the whole file; a name of up to 63 characters is still read. For "&amp;" end stops at 4, the
    // length is 5 and the body is "amp".
    qsizetype end = 1;
    while (end < rest.size() && end < 64 && rest[end] != u';' &&
           (NameCharacter(rest[end].unicode()) || rest[end] == u'#'))
        ++end;
    if (end >= rest.size() || rest[end] != u';' || end == 1)
        return reference;
    reference.length = end + 1;
    const QStringView body = rest.sliced(1, end - 1);
    if (body[0] != u'#') {
        static constexpr struct
        {
            const char16_t* name;
            char16_t character;
        } kEntities[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        for (const auto& entity : kEntities)
            if (body == QStringView(entity.name)) {
                reference.kind = Reference::Character;
                reference.code = entity.character;
                return reference;
            }
        reference.kind = declared && declared->contains(body.toString()) ? Reference::Declared : Reference::Undeclared;
        reference.entity = body;
        return reference;
    }
    // Only a small x marks a hexadecimal number: in "&#X41;" the X is taken as a digit and makes
    // the reference a BadCharacter.
    const bool hex = body.size() > 1 && body[1] == u'x';
    const QStringView digits = body.sliced(hex ? 2 : 1);
    // Eight digits fit 32 bits in either base, FFFFFFFF being the largest. An empty number, as in
    // "&#;", is bad too.
    bool ok = !digits.isEmpty() && digits.size() <= 8;
    for (const QChar c : digits)
        ok = ok &&
             (hex ? isxdigit(c.unicode()) != 0 && c.unicode() < 0x80 : c.isDigit() && c.unicode() < 0x80);
    const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
    reference.kind = Reference::BadCharacter;
    // Halves of a surrogate pair, codes past Unicode's last one and the two noncharacters FFFE and
    // FFFF are no characters in XML. The length is already set, so the message can quote the whole
    // reference.
    if (!ok || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF)
        return reference;
    reference.code = char32_t(code);
    if (code == u'\t' || code == u'\n' || code == u'\r')
        reference.kind = Reference::Blank;
    // Tally's mark before its reserved names (&#4;) is read as none; a reference to any other
    // control character is no text of a master (&#0; ends a text for a C program, &#xC; is a
    // printer's new page).
    else if (code == 4)
        reference.kind = Reference::Nothing;
    else if (code < 0xA0 && clsString::IsControlCharacter(char32_t(code)))
        reference.kind = Reference::BadCharacter;
    else
        reference.kind = Reference::Character;
    return reference;
}

// Text as it reads: each line end one LF, and references read unless in CDATA.
QString Decode(QStringView text, bool references, const Entities* declared)
{
    // Most texts hold neither: they read as they are written.
    if (!text.contains(u'\r') && !(references && text.contains(u'&')))
        return text.toString();
    // The references in text must have passed ReadReference before, as reference() and
    // internalSubset() see to. One that is not closed has length 0, and the loop would stay on it
    // for ever.
    QString decoded;
    decoded.reserve(text.size());
    bool afterCr = false;
    for (qsizetype at = 0; at < text.size();) {
        const char16_t c = text[at].unicode();
        if (c == u'&' && references) {
            const Reference reference = ReadReference(text.sliced(at), declared);
            at += reference.length;
            // A line end written as two references is one blank: in "&#13;&#10;" the first adds
            // the blank and the second adds nothing. With a character between them, as in
            // "&#13;A&#10;", each adds its own.
            const bool lineFeedAfterCr =
                afterCr && reference.kind == Reference::Blank && reference.code == u'\n';
            afterCr = reference.kind == Reference::Blank && reference.code == u'\r';
            if (reference.kind == Reference::Character)
                decoded += QChar::fromUcs4(reference.code);
            else if (reference.kind == Reference::Declared)
                decoded += declared->value(reference.entity.toString());
            else if (reference.kind == Reference::Blank && !lineFeedAfterCr)
                decoded += u' ';
            continue;
        }
        afterCr = false;
        // A line end written plainly becomes one LF, whether it was CR LF or CR alone, while one
        // written as a reference becomes a blank above.
        if (c == u'\r') {
            decoded += u'\n';
            at += at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
            continue;
        }
        decoded += QChar(c);
        ++at;
    }
    return decoded;
}

} // namespace

void clsTallyXmlScanner::step()
{
    // Needs a character at m_at, so callers test atEnd() first. A line end counts once: in CR LF
    // the CR is passed over and the LF counts, a CR alone counts itself. Whatever moves m_at
    // without this method must be sure that it passes no line end.
    const char16_t c = m_text[m_at].unicode();
    ++m_at;
    if (c == u'\n' || (c == u'\r' && (atEnd() || m_text[m_at] != u'\n')))
        ++m_line;
}

void clsTallyXmlScanner::skipBlanks()
{
    while (!atEnd() && Blank(m_text[m_at].unicode()))
        step();
}

// A line of 0 means the line reached so far. Callers pass one when the fault belongs to where a
// tag began and the scan has gone on since. The Invalid set here is what stops next() for good.
clsTallyXmlScanner::Token clsTallyXmlScanner::fail(const QString& reason, int line)
{
    m_error = reason;
    m_errorLine = line ? line : m_line;
    return m_token = Invalid;
}

clsTallyXmlScanner::Token clsTallyXmlScanner::failCut()
{
    // Sets a text that merely ends too early apart from one that is wrongly written; both come out
    // as Invalid.
    m_cutShort = true;
    return fail(QStringLiteral("Premature end of document."));
}

// Leaves m_at just behind mark, or at the text's end when mark does not come. It steps over the
// text between to keep the line count; mark itself is added in one go and so must hold no line
// break.
bool clsTallyXmlScanner::skipPast(QLatin1StringView mark)
{
    while (!atEnd()) {
        if (startsWith(mark)) {
            m_at += mark.size();
            return true;
        }
        step();
    }
    return false;
}

clsTallyXmlScanner::Token clsTallyXmlScanner::next()
{
    if (m_token == Invalid || m_token == End)
        return m_token;
    // "<A/>" is handed out as a StartElement and, at the following call, an EndElement, so a
    // reader needs no case of its own for empty elements. The name is taken before close(), while
    // the element is still the last of m_open.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_name = m_open.last().name;
        close();
        return m_token = EndElement;
    }
    while (true) {
        if (atEnd()) {
            // The text may end only after the root element has closed. An empty text, or one of
            // blanks alone, is therefore cut short and not a valid end.
            if (!m_open.isEmpty() || !m_rootClosed)
                return failCut();
            return m_token = End;
        }
        if (m_text[m_at] == u'<') {
            const Token token = markup();
            // A comment, a processing instruction or the document type: read on.
            if (token != End)
                return token;
            continue;
        }
        // Outside the root element only blanks may stand between markup, before it as well as
        // after it.
        if (m_open.isEmpty()) {
            if (!Blank(m_text[m_at].unicode()))
                return fail(m_rootClosed ? QStringLiteral("Extra content at end of document.")
                                         : QStringLiteral("Start tag expected."));
            step();
            continue;
        }
        return characters();
    }
}

// End stands for markup passed over.
clsTallyXmlScanner::Token clsTallyXmlScanner::markup()
{
    const int line = m_line;
    // Tags first: they are nearly all the markup of a file.
    const char16_t second = m_at + 1 < m_text.size() ? m_text[m_at + 1].unicode() : u'\0';
    // The '\0' put in for a missing second character matches no branch, so a '<' that ends the
    // text falls through to failCut() at the bottom.
    if (NameStart(second))
        return startTag();
    if (second == u'/')
        return endTag();
    if (startsWith(QLatin1StringView("<?"))) {
        // The declaration says how the file is written: its first characters, or none.
        const QStringView target = m_text.sliced(m_at + 2).left(4);
        // The fourth character tells the declaration from other instructions: "<?xml version" is
        // refused past the start, while "<?xml-stylesheet" goes on and is skipped.
        if (m_at != 0 && target.startsWith(QLatin1StringView("xml")) &&
            (target.size() == 3 || Blank(target[3].unicode()) || target[3] == u'?'))
            return fail(QStringLiteral("The XML declaration stands after the start of the file; it can only be "
                                       "the file's first characters."));
        m_at += 2;
        return skipPast(QLatin1StringView("?>")) ? End : failCut();
    }
    if (startsWith(QLatin1StringView("<!--"))) {
        m_at += 4;
        // XML allows no "--" inside a comment, so the search stops at the first one and a '>' must
        // follow at once: "<!-- a -- b -->" is an error.
        if (!skipPast(QLatin1StringView("--")))
            return failCut();
        if (atEnd())
            return failCut();
        if (m_text[m_at] != u'>')
            return fail(QStringLiteral("A comment holds '--'."));
        ++m_at;
        return End;
    }
    if (startsWith(QLatin1StringView("<![CDATA["))) {
        if (m_open.isEmpty())
            return fail(QStringLiteral("A CDATA section stands outside the root element."));
        m_at += 9;
        const qsizetype begin = m_at;
        m_tokenLine = 0;
        m_whitespace = true;
        bool lineEnds = false;
        while (!atEnd() && !startsWith(QLatin1StringView("]]>"))) {
            const char16_t c = m_text[m_at].unicode();
            if (!Blank(c) && m_whitespace) {
                m_whitespace = false;
                m_tokenLine = m_line;
            }
            lineEnds = lineEnds || c == u'\r';
            step();
        }
        if (atEnd())
            return failCut();
        // The raw view leaves out "<![CDATA[" and "]]>". With m_rawReferences false an "&amp;" in
        // it stays as written, and clearing m_read keeps text() from giving the previous token's
        // decoded text.
        m_raw = m_text.sliced(begin, m_at - begin);
        m_rawReferences = false;
        m_rawLineEnds = lineEnds;
        m_read = false;
        m_at += 3;
        if (!m_tokenLine)
            m_tokenLine = line;
        return m_token = Characters;
    }
    if (startsWith(QLatin1StringView("<!DOCTYPE"))) {
        if (!m_open.isEmpty() || m_rootClosed)
            return fail(QStringLiteral("A document type stands inside the document."));
        while (!atEnd() && m_text[m_at] != u'>') {
            if (m_text[m_at] == u'[') {
                step();
                // false has two meanings: an error already reported, which left m_token Invalid,
                // or a text that ended inside the brackets, which is reported here.
                if (!internalSubset())
                    return m_token == Invalid ? Invalid : failCut();
                continue;
            }
            step();
        }
        if (atEnd())
            return failCut();
        ++m_at;
        return End;
    }
    if (m_at + 1 >= m_text.size())
        return failCut();
    return fail(QStringLiteral("A '<' stands where no tag begins."));
}

bool clsTallyXmlScanner::internalSubset()
{
    // The declarations of the document type written in the file, up to its "]": of them the
    // entities that stand for a text are read (<!ENTITY co "Shree Traders">), each reference
    // to one then reads as its text; the others are passed over.
    while (true) {
        skipBlanks();
        if (atEnd())
            return false;
        if (m_text[m_at] == u']') {
            ++m_at;
            return true;
        }
        if (startsWith(QLatin1StringView("<!--"))) {
            m_at += 4;
            if (!skipPast(QLatin1StringView("-->")))
                return false;
            continue;
        }
        if (!startsWith(QLatin1StringView("<!ENTITY"))) {
            // Other declarations are skipped up to their first '>'. When none comes, skipPast()
            // has run to the end and the caller reports the cut; anything that doesn't begin with
            // '<' is an error here.
            if (m_text[m_at] != u'<' || !skipPast(QLatin1StringView(">")))
                return atEnd() ? false : (fail(QStringLiteral("The document type holds what is no declaration.")), false);
            continue;
        }
        m_at += 8;
        skipBlanks();
        if (!atEnd() && m_text[m_at] == u'%') {
            fail(QStringLiteral("A parameter entity of the document type is not read."));
            return false;
        }
        if (!readName()) {
            fail(QStringLiteral("An entity of the document type has no name."));
            return false;
        }
        const QString name = m_name.toString();
        skipBlanks();
        if (atEnd())
            return false;
        const char16_t quote = m_text[m_at].unicode();
        if (quote != u'"' && quote != u'\'') {
            fail(QStringLiteral("The entity '%1' stands for no text of the file (SYSTEM or PUBLIC), which is not read.")
                     .arg(name));
            return false;
        }
        // The value runs to the quote that opened it, so the other kind may stand inside. begin
        // lies behind the opening quote and the view ends before the closing one.
        const qsizetype begin = ++m_at;
        while (!atEnd() && m_text[m_at] != quote)
            step();
        if (atEnd())
            return false;
        const QStringView value = m_text.sliced(begin, m_at - begin);
        ++m_at;
        skipBlanks();
        if (atEnd() || m_text[m_at] != u'>') {
            fail(QStringLiteral("The declaration of the entity '%1' is not closed by '>'.").arg(name));
            return false;
        }
        ++m_at;
        // A text with markup in it, or with an entity of its own, is none a value reads as.
        for (qsizetype at = 0; at < value.size(); ++at) {
            if (value[at] == u'<' || value[at] == u'%') {
                fail(QStringLiteral("The entity '%1' holds markup, which is not read.").arg(name));
                return false;
            }
            if (value[at] == u'&') {
                // Passing nullptr makes an entity inside an entity Undeclared, so it is refused
                // and no entity can lead to itself. "A &amp; B" passes and is stored decoded as "A
                // & B"; Decode later puts that in without reading it again, so its '&' begins no
                // new reference.
                const Reference reference = ReadReference(value.sliced(at), nullptr);
                if (reference.kind != Reference::Character && reference.kind != Reference::Blank &&
                    reference.kind != Reference::Nothing) {
                    fail(QStringLiteral("The entity '%1' holds a reference that is no character.").arg(name));
                    return false;
                }
            }
        }
        // The first declaration of a name holds.
        if (!m_entities.contains(name))
            m_entities.insert(name, Decode(value, true, nullptr));
    }
}

// On success m_name is a view of the name, m_namePrefixed tells whether it has a colon and m_at
// stands behind it. On false all three are as before, so m_name may still hold an earlier name.
bool clsTallyXmlScanner::readName()
{
    const qsizetype begin = m_at;
    if (atEnd() || !NameStart(m_text[m_at].unicode()))
        return false;
    // What each ASCII character is to a name (NameCharacter): 0 none of it, 1 one of its
    // characters, 2 the colon after a prefix; every character from 0x80 on is one.
    static constexpr auto kName = [] {
        std::array<quint8, 0x80> kinds{};
        for (char16_t c = 0; c < 0x80; ++c)
            kinds[c] = c == u':' ? 2 : NameCharacter(c) ? 1 : 0;
        return kinds;
    }();
    const QChar* const units = m_text.data();
    const qsizetype size = m_text.size();
    qsizetype at = begin;
    quint8 seen = 0;
    for (; at < size; ++at) {
        const char16_t c = units[at].unicode();
        if (c >= 0x80)
            continue;
        const quint8 kind = kName[c];
        if (!kind)
            break;
        seen |= kind;
    }
    // No name character is a line end, so m_at can jump here without step().
    m_at = at;
    m_namePrefixed = (seen & 2) != 0;
    m_name = m_text.sliced(begin, m_at - begin);
    return true;
}

// Checks the reference at m_at and passes over it without decoding. On an error m_at stays on the
// '&', so the message carries the right line.
bool clsTallyXmlScanner::reference()
{
    const Reference reference = ReadReference(m_text.sliced(m_at), &m_entities);
    switch (reference.kind) {
    case Reference::Undeclared:
        fail(QStringLiteral("Entity '%1' not declared.").arg(reference.entity));
        return false;
    case Reference::NotClosed:
        fail(QStringLiteral("An '&' begins no reference ended by ';'."));
        return false;
    case Reference::BadCharacter:
        fail(QStringLiteral("Invalid character reference %1.").arg(m_text.sliced(m_at, reference.length)));
        return false;
    default:
        m_at += reference.length;
        return true;
    }
}

// written is an attribute's value without its quotes, which attributeValue() has checked during
// the scan. Line ends written in it come out as LF, not as blanks.
QString clsTallyXmlScanner::attributeText(QStringView written) const
{
    return Decode(written, true, &m_entities);
}

// Starts on the opening quote and ends behind the closing one. The value is not kept: startTag()
// works out its bounds from the two positions.
bool clsTallyXmlScanner::attributeValue()
{
    const char16_t quote = m_text[m_at].unicode();
    ++m_at;
    while (!atEnd() && m_text[m_at] != quote) {
        const char16_t c = m_text[m_at].unicode();
        if (c == u'<') {
            fail(QStringLiteral("A '<' stands inside an attribute's value."));
            return false;
        }
        if (c == u'&') {
            if (!reference())
                return false;
            continue;
        }
        step();
    }
    if (atEnd()) {
        failCut();
        return false;
    }
    ++m_at;
    return true;
}

clsTallyXmlScanner::Token clsTallyXmlScanner::startTag()
{
    const int line = m_line;
    if (m_rootClosed)
        return fail(QStringLiteral("Extra content at end of document."));
    ++m_at;
    // The result needs no test, as markup() comes here only when a name's first character follows
    // the '<'.
    readName();
    const QStringView name = m_name;
    m_nameAttribute = QStringView();
    // Stored with the open element, this count marks where the tag's own prefixes begin in
    // m_prefixes.
    const qsizetype prefixesBefore = m_prefixes.size();
    // Whether a name of the tag has a prefix, to be judged once its declarations are read.
    bool prefixed = m_namePrefixed;
    QVarLengthArray<QStringView, 8> attributes;
    while (true) {
        // If skipBlanks() doesn't move m_at from here, no blank stood before the next name: in <A
        // B="1"C="2"> the C is refused.
        const qsizetype before = m_at;
        skipBlanks();
        if (atEnd())
            return failCut();
        const char16_t c = m_text[m_at].unicode();
        if (c == u'>') {
            ++m_at;
            break;
        }
        if (c == u'/') {
            if (m_at + 1 >= m_text.size())
                return failCut();
            if (m_text[m_at + 1] != u'>')
                return fail(QStringLiteral("A '/' in the tag <%1> does not end it.").arg(name));
            m_at += 2;
            // m_open still gets the element below; next() closes it at the following call.
            m_pendingEnd = true;
            break;
        }
        // An attribute: a name after a blank, '=' and its quoted value.
        if (m_at == before || !readName())
            return fail(QStringLiteral("The tag <%1> holds what is no attribute.").arg(name));
        const QStringView attribute = m_name;
        const bool declares = m_namePrefixed && Declares(attribute);
        prefixed = prefixed || m_namePrefixed;
        if (std::find(attributes.cbegin(), attributes.cend(), attribute) != attributes.cend())
            return fail(QStringLiteral("Attribute '%1' redefined.").arg(attribute));
        attributes.append(attribute);
        skipBlanks();
        if (atEnd())
            return failCut();
        if (m_text[m_at] != u'=')
            return fail(
                QStringLiteral("The attribute %1 of the tag <%2> has no value.").arg(attribute, name));
        ++m_at;
        skipBlanks();
        if (atEnd())
            return failCut();
        if (m_text[m_at] != u'"' && m_text[m_at] != u'\'')
            return fail(QStringLiteral("The value of the attribute %1 of the tag <%2> is not in quotes.")
                            .arg(attribute, name));
        // attributeValue() leaves m_at behind the closing quote, so the value ends at m_at - 1.
        // With NAME="Cash" and its opening quote at 10, valueAt is 11 and m_at becomes 16: length
        // 4.
        const qsizetype valueAt = m_at + 1;
        if (!attributeValue())
            return m_token;
        if (attribute == QLatin1StringView("NAME"))
            m_nameAttribute = m_text.sliced(valueAt, m_at - 1 - valueAt);
        else if (declares)
            m_prefixes.append(attribute.sliced(6));
    }
    // Prefixes are judged once the tag's own declarations are read.
    attributes.append(name);
    // Tags without any colon, nearly all, skip this check. It can't be made while reading, since
    // in <UDF:NOTE xmlns:UDF="x"> the prefix is used before it is declared.
    if (prefixed)
        for (const QStringView named : attributes)
            if (!Declares(named) && !declared(named))
                return fail(
                    QStringLiteral("Namespace prefix %1 not declared").arg(named.first(named.indexOf(u':'))),
                    line);
    // Reading the attributes has overwritten m_name, so the tag's own name is put back for the
    // reader.
    m_name = name;
    m_tokenLine = line;
    m_open.append({name, line, prefixesBefore});
    return m_token = StartElement;
}

clsTallyXmlScanner::Token clsTallyXmlScanner::endTag()
{
    const int line = m_line;
    m_at += 2;
    if (!readName())
        return atEnd() ? failCut() : fail(QStringLiteral("An end tag names no element."));
    skipBlanks();
    if (atEnd())
        return failCut();
    if (m_text[m_at] != u'>')
        return fail(QStringLiteral("The end tag </%1> is not closed by '>'.").arg(m_name));
    ++m_at;
    // Elements must close in the reverse order of their opening. The error gives the line where
    // the end tag began, as blanks before its '>' may have run on to another.
    if (m_open.isEmpty() || m_open.last().name != m_name)
        return fail(QStringLiteral("Opening and ending tag mismatch."), line);
    // The element is closed before its EndElement is handed out; readElementText() relies on
    // m_open being shorter by then.
    close();
    m_tokenLine = line;
    return m_token = EndElement;
}

bool clsTallyXmlScanner::declared(QStringView name) const
{
    // A name without a prefix needs no declaration, and "xml" is declared by XML itself. The other
    // prefixes may come from this tag or from an element around it.
    const qsizetype colon = ColonOf(name);
    if (colon < 0)
        return true;
    const QStringView prefix = name.first(colon);
    return prefix == QLatin1StringView("xml") || m_prefixes.contains(prefix);
}


clsTallyXmlScanner::Token clsTallyXmlScanner::characters()
{
    const qsizetype begin = m_at;
    const int line = m_line;
    m_tokenLine = 0;
    m_whitespace = true;
    bool references = false;
    bool lineEnds = false;
    // Below '@', the characters a text's reading stops at: its markup, its references, its line ends.
    constexpr quint64 kStops = 1ull << u'<' | 1ull << u'&' | 1ull << u'\r' | 1ull << u'\n';
    while (!atEnd()) {
        // The shift by c is valid because it is reached only for characters below '@' (64). An 'A'
        // or a blank inside the text passes at once, while '<', '&', ']' and line ends go on to
        // the tests below. Leading blanks all take the long way, so that the first real character
        // sets the token's line.
        const char16_t c = m_text[m_at].unicode();
        // Past the text's first character other than a blank, most need no more than passing.
        if (!m_whitespace && (c >= u'@' ? c != u']' : ((kStops >> c) & 1) == 0)) {
            ++m_at;
            continue;
        }
        if (c == u'<')
            break;
        if (c == u']' && startsWith(QLatin1StringView("]]>")))
            return fail(QStringLiteral("Sequence ']]>' not allowed in content."));
        // This looks at the text as written: a '&' is no blank, so a text that is nothing but
        // "&#10;" does not count as white space, though it reads as a blank.
        if (m_whitespace && !Blank(c)) {
            m_whitespace = false;
            m_tokenLine = m_line;
        }
        if (c == u'&') {
            if (!reference())
                return m_token;
            references = true;
            continue;
        }
        lineEnds = lineEnds || c == u'\r';
        if (c == u'\n' || c == u'\r')
            step();
        else
            ++m_at;
    }
    // A text that reaches the end of the file without a '<' is still handed out; the next call of
    // next() then reports the cut.
    if (!m_tokenLine)
        m_tokenLine = line;
    m_raw = m_text.sliced(begin, m_at - begin);
    m_rawReferences = references;
    m_rawLineEnds = lineEnds;
    m_read = false;
    return m_token = Characters;
}

// The view points into the scanned text or, when something had to be decoded, into m_chars, which
// the decoding of a later token overwrites. Copy it before reading on if it must last.
QStringView clsTallyXmlScanner::text()
{
    if (!m_rawReferences && !m_rawLineEnds)
        return m_raw;
    // Read once, when asked for: the blanks between tags never are.
    if (!m_read) {
        m_chars = Decode(m_raw, m_rawReferences, &m_entities);
        m_read = true;
    }
    return m_chars;
}

// To be called right after a StartElement, whose element depth then counts. The text of elements
// inside is joined in: <A>x<B>y</B>z</A> gives "xyz". An empty element gives an empty string.
QString clsTallyXmlScanner::readElementText()
{
    const qsizetype depth = m_open.size();
    QString text;
    while (true) {
        switch (next()) {
        // One element's text can come in several tokens, as a comment or a CDATA section splits
        // it: "AB<!--x-->CD" arrives as "AB" and "CD".
        case Characters:
            text += this->text();
            break;
        case EndElement:
            // With A at depth 1, the end of a B inside it brings m_open from 2 back to 1 and
            // reading goes on; the end of A brings it to 0.
            if (m_open.size() < depth)
                return text;
            break;
        case StartElement:
            break;
        default:
            // On an error the text read so far is returned, so the result alone doesn't tell a
            // full text from a broken one. The following next() still answers Invalid.
            return text;
        }
    }
}
