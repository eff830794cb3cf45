#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The management information reports' data: how many masters of each kind the company holds,
// how many vouchers of each type fall in a period, the vouchers of one type counted month by
// month, and the items whose stock breaks their minimum, re-order or maximum level as on a
// date.
//
// A loader returns a new list of rows: empty when nothing qualifies, no list (nullopt) when
// the company could not be read; the failure is then reported under "clsDisplayMISReport" and
// the loader's name, and the window shows no figures for it.
class clsDisplayMISReport
{
public:
    // One line of any of the reports.
    struct Row
    {
        // Caption of the master kind or voucher type, the month number ("1" to "12") or the
        // item's name.
        QString Name1;
        // Masters of the kind, vouchers of the type or of the month.
        qint32 Total = 0;
        // Master type (-1 for the standard narrations), voucher type or item code.
        qint32 ListCode = 0;
        // Level lists: the item's unit, its stock as on the date and its level, both at the
        // company's quantity decimals.
        QString UnitName;
        double StockQty = 0;
        double ReqQty = 0;
    };
    using Rows = std::vector<Row>;

    // The level a critical list compares against.
    enum class Level
    {
        Minimum,
        ReOrder,
        Maximum
    };
    // "MIN", "ROD", "MAX"; anything else is the minimum level.
    static Level LevelOf(const QString& mode);

    // The filters of the level lists: a code of 0 and an empty group path filter nothing.
    struct ItemFilter
    {
        qint32 Department = 0;   // Master.CM6
        qint32 Brand = 0;        // CM7
        qint32 ProductType = 0;  // CM8
        qint32 ProductStyle = 0; // CM9
        qint32 Sole = 0;         // CM5
        QString GroupPath;       // CodeString begins with it (the group and every sub-group)
    };

    // One row per master kind the company's settings keep, with its count.
    std::optional<Rows> LoadMasterStatistics() const;
    // One row per voucher type the settings keep, with the vouchers dated in the period (both
    // ends included).
    std::optional<Rows> LoadVoucherStatistics(const QDate& StartingDate, const QDate& EndingDate) const;
    // The vouchers of the type in the period by calendar month (Name1 the month's number); a
    // month without vouchers has no row, and one month of two years falls in one row.
    std::optional<Rows> LoadMonthlyVoucherStatistics(qint32 VoucherType, const QDate& StartingDate,
                                                     const QDate& EndingDate) const;
    // The items (by name, then code) whose stock as on EndingDate breaks the level: below the
    // minimum or re-order level, above the maximum; equal never. Stock is the year's opening
    // quantity plus the lines that move stock (modStockLine::Moves) dated from StartingDate to
    // EndingDate, an opening stock voucher dated the day after EndingDate included (its stock
    // stands from the evening before). An item without a level is listed only with
    // bIncludeZero, when its stock is below 0 (above 0 for the maximum).
    std::optional<Rows> LoadCriticalLavel(Level level, const QDate& StartingDate, const QDate& EndingDate,
                                          bool bIncludeZero, const ItemFilter& filter) const;

    // The cash flow (the accounts under the cash-in-hand and bank accounts groups) or the funds
    // flow (working capital: the accounts under current assets less those under current
    // liabilities, the stock in hand as the final accounts count it) month by month.
    enum class Flow
    {
        Cash,
        Funds
    };
    struct FlowMonth
    {
        // The part of the month that lies in the period.
        QDate From;
        QDate To;
        // Balances debit positive; every figure rounded to the paisa, Closing = Opening +
        // InFlow - OutFlow.
        double Opening = 0;
        double InFlow = 0;
        double OutFlow = 0;
        double Closing = 0;
    };
    using FlowMonths = std::vector<FlowMonth>;
    // One row for each calendar month from StartingDate's to EndingDate's. The opening is the
    // accounts' opening balances of the year and their lines before StartingDate. Each voucher
    // counts once with the net of its lines on those accounts: a net debit is an inflow, a net
    // credit an outflow, and a voucher between two of them (cash paid into the bank, a party
    // paid in cash) nets to nothing. In the funds flow the stock's rise over a month is an
    // inflow, its fall an outflow, so that each closing is the working capital of the balance
    // sheet at the month's end. No months when the company lacks the groups.
    std::optional<FlowMonths> LoadFlow(Flow flow, const QDate& StartingDate, const QDate& EndingDate) const;

    // Whether an item of the stock and level (at the quantity decimals) is listed.
    static bool BreaksLevel(Level level, double stock, double required, bool includeZero);
};
