// The production window: its layout, its set-up for a new or a stored voucher, its totals and
// its clearing after a save.
#include "ui/modTwips.h"
#include "frmTransProduction.h"
#include "modAmountColumns.h"
#include "modInvoiceCells.h"
#include "modProductionColumns.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "modPickListField.h"
#include "modVoucherTypeSwitch.h"
#include "IPickList.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace col = modInvoiceColumns;
namespace prod = modProductionColumns;

namespace {

// Serves both as the window's object name and as the name Register files it under with
// clsWindowOpener.
const char* const kObject = "frmTransProduction";
constexpr modTwips::Unit Twips{};

// One header field. The index is the key of its caption in lblLabel and of its box in
// txtSmartCombo or txtSmartText, depending on pick. The row is that of the caption; the box goes
// one row below it, so fields may only use every second row.
struct ProductionHeadField
{
    int index;
    const char* caption;
    bool pick;
    int row, column;
    // The typed entry of a text field: "A" a date, "U" upper case, "P" as typed.
    const char* tag;
};

// The head of a production voucher: which series, when, which number, from and to which
// material centre, and why.
const ProductionHeadField ProductionHead[] = {
    {col::Header::MatCentre, "Mat.Center", true, 0, 4, ""},
    {col::Header::Series, "Series", true, 0, 0, ""},
    {col::Header::Date, "Date", false, 0, 1, "A"},
    {col::Header::VchNo, "Vch No.", false, 0, 3, "U"},
    {frmTransProduction::FirstCentreField, "Mat.Center", true, 2, 0, ""},
    {col::Header::Narration, "Narration", false, 2, 3, "P"},
};

// Caption, width (twips), alignment and the setting that shows it, per item grid column.
struct ProductionColumn
{
    int column;
    const char* caption;
    int width;
    int alignment;
};

// The empty captions of Size and Shade are filled from the company's labels in LayoutItemGrid,
// which also decides which of these columns show.
const ProductionColumn ProductionLayout[] = {
    {prod::Item::Serial, "S No", 555, flexAlignLeftCenter},
    {prod::Item::BarCode, "BarCode", 1200, flexAlignLeftCenter},
    {prod::Item::Group, "Group", 1500, flexAlignLeftCenter},
    {prod::Item::ItemName, "Item Name", 3000, flexAlignLeftCenter},
    {prod::Item::Size, "", 900, flexAlignLeftCenter},
    {prod::Item::Shade, "", 900, flexAlignLeftCenter},
    {prod::Item::AddQty, "AddQty", 900, flexAlignRightCenter},
    {prod::Item::Qty, "Qty", 1000, flexAlignRightCenter},
    {prod::Item::Unit, "Unit", 700, flexAlignLeftCenter},
    {prod::Item::MRP, "MRP", 1000, flexAlignRightCenter},
    {prod::Item::Price, "Price", 1000, flexAlignRightCenter},
    {prod::Item::Amount, "Amount", 1400, flexAlignRightCenter},
    {prod::Item::Narration, "Narration", 2000, flexAlignLeftCenter},
};

using modInvoiceCells::ShowCaptioned;


} // namespace

