/*
 * Walks a cursor, m_at, once through a text held in memory and hands out one token per call of
 * readNext(). That method looks at the character under the cursor and leaves the work to
 * startTag(), endTag() or characters(); comments and CDATA sections it handles itself. m_open and
 * m_prefixes follow the nesting: startTag() fills them, closeElement() empties them, and the
 * checks of end tags, of the single root and of prefixes rest on them. Each step that meets
 * something it does not accept returns through giveUp(), after which readNext() gives nothing but
 * NoToken.
 */
#include "clsPlainXmlReader.h"

// Keeps a pointer into the caller's text, not a copy, so the text must stay alive and unchanged as
// long as the reader, or the views from name() and text(), are used.
clsPlainXmlReader::clsPlainXmlReader(QStringView text)
    : m_data(reinterpret_cast<const char16_t*>(text.data())), m_size(text.size())
{}

// Final: m_atEnd makes each later readNext() return at once. m_name and m_text keep their last
// values, so they mean nothing after this. Returns the token so that callers can write "return
// giveUp()".
clsPlainXmlReader::TokenType clsPlainXmlReader::giveUp()
{
    m_gaveUp = true;
    m_atEnd = true;
    m_token = NoToken;
    return m_token;
}

void clsPlainXmlReader::skipBlanks()
{
    for (; m_at < m_size && isBlank(m_data[m_at]); ++m_at)
        if (m_data[m_at] == u'\n')
            ++m_line;
}

// Leaves m_at just behind the name. "UDF:X" gives the name "UDF:X" and the prefix "UDF". A second
// colon ends the name, and the callers then give up on it. On failure m_at may already have moved,
// which does no harm as each caller gives up.
bool clsPlainXmlReader::readName(QStringView& name, QStringView& prefix)
{
    const auto letter = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    };
    const auto part = [&] {
        if (m_at >= m_size || !letter(m_data[m_at]))
            return false;
        for (++m_at; m_at < m_size; ++m_at) {
            const char16_t c = m_data[m_at];
            if (!letter(c) && !(c >= u'0' && c <= u'9') && c != u'-' && c != u'.')
                break;
        }
        return true;
    };
    const qsizetype begin = m_at;
    if (!part())
        return false;
    prefix = QStringView();
    if (m_at < m_size && m_data[m_at] == u':') {
        prefix = QStringView(m_data + begin, m_at - begin);
        ++m_at;
        if (!part())
            return false;
    }
    name = QStringView(m_data + begin, m_at - begin);
    return true;
}

bool clsPlainXmlReader::declared(QStringView prefix) const
{
    for (const auto& [declaredPrefix, depth] : m_prefixes)
        if (declaredPrefix == prefix)
            return true;
    return false;
}

// Moves m_at behind the ';' only on success. "&#x41;" has the digits "41", so code becomes 4, then
// 4 * 16 + 1 = 65, and 'A' is appended.
bool clsPlainXmlReader::readReference(QString& into)
{
    qsizetype semicolon = m_at + 1;
    // At most ten characters may stand between '&' and ';', so a lone '&' does not cause a search
    // through the rest of the file.
    while (semicolon < m_size && semicolon - m_at <= 10 && m_data[semicolon] != u';')
        ++semicolon;
    if (semicolon >= m_size || m_data[semicolon] != u';')
        return false;
    const QStringView reference(m_data + m_at + 1, semicolon - m_at - 1);
    if (reference == u"amp")
        into += u'&';
    else if (reference == u"lt")
        into += u'<';
    else if (reference == u"gt")
        into += u'>';
    else if (reference == u"quot")
        into += u'"';
    else if (reference == u"apos")
        into += u'\'';
    else if (reference.size() > 1 && reference[0] == u'#') {
        const bool hex = reference[1] == u'x';
        const QStringView digits = reference.mid(hex ? 2 : 1);
        if (digits.isEmpty())
            return false;
        uint code = 0;
        for (const QChar digit : digits) {
            const char16_t c = digit.unicode();
            uint value = 0;
            if (c >= u'0' && c <= u'9')
                value = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                value = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                value = c - u'A' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + value;
            // Tested after each digit, so code cannot overflow however many digits follow. It also
            // refuses characters beyond 0xFFFF, which would need two UTF-16 units.
            if (code > 0xFFFF)
                return false;
        }
        // A reference may not bring in what plain text may not hold: "&#0;", "&#13;" and halves of
        // surrogate pairs are refused.
        if (!plainCharacter(char16_t(code)))
            return false;
        into += QChar(char16_t(code));
    } else
        return false;
    m_at = semicolon + 1;
    return true;
}

