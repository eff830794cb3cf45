/*
 * Runs one window for three kinds of master, 51 for sizes, 52 for shades and 53 for soles, where
 * FormType is also the MasterType of the stored rows. A test sets the company's inventory options
 * first, then opens the window, sends keys and copies out what it shows. After the window has
 * closed it compares the messages in their order and reads the Master table. The bar code is kept
 * in I5, and the two months of a shade in S1 and S2.
 */
#include "MasterWindowsFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsShoePropertyMaster.h"

#include <QDate>
#include <QLabel>

namespace {

// Opens the window by name as the menus and pick fields do, with FormType and the further
// properties, and runs keys on it while it is shown.
void Shoe77Open(int formType, QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    // The map is a copy, so the caller's own map stays as it was and can be used for a second
    // opening. An entry FormType already in it would be replaced.
    properties.insert(QStringLiteral("FormType"), formType);
    ModalDriver driver({[keys](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("frmShoeProperty"));
        keys(w);
    }});
    // True is expected however the window was closed: by Esc, by a saved modification or by a
    // deletion.
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmShoeProperty"), properties, nullptr));
}

// Starts with a bar code box filled by hand. Tests that need automatic numbers, months or a price
// switch those options on before they open the window.
class ShoePropertyWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because it provides the company whose options are read next.
        // A failed assertion in SetUp keeps the test body from running with a null pointer.
        MasterWindowsTest::SetUp();
        inventory = company->ConfigInventory();
        ASSERT_TRUE(inventory);
        inventory->setInvoiceBarCode(true);
        inventory->setAutoGenrateBarCode(false);
    }
    std::shared_ptr<clsConfigFeatureInventory> inventory;
};

} // namespace

