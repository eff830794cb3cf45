/*
 * Edits the invoice switches of a company, together with a discount account and the optional
 * fields of invoice lines. The switches come from a table and are copied by the base class; the
 * account and the optional fields are copied here, after the base call, because what is saved for
 * them depends on switches already in the record. The optional fields live in a dialog that the
 * constructor creates, so loading and saving can use its boxes even if the user never opens it.
 */
#include "frmConfigFeatureInvoice.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigInvLabel.h"
#include "frmMasterOpField.h"
#include "modEntryFunction.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr modTwips::Unit Twips{};
constexpr int AccountField = 1;
constexpr int DiscountColumnField = 0;
constexpr int ItemWiseDescField = 11;
// The key codes that the text box's KeyDown signal is compared with. They differ from Qt's own
// values for these keys, so Qt::Key_Return and Qt::Key_Down cannot take their place.
constexpr int KeyReturn = 13, KeyDown = 40;

// The switches in tab order, down the left column, then down the right one; the account
// field (1) stands in the left column's second row.
const frmRecordWindow::BoundField kFields[] = {
    {0, "Additional Discount Column in Invoice", 0, 0, "B1"},
    {2, "Required Order Number && Date for Invoice", 0, 2, "B2"},
    {3, "Required Challan Number && Date for Invoice", 0, 3, "B3"},
    {4, "Maintain Item Price According to Size", 0, 4, "B4"},
    {5, "Separate Invoice Date for Purchase", 0, 5, "B5"},
    {6, "Maintain Payment Due Date for Sales Invoice", 0, 6, "B6"},
    {7, "Display Size Total in Invoice", 0, 7, "B7"},
    {8, "Negative Stock Alarm in Invoice", 0, 8, "B8"},
    {17, "Negative Cash Alarm", 0, 9, "B17"},
    {9, "Item Price Include TAX (Sale, Sales Return)", 0, 10, "B9"},
    {10, "Post Bill Sundry Entry  in Production", 1, 0, "B10"},
    {11, "Item wise Description in Invoice Entry", 1, 1, "B11"},
    {12, "Maintain Item MRP According to Size", 1, 2, "B12"},
    {13, "Show Zero Bal Qty of Size/Shade in Inv", 1, 3, "B13"},
    {14, "Disc. ON MRP Only(Not Effect Price)Sale/SlRet", 1, 4, "B14"},
    {15, "Item Bar Codeing By ItemName/Alias Name", 1, 5, "B15"},
    {16, "Show Payment mode in Invoice", 1, 6, "B16"},
    {18, "Enable Challan wise Item Detail in Invoice", 1, 7, "B18"},
    {19, "Display Gross/LESS Quantity Colum in Invoice", 1, 8, "B19"},
    {20, "Delivery Address for Sales/AppIss", 1, 9, "B20"},
    {21, "Seprate free Qty Column in Invoice", 1, 10, "B21"},
};

} // namespace

// One source for the text of the "no account" row, used when the list is set up and when an empty
// account is shown, so that both always agree.
QString frmConfigFeatureInvoice::NoneText()
{
    return QString(QChar(20)) + QStringLiteral(" None");
}

