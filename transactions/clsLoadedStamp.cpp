/*
 * Tells whether another user changed or deleted a voucher after it was loaded, by comparing the
 * Stamp noted at load with the stored one; a caller has to note it first.
 */
#include "clsLoadedStamp.h"

#include "db/dbConnection.h"
#include "db/dbRecordset.h"

void clsLoadedStamp::Remember(long code, const QVariant& stamp)
{
    m_code = code;
    m_stamp = stamp.toLongLong();
}

QVariant clsLoadedStamp::Stored(dbConnection& db, long code) const
{
    // The table is the program's own constant, never outside input.
    return db.scalar(QStringLiteral("SELECT Stamp FROM %1 WHERE VchCode = ?").arg(m_table), {qint64(code)});
}

QString clsLoadedStamp::ChangedSinceLoaded(dbConnection& db, long code, const QString& number) const
{
    // Only a voucher this record loaded has a stamp to compare.
    if (m_code != code || code == 0)
        return QString();
    const auto row = db.query(QStringLiteral("SELECT Stamp FROM %1 WHERE VchCode = ?").arg(m_table), {qint64(code)});
    // A missing row means the voucher is gone, which gets its own message instead of reading as
    // stamp 0.
    if (row->isEOF())
        return QStringLiteral("Voucher %1 was deleted by another user since you opened it.\r\nNothing was saved.")
            .arg(number);
    // Both sides pass through toLongLong, so a Null stamp at load matches a Null stamp now.
    if (row->Value(0).toLongLong() == m_stamp)
        return QString();
    return QStringLiteral("Voucher %1 was changed by another user since you opened it: open it again to see the "
                          "changes, then make yours.\r\nNothing was saved.")
        .arg(number);
}
