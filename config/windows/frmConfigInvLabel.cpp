#include "frmConfigInvLabel.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "modCommon.h"

#include <QLabel>

namespace {

// Name boxes and their labels (1 to 8); the switch box of labels 1 to 7 is 7 + (label - 1).
constexpr int kNameBox[] = {0, 1, 2, 3, 4, 5, 6, 14};
const char* const kNameColumn[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"};
const char* const kApplyColumn[] = {"B1", "B2", "B3", "B4", "B5", "B6", "B7"};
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
    // Label n's name is column Sn, its switch Bn.
    const auto labelRow = [this](int label, int gridRow) {
        const int box = kNameBox[label - 1];
        AddCaption(box, QString(), gridRow, 0);
        Bind(AddBox(box, QStringLiteral("P"), gridRow, 1, 80), kNameColumn[label - 1]);
        if (label <= 7) {
            SmartTextBox* applies = AddBox(7 + label - 1, QStringLiteral("Y"), gridRow, 2);
            applies->setText(QStringLiteral("No"));
            Bind(applies, kApplyColumn[label - 1]);
        }
    };
    for (int label = 1; label <= 5; ++label)
        labelRow(label, label);
    AddCaption(104, QStringLiteral("Display for Working"), 6, 1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SmartTextBox* fifthInUse = AddBox(kFifthInUseBox, QStringLiteral("Y"), 6, 2);
    fifthInUse->setText(QStringLiteral("No"));
    Bind(fifthInUse, "B11");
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

clsRecord* frmConfigInvLabel::Record()
{
    return objConfigInvLabel.get();
}

QString frmConfigInvLabel::SavedMessage() const
{
    return QStringLiteral("Label Setup Successfully Changed");
}

void frmConfigInvLabel::ClassToControl()
{
    frmConfigWindow::ClassToControl();
    // The current names stand beside the boxes where new ones are typed.
    for (const int box : kNameBox)
        Label(box)->setText(Text(box)->Text());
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

