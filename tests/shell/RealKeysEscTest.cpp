// Esc typed through the X server, as a keyboard sends it, in every window the menus open: each
// window is opened as the program opens it, a few keys are typed into the field that has the
// cursor, and Esc pressed twice leaves it (the quit question told Yes where the window asks
// it); the key typed after reaches the main window, never a window behind or left open. These
// run on the desktop (Xvfb with openbox); with no X screen they skip. The windows are shared
// out among a few shards, each a test of its own, so that a shard's run stays short.
#include "EscSweep.h"
#include "MainWindowFixture.h"
#include "support/XServerKeys.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <iostream>

namespace {

constexpr int Shards = 4;

class RealKeysEscSweep : public OpenCompanyTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    XServerKeys keys;
};

} // namespace

TEST_P(RealKeysEscSweep, EscTwiceLeavesEveryWindowAndTheNextKeyReachesTheMainWindow)
{
    offerEveryWindow();
    EscSweep::Keys through;
    through.press = [this](QDialog*, Qt::Key key) { keys.Press(key); };
    int typed = 0;
    through.typeFirst = [this, &typed](QDialog* w) {
        // The field the window put the cursor in as it opened (the window may not yet be the
        // active one: the keys wait for it).
        auto* field = qobject_cast<QLineEdit*>(w->focusWidget());
        if (field && field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
            keys.Type(QStringLiteral("12"));
            ++typed;
        }
    };
    // A hand's double press: the second Esc 150 ms after the first by the server's clock,
    // well within the time of a double press.
    through.escTwice = [this](QDialog*) { keys.PressTwice(Qt::Key_Escape); };
    through.escOnce = [this](QDialog*) { keys.Press(Qt::Key_Escape); };
    through.after = [this] {
        keys.Press(Qt::Key_Down);
        return keys.LastReader();
    };
    const EscSweep::Walk walk = EscSweep::EveryWindow(*main, through, GetParam(), Shards);
    std::cout << walk.windows << " windows left by Esc through the X server (typed into " << typed << "), "
              << walk.faults.size() << " faults\n";
    EXPECT_GT(walk.windows, 300 / Shards);
    EXPECT_TRUE(walk.faults.isEmpty()) << walk.faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shard, RealKeysEscSweep, ::testing::Range(0, Shards));

namespace {

class RealKeysSelectBoxes : public RealKeysEscSweep
{
};

} // namespace

// Every master's select box the menus open, through the X server: one Esc leaves it as it
// opens; and after the first master of its list is opened (Down, Enter) and saved with F12 in
// its window (the notice answered), the box back in front is left by one Esc too, and the next
// key reaches the main window. Each box that stayed, or a master window that stayed, is named.
TEST_F(RealKeysSelectBoxes, EverySelectBoxIsLeftByOneEscBeforeAndAfterAModify)
{
    offerEveryWindow();
    QStringList faults;
    int boxes = 0, modified = 0;
    const auto read = [this] { keys.Settle(modTypeAhead::ReadingMs + 100); };
    WindowSweep::ForEachMenuWindow(*main, [&](const modMenuBar::Row& row) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || open->window != QLatin1String("frmMasterModify"))
            return true;
        const QString name = QStringLiteral("%1 %2").arg(row.array).arg(row.index);
        for (const bool afterModify : {false, true}) {
            MessageScript answers;
            QString title;
            bool opened = false, left = false;
            {
                ModalDriver driver({[&](QWidget* w) {
                    title = w->windowTitle();
                    ++boxes;
                    read();
                    if (afterModify) {
                        keys.Press(Qt::Key_Down);
                        keys.Press(Qt::Key_Return);
                        read();
                    }
                    keys.Press(Qt::Key_Escape);
                    left = !w->isVisible();
                    if (!left)
                        static_cast<QDialog*>(w)->done(QDialog::Rejected);
                }});
                // The master's window, saved as it stands; closed where it stays.
                QTimer watch;
                QPointer<QWidget> box;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = QApplication::activeModalWidget();
                    if (!box && w && w->objectName() == QLatin1String("frmMasterModify"))
                        box = w;
                    if (!afterModify || opened || !w || w == box || w->objectName() == QLatin1String("frmMessageBox"))
                        return;
                    opened = true;
                    ++modified;
                    QTimer::singleShot(0, w, [&, w = QPointer<QWidget>(w)] {
                        keys.Settle(200);
                        if (w)
                            keys.Press(Qt::Key_F12);
                        if (w && w->isVisible()) {
                            faults << QStringLiteral("%1 (%2): %3 stayed after F12 (%4)")
                                          .arg(name, title, w->windowTitle(), shown(answers).join(QLatin1String(" / ")));
                            if (auto* d = qobject_cast<QDialog*>(w.data()))
                                d->done(QDialog::Rejected);
                        }
                    });
                });
                watch.start(5);
                main->MenuClick(row.array, row.index);
            }
            if (!left)
                faults << QStringLiteral("%1 (%2)%3: one Esc left it open").arg(name, title, afterModify ? " after a modify" : "");
            keys.Press(Qt::Key_Down);
            if (keys.LastReader() != main.get())
                faults << QStringLiteral("%1 (%2)%3: the next key went to %4")
                              .arg(name, title, afterModify ? " after a modify" : "",
                                   keys.LastReader() ? keys.LastReader()->windowTitle() : QStringLiteral("no window"));
        }
        return main->CompanyOpen();
    });
    std::cout << boxes << " select boxes, " << modified << " masters modified\n";
    EXPECT_GT(modified, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
