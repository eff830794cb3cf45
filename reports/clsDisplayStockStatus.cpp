#include "clsDisplayStockStatus.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsLedgerGather.h"
#include "clsMaster.h"
#include "clsStockValuation.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <algorithm>
#include <set>

namespace {

const QString kObject = QStringLiteral("clsDisplayStockStatus");
constexpr int kItem = 6;
constexpr int kItemGroup = 5;
constexpr int kOpeningStockVoucher = 31;
constexpr int kLevel = 6; // the characters of one level of a code path

// Quantities are summed as numbers and kept at three decimals, so that sums of parts that
// cancel out are 0.
double Qty(double value)
{
    return JetFormat::Round(value, 3, false);
}

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Conditions of the program's own columns on values given by the caller, bound in order.
struct Conditions
{
    QString text;
    QVariantList params;
    void Add(qint32 code, const char* column)
    {
        if (code == 0)
            return;
        text += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << code;
    }
    void Add(const QString& condition, const QVariantList& values)
    {
        text += condition;
        params << values;
    }
};

QString OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

// The size breakdown of a run of records: each size with its quantity ("6/12, 7/3.5"),
// sizes whose quantity is 0 left out.
class SizeText
{
public:
    void Add(const QString& size, double balance)
    {
        if (m_started && SameName(size, m_size)) {
            m_qty += balance;
            return;
        }
        Flush();
        m_started = true;
        m_size = size;
        m_qty = balance;
    }
    QString Text()
    {
        Flush();
        return m_text;
    }

private:
    void Flush()
    {
        if (!m_started || Qty(m_qty) == 0)
            return;
        if (!m_text.isEmpty())
            m_text += QStringLiteral(", ");
        m_text += m_size + QLatin1Char('/') + JetFormat::NumberText(Qty(m_qty));
        m_qty = 0;
    }
    bool m_started = false;
    QString m_size;
    double m_qty = 0;
    QString m_text;
};

} // namespace

struct clsDisplayStockStatus::ShadeSizeFilter
{
    qint32 group = 0;
    QDate from;
    QDate to;
    bool withShade = false;
    qint32 dept = 0;
    qint32 brand = 0;
    qint32 type = 0;
    qint32 style = 0;
    qint32 sole = 0;
    qint32 shade = 0;
    qint32 size = 0;
    QString matCentre;
    QString year;
};

