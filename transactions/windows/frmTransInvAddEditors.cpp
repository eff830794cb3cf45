/*
 * Ties each pick editor to the master behind its list and, for the unit, to the line's quantity
 * and price. A key pressed in an editor opens a master window, which reports back only through
 * modGloble's saved master name: cleared before the window opens, read on return, cleared again
 * once the editor shows it. With a name found there the list is read again; otherwise the editor
 * gets its own text back. The unit works apart from this: its text is noted on focus and compared
 * on validation, so GotFocus has to run before Validate.
 */
#include "frmTransInvAdd.h"

// The pick editors' keys, lists and checks: the master windows opened from an editor (F3 and
// Alt+C for a new master, Alt+Enter for the chosen one), the list read again after a master
// was saved there, and the check of a change of unit with its conversion of quantity and price.

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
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
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

namespace col = modInvoiceColumns;

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyC = 67;
constexpr int KeyF3 = 114;
// Compared with the whole Shift value, so Alt together with Ctrl or Shift does not match.
constexpr int AltShift = 4;

QString NoneRow()
{
    return QString(QChar(20)) + QStringLiteral(" None");
}

// The rows of a loader in a pick list; with none, the " None" row on top.
void Refill(SmartComboList* list, const std::shared_ptr<dbRecordset>& rows, bool withNone)
{
    if (!list)
        return;
    modPickListFill::Fill(*list, rows);
    // Added after the fill and at index 0, which puts it above the rows just read. The part after
    // the bar gives the row code 0, which the Alt+Enter check turns away.
    if (withNone)
        list->AddItem(NoneRow() + QStringLiteral("|0"), 0);
}

// The item list carries the columns its design adds between the shown name and the code:
// the code and the name are counted from its end there.
int CodeColumn(int index, const SmartComboList& list)
{
    // With 6 columns the code is in column 1 and the name in column 2; with 8 they are in 3 and 4,
    // after the added columns. The other editors' lists keep the code in column 1.
    return index == col::Editor::Item && list.Cols() >= 6 ? list.Cols() - 5 : 1;
}

int NameColumn(int index, const SmartComboList& list)
{
    if (index == col::Editor::Item && list.Cols() >= 6)
        return list.Cols() - 4;
    return list.Cols() > 2 ? 2 : 0;
}

// Voucher types whose item list is limited to an account through CM4; the types of SalesSide use
// CM3. A type in neither group has no account column, and RefreshEditorList then leaves an
// account-bound list as it is.
bool PurchaseSide(int voucherType)
{
    return voucherType == 2 || voucherType == 4 || voucherType == 5 || voucherType == 10;
}

bool SalesSide(int voucherType)
{
    return voucherType == 3 || voucherType == 9 || voucherType == 11;
}

} // namespace

// One set of handlers serves every editor, told apart by the index each lambda copies. Call it
// once, after the editors are in the map: a second call would run each handler twice per event.
void frmTransInvAdd::JoinEditorHandlers()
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

// An empty name means the editor has no master to open, as for the unit. Shade and size share one
// window and are told apart by their form type.
QString frmTransInvAdd::EditorMasterWindow(int Index)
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

// With -1 the window gets no FormType property, though the rights check still receives the number.
int frmTransInvAdd::EditorMasterFormType(int Index)
{
    switch (Index) {
    case col::Editor::Shade: return 52;
    case col::Editor::Size: return 51;
    case col::Editor::Group: return 5;
    default: return -1;
    }
}

// Validate measures a change of unit from this text, and puts it back when the new unit is
// refused.
void frmTransInvAdd::txtSmartCombo1_GotFocus(int Index)
{
    if (Index != col::Editor::Unit)
        return;
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = vsfSmartCombo1.value(Index);
    if (editor && list)
        m_entry.UnitAtFocus = modEntryFunction::DataCombo1_Get(*editor, *list);
}

