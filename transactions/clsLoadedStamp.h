#pragma once
#include <QString>
#include <QVariant>

class dbConnection;

// The Stamp a voucher's row carried when a record loaded it. Every save of the voucher raises
// the stored Stamp by 1, so a change or a delete that compares the two inside its transaction
// never writes over what another copy of the program saved meanwhile. The table holds the
// Stamp keyed by VchCode (Trans1 for invoices and accounting vouchers, Trans8 for sales-tax
// form vouchers).
class clsLoadedStamp
{
public:
    explicit clsLoadedStamp(const char* table) : m_table(QString::fromLatin1(table)) {}

    // The voucher of this code was read with this stamp (a Null one, written before stamps
    // were kept, reads as 0).
    void Remember(long code, const QVariant& stamp);
    // The stamp stored now for the voucher of this code (Null when it is not stored).
    QVariant Stored(dbConnection& db, long code) const;
    // Inside a modify's or a delete's transaction, for the voucher of this code and number: why
    // it may not be changed because another user changed or deleted it since it was loaded;
    // empty when it may (or when this record did not load it).
    QString ChangedSinceLoaded(dbConnection& db, long code, const QString& number) const;

private:
    QString m_table;
    // The voucher code whose stamp was loaded, and that stamp.
    long m_code = 0;
    qint64 m_stamp = 0;
};
