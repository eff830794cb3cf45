// The keyboard shortcuts' list, opened by name as the program reaches it, exported and printed
// through the program's real save, print options and preview windows.
#include "MainWindowFixture.h"

#include "clsConfigFeature.h"
#include "frmHouseKeyShortcut.h"
#include "frmPrintOptions.h"
#include "support/WindowsOpened.h"

#include <QDir>
#include <QFile>

namespace {

class HouseKeyShortcutPrintTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigGenral()->setLinePerPage(72);
        QFile::remove(printFile());
    }
    QString printFile() const { return programFile(QStringLiteral("VchList.tmp")); }
    // Opens the list by name and runs `withList` on it; the list is closed afterwards.
    void onTheList(const std::function<void(frmHouseKeyShortcut*)>& withList, std::vector<ModalDriver::Step> after = {})
    {
        std::vector<ModalDriver::Step> steps{[withList](QWidget* w) {
            auto* list = qobject_cast<frmHouseKeyShortcut*>(w);
            ASSERT_NE(list, nullptr);
            withList(list);
            if (list->isVisible())
                list->reject();
        }};
        steps.insert(steps.end(), after.begin(), after.end());
        ModalDriver driver(steps);
        QVariantMap none;
        clsWindowOpener::Open(QStringLiteral("frmHouseKeyShortcut"), none, main.get());
    }
    static void press(frmHouseKeyShortcut* list, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QTest::keyClick(list->Grid(), key, modifiers);
        QApplication::processEvents();
    }
    // The export dialog answered as a user would: the format by its first letter, then the name
    // and F12; an empty name leaves with Esc.
    static ModalDriver::Step exportAs(const QString& letter, const QString& name)
    {
        return [letter, name](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("frmUtilitySaveFile"));
            EXPECT_EQ(w->property("FormType").toString(), QStringLiteral("EXPORT_FILE_AS"));
            SmartTextBox* format = field(w, QStringLiteral("txtSmartCombo_1"));
            if (name.isEmpty()) {
                format->setFocus();
                pressEscTwice(w);
                return;
            }
            type(w, "txtSmartCombo_1", letter);
            QTest::keyClick(format, Qt::Key_Return);
            QTest::keyClick(format, Qt::Key_Return);
            type(w, "txtSmartText_2", name);
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_2")), Qt::Key_F12);
        };
    }
};

} // namespace

TEST_F(HouseKeyShortcutPrintTest, AltEExportsTheListAsAWorkbookOrAWebPage)
{
    for (const char* file : {"keys.htm", "keys.xlsx", "keys.txt"})
        QFile::remove(programFile(QString::fromLatin1(file)));
    MessageScript script;
    onTheList(
        [](frmHouseKeyShortcut* list) {
            for (int time = 0; time < 4; ++time)
                press(list, Qt::Key_E);
        },
        {exportAs(QStringLiteral("H"), QStringLiteral("keys.htm")), exportAs(QStringLiteral("E"), QStringLiteral("keys.xlsx")),
         exportAs(QStringLiteral("T"), QStringLiteral("keys.txt")), exportAs(QString(), QString())});
    QFile page(programFile(QStringLiteral("keys.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains(">Ctrl + Q</TD>"));
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("keys.xlsx"))));
    // The text format writes nothing and says so; a cancelled dialog writes nothing either.
    EXPECT_EQ(shown(script), QStringList{"\"Text File Format\" is not available for this list."});
    EXPECT_EQ(QDir(programFolder()).entryList({"keys.*"}, QDir::Files), QStringList({"keys.htm", "keys.xlsx"}));
}

TEST_F(HouseKeyShortcutPrintTest, AltVPrintsTheListThenPreviewsItAndTheAnswersCarryOver)
{
    QStringList titlesSeen;
    bool companyName = false, pageNumberAfter = true;
    QVariantMap previewed;
    QByteArray printedWhenPreviewed;
    const auto options = [&](bool first) {
        return [&, first](QWidget* w) {
            auto* o = qobject_cast<frmPrintOptions*>(w);
            ASSERT_NE(o, nullptr);
            titlesSeen << o->ReportTitle();
            if (first) {
                companyName = o->PrintCompanyName();
                // The offered title typed over.
                SmartTextBox* title = field(w, QStringLiteral("txtSmartText_0"));
                title->setFocus();
                title->selectAll();
                QTest::keyClicks(title, QStringLiteral("Shortcut Keys"));
                type(w, "txtSmartText_4", QStringLiteral("n"));
            } else {
                pageNumberAfter = o->PrintPageNumber();
            }
            pressKey(w, Qt::Key_F12);
        };
    };
    int previews = 0;
    // The first print's preview is read.
    const ModalDriver::Step preview = [&](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("frmPrintPreview"));
        if (++previews > 1) {
            pressKey(w, Qt::Key_Escape);
            return;
        }
        for (const char* name : {"WindowCaption", "NoOfCopies", "FileName"})
            previewed[QString::fromLatin1(name)] = w->property(name);
        QFile file(printFile());
        if (file.open(QIODevice::ReadOnly))
            printedWhenPreviewed = file.readAll();
        pressKey(w, Qt::Key_Escape);
    };
    onTheList(
        [](frmHouseKeyShortcut* list) {
            press(list, Qt::Key_V);
            press(list, Qt::Key_V);
        },
        {options(true), preview, options(false), preview});
    EXPECT_EQ(previews, 2);
    EXPECT_TRUE(companyName);
    EXPECT_EQ(previewed.value("FileName").toString(), "VchList.tmp");
    EXPECT_EQ(previewed.value("WindowCaption").toString(), "Keyboard Shortcuts");
    EXPECT_EQ(previewed.value("NoOfCopies").toInt(), 1);
    EXPECT_TRUE(printedWhenPreviewed.contains("Shortcut Keys"));
    EXPECT_TRUE(printedWhenPreviewed.contains("No of Display Records : 0"));
    EXPECT_TRUE(printedWhenPreviewed.contains("Ctrl + Z"));
    EXPECT_FALSE(printedWhenPreviewed.contains("Page No : "));
    // The title is set afresh each time; the other answers stay as given.
    EXPECT_EQ(titlesSeen, QStringList({"Keyboard Shortcuts", "Keyboard Shortcuts"}));
    EXPECT_FALSE(pageNumberAfter);
}
