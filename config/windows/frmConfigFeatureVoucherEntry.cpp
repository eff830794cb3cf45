#include "frmConfigFeatureVoucherEntry.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "modEntryFunction.h"

namespace {

using Record = clsConfigFeatureVoucherEntry;

struct SwitchField
{
    int index;
    const char* caption;
    int column;
    int row;
    bool (Record::*get)() const;
    void (Record::*set)(bool);
};

struct NumberField
{
    int index;
    const char* caption;
    int column;
    int row;
    int (Record::*get)() const;
    void (Record::*set)(int);
    int maximum;
};

// Fields in tab order: down the left column, then down the right one. Lists 8, 10 and 31
// stand between them at rows 7, 9 (left) and 16 (right).
const SwitchField kLeft[] = {
    {1, "Skip Date In Create Mode (fast Entry) ?", 0, 0, &Record::SkipDate, &Record::setSkipDate},
    {2, "Skip Vch No In Create Mode (fast Entry) ?", 0, 1, &Record::SkipVchNo, &Record::setSkipVchNo},
    {3, "Show Account Balance as On Voucher Date", 0, 2, &Record::AccBalOnVchDate, &Record::setAccBalOnVchDate},
    {6, "Show Stock Balance as On Voucher Date", 0, 3, &Record::InvBalOnVchDate, &Record::setInvBalOnVchDate},
    {4, "Display Color in Master Selection", 0, 4, &Record::DisplayColMaster, &Record::setDisplayColMaster},
    {5, "Include Rem Qty. of FULL Order && Approval ?", 0, 5, &Record::IncludeRemQtyOrderAppr,
     &Record::setIncludeRemQtyOrderAppr},
    {7, "Include Qty of Uncomplete Order && Approval ?", 0, 6, &Record::IncludeUnComOrderAppr,
     &Record::setIncludeUnComOrderAppr},
};
const SwitchField kLeftAfterLists[] = {
    {11, "Display MRP IN Invoice (Sale, Sl Ret etc)", 0, 10, &Record::DisplaySaleMRP, &Record::setDisplaySaleMRP},
    {12, "Clear Narration for Invoice", 0, 11, &Record::ClearNarrInv, &Record::setClearNarrInv},
    {13, "Show Narration List for Invoice/Voucher", 0, 12, &Record::ShowNarrList, &Record::setShowNarrList},
    {27, "Allow Cash Accounts in Journals ?", 0, 13, &Record::AllowCashInJournal, &Record::setAllowCashInJournal},
    {29, "Allow Zero Price with Item Amount ?", 0, 14, &Record::AllowZeroPrice, &Record::setAllowZeroPrice},
    {30, "Allow Zero Quantity with Item Amount ?", 0, 15, &Record::AllowZeroQuantity, &Record::setAllowZeroQuantity},
    {33, "Allow Price in 3 Decimal Digit ?", 0, 16, &Record::Price3Digit, &Record::setPrice3Digit},
};
const SwitchField kRightTop[] = {
    {14, "Display Bill Amount in Big Latters", 1, 0, &Record::DisplayAmtInBig, &Record::setDisplayAmtInBig},
    {15, "Display Last Bill Amount", 1, 1, &Record::DisplayLastBillAmt, &Record::setDisplayLastBillAmt},
    {16, "Display MRP IN Approval Issue/Receipt", 1, 2, &Record::DisplayApprovalMRP, &Record::setDisplayApprovalMRP},
    {17, "Display MRP IN Stock Shortage/Excess", 1, 3, &Record::DisplayStockMRP, &Record::setDisplayStockMRP},
    {18, "Hide Unit in Inventory Vouchers", 1, 4, &Record::HideUnitInvVch, &Record::setHideUnitInvVch},
};
const NumberField kSizes[] = {
    {19, "Add Size for Fast Purch/Pr Ret/Order", 1, 5, &Record::AddSizePurch, &Record::setAddSizePurch, 32767},
    {20, "Add Size for Fast Sale/Sale Ret/Order", 1, 6, &Record::AddSizeSale, &Record::setAddSizeSale, 32767},
    {21, "Add Size for Fast Approval Rcpt/Issue", 1, 7, &Record::AddSizeApproval, &Record::setAddSizeApproval, 32767},
    {22, "Add Size for Fast OPStk/Shortage/Excess", 1, 8, &Record::AddSizeStock, &Record::setAddSizeStock, 32767},
};
const SwitchField kDiscounts[] = {
    {23, "Discount On MRP Purch/Pr Ret/Order", 1, 9, &Record::DiscountOnMRPPurch, &Record::setDiscountOnMRPPurch},
    {24, "Discount On MRP Sale/Sale Ret/Order", 1, 10, &Record::DiscountOnMRPSale, &Record::setDiscountOnMRPSale},
    {25, "Discount On MRP Approval Rcpt/Issue", 1, 11, &Record::DiscountOnMRPApp, &Record::setDiscountOnMRPApp},
    {26, "Discount ON MRP OPStk/Shortage/Excess", 1, 12, &Record::DiscountOnMRPStock, &Record::setDiscountOnMRPStock},
};
const NumberField kRounding = {28, "Rounding for Item Amount in Invoice", 1, 14, &Record::RoundOffItemAmt,
                          &Record::setRoundOffItemAmt, 255};
const SwitchField kAddQtyCol = {32, "Show Additional Qty Column in Invoice ?", 1, 15, &Record::AddQtyCol,
                           &Record::setAddQtyCol};
const SwitchField kDisplayMRP = {9, "Display MRP IN (Purch, Pr Ret, Op Stock)", 0, 8, &Record::DisplayMRP,
                            &Record::setDisplayMRP};

template <class F>
void EachSwitch(F f)
{
    for (const SwitchField& s : kLeft)
        f(s);
    f(kDisplayMRP);
    for (const SwitchField& s : kLeftAfterLists)
        f(s);
    for (const SwitchField& s : kRightTop)
        f(s);
    for (const SwitchField& s : kDiscounts)
        f(s);
    f(kAddQtyCol);
}

template <class F>
void EachNumber(F f)
{
    for (const NumberField& n : kSizes)
        f(n);
    f(kRounding);
}

} // namespace

