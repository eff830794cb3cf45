#include "MainWindowFixture.h"

#include "clsConfigFeature.h"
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
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    ASSERT_NE(main->MenuItem(QStringLiteral("mnuDisplayExiseSub"), 8), nullptr);
    EXPECT_TRUE(main->MenuItem(QStringLiteral("mnuDisplaySub"), 51)->isVisible());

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

} // namespace
