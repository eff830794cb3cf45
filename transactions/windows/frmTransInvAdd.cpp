/*
 * Builds the invoice entry window's widgets in code and lays out its item grid to suit the open
 * company's settings and the voucher type. The constructor creates the head, grids, total strip
 * and editors first and then joins handlers to them, since the joins work on widgets that must
 * already exist. Head widgets are kept in hashes keyed by the numbers in modInvoiceColumns, and
 * later code finds them by those numbers. LayoutGrids is a separate step that depends on
 * m_formType and the company, and it ends with captions, hidden columns and total labels in
 * agreement. ApplyCaptionFile runs inside it and puts the user's own captions over the built-in
 * ones.
 */
#include "frmTransInvAdd.h"
#include "modAmountColumns.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsConfigGridSetting.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsInvoiceCalculation.h"
#include "clsInvoiceDialogs.h"
#include "clsOleColor.h"
#include "modCodePage.h"
#include "modInvoiceColumns.h"
#include "modPickListField.h"

#include "db/ProgramFolder.h"
#include "ui/VSFlexGrid.h"

#include <QColorDialog>
#include <QFile>
#include <QMenu>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace col = modInvoiceColumns;

namespace {

constexpr modTwips::Unit Twips{};

// One row of the head's table. A null tag makes the field a pick field with a drop-down list of
// the given number of rows; a non-null tag makes it a plain text box and the rows value goes
// unused.
struct HeadField
{
    int index;
    const char* caption;
    int line;        // 0 to 4
    int rows;        // list rows shown (pick fields)
    const char* tag; // text fields
};

// Pick fields and text fields of the head in tab order, with their line of the head.
const HeadField HeadFields[] = {
    {col::Header::MatCentre, "Mat. Center", 0, 5, nullptr},
    {col::Header::Series, "Series", 1, 4, nullptr},
    {col::Header::Date, "Date", 1, 0, "A"},
    {col::Header::VchNo, "Vch No.", 1, 0, "U"},
    {col::Header::SaleType, "VAT Type", 1, 5, nullptr},
    {col::Header::Party, "Party Name", 2, 17, nullptr},
    {col::Header::Customer, "Customer Name", 2, 17, nullptr},
    {col::Header::Narration, "Narration", 3, 0, "P"},
    {col::Header::AccountOf, "Account of", 3, 5, nullptr},
    {col::Header::SalesMan, "Sales Man", 4, 5, nullptr},
    {col::Header::StockDate, "Stock Date", 4, 0, "A"},
    {col::Header::PayMode, "Pay Mode", 4, 2, nullptr},
};

} // namespace

// Statement order matters here: BuildGrids sets vsfItemDetail, which the quantity detail then
// takes by reference, and the footer goes under the grid and total strip already in the layout.
frmTransInvAdd::frmTransInvAdd(QWidget* parent) : frmTransEntryWindow(parent, "frmTransInvAdd")
{

    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::Heading));
    // The heading shares the hash and the naming pattern of the field captions, so it is reached
    // by its label number like them.
    lblLabel.insert(col::Label::Heading, heading);
    root->addWidget(heading);

    auto* head = new QWidget(this);
    BuildHead(head);
    root->addWidget(head);

    BuildGrids();
    m_quantities = std::make_unique<clsQuantityDetail>(this, *vsfItemDetail, col::Item::ItemName);
    // The stretch factor of 1 gives the item grid the height left over when the window grows.
    root->addWidget(vsfItemDetail, 1);
    root->addWidget(BuildTotalStrip(ItemTotalLabels()));

    BuildFooter(*root);

    BuildEditors();
    JoinEditorHandlers();
    JoinSubGridHandlers();

    AddBackColorMenu();
    BindCalculation();

    JoinRecords();
    m_kindTexts = {QStringLiteral("Saving Invoice . . ."), QStringLiteral("Invoice Successfully Deleted")};
    JoinSaveChain();
    JoinCommits();
    JoinHeaderFields();
    JoinItemGrid();
}

