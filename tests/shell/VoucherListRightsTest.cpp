/*
 * Hides the Modify item of a voucher kind in the main menu and checks that the voucher list then
 * refuses to open or delete a voucher of that kind. The fixture adds a main window to the books of
 * BooksTest, because the rights come from its menus. The test stores one voucher, opens the list
 * by name, sends it the keys and compares the messages with the refusal text.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "IMainWindow.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "frmMain.h"
#include "modReportWindows.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QTest>
#include <memory>

namespace {

// The voucher list under the program's main window, whose menus say which voucher kinds the
// logged-in user may change.
class VchListRights : public BooksTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and taken down last, so the main window exists only while the
        // books are there.
        BooksTest::SetUp();
        main = std::make_unique<frmMain>();
        modReportWindows::Register();
    }
    void TearDown() override
    {
        main.reset();
        BooksTest::TearDown();
    }
    int stored(qint32 code) { return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = ?", {code}).toInt(); }

    std::unique_ptr<frmMain> main;
};

TEST_F(VchListRights, OpeningAndDeletingFromTheListFollowTheKindsModifyItem)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    main->setMenuVisible(QStringLiteral("mnuTransPayment"), 2, false);
    ASSERT_FALSE(IMainWindow::MayModifyVoucher(19));
    MessageScript messages({0, 0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmDisplayVoucher*>(w);
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->Grid()->Rows(), 3);
            list->Grid()->setRow(1);
            // Enter would open the voucher and the two others would delete it. The driver has no
            // step for a further window, so all three must end in a message.
            for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                          std::pair{Qt::Key_D, Qt::AltModifier},
                                          std::pair{Qt::Key_D, Qt::ControlModifier}})
                QTest::keyClick(list->Grid(), key, modifiers);
            QTest::keyClick(list->Grid(), Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 19},
                               {QStringLiteral("StartingDate"), day(1)},
                               {QStringLiteral("EndingDate"), day(30)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, nullptr));
    }
    const QString refused = modWindowRights::VoucherRefusedText(19, true);
    EXPECT_EQ(messages.texts(), (QStringList{refused, refused, refused}));
    // The count in the table shows that neither delete key got past its refusal.
    EXPECT_EQ(stored(1), 1);
}

} // namespace
