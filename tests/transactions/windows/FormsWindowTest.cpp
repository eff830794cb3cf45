/*
 * Tests the window in which forms received (type 21) or issued (type 22) are entered against a
 * party's pending bills. Bills are put straight into Trans1, a form is entered through the window
 * or stored through its record, and the results are read from the grid, from Trans8 and Trans9,
 * and from the status each bill carries. That status is 0 while a bill is pending and the form's
 * voucher code once a form covers it. Messages are answered by scripts set up before the window
 * opens, and their order, including the question asked on closing, is part of what the tests
 * check.
 */
#include "transactions/InvoiceFixture.h"

#include "MessageScript.h"
#include "ModalDriver.h"
#include "NewCompanyCodes.h"
#include "WindowKeys.h"
#include "clsError.h"
#include "clsWindowOpener.h"
#include "frmTransFormsAdd.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Helpers shared by the form tests: rows and marks in the database, the grid read as text, and the
// window opened and driven.
class FormsWindowTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        PrepareForTheWindow();
        frmTransFormsAdd::Register();
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransFormsAdd"));
        // The name and index are held in modGloble and not in the fixture, so they are reset here
        // to keep one test's window from affecting the next.
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        InvoiceTest::TearDown();
    }
    // A sales bill of Ram Lal waiting for form C from him.
    void fwBill(qint32 code, const QDate& date, const QString& number, double amount)
    {
        // Status 0 together with the form code in CM3 is what makes the bill pending for that
        // form. Type 9 is the voucher type of the bill, not of the form.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM3, FormRecAmt, "
                     "FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, ?, 0)",
                     {code, date, number, kParty, kFormC, amount});
    }
    qint64 fwStatus(qint32 bill)
    {
        // Gives 0 for a pending bill, otherwise the VchCode of the form that covers it.
        return db().scalar("SELECT FormRecStatus FROM Trans1 WHERE VchCode = ?", {bill}).toLongLong();
    }
    static QStringList fwBills(frmTransFormsAdd& w)
    {
        QStringList out;
        // Reading stops at the first row without a bill number, since the grid keeps numbered
        // empty rows below the bills. A gap left by a removed row would therefore cut the list
        // short and fail the comparison.
        for (int r = 1; r < w.Grid()->Rows() && !w.Grid()->TextMatrix(r, 1).isEmpty(); ++r)
            out << w.Grid()->TextMatrix(r, 1) + "|" + w.Grid()->TextMatrix(r, 2) + "|" + w.Grid()->TextMatrix(r, 3);
        return out;
    }
    // Form C/9 of Ram Lal received on 1 June 2007 over the bills with the amounts given, stored
    // through its record; its code (0 when not saved).
    qint32 fwStore(const std::vector<std::pair<qint32, double>>& bills)
    {
        clsTransFormData record;
        int line = 0;
        // Save pulls the bills through these two callbacks, which share the line counter. With two
        // bills, the first call moves line from 0 to 1 and hands over bills[0]; the second moves
        // it to 2, hands over bills[1] and sets cancel. There cancel means "this was the last
        // one": the bill just handed over is still stored. An empty list is stopped by the first
        // callback before anything is indexed.
        record.Events().ValidateControl2 = [&](bool& cancel) { cancel = size_t(line) >= bills.size(); };
        record.Events().ControlToClass2 = [&](bool& cancel) {
            record.setSrNumber(++line);
            record.setBillCode(bills[size_t(line - 1)].first);
            record.setBillAmount(bills[size_t(line - 1)].second);
            cancel = size_t(line) == bills.size();
        };
        record.setOperationMode(1);
        record.setVchType(21);
        record.setVchDate(QDate(2007, 6, 1));
        record.setFormNumber("C/9");
        record.setFormCode(kFormC);
        record.setAccountCode(kParty);
        return record.Save() ? record.Code() : 0;
    }
    // The header of a form typed as the user does: 01-06-2007, form C, number c/77, Ram Lal;
    // leaving the party lists his pending bills.
    static void fwTypeHeader(frmTransFormsAdd& w)
    {
        // The date box already holds a date, so it is retyped, while the other fields are typed
        // into directly. Return leaves each field, and leaving the party is what fills the grid.
        WindowKeys::Retype(w.txtSmartText(frmTransFormsAdd::VchDate), "01-06-2007");
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::VchDate), Qt::Key_Return);
        WindowKeys::Type(w.txtSmartCombo(frmTransFormsAdd::Form), "C");
        QTest::keyClick(w.txtSmartCombo(frmTransFormsAdd::Form), Qt::Key_Return);
        WindowKeys::Type(w.txtSmartText(frmTransFormsAdd::FormNumber), "c/77");
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::FormNumber), Qt::Key_Return);
        WindowKeys::Type(w.txtSmartCombo(frmTransFormsAdd::Party), "Ram");
        QTest::keyClick(w.txtSmartCombo(frmTransFormsAdd::Party), Qt::Key_Return);
        // Lets pending events run, so that the bills are listed before the caller reads the grid.
        QApplication::processEvents();
    }
    // Opens the window as the menu and the list do, and runs the steps on it.
    void fwOpen(clsWindowOpener::PropertyList properties, const std::function<void(frmTransFormsAdd&)>& steps)
    {
        // Shows that the steps were reached. Without it, a window that never opened or was of
        // another class could let a test pass with none of its checks made.
        bool ran = false;
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransFormsAdd*>(w);
            ASSERT_NE(window, nullptr);
            steps(*window);
            ran = true;
            // A window the steps left open is closed here, which may ask whether to quit. Scripts
            // for such tests need one more answer than the steps themselves use.
            if (window->isVisible())
                window->close();
        }});
        clsWindowOpener::Open(QStringLiteral("frmTransFormsAdd"), properties, nullptr);
        EXPECT_TRUE(ran);
    }
};

