/*
 * Edits a company's inventory options, most of them built from a table that binds each field to a
 * record column. The base class copies the bound fields; the valuation method is converted between
 * name and code here, around those base calls. The switches for separate accounts with items and
 * with vouchers exclude each other, which is tested when one of them is validated and again in
 * BeforeSave. HandOver passes the finished record to the open company and empties the pointer, so
 * it must come after the copying.
 */
#include "frmConfigFeatureInventory.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modVoucherType.h"

#include "clsFocusRules.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// Dividing a measure in twips by this gives the pixels that the widget sizes need.
constexpr modTwips::Unit Twips{};
// Indexes of the fields that the code below treats one by one. Those that also stand in kFields,
// such as 8, 10, 22, 27 and 32, must keep the same number there, or the rules would act on another
// field.
constexpr int DecimalsField = 1;
constexpr int ValuationField = 2;
constexpr int AllocateField = 8;
constexpr int ItemAccountsField = 10;
constexpr int VoucherAccountsField = 22;
constexpr int LinkField = 27;
constexpr int AddSizeField = 32;
constexpr int TaxTypeField = 35;
// The last field of the order of entry.
constexpr int LastField = 34;

// Chooses the entry tag of a field through Tag(): "Y", "N" or "Q".
enum Kind { YesNo, Whole, Quantity };

// A row that gives only the bound part becomes a Yes/No field starting at "Yes". Values are
// matched by position, so a row that starts at another text must name its kind too, as index 34
// does with YesNo and "No".
struct Field
{
    frmRecordWindow::BoundField bound;
    Kind kind = YesNo;
    const char* initial = "Yes";
};

// The Yes/No, whole-number and quantity options in the order of entry, down the left column
// and then down the right one (the decimals and the two pick lists stand in their places
// below); column 0 left, 1 right.
const Field kFields[] = {
    {{3, "Mfg && Exp Date for Shade", 0, 2, "B12"}},
    {{4, "Update Sales Price in Master", 0, 3, "B13"}},
    {{15, "Use Diff. Actual && Billed Qty", 0, 4, "B26"}},
    {{9, "MRP for Shade", 0, 5, "B18"}},
    {{10, "Separate Sales/Purchase Account with Items", 0, 6, "B19"}},
    {{11, "Separate Stock Valuation Method for Items", 0, 7, "B20"}},
    {{12, "Show Part's Last Price in Sales/Purchase Vouchers", 0, 8, "B21"}},
    {{21, "Enable Material Issue/Receipt", 0, 9, "B36"}},
    {{30, "Maintain Sales man Sale", 0, 10, "B47"}},
    {{13, "Item Bar Coding", 0, 11, "B22"}},
    {{23, "Group With Item In Invoice", 0, 12, "B38"}},
    {{25, "Set Item Critical Levels", 0, 13, "B40"}},
    {{29, "Maintain Item Special feature", 0, 14, "B46"}},
    {{31, "Update MRP in Master", 0, 15, "B48"}},
    {{33, "Default Qty for Item in Invoice", 0, 16, "D1"}, Quantity, "1.00"},
    {{5, "Enable Order Processing", 1, 0, "B14"}},
    {{6, "Enable Production", 1, 1, "B15"}},
    {{7, "Update Purc Price in Master", 1, 2, "B16"}},
    {{8, "Allocate Expenses/Purc. to Items", 1, 3, "B17"}},
    {{16, "Separate Disc. Column On Invoice", 1, 4, "B27"}},
    {{17, "Party Detl. in Cash Invoice", 1, 5, "B28"}},
    {{18, "Get Transport Detail", 1, 6, "B29"}},
    {{19, "Maintain Multi Godowns", 1, 7, "B30"}},
    {{20, "Enable Return Goods", 1, 8, "B34"}},
    {{22, "Separate Sales/Purchase Account With Vouchers", 1, 9, "B37"}},
    {{27, "(Link with Items Sales/Purchase Account)", 1, 10, "B44"}},
    {{26, "Auto Genrate Bar Codes", 1, 11, "B43"}},
    {{14, "Description with Item Master", 1, 12, "B23"}},
    {{24, "Separate Item Price Detail With Item", 1, 13, "B39"}},
    {{28, "Maintain Item Serial Number for Inventory", 1, 14, "B45"}},
    {{32, "Add Size for Fast Purchase", 1, 15, "I7"}, Whole, "2"},
    {{34, "Short Narration for Item in Invoice", 1, 16, "B49"}, YesNo, "No"},
};

