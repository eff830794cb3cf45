/*
 * Edits a company's excise registration details, eight texts, a Yes/No switch and a type of duty.
 * The texts are handled in loops over arrays that share one order, while the duty type is shown by
 * name and kept as a number. GetAedSedMethod and SetAedSedMethod translate between the two when
 * the record is saved and loaded.
 */
#include "frmConfigFeatureExise.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureExise.h"
#include "modEntryFunction.h"

namespace {

// The order is fixed by the field indexes: caption n - 1 belongs to field n. The texts array in
// ClassToControl and the setters in ControlToClass follow the same order, so a change here must be
// made there too.
const char* const kCaptions[] = {"Excise Regn/Code No.", "ECC Code", "PLA No.",          "Range",
                                 "Range Address",        "Division", "Division Address", "Commissionerate"};

} // namespace

frmConfigFeatureExise::frmConfigFeatureExise(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureExise", QStringLiteral("Company Exise Details - Modify"),
                      "objConfigExise"),
      objConfigExise(std::make_shared<clsConfigFeatureExise>())
{
    // Index 1 takes the first caption and row 0; index 8 takes "Commissionerate" and row 7.
    for (int index = 1; index <= 8; ++index)
        AddText(index, QString::fromLatin1(kCaptions[index - 1]), QStringLiteral("P"), 0, index - 1, 50);
    AddText(9, QStringLiteral("Enable Special/Additional Excise Duty Reporting"), QStringLiteral("Y"), 0, 8)
        ->setText(QStringLiteral("Yes"));
    // The list starts empty because FillAedSedMethod supplies its rows.
    AddPickList(10, QStringLiteral("Type of Duty"), {}, 0, 9);
    FillAedSedMethod();
    Finish();
}

frmConfigFeatureExise::~frmConfigFeatureExise() = default;

clsConfigRecord* frmConfigFeatureExise::Record()
{
    return objConfigExise.get();
}

void frmConfigFeatureExise::FillAedSedMethod()
{
    FillPickList(10, {QStringLiteral("AED"), QStringLiteral("SED")});
}

int frmConfigFeatureExise::GetAedSedMethod()
{
    // The comparison is exact, so the names must stay the same as those put in by FillAedSedMethod
    // and returned by SetAedSedMethod.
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

void frmConfigFeatureExise::ClassToControl()
{
    clsConfigFeatureExise& r = *objConfigExise;
    // Field 6 receives texts[5], the Devision value, under the caption "Division".
    const QString texts[] = {r.ExiseRegNo(), r.EccCode(),   r.PLANo(),           r.Range(),
                             r.RangeAddress(), r.Devision(), r.DevisionAddress(), r.Collectorate()};
    for (int index = 1; index <= 8; ++index)
        Text(index)->setText(texts[index - 1]);
    modEntryFunction::TextBox_Let(*Text(9), r.EnableAED());
    // A stored code 2 is shown as "SED"; code 0 leaves the field empty, which is read back as 0.
    modEntryFunction::ComboBox_Let(*Combo(10), *List(10), SetAedSedMethod(r.AED_SEDCode()));
}

bool frmConfigFeatureExise::ControlToClass()
{
    clsConfigFeatureExise& r = *objConfigExise;
    r.setExiseRegNo(Text(1)->Text());
    r.setEccCode(Text(2)->Text());
    r.setPLANo(Text(3)->Text());
    r.setRange(Text(4)->Text());
    r.setRangeAddress(Text(5)->Text());
    r.setDevision(Text(6)->Text());
    r.setDevisionAddress(Text(7)->Text());
    r.setCollectorate(Text(8)->Text());
    r.setEnableAED(modEntryFunction::TextBox_Get(*Text(9)).toBool());
    r.setAED_SEDCode(GetAedSedMethod());
    return true;
}

void frmConfigFeatureExise::HandOver()
{
    // The reset comes last, since it empties the pointer that is being handed on.
    if (clsCompany* company = OpenCompany())
        company->setConfigExcise(objConfigExise);
    objConfigExise.reset();
}
