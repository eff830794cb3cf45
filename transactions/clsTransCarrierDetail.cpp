/*
 * Reads, writes and lists the item lines of carrier vouchers, using one object as a buffer that
 * each line passes through in turn. Loading fills the members from a Trans2 row and raises an
 * event before the next row overwrites them; saving runs the other way, with the shared row-saving
 * code calling back into the functions set up here. Look-ups of an item's defaults and of the
 * vouchers in a range stand beside this and leave the line's members alone. Failures in those
 * look-ups are reported through the error handler and do not reach the caller.
 */
#include "clsTransCarrierDetail.h"

#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modVoucherPosting.h"

#include <limits>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransCarrierDetail");

// Adding Cancelled gives the type of the same line in a cancelled voucher, so loading and
// replacing both name the two types.
constexpr int kRecCarrier = 6;
// The item defaults take the sale price on these voucher types, the purchase price on others.
bool SellingType(long type)
{
    return type == 9 || type == 3 || type == 11 || type == 12;
}

} // namespace

// The range is checked before the assignment, so a refused value such as 32768 leaves the earlier
// number in place.
void clsTransCarrierDetail::setSerialNumber(long value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw dvError(clsError::Overflow, QStringLiteral("Overflow"), kObject);
    m_serialNumber = value;
}

// Hands LoadWith a function that walks the stored lines. After it the members hold the last line
// read, not the first, so an owner has to take each line while its event is raised.
bool clsTransCarrierDetail::Load1()
{
    return LoadWith(m_events, kObject, [this](dbConnection& db) {
        bool found = false;
        // Lines whose unit, item, shade or size is no longer a master still load (with an
        // empty name), so that a save of the voucher never loses them.
        const auto rs = db.query(
            QStringLiteral(
                "SELECT Trans2.VchDate, Trans2.SrNumber, Trans2.MasterCode1, Trans2.D8, Trans2.CM2, UnitMaster.Name, "
                "Trans2.D9, Trans2.D1, Trans2.D2, Trans2.D5, Trans2.D6, Trans2.D7, Trans2.D10, Trans2.D11, Trans2.D12, "
                "Trans2.CM5, Trans2.CM6, Trans2.CM7, Trans2.I1, Trans2.ShortNarr, Trans2.D3, Trans2.D4, Trans2.CM9, "
                "Trans2.ShortNarr1, Trans2.ShortNarr2, ItemMaster.Name, ShadeMaster.Name, SizeMaster.Name "
                "FROM (((Trans2 LEFT JOIN Master AS UnitMaster ON Trans2.CM2 = UnitMaster.Code "
                "AND UnitMaster.MasterType = 8) LEFT JOIN Master AS ItemMaster ON Trans2.MasterCode1 = ItemMaster.Code "
                "AND ItemMaster.MasterType = 6) LEFT JOIN Master AS ShadeMaster ON Trans2.CM6 = ShadeMaster.Code "
                "AND ShadeMaster.MasterType = 52) LEFT JOIN Master AS SizeMaster ON Trans2.CM7 = SizeMaster.Code "
                "AND SizeMaster.MasterType = 51 "
                "WHERE Trans2.VchCode = ? AND Trans2.SrNumber < 1000 AND Trans2.RecType IN (?, ?) "
                "ORDER BY Trans2.SrNumber"),
            {qint64(m_code), kRecCarrier, kRecCarrier + Cancelled});
        for (; !rs->isEOF(); rs->MoveNext()) {
            found = true;
            // The readers take positions in the SELECT list, so a column put in the middle of the
            // query shifts every later index. The item, shade and size names stand at the end, as
            // 25 to 27, for the joins.
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            const auto real = [&](int i) { return rs->Value(i).toDouble(); };
            const auto text = [&](int i) { return rs->Value(i).toString(); };
            m_vchDate = clsRecordColumn::StoredDate(rs->Value(0));
            m_serialNumber = number(1);
            m_itemCode = number(2);
            m_itemName = text(25);
            m_shadeCode = number(16);
            m_shadeName = text(26);
            m_sizeCode = number(17);
            m_sizeNumber = text(27);
            m_unitCode = number(4);
            m_unitName = text(5);
            m_mRP = real(3);
            m_addQuantity = real(6);
            m_actualQuantity = real(7);
            m_price = real(8);
            m_amount = real(9);
            m_billedQuantity = real(10);
            m_discount = real(11);
            m_discountAmt = real(12);
            m_addDiscount = real(13);
            m_addDiscountAmt = real(14);
            // The accounts, parent group and item unit are not in the query; they are reset so
            // that values set earlier on this object do not pass for this line's.
            m_salesAccountCode = 0;
            m_purchAccountCode = 0;
            m_itemTaxType = number(15);
            m_parentGrpCode = 0;
            m_parentGrpName.clear();
            m_inventoryCode = rs->Value(18).toInt();
            m_itemShortNarr = text(19);
            m_taxPercent = real(20);
            m_taxAmount = real(21);
            m_itemUnitCode = 0;
            m_itemUnitName.clear();
            m_itemSerial = number(22);
            m_shortNarr1 = text(23);
            m_shortNarr2 = text(24);
            // Raised only once every member is set, because the next pass of the loop overwrites
            // them.
            m_events.raiseClassToControl();
        }
        return found;
    });
}