// The column map shared by both item grids: the constructor passes it to BindCalculation for the
// raw material and its figures to the calculation of the goods produced. A change of a column here
// therefore affects both.
frmTransEntryWindow::EntryColumns frmTransProduction::ProductionColumns()
{
    namespace I = prod::Item;
    clsInvoiceCalculation::ItemColumns figures{};
    figures.itemName = I::ItemName;
    figures.taxType = I::TaxType;
    figures.size = I::Size;
    figures.addQty = I::AddQty;
    // A figure this window has no column for is set to -1, here and for the rate factor,
    // discounts, tax and calculation basis below.
    figures.grossQty = figures.lessQty = -1;
    figures.qty = I::Qty;
    figures.rateFactor = -1;
    figures.mrp = I::MRP;
    figures.price = I::Price;
    figures.discPercent = figures.disc = figures.addDiscPercent = figures.addDisc = -1;
    figures.taxPercent = figures.taxAmount = -1;
    figures.amount = I::Amount;
    figures.inventoryCode = I::InventoryCode;
    figures.calculationOn = -1;
    // Filled by position, so the values must keep the order of the members of EntryColumns; the
    // columns after it are set by name.
    EntryColumns columns{figures,          I::Shade,         I::Unit,          I::ItemCode,     I::SizeCode,
                         I::ShadeCode,     col::Editor::Size, col::Editor::Shade, FirstCentreField, I::Group,
                         I::ItemUnitName,  I::GroupCode};
    columns.barCode = I::BarCode;
    columns.narration = I::Narration;
    columns.closingStock = I::ClosingStock;
    columns.unitCode = I::UnitCode;
    return columns;
}

// Builds the widgets first, then the calculations that work on them, then the handlers. The total
// labels have to exist before the maps below collect them, and both item grids before the
// calculations are bound.
frmTransProduction::frmTransProduction(QWidget* parent) : frmTransEntryWindow(parent, kObject)
{
    namespace L = prod::Label;
    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::Heading));
    lblLabel.insert(col::Label::Heading, heading);
    root->addWidget(heading);

    auto* head = new QWidget(this);
    BuildHead(head);
    root->addWidget(head);

    // The goods produced are in vsfItemDetail and the raw material in vsfRawDetail. The suffixes 0
    // and 1 of the object names match the numbers LoadGridWidths gets for the two grids.
    vsfItemDetail = MakeLineGrid("vsfItemDetail_0", prod::Item::Cols, prod::Item::Rows);
    vsfRawDetail = MakeLineGrid("vsfItemDetail_1", prod::Item::Cols, prod::Item::Rows);
    BuildSundryGrid();
    vsfSundryDetail->setRows(prod::Sundry::Rows);
    BuildPopupGrids();
    BuildEditors();
    // The calculation of the goods produced needs a sundry grid, but the window enters sundries
    // only once, for the raw material's bill. This hidden grid fills that place and keeps the
    // visible sundries out of the produced totals.
    m_producedSundries = MakeGrid("vsfProducedSundries", col::Sundry::Cols, 2, 1);
    m_producedSundries->hide();

    for (const auto& [index, caption, grid] : {std::tuple{L::ProducedCaption, "(Item in Production)", vsfItemDetail},
                                               std::tuple{L::RawCaption, "(Item in Raw Material)", vsfRawDetail}}) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        lblLabel.insert(index, label);
        root->addWidget(label);
        root->addWidget(grid, 1);
        namespace I = prod::Item;
        // The totals of the goods produced are kept in m_producedLabels, those of the raw material
        // in lblLabel together with the other labels of the window. Only the raw material has a
        // size total.
        if (grid == vsfItemDetail)
            root->addWidget(BuildTotalStrip(*grid,
                                            {{I::Qty, L::ProducedQty}, {I::MRP, L::ProducedMRP}, {I::Price, L::ProducedPrice},
                                             {I::Amount, L::ProducedAmount}},
                                            m_producedLabels));
        else
            root->addWidget(BuildTotalStrip(*grid,
                                            {{I::Size, L::RawSize}, {I::Qty, L::RawQty}, {I::MRP, L::RawMRP},
                                             {I::Price, L::RawPrice}, {I::Amount, L::RawAmount}},
                                            lblLabel));
    }
    for (QLabel* quantity : {ProducedTotal(L::ProducedQty), Label(L::RawQty), Label(L::RawSize)})
        quantity->setText(QStringLiteral("0"));
    auto* stock = new QLabel(QStringLiteral("Current Stock = "), this);
    stock->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::CurrentStock));
    lblLabel.insert(col::Label::CurrentStock, stock);
    root->addWidget(stock);

    BuildFooter(*root);

    // Comes before AddNavigationMenu, which inserts its entries above whatever action is first in
    // the menu at that time.
    AddBackColorMenu();
    AddNavigationMenu();
    // The bill is the raw material's: its totals carry the calculation's label numbers.
    QHash<int, QLabel*> rawTotals{{col::Label::QtyTotal, Label(L::RawQty)},       {col::Label::ItemTotal, Label(L::RawAmount)},
                                  {col::Label::MRPTotal, Label(L::RawMRP)},       {col::Label::PriceTotal, Label(L::RawPrice)},
                                  {col::Label::SizeTotal, Label(L::RawSize)},     {col::Label::SundryTotal, Label(col::Label::SundryTotal)},
                                  {col::Label::BillTotal, Label(col::Label::BillTotal)}};
    BindCalculation(ProductionColumns(), vsfRawDetail, &rawTotals);
    // The same label numbers as for the raw material, pointing to the other strip of totals.
    // Sundry and bill totals are absent, as the goods produced have neither.
    QHash<int, QLabel*> producedTotals{{col::Label::QtyTotal, ProducedTotal(L::ProducedQty)},
                                       {col::Label::MRPTotal, ProducedTotal(L::ProducedMRP)},
                                       {col::Label::PriceTotal, ProducedTotal(L::ProducedPrice)},
                                       {col::Label::ItemTotal, ProducedTotal(L::ProducedAmount)}};
    // A second calculation beside m_calculation, so that each grid is summed into its own labels.
    // Whatever is set on one, such as the type or the options, has to be set on the other too.
    m_producedTotals = std::make_unique<clsInvoiceCalculation>(*vsfItemDetail, *m_producedSundries, producedTotals,
                                                               nullptr, ProductionColumns().figures);
    // The options are built from the open company whenever they are asked for, not once at
    // construction; the type passed in makes no difference.
    auto options = [](int) { return clsInvoiceCalcOptions::ForProduction(OpenCompany()); };
    m_calculation->setOptionsOf(options);
    m_producedTotals->setOptionsOf(options);
    JoinRecords();
    JoinHeaderFields();
    JoinItemGrids();
    m_kindTexts = {QStringLiteral("Saving Invoice . . ."), QStringLiteral("Invoice Successfully Deleted")};
    m_tellWrongPassword = true;
    // The sundry list's " None" row stands for no sundry: it has no code.
    m_sundryNoneCode.clear();
    JoinSaveChain();
    JoinSundryGrid();
    JoinSundryDefaults();
    JoinCellEditors();
    JoinEditorHandlers();
    JoinShadeList();
    JoinLastVouchers();
}

