/*
 * Loads, saves and proposes the bill sundries of a voucher, one row at a time through a single
 * object whose properties hold the current row. Reading fills the properties and then raises an
 * event, so a handler must take what it needs before the next row overwrites them. Saving runs the
 * other way: SaveVoucherRows calls back into SaveData, which stores a Trans2 row and then, for
 * voucher types that post, a ledger row. Letters are kept in Trans2 as numbers, converted by four
 * tables shared by both directions. The proposing methods also consult the sale or purchase types,
 * which can replace a sundry's rate.
 */
#include "clsTransInvoiceSundry.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QStringList>
#include <utility>

using namespace modVoucherPosting;

namespace {

// The texts of each code table, code 1 first; texts are compared exactly.
const QStringList& SundryTypes()
{
    // The position in each of these four lists is what Trans2 stores: "A" is 1 and "S" is 2. New
    // texts may only go at the end, since moving one would change the meaning of rows already
    // stored. Each list is built once, at first use.
    static const QStringList texts{QStringLiteral("A"), QStringLiteral("S")};
    return texts;
}
const QStringList& SundryOns()
{
    static const QStringList texts{QStringLiteral("A"), QStringLiteral("Q"), QStringLiteral("P"), QStringLiteral("S"),
                                   QStringLiteral("R")};
    return texts;
}
const QStringList& PercentOns()
{
    static const QStringList texts{QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("A"),
                                   QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("D")};
    return texts;
}
const QStringList& RoundOffs()
{
    static const QStringList texts{QStringLiteral("Tenth"), QStringLiteral("Rupees"), QStringLiteral("Ten"),
                                   QStringLiteral("None")};
    return texts;
}

// The name of a percentage base: an account ("A"), an account group ("G") or a bill sundry.
QString BaseName(const QString& percentOn, long code)
{
    // Everything other than "A" and "G", the empty text included, is looked up as master type 9,
    // the bill sundries.
    const int type = percentOn == QStringLiteral("A") ? 2 : percentOn == QStringLiteral("G") ? 1 : 9;
    return MasterObject().GetMasterName(type, qint32(code));
}

// The sale types (13) or purchase types (14) whose tax sundry the voucher type's sundries
// take their "Calculate Tax of Total Tax Amount" from; 0 for neither.
int TaxTypeOfVoucher(long vchType)
{
    // The case labels are voucher types while the results are master types. The two number ranges
    // overlap, so a 13 or 14 here must not be read as a voucher type.
    switch (vchType) {
    case 9:
    case 3:
    case 11:
        return 13;
    case 2:
    case 10:
    case 4:
    case 5:
        return 14;
    default:
        return 0;
    }
}

// The sale types (13) or purchase types (14) that name the tax sundries of the kind's
// vouchers; 0 for a kind with neither.
int TaxSideOfVoucher(long vchType)
{
    // Adds voucher types 12 and 13 to the mapping above. Voucher type 13 gives master type 14, and
    // voucher type 12 gives master type 13. LoadLastSundryDetail uses this wider mapping to filter
    // tax sundries and the narrower one to look up the percentage.
    switch (vchType) {
    case 12:
        return 13;
    case 13:
        return 14;
    default:
        return TaxTypeOfVoucher(vchType);
    }
}

int ToCode(const QStringList& table, const QString& text)
{
    // indexOf gives -1 for a text not in the table, which becomes 0, the code for unknown. "Q" in
    // SundryOns is at index 1 and so gets code 2.
    return int(table.indexOf(text)) + 1;
}

QString FromCode(const QStringList& table, int code)
{
    // The range test keeps at() within the list, as a stored code may be 0 or beyond the table.
    // Code 2 of SundryOns reads index 1 and gives "Q" back, while 0 gives the empty text.
    return code >= 1 && code <= table.size() ? table.at(code - 1) : QString();
}

} // namespace

