#include "printing/InvoicePrintFixture.h"
#include "printing/StandInPrinter.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigPrintControl.h"
#include "clsConfigFeatureInventory.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmPrintPreview.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace dsgCol = modInvoiceColumns;

// The bar after the party field makes its padding visible: "Ram Lal" has 7 letters, so a width of
// 12 puts 5 blanks before it.
const char* const kDsgHeader = "<BOLD_ON>TAX INVOICE<BOLD_OFF> No <INVOICE_NUMBER> of <INVOICE_DATE>\r\n"
                               "To <PARTY_NAME,12>|by <SYSTEM_USER_NAME>";

// A new company whose sales print through a designed format marked as their default.
class DesignedInvoiceWindowTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.LoadAll();
        frmTransInvAdd::Register();
        // As the program does at start.
        modPrintingWindows::Register();
        // The folder has to exist first, since opening a file for writing creates the file but no
        // directories. The temporary QFile closes at the end of its statement and leaves an empty
        // file.
        QDir().mkpath(programFile(QStringLiteral("Design")));
        QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
        // Both tests expect this date on the invoice, printed with slashes as 15/05/2007.
        company.object->setCurrentDate(QStringLiteral("15-05-2007"));
        company.account()->setMaintainVoucherSeries(false);
        company.account()->setMaintainSalesPurchType(false);
        company.account()->setBillByBill(false);
        company.inventory()->setMaintainMultiGodown(false);
        company.inventory()->setSalePurchAccountOfVoucher(false);
        // Lowest code of master type 8, which saveSale puts in the item row as its unit. Without
        // such a row the conversion would give 0.
        m_unit = db().scalar("SELECT MIN(Code) FROM Master WHERE MasterType = 8").toInt();
        clsConfigDocMaster format;
        format.setOperationMode(1);
        format.setName1(QStringLiteral("Counter Bill"));
        format.setFormatType(9);
        format.setIsDefault(true);
        // The format is saved before the design because the design is stored under the code read
        // from it. A failed assertion here leaves SetUp and skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(format.Save());
        clsConfigDocDesignInv design;
        design.setCode(format.Code());
        design.setHeadder(QString::fromLatin1(kDsgHeader));
        // The number before the point is the whole field width, the one after it the decimals: 9.2
        // turns 250 into three blanks and "250.00".
        design.setItemDetail(QStringLiteral("  <ITEM_NAME,10> <ITEM_QTY,6.2,R> <ITEM_AMOUNT,9.2,R>"));
        design.setGrandTotal(QStringLiteral("  Total <ITEM_TOTAL_BILL_AMOUNT,10.2,R>"));
        ASSERT_TRUE(design.Save());
    }
    void TearDown() override
    {
        // The printer hook and the opener's entry are set through static calls, not held by the
        // fixture, so they are undone here lest they outlast the test.
        modInvoicePrinting::SetDesignedFormatPrinter(nullptr);
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        InvoicePrintTest::TearDown();
    }
    // A sale typed into the window and saved with F12's command; the answers to its messages.
    QStringList saveSale(frmTransInvAdd& w, const QString& number, double quantity, double price,
                         std::vector<int> answers)
    {
        modEntryFunction::DataCombo_Let(*w.Combo(dsgCol::Header::Party), *w.ComboList(dsgCol::Header::Party),
                                        QStringLiteral("Ram Lal"));
        w.Text(dsgCol::Header::VchNo)->setText(number);
        VSFlexGrid& g = w.ItemGrid();
        g.setTextMatrix(1, dsgCol::Item::ItemName, QStringLiteral("Shoe"));
        g.setTextMatrix(1, dsgCol::Item::Size, QStringLiteral("None"));
        g.setTextMatrix(1, dsgCol::Item::Shade, QStringLiteral("None"));
        g.setTextMatrix(1, dsgCol::Item::ItemCode, QString::number(kShoe));
        g.setTextMatrix(1, dsgCol::Item::UnitCode, QString::number(m_unit));
        g.setTextMatrix(1, dsgCol::Item::Qty, QString::number(quantity, 'f', 2));
        g.setTextMatrix(1, dsgCol::Item::Price, QString::number(price, 'f', 2));
        g.setTextMatrix(1, dsgCol::Item::RateFactor, QStringLiteral("1"));
        g.setTextMatrix(1, dsgCol::Item::InventoryCode, QStringLiteral("1"));
        // The cells were set by code, so the calculations are called explicitly, the row before
        // the bill: 2 at 125 gives the 250.00 that the item line and the total both show.
        w.DoItemCalculate(1, dsgCol::Item::Price);
        w.DoAmountCalculation();
        // Must exist before the save, which shows its messages while it runs. The check after it
        // is an EXPECT because a fatal assertion cannot be used in a function that returns a
        // value.
        MessageScript script(std::move(answers));
        EXPECT_TRUE(w.SaveCommand());
        return script.texts();
    }
    // Updates the stored setting directly, so it has an effect only if the print control row
    // already exists. Both tests call it before they create the window.
    void printOption(const char* option)
    {
        db().execute(QStringLiteral("UPDATE PrintConfig SET S%1 = ? WHERE MasterCode = ? AND MasterType = 0")
                         .arg(clsConfigPrintControl::ItemSerialColumn(9)),
                     {QString::fromLatin1(option), qint64(clsConfigPrintControl::PrintingControlCode)});
    }
    // Empty parts are kept, so blank lines count and the indexes match the printed line numbers.
    static QStringList lines(const QByteArray& bytes)
    {
        return clsPrintFile::Decode(bytes).split(QStringLiteral("\r\n"));
    }
    qint32 m_unit = 0;
};

} // namespace

