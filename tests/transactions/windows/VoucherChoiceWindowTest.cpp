/*
 * Checks how the voucher choice window takes a typed number: which numbers it accepts, what it
 * says when it refuses one, and which invoice it then opens. Sales are stored through
 * InvoiceWindow, the choice window is opened by name for type 9, and ModalDriver callbacks type
 * into it while it is modal. Return and F12 both submit the number. The captions of the types are
 * checked directly on the static CaptionSuffix, without a window.
 */
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "frmTransModify.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VchChoiceWindow : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // The program's own registrations: the choice window and the invoice window it opens.
        frmTransModify::Register();
        frmTransInvAdd::Register();
        PrepareForTheWindow();
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransModify"));
        InvoiceTest::TearDown();
    }
    // Stores a one-line sales invoice for the test party and returns the code the save gave it,
    // which is what the opened invoice window is later compared with.
    long sale(const QDate& date, const QString& number)
    {
        InvoiceWindow w;
        w.lines = {GridLine{}};
        w.setHeader(9, date, 100, 118, number);
        w.header.setAccountCode(kParty);
        EXPECT_TRUE(w.save(1)) << number.toStdString();
        return w.header.Code();
    }
    static SmartTextBox* numberField(QWidget* w) { return w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1")); }
    // Leaves the text unaccepted, so that a test can choose the key that submits it: Return in
    // one, F12 in the other. The proposed number has to be cleared first.
    static void typeNumber(QWidget* w, const QString& text)
    {
        SmartTextBox* field = numberField(w);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
};

TEST_F(VchChoiceWindow, ModifyPicksANumberInAnyCaseAndOpensTheInvoice)
{
    sale(QDate(2007, 5, 2), "S-6");
    const long code = sale(QDate(2007, 5, 9), "S-7");
    int opened = -1;
    QString caption, heading, suggested;
    // Closing the invoice window asks whether to quit: yes.
    MessageScript quit({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                caption = w->windowTitle();
                                heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text();
                                suggested = numberField(w)->text();
                                // The stored number is "S-7": both the letter case and the blanks
                                // around the typed text have to be ignored for it to be found.
                                typeNumber(w, QStringLiteral("  s-7 "));
                                QTest::keyClick(numberField(w), Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* invoice = qobject_cast<frmTransInvAdd*>(w);
                                opened = invoice ? invoice->InvoiceCode() : -1;
                                w->close();
                            },
                            [&](QWidget* w) {
                                // Back in the choice window: nothing is chosen until a number is accepted again.
                                auto* choice = qobject_cast<frmTransModify*>(w);
                                ASSERT_NE(choice, nullptr);
                                EXPECT_EQ(choice->ChosenVoucherCode(), 0);
                                w->close();
                            }});
        QVariantMap properties{{QStringLiteral("FormType"), 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(caption, "Select Voucher For Modify -  Sales Invoice");
    EXPECT_EQ(heading, "Modify -  Sales Voucher");
    // Of S-6 and S-7 the later sale is the one proposed.
    EXPECT_EQ(suggested, "S-7");
    EXPECT_EQ(opened, code);
}

TEST_F(VchChoiceWindow, EmptyUnknownAndOtherYearNumbersAreRefusedAndF12OpensNothing)
{
    sale(QDate(2007, 5, 2), "S-6");
    // A voucher of the year before carries a number of its own.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (9901, 9, ?, 'OLD-1', 1)",
                 {QDate(2006, 5, 1)});
    MessageScript messages;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* choice = qobject_cast<frmTransModify*>(w);
            ASSERT_NE(choice, nullptr);
            // One number for each kind of refusal: nothing typed, a number no voucher has, and one
            // that exists but is dated 1 May 2006, outside the current year.
            for (const QString& typed : {QString(), QStringLiteral("S-99"), QStringLiteral("OLD-1")}) {
                typeNumber(w, typed);
                // F12 checks the number being typed before it opens anything.
                QTest::keyClick(numberField(w), Qt::Key_F12);
                EXPECT_EQ(choice->ChosenVoucherCode(), 0) << typed.toStdString();
                // The choice window must still be the active one, so neither an invoice window nor
                // an unanswered message is left on top of it.
                EXPECT_EQ(QApplication::activeModalWidget(), w);
            }
            // Esc twice on the field closes the window.
            QTest::keyClick(numberField(w), Qt::Key_Escape);
            QTest::keyClick(numberField(w), Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    // The number of the other year gets the same text as the unknown one. Three texts for three
    // attempts also show that closing with Esc adds no message.
    EXPECT_EQ(messages.texts(), (QStringList{"Voucher Number Must Be Enter", "Must Be Enter Valid\nVoucher Number",
                                             "Must Be Enter Valid\nVoucher Number"}));
}

TEST_F(VchChoiceWindow, CaptionsOfTheTypes)
{
    // The blank at the start belongs to the suffix. A type without a caption, such as 7, gives an
    // empty text.
    EXPECT_EQ(frmTransModify::CaptionSuffix(19), " Payment Voucher");
    EXPECT_EQ(frmTransModify::CaptionSuffix(34), " Carrier Invoice");
    EXPECT_EQ(frmTransModify::CaptionSuffix(7), "");
}

} // namespace