// Describes the save to the shared routine as a set of functions. They read the members when they
// are called, not now, because the window refills the members between one line and the next.
bool clsTransCarrierDetail::Save()
{
    // Numbering starts over before the first line is asked for, so a number left by a load or an
    // earlier save is not taken for an advance.
    m_serialNumber = 0;
    VoucherRowSave save;
    save.object = kObject;
    save.rowName = QStringLiteral("Item line");
    save.rowContent = QStringLiteral("item");
    save.vchDate = m_vchDate;
    save.maxRows = MaxLines;
    save.serialNumber = [this] { return m_serialNumber; };
    // A description of blanks is the user's own line; only an empty one has no line behind it.
    save.filled = [this] { return m_itemCode != 0 || !m_itemShortNarr.isEmpty(); };
    save.writeRow = [this](dbConnection& db) { SaveData(db); };
    save.texts = [this] { return std::vector<std::pair<const char*, QString*>>{{"ShortNarr", &m_itemShortNarr}}; };
    // The voucher's stored lines give way to the window's; its sundries are the sundry
    // record's to replace.
    save.begin = [this](dbConnection& db) {
        // Both types are deleted whatever the voucher's present state: a voucher stored live and
        // now saved as cancelled would otherwise keep its lines of type 6 beside the new ones of
        // type 106.
        db.execute(QStringLiteral("DELETE FROM Trans2 WHERE VchCode = ? AND RecType IN (?, ?)"),
                   {qint64(m_code), kRecCarrier, kRecCarrier + Cancelled});
    };
    return SaveVoucherRows(m_events, save);
}

// Writes the line now in the members as one row. The number is checked here again because the
// setter accepts the whole 16-bit range, 0 and negative numbers included.
void clsTransCarrierDetail::SaveData(dbConnection& db)
{
    // A line numbered beyond the lines would never load again.
    if (m_serialNumber < 1 || m_serialNumber > MaxLines)
        throw dvError(dvErr::InvalidPropertyValue,
                      QStringLiteral("Line number %1 is outside 1 to %2").arg(m_serialNumber).arg(MaxLines), kObject);
    // Neither stock nor ledger: the quantity and amount as entered.
    ColumnValues row = LineColumns(m_isCancelled ? kRecCarrier + Cancelled : kRecCarrier, int(m_serialNumber),
                                   m_matCntCode, m_accountCode, m_actualQuantity, m_amount);
    // These three columns come on top of the ones LineColumns supplies; Load1 reads them back from
    // the same names, so a change on one side needs the other.
    row.insert(row.end(), {{"D6", m_billedQuantity}, {"ShortNarr1", m_shortNarr1}, {"ShortNarr2", m_shortNarr2}});
    InsertRow(db, "Trans2", row);
}

// The event is raised only after the rows are deleted; on false the owner hears nothing through
// it.
bool clsTransCarrierDetail::Delete()
{
    if (!DeleteRowsOfVoucher(m_code, kObject))
        return false;
    m_events.raiseDeleted();
    return true;
}

