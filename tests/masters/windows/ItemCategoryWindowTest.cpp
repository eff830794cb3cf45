/*
 * Drives the item category window from the keyboard and checks what it writes to one item's Master
 * row. The fixture inserts an item with a brand, a product type and a style but no department.
 * Cat77Open then opens the window on that item, and a handler presses keys while it is up. The
 * assertions read texts the handler saved, the messages shown and the stored columns.
 * MessageScript holds the answers to the message boxes in order, so it is created before the
 * window opens.
 */
#include "MasterWindowsFixture.h"
#include "NewCompanyCodes.h"

#include "modPassword.h"

namespace {

constexpr qint32 kCat77Item = 9301;

// Opens the window by name on the item, as the master list's category list does, and runs
// keys on it while it is shown (further handlers for windows it opens).
void Cat77Open(std::function<void(QWidget*)> keys, std::function<void(QWidget*)> child = {})
{
    QVariantMap properties{{"Code", kCat77Item}, {"Name1", "Boot"}, {"SubForm", true}};
    // An empty std::function throws when called, so the second handler goes to the driver only
    // when the test gave one.
    if (child) {
        ModalDriver driver({keys, child});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemCategory"), properties, nullptr));
    } else {
        ModalDriver driver({keys});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemCategory"), properties, nullptr));
    }
}

class ItemCategoryWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        // CM6 is the department, CM7 the brand, CM8 the product type and CM9 the style. The 0 in
        // CM6 is what the window shows as the None row.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM6, CM7, CM8, CM9) "
                     "VALUES (?, 6, 'Boot', 405, 0, ?, ?, ?)",
                     {kCat77Item, kGenralBrand, kGenralProductType, kGenralProductStyle});
        // The alias shares only its first letter with the start of the name, so typing BT finds
        // this brand by alias.
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias) VALUES (9302, 101, 'Bata', 'BT')");
    }
    QVariant cat77Column(const char* name) const { return column(kCat77Item, name); }
};

} // namespace

