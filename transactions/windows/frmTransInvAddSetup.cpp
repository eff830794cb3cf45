// The invoice window's opening, its set-up for a voucher type and its closing.
#include "ui/modTwips.h"
#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigGridSetting.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsOleColor.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "db/ProgramFolder.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "modSetting.h"
#include "modStockLine.h"
#include "modVoucherType.h"
#include "modVoucherTypeSwitch.h"
#include "ui/VSFlexGrid.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

constexpr modTwips::Unit Twips{};
using Groups = clsMasterPickList::Groups;

// The result can be null, so callers test it before asking for a settings object, and then test
// that object too. A missing company therefore reads as every optional feature switched off.
const clsCompany* Company()
{
    return OpenCompany();
}

using modInvoiceCells::ShowCaptioned;
using modInvoiceCells::Whole;

using modInvoiceCells::FillList;

} // namespace

void frmTransInvAdd::Register()
{
    // The opener knows the window only by this string and builds one on request, so the
    // registration has to run before anything opens the window by name. The new window gets the
    // caller's widget as its owner.
    clsWindowOpener::Register(QStringLiteral("frmTransInvAdd"), [](QWidget* owner) { return new frmTransInvAdd(owner); });
}

// Decides whether a remembered number may open this window: DefaultType falls back to 9 for
// anything this rejects. The accepted numbers are the same ones that have a text in TypeCaption,
// so a type added to one switch needs adding to the other.
bool frmTransInvAdd::ServesType(int voucherType)
{
    switch (voucherType) {
    case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 13: case 31: case 32: case 33:
        return true;
    default:
        return false;
    }
}

// Types 31 to 33 share one set-up. The header loses its customer, sale type, centre and account
// fields, the sundry grid and its totals disappear, and the key help lists other keys.
bool frmTransInvAdd::IsStockAdjustment(int voucherType)
{
    return voucherType == 31 || voucherType == 32 || voucherType == 33;
}

bool frmTransInvAdd::LinesAskSalesman(int voucherType)
{
    return voucherType == 9 || voucherType == 3 || voucherType == 12 || voucherType == 11;
}

// Heading and window title are both built from this text. A number outside the list gives an empty
// string, which would leave just the words around it.
QString frmTransInvAdd::TypeCaption(int voucherType)
{
    switch (voucherType) {
    case 2: return QStringLiteral("Purchase");
    case 3: return QStringLiteral("Sales Return");
    case 4: return QStringLiteral("Approval Receipt");
    case 5: return QStringLiteral("Stock Transfer");
    case 9: return QStringLiteral("Sales");
    case 10: return QStringLiteral("Purchase Return");
    case 11: return QStringLiteral("Approval Issue");
    case 12: return QStringLiteral("Sales Order");
    case 13: return QStringLiteral("Purchase Order");
    case 31: return QStringLiteral("Opening Stock");
    case 32: return QStringLiteral("Excesses Stock");
    case 33: return QStringLiteral("Short Stock");
    default: return QString();
    }
}

// The party and voucher information objects hold their own copy of the mode, so a change has to go
// through here to keep them in step with the base window.
void frmTransInvAdd::SetRecordsOperationMode(int mode)
{
    frmTransEntryWindow::SetRecordsOperationMode(mode);
    m_party.setOperationMode(mode);
    m_vchInfo.setOperationMode(mode);
}

// ---- opening ------------------------------------------------------------------------------------

int frmTransInvAdd::DefaultType() const
{
    // A type named by the opener wins, and the remembered one is not looked at.
    if (m_formType != 0)
        return m_formType;
    // The type the clerk saved last.
    const clsCompany* company = OpenCompany();
    // The company's own record is preferred; the entry configuration is asked only when no company
    // is open.
    const QString last = company ? company->LastTypeSaved(QStringLiteral("LastInvoice"))
                                 : DataManager().GetEntryConfig(QStringLiteral("LastInvoice"), QString());
    const int remembered = int(std::lround(clsEntryNumber::Leading(last)));
    // A remembered 12 opens type 12, while a remembered 7 is not served here and gives 9.
    return ServesType(remembered) ? remembered : 9;
}