frmTransProduction::~frmTransProduction()
{
    // Has to be called here: the members of this class, m_producedTotals among them, are destroyed
    // before a base class destructor runs.
    ReleaseEvents();
}

void frmTransProduction::Register()
{
    clsWindowOpener::Register(QString::fromLatin1(kObject), [](QWidget* owner) { return new frmTransProduction(owner); });
}

void frmTransProduction::BuildHead(QWidget* head)
{
    auto* grid = new QGridLayout(head);
    // Series, for example, has row 0 and column 0: its caption goes to cell (0, 0) and its box to
    // (1, 0). The first centre has row 2, so its box is in row 3, which leaves row 4 below it for
    // the balance.
    for (const ProductionHeadField& field : ProductionHead) {
        auto* caption = new QLabel(QString::fromLatin1(field.caption), head);
        caption->setObjectName(QStringLiteral("lblLabel_%1").arg(field.index));
        lblLabel.insert(field.index, caption);
        SmartTextBox* box = nullptr;
        if (field.pick) {
            box = modPickListField::Make(this, field.index, field.index == FirstCentreField ? 4425 : 3900,
                                         EntryFamily::DataCombo);
            // The cast is unchecked and relies on modPickListField::Make giving the field a
            // SmartComboList as its list widget.
            auto* list = static_cast<SmartComboList*>(box->List()->ListWidget());
            list->setTag(QStringLiteral("9"));
            // Room for nine rows, the number also written to the tag, plus 4 pixels.
            list->setFixedHeight(9 * SmartComboList::RowHeightPixels + 4);
            txtSmartCombo.insert(field.index, box);
            vsfSmartCombo.insert(field.index, list);
        } else {
            box = new SmartTextBox(head, EntryFamily::TextBox);
            box->setObjectName(QStringLiteral("txtSmartText_%1").arg(field.index));
            box->setTag(QString::fromLatin1(field.tag));
            txtSmartText.insert(field.index, box);
        }
        grid->addWidget(caption, field.row, field.column);
        grid->addWidget(box, field.row + 1, field.column);
    }
    auto* weekDay = new QLabel(head);
    weekDay->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::DateWeekDay));
    lblLabel.insert(col::Label::DateWeekDay, weekDay);
    // Column 2 is left free by the table of fields, so the weekday stands between the date in
    // column 1 and the number in column 3, on the line of the boxes.
    grid->addWidget(weekDay, 1, 2);
    auto* balance = new QLabel(QStringLiteral("Current Balance = 0.00"), head);
    balance->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::Balance));
    lblLabel.insert(col::Label::Balance, balance);
    grid->addWidget(balance, 4, 0);
}

