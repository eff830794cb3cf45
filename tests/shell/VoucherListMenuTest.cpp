/*
 * Drives the payment voucher windows by keyboard, from the main window's Transactions menu or by
 * opening the voucher list directly, and checks which voucher ends up open, listed or deleted. A
 * test hands ModalDriver a row of steps for the modal windows in the order they come up. The steps
 * run while the trigger or Open call is still waiting and write what they see into local
 * variables, which are checked once the call has returned. The answers to message boxes must be in
 * place beforehand, because leaving a voucher window asks a question.
 */
#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "SmartTextBox.h"
#include "support/AnotherCopy.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QLabel>

namespace {

// ListTheMonth has the signature of a ModalDriver step and is passed as one by name. payment() is
// called from the test bodies and, in the Alt+C test, from inside a step while a window is open.
class VchMenuTest : public OpenCompanyTest
{
protected:
    // Alt+F5 in the voucher window the menu opened: the month's list of its type.
    static void ListTheMonth(QWidget* w)
    {
        // The key goes to the focused child, as it would for a user typing in a field.
        // focusWidget() is null when no child has the focus, and then the window itself takes the
        // key.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key_F5, Qt::AltModifier);
    }
    // A payment of 250 in cash numbered "7", dated the company's working day.
    QDate payment()
    {
        const QString today = CompanyObject().CurrentDate();
        // The working day comes as text, with dashes or slashes between its parts. Text such as
        // 05/04/2020 gives an invalid date with this pattern and is parsed by the second one
        // below.
        QDate date = QDate::fromString(today, QStringLiteral("dd-MM-yyyy"));
        if (!date.isValid())
            date = QDate::fromString(today, QStringLiteral("dd/MM/yyyy"));
        StoredVouchers::CashPayment(db(), date);
        // The latest voucher's day, as a save notes it: the day the reports open at.
        company->NoteVoucherDate(date);
        // Returned so that a test can open a list that starts and ends on this very day.
        return date;
    }
};

// Transactions > Payment > Modify: the number is picked and the voucher opens in its window.
TEST_F(VchMenuTest, ModifyOfTheMenuPicksTheNumberAndOpensTheVoucher)
{
    payment();
    QAction* modify = main->MenuItem(QStringLiteral("mnuTransPayment"), 2);
    ASSERT_NE(modify, nullptr);
    QString caption, suggested;
    // -1 is no voucher code, so a voucher step that did not run makes the check at the end fail.
    int opened = -1;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                caption = w->windowTitle();
                                auto* number = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                // Nothing is typed in this step: Return accepts the number the
                                // window proposes, so the text is read before the key is sent.
                                suggested = number->text();
                                QTest::keyClick(number, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmTransVoucherAdd"));
                                // InvoiceCode is the code the voucher is stored under, 1 here, and
                                // not its number, which is "7".
                                opened = w->property("InvoiceCode").toInt();
                                w->close();
                            },
                            [&](QWidget* w) {
                                // Closing the voucher brings the number window back to the front.
                                // Without this step it would stay open and trigger() would not
                                // return.
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmTransModify"));
                                pressEscTwice(w);
                            }});
        modify->trigger();
    }
    EXPECT_EQ(caption, "Select Voucher For Modify -  Payment Voucher");
    EXPECT_EQ(suggested, "7");
    EXPECT_EQ(opened, 1);
}

