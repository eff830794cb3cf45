/*
 * Tests the two windows that add, alter and delete standard narrations and voucher series, through
 * their fields and keys or by calling SaveRecord and DeleteRecord directly. Whether a window adds
 * or alters follows from the code it is given before Show, and the SubForm flag decides whether it
 * closes after an added record or stays ready for the next. Each save or delete leaves its outcome
 * in modGloble's saved name and saved mode, which the tests compare along with the tables and the
 * messages. The modes seen here are 1 for added, 2 for modified, 3 for deleted and 0 when nothing
 * is reported. MessageScript and ModalDriver are created before the action whose messages or
 * prompts they answer.
 */
#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "frmMasterSeriesAdd.h"
#include "frmMasterStdNarrationAdd.h"
#include "modPassword.h"
#include "support/WindowsOpened.h"

#include <QLabel>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// The code of the series "Main" under Sales in a fresh company. Its ParentGrp is 9, the number of
// that voucher type.
constexpr int kMainOfSales = 559;
// The index of the voucher type's pick field and of its list, the same in both windows.
constexpr int kVoucherType = 0;

class NarrationSeriesWindowsTest : public MasterWindowsTest
{
protected:
    qint64 narrations() const { return count("SELECT COUNT(*) FROM StdNarr"); }
    void addNarration(int code, int type, const QString& line1, const QString& line2 = QString())
    {
        db().execute("INSERT INTO StdNarr (Code, VchType, Narration1, Narration2) VALUES (?, ?, ?, ?)",
                     {code, type, line1, line2});
    }
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a column; the code is bound as usual. The result is text, so a voucher type is compared
    // as "9".
    QString narration(int code, const char* column) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM StdNarr WHERE Code = ?").arg(QLatin1String(column)), {code})
            .toString();
    }
    // Sets the focus first, so that the key reaches the window from the field the test names. It
    // doesn't process queued events; a test that needs that does it itself.
    static void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        field->setFocus();
        QTest::keyClick(field, key, modifiers);
    }
    // Builds the step without running it. The text is captured by value because the step runs
    // later, when the password prompt comes up during a save.
    static ModalDriver::Step Password(const QString& typed)
    {
        return [typed](QWidget* prompt) {
            EXPECT_EQ(prompt->objectName(), "frmUserPassword");
            type(prompt, "txtSmartText_0", typed);
            pressKey(prompt, Qt::Key_Return);
        };
    }
};

} // namespace

// Each case gives the two settings and the entries expected at the end of the list. With the sales
// and purchase vouchers off, the returns setting adds nothing there, but "Sales Return" still
// appears in the sorted part.
TEST_F(NarrationSeriesWindowsTest, TheVoucherTypeListEndsWithTheSalesAndPurchaseVoucherTypesTheCompanyKeeps)
{
    const struct
    {
        bool salesPurchaseVouchers;
        bool returns;
        QStringList last;
    } cases[] = {
        {true, true, {"Sales Vch Type", "Purchase Vch Type", "Sales Return Vch Type", "Purchase Ret Vch Type"}},
        {true, false, {"Sales Vch Type", "Purchase Vch Type"}},
        {false, true, {}},
    };
    for (const auto& c : cases) {
        // The settings come before the window is built: the list is read below without the window
        // being shown, so it is already filled by the constructor.
        company->ConfigAccount()->setMaintainSalesPurchVoucher(c.salesPurchaseVouchers);
        company->ConfigInventory()->setEnableReturnGoods(c.returns);
        frmMasterStdNarrationAdd window;
        const QStringList rows = Rows(window.List(kVoucherType));
        // Cuts the expected tail off, so that the order is checked only for the entries before it.
        // With an empty tail this is the whole list.
        const QStringList sorted = rows.mid(0, rows.size() - c.last.size());
        QStringList expected = sorted;
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(rows.mid(sorted.size()), c.last);
        EXPECT_EQ(sorted.contains("Sales Return"), c.returns);
        EXPECT_FALSE(sorted.contains("Sales Vch Type"));
        // The index points at the first entry of the tail, "Sales Vch Type", whose number in
        // column 1 is 27. With an empty tail it would lie one past the last row, hence the
        // condition.
        if (!c.last.isEmpty()) {
            EXPECT_EQ(window.List(kVoucherType)->TextMatrix(rows.size() - int(c.last.size()), 1), "27");
        }
    }
}

