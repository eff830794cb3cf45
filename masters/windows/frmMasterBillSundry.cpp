/*
 * Lets the user define a bill sundry: an amount added to or taken from a bill, how it is worked
 * out and the accounts it posts to. The constructor lays out the fields and connects the switches,
 * so that a choice in one place enables, disables or refilters fields elsewhere. ClassToControl
 * fills the window from the record and ControlToClass writes it back, with ValidateKind holding
 * the checks for this kind of master. Both directions use the same one-letter codes, translated to
 * fields by BoxOf and ComboOf. Setting a switch from code also fires its signals, so the order of
 * the assignments matters.
 */
#include "frmMasterBillSundry.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using G = clsMasterPickList::Groups;

frmMasterWindow::Kind SundryKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::BillSundry;
    kind.addCaption = QStringLiteral("Bill Sundry Master - Add");
    kind.modifyCaption = QStringLiteral("Bill Sundry Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    return kind;
}

// Option looks buttons up by these array names, so they have to match the ones given to
// AddOptionGroup.
const char* const TypeArray = "optType";
const char* const OfArray = "optOf";

// The amount box each amount option feeds (none for the round-off).
int BoxOf(const QString& sundryOn)
{
    // The letters mean different things in different fields of the record. "S" is the per-size
    // amount here, a bill sundry in PercentOn, and "Less" in SundryType. "A" likewise is an
    // absolute amount here, an account in PercentOn and "Add" in SundryType.
    if (sundryOn == QLatin1String("A"))
        return frmMasterBillSundry::AbsoluteBox;
    if (sundryOn == QLatin1String("P"))
        return frmMasterBillSundry::PercentBox;
    if (sundryOn == QLatin1String("Q"))
        return frmMasterBillSundry::MainQtyBox;
    if (sundryOn == QLatin1String("S"))
        return frmMasterBillSundry::SizeQtyBox;
    return -1;
}

// The pick field of an " Of " choice that names a master (none for the others).
int ComboOf(const QString& percentOn)
{
    // The result -1 matches no combo, so a caller that compares against it enables none. "T", the
    // total bill amount, is such a case.
    if (percentOn == QLatin1String("S"))
        return frmMasterBillSundry::SundryCombo;
    if (percentOn == QLatin1String("A"))
        return frmMasterBillSundry::AccountCombo;
    if (percentOn == QLatin1String("G"))
        return frmMasterBillSundry::GroupCombo;
    return -1;
}

// Both lists are walked whole whenever a choice changes, so that the fields not chosen are reset
// or disabled too. A new amount box or pick field has to be added here as well as in BoxOf or
// ComboOf.
constexpr int AmountBoxes[] = {frmMasterBillSundry::AbsoluteBox, frmMasterBillSundry::MainQtyBox,
                               frmMasterBillSundry::PercentBox, frmMasterBillSundry::SizeQtyBox};
constexpr int OfCombos[] = {frmMasterBillSundry::SundryCombo, frmMasterBillSundry::AccountCombo,
                            frmMasterBillSundry::GroupCombo};

} // namespace

