#include "frmConfigDocMaster.h"

#include "SmartTextBox.h"
#include "clsInformation.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

frmMasterWindow::Kind FormatKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = clsConfigDocMaster::DocFormatKind;
    kind.addCaption = QStringLiteral("Document Format - Add");
    kind.modifyCaption = QStringLiteral("Document Format - Modify");
    kind.pageWithControl = true;
    kind.emptyNameMessage = QStringLiteral("Format Name Must Be Enter");
    kind.nameTakenMessage = clsConfigDocMaster::NameTakenText();
    kind.takenIconAtSave = clsInformation::IconStop;
    return kind;
}

} // namespace

frmConfigDocMaster::frmConfigDocMaster(QWidget* parent)
    : frmMasterWindow(parent, "frmConfigDocMaster", FormatKind(), "objConfigDocMaster")
{
    setWindowTitle(QStringLiteral("Document Format"));
    AddHeading(QStringLiteral("Format"));
    AddName(Name, QStringLiteral("Format Name"), 0, 0)->setMaxLength(150);
    SmartTextBox* isDefault = AddText(IsDefault, QStringLiteral("Is Default Format"), QStringLiteral("Y"), 0, 1);
    Bind(isDefault, "B2");
    modEntryFunction::Let(*isDefault, false);
    ResetForNext(isDefault, false);
    Finish();
}

frmConfigDocMaster::~frmConfigDocMaster() = default;

QString frmConfigDocMaster::HeadingOf(int formType)
{
    switch (formType) {
    case 2: return QStringLiteral("Format - Purchase Invoice");
    case 3: return QStringLiteral("Format - Sales Return");
    case 4: return QStringLiteral("Format - Approval Receipt");
    case 9: return QStringLiteral("Format - Sales Invoice");
    case 10: return QStringLiteral("Format - Purchase Return");
    case 11: return QStringLiteral("Format - Approval Issue");
    case 12: return QStringLiteral("Format - Sales Order");
    case 13: return QStringLiteral("Format - Purchase Order");
    case 14: return QStringLiteral("Format - Receipt");
    case 15: return QStringLiteral("Format - Contra");
    case 16: return QStringLiteral("Format - Journal");
    case 17: return QStringLiteral("Format - Debit Note");
    case 18: return QStringLiteral("Format - Credit Note");
    case 19: return QStringLiteral("Format - Payment");
    case 27: return QStringLiteral("Format - Sales Voucher");
    case 28: return QStringLiteral("Format - Purchase Voucher");
    case 29: return QStringLiteral("Format - Sales Return Voucher");
    case 30: return QStringLiteral("Format - Purchase Return Voucher");
    case 34: return QStringLiteral("Format - Carrier Invoice");
    default: return QStringLiteral("Format");
    }
}

void frmConfigDocMaster::PrepareWindow()
{
    EditKind().listProperties = {{QStringLiteral("ParentGrpCode"), m_formType}, {QStringLiteral("Flag"), QStringLiteral("LIST")}};
    objConfigDocMaster.setFormatType(m_formType);
    Label(0)->setText(HeadingOf(m_formType));
}

bool frmConfigDocMaster::NameTaken(const QString& text)
{
    return objConfigDocMaster.ValidMasterName(m_formType, text) != 0;
}

bool frmConfigDocMaster::ValidateKind()
{
    if (!modEntryFunction::TextBox_Get(*Text(IsDefault)).toBool())
        return true;
    // A format being added has no code yet: any default of the type refuses it.
    const long other = clsConfigDocMaster::ValidDefaultName(m_formType);
    const long own = WindowMode() == ModifyMode ? objConfigDocMaster.Code() : 0;
    if (other == 0 || other == own)
        return true;
    Tell(clsConfigDocMaster::SecondDefaultText(), clsInformation::IconStop);
    Text(IsDefault)->setFocus();
    return false;
}

bool frmConfigDocMaster::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    objConfigDocMaster.setFormatType(m_formType);
    return true;
}
