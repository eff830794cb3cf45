/*
 * Asks for a file name and format and hands both back through shared values in modGloble. Two
 * fixed tables drive it: the form type picks a Purpose row for the captions and the format list,
 * and form type plus format code pick an Extension row for the file ending. Setting the form type
 * fills the list, leaving the name field completes the ending, and Save repeats the checks before
 * it stores the answer and accepts. With a form type that has no Purpose row, validation and Save
 * do nothing.
 */
#include "frmUtilitySaveFile.h"
#include "ui/modTwips.h"

#include "ProgramFolder.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsInformation.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "modPickListField.h"
#include "modRecordEvents.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const kModule = "frmUtilitySaveFile";
// In twips, 1440 to the inch, so 3600 is two and a half inches. The name box is made at least
// twice as wide.
constexpr int kListWidth = 3600;

struct Purpose
{
    const char* key;
    const char* caption;
    const char* heading;
    // The position in this list plus one is the format's code, so the order must agree with the
    // codes in Extensions(). For EXPORT_FILE_AS the Excel entry is second, gets code 2 and so
    // leads to ".xlsx".
    QStringList formats;
};

// Built on the first call and kept until the program ends, so the pointers PurposeOf gives out
// stay valid.
const std::vector<Purpose>& Purposes()
{
    static const std::vector<Purpose> purposes = {
        {"SAVE_FILE_AS", "Save File As", "Saving File As",
         {QStringLiteral("Text File Format"), QStringLiteral("Word Format File (DOCUMENT)")}},
        {"STORE_FILE_AS", "Save File As", "Saving File As",
         {QStringLiteral("Bitmaps File Format (BMP)"), QStringLiteral("Graphics Interchange Foramt(GIF)")}},
        {"EXPORT_FILE_AS", "Export File As", "Exporting File As",
         {QStringLiteral("Text File Format"), QStringLiteral("Excel File Format(Office)"),
          QStringLiteral("HTML File Format (Web)")}},
        {"DESIGN_FORMAT", "Save Design Format As", "Saving Design Format As", {QStringLiteral("Design File Format")}},
    };
    return purposes;
}

// The key must match exactly, letter case included; an unknown or empty form type gives nullptr.
const Purpose* PurposeOf(const QString& formType)
{
    for (const Purpose& purpose : Purposes())
        if (formType == QLatin1String(purpose.key))
            return &purpose;
    return nullptr;
}

// The extension a format adds and the endings that already name it.
struct Extension
{
    const char* key;
    int code;
    const char* added;
    // Written in capitals, because CompleteExtension compares them with the upper-cased name.
    QStringList endings;
};

const std::vector<Extension>& Extensions()
{
    static const std::vector<Extension> extensions = {
        {"SAVE_FILE_AS", 1, ".txt", {QStringLiteral(".TXT")}},
        {"SAVE_FILE_AS", 2, ".doc", {QStringLiteral(".RTF"), QStringLiteral(".DOC")}},
        {"STORE_FILE_AS", 1, ".bmp", {QStringLiteral(".BMP")}},
        {"STORE_FILE_AS", 2, ".gif", {QStringLiteral(".GIF")}},
        {"EXPORT_FILE_AS", 1, ".txt", {QStringLiteral(".TXT")}},
        // The workbook is written in the .xlsx format.
        {"EXPORT_FILE_AS", 2, ".xlsx", {QStringLiteral(".XLSX")}},
        {"EXPORT_FILE_AS", 3, ".htm", {QStringLiteral(".HTML"), QStringLiteral(".HTM")}},
        {"DESIGN_FORMAT", 1, ".ini", {QStringLiteral(".INI")}},
    };
    return extensions;
}

int Refuse(const QString& text)
{
    return modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
}

} // namespace

