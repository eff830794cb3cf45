// Esc typed through the X server, as a keyboard sends it, in every window the menus open: each
// window is opened as the program opens it, a few keys are typed into the field that has the
// cursor, and Esc pressed twice leaves it (the quit question told Yes where the window asks
// it); the key typed after reaches the main window, never a window behind or left open. These
// run on the desktop (Xvfb with openbox); with no X screen they skip. The windows are shared
// out among a few shards, each a test of its own, so that a shard's run stays short.
#include "EscSweep.h"
#include "MainWindowFixture.h"
#include "support/XServerKeys.h"

#include <QApplication>
#include <QLineEdit>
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