int clsTransInvoiceSundry::SundryTypeToCode(const QString& text)
{
    return ToCode(SundryTypes(), text);
}
int clsTransInvoiceSundry::SundryOnToCode(const QString& text)
{
    return ToCode(SundryOns(), text);
}
int clsTransInvoiceSundry::PercentOnToCode(const QString& text)
{
    return ToCode(PercentOns(), text);
}
int clsTransInvoiceSundry::RoundOffToCode(const QString& text)
{
    return ToCode(RoundOffs(), text);
}
QString clsTransInvoiceSundry::SundryTypeFromCode(int code)
{
    return FromCode(SundryTypes(), code);
}
QString clsTransInvoiceSundry::SundryOnFromCode(int code)
{
    return FromCode(SundryOns(), code);
}
QString clsTransInvoiceSundry::PercentOnFromCode(int code)
{
    return FromCode(PercentOns(), code);
}
QString clsTransInvoiceSundry::RoundOffFromCode(int code)
{
    return FromCode(RoundOffs(), code);
}

clsTransInvoiceSundry::clsTransInvoiceSundry(QString object) : m_object(std::move(object))
{
}

// The lambda's result tells LoadWith whether any row was found. Accounts, posting flags and the
// may-change flag come from the sundry's master as it is now, not from the voucher, so a later
// change of the master shows up in old vouchers. A row whose master no longer exists is dropped by
// the join.
bool clsTransInvoiceSundry::Load1()
{
    return LoadWith(m_events, m_object, [this](dbConnection& connection) {
        dbConnection* db = &connection;
        bool found = false;
        // Two record types are accepted because SaveData stores a cancelled voucher's rows under a
        // type of their own. The values below are read by position, so a column added in the
        // middle shifts the indexes after it.
        const auto rs = db->query(
            QStringLiteral("SELECT Trans2.SrNumber, Trans2.MasterCode1, Master.Name, Trans2.Value1, Trans2.Value3, "
                           "Trans2.CM1, Trans2.CM2, Trans2.CM3, Trans2.CM4, Trans2.CM5, Trans2.CM6, Trans2.B1, "
                           "Master.CM3, Master.CM4, Master.B8, Master.B9, Master.B10, Trans2.D1 "
                           "FROM Trans2, Master WHERE Trans2.VchCode = ? AND (Trans2.RecType = 10 OR "
                           "Trans2.RecType = 110) AND Trans2.MasterCode1 = Master.Code ORDER BY Trans2.SrNumber"),
            {qint64(m_code)});
        for (; !rs->isEOF(); rs->MoveNext()) {
            found = true;
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            m_serialNumber = number(0);
            m_sundryCode = number(1);
            m_sundryName = rs->Value(2).toString();
            // The percentage is column 4 (Value3) and the amount column 3 (Value1), matching where
            // SaveData puts them.
            m_percent = rs->Value(4).toDouble();
            m_sundryAmount = rs->Value(3).toDouble();
            // A code outside its table loads as the empty text; the load goes on.
            m_sundryType = SundryTypeFromCode(rs->Value(5).toInt());
            m_sundryOn = SundryOnFromCode(rs->Value(6).toInt());
            m_percentOn = PercentOnFromCode(rs->Value(7).toInt());
            m_percentOnCode = number(8);
            // Needs the letter and the code set just above, since the letter decides which kind of
            // master the code belongs to.
            m_percentOnName = BaseName(m_percentOn, m_percentOnCode);
            m_roundOffIn = RoundOffFromCode(rs->Value(9).toInt());
            m_accountCode = number(10);
            m_onTaxableItem = rs->Value(11).toBool();
            m_salesAccCode = number(12);
            m_purchAccCode = number(13);
            m_postInSale = rs->Value(14).toBool();
            m_postInPurc = rs->Value(15).toBool();
            m_canChangeAtInvoicing = rs->Value(16).toBool();
            m_percentCalculate = rs->Value(17).toDouble();
            // Raised once per row, after the last property is set, so the handler sees a complete
            // row.
            m_events.raiseClassToControl();
        }
        return found;
    });
}

bool clsTransInvoiceSundry::Save()
{
    // Numbering restarts for each save. The window advances it row by row, and a number left
    // unchanged marks a row it could not fill.
    m_serialNumber = 0;
    VoucherRowSave save;
    save.object = m_object;
    // Calls the virtual method, so a derived kind can clear its stored rows within the same
    // transaction. If the save fails, that removal is undone with it.
    save.begin = [this](dbConnection& db) { ReplaceStoredRows(db); };
    save.rowName = QStringLiteral("Bill sundry");
    save.rowContent = QStringLiteral("sundry");
    save.vchDate = m_vchDate;
    save.maxRows = MaxRows;
    save.validateEnds = true;
    // This and the next two are callbacks, not values, because the properties change with each row
    // and must be read at the moment the row is handled.
    save.serialNumber = [this] { return m_serialNumber; };
    save.filled = [this] { return m_sundryCode != 0; };
    save.writeRow = [this](dbConnection& db) { SaveData(db); };
    return SaveVoucherRows(m_events, save);
}

