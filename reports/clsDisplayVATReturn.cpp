// The quarterly VAT return (Form VAT-10): its rows, the turnover and its deductions, and the
// output and input tax by rate.
#include "clsDisplayVATReport.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <QStringList>
#include <map>

using namespace modAccBooksRead;

namespace {

namespace R = VatReturn10;

constexpr qint32 kRetSales = 9;
constexpr qint32 kRetSalesReturn = 3;
constexpr qint32 kRetPurchase = 2;
constexpr qint32 kRetPurchaseReturn = 10;

// The figures of the form are in rupees and paise: every item is taken at two decimals, and
// every total is made from the items as the form shows them, so the printed form adds up.
double RetPaise(double value)
{
    // As the amount texts round: to 15 significant digits, then half away from zero.
    const double rounded = clsString::FormatFixed(value, 2).toDouble();
    return rounded == 0 ? 0 : rounded;
}

QString RetGrouped(double value, bool blankZero = true)
{
    return DataManager().String1().ChangeInThousand(value, 2, blankZero);
}

QString RetCPad(const QString& text, int width)
{
    return DataManager().String1().CPad(text, width, QStringLiteral(" "), QStringLiteral(" "), false);
}

QString RetLPad(const QString& text, int width)
{
    return DataManager().String1().LPad(text, width, QStringLiteral(" "), false);
}

QString RetBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Turnover and tax of one rate.
struct RetFigures
{
    double turnover = 0;
    double tax = 0;
};
using RetByRate = std::map<double, RetFigures>;

// Which side of the books a tax-by-rate item reads.
enum class RetSide { Output, Input, Capital };

// The rows of the return being written, with the line behind each.
class RetSheet
{
public:
    explicit RetSheet(clsDisplayVATReport::QuarterlyReturn& r) : m_r(r)
    {
        m_r.cells.reserve(R::RowCount);
        m_r.lines.reserve(R::RowCount);
        // Row 0: the grid's heading row, empty.
        m_r.cells.AddRow({QString(), QString(), QString()});
        m_r.lines.emplace_back();
    }
    int Add(const QString& caption, bool bold = false)
    {
        const int row = m_r.cells.AddRow({caption, QString(), QString()});
        m_r.lines.emplace_back(clsReportRow::Entry, 0, 0);
        if (bold)
            m_r.boldRows.push_back(row);
        return row;
    }
    void Rule(char c = '-') { Add(QString(70, QLatin1Char(c))); }
    void Caption(int row, const QString& caption) { m_r.cells.setCell(row, R::CaptionColumn, caption); }
    // The amount as the form shows it: grouped, two decimals, blank or "0.00" for zero.
    void Amount(int row, double value, bool blankZero = true)
    {
        SetNumber(row, R::AmountColumn, value);
        m_r.cells.setCell(row, R::AmountColumn, RetGrouped(Number(row), blankZero));
    }
    // The amount as a plain number text ("3500", "1734.5").
    void PlainAmount(int row, double value)
    {
        SetNumber(row, R::AmountColumn, value);
        m_r.cells.setCell(row, R::AmountColumn, clsString::PlainDecimal(Number(row)));
    }
    // Another row's amount, text and number.
    void Copy(int row, int from)
    {
        SetNumber(row, R::AmountColumn, Number(from));
        m_r.cells.setCell(row, R::AmountColumn, m_r.cells.TextMatrix(from, R::AmountColumn));
    }
    void Turnover(int row, double value) { SetNumber(row, R::CaptionColumn, value); }
    double Number(int row, int column = R::AmountColumn) const { return m_r.lines[size_t(row)].Amount(column); }

private:
    void SetNumber(int row, int column, double value) { m_r.lines[size_t(row)].setAmount(column, RetPaise(value)); }

    clsDisplayVATReport::QuarterlyReturn& m_r;
};

// The queries of the return. Vouchers are found by type and date in Trans1 and their lines
// read by voucher (the covering report indexes); a voucher's sale or purchase type is its
// Trans1.CM1, which its item lines (CM4) and ledger lines (CM1) carry too.
class RetQueries
{
public:
    RetQueries(dbConnection& db, const QDate& from, const QDate& to) : m_db(db), m_from(from), m_to(to) {}

