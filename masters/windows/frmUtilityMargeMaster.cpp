/*
 * Runs the merge dialog for two masters of one kind. Construction builds the heading and two empty
 * lists; setting the kind then writes the caption and fills both lists. Merge turns the two fields
 * into codes, passes them through a chain of checks with the user's question in between, and hands
 * kind, source and target to the merge object. A refused check shows its message, puts the focus
 * on a field and returns false, while exceptions are reported here and do not reach the caller.
 */
#include "frmUtilityMargeMaster.h"
#include "clsUserAction.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "modBusy.h"
#include "modCommon.h"

#include <QLabel>

namespace {

const QString kCaption = QStringLiteral("Marge Master");
// Key under which the constructor adds the heading and setFormType finds it again to change its
// text.
constexpr int kHeading = 101;
// Source and target indexes serve the list, its field, its picked code and its path alike, so each
// pair must stay on one number.
constexpr int kSource = 0;
constexpr int kTarget = 1;

// What the caption adds for the kind.
QString CaptionSuffix(int formType)
{
    switch (formType) {
    case 2:
        return QStringLiteral(" - Account Names");
    case 6:
        return QStringLiteral(" - Item Names");
    case 51:
        return QStringLiteral(" - Size Names");
    case 52:
        return QStringLiteral(" - Shade Names");
    // The suffix for this kind comes from the open company's labels. With no company open or no
    // labels, the caption reads "Marge Master - Sole".
    case 53: {
        const clsCompany* company = OpenCompany();
        const auto labels = company ? company->ConfigInvLabel() : nullptr;
        return QStringLiteral(" - ") + (labels ? labels->Label5() : QStringLiteral("Sole"));
    }
    default:
        return QString();
    }
}

} // namespace

frmUtilityMargeMaster::frmUtilityMargeMaster(QWidget* parent)
    : frmRecordWindow(parent, "frmUtilityMargeMaster", kCaption, "objMargeMaster")
{
    AddHeading(kCaption, kHeading);
    // The lists are read once the kind is known (FormType).
    // Names are long: the fields and their lists are wider than a settings field.
    AddMasterList(kSource, QStringLiteral("Select Source Master"), 0, 4, 0, 0, 4995);
    AddMasterList(kTarget, QStringLiteral("Marge With Target"), 0, 4, 0, 1, 4995);
    setMainButtonCaption(QStringLiteral("&Merge"));
    Finish();
}

QDialog* frmUtilityMargeMaster::Create(QWidget* owner)
{
    return new frmUtilityMargeMaster(owner);
}

void frmUtilityMargeMaster::setFormType(int value)
{
    m_formType = value;
    // Built from the constant each time, not from the current title, so setting the kind again
    // replaces the suffix instead of adding a second one.
    const QString caption = kCaption + CaptionSuffix(value);
    setWindowTitle(caption);
    Label(kHeading)->setText(caption);
    ShowBusy(QStringLiteral("Loading . . ."));
    // A failure while filling the source list skips the target list too, but the busy display is
    // still taken down because HideBusy stands after the catch.
    try {
        StepBusy(QStringLiteral("Load Parent Group . . ."));
        setMasterListRows(kSource, value);
        setMasterListRows(kTarget, value);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_Load"));
    }
    HideBusy();
}

QString frmUtilityMargeMaster::PickedPath(int index) const
{
    const SmartComboList* list = List(index);
    // With no row chosen the path is empty; the row test also keeps a negative row out of
    // TextMatrix.
    return list && list->Row() >= 0 ? list->TextMatrix(list->Row(), 3) : QString();
}

bool frmUtilityMargeMaster::Merge()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    try {
        SmartTextBox* source = Combo(kSource);
        SmartTextBox* target = Combo(kTarget);
        // An emptied field gives code 0 whatever row its list still holds, and 0 means "nothing
        // chosen" in the checks below.
        const qint64 sourceCode = source->Text().isEmpty() ? 0 : PickedCode(kSource);
        const qint64 targetCode = target->Text().isEmpty() ? 0 : PickedCode(kTarget);
        // One master under its name and its alias is the same master, even before the field
        // is left and shows the name.
        if (source->Text() == target->Text() || (sourceCode != 0 && sourceCode == targetCode)) {
            modGloble::ShowMessage(QStringLiteral("Source && Target Master Name Not Be Same"),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            source->setFocus();
            return false;
        }
        // Answer 1 stops the merge and any other answer goes on. The question comes before the
        // empty-field checks: with source "A" and an empty target the user is asked first and only
        // then told to enter the target.
        if (modGloble::ShowMessage(QStringLiteral("Do You Want Marge Masters ???"), clsInformation::IconWarning,
                                   clsInformation::StyleYesNo)
            == 1) {
            source->setFocus();
            return false;
        }
        if (sourceCode == 0) {
            modGloble::ShowMessage(QStringLiteral("Please Enter Source Master Name"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            source->setFocus();
            return false;
        }
        if (targetCode == 0) {
            modGloble::ShowMessage(QStringLiteral("Please Enter Target Master Name"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            target->setFocus();
            return false;
        }
        // Both codes are known to be non-zero here, so the paths compared belong to chosen rows.
        if (!clsUtilityMargeMaster::SameParentGroup(PickedPath(kSource), sourceCode, PickedPath(kTarget),
                                                    targetCode)) {
            modGloble::ShowMessage(QStringLiteral("Master Name Must Be In\r\nSame Parent Group Lavel"),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            source->setFocus();
            return false;
        }
        qint32 type = m_formType, from = qint32(sourceCode), to = qint32(targetCode);
        // A false result ends the command without a message or a focus change from this method.
        if (!m_merge.MargeMaster(type, from, to))
            return false;
        modGloble::ShowMessage(QStringLiteral("Source Master Successfully\r\nMarged With Target Master"),
                               clsInformation::IconInformation, clsInformation::StyleOk);
        source->setFocus();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}
