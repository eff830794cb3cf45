/*
 * Builds the statements of the inventory books and reads their records into lists of rows in
 * voucher order. Each list loader joins shared SQL fragments, then gives Load the statement, its
 * parameters, a list of column names and a lambda; Load fills the voucher fields and the lambda
 * the rest, both addressing columns by position in that list of names. Placeholders are
 * positional, so whoever appends a condition must append its parameters at the same moment. The
 * statements have no ORDER BY: they must select OrderColumns(), from which Load sorts the rows in
 * memory. The opening quantity and the deletion of a voucher go their own ways, without Load.
 */
#include "clsDisplayInvBooks.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplayAccBooks.h"
#include "clsError.h"
#include "clsTransInvoiceDetail.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <QVariantList>

using namespace modAccBooksRead;

namespace {

// The object name given with reported errors and with deletions.
const QString kInvObject = QStringLiteral("clsDisplayInvBooks");
// The voucher type of opening stock. OpeningVoucherQuantity sums these vouchers and LoadLedger can
// leave them out, so both must use the same type or a quantity would count twice or not at all.
constexpr int kOpeningStock = 31;

// The voucher order of the books: date, type, number value, number, voucher and line; the
// material-centre register leaves the type out. The statements read their lines in the order
// of the index they go by, with the order's number value and line (OrderColumns()), and the
// lines are put in voucher order by those keys alone: the database's sort would carry every
// column of every line (on a year's register, a third of its time).
QString OrderColumns()
{
    // Begins with a comma because it is appended to a select list, just before FROM.
    // VoucherOrderKeys looks the two aliases up by name, so a rename must be made in both places.
    return QStringLiteral(", Trans1.AutoVchNo AS OrderAutoVchNo, Trans2.SrNumber AS OrderSrNumber");
}

// Says whether the voucher type takes part in the order, right after the date.
enum class Order { WithType, WithoutType };

// Lists the sort keys from the most to the least significant. Any statement given to Load must
// select all of these columns, or the keys could not be found by name.
std::vector<dbRowOrder::Key> VoucherOrderKeys(const dbRecordset& rs, Order order)
{
    auto field = [&rs](const char* name) { return rs.fieldIndex(QLatin1String(name)); };
    // The number is a text of NOCASE collation; the date's stored text compares by its bytes.
    std::vector<dbRowOrder::Key> keys{{field("VchDate")}};
    if (order == Order::WithType)
        keys.push_back({field("VchType")});
    keys.push_back({field("OrderAutoVchNo")});
    keys.push_back({field("VchNo"), true});
    // Keeps the lines of two vouchers apart when they share date, type and number; without it
    // their lines would mix by line number.
    keys.push_back({field("VchCode")});
    keys.push_back({field("OrderSrNumber")});
    return keys;
}

// A line's quantity is shown in the unit it is kept in.
QString LineUnitJoin()
{
    // The ON condition for the UnitMaster alias. It refers to ItemMaster, so that join must stand
    // earlier in the statement.
    return QStringLiteral("UnitMaster.Code = ") + clsTransInvoiceDetail::StockUnitCode(QStringLiteral("ItemMaster"));
}

// The masters that only name something on a line (its unit, party, shade, size, other centre)
// are left-joined: a line whose code is 0 or names a master that is gone still counts, under an
// empty name.
QString NamedBy(const char* alias, const QString& on)
{
    // Begins with a space so that the joins can be chained one after another.
    return QStringLiteral(" LEFT JOIN Master AS %1 ON %2").arg(QLatin1String(alias), on);
}

// The voucher lines with their item (the line's subject, which it must have); `lines` names
// Trans2, or Trans2 through one of its indexes.
QString LinesOfItems(const QString& lines = QStringLiteral("Trans2"))
{
    // Trans1 is listed without a join condition of its own; PeriodLines() supplies the match on
    // VchCode. Without that WHERE, every voucher would be paired with every line. The other
    // fragments address the lines as Trans2, so the text passed in must leave the table reachable
    // under that name.
    return QStringLiteral(" FROM Trans1, %1 INNER JOIN Master AS ItemMaster ON Trans2.MasterCode1 = ItemMaster.Code")
        .arg(lines);
}

// The stock lines of a type's period through the index that holds their type, date and record
// type, when the file has it: read in no order of their own, SQLite would take the type's index
// without the record type and fetch every line of the type's vouchers (their ledger lines too).
QString LinesOfTypes()
{
    static const QString table = QStringLiteral("Trans2"), index = QStringLiteral("REPORT_07");
    const auto db = CompanyConnection();
    // SQLite refuses a statement whose INDEXED BY names an index that does not exist, so a file
    // without it gets the plain table name and leaves the choice of index to SQLite.
    if (!db || !db->catalog().indexExists(table, index))
        return table;
    return table + QStringLiteral(" INDEXED BY ") + dbCatalog::storedIndexName(table, index);
}

// The stock lines of the period joined to their voucher; stockOnly false takes the order item
// lines too.

QString PeriodLines(QVariantList& params, const QDate& from, const QDate& to, bool stockOnly)
{
    // Returns the WHERE clause and appends its parameters in the order of its placeholders: from,
    // to, then the record types. The callers start with an empty list and add their own conditions
    // afterwards with " AND ...", so the fragments placed before this one must hold no
    // placeholder.
    const clsConstants& k = DataManager().Constants();
    params << from << to;
    if (stockOnly) {
        params << int(k.REC_TYPE_STOCK_LEDGER());
        return QStringLiteral(" WHERE Trans1.VchCode = Trans2.VchCode AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?"
                              " AND Trans2.RecType = ?");
    }
    // The brackets around the two record types matter because callers append further AND
    // conditions. Without them the OR would let order lines in whatever their date, and stock
    // lines past the conditions that follow.
    params << int(k.REC_TYPE_STOCK_LEDGER()) << int(k.REC_TYPE_ITEM_ORDERS());
    return QStringLiteral(" WHERE Trans1.VchCode = Trans2.VchCode AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?"
                          " AND (Trans2.RecType = ? OR Trans2.RecType = ?)");
}

// The fields of a book's statement, found by their names once, and the texts that repeat from
// line to line of a voucher kept while its records are read.
class Reader
{
public:
    // Keeps one index for each name, also for a name the statement did not select, so the
    // positions used by the lambdas do not shift. LoadRegister relies on this: its list names
    // columns of both of its statement forms.
    Reader(const dbRecordset& rs, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_fields.push_back(Field(rs, name));
    }
    int operator[](size_t i) const { return m_fields[i]; }
    // Creates slots on demand, and the kind counts only when the slot is first made. Asking for
    // slot 4 while two exist makes 2 and 3 plain, so a slot that must trim has to be asked for
    // before any higher one. The reference should be used at once, as a later slot can make the
    // vector move its elements. Load takes slot 0 for the voucher number; the lambdas start at 1.
    KeptText& Kept(size_t i, KeptText::Kind kind = KeptText::Plain)
    {
        while (m_kept.size() <= i)
            m_kept.emplace_back(m_kept.size() == i ? kind : KeptText::Plain);
        return m_kept[i];
    }

private:
    std::vector<int> m_fields;
    std::vector<KeptText> m_kept;
};

// Reads a column that is absent (negative index) or NULL as 0, so the callers can calculate
// without testing first.
double Number(const dbRecordset& rs, int field)
{
    return field < 0 || rs.isNull(field) ? 0.0 : rs.doubleValue(field);
}

// Returns a shared text for the usual types, so that a long register does not build the same short
// string for every line.
const QString& TypeText(qint64 type)
{
    static const QString texts[] = {QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("2"),
                                    QStringLiteral("3"),  QStringLiteral("4"),  QStringLiteral("5"),
                                    QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
                                    QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                    QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                    QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                                    QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"),
                                    QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
                                    QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
                                    QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29"),
                                    QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("32"),
                                    QStringLiteral("33"), QStringLiteral("34")};
    // The type is used directly as the index, so the table must run from 0 to 34 without a gap and
    // this limit must move with it.
    if (type >= 0 && type <= 34)
        return texts[type];
    // Holds the text of a type outside the table. The next such call on the same thread overwrites
    // it, so a caller must not keep the reference.
    static thread_local QString other;
    other = QString::number(type);
    return other;
}

// Runs a book's statement and gives each record with a new row holding its voucher fields
// (code, date, type, number), the rows in voucher order; an unreachable database gives an
// empty list.
template <typename Each>
std::optional<clsDisplayInvBooks::Rows> Load(const QString& procedure, const QString& statement,
                                             const QVariantList& params, std::initializer_list<const char*> names,
                                             Order order, Each each)
{
    // Rows are gathered in the order the database gives them and rearranged after the last record.
    // An exception from the statement or from the lambda is reported and gives no value, which
    // callers can tell from an empty list.
    try {
        clsDisplayInvBooks::Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        std::optional<Reader> reader;
        std::optional<dbRowOrder> keys;
        ForEach(*db, statement, params, [&](const dbRecordset& rs) {
            // The column indexes can only be looked up once a record set is open, so both helpers
            // are made at the first record and used for all the others.
            if (!reader) {
                reader.emplace(rs, names);
                keys.emplace(VoucherOrderKeys(rs, order));
            }
            Reader& f = *reader;
            // Called exactly once for each record, as is push_back below. The two counts must stay
            // equal because the order is returned as positions in rows; a record skipped in only
            // one of them would shift every later row.
            keys->add(rs);
            clsDisplayInvBooks row;
            // The first four names of every list must be the voucher's code, date, type and
            // number, in that order.
            row.setTransCode(qint32(rs.intValue(f[0])));
            row.setVchDate(rs.dateValue(f[1]));
            row.setVchType(TypeText(rs.intValue(f[2])));
            row.setVchNumber(f.Kept(0).Text(rs, f[3]));
            each(rs, f, row);
            rows.push_back(std::move(row));
        });
        // Without a single record the keys were never made, and there is nothing to sort.
        if (!keys)
            return rows;
        clsDisplayInvBooks::Rows ordered;
        ordered.reserve(rows.size());
        // Each position occurs once in the order, so a row can be moved out instead of copied. If
        // the keys give 2, 0, 1, the third row read comes first.
        for (const std::size_t r : keys->order())
            ordered.push_back(std::move(rows[r]));
        return ordered;
    } catch (...) {
        DataManager().Error().ErrorHandler(kInvObject, procedure);
    }
    return std::nullopt;
}

} // namespace

