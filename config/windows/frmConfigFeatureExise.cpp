#include "frmConfigFeatureExise.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureExise.h"
#include "modEntryFunction.h"

namespace {

// Texts 1 to 8 and their columns.
const struct
{
    const char* caption;
    const char* column;
} kTexts[] = {{"Excise Regn/Code No.", "SL1"}, {"ECC Code", "SL2"},         {"PLA No.", "SL3"},
              {"Range", "SL4"},                {"Range Address", "SL5"},    {"Division", "SL6"},
              {"Division Address", "SL7"},     {"Commissionerate", "SL8"}};

} // namespace

frmConfigFeatureExise::frmConfigFeatureExise(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureExise", QStringLiteral("Company Exise Details - Modify"),
                      "objConfigExise"),
      objConfigExise(std::make_shared<clsConfigFeatureExise>())
{
    for (int index = 1; index <= 8; ++index)
        Bind(AddText(index, QString::fromLatin1(kTexts[index - 1].caption), QStringLiteral("P"), 0, index - 1, 50),
             kTexts[index - 1].column, Entry::Text);
    SmartTextBox* aed = AddText(9, QStringLiteral("Enable Special/Additional Excise Duty Reporting"), QStringLiteral("Y"), 0, 8);
    aed->setText(QStringLiteral("Yes"));
    Bind(aed, "B24");
    Bind(AddPickList(10, QStringLiteral("Type of Duty"), {}, 0, 9), "I4", Entry::Code);
    FillAedSedMethod();
    Finish();
}

frmConfigFeatureExise::~frmConfigFeatureExise() = default;

clsRecord* frmConfigFeatureExise::Record()
{
    return objConfigExise.get();
}

void frmConfigFeatureExise::FillAedSedMethod()
{
    FillPickList(10, {QStringLiteral("AED|1"), QStringLiteral("SED|2")});
}

int frmConfigFeatureExise::GetAedSedMethod()
{
    const QString name = modEntryFunction::ComboBox_Get(*Combo(10), *List(10));
    if (name == QLatin1String("AED"))
        return 1;
    if (name == QLatin1String("SED"))
        return 2;
    return 0;
}

QString frmConfigFeatureExise::SetAedSedMethod(int code)
{
    if (code == 1)
        return QStringLiteral("AED");
    if (code == 2)
        return QStringLiteral("SED");
    return QString();
}

void frmConfigFeatureExise::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigExcise(objConfigExise);
    objConfigExise.reset();
}
