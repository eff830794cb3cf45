/*
 * Drives the date dialog through typed keys and checks the dates, numbers, headings and focus that
 * result. The fixture sets the financial year and the last voucher date; a test then puts starting
 * values on the dialog, calls Open with a mode and types into the fields. A form type of 0
 * afterwards stands for a confirmed answer, while a mode still in place means that nothing was
 * confirmed. One dialog object serves a whole test, so a second Open starts from what the first
 * round left behind.
 */
#include "ControlsFixture.h"
#include "ui/modTwips.h"
#include "frmDate.h"
#include "support/MessageScript.h"

#include <QLabel>

namespace {

class DateDialog : public ControlsTest
{
protected:
    // With the year running from April 2006 to March 2007, a yearless 15-02 can only mean 2007 and
    // 01-04 only 2006. The last voucher date differs from both ends of the year, so a test can
    // tell which of the three a result came from.
    void SetUp() override
    {
        ControlsTest::SetUp();
        Settings().setFinYearFrom(QDate(2006, 4, 1));
        Settings().setFinYearTo(QDate(2007, 3, 31));
        Settings().setLastVoucherDate("20-03-2007");
    }
    // The mode goes in before Load, and the window has to be active before a test checks focus. A
    // failing ASSERT leaves this helper alone; the calling test still runs on.
    void Open(int formType)
    {
        dlg.setFormType(formType);
        dlg.Load();
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QApplication::processEvents();
    }
    SmartTextBox* F(int i) { return dlg.txtSmartText(i); }
    void Retype(int i, const char* text)
    {
        F(i)->clear();
        QTest::keyClicks(F(i), QString::fromLatin1(text));
    }

    frmDate dlg;
};

TEST_F(DateDialog, PeriodTakesBothDatesAndMovesAYearlessDateIntoTheYear)
{
    dlg.setStartingDate(QDate(2006, 4, 1));
    dlg.setEndingDate(QDate(2007, 3, 31));
    Open(frmDate::Period);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Change Period");
    EXPECT_TRUE(dlg.lblLabel(3)->font().underline());
    EXPECT_EQ(F(0)->Text(), "01-04-2006");
    EXPECT_EQ(F(1)->Text(), "31-03-2007");
    ASSERT_TRUE(F(0)->hasFocus());
    QTest::keyClick(F(0), Qt::Key_Return);
    ASSERT_TRUE(F(1)->hasFocus());
    // Typed without clearing the field: the expected end date holds only if the first key replaces
    // the 31-03-2007 shown on arrival.
    QTest::keyClicks(F(1), "15-02");
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.StartingDate(), QDate(2006, 4, 1));
    EXPECT_EQ(dlg.EndingDate(), QDate(2007, 2, 15));
}

TEST_F(DateDialog, PeriodKeepsATypedYearAndTakesTheLastVoucherDateForAnEmptyEnd)
{
    dlg.setStartingDate(QDate(2006, 4, 1));
    dlg.setEndingDate(QDate(2007, 3, 31));
    Open(frmDate::Period);
    // A start before it, so that the period runs forwards.
    Retype(0, "01-01-2006");
    QTest::keyClick(F(0), Qt::Key_Return);
    QTest::keyClicks(F(1), "15-02-2006");
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    // A year that was typed is kept even where it puts the date outside the financial year, here
    // before its start in April 2006.
    EXPECT_EQ(dlg.EndingDate(), QDate(2006, 2, 15));

    // No dates are set again, so this round goes on from the period just confirmed. The expected
    // end, 20-03-2007, is the fixture's last voucher date and not the end of the year.
    Open(frmDate::Period);
    QTest::keyClick(F(0), Qt::Key_Return);
    F(1)->clear();
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_EQ(dlg.EndingDate(), QDate(2007, 3, 20));
}