frmConfigFeatureVoucherEntry::frmConfigFeatureVoucherEntry(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureVoucherEntry", QStringLiteral("Voucher Entry Features - Modify"),
                      "objConfigVoucherEntry"),
      objConfigVoucherEntry(std::make_shared<clsConfigFeatureVoucherEntry>())
{
    AddHeading(QStringLiteral("Voucher Entry Features"));
    const auto addSwitch = [this](const SwitchField& s) {
        AddText(s.index, QString::fromLatin1(s.caption), QStringLiteral("Y"), s.column, s.row)
            ->setText(QStringLiteral("No"));
    };
    const auto addNumber = [this](const NumberField& n) {
        SmartTextBox* field = AddText(n.index, QString::fromLatin1(n.caption), QStringLiteral("N"), n.column, n.row);
        field->setText(QStringLiteral("2"));
        QString caption = QString::fromLatin1(n.caption);
        RequireNumber(field, caption, 0, n.maximum);
    };
    for (const SwitchField& s : kLeft)
        addSwitch(s);
    AddPickList(8, QStringLiteral("Default Price for Item In Invoice ?"),
                {QStringLiteral("Actual Price|1"), QStringLiteral("Last Price|2")}, 0, 7);
    addSwitch(kDisplayMRP);
    AddPickList(10, QStringLiteral("Default Date for Voucher Entry"),
                {QStringLiteral("Last Entry|1"), QStringLiteral("Current Date|2")}, 0, 9);
    for (const SwitchField& s : kLeftAfterLists)
        addSwitch(s);
    for (const SwitchField& s : kRightTop)
        addSwitch(s);
    for (const NumberField& n : kSizes)
        addNumber(n);
    for (const SwitchField& s : kDiscounts)
        addSwitch(s);
    addNumber(kRounding);
    addSwitch(kAddQtyCol);
    QStringList rows;
    const QStringList texts = CurrentAddQtyTexts();
    for (int code = 0; code < texts.size(); ++code)
        rows << texts[code] + QLatin1Char('|') + QString::number(code);
    AddPickList(31, QStringLiteral("Addition Qty Calculation System"), rows, 1, 16);
    Finish();
}