    // The sum of the ledger lines of the vouchers of the type (0: any) in the period on the
    // accounts under the group; debitCredit "C" credits only, "D" debits only; negated when
    // asked; only vouchers of the types listed when the list is given.
    double GroupBalance(const QString& group, const QString& debitCredit, qint32 vchType, bool negate,
                        const QList<qint32>& types = {}, bool listGiven = false)
    {
        Statement s;
        s << QStringLiteral("SELECT Sum(Trans2.Value1) FROM (Trans1 INNER JOIN Trans2 ON Trans1.VchCode = "
                            "Trans2.VchCode) INNER JOIN Master ON Trans2.MasterCode1 = Master.Code WHERE Trans2.RecType = ") +
                 QString::number(Constants().REC_TYPE_ACCOUNT_LEDGER());
        s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        s.within(QStringLiteral("Master.CodeString"), group);
        if (debitCredit == QLatin1String("C"))
            s << QStringLiteral(" AND Trans2.Value1 > 0");
        else if (debitCredit == QLatin1String("D"))
            s << QStringLiteral(" AND Trans2.Value1 < 0");
        if (vchType != 0)
            s.bind(QStringLiteral(" AND Trans1.VchType = ?"), {vchType});
        if (listGiven)
            s << InList(s, QStringLiteral("Trans1.CM1"), types);
        const double sum = Sum(s);
        return negate ? -sum : sum;
    }

    // The sales of one class of sale types (1 to 6): the sales of the types of the class on
    // the sales accounts, and for class 1 (exempted) also the item lines at rate 0 of the
    // local multi-tax types.
    double SaleDeduct(int saleClass)
    {
        static const char* const conditions[] = {
            "Master.S3 = 'L' And (Master.S2 = 'E' Or Master.S2 = 'F' Or (Master.S2 = 'T' And Master.D1 = 0))",
            "Master.S3 = 'L' And Master.S2 = 'P'",
            "Master.S3 = 'L' And Master.S2 = 'S'",
            "Master.S3 = 'C'",
            "Master.S3 = 'T'",
            "Master.S3 = 'E'"};
        if (saleClass < 1 || saleClass > 6)
            return 0;
        const QString sales = Constants().GROUP_STRING_SALES();
        Statement list;
        list << QStringLiteral("SELECT Master.Code FROM Master INNER JOIN Master AS AccountMaster ON Master.CM4 = "
                               "AccountMaster.Code WHERE (") +
                    QLatin1String(conditions[saleClass - 1]) + QStringLiteral(")");
        list.within(QStringLiteral("AccountMaster.CodeString"), sales);
        QList<qint32> types;
        ForEach(m_db, list.text, list.params, [&](const dbRecordset& rs) { types << qint32(rs.intValue(0)); });
        double result = 0;
        if (!types.isEmpty())
            result = GroupBalance(sales, QString(), kRetSales, false, types, true);
        if (saleClass == 1) {
            Statement s;
            s << QStringLiteral("SELECT Sum(-1 * Trans2.Value3) FROM ((Trans1 INNER JOIN Master ON Trans1.CM1 = "
                                "Master.Code) INNER JOIN Master AS AccountMaster ON Master.CM4 = AccountMaster.Code) "
                                "INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode WHERE Trans1.VchType = ") +
                     QString::number(kRetSales);
            s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
            s.within(QStringLiteral("AccountMaster.CodeString"), sales);
            s << ItemLines() + QStringLiteral(" AND Trans2.D3 = 0 AND Master.S3 = 'L' AND Master.S2 = 'M'");
            result += Sum(s);
        }
        return result;
    }

    // Turnover and tax by rate of one side: the item lines of the local multi-tax types, each
    // at its own rate, and the ledger postings of the local taxable types at the type's rate.
    // Returns take off from both (a return line's tax too, with the sign of its amount).
    RetByRate TaxByRate(RetSide side)
    {
        const bool output = side == RetSide::Output;
        const QString typeFilter = TypeFilter(side);
        const QString vouchers = Vouchers(side);
        RetByRate rates;

        Statement items;
        items << QStringLiteral("SELECT Trans2.D3, Sum(%1Trans2.Value3), Sum(IIF(Trans2.I1 = -1, -Trans2.D4, "
                                "Trans2.D4) * IIF(Trans1.VchType = %2, -1, 1)) FROM (Trans1 INNER JOIN Master AS "
                                "SalesType ON Trans1.CM1 = SalesType.Code) INNER JOIN Trans2 ON Trans1.VchCode = "
                                "Trans2.VchCode")
                     .arg(output ? QStringLiteral("-") : QString())
                     .arg(output ? kRetSalesReturn : kRetPurchaseReturn) +
                 vouchers;
        items.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        items << ItemLines() + QStringLiteral(" AND SalesType.S2 = 'M'") + typeFilter +
                     QStringLiteral(" AND Trans2.D3 <> 0 GROUP BY Trans2.D3");
        Gather(items, rates);

        Gather(Postings(side, false), rates);
        return rates;
    }

