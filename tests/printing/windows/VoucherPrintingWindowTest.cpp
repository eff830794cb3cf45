#include "printing/InvoicePrintFixture.h"
#include "printing/StandInPrinter.h"
#include "support/ModalDriver.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"
#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The same number serves as the window's form type, the MasterType in PrintConfig and the type a
// designed format belongs to, so the three must agree.
constexpr int kVpwReceipt = 14;

// A stored receipt in a new company whose printing is set up as the program sets it up.
class VoucherPrintingWindowTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.LoadAll();
        company.general()->Load1();
        frmTransVoucherAdd::Register();
        modPrintingWindows::Register();
        company.object->setCurrentDate(QStringLiteral("15-05-2007"));
        // Any row already there for this type is removed first, so the insert below leaves just
        // one. Its B3 of False selects the plain voucher layout; the tests of designed formats set
        // it to True.
        exec(QStringLiteral("Delete From PrintConfig Where MasterCode = 1 And MasterType = %1").arg(kVpwReceipt));
        exec(QStringLiteral("Insert Into PrintConfig (MasterCode, MasterType, S21, S51, S52, B1, B3) "
                            "Values (1, %1, 'RECEIPT', 'Dr/Cr', '', False, False)")
                 .arg(kVpwReceipt));
        addVoucher(901, kVpwReceipt, QDate(2007, 5, 15), QStringLiteral("RC-1"), 1, kParty, QStringLiteral("rent"));
        // The sign of Value1 gives the side: -250 prints as a debit of Counter Cash, +250 as a
        // credit of Ram Lal. The two rows add up to zero.
        addRow(901, 1, 1, kCashParty, {{"Value1", -250.0}});
        addRow(901, 1, 2, kParty, {{"Value1", 250.0}});
    }
    void TearDown() override
    {
        // Undoes the registration made in SetUp, so the opener does not outlast the test.
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        InvoicePrintTest::TearDown();
    }
};

} // namespace

