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
    return {{"CM1", m_shadeCode}, {"CM2", m_sizeNumber}, {"CM3", m_serialNumber},
            {"D1", m_quantity},   {"D6", m_lineValue},   {"D7", m_mrp}};
}

QString clsMasterItemOpStock::CheckValues()
{
    // Runs for each line after the owner filled it: the line's value at the rate.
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
        // Read in line order, so the item's opening index gives them sorted.
        const std::shared_ptr<dbRecordset> rs = db->query(
            QStringLiteral("SELECT Trans22.CM1, ShadeMaster.Name AS ShadeName, Trans22.CM2, SizeMaster.Name "
                           "AS SizeName, "
                           "Trans22.D1, Trans22.D7 FROM Trans22, Master AS ShadeMaster, Master AS SizeMaster "
                           "WHERE Trans22.MasterCode = ? AND Trans22.CM1 = ShadeMaster.Code "
                           "AND Trans22.CM2 = SizeMaster.Code AND Trans22.S1 = ? ORDER BY Trans22.CM3"),
            {qlonglong(m_code), CurrentYear()});
        // One line per shade, size and MRP: the year end may carry a shade's stock as several
        // lines, one for each cost layer it holds. A line stands where the first of its stored
        // lines stands, with their quantities together.
        struct Shown
        {
            long shade;
            QString shadeName;
            long size;
            QString sizeName;
            QVariant mrp;
            double quantity;
        };
        std::vector<Shown> shown;
        // By shade, size and MRP (none apart from every MRP given): the place of its line.
        std::map<std::tuple<long, long, bool, double>, std::size_t> placed;
        for (; rs && !rs->isEOF(); rs->MoveNext()) {
            const long shade = long(rs->Value(0).toLongLong());
            const long size = long(rs->Value(2).toLongLong());
            const QVariant mrp = rs->Value(5);
            const auto [at, first] =
                placed.emplace(std::make_tuple(shade, size, mrp.isNull(), mrp.toDouble()), shown.size());
            if (!first)
                shown[at->second].quantity += rs->Value(4).toDouble();
            else
                shown.push_back({shade, rs->Value(1).toString(), size, rs->Value(3).toString(), mrp,
                                 rs->Value(4).toDouble()});
        }
        long line = 0;
        for (const Shown& each : shown) {
            m_shadeCode = each.shade;
            m_shadeName = each.shadeName;
            m_sizeNumber = each.size;
            m_sizeName = each.sizeName;
            m_serialNumber = ++line;
            m_quantity = each.quantity;
            m_mrp = each.mrp.toDouble();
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
        const QVariant old =
            db->scalar(QStringLiteral("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                       {qlonglong(m_code), year, kind});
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
