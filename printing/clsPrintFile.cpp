/*
 * Builds a print in a scratch file beside its target and gives it the target's name only when
 * every write went through, so a failed print leaves the older file as it was. Open must come
 * first; the writes only note a failure, and Close decides between the rename and dropping the
 * scratch file. Text passes through Encode on its way out, which keeps characters outside
 * Windows-1252 as marked hex that Decode and ForTextMode read back. On top of this sit the report
 * helpers for padding, company header and page breaks, which share LineCount and PageNo.
 */
#include "clsPrintFile.h"

#include "ProgramFolder.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "dvError.h"
#include "modCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString Blank()
{
    return QStringLiteral(" ");
}

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: %1 (%2)").arg(path, reason),
                  QStringLiteral("clsPrintFile"));
}

} // namespace

clsPrintFile::clsPrintFile(const QString& name) : m_path(Resolve(name)) {}

// An object that goes away without Close, for instance when an exception unwinds a report, drops
// its scratch file and leaves the target untouched.
clsPrintFile::~clsPrintFile()
{
    if (m_file)
        Abandon();
}

bool clsPrintFile::Open()
{
    m_failed = false;
    // A file of the name that cannot be written over (a folder, a read-only file) refuses the
    // print from its start; a link is followed to the file it names.
    const QFileInfo target(m_path);
    if (target.exists() && (target.isDir() || !target.isWritable())) {
        Abandon();
        return false;
    }
    // The rename in Close must land on the file a link names; done on the link's own path it would
    // replace the link. Making the scratch file beside that file also keeps the rename within one
    // folder.
    m_written = target.isSymLink() ? target.symLinkTarget() : m_path;
    m_file = std::make_unique<QTemporaryFile>(m_written + QStringLiteral(".XXXXXX"));
    // The permissions are set before any byte is written, and the finished file keeps them, since
    // the rename moves the file as it is.
    if (!m_file->open() || !m_file->setPermissions(OwnerOnly)) {
        Abandon();
        return false;
    }
    return true;
}

// Reports no failure itself: a write without an open file or a short write sets m_failed, which
// later writes don't clear, and Close then returns false.
void clsPrintFile::WriteLine(const QByteArray& line)
{
    if (!m_file) {
        m_failed = true;
        return;
    }
    if (m_file->write(line) != line.size() || m_file->write("\r\n", 2) != 2)
        m_failed = true;
}

// A list mark is printed as one blank, character for character, so the columns after it don't
// move.
void clsPrintFile::WriteLine(const QString& text)
{
    const QChar mark(clsString::ListMark);
    if (!text.contains(mark)) {
        WriteLine(Encode(text));
        return;
    }
    QString printed = text;
    WriteLine(Encode(printed.replace(mark, QLatin1Char(' '))));
}

bool clsPrintFile::Close()
{
    if (!m_file || m_failed) {
        Abandon();
        return false;
    }
    // A print file is made again by every print and read at once by the preview or the print
    // job, never kept: it takes its name once every byte went to the system, with no wait for
    // the disk to hold them (a print left by a power cut is made again by the next print).
    const QString written = m_file->fileName();
    bool done = m_file->flush();
    m_file->close();
    done = done && m_file->error() == QFileDevice::NoError &&
           std::rename(QFile::encodeName(written).constData(), QFile::encodeName(m_written).constData()) == 0;
    // After a failure the reset below deletes the scratch file; after the rename the object has
    // nothing left to remove.
    m_file->setAutoRemove(!done);
    m_file.reset();
    return done;
}

void clsPrintFile::Abandon()
{
    // The scratch file goes with its object; the file of the name stays as it was.
    m_file.reset();
}

// The first character from 0x80 up hands the whole text to EncodeWide, even when the code page has
// that character.
QByteArray clsPrintFile::Encode(const QString& text)
{
    // Most lines are plain ASCII, which the code page keeps byte for byte.
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] >= 0x80)
            return EncodeWide(text);
        out[i] = char(chars[i]);
    }
    return bytes;
}

// Runs of characters the code page has are converted together; every other UTF-16 unit becomes the
// two mark bytes and four upper-case hex digits. U+20B9 is written as the mark and "20B9", U+0905
// as the mark and "0905". A character beyond U+FFFF is written as its two surrogates, one sequence
// each.
QByteArray clsPrintFile::EncodeWide(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plain = 0; // the start of the characters the code page has, not yet written
    const auto flush = [&](qsizetype end) {
        if (end > plain)
            bytes.append(modCodePage::ToWindows1252(text.mid(plain, end - plain)));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate() && modCodePage::InWindows1252(c.unicode()))
            continue;
        flush(i);
        bytes.append(WideMark, 2);
        bytes.append(QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0'));
        plain = i + 1;
    }
    flush(text.size());
    return bytes;
}