// Runs once as the window opens. Grids are laid out first, then fields are hidden by feature, then
// CheckFormType fills the lists and loads or proposes a voucher; the week days and key help come
// last because they depend on the type and dates settled before them.
void frmTransInvAdd::LoadWindow()
{
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    m_loadSundryWithDetail = true;
    InstallWindowKeys();

    if (labels)
        Label(col::Header::SalesMan)->setText(labels->Label8());
    Label(col::Header::StockDate)->setText(QStringLiteral("Invoice Date"));
    Label(col::Label::Balance)->setText(QStringLiteral("Current Balance = 0.00"));
    // Shows a zero in the inventory's quantity format, or with two decimals when there are no
    // inventory settings.
    Label(col::Label::CurrentStock)
        ->setText(QStringLiteral("Current Stock = ")
                  + DataManager().String1().RoundIt(0, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"),
                                                    inventory ? inventory->QtyDecimalPlace() : 2));

    // The type last saved when the opener names none; a remembered value that is no type
    // of this window opens Sales.
    if (m_formType == 0)
        m_formType = DefaultType();
    setFormType(m_formType);

    LayoutGrids();
    LoadGridWidths();
    // The group list is filled only when lines are entered by group and item; the same setting
    // makes CheckFormType put the cursor in the group column.
    if (inventory && inventory->GroupWithItem())
        FillList(CellEditorList(col::Editor::Group), [] { return clsMasterPickList().Load(3, 5); }, true);
    // Has to come before CheckFormType: a new voucher is proposed there, and ProposeCentre decides
    // the starting field by whether the centre box has been hidden.
    HideFieldsByFeatures();

    CheckFormType();
    // The dates are put in by CheckFormType, so their week days can be worked out only after it.
    ShowWeekDays();
    m_confirmQuit = true;
    ShowKeyHelp();

    QFont big = lblBillAmount->font();
    big.setPointSize(24);
    lblBillAmount->setFont(big);
    lblBillAmount->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblBillAmount->setVisible(entry && entry->DisplayAmtInBig());
    lblLastBill->setVisible(entry && entry->DisplayLastBillAmt());
    modGloble::setSavedMasterMode(0);
    AlignTotalLabels();
}

// The item grid's saved column widths of the type; the item list as wide as the name column.
void frmTransInvAdd::LoadGridWidths()
{
    LoadItemGridWidths();
    // Read straight from the map, because ItemList() would also fill a list still waiting to be
    // loaded, and only its width matters here.
    if (SmartComboList* items = vsfSmartCombo1.value(col::Editor::Item)) {
        const int width = vsfItemDetail->ColWidthAsGiven(col::Item::ItemName);
        items->setColWidth(0, width);
        // The column takes the width in the grid's own unit, while the widget needs it divided by
        // Twips. The floor of 60 keeps the list readable when the name column is very narrow.
        items->setFixedWidth(qMax(width / Twips, 60));
    }
}

// Only ever hides. A field whose feature is on is left as it was, so this does not bring back
// something hidden earlier. Missing settings count as the feature being off.
void frmTransInvAdd::HideFieldsByFeatures()
{
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto account = company ? company->ConfigAccount() : nullptr;
    const bool adjustment = IsStockAdjustment(m_formType);
    // Stock adjustments name their centre in the party field, which LoadHeaderLists fills from the
    // centre list, so the separate centre box goes even when several centres are kept.
    if (!(inventory && inventory->MaintainMultiGodown()) || adjustment)
        ShowCaptioned(Combo(col::Header::MatCentre), Label(col::Header::MatCentre), false);
    if (!(account && account->MaintainVoucherSeries()))
        ShowCaptioned(Combo(col::Header::Series), Label(col::Header::Series), false);
    if (!(account && account->MaintainSalesPurchType()) || adjustment)
        ShowCaptioned(Combo(col::Header::SaleType), Label(col::Header::SaleType), false);
}

