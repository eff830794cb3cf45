#include "frmConfigInvLabel.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

// Name boxes and their labels (1 to 8); the switch box of labels 1 to 7 is 7 + (label - 1).
constexpr int kNameBox[] = {0, 1, 2, 3, 4, 5, 6, 14};
constexpr int kFifthInUseBox = 15;

bool IsNameBox(int index)
{
    return (index >= 0 && index <= 6) || index == 14;
}

} // namespace

frmConfigInvLabel::frmConfigInvLabel(QWidget* parent, const QString& Name1)
    : frmConfigWindow(parent, "frmConfigInvLabel", QStringLiteral("Inventory Label Setup"), "objConfigInvLabel"),
      m_name1(Name1), objConfigInvLabel(std::make_shared<clsConfigInvLabel>())
{
    AddCaption(101, QStringLiteral("Current Label Names"), 0, 0);
    AddCaption(102, QStringLiteral("Assign New Label Names"), 0, 1);
    AddCaption(103, QStringLiteral("Attach With Item Creation"), 0, 2);
    // Grid rows: 1 to 5 labels 1 to 5, 6 the fifth classification's switch, 7 and 8 labels 6
    // and 7, 9 label 8.
    const auto labelRow = [this](int label, int gridRow) {
        const int box = kNameBox[label - 1];
        AddCaption(box, QString(), gridRow, 0);
        AddBox(box, QStringLiteral("P"), gridRow, 1, 80);
        if (label <= 7)
            AddBox(7 + label - 1, QStringLiteral("Y"), gridRow, 2)->setText(QStringLiteral("No"));
    };
    for (int label = 1; label <= 5; ++label)
        labelRow(label, label);
    AddCaption(104, QStringLiteral("Display for Working"), 6, 1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddBox(kFifthInUseBox, QStringLiteral("Y"), 6, 2)->setText(QStringLiteral("No"));
    labelRow(6, 7);
    labelRow(7, 8);
    labelRow(8, 9);

    std::shared_ptr<clsConfigFeatureInventory> inventory;
    if (clsCompany* company = OpenCompany())
        inventory = company->ConfigInventory();
    if (inventory && !inventory->MaintainItemSplFeature()) {
        for (int label = 1; label <= 4; ++label) {
            Label(label - 1)->hide();
            Text(label - 1)->hide();
            Text(7 + label - 1)->hide();
        }
    }
    if (inventory && !inventory->MaintainSalesMan()) {
        Label(14)->hide();
        Text(14)->hide();
    }
    for (int index = 0; index <= 14; ++index) {
        if (!IsNameBox(index))
            continue;
        SmartTextBox* box = Text(index);
        connect(box, &SmartTextBox::Validate, this, [box](bool& Cancel) {
            if (box->Text().trimmed().isEmpty()) {
                modGloble::ShowMessage(QStringLiteral("Label Name Must Be Enter"), clsInformation::IconStop,
                                       clsInformation::StyleOk);
                Cancel = true;
            }
        });
    }
    objConfigInvLabel->setConfigType(m_name1);
    Finish();
    adjustSize();
}

frmConfigInvLabel::~frmConfigInvLabel() = default;

clsConfigRecord* frmConfigInvLabel::Record()
{
    return objConfigInvLabel.get();
}

QString frmConfigInvLabel::SavedMessage() const
{
    return QStringLiteral("Label Setup Successfully Changed");
}

void frmConfigInvLabel::ClassToControl()
{
    clsConfigInvLabel& r = *objConfigInvLabel;
    for (int label = 1; label <= 8; ++label) {
        const int box = kNameBox[label - 1];
        Label(box)->setText(r.Label(label));
        modEntryFunction::TextBox_Let(*Text(box), r.Label(label));
    }
    for (int label = 1; label <= 7; ++label)
        modEntryFunction::TextBox_Let(*Text(7 + label - 1), r.Apply(label));
    modEntryFunction::TextBox_Let(*Text(kFifthInUseBox), r.Apply11());
}

bool frmConfigInvLabel::ControlToClass()
{
    clsConfigInvLabel& r = *objConfigInvLabel;
    for (int label = 1; label <= 8; ++label)
        r.setLabel(label, modEntryFunction::TextBox_Get(*Text(kNameBox[label - 1])).toString());
    for (int label = 1; label <= 7; ++label)
        r.setApply(label, modEntryFunction::TextBox_Get(*Text(7 + label - 1)).toBool());
    r.setApply11(modEntryFunction::TextBox_Get(*Text(kFifthInUseBox)).toBool());
    return true;
}

bool frmConfigInvLabel::ValidateFields()
{
    // A hidden name cannot take the focus; it is saved as it was loaded.
    for (int index = 0; index <= 14; ++index) {
        if (!IsNameBox(index))
            continue;
        SmartTextBox* box = Text(index);
        if (box->isHidden())
            continue;
        if (box->Text().trimmed().isEmpty()) {
            modGloble::ShowMessage(QStringLiteral("Label Name Must Be Enter"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            box->setFocus();
            return false;
        }
    }
    return true;
}

void frmConfigInvLabel::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigInvLabel(objConfigInvLabel);
    objConfigInvLabel.reset();
}

