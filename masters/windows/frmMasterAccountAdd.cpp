/*
 * Runs the window that adds and modifies an account, together with the address, budget or target,
 * and opening bill references kept beside it. The chosen group steers it: its code path, compared
 * with the paths of the default groups, decides which fields show, which dialogs a save asks for
 * and which side records are written. ClassToControl fills the window and loads the side records.
 * On a save, BeforeSave runs the dialogs, ControlToClass fills the account, and SaveSideRecords
 * replaces the side records under the account's code. The loaded and shown flags keep a save from
 * touching side records that the window never had in hand.
 */
#include "frmMasterAccountAdd.h"
#include "ui/modTwips.h"

#include "CodeString.h"
#include "MasterKind.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsRefDetailBinding.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBudgetTarget.h"
#include "frmTransBillByBill.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// A width in twips divided by this unit gives the pixels that setFixedWidth takes.
constexpr modTwips::Unit Twips{};
constexpr int NameLength = 40;
constexpr int AliasLength = 25;
constexpr int DaysLength = 3;
constexpr int GroupTwips = 2970;
constexpr int AmountTwips = 1500;

// The default account groups (clsConstants' ACCOUNT_GROUP_ codes).
enum DefaultGroup {
    BankAccounts = 1,
    BankOdAccounts = 2,
    DutiesAndTaxes = 7,
    DirectExpenses = 8,
    IndirectExpenses = 9,
    FixedAssets = 10,
    DirectIncome = 11,
    IndirectIncome = 12,
    Purchase = 19,
    Sales = 22,
    SundryCreditors = 26,
    SundryDebtors = 27
};
// PrepareWindow reads a code path for each group listed here. A group used in a call of Under must
// be in this list too, since Under passes over a group without a stored path.
constexpr int DefaultGroups[] = {BankAccounts,  BankOdAccounts, DutiesAndTaxes, DirectExpenses, IndirectExpenses,
                                 FixedAssets,   DirectIncome,   IndirectIncome, Purchase,       Sales,
                                 SundryCreditors, SundryDebtors};

// The address dialog's boxes: 0 to 11 and the sales-tax code 13 (there is no box 12).
constexpr int AddressBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};

frmMasterWindow::Kind AccountKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Account;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = QStringLiteral("Account Master - Add");
    kind.modifyCaption = QStringLiteral("Account Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    kind.listProperties = {{QStringLiteral("Flag"), QStringLiteral("LIST")}};
    kind.kindChecksAfterAlias = true;
    return kind;
}

} // namespace