    // The accounts whose postings TaxByRate leaves out of a side only because they are not
    // included in the VAT reports, by name.
    QStringList LeftOut(RetSide side)
    {
        const Statement s = Postings(side, true);
        QStringList names;
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) { names << rs.Value(0).toString(); });
        return names;
    }

    // The purchases and purchase returns of the period under local taxable (with a rate) or
    // multi-tax types not marked "Tax Invoice", which the input tax does not count, each with
    // the tax it carries on the tax accounts included in the VAT reports (a return's taken
    // off), in date order; those without tax are not named.
    std::vector<clsDisplayVATReport::QuarterlyReturn::LeftOutVoucher> NotTaxInvoices()
    {
        clsConstants& c = Constants();
        Statement s;
        s << QStringLiteral("SELECT SalesType.Name, Trans1.VchNo, Trans1.VchDate, Sum(IIF(");
        s << s.withinExpr(QStringLiteral("Master.CodeString"), c.GROUP_STRING_DUTY_AND_TAXES()) +
                 QStringLiteral(" AND Master.B3 = -1, -Trans2.Value1, 0)) FROM ((Trans1 INNER JOIN Master AS SalesType "
                                "ON Trans1.CM1 = SalesType.Code) INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) "
                                "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code") +
                 Vouchers(RetSide::Input);
        s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        s << QStringLiteral(" AND Trans2.RecType = ") + QString::number(c.REC_TYPE_ACCOUNT_LEDGER()) +
                 QStringLiteral(" AND SalesType.S3 = 'L' AND (SalesType.S2 = 'M' OR (SalesType.S2 = 'T' AND "
                                "SalesType.D1 <> 0)) AND (SalesType.B3 Is Null OR SalesType.B3 <> -1)"
                                " GROUP BY Trans1.VchCode, SalesType.Name, Trans1.VchNo, Trans1.VchDate"
                                " ORDER BY Trans1.VchDate, Trans1.VchCode");
        std::vector<clsDisplayVATReport::QuarterlyReturn::LeftOutVoucher> found;
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) {
            const double tax = RetPaise(rs.doubleValue(3));
            if (tax != 0)
                found.push_back({rs.isNull(0) ? QString() : rs.textValue(0).trimmed(),
                                 rs.isNull(1) ? QString() : rs.textValue(1), rs.dateValue(2), tax});
        });
        return found;
    }

