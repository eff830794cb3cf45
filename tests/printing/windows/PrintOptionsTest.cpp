/*
 * Checks the dialog that asks for a report's title, page numbering and options before printing. A
 * caller sets captions and proposed values, runs the dialog and reads the answers back from the
 * same object, which keeps them for the next showing. Whether it was cancelled is told by a global
 * dialog return, "ESC" after a cancel and empty after F12. ShowWith clears that return before each
 * showing, so the result of an earlier one cannot be mistaken for the present one.
 */
#include "support/ModalDriver.h"
#include "ui/modTwips.h"
#include "ui/modWindowFit.h"
#include "support/TestEnvironment.h"

#include "SmartComboList.h"
#include "frmPrintOptions.h"
#include "modCommon.h"
#include "modRecordEvents.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Positions here are written in twips; dividing by this gives the pixels that y(), width() and
// height() return.
constexpr modTwips::Unit Twips{};

// The rows shown and where the button's top should then be, in twips.
struct LayoutCase
{
    const char* name;
    bool pickList;
    int options;
    int buttonTop;
};

class PrintOptionsLayout : public DvTest, public ::testing::WithParamInterface<LayoutCase>
{
};

// A report window's dialog with the rows the cash book gives it.
void CashBookRows(frmPrintOptions& dialog)
{
    // An option row shows when its caption is set, so options 3 and 4 stay hidden in this dialog.
    // Option 2 is proposed as yes, which the later tests answer with "n" to see a change.
    dialog.setReportTitle(QStringLiteral("CASH BOOK"));
    dialog.setPrintCompanyName(true);
    dialog.setPrintPageNumber(true);
    dialog.setPrintDateRange(true);
    dialog.setOptionCaption1(QStringLiteral("Print With Balance ?"));
    dialog.setOptionCaption2(QStringLiteral("Print With Short Narration ?"));
    dialog.setOptionValue2(true);
    dialog.setOptionCombo1(QStringLiteral("Method of Balancing            :"));
    dialog.ResetCombo();
    dialog.AddOptionCombo1(QStringLiteral("Daily"), QStringLiteral("1"));
    dialog.AddOptionCombo1(QStringLiteral("Monthly"), QStringLiteral("2"));
}

// Runs one showing: the steps act on the dialog, then the showing returns.
void ShowWith(frmPrintOptions& dialog, const std::function<void(QWidget*)>& steps)
{
    modGloble::setDialogReturn(QString());
    // exec blocks until the dialog closes, so the driver must be ready before it, and the steps
    // must close the dialog themselves.
    ModalDriver driver({steps});
    dialog.exec();
}

} // namespace

TEST_P(PrintOptionsLayout, TheButtonMovesDownForEachRowShown)
{
    const LayoutCase& c = GetParam();
    frmPrintOptions dialog;
    if (c.pickList)
        dialog.setOptionCombo1(QStringLiteral("Method of Balancing            :"));
    for (int n = 1; n <= c.options; ++n)
        dialog.setOptionCaption(n, QStringLiteral("Option %1 ?").arg(n));
    dialog.ResetCombo();
    EXPECT_EQ(dialog.cmdSmartButton(0)->y(), c.buttonTop / Twips);
    // The dialog ends 570 twips below the button's top: 4470 for 3900, 6470 for 5900.
    EXPECT_EQ(dialog.height(), (4470 + c.buttonTop - 3900) / Twips);
    // The dialog is not shown in this test, so isVisible would be false for every field; isHidden
    // tells which ones were hidden on purpose.
    EXPECT_EQ(dialog.txtSmartCombo(12)->isHidden(), !c.pickList);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(dialog.txtSmartText(6 + n)->isHidden(), n > c.options) << n;
}

// A row takes 400 twips. With options shown, the pick list's place counts even when the list is
// hidden: two options give 3900 + 400 + 2 * 400 = 5100, and the list with four gives 3900 + 400 +
// 4 * 400 = 5900.
INSTANTIATE_TEST_SUITE_P(Table, PrintOptionsLayout,
                         ::testing::Values(LayoutCase{"NoRows", false, 0, 3900}, LayoutCase{"PickList", true, 0, 4300},
                                           LayoutCase{"TwoOptions", false, 2, 5100},
                                           LayoutCase{"PickListAndFour", true, 4, 5900}),
                         [](const auto& info) { return std::string(info.param.name); });

class PrintOptionsTest : public DvTest
{
};

