/*
 * Edits a company's sales tax features: registration numbers, the VAT switch, and a separate tax
 * column with its account and MRP setting. The bound fields are copied by the base class, while
 * the account and the MRP setting are handled here because they count only when the tax column is
 * on. EnableWhileYes applies that rule to the fields, and ControlToClass applies it again to the
 * record.
 */
#include "frmConfigFeatureSalesTax.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

constexpr modTwips::Unit Twips{};
constexpr int TaxColumnField = 6;
constexpr int AccountField = 7;
constexpr int MrpField = 8;
// The registration numbers are kept in columns of 40 characters.
constexpr int NumberLength = 40;

} // namespace

frmConfigFeatureSalesTax::frmConfigFeatureSalesTax(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureSalesTax", QStringLiteral("Company Features Sales Tax - Modify"),
                      "objConfigSalesTax"),
      objConfigSalesTax(std::make_shared<clsConfigFeatureSalesTax>())
{
    // Adds one registration number, limited to the column's length and bound as text, so it is not
    // treated as a numeric entry.
    const auto number = [this](int index, const char* caption, int row, const char* column) {
        SmartTextBox* field = AddText(index, QString::fromLatin1(caption), QStringLiteral("U"), 0, row, NumberLength);
        field->setFixedWidth(3300 / Twips);
        Bind(field, column, Entry::Text);
    };
    // Returns the box and leaves the binding to the caller, because the MRP switch must stay
    // unbound.
    const auto yesNo = [this](int index, const char* caption, int row, const char* initial) {
        SmartTextBox* field = AddText(index, QString::fromLatin1(caption), QStringLiteral("Y"), 0, row);
        field->setText(QString::fromLatin1(initial));
        return field;
    };
    number(1, "LST Reg Number", 0, "S7");
    number(2, "CST Reg Number", 1, "S8");
    Bind(yesNo(3, "Enable VAT", 2, "Yes"), "B25");
    number(4, "TIN Number", 3, "S9");
    number(5, "ServiceTax Number", 4, "S10");
    Bind(yesNo(TaxColumnField, "Separate Tax Column in Invoice", 5, "No"), "B50");
    AddMasterList(AccountField, QStringLiteral("Tax Account"), 2, 4, 0, 6, 3405);
    OfferMaster(AccountField, QStringLiteral("frmMasterAccountAdd"));
    List(AccountField)->setFixedHeight(1755 / Twips);
    List(AccountField)->setTag(QStringLiteral("6"));
    // Taken only while the tax has a column of its own (ControlToClass).
    yesNo(MrpField, "MRP Including TAX Amount", 7, "No");

    // Ties four widgets to the tax column switch: the account and the MRP setting, each with its
    // label.
    EnableWhileYes(Text(TaxColumnField), {Label(AccountField), Combo(AccountField), Label(MrpField), Text(MrpField)});
    setKeepDesignWithoutRow(true);
    Finish();
}

frmConfigFeatureSalesTax::~frmConfigFeatureSalesTax() = default;

clsRecord* frmConfigFeatureSalesTax::Record()
{
    return objConfigSalesTax.get();
}

void frmConfigFeatureSalesTax::ClassToControl()
{
    // The base call covers the bound fields; the two lines after it fill the account and the MRP
    // switch, which it does not know.
    frmConfigWindow::ClassToControl();
    modEntryFunction::Let(*Combo(AccountField), objConfigSalesTax->TaxAccountName());
    modEntryFunction::Let(*Text(MrpField), objConfigSalesTax->MRPIncludeTax());
}

bool frmConfigFeatureSalesTax::ValidateFields()
{
    return RequirePicked(AccountField, QStringLiteral("Tax Account Must Be Enter"));
}

bool frmConfigFeatureSalesTax::ControlToClass()
{
    // Has to come first, since the tax column switch is read from the record below.
    if (!frmConfigWindow::ControlToClass())
        return false;
    // Whatever the disabled fields show, without a tax column there is no tax account.
    clsConfigFeatureSalesTax& record = *objConfigSalesTax;
    const bool column = record.SepTaxColumn();
    // With the tax column at "No", the record gets account code 0 and a false MRP setting, even if
    // the boxes show an account and "Yes".
    record.setTaxAccountCode(column ? int(PickedCode(AccountField)) : 0);
    record.setMRPIncludeTax(column && modEntryFunction::TextBox_Get(*Text(MrpField)).toBool());
    return true;
}

void frmConfigFeatureSalesTax::HandOver()
{
    // Hand over first and reset second, or the company would receive a null pointer.
    if (clsCompany* company = OpenCompany())
        company->setConfigSalesTax(objConfigSalesTax);
    objConfigSalesTax.reset();
}
