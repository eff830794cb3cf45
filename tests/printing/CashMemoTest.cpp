#include "printing/InvoicePrintFixture.h"

#include "clsConfigFeatureSalesTax.h"
#include "printing/StandInPrinter.h"

#include <QFileInfo>

namespace {

// A sale of three items and a sundry to a party of the debtors, and one to the counter's cash
// account, in a shop whose address, telephone and tax number are set.
class CashMemoTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.general()->Load1();
        // Held by reference, so the assignments below change the company's own address; a copy
        // would leave the heading without them.
        clsCompany::CompanyAddress& address = company.object->Address();
        address.Address1 = QStringLiteral("12 Market Road");
        address.Address2 = QStringLiteral("Tesmapur");
        address.Address3 = QStringLiteral("Pin 400001");
        address.Telephone = QStringLiteral("2345678");
        company.object->setName1(QStringLiteral("Shree Traders"));
        company.salesTax()->setTinNumber(QStringLiteral("27AB1234"));
        addVoucher(601, 9, QDate(2007, 9, 3), "M-1", 1, kParty);
        addRow(601, 1, 1, kParty);
        // The items come to 1000 + 150 + 300 = 1450. That is the Total line checked below, so the
        // freight of 40 is not part of it.
        addItem(601, 1, kShoe, 2, 500, 1000, 1, 0, 0, 2);
        addItem(601, 2, kSandal, 1, 150, 150);
        addItem(601, 3, kSandal, 3, 100, 300);
        addSundry(601, 1, kFreight, 1, 40, 0);
        addVoucher(602, 9, QDate(2007, 9, 4), "M-2", 2, kCashParty);
        addRow(602, 1, 1, kCashParty);
        addItem(602, 1, kShoe, 1, 500, 500);
    }
    QString bold(const QString& text) const
    {
        return code(codes().P_FONT_BOLD_ON()) + text + code(codes().P_FONT_BOLD_OFF());
    }
    // Underline sits inside bold. The order of the codes matters because the line is compared as a
    // whole.
    QString titled(const char* title) const
    {
        return bold(code(codes().P_FONT_UNDERLINE_ON()) + title + code(codes().P_FONT_UNDERLINE_OFF()));
    }

    // Declared before the printer, so it exists before the printer is built and is destroyed after
    // it.
    StandInPrinter lp;
    clsPrintInvoice printer;
};

} // namespace

TEST_F(CashMemoTest, MemoOfACreditSaleByteForByteAndSentToThePrinter)
{
    MessageScript messages;
    ASSERT_TRUE(printer.PrintInvoice2(9, QStringLiteral("M-1")));
    StandInPrinter::WaitForJobs();
    EXPECT_EQ(printed(), golden("cash_memo.txt", printed()));
    EXPECT_EQ(lp.Printed(), printed());
    const QStringList lines = printedLines();
    // Stops the test on a wrong line count, since the checks below index straight into the list.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[1], QString(32, ' ') + titled("Credit Memo"));
    EXPECT_EQ(lines[6], bold("Bill No.       : ") + "       M-1" + code(codes().P_FONT_BOLD_ON()) + QString(35, ' ') +
                            "Dated : " + code(codes().P_FONT_BOLD_OFF()) + "03-09-2007");
    EXPECT_EQ(lines[7], bold("Party          : ") + "Ram Lal");
    EXPECT_EQ(lines[11], "   Formal Shoe" + QString(23, ' ') + "      2.00         500.00          1,000.00");
    // Three stock rows: the counter goes on from 3 to 7, five filler lines.
    EXPECT_EQ(lines.mid(14, 5), QStringList(5, QString()));
    EXPECT_TRUE(lines[20].contains("Total        1,450.00")) << Visible(lines[20]);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CashMemoTest, NothingSelectedPrintsNothingAndSaysSo)
{
    MessageScript messages;
    EXPECT_FALSE(printer.PrintInvoice2(9, QStringLiteral("M-9")));
    EXPECT_EQ(messages.texts(), QStringList{"No Data For Printing !!!"});
    EXPECT_FALSE(QFileInfo::exists(programFile("Inv.tmp")));
    // The wait matters here too: a job still on its way would make the empty call list pass by
    // chance.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(lp.Calls().isEmpty());
}

TEST_F(CashMemoTest, HeadingByTaxNumberTelephoneAndParty)
{
    const QString cash = titled("Cash Memo"), credit = titled("Credit Memo");
    const struct
    {
        const char* number;
        QString tin;
        QString telephone;
        QString titleLine;
        QString party;
        // Counts the lines that are not empty. The telephone adds one: 9 with it, 8 without.
        int lines;
    } cases[] = {
        {"M-2", "27AB1234", "2345678", "Tin Number : 27AB1234" + QString(9, ' ') + cash + " ", "Counter Cash", 9},
        {"M-1", "27AB1234", "", "Tin Number : 27AB1234" + QString(14, ' ') + credit, "Ram Lal", 8},
        {"M-2", "", "", QString(34, ' ') + cash + QString(35, ' '), "Counter Cash", 8},
    };
    for (const auto& c : cases) {
        company.salesTax()->setTinNumber(c.tin);
        company.object->Address().Telephone = c.telephone;
        // The heading prints the memo selected here, so the selection has to come first.
        ASSERT_TRUE(printer.SelectMemo(9, QString::fromLatin1(c.number)));
        clsPrintFile file(QStringLiteral("Head.tmp"));
        ASSERT_TRUE(file.Open());
        printer.PrintMemoHeading(file);
        // Closed before it is read back, so that the whole heading is in the file.
        ASSERT_TRUE(file.Close());
        QFile written(programFile("Head.tmp"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QStringList lines = clsPrintFile::Decode(written.readAll()).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), c.lines) << c.number;
        EXPECT_EQ(lines[0], c.titleLine) << c.number;
        // Counted from the end, because the telephone line shifts the positions counted from the
        // top.
        EXPECT_EQ(lines[lines.size() - 4], bold("Party : ") + c.party);
        EXPECT_EQ(lines.last(), QString(80, '-'));
    }
}
