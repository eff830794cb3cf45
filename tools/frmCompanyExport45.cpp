/*
 * Lets the user export masters or vouchers to an SDF file for Tally v4.5, with m_formType choosing
 * between the two. The constructor builds the controls for both uses and hides those that vouchers
 * alone need. The first showEvent runs CheckFormType, which fills the list, proposes values and,
 * for vouchers, brings the hidden fields back, so m_formType must be set before the form is shown.
 * An export then checks the file name, turns the chosen list row into a code and hands the entries
 * to clsTallyImportData. Voucher entries are stored as entry configs before the export runs, and
 * the next voucher form proposes them again.
 */
#include "frmCompanyExport45.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsExchangeFile.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsTallyFile.h"
#include "clsTallyImportData.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modReportPeriod.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kModule = QStringLiteral("frmCompanyExport45");
// The master type under which GetMasterCode looks up the proposed cash accounts.
constexpr qint32 kAccountType = 2;

// The values index the text fields, and the captions are named with the same numbers (lblLabel_7
// belongs to SaleAsReceipt), so lblLabel(index) finds the caption of txtSmartText(index). They
// follow neither the order on screen nor the tab order. Renumbering one means renaming its label
// as well.
enum Field
{
    FileName = 0,
    Kinds = 1,
    Question = 2,
    CashSale = 3,
    StartDate = 4,
    EndDate = 5,
    CashPurchase = 6,
    SaleAsReceipt = 7,
    PurchaseAsPayment = 8
};

// Compares the last four characters without regard to case: "Day.Sdf" passes, "sdf" does not
// because the dot is missing. A name shorter than four characters is compared whole and so fails.
bool EndsWithSdf(const QString& name)
{
    return name.right(4).toUpper() == QLatin1String(".SDF");
}

} // namespace