TEST_F(FormsWindowTest, AFormIsEnteredAgainstThePartysPendingBillsLessOneRemoved)
{
    fwBill(501, QDate(2007, 5, 2), "S-1", 1000);
    fwBill(502, QDate(2007, 5, 1), "S-2", 250.5);
    fwBill(503, QDate(2007, 5, 3), "S-3", 75);
    // Yes to removing the row, OK to the saved message, Yes to quitting.
    MessageScript answers({0, 0, 0});
    fwOpen({{QStringLiteral("FormType"), 21}}, [&](frmTransFormsAdd& w) {
        EXPECT_EQ(w.windowTitle(), "Forms Received - Add");
        EXPECT_EQ(w.lblLabel(6)->text(), "Add Forms Received Voucher");
        EXPECT_FALSE(w.cmdSmartButton(1)->isEnabled());
        // Empty rows are numbered too, before any bill is listed.
        EXPECT_EQ(w.Grid()->TextMatrix(99, 0), "99.");
        fwTypeHeader(w);
        // Leaving the party lists its pending bills, oldest first.
        EXPECT_EQ(fwBills(w), (QStringList{"S-2|01-05-2007|250.50", "S-1|02-05-2007|1000.00", "S-3|03-05-2007|75.00"}));
        // 250.50 + 1000.00 + 75.00.
        EXPECT_EQ(w.lblLabel(5)->text(), "1325.50");
        w.Grid()->setFocus();
        // Row 2 is S-1, because the list is ordered by date and not by the order of entry.
        w.Grid()->setRow(2);
        QTest::keyClick(w.Grid(), Qt::Key_Delete);
        EXPECT_EQ(fwBills(w), (QStringList{"S-2|01-05-2007|250.50", "S-3|03-05-2007|75.00"}));
        // The rows below moved up, and the last row is still empty. The total drops by the removed
        // 1000.00 to 325.50.
        EXPECT_TRUE(w.Grid()->TextMatrix(99, 1).isEmpty());
        EXPECT_EQ(w.lblLabel(5)->text(), "325.50");
        // Saving a new form keeps the window open for another one, unlike saving a stored form,
        // which closes it.
        QTest::keyClick(w.Grid(), Qt::Key_F12);
        // Cleared for the next voucher, the date kept.
        EXPECT_TRUE(fwBills(w).isEmpty());
        EXPECT_EQ(w.txtSmartText(frmTransFormsAdd::FormNumber)->text(), "");
        EXPECT_EQ(w.lblLabel(5)->text(), "0.00");
        EXPECT_EQ(w.txtSmartText(frmTransFormsAdd::VchDate)->text(), "01-06-2007");
    });
    // Stops the test before the indexing below if fewer messages appeared.
    ASSERT_GE(answers.texts().size(), 2);
    EXPECT_EQ(answers.texts()[0], "     Delete Row Detail ???");
    EXPECT_EQ(answers.texts()[1], "Form Transaction Successfully Saved");
    // Typed as c/77 and stored in capitals.
    EXPECT_EQ(db().scalar("SELECT FormNo FROM Trans8 WHERE VchCode = 1").toString(), "C/77");
    // The status is the code of the form, here 1 as the first in Trans8. The removed bill 501
    // stays pending at 0.
    EXPECT_EQ(fwStatus(502), 1);
    EXPECT_EQ(fwStatus(503), 1);
    EXPECT_EQ(fwStatus(501), 0);
}

