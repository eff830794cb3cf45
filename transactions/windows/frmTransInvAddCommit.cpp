#include "frmTransInvAdd.h"
#include "ui/modTwips.h"
#include "modInvoiceCells.h"

// The commits of the cell editors: what a pick or number editor leaves in its cell, the
// cursor's next cell, and the item-line record's answers (item defaults, serial numbers,
// shades and sizes) written into the line being entered.

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsInvoiceCalculation.h"
#include "clsMaster.h"
#include "clsString.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QDate>
#include <vector>

namespace col = modInvoiceColumns;
namespace I = col::Item;

namespace {

using modInvoiceCells::Money;
using modInvoiceCells::Number;

constexpr modTwips::Unit Twips{};
const QString SerialTemplate = QStringLiteral("ITEM_SERAIL");

// The company's settings as the commits read them; defaults when no company is open.
struct CommitSettings
{
    std::shared_ptr<clsConfigFeatureInventory> inventory;
    std::shared_ptr<clsConfigFeatureVoucherEntry> entry;
    std::shared_ptr<clsConfigFeatureSalesTax> salesTax;
    std::shared_ptr<clsConfigInvLabel> labels;

    CommitSettings()
    {
        if (clsCompany* company = OpenCompany()) {
            inventory = company->ConfigInventory();
            entry = company->ConfigVoucherEntry();
            salesTax = company->ConfigSalesTax();
            labels = company->ConfigInvLabel();
        }
    }
    QString QtyFormat() const { return inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"); }
    int QtyDecimals() const { return inventory ? inventory->QtyDecimalPlace() : 2; }
    bool Price3Digit() const { return entry && entry->Price3Digit(); }
    // A quantity rounded half up to the company's decimals, in its quantity format.
    QString Qty(double value) const { return DataManager().String1().RoundIt(value, QtyFormat(), QtyDecimals()); }
    QString Price(double value) const
    {
        return Price3Digit() ? DataManager().String1().RoundIt(value, QStringLiteral("#0.000"), 3)
                             : DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2);
    }
    QString Label6() const { return labels ? labels->Label6() : QString(); }
    QString Label7() const { return labels ? labels->Label7() : QString(); }
};

QString Plain(double value)
{
    return clsEntryNumber::Plain(value);
}

// A new-master window or the unit-conversion message opened from a field holds the focus:
// the commit then keeps the cursor and the editor where they are.
bool EntryFocusSuspended()
{
    return modGloble::SubMasterOpen();
}

} // namespace

// ---- joining the editors and the record ----------------------------------------------------------

void frmTransInvAdd::JoinCommits()
{
    JoinCellEditors();

    InvoiceDetailEvents& events = m_detail.Events();
    events.LoadItemDetail = [this](long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP,
                                   QString& strItemType, long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable,
                                   double& dblDiscount, double& dblDefaultQty, double& dblTax, int& intCalculationOn,
                                   double& dblRateFactor) {
        objTransInvoiceDetail_LoadItemDetail(lngUnitCode, strUnitName, dblPrice, dblMRP, strItemType, lngSaleAccCode,
                                             lngPurcAccCode, lngTaxable, dblDiscount, dblDefaultQty, dblTax,
                                             intCalculationOn, dblRateFactor);
    };
    events.LoadItemSerialDetail = [this](long& serial, long& item, long& size, long& shade, double& mrp) {
        objTransInvoiceDetail_LoadItemSerialDetail(serial, item, size, shade, mrp);
    };
    events.LoadItemShadeDetail = [this](QString& name, double& quantity, long& code, QString& mfg, QString& exp,
                                        QString& mrp) {
        objTransInvoiceDetail_LoadItemShadeDetail(name, quantity, code, mfg, exp, mrp);
    };
    events.LoadItemSizeDetail = [this](QString& name, double& quantity, long& code) {
        objTransInvoiceDetail_LoadItemSizeDetail(name, quantity, code);
    };
}

// ---- the pick editors ---------------------------------------------------------------------------