// Alt+F5 in the payment window lists the month's payments; Enter opens one, and the list comes
// back on the same row after the voucher window closed.
TEST_F(VchMenuTest, AltF5OfTheVoucherWindowListsTheMonthAndEnterOpensTheVoucher)
{
    payment();
    QAction* add = main->MenuItem(QStringLiteral("mnuTransPayment"), 1);
    ASSERT_NE(add, nullptr);
    int rows = 0, rowAfter = -1, opened = -1;
    QString heading;
    // Two voucher windows are closed here, the one opened from the list and the payment window the
    // test began in, so two answers are queued.
    MessageScript answers({0, 0});
    {
        ModalDriver driver({ListTheMonth,
                            [&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                heading = list->Label(0)->text();
                                rows = list->Grid()->Rows();
                                // Row 0 is the heading, so the stored payment is at row 1.
                                list->Grid()->setRow(1);
                                QTest::keyClick(list->Grid(), Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                opened = w->property("InvoiceCode").toInt();
                                w->close();
                            },
                            [&](QWidget* w) {
                                // The list is looked up anew from the window of this step; a
                                // pointer kept from the second step might not belong to the window
                                // now in front.
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                rowAfter = list->Grid()->Row();
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) { w->close(); }});
        add->trigger();
    }
    EXPECT_EQ(heading, "List Of Payment Vouchers");
    // One payment makes 3 rows, against the single row of the empty list in the Alt+C test below.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rowAfter, 1);
}

// Alt+2 on a row opens the voucher as the pattern of a new one.
TEST_F(VchMenuTest, AltTwoInTheListOpensTheVoucherAsThePatternOfANewOne)
{
    const QDate date = payment();
    bool secondCopy = false;
    int opened = -1;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                list->Grid()->setRow(1);
                                QTest::keyClick(list->Grid(), Qt::Key_2, Qt::AltModifier);
                            },
                            [&](QWidget* w) {
                                opened = w->property("InvoiceCode").toInt();
                                // InvoiceCode is 1 for a voucher opened with Enter as well, so
                                // SecondCopy is what tells the pattern of a new voucher from a
                                // plain opening.
                                secondCopy = w->property("SecondCopy").toBool();
                                w->close();
                            },
                            [&](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); }});
        // 19 is the payment type, the VchType by which the Alt+D test counts payments. The range
        // is the payment's own day, which brings that voucher to row 1.
        QVariantMap properties{{QStringLiteral("FormType"), 19},
                               {QStringLiteral("StartingDate"), date},
                               {QStringLiteral("EndingDate"), date}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get()));
    }
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(secondCopy);
}

// Alt+C opens the entry window of the list's type; the list loads again when it closes and
// shows a voucher stored meanwhile.
TEST_F(VchMenuTest, AltCInTheListOpensTheEntryWindowAndReloads)
{
    // The day is worked out here and not taken from payment(), which would store the voucher
    // before rowsBefore is read.
    const QString today = CompanyObject().CurrentDate();
    QDate date = QDate::fromString(today, QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid())
        date = QDate::fromString(today, QStringLiteral("dd/MM/yyyy"));
    QString entry;
    int entryType = -1, rowsBefore = -1, rowsAfter = -1;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                rowsBefore = list->Grid()->Rows();
                                // The second step runs inside this call, which returns once the
                                // entry window has closed. The next line therefore sees the grid
                                // after it was loaded again.
                                QTest::keyClick(list->Grid(), Qt::Key_C, Qt::AltModifier);
                                rowsAfter = list->Grid()->Rows();
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                entry = w->objectName();
                                entryType = w->property("FormType").toInt();
                                // Stored straight in the database while the entry window is open.
                                // That window saves nothing itself, so the new rows can come only
                                // from the list reading its data again.
                                payment();
                                w->close();
                            }});
        QVariantMap properties{{QStringLiteral("FormType"), 19},
                               {QStringLiteral("StartingDate"), date},
                               {QStringLiteral("EndingDate"), date}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get()));
    }
    EXPECT_EQ(entry, "frmTransVoucherAdd");
    EXPECT_EQ(entryType, 19);
    EXPECT_EQ(rowsBefore, 1);
    EXPECT_EQ(rowsAfter, 3);
}

