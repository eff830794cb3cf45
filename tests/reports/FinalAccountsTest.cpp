/*
 * Checks the balance sheet, the profit and loss account, the depreciation charts and the printed
 * sheet against small books whose results are worked out by hand. The fixture adds accounts to the
 * books company and writes openings and vouchers for the loaders to compute from. In openings and
 * voucher lines debits are negative and credits positive, and the working year runs from 1 April
 * 2007 to 31 March 2008. An account's opening goes in before its vouchers, since setting it
 * replaces the row that also holds the month figures. Loaders answer with a list of lines or
 * through callbacks that read their current values.
 */
#include "BooksFixture.h"
#include "MessageScript.h"
#include "ProfitLossPairs.h"
#include "IPrintRows.h"
#include "clsBalanceBooks.h"
#include "clsBalanceSheetPrint.h"
#include "clsPrintFile.h"
#include "clsDisplayBalanceSheet.h"
#include "clsDisplayDepreciation.h"
#include "clsMaster.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsStock.h"

#include <QFile>
#include <map>

namespace {

constexpr qint32 kCapital = 6101;   // under Capital Account (3)
constexpr qint32 kMachine = 6102;   // under Fixed Assets (10)
constexpr qint32 kStock = 6103;     // under Stock-in-hand (25)
constexpr qint32 kVehicles = 6104;  // a sub-group of Fixed Assets
constexpr qint32 kVan = 6105;       // under it
constexpr qint32 kWages = 6106;     // under Expenses (Direct/Mfg.) (8)
constexpr qint32 kRentIncome = 6107; // under Income (Indirect) (12)

class FinalAccountsTest : public BooksTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because addMaster writes into the books it prepares.
        BooksTest::SetUp();
        addMaster(kCapital, 2, "Proprietor", 3);
        addMaster(kMachine, 2, "Lathe Machine", 10);
        addMaster(kStock, 2, "Stock", 25);
        addMaster(kVehicles, 1, "Vehicles", 10);
        // The van sits two levels below Fixed Assets, so a loader that looked only at a group's
        // direct accounts would miss it.
        addMaster(kVan, 2, "Delivery Van", kVehicles);
        addMaster(kWages, 2, "Wages", 8);
        addMaster(kRentIncome, 2, "Rent Received", 12);
    }

    // The working year's opening row of an account: D1 and, for a stock account, the closing
    // stock of some months ("D4" -> value).
    void opening(qint32 account, double d1, const std::map<QString, double>& months = {})
    {
        // Deleting first lets a test set the same opening twice without leaving two rows. It also
        // drops the month figures vouchers have posted to that row, so call this before posting to
        // the account.
        db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
                     {account, d1});
        // A column name cannot be bound as a parameter, so it goes into the statement as text
        // while the value stays bound. Columns come from the tests themselves, such as "D4" for
        // June.
        for (const auto& [column, value] : months)
            db().execute(QStringLiteral("UPDATE Trans21 SET %1 = ? WHERE MasterCode = ? AND S1 = '2007' "
                                        "AND S2 = 'OPBAL'")
                             .arg(column),
                         {value, account});
    }
    // A voucher posted as voucher entry posts it: its lines in the month columns too.
    void voucher(qint32 code, int type, const QDate& date, const QString& number, const std::vector<Line>& lines)
    {
        // The lines have to be stored before the month columns are updated, as the update is given
        // only the voucher's code. A failed ASSERT here leaves this helper but not the calling
        // test, which goes on with the failure recorded.
        BooksTest::voucher(code, type, date, number, lines);
        ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(code, true));
    }
    QString path(qint32 code) { return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString(); }
    // The first six characters of the path are the zero-padded code of the top group, as in 000010
    // for group 10. Every account below one top group therefore gives the same value.
    QString top(qint32 code) { return path(code).left(6); }

    // Lines as "path:side:amount" and the signed total (liabilities less assets).
    static QStringList lines(const clsDisplayBalanceSheet::Lines& sheet, double* difference = nullptr)
    {
        QStringList out;
        double total = 0;
        for (const clsDisplayBalanceSheet& line : sheet) {
            out << QStringLiteral("%1:%2:%3").arg(line.GroupString(), line.BalanceSide()).arg(line.Amount(), 0, 'f', 2);
            // Amounts carry no sign of their own; the side gives it. 10,000 on L, 11,500 on R and
            // 2,500 on L come to a difference of 1,000.
            total += line.BalanceSide() == "L" ? line.Amount() : -line.Amount();
        }
        if (difference)
            *difference = total;
        return out;
    }
    // Builds an expected line in the format of lines(). Only the top group of the code counts, so
    // kCash stands for the whole current-assets line, stock included, and kSales for the revenue
    // line, even where those accounts have no postings.
    QString line(qint32 group, const char* side, double amount)
    {
        return QStringLiteral("%1:%2:%3").arg(top(group), QLatin1String(side)).arg(amount, 0, 'f', 2);
    }
};

