/*
 * Builds the voucher window, opens it on a new or a stored voucher, and keeps its lines, totals
 * and account list in step with the voucher type. The constructor makes the widgets and joins the
 * record events; the first show settles the type, then either proposes a number and date or loads
 * the record, whose events fill the header, the references and the lines in that order. The grid
 * is the working store of the lines: the totals and the account filter are read back from its
 * cells. Series, captions, colour and accounts follow m_formType, so it has to be set before they
 * are refreshed.
 */
#include "frmTransVoucherAdd.h"
#include "modAccountBalance.h"
#include "modAmountColumns.h"
#include "ui/modTwips.h"
#include "modVoucherTypeSwitch.h"

#include "SmartComboList.h"
#include "clsBackColorMenu.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsOleColor.h"
#include "clsString.h"
#include "clsVoucherAccountRules.h"
#include "clsWindowOpener.h"
#include "clsRefDetailBinding.h"
#include "frmTransBillByBill.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Divides a measure in twips into the pixels Qt takes; the grid's own column widths are passed in
// twips, undivided.
constexpr modTwips::Unit Twips{};
constexpr int SeriesType = 21;
constexpr int AccountType = 2;
// The window's own colour, when no colour is stored for a type it switches to.
constexpr quint32 DesignBackColor = 0xD8E9EC;

// Not the same as the operation mode: a duplicate copy has caption state 3 but runs in mode 1, as
// an add.
enum CaptionState { AddState = 1, ModifyState = 2, DuplicateState = 3 };

// An amount as its cell shows it: at the 15 digits a figure holds, so that what was typed is
// what shows (99999999999999.9 is 99999999999999.90, never the .91 of its binary form).
QString Money(double value)
{
    return clsString::FormatFixed(value, 2);
}

const clsCompany* Company()
{
    return OpenCompany();
}

} // namespace

frmTransVoucherAdd::frmTransVoucherAdd(QWidget* parent)
    : frmRecordWindow(parent, "frmTransVoucherAdd", QStringLiteral("Voucher"), "objTransVoucherMaster")
{
    // Has to come first: the grid and the floating editors are null until it has made them, and
    // the handlers joined below write to them.
    BuildWindow();
    JoinRecords();
    JoinSaveEvents();
    ConnectGrid();
    ConnectHeader();
    // The voucher's own delete: the whole voucher in one transaction.
    disconnect(DeleteButton(), &QPushButton::clicked, this, nullptr);
    // Connecting adds a handler and replaces none, so without the disconnect above a handler
    // already joined to this window would run on the same click as DeleteCommand.
    connect(DeleteButton(), &QPushButton::clicked, this, [this] { DeleteCommand(); });
}

frmTransVoucherAdd::~frmTransVoucherAdd()
{
    // The records are destroyed after this body and the editors later still, as child widgets.
    // Their handlers work on this window, so they are dropped first; otherwise one could run on a
    // half-destroyed window, for instance when an editor loses the focus on its way out.
    m_master.Events().clear();
    m_detail.Events().clear();
    for (SmartTextBox* editor : {m_accountEditor, m_amountEditor})
        editor->disconnect(this);
}

void frmTransVoucherAdd::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransVoucherAdd"),
                              [](QWidget* owner) { return new frmTransVoucherAdd(owner); });
}

// ---- building the window --------------------------------------------------------------------

