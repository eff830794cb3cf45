/*
 * Builds the window that edits a company's general features: currency texts, number and date
 * formats, printing and auto backup. The constructor gives each field an index, and ClassToControl
 * and ControlToClass use those same indexes to carry values between the fields and the record in
 * objConfigFeature. BeforeSave turns a save down while no printing mode is chosen. HandOver gives
 * the record to the open company and empties the window's pointer; the two copying methods
 * dereference that pointer, so neither may run afterwards.
 */
#include "frmConfigFeature.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"

frmConfigFeature::frmConfigFeature(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeature", QStringLiteral("Company Features Modify"), "objConfigFeature"),
      objConfigFeature(std::make_shared<clsConfigFeature>())
{
    AddText(0, QStringLiteral("Currency Symbol"), QStringLiteral("P"), 0, 0, 20);
    AddText(1, QStringLiteral("Currency String"), QStringLiteral("P"), 0, 1, 20);
    AddText(2, QStringLiteral("Currency Sub-String"), QStringLiteral("P"), 0, 2, 20);
    // The texts offered here are also what ControlToClass reads back and stores, so rewording an
    // entry changes the stored value as well as the display.
    AddPickList(3, QStringLiteral("Format For Display Numbers"), {QStringLiteral("9,99,999.00"), QStringLiteral("999,999.00")},
                0, 3);
    AddPickList(4, QStringLiteral("Date Format"), {QStringLiteral("DD/MM/YYYY"), QStringLiteral("MM/DD/YYYY")}, 0, 4);
    AddPickList(5, QStringLiteral("Date Separator"), {QStringLiteral("/"), QStringLiteral("-"), QStringLiteral(".")}, 0, 5);
    // AddText returns the new box, and RequireNumber ties it to its caption and limits, here 0 to
    // 9.
    RequireNumber(AddText(6, QStringLiteral("Currency Decimal Place"), QStringLiteral("N"), 0, 6),
                  QStringLiteral("Currency Decimal Place"), 0, 9);
    AddText(7, QStringLiteral("Follow Excise rules for Invoicing"), QStringLiteral("Y"), 0, 7);
    AddText(8, QStringLiteral("Enable TDS Reporting"), QStringLiteral("Y"), 0, 8);
    AddText(9, QStringLiteral("Enable Auto Backup for Company"), QStringLiteral("Y"), 0, 9);
    // The index names the field and the last number is its row: index 13 stands in row 10, between
    // index 9 in row 9 and index 10 in row 11. To move a field, change its row and leave the
    // index, which the copying methods rely on.
    RequireNumber(AddText(13, QStringLiteral("Auto Backup On Non Work (After Min)"), QStringLiteral("N"), 0, 10),
                  QStringLiteral("Auto Backup On Non Work (After Min)"), 0, 32767);
    // The lower limit comes from the record class, so the window and the record share one minimum.
    // The half page below starts at 0.
    RequireNumber(AddText(10, QStringLiteral("Rows Print Per Page (FULL)"), QStringLiteral("N"), 0, 11),
                  QStringLiteral("Rows Print Per Page (FULL)"), clsConfigFeature::MinLinePerPage, 32767);
    RequireNumber(AddText(11, QStringLiteral("Rows Print Per Page (Half)"), QStringLiteral("N"), 0, 12),
                  QStringLiteral("Rows Print Per Page (Half)"), 0, 32767);
    AddPickList(12, QStringLiteral("Printing Mode"), {QStringLiteral("DOS"), QStringLiteral("WINDOWS")}, 0, 13);
    Finish();
}

frmConfigFeature::~frmConfigFeature() = default;

// Lends the record while the window keeps its hold on it; the result is null once HandOver has
// run.
clsConfigRecord* frmConfigFeature::Record()
{
    return objConfigFeature.get();
}

bool frmConfigFeature::BeforeSave()
{
    if (Combo(12)->Text().isEmpty()) {
        modGloble::ShowMessage(QStringLiteral("Printing Mode Must Be Enter"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        Combo(12)->setFocus();
        return false;
    }
    return true;
}

void frmConfigFeature::ClassToControl()
{
    clsConfigFeature& r = *objConfigFeature;
    Text(0)->setText(r.CurrencySymbol());
    Text(1)->setText(r.CurrencyString());
    Text(2)->setText(r.CurrencySubString());
    // A pick list is handled as a pair, the box and the list with the same index, here and when it
    // is read back.
    modEntryFunction::ComboBox_Let(*Combo(3), *List(3), r.FormatDisplayNumber());
    modEntryFunction::ComboBox_Let(*Combo(4), *List(4), r.DateFormat());
    modEntryFunction::ComboBox_Let(*Combo(5), *List(5), r.DateSeperator());
    Text(6)->setText(r.CurrencyDecimalPlace());
    modEntryFunction::TextBox_Let(*Text(7), r.EnableExcise());
    modEntryFunction::TextBox_Let(*Text(8), r.EnableTDS());
    modEntryFunction::TextBox_Let(*Text(9), r.EnableAutoBackup());
    modEntryFunction::TextBox_Let(*Text(10), r.LinePerPage());
    modEntryFunction::TextBox_Let(*Text(11), r.LinePerPage1());
    modEntryFunction::ComboBox_Let(*Combo(12), *List(12), r.PrintingMode());
    modEntryFunction::TextBox_Let(*Text(13), r.AutoBackupTime());
}

bool frmConfigFeature::ControlToClass()
{
    // Mirrors ClassToControl index by index. A field missing here would show its value but lose
    // what the user typed.
    clsConfigFeature& r = *objConfigFeature;
    r.setCurrencySymbol(Text(0)->Text());
    r.setCurrencyString(Text(1)->Text());
    r.setCurrencySubString(Text(2)->Text());
    r.setFormatDisplayNumber(modEntryFunction::ComboBox_Get(*Combo(3), *List(3)));
    r.setDateFormat(modEntryFunction::ComboBox_Get(*Combo(4), *List(4)));
    r.setDateSeperator(modEntryFunction::ComboBox_Get(*Combo(5), *List(5)));
    r.setCurrencyDecimalPlace(Text(6)->Text());
    r.setEnableExcise(modEntryFunction::TextBox_Get(*Text(7)).toBool());
    r.setEnableTDS(modEntryFunction::TextBox_Get(*Text(8)).toBool());
    r.setEnableAutoBackup(modEntryFunction::TextBox_Get(*Text(9)).toBool());
    r.setLinePerPage(Number(Text(10)));
    r.setLinePerPage1(Number(Text(11)));
    r.setPrintingMode(modEntryFunction::ComboBox_Get(*Combo(12), *List(12)));
    r.setAutoBackupTime(Number(Text(13)));
    return true;
}

void frmConfigFeature::HandOver()
{
    // The record must be passed on before the reset below; the other way round the company would
    // be given a null pointer. With no company open, the window just lets go of it.
    if (clsCompany* company = OpenCompany())
        company->setConfigGenral(objConfigFeature);
    objConfigFeature.reset();
}

