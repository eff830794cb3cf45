// What a user types into the accounting voucher window, opened from the Transactions menu of a
// company made by the company creation: every key a real key press, the message box answered
// by script. What the window takes is stored as typed; what it does not take is told.
#include "ReceiptKeys.h"

#include "SmartTextBox.h"
#include "clsString.h"
#include "frmTransBillByBill.h"
#include "frmTransVoucherAdd.h"
#include "clsConfigFeatureAccount.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <functional>

namespace {

using namespace WindowKeys;
using WVoucher = frmTransVoucherAdd;

using TypedLimitsTest = ReceiptKeysTest;

// A narration of 200 characters in each line is saved whole and remembered whole for the next
// receipt.
TEST_F(TypedLimitsTest, ALongNarrationIsSavedAndRemembered)
{
    const QString first = QString(QStringLiteral("received against bill ")).repeated(10).left(200).trimmed();
    const QString second = QString(QStringLiteral("by cheque of the bank ")).repeated(11).left(230).trimmed();
    MessageScript script({0, 1, 0});
    inReceipt(
        [&](WVoucher& w) {
            typeLines(w, QStringLiteral("500"));
            if (HasFatalFailure())
                return;
            TypeAtFocus(first);
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w.Text(WVoucher::Narration2));
            TypeAtFocus(second);
            PressAtFocus(Qt::Key_F12);
        },
        script);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved") << shown(script).join(" | ").toStdString();
    EXPECT_EQ(stored("SELECT Narration1 FROM Trans1 WHERE VchType = 14"), first);
    EXPECT_EQ(stored("SELECT Narration2 FROM Trans1 WHERE VchType = 14"), second);
    EXPECT_EQ(stored("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastNarration1' AND CONFIG_ON = 'Rcpt'"),
              first);
    EXPECT_EQ(stored("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastNarration2' AND CONFIG_ON = 'Rcpt'"),
              second);
}

