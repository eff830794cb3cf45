/*
 * Checks the text that carrier invoices give when printed, once against a golden file and once by
 * phrases in a preview file. SetUp stores a default format and its design before each test, and
 * cprAddInvoice then enters invoices through the real window. The tests print them from the window
 * or from the print menu, with window steps and message answers prepared before the menu item is
 * triggered. The design's field widths decide the expected text, so a change to a width or to the
 * typed invoice changes the golden file and the phrases with it.
 */
#include "MainWindowFixture.h"
#include "printing/StandInPrinter.h"

#include "SmartTextBox.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsPrintFile.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceColumns.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

// Carrier invoices printed through their default designed format: from the window with Alt+P
// and from Transactions > Carrier > Print.
class CarrierPrintingTest : public OpenCompanyTest
{
protected:
    // Runs before each test. The format is saved first because the design is stored under the code
    // that the format has by then. Both saves are fatal assertions, and gtest skips the test body
    // when SetUp fails that way, so no test prints without a format.
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        clsConfigDocMaster format;
        format.setOperationMode(1);
        format.setName1(QStringLiteral("Lorry Receipt"));
        // The same 34 that the carrier vouchers carry as their VchType.
        format.setFormatType(34);
        format.setIsDefault(true);
        ASSERT_TRUE(format.Save());
        clsConfigDocDesignInv design;
        design.setCode(format.Code());
        // The number in a tag is the width of its field: with 12, the narration "First" is printed
        // as five letters and seven spaces before the next bar.
        design.setHeadder(QStringLiteral("<BOLD_ON>CARRIER NOTE<BOLD_OFF> <INVOICE_NUMBER,5>\r\nTo <PARTY_NAME,15>|"
                                         "<INVOICE_NARRATION,12>|<INVOICE_NARRATION_2,10>|"));
        design.setItemDetail(QStringLiteral("<ITEM_SERIAL,2,R> <ITEM_NAME,8>|<ITEM_Size,4>|<ITEM_Shade,4>|"
                                            "<ITEM_QTY,5.2,R>|<ITEM_PRICE,6.2,R>|<ITEM_AMOUNT,7.2,R>"));
        // Room for three item lines, while cprAddInvoice fills two.
        design.setItemDetailLines(3);
        design.setSubTotal(QStringLiteral("Qty <ITEM_TOTAL_QTY,6.2,R> Amount <ITEM_TOTAL_AMOUNT,8.2,R>"));
        design.setBillSundry(QStringLiteral("<BILL_SUNDRY_NAME,10> <BILL_SUNDRY_AMOUNT,7.2,R>"));
        design.setSundryDetailLines(2);
        design.setGrandTotal(QStringLiteral("Bill <ITEM_TOTAL_BILL_AMOUNT,8.2,R>"));
        design.setFooter(QStringLiteral("-- <PAGE_CURRENT> --"));
        ASSERT_TRUE(design.Save());
        m_cash = db().scalar("SELECT Name FROM Master WHERE Code = 56").toString();
    }
    // Fills the cells directly, without typing. Size and shade go into the two short narrations of
    // the line, which the design prints as ITEM_Size and ITEM_Shade.
    static void cprLine(VSFlexGrid& grid, int row, const char* description, const char* size, const char* shade,
                        const char* qty, const char* price, const char* amount)
    {
        namespace I = modCarrierColumns::Item;
        for (const auto& [c, text] : {std::pair{I::ItemName, description}, {I::ShortNarr1, size}, {I::ShortNarr2, shade},
                                      {I::Qty, qty}, {I::Price, price}, {I::Amount, amount}})
            grid.setTextMatrix(row, c, QString::fromLatin1(text));
    }
    // Transactions > Carrier > Add: an invoice of two lines for the cash party, saved with F12.
    void cprAddInvoice(const char* narration, const char* first, const char* amount)
    {
        // A single answer is queued, for the notice of the save. The check after the trigger
        // expects that text alone, so a further message during the entry fails the test.
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, modInvoiceColumns::Header::Party, m_cash);
            window->Text(modInvoiceColumns::Header::Narration)->setText(QString::fromLatin1(narration));
            window->Text(0)->setText(QStringLiteral("Handle with care"));
            cprLine(window->ItemGrid(), 1, first, "RK/7", "Box", "4", "20", amount);
            cprLine(window->ItemGrid(), 2, "Loading", "-", "Bag", "1", "15", "15");
            // Sums the typed amounts before the save; with the 80 that the tests pass and the
            // fixed 15 the bill is 95.
            window->DoAmountCalculation();
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    // A file that cannot be opened gives a readable text in place of empty bytes. The comparison
    // then fails and names the reason, even if nothing was printed.
    static QByteArray cprGolden(const char* name)
    {
        QFile file(QDir(testSourceFolder(QStringLiteral("shell/golden"))).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }

    // Name of the party chosen in each invoice, read from the company's own masters at the end of
    // SetUp.
    QString m_cash;
};

} // namespace

