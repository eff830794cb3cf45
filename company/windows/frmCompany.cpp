/*
 * Shows the data directory's company folders in a grid and does one job on the chosen row: open,
 * delete, back up, compact, restore or move, as m_formType says. The list is read when the window
 * is first shown, so the form type must be set by then. ActOnRow puts the chosen folder's database
 * path and code into the hub, and the jobs take them from there. ConfirmSuperUser stands before
 * restoring, compacting, moving and, as a rule, deleting. GetDirectoryList fills the grid together
 * with m_unusable and m_goneFromServer, two records keyed by folder name that decide what a row
 * still allows.
 */
#include "frmCompany.h"
#include "db/dbValue.h"
#include "ui/modTwips.h"

#include "clsCompanyLocation.h"
#include "IMainWindow.h"

#include "SmartStatusBar.h"
#include "ui/VSFlexGrid.h"
#include "clsCompany.h"
#include "clsCompanyFolder.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "frmCompanyNew.h"
#include "frmLogIn.h"
#include "clsCompanyFiles.h"
#include "dvError.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "ui/VSFlexGridConstants.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modFeatureMenus.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {


constexpr modTwips::Unit TwipsPerPixel{};

QString ProgramVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

} // namespace


QString frmCompany::CompanyCaption()
{
    const clsCompany& company = CompanyObject();
    return clsInformation::ProgramTitle() + QStringLiteral(" v") + ProgramVersion() + QStringLiteral(" :   Company - ") +
           company.Name1() + QStringLiteral("    F.Y. (   From ") + dbValue::shownText(company.FinYearFrom()) +
           QStringLiteral(" to ") + dbValue::shownText(company.FinYearTo()) + QStringLiteral("   )");
}

frmCompany::frmCompany(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompany"));
    setWindowTitle(QStringLiteral("Company"));
    setStyleSheet(QStringLiteral("frmCompany { background: rgb(236, 233, 216); }"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("Trebuchet MS"), 10);
    labelFont.setBold(true);
    m_label->setFont(labelFont);
    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfCompany"));
    m_grid->setCols(3);
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("Company Name"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("Code"));
    m_grid->setColWidth(0, 4500);
    m_grid->setColWidth(1, 1700);
    // Column 2 carries the folder's full path. It is shown for deletion alone, yet ActOnRow finds
    // the company by it whatever the form type, so it has to be filled even while hidden.
    m_grid->setColWidth(2, 4500);
    m_grid->setSelectionMode(1);
    m_display = new VSFlexGrid(this);
    m_display->setObjectName(QStringLiteral("vsfDisplay"));
    m_display->setCols(BackupColumns);
    m_display->setRows(1);
    m_display->setFixedRows(1);
    m_display->setFixedCols(0);
    m_display->setTextMatrix(0, 1, QStringLiteral("Code"));
    m_display->setTextMatrix(0, BackupKindCol, QStringLiteral("Made"));
    m_display->setTextMatrix(0, BackupVouchersCol, QStringLiteral("Vouchers"));
    m_display->setTextMatrix(0, BackupLastCol, QStringLiteral("Last Voucher"));
    m_display->setTextMatrix(0, BackupCompanyCol, QStringLiteral("Company"));
    m_display->setColWidth(0, 2400);
    m_display->setColWidth(1, 4500);
    m_display->setColWidth(BackupKindCol, 2000);
    m_display->setColWidth(BackupVouchersCol, 1000);
    m_display->setColWidth(BackupLastCol, 1300);
    m_display->setColWidth(BackupCompanyCol, 2500);
    m_display->setSelectionMode(1);
    m_display->hide();
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setFixedHeight(24);
    layout->addWidget(m_label);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_display, 1);
    layout->addWidget(m_statusBar);
    resize((4500 + 1700) / TwipsPerPixel + 60, 360);

    connect(m_grid, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsfCompany_KeyDown(keyCode, shift); });
    connect(m_grid, &VSFlexGrid::KeyPress, this, [this](int& keyAscii) { vsfCompany_KeyPress(keyAscii); });
    connect(m_display, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsfDisplay_KeyDown(keyCode, shift); });
    connect(m_grid, &VSFlexGrid::DblClick, this, [this]() {
        if (!m_grid->TextMatrix(m_grid->Row(), 1).isEmpty())
            ActOnRow();
    });
}

