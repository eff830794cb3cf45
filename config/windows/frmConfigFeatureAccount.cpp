/*
 * Builds the window of accounting switches from one table, whose rows give a field's index,
 * caption, place and record column. The constructor adds every row as a Yes/No field, so a new
 * switch needs a table row and no extra code here. HandOver ends the window's use of the record by
 * giving it to the open company.
 */
#include "frmConfigFeatureAccount.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"

namespace {

// In tab order; rows of two, left then right; each with the column of the switch it shows.
const frmRecordWindow::BoundField kFields[] = {
    {1, "Bill-by-Bill Detail ?", 0, 0, "B3"},
    {2, "Credit Limit         ?", 0, 1, "B4"},
    {3, "Targets                ?", 0, 2, "B5"},
    {4, "Cost Centers       ?", 1, 0, "B6"},
    {5, "Budgets              ?", 1, 1, "B7"},
    {13, "Enable Credit/Debit Notes  ?", 0, 3, "B35"},
    {6, "Brocker Wise Reporting     ?", 0, 4, "B8"},
    {7, "Royalty Calculation            ?", 0, 5, "B9"},
    {8, "Company Act Depreciation ?", 0, 6, "B10"},
    {14, "Address Detail With Sundry", 1, 3, "B42"},
    {10, "Maintain Voucher Series    ?", 1, 4, "B31"},
    {11, "Maintain Sales/Purch Type?", 1, 5, "B32"},
    {12, "Enter Sales/Purch Voucher?", 1, 6, "B33"},
    {9, "Maintain VchNo by Series ?", 1, 7, "B11"},
};

} // namespace

frmConfigFeatureAccount::frmConfigFeatureAccount(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureAccount", QStringLiteral("Company Features Accounting - Modify"),
                      "objConfigAccount"),
      objConfigAccount(std::make_shared<clsConfigFeatureAccount>())
{
    AddHeading(QStringLiteral("Accounting Features"));
    // Fields are added in table order, which makes that order the tab order: index 13 is reached
    // between 5 and 6.
    for (const BoundField& f : kFields)
        AddBound(f, QStringLiteral("Y"));
    Finish();
}

frmConfigFeatureAccount::~frmConfigFeatureAccount() = default;

clsRecord* frmConfigFeatureAccount::Record()
{
    return objConfigAccount.get();
}

void frmConfigFeatureAccount::HandOver()
{
    // Pass the record first, then reset; afterwards Record() returns null.
    if (clsCompany* company = OpenCompany())
        company->setConfigAccount(objConfigAccount);
    objConfigAccount.reset();
}

