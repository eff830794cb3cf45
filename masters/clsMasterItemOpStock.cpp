#include "clsMasterItemOpStock.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modCarriedYear.h"

#include <QHash>

#include <algorithm>
#include <cmath>

#include <map>
#include <tuple>
#include <vector>

namespace {

const char* const kObject = "clsMasterItemOpStock";

QString CurrentYear()
{
    const clsCompany* company = OpenCompany();
    return company ? company->CurrentYear() : QString();
}

// The open company's connection, connected; null when none is open.
std::shared_ptr<dbConnection> Connection()
{
    if (!HasDataManager())
        return nullptr;
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2))
        return nullptr;
    return ado.GetConnection(2);
}

void Report(const char* procedure)
{
    DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QString::fromLatin1(procedure));
}

} // namespace

clsMasterItemOpStock::clsMasterItemOpStock() : clsRecord(kObject, "Trans22", RowKind::RowSet) {}

std::vector<clsRecordColumn> clsMasterItemOpStock::KeyColumns()
{
    return {{"MasterCode", m_code}, clsRecordColumn::Fixed("S1", CurrentYear())};
}

std::vector<clsRecordColumn> clsMasterItemOpStock::Columns()
{
    return {{"CM1", m_shadeCode}, {"CM2", m_sizeNumber}, {"CM3", m_lineNumber}, {"CM4", m_centre},
            {"D1", m_quantity},   {"D6", m_lineValue},   {"D7", m_mrp}};
}

namespace {

// A shown line's shade, size and MRP; a line without an MRP apart from one of MRP 0.
struct ShownKey
{
    long shade;
    long size;
    bool noMrp;
    double mrp;
    bool operator==(const ShownKey& other) const
    {
        return shade == other.shade && size == other.size && noMrp == other.noMrp && mrp == other.mrp;
    }
};

size_t qHash(const ShownKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.shade, key.size, key.noMrp, key.mrp);
}

bool SameQuantity(double a, double b)
{
    return std::llround(a * 1000) == std::llround(b * 1000);
}

} // namespace

bool clsMasterItemOpStock::Loaded() const
{
    return m_storedItem == m_code && m_storedYear == CurrentYear();
}

void clsMasterItemOpStock::PrepareSave()
{
    const std::shared_ptr<dbConnection> db = Connection();
    if (!db)
        return;
    // The rows the lines show are replaced; those no line can show (a shade or size that has no
    // master, as the year end carries stock that no line placed) stay as they are.
    db->execute(QStringLiteral("DELETE FROM Trans22 WHERE MasterCode = ? AND S1 = ?%1")
                    .arg(Loaded() ? QStringLiteral(" AND CM1 IN (SELECT Code FROM Master) AND CM2 IN "
                                                   "(SELECT Code FROM Master)")
                                  : QString()),
                {qlonglong(m_code), CurrentYear()});
    // The year end's layers (a line of several rows) are kept; lines typed by hand, one row
    // each, are valued at the rate as the window gives it.
    m_stored.clear();
    m_layered = false;
    if (Loaded())
        for (const LoadedRow& loaded : m_loaded) {
            StoredLine& stored = m_stored[{loaded.shade, loaded.size, loaded.mrp}];
            stored.quantity += loaded.row.quantity;
            stored.rows.push_back(loaded.row);
            m_layered = m_layered || stored.rows.size() > 1;
        }
    m_keepRows = Loaded() && m_layered;
}

void clsMasterItemOpStock::PrepareRow()
{
    // Runs for each line after the owner filled it.
    m_lineNumber = m_serialNumber;
    m_centre = 0;
    m_storedValue = false;
    const std::shared_ptr<dbConnection> db = Connection();
    // Only the rows of the item and year the record loaded.
    const auto found = Loaded() ? m_stored.find({m_shadeCode, m_sizeNumber, m_mrp}) : m_stored.end();
    if (found != m_stored.end() && !found->second.rows.empty())
        m_centre = found->second.rows.front().centre;
    if (!m_keepRows || found == m_stored.end() || found->second.rows.empty() || found->second.written ||
        !SameQuantity(found->second.quantity, m_quantity)) {
        // A line of its own: the year's opening changed.
        if (db)
            modCarriedYear::NoteOpenings(*db);
        return;
    }
    StoredLine& stored = found->second;
    // The line as it loaded: its rows as stored, the last one through the record's own write.
    stored.written = true;
    if (!db)
        return;
    for (std::size_t i = 0; i + 1 < stored.rows.size(); ++i) {
        const StoredRow& row = stored.rows[i];
        db->execute(QStringLiteral("INSERT INTO Trans22 (MasterCode, S1, CM1, CM2, CM3, CM4, D1, D6, D7) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {qlonglong(m_code), CurrentYear(), qlonglong(m_shadeCode), qlonglong(m_sizeNumber),
                     qlonglong(m_layered ? row.number : m_serialNumber), qlonglong(row.centre), row.quantity,
                     row.value, m_mrp});
    }
    const StoredRow& last = stored.rows.back();
    // Layers keep their numbers, which order them over the lines; lines of one row each are
    // numbered as the grid shows them.
    if (m_layered)
        m_lineNumber = last.number;
    m_centre = last.centre;
    m_quantity = last.quantity;
    m_lineValue = last.value;
    m_storedValue = true;
}

