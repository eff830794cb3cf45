/*
 * Drives the save-file dialog by keyboard and checks how it completes a name, which names it
 * refuses and what it hands back. The form type is set first, then the format is chosen, then the
 * name is entered, and F12 saves. The result comes back through two values in modGloble, the saved
 * name and the format's code, which the fixture clears before each test. Files and folders that a
 * test needs are made in the program folder.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmUtilitySaveFile.h"
#include "modRecordEvents.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// The dialog shown for one purpose, with the answer of an earlier dialog cleared.
class SaveFileTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        // These values outlive a dialog, so a name that is still empty at the end of a test means
        // that the dialog handed nothing back.
        modGloble::setSavedMasterName(QString());
        modGloble::setSavedMasterMode(0);
    }
    void Open(const char* formType)
    {
        dialog = std::make_unique<frmUtilitySaveFile>();
        // The form type goes in before the dialog is shown; the window title and the formats on
        // offer follow from it.
        dialog->setFormType(QString::fromLatin1(formType));
        ASSERT_TRUE(Show(*dialog));
    }
    // The fields are found by object name, so renaming them in the dialog makes these lookups
    // return null.
    SmartTextBox* Format() const { return dialog->findChild<SmartTextBox*>("txtSmartCombo_1"); }
    SmartTextBox* Name() const { return dialog->findChild<SmartTextBox*>("txtSmartText_2"); }
    // Picks the format by its first letter and moves on to the name field.
    void Choose(const QString& letter)
    {
        Type(Format(), letter);
        QTest::keyClick(Format(), Qt::Key_Return);
        QTest::keyClick(Format(), Qt::Key_Return);
        // Lets events left over from the key presses run before the test goes on to the name
        // field.
        QApplication::processEvents();
    }
    // Types a name and leaves the field for the button.
    void EnterName(const QString& name)
    {
        Type(Name(), name);
        // Leaving the field is what completes the extension and checks the folder. F12 pressed
        // inside the field skips the completion.
        QTest::keyClick(Name(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Touch(const QString& relative)
    {
        QFile file(programFile(relative));
        // Opening for writing creates an empty file, which closes as the function returns. The
        // folder must already exist.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    std::unique_ptr<frmUtilitySaveFile> dialog;
};

// One completion: the form type and the format code together select the extension, and the typed
// name must turn into the completed one.
struct ExtensionCase
{
    const char* formType;
    int code;
    const char* typed;
    const char* completed;
};

// An extension that fits the format is kept in the case it was typed in, so REPORT.HTM stays as it
// is, and some formats take more than one: .htm or .html, .doc or .rtf. The old .xls is replaced,
// so book.xls becomes book.xlsx and not book.xls.xlsx.
const ExtensionCase kExtensions[] = {
    {"EXPORT_FILE_AS", 3, "report", "report.htm"},    {"EXPORT_FILE_AS", 3, "REPORT.HTM", "REPORT.HTM"},
    {"EXPORT_FILE_AS", 3, "report.html", "report.html"}, {"EXPORT_FILE_AS", 2, "book", "book.xlsx"},
    {"EXPORT_FILE_AS", 2, "book.xls", "book.xlsx"},   {"EXPORT_FILE_AS", 1, "list", "list.txt"},
    {"SAVE_FILE_AS", 2, "notes", "notes.doc"},        {"SAVE_FILE_AS", 2, "notes.rtf", "notes.rtf"},
    {"SAVE_FILE_AS", 2, "notes.DOC", "notes.DOC"},    {"STORE_FILE_AS", 1, "label", "label.bmp"},
    {"DESIGN_FORMAT", 1, "inv1", "inv1.ini"},
};

} // namespace

TEST(SaveFileExtensions, EachFormatCompletesItsOwnExtensionOnce)
{
    for (const ExtensionCase& c : kExtensions) {
        const QString once = frmUtilitySaveFile::CompleteExtension(c.formType, c.code, c.typed);
        EXPECT_EQ(once, QString::fromLatin1(c.completed)) << c.formType << " " << c.typed;
        // A completed name must pass through unchanged, because the dialog completes it again each
        // time the field is left.
        EXPECT_EQ(frmUtilitySaveFile::CompleteExtension(c.formType, c.code, once), once);
    }
}

TEST_F(SaveFileTest, LeavingTheNameCompletesItAndSaveHandsBackNameAndCode)
{
    Open("EXPORT_FILE_AS");
    EXPECT_EQ(dialog->windowTitle(), "Export File As");
    EXPECT_EQ(dialog->findChild<QLabel*>("lblLabel_0")->text(), "Exporting File As");
    Choose("H");
    EXPECT_EQ(Format()->text(), "HTML File Format (Web)");
    EnterName("report");
    EXPECT_EQ(Name()->text(), "report.htm");
    // Leaving it again adds nothing.
    Name()->setFocus();
    QTest::keyClick(Name(), Qt::Key_Tab);
    EXPECT_EQ(Name()->text(), "report.htm");
    MessageScript script;
    QTest::keyClick(dialog->findChild<QWidget*>("cmdSmartButton_0"), Qt::Key_F12);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(modGloble::SavedMasterName(), "report.htm");
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SaveFileTest, TheOverwriteQuestionComesOnlyOnSave)
{
    // The file carries the completed name: "report" becomes report.xlsx on leaving the field, and
    // that is the name the save looks for.
    Touch("report.xlsx");
    Open("EXPORT_FILE_AS");
    Choose("E");
    // No to the first save and yes to the second.
    MessageScript script({1, 0});
    EnterName("report");
    // The file exists by now, but leaving the field only completes the name; the question waits
    // for the save.
    EXPECT_TRUE(script.shown().empty());
    QTest::keyClick(Name(), Qt::Key_F12);
    ASSERT_EQ(script.texts(), QStringList{"File Allready Existing !!!\r\nDo You Want Over Write It ???"});
    // No: the dialog stays, with the focus in the name.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Name()->hasFocus());
    EXPECT_EQ(modGloble::SavedMasterName(), QString());
    QTest::keyClick(Name(), Qt::Key_F12);
    EXPECT_EQ(modGloble::SavedMasterName(), "report.xlsx");
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
}

TEST_F(SaveFileTest, ADesignIsTestedInTheDesignFolderAndHandedBackWithoutIt)
{
    ASSERT_TRUE(QDir(programFolder()).mkdir("Design"));
    // A bare design name is looked up inside Design, so inv1 becomes inv1.ini and meets this file,
    // while the name handed back has no folder in front.
    Touch("Design/inv1.ini");
    Open("DESIGN_FORMAT");
    EXPECT_EQ(dialog->windowTitle(), "Save Design Format As");
    Choose("D");
    EnterName("inv1");
    MessageScript script({0});
    QTest::keyClick(Name(), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"File Allready Existing !!!\r\nDo You Want Over Write It ???"});
    EXPECT_EQ(modGloble::SavedMasterName(), "inv1.ini");
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
}

// Before the first design is written there is no design folder: a bare name is still taken
// (writing the design makes that folder), while a folder named in the text must exist. The
// dialog itself makes no folder.
TEST_F(SaveFileTest, ADesignNameIsTakenBeforeTheDesignFolderExists)
{
    ASSERT_FALSE(QDir(programFile("Design")).exists());
    Open("DESIGN_FORMAT");
    Choose("D");
    MessageScript script;
    Type(Name(), "sub/inv2");
    QTest::keyClick(Name(), Qt::Key_Tab);
    EXPECT_EQ(script.texts(), QStringList{"Invalid File Name"});
    EXPECT_TRUE(Name()->hasFocus());
    Name()->clear();
    EnterName("inv2");
    QTest::keyClick(Name(), Qt::Key_F12);
    // Still the one message from sub/inv2: the bare name passed both the leaving of the field and
    // the save without a word.
    EXPECT_EQ(script.texts(), QStringList{"Invalid File Name"});
    EXPECT_EQ(modGloble::SavedMasterName(), "inv2.ini");
    EXPECT_FALSE(QDir(programFile("Design")).exists());
}

TEST_F(SaveFileTest, NamesThatCannotBeWrittenAreRefused)
{
    Open("EXPORT_FILE_AS");
    Choose("H");
    MessageScript script;
    // A folder that does not exist: refused on leaving, and again on Save.
    Type(Name(), "nowhere/report");
    QTest::keyClick(Name(), Qt::Key_Tab);
    EXPECT_TRUE(Name()->hasFocus());
    QTest::keyClick(Name(), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList({"Invalid File Name", "Invalid File Name"}));
    // A folder's name.
    ASSERT_TRUE(QDir(programFolder()).mkdir("folder.htm"));
    Name()->clear();
    Type(Name(), "folder.htm");
    QTest::keyClick(Name(), Qt::Key_F12);
    // The script gathers the messages of the whole test, so only the last one belongs to this
    // name.
    EXPECT_EQ(script.texts().last(), "Please Specify Current File Name");
    EXPECT_EQ(modGloble::SavedMasterName(), QString());
    // F12 in the field saves the name as typed: the extension comes only on leaving.
    Name()->clear();
    // A full path into an existing folder is accepted and handed back whole. No .htm is added
    // because the field was never left.
    Type(Name(), QDir(programFolder()).filePath("abs"));
    QTest::keyClick(Name(), Qt::Key_F12);
    EXPECT_EQ(modGloble::SavedMasterName(), QDir(programFolder()).filePath("abs"));
}

TEST_F(SaveFileTest, SaveWithNothingTypedAsksForTheFormatFirstAndEscClosesAtOnce)
{
    Open("EXPORT_FILE_AS");
    MessageScript script;
    dialog->cmdSmartButton_Click();
    EXPECT_EQ(script.texts(), QStringList{"Please Specify Saving File Format."});
    Choose("T");
    Name()->setFocus();
    // With the format chosen, the check goes on to the name, which is still empty.
    dialog->cmdSmartButton_Click();
    EXPECT_EQ(script.texts().last(), "Please Specify File Name.");
    QTest::keyClick(Name(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), QString());
}

TEST_F(SaveFileTest, TheOpenerKnowsTheDialogByNameAndTellsWhatIsNotThereYet)
{
    clsWindowOpener::Register("frmUtilitySaveFile", [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    QVariantMap properties{{"FormType", "STORE_FILE_AS"}};
    // Open() does not return while the modal dialog is up, so the closing key must be queued
    // beforehand; it runs inside the dialog's own event loop. Without it the test would hang.
    QTimer::singleShot(0, [] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Save File As");
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    });
    // True means that the dialog was found and shown, even though Esc closed it without a save.
    EXPECT_TRUE(clsWindowOpener::Open("frmUtilitySaveFile", properties, nullptr));
    // Registration goes through static calls and would otherwise last into later tests.
    clsWindowOpener::Unregister("frmUtilitySaveFile");

    MessageScript script;
    QVariantMap print{{"File", "VchList.tmp"}};
    // Nothing is registered here under this name, so Run() returns false and tells the user by the
    // caption passed last.
    EXPECT_FALSE(clsWindowOpener::Run("PrintFileToPrinter", print, nullptr, "Print"));
    EXPECT_EQ(script.texts(), QStringList{clsWindowOpener::NotAvailableText("Print")});
}
