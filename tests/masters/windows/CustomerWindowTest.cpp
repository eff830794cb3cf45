/*
 * Drives the customer window with keys: required pick fields, values filled in from the chosen
 * city, creating a category without leaving the window, stored messages, paging, and how a saved
 * customer is shown again. SetUp adds two categories (MasterType 108), two cities (105), two sizes
 * (51) and one customer (109) with an address row, and the tests refer to these by name or code.
 * Pick fields are reached by number, and the number given to chooseIn is the one that ends the
 * name of the txtSmartCombo box. Values needed after the window has closed are copied to locals
 * inside the lambda.
 */
#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

// Runs keys on the customer window while Open is showing it. An empty map gives the Add caption;
// Code and Name1 open that customer.
void Cus78Open(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    ModalDriver driver({[keys](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterCustomer"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterCustomer"), properties, nullptr));
}

// Codes 8101 to 8107 are taken by SetUp; a test that adds rows needs others, as the paging test
// does with 8108.
class CustomerWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8101, 108, 'Retail', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8102, 105, 'Jaipur', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (8103, 51, '7', 0, 7)");
        // A second category, city and size give each pick a wrong row to land on, so a right
        // result is not just the single row offered.
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8105, 108, 'Wholesale', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8106, 105, 'Ajmer', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (8107, 51, '8', 0, 8)");
        // CM1 is the category, CM4 the city and CM2 the family group, which here is the customer
        // itself.
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1, CM2, CM4) "
                     "VALUES (8104, 109, 'Old Customer', 0, 8101, 8104, 8102)");
        // S1 is the pin and S11 the telephone. Old Customer lives in Jaipur, and the test of a new
        // Jaipur customer expects this pin and the part of the number up to the dash.
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S1, S11) VALUES (8104, '302001', '0141-2345678')");
    }
    // Fills the pick fields a save needs, leaving out the one at skip (last to first, so that
    // the Enter of one never lands in the field left out).
    static void Cus78Fill(QWidget* w, int skip)
    {
        // A skip that matches none of the four numbers, such as -1, fills them all.
        if (skip != 16)
            chooseIn(w, 16, QStringLiteral("7"));
        if (skip != 12)
            chooseIn(w, 12, QStringLiteral("Jaipur"));
        if (skip != 13)
            chooseIn(w, 13, QStringLiteral("Retail"));
        if (skip != 3)
            chooseIn(w, 3, QStringLiteral("Mrs."));
    }
};

} // namespace

TEST_F(CustomerWindowTest, EachRequiredPickFieldIsAskedFor)
{
    const struct
    {
        int skip;
        const char* message;
    } cases[] = {{3, "Name Prefix Must Be Enter"},
                 {13, "Category Name Must Be Enter"},
                 {12, "Area/City Name Must Be Enter"},
                 {16, "Size Must Be Enter"}};
    for (const auto& c : cases) {
        // The refusal comes first and the quit question after it, because the name typed is still
        // unsaved. Only the first message is compared below.
        MessageScript script({0, 0});
        Cus78Open({}, [&](QWidget* w) {
            type(w, "txtSmartText_19", QStringLiteral("Asha"));
            // The prefix's Enter would land in the category, which chooses its first row when
            // left: without the category the prefix is chosen without Enter.
            if (c.skip == 13) {
                chooseIn(w, 16, QStringLiteral("7"));
                chooseIn(w, 12, QStringLiteral("Jaipur"));
                auto* prefix = field(w, "txtSmartCombo_3");
                prefix->setFocus();
                // Sets the combo and its list without a key press, so the focus does not move on
                // into the category.
                modEntryFunction::DataCombo_Let(*prefix, *w->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_3")),
                                                QStringLiteral("Mrs."));
            } else {
                Cus78Fill(w, c.skip);
            }
            field(w, "txtSmartText_19")->setFocus();
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        });
        ASSERT_FALSE(script.texts().isEmpty()) << c.message;
        EXPECT_EQ(script.texts().first(), c.message);
        EXPECT_EQ(codeOf(MasterKind::Customer, "Asha"), 0);
    }
}

