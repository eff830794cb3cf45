/*
 * Prints the forms list through clsVoucherListPrint and checks the file it leaves in the program
 * folder, byte for byte against a golden file and by single lines of the decoded text. A test
 * fills the row table with flpAdd, which also notes the amount behind each row, then calls
 * flpPrint and reads the result with flpBytes or flpText. Options and selections must be set
 * before flpPrint, because the file holds what was true at that moment.
 */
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
#include <QRegularExpression>
#include <map>

namespace {

// The forms list layout over rows as the list window shows them (date, form number, party,
// narration, amount, code, form name), on the books company.
class FormsListPrint : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(60);
        company->setName1(QStringLiteral("Shree Traders"));
        options.ReportTitle = QStringLiteral("List Of Forms Received");
        options.PrintCompanyName = true;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        // The headings take row 0, so the first flpAdd gets row 1. The selection test relies on
        // this when it selects rows 2 and 5 by their printed numbers.
        rows.AddRow({"Date", "Form No.", "Party Name", "Narration", "Amount", "", ""});
    }
    // Adds one data row and stores its amount under the row number AddRow returned. A zero amount
    // leaves the shown cell empty, but the number is still entered in the map.
    int flpAdd(const QString& number, const QString& party, double amount, const QString& narration = QString(),
               const QString& form = QStringLiteral("C"))
    {
        const QString shown = amount == 0 ? QString() : DataManager().String1().ChangeInThousand(amount, 2, true);
        const int r = rows.AddRow({"05-06-2007", number, party, narration, shown, "1", form});
        amounts[r] = amount;
        return r;
    }
    // One call writes VchList.tmp anew from the present rows and options. With oneForm false the
    // layout gains a Form Name column and the caption names all forms.
    void flpPrint(bool oneForm)
    {
        clsVoucherListPrint(
            rows,
            [this](int r) {
                // The heading row has no entry in the map, so a row that is not found counts as 0.
                const auto it = amounts.find(r);
                return it == amounts.end() ? 0.0 : it->second;
            },
            options, clsVoucherListPrint::Answers(), QStringLiteral("From 01-Apr-2007 To 31-Mar-2008"))
            .PrintForms(oneForm, oneForm ? QStringLiteral("Form Name : C") : QStringLiteral("Form Name : -ALL-"));
    }
    QByteArray flpBytes() const { return fileBytes(programFile(QStringLiteral("VchList.tmp"))); }
    QString flpText() const { return clsPrintFile::Decode(flpBytes()); }
    // Gives a printer code the form it takes in the decoded text, so that it can be searched for
    // there.
    static QString flpCode(const QByteArray& code) { return clsPrintFile::Code(code); }

    clsPrintRowTable rows;
    std::map<int, double> amounts;
    PrintOptions options;
};

TEST_F(FormsListPrint, OneFormMatchesItsGoldenFile)
{
    flpAdd("1234", "Ram Lal", 1500.5, "received by hand");
    flpAdd("C/7", "A party of a very long name that does not fit", 0);
    flpAdd("99", "Hari Om", 100000);
    flpPrint(true);
    const QString path = QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath("FormsList.txt");
    QFile file(path);
    const QByteArray golden = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    EXPECT_EQ(flpBytes(), golden);
    // With DV_WRITE_GOLDEN set, a differing file replaces the golden one. The comparison above has
    // failed by then, so the new file can only pass on the next run.
    if (flpBytes() != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(flpBytes());
    }
    const QStringList lines = flpText().split("\r\n");
    // The column line, the centred four-character number and the narration under its row.
    EXPECT_TRUE(lines.contains("SrNo    Date    Form Number Party Name                                   Amount"));
    // The number column is 11 wide: 1234 gets 4 blanks before it and 3 after, plus one blank
    // between columns. The party thus starts after 28 characters, where the narration is expected
    // too.
    EXPECT_TRUE(lines.contains("  1. 05-06-2007     1234    Ram Lal                                    1,500.50"));
    EXPECT_TRUE(lines.contains(QString(28, ' ') + flpCode(DataManager().Constants().P_CONDENSE_ON()) + "received by hand"
                               + flpCode(DataManager().Constants().P_CONDENSE_OFF())));
    // 1,500.50 + 0 + 1,00,000.00 gives 1,01,500.50, grouped in lakhs. Four blanks and these 11
    // characters fill an amount column of 15.
    EXPECT_TRUE(lines.contains(QString(48, ' ') + "Grand Total" + QString(5 + 4, ' ') + "1,01,500.50"));
    // No 12-cpi code but the one ending the last line.
    EXPECT_EQ(flpText().count(flpCode(DataManager().Constants().P_CPI12_ON())), 0);
}