frmCompany::~frmCompany() = default;

// The flag is set before Form_Load runs, because loading can put up a message box and so let
// further events in; a second show event then finds the work begun and does not start it again.
// Hiding and showing the window later keeps the list as it was read.
void frmCompany::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QDialog::showEvent(event);
    m_grid->setFocus();
}

void frmCompany::Form_Load()
{
    try {
        ShowBusy(QStringLiteral("Loading . . ."));
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        StepBusyNoText();
        CheckFormType();
        StepBusyNoText();
        GetDirectoryList(DataManager().DataDirectory());
        // OpenCompany takes an empty user name after the login as a refusal, so a name left by an
        // earlier login is wiped before a company is chosen.
        CompanyObject().UserMaster().setName1(QString());
        m_statusBar->setMessage(QStringLiteral("Press < Enter > For Select Company"));
        HideBusy();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("Form_Load"));
    }
}

void frmCompany::CheckFormType()
{
    m_label->setText(QStringLiteral("( Data Directory : ") + DataManager().DataDirectory() + QStringLiteral(" )"));
    m_grid->setColWidth(1, 1700);
    static const char* const captions[] = {"Select Company For Operation", "Select Company For Deletion",
                                           "Select Company For Backup", "Select Company For Rebuild Data",
                                           "Select Company For Restore Data", "Select Company For Moving"};
    // Types count from 1 and the captions from 0, so type 3 takes captions[2], the backup. The
    // range test keeps another number from reading outside the array; the title then stays
    // "Company".
    if (m_formType >= 1 && m_formType <= MoveFormType)
        setWindowTitle(QString::fromLatin1(captions[m_formType - 1]));
    // Column 1 holds the backup folder's path. It is hidden and not removed, since RestoreBackup
    // and DeleteBackup read it back from the chosen row.
    if (m_formType == 5 && m_display->Cols() > 1)
        m_display->setColHidden(1, true);
    m_grid->setColHidden(2, m_formType != 2);
}

