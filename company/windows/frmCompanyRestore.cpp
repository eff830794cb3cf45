#include "frmCompanyRestore.h"

#include "ProgramFolder.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompanyFiles.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kModule = QStringLiteral("frmCompanyRestore");

QString InvalidDirectoryPath()
{
    return QStringLiteral("Invalid Directory Path");
}

// The folder a typed path names: a relative one is taken from the program folder.
QString TypedFolder(const QString& typed)
{
    return QDir::cleanPath(QFileInfo(ProgramFolder::resolvePath(typed.trimmed())).absoluteFilePath());
}

// The menu item that opens the window for a job.
QString JobCaption(int formType)
{
    switch (formType) {
    case 51: return QStringLiteral("Import Masters from Tally v4.5");
    case 52: return QStringLiteral("Import Vouchers from Tally v4.5");
    case 61: return QStringLiteral("Import Masters from Tally XML");
    case 62: return QStringLiteral("Import Vouchers from Tally v5.4");
    default: return QStringLiteral("Set Data Directory");
    }
}

} // namespace

frmCompanyRestore::frmCompanyRestore(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanyRestore"));
    setWindowTitle(QStringLiteral("Set Data Directory"));
    setStyleSheet(QStringLiteral("frmCompanyRestore { background: rgb(236, 233, 216); }"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(QStringLiteral("( Data Directory :  "), this);
    m_heading->setObjectName(QStringLiteral("lblLabel_0"));
    m_heading->setProperty("Tag", QStringLiteral("HEADDING"));
    QFont headingFont(QStringLiteral("Trebuchet MS"), 10);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_path = new SmartTextBox(this);
    m_path->setObjectName(QStringLiteral("txtSmartText_0"));
    m_path->setTag(QStringLiteral("P"));
    m_path->setMinimumWidth(5295 / 15);
    m_path->installEventFilter(this);
    connect(m_path, &SmartTextBox::Validate, this, [this](bool& cancel) { txtSmartText_Validate(cancel); });
    m_button = new QPushButton(QStringLiteral("&Save"), this);
    m_button->setObjectName(QStringLiteral("cmdSmartButton_0"));
    m_button->setAutoDefault(false);
    m_button->installEventFilter(this);
    connect(m_button, &QPushButton::clicked, this, [this]() { cmdSmartButton_Click(); });
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setFixedHeight(24);
    layout->addWidget(m_heading);
    layout->addWidget(m_path);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    layout->addWidget(m_statusBar);
    resize(6525 / 15, 2595 / 15);
}

frmCompanyRestore::~frmCompanyRestore() = default;

int frmCompanyRestore::exec()
{
    if (m_formType != DataDirectoryForm) {
        // The Tally imports come with the Tally exchange.
        modGloble::ShowMessage(clsWindowOpener::NotAvailableText(JobCaption(m_formType)), clsInformation::IconWarning,
                               clsInformation::StyleOk);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmCompanyRestore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    // Form_Activate: the focus goes to the path.
    QTimer::singleShot(0, m_path, [this]() { m_path->setFocus(Qt::OtherFocusReason); });
}

void frmCompanyRestore::Form_Load()
{
    try {
        ShowBusy(QStringLiteral("Loading . . ."));
        const QString directory = DataManager().DataDirectory();
        setWindowTitle(QStringLiteral("Set Data Directory"));
        m_heading->setText(m_heading->text() + QLatin1Char(' ') + directory + QStringLiteral(" )"));
        m_path->setText(directory);
        HideBusy();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("Form_Load"));
    }
}

void frmCompanyRestore::txtSmartText_Validate(bool& cancel)
{
    if (clsCompanyFiles::UsableDataDirectory(TypedFolder(m_path->text())))
        return;
    modGloble::ShowMessage(InvalidDirectoryPath(), clsInformation::IconStop, clsInformation::StyleOk);
    cancel = true;
}

bool frmCompanyRestore::cmdSmartButton_Click()
{
    try {
        const QString folder = TypedFolder(m_path->text());
        if (m_path->text().trimmed().isEmpty() || !QFileInfo::exists(folder)) {
            modGloble::ShowMessage(InvalidDirectoryPath(), clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // A file, or a folder this program cannot write in, is never taken.
        if (!clsCompanyFiles::UsableDataDirectory(folder)) {
            m_button->setEnabled(false);
            return false;
        }
        DataManager().SetDataDirectory(folder);
        modGloble::ShowMessage(QStringLiteral("Change Data Directory"), clsInformation::IconWarning, clsInformation::StyleOk);
        accept();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

bool frmCompanyRestore::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_F12 && plain) {
            // F12 runs the action even with the button disabled.
            cmdSmartButton_Click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key->key() == Qt::Key_F10) {
            int code = key->key();
            modGloble::CommonFormKeyDown(this, code, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
