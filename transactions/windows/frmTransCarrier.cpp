// The carrier invoice window: its layout, its set-up for a new or a stored voucher and its
// clearing after a save.
#include "modAmountColumns.h"
#include "ui/modTwips.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsInvoiceDialogs.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "ui/VSFlexGrid.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace col = modInvoiceColumns;
namespace car = modCarrierColumns;

namespace {

// One name for both the base window's constructor and Register, so the window and its opener entry
// cannot drift apart.
const char* const kObject = "frmTransCarrier";
// Lengths given in twips (1440 to the inch) are divided by this before they go to a widget, as in
// 3500 / Twips.
constexpr modTwips::Unit Twips{};

// A field's row and column are places in the table above, not grid rows: BuildHead gives each such
// row two grid rows, one for captions and one for boxes. A pick field has list rows and a null
// tag, a text field has zero list rows and a tag.
struct CarrierHeadField
{
    // Key of the box and of its caption label alike, so Label(index) finds the caption of field
    // index.
    int index;
    const char* caption;
    int row, column;
    int listRows;    // pick fields
    const char* tag; // text fields: "A" a date, "U" upper case, "P" as typed
};

// The head of a carrier invoice: series, date, number (the sale type and the stock date are
// kept hidden), the material centre, the party with the customer of a cash sale, the
// narrations and the account the voucher is made out on.
const CarrierHeadField CarrierHead[] = {
    {col::Header::Series, "Series", 0, 0, 4, nullptr},
    {col::Header::Date, "Date", 0, 2, 0, "A"},
    {col::Header::VchNo, "Vch No.", 0, 5, 0, "U"},
    {col::Header::SaleType, "VAT Type", 0, 7, 5, nullptr},
    {col::Header::MatCentre, "Mat. Center", 0, 9, 5, nullptr},
    {col::Header::Party, "Party Name", 1, 0, 17, nullptr},
    {col::Header::Customer, "Customer Name", 1, 5, 17, nullptr},
    {col::Header::Narration, "Narration", 2, 0, 0, "P"},
    {col::Header::AccountOf, "Account of", 2, 5, 5, nullptr},
    {col::Header::StockDate, "Stock Date", 2, 7, 0, "A"},
};

// The long narration: a text field without a caption of its own.
constexpr int LongNarration = 0;
// Key in lblLabel, which the col::Label keys share; a number already taken there would replace
// that label in the map.
constexpr int PartyCodeLabel = 13;

// A column's starting look. LayoutItemGrid applies it first, then changes some captions and hides
// columns by the company's settings.
struct CarrierColumn
{
    int column;
    const char* caption;
    int width;
    int alignment;
};

// The two empty captions are filled by LayoutItemGrid from the company's labels. A column that is
// not listed gets no caption, width or alignment from this table.
const CarrierColumn CarrierLayout[] = {
    {car::Item::Serial, "S No", 555, flexAlignLeftCenter},
    {car::Item::BarCode, "BarCode", 1200, flexAlignLeftCenter},
    {car::Item::Group, "Group", 1500, flexAlignLeftCenter},
    {car::Item::ItemName, "Item Name", 3000, flexAlignLeftCenter},
    {car::Item::ShortNarr1, "", 1100, flexAlignLeftCenter},
    {car::Item::ShortNarr2, "", 1100, flexAlignLeftCenter},
    {car::Item::AddQty, "AddQty", 900, flexAlignRightCenter},
    {car::Item::Qty, "Qty", 1000, flexAlignRightCenter},
    {car::Item::Unit, "Unit", 700, flexAlignLeftCenter},
    {car::Item::MRP, "MRP", 1000, flexAlignRightCenter},
    {car::Item::Price, "Price", 1000, flexAlignRightCenter},
    {car::Item::DiscPercent, "Dis%", 700, flexAlignRightCenter},
    {car::Item::Disc, "Disc", 900, flexAlignRightCenter},
    {car::Item::AddDiscPercent, "AddDisc%", 900, flexAlignRightCenter},
    {car::Item::AddDisc, "AddDisc", 900, flexAlignRightCenter},
    {car::Item::TaxPercent, "VAT%", 700, flexAlignRightCenter},
    {car::Item::TaxAmount, "VATAmt", 900, flexAlignRightCenter},
    {car::Item::Amount, "Amount", 1400, flexAlignRightCenter},
    {car::Item::Narration, "Narration", 2000, flexAlignLeftCenter},
};

// The total label under each totalled column.
std::vector<std::pair<int, int>> CarrierTotals()
{
    namespace L = col::Label;
    namespace I = car::Item;
    // Each pair is an item column and the index of its total label. MRP, Disc, AddDisc and
    // TaxAmount can be hidden by settings, so LoadWindow names those four again for
    // TotalsFollowColumns; a column that becomes hideable has to be added there too.
    return {{I::Qty, L::QtyTotal}, {I::MRP, L::MRPTotal},       {I::Price, L::PriceTotal}, {I::Disc, L::DiscTotal},
            {I::AddDisc, L::AddDiscTotal}, {I::TaxAmount, L::TaxTotal}, {I::Amount, L::ItemTotal}};
}

using modInvoiceCells::ShowCaptioned;

} // namespace

