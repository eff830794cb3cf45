#include "BooksFixture.h"

#include "IPrintRows.h"
#include "TestEnvironment.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "clsVoucherListPrint.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>

namespace {

QString vlpGoldenPath(const char* name)
{
    return QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name));
}

// The voucher list layout over rows as the list window shows them (date, number, party,
// amount, code, due date, narration, group path, place), on the books company.
class VchListPrint : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(67);
        company->setName1(QStringLiteral("Shree Traders"));
        options.ReportTitle = QStringLiteral("List Of Sales Invoice");
        options.PrintCompanyName = true;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        rows.AddRow({"Date", "Vch/Bill No", "Particulares", "Amount", "", "", "Narration", "", ""});
    }
    void add(const QString& date, const QString& number, const QString& party, double amount,
             const QString& narration = QString(), const QString& group = QString(), const QString& place = QString())
    {
        const int r = rows.AddRow({date, number, party, QString::number(amount, 'f', 2), "1", "", narration, group, place});
        amounts[r] = amount;
    }
    void print()
    {
        rows.AddRow({"", "", "Total", "", "", "", "", "", ""});
        clsVoucherListPrint(
            rows,
            [this](int r) {
                const auto it = amounts.find(r);
                return it == amounts.end() ? 0.0 : it->second;
            },
            options, answers, QStringLiteral("From 01-Apr-2007 To 31-Mar-2008"))
            .Print();
    }
    QByteArray bytes() const { return fileBytes(programFile(QStringLiteral("VchList.tmp"))); }
    QStringList lines() const { return clsPrintFile::Decode(bytes()).split(QStringLiteral("\r\n")); }
    void expectGolden(const char* name) const
    {
        QFile file(vlpGoldenPath(name));
        const QByteArray golden = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
        EXPECT_EQ(bytes(), golden) << name;
        if (bytes() != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
            QFile out(vlpGoldenPath(name));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes());
        }
    }
    QString cash() const { return DataManager().Constants().GROUP_STRING_CASH_IN_HAND(); }
    QString bank() const { return DataManager().Constants().GROUP_STRING_BANK_ACCOUNTS(); }

    clsPrintRowTable rows;
    std::map<int, double> amounts;
    PrintOptions options;
    clsVoucherListPrint::Answers answers;
};

TEST_F(VchListPrint, SalesListWithPlaceNarrationAndSummaryMatchesItsGoldenFile)
{
    answers = {true, true, true};
    add("05-04-2007", "1", "Ram Lal", 1500, "Paid at the counter", cash() + "99.", "Jaipur");
    add("06-04-2007", "2", "Shyam Traders (CANCELLD)", 2000.5, QString(), "9.9.", "Ajmer");
    add("07-04-2007", "3", "Hari Om", 100000, QString(), bank() + "1.", "");
    print();
    expectGolden("vchlist_sales_place_summary.txt");
    const QStringList l = lines();
    // The last line: the end text right-aligned in 80 with the form feed on it.
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[l.size() - 2], QString(61, ' ') + "=== End of List ===" + QChar(12));
}

TEST_F(VchListPrint, WithoutNameAndAddressTheFileStartsWithTheResetAlone)
{
    options.PrintCompanyName = false;
    options.PrintAddress = false;
    add("05-04-2007", "1", "Ram Lal", 1500);
    print();
    EXPECT_EQ(lines().value(0), clsPrintFile::Decode(DataManager().Constants().P_NEW_PAGE_STRING()));
    EXPECT_TRUE(lines().value(1).contains("List Of Sales Invoice"));
}

