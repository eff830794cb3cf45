/*
 * Prints analysis sheets through clsAnalysisPrint and compares Anal.tmp with the expected text,
 * column by column and with the printer's control codes. A test fills the fixture's sheet and
 * options, sets the page length on the company held by the hub, prints, and looks at the decoded
 * lines by index. Those indexes follow from the number of heading lines and the page length, so
 * one more heading line moves everything below it. Two tests expect a dvError and look at what is
 * left on disk, and one checks only how keys map to layouts and titles.
 */
#include "support/TestEnvironment.h"

#include "clsAnalysisPrint.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using ApLayout = clsAnalysisPrint::Layout;

// Padding is counted rather than typed, so the widths of a line can be added up: a carried total
// of 42 + 11 + 9 + 3 + 15 fills 80 columns.
QString apBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The analysis prints over rows as the window's grid shows them, with the row model's
// numbers beside them; the company "Shree Traders" without an address, 72 lines a page.
class AnalysisPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(72);
        // Print receives only the layout, the sheet and the options, so the company reaches it
        // through the hub. The fixture keeps its own pointer, and a test can still change the page
        // length or the address after this.
        hub().setCompanyObject(company);
        options.ReportTitle = QStringLiteral("SALES ANALYSIS");
        options.PrintDateRange = true;
        options.PrintPageNumber = true;
        sheet.from = QDate(2007, 4, 1);
        sheet.to = QDate(2008, 3, 31);
        sheet.period = QStringLiteral("From 01-Apr-2007 To 31-Mar-2008");
    }
    void TearDown() override
    {
        // The company leaves the hub before the base class tears down, so none of this test's
        // settings stay registered.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    QString code(const QByteArray& c) const { return clsPrintFile::Code(c); }
    // The codes take no columns: padding around bold text counts only what is visible, as in 33 +
    // 14 + 33 = 80 for the title.
    QString bold(const QString& text) const
    {
        return code(hub().Constants().P_FONT_BOLD_ON()) + text + code(hub().Constants().P_FONT_BOLD_OFF());
    }
    // The numbers are passed beside the cells because totals are added from them, while the cells
    // are only printed. The two may differ on purpose, as with "10.00" and 10.004.
    void apRow(const QStringList& cells, double quantity, double amount, bool marked = false)
    {
        sheet.rows.push_back({cells, quantity, amount, marked});
    }
    // Usable only when the print succeeds, since the file is read straight afterwards; tests that
    // expect an exception call Print themselves. A file ending in a line end gives one empty
    // string more at the end of the list, which counts in its size.
    QStringList print(ApLayout layout)
    {
        clsAnalysisPrint::Print(layout, sheet, options);
        return clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("Anal.tmp")))).split(QStringLiteral("\r\n"));
    }
    // An item's bills: date, type, party, bill, quantity, unit, amount, then the hidden code
    // and type.
    void apItemBills()
    {
        sheet.headings = QStringList{"Date", "Type", "Party Name", "Vch No", "Qty.", "Unit", "Amount", "", ""};
        sheet.subject = QStringLiteral("Item Name : Shoe");
        sheet.totals = QStringLiteral("Total Inv/Vch's = 1");
    }
    std::shared_ptr<clsCompany> company;
    PrintOptions options;
    clsAnalysisPrint::Sheet sheet;
};