frmMasterBillSundry::frmMasterBillSundry(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterBillSundry", SundryKind(), "objMasterBillSundry")
{
    const QString yesNo = QStringLiteral("Y");
    // Makes a Yes/No field with its starting answer. With a column the field is bound to the
    // record; the four posting and adjusting switches pass null because ClassToControl and
    // ControlToClass carry them by hand, as their values depend on one another.
    const auto flag = [this, &yesNo](int index, const char* caption, int row, bool initial, const char* column) {
        SmartTextBox* field = AddText(index, QString::fromLatin1(caption), yesNo, 0, row);
        modEntryFunction::TextBox_Let(*field, initial);
        if (column)
            Bind(field, column);
        return field;
    };

    // The left column, in the order of entry.
    AddName(NameText, QStringLiteral("Name"), 0, 0);
    AddAlias(AliasText, QStringLiteral("(Alias)"), 0, 1);
    AddPrintName(PrintNameText, QStringLiteral("Print Name"), 0, 2);
    SmartTextBox* description = AddText(DescriptionText, QStringLiteral("Description"), QStringLiteral("P"), 1, 0, 255);
    Bind(description, "C1");
    AddPickList(TypeCombo, QStringLiteral(" Type "), {QStringLiteral("Add"), QStringLiteral("Less")}, 0, 3);
    List(TypeCombo)->setTag(QStringLiteral("2"));
    flag(AffectSaleText, "Affect the Cost of Goods", 4, false, "B3");
    flag(PostSaleText, "Posting to Ledger Account(Sale)", 5, true, nullptr);
    flag(AdjustSaleText, "Adjust in Sales Amount", 6, false, nullptr);
    // The list starts with the groups that belong to Adjust = No, the answer the switch above
    // begins with. AdjustChanged exchanges them when the answer changes.
    AddMasterList(SaleAccountCombo, QStringLiteral("Account to Post"), MasterKind::Account, 3, 0, 7, 2970,
                  G::AllNotStockSalesPurch);
    flag(AffectPurcText, "Affect the Cost of Goods In Purc", 8, false, "B5");
    flag(PostPurcText, "Posting to Ledger Account(Purc)", 9, true, nullptr);
    flag(AdjustPurcText, "Adjust in Purchase Amount", 10, false, nullptr);
    AddMasterList(PurcAccountCombo, QStringLiteral("Account to Post"), MasterKind::Account, 3, 0, 11, 2970,
                  G::AllNotStockSalesPurch);
    flag(SundryForTaxText, "Sundry for Tax", 12, false, "B7");
    flag(CanChangeText, "Can Change At Invoicing ?", 13, false, "B10");

    // The two option groups on the right, each field on the line of its option.
    m_amountGroup = AddOptionGroup("picBox_1", QStringLiteral(" Amount Of Bill Sundry to be fed as "), TypeArray,
                                   {{AbsoluteOption, QStringLiteral("Absolute Amount"), QStringLiteral("A")},
                                    {MainQtyOption, QStringLiteral("Per Main Quantity"), QStringLiteral("Q")},
                                    {PercentOption, QStringLiteral("Percentage"), QStringLiteral("P")},
                                    {SizeQtyOption, QStringLiteral("Per Size Qty"), QStringLiteral("S")},
                                    {RoundOffOption, QStringLiteral("Auto Round Off"), QStringLiteral("R")}},
                                   1, 1, 6);
    // The percentage is missing here because its box goes into the "Of" group below, and the
    // round-off has no box at all.
    const std::pair<int, int> besideAmount[] = {
        {AbsoluteBox, AbsoluteOption}, {MainQtyBox, MainQtyOption}, {SizeQtyBox, SizeQtyOption}};
    for (const auto& [box, option] : besideAmount) {
        SmartTextBox* field = AddBox(box, QStringLiteral("C"), 1, 3);
        modEntryFunction::TextBox_Let(*field, 0);
        PlaceBeside(m_amountGroup, Option(TypeArray, option), field);
    }
    m_ofGroup = AddOptionGroup("picBox_3", QStringLiteral(" Of "), OfArray,
                               {{5, QStringLiteral("Net Item Amount"), QStringLiteral("B")},
                                {10, QStringLiteral("Total Item MRP"), QStringLiteral("M")},
                                {AddDiscountOption, QStringLiteral("Add. Discount"), QStringLiteral("D")},
                                {6, QStringLiteral("Total Bill Amount"), QStringLiteral("T")},
                                {SundryOption, QStringLiteral("Bill Sundry"), QStringLiteral("S")},
                                {AccountOption, QStringLiteral("Sdy Account"), QStringLiteral("A")},
                                {GroupOption, QStringLiteral("Sdy Acc Group"), QStringLiteral("G")}},
                               1, 7, 9, 1);
    // The percentage heads the group: "<box> % Of".
    SmartTextBox* percent = AddBox(PercentBox, QStringLiteral("C"), 7, 3);
    modEntryFunction::TextBox_Let(*percent, 0);
    PlaceInGroup(m_ofGroup, percent, 0, 0);
    auto* percentOf = new QLabel(QStringLiteral("% Of"), m_ofGroup);
    PlaceInGroup(m_ofGroup, percentOf, 0, 1);
    connect(percent, &SmartTextBox::Validate, this, &frmMasterBillSundry::PercentCheck);
    const std::pair<int, int> besideOf[] = {
        {SundryCombo, MasterKind::BillSundry}, {AccountCombo, MasterKind::Account}, {GroupCombo, MasterKind::AccountGroup}};
    for (const auto& [combo, type] : besideOf) {
        // The option is found by arithmetic: the index of a pick field less 10 has to be the index
        // of its option. Renumbering one without the other would put the field beside the wrong
        // choice.
        PlaceBeside(m_ofGroup, Option(OfArray, combo - 10), AddMasterList(combo, QString(), type, 3, 1, 16));
        // Disabled until OfChosen finds its option chosen.
        Combo(combo)->setEnabled(false);
    }

    AddPickList(RoundOffCombo, QStringLiteral("Amount Roundoff In Nearest"),
                {QStringLiteral("None"), QStringLiteral("Tenth"), QStringLiteral("Rupees"), QStringLiteral("Ten")}, 0, 14);
    List(RoundOffCombo)->setTag(QStringLiteral("4"));
    flag(TaxableItemText, "Sundry for Taxable Item Calculate", 15, false, "B2");
    AddDiscontinue(DiscontinueText, QStringLiteral("Discontinue Master"), 0, 16);
    Finish();

    modEntryFunction::Let(*Combo(TypeCombo), QStringLiteral("Add"));
    modEntryFunction::Let(*Combo(RoundOffCombo), QStringLiteral("None"));

    // Creating a master from the pick fields.
    for (int combo : {SaleAccountCombo, PurcAccountCombo, AccountCombo})
        OfferMaster(combo, QStringLiteral("frmMasterAccountAdd"));
    OfferMaster(SundryCombo, QStringLiteral("frmMasterBillSundry"));
    OfferMaster(GroupCombo, QStringLiteral("frmMasterGroupAdd"), {{QStringLiteral("FormType"), MasterKind::AccountGroup}});

    // What the company shows: the additional discount, and the per-size amount under the name
    // of its size label.
    Option(OfArray, AddDiscountOption)
        ->setVisible(MasterObject()
                         .GetCustomFieldValue(QStringLiteral("Config"), QStringLiteral("B1"),
                                              clsMaster::Conditions{{QStringLiteral("RecType"), 8},
                                                                    {QStringLiteral("Type"), 0}})
                         .toBool());
    clsCompany* company = OpenCompany();
    // Without an open company there are no labels, and the per-size option is hidden just as when
    // the seventh label is not applied. Option and box are hidden together, since the box would
    // otherwise stand there without its choice.
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (labels && labels->Apply7()) {
        Option(TypeArray, SizeQtyOption)->setText(QStringLiteral("Per ") + labels->Label7() + QStringLiteral(" Qty"));
    } else {
        Option(TypeArray, SizeQtyOption)->setVisible(false);
        Text(SizeQtyBox)->setVisible(false);
    }

    // The options and switches enable what they govern.
    for (QRadioButton* option : m_amountGroup->findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Moving from one option to another toggles two buttons, one off and one on. Acting on
            // the second alone runs the rule once, with the new choice in place.
            if (on)
                AmountChosen();
        });
    for (QRadioButton* option : m_ofGroup->findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OfChosen();
        });
    // The labels are passed along with the fields so that both grey out together. ValidateKind
    // relies on this state: a disabled account field is not required.
    EnableWhileYes(Text(PostSaleText), {Label(AdjustSaleText), Text(AdjustSaleText), Label(SaleAccountCombo),
                                        Combo(SaleAccountCombo)});
    EnableWhileYes(Text(PostPurcText), {Label(AdjustPurcText), Text(AdjustPurcText), Label(PurcAccountCombo),
                                        Combo(PurcAccountCombo)});
    // textChanged also fires when code sets the text, not just on typing. That is how filling the
    // window from a record switches the account list, and why the account has to be set after this
    // answer.
    connect(Text(AdjustSaleText), &QLineEdit::textChanged, this,
            [this] { AdjustChanged(AdjustSaleText, SaleAccountCombo, G::Sales); });
    connect(Text(AdjustPurcText), &QLineEdit::textChanged, this,
            [this] { AdjustChanged(AdjustPurcText, PurcAccountCombo, G::Purchase); });
    // An emptied Yes/No answer of these reads "No".
    for (int index : {AffectSaleText, AdjustSaleText, AffectPurcText, AdjustPurcText}) {
        SmartTextBox* field = Text(index);
        connect(field, &SmartTextBox::Validate, this, [field](bool&) {
            if (field->Text().trimmed().isEmpty())
                modEntryFunction::TextBox_Let(*field, false);
        });
    }
    // The default choices are made after the connections above, so that checking them already runs
    // the rules.
    Option(TypeArray, AbsoluteOption)->setChecked(true);
    Option(OfArray, 6)->setChecked(true);
    // Called outright as well, because checking a button that is already on emits no signal, and
    // the boxes must match the choice from the start.
    AmountChosen();

    // The order of entry, the moved fields included: down the left column, then the right one.
    QList<QWidget*> order{Text(NameText),        Text(AliasText),        Text(PrintNameText),
                          Combo(TypeCombo),      Text(AffectSaleText),   Text(PostSaleText),
                          Text(AdjustSaleText),  Combo(SaleAccountCombo), Text(AffectPurcText),
                          Text(PostPurcText),    Text(AdjustPurcText),   Combo(PurcAccountCombo),
                          Text(SundryForTaxText), Text(CanChangeText),   Combo(RoundOffCombo),
                          Text(TaxableItemText), Text(DiscontinueText),  Text(DescriptionText)};
    for (int option : {AbsoluteOption, MainQtyOption, PercentOption, SizeQtyOption, RoundOffOption})
        order << Option(TypeArray, option);
    order << Text(AbsoluteBox) << Text(MainQtyBox) << Text(SizeQtyBox) << Text(PercentBox);
    for (int option : {5, 10, 11, 6, 7, 8, 9})
        order << Option(OfArray, option);
    order << Combo(SundryCombo) << Combo(AccountCombo) << Combo(GroupCombo);
    // Links neighbours from front to back: first with second, then second with third. Qt places
    // the second widget of a pair after the first, so the pairs have to be made in this order to
    // give one unbroken chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