struct clsDisplayStockStatus::SizeRecord
{
    qint32 item;
    QString itemName;
    QString alias;
    QString shade;
    QString size;
    double sizeValue;
    double balance;
};

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockAlpha(
    const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue, qint32 lngDeptCode, qint32 lngBrandCode,
    qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode, qint32 lngShadeCode, qint32 lngSizeCode,
    qint32 lngGroupCode, double dblFromTax, double dblToTax)
{
    try {
        Rows rows;
        dbConnection* open = clsMaster::CompanyDb();
        if (!open)
            return rows;
        Conditions items;
        items.Add(lngDeptCode, "Master.CM6");
        items.Add(lngBrandCode, "Master.CM7");
        items.Add(lngTypeCode, "Master.CM8");
        items.Add(lngStyleCode, "Master.CM9");
        items.Add(lngSoleCode, "Master.CM5");
        items.Add(lngGroupCode, "Master.ParentGrp");
        if (dblFromTax >= 0)
            items.Add(QStringLiteral(" AND Master.D1 >= ?"), {dblFromTax});
        if (dblToTax >= 0)
            items.Add(QStringLiteral(" AND Master.D1 <= ?"), {dblToTax});
        Conditions lines = items;
        lines.Add(lngShadeCode, "Trans2.CM6");
        lines.Add(lngSizeCode, "Trans2.CM7");
        // The year's opening rows, the stock lines and approval adjustments of the period, and
        // the opening-stock vouchers of the day after it (dated a day later than the stock
        // they bring in).
        const QString movement =
            QStringLiteral(" UNION ALL SELECT Master.Code, Master.Name, UnitMaster.Name, Sum(Trans2.Value1) "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 "
                           "WHERE Master.MasterType = %1 AND Trans2.RecType IN (%2, %3) "
                           "AND Trans2.VchDate %4%5 GROUP BY Master.Code, Master.Name, UnitMaster.Name "
                           "HAVING Sum(Trans2.Value1) <> 0");
        const int stock = DataManager().Constants().REC_TYPE_STOCK_LEDGER();
        const int approval = DataManager().Constants().REC_TYPE_APPROVAL_ADJUSTMENT();
        const QString statement =
            QStringLiteral("SELECT Master.Code AS ItemCode, Master.Name AS ItemName, UnitMaster.Name AS UnitName, "
                           "Sum(Trans21.D1) AS Balance FROM Trans21 INNER JOIN Master ON Trans21.MasterCode = Master.Code "
                           "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 "
                           "WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = %1 AND Trans21.D1 <> 0%2 "
                           "GROUP BY Master.Code, Master.Name, UnitMaster.Name")
                .arg(kItem)
                .arg(items.text) +
            movement.arg(kItem).arg(stock).arg(approval).arg(QStringLiteral(">= ? AND Trans2.VchDate <= ?"), lines.text) +
            movement.arg(kItem).arg(stock).arg(approval)
                .arg(QStringLiteral("> ? AND Trans2.VchDate <= ? AND Trans2.VchType = %1").arg(kOpeningStockVoucher),
                     lines.text) +
            QStringLiteral(" ORDER BY ItemName, ItemCode");

        // Each company's rows valued on its own books with its own year.
        auto load = [&](dbConnection& db, const QString& companyName, const QString& year) {
            QVariantList params{year, OpeningKind()};
            params << items.params << StartingDate << EndingDate << lines.params << EndingDate
                   << EndingDate.addDays(1) << lines.params;
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(StartingDate, EndingDate);
            options.yearLabel = year;
            options.openingVouchersNextDay = true;
            clsStockValuation valuation(db, options);
            auto rs = db.query(statement, params);
            while (!rs->isEOF()) {
                clsDisplayStockStatus row;
                row.m_code = qint32(rs->intValue(0));
                row.m_name1 = rs->textValue(1);
                row.m_unitName = rs->textValue(2);
                double qty = 0;
                for (; !rs->isEOF() && rs->intValue(0) == row.m_code; rs->MoveNext())
                    qty += rs->doubleValue(3);
                row.m_quantityIn = Qty(qty);
                if (row.m_quantityIn != 0 && ShowStockValue)
                    row.m_quantityOut = valuation.GetStockValue(row.m_code, row.m_quantityIn);
                row.m_companyName = companyName;
                rows.push_back(std::move(row));
            }
        };
        if (DataManager().SelectedCompanies().isEmpty()) {
            const clsCompany* company = OpenCompany();
            load(*open, company ? company->CompanyShortName() : QString(), clsMaster::CurrentYear());
            return rows;
        }
        clsLedgerGather gather(*open);
        for (clsLedgerGather::Company& company : gather.OpenSelected()) {
            QString name = company.db->scalar(QStringLiteral("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER "
                                                             "WHERE (COMPANY_CODE = 1)"))
                               .toString();
            if (name.isEmpty())
                name = company.name;
            load(*company.db, name, clsLedgerGather::YearLabel(company));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockAlpha"));
    }
    return std::nullopt;
}

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockGroup(const QDate& StartingDate,
                                                                                        const QDate& EndingDate,
                                                                                        bool ShowStockValue)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        const int stock = DataManager().Constants().REC_TYPE_STOCK_LEDGER();
        // Each top-level group, then the opening quantities and the movements of the items by
        // the first level of their paths.
        auto rs = db->query(
            QStringLiteral("SELECT Code, Name, Left(CodeString, %1) AS CodeStr, 0 AS Op, 0 AS Balance FROM Master "
                           "WHERE MasterType = %2 AND Len(CodeString) = %1 "
                           "UNION ALL SELECT 0, '', Left(Master.CodeString, %1), 1, Sum(Trans21.D1) "
                           "FROM Trans21 INNER JOIN Master ON Trans21.MasterCode = Master.Code "
                           "WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = %3 "
                           "GROUP BY Left(Master.CodeString, %1) "
                           "UNION ALL SELECT 0, '', Left(Master.CodeString, %1), 2, Sum(Trans2.Value1) "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "WHERE Trans2.RecType = %4 AND Master.MasterType = %3 AND Trans2.VchDate >= ? "
                           "AND Trans2.VchDate <= ? GROUP BY Left(Master.CodeString, %1) ORDER BY CodeStr, Op")
                .arg(kLevel)
                .arg(kItemGroup)
                .arg(kItem)
                .arg(stock),
            {clsMaster::CurrentYear(), OpeningKind(), StartingDate, EndingDate});
        std::optional<clsStockValuation> valuation;
        if (ShowStockValue) {
            valuation.emplace(*db, clsStockValuation::CompanyOptions(StartingDate, EndingDate));
            // Every item is valued: their layers read in one pass.
            valuation->ReadAllLayers();
        }
        while (!rs->isEOF()) {
            clsDisplayStockStatus row;
            row.m_code = qint32(rs->intValue(0));
            row.m_name1 = rs->textValue(1);
            row.m_codeString = rs->textValue(2);
            double qty = 0;
            for (; !rs->isEOF() && rs->textValue(2) == row.m_codeString; rs->MoveNext())
                qty += rs->doubleValue(4);
            row.m_quantityIn = Qty(qty);
            if (valuation)
                row.m_quantityOut = GetItemGroupStockValue(*valuation, *db, row.m_codeString, StartingDate, EndingDate);
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsDisplayStockStstus"), QStringLiteral("LoadClosingStockGroup"));
    }
    return std::nullopt;
}