// ---- the set-up ---------------------------------------------------------------------------------

void frmTransProduction::LayoutItemGrid(VSFlexGrid& g)
{
    namespace I = prod::Item;
    // Without an open company the three setting objects stay null, and each test below treats a
    // missing object as a setting that is off.
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    g.setCols(I::Cols);
    g.setRows(I::Rows);
    modAmountColumns::ShowGrouped(g, {I::MRP, I::Price, I::Amount});
    for (const ProductionColumn& c : ProductionLayout) {
        g.setTextMatrix(0, c.column, QString::fromLatin1(c.caption));
        g.setColWidth(c.column, c.width);
        g.setColAlignment(c.column, c.alignment);
    }
    // Has to follow the loop, which writes the empty captions of the table into these two columns.
    g.setTextMatrix(0, I::Size, labels ? labels->Label7() : QString());
    g.setTextMatrix(0, I::Shade, labels ? labels->Label6() : QString());
    if (entry && entry->AddQtySystem() == 3)
        g.setTextMatrix(0, I::AddQty, QStringLiteral("*Qty"));
    // Row 0 holds the captions, so the numbering starts with "1." in row 1.
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, I::Serial, QString::number(r) + QLatin1Char('.'));
    // Hides a whole run of columns by number: a column added between ItemType and SalesManCode is
    // hidden as well without further code. The four columns hidden next are named one by one.
    for (int c = I::ItemType; c <= I::SalesManCode; ++c)
        g.setColHidden(c, true);
    for (int c : {int(I::TaxType), int(I::ItemUnitCode), int(I::ItemUnitName), int(I::ItemSerial)})
        g.setColHidden(c, true);
    // The optional columns show only when their setting is on. Unit works the other way round: its
    // setting hides it, so with no settings at all Unit shows while Group, BarCode, AddQty, MRP,
    // Narration, Shade and Size are hidden.
    g.setColHidden(I::Group, !(inventory && inventory->GroupWithItem()));
    g.setColHidden(I::BarCode, !(inventory && inventory->InvoiceBarCode()));
    g.setColHidden(I::AddQty, !(entry && entry->AddQtyCol()));
    g.setColHidden(I::Unit, entry && entry->HideUnitInvVch());
    g.setColHidden(I::MRP, !(entry && entry->DisplayMRP()));
    g.setColHidden(I::Narration, !(inventory && inventory->ItemNarrForInv()));
    g.setColHidden(I::Shade, !(labels && labels->Apply6()));
    g.setColHidden(I::Size, !(labels && labels->Apply7()));
    // The item's name takes the width the shown columns leave.
    g.setSpareWidthCols({I::ItemName});
}

