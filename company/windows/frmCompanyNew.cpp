/*
 * Builds and runs one dialog that creates a company, edits the open one or moves one to a
 * PostgreSQL server. The constructor lays out the rows of all three jobs; the form type, set
 * before the first show, decides in Form_Activate and ShowServerFields which are seen. Typed text
 * reaches the window's own clsCompany through handlers hung on its record, which check the fields,
 * copy them across and report the save. The button and F12 both end in cmdSmartButton_Click, which
 * picks the save of the job. A new company is created first, its record saved next and its folder
 * published last, and a failure after the creation discards it.
 */
#include "frmCompanyNew.h"

#include "IMainWindow.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsDateEntry.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsServerTlsFields.h"
#include "frmCompany.h"
#include "frmLogIn.h"
#include "frmUserPassword.h"
#include "dvError.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modCreateCompany.h"
#include "modEntryFunction.h"
#include "modPickListField.h"
#include "SmartComboList.h"
#include "ui/modWindowFit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// One row of the window as data. Its position in the table is its enum value, its control index
// and its place in the vector of fields.
struct FieldDesign
{
    // Empty for the second to fourth address lines, which continue the row above.
    const char* label;
    const char* tag;
    int maxLength;
};

// Must keep the order of the Field enum. A row left out still compiles: the last entry is then
// filled with zeros, giving a field with no caption and a length of 0.
const FieldDesign Design[frmCompanyNew::FieldCount] = {
    {"Name", "P", 50},         {"Print Name", "P", 50},  {"F. Y. Beginning From", "A", 10},
    {"Books Comming From", "A", 10}, {"Short Code", "P", 10}, {"Address", "P", 50},
    {"", "P", 50},             {"", "P", 50},            {"", "P", 50},
    {"Tel No.", "P", 50},      {"Fax", "P", 50},         {"e-mail", "P", 50},
};

// The names of the server's (database, user, schema) take more than the server keeps of a
// name, so that one too long is refused in words by the place's rule, never cut short here.
constexpr int kTypedName = 255;
// Stops the build should NameBytes ever reach 255, because the text box would then cut a name
// before the place's rule could refuse it.
static_assert(kTypedName > clsServerPlace::NameBytes);
// So are the host and the password, of what the network and the server take.
constexpr int kTypedHost = clsServerPlace::HostLength + 2;
// The box counts characters while the password is handed on as UTF-8, where one character can take
// up to four bytes; a limit in characters alone could not stand for one in bytes.
constexpr int kTypedPassword = 4 * clsServerPlace::PasswordBytes;
// Must keep the order of ServerField. Five characters are enough for the highest port, 65535.
const FieldDesign ServerDesign[frmCompanyNew::ServerFieldCount] = {
    {"Server Host", "P", kTypedHost}, {"Port", "P", 5}, {"Database", "P", kTypedName},
    {"User", "P", kTypedName}, {"Password", "P", kTypedPassword}, {"Schema", "P", kTypedName},
};

int Message(const QString& text, int icon = clsInformation::IconStop)
{
    return modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

// A year later less one day: 01-04-2024 gives 31-03-2025, the last day on which the books may
// still begin.
QDate FirstYearEnd(const QDate& from)
{
    return from.addYears(1).addDays(-1);
}

// Shared by the leave check and the save check, so both refuse in the same words. For 01-04-2024
// it names 01-04-2024 to 31-03-2025.
QString BooksAfterFirstYearText(const QDate& from)
{
    return QStringLiteral("Books Comming Date Must Be Within The First Financial Year (%1 to %2)")
        .arg(from.toString(QStringLiteral("dd-MM-yyyy")), FirstYearEnd(from).toString(QStringLiteral("dd-MM-yyyy")));
}

} // namespace

// The index is not checked here or in ServerFieldLength: it must be a ServerField below
// ServerFieldCount.
QString frmCompanyNew::ServerFieldCaption(int field)
{
    return QString::fromLatin1(ServerDesign[field].label);
}