TEST_F(VchListPrint, NarrationPitchFollowsItsLength)
{
    answers.Narration = true;
    const clsConstants& codes = DataManager().Constants();
    struct Case
    {
        int length;
        QByteArray on, off;
    };
    for (const Case& c : {Case{70, {}, {}}, Case{71, codes.P_CPI12_ON(), codes.P_CPI12_OFF()},
                          Case{86, codes.P_CPI12_ON(), codes.P_CPI12_OFF()},
                          Case{87, codes.P_CONDENSE_ON(), codes.P_CONDENSE_OFF()}}) {
        SCOPED_TRACE(c.length);
        rows = clsPrintRowTable();
        amounts.clear();
        rows.AddRow({"Date"});
        add("05-04-2007", "1", "Ram Lal", 10, QString(c.length, 'n'));
        print();
        const QString expected = clsPrintFile::Decode(c.on) + "   Narr : " + QString(c.length, 'n') + clsPrintFile::Decode(c.off);
        EXPECT_TRUE(lines().contains(expected));
    }
}

TEST_F(VchListPrint, AccountingRowsAllCountAsCreditAndAZeroBankTotalPrintsNoLine)
{
    answers.BalanceSummary = true;
    add("05-04-2007", "1", "Cash", 700);
    add("06-04-2007", "2", "Bank", 300.25);
    print();
    const QStringList l = lines();
    EXPECT_TRUE(l.contains("Cash      : " + QString(11, ' ') + "0.00"));
    EXPECT_TRUE(l.contains("Credit    : " + QString(7, ' ') + "1,000.25"));
    for (const QString& line : l)
        EXPECT_FALSE(line.startsWith("Bank/Card : "));
}

TEST_F(VchListPrint, UnderMultiSelectionOnlyTheSelectedRowsPrintAndAreCounted)
{
    rows.setMultiSelect(true);
    add("05-04-2007", "1", "Ram Lal", 1500);
    add("06-04-2007", "2", "Hari Om", 200);
    add("07-04-2007", "3", "Mohan", 30);
    rows.setSelected(1, true);
    rows.setSelected(3, true);
    print();
    const QString text = clsPrintFile::Decode(bytes());
    EXPECT_TRUE(text.contains("Ram Lal"));
    EXPECT_FALSE(text.contains("Hari Om"));
    EXPECT_TRUE(text.contains("Mohan"));
    EXPECT_TRUE(text.contains("No of Vouchers : 2      Total Amount : 1,530.00")) << text.toStdString();
}

TEST_F(VchListPrint, FullPagesBreakWithTheNextPageNumberAndTheHeadAgain)
{
    company->ConfigGenral()->setLinePerPage(20);
    for (int i = 1; i <= 30; ++i)
        add("05-04-2007", QString::number(i), "Party " + QString::number(i), i);
    print();
    const QString text = clsPrintFile::Decode(bytes());
    const QStringList pages = text.split(QChar(12));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("contd. on page 2 ..."));
    EXPECT_TRUE(pages[1].contains("Page : 2"));
    EXPECT_TRUE(pages[1].contains("List Of Sales Invoice (From 01-Apr-2007 To 31-Mar-2008)"));
    // A page holds its counted lines and, beyond them, the closing rule and continuation line.
    for (const QString& page : pages)
        EXPECT_LE(page.count("\r\n"), 21);
    // Every page's column header centres "VchDate" in its ten characters.
    for (const QString& page : pages) {
        if (!page.contains("Particulars"))
            continue;
        const QStringList pageLines = page.split(QStringLiteral("\r\n"));
        const auto head = std::find_if(pageLines.begin(), pageLines.end(),
                                       [](const QString& l) { return l.contains("Particulars"); });
        EXPECT_TRUE(head->startsWith("  VchDate  ")) << head->toStdString();
    }
    EXPECT_TRUE(text.contains("No of Vouchers : 30"));
}

