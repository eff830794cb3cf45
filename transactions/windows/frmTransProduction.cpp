// The production window: its layout, its opening for a new or a stored voucher and the stored
// voucher shown through the records' events.
#include "frmTransProduction.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <stdexcept>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Money;

const char* const kObject = "frmTransProduction";


struct ProductionHeadField
{
    int index;
    const char* caption;
    bool pick;
};

// The head of a production voucher: where, which series, when, which number, and why.
const ProductionHeadField ProductionHead[] = {
    {col::Header::MatCentre, "Mat. Center", true},
    {col::Header::Series, "Series", true},
    {col::Header::Date, "Date", false},
    {col::Header::VchNo, "Vch No.", false},
    {col::Header::Narration, "Narration", false},
};

const char* const ItemCaptions[][2] = {
    {"0", "S.N."}, {"3", "Item Name"}, {"10", "Qty."}, {"12", "Unit"}, {"13", "MRP"}, {"14", "Price"}, {"21", "Amount"},
};

void CaptionItemGrid(VSFlexGrid& grid)
{
    for (const auto& caption : ItemCaptions)
        grid.setTextMatrix(0, QString::fromLatin1(caption[0]).toInt(), QString::fromLatin1(caption[1]));
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, col::Item::Serial, QString::number(r));
}

} // namespace

frmTransProduction::frmTransProduction(QWidget* parent) : frmTransEntryWindow(parent, kObject)
{
    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::Heading));
    lblLabel.insert(col::Label::Heading, heading);
    root->addWidget(heading);

    auto* head = new QWidget(this);
    BuildHead(head);
    root->addWidget(head);

    vsfItemDetail = MakeGrid("vsfItemDetail", col::Item::Cols, col::Item::Rows, 1);
    vsfRawDetail = MakeGrid("vsfRawDetail", col::Item::Cols, col::Item::Rows, 1);
    BuildSundryGrid();
    BuildPopupGrids();
    m_producedSundries = MakeGrid("vsfProducedSundries", col::Sundry::Cols, 2, 1);
    m_producedSundries->hide();
    root->addWidget(new QLabel(QStringLiteral("Items Produced"), this));
    root->addWidget(vsfItemDetail, 1);
    auto* producedStrip = new QHBoxLayout;
    producedStrip->addStretch();
    for (int index : {col::Label::QtyTotal, col::Label::MRPTotal, col::Label::PriceTotal, col::Label::ItemTotal}) {
        auto* label = new QLabel(QStringLiteral("0.00"), this);
        label->setObjectName(QStringLiteral("lblProduced_%1").arg(index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_producedLabels.insert(index, label);
        producedStrip->addWidget(label);
    }
    root->addLayout(producedStrip);
    root->addWidget(new QLabel(QStringLiteral("Raw Material Used"), this));
    root->addWidget(vsfRawDetail, 1);
    // The frame's totals follow the raw material: its lines make the bill.
    root->addWidget(BuildTotalStrip(ItemTotalLabels()));

    BuildFooter(*root);

    AddBackColorMenu();
    BindCalculation(EntryColumns::Invoice(), vsfRawDetail);
    m_producedTotals = std::make_unique<clsInvoiceCalculation>(*vsfItemDetail, *m_producedSundries, m_producedLabels,
                                                               nullptr, clsInvoiceCalculation::ItemColumns::Invoice());
    connect(vsfItemDetail, &VSFlexGrid::AfterScroll, this, [this](int, int, int, int) { AlignTotalLabels(); });
    connect(vsfItemDetail, &VSFlexGrid::AfterUserResize, this, [this](int, int) { AlignTotalLabels(); });
    JoinRecords();
    m_kindTexts = {QStringLiteral("Saving Production . . ."), QStringLiteral("Production Successfully Deleted")};
    JoinSaveChain();
    JoinSundryGrid();
    JoinLastVouchers();
}

frmTransProduction::~frmTransProduction()
{
    ReleaseRecordEvents();
}

void frmTransProduction::Register()
{
    clsWindowOpener::Register(QString::fromLatin1(kObject), [](QWidget* owner) { return new frmTransProduction(owner); });
}

void frmTransProduction::BuildHead(QWidget* head)
{
    auto* grid = new QGridLayout(head);
    int column = 0;
    for (const ProductionHeadField& field : ProductionHead) {
        auto* caption = new QLabel(QString::fromLatin1(field.caption), head);
        caption->setObjectName(QStringLiteral("lblLabel_%1").arg(field.index));
        lblLabel.insert(field.index, caption);
        auto* box = new SmartTextBox(head);
        if (field.pick) {
            box->setObjectName(QStringLiteral("txtSmartCombo_%1").arg(field.index));
            txtSmartCombo.insert(field.index, box);
            auto* list = new SmartComboList(this);
            list->setObjectName(QStringLiteral("vsfSmartCombo_%1").arg(field.index));
            list->hide();
            vsfSmartCombo.insert(field.index, list);
        } else {
            box->setObjectName(QStringLiteral("txtSmartText_%1").arg(field.index));
            txtSmartText.insert(field.index, box);
        }
        grid->addWidget(caption, 0, column);
        grid->addWidget(box, 1, column);
        ++column;
    }
    auto* weekDay = new QLabel(head);
    weekDay->setObjectName(QStringLiteral("lblLabel_%1").arg(col::Label::DateWeekDay));
    lblLabel.insert(col::Label::DateWeekDay, weekDay);
    grid->addWidget(weekDay, 1, column);
}

QString frmTransProduction::Heading(bool modifying, bool duplicate)
{
    if (duplicate)
        return QStringLiteral("Production - Duplicate Copy");
    return modifying ? QStringLiteral("Production - Modify") : QStringLiteral("Production - Add");
}

void frmTransProduction::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded)
        Form_Load();
}

