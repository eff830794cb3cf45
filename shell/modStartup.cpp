/*
 * Builds the one data manager with everything it depends on, prepares the program folder, fills
 * the table of windows opened by name, and takes the hub down again at the end.
 * InitialiseApplication runs the other steps in a fixed order and hands the hub to its caller,
 * while the global data manager keeps only a plain pointer to it. CloseApplication therefore has
 * to clear that pointer before the hub is destroyed. File and folder failures are raised as
 * dvError with number 75, except an unreadable Path.vs, which yields an empty directory.
 */
#include "modStartup.h"

#include "ProgramFolder.h"
#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsDisplayAccBooks.h"
#include "clsDisplayBalanceSheet.h"
#include "clsInformation.h"
#include "clsTextModePrinter.h"
#include "clsWindowOpener.h"
#include "dvError.h"
#include "frmCompanyFromServer.h"
#include "frmCompanyRestore.h"
#include "modToolsWindows.h"
#include "frmHelp.h"
#include "frmLogIn.h"
#include "frmHouseKeyShortcut.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "frmTransCarrier.h"
#include "frmTransProduction.h"
#include "frmTransVoucherAdd.h"
#include "frmTransList.h"
#include "frmHouseDisplay.h"
#include "frmTransModify.h"
#include "frmTransAdjustExise.h"
#include "frmTransClosingStock.h"
#include "frmTransForm21.h"
#include "frmTransFormsAdd.h"
#include "frmTransSerialNumber.h"
#include "frmTransStdNarration.h"
#include "frmUserMaster.h"
#include "frmUtilityMargeMaster.h"
#include "frmUtilitySaveFile.h"
#include "modConfigWindows.h"
#include "frmUtilGrid.h"
#include "frmUtilVchType.h"
#include "modCreateCompany.h"
#include "modMasterWindows.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "modQueryWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace modGloble {

// QDir::mkdir makes a single level, so the parent has to exist already; the callers here pass
// folders directly under the program folder.
void EnsureFolder(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    if (!QDir().mkdir(path))
        throw dvError(75, QStringLiteral("Path/File access error: ") + path, QStringLiteral("modGloble.EnsureFolder"));
}

namespace {

// Makes the program folder's Data folder the data directory and writes it into Path.vs.
QString WriteDefaultDataDirectory(const QString& pathFile)
{
    // The folder is made before Path.vs is written, so a failure to create it leaves the file as
    // it was and never naming a folder that could not be made.
    const QString data = ProgramFolder::path() + QStringLiteral("/Data");
    EnsureFolder(data);
    QFile file(pathFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw dvError(75, QStringLiteral("Path/File access error: ") + pathFile, QStringLiteral("modGloble.ReadDataDirectory"));
    file.write((data + QStringLiteral("\r\n")).toUtf8());
    file.close();
    return data.trimmed();
}

} // namespace

// Only the first line counts: "Data\r\nD:/Old" is cut at position 4 to "Data" and then resolved
// against the program folder. A file that starts with a line break is cut at 0 and treated as
// empty, even when a path follows on the second line.
QString ReadDataDirectory()
{
    const QString pathFile = ProgramFolder::file(QStringLiteral("Path.vs"));
    QFile file(pathFile);
    if (!file.exists())
        return WriteDefaultDataDirectory(pathFile);
    // An existing file that cannot be read is not replaced by the default, since it may still name
    // the user's real data directory.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString first = QString::fromUtf8(file.readAll());
    file.close();
    const int end = first.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0)
        first = first.left(end);
    first = first.trimmed();
    if (first.isEmpty()) {
        // A data directory of no name would make every company list and creation fail.
        const QString data = WriteDefaultDataDirectory(pathFile);
        clsInformation().Message(QStringLiteral("%1 names no data directory.\r\nThe default data directory %2 is used "
                                                "and written into it.")
                                     .arg(pathFile, data),
                                 clsInformation::IconWarning, clsInformation::StyleOk);
        return data;
    }
    return ProgramFolder::resolvePath(first);
}

// The caller owns the hub and should end it through CloseApplication, which also clears the global
// pointer set here. The hub gets its company object before it is made the global data manager, so
// code reaching it through DataManager() finds one.
std::unique_ptr<clsDataManager> InitialiseApplication()
{
    auto hub = std::make_unique<clsDataManager>();
    auto company = std::make_shared<clsCompany>();
    hub->setCompanyObject(company);
    InstallMasters(*hub);
    clsDisplayBalanceSheet::InstallYearEndProfit();
    SetDataManager(hub.get());
    modCreateCompany::Install();
    hub->setDataDirectory(ReadDataDirectory());
    PrepareProgramFolder();
    RegisterWindows();
    return hub;
}