frmMasterAccountAdd::frmMasterAccountAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterAccountAdd", AccountKind(), "objMasterAccount")
{
    const QString amount = QStringLiteral("C");
    const QString yesNo = QStringLiteral("Y");
    // Created in tab order, which Enter and the arrow keys follow.
    AddName(Name, QStringLiteral("Name"), 0, 0)->setMaxLength(NameLength);
    AddAlias(Alias, QStringLiteral("(Alias)"), 0, 1)->setMaxLength(AliasLength);
    AddPrintName(PrintName, QStringLiteral("Print Name"), 0, 2)->setMaxLength(NameLength);
    AddMasterList(Group, QStringLiteral("Group"), MasterKind::AccountGroup, 4, 0, 3, GroupTwips,
                  clsMasterPickList::Groups::NotPlRevenue);
    OfferMaster(Group, QStringLiteral("frmMasterGroupAdd"), {{QStringLiteral("FormType"), MasterKind::AccountGroup}});
    connect(Combo(Group), &SmartTextBox::LostFocus, this, [this] {
        // Qt does not support an exception leaving a slot, so one is caught and reported here.
        try {
            ApplyGroupRules();
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo_LostFocus"));
        }
    });

    AddField(OpeningBalance, QStringLiteral("Op. Bal."), amount, 4, 0, AmountTwips);
    SmartTextBox* side = AddField(DrCr, QStringLiteral("Dr/Cr"), QStringLiteral("D"), 4, 1);
    connect(side, &SmartTextBox::Validate, this, [this, side](bool&) {
        // An emptied side becomes debit (false), so that the sign of the opening balance is
        // settled when the account is saved.
        if (side->Text().trimmed().isEmpty())
            SetValue(DrCr, false);
    });
    AddField(CreditLimit, QStringLiteral("Credit Limit"), amount, 5, 0, AmountTwips);
    AddField(BillByBill, QStringLiteral("Maintain Balance Bill-by-Bill"), yesNo, 6);
    AddField(CreditPurcDays, QStringLiteral("Credit Days           Purchase"), QStringLiteral("N"), 7)
        ->setMaxLength(DaysLength);
    AddField(CreditSaleDays, QStringLiteral("Sales"), QStringLiteral("N"), 7, 1)->setMaxLength(DaysLength);
    AddField(IncludeInVat, QStringLiteral("Include in VAT Reports ?"), yesNo, 8);
    AddField(ChequeDeposit, QStringLiteral("Chq Deposit"), amount, 9, 0, AmountTwips);
    AddField(ChequeIssued, QStringLiteral("Issued"), amount, 9, 1, AmountTwips);
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, 10);

    SetValue(OpeningBalance, 0.0);
    SetValue(DrCr, false);
    // Balance and side start afresh for the next account, and so do the switches, the limit,
    // the cheque amounts and the credit days: nothing of one account is carried to the next.
    ClearForNext(Text(OpeningBalance));
    ClearForNext(Text(DrCr));
    for (int index : {CreditLimit, ChequeDeposit, ChequeIssued})
        ResetForNext(Text(index), 0.0);
    ResetForNext(Text(BillByBill), false);
    ResetForNext(Text(IncludeInVat), true);
    for (int index : {CreditPurcDays, CreditSaleDays})
        ResetForNext(Text(index), 0);
    // Credit days are typed only for accounts kept bill by bill.
    EnableWhileYes(Text(BillByBill),
                   {Label(CreditPurcDays), Text(CreditPurcDays), Label(CreditSaleDays), Text(CreditSaleDays)});
    // The loop counts by field number, so the fields from IncludeInVat to ChequeIssued must stay
    // numbered in one run. They start hidden, and ApplyGroupRules shows those that the group calls
    // for.
    for (int index = IncludeInVat; index <= ChequeIssued; ++index)
        ShowField(index, false);
    Finish();
}

frmMasterAccountAdd::~frmMasterAccountAdd()
{
    // The binding leaves the reference record before the dialog it reads goes with the window.
    m_binding.reset();
}

// Column 0 puts the caption and box at the left of the row. Any other column puts them at grid
// columns 2 and 3, so Dr/Cr, given row 4 and column 1, stands to the right of the opening balance.
// A width of 0 leaves the box its own width.
SmartTextBox* frmMasterAccountAdd::AddField(int index, const QString& caption, const QString& tag, int row,
                                            int column, int widthTwips)
{
    SmartTextBox* field = nullptr;
    if (column == 0) {
        field = AddText(index, caption, tag, 0, row);
    } else {
        // Beside the field of the row, with its own caption.
        AddCaption(index, caption, row, 2);
        field = AddBox(index, tag, row, 3);
    }
    if (widthTwips > 0)
        field->setFixedWidth(widthTwips / Twips);
    return field;
}

void frmMasterAccountAdd::ShowField(int index, bool shown)
{
    Label(index)->setVisible(shown);
    Text(index)->setVisible(shown);
}

// Asks for the field's own hidden flag rather than isVisible, which is false for every field while
// the window itself is not on screen. ControlToClass relies on this to tell a field the group
// rules out from one that applies.
bool frmMasterAccountAdd::Shown(int index) const
{
    return !Text(index)->isHidden();
}

QVariant frmMasterAccountAdd::Value(int index) const
{
    return modEntryFunction::TextBox_Get(*Text(index));
}

void frmMasterAccountAdd::SetValue(int index, const QVariant& value)
{
    modEntryFunction::TextBox_Let(*Text(index), value);
}

// Takes the feature as a pointer to a member function, so one test serves every switch. Without an
// open company or its account settings a feature counts as off.
bool frmMasterAccountAdd::Feature(bool (clsConfigFeatureAccount::*feature)() const) const
{
    const clsCompany* company = OpenCompany();
    const auto features = company ? company->ConfigAccount() : nullptr;
    return features && (features.get()->*feature)();
}

// ---- groups ---------------------------------------------------------------------------------

