/*
 * Lets the user enter one item's prices, taxes, discounts, accounts and critical stock levels, and
 * proposes prices while they are typed. The entry controls hold the working values: ShowRecord
 * writes a clsMasterItemInfo into them and CollectRecord reads them back, so nothing typed reaches
 * a record before it is collected. Leaving the M.R.P., a tax or the profit field runs the
 * proposals, where m_code decides how far they go: with 0 they replace a price already there,
 * otherwise they fill only a price that is 0. A stored item is loaded on the first show, after
 * which OK either saves it or just hides the window for its owner.
 */
#include "frmMasterItemPrice.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace {

constexpr modTwips::Unit Twips{};

// Null while no company is open, so callers test the result before reading a switch; a missing
// company then counts as the feature being off.
std::shared_ptr<clsConfigFeatureInventory> Inventory()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory() : nullptr;
}

std::shared_ptr<clsConfigFeatureSalesTax> SalesTax()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigSalesTax() : nullptr;
}

// The sales and purchase accounts come from the item (or its voucher lists).
bool ItemAccounts()
{
    // Either the first two switches together or the third one alone turns this on.
    const auto inventory = Inventory();
    return inventory && ((inventory->ItemMasterTransAccount() && inventory->SalePurchAccountOfVoucher()) ||
                         inventory->SalePurchAccountOfItem());
}

// RoundIt's result is turned back into a number, so the proposals put amounts of two decimals into
// the fields.
double Rounded(double value)
{
    return DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2).toDouble();
}

// The position plus one is the code kept in the record: "Tax Paid" is 2. Reordering the names
// would change the meaning of codes already stored, and FillTaxTypes must spell them exactly the
// same, because ItemTaxTypeCode compares the text.
const char* const TaxTypeNames[] = {"Taxable", "Tax Paid", "Tax Free"};

} // namespace