// Sets unit only when the mark and all its hex digits are there; a cut or malformed sequence
// returns false and callers treat its bytes as ordinary ones. For "20B9" the value grows 0x2,
// 0x20, 0x20B, 0x20B9.
bool clsPrintFile::WideUnitAt(const QByteArray& bytes, qsizetype at, char16_t& unit)
{
    if (at < 0 || at + WideLength > bytes.size() || bytes[at] != WideMark[0] || bytes[at + 1] != WideMark[1])
        return false;
    char16_t value = 0;
    for (qsizetype i = at + 2; i < at + WideLength; ++i) {
        const char d = bytes[i];
        int digit;
        if (d >= '0' && d <= '9')
            digit = d - '0';
        else if (d >= 'A' && d <= 'F')
            digit = d - 'A' + 10;
        else if (d >= 'a' && d <= 'f')
            digit = d - 'a' + 10;
        else
            return false;
        value = char16_t(value * 16 + digit);
    }
    unit = value;
    return true;
}

QString clsPrintFile::Decode(const QByteArray& bytes)
{
    if (!bytes.contains(QByteArray::fromRawData(WideMark, 2)))
        return modCodePage::FromWindows1252(bytes);
    QString text;
    text.reserve(bytes.size());
    // Start of the bytes not yet converted; they are decoded in one piece when a wide sequence or
    // the end is reached.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        char16_t unit = 0;
        if (!WideUnitAt(bytes, i, unit)) {
            ++i;
            continue;
        }
        text.append(modCodePage::FromWindows1252(bytes.mid(plain, i - plain)));
        text.append(QChar(unit));
        i += WideLength;
        plain = i;
    }
    text.append(modCodePage::FromWindows1252(bytes.mid(plain)));
    return text;
}

QByteArray clsPrintFile::ForTextMode(const QByteArray& bytes, QStringList* replaced)
{
    if (!bytes.contains(QByteArray::fromRawData(WideMark, 2)))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size());
    QString name;
    const auto endName = [&] {
        if (replaced && !name.isEmpty() && !replaced->contains(name))
            replaced->append(name);
        name.clear();
    };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char16_t unit = 0;
        if (!WideUnitAt(bytes, i, unit)) {
            endName();
            out.append(bytes[i]);
            ++i;
            continue;
        }
        i += WideLength;
        name.append(QChar(unit));
        // One "?" a unit, as the layout counted them: the columns after it stay in place.
        out.append('?');
        char16_t low = 0;
        // A single blank between two such characters belongs to the name.
        if (i + 1 < n && bytes[i] == ' ' && WideUnitAt(bytes, i + 1, low)) {
            name.append(QLatin1Char(' '));
            out.append(' ');
            ++i;
        }
    }
    endName();
    return out;
}

QString clsPrintFile::Resolve(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return ProgramFolder::file(name);
}

// Writes the bytes as they are, with no encoding and no added line end. A short write is passed to
// Close through m_failed, so the older file survives it.
bool clsPrintFile::WriteWhole(const QString& path, const QByteArray& bytes)
{
    clsPrintFile file(path);
    if (!file.Open())
        return false;
    if (file.m_file->write(bytes) != bytes.size())
        file.m_failed = true;
    return file.Close();
}

// Latin-1 gives each byte the character of the same number, so a code can be joined to text, and
// Encode writes its bytes below 0x80 back unchanged.
QString clsPrintFile::Code(const QByteArray& code)
{
    return QString::fromLatin1(code);
}

QString clsPrintFile::CompanyName()
{
    const clsCompany& company = CompanyObject();
    return company.PrintName().isEmpty() ? company.Name1() : company.PrintName();
}

int clsPrintFile::LinePerPage()
{
    const auto general = CompanyObject().ConfigGenral();
    return general ? general->LinePerPage() : 0;
}

QString clsPrintFile::CPad(const QString& text, int width)
{
    return DataManager().String1().CPad(text, width, Blank(), Blank(), false);
}

QString clsPrintFile::LPad(const QString& text, int width)
{
    return DataManager().String1().LPad(text, width, Blank(), false);
}

// Keeps at least one blank before the figure so that it can't run into the column on its left. At
// width 5, "123" gives "  123", while "12345" fills the width and comes out six characters long.
QString clsPrintFile::Figure(const QString& text, int width)
{
    const QString padded = LPad(text, width);
    return padded.startsWith(Blank()) ? padded : Blank() + padded;
}

