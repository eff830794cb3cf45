/*
 * Loads and saves the item lines of a voucher as signed stock rows in Trans2, along with their
 * optional texts in DetailInfo and, when items carry their own accounts, ledger rows. Each line
 * passes through one shared set of fields: Load1 fills them and raises an event per line, and Save
 * hands callbacks to SaveVoucherRows, which drives the lines and calls SaveData for each. Prices
 * are stored per unit of the item but shown per unit of the line, so load multiplies by the unit
 * factor and save divides by it. SaveData sets that factor, and the quantity and row builders
 * depend on it having run first for the same line.
 */
#include "clsTransInvoiceDetail.h"

#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"

#include <QHash>
#include <algorithm>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransInvoiceDetail");
// The kind of master an item line names (Master.MasterType).
constexpr int kItemMasterType = 6;

// Voucher types whose ordinary lines bring stock in, and those whose lines take it out.
bool BringsStockIn(long type)
{
    return type == 2 || type == 3 || type == 4 || type == 5 || type == 13 || type == 31 || type == 32;
}

bool TakesStockOut(long type)
{
    return type == 9 || type == 10 || type == 11 || type == 12 || type == 33;
}

// A production voucher's lines above this number are the materials it consumes.
constexpr int kProductionConsumedFrom = 501;
// A stock transfer's mirror rows are numbered this far above their lines.
constexpr int kMirrorOffset = 1000;

} // namespace

void clsTransInvoiceDetail::ClearItemOptField()
{
    for (QString& field : m_opField)
        field.clear();
}

// Gives an unsigned quantity in the item's unit; the callers add the sign. Example: 2 free boxes
// at a factor of 12 with an actual quantity of 36 pieces give 2 * 12 + 36 = 60. It needs
// m_stockUnitFactor of the current line.
double clsTransInvoiceDetail::StockQuantity(bool withFree) const
{
    // Any basis other than the second quantity counts the actual quantity.
    const double quantity = m_calculationOn == 1 ? m_addQuantity : m_actualQuantity;
    // The free quantity is typed in the line's unit like the quantity the window converted.
    return withFree ? m_freeQuantity * m_stockUnitFactor + quantity : quantity;
}

// How many item units make one line unit. No conversion applies when the second quantity is the
// basis, when either unit is unknown or when both are the same. The result is always above zero,
// because SaveData and StockRow divide by it.
double clsTransInvoiceDetail::StockUnitFactor(dbConnection& db, long lineUnit, long itemUnit, int calculationOn)
{
    if (calculationOn == 1 || lineUnit == 0 || itemUnit == 0 || lineUnit == itemUnit)
        return 1;
    const double factor = UnitFactor(db, lineUnit, itemUnit);
    return factor > 0 ? factor : 1;
}

// The same choice as in StockUnitFactor, as an SQL expression: the line's unit when the item
// counts by its second quantity or has no unit, otherwise the item's unit. The query that uses it
// must contain Trans2 and give the item's Master row this alias.
QString clsTransInvoiceDetail::StockUnitCode(const QString& itemAlias)
{
    return QStringLiteral("IIf(%1.I6 = 1 OR IFNULL(%1.CM1, 0) = 0, Trans2.CM2, %1.CM1)").arg(itemAlias);
}

