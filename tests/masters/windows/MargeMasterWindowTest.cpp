/*
 * Drives the window that merges one master into another as a user would, then checks the messages
 * shown, the vouchers that change hands and the balances that move with them. SetUp lays down the
 * same parties, two ledger rows and one monthly balance for each test, pick fills a field and
 * merge presses the key that starts the work. MessageScript answers the message boxes in order and
 * records their texts, so each test creates it before pressing the key. Index 0 is the source
 * field and list, index 1 the target.
 */
#include "masters/MastersFixture.h"

#include "MessageScript.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigInvLabel.h"
#include "frmUtilityMargeMaster.h"
#include "modEntryFunction.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using WindowKeys::Show;

// These texts are compared whole, so their spelling, the spaces and the \r\n breaks are all part
// of what is expected.
const QString NotSame = QStringLiteral("Source && Target Master Name Not Be Same");
const QString Question = QStringLiteral("Do You Want Marge Masters ???");
const QString Success = QStringLiteral("Source Master Successfully\r\nMarged With Target Master");

// Parties of two groups, one with an alias, and their vouchers of the working year.
class MargeMasterWindowTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(5100, 1, "Local Debtors", kSundryDebtors);
        // An apostrophe ends a string in SQL, and % and _ are wildcards of LIKE, so these two
        // names would upset any query that pasted them in as they are.
        addMaster(5001, 2, "D'Souza & Co 10%", kSundryDebtors);
        addMaster(5002, 2, "D_Souza and Company", kSundryDebtors, "DSC");
        // The parent here is 5100, itself a group under kSundryDebtors, while 5001 and 5002 hang
        // directly under kSundryDebtors. Only this party therefore has another direct parent,
        // which the test of different groups relies on.
        addMaster(5003, 2, "Ram Lal", 5100);
        ledger(1, 5001, QDate(2007, 6, 1), -100);
        ledger(2, 5001, QDate(2008, 4, 2), -5); // next year
        // Only the June 2007 amount goes into the monthly balance; the -5 of the next year stays
        // out, so the tests start from -100 in the 2007 row of 5001.
        master.UpdateMonthlyBalance(5001, QDate(2007, 6, 1), -100);
    }
    // Picks the row showing text in a field and leaves the field, as the user's Enter does.
    static void pick(frmUtilityMargeMaster& window, int index, const QString& text)
    {
        SmartTextBox* field = window.Combo(index);
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        modEntryFunction::Let(*field, text);
        // Moving the focus to the button makes the field lose it, and that is when the typed text
        // settles: an alias such as DSC turns into the name of its master.
        window.findChild<QPushButton*>("cmdSmartButton_0")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static void merge(frmUtilityMargeMaster& window) { QTest::keyClick(window.Combo(0), Qt::Key_F12); }
    qint64 naming(qint32 code) const
    {
        // Counts over all years, so 5001 starts at 2: its rows of June 2007 and of April 2008.
        return count(QString("SELECT Count(*) FROM Trans2 WHERE MasterCode1 = %1").arg(code));
    }
};