// Stock transfers: c/o on a page equals b/d on the next, the labels end at column 105, the
// quantities are summed exactly and printed with the company's three decimals.
TEST_F(VchListPrint, StockTransferCarriesItsExactQuantityFromPageToPage)
{
    company->ConfigGenral()->setLinePerPage(20);
    rows = clsPrintRowTable();
    amounts.clear();
    rows.AddRow({"Date", "Vch/Bill No", "From", "To", "Item", "Qty", "Unit"});
    double sum = 0;
    for (int i = 1; i <= 25; ++i) {
        const int r = rows.AddRow({"05-04-2007", QString::number(i), "Godown", "Shop", "Item " + QString::number(i),
                                   "", "Pcs"});
        amounts[r] = 1.005;
        sum += 1.005;
    }
    rows.AddRow({"", "", "", "", "Total", "", ""});
    clsVoucherListPrint(
        rows,
        [this](int r) {
            const auto it = amounts.find(r);
            return it == amounts.end() ? 0.0 : it->second;
        },
        options, answers, QString())
        .PrintStockTransfer(QDate(2008, 3, 31), 3);
    const QStringList l = lines();
    QStringList carried, brought;
    QString grand;
    for (const QString& line : l) {
        if (line.startsWith(QString(96, ' ') + "Total c/o"))
            carried << line.mid(105).trimmed();
        if (line.startsWith(QString(96, ' ') + "Total b/d"))
            brought << line.mid(105).trimmed();
        if (line.startsWith(QString(94, ' ') + "Grand Total"))
            grand = line.mid(105).trimmed();
    }
    ASSERT_FALSE(carried.isEmpty());
    EXPECT_EQ(carried, brought);
    EXPECT_EQ(grand, DataManager().String1().ChangeInThousand(sum, 3, false));
    EXPECT_EQ(grand, "25.125");
    EXPECT_TRUE(l.contains(QString(110, ' ') + QString(16, '=') + clsPrintFile::Decode(DataManager().Constants().P_CONDENSE_OFF())));
    EXPECT_EQ(l[l.size() - 2], QString(61, ' ') + "=== End of List ===" + QChar(12));
}

// Production: name on, address off, a title, page numbers and range, 60 lines a page: 50 rows
// on the first page and 54 on every further one; a cancelled voucher's lines print bold.
TEST_F(VchListPrint, ProductionPagesHoldFiftyThenFiftyFourRowsAndCancelledLinesAreBold)
{
    company->ConfigGenral()->setLinePerPage(60);
    options.ReportTitle = QStringLiteral("List Of Production Voucher");
    rows = clsPrintRowTable();
    rows.AddRow({"Date", "Vch No", "Item Name", "Qty Prod", "Unit", "Qty Raw", "Unit", ""});
    for (int i = 1; i <= 120; ++i)
        rows.AddRow({"05-04-2007", QString::number(i), "Row" + QString::number(i), "1.00", "Pcs", "", "", "1"});
    clsVoucherListPrint(rows, [](int) { return 0.0; }, options, answers, QStringLiteral("From 01-Apr-2007 To 31-Mar-2008"))
        .PrintProduction([](int row) { return row == 3; });
    const QStringList pages = clsPrintFile::Decode(bytes()).split(QChar(12));
    ASSERT_GE(pages.size(), 4);
    const auto rowsOn = [](const QString& page) { return int(page.count(QStringLiteral("05-04-2007"))); };
    EXPECT_EQ(rowsOn(pages[0]), 50);
    EXPECT_EQ(rowsOn(pages[1]), 54);
    EXPECT_EQ(rowsOn(pages[2]), 16);
    const QString bold = clsPrintFile::Decode(DataManager().Constants().P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Decode(DataManager().Constants().P_FONT_BOLD_OFF());
    QString third, fourth;
    for (const QString& line : lines()) {
        if (line.contains("Row3 "))
            third = line;
        if (line.contains("Row4 "))
            fourth = line;
    }
    // Date 10, blank, number centred in 10, blank, item 32, produced 10, blank, unit 10, consumed
    // 10, blank, unit 10.
    EXPECT_EQ(third, bold + "05-04-2007     3      Row3" + QString(34, ' ') + "1.00 Pcs" + QString(28, ' ') + boldOff);
    EXPECT_EQ(fourth, "05-04-2007     4      Row4" + QString(34, ' ') + "1.00 Pcs" + QString(28, ' '));
}

} // namespace
