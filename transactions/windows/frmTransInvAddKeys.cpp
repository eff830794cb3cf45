// The window's own keys and switching the voucher type.
#include "frmTransInvAdd.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsOleColor.h"
#include "clsPrintInvoice.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmMasterItemOpStock.h"
#include "frmTransInvDetail.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "modSetting.h"
#include "modVoucherTypeSwitch.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace col = modInvoiceColumns;

namespace {

const clsCompany* Company()
{
    return OpenCompany();
}

std::shared_ptr<clsConfigFeatureInventory> Inventory()
{
    const clsCompany* company = Company();
    return company ? company->ConfigInventory() : nullptr;
}

} // namespace

// ---- the key table -------------------------------------------------------------------------------

// ---- the voucher-type keys -----------------------------------------------------------------------

bool frmTransInvAdd::BarCodesOffered() const
{
    auto inventory = Inventory();
    return m_master.OperationMode() == 2 && inventory && inventory->InvoiceBarCode()
           && (IsStockAdjustment(m_formType) || m_formType == 2);
}

// The type keys F5 to F9 act from every field, a cell editor or an open list included.
bool frmTransInvAdd::KindKey(int& KeyCode, int Shift, bool dropDown, QWidget* focus)
{
    const bool stock = IsStockAdjustment(m_formType);
    auto inventory = Inventory();
    const bool approvals = inventory && inventory->EnableMatIssRcpt();
    auto switchKey = [&](int voucherType) {
        if (m_formType == voucherType)
            return;
        KeyCode = 0;
        SwitchTo(voucherType);
    };
    switch (KeyCode) {
    case Qt::Key_F4:
        if (Shift != 0)
            return false;
        if (!dropDown && focus != Text(col::Header::Narration) && !stock)
            OrderOrReturn(true, KeyCode);
        return true;
    case Qt::Key_F5:
        if (Shift != 0)
            return false;
        if (stock)
            switchKey(31);
        else
            OrderOrReturn(false, KeyCode);
        return true;
    case Qt::Key_F6: {
        bool shadeSizeRan = false;
        if ((stock || m_formType == 2) && focus == vsfItemDetail) {
            shadeSizeRan = ShadeSizeLines();
            if (shadeSizeRan)
                KeyCode = 0;
        } else if (stock) {
            switchKey(31);
            return true;
        }
        if (!shadeSizeRan && Shift == 0 && approvals && !stock)
            switchKey(11);
        return true;
    }
    case Qt::Key_F7:
        if (Shift != 0)
            return false;
        if (stock)
            switchKey(33);
        else if (approvals)
            switchKey(4);
        return true;
    case Qt::Key_F8:
        if (Shift != 0)
            return false;
        switchKey(stock ? 32 : 9);
        return true;
    case Qt::Key_F9:
        if (Shift != 0)
            return false;
        if (stock) {
            KeyCode = 0;
            SetPricesToZero();
        } else {
            switchKey(2);
        }
        return true;
    default:
        return false;
    }
}

// ---- type keys -----------------------------------------------------------------------------------

bool frmTransInvAdd::OrderOrReturn(bool sales, int& KeyCode)
{
    auto inventory = Inventory();
    const bool orders = inventory && inventory->OrderProcessing();
    const bool returns = inventory && inventory->EnableReturnGoods();
    const int order = sales ? 12 : 13;
    const int ret = sales ? 3 : 10;
    if (orders && returns) {
        KeyCode = 0;
        // The chooser's own spelling of the purchase order.
        const QList<QPair<QString, int>> types =
            sales ? QList<QPair<QString, int>>{{QStringLiteral("Sales Order"), 12}, {QStringLiteral("Sales Return"), 3}}
                  : QList<QPair<QString, int>>{{QStringLiteral("Purcahse Order"), 13},
                                               {QStringLiteral("Purchase Return"), 10}};
        const int chosen = modVoucherTypeSwitch::ChooseType(this, QStringLiteral("Change Invoice"), types);
        if (chosen != 0 && chosen != m_formType)
            return SwitchTo(chosen, true);
        return false;
    }
    const int target = orders ? order : returns ? ret : 0;
    if (target == 0 || target == m_formType)
        return false;
    KeyCode = 0;
    return SwitchTo(target);
}

// ---- prices to zero -----------------------------------------------------------------------------

