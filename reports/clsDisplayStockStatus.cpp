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
#include "modStockLine.h"

#include <algorithm>
#include <limits>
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
    const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue, qint32 lngDeptCode,
    qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode, qint32 lngShadeCode,
    qint32 lngSizeCode, qint32 lngGroupCode, double dblFromTax, double dblToTax,
    const QString& strMatCenterString)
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
        // A material centre (or centre group) chosen: its lines alone, and its opening stock
        // by shade and size instead of the items' whole opening.
        const bool centre = !strMatCenterString.isEmpty();
        const QVariantList centreRange{strMatCenterString, CodeString::RangeEnd(strMatCenterString)};
        if (centre)
            lines.Add(modStockLine::CentreWithin(), centreRange);
        // The year's opening rows, the lines of the period that move stock, and
        // the opening-stock vouchers of the day after it (dated a day later than the stock
        // they bring in).
        const QString nextDay =
            QStringLiteral(" UNION ALL SELECT Master.Code, Master.Name, UnitMaster.Name, Sum(Trans2.Value1) "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 "
                           "WHERE Master.MasterType = %1 AND %2 "
                           "AND Trans2.VchDate %3%4 GROUP BY Master.Code, Master.Name, UnitMaster.Name "
                           "HAVING Sum(Trans2.Value1) <> 0");
        // The period's movement of each item summed down the item's index (no sort of the lines).
        Conditions shadeSize;
        shadeSize.Add(lngShadeCode, "Trans2.CM6");
        shadeSize.Add(lngSizeCode, "Trans2.CM7");
        if (centre)
            shadeSize.Add(modStockLine::CentreWithin(), centreRange);
        const QString period =
            QStringLiteral(" UNION ALL SELECT ItemCode, ItemName, UnitName, Balance FROM (SELECT Master.Code AS ItemCode, "
                           "Master.Name AS ItemName, UnitMaster.Name AS UnitName, (SELECT Sum(Trans2.Value1) FROM Trans2 "
                           "WHERE Trans2.MasterCode1 = Master.Code AND %1 "
                           "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%2) AS Balance FROM Master "
                           "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 WHERE Master.MasterType = %3%4) "
                           "AS Moved WHERE Balance <> 0")
                .arg(modStockLine::Moves(), shadeSize.text, QString::number(kItem), items.text);
        const QString opening =
            centre ? QStringLiteral(
                         "SELECT Master.Code AS ItemCode, Master.Name AS ItemName, UnitMaster.Name AS "
                         "UnitName, Sum(Trans22.D1) AS Balance FROM Trans22 INNER JOIN Master "
                         "ON Trans22.MasterCode = Master.Code "
                         "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 "
                         "WHERE Trans22.S1 = ? AND Trans22.D1 <> 0 AND Master.MasterType = %1 "
                         "%3%2 GROUP BY Master.Code, Master.Name, UnitMaster.Name")
                   // An item has one opening row of a year and kind (the table's key), so its rows
                   // need no grouping.
                   : QStringLiteral(
                         "SELECT Master.Code AS ItemCode, Master.Name AS ItemName, UnitMaster.Name AS "
                         "UnitName, Trans21.D1 AS Balance FROM Trans21 INNER JOIN Master "
                         "ON Trans21.MasterCode = Master.Code "
                         "LEFT JOIN Master AS UnitMaster ON UnitMaster.Code = Master.CM1 "
                         "WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = %1 "
                         "AND Trans21.D1 <> 0%2");
        const QString statement = (centre ? opening.arg(kItem).arg(items.text, modStockLine::Within(
                                                                                   QStringLiteral("Trans22.CM4")))
                                          : opening.arg(kItem).arg(items.text)) +
                                  period +
                                  nextDay.arg(kItem).arg(modStockLine::Moves()).arg(
                                      QStringLiteral("> ? AND Trans2.VchDate <= ? AND Trans2.VchType = %1")
                                          .arg(kOpeningStockVoucher),
                                      lines.text) +
                                  QStringLiteral(" ORDER BY ItemName, ItemCode");

        // Each company's rows valued on its own books with its own year.
        auto load = [&](dbConnection& db, const QString& companyName, const QString& year) {
            QVariantList params{year};
            if (centre)
                params << centreRange;
            else
                params << OpeningKind();
            params << items.params << StartingDate << EndingDate << shadeSize.params << items.params << EndingDate
                   << EndingDate.addDays(1) << lines.params;
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(StartingDate, EndingDate);
            options.yearLabel = year;
            options.openingVouchersNextDay = true;
            const std::size_t first = rows.size();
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
                row.m_companyName = companyName;
                rows.push_back(std::move(row));
            }
            if (!ShowStockValue)
                return;
            clsStockValuation valuation(db, options);
            valuation.PrepareFor(rows.size() - first);
            for (std::size_t i = first; i < rows.size(); ++i)
                if (rows[i].m_quantityIn != 0)
                    rows[i].m_quantityOut = valuation.GetStockValue(rows[i].m_code, rows[i].m_quantityIn);
        };
        if (DataManager().SelectedCompanies().isEmpty()) {
            const clsCompany* company = OpenCompany();
            load(*open, company ? company->CompanyShortName() : QString(), clsMaster::CurrentYear());
            return rows;
        }
        clsLedgerGather gather(*open);
        gather.ForEachCompany([&](const clsLedgerGather::Source& company) {
            load(*company.db, company.shortName.isEmpty() ? company.name : company.shortName, company.yearLabel);
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockAlpha"));
    }
    return std::nullopt;
}

