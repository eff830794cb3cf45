#include "printing/InvoicePrintFixture.h"

#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"
#include "clsConfigDocDesignInv.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmUtilVchType.h"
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
    // The designed-format printing and the list of formats, as the program registers them.
    modPrintingWindows::Register();
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    setOption("S3", "P");
    // No format designed yet: the built-in layout.
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(printedNumbers(), QStringList{"S-1"});
    // One format and no default: the user picks it from the real list.
    const long plain = storeFormat(9, "Plain Format", false, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("PLAIN <INVOICE_NUMBER,6>\r\n"));
    });
    WindowsOpened lists({QStringLiteral("frmUtilVchType")});
    lists.whenShown = [plain](WindowsOpened::Opened& o) {
        auto* list = qobject_cast<frmUtilVchType*>(o.window.data());
        EXPECT_NE(list, nullptr);
        if (!list)
            return true;
        list->setMasterCode1(int(plain));
        list->accept();
        return false;
    };
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(lists.opened.size(), 1u);
    // The type's default format prints without a choice.
    storeFormat(9, "Sale Format", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("SALE <INVOICE_NUMBER,6>\r\n"));
    });
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(lists.opened.size(), 1u);
    // Designed formats switched off for the type: the built-in layout again.
    setInvoiceConfig(9, "B3 = False");
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(printedNumbers(), QStringList({"S-1", "S-1"}));
    const QString sent = clsPrintFile::Decode(lp.Printed());
    EXPECT_EQ(sent.count(QStringLiteral("PLAIN S-1")), 1) << sent.toStdString();
    EXPECT_EQ(sent.count(QStringLiteral("SALE S-1")), 1) << sent.toStdString();
    EXPECT_LT(sent.indexOf(QStringLiteral("PLAIN S-1")), sent.indexOf(QStringLiteral("SALE S-1")));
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