bool frmTransInvAdd::CommitPick(int Index, SmartTextBox& editor, SmartComboList& list)
{
    switch (Index) {
    case col::Editor::Group: CommitGroup(editor, list); break;
    case col::Editor::Item: return CommitItem(editor, list);
    case col::Editor::Shade: CommitShade(editor, list); break;
    case col::Editor::Size: CommitSize(editor, list); break;
    case col::Editor::Unit: CommitUnit(editor, list); break;
    case col::Editor::Sundry: CommitSundryPick(editor, list); break;
    default: break;
    }
    return true;
}

// ---- the item -------------------------------------------------------------------------------------

long frmTransInvAdd::HeaderPartyCode() const
{
    SmartComboList* parties = ComboList(col::Header::Party);
    if (!parties || parties->Row() < 0)
        return 0;
    return long(Number(parties->TextMatrix(parties->Row(), 1)));
}

void frmTransInvAdd::PlaceUnderCell(QWidget& popup, int row, int leftShift)
{
    const VSFlexGrid& g = *vsfItemDetail;
    const int left = g.x() + g.ColPos(g.Col()) / Twips - leftShift;
    const int top = g.y() + (g.RowPos(row) + g.RowHeight(row)) / Twips;
    popup.move(left, top);
}

bool frmTransInvAdd::CommitItem(SmartTextBox& editor, SmartComboList& list)
{
    const CommitSettings s;
    VSFlexGrid& g = *vsfItemDetail;
    const int codeCol = list.Cols() - 5;
    const int nameCol = list.Cols() - 4;
    if (codeCol < 0)
        return true;

    // 1. The item's name row, also when it was picked by its alias.
    const QString code = list.TextMatrix(list.Row(), codeCol);
    const QString name = list.TextMatrix(list.Row(), nameCol);
    modEntryFunction::DataCombo1_Let(editor, list, name);
    if (EntryFocusSuspended())
        return false;
    const int r = m_entry.EditRow;
    // 3. The " None" row: nothing is written.
    if (Number(code) == 0) {
        ToNextShownColumn(g, m_entry.EditCol);
        g.setRow(r);
        CloseCellEditor(editor, &list);
        // The keyboard comes back to the grid, wherever the key that closed the list sent it;
        // on a line without an item the items end here, and the walk goes on past the grid.
        g.setFocus();
        if (!LineHasItem(r))
            LeaveItemGrid(true);
        return false;
    }

    // 4. to 6. The code, the stock and the line's inventory effect.
    const double previousCode = Number(g.TextMatrix(r, I::ItemCode));
    m_itemReplaced = previousCode != 0 && previousCode != Number(code);
    g.setTextMatrix(r, I::ItemCode, code);
    g.setTextMatrix(r, I::ClosingStock, Plain(ItemStock(name)));
    if (g.TextMatrix(r, I::InventoryCode).isEmpty())
        g.setTextMatrix(r, I::InventoryCode, QStringLiteral("1"));

    // 7. and 8. The cursor past the hidden columns; the name.
    while (m_entry.EditCol + 1 < g.Cols() && g.ColHidden(m_entry.EditCol + 1))
        ++m_entry.EditCol;
    if (m_entry.EditCol + 1 < g.Cols())
        g.setCol(m_entry.EditCol + 1);
    g.setRow(r);
    g.setTextMatrix(r, I::ItemName, name);

    // 9. The line's salesman, when the voucher names none and its kind credits one.
    bool salesmanShown = false;
    SmartComboList* salesmen = ComboList(col::Header::SalesMan);
    const double voucherSalesman =
        salesmen && salesmen->Row() >= 0 ? Number(salesmen->TextMatrix(salesmen->Row(), 1)) : 0;
    if (s.inventory && s.inventory->MaintainSalesMan() && vsfEmployee->Rows() > 1 && voucherSalesman == 0 &&
        LinesAskSalesman(m_formType)) {
        m_entry.SubGridRow = r;
        PlaceUnderCell(*vsfEmployee, r, g.ColWidth(I::ItemName) / 2 / Twips);
        vsfEmployee->setCol(0);
        // On the line's salesman, else the first: never on the heading, whose empty code Enter
        // would take for the line's salesman.
        const QString lineSalesman = g.TextMatrix(r, I::SalesManCode);
        const int found = Number(lineSalesman) != 0
                              ? vsfEmployee->FindRow(lineSalesman, vsfEmployee->FixedRows(), col::Employee::Code, false, true)
                              : -1;
        const int row = found >= vsfEmployee->FixedRows() ? found : vsfEmployee->FixedRows();
        vsfEmployee->setRow(row);
        vsfEmployee->ShowCell(row, 0);
        vsfEmployee->show();
        vsfEmployee->raise();
        vsfEmployee->setFocus();
        salesmanShown = true;
    }

    // 10. The size, unless the salesman is being chosen.
    if (!salesmanShown) {
        if (g.ColHidden(I::Size)) {
            SmartComboList* sizes = vsfSmartCombo1.value(col::Editor::Size);
            if (sizes && sizes->Rows() >= 1) {
                sizes->setRow(0);
                txtSmartCombo1_LostFocus(col::Editor::Size);
            }
        } else {
            OpenShadeList(true);
        }
    }

    // 11. and 12.
    g.ShowCell(r, m_entry.EditCol);
    CloseCellEditor(editor, &list);

    // 13. The item's defaults: on a new voucher, on a line without a unit, and whenever the
    // line changes its item (the unit, price and tax of the old item do not fit the new one).
    if (LineTakesItemDefaults(g, r, m_itemReplaced)) {
        long party = HeaderPartyCode();
        long item = long(Number(code));
        long type = m_formType;
        m_detail.LoadItemDetail(party, item, type);
    }
    m_itemReplaced = false;

    // 14. to 17.
    if (s.inventory && s.inventory->DiffActualBillQty())
        AskActualAndBilledQuantity(r);
    DoAmountCalculation();
    vsfItemDetail_RowColChange();
    return true;
}