// Builds the list of type-switching keys from the enabled features. With order processing on but
// returns and approvals off, it reads F4 Sales Order, F5 Purch Order, F8 Sales, F9 Purchase.
void frmTransInvAdd::ShowKeyHelp()
{
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    QString keys;
    if (IsStockAdjustment(m_formType)) {
        keys = QStringLiteral("F6=>Opening Stock  F7=>Shortage Stock  F8=>Excesses Stock");
    } else {
        const bool orders = inventory && inventory->OrderProcessing();
        const bool returns = inventory && inventory->EnableReturnGoods();
        if (orders && returns)
            keys += QStringLiteral("F4=>Sales Ord/Ret  F5=>Purch Ord/Ret  ");
        else if (orders)
            keys += QStringLiteral("F4=>Sales Order  F5=>Purch Order  ");
        else if (returns)
            keys += QStringLiteral("F4=>Sales Return  F5=>Purch Return  ");
        if (inventory && inventory->EnableMatIssRcpt())
            keys += QStringLiteral("F6=>Approval Issue  F7=>Approval Received  ");
        keys += QStringLiteral("F8=>Sales  F9=>Purchase");
    }
    // The keys are appended to the message already in the bar, so a second call would add them
    // again.
    SmartStatusBar1->setMessage(SmartStatusBar1->Message() + keys);

    lblText->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblText->setText(QStringLiteral("Alt+V=>Add Voucher  Alt+L=>Ledger  F4=>StdNarr.\n"
                                    "Del=>Delete Row  Alt+D=>Delete  Alt+C,F3=>New Master\n"
                                    "F12=>Save  Ctrl+R=>Last Narration  Alt+E=>DuplicateItemDetail  Ctrl+D=>Cancelled  "
                                    "Ctrl+F=>Find"));
    lblSpecialKey1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblSpecialKey2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
}

void frmTransInvAdd::ShowWeekDays()
{
    clsString& text = DataManager().String1();
    const std::pair<int, int> dates[] = {{col::Header::Date, col::Label::DateWeekDay},
                                         {col::Header::StockDate, col::Label::StockDateWeekDay}};
    for (const auto& [field, label] : dates) {
        // Reading an empty date field would fill it: a sale stored without a due date keeps none.
        if (Text(field)->text().trimmed().isEmpty())
            continue;
        const QVariant date = modEntryFunction::TextBox_Get(*Text(field));
        // The field may hold text that is not a date; then the label is left alone. A valid date
        // is shown as its day name in brackets.
        if (date.typeId() == QMetaType::QDate && date.toDate().isValid())
            Label(label)->setText(QLatin1Char('(') + text.GetWeekDay(date.toDate(), QStringLiteral("H")) + QLatin1Char(')'));
    }
}

// ---- set-up per type ----------------------------------------------------------------------------