QString clsMasterItemOpStock::CheckValues()
{
    // The line's value at the rate, unless it keeps its stored rows.
    if (!m_storedValue)
        m_lineValue =
            DataManager().String1().RoundIt(m_value * m_quantity, QStringLiteral("#0.00"), 2).toDouble();
    return QString();
}

bool clsMasterItemOpStock::DeleteRows()
{
    // An item without lines is no failure.
    return DeleteWhere(Table(), KeyColumns(), false);
}

bool clsMasterItemOpStock::Load1()
{
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db)
            return false;
        // Every stored line of the item's opening, in line order (the item's opening index gives
        // them sorted): kept as they stand for the save, and shown one line per shade, size and
        // MRP, since the year end may carry a shade's stock as several lines, one for each cost
        // layer it holds. A shown line stands where the first of its stored lines stands, with
        // their quantities together. A line whose shade or size has no master shows nowhere; its
        // quantity still counts in the opening.
        const std::shared_ptr<dbRecordset> rs = db->query(
            QStringLiteral("SELECT Trans22.CM1, ShadeMaster.Name, Trans22.CM2, SizeMaster.Name, Trans22.D1, "
                           "Trans22.D7, Trans22.CM3, Trans22.CM4, Trans22.D6, ShadeMaster.Code, SizeMaster.Code "
                           "FROM (Trans22 LEFT JOIN Master AS ShadeMaster ON Trans22.CM1 = ShadeMaster.Code) "
                           "LEFT JOIN Master AS SizeMaster ON Trans22.CM2 = SizeMaster.Code "
                           "WHERE Trans22.MasterCode = ? AND Trans22.S1 = ? ORDER BY Trans22.CM3"),
            {qlonglong(m_code), CurrentYear()});
        m_loaded.clear();
        m_storedItem = m_code;
        m_storedYear = CurrentYear();
        m_unshownQty = 0;
        struct Shown
        {
            long shade;
            QString shadeName;
            long size;
            QString sizeName;
            double mrp;
            double quantity;
        };
        std::vector<Shown> shown;
        // Where each shown line stands, by shade, size and MRP (none apart from every MRP given).
        QHash<ShownKey, std::size_t> placed;
        if (const int rows = rs ? rs->RecordCount() : 0; rows > 0) {
            m_loaded.reserve(std::size_t(rows));
            shown.reserve(std::size_t(rows));
            placed.reserve(rows);
        }
        for (; rs && !rs->isEOF(); rs->MoveNext()) {
            const long shade = long(rs->intValue(0));
            const long size = long(rs->intValue(2));
            const bool noMrp = rs->isNull(5);
            const double mrp = rs->doubleValue(5);
            const double quantity = rs->doubleValue(4);
            m_loaded.push_back(
                {shade, size, mrp, {long(rs->intValue(6)), long(rs->intValue(7)), quantity, rs->doubleValue(8)}});
            const bool shadeFound = !rs->isNull(9);
            const bool sizeFound = !rs->isNull(10);
            if (!shadeFound || !sizeFound) {
                // A shade or size named but gone; a line naming none is neither shown nor counted.
                if ((!shadeFound && !rs->isNull(0)) || (!sizeFound && !rs->isNull(2)))
                    m_unshownQty += quantity;
                continue;
            }
            const ShownKey key{shade, size, noMrp, mrp};
            if (const auto at = placed.constFind(key); at != placed.cend()) {
                shown[*at].quantity += quantity;
                continue;
            }
            placed.insert(key, shown.size());
            shown.push_back({shade, rs->stringValue(1), size, rs->stringValue(3), mrp, quantity});
        }
        long line = 0;
        for (const Shown& each : shown) {
            m_shadeCode = each.shade;
            m_shadeName = each.shadeName;
            m_sizeNumber = each.size;
            m_sizeName = each.sizeName;
            m_serialNumber = ++line;
            m_quantity = each.quantity;
            m_mrp = each.mrp;
            Events().raiseClassToControl();
        }
        if (rs)
            rs->Close();
    } catch (...) {
        Report("impMaster_Load1");
    }
    return false;
}