frmMasterItemPrice::frmMasterItemPrice(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterItemPrice", QStringLiteral("Item Price Information"), "objMasterItemInfo")
{
    const auto voucherEntry = OpenCompany() ? OpenCompany()->ConfigVoucherEntry() : nullptr;
    // Three-digit prices are typed as rates.
    const QString price = voucherEntry && voucherEntry->Price3Digit() ? QStringLiteral("R") : QStringLiteral("C");
    const QString amount = QStringLiteral("C");
    // Created in the order the user moves through them.
    AddText1(MRP, QStringLiteral("M. R. P."), price, 0, 0);
    AddText(PurchTax, QStringLiteral("Tax % Purchase"), price, 0, 1);
    AddText(SaleTax, QStringLiteral("Tax%Sale"), amount, 1, 1);
    AddText(PurchasePrice, QStringLiteral("Purchase Price"), price, 0, 2);
    AddText(GrossProfit, QStringLiteral("G Profit %"), amount, 1, 2);
    AddText1(RetailPrice, QStringLiteral("Retail Sale Price"), price, 0, 3);
    AddText(DefaultQty, QStringLiteral("Default Qty"), QStringLiteral("Q"), 1, 3);
    AddText(MinSalesPrice, QStringLiteral("Min. Sales Price"), price, 0, 4);
    AddText(SaleDiscount, QStringLiteral("Sale Disc."), amount, 1, 4);
    AddText(SelfValuePrice, QStringLiteral("Self- Val. Price"), price, 0, 5);
    AddText(PurchDiscount, QStringLiteral("Purh Disc."), amount, 1, 5);
    // Zero is what the proposals take as "no price yet", so a new window starts with every price
    // open to them.
    for (int index : {MRP, PurchTax, SaleTax, PurchasePrice, GrossProfit, RetailPrice, DefaultQty, MinSalesPrice,
                      SaleDiscount, SelfValuePrice, PurchDiscount})
        modEntryFunction::Let(*Field(index), 0.0);
    AddPickList(ValuationMethod, QStringLiteral("Stk-Val. Method"), {}, 0, 6);
    AddPickList(TaxType, QStringLiteral("Item Tax Type"), {}, 0, 7);
    AddListField(SalesAccount, QStringLiteral("Sales Account"), EntryFamily::DataCombo, 0, 8, 3660);
    AddListField(PurchAccount, QStringLiteral("Purc Account"), EntryFamily::DataCombo, 0, 9, 3660);

    m_critical = new QGroupBox(this);
    m_critical->setObjectName(QStringLiteral("fraItemCritical"));
    m_critical->setLayout(new QGridLayout);
    // The row count is read before the critical level fields are added, which puts the group below
    // the prices and lists, across four columns.
    Grid()->addWidget(m_critical, Grid()->rowCount(), 0, 1, 4);
    SmartTextBox* critical = AddText(CriticalSwitch, QStringLiteral("Set Item Critical Level"), QStringLiteral("Y"), 0, 20);
    PlaceInGroup(m_critical, Label(CriticalSwitch), 0, 0);
    PlaceInGroup(m_critical, critical, 0, 2);
    PlaceInGroup(m_critical, AddCaption(17, QStringLiteral("Qty."), 21, 0), 1, 1);
    PlaceInGroup(m_critical, AddCaption(18, QStringLiteral("No Of Days"), 21, 1), 1, 2);
    const struct
    {
        int quantity;
        const char* caption;
    } levels[] = {{MinimumQty, "Min level"}, {ReOrderQty, "ReOrder Level"}, {MaximumQty, "Max Level"}};
    int line = 2;
    for (const auto& level : levels) {
        PlaceInGroup(m_critical, AddText(level.quantity, QString::fromLatin1(level.caption), QStringLiteral("Q"), 0, 22), line, 1);
        PlaceInGroup(m_critical, Label(level.quantity), line, 0);
        // The days box takes the index right after its quantity, so MinimumDays, ReOrderDays and
        // MaximumDays must each stay directly behind their quantity in the enumeration.
        PlaceInGroup(m_critical, AddBox(level.quantity + 1, QStringLiteral("N"), 22, 3), line, 2);
        ++line;
    }
    modEntryFunction::Let(*critical, false);
    // An emptied switch falls back to False when the user leaves it, so it is not left blank.
    connect(critical, &SmartTextBox::Validate, this, [critical](bool&) {
        if (critical->Text().trimmed().isEmpty())
            modEntryFunction::Let(*critical, false);
    });

    connect(Field(MRP), &SmartTextBox::Validate, this, [this](bool&) {
        // Passing over an M.R.P. left as it was proposes nothing: the prices typed stay.
        if (Value(MRP) == m_mrpSeen)
            return;
        // Kept before the proposals run, so that the next pass over the field compares with the
        // value they were made from.
        m_mrpSeen = Value(MRP);
        MRPValidate();
        ProposeFromMRP();
    });
    // Both rates enter ProposeFromMRP: the sale tax works on the retail price, the purchase tax on
    // the purchase price.
    for (int index : {SaleTax, PurchTax})
        connect(Field(index), &SmartTextBox::Validate, this, [this](bool&) { ProposeFromMRP(); });
    connect(Field(GrossProfit), &SmartTextBox::Validate, this, [this](bool&) { ProposeFromProfit(); });

    setMainButtonCaption(QStringLiteral("&Ok"));
    KeepForOwner(QString());
    // The record is opened from showEvent, because the item's code is not known yet while the
    // window is being built.
    setDeferredOpening(true);
    Finish();

    // Enter walks down the prices as a user types them: after the purchase price comes the
    // sale price (a price typed there never lands in the profit percentage), then the
    // profit percentage that can propose it, then the other prices and the quantities.
    const int walk[] = {MRP,           PurchTax,       SaleTax,    PurchasePrice, RetailPrice,  GrossProfit,
                        MinSalesPrice, SelfValuePrice, DefaultQty, SaleDiscount,  PurchDiscount};
    // Each call places one field directly behind the one before it, so the pairs have to be linked
    // in the order of the walk.
    for (std::size_t i = 1; i < std::size(walk); ++i)
        setTabOrder(Field(walk[i - 1]), Field(walk[i]));

    // The optional fields show only where the company keeps them (the item window shows the
    // lists it fills).
    for (int index : {ValuationMethod, SalesAccount, PurchAccount}) {
        // Hidden but still created, since ShowRecord and CollectRecord go on using these fields.
        Label(index)->hide();
        Combo(index)->hide();
    }
    const auto inventory = Inventory();
    const bool discounts = inventory && inventory->SepDiscountColumn();
    for (int index : {SaleDiscount, PurchDiscount}) {
        Label(index)->setVisible(discounts);
        Field(index)->setVisible(discounts);
    }
    const auto salesTax = SalesTax();
    Label(SaleTax)->setVisible(salesTax && salesTax->SepTaxColumn());
    Field(SaleTax)->setVisible(salesTax && salesTax->SepTaxColumn());
    m_critical->setVisible(inventory && inventory->ItemCreticalLavel());
}

frmMasterItemPrice::~frmMasterItemPrice()
{
    // Done here because the members of this class still exist and virtual calls still reach it; in
    // the base destructor neither would hold.
    ReleaseRecord();
}

// The fields are spread over three kinds of control sharing one range of indexes. A field added
// with AddText1 or as a list needs its own case here, or the lookup goes to the plain text boxes.
SmartTextBox* frmMasterItemPrice::Field(int index) const
{
    switch (index) {
    case RetailPrice:
    case MRP:
        return Text1(index);
    case ValuationMethod:
    case SalesAccount:
    case PurchAccount:
    case TaxType:
        return Combo(index);
    default:
        return Text(index);
    }
}

double frmMasterItemPrice::Value(int index)
{
    // Content that does not convert to a number reads as 0, which the proposals treat like a price
    // not filled in.
    return modEntryFunction::Get(*Field(index)).toDouble();
}

void frmMasterItemPrice::SetValue(int index, double value)
{
    modEntryFunction::Let(*Field(index), value);
}

double frmMasterItemPrice::PurchasePriceValue()
{
    // Reads the field and not the record, so a price typed but not yet collected counts.
    return Value(PurchasePrice);
}

// ---- lists ----------------------------------------------------------------------------------

void frmMasterItemPrice::FillTaxTypes(const QString& defaultType)
{
    // The company's default type goes first because ItemTaxTypeCode falls back to the first row
    // when nothing is chosen. A default that is none of the three names leaves the list empty.
    QStringList types;
    if (defaultType == QLatin1String("Tax Paid"))
        types = {QStringLiteral("Tax Paid"), QStringLiteral("Taxable"), QStringLiteral("Tax Free")};
    else if (defaultType == QLatin1String("Taxable"))
        types = {QStringLiteral("Taxable"), QStringLiteral("Tax Paid"), QStringLiteral("Tax Free")};
    else if (defaultType == QLatin1String("Tax Free"))
        types = {QStringLiteral("Tax Free"), QStringLiteral("Taxable"), QStringLiteral("Tax Paid")};
    FillPickList(TaxType, types);
}

void frmMasterItemPrice::FillValuationMethods()
{
    FillPickList(ValuationMethod, modGloble::ValuationMethodNames());
}

void frmMasterItemPrice::FillAccounts()
{
    clsMasterPickList loaders;
    for (const auto& [index, groups] : {std::pair{int(SalesAccount), clsMasterPickList::Groups::Sales},
                                        std::pair{int(PurchAccount), clsMasterPickList::Groups::Purchase}}) {
        SmartComboList* list = List(index);
        modPickListFill::Fill(*list, loaders.Load(3, 2, groups));
        list->setColWidth(0, list->width() * Twips);
        // The other columns get no width but must stay filled: CollectRecord reads the account's
        // code from column 1.
        for (int col = 1; col < list->Cols(); ++col)
            list->setColWidth(col, 0);
    }
}

QString frmMasterItemPrice::ItemTaxTypeName(int code)
{
    // Code 3 gives "Tax Free"; 0, 4 or any other code outside 1 to 3 gives an empty name.
    return code >= 1 && code <= 3 ? QString::fromLatin1(TaxTypeNames[code - 1]) : QString();
}

// The answer is the code of the type shown, or of the list's first row when the field is empty:
// with "Tax Paid" on top, an untouched field gives 2. An empty list or a text that matches no name
// gives 0.
int frmMasterItemPrice::ItemTaxTypeCode()
{
    QString text = modEntryFunction::Get(*Field(TaxType)).toString();
    if (text.isEmpty() && List(TaxType)->Rows() > 0)
        text = List(TaxType)->TextMatrix(0, 0);
    for (int code = 1; code <= 3; ++code)
        if (text == QLatin1String(TaxTypeNames[code - 1]))
            return code;
    return 0;
}

// ---- record and fields ----------------------------------------------------------------------

void frmMasterItemPrice::ShowRecord(const clsMasterItemInfo& r)
{
    SetValue(RetailPrice, r.SalesPrice());
    SetValue(PurchasePrice, r.PurchPrice());
    SetValue(MRP, r.MRP());
    SetValue(MinSalesPrice, r.MinSalesPrice());
    SetValue(SelfValuePrice, r.SelfValuePrice());
    modEntryFunction::Let(*Field(ValuationMethod), modGloble::GetValuationMethodName(int(r.StkValMethodCode())));
    SetValue(MinimumQty, r.MinimumQty());
    SetValue(MinimumDays, r.MinimumDays());
    SetValue(ReOrderQty, r.ReOrderQty());
    SetValue(ReOrderDays, r.ReOrderDays());
    SetValue(MaximumQty, r.MaximumQty());
    SetValue(MaximumDays, r.MaximumDays());
    modEntryFunction::Let(*Field(SalesAccount), r.SalesAccName());
    modEntryFunction::Let(*Field(PurchAccount), r.PurchAccName());
    // A record without a tax type leaves the field as it is, so that the list's default can still
    // apply when the record is collected.
    if (r.ItemTaxTypeCode() != 0)
        modEntryFunction::Let(*Field(TaxType), ItemTaxTypeName(r.ItemTaxTypeCode()));
    SetValue(SaleDiscount, r.Discount());
    SetValue(DefaultQty, r.InvoiceDefaultQty());
    SetValue(SaleTax, r.Tax());
    SetValue(PurchTax, r.TaxPurch());
    SetValue(PurchDiscount, r.DiscountPurch());
    SetValue(GrossProfit, r.GProfit());
}

// Changes only what this window edits; everything else in the record passed in stays. Some values
// depend on company switches and are then written as fixed values, whatever the hidden field
// holds.
void frmMasterItemPrice::CollectRecord(clsMasterItemInfo& r)
{
    const auto inventory = Inventory();
    r.setSalesPrice(Value(RetailPrice));
    r.setPurchPrice(Value(PurchasePrice));
    r.setMRP(Value(MRP));
    r.setMinSalesPrice(Value(MinSalesPrice));
    r.setSelfValuePrice(Value(SelfValuePrice));
    // Without separate valuation methods the code is reset to 0. With them, a list that has no
    // current row leaves the record's method unchanged.
    if (!inventory || !inventory->SepStkValMethod())
        r.setStkValMethodCode(0);
    else if (List(ValuationMethod)->Row() >= 0)
        r.setStkValMethodCode(modGloble::ValuationMethodCode(modEntryFunction::Get(*Field(ValuationMethod)).toString()));
    r.setMinimumQty(Value(MinimumQty));
    // Days are stored whole, rounded to the nearest: 2.5 becomes 3.
    r.setMinimumDays(int(std::lround(Value(MinimumDays))));
    r.setReOrderQty(Value(ReOrderQty));
    r.setReOrderDays(int(std::lround(Value(ReOrderDays))));
    r.setMaximumQty(Value(MaximumQty));
    r.setMaximumDays(int(std::lround(Value(MaximumDays))));
    if (ItemAccounts()) {
        for (const int index : {int(SalesAccount), int(PurchAccount)}) {
            const SmartComboList* list = List(index);
            // No row chosen means the account was not picked here, so the record keeps its name
            // and code.
            if (list->Row() < 0)
                continue;
            const QString name = modEntryFunction::Get(*Field(index)).toString();
            // The code comes from the list's current row while the name comes from the field, so
            // the two agree as long as the row follows the text.
            const long code = long(std::lround(list->TextMatrix(list->Row(), 1).toDouble()));
            if (index == SalesAccount) {
                r.setSalesAccName(name);
                r.setSalesAccCode(code);
            } else {
                r.setPurchAccName(name);
                r.setPurchAccCode(code);
            }
        }
    } else {
        // When accounts are not kept by item, every item gets the general sales and purchase
        // accounts.
        r.setSalesAccCode(DataManager().Constants().ACCOUNT_MASTER_SALES());
        r.setPurchAccCode(DataManager().Constants().ACCOUNT_MASTER_PURCHASE());
    }
    r.setItemTaxTypeCode(ItemTaxTypeCode());
    r.setDiscount(inventory && inventory->SepDiscountColumn() ? Value(SaleDiscount) : 0.0);
    r.setInvoiceDefaultQty(Value(DefaultQty));
    r.setTax(Value(SaleTax));
    r.setTaxPurch(Value(PurchTax));
    r.setDiscountPurch(Value(PurchDiscount));
    r.setGProfit(Value(GrossProfit));
}

void frmMasterItemPrice::ClearPrices()
{
    // The fields are emptied, not set to 0. Of the lists, only the two accounts are cleared; the
    // valuation method and the tax type stay.
    for (int index : {RetailPrice, MRP, PurchasePrice, MinSalesPrice, SelfValuePrice, CriticalSwitch, MinimumQty,
                      MinimumDays, ReOrderQty, ReOrderDays, MaximumQty, MaximumDays, SaleDiscount, DefaultQty, SaleTax,
                      PurchTax, PurchDiscount, GrossProfit})
        Field(index)->clear();
    for (int index : {SalesAccount, PurchAccount})
        modEntryFunction::Let(*Field(index), QString());
}

void frmMasterItemPrice::ClassToControl()
{
    ShowRecord(objMasterItemInfo);
}

bool frmMasterItemPrice::ControlToClass()
{
    CollectRecord(objMasterItemInfo);
    // No entry is refused here; the answer is True whatever the fields hold.
    return true;
}

// ---- price proposals ------------------------------------------------------------------------

void frmMasterItemPrice::MRPValidate()
{
    // Only prices still at 0 take the M.R.P.: with an M.R.P. of 500 and a minimum price of 450,
    // the retail and self valuation prices become 500 and the minimum stays 450.
    const double mrp = Value(MRP);
    for (int index : {RetailPrice, MinSalesPrice, SelfValuePrice})
        if (Value(index) == 0)
            SetValue(index, mrp);
}

void frmMasterItemPrice::ProposeFromMRP()
{
    const double mrp = Value(MRP);
    // Without an M.R.P. there is nothing to work the prices out from.
    if (mrp == 0)
        return;
    const auto salesTax = SalesTax();
    // Takes the tax back out of an M.R.P. that includes it: 118 at 18 % sale tax gives 118 * 100 /
    // 118 = 100.00. With the switch off, the retail price is left alone.
    if (salesTax && salesTax->MRPIncludeTax() && (Value(RetailPrice) == 0 || m_code == 0))
        SetValue(RetailPrice, Rounded(mrp * 100 / (Value(SaleTax) + 100)));
    // The purchase tax is taken off the M.R.P. as a percentage of it: 118 at 10 % gives 118 * 90 *
    // 0.01 = 106.20.
    if (Value(PurchasePrice) == 0 || m_code == 0)
        SetValue(PurchasePrice, Rounded(mrp * (100 - Value(PurchTax)) * 0.01));
}

void frmMasterItemPrice::ProposeFromProfit()
{
    // A margin left empty says nothing about the price: the retail price typed stays.
    if (Field(GrossProfit)->text().trimmed().isEmpty())
        return;
    // The profit is added on top of the purchase price: 100 at 25 % gives 125.00. A typed 0 does
    // count and proposes the purchase price itself.
    if (Value(RetailPrice) == 0 || m_code == 0)
        SetValue(RetailPrice, Rounded(Value(PurchasePrice) * (100 + Value(GrossProfit)) * 0.01));
}

// ---- commands -------------------------------------------------------------------------------

void frmMasterItemPrice::showEvent(QShowEvent* event)
{
    // Loads only on the first show; showing the window again after it was hidden for its owner
    // keeps what was typed.
    if (!m_loaded) {
        m_loaded = true;
        if (!m_companion && m_code != 0) {
            const auto inventory = Inventory();
            // Filled before the record opens, so the list has its entries when the item's own tax
            // type is put in the field.
            FillTaxTypes(inventory ? inventory->ItemTaxType() : QString());
            objMasterItemInfo.setCode(m_code);
            // Modify mode: Ok asks the modify password before saving.
            OpenInMode(ModifyMode);
        }
    }
    frmRecordWindow::showEvent(event);
    // Taken on every show and after any loading, so the M.R.P. the window opens with counts as
    // seen and merely passing over it changes no price.
    m_mrpSeen = Value(MRP);
    Field(MRP)->setFocus();
}

bool frmMasterItemPrice::MainCommand()
{
    // When the owner does the saving, OK only hides the window and the entries stay in the fields
    // for it to collect.
    if (!SavesItself()) {
        HideForOwner(QString());
        return true;
    }
    return SaveRecord();
}

void frmMasterItemPrice::Saved()
{
    modGloble::ShowMessage(QStringLiteral("Master Successfully Modified"), clsInformation::IconInformation,
                           clsInformation::StyleOk);
    modGloble::setSavedMasterName(m_name1);
    modGloble::setSavedMasterMode(2);
    // Comes last: the name and mode are handed over first, and nothing of the window is used once
    // it closes.
    CloseForGood();
}