double clsDisplayStockStatus::GetItemGroupStockValue(clsStockValuation& valuation, dbConnection& db,
                                                      const QString& codePath, const QDate& StartingDate,
                                                      const QDate& EndingDate)
{
    double total = 0;
    try {
        const QString end = CodeString::RangeEnd(codePath);
        auto rs = db.query(QStringLiteral("SELECT Master.Code AS ItemCode, Trans21.D1 AS Balance FROM Trans21 "
                                          "INNER JOIN Master ON Trans21.MasterCode = Master.Code "
                                          "WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = %1 "
                                          "AND Trans21.D1 <> 0 AND Master.CodeString >= ? AND Master.CodeString < ? "
                                          "UNION ALL SELECT Master.Code, Sum(Trans2.Value1) FROM Trans2 "
                                          "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                                          "WHERE Master.MasterType = %1 AND Trans2.RecType = %2 "
                                          "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                          "AND Master.CodeString >= ? AND Master.CodeString < ? "
                                          "GROUP BY Master.Code HAVING Sum(Trans2.Value1) <> 0 ORDER BY ItemCode")
                               .arg(kItem)
                               .arg(DataManager().Constants().REC_TYPE_STOCK_LEDGER()),
                           {valuation.options().yearLabel, OpeningKind(), codePath, end, StartingDate, EndingDate,
                            codePath, end});
        while (!rs->isEOF()) {
            const qint32 item = qint32(rs->intValue(0));
            double qty = 0;
            for (; !rs->isEOF() && rs->intValue(0) == item; rs->MoveNext())
                qty += rs->doubleValue(1);
            if (Qty(qty) != 0)
                total += valuation.GetStockValue(item, Qty(qty));
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetItemGroupStockValue"));
    }
    return total;
}

std::vector<clsDisplayStockStatus::SizeRecord> clsDisplayStockStatus::ReadShadeSize(dbConnection& db,
                                                                                   const ShadeSizeFilter& f)
{
    // The same filters on the opening lines (Trans22) and on the movements (Trans2); a line
    // without a size or a material centre (or a shade, when shades are shown) does not count.
    auto part = [&](bool opening, QVariantList& params) {
        const QString t = opening ? QStringLiteral("Trans22") : QStringLiteral("Trans2");
        const QString shadeColumn = t + (opening ? QStringLiteral(".CM1") : QStringLiteral(".CM6"));
        const QString sizeColumn = t + (opening ? QStringLiteral(".CM2") : QStringLiteral(".CM7"));
        const QString centreColumn = opening ? QStringLiteral("Trans22.CM4") : QStringLiteral("Trans2.MasterCode2");
        const QString itemColumn = opening ? QStringLiteral("Trans22.MasterCode") : QStringLiteral("Trans2.MasterCode1");
        QString text = QStringLiteral("SELECT Master.Code%1, Master.Name%2, Master.Alias%3, %4%5, SizeMaster.Name%6, "
                                      "SizeMaster.CM1%7, Sum(%8)%9 FROM %10 INNER JOIN Master ON %11 = Master.Code ")
                           .arg(opening ? QStringLiteral(" AS ItemCode") : QString(),
                                opening ? QStringLiteral(" AS ItemName") : QString(),
                                opening ? QStringLiteral(" AS Alias") : QString(),
                                f.withShade ? QStringLiteral("ShadeMaster.Name") : QStringLiteral("''"),
                                opening ? QStringLiteral(" AS ShadeName") : QString(),
                                opening ? QStringLiteral(" AS SizeName") : QString(),
                                opening ? QStringLiteral(" AS SizeValue") : QString(),
                                opening ? QStringLiteral("Trans22.D1") : QStringLiteral("Trans2.Value1"),
                                opening ? QStringLiteral(" AS Balance") : QString(), t, itemColumn);
        if (f.withShade)
            text += QStringLiteral("INNER JOIN Master AS ShadeMaster ON %1 = ShadeMaster.Code ").arg(shadeColumn);
        text += QStringLiteral("INNER JOIN Master AS SizeMaster ON %1 = SizeMaster.Code "
                               "INNER JOIN Master AS MatCntMaster ON %2 = MatCntMaster.Code WHERE ")
                    .arg(sizeColumn, centreColumn);
        if (opening) {
            text += QStringLiteral("Trans22.S1 = ? AND Trans22.D1 <> 0");
            params << f.year;
        } else {
            text += QStringLiteral("Trans2.RecType IN (%1, %2) AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?")
                        .arg(DataManager().Constants().REC_TYPE_STOCK_LEDGER())
                        .arg(DataManager().Constants().REC_TYPE_APPROVAL_ADJUSTMENT());
            params << f.from << f.to;
        }
        Conditions c;
        if (!f.matCentre.isEmpty())
            c.Add(QStringLiteral(" AND MatCntMaster.CodeString >= ? AND MatCntMaster.CodeString < ?"),
                  {f.matCentre, CodeString::RangeEnd(f.matCentre)});
        c.Add(f.dept, "Master.CM6");
        c.Add(f.brand, "Master.CM7");
        c.Add(f.type, "Master.CM8");
        c.Add(f.style, "Master.CM9");
        c.Add(f.sole, "Master.CM5");
        if (f.shade != 0)
            c.Add(QStringLiteral(" AND %1 = ?").arg(shadeColumn), {f.shade});
        if (f.size != 0)
            c.Add(QStringLiteral(" AND %1 = ?").arg(sizeColumn), {f.size});
        c.Add(f.group, "Master.ParentGrp");
        text += c.text;
        params << c.params;
        text += QStringLiteral(" GROUP BY Master.Code, Master.Name, Master.Alias, %1SizeMaster.Name, SizeMaster.CM1")
                    .arg(f.withShade ? QStringLiteral("ShadeMaster.Name, ") : QString());
        if (!opening)
            text += QStringLiteral(" HAVING Sum(Trans2.Value1) <> 0");
        return text;
    };
    QVariantList params;
    QString statement = part(true, params);
    statement += QStringLiteral(" UNION ALL ") + part(false, params) +
                 QStringLiteral(" ORDER BY ItemName, ItemCode, ShadeName, SizeValue, SizeName");
    std::vector<SizeRecord> records;
    auto rs = db.query(statement, params);
    for (; !rs->isEOF(); rs->MoveNext())
        records.push_back({qint32(rs->intValue(0)), rs->textValue(1), rs->textValue(2), rs->textValue(3),
                           rs->textValue(4), rs->doubleValue(5), rs->doubleValue(6)});
    return records;
}

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockAlphaShadeSize(
    qint32 lngGroupCode, const QDate& StartingDate, const QDate& EndingDate, bool bItemSizeDetail,
    bool bWithShadeDetail, qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode,
    qint32 lngSoleCode, qint32 lngShadeCode, qint32 lngSizeCode, const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        const std::vector<SizeRecord> records =
            ReadShadeSize(*db, {lngGroupCode, StartingDate, EndingDate, bWithShadeDetail, lngDeptCode, lngBrandCode,
                                lngTypeCode, lngStyleCode, lngSoleCode, lngShadeCode, lngSizeCode,
                                strMatCenterString, clsMaster::CurrentYear()});
        std::size_t at = 0;
        while (at < records.size()) {
            const SizeRecord& first = records[at];
            clsDisplayStockStatus row;
            row.m_code = first.item;
            row.m_name1 = first.itemName;
            row.m_alias = first.alias;
            if (bWithShadeDetail)
                row.m_shadeName = first.shade;
            SizeText sizes;
            double qty = 0;
            for (; at < records.size() && records[at].item == row.m_code &&
                   (!bWithShadeDetail || SameName(records[at].shade, row.m_shadeName));
                 ++at) {
                sizes.Add(records[at].size, records[at].balance);
                qty += records[at].balance;
            }
            row.m_sizeDetail = sizes.Text();
            row.m_quantityIn = Qty(qty);
            // Sizes that add up to 0 give no row (nor the item's summary after it).
            if (row.m_quantityIn == 0)
                continue;
            const qint32 item = row.m_code;
            rows.push_back(std::move(row));
            if (bItemSizeDetail && (at == records.size() || records[at].item != item)) {
                clsDisplayStockStatus summary;
                summary.m_sizeDetail = GetItemSizeDetail(*db, item, StartingDate, EndingDate);
                rows.push_back(std::move(summary));
            }
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockAlphaShadeSize"));
    }
    return std::nullopt;
}

QString clsDisplayStockStatus::GetItemSizeDetail(dbConnection& db, qint32 item, const QDate& StartingDate,
                                                 const QDate& EndingDate)
{
    // The item's sizes over all its shades and material centres, whatever the report's filters
    // (a line without a material centre or a size counts nowhere).
    auto rs = db.query(QStringLiteral("SELECT SizeMaster.Name AS SizeName, SizeMaster.CM1 AS SizeValue, "
                                      "Sum(Trans22.D1) AS Balance FROM Trans22 "
                                      "INNER JOIN Master AS SizeMaster ON Trans22.CM2 = SizeMaster.Code "
                                      "INNER JOIN Master AS MatCntMaster ON Trans22.CM4 = MatCntMaster.Code "
                                      "WHERE Trans22.MasterCode = ? AND Trans22.S1 = ? AND Trans22.D1 <> 0 "
                                      "GROUP BY SizeMaster.Name, SizeMaster.CM1 "
                                      "UNION ALL SELECT SizeMaster.Name, SizeMaster.CM1, Sum(Trans2.Value1) FROM Trans2 "
                                      "INNER JOIN Master AS SizeMaster ON Trans2.CM7 = SizeMaster.Code "
                                      "INNER JOIN Master AS MatCntMaster ON Trans2.MasterCode2 = MatCntMaster.Code "
                                      "WHERE Trans2.MasterCode1 = ? AND Trans2.RecType IN (%1, %2) "
                                      "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                      "GROUP BY SizeMaster.Name, SizeMaster.CM1 HAVING Sum(Trans2.Value1) <> 0 "
                                      "ORDER BY SizeValue, SizeName")
                           .arg(DataManager().Constants().REC_TYPE_STOCK_LEDGER())
                           .arg(DataManager().Constants().REC_TYPE_APPROVAL_ADJUSTMENT()),
                       {item, clsMaster::CurrentYear(), item, StartingDate, EndingDate});
    SizeText sizes;
    for (; !rs->isEOF(); rs->MoveNext())
        sizes.Add(rs->textValue(0), rs->doubleValue(2));
    return sizes.Text();
}

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockShadeSizeHorizantal(
    qint32 lngGroupCode, const QDate& StartingDate, const QDate& EndingDate, bool, bool bWithShadeDetail,
    qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode,
    qint32 lngShadeCode, qint32 lngSizeCode, const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        const std::vector<SizeRecord> records =
            ReadShadeSize(*db, {lngGroupCode, StartingDate, EndingDate, bWithShadeDetail, lngDeptCode, lngBrandCode,
                                lngTypeCode, lngStyleCode, lngSoleCode, lngShadeCode, lngSizeCode,
                                strMatCenterString, clsMaster::CurrentYear()});
        // The size columns first, in size order (by value, then name), each name once.
        std::vector<std::pair<double, QString>> sizes;
        for (const SizeRecord& r : records)
            sizes.emplace_back(r.sizeValue, r.size);
        std::sort(sizes.begin(), sizes.end());
        std::set<QString> announced;
        for (auto& [value, name] : sizes) {
            if (!announced.insert(name.toUpper()).second)
                continue;
            QString sizeName = name;
            if (m_events.LoadSizeNameHor)
                m_events.LoadSizeNameHor(sizeName);
        }
        // Then one row per item, size and shade, kept whatever its quantity.
        std::size_t at = 0;
        while (at < records.size()) {
            const SizeRecord& first = records[at];
            clsDisplayStockStatus row;
            row.m_code = first.item;
            row.m_name1 = first.itemName;
            row.m_alias = first.alias;
            row.m_sizeDetail = first.size;
            row.m_shadeName = first.shade;
            double qty = 0;
            for (; at < records.size() && records[at].item == row.m_code && SameName(records[at].size, first.size) &&
                   SameName(records[at].shade, row.m_shadeName);
                 ++at)
                qty += records[at].balance;
            row.m_quantityIn = Qty(qty);
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockShadeSizeHorizantal"));
    }
    return std::nullopt;
}