TEST_F(CustomerWindowTest, ACustomerIsSavedWithTheCitysPinAndStdAndNoFamilyGroup)
{
    QString pin, telephone, family;
    MessageScript script({0});
    Cus78Open({}, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Customer Master - Add");
        family = field(w, "txtSmartCombo_18")->Text();
        type(w, "txtSmartText_19", QStringLiteral("Asha"));
        Cus78Fill(w, -1);
        // Pin and telephone are read once the city is chosen: 302001 as it stands, and
        // 0141-2345678 cut to 0141-.
        field(w, "txtSmartText_4")->setFocus();
        pin = field(w, "txtSmartText_4")->Text();
        telephone = field(w, "txtSmartText_5")->Text();
        type(w, "txtSmartText_5", QStringLiteral("0141-5556666"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created"}));
    EXPECT_EQ(family, frmMasterWindow::NoneText());
    EXPECT_EQ(pin, "302001");
    EXPECT_EQ(telephone, "0141-");
    const qint32 asha = codeOf(MasterKind::Customer, "Asha");
    ASSERT_NE(asha, 0);
    EXPECT_EQ(column(asha, "CM1").toInt(), 8101);
    EXPECT_EQ(column(asha, "CM4").toInt(), 8102);
    EXPECT_EQ(column(asha, "CM2").toInt(), 0);
    EXPECT_EQ(column(asha, "S1").toString(), "Mrs.");
    EXPECT_EQ(db().scalar("SELECT S11 FROM MasterAddressInfo WHERE MasterCode = ?", {asha}).toString(), "0141-5556666");
    // The size is stored as its name, 7, in the address row, not as the master code 8103.
    EXPECT_EQ(db().scalar("SELECT S5 FROM MasterAddressInfo WHERE MasterCode = ?", {asha}).toString(), "7");
}

TEST_F(CustomerWindowTest, NoneAsFamilyGroupStoresZeroAfterACustomerWithOne)
{
    MessageScript script({0});
    Cus78Open({{"Code", 8104}, {"Name1", "Old Customer"}, {"SubForm", true}}, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Customer Master - Modify");
        EXPECT_EQ(field(w, "txtSmartCombo_18")->Text(), "Old Customer");
        EXPECT_EQ(field(w, "txtSmartText_4")->Text(), "302001");
        // The seeded row has no prefix and no size, and a save without them is refused, so they
        // are chosen here along with the category and city.
        Cus78Fill(w, -1);
        chooseIn(w, 18, frmMasterWindow::NoneText());
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Modified"}));
    EXPECT_EQ(column(8104, "CM2").toInt(), 0);
}

TEST_F(CustomerWindowTest, F3InTheCategoryFieldCreatesACategoryAndLeavesItChosen)
{
    QString chosen, caption;
    // The category's notice, then Yes to the customer window's quit question.
    MessageScript script({0});
    Cus78Open({}, [&](QWidget* w) {
        field(w, "txtSmartCombo_13")->setFocus();
        // The inner driver is made before F3, which shows the category window and returns once
        // that is closed; it must also outlive the key press. The category chosen is read only
        // after that.
        ModalDriver inner({[&](QWidget* c) {
            caption = c->windowTitle();
            type(c, "txtSmartText_0", QStringLiteral("Premium"));
            pressKey(c, Qt::Key_F12);
        }});
        pressKey(w, Qt::Key_F3);
        chosen = field(w, "txtSmartCombo_13")->Text();
        pressEscTwice(w);
    });
    EXPECT_EQ(caption, "Customer Category - Add");
    EXPECT_EQ(chosen, "Premium");
    EXPECT_NE(codeOf(MasterKind::CustomerCategory, "Premium"), 0);
}

TEST_F(CustomerWindowTest, F4OffersTheStoredMessagesAndEnterTakesOne)
{
    // The messages are put in place before the window opens, as the list is read right after
    // opening. S16 is empty and must not appear as a row.
    db().execute("UPDATE MasterAddressInfo SET S15 = 'HAPPY BIRTHDAY', S16 = '' WHERE MasterCode = 8104");
    QStringList offered;
    QString taken, afterEsc;
    bool shown = false, hiddenAfterEnter = false, hiddenAfterEsc = false, openAfterEsc = false;
    MessageScript script({0});
    Cus78Open({}, [&](QWidget* w) {
        auto* list = w->findChild<VSFlexGrid*>(QStringLiteral("vsfMessage_0"));
        ASSERT_NE(list, nullptr);
        for (int r = 1; r < list->Rows(); ++r)
            offered << list->TextMatrix(r, 0);
        field(w, "txtSmartText_14")->setFocus();
        pressKey(w, Qt::Key_F4);
        shown = list->isVisible() && list->hasFocus();
        list->setRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        taken = field(w, "txtSmartText_14")->Text();
        hiddenAfterEnter = !list->isVisible();
        // The same list serves the second message box. Esc here hides the list, takes nothing and
        // leaves the window open.
        field(w, "txtSmartText_15")->setFocus();
        pressKey(w, Qt::Key_F4);
        QTest::keyClick(list, Qt::Key_Escape);
        afterEsc = field(w, "txtSmartText_15")->Text();
        hiddenAfterEsc = !list->isVisible();
        openAfterEsc = w->isVisible();
        pressEscTwice(w);
    });
    EXPECT_EQ(offered, QStringList({"HAPPY BIRTHDAY"}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(taken, "HAPPY BIRTHDAY");
    EXPECT_TRUE(hiddenAfterEnter);
    EXPECT_EQ(afterEsc, QString());
    EXPECT_TRUE(hiddenAfterEsc);
    EXPECT_TRUE(openAfterEsc);
}

TEST_F(CustomerWindowTest, AnotherCustomersAliasInAnyCaseIsRefusedAsName)
{
    db().execute("UPDATE Master SET Alias = 'OLDIE' WHERE Code = 8104");
    MessageScript script({0});
    Cus78Open({}, [&](QWidget* w) {
        type(w, "txtSmartText_19", QStringLiteral("oldie"));
        pressKey(w, Qt::Key_Return);
        pressEscTwice(w);
    });
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().first(), "Master Name Already Exists");
    EXPECT_EQ(codeOf(MasterKind::Customer, "oldie"), 0);
}

TEST_F(CustomerWindowTest, PagingMovesByNameAndStaysSilentlyAtEitherEnd)
{
    // Zoya sorts after Old Customer, so the two are the whole range: up stays, down shows Zoya,
    // down stays, up returns.
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1, CM4) VALUES (8108, 109, 'Zoya', 0, 8101, 8102)");
    db().execute("INSERT INTO MasterAddressInfo (MasterCode) VALUES (8108)");
    QStringList names;
    MessageScript script({0});
    Cus78Open({{"Code", 8104}, {"Name1", "Old Customer"}}, [&](QWidget* w) {
        QWidget* name = field(w, "txtSmartText_19");
        name->setFocus();
        for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
            QTest::keyClick(w->focusWidget(), key, Qt::ControlModifier);
            names << field(w, "txtSmartText_19")->Text();
        }
        // Without Ctrl the page keys stay with the field.
        QTest::keyClick(w->focusWidget(), Qt::Key_PageDown);
        names << field(w, "txtSmartText_19")->Text();
        pressEscTwice(w);
    });
    EXPECT_EQ(names, QStringList({"Old Customer", "Zoya", "Zoya", "Old Customer", "Old Customer"}));
    // Only the quit question: the ends are passed silently.
    EXPECT_EQ(script.texts(), QStringList({"Do You Want Quit Now ???"}));
}

TEST_F(CustomerWindowTest, AnEmptyAddressLineIsPassedForTheAreaOrCity)
{
    // With the first line empty, Enter goes straight to the city; with the second empty, it goes
    // there from the second. Only when both are filled does it reach txtSmartText_2.
    const struct
    {
        const char* first;
        const char* second;
        const char* landsIn; // after leaving the lines with Enter
    } cases[] = {{"", "", "txtSmartCombo_12"},
                 {"12 Mall Road", "", "txtSmartCombo_12"},
                 {"12 Mall Road", "Civil Lines", "txtSmartText_2"}};
    for (const auto& c : cases) {
        QString landed;
        // A window with an address typed asks before it closes; an untouched one does not.
        MessageScript script(*c.first ? std::vector<int>{0} : std::vector<int>{});
        Cus78Open({}, [&](QWidget* w) {
            SmartTextBox* first = field(w, "txtSmartText_0");
            first->setFocus();
            QTest::keyClicks(first, QString::fromLatin1(c.first));
            QTest::keyClick(first, Qt::Key_Return);
            // When the first line was empty the focus is already in the city box, where another
            // Enter would move it on and spoil the result.
            if (QApplication::focusWidget() == field(w, "txtSmartText_1")) {
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.second));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            landed = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            pressEscTwice(w);
        });
        EXPECT_EQ(landed, QString::fromLatin1(c.landsIn)) << c.first << "/" << c.second;
    }
}

TEST_F(CustomerWindowTest, TheTelephoneCarriesTheHintForTheSTDCode)
{
    QString hint;
    QColor colour;
    int hintRow = -1, telephoneRow = -2;
    MessageScript script;
    Cus78Open({}, [&](QWidget* w) {
        // The label is found by its exact text, so a change of wording in the window has to be
        // made here as well.
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->text() == "Seprate STD With - Mines Sign") {
                hint = label->text();
                colour = label->palette().color(QPalette::WindowText);
                hintRow = label->geometry().center().y();
            }
        const QWidget* telephone = field(w, "txtSmartText_5");
        // geometry() is measured in the parent widget, so the rows compare only while label and
        // box have parents at the same height; 6 pixels of difference are allowed.
        telephoneRow = telephone->geometry().center().y();
        EXPECT_TRUE(telephone->isVisible());
        pressEscTwice(w);
    });
    EXPECT_EQ(hint, "Seprate STD With - Mines Sign");
    EXPECT_EQ(colour, QColor(0, 0, 128));
    EXPECT_NEAR(hintRow, telephoneRow, 6);
}

// A category and a city discontinued after the customer was saved: the customer opens showing
// them, and saving it keeps them.
TEST_F(CustomerWindowTest, ADiscontinuedCategoryAndCityAreShownAndKept)
{
    db().execute("UPDATE Master SET B11 = -1 WHERE Code IN (8101, 8102)");
    QString category, city;
    MessageScript script({0});
    Cus78Open({{"Code", 8104}, {"Name1", "Old Customer"}, {"SubForm", true}}, [&](QWidget* w) {
        category = field(w, "txtSmartCombo_13")->Text();
        city = field(w, "txtSmartCombo_12")->Text();
        // Size and prefix are chosen, since the seeded row lacks them. Cus78Fill is not used, as
        // it would choose the category and city again. The Enter of the prefix lands in the
        // category, so the focus move that follows also leaves that field.
        chooseIn(w, 16, QStringLiteral("7"));
        chooseIn(w, 3, QStringLiteral("Mrs."));
        // Passing through the fields leaves them as they were.
        field(w, "txtSmartCombo_12")->setFocus();
        pressKey(w, Qt::Key_Return);
        pressKey(w, Qt::Key_Return);
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(category, "Retail");
    EXPECT_EQ(city, "Jaipur");
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Modified"}));
    // A field that fell back to a row still in use would have stored 8105 for the category or 8106
    // for the city.
    EXPECT_EQ(column(8104, "CM1").toInt(), 8101);
    EXPECT_EQ(column(8104, "CM4").toInt(), 8102);
}