void frmTransVoucherAdd::BuildWindow()
{
    AddHeading(QStringLiteral("Voucher"), Heading);
    SmartTextBox* series = AddListField(0, QStringLiteral("Series"), EntryFamily::DataCombo, 0, 0, 2970);
    series->setPickRequired(false);
    AddText(VchDate, QStringLiteral("Vch. Date"), QStringLiteral("A"), 1, 0, 10);
    AddText(VchNumber, QStringLiteral("Voucher Number"), QStringLiteral("P"), 0, 1, 25);
    AddText(RefDate, QStringLiteral("Cheque/ DD/ Doc Ref. Date"), QStringLiteral("A"), 1, 1, 10);
    AddText(RefNumber, QStringLiteral("Cheque/ DD/ Doc Ref. No"), QStringLiteral("P"), 1, 2, 25);
    auto* weekDay = new QLabel(QStringLiteral("()"), this);
    weekDay->setObjectName(QStringLiteral("lblLabel_%1").arg(WeekDay));
    auto* refWeekDay = new QLabel(QStringLiteral("()"), this);
    refWeekDay->setObjectName(QStringLiteral("lblLabel_%1").arg(RefWeekDay));
    Grid()->addWidget(weekDay, 1, 4);
    Grid()->addWidget(refWeekDay, 2, 4);

    // An unchecked cast: it relies on the base window's top layout being a QVBoxLayout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfVoucherDetail"));
    outer->addWidget(m_grid, 1);

    // Each total is as wide as an amount column (1695 twips), and the space of 2200 twips after
    // them equals the narration column, so the totals stand under the columns they sum.
    auto* totals = new QHBoxLayout;
    auto* balance = new QLabel(QString(), this);
    balance->setObjectName(QStringLiteral("lblLabel_%1").arg(BalanceLabel));
    totals->addWidget(balance, 1);
    for (int index : {int(DebitTotal), int(CreditTotal)}) {
        auto* total = new QLabel(QStringLiteral("0.00"), this);
        total->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setFixedWidth(1695 / Twips);
        totals->addWidget(total);
    }
    totals->addSpacing(2200 / Twips);
    outer->addLayout(totals);

    auto* narrationCaption = new QLabel(QStringLiteral(" Long Narration "), this);
    narrationCaption->setObjectName(QStringLiteral("lblLabel_6"));
    outer->addWidget(narrationCaption);
    for (int index : {int(Narration1), int(Narration2)}) {
        // Made directly and not through AddText, so the tag, the length limit, the caption and the
        // event filter are all set here.
        auto* narration = new SmartTextBox(this, EntryFamily::TextBox);
        narration->setObjectName(QStringLiteral("txtSmartText_%1").arg(index));
        narration->setTag(QStringLiteral("P"));
        narration->setMaxLength(255);
        narration->setCaption(narrationCaption->text());
        narration->installEventFilter(this);
        outer->addWidget(narration);
    }
    m_keyHelp = new QLabel(this);
    m_keyHelp->setObjectName(QStringLiteral("lblText"));
    m_keyHelp->setTextFormat(Qt::PlainText);
    m_keyHelp->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_keyHelp->setText(
        QStringLiteral("Alt+I=>Add Invoice  Alt+L=>Show Ledger  F4=>StdNarr. Del=>Delete Row\n"
                       "Alt+D=>Delete F12=>Save  Ctrl+R=>LastNarr.  Alt+R=>LastAccNarr.  Alt+C=>Add StdNarr."));
    outer->addWidget(m_keyHelp);

    // The editors laid over the lines grid, and the lists that show on request.
    m_accountList = new SmartComboList(this);
    m_accountList->setObjectName(QStringLiteral("vsfSmartCombo1_1"));
    m_accountList->hide();
    // The editor is a child of the window, not of the grid, so a cell's position has to be mapped
    // to window coordinates before the editor is laid over it, as FilterAccountList does.
    m_accountEditor = new SmartTextBox(this, EntryFamily::DataCombo1);
    m_accountEditor->setObjectName(QStringLiteral("txtSmartCombo1_1"));
    m_accountEditor->setTag(QStringLiteral("000G"));
    m_accountEditor->setFrame(false);
    m_accountEditor->setList(m_accountList);
    m_accountEditor->hide();
    m_amountEditor = new SmartTextBox(this, EntryFamily::TextBox1);
    m_amountEditor->setObjectName(QStringLiteral("txtSmartText1_0"));
    m_amountEditor->setTag(QStringLiteral("C00G"));
    m_amountEditor->setFrame(false);
    m_amountEditor->hide();

    m_display = new VSFlexGrid(this);
    m_display->setObjectName(QStringLiteral("vsfDisplay"));
    m_display->hide();
    m_cut = new VSFlexGrid(this);
    m_cut->setObjectName(QStringLiteral("vsFlexCut"));
    m_cut->hide();

    // The type is handed over as a function because it is settled only when the window is shown
    // and changes again in ReSetVoucher; a number taken here would go stale.
    m_colorMenu = new clsBackColorMenu(this, [this] { return m_formType; });

    SetUpGrid();
    OfferDelete();
    setConfirmQuit(true);
    Finish();
}

