#pragma once
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QStringList>

// Every stored row of the voucher tables, each value with its storage type, in no particular
// order; the header's audit stamps, which a modify must change, aside.
inline QStringList StoredVoucherRows(dbConnection& db)
{
    const QStringList audit{"Stamp", "CreatedBy", "CreationTime", "ModifiedBy", "ModificationTime"};
    QStringList out;
    for (const char* table : {"Trans1", "Trans2", "Trans3", "Trans8", "Trans9", "Excise", "EXISE_DETAIL", "DetailInfo",
                              "BillingDet", "VchOtherInfo", "ItemSerialDetail"}) {
        QStringList cells;
        QStringList names;
        for (const dbCatalog::Column& column : db.catalog().columns(QString::fromLatin1(table)))
            if (!audit.contains(column.name, Qt::CaseInsensitive)) {
                cells << QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(column.name);
                names << column.name;
            }
        if (cells.isEmpty())
            continue;
        if (db.storage() == dbStorage::Server) {
            // A server's columns hold one type each: each value as its type reads it back.
            auto rs = db.query(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")),
                                                                       QLatin1String(table)));
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList values;
                for (int i = 0; i < rs->FieldCount(); ++i) {
                    const QVariant v = rs->Value(i);
                    values << (v.isNull() ? QStringLiteral("null") : QLatin1String(v.typeName()) + QLatin1Char(':') + v.toString());
                }
                out << QLatin1String(table) + QLatin1Char(' ') + values.join(QLatin1Char('|'));
            }
            continue;
        }
        auto rs = db.query(QStringLiteral("SELECT %1 FROM %2").arg(cells.join(QStringLiteral(" || '|' || ")),
                                                                   QLatin1String(table)));
        for (; !rs->isEOF(); rs->MoveNext())
            out << QLatin1String(table) + QLatin1Char(' ') + rs->Value(0).toString();
    }
    out.sort();
    return out;
}
