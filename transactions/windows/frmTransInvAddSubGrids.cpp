/*
 * Wires up the lists that pop up over an invoice line and carries the salesman list's pick back
 * into that line. The list's current row is the pick and m_entry.SubGridRow the line it belongs
 * to, so that row must be set before a key reaches the list. Entry then goes on to size and shade.
 */
#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

// The pop-up grids' handlers over the item grid (the frame's sundry grid, shade and size list
// and last vouchers; the invoice's salesman list).

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool IsEnter(int keyCode)
{
    return keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
}

} // namespace

void frmTransInvAdd::JoinSubGridHandlers()
{
    JoinSundryGrid();
    JoinShadeList();

    JoinPopupList(vsfEmployee, QStringLiteral("vsfEmployee"),
                  [this](int& KeyCode, int Shift) { vsfEmployee_KeyDown(KeyCode, Shift); },
                  [this] { vsfEmployee->hide(); });

    JoinLastVouchers();
}



// ---- the salesman list ------------------------------------------------------------------------

void frmTransInvAdd::vsfEmployee_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // Escape takes the current row just as Enter does; other keys pass with KeyCode unchanged.
    if (!IsEnter(KeyCode) && KeyCode != Qt::Key_Escape)
        return;
    KeyCode = 0;
    VSFlexGrid& list = *vsfEmployee;
    VSFlexGrid& g = *vsfItemDetail;
    const int chosen = list.Row();
    const int line = m_entry.SubGridRow;
    list.hide();
    // Without an invoice line the list just closes and nothing is written.
    if (line < 1)
        return;
    // A heading row is no salesman: the line keeps the one it has.
    if (chosen >= list.FixedRows() && chosen < list.Rows())
        g.setTextMatrix(line, col::Item::SalesManCode, list.TextMatrix(chosen, col::Employee::Code));
    g.setCol(col::Item::Size);
    g.setFocus();
    // With no size cell to stop at, the first size is taken and its leaving handler run directly;
    // an empty list does nothing.
    if (g.ColHidden(col::Item::Size)) {
        SmartComboList* sizes = vsfSmartCombo1.value(col::Editor::Size);
        if (sizes && sizes->Rows() > 0) {
            sizes->setRow(0);
            txtSmartCombo1_LostFocus(col::Editor::Size);
        }
        return;
    }
    OpenShadeList(true);
}
