/*
 * Lists the item lines of a voucher and reads or writes the serial-number text of one of them. The
 * caller sets VchCode and SrNumber, then Load1 fills Narration and remembers the voucher's stamp,
 * which SaveData later compares with the stored one before it writes. The line's text and the
 * voucher's new stamp are written in one transaction. Split and Join turn the stored text into a
 * list and back without touching the database.
 */
#include "clsTransSerialNumber.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modVoucherPosting.h"

namespace {

const QString kObject = QStringLiteral("clsTransSerialNumber");

// The item-line rows of a voucher: stock, order and approval-adjustment rows, also those of a
// cancelled voucher.
QString LineTypes()
{
    using namespace modVoucherPosting;
    // The list, the load and the update share this condition, so they agree on which rows count as
    // item lines. The column carries its table name because the list joins Trans2 with other
    // tables.
    return QStringLiteral("Trans2.RecType IN (%1, %2, %3, %4, %5, %6)")
        .arg(RecStock)
        .arg(RecItemOrders)
        .arg(RecApprovalAdjustment)
        .arg(RecStock + Cancelled)
        .arg(RecItemOrders + Cancelled)
        .arg(RecApprovalAdjustment + Cancelled);
}

} // namespace

void clsTransSerialNumber::LoadItemDetail(long lngVchCode)
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return;
        const auto rs = db->query(
            QStringLiteral("SELECT Trans2.SrNumber, Trans2.MasterCode1, ItemGroup.Name, ItemMaster.Name, Trans2.D1, "
                           "Trans2.CM2, UnitMaster.Name FROM Trans2, Master AS ItemGroup, Master AS ItemMaster, "
                           "Master AS UnitMaster WHERE Trans2.VchCode = ? AND Trans2.SrNumber < 1000 AND %1 "
                           "AND Trans2.MasterCode1 = ItemMaster.Code AND ItemMaster.ParentGrp = ItemGroup.Code "
                           "AND Trans2.CM2 = UnitMaster.Code ORDER BY Trans2.SrNumber")
                .arg(LineTypes()),
            {qint64(lngVchCode)});
        for (; !rs->isEOF(); rs->MoveNext()) {
            if (m_events.LoadItemDetail)
                m_events.LoadItemDetail(long(rs->Value(0).toLongLong()), rs->Value(2).toString(),
                                        rs->Value(3).toString(), rs->Value(4).toDouble(), rs->Value(6).toString());
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadItemDetail"));
    }
}

bool clsTransSerialNumber::Load1()
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        const auto rs = db->query(QStringLiteral("SELECT Trans2.VchCode, Trans2.Narration FROM Trans2 WHERE "
                                                 "Trans2.VchCode = ? AND Trans2.SrNumber = ? AND %1")
                                      .arg(LineTypes()),
                                  {qint64(m_vchCode), qint64(m_srNumber)});
        // A line that is not stored has no serial numbers, whatever the line before had.
        m_narration.clear();
        // Leaving here keeps the remembered voucher number and stamp as they were and raises no
        // event; Narration alone has been emptied.
        if (rs->isEOF())
            return false;
        const auto voucher = db->query(QStringLiteral("SELECT VchNo, Stamp FROM Trans1 WHERE VchCode = ?"),
                                       {qint64(m_vchCode)});
        if (!voucher->isEOF()) {
            m_vchNumber = voucher->Value(0).toString();
            m_loadedStamp.Remember(m_vchCode, voucher->Value(1));
        }
        m_narration = rs->Value(1).toString();
        // Raised last, so that a handler reading the properties finds this line's text.
        m_events.raiseClassToControl();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Load1"));
    }
    return false;
}

bool clsTransSerialNumber::Save()
{
    try {
        return m_events.SaveRecord([this] { return SaveData(); });
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Save"));
    }
    return false;
}

bool clsTransSerialNumber::SaveData()
{
    dbConnection* db = modVoucherPosting::Connection();
    if (!db)
        return false;
    // Recording serial numbers changes the voucher: a frozen period stays as it is.
    const QDate stored = modVoucherPosting::StoredVoucherDate(*db, m_vchCode);
    // The date comes from the stored voucher, not from the caller. A voucher without a valid
    // stored date passes this test and is left to the stamp comparison below.
    if (stored.isValid() && modVoucherPosting::Frozen(stored)) {
        modVoucherPosting::RefuseFrozen(stored);
        return false;
    }
    // Both results are declared outside the lambda because the message and the remembered stamp
    // are dealt with after the transaction.
    QString changed;
    QVariant written;
    db->transaction([&] {
        // Compared inside the transaction that writes; a non-empty text is the reason for refusal,
        // and the early return then skips both updates.
        changed = m_loadedStamp.ChangedSinceLoaded(*db, m_vchCode, m_vchNumber);
        if (!changed.isEmpty())
            return;
        db->execute(QStringLiteral("UPDATE Trans2 SET Narration = ? WHERE Trans2.VchCode = ? AND Trans2.SrNumber = ? "
                                   "AND %1")
                        .arg(LineTypes()),
                    {m_narration, qint64(m_vchCode), qint64(m_srNumber)});
        db->execute(QStringLiteral("UPDATE Trans1 SET Stamp = Stamp + 1 WHERE VchCode = ?"), {qint64(m_vchCode)});
        // With a stamp of 7 at load, the update makes it 8 and 8 is read back here. Were 7 still
        // remembered, saving a second line would be refused because of this object's own change.
        written = m_loadedStamp.Stored(*db, m_vchCode);
    });
    if (!changed.isEmpty()) {
        // Shown once the transaction is gone.
        DataManager().Information().Message(changed, clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // The next line's save is compared with what this one wrote.
    m_loadedStamp.Remember(m_vchCode, written);
    return true;
}

QStringList clsTransSerialNumber::Split(const QString& text)
{
    // "A1,,A2" gives A1 and A2, and an empty text gives an empty list. Parts are not trimmed, so a
    // space after a comma stays in the number.
    QStringList serials;
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!part.isEmpty())
            serials << part;
    return serials;
}

QString clsTransSerialNumber::Join(const QStringList& serials)
{
    // A number must not contain a comma itself, since Split would return it as two.
    QStringList kept;
    for (const QString& serial : serials)
        if (!serial.isEmpty())
            kept << serial;
    return kept.join(QLatin1Char(','));
}