// Sets the window up in a fixed order: type and settings, grids, pick lists, then the voucher. The
// later steps write into grids and fields the earlier ones have laid out, so a voucher loaded
// sooner would meet grids whose layout is still to come.
void frmTransProduction::LoadWindow()
{
    namespace H = col::Header;
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto account = company ? company->ConfigAccount() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    // ProductionType may turn the type asked for into another one, so the lines below read
    // m_formType again instead of keeping the earlier value.
    setFormType(ProductionType(m_formType));
    InstallWindowKeys();
    m_producedTotals->setFormType(m_formType);
    m_producedTotals->setInvoiceSettings(m_invoiceSettings);
    // Has to be read before DisplaySizeTotal is asked further down.
    m_invoiceSettings->Load1();
    Label(col::Label::CurrentStock)->setText(QStringLiteral("Current Stock = ") + modInvoiceCells::Quantity(0));

    LayoutPopupGrids();
    // The raw material is entered as the goods produced are.
    PaleEntryGrid(*vsfRawDetail);
    LayoutSundryGrid();
    LayoutItemGrid(*vsfItemDetail);
    LayoutItemGrid(*vsfRawDetail);
    // Comes after LayoutItemGrid, whose default column widths would otherwise replace the widths
    // loaded here.
    LoadGridWidths(*vsfItemDetail, 0);
    LoadGridWidths(*vsfRawDetail, 1);
    // The MRP totals show with their column.
    TotalsFollowColumns({prod::Item::MRP});
    Label(prod::Label::RawSize)->setVisible(m_invoiceSettings->DisplaySizeTotal());
    // Only the second centre is hidden with its caption; the first centre field stays in view
    // whatever this setting says.
    if (!(inventory && inventory->MaintainMultiGodown()))
        ShowCaptioned(Combo(H::MatCentre), Label(H::MatCentre), false);
    if (!(account && account->MaintainVoucherSeries()))
        ShowCaptioned(Combo(H::Series), Label(H::Series), false);

    ::StepBusy(QStringLiteral("Loading Master Name . . ."));
    LoadLists();
    ApplyBackColor();

    m_headerShown = false;
    // Taken before the load, so the test below still tells whether a stored voucher was asked for,
    // even if the load changes m_invoiceCode.
    const bool named = m_invoiceCode != 0;
    // Both conditions are needed: the load must succeed and the header must have been shown during
    // it, which is why the flag is reset just before. With code 0 the branch goes straight to a
    // new voucher without a message.
    if (!(LoadOpenedVoucher() && m_headerShown)) {
        // A voucher whose header cannot be read shows nothing of it: the window offers a new one.
        if (named) {
            VoucherNotFound();
            // Lines may already be in the grids when the header turns out unreadable; they must
            // not end up in the new voucher.
            ClearItemGrids();
        }
        ProposeNewVoucher();
    }
    // The cursor starts in the first line's group where items are chosen by group, else in its
    // item name. ClearItemGrids makes the same choice, so the two should be changed together.
    const int start = inventory && inventory->GroupWithItem() ? prod::Item::Group : prod::Item::ItemName;
    vsfItemDetail->Select(1, start);
    vsfRawDetail->Select(1, start);

    m_confirmQuit = true;
    lblText->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblText->setText(QStringLiteral("F4=>StdNarr Del=>Delete Row  Alt+D=>Delete  Alt+C=>New Master\n"
                                    "F12=>Save  Ctrl+R=>Last Narration  Alt+E=>DuplicateItemDetail  Ctrl+D=>Cancelled"));
    QFont big = lblBillAmount->font();
    big.setPointSize(24);
    lblBillAmount->setFont(big);
    lblBillAmount->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblBillAmount->setVisible(entry && entry->DisplayAmtInBig());
    lblLastBill->setVisible(entry && entry->DisplayLastBillAmt());
}