void clsTransInvoiceSundry::SaveData(dbConnection& db)
{
    // Stored before the amount is looked at, so a sundry of zero still has its Trans2 row and only
    // the posting is skipped. A letter outside its table is stored as 0 and loads back as the
    // empty text.
    InsertRow(db, "Trans2",
              {{"RecType", m_isCancelled ? RecSundry + Cancelled : RecSundry},
               {"VchCode", qint64(m_code)},
               {"VchType", qint64(m_vchType)},
               {"VchDate", m_vchDate},
               {"VchNo", m_vchNumber},
               {"VchSeriesCode", qint64(m_seriesCode)},
               {"SrNumber", qint64(m_serialNumber)},
               {"MasterCode1", qint64(m_sundryCode)},
               {"Value1", m_sundryAmount},
               {"Value3", m_percent},
               {"CM1", SundryTypeToCode(m_sundryType)},
               {"CM2", SundryOnToCode(m_sundryOn)},
               {"CM3", PercentOnToCode(m_percentOn)},
               {"CM4", qint64(m_percentOnCode)},
               {"CM5", RoundOffToCode(m_roundOffIn)},
               {"CM6", qint64(m_accountCode)},
               {"CM7", qint64(m_masterAccCode)},
               {"B1", m_onTaxableItem},
               {"D1", m_percentCalculate},
               {"B2", m_isCancelled}});

    // The posting: an added sundry credits its account on a sale and debits it on a
    // purchase or a production; a return reverses its side.
    if (IsZeroAmount(m_sundryAmount))
        return;
    // A positive value is a credit. With an amount of 100, type 9 posts "A" as 100 and "S" as
    // -100, and type 3 the opposite; type 2 posts "A" as -100 and "S" as 100, and type 10 the
    // opposite. The cases test different letters, which matters when the letter is neither: types
    // 9 and 3 then post -100, and types 2, 10 and 6 post 100.
    const bool added = m_sundryType == QStringLiteral("A");
    const bool less = m_sundryType == QStringLiteral("S");
    const double amount = m_sundryAmount;
    long account = 0;
    double value = 0;
    switch (m_vchType) {
    case 9:
        account = m_salesAccCode;
        value = added ? amount : -amount;
        break;
    case 3:
        account = m_salesAccCode;
        value = less ? amount : -amount;
        break;
    case 2:
        account = m_purchAccCode;
        value = added ? -amount : amount;
        break;
    case 10:
        account = m_purchAccCode;
        value = less ? -amount : amount;
        break;
    case 6:
        // Type 6 posts only when PostInLedger is set. Otherwise the account stays 0, which stops
        // the posting below.
        account = m_postInLedger ? m_purchAccCode : 0;
        value = added ? -amount : amount;
        break;
    // Other voucher types keep account 0: their sundries are stored in Trans2 without a ledger
    // row.
    default:
        break;
    }
    // A sundry without an account is not posted. The ledger row number continues from
    // MasterSerialNumber: with 4 there, sundry 2 becomes row 6. The caller must set that number
    // before saving, or the sundries' numbers start over from 1.
    if (account != 0)
        SaveData1(db, int(m_masterSerialNumber + m_serialNumber), account, value, m_masterAccCode);
}

void clsTransInvoiceSundry::SaveData1(dbConnection& db, int row, long account, double amount, long contra)
{
    // The row is filled by position, so the order here must follow the members of LedgerRow.
    // Account, amount and row number are the sundry's; the rest belongs to the voucher as a whole.
    WriteLedgerRow(db, Keys(),
                   LedgerRow{row, account, amount, contra, m_billTypeCode, m_detailRecCount, m_isCancelled});
}