// D1 holds the opening, so the months start at D2 with April: April to December give the month
// number less 2, January to March the month number plus 10. September gives D7 and January D11.
// The day within the month plays no part, leap day included.
TEST_F(FinalAccountsTest, MonthColumnOfADate)
{
    const struct
    {
        QDate date;
        const char* column;
    } cases[] = {{QDate(2008, 3, 31), "D13"}, {QDate(2007, 4, 15), "D2"},  {QDate(2008, 1, 10), "D11"},
                 {QDate(2007, 12, 31), "D10"}, {QDate(2008, 2, 29), "D12"}, {QDate(2007, 9, 1), "D7"}};
    for (const auto& c : cases)
        EXPECT_EQ(clsDisplayBalanceSheet::MonthColumn(c.date), QLatin1String(c.column)) << c.column;
}

TEST_F(FinalAccountsTest, ACompanyWithNothingToShowHasNoLines)
{
    clsDisplayBalanceSheet loader;
    const auto sheet = loader.DisplayBalanceSheet_Two(day(1, 4), day(30, 6));
    // An empty sheet is still a successful load: the result itself tests true and only its list of
    // lines is empty.
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->empty());
    EXPECT_EQ(loader.GetOpeningBalanceDiff(QString()), 0);
}

// Each sheet's two sides differ by the company's opening difference, whichever of the
// revenue and current-assets groups has rows: the closing stock always reaches both.
TEST_F(FinalAccountsTest, TheSidesDifferByTheOpeningDifference)
{
    struct Case
    {
        const char* name;
        // Books and expected lines are functions so that a case writes its data only when its turn
        // comes, after the loop has cleared the data of the case before.
        std::function<void()> books;
        std::function<QStringList()> expected;
        // The signed sum of the case's openings. In the first case that is 10,000 - 8,000 - 1,000
        // = 1,000; vouchers balance in themselves and leave it unchanged.
        double difference;
    };
    const Case cases[] = {
        {"revenue and current assets have rows",
         [&] {
             opening(kCapital, 10000);
             opening(kCash, -8000);
             // D4 is the June column, which serves both dates the loop asks for. The closing stock
             // is entered as a debit, so -1,500 shows as 1,500 of assets.
             opening(kStock, -1000, {{"D4", -1500}});
             voucher(1, 9, day(5), "1", {{kCash, -5000}, {kSales, 5000}});
             voucher(2, 2, day(6), "2", {{kPurchase, -3000}, {kCash, 3000}});
         },
         [&] {
             // Cash -8,000 - 5,000 + 3,000 and 1,500 of stock; sales less purchases 2,000,
             // opening stock 1,000 out and closing stock 1,500 in.
             return QStringList{line(kCapital, "L", 10000), line(kCash, "R", 11500), line(kSales, "L", 2500)};
         },
         1000},
        {"no current-assets rows",
         [&] {
             // The openings cancel out: 10,000 - 9,000 - 1,000 = 0. Nothing is posted to cash, so
             // the current-assets line exists through the closing stock alone.
             opening(kCapital, 10000);
             opening(kMachine, -9000);
             opening(kStock, -1000, {{"D4", -1200}});
             voucher(1, 9, day(5), "1", {{kMachine, -500}, {kSales, 500}});
         },
         [&] {
             // The revenue line is sales 500 less opening stock 1,000 plus closing stock 1,200,
             // which is 700. The sides then agree at 10,700.
             return QStringList{line(kCapital, "L", 10000), line(kCash, "R", 1200), line(kMachine, "R", 9500),
                                line(kSales, "L", 700)};
         },
         0},
        {"no revenue rows: the revenue line comes last with the stock",
         [&] {
             opening(kCapital, 12000);
             opening(kMachine, -9000);
             opening(kCash, -2000);
             opening(kStock, -1000, {{"D4", -1200}});
         },
         [&] {
             // Cash 2,000 and closing stock 1,200 make 3,200. With no sales or purchases the
             // revenue line is just the change in stock, 1,200 - 1,000 = 200.
             return QStringList{line(kCapital, "L", 12000), line(kCash, "R", 3200), line(kMachine, "R", 9000),
                                line(kSales, "L", 200)};
         },
         0},
        {"a loss and a negative difference",
         [&] {
             opening(kCapital, 1000);
             opening(kCash, -3000);
             voucher(1, 19, day(5), "1", {{kRent, -400}, {kCash, 400}});
         },
         [&] {
             // The rent of 400 is a loss, so the revenue line moves to the assets side instead of
             // showing a negative liability. The sides differ by 1,000 - 2,600 - 400 = -2,000.
             return QStringList{line(kCapital, "L", 1000), line(kCash, "R", 2600), line(kSales, "R", 400)};
         },
         -2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one company, so each starts by clearing what the last one left. The
        // opening rows stay but hold zeros, and a zero row makes no line: the last case sets no
        // machine opening and expects no fixed-assets line.
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        db().execute("UPDATE Trans21 SET D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0, D14 = 0");
        c.books();
        // At a month's end from the balance rows alone, in the middle of one with its lines.
        for (const QDate& date : {day(30, 6), day(15, 6)}) {
            clsDisplayBalanceSheet loader;
            const auto sheet = loader.DisplayBalanceSheet_Two(day(1, 4), date);
            ASSERT_TRUE(sheet);
            double difference = 0;
            EXPECT_EQ(lines(*sheet, &difference), c.expected()) << date.toString().toStdString();
            // The difference is checked twice: as the loader reports it from the openings, and as
            // it falls out of the lines of the sheet.
            EXPECT_DOUBLE_EQ(loader.GetOpeningBalanceDiff(QString()), c.difference);
            EXPECT_DOUBLE_EQ(difference, c.difference);
        }
    }
}

TEST_F(FinalAccountsTest, TheProfitAndLossGroupJoinsTheRevenueLineAndPostingsAfterTheDateStayOut)
{
    opening(kCapital, 5000);
    opening(kCash, -5000);
    opening(77, 300); // profit carried from earlier years
    voucher(1, 9, day(5), "1", {{kCash, -700}, {kSales, 700}});
    // Dated after the sheet's last day, so its 50 must appear neither in cash nor in revenue.
    voucher(2, 9, day(5, 7), "2", {{kCash, -50}, {kSales, 50}});
    clsDisplayBalanceSheet loader;
    const auto sheet = loader.DisplayBalanceSheet_Two(day(1, 4), day(30, 6));
    ASSERT_TRUE(sheet);
    // Revenue is the 700 of sales plus the 300 brought forward on account 77, shown as one line
    // and not two. Cash is 5,000 + 700.
    EXPECT_EQ(lines(*sheet), (QStringList{line(kCapital, "L", 5000), line(kCash, "R", 5700), line(kSales, "L", 1000)}));
    EXPECT_EQ(sheet->back().AccountName(), QStringLiteral("Revenue Accounts"));
    EXPECT_EQ(sheet->back().AccountCode(), 21);
}

// A group whose lines net to nothing still has its line, as one with lines has; a group
// with neither openings nor lines has none.
TEST_F(FinalAccountsTest, LinesThatNetToNothingStillMakeTheirGroupsLine)
{
    // The second voucher reverses the first within the same month, so both the month's total and
    // the sum of the lines are zero.
    voucher(1, 16, day(5), "1", {{kMachine, -100}, {kCapital, 100}});
    voucher(2, 16, day(9), "2", {{kMachine, 100}, {kCapital, -100}});
    // A month's end, a day inside the month and the end of a later month without postings must all
    // give the same lines.
    for (const QDate& date : {day(30, 6), day(15, 6), day(31, 7)}) {
        clsDisplayBalanceSheet loader;
        const auto sheet = loader.DisplayBalanceSheet_Two(day(1, 4), date);
        ASSERT_TRUE(sheet);
        // A zero amount falls on side L, even for fixed assets. The revenue line is there too
        // although nothing was posted to it, unlike in a company with nothing to show.
        EXPECT_EQ(lines(*sheet), (QStringList{line(kCapital, "L", 0), line(kMachine, "L", 0), line(kSales, "L", 0)}))
            << date.toString().toStdString();
    }
}

TEST_F(FinalAccountsTest, TheProfitAndLossAccountHandsOverFourPairs)
{
    // Two closing figures are on file, June in D4 and March in D13. An account up to 30 June has
    // to take 120 and not the year-end 150.
    opening(kStock, -100, {{"D13", -150}, {"D4", -120}});
    voucher(1, 9, day(5), "1", {{kCash, -1000}, {kSales, 1000}});
    voucher(2, 2, day(6), "2", {{kPurchase, -600}, {kCash, 600}});
    voucher(3, 19, day(7), "3", {{kWages, -80}, {kCash, 80}});
    voucher(4, 14, day(8), "4", {{kCash, -30}, {kRentIncome, 30}});
    voucher(5, 19, day(9), "5", {{kRent, -45}, {kCash, 45}});

    clsDisplayBalanceSheet loader;
    QStringList pairs;
    int loaded = 0;
    // The row callback is given no arguments: the loader holds the current pair in its own
    // properties, so the values have to be copied out during the call, before the next pair
    // replaces them.
    loader.setEvents({nullptr, [&] { ++loaded; },
                      [&] {
                          pairs << QStringLiteral("%1 %2 %3 | %4 %5 %6")
                                       .arg(loader.AccountCode())
                                       .arg(loader.AccountName())
                                       .arg(loader.Amount())
                                       .arg(loader.AccountCode1())
                                       .arg(loader.AccountName1())
                                       .arg(loader.Amount1());
                      }});
    loader.DisplayProfit_Loss(day(1, 4), day(30, 6));
    // Debit groups stand on the left with negative amounts, credit groups on the right. Closing
    // stock turns positive here although it is stored as a debit. Direct income has no postings,
    // yet its pair is raised with 0 beside the wages.
    EXPECT_EQ(pairs, (QStringList{"25 Opening Stock -100 | 25 Closing Stock 120",
                                  "19 Purchase Account -600 | 22 Sales Account 1000",
                                  "8 Expenses (Direct/Mfg.) -80 | 11 Income (Direct/Opr.) 0",
                                  "9 Expenses (Indirect/Admn.) -45 | 12 Income (Indirect) 30"}));
    EXPECT_EQ(loaded, 1);
}

// A company that keeps no stock figures on its stock-in-hand accounts counts the stock its
// items carry: their opening stock values, and the stock in hand valued by the company's
// method (a new company's: FIFO), the opening stock being the oldest layer.
TEST_F(FinalAccountsTest, WithoutStockFiguresTheItemsStockReachesTheFinalAccounts)
{
    // The closing values worked out below hold only for FIFO, so the test stops here if the
    // company values its stock by another method.
    ASSERT_EQ(company->ConfigInventory()->StockValMethod(), int(clsStock::Fifo));
    // An item's opening row keeps the quantity in D1 and the total value in D15; the rate of the
    // opening layer is value over quantity, 20,000 / 100 = 200.
    const auto item = [&](qint32 code, const char* name, double quantity, double value) {
        addMaster(code, 6, name, 0);
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, quantity, value});
    };
    // Writes only the stock line, with a signed quantity and a rate. The money side is posted
    // separately through voucher() under the same voucher code.
    const auto stock = [&](qint32 vch, qint32 code, const QDate& date, int type, double quantity, double rate) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, VchDate, VchType, Value1, D2) "
                     "VALUES (2, ?, ?, ?, ?, ?, ?, ?)",
                     {vch, QString::number(vch), code, date, type, quantity, rate});
    };
    item(7101, "Shirt", 100, 20000);  // 100 at 200
    item(7102, "Trouser", 50, 20000); // 50 at 400
    stock(1, 7101, day(5), 2, 50, 180);
    stock(2, 7101, day(6), 9, -60, 300);
    stock(2, 7102, day(6), 9, -20, 500);
    // The amounts match the stock lines: 50 x 180 = 9,000 bought, and 60 x 300 + 20 x 500 = 28,000
    // sold.
    voucher(1, 2, day(5), "1", {{kPurchase, -9000}, {kCash, 9000}});
    voucher(2, 9, day(6), "2", {{kCash, -28000}, {kSales, 28000}});
    // Shirt: the newest 90 of 100 at 200 and 50 at 180 = 50 x 180 + 40 x 200; Trouser: 30 x 400.
    const double closing = 9000 + 8000 + 12000;

    clsDisplayBalanceSheet loader;
    EXPECT_FALSE(loader.StockFromAccounts());
    // Stock figures come back as debits, hence the minus sign: 20,000 for each of the two items.
    EXPECT_DOUBLE_EQ(loader.OpeningStock(), -40000);
    EXPECT_DOUBLE_EQ(loader.ClosingStock(day(30, 6)), -closing);
    // Before the sale only the purchase has come in.
    EXPECT_DOUBLE_EQ(loader.ClosingStock(day(5)), -(40000 + 9000));
    const QStringList pairs = ProfitLossPairs(loader, day(1, 4), day(30, 6));
    ASSERT_FALSE(pairs.isEmpty());
    EXPECT_EQ(pairs.first(), "Opening Stock -40000 | Closing Stock 29000");
    // Sales 28,000 - purchases 9,000 - opening 40,000 + closing 29,000.
    EXPECT_DOUBLE_EQ(clsDisplayBalanceSheet().ProfitAndLossBalance(QDate(2008, 3, 31)), 8000);
    const auto sheet = clsDisplayBalanceSheet().DisplayBalanceSheet_Two(day(1, 4), day(30, 6));
    ASSERT_TRUE(sheet);
    double difference = 0;
    // Cash has no opening here, so current assets are 28,000 received less 9,000 paid plus the
    // 29,000 of stock, 48,000 in all.
    EXPECT_TRUE(lines(*sheet, &difference).contains(line(kCash, "R", 28000 - 9000 + closing)))
        << lines(*sheet).join(' ').toStdString();
    // The items' opening stock is part of the opening difference, so the sheet balances.
    EXPECT_DOUBLE_EQ(loader.OpeningDifference(), loader.GetOpeningBalanceDiff(QString()) - 40000);
    // Revenue of 8,000 on one side and current assets of 48,000 on the other leave -40,000,
    // exactly the items' opening stock.
    EXPECT_DOUBLE_EQ(difference, loader.OpeningDifference());

    // A figure entered on a stock-in-hand account makes the accounts' figures the ones used.
    opening(kStock, -100, {{"D4", -150}});
    // The same loader answered false above, so the source of the stock figures is looked up again
    // and not fixed at first use.
    EXPECT_TRUE(loader.StockFromAccounts());
    EXPECT_DOUBLE_EQ(loader.OpeningStock(), -100);
    EXPECT_DOUBLE_EQ(loader.ClosingStock(day(30, 6)), -150);
}