int frmCompanyNew::ServerFieldLength(int field)
{
    return ServerDesign[field].maxLength;
}

// The form type is still 0 here, so nothing that depends on the job can be decided; every row is
// made and Form_Activate sorts them out later.
frmCompanyNew::frmCompanyNew(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanyNew"));
    setWindowTitle(QStringLiteral("Company"));
    setStyleSheet(QStringLiteral("frmCompanyNew { background: rgb(236, 233, 216); }"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    QFont labelFont(QStringLiteral("Trebuchet MS"), 10);
    labelFont.setBold(true);
    const QFont fieldFont(QStringLiteral("Courier New"), 10);
    // A row of the window: its caption and its field, named as a control array's element.
    const auto addRow = [&](const FieldDesign& design, const char* labels, const char* fields, int index, int row) {
        auto* label = new QLabel(QString::fromLatin1(design.label), this);
        label->setObjectName(QStringLiteral("lbl%1_%2").arg(QLatin1String(labels)).arg(index));
        label->setFont(labelFont);
        auto* field = new SmartTextBox(this);
        field->setObjectName(QStringLiteral("txt%1_%2").arg(QLatin1String(fields)).arg(index));
        field->setTag(QString::fromLatin1(design.tag));
        field->setMaxLength(design.maxLength);
        field->setFont(fieldFont);
        // Keys go to the control with the focus, so the window has to watch each field to see F12
        // before the field does.
        field->installEventFilter(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        return std::pair{label, field};
    };
    // The vectors are filled in enum order, which is what lets the rest of the code write
    // m_fields[Name].
    for (int i = 0; i < FieldCount; ++i) {
        const auto [label, field] = addRow(Design[i], "Label", "SmartText", i, i);
        // Only the company's fields get a leave check; the server's are checked together in
        // TypedServerPlace when saving.
        connect(field, &SmartTextBox::Validate, this, [this, i](bool& cancel) { FieldValidate(i, cancel); });
        m_labels.push_back(label);
        m_fields.push_back(field);
    }
    // Where the books are kept: this computer's encrypted file, or a PostgreSQL server.
    const int row = FieldCount;
    m_keptLabel = new QLabel(QStringLiteral("Books Kept On"), this);
    m_keptLabel->setObjectName(QStringLiteral("lblBooksKept"));
    m_keptLabel->setFont(labelFont);
    m_kept = modPickListField::Make(this, 0, 3600);
    m_kept->setFont(fieldFont);
    m_kept->installEventFilter(this);
    // The list is found by its name among this window's children, so the pick field has to be made
    // first.
    auto* keptList = findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_0"));
    modPickListField::Fill(keptList, {QString::fromLatin1(KeptHere), QString::fromLatin1(KeptOnServer)}, 3600);
    modEntryFunction::ComboBox_Let(*m_kept, *keptList, QString::fromLatin1(KeptHere));
    // Connected only after the first value is set: ShowServerFields reaches into m_server and
    // m_tls, which are not built until further down.
    connect(m_kept, &QLineEdit::textChanged, this, [this]() { ShowServerFields(); });
    grid->addWidget(m_keptLabel, row, 0);
    grid->addWidget(m_kept, row, 1, Qt::AlignLeft);
    // What is asked of TLS comes after the port (Enter goes there next), on two rows of its own.
    int serverRow = row + 1;
    // With 12 company fields the choice stands on row 12, the host on 13 and the port on 14. The
    // TLS rows start at 15, and serverRow is moved past them before the database gets its row.
    for (int i = 0; i < ServerFieldCount; ++i) {
        if (i == Database) {
            m_tls = new clsServerTlsFields(this, grid, serverRow, labelFont, fieldFont);
            m_tls->Choice()->installEventFilter(this);
            m_tls->RootCertificate()->installEventFilter(this);
            serverRow += clsServerTlsFields::Rows;
        }
        const auto [label, field] = addRow(ServerDesign[i], "Server", "Server", i, serverRow++);
        m_serverLabels.push_back(label);
        m_server.push_back(field);
    }
    // PostgreSQL's default port.
    m_server[Port]->setText(QStringLiteral("5432"));
    m_server[Port]->setMaximumWidth(120);
    m_server[Password]->setEchoMode(QLineEdit::Password);
    // With no form type yet, this hides the choice and all server rows until the job is known.
    ShowServerFields();
    m_fields[FinYearFrom]->setMaximumWidth(120);
    m_fields[BooksFrom]->setMaximumWidth(120);
    m_fields[ShortCode]->setMaximumWidth(120);
    outer->addLayout(grid);
    m_button = new QPushButton(QStringLiteral("&Save"), this);
    m_button->setObjectName(QStringLiteral("cmdSmartButton"));
    // A QDialog presses an auto-default button on Enter; here Enter has to move to the next field
    // instead of saving.
    m_button->setAutoDefault(false);
    m_button->installEventFilter(this);
    connect(m_button, &QPushButton::clicked, this, [this]() { cmdSmartButton_Click(); });
    outer->addWidget(m_button, 0, Qt::AlignRight);
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setFixedHeight(24);
    m_statusBar->setMessage(QStringLiteral("Enter=>Next  Esc=>Quit "));
    outer->addWidget(m_statusBar);
    modGloble::InstallCommonKeys(this, true);
    resize(520, 460);
}

// The handlers hold this window's pointer, so they are dropped while its members still exist.
// There is no company if the window was never shown.
frmCompanyNew::~frmCompanyNew()
{
    if (m_company)
        m_company->Events().clear();
}

// A window can be shown more than once. The flag lets the loading run only the first time, so
// typed text is not overwritten; form type and moved folder must be set before then.
void frmCompanyNew::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

// A move is on a server whatever the choice says, a modify never is. For a new company the text
// must match KeptOnServer exactly.
bool frmCompanyNew::OnServer() const
{
    return m_formType == MoveMode || (m_formType == AddMode && m_kept && m_kept->text() == QLatin1String(KeptOnServer));
}

void frmCompanyNew::ShowServerFields()
{
    const bool adding = m_formType == AddMode;
    m_kept->setVisible(adding);
    m_keptLabel->setVisible(adding);
    const bool server = OnServer();
    // The schema is proposed only into an empty field, so a typed name survives switching the
    // choice back and forth. A moved folder /data/Ab12 proposes ab12; a path ending in a slash
    // would give no name.
    if (server && m_server[Schema]->text().isEmpty())
        m_server[Schema]->setText((m_formType == MoveMode ? QFileInfo(m_movedFolder).fileName()
                                                          : modCreateCompany::NextCompanyFolder(DataManager().DataDirectory()))
                                      .toLower());
    // A move asks where on the server, nothing of the company itself.
    for (int i = 0; i < FieldCount; ++i) {
        m_fields[std::size_t(i)]->setVisible(m_formType != MoveMode);
        m_labels[std::size_t(i)]->setVisible(m_formType != MoveMode);
    }
    for (int i = 0; i < ServerFieldCount; ++i) {
        m_server[std::size_t(i)]->setVisible(server);
        m_serverLabels[std::size_t(i)]->setVisible(server);
    }
    m_tls->setVisible(server);
    // Shown once the window is up, the fields grow it: it is kept within the screen.
    if (isVisible() && layout()) {
        // Applies the changed rows at once; otherwise the layout waits for the event loop and the
        // window would be fitted by its old size.
        layout()->activate();
        modWindowFit::Fit(this);
    }
}

// Sets the window up for its job on the first show. m_changed starts true, so closing asks even
// when nothing was typed; a finished job clears it.
void frmCompanyNew::Form_Activate()
{
    try {
        m_changed = true;
        m_company = std::make_unique<clsCompany>();
        // Has to come before Load1: ClassToControl, which puts a stored record into the fields, is
        // reached only through these handlers.
        ConnectRecordEvents();
        if (m_formType == AddMode) {
            setWindowTitle(QStringLiteral("Add New Company"));
            CompanyObject().setOperationMode(1);
            // The year the books are made in: a company started between January and March
            // keeps its books from the April before.
            const QString first = clsDateEntry::Show(clsCompany::FinancialYearStart(QDate::currentDate()), false);
            // Opened on 15 February 2025, both dates start at 1 April 2024.
            m_fields[FinYearFrom]->setText(first);
            m_fields[BooksFrom]->setText(first);
        } else if (m_formType == ModifyMode) {
            setWindowTitle(QStringLiteral("Modify Company"));
            CompanyObject().setOperationMode(2);
            StepBusy(QStringLiteral("Load Detail . . . "));
            m_company->Record().Load1();
            // The start of the year is fixed once the company exists; the date the books begin
            // from stays open to change, within that year.
            m_fields[FinYearFrom]->setEnabled(false);
            m_labels[FinYearFrom]->setEnabled(false);
        }
        m_company->setOperationMode(CompanyObject().OperationMode());
        ShowServerFields();
        HideBusy();
        // The company's fields are hidden in a move, so the focus goes to the host and the name is
        // left alone.
        if (m_formType == MoveMode) {
            setWindowTitle(QStringLiteral("Move Company To A Server"));
            m_button->setText(QStringLiteral("&Move"));
            m_server[Host]->setFocus();
            return;
        }
        m_fields[Name]->setFocus();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmCompanyNew"), QStringLiteral("Form_Load"));
    }
}

void frmCompanyNew::ConnectRecordEvents()
{
    RecordEvents& events = m_company->Events();
    // The senses are opposite: ValidateControl answers true for a sound record, the event wants
    // true to stop the save.
    events.ValidateControl = [this](bool& cancel) { cancel = !ValidateControl(); };
    events.ControlToClass = [this](bool&) { ControlToClass(); };
    events.ClassToControl = [this]() { ClassToControl(); };
    events.Saved = [this]() { Saved(); };
}

// Reads the box as it stands now, checked or not, so a caller that cannot rely on the leave check
// tests isValid() first.
QDate frmCompanyNew::DateOf(int index) const
{
    return clsDateEntry::Read(m_fields[std::size_t(index)]->text().trimmed(), false);
}

void frmCompanyNew::Refuse(const QString& text, int focusField)
{
    Message(text);
    m_fields[std::size_t(focusField)]->setFocus();
}

// Only ever sets cancel to true, so the caller must pass it in as false. Besides checking, it
// completes other fields.
void frmCompanyNew::FieldValidate(int index, bool& cancel)
{
    switch (index) {
    case Name:
        if (m_fields[Name]->text().trimmed().isEmpty()) {
            Message(QStringLiteral("Company Name Must Be Enter"));
            cancel = true;
        } else if (m_fields[PrintName]->text().isEmpty()) {
            m_fields[PrintName]->setText(m_fields[Name]->text());
        }
        break;
    case FinYearFrom: {
        QString text = m_fields[FinYearFrom]->text();
        if (!clsDateEntry::Validate(text, false)) {
            cancel = true;
            break;
        }
        // Put back before DateOf, which reads the box and not this variable.
        m_fields[FinYearFrom]->setText(text);
        const QDate date = DateOf(FinYearFrom);
        // An invalid date has day 0 and month 0, so it is refused here too.
        if (date.day() != 1 || date.month() != 4) {
            Message(QStringLiteral("Financial Year Must Be Starting from 1st April."));
            cancel = true;
            break;
        }
        // Leaving the year's start sets the books' date to the same day each time, replacing a
        // later date typed before.
        m_fields[BooksFrom]->setText(text);
        break;
    }
    case BooksFrom: {
        QString text = m_fields[BooksFrom]->text();
        if (!clsDateEntry::Validate(text, false)) {
            cancel = true;
            break;
        }
        m_fields[BooksFrom]->setText(text);
        const QDate from = DateOf(FinYearFrom);
        // For a year from 01-04-2024, 31-03-2025 passes and 01-04-2025 is refused. A date before
        // the year is left to ValidateControl.
        if (from.isValid() && DateOf(BooksFrom) > FirstYearEnd(from)) {
            Message(BooksAfterFirstYearText(from));
            cancel = true;
        }
        break;
    }
    default:
        break;
    }
}

bool frmCompanyNew::LeaveCheckPasses()
{
    // F12 saves from inside a field: the field is checked (and completes others, as a name
    // does an empty print name) as if it were left.
    const auto found = std::find(m_fields.begin(), m_fields.end(), focusWidget());
    // The focus is on a server field, the choice or the button, none of which has a leave check
    // here.
    if (found == m_fields.end())
        return true;
    bool cancel = false;
    FieldValidate(int(found - m_fields.begin()), cancel);
    return !cancel;
}

// Checks the whole record again, as a field that was never left has had no check. SaveAdd calls it
// before creating anything, and it also answers the record's own event.
bool frmCompanyNew::ValidateControl()
{
    if (m_fields[Name]->text().trimmed().isEmpty()) {
        Refuse(QStringLiteral("Company Name Bust Be Enter"), Name);
        return false;
    }
    const QDate from = DateOf(FinYearFrom);
    const QDate books = DateOf(BooksFrom);
    if (!from.isValid() || from.day() != 1 || from.month() != 4) {
        Refuse(QStringLiteral("Financial Year Must Be Starting from 1st April."), FinYearFrom);
        return false;
    }
    if (!books.isValid() || books < from) {
        Refuse(QStringLiteral("Books Comming Date Must Be Gretar Then Financial Year"), BooksFrom);
        return false;
    }
    // Books that begin after the first year would never begin: that year holds them.
    if (books > FirstYearEnd(from)) {
        Refuse(BooksAfterFirstYearText(from), BooksFrom);
        return false;
    }
    return true;
}

// Copies the fields to the record without checking them; it relies on ValidateControl having
// passed, since the year's end is worked out from its start.
void frmCompanyNew::ControlToClass()
{
    clsCompany& c = *m_company;
    c.setName1(m_fields[Name]->text());
    c.setPrintName(m_fields[PrintName]->text());
    const QDate from = DateOf(FinYearFrom);
    c.setFinYearFrom(from);
    // The year's end has no field of its own: a start of 01-04-2024 stores 31-03-2025.
    c.setFinYearTo(from.addYears(1).addDays(-1));
    c.setBooksCommingsFrom(DateOf(BooksFrom));
    c.Address().Address1 = m_fields[Address1]->text();
    c.Address().Address2 = m_fields[Address2]->text();
    c.Address().Address3 = m_fields[Address3]->text();
    c.Address().Address4 = m_fields[Address4]->text();
    c.Address().Telephone = m_fields[Telephone]->text();
    c.Address().Fax = m_fields[Fax]->text();
    c.Address().Email = m_fields[Email]->text();
    c.setCompanyShortName(m_fields[ShortCode]->text().trimmed());
}

void frmCompanyNew::ClassToControl()
{
    const clsCompany& c = *m_company;
    m_fields[Name]->setText(c.Name1());
    m_fields[PrintName]->setText(c.PrintName());
    m_fields[FinYearFrom]->setText(clsDateEntry::Show(c.FinYearFrom(), false));
    m_fields[BooksFrom]->setText(clsDateEntry::Show(c.BooksCommingsFrom(), false));
    m_fields[ShortCode]->setText(c.CompanyShortName());
    m_fields[Address1]->setText(c.Address().Address1);
    m_fields[Address2]->setText(c.Address().Address2);
    m_fields[Address3]->setText(c.Address().Address3);
    m_fields[Address4]->setText(c.Address().Address4);
    m_fields[Telephone]->setText(c.Address().Telephone);
    m_fields[Fax]->setText(c.Address().Fax);
    m_fields[Email]->setText(c.Address().Email);
}

// Runs from inside Record().Save(). Setting m_saved is how SaveAdd learns that the folder was
// published as well as the record written.
void frmCompanyNew::Saved()
{
    // The new company gets its company folder only now that its record is written too.
    if (m_formType == AddMode && !modCreateCompany::PublishNewCompany(DataManager())) {
        // m_saved stays false here, which makes SaveAdd discard the new company.
        HideBusy();
        return;
    }
    m_changed = false;
    m_saved = true;
    HideBusy();
    if (m_formType == AddMode) {
        Message(QStringLiteral("New Company Successfully Created"), clsInformation::IconInformation);
        return;
    }
    Message(QStringLiteral("Company Successfully Modified"), clsInformation::IconInformation);
    // The record was saved through this window's own clsCompany; the open company is another
    // object and is read again so that the captions and the backup timer follow the change.
    clsCompany& open = CompanyObject();
    open.Load1();
    if (IMainWindow* main = IMainWindow::Current()) {
        main->ShowCompanyCaptions();
        const auto general = open.ConfigGenral();
        main->setAutoBackupTimer(general ? general->AutoBackupTime() : 0);
    }
}

// No exception leaves this method: it is reported and the answer is false. With a form type that
// is none of the three, the window just closes without asking.
bool frmCompanyNew::cmdSmartButton_Click()
{
    try {
        if (m_formType == AddMode)
            return SaveAdd();
        if (m_formType == ModifyMode)
            return SaveModify();
        if (m_formType == MoveMode)
            return SaveMove();
        m_changed = false;
        close();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmCompanyNew"), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

bool frmCompanyNew::SaveAdd()
{
    // Every date is checked before anything is created, so a refused record never leaves a
    // company database behind.
    if (!ValidateControl())
        return false;
    // Left empty, it means the books go to this computer's file; a value means the server.
    std::optional<clsServerPlace> place;
    QByteArray password;
    if (OnServer()) {
        place.emplace();
        if (!TypedServerPlace(*place, password))
            return false;
    }
    clsDataManager& hub = DataManager();
    ShowBusy(QStringLiteral("Create Data Base . . ."));
    const QString from = DateOf(FinYearFrom).toString(QStringLiteral("dd/MM/yyyy"));
    const QString books = DateOf(BooksFrom).toString(QStringLiteral("dd/MM/yyyy"));
    if (!hub.CreateNewCompany(from, books, place, password)) {
        HideBusy();
        // On a server the creation told in words what the server refused; the window keeps
        // what was typed for it to be put right.
        if (!place)
            Message(QStringLiteral("Unhandle Error Occred !!!\r\nPlease Create New Company Again"));
        return false;
    }
    bool written = false;
    // Cleared before each attempt, so an earlier result cannot count for this one.
    m_saved = false;
    try {
        written = m_company->Record().Save();
    } catch (...) {
        hub.Error().ErrorHandler(QStringLiteral("frmCompanyNew"), QStringLiteral("objCompany_Saved"));
    }
    // Both are needed: the record may be written while publishing its folder failed. The new
    // company is then undone and the window stays open with what was typed.
    if (!written || !m_saved) {
        modCreateCompany::DiscardNewCompany(hub);
        hub.closeCompanyConnection();
        HideBusy();
        return false;
    }
    // The super user is entered while the new company's database is still connected; the
    // connection is dropped afterwards. Saved has cleared m_changed, so close() asks nothing.
    frmLogIn::EnterSuperUser(this);
    hub.DisconnectCompanyDataBase();
    CompanyObject().setOperationMode(0);
    close();
    return true;
}

// Checks in turn the port, TLS, the place as a whole and the password, stopping at the first
// fault. The outputs may be partly filled on false and count only on true.
bool frmCompanyNew::TypedServerPlace(clsServerPlace& place, QByteArray& password)
{
    QString portFault;
    const int port = clsServerPlace::ReadPort(m_server[Port]->text(), &portFault);
    if (port == 0) {
        Message(portFault);
        m_server[Port]->setFocus();
        return false;
    }
    place = clsServerPlace{m_server[Host]->text().trimmed(), port, m_server[Database]->text().trimmed(),
                           m_server[User]->text().trimmed(), m_server[Schema]->text().trimmed()};
    SmartTextBox* tlsAtFault = nullptr;
    // Read adds the TLS settings to the place, so it comes before Fault(), which judges the place
    // complete.
    if (const QString fault = m_tls->Read(place, &tlsAtFault); !fault.isEmpty()) {
        Message(fault);
        tlsAtFault->setFocus();
        return false;
    }
    if (const QString fault = place.Fault(); !fault.isEmpty()) {
        Message(fault);
        const auto wrong = [](const QString& name) { return name.isEmpty() || clsServerPlace::NameTooLong(name); };
        // Fault() gives only words, so the field is worked out again here. With a host of allowed
        // length, database "shop" and an empty user, the focus goes to User; what none of the
        // tests explains goes to Schema.
        m_server[place.host.size() > clsServerPlace::HostLength ? Host
                 : wrong(place.database)                        ? Database
                 : wrong(place.user)                            ? User
                                                                : Schema]
            ->setFocus();
        return false;
    }
    // Not trimmed, unlike the other fields: a space may be part of the password.
    password = m_server[Password]->text().toUtf8();
    if (const QString fault = clsServerPlace::PasswordFault(password); !fault.isEmpty()) {
        Message(fault);
        m_server[Password]->setFocus();
        return false;
    }
    return true;
}

bool frmCompanyNew::SaveMove()
{
    clsServerPlace place;
    QByteArray password;
    if (!TypedServerPlace(place, password))
        return false;
    // Yes is answered with 0; any other answer leaves the company where it is.
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Move This Company's Books\r\nTo The Server ????"),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
        return false;
    try {
        ShowBusy(QStringLiteral("Moving The Company . . ."));
        // A dvError is told here and the window stays open; other exceptions go up to
        // cmdSmartButton_Click.
        clsCompanyFiles::MoveToServer(m_movedFolder, place, password);
    } catch (const dvError& failure) {
        HideBusy();
        // The window keeps what was typed for it to be put right.
        Message(QStringLiteral("The company was not moved and is in its file as it was:\r\n") + failure.Description());
        return false;
    }
    HideBusy();
    // Cleared by hand, as a move saves no record and so never reaches Saved().
    m_changed = false;
    Message(QStringLiteral("The Company's Books Are Moved To The Server"), clsInformation::IconInformation);
    close();
    return true;
}

bool frmCompanyNew::SaveModify()
{
    // Asked before anything is written, so a refusal leaves the record and the window as they are.
    if (!frmUserPassword::ConfirmModify(this))
        return false;
    const bool written = m_company->Record().Save();
    CompanyObject().setOperationMode(0);
    close();
    return written;
}

void frmCompanyNew::closeEvent(QCloseEvent* event)
{
    // Still true unless a job finished, so leaving early has to be confirmed; any answer but yes
    // (0) keeps the window open.
    if (m_changed) {
        const int answer = modGloble::ShowMessage(QStringLiteral("Do You Want Quit Now ???"),
                                                  clsInformation::IconQuestion, clsInformation::StyleYesNo);
        if (answer != 0) {
            event->ignore();
            return;
        }
    }
    // The control noted for Esc is kept in modGloble, outside this window, and would otherwise
    // carry over to the next one.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    // An add given up halfway leaves the shared company object in mode 1; it goes back to 0 here.
    if (CompanyObject().OperationMode() == 1)
        CompanyObject().setOperationMode(0);
    event->accept();
    QDialog::closeEvent(event);
}

bool frmCompanyNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain F12 saves; with Shift, Ctrl or Alt it goes on as an ordinary key. Handled,
        // it is swallowed so that the field does not act on it too.
        if (key->key() == Qt::Key_F12 && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            if (LeaveCheckPasses())
                cmdSmartButton_Click();
            return true;
        }
        // Another key after Esc forgets the noted control, so that the next Esc counts as a first
        // one. The key itself is not swallowed and still reaches the field.
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_F10 && !modGloble::EscControlName().isEmpty()) {
            modGloble::setEscControlName(QString());
            modGloble::setEscControlIndex(0);
            m_changed = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