frmConfigFeatureInvoice::frmConfigFeatureInvoice(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureInvoice", QStringLiteral("Advance Invoice Features - Modify"),
                      "objConfigFeatureInvoice"),
      objConfigFeatureInvoice(std::make_shared<clsConfigFeatureInvoice>())
{
    for (const BoundField& f : kFields) {
        // "No" is the starting text of each switch.
        AddBound(f, QStringLiteral("Y"), QStringLiteral("No"));
        // The account list is added straight after switch 0, so it follows that switch in the tab
        // order and fills row 1, which the table leaves free.
        if (f.index == DiscountColumnField) {
            AddMasterList(AccountField, QStringLiteral("Ad. Disc. Account"), 2, 4, 0, 1, 3405);
            // The extra first row carries code 0 between its two texts, the same code that
            // ControlToClass stores when the discount column is off.
            setMasterListRows(AccountField, 2, clsMasterPickList::Groups::All,
                              {NoneText(), QStringLiteral("0"), NoneText()});
            OfferMaster(AccountField, QStringLiteral("frmMasterAccountAdd"));
            List(AccountField)->setFixedHeight(1755 / Twips);
            List(AccountField)->setTag(QStringLiteral("6"));
        }
    }

    // The window is the dialog's parent, so Qt deletes the dialog with it and the plain pointer
    // needs no cleanup.
    m_opField = new frmMasterOpField(this);
    m_opField->setWindowTitle(QStringLiteral("Invoice Optional Fields"));

    QString size = QStringLiteral("Size"), shade = QStringLiteral("Shade");
    std::shared_ptr<clsConfigFeatureInventory> inventory;
    if (clsCompany* company = OpenCompany()) {
        if (const auto labels = company->ConfigInvLabel()) {
            size = labels->Label7();
            shade = labels->Label6();
        }
        inventory = company->ConfigInventory();
    }
    // Label names are the user's text: shown as typed, never as hot keys.
    Label(4)->setText(QStringLiteral("Maintain Item Price According to ") + size);
    Label(7)->setText(QStringLiteral("Display ") + size + QStringLiteral(" Total in Invoice"));
    Label(13)->setText(QStringLiteral("Show Zero Bal Qty of ") + size + QLatin1Char('/') + shade + QStringLiteral(" in Inv"));
    // Hidden options are saved as they were loaded.
    if (inventory && !inventory->EnableProduction()) {
        Label(10)->hide();
        Text(10)->hide();
    }
    if (inventory && !inventory->InvoiceBarCode()) {
        Label(15)->hide();
        Text(15)->hide();
    }

    // Enter or Down on a "Yes" opens the dialog, and exec() holds this window until it is closed.
    // With "No", or on another key, nothing is opened.
    connect(Text(ItemWiseDescField), &SmartTextBox::KeyDown, this, [this](int& KeyCode, int) {
        if ((KeyCode == KeyReturn || KeyCode == KeyDown) &&
            modEntryFunction::TextBox_Get(*Text(ItemWiseDescField)).toBool())
            m_opField->exec();
    });
    EnableWhileYes(Text(DiscountColumnField), {Label(AccountField), Combo(AccountField)});
    setKeepDesignWithoutRow(true);
    Finish();
}

frmConfigFeatureInvoice::~frmConfigFeatureInvoice() = default;

clsRecord* frmConfigFeatureInvoice::Record()
{
    return objConfigFeatureInvoice.get();
}

void frmConfigFeatureInvoice::ClassToControl()
{
    frmConfigWindow::ClassToControl();
    const clsConfigFeatureInvoice& record = *objConfigFeatureInvoice;
    const QString account = record.DiscAccountName();
    // A record without an account name shows the "None" row instead of an empty field.
    modEntryFunction::Let(*Combo(AccountField), account.isEmpty() ? NoneText() : account);
    modEntryFunction::TextBox1_Let(*m_opField->CountBox(), record.NoOfOpField());
    // The boxes count from 0 and the record's optional fields from 1, so box 0 shows OpField(1).
    // Texts are filled in beyond the count too; with a count of 2, boxes 0 and 1 are left as they
    // are and those from 2 on are disabled.
    for (int i = 0; i < clsConfigFeatureInvoice::OpFieldCount; ++i) {
        m_opField->CaptionBox(i)->setText(record.OpField(i + 1));
        // Boxes below the count keep their state.
        if (i >= record.NoOfOpField())
            m_opField->CaptionBox(i)->setEnabled(false);
    }
}

bool frmConfigFeatureInvoice::ValidateFields()
{
    return RequirePicked(AccountField, QStringLiteral("Tax Account Must Be Enter"));
}

bool frmConfigFeatureInvoice::ControlToClass()
{
    // Must run first: the two lines below ask the record, not the fields, whether the switches are
    // on.
    if (!frmConfigWindow::ControlToClass())
        return false;
    clsConfigFeatureInvoice& record = *objConfigFeatureInvoice;
    // With the discount column off the code becomes 0, even if the disabled list still shows an
    // account.
    record.setDiscAccountCode(record.AddDiscountColumn() ? int(PickedCode(AccountField)) : 0);
    // The count is capped at the dialog's maximum and drops to 0 when item-wise description is
    // off. The captions below are stored either way, so switching it off does not erase them.
    record.setNoOfOpField(record.ItemWiseDesc() ? std::min(m_opField->Count(), int(frmMasterOpField::MaxCount)) : 0);
    for (int i = 0; i < clsConfigFeatureInvoice::OpFieldCount; ++i)
        record.setOpField(i + 1, m_opField->CaptionBox(i)->Text());
    return true;
}

void frmConfigFeatureInvoice::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigInvoice(objConfigFeatureInvoice);
    // Ends the window's hold on the record; the copying methods must not be called after this.
    objConfigFeatureInvoice.reset();
}