void frmTransProduction::LoadWindow()
{
    setFormType(ProductionType(m_formType));
    m_calculation->setFormType(m_formType);
    m_producedTotals->setFormType(m_formType);
    m_producedTotals->setInvoiceSettings(m_invoiceSettings);
    LayoutPopupGrids();
    LayoutSundryGrid();
    CaptionItemGrid(*vsfItemDetail);
    CaptionItemGrid(*vsfRawDetail);
    LoadItemGridWidths();
    ApplyBackColor();
    m_headerShown = false;
    const bool named = m_invoiceCode != 0;
    if (LoadOpenedVoucher() && m_headerShown)
        return;
    // A voucher whose header cannot be read shows nothing of it: the window offers a new one.
    if (named) {
        modGloble::ShowMessage(QStringLiteral("Voucher Not Found"), QMessageBox::Information, QMessageBox::Ok);
        setInvoiceCode(0);
        ClearGrids();
    }
    {
        SetRecordsOperationMode(1);
        Button(1)->setEnabled(false);
        setWindowTitle(QStringLiteral("Add Production Invoice"));
        Label(col::Label::Heading)->setText(Heading(false, false));
    }
}

void frmTransProduction::ShowLoadedHeading(bool duplicate)
{
    Label(col::Label::Heading)->setText(Heading(!duplicate, duplicate));
    setWindowTitle(duplicate ? QStringLiteral("Add Production Invoice") : QStringLiteral("Modify Production Invoice"));
}

void frmTransProduction::SwitchType(int VchType)
{
    // A production window serves production vouchers only.
    setFormType(ProductionType(VchType == 6 ? VchType : 6));
}

bool frmTransProduction::SaveAccepted()
{
    modGloble::ShowMessage(QStringLiteral("Saving a production voucher is not available yet."),
                           QMessageBox::Information, QMessageBox::Ok);
    return false;
}

// ---- the stored voucher -----------------------------------------------------------------------

void frmTransProduction::Guarded(const char* procedure, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception&) {
        modGloble::ReportError(QString::fromLatin1(kObject), QString::fromLatin1(procedure));
    }
}

void frmTransProduction::JoinRecords()
{
    m_master.Events().ClassToControl = [this] {
        m_headerShown = true;
        Guarded("objTransInvoiceMaster_ClassToControl", [this] { HeaderToControls(); });
    };
    m_master.Events().Loaded = [this] {
        m_detail.setCode(m_master.Code());
        m_detail.setVchType(m_master.VchType());
        m_detail.Load1();
    };
    m_detail.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceDetail_ClassToControl", [this] { LineToGrid(); });
    };
    m_detail.Events().Loaded = [this] {
        m_sundry.setCode(m_detail.Code());
        m_sundry.Load1();
    };
    m_sundry.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceSundry_ClassToControl", [this] { SundryToGrid(); });
    };
    m_sundry.Events().Loaded = [this] { CalculateProduction(); };
}

void frmTransProduction::CalculateProduction()
{
    m_producedTotals->DoAmountCalculation();
    DoAmountCalculation();
}

void frmTransProduction::ClearGrids()
{
    for (VSFlexGrid* grid : {vsfItemDetail, vsfRawDetail, vsfSundryDetail}) {
        grid->Clear(flexClearScrollable, flexClearText);
        grid->setTopRow(1);
    }
    for (VSFlexGrid* grid : {vsfItemDetail, vsfRawDetail}) {
        const int lastRow = grid->Rows() - 1;
        const int lastCol = grid->Cols() - 1;
        grid->setCell(flexcpForeColor, 1, 0, lastRow, lastCol, QColor(Qt::black));
        grid->setCell(flexcpFontBold, 1, 0, lastRow, lastCol, false);
        grid->setCell(flexcpFontItalic, 1, 0, lastRow, lastCol, false);
    }
    CaptionItemGrid(*vsfItemDetail);
    CaptionItemGrid(*vsfRawDetail);
}