TEST_F(FinalAccountsTest, TheYearsResultIsWhatTheYearEndBooksCarry)
{
    // The year's result is taken at 31 March, whose column is D13: sales 1,000 - purchases 600 -
    // opening stock 100 + closing stock 150 = 450.
    opening(kStock, -100, {{"D13", -150}});
    voucher(1, 9, day(5), "1", {{kCash, -1000}, {kSales, 1000}});
    voucher(2, 2, day(6), "2", {{kPurchase, -600}, {kCash, 600}});
    clsDisplayBalanceSheet loader;
    EXPECT_DOUBLE_EQ(loader.ProfitAndLossBalance(QDate(2008, 3, 31)), 450);

    clsDisplayBalanceSheet::InstallYearEndProfit();
    MessageScript answers({1}); // no stock transfer
    const bool carried = clsBalanceBooks().CreateNewYearBooks(2008, true, true);
    // The provider is static and would outlive this test, so it is cleared before the ASSERT,
    // which may leave the function early.
    clsBalanceBooks::setProfitProvider(nullptr);
    ASSERT_TRUE(carried);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = 77 AND S1 = '2008' AND S2 = 'OPBAL'")
                         .toDouble(),
                     450);
}

// ---- depreciation ------------------------------------------------------------------------

struct DepreciationRow
{
    QString name;
    // Empty means the figure could not be read, which is not the same as 0, a year without
    // additions or removals.
    std::optional<double> additions1, additions2, removed;
    double opening, rate1, rate2, gross, upTo;
};