TEST_F(FormsWindowTest, AStoredFormIsModifiedOrDeletedAndItsWindowCloses)
{
    fwBill(501, QDate(2007, 5, 2), "S-1", 1000);
    fwBill(502, QDate(2007, 5, 1), "S-2", 250.5);
    const qint32 code = fwStore({{502, 250.5}, {501, 1000}});
    ASSERT_NE(code, 0);
    {
        // OK to the question, OK to the modified message.
        MessageScript answers({0, 0});
        fwOpen({{QStringLiteral("FormType"), 21}, {QStringLiteral("InvoiceCode"), code}}, [&](frmTransFormsAdd& w) {
            EXPECT_EQ(w.windowTitle(), "Forms Received - Modify");
            EXPECT_EQ(w.txtSmartCombo(frmTransFormsAdd::Party)->text(), "Ram Lal");
            EXPECT_EQ(w.txtSmartCombo(frmTransFormsAdd::Form)->text(), "C");
            EXPECT_EQ(fwBills(w), (QStringList{"S-2|01-05-2007|250.50", "S-1|02-05-2007|1000.00"}));
            EXPECT_EQ(w.lblLabel(5)->text(), "1250.50");
            EXPECT_TRUE(w.cmdSmartButton(1)->isEnabled());
            w.Grid()->setFocus();
            // Row 1 is S-2, so only S-1 is left on the form.
            w.Grid()->setRow(1);
            QTest::keyClick(w.Grid(), Qt::Key_Delete);
            QTest::keyClick(w.Grid(), Qt::Key_F12);
            QTRY_VERIFY(!w.isVisible());
        });
        EXPECT_EQ(answers.texts(), (QStringList{"     Delete Row Detail ???", "Form Transaction Successfully Modified"}));
    }
    // The bill taken off is pending again, while the other keeps the form's code.
    EXPECT_EQ(fwStatus(502), 0);
    EXPECT_EQ(fwStatus(501), code);
    EXPECT_EQ(db().scalar("SELECT SrNo FROM Trans9 WHERE VchCode = ?", {code}).toInt(), 1);
    {
        // Yes to the delete question, OK to the deleted message.
        MessageScript answers({0, 0});
        fwOpen({{QStringLiteral("FormType"), 21}, {QStringLiteral("InvoiceCode"), code}}, [&](frmTransFormsAdd& w) {
            // Ctrl+D works from a text box as well as from the grid, and the window closes once
            // the voucher is deleted.
            QTest::keyClick(w.txtSmartText(frmTransFormsAdd::Narration), Qt::Key_D, Qt::ControlModifier);
            QTRY_VERIFY(!w.isVisible());
        });
        EXPECT_EQ(answers.texts(), (QStringList{"Are You Want Delete\nThis Voucher ???", "Voucher Successfully Deleted"}));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 0);
    // Deleting the form releases its last bill.
    EXPECT_EQ(fwStatus(501), 0);
}