std::optional<clsDisplayStockStatus::Rows>
clsDisplayStockStatus::LoadClosingStockGroup(const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue,
                                             const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        // Each top-level group, and each item with its quantity (the year's opening, the stock
        // lines of the period, approval adjustments aside, and the opening-stock vouchers of the
        // day after it), summed down the items' indexes; in code-path order, so that the items
        // of a group follow it. A material centre (or centre group) chosen keeps, as the stock
        // by name does, to its opening stock by shade and size and its own lines.
        const bool centre = !strMatCenterString.isEmpty();
        const QVariantList centreRange{strMatCenterString, CodeString::RangeEnd(strMatCenterString)};
        const QString opening =
            centre ? QStringLiteral("COALESCE((SELECT Sum(Trans22.D1) FROM Trans22 WHERE Trans22.MasterCode = "
                                    "Master.Code AND Trans22.S1 = ?%1), 0)")
                         .arg(modStockLine::Within(QStringLiteral("Trans22.CM4")))
                   : QStringLiteral("COALESCE((SELECT Sum(Trans21.D1) FROM Trans21 WHERE Trans21.MasterCode = "
                                    "Master.Code AND Trans21.S1 = ? AND Trans21.S2 = ?), 0)");
        const QString lines = centre ? modStockLine::CentreWithin() : QString();
        QVariantList params{clsMaster::CurrentYear()};
        params << (centre ? centreRange : QVariantList{OpeningKind()});
        params << StartingDate << EndingDate;
        if (centre)
            params << centreRange;
        params << EndingDate << EndingDate.addDays(1);
        if (centre)
            params << centreRange;
        auto rs = db->query(
            QStringLiteral(
                "SELECT Code, Name, CodeString AS CodeStr, 0 AS Op, 0 AS Balance FROM Master "
                "WHERE MasterType = %1 AND length(CodeString) = %2 "
                "UNION ALL SELECT Code, '', CodeString, 1, %6 + "
                "COALESCE((SELECT Sum(Trans2.Value1) FROM Trans2 WHERE Trans2.MasterCode1 = Master.Code "
                "AND %3 AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%7), 0) + "
                "COALESCE((SELECT Sum(Trans2.Value1) FROM Trans2 WHERE Trans2.MasterCode1 = Master.Code "
                "AND %3 AND Trans2.VchType = %5 AND Trans2.VchDate > ? "
                "AND Trans2.VchDate <= ?%7), 0) "
                "FROM Master WHERE MasterType = %4 ORDER BY CodeStr, Op")
                .arg(kItemGroup)
                .arg(kLevel)
                .arg(modStockLine::Moves())
                .arg(kItem)
                .arg(kOpeningStockVoucher)
                .arg(opening, lines),
            params, dbCursor::ForwardOnly);
        std::optional<clsStockValuation> valuation;
        if (ShowStockValue) {
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(StartingDate, EndingDate);
            options.openingVouchersNextDay = true;
            valuation.emplace(*db, options);
            valuation->PrepareFor(std::numeric_limits<std::size_t>::max());
        }
        std::vector<ItemQuantity> items;
        while (!rs->isEOF()) {
            clsDisplayStockStatus row;
            const QString first = rs->textValue(2);
            row.m_codeString = first.left(kLevel);
            if (rs->intValue(3) == 0) {
                row.m_code = qint32(rs->intValue(0));
                row.m_name1 = rs->textValue(1);
            }
            double qty = 0;
            items.clear();
            for (; !rs->isEOF(); rs->MoveNext()) {
                const QString path = rs->textValue(2);
                if (path.left(kLevel) != row.m_codeString)
                    break;
                if (rs->intValue(3) == 0)
                    continue;
                const double itemQty = Qty(rs->doubleValue(4));
                qty += itemQty;
                if (itemQty != 0)
                    items.push_back({qint32(rs->intValue(0)), itemQty});
            }
            row.m_quantityIn = Qty(qty);
            if (valuation)
                row.m_quantityOut = GetItemGroupStockValue(*valuation, items);
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsDisplayStockStstus"), QStringLiteral("LoadClosingStockGroup"));
    }
    return std::nullopt;
}