// Collects the item's defaults in local variables and offers them to the handler by reference,
// leaving the record's own members untouched. Without a connection or a stored item it returns
// before any event.
void clsTransCarrierDetail::LoadItemDetail(long& lngAccountCode, long& lngItemCode, long& TransType)
{
    Q_UNUSED(lngAccountCode);
    try {
        dbConnection* db = Connection();
        if (!db)
            return;
        const auto rs = db->query(QStringLiteral("SELECT CM1, D3, D4, D5, CM3, CM4, I4, D11, D12, D1 FROM Master "
                                                 "WHERE Code = ? AND MasterType = 6"),
                                  {qint64(lngItemCode)});
        if (rs->isEOF())
            return;
        // Zero stands for no price found yet. With the last-price setting at anything but 1, the
        // newest line of this item and voucher type is tried first; when that gives nothing or 0,
        // the item master decides. For example, type 9 with no earlier line takes D3, while type 2
        // takes D4.
        double dblPrice = 0;
        const clsCompany* company = OpenCompany();
        if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->LastPrice() != 1)
            dblPrice = db->scalar(QStringLiteral("SELECT TOP 1 D2 FROM Trans2 WHERE MasterCode1 = ? AND VchType = ? "
                                                 "ORDER BY VchDate DESC, VchCode DESC"),
                                  {qint64(lngItemCode), qint64(TransType)})
                           .toDouble();
        if (dblPrice == 0)
            dblPrice = rs->Value(SellingType(TransType) ? 1 : 2).toDouble();
        long lngUnitCode = long(rs->Value(0).toLongLong());
        // A unit code of 0 means no unit, so the name stays empty without a master look-up.
        QString strUnitName = lngUnitCode ? MasterObject().GetMasterName(8, qint32(lngUnitCode)) : QString();
        double dblMRP = rs->Value(3).toDouble();
        QString strItemType;
        long lngSaleAccCode = long(rs->Value(4).toLongLong());
        long lngPurcAccCode = long(rs->Value(5).toLongLong());
        long lngTaxable = long(rs->Value(6).toLongLong());
        double dblDiscount = rs->Value(7).toDouble();
        double dblDefaultQty = rs->Value(8).toDouble();
        double dblTax = rs->Value(9).toDouble();
        // Calling an empty std::function throws, so an owner that set no handler is passed over.
        if (m_events.LoadItemDetail)
            m_events.LoadItemDetail(lngUnitCode, strUnitName, dblPrice, dblMRP, strItemType, lngSaleAccCode,
                                    lngPurcAccCode, lngTaxable, dblDiscount, dblDefaultQty, dblTax);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadItemDetail"));
    }
}

// Builds one light record per voucher header, with just the members set below; the line members
// keep their initial values, so these records serve for listing and not for saving.
std::vector<std::shared_ptr<clsTransCarrierDetail>>
clsTransCarrierDetail::GetState(long VchType, long SeriesCode, const QDate& StartingDate, const QDate& EndingDate,
                                long lngMatCenterCode, long lngStartingNumber, long lngEndingNumber)
{
    std::vector<std::shared_ptr<clsTransCarrierDetail>> vouchers;
    try {
        dbConnection* db = Connection();
        if (!db)
            return vouchers;
        // The condition and its values grow together: VoucherListRange extends both, so the
        // question marks in the text and the entries in params must stay in the same order.
        QString where = QStringLiteral("Trans1.VchType = ? AND Trans1.MasterCode1 = Master.Code");
        QVariantList params{qint64(VchType)};
        VoucherListRange(where, params, SeriesCode, lngMatCenterCode, lngStartingNumber, lngEndingNumber, StartingDate,
                         EndingDate, QStringLiteral("Trans1.VchDate"));
        const auto rs = db->query(QStringLiteral("SELECT Trans1.VchCode, Trans1.VchDate, Trans1.VchNo, Master.Name, "
                                                 "Trans1.D102, Trans1.B1 FROM Trans1, Master WHERE %1 ORDER BY "
                                                 "Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode")
                                      .arg(where),
                                  params);
        for (; !rs->isEOF(); rs->MoveNext()) {
            auto voucher = std::make_shared<clsTransCarrierDetail>();
            voucher->m_code = long(rs->Value(0).toLongLong());
            voucher->m_vchDate = clsRecordColumn::StoredDate(rs->Value(1));
            voucher->m_vchNumber = rs->Value(2).toString();
            voucher->m_accountName = rs->Value(3).toString();
            voucher->m_amount = rs->Value(4).toDouble();
            voucher->m_isCancelled = rs->Value(5).toBool();
            vouchers.push_back(std::move(voucher));
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState"));
        // An empty list is returned instead of the part already read, so a shortened list is never
        // mistaken for the full one.
        return {};
    }
    return vouchers;
}

// False covers a refusal as well as a failure; only the failure goes through the error handler
// here. The member date is handed over because the routine puts the voucher's stored date there.
bool clsTransCarrierDetail::DeleteVoucher(long lngVchCode, const std::function<bool()>& confirmDelete)
{
    try {
        return DeleteWholeVoucher(lngVchCode, m_vchDate, confirmDelete);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DeleteVoucher"));
    }
    return false;
}