TEST_F(NarrationSeriesWindowsTest, NarrationsAddedFromTheMenuFollowOneAnotherWithTheirTypeKept)
{
    // Opened without the SubForm flag, as from the menu, so the window stays up after a save and
    // is cleared for another narration.
    frmMasterStdNarrationAdd window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Standrad Narration - Add");
    EXPECT_FALSE(DeleteButton(window)->isEnabled());
    Choose(window, kVoucherType, QStringLiteral("Sales"));
    // The blank typed at the end is kept in the table, and the saved name adds the one that joins
    // the two lines. That makes two blanks at its end.
    Type(window.Text(1), "Sold for cash ");
    MessageScript script;
    Save(window.Text(1));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    EXPECT_EQ(script.shown()[0].icon, clsInformation::IconInformation);
    // An empty second line hands back the first line and one blank.
    EXPECT_EQ(modGloble::SavedMasterName(), "Sold for cash  ");
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(narration(1, "Narration1"), "Sold for cash ");
    EXPECT_EQ(narration(1, "VchType"), "9");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text(1)->Text().isEmpty());
    EXPECT_EQ(window.Combo(kVoucherType)->Text(), "Sales");
    EXPECT_TRUE(window.Combo(kVoucherType)->hasFocus());

    // No type is chosen this time: the save passes because Sales was kept from the first
    // narration.
    Type(window.Text(1), "Sold on credit");
    Type(window.Text(2), "to the party");
    Save(window.Text(2));
    EXPECT_EQ(narrations(), 2);
    EXPECT_EQ(narration(2, "Narration2"), "to the party");
    EXPECT_EQ(modGloble::SavedMasterName(), "Sold on credit to the party");
    // Ctrl+D in add mode deletes nothing.
    Press(window.Text(1), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(narrations(), 2);
}

// Each attempt leaves out one thing and fills another, so each refusal has a single cause. A
// second line doesn't make up for a missing first one, and the refusal puts the focus on the field
// that has to be filled.
TEST_F(NarrationSeriesWindowsTest, ANarrationNeedsAVoucherTypeAndAFirstLine)
{
    frmMasterStdNarrationAdd window;
    ASSERT_TRUE(Show(window));
    MessageScript script;
    window.Text(1)->setText(QStringLiteral("No type"));
    EXPECT_FALSE(window.SaveRecord());
    Choose(window, kVoucherType, QStringLiteral("Payment"));
    window.Text(1)->clear();
    window.Text(2)->setText(QStringLiteral("second only"));
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList({"Voucher Name Must Be Enter", "First Line Of Narration Must Be Enter"}));
    EXPECT_EQ(script.shown()[1].icon, 4);
    EXPECT_TRUE(window.Text(1)->hasFocus());
    EXPECT_EQ(narrations(), 0);
}

// The entry window passes its voucher type as a property before Show, here 2, which is proposed as
// Purchase. With SubForm set the window closes once the narration is saved, and the saved name is
// left for the caller.
TEST_F(NarrationSeriesWindowsTest, OpenedFromAnEntryWindowTheTypeIsProposedAndTheWindowClosesAfterSaving)
{
    frmMasterStdNarrationAdd window;
    window.setSubForm(true);
    window.setProperty("VchType", 2);
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Combo(kVoucherType)->Text(), "Purchase");
    EXPECT_TRUE(window.List(kVoucherType)->isVisible());
    Type(window.Text(1), "Bought");
    MessageScript script;
    Save(window.Text(1));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "Bought ");
    EXPECT_EQ(narration(1, "VchType"), "2");

    // A type the list does not hold proposes nothing.
    frmMasterStdNarrationAdd other;
    // The number has to be found in the list to be proposed; 20 isn't, so the field stays empty
    // and no message is needed.
    other.setProperty("VchType", 20);
    ASSERT_TRUE(Show(other));
    EXPECT_TRUE(other.Combo(kVoucherType)->Text().isEmpty());
}