void frmTransInvAdd::CheckFormType()
{
    try {
        const clsCompany* company = Company();
        auto inventory = company ? company->ConfigInventory() : nullptr;
        auto labels = company ? company->ConfigInvLabel() : nullptr;
        clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
        // Read first, because the column choices below and the date field in LoadHeaderLists both
        // take their answers from this shared settings object.
        invoice.Load1();
        VSFlexGrid& g = *vsfItemDetail;

        // Gross and less quantity stand or fall together under one setting, and their two totals
        // below follow the same setting.
        g.setColHidden(col::Item::GrossQty, !invoice.GrossQtyColum());
        g.setColHidden(col::Item::LessQty, !invoice.GrossQtyColum());
        g.setColHidden(col::Item::FreeQty, !invoice.FreeQtyCol());
        g.setColHidden(col::Item::AddDiscPercent, !invoice.AddDiscountColumn());
        g.setColHidden(col::Item::AddDisc, !invoice.AddDiscountColumn());
        // Asks the column rather than the setting, so the total cannot be shown over a hidden
        // column.
        Label(col::Label::AddDiscTotal)->setVisible(!g.ColHidden(col::Item::AddDisc));
        g.setColHidden(col::Item::ChallanNo, !invoice.ChlWiseItmDtl());
        g.setColHidden(col::Item::ChallanDate, !invoice.ChlWiseItmDtl());
        ShowCaptioned(Combo(col::Header::PayMode), Label(col::Header::PayMode), invoice.PaymentMode());
        Label(col::Label::SizeTotal)->setVisible(invoice.DisplaySizeTotal());
        Label(col::Label::AddQtyTotal)
            ->setVisible(company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->AddQtyCol());
        Label(col::Label::GrossTotal)->setVisible(invoice.GrossQtyColum());
        Label(col::Label::LessTotal)->setVisible(invoice.GrossQtyColum());

        ::StepBusy(QStringLiteral("Loading Master Name . . ."));
        LoadHeaderLists();
        LoadItemList();

        ::StepBusy(QStringLiteral("Loading Detail . . ."));
        // The series are limited to those filed under the current type, so the list has to be
        // filled again whenever the type changes.
        FillList(ComboList(col::Header::Series), [type = m_formType] {
            return clsMasterPickList().Load(2, 21, Groups::All, {{QStringLiteral("ParentGrp"), type}});
        });
        CaptionByType();
        ApplyBackColor();
        g.setColHidden(col::Item::Shade, !(labels && labels->Apply6()));
        g.setColHidden(col::Item::Size, !(labels && labels->Apply7()));

        // A voucher that was asked for is loaded here; only when there is none does the window
        // start a new one.
        if (!LoadOpenedVoucher())
            ProposeNewVoucher();

        // Row 1 is the first line under the heading row. The cursor starts at the group when items
        // are picked by group, otherwise at the item name.
        g.Select(1, inventory && inventory->GroupWithItem() ? col::Item::Group : col::Item::ItemName);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("CheckFormType"));
    }
}

// Fills the header and cell lists for the type and shows the fields it uses. It reads
// m_invoiceSettings, so CheckFormType loads that first. What the party list holds varies: sundry
// accounts for 4 and 11, centres for 5 and 31 to 33, and sundry, cash and bank accounts for the
// rest.
void frmTransInvAdd::LoadHeaderLists()
{
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    SmartTextBox* customer = Combo(col::Header::Customer);
    QLabel* customerCaption = Label(col::Header::Customer);
    switch (m_formType) {
    case 4: case 11:
        FillList(ComboList(col::Header::Party), [] { return clsMasterPickList().Load(4, 2, Groups::Sundry); });
        ShowCaptioned(customer, customerCaption, false);
        break;
    case 31: case 32: case 33: {
        FillList(ComboList(col::Header::Party), [] { return clsMasterPickList().Load(4, 11); });
        ShowCaptioned(customer, customerCaption, false);
        vsfSundryDetail->hide();
        Label(col::Label::SundryTotal)->hide();
        Label(col::Label::BillTotal)->hide();
        // Fifteen lines in view: the sundries' room goes to the lines.
        vsfItemDetail->setFixedHeight((15 * vsfItemDetail->RowHeight(0) + 45) / Twips);
        break;
    }
    // A transfer picks its receiving centre in the party field, so that field gets the same list
    // as the centre box.
    case 5:
        FillList(ComboList(col::Header::Party), [] { return clsMasterPickList().Load(4, 11); });
        ShowCaptioned(customer, customerCaption, false);
        break;
    default:
        FillList(ComboList(col::Header::Party), [] { return clsMasterPickList().Load(4, 2, Groups::SundryCashBank); });
        break;
    }

    // Unlike the other lists this one comes from m_master, which hands back the rows and their
    // layout together.
    if (SmartComboList* customers = ComboList(col::Header::Customer)) {
        QList<QStringList> rows;
        PickListLayout layout;
        m_master.LoadCustomerList(rows, layout);
        FillList(customers, rows, layout);
    }
    FillList(ComboList(col::Header::MatCentre), [] { return clsMasterPickList().Load(4, 11); });
    FillList(CellEditorList(col::Editor::Unit), [] { return clsMasterPickList().Load(2, 8); });
    FillList(CellEditorList(col::Editor::Sundry), [] { return clsMasterPickList().Load(3, 9); }, true);

    SmartTextBox* salesMan = Combo(col::Header::SalesMan);
    if (inventory && inventory->MaintainSalesMan()) {
        FillList(ComboList(col::Header::SalesMan), [] { return clsMasterPickList().Load(3, 107, Groups::SalesMan); }, true);
        ShowCaptioned(salesMan, Label(col::Header::SalesMan), true);
        // The employee grid lists the same salesmen under the inventory label's heading.
        if (SmartComboList* list = ComboList(col::Header::SalesMan))
            FillEmployeeGrid(*list, 1);
    } else {
        ShowCaptioned(salesMan, Label(col::Header::SalesMan), false);
    }

    const clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
    SmartTextBox* second = Text(col::Header::StockDate);
    // The second date starts out hidden and is shown only for types 2 and 9, each under its own
    // setting. The field and its week day label share this one flag so that they appear and vanish
    // together.
    bool secondShown = false;
    if (m_formType == 2) {
        Label(col::Header::StockDate)->setText(QStringLiteral("Invoice Date"));
        secondShown = invoice.SepStockDatePurc();
    } else if (m_formType == 9) {
        Label(col::Header::StockDate)->setText(QStringLiteral("Pay Due Date"));
        secondShown = invoice.SaleDueDate();
    }
    ShowCaptioned(second, Label(col::Header::StockDate), secondShown);
    Label(col::Label::StockDateWeekDay)->setVisible(secondShown);

    FillList(CellEditorList(col::Editor::Shade), [] { return clsMasterPickList().Load(2, 52); });
    FillList(CellEditorList(col::Editor::Size), [] { return clsMasterPickList().Load(2, 51); });

    // Remembers which list the sale type box holds: 14 for types 2 and 10, 13 for 3 and 9. Zero
    // means the type has no such list, and the box is hidden.
    m_typeList = 0;
    switch (m_formType) {
    case 2: case 10:
        FillList(ComboList(col::Header::SaleType), [] { return clsMasterPickList().Load(2, 14); });
        m_typeList = 14;
        break;
    case 3: case 9:
        FillList(ComboList(col::Header::SaleType), [] { return clsMasterPickList().Load(2, 13); });
        m_typeList = 13;
        break;
    default:
        ShowCaptioned(Combo(col::Header::SaleType), Label(col::Header::SaleType), false);
        break;
    }
}