// Reads stock lines only, without order lines. An item that is missing from Master drops its line,
// while a missing party or unit leaves only the name empty.
std::optional<clsDisplayInvBooks::Rows> clsDisplayInvBooks::LoadDayBook(const QDate& StartingDate,
                                                                       const QDate& EndingDate, qint32 eVchType)
{
    QVariantList params;
    QString sql = QStringLiteral(
                      "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, AccountMaster.Name, "
                      "ItemMaster.Name, ItemMaster.I6, Trans2.D1, Trans2.D9, UnitMaster.Name, Trans2.D2, Trans2.D4, "
                      "Trans2.D5") +
                  OrderColumns() + LinesOfItems() + NamedBy("UnitMaster", LineUnitJoin()) +
                  NamedBy("AccountMaster", QStringLiteral("Trans2.CM1 = AccountMaster.Code")) +
                  PeriodLines(params, StartingDate, EndingDate, true);
    // Type 0 means every type. The condition comes after PeriodLines(), so its parameter is
    // rightly the last in the list.
    if (eVchType != 0) {
        sql += QStringLiteral(" AND Trans1.VchType = ?");
        params << eVchType;
    }
    // The numbers in the lambda follow this list, not the SELECT. D4 is selected but not named
    // here, so D5 is f[11] although it is the thirteenth column of the statement.
    return Load(QStringLiteral("LoadDayBook"), sql, params,
                {"VchCode", "VchDate", "VchType", "VchNo", "AccountMaster.Name", "ItemMaster.Name", "I6", "D1", "D9",
                 "UnitMaster.Name", "D2", "D5"},
                Order::WithType,
                [](const dbRecordset& rs, Reader& f, clsDisplayInvBooks& row) {
                    row.setAccountName(f.Kept(1).Text(rs, f[4]));
                    row.setItemName(f.Kept(2).Text(rs, f[5]));
                    // A line's quantity in its unit; an item counted by its second quantity shows that.
                    row.setQuantityIn(Number(rs, f[6]) == 1 ? Number(rs, f[8]) : Number(rs, f[7]));
                    row.setUnitName(f.Kept(3).Text(rs, f[9]));
                    row.setPrice(Number(rs, f[10]));
                    // QuantityOut carries D5 here, the column the material-centre register reads
                    // as Amount, and not a quantity going out.
                    row.setQuantityOut(Number(rs, f[11]));
                });
}