private:
    // The postings of the local taxable types at the type's rate on one side: the tax accounts'
    // as tax, the others' (sales, or purchase, expenses and fixed assets) as turnover; credits
    // add to sales, debits to purchases. Only accounts included in the VAT reports count;
    // leftOut asks instead for the names of those that are not.
    Statement Postings(RetSide side, bool leftOut)
    {
        clsConstants& c = Constants();
        const bool output = side == RetSide::Output;
        const QString taxes = c.GROUP_STRING_DUTY_AND_TAXES();
        const QStringList sides =
            output ? QStringList{taxes, c.GROUP_STRING_SALES()}
                   : QStringList{taxes, c.GROUP_STRING_PURCHASE(), c.GROUP_STRING_DIRECT_EXPANCES(),
                                 c.GROUP_STRING_INDIRECT_EXPANCES(), c.GROUP_STRING_FIXED_ASSETS()};
        const QString sign = output ? QString() : QStringLiteral("-");
        const QString joins = QStringLiteral(" FROM ((Trans1 INNER JOIN Master AS SalesType ON Trans1.CM1 = "
                                             "SalesType.Code) INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) "
                                             "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code") +
                              Vouchers(side);
        Statement ledger;
        if (leftOut) {
            ledger << QStringLiteral("SELECT Master.Name") + joins;
        } else {
            ledger << QStringLiteral("SELECT SalesType.D1, Sum(IIF(");
            ledger << ledger.withinExpr(QStringLiteral("Master.CodeString"), taxes) +
                          QStringLiteral(", 0, %1Trans2.Value1)), Sum(IIF(").arg(sign);
            ledger << ledger.withinExpr(QStringLiteral("Master.CodeString"), taxes) +
                          QStringLiteral(", %1Trans2.Value1, 0))").arg(sign) + joins;
        }
        ledger.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        ledger << QStringLiteral(" AND Trans2.RecType = ") + QString::number(c.REC_TYPE_ACCOUNT_LEDGER()) +
                      (leftOut ? QStringLiteral(" AND (Master.B3 Is Null Or Master.B3 <> -1) AND ")
                               : QStringLiteral(" AND Master.B3 = -1 AND "));
        ledger << ledger.withinAnyExpr(QStringLiteral("Master.CodeString"), sides);
        ledger << QStringLiteral(" AND SalesType.S2 = 'T'") + TypeFilter(side) + QStringLiteral(" AND SalesType.D1 <> 0");
        ledger << (leftOut ? QStringLiteral(" AND Trans2.Value1 <> 0 GROUP BY Master.Name ORDER BY Master.Name")
                           : QStringLiteral(" GROUP BY SalesType.D1"));
        return ledger;
    }
    // The vouchers of a side: its invoices and their returns.
    static QString Vouchers(RetSide side)
    {
        const bool output = side == RetSide::Output;
        return QStringLiteral(" WHERE Trans1.VchType In (%1, %2)")
            .arg(output ? kRetSales : kRetPurchase)
            .arg(output ? kRetSalesReturn : kRetPurchaseReturn);
    }
    // The sale or purchase types of a side: local ones; for input tax those that issue tax
    // invoices, capital goods or not.
    static QString TypeFilter(RetSide side)
    {
        QString filter = QStringLiteral(" AND SalesType.S3 = 'L'");
        if (side != RetSide::Output)
            filter += side == RetSide::Capital ? QStringLiteral(" AND SalesType.B2 = -1 AND SalesType.B3 = -1")
                                               : QStringLiteral(" AND SalesType.B2 = 0 AND SalesType.B3 = -1");
        return filter;
    }
    static clsConstants& Constants() { return DataManager().Constants(); }
    // The item and approval-adjustment lines of the vouchers.
    static QString ItemLines()
    {
        return QStringLiteral(" AND Trans2.RecType In (%1, %2)")
            .arg(Constants().REC_TYPE_STOCK_LEDGER())
            .arg(Constants().REC_TYPE_APPROVAL_ADJUSTMENT());
    }
    static QString InList(Statement& s, const QString& column, const QList<qint32>& codes)
    {
        QStringList marks;
        for (qint32 code : codes) {
            marks << QStringLiteral("?");
            s.params << code;
        }
        return QStringLiteral(" AND ") + column + QStringLiteral(" In (") + marks.join(QLatin1Char(',')) +
               QStringLiteral(")");
    }
    double Sum(const Statement& s)
    {
        double sum = 0;
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) { sum += rs.doubleValue(0); });
        return sum;
    }
    void Gather(const Statement& s, RetByRate& rates)
    {
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) {
            RetFigures& f = rates[rs.doubleValue(0)];
            f.turnover += rs.doubleValue(1);
            f.tax += rs.doubleValue(2);
        });
    }

    dbConnection& m_db;
    QDate m_from;
    QDate m_to;
};

// A rate row's item text ("5.1 | ", "10.1| ").
QString RetItem(const char* number)
{
    const QString item = QLatin1String(number);
    return item + (item.size() < 4 ? QStringLiteral(" ") : QString()) + QStringLiteral("| ");
}

// The rows of a block of rates as the loader lays them out: the item text, 54 blanks and the
// rate centred in 10.
void RetRateRows(RetSheet& sheet, const std::vector<const char*>& items, const std::vector<const char*>& rates)
{
    for (size_t i = 0; i < items.size(); ++i)
        sheet.Add(RetItem(items[i]) + RetBlanks(54) + RetCPad(QLatin1String(rates[i]), 10));
}

QString RetTotalCaption(const char* number)
{
    return RetItem(number) + RetCPad(QStringLiteral("TOTAL"), 35);
}