QString frmMasterAccountAdd::GroupPath() const
{
    const SmartComboList* list = List(Group);
    // Both the list's row and the box's text are tested, since a row alone does not show that the
    // box still holds a group. An empty path means that no group is chosen.
    if (!list || list->Row() < 0 || Combo(Group)->Text().trimmed().isEmpty())
        return QString();
    // Column 3 holds the group's code path, the same cell that ControlToClass stores as the
    // account's CodeString.
    return list->TextMatrix(list->Row(), 3);
}

bool frmMasterAccountAdd::Under(std::initializer_list<int> groups) const
{
    // True when the chosen group's path falls within the path of at least one of the groups given.
    // With no group chosen, or before PrepareWindow has filled m_groupPaths, the answer is false.
    const QString path = GroupPath();
    if (path.isEmpty())
        return false;
    for (int group : groups) {
        const auto found = m_groupPaths.find(group);
        if (found != m_groupPaths.end() && CodeString::Within(path, found->second))
            return true;
    }
    return false;
}

bool frmMasterAccountAdd::Under(Family family) const
{
    // The families may overlap: a Purchase account is in both Vat and Budget, and a bank account
    // in both Bank and Address. Budget and Target have no group in common, which lets one dialog
    // serve them both.
    switch (family) {
    case Family::Vat:
        return Under({Sales, Purchase, DutiesAndTaxes, FixedAssets, DirectIncome, IndirectIncome, DirectExpenses,
                      IndirectExpenses});
    case Family::Bank:
        return Under({BankAccounts, BankOdAccounts});
    case Family::Budget:
        return Under({DirectExpenses, IndirectExpenses, Purchase, FixedAssets});
    case Family::Target:
        return Under({DirectIncome, IndirectIncome, Sales});
    case Family::Address:
        return Under({BankAccounts, BankOdAccounts, SundryCreditors, SundryDebtors});
    }
    return false;
}

// Showing a field also decides what is stored, because ControlToClass writes 0 or No for the
// hidden limit, cheque and VAT fields. This must therefore run after every change of group and
// before the account is saved. For example, a debtor's limit of 5000 is stored as 0 when the
// credit limit feature is off.
void frmMasterAccountAdd::ApplyGroupRules()
{
    ShowField(IncludeInVat, Under(Family::Vat));
    // A creditor's limit is kept whatever the feature says; a debtor's only with it.
    ShowField(CreditLimit,
              Under({SundryCreditors}) || (Under({SundryDebtors}) && Feature(&clsConfigFeatureAccount::CreditLimit)));
    const bool bank = Under(Family::Bank);
    ShowField(ChequeDeposit, bank);
    ShowField(ChequeIssued, bank);
}

void frmMasterAccountAdd::ApplyFixedAccount()
{
    // An account being added has no stored code to compare yet, so its buttons are left alone.
    if (WindowMode() != ModifyMode)
        return;
    // The profit and loss account can be looked at but not saved or deleted here. Both buttons are
    // set each time, not just switched off, so that paging on to another account frees them again;
    // Delete stays off where DisableDelete says so.
    const bool fixed = objMasterAccount.Code() == DataManager().Constants().ACCOUNT_MASTER_PROFT_AND_LOSS();
    if (QPushButton* save = MainButton())
        save->setEnabled(!fixed);
    if (QPushButton* remove = DeleteButton())
        remove->setEnabled(!fixed && !DisableDelete());
}

double frmMasterAccountAdd::OpeningAmount() const
{
    // The amount as typed, without its side. Callers that need the sign take it from DrCr.
    return Value(OpeningBalance).toDouble();
}

bool frmMasterAccountAdd::KeptBillByBill() const
{
    // Both the company's feature and the account's switch are needed. The switch is filled from
    // the record even while it is hidden, so its value alone would not do.
    return Feature(&clsConfigFeatureAccount::BillByBill) && Value(BillByBill).toBool();
}

// ---- opening --------------------------------------------------------------------------------