TEST_F(CarrierPrintingTest, AltPInAStoredCarrierInvoicePrintsItThroughTheDefaultFormat)
{
    cprAddInvoice("By lorry", "Cartons", "80");
    const QString number = db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = 34").toString();
    StandInPrinter lp;
    // One answer for the print question and one for the quit question, in the order in which they
    // are expected below.
    MessageScript answers({0, 0});
    ModalDriver driver({[&](QWidget* w) {
                            type(w, "txtSmartText_1", number);
                            pressKey(w, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                            auto* window = qobject_cast<frmTransCarrier*>(w);
                            ASSERT_NE(window, nullptr);
                            window->Text(modInvoiceColumns::Header::Narration)->setFocus();
                            QTest::keyClick(window->Text(modInvoiceColumns::Header::Narration), Qt::Key_P,
                                            Qt::AltModifier);
                            // Waits for the print job before the window is closed, so that the
                            // text is complete when it is compared.
                            StandInPrinter::WaitForJobs();
                            w->close();
                        },
                        [](QWidget* w) { w->close(); }});
    main->MenuItem(QStringLiteral("mnuTransCarrier"), 2)->trigger();
    EXPECT_EQ(shown(answers), (QStringList{"Do You Want Print Now ???", "Do You Want Quit Now ???"}));
    EXPECT_EQ(lp.Printed(), cprGolden("carrier_window_print.txt")) << lp.Printed().toStdString();
}

// Three invoices are saved and the range 1 to 2 is asked for. The first two must be found and the
// third must not, which shows that the upper end of the range is kept.
TEST_F(CarrierPrintingTest, ThePrintMenuPreviewsTheCarrierInvoicesOfANumberRange)
{
    cprAddInvoice("First", "Cartons", "80");
    cprAddInvoice("Second", "Bales", "80");
    cprAddInvoice("Third", "Crates", "80");
    QString previewed;
    MessageScript answers;
    ModalDriver driver({[&](QWidget* w) {
                            chooseIn(w, 4, QStringLiteral("Code"));
                            auto* start = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                            start->setFocus();
                            // Emptied first, so that the typed digit stands alone and is not added
                            // to a number already in the field.
                            start->clear();
                            QTest::keyClicks(start, "1");
                            QTest::keyClick(start, Qt::Key_Return);
                            auto* end = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_2"));
                            end->setFocus();
                            end->clear();
                            QTest::keyClicks(end, "2");
                            pressKey(w, Qt::Key_F12);
                        },
                        [&](QWidget* preview) {
                            // Only the file's name is taken from the preview. The text is read
                            // from the file after the windows have closed.
                            previewed = preview->property("FileName").toString();
                            pressKey(preview, Qt::Key_Escape);
                        },
                        [&](QWidget* w) { pressEscTwice(w); }});
    main->MenuItem(QStringLiteral("mnuTransCarrier"), 21)->trigger();
    EXPECT_EQ(previewed, "Inv.tmp");
    EXPECT_FALSE(shown(answers).contains(QStringLiteral("No Data For Printing !!!")));
    // The preview file holds its text in encoded form, so it is decoded before phrases are looked
    // for.
    const QString printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("Inv.tmp"))));
    EXPECT_TRUE(printed.contains(QStringLiteral("|First       |"))) << printed.toStdString();
    // Follows the item design: serial 1 right-aligned in two places, a space, "Bales" filled up to
    // eight, then size and shade in four places each. The serial is 1 again because each invoice
    // counts its own lines.
    EXPECT_TRUE(printed.contains(QStringLiteral(" 1 Bales   |RK/7|Box |")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Third")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Crates")));
}
