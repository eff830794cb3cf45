#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One account (ledger): a Master row of type 2 under an account group, with its signed
// opening balance for the working financial year (credit positive, debit negative).
//
// The opening balance lives in the year's "OPBAL" row of Trans21 (loaded from its D1) and is
// copied to Master.D1; a save writes the account and posts the balance in one transaction,
// so the two always agree: a new row gets D1 and D14 (D14 without it under the stock-in-hand
// group), an existing row D1 and D14 moved by the change (only D1 under stock-in-hand). The
// save also remembers the group for the next new account ("LastEntry", "AccAddGrpName").
//
// A delete is refused for a system account, an account a bill sundry or an item posts to,
// and one with vouchers ("Account Master Can't Deleted" and the reason); otherwise the
// account goes with its balance rows of every year and kind, its address row and its
// opening bill references of every year.
class clsMasterAccount : public clsMasterRecord
{
public:
    clsMasterAccount();

    double ChequeIssued() const { return m_chequeIssued; }
    void setChequeIssued(double value) { m_chequeIssued = value; }
    double ChequeDeposit() const { return m_chequeDeposit; }
    void setChequeDeposit(double value) { m_chequeDeposit = value; }
    double CreditLimit() const { return m_creditLimit; }
    void setCreditLimit(double value) { m_creditLimit = value; }
    int CreditPurcDay() const { return m_creditPurcDay; }
    void setCreditPurcDay(int value) { m_creditPurcDay = value; }
    int CreditSaleDay() const { return m_creditSaleDay; }
    void setCreditSaleDay(int value) { m_creditSaleDay = value; }
    bool IncludeInVAT() const { return m_includeInVAT; }
    void setIncludeInVAT(bool value) { m_includeInVAT = value; }
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    bool BillByBill() const { return m_billByBill; }
    void setBillByBill(bool value) { m_billByBill = value; }
    double OpeningBalance() const { return m_openingBalance; }
    void setOpeningBalance(double value) { m_openingBalance = value; }

    // The accounts in name order, those under the code path strParentCodeStr when it is not
    // empty, each with Code, Name1, AliasName, System, ParentGrpCode, ParentGrpName,
    // CodeString and OpeningBalance (0 without a row for the year). Empty when no company is
    // open or the reading failed.
    std::vector<std::shared_ptr<clsMasterAccount>> GetState(const QString& strParentCodeStr);

    // Whether an account of this group path lies under the stock-in-hand group: the year's
    // total of such an account is its closing stock, without the opening.
    static bool UnderStockInHand(const QString& path);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    int ParentKind() const override { return 1; }
    QString KindDependantsRefusal() override;
    bool WriteKindSideRows(bool inserted) override;
    std::vector<std::pair<QString, double>> OpeningFigures() const override
    {
        return {{QStringLiteral("Opening Balance"), m_openingBalance}};
    }
    bool DeleteKindSideRows() override;
    void AfterKindLoad() override;

private:
    bool PostOpeningBalance();

    double m_chequeIssued = 0;
    double m_chequeDeposit = 0;
    double m_creditLimit = 0;
    int m_creditPurcDay = 0;
    int m_creditSaleDay = 0;
    bool m_includeInVAT = false;
    bool m_discontinueMaster = false;
    bool m_billByBill = false;
    double m_openingBalance = 0;
};
