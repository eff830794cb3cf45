#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

// One print file of the program folder as its writer makes it: whole lines of text in the
// Windows-1252 code page with the printer codes of clsConstants between them, each line
// ending in CR LF. The file is readable by its owner only, and the old file of that name is
// replaced only when Close succeeds; a print that failed removes it, so that nobody previews
// or prints what an earlier print left.
//
//     clsPrintFile file(QStringLiteral("Trial.tmp"));
//     if (!file.Open()) return false;
//     file.WriteLine(constants.P_NEW_PAGE_STRING() + clsPrintFile::Encode(title));
//     ...
//     file.WriteLine(constants.P_FORM_FEED());
//     return file.Close();
class clsPrintFile
{
public:
    // name: a file of the program folder ("Inv.tmp"), or an absolute path.
    explicit clsPrintFile(const QString& name);
    ~clsPrintFile();
    clsPrintFile(const clsPrintFile&) = delete;
    clsPrintFile& operator=(const clsPrintFile&) = delete;

    // The full path written.
    const QString& Path() const { return m_path; }
    // Starts the file. False (and any older file of the name removed) when it cannot be made.
    bool Open();
    // Appends the bytes and CR LF.
    void WriteLine(const QByteArray& line);
    // Appends the text in Windows-1252 and CR LF.
    void WriteLine(const QString& text);
    // Puts the file in place of the old one. False, with the old one removed, when any write
    // failed.
    bool Close();

    // Text to the bytes of the print file and back. Every one of the 256 byte values has its
    // character, so Decode(Encode(x)) keeps any text written from a print file.
    static QByteArray Encode(const QString& text);
    static QString Decode(const QByteArray& bytes);
    // The path of a print file named relative to the program folder (found without regard to
    // letter case); an absolute path stays as it is.
    static QString Resolve(const QString& name);
    // Writes bytes as a whole file readable by its owner only. False when it could not.
    static bool WriteWhole(const QString& path, const QByteArray& bytes);

private:
    void Abandon();

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
};