void frmMasterAccountAdd::PrepareWindow()
{
    // The paths are read anew at each preparation of the window and must be there before the first
    // call of ApplyGroupRules or LoadSubRecords.
    m_groupPaths.clear();
    for (int group : DefaultGroups)
        m_groupPaths[group] = MasterObject().GetMasterCodeString(MasterKind::AccountGroup, group);
    const bool billByBill = Feature(&clsConfigFeatureAccount::BillByBill);
    for (int index : {BillByBill, CreditPurcDays, CreditSaleDays})
        ShowField(index, billByBill);
    if (WindowMode() == AddMode) {
        // A group code set beforehand goes before the group remembered from the last entry. In
        // modify mode the group comes from the record, in ClassToControl.
        if (m_accountGrpCode != 0)
            ProposeMaster(Group, m_accountGrpCode, MasterKind::AccountGroup);
        else
            ProposeLastEntry(Group, QStringLiteral("AccAddGrpName"), MasterKind::AccountGroup);
        // The proposed group needs its fields shown at once, without waiting for the user to enter
        // and leave the group box.
        ApplyGroupRules();
    }
}

void frmMasterAccountAdd::showEvent(QShowEvent* event)
{
    frmMasterWindow::showEvent(event);
    // Comes after the base window's own handling, so that the lock has the last word on the
    // buttons.
    ApplyFixedAccount();
}

// ---- the account's events -------------------------------------------------------------------

void frmMasterAccountAdd::ClassToControl()
{
    // Clears the account shown before (paging) and shows name, alias, print name, discontinued.
    frmMasterWindow::ClassToControl();
    setCode(int(objMasterAccount.Code()));
    // The group must be in its box before ApplyGroupRules and LoadSubRecords below, as both read
    // the chosen group from there and not from the record.
    modEntryFunction::DataCombo_Let(*Combo(Group), *List(Group), objMasterAccount.ParentGrpName());
    const double opening = objMasterAccount.OpeningBalance();
    // The stored sign is split into a side and a plain amount: -500 shows as 500 debit, 500 as 500
    // credit, and 0 as 0 debit. ControlToClass joins them again.
    SetValue(DrCr, opening > 0);
    SetValue(OpeningBalance, std::fabs(opening));
    SetValue(BillByBill, objMasterAccount.BillByBill());
    ApplyGroupRules();
    // Hidden fields are filled too: a group picked later shows them.
    SetValue(IncludeInVat, objMasterAccount.IncludeInVAT());
    SetValue(CreditSaleDays, objMasterAccount.CreditSaleDay());
    SetValue(CreditPurcDays, objMasterAccount.CreditPurcDay());
    SetValue(CreditLimit, objMasterAccount.CreditLimit());
    SetValue(ChequeDeposit, objMasterAccount.ChequeDeposit());
    SetValue(ChequeIssued, objMasterAccount.ChequeIssued());
    LoadSubRecords(objMasterAccount.Code());
    ApplyFixedAccount();
}

bool frmMasterAccountAdd::ValidateKind()
{
    // ControlToClass reads the list's chosen row without testing it, so a save must not get that
    // far without a group.
    if (ChosenName(Group).isEmpty()) {
        Tell(QStringLiteral("Master Group Name Must Be Enter"), clsInformation::IconWarning);
        Combo(Group)->setFocus();
        return false;
    }
    return true;
}

bool frmMasterAccountAdd::ControlToClass()
{
    // Name, alias, print name and discontinued by the binding table.
    if (!frmMasterWindow::ControlToClass())
        return false;
    const SmartComboList* list = List(Group);
    objMasterAccount.setParentGrpName(ChosenName(Group));
    objMasterAccount.setParentGrpCode(long(ChosenMasterCode(Group)));
    objMasterAccount.setCodeString(list->TextMatrix(list->Row(), 3));
    // Credit positive, debit negative.
    const double amount = OpeningAmount();
    // With 500 typed, credit stores 500 and debit stores -500. Zero is handled apart, so that a
    // debit of nothing is stored as 0 and not as negative zero.
    objMasterAccount.setOpeningBalance(amount == 0 ? 0.0 : Value(DrCr).toBool() ? amount : -amount);
    objMasterAccount.setBillByBill(KeptBillByBill());
    objMasterAccount.setIncludeInVAT(Shown(IncludeInVat) && Value(IncludeInVat).toBool());
    objMasterAccount.setCreditSaleDay(Value(CreditSaleDays).toInt());
    objMasterAccount.setCreditPurcDay(Value(CreditPurcDays).toInt());
    objMasterAccount.setCreditLimit(Shown(CreditLimit) ? Value(CreditLimit).toDouble() : 0.0);
    // The deposit field answers for both cheque amounts, because ApplyGroupRules shows and hides
    // the two together.
    const bool cheques = Shown(ChequeDeposit);
    objMasterAccount.setChequeDeposit(cheques ? Value(ChequeDeposit).toDouble() : 0.0);
    objMasterAccount.setChequeIssued(cheques ? Value(ChequeIssued).toDouble() : 0.0);
    return true;
}

