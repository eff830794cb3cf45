#pragma once
#include "clsMasterAccount.h"
#include "clsMasterAddress.h"
#include "clsMasterBudgetTarget.h"
#include "clsTransRefDetail.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBudgetTarget.h"
#include "frmMasterWindow.h"
#include "frmTransBillByBill.h"

#include <QPointer>
#include <initializer_list>
#include <map>
#include <memory>

class clsConfigFeatureAccount;
class clsRefDetailBinding;

// The account (ledger) window: name, alias, print name, group, the opening balance with its
// side, and the settings the group calls for: credit limit (Sundry Creditors, and Sundry
// Debtors where the company keeps credit limits), bill by bill with the credit days (where the
// company keeps bill-by-bill balances), VAT reports (sales, purchase, taxes, fixed assets,
// incomes and expenses), uncleared cheques (bank accounts) and discontinued.
//
// Three sub-records travel with an account, each entered in a dialog the window keeps hidden
// between showings (what was typed stays there until the account is written): the party
// address (bank and party accounts, where the company keeps addresses), the monthly budget
// (expense, purchase and fixed-asset accounts) or target (income and sales accounts) where
// the company keeps them, and the opening bill-by-bill references of the year (kept under
// minus the year's label as voucher code). Save shows the dialogs that apply, in that order
// of references, budget or target, address; Esc in any of them abandons the save.
//
// The account and its sub-records are written in one transaction: all or nothing. A
// sub-record is rewritten only when this window showed it for the account (loaded it, or
// its dialog at the save) or the account is new, so that an account saved while a feature is
// off keeps what it has. The account 77 (the Profit & Loss account) opens with Save and
// Delete disabled. A new account is offered AccountGrpCode, else the group of the last
// account saved; after a save in add mode the window keeps the group and the switches for the
// next account.
class frmMasterAccountAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int AccountGrpCode READ AccountGrpCode WRITE setAccountGrpCode)
public:
    explicit frmMasterAccountAdd(QWidget* parent = nullptr);
    ~frmMasterAccountAdd() override;

    int AccountGrpCode() const { return m_accountGrpCode; }
    void setAccountGrpCode(int code) { m_accountGrpCode = code; }

    clsMasterRecord* MasterRecord() override { return &objMasterAccount; }

    // The dialogs kept for the account; null until first needed.
    frmMasterAccountAddress* AddressDialog() const { return m_addressDialog; }
    frmMasterBudgetTarget* BudgetDialog() const { return m_budgetDialog; }
    frmTransBillByBill* BillDialog() const { return m_billDialog; }

    enum Field {
        Name = 0,
        Alias = 1,
        PrintName = 2,
        Group = 3,
        OpeningBalance = 4,
        DrCr = 5,
        Discontinue = 6,
        IncludeInVat = 7,
        CreditPurcDays = 8,
        CreditSaleDays = 9,
        CreditLimit = 10,
        ChequeDeposit = 11,
        BillByBill = 12,
        ChequeIssued = 13
    };

protected:
    void PrepareWindow() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    bool BeforeSave() override;
    bool HasSideRecords() const override { return true; }
    bool SaveSideRecords() override;
    void ClearControls() override;
    void showEvent(QShowEvent* event) override;

private:
    // The default account groups the window's rules name.
    enum class Family { Vat, Bank, Budget, Target, Address };

    SmartTextBox* AddField(int index, const QString& caption, const QString& tag, int row, int column = 0,
                           int widthTwips = 0);
    void ShowField(int index, bool shown);
    bool Shown(int index) const;
    QVariant Value(int index) const;
    void SetValue(int index, const QVariant& value);

    // The company's account features (all off without a company).
    bool Feature(bool (clsConfigFeatureAccount::*feature)() const) const;
    // The code path of the group chosen in the picker ("" when no row is current).
    QString GroupPath() const;
    bool Under(std::initializer_list<int> groups) const;
    bool Under(Family family) const;
    // Shows and hides the group's fields (VAT, credit limit, cheques).
    void ApplyGroupRules();
    // Save and Delete stay disabled on the Profit & Loss account.
    void ApplyFixedAccount();
    double OpeningAmount() const;
    bool KeptBillByBill() const;

    // The dialogs, made when first needed.
    frmMasterAccountAddress& Address();
    frmMasterBudgetTarget& Budget();
    frmTransBillByBill& Bills();
    // Shows a kept dialog modally; false when it came back with "ESC" (the save is abandoned).
    static bool Confirmed(QDialog& dialog);
    void ClearAddress();
    void SetBudgetFields(const QVariant& value);

    // The sub-records of a loaded account into their dialogs.
    void LoadSubRecords(long code);
    // The opening references' key: bill by bill, minus the year's label, the account.
    void KeyOpeningRefs(long code);
    bool SaveBudgetTarget(long code);
    bool SaveAddress(long code);
    bool SaveOpeningRefs(long code);

    clsMasterAccount objMasterAccount;
    // Writes an empty address for an account outside the address groups.
    clsMasterAddress objMasterAddress;
    clsMasterBudgetTarget objMasterBudgetTarget;
    clsTransRefDetail objBillByBillDetail;
    QPointer<frmMasterAccountAddress> m_addressDialog;
    QPointer<frmMasterBudgetTarget> m_budgetDialog;
    QPointer<frmTransBillByBill> m_billDialog;
    std::unique_ptr<clsRefDetailBinding> m_binding;

    int m_accountGrpCode = 0;
    // Code paths of the default groups, read once the window opens.
    std::map<int, QString> m_groupPaths;
    // Which sub-records this window answers for at the next save: loaded for the account
    // shown, or their dialog confirmed by this save.
    bool m_addressLoaded = false;
    bool m_addressShown = false;
    bool m_budgetLoaded = false;
    bool m_budgetShown = false;
};
