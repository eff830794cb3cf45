#include "frmConfigFeature.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsInformation.h"
#include "modCommon.h"

frmConfigFeature::frmConfigFeature(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeature", QStringLiteral("Company Features Modify"), "objConfigFeature"),
      objConfigFeature(std::make_shared<clsConfigFeature>())
{
    using E = Entry;
    Bind(AddText(0, QStringLiteral("Currency Symbol"), QStringLiteral("P"), 0, 0, 20), "S1", E::Text);
    Bind(AddText(1, QStringLiteral("Currency String"), QStringLiteral("P"), 0, 1, 20), "S2", E::Text);
    Bind(AddText(2, QStringLiteral("Currency Sub-String"), QStringLiteral("P"), 0, 2, 20), "S3", E::Text);
    Bind(AddPickList(3, QStringLiteral("Format For Display Numbers"),
                     {QStringLiteral("9,99,999.00"), QStringLiteral("999,999.00")}, 0, 3),
         "S4");
    Bind(AddPickList(4, QStringLiteral("Date Format"), {QStringLiteral("DD/MM/YYYY"), QStringLiteral("MM/DD/YYYY")}, 0, 4),
         "S5");
    Bind(AddPickList(5, QStringLiteral("Date Separator"), {QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(".")},
                     0, 5),
         "S6");
    SmartTextBox* decimals = AddText(6, QStringLiteral("Currency Decimal Place"), QStringLiteral("N"), 0, 6);
    RequireNumber(decimals, QStringLiteral("Currency Decimal Place"), 0, 9);
    Bind(decimals, "I1", E::Text);
    Bind(AddText(7, QStringLiteral("Follow Excise rules for Invoicing"), QStringLiteral("Y"), 0, 7), "B1");
    Bind(AddText(8, QStringLiteral("Enable TDS Reporting"), QStringLiteral("Y"), 0, 8), "B2");
    Bind(AddText(9, QStringLiteral("Enable Auto Backup for Company"), QStringLiteral("Y"), 0, 9), "B41");
    const auto number = [this](int index, const char* caption, int row, int minimum, const char* column) {
        SmartTextBox* field = AddText(index, QString::fromLatin1(caption), QStringLiteral("N"), 0, row);
        RequireNumber(field, QString::fromLatin1(caption), minimum, 32767);
        Bind(field, column);
    };
    number(13, "Auto Backup On Non Work (After Min)", 10, 0, "I8");
    number(10, "Rows Print Per Page (FULL)", 11, clsConfigFeature::MinLinePerPage, "I5");
    number(11, "Rows Print Per Page (Half)", 12, 0, "I6");
    Bind(AddPickList(12, QStringLiteral("Printing Mode"), {QStringLiteral("DOS"), QStringLiteral("WINDOWS")}, 0, 13),
         "SL11");
    Finish();
}

frmConfigFeature::~frmConfigFeature() = default;

clsRecord* frmConfigFeature::Record()
{
    return objConfigFeature.get();
}

bool frmConfigFeature::BeforeSave()
{
    if (Combo(12)->Text().isEmpty()) {
        modGloble::ShowMessage(QStringLiteral("Printing Mode Must Be Enter"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        Combo(12)->setFocus();
        return false;
    }
    return true;
}

void frmConfigFeature::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigGenral(objConfigFeature);
    objConfigFeature.reset();
}