void frmMasterAccountAdd::ClearControls()
{
    // Everything but the group starts afresh.
    frmMasterWindow::ClearControls();
    // The dialogs are kept from one account to the next, so whatever they hold must be cleared or
    // it would be saved with the next account. One that was never opened is not created just to be
    // cleared.
    if (m_addressDialog)
        ClearAddress();
    if (m_billDialog)
        m_billDialog->ClearRows();
    if (m_budgetDialog)
        SetBudgetFields(QString());
    // With both flags down, a save leaves the stored address and budget of an existing account
    // alone until they are loaded or confirmed again.
    m_addressLoaded = false;
    m_budgetLoaded = false;
}

// ---- the Save command -----------------------------------------------------------------------

bool frmMasterAccountAdd::Confirmed(QDialog& dialog)
{
    // The dialog answers through this shared name, not through the result of exec. It is emptied
    // first so that an older cancel text is not taken for the answer, and emptied again after a
    // cancel so that nobody reads that text as a master's name.
    modGloble::setSavedMasterName(QString());
    dialog.exec();
    if (modGloble::SavedMasterName() == frmTransBillByBill::CancelText()) {
        modGloble::setSavedMasterName(QString());
        return false;
    }
    return true;
}

bool frmMasterAccountAdd::BeforeSave()
{
    // The flags tell the save which dialogs were confirmed this time, so those of an earlier
    // attempt are dropped. The dialogs then come in a fixed order: bills, budget or target,
    // address. Cancelling one returns false at once, and the later ones are not asked.
    m_addressShown = false;
    m_budgetShown = false;
    const double amount = OpeningAmount();
    // A balance of zero leaves nothing to split into references, so the dialog is passed over even
    // for an account kept bill by bill.
    if (KeptBillByBill() && amount != 0) {
        frmTransBillByBill& bills = Bills();
        // An account already stored may settle its own pending bills.
        clsTransRefDetail::List pending;
        if (Code() != 0)
            pending = objBillByBillDetail.LoadPandingVchAmtList(Code()).value_or(clsTransRefDetail::List());
        bills.FillPendingRefList(pending);
        bills.setGridIndex(1);
        bills.setVchNumber(QString());
        bills.setAccountCode(Code());
        bills.setAccountName(Name1().isEmpty() ? Value(Name).toString() : Name1());
        // Opening references belong to no voucher and are filed under the year with a minus sign:
        // a current year of 2024 gives -2024. KeyOpeningRefs builds the same code, and the two
        // must agree.
        bills.setVchCode(int(-clsMaster::CurrentYear().toLong()));
        bills.setVchType(0);
        // Signed as in ControlToClass, credit positive and debit negative.
        bills.setAmount(Value(DrCr).toBool() ? amount : -amount);
        if (const clsCompany* company = OpenCompany())
            bills.setVchDate(company->FinYearFrom());
        bills.FollowAmount();
        bills.SetBillDetil();
        if (!Confirmed(bills))
            return false;
    }
    // A target is considered only when no budget applies, so the dialog has one form at a time.
    // LoadSubRecords and SaveBudgetTarget repeat this choice; change all three together, or one
    // kind would be loaded and the other saved.
    const bool budget = Feature(&clsConfigFeatureAccount::Budgets) && Under(Family::Budget);
    const bool target = !budget && Feature(&clsConfigFeatureAccount::Targets) && Under(Family::Target);
    if (budget || target) {
        frmMasterBudgetTarget& dialog = Budget();
        dialog.setFormType(budget ? QStringLiteral("BUDGET") : QStringLiteral("TARGET"));
        dialog.setAccountName(Text(Name)->Text().trimmed());
        if (!Confirmed(dialog))
            return false;
        // Set only after the dialog is confirmed. It lets SaveBudgetTarget write figures for an
        // account that had none loaded, such as a new one.
        m_budgetShown = true;
    }
    if (Feature(&clsConfigFeatureAccount::SundryAddressDetail) && Under(Family::Address)) {
        if (!Confirmed(Address()))
            return false;
        m_addressShown = true;
    }
    return true;
}

