// The keyboard shortcuts' list, opened by name as the program reaches it, exported and printed
// through the program's real save, print options and preview windows and its real print to
// the printer (the operating system's lp stood in for).
#include "MainWindowFixture.h"
#include "printing/StandInPrinter.h"

#include "clsConfigFeature.h"
#include "clsPrintFile.h"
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
    // The print options answered with F12, or cancelled with Esc twice; `before` runs first.
    static ModalDriver::Step options(bool confirm, std::function<void()> before = {})
    {
        return [confirm, before](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("frmPrintOptions"));
            if (before)
                before();
            if (confirm)
                pressKey(w, Qt::Key_F12);
            else
                pressEscTwice(w);
        };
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

TEST_F(HouseKeyShortcutPrintTest, ACancelledOrFailedPrintNeverPrintsOrShowsTheOlderFile)
{
    StandInPrinter lp;
    // The company object the test takes away and gives back is the open company's.
    ASSERT_EQ(&hub().Company(), static_cast<IOpenCompany*>(company.get()));
    ASSERT_TRUE(clsPrintFile::WriteWhole(printFile(), "older print"));
    NeverShown previews({QStringLiteral("frmPrintPreview")});
    QStringList told;
    {
        MessageScript script;
        onTheList(
            [&](frmHouseKeyShortcut* list) {
                // Cancelled in the options, for the preview and for the print.
                press(list, Qt::Key_V);
                press(list, Qt::Key_P);
                EXPECT_EQ(fileBytes(printFile()), QByteArray("older print"));
                // A print that fails half-way: the company is gone once the options are answered.
                press(list, Qt::Key_P);
                hub().setCompanyObject(company);
                EXPECT_EQ(fileBytes(printFile()), QByteArray("older print"));
                EXPECT_TRUE(shown(script).isEmpty()) << shown(script).join("\n").toStdString();
                // A print file that cannot be written is reported under the window's keys; the
                // window stays.
                press(list, Qt::Key_P);
                EXPECT_TRUE(list->isVisible());
                told = shown(script);
            },
            {options(false), options(false), options(true, [this] { hub().setCompanyObject(nullptr); }),
             options(true, [this] {
                 QFile::remove(printFile());
                 QDir(programFolder()).mkdir(QStringLiteral("VchList.tmp"));
             })});
        StandInPrinter::WaitForJobs();
    }
    QDir(programFolder()).rmdir(QStringLiteral("VchList.tmp"));
    const QString report = told.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains("Module Name : - frmHouseKeyShortcut") && report.contains("Function Name : - Form_KeyDown"))
        << report.toStdString();
    EXPECT_TRUE(lp.Calls().isEmpty()) << lp.Calls().join("\n").toStdString();
    EXPECT_TRUE(previews.seen().isEmpty());
}

TEST_F(HouseKeyShortcutPrintTest, AltPHandsTheNewPrintFileToTheSystemsPrinterAndTellsWhenItDidNotReachIt)
{
    StandInPrinter lp;
    ASSERT_TRUE(clsPrintFile::WriteWhole(printFile(), "older print"));
    NeverShown previews({QStringLiteral("frmPrintPreview")});
    QByteArray written;
    {
        MessageScript script;
        onTheList([](frmHouseKeyShortcut* list) { press(list, Qt::Key_P); }, {options(true)});
        StandInPrinter::WaitForJobs();
        EXPECT_TRUE(shown(script).isEmpty()) << shown(script).join("\n").toStdString();
    }
    written = fileBytes(printFile());
    EXPECT_TRUE(written.endsWith("=== End of List ===\f\r\n"));
    EXPECT_TRUE(written.contains("Ctrl + Z"));
    EXPECT_EQ(lp.CallsByName(), QStringList{QStringLiteral("-o raw VchList.tmp")});
    EXPECT_EQ(lp.Printed(), written);

    // The printer command fails: the user is told, the window stays for another try.
    lp.Fail();
    bool stays = false;
    {
        MessageScript script;
        onTheList(
            [&stays](frmHouseKeyShortcut* list) {
                press(list, Qt::Key_P);
                StandInPrinter::WaitForJobs();
                stays = list->isVisible();
            },
            {options(true)});
        const QStringList told = shown(script);
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].startsWith("The print of VchList.tmp did not reach the printer.")) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains("no default destination")) << told[0].toStdString();
    }
    EXPECT_TRUE(stays);
    EXPECT_EQ(lp.Calls().size(), 2);
    EXPECT_TRUE(previews.seen().isEmpty());
}