class DepreciationTest : public FinalAccountsTest
{
protected:
    // Runs one of the two charts and collects its rows by account name; a second account of the
    // same name would overwrite the first. The optional pointer receives how often the loaded
    // event was raised.
    std::map<QString, DepreciationRow> load(bool incomeTax, int* loaded = nullptr)
    {
        clsDisplayDepreciation chart;
        std::map<QString, DepreciationRow> rows;
        const auto row = [&] {
            // The values fill the struct by position, so their order must follow its fields. They
            // are copied here because the chart's properties change with each row.
            rows[chart.Name1()] = {chart.Name1(),          chart.Additions1(), chart.Additions2(), chart.Removed(),
                                   chart.OpeningBalance(), chart.DepRate1(),   chart.DepRate2(),   chart.GrossBlock(),
                                   chart.DepUpTo()};
        };
        int count = 0;
        // The last two slots are the row events of the two charts, written-down value and then
        // income tax. Only the requested one is set, so a row raised through the other never
        // reaches the map.
        chart.setEvents({nullptr, [&] { ++count; }, incomeTax ? nullptr : std::function<void()>(row),
                         incomeTax ? std::function<void()>(row) : nullptr});
        // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void.
        EXPECT_TRUE(incomeTax ? chart.DisplayDepreciationIncomeTax() : chart.DisplayDepreciationWDA());
        if (loaded)
            *loaded = count;
        return rows;
    }
    void figures(qint32 account, double gross, double opening, double rate, double upTo, double first, double second)
    {
        db().execute("UPDATE Master SET Account_DEPRECIATION_GROSS_BLOCK_AMOUNT = ?, "
                     "Account_DEPRECIATION_OPENING_BALANCE = ?, Account_DEPRECIATION_RATE = ?, "
                     "Account_DEPRECIATION_UPTO = ?, Account_DEPRECIATION_FIRST_HALF = ?, "
                     "Account_DEPRECIATION_SECOND_HALF = ? WHERE Code = ?",
                     {gross, opening, rate, upTo, first, second, account});
    }
};