frmConfigFeatureVoucherEntry::~frmConfigFeatureVoucherEntry() = default;

clsConfigRecord* frmConfigFeatureVoucherEntry::Record()
{
    return objConfigVoucherEntry.get();
}

QStringList frmConfigFeatureVoucherEntry::AddQtySystemTexts(const QString& label7, const QString& label6)
{
    const QString product = label7 + QLatin1Char('*') + label6;
    return {QString(QChar(20)) + QStringLiteral(" None"), product, product + QStringLiteral("+Qty"),
            product + QStringLiteral("*Qty")};
}

QStringList frmConfigFeatureVoucherEntry::CurrentAddQtyTexts() const
{
    QString size = QStringLiteral("Size");
    QString shade = QStringLiteral("Shade");
    if (clsCompany* company = OpenCompany()) {
        if (const auto labels = company->ConfigInvLabel()) {
            size = labels->Label7();
            shade = labels->Label6();
        }
    }
    return AddQtySystemTexts(size, shade);
}

void frmConfigFeatureVoucherEntry::LetList(int index, int code)
{
    SmartComboList* list = List(index);
    for (int row = 0; row < list->Rows(); ++row) {
        if (list->TextMatrix(row, 1) == QString::number(code)) {
            modEntryFunction::ComboBox_Let(*Combo(index), *list, list->TextMatrix(row, 0));
            return;
        }
    }
}

int frmConfigFeatureVoucherEntry::ListCode(int index, int current) const
{
    SmartComboList* list = List(index);
    const QString text = modEntryFunction::ComboBox_Get(*Combo(index), *list);
    for (int row = 0; row < list->Rows(); ++row)
        if (!text.isEmpty() && list->TextMatrix(row, 0) == text)
            return list->TextMatrix(row, 1).toInt();
    return current;
}

void frmConfigFeatureVoucherEntry::ClassToControl()
{
    clsConfigFeatureVoucherEntry& r = *objConfigVoucherEntry;
    EachSwitch([&](const SwitchField& s) { modEntryFunction::TextBox_Let(*Text(s.index), (r.*s.get)()); });
    EachNumber([&](const NumberField& n) { modEntryFunction::TextBox_Let(*Text(n.index), (r.*n.get)()); });
    LetList(8, r.LastPrice());
    LetList(10, r.DefaultDateVoucher());
    // The label names may have changed since the window was built.
    QStringList rows;
    const QStringList texts = CurrentAddQtyTexts();
    for (int code = 0; code < texts.size(); ++code)
        rows << texts[code] + QLatin1Char('|') + QString::number(code);
    FillPickList(31, rows);
    LetList(31, r.AddQtySystem());
}

bool frmConfigFeatureVoucherEntry::ControlToClass()
{
    clsConfigFeatureVoucherEntry& r = *objConfigVoucherEntry;
    EachSwitch([&](const SwitchField& s) { (r.*s.set)(modEntryFunction::TextBox_Get(*Text(s.index)).toBool()); });
    EachNumber([&](const NumberField& n) { (r.*n.set)(Number(Text(n.index))); });
    r.setLastPrice(ListCode(8, r.LastPrice()));
    r.setDefaultDateVoucher(ListCode(10, r.DefaultDateVoucher()));
    r.setAddQtySystem(ListCode(31, r.AddQtySystem()));
    return true;
}

void frmConfigFeatureVoucherEntry::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigVoucherEntry(objConfigVoucherEntry);
    objConfigVoucherEntry.reset();
}
