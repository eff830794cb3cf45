/*
 * Drives the customer category window with key presses and checks the notices it raises, the rows
 * it leaves in Master and the category it shows. Each test seeds its categories as MasterType 108
 * rows, sets up a MessageScript holding the answers to the coming message boxes, then hands
 * Cat78Open a lambda of keys. What must be checked after the window has gone is copied into locals
 * inside that lambda.
 */
#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsMasterCategory.h"

namespace {

// Opens the category window by name with the menu's properties, and runs keys on it.
void Cat78Open(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    // The map is taken by value, so the caller's copy stays as it was; a FormType already in it
    // would be replaced.
    properties.insert("FormType", 108);
    ModalDriver driver({[keys](QWidget* w) {
        // A fatal assertion returns from this lambda only, so with another window in front the
        // keys are not sent.
        ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterCategory"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterCategory"), properties, nullptr));
}

using CategoryWindowTest = MasterWindowsTest;

} // namespace

TEST_F(CategoryWindowTest, TwoCategoriesAreAddedAndAnotherCategorysAliasIsRefusedInAnyCase)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias) VALUES (9501, 108, 'Wholesale', 'WHL')");
    QString title;
    // The duplicate on leaving the name, two notices.
    MessageScript script({0, 0, 0});
    Cat78Open({}, [&](QWidget* w) {
        title = w->windowTitle();
        type(w, "txtSmartText_0", QStringLiteral("whl"));
        // Leaving the name with Enter runs the duplicate check: whl meets the alias WHL of
        // Wholesale, although it is typed as a name.
        pressKey(w, Qt::Key_Return);
        type(w, "txtSmartText_0", QStringLiteral("Retail"));
        type(w, "txtSmartText_1", QStringLiteral("RTL"));
        pressKey(w, Qt::Key_F12);
        type(w, "txtSmartText_0", QStringLiteral("Agents"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "Customer Category - Add");
    EXPECT_EQ(script.texts(), QStringList({"Master Name Already Exists", "Master Successfully Created",
                                           "Master Successfully Created"}));
    const qint32 retail = codeOf(MasterKind::CustomerCategory, "Retail");
    ASSERT_NE(retail, 0);
    EXPECT_EQ(column(retail, "Alias").toString(), "RTL");
    EXPECT_EQ(column(retail, "PrintName").toString(), "");
    EXPECT_NE(codeOf(MasterKind::CustomerCategory, "Agents"), 0);
}

TEST_F(CategoryWindowTest, ACategoryOfCustomersIsNotDeleted)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (9502, 108, 'Bulk')");
    // Customers 9510 and 9511 point at category 9502 through CM1; the refusal below counts them as
    // 2.
    for (int customer = 0; customer < 2; ++customer)
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (?, 109, ?, 9502)",
                     {9510 + customer, QString("Customer %1").arg(customer)});
    // The first 0 says Yes to the delete question, the second closes the refusal.
    MessageScript script({0, 0});
    Cat78Open({{"Code", 9502}, {"Name1", "Bulk"}, {"SubForm", true}}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Customer Category - Modify");
        DeleteButton(*w)->click();
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(),
              QStringList({"Are You Want Delete\r\nThis Master ???",
                           "Master Can't Deleted\r\nMaster Exist In 2 Customer's"}));
    EXPECT_TRUE(column(9502, "Code").isValid());
}

TEST_F(CategoryWindowTest, CtrlPageDownAndCtrlPageUpPageThroughTheCategoriesByName)
{
    for (const auto& [code, name] : {std::pair{9503, "Agents"}, {9504, "Bulk"}, {9505, "Retail"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, 108, ?)", {code, QString::fromLatin1(name)});
    QStringList shown;
    MessageScript script;
    Cat78Open({{"Code", 9504}, {"Name1", "Bulk"}, {"SubForm", true}}, [&](QWidget* w) {
        SmartTextBox* name = field(w, "txtSmartText_0");
        name->setFocus();
        // Starting from Bulk, Ctrl+PageDown shows Retail and stays there at the last name; the
        // page keys without Ctrl leave the category alone; Ctrl+End and Ctrl+Home jump to Retail
        // and Agents.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_PageUp, Qt::NoModifier},        {Qt::Key_PageUp, Qt::ControlModifier},
            {Qt::Key_PageUp, Qt::ControlModifier},   {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_End, Qt::ControlModifier},      {Qt::Key_Home, Qt::ControlModifier}};
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(w->focusWidget(), key, modifiers);
            shown << name->Text();
        }
        pressEscTwice(w);
    });
    EXPECT_EQ(shown, QStringList({"Retail", "Retail", "Retail", "Bulk", "Agents", "Agents", "Retail", "Agents"}));
    // Paging changed nothing: Esc Esc closes without the quit question, the name field's Esc
    // taking back nothing of the categories shown before.
    EXPECT_EQ(script.texts(), QStringList());
}