TEST_F(AnalysisPrint, AnItemsBillsFollowTheirColumns)
{
    apItemBills();
    const QString longParty = QStringLiteral("Ramesh Traders and Sons Private");  // 31 characters
    apRow({"05-06-2007", "Sale", longParty, "INV/0001", "5.00", "Pcs", "500.00"}, 5, 500);
    apRow({"06-06-2007", "Sale", "Gupta", "7", "1000.00", "Pcs", "90.00"}, 1000, 90, true);
    const QStringList lines = print(ApLayout::ItemBills);
    const clsConstants& c = hub().Constants();
    ASSERT_GE(lines.size(), 13);
    // Wide characters take two columns, so the name is centred in 40: 14 + 13 + 13. The odd blank
    // goes to the left.
    EXPECT_EQ(lines[0], code(c.P_NEW_PAGE_STRING()) + code(c.P_DRAW_WIDE_ON()) + apBlanks(14) + "Shree Traders" +
                            apBlanks(13) + code(c.P_DRAW_WIDE_OFF()));
    // No address: the empty line after the company.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], apBlanks(33) + bold("SALES ANALYSIS") + apBlanks(33));
    EXPECT_EQ(lines[3].trimmed(), bold("( From 01-04-2007 to 31-03-2008 )"));
    // The subject is padded to 40 columns (16 + 24) and the page number follows directly.
    EXPECT_EQ(lines[4], bold("Item Name : Shoe") + apBlanks(24) + "Page : 1  ");
    EXPECT_EQ(lines[5], QString(80, '-'));
    // The wording belongs to the layout, not to the sheet, whose headings say "Party Name" and
    // "Vch No" where this line has "Particulars" and "BillNo".
    EXPECT_EQ(lines[6], "   Date     Type  Particulars                    BillNo   Qty.   Unit     Amount");
    EXPECT_EQ(lines[7], QString(80, '-'));
    // The party cut to 30; the voucher number of 8 written whole.
    EXPECT_EQ(lines[8], "05-06-2007  Sale  Ramesh Traders and Sons Privat INV/0001   5.00    Pcs     500.00");
    // A quantity of 7 characters moves the unit and amount one to the right; a marked row is bold.
    EXPECT_EQ(lines[9], bold("06-06-2007  Sale  Gupta                            7    1000.00    Pcs      90.00"));
    EXPECT_EQ(lines[10], QString(80, '-'));
    EXPECT_EQ(lines[11], bold("Total Inv/Vch's = 1"));
    EXPECT_EQ(lines[12], QString(80, '='));
    // The closing form feed stands on a line of its own. The fifteenth item is the empty piece
    // after the last line end.
    EXPECT_EQ(lines[13], QString(QChar(12)));
    EXPECT_EQ(lines.size(), 15);
}

TEST_F(AnalysisPrint, APageBreakCarriesTheRowsNumbersAndHeadsThePageAgain)
{
    apItemBills();
    company->ConfigGenral()->setLinePerPage(30);
    // Rows of 10.004: the total carried is their sum, not the sum of "10.00".
    for (int i = 0; i < 20; ++i)
        apRow({"05-06-2007", "Sale", "Gupta", QString::number(i + 1), "1.00", "Pcs", "10.00"}, 1, 10.004);
    const QStringList lines = print(ApLayout::ItemBills);
    // The heading takes 9 lines; rows while the count is below 26: 17 rows.
    const int carried = 8 + 17 + 1;
    // Four of the 30 lines are held back for the foot: rule, carried total, rule and continuation
    // line. That is where the limit of 26 comes from. The form feed ends the continuation line, so
    // page two begins with the next item.
    ASSERT_GT(lines.size(), carried + 10);
    EXPECT_EQ(lines[carried - 1], QString(80, '-'));
    // 17 rows of 10.004 make 170.068, printed as 170.07; adding the printed cells would give
    // 170.00.
    EXPECT_EQ(lines[carried], apBlanks(42) + "Total c/o  " + "    17.00" + apBlanks(3) + "         170.07");
    EXPECT_EQ(lines[carried + 1], QString(80, '-'));
    EXPECT_EQ(lines[carried + 2], apBlanks(50) + "contd. on page 2 ..." + QChar(12));
    // Later pages drop the company and title and put subject and period on one plain line, padded
    // to 70 before the page number.
    EXPECT_EQ(lines[carried + 3],
              QString("Item Name : Shoe : ( From 01-Apr-2007 To 31-Mar-2008 )").leftJustified(70) + "Page : 2  ");
    EXPECT_EQ(lines[carried + 4], QString(80, '-'));
    EXPECT_EQ(lines[carried + 6], QString(80, '-'));
    EXPECT_EQ(lines[carried + 7], apBlanks(42) + "Total b/d  " + "    17.00" + apBlanks(3) + "         170.07");
    EXPECT_TRUE(lines[carried + 8].startsWith("05-06-2007"));
}

