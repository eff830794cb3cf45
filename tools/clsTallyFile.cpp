#include "clsTallyFile.h"

#include "ProgramFolder.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "modCodePage.h"
#include "modTextCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace {

// The first byte that Windows-1252 leaves without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D);
// -1 when the line has none.
int StrayWindows1252Byte(const QByteArray& line)
{
    for (const char b : line) {
        const uchar u = uchar(b);
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            return u;
    }
    return -1;
}

} // namespace

QString clsTallyFile::Pad(const QString& value, int width, bool right, QChar fill)
{
    const QString trimmed = value.trimmed();
    if (trimmed.size() >= width)
        return trimmed.left(width);
    return right ? trimmed.rightJustified(width, fill) : trimmed.leftJustified(width, fill);
}

QString clsTallyFile::Amount(double value)
{
    // Rounded at the paisa first, so that -0.004 is "0.00" and never "-0.00".
    const double rounded = std::round(value * 100.0) / 100.0;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
}

QString clsTallyFile::Date(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString clsTallyFile::Running(qint64 number)
{
    return Pad(QString::number(number), DayBook::Running.width, true, QLatin1Char('0'));
}

clsTallyFile::Line::Line() : m_text(LineLength, QLatin1Char(' ')) {}

clsTallyFile::Line& clsTallyFile::Line::set(const Field& field, const QString& value)
{
    // As Pad makes it, written in place: a file of a million lines makes no text per field.
    const QStringView trimmed = QStringView(value).trimmed();
    const qsizetype length = std::min<qsizetype>(trimmed.size(), field.width);
    QChar* const at = m_text.data() + (field.start - 1);
    const qsizetype gap = field.width - length;
    QChar* const text = field.right ? at + gap : at;
    std::fill(field.right ? at : at + length, field.right ? at + gap : at + field.width, QLatin1Char(' '));
    std::copy(trimmed.begin(), trimmed.begin() + length, text);
    return *this;
}

QString clsTallyFile::Raw(const QString& line, const Field& field)
{
    return line.mid(field.start - 1, field.width);
}

QString clsTallyFile::Text(const QString& line, const Field& field)
{
    // A field is one line of text: each blank that is not the blank a blank (a file written
    // in a Windows code page holds the no-break space as 0xA0).
    return modTextCheck::OneLineForm(Raw(line, field)).trimmed();
}

namespace {

// A plain number, blanks anywhere in it passed over ("- 12.50"): a sign first, digits with at
// most one point among them. None for anything else; 0 for blanks alone. decimals: the digits
// after the point without the zeros that end them.
std::optional<double> PlainNumber(QStringView text, int& decimals)
{
    QVarLengthArray<char, 32> digits;
    bool digit = false;
    bool point = false;
    int after = 0;
    decimals = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ')
            continue;
        if ((u == u'+' || u == u'-') && digits.isEmpty()) {
            digits.append(char(u));
        } else if (u >= u'0' && u <= u'9') {
            digit = true;
            digits.append(char(u));
            if (point && (++after, u != u'0'))
                decimals = after;
        } else if (u == u'.' && !point) {
            point = true;
            digits.append('.');
        } else {
            return std::nullopt;
        }
    }
    if (digits.isEmpty())
        return 0.0;
    if (!digit)
        return std::nullopt;
    bool ok = false;
    const double value = QByteArray::fromRawData(digits.constData(), digits.size()).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> clsTallyFile::ReadAmount(const QString& text)
{
    int decimals = 0;
    return PlainNumber(text, decimals);
}

QString clsTallyFile::AmountFault(const QString& text, int most, double* read)
{
    int decimals = 0;
    const std::optional<double> amount = PlainNumber(text, decimals);
    if (!amount)
        return QStringLiteral(" is not a number");
    if (read)
        *read = *amount;
    if (most >= 0 && decimals > most)
        return most == 2 ? QStringLiteral(" has more than two decimals")
                         : QStringLiteral(" has more decimals than the company's amounts (%1)").arg(most);
    // A figure of at most 15 digits (the zeros that lead it or close its fraction not counted)
    // is held by a Double as written: the Double read is within a ninth of its last digit's unit
    // of it, so that it is shown as written again. Most figures are such; only the longer ones
    // are written back and compared.
    int digits = decimals;
    for (const QChar c : text) {
        if (c == u'.')
            break;
        if (c.unicode() >= u'1' && c.unicode() <= u'9')
            ++digits;
        else if (c == u'0' && digits > decimals)
            ++digits;
    }
    if (digits <= 15)
        return QString();
    // The digits as written, without a sign, the zeros that lead them or close the fraction.
    QString integer, fraction;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.')
            point = true;
        else if (c.isDigit())
            (point ? fraction : integer) += c;
    }
    while (integer.startsWith(u'0'))
        integer.remove(0, 1);
    QString written = (integer.isEmpty() ? QStringLiteral("0") : integer);
    if (decimals > 0)
        written += u'.' + fraction.left(decimals);
    // A Double keeps about 16 digits: past them the amount would be stored as another
    // (12345678901234567 as ...568). The entry fields keep a figure of more digits than they
    // show as it was given while the clerk leaves it as it is shown.
    return QString::number(std::abs(*amount), 'f', decimals) == written
               ? QString()
               : QStringLiteral(" has more digits than an amount keeps");
}

int clsTallyFile::AmountDecimals()
{
    const clsCompany* company = OpenCompany();
    const auto general = company ? company->ConfigGenral() : nullptr;
    return general ? std::clamp(general->CurrencyDecimalPlace().trimmed().toInt(), 0, 2) : 2;
}

QString clsTallyFile::SumFault(double stored, double given, int decimals, QString* sum)
{
    decimals = std::clamp(decimals, 0, 6);
    // Each figure as the company shows it, in units of its last decimal, added exactly.
    const auto units = [decimals](double figure, qint64* out) {
        QString text = QString::number(figure, 'f', decimals);
        text.remove(u'.');
        bool ok = false;
        *out = text.toLongLong(&ok);
        return ok;
    };
    qint64 a = 0, b = 0, total = 0;
    if (!units(stored, &a) || !units(given, &b) || __builtin_add_overflow(a, b, &total)) {
        *sum = QString::number(stored + given, 'f', decimals);
        return QStringLiteral(" has more digits than an amount keeps");
    }
    QString digits = QString::number(total < 0 ? -qint64(total) : total).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    *sum = (total < 0 ? QStringLiteral("-") : QString()) + digits;
    return AmountFault(*sum, -1);
}

std::optional<QDate> clsTallyFile::ReadDate(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

namespace {

// Each line of a text as the range it takes (line ends CR LF, LF or CR); stops when each gives
// false.
template <typename Unit, typename Each> void EachLine(const Unit* data, qsizetype size, Each each)
{
    qsizetype start = 0;
    int number = 0;
    while (start < size) {
        ++number;
        qsizetype end = start;
        while (end < size && data[end] != Unit('\n') && data[end] != Unit('\r'))
            ++end;
        if (!each(number, start, end))
            return;
        // CR LF is one end; a CR or an LF alone is one too.
        start = end + (end + 1 < size && data[end] == Unit('\r') && data[end + 1] == Unit('\n') ? 2 : 1);
    }
}

QString TooLong(int longest)
{
    return QStringLiteral("the line is longer than %1 characters; this is no Tally file").arg(longest);
}

// UTF-16 text after its byte-order mark, in the mark's byte order.
bool ReadUtf16(const QByteArray& bytes, QString& text, QList<clsTallyFile::Fault>& faults, int longest)
{
    const bool little = uchar(bytes[0]) == 0xFF;
    const qsizetype units = (bytes.size() - 2) / 2;
    text.resize(units);
    const uchar* in = reinterpret_cast<const uchar*>(bytes.constData()) + 2;
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < units; ++i, in += 2)
        out[i] = little ? char16_t(in[0] | (in[1] << 8)) : char16_t((in[0] << 8) | in[1]);
    const QString notUtf16 =
        QStringLiteral("the file is marked as UTF-16 text, but the line is not UTF-16 text");
    int lines = 0;
    EachLine(out, units, [&](int number, qsizetype start, qsizetype end) {
        lines = number;
        const QStringView line(out + start, end - start);
        if (line.contains(QChar(u'\0'))) {
            faults.append({number, QStringLiteral("the line holds a NUL character; this is no Tally file")});
            return false;
        }
        if (line.size() > longest) {
            faults.append({number, TooLong(longest)});
            return false;
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            const bool paired = c.isHighSurrogate()
                                    ? i + 1 < line.size() && line[i + 1].isLowSurrogate()
                                    : !c.isLowSurrogate() || (i > 0 && line[i - 1].isHighSurrogate());
            if (!paired) {
                faults.append({number, notUtf16});
                return false;
            }
        }
        return true;
    });
    if (faults.isEmpty() && bytes.size() % 2 != 0)
        faults.append(
            {std::max(lines, 1), QStringLiteral("the file is marked as UTF-16 text, but it ends in half a "
                                                "character")});
    return faults.isEmpty();
}

// The encoding an XML file's declaration names ("utf-8", lower case), empty when it begins
// with none or names none.
QString DeclaredEncoding(QStringView start)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml[ \t\r\n][^>]*?encoding[ \t\r\n]*=[ \t\r\n]*([\"'])([^\"'>]*)\\1"));
    const QRegularExpressionMatch match = declaration.match(start.left(400));
    return match.hasMatch() ? match.captured(2).toLower() : QString();
}

enum class Declared
{
    None,
    Utf8,
    Utf16,
    Windows1252,
    Other,
};

Declared DeclaredAs(const QString& name)
{
    if (name.isEmpty())
        return Declared::None;
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return Declared::Utf8;
    if (name == QLatin1String("utf-16") || name == QLatin1String("utf-16le") || name == QLatin1String("utf-16be"))
        return Declared::Utf16;
    for (const char* other : {"windows-1252", "cp1252", "iso-8859-1", "latin1", "us-ascii", "ascii"})
        if (name == QLatin1String(other))
            return Declared::Windows1252;
    return Declared::Other;
}

QString UnreadEncoding(const QString& name)
{
    return QStringLiteral("the file declares the encoding \"%1\", which the import does not read (it reads "
                          "UTF-8, UTF-16 and Windows-1252)")
        .arg(name);
}

} // namespace

