/*
 * Sorts one folder of the data directory into a state for the company list, going from the
 * cheapest test to the dearest: the folder and its location, the file's soundness, then the opened
 * database and its company record. The first test that fails settles the state and the reason.
 * Failures thrown while the database is opened or queried become a state too, so one bad folder
 * need not stop the listing of the others.
 */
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
    const clsCompanyLocation location = clsCompanyLocation::OfFolder(folderPath);
    folder.m_file = location.DatabaseFile();
    // The state is still NoCompany here, with no reason given; only the file is filled in.
    if (modCreateCompany::IsTemporaryFolder(QFileInfo(folderPath).fileName()) || !location.Exists())
        return folder;
    const bool onServer = location.OnServer();
    // The file check is for companies kept in a file; one on a server passes with an empty damage
    // text and is judged by opening it.
    const QString damage = onServer ? QString() : dbFileCheck::Damage(folder.m_file);
    if (!damage.isEmpty()) {
        folder.m_state = Damaged;
        folder.m_reason =
            QStringLiteral("The company database %1 is damaged: it %2.").arg(folder.m_file, damage);
        return folder;
    }
    try {
        const auto connection = location.OpenForReading();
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
        // The name was trimmed, so one of blanks only counts as missing and turns Company into
        // Damaged.
        if (folder.m_name.isEmpty()) {
            folder.m_state = Damaged;
            folder.m_reason =
                QStringLiteral("The company database %1 is damaged: it holds no company record.")
                    .arg(folder.m_file);
        }
    } catch (const dvError& failure) {
        folder.m_state = failure.Number() == dvErr::DamagedDatabase ? Damaged : Unreadable;
        folder.m_reason = failure.Description();
        // The state stays Unreadable; the flag alone tells this case from other failures.
        if (onServer && failure.Number() == dvErr::FileNotFound) {
            folder.m_goneFromServer = true;
            folder.m_reason = QStringLiteral("The company of the folder %1 is no longer on its server: %2\r\n"
                                             "Only its folder here is left of it, with its backups if it has any: deleting "
                                             "the company (or the folder) takes it off this computer's list.")
                                  .arg(QDir::toNativeSeparators(folderPath), failure.Description());
        }
    } catch (const std::exception& failure) {
        folder.m_state = Unreadable;
        folder.m_reason = QString::fromUtf8(failure.what());
    }
    return folder;
}
