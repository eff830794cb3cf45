// The carrier invoice window's cell editors: the item group, unit, size and shade go through
// the entry frame's commits; the item fills its line from the item master; the numbers are the
// frame's line numbers.
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsEntryNumber.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

namespace col = modInvoiceColumns;
namespace car = modCarrierColumns;

bool frmTransCarrier::CommitPick(int Index, SmartTextBox& editor, SmartComboList& list)
{
    switch (Index) {
    case col::Editor::Group: CommitGroup(editor, list); break;
    case col::Editor::Item: return CommitItem(editor, list);
    case col::Editor::Unit: CommitUnit(editor, list); break;
    case col::Editor::Size:
        CommitSize(editor, list);
        // The keyboard comes back to the line, wherever the key that closed the list sent it.
        if (!modGloble::SubMasterOpen())
            vsfItemDetail->setFocus();
        break;
    case col::Editor::Shade: CommitShade(editor, list); break;
    case col::Editor::Sundry:
        if (!modGloble::SubMasterOpen())
            CommitSundryPick(editor, list);
        break;
    default: break;
    }
    return true;
}

void frmTransCarrier::CommitNumber(int Index, SmartTextBox& editor)
{
    if (Index == col::Editor::ItemNumber)
        CommitLineNumber(editor);
    else if (Index == col::Editor::SundryNumber)
        CommitSundryNumber(editor);
}

bool frmTransCarrier::CommitItem(SmartTextBox& editor, SmartComboList& list)
{
    namespace I = car::Item;
    using modInvoiceCells::Number;
    QString code, name;
    switch (ReadItemChoice(editor, list, code, name)) {
    case ItemChoice::Unreadable: return true;
    case ItemChoice::Held:
    case ItemChoice::None: return false;
    case ItemChoice::Item: break;
    }
    VSFlexGrid& g = *vsfItemDetail;
    const int r = m_editRow;
    // The " None" row writes nothing: the cursor goes on.
    if (Number(code) == 0) {
        ToNextShownColumn(g, m_editCol);
        g.setRow(r);
        CloseCellEditor(editor, &list);
        g.setFocus();
        return false;
    }
    m_editCol = TakeItemIntoLine(g, r, code, name);
    vsfItemDetail_RowColChange();
    g.ShowCell(r, m_editCol);
    CloseCellEditor(editor, &list);
    // The keyboard comes back to the line, wherever the key that closed the list sent it.
    g.setFocus();

    long party = modInvoiceCells::Whole(PickColumn(col::Header::Party, 1));
    long item = long(Number(code));
    long type = m_formType;
    m_lines.LoadItemDetail(party, item, type);
    // Where actual and billed quantities differ, the line's are asked at once.
    m_quantities->Ask(r, {I::Qty, I::Price, I::Amount, I::DiscPercent}, m_master.OperationMode() == 1);
    DoAmountCalculation();
    return true;
}
