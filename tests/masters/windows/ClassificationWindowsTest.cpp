/*
 * Opens the department, brand, product type and product style windows by name and drives them with
 * keys, checking captions, notices, stored Master rows and the result left for the opener in
 * modGloble. Cls76Open runs the keys while the window is shown; an empty property map gives add
 * mode and the map from Cls76Picked gives modify mode on an existing master. A MessageScript has
 * to be in place before a message box appears, since it answers them in order: 0 is OK or Yes, 1
 * is No. The modify tests work on the Genral master of each kind.
 */
#include "MasterWindowsFixture.h"
#include "NewCompanyCodes.h"

#include "MasterKind.h"
#include "WindowKeys.h"
#include "clsConfigInvLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QToolTip>

namespace {

// Opens a classification window by name as its openers do (no properties: add mode from the
// menu; Code, Name1 and SubForm: a master picked in the master picker or list) and runs keys
// on it while it is shown.
void Cls76Open(const char* window, QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    // The driver must exist before Open, because the keys run while Open still has the window on
    // screen. A window of another name ends the lambda before a key is sent.
    ModalDriver driver({[window, keys](QWidget* w) {
        ASSERT_EQ(w->objectName(), QString::fromLatin1(window));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QString::fromLatin1(window), properties, nullptr));
}

// Builds the properties of a picked master. Code names the row to load; with these three set, the
// windows below open captioned Modify and with Delete enabled.
QVariantMap Cls76Picked(qint32 code, const char* name)
{
    return {{QStringLiteral("Code"), code},
            {QStringLiteral("Name1"), QString::fromLatin1(name)},
            {QStringLiteral("SubForm"), true}};
}

SmartTextBox* Cls76Name(QWidget* w)
{
    // The cast is unchecked, so w must be a frmMasterWindow, as the classification windows opened
    // here are.
    return static_cast<frmMasterWindow*>(w)->NameField();
}

using ClassificationWindowsTest = MasterWindowsTest;

} // namespace

TEST_F(ClassificationWindowsTest, EveryKindOpensByNameCaptionedByItsLabel)
{
    // Label 3 is changed before a window opens, and the product type window's captions then read
    // Fabric Master in both modes; the other three captions do not follow it.
    company->ConfigInvLabel()->setLabel3(QStringLiteral("Fabric"));
    const struct
    {
        const char* window;
        qint32 genral;
        const char* add;
        const char* modify;
    } cases[] = {
        {"frmMasterDepartment", kGenralDepartment, "Department Master - Add", "Department Master - Modify"},
        {"frmMasterProductCompany", kGenralBrand, "Brand/Comp Master - Add", "Brand/Comp Master - Modify"},
        {"frmMasterProductType", kGenralProductType, "Fabric Master - Add", "Fabric Master - Modify"},
        {"frmMasterProductStyle", kGenralProductStyle, "Prod Style Master - Add",
         "Prod Style Master - Modify"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QString title;
        // Starts as true so that the EXPECT_FALSE below fails unless the lambda really ran and
        // read the button.
        bool deletable = true;
        // Nothing entered: no quit question.
        MessageScript script;
        Cls76Open(c.window, {}, [&](QWidget* w) {
            title = w->windowTitle();
            deletable = DeleteButton(*w)->isEnabled();
            pressEscTwice(w);
        });
        EXPECT_EQ(title, c.add);
        EXPECT_FALSE(deletable);
        EXPECT_EQ(script.texts(), QStringList{});

        QString name;
        MessageScript again;
        Cls76Open(c.window, Cls76Picked(c.genral, "Genral"), [&](QWidget* w) {
            title = w->windowTitle();
            deletable = DeleteButton(*w)->isEnabled();
            name = Cls76Name(w)->Text();
            pressEscTwice(w);
        });
        EXPECT_EQ(title, c.modify);
        EXPECT_TRUE(deletable);
        EXPECT_EQ(name, "Genral");
    }
    // The style window shows its label as a heading above the fields.
    Cls76Open("frmMasterProductStyle", {}, [](QWidget* w) {
        auto* heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), "Prod Style");
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
}

TEST_F(ClassificationWindowsTest, ADepartmentIsAddedAfterTheNameChecks)
{
    // The notices; the window, cleared for the next department, closes without the question.
    MessageScript script({0, 0, 0});
    QString left, switchLeft;
    Cls76Open("frmMasterDepartment", {}, [&](QWidget* w) {
        SmartTextBox* name = Cls76Name(w);
        name->setFocus();
        pressKey(w, Qt::Key_F12);
        // Another master's name in another case.
        type(w, "txtSmartText_0", QStringLiteral("GENRAL"));
        pressKey(w, Qt::Key_F12);
        type(w, "txtSmartText_0", QStringLiteral("Footwear"));
        // The y typed here shows as Yes and is stored as a true B11.
        type(w, "txtSmartText_1", QStringLiteral("y"));
        pressKey(w, Qt::Key_F12);
        left = name->Text();
        switchLeft = field(w, "txtSmartText_1")->Text();
        pressEscTwice(w);
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(), QStringList({"Master Name Must Be Enter", "Master Name Already Exists",
                                           "Master Successfully Created"}));
    EXPECT_TRUE(left.isEmpty());
    // The switch stays for the next department.
    EXPECT_EQ(switchLeft, "Yes");
    const qint32 code = codeOf(MasterKind::Department, "Footwear");
    ASSERT_NE(code, 0);
    EXPECT_TRUE(column(code, "B11").toBool());
    // Genral and Footwear: the two refused saves added no row.
    EXPECT_EQ(masters(MasterKind::Department), 2);
    // Mode 1 tells the opener that a master was added; the tests below get 2 or 0 for a
    // modification and 3 for a delete.
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Footwear");
}

TEST_F(ClassificationWindowsTest, AModificationHandsBackTheModeItMade)
{
    // Mode 2 stands for a changed name or alias and mode 0 for a save that touched neither. The
    // cases share one database and run in order: the department saved unchanged already holds
    // GENRAL from the case before it, though Name1 still says Genral, and mode 0 is expected all
    // the same.
    const struct
    {
        const char* what;
        const char* window;
        qint32 genral;
        // The box typed into (empty: none) and what is typed.
        const char* box;
        const char* text;
        int mode;
    } cases[] = {
        {"a department renamed in letter case", "frmMasterDepartment", kGenralDepartment, "txtSmartText_0",
         "GENRAL", 2},
        {"a department saved unchanged", "frmMasterDepartment", kGenralDepartment, "", "", 0},
        {"a style's alias alone", "frmMasterProductStyle", kGenralProductStyle, "txtSmartText_2", "Gen", 2},
        {"a style's discontinued switch alone", "frmMasterProductStyle", kGenralProductStyle,
         "txtSmartText_3", "y", 0},
        {"a brand's sale discount alone", "frmMasterProductCompany", kGenralBrand, "txtSmartText_4", "150",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 9 is a mode no case expects, so a save that left the old mode standing would fail.
        modGloble::setSavedMasterMode(9);
        MessageScript script({0});
        Cls76Open(c.window, Cls76Picked(c.genral, "Genral"), [&](QWidget* w) {
            // An empty box string begins with its terminating zero, so nothing is typed and F12
            // saves the master as loaded.
            if (*c.box)
                type(w, c.box, QString::fromLatin1(c.text));
            pressKey(w, Qt::Key_F12);
        });
        EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
        EXPECT_EQ(modGloble::SavedMasterMode(), c.mode);
        // The opener is handed the name as it now stands.
        EXPECT_EQ(modGloble::SavedMasterName(), column(c.genral, "Name").toString());
    }
    EXPECT_EQ(column(kGenralDepartment, "Name").toString(), "GENRAL");
    EXPECT_EQ(column(kGenralProductStyle, "Alias").toString(), "Gen");
    EXPECT_TRUE(column(kGenralProductStyle, "B11").toBool());
    // No range applies to a percentage.
    EXPECT_EQ(column(kGenralBrand, "D2").toDouble(), 150.0);
}

TEST_F(ClassificationWindowsTest, ADeleteIsAskedForAndAUsedOneIsRefused)
{
    // A product type that an item names stays.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM8) VALUES (9001, 6, 'Shoe', ?)",
                 {kGenralProductType});
    {
        // Yes to the question, then OK to the refusal. The block ends this script before the next
        // one takes over.
        MessageScript script({0, 0});
        bool open = false;
        Cls76Open("frmMasterProductType", Cls76Picked(kGenralProductType, "Genral"), [&](QWidget* w) {
            DeleteButton(*w)->click();
            open = w->isVisible();
            pressEscTwice(w);
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(script.texts(),
                  QStringList({"Are You Want Delete\r\nThis Master ???",
                               "Producat Type Master Can't Deleted\r\nProduct Type Exist in Item Master"}));
        EXPECT_TRUE(column(kGenralProductType, "Code").isValid());
    }
    // No to the question keeps the department; Yes deletes it.
    {
        MessageScript script({1});
        Cls76Open("frmMasterDepartment", Cls76Picked(kGenralDepartment, "Genral"), [](QWidget* w) {
            DeleteButton(*w)->click();
            pressEscTwice(w);
        });
        EXPECT_TRUE(column(kGenralDepartment, "Code").isValid());
    }
    MessageScript script({0, 0});
    Cls76Open("frmMasterDepartment", Cls76Picked(kGenralDepartment, "Genral"),
              [](QWidget* w) { DeleteButton(*w)->click(); });
    EXPECT_EQ(script.texts(),
              QStringList({"Are You Want Delete\r\nThis Master ???", "Master Successfully Deleted"}));
    EXPECT_FALSE(column(kGenralDepartment, "Code").isValid());
    // A delete hands back mode 3 and a name of one blank, not an empty string.
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
}

TEST_F(ClassificationWindowsTest, ABrandTakesItsPrintNameFromItsNameAndItsAliasMayNotBeItsName)
{
    MessageScript script({0, 0, 0});
    QString printed;
    QStringList cleared;
    Cls76Open("frmMasterProductCompany", {}, [&](QWidget* w) {
        type(w, "txtSmartText_0", QStringLiteral("Tarvano"));
        // Enter leaves the name, and that is when the print name is filled from it.
        pressKey(w, Qt::Key_Return);
        printed = field(w, "txtSmartText_2")->Text();
        // The alias may not be the name in another case, on leaving its box and at the save.
        type(w, "txtSmartText_1", QStringLiteral("TARVANO"));
        pressKey(w, Qt::Key_Return);
        // setText changes the box without the Enter that checks the alias, so the F12 after it
        // meets the same rule at the save.
        field(w, "txtSmartText_1")->setText(QStringLiteral("tarvano"));
        pressKey(w, Qt::Key_F12);
        field(w, "txtSmartText_1")->clear();
        pressKey(w, Qt::Key_F12);
        // Read after the save, when the window is cleared for the next brand: the three texts are
        // empty and the three numbers show 0.00.
        for (const char* box : {"txtSmartText_0", "txtSmartText_1", "txtSmartText_2", "txtSmartText_3",
                                "txtSmartText_4", "txtSmartText_5"})
            cleared << field(w, box)->Text();
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    EXPECT_EQ(printed, "Tarvano");
    EXPECT_EQ(script.texts(),
              QStringList({"Alias Name && Master Name Not Same", "Alias Name && Master Name Not Same",
                           "Master Successfully Created"}));
    EXPECT_EQ(cleared, QStringList({"", "", "", "0.00", "0.00", "0.00"}));
    const qint32 code = codeOf(MasterKind::Brand, "Tarvano");
    ASSERT_NE(code, 0);
    EXPECT_EQ(code, db().scalar("SELECT Max(Code) FROM Master").toInt());
    EXPECT_EQ(column(code, "PrintName").toString(), "Tarvano");
    EXPECT_EQ(column(code, "Alias").toString(), "");
    for (const char* d : {"D1", "D2", "D3"})
        EXPECT_EQ(column(code, d).toDouble(), 0.0) << d;
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
}

// One name typed in two Unicode forms (the letter and its accent apart, from one keyboard, then
// as one character, from another) is one department; a control of writing direction pasted
// into the name is refused with a word and the name keeps what it held.
TEST_F(ClassificationWindowsTest, ANameTypedInTwoFormsIsOneMasterAndADirectionControlIsRefused)
{
    MessageScript script({0, 0});
    QString shown, afterPaste, notice;
    Cls76Open("frmMasterDepartment", {}, [&](QWidget* w) {
        Cls76Name(w)->setFocus();
        // The letter e followed by the combining accent U+0301 makes five characters here; the box
        // shows the four of the composed form, which is also what the lookup below finds.
        WindowKeys::TypeCharacters(Cls76Name(w), QStringLiteral("Cafe\u0301"));
        shown = Cls76Name(w)->Text();
        type(w, "txtSmartText_1", QStringLiteral("y"));
        pressKey(w, Qt::Key_F12);
        Cls76Name(w)->setFocus();
        Cls76Name(w)->clear();
        // Already composed, so the name equals the one just stored and F12 answers with the
        // duplicate notice.
        WindowKeys::TypeCharacters(Cls76Name(w), QStringLiteral("Caf\u00e9"));
        type(w, "txtSmartText_1", QStringLiteral("y"));
        pressKey(w, Qt::Key_F12);
        SmartTextBox* name = Cls76Name(w);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Shoe"));
        // U+202E turns the writing direction, so the text after it would be displayed as shoe. The
        // whole paste is refused, not just the control: stripping it would have given Shoeeohs.
        QApplication::clipboard()->setText(QStringLiteral("\u202Eeohs"));
        QApplication::processEvents();
        // A tooltip still up from earlier would be taken for the notice of this paste.
        QToolTip::hideText();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        notice = QToolTip::isVisible() ? QToolTip::text() : QString();
        afterPaste = name->Text();
        QToolTip::hideText();
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    EXPECT_EQ(shown, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created", "Master Name Already Exists"}));
    EXPECT_NE(codeOf(MasterKind::Department, QStringLiteral("Caf\u00e9")), 0);
    // Genral and one Café: the second form added no row.
    EXPECT_EQ(masters(MasterKind::Department), 2);
    EXPECT_EQ(afterPaste, QStringLiteral("Shoe"));
    EXPECT_TRUE(notice.contains(
        QStringLiteral("Takes No Control Character: The Character U+202E Is Not Taken")))
        << qPrintable(notice);
}