bool clsTallyFile::ReadText(const QString& path, QString& text, QList<Fault>& faults, int longest, bool xml,
                            QList<int>* codePageLines)
{
    text.clear();
    if (codePageLines)
        codePageLines->clear();
    QFile file(path);
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        faults.append({0, QStringLiteral("the file \"%1\" cannot be read").arg(path)});
        return false;
    }
    QByteArray bytes = file.readAll();
    const qsizetype before = faults.size();
    QList<Fault> found;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        if (!ReadUtf16(bytes, text, found, longest)) {
            faults += found;
            text.clear();
            return false;
        }
        if (xml) {
            const QString name = DeclaredEncoding(text);
            const Declared declared = DeclaredAs(name);
            if (text.startsWith(QChar(0xFEFF)))
                found.append({1, QStringLiteral("the file begins with two byte-order marks")});
            else if (declared == Declared::Other)
                found.append({1, UnreadEncoding(name)});
            else if (declared != Declared::None && declared != Declared::Utf16)
                found.append({1, QStringLiteral("the file is marked as UTF-16 text, but it declares itself "
                                                "\"%1\"")
                                     .arg(name)});
            if (!found.isEmpty()) {
                faults += found;
                text.clear();
                return false;
            }
        }
        return true;
    }
    // A file is read as what it is: UTF-8 when it begins with UTF-8's byte-order mark, or when
    // it holds bytes beyond ASCII that all form UTF-8 characters; Windows-1252 otherwise.
    const QByteArray bom("\xEF\xBB\xBF");
    bool marked = bytes.startsWith(bom);
    if (marked)
        bytes.remove(0, bom.size());
    // An XML file is read as it declares itself.
    const bool bomMarked = marked;
    bool windows1252 = false;
    if (xml) {
        const QString name = DeclaredEncoding(QString::fromLatin1(bytes.left(400)));
        const Declared declared = DeclaredAs(name);
        QString fault;
        if (bytes.startsWith(bom) || (marked && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))))
            fault = QStringLiteral("the file begins with two byte-order marks");
        else if (declared == Declared::Other)
            fault = UnreadEncoding(name);
        else if (declared == Declared::Windows1252 && marked)
            fault = QStringLiteral("the file is marked as UTF-8 text, but it declares itself \"%1\"").arg(name);
        if (!fault.isEmpty()) {
            faults.append({1, fault});
            return false;
        }
        marked = marked || declared == Declared::Utf8;
        windows1252 = declared == Declared::Windows1252;
    }
    // Decoded once; ASCII is UTF-8 too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    const bool utf8Fault = decoder.hasError();
    const bool utf8 = !windows1252 && (marked || !utf8Fault);
    const char* const data = bytes.constData();
    // The lines are looked at for a NUL only in a file that holds one.
    const bool nul = bytes.contains('\0');
    EachLine(data, bytes.size(), [&](int number, qsizetype start, qsizetype end) {
        const QByteArray line = QByteArray::fromRawData(data + start, end - start);
        if (nul && line.contains('\0')) {
            faults.append({number, QStringLiteral("the line holds a NUL byte; this is no Tally file")});
            return false;
        }
        if (line.size() > longest) {
            faults.append({number, TooLong(longest)});
            return false;
        }
        if (utf8) {
            // Looked for line by line only in a file that holds such a line.
            if (utf8Fault && !modCodePage::IsUtf8(line)) {
                faults.append({number, QStringLiteral("the file is %1 UTF-8 text, but the line is not UTF-8 text")
                                           .arg(bomMarked ? QStringLiteral("marked as") : QStringLiteral("declared as"))});
                return false;
            }
            return true;
        }
        const int stray = StrayWindows1252Byte(line);
        if (stray >= 0) {
            faults.append({number, QStringLiteral("the line holds the byte %1, which is no character of "
                                                  "Windows-1252, and the file is not UTF-8 text")
                                       .arg(QStringLiteral("0x") + QString::number(stray, 16).toUpper())});
            return false;
        }
        if (codePageLines && !windows1252 && std::any_of(line.begin(), line.end(), [](char b) { return uchar(b) >= 0x80; }))
            codePageLines->append(number);
        return true;
    });
    if (faults.size() != before) {
        text.clear();
        if (codePageLines)
            codePageLines->clear();
        return false;
    }
    if (!utf8)
        text = modCodePage::FromWindows1252(bytes);
    return true;
}

