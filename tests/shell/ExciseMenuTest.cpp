/*
 * Runs two excise paths through the real menus of an open company: opening the adjustment window,
 * and a refused attempt to delete a purchase. The message answers and the window steps are set up
 * before the menu call, because that call opens modal windows and the steps must act while it is
 * still running. What the steps see is carried out in captured locals and checked once the call
 * has returned. The second test also reads the database to show that the refusal changed nothing.
 */
#include "MainWindowFixture.h"

#include "clsConfigFeature.h"
#include "clsTransExiseDetail.h"
#include "clsTransInvoiceMaster.h"
#include "frmTransInvAdd.h"
#include "frmTransAdjustExise.h"
#include "modFeatureMenus.h"
#include "ui/VSFlexGrid.h"

namespace {

using ExciseMenuTest = OpenCompanyTest;

// Display, Excise Reports, Excise Adjustment: shown once the company follows excise rules, it
// opens the adjustment window at the last voucher date; Esc twice and Yes close it.
TEST_F(ExciseMenuTest, TheExciseAdjustmentOpensFromTheDisplayMenu)
{
    company->ConfigGenral()->setEnableExcise(true);
    // The setting is switched on first, so that the menus are built with it in force; the item
    // looked up next depends on that.
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    ASSERT_NE(main->MenuItem(QStringLiteral("mnuDisplayExiseSub"), 8), nullptr);
    EXPECT_TRUE(main->MenuItem(QStringLiteral("mnuDisplaySub"), 51)->isVisible());

    // Copied out inside the step, since the window may be gone when the menu call returns. An
    // ASSERT in a lambda leaves just the lambda, so with a wrong window these stay empty and the
    // comparisons below fail as well.
    QString title, payableCaption;
    MessageScript yes({0});
    ModalDriver driver({[&](QWidget* w) {
        auto* window = qobject_cast<frmTransAdjustExise*>(w);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        payableCaption = window->Grid().TextMatrix(frmTransAdjustExise::BEDPayable, 0);
        pressEscTwice(w);
    }});
    main->MenuClick(QStringLiteral("mnuDisplayExiseSub"), 8);
    EXPECT_EQ(title, QStringLiteral("Adjustment of Exise Amount"));
    EXPECT_EQ(payableCaption, QStringLiteral("BED Payable as on Date"));
    EXPECT_EQ(shown(yes), QStringList{"Do You Want Quit Now ???"});
}

// A purchase whose MODVAT credit has been adjusted already is not deleted from its window
// (Transactions > Purchase > Modify, Alt+D): the register would go below nil, which is told with
// the register, the day and its balance; the purchase and its register entry stay.
TEST_F(ExciseMenuTest, APurchaseWhoseCreditWasAdjustedIsNotDeletedFromItsWindow)
{
    company->ConfigGenral()->setEnableExcise(true);
    const QString creditors = db().scalar("SELECT CodeString FROM Master WHERE Code = 26").toString();
    // The account's CodeString is its parent's string with its own code appended in six digits, in
    // step with the ParentGrp of 26.
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                 "VALUES (9301, 2, 'Steel Mills', 'Steel Mills', 26, ?, 0)",
                 {creditors + QStringLiteral("009301")});
    const QDate bought = company->FinYearFrom().addDays(9);
    const QDate adjusted = bought.addDays(5);
    clsTransInvoiceMaster purchase;
    purchase.setOperationMode(1);
    purchase.setVchType(2);
    purchase.setVchDate(bought);
    purchase.setStockDate(bought);
    purchase.setVchNumber(QStringLiteral("P-1"));
    purchase.setAccountCode(9301);
    purchase.setMatCntCode(long(db().scalar("SELECT Code FROM Master WHERE MasterType = 11 ORDER BY Code").toLongLong()));
    purchase.setAmount(100000);
    // The goods plus both excise amounts: 100000 + 13200 + 264 = 113464.
    purchase.setBillAmount(113464);
    purchase.setExciseApplicable(true);
    purchase.setExciseType(3);
    purchase.setExciseDocName(QStringLiteral("PURCHASE BILL"));
    purchase.setExciseValue(100000);
    purchase.setExcisableAmount(13200);
    purchase.setExcisableAmount1(264);
    purchase.setExciseRegisterName(QStringLiteral("RG 23A - II (BED)"));
    ASSERT_TRUE(purchase.Save());
    clsTransExiseDetail adjustment;
    // Uses up exactly what the purchase brought in, 13200 and 264, five days later, so nothing is
    // left to cover a deletion.
    ASSERT_TRUE(adjustment.SaveAdjustment(adjusted, {{QStringLiteral("RG 23A - II (BED)"), 13200, 264}}));
    const QString entries = QStringLiteral("SELECT Count(*) FROM EXISE_DETAIL");
    ASSERT_EQ(db().scalar(entries).toInt(), 3);

    // Delete's question answered Yes, the refusal read, the window left unsaved with Yes.
    MessageScript answers({0, 0, 0});
    bool opened = false;
    ModalDriver driver({[](QWidget* w) {
                            type(w, "txtSmartText_1", QStringLiteral("P-1"));
                            pressKey(w, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                            auto* window = qobject_cast<frmTransInvAdd*>(w);
                            ASSERT_NE(window, nullptr);
                            opened = true;
                            QWidget* target = w->focusWidget() ? w->focusWidget() : w;
                            // The key goes to the control holding the focus, as typed keys do, or
                            // to the window when none does. The refused delete leaves the window
                            // open, hence the close that follows.
                            QTest::keyClick(target, Qt::Key_D, Qt::AltModifier);
                            w->close();
                        },
                        [](QWidget* w) { w->close(); }});
    main->MenuItem(QStringLiteral("mnuTransPurch"), 2)->trigger();
    EXPECT_TRUE(opened);
    // The day told is the adjustment's, not the purchase's: without the purchase its own day would
    // merely lose the 13200 it gained, while on the later day 13200 - 13200 = 0.00 would become
    // -13200.00.
    const QString refusal = QStringLiteral("The balance of RG 23A - II (BED) on %1 is 0.00: this voucher would leave it "
                                           "at -13200.00.")
                                .arg(adjusted.toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(shown(answers).contains(refusal)) << shown(answers).join('|').toStdString();
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchType = 2 AND VchNo = 'P-1'").toInt(), 1);
    EXPECT_EQ(db().scalar(entries).toInt(), 3);
}

} // namespace