frmCompanyExport45::frmCompanyExport45(QWidget* parent)
    : frmEntryDialog(parent, "frmCompanyExport45", 6525, 4245, false)
{
    // Stands until the first show, when CheckFormType sets the title for masters or for vouchers.
    setWindowTitle(QStringLiteral("Export Master Information to Tally v4.5"));
    setSingleEscCloses(true);
    if (parent)
        setWindowIcon(parent->windowIcon());
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Output file name"), TwipRect(120, 240, 2100, 300));
    SmartTextBox* file = AddText(FileName, QStringLiteral("P"), TwipRect(2295, 240, 3810, 300));
    AddLabel(QStringLiteral("lblLabel_2"), QStringLiteral("With Information of Opening Balance also ?"),
             TwipRect(120, 615, 4800, 300));
    SmartTextBox* question = AddText(Question, QStringLiteral("Y"), TwipRect(5010, 615, 1080, 300));
    // Yes is the starting answer for both forms, although CheckFormType gives the field a
    // different question for vouchers.
    question->setText(QStringLiteral("Yes"));
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Export Master Types"),
             TwipRect(120, 1020, 2900, 300));
    SmartTextBox* kinds = AddCombo(Kinds, TwipRect(3060, 1020, 3030, 300), 900, 3);
    AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Account for Cash Sale"),
             TwipRect(120, 1470, 2250, 300));
    SmartTextBox* cashSale = AddText(CashSale, QStringLiteral("P"), TwipRect(2430, 1470, 3000, 300));
    AddLabel(QStringLiteral("lblLabel_7"), QStringLiteral("Trfr as Receipt Voucher"),
             TwipRect(90, 1830, 2300, 300));
    SmartTextBox* asReceipt = AddText(SaleAsReceipt, QStringLiteral("Y"), TwipRect(2430, 1830, 780, 300));
    AddLabel(QStringLiteral("lblLabel_6"), QStringLiteral("Account for Cash Purch"),
             TwipRect(120, 2205, 2250, 300));
    SmartTextBox* cashPurchase = AddText(CashPurchase, QStringLiteral("P"), TwipRect(2430, 2205, 3000, 300));
    AddLabel(QStringLiteral("lblLabel_8"), QStringLiteral("Trfr as Payment Voucher"),
             TwipRect(90, 2580, 2300, 300));
    SmartTextBox* asPayment = AddText(PurchaseAsPayment, QStringLiteral("Y"), TwipRect(2430, 2580, 780, 300));
    AddLabel(QStringLiteral("lblLabel_4"), QStringLiteral("Starting Date"), TwipRect(120, 3000, 2250, 300));
    SmartTextBox* start = AddText(StartDate, QStringLiteral("A"), TwipRect(2430, 3000, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_5"), QStringLiteral("Ending Date"), TwipRect(120, 3405, 2250, 300));
    SmartTextBox* end = AddText(EndDate, QStringLiteral("A"), TwipRect(2430, 3405, 1305, 300));
    QPushButton* button = AddButton(0, QStringLiteral("&Export"), TwipRect(4920, 3240, 1200, 420));
    // Widgets created later lie above earlier ones, so without this the fields added after the
    // list would cover it when it drops down.
    vsfSmartCombo(Kinds)->raise();
    QWidget* order[] = {file,         question,  kinds, cashSale, asReceipt,
                        cashPurchase, asPayment, start, end,      button};
    // Links each control to the one before it, ten controls by nine calls. The voucher fields keep
    // their place in the chain while hidden, as Qt passes over hidden widgets when tabbing.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The lambda captures index by value, since the loop variable is gone by the time the signal
    // comes. The handler refuses an entry by setting cancel, which the signal passes by reference.
    for (int index : {FileName, StartDate, EndDate})
        connect(txtSmartText(index), &SmartTextBox::Validate, this,
                [this, index](bool& cancel) { txtSmartText_Validate(index, cancel); });
    // A name that does not end in ".SDF" is given the ending.
    connect(file, &SmartTextBox::LostFocus, this, [file] {
        // "march" becomes "march.sdf" and "march.txt" becomes "march.txt.sdf". An empty field
        // stays empty, so that validation can report the missing name instead of finding a bare
        // ending.
        if (!file->text().trimmed().isEmpty() && !EndsWithSdf(file->text()))
            file->setText(file->text() + QStringLiteral(".sdf"));
    });
    // These six fields serve vouchers alone. CheckFormType shows the same six again, so the two
    // lists must be kept alike.
    for (int index : {CashSale, SaleAsReceipt, CashPurchase, PurchaseAsPayment, StartDate, EndDate}) {
        txtSmartText(index)->hide();
        if (QLabel* caption = lblLabel(index))
            caption->hide();
    }
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    // The status line runs along the bottom edge, under the fields and the button.
    constexpr int StatusHeight = 405;
    Place(m_statusBar, {0, HeightTwips() - StatusHeight, WidthTwips(), StatusHeight});
}

frmCompanyExport45::~frmCompanyExport45() = default;

// The factory passes on nothing but the owner. The kind of export has to be set on the new form
// between its creation and its first show.
void frmCompanyExport45::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmCompanyExport45"),
                              [](QWidget* owner) { return new frmCompanyExport45(owner); });
}

// A window can be shown more than once, but loading must happen once: a second pass would
// overwrite what the user typed and enlarge the form again. The flag is set before the loading
// starts, so a show event arriving meanwhile does not start it anew.
void frmCompanyExport45::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        try {
            ShowBusy(QStringLiteral("Loading . . ."));
            CheckFormType();
            HideBusy();
        } catch (...) {
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("Form_Load"));
        }
        // The focus is set from the event loop, after this show event has been handled. With the
        // form as the timer's context, the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, [this] { txtSmartText(FileName)->setFocus(Qt::OtherFocusReason); });
    }
}