void frmTransVoucherAdd::SetUpGrid()
{
    m_grid->setRows(GridRows);
    m_grid->setCols(GridCols);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    // Cells are not edited in place; accounts and amounts are typed in the floating editors.
    m_grid->setEditable(0);
    modAmountColumns::ShowGrouped(*m_grid, {ColDebit, ColCredit});
    const char* headings[] = {"SNo", "D/C", "Account Name", "Debit(Rs)", "Credit(Rs)", "Short Narration"};
    const int widths[] = {600, 450, 3600, 1695, 1695, 2200};
    for (int col = 0; col < 6; ++col) {
        m_grid->setTextMatrix(0, col, QString::fromLatin1(headings[col]));
        m_grid->setColWidth(col, widths[col]);
    }
    m_grid->setColAlignment(ColSide, flexAlignCenterCenter);
    m_grid->setColAlignment(ColDebit, flexAlignRightCenter);
    m_grid->setColAlignment(ColCredit, flexAlignRightCenter);
    m_grid->setColAlignment(ColNarration, flexAlignLeftCenter);
    for (int col = ColBalance; col < GridCols; ++col)
        m_grid->setColHidden(col, true);
    // The serials stand in the fixed column, which flexClearScrollable leaves alone, so they are
    // written once here and outlast the clearing done by a load or by ClearVoucher.
    for (int row = 1; row < GridRows; ++row)
        m_grid->setTextMatrix(row, ColSerial, QString::number(row) + QLatin1Char('.'));
    // Repeats the widths listed above, 10240 twips in all; a width changed there has to be changed
    // here too. The 24 is added after the division and so is in pixels.
    m_grid->setMinimumWidth((600 + 450 + 3600 + 1695 + 1695 + 2200) / Twips + 24);
    m_grid->setMinimumHeight(10 * m_grid->RowHeight(0) / Twips + 4);

    // A store, not a display: it has the columns of the lines grid, so a line fits cell for cell,
    // and starts without rows.
    m_cut->setCols(GridCols);
    m_cut->setRows(0);

    m_display->setCols(5);
    m_display->setRows(1);
    m_display->setFixedRows(1);
    m_display->setFixedCols(0);
    const char* listHeadings[] = {"Vch Date", "Vch No", "Particulars", "Amount", "Amount(Rs)"};
    const int listWidths[] = {1305, 1005, 2205, 1200, 1845};
    const int listAlign[] = {flexAlignCenterCenter, flexAlignCenterCenter, flexAlignLeftCenter, flexAlignRightCenter,
                             flexAlignRightCenter};
    for (int col = 0; col < 5; ++col) {
        m_display->setTextMatrix(0, col, QString::fromLatin1(listHeadings[col]));
        m_display->setColWidth(col, listWidths[col]);
        m_display->setColAlignment(col, listAlign[col]);
    }
    QPalette white = m_display->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_display->setPalette(white);
}

// ---- opening ----------------------------------------------------------------------------------

void frmTransVoucherAdd::showEvent(QShowEvent* event)
{
    frmRecordWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again. The flag keeps the set-up to the
    // first one, so that a voucher being typed is not overwritten, and it is raised before the
    // work because a message shown during the set-up runs its own event loop.
    if (m_opened)
        return;
    m_opened = true;
    if (!RightGivenOnShow(*this)) {
        setConfirmQuit(false);
        return;
    }
    ::ShowBusy(QStringLiteral("Loading . . ."));
    Label(BalanceLabel)->clear();
    const clsCompany* company = Company();
    const bool seriesShown = company && company->ConfigAccount() && company->ConfigAccount()->MaintainVoucherSeries();
    // Decided before CheckFormType, because the code it calls tests this visibility: a hidden
    // series counts as code 0 when a number is proposed, and is not filled from a stored voucher.
    Combo(0)->setVisible(seriesShown);
    Label(0)->setVisible(seriesShown);
    // Stays false when CheckFormType throws, so an error ends like a voucher that was not found.
    // The exception is caught here so that HideBusy is still reached and the busy notice does not
    // stay up.
    bool opened = false;
    try {
        opened = CheckFormType();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
    }
    ShowWeekDays();
    ShowStatusKeys();
    modGloble::setSavedMasterMode(0);
    ::HideBusy();
    if (!opened) {
        // The stored voucher is gone: the window does not open on blank fields.
        setConfirmQuit(false);
        // Queued until the event loop runs again, since rejecting at once would hide the window
        // while Qt is still showing it.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    if (seriesShown) {
        Combo(0)->setFocus();
    } else {
        // A new window passes over the date once, when the settings say so.
        const bool skipDate = company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate();
        (skipDate ? Text(VchNumber) : Text(VchDate))->setFocus();
    }
}