TEST_F(MargeMasterWindowTest, EachKindListsItsMastersUnderItsCaption)
{
    addMaster(6101, 51, "7", 0);
    addMaster(6201, 52, "Red", 0);
    addMaster(6301, 53, "PU", 0);
    // The caption of kind 53 comes from this label of the company's settings, so it is set before
    // the window is made.
    company->ConfigInvLabel()->setLabel5("Sole Number");
    const struct
    {
        int type;
        const char* caption;
        const char* aMaster;
    } cases[] = {{2, "Marge Master - Account Names", "Ram Lal"},
                 {6, "Marge Master - Item Names", nullptr},
                 {51, "Marge Master - Size Names", "7"},
                 {52, "Marge Master - Shade Names", "Red"},
                 {53, "Marge Master - Sole Number", "PU"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // As the window opener makes it and sets its properties by name.
        std::unique_ptr<QDialog> made(frmUtilityMargeMaster::Create(nullptr));
        // setProperty returns true only for a property the class declares, so a FormType that
        // can't be set by name stops the test here.
        ASSERT_TRUE(made->setProperty("FormType", c.type));
        auto& window = static_cast<frmUtilityMargeMaster&>(*made);
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(window.Label(101)->text(), c.caption);
        EXPECT_EQ(window.Label(0)->text(), "Select Source Master");
        EXPECT_EQ(window.Label(1)->text(), "Marge With Target");
        EXPECT_EQ(window.findChild<QPushButton*>("cmdSmartButton_0")->text(), "&Merge");
        for (int list : {0, 1}) {
            const SmartComboList* rows = window.List(list);
            if (!c.aMaster) {
                EXPECT_EQ(rows->Rows(), 0);
                continue;
            }
            EXPECT_GE(rows->FindRow(c.aMaster, 0, 0, true, true), 0);
        }
    }
}

TEST_F(MargeMasterWindowTest, TheSameMasterTwiceIsRefusedFirst)
{
    frmUtilityMargeMaster window;
    window.setFormType(2);
    ASSERT_TRUE(Show(window));
    {
        // Both fields empty.
        MessageScript answers;
        merge(window);
        // Two empty texts count as the same name, and this check comes before the question and
        // before the check for an empty field.
        EXPECT_EQ(answers.texts(), QStringList{NotSame});
        EXPECT_TRUE(window.Combo(0)->hasFocus());
    }
    // Once by its name, once by its alias: both fields end showing the name.
    pick(window, 0, "D_Souza and Company");
    pick(window, 1, "DSC");
    EXPECT_EQ(window.Combo(1)->Text(), "D_Souza and Company");
    MessageScript answers;
    merge(window);
    EXPECT_EQ(answers.texts(), QStringList{NotSame});
    EXPECT_EQ(naming(5002), 0);
}

TEST_F(MargeMasterWindowTest, MastersOfDifferentGroupsAreRefused)
{
    frmUtilityMargeMaster window;
    window.setFormType(2);
    ASSERT_TRUE(Show(window));
    pick(window, 0, "Ram Lal");
    pick(window, 1, "D'Souza & Co 10%");
    MessageScript answers({0});
    merge(window);
    // The group is checked only after the question is answered with Yes, which is reply 0.
    EXPECT_EQ(answers.texts(), QStringList({Question, "Master Name Must Be In\r\nSame Parent Group Lavel"}));
    EXPECT_TRUE(window.Combo(0)->hasFocus());
    EXPECT_EQ(naming(5001), 2);
}

TEST_F(MargeMasterWindowTest, NoToTheQuestionChangesNothing)
{
    frmUtilityMargeMaster window;
    window.setFormType(2);
    ASSERT_TRUE(Show(window));
    pick(window, 0, "D'Souza & Co 10%");
    pick(window, 1, "D_Souza and Company");
    // Reply 1 is No, after which both ledger rows and the -100 must stay with the source.
    MessageScript answers({1});
    merge(window);
    EXPECT_EQ(answers.texts(), QStringList{Question});
    EXPECT_TRUE(window.Combo(0)->hasFocus());
    EXPECT_EQ(naming(5001), 2);
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D4").toDouble(), -100);
}

TEST_F(MargeMasterWindowTest, AnEmptyFieldIsAskedFor)
{
    frmUtilityMargeMaster window;
    window.setFormType(2);
    ASSERT_TRUE(Show(window));
    pick(window, 1, "D_Souza and Company");
    // Passing through the source field took its first row; the field is emptied again.
    window.Combo(0)->clear();
    MessageScript answers({0});
    QTest::keyClick(window.Combo(1), Qt::Key_F12);
    // An empty source differs from the named target, so the first check lets it pass and the
    // question still comes before the request for the name.
    EXPECT_EQ(answers.texts(), QStringList({Question, "Please Enter Source Master Name"}));
    EXPECT_EQ(naming(5002), 0);
}

TEST_F(MargeMasterWindowTest, NamesWithQuotesAndWildcardsMergeByKeysAndTheListsStay)
{
    frmUtilityMargeMaster window;
    window.setFormType(2);
    ASSERT_TRUE(Show(window));
    // Typed as the user types: the search finds the row, Enter takes it and moves on.
    WindowKeys::Type(window.Combo(0), "D'S");
    QTest::keyClick(window.Combo(0), Qt::Key_Return);
    EXPECT_EQ(window.Combo(0)->Text(), "D'Souza & Co 10%");
    pick(window, 1, "D_Souza and Company");
    MessageScript answers({0, 0, 0});
    merge(window);
    EXPECT_EQ(answers.texts(), QStringList({Question, "No of Record Updated for Target : 1", Success}));
    EXPECT_TRUE(window.Combo(0)->hasFocus());
    // Of the two rows that named 5001, only the one in the working year moves, which is the 1 that
    // the message reports. Its -100 moves too, leaving 0 at the source.
    EXPECT_EQ(naming(5002), 1);
    EXPECT_EQ(naming(5001), 1); // the next year's row
    EXPECT_DOUBLE_EQ(balance(5002, "2007", "OPBAL", "D4").toDouble(), -100);
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D4").toDouble(), 0);
    // The source is still offered for the next merge.
    EXPECT_GE(window.List(0)->FindRow("D'Souza & Co 10%", 0, 0, true, true), 0);
    EXPECT_GE(window.List(1)->FindRow("D'Souza & Co 10%", 0, 0, true, true), 0);
}

} // namespace