frmMasterBillSundry::~frmMasterBillSundry() = default;


// ---- options and switches ---------------------------------------------------------------

void frmMasterBillSundry::AmountChosen()
{
    // Exactly one amount box stays enabled, the one BoxOf names. For "Q" that is the main quantity
    // box; for "R" BoxOf gives -1, which equals no box, and all four are disabled.
    const QString chosen = ChosenCode(m_amountGroup);
    const int box = BoxOf(chosen);
    for (int amount : AmountBoxes)
        Text(amount)->setEnabled(amount == box);
    const bool percentage = chosen == QLatin1String("P");
    // What a percentage is taken of matters for "P" alone. Disabling the group also disables the
    // pick fields inside it, but Qt remembers which of them were disabled on their own, so
    // OfChosen's choice holds again when the group comes back.
    m_ofGroup->setEnabled(percentage);
    for (QRadioButton* option : m_ofGroup->findChildren<QRadioButton*>())
        option->setEnabled(percentage);
}

void frmMasterBillSundry::OfChosen()
{
    // With "G" chosen the group field alone is enabled. With "B" ComboOf gives -1 and all three
    // are disabled.
    const int combo = ComboOf(ChosenCode(m_ofGroup));
    for (int field : OfCombos)
        Combo(field)->setEnabled(field == combo);
}