// Tells the shared entry frame which carrier column plays which part. Both initialisers are
// matched by position, with -1 for a part the carrier lacks, so an entry added or moved shifts the
// meaning of those after it.
frmTransEntryWindow::EntryColumns frmTransCarrier::CarrierColumns()
{
    namespace I = car::Item;
    // In the calculation's order: item, tax type, size, added, gross, less and net quantities,
    // rate factor, MRP, price, the discounts, tax, amount, line mark, basis. The first free text
    // stands where the size would (the line checks ask for it); no carrier sundry works on a
    // size total, and lines have no gross, less or factor columns.
    const clsInvoiceCalculation::ItemColumns figures{
        I::ItemName, I::TaxType,        I::ShortNarr1, I::AddQty,     -1,          -1,           I::Qty,
        -1,          I::MRP,            I::Price,      I::DiscPercent, I::Disc,    I::AddDiscPercent, I::AddDisc,
        I::TaxPercent, I::TaxAmount,    I::Amount,     I::InventoryCode, -1};
    // Not all of these are item columns: col::Editor::Size and Shade index the cell editors, and
    // col::Header::Party indexes a header field.
    EntryColumns columns{figures,      I::ShortNarr2, I::Unit,    I::ItemCode,        I::SizeCode, I::ShadeCode,
                         col::Editor::Size, col::Editor::Shade, col::Header::Party, I::Group, I::ItemUnitName, I::GroupCode};
    // These parts are set by name, so their order does not matter.
    columns.barCode = I::BarCode;
    columns.narration = I::Narration;
    columns.closingStock = I::CurrentStock;
    columns.unitCode = I::UnitCode;
    return columns;
}

// Builds the widgets first, then binds the calculation and joins the records and handlers. No
// company setting is applied to the grids and no pick list is filled here; that is left to
// LoadWindow.
frmTransCarrier::frmTransCarrier(QWidget* parent)
    : frmTransEntryWindow(parent, kObject, std::make_unique<clsTransCarrierMaster>(),
                          std::make_unique<clsTransCarrierSundry>())
{
    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::Heading));
    heading->setAlignment(Qt::AlignHCenter);
    lblLabel.insert(col::Label::Heading, heading);
    root->addWidget(heading);

    auto* head = new QWidget(this);
    BuildHead(head);
    root->addWidget(head);

    vsfItemDetail = MakeLineGrid("vsfItemDetail", car::Item::Cols, car::Item::Rows);
    // Takes the grid by reference, so the grid must have been made by then.
    m_quantities = std::make_unique<clsQuantityDetail>(this, *vsfItemDetail, car::Item::ItemName);
    root->addWidget(vsfItemDetail, 1);
    root->addWidget(BuildTotalStrip(CarrierTotals()));
    auto* stock = new QLabel(this);
    stock->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::CurrentStock));
    lblLabel.insert(col::Label::CurrentStock, stock);
    root->addWidget(stock);

    BuildSundryGrid();
    BuildPopupGrids();
    BuildFooter(*root);
    BuildEditors();

    AddBackColorMenu();
    BindCalculation(CarrierColumns());
    // The open company is asked for inside the function, so each call works from the company open
    // at that moment and not from the one open when the window was built.
    m_calculation->setOptionsOf([](int) { return clsInvoiceCalcOptions::ForCarrier(OpenCompany()); });
    JoinCarrierGrids();
    m_dialogs = std::make_unique<clsInvoiceDialogs>(this);
    JoinRecords();
    JoinSideRecords();
    m_kindTexts = {QStringLiteral("Saving Invoice . . ."), QStringLiteral("Invoice Successfully Deleted")};
    JoinSaveChain();
    JoinSundryGrid();
    JoinSundryDefaults();
    JoinCellEditors();
    JoinEditorHandlers();
    JoinShadeList();
    JoinLastVouchers();
    JoinHeaderFields();
    JoinItemGrid();
}

