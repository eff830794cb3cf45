#include "printing/InvoicePrintFixture.h"

#include "SmartTextBox.h"
#include "clsConfigDocDesignInv.h"
#include "clsWindowOpener.h"
#include "frmUtilVchType.h"
#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"
#include "printing/StandInPrinter.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"

#include <QTest>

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
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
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
    // The designed-format printing, as the program installs it at start, and the real list of
    // formats the user picks from (registered as the program registers it).
    modPrintingWindows::Register();
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    setOption("S3", "P");
    // Every list of formats offered is noted; outside the pick below it is closed at once.
    bool picking = false;
    WindowsOpened lists({QStringLiteral("frmUtilVchType")});
    lists.whenShown = [&picking](WindowsOpened::Opened&) { return !picking; };

    // No format designed yet: the built-in layout.
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_TRUE(lists.opened.empty());
    // Formats none of which is the type's default: the user picks one from the list of the
    // type's formats, typing its name, and that one prints.
    for (const char* name : {"Bulk Format", "Plain Format"})
        storeFormat(9, name, false, [name](clsConfigDocDesignInv& d) {
            d.setHeadder(QString::fromLatin1(name).toUpper() + QStringLiteral(" <INVOICE_NUMBER>"));
            d.setItemDetail(QStringLiteral("  <ITEM_NAME,10> <ITEM_AMOUNT,9.2,R>"));
        });
    picking = true;
    {
        ModalDriver driver({[](QWidget* list) {
            ASSERT_EQ(list->objectName(), "frmUtilVchType");
            auto* box = list->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo"));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            WindowKeys::Type(box, QStringLiteral("Plain Format"));
            QTest::keyClick(box, Qt::Key_Return);
            if (list->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        }});
        EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    }
    picking = false;
    ASSERT_EQ(lists.opened.size(), 1u);
    EXPECT_EQ(lists.opened[0].properties.value("FormType").toInt(), 49);
    EXPECT_EQ(lists.opened[0].properties.value("FormString").toString(), "9");
    // The type's default format prints without a choice.
    storeFormat(9, "Sale Format", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("SALE FORMAT <INVOICE_NUMBER>"));
        d.setItemDetail(QStringLiteral("  <ITEM_NAME,10> <ITEM_AMOUNT,9.2,R>"));
    });
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    // Designed formats switched off for the type: the built-in layout again.
    setInvoiceConfig(9, "B3 = False");
    EXPECT_TRUE(modInvoicePrinting::AfterSave(nullptr, printer, 9, 501));
    EXPECT_EQ(lists.opened.size(), 1u);

    // The built-in layout printed the first and the last time only, each time the saved voucher.
    EXPECT_EQ(printedNumbers(), QStringList({"S-1", "S-1"}));
    // Each print reached the printer once, in turn, as what it printed then.
    EXPECT_EQ(lp.CallsByName(), QStringList(4, QStringLiteral("-o raw Inv.tmp")));
    QStringList prints;
    for (const QString& line : clsPrintFile::Decode(lp.Printed()).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String(" 1.")))
            prints << QStringLiteral("built-in ") + line.section(' ', -1);
        else if (line.contains(QLatin1String(" FORMAT ")))
            prints << line;
    }
    EXPECT_EQ(prints, QStringList({"built-in S-1", "PLAIN FORMAT S-1", "SALE FORMAT S-1", "built-in S-1"}))
        << Visible(clsPrintFile::Decode(lp.Printed()));
    EXPECT_EQ(clsPrintFile::Decode(lp.Printed()).count(QStringLiteral("  Shoe          100.00")), 2);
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
