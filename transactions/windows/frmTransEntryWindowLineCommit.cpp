// The entry frame's commits of a line that every item grid shares: the group and unit of a
// line, and the numbers (quantities, MRP, price, amount) typed into the number editor, each
// written in its column's form, calculated, and followed by the cursor's next cell.
#include "frmTransEntryWindow.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsMaster.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <QVariantMap>
#include <vector>

namespace {

using modInvoiceCells::Money;
using modInvoiceCells::Number;

constexpr int CommitKeyDown = 40;

} // namespace

bool frmTransEntryWindow::ToNextShownColumn(VSFlexGrid& grid, int from)
{
    const int c = NextShownColumn(grid, from);
    if (c < 0)
        return false;
    grid.setCol(c);
    return true;
}

void frmTransEntryWindow::ToFirstShownColumn(VSFlexGrid& grid, int from)
{
    if (from >= 0 && from < grid.Cols() && !grid.ColHidden(from))
        grid.setCol(from);
    else
        ToNextShownColumn(grid, from);
}

void frmTransEntryWindow::CloseCellEditor(SmartTextBox& editor, QWidget* list)
{
    editor.hide();
    editor.setText(QString());
    if (list)
        list->hide();
}

// ---- the group and the unit ---------------------------------------------------------------------

// While a master window opened from the editor holds the focus, only the code is taken: the
// cursor and the editor stay where they are.
void frmTransEntryWindow::CommitGroup(SmartTextBox& editor, SmartComboList& list)
{
    VSFlexGrid& g = LineGrid();
    const int r = EditRow();
    g.setTextMatrix(r, m_columns.groupCode, list.TextMatrix(list.Row(), 1));
    if (modGloble::SubMasterOpen())
        return;
    ToNextShownColumn(g, EditCol());
    g.setRow(r);
    // The group's own name, also when the row was picked by its alias.
    g.setTextMatrix(r, m_columns.group, list.TextMatrix(list.Row(), 2));
    g.setFocus();
    CloseCellEditor(editor, &list);
}

void frmTransEntryWindow::CommitUnit(SmartTextBox& editor, SmartComboList& list)
{
    VSFlexGrid& g = LineGrid();
    const int r = EditRow();
    g.setTextMatrix(r, m_columns.unitCode, list.TextMatrix(list.Row(), 1));
    if (modGloble::SubMasterOpen())
        return;
    ToNextShownColumn(g, EditCol());
    g.setRow(r);
    g.setTextMatrix(r, m_columns.unit, modEntryFunction::DataCombo1_Get(editor, list));
    g.setFocus();
    CloseCellEditor(editor, &list);
}

double frmTransEntryWindow::UnitToUnitFactor(const QString& from, const QString& to, const QString& itemUnit)
{
    const double direct = m_detail.ValidUnitConversion(from, to);
    if (direct > 0 || itemUnit.isEmpty())
        return direct;
    // Two units that each convert to the item's unit convert to one another through it.
    const auto toItem = [&](const QString& unit) {
        return unit.compare(itemUnit, Qt::CaseInsensitive) == 0 ? 1.0 : m_detail.ValidUnitConversion(unit, itemUnit);
    };
    const double fromItem = toItem(from);
    const double toUnit = toItem(to);
    return fromItem > 0 && toUnit > 0 ? fromItem / toUnit : 0;
}

void frmTransEntryWindow::OfferConvertibleUnits(const VSFlexGrid& g, int row, SmartComboList& list)
{
    const QString itemUnit = m_columns.itemUnitName >= 0 ? g.TextMatrix(row, m_columns.itemUnitName) : QString();
    const std::vector<qint64> units = itemUnit.isEmpty() ? std::vector<qint64>() : m_detail.UnitsConvertingTo(itemUnit);
    const QString lineUnit = g.TextMatrix(row, m_columns.unit);
    // A line whose item unit is not known is offered every unit; a line keeps its own unit in
    // view, also one whose conversion has gone since it was stored.
    list.setRowsHidden([&](int r) {
        if (units.empty() || list.TextMatrix(r, 0).compare(lineUnit, Qt::CaseInsensitive) == 0)
            return false;
        const qint64 code = qint64(clsEntryNumber::Leading(list.TextMatrix(r, 1)));
        return std::find(units.begin(), units.end(), code) == units.end();
    });
}