// Runs before the members and the base are destroyed. Replacing the event sets by empty ones drops
// the callbacks, so a record cannot call into a window that is partly gone.
frmTransCarrier::~frmTransCarrier()
{
    ReleaseEvents();
    m_lines.Events() = CarrierDetailEvents();
    m_party.Events() = RecordEvents();
    m_vchInfo.Events() = RecordEvents();
}

// Stores a factory under the window's name. The factory only constructs the window with the given
// owner; the voucher comes later, with LoadWindow.
void frmTransCarrier::Register()
{
    clsWindowOpener::Register(QString::fromLatin1(kObject), [](QWidget* owner) { return new frmTransCarrier(owner); });
}

// Table row r becomes grid row 2r for the caption and 2r + 1 for the box: Party in row 1 has its
// caption in grid row 2 and its box in row 3. The long narration and the balance follow in rows 6
// and 7.
void frmTransCarrier::BuildHead(QWidget* head)
{
    auto* grid = new QGridLayout(head);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const CarrierHeadField& field : CarrierHead) {
        // This call must also have made the caption label, since Label(field.index) is placed on
        // the next line. The party box alone gets the larger width.
        SmartTextBox* box = AddHeadField(head, field.index, QString::fromLatin1(field.caption),
                                         field.index == col::Header::Party ? 4425 : 3000, field.listRows, field.tag);
        grid->addWidget(Label(field.index), field.row * 2, field.column);
        grid->addWidget(box, field.row * 2 + 1, field.column);
    }
    // Made by hand because it has no caption and so no entry in CarrierHead; its name, tag and
    // place in txtSmartText must therefore be set here. It spans ten grid columns below the last
    // pair of field rows.
    auto* longNarration = new SmartTextBox(head, EntryFamily::TextBox);
    longNarration->setObjectName(QStringLiteral("txtSmartText_%1").arg(LongNarration));
    longNarration->setTag(QStringLiteral("P"));
    txtSmartText.insert(LongNarration, longNarration);
    grid->addWidget(longNarration, 6, 0, 1, 10);
    // The odd rows are box rows, so the week day labels stand just right of their date boxes: Date
    // is in column 2 and its day in column 3. They start empty and are filled by ShowWeekDay.
    for (const auto& [index, row, column, text] :
         {std::tuple{col::Label::DateWeekDay, 1, 3, ""}, std::tuple{PartyCodeLabel, 3, 3, ""},
          std::tuple{col::Label::StockDateWeekDay, 5, 8, ""},
          std::tuple{col::Label::Balance, 7, 0, "Current Balance = 0.00"}}) {
        auto* label = new QLabel(QString::fromLatin1(text), head);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        lblLabel.insert(index, label);
        grid->addWidget(label, row, column);
    }
    Label(PartyCodeLabel)->hide();
}

// ---- the set-up ---------------------------------------------------------------------------------