// Alt+D in the list while another copy holds the company in a save of its own: asked the same
// Retry or Cancel as a save. Cancel deletes nothing; Retry, once the other copy has finished,
// deletes the voucher.
TEST_F(VchMenuTest, AltDInTheListWhileAnotherCopySavesAsksRetryAndRetryDeletes)
{
    payment();
    AnotherCopy other(hub());
    // Counts in the table and not in the grid, so a voucher that only vanished from the list would
    // still be noticed.
    const auto payments = [this] { return db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 19").toInt(); };
    int afterCancel = -1;
    QStringList texts;
    // The answerer adds the messages to texts as they come up. The first lock question gets
    // Cancel, the second gets Retry after the other copy has finished.
    AnswerLockQuestions(texts, CancelThenRetryOnceFinished(other));
    {
        ModalDriver driver({ListTheMonth,
                            [&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                // Pass 0 is answered with Cancel and leaves 1 payment; pass 1 is
                                // answered with Retry and leaves 0. The other copy starts a save
                                // in both passes, since Finish() ended the one before.
                                for (int i = 0; i < 2; ++i) {
                                    other.StartSaving();
                                    list->Grid()->setRow(1);
                                    QTest::keyClick(list->Grid(), Qt::Key_D, Qt::AltModifier);
                                    // Counted before Finish(), while the other copy still holds
                                    // the company: a delete carried out in spite of Cancel would
                                    // show here as 0.
                                    if (i == 0)
                                        afterCancel = payments();
                                    other.Finish();
                                }
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransPayment"), 1)->trigger();
    }
    // The answerer is shared by the whole program and works with texts and other, which end with
    // this test, so it is taken out first.
    clsInformation::SetAnswerer({});
    const QString question = "Do You Want Delete Voucher ???";
    // The delete is confirmed before the lock is met, so a pass gives two texts and the two passes
    // give four. Later texts are left out, because closing the payment window can ask a question
    // of its own.
    EXPECT_EQ(texts.mid(0, 4), (QStringList{question, clsError::LockedQuestion(), question, clsError::LockedQuestion()}));
    EXPECT_EQ(afterCancel, 1);
    EXPECT_EQ(payments(), 0);
}

} // namespace

// After the voucher's window is left, the choice window is in front with its number: the keys
// typed on (Enter) do not open the voucher again, its number typed anew does.
TEST_F(VchMenuTest, TheVoucherLeftOpensAgainOnlyForItsNumberTypedAnew)
{
    payment();
    // Leaving each opened voucher asks whether to quit: yes.
    MessageScript answers({0, 0});
    int opened = 0;
    bool reopenedByEnter = false;
    {
        ModalDriver driver({[&](QWidget* w) {
                                QTest::keyClick(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1")), Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                ++opened;
                                w->close();
                            },
                            [&](QWidget* w) {
                                auto* number = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                EXPECT_EQ(number->text(), QStringLiteral("7"));
                                number->setFocus();
                                QTest::keyClick(number, Qt::Key_Return);
                                // If the key only queued the opening, the voucher would come up
                                // after the check; running the pending events first brings it up
                                // in time.
                                QApplication::processEvents();
                                // A voucher window opened by Enter would be the active modal
                                // window in place of w.
                                reopenedByEnter = QApplication::activeModalWidget() != w;
                                // Typed anew, the number opens its voucher.
                                number->setFocus();
                                // Without the selection the typed 7 could be added to the 7
                                // already in the field and ask for voucher 77.
                                number->selectAll();
                                QTest::keyClicks(number, QStringLiteral("7"));
                                QTest::keyClick(number, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmTransVoucherAdd"));
                                ++opened;
                                w->close();
                            },
                            [&](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmTransModify"));
                                pressEscTwice(w);
                            }});
        main->MenuItem(QStringLiteral("mnuTransPayment"), 2)->trigger();
    }
    EXPECT_FALSE(reopenedByEnter);
    // One opening comes from the proposed number and one from the number typed anew; a third would
    // mean that Enter alone had opened the voucher as well.
    EXPECT_EQ(opened, 2);
}