// Writes the rates of one item into its rows: 1 %, 4 % and 12.5 % into their rows, other rates
// in ascending order into the rows left for them; when there are more other rates than rows,
// the last such row gathers the rest under "Others", so every rate counted in the total is
// shown. Then the total row. Nothing is written when the books hold no figures.
void RetWriteRates(RetSheet& sheet, const RetByRate& rates, const std::vector<const char*>& items, int firstRow,
                   int otherRows, const char* totalItem, int totalRow)
{
    if (rates.empty())
        return;
    struct Placed
    {
        RetFigures figures;
        QString rate;
        bool used = false;
    };
    std::vector<Placed> rows(size_t(3 + otherRows));
    int others = 0;
    RetFigures total;
    for (const auto& [rate, figures] : rates) {
        total.turnover += figures.turnover;
        total.tax += figures.tax;
        size_t at;
        QString caption = clsString::PlainDecimal(rate) + QLatin1Char('%');
        if (rate == 1)
            at = 0;
        else if (rate == 4)
            at = 1;
        else if (rate == 12.5)
            at = 2;
        else {
            at = size_t(3 + std::min(others, otherRows - 1));
            if (others >= otherRows)
                caption = QStringLiteral("Others");
            ++others;
        }
        Placed& p = rows[at];
        p.figures.turnover += figures.turnover;
        p.figures.tax += figures.tax;
        p.rate = caption;
        p.used = true;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].used)
            continue;
        const int row = firstRow + int(i);
        sheet.Turnover(row, rows[i].figures.turnover);
        sheet.Amount(row, rows[i].figures.tax);
        sheet.Caption(row, RetItem(items[i]) + RetBlanks(30) +
                               RetLPad(RetGrouped(sheet.Number(row, R::CaptionColumn)), 15) + RetBlanks(9) +
                               RetCPad(rows[i].rate, 10));
    }
    sheet.Turnover(totalRow, total.turnover);
    sheet.Amount(totalRow, total.tax);
    sheet.Caption(totalRow, RetItem(totalItem) + RetCPad(QStringLiteral("TOTAL"), 30) +
                                RetLPad(RetGrouped(sheet.Number(totalRow, R::CaptionColumn)), 15));
}

QString RetHeading(const char* item, const char* title)
{
    return QLatin1String(item) + RetCPad(QLatin1String(title), 70);
}

// The column heads of the rate blocks.
QString RetCommodityHead()
{
    return RetCPad(QStringLiteral("Name of Commodity"), 35) + RetCPad(QStringLiteral("Turnover"), 25) +
           RetCPad(QStringLiteral("Tax Rate"), 10);
}

QString RetPurchaseValueHead()
{
    return RetCPad(QStringLiteral("Purchase value (excluding VAT)  as per VAT invoices"), 60) +
           RetCPad(QStringLiteral("Tax Rate"), 10);
}

// A block of rates: its bold heading rows, a rule, the column heads, the rate rows, then (after
// a rule when ruled) the total row.
void RetRateBlock(RetSheet& sheet, std::initializer_list<std::pair<const char*, const char*>> headings,
                  const QString& heads, const std::vector<const char*>& items, const std::vector<const char*>& rates,
                  const char* totalItem, bool ruled = true)
{
    for (const auto& [item, title] : headings)
        sheet.Add(RetHeading(item, title), true);
    sheet.Rule();
    sheet.Add(heads);
    RetRateRows(sheet, items, rates);
    if (ruled)
        sheet.Rule();
    sheet.Add(RetTotalCaption(totalItem));
}