// Reads all optional texts first and then walks the lines, raising ClassToControl once for each.
// Returns whether at least one line was found.
bool clsTransInvoiceDetail::Load1()
{
    return LoadWith(m_events, kObject, [this](dbConnection& connection) {
        dbConnection* db = &connection;
        bool found = false;
        const QVariantList code{qint64(m_code)};
        // The optional fields of the voucher's lines, by line number.
        QHash<int, QStringList> optional;
        const auto fields = db->query(QStringLiteral("SELECT CM1, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10 FROM "
                                                     "DetailInfo WHERE Code = ? AND DetailType = -1 ORDER BY CM1"),
                                      code);
        for (; !fields->isEOF(); fields->MoveNext()) {
            const int line = fields->Value(0).toInt();
            // Should several rows carry the same line number, the first one read is kept and the
            // others are passed over.
            if (optional.contains(line))
                continue;
            QStringList texts;
            for (int i = 1; i <= 10; ++i)
                texts << fields->Value(i).toString();
            optional.insert(line, texts);
        }
        m_loadedOpFields = !optional.isEmpty();
        // Only the unit is joined with LEFT JOIN. Item, parent group, shade and size must each
        // match a Master row or the line is not returned. The fields below are read by position,
        // so a column added in the middle shifts every index after it.
        const auto rs = db->query(
            QStringLiteral(
                "SELECT Trans2.VchDate, Trans2.SrNumber, Trans2.MasterCode1, Trans2.D8, Trans2.CM2, Trans2.CM3, "
                "Trans2.D9, Trans2.D13, Trans2.D14, Trans2.D1, Trans2.D2, Trans2.D5, Trans2.D6, Trans2.D7, "
                "Trans2.D10, Trans2.D11, Trans2.D12, Trans2.CM5, Trans2.CM6, Trans2.CM7, Trans2.I1, "
                "Trans2.ShortNarr, Trans2.D3, Trans2.D4, Trans2.CM9, Trans2.ShortNarr1, Trans2.ShortNarr2, "
                "Master.Name, Master.CM1 AS MainUnitCode, Master.I6, Master.D15, Master.CM3, Master.CM4, "
                "Master.ParentGrp, UnitMaster.Name, ParentGroup.Name, ShadeMaster.Name, SizeMaster.Name, "
                "Trans2.Value2, Trans2.Narration "
                "FROM Trans2 LEFT JOIN Master AS UnitMaster ON (Trans2.CM2 = UnitMaster.Code "
                "AND UnitMaster.MasterType = 8), Master, Master AS ParentGroup, Master AS ShadeMaster, "
                "Master AS SizeMaster WHERE Trans2.VchCode = ? AND Trans2.SrNumber < 1000 "
                "AND Trans2.RecType IN (2, 15, 5, 102, 115, 105) AND Trans2.MasterCode1 = Master.Code "
                "AND Master.ParentGrp = ParentGroup.Code "
                "AND Master.MasterType = 6 AND Trans2.CM6 = ShadeMaster.Code "
                "AND Trans2.CM7 = SizeMaster.Code ORDER BY Trans2.SrNumber"),
            code);
        QHash<long, QString> unitNames;
        QHash<std::pair<long, long>, double> factors;
        for (; !rs->isEOF(); rs->MoveNext()) {
            found = true;
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            const auto real = [&](int i) { return rs->Value(i).toDouble(); };
            const auto text = [&](int i) { return rs->Value(i).toString(); };
            m_vchDate = clsRecordColumn::StoredDate(rs->Value(0));
            m_serialNumber = rs->Value(1).toInt();
            m_itemCode = number(2);
            m_itemName = text(27);
            m_unitCode = number(4);
            m_salesManCode = number(5);
            m_unitName = text(34);
            m_mRP = real(3);
            m_addQuantity = real(6);
            m_grossQty = real(7);
            m_lessQty = real(8);
            // Basis, rate factor and the two accounts come from the item's master as it is now,
            // not from the stored line, so a change to the item shows in older vouchers when they
            // are loaded.
            m_calculationOn = rs->Value(29).toInt();
            // A factor of 0 means none was entered and is read as 1, so that it is neutral in a
            // multiplication or division.
            m_rateFactor = real(30) == 0 ? 1 : real(30);
            m_actualQuantity = m_calculationOn != 0 ? m_addQuantity : real(9);
            m_price = real(10);
            m_amount = real(11);
            m_freeQuantity = real(12);
            m_discount = real(13);
            m_discountAmt = real(14);
            m_addDiscount = real(15);
            m_addDiscountAmt = real(16);
            m_salesAccountCode = number(31);
            m_purchAccountCode = number(32);
            m_itemTaxType = number(17);
            m_parentGrpCode = number(33);
            m_parentGrpName = text(35);
            m_shadeCode = number(18);
            m_shadeName = text(36);
            m_sizeCode = number(19);
            m_sizeNumber = text(37);
            m_inventoryCode = rs->Value(20).toInt();
            m_itemShortNarr = text(21);
            m_taxPercent = real(22);
            m_taxAmount = real(23);
            m_itemUnitCode = number(28);
            // Many lines share a unit, so its name is looked up once per load and then taken from
            // the hash.
            if (!unitNames.contains(m_itemUnitCode))
                unitNames.insert(m_itemUnitCode, MasterObject().GetMasterName(8, qint32(m_itemUnitCode)));
            m_itemUnitName = unitNames.value(m_itemUnitCode);
            // A line stored without a unit it can find (0, or a unit since deleted) is still a
            // line of the voucher: it shows in its item's own unit, so that the next save keeps it.
            if (rs->Value(34).isNull()) {
                // With both units now equal, StockUnitFactor gives 1, and the price appears
                // exactly as stored.
                m_unitCode = m_itemUnitCode;
                m_unitName = m_itemUnitName;
            }
            // The stored price and MRP are those of one unit of the item; the line shows its own.
            const auto pair = std::make_pair(m_unitCode, m_itemUnitCode);
            if (!factors.contains(pair))
                factors.insert(pair, StockUnitFactor(*db, m_unitCode, m_itemUnitCode, m_calculationOn));
            // Reverses the division made when saving: a price of 120 per box of 12 is stored as 10
            // per piece and comes back as 10 * 12 = 120.
            m_price *= factors.value(pair);
            m_mRP *= factors.value(pair);
            m_itemSerial = number(24);
            m_challanNo = text(25);
            m_challanDate = text(26);
            m_billedQuantity = real(38);
            m_narration = text(39);
            const auto line = optional.constFind(m_serialNumber);
            // The fields still hold the texts of the line before, so a line without any must clear
            // them or it would show, and later save, those of its neighbour.
            if (line == optional.constEnd()) {
                ClearItemOptField();
            } else {
                for (int i = 0; i < 10; ++i)
                    m_opField[i] = line->at(i);
            }
            m_events.raiseClassToControl();
        }
        return found;
    });
}

