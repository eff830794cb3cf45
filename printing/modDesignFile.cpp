#include "modDesignFile.h"

#include "ProgramFolder.h"
#include "modCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace modDesignFile {

namespace {

QString DesignFolder()
{
    return ProgramFolder::file(QStringLiteral("Design"));
}

QString NotADesign(const QString& path)
{
    return QStringLiteral("The File is not a Design of this Document or is Damaged\r\n") + QFileInfo(path).fileName();
}

} // namespace

QString ResolvedPath(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir(DesignFolder()).filePath(name);
}

QString Write(const QString& path, const std::vector<Block>& blocks)
{
    QDir().mkpath(DesignFolder());
    QByteArray bytes;
    for (const Block& block : blocks) {
        const QString name = QString::fromLatin1(block.name);
        bytes += modCodePage::ToWindows1252(QStringLiteral("<") + name + QStringLiteral(">") + block.text +
                                            QStringLiteral("</") + name + QStringLiteral(">\r\n"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("The Design File could not be Written\r\n") + path;
    return QString();
}

QString DamagedText(const QString& path, const QStringList& damaged)
{
    QString text = QStringLiteral("The Design File is Damaged: these Sections were not Read and are Left as they were");
    for (const QString& name : damaged)
        text += QStringLiteral("\r\n<%1> has no </%1>").arg(name);
    return text + QStringLiteral("\r\n") + QFileInfo(path).fileName();
}

QString Read(const QString& path, std::vector<Block>& blocks, QStringList& damaged)
{
    damaged.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The Design File could not be Read\r\n") + path;
    if (file.size() > MaxBytes)
        return QStringLiteral("The File is too Long for a Design\r\n") + QFileInfo(path).fileName();
    const QByteArray bytes = file.readAll();
    // A text file holds no NUL: this one is something else, or broken.
    if (bytes.contains('\0'))
        return NotADesign(path);
    // Written by the program in Windows-1252, or by hand in UTF-8 (a footer in Devanagari).
    const QString text = modCodePage::FromTextFile(bytes);
    std::vector<QString> read;
    QStringList broken;
    bool found = false;
    for (const Block& block : blocks) {
        const QString name = QString::fromLatin1(block.name);
        const QString open = QStringLiteral("<") + name + QStringLiteral(">");
        const qsizetype start = text.indexOf(open, 0, Qt::CaseInsensitive);
        const qsizetype from = start + open.size();
        const qsizetype end =
            start < 0 ? -1 : text.indexOf(QStringLiteral("</") + name + QStringLiteral(">"), from, Qt::CaseInsensitive);
        if (start >= 0 && end < 0) {
            // Cut or broken by hand: what follows its begin tag is no text of the box.
            broken << name;
            read.push_back(block.text);
            continue;
        }
        if (end < 0) {
            if (!block.missing)
                return NotADesign(path);
            read.push_back(QString::fromLatin1(block.missing));
            continue;
        }
        found = true;
        // A line break written by hand as a bare LF is a line break as well.
        QString content = text.mid(from, end - from);
        content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        content.replace(u'\r', u'\n');
        content.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        read.push_back(content);
    }
    // A file holding not one block of the design is no design of this document at all.
    if (!found)
        return NotADesign(path);
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i].text = read[i];
    damaged = broken;
    return QString();
}

} // namespace modDesignFile