// Sums the signed quantity of the opening stock vouchers dated on Day, the lines that LoadLedger
// leaves out when asked to. With an opening voucher of 50 on 1 April, a ledger from that day omits
// the line and this returns 50. The answer is 0 when there is no such line, no connection or a
// reported failure, so 0 alone does not prove that the read succeeded.
double clsDisplayInvBooks::OpeningVoucherQuantity(qint32 lngItemCode, qint32 lngMCenterCode, const QDate& Day)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return 0;
        QString sql = QStringLiteral("SELECT Sum(Trans2.Value1) FROM Trans2 WHERE Trans2.RecType = ? "
                                     "AND Trans2.VchType = ? AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                     "AND Trans2.MasterCode1 = ?");
        QVariantList params{int(DataManager().Constants().REC_TYPE_STOCK_LEDGER()), kOpeningStock, Day, Day,
                            lngItemCode};
        // A centre code of 0 means all centres, here and in the loaders below.
        if (lngMCenterCode != 0) {
            sql += QStringLiteral(" AND ") + modStockLine::Centre() + QStringLiteral(" = ?");
            params << lngMCenterCode;
        }
        return db->scalar(sql, params).toDouble();
    } catch (...) {
        DataManager().Error().ErrorHandler(kInvObject, QStringLiteral("OpeningVoucherQuantity"));
    }
    return 0;
}