// ---- the dialogs ----------------------------------------------------------------------------

frmMasterAccountAddress& frmMasterAccountAdd::Address()
{
    // Created at the first use and then kept, with this window as the Qt parent that deletes it.
    // Budget and Bills work the same way.
    if (!m_addressDialog)
        m_addressDialog = new frmMasterAccountAddress(this);
    return *m_addressDialog;
}

frmMasterBudgetTarget& frmMasterAccountAdd::Budget()
{
    if (!m_budgetDialog)
        m_budgetDialog = new frmMasterBudgetTarget(this);
    return *m_budgetDialog;
}

frmTransBillByBill& frmMasterAccountAdd::Bills()
{
    if (!m_billDialog) {
        m_billDialog = new frmTransBillByBill(this);
        // The binding is made together with its dialog, so Bills must have run before m_binding is
        // used. The last argument marks a document of one party: loaded rows then also set the
        // dialog's account.
        m_binding = std::make_unique<clsRefDetailBinding>(objBillByBillDetail, *m_billDialog, true);
    }
    return *m_billDialog;
}

void frmMasterAccountAdd::ClearAddress()
{
    for (int box : AddressBoxes)
        m_addressDialog->Text(box)->clear();
}

void frmMasterAccountAdd::SetBudgetFields(const QVariant& value)
{
    // Covers the annual box and the twelve months. An empty string, as ClearControls passes,
    // blanks the boxes, while 0.0 is a value like any other and writes a zero into each.
    for (int index = frmMasterBudgetTarget::Annual; index <= 12; ++index) {
        if (value.isValid() && !value.toString().isEmpty())
            modEntryFunction::Let(*m_budgetDialog->Amount(index), value);
        else
            m_budgetDialog->Amount(index)->clear();
    }
}

// ---- sub-records ----------------------------------------------------------------------------

void frmMasterAccountAdd::LoadSubRecords(long code)
{
    if (Feature(&clsConfigFeatureAccount::SundryAddressDetail) && Under(Family::Address)) {
        // Its load fills the dialog's boxes when the account has an address.
        clsMasterAddress& address = Address().Address();
        address.setMasterType(MasterKind::Account);
        address.setCode(code);
        address.Load1();
        m_addressLoaded = true;
    } else if (m_addressDialog) {
        ClearAddress();
    }

    const clsConstants& constants = DataManager().Constants();
    const bool budget = Feature(&clsConfigFeatureAccount::Budgets) && Under(Family::Budget);
    const bool target = !budget && Feature(&clsConfigFeatureAccount::Targets) && Under(Family::Target);
    if (budget || target) {
        frmMasterBudgetTarget& dialog = Budget();
        const QString kind = budget ? constants.BALANCE_BUDGET() : constants.BALANCE_TARGET();
        dialog.setFormType(kind);
        dialog.setAccountName(objMasterAccount.Name1());
        objMasterBudgetTarget.setCode(code);
        objMasterBudgetTarget.setMaster(MasterKind::Account);
        objMasterBudgetTarget.setMasterType(kind);
        objMasterBudgetTarget.Load1();
        if (objMasterBudgetTarget.RowFound()) {
            modEntryFunction::Let(*dialog.Amount(frmMasterBudgetTarget::Annual), objMasterBudgetTarget.Annual());
            for (int month = 1; month <= 12; ++month)
                modEntryFunction::Let(*dialog.Amount(month), objMasterBudgetTarget.Month(month));
        }
        // Set whether or not a row was found: the stored state is known either way, so a save may
        // replace it.
        m_budgetLoaded = true;
    } else if (m_budgetDialog) {
        SetBudgetFields(0.0);
    }

    // The year's opening references, whatever the company keeps: its grid rows of the account.
    Bills();
    // The key must be set before the load, which reads by it. Bills is called first for its side
    // effect of creating the binding.
    KeyOpeningRefs(code);
    m_binding->Load();
}

void frmMasterAccountAdd::KeyOpeningRefs(long code)
{
    // Class type, year code and account together pick out the opening references of one account.
    // Load, delete and save all go through this key, so that a save replaces exactly the rows a
    // load would show.
    objBillByBillDetail.setClassType(DataManager().Constants().REC_TYPE_DETAIL_BILL_BY_BILL());
    objBillByBillDetail.setVchCode(-clsMaster::CurrentYear().toLong());
    objBillByBillDetail.setMasterCode1(code);
}