// The pick lists of the header fields and of the line cells.
void frmTransProduction::LoadLists()
{
    namespace H = col::Header;
    namespace E = col::Editor;
    clsMasterPickList lists;
    using modInvoiceCells::FillList;
    FillHeaderList(FirstCentreField);
    FillHeaderList(H::MatCentre);
    FillList(vsfSmartCombo1.value(E::Unit), lists.Load(2, 8), false);
    FillSundryList(lists.Load(3, 9));
    FillList(vsfSmartCombo1.value(E::Shade), lists.Load(2, 52), false);
    FillList(vsfSmartCombo1.value(E::Size), lists.Load(2, 51), false);
    // Items are chosen from every item, or from the line's group where the company keeps them
    // by group (the list is then filled per line).
    const clsCompany* company = OpenCompany();
    // With groups only the group list is filled here, and m_itemListPending stays as it is, since
    // the items then depend on the line.
    if (company && company->ConfigInventory() && company->ConfigInventory()->GroupWithItem()) {
        FillList(vsfSmartCombo1.value(E::Group), lists.Load(3, 5), true);
    } else if (!m_itemListPending) {
        // The item list is not read while the window opens but when it is first needed: when the
        // item editor gets the focus or CellEditorList is asked for it. The flag also stops a
        // second connection while the first read is still due.
        m_itemListPending = true;
        if (SmartTextBox* editor = txtSmartCombo1.value(E::Item))
            connect(editor, &SmartTextBox::GotFocus, this, [this] { CellEditorList(col::Editor::Item); });
    }
    ::StepBusy(QStringLiteral("Loading Detail . . ."));
    FillHeaderList(H::Series);
    // The employees of the salesman group, under the inventory label's heading.
    {
        SmartComboList salesmen;
        // This list exists only inside the block, as the source FillEmployeeGrid takes the
        // salesmen from.
        FillList(&salesmen, lists.Load(3, 107, clsMasterPickList::Groups::SalesMan));
        FillEmployeeGrid(salesmen, 0);
    }
    Label(H::MatCentre)->setText(QStringLiteral("Mat.Center"));
    Label(FirstCentreField)->setText(QStringLiteral("Mat.Center"));
    Text(H::Narration)->setMinimumWidth(Text(H::Narration)->minimumWidth() + 3500 / Twips);
}

// Gives the list of a cell editor and reads the item list first if that is still due. Other lists
// are returned as they are; an index without a list gives null.
SmartComboList* frmTransProduction::CellEditorList(int index)
{
    SmartComboList* list = vsfSmartCombo1.value(index);
    if (index == col::Editor::Item && m_itemListPending) {
        // Cleared before the read, so a call that arrives during it gets the list as it stands and
        // does not start a second read.
        m_itemListPending = false;
        // In the item list's design, as the frame's reloads of it read it.
        modInvoiceCells::ReadItemList(list, ItemListRows(), [this] {
            PickListLayout layout;
            return m_detail.LoadItemMaster4({}, layout);
        });
    }
    return list;
}

void frmTransProduction::ProposeNewVoucher()
{
    namespace H = col::Header;
    ProposeDate();
    const QVariant shown = modEntryFunction::TextBox_Get(*Text(H::Date));
    // The field's value is a date only when it holds one, so type and validity are both tested.
    // Otherwise the weekday label keeps its text.
    if (shown.typeId() == QMetaType::QDate && shown.toDate().isValid())
        Label(col::Label::DateWeekDay)
            ->setText(QLatin1Char('(') + DataManager().String1().GetWeekDay(shown.toDate(), QStringLiteral("H")) + QLatin1Char(')'));
    ShowVoucherNumber(ProposedVoucherNumber(m_formType, true));
    // The calculation is handed over as a callback, so the base class can run this window's own
    // recalculation as part of offering the voucher.
    OfferNewVoucher(QStringLiteral("Production"), [this] { CalculateProduction(); });
}

void frmTransProduction::ShowLoadedHeading(bool duplicate)
{
    ShowKindHeading(QStringLiteral("Production"), duplicate ? Heading::Duplicate : Heading::Modify);
}