QString Tag(Kind kind)
{
    switch (kind) {
    case Whole:
        return QStringLiteral("N");
    case Quantity:
        return QStringLiteral("Q");
    default:
        return QStringLiteral("Y");
    }
}

} // namespace

frmConfigFeatureInventory::frmConfigFeatureInventory(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureInventory", QStringLiteral("Company Features Inventory - Modify"),
                      "objConfigInventory"),
      objConfigInventory(std::make_shared<clsConfigFeatureInventory>())
{
    AddHeading(QStringLiteral("Inventory Features"));
    SmartTextBox* decimals = AddText1(DecimalsField, QStringLiteral("Quantity Decimal Place"), QStringLiteral("N"), 0, 0, 1);
    decimals->setAlignmentRight(true);
    decimals->setText(QStringLiteral("2"));
    // This field is made outside the table, so it has to be bound by hand; without this the base
    // class would not copy it.
    Bind(decimals, "I2");
    // The valuation method is shown by its name and kept by its code (ClassToControl and
    // ControlToClass).
    SmartTextBox* valuation =
        AddPickList(ValuationField, QStringLiteral("Stock Valuation Method"), modGloble::ValuationMethodNames(), 0, 1);
    valuation->setFixedWidth(2295 / Twips);
    List(ValuationField)->setFixedSize(2295 / Twips, 1470 / Twips);
    // The column width is given in undivided twips, unlike the fixed sizes above.
    List(ValuationField)->setColWidth(0, 2295);
    List(ValuationField)->setTag(QStringLiteral("5"));
    for (const Field& f : kFields) {
        AddBound(f.bound, Tag(f.kind), QString::fromLatin1(f.initial));
        // The tax type is a pick list, which the table cannot describe. Adding it right after
        // index 33, the last table row on the left, puts it between 33 and 5 in the order of
        // entry, in row 17 of the left column.
        if (f.bound.index == 33) {
            SmartTextBox* taxType = AddPickList(TaxTypeField, QStringLiteral("Default Item TaxType"),
                                                {QStringLiteral("Tax Paid"), QStringLiteral("Taxable"),
                                                 QStringLiteral("Tax Free")},
                                                0, 17);
            taxType->setFixedWidth(1500 / Twips);
            List(TaxTypeField)->setFixedSize(1500 / Twips, 885 / Twips);
            List(TaxTypeField)->setColWidth(0, 1500);
            Bind(taxType, "S11");
        }
    }
    // Never changed here: its loaded value is written back.
    Label(AllocateField)->setEnabled(false);
    Text(AllocateField)->setEnabled(false);
    QFont small = Label(LinkField)->font();
    small.setItalic(true);
    Label(LinkField)->setFont(small);

    // These names stand unless the open company has labels of its own.
    QString shade = QStringLiteral("Shade"), size = QStringLiteral("Size");
    if (clsCompany* company = OpenCompany()) {
        if (const auto labels = company->ConfigInvLabel()) {
            shade = labels->Label6();
            size = labels->Label7();
        }
    }
    // These captions replace the table's, so they can be set only after the loop has made the
    // labels. With a size label of "Length", index 32 reads "Add Length for Fast QtyIn Entry".
    Label(21)->setText(QStringLiteral("Enable Approval Issue/Receipt"));
    Label(AddSizeField)->setText(QStringLiteral("Add ") + size + QStringLiteral(" for Fast QtyIn Entry"));
    Label(3)->setText(QStringLiteral("Mfg & Exp Date for ") + shade);
    Label(9)->setText(QStringLiteral("MRP Show as Sales Price for ") + shade);
    // Takes the caption from the label, so it must follow the renaming above; otherwise it would
    // be given the table's wording.
    RequireNumber(Text(AddSizeField), Label(AddSizeField)->text(), 0, 32767);

    // Both switches get the same test but their own message, which names the switch being
    // validated as the one to turn off. Capturing the bare pointer is sound because the messages
    // are string literals, which live as long as the program.
    const auto refuseBoth = [this](int index, const char* message) {
        connect(Text(index), &SmartTextBox::Validate, this, [this, message](bool& Cancel) {
            if (!BothAccountSwitches())
                return;
            modGloble::ShowMessage(QString::fromLatin1(message), clsInformation::IconStop, clsInformation::StyleOk);
            // Refuses the validation while both switches are "Yes".
            Cancel = true;
        });
    };
    refuseBoth(ItemAccountsField, "Sales/Purchase Account With Item Must Be Disabled\r\n"
                                  "If Sales/Purchase Account With Voucher Is Enabled");
    refuseBoth(VoucherAccountsField, "Sales/Purchase Account With Voucher Must Be Disabled\r\n"
                                     "If Sales/Purchase Account With Item Is Enabled");
    // The link with the items' accounts is set only while vouchers keep their own accounts.
    EnableWhileYes(Text(VoucherAccountsField), {Text(LinkField), Label(LinkField)});
    setKeepDesignWithoutRow(true);
    Finish();
}