// A minus typed as the first key of an amount cell is told as a minus typed later is, and the
// figure typed after it is what the cell keeps: nothing is taken for what the user did not see.
TEST_F(TypedLimitsTest, AMinusTypedFirstInAnAmountCellIsTold)
{
    QString notice, afterMinus;
    MessageScript script({0});
    inReceipt(
        [&](WVoucher& w) {
            ASSERT_TRUE(EnterUntil(w.AccountEditor()));
            TypeAtFocus(QStringLiteral("Sales"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(w.VoucherGrid()->Col(), int(WVoucher::ColCredit));
            QToolTip::hideText();
            TypeAtFocus(QStringLiteral("-"));
            notice = told();
            TypeAtFocus(QStringLiteral("500"));
            afterMinus = QApplication::focusWidget()->property("text").toString();
        },
        script);
    QToolTip::hideText();
    EXPECT_EQ(notice, QStringLiteral("\"-\" Is Not Taken: Type Digits With One Decimal Point And At Most 2 Decimals."));
    EXPECT_EQ(afterMinus, QStringLiteral("500"));
}

// The 16th digit of an amount is refused while it is typed; the cell then shows the 15 digits
// that were taken, and the voucher stores that figure: 99999999999999.9, never a .91 nobody
// typed.
TEST_F(TypedLimitsTest, AnAmountCellShowsAndStoresTheDigitsTakenAfterARefusal)
{
    QString notice, shown;
    MessageScript script({0, 1, 0});
    inReceipt(
        [&](WVoucher& w) {
            typeLines(w, QStringLiteral("99999999999999.99"));
            if (HasFatalFailure())
                return;
            shown = w.VoucherGrid()->TextMatrix(1, WVoucher::ColCredit);
            TypeAtFocus(QStringLiteral("largest receipt"));
            PressAtFocus(Qt::Key_F12);
        },
        script);
    EXPECT_EQ(shown, QStringLiteral("99999999999999.90"));
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved");
    const double stored = db().scalar("SELECT Value1 FROM Trans2 WHERE VchType = 14 AND Value1 > 0").toDouble();
    EXPECT_EQ(clsString::FormatFixed(stored, 2), QStringLiteral("99999999999999.90"));
    EXPECT_EQ(stored, 99999999999999.9);
}

// The account window's opening balance takes the same keys as the voucher's amount: the 16th
// digit is refused, and the field shows the 15 taken, grouped once it is left.
TEST_F(TypedLimitsTest, AnOpeningBalanceShowsTheDigitsTakenAfterARefusal)
{
    QString typed, left;
    MessageScript script({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* opening = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_4"));
            ASSERT_NE(opening, nullptr);
            opening->setFocus();
            QApplication::processEvents();
            TypeAtFocus(QStringLiteral("99999999999999.99"));
            typed = opening->text();
            PressAtFocus(Qt::Key_Return);
            left = opening->text();
            for (int i = 0; i < 3 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuAdminMasterAccount"), 1)->trigger();
    }
    QToolTip::hideText();
    EXPECT_EQ(typed, QStringLiteral("99999999999999.9"));
    EXPECT_EQ(left, QStringLiteral("9,99,99,99,99,99,999.90"));
}

// Pasted into the narrations, a line break or a tab becomes one blank, and a text holding
// another control character is refused with a word, the field keeping what it held; the
// voucher stores the narrations as the fields show them.
TEST_F(TypedLimitsTest, PastedLineBreaksAndTabsAreBlanksAndOtherControlCharactersAreRefused)
{
    const auto paste = [](const QString& text) {
        QApplication::clipboard()->setText(text);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    };
    QString bellNotice, keptAfterBell, cellNotice, cellAsPasted;
    MessageScript script({0, 1, 0});
    inReceipt(
        [&](WVoucher& w) {
            typeLines(w, QStringLiteral("500"), [&] {
                // The line's own narration, in the grid's editor: a tab pasted after the
                // first key, then a bell that is refused at Enter.
                TypeAtFocus(QStringLiteral("c"));
                paste(QStringLiteral("ash\tsale"));
                QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr);
                // The tab is a blank as it lands, before any Enter.
                cellAsPasted = editor->text();
                editor->insert(QStringLiteral("\a"));
                QToolTip::hideText();
                PressAtFocus(Qt::Key_Return);
                cellNotice = told();
                editor->backspace();
            });
            if (HasFatalFailure())
                return;
            paste(QStringLiteral("line one\r\nline two"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w.Text(WVoucher::Narration2));
            paste(QStringLiteral("Ram\tLal"));
            QToolTip::hideText();
            paste(QStringLiteral("ding\a"));
            bellNotice = told();
            keptAfterBell = w.Text(WVoucher::Narration2)->text();
            PressAtFocus(Qt::Key_F12);
        },
        script);
    QToolTip::hideText();
    EXPECT_EQ(cellAsPasted, QStringLiteral("cash sale"));
    EXPECT_EQ(cellNotice, QStringLiteral("Short Narration Takes No Control Character: The Character U+0007 Is Not Taken."));
    EXPECT_EQ(bellNotice, QStringLiteral("Long Narration Takes No Control Character: The Character U+0007 Is Not Taken."));
    EXPECT_EQ(keptAfterBell, QStringLiteral("Ram Lal"));
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved") << shown(script).join(" | ").toStdString();
    EXPECT_EQ(stored("SELECT Narration1 FROM Trans1 WHERE VchType = 14"), "line one line two");
    EXPECT_EQ(stored("SELECT Narration2 FROM Trans1 WHERE VchType = 14"), "Ram Lal");
    EXPECT_EQ(stored("SELECT ShortNarr FROM Trans2 WHERE VchType = 14 AND Value1 > 0"), "cash sale");
}

// A line's narration past what its row holds is refused at its cell naming the limit, the
// editor kept open; shortened, it is taken and the voucher saves.
TEST_F(TypedLimitsTest, ALineNarrationPastItsLengthIsRefusedAtTheCell)
{
    QString notice, kept;
    MessageScript script({0, 1, 0});
    inReceipt(
        [&](WVoucher& w) {
            typeLines(w, QStringLiteral("500"), [&] {
                TypeAtFocus(QString(51, QLatin1Char('n')));
                QToolTip::hideText();
                PressAtFocus(Qt::Key_Return);
                notice = told();
                QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr);
                editor->backspace();
            });
            if (HasFatalFailure())
                return;
            kept = w.VoucherGrid()->TextMatrix(1, WVoucher::ColNarration);
            TypeAtFocus(QStringLiteral("cash received"));
            PressAtFocus(Qt::Key_F12);
        },
        script);
    QToolTip::hideText();
    EXPECT_EQ(notice, QStringLiteral("Short Narration Takes At Most 50 Characters: A Text Of 51 Characters Is Not Taken."));
    EXPECT_EQ(kept, QString(50, QLatin1Char('n')));
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved") << shown(script).join(" | ").toStdString();
    EXPECT_EQ(stored("SELECT ShortNarr FROM Trans2 WHERE VchType = 14 AND Value1 > 0"), QString(50, QLatin1Char('n')));
}

// The bill-by-bill window the receipt's save opens for a party kept bill by bill: a minus typed
// as the first key of a reference's amount is told there too.
TEST_F(TypedLimitsTest, AMinusTypedFirstInABillReferencesAmountIsTold)
{
    company->ConfigAccount()->setBillByBill(true);
    db().execute("UPDATE Master SET B2 = -1 WHERE MasterType = 2 AND Name = 'Sales'");
    QString notice, column;
    MessageScript script({0});
    {
        ModalDriver driver({[&](QWidget* window) {
                                auto* w = qobject_cast<WVoucher*>(window);
                                ASSERT_NE(w, nullptr);
                                typeLines(*w, QStringLiteral("500"));
                                if (HasFatalFailure())
                                    return;
                                TypeAtFocus(QStringLiteral("received"));
                                PressAtFocus(Qt::Key_F12);
                                for (int i = 0; i < 3 && window->isVisible(); ++i)
                                    window->close();
                            },
                            [&](QWidget* dialog) {
                                auto* bills = qobject_cast<frmTransBillByBill*>(dialog);
                                ASSERT_NE(bills, nullptr);
                                bills->Grid().setFocus();
                                TypeAtFocus(QStringLiteral("a"));
                                PressAtFocus(Qt::Key_Return);
                                TypeAtFocus(QStringLiteral("ADV-1"));
                                PressAtFocus(Qt::Key_Return);
                                for (int i = 0; i < 5 && bills->Grid().Col() != frmTransBillByBill::ColAmount &&
                                                QApplication::focusWidget() == &bills->Grid();
                                     ++i)
                                    PressAtFocus(Qt::Key_Right);
                                column = QString::number(bills->Grid().Col());
                                QToolTip::hideText();
                                TypeAtFocus(QStringLiteral("-"));
                                notice = told();
                                PressAtFocus(Qt::Key_Escape);
                                for (int i = 0; i < 3 && dialog->isVisible(); ++i)
                                    dialog->close();
                            }});
        main->MenuItem(QStringLiteral("mnuTransReceipt"), 1)->trigger();
    }
    QToolTip::hideText();
    EXPECT_EQ(column, QString::number(frmTransBillByBill::ColAmount));
    // The references left unsaved, the receipt is not saved either: only its quit question.
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(notice, QStringLiteral("\"-\" Is Not Taken: Type Digits With One Decimal Point And At Most 2 Decimals."));
}

} // namespace