TEST_F(AnalysisPrint, AHeadingThatFillsThePageBreaksBeforeTheFirstRow)
{
    apItemBills();
    // With 13 lines the limit is 13 - 4 = 9 and the heading has already reached it. Page one
    // therefore holds no row and carries zeros, and the first row comes only after the
    // brought-down total on page two.
    company->ConfigGenral()->setLinePerPage(13);
    apRow({"05-06-2007", "Sale", "Gupta", "1", "1.00", "Pcs", "-1250.00"}, 1, -1250);
    apRow({"05-06-2007", "Sale", "Gupta", "2", "1.00", "Pcs", "0.00"}, 1, 0);
    QStringList lines = print(ApLayout::ItemBills);
    EXPECT_EQ(lines[8], QString(80, '-'));
    EXPECT_EQ(lines[9], apBlanks(42) + "Total c/o  " + "     0.00" + apBlanks(3) + "           0.00");
    EXPECT_TRUE(lines[17].startsWith("05-06-2007"));
    // One row more on the first page: the negative total carried with its sign and grouping.
    company->ConfigGenral()->setLinePerPage(14);
    // With 14 lines the limit is 10, so just the first row fits, and the carried quantity is 1.00
    // although the sheet has two rows.
    lines = print(ApLayout::ItemBills);
    EXPECT_EQ(lines[10], apBlanks(42) + "Total c/o  " + "     1.00" + apBlanks(3) + "      -1,250.00");
}

TEST_F(AnalysisPrint, APageLengthWithoutRoomIsRefusedAndWritesNothing)
{
    apItemBills();
    // Four lines are what the foot alone needs, so no row could ever be placed. The refusal has to
    // come before the file is created, as the second check shows.
    company->ConfigGenral()->setLinePerPage(4);
    apRow({"05-06-2007", "Sale", "Gupta", "1", "1.00", "Pcs", "10.00"}, 1, 10);
    EXPECT_THROW(clsAnalysisPrint::Print(ApLayout::ItemBills, sheet, options), dvError);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Anal.tmp"))));
}

TEST_F(AnalysisPrint, SummariesCutTheirHeadingsAndPrintTheSecondSubjectAsShown)
{
    sheet.headings = QStringList{"Item Name",   "Unit",        "Purc.Qty", "ReturnQty",   "NetPurc.Qty", "Purc.Amt",
                                 "ReturnAmt",   "NetPurc.Amt", "",         "",            "% Purc.Qty",  "% Purc.Amt"};
    sheet.subject = QStringLiteral("All Items");
    sheet.secondSubject = QStringLiteral("Account Name : Gupta");
    sheet.secondShown = true;
    // The second subject makes the heading one line longer, so the count starts at 10 against a
    // limit of 11. One row fits, which is why 8.00 and 800.00 are carried.
    company->ConfigGenral()->setLinePerPage(15);
    for (int i = 0; i < 3; ++i)
        apRow({"Shoe", "Pcs", "10.00", "2.00", "8.00", "900.00", "100.00", "800.00", "1", "", "50.00", "50.00"}, 8, 800);
    QStringList lines = print(ApLayout::SummaryDetail);
    EXPECT_EQ(lines[5], bold("Account Name : Gupta") + apBlanks(20));
    // The quantity headings are fixed, even for a sheet of purchases. The amount headings come
    // from the sheet, cut to 8, 8 and 10 characters: "ReturnAmt" loses its last letter and so does
    // "NetPurc.Amt".
    EXPECT_EQ(lines[7], "Item Name                  SaleQty  RetQty NetQty.  Purc.Amt ReturnAm NetPurc.Am");
    EXPECT_EQ(lines[9], "Shoe                         10.00    2.00    8.00    900.00   100.00     800.00");
    // The continuation page: the second subject plain.
    const int page2 = lines.indexOf(QRegularExpression("^All Items : \\(.*Page : 2  $"));
    // The index is used again for the percentage view below, which works because both layouts put
    // the same number of lines on page one.
    ASSERT_GT(page2, 0);
    EXPECT_EQ(lines[page2 + 1], QString("Account Name : Gupta").leftJustified(44));
    EXPECT_EQ(lines[page2 - 3], apBlanks(30) + "Total c/o  " + "     8.00" + apBlanks(15) + "         800.00");
    // The percentage view: the net quantity's heading of 11 is not cut; totals end at 66.
    lines = print(ApLayout::SummaryPercent);
    EXPECT_EQ(lines[7], QString("Item Name").leftJustified(40) + " NetPurc.Qty" + "    NetPurc.Amt" + "   %Qty" +
                            "   %Amt");
    // 40 + 12 + 15 + 7 + 7 gives 81, one column more than the rules have.
    EXPECT_EQ(lines[7].size(), 81);
    EXPECT_EQ(lines[page2 - 3].size(), 66);
    // Hidden: no second subject anywhere.
    sheet.secondShown = false;
    lines = print(ApLayout::SummaryDetail);
    EXPECT_FALSE(lines.join('\n').contains("Account Name : Gupta"));
}

