/*
 * Builds the text rows for item bar code labels, one row per label to print. The voucher selection
 * is turned into a WHERE condition with its parameters, and two queries run on it in turn: the
 * ItemSerialDetail rows first, then the Trans2 lines. Each record found is repeated as many times
 * as its rounded quantity, so the position of a text within a row must mean the same in both loops
 * and in the command rows.
 */
#include "clsItemBarCodeList.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace clsItemBarCodeList {

namespace {

QString Money(const QVariant& value)
{
    return JetFormat::FormatNumber(value.toDouble(), u"#0.00");
}

} // namespace

// A non-zero voucher code decides alone, and type and dates are then ignored. Values are appended
// to params in the order of the question marks in the returned text, so the caller must place this
// condition ahead of any other parameters it adds. The table name goes into the SQL as it stands.
QString Chosen(const QString& table, qint64 vchCode, QVariantList& params, int vchType, const QDate& from,
               const QDate& to)
{
    if (vchCode != 0) {
        params << vchCode;
        return table + QStringLiteral(".VchCode = ?");
    }
    params << vchType << from << to;
    return table + QStringLiteral(".VchType = ? AND ") + table + QStringLiteral(".VchDate >= ? AND ") + table +
           QStringLiteral(".VchDate <= ?");
}

std::vector<QStringList> CommandRows(const QString& word)
{
    // The parentheses select the count constructor: CommandLabels equal rows, with the word in
    // columns 0 and 4 and the other seven empty.
    return std::vector<QStringList>(CommandLabels, QStringList{word, {}, {}, {}, word, {}, {}, {}, {}});
}

// Zero and negative quantities give 0, hence no label; 2.4 gives 2.
int Units(double quantity)
{
    const double units = JetFormat::Round(quantity, 0, true);
    return units > 0 ? int(units) : 0;
}

std::vector<QStringList> VoucherRows(int vchType, qint64 vchCode, const QDate& from, const QDate& to,
                                     const std::function<void()>& step)
{
    std::vector<QStringList> rows;
    dbConnection* db = HasDataManager() ? DataManager().CompanyConnection() : nullptr;
    if (!db)
        return rows;
    // A date not given leaves that end of the period open.
    const QDate first = from.isValid() ? from : QDate(1900, 1, 1);
    // Both bounds are always bound as parameters, so an open end needs a real date that lies
    // beyond the vouchers.
    const QDate last = to.isValid() ? to : QDate(9999, 12, 31);

    QVariantList params;
    QString where = Chosen(QStringLiteral("ItemSerialDetail"), vchCode, params, vchType, first, last);
    // These are inner joins: a record appears only if its item, unit, shade, size and parent group
    // are all found in Master.
    auto rs = db->query(
        QStringLiteral("SELECT ItemSerialDetail.CM1, Master.Name, Master.Alias, ItemSerialDetail.D2, UnitMaster.Name, "
                       "ItemSerialDetail.D1, ShadeMaster.Name, SizeMaster.Name, ParentGroup.Name "
                       "FROM ItemSerialDetail, Master, Master AS UnitMaster, Master AS ParentGroup, "
                       "Master AS ShadeMaster, Master AS SizeMaster WHERE ") +
            where +
            QStringLiteral(" AND ItemSerialDetail.CM2 = Master.Code AND Master.CM1 = UnitMaster.Code "
                           "AND Master.ParentGrp = ParentGroup.Code AND ItemSerialDetail.CM3 = ShadeMaster.Code "
                           "AND ItemSerialDetail.CM4 = SizeMaster.Code ORDER BY ItemSerialDetail.CM1"),
        params);
    for (; !rs->isEOF(); rs->MoveNext()) {
        // Columns 4 to 6 stay empty here and column 7 carries CM1; the second loop does the
        // reverse.
        const QStringList row{rs->Value(1).toString(), rs->Value(6).toString(), rs->Value(7).toString(),
                              Money(rs->Value(3)),     QString(),              QString(),
                              QString(),               rs->Value(0).toString(), rs->Value(2).toString()};
        for (int i = Units(rs->Value(5).toDouble()); i > 0; --i)
            rows.push_back(row);
    }

    const clsConstants& constants = DataManager().Constants();
    // The first query's values must go, or they would be bound to this query's placeholders.
    params.clear();
    where = Chosen(QStringLiteral("Trans2"), vchCode, params, vchType, first, last);
    params << int(constants.REC_TYPE_STOCK_LEDGER()) << int(constants.REC_TYPE_ITEM_ORDERS())
           << int(constants.REC_TYPE_APPROVAL_ADJUSTMENT());
    rs = db->query(
        QStringLiteral("SELECT Trans2.SrNumber, Master.Name, Master.I5, Master.Alias, Trans2.D8, UnitMaster.Name, "
                       "Trans2.D1, ShadeMaster.Name, ShadeMaster.I5, SizeMaster.Name, SizeMaster.I5, ParentGroup.Name "
                       "FROM Trans2, Master, Master AS UnitMaster, Master AS ParentGroup, Master AS ShadeMaster, "
                       "Master AS SizeMaster WHERE ") +
            where +
            QStringLiteral(" AND Trans2.SrNumber < 1000 AND Master.B2 = 0 AND Trans2.RecType IN (?, ?, ?) "
                           "AND Trans2.MasterCode1 = Master.Code AND Trans2.CM2 = UnitMaster.Code "
                           "AND Master.ParentGrp = ParentGroup.Code AND Trans2.CM6 = ShadeMaster.Code "
                           "AND Trans2.CM7 = SizeMaster.Code "
                           "ORDER BY Trans2.VchDate, Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber"),
        params);
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QStringList row{rs->Value(1).toString(), rs->Value(7).toString(),  rs->Value(9).toString(),
                              Money(rs->Value(4)),     rs->Value(2).toString(),  rs->Value(8).toString(),
                              rs->Value(10).toString(), QString(),               rs->Value(3).toString()};
        for (int i = Units(rs->Value(6).toDouble()); i > 0; --i)
            rows.push_back(row);
        // Called once per Trans2 record, even one that yields no label, and not for the serial
        // records above.
        if (step)
            step();
    }
    return rows;
}

} // namespace clsItemBarCodeList