TEST_F(FormsListPrint, AllFormsSwitchToTwelveCpiBeforeTheTableEvenWithoutTitles)
{
    options.ReportTitle.clear();
    options.SubTitle.clear();
    flpAdd("12", "Ram Lal", 10, QString(), QStringLiteral("D"));
    flpPrint(false);
    const QString cpi12 = flpCode(DataManager().Constants().P_CPI12_ON());
    const QString text = flpText();
    const qsizetype table = text.indexOf(QString(90, '-'));
    ASSERT_GT(table, 0);
    EXPECT_TRUE(text.mid(0, table).endsWith(cpi12));
    EXPECT_TRUE(text.contains("SrNo    Date    Form Name Form Number Party Name"));
    EXPECT_TRUE(text.contains("  1. 05-06-2007     D         12      Ram Lal"));
    // The Form Name column with its blank takes 10 characters, which moves the total from 48
    // blanks to 58 and gives a table 90 wide: 70 blanks and 20 equal signs.
    EXPECT_TRUE(text.contains(QString(58, ' ') + "Grand Total"));
    EXPECT_TRUE(text.contains(QString(70, ' ') + QString(20, '=') + flpCode(DataManager().Constants().P_CPI12_OFF())));
}

TEST_F(FormsListPrint, PagesBreakAtTheirReserveAndCarryTheTotal)
{
    for (int i = 1; i <= 150; ++i)
        flpAdd(QString::number(i), "Party " + QString::number(i), 10);
    flpPrint(true);
    const QStringList pages = flpText().split(QChar(12));
    // Pages are the pieces between form feeds. The checks below index up to pages[2], so the test
    // must stop here if there are fewer.
    ASSERT_GE(pages.size(), 4);
    const QRegularExpression row(QStringLiteral("^ *\\d+\\. 05-06-2007"), QRegularExpression::MultilineOption);
    // Later pages restart their count at 6 and break when it reaches LinePerPage - 4.
    EXPECT_EQ(pages[1].count(row), 50);
    EXPECT_EQ(pages[2].count(row), 50);
    EXPECT_TRUE(pages[0].contains("contd. on page 2 ..."));
    EXPECT_TRUE(pages[1].contains("Page : 2"));
    EXPECT_TRUE(pages[1].contains("FormNo"));
    // What a page carries is what the next brings down, and the rows' sum in the end.
    const QRegularExpression co(QStringLiteral("Total c/o {5}\\s*([\\d,.]+)"));
    const QRegularExpression bd(QStringLiteral("Total b/d {5}\\s*([\\d,.]+)"));
    const QString carried = co.match(pages[1]).captured(1);
    EXPECT_EQ(carried, bd.match(pages[2]).captured(1));
    const int onFirst = int(pages[0].count(row));
    // The second page carries the first page's rows and its own 50, at 10 each. This check also
    // rules out that both patterns failed, since two empty captures would be equal.
    EXPECT_EQ(carried, DataManager().String1().ChangeInThousand((onFirst + 50) * 10, 2, false));
    EXPECT_TRUE(flpText().contains("Grand Total" + QString(5, ' ') + QString(7, ' ') + "1,500.00"));
}

TEST_F(FormsListPrint, UnderMultiSelectionOnlyTheSelectedRowsPrintWithTheirPlaces)
{
    rows.setMultiSelect(true);
    for (int i = 1; i <= 6; ++i)
        flpAdd(QString::number(i), "Party " + QString::number(i), i * 100);
    rows.setSelected(2, true);
    rows.setSelected(5, true);
    flpPrint(true);
    const QString text = flpText();
    EXPECT_TRUE(text.contains("  2. 05-06-2007"));
    EXPECT_TRUE(text.contains("  5. 05-06-2007"));
    EXPECT_FALSE(text.contains("Party 1 "));
    // The two selected rows hold 200 and 500, so the total is 700.00 and the other four rows add
    // nothing.
    EXPECT_TRUE(text.contains("Grand Total" + QString(5, ' ') + QString(9, ' ') + "700.00"));
}

} // namespace
