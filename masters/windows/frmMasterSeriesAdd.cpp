/*
 * Adapts the general master window to voucher series, whose names count within a voucher type. The
 * constructor describes the window and binds its fields to the record, and the overrides adjust
 * what the base class does on preparing, showing, checking and clearing.
 */
#include "frmMasterSeriesAdd.h"

#include "MasterKind.h"
#include "SmartTextBox.h"

namespace {

constexpr int PrefixLength = 150;

frmMasterWindow::Kind SeriesKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::VoucherSeries;
    kind.addCaption = QStringLiteral("Series Master - Add");
    kind.modifyCaption = QStringLiteral("Series Master - Modify");
    kind.saveEmptyNameMessage = QStringLiteral("Series Name Must Be Enter");
    kind.saveEmptyNameIcon = clsInformation::IconStop;
    kind.listWindow = QStringLiteral("frmMasterStdNarrationList");
    kind.listProperties = {{QStringLiteral("Flag"), QStringLiteral("SERIES")}};
    kind.modifyPasswordOnAdd = true;
    kind.blankNamePassesField = true;
    return kind;
}

} // namespace

frmMasterSeriesAdd::frmMasterSeriesAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterSeriesAdd", SeriesKind(), "objMasterSeries")
{
    AddHeading(QStringLiteral("Add Series"), 100);
    // Entry::Code binds the code of the chosen voucher type, not its text.
    Bind(AddVoucherTypeList(VoucherType, QStringLiteral("Voucher Type"), 0, 0), "ParentGrp", Entry::Code);
    AddName(SeriesName, QStringLiteral("Series Name"), 0, 1);
    // The prefix has no property of its own in the binding: it is kept in the record's PrintName.
    Bind(AddText(Prefix, QStringLiteral("Vch Prefix"), QStringLiteral("P"), 0, 2, PrefixLength), "PrintName");
    Finish();
}

frmMasterSeriesAdd::~frmMasterSeriesAdd() = default;

void frmMasterSeriesAdd::PrepareWindow()
{
    // A stored series keeps its voucher type.
    Combo(VoucherType)->setEnabled(WindowMode() == AddMode);
}

void frmMasterSeriesAdd::ClassToControl()
{
    // The base fills the controls first; only then does an empty type field show that the stored
    // type was not found.
    frmMasterWindow::ClassToControl();
    // A voucher type the company no longer uses is still shown.
    if (Combo(VoucherType)->Text().isEmpty())
        Combo(VoucherType)->setText(objMasterSeries.VchName());
}

// True means the name is refused. "A" under one voucher type does not block "A" under another.
// When altering, the type comes from the record, as its field is disabled then.
bool frmMasterSeriesAdd::NameTaken(const QString& text)
{
    // Names are unique within their voucher type only.
    const long type = WindowMode() == AddMode ? long(PickedCode(VoucherType)) : objMasterSeries.VchCode();
    QString name = text;
    return !objMasterSeries.ValidSeriesName(name, type);
}

void frmMasterSeriesAdd::ClearControls()
{
    // The voucher type and the prefix stay for the next series.
    frmMasterWindow::ClearControls();
    // Comes after the base call so that the focus ends here.
    Combo(VoucherType)->setFocus();
}
