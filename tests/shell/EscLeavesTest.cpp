// Esc leaves every window the menus open by the one rule of the shared keys: twice in the
// same field (or on the window itself), whatever kind of control holds the focus.
#include "MainWindowFixture.h"

#include "modFeatureMenus.h"
#include "frmMasterWindow.h"
#include "modCommon.h"
#include "modMenuBar.h"
#include "EscSweep.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QSet>
#include <iostream>

namespace {

// Esc twice to the window itself, as the window system sends it when no control of the window
// holds the keyboard (a click on the window's face, a check box or option that takes no focus).
void escAtFocus(QWidget* w)
{
    for (int i = 0; i < 2 && w->isVisible(); ++i)
        QTest::keyClick(w, Qt::Key_Escape);
}

} // namespace

TEST_F(OpenCompanyTest, EscTwiceLeavesTheFeatureWindows)
{
    const struct
    {
        const char* menu;
        int index;
    } cases[] = {{"mnuAdminConf", 1}, {"mnuAdminConf", 5}, {"mnuAdminConf", 10},
                 {"mnuAdminConf", 20}, {"mnuAdminConf", 30}, {"mnuAdminConf", 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.index));
        MessageScript answers;
        QString title;
        QString focus;
        bool left = false;
        ModalDriver driver({[&](QWidget* w) {
            title = w->windowTitle();
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none";
            escAtFocus(w);
            left = !w->isVisible();
            if (!left)
                w->close();
        }});
        main->MenuItem(QString::fromLatin1(c.menu), c.index)->trigger();
        EXPECT_TRUE(left) << title.toStdString() << " focus " << focus.toStdString() << " "
                          << shown(answers).join('|').toStdString();
    }
}

// Esc twice leaves a master window cleared for the next master after its save, even when the
// first Esc is typed at once after the save's notice is answered, while the window is still
// clearing itself: that Esc counts in the field the next master starts in.
TEST_F(OpenCompanyTest, EscTwiceRightAfterASaveLeavesTheMasterWindows)
{
    const struct
    {
        const char* menu;
        int pick;            // a pick field the master needs, or -1
        const char* choice;
        int secondPick;      // and a second one, or -1
        const char* secondChoice;
        int extraWindows;    // windows the save opens before its notice, taken with F12
    } cases[] = {{"mnuAdminMasterAccount", 3, "Sundry Debtors", -1, "", 1},
                 {"mnuAdminMasterAccountGroup", 2, "Sundry Debtors", -1, "", 0},
                 {"mnuAdminMasterUnit", -1, "", -1, "", 0},
                 {"mnuAdminMasterItem", 3, "Genral", 5, "Pcs.", 1}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        MessageScript answers({MessageScript::RealWindow});
        bool left = false;
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("Fresh %1").arg(++n));
            if (c.pick >= 0)
                chooseIn(w, c.pick, QString::fromLatin1(c.choice));
            if (c.secondPick >= 0)
                chooseIn(w, c.secondPick, QString::fromLatin1(c.secondChoice));
            pressKey(w, Qt::Key_F12);
            QApplication::processEvents();
            pressKey(w, Qt::Key_Escape);
            left = !w->isVisible();
            if (!left)
                w->hide();
        }};
        for (int i = 0; i < c.extraWindows; ++i)
            steps.push_back([](QWidget* w) { pressKey(w, Qt::Key_F12); });
        steps.push_back([](QWidget* box) {
            EXPECT_EQ(box->objectName(), "frmMessageBox");
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            // The first Esc, typed before the window behind has cleared itself.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<frmMasterWindow*>(w) && w->isVisible())
                    pressKey(w, Qt::Key_Escape);
        });
        {
            ModalDriver driver(steps);
            modMenuBar::Click(QString::fromLatin1(c.menu), 1, main.get());
        }
        EXPECT_TRUE(left) << shown(answers).join('|').toStdString();
    }
}

// Esc twice leaves every window the menus open, and the report the options open, asking the
// quit question where the window has one; the keys go no further than the window they leave.
TEST_F(OpenCompanyTest, EscTwiceLeavesEveryWindowOfTheMenus)
{
    offerEveryWindow();
    EscSweep::Keys keys;
    keys.press = [](QDialog* w, Qt::Key key) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key);
        QApplication::processEvents();
    };
    keys.escTwice = [](QDialog* window) {
        // Through the window system, as a keyboard types them: the window with the focus takes
        // each, with the time it was typed; the second of a window that left on the first goes
        // to the window now in front.
        const QPointer<QDialog> w = window;
        for (int i = 0; i < 2; ++i) {
            QWindow* at = w && w->isVisible() && w->windowHandle() ? w->windowHandle() : QGuiApplication::focusWindow();
            if (at)
                QTest::keyClick(at, Qt::Key_Escape);
            QApplication::processEvents();
        }
    };
    const EscSweep::Walk walk = EscSweep::EveryWindow(*main, keys);
    std::cout << walk.windows << " windows left by Esc, " << walk.faults.size() << " faults\n";
    EXPECT_GT(walk.windows, 300);
    EXPECT_TRUE(walk.faults.isEmpty()) << walk.faults.join(QLatin1Char('\n')).toStdString();
}
