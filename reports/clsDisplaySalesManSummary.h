#pragma once
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The net sales (sales less sales returns) of the salesmen: the loaders of the salesman
// summary and the type of their rows. Each loader reads the stock and approval-adjustment
// lines of sales and sales-return vouchers dated from StartingDate to EndingDate (both
// included); quantities and amounts come out positive for goods sold, so returns reduce
// them. A classification code of 0 adds no filter (department, brand, product type, style).
//
// A loader returns a new list of rows: empty when nothing matches, no list (nullopt) when the
// company could not be read; the failure is then reported under "clsDisplaySalesManSummary"
// and the loader's name, and the caller shows no figures at all.
class clsDisplaySalesManSummary
{
public:
    using Rows = std::vector<clsDisplaySalesManSummary>;

    // The row's salesman (LoadDaySaleReport; 0 for sales without one).
    qint32 Code() const { return m_code; }
    void setCode(qint32 v) { m_code = v; }
    // Salesman name, month ("yyyy-mm") or the name of the item group or item.
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& v) { m_name1 = v; }
    // The code path of the row's group or item (LoadItemGroupReport).
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& v) { m_codeString = v; }
    // The master type of the row's master: 5 an item group, 6 an item (LoadItemGroupReport).
    qint32 Master() const { return m_master; }
    void setMaster(qint32 v) { m_master = v; }
    // The first day of the row's month (LoadMonthlySaleReport), so nothing reads a month back
    // from its text.
    const QDate& Month() const { return m_month; }
    void setMonth(const QDate& v) { m_month = v; }
    double Quantity() const { return m_quantity; }
    void setQuantity(double v) { m_quantity = v; }
    double Amount() const { return m_amount; }
    void setAmount(double v) { m_amount = v; }

    // The name of the row of sales made without a salesman.
    static QString NotMentioned() { return QStringLiteral("Not mentioned"); }

    // One row per salesman, by salesman code: sales without a salesman first (code 0).
    std::optional<Rows> LoadDaySaleReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                          qint32 lngStleCode, const QDate& StartingDate, const QDate& EndingDate);
    // One row per month with sales of the salesman (0: the sales without one), in date order.
    std::optional<Rows> LoadMonthlySaleReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                              qint32 lngStleCode, qint32 lngEmployeeCode, const QDate& StartingDate,
                                              const QDate& EndingDate);
    // The salesman's sales below the item group of the code path ("" for all items): with
    // bWithItemOnly one row per item at any depth; otherwise one row per master one level
    // below the group, each counting everything under it, the sub-groups before the items
    // placed directly in the group; by name within each kind.
    std::optional<Rows> LoadItemGroupReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                            qint32 lngStleCode, qint32 lngEmployeeCode, const QString& strGroupString,
                                            const QDate& StartingDate, const QDate& EndingDate, bool bWithItemOnly);

private:
    qint32 m_code = 0;
    QString m_name1;
    QString m_codeString;
    qint32 m_master = 0;
    QDate m_month;
    double m_quantity = 0;
    double m_amount = 0;
};
