/*
 * Drives the company configuration windows as a user would and checks what a save leaves behind.
 * SetUp loads the company's settings, then a test opens a window, types into its fields and saves
 * with F12 or SaveRecord. The outcome is looked for in the Config and Config1 tables, in the
 * loaded settings objects and in the recorded menu state. A test that saves puts a MessageScript
 * in place first and reads the messages from it afterwards. Refused saves must leave the window
 * open and the tables as they were.
 */
#include "config/ConfigFixture.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "modPassword.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "frmConfigFeature.h"
#include "frmConfigFeatureAccount.h"
#include "frmConfigFeatureExise.h"
#include "frmConfigFeatureVoucherEntry.h"
#include "frmConfigInvLabel.h"
#include "modConfigWindows.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "support/WindowKeys.h"

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// Closes every modify-password prompt that opens (the user gives no password) and counts them.
class PasswordPrompts
{
public:
    // A modal prompt keeps the test's own code waiting inside the save, so the prompt has to be
    // closed from its event loop. The timer ticks there every 5 ms, looks for the active modal
    // window and closes it if it is the password prompt. Other modal windows are left alone. The
    // visibility check keeps a prompt that is already closed from being counted twice.
    PasswordPrompts()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (window && window->isVisible() && window->objectName() == QLatin1String("frmUserPassword")) {
                ++m_shown;
                window->close();
            }
        });
        m_timer.start(5);
    }
    int shown() const { return m_shown; }

private:
    // The timer is a member, so its connection, whose lambda uses this object, ends together with
    // the object.
    QTimer m_timer;
    int m_shown = 0;
};

class ConfigWindowTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        // The fixture's own setup has to come first; LoadAll then fills the settings objects that
        // the windows and the checks use.
        ConfigTest::SetUp();
        company.LoadAll();
    }
    // F12 is the save key. The key click returns only when the save is over, including any message
    // or prompt it opened, so results can be checked directly after it.
    static void Save(SmartTextBox* field) { QTest::keyClick(field, Qt::Key_F12); }
    // The signed-in user of the open company has a modify password.
    void RequireModifyPassword()
    {
        company.object->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    }
};

} // namespace

TEST_F(ConfigWindowTest, GeneralFeaturesShowTheCompanyValues)
{
    // The window is read without being shown, so its constructor alone must have filled the
    // fields. Text and Combo share one numbering: 3, 4, 5 and 12 are lists, the other numbers used
    // here are text boxes.
    frmConfigFeature window;
    EXPECT_EQ(window.windowTitle(), "Company Features Modify");
    EXPECT_EQ(window.Text(0)->Text(), "Rs.");
    EXPECT_EQ(window.Text(1)->Text(), "Rupees");
    EXPECT_EQ(window.Text(2)->Text(), "Paisa");
    EXPECT_EQ(window.Combo(3)->Text(), "9,99,999.00");
    EXPECT_EQ(window.Combo(4)->Text(), "DD/MM/YYYY");
    EXPECT_EQ(window.Combo(5)->Text(), "-");
    EXPECT_EQ(window.Text(6)->Text(), "2");
    EXPECT_EQ(window.Text(7)->Text(), "No");
    EXPECT_EQ(window.Text(9)->Text(), "Yes");
    EXPECT_EQ(window.Text(10)->Text(), "67");
    EXPECT_EQ(window.Combo(12)->Text(), "DOS");
}

TEST_F(ConfigWindowTest, SwitchingExciseOnAndSavingShowsItsMenuItem)
{
    // Hidden beforehand, so that only the save can have made the item visible.
    menus.visible[{"mnuAdminConf", 15}] = false;
    frmConfigFeature window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(7), "y");
    Type(window.Text(13), "5");
    MessageScript script;
    Save(window.Text(13));
    // An ASSERT, because the next line reads the first message, which would not exist if none had
    // been shown.
    ASSERT_EQ(script.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_EQ(script.shown()[0].icon, clsInformation::IconInformation);
    EXPECT_TRUE(menus.shown("mnuAdminConf", 15));
    EXPECT_TRUE(menus.shown("mnuDisplaySub", 51));
    EXPECT_EQ(menus.timerMinutes, 5);
    EXPECT_TRUE(company.general()->EnableExcise());
    EXPECT_EQ(company.general()->AutoBackupTime(), 5);
    // Without a second argument cell reads the row with RecType 5; other rows are named by their
    // RecType, as in cell("B1", 6).
    EXPECT_TRUE(cell("B1").toBool());
    EXPECT_FALSE(window.isVisible());

    frmConfigFeature again;
    ASSERT_TRUE(Show(again));
    Type(again.Text(7), "n");
    MessageScript second;
    Save(again.Text(7));
    EXPECT_FALSE(menus.shown("mnuAdminConf", 15));
    // Two windows have saved by now, one switching excise on and one off. Both must have written
    // to the same row.
    EXPECT_EQ(count("Select Count(*) From Config Where RecType = 5"), 1);
}

