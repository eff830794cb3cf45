#pragma once
#include "clsLoadedStamp.h"
#include "impTransaction.h"
#include "modRecordEvents.h"

#include <QString>
#include <functional>

// The events of the serial-number record: the shared record events, then one event per item
// line of the voucher listed by LoadItemDetail.
struct SerialNumberEvents : RecordEvents
{
    std::function<void(long lngSrNumber, const QString& strGroupName, const QString& strItemName, double dblQty,
                       const QString& strUnitName)>
        LoadItemDetail;
};

// The serial numbers (or bar codes) of the goods of the item lines of one saved voucher. The
// numbers of a line are kept as one text, joined by commas, in the Narration column of the
// line's own row in Trans2 (its stock row, order row or approval adjustment, also of a
// cancelled voucher); the invoice keeps a line's own narration in ShortNarr.
//
// LoadItemDetail lists the lines with their actual quantity (D1). Load1 reads the text of the
// line (VchCode, SrNumber) into Narration and raises ClassToControl when the line exists; it
// answers whether it did (a line that is not stored leaves Narration empty). Save raises ValidateControl and ControlToClass (a Cancel from
// either refuses), refuses a voucher dated before the data-freeze date with the message every
// voucher change gives, and writes the text to that line's row only (a ledger row of the same
// number keeps its own narration); Saved follows a write that succeeded. Recording serial
// numbers changes the voucher: the save raises its Stamp, and is refused when another copy
// changed or deleted the voucher since Load1 read it. Delete does nothing.
class clsTransSerialNumber : public impTransaction
{
public:
    long VchCode() const { return m_vchCode; }
    void setVchCode(long value) { m_vchCode = value; }
    long SrNumber() const { return m_srNumber; }
    void setSrNumber(long value) { m_srNumber = value; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }

    SerialNumberEvents& Events() { return m_events; }

    // Raises LoadItemDetail for each item line of the voucher, by line number. Lines whose
    // item, group or unit is no longer stored are not listed.
    void LoadItemDetail(long lngVchCode);

    bool Load1() override;
    bool Save() override;
    bool Delete() override { return false; }

    // The serial numbers of a text as the window lists them, and the text of a list: every
    // non-empty number, in order, joined by commas.
    static QStringList Split(const QString& text);
    static QString Join(const QStringList& serials);

private:
    bool SaveData();

    SerialNumberEvents m_events;
    clsLoadedStamp m_loadedStamp{"Trans1"};
    // The voucher's number as Load1 read it, for the refusal.
    QString m_vchNumber;
    long m_vchCode = 0;
    long m_srNumber = 0;
    QString m_narration;
};