frmUtilitySaveFile::frmUtilitySaveFile(QWidget* parent) : QDialog(parent)
{
    ShowBusy(QStringLiteral("Loading . . ."));
    setObjectName(QString::fromLatin1(kModule));
    setModal(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblLabel_0"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    auto* formatLabel = new QLabel(QStringLiteral("File Save As"), this);
    formatLabel->setObjectName(QStringLiteral("lblLabel_1"));
    m_format = modPickListField::Make(this, 1, kListWidth);
    // Make returns only the text field. It names the list after the index passed, here 1, and
    // makes it a child of this dialog, so the list is found by that name.
    m_formats = findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_1"));
    auto* nameLabel = new QLabel(QStringLiteral("File Name"), this);
    nameLabel->setObjectName(QStringLiteral("lblLabel_2"));
    m_name = new SmartTextBox(this, EntryFamily::TextBox);
    m_name->setObjectName(QStringLiteral("txtSmartText_2"));
    // File names keep their letters as typed.
    m_name->setTag(QStringLiteral("P"));
    m_name->setMinimumWidth(modTwips::Pixels(kListWidth) * 2);
    connect(m_name, &SmartTextBox::Validate, this, [this](bool& Cancel) { txtSmartText_Validate(Cancel); });
    connect(m_name, &SmartTextBox::LostFocus, this, [this] { txtSmartText_LostFocus(); });
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSmartButton_0"));
    // An auto-default button in a dialog is pressed by Enter; switching that off keeps Enter in a
    // field from saving.
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { cmdSmartButton_Click(); });
    auto* status = new SmartStatusBar(this);
    status->setObjectName(QStringLiteral("SmartStatusBar1"));
    status->setMessage(QStringLiteral("F12 - Save   Esc - Close"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_heading, 0, 0, 1, 2);
    layout->addWidget(formatLabel, 1, 0);
    layout->addWidget(m_format, 1, 1, Qt::AlignLeft);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_name, 2, 1);
    layout->addWidget(m_save, 3, 1, Qt::AlignRight);
    layout->addWidget(status, 4, 0, 1, 2);
    // The filter sees Esc and F12 before these controls do. The casts give the list a single
    // element type.
    for (QWidget* control : {static_cast<QWidget*>(m_format), static_cast<QWidget*>(m_name),
                             static_cast<QWidget*>(m_save)})
        control->installEventFilter(this);
    modGloble::InstallCommonKeys(this, false);
    HideBusy();
}

frmUtilitySaveFile::~frmUtilitySaveFile() = default;

void frmUtilitySaveFile::setFormType(const QString& value)
{
    // Must be stored before CheckFormType, which reads it.
    m_formType = value;
    CheckFormType();
}

bool frmUtilitySaveFile::Known() const
{
    return PurposeOf(m_formType) != nullptr;
}

// An unknown form type leaves the title, heading and list as they were. Fill clears the list
// first, so a later form type replaces the formats instead of adding to them.
void frmUtilitySaveFile::CheckFormType()
{
    try {
        const Purpose* purpose = PurposeOf(m_formType);
        if (!purpose)
            return;
        setWindowTitle(QString::fromLatin1(purpose->caption));
        m_heading->setText(QString::fromLatin1(purpose->heading));
        QStringList items;
        // Each item is text, a bar and the code, as in "Text File Format|1". Fill gives the second
        // column no width, so the code stays out of sight for ChosenCode to read.
        for (qsizetype i = 0; i < purpose->formats.size(); ++i)
            items << purpose->formats[i] + QLatin1Char('|') + QString::number(i + 1);
        modPickListField::Fill(m_formats, items, kListWidth);
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("CheckFormType"));
    }
}

// Returns the name unchanged if it already has an accepted ending or no row fits the code. For
// EXPORT_FILE_AS with code 2, "Sales" becomes "Sales.xlsx", "Sales.xls" becomes "Sales.xlsx" and
// "Sales.txt" becomes "Sales.txt.xlsx". Running it again on its own result changes nothing,
// because what it adds is among the accepted endings.
QString frmUtilitySaveFile::CompleteExtension(const QString& formType, int code, const QString& name)
{
    if (name.isEmpty())
        return name;
    for (const Extension& extension : Extensions()) {
        if (formType != QLatin1String(extension.key) || code != extension.code)
            continue;
        const QString upper = name.toUpper();
        for (const QString& ending : extension.endings)
            if (upper.endsWith(ending))
                return name;
        // An older workbook ending names the same format: it only lacks its last letter.
        const QString added = QString::fromLatin1(extension.added);
        if (added == QLatin1String(".xlsx") && upper.endsWith(QLatin1String(".XLS")))
            return name + QLatin1Char('x');
        return name + added;
    }
    return name;
}

// Only an absolute name passes unchanged. A relative one such as "Sub/a.txt" is still placed under
// the program folder, or under its Design folder for DESIGN_FORMAT.
QString frmUtilitySaveFile::ResolvedPath(const QString& formType, const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    if (formType == QLatin1String("DESIGN_FORMAT"))
        return QDir(ProgramFolder::file(QStringLiteral("Design"))).filePath(name);
    return ProgramFolder::file(name);
}

