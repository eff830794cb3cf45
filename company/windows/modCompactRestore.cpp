#include "modCompactRestore.h"

#include "IMainWindow.h"
#include "clsCompactBackup.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modFeatureMenus.h"

#include <QFileInfo>

namespace modCompactRestore {

bool CompactDataRestore(QWidget* owner)
{
    const QString file = clsCompactBackup::RestoreFile();
    if (!QFileInfo::exists(file)) {
        modGloble::ShowMessage(QStringLiteral("No Compact Data Backup Found !!!!"), clsInformation::IconWarning,
                               clsInformation::StyleOk);
        return false;
    }
    if (modGloble::ShowMessage(QStringLiteral("Please Take Backup Before Any Working !!!!\r\nDo You Want Restore Data Backup ???"),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
        return false;
    if (!frmUserPassword::ConfirmAdmin(owner))
        return false;
    if (modGloble::ShowMessage(QStringLiteral("Do You Have Current Backup ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0 &&
        !clsCompactBackup::ExportDataInCompact(QStringLiteral("restore")))
        return false;
    if (!clsCompactBackup::RestoreDataFromCompact(file))
        return false;
    // The settings, years and names the company holds come from the restored tables now.
    clsCompany& company = CompanyObject();
    company.Load1();
    DataManager().Constants().RefreshConstants();
    for (int group : {1, 2, 3, 6})
        modGloble::BuildFeatureMenus(group);
    if (IMainWindow* main = IMainWindow::Current())
        main->ShowCompanyCaptions();
    return true;
}

} // namespace modCompactRestore
