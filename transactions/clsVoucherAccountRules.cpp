/*
 * Decides which accounts a voucher line may offer and which side a line takes. The constructor
 * turns voucher type, side and row into a mode and a list of group paths, and Offers tests an
 * account's code path against them. The static methods need no rule object: they derive sides from
 * two fixed lists of types, or test for cash and bank groups. Group paths are read from the open
 * company's constants through GroupPath.
 */
#include "clsVoucherAccountRules.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"

#include <initializer_list>

namespace {

// The default account groups the rules name.
enum Group {
    // These numbers serve here as keys for GroupPath; accounts are matched by the path it returns,
    // not by the number.
    Bank = 1,
    BankOD = 2,
    Cash = 4,
    Duties = 7,
    DirectExpenses = 8,
    IndirectExpenses = 9,
    DirectIncome = 11,
    IndirectIncome = 12,
    ProfitLoss = 17,
    Purchase = 19,
    Sales = 22,
    Stock = 25,
    Creditors = 26,
    Debtors = 27
};

QString GroupPath(int group)
{
    // Without a data manager there are no constants to read, so the path is empty.
    if (!HasDataManager())
        return {};
    const clsConstants& c = DataManager().Constants();
    switch (group) {
    case Bank: return c.GROUP_STRING_BANK_ACCOUNTS();
    case BankOD: return c.GROUP_STRING_BANK_OD_ACCOUNTS();
    case Cash: return c.GROUP_STRING_CASH_IN_HAND();
    case Duties: return c.GROUP_STRING_DUTY_AND_TAXES();
    case DirectExpenses: return c.GROUP_STRING_DIRECT_EXPANCES();
    case IndirectExpenses: return c.GROUP_STRING_INDIRECT_EXPANCES();
    case DirectIncome: return c.GROUP_STRING_DIRECT_INCOME();
    case IndirectIncome: return c.GROUP_STRING_INDIRECT_INCOME();
    case ProfitLoss: return c.GROUP_STRING_PROFIT_AND_LOSS();
    case Purchase: return c.GROUP_STRING_PURCHASE();
    case Sales: return c.GROUP_STRING_SALES();
    case Stock: return c.GROUP_STRING_STOCK_IN_HAND();
    case Creditors: return c.GROUP_STRING_SUNDRY_CREDITOR();
    case Debtors: return c.GROUP_STRING_SUNDRY_DEBTORS();
    default: return {};
    }
}

// This list and StartsWithCredit share no type, and a type in neither has no first side. Together
// they hold the same ten types as the constructor's cases and TypeName, so a new type has to be
// entered in each of these places.
bool StartsWithDebit(long type)
{
    return type == 16 || type == 17 || type == 19 || type == 27 || type == 30;
}

bool StartsWithCredit(long type)
{
    return type == 14 || type == 15 || type == 18 || type == 28 || type == 29;
}

} // namespace