bool clsTallyFile::ReadLines(const QString& path, QStringList& lines, QList<Fault>& faults, int longest)
{
    lines.clear();
    QString text;
    if (!ReadText(path, text, faults, longest))
        return false;
    const char16_t* const data = reinterpret_cast<const char16_t*>(text.constData());
    EachLine(data, text.size(), [&](int, qsizetype start, qsizetype end) {
        lines.append(QStringView(data + start, end - start).toString());
        return true;
    });
    return true;
}

QString clsTallyFile::FaultText(const QString& heading, const QList<Fault>& faults)
{
    // A file with thousands of faults is told by its first ones.
    constexpr int shown = 20;
    QString text = heading;
    for (int i = 0; i < faults.size() && i < shown; ++i) {
        const Fault& fault = faults[i];
        text += QStringLiteral("\r\n");
        if (fault.line > 0)
            text += QStringLiteral("Line %1: ").arg(fault.line);
        text += fault.reason;
    }
    if (faults.size() > shown)
        text += QStringLiteral("\r\n... and %1 more").arg(faults.size() - shown);
    return text;
}

QString clsTallyFile::ExportPath(const QString& name)
{
    const QString typed = name.trimmed();
    if (QDir::isAbsolutePath(typed))
        return QDir::cleanPath(typed);
    const QString bare = QFileInfo(QString(typed).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // The program folder's files are named without regard to case, as the user knows them.
    return ProgramFolder::resolveCaseInsensitive(QDir::cleanPath(ProgramFolder::path()), bare);
}

struct clsTallyFile::Writer::Impl
{
    explicit Impl(const QString& path) : file(path) {}
    QSaveFile file;
    QByteArray buffer;
    bool failed = false;
};

clsTallyFile::Writer::Writer(const QString& path) : m_impl(std::make_unique<Impl>(path)) {}

clsTallyFile::Writer::~Writer() = default;

bool clsTallyFile::Writer::open()
{
    if (QFileInfo(m_impl->file.fileName()).isDir() || QFileInfo(m_impl->file.fileName()).fileName().isEmpty())
        return false;
    return m_impl->file.open(QIODevice::WriteOnly);
}

void clsTallyFile::Writer::write(const QString& line)
{
    modCodePage::AppendWindows1252(m_impl->buffer, line);
    m_impl->buffer += "\r\n";
    // Written in large pieces: a year's postings are hundreds of megabytes.
    if (m_impl->buffer.size() >= (1 << 20)) {
        if (m_impl->file.write(m_impl->buffer) != m_impl->buffer.size())
            m_impl->failed = true;
        m_impl->buffer.clear();
    }
}

bool clsTallyFile::Writer::commit()
{
    if (!m_impl->buffer.isEmpty() && m_impl->file.write(m_impl->buffer) != m_impl->buffer.size())
        m_impl->failed = true;
    m_impl->buffer.clear();
    if (m_impl->failed) {
        m_impl->file.cancelWriting();
        return false;
    }
    return m_impl->file.commit();
}

QString clsTallyFile::Writer::errorString() const
{
    return m_impl->file.errorString();
}
