#include "clsCompanyLocation.h"

#include "db/dbKeyProvider.h"

#include <QDir>
#include <QFileInfo>

clsCompanyLocation clsCompanyLocation::OfFolder(const QString& companyFolder)
{
    return clsCompanyLocation(QDir(companyFolder).absolutePath());
}

clsCompanyLocation clsCompanyLocation::OfFile(const QString& file)
{
    return clsCompanyLocation(QFileInfo(file).absolutePath());
}

QString clsCompanyLocation::Code() const
{
    return QFileInfo(m_folder).fileName();
}

QString clsCompanyLocation::DatabaseFile() const
{
    return QDir(m_folder).filePath(QLatin1String(DatabaseName));
}

QString clsCompanyLocation::DataDirectory() const
{
    QDir folder(m_folder);
    folder.cdUp();
    return folder.absolutePath();
}

QByteArray clsCompanyLocation::Key() const
{
    return dbKeyProvider::key(DataDirectory());
}
