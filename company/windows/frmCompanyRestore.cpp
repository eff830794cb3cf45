#include "frmCompanyRestore.h"
#include "clsUserAction.h"

#include "IMainWindow.h"
#include "ProgramFolder.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompanyFiles.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsExchangeFile.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kModule = QStringLiteral("frmCompanyRestore");
// The columns of a row of the Tally XML master file, as the import reads them.
constexpr int kXmlColumns = 15;

frmCompanyRestore::ImportRunner& Runner()
{
    static frmCompanyRestore::ImportRunner runner;
    return runner;
}

QString InvalidDirectoryPath()
{
    return QStringLiteral("Invalid Directory Path");
}

// A typed path: a relative one is taken from the program folder.
QString TypedPath(const QString& typed)
{
    return QDir::cleanPath(QFileInfo(ProgramFolder::resolvePath(typed.trimmed())).absoluteFilePath());
}

// The menu item that opens the window for a job.
QString JobCaption(int formType)
{
    switch (formType) {
    case 51:
        return QStringLiteral("Import Masters from Tally v4.5");
    case 52:
        return QStringLiteral("Import Vouchers from Tally v4.5");
    case 61:
        return QStringLiteral("Import Masters from Tally XML");
    case 62:
        return QStringLiteral("Import Vouchers from Tally v5.4");
    case 63:
        return QStringLiteral("Import Masters from Tally v5.4");
    default:
        return QStringLiteral("Set Data Directory");
    }
}

} // namespace

void frmCompanyRestore::setImportRunner(ImportRunner runner)
{
    Runner() = std::move(runner);
}

frmCompanyRestore::frmCompanyRestore(QWidget* parent)
    : frmEntryDialog(parent, "frmCompanyRestore", 6525, 2595, false)
{
    setWindowTitle(QStringLiteral("Set Data Directory"));
    setSingleEscCloses(true);
    if (parent)
        setWindowIcon(parent->windowIcon());
    // Placed in twips, so that the import layouts can move them up.
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("( Data Directory :  "), {});
    Place(heading, QRect(780, 540, 5295, 300));
    heading->setProperty("Tag", QStringLiteral("HEADDING"));
    QFont headingFont(QStringLiteral("Trebuchet MS"), 10);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    SmartTextBox* path = AddText(0, QStringLiteral("P"), {});
    Place(path, QRect(780, 900, 5295, 300));
    connect(path, &SmartTextBox::Validate, this, [this](bool& cancel) { txtSmartText_Validate(cancel); });
    QLabel* optionCaption =
        AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("If Masters All Ready Exist then :"),
                 TwipRect(540, 915, 2500, 300));
    optionCaption->hide();
    SmartTextBox* option = AddCombo(1, TwipRect(3060, 915, 3030, 300), 900, 3);
    option->hide();
    vsfSmartCombo(1)->raise();
    QPushButton* button = AddButton(0, QStringLiteral("&Save"), TwipRect(4890, 1500, 1200, 420));
    setTabOrder(path, option);
    setTabOrder(option, button);
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setGeometry(0, 2595 / Twips - 24, 6525 / Twips, 24);
    // The work grid of the XML master import; shown by that job only. It is looked at, not
    // typed in: the keys move from field to field past it, and a click into it keeps the
    // window's own keys (Esc, F12).
    m_data = new VSFlexGrid(this);
    m_data->setObjectName(QStringLiteral("vsfData"));
    m_data->setEditable(false);
    m_data->setFocusPolicy(Qt::ClickFocus);
    m_data->installEventFilter(this);
    m_data->hide();
}

frmCompanyRestore::~frmCompanyRestore() = default;

bool frmCompanyRestore::Importing() const
{
    return MastersJob() || m_formType == VouchersForm || m_formType == Vouchers54Form;
}

bool frmCompanyRestore::MastersJob() const
{
    return m_formType == MastersForm || m_formType == Masters54Form || m_formType == MastersXmlForm;
}