bool clsMasterItemOpStock::Save()
{
    m_serialNumber = 0;
    return clsRecord::Save();
}

bool clsMasterItemOpStock::UpdateOpeningBalance(double dblOpeningBalance)
{
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db)
            return false;
        const QString year = CurrentYear();
        const QString kind = DataManager().Constants().BALANCE_OPENING();
        // The rows no line shows stay, and their stock with them.
        if (Loaded())
            dblOpeningBalance += m_unshownQty;
        const QVariant old =
            db->scalar(QStringLiteral("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                       {qlonglong(m_code), year, kind});
        if (!old.isValid() ? dblOpeningBalance != 0 : old.toDouble() != dblOpeningBalance)
            modCarriedYear::NoteOpenings(*db);
        if (!old.isValid()) {
            return db->execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) "
                                              "VALUES (?, 6, ?, ?, ?, ?)"),
                               {qlonglong(m_code), year, kind, dblOpeningBalance, dblOpeningBalance}) == 1;
        }
        // The running total moves by the change of the opening quantity.
        return db->execute(QStringLiteral("UPDATE Trans21 SET D1 = ?, D14 = Nz(D14, 0) + ? "
                                          "WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                           {dblOpeningBalance, dblOpeningBalance - old.toDouble(), qlonglong(m_code), year,
                            kind}) > 0;
    } catch (...) {
        Report("UpdateOpeningBalance");
    }
    return false;
}

double clsMasterItemOpStock::LoadItemMRPBySize(long lngAccountCode, long lngItemCode, long lngSizeCode,
                                               long TransType)
{
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db)
            return 0;
        const QVariant itemMrp =
            db->scalar(QStringLiteral("SELECT D5 FROM Master WHERE Code = ? AND MasterType = 6"),
                       {qlonglong(lngItemCode)});
        if (!itemMrp.isValid())
            return 0;
        const clsCompany* company = OpenCompany();
        const bool byParty =
            company && company->ConfigInventory() && company->ConfigInventory()->ShowPartyLastPrice();
        const double last =
            GetLastTransPrice(byParty ? lngAccountCode : 0, lngItemCode, TransType, lngSizeCode);
        return last == 0 ? itemMrp.toDouble() : last;
    } catch (...) {
        Report("LoadItemMRPBySize");
    }
    return 0;
}

double clsMasterItemOpStock::GetLastTransPrice(long account, long item, long vchType, long size)
{
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db)
            return 0;
        const clsConstants& constants = DataManager().Constants();
        const int stock = constants.REC_TYPE_STOCK_LEDGER();
        const int approval = constants.REC_TYPE_APPROVAL_ADJUSTMENT();
        // Lines of cancelled vouchers (record type plus 100) count too.
        QString sql = QStringLiteral(
            "SELECT TOP 1 D8 AS Amt FROM Trans2 WHERE RecType IN (?, ?, ?, ?) AND MasterCode1 = ?");
        QVariantList params{stock, approval, stock + 100, approval + 100, qlonglong(item)};
        if (account != 0) {
            sql += QStringLiteral(" AND CM1 = ?");
            params << qlonglong(account);
        }
        if (size != 0) {
            sql += QStringLiteral(" AND CM7 = ?");
            params << qlonglong(size);
        }
        const bool salesSide = vchType == 12 || vchType == 9 || vchType == 3 || vchType == 11;
        sql += salesSide ? QStringLiteral(" AND VchType IN (12, 9, 3, 11)")
                         : QStringLiteral(" AND VchType NOT IN (12, 9, 3, 11)");
        sql += QStringLiteral(" ORDER BY VchDate DESC, VchCode DESC, SrNumber DESC");
        const QVariant mrp = db->scalar(sql, params);
        return mrp.isValid() ? mrp.toDouble() : 0;
    } catch (...) {
        Report("GetLastTransPrice");
    }
    return 0;
}