bool clsTransInvoiceSundry::LoadLastSundryDetail(const QString& taxType)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return false;
        // The latest voucher of the type is the one stored last, with sundries or not.
        const qint64 latest =
            db->scalar(QStringLiteral("SELECT Max(VchCode) FROM Trans2 WHERE VchType = ?"), {qint64(m_vchType)})
                .toLongLong();
        // Max over no rows is NULL and reads as 0, so the first voucher of a type gets no
        // proposals.
        if (latest == 0)
            return false;
        const auto rs = db->query(
            QStringLiteral("SELECT Trans2.SrNumber, Trans2.MasterCode1, Master.Name, Trans2.Value3, Trans2.CM1, "
                           "Trans2.CM2, Trans2.CM3, Trans2.CM4, Trans2.CM5, Master.CM1, Master.B2, Master.CM3, "
                           "Master.CM4, Master.B8, Master.B9, Master.B10 FROM Trans2, Master "
                           "WHERE Trans2.VchCode = ? AND (Trans2.RecType = 10 OR Trans2.RecType = 110) "
                           "AND Trans2.VchType = ? AND Trans2.MasterCode1 = Master.Code ORDER BY Trans2.SrNumber"),
            {latest, qint64(m_vchType)});
        const int taxTypes = TaxTypeOfVoucher(m_vchType);
        // Without a type name, or for a voucher type with no tax side, there is no filter: the
        // take below stays at its defaults and each row is proposed with its stored percentage.
        const bool forTaxType = TaxSideOfVoucher(m_vchType) != 0 && !taxType.trimmed().isEmpty();
        for (; !rs->isEOF(); rs->MoveNext()) {
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            const TaxTypeTake take =
                forTaxType ? TaxTypeTakes(m_vchType, taxType, number(1)) : TaxTypeTake{};
            // Only a sundry that serves as a tax for some type, but not for the one named, is left
            // out. Freight that no type names as its tax has taxSundry false and passes. The test
            // comes before the properties are touched, so a skipped row changes none of them.
            if (take.taxSundry && !take.taken)
                continue;
            m_serialNumber = number(0);
            m_sundryCode = number(1);
            m_sundryName = rs->Value(2).toString();
            m_percent = rs->Value(3).toDouble();
            // A stored code outside its table gives the empty text, as a load does.
            m_sundryType = SundryTypeFromCode(rs->Value(4).toInt());
            m_sundryOn = SundryOnFromCode(rs->Value(5).toInt());
            m_percentOn = PercentOnFromCode(rs->Value(6).toInt());
            m_percentOnCode = number(7);
            m_roundOffIn = RoundOffFromCode(rs->Value(8).toInt());
            m_percentOnName = BaseName(m_percentOn, m_percentOnCode);
            m_accountCode = number(9);
            m_onTaxableItem = rs->Value(10).toBool();
            m_salesAccCode = number(11);
            m_purchAccCode = number(12);
            // Takes the percentage from the lowest-coded type that names this sundry, whatever its
            // name, and 0 if none does.
            if (taxTypes != 0)
                m_percentCalculate = db->scalar(QStringLiteral("SELECT TOP 1 D2 FROM Master WHERE MasterType = ? "
                                                               "AND CM3 = ? ORDER BY Code"),
                                                {taxTypes, qint64(m_sundryCode)})
                                         .toDouble();
            // Must come after the stored percentage and the look-up above, as it replaces both. If
            // the last bill had 12 and the named type gives 5, the row is proposed with 5.
            if (take.taken) {
                m_percent = take.rate;
                m_percentCalculate = take.percentCalculate;
            }
            m_postInSale = rs->Value(13).toBool();
            m_postInPurc = rs->Value(14).toBool();
            m_canChangeAtInvoicing = rs->Value(15).toBool();
            if (m_events.LastSundryDetail)
                m_events.LastSundryDetail();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(m_object, QStringLiteral("LoadLastSundryDetail"));
    }
    return false;
}