bool frmTransEntryWindow::ConvertLineUnit(SmartTextBox& editor, SmartComboList& list, const QString& from,
                                          const QString& to, bool convert, double& factor)
{
    const bool held = modGloble::SubMasterOpen();
    bool accepted = true;
    try {
        VSFlexGrid& g = LineGrid();
        const int row = g.Row();
        const QString itemUnit = m_columns.itemUnitName >= 0 ? g.TextMatrix(row, m_columns.itemUnitName) : QString();
        factor = UnitToUnitFactor(from, to, itemUnit);
        const clsInvoiceCalculation::ItemColumns& f = m_columns.figures;
        // The line is converted as one lot, its quantity and price, and worked out again on the
        // quantity it keeps at the company's quantity decimals, so that its amount is that
        // quantity at that price and the stock counts the same quantity (2 Pcs at 60.00 are
        // 0.17 Dzn at 720.00, 122.40). A quantity too small to show in the new unit at all is
        // refused: the line would be left without it.
        const double typed = Number(g.TextMatrix(row, f.qty));
        const QString converted = modInvoiceCells::Quantity(typed * factor);
        QString refusal;
        if (to.trimmed().isEmpty()) {
            refusal = QStringLiteral("Choose The Line's Unit From The List: The Line Stays In %1.").arg(from);
        } else if (factor <= 0) {
            refusal = QStringLiteral("Unit Conversion Not Posible\r\nFrom : %1 to %2").arg(from, to);
        } else if (convert && typed != 0 && Number(converted) == 0) {
            const clsCompany* company = OpenCompany();
            auto inventory = company ? company->ConfigInventory() : nullptr;
            refusal = QStringLiteral("%1 %2 Is %3 %4, Which Shows As %5 At %6 Quantity Decimals: The Line Stays In %2.")
                          .arg(modInvoiceCells::Quantity(typed), from, QString::number(typed * factor, 'g', 15), to,
                               converted, QString::number(inventory ? inventory->QtyDecimalPlace() : 2));
        }
        if (refusal.isEmpty()) {
            if (convert) {
                const clsCompany* company = OpenCompany();
                auto entry = company ? company->ConfigVoucherEntry() : nullptr;
                g.setTextMatrix(row, f.qty, converted);
                g.setTextMatrix(row, m_columns.unit, to);
                const bool threeDigits = entry && entry->Price3Digit();
                const double price = Number(g.TextMatrix(row, f.price)) / factor;
                g.setTextMatrix(row, f.price,
                                DataManager().String1().RoundIt(price, threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                                                threeDigits ? 3 : 2));
                DoItemCalculate(row, f.price);
                DoAmountCalculation();
            }
        } else {
            // The message holds the editor's commit back as a master window would.
            modGloble::setSubMasterOpen(true);
            modGloble::ShowMessage(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            modGloble::setSubMasterOpen(held);
            accepted = false;
            modEntryFunction::DataCombo1_Let(editor, list, from);
        }
    } catch (...) {
        modGloble::setSubMasterOpen(held);
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo1_Validate"));
    }
    factor = 0;
    return accepted;
}

// ---- the numbers ------------------------------------------------------------------------------------

void frmTransEntryWindow::CommitLineNumber(SmartTextBox& editor)
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    const clsInvoiceCalculation::ItemColumns& f = m_columns.figures;
    auto qty = [](double value) { return modInvoiceCells::Quantity(value); };
    auto price = [&entry](double value) {
        return entry && entry->Price3Digit() ? DataManager().String1().RoundIt(value, QStringLiteral("#0.000"), 3)
                                             : Money(value);
    };
    VSFlexGrid& g = LineGrid();
    const int r = EditRow();
    const int c = EditCol();
    const int lastRow = g.Rows() - 1;
    // An emptied editor or a lone point reads as 0.
    const double value = Number(editor.Text());
    // A line the calculation refuses keeps the cells it had; the cursor stays on the cell.
    std::vector<std::pair<int, QString>> before;
    auto write = [&](int column, const QString& text) {
        before.emplace_back(column, g.TextMatrix(r, column));
        g.setTextMatrix(r, column, text);
    };
    auto calculate = [&](int column) {
        if (DoItemCalculate(r, column))
            return true;
        for (auto it = before.rbegin(); it != before.rend(); ++it)
            g.setTextMatrix(r, it->first, it->second);
        g.setRow(r);
        g.setCol(c);
        return false;
    };
    auto offRow = [&](int column) {
        g.setRow(r);
        ToFirstShownColumn(g, column);
    };
    auto isOneOf = [c](std::initializer_list<int> columns) {
        for (int column : columns)
            if (column >= 0 && column == c)
                return true;
        return false;
    };

    if (c == f.amount) {
        g.setRow(r);
        write(c, Money(value));
        if (calculate(c)) {
            if (!ToNextShownColumn(g, c)) {
                if (r < lastRow) {
                    g.setRow(r + 1);
                    g.ShowCell(r + 1, g.Col());
                }
                g.setCol(ItemStartColumn());
            }
            int key = CommitKeyDown;
            ItemGridKeyDown(g, key, 0);
        }
    } else if (isOneOf({f.mrp, f.discPercent, f.disc, f.addDiscPercent, f.addDisc, f.taxPercent})) {
        write(c, Money(value));
        if (calculate(c)) {
            ToNextShownColumn(g, c);
            g.setRow(r);
        }
    } else if (c == f.price) {
        write(c, price(value));
        if (calculate(c) && !AfterPriceCommitted(g, r))
            offRow(c + 1);
    } else if (isOneOf({f.grossQty, f.lessQty})) {
        write(c, qty(value));
        write(f.qty, qty(Number(g.TextMatrix(r, f.grossQty)) - Number(g.TextMatrix(r, f.lessQty))));
        if (calculate(f.qty)) {
            ToNextShownColumn(g, c);
            g.setRow(r);
        }
    } else if (c == f.addQty && c >= 0) {
        write(c, qty(value));
        // The quantity follows from the size, the shade and the added quantity by the system.
        const int system = entry ? entry->AddQtySystem() : 0;
        bool calculated = true;
        if (system >= 1 && system <= 3) {
            const double a = Number(g.TextMatrix(r, f.size));
            const double b = Number(g.TextMatrix(r, m_columns.shade));
            const double x = Number(g.TextMatrix(r, f.addQty));
            write(f.qty, qty(system == 1 ? a * b : system == 2 ? a * b + x : a * b * x));
            calculated = calculate(f.qty);
        }
        if (calculated && calculate(f.addQty)) {
            ToNextShownColumn(g, f.addQty);
            g.setRow(r);
        }
    } else if (c == f.qty) {
        write(c, qty(value));
        // The unit column right of the quantity takes no number: the cursor passes it.
        if (calculate(c) && !AfterQuantityCommitted(g, r))
            offRow(m_columns.freeQty >= 0 && !g.ColHidden(m_columns.freeQty) ? m_columns.freeQty : f.mrp);
    } else if (c == m_columns.freeQty && c >= 0) {
        write(c, qty(value));
        offRow(c + 2);
    }
    g.setFocus();
    g.ShowCell(g.Row(), g.Col());
    editor.hide();
    editor.setText(QString());
    DoAmountCalculation();
}

