#pragma once
#include "clsAuditStamps.h"
#include "clsRecord.h"

#include <memory>
#include <vector>

// A standard narration: a ready-made narration of one or two lines kept for one voucher type,
// which voucher and invoice entry offer instead of typing. A row of its own table StdNarr
// (not of Master), keyed by Code (the largest code of the table plus 1 for a new one), with
// the audit stamps of masters. Nothing else refers to a narration, so any can be deleted.
//
// A narration loads by code only; its VoucherName is the name VchMaster gives its voucher type,
// or the program's name of a type VchMaster does not hold (the sales and purchase voucher
// types, opening stock), so that every narration the window can create can be altered.
class clsMasterStdNarration : public clsRecord
{
public:
    clsMasterStdNarration();

    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    int VchType() const { return m_vchType; }
    void setVchType(int value) { m_vchType = value; }
    // The voucher type's name: VchMaster's name when loaded, the program's name when listed;
    // not stored.
    const QString& VoucherName() const { return m_voucherName; }
    void setVoucherName(const QString& value) { m_voucherName = value; }
    const QString& Line1() const { return m_line1; }
    void setLine1(const QString& value) { m_line1 = value; }
    const QString& Line2() const { return m_line2; }
    void setLine2(const QString& value) { m_line2 = value; }

    const clsAuditStamps& Audit() const { return m_audit; }

    // Every narration, by voucher type (then code), each with Code, VchType, VoucherName and
    // both lines (a Null line as empty text). Empty when no company is open or the reading
    // failed.
    std::vector<std::shared_ptr<clsMasterStdNarration>> LoadStdNarrationList();
    // The narrations of one voucher type number, by their first line, each with Code and both
    // lines.
    std::vector<std::shared_ptr<clsMasterStdNarration>> LoadStdNarrationList11(int VoucherTypeCode);

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    void PrepareSave() override { m_audit.Stamp(); }
    void AfterLoad() override;

private:
    using List = std::vector<std::shared_ptr<clsMasterStdNarration>>;
    // Runs a selection of Code, VchType, Narration1, Narration2; false when it failed.
    bool ReadList(const QString& procedure, const QString& sql, const QVariantList& values, bool named, List& list);

    long m_code = 0;
    int m_vchType = 0;
    QString m_voucherName;
    QString m_line1;
    QString m_line2;
    clsAuditStamps m_audit;
};