void frmTransInvAdd::txtSmartCombo1_KeyDown(int Index, int& KeyCode, int Shift)
{
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = Index == col::Editor::Item ? ItemList() : vsfSmartCombo1.value(Index);
    if (!editor || !list)
        return;
    const bool create = KeyCode == KeyF3 || (KeyCode == KeyC && Shift == AltShift);
    const bool modify = KeyCode == KeyEnter && Shift == AltShift;
    // Any other key goes on to the box's own list keys.
    if (!create && !modify)
        return;
    if (modify) {
        const int row = list->Row();
        // No chosen row, or one with code 0, has no master to change. The key is dropped through
        // SkipKeyDown and no window opens.
        if (row < 0 || clsEntryNumber::Leading(list->TextMatrix(row, CodeColumn(Index, *list))) == 0) {
            editor->SkipKeyDown();
            return;
        }
    }
    // Consumed: Alt+C types no "c", F3 reaches no other key of the window.
    KeyCode = 0;
    ShowEditorMaster(Index, modify);
    // ShowEditorMaster has emptied the name first, so text here comes from a save made during that
    // call. Without one the list is not read again and the editor's own text is matched to it once
    // more.
    if (!modGloble::SavedMasterName().isEmpty())
        RefreshEditorList(Index);
    else
        modEntryFunction::DataCombo1_Let(*editor, *list, editor->Text());
    if (editor->isVisible())
        editor->setFocus();
}

void frmTransInvAdd::ShowEditorMaster(int Index, bool ForModify)
{
    // Only a master saved in the window opened here is taken: a name another window left
    // behind never reaches an editor (not even the unit editor, which opens none).
    modGloble::setSavedMasterName(QString());
    const QString window = EditorMasterWindow(Index);
    if (window.isEmpty())
        return;
    const int formType = EditorMasterFormType(Index);
    if (!IMainWindow::MayOpen(window, formType)) {
        modGloble::setSubMasterOpen(true);
        modGloble::ShowMessage(QStringLiteral("You are not allowed to open this master."), clsInformation::IconStop,
                               clsInformation::StyleOk);
        modGloble::setSubMasterOpen(false);
        return;
    }
    try {
        clsWindowOpener::PropertyList properties;
        if (formType >= 0)
            properties.emplace_back(QStringLiteral("FormType"), formType);
        if (Index == col::Editor::Item) {
            const clsCompany* company = OpenCompany();
            auto inventory = company ? company->ConfigInventory() : nullptr;
            if (inventory && inventory->GroupWithItem())
                properties.emplace_back(QStringLiteral("GroupName"),
                                        vsfItemDetail->TextMatrix(vsfItemDetail->Row(), col::Item::Group));
        }
        if (ForModify) {
            SmartComboList* list = vsfSmartCombo1.value(Index);
            const int row = list ? list->Row() : -1;
            // Leaves before the sub-master flag is raised, so there is nothing to undo.
            if (row < 0)
                return;
            properties.emplace_back(QStringLiteral("Code"),
                                    int(clsEntryNumber::Leading(list->TextMatrix(row, CodeColumn(Index, *list)))));
            properties.emplace_back(QStringLiteral("Name1"), list->TextMatrix(row, NameColumn(Index, *list)).trimmed());
            properties.emplace_back(QStringLiteral("DisableDelete"), true);
        }
        properties.emplace_back(QStringLiteral("SubForm"), true);
        // The flag has to be lowered on each way out, which is why the catch block does it too.
        modGloble::setSubMasterOpen(true);
        clsWindowOpener::Open(window, properties, this);
        modGloble::setSubMasterOpen(false);
    } catch (...) {
        modGloble::setSubMasterOpen(false);
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("ShowEditorMaster"));
    }
}