TEST_F(ConfigWindowTest, EmptyPrintingModeIsRefusedBeforeThePassword)
{
    frmConfigFeature window;
    ASSERT_TRUE(Show(window));
    window.Combo(12)->setText(QString());
    // With a modify password set, a save that got as far as the password would open a prompt. The
    // count of 0 below therefore shows that the field check runs earlier.
    RequireModifyPassword();
    PasswordPrompts prompts;
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Printing Mode Must Be Enter"});
    EXPECT_EQ(prompts.shown(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ConfigWindowTest, BadNumbersAreRefusedAndNothingIsWritten)
{
    const struct
    {
        int field;
        const char* text;
    } cases[] = {{10, "1"}, {10, ""}, {6, ""}, {13, "40000"}};
    for (const auto& c : cases) {
        frmConfigFeature window;
        ASSERT_TRUE(Show(window));
        // A valid change made along with the bad number. S1 still reading "Rs." afterwards shows
        // that the refusal holds back the whole window and not just the faulty field.
        window.Text(0)->setText("$");
        window.Text(c.field)->setText(QString::fromLatin1(c.text));
        MessageScript script;
        EXPECT_FALSE(window.SaveRecord()) << c.field << c.text;
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.texts()[0].contains("Must Be Between")) << qPrintable(script.texts()[0]);
        // The focus must land on the refused field, so the user can correct it at once.
        EXPECT_TRUE(window.Text(c.field)->hasFocus());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(cell("S1").toString(), "Rs.");
    }
}

TEST_F(ConfigWindowTest, AWrongModifyPasswordSavesNothingAndSaysNothing)
{
    RequireModifyPassword();
    // The helper closes the prompt with nothing typed, and the save has to treat that as a
    // refusal: one prompt, no message, nothing written, window still open.
    PasswordPrompts prompts;
    const auto before = company.account();
    frmConfigFeatureAccount window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(10), "y");
    MessageScript script;
    Save(window.Text(10));
    EXPECT_EQ(prompts.shown(), 1);
    EXPECT_TRUE(script.shown().empty());
    // The company must still hold the same settings object as before the save; the stored value is
    // checked separately through B31.
    EXPECT_EQ(company.account(), before);
    EXPECT_FALSE(cell("B31").toBool());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ConfigWindowTest, AccountingSwitchShowsTheSeriesMaster)
{
    menus.visible[{"mnuAdminMaster", 13}] = false;
    frmConfigFeatureAccount window;
    EXPECT_EQ(window.Label(0)->text(), "Accounting Features");
    EXPECT_EQ(window.Text(11)->Text(), "Yes");
    ASSERT_TRUE(Show(window));
    Type(window.Text(10), "y");
    MessageScript script;
    Save(window.Text(10));
    EXPECT_EQ(script.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_TRUE(menus.shown("mnuAdminMaster", 13));
    EXPECT_TRUE(company.account()->MaintainVoucherSeries());
    EXPECT_TRUE(cell("B31").toBool());
}

TEST_F(ConfigWindowTest, ExciseDutyTypeIsShownAndStoredByItsCode)
{
    // The duty type is stored as a number: 2 is shown as SED, and choosing AED below stores 1. A
    // number without a type, such as 3, gives an empty text.
    exec("Update Config Set I4 = 2 Where RecType = 5 And Type = 0");
    frmConfigFeatureExise window;
    EXPECT_EQ(window.Combo(10)->Text(), "SED");
    EXPECT_EQ(frmConfigFeatureExise::SetAedSedMethod(3), "");
    ASSERT_TRUE(Show(window));
    modEntryFunction::ComboBox_Let(*window.Combo(10), *window.List(10), "AED");
    Type(window.Text(1), "REG/1");
    MessageScript script;
    Save(window.Text(1));
    EXPECT_EQ(script.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_EQ(cell("I4").toInt(), 1);
    EXPECT_EQ(cell("SL1").toString(), "REG/1");
    EXPECT_EQ(company.excise()->ExiseRegNo(), "REG/1");
}

TEST_F(ConfigWindowTest, VoucherEntryListsFollowTheLabelsAndSaveTheirCodes)
{
    // The labels are changed before the window is made, because it builds the entries of list 31
    // from them. Label 7 comes before label 6, which gives "Width*Length*Qty".
    company.invLabel()->setLabel7("Width");
    company.invLabel()->setLabel6("Length");
    exec("Update Config Set I8 = 3 Where RecType = 6 And Type = 0");
    frmConfigFeatureVoucherEntry window;
    EXPECT_EQ(window.Combo(31)->Text(), "Width*Length*Qty");
    EXPECT_EQ(window.Combo(8)->Text(), "Actual Price");
    EXPECT_EQ(window.Combo(10)->Text(), "Current Date");
    EXPECT_EQ(window.Text(28)->Text(), "2");
    ASSERT_TRUE(Show(window));
    modEntryFunction::ComboBox_Let(*window.Combo(8), *window.List(8), "Last Price");
    modEntryFunction::ComboBox_Let(*window.Combo(31), *window.List(31), "Width*Length+Qty");
    Type(window.Text(1), "y");
    MessageScript script;
    Save(window.Text(1));
    EXPECT_EQ(script.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_EQ(cell("I1", 6).toInt(), 2);
    // I8 began as 3, shown as Actual Price; the chosen Last Price has the code 2.
    EXPECT_EQ(cell("I8", 6).toInt(), 2);
    EXPECT_TRUE(cell("B1", 6).toBool());
    EXPECT_TRUE(cell("B10", 6).toBool());
    EXPECT_TRUE(company.voucherEntry()->SkipDate());
}

TEST_F(ConfigWindowTest, RenamedLabelsRenameTheMenus)
{
    frmConfigInvLabel window;
    // The boxes count from 0 but the labels and columns from 1: box 5 is Label6 and column S6, and
    // box 6 is column S7.
    EXPECT_EQ(window.Text(5)->Text(), "Shade");
    EXPECT_EQ(window.Label(5)->text(), "Shade");
    // isHidden is asked here because the window is not shown yet, and until then isVisible would
    // be false for every box.
    EXPECT_TRUE(window.Text(0)->isHidden());
    EXPECT_FALSE(window.Text(14)->isHidden());
    ASSERT_TRUE(Show(window));
    window.Text(5)->setText("Colour");
    Type(window.Text(12), "y");
    MessageScript script;
    Save(window.Text(12));
    EXPECT_EQ(script.texts(), QStringList{"Label Setup Successfully Changed"});
    EXPECT_EQ(menus.caption("mnuAdminMaster", 51), "Colour");
    EXPECT_TRUE(menus.shown("mnuAdminMaster", 51));
    EXPECT_EQ(company.invLabel()->Label6(), "Colour");
    EXPECT_EQ(row("Select S6 From Config1 Where ConfigType = 'InvLabel'").value("S6").toString(), "Colour");
}

TEST_F(ConfigWindowTest, AnEmptyLabelNameIsRefused)
{
    frmConfigInvLabel window;
    ASSERT_TRUE(Show(window));
    // Blanks alone must count as an empty name. The stored "Size" has to survive the refusal.
    window.Text(6)->setText("  ");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Label Name Must Be Enter"});
    EXPECT_TRUE(window.Text(6)->hasFocus());
    EXPECT_EQ(row("Select S7 From Config1 Where ConfigType = 'InvLabel'").value("S7").toString(), "Size");
}

TEST_F(ConfigWindowTest, EveryConfigurationItemAndKeyOpensItsWindow)
{
    const struct
    {
        int item;
        const char* name;
    } items[] = {{1, "frmConfigFeature"},
                 {5, "frmConfigFeatureAccount"},
                 {10, "frmConfigFeatureInventory"},
                 {15, "frmConfigFeatureExise"},
                 {20, "frmConfigFeatureSalesTax"},
                 {30, "frmConfigFeatureVoucherEntry"},
                 {32, "frmConfigFeatureInvoice"},
                 {35, "frmConfigInvLabel"}};
    for (const auto& i : items) {
        const auto window = modConfigWindows::Create(i.item, nullptr);
        // Ends the test on a null window, which the next line would otherwise dereference.
        ASSERT_TRUE(window) << i.item;
        EXPECT_EQ(window->objectName(), i.name);
    }
    // A number without a window gives null, as does a key without one (F1 below), so callers have
    // to check the result.
    EXPECT_FALSE(modConfigWindows::Create(2, nullptr));
    EXPECT_EQ(modConfigWindows::CreateForKey(Qt::Key_F8, nullptr)->objectName(), "frmConfigFeatureVoucherEntry");
    EXPECT_EQ(modConfigWindows::CreateForKey(Qt::Key_F9, nullptr)->objectName(), "frmConfigFeature");
    EXPECT_EQ(modConfigWindows::CreateForKey(Qt::Key_F11, nullptr)->objectName(), "frmConfigFeatureAccount");
    EXPECT_EQ(modConfigWindows::CreateForKey(Qt::Key_F12, nullptr)->objectName(), "frmConfigFeatureInventory");
    EXPECT_FALSE(modConfigWindows::CreateForKey(Qt::Key_F1, nullptr));
}

TEST_F(ConfigWindowTest, EscPressedTwiceClosesWithoutSaving)
{
    frmConfigFeatureAccount window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(1), "y");
    QTest::keyClick(window.Text(1), Qt::Key_Escape);
    // Lets pending events run, so that a close still waiting in the queue would be noticed before
    // the check. The first Esc must leave the window open; only the second closes it.
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(window.Text(1), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(cell("B3").toBool());
}