void frmTransInvAdd::AskActualAndBilledQuantity(int row)
{
    // The quantity-detail dialog asks for the line's actual and billed quantities, rate,
    // amount and discount and writes them back into the line.
    ShowQuantityDetail(row);
}

// ---- the size and the shade -------------------------------------------------------------------------

void frmTransInvAdd::CommitShade(SmartTextBox& editor, SmartComboList& list)
{
    frmTransEntryWindow::CommitShade(editor, list);
    // The totals shown per size follow the new shade.
    if (m_invoiceSettings->DisplaySizeTotal())
        DoAmountCalculation();
}

// ---- the record's answers -----------------------------------------------------------------------------

void frmTransInvAdd::objTransInvoiceDetail_LoadItemDetail(long& lngUnitCode, QString& strUnitName, double& dblPrice,
                                                         double& dblMRP, QString& strItemType, long& lngSaleAccCode,
                                                         long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                                                         double& dblDefaultQty, double& dblTax, int& intCalculationOn,
                                                         double& dblRateFactor)
{
    const CommitSettings s;
    const clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
    VSFlexGrid& g = *vsfItemDetail;
    const int r = m_entry.EditRow;
    auto put = [&g, r](int column, const QString& text) { g.setTextMatrix(r, column, text); };
    const bool barCode = m_entry.EditCol == I::BarCode && !invoice.BarCodeByItemName();
    const bool serial = m_commits.BarCodeTemplate == SerialTemplate;
    const bool newVoucher = m_master.OperationMode() == 1;
    const bool mrpWithTax = s.salesTax && s.salesTax->MRPIncludeTax();

    dblPrice = ItemDefaultPrice(dblPrice);
    put(I::CalculationOn, Plain(intCalculationOn));
    put(I::RateFactor, Plain(dblRateFactor));
    PutItemDefaultQuantity(g, r, dblDefaultQty);
    put(I::ItemUnitCode, Plain(lngUnitCode));
    put(I::ItemUnitName, strUnitName);
    if (LineTakesItemDefaults(g, r, m_itemReplaced)) {
        put(I::Unit, strUnitName);
        put(I::UnitCode, Plain(lngUnitCode));
    }

    // The price: the one a bar code carries in its digits, else the item's, as a line of the
    // item chosen by its name gets it (a serial number carries no price, only the MRP the piece
    // came in at). An MRP that includes tax gives the bar code's price without it, divided by
    // the item's tax once.
    if (!barCode || serial) {
        put(I::Price, s.Price(dblPrice));
    } else {
        put(I::Price, s.Price(Number(clsInvoiceCalculation::GetFieldByMarker(
                          clsInvoiceCalculation::Marker204, m_commits.EnteredBarCode, m_commits.BarCodeTemplate))));
        if (mrpWithTax) {
            m_commits.PriceExTax = Number(g.TextMatrix(r, I::Price)) * 100 / (dblTax + 100);
            put(I::Price, s.Price(m_commits.PriceExTax));
        }
    }
    DoItemCalculate(r, I::Price);

    // A second line of the same item on a new purchase takes the price of the line above.
    if (!barCode && newVoucher && (m_formType == 2 || m_formType == 31)) {
        const QString name = g.TextMatrix(r, I::ItemName);
        for (int above = r - 1; above >= 1; --above) {
            if (g.TextMatrix(above, I::ItemName) == name) {
                put(I::Price, g.TextMatrix(above, I::Price));
                DoItemCalculate(r, I::Price);
                break;
            }
        }
    }
    put(I::ItemType, strItemType);
    if (!barCode) {
        if (Number(g.TextMatrix(r, I::MRP)) == 0)
            put(I::MRP, Money(dblMRP));
    } else if (!serial) {
        put(I::MRP, Money(Number(clsInvoiceCalculation::GetFieldByMarker(clsInvoiceCalculation::Marker204,
                                                                      m_commits.EnteredBarCode,
                                                                      m_commits.BarCodeTemplate))));
    }
    put(I::SalesAccCode, Plain(lngSaleAccCode));
    put(I::PurchAccCode, Plain(lngPurcAccCode));
    put(I::TaxType, Plain(lngTaxable));

    if (s.inventory && s.inventory->SepDiscountColumn()) {
        if (Number(g.TextMatrix(r, I::DiscPercent)) == 0) {
            put(I::DiscPercent, Money(dblDiscount));
            DoItemCalculate(r, I::DiscPercent);
        }
    } else {
        put(I::DiscPercent, QStringLiteral("0.00"));
        put(I::Disc, QStringLiteral("0.00"));
    }
    if (s.salesTax && s.salesTax->SepTaxColumn()) {
        if (Number(g.TextMatrix(r, I::TaxPercent)) == 0 || m_itemReplaced) {
            put(I::TaxPercent, Money(dblTax));
            DoItemCalculate(r, I::TaxPercent);
        }
    } else {
        put(I::TaxPercent, QStringLiteral("0.00"));
        put(I::TaxAmount, QStringLiteral("0.00"));
    }
    DoAmountCalculation();
}