clsPlainXmlReader::TokenType clsPlainXmlReader::readNext()
{
    if (m_atEnd)
        return NoToken;
    // m_name still holds the name from the start tag, so the end token reports the same one.
    if (m_token == StartElement && m_emptyElement) {
        // <X/>: its end follows at once.
        m_emptyElement = false;
        closeElement();
        m_token = EndElement;
        return m_token;
    }
    for (;;) {
        // The text may end only after a root element was read and closed; an empty file gives up.
        // At a proper end m_atEnd is set without m_gaveUp, which is how the caller tells the two
        // apart.
        if (m_at >= m_size) {
            if (!m_open.empty() || !m_rootSeen)
                return giveUp();
            m_atEnd = true;
            m_token = NoToken;
            return m_token;
        }
        const char16_t c = m_data[m_at];
        if (c != u'<') {
            // Outside the root element only blanks may stand.
            if (!m_open.empty())
                return characters();
            if (!isBlank(c))
                return giveUp();
            skipBlanks();
            continue;
        }
        const QStringView rest(m_data + m_at, m_size - m_at);
        const char16_t next = rest.size() > 1 ? rest[1].unicode() : u'\0';
        if (next == u'/')
            return endTag();
        if (next != u'!' && next != u'?')
            return startTag();
        if (rest.startsWith(u"<!--")) {
            // Searched from behind the "<!--", so that the dashes of "<!-->" do not serve as the
            // end too.
            const qsizetype end = rest.indexOf(u"-->", 4);
            if (end < 0)
                return giveUp();
            const QStringView body = rest.mid(4, end - 4);
            if (body.contains(u"--") || body.endsWith(u'-'))
                return giveUp();
            for (const QChar ch : body) {
                if (!plainCharacter(ch.unicode()))
                    return giveUp();
                if (ch == u'\n')
                    ++m_line;
            }
            // end counts from the '<', where m_at still stands. No token is made for a comment, so
            // a text with a comment inside it arrives as two Characters tokens.
            m_at += end + 3;
            continue;
        }
        if (rest.startsWith(u"<![CDATA[") && !m_open.empty()) {
            const qsizetype end = rest.indexOf(u"]]>", 9);
            if (end < 0)
                return giveUp();
            const QStringView body = rest.mid(9, end - 9);
            // References are not decoded in a section: "&amp;" stays five characters. The loop
            // only checks the characters and counts lines.
            for (const QChar ch : body) {
                if (!plainCharacter(ch.unicode()))
                    return giveUp();
                if (ch == u'\n')
                    ++m_line;
            }
            m_at += end + 3;
            m_text = body;
            // Never told as blanks: whatever a section holds is read as text.
            m_whitespace = false;
            m_token = Characters;
            return m_token;
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"<?"))
            return giveUp();
        return startTag();
    }
}

clsPlainXmlReader::TokenType clsPlainXmlReader::startTag()
{
    // One root element.
    if (m_rootSeen && m_open.empty())
        return giveUp();
    ++m_at;
    QStringView name, prefix;
    if (!readName(name, prefix))
        return giveUp();
    // Taken before the element is pushed: 0 for the root, 1 for its children. closeElement()
    // relies on this numbering.
    const std::size_t depth = m_open.size();
    std::vector<QStringView> attributes;
    // Values of attributes are checked but not kept; decoded references land here only because
    // readReference() needs a target.
    QString scratch;
    for (;;) {
        if (m_at >= m_size)
            return giveUp();
        char16_t c = m_data[m_at];
        if (c == u'>') {
            ++m_at;
            m_emptyElement = false;
            break;
        }
        if (c == u'/') {
            if (m_at + 1 >= m_size || m_data[m_at + 1] != u'>')
                return giveUp();
            m_at += 2;
            m_emptyElement = true;
            break;
        }
        // An attribute, after a blank.
        if (!isBlank(c))
            return giveUp();
        skipBlanks();
        if (m_at >= m_size)
            return giveUp();
        c = m_data[m_at];
        // Blanks before the end of the tag, as in "<X >": the top of the loop handles the '>' or
        // '/'.
        if (c == u'>' || c == u'/')
            continue;
        QStringView attribute, attributePrefix;
        if (!readName(attribute, attributePrefix))
            return giveUp();
        // Compared by whole name, prefix included.
        for (const QStringView& seen : attributes)
            if (seen == attribute)
                return giveUp();
        attributes.push_back(attribute);
        // Of prefixed attributes only a namespace declaration (xmlns:UDF="TallyUDF"), of a
        // prefix of its own, whose value is no empty name.
        const bool declaration = attributePrefix == u"xmlns";
        if (!attributePrefix.isEmpty() && !declaration)
            return giveUp();
        // Cuts off "xmlns:", six characters: "xmlns:UDF" leaves "UDF".
        const QStringView declaredPrefix = declaration ? attribute.mid(6) : QStringView();
        if (declaration && declaredPrefix.startsWith(u"xml", Qt::CaseInsensitive))
            return giveUp();
        skipBlanks();
        if (m_at >= m_size || m_data[m_at] != u'=')
            return giveUp();
        ++m_at;
        skipBlanks();
        if (m_at >= m_size || (m_data[m_at] != u'"' && m_data[m_at] != u'\''))
            return giveUp();
        const char16_t quote = m_data[m_at++];
        const qsizetype valueStart = m_at;
        for (;;) {
            if (m_at >= m_size)
                return giveUp();
            c = m_data[m_at];
            if (c == quote) {
                if (declaration) {
                    if (m_at == valueStart)
                        return giveUp();
                    m_prefixes.emplace_back(declaredPrefix, depth);
                }
                ++m_at;
                break;
            }
            if (c == u'<')
                return giveUp();
            if (c == u'&') {
                if (!readReference(scratch))
                    return giveUp();
                continue;
            }
            if (!plainCharacter(c))
                return giveUp();
            if (c == u'\n')
                ++m_line;
            ++m_at;
        }
    }
    // Only after all attributes are read, because an element may use a prefix that it declares
    // itself.
    if (!prefix.isEmpty() && !declared(prefix))
        return giveUp();
    m_name = prefix.isEmpty() ? name : name.mid(prefix.size() + 1);
    // The whole name is kept, so the end tag must repeat the prefix as well.
    m_open.push_back(name);
    m_rootSeen = true;
    m_token = StartElement;
    return m_token;
}

