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

clsPrintFile::~clsPrintFile()
{
    if (m_file)
        Abandon();
}

bool clsPrintFile::Open()
{
    m_failed = false;
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly) || !m_file->setPermissions(OwnerOnly)) {
        Abandon();
        return false;
    }
    return true;
}

void clsPrintFile::WriteLine(const QByteArray& line)
{
    if (!m_file) {
        m_failed = true;
        return;
    }
    if (m_file->write(line) != line.size() || m_file->write("\r\n", 2) != 2)
        m_failed = true;
}

void clsPrintFile::WriteLine(const QString& text)
{
    WriteLine(Encode(text));
}

bool clsPrintFile::Close()
{
    if (!m_file || m_failed) {
        Abandon();
        return false;
    }
    const bool done = m_file->commit();
    m_file.reset();
    return done;
}

void clsPrintFile::Abandon()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file->commit();
        m_file.reset();
    }
}

QByteArray clsPrintFile::Encode(const QString& text)
{
    // Most lines are plain ASCII, which the code page keeps byte for byte.
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] >= 0x80)
            return modCodePage::ToWindows1252(text);
        out[i] = char(chars[i]);
    }
    return bytes;
}

QString clsPrintFile::Decode(const QByteArray& bytes)
{
    return modCodePage::FromWindows1252(bytes);
}

QString clsPrintFile::Resolve(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return ProgramFolder::file(name);
}

bool clsPrintFile::WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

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

QString clsPrintFile::RPad(const QString& text, int width)
{
    return DataManager().String1().RPad(text, width, Blank(), false);
}

QString clsPrintFile::Fit(const QString& text, int width)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return DataManager().String1().RPad(shown, width, Blank(), true);
}

void clsPrintFile::OpenFile(const PrintOptions& options)
{
    if (!Open())
        Fail(m_path, QStringLiteral("the file cannot be made"));
    LineCount = 0;
    PageNo = options.PageNumberingFrom;
    WriteCompanyHeader(options);
}

void clsPrintFile::WriteCompanyHeader(const PrintOptions& options)
{
    const clsConstants& codes = DataManager().Constants();
    if (options.PrintCompanyName) {
        WriteLine(Code(codes.P_NEW_PAGE_STRING()) + Code(codes.P_DRAW_WIDE_ON()) + CPad(CompanyName(), 40)
                  + Code(codes.P_DRAW_WIDE_OFF()));
        // A double-width line takes the room of two.
        LineCount = 2;
    } else {
        WriteLine(Code(codes.P_NEW_PAGE_STRING()));
        LineCount = 1;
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

void clsPrintFile::WriteContinuation(int width, const QString& pitchOff)
{
    ++PageNo;
    LineCount = 0;
    WriteLine(LPad(QStringLiteral("contd. on page ") + QString::number(PageNo) + QStringLiteral(" ..."), width) + pitchOff
              + Code(DataManager().Constants().P_FORM_FEED()));
}

void clsPrintFile::WritePageBreak(const PrintOptions& options, int width, const QString& pitchOff)
{
    if (options.PrintPageNumber) {
        WriteContinuation(width, pitchOff);
        const QString page = QString::number(PageNo);
        WriteLine(RPad(options.PrintCompanyName ? CompanyName() : QString(), 70)
                  + RPad(QStringLiteral("Page : ") + page, 10));
        ++LineCount;
    } else {
        ++PageNo;
        LineCount = 0;
        WriteLine(LPad(QStringLiteral("contd. on next page ..."), width) + pitchOff
                  + Code(DataManager().Constants().P_FORM_FEED()));
        if (options.PrintCompanyName) {
            WriteLine(RPad(CompanyName(), 70));
            ++LineCount;
        }
    }
}