// The lines of one item. Master is joined here only for the account, shade and size, not for the
// item, so the lines are read even when the item's own record is missing.
std::optional<clsDisplayInvBooks::Rows>
clsDisplayInvBooks::LoadLedger(qint32 lngItemCode, qint32 lngMCenterCode, const QDate& StartingDate,
                               const QDate& EndingDate, bool OpeningVouchersInOpening)
{
    QVariantList params;
    // The IIf pair splits the signed Value1 into two columns that are never negative: -5 gives
    // QTY_IN 0 and QTY_OUT 5, and 0 gives 0 in both.
    QString sql = QStringLiteral(
                      "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, Master.Name, "
                      "ShadeMaster.Code as ShadeCode, ShadeMaster.Name as ShadeName, SizeMaster.Code as SizeCode, "
                      "SizeMaster.Name as SizeName, IIf(Trans2.Value1 > 0 , Trans2.Value1 , 0) as QTY_IN, "
                      "IIf(Trans2.Value1 < 0 , - Trans2.Value1 , 0) as QTY_OUT, Trans2.ShortNarr, Trans1.Narration1, "
                      "Trans1.Narration2") +
                  OrderColumns() + QStringLiteral(" FROM Trans1, Trans2 LEFT JOIN Master ON Trans2.CM1 = Master.Code") +
                  NamedBy("ShadeMaster", QStringLiteral("ShadeMaster.Code = Trans2.CM6")) +
                  NamedBy("SizeMaster", QStringLiteral("SizeMaster.Code = Trans2.CM7")) +
                  PeriodLines(params, StartingDate, EndingDate, true) + QStringLiteral(" AND Trans2.MasterCode1 = ?");
    params << lngItemCode;
    if (lngMCenterCode != 0) {
        sql += QStringLiteral(" AND ") + modStockLine::Centre() + QStringLiteral(" = ?");
        params << lngMCenterCode;
    }
    // Both the type and the day must match for a line to be left out. An opening stock voucher
    // dated after StartingDate stays in the ledger, as do the other vouchers of the first day. The
    // day tested is the one to pass to OpeningVoucherQuantity.
    if (OpeningVouchersInOpening) {
        sql +=
            QStringLiteral(" AND NOT (Trans2.VchType = ? AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?)");
        params << kOpeningStock << StartingDate << StartingDate;
    }
    return Load(QStringLiteral("LoadLedger"), sql, params,
                {"VchCode", "VchDate", "VchType", "VchNo", "Name", "ShadeCode", "ShadeName", "SizeCode", "SizeName",
                 "QTY_IN", "QTY_OUT", "ShortNarr", "Narration1", "Narration2"},
                Order::WithType,
                [](const dbRecordset& rs, Reader& f, clsDisplayInvBooks& row) {
                    row.setAccountName(f.Kept(1).Text(rs, f[4]));
                    row.setShadeCode(qint32(rs.intValue(f[5])));
                    row.setShadeName(f.Kept(2).Text(rs, f[6]));
                    row.setSizeCode(qint32(rs.intValue(f[7])));
                    row.setSizeName(f.Kept(3).Text(rs, f[8]));
                    row.setQuantityIn(Number(rs, f[9]));
                    row.setQuantityOut(Number(rs, f[10]));
                    // The short narration belongs to the line and is read afresh each time, while
                    // the two long ones belong to the voucher, repeat on its lines and so go
                    // through kept slots. Slots 4 and 5 are first asked for in rising order, which
                    // gives both the trimming kind.
                    row.setShortNarr(Trimmed(rs, f[11]));
                    row.setLongNarration1(f.Kept(4, KeptText::Trim).Text(rs, f[12]));
                    row.setLongNarration2(f.Kept(5, KeptText::Trim).Text(rs, f[13]));
                });
}