// Another copy changed the form voucher after this window opened it: F12 is told so and saves
// nothing; the voucher keeps the other copy's change.
TEST_F(FormsWindowTest, AStoredFormAnotherCopyChangedIsNotSavedOver)
{
    fwBill(501, QDate(2007, 5, 2), "S-1", 1000);
    const qint32 code = fwStore({{501, 1000}});
    ASSERT_NE(code, 0);
    // A second connection to the same company, standing for another running program.
    auto other = anotherCopy();
    MessageScript answers({0, 0, 0});
    fwOpen({{QStringLiteral("FormType"), 21}, {QStringLiteral("InvoiceCode"), code}}, [&](frmTransFormsAdd& w) {
        // Done inside the steps, after the window has read the voucher, so the stamp it read is
        // now out of date. Changing it before opening would give the window the new stamp and no
        // conflict.
        other->execute("UPDATE Trans8 SET Stamp = Stamp + 1, Nar1 = 'theirs' WHERE VchCode = ?", {code});
        w.Grid()->setFocus();
        w.Grid()->setRow(1);
        QTest::keyClick(w.Grid(), Qt::Key_Delete);
        QTest::keyClick(w.Grid(), Qt::Key_F12);
        // A stored form's window closes after a successful save, so a window still visible means
        // the save was refused.
        EXPECT_TRUE(w.isVisible());
    });
    // The window stays open with the user's change; closing it asks whether to quit.
    EXPECT_EQ(answers.texts(),
              (QStringList{"     Delete Row Detail ???",
                           "Voucher C/9 was changed by another user since you opened it: open it again to see the "
                           "changes, then make yours.\r\nNothing was saved.",
                           "Do You Want Quit Now ???"}));
    EXPECT_EQ(db().scalar("SELECT Nar1 FROM Trans8 WHERE VchCode = ?", {code}).toString(), "theirs");
    // The removed row was not saved either: the bill still carries the form's code.
    EXPECT_EQ(fwStatus(501), code);
}