TEST_F(AnalysisPrint, APartysBillsStandInRulesOf35)
{
    sheet.headings = QStringList{"Date", "Bill/Vch No.", "Amount", "", ""};
    sheet.subject = QStringLiteral("Account Name : Gupta");
    sheet.totals = QStringLiteral("Total Inv/Vch's = 2");
    options.PrintPageNumber = false;
    apRow({"05-06-2007", "7", "500.00"}, 0, 500);
    apRow({"06-06-2007", "INV/2007/001", "90.00"}, 0, 90);
    const QStringList lines = print(ApLayout::PartyBills);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], bold("Account Name : Gupta") + apBlanks(20));
    EXPECT_EQ(lines[6], bold("From 01-Apr-2007 To 31-Mar-2008") + apBlanks(9));
    EXPECT_EQ(lines[7], QString(35, '-'));
    EXPECT_EQ(lines[8], "   Date     Bill/VchNo      Amount");
    // The number sits in a field of 10, so a single digit has four blanks on its left and five on
    // its right inside it.
    EXPECT_EQ(lines[10], "05-06-2007      7           500.00");
    // A number of 12 moves the amount two to the right.
    EXPECT_EQ(lines[11], "06-06-2007  INV/2007/001       90.00");
    EXPECT_EQ(lines[12], QString(35, '-'));
    EXPECT_EQ(lines[14], QString(35, '='));
}

TEST_F(AnalysisPrint, PartySummaryAndItemWithPartyCutNamesAndUnits)
{
    sheet.headings = QStringList{"Account Name", "Sale Amt.", "Return Amt.", "Net Sale Amt.", "", "", "%Amt"};
    sheet.subject = QStringLiteral("All Parties");
    // As with item bills, 13 lines leave no room for a row on page one, so the total carried is
    // zero.
    company->ConfigGenral()->setLinePerPage(13);
    apRow({"A Party Whose Name Runs To Forty Chars!!", "100.00", "0.00", "100.00", "1", "", "100.00"}, 0, 100);
    QStringList lines = print(ApLayout::PartySummary);
    EXPECT_EQ(lines[6], "Account Name                         Sale Amt.  Return Amt.   Net Sale Amt. %Amt");
    // This layout has no quantity, so the carried line has the amount alone: 47 + 11 + 15 = 73.
    EXPECT_EQ(lines[9], apBlanks(47) + "Total c/o  " + "           0.00");
    EXPECT_EQ(lines[9].size(), 73);
    // The row falls on page two and is searched for in the whole text. Its name of 40 characters
    // is cut to 35.
    EXPECT_TRUE(lines.join('\n').contains("A Party Whose Name Runs To Forty Ch     100.00       0.00          100.00 100.00"));
    // The reset also clears the period and what earlier lines set. secondShown is not set again,
    // yet this layout is expected to print the second subject.
    sheet = {};
    sheet.from = QDate(2007, 4, 1);
    sheet.to = QDate(2008, 3, 31);
    sheet.headings = QStringList{"Date", "Type", "Party Name", "Vch No", "Qty.", "Unit", "Amount", "", ""};
    sheet.subject = QStringLiteral("Item Name : Shoe");
    sheet.secondSubject = QStringLiteral("Account Name : Gupta");
    company->ConfigGenral()->setLinePerPage(15);
    apRow({"05-06-2007", "Sale", "", "1", "2.00", "Cartoons", "90.00"}, 2, 90);
    apRow({"06-06-2007", "Sale", "", "2", "1.00", "Pcs", "10.00"}, 1, 10);
    lines = print(ApLayout::ItemPartyBills);
    EXPECT_EQ(lines[5], bold("Account Name : Gupta") + apBlanks(20));
    EXPECT_EQ(lines[7], "   Date     Type  BillNo   Qty.   Unit     Amount");
    // The party has no column here because it stands in the heading. The unit is cut to six
    // characters, and the row ends at column 49 like the carried total.
    EXPECT_EQ(lines[9], "05-06-2007  Sale    1      2.00 Cartoo      90.00");
    EXPECT_EQ(lines[11], apBlanks(11) + "Total c/o  " + "     2.00" + apBlanks(3) + "          90.00");
    EXPECT_EQ(lines[11].size(), 49);
}