// Describes the lines to SaveVoucherRows through callbacks that capture this object. They read the
// fields at the moment they are called, so each one sees the line the window has just filled in.
bool clsTransInvoiceDetail::Save()
{
    m_serialNumber = 0;
    // A line's serial numbers come only from that line: the window gives each line its own.
    m_narration.clear();
    VoucherRowSave save;
    save.object = kObject;
    save.rowName = QStringLiteral("Item line");
    save.rowContent = QStringLiteral("item");
    save.vchDate = m_vchDate;
    save.maxRows = MaxLines;
    save.serialNumber = [this] { return long(m_serialNumber); };
    // A line without an item code counts as empty.
    save.filled = [this] { return m_itemCode != 0; };
    save.masterCode = [this] { return m_itemCode; };
    save.masterType = kItemMasterType;
    // SaveData comes first because SaveData3 uses the unit factor it sets. The narration is
    // cleared after both, so that serial numbers of one line cannot reach the next.
    save.writeRow = [this](dbConnection& db) {
        SaveData(db);
        if (m_vchType == 5)
            SaveData3(db);
        m_narration.clear();
    };
    // Hands over a pointer to the member, not a copy, so a change made through it reaches the row
    // written afterwards.
    save.texts = [this] { return std::vector<std::pair<const char*, QString*>>{{"ShortNarr", &m_itemShortNarr}}; };
    // The tax takes the sign of the line amounts of its voucher type: negative for 2 and 3,
    // positive for 9 and 10. Other types post no item tax here.
    save.finish = [this](dbConnection& db) {
        // The item tax, once, when the items' own accounts take the sale or purchase.
        if (!SalePurchAccountOfItem() || IsZeroAmount(m_itemTaxAmt))
            return;
        if (m_vchType == 2 || m_vchType == 3)
            SaveData1(db, m_serialNumber + 1, TaxAccountCode(), -m_itemTaxAmt);
        else if (m_vchType == 9 || m_vchType == 10)
            SaveData1(db, m_serialNumber + 1, TaxAccountCode(), m_itemTaxAmt);
    };
    return SaveVoucherRows(m_events, save);
}

