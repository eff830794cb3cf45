#pragma once
#include "clsVoucherLineRecord.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;

// The events of the carrier line record: the shared record events, then the item defaults.
// Every argument is passed by reference.
struct CarrierDetailEvents : RecordEvents
{
    std::function<void(long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP, QString& strItemType,
                       long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                       double& dblDefaultQty, double& dblTax)>
        LoadItemDetail;
};

// The item lines of a carrier invoice (voucher type 34): one Trans2 row of RecType 6 each
// (106 in a cancelled voucher), neither stock nor ledger, so they move no balance. One
// object serves every line: Load1 raises ClassToControl per stored line (SrNumber order, with
// the line's item, shade, size and unit names, so a modified voucher keeps them); Save raises
// ValidateControl and ControlToClass per line, the window putting its next grid row into the
// properties and setting Cancel on the last line, which is still written.
//
// A save replaces the voucher's stored lines, and only them (its bill sundries stay), in one
// group transaction: a line the window could not fill (its SerialNumber not advanced, neither
// item nor description) or a row that fails ends the save with the stored voucher as it was,
// and fails the voucher's chain (clsVoucherChain) when the header is saving.
class clsTransCarrierDetail : public clsVoucherLineRecord
{
public:
    const QString& ShortNarr2() const { return m_shortNarr2; }
    void setShortNarr2(const QString& value) { m_shortNarr2 = value; }
    const QString& ShortNarr1() const { return m_shortNarr1; }
    void setShortNarr1(const QString& value) { m_shortNarr1 = value; }
    // The line number within the voucher, from 1; kept as a 16-bit number, as stored
    // (a value outside -32768 to 32767 fails with overflow, error 6).
    long SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(long value);

    CarrierDetailEvents& Events() { return m_events; }

    // ClassToControl per stored line, then Loaded. True when a line was found.
    bool Load1() override;
    bool Save() override;
    // All the voucher's Trans2 rows and its lines' optional fields, in one transaction (not
    // in the frozen period); Deleted once they are gone.
    bool Delete() override;

    // Lines are numbered below this; rows from it on are not lines.
    static constexpr int MaxLines = 999;

    // Raises LoadItemDetail with the item's unit, price, MRP, accounts, taxable flag,
    // discount, default quantity and tax; the price is the sale price for the sales side
    // (9, 3, 11, 12), else the purchase price, or the item's last price on the voucher type
    // when the settings ask for the last price and it has one. Nothing for an item not stored.
    void LoadItemDetail(long& lngAccountCode, long& lngItemCode, long& TransType);
    // The carrier vouchers of a type (and series, centre unless 0) in a number range of the
    // open year (from lngStartingNumber, when not 0) or between two dates, in voucher order:
    // one record each with Code, VchDate, VchNumber, AccountName (the party), Amount (the bill)
    // and IsCancelled. Empty without a company or on a failure (reported).
    std::vector<std::shared_ptr<clsTransCarrierDetail>> GetState(long VchType, long SeriesCode,
                                                                 const QDate& StartingDate, const QDate& EndingDate,
                                                                 long lngMatCenterCode, long lngStartingNumber,
                                                                 long lngEndingNumber);
    // Deletes a whole stored voucher (header, lines, sundries, references and side rows) in
    // one transaction, unless it lies in the frozen period or the user's delete password is
    // not confirmed (asked through confirmDelete of a user who has one). VchDate receives the
    // voucher's stored date. True when its rows are gone.
    bool DeleteVoucher(long lngVchCode, const std::function<bool()>& confirmDelete = {});

private:
    void SaveData(dbConnection& db);

    CarrierDetailEvents m_events;
    QString m_shortNarr2;
    QString m_shortNarr1;
    long m_serialNumber = 0;
};