// Gives 0 when no format row is chosen. No Extension row has code 0, so the name then gets no
// ending.
int frmUtilitySaveFile::ChosenCode() const
{
    if (!m_formats || m_formats->Row() < 0)
        return 0;
    return m_formats->TextMatrix(m_formats->Row(), 1).toInt();
}

void frmUtilitySaveFile::txtSmartText_Validate(bool& Cancel)
{
    try {
        if (!Known())
            return;
        if (m_name->text().trimmed().isEmpty()) {
            Refuse(QStringLiteral("Please Specify File Name."));
            Cancel = true;
            return;
        }
        // Leaving the field never asks about overwriting; that question is kept for Save.
        if (!txtSmartText_ValidateFileName(false))
            Cancel = true;
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("txtSmartText_Validate"));
        // An exception counts as a refusal, so an unchecked name does not pass.
        Cancel = true;
    }
}

void frmUtilitySaveFile::txtSmartText_LostFocus()
{
    const QString name = m_name->text().trimmed();
    if (!name.isEmpty())
        m_name->setText(CompleteExtension(m_formType, ChosenCode(), name));
}

bool frmUtilitySaveFile::txtSmartText_ValidateFileName(bool askOverwrite)
{
    try {
        if (!Known())
            return true;
        // Tests the same trimmed text that Save hands over.
        const QFileInfo file(ResolvedPath(m_formType, m_name->text().trimmed()));
        if (file.exists()) {
            if (!file.isFile()) {
                Refuse(QStringLiteral("Please Specify Current File Name"));
                return false;
            }
            // The && keeps the question from appearing unless it was asked for. An answer of 1
            // stops the save; another answer lets the existing file be replaced.
            if (askOverwrite
                && modGloble::ShowMessage(QStringLiteral("File Allready Existing !!!\r\nDo You Want Over Write It ???"),
                                          clsInformation::IconStop, clsInformation::StyleYesNo)
                       == 1)
                return false;
            return true;
        }
        // The design folder itself need not exist yet: writing a design makes it (that one
        // fixed folder, never a folder named by the text typed here).
        const bool designFolder = m_formType == QLatin1String("DESIGN_FORMAT") &&
                                  QDir::cleanPath(file.absolutePath()) ==
                                      QDir::cleanPath(QFileInfo(ProgramFolder::file(QStringLiteral("Design"))).absoluteFilePath());
        // Tests the folder that would hold the file, not the file itself. "Missing/a.txt" is
        // refused while the program folder has no folder named Missing.
        if (!designFolder && !QFileInfo(file.absolutePath()).isDir()) {
            Refuse(QStringLiteral("Invalid File Name"));
            return false;
        }
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("txtSmartText_ValidateFileName"));
    }
    return true;
}

// Checks format, then name, then file, and puts the focus on the field that failed, so one message
// shows at a time.
void frmUtilitySaveFile::cmdSmartButton_Click()
{
    try {
        if (!Known())
            return;
        if (m_format->text().isEmpty()) {
            Refuse(QStringLiteral("Please Specify Saving File Format."));
            m_format->setFocus();
            return;
        }
        if (m_name->text().trimmed().isEmpty()) {
            Refuse(QStringLiteral("Please Specify File Name."));
            m_name->setFocus();
            return;
        }
        if (!txtSmartText_ValidateFileName(true)) {
            m_name->setFocus();
            return;
        }
        // Stored only after every check has passed, so a refused Save leaves the shared answer
        // alone. The name goes out unresolved; to reach the path tested here, pass it to
        // ResolvedPath with the same form type.
        modGloble::setSavedMasterMode(ChosenCode());
        modGloble::setSavedMasterName(m_name->text().trimmed());
        accept();
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("cmdSmartButton_Click"));
    }
}

// Returning true ends the key here, so F12 does not travel on to keyPressEvent and save a second
// time.
bool frmUtilitySaveFile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key == Qt::Key_F12) {
            cmdSmartButton_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Catches F12 when it reaches the dialog itself, for instance from a child without the filter. Esc
// arriving this way is left to QDialog, which rejects.
void frmUtilitySaveFile::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        cmdSmartButton_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmUtilitySaveFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The drop-down list is in no layout, so it is put under its field by hand once the dialog
    // shows. The filter that Make installs places it anew each time it opens.
    modPickListField::PlaceLists(this);
}