void frmTransInvAdd::objTransInvoiceDetail_LoadItemSerialDetail(long& lngItemSerial, long& lngItemCode,
                                                               long& lngSizeCode, long& lngShadeCode, double& dblMRP)
{
    try {
        VSFlexGrid& g = *vsfItemDetail;
        const int r = m_entry.EditRow;
        auto put = [&g, r](int column, const QString& text) { g.setTextMatrix(r, column, text); };

        SmartComboList* items = ItemList();
        const int codeCol = items ? items->Cols() - 5 : -1;
        const int found = codeCol >= 0 ? items->FindRow(QString::number(lngItemCode), 0, codeCol, false, true) : -1;
        if (found >= 0) {
            put(I::ItemSerial, Plain(lngItemSerial));
            put(I::ItemName, items->TextMatrix(found, codeCol + 1));
            put(I::ItemCode, items->TextMatrix(found, codeCol));
            put(I::ClosingStock, Plain(ItemStock(g.TextMatrix(r, I::ItemName))));
            vsfItemDetail_RowColChange();
            // The serial's MRP; the price is the item's, which its defaults bring.
            put(I::MRP, Money(dblMRP));
            m_commits.BarCodeTemplate = SerialTemplate;
            long party = HeaderPartyCode();
            long item = long(Number(g.TextMatrix(r, I::ItemCode)));
            long type = m_formType;
            m_detail.LoadItemDetail(party, item, type);
            if (g.TextMatrix(r, I::InventoryCode).isEmpty())
                put(I::InventoryCode, QStringLiteral("1"));
        }
        const std::pair<int, std::pair<int, int>> masters[] = {{col::Editor::Shade, {I::Shade, I::ShadeCode}},
                                                                {col::Editor::Size, {I::Size, I::SizeCode}}};
        for (const auto& [index, cells] : masters) {
            SmartComboList* list = vsfSmartCombo1.value(index);
            const long code = index == col::Editor::Shade ? lngShadeCode : lngSizeCode;
            const int row = list ? list->FindRow(QString::number(code), 0, 1, false, true) : -1;
            if (row >= 0) {
                put(cells.first, list->TextMatrix(row, 0));
                put(cells.second, list->TextMatrix(row, 1));
            }
        }

        // The next cell: the quantity or the price still wanted, else the next line.
        if (g.Row() < g.Rows() - 1) {
            if (Number(g.TextMatrix(r, I::Qty)) == 0) {
                g.setCol(I::Qty);
            } else if (Number(g.TextMatrix(r, I::Price)) == 0) {
                g.setCol(I::Price);
            } else {
                g.setRow(g.Row() + 1);
                g.setCol(I::BarCode);
                g.ShowCell(g.Row(), I::BarCode);
            }
        } else if (QWidget* next = g.nextInFocusChain()) {
            next->setFocus(Qt::TabFocusReason);
        }
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"),
                               QStringLiteral("objTransInvoiceDetail_LoadItemSerialDetail"));
    }
}