void RetBuild(RetSheet& sheet, RetQueries& q)
{
    clsConstants& c = DataManager().Constants();
    const QString sales = c.GROUP_STRING_SALES();
    const std::vector<const char*> fixedRates{"1%", "4%", "12.5%", "", ""};

    // 4: turnover of sales and its deductions.
    sheet.Rule();
    sheet.Add(RetHeading("4.0 |", "DETAIL  OF TURNOVER OF SALES"), true);
    sheet.Rule();
    const int gross = sheet.Add(QStringLiteral("4.1 | Gross Turnover[Including Turnover of Purchase liable to tax u/s 4(2)]"));
    sheet.Amount(gross, q.GroupBalance(sales, QString(), kRetSales, false));
    sheet.Add(QStringLiteral("Deduct:"));
    const int returns = sheet.Add(QStringLiteral("4.2 | Sales Return within the tax Period"));
    sheet.Amount(returns, q.GroupBalance(sales, QString(), kRetSalesReturn, true));
    double deductions = sheet.Number(returns);
    static const char* const classCaptions[] = {
        "4.3 | Turnover of Exempted Sales",
        "4.4 | Turnover of goods on which Input Tax Credit is not allowed",
        "4.5 | Turnover of Sales to exporters (against Form VAT-15)",
        "4.6 | Turnover of Inter-State Sales",
        "4.7 | Turnover of sales outside the State of Rajasthan",
        "4.8 | Turnover of Export Sales"};
    for (int saleClass = 1; saleClass <= 6; ++saleClass) {
        const int row = sheet.Add(QLatin1String(classCaptions[saleClass - 1]));
        sheet.Amount(row, q.SaleDeduct(saleClass));
        deductions += sheet.Number(row);
    }
    sheet.Rule();
    const int total = sheet.Add(QStringLiteral("4.10| Total (4.2 to 4.8) "));
    sheet.Amount(total, deductions);
    sheet.Rule();
    const int taxable = sheet.Add(QStringLiteral("Taxable Turnover [(4.1) - (4.10)] "));
    sheet.Amount(taxable, sheet.Number(gross) - sheet.Number(total));
    sheet.Rule('=');

    // 5: output tax.
    const std::vector<const char*> output{"5.1", "5.2", "5.3", "5.4", "5.5"};
    RetRateBlock(sheet, {{"5.0 |", "COMPUTATION OF OUTPUT TAX"}}, RetCommodityHead(), output, fixedRates, "5.6");
    sheet.Rule('=');
    RetWriteRates(sheet, q.TaxByRate(RetSide::Output), output, R::OutputRates, 2, "5.6", R::OutputTotal);

    // 6: purchase tax and 7: reverse tax, filled in by hand.
    RetRateBlock(sheet, {{"6.0 |", "COMPUTATION OF PURCHASE TAX"}}, RetCommodityHead(),
                 {"6.1", "6.2", "6.3", "6.4", "6.5"}, fixedRates, "6.6");
    sheet.Rule('=');
    sheet.Add(RetHeading("7.0 |", "REVERSE TAX"), true);
    sheet.Rule();
    sheet.Add(QStringLiteral("7.1 | On Return of goods purchased (including capital goods)."));
    sheet.Add(QStringLiteral("7.2 | On goods purchased from registered dealers for a purpose"));
    sheet.Add(QStringLiteral("    | specified in Section 18 (1) (a) to (g) and disposed off otherwise."));
    sheet.Add(QStringLiteral("7.3 | On Stocks remained in case of switch over of option. [See Rule 17(3)]"));
    sheet.Add(QStringLiteral("7.4 | In any other case (Please specify) "));
    sheet.Rule();
    sheet.Add(RetTotalCaption("7.5"));
    sheet.Rule('=');

    // 8: input tax other than capital goods.
    const std::vector<const char*> input{"8.1", "8.2", "8.3", "8.4", "8.5"};
    RetRateBlock(sheet,
                 {{"8.0 |", "COMPUTATION OF INPUT TAX"},
                  {"    |", "(OTHER THAN  CAPITAL GOODS EXCEEDING RUPEES ONE LAC PER ITEM)"}},
                 RetPurchaseValueHead(), input, fixedRates, "8.6");
    sheet.Rule('=');
    RetWriteRates(sheet, q.TaxByRate(RetSide::Input), input, R::InputRates, 2, "8.6", R::InputTotal);

    // 9: input tax on capital goods.
    const std::vector<const char*> capital{"9.1", "9.2", "9.3", "9.4"};
    const std::vector<const char*> fourRates{"1%", "4%", "12.5%", ""};
    RetRateBlock(sheet,
                 {{"9.0 |", "COMPUTATION OF INPUT TAX"},
                  {"    |", "(ON CAPITAL GOODS EXCEEDING RUPEES ONE LAC PER ITEM)"}},
                 RetPurchaseValueHead(), capital, fourRates, "9.5", false);
    sheet.Add(QStringLiteral("9.6 | ITC claimed in the Quarter:"));
    sheet.Add(QStringLiteral("9.7 | ITC carried forward **"));
    sheet.Rule('=');
    RetWriteRates(sheet, q.TaxByRate(RetSide::Capital), capital, R::CapitalRates, 1, "9.5", R::CapitalTotal);

    // 10: lease transactions, filled in by hand.
    RetRateBlock(sheet, {{"10.0|", "COMPUTATION OF INPUT TAX"}, {"    |", "(FOR LEASE TRANSACTIONS)"}},
                 RetPurchaseValueHead(), {"10.1", "10.2", "10.3", "10.4"}, fourRates, "10.5");
    sheet.Rule('=');

    // 11: total input tax.
    sheet.Add(RetHeading("11.0 |", "COMPUTATION OF TOTAL INPUT TAX"), true);
    sheet.Rule();
    sheet.Add(QStringLiteral("11.1 | Amount adjustable from balance of input tax of earlier tax periods,"));
    const int onGoods = sheet.Add(QStringLiteral("11.2 | On purchases of goods other than capital goods [as per 8.6] "));
    sheet.Copy(onGoods, R::InputTotal);
    const int onCapital = sheet.Add(QStringLiteral("11.3 | On Capital goods"));
    sheet.Copy(onCapital, R::CapitalTotal);
    const int onLeasing = sheet.Add(QStringLiteral("11.4 | On Leasing of goods"));
    sheet.Rule();
    const int inputTax = sheet.Add(QStringLiteral("11.5 | ") + RetCPad(QStringLiteral("Total Input Tax:"), 35));
    sheet.PlainAmount(inputTax, sheet.Number(onGoods) + sheet.Number(onCapital) + sheet.Number(onLeasing));
    sheet.Rule('=');

    // 12: tax payable.
    sheet.Add(RetHeading("12.0 |", "TAX PAYABLE/ DEFERRED"), true);
    sheet.Rule();
    const int payable = sheet.Add(QStringLiteral("12.1 | Total TAX PAYABLE [(5.6) +(6.6)+(7.5)] "));
    sheet.Amount(payable,
                 sheet.Number(R::OutputTotal) + sheet.Number(R::PurchaseTaxTotal) + sheet.Number(R::ReverseTaxTotal),
                 false);
    const int credit = sheet.Add(QStringLiteral("12.2 | Total Input Tax (11.5) "));
    sheet.Copy(credit, inputTax);
    const int net = sheet.Add(QStringLiteral("12.3 | Net Tax Payable [(12.1) - (12.2)]"));
    sheet.Amount(net, sheet.Number(payable) - sheet.Number(credit), false);
    sheet.Add(QStringLiteral("12.4 | Tax Deferred."));
    sheet.Rule('=');
}