void frmTransInvAdd::SetPricesToZero()
{
    if (modGloble::ShowMessage(QStringLiteral("Change Price to Zero\nfor All Items ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        != 0)
        return;
    const clsCompany* company = Company();
    const bool threeDigits = company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->Price3Digit();
    VSFlexGrid& g = *vsfItemDetail;
    int row = 1;
    for (; row < g.Rows() && !g.TextMatrix(row, col::Item::ItemName).isEmpty(); ++row) {
        g.setTextMatrix(row, col::Item::Price, threeDigits ? QStringLiteral("0.000") : QStringLiteral("0.00"));
        g.setTextMatrix(row, col::Item::Amount, QStringLiteral("0.00"));
    }
    // Every line, then the totals, sundries and bill amount from the new figures.
    for (int r = 1; r < row; ++r)
        DoItemCalculate(r, col::Item::Price);
    DoAmountCalculation();
}

// ---- shade and size lines ----------------------------------------------------------------------

bool frmTransInvAdd::ShadeSizeLines()
{
    namespace I = col::Item;
    VSFlexGrid& g = *vsfItemDetail;
    const int r = g.Row();
    const int c = g.Col();
    if (r < 1 || r >= g.Rows() || c < 0 || g.TextMatrix(r, I::ItemName).isEmpty())
        return false;
    if (r + 1 < g.Rows() && !g.TextMatrix(r + 1, c).isEmpty())
        return false;
    m_gridRow = r;
    m_gridCol = c;

    SmartComboList* parties = ComboList(col::Header::Party);
    const int partyRow = parties ? parties->Row() : -1;
    frmMasterItemOpStock child(this);
    child.setItemName(g.TextMatrix(r, I::ItemName));
    child.setMRP(g.TextMatrix(r, I::MRP).toDouble());
    child.setItemCode(g.TextMatrix(r, I::ItemCode).toInt());
    child.setAccountCode(partyRow >= 0 ? parties->TextMatrix(partyRow, 1).toInt() : 0);
    child.setVchType(m_formType);
    child.exec();

    auto inventory = Inventory();
    const QString qtyFormat = inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00");
    const int qtyDecimals = inventory ? inventory->QtyDecimalPlace() : 2;
    clsString& text = DataManager().String1();
    const std::vector<OpStockLine> lines = child.Lines().Lines();
    const int lastLine = g.Rows() - 1;
    int written = 0;
    bool cut = false;
    for (const OpStockLine& line : lines) {
        const int t = m_gridRow + written;
        if (t > lastLine) {
            cut = true;
            break;
        }
        if (written > 0)
            for (int k = 1; k < g.Cols(); ++k)
                g.setTextMatrix(t, k, g.TextMatrix(m_gridRow, k));
        g.setTextMatrix(t, I::Shade, line.shadeName);
        g.setTextMatrix(t, I::Size, line.sizeName);
        g.setTextMatrix(t, I::Qty, text.RoundIt(line.quantity, qtyFormat, qtyDecimals));
        g.setTextMatrix(t, I::ShadeCode, QString::number(line.shadeCode));
        g.setTextMatrix(t, I::SizeCode, QString::number(line.sizeCode));
        g.setTextMatrix(t, I::MRP, text.RoundIt(line.mrp, QStringLiteral("#0.00"), 2));
        // The line's own calculation: discounts, tax, rate factor and the company's rounding.
        DoItemCalculate(t, I::Qty);
        ++written;
    }
    // The row after the lines written (the same row when none came back).
    const int target = qMin(m_gridRow + written, lastLine);
    g.Select(target, I::ItemName);
    g.ShowCell(target, I::ItemName);
    DoAmountCalculation();
    if (cut)
        modGloble::ShowMessage(QStringLiteral("Only %1 Item Lines Allowed, Remaining Shade/Size Lines Not Entered").arg(lastLine),
                               clsInformation::IconWarning, clsInformation::StyleOk);
    return true;
}

// ---- switching the voucher type ------------------------------------------------------------------

void frmTransInvAdd::SwitchType(int VchType)
{
    namespace H = col::Header;
    const clsCompany* company = Company();
    auto account = company ? company->ConfigAccount() : nullptr;
    clsMasterPickList lists;
    using Groups = clsMasterPickList::Groups;
    const int old = m_formType;
    const bool newVoucher = m_invoiceCode == 0;

    // The series of the new type.
    modPickListFill::Fill(*ComboList(H::Series),
                          lists.Load(2, 21, Groups::All, {{QStringLiteral("ParentGrp"), VchType}}));
    // An order or an approval replaced by its invoice becomes the invoice's reference.
    if (auto* dialog = findChild<frmTransInvDetail*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool fromOrder = (VchType == 2 && old == 13) || (VchType == 9 && old == 12);
        const bool fromApproval = (VchType == 2 && old == 4) || (VchType == 9 && old == 11);
        if (fromOrder || fromApproval) {
            dialog->txtSmartText(fromOrder ? frmTransInvDetail::OrderNumber : frmTransInvDetail::ChallanNumber)
                ->setText(Text(H::VchNo)->text());
            dialog->txtSmartText(fromOrder ? frmTransInvDetail::OrderDate : frmTransInvDetail::ChallanDate)
                ->setText(Text(H::Date)->text());
        }
    }

    // The type with its captions and F3 hints, as the set-up gives them but for
    // the switch's own: a sale's or return's approval hint, and stock vouchers keep the
    // hints they had and caption the centre "Party Name".
    const QString hint1 = lblSpecialKey1->text();
    const QString hint2 = lblSpecialKey2->text();
    setFormType(VchType);
    CaptionByType();
    if (VchType == 3 || VchType == 9)
        lblSpecialKey2->setText(QStringLiteral("F3=>Approval Conf. In Sales"));
    if (IsStockAdjustment(VchType)) {
        Label(H::Party)->setText(QStringLiteral("Party Name"));
        lblSpecialKey1->setText(hint1);
        lblSpecialKey2->setText(hint2);
    } else if (VchType != 5) {
        Label(H::Party)->setText(QStringLiteral("Party Name"));
    }

    // The heading by the records' mode (which stays).
    const bool adding = m_master.OperationMode() == 1;
    SetHeading((adding ? QStringLiteral("Add ") : QStringLiteral("Modify ")) + TypeCaption(VchType)
                   + QStringLiteral(" Invoice"),
               adding ? QStringLiteral(" - Add") : QStringLiteral(" - Modify"));

    // The second date.
    bool secondShown = false;
    if (VchType == 2) {
        Label(H::StockDate)->setText(QStringLiteral("Invoice Date"));
        secondShown = m_invoiceSettings->SepStockDatePurc();
    } else if (VchType == 9) {
        Label(H::StockDate)->setText(QStringLiteral("Pay Due Date"));
        secondShown = m_invoiceSettings->SaleDueDate();
    }
    Text(H::StockDate)->setVisible(secondShown);
    Label(H::StockDate)->setVisible(secondShown);
    Label(col::Label::StockDateWeekDay)->setVisible(secondShown);
    // A purchase's invoice date shown empty (a sale kept no due date, or showed none) takes the
    // voucher's date, as leaving the date field of a new purchase gives it.
    if (secondShown && VchType == 2 && Text(H::StockDate)->text().trimmed().isEmpty()
        && !Text(H::Date)->text().trimmed().isEmpty()) {
        const QVariant date = modEntryFunction::TextBox_Get(*Text(H::Date));
        if (date.typeId() == QMetaType::QDate) {
            modEntryFunction::TextBox_Let(*Text(H::StockDate), date);
            ShowWeekDays();
        }
    }

    // The MRP column by the new type's setting.
    vsfItemDetail->setColHidden(col::Item::MRP, !MRPShown());

    // The new type's remembered sundries and last bill.
    const bool sundriesProposed = ProposeForSwitchedType(old);

    // The party list of the type.
    SmartComboList& parties = *ComboList(H::Party);
    SmartTextBox* customer = Combo(H::Customer);
    auto showCustomer = [&](bool shown) {
        customer->setVisible(shown);
        Label(H::Customer)->setVisible(shown);
    };
    const QString party = Combo(H::Party)->text();
    switch (VchType) {
    case 4: case 11:
        modPickListFill::Fill(parties, lists.Load(4, 2, Groups::Sundry));
        showCustomer(false);
        break;
    case 31: case 32: case 33:
        break;
    case 5:
        modPickListFill::Fill(parties, lists.Load(4, 11));
        showCustomer(false);
        break;
    default:
        modPickListFill::Fill(parties, lists.Load(4, 2, Groups::SundryCashBank));
        showCustomer(true);
        break;
    }
    // The party stays when the new list has it, by its name or by the alias it was
    // chosen under.
    modEntryFunction::DataCombo_Let(*Combo(H::Party), parties, party);
    const int found = parties.Row();
    const bool kept = found >= 0
                      && (parties.TextMatrix(found, 0).compare(party, Qt::CaseInsensitive) == 0
                          || parties.TextMatrix(found, 2).compare(party, Qt::CaseInsensitive) == 0);
    if (!kept)
        modEntryFunction::DataCombo_Let(*Combo(H::Party), parties, QString());

    // The type's colour, or the window's own.
    const QString stored = modGloble::GetSetting1(QStringLiteral("BackColor"), modGloble::VoucherTypeCode(VchType));
    bool number = false;
    const qulonglong colour = stored.toULongLong(&number);
    clsOleColor::setBackColor(this, number && colour <= 0xFFFFFF ? quint32(colour) : clsOleColor::FormBackColor);

    // The type's item grid widths.
    LoadGridWidths();

    // Totals of the columns shown, under their columns.
    for (const auto& [label, column] : {std::pair{col::Label::MRPTotal, col::Item::MRP},
                                        std::pair{col::Label::DiscTotal, col::Item::Disc},
                                        std::pair{col::Label::AddDiscTotal, col::Item::AddDisc},
                                        std::pair{col::Label::TaxTotal, col::Item::TaxAmount}})
        Label(label)->setVisible(!vsfItemDetail->ColHidden(column));
    AlignTotalLabels();

    // The series when shown, else the date; a new voucher's header as the window's opening
    // starts it.
    if (newVoucher)
        StartHeader();
    else
        modVoucherTypeSwitch::FocusSeriesOrDate(Combo(H::Series), Text(H::Date));

    // A new voucher's number for the new type. A hidden series field still names the
    // series the voucher is stored under: the new type's first (a voucher stored without
    // one could not be found again).
    const bool seriesHidden = Combo(H::Series)->isHidden();
    if (newVoucher)
        ShowVoucherNumber(ProposedVoucherNumber(VchType, seriesHidden));
    else if (seriesHidden)
        ProposedVoucherNumber(VchType, true);

    // The sale or purchase type, where the company keeps one.
    if (account && account->MaintainSalesPurchType()) {
        SmartTextBox* typeField = Combo(H::SaleType);
        const bool purchaseSide = VchType == 2 || VchType == 10;
        const bool salesSide = VchType == 3 || VchType == 9;
        typeField->setVisible(purchaseSide || salesSide);
        Label(H::SaleType)->setVisible(purchaseSide || salesSide);
        if (purchaseSide || salesSide) {
            // A new voucher takes the type last used, unless the user chose one of the same
            // list in it (a sale switched to an order and back keeps its VAT type); a stored
            // one keeps its own.
            const QString shown = typeField->text();
            const int typeList = purchaseSide ? 14 : 13;
            const bool chosen = typeList == m_typeList && !shown.trimmed().isEmpty();
            modPickListFill::Fill(*ComboList(H::SaleType), lists.Load(2, typeList));
            modEntryFunction::DataCombo_Let(
                *typeField, *ComboList(H::SaleType),
                newVoucher && !chosen ? DataManager().GetEntryConfig(QStringLiteral("LastType"),
                                                                     modGloble::VoucherTypeCode(VchType))
                                      : shown);
            m_typeList = typeList;
        }
    }

    // The sale or purchase account of the voucher.
    QString accountCaption;
    Groups accountGroups = Groups::All;
    switch (VchType) {
    case 2: case 10:
        accountCaption = QStringLiteral("Purch Acc.");
        accountGroups = Groups::FixAssExpensePurchase;
        break;
    case 3: case 9:
        accountCaption = QStringLiteral("Sales Acc.");
        accountGroups = Groups::FixAssIncomeSale;
        break;
    case 4:
        accountCaption = QStringLiteral("Account Of");
        accountGroups = Groups::FixAssExpensePurchase;
        break;
    case 11:
        accountCaption = QStringLiteral("Account Of");
        accountGroups = Groups::FixAssIncomeSale;
        break;
    default:
        break;
    }
    if (!accountCaption.isEmpty()) {
        Label(H::AccountOf)->setText(accountCaption);
        modPickListFill::Fill(*ComboList(H::AccountOf), lists.Load(3, 2, accountGroups));
        modEntryFunction::DataCombo_Let(*Combo(H::AccountOf), *ComboList(H::AccountOf), QString());
    }
    // Sundries proposed over lines already entered are worked out on them.
    if (sundriesProposed)
        DoAmountCalculation();
}

long frmTransInvAdd::ShownSeriesCode() const
{
    SmartTextBox* series = Combo(col::Header::Series);
    SmartComboList* seriesList = ComboList(col::Header::Series);
    if (series && seriesList && !series->isHidden() && seriesList->Row() >= 0)
        return seriesList->TextMatrix(seriesList->Row(), 1).toLong();
    return 0;
}