void frmTransInvAdd::objTransInvoiceDetail_LoadItemShadeDetail(QString& strShadename, double& dblQuantity,
                                                              long& lngShadeCode, QString& strMfgDate,
                                                              QString& strExpDate, QString& strMRP)
{
    VSFlexGrid& shades = *vsfShadeDetail;
    const int row = shades.Rows();
    shades.setRows(row + 1);
    shades.setTextMatrix(row, col::Shade::Name, strShadename);
    shades.setTextMatrix(row, col::Shade::Qty, Money(dblQuantity));
    shades.setTextMatrix(row, col::Shade::Particulars, Plain(lngShadeCode));
    shades.setTextMatrix(row, col::Shade::Mfg, strMfgDate);
    shades.setTextMatrix(row, col::Shade::Exp, strExpDate);
    shades.setTextMatrix(row, col::Shade::MRP, DataManager().String1().ChangeInThousand(strMRP, 2, false));
}

void frmTransInvAdd::objTransInvoiceDetail_LoadItemSizeDetail(QString& strSizeName, double& dblQuantity,
                                                             long& lngSizeCode)
{
    VSFlexGrid& shades = *vsfShadeDetail;
    const int row = shades.Rows();
    shades.setRows(row + 1);
    shades.setTextMatrix(row, col::Shade::Name, strSizeName);
    shades.setTextMatrix(row, col::Shade::Qty, Money(dblQuantity));
    shades.setTextMatrix(row, col::Shade::Particulars, Plain(lngSizeCode));
}

// ---- the number editors ------------------------------------------------------------------------------

void frmTransInvAdd::CommitNumber(int Index, SmartTextBox& editor)
{
    if (Index == col::Editor::ItemNumber)
        CommitLineNumber(editor);
    else if (Index == col::Editor::SundryNumber)
        CommitSundryNumber(editor);
}

int frmTransInvAdd::NextSizeStep() const
{
    const CommitSettings s;
    if (!s.entry)
        return 0;
    switch (m_formType) {
    case 2: case 10: case 13: return s.entry->AddSizePurch();
    case 3: case 9: case 12: return s.entry->AddSizeSale();
    case 4: case 11: return s.entry->AddSizeApproval();
    case 31: case 32: case 33: return s.entry->AddSizeStock();
    default: return 0;
    }
}