frmTransInvAdd::~frmTransInvAdd()
{
    // The records outlive nothing of the window, but their handlers must not reach it while
    // the members go.
    ReleaseEvents();
}


// Creates a caption and an entry box for each row of HeadFields, side by side in a grid layout.
// The table's order decides both the place within a line and the tab order, so moving a row
// changes both.
void frmTransInvAdd::BuildHead(QWidget* head)
{
    auto* grid = new QGridLayout(head);
    grid->setContentsMargins(0, 0, 0, 0);
    int used[5] = {0, 0, 0, 0, 0};
    QWidget* previous = nullptr;
    for (const HeadField& field : HeadFields) {
        auto* caption = new QLabel(QString::fromLatin1(field.caption), head);
        caption->setObjectName(QStringLiteral("lblLabel_%1").arg(field.index));
        lblLabel.insert(field.index, caption);
        SmartTextBox* box = nullptr;
        if (field.tag) {
            box = new SmartTextBox(head, EntryFamily::TextBox);
            box->setObjectName(QStringLiteral("txtSmartText_%1").arg(field.index));
            box->setTag(QString::fromLatin1(field.tag));
            txtSmartText.insert(field.index, box);
        } else {
            box = modPickListField::Make(this, field.index, 3000, EntryFamily::DataCombo);
            // The cast is unchecked, so it relies on the pick field's list widget really being a
            // SmartComboList.
            auto* list = static_cast<SmartComboList*>(box->List()->ListWidget());
            // The row count is kept as the list's tag and also fixes its height: 17 rows for the
            // party give 17 times the row height plus 4 pixels.
            list->setTag(QString::number(field.rows));
            list->setFixedHeight(field.rows * SmartComboList::RowHeightPixels + 4);
            txtSmartCombo.insert(field.index, box);
            vsfSmartCombo.insert(field.index, list);
        }
        // The line of the head; the material centre stands alone at the right of line 1.
        const int column = field.line == 0 ? 6 : used[field.line];
        grid->addWidget(caption, field.line, column);
        grid->addWidget(box, field.line, column + 1);
        used[field.line] = column + 2;
        if (previous)
            QWidget::setTabOrder(previous, box);
        // Remembered so that the next box is chained after this one; the first box has no
        // predecessor and is skipped above.
        previous = box;
    }
    // Weekdays of the two date fields, the party's balance and the current stock.
    const std::pair<int, int> extras[] = {{col::Label::DateWeekDay, 1}, {col::Label::StockDateWeekDay, 4},
                                          {col::Label::Balance, 2}, {col::Label::CurrentStock, 3}};
    // Column 10 lies to the right of every field, since the fullest line ends at column 7.
    for (const auto& [index, line] : extras) {
        auto* label = new QLabel(head);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        lblLabel.insert(index, label);
        grid->addWidget(label, line, 10);
    }
    // These two lookups are dereferenced without a check; the loop above has just inserted both
    // labels.
    lblLabel.value(col::Label::Balance)->setText(QStringLiteral("Current Balance = "));
    lblLabel.value(col::Label::CurrentStock)->setText(QStringLiteral("Current Stock = "));
    // The second column holds the pay mode's code, 0 for credit and 1 for cash, and has no width
    // so that the user sees just the name.
    if (auto* payMode = vsfSmartCombo.value(col::Header::PayMode)) {
        payMode->setCols(2);
        payMode->AddItem(QStringLiteral("Credit|0"));
        payMode->AddItem(QStringLiteral("Cash|1"));
        payMode->setColWidth(1, 0);
    }
}

void frmTransInvAdd::BuildGrids()
{
    vsfItemDetail = MakeLineGrid("vsfItemDetail", col::Item::Cols, col::Item::Rows);
    BuildSundryGrid();
    BuildPopupGrids();
}


// False without an open company or its voucher entry settings. The answer varies with m_formType,
// so the type must be set before the grid is laid out.
bool frmTransInvAdd::MRPShown() const
{
    clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    return entry && entry->MRPOnLines(m_formType);
}