void PrepareProgramFolder()
{
    const QString folder = ProgramFolder::path();
    EnsureFolder(folder + QStringLiteral("/Design"));
    EnsureFolder(folder + QStringLiteral("/Grid"));
    const QString itemList = ProgramFolder::file(QStringLiteral("Design/ItemLst.inf"));
    // Created only when missing, because opening for writing would empty an existing list. The
    // file is closed by the destructor, which leaves it with no content.
    if (!QFileInfo::exists(itemList)) {
        QFile file(itemList);
        if (!file.open(QIODevice::WriteOnly))
            throw dvError(75, QStringLiteral("Path/File access error: ") + itemList, QStringLiteral("modGloble.InitialiseApplication"));
    }
}

// Takes the caller's pointer by reference and leaves it null, so a second call only waits for the
// printer and returns. The connection is closed while the company object is still attached, and
// the global pointer is cleared before the hub is freed.
void CloseApplication(std::unique_ptr<clsDataManager>& hub)
{
    // Prints handed to the text-mode printer just before the close still reach it.
    clsTextModePrinter::Instance().WaitForJobs(30000);
    if (!hub)
        return;
    if (hub->CompanyConnection())
        hub->closeCompanyConnection();
    hub->setCompanyObject(nullptr);
    // Cleared only when the global pointer is this very hub, so closing one hub does not unhook
    // another installed since.
    if (HasDataManager() && &DataManager() == hub.get())
        SetDataManager(nullptr);
    hub.reset();
}

// Each registration ties a window's name to a function that builds it for a given owner; the
// windows themselves are built when they are opened, not here. A window opened by name has to be
// registered here or in one of the Register functions called below, under exactly the name its
// callers use.
void RegisterWindows()
{
    modConfigWindows::Register();
    clsWindowOpener::Register(QStringLiteral("frmHelp"), [](QWidget* owner) { return new frmHelp(owner); });
    clsWindowOpener::Register(QStringLiteral("frmUserMaster"), &frmUserMaster::Create);
    // No menu entry opens the keyboard shortcuts; they are reached by name.
    clsWindowOpener::Register(QStringLiteral("frmHouseKeyShortcut"),
                              [](QWidget* owner) { return new frmHouseKeyShortcut(owner); });
    clsWindowOpener::Register(QStringLiteral("frmUtilityMargeMaster"), &frmUtilityMargeMaster::Create);
    clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"),
                              [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    clsWindowOpener::Register(QStringLiteral("frmCompanyRestore"), [](QWidget* owner) { return new frmCompanyRestore(owner); });
    clsWindowOpener::Register(QStringLiteral("frmCompanyFromServer"),
                              [](QWidget* owner) { return new frmCompanyFromServer(owner); });
    modToolsWindows::Register();
    modMasterWindows::Register();
    frmTransBillByBill::Register();
    frmTransVoucherAdd::Register();
    frmTransInvAdd::Register();
    frmTransProduction::Register();
    frmTransCarrier::Register();
    frmTransSerialNumber::Register();
    frmTransClosingStock::Register();
    frmTransAdjustExise::Register();
    frmTransModify::Register();
    frmTransList::Register();
    frmHouseDisplay::Register();
    frmTransStdNarration::Register();
    frmTransFormsAdd::Register();
    frmTransForm21::Register();
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    clsWindowOpener::Register(QStringLiteral("frmUtilGrid"), [](QWidget* owner) { return new frmUtilGrid(owner); });
    modPrintingWindows::Register();
    modReportWindows::Register();
    modQueryWindows::Register();
    // The reports over several companies read another company only after its own login.
    clsDisplayAccBooks::setCompanyLogin([](const QString& databaseFile, const QString& companyName) {
        // The login belongs to the modal dialog in front, if there is one, so that it is not
        // opened behind or blocked by it; otherwise to the active window, which may be null.
        QWidget* owner = QApplication::activeModalWidget();
        return frmLogIn::LoginOtherCompany(databaseFile, companyName, owner ? owner : QApplication::activeWindow());
    });
}

} // namespace modGloble
