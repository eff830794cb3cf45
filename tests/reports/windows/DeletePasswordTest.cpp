/*
 * Checks that deleting a voucher depends on the password prompt: Esc makes DeleteVoucher return
 * false and leaves the rows in place, while the right password removes them. Both attempts use the
 * same voucher, so the refused one must come first.
 */
#include "../BooksFixture.h"

#include "ModalDriver.h"
#include "frmUserPassword.h"
#include "modPassword.h"
#include "modReportWindows.h"

#include <QLabel>
#include <QTest>

namespace {

using DeletePassword = BooksTest;

// The books deleting through the password prompt the program installs with its report windows.
void usePrompt()
{
    modReportWindows::Register();
}

TEST_F(DeletePassword, EscInThePromptDeletesNothingAndTheRightPasswordDeletes)
{
    // The company keeps the hash; the prompt is given the plain text.
    company->UserMaster().setDeletePassword(HashPassword(QStringLiteral("del@1")));
    voucher(1, 19, day(5), "1", {{kRent, -5}, {kCash, 5}});
    usePrompt();
    clsDisplayAccBooks books;
    {
        QString heading;
        ModalDriver driver({[&](QWidget* w) {
            heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text();
            // Keys go to the focused child, or to the prompt itself when nothing has focus.
            QWidget* target = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(target, Qt::Key_Escape);
            // A second Esc is sent just when the first left the prompt open.
            if (w->isVisible())
                QTest::keyClick(target, Qt::Key_Escape);
        }});
        EXPECT_FALSE(books.DeleteVoucher(19, 1));
        EXPECT_EQ(heading, "Delete Password");
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 1"), 2);
    {
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("del@1"));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_TRUE(books.DeleteVoucher(19, 1));
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 0);
}

} // namespace
