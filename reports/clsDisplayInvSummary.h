#pragma once
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class clsStockValuation;

// The inventory summaries: the loaders of the consolidated, item group, daily, monthly, daily
// sale or purchase and production summaries, and the type of their rows. What a row's fields
// hold depends on the loader (see each loader). A loader reads one statement forward, once,
// and returns a new row for each summary row: an empty set when the company is not open, no
// set (nullopt) when an error was reported under "clsDisplayInvSummary" and the loader's name.
//
// Quantities are the signed stock quantities of the stock lines (Trans2.Value1, RecType 2):
// positive inward, negative outward; an item's opening is the year's Trans21 opening row.
class clsDisplayInvSummary
{
public:
    using Rows = std::vector<clsDisplayInvSummary>;

    // The window handles these; no loader raises them.
    struct Events
    {
        std::function<void(int percent)> LoadingData;
        std::function<void()> Loaded;
    };
    void setEvents(Events events) { m_events = std::move(events); }

    // Row fields.
    qint32 Code() const { return m_code; }
    void setCode(qint32 v) { m_code = v; }
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& v) { m_name1 = v; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& v) { m_unitName = v; }
    double Balance() const { return m_balance; }
    void setBalance(double v) { m_balance = v; }
    double QuantityIn() const { return m_quantityIn; }
    void setQuantityIn(double v) { m_quantityIn = v; }
    double QuantityOut() const { return m_quantityOut; }
    void setQuantityOut(double v) { m_quantityOut = v; }
    double Price() const { return m_price; }
    void setPrice(double v) { m_price = v; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& v) { m_vchDate = v; }

    // One row per item with an opening or stock lines in the period, by item name: Code and
    // Name1 the item, Balance its stock at the start of StartingDate, QuantityIn and
    // QuantityOut (positive) its movements from StartingDate to EndingDate.
    std::optional<Rows> LoadConsolidatedSummary(const QDate& StartingDate, const QDate& EndingDate);
    // The direct sub-groups of the group (Code 5, in code-path order), then its items with a
    // unit (Code 6, by name): Name1, QuantityOut the master's code, Balance the closing
    // quantity at EndingDate; item rows also UnitName and, when asked and the balance is not
    // 0, the value in QuantityIn and its rate in Price. No set when the code names no master.
    std::optional<Rows> LoadGroupSummary(qint32 lngGroupCode, const QDate& StartingDate, const QDate& EndingDate,
                                         bool ShowStockValue);
    // One row per item and day with stock lines of the item (of every item when 0), by date:
    // VchDate, QuantityIn and QuantityOut (positive).
    std::optional<Rows> LoadDailySummary(qint32 lngItemCode, const QDate& StartingDate, const QDate& EndingDate);
    // One row per month of the financial year with stock lines of the item, in no set order:
    // Name1 the month number ("1" to "12"), QuantityIn and QuantityOut.
    std::optional<Rows> LoadMonthlySummary(qint32 lngItemCode);
    // One row per day, by date: VchDate and Balance, the day's signed quantities summed, without
    // sign. strFlag "Sale" counts sales and sales returns, "Purc" purchases and purchase
    // returns, anything else every stock line.
    std::optional<Rows> LoadDailySaleData(qint32 lngItemCode, const QDate& StartingDate, const QDate& EndingDate,
                                          const QString& strFlag);
    // One row per item (with a unit) moved by production vouchers in the period, by item name:
    // Code, Name1, UnitName and QuantityIn, the quantity produced ("PROD") or consumed ("CONS").
    std::optional<Rows> LoadProductionSummary(const QString& strType, const QDate& StartingDate,
                                              const QDate& EndingDate);

private:
    // The value of the quantity by the company's method, its rate into `rate`; 0 after a
    // reported failure.
    double GetStockValue(clsStockValuation& valuation, qint32 item, double quantity, double& rate);

    qint32 m_code = 0;
    QString m_name1;
    QString m_unitName;
    double m_balance = 0;
    double m_quantityIn = 0;
    double m_quantityOut = 0;
    double m_price = 0;
    QDate m_vchDate;
    Events m_events;
};
