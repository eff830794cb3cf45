/*
 * Writes database rows as the tagged text of a compact backup and reads that text back. A writer
 * calls BeginTable, then BeginRow, the values and EndRow for each row, then EndTable; these
 * functions only append to the caller's buffer and put no separator between values, which is left
 * to the caller. On the way back, Reader gathers the pieces in a buffer, Parse hands finished
 * parts to the handler, and ReadValue turns one written value into its stored form. Reader keeps
 * its place between Feed calls, so Finish has to follow the last one to catch a text cut short.
 * Refusals are thrown as dvError with only part of a sentence, for the caller to complete.
 */
#include "clsCompactText.h"

#include "db/dbValue.h"
#include "dvError.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>

namespace {

const QString kSource = QStringLiteral("clsCompactText");

// Parse takes the first opening tag that matches, so none may be the beginning of another. They
// also begin with "<EXP" or "</EXP", which is what opensTagName looks for; a tag with another
// beginning would need that test widened, or a text could end a row early.
constexpr QByteArrayView kOpenBlock = "<EXPORT_TABLE>";
constexpr QByteArrayView kCloseBlock = "</EXPORT_TABLE>";
constexpr QByteArrayView kOpenName = "<EXP_TABLE_NAME>";
constexpr QByteArrayView kCloseName = "</EXP_TABLE_NAME>";
constexpr QByteArrayView kOpenFields = "<EXP_FIELD_NAMES>";
constexpr QByteArrayView kCloseFields = "</EXP_FIELD_NAMES>";
constexpr QByteArrayView kOpenData = "<EXP_FIELD_DATA>";
constexpr QByteArrayView kCloseData = "</EXP_FIELD_DATA>";
constexpr QByteArrayView kLineEnd = "\r\n";

// A part whose closing tag has not come after this many bytes never ends.
constexpr qsizetype kLargestPart = 512 * 1024 * 1024;

// The reason is a fragment such as "is no date", since the table and column are known only to the
// caller. It never returns, so a switch branch may end with it without running on into the next
// case.
[[noreturn]] void notOfKind(const QString& why)
{
    throw dvError(dvErr::InvalidPropertyValue, why, kSource);
}

// Holds for 0 to 99: 7 gives "07", but 123 would put '0' + 12 first, which is no digit.
void appendTwoDigits(QByteArray& out, int n)
{
    out += char('0' + n / 10);
    out += char('0' + n % 10);
}

// "#mm/dd/yyyy#", with " hh:mm:ss" before the closing # when the time is not midnight.
void appendDate(QByteArray& out, const QDate& date, const QTime& time)
{
    out += '#';
    appendTwoDigits(out, date.month());
    out += '/';
    appendTwoDigits(out, date.day());
    out += '/';
    // Padded to four digits because readDate finds each part by its position: the year 987 is
    // written 0987.
    out += QByteArray::number(date.year()).rightJustified(4, '0');
    // Midnight gives the 12-byte form "#04/01/2007#" and another time the 21-byte one; readDate
    // tells the two apart by their length. Parts of a second are not written.
    if (time.isValid() && time != QTime(0, 0)) {
        out += ' ';
        appendTwoDigits(out, time.hour());
        out += ':';
        appendTwoDigits(out, time.minute());
        out += ':';
        appendTwoDigits(out, time.second());
    }
    out += '#';
}

void appendInteger(QByteArray& out, qint64 value)
{
    // The longest qint64 takes 20 characters, 19 digits and a sign, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

using Stored = dbRowSource::Kind;

// The plain text of a number: a whole one in its digits, any other in the fewest digits that
// read back as the same double.
void appendNumber(QByteArray& out, const dbRowSource::Value& stored)
{
    // Whole numbers stay out of the double path below, which would round those beyond 2^53.
    if (stored.kind == Stored::Int) {
        appendInteger(out, stored.i);
        return;
    }
    const double value = stored.d;
    // Doubles below 2^53 hold whole numbers exactly.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
        // The range test has to come before this cast, as converting a double that qint64 cannot
        // hold is undefined. 1500.0 is written 1500 and comes back from ReadValue as an Integer.
        appendInteger(out, qint64(value));
        return;
    }
    char text[64];
    // The general form may choose an exponent, such as 1e+300, which from_chars in readNumber
    // understands. Neither call depends on the system's locale, so the decimal sign is a point on
    // every computer.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general).ptr;
    out.append(text, end - text);
}

// A number written whole: the text must be the number and nothing else.
template <typename Number>
bool readNumber(QByteArrayView text, Number& number)
{
    // The end test refuses a number with something after it: for a qint64, "1.5" stops at the
    // point and fails, and so does "12 " at the blank. Digits too large for the type fail through
    // the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// A stored value as text, as a message shows it: a number in its digits.
QByteArray storedBytes(const dbRowSource::Value& stored)
{
    switch (stored.kind) {
    case Stored::Null: return QByteArray();
    case Stored::Int: return QByteArray::number(stored.i);
    // Fifteen digits read well in a message but may not give the same double back; the backup
    // itself goes through appendNumber.
    case Stored::Real: return QByteArray::number(stored.d, 'g', 15);
    case Stored::Text:
    case Stored::Blob: break;
    }
    return stored.bytes.toByteArray();
}

// A stored value as its own kind gives it, whatever its column: what the layer reads a value
// bound for a date or a Yes/No from.
QVariant storedVariant(const dbRowSource::Value& stored)
{
    switch (stored.kind) {
    case Stored::Null: return QVariant();
    case Stored::Int: return QVariant(stored.i);
    case Stored::Real: return QVariant(stored.d);
    case Stored::Text: return QString::fromUtf8(stored.bytes);
    case Stored::Blob: break;
    }
    return stored.bytes.toByteArray();
}

// Skipped between tags only. Blanks inside a row's data belong to the data and reach the handler.
bool isSpace(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// Digits at p[0..count) as a number; -1 when one is not a digit.
int digits(const char* p, int count)
{
    // Callers ask for two or four digits, so n cannot overflow, and -1 cannot be mistaken for a
    // number read.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        n = n * 10 + (p[i] - '0');
    }
    return n;
}

// "#mm/dd/yyyy#" or "#mm/dd/yyyy hh:mm:ss#" as the stored form 'yyyy-mm-dd hh:mm:ss' in
// `stored`; false when it is no date.
bool readDate(QByteArrayView written, QByteArray& stored)
{
    // With the length fixed at 12 or 21, the positions read below lie inside the view, and front()
    // and back() are not reached for an empty one.
    if ((written.size() != 12 && written.size() != 21) || written.front() != '#' || written.back() != '#')
        return false;
    const char* p = written.data() + 1;
    if (p[2] != '/' || p[5] != '/')
        return false;
    // In "#04/01/2007#" the month starts at p[0], the day at p[3] and the year at p[6]. A month or
    // day of -1 needs no test of its own, as QDate::isValid refuses it.
    const int year = digits(p + 6, 4), month = digits(p, 2), day = digits(p + 3, 2);
    int hour = 0, minute = 0, second = 0;
    if (written.size() == 21) {
        if (p[10] != ' ' || p[13] != ':' || p[16] != ':')
            return false;
        hour = digits(p + 11, 2);
        minute = digits(p + 14, 2);
        second = digits(p + 17, 2);
    }
    // digits() gives -1 for a character that is no digit.
    if (year < 0 || hour < 0 || minute < 0 || second < 0 || !QDate::isValid(year, month, day) ||
        !QTime::isValid(hour, minute, second))
        return false;
    // Reached once all checks have passed, so a refused date leaves `stored` untouched.
    // "#04/01/2007#" becomes "2007-04-01 00:00:00".
    stored.resize(0);
    stored.append(p + 6, 4);
    stored += '-';
    appendTwoDigits(stored, month);
    stored += '-';
    appendTwoDigits(stored, day);
    stored += ' ';
    appendTwoDigits(stored, hour);
    stored += ':';
    appendTwoDigits(stored, minute);
    stored += ':';
    appendTwoDigits(stored, second);
    return true;
}

// The characters of UTF-8 text (bytes that do not continue a character).
qsizetype characterCount(const QByteArray& utf8)
{
    // A continuing byte has the form 10xxxxxx: "é" is the two bytes C3 A9 and counts once. A
    // character outside the basic plane counts once too, where QString's size would give 2.
    qsizetype count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Looks no further than the text's own end. A text ending in "<EX" is left as it is, because the
// mark written after it keeps it from growing into a tag.
bool opensTagName(const char* p, const char* end)
{
    const QByteArrayView rest(p, end - p);
    return rest.startsWith("<EXP") || rest.startsWith("</EXP");
}

} // namespace

// Decides only how a value is written; ReadValue goes by the dbJetType itself. A type that is not
// named in the switch is written as Other.
clsCompactText::Kind clsCompactText::KindOf(dbJetType type)
{
    switch (type) {
    case dbJetType::Text:
    case dbJetType::Memo:
    case dbJetType::Unknown:
        return Kind::Text;
    case dbJetType::Date:
        return Kind::Date;
    case dbJetType::Integer:
    case dbJetType::Long:
    case dbJetType::Counter:
    case dbJetType::Double:
        return Kind::Number;
    case dbJetType::YesNo:
        return Kind::YesNo;
    case dbJetType::Byte:
    case dbJetType::Single:
    case dbJetType::Currency:
        break;
    }
    return Kind::Other;
}

// The names are written without escaping and Reader splits them at the commas, so a column name
// must not hold one: Code and Name become "Code,Name".
void clsCompactText::BeginTable(QByteArray& out, const QString& table, const QStringList& columns)
{
    out += kOpenBlock;
    out += kLineEnd;
    out += kOpenName;
    out += table.toUtf8();
    out += kCloseName;
    out += kLineEnd;
    out += kOpenFields;
    out += columns.join(QLatin1Char(',')).toUtf8();
    out += kCloseFields;
    out += kLineEnd;
}

void clsCompactText::EndTable(QByteArray& out)
{
    out += kCloseBlock;
    out += kLineEnd;
}

// No line end follows the opening tag, since every byte up to the closing tag counts as row data.
void clsCompactText::BeginRow(QByteArray& out)
{
    out += kOpenData;
}

void clsCompactText::EndRow(QByteArray& out)
{
    out += kCloseData;
    out += kLineEnd;
}

// Unchanged bytes are copied in runs, with `run` at the first byte not yet written. Working byte
// by byte cannot split a UTF-8 character, because the characters looked for are ASCII and never
// occur inside a longer one. The text a"<EXP is written as the mark, a"", Escape, L, EXP and the
// mark.
void clsCompactText::AppendText(QByteArray& out, QByteArrayView utf8)
{
    out += TextMark;
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    const char* run = p;
    for (; p != end; ++p) {
        const char c = *p;
        if (c != '"' && c != '\'' && c != Escape && c != TextMark && c != ValueSeparator && c != '<')
            continue;
        if (c == '<' && !opensTagName(p, end))
            continue;
        out.append(run, p - run);
        // The next run starts after the special character, since the replacement below stands for
        // it.
        run = p + 1;
        switch (c) {
        case '"': out += "\"\""; break;
        case '\'': out += "''"; break;
        case Escape: out += Escape; out += '1'; break;
        case TextMark: out += Escape; out += '2'; break;
        case ValueSeparator: out += Escape; out += '3'; break;
        default: out += Escape; out += 'L'; break;
        }
    }
    out.append(run, end - run);
    out += TextMark;
}

// The column's kind picks the form and the stored kind only says how to get there, as a column may
// hold a value of another kind. Missing values differ on the way back: ReadValue gives Null for a
// date's NULL and for Other's empty text, but 0 for a Number and an empty text for a Text.
void clsCompactText::AppendValue(QByteArray& out, Kind kind, const dbRowSource::Value& stored)
{
    switch (kind) {
    case Kind::Text:
        if (stored.kind == Stored::Null)
            out += QByteArrayView("\x02\x02");
        else if (stored.kind == Stored::Text || stored.kind == Stored::Blob)
            AppendText(out, stored.bytes);
        else
            AppendText(out, storedBytes(stored));
        return;
    case Kind::Date: {
        if (stored.kind == Stored::Null) {
            out += "NULL";
            return;
        }
        QDate date;
        QTime time;
        // Text already in the stored form is parsed straight from its bytes, without the QVariant
        // and QString of the longer way below.
        if (stored.kind == Stored::Text && dbValue::parseStored(stored.bytes.data(), stored.bytes.size(), &date, &time)) {
            appendDate(out, date, time);
            return;
        }
        // A date stored in another form: read as the layer reads a value bound for a date.
        const std::optional<QString> normal = dbValue::storedDate(storedVariant(stored));
        const QByteArray latin = normal ? normal->toLatin1() : QByteArray();
        if (!normal || !dbValue::parseStored(latin.constData(), latin.size(), &date, &time))
            notOfKind(QStringLiteral("holds \"%1\", which is no date").arg(QString::fromUtf8(storedBytes(stored))));
        appendDate(out, date, time);
        return;
    }
    case Kind::YesNo:
        if (stored.kind == Stored::Null) {
            out += "False";
            return;
        }
        // Any number but zero is Yes, so 1 and -1 are both written True, and ReadValue gives -1
        // for either.
        if (stored.kind == Stored::Int || stored.kind == Stored::Real) {
            out += (stored.kind == Stored::Int ? stored.i != 0 : stored.d != 0) ? "True" : "False";
            return;
        }
        if (const std::optional<int> truth = dbValue::storedYesNo(storedVariant(stored))) {
            out += *truth != 0 ? "True" : "False";
            return;
        }
        notOfKind(QStringLiteral("holds \"%1\", which is not Yes or No").arg(QString::fromUtf8(storedBytes(stored))));
    case Kind::Number:
    case Kind::Other:
        if (stored.kind == Stored::Null) {
            if (kind == Kind::Number)
                out += '0';
            return;
        }
        // Text is refused here even when it looks like a number; no conversion is tried, so "12"
        // stored as text in a number column stops the writing.
        if (stored.kind != Stored::Int && stored.kind != Stored::Real)
            notOfKind(QStringLiteral("holds \"%1\", which is no number").arg(QString::fromUtf8(storedBytes(stored))));
        appendNumber(out, stored);
        return;
    }
}

// The value is reused from call to call. Only the member that `type` names counts afterwards; the
// others may still hold what an earlier value left.
void clsCompactText::ReadValue(QByteArrayView written, dbJetType type, int size, Value& value)
{
    value.type = Value::Null;
    value.text.resize(0); // keeps its room for the next value
    // Only the bare word means a missing value. A text that reads NULL arrives between its marks
    // and so does not match.
    if (written == QByteArrayView("NULL"))
        return;
    switch (type) {
    case dbJetType::Text:
    case dbJetType::Memo:
    case dbJetType::Unknown: {
        // The length is tested because a single mark would pass as both the first and the last
        // byte.
        if (written.size() < 2 || written.front() != TextMark || written.back() != TextMark)
            notOfKind(QStringLiteral("is no text"));
        QByteArray& text = value.text;
        const char* p = written.data() + 1;
        const char* end = written.data() + written.size() - 1;
        const char* run = p;
        for (; p != end; ++p) {
            const char c = *p;
            if (c != '"' && c != '\'' && c != Escape)
                continue;
            if (c != Escape && (p + 1 == end || p[1] != c))
                continue; // a lone quote stands for itself
            // For a doubled quote the run takes the first quote along (the + 1) and the step below
            // passes the second: a""b gives a"b. An Escape byte itself is left out.
            text.append(run, p - run + (c == Escape ? 0 : 1));
            ++p;
            if (c == Escape) {
                // The Escape was the last byte before the closing mark, so reading *p would take
                // the mark for its code.
                if (p == end)
                    notOfKind(QStringLiteral("holds an unknown escape"));
                switch (*p) {
                case '1': text += Escape; break;
                case '2': text += TextMark; break;
                case '3': text += ValueSeparator; break;
                case 'L': text += '<'; break;
                default: notOfKind(QStringLiteral("holds an unknown escape"));
                }
            }
            run = p + 1;
        }
        text.append(run, end - run);
        // Measured after unescaping and in characters, not bytes, so doubled quotes and accented
        // letters do not count twice. Memos and a size of 0 have no limit.
        if (type == dbJetType::Text && size > 0 && characterCount(text) > size)
            notOfKind(QStringLiteral("is longer than the field's %1 characters").arg(size));
        value.type = Value::Text;
        return;
    }
    case dbJetType::Date:
        if (!readDate(written, value.text))
            notOfKind(QStringLiteral("is no date"));
        value.type = Value::Text;
        return;
    case dbJetType::YesNo:
        if (written.isEmpty())
            return;
        value.type = Value::Integer;
        // Yes is stored as -1; the letter case of the word does not matter.
        if (written.compare("True", Qt::CaseInsensitive) == 0)
            value.integer = -1;
        else if (written.compare("False", Qt::CaseInsensitive) == 0)
            value.integer = 0;
        else
            notOfKind(QStringLiteral("is not Yes or No"));
        return;
    case dbJetType::Byte:
    case dbJetType::Integer:
    case dbJetType::Long:
    case dbJetType::Counter:
    case dbJetType::Single:
    case dbJetType::Double:
    case dbJetType::Currency: {
        if (written.isEmpty())
            return;
        double magnitude = 0;
        // The whole-number reading comes first so that large integers keep all their digits. "1.5"
        // fails here, though value.integer may already hold 1, and is then read as a double; only
        // `type` tells which member counts.
        if (readNumber(written, value.integer)) {
            value.type = Value::Integer;
            magnitude = double(value.integer);
        } else {
            if (!readNumber(written, value.real))
                notOfKind(QStringLiteral("is no number"));
            value.type = Value::Real;
            magnitude = value.real;
        }
        // Byte and Integer are the types with a range tested here: 255 passes for a Byte and 256
        // is refused. The others take any number that was read.
        if ((type == dbJetType::Byte && (magnitude < 0 || magnitude > 255)) ||
            (type == dbJetType::Integer && (magnitude < -32768 || magnitude > 32767)))
            notOfKind(QStringLiteral("is out of the field's range"));
        return;
    }
    }
}

// A piece may end anywhere, even inside a tag or a UTF-8 character, because Parse leaves an
// unfinished part in the buffer for the next call.
void clsCompactText::Reader::Feed(const char* data, qsizetype size)
{
    m_buffer.append(data, size);
    Parse();
    // What was read is dropped once it is a good part of the buffer.
    if (m_position > 4 * 1024 * 1024 || (m_position > 0 && m_position * 2 > m_buffer.size())) {
        // Done after Parse has returned, because the rows it hands out are views into this buffer.
        // Waiting for more than half the buffer, or 4 MB, avoids moving the remainder after every
        // small piece. m_consumed grows by the same amount, so the byte positions in messages
        // still count from the start of the text.
        m_buffer.remove(0, m_position);
        m_consumed += m_position;
        m_position = 0;
    }
}

void clsCompactText::Reader::Finish()
{
    Parse();
    while (m_position < m_buffer.size() && isSpace(m_buffer.at(m_position)))
        ++m_position;
    // Parse stops only at the end of the buffer or at a part that is not complete, so anything
    // left now can never be finished.
    if (m_position < m_buffer.size())
        Refuse(QStringLiteral("ends inside a tag"));
    if (m_form == Form::Blocks && m_inBlock)
        Refuse(QStringLiteral("ends inside the block of the table %1").arg(m_table));
    // The older form has no closing line for a table: the next name ends it, and the last table is
    // ended here so that the handler still gets its EndTable.
    if (m_form == Form::Older && m_inBlock) {
        if (!m_hasFields)
            Refuse(QStringLiteral("has the table %1 without its field names").arg(m_table));
        CloseTable();
    }
    if (!m_anyTable)
        Refuse(QStringLiteral("holds no table"));
}

// Completes the fragment to a clause about the backup, such as "it holds no table".
void clsCompactText::Reader::Refuse(const QString& why) const
{
    throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("it ") + why, kSource);
}

// False means wait: m_position has not moved, so the next Feed reads the whole part again from its
// opening tag. `content` is a view into m_buffer and holds only until the buffer changes.
bool clsCompactText::Reader::Content(qsizetype from, QByteArrayView closing, QByteArrayView& content,
                                     qsizetype& after) const
{
    const qsizetype end = m_buffer.indexOf(closing, from);
    if (end < 0) {
        if (m_buffer.size() - from > kLargestPart)
            Refuse(QStringLiteral("has a part that never ends"));
        return false;
    }
    content = QByteArrayView(m_buffer.constData() + from, end - from);
    after = end + closing.size();
    return true;
}

void clsCompactText::Reader::OpenTable(const QString& name)
{
    if (name.isEmpty())
        Refuse(QStringLiteral("has a table without a name"));
    // A table name before any block line settles the older form for the whole text; Parse refuses
    // a block line after that.
    if (m_form == Form::Unknown)
        m_form = Form::Older;
    if (m_form == Form::Older) {
        if (m_inBlock) {
            if (!m_hasFields)
                Refuse(QStringLiteral("has the table %1 without its field names").arg(m_table));
            CloseTable();
        }
        m_inBlock = true;
    } else if (!m_inBlock || !m_table.isEmpty()) {
        Refuse(QStringLiteral("has the table name %1 outside a table block").arg(name));
    }
    m_table = name;
    m_hasFields = false;
}

// Clearing m_table matters as much as the flags, since an empty name is how OpenTable knows that a
// block has not been named yet.
void clsCompactText::Reader::CloseTable()
{
    m_handler.EndTable();
    m_table.clear();
    m_hasFields = false;
    m_inBlock = false;
}

// Each turn takes one tag with its content, and m_position moves on only at the end of a finished
// turn. Returning early therefore loses nothing: the tag is read again when more text has come.
void clsCompactText::Reader::Parse()
{
    // The order is fixed: the branches below go by the index in this list.
    const QByteArrayView tags[] = {kOpenBlock, kCloseBlock, kOpenName, kOpenFields, kOpenData};
    for (;;) {
        while (m_position < m_buffer.size() && isSpace(m_buffer.at(m_position)))
            ++m_position;
        if (m_position == m_buffer.size())
            return;
        if (m_buffer.at(m_position) != '<')
            Refuse(QStringLiteral("holds text outside its tags at byte %1").arg(m_consumed + m_position));
        const QByteArrayView rest(m_buffer.constData() + m_position, m_buffer.size() - m_position);
        int tag = -1;
        bool partial = false;
        for (int i = 0; i < int(std::size(tags)); ++i) {
            if (rest.startsWith(tags[i])) {
                tag = i;
                break;
            }
            // A piece may stop inside a tag: "<EXP_FI" could still become the field names or the
            // field data. Text that fits no tag's beginning is refused at once.
            if (rest.size() < tags[i].size() && tags[i].startsWith(rest))
                partial = true;
        }
        if (tag < 0) {
            if (partial)
                return; // the rest of the tag has not come yet
            Refuse(QStringLiteral("holds an unknown tag at byte %1").arg(m_consumed + m_position));
        }
        const qsizetype from = m_position + tags[tag].size();
        QByteArrayView content;
        qsizetype after = from;
        if (tag == 0) {
            if (m_form == Form::Older)
                Refuse(QStringLiteral("mixes the two forms of the compact backup"));
            if (m_inBlock)
                Refuse(QStringLiteral("has the block of the table %1 without its end").arg(m_table));
            m_form = Form::Blocks;
            m_inBlock = true;
            m_table.clear();
            m_hasFields = false;
        } else if (tag == 1) {
            if (m_form != Form::Blocks || !m_inBlock)
                Refuse(QStringLiteral("ends a table block that was not begun"));
            if (!m_hasFields)
                Refuse(QStringLiteral("has a table block without its name or field names"));
            CloseTable();
        } else if (tag == 2) {
            if (!Content(from, kCloseName, content, after))
                return;
            OpenTable(QString::fromUtf8(content).trimmed());
        } else if (tag == 3) {
            if (!Content(from, kCloseFields, content, after))
                return;
            if (!m_inBlock || m_table.isEmpty() || m_hasFields)
                Refuse(QStringLiteral("has field names out of place at byte %1").arg(m_consumed + m_position));
            QStringList fields = QString::fromUtf8(content).split(QLatin1Char(','));
            for (QString& field : fields) {
                field = field.trimmed();
                if (field.isEmpty())
                    Refuse(QStringLiteral("has an empty field name in the table %1").arg(m_table));
            }
            // Rows are accepted from here on. A table counts for m_anyTable only once its field
            // names have come, not by its name alone.
            m_hasFields = true;
            m_anyTable = true;
            m_handler.BeginTable(m_table, fields);
        } else {
            if (!Content(from, kCloseData, content, after))
                return;
            if (!m_hasFields)
                Refuse(QStringLiteral("has a row out of place at byte %1").arg(m_consumed + m_position));
            // The handler gets a view into m_buffer that Feed may shift right after Parse, so it
            // has to copy whatever it keeps.
            m_handler.Row(content);
        }
        m_position = after;
    }
}
