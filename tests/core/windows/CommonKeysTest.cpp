/*
 * Tests the keys shared by entry windows and the progress bar shown during long commands.
 * InstallCommonKeys watches a window's keys: a second Esc in the same control closes it, Enter
 * presses the focused button and F10 starts a calculator. The pending Esc is kept as a name and an
 * index outside the window, so it has to be reset between tests. The busy calls go through the
 * installed IMainWindow to a clsBusyBar, which moves the bar, sets its text and holds the wait
 * cursor. clsBusyWork sits on top of these calls and turns units of work done into a position of
 * the bar.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "IMainWindow.h"
#include "clsBusyBar.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace modGloble;

// A small entry window: two plain fields and two elements of a control array.
class EntryWindow : public QDialog
{
public:
    EntryWindow()
    {
        auto* layout = new QVBoxLayout(this);
        // The number after the underscore marks an element of a control array: txtSmartText_2 is
        // remembered as the name txtSmartText with index 2.
        for (const char* name : {"txtName", "txtAlias", "txtSmartText_1", "txtSmartText_2"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        InstallCommonKeys(this);
        show();
    }
    QLineEdit* field(const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Moves the focus before sending the key, so a step on another field also changes the focused
    // control, as it would for a user.
    void press(const char* name, Qt::Key key)
    {
        field(name)->setFocus();
        QTest::keyClick(field(name), key);
    }
};

// PATH names only a temporary folder for the life of the object.
class PathOverride
{
public:
    // Both members are ready before the body runs, so the old value is already kept and the folder
    // exists when PATH is set. The folder starts empty, so no program is found there until a test
    // puts one in.
    PathOverride() : m_previous(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(dir.path())); }
    // The body runs before dir is destroyed, so PATH is back to its old value by the time the
    // folder is removed.
    ~PathOverride() { qputenv("PATH", m_previous); }
    QTemporaryDir dir;

private:
    QByteArray m_previous;
};

class CommonKeys : public ::testing::Test
{
protected:
    // The pending Esc outlives the window it was pressed in. Without this reset, one left by an
    // earlier test could make the first Esc of the next test count as the second.
    void SetUp() override
    {
        setEscControlName(QString());
        setEscControlIndex(0);
    }
    MessageScript messages;
};

TEST_F(CommonKeys, EscTwiceInTheSameControlClosesTheWindow)
{
    struct Step
    {
        const char* field;
        Qt::Key key;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        bool closed;
    };
    // A key other than Esc, or an Esc in another control, starts the count again. In the last case
    // the Esc in element 1 is replaced by the first one in element 2, so it takes the third key to
    // close the window. The two elements share a name, which is why the index has to be compared
    // too.
    const Case cases[] = {
        {"Esc, Esc in one field", {{"txtName", Qt::Key_Escape}, {"txtName", Qt::Key_Escape}}, true},
        {"one Esc", {{"txtName", Qt::Key_Escape}}, false},
        {"Esc, a letter, Esc", {{"txtName", Qt::Key_Escape}, {"txtName", Qt::Key_A}, {"txtName", Qt::Key_Escape}}, false},
        {"Esc, a letter, Esc, Esc",
         {{"txtName", Qt::Key_Escape}, {"txtName", Qt::Key_A}, {"txtName", Qt::Key_Escape}, {"txtName", Qt::Key_Escape}},
         true},
        {"Esc in two fields", {{"txtName", Qt::Key_Escape}, {"txtAlias", Qt::Key_Escape}}, false},
        {"Esc in two array elements", {{"txtSmartText_1", Qt::Key_Escape}, {"txtSmartText_2", Qt::Key_Escape}}, false},
        {"Esc, Esc in one array element",
         {{"txtSmartText_1", Qt::Key_Escape}, {"txtSmartText_2", Qt::Key_Escape}, {"txtSmartText_2", Qt::Key_Escape}},
         true},
    };
    for (const Case& c : cases) {
        // Some cases end with an Esc still pending, such as "Esc, a letter, Esc". It must not
        // carry over to the next window, whose fields have the same names.
        setEscControlName(QString());
        EntryWindow window;
        for (const Step& step : c.steps)
            window.press(step.field, step.key);
        EXPECT_EQ(!window.isVisible(), c.closed) << c.what;
        // A window closed by Esc leaves nothing pending, so a window opened afterwards with a
        // control of the same name needs two Esc again.
        if (c.closed) {
            EXPECT_TRUE(EscControlName().isEmpty()) << c.what;
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CommonKeys, EnterPressesTheFocusedButton)
{
    EntryWindow window;
    auto* button = new QPushButton(QStringLiteral("&Save"), &window);
    // Qt itself presses an auto-default button on Enter. With that turned off, the clicks counted
    // below come from the common keys.
    button->setAutoDefault(false);
    window.layout()->addWidget(button);
    button->show();
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    EXPECT_EQ(pressed, 2);
    // Enter in a field is the field's, and a disabled button is not pressed.
    window.press("txtName", Qt::Key_Return);
    button->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CommonKeys, InstallingTwiceStillNeedsTwoEsc)
{
    EntryWindow window;
    // The constructor has installed the keys once already. If both installations handled the key,
    // a single Esc would count twice and close the window.
    InstallCommonKeys(&window);
    window.press("txtName", Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    window.press("txtName", Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CommonKeys, PendingEscRemembersNameAndIndex)
{
    EntryWindow window;
    window.press("txtSmartText_2", Qt::Key_Escape);
    EXPECT_EQ(EscControlName(), "txtSmartText");
    EXPECT_EQ(EscControlIndex(), 2);
    window.press("txtName", Qt::Key_Escape);
    EXPECT_EQ(EscControlName(), "txtName");
    EXPECT_EQ(EscControlIndex(), 2); // a plain control leaves the index as it was
    window.press("txtName", Qt::Key_B);
    EXPECT_EQ(EscControlName(), "");
    EXPECT_EQ(EscControlIndex(), 0);
    EXPECT_EQ(window.field("txtName")->text(), "b"); // other keys still reach the field
}

TEST_F(CommonKeys, F10WithoutACalculatorShowsTheNotice)
{
    // Hides the programs of the machine the test runs on, so a calculator installed there cannot
    // be started.
    PathOverride path;
    EntryWindow window;
    window.press("txtName", Qt::Key_F10);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Calculator not available on your computer");
    EXPECT_EQ(messages.shown()[0].icon, 1);
    EXPECT_EQ(messages.shown()[0].style, 0);
    EXPECT_TRUE(window.isVisible());

    // The key is passed as a variable because the call changes it: 0 afterwards tells the caller
    // that the key has been used up.
    int key = Qt::Key_F10;
    CommonFormKeyDown(&window, key, 0);
    EXPECT_EQ(key, 0);
}

TEST_F(CommonKeys, F10StartsTheFirstCalculatorOnThePath)
{
    PathOverride path;
    const QString marker = path.dir.filePath("started");
    // A name with a blank and a quote: it must reach the program unchanged, never a shell.
    QFile script(path.dir.filePath("galculator"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The small script leaves a marker file when it runs, which proves that the program was really
    // started and not merely found.
    script.write(QString("#!/bin/sh\necho \"$0\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(StartCalculator());
    QElapsedTimer timer;
    timer.start();
    // The program runs as a process of its own and may not have written the marker when
    // StartCalculator returns. The loop looks every 20 ms, ends as soon as the file is there and
    // gives up after 5 seconds.
    while (!QFile::exists(marker) && timer.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(messages.shown().empty());
}

// A main window that hands the engine's busy calls to its busy bar.
class BusyBarWindow : public IMainWindow
{
public:
    // Installing the window makes it the current one, which is how the free functions ShowBusy,
    // StepBusy and HideBusy reach the bar.
    explicit BusyBarWindow(clsBusyBar& bar) : m_bar(bar) { IMainWindow::Install(this); }
    ~BusyBarWindow() override
    {
        // Clears the current window just when it is still this one, so a window installed later
        // stays in place.
        if (IMainWindow::Current() == this)
            IMainWindow::Install(nullptr);
    }
    void ShowBusy(const QString& text) override { m_bar.ShowBusy(text); }
    void StepBusy(const QString& text) override { m_bar.StepBusy(text); }
    void StepBusyNoText() override { m_bar.StepBusyNoText(); }
    void StepBusyShare(const QString& text, qint64 done, qint64 whole) override { m_bar.StepBusyShare(text, done, whole); }
    void HideBusy() override { m_bar.HideBusy(); }
    // Counts the calls, so a test can check that the window got its turn at each piece of work.
    void AnswerWhileBusy() override { ++answers; }
    int answers = 0;

private:
    // Held by reference: the busy bar has to be declared before this window so that it outlives
    // it.
    clsBusyBar& m_bar;
};

// A command that counted its whole work ahead: the bar stands at the share done of what was
// left of it when the work began (never going back), never past full, and the window answers
// at each piece; a work after it starts from empty, a whole of nothing is full at once.
TEST(BusyBar, StandsAtTheShareOfTheWholeWorkDone)
{
    QProgressBar bar;
    bar.show();
    clsBusyBar busy(&bar);
    BusyBarWindow main(busy);
    ShowBusy("Create Backup File . . .");
    StepBusyNoText();
    clsBusyWork work(7);
    // The units are amounts added, not totals: the sum runs 0, 0, 2, 3, 6 and then 11, which is
    // held at the whole of 7. ShowBusy and one step have left the bar at 20, so 330 of its 350 are
    // shared out. After 2 units it stands at 20 + 330 * 2 / 7 = 114, in whole numbers.
    const struct
    {
        qint64 units;
        const char* text;
        int value;
    } steps[] = {{0, "Copying the company . . .", 20},
                 {0, "Copying the company . . .", 20},
                 {2, "Copying the vouchers . . . 2 of 3", 20 + 330 * 2 / 7},
                 {1, "Copying the vouchers . . . 3 of 3", 20 + 330 * 3 / 7},
                 {3, "Checking the copied vouchers . . . 3 of 3", 20 + 330 * 6 / 7},
                 {5, "Checking the totals . . .", 350}};
    int answered = 0;
    for (const auto& step : steps) {
        work.Done(step.units, QString::fromLatin1(step.text));
        EXPECT_EQ(bar.value(), step.value) << step.text;
        EXPECT_EQ(bar.text(), step.text);
        EXPECT_EQ(main.answers, ++answered);
    }
    EXPECT_EQ(work.done(), 7);
    work.Tell("Done . . .");
    EXPECT_EQ(bar.value(), 350);
    // The bar is full from the work before, yet this work counts from 0: one unit of four gives
    // 350 / 4 = 87.
    clsBusyWork next(4);
    next.Done(1, "Copying . . .");
    EXPECT_EQ(bar.value(), 350 / 4);
    clsBusyWork nothing(0);
    nothing.Tell("Checking . . .");
    EXPECT_EQ(bar.value(), 350);
    HideBusy();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
}

// The counts a long command tells are grouped the Indian way, as every figure is.
TEST(BusyBar, CountsAreGroupedTheIndianWay)
{
    // The last three digits form one group and those before them go in pairs, so 300022 becomes
    // 3,00,022. Without a whole, the text ends after the count.
    EXPECT_EQ(BusyCount(QStringLiteral("Copying the vouchers"), 100000, 300022),
              QStringLiteral("Copying the vouchers . . . 1,00,000 of 3,00,022"));
    EXPECT_EQ(BusyCount(QStringLiteral("Copying the vouchers"), 0, 999), QStringLiteral("Copying the vouchers . . . 0 of 999"));
    EXPECT_EQ(BusyCount(QStringLiteral("Copying the voucher lines"), 12345678),
              QStringLiteral("Copying the voucher lines . . . 1,23,45,678"));
}

TEST(BusyBar, ShowsStepsAndHides)
{
    QProgressBar bar;
    bar.show();
    clsBusyBar busy(&bar);
    BusyBarWindow main(busy);
    // The bar was shown before clsBusyBar got it, so being hidden now is the work of the
    // constructor, which also sets the maximum.
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.maximum(), 350);

    ShowBusy("");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.value(), 10);
    // An empty text is shown as one blank.
    EXPECT_EQ(bar.text(), " ");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    ShowBusy("Loading . . .");
    // ShowBusy starts again at 10 wherever the bar stood, and a step adds 10.
    const int values[] = {20, 30};
    for (int expected : values) {
        StepBusyNoText();
        EXPECT_EQ(bar.value(), expected);
        EXPECT_EQ(bar.text(), "Loading . . .");
    }
    StepBusy("Load Detail . . .");
    EXPECT_EQ(bar.text(), "Load Detail . . .");
    // QProgressBar replaces %p in its format with the percentage. The zero-width space taken out
    // before comparing lets the bar show such a text as written.
    StepBusy("100%p done");
    EXPECT_EQ(busy.text(), "100%p done");
    EXPECT_EQ(bar.text().remove(QChar(0x200B)), "100%p done");

    ShowBusy("x");
    for (int i = 0; i < 40; ++i)
        StepBusy("Load Detail . . .");
    // ShowBusy gives 10 and 34 steps add 340. The 35th step goes back to 0 and the five after it
    // reach 50.
    EXPECT_EQ(bar.value(), 50); // full at 350 after 34 steps, then from 0 again

    HideBusy();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
    // Qt keeps override cursors on a stack. Three ShowBusy calls and one HideBusy leave it empty,
    // so the wait cursor was set just once for the whole showing.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A step while the bar is hidden acts as a first ShowBusy: it shows the bar at 10 and sets the
    // cursor.
    StepBusy("Opening Company Data . . .");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.value(), 10);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    HideBusy();
    HideBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyBar, DrivesAnyBarWidget)
{
    QWidget bar;
    bar.show();
    QString text;
    // Starts at -1 so that the 0 expected below must have come from the constructor's call.
    int value = -1;
    clsBusyBar busy(&bar, [&text](const QString& t) { text = t; }, [&value](int v) { value = v; });
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(value, 0);
    busy.ShowBusy("Exporting Report In HTML . . .");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(text, "Exporting Report In HTML . . .");
    EXPECT_EQ(value, 10);
    busy.StepBusyNoText();
    EXPECT_EQ(value, 20);
    busy.HideBusy();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(value, 0);
}

TEST(BusyBar, RemovesItselfWhenDestroyed)
{
    QProgressBar bar;
    {
        // No HideBusy is called. At the end of the block the window goes first and takes itself
        // out as the current one, then the busy bar goes and gives back the wait cursor, while the
        // progress bar is still alive.
        clsBusyBar busy(&bar);
        BusyBarWindow main(busy);
        ShowBusy("Saving Invoice . . .");
    }
    EXPECT_EQ(IMainWindow::Current(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
