#include "frmConfigPrintBarCode.h"

#include "SmartTextBox.h"
#include "clsConfigPrintBarCode.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"

namespace {

constexpr int kColsField = 5;
constexpr int kRowsField = 6;
constexpr int kTimesField = 7;
constexpr int kFormatField = 10;

} // namespace

frmConfigPrintBarCode::frmConfigPrintBarCode(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigPrintBarCode", QStringLiteral("Item BarCode Configuration"),
                      "objConfigPrintBarCode"),
      objConfigPrintBarCode(std::make_unique<clsConfigPrintBarCode>())
{
    const QString amount = QStringLiteral("C"), digits = QStringLiteral("N"), zero = QStringLiteral("0.00");
    AddCaption(21, QStringLiteral("Page Setup"), 0, 0);
    SmartTextBox* width = AddText1(1, QStringLiteral("Page Width"), amount, 0, 1);
    width->setText(zero);
    Bind(width, "D1");
    AddBound({2, "Height", 0, 2, "D2"}, amount, zero);
    AddCaption(22, QStringLiteral("Margin Setup"), 3, 0);
    AddBound({3, "Left Margin", 0, 4, "D3"}, amount, zero);
    AddBound({4, "Top Margin", 0, 5, "D4"}, amount, zero);
    AddCaption(23, QStringLiteral("Label Quantity Setup"), 6, 0);
    const QString nought = QStringLiteral("0");
    RequireNumber(AddBound({kColsField, "Cols", 0, 7, "I1"}, digits, nought), QStringLiteral("Cols"), 0, 32767);
    RequireNumber(AddBound({kRowsField, "Rows", 0, 8, "I2"}, digits, nought), QStringLiteral("Rows"), 0, 32767);
    RequireNumber(AddBound({kTimesField, "No of Times", 0, 9, "I3"}, digits, nought), QStringLiteral("No of Times"), 0,
                  255);
    RequireNumber(AddBound({8, "Bar Height", 0, 10, "I4"}, digits, nought), QStringLiteral("Bar Height"), 0, 255);
    Bind(AddText(9, QStringLiteral("Message"), QStringLiteral("P"), 0, 11, clsConfigPrintBarCode::MessageLength),
         "S21");
    Bind(AddPickList(kFormatField, QStringLiteral("Print Format No."),
                     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0, 12),
         "I5");
    Finish();
}

frmConfigPrintBarCode::~frmConfigPrintBarCode() = default;

clsRecord* frmConfigPrintBarCode::Record()
{
    return objConfigPrintBarCode.get();
}

bool frmConfigPrintBarCode::BeforeSave()
{
    // Checked before the password is asked for; an empty field counts as 0.
    const int times = Number(Text(kTimesField));
    if (times == 0) {
        modGloble::ShowMessage(NoOfTimesMessage(), clsInformation::IconStop, clsInformation::StyleOk);
        Text(kTimesField)->setFocus();
        return false;
    }
    if ((qint64(Number(Text(kColsField))) * Number(Text(kRowsField))) % times != 0) {
        modGloble::ShowMessage(SamePageMessage(), clsInformation::IconStop, clsInformation::StyleOk);
        Text(kRowsField)->setFocus();
        return false;
    }
    return true;
}

bool frmConfigPrintBarCode::ValidateFields()
{
    return RequirePicked(kFormatField, QStringLiteral("Print Format Number Must Be Enter"));
}

void frmConfigPrintBarCode::ClassToControl()
{
    frmConfigWindow::ClassToControl();
    // The layout number is chosen in its list by its digits.
    modEntryFunction::Let(*Combo(kFormatField), QString::number(objConfigPrintBarCode->PrintFormat()));
}