void frmTransCarrier::LayoutItemGrid()
{
    namespace I = car::Item;
    // Without an open company the settings are null and the optional columns they govern stay
    // hidden. Unit is the exception: its setting hides it, so without one it is shown.
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    auto salesTax = company ? company->ConfigSalesTax() : nullptr;
    VSFlexGrid& g = *vsfItemDetail;
    g.setCols(I::Cols);
    g.setRows(I::Rows);
    modAmountColumns::ShowGrouped(g, {I::MRP, I::Price, I::Disc, I::AddDisc, I::TaxAmount, I::Amount});
    // Must come before the caption changes below, which would otherwise be overwritten by the
    // table's texts.
    for (const CarrierColumn& c : CarrierLayout) {
        g.setTextMatrix(0, c.column, QString::fromLatin1(c.caption));
        g.setColWidth(c.column, c.width);
        g.setColAlignment(c.column, c.alignment);
    }
    // The two free texts carry the names the user gave the size and shade labels.
    g.setTextMatrix(0, I::ShortNarr1, labels ? labels->Label7() : QString());
    // The label numbers run against the text numbers: Label7 heads the first text and Label6 the
    // second.
    g.setTextMatrix(0, I::ShortNarr2, labels ? labels->Label6() : QString());
    // Replaces the "AddQty" caption the table has just set; the column itself may still be hidden
    // further down.
    if (entry && entry->AddQtySystem() == 3)
        g.setTextMatrix(0, I::AddQty, QStringLiteral("*Qty"));
    // Row 0 holds the captions, so numbering starts at row 1: row 12 shows "12.".
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, I::Serial, QString::number(r) + QLatin1Char('.'));
    // Starts at row 1 to leave the caption's colour alone. ClearItemGrid sets the same colour
    // again after clearing the lines.
    g.setCell(flexcpForeColor, 1, I::BarCode, g.Rows() - 1, I::BarCode, QColor(Qt::white));
    // Hides a run of columns by their order in the enumeration, so a column inserted between
    // ItemType and SalesManCode is hidden with them.
    for (int c = I::ItemType; c <= I::SalesManCode; ++c)
        g.setColHidden(c, true);
    for (int c : {int(I::TaxType), int(I::ItemUnitCode), int(I::ItemUnitName), int(I::ItemSerial)})
        g.setColHidden(c, true);
    g.setColHidden(I::Group, !(inventory && inventory->GroupWithItem()));
    g.setColHidden(I::Unit, entry && entry->HideUnitInvVch());
    g.setColHidden(I::AddQty, !(entry && entry->AddQtyCol()));
    g.setColHidden(I::MRP, !(entry && entry->DisplayStockMRP()));
    g.setColHidden(I::Narration, !(inventory && inventory->ItemNarrForInv()));
    g.setColHidden(I::BarCode, !(inventory && inventory->InvoiceBarCode()));
    // Percent and amount are shown or hidden together. DiffActualBillQty overrides the separate
    // discount setting: with both on, neither column is shown.
    const bool discounts = inventory && inventory->SepDiscountColumn() && !inventory->DiffActualBillQty();
    g.setColHidden(I::DiscPercent, !discounts);
    g.setColHidden(I::Disc, !discounts);
    const bool addDiscounts = m_invoiceSettings->AddDiscountColumn();
    g.setColHidden(I::AddDiscPercent, !addDiscounts);
    g.setColHidden(I::AddDisc, !addDiscounts);
    const bool tax = salesTax && salesTax->SepTaxColumn();
    g.setColHidden(I::TaxPercent, !tax);
    g.setColHidden(I::TaxAmount, !tax);
    // The item's name takes the width the shown columns leave.
    g.setSpareWidthCols({I::ItemName});
}