// Writes everything one line needs: the stock row, its optional texts, the prices copied to the
// item and the ledger row. It changes fields as it goes, filling in defaults and setting
// m_stockUnitFactor, so it must run before the other writers for the same line.
void clsTransInvoiceDetail::SaveData(dbConnection& db)
{
    // The default matters for the sign below: a 0 left in place would not count as ordinary and
    // would turn an outgoing line into an incoming one.
    if (m_inventoryCode == 0)
        m_inventoryCode = 1;
    // Load1 joins shade and size to Master without LEFT JOIN, so a line needs a code in both to be
    // read back; a line without a shade or size gets the placeholder codes.
    if (m_shadeCode == 0)
        m_shadeCode = ShadeNotApplicable;
    if (m_sizeCode == 0)
        m_sizeCode = SizeNotApplicable;
    const bool orders = m_vchType == 12 || m_vchType == 13;
    // The order of the tests matters: an order voucher keeps the order type even when its
    // inventory code is -2. Load1 selects by a fixed list of record types, so a new type written
    // here has to be added there too.
    int recType = orders ? RecItemOrders : m_inventoryCode == -2 ? RecApprovalAdjustment : RecStock;
    if (m_isCancelled)
        recType += Cancelled;

    const long itemUnit = db.scalar(QStringLiteral("SELECT CM1 FROM Master WHERE Code = ?"), {qint64(m_itemCode)})
                              .toLongLong();
    m_stockUnitFactor = StockUnitFactor(db, m_unitCode, itemUnit, m_calculationOn);
    // Price per unit of the item: 120 for a box of 12 gives 10. This value, and not the one on the
    // line, goes to the item's master below.
    const double stockPrice = m_price / m_stockUnitFactor;
    const double stockMRP = m_mRP / m_stockUnitFactor;

    double quantity = 0;
    double amount = 0;
    // Quantity and amount always get the same sign, so that the value of a row moves in the same
    // direction as its stock.
    if (m_vchType == 6) {
        // Production: what is made comes in, the materials above line 500 go out; free
        // quantities do not count.
        const double sign = m_serialNumber >= kProductionConsumedFrom ? -1 : 1;
        quantity = sign * StockQuantity(false);
        amount = sign * m_amount;
    } else if (BringsStockIn(m_vchType) || TakesStockOut(m_vchType)) {
        // Any other inventory code reverses the direction. For type 9, 5 pieces with code 1 are
        // written as -5, and with a code such as 2 as +5.
        const bool ordinary = m_inventoryCode == 1 || m_inventoryCode == -2;
        const double sign = (BringsStockIn(m_vchType) ? 1 : -1) * (ordinary ? 1 : -1);
        quantity = sign * StockQuantity(true);
        amount = sign * m_amount;
    } else {
        // A type in neither list has no direction for its stock. The throw comes before the
        // insert, so no row is written with a quantity of 0.
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("Voucher type %1 has no item lines").arg(m_vchType), kObject);
    }

    InsertRow(db, "Trans2", StockRow(recType, m_serialNumber, m_matCntCode, m_accountCode, quantity, amount, false));

    if (m_noOfOpField > 0)
        SaveItemOptField(db);

    // Prices copied to the item when the settings ask for it.
    if (const clsConfigFeatureInventory* inventory = Inventory()) {
        const QVariantList item{qint64(m_itemCode)};
        if (m_vchType == 9 && inventory->UpdateSalesPrice())
            db.execute(QStringLiteral("UPDATE Master SET D3 = ? WHERE Code = ?"), {stockPrice, qint64(m_itemCode)});
        else if (m_vchType == 2 && inventory->UpdatePurchasePrice())
            db.execute(QStringLiteral("UPDATE Master SET D4 = ? WHERE Code = ?"), {stockPrice, qint64(m_itemCode)});
        if (inventory->UpdateMRPMaster())
            db.execute(QStringLiteral("UPDATE Master SET D5 = ? WHERE Code = ?"), {stockMRP, qint64(m_itemCode)});
    }

    // The line's item-wise ledger row. An item without an account of its own posts to the
    // default sales or purchase account, as the header does.
    if (SalePurchAccountOfItem()) {
        const long sales = m_salesAccountCode ? m_salesAccountCode : AccountSales;
        const long purchase = m_purchAccountCode ? m_purchAccountCode : AccountPurchase;
        // Returns post to the same account as the original with the opposite sign: 500 on type 9
        // gives +500 to sales and on type 3 gives -500 to sales. Types 2 and 10 do the same with
        // the purchase account. Other types have no item-wise ledger row.
        switch (m_vchType) {
        case 2:
            SaveData1(db, m_serialNumber + 1, purchase, -m_amount);
            break;
        case 3:
            SaveData1(db, m_serialNumber + 1, sales, -m_amount);
            break;
        case 9:
            SaveData1(db, m_serialNumber + 1, sales, m_amount);
            break;
        case 10:
            SaveData1(db, m_serialNumber + 1, purchase, m_amount);
            break;
        default:
            break;
        }
    }
}

void clsTransInvoiceDetail::SaveData3(dbConnection& db)
{
    // The issuing centre gives up what the receiving centre's row brings in.
    InsertRow(db, "Trans2",
              StockRow(m_isCancelled ? RecStock + Cancelled : RecStock, m_serialNumber + kMirrorOffset, m_accountCode,
                       m_matCntCode, -StockQuantity(true), -m_amount, true));
}