TEST_F(DepreciationTest, TheHalvesAndTheRemovalsStayWithinTheYear)
{
    // The machine gets the two half-year rates that the income-tax chart reads, the van the single
    // rate of the other chart.
    figures(kMachine, 0, 100000, 0, 0, 15, 7.5);
    figures(kVan, 60000, 50000, 10, 30000, 0, 0);
    // Debits on the first half's last day and the second half's first, on both ends of the
    // year; credits in the year, in the year before and the year after.
    voucher(1, 16, QDate(2007, 9, 30), "1", {{kMachine, -10000}, {kCapital, 10000}});
    voucher(2, 16, QDate(2007, 10, 1), "2", {{kMachine, -5000}, {kCapital, 5000}});
    voucher(3, 16, QDate(2007, 4, 1), "3", {{kVan, -700}, {kCapital, 700}});
    voucher(4, 16, QDate(2008, 3, 31), "4", {{kVan, -300}, {kCapital, 300}});
    voucher(5, 16, QDate(2006, 12, 1), "5", {{kVan, 900}, {kCapital, -900}});
    voucher(6, 16, QDate(2008, 4, 1), "6", {{kVan, 800}, {kCapital, -800}});
    voucher(7, 16, QDate(2007, 11, 1), "7", {{kVan, 2000}, {kCapital, -2000}});
    voucher(8, 16, QDate(2006, 11, 1), "8", {{kMachine, -4000}, {kCapital, 4000}});

    int loaded = 0;
    auto tax = load(true, &loaded);
    EXPECT_EQ(loaded, 1);
    // The sub-group's account is listed; the group is not.
    ASSERT_TRUE(tax.count("Lathe Machine") && tax.count("Delivery Van"));
    EXPECT_FALSE(tax.count("Vehicles"));
    EXPECT_EQ(tax["Lathe Machine"].additions1, 10000);
    EXPECT_EQ(tax["Lathe Machine"].additions2, 5000);
    // Comparing an empty optional with 0 is false, so this also proves that the removals were
    // read.
    EXPECT_EQ(tax["Lathe Machine"].removed, 0);
    EXPECT_EQ(tax["Lathe Machine"].opening, 100000);
    EXPECT_EQ(tax["Lathe Machine"].rate1, 15);
    EXPECT_EQ(tax["Lathe Machine"].rate2, 7.5);
    // Additions go by date: 700 on 1 April falls in the first half, 300 on 31 March in the second.
    // Of the van's three credits only the 2,000 of November lies within the year.
    EXPECT_EQ(tax["Delivery Van"].additions1, 700);
    EXPECT_EQ(tax["Delivery Van"].additions2, 300);
    EXPECT_EQ(tax["Delivery Van"].removed, 2000);

    auto wdv = load(false);
    // This chart does not split the year, so additions1 holds both halves: 700 + 300 for the van,
    // 10,000 + 5,000 for the machine.
    EXPECT_EQ(wdv["Delivery Van"].additions1, 1000);
    EXPECT_EQ(wdv["Delivery Van"].removed, 2000);
    EXPECT_EQ(wdv["Delivery Van"].gross, 60000);
    EXPECT_EQ(wdv["Delivery Van"].opening, 50000);
    EXPECT_EQ(wdv["Delivery Van"].rate1, 10);
    EXPECT_EQ(wdv["Delivery Van"].upTo, 30000);
    EXPECT_EQ(wdv["Lathe Machine"].additions1, 15000);
}

