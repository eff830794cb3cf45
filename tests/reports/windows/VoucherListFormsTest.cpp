/*
 * Drives the list of received sales-tax forms (type 21) with key presses and checks what it shows,
 * prints and changes in the database. The fixture inserts forms and their bills straight into the
 * tables, then OpenVoucherList opens the window, runs the test's lambda and closes the list with
 * Esc. Windows and message boxes that a key brings up are answered by a ModalDriver or
 * MessageScript, which has to exist before that key is pressed. Results in the tables and in the
 * print file are read once the list has closed.
 */
#include "../BooksFixture.h"

#include "MessageScript.h"
#include "VoucherListOpen.h"
#include "ModalDriver.h"
#include "NewCompanyCodes.h"
#include "TestEnvironment.h"
#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "frmTransFormsAdd.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QTest>

namespace {

// The lists of sales-tax forms received and issued, opened as the range window and the forms
// window open them, with the windows the program registers.
class VchListForms : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // Sixty lines leave room for the preview test to print; the short-page test lowers the
        // value before it opens the list.
        company->ConfigGenral()->setLinePerPage(60);
        modReportWindows::Register();
        modPrintingWindows::Register();
        frmTransFormsAdd::Register();
    }
    void TearDown() override
    {
        // The registry is reached through static calls, so a name left in it would still be there
        // for the next test in the same process.
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions", "frmTransFormsAdd"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        BooksTest::TearDown();
    }
    // A form voucher received from Ram Lal covering the bills given (code and amount).
    void vlfForm(qint32 code, const QDate& date, const QString& number, const QString& narration,
                 const std::vector<std::pair<qint32, double>>& bills)
    {
        // With an empty bills vector this is the only row written, which gives a form that covers
        // nothing.
        db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo, PartyCode, FormCode, Nar1, Stamp) "
                     "VALUES (?, 21, ?, ?, ?, ?, ?, 1)",
                     {code, date, number, kParty, kFormC, narration});
        int line = 0;
        for (const auto& [bill, amount] : bills) {
            // FormRecStatus of the bill holds the code of the form that covers it: bill 701 under
            // form 1 stores 1. Deleting the form has to set it back to 0.
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM3, FormRecAmt, "
                         "FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, ?, ?)",
                         {bill, date, QStringLiteral("S-%1").arg(bill), kParty, kFormC, amount, code});
            // Trans9 links the form to each bill; SrNo starts at 1 because line is raised before
            // it is used.
            db().execute("INSERT INTO Trans9 (VchCode, PartyCode, FormCode, SrNo, VchType, VchDate, FormNo, BillCode, "
                         "Amount) VALUES (?, ?, ?, ?, 21, ?, ?, ?, ?)",
                         {code, kParty, kFormC, ++line, date, number, bill, amount});
        }
    }
    void vlfOpen(const std::function<void(frmDisplayVoucher&)>& check)
    {
        OpenVoucherList(21, {{QStringLiteral("SeriesName"), QStringLiteral("-ALL-")}, {QStringLiteral("SeriesCode"), 0}},
                        check);
    }
    static QStringList vlfRow(frmDisplayVoucher& w, int row)
    {
        QStringList out;
        for (int c = 0; c < w.Grid()->Cols(); ++c)
            out << w.Grid()->TextMatrix(row, c);
        return out;
    }
};

TEST_F(VchListForms, TheFormsAreListedWithTheirBillsTotalAndFormCaption)
{
    // The later form goes in first, so the expected row order cannot come from the order of
    // insertion.
    vlfForm(2, day(9), "C/2", "", {});
    vlfForm(1, day(5), "C/1", "by hand", {{701, 1000}, {702, 500}});
    vlfOpen([&](frmDisplayVoucher& w) {
        EXPECT_EQ(w.windowTitle(), "List Of Forms Received");
        EXPECT_EQ(w.Label(2)->text(), "Form Name : -ALL-");
        // Header and two forms: there is no total row here, the sum stands in Label(5) instead.
        ASSERT_EQ(w.Grid()->Rows(), 3);
        // The two bills of 1000 and 500 add up to the 1,500.00 of the one row.
        EXPECT_EQ(vlfRow(w, 1), (QStringList{"05-06-2007", "C/1", "Ram Lal", "by hand", "1,500.00", "1", "C"}));
        // A form whose bills total nothing shows no amount.
        EXPECT_EQ(vlfRow(w, 2), (QStringList{"09-06-2007", "C/2", "Ram Lal", "", "", "2", "C"}));
        EXPECT_EQ(w.Label(5)->text(), "No of Display Records : 2      Total Amount : 1,500.00");
    });
}