TEST_F(DesignedInvoiceWindowTest, ASavedSalePrintsThroughTheDefaultFormatAfterYes)
{
    printOption("A");
    frmTransInvAdd w;
    w.setFormType(9);
    ASSERT_TRUE(WindowKeys::Show(w));
    // Set up before the save, because answering the second message with 0 starts the printing from
    // within it.
    StandInPrinter lp;
    EXPECT_EQ(saveSale(w, QStringLiteral("B-7"), 2, 125, {0, 0}),
              QStringList({"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    StandInPrinter::WaitForJobs();
    const QStringList printed = lines(lp.Printed());
    // Fatal, so that the indexing below cannot run past the end of a short printout.
    ASSERT_GE(printed.size(), 4);
    // Bold on and off arrive as ESC G and ESC H. The hex escapes end where they should only
    // because G and H are not hex digits; a letter from A to F would be read into the number.
    EXPECT_EQ(printed[0], clsPrintFile::Decode("\x1bGTAX INVOICE\x1bH No B-7 of 15/05/2007"));
    EXPECT_EQ(printed[1], QStringLiteral("To Ram Lal     |by Owner"));
    EXPECT_EQ(printed[2], QStringLiteral("  Shoe         2.00    250.00"));
    EXPECT_TRUE(lines(lp.Printed()).contains(QStringLiteral("  Total     250.00"))) << lp.Printed().toStdString();
}

TEST_F(DesignedInvoiceWindowTest, ARangePrintsThroughTheFormatIntoThePreview)
{
    printOption("N");
    {
        frmTransInvAdd w;
        w.setFormType(9);
        ASSERT_TRUE(WindowKeys::Show(w));
        // With option N one answer is enough for each save, as no print question follows.
        saveSale(w, QStringLiteral("B-1"), 1, 40, {0});
        saveSale(w, QStringLiteral("B-2"), 3, 10, {0});
    }
    QString shown;
    // The preview is modal, so its handler is prepared before PrintRange is called. It copies the
    // text while the window is alive, then closes it so that the call can return.
    ModalDriver driver({[&](QWidget* window) {
        auto* preview = qobject_cast<frmPrintPreview*>(window);
        ASSERT_NE(preview, nullptr);
        shown = preview->txtPage()->toPlainText();
        window->close();
    }});
    clsPrintInvoice printer;
    // The zero bounds and empty values leave the range open: both sales saved above are expected
    // in the preview.
    modInvoicePrinting::Range all{QStringLiteral("Code"), 0, 0, {}, {}, 0};
    EXPECT_TRUE(modInvoicePrinting::PrintRange(nullptr, printer, 9, all, QStringLiteral("Sales Invoice")));
    // Here the heading reads straight through, without the ESC codes that the printer receives
    // around TAX INVOICE.
    EXPECT_TRUE(shown.contains(QStringLiteral("TAX INVOICE No B-1 of 15/05/2007"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("TAX INVOICE No B-2 of 15/05/2007"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("  Shoe         3.00     30.00"))) << shown.toStdString();
}