TEST_F(PrintOptionsTest, EscTwiceInOneFieldCancelsAndChangesNothing)
{
    frmPrintOptions dialog;
    CashBookRows(dialog);
    QString shownTitle;
    ShowWith(dialog, [&](QWidget* window) {
        shownTitle = field(window, "txtSmartText_0")->Text();
        // Typed but never accepted, so it must not show up in ReportTitle afterwards.
        QTest::keyClicks(field(window, "txtSmartText_0"), "LEDGER");
        pressKey(window, Qt::Key_Escape);
        pressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(shownTitle, "CASH BOOK");
    EXPECT_EQ(modGloble::DialogReturn(), "ESC");
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.ReportTitle(), "CASH BOOK");
    EXPECT_EQ(dialog.PageNumberingFrom(), 0);
    EXPECT_TRUE(modGloble::EscControlName().isEmpty());
}

TEST_F(PrintOptionsTest, EscThenAnotherKeyThenEscKeepsItOpen)
{
    frmPrintOptions dialog;
    bool open = false;
    ShowWith(dialog, [&](QWidget* window) {
        field(window, "txtSmartText_0")->setFocus();
        pressKey(window, Qt::Key_Escape);
        // Any cancel needs two Escapes in a row; the key between them makes the next Escape count
        // as a first one again.
        pressKey(window, Qt::Key_Right);
        pressKey(window, Qt::Key_Escape);
        // Has to be read inside the step, because the F12 after it closes the dialog.
        open = window->isVisible();
        pressKey(window, Qt::Key_F12);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(modGloble::DialogReturn(), "");
}

// A long party's name in the title and a form's sub-title stand whole in their fields, the
// dialog widening to them.
TEST_F(PrintOptionsTest, TheTitleFieldsShowALongTitleWhole)
{
    // Installed before the dialog is built and shown, so that the fitting applies to it.
    modWindowFit::Install();
    frmPrintOptions dialog;
    CashBookRows(dialog);
    dialog.setReportTitle(QStringLiteral("Ledger of Shree Ganesh Traders and Commission Agents"));
    dialog.setSubTitle(QStringLiteral("[See rule 17(1)] Return of Tax payable for the period under the Act"));
    int title = 0, sub = 0, needTitle = 0, needSub = 0;
    ShowWith(dialog, [&](QWidget* window) {
        // The widening happens through events, so these are handled before the widths are read.
        QApplication::processEvents();
        auto* field0 = qobject_cast<QLineEdit*>(field(window, QStringLiteral("txtSmartText_0")));
        auto* field1 = qobject_cast<QLineEdit*>(field(window, QStringLiteral("txtSmartText_1")));
        title = field0->width();
        sub = field1->width();
        needTitle = modWindowFit::TextFieldNeed(*field0);
        needSub = modWindowFit::TextFieldNeed(*field1);
        pressKey(window, Qt::Key_F12);
    });
    // Guards the test itself: a sub-title needing no more than 3030 twips would not show that the
    // dialog widens.
    EXPECT_GT(needSub, 3030 / Twips);
    EXPECT_GE(title, needTitle);
    EXPECT_GE(sub, needSub);
}

TEST_F(PrintOptionsTest, PrintKeepsTheAnswers)
{
    frmPrintOptions dialog;
    CashBookRows(dialog);
    ShowWith(dialog, [](QWidget* window) {
        type(window, "txtSmartText_0", "DAY BOOK");
        type(window, "txtSmartText_3", "y");
        type(window, "txtSmartText_6", "0");
        type(window, "txtSmartText_7", "y");
        type(window, "txtSmartText_8", "n");
        pressKey(window, Qt::Key_F12);
    });
    EXPECT_EQ(modGloble::DialogReturn(), "");
    EXPECT_EQ(dialog.ReportTitle(), "DAY BOOK");
    EXPECT_TRUE(dialog.PrintCompanyName());
    EXPECT_TRUE(dialog.PrintAddress());
    // The 0 typed for the page number reads back as 1.
    EXPECT_EQ(dialog.PageNumberingFrom(), 1);
    EXPECT_TRUE(dialog.OptionValue1());
    EXPECT_FALSE(dialog.OptionValue2());
    // A hidden option reads back false, whatever the report proposed.
    dialog.setOptionValue3(true);
    // The second showing changes one field; the option 3 proposed as true has no caption and so no
    // row to answer it in.
    ShowWith(dialog, [](QWidget* window) {
        type(window, "txtSmartText_6", "12");
        pressKey(window, Qt::Key_F12);
    });
    EXPECT_FALSE(dialog.OptionValue3());
    EXPECT_EQ(dialog.PageNumberingFrom(), 12);
    // Never chosen: the first item, proposed at the next showing.
    EXPECT_EQ(dialog.OptionCVal1(), "Daily");
}

TEST_F(PrintOptionsTest, AShowingAfterACancelShowsTheLastAnswersNotTheAbandonedTyping)
{
    frmPrintOptions dialog;
    CashBookRows(dialog);
    ShowWith(dialog, [](QWidget* window) {
        type(window, "txtSmartText_6", "7");
        pressKey(window, Qt::Key_F12);
    });
    ShowWith(dialog, [](QWidget* window) {
        type(window, "txtSmartText_6", "99");
        type(window, "txtSmartText_8", "n");
        pressKey(window, Qt::Key_Escape);
        pressKey(window, Qt::Key_Escape);
    });
    // Without a real cancel the checks below would prove nothing, so the test stops here if it did
    // not happen.
    ASSERT_EQ(modGloble::DialogReturn(), "ESC");
    QString page;
    QString option;
    ShowWith(dialog, [&](QWidget* window) {
        // The fields are filled again from the kept answers at each showing, so 7 and Yes stand
        // here and not the 99 and "n" typed before the cancel.
        page = field(window, "txtSmartText_6")->Text();
        option = field(window, "txtSmartText_8")->Text();
        pressKey(window, Qt::Key_F12);
    });
    EXPECT_EQ(page, "7");
    EXPECT_EQ(option, "Yes");
    // Accepting the fields untouched keeps the same answers.
    EXPECT_EQ(dialog.PageNumberingFrom(), 7);
    EXPECT_TRUE(dialog.OptionValue2());
}