frmTransEntryWindow::ItemChoice frmTransEntryWindow::ReadItemChoice(SmartTextBox& editor, SmartComboList& list,
                                                                     QString& code, QString& name)
{
    // The item list carries the columns its design adds between the shown name and the code.
    const int codeCol = list.Cols() - 5;
    if (codeCol < 0 || list.Row() < 0)
        return ItemChoice::Unreadable;
    code = list.TextMatrix(list.Row(), codeCol);
    name = list.TextMatrix(list.Row(), codeCol + 1);
    modEntryFunction::DataCombo1_Let(editor, list, name);
    if (modGloble::SubMasterOpen())
        return ItemChoice::Held;
    if (Number(code) != 0)
        return ItemChoice::Item;
    // The " None" row writes nothing: the cursor goes on. On a line without an item it ends
    // the lines, as Enter on the empty line's next cell did: the keys typed on at once (the
    // raw material after the goods made, the sundries after the items) reach what follows
    // instead of an empty line's figures, which took none of them.
    VSFlexGrid& g = LineGrid();
    const bool emptyLine = !LineHasItem(g, EditRow());
    ToNextShownColumn(g, EditCol());
    g.setRow(EditRow());
    CloseCellEditor(editor, &list);
    g.setFocus();
    if (emptyLine)
        LeaveItemGrid(true);
    return ItemChoice::None;
}

int frmTransEntryWindow::TakeItemIntoLine(VSFlexGrid& g, int r, const QString& code, const QString& name)
{
    g.setTextMatrix(r, m_columns.itemCode, code);
    g.setTextMatrix(r, m_columns.closingStock, clsEntryNumber::Plain(ItemStock(name)));
    const int mark = m_columns.figures.inventoryCode;
    if (g.TextMatrix(r, mark).isEmpty())
        g.setTextMatrix(r, mark, QStringLiteral("1"));
    int c = EditCol();
    while (c + 1 < g.Cols() && g.ColHidden(c + 1))
        ++c;
    if (c + 1 < g.Cols())
        g.setCol(c + 1);
    g.setRow(r);
    g.setTextMatrix(r, m_columns.figures.itemName, name);
    return c;
}

bool frmTransEntryWindow::LineTakesItemDefaults(const VSFlexGrid& g, int r, bool replaced) const
{
    return m_master.OperationMode() == 1 || replaced || g.TextMatrix(r, m_columns.unit).trimmed().isEmpty();
}