// A period whose start comes after its end is refused, wherever it is asked, and changes
// nothing: the dialog closes unconfirmed with the dates it was given.
TEST_F(DateDialog, APeriodThatRunsBackwardsIsRefusedAndChangesNothing)
{
    dlg.setStartingDate(QDate(2006, 4, 1));
    dlg.setEndingDate(QDate(2007, 3, 31));
    Open(frmDate::Period);
    // The script has to be in place before the Return that brings the message up, and it lives on
    // into the second round.
    MessageScript script;
    Retype(0, "30-04-2006");
    QTest::keyClick(F(0), Qt::Key_Return);
    // Without a year, moved into the year: 01-04-2006, still before the start.
    Retype(1, "01-04");
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Starting Date Can Not Be After Ending Date")});
    EXPECT_NE(dlg.FormType(), 0);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.StartingDate(), QDate(2006, 4, 1));
    EXPECT_EQ(dlg.EndingDate(), QDate(2007, 3, 31));

    // One day is a period.
    Open(frmDate::Period);
    Retype(0, "30-04-2006");
    QTest::keyClick(F(0), Qt::Key_Return);
    Retype(1, "30-04-2006");
    QTest::keyClick(F(1), Qt::Key_Return);
    // Still the one message from the refused period, so an equal start and end raised none.
    EXPECT_EQ(script.texts().size(), 1);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_EQ(dlg.StartingDate(), QDate(2006, 4, 30));
    EXPECT_EQ(dlg.EndingDate(), QDate(2006, 4, 30));
}

TEST_F(DateDialog, PeriodUpGoesBackAndAnImpossibleDateKeepsTheFocus)
{
    dlg.setStartingDate(QDate(2006, 4, 1));
    dlg.setEndingDate(QDate(2007, 3, 31));
    Open(frmDate::Period);
    // April has 30 days, so Return on the 31st must not move on to the second field; the 30th
    // does.
    Retype(0, "31-04-2006");
    QTest::keyClick(F(0), Qt::Key_Return);
    EXPECT_TRUE(F(0)->hasFocus());
    Retype(0, "30-04-2006");
    QTest::keyClick(F(0), Qt::Key_Return);
    ASSERT_TRUE(F(1)->hasFocus());
    QTest::keyClick(F(1), Qt::Key_Up);
    EXPECT_TRUE(F(0)->hasFocus());
    // Going back to the first date confirms nothing, so the mode is still set.
    EXPECT_EQ(dlg.FormType(), frmDate::Period);
}