void frmTransProduction::HeaderToControls()
{
    namespace H = col::Header;
    clsString& text = DataManager().String1();
    lblCancelled->setVisible(m_master.IsCancelled());
    Combo(H::Series)->setText(m_master.SeriesName());
    Combo(H::MatCentre)->setText(m_master.MatCntName());
    modEntryFunction::TextBox_Let(*Text(H::Date), m_master.VchDate());
    Label(col::Label::DateWeekDay)
        ->setText(QLatin1Char('(') + text.GetWeekDay(m_master.VchDate(), QStringLiteral("H")) + QLatin1Char(')'));
    modEntryFunction::TextBox_Let(*Text(H::VchNo), m_master.VchNumber());
    Text(H::Narration)->setText(m_master.Narration());
    ClearGrids();
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
}

void frmTransProduction::LineToGrid()
{
    namespace I = col::Item;
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    clsString& text = DataManager().String1();
    const QString qtyFormat = inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00");
    const int qtyDecimals = inventory ? inventory->QtyDecimalPlace() : 2;
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };

    // Lines 1 onwards are the goods produced, 501 onwards the raw material used.
    const int serial = m_detail.SerialNumber();
    const bool raw = serial > RawLineBase;
    VSFlexGrid& g = raw ? *vsfRawDetail : *vsfItemDetail;
    const int r = raw ? serial - RawLineBase : serial;
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("line number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    put(I::GroupCode, plain(m_detail.ParentGrpCode()));
    put(I::Group, m_detail.ParentGrpName());
    put(I::ItemName, m_detail.ItemName());
    put(I::ItemCode, plain(m_detail.ItemCode()));
    put(I::Shade, m_detail.ShadeName());
    put(I::ShadeCode, plain(m_detail.ShadeCode()));
    put(I::Size, m_detail.SizeNumber());
    put(I::SizeCode, plain(m_detail.SizeCode()));
    put(I::CalculationOn, plain(m_detail.CalculationOn()));
    put(I::RateFactor, plain(m_detail.RateFactor() == 0 ? 1 : m_detail.RateFactor()));
    const double shown = m_detail.BilledQuantity() != 0 ? m_detail.BilledQuantity() : m_detail.ActualQuantity();
    put(I::Qty, shown == 0 ? QString() : text.RoundIt(shown, qtyFormat, qtyDecimals));
    put(I::LoadedQty, plain(m_detail.ActualQuantity()));
    put(I::Unit, m_detail.UnitName());
    put(I::UnitCode, plain(m_detail.UnitCode()));
    put(I::ItemUnitName, m_detail.ItemUnitName());
    put(I::MRP, Money(m_detail.MRP()));
    const bool threeDigits = entry && entry->Price3Digit();
    put(I::Price, m_detail.Price() == 0
                      ? QString()
                      : text.RoundIt(m_detail.Price(), threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                     threeDigits ? 3 : 2));
    put(I::TaxAmount, Money(m_detail.TaxAmount()));
    put(I::Amount, Money(m_detail.Amount() + m_detail.TaxAmount()));
    put(I::InventoryCode, plain(m_detail.InventoryCode()));
    // An approval adjustment stands out: red, bold and italic.
    if (m_detail.InventoryCode() == I::ApprovalAdjustment) {
        const int lastCol = g.Cols() - 1;
        g.setCell(flexcpForeColor, r, 0, r, lastCol, QColor(Qt::red));
        g.setCell(flexcpFontBold, r, 0, r, lastCol, true);
        g.setCell(flexcpFontItalic, r, 0, r, lastCol, true);
    }
    put(I::SalesAccCode, plain(m_detail.SalesAccountCode()));
    put(I::PurchAccCode, plain(m_detail.PurchAccountCode()));
}

void frmTransProduction::SundryToGrid()
{
    namespace S = col::Sundry;
    const int r = int(m_sundry.SerialNumber());
    VSFlexGrid& g = *vsfSundryDetail;
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("sundry number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };
    const QString on = m_sundry.SundryOn();
    put(S::Name, m_sundry.SundryName());
    put(S::Code, plain(m_sundry.SundryCode()));
    if (on == QLatin1String("P") || on == QLatin1String("Q") || on == QLatin1String("S"))
        put(S::Percent, Money(m_sundry.Percent()));
    put(S::Amount, Money(m_sundry.SundryAmount()));
    modInvoiceCells::PutSundrySettings(
        g, r,
        {m_sundry.SundryType(), on, m_sundry.PercentOn(), m_sundry.PercentOnName(), m_sundry.RoundOffIn(),
         m_sundry.PercentOnCode(), m_sundry.AccountCode(), m_sundry.OnTaxableItem(), m_sundry.SalesAccCode(),
         m_sundry.PurchAccCode(), plain(m_sundry.PercentCalculate()), m_sundry.PostInSale(), m_sundry.PostInPurc(),
         m_sundry.CanChangeAtInvoicing()});
}
