// Esc leaves every window the menus open by the one rule of the shared keys: twice in the
// same field (or on the window itself), whatever kind of control holds the focus.
#include "MainWindowFixture.h"

#include "modFeatureMenus.h"

#include <QAction>
#include <QApplication>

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