TEST_F(DepreciationTest, NoFixedAssetAccountRaisesOnlyLoaded)
{
    // Removes the accounts below group 10 but keeps the groups, so the chart finds the groups with
    // nothing to list.
    db().execute("DELETE FROM Master WHERE MasterType = 2 AND CodeString LIKE '000010%'");
    int loaded = 0;
    EXPECT_TRUE(load(true, &loaded).empty());
    EXPECT_EQ(loaded, 1);
}

TEST_F(DepreciationTest, AFigureThatCouldNotBeReadIsUnavailableAndReported)
{
    voucher(1, 16, QDate(2007, 9, 30), "1", {{kMachine, -10000}, {kCapital, 10000}});
    renameTable("Trans2", "Trans2Gone");
    MessageScript script;
    auto rows = load(false);
    // The table gets its name back before any ASSERT can end the test early. The row itself is
    // still raised; only its figures are empty.
    renameTable("Trans2Gone", "Trans2");
    ASSERT_TRUE(rows.count("Lathe Machine"));
    EXPECT_FALSE(rows["Lathe Machine"].additions1.has_value());
    EXPECT_FALSE(rows["Lathe Machine"].removed.has_value());
    EXPECT_FALSE(script.shown().empty());
}

} // namespace

// ---- the print ---------------------------------------------------------------------------