// Goes from settings to grids to lists to the voucher, so that a voucher is shown in columns and
// lists already set up.
void frmTransCarrier::LoadWindow()
{
    Guarded("CheckFormType", [this] {
        namespace H = col::Header;
        const clsCompany* company = OpenCompany();
        auto inventory = company ? company->ConfigInventory() : nullptr;
        auto account = company ? company->ConfigAccount() : nullptr;
        // The window serves carrier invoices only.
        setFormType(34);
        InstallWindowKeys();
        // Must precede LayoutItemGrid, which asks these settings whether the additional discount
        // columns are shown.
        m_invoiceSettings->Load1();
        Label(col::Label::CurrentStock)->setText(QStringLiteral("Current Stock = ") + modInvoiceCells::Quantity(0));

        LayoutPopupGrids();
        LayoutSundryGrid();
        LayoutItemGrid();
        // Comes after LayoutItemGrid, which gives the listed columns their default widths and
        // would overwrite the widths loaded here.
        LoadItemGridWidths();
        TotalsFollowColumns({car::Item::MRP, car::Item::Disc, car::Item::AddDisc, car::Item::TaxAmount});
        if (!(inventory && inventory->MaintainMultiGodown()))
            ShowCaptioned(Combo(H::MatCentre), Label(H::MatCentre), false);
        if (!(account && account->MaintainVoucherSeries()))
            ShowCaptioned(Combo(H::Series), Label(H::Series), false);
        // A carrier invoice has no sale type, and its stock date is its date.
        ShowCaptioned(Combo(H::SaleType), Label(H::SaleType), false);
        // Hidden but still in use: ProposeNewVoucher fills both the sale type and the stock date.
        ShowCaptioned(Text(H::StockDate), Label(H::StockDate), false);
        Label(col::Label::StockDateWeekDay)->hide();
        const bool accountOf = inventory && inventory->SalePurchAccountOfVoucher();
        ShowCaptioned(Combo(H::AccountOf), Label(H::AccountOf), accountOf);
        // Without "Account of" beside it, the narration may take over that room: 3500 twips, about
        // 2.4 inches, on top of its present minimum.
        if (!accountOf)
            Text(H::Narration)->setMinimumWidth(Text(H::Narration)->minimumWidth() + 3500 / Twips);

        ::StepBusy(QStringLiteral("Loading Master Name . . ."));
        LoadLists();
        Label(H::MatCentre)->setText(QStringLiteral("Mat.Center"));
        setWindowTitle(QStringLiteral("Carrier"));
        ApplyBackColor();

        // Cleared before the load so that it speaks for this load only. The load counts as done
        // only when it returns true and the header was shown as well.
        m_headerShown = false;
        // Taken before the load, so the answer does not depend on what the load does to the code.
        // Zero means no voucher was asked for, and a new one is then offered without the "not
        // found" message.
        const bool named = m_invoiceCode != 0;
        if (!(LoadOpenedVoucher() && m_headerShown)) {
            // A voucher whose header cannot be read shows nothing of it: the window offers a new one.
            if (named) {
                VoucherNotFound();
                // Lines may have reached the grid before the header failed; they must not stay
                // under the new voucher's number.
                ClearItemGrid();
            }
            ProposeNewVoucher();
        }
        // Done after the voucher is loaded or proposed, as both dates are settled only then.
        ShowWeekDay(H::Date, col::Label::DateWeekDay);
        ShowWeekDay(H::StockDate, col::Label::StockDateWeekDay);
        // Starts in the first cell to be filled in, by the same choice between group and item name
        // that ClearItemGrid makes.
        vsfItemDetail->Select(1, inventory && inventory->GroupWithItem() ? car::Item::Group : car::Item::ItemName);
    });
    m_confirmQuit = true;
    ShowHints();
    modGloble::setSavedMasterMode(0);
    AlignTotalLabels();
}

// Builds the key hints from the features in use. With orders on, returns and material issue off,
// the line reads "F4=>Sales Order  F5=>Purch Order  F8=>Sales  F9=>Purchase".
void frmTransCarrier::ShowHints()
{
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    QString hints;
    const bool orders = inventory && inventory->OrderProcessing();
    const bool returns = inventory && inventory->EnableReturnGoods();
    // The case of both features has to be tested first, or the orders branch would take it and the
    // returns would go unmentioned.
    if (orders && returns)
        hints = QStringLiteral("F4=>Sales Ord/Ret  F5=>Purch Ord/Ret  ");
    else if (orders)
        hints = QStringLiteral("F4=>Sales Order  F5=>Purch Order  ");
    else if (returns)
        hints = QStringLiteral("F4=>Sales Return  F5=>Purch Return  ");
    if (inventory && inventory->EnableMatIssRcpt())
        hints += QStringLiteral("F6=>Approval Issue  F7=>Approval Received  ");
    hints += QStringLiteral("F8=>Sales  F9=>Purchase");
    // Adds to the message already in the status bar instead of replacing it.
    SmartStatusBar1->setMessage(SmartStatusBar1->Message() + hints);
    lblText->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblText->setText(QStringLiteral("Alt+V=>Add Voucher  Alt+L=>Ledger  F4=>StdNarr.\n"
                                    "Del=>Delete Row  Alt+D=>Delete  Alt+C,F3=>New Master\n"
                                    "F12=>Save  Ctrl+R=>Last Narration  Alt+E=>DuplicateItemDetail  Ctrl+D=>Cancelled"));
    QFont big = lblBillAmount->font();
    big.setPointSize(24);
    lblBillAmount->setFont(big);
    lblBillAmount->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblBillAmount->setVisible(entry && entry->DisplayAmtInBig());
    lblLastBill->setVisible(entry && entry->DisplayLastBillAmt());
}

