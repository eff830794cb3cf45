/*
 * Joins two units by a factor and refuses a bad pair both when the sub unit is left and at the
 * save. SubUnitCheck and ValidateKind share PairRefusal for this, and FactorCheck and ValidateKind
 * apply the same rule to the factor. No name field is added, so the base window's name checks do
 * not run, and this window supplies its own answers for what is shown, what is cleared and what
 * the opener is told.
 */
#include "frmMasterUnitConvAdd.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"

namespace {

frmMasterWindow::Kind ConversionKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::UnitConversion;
    kind.addCaption = QStringLiteral("Unit Conversion - Add");
    kind.createdMessage = QStringLiteral("Unit Conversion Successfully Created");
    kind.modifiedMessage = QStringLiteral("Unit Conversion Successfully Modified");
    kind.deletedMessage = QStringLiteral("Unit Conversion Successfully Deleted");
    // There is no name whose change could be noticed, so each modification saved is reported to
    // the opener as a change.
    kind.renamed = frmMasterWindow::Renamed::Always;
    // A Name1 of "12" opens conversion 12 for modification; an empty text, or one that is not a
    // number, reads as 0 and opens the window in add mode.
    kind.nameIsCode = true;
    kind.listsBusyText = QStringLiteral("Load Master Name . . .");
    return kind;
}

const QString UnitWindow = QStringLiteral("frmMasterUnitAdd");

} // namespace

frmMasterUnitConvAdd::frmMasterUnitConvAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterUnitConvAdd", ConversionKind(), "objUnitConv")
{
    Bind(AddMasterList(MainUnit, QStringLiteral("Main Unit"), MasterKind::Unit, 2, 0, 0), "CM1", Entry::Code);
    Bind(AddMasterList(SubUnit, QStringLiteral("Sub Unit"), MasterKind::Unit, 2, 0, 1), "CM2", Entry::Code);
    SmartTextBox* factor = AddText(Factor, QStringLiteral("Conv. Factor"), QStringLiteral("Q"), 0, 2);
    // The starting 0 is a value FactorCheck refuses, so a factor has to be entered before the
    // field can be left.
    modEntryFunction::TextBox_Let(*factor, 0);
    Bind(factor, "D1");
    for (int field : {MainUnit, SubUnit}) {
        List(field)->setTag(QStringLiteral("5"));
        OfferMaster(field, UnitWindow);
    }
    connect(Combo(SubUnit), &SmartTextBox::Validate, this, &frmMasterUnitConvAdd::SubUnitCheck);
    connect(factor, &SmartTextBox::Validate, this, &frmMasterUnitConvAdd::FactorCheck);
    Finish();
}

frmMasterUnitConvAdd::~frmMasterUnitConvAdd() = default;

void frmMasterUnitConvAdd::PrepareWindow()
{
    // A conversion keeps its units: only the factor can change.
    const bool adding = WindowMode() == AddMode;
    Combo(MainUnit)->setEnabled(adding);
    Combo(SubUnit)->setEnabled(adding);
}

QString frmMasterUnitConvAdd::UnitName(int field) const
{
    return ChosenName(field);
}

// The main unit stands in for the missing name: the base window asks this to decide whether
// something must be cleared before another record is shown.
bool frmMasterUnitConvAdd::ShowsMaster() const
{
    return !Combo(MainUnit)->Text().isEmpty();
}

QString frmMasterUnitConvAdd::NameForOpener() const
{
    return UnitName(MainUnit);
}

// Takes the place of the base version, which empties just the fields registered for clearing; none
// is registered here, so a new field must be added to this list by hand.
void frmMasterUnitConvAdd::ClearControls()
{
    ForgetStoredMasters();
    modEntryFunction::DataCombo_Let(*Combo(MainUnit), *List(MainUnit), QString());
    modEntryFunction::DataCombo_Let(*Combo(SubUnit), *List(SubUnit), QString());
    modEntryFunction::TextBox_Let(*Text(Factor), 0);
}

// Sets the icon only along with a refusal. Callers make sure the sub unit is chosen first, because
// two empty names would compare as the same unit.
QString frmMasterUnitConvAdd::PairRefusal(int* icon)
{
    const QString main = UnitName(MainUnit);
    const QString sub = UnitName(SubUnit);
    // Compared before the look-up and without regard to case, so "Kg" and "KG" count as one unit.
    if (main.compare(sub, Qt::CaseInsensitive) == 0) {
        *icon = clsInformation::IconWarning;
        return QStringLiteral("Main Unit Or Sub Unit Not Same");
    }
    if (!objUnitConv.ValidUnitConversion(main, sub)) {
        *icon = clsInformation::IconStop;
        return QStringLiteral("Unit Conversion Already Exists");
    }
    return QString();
}

// An empty sub unit may be left here; ValidateKind is what demands it.
void frmMasterUnitConvAdd::SubUnitCheck(bool& Cancel)
{
    try {
        // The unit window opened from the field takes the focus: nothing is chosen yet.
        if (UnitName(SubUnit).isEmpty() || modGloble::SubMasterOpen())
            return;
        int icon = 0;
        const QString refusal = PairRefusal(&icon);
        if (!refusal.isEmpty()) {
            Tell(refusal, icon);
            Cancel = true;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo_Validate"));
    }
}

// 0 and negative factors hold the focus in the field, while a fraction such as 0.5 passes.
void frmMasterUnitConvAdd::FactorCheck(bool& Cancel)
{
    if (modEntryFunction::TextBox_Get(*Text(Factor)).toDouble() <= 0) {
        Tell(QStringLiteral("Unit Conversion Must Be None Zero Or Positive Value"), clsInformation::IconWarning);
        Cancel = true;
    }
}

bool frmMasterUnitConvAdd::ValidateKind()
{
    // An empty field names no unit, whatever row its list still highlights. A new conversion
    // needs a unit of each list too (a text that names none would store no unit); a stored
    // one shows its units, discontinued ones too.
    const bool adding = WindowMode() == AddMode;
    // While adding, the text "Kgx" that matches no unit counts as missing; in modify mode any text
    // that is not blank is enough.
    const auto missing = [this, adding](int field) {
        return Combo(field)->Text().trimmed().isEmpty() || (adding && UnitName(field).isEmpty());
    };
    // The order of the rows is the order of the messages: with everything empty, the main unit is
    // asked for first.
    const struct
    {
        int field;
        bool empty;
        const char* message;
    } required[] = {
        {MainUnit, missing(MainUnit), "Main Unit Must Be Enter"},
        {SubUnit, missing(SubUnit), "Sub Unit Must Be Enter"},
        {Factor, modEntryFunction::TextBox_Get(*Text(Factor)).toDouble() <= 0,
         "Unit Conversion Must Be None Zero Or Positive Value"},
    };
    for (const auto& r : required) {
        if (!r.empty)
            continue;
        Tell(QString::fromLatin1(r.message), clsInformation::IconWarning);
        (r.field == Factor ? Text(r.field) : Combo(r.field))->setFocus();
        return false;
    }
    // A stored conversion keeps its units; a new one must join two units not yet joined.
    if (adding) {
        int icon = 0;
        // Both units are known to be chosen by now, as the loop above has returned otherwise.
        const QString refusal = PairRefusal(&icon);
        if (!refusal.isEmpty()) {
            Tell(refusal, icon);
            Combo(SubUnit)->setFocus();
            return false;
        }
    }
    return true;
}