// Under the return, the purchases its input tax left out, so that a return that looks complete
// says what it does not count: a heading, one row a voucher with its tax, and their total.
void RetLeftOutRows(RetSheet& sheet, const std::vector<clsDisplayVATReport::QuarterlyReturn::LeftOutVoucher>& vouchers)
{
    if (vouchers.empty())
        return;
    sheet.Add(QStringLiteral("Left out of the input tax (8, 9, 11): purchase types not marked \"Tax Invoice\""),
              true);
    double total = 0;
    for (const auto& v : vouchers) {
        const int row = sheet.Add(v.typeName + QStringLiteral(", No. ") + v.vchNo +
                                  QStringLiteral(" of ") + v.vchDate.toString(QStringLiteral("dd-MM-yyyy")) +
                                  QStringLiteral(", tax"));
        sheet.Amount(row, v.tax, false);
        total += sheet.Number(row);
    }
    const int row = sheet.Add(QStringLiteral("Input tax left out"));
    sheet.Amount(row, total, false);
}

} // namespace

std::optional<clsDisplayVATReport::QuarterlyReturn>
clsDisplayVATReport::LoadQuarterlyReturn(const QDate& StartingDate, const QDate& EndingDate)
{
    // A return with a figure missing is no return: any failure gives none.
    std::optional<QuarterlyReturn> result;
    const auto built = RunLoader<std::vector<int>>(
        QStringLiteral("clsDisplayVATReport"), "LoadQuarterlyReturn", [&](dbConnection& db, std::vector<int>&) {
            QuarterlyReturn r;
            RetSheet sheet(r);
            RetQueries queries(db, StartingDate, EndingDate);
            RetBuild(sheet, queries);
            for (const RetSide side : {RetSide::Output, RetSide::Input, RetSide::Capital})
                for (const QString& name : queries.LeftOut(side))
                    if (!r.leftOut.contains(name))
                        r.leftOut << name;
            r.leftOut.sort(Qt::CaseInsensitive);
            r.leftOutVouchers = queries.NotTaxInvoices();
            for (const qint32 side : {9, 3, 2, 10})
                r.untypedVouchers += CountUntyped(db, side, StartingDate, EndingDate);
            RetLeftOutRows(sheet, r.leftOutVouchers);
            result = std::move(r);
        });
    if (!built)
        return std::nullopt;
    return result;
}
