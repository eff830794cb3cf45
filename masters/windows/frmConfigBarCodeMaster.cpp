#include "frmConfigBarCodeMaster.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

enum Field { Name = 1, Width, ItemName, Shade, Size, MRP, BarCodeString, LabelTemplate, ItemSerial };

frmMasterWindow::Kind FormatKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = clsConfigBarCodeMaster::Kind;
    kind.addCaption = QStringLiteral("BarCode Format - Add");
    kind.modifyCaption = QStringLiteral("BarCode Format - Modify");
    return kind;
}

// The user's names of inventory labels 6 and 7 ("Shade" and "Size" unless renamed).
std::pair<QString, QString> ShadeAndSizeLabels()
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels)
        return {QStringLiteral("Shade"), QStringLiteral("Size")};
    return {labels->Label6(), labels->Label7()};
}

} // namespace

frmConfigBarCodeMaster::frmConfigBarCodeMaster(QWidget* parent)
    : frmMasterWindow(parent, "frmConfigBarCodeMaster", FormatKind(), "objConfigBarCodeMaster")
{
    setWindowTitle(QStringLiteral("BarCode Master"));
    AddHeading(QStringLiteral("BarCode Format Master"));
    const auto [shade, size] = ShadeAndSizeLabels();
    AddName(Name, QStringLiteral("Name"), 0, 0);
    const struct
    {
        Field field;
        QString caption;
        const char* column;
    } lengths[] = {
        {Width, QStringLiteral("Width"), "CM1"},   {ItemName, QStringLiteral("Item Name"), "CM2"},
        {Shade, shade, "CM3"},                     {Size, size, "CM4"},
        {MRP, QStringLiteral("MRP"), "CM5"},
    };
    int row = 1;
    for (const auto& l : lengths) {
        SmartTextBox* box = AddText(l.field, l.caption, QStringLiteral("N"), 0, row++);
        Bind(box, l.column);
        RequireNumber(box, l.caption, 0, 32767);
        modEntryFunction::Let(*box, 0);
        ResetForNext(box, 0);
    }
    SmartTextBox* barCode = AddText(BarCodeString, QStringLiteral("BarCode String"), QStringLiteral("P"), 0, row++, 150);
    Bind(barCode, "PrintName", Entry::Text);
    SmartTextBox* serial =
        AddText(ItemSerial, QStringLiteral("Maintain for Item Serail Number"), QStringLiteral("Y"), 0, row++);
    Bind(serial, "B2");
    modEntryFunction::Let(*serial, false);
    SmartTextBox* label = AddText(LabelTemplate, QStringLiteral("Label Printing Format"), QStringLiteral("P"), 0, row++, 255);
    Bind(label, "C1", Entry::Text);
    label->setMinimumWidth(400);
    const clsCompany* company = OpenCompany();
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    if (!inventory || !inventory->ItemSerailNumber()) {
        Label(ItemSerial)->hide();
        serial->hide();
    }
    Finish();
}

frmConfigBarCodeMaster::~frmConfigBarCodeMaster() = default;

void frmConfigBarCodeMaster::PrepareWindow()
{
    if (!Name1().isEmpty())
        return;
    const auto [shade, size] = ShadeAndSizeLabels();
    Text(BarCodeString)->setText(clsConfigBarCodeMaster::DefaultBarCodeString(shade, size));
    Text(LabelTemplate)->setText(clsConfigBarCodeMaster::DefaultLabelTemplate(shade, size));
}