// Settles the account field and decides when the item list is read. Reading is normally put off
// until the list is first wanted, so opening the window does not wait for it.
void frmTransInvAdd::LoadItemList()
{
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const bool groupWithItem = inventory && inventory->GroupWithItem();
    SmartTextBox* narration = Text(col::Header::Narration);
    // Items picked by group are not loaded here at all. The account branch below can also turn
    // loading off, when items carry their own transaction account.
    bool loadItems = !groupWithItem;
    auto hideAccountOf = [&] {
        ShowCaptioned(Combo(col::Header::AccountOf), Label(col::Header::AccountOf), false);
        narration->setMinimumWidth(narration->minimumWidth() + 3500 / Twips);
    };
    if (IsStockAdjustment(m_formType)) {
        hideAccountOf();
    } else if (inventory && inventory->SalePurchAccountOfVoucher()) {
        SmartComboList* list = ComboList(col::Header::AccountOf);
        QLabel* caption = Label(col::Header::AccountOf);
        switch (m_formType) {
        case 2: case 10:
            caption->setText(QStringLiteral("Purch Acc."));
            FillList(list, [] { return clsMasterPickList().Load(3, 2, Groups::FixAssExpensePurchase); });
            break;
        case 3: case 9:
            caption->setText(QStringLiteral("Sales Acc."));
            FillList(list, [] { return clsMasterPickList().Load(3, 2, Groups::FixAssIncomeSale); });
            break;
        case 4:
            caption->setText(QStringLiteral("Account Of"));
            FillList(list, [] { return clsMasterPickList().Load(3, 2, Groups::FixAssExpensePurchase); });
            break;
        case 11:
            caption->setText(QStringLiteral("Account Of"));
            FillList(list, [] { return clsMasterPickList().Load(3, 2, Groups::FixAssIncomeSale); });
            break;
        default:
            break;
        }
        ShowCaptioned(Combo(col::Header::AccountOf), caption, true);
        // With group entry off, the list is loaded if the item master has no transaction account,
        // and skipped if it has one.
        loadItems = !inventory->ItemMasterTransAccount() && !groupWithItem;
    } else {
        hideAccountOf();
    }
    if (!loadItems)
        return;
    // Without the list's design the loader reports it now, as the window opens.
    if (!QFile::exists(ProgramFolder::file(QStringLiteral("Design/ItemLst.inf")))) {
        FillItemList();
        return;
    }
    // The hooks below are already in place for a list still waiting, so a second set-up need not
    // connect them again.
    if (m_itemListPending)
        return;
    // From here three things can trigger the reading: focus entering the item editor, the list
    // being shown, or code calling ItemList(). Whichever comes first fills it, and the flag keeps
    // the others from repeating the work.
    m_itemListPending = true;
    if (SmartTextBox* editor = txtSmartCombo1.value(col::Editor::Item))
        connect(editor, &SmartTextBox::GotFocus, this, [this] { ItemList(); });
    if (SmartComboList* list = vsfSmartCombo1.value(col::Editor::Item))
        list->installEventFilter(this);
}

