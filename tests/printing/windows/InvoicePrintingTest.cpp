#include "printing/InvoicePrintFixture.h"

#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"
#include "printing/StandInPrinter.h"
#include "support/WindowsOpened.h"

namespace {

// Two saved sales in text-mode printing; the printer stands in for lp.
class InvoicePrintingTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.general()->Load1();
        addVoucher(501, 9, QDate(2007, 6, 20), "S-1", 1, kParty);
        addRow(501, 1, 1, kParty);
        addItem(501, 1, kShoe, 1, 100, 100);
        addVoucher(502, 9, QDate(2007, 7, 1), "S-2", 2, kParty);
        addRow(502, 1, 1, kParty);
        addItem(502, 1, kSandal, 1, 50, 50);
    }
    void TearDown() override
    {
        modInvoicePrinting::SetDesignedFormatPrinter(nullptr);
        InvoicePrintTest::TearDown();
    }
    void setOption(const char* column, const char* value) const
    {
        exec(QStringLiteral("Update PrintConfig Set %1 = '%2' Where MasterCode = 1001 And MasterType = 0")
                 .arg(QLatin1String(column), QLatin1String(value)));
    }
    // The voucher numbers the printer was given.
    QStringList printedNumbers() const
    {
        StandInPrinter::WaitForJobs();
        QStringList numbers;
        for (const QString& line : clsPrintFile::Decode(lp.Printed()).split("\r\n"))
            if (line.startsWith(" 1."))
                numbers << line.section(' ', -1);
        return numbers;
    }

    StandInPrinter lp;
    clsPrintInvoice printer;
};

} // namespace

TEST_F(InvoicePrintingTest, AfterSaveFollowsTheTypedCommandOrTheSalesOption)
{
    const struct
    {
        const char* option;
        const char* command;
        std::vector<int> answers;
        QStringList asked;
        bool printed;
    } cases[] = {
        {"P", "", {}, {}, true},
        {"A", "", {0}, {"Do You Want Print Now ???"}, true},
        {"A", "", {1}, {"Do You Want Print Now ???"}, false},
        {"N", "", {}, {}, false},
        {"a", "", {}, {}, false},
        {"N", "SAVEPRINT", {}, {}, true},
        {"P", "SAVE", {}, {}, false},
    };
    for (const auto& c : cases) {
        setOption("S3", c.option);
        const QStringList before = printedNumbers();
        MessageScript messages(c.answers);
        EXPECT_EQ(modInvoicePrinting::AfterSave(nullptr, printer, 9, 502, QString::fromLatin1(c.command)), c.printed)
            << c.option << " " << c.command;
        EXPECT_EQ(messages.texts(), c.asked) << c.option << " " << c.command;
        EXPECT_EQ(printedNumbers().size() - before.size(), c.printed ? 1 : 0) << c.option << " " << c.command;
    }
    EXPECT_EQ(printedNumbers().last(), "S-2");
}

TEST_F(InvoicePrintingTest, DesignedFormatsGoToTheirPrinterOnceOneIsInstalled)
{
    setOption("S3", "P");
    std::vector<long> formats;
    modInvoicePrinting::SetDesignedFormatPrinter([&formats](clsPrintInvoice& p, long vchType, long format) {
        EXPECT_EQ(p.VchCode(), 501);
        EXPECT_EQ(vchType, 9);
        formats.push_back(format);
        return true;
    });
    // No format designed yet: the built-in layout.
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_TRUE(formats.empty());
    exec("Insert Into Master (Code, MasterType, Name, ParentGrp, B2) Values (8800, 110, 'Plain Format', 9, False)");
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    exec("Insert Into Master (Code, MasterType, Name, ParentGrp, B2) Values (8801, 110, 'Sale Format', 9, True)");
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    setInvoiceConfig(9, "B3 = False");
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(formats, std::vector<long>({0, 8801}));
    EXPECT_EQ(printedNumbers(), QStringList({"S-1", "S-1"}));
}

TEST_F(InvoicePrintingTest, AccountingVouchersAskByTheirOwnColumn)
{
    setOption("S8", "A");
    MessageScript messages({0, 1});
    EXPECT_TRUE(modInvoicePrinting::VoucherWantsPrint(nullptr, 14));
    EXPECT_FALSE(modInvoicePrinting::VoucherWantsPrint(nullptr, 14));
    EXPECT_FALSE(modInvoicePrinting::VoucherWantsPrint(nullptr, 33));
    EXPECT_EQ(messages.texts(), QStringList(2, "Do You Want Print Now ???"));
}

TEST_F(InvoicePrintingTest, RangesArePreviewedAndAnEmptyOneSaysSo)
{
    // The preview window, as the program registers it.
    modPrintingWindows::Register();
    WindowsOpened windows({"frmPrintPreview"});
    modInvoicePrinting::Range byCode{QStringLiteral("Code"), 0, 0, {}, {}, 0};
    MessageScript messages;
    EXPECT_TRUE(modInvoicePrinting::PrintRange(nullptr, printer, 9, byCode, QStringLiteral("Sales Invoice")));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].properties.value("FileName").toString(), "Inv.tmp");
    EXPECT_EQ(windows.opened[0].properties.value("WindowCaption").toString(), "Sales Invoice");
    EXPECT_EQ(windows.opened[0].properties.value("NoOfCopies").toInt(), 1);
    QStringList numbers;
    for (const QString& line : printedLines())
        if (line.startsWith(" 1."))
            numbers << line.section(' ', -1);
    EXPECT_EQ(numbers, QStringList({"S-1", "S-2"}));

    modInvoicePrinting::Range byDate{QStringLiteral("Date"), 0, 0, QDate(2007, 8, 1), QDate(2007, 8, 31), 0};
    EXPECT_FALSE(modInvoicePrinting::PrintRange(nullptr, printer, 9, byDate, QStringLiteral("Sales Invoice")));
    EXPECT_EQ(messages.texts(), QStringList{"No Data For Printing !!!"});
    modInvoicePrinting::Range other{QStringLiteral("Series"), 0, 0, {}, {}, 0};
    EXPECT_FALSE(modInvoicePrinting::PrintRange(nullptr, printer, 9, other, QStringLiteral("Sales Invoice")));
    EXPECT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(messages.texts().size(), 1);
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(lp.Calls().isEmpty());
}
