#pragma once
#include "clsRecord.h"
#include "impTransaction.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The bill-by-bill references of a voucher in table Trans3: how a party line's amount is split
// over bills ("Advance", "Agt Ref", "New Ref", "On Acc"). The window that keeps the voucher
// (its holder) sets ClassType, VchCode (negative for an account's opening references, with
// MasterCode1 then naming the account), VchType, VchDate and MasterCode1, and handles the
// events:
//  - Load1 raises ClassToControl once per stored row in SrNumber order, then Loaded; its
//    result says nothing (False), as the rows are read by events.
//  - Save replaces the stored rows with those the holder supplies, one per ValidateControl and
//    ControlToClass pass (the flag of ControlToClass set at the last row). Each row gets the
//    next RefCode. Everything happens in one group transaction, nested in the holder's when
//    it has one: a failed row keeps the old rows. A holder with no rows at all (its first
//    ValidateControl cancels) removes the old rows and the result is False, without Saved.
//  - Delete removes the stored rows; True when the statement ran, whether rows were there.
// Amounts are stored signed: a "Dr" amount negative, anything else positive.
class clsTransRefDetail : public clsRecord, public impTransaction
{
public:
    using List = std::vector<std::shared_ptr<clsTransRefDetail>>;

    clsTransRefDetail();

    bool Load1() override;
    bool Save() override { return clsRecord::Save(); }
    bool Delete() override { return clsRecord::Delete(); }

    // The text of a method code ("Advance", "Agt Ref", "New Ref", "On Acc"); "" for another.
    static QString MethodText(long methodCode);

    // The RefCode of a row of the account that already uses the reference number for a new
    // reference, an advance or an amount on account (not a settlement); 0 when none.
    long ValidInvoiceRef(long MasterCode, const QString& RefName);
    // The voucher that made the reference row `RefCode`, as messages name it ("Sales No. 3
    // Dated 18-04-2026"); the reference's own date where no stored voucher made it (an
    // opening reference); "" for a row that is gone.
    QString RefMadeBy(long RefCode);
    // A reference number of the account no row uses yet, made from `RefName` ("3/2", "3/3"
    // ...) and none of `taken` (the names the caller holds unsaved).
    QString FreeRefName(long MasterCode, const QString& RefName, const QStringList& taken);
    // The account's pending references: each reference number (with its due date and the
    // date of the voucher that made it) whose rows do not sum to zero at the currency's
    // decimals, in due date order. Each item carries BrokerName (the display line), RefName,
    // Amount (the signed sum, debit negative), RefDate and VoucherDate. Empty when no company
    // is connected; none when the rows could not be read (reported).
    std::optional<List> LoadPandingVchAmtList(long lngAccountCode);
    // The account's credit days for a sale (types 9, 27) or a purchase (2, 28); 0 for every
    // other type and for an account without them.
    long AccountCreditDays(long eVchType, long lngAccountCode);

    QDate VoucherDate() const { return m_voucherDate; }
    void setVoucherDate(const QDate& v) { m_voucherDate = v; }
    QString DrCr() const { return m_drCr; }
    void setDrCr(const QString& v) { m_drCr = v; }
    int ClassType() const { return m_classType; }
    void setClassType(int v) { m_classType = v; }
    double Amount() const { return m_amount; }
    void setAmount(double v) { m_amount = v; }
    QDate RefDate() const { return m_refDate; }
    void setRefDate(const QDate& v) { m_refDate = v; }
    QString RefName() const { return m_refName; }
    void setRefName(const QString& v) { m_refName = v; }
    QString MethodName() const { return m_methodName; }
    void setMethodName(const QString& v) { m_methodName = v; }
    long MethodCode() const { return m_methodCode; }
    void setMethodCode(long v) { m_methodCode = v; }
    QString BrokerName() const { return m_brokerName; }
    void setBrokerName(const QString& v) { m_brokerName = v; }
    QString VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& v) { m_vchNumber = v; }
    QDate VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& v) { m_vchDate = v; }
    int SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(int v) { m_serialNumber = v; }
    long MasterCode2() const { return m_masterCode2; }
    void setMasterCode2(long v) { m_masterCode2 = v; }
    long MasterCode1() const { return m_masterCode1; }
    void setMasterCode1(long v) { m_masterCode1 = v; }
    long VchType() const { return m_vchType; }
    void setVchType(long v) { m_vchType = v; }
    long VchCode() const { return m_vchCode; }
    void setVchCode(long v) { m_vchCode = v; }
    long GridIndex() const { return m_gridIndex; }
    void setGridIndex(long v) { m_gridIndex = v; }
    // RefCode of the row last loaded; a save allocates its own codes and does not read it.
    long Code() const { return m_code; }
    void setCode(long v) { m_code = v; }

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    QString OrderColumn() const override { return QStringLiteral("SrNumber"); }
    bool EmptySaveClears() const override { return true; }
    void PrepareSave() override;
    void PrepareRow() override;
    void AfterReadRow() override;
    // Opening references of an account that has none, and a voucher without references,
    // delete nothing and still succeed.
    bool DeleteRows() override;

private:
    QDate m_voucherDate;
    QString m_drCr;
    int m_classType = 1;
    double m_amount = 0;
    QDate m_refDate;
    QString m_refName;
    QString m_methodName;
    long m_methodCode = 0;
    QString m_brokerName;
    QString m_vchNumber;
    QDate m_vchDate;
    int m_serialNumber = 0;
    long m_masterCode2 = 0;
    long m_masterCode1 = 0;
    long m_vchType = 0;
    long m_vchCode = 0;
    long m_gridIndex = 0;
    long m_code = 0;

    // The stored forms of a row: its code and signed amount.
    long m_rowCode = 0;
    double m_value1 = 0;
    double m_balance1 = 0;
    long m_nextRowCode = 0;
};