// Masters need a title, a file name and three rows, and return early with the constructor's layout
// unchanged. Vouchers go on to relabel, fill and show the further fields. Not repeatable for
// vouchers, because the size and positions at the end are changed relative to their present
// values.
void frmCompanyExport45::CheckFormType()
{
    clsDataManager& hub = DataManager();
    // Reads back one entry that cmdSmartButton_Click stores. Type and key must match the pair used
    // there, such as "FromDate" with "ExpVoucher45", or the entry is not found again.
    const auto remembered = [&hub](const char* type, const char* key) {
        return hub.GetEntryConfig(QString::fromLatin1(type), QString::fromLatin1(key));
    };
    SmartComboList& list = *vsfSmartCombo(Kinds);
    list.Clear();
    // The first column holds the text shown, the second the code: "Account Group's|1" is split at
    // the bar. ChosenCode reads both columns.
    list.setCols(2);
    if (m_formType != VouchersForm) {
        setWindowTitle(QStringLiteral("Export Masters to Tally v4.5"));
        txtSmartText(FileName)->setText(clsExchangeFile::Proposed(ExchangeKind()));
        for (const char* row : {"All Master's|0", "Account Group's|1", "Account Master's|2"})
            list.AddItem(QString::fromLatin1(row));
        return;
    }
    setWindowTitle(QStringLiteral("Export Vouchers to Tally v4.5"));
    txtSmartText(FileName)->setText(clsExchangeFile::Proposed(ExchangeKind()));
    const clsCompany& company = CompanyObject();
    const QString from = remembered("FromDate", "ExpVoucher45");
    // The remembered start decides for both dates, so they come from one source: the last export's
    // period, or the company's financial year when no start is stored.
    if (!from.trimmed().isEmpty()) {
        modEntryFunction::TextBox_Let(*txtSmartText(StartDate), from);
        modEntryFunction::TextBox_Let(*txtSmartText(EndDate), remembered("ToDate", "ExpVoucher45"));
    } else {
        modEntryFunction::TextBox_Let(*txtSmartText(StartDate), company.FinYearFrom());
        modEntryFunction::TextBox_Let(*txtSmartText(EndDate), company.FinYearTo());
    }
    // The same field asked about opening balances for masters; its answer goes to whichever export
    // runs.
    lblLabel(Question)->setText(QStringLiteral("Include previously Exported Vouchers also ?"));
    lblLabel(Kinds)->setText(QStringLiteral("Export Voucher Types"));
    // Nine voucher types: the list is made long enough for them.
    list.setGeometry(list.x(), list.y(), list.width(), 2040 / Twips);
    list.setTag(QStringLiteral("7"));
    // The codes do not follow the row order: Payment is the fourth row but has code 19. A row can
    // therefore be moved freely as long as its code stays with it.
    for (const char* row : {"All Voucher Types|0", "Sales|9", "Purchase|2", "Payment|19", "Receipts|14",
                            "Journal|16", "Contra|15", "Debit Note|17", "Credit Note|18"})
        list.AddItem(QString::fromLatin1(row));
    // The account names proposed for cash sales and purchases are accounts the company has: a
    // day book naming an account no company holds is refused by the day book's import, this
    // program's own included. With none, the cash account's own name is written.
    const auto proposedAccount = [&](const char* key, const char* fallback) {
        // A name stored by an earlier export comes first. A blank one counts as none, so clearing
        // the field brings the fallback back next time.
        const QString name = remembered("AccName", key);
        if (!name.trimmed().isEmpty())
            return name;
        const QString account = QString::fromLatin1(fallback);
        // A code of zero counts as no such account. In a company without an account called "Cash
        // Sale" the field is left empty.
        return MasterObject().GetMasterCode(kAccountType, account) ? account : QString();
    };
    txtSmartText(CashSale)->setText(proposedAccount("ExpCashSale", "Cash Sale"));
    txtSmartText(CashPurchase)->setText(proposedAccount("ExpCashPurch", "Cash Purchase"));
    txtSmartText(SaleAsReceipt)->setText(remembered("SaleAsRcpt", "ExpVoucher45"));
    txtSmartText(PurchaseAsPayment)->setText(remembered("PurcAsPymt", "ExpVoucher45"));
    for (int index : {CashSale, SaleAsReceipt, CashPurchase, PurchaseAsPayment, StartDate, EndDate}) {
        txtSmartText(index)->show();
        lblLabel(index)->show();
    }
    // The form grows by 300 twips, and the button and status bar move down by the same amount. The
    // three figures must stay equal for the status bar to remain on the bottom edge.
    SetClientTwips(WidthTwips(), HeightTwips() + 300);
    MoveDown(cmdSmartButton(0), 300);
    MoveDown(m_statusBar, 300);
}

