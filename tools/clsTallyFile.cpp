#include "clsTallyFile.h"

#include "ProgramFolder.h"
#include "modCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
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
    return Raw(line, field).trimmed();
}

std::optional<double> clsTallyFile::ReadAmount(const QString& text)
{
    QString number = text;
    number.remove(QLatin1Char(' '));
    if (number.isEmpty())
        return 0.0;
    // A plain number: a sign or none, then digits with a point and digits or none, or a point
    // and digits (as the expression ^[+-]?(\d+(\.\d*)?|\.\d+)$ takes them).
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = number[0] == u'+' || number[0] == u'-' ? 1 : 0;
    const qsizetype whole = at;
    while (at < number.size() && digit(number[at]))
        ++at;
    const bool wholeDigits = at > whole;
    if (at < number.size() && number[at] == u'.') {
        const qsizetype decimals = ++at;
        while (at < number.size() && digit(number[at]))
            ++at;
        if (!wholeDigits && at == decimals)
            return std::nullopt;
    } else if (!wholeDigits)
        return std::nullopt;
    if (at != number.size())
        return std::nullopt;
    // Read as the text's own double, rounded as QString::toDouble rounds it (to the nearest).
    char digits[64];
    const qsizetype from = number[0] == u'+' ? 1 : 0;
    if (number.size() - from < qsizetype(sizeof digits)) {
        for (qsizetype i = from; i < number.size(); ++i)
            digits[i - from] = char(number[i].unicode());
        double value = 0;
        const char* end = digits + (number.size() - from);
        const auto [stop, failure] = std::from_chars(digits, end, value);
        if (failure != std::errc() || stop != end || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString clsTallyFile::AmountFault(const QString& text, double* amount)
{
    const std::optional<double> read = ReadAmount(text);
    if (amount)
        *amount = read.value_or(0.0);
    if (!read)
        return QStringLiteral(" is not a number");
    QString number = text;
    number.remove(QLatin1Char(' '));
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if (point < 0)
        return QString();
    QString decimals = number.mid(point + 1);
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return decimals.size() > 2 ? QStringLiteral(" has more than two decimals") : QString();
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

bool clsTallyFile::ReadLines(const QString& path, QStringList& lines, QList<Fault>& faults, int longest)
{
    lines.clear();
    const bool read = EachLine(path, faults, longest, [&lines](QByteArrayView line, bool utf8) {
        const QByteArray bytes = QByteArray::fromRawData(line.data(), line.size());
        lines.append(utf8 ? QString::fromUtf8(bytes) : modCodePage::FromWindows1252(bytes));
    });
    if (!read)
        lines.clear();
    return read;
}

bool clsTallyFile::ReadText(const QString& path, QString& text, QList<Fault>& faults, int longest)
{
    text.clear();
    bool first = true;
    const bool read = EachLine(path, faults, longest, [&](QByteArrayView line, bool utf8) {
        if (first)
            text.reserve(QFileInfo(path).size());
        else
            text += QLatin1Char('\n');
        first = false;
        const QByteArray bytes = QByteArray::fromRawData(line.data(), line.size());
        // A line of ASCII is the same text in either code page: put in without a copy of its own.
        if (modCodePage::IsAscii(bytes))
            text += QLatin1StringView(line.data(), line.size());
        else
            text += utf8 ? QString::fromUtf8(bytes) : modCodePage::FromWindows1252(bytes);
    });
    if (!read)
        text.clear();
    return read;
}

bool clsTallyFile::EachLine(const QString& path, QList<Fault>& faults, int longest,
                            const std::function<void(QByteArrayView line, bool utf8)>& take)
{
    QFile file(path);
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        faults.append({0, QStringLiteral("the file \"%1\" cannot be read").arg(path)});
        return false;
    }
    QByteArray bytes = file.readAll();
    // A file is read as what it is: UTF-8 when it begins with UTF-8's byte-order mark, or when
    // it holds bytes beyond ASCII that all form UTF-8 characters; Windows-1252 otherwise.
    const QByteArray bom("\xEF\xBB\xBF");
    const bool utf8 = modCodePage::IsUtf8Text(bytes);
    if (bytes.startsWith(bom))
        bytes.remove(0, bom.size());
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    int number = 0;
    while (start < size) {
        ++number;
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        const QByteArray line = QByteArray::fromRawData(data + start, end - start);
        // CR LF is one end; a CR or an LF alone is one too.
        start = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
        if (line.contains('\0')) {
            faults.append({number, QStringLiteral("the line holds a NUL byte; this is no Tally file")});
            break;
        }
        if (line.size() > longest) {
            faults.append(
                {number, QStringLiteral("the line is longer than %1 characters; this is no Tally file").arg(longest)});
            break;
        }
        if (utf8) {
            if (!modCodePage::IsUtf8(line)) {
                faults.append({number, QStringLiteral("the file is marked as UTF-8 text, but the line is not UTF-8 "
                                                      "text")});
                break;
            }
            take(line, true);
            continue;
        }
        const int stray = StrayWindows1252Byte(line);
        if (stray >= 0) {
            faults.append({number, QStringLiteral("the line holds the byte %1, which is no character of "
                                                  "Windows-1252, and the file is not UTF-8 text")
                                       .arg(QStringLiteral("0x") + QString::number(stray, 16).toUpper())});
            break;
        }
        take(line, false);
    }
    return faults.isEmpty();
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