TEST_F(AnalysisPrint, EachKeyHasItsLayoutAndTitle)
{
    using L = ApLayout;
    struct Case
    {
        const char* key;
        bool oneMaster, percent;
        // Empty when the key has no layout to print with.
        std::optional<L> layout;
    };
    // A key alone does not decide: SALES_ITEM_WISE gives the item's bills with oneMaster set, and
    // the percentage summary with percent set instead. The keys naming one item or one party need
    // neither flag.
    const Case cases[] = {
        {"SALES_ITEM_WISE", true, false, L::ItemBills},
        {"SALES_ITEM_WISE", false, true, L::SummaryPercent},
        {"PURCH_PARTY_GROUP_WISE", false, false, L::PartySummary},
        {"PURCH_PARTY_WISE", true, false, L::PartyBills},
        {"ISRCT_ONE_ITEM_ONE_PARTY", false, false, L::ItemPartyBills},
        {"SALES_ONE_PARTY_ALL_ITEM", false, false, L::SummaryDetail},
        {"SALES_ITEM_SPC_FEATURE", false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(clsAnalysisPrint::LayoutOf(QString::fromLatin1(c.key), c.oneMaster, c.percent), c.layout);
    }
    // The title follows the first part of the key, so PURCH and ISRCT keys differ in title
    // whatever comes after.
    EXPECT_EQ(clsAnalysisPrint::TitleOf("PURCH_PARTY_WISE"), "PURCHASE ANALYSIS");
    EXPECT_EQ(clsAnalysisPrint::TitleOf("ISRCT_ITEM_WISE"), "ISSUE-RECEIPT ANALYSIS");
}

} // namespace

namespace {

TEST_F(AnalysisPrint, TheCompanyHeadingIsAlwaysWrittenAndStartsAtPageOne)
{
    apItemBills();
    apRow({"05-06-2007", "Sale", "Gupta", "1", "1.00", "Pcs", "10.00"}, 1, 10);
    company->Address().Address3 = QStringLiteral("Chandni Chowk");
    // These three options have no effect on this print: the name and address still appear and the
    // first page is still number 1.
    options.PrintCompanyName = false;
    options.PrintAddress = false;
    options.PageNumberingFrom = 5;
    const QStringList lines = print(ApLayout::ItemBills);
    EXPECT_TRUE(lines[0].contains("Shree Traders"));
    // Only the third address line: one line, centred in 80.
    EXPECT_EQ(lines[1], apBlanks(34) + "Chandni Chowk" + apBlanks(33));
    EXPECT_EQ(lines[2], "");
    // The address line pushes the subject line from index 4 to 5.
    EXPECT_TRUE(lines[5].endsWith("Page : 1  "));
}

TEST_F(AnalysisPrint, AFileThatCannotBeWrittenLeavesWhatStoodThere)
{
    apItemBills();
    apRow({"05-06-2007", "Sale", "Gupta", "1", "1.00", "Pcs", "10.00"}, 1, 10);
    // Something that is not a file holds the name: the print fails and it stays.
    ASSERT_TRUE(QDir(programFolder()).mkpath(QStringLiteral("Anal.tmp/kept")));
    // A folder called Anal.tmp cannot be opened as a file. The folder inside it shows that a
    // failed print does not clear away what it found under the name.
    EXPECT_THROW(clsAnalysisPrint::Print(ApLayout::ItemBills, sheet, options), dvError);
    EXPECT_TRUE(QDir(programFile(QStringLiteral("Anal.tmp/kept"))).exists());
}

} // namespace
