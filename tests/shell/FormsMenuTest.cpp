/*
 * Drives the received-forms part of the Transactions menu from entry to list. A debtor and one
 * voucher are written straight into the database, saving in the entry window has to move that
 * voucher's status from 0 to 1, and the list window must then show it. The steps for the windows
 * are handed to a ModalDriver before the menu action is triggered, because they run while
 * trigger() is still at work; most of what they read is kept in locals and checked afterwards.
 */
#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "frmDisplayVoucher.h"
#include "frmTransFormsAdd.h"

#include <QAction>
#include <QLabel>

namespace {

class FormsMenuTest : public OpenCompanyTest
{
};

// Transactions > Forms Received: Add opens the entry window, whose voucher is saved; List lists
// it through the range window with every form.
TEST_F(FormsMenuTest, AFormReceivedIsAddedAndListedFromTheMenus)
{
    const qint32 party = 6001;
    // A debtor, under the sundry debtors' path.
    const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString() + "006001";
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 2, 'Ram Lal', 27, ?, 0)",
                 {party, path});
    // The voucher, the entry and both ends of the list's range use this one day, so the range has
    // to count its end days in.
    const QDate day = CompanyObject().FinYearFrom().addDays(3);
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM3, FormRecAmt, FormRecStatus) "
                 "VALUES (801, 9, ?, 'S-1', ?, 431, 500, 0)",
                 {day, party});
    QString caption;
    {
        // OK to the saved message, Yes to quitting.
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransFormsAdd*>(w);
            ASSERT_NE(window, nullptr);
            caption = w->windowTitle();
            type(w, "txtSmartText_0", day.toString("dd-MM-yyyy"));
            QTest::keyClick(field(w, "txtSmartText_0"), Qt::Key_Return);
            chooseIn(w, 4, QStringLiteral("C"));
            type(w, "txtSmartText_1", QStringLiteral("C-100"));
            QTest::keyClick(field(w, "txtSmartText_1"), Qt::Key_Return);
            chooseIn(w, 2, QStringLiteral("Ram Lal"));
            // Lets work left pending by the choice of party run before the grid is read; row 0
            // holds the headings, so the voucher stands in row 1.
            QApplication::processEvents();
            EXPECT_EQ(window->Grid()->TextMatrix(1, 1), QStringLiteral("S-1"));
            pressKey(w, Qt::Key_F12);
            w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransFormsRect"), 1)->trigger();
        EXPECT_EQ(answers.texts().value(0), "Form Transaction Successfully Saved");
    }
    EXPECT_EQ(caption, "Forms Received - Add");
    EXPECT_EQ(db().scalar("SELECT FormRecStatus FROM Trans1 WHERE VchCode = 801").toInt(), 1);

    QString heading, formLabel, rangeCaption;
    int rows = 0;
    {
        // One step for each window in turn: the range is accepted with F12, the list is read and
        // left with Esc, and the last window is closed with Esc twice.
        ModalDriver driver({[&](QWidget* w) {
                                rangeCaption = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
                                type(w, "txtSmartText_1", day.toString("dd-MM-yyyy"));
                                type(w, "txtSmartText_2", day.toString("dd-MM-yyyy"));
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                heading = list->windowTitle();
                                formLabel = list->Label(2)->text();
                                // Less the heading row: a grid of 2 rows gives the 1 voucher
                                // expected below.
                                rows = list->Grid()->Rows() - 1;
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        main->MenuItem(QStringLiteral("mnuTransFormsRect"), 3)->trigger();
    }
    EXPECT_EQ(rangeCaption, "Form Name");
    EXPECT_EQ(heading, "List Of Forms Received");
    EXPECT_EQ(formLabel, "Form Name : -ALL-");
    EXPECT_EQ(rows, 1);
}

} // namespace