TEST_F(VchListForms, EnterOpensTheFormAndAltDDeletesItFreeingItsBills)
{
    vlfForm(1, day(5), "C/1", "", {{701, 1000}});
    vlfForm(2, day(9), "C/2", "", {{702, 400}});
    vlfOpen([&](frmDisplayVoucher& w) {
        QString caption;
        {
            // The entry window closes with the quit question answered Yes.
            MessageScript quit({0});
            // The step runs while the key press below is still being handled, so the caption can
            // be compared right after it.
            ModalDriver driver({[&](QWidget* entry) {
                caption = entry->windowTitle();
                entry->close();
            }});
            w.Grid()->setRow(2);
            QTest::keyClick(w.Grid(), Qt::Key_Return);
        }
        EXPECT_EQ(caption, "Forms Received - Modify");
        // Alt+2 opens the form as well: a form voucher has no copy.
        {
            MessageScript quit({0});
            ModalDriver driver({[&](QWidget* entry) {
                caption = entry->windowTitle();
                entry->close();
            }});
            QTest::keyClick(w.Grid(), Qt::Key_2, Qt::AltModifier);
        }
        EXPECT_EQ(caption, "Forms Received - Modify");
        EXPECT_EQ(w.Grid()->Row(), 2);
        MessageScript yes({0});
        // Row 1 is form C/1, the earlier date. One scripted answer confirms its deletion.
        w.Grid()->setRow(1);
        QTest::keyClick(w.Grid(), Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(w.Grid()->Rows(), 2);
        EXPECT_EQ(w.Grid()->TextMatrix(1, 1), "C/2");
    });
    EXPECT_EQ(count("SELECT Count(*) FROM Trans8"), 1);
    // Bill 701 is free again, while bill 702 still carries 2, the code of the form that stays.
    EXPECT_EQ(count("SELECT FormRecStatus FROM Trans1 WHERE VchCode = 701"), 0);
    EXPECT_EQ(count("SELECT FormRecStatus FROM Trans1 WHERE VchCode = 702"), 2);
}

TEST_F(VchListForms, AltVPreviewsTheFormsList)
{
    vlfForm(1, day(5), "C/1", "by hand", {{701, 1000}});
    vlfOpen([&](frmDisplayVoucher& w) {
        QString previewed;
        // Steps are taken in the order the windows open: F12 accepts the options, then Esc leaves
        // the preview.
        ModalDriver driver({[&](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        QTest::keyClick(w.Grid(), Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(previewed, "VchList.tmp");
    });
    const QString text = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("VchList.tmp"))));
    EXPECT_TRUE(text.contains("Form Name : -ALL-")) << text.toStdString();
    EXPECT_TRUE(text.contains("Form Name Form Number")) << text.toStdString();
    // Exactly twelve spaces have to separate the caption from the amount, so this also pins the
    // column position.
    EXPECT_TRUE(text.contains("Grand Total" + QString(5 + 7, ' ') + "1,000.00")) << text.toStdString();
}

// A page of ten lines leaves the forms list no room for rows once a further page's head is
// counted: the print is refused before the options, not left to break page after page.
TEST_F(VchListForms, APageTooShortForTheFormsListIsRefused)
{
    vlfForm(1, day(5), "C/1", "", {{701, 1000}});
    company->ConfigGenral()->setLinePerPage(10);
    vlfOpen([&](frmDisplayVoucher& w) {
        // No ModalDriver is set up, as the options window must not open; the one message is the
        // whole outcome.
        MessageScript messages;
        QTest::keyClick(w.Grid(), Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), QStringList{clsReportPrintFile::PageLengthMessage(10)});
    });
}

} // namespace