bool frmTransInvAdd::NegativeStockRefused(int row)
{
    if (!m_invoiceSettings->NatveStkAlrm())
        return false;
    vsfItemDetail_RowColChange();
    const double stock = m_commits.dblCurrentStock;
    if (stock >= 0 || !(m_formType == 9 || m_formType == 3 || m_formType == 2 || m_formType == 10))
        return false;
    const CommitSettings s;
    const QString text = QStringLiteral("Negative Stock !!!\r\n")
                         + DataManager().String1().CPad(s.Qty(stock), 25, QStringLiteral(" "), QStringLiteral(" "), false);
    if (DataManager().Information().Message(text, clsInformation::IconWarning, clsInformation::StyleYesNo) != 1)
        return false;
    VSFlexGrid& g = *vsfItemDetail;
    g.setCol(I::Qty);
    g.setRow(row);
    return true;
}

void frmTransInvAdd::OfferNextSize(int row)
{
    const CommitSettings s;
    VSFlexGrid& g = *vsfItemDetail;
    if (row >= g.Rows() - 1 || !g.TextMatrix(row + 1, I::ItemName).isEmpty())
        return;
    const QString size = g.TextMatrix(row, I::Size).trimmed();
    if (size.isEmpty() || !clsEntryNumber::IsNumber(size))
        return;
    const QString next = Plain(Number(size) + NextSizeStep());
    const qint32 code = MasterObject().GetMasterCode(51, next);
    if (code == 0)
        return;
    if (DataManager().Information().Message(QStringLiteral("Add Next ") + s.Label7() + QStringLiteral(" : ") + next,
                                            clsInformation::IconQuestion, clsInformation::StyleYesNo)
        != 0)
        return;
    for (int c = I::Group; c < g.Cols(); ++c)
        g.setTextMatrix(row + 1, c, g.TextMatrix(row, c));
    g.setTextMatrix(row + 1, I::Qty, s.Qty(0));
    g.setTextMatrix(row + 1, I::Amount, QStringLiteral("0.00"));
    g.setTextMatrix(row + 1, I::Size, next);
    g.setTextMatrix(row + 1, I::SizeCode, Plain(code));
}

bool frmTransInvAdd::AfterQuantityCommitted(VSFlexGrid& g, int r)
{
    const int lastRow = g.Rows() - 1;
    if (NegativeStockRefused(r))
        return true;
    if (m_invoiceSettings->ItemWiseDesc() && m_invoiceSettings->NoOfOpField() != 0)
        DisplayItemOpField();
    // The next size is offered where the voucher's kind adds one to the size.
    if (NextSizeStep() == 0)
        return false;
    OfferNextSize(r);
    const bool zeroPrice = Number(g.TextMatrix(r, I::Price)) == 0;
    if (zeroPrice || (r < lastRow && g.TextMatrix(r + 1, I::ItemName).isEmpty())) {
        g.setRow(r);
        g.setCol(g.ColHidden(I::FreeQty) ? I::MRP : I::FreeQty);
    } else if (r < lastRow) {
        g.setRow(r + 1);
        g.setCol(I::Qty);
    } else {
        g.setRow(r);
        g.setCol(I::Qty);
    }
    ToFirstShownColumn(g, g.Col());
    return true;
}

bool frmTransInvAdd::AfterPriceCommitted(VSFlexGrid& g, int r)
{
    const int lastRow = g.Rows() - 1;
    const QString name = g.TextMatrix(r, I::ItemName);
    if (m_formType != 2 || r >= lastRow || g.TextMatrix(r + 1, I::ItemName).isEmpty())
        return false;
    // A purchase price goes to the later lines of the same item on a new voucher.
    if (m_master.OperationMode() == 1) {
        for (int later = r + 1; later <= lastRow; ++later)
            if (g.TextMatrix(later, I::ItemName) == name) {
                g.setTextMatrix(later, I::Price, g.TextMatrix(r, I::Price));
                DoItemCalculate(later, I::Price);
            }
    }
    m_entry.EditRow = r + 1;
    g.setRow(r + 1);
    g.setCol(g.TextMatrix(r + 1, I::ItemName) == name ? I::Qty : I::Price);
    ToFirstShownColumn(g, g.Col());
    return true;
}