// The pick lists of the header fields and of the line cells.
void frmTransCarrier::LoadLists()
{
    namespace H = col::Header;
    namespace E = col::Editor;
    using modInvoiceCells::FillList;
    // Fills the lists at once except the item list, which may be put off until its editor is first
    // entered.
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    clsMasterPickList lists;
    for (int index : {H::Party, H::Customer, H::MatCentre})
        FillHeaderList(index);
    FillList(vsfSmartCombo1.value(E::Unit), lists.Load(2, 8));
    FillList(vsfSmartCombo1.value(E::Sundry), lists.Load(3, 9), true);
    FillList(vsfSmartCombo1.value(E::Shade), lists.Load(2, 52));
    FillList(vsfSmartCombo1.value(E::Size), lists.Load(2, 51));
    const bool groupWithItem = inventory && inventory->GroupWithItem();
    const bool accountOf = inventory && inventory->SalePurchAccountOfVoucher();
    if (accountOf)
        FillHeaderList(H::AccountOf);
    // The item list is put off only if items are not picked by group and do not depend on the
    // account. The accountOf test comes first and is true only with an inventory configuration,
    // which keeps the inventory pointer after it from being null. The last test prevents a second
    // connection while a read is still due.
    if (!groupWithItem && !(accountOf && inventory->ItemMasterTransAccount()) && !m_itemListPending) {
        m_itemListPending = true;
        // The first focus makes CellEditorList read the list; on later ones the flag is down and
        // the call only looks the list up.
        if (SmartTextBox* editor = txtSmartCombo1.value(E::Item))
            connect(editor, &SmartTextBox::GotFocus, this, [this] { CellEditorList(col::Editor::Item); });
    }
    if (groupWithItem) {
        SmartComboList* groups = vsfSmartCombo1.value(E::Group);
        FillList(groups, lists.Load(3, 5));
        // A further choice beside the groups just read, added after the fill. The lookup gives
        // null if the window has no group editor, hence the check.
        if (groups)
            groups->AddItem(QStringLiteral("- None -|0"), 0);
    }
    ::StepBusy(QStringLiteral("Loading Detail . . ."));
    FillHeaderList(H::Series);
}

void frmTransCarrier::ProposeNewVoucher()
{
    namespace H = col::Header;
    // The date comes first because the stock date is copied from it on the next line.
    ProposeDate();
    // The user cannot see the stock date field, so it has to follow the date here.
    Text(H::StockDate)->setText(Text(H::Date)->text());
    ShowVoucherNumber(ProposedVoucherNumber(m_formType, true));
    // The hidden sale type still gets a value: the one kept as "LastType" for this kind of
    // voucher.
    modEntryFunction::DataCombo_Let(
        *Combo(H::SaleType), *ComboList(H::SaleType),
        DataManager().GetEntryConfig(QStringLiteral("LastType"), modGloble::VoucherTypeCode(m_formType)));
    // The calculation is handed over as a function, so OfferNewVoucher decides when it runs.
    OfferNewVoucher(QStringLiteral("Carrier"), [this] { DoAmountCalculation(); });
}

void frmTransCarrier::ShowLoadedHeading(bool duplicate)
{
    ShowKindHeading(QStringLiteral("Carrier"), duplicate ? Heading::Duplicate : Heading::Modify);
}

void frmTransCarrier::SwitchType(int)
{
    // The type asked for is ignored: the window keeps the one type that LoadWindow sets.
    setFormType(34);
}

void frmTransCarrier::SetRecordsOperationMode(int mode)
{
    // The base sets the mode of its own records; the three this window adds must follow, or one
    // save would work in two different modes.
    frmTransEntryWindow::SetRecordsOperationMode(mode);
    m_lines.setOperationMode(mode);
    m_party.setOperationMode(mode);
    m_vchInfo.setOperationMode(mode);
}

