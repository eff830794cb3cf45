/*
 * Gives stock units their serial numbers by writing one ItemSerialDetail row per unit, and looks
 * up whether a voucher type uses such numbers. Generate reads the voucher lines not yet numbered,
 * writes their rows and then marks the vouchers through Trans1.B3, which its own query tests, so a
 * second run over the same vouchers finds nothing left to number. Both functions report errors to
 * the data manager's error handler and return a fallback value. Generate does not ask Option
 * first; that check is left to the caller.
 */
#include "clsItemSerialNumbers.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsItemBarCodeList.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "modBusy.h"

namespace clsItemSerialNumbers {

namespace {

const QString kObject = QStringLiteral("frmMasterItemBarCode");

dbConnection* Company()
{
    return HasDataManager() ? DataManager().CompanyConnection() : nullptr;
}

// The switch column of a voucher type; empty for a type that has none.
QString SwitchColumn(int vchType)
{
    switch (vchType) {
    case 12: return QStringLiteral("S1");
    case 13: return QStringLiteral("S2");
    case 9: return QStringLiteral("S3");
    case 2: return QStringLiteral("S4");
    case 3: return QStringLiteral("S5");
    case 10: return QStringLiteral("S6");
    case 11: return QStringLiteral("S15");
    case 4: return QStringLiteral("S16");
    case 31: return QStringLiteral("S17");
    case 32: return QStringLiteral("S18");
    case 33: return QStringLiteral("S19");
    default: return QString();
    }
}

} // namespace

// A voucher that is not found leaves the type at 0, which has no switch column, so the answer is
// "N".
QString Option(int& vchType, qint64 vchCode)
{
    try {
        dbConnection* db = Company();
        if (!db)
            return QStringLiteral("N");
        if (vchType == 0)
            vchType = db->scalar(QStringLiteral("SELECT VchType FROM Trans1 WHERE VchCode = ?"), {vchCode}).toInt();
        const QString column = SwitchColumn(vchType);
        if (column.isEmpty())
            return QStringLiteral("N");
        // A column name cannot be bound as a parameter, so it is put into the text; it can only be
        // one of the fixed names of SwitchColumn.
        const QVariant value = db->scalar(
            QStringLiteral("SELECT %1 FROM PrintConfig WHERE MasterCode = 1002 AND MasterType = 0").arg(column));
        return value.isValid() ? value.toString() : QStringLiteral("N");
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("ItemSerialOption"));
    }
    return QStringLiteral("N");
}

bool Generate(int vchType, qint64 vchCode, const QDate& from, const QDate& to)
{
    dbConnection* db = Company();
    if (!db)
        return false;
    try {
        const clsConstants& constants = DataManager().Constants();
        dbGroupTransaction group(*db);
        QVariantList params;
        const QString where = clsItemBarCodeList::Chosen(QStringLiteral("Trans2"), vchCode, params, vchType, from, to);
        // The values follow the order of the question marks: those of Chosen come first because
        // its condition opens the WHERE clause.
        params << int(constants.REC_TYPE_STOCK_LEDGER()) << int(constants.REC_TYPE_ITEM_ORDERS())
               << int(constants.REC_TYPE_APPROVAL_ADJUSTMENT());
        auto lines = db->query(
            QStringLiteral("SELECT Trans2.VchCode, Trans2.VchType, Trans2.VchDate, Trans2.MasterCode1, Trans2.D8, "
                           "Trans2.D1, Trans2.CM6, Trans2.CM7 FROM Trans2, Trans1, Master WHERE ")
                + where
                + QStringLiteral(" AND Trans2.SrNumber < 1000 AND Trans1.B3 = False AND Master.B2 = True "
                                 "AND (Trans2.RecType = ? OR Trans2.RecType = ? OR Trans2.RecType = ?) "
                                 "AND Trans2.MasterCode1 = Master.Code AND Trans2.VchCode = Trans1.VchCode "
                                 "ORDER BY Trans2.VchDate, Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber"),
            params);
        if (lines->isEOF())
            return true;
        ShowBusy(QStringLiteral("Genrate Item Serial Number . . ."));
        // An empty table gives a null maximum, read as 0, so numbering starts at 1.
        qint64 serial = db->scalar(QStringLiteral("SELECT Max(CM1) FROM ItemSerialDetail")).toLongLong();
        for (; !lines->isEOF(); lines->MoveNext()) {
            const double units = JetFormat::Round(lines->Value(5).toDouble(), 0, true);
            // The counter runs on across lines: with a maximum of 100, lines of 2 and 1 units get
            // 101, 102 and 103. A quantity that rounds to zero or below writes no row.
            for (int i = 0; i < int(units); ++i)
                db->execute(QStringLiteral("INSERT INTO ItemSerialDetail (VchCode, VchType, VchDate, CM1, CM2, CM3, "
                                           "CM4, D1, D2) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)"),
                            {lines->Value(0), lines->Value(1), lines->Value(2), ++serial, lines->Value(3),
                             lines->Value(6), lines->Value(7), lines->Value(4)});
            StepBusyNoText();
        }
        StepBusyNoText();
        // Chosen appends, so the values of the first query must go, or they would be bound ahead
        // of those for the update.
        params.clear();
        db->execute(QStringLiteral("UPDATE Trans1 SET B3 = True WHERE ")
                        + clsItemBarCodeList::Chosen(QStringLiteral("Trans1"), vchCode, params, vchType, from, to),
                    params);
        group.commit();
        HideBusy();
        return true;
    } catch (...) {
        HideBusy();
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GenrateItemSerial"));
    }
    return false;
}

} // namespace clsItemSerialNumbers