// Checks one field as the user leaves it. For the file name it looks at the text alone; the folder
// and an existing file are left to txtSmartText_ValidateFileName, so no folder is made and no
// overwrite question asked while typing.
void frmCompanyExport45::txtSmartText_Validate(int index, bool& cancel)
{
    SmartTextBox& field = *txtSmartText(index);
    if (index == FileName) {
        QString message;
        if (field.text().trimmed().isEmpty())
            message = QStringLiteral("Please Specify File Name.");
        else if (!EndsWithSdf(field.text().trimmed()))
            message = QStringLiteral("File Extantion Must Be .SDF Only");
        if (!message.isEmpty()) {
            modGloble::ShowMessage(message, clsInformation::IconStop, clsInformation::StyleOk);
            cancel = true;
        }
        return;
    }
    if (!field.text().trimmed().isEmpty()) {
        // A date that ValidateDate turns down sets cancel; an accepted one clears it.
        cancel = !modEntryFunction::ValidateDate(field);
        return;
    }
    // An empty date is not refused but filled in: the start with the first day of the financial
    // year, the end with the last voucher's day.
    const clsCompany& company = CompanyObject();
    if (index == StartDate) {
        modEntryFunction::TextBox_Let(field, company.FinYearFrom());
        return;
    }
    // No voucher yet: the end of the year stands in for the last voucher's date.
    modEntryFunction::TextBox_Let(field, company.LastVoucherDay());
}