clsVoucherAccountRules::clsVoucherAccountRules(long voucherType, const QString& side, int row,
                                               bool allowCashInJournal)
{
    // An empty side is neither credit nor debit and takes the final else of its case: on a type 28
    // line it offers the purchase accounts.
    const bool credit = side == QLatin1String("C");
    const bool debit = side == QLatin1String("D");
    const bool second = row == 2;
    // The paths are copied into m_paths when the rule is built, so a rule object keeps the
    // constants of that moment.
    const auto set = [this](Mode mode, std::initializer_list<int> groups) {
        m_mode = mode;
        for (int group : groups)
            m_paths << GroupPath(group);
    };
    switch (voucherType) {
    case 14: // Receipt
        // A receipt with "C" on row 1 offers all but cash, bank and stock accounts; "D" on row 2
        // offers only cash and bank; "D" on row 3 offers all but stock and profit and loss. On the
        // credit side the row does not matter.
        if (credit)
            set(Mode::AllExcept, {Cash, Bank, BankOD, Stock});
        else if (second)
            set(Mode::Only, {Cash, Bank, BankOD});
        else
            set(Mode::AllExcept, {Stock, ProfitLoss});
        break;
    case 15: // Contra
        set(Mode::Only, {Cash, Bank, BankOD});
        break;
    case 16: // Journal
        // Mode::All replaces the list with every account, while Unchanged leaves it alone. Offers
        // answers true for both, so a caller tells them apart by RuleMode.
        if (allowCashInJournal)
            set(Mode::All, {});
        else
            set(Mode::AllExcept, {Cash, Bank, BankOD, Stock});
        break;
    case 17: // Debit Note
        if (debit)
            set(Mode::Only, {Creditors, Debtors});
        else
            set(Mode::AllExcept, {Stock});
        break;
    case 18: // Credit Note
        if (credit)
            set(Mode::Only, {Creditors, Debtors});
        else
            set(Mode::AllExcept, {Stock});
        break;
    case 19: // Payment
        // The mirror of the receipt: here the debit side ignores the row, and row 2 on credit is
        // the cash or bank line.
        if (credit && second)
            set(Mode::Only, {Cash, Bank, BankOD});
        else if (credit)
            set(Mode::AllExcept, {Stock, ProfitLoss});
        else
            set(Mode::AllExcept, {Cash, Bank, BankOD, Stock});
        break;
    case 27: // sales voucher
        // Row 2 on credit must be a sales account; credits on other rows may also be expenses,
        // incomes or duties.
        if (credit && second)
            set(Mode::Only, {Sales});
        else if (credit)
            set(Mode::Only, {Sales, DirectExpenses, IndirectExpenses, DirectIncome, IndirectIncome, Duties});
        else
            set(Mode::Only, {Cash, Creditors, Debtors});
        break;
    case 28: // purchase voucher
        if (credit)
            set(Mode::Only, {Cash, Creditors, Debtors});
        else
            set(Mode::Only, {Purchase});
        break;
    case 29: // sales return voucher
        if (credit)
            set(Mode::Only, {Cash, Creditors, Debtors});
        else
            set(Mode::Only, {Sales});
        break;
    case 30: // purchase return voucher
        if (credit)
            set(Mode::Only, {Purchase});
        else
            set(Mode::Only, {Cash, Creditors, Debtors});
        break;
    // The mode stays Unchanged and m_paths stays empty.
    default:
        break;
    }
}

bool clsVoucherAccountRules::Offers(const QString& codeString) const
{
    bool inGroups = false;
    // One matching group settles the question, so the order of the paths does not matter.
    for (const QString& path : m_paths)
        if (CodeString::Within(codeString, path)) {
            inGroups = true;
            break;
        }
    switch (m_mode) {
    case Mode::Only: return inGroups;
    case Mode::AllExcept: return !inGroups;
    default: return true;
    }
}

QString clsVoucherAccountRules::FirstLineSide(long voucherType)
{
    if (StartsWithDebit(voucherType))
        return QStringLiteral("D");
    if (StartsWithCredit(voucherType))
        return QStringLiteral("C");
    return {};
}

// Unlike FirstLineSide this never gives "": type 20 has no first side but still gets "D".
QString clsVoucherAccountRules::DefaultSide(long voucherType)
{
    return StartsWithCredit(voucherType) ? QStringLiteral("C") : QStringLiteral("D");
}

// For type 16 with debit 500 and credit 300 the answer is "C"; at 500 and 500 it is "C" again,
// while type 14 gives "D". With both totals 0, type 16 also gives "C", so the opening line's side
// has to come from FirstLineSide.
QString clsVoucherAccountRules::NextSide(long voucherType, double debitTotal, double creditTotal)
{
    if (StartsWithDebit(voucherType))
        return creditTotal > debitTotal ? QStringLiteral("D") : QStringLiteral("C");
    return debitTotal <= creditTotal ? QStringLiteral("D") : QStringLiteral("C");
}

bool clsVoucherAccountRules::CashOrBank(const QString& codeString)
{
    for (int group : {Cash, Bank, BankOD}) {
        const QString path = GroupPath(group);
        // An empty path names no group and is passed over.
        if (!path.isEmpty() && CodeString::Within(codeString, path))
            return true;
    }
    return false;
}

QString clsVoucherAccountRules::TypeName(long voucherType)
{
    switch (voucherType) {
    case 14: return QStringLiteral("Receipt");
    case 15: return QStringLiteral("Contra");
    case 16: return QStringLiteral("Journal");
    case 17: return QStringLiteral("Debit Note");
    case 18: return QStringLiteral("Credit Note");
    case 19: return QStringLiteral("Payment");
    case 27: return QStringLiteral("Sales");
    case 28: return QStringLiteral("Purchase");
    case 29: return QStringLiteral("Sales Return");
    case 30: return QStringLiteral("Purchase Return");
    default: return {};
    }
}