// The window set up again for another type (the stock transfer, or back to production): its
// series, captions, sundries of a new voucher, first centre, colour, widths and number; the
// lines stay.
void frmTransProduction::SwitchType(int VchType)
{
    namespace H = col::Header;
    // The series list is narrowed to those whose ParentGrp is the new type, so series of the
    // previous type are no longer offered.
    modPickListFill::Fill(*ComboList(H::Series), clsMasterPickList().Load(2, 21, clsMasterPickList::Groups::All,
                                                                         {{QStringLiteral("ParentGrp"), VchType}}));
    Label(H::MatCentre)->setText(QStringLiteral("Mat.Center"));
    Label(FirstCentreField)->setText(QStringLiteral("Mat.Center"));
    // Kept because setFormType overwrites m_formType, and ProposeForSwitchedType needs the type
    // the window is coming from.
    const int old = m_formType;
    setFormType(VchType);
    // The second calculation holds its own type; without this line the produced totals would go on
    // working with the old one.
    m_producedTotals->setFormType(VchType);
    ShowKindHeading(QStringLiteral("Production"), m_master.OperationMode() == 1 ? Heading::Add : Heading::Modify);
    ProposeForSwitchedType(old);
    // The first centre stays only when it names a centre of the list.
    SmartTextBox& centre = *Combo(FirstCentreField);
    modEntryFunction::DataCombo_Let(centre, *ComboList(FirstCentreField), centre.text());
    // After the name was looked up, column 2 of the chosen row is compared with the text in the
    // field. If they differ, the name is not in the list and the field is emptied.
    if (PickColumn(FirstCentreField, 2) != centre.text())
        modEntryFunction::DataCombo_Let(centre, *ComboList(FirstCentreField), QString());
    ApplyBackColor();
    LoadGridWidths(*vsfItemDetail, 0);
    LoadGridWidths(*vsfRawDetail, 1);
    modVoucherTypeSwitch::FocusSeriesOrDate(Combo(H::Series), Text(H::Date));
    // A stored voucher, whose code is not 0, keeps its number; only a new one gets a number
    // proposed for the new type.
    if (m_invoiceCode == 0)
        ShowVoucherNumber(ProposedVoucherNumber(VchType, false));
    // Comes last, since the type and the sundries changed above both enter the totals while the
    // lines stay the same.
    CalculateProduction();
}

bool frmTransProduction::LinesEntered() const
{
    const VSFlexGrid& raw = *vsfRawDetail;
    // The base class answers for its own lines; this adds the raw material, so a voucher with
    // nothing but raw material counts as entered too. Only the first line is looked at, and a name
    // made of blanks counts as empty.
    return frmTransEntryWindow::LinesEntered()
           || (raw.Rows() > 1 && !raw.TextMatrix(1, prod::Item::ItemName).trimmed().isEmpty());
}

// F5 sets the window up as a stock transfer where stock is kept by material centre; F6 as a
// production voucher again. Not while a list is open or with a modifier held.
bool frmTransProduction::KindKey(int& KeyCode, int Shift, bool dropDown, QWidget*)
{
    // Any other key, or F5 and F6 with a modifier, is not handled here, which false tells the
    // caller.
    if ((KeyCode != Qt::Key_F5 && KeyCode != Qt::Key_F6) || Shift != 0)
        return false;
    const int target = KeyCode == Qt::Key_F5 ? 5 : 6;
    const clsCompany* company = OpenCompany();
    const bool centres = company && company->ConfigInventory() && company->ConfigInventory()->MaintainMultiGodown();
    // Nothing is switched, yet the answer is true: the key belongs to this function even when a
    // list is open, the type is already the wanted one, or F5 is pressed without material centres.
    // KeyCode keeps its value in these cases.
    if (dropDown || m_formType == target || (target == 5 && !centres))
        return true;
    // Setting the key to 0 marks it as used up. For example, F5 in a production voucher (type 6)
    // of a company with material centres gives target 5, clears the key and switches.
    KeyCode = 0;
    SwitchTo(target);
    return true;
}