// Reads the item rows into the cell list and keeps them in m_entry.ItemListRecordset as well.
void frmTransInvAdd::FillItemList()
{
    // Cleared before reading, so that a focus or show event arriving during the load finds nothing
    // pending and does not start a second one.
    m_itemListPending = false;
    m_entry.ItemListAccountCode = 0;
    modInvoiceCells::ReadItemList(vsfSmartCombo1.value(col::Editor::Item), m_entry.ItemListRecordset, [this] {
        PickListLayout layout;
        return m_detail.LoadItemMaster4({}, layout);
    });
}

// Code that needs the rows should get the list through here. Taking it from vsfSmartCombo1 gives
// the same widget but possibly still unfilled.
SmartComboList* frmTransInvAdd::ItemList()
{
    if (m_itemListPending)
        FillItemList();
    return vsfSmartCombo1.value(col::Editor::Item);
}

SmartComboList* frmTransInvAdd::CellEditorList(int index)
{
    // Only the item list is loaded late, so only its index needs the detour through ItemList();
    // the others come directly from the map, null if there is none.
    return index == col::Editor::Item ? ItemList() : vsfSmartCombo1.value(index);
}

bool frmTransInvAdd::eventFilter(QObject* watched, QEvent* event)
{
    // The flag is tested first to make the filter cheap once the list is filled. The list is
    // compared through the map because ItemList() would load it on whatever event came first. The
    // event itself is passed on, so the list still shows.
    if (m_itemListPending && event->type() == QEvent::Show && watched == vsfSmartCombo1.value(col::Editor::Item))
        FillItemList();
    return QDialog::eventFilter(watched, event);
}

void frmTransInvAdd::CaptionByType()
{
    QLabel* party = Label(col::Header::Party);
    // Set back on every call, so that the "From" given to a transfer does not remain for another
    // type.
    Label(col::Header::MatCentre)->setText(QStringLiteral("Mat.Center"));
    QString hint1, hint2;
    switch (m_formType) {
    case 2:
        hint1 = QStringLiteral("F3=>Purch Return In Purch");
        hint2 = QStringLiteral("F3=>Approval Conf. for Purc");
        break;
    case 3:
        hint1 = QStringLiteral("F3=>Sales In Sales Return");
        hint2 = QStringLiteral("F3=>Approval Conf. for Sales");
        break;
    case 9:
        hint1 = QStringLiteral("F3=>Sales Return In Sales");
        hint2 = QStringLiteral("F3=>Approval Conf. for Sales");
        break;
    case 10:
        hint1 = QStringLiteral("F3=>Purch In Purch Return");
        hint2 = QStringLiteral("F3=>Approval Conf. for Purc");
        break;
    case 5:
        party->setText(QStringLiteral("To Center"));
        Label(col::Header::MatCentre)->setText(QStringLiteral("From"));
        break;
    case 31: case 32: case 33:
        party->setText(QStringLiteral("Mat.Center"));
        break;
    default:
        break;
    }
    // Types without hints leave both strings empty, which clears any hint shown for a previous
    // type.
    lblSpecialKey1->setText(hint1);
    lblSpecialKey2->setText(hint2);
}