// Needs an open element. The pop comes first: closing a child of the root leaves size 1, so
// prefixes of depth 1 go and the root's, of depth 0, stay.
void clsPlainXmlReader::closeElement()
{
    m_open.pop_back();
    // The prefixes the element declared go with it.
    while (!m_prefixes.empty() && m_prefixes.back().second >= m_open.size())
        m_prefixes.pop_back();
}

clsPlainXmlReader::TokenType clsPlainXmlReader::endTag()
{
    m_at += 2;
    QStringView name, prefix;
    if (!readName(name, prefix))
        return giveUp();
    skipBlanks();
    // The test for an empty m_open must stand before back(), which may not be called on an empty
    // vector.
    if (m_at >= m_size || m_data[m_at] != u'>' || m_open.empty() || m_open.back() != name)
        return giveUp();
    ++m_at;
    closeElement();
    m_name = prefix.isEmpty() ? name : name.mid(prefix.size() + 1);
    m_token = EndElement;
    return m_token;
}

// Without references m_text is a view of the source. With them it is a view of m_decoded, which
// the next such text overwrites, so text() must be used or copied before reading on. For
// "a&amp;b", "a" is copied, '&' appended, run set to the 'b', and the tail added after the loop.
clsPlainXmlReader::TokenType clsPlainXmlReader::characters()
{
    const qsizetype begin = m_at;
    qsizetype run = m_at; // the part not yet copied, once a reference made a copy
    bool copied = false;
    bool blank = true;
    while (m_at < m_size) {
        const char16_t c = m_data[m_at];
        if (c == u'<')
            break;
        if (c == u'&') {
            if (!copied)
                m_decoded.resize(0);
            m_decoded.append(QStringView(m_data + run, m_at - run));
            copied = true;
            if (!readReference(m_decoded))
                return giveUp();
            run = m_at;
            // A text with a reference never counts as whitespace, even if it decodes to a blank.
            blank = false;
            continue;
        }
        // "]]>" ends a section that never began.
        if (c == u'>' && m_at - begin >= 2 && m_data[m_at - 1] == u']' && m_data[m_at - 2] == u']')
            return giveUp();
        if (!plainCharacter(c))
            return giveUp();
        if (c == u'\n')
            ++m_line;
        else if (c != u' ' && c != u'\t')
            blank = false;
        ++m_at;
    }
    if (copied) {
        m_decoded.append(QStringView(m_data + run, m_at - run));
        m_text = m_decoded;
    } else
        m_text = QStringView(m_data + begin, m_at - begin);
    m_whitespace = blank;
    m_token = Characters;
    return m_token;
}

// "<A>1<B>2</B>3</A>" read from A gives "123". Returns an empty text without moving when the
// reader is not on a start tag. If the reader gives up midway, the part gathered so far is
// returned, so the caller must check gaveUp().
QString clsPlainXmlReader::readElementText()
{
    QString text;
    if (m_token != StartElement)
        return text;
    for (int depth = 0;;) {
        switch (readNext()) {
        case Characters:
            text += m_text;
            break;
        case StartElement:
            // Self-closing elements yield an end token too, so depth stays balanced.
            ++depth;
            break;
        case EndElement:
            if (depth == 0)
                return text;
            --depth;
            break;
        default:
            return text;
        }
    }
}
