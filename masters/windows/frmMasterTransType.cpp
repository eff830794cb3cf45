/*
 * Builds one entry window that serves sale types and purchase types alike, the form type deciding
 * between them. The constructor runs before the form type is known, so it lays the fields out with
 * sale values and PrepareWindow corrects them once the window opens. Bound columns travel through
 * the base window, while ClassToControl and ControlToClass carry the rest between the fields and
 * objTransType: the option letters, the two forms, the tax sundry and the account. ValidateKind
 * stops a save that lacks one of the required choices.
 */
#include "frmMasterTransType.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "modEntryFunction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <tuple>

namespace {

using G = clsMasterPickList::Groups;

// The taxation and region buttons take their indexes from this one array, so no index may be used
// twice across the two groups: 0 to 3 and 6 to 8 are taxation, 4, 5, 9 and 10 are region.
const char* const OptionArray = "optType";

} // namespace

// The kind is passed empty because m_formType still holds its default of 1 here; the master type
// and both captions are filled in by PrepareWindow.
frmMasterTransType::frmMasterTransType(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterTransType", Kind{}, "objTransType")
{
    const QString yesNo = QStringLiteral("Y");
    const QString amount = QStringLiteral("C");

    // In the order of entry.
    AddName(NameText, QStringLiteral("Sale Type"), 0, 0);
    // Kept because PrepareWindow rewrites this caption once it knows whether a sale or a purchase
    // type is being entered.
    m_nameCaption = Label(NameText);
    SmartTextBox* description = AddText(InvoiceDescText, QStringLiteral("Invoice Desc."), QStringLiteral("P"), 0, 1, 255);
    Bind(description, "C1");
    ClearForNext(description);
    // The groups given here are the sale ones, and PrepareWindow replaces them for a purchase. The
    // field is not passed to ClearForNext, which is what lets the account stay after a save.
    AddMasterList(AccountCombo, QStringLiteral("Account Name"), MasterKind::Account, 3, 1, 0, 3450,
                  G::FixAssIncomeSale);
    List(AccountCombo)->setTag(QStringLiteral("8"));
    // The letter beside a button is what the record holds, the number is merely its place in the
    // array: choosing "Multi Tax" (button 6) makes ChosenCode return "M".
    m_taxation = AddOptionGroup("Picture1_0", QStringLiteral(" Taxation Type "), OptionArray,
                                {{0, QStringLiteral("Tax Paid"), QStringLiteral("P")},
                                 {1, QStringLiteral("Taxable"), QStringLiteral("T")},
                                 {2, QStringLiteral("Un Register Dealer"), QStringLiteral("D")},
                                 {3, QStringLiteral("Exempt"), QStringLiteral("E")},
                                 {6, QStringLiteral("Multi Tax"), QStringLiteral("M")},
                                 {7, QStringLiteral("Against ST Form"), QStringLiteral("S")},
                                 {8, QStringLiteral("Tax Free"), QStringLiteral("F")}},
                                0, 2, 7);
    m_region = AddOptionGroup("Picture1_1", QStringLiteral(" Region "), OptionArray,
                              {{4, QStringLiteral("Local"), QStringLiteral("L")},
                               {5, QStringLiteral("Central"), QStringLiteral("C")},
                               {9, QStringLiteral("Export"), QStringLiteral("E")},
                               {10, QStringLiteral("Stock Transfer"), QStringLiteral("T")}},
                              0, 9, 4);

    // " Form Information ": each form is asked for only while its answer is Yes.
    QGroupBox* formFrame = AddOptionGroup("Picture1_2", QStringLiteral(" Form Information "), OptionArray, {}, 1, 2, 4);
    const std::pair<int, int> forms[] = {{IssueText, IssueFormCombo}, {ReceiveText, ReceiveFormCombo}};
    const char* const captions[][2] = {{"Issue ST Form", "Form Issuable"}, {"Receive ST Form", "Form Receivable"}};
    for (int i = 0; i < 2; ++i) {
        const auto [answer, combo] = forms[i];
        SmartTextBox* field = AddText(answer, QString::fromLatin1(captions[i][0]), yesNo, 1, 2 + 2 * i);
        AddMasterList(combo, QString::fromLatin1(captions[i][1]), MasterKind::SalesTaxForm, 3, 1, 3 + 2 * i, 1710);
        List(combo)->setTag(QStringLiteral("6"));
        OfferMaster(combo, QStringLiteral("frmMasterSTFormAdd"));
        IntoFrame(formFrame, field, 2 * i);
        IntoFrame(formFrame, Combo(combo), 2 * i + 1);
        ClearForNext(Combo(combo));
        modEntryFunction::TextBox_Let(*field, false);
        EnableWhileYes(field, {Combo(combo)});
        // An emptied answer reads Yes.
        connect(field, &SmartTextBox::Validate, this, [field](bool&) {
            if (field->Text().trimmed().isEmpty())
                modEntryFunction::TextBox_Let(*field, true);
        });
    }

    QGroupBox* taxFrame = AddOptionGroup("Picture1_3", QStringLiteral(" Tax Calculation "), OptionArray, {}, 1, 9, 2);
    SmartTextBox* tax = AddText(TaxPercentText, QStringLiteral("Tax ( % )"), amount, 1, 9);
    modEntryFunction::TextBox_Let(*tax, 0);
    Bind(tax, "D1");
    ClearForNext(tax);
    AddMasterList(SundryCombo, QStringLiteral("Tax Bill Sundry"), MasterKind::BillSundry, 2, 1, 10, 2520);
    List(SundryCombo)->setTag(QStringLiteral("6"));
    OfferMaster(SundryCombo, QStringLiteral("frmMasterBillSundry"));
    ClearForNext(Combo(SundryCombo));
    IntoFrame(taxFrame, tax, 0);
    IntoFrame(taxFrame, Combo(SundryCombo), 1);

    const std::tuple<int, const char*, const char*> answers[] = {
        {CapitalText, "Capital Purchase", "B2"}, {TaxInvoiceText, "Tax Invoice", "B3"}};
    // The loop moves the row on, so the capital answer lands on 13, the tax invoice on 14 and the
    // discontinue answer after the loop on 15. Another entry in the table pushes the last one down
    // by itself.
    int row = 13;
    for (const auto& [index, caption, column] : answers) {
        SmartTextBox* field = AddText(index, QString::fromLatin1(caption), yesNo, 0, row++);
        modEntryFunction::TextBox_Let(*field, false);
        Bind(field, column);
    }
    // A new purchase type that charges tax is proposed as bought against a tax invoice: the
    // VAT return counts the input tax of such purchases only.
    connect(tax, &SmartTextBox::Validate, this, [this, tax](bool&) {
        // Purchase() is asked when the tax is left, since the form type is set after this
        // connection is made. The answer is switched to Yes only; going back to a tax of 0 does
        // not switch it to No.
        if (Purchase() && WindowMode() == AddMode && modEntryFunction::TextBox_Get(*tax).toDouble() > 0)
            modEntryFunction::TextBox_Let(*Text(TaxInvoiceText), true);
    });
    AddDiscontinue(DiscontinueText, QStringLiteral("Discontinue Master"), 0, row);
    SmartTextBox* ofTotal =
        AddText(PercentCalculateText, QStringLiteral("Calculate Tax of Total Tax Amount ( % ) "), amount, 1, 13);
    modEntryFunction::TextBox_Let(*ofTotal, 0);
    Bind(ofTotal, "D2");
    OfferMaster(AccountCombo, QStringLiteral("frmMasterAccountAdd"));
    Finish();

    // The same two defaults are set again by ClearControls; change them together, or the second
    // master entered would start differently from the first.
    ChooseCode(m_taxation, QStringLiteral("P"));
    ChooseCode(m_region, QStringLiteral("L"));
}

frmMasterTransType::~frmMasterTransType() = default;

// Finds the caption by its place in the window's grid, so the field must already have been added
// there, with its label in the cell directly to the left.
void frmMasterTransType::IntoFrame(QGroupBox* frame, QWidget* field, int line)
{
    // The field's caption is the cell on its left.
    QGridLayout* grid = Grid();
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
    QLabel* caption = nullptr;
    // Something in that cell that is not a label gives null from the cast, and the search goes on.
    // Both positions are read before either widget is moved.
    for (int item = 0; item < grid->count() && !caption; ++item) {
        int r = 0, c = 0;
        grid->getItemPosition(item, &r, &c, &rowSpan, &columnSpan);
        if (r == row && c == column - 1)
            caption = qobject_cast<QLabel*>(grid->itemAt(item)->widget());
    }
    if (caption)
        PlaceInGroup(frame, caption, line, 0);
    PlaceInGroup(frame, field, line, 1);
}

// Called by CheckFormType after the mode is set and before the window title is chosen, so the
// captions written into the kind here are the ones the title shows.
void frmMasterTransType::PrepareWindow()
{
    const QString prefix = Purchase() ? QStringLiteral("Purch") : QStringLiteral("Sale");
    Kind& kind = EditKind();
    kind.masterType = Purchase() ? MasterKind::PurchaseType : MasterKind::SaleType;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = prefix + QStringLiteral(" Type Master - Add");
    kind.modifyCaption = prefix + QStringLiteral(" Type Master - Modify");
    objTransType.setTransType(Purchase() ? 2 : 1);
    m_nameCaption->setText(prefix + QStringLiteral(" Type"));
    // Only a purchase can be a capital purchase.
    Label(CapitalText)->setVisible(Purchase());
    Text(CapitalText)->setVisible(Purchase());
    SetMasterListGroups(AccountCombo, Purchase() ? G::FixAssExpensePurchase : G::FixAssIncomeSale);
}


// The Yes or No is not read from the record: it is derived from the form's name. A record with an
// issue form shows Yes, one with an empty form name shows No.
void frmMasterTransType::ShowForm(int answerText, int combo, const QString& form)
{
    modEntryFunction::DataCombo_Let(*Combo(combo), *List(combo), form);
    modEntryFunction::TextBox_Let(*Text(answerText), !form.isEmpty());
}

void frmMasterTransType::ClearControls()
{
    // The option groups are not among the fields registered for clearing, so the base window would
    // leave the last master's taxation and region chosen.
    ChooseCode(m_taxation, QStringLiteral("P"));
    ChooseCode(m_region, QStringLiteral("L"));
    modEntryFunction::TextBox_Let(*Text(IssueText), false);
    modEntryFunction::TextBox_Let(*Text(ReceiveText), false);
    for (int combo : {IssueFormCombo, ReceiveFormCombo})
        List(combo)->hide();
    // The name, description, forms, tax percentage and sundry; the focus to the name.
    frmMasterWindow::ClearControls();
}

void frmMasterTransType::ClassToControl()
{
    // Must come first: when a master is already shown, the base calls ClearControls, which would
    // wipe the forms and the sundry if they were shown before it.
    frmMasterWindow::ClassToControl();
    const clsMasterTransType& r = objTransType;
    // A letter the window does not know chooses nothing new.
    ChooseCode(m_taxation, r.TaxType());
    ChooseCode(m_region, r.Region());
    ShowForm(IssueText, IssueFormCombo, r.IssueFormName());
    ShowForm(ReceiveText, ReceiveFormCombo, r.ReceiveFormName());
    ShowStoredMaster(SundryCombo, r.TaxSundryCode(), r.TaxSundryName());
    ShowStoredMaster(AccountCombo, r.AccountCode(), r.AccountName());
}

bool frmMasterTransType::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    clsMasterTransType& r = objTransType;
    // With no button chosen the code is empty, and the record keeps the letter it has instead of
    // being blanked. The region below follows the same rule.
    if (const QString taxType = ChosenCode(m_taxation); !taxType.isEmpty())
        r.setTaxType(taxType);
    if (const QString region = ChosenCode(m_region); !region.isEmpty())
        r.setRegion(region);
    // A form answered No is stored as none, whatever the disabled field still shows.
    const bool issue = modEntryFunction::TextBox_Get(*Text(IssueText)).toBool();
    r.setIssueFormName(issue ? ChosenName(IssueFormCombo) : QString());
    r.setIssueFormCode(issue ? long(ChosenMasterCode(IssueFormCombo)) : 0);
    const bool receive = modEntryFunction::TextBox_Get(*Text(ReceiveText)).toBool();
    r.setReceiveFormName(receive ? ChosenName(ReceiveFormCombo) : QString());
    r.setReceiveFormCode(receive ? long(ChosenMasterCode(ReceiveFormCombo)) : 0);
    r.setTaxSundryName(ChosenName(SundryCombo));
    r.setTaxSundryCode(long(ChosenMasterCode(SundryCombo)));
    r.setAccountName(ChosenName(AccountCombo));
    r.setAccountCode(long(ChosenMasterCode(AccountCombo)));
    return true;
}