// Reads the folders under the path one after another and tells three kinds apart: usable
// companies, unusable ones and folders that are no company, which are passed over. The first two
// go to the grid, the usable ones on top. The busy display is still up after a full reading, so
// the callers end it with HideBusy.
void frmCompany::GetDirectoryList(const QString& strPath)
{
    try {
        const QDir folder(strPath);
        // The grid is cut back to its header and one blank row first. When the path is missing the
        // method returns with just that, and the blank code keeps ActOnRow from being called.
        m_grid->setRows(2);
        for (int c = 0; c < 3; ++c)
            m_grid->setTextMatrix(1, c, QString());
        if (strPath.isEmpty() || !folder.exists()) {
            modGloble::ShowMessage(QStringLiteral("Data Directory Path Not Exist\r\n") +
                                       clsDataManager::DataDirectoryNamed(strPath) +
                                       QStringLiteral("\r\nPlease Specify Data Directory Correctly"),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            return;
        }
        StepBusy(QStringLiteral("Get Company Name . . ."));
        struct Row
        {
            QString name, code, path;
        };
        std::vector<Row> rows;
        std::vector<Row> unusable;
        // Both records are emptied with the list they describe; otherwise a company restored since
        // the last reading would still be refused by ActOnRow.
        m_unusable.clear();
        m_goneFromServer.clear();
        for (const QFileInfo& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            StepBusyNoText();
            const clsCompanyFolder company = clsCompanyFolder::Read(sub.absoluteFilePath());
            if (company.state() == clsCompanyFolder::Company) {
                rows.push_back({company.name(), sub.fileName(), sub.absoluteFilePath()});
            } else if (company.state() != clsCompanyFolder::NoCompany) {
                // Listed, so the user sees that the folder is there and what is wrong with it.
                unusable.push_back({company.state() == clsCompanyFolder::Damaged ? DamagedCaption() : UnreadableCaption(),
                                    sub.fileName(), sub.absoluteFilePath()});
                // A company gone from its server stands in both records: m_unusable blocks it, and
                // this one lets deletion through all the same.
                if (company.goneFromServer())
                    m_goneFromServer.insert(sub.fileName());
                // The reason is kept by folder name, the same text as the Code column, for
                // ActOnRow to show. Damage adds the advice to restore; for a company that cannot
                // be read the reason stands alone.
                m_unusable.insert(sub.fileName(), company.state() == clsCompanyFolder::Damaged
                                                      ? company.reason() + QStringLiteral("\r\n") +
                                                            RestoreAdvice(sub.absoluteFilePath())
                                                      : company.reason());
            }
        }
        // Names are compared without regard to case, and a stable sort leaves equal names in the
        // order the directory gave them: folders C01 and C02 that both hold "Shop" stay C01, C02.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
        rows.insert(rows.end(), unusable.begin(), unusable.end());
        // One row more than the companies, for the header, and at least 2 so that row 1 exists for
        // setRow: no company gives 2 rows, three give 4.
        m_grid->setRows(std::max<int>(2, int(rows.size()) + 1));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            m_grid->setTextMatrix(int(i) + 1, 0, rows[i].name);
            m_grid->setTextMatrix(int(i) + 1, 1, rows[i].code);
            m_grid->setTextMatrix(int(i) + 1, 2, rows[i].path);
        }
        m_grid->setRow(1);
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("GetDirectoryList"));
    }
}

void frmCompany::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_display->isVisible() && m_display->hasFocus()) {
            HideBackupList();
            return;
        }
        reject();
        return;
    }
    if (event->key() == Qt::Key_F10) {
        int key = event->key();
        modGloble::CommonFormKeyDown(this, key, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCompany::vsfCompany_KeyDown(int& keyCode, int)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == Qt::Key_Space) {
        keyCode = 0;
        if (!m_grid->TextMatrix(m_grid->Row(), 1).isEmpty())
            ActOnRow();
    } else if (keyCode == Qt::Key_Escape) {
        keyCode = 0;
        reject();
    }
}

void frmCompany::vsfCompany_KeyPress(int& keyAscii)
{
    if (keyAscii <= 32)
        return;
    const QString typed = QString(QChar(keyAscii));
    // The search starts at row 1 on each key, so a letter goes to the first name that begins with
    // it, whatever row is current: with Cloth, Shoes and Silk listed, "s" goes to Shoes.
    for (int r = 1; r < m_grid->Rows(); ++r) {
        if (m_grid->TextMatrix(r, 0).startsWith(typed, Qt::CaseInsensitive)) {
            m_grid->setRow(r);
            m_grid->ShowCell(r, 0);
            break;
        }
    }
    keyAscii = 0;
}