// Reads the editor's rows again, then selects the saved master in them. The order matters: the new
// name can be matched only once its row is in the list. The name is emptied at the end so that it
// is used once.
void frmTransInvAdd::RefreshEditorList(int Index)
{
    SmartTextBox* editor = CellEditor(Index);
    SmartComboList* list = vsfSmartCombo1.value(Index);
    if (!editor || !list)
        return;
    try {
        clsMasterPickList lists;
        switch (Index) {
        case col::Editor::Item: {
            const clsCompany* company = OpenCompany();
            auto inventory = company ? company->ConfigInventory() : nullptr;
            const bool groupWithItem = inventory && inventory->GroupWithItem();
            const int account = m_entry.ItemListAccountCode;
            const QString accountColumn = PurchaseSide(m_formType) ? QStringLiteral("CM4")
                                          : SalesSide(m_formType)  ? QStringLiteral("CM3")
                                                                   : QString();
            const qint64 group = qint64(
                clsEntryNumber::Leading(vsfItemDetail->TextMatrix(vsfItemDetail->Row(), col::Item::GroupCode)));
            clsMaster::Conditions filter;
            bool refill = true;
            // Account 0 sets no limit. For type 9 and account 120 the filter becomes CM3 = 120;
            // for type 12 there is no column to filter by, so the rows already in the list stay.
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
                m_entry.ItemListRecordset = rows;
                m_itemListPending = false;
                Refill(list, rows, !groupWithItem);
            }
            Refill(vsfSmartCombo1.value(col::Editor::Shade), lists.Load(2, 52), false);
            Refill(vsfSmartCombo1.value(col::Editor::Size), lists.Load(2, 51), false);
            break;
        }
        case col::Editor::Sundry:
            Refill(list, lists.Load(3, 9), true);
            break;
        case col::Editor::Shade:
            Refill(list, lists.Load(2, 52), false);
            break;
        case col::Editor::Size:
            Refill(list, lists.Load(2, 51), false);
            break;
        case col::Editor::Group:
            Refill(list, lists.Load(3, 5), true);
            break;
        default:
            break;
        }
        list->ShowList();
        modEntryFunction::DataCombo1_Let(*editor, *list, modGloble::SavedMasterName());
        modGloble::setSavedMasterName(QString());
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("RefreshEditorList"));
    }
}

// Holds the focus on an empty choice in any editor. Only the unit goes further: one that differs
// from the unit at focus, ignoring case, converts the current line.
void frmTransInvAdd::txtSmartCombo1_Validate(int Index, bool& Cancel)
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
    if (chosen.toUpper() == m_entry.UnitAtFocus.toUpper())
        return;
    try {
        m_entry.UnitConversionFactor = m_detail.ValidUnitConversion(m_entry.UnitAtFocus, chosen);
        const double factor = m_entry.UnitConversionFactor;
        if (factor > 0) {
            // In mode 2 the line keeps its quantity, unit and price; the chosen unit is only
            // checked for a conversion.
            if (m_master.OperationMode() != 2) {
                const clsCompany* company = OpenCompany();
                auto inventory = company ? company->ConfigInventory() : nullptr;
                auto entry = company ? company->ConfigVoucherEntry() : nullptr;
                clsString& text = DataManager().String1();
                VSFlexGrid& g = *vsfItemDetail;
                const int row = g.Row();
                // Quantity times factor and price divided by it keep the amount: with factor 12, 2
                // at 120.00 becomes 24 at 10.00, both 240.00. Without settings two decimals are
                // used.
                const double quantity = clsEntryNumber::Leading(g.TextMatrix(row, col::Item::Qty)) * factor;
                g.setTextMatrix(row, col::Item::Qty,
                                text.RoundIt(quantity, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"),
                                             inventory ? inventory->QtyDecimalPlace() : 2));
                g.setTextMatrix(row, col::Item::Unit, chosen);
                const bool threeDigits = entry && entry->Price3Digit();
                const double price = clsEntryNumber::Leading(g.TextMatrix(row, col::Item::Price)) / factor;
                g.setTextMatrix(row, col::Item::Price,
                                text.RoundIt(price, threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                             threeDigits ? 3 : 2));
                DoAmountCalculation();
            }
        } else {
            // A factor of 0 or less means the two units cannot be converted: the old unit goes
            // back into the editor and the focus stays.
            modGloble::setSubMasterOpen(true);
            modGloble::ShowMessage(QStringLiteral("Unit Conversion Not Posible"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            Cancel = true;
            modGloble::setSubMasterOpen(false);
            modEntryFunction::DataCombo1_Let(*editor, *list, m_entry.UnitAtFocus);
        }
    } catch (...) {
        modGloble::setSubMasterOpen(false);
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("txtSmartCombo1_Validate"));
    }
    // The factor is held only while the line is converted and its amounts are recalculated; it
    // returns to 0 after success, refusal and error alike.
    m_entry.UnitConversionFactor = 0;
}