std::optional<clsDisplayInvBooks::Rows> clsDisplayInvBooks::LoadInventoryRegister(qint32 VchType,
                                                                                 qint32 lngSeriesCode,
                                                                                 const QDate& StartingDate,
                                                                                 const QDate& EndingDate)
{
    // One type in the list makes LoadRegister treat it as the register of that type, with the
    // special layout for transfers.
    return LoadRegister({VchType}, lngSeriesCode, StartingDate, EndingDate);
}

std::optional<clsDisplayInvBooks::Rows> clsDisplayInvBooks::LoadProductionRegister(qint32 lngProductionType,
                                                                                   const QDate& StartingDate,
                                                                                   const QDate& EndingDate)
{
    // The two voucher types that make up the production register; the sign rule in LoadRegister
    // tests for the same numbers.
    constexpr qint32 production = 6, jobWork = 24;
    // 1 asks for job work and 2 for production; any other value reads both. Series 0 means that no
    // series is singled out.
    if (lngProductionType == 1)
        return LoadRegister({jobWork}, 0, StartingDate, EndingDate);
    if (lngProductionType == 2)
        return LoadRegister({production}, 0, StartingDate, EndingDate);
    return LoadRegister({production, jobWork}, 0, StartingDate, EndingDate);
}

// Serves the inventory and the production registers. Unlike the day book it takes order item lines
// too, since PeriodLines is called with stockOnly false. Errors are reported under the name
// LoadInventoryRegister for both.
std::optional<clsDisplayInvBooks::Rows> clsDisplayInvBooks::LoadRegister(const std::vector<qint32>& VchTypes,
                                                                         qint32 lngSeriesCode,
                                                                         const QDate& StartingDate,
                                                                         const QDate& EndingDate)
{
    // 0 stands for a list of several types; each row then keeps the type Load read from its own
    // line.
    const qint32 VchType = VchTypes.size() == 1 ? VchTypes.front() : 0;
    // Type 5 is a transfer between centres. It selects the other centre's name in place of price
    // and amount, so this flag must steer the select list, the join and the lambda alike.
    const bool transfer = VchType == 5;
    QVariantList params;
    // The number is the voucher's (the lines' index does not hold it).
    QString sql = QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans1.VchNo, "
                                 "AccountMaster.Name, ItemMaster.Name, ItemMaster.CodeString, ItemMaster.I6, "
                                 "Trans2.D1, Trans2.D9, UnitMaster.Name");
    sql += transfer ? QStringLiteral(", MCenter.Name") : QStringLiteral(", Trans2.D2, Trans2.D4, Trans2.D5");
    sql += QStringLiteral(", Trans2.Value1");
    sql += OrderColumns() + LinesOfItems(LinesOfTypes()) + NamedBy("UnitMaster", LineUnitJoin()) +
           NamedBy("AccountMaster", QStringLiteral("Trans2.CM1 = AccountMaster.Code"));
    if (transfer)
        sql += NamedBy("MCenter", QStringLiteral("Trans2.MasterCode2 = MCenter.Code"));
    sql += PeriodLines(params, StartingDate, EndingDate, false) + QStringLiteral(" AND Trans2.VchType IN (");
    // Writes one placeholder for each type and adds its parameter in the same pass: types 6 and 24
    // give "IN (?, ?)". This has to follow PeriodLines(), whose parameters come first.
    for (std::size_t i = 0; i < VchTypes.size(); ++i) {
        sql += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        params << VchTypes[i];
    }
    sql += QLatin1Char(')');
    // The mirrored lines of a transfer (from 1001) carry its other side.
    if (transfer)
        sql += QStringLiteral(" AND Trans2.SrNumber <= 1000");
    if (lngSeriesCode != 0) {
        sql += QStringLiteral(" AND Trans2.VchSeriesCode = ?");
        params << lngSeriesCode;
    }
    // The lambda holds this by reference, which works because Load makes all its calls to the
    // lambda before it returns.
    const QString type = QString::number(VchType);
    // The list covers both forms of the statement. For a transfer D2 and D5 are absent, otherwise
    // MCenter.Name is; the lambda reads only those that belong to its form, and Value1 stays at
    // position 14 in both.
    return Load(QStringLiteral("LoadInventoryRegister"), sql, params,
                {"VchCode", "VchDate", "VchType", "VchNo", "AccountMaster.Name", "ItemMaster.Name",
                 "CodeString", "I6", "D1", "D9", "UnitMaster.Name", "MCenter.Name", "D2", "D5", "Value1"},
                Order::WithType,
                [transfer, VchType, &type](const dbRecordset& rs, Reader& f, clsDisplayInvBooks& row) {
                    if (VchType != 0)
                        row.setVchType(type);
                    // What a production uses goes out: its quantity and amount read negative
                    // beside what it makes.
                    const qint32 kind = row.VchType().toInt();
                    // A type 24 line with Value1 -10, D1 10 and D5 250 shows -10 and -250, while a
                    // line with positive Value1 keeps its figures. Other voucher types always get
                    // 1, so their figures appear as stored.
                    const double sign = (kind == 6 || kind == 24) && Number(rs, f[14]) < 0 ? -1 : 1;
                    row.setAccountName(f.Kept(1).Text(rs, f[4]));
                    row.setItemName(f.Kept(2).Text(rs, f[5]));
                    row.setItemCodeString(f.Kept(3).Text(rs, f[6]));
                    // An item whose I6 is 1 is counted by its second quantity, D9; the others by
                    // D1.
                    row.setQuantityIn(sign * (Number(rs, f[7]) == 1 ? Number(rs, f[9]) : Number(rs, f[8])));
                    row.setUnitName(f.Kept(4).Text(rs, f[10]));
                    if (transfer) {
                        // A transfer shows the centre's name in the narration field; its price and
                        // QuantityOut are not set.
                        row.setNarration(f.Kept(5).Text(rs, f[11]));
                    } else {
                        row.setPrice(Number(rs, f[12]));
                        // As in the day book, QuantityOut holds the line's amount.
                        row.setQuantityOut(sign * Number(rs, f[13]));
                    }
                });
}

