// The production window's header fields: the series and the two material centres picked from
// their lists (a new master made from the field with F3 or Alt+C), the first centre's ledger
// and analysis, the date's weekday and the narration's lists.
#include "frmTransProduction.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "IPickList.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListField.h"
#include "modPickListFill.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace col = modInvoiceColumns;
namespace H = col::Header;

namespace {

constexpr int ProdKeyL = 76;
constexpr int ProdCtrl = 2;
constexpr int ProdAlt = 4;

} // namespace

void frmTransProduction::JoinHeaderFields()
{
    JoinHeaderFieldHandlers({H::Date, H::VchNo, H::Narration},
                            {[this](int i, int& k, int s) { txtSmartText_KeyDown(i, k, s); },
                             [this](int i) { txtSmartText_LostFocus(i); },
                             [this](int i, bool& Cancel) { txtSmartText_Validate(i, Cancel); },
                             [this](int i, int& k, int s) { txtSmartCombo_KeyDown(i, k, s); },
                             [this](int i) { txtSmartCombo_LostFocus(i); }});
}

void frmTransProduction::FillHeaderList(int Index)
{
    SmartComboList* list = ComboList(Index);
    if (!list)
        return;
    clsMasterPickList lists;
    if (Index == H::Series)
        modPickListFill::Fill(*list, lists.Load(2, 21, clsMasterPickList::Groups::All,
                                                {{QStringLiteral("ParentGrp"), m_formType}}));
    else
        modPickListFill::Fill(*list, lists.Load(4, 11));
}

void frmTransProduction::txtSmartCombo_KeyDown(int Index, int& KeyCode, int Shift)
{
    SmartTextBox* field = Combo(Index);
    if (!field)
        return;
    if (modPickListField::IsCreateMasterKey(KeyCode, Shift)) {
        KeyCode = 0;
        QVariantMap properties;
        QString window = QStringLiteral("frmMasterMaterialCenterAdd");
        if (Index == H::Series) {
            window = QStringLiteral("frmMasterSeriesAdd");
            properties.insert(QStringLiteral("VchType"), m_formType);
        }
        modPickListField::CreateMaster(this, *field, window, properties, [this, Index, field] {
            FillHeaderList(Index);
            if (field->List())
                field->List()->ShowList();
        }, QStringLiteral("txtSmartCombo_KeyDown"));
        return;
    }
    if (Index != FirstCentreField || KeyCode != ProdKeyL)
        return;
    if (Shift == ProdAlt) {
        KeyCode = 0;
        if (!field->text().isEmpty())
            ShowPartyLedger();
    } else if (Shift == ProdCtrl) {
        KeyCode = 0;
        if (modInvoiceCells::Whole(PickColumn(Index, 1)) != 0)
            ShowPartyAnalysis();
    }
}

void frmTransProduction::txtSmartCombo_LostFocus(int Index)
{
    Guarded("txtSmartCombo_LostFocus", [&] {
        SmartComboList* list = ComboList(Index);
        if (!list || list->Row() < 0)
            return;
        if (Index == H::Series) {
            // Another series numbers the voucher anew.
            if (SelectedSeriesCode() != m_master.SeriesCode())
                ShowVoucherNumber(ProposedVoucherNumber(m_formType, false));
            const clsCompany* company = OpenCompany();
            if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate()
                && QApplication::focusWidget() == Text(H::Date))
                Text(H::Date)->MoveFocus(true);
            return;
        }
        // A centre picked by its alias shows its name.
        const QString name = PickColumn(Index, 2);
        if (!name.isEmpty())
            modEntryFunction::DataCombo_Let(*Combo(Index), *list, name);
        if (Index == FirstCentreField) {
            ShowCurrentBalance();
            // On to an empty narration: the standard narrations are offered where the
            // settings ask for them.
            NarrationListOnTheWay();
        }
    });
}

void frmTransProduction::txtSmartText_KeyDown(int Index, int& KeyCode, int Shift)
{
    Guarded("txtSmartText_KeyDown", [&] { HeaderTextKey(Index, KeyCode, Shift); });
}

void frmTransProduction::txtSmartText_LostFocus(int Index)
{
    Guarded("txtSmartText_LostFocus", [&] {
        if (Index == H::Date) {
            DateFieldLeft();
        } else if (Index == H::Narration && QApplication::focusWidget() == vsfItemDetail && !m_saving) {
            // Into the goods produced: their first line, in its first entry column. A refused
            // save sends the focus to the cell to correct, which stays current.
            VSFlexGrid& g = *vsfItemDetail;
            g.Select(1, FirstEntryColumn(g));
            g.ShowCell(1, g.Col());
        }
    });
}

void frmTransProduction::txtSmartText_Validate(int Index, bool& Cancel)
{
    Guarded("txtSmartText_Validate", [&] {
        if (Index == H::Date)
            Cancel = !DateFieldAccepted();
        else if (Index == H::VchNo)
            Cancel = !NumberFieldAccepted();
    });
}