// Another copy holds the company in a save of its own when F12 saves a new form and when
// Ctrl+D deletes a stored one: both ask the voucher saves' Retry or Cancel. Cancel writes
// nothing and keeps what was typed; Retry, once the other copy has finished, really writes.
TEST_F(FormsWindowTest, WhileAnotherCopySavesTheFormAsksRetryAndRetryWritesIt)
{
    fwBill(501, QDate(2007, 5, 2), "S-1", 1000);
    fwBill(502, QDate(2007, 5, 1), "S-2", 250.5);
    // Takes S-2, which leaves S-1 as the only pending bill for the new form below.
    const qint32 stored = fwStore({{502, 250.5}});
    ASSERT_NE(stored, 0);
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    auto other = anotherCopy();
    // Starts a group and writes in it, so the other connection keeps the write lock until it rolls
    // back. The new name is never committed, and the window can still find form C by its old one.
    const auto hold = [&] {
        other->beginGroup();
        other->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {kFormC});
    };
    // Cancel to the first lock question of each, the other copy still saving; Retry to the
    // second once it has finished.
    QStringList texts;
    int asked = 0;
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        texts << m.text;
        // Any other message gets its first button, OK or Yes.
        if (m.text != clsError::LockedQuestion())
            return 0;
        EXPECT_EQ(m.captions, (QStringList{"&Retry", "&Cancel"}));
        // Odd questions get Cancel with the lock still held. Even ones release the lock first and
        // then answer Retry, so the retried save can succeed. Each window asks twice, so the count
        // starts on an odd number again for the second window.
        if (++asked % 2 == 1)
            return 1;
        other->rollbackGroup();
        return 0;
    });
    hold();
    fwOpen({{QStringLiteral("FormType"), 21}}, [&](frmTransFormsAdd& w) {
        fwTypeHeader(w);
        w.Grid()->setFocus();
        QTest::keyClick(w.Grid(), Qt::Key_F12);
        // Only the form stored beforehand is there, so the cancelled save wrote no header. The
        // bill and the number C/77 are still in the window for another try.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 1);
        EXPECT_EQ(fwBills(w), QStringList{"S-1|02-05-2007|1000.00"});
        EXPECT_EQ(w.txtSmartText(frmTransFormsAdd::FormNumber)->text(), "C/77");
        QTest::keyClick(w.Grid(), Qt::Key_F12);
        // The grid is cleared only after a save that went through.
        EXPECT_TRUE(fwBills(w).isEmpty());
    });
    // The quit question comes last because the window stays open after a new form and fwOpen
    // closes it.
    EXPECT_EQ(texts, (QStringList{clsError::LockedQuestion(), clsError::LockedQuestion(),
                                  "Form Transaction Successfully Saved", "Do You Want Quit Now ???"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8 WHERE FormNo = 'C/77'").toInt(), 1);
    // The new form took the next code after the stored one.
    EXPECT_EQ(fwStatus(501), stored + 1);

    texts.clear();
    // The rollback ended the first hold, so the lock is taken again for the delete.
    hold();
    fwOpen({{QStringLiteral("FormType"), 21}, {QStringLiteral("InvoiceCode"), stored}}, [&](frmTransFormsAdd& w) {
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::Narration), Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(w.isVisible());
        // After Cancel the bill still belongs to the form.
        EXPECT_EQ(fwStatus(502), stored);
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::Narration), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(!w.isVisible());
    });
    // The answerer refers to local variables of this test, so it is removed before they go out of
    // scope.
    clsInformation::SetAnswerer({});
    const QString question = "Are You Want Delete\nThis Voucher ???";
    // Each Ctrl+D asks for confirmation before the lock question. Retry carries on from there
    // without asking for it again.
    EXPECT_EQ(texts, (QStringList{question, clsError::LockedQuestion(), question, clsError::LockedQuestion(),
                                  "Voucher Successfully Deleted"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8 WHERE VchCode = ?", {stored}).toInt(), 0);
    EXPECT_EQ(fwStatus(502), 0);
}

TEST_F(FormsWindowTest, APartyWithMoreBillsThanTheGridsRowsGetsARowForEachBill)
{
    // All bills share one date, so the date alone does not decide their order.
    for (int i = 1; i <= 120; ++i)
        fwBill(1000 + i, QDate(2007, 5, 1), QStringLiteral("B-%1").arg(i), 10);
    MessageScript quit({0});
    fwOpen({{QStringLiteral("FormType"), 21}}, [&](frmTransFormsAdd& w) {
        chooseIn(&w, frmTransFormsAdd::Form, QStringLiteral("C"));
        chooseIn(&w, frmTransFormsAdd::Party, QStringLiteral("Ram Lal"));
        QApplication::processEvents();
        // One heading row and 120 bills; the grid grows beyond the rows it opens with.
        ASSERT_EQ(w.Grid()->Rows(), 121);
        EXPECT_EQ(w.Grid()->TextMatrix(120, 0), "120.");
        // The last bill entered comes last. Sorted as text, B-99 would stand after B-120.
        EXPECT_EQ(w.Grid()->TextMatrix(120, 1), "B-120");
        // 120 bills of 10 each.
        EXPECT_EQ(w.lblLabel(5)->text(), "1200.00");
    });
}

TEST_F(FormsWindowTest, SavingRefusesAnEmptyFormNumberAndANewVoucherHasNoDelete)
{
    // OK to the refusal, Yes to quitting.
    MessageScript answers({0, 0});
    fwOpen({{QStringLiteral("FormType"), 22}}, [&](frmTransFormsAdd& w) {
        EXPECT_EQ(w.windowTitle(), "Forms Issued - Add");
        WindowKeys::Type(w.txtSmartCombo(frmTransFormsAdd::Form), "D");
        QTest::keyClick(w.txtSmartCombo(frmTransFormsAdd::Form), Qt::Key_Return);
        // Spaces alone count as an empty number.
        WindowKeys::Type(w.txtSmartText(frmTransFormsAdd::FormNumber), "   ");
        // Ctrl+D does nothing to a voucher being entered.
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::FormNumber), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(w.txtSmartText(frmTransFormsAdd::FormNumber), Qt::Key_F12);
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_GE(answers.texts().size(), 1);
    // The refusal is the first message, which also shows that Ctrl+D asked nothing before it.
    EXPECT_EQ(answers.texts()[0], "Form Number Must Be Enter");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 0);
}

} // namespace

namespace {

// A form received or issued, entered in its window, opened and saved again unchanged, keeps
// every stored row and its bills' marks; one bill taken away gives the rows of the form
// entered that way from the start.
TEST_F(FormsWindowTest, AFormOpenedAndSavedAgainKeepsOrChangesExactlyItsRows)
{
    for (const int type : {21, 22}) {
        SCOPED_TRACE(type);
        // Each type starts with its own fresh bills, none of them marked by the round before.
        db().execute("DELETE FROM Trans1");
        // Each bill waits for form C on both sides, issued (CM2 and FormIss fields) and received
        // (CM3 and FormRec fields), so the same three rows serve types 21 and 22.
        for (const auto& [code, number, amount] :
             {std::tuple{501, "S-1", 1000.0}, std::tuple{502, "S-2", 250.5}, std::tuple{503, "S-3", 75.0}})
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM2, FormIssAmt, "
                         "FormIssStatus, CM3, FormRecAmt, FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, ?, 0, ?, ?, 0)",
                         {code, QDate(2007, 5, 1), number, kParty, kFormC, amount, kFormC, amount});
        const auto dropSecondBill = [](frmTransFormsAdd& w) {
            w.Grid()->setFocus();
            w.Grid()->setRow(2);
            QTest::keyClick(w.Grid(), Qt::Key_Delete);
        };
        // Enters a new form over the three bills, or over two when lessOne is set, and gives back
        // its code. That is the highest code in Trans8 because the form has just been added.
        const auto enter = [&](bool lessOne) {
            // Yes to removing the row, OK to the saved message, Yes to quitting.
            MessageScript answers(lessOne ? std::vector<int>{0, 0, 0} : std::vector<int>{0, 0});
            fwOpen({{QStringLiteral("FormType"), type}}, [&](frmTransFormsAdd& w) {
                fwTypeHeader(w);
                EXPECT_EQ(fwBills(w).size(), 3);
                if (lessOne)
                    dropSecondBill(w);
                QTest::keyClick(w.Grid(), Qt::Key_F12);
            });
            EXPECT_TRUE(answers.texts().contains("Form Transaction Successfully Saved"));
            return db().scalar("SELECT MAX(VchCode) FROM Trans8").toInt();
        };
        const auto inStored = [&](qint32 code, const std::function<void(frmTransFormsAdd&)>& steps) {
            fwOpen({{QStringLiteral("FormType"), type}, {QStringLiteral("InvoiceCode"), code}}, steps);
        };

        const qint32 code = enter(false);
        ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Trans9 WHERE VchCode = ?", {code}).toInt(), 3);
        // A snapshot of the stored rows, which every later save is compared with.
        const QStringList stored = StoredVoucherRows(db());
        for (int again = 1; again <= 2; ++again) {
            // One answer is enough: saving a stored form shows its message and closes the window,
            // so no quit question follows.
            MessageScript answers({0});
            inStored(code, [](frmTransFormsAdd& w) { QTest::keyClick(w.Grid(), Qt::Key_F12); });
            EXPECT_EQ(answers.texts(), QStringList{"Form Transaction Successfully Modified"});
            ASSERT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
        }
        {
            MessageScript answers({0, 0});
            inStored(code, [&](frmTransFormsAdd& w) {
                dropSecondBill(w);
                QTest::keyClick(w.Grid(), Qt::Key_F12);
            });
            EXPECT_EQ(answers.texts(), (QStringList{"     Delete Row Detail ???", "Form Transaction Successfully Modified"}));
        }
        const QStringList changed = StoredVoucherRows(db());
        // Guards the final comparison, which would prove nothing if removing the bill had changed
        // no row.
        EXPECT_NE(changed, stored);
        clsTransFormData record;
        record.setCode(code);
        // Removing the form frees its bills and its code, so the next entry can list all three
        // bills again.
        ASSERT_TRUE(record.Delete());
        // The same code is required because the rows are compared with their codes included; under
        // another code they would differ even with equal bills.
        ASSERT_EQ(enter(true), code);
        EXPECT_EQ(StoredVoucherRows(db()), changed);
        // Leaves no form behind for the round of the next type.
        ASSERT_TRUE(record.Delete());
    }
}

} // namespace