// Builds on the common columns from LineColumns and then adjusts them. The quantity and amount
// must arrive already signed, and the quantity already in the item's unit.
ColumnValues clsTransInvoiceDetail::StockRow(int recType, int serial, long centre, long other, double quantity,
                                             double amount, bool mirror) const
{
    ColumnValues values = LineColumns(recType, serial, centre, other, quantity, amount);
    // Every reader values the row's quantity, in the item's unit, at the row's price.
    for (auto& [column, value] : values) {
        // The column names are plain C strings, so they are compared by content; == would compare
        // addresses. The value is replaced in place, because adding the column a second time would
        // name it twice in the insert.
        if (qstrcmp(column, "D2") == 0)
            value = m_price / m_stockUnitFactor;
        else if (qstrcmp(column, "D8") == 0)
            value = m_mRP / m_stockUnitFactor;
    }
    values.emplace_back("D6", m_freeQuantity);
    // The line's own row also keeps its gross and less quantities, its challan and its
    // billed quantity.
    if (!mirror)
        values.insert(values.end(), {{"D13", m_grossQty},
                                     {"D14", m_lessQty},
                                     {"ShortNarr1", m_challanNo},
                                     {"ShortNarr2", m_challanDate},
                                     {"Value2", m_billedQuantity},
                                     {"Narration", m_narration}});
    return values;
}

// Adds the voucher's shared details to one ledger row. The caller chooses the sign of the amount
// and the row number, which is the serial number plus 1.
void clsTransInvoiceDetail::SaveData1(dbConnection& db, int row, long account, double amount)
{
    WriteLedgerRow(db, Keys(),
                   LedgerRow{row, account, amount, m_accountCode, m_billTypeCode, m_detailRecCount, m_isCancelled});
}

// Stores all ten texts, even when fewer are in use. Load1 finds them again by DetailType -1, the
// voucher's code and the line number in CM1, so these three must match what it queries.
void clsTransInvoiceDetail::SaveItemOptField(dbConnection& db)
{
    InsertRow(db, "DetailInfo",
              {{"DetailType", -1},
               {"Code", qint64(m_code)},
               {"CM1", m_serialNumber},
               {"S1", m_opField[0]},
               {"S2", m_opField[1]},
               {"S3", m_opField[2]},
               {"S4", m_opField[3]},
               {"S5", m_opField[4]},
               {"S6", m_opField[5]},
               {"S7", m_opField[6]},
               {"S8", m_opField[7]},
               {"S9", m_opField[8]},
               {"S10", m_opField[9]}});
}

// Deleted is raised only once the rows are reported as removed, so a failure leaves the window
// unchanged.
bool clsTransInvoiceDetail::Delete()
{
    if (!DeleteRowsOfVoucher(m_code, kObject))
        return false;
    m_events.raiseDeleted();
    return true;
}

bool clsTransInvoiceDetail::UpdatePaymentDueDate(long lngTransCode)
{
    return MasterObject().Update(QStringLiteral("Trans1"), QStringLiteral("RefDate"), QVariant(),
                                 clsMaster::Conditions{{QStringLiteral("VchCode"), qint64(lngTransCode)}});
}

// Both filters are optional and combine with AND; with neither, the batch with the lowest code is
// given. The result goes out through the event alone, so when nothing matches the handler is
// simply not called.
void clsTransInvoiceDetail::LoadBatchDetail(long lngBatchCode, const QString& strBatchName)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return;
        QString sql = QStringLiteral("SELECT Code, Name, S1, S2, D1 FROM Master WHERE MasterType = 52");
        QVariantList params;
        if (lngBatchCode != 0) {
            sql += QStringLiteral(" AND Code = ?");
            params << qint64(lngBatchCode);
        }
        if (!strBatchName.isEmpty()) {
            sql += QStringLiteral(" AND Name = ?");
            params << strBatchName;
        }
        // The lowest code of several that match.
        const auto rs = db->query(sql + QStringLiteral(" ORDER BY Code"), params);
        if (rs->isEOF())
            return;
        long code = long(rs->Value(0).toLongLong());
        QString name = rs->Value(1).toString();
        // A batch kept without a date is told with none; only a text that is no date fails.
        const auto dateOf = [](const QVariant& stored) {
            const QString text = stored.toString().trimmed();
            if (text.isEmpty())
                return QDate();
            const QDate date = clsRecordColumn::DayFirstDate(text);
            if (!date.isValid())
                throw dvError(13, QStringLiteral("Type mismatch"), kObject);
            return date;
        };
        QDate made = dateOf(rs->Value(2));
        QDate expires = dateOf(rs->Value(3));
        double mrp = rs->Value(4).toDouble();
        if (m_events.LoadBatchDetail)
            m_events.LoadBatchDetail(code, name, made, expires, mrp);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadBatchDetail"));
    }
}
