// The entry frame's header text fields: the voucher date (its weekday, the financial year,
// the data-freeze date), the voucher number (the next one on F3, duplicates by the type's rule)
// and the narration (the last ones recalled, the standard narrations picked or made).
#include "frmTransEntryWindow.h"
#include "modAccountBalance.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsConstants.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmTransStdNarration.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

namespace {

namespace textField = modInvoiceColumns::Header;

constexpr int TextKeyDelete = 46;
constexpr int TextKeyC = 67;
constexpr int TextKeyR = 82;
constexpr int TextKeyV = 86;
constexpr int TextKeyX = 88;
constexpr int TextKeyInsert = 45;
constexpr int TextKeyF3 = 114;
constexpr int TextKeyF4 = 115;
constexpr int TextShift = 1;
constexpr int TextCtrl = 2;
constexpr int TextAlt = 4;

} // namespace

void frmTransEntryWindow::JoinHeaderFieldHandlers(std::initializer_list<int> textFields, const HeaderFieldHandlers& handlers)
{
    for (int index : textFields) {
        SmartTextBox* field = Text(index);
        if (!field)
            continue;
        connect(field, &SmartTextBox::KeyDown, this,
                [keyDown = handlers.textKeyDown, index](int& keyCode, int shift) { keyDown(index, keyCode, shift); });
        connect(field, &SmartTextBox::KeyPress, this, [this, index](int& keyAscii) { HeaderTextKeyPress(index, keyAscii); });
        connect(field, &SmartTextBox::LostFocus, this, [lostFocus = handlers.textLostFocus, index] { lostFocus(index); });
        connect(field, &SmartTextBox::Validate, this,
                [validate = handlers.textValidate, index](bool& Cancel) { validate(index, Cancel); });
    }
    for (auto it = txtSmartCombo.cbegin(); it != txtSmartCombo.cend(); ++it) {
        const int index = it.key();
        connect(it.value(), &SmartTextBox::KeyDown, this,
                [keyDown = handlers.pickKeyDown, index](int& keyCode, int shift) { keyDown(index, keyCode, shift); });
        connect(it.value(), &SmartTextBox::LostFocus, this, [lostFocus = handlers.pickLostFocus, index] { lostFocus(index); });
    }
}

bool frmTransEntryWindow::HeaderTextKey(int Index, int& KeyCode, int Shift)
{
    const clsCompany* company = OpenCompany();
    if (Index == textField::Date) {
        // A frozen voucher's date is not edited by deleting or pasting either.
        const bool frozen = company && m_master.OperationMode() == 2 && company->IsFrozen(m_master.VchDate());
        if (frozen && (KeyCode == TextKeyDelete || (Shift == TextCtrl && (KeyCode == TextKeyV || KeyCode == TextKeyX))
                       || (Shift == TextShift && (KeyCode == TextKeyInsert || KeyCode == TextKeyDelete)))) {
            KeyCode = 0;
            return true;
        }
        return false;
    }
    if (Index == textField::VchNo && KeyCode == TextKeyF3) {
        const long series = SelectedSeriesCode();
        QString number;
        if (ComboList(textField::Series) && ComboList(textField::Series)->Rows() > 0) {
            const QString prefix =
                MasterObject()
                    .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("PrintName"),
                                         clsMaster::Conditions{{QStringLiteral("Code"), qint64(series)}})
                    .toString();
            number = prefix + QString::number(m_master.NextVoucherNumber(m_formType, series));
        } else {
            number = QString::number(m_master.NextVoucherNumber(m_formType, 0));
        }
        ShowVoucherNumber(number);
        KeyCode = 0;
        return true;
    }
    if (Index != textField::Narration)
        return false;
    SmartTextBox* narration = Text(textField::Narration);
    if (KeyCode == TextKeyR && Shift == TextCtrl) {
        narration->setText(
            DataManager().GetEntryConfig(QStringLiteral("LastNarration"), modGloble::VoucherTypeCode(m_formType)));
    } else if (KeyCode == TextKeyR && Shift == TextAlt) {
        const long party = modInvoiceCells::Whole(PickColumn(m_columns.partyField, 1));
        if (party != 0)
            narration->setText(m_master.GetLastNarrationAcc(party, m_formType));
    } else if (KeyCode == TextKeyF4 && Shift == 0) {
        PickNarration();
    } else if (KeyCode == TextKeyF3 || (KeyCode == TextKeyC && Shift == TextAlt)) {
        NewNarration();
    } else {
        return false;
    }
    KeyCode = 0;
    return true;
}

void frmTransEntryWindow::PickNarration(SmartTextBox* into)
{
    modGloble::setSavedMasterName(QString());
    frmTransStdNarration::PickInto(into ? *into : *Text(textField::Narration), m_formType, this);
    modGloble::setSavedMasterName(QString());
}

void frmTransEntryWindow::NewNarration(SmartTextBox* into)
{
    if (!MayOpenFromField(QStringLiteral("frmMasterStdNarrationAdd")))
        return;
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("SubForm"), true}, {QStringLiteral("VchType"), m_formType}};
    clsWindowOpener::Open(QStringLiteral("frmMasterStdNarrationAdd"), properties, this);
    const QString saved = modGloble::SavedMasterName();
    if (!saved.isEmpty())
        (into ? into : Text(textField::Narration))->setText(saved);
    modGloble::setSavedMasterName(QString());
}

void frmTransEntryWindow::HeaderTextKeyPress(int Index, int& KeyAscii)
{
    if (Index != textField::Date)
        return;
    // The date of a voucher before the data-freeze date stays as stored.
    const clsCompany* company = OpenCompany();
    if (company && m_master.OperationMode() == 2 && company->IsFrozen(m_master.VchDate()))
        KeyAscii = 0;
}

void frmTransEntryWindow::DateFieldLeft()
{
    const QVariant typed = modEntryFunction::TextBox_Get(*Text(textField::Date));
    if (typed.typeId() != QMetaType::QDate)
        return;
    Label(modInvoiceColumns::Label::DateWeekDay)
        ->setText(QLatin1Char('(') + DataManager().String1().GetWeekDay(typed.toDate(), QStringLiteral("H")) + QLatin1Char(')'));
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    if (entry && entry->SkipVchNo() && QApplication::focusWidget() == Text(textField::VchNo))
        Text(textField::VchNo)->MoveFocus(true);
}

bool frmTransEntryWindow::DateFieldAccepted()
{
    if (!modEntryFunction::ValidateDate(*Text(textField::Date)))
        return false;
    const clsCompany* company = OpenCompany();
    const QDate date = modEntryFunction::TextBox_Get(*Text(textField::Date)).toDate();
    if (company && (date < company->FinYearFrom() || date > company->FinYearTo())) {
        modGloble::ShowMessage(QStringLiteral("Invoice Date Not Belongs To\r\nCurrent Finical Year"),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    return true;
}

bool frmTransEntryWindow::NumberFieldAccepted()
{
    // The record's rule: what the save itself would make of the number.
    return m_master.NumberMayStand(m_formType, SelectedSeriesCode(),
                                   modEntryFunction::TextBox_Get(*Text(textField::VchNo)).toString());
}

// The balance of the header's account (by name) as on the voucher date or the last voucher's.
void frmTransEntryWindow::ShowCurrentBalance()
{
    const QString party = modEntryFunction::DataCombo_Get(*Combo(m_columns.partyField), *ComboList(m_columns.partyField));
    Label(modInvoiceColumns::Label::Balance)
        ->setText(modAccountBalance::Caption(modAccountBalance::OfAccountNamed(party, Text(textField::Date))));
}
