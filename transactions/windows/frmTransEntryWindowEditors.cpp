#include "frmTransEntryWindow.h"

// The pick editors' keys, lists and checks: the master windows opened from an editor (F3 and
// Alt+C for a new master, Alt+Enter for the chosen one), the list read again after a master
// was saved there, and the check of a change of unit with its conversion of quantity and price.

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsPickListEntry.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

namespace col = modInvoiceColumns;

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyC = 67;
constexpr int KeyF3 = 114;
constexpr int AltShift = 4;

// The item list carries the columns its design adds between the shown name and the code:
// the code and the name are counted from its end there.
int CodeColumn(int index, const SmartComboList& list)
{
    return index == col::Editor::Item && list.Cols() >= 6 ? list.Cols() - 5 : 1;
}

int NameColumn(int index, const SmartComboList& list)
{
    if (index == col::Editor::Item && list.Cols() >= 6)
        return list.Cols() - 4;
    return list.Cols() > 2 ? 2 : 0;
}

bool PurchaseSide(int voucherType)
{
    return voucherType == 2 || voucherType == 4 || voucherType == 5 || voucherType == 10;
}

bool SalesSide(int voucherType)
{
    return voucherType == 3 || voucherType == 9 || voucherType == 11;
}

} // namespace

void frmTransEntryWindow::FillSundryList(const std::shared_ptr<dbRecordset>& rows)
{
    modInvoiceCells::FillList(vsfSmartCombo1.value(col::Editor::Sundry), rows, true, m_sundryNoneCode);
}

void frmTransEntryWindow::JoinEditorHandlers()
{
    for (auto it = txtSmartCombo1.cbegin(); it != txtSmartCombo1.cend(); ++it) {
        const int index = it.key();
        SmartTextBox* editor = it.value();
        connect(editor, &SmartTextBox::GotFocus, this, [this, index] { txtSmartCombo1_GotFocus(index); });
        connect(editor, &SmartTextBox::KeyDown, this,
                [this, index](int& KeyCode, int Shift) { txtSmartCombo1_KeyDown(index, KeyCode, Shift); });
        connect(editor, &SmartTextBox::Validate, this,
                [this, index](bool& Cancel) { txtSmartCombo1_Validate(index, Cancel); });
    }
}

QString frmTransEntryWindow::EditorMasterWindow(int Index)
{
    switch (Index) {
    case col::Editor::Item: return QStringLiteral("frmMasterItemAdd");
    case col::Editor::Sundry: return QStringLiteral("frmMasterBillSundry");
    case col::Editor::Shade:
    case col::Editor::Size: return QStringLiteral("frmShoeProperty");
    case col::Editor::Group: return QStringLiteral("frmMasterGroupAdd");
    default: return QString();
    }
}

int frmTransEntryWindow::EditorMasterFormType(int Index)
{
    switch (Index) {
    case col::Editor::Shade: return 52;
    case col::Editor::Size: return 51;
    case col::Editor::Group: return 5;
    default: return -1;
    }
}

void frmTransEntryWindow::txtSmartCombo1_GotFocus(int Index)
{
    if (Index != col::Editor::Unit)
        return;
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = vsfSmartCombo1.value(Index);
    if (editor && list)
        UnitAtFocus() = modEntryFunction::DataCombo1_Get(*editor, *list);
}

void frmTransEntryWindow::txtSmartCombo1_KeyDown(int Index, int& KeyCode, int Shift)
{
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = CellEditorList(Index);
    if (!editor || !list)
        return;
    const bool create = KeyCode == KeyF3 || (KeyCode == KeyC && Shift == AltShift);
    const bool modify = KeyCode == KeyEnter && Shift == AltShift;
    // Any other key goes on to the box's own list keys.
    if (!create && !modify)
        return;
    if (modify) {
        const int row = list->Row();
        if (row < 0 || clsEntryNumber::Leading(list->TextMatrix(row, CodeColumn(Index, *list))) == 0) {
            editor->SkipKeyDown();
            return;
        }
    }
    // Consumed: Alt+C types no "c", F3 reaches no other key of the window.
    KeyCode = 0;
    ShowEditorMaster(Index, modify);
    if (!modGloble::SavedMasterName().isEmpty())
        RefreshEditorList(Index);
    else
        clsPickListEntry::TakeBack(*editor, *list);
    if (editor->isVisible())
        editor->setFocus();
}