// Asks for the super user's password and tells whether the job may go on. The stored password
// comes from the company's own database, or from the backup in backupFolder when the company is
// listed as unusable. With passwordRequired a company that has no password is refused without a
// prompt; otherwise ConfirmCompanySuperUser decides. The hub's path and code must already be those
// of the chosen row.
bool frmCompany::ConfirmSuperUser(bool passwordRequired, const QString& backupFolder)
{
    clsDataManager& hub = DataManager();
    if (!backupFolder.isEmpty() && m_unusable.contains(hub.CompanyCode())) {
        // The company's own database cannot tell its password: the backup that is to replace
        // it must, so that only its super user can bring it back.
        QString stored;
        try {
            stored = clsCompanyFiles::SuperUserStoredPassword(QDir(backupFolder).filePath(QStringLiteral("Data.db")),
                                                              clsCompanyLocation::OfFile(hub.DataPath()).Key());
        } catch (const dvError& failure) {
            TellFailure(QStringLiteral("The backup cannot be read"),
                        failure.Number() == dvErr::DamagedDatabase
                            ? clsCompanyFiles::DamagedBackupNotice(backupFolder,
                                                                   clsCompanyLocation::OfFile(hub.DataPath()).Key())
                            : failure.Description());
            return false;
        }
        bool typedWrong = false;
        // An empty stored password ends the test before the prompt: a backup without a password
        // confirms nobody, and typedWrong stays false, so no message about a wrong one appears.
        const bool confirmed =
            !stored.isEmpty() && frmUserPassword::AskPassword(frmUserPassword::AdminPrompt, stored, this, &typedWrong);
        TellWrongPassword(typedWrong);
        return confirmed;
    }
    if (!hub.ConnectCompanyDataBase(false))
        return false;
    bool confirmed = false;
    bool typedWrong = false;
    if (!passwordRequired || !CompanyObject().SuperUserStoredPassword().isEmpty())
        confirmed = frmUserPassword::ConfirmCompanySuperUser(this, &typedWrong);
    // Closed before the caller goes on, whatever the answer: the database about to be deleted,
    // replaced, compacted or moved should not be held open by this connection.
    hub.closeCompanyConnection();
    TellWrongPassword(typedWrong);
    return confirmed;
}

void frmCompany::TellWrongPassword(bool typedWrong)
{
    // An abandoned prompt is the user's own choice; a password typed wrong is told, so that a
    // refused restore (or deletion, move, compaction) is never taken for one done.
    if (typedWrong)
        modGloble::ShowMessage(QStringLiteral("The Super User's password is not right: nothing was done and the "
                                              "company is as it was."),
                               clsInformation::IconStop, clsInformation::StyleOk);
}

QString frmCompany::DamagedCaption()
{
    return QStringLiteral("** Damaged company database **");
}

QString frmCompany::UnreadableCaption()
{
    return QStringLiteral("** Company database cannot be read **");
}

QString frmCompany::RestoreAdvice(const QString& companyFolder)
{
    const QString newest = clsError::NewestBackup(companyFolder);
    return newest.isEmpty()
               ? QStringLiteral("Restore the company from a backup (Company > Restore).")
               : QStringLiteral("Restore the company from its backup of %1 (Company > Restore).").arg(newest);
}

