/*
 * Drives the voucher choice window by its number field and series list, and checks what it leads
 * to: a message, an invoice window or a form window. A test stores its vouchers first, hands
 * ModalDriver one callback for each modal window it expects, in order, and only then calls
 * clsWindowOpener::Open. The callbacks copy what they see into locals, which are compared once
 * Open has returned. The window registrations are shared by the whole program, so SetUp makes them
 * and TearDown removes them.
 */
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsWindowOpener.h"
#include "frmTransFormsAdd.h"
#include "frmTransInvAdd.h"
#include "frmTransModify.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The choice window in its bar-code mode, with voucher series, and for the form vouchers.
class VchChoiceModes : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        frmTransModify::Register();
        frmTransInvAdd::Register();
        frmTransFormsAdd::Register();
        PrepareForTheWindow();
    }
    void TearDown() override
    {
        for (const char* name : {"frmTransInvAdd", "frmTransModify", "frmTransFormsAdd"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        InvoiceTest::TearDown();
    }
    // Saves a one-line voucher of the given type, a purchase (2) as well as a sale (9), and
    // returns its code. The series goes straight into Trans1 afterwards, since the row and its
    // code exist only once save() has run.
    long vcmSale(int type, const QDate& date, const QString& number, qint32 series)
    {
        InvoiceWindow w;
        w.lines = {GridLine{}};
        w.setHeader(type, date, 100, 118, number);
        EXPECT_TRUE(w.save(1)) << number.toStdString();
        db().execute("UPDATE Trans1 SET VchSeriesCode = ? WHERE VchCode = ?", {series, qint64(w.header.Code())});
        return w.header.Code();
    }
    static SmartTextBox* vcmNumber(QWidget* w) { return w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1")); }
    // Replaces the number the window proposes and accepts the new one with Return. Without clear()
    // the keys would be added to the proposal, such as the "8" of the series test.
    static void vcmType(QWidget* w, const QString& text)
    {
        vcmNumber(w)->setFocus();
        vcmNumber(w)->clear();
        QTest::keyClicks(vcmNumber(w), text);
        QTest::keyClick(vcmNumber(w), Qt::Key_Return);
    }
};

TEST_F(VchChoiceModes, TheBarCodeModeAsksForTheBarCodeWindowOfTheChosenPurchase)
{
    vcmSale(2, QDate(2007, 5, 2), "P-3", 0);
    QString caption;
    MessageScript told({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            caption = w->windowTitle();
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text(), caption);
            vcmType(w, QStringLiteral("p-3"));
            // The message is awaited before the window closes, because it need not have appeared
            // by the time the key press returns.
            QTRY_COMPARE(told.texts().size(), 1);
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 2}, {QStringLiteral("Flag"), QStringLiteral("BARCODE")}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(caption, "Print Purchase Invoice BarCode");
    // SetUp registers no bar-code window, so the opener's "not available" text is the proof that
    // this window, by this name, was asked for.
    EXPECT_EQ(told.texts(), QStringList{clsWindowOpener::NotAvailableText(QStringLiteral("Item Bar Codes"))});
}

TEST_F(VchChoiceModes, WithSeriesTheNumberIsSoughtInTheChosenSeries)
{
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    company->ConfigAccount()->setVchNoBySeries(true);
    for (const auto& [code, name] : {std::pair(9501, "North"), std::pair(9502, "South")})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 21, ?, 9, 0)",
                     {code, QString::fromLatin1(name)});
    // Number 7 exists in both series, so only the chosen series can tell the two vouchers apart.
    // Number 8 is the newest sale and lies in North, which makes the proposal change from 8 to 7
    // when South is chosen.
    vcmSale(9, QDate(2007, 5, 2), "7", 9501);
    const long south = vcmSale(9, QDate(2007, 5, 3), "7", 9502);
    vcmSale(9, QDate(2007, 5, 4), "8", 9501);
    int opened = -1;
    QString suggested;
    MessageScript quit({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                suggested = vcmNumber(w)->text();
                                chooseIn(w, 0, QStringLiteral("South"));
                                // The series' own newest number is proposed.
                                QTRY_COMPARE(vcmNumber(w)->text(), QStringLiteral("7"));
                                vcmType(w, QStringLiteral("7"));
                            },
                            [&](QWidget* w) {
                                auto* invoice = qobject_cast<frmTransInvAdd*>(w);
                                opened = invoice ? invoice->InvoiceCode() : -1;
                                w->close();
                            },
                            [&](QWidget* w) { w->close(); }});
        QVariantMap properties{{QStringLiteral("FormType"), 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(suggested, "8");
    EXPECT_EQ(opened, south);
}

TEST_F(VchChoiceModes, ModifyOfFormsReceivedOpensTheFormOfThatNumber)
{
    db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo, PartyCode, FormCode, Stamp) "
                 "VALUES (3, 21, ?, 'C/9', ?, 431, 1)",
                 {QDate(2007, 6, 1), kParty});
    int opened = -1;
    QString caption;
    MessageScript quit({0});
    {
        // Three callbacks for three windows: the choice, the form it opens, and the choice again
        // once the form is closed. Without the last one the choice window would stay open.
        ModalDriver driver({[&](QWidget* w) {
                                caption = w->windowTitle();
                                vcmType(w, QStringLiteral("c/9"));
                            },
                            [&](QWidget* w) {
                                auto* form = qobject_cast<frmTransFormsAdd*>(w);
                                // A window of another class leaves -1 here, so the comparison with
                                // voucher code 3 fails instead of a null pointer being used.
                                opened = form ? form->InvoiceCode() : -1;
                                w->close();
                            },
                            [&](QWidget* w) { w->close(); }});
        QVariantMap properties{{QStringLiteral("FormType"), 21}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(caption, "Select Voucher For Modify -  Forms Received");
    EXPECT_EQ(opened, 3);
}

} // namespace