QString clsDisplayStockStatus::CentreName(const QString& strMatCenterString)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db || strMatCenterString.isEmpty())
            return QString();
        return db
            ->scalar(
                QStringLiteral("SELECT Name FROM Master WHERE CodeString = ? AND MasterType IN (10, 11)"),
                {strMatCenterString})
            .toString();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("CentreName"));
    }
    return QString();
}

double clsDisplayStockStatus::GetItemGroupStockValue(clsStockValuation& valuation, const std::vector<ItemQuantity>& items)
{
    double total = 0;
    try {
        for (const ItemQuantity& item : items)
            total += valuation.GetStockValue(item.code, item.qty);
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
    auto part = [&](bool opening, QVariantList& params, bool nextDay = false) {
        // The lines as item, shade, size, centre and quantity: the opening lines of the year, or
        // the movements of the period summed by those first (read from the stock lines' index,
        // which covers them), or the opening-stock vouchers of the day after the period, dated a
        // day later than the stock they bring in.
        QString lines;
        if (opening) {
            lines = QStringLiteral("SELECT MasterCode AS Item, CM1 AS Shade, CM2 AS Size, CM4 AS Centre, D1 AS Qty "
                                   "FROM Trans22 WHERE S1 = ? AND D1 <> 0");
            params << f.year;
        } else {
            lines = QStringLiteral("SELECT MasterCode1 AS Item, CM6 AS Shade, CM7 AS Size, %2 AS Centre, "
                                   "Sum(Value1) AS Qty FROM Trans2 WHERE %1 ")
                        .arg(modStockLine::Moves(), modStockLine::Centre());
            if (nextDay) {
                lines += QStringLiteral("AND VchType = ? AND VchDate > ? AND VchDate <= ?");
                params << kOpeningStockVoucher << f.to << f.to.addDays(1);
            } else {
                lines += QStringLiteral("AND VchDate >= ? AND VchDate <= ?");
                params << f.from << f.to;
            }
        }
        const QString shadeColumn = opening ? QStringLiteral("CM1") : QStringLiteral("CM6");
        const QString sizeColumn = opening ? QStringLiteral("CM2") : QStringLiteral("CM7");
        if (f.shade != 0) {
            lines += QStringLiteral(" AND %1 = ?").arg(shadeColumn);
            params << f.shade;
        }
        if (f.size != 0) {
            lines += QStringLiteral(" AND %1 = ?").arg(sizeColumn);
            params << f.size;
        }
        if (!opening)
            lines += QStringLiteral(" GROUP BY MasterCode1, CM6, CM7, Centre");
        QString text = QStringLiteral("SELECT Master.Code%1, Master.Name%2, Master.Alias%3, %4%5, SizeMaster.Name%6, "
                                      "SizeMaster.CM1%7, Sum(L.Qty)%8 FROM (%9) AS L "
                                      "INNER JOIN Master ON L.Item = Master.Code ")
                           .arg(opening ? QStringLiteral(" AS ItemCode") : QString(),
                                opening ? QStringLiteral(" AS ItemName") : QString(),
                                opening ? QStringLiteral(" AS Alias") : QString(),
                                f.withShade ? QStringLiteral("ShadeMaster.Name") : QStringLiteral("''"),
                                opening ? QStringLiteral(" AS ShadeName") : QString(),
                                opening ? QStringLiteral(" AS SizeName") : QString(),
                                opening ? QStringLiteral(" AS SizeValue") : QString(),
                                opening ? QStringLiteral(" AS Balance") : QString(), lines);
        if (f.withShade)
            text += QStringLiteral("INNER JOIN Master AS ShadeMaster ON L.Shade = ShadeMaster.Code ");
        text += QStringLiteral("INNER JOIN Master AS SizeMaster ON L.Size = SizeMaster.Code "
                               "INNER JOIN Master AS MatCntMaster ON L.Centre = MatCntMaster.Code WHERE 1 = 1");
        Conditions c;
        if (!f.matCentre.isEmpty())
            c.Add(QStringLiteral(" AND MatCntMaster.CodeString >= ? AND MatCntMaster.CodeString < ?"),
                  {f.matCentre, CodeString::RangeEnd(f.matCentre)});
        c.Add(f.dept, "Master.CM6");
        c.Add(f.brand, "Master.CM7");
        c.Add(f.type, "Master.CM8");
        c.Add(f.style, "Master.CM9");
        c.Add(f.sole, "Master.CM5");
        c.Add(f.group, "Master.ParentGrp");
        text += c.text;
        params << c.params;
        text += QStringLiteral(" GROUP BY Master.Code, Master.Name, Master.Alias, %1SizeMaster.Name, SizeMaster.CM1")
                    .arg(f.withShade ? QStringLiteral("ShadeMaster.Name, ") : QString());
        if (!opening)
            text += QStringLiteral(" HAVING Sum(L.Qty) <> 0");
        return text;
    };
    QVariantList params;
    QString statement = part(true, params);
    statement += QStringLiteral(" UNION ALL ") + part(false, params);
    statement += QStringLiteral(" UNION ALL ") + part(false, params, true) +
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
    // (a line without a material centre or a size counts nowhere); the opening-stock vouchers of
    // the day after count, as in the rows.
    auto rs = db.query(
        QStringLiteral("SELECT SizeMaster.Name AS SizeName, SizeMaster.CM1 AS SizeValue, "
                       "Sum(Trans22.D1) AS Balance FROM Trans22 "
                       "INNER JOIN Master AS SizeMaster ON Trans22.CM2 = SizeMaster.Code "
                       "INNER JOIN Master AS MatCntMaster ON Trans22.CM4 = MatCntMaster.Code "
                       "WHERE Trans22.MasterCode = ? AND Trans22.S1 = ? AND Trans22.D1 <> 0 "
                       "GROUP BY SizeMaster.Name, SizeMaster.CM1 "
                       "UNION ALL SELECT SizeMaster.Name, SizeMaster.CM1, Sum(Trans2.Value1) FROM Trans2 "
                       "INNER JOIN Master AS SizeMaster ON Trans2.CM7 = SizeMaster.Code "
                       "INNER JOIN Master AS MatCntMaster ON %2 = MatCntMaster.Code "
                       "WHERE Trans2.MasterCode1 = ? AND %1 "
                       "AND ((Trans2.VchDate >= ? AND Trans2.VchDate <= ?) OR (Trans2.VchType = ? "
                       "AND Trans2.VchDate > ? AND Trans2.VchDate <= ?)) "
                       "GROUP BY SizeMaster.Name, SizeMaster.CM1 HAVING Sum(Trans2.Value1) <> 0 "
                       "ORDER BY SizeValue, SizeName")
            .arg(modStockLine::Moves(), modStockLine::Centre()),
        {item, clsMaster::CurrentYear(), item, StartingDate, EndingDate, kOpeningStockVoucher, EndingDate,
         EndingDate.addDays(1)});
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