// A type already set wins. Otherwise the text kept under LastVoucher is read, from the data
// manager when no company is open; toInt makes 0 of an empty or non-numeric text, so "16" opens a
// journal and "" a payment (19).
int frmTransVoucherAdd::DefaultType() const
{
    if (m_formType != 0)
        return m_formType;
    // The type the clerk saved last, or a payment.
    const clsCompany* company = OpenCompany();
    const int last = (company ? company->LastTypeSaved(QStringLiteral("LastVoucher"))
                              : DataManager().GetEntryConfig(QStringLiteral("LastVoucher"), QString()))
                         .trimmed()
                         .toInt();
    return last != 0 ? last : 19;
}

// The order matters: the type is settled first because the series, the name and the colour depend
// on it, and the series list is filled before ProposeNumber, which counts within the selected
// series.
bool frmTransVoucherAdd::CheckFormType()
{
    ::StepBusy(QStringLiteral("Loading Master Name . . ."));
    if (m_formType == 0)
        m_formType = DefaultType();
    LoadSeriesList();
    m_configInvoice = std::make_unique<clsConfigFeatureInvoice>();
    m_configInvoice->Load1();
    m_refs.setClassType(1);
    m_vchTypeName = clsVoucherAccountRules::TypeName(m_formType);
    ApplyBackColor(false);
    if (m_invoiceCode != 0) {
        m_master.setCode(m_invoiceCode);
        m_master.setVchType(m_formType);
        // No field is written here: the header, the references and the lines reach the window
        // through the events joined in JoinRecords.
        if (!m_master.Load1()) {
            DataManager().Information().Message(QStringLiteral("This Voucher Does Not Exist Now !!!"),
                                                clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // A copy is loaded just as the original is, then put in mode 1 so that saving inserts a
        // new voucher. Delete is disabled because the copy has no stored voucher of its own yet.
        if (m_secondCopy) {
            SetCaptions(DuplicateState);
            SetOperationMode(1);
            DeleteButton()->setEnabled(false);
        } else {
            SetCaptions(ModifyState);
            SetOperationMode(2);
            DeleteButton()->setEnabled(true);
        }
    } else {
        ProposeNumber();
        // With the setting at 1 the type's last entry date is proposed. A text that is not
        // dd/MM/yyyy, such as an empty one, gives an invalid date, and the company's current date
        // is taken instead; with no company open the field is left alone.
        QDate date;
        const clsCompany* company = Company();
        if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->DefaultDateVoucher() == 1)
            date = QDate::fromString(m_master.GetLastEntryDate(m_formType), QStringLiteral("dd/MM/yyyy"));
        if (date.isValid())
            modEntryFunction::TextBox_Let(*Text(VchDate), date);
        else if (company)
            modEntryFunction::TextBox_Let(*Text(VchDate), company->CurrentDate());
        m_master.setVchType(m_formType);
        SetCaptions(AddState);
        SetOperationMode(1);
        DeleteButton()->setEnabled(false);
    }
    LoadAccountList();
    return true;
}

void frmTransVoucherAdd::LoadSeriesList()
{
    SmartComboList& list = *List(0);
    // The type is captured by value, so the loader needs nothing from the window and keeps the
    // type it was made for.
    modPickListFill::Fill(list, [type = m_formType] {
        return clsMasterPickList().Load(2, SeriesType, clsMasterPickList::Groups::All, {{QStringLiteral("ParentGrp"), type}});
    });
    list.setColWidth(0, 4995);
    // A new voucher takes the type's first series until the user picks another.
    if (list.Rows() > 0) {
        // Row and text are set together: SelectedSeriesCode goes by the row, while the user sees
        // the text.
        list.setRow(0);
        Combo(0)->setText(list.TextMatrix(0, 0).trimmed());
    } else {
        Combo(0)->clear();
    }
}

// Gives the code in column 1 of the list's current row, or 0 when the series is hidden or no row
// is chosen. isVisibleTo asks about the field within this window, so the answer does not depend on
// the window itself being on screen.
long frmTransVoucherAdd::SelectedSeriesCode() const
{
    const SmartComboList& list = *List(0);
    if (!Combo(0)->isVisibleTo(const_cast<frmTransVoucherAdd*>(this)) || list.Row() < 0)
        return 0;
    return list.TextMatrix(list.Row(), 1).toLong();
}

// Overwrites whatever stands in the number field, so both callers here use it only when no stored
// voucher was opened.
void frmTransVoucherAdd::ProposeNumber()
{
    modEntryFunction::TextBox_Let(*Text(VchNumber), QString::number(m_master.NextVoucherNumber(m_formType,
                                                                                               SelectedSeriesCode())));
}

void frmTransVoucherAdd::SetCaptions(int state)
{
    const QString& name = m_vchTypeName;
    switch (state) {
    case ModifyState:
        Label(Heading)->setText(QStringLiteral("Modify ") + name + QStringLiteral(" Voucher"));
        setWindowTitle(name + QStringLiteral(" Voucher - Modify"));
        break;
    case DuplicateState:
        Label(Heading)->setText(QStringLiteral("Add Duplicate ") + name + QStringLiteral(" Voucher"));
        setWindowTitle(name + QStringLiteral(" Voucher") + QStringLiteral(" - Duplicate Copy"));
        break;
    default:
        Label(Heading)->setText(QStringLiteral("Add ") + name + QStringLiteral(" Voucher"));
        setWindowTitle(name + QStringLiteral(" Voucher - Add"));
        break;
    }
}

// On a switch the former type's colour is still on the window, so a type without a stored colour
// needs the design colour put back; on opening there is nothing to remove, and false leaves the
// window as it is.
void frmTransVoucherAdd::ApplyBackColor(bool designWhenNone)
{
    if (!clsBackColorMenu::Apply(this, m_formType) && designWhenNone)
        clsOleColor::setBackColor(this, DesignBackColor);
}

QMenu* frmTransVoucherAdd::PopupMenu() const
{
    return m_colorMenu->Menu();
}

void frmTransVoucherAdd::ShowWeekDays()
{
    clsString& text = DataManager().String1();
    const QVariant date = modEntryFunction::TextBox_Get(*Text(VchDate));
    Label(WeekDay)->setText(date.typeId() == QMetaType::QDate
                                ? QStringLiteral("(") + text.GetWeekDay(date.toDate(), QStringLiteral("S")) + QLatin1Char(')')
                                : QStringLiteral("()"));
    // The label is written only for a valid date. An empty field leaves it untouched, so code that
    // empties the field clears the label too, as ClearVoucher does.
    if (!Text(RefDate)->text().trimmed().isEmpty()) {
        const QVariant refDate = modEntryFunction::TextBox_Get(*Text(RefDate));
        if (refDate.typeId() == QMetaType::QDate)
            Label(RefWeekDay)->setText(QStringLiteral("(") + text.GetWeekDay(refDate.toDate(), QStringLiteral("S"))
                                       + QLatin1Char(')'));
    }
}

void frmTransVoucherAdd::ShowStatusKeys()
{
    // Without a company all three flags are false and the long captions are shown. With notes and
    // sales/purchase on but returns off, the line reads "F4=>Cont  F5=>Pymt F6=>Rcpt  F7=>Jrnl/
    // CrNt/ DrNt  F8=>Sale  F9=>Purc".
    const clsCompany* company = Company();
    const bool notes = company && company->ConfigAccount() && company->ConfigAccount()->DebitCreditNotes();
    const bool returns = company && company->ConfigInventory() && company->ConfigInventory()->EnableReturnGoods();
    const bool salesPurchase =
        company && company->ConfigAccount() && company->ConfigAccount()->MaintainSalesPurchVoucher();
    QString keys;
    if (notes || returns) {
        keys = QStringLiteral("F4=>Cont  F5=>Pymt F6=>Rcpt  F7=>Jrnl");
        if (notes)
            keys += QStringLiteral("/ CrNt/ DrNt");
        if (salesPurchase)
            keys += returns ? QStringLiteral("  F8=>Sale/ SlRt  F9=>Purc/ PrRt") : QStringLiteral("  F8=>Sale  F9=>Purc");
    } else {
        keys = QStringLiteral("F4=>Contra  F5=>Payment F6=>Receipt  F7=>Journal");
        if (salesPurchase)
            keys += QStringLiteral("  F8=>Sales  F9=>Purchase");
    }
    setStatusText(keys);
}

void frmTransVoucherAdd::SetOperationMode(int mode)
{
    m_master.setOperationMode(mode);
    m_detail.setOperationMode(mode);
}

// ---- a stored voucher into the window ---------------------------------------------------------

void frmTransVoucherAdd::JoinRecords()
{
    // Shared by the two handlers below, which outlive this method. ClassToControl raises it and
    // Loaded lowers it, so a Loaded that no header came before leaves the grid and the references
    // as they are.
    auto shown = std::make_shared<bool>(false);
    m_master.Events().ClassToControl = [this, shown] {
        *shown = true;
        HeaderToControls();
    };
    m_master.Events().Loaded = [this, shown] {
        if (!*shown)
            return;
        *shown = false;
        m_grid->Clear(flexClearScrollable, flexClearText);
        // The references first, so that the lines find theirs.
        BillByBillDialog().ClearRows();
        m_refs.setVchCode(m_master.Code());
        m_refs.setClassType(1);
        m_refBinding->Load();
        m_detail.setCode(m_master.Code());
        m_detail.Load1();
        // Summed once after the lines are in, because LineToGrid only writes cells and adds
        // nothing up.
        CalculateTotal();
    };
    m_detail.Events().ClassToControl = [this] { LineToGrid(); };
}

void frmTransVoucherAdd::HeaderToControls()
{
    if (Combo(0)->isVisibleTo(this))
        modEntryFunction::DataCombo_Let(*Combo(0), *List(0), m_master.SeriesName());
    modEntryFunction::TextBox_Let(*Text(VchDate), m_master.VchDate());
    modEntryFunction::TextBox_Let(*Text(VchNumber), m_master.VchNumber());
    Text(RefDate)->setText(m_master.RefDate());
    Text(RefNumber)->setText(m_master.RefNumber());
    modEntryFunction::TextBox_Let(*Text(Narration1), m_master.Narration1());
    modEntryFunction::TextBox_Let(*Text(Narration2), m_master.Narration2());
}

void frmTransVoucherAdd::LineToGrid()
{
    // The line goes to the row of its own serial number, not to the next free one. Only 1 to 150
    // are taken: row 0 is the heading and the grid ends at row 150.
    const int row = m_detail.SerialNumber();
    if (row < 1 || row >= GridRows)
        return;
    const double amount = m_detail.Amount();
    m_grid->setTextMatrix(row, ColAccount, m_detail.AccountName());
    m_grid->setTextMatrix(row, ColAccountCode, QString::number(m_detail.AccountCode()));
    m_grid->setTextMatrix(row, ColCodeString, m_detail.CodeString());
    m_grid->setTextMatrix(row, ColBillByBill, m_detail.BillByBill() ? QStringLiteral("1") : QStringLiteral("0"));
    m_grid->setTextMatrix(row, ColClearDate, m_detail.ClearingDate());
    m_grid->setTextMatrix(row, ColBalance, clsEntryNumber::Plain(AccountBalance(m_detail.AccountCode())));
    // Amounts are stored signed, credit positive and debit negative: -2500 on a debit line shows
    // as 2500.00 under Debit. The same figure is kept in the hidden loaded column, where it
    // remains after the visible cell is edited.
    if (m_detail.CreditSide()) {
        m_grid->setTextMatrix(row, ColSide, QStringLiteral("C"));
        m_grid->setTextMatrix(row, ColCredit, Money(amount));
        m_grid->setTextMatrix(row, ColLoadedCredit, clsEntryNumber::Plain(amount));
    } else {
        m_grid->setTextMatrix(row, ColSide, QStringLiteral("D"));
        m_grid->setTextMatrix(row, ColDebit, Money(-amount));
        m_grid->setTextMatrix(row, ColLoadedDebit, clsEntryNumber::Plain(-amount));
    }
    m_grid->setTextMatrix(row, ColNarration, m_detail.Narration());
}

double frmTransVoucherAdd::AccountBalance(long accountCode) const
{
    // The date field goes along with the account, so on a load the header has to be in the
    // controls before the lines ask for their balances.
    return modAccountBalance::OfAccount(qint32(accountCode), Text(VchDate));
}

// ---- switching and clearing -------------------------------------------------------------------

void frmTransVoucherAdd::ReSetVoucher(int voucherType)
{
    modVoucherTypeSwitch::Run(objectName(), [&] {
        // Set before everything else, since the series list, the captions, the colour, the number
        // and the account filter below all go by it.
        m_formType = voucherType;
        LoadSeriesList();
        const QString side = clsVoucherAccountRules::FirstLineSide(voucherType);
        // An empty side leaves the type name and the first line as they were.
        if (!side.isEmpty()) {
            m_vchTypeName = clsVoucherAccountRules::TypeName(voucherType);
            // Only the first line is turned. If it is D with 500.00 under Debit and the new type
            // begins with C, the side becomes C, 500.00 is copied to Credit and then Debit is
            // emptied; emptying first would lose the amount. The totals change sides with it,
            // hence the new sum.
            if (m_grid->TextMatrix(1, ColSide) != side) {
                const int from = side == QLatin1String("C") ? ColDebit : ColCredit;
                const int to = side == QLatin1String("C") ? ColCredit : ColDebit;
                m_grid->setTextMatrix(1, ColSide, side);
                m_grid->setTextMatrix(1, to, m_grid->TextMatrix(1, from));
                m_grid->setTextMatrix(1, from, QString());
                CalculateTotal();
            }
        }
        // A duplicate copy is in mode 1 as well, so after a switch it is captioned as a plain add.
        SetCaptions(m_master.OperationMode() == 1 ? AddState : ModifyState);
        ApplyBackColor(true);
        modVoucherTypeSwitch::FocusSeriesOrDate(Combo(0), Text(VchDate));
        // A voucher opened from a stored one, copy or not, keeps the number in its field. For a
        // new one the series list has been refilled above, so the number is that of the new type's
        // series.
        if (m_invoiceCode == 0)
            ProposeNumber();
        FilterAccountList(false);
    });
}

void frmTransVoucherAdd::ClearVoucher()
{
    m_master.setCode(0);
    // The record knows its last voucher as stored; the next save inserts again.
    SetOperationMode(1);
    // The date and the series are left out, so they carry over to the next voucher. The number is
    // emptied, and nothing is proposed in its place here.
    for (int index : {int(VchNumber), int(RefDate), int(RefNumber), int(Narration1), int(Narration2)})
        Text(index)->clear();
    Label(RefWeekDay)->setText(QString());
    m_grid->Clear(flexClearScrollable, flexClearText);
    m_grid->Select(1, ColSide);
    m_grid->setTopRow(1);
    Label(DebitTotal)->setText(QStringLiteral("0.00"));
    Label(CreditTotal)->setText(QStringLiteral("0.00"));
    // The pointer is tested because BillByBillDialog would make the window just to empty it. The
    // references must go with the lines, or they would stand against the next voucher's lines.
    if (m_billByBill)
        m_billByBill->ClearRows();
}

// ---- totals and sides ---------------------------------------------------------------------------

double frmTransVoucherAdd::Amount(int row, int col) const
{
    return clsEntryNumber::Leading(m_grid->TextMatrix(row, col));
}

void frmTransVoucherAdd::CalculateTotal()
{
    m_debitTotal = 0;
    m_creditTotal = 0;
    // Lines below a gap do not count: with the sides D, C, empty, D only two lines are summed.
    // Both columns are added for each line, so the unused one has to read as 0. The row bound is
    // tested first, for a voucher that fills the whole grid.
    for (int row = 1; row < m_grid->Rows() && !m_grid->TextMatrix(row, ColSide).isEmpty(); ++row) {
        m_debitTotal += Amount(row, ColDebit);
        m_creditTotal += Amount(row, ColCredit);
    }
    // Shown in the Indian grouping, as the grid's amounts are; the readers take commas.
    Label(DebitTotal)->setText(modAmountColumns::Grouped(Money(m_debitTotal)));
    Label(CreditTotal)->setText(modAmountColumns::Grouped(Money(m_creditTotal)));
}

double frmTransVoucherAdd::GetBalanceAmount(const QString& strCaller, int lngRow)
{
    // The totals in the members are overwritten with partial sums while the labels stay as they
    // were, so full totals need CalculateTotal again afterwards.
    m_debitTotal = 0;
    m_creditTotal = 0;
    // The row given only picks the way of counting. For "Text" on a line without an account, every
    // line up to the first empty side is summed.
    const bool byText = strCaller == QLatin1String("Text") && m_grid->TextMatrix(lngRow, ColAccount).isEmpty();
    for (int row = 1; row < m_grid->Rows(); ++row) {
        if (byText) {
            if (m_grid->TextMatrix(row, ColSide).isEmpty())
                break;
        } else if (row + 1 >= m_grid->Rows() || m_grid->TextMatrix(row + 1, ColAccount).isEmpty()) {
            break;
        }
        m_debitTotal += Amount(row, ColDebit);
        m_creditTotal += Amount(row, ColCredit);
    }
    return std::fabs(m_creditTotal - m_debitTotal);
}

void frmTransVoucherAdd::SetDefaultDrCr()
{
    const int row = m_grid->Row();
    if (row >= 1 && m_grid->TextMatrix(row, ColSide).isEmpty())
        m_grid->setTextMatrix(row, ColSide, clsVoucherAccountRules::DefaultSide(m_formType));
}

void frmTransVoucherAdd::SetNextDrCr()
{
    // Counted from the line the editor was opened on, not from the grid's current row, which may
    // have moved by the time the editor is left.
    const int row = m_editRow + 1;
    if (row < 1 || row >= m_grid->Rows() || !m_grid->TextMatrix(row, ColSide).isEmpty())
        return;
    // Read from the labels, so CalculateTotal must have run before. Their two decimals drop the
    // tiny remainders of binary sums, and they are not touched by the partial sums
    // GetBalanceAmount leaves in the members.
    const double debit = clsEntryNumber::Leading(Label(DebitTotal)->text());
    const double credit = clsEntryNumber::Leading(Label(CreditTotal)->text());
    m_grid->setTextMatrix(row, ColSide, clsVoucherAccountRules::NextSide(m_formType, debit, credit));
}

// ---- the account pick list -----------------------------------------------------------------------

void frmTransVoucherAdd::LoadAccountList()
{
    // Read without regard to the voucher type; FilterAccountList then hides rows by the text in
    // their column 3.
    modPickListFill::Fill(*m_accountList, [] { return clsMasterPickList().Load(4, AccountType); });
    m_accountList->setColWidth(0, 4995);
}

void frmTransVoucherAdd::FilterAccountList(bool bShowEditor)
{
    // An account another computer has made since the list was read is offered too; the rows
    // are read before the line's filter hides what it does not offer.
    m_accountList->ReadAsStored();
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    const clsCompany* company = Company();
    const bool cashInJournal =
        company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->AllowCashInJournal();
    // What may be offered depends on the type, the side, the line number and the cash setting, so
    // the filter is worked out anew for the current line. In Unchanged mode it hides and shows
    // nothing itself.
    const clsVoucherAccountRules rules(m_formType, m_grid->TextMatrix(row, ColSide), row, cashInJournal);
    if (rules.RuleMode() != clsVoucherAccountRules::Mode::Unchanged)
        m_accountList->setRowsHidden([&](int r) { return !rules.Offers(m_accountList->TextMatrix(r, 3)); });
    if (!bShowEditor)
        return;
    // Scrolls the cell into view before its position is read; read earlier, the position would be
    // that of the old scroll state and the editor would lie beside its cell.
    m_grid->ShowCell(row, col);
    const QPoint cell = m_grid->mapTo(this, QPoint(m_grid->ColPos(col) / Twips, m_grid->RowPos(row) / Twips));
    m_accountEditor->setGeometry(cell.x(), cell.y(), (m_grid->ColWidth(col) - 15) / Twips,
                                 (m_grid->RowHeight(row) - 15) / Twips);
    // Placed from the editor's height, so the editor's own geometry has to be set first; the list
    // then hangs 60 twips below it, eight rows high.
    m_accountList->setGeometry(cell.x(), cell.y() + m_accountEditor->height() + 60 / Twips, 4995 / Twips,
                               8 * SmartComboList::RowHeightPixels);
    modEntryFunction::DataCombo1_Let(*m_accountEditor, *m_accountList, m_grid->TextMatrix(row, col));
    m_accountEditor->show();
    m_accountEditor->raise();
    m_accountList->show();
    m_accountList->raise();
    m_accountEditor->setFocus();
    // Recorded after setFocus, because taking the focus may first close the amount editor, whose
    // figure belongs to the cell still held here. From now on these name the line the account goes
    // to, wherever the grid's cursor moves.
    m_editRow = row;
    m_editCol = col;
}