// Reads order item lines as well as stock lines, for one centre or for all. It is the one book
// sorted without the voucher type, so vouchers of different types on a day run together by their
// number.
std::optional<clsDisplayInvBooks::Rows> clsDisplayInvBooks::LoadMaterialCenterRegister(qint32 lngMCenterCode,
                                                                                      const QDate& StartingDate,
                                                                                      const QDate& EndingDate)
{
    QVariantList params;
    // Quantities are split into in and out, while the amount keeps one column and takes a sign:
    // Value1 -4 with D5 200 gives QTY_OUT 4 and Amount -200. A Value1 of 0 also takes the negative
    // branch. The lambda finds these columns by their aliases.
    QString sql =
        QStringLiteral(
            "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, AccountMaster.Name, "
            "ItemMaster.Name, ShadeMaster.Name, SizeMaster.Name, IIf(Trans2.Value1 > 0 , Trans2.Value1 , 0) as QTY_IN, "
            "IIf(Trans2.Value1 < 0 , - Trans2.Value1 , 0) as QTY_OUT, UnitMaster.Name, Trans2.D2, Trans2.D4, "
            "IIf(Trans2.Value1 > 0, Trans2.D5, -1 * Trans2.D5) as Amount, Trans2.ShortNarr") +
        OrderColumns() + LinesOfItems() + NamedBy("UnitMaster", LineUnitJoin()) +
        NamedBy("AccountMaster", QStringLiteral("Trans2.CM1 = AccountMaster.Code")) +
        NamedBy("ShadeMaster", QStringLiteral("Trans2.CM6 = ShadeMaster.Code")) +
        NamedBy("SizeMaster", QStringLiteral("Trans2.CM7 = SizeMaster.Code")) +
        PeriodLines(params, StartingDate, EndingDate, false);
    if (lngMCenterCode != 0) {
        sql += QStringLiteral(" AND ") + modStockLine::Centre() + QStringLiteral(" = ?");
        params << lngMCenterCode;
    }
    return Load(QStringLiteral("LoadMaterialCenterRegister"), sql, params,
                {"VchCode", "VchDate", "VchType", "VchNo", "AccountMaster.Name", "ItemMaster.Name", "ShadeMaster.Name",
                 "SizeMaster.Name", "QTY_IN", "QTY_OUT", "UnitMaster.Name", "D2", "Amount", "ShortNarr"},
                Order::WithoutType,
                [](const dbRecordset& rs, Reader& f, clsDisplayInvBooks& row) {
                    row.setAccountName(f.Kept(1).Text(rs, f[4]));
                    row.setItemName(f.Kept(2).Text(rs, f[5]));
                    row.setShadeName(f.Kept(3).Text(rs, f[6]));
                    row.setSizeName(f.Kept(4).Text(rs, f[7]));
                    row.setQuantityIn(Number(rs, f[8]));
                    row.setQuantityOut(Number(rs, f[9]));
                    row.setUnitName(f.Kept(5).Text(rs, f[10]));
                    row.setPrice(Number(rs, f[11]));
                    // Unlike the day book and the type registers, this book has a true outgoing
                    // quantity, so the amount goes to its own field.
                    row.setAmount(Number(rs, f[12]));
                    // Kept as stored, blanks included.
                    row.setNarration(f[13] < 0 || rs.isNull(f[13]) ? QString() : rs.textValue(f[13]));
                });
}

// Chooses which kind of deletion the voucher type calls for and leaves the work, and the answer,
// to the routine shared with the accounting books. That routine also receives a pointer to this
// object's voucher date.
bool clsDisplayInvBooks::DeleteVoucher(qint32 VchType, qint32 lngVchCode)
{
    using Deletion = clsDisplayAccBooks::Deletion;
    Deletion kind = Deletion::None;
    // A type in neither list keeps Deletion::None and is still passed on, so the shared routine is
    // called for every type. A new voucher type has to be added to one of the lists to be deleted
    // as inventory or as accounting lines.
    switch (VchType) {
    case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 12: case 13: case 31: case 32: case 33:
        kind = Deletion::Inventory;
        break;
    case 14: case 15: case 16: case 17: case 18: case 19: case 27: case 28: case 29: case 30:
        kind = Deletion::AccountingLines;
        break;
    default:
        break;
    }
    return clsDisplayAccBooks::DeleteBookVoucher(kInvObject, VchType, lngVchCode, kind, &m_vchDate);
}
