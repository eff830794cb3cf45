#include "frmConfigFeatureAccount.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "modEntryFunction.h"

#include <QWidget>

namespace {

struct Field
{
    int index;
    const char* caption;
    int column;
    int row;
};

// In tab order; rows of two, left then right.
const Field kFields[] = {
    {1, "Bill-by-Bill Detail ?", 0, 0},
    {2, "Credit Limit         ?", 0, 1},
    {3, "Targets                ?", 0, 2},
    {4, "Cost Centers       ?", 1, 0},
    {5, "Budgets              ?", 1, 1},
    {13, "Enable Credit/Debit Notes  ?", 0, 3},
    {6, "Brocker Wise Reporting     ?", 0, 4},
    {7, "Royalty Calculation            ?", 0, 5},
    {8, "Company Act Depreciation ?", 0, 6},
    {14, "Address Detail With Sundry", 1, 3},
    {10, "Maintain Voucher Series    ?", 1, 4},
    {11, "Maintain Sales/Purch Type?", 1, 5},
    {12, "Enter Sales/Purch Voucher?", 1, 6},
    {9, "Maintain VchNo by Series ?", 1, 7},
};

} // namespace

frmConfigFeatureAccount::frmConfigFeatureAccount(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureAccount", QStringLiteral("Company Features Accounting - Modify"),
                      "objConfigAccount"),
      objConfigAccount(std::make_shared<clsConfigFeatureAccount>())
{
    AddHeading(QStringLiteral("Accounting Features"));
    for (const Field& f : kFields)
        AddText(f.index, QString::fromLatin1(f.caption), QStringLiteral("Y"), f.column, f.row);
    Finish();
}

frmConfigFeatureAccount::~frmConfigFeatureAccount() = default;

clsConfigRecord* frmConfigFeatureAccount::Record()
{
    return objConfigAccount.get();
}

void frmConfigFeatureAccount::ClassToControl()
{
    for (int index = 1; index <= 14; ++index)
        modEntryFunction::TextBox_Let(*Text(index), objConfigAccount->Switch(index));
}

bool frmConfigFeatureAccount::ControlToClass()
{
    for (int index = 1; index <= 14; ++index)
        objConfigAccount->setSwitch(index, modEntryFunction::TextBox_Get(*Text(index)).toBool());
    return true;
}

void frmConfigFeatureAccount::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigAccount(objConfigAccount);
    objConfigAccount.reset();
}