// ---- the right-click menu -------------------------------------------------------------------------

// Record navigation above the back colour, acting as the window's keys do (a voucher opened for
// changing, the focus outside the grids and open lists).
void frmTransProduction::AddNavigationMenu()
{
    const std::pair<const char*, std::pair<int, int>> steps[] = {{"First Reord", {Qt::Key_Home, 2}},
                                                                 {"Previous Record", {Qt::Key_PageUp, 0}},
                                                                 {"Next Reocrd", {Qt::Key_PageDown, 0}},
                                                                 {"Last Record", {Qt::Key_End, 2}}};
    // Each entry is inserted before this same action, so the entries keep the order of the table.
    // In an empty menu it is null, and Qt then appends instead.
    QAction* first = mnuPopup->actions().value(0);
    for (const auto& [caption, key] : steps) {
        auto* action = new QAction(QString::fromLatin1(caption), mnuPopup);
        // The key is copied into the handler, because the loop's variables are gone by the time an
        // entry is clicked.
        connect(action, &QAction::triggered, this, [this, key = key] {
            // Form_KeyDown takes the key by reference and may change it, so every click starts
            // from a new copy.
            int keyCode = key.first;
            Form_KeyDown(keyCode, key.second);
        });
        mnuPopup->insertAction(first, action);
    }
    mnuPopup->insertSeparator(first);
}

// ---- the item grids ----------------------------------------------------------------------------------

// ---- the cell editors --------------------------------------------------------------------------------

void frmTransProduction::SetEditCell(int row, int column)
{
    m_editRow = row;
    m_editCol = column;
}

// ---- totals and clearing --------------------------------------------------------------------------

void frmTransProduction::CalculateProduction()
{
    // The single entry point for recalculating, used for a new voucher, after a change of type and
    // after clearing.
    DoAmountCalculation();
}

void frmTransProduction::ClearItemGrids()
{
    const clsCompany* company = OpenCompany();
    const bool groupWithItem = company && company->ConfigInventory() && company->ConfigInventory()->GroupWithItem();
    // Both grids share one column layout, so the same serial and start columns serve for each.
    for (VSFlexGrid* grid : {vsfItemDetail, vsfRawDetail})
        ClearLineGrid(*grid, prod::Item::Serial, groupWithItem ? prod::Item::Group : prod::Item::ItemName);
}

// Empties the window for the next voucher but leaves some entries standing: the date and series
// are not touched here, and the sundry names remain. The whole body runs inside Guarded under the
// function's name.
void frmTransProduction::ClearControls()
{
    Guarded("ClearControls", [this] {
        namespace H = col::Header;
        const clsCompany* company = OpenCompany();
        auto entry = company ? company->ConfigVoucherEntry() : nullptr;
        ShowVoucherNumber(QString());
        Combo(FirstCentreField)->setText(QString());
        Label(col::Label::Balance)->setText(QStringLiteral("Current Balance = 0.00"));
        // The narration stays for the next voucher unless the company has it cleared; without
        // settings it stays.
        if (entry && entry->ClearNarrInv())
            Text(H::Narration)->setText(QString());
        ClearItemGrids();
        VSFlexGrid& s = *vsfSundryDetail;
        // Only the amounts go back to 0.00. The loop ends at the first row without a name, so the
        // named sundries must stand together from row 1 on.
        for (int r = 1; r < s.Rows() && !s.TextMatrix(r, col::Sundry::Name).isEmpty(); ++r)
            s.setTextMatrix(r, col::Sundry::Amount, QStringLiteral("0.00"));
        s.Select(1, col::Sundry::Name);
        s.setTopRow(1);
        // Runs after lines and sundry amounts are cleared, so the totals on display no longer
        // include the previous voucher.
        CalculateProduction();
        lblLastBill->setText(m_master.LastBillDetail(m_formType));
    });
}
