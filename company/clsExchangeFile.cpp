#include "clsExchangeFile.h"

#include "ProgramFolder.h"
#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kConfigType = QStringLiteral("FilePath");

QString Absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(ProgramFolder::resolvePath(path.trimmed())).absoluteFilePath());
}

} // namespace

QString clsExchangeFile::ConfigOn(Kind kind)
{
    switch (kind) {
    case Masters45:
        return QStringLiteral("Masters45");
    case Vouchers45:
        return QStringLiteral("Voucher45");
    case MastersXml:
        return QStringLiteral("MastersXML");
    case Masters54:
        return QStringLiteral("Masters54");
    case Vouchers54:
        return QStringLiteral("Voucher54");
    }
    return QString();
}

QString clsExchangeFile::DefaultFolder(Kind kind)
{
    const QDir program(ProgramFolder::path());
    if (kind == Masters45 || kind == Vouchers45)
        return QDir::cleanPath(program.filePath(QStringLiteral("Tally/Data")));
    return QDir::cleanPath(program.absolutePath());
}

QString clsExchangeFile::DefaultFile(Kind kind)
{
    const QDir folder(DefaultFolder(kind));
    switch (kind) {
    case Masters45:
        return folder.filePath(QStringLiteral("LEDLIST.SDF"));
    case MastersXml:
        return folder.filePath(QStringLiteral("Master.xml"));
    case Masters54:
        return folder.filePath(QStringLiteral("MASTER.SDF"));
    case Vouchers45:
    case Vouchers54:
        break;
    }
    return folder.filePath(QStringLiteral("DAYBOOK.SDF"));
}

QString clsExchangeFile::Proposed(Kind kind)
{
    const QString remembered = DataManager().GetEntryConfig(kConfigType, ConfigOn(kind)).trimmed();
    return remembered.isEmpty() ? DefaultFile(kind) : Absolute(remembered);
}

bool clsExchangeFile::Remember(Kind kind, const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    // The file is proposed again only when its whole path fits the remembered entry: a cut
    // path would name another file.
    const QString absolute = Absolute(path);
    if (dbConnection* db = DataManager().CompanyConnection()) {
        const int length = db->catalog().definedSize(QStringLiteral("ENTRY_CONFIG"), QStringLiteral("CONFIG_VALUE"));
        if (length > 0 && absolute.size() > length)
            return false;
    }
    return DataManager().SaveEntryConfig(kConfigType, ConfigOn(kind), absolute);
}

bool clsExchangeFile::PrepareFolder(Kind kind, const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(Absolute(path)).absolutePath());
    if (folder != DefaultFolder(kind) || QFileInfo(folder).isDir())
        return true;
    return QDir().mkpath(folder);
}