// Returns false in every case, so that a check can show its message, move the focus and fail in
// one return statement.
bool frmMasterTransType::Refuse(int combo, const QString& message)
{
    Tell(message, clsInformation::IconStop);
    Combo(combo)->setFocus();
    return false;
}

// Reached from ValidateFields once the name has passed. The first missing choice ends the checks,
// so the user sees one message at a time.
bool frmMasterTransType::ValidateKind()
{
    // A field counts as filled only with a master of its list chosen.
    if (ChosenName(AccountCombo).isEmpty())
        return Refuse(AccountCombo, QStringLiteral("Account Name Must be Enter"));
    // With the answer at No an empty form passes, which agrees with ControlToClass storing none
    // for it.
    if (modEntryFunction::TextBox_Get(*Text(IssueText)).toBool() && ChosenName(IssueFormCombo).isEmpty())
        return Refuse(IssueFormCombo, QStringLiteral("Issue Form Must be Enter"));
    if (modEntryFunction::TextBox_Get(*Text(ReceiveText)).toBool() && ChosenName(ReceiveFormCombo).isEmpty())
        return Refuse(ReceiveFormCombo, QStringLiteral("Receive Form Must be Enter"));
    // The percentage is not looked at here: a type with a tax of 0 needs its sundry as well.
    if (ChosenName(SundryCombo).isEmpty())
        return Refuse(SundryCombo, QStringLiteral("Sundry Name Must be Enter"));
    return true;
}
