#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>

class IPrintRows;

// The text layout of the voucher list window for invoices, returns, orders and accounting
// vouchers, written into "VchList.tmp" from the grid as shown: date, number, party (and
// place), amount, optionally the narration under each voucher and the cash / credit /
// bank-card summary at the end. Under multi-row selection only the selected vouchers are
// printed, and the closing count and total are those of the printed vouchers.
//
// Throws dvError when the file cannot be written; the earlier "VchList.tmp" then stays.
class clsVoucherListPrint
{
public:
    static inline const QString FileName = QStringLiteral("VchList.tmp");
    // The lines a page needs beyond its rows (continuation, company, title and column head).
    static constexpr int Reserve = 7;
    // The stock transfer list keeps four lines at a page's foot and needs eight for its head.
    static constexpr int TransferReserve = 12;
    // The forms list keeps four lines at a page's foot and counts six for a further page's
    // head: a page must hold more than ten.
    static constexpr int FormsReserve = 10;

    struct Answers
    {
        bool Narration = false;
        bool BalanceSummary = false;
        bool PlaceName = false;
    };
    // The amount of a grid row as a number (the row model's, never the cell's text).
    using AmountOf = std::function<double(int row)>;

    clsVoucherListPrint(const IPrintRows& grid, AmountOf amountOf, const PrintOptions& options,
                        const Answers& answers, const QString& rangeCaption);

    void Print();
    // The stock transfer list, one line per item line, condensed on 136 columns, with the
    // running quantity carried from page to page. The grid's amount (AmountOf) is the line's
    // exact quantity; quantities print with `qtyDecimals`.
    void PrintStockTransfer(const QDate& endingDate, int qtyDecimals);
    // The production list, one line per stock line at 12 characters per inch; the lines of a
    // cancelled voucher (`isBold`) print bold. The grid has no totals row.
    void PrintProduction(const std::function<bool(int row)>& isBold);
    // The sales-tax forms list, one line per form voucher with its narration under it and the
    // amounts carried from page to page: of one form (`oneForm`) on 80 columns, or of every
    // form with a form name column at 12 characters per inch. `formCaption` is the list's
    // "Form Name : " line.
    void PrintForms(bool oneForm, const QString& formCaption);

    // A voucher row or the column head in the line form of the place option.
    static QString LineOf(const QString& date, const QString& number, const QString& particulars,
                          const QString& place, const QString& amount, bool withPlace, bool head = false);
    // The closing "=== End of List ===" line, form feed included.
    static QString EndLine();

private:
    // The title and sub-title of the first page, centred and counted (after a pitch code).
    void WriteTitles(clsPrintFile& file, const QString& pitch = QString()) const;
    // The heading of further pages: title and sub-title joined by " : ", and the range.
    QString FurtherHeading() const;

    const IPrintRows& m_grid;
    AmountOf m_amountOf;
    PrintOptions m_options;
    Answers m_answers;
    QString m_range;
};