void frmMasterBillSundry::AdjustChanged(int adjustText, int accountCombo, clsMasterPickList::Groups whenYes)
{
    // This runs as a slot, and Qt does not support exceptions passing through its signal handling,
    // so errors are reported here instead of being let out.
    try {
        const bool yes = modEntryFunction::TextBox_Get(*Text(adjustText)).toBool();
        SetMasterListGroups(accountCombo, yes ? whenYes : G::AllNotStockSalesPurch);
        // The account is emptied with every change of the answer, since the one chosen from the
        // old list may not belong to the new one. A caller that sets both has to set the account
        // last.
        modEntryFunction::DataCombo_Let(*Combo(accountCombo), *List(accountCombo), QString());
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_Change"));
    }
}

void frmMasterBillSundry::PercentCheck(bool& Cancel)
{
    try {
        // Exactly 100 passes and 100.5 is refused. Cancel is left untouched when the figure is
        // accepted.
        if (modEntryFunction::TextBox_Get(*Text(PercentBox)).toDouble() > 100) {
            Tell(QStringLiteral("Percentage Not Grater Than 100"), clsInformation::IconStop);
            Cancel = true;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_Validate"));
    }
}

// ---- the record's events ------------------------------------------------------------------

void frmMasterBillSundry::ClearControls()
{
    for (int box : AmountBoxes)
        modEntryFunction::TextBox_Let(*Text(box), 0);
    for (int combo : {SaleAccountCombo, PurcAccountCombo, SundryCombo, AccountCombo, GroupCombo})
        modEntryFunction::DataCombo_Let(*Combo(combo), *List(combo), QString());
    // These answers repeat the ones the constructor starts with: both sides post, the rest say No.
    // Turning a posting switch back to Yes also enables its account and adjust fields again.
    modEntryFunction::TextBox_Let(*Text(AffectSaleText), false);
    modEntryFunction::TextBox_Let(*Text(PostSaleText), true);
    modEntryFunction::TextBox_Let(*Text(AdjustSaleText), false);
    modEntryFunction::TextBox_Let(*Text(AffectPurcText), false);
    modEntryFunction::TextBox_Let(*Text(PostPurcText), true);
    modEntryFunction::TextBox_Let(*Text(AdjustPurcText), false);
    modEntryFunction::TextBox_Let(*Text(TaxableItemText), false);
    modEntryFunction::TextBox_Let(*Text(CanChangeText), false);
    modEntryFunction::TextBox_Let(*Text(DiscontinueText), false);
    // The names, and the focus to the name.
    frmMasterWindow::ClearControls();
}

void frmMasterBillSundry::ClassToControl()
{
    // Paging clears first; then the names and the plain switches.
    frmMasterWindow::ClassToControl();
    const clsMasterBillSundry& r = objMasterBillSundry;
    modEntryFunction::Let(*Combo(RoundOffCombo), r.RoundOffIn());
    // A type other than "A" or "S" leaves the pick field as it is.
    if (r.SundryType() == QLatin1String("A"))
        modEntryFunction::Let(*Combo(TypeCombo), QStringLiteral("Add"));
    else if (r.SundryType() == QLatin1String("S"))
        modEntryFunction::Let(*Combo(TypeCombo), QStringLiteral("Less"));

    // An amount kind the window does not know leaves the options and boxes as they were.
    if (ChooseCode(m_amountGroup, r.SundryOn())) {
        const int box = BoxOf(r.SundryOn());
        // The record keeps one figure, Percent, for all kinds of amount. With SundryOn "Q" and
        // Percent 2.5, the main quantity box shows 2.5 and the other three show 0. With "R" all
        // four show 0.
        for (int amount : AmountBoxes)
            modEntryFunction::TextBox_Let(*Text(amount), amount == box ? r.Percent() : 0.0);
        // The "Of" choice is read for a percentage alone; for the other kinds the options stay
        // where they were.
        if (r.SundryOn() == QLatin1String("P") && ChooseCode(m_ofGroup, r.PercentOn())) {
            const int combo = ComboOf(r.PercentOn());
            if (combo < 0)
                modEntryFunction::DataCombo_Let(*Combo(SundryCombo), *List(SundryCombo), QString());
            else
                ShowStoredMaster(combo, r.PercentCode(), r.PercentOnName());
        }
    }

    // The adjust switch before the account: it chooses the list the account is found in.
    if (r.LedgerPostInSale()) {
        modEntryFunction::TextBox_Let(*Text(AdjustSaleText), r.AdjustInSale());
        ShowStoredMaster(SaleAccountCombo, r.SaleAccCode(), r.SaleAccName());
    } else {
        // A sale side that does not post shows No and no account, the same state ControlToClass
        // stores for it.
        Text(AdjustSaleText)->setText(QStringLiteral("No"));
        modEntryFunction::DataCombo_Let(*Combo(SaleAccountCombo), *List(SaleAccountCombo), QString());
    }
    if (r.LedgerPostInPurc()) {
        modEntryFunction::TextBox_Let(*Text(AdjustPurcText), r.AdjustInPurc());
        ShowStoredMaster(PurcAccountCombo, r.PurcAccCode(), r.PurcAccName());
    } else {
        // A purchase side that does not post is stored as adjusting.
        Text(AdjustPurcText)->setText(QStringLiteral("Yes"));
        modEntryFunction::DataCombo_Let(*Combo(PurcAccountCombo), *List(PurcAccountCombo), QString());
    }
    // Last, so that their enabling applies to what was filled above.
    modEntryFunction::TextBox_Let(*Text(PostSaleText), r.LedgerPostInSale());
    modEntryFunction::TextBox_Let(*Text(PostPurcText), r.LedgerPostInPurc());
}

bool frmMasterBillSundry::ControlToClass()
{
    // The base class goes first and can refuse; the assignments below are then skipped.
    if (!frmMasterWindow::ControlToClass())
        return false;
    clsMasterBillSundry& r = objMasterBillSundry;
    // The sundry's own account is the sale account; no account chosen is code 0, never the
    // code of whatever row the list was on.
    r.setAccountName(ChosenName(SaleAccountCombo));
    r.setAccountCode(long(ChosenMasterCode(SaleAccountCombo)));
    r.setRoundOffIn(modEntryFunction::Get(*Combo(RoundOffCombo)).toString());
    const QString type = modEntryFunction::Get(*Combo(TypeCombo)).toString();
    if (type == QLatin1String("Add"))
        r.setSundryType(QStringLiteral("A"));
    else if (type == QLatin1String("Less"))
        r.setSundryType(QStringLiteral("S"));

    // A new sundry takes what a percentage is of from the window alone, never from the sundry
    // saved before it with the same record.
    if (WindowMode() == AddMode) {
        r.setPercentOn(QString());
        r.setPercentCode(0);
        r.setPercentOnName(QString());
    }
    const QString sundryOn = ChosenCode(m_amountGroup);
    // No option chosen leaves the kind and the figure in the record as they were. This matches
    // ClassToControl, which does not choose an option for a kind it does not know.
    if (!sundryOn.isEmpty()) {
        r.setSundryOn(sundryOn);
        const int box = BoxOf(sundryOn);
        // Just the box of the chosen kind is read, so a figure left in a disabled box is not
        // stored. If 5 stands in the absolute box and 12 in the percentage box, "P" stores 12. The
        // round-off has no box and stores 0.
        r.setPercent(box < 0 ? 0.0 : modEntryFunction::TextBox_Get(*Text(box)).toDouble());
        const QString percentOn = ChosenCode(m_ofGroup);
        if (sundryOn == QLatin1String("P") && !percentOn.isEmpty()) {
            r.setPercentOn(percentOn);
            // Name and code are taken for the choices that point at a master. For "T" ComboOf
            // gives -1 and just the letter is stored.
            if (const int combo = ComboOf(percentOn); combo >= 0) {
                r.setPercentOnName(ChosenName(combo));
                r.setPercentCode(long(ChosenMasterCode(combo)));
            }
        }
    }

    // The posting answer decides whether the two fields behind it count. When it is No, whatever
    // still stands in them is ignored and fixed values are stored: no adjusting and account code
    // 0.
    r.setLedgerPostInSale(modEntryFunction::TextBox_Get(*Text(PostSaleText)).toBool());
    if (r.LedgerPostInSale()) {
        r.setAdjustInSale(modEntryFunction::TextBox_Get(*Text(AdjustSaleText)).toBool());
        r.setSaleAccName(ChosenName(SaleAccountCombo));
        r.setSaleAccCode(long(ChosenMasterCode(SaleAccountCombo)));
    } else {
        r.setAdjustInSale(false);
        r.setSaleAccCode(0);
    }
    r.setLedgerPostInPurc(modEntryFunction::TextBox_Get(*Text(PostPurcText)).toBool());
    if (r.LedgerPostInPurc()) {
        r.setAdjustInPurc(modEntryFunction::TextBox_Get(*Text(AdjustPurcText)).toBool());
        r.setPurcAccName(ChosenName(PurcAccountCombo));
        r.setPurcAccCode(long(ChosenMasterCode(PurcAccountCombo)));
    } else {
        // The opposite of the sale side: without posting, the stored answer is Yes. ClassToControl
        // shows Yes in the same case, so loading and saving such a sundry does not change it.
        r.setAdjustInPurc(true);
        r.setPurcAccCode(0);
    }
    return true;
}

bool frmMasterBillSundry::RefuseOf(QWidget* field, const QString& message)
{
    // Gives the message, moves the focus and returns false on every path, so that a check can
    // refuse in one statement. A disabled field cannot take the focus. With an absolute amount
    // chosen and "Bill Sundry" left without a name, the focus goes to the Percentage option, from
    // where the user can bring the field back to life.
    Tell(message, clsInformation::IconStop);
    if (field->isEnabled())
        field->setFocus();
    else
        Option(TypeArray, PercentOption)->setFocus();
    return false;
}

bool frmMasterBillSundry::ValidateKind()
{
    // The name and alias have passed; a new or changed name is also the print name.
    const QString name = modEntryFunction::TextBox_Get(*Text(NameText)).toString();
    // Letter case is ignored: changing "Freight" to "FREIGHT" leaves the print name alone, while
    // "Freight Charges" replaces it.
    if (name.compare(Name1(), Qt::CaseInsensitive) != 0)
        Text(PrintNameText)->setText(name);

    for (int combo : {SaleAccountCombo, PurcAccountCombo}) {
        // An account is required just where its side posts, because the posting switch is what
        // enables the field. With posting on for sales and off for purchases, the purchase account
        // may stay empty.
        if (Combo(combo)->isEnabled() && ChosenName(combo).isEmpty()) {
            Tell(QStringLiteral("Account Name Must Be Enter"), clsInformation::IconStop);
            Combo(combo)->setFocus();
            return false;
        }
    }
    // The same limit as PercentCheck, applied once more at the save, so that it also covers a
    // figure that ClassToControl put in the box.
    if (modEntryFunction::TextBox_Get(*Text(PercentBox)).toDouble() > 100)
        return RefuseOf(Text(PercentBox), QStringLiteral("Percentage Not Grater Than 100"));
    // Checked whichever amount option is chosen: a percentage of them may be chosen again.
    const QString percentOn = ChosenCode(m_ofGroup);
    // The remaining choices, such as "B" or "T", name no master and need no check. The tests for
    // "A" and "G" differ from this one in that they ask for a name and nothing more.
    if (percentOn == QLatin1String("S")) {
        if (ChosenName(SundryCombo).isEmpty())
            return RefuseOf(Combo(SundryCombo), QStringLiteral("Bill Sundry Name Must Be Enter"));
        // The sundry on show, also after paging; a new sundry is not in the list yet.
        if (WindowMode() == ModifyMode && ChosenMasterCode(SundryCombo) == objMasterBillSundry.Code())
            return RefuseOf(Combo(SundryCombo), QStringLiteral("Master Name && Sundry Name Not Be Same"));
    } else if (percentOn == QLatin1String("A") && ChosenName(AccountCombo).isEmpty()) {
        return RefuseOf(Combo(AccountCombo), QStringLiteral("Sundry Account Name Must Be Enter"));
    } else if (percentOn == QLatin1String("G") && ChosenName(GroupCombo).isEmpty()) {
        return RefuseOf(Combo(GroupCombo), QStringLiteral("Sundry Account Group Name Must Be Enter"));
    }
    return true;
}