TEST_F(ItemCategoryWindowTest, ABrandChosenWithTheKeysIsSavedAndTheNoneRowSavesNothing)
{
    QString title, department;
    MessageScript script({0});
    Cat77Open([&](QWidget* w) {
        title = w->windowTitle();
        department = field(w, "txtSmartCombo_9")->Text();
        SmartTextBox* brand = field(w, "txtSmartCombo_10");
        brand->setFocus();
        brand->clear();
        QTest::keyClicks(brand, "BT");
        QTest::keyClick(brand, Qt::Key_Return);
        // The None row is a valid choice and is stored as 0, so CM8 goes from kGenralProductType
        // to 0. An emptied box is refused instead.
        chooseIn(w, 11, frmMasterWindow::NoneText());
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(title, "Item Category - Modify");
    EXPECT_EQ(department, frmMasterWindow::NoneText());
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(cat77Column("CM7").toInt(), 9302);
    EXPECT_EQ(cat77Column("CM8").toInt(), 0);
    EXPECT_EQ(cat77Column("CM6").toInt(), 0);
    // The style and CM1 were not touched in the window, so the save must carry them over
    // unchanged.
    EXPECT_EQ(cat77Column("CM9").toInt(), kGenralProductStyle);
    EXPECT_EQ(cat77Column("CM1").toInt(), 405);
    EXPECT_EQ(modGloble::SavedMasterName(), "Boot");
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
}

TEST_F(ItemCategoryWindowTest, AnEmptyFieldIsRefusedByItsLevel)
{
    const struct
    {
        const char* box;
        const char* refusal;
    } cases[] = {{"txtSmartCombo_11", "Product Type Name Must Be Enter"},
                 {"txtSmartCombo_9", "Department Must Be Enter"}};
    for (const auto& c : cases) {
        QString focused;
        // The first answer closes the refusal and the second says Yes to the quit question raised
        // by Escape.
        MessageScript script({0, 0});
        Cat77Open([&](QWidget* w) {
            SmartTextBox* box = field(w, c.box);
            box->setFocus();
            box->clear();
            QTest::keyClick(box, Qt::Key_F12);
            // Read before Escape, because the focus is lost once the window closes.
            focused = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            pressEscTwice(w);
        });
        EXPECT_EQ(script.texts().value(0), c.refusal) << c.box;
        EXPECT_EQ(focused, c.box);
        // CM8 still holds its old code in both cases, so a refusal on either field stops the whole
        // save.
        EXPECT_EQ(cat77Column("CM8").toInt(), kGenralProductType) << c.box;
    }
}

TEST_F(ItemCategoryWindowTest, F3CreatesABrandAndChoosesIt)
{
    QString chosen;
    // The brand's notice, then the item's.
    MessageScript script({0, 0});
    Cat77Open([&](QWidget* w) {
                   SmartTextBox* brand = field(w, "txtSmartCombo_10");
                   brand->setFocus();
                   // F3 opens the brand window modally, so this call returns only after the second
                   // handler has saved the brand. The next line can therefore read the chosen name
                   // at once.
                   QTest::keyClick(brand, Qt::Key_F3);
                   chosen = brand->Text();
                   pressKey(w, Qt::Key_F12);
               },
               [](QWidget* w) {
                   // A failed ASSERT leaves only this lambda, not the test, so the checks after
                   // Cat77Open still run.
                   ASSERT_EQ(w->objectName(), "frmMasterProductCompany");
                   type(w, "txtSmartText_0", QStringLiteral("Paragon"));
                   pressKey(w, Qt::Key_F12);
               });
    EXPECT_EQ(chosen, "Paragon");
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created", "Master Successfully Modified"}));
    EXPECT_EQ(cat77Column("CM7").toInt(), codeOf(101, "Paragon"));
}

TEST_F(ItemCategoryWindowTest, ADiscontinuedMasterKeepsItsCodeUnlessAnotherIsChosen)
{
    // B11 = -1 marks the master as discontinued. The item still points to it through CM7.
    db().execute("UPDATE Master SET B11 = -1 WHERE Code = ?", {kGenralBrand});
    QString shown;
    MessageScript script({0});
    Cat77Open([&](QWidget* w) {
        shown = field(w, "txtSmartCombo_10")->Text();
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(shown, "Genral");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    // The save keeps the stored code although the brand is no longer on offer, because no other
    // was chosen.
    EXPECT_EQ(cat77Column("CM7").toInt(), kGenralBrand);
}

TEST_F(ItemCategoryWindowTest, AWrongModifyPasswordLeavesTheItemAsItWas)
{
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    bool openAfter = false;
    // Yes to the quit question.
    MessageScript script({0});
    Cat77Open([&](QWidget* w) {
                   chooseIn(w, 10, QStringLiteral("Bata"));
                   pressKey(w, Qt::Key_F12);
                   // Taken before Escape, to show that a refused password leaves the window up
                   // with the user's change still in it.
                   openAfter = w->isVisible();
                   pressEscTwice(w);
               },
               [](QWidget* w) {
                   type(w, "txtSmartText_0", QStringLiteral("wrong"));
                   pressKey(w, Qt::Key_Return);
               });
    EXPECT_TRUE(openAfter);
    // The quit question is the only message, so no success notice came before it. CM7 still holds
    // the old brand, not Bata.
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(cat77Column("CM7").toInt(), kGenralBrand);
}

TEST_F(ItemCategoryWindowTest, AnEmptiedBoxHoldsNoChoiceUntilOneIsMade)
{
    QString left, shownAfterEnter, focusAfterEnter, chosen;
    MessageScript script({0, 0});
    Cat77Open([&](QWidget* w) {
        SmartTextBox* brand = field(w, "txtSmartCombo_10");
        brand->setFocus();
        brand->selectAll();
        QTest::keyClick(brand, Qt::Key_Delete);
        // Return on the empty box neither brings the old brand back nor moves on: the text stays
        // empty and the focus stays here.
        QTest::keyClick(brand, Qt::Key_Return);
        shownAfterEnter = brand->Text();
        focusAfterEnter = QApplication::focusWidget()->objectName();
        // This save is refused and uses up the first answer. The save after Bata is chosen uses
        // the second.
        pressKey(w, Qt::Key_F12);
        // Typing still finds a brand.
        QTest::keyClicks(brand, "Ba");
        QTest::keyClick(brand, Qt::Key_Return);
        chosen = brand->Text();
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(shownAfterEnter, "");
    EXPECT_EQ(focusAfterEnter, "txtSmartCombo_10");
    EXPECT_EQ(chosen, "Bata");
    EXPECT_EQ(script.texts(), QStringList({"Brand/Comp Must Be Enter", "Master Successfully Modified"}));
    EXPECT_EQ(cat77Column("CM7").toInt(), 9302);
}

// A brand discontinued after the item was classified: the window shows it, the user changes
// only the department and moves on through the brand, and the brand stays.
TEST_F(ItemCategoryWindowTest, AStoredBrandNoLongerOfferedStaysWhenOnlyTheDepartmentChanges)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (9303, 104, 'Gents')");
    db().execute("UPDATE Master SET B11 = -1 WHERE Code = 9302");
    // Set before the window opens, so that it loads a brand that its list no longer offers.
    db().execute("UPDATE Master SET CM7 = 9302 WHERE Code = ?", {kCat77Item});
    QString shown, passedTo;
    MessageScript script({0});
    Cat77Open([&](QWidget* w) {
        shown = field(w, "txtSmartCombo_10")->Text();
        chooseIn(w, 9, "Gents");
        // Choosing the department has already moved the focus to the brand, so Return goes to that
        // box and must pass on to txtSmartCombo_11 without clearing it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        passedTo = QApplication::focusWidget()->objectName();
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(shown, "Bata");
    EXPECT_EQ(passedTo, "txtSmartCombo_11");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(cat77Column("CM6").toInt(), 9303);
    EXPECT_EQ(cat77Column("CM7").toInt(), 9302);
}