// The full check made just before an export; true means it may go ahead. The tests form a chain in
// which the first fault is the one told, and the folder is prepared only once the name itself has
// passed. An existing file needs consent: the answer 0 from the Yes/No box goes on, any other
// stops the export.
bool frmCompanyExport45::txtSmartText_ValidateFileName()
{
    const QString typed = txtSmartText(FileName)->text().trimmed();
    QString message;
    if (typed.isEmpty())
        message = QStringLiteral("Please Specify File Name.");
    else if (!EndsWithSdf(typed))
        message = QStringLiteral("File Extantion Must Be .SDF Only");
    // The same conversion is used when the file is remembered, so the path checked here is the one
    // the import is offered later.
    const QString path = clsTallyFile::ExportPath(typed);
    const QFileInfo target(path);
    // The exchange's own default folder is made for a first export; a folder the user chose is not.
    if (message.isEmpty() && !clsExchangeFile::PrepareFolder(ExchangeKind(), path))
        message = QStringLiteral("The folder %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(target.absolutePath()));
    else if (message.isEmpty() && !QFileInfo(target.absolutePath()).isDir())
        message = QStringLiteral("Invalid Directory Path");
    else if (message.isEmpty() && target.isDir())
        message = QStringLiteral("Please Specify Current File Name");
    if (!message.isEmpty()) {
        modGloble::ShowMessage(message, clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // The question asks about the very file the export would replace.
    if (target.exists())
        return modGloble::ShowMessage(
                   QStringLiteral("File Allready Existing !!!\r\nDo You Want Over Write It ???"),
                   clsInformation::IconStop, clsInformation::StyleYesNo) == 0;
    // Nothing stands at the path, so there is nothing to ask.
    return true;
}

// The proposed name, the folder made and the remembered file all take their kind from here, which
// keeps them in agreement. Any form type other than VouchersForm counts as masters.
clsExchangeFile::Kind frmCompanyExport45::ExchangeKind() const
{
    return m_formType == VouchersForm ? clsExchangeFile::Vouchers45 : clsExchangeFile::Masters45;
}

// Looks up the typed text among the list's rows, with blanks at its ends ignored but case
// respected: "Payment" gives 19, "payment" gives -1. Zero is a real code, standing for all types,
// so no match has to be a negative number.
int frmCompanyExport45::ChosenCode() const
{
    const SmartComboList& list = *vsfSmartCombo(Kinds);
    const QString chosen = txtSmartCombo(Kinds)->text().trimmed();
    for (int row = 0; row < list.Rows(); ++row)
        if (list.TextMatrix(row, 0) == chosen)
            return list.TextMatrix(row, 1).toInt();
    return -1;
}

// Returns true only when a file was written. A refused entry puts the focus on the field to
// correct and returns false before any export begins.
bool frmCompanyExport45::cmdSmartButton_Click()
{
    try {
        if (!txtSmartText_ValidateFileName()) {
            txtSmartText(FileName)->setFocus();
            return false;
        }
        const int code = ChosenCode();
        if (code < 0) {
            modGloble::ShowMessage(m_formType == VouchersForm
                                       ? QStringLiteral("Please choose the voucher types to export.")
                                       : QStringLiteral("Please choose the masters to export."),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            txtSmartCombo(Kinds)->setFocus();
            return false;
        }
        clsDataManager& hub = DataManager();
        const QString file = txtSmartText(FileName)->text().trimmed();
        // Means "with opening balances" for masters and "include vouchers already exported" for
        // vouchers.
        const bool question = modEntryFunction::TextBox_Get(*txtSmartText(Question)).toBool();
        clsTallyImportData exchange;
        bool done = false;
        // The file written is the one the import of the kind offers next.
        clsExchangeFile::Remember(ExchangeKind(), clsTallyFile::ExportPath(file));
        if (m_formType != VouchersForm) {
            ShowBusy(QStringLiteral("Export Master Names ...."));
            // The cast loses nothing: negative codes were turned away above, and the largest in
            // the lists is 19.
            done = exchange.ExportMasters(file, question, quint8(code));
        } else {
            // Tested before the entries are stored, so a refused period is not proposed the next
            // time.
            if (!modReportPeriod::Accepted(modEntryFunction::TextBox_Get(*txtSmartText(StartDate)).toDate(),
                                           modEntryFunction::TextBox_Get(*txtSmartText(EndDate)).toDate())) {
                txtSmartText(StartDate)->setFocus();
                return false;
            }
            ShowBusy(QStringLiteral("Export Vouchers ...."));
            const auto text = [this](int index) { return txtSmartText(index)->text(); };
            // Stored before the export runs, so the entries are kept even if it fails. The texts
            // are saved as typed; the account names are trimmed only for the export itself.
            hub.SaveEntryConfigs(
                {{QStringLiteral("AccName"), QStringLiteral("ExpCashSale"), text(CashSale)},
                 {QStringLiteral("AccName"), QStringLiteral("ExpCashPurch"), text(CashPurchase)},
                 {QStringLiteral("SaleAsRcpt"), QStringLiteral("ExpVoucher45"), text(SaleAsReceipt)},
                 {QStringLiteral("PurcAsPymt"), QStringLiteral("ExpVoucher45"), text(PurchaseAsPayment)},
                 {QStringLiteral("FromDate"), QStringLiteral("ExpVoucher45"), text(StartDate)},
                 {QStringLiteral("ToDate"), QStringLiteral("ExpVoucher45"), text(EndDate)}});
            const QDate start = modEntryFunction::TextBox_Get(*txtSmartText(StartDate)).toDate();
            const QDate end = modEntryFunction::TextBox_Get(*txtSmartText(EndDate)).toDate();
            done = exchange.ExportVouchers(
                file, question, quint8(code), text(CashSale).trimmed(), text(CashPurchase).trimmed(), start,
                end, modEntryFunction::TextBox_Get(*txtSmartText(SaleAsReceipt)).toBool(),
                modEntryFunction::TextBox_Get(*txtSmartText(PurchaseAsPayment)).toBool());
        }
        HideBusy();
        // Reached after an export that succeeded or failed. The early returns above leave the
        // button enabled, so the user can correct the entry and press it again.
        cmdSmartButton(0)->setEnabled(false);
        // A refused or failed export has told why; a written file is named with what it holds.
        if (done)
            modGloble::ShowMessage(exchange.LastResult().Summary(), clsInformation::IconInformation,
                                   clsInformation::StyleOk);
        return done;
    } catch (...) {
        // An exception can come out of an export while the busy notice is up, so it is taken down
        // before the error is handled.
        HideBusy();
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("cmdSmartButton_Click"));
    }
    // Reached only by way of the catch, since each path through the try block returns by itself.
    return false;
}
