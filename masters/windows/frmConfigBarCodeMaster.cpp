#include "frmConfigBarCodeMaster.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "modEntryFunction.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

enum Field { Name = 1, Width, ItemName, Shade, Size, MRP, BarCodeString, LabelTemplate, ItemSerial };
// The captions heading the lengths.
constexpr int FieldNameHeading = 11, FieldLengthHeading = 12;

frmMasterWindow::Kind FormatKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = clsConfigBarCodeMaster::Kind;
    kind.addCaption = QStringLiteral("BarCode Format - Add");
    kind.modifyCaption = QStringLiteral("BarCode Format - Modify");
    // The formats page with Ctrl+Page Down and Ctrl+Page Up; the plain keys stay in the field.
    kind.pageWithControl = true;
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
        // The lengths of the label's fields stand under their headings.
        if (l.field == ItemName) {
            AddCaption(FieldNameHeading, QStringLiteral("Name of field"), row, 0);
            AddCaption(FieldLengthHeading, QStringLiteral("Length of field"), row++, 1);
        }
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
    // The template is a few lines of text: Enter starts a new line, Tab leaves the box; the
    // window's keys (F12, paging) work here as in the other fields.
    AddCaption(LabelTemplate, QStringLiteral("Label Printing Format"), row, 0);
    m_labelTemplate = new QPlainTextEdit(this);
    m_labelTemplate->setObjectName(QStringLiteral("txtSmartText_8"));
    m_labelTemplate->setTabChangesFocus(true);
    m_labelTemplate->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_labelTemplate->setMinimumWidth(400);
    m_labelTemplate->setFixedHeight(m_labelTemplate->fontMetrics().lineSpacing() * 6);
    m_labelTemplate->installEventFilter(this);
    PlaceInGrid(m_labelTemplate, row++, 1);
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
    ShowLabelTemplate(clsConfigBarCodeMaster::DefaultLabelTemplate(shade, size));
}

// The record keeps the template's lines joined by "\r\n"; the box shows them as lines.
void frmConfigBarCodeMaster::ShowLabelTemplate(const QString& stored)
{
    QString lines = stored;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_labelTemplate->setPlainText(lines);
}

void frmConfigBarCodeMaster::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    ShowLabelTemplate(objConfigBarCodeMaster.ColumnValue(QStringLiteral("C1")).toString());
}

// The template as the record stores it: its lines joined by "\r\n".
QString frmConfigBarCodeMaster::StoredTemplate() const
{
    QString stored = m_labelTemplate->toPlainText();
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return stored;
}

bool frmConfigBarCodeMaster::ValidateKind()
{
    return TextFitsColumn(m_labelTemplate, QStringLiteral("Label Printing Format"), QStringLiteral("C1"), StoredTemplate());
}

bool frmConfigBarCodeMaster::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    const QString stored = StoredTemplate();
    if (!objConfigBarCodeMaster.setColumnValue(QStringLiteral("C1"), stored)) {
        m_labelTemplate->setFocus();
        return false;
    }
    return true;
}