QString clsPrintFile::RPad(const QString& text, int width)
{
    return DataManager().String1().RPad(text, width, Blank(), false);
}

// Each control character becomes one blank, so the length stays the same and text from the data
// can't bring in a printer code or a line end.
QString clsPrintFile::Printable(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return shown;
}

QString clsPrintFile::Fit(const QString& text, int width)
{
    return DataManager().String1().RPad(Printable(text), width, Blank(), true);
}

void clsPrintFile::OpenFile(const PrintOptions& options)
{
    if (!Open())
        Fail(m_path, QStringLiteral("the file cannot be made"));
    LineCount = 0;
    PageNo = options.PageNumberingFrom;
    WriteCompanyHeader(options);
}

// Sets LineCount afresh to the lines the header takes. With the name and both address lines it is
// 2 + 1 + 1 + 1 = 5, the last for the empty line. That empty line is written even when the address
// asked for is blank. The name is centred in 40 because double-width characters fill 80 columns.
void clsPrintFile::WriteCompanyHeader(const PrintOptions& options, bool resetWithoutName)
{
    const clsConstants& codes = DataManager().Constants();
    if (options.PrintCompanyName) {
        WriteLine(Code(codes.P_NEW_PAGE_STRING()) + Code(codes.P_DRAW_WIDE_ON()) + CPad(CompanyName(), 40)
                  + Code(codes.P_DRAW_WIDE_OFF()));
        // A double-width line takes the room of two.
        LineCount = 2;
    } else if (resetWithoutName) {
        WriteLine(Code(codes.P_NEW_PAGE_STRING()));
        LineCount = 1;
    } else {
        LineCount = 0;
    }
    if (options.PrintAddress) {
        const clsCompany::CompanyAddress& address = CompanyObject().Address();
        if (!address.Address1.isEmpty() || !address.Address2.isEmpty()) {
            WriteLine(CPad(address.Address1 + Blank() + address.Address2, 80));
            ++LineCount;
        }
        if (!address.Address3.isEmpty() || !address.Address4.isEmpty()) {
            WriteLine(CPad(address.Address3 + Blank() + address.Address4, 80));
            ++LineCount;
        }
    }
    if (options.PrintCompanyName || options.PrintAddress) {
        WriteLine(QString());
        ++LineCount;
    }
}

void clsPrintFile::CloseFile()
{
    if (!Close())
        Fail(m_path, QStringLiteral("the file could not be written"));
}

// PageNo moves on first because the line names the page to come. The line itself still belongs to
// the old page, so it isn't counted in LineCount. The codes follow the padding, which keeps their
// bytes out of the width.
void clsPrintFile::WriteContinuation(int width, const QString& pitchOff)
{
    ++PageNo;
    LineCount = 0;
    WriteLine(LPad(QStringLiteral("contd. on page ") + QString::number(PageNo) + QStringLiteral(" ..."), width) + pitchOff
              + Code(DataManager().Constants().P_FORM_FEED()));
}

// Ends the page and starts the next one's heading. From page 1 with numbering on, it writes
// "contd. on page 2 ..." and then a line with "Page : 2", leaving LineCount at 1. The shorter
// width applies only where no company name stands before the page number, or where an unnumbered
// page shows the company's own name for want of a print name.
void clsPrintFile::WritePageBreak(const PrintOptions& options, int width, const QString& pitchOff, int pageWidth,
                                  bool shortPageLine)
{
    const int shortWidth = shortPageLine ? 50 : 70;
    if (options.PrintPageNumber) {
        WriteContinuation(width, pitchOff);
        const QString page = QString::number(PageNo);
        WriteLine((options.PrintCompanyName ? RPad(CompanyName(), 70) : QString(shortWidth, QLatin1Char(' ')))
                  + RPad(QStringLiteral("Page : ") + page, pageWidth));
        ++LineCount;
    } else {
        // The page is counted even though its number isn't printed. Without a company name the new
        // page gets no heading and LineCount stays 0.
        ++PageNo;
        LineCount = 0;
        WriteLine(LPad(QStringLiteral("contd. on next page ..."), width) + pitchOff
                  + Code(DataManager().Constants().P_FORM_FEED()));
        if (options.PrintCompanyName) {
            const bool ownName = CompanyObject().PrintName().isEmpty();
            WriteLine(RPad(CompanyName(), ownName ? shortWidth : 70));
            ++LineCount;
        }
    }
}