clsTransInvoiceSundry::TaxTypeTake clsTransInvoiceSundry::TaxTypeTakes(long VchType, const QString& taxType,
                                                                        long lngBillSundryCode)
{
    // Starts as not a tax sundry and not taken, which is also the answer without a connection or a
    // tax side. There is no error handling here: an exception passes to the caller, and
    // LoadLastSundryDetail catches it.
    TaxTypeTake take;
    dbConnection* db = Connection();
    const int side = TaxSideOfVoucher(VchType);
    if (!db || side == 0)
        return take;
    const qint64 sundry = lngBillSundryCode;
    // Asks about the whole side, without the type's name. This separates a sundry that is a tax
    // for another type from one that is no tax at all.
    take.taxSundry =
        db->scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = ? AND CM3 = ?"), {side, sundry})
            .toLongLong() > 0;
    if (!take.taxSundry)
        return take;
    const auto rs = db->query(QStringLiteral("SELECT TOP 1 D1, D2 FROM Master WHERE MasterType = ? AND CM3 = ? AND "
                                             "Name = ? ORDER BY Code"),
                              {side, sundry, taxType.trimmed()});
    // Leaves taxSundry true and taken false, the combination that makes LoadLastSundryDetail skip
    // the row.
    if (rs->isEOF())
        return take;
    take.taken = true;
    take.rate = rs->Value(0).toDouble();
    take.percentCalculate = rs->Value(1).toDouble();
    // A type with rate 0 falls back to the sundry's own rate: type 0 and sundry 18 give 18. The
    // percentCalculate of the type is kept even then.
    if (take.rate == 0)
        take.rate = db->scalar(QStringLiteral("SELECT D1 FROM Master WHERE Code = ? AND MasterType = 9"), {sundry})
                        .toDouble();
    return take;
}

void clsTransInvoiceSundry::LoadBillSundryDetail(long VchType, const QString& strBillType, long lngBillSundryCode)
{
    // Cleared before anything can fail, so an early return does not leave the previous sundry's
    // value behind.
    m_percentCalculate = 0;
    try {
        dbConnection* db = Connection();
        if (!db)
            return;
        // The voucher's sale or purchase type, by name, when it names this sundry as its tax.
        QString sql = QStringLiteral("SELECT TOP 1 D1, D2 FROM Master WHERE Name = ? AND CM3 = ?");
        QVariantList params{strBillType, qint64(lngBillSundryCode)};
        switch (VchType) {
        case 12:
        case 9:
        case 3:
        case 11:
        case 4:
        case 5:
            sql += QStringLiteral(" AND MasterType = 13");
            break;
        case 13:
        case 10:
        case 2:
            sql += QStringLiteral(" AND MasterType = 14");
            break;
        // For other voucher types no condition is added, and a master of whatever type with this
        // name and CM3 matches.
        default:
            break;
        }
        double typeRate = 0;
        auto rs = db->query(sql + QStringLiteral(" ORDER BY Code"), params);
        if (!rs->isEOF()) {
            typeRate = rs->Value(0).toDouble();
            m_percentCalculate = rs->Value(1).toDouble();
        }
        // Replaces the first result set, so the type's values had to be copied out before this.
        rs = db->query(QStringLiteral("SELECT CM1, S1, S2, D1, S3, CM2, S4, B2, CM3, CM4, B8, B9, B10 FROM Master "
                                      "WHERE Code = ? AND MasterType = 9"),
                       {qint64(lngBillSundryCode)});
        // No event for a code that is not a bill sundry, so the window keeps what it shows.
        if (rs->isEOF())
            return;
        const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
        long lngAccCode = number(0);
        QString sType = rs->Value(1).toString();
        QString sOn = rs->Value(2).toString();
        // A type rate of 5 wins over the sundry's own 18, while a type rate of 0, or no matching
        // type, gives 18.
        double Percent = typeRate != 0 ? typeRate : rs->Value(3).toDouble();
        QString PercentOn = rs->Value(4).toString();
        long PercentOnCode = number(5);
        QString PercentOnNameText = BaseName(PercentOn, PercentOnCode);
        QString RoundOffIn = rs->Value(6).toString();
        bool bSundryTaxableItem = rs->Value(7).toBool();
        long lngSalesAccCode = number(8);
        long lngPurcAccCode = number(9);
        bool bPostInSale = rs->Value(10).toBool();
        bool bPostInPurc = rs->Value(11).toBool();
        bool bCanChange = rs->Value(12).toBool();
        // The defaults are handed over by reference from local variables, so the object's row
        // properties keep their values and a handler must set those it wants. The exception is
        // m_percentCalculate, which is the property itself: a change the handler makes to it
        // stays.
        if (m_events.LoadBillSundryDetail)
            m_events.LoadBillSundryDetail(lngAccCode, sType, sOn, Percent, PercentOn, PercentOnCode,
                                          PercentOnNameText, RoundOffIn, bSundryTaxableItem, lngSalesAccCode,
                                          lngPurcAccCode, m_percentCalculate, bPostInSale, bPostInPurc, bCanChange);
    } catch (...) {
        DataManager().Error().ErrorHandler(m_object, QStringLiteral("LoadBillSundryDetail"));
    }
}
