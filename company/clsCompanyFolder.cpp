#include "clsCompanyFolder.h"

#include "clsCompanyLocation.h"

#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFileInfo>

clsCompanyFolder clsCompanyFolder::Read(const QString& folderPath)
{
    clsCompanyFolder folder;
    folder.m_file = QDir(folderPath).filePath(QStringLiteral("Data.db"));
    if (modCreateCompany::IsTemporaryFolder(QFileInfo(folderPath).fileName()) ||
        !QFileInfo(folder.m_file).isFile())
        return folder;
    const QString damage = dbFileCheck::Damage(folder.m_file);
    if (!damage.isEmpty()) {
        folder.m_state = Damaged;
        folder.m_reason =
            QStringLiteral("The company database %1 is damaged: it %2.").arg(folder.m_file, damage);
        return folder;
    }
    try {
        auto connection = dbConnection::create();
        connection->openReadOnly(folder.m_file, clsCompanyLocation::OfFile(folder.m_file).Key());
        if (!connection->catalog().tableExists(QStringLiteral("COMPANY_MASTER"))) {
            folder.m_state = Damaged;
            folder.m_reason =
                QStringLiteral("The database %1 is damaged: it is no company database.").arg(folder.m_file);
            return folder;
        }
        folder.m_name = connection->scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER"))
                            .toString()
                            .trimmed();
        folder.m_state = Company;
        if (folder.m_name.isEmpty()) {
            folder.m_state = Damaged;
            folder.m_reason =
                QStringLiteral("The company database %1 is damaged: it holds no company record.")
                    .arg(folder.m_file);
        }
    } catch (const dvError& failure) {
        folder.m_state = failure.Number() == dvErr::DamagedDatabase ? Damaged : Unreadable;
        folder.m_reason = failure.Description();
    } catch (const std::exception& failure) {
        folder.m_state = Unreadable;
        folder.m_reason = QString::fromUtf8(failure.what());
    }
    return folder;
}