namespace {

// Reads the printed file back as lines without their line ends. The final line break leaves one
// empty element after the split, and only that one is dropped, so "a\r\nb\r\n" gives "a" and "b".
QList<QByteArray> PrintedLines()
{
    QFile file(clsPrintFile::Resolve(clsBalanceSheetPrint::FileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

} // namespace

TEST_F(FinalAccountsTest, ThePrintCopiesTheTwoSidesAndEndsAsTheSheetAsks)
{
    // One column is 47 wide: 32 for the name and 15 for the amount. Two columns with two blanks
    // between them make the 96 of a full line.
    const QString rule = QString(32, ' ') + QString(15, '-');
    const QByteArray blank96(96, ' ');
    const struct
    {
        const char* name;
        bool balanceSheet;
        // The first row is the column head, which is why it is missing from the tail. Both grids
        // end in two empty rows, for which the tail has a single blank line.
        QList<QStringList> rows;
        QList<QByteArray> tail; // the lines after the column head
    } cases[] = {
        {"profit and loss account",
         false,
         {{"D E B I T", "C R E D I T"}, {"Opening Stock   100.00", "Closing Stock   150.00"}, {rule, rule}, {}, {}},
         {QByteArray("Opening Stock   100.00").leftJustified(47) + "  " + QByteArray("Closing Stock   150.00").leftJustified(47),
          QByteArray(47, ' ').replace(32, 15, QByteArray(15, '-')) + "  " +
              QByteArray(47, ' ').replace(32, 15, QByteArray(15, '-')),
          blank96, "\x1bP", "\x0c"}},
        {"balance sheet with three lines beside five",
         true,
         {{"L I A B I L I T I E S", "A S S E T S"}, {"L1", "R1"}, {"L2", "R2"}, {"L3", "R3"}, {"", "R4"}, {"", "R5"},
          {"", ""}, {"", ""}},
         {QByteArray("L1").leftJustified(47) + "  " + QByteArray("R1").leftJustified(47),
          QByteArray("L2").leftJustified(47) + "  " + QByteArray("R2").leftJustified(47),
          QByteArray("L3").leftJustified(47) + "  " + QByteArray("R3").leftJustified(47),
          QByteArray(49, ' ') + QByteArray("R4").leftJustified(47), QByteArray(49, ' ') + QByteArray("R5").leftJustified(47),
          blank96, QByteArray(32, ' ') + QByteArray(15, '=') + "  " + QByteArray(32, ' ') + QByteArray(15, '='),
          "\x1bG" + QByteArray("1,000.00").rightJustified(47) + "  " + QByteArray("1,000.00").rightJustified(47) + "\x1bH",
          QByteArray(32, ' ') + QByteArray(15, '=') + "  " + QByteArray(32, ' ') + QByteArray(15, '=') + "\x1bP",
          "\x0c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsPrintRowTable grid;
        for (const QStringList& row : c.rows)
            grid.AddRow(row);
        PrintOptions options;
        // Company name and page number are switched off to keep the heading fixed, as the checks
        // below address its lines by index.
        options.PrintCompanyName = false;
        options.PrintPageNumber = false;
        options.ReportTitle = c.balanceSheet ? "BALANCE SHEET" : "PROFIT & LOSS A/C";
        // Both cases pass totals, but only the balance sheet prints them, between two double
        // rules; the profit and loss account ends after its blank line.
        clsBalanceSheetPrint::PrintSheet(grid, options, c.balanceSheet, day(1, 4), day(30, 6), "1,000.00", "1,000.00");
        const QList<QByteArray> lines = PrintedLines();
        ASSERT_GE(lines.size(), 6 + c.tail.size());
        // The period is centred in 80 columns: 24 + 33 + 23, the odd blank going to the left. The
        // escape sequences around it take no width.
        EXPECT_EQ(lines[2], QByteArray(24, ' ') + "\x1bG( From 01-04-2007 to 30-06-2007 )\x1bH" + QByteArray(23, ' '));
        EXPECT_EQ(lines[3], "\x1bM" + QByteArray(96, '-'));
        // Comparing everything from the seventh line on also catches extra lines after the form
        // feed.
        EXPECT_EQ(lines.mid(6), c.tail);
    }
}