// Alt+P on a stored receipt, answered Yes, writes "Vch.tmp" with its lines and sends it to
// the printer.
TEST_F(VoucherPrintingWindowTest, AltPOnAStoredReceiptWritesAndPrintsVchTmp)
{
    frmTransVoucherAdd w;
    w.setFormType(kVpwReceipt);
    // Type and code are both given before the window is shown, so that it opens on stored voucher
    // 901 and not on a new one.
    w.setInvoiceCode(901);
    ASSERT_TRUE(WindowKeys::Show(w));
    StandInPrinter lp;
    // The single scripted answer, 0, is the Yes to the print question; texts() later shows that
    // this was the only message.
    MessageScript yes({0});
    // Lets pending events run so that the focus has settled, because the key goes to whichever
    // widget holds it.
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(yes.texts(), QStringList{"Do You Want Print Now ???"});
    QFile file(programFile(QStringLiteral("Vch.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = clsPrintFile::Decode(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.filter(QStringLiteral("Counter Cash")).size(), 1);
    // value(0) gives an empty string when no line matches, so a missing party fails the check
    // instead of reading past the list.
    EXPECT_TRUE(lines.filter(QStringLiteral("Ram Lal")).value(0).startsWith(QStringLiteral("Cr     Ram Lal")));
    EXPECT_EQ(lines.filter(QStringLiteral("RC-1")).size(), 1);
    // Printing may still be under way when the key press returns, so the jobs are waited for
    // before Printed() is read.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(clsPrintFile::Decode(lp.Printed()).contains(QStringLiteral("Counter Cash")));
}

// A receipt type that prints through its default designed format does so on Alt+P.
TEST_F(VoucherPrintingWindowTest, AltPPrintsThroughTheDefaultDesignedFormat)
{
    clsConfigDocMaster master;
    master.setOperationMode(1);
    master.setName1(QStringLiteral("Slip"));
    master.setFormatType(kVpwReceipt);
    master.setIsDefault(true);
    ASSERT_TRUE(master.Save());
    clsConfigDocDesignInv design;
    // The format has to be saved first: its code ties the design to it.
    design.setCode(master.Code());
    design.Load1();
    design.setHeadder(QStringLiteral("Receipt <VOUCHER_NUMBER>"));
    // The numbers are column widths. "Ram Lal" is filled to 14, then come a blank, "CR", a blank
    // and "250.00" set right in 8 places. On the debit line the credit field stays as 8 blanks,
    // which is why the expected text below ends in 9 spaces after "DR".
    design.setItemDetail(QStringLiteral("<PARTY_NAME,14> <AMOUNT_TAG_DR_CR,2> <VOUCHER_AMOUNT_CREDIT,8.2,R>"));
    ASSERT_TRUE(design.Save());
    exec(QStringLiteral("Update PrintConfig Set B3 = True Where MasterCode = 1 And MasterType = %1").arg(kVpwReceipt));
    frmTransVoucherAdd w;
    w.setFormType(kVpwReceipt);
    w.setInvoiceCode(901);
    ASSERT_TRUE(WindowKeys::Show(w));
    StandInPrinter lp;
    MessageScript yes({0});
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QFile file(programFile(QStringLiteral("Vch.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(clsPrintFile::Decode(file.readAll()).split(QStringLiteral("\r\n")),
              QStringList({"Receipt RC-1", "Counter Cash   DR         ", "Ram Lal        CR   250.00", ""}));
    // The file alone is compared here; the job is still waited out while lp exists.
    StandInPrinter::WaitForJobs();
}

// Designed formats without a default: Alt+P offers the receipt's formats in the chooser headed
// "Print Format"; left without a choice, nothing is printed.
TEST_F(VoucherPrintingWindowTest, AltPOffersTheFormatsUnderThePrintFormatHeading)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    exec(QStringLiteral("Update PrintConfig Set B3 = True Where MasterCode = 1 And MasterType = %1").arg(kVpwReceipt));
    // ParentGrp links the format to the receipt type, and B2 at 0 leaves it without the default
    // mark, so the window has to ask which format to use.
    exec(QStringLiteral("Insert Into Master (Code, MasterType, Name, ParentGrp, B2) Values (8802, 110, 'Slip', %1, 0)")
             .arg(kVpwReceipt));
    frmTransVoucherAdd w;
    w.setFormType(kVpwReceipt);
    w.setInvoiceCode(901);
    ASSERT_TRUE(WindowKeys::Show(w));
    QString heading;
    MessageScript yes({0});
    {
        // The chooser is modal, so this runs while the key press below is still being handled. The
        // heading is copied out here because the chooser is closed by the time it is compared.
        ModalDriver driver({[&](QWidget* chooser) {
            heading = chooser->property("FormHeadder").toString();
            auto* box = chooser->findChild<SmartTextBox*>();
            ASSERT_NE(box, nullptr);
            box->setFocus();
            // With the box emptied, Escape leaves the chooser without a format picked.
            box->clear();
            QTest::keyClick(box, Qt::Key_Escape);
        }});
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    }
    EXPECT_EQ(heading, "Print Format");
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Vch.tmp"))));
    // TearDown removes only the voucher window's opener, so this one is removed here.
    clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
}

// A sales return voucher, new, printed on saving by the option of the sales vouchers: it goes
// to the printer in the voucher layout.
TEST_F(VoucherPrintingWindowTest, ASalesReturnVoucherPrintsOnSavingByTheSalesVouchersOption)
{
    company.account()->setMaintainSalesPurchVoucher(true);
    company.account()->setBillByBill(false);
    company.account()->setMaintainVoucherSeries(false);
    constexpr qint32 sales = 6120;
    addMaster(sales, 2, QStringLiteral("Counter Sales"), 22);
    exec(QStringLiteral("Delete From PrintConfig Where MasterCode = 1 And MasterType = 29"));
    // This row gives type 29 its layout, and its S21 is the heading looked for in the printout.
    // Whether saving prints at all is decided by another row, changed next.
    exec(QStringLiteral("Insert Into PrintConfig (MasterCode, MasterType, S21, S51, S52, B1, B3) "
                        "Values (1, 29, 'SALES RETURN', 'Dr/Cr', '', False, False)"));
    exec("Update PrintConfig Set S13 = 'P' Where MasterCode = 1001 And MasterType = 0");
    frmTransVoucherAdd w;
    w.setFormType(29);
    ASSERT_TRUE(WindowKeys::Show(w));
    VSFlexGrid* g = w.VoucherGrid();
    // Fills a grid row with the account's name, code and code string, the name and code string
    // looked up in Master, and then recalculates the totals, as setting cells from code does not
    // go through typing.
    const auto line = [&](int row, const char* side, qint32 account, const char* debit, const char* credit) {
        g->setTextMatrix(row, frmTransVoucherAdd::ColSide, QString::fromLatin1(side));
        g->setTextMatrix(row, frmTransVoucherAdd::ColAccount,
                         db().scalar("SELECT Name FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, frmTransVoucherAdd::ColAccountCode, QString::number(account));
        g->setTextMatrix(row, frmTransVoucherAdd::ColCodeString,
                         db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, frmTransVoucherAdd::ColDebit, QString::fromLatin1(debit));
        g->setTextMatrix(row, frmTransVoucherAdd::ColCredit, QString::fromLatin1(credit));
        w.CalculateTotal();
    };
    // Credit 40.00 to the party and debit 40.00 to the sales account, so the voucher balances and
    // can be saved.
    line(1, "C", kParty, "", "40.00");
    line(2, "D", sales, "40.00", "");
    StandInPrinter lp;
    MessageScript ok({0});
    QWidget* date = w.Text(frmTransVoucherAdd::VchDate);
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F12);
    QApplication::processEvents();
    // The saved message is the only one: printing on saving asks no question, unlike Alt+P.
    EXPECT_EQ(ok.texts(), QStringList{"Voucher Successfully Saved"});
    StandInPrinter::WaitForJobs();
    const QString printed = clsPrintFile::Decode(lp.Printed());
    EXPECT_TRUE(printed.contains(QStringLiteral("Counter Sales"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("SALES RETURN"))) << printed.toStdString();
}