void frmTransEntryWindow::PutItemDefaultQuantity(VSFlexGrid& g, int r, double quantity)
{
    const int column = m_columns.figures.qty;
    if (column >= 0 && Number(g.TextMatrix(r, column)) == 0)
        g.setTextMatrix(r, column, modInvoiceCells::Quantity(quantity));
}

double frmTransEntryWindow::ItemDefaultPrice(double price) const
{
    return m_invoiceSettings && m_invoiceSettings->ItemPriceBySize() ? 0 : price;
}

// ---- the item's stock and ledger ------------------------------------------------------------------------------

QString frmTransEntryWindow::StockEndDate() const
{
    clsCompany* company = OpenCompany();
    if (!company)
        return {};
    auto entry = company->ConfigVoucherEntry();
    QString end;
    if (entry && entry->InvBalOnVchDate()) {
        if (SmartTextBox* date = Text(modInvoiceColumns::Header::Date)) {
            const QVariant typed = modEntryFunction::TextBox_Get(*date);
            if (typed.typeId() == QMetaType::QDate && typed.toDate().isValid())
                end = typed.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        }
    } else {
        end = company->LastVoucherDate();
    }
    return end;
}

double frmTransEntryWindow::ItemStock(const QString& itemName) const
{
    const QString end = StockEndDate();
    // An ending date that is no date gives no stock.
    if (end.isEmpty())
        return 0;
    return MasterObject().GetClosingBalance1(DataManager().Constants().REC_TYPE_STOCK_LEDGER(), 6, itemName, end);
}

double frmTransEntryWindow::ItemStockInCentre(qint32 itemCode, qint32 centreCode) const
{
    const QString end = StockEndDate();
    if (end.isEmpty() || itemCode == 0 || centreCode == 0)
        return 0;
    return MasterObject().GetCentreStock(DataManager().Constants().REC_TYPE_STOCK_LEDGER(), itemCode, centreCode, end);
}

QString frmTransEntryWindow::CurrentStockCaption(double stock)
{
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const int decimals = inventory ? inventory->QtyDecimalPlace() : 2;
    const clsString& str = DataManager().String1();
    auto grouped = [&](double value) {
        return str.ChangeInThousand(QString::number(value, 'g', 15), quint8(decimals), false);
    };
    if (stock > 0)
        return QStringLiteral("Current Stock = ") + grouped(stock);
    if (stock < 0)
        return QStringLiteral("Current Stock = - ") + grouped(std::fabs(stock));
    return QStringLiteral("Current Stock = ") + modInvoiceCells::Quantity(0);
}

QString frmTransEntryWindow::LineStockCaption(const VSFlexGrid& g, int row, double stock) const
{
    const QString caption = CurrentStockCaption(stock);
    // The figure alone does not say what it counts ("200.00" of what): the unit follows it.
    QString unit = m_columns.itemUnitName >= 0 ? g.TextMatrix(row, m_columns.itemUnitName).trimmed() : QString();
    if (unit.isEmpty() && m_columns.unit >= 0)
        unit = g.TextMatrix(row, m_columns.unit).trimmed();
    return unit.isEmpty() ? caption : caption + QLatin1Char(' ') + unit;
}

double frmTransEntryWindow::LineUnitFactor(const VSFlexGrid& g, int row)
{
    if (m_columns.itemUnitName < 0)
        return 1;
    const QString itemUnit = g.TextMatrix(row, m_columns.itemUnitName);
    const QString lineUnit = g.TextMatrix(row, m_columns.unit);
    if (itemUnit.isEmpty() || lineUnit.isEmpty() || lineUnit.compare(itemUnit, Qt::CaseInsensitive) == 0)
        return 1;
    const double factor = m_detail.ValidUnitConversion(lineUnit, itemUnit);
    return factor > 0 ? factor : 1;
}

void frmTransEntryWindow::OpenItemLedger(const VSFlexGrid& g, int row)
{
    const QString window = QStringLiteral("frmDisplayInventoryBooks");
    if (!modWindowRights::MayOpen(window, 2))
        return;
    const clsCompany* company = OpenCompany();
    QVariantMap properties;
    properties.insert(QStringLiteral("FormType"), 2);
    properties.insert(QStringLiteral("ItemCode"), qint64(Number(g.TextMatrix(row, m_columns.itemCode))));
    properties.insert(QStringLiteral("ItemName"), g.TextMatrix(row, m_columns.figures.itemName));
    properties.insert(QStringLiteral("StartingDate"), company ? company->WorkingMonthStart() : QDate());
    properties.insert(QStringLiteral("EndingDate"), company ? company->ReportDay() : QDate());
    clsWindowOpener::Open(window, properties, this);
}

void frmTransEntryWindow::ItemLedgerKey(VSFlexGrid& grid)
{
    if (LineHasItem(grid, grid.Row()))
        OpenItemLedger(grid, grid.Row());
}
