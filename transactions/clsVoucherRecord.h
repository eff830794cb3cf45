#pragma once
#include "impTransaction.h"
#include "modVoucherPosting.h"

#include <QDate>
#include <QString>
#include <functional>

class RecordEvents;
class dbConnection;

// What the header, the item lines and the bill sundries of one voucher share: the keys the
// window copies from the header into the others before they save, and the flags every row
// of the voucher carries.
class clsVoucherRecord : public impTransaction
{
public:
    // 1 add, 2 modify (the header's save depends on it).
    long OperationMode() const { return m_operationMode; }
    void setOperationMode(long value) { m_operationMode = value; }
    // Every row of a cancelled voucher carries its record type plus 100.
    bool IsCancelled() const { return m_isCancelled; }
    void setIsCancelled(bool value) { m_isCancelled = value; }
    // The number of item lines, written into the voucher's ledger rows.
    int DetailRecCount() const { return m_detailRecCount; }
    void setDetailRecCount(int value) { m_detailRecCount = value; }
    // The sale or purchase type of the voucher.
    long BillTypeCode() const { return m_billTypeCode; }
    void setBillTypeCode(long value) { m_billTypeCode = value; }
    const QString& VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    long SeriesCode() const { return m_seriesCode; }
    void setSeriesCode(long value) { m_seriesCode = value; }
    long VchType() const { return m_vchType; }
    void setVchType(long value) { m_vchType = value; }
    // The voucher code (Trans1.VchCode), the key of all the voucher's rows.
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }

protected:
    // A load: the kind's reading on the company's connection (none without one; it raises
    // ClassToControl per row found and answers whether it found any), then Loaded. A
    // failure is reported as the kind's Load1 and raises nothing further. True when found.
    static bool LoadWith(const RecordEvents& events, const QString& object,
                         const std::function<bool(dbConnection&)>& read);
    VoucherKeys Keys() const { return VoucherKeys{m_code, m_vchType, m_seriesCode, m_vchDate, m_vchNumber}; }

    long m_operationMode = 0;
    bool m_isCancelled = false;
    int m_detailRecCount = 0;
    long m_billTypeCode = 0;
    QString m_vchNumber;
    QDate m_vchDate;
    long m_seriesCode = 0;
    long m_vchType = 0;
    long m_code = 0;
};