void frmTransEntryWindow::ShowEditorMaster(int Index, bool ForModify)
{
    // Only a master saved in the window opened here is taken: a name another window left
    // behind never reaches an editor (not even the unit editor, which opens none).
    modGloble::setSavedMasterName(QString());
    const QString window = EditorMasterWindow(Index);
    if (window.isEmpty())
        return;
    const int formType = EditorMasterFormType(Index);
    // The refusal's message holds the editor's commit back as the master window would.
    const bool held = modGloble::SubMasterOpen();
    modGloble::setSubMasterOpen(true);
    const bool allowed = modWindowRights::MayOpen(window, formType);
    modGloble::setSubMasterOpen(held);
    if (!allowed)
        return;
    try {
        clsWindowOpener::PropertyList properties;
        if (formType >= 0)
            properties.emplace_back(QStringLiteral("FormType"), formType);
        if (Index == col::Editor::Item) {
            const clsCompany* company = OpenCompany();
            auto inventory = company ? company->ConfigInventory() : nullptr;
            if (inventory && inventory->GroupWithItem())
                properties.emplace_back(QStringLiteral("GroupName"),
                                        LineGrid().TextMatrix(LineGrid().Row(), m_columns.group));
        }
        if (ForModify) {
            SmartComboList* list = vsfSmartCombo1.value(Index);
            const int row = list ? list->Row() : -1;
            if (row < 0)
                return;
            properties.emplace_back(QStringLiteral("Code"),
                                    int(clsEntryNumber::Leading(list->TextMatrix(row, CodeColumn(Index, *list)))));
            properties.emplace_back(QStringLiteral("Name1"), list->TextMatrix(row, NameColumn(Index, *list)).trimmed());
            properties.emplace_back(QStringLiteral("DisableDelete"), true);
        }
        properties.emplace_back(QStringLiteral("SubForm"), true);
        modGloble::setSubMasterOpen(true);
        clsWindowOpener::Open(window, properties, this);
        modGloble::setSubMasterOpen(held);
    } catch (...) {
        modGloble::setSubMasterOpen(held);
        modGloble::ReportError(objectName(), QStringLiteral("ShowEditorMaster"));
    }
}

void frmTransEntryWindow::RefreshEditorList(int Index)
{
    SmartTextBox* editor = CellEditor(Index);
    // The item list is read first where it waits to be (it is read again below).
    SmartComboList* list = CellEditorList(Index);
    if (!editor || !list)
        return;
    try {
        clsMasterPickList lists;
        switch (Index) {
        case col::Editor::Item: {
            const clsCompany* company = OpenCompany();
            auto inventory = company ? company->ConfigInventory() : nullptr;
            const bool groupWithItem = inventory && inventory->GroupWithItem();
            const int account = ItemListAccount();
            const QString accountColumn = PurchaseSide(m_formType) ? QStringLiteral("CM4")
                                          : SalesSide(m_formType)  ? QStringLiteral("CM3")
                                                                   : QString();
            const qint64 group = qint64(
                clsEntryNumber::Leading(LineGrid().TextMatrix(LineGrid().Row(), m_columns.groupCode)));
            clsMaster::Conditions filter;
            bool refill = true;
            if (account != 0) {
                if (accountColumn.isEmpty())
                    refill = false;
                else
                    filter.append({accountColumn, account});
            }
            if (groupWithItem)
                filter.append({QStringLiteral("ParentGrp"), group});
            if (refill) {
                PickListLayout layout;
                auto rows = m_detail.LoadItemMaster4(filter, layout);
                ItemListRows() = rows;
                modInvoiceCells::FillList(list, rows, !groupWithItem);
            }
            modInvoiceCells::FillList(vsfSmartCombo1.value(col::Editor::Shade), lists.Load(2, 52), false);
            modInvoiceCells::FillList(vsfSmartCombo1.value(col::Editor::Size), lists.Load(2, 51), false);
            break;
        }
        case col::Editor::Sundry:
            FillSundryList(lists.Load(3, 9));
            break;
        case col::Editor::Shade:
            modInvoiceCells::FillList(list, lists.Load(2, 52), false);
            break;
        case col::Editor::Size:
            modInvoiceCells::FillList(list, lists.Load(2, 51), false);
            break;
        case col::Editor::Group:
            modInvoiceCells::FillList(list, lists.Load(3, 5), true);
            break;
        default:
            break;
        }
        list->ShowList();
        modEntryFunction::DataCombo1_Let(*editor, *list, modGloble::SavedMasterName());
        modGloble::setSavedMasterName(QString());
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("RefreshEditorList"));
    }
}

void frmTransEntryWindow::txtSmartCombo1_Validate(int Index, bool& Cancel)
{
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = vsfSmartCombo1.value(Index);
    if (!editor || !list)
        return;
    const QString chosen = modEntryFunction::DataCombo1_Get(*editor, *list);
    if (chosen.isEmpty())
        Cancel = true;
    if (Index != col::Editor::Unit)
        return;
    if (chosen.toUpper() == UnitAtFocus().toUpper())
        return;
    // A voucher being modified keeps its lines' quantities and prices as they are.
    if (!ConvertLineUnit(*editor, *list, UnitAtFocus(), chosen, m_master.OperationMode() != 2 || ConvertsUnitWhenModifying(),
                         UnitConversionFactor()))
        Cancel = true;
    UnitConversionFactor() = 0;
}