TEST_F(DateDialog, SingleDateOutsideTheYearStaysOpen)
{
    dlg.setStartingDate(QDate(2007, 1, 10));
    Open(frmDate::SingleDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Change Date");
    EXPECT_TRUE(F(1)->isHidden());
    EXPECT_EQ(dlg.width(), 2000 / modTwips::TwipsPerPixel());
    EXPECT_EQ(F(0)->Text(), "10-01-2007");
    // In this mode a typed year does not excuse a date outside the financial year: 15-02-2008 lies
    // after 31-03-2007 and is refused, whereas the period mode accepts such a date.
    QTest::keyClicks(F(0), "15-02-2008");
    QTest::keyClick(F(0), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.FormType(), frmDate::SingleDate);
    Retype(0, "15-02");
    QTest::keyClick(F(0), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_EQ(dlg.StartingDate(), QDate(2007, 2, 15));
    // A single date fills both ends, so a caller may read either one.
    EXPECT_EQ(dlg.EndingDate(), QDate(2007, 2, 15));
}

TEST_F(DateDialog, ClearingDateNotYetClearedStartsOnTheClearedOnField)
{
    dlg.setOptionValue1(false);
    dlg.setEndingDate(QDate(2007, 1, 5));
    Open(frmDate::ClearingDate);
    EXPECT_EQ(dlg.lblLabel(0)->text(), "Cleard");
    EXPECT_EQ(dlg.lblLabel(1)->text(), "Cleared On");
    EXPECT_FALSE(F(4)->isEnabled());
    EXPECT_TRUE(F(0)->isHidden());
    ASSERT_TRUE(F(1)->hasFocus());
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    // The option went in as false and comes out as true: confirming the date is itself the answer,
    // as field 4 is disabled and cannot be asked.
    EXPECT_TRUE(dlg.OptionValue1());
    EXPECT_EQ(dlg.EndingDate(), QDate(2007, 1, 5));
}

TEST_F(DateDialog, ClearingDateAnsweredNoConfirmsAtOnce)
{
    dlg.setOptionValue1(true);
    dlg.setEndingDate(QDate(2007, 1, 5));
    Open(frmDate::ClearingDate);
    ASSERT_TRUE(F(4)->hasFocus());
    QTest::keyClicks(F(4), "n");
    EXPECT_EQ(F(4)->Text(), "No");
    // Answering No switches the date field off, so the Return on field 4 has no next field to go
    // to and confirms directly.
    EXPECT_FALSE(F(1)->isEnabled());
    EXPECT_FALSE(dlg.lblLabel(1)->isEnabled());
    QTest::keyClick(F(4), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_FALSE(dlg.OptionValue1());
}

TEST_F(DateDialog, NumberModes)
{
    dlg.setStartingNumber(1);
    dlg.setEndingNumber(9);
    Open(frmDate::PageRange);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Select Page Range");
    EXPECT_EQ(dlg.lblLabel(0)->text(), "From");
    EXPECT_EQ(F(0)->Tag(), "NN");
    EXPECT_EQ(F(1)->Text(), "9");
    QTest::keyClicks(F(0), "3");
    QTest::keyClick(F(0), Qt::Key_Return);
    QTest::keyClicks(F(1), "7");
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_EQ(dlg.StartingNumber(), 3);
    EXPECT_EQ(dlg.EndingNumber(), 7);

    // The dialog still holds the range 3 to 7. A single amount overwrites both numbers, and 1234.5
    // has an exact binary form, so the plain comparison is enough.
    Open(frmDate::SingleAmount);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Select Range");
    EXPECT_EQ(F(0)->Tag(), "C");
    QTest::keyClicks(F(0), "1234.5");
    QTest::keyClick(F(0), Qt::Key_Return);
    EXPECT_EQ(dlg.FormType(), 0);
    EXPECT_EQ(dlg.StartingNumber(), 1234.5);
    EXPECT_EQ(dlg.EndingNumber(), 1234.5);
}

TEST_F(DateDialog, AHeadingIsUsedOnce)
{
    dlg.setFormHeadder("Stock Date");
    Open(frmDate::SingleDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Stock Date");
    // The heading is used up by opening, not by confirming: after a reject the next Open already
    // shows the mode's own heading.
    dlg.reject();
    Open(frmDate::SingleDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Change Date");
    dlg.reject();
    Open(frmDate::OpenerHeadedDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Change ");
}

TEST_F(DateDialog, TheOpenerHeadsTheOpenerHeadedDateOnce)
{
    dlg.setFormHeadder("Data Freeze Before");
    Open(frmDate::OpenerHeadedDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Data Freeze Before");
    dlg.reject();
    Open(frmDate::OpenerHeadedDate);
    EXPECT_EQ(dlg.lblLabel(3)->text(), "Change ");
}

TEST_F(DateDialog, EscTwiceOnOneFieldCloses)
{
    dlg.setStartingDate(QDate(2006, 4, 1));
    dlg.setEndingDate(QDate(2007, 3, 31));
    Open(frmDate::Period);
    QTest::keyClick(F(0), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    // A key between two Escs starts the count again, so the Esc after it is a first one and leaves
    // the dialog open; the next in a row closes it.
    QTest::keyClick(F(0), Qt::Key_A);
    QTest::keyClick(F(0), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(F(0), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.FormType(), frmDate::Period);
}

TEST(DateDialogYear, YearTest)
{
    // A year counts as present when the same separator occurs twice. The last text has two
    // separators, but a dot and a dash, and so carries none.
    EXPECT_TRUE(frmDate::CarriesYear("15-02-2006"));
    EXPECT_TRUE(frmDate::CarriesYear("15.02.06"));
    EXPECT_FALSE(frmDate::CarriesYear("15-02"));
    EXPECT_FALSE(frmDate::CarriesYear("15"));
    EXPECT_FALSE(frmDate::CarriesYear("15.02-2006"));
}

} // namespace