// Any of the settings objects may be null when no company is open. The tests below then treat the
// feature as off, which hides the optional columns, while the unit column stays shown.
void frmTransInvAdd::LayoutGrids()
{
    clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto salesTax = company ? company->ConfigSalesTax() : nullptr;
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    VSFlexGrid& g = *vsfItemDetail;

    // 1. to 3. Colours, the pop-up lists' columns.
    LayoutPopupGrids();

    // 4. The item grid's frame; the bar code is written in white.
    g.setCols(col::Item::Cols);
    // The count includes row 0, the caption row, so the item lines run from 1 to Rows - 1.
    g.setRows(col::Item::Rows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    modAmountColumns::ShowGrouped(g, {col::Item::MRP, col::Item::Price, col::Item::Disc, col::Item::AddDisc,
                                      col::Item::TaxAmount, col::Item::Amount});
    g.setCell(flexcpForeColor, 1, col::Item::BarCode, col::Item::LastLine, col::Item::BarCode, QColor(Qt::white));

    // 5. Captions.
    const QString addQty = entry && entry->AddQtySystem() == 3 ? QStringLiteral("*Qty") : QStringLiteral("AddQty");
    // The shade and size captions come from the company's label settings and are empty without
    // them. The additional quantity reads "*Qty" under system 3, otherwise "AddQty".
    const std::pair<int, QString> captions[] = {
        {col::Item::Serial, QStringLiteral("S No")},
        {col::Item::BarCode, QStringLiteral("BarCode")},
        {col::Item::Group, QStringLiteral("Group")},
        {col::Item::ItemName, QStringLiteral("Item Name")},
        {col::Item::Shade, labels ? labels->Label6() : QString()},
        {col::Item::Size, labels ? labels->Label7() : QString()},
        {col::Item::AddQty, addQty},
        {col::Item::GrossQty, QStringLiteral("Gross")},
        {col::Item::LessQty, QStringLiteral("Less")},
        {col::Item::Qty, QStringLiteral("Qty")},
        {col::Item::FreeQty, QStringLiteral("FreeQty")},
        {col::Item::Unit, QStringLiteral("Unit")},
        {col::Item::MRP, QStringLiteral("MRP")},
        {col::Item::DiscPercent, QStringLiteral("Dis%")},
        {col::Item::Disc, QStringLiteral("Disc")},
        {col::Item::AddDiscPercent, QStringLiteral("AddDisc%")},
        {col::Item::AddDisc, QStringLiteral("AddDisc")},
        {col::Item::TaxPercent, QStringLiteral("VAT%")},
        {col::Item::TaxAmount, QStringLiteral("VATAmt")},
        {col::Item::Price, QStringLiteral("Price")},
        {col::Item::Amount, QStringLiteral("Amount")},
        {col::Item::Narration, QStringLiteral("Narration")},
        {col::Item::ChallanNo, QStringLiteral("Chl No")},
        {col::Item::ChallanDate, QStringLiteral("Chl Date")},
    };
    // Must come before ApplyCaptionFile, or the built-in captions would overwrite the user's.
    for (const auto& [column, caption] : captions)
        g.setTextMatrix(0, column, caption);

    // 6. The user's captions.
    ApplyCaptionFile();

    // 7. Alignments.
    for (int c : {col::Item::BarCode, col::Item::Group, col::Item::ItemName, col::Item::Shade, col::Item::Size,
                  col::Item::Unit, col::Item::Narration, col::Item::ChallanNo, col::Item::ChallanDate})
        g.setColAlignment(c, flexAlignLeftCenter);
    for (int c : {col::Item::AddQty, col::Item::Qty, col::Item::Price, col::Item::MRP})
        g.setColAlignment(c, flexAlignRightCenter);
    // Runs over column numbers, so a column later numbered between these two is right-aligned as
    // well.
    for (int c = col::Item::DiscPercent; c <= col::Item::Amount; ++c)
        g.setColAlignment(c, flexAlignRightCenter);

    // 8. Line numbers.
    for (int r = 1; r < col::Item::Rows; ++r)
        g.setTextMatrix(r, col::Item::Serial, QString::number(r) + QLatin1Char('.'));

    // 9. The columns the settings hide.
    auto hideWhen = [&](int column, bool hide) {
        // Hides but never shows: a false condition leaves the column as it was.
        if (hide)
            g.setColHidden(column, true);
    };
    hideWhen(col::Item::Group, !(inventory && inventory->GroupWithItem()));
    hideWhen(col::Item::ItemType, true);
    hideWhen(col::Item::Unit, entry && entry->HideUnitInvVch());
    hideWhen(col::Item::AddQty, !(entry && entry->AddQtyCol()));
    // Set directly instead of through hideWhen, so that the column is also shown again when the
    // layout runs for a type that has an MRP.
    g.setColHidden(col::Item::MRP, !MRPShown());
    // This and the later loops hide whole ranges by number; renumbering the columns in
    // modInvoiceColumns can hide one the user needs.
    for (int c = col::Item::ClosingStock; c <= col::Item::PurchAccCode; ++c)
        hideWhen(c, true);
    hideWhen(col::Item::TaxType, true);
    for (int c = col::Item::GroupCode; c <= col::Item::SalesManCode; ++c)
        hideWhen(c, true);
    hideWhen(col::Item::Narration, !(inventory && inventory->ItemNarrForInv()));
    for (int c = col::Item::ItemUnitCode; c <= col::Item::OpField10; ++c)
        hideWhen(c, true);
    hideWhen(col::Item::BarCode, !(inventory && inventory->InvoiceBarCode()));
    // One setting governs both the discount percentage and its amount, so the pair appears or
    // disappears together. The tax pair below works the same way.
    const bool sepDiscount = inventory && inventory->SepDiscountColumn();
    hideWhen(col::Item::DiscPercent, !sepDiscount);
    hideWhen(col::Item::Disc, !sepDiscount);
    hideWhen(col::Item::AddDiscPercent, true);
    hideWhen(col::Item::AddDisc, true);
    const bool sepTax = salesTax && salesTax->SepTaxColumn();
    hideWhen(col::Item::TaxPercent, !sepTax);
    hideWhen(col::Item::TaxAmount, !sepTax);
    hideWhen(col::Item::CalculationOn, true);
    hideWhen(col::Item::RateFactor, true);

    // The item's name takes the width the shown columns leave.
    g.setSpareWidthCols({col::Item::ItemName});

    // 10. The totals of the MRP, discount and tax columns follow their column.
    TotalsFollowColumns({col::Item::MRP, col::Item::Disc, col::Item::AddDisc, col::Item::TaxAmount});
    // Shown whatever the settings say; the Price column is not among those handed to
    // TotalsFollowColumns.
    lblLabel.value(col::Label::PriceTotal)->setVisible(true);

    // 11. The sundry grid.
    LayoutSundryGrid();

    // Comes last, when the columns' visibility and the sundry grid have been settled.
    AlignTotalLabels();
}

// Design/InvDtLbl.inf: up to six lines naming columns 19, 20, 7, 8, 9 and 10; an empty line
// keeps the built-in caption. Only read.
void frmTransInvAdd::ApplyCaptionFile()
{
    QFile file(ProgramFolder::file(QStringLiteral("Design/InvDtLbl.inf")));
    // A missing or unreadable file is no error: the built-in captions stay.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = modCodePage::FromTextFile(file.readAll()).split(QLatin1Char('\n'));
    // The position in this array is the line number in the file. With two empty lines followed by
    // "Pieces", the tax captions stay and the AddQty column becomes "Pieces".
    const int targets[] = {col::Item::TaxPercent, col::Item::TaxAmount, col::Item::AddQty,
                           col::Item::GrossQty,   col::Item::LessQty,   col::Item::Qty};
    // Stops at the shorter of six and the file's own lines, so a short file leaves the remaining
    // captions alone and extra lines are ignored.
    for (int i = 0; i < 6 && i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Splitting at the line feed leaves the carriage return of a Windows line end. It must go
        // before the test for emptiness, or a blank line would count as text and wipe out a
        // caption.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            vsfItemDetail->setTextMatrix(0, targets[i], line);
    }
}