TEST_F(NarrationSeriesWindowsTest, AlteringANarrationAsksTheModifyPasswordAddingDoesNot)
{
    // The password is stored hashed, and it is set before either window is used so that both run
    // under the same condition.
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    {
        // No ModalDriver stands by here, because adding a narration isn't expected to raise the
        // prompt. The narration it saves gets code 1, which the second window opens.
        frmMasterStdNarrationAdd adding;
        ASSERT_TRUE(Show(adding));
        Choose(adding, kVoucherType, QStringLiteral("Receipt"));
        adding.Text(1)->setText(QStringLiteral("Received"));
        MessageScript script;
        EXPECT_TRUE(adding.SaveRecord());
    }
    frmMasterStdNarrationAdd window;
    window.setProperty("NarrationCode", QStringLiteral("1"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Combo(kVoucherType)->Text(), "Receipt");
    EXPECT_EQ(window.Text(1)->Text(), "Received");
    EXPECT_TRUE(window.Combo(kVoucherType)->isEnabled());
    window.Text(1)->setText(QStringLiteral("Received in cash"));
    MessageScript script;
    {
        ModalDriver driver({Password(QStringLiteral("wrong"))});
        EXPECT_FALSE(window.SaveRecord());
    }
    // A wrong password ends the save without a message; the refusal shows only in the false result
    // and the unchanged row.
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(narration(1, "Narration1"), "Received");
    {
        ModalDriver driver({Password(QStringLiteral("secret"))});
        EXPECT_TRUE(window.SaveRecord());
    }
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(narration(1, "Narration1"), "Received in cash");
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    // After an alteration the window closes even though SubForm isn't set, unlike after an added
    // narration.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NarrationSeriesWindowsTest, CtrlDDeletesANarrationOnlyWhileTheDeleteButtonIsEnabled)
{
    addNarration(3, 19, QStringLiteral("Paid"));
    {
        frmMasterStdNarrationAdd window;
        window.setNarrationCode(3);
        // Disabling the delete button has to cover the keys as well as the click, so both
        // combinations are tried and neither may even raise the question.
        window.setDisableDelete(true);
        ASSERT_TRUE(Show(window));
        MessageScript script;
        // Alt+D is the disabled button's own key.
        Press(window.Text(1), Qt::Key_D, Qt::ControlModifier);
        Press(window.Text(1), Qt::Key_D, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(script.shown().empty());
        EXPECT_EQ(narrations(), 1);
        EXPECT_TRUE(window.isVisible());
    }
    frmMasterStdNarrationAdd window;
    window.setNarrationCode(3);
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    Press(window.Text(1), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???", "Std. Narration Successfully Deleted"}));
    EXPECT_EQ(narrations(), 0);
    // The name handed back is made of two empty lines and the blank between them, so after a
    // delete it is a single blank and not empty.
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_FALSE(window.isVisible());
}

// Two rounds with two windows press F5 four times, but three lists open: the series window opened
// from another window ignores the key. The order in the record is therefore narration, series,
// narration.
TEST_F(NarrationSeriesWindowsTest, F5ListsNarrationsAlwaysAndSeriesOnlyFromTheMenu)
{
    WindowsOpened lists({QStringLiteral("frmMasterStdNarrationList")});
    for (const bool subForm : {false, true}) {
        frmMasterStdNarrationAdd narration;
        narration.setSubForm(subForm);
        ASSERT_TRUE(Show(narration));
        Press(narration.Text(1), Qt::Key_F5);
        frmMasterSeriesAdd series;
        series.setSubForm(subForm);
        ASSERT_TRUE(Show(series));
        Press(series.Text(1), Qt::Key_F5);
    }
    ASSERT_EQ(lists.opened.size(), 3u);
    EXPECT_EQ(lists.opened[0].properties.value("Flag").toString(), "NARRATION");
    EXPECT_EQ(lists.opened[1].properties.value("Flag").toString(), "SERIES");
    EXPECT_EQ(lists.opened[2].properties.value("Flag").toString(), "NARRATION");
    EXPECT_EQ(lists.opened[0].properties.value("FormType").toInt(), 0);
}

TEST_F(NarrationSeriesWindowsTest, AStoredSeriesOpensWithItsTypeFixedAndARenameInCaseAloneIsMode2)
{
    frmMasterSeriesAdd window;
    // The code and name have to be set before Show, as they make the window open in modify mode.
    // The voucher type is then locked: it is the series' parent, and the rename below must leave
    // it at 9.
    Alter(window, kMainOfSales, QStringLiteral("Main"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Series Master - Modify");
    EXPECT_EQ(window.Label(100)->text(), "Add Series");
    EXPECT_EQ(window.Combo(kVoucherType)->Text(), "Sales");
    EXPECT_FALSE(window.Combo(kVoucherType)->isEnabled());
    EXPECT_TRUE(DeleteButton(window)->isEnabled());
    // "MAIN" is the name of the series itself: it is not looked up among the others.
    window.Text(1)->setText(QStringLiteral("MAIN"));
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    EXPECT_EQ(modGloble::SavedMasterName(), "MAIN");
    EXPECT_EQ(column(kMainOfSales, "Name").toString(), "MAIN");
    EXPECT_EQ(column(kMainOfSales, "ParentGrp").toInt(), 9);
}

// The prefix is kept in PrintName. Changing it is a successful save, but since the name is the
// same the mode stays 0, while the name is still handed back.
TEST_F(NarrationSeriesWindowsTest, APrefixAloneChangedLeavesMode0AndTheName)
{
    frmMasterSeriesAdd window;
    Alter(window, kMainOfSales, QStringLiteral("Main"));
    ASSERT_TRUE(Show(window));
    window.Text(2)->setText(QStringLiteral("S/"));
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_EQ(modGloble::SavedMasterName(), "Main");
    EXPECT_EQ(column(kMainOfSales, "PrintName").toString(), "S/");
}

TEST_F(NarrationSeriesWindowsTest, SeriesNamesAreCheckedWithinTheirVoucherType)
{
    frmMasterSeriesAdd window;
    window.setProperty("VchType", 9);
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Series Master - Add");
    EXPECT_EQ(window.Combo(kVoucherType)->Text(), "Sales");
    MessageScript script;
    // The first name is blank once trimmed. The second, "main ", clashes with the existing "Main",
    // so neither case nor a blank at the end makes a name different.
    const struct
    {
        const char* name;
        const char* message;
    } refused[] = {
        {"   ", "Series Name Must Be Enter"},
        {"main ", "Master Name Already Exists"},
    };
    for (const auto& r : refused) {
        window.Text(1)->setText(QString::fromLatin1(r.name));
        EXPECT_FALSE(window.SaveRecord()) << r.name;
        EXPECT_EQ(script.texts().last(), r.message);
        EXPECT_EQ(script.shown().back().icon, 4);
    }
    // Counted after the refusals, so the totals below measure the two saves alone.
    const qint64 series = masters(MasterKind::VoucherSeries);
    window.Text(1)->setText(QStringLiteral("Counter"));
    window.Text(2)->setText(QStringLiteral("CS/"));
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(masters(MasterKind::VoucherSeries), series + 1);
    const qint32 counter = codeOf(MasterKind::VoucherSeries, QStringLiteral("Counter"));
    EXPECT_EQ(column(counter, "ParentGrp").toInt(), 9);
    EXPECT_EQ(column(counter, "PrintName").toString(), "CS/");
    // Ready for the next series: the name goes, the type and the prefix stay.
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text(1)->Text().isEmpty());
    EXPECT_EQ(window.Text(2)->Text(), "CS/");
    EXPECT_TRUE(window.Combo(kVoucherType)->hasFocus());

    // The same name in another type is free.
    Choose(window, kVoucherType, QStringLiteral("Purchase"));
    window.Text(1)->setText(QStringLiteral("counter"));
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(masters(MasterKind::VoucherSeries), series + 2);
}

// A name of blanks leaves its field without a word, as the menu opens the window; the save
// refuses it and puts the focus back on the name.
TEST_F(NarrationSeriesWindowsTest, ANameOfBlanksIsRefusedOnlyAtTheSave)
{
    const qint64 series = masters(MasterKind::VoucherSeries);
    MessageScript script;
    // The window is closed by the time Open returns, so what had the focus is noted in these flags
    // while it is up and checked afterwards.
    bool leftByEnter = false;
    bool nameHasFocus = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            chooseIn(w, kVoucherType, QStringLiteral("Sales"));
            SmartTextBox* name = field(w, "txtSmartText_1");
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("   "));
            QTest::keyClick(name, Qt::Key_Return);
            leftByEnter = field(w, "txtSmartText_2")->hasFocus();
            pressKey(w, Qt::Key_F12);
            nameHasFocus = name->hasFocus();
            // The answer is supplied only now, for the quit question that close() raises. 0 is
            // Yes, which lets the window go and Open return.
            script.answer({0});
            w->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterSeriesAdd"), nullptr));
    }
    EXPECT_TRUE(leftByEnter);
    EXPECT_EQ(script.texts(), QStringList({"Series Name Must Be Enter", "Do You Want Quit Now ???"}));
    EXPECT_TRUE(nameHasFocus);
    EXPECT_EQ(masters(MasterKind::VoucherSeries), series);
}

// Unlike a narration, a new series needs the password. The type comes from the property, so the
// name is the one field to fill in. An empty password is refused and adds no row; the right one
// saves the series and, with SubForm set, closes the window.
TEST_F(NarrationSeriesWindowsTest, AddingASeriesAsksTheModifyPassword)
{
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    frmMasterSeriesAdd window;
    window.setSubForm(true);
    window.setProperty("VchType", 19);
    ASSERT_TRUE(Show(window));
    window.Text(1)->setText(QStringLiteral("Bank"));
    const qint64 series = masters(MasterKind::VoucherSeries);
    MessageScript script;
    {
        ModalDriver driver({Password(QString())});
        EXPECT_FALSE(window.SaveRecord());
    }
    EXPECT_EQ(masters(MasterKind::VoucherSeries), series);
    {
        ModalDriver driver({Password(QStringLiteral("secret"))});
        EXPECT_TRUE(window.SaveRecord());
    }
    EXPECT_EQ(masters(MasterKind::VoucherSeries), series + 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Bank");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NarrationSeriesWindowsTest, ASeriesVouchersUseIsRefusedAndTheWindowStaysOpen)
{
    // One voucher that uses the series is enough to block its deletion.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode) VALUES (1, 9, ?)", {kMainOfSales});
    frmMasterSeriesAdd window;
    Alter(window, kMainOfSales, QStringLiteral("Main"));
    ASSERT_TRUE(Show(window));
    // Series have no delete keys.
    MessageScript script({0});
    Press(window.Text(1), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_FALSE(window.DeleteRecord());
    EXPECT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???",
                                           "Series Name Can't Deleted\r\nSeries Exist in Some Transactions."}));
    EXPECT_TRUE(window.isVisible());
    // A refused delete leaves the mode at 0, so a caller doesn't take the series for deleted.
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_EQ(column(kMainOfSales, "Name").toString(), "Main");
}