void frmTransCarrier::ShowWeekDay(int box, int label)
{
    // An empty field, or a text that is not a valid date, leaves the label as it was; it is not
    // blanked.
    SmartTextBox* field = Text(box);
    if (!field || field->text().trimmed().isEmpty())
        return;
    const QVariant typed = modEntryFunction::TextBox_Get(*field);
    if (typed.typeId() == QMetaType::QDate && typed.toDate().isValid())
        Label(label)->setText(QLatin1Char('(') + DataManager().String1().GetWeekDay(typed.toDate(), QStringLiteral("H"))
                              + QLatin1Char(')'));
}

// ---- the cell editors --------------------------------------------------------------------------------

void frmTransCarrier::SetEditCell(int row, int column)
{
    m_editRow = row;
    m_editCol = column;
}

SmartComboList* frmTransCarrier::CellEditorList(int index)
{
    // Gives the list of a cell editor, or null for an index without one. The item list is read
    // here on first demand, when LoadLists has put it off.
    SmartComboList* list = vsfSmartCombo1.value(index);
    if (index == col::Editor::Item && m_itemListPending) {
        // Lowered before the read, so a call that comes in while the list is being filled does not
        // start a second read.
        m_itemListPending = false;
        // In the item list's design, as the frame's reloads of it read it.
        modInvoiceCells::ReadItemList(list, ItemListRows(), [this] {
            // Needed only for the call and dropped with it; just the rows are handed on.
            PickListLayout layout;
            return m_detail.LoadItemMaster4({}, layout);
        });
    }
    return list;
}

// ---- clearing ----------------------------------------------------------------------------------------

void frmTransCarrier::ClearItemGrid()
{
    const clsCompany* company = OpenCompany();
    const bool groupWithItem = company && company->ConfigInventory() && company->ConfigInventory()->GroupWithItem();
    VSFlexGrid& g = *vsfItemDetail;
    ClearLineGrid(g, car::Item::Serial, groupWithItem ? car::Item::Group : car::Item::ItemName);
    // Puts back the colour LayoutItemGrid gave these cells, again from row 1 down.
    g.setCell(flexcpForeColor, 1, car::Item::BarCode, g.Rows() - 1, car::Item::BarCode, QColor(Qt::white));
}

void frmTransCarrier::ClearControls()
{
    // Empties what belongs to one voucher. The date, the series and the material centre are not
    // touched here, so they stay for the next entry.
    Guarded("ClearControls", [this] {
        namespace H = col::Header;
        const clsCompany* company = OpenCompany();
        auto entry = company ? company->ConfigVoucherEntry() : nullptr;
        ShowVoucherNumber(QString());
        Combo(H::Party)->setText(QString());
        Label(col::Label::Balance)->setText(QStringLiteral("Current Balance = 0.00"));
        // The short narration is kept unless the setting asks for clearing, while the long one
        // below is emptied in either case.
        if (entry && entry->ClearNarrInv())
            Text(H::Narration)->setText(QString());
        Text(LongNarration)->setText(QString());
        ClearItemGrid();
        VSFlexGrid& s = *vsfSundryDetail;
        // Keeps the sundries' names and resets only their amounts. The first row without a name
        // ends the loop: with names in rows 1 to 3, those three become 0.00 and row 4 stops it.
        // The row limit is tested first, so no cell past the last row is read.
        for (int r = 1; r < s.Rows() && !s.TextMatrix(r, col::Sundry::Name).isEmpty(); ++r)
            s.setTextMatrix(r, col::Sundry::Amount, QStringLiteral("0.00"));
        s.Select(1, col::Sundry::Name);
        s.setTopRow(1);
        // These details are held outside the two grids; left in place, they would pass into the
        // next voucher. They go before the recalculation below, which should find nothing of the
        // old one.
        m_dialogs->ClearAll();
        m_references.Clear();
        m_quantities->Clear();
        // The totals of an empty voucher (the sundries' defaults over no lines).
        DoAmountCalculation();
        // Read again because a save may have changed which bill is the last. The text is set even
        // while the label is hidden; ShowHints decides whether it is seen.
        lblLastBill->setText(m_master.LastBillDetail(m_formType));
    });
}