void frmCompany::ActOnRow()
{
    const int row = m_grid->Row();
    clsDataManager& hub = DataManager();
    // A damaged company can still have a backup put in its place, and one no longer on its
    // server be taken off the list.
    const QString code = m_grid->TextMatrix(row, 1);
    // For a folder in m_unusable the stored reason is shown and the job refused, with two ways
    // through. A damaged company is refused for opening or backup but reaches ShowBackupList under
    // type 5; one gone from its server also reaches DeleteCompany under type 2.
    if (const auto found = m_unusable.constFind(code);
        found != m_unusable.constEnd() && m_formType != 5 && !(m_formType == 2 && m_goneFromServer.contains(code))) {
        modGloble::ShowMessage(*found, clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    // The list hands the company on by its folder.
    const clsCompanyLocation location = clsCompanyLocation::OfFolder(m_grid->TextMatrix(row, 2));
    // Both are set before the switch, because the jobs and ConfirmSuperUser take the company from
    // the hub and not from the grid.
    hub.setDataPath(location.DatabaseFile());
    hub.setCompanyCode(location.Code());
    switch (m_formType) {
    case 1:
        OpenCompany();
        return;
    case 2:
        DeleteCompany();
        return;
    case 3:
        BackUpCompany();
        return;
    case 4:
        // Compacting a company is for its super user only.
        if (!ConfirmSuperUser())
            return;
        CompactCompany();
        return;
    case 5:
        ShowBackupList();
        return;
    case MoveFormType:
        MoveCompany();
        return;
    default:
        modGloble::ShowMessage(QStringLiteral("Invalid Index Value"), clsInformation::IconWarning, clsInformation::StyleOk);
        return;
    }
}

// HideBusy comes first: a failure can break off a step that had put the busy display up, and it
// would otherwise still stand there with the message.
void frmCompany::TellFailure(const QString& what, const QString& why)
{
    HideBusy();
    modGloble::ShowMessage(what + QStringLiteral(":\r\n") + why, clsInformation::IconStop, clsInformation::StyleOk);
}

void frmCompany::BackUpCompany()
{
    if (modGloble::ShowMessage(QStringLiteral("Do You Want BackUp\r\nThis Company Data ????"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0)
        return;
    try {
        StepBusy(QStringLiteral("Create Backup File . . ."));
        clsCompanyFiles::BackUpCompany(DataManager().DataPath());
        HideBusy();
        modGloble::ShowMessage(QStringLiteral("Data Backup Successfully\r\nCompleted In Your Data Directory"),
                               clsInformation::IconInformation, clsInformation::StyleOk);
    } catch (const dvError& failure) {
        // Damage is told in two ways: the full finding goes to the log, and the user gets the
        // notice with the company's name. Another dvError is shown with its own description, and
        // anything else goes to the common handler.
        if (failure.Number() == dvErr::DamagedDatabase) {
            // What the check found is for Error.log; the user is told what to do.
            const QString company = m_grid->TextMatrix(m_grid->Row(), 0).trimmed();
            DataManager().Error().Log(QStringLiteral("frmCompany"), QStringLiteral("BackUpCompany"),
                                      failure.Number(), failure.Description());
            TellFailure(QStringLiteral("No backup was made of the company \"%1\"").arg(company),
                        QStringLiteral("the backups made before are kept.\r\n") +
                            clsError::DamagedCompanyNotice(company, failure.Description()));
        } else
            TellFailure(QStringLiteral("No backup was made"), failure.Description());
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("BackUpCompany"));
    }
}

// Asks two questions, and as a rule the super user's password, before a file is touched. After a
// failed removal the list is read again as after a good one, because some of the folder may be
// gone by then.
void frmCompany::DeleteCompany()
{
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Delete This Company Data ????"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0)
        return;
    if (modGloble::ShowMessage(QStringLiteral("Are You Sure Delete This Company Data ????\r\n"
                                              "If You Delete This Company Then You Never Recover This Company Data"),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
        return;
    clsDataManager& hub = DataManager();
    // The company's database is out of reach here, so the front one of its backups gives the
    // password. Its code is in m_unusable as well, which leads ConfirmSuperUser to the backup.
    // With no backups left the two questions suffice.
    if (m_goneFromServer.contains(hub.CompanyCode())) {
        // Nothing of its books is left but its backups here: their super user says so, when
        // there are any.
        const auto backups = clsCompanyFiles::BackupFolders(clsCompanyLocation::OfFile(hub.DataPath()).Folder());
        if (!backups.empty() && !ConfirmSuperUser(true, backups.front().path))
            return;
    } else if (!ConfirmSuperUser(true)) {
        return;
    }
    try {
        StepBusy(QStringLiteral("Removing Data File . . ."));
        StepBusy(QStringLiteral("Removing Data Directory . . ."));
        const QStringList left = clsCompanyFiles::DeleteCompany(clsCompanyLocation::OfFile(hub.DataPath()).Folder());
        for (int r = 1; r < m_grid->Rows(); ++r)
            for (int c = 0; c < m_grid->Cols(); ++c)
                m_grid->setTextMatrix(r, c, QString());
        HideBusy();
        if (left.isEmpty())
            modGloble::ShowMessage(QStringLiteral("Company Successfully Deleted"), clsInformation::IconInformation,
                                   clsInformation::StyleOk);
        else
            TellFailure(QStringLiteral("The company was not deleted completely; these could not be removed"),
                        left.join(QStringLiteral("\r\n")));
    } catch (const dvError& failure) {
        TellFailure(QStringLiteral("The company was not deleted"), failure.Description());
    }
    GetDirectoryList(hub.DataDirectory());
    HideBusy();
}

void frmCompany::ShowBackupList()
{
    m_display->show();
    m_display->setRows(1);
    m_display->setTextMatrix(0, 0, QStringLiteral("From - ") + m_grid->TextMatrix(m_grid->Row(), 0));
    m_display->setFocus();
    // Newest first, each by the date and time it was taken, how it was made and what it holds,
    // so the user sees which one is the morning's.
    const clsCompanyLocation company = clsCompanyLocation::OfFile(DataManager().DataPath());
    const std::vector<clsBackupFolder::Entry> folders = clsCompanyFiles::BackupFolders(company.Folder());
    m_display->setRows(int(folders.size()) + 1);
    const QByteArray key = folders.empty() ? QByteArray() : company.Key();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const int row = int(i) + 1;
        const clsBackupFolder::Contents held = clsBackupFolder::ReadContents(folders[i].path, key);
        m_display->setTextMatrix(row, 0, folders[i].Caption());
        m_display->setTextMatrix(row, 1, folders[i].path);
        m_display->setTextMatrix(row, BackupKindCol, clsBackupFolder::KindCaption(held.kind));
        // An unreadable backup keeps its row with date, path and kind, so the user sees that it
        // exists; the note takes the place of the voucher count.
        if (!held.readable) {
            m_display->setTextMatrix(row, BackupVouchersCol, QStringLiteral("cannot be read"));
            m_display->setTextMatrix(row, BackupLastCol, QString());
            m_display->setTextMatrix(row, BackupCompanyCol, QString());
            continue;
        }
        m_display->setTextMatrix(row, BackupVouchersCol, QString::number(held.vouchers));
        m_display->setTextMatrix(row, BackupLastCol,
                                 held.lastVoucher.isValid() ? dbValue::shownText(held.lastVoucher) : QString());
        m_display->setTextMatrix(row, BackupCompanyCol, held.company);
    }
    // The newest backup is the one offered first; the test leaves the selection alone when the
    // list holds nothing but its header.
    if (m_display->Rows() > 1)
        m_display->setRow(1);
}

void frmCompany::HideBackupList()
{
    m_display->hide();
    m_grid->setFocus();
}

void frmCompany::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == Qt::Key_Space) {
        keyCode = 0;
        RestoreBackup();
    } else if (keyCode == Qt::Key_D && shift == vbAltMask) {
        keyCode = 0;
        DeleteBackup();
    } else if (keyCode == Qt::Key_Escape) {
        keyCode = 0;
        HideBackupList();
    }
}

// Puts the chosen backup in the place of the company's books, after a question and the super
// user's password. The backup list is closed at the end on success and on failure alike; No to the
// first question or a refused password leaves it open for another choice.
void frmCompany::RestoreBackup()
{
    const int row = m_display->Row();
    if (row < 1 || m_display->TextMatrix(row, 0).isEmpty())
        return;
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Restore\r\nThis Company Data ????"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0)
        return;
    const QString folder = m_display->TextMatrix(row, 1);
    // The folder matters when the company is unusable: the password is then read from this backup.
    // For a company that can be read its own password counts, not the backup's.
    if (!ConfirmSuperUser(true, folder))
        return;
    clsDataManager& hub = DataManager();
    try {
        StepBusy(QStringLiteral("Restore Backup File . . ."));
        // Another company's backup is restored only when the user says so, asked there.
        if (!clsCompanyFiles::RestoreBackup(hub.DataPath(), folder)) {
            // False means the user said no to another company's backup, so there is neither a
            // success nor a failure to report.
            HideBusy();
            HideBackupList();
            return;
        }
        HideBusy();
        modGloble::ShowMessage(QStringLiteral("Data Restoration Successfully Completed"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
        // A company that was damaged is listed by its name again.
        const QString code = hub.CompanyCode();
        GetDirectoryList(hub.DataDirectory());
        HideBusy();
        // GetDirectoryList has put the selection on row 1 and may have moved the company, say from
        // the damaged ones at the bottom to its place by name, so its row is looked up by the
        // code.
        for (int r = 1; r < m_grid->Rows(); ++r)
            if (m_grid->TextMatrix(r, 1) == code)
                m_grid->setRow(r);
    } catch (const dvError& failure) {
        TellFailure(QStringLiteral("The backup was not restored and the company is as it was"), failure.Description());
    } catch (...) {
        hub.Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("vsfDisplay_KeyDown"));
    }
    HideBackupList();
}

// Removes one backup folder and not the company. Both questions and the password come first. The
// list is closed afterwards rather than corrected, and ShowBackupList reads the folders anew the
// next time.
void frmCompany::DeleteBackup()
{
    const int row = m_display->Row();
    if (row < 1 || m_display->TextMatrix(row, 0).isEmpty())
        return;
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Delete \r\nThis Backup Data ????"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0)
        return;
    if (modGloble::ShowMessage(QStringLiteral("Are You Sure Delete This Backup Data ????\r\nIf You Delete This Backup Then\r\n"
                                              "You Never Recover This Backup Data"),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
        return;
    const QString folder = m_display->TextMatrix(row, 1);
    if (!ConfirmSuperUser(true, folder))
        return;
    StepBusy(QStringLiteral("Removing Data File . . ."));
    StepBusy(QStringLiteral("Removing Data Directory . . ."));
    const QStringList left = clsCompanyFiles::DeleteBackup(folder);
    HideBusy();
    if (left.isEmpty())
        modGloble::ShowMessage(QStringLiteral("Backup Successfully Deleted"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
    else
        TellFailure(QStringLiteral("The backup was not deleted; these could not be removed"), left.join(QStringLiteral("\r\n")));
    HideBackupList();
}

void frmCompany::CompactCompany()
{
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Compact Your Data ?"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) != 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool compacted = DataManager().ReBuildDatabase(DataManager().DataPath());
    QGuiApplication::restoreOverrideCursor();
    // The compaction reports its own failures; success is told only after a real success.
    if (compacted)
        modGloble::ShowMessage(QStringLiteral("Data Compact Successfully Completed"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
}

// Moves the books the other way from where they are: from a file to a server through the
// frmCompanyNew window, from a server to a file through MoveToFile. Both ways need the super
// user's confirmation, and both end by reading the list again and selecting the company by its
// code.
void frmCompany::MoveCompany()
{
    clsDataManager& hub = DataManager();
    const clsCompanyLocation company = clsCompanyLocation::OfFile(hub.DataPath());
    const QString code = company.Code();
    if (!company.OnServer()) {
        // Where on the server, asked as a new company's is.
        if (!ConfirmSuperUser())
            return;
        frmCompanyNew window(this);
        window.setFormType(frmCompanyNew::MoveMode);
        window.setMovedFolder(company.Folder());
        window.exec();
    } else {
        if (modGloble::ShowMessage(QStringLiteral("Do You Want Move This Company's Books\r\nFrom The Server To This "
                                                  "Computer ????"),
                                   clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
            return;
        if (!ConfirmSuperUser())
            return;
        try {
            StepBusy(QStringLiteral("Moving The Company . . ."));
            // A text that comes back means the books were moved but something is left to tell; it
            // is added to the message and turns the icon into a warning.
            const QString left = clsCompanyFiles::MoveToFile(company.Folder());
            HideBusy();
            modGloble::ShowMessage(QStringLiteral("The Company's Books Are Moved To This Computer") +
                                       (left.isEmpty() ? QString() : QStringLiteral("\r\n") + left),
                                   left.isEmpty() ? clsInformation::IconInformation : clsInformation::IconWarning,
                                   clsInformation::StyleOk);
        } catch (const dvError& failure) {
            TellFailure(QStringLiteral("The company was not moved and is on its server as it was"), failure.Description());
        } catch (...) {
            hub.Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("MoveCompany"));
        }
    }
    GetDirectoryList(hub.DataDirectory());
    HideBusy();
    for (int r = 1; r < m_grid->Rows(); ++r)
        if (m_grid->TextMatrix(r, 1) == code)
            m_grid->setRow(r);
}

// Takes back what an opening may have set before it broke off: caption, backup timer, user,
// company name and connection. OpenCompany calls it from its catch block whatever step failed, so
// it clears things that were perhaps not reached yet.
void frmCompany::UndoOpening()
{
    clsDataManager& hub = DataManager();
    if (IMainWindow* main = IMainWindow::Current()) {
        main->ResetMainCaption();
        main->setAutoBackupTimer(0);
    }
    CompanyObject().UserMaster().Clear();
    CompanyObject().setName1(QString());
    hub.closeCompanyConnection();
}

// Connects, logs the user in, loads the company and fits the main window to it, in that order,
// then closes the dialog as accepted. A failed connection or login returns false after taking back
// by hand the little done so far; an exception goes through UndoOpening.
bool frmCompany::OpenCompany()
{
    clsDataManager& hub = DataManager();
    clsCompany& company = CompanyObject();
    m_opened = false;
    try {
        // Named from the list until its record is read, so a failure on the way names it.
        company.setName1(m_grid->TextMatrix(m_grid->Row(), 0));
        if (!hub.ConnectCompanyDataBase(true)) {
            company.setName1(QString());
            return false;
        }
        const bool loggedIn = frmLogIn::LoginOpenCompany(m_grid->TextMatrix(m_grid->Row(), 0), this);
        QCoreApplication::processEvents();
        // Both tests count: a login that reports success but leaves no user name is still taken as
        // refused. The connection has to be closed by hand, since no exception brings UndoOpening
        // into play.
        if (!loggedIn || company.UserMaster().Name1().isEmpty()) {
            company.setName1(QString());
            hub.closeCompanyConnection();
            if (IMainWindow* main = IMainWindow::Current())
                main->setAutoBackupTimer(0);
            return false;
        }
        StepBusy(QStringLiteral("Opening Company Data . . ."));
        IMainWindow* main = IMainWindow::Current();
        if (main)
            main->ApplyUserMenus();
        // The company is loaded before the feature menus are built, because they are made from its
        // settings.
        company.Load1();
        hub.Constants().RefreshConstants();
        // The four FeatureGroup values: general, accounting and inventory features and the
        // inventory labels. 4 and 5 are no groups there and would change nothing.
        for (int group : {1, 2, 3, 6})
            modGloble::BuildFeatureMenus(group);
        if (main) {
            main->ShowCompanyCaptions();
            // Without general settings the timer is given 0, the same value that UndoOpening and a
            // refused login pass.
            const auto general = company.ConfigGenral();
            main->setAutoBackupTimer(general ? general->AutoBackupTime() : 0);
        }
        // This comes after the loading, so an opening that breaks off earlier is not entered as a
        // login.
        company.UpdateUserLogIn(QStringLiteral("LOGIN"));
        if (main)
            main->setUsersMenuVisible(company.UserMaster().UserTypeNumber() != 2);
        // Every page is read once now, beside the user's work: damage no opening meets is
        // told before more is entered.
        hub.StartWholeFileCheck();
        // Set before accept, which ends the dialog and may run code that asks whether a company
        // was opened.
        m_opened = true;
        accept();
        HideBusy();
        return true;
    } catch (...) {
        // A company that failed to open is closed again, so the program stays as it was.
        UndoOpening();
        hub.Error().ErrorHandler(QStringLiteral("frmCompany"), QStringLiteral("vsfCompany_KeyDown"));
        HideBusy();
        return false;
    }
}