// For type 9 a duplicate gets the heading "Add Duplicate Sales Invoice" and the title "Sales -
// Duplicate Copy"; an ordinary load gets "Modify Sales Invoice" and "Sales - Modify".
void frmTransInvAdd::ShowLoadedHeading(bool duplicate)
{
    const QString caption = TypeCaption(m_formType);
    if (duplicate)
        SetHeading(QStringLiteral("Add Duplicate ") + caption + QStringLiteral(" Invoice"), QStringLiteral(" - Duplicate Copy"));
    else
        SetHeading(QStringLiteral("Modify ") + caption + QStringLiteral(" Invoice"), QStringLiteral(" - Modify"));
}

void frmTransInvAdd::SetHeading(const QString& heading, const QString& captionSuffix)
{
    Label(col::Label::Heading)->setText(heading);
    setWindowTitle(TypeCaption(m_formType) + captionSuffix);
}

// Puts the window into add mode with proposed values. The lists must already be filled, because
// the sale type is looked up in its list, and the cursor is placed last, once the fields have
// their contents.
void frmTransInvAdd::ProposeNewVoucher()
{
    ProposeDate();
    // Copied from the voucher date, so ProposeDate has to run before it.
    Text(col::Header::StockDate)->setText(Text(col::Header::Date)->text());

    // A purchase takes the supplier's number, so none is proposed.
    const QString number = ProposedVoucherNumber(m_formType, true);
    if (m_formType != 2)
        ShowVoucherNumber(number);

    // The last sale type is remembered separately for each voucher type, under that type's code.
    modEntryFunction::DataCombo_Let(*Combo(col::Header::SaleType), *ComboList(col::Header::SaleType),
                                    DataManager().GetEntryConfig(QStringLiteral("LastType"),
                                                                 modGloble::VoucherTypeCode(m_formType)));
    ProposeRememberedSundries();
    SetHeading(QStringLiteral("Add ") + TypeCaption(m_formType) + QStringLiteral(" Invoice"), QStringLiteral(" - Add"));
    SetRecordsOperationMode(1);
    Button(1)->setEnabled(false);
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
    StartHeader();
}

void frmTransInvAdd::StartHeader()
{
    if (ProposeCentre()) {
        Combo(col::Header::MatCentre)->setFocus();
        return;
    }
    modVoucherTypeSwitch::FocusSeriesOrDate(Combo(col::Header::Series), Text(col::Header::Date));
}

// The result says whether the centre box is in use and should take the cursor, not whether a value
// was filled in. It stays true when no row matches the home centre.
bool frmTransInvAdd::ProposeCentre()
{
    SmartTextBox* centre = Combo(col::Header::MatCentre);
    // isHidden() tells whether the box was hidden on purpose. isVisible() would also be false
    // while the window itself is not yet on screen, as during opening.
    if (centre->isHidden())
        return false;
    // A transfer gets no proposal, so the clerk chooses the source centre. A centre already
    // entered is kept.
    if (m_formType == 5 || !centre->text().trimmed().isEmpty())
        return true;
    SmartComboList* centres = ComboList(col::Header::MatCentre);
    for (int r = 0; r < centres->Rows(); ++r) {
        // Column 1 holds the centre's number and column 0 the text given to the box, so the row is
        // found by number and handed over by name.
        if (Whole(centres->TextMatrix(r, 1)) == modStockLine::HomeCentre) {
            modEntryFunction::DataCombo_Let(*centre, *centres, centres->TextMatrix(r, 0));
            break;
        }
    }
    return true;
}

// Starts the following voucher at the centre when that box is in use, and otherwise leaves the
// choice of field to the base window.
void frmTransInvAdd::FocusNextVoucher()
{
    if (ProposeCentre())
        Combo(col::Header::MatCentre)->setFocus();
    else
        frmTransEntryWindow::FocusNextVoucher();
}