int frmCompanyRestore::exec()
{
    if (m_formType != DataDirectoryForm && !(Importing() && Runner())) {
        // The other Tally imports come with the rest of the Tally exchange.
        modGloble::ShowMessage(clsWindowOpener::NotAvailableText(JobCaption(m_formType)),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmCompanyRestore::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    // Form_Activate: the focus goes to the path.
    QTimer::singleShot(0, this, [this]() { txtSmartText(0)->setFocus(Qt::OtherFocusReason); });
}

void frmCompanyRestore::Form_Load()
{
    try {
        ShowBusy(QStringLiteral("Loading . . ."));
        CheckFormType();
        HideBusy();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("Form_Load"));
    }
}

clsExchangeFile::Kind frmCompanyRestore::ExchangeKind() const
{
    switch (m_formType) {
    case MastersForm:
        return clsExchangeFile::Masters45;
    case Masters54Form:
        return clsExchangeFile::Masters54;
    case MastersXmlForm:
        return clsExchangeFile::MastersXml;
    case Vouchers54Form:
        return clsExchangeFile::Vouchers54;
    default:
        return clsExchangeFile::Vouchers45;
    }
}

void frmCompanyRestore::CheckFormType()
{
    QLabel* heading = lblLabel(0);
    if (!Importing()) {
        const QString directory = DataManager().DataDirectory();
        setWindowTitle(QStringLiteral("Set Data Directory"));
        heading->setText(heading->text() + QLatin1Char(' ') + directory + QStringLiteral(" )"));
        txtSmartText(0)->setText(directory);
        return;
    }
    const bool masters = MastersJob();
    const bool xml = m_formType == MastersXmlForm;
    const bool release54 = m_formType == Masters54Form || m_formType == Vouchers54Form;
    const QString release = xml         ? QStringLiteral("XML Format")
                            : release54 ? QStringLiteral("v5.4")
                                        : QStringLiteral("v4.5");
    setWindowTitle(JobCaption(m_formType));
    heading->setText(masters ? QStringLiteral("Import Masters (Account Ledgers & Groups) from Tally ") + release
                             : QStringLiteral("Import Vouchers from Tally ") + release);
    // The file the export of the kind wrote last, or the one last imported: a round trip
    // needs its path typed once.
    const QString remembered = clsExchangeFile::Proposed(ExchangeKind());
    txtSmartText(0)->setText(remembered);
    MoveDown(heading, -250);
    MoveDown(txtSmartText(0), -300);
    lblLabel(1)->setText(masters ? QStringLiteral("If Masters Allready Existing")
                                 : QStringLiteral("If Vouchers Allready Exist"));
    lblLabel(1)->show();
    txtSmartCombo(1)->show();
    SmartComboList& list = *vsfSmartCombo(1);
    list.Clear();
    list.setCols(2);
    list.AddItem((masters ? QStringLiteral("Combine Opening Balances") : QStringLiteral("Allow Duplicats")) +
                 QStringLiteral("|1"));
    list.AddItem(QStringLiteral("Ignore Duplicates|2"));
    list.AddItem(QStringLiteral("Modify With New Data|3"));
    cmdSmartButton(0)->setText(QStringLiteral("Import"));
    if (xml) {
        // The rows read stand below the button, the window grown to hold them.
        constexpr int gridTop = 2040;
        constexpr int gridHeight = 3600;
        SetClientTwips(WidthTwips() + 3000, HeightTwips() + gridHeight + 120);
        Place(m_data, QRect(120, gridTop, WidthTwips() - 240, gridHeight));
        m_data->setRows(0);
        m_data->setCols(kXmlColumns);
        m_data->setFixedRows(0);
        m_data->setFixedCols(0);
        m_data->setColWidth(0, 300);
        // The rows read are looked at whole: the columns a file leaves empty give up their room,
        // so the names and figures it gives start in view and the name takes what is left.
        m_data->setSpareWidthCols({1});
        m_data->show();
        m_statusBar->setGeometry(0, HeightTwips() / Twips - 24, WidthTwips() / Twips, 24);
    }
    // The heading of an import is longer than the data directory's: it takes the window's width.
    const QRect at = TwipsOf(heading);
    Place(heading, QRect(240, at.top(), WidthTwips() - 480, at.height()));
}

QString frmCompanyRestore::ImportFile(bool tell)
{
    const QString path = TypedPath(txtSmartText(0)->text());
    QString message;
    if (txtSmartText(0)->text().trimmed().isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        message = InvalidDirectoryPath();
    else if (!QFileInfo(path).isFile())
        message = QStringLiteral("Invalid File Name");
    else if (!QFileInfo(path).isReadable())
        message = QStringLiteral("Please Specify Current File Name");
    if (message.isEmpty())
        return path;
    if (tell)
        modGloble::ShowMessage(message, clsInformation::IconStop, clsInformation::StyleOk);
    return QString();
}

void frmCompanyRestore::txtSmartText_Validate(bool& cancel)
{
    if (m_formType == VouchersForm || m_formType == Vouchers54Form)
        return;
    if (MastersJob()) {
        cancel = ImportFile(true).isEmpty();
        return;
    }
    if (clsCompanyFiles::UsableDataDirectory(TypedPath(txtSmartText(0)->text())))
        return;
    modGloble::ShowMessage(InvalidDirectoryPath(), clsInformation::IconStop, clsInformation::StyleOk);
    cancel = true;
}

bool frmCompanyRestore::cmdSmartButton_Click()
{
    try {
        if (Importing())
            return RunImport();
        const QString folder = TypedPath(txtSmartText(0)->text());
        if (txtSmartText(0)->text().trimmed().isEmpty() || !QFileInfo::exists(folder)) {
            modGloble::ShowMessage(InvalidDirectoryPath(), clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // A file, or a folder this program cannot write in, is never taken.
        if (!clsCompanyFiles::UsableDataDirectory(folder)) {
            cmdSmartButton(0)->setEnabled(false);
            return false;
        }
        DataManager().SetDataDirectory(folder);
        modGloble::ShowMessage(QStringLiteral("Change Data Directory"), clsInformation::IconWarning,
                               clsInformation::StyleOk);
        accept();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

bool frmCompanyRestore::RunImport()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    const QString path = ImportFile(true);
    if (path.isEmpty()) {
        txtSmartText(0)->setFocus();
        return false;
    }
    SmartComboList& list = *vsfSmartCombo(1);
    const QString chosen = txtSmartCombo(1)->text().trimmed();
    int option = 0;
    for (int row = 0; row < list.Rows(); ++row)
        if (list.TextMatrix(row, 0) == chosen)
            option = list.TextMatrix(row, 1).toInt();
    if (option == 0) {
        modGloble::ShowMessage(QStringLiteral("Please choose what becomes of records that already exist."),
                               clsInformation::IconStop, clsInformation::StyleOk);
        txtSmartCombo(1)->setFocus();
        return false;
    }
    if (!Runner())
        return false;
    ShowBusy(MastersJob() ? QStringLiteral("Import Master Names ....") : QStringLiteral("Import Vouchers ...."));
    ImportJob job;
    job.formType = m_formType;
    job.path = path;
    job.option = option;
    job.rows = m_formType == MastersXmlForm ? m_data : nullptr;
    const bool done = Runner()(job);
    HideBusy();
    clsExchangeFile::Remember(ExchangeKind(), path);
    cmdSmartButton(0)->setEnabled(false);
    if (done) {
        // Imported vouchers may be later than the last one entered: the main window says so.
        if (IMainWindow* main = IMainWindow::Current())
            main->ShowCompanyCaptions();
        modGloble::ShowMessage(job.summary, clsInformation::IconInformation, clsInformation::StyleOk);
    }
    return done;
}