TEST_F(ShoePropertyWindowTest, AutomaticNumbersHideTheBoxAndFollowTheLargestOfTheKind)
{
    inventory->setAutoGenrateBarCode(true);
    // Starts as true so that the check fails if the keys never ran.
    bool boxShown = true;
    QString title, heading;
    // The notice, then Yes to the quit question.
    MessageScript script({0});
    Shoe77Open(52, {}, [&](QWidget* w) {
        title = w->windowTitle();
        heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_101"))->text();
        // Asks for the box's own hidden state, which does not depend on whether its parents are on
        // screen.
        boxShown = !field(w, "txtSmartText_1")->isHidden();
        type(w, "txtSmartText_0", QStringLiteral("Red"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "Shade Master - Add");
    EXPECT_EQ(heading, "Add Shade");
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created"}));
    // The new company's own shade holds 1.
    EXPECT_EQ(column(codeOf(52, "Red"), "I5").toInt(), 2);
}

TEST_F(ShoePropertyWindowTest, ABarCodeIsNonZeroAndNotAnotherShadesAlsoRightAfterAnAdd)
{
    // One answer for each of the five messages: the empty box, the notice for Red, two refusals of
    // Blue and the quit question.
    MessageScript script({0, 0, 0, 0, 0});
    Shoe77Open(52, {}, [&](QWidget* w) {
        type(w, "txtSmartText_0", QStringLiteral("Red"));
        // Leaving the empty box.
        type(w, "txtSmartText_1", QString());
        pressKey(w, Qt::Key_Return);
        type(w, "txtSmartText_1", QStringLiteral("7"));
        pressKey(w, Qt::Key_F12);
        // The box keeps 7 for the next shade, which the one just added holds.
        type(w, "txtSmartText_0", QStringLiteral("Blue"));
        pressKey(w, Qt::Key_F12);
        // The default shade's number.
        type(w, "txtSmartText_1", QStringLiteral("1"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    // Blue is refused first with 7, which Red has just taken, and then with 1. It is still unsaved
    // in the window at the end, which is why the quit question comes.
    EXPECT_EQ(script.texts(),
              QStringList({"Bar Code Must Be Non Zero", "Master Successfully Created", "Bar Code Not Duplicate",
                           "Bar Code Not Duplicate", "Do You Want Quit Now ???"}));
    EXPECT_EQ(column(codeOf(52, "Red"), "I5").toInt(), 7);
    EXPECT_EQ(codeOf(52, "Blue"), 0);
}

TEST_F(ShoePropertyWindowTest, TheBoxTakesTheDigitsOfTheBarCodeFormat)
{
    // The new company's formats give sizes two digits.
    QString typed;
    MessageScript script;
    Shoe77Open(51, {}, [&](QWidget* w) {
        type(w, "txtSmartText_1", QStringLiteral("12345"));
        // Read before Esc is pressed, since Esc takes back what was typed in the field.
        typed = field(w, "txtSmartText_1")->Text();
        pressEscTwice(w);
    });
    EXPECT_EQ(typed, "12");
}

TEST_F(ShoePropertyWindowTest, ANumberBeyondTheColumnTypedOrGivenIsRefusedBeforeWriting)
{
    // Sizes otherwise take two digits, which would cut 2147483648 to 21 and leave nothing out of
    // range. The number needs ten digits.
    db().execute("UPDATE Master SET CM4 = 12 WHERE MasterType = 61");
    // Both ways of passing the largest 32-bit signed value, 2147483647: the user types one more,
    // or the window works out the next number itself.
    const struct
    {
        const char* what;
        bool automatic;
        const char* typed;
    } cases[] = {{"typed", false, "2147483648"}, {"given", true, ""}};
    for (const auto& c : cases) {
        inventory->setAutoGenrateBarCode(c.automatic);
        // With the largest number already in use, the next automatic one would be 2147483647 + 1 =
        // 2147483648.
        db().execute("UPDATE Master SET I5 = 2147483647 WHERE MasterType = 51");
        const qint64 before = masters(51);
        // Esc takes back what the field with the keys holds: only the name typed before the
        // number typed is left to ask about.
        MessageScript script(c.automatic ? std::vector<int>{0} : std::vector<int>{0, 0});
        Shoe77Open(51, {}, [&](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("9"));
            if (!c.automatic)
                type(w, "txtSmartText_1", QString::fromLatin1(c.typed));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        });
        // The range message is expected in both rounds. The quit question follows only in the
        // typed round, where the name is no longer the field that Esc takes back.
        QStringList told{"Bar Code Must Be Between 1 And 2147483647"};
        if (!c.automatic)
            told << "Do You Want Quit Now ???";
        EXPECT_EQ(script.texts(), told) << c.what;
        // An equal count shows that the refusal came before any row was added.
        EXPECT_EQ(masters(51), before) << c.what;
    }
}

// Leaving the manufacturing month copies it into the expiry month. An earlier expiry such as
// 04-2030 against 05-2030 is refused, while an equal one is accepted, although the message says
// greater.
TEST_F(ShoePropertyWindowTest, TheExpiryMonthComesAfterTheManufacturingMonth)
{
    inventory->setMfgExpDateShade(true);
    inventory->setMRPforShade(true);
    const QString present = QDate::currentDate().toString("MM-yyyy");
    QString mfgAtOpen, expiryCopied;
    bool priceShown = false;
    MessageScript script({0, 0});
    Shoe77Open(52, {}, [&](QWidget* w) {
        mfgAtOpen = field(w, "txtSmartText_2")->Text();
        priceShown = !field(w, "txtSmartText_4")->isHidden();
        type(w, "txtSmartText_0", QStringLiteral("Red"));
        type(w, "txtSmartText_1", QStringLiteral("5"));
        type(w, "txtSmartText_2", QStringLiteral("05-2030"));
        pressKey(w, Qt::Key_Return);
        // Has to be read here, before the next line types over the copied month.
        expiryCopied = field(w, "txtSmartText_3")->Text();
        type(w, "txtSmartText_3", QStringLiteral("04-2030"));
        pressKey(w, Qt::Key_Return);
        // The same month passes.
        type(w, "txtSmartText_3", QStringLiteral("05-2030"));
        pressKey(w, Qt::Key_Return);
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(mfgAtOpen, present);
    EXPECT_TRUE(priceShown);
    EXPECT_EQ(expiryCopied, "05-2030");
    EXPECT_EQ(script.texts(), QStringList({"Expiry Date Must Be \r\nGreter then Mfg Date",
                                           "Master Successfully Created"}));
    const qint32 red = codeOf(52, "Red");
    EXPECT_EQ(column(red, "S1").toString(), "05-2030");
    EXPECT_EQ(column(red, "S2").toString(), "05-2030");
}

// The month option is on, yet it concerns shades only: sizes and soles are stored with S1 and S2
// empty. A sole has no bar code box either, and its I5 reads as 0.
TEST_F(ShoePropertyWindowTest, ANewSizeOrSoleStoresNoMonths)
{
    inventory->setMfgExpDateShade(true);
    const struct
    {
        int formType;
        const char* name;
        bool barCodeShown;
    } cases[] = {{51, "8", true}, {53, "S-1", false}};
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a run in which the keys were never sent
        // cannot pass.
        bool shown = !c.barCodeShown;
        MessageScript script({0});
        Shoe77Open(c.formType, {}, [&](QWidget* w) {
            shown = !field(w, "txtSmartText_1")->isHidden();
            type(w, "txtSmartText_0", QString::fromLatin1(c.name));
            if (c.barCodeShown)
                type(w, "txtSmartText_1", QStringLiteral("3"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        });
        EXPECT_EQ(shown, c.barCodeShown) << c.name;
        const qint32 code = codeOf(c.formType, c.name);
        ASSERT_NE(code, 0) << c.name;
        EXPECT_EQ(column(code, "S1").toString(), "") << c.name;
        EXPECT_EQ(column(code, "S2").toString(), "") << c.name;
        EXPECT_EQ(column(code, "I5").toInt(), c.barCodeShown ? 3 : 0) << c.name;
    }
}

// The shade is stored through the class, without the window, so that the first messages recorded
// belong to the delete keys.
TEST_F(ShoePropertyWindowTest, DeleteKeysActOnlyWhileDeleteIsEnabled)
{
    clsShoePropertyMaster red;
    red.setMasterType1(52);
    red.setOperationMode(1);
    red.setName1("Red");
    red.setBarCode(4);
    ASSERT_TRUE(red.Save());
    const qint32 code = qint32(red.Code());
    // SubForm and DisableDelete are what an opener passes along with the picked master. Removing
    // DisableDelete later is the only difference between the two openings.
    QVariantMap fromInvoice = {{"Code", code}, {"Name1", "Red"}, {"SubForm", true}, {"DisableDelete", true}};
    {
        MessageScript script;
        Shoe77Open(52, fromInvoice, [&](QWidget* w) {
            // Both shortcuts go to the widget with the focus, as real keys would. Neither may even
            // ask the question.
            QTest::keyClick(w->focusWidget(), Qt::Key_D, Qt::ControlModifier);
            QTest::keyClick(w->focusWidget(), Qt::Key_D, Qt::AltModifier);
            pressEscTwice(w);
        });
        EXPECT_EQ(script.texts(), QStringList{});
        EXPECT_NE(codeOf(52, "Red"), 0);
    }
    // From the master list Alt+D asks, and Yes deletes.
    fromInvoice.remove("DisableDelete");
    MessageScript script({0, 0});
    // No Esc is sent here: the window closes by itself after the deletion, otherwise Open would
    // not return.
    Shoe77Open(52, fromInvoice, [&](QWidget* w) {
        QTest::keyClick(w->focusWidget(), Qt::Key_D, Qt::AltModifier);
    });
    EXPECT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???", "Master Successfully Deleted"}));
    EXPECT_EQ(codeOf(52, "Red"), 0);
}

// Amber lies between the company's own shade and Blue. Going back a single step from Blue would
// therefore show Amber with 8, and only a jump to the first gives bar code 1.
TEST_F(ShoePropertyWindowTest, AltHomePagesToTheFirstAndAModificationHandsBackMode2)
{
    for (const char* name : {"Amber", "Blue"}) {
        clsShoePropertyMaster shade;
        shade.setMasterType1(52);
        shade.setOperationMode(1);
        shade.setName1(name);
        shade.setBarCode(name[0] == 'A' ? 8 : 9);
        ASSERT_TRUE(shade.Save());
    }
    QString first, barCode;
    MessageScript script({0});
    Shoe77Open(52, {{"Code", codeOf(52, "Blue")}, {"Name1", "Blue"}, {"SubForm", true}}, [&](QWidget* w) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Home, Qt::AltModifier);
        first = field(w, "txtSmartText_0")->Text();
        barCode = field(w, "txtSmartText_1")->Text();
        // Unchanged: still mode 2 for the opener.
        pressKey(w, Qt::Key_F12);
    });
    // The new company's own shade comes first.
    EXPECT_EQ(first, QChar(20) + QStringLiteral(" N/A"));
    EXPECT_EQ(barCode, "1");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
}

// The row is renamed after the window has read it, so the name on screen no longer matches the
// table. Paging then has to keep Blue in view and give no message.
TEST_F(ShoePropertyWindowTest, PagingFromAShadeRenamedElsewhereDoesNothing)
{
    clsShoePropertyMaster blue;
    blue.setMasterType1(52);
    blue.setOperationMode(1);
    blue.setName1("Blue");
    blue.setBarCode(9);
    ASSERT_TRUE(blue.Save());
    QString shown;
    // Yes to the quit question: nothing else is said.
    MessageScript script;
    Shoe77Open(52, {{"Code", qint32(blue.Code())}, {"Name1", "Blue"}, {"SubForm", true}}, [&](QWidget* w) {
        db().execute("UPDATE Master SET Name = 'Navy' WHERE Code = ?", {qlonglong(blue.Code())});
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp})
            pressKey(w, key);
        shown = field(w, "txtSmartText_0")->Text();
        // Esc closes without a question, since paging has left nothing changed in the fields.
        pressEscTwice(w);
    });
    EXPECT_EQ(shown, "Blue");
    EXPECT_EQ(script.texts(), QStringList{});
}

// The first save breaks two rules at once, a name already taken and an empty bar code box, which
// shows the order of the checks. The number is told first and its box gets the focus. With the
// unused 6 filled in, the second save reaches the name, where blue matches the stored Blue in
// spite of the letter case.
TEST_F(ShoePropertyWindowTest, TheShadesPriceStartsAt0AndAZeroBarCodeIsToldBeforeATakenName)
{
    inventory->setMRPforShade(true);
    db().execute("INSERT INTO Master (Code, MasterType, Name, I5) VALUES (9601, 52, 'Blue', 5)");
    QString price, focusAfterFirst;
    MessageScript script({0, 0, 0});
    Shoe77Open(52, {}, [&](QWidget* w) {
        price = field(w, "txtSmartText_4")->Text();
        SmartTextBox* name = field(w, "txtSmartText_0");
        name->setFocus();
        QTest::keyClicks(name, "blue");
        QTest::keyClick(name, Qt::Key_F12);
        focusAfterFirst = QApplication::focusWidget()->objectName();
        field(w, "txtSmartText_1")->setText("6");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(price, "0.00");
    EXPECT_EQ(focusAfterFirst, "txtSmartText_1");
    EXPECT_EQ(script.texts(), QStringList({"Bar Code Must Be Non Zero", "Master Name Already Exists",
                                           "Do You Want Quit Now ???"}));
    // The company's own shade and the inserted Blue: neither refused save added a row.
    EXPECT_EQ(masters(52), 2);
}