frmConfigFeatureInventory::~frmConfigFeatureInventory() = default;

clsRecord* frmConfigFeatureInventory::Record()
{
    return objConfigInventory.get();
}

bool frmConfigFeatureInventory::BothAccountSwitches() const
{
    return modEntryFunction::TextBox_Get(*Text(ItemAccountsField)).toBool() &&
           modEntryFunction::TextBox_Get(*Text(VoucherAccountsField)).toBool();
}

bool frmConfigFeatureInventory::BeforeSave()
{
    // Tests the pair once more for the whole window, which also covers a record that was loaded
    // with both switches on.
    if (BothAccountSwitches()) {
        modGloble::ShowMessage(QStringLiteral("Sales/Purchase Account With Item And\r\n"
                                              "Sales/Purchase Account With Voucher\r\n"
                                              "Not Enabled At Same Time"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // Without a chosen method the save would keep a method the user no longer sees.
    if (modGloble::ValuationMethodCode(modEntryFunction::Get(*Combo(ValuationField)).toString()) == 0) {
        modGloble::ShowMessage(QStringLiteral("Stock Valuation Method Must Be Enter"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        Combo(ValuationField)->setFocus();
        return false;
    }
    return true;
}

void frmConfigFeatureInventory::ClassToControl()
{
    // The base call fills the bound fields. The valuation method is not bound, so its stored code
    // is turned into a name here.
    frmConfigWindow::ClassToControl();
    modEntryFunction::Let(*Combo(ValuationField),
                          modGloble::GetValuationMethodName(objConfigInventory->StockValMethod()));
}

bool frmConfigFeatureInventory::ControlToClass()
{
    // The base class copies the bound fields first; the lines below then add to the record or
    // overrule it, so the order matters.
    if (!frmConfigWindow::ControlToClass())
        return false;
    clsConfigFeatureInventory& record = *objConfigInventory;
    const int method = modGloble::ValuationMethodCode(modEntryFunction::Get(*Combo(ValuationField)).toString());
    // Repeats the test of BeforeSave at the point of use, so that code 0 can never reach the
    // record from here.
    if (method == 0) {
        Combo(ValuationField)->setFocus();
        return false;
    }
    record.setStockValMethod(method);
    // A disabled link counts as "No" whatever its box still shows. If vouchers keep no accounts of
    // their own, a "Yes" left in the box is stored as false.
    if (!Text(LinkField)->isEnabled())
        record.setItemMasterTransAccount(false);
    return true;
}

void frmConfigFeatureInventory::HandOver()
{
    // The company must receive the pointer before it is emptied below.
    if (clsCompany* company = OpenCompany())
        company->setConfigInventory(objConfigInventory);
    objConfigInventory.reset();
}

bool frmConfigFeatureInventory::WindowKey(QKeyEvent* event)
{
    const int key = event->key();
    const bool onward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    // And binds tighter than or, so this gives up on three grounds: another key, a modifier other
    // than the keypad's, or focus outside the last field. Enter on the number pad carries the
    // keypad modifier and must pass; Shift+Enter does not.
    if (!onward || event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier ||
        focusWidget() != Text(LastField))
        return false;
    // From index 34 the focus goes back to the quantity decimals, and true reports the key as
    // used.
    clsFocusRules(this).SetFocusTo(Text1(DecimalsField));
    return true;
}
