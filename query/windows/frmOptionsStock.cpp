/*
 * Collects the criteria of a current-stock query and passes them to frmDisplayQuery. The
 * constructor builds the rows, Load fills and trims them once, and the two Show buttons work in
 * turn: the main one opens the special-features frame, and the one in the frame checks the rows
 * and opens the result. The form type must be set before Load runs; with any value but
 * CURRENT_STOCK no pick lists are loaded and no result opens.
 */
#include "frmOptionsStock.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsMasterPickList.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modPickListField.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

using Q = frmQueryCriteria;
using T = Q::Take;

const QString Module = QStringLiteral("frmOptionsStock");

constexpr int L = 155;
constexpr int line(int n) { return 600 + 405 * n; }
constexpr int DesignWidth = 6300;
constexpr int DesignHeight = 6450;

constexpr unsigned Master = Q::Caption | Q::Switch | Q::Pick;
constexpr unsigned Named = Master | Q::ShowsName;
constexpr unsigned Compare = Q::Caption | Q::Switch | Q::Selector | Q::Operator | Q::Value;
constexpr unsigned Option = Q::Caption | Q::Switch;

// clang-format off
const Q::Row Rows[] = {
    {4,  "MCenter",          Named,   "",  5, L,    line(0),  2800, 8},
    {5,  "MGroup",           Named,   "",  4, L,    line(1),  2800, 8},
    {6,  "Item",             Named,   "",  7, L,    line(2),  2800, 8},
    {7,  "Item Group",       Named,   "",  6, L,    line(3),  2800, 8},
    {14, "Shade Name",       Master,  "",  0, L,    line(4),  2800, 7},
    {15, "Size Name",        Master,  "",  0, L,    line(5),  2800, 6},
    {16, "Sole Number",      Master,  "",  0, L,    line(6),  2800, 5},
    {17, "Sales Price",      Compare, "C", 0, L,    line(7),  1400, 4},
    {18, "Item MRP",         Compare, "C", 0, L,    line(8),  1400, 4},
    {11, "Purc Price",       Compare, "C", 0, L,    line(9),  1400, 4},
    {12, "Bal Qty",          Compare, "C", 0, L,    line(10), 1400, 4},
    {25, "Show Item Price",  Option,  "",  0, L,    line(11), 0, 0},
    {26, "Show Stock Value", Option,  "",  0, 3000, line(11), 0, 0},
};

// SwitchValue sends the switch itself, so DisplayPrice and DisplayValue go over as false at No,
// where other criteria would be left out.
const Q::Criterion DisplayCriteria[] = {
    {25, T::SwitchValue, 25, "DisplayPrice"},
    {26, T::SwitchValue, 26, "DisplayValue"},
};
// clang-format on

} // namespace

frmOptionsStock::frmOptionsStock(QWidget* owner) : frmQueryCriteria(owner, "frmOptionsStock", DesignWidth, DesignHeight)
{
    setWindowTitle(QStringLiteral("Query System"));
    // The frame covers the rows from Item down to the display switches.
    BuildRows({Rows, FrameRows()}, {60, line(2) - 60, DesignWidth - 120, line(11) + 420 - line(2)});
    lblLabel(0)->setText(QStringLiteral("Group"));
    Place(ShowButton(), {DesignWidth / 2 - 650, line(12) + 60, 1200, 420});
    SetEntryOrder({4, 5, 6, 7, 14, 15, 16, 17, 18, 11, 12, 25, 26}, {21, 22, 23, 24});
    // The main Show comes last, after the frame's rows.
    setTabOrder(cmdSmartButton(1), ShowButton());
}

void frmOptionsStock::showEvent(QShowEvent* event)
{
    Load();
    frmQueryCriteria::showEvent(event);
    modPickListField::PlaceLists(this);
    // Without multi-godown the first field is hidden and the item switch takes the focus.
    FocusFirst({txtSmartText(4), txtSmartText(6)});
}

void frmOptionsStock::Load()
{
    if (m_loaded)
        return;
    // Set before the work, so that neither a failure nor a nested show event runs the set-up a
    // second time.
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        CheckFormType();
    } catch (...) {
        modGloble::ReportError(Module, QStringLiteral("CheckFormType"));
    }
    HideBusy();
}

void frmOptionsStock::CheckFormType()
{
    // Every switch starts at "No", which greys what it governs.
    SwitchesOff();
    const std::pair<int, int> labelled[] = {{21, 1}, {22, 2}, {23, 3}, {24, 4}, {16, 5}, {14, 6}, {15, 7}};
    for (const auto& [row, label] : labelled)
        lblLabel(row)->setText(InventoryLabel(label));
    if (IsCurrentStock()) {
        lblLabel(0)->setText(QStringLiteral("Query On Current Stock"));
        // No open company counts as no multi-godown setting here: the centre rows are hidden
        // instead of an error being raised.
        const clsCompany* company = OpenCompany();
        const auto inventory = company ? company->ConfigInventory() : nullptr;
        if (inventory && inventory->MaintainMultiGodown()) {
            LoadPick(4, 3, 11);
            LoadPick(5, 4, 10);
        } else {
            ShowRow(4, false);
            ShowRow(5, false);
        }
        const std::pair<int, int> lists[] = {{6, 6}, {7, 5}, {14, 52}, {15, 51}, {16, 53},
                                             {21, 104}, {22, 101}, {23, 102}, {24, 103}};
        // Loader 3 serves the item row and 4 the item group, whose path column is sent as its
        // criterion; the other lists use 2.
        for (const auto& [row, type] : lists)
            LoadPick(row, row == 6 ? 3 : row == 7 ? 4 : 2, type);
        LoadConditionLists(1);
    }
    FillOperators({11, 12, 17, 18});
    setWindowTitle(QStringLiteral("Query System - ") + lblLabel(0)->text());
    CentreHeadingAndShow();
}

void frmOptionsStock::LoadConditionLists(quint8 kind)
{
    if (kind != 1)
        return;
    for (int row : {17, 18, 11, 12})
        FillFixed(row, {QStringLiteral("for One Item")});
}

bool frmOptionsStock::ControlValidation()
{
    return RunChecks({StockRowChecks(), ComparisonChecks()});
}

void frmOptionsStock::cmdSmartButton_Click(int Index)
{
    try {
        if (Index == 0) {
            OpenFrame();
            return;
        }
        CloseFrame();
        // Handles the repaint left by closing the frame before a message or the next window comes
        // up.
        QApplication::processEvents();
        if (!ControlValidation())
            return;
        CloseFrame();
        if (!IsCurrentStock())
            return;
        clsWindowOpener::PropertyList properties;
        properties.emplace_back(QStringLiteral("FormType1"), m_formType);
        // The shared tables go by row number, not caption: the purchase price on row 11 goes over
        // as AmountOn, AmountCond and Amount, and the balance quantity on row 12 under the
        // Quantity names.
        AddCriteria(properties, {StockRowCriteria(), ComparisonCriteria(), DisplayCriteria});
        // Guards against this window being destroyed while the result opens; the focus moves only
        // if it still exists.
        const QPointer<frmOptionsStock> alive = this;
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, this);
        if (alive)
            FocusFirst({txtSmartText(4), txtSmartText(5), txtSmartText(6)});
    } catch (...) {
        modGloble::ReportError(Module, QStringLiteral("cmdSmartButton_Click"));
    }
}