bool frmMasterAccountAdd::SaveSideRecords()
{
    // The code comes from the account record, since the window's own code does not yet know a new
    // account. This must therefore run after the account is stored. The first step that fails
    // stops the rest, and its false is passed on.
    const long code = objMasterAccount.Code();
    return SaveBudgetTarget(code) && SaveAddress(code) && SaveOpeningRefs(code);
}

bool frmMasterAccountAdd::SaveBudgetTarget(long code)
{
    // A budget the window never showed for the account is left as it is.
    if (!m_budgetLoaded && !m_budgetShown)
        return true;
    objMasterBudgetTarget.setCode(code);
    objMasterBudgetTarget.setMaster(MasterKind::Account);
    // The old figures go before the group is looked at, so an account moved from an expense group
    // to one with neither budget nor target ends up without any.
    if (!objMasterBudgetTarget.Delete())
        return false;
    const clsConstants& constants = DataManager().Constants();
    const bool budget = Feature(&clsConfigFeatureAccount::Budgets) && Under(Family::Budget);
    const bool target = !budget && Feature(&clsConfigFeatureAccount::Targets) && Under(Family::Target);
    if ((!budget && !target) || !m_budgetDialog)
        return true;
    objMasterBudgetTarget.setMasterType(budget ? constants.BALANCE_BUDGET() : constants.BALANCE_TARGET());
    objMasterBudgetTarget.setAnnual(modEntryFunction::Get(*m_budgetDialog->Amount(frmMasterBudgetTarget::Annual)).toDouble());
    for (int month = 1; month <= 12; ++month)
        objMasterBudgetTarget.setMonth(month, modEntryFunction::Get(*m_budgetDialog->Amount(month)).toDouble());
    objMasterBudgetTarget.setTotalMonths(0);
    objMasterBudgetTarget.setOperationMode(1);
    return objMasterBudgetTarget.Save();
}

bool frmMasterAccountAdd::SaveAddress(long code)
{
    // A new account gets its row; a stored one only when the window showed its address.
    if (WindowMode() != AddMode && !m_addressLoaded && !m_addressShown)
        return true;
    // The address is replaced, not updated: the old row is removed and one of the two records
    // below is written under the same code.
    if (!DataManager().Delete(QStringLiteral("MasterAddressInfo"), QStringLiteral("MasterCode"), qlonglong(code),
                                 QString()))
        return false;
    // Outside the address groups the account keeps an empty address.
    clsMasterAddress* address = &objMasterAddress;
    // The dialog's record is used only while the group still calls for an address. An account in
    // such a group whose dialog was never created gets the empty one too.
    if (m_addressDialog && Under(Family::Address))
        address = &m_addressDialog->Address();
    else
        objMasterAddress.ResetToDefaults();
    address->setMasterType(MasterKind::Account);
    address->setCode(code);
    address->setOperationMode(1);
    return address->Save();
}

bool frmMasterAccountAdd::SaveOpeningRefs(long code)
{
    // With the feature off, stored references stay as they are, since the user had no means to
    // type them again.
    if (!Feature(&clsConfigFeatureAccount::BillByBill))
        return true;
    KeyOpeningRefs(code);
    // Removed before the tests below, so an account whose balance became 0 or whose switch was set
    // to No loses its old references.
    if (!objBillByBillDetail.Delete())
        return false;
    // The references typed for this account at this save; a balance of 0 or an account not
    // kept bill by bill keeps none.
    if (!Value(BillByBill).toBool() || OpeningAmount() == 0 || !m_billDialog || m_billDialog->AccountCode() != Code() ||
        !m_binding->HasRows())
        return true;
    // These complete what KeyOpeningRefs has set. The references are dated from the first day of
    // the financial year, as in BeforeSave.
    objBillByBillDetail.setVchType(0);
    objBillByBillDetail.setVchNumber(QString());
    if (const clsCompany* company = OpenCompany())
        objBillByBillDetail.setVchDate(company->FinYearFrom());
    // A new account's rows were typed before it had a code.
    m_billDialog->setAccountCode(int(code));
    m_billDialog->SetBillDetil();
    // An empty grid was ruled out by HasRows above, so false here means that the write failed, not
    // that there was nothing to write.
    return m_binding->Save();
}
