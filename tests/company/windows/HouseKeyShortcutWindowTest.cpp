#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "frmHouseKeyShortcut.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window of a later version, scripted: when shown it does the test's part and closes, as
// a user confirming it would.
class ScriptedWindow : public QDialog
{
public:
    explicit ScriptedWindow(std::function<void(QDialog&)> script) : m_script(std::move(script)) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (m_script)
                m_script(*this);
            accept();
        });
    }

private:
    std::function<void(QDialog&)> m_script;
};

class HouseKeyShortcutWindowTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(72);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        for (const char* name : {"frmUtilitySaveFile", "frmPrintOptions", "frmPrintPreview", "PrintFileToPrinter"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        CompanyTest::TearDown();
    }
    void add(long user, const QString& key, const QString& function)
    {
        db().execute(QStringLiteral("INSERT INTO KeyShortcut (UserCode, KeyName, KeyValue, KeyFunction) VALUES (?, ?, 5, ?)"),
                     {qlonglong(user), key, function});
    }
    static QStringList column(const VSFlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    static void Script(const char* name, std::function<void(QDialog&)> script)
    {
        clsWindowOpener::Register(QString::fromLatin1(name),
                                  [script](QWidget*) { return new ScriptedWindow(script); });
    }
    static void Press(frmHouseKeyShortcut& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QTest::keyClick(window.Grid(), key, modifiers);
        QApplication::processEvents();
    }
    QByteArray Printed() const
    {
        QFile file(programFile(QStringLiteral("VchList.tmp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<clsCompany> company;
};

} // namespace

TEST_F(HouseKeyShortcutWindowTest, WithoutStoredShortcutsListsTheKeyNamesUncounted)
{
    add(7, QStringLiteral("Q"), QStringLiteral("another user's"));
    frmHouseKeyShortcut window;
    EXPECT_EQ(window.windowTitle(), "Keyboard Shortcuts");
    const QStringList names = column(*window.Grid(), 0);
    ASSERT_EQ(names.size(), 64);
    EXPECT_EQ(names, frmHouseKeyShortcut::DefaultKeyNames());
    EXPECT_EQ(names[26], "Ctrl + A");
    EXPECT_EQ(names.last(), "F12");
    EXPECT_FALSE(column(*window.Grid(), 1).contains("another user's"));
    EXPECT_EQ(window.Label(5)->text(), "No of Display Records : 0");
    EXPECT_EQ(window.Grid()->Row(), 1);
}

TEST_F(HouseKeyShortcutWindowTest, StoredShortcutsOfUserZeroAloneAreListedAndSortWithF12)
{
    add(0, QStringLiteral("F2"), QStringLiteral("Day Book"));
    add(0, QStringLiteral("C"), QStringLiteral("Cash Book"));
    add(0, QStringLiteral("F10"), QStringLiteral("Ledger"));
    add(3, QStringLiteral("A"), QStringLiteral("of user 3"));
    frmHouseKeyShortcut window;
    ASSERT_TRUE(WindowKeys::Show(window));
    VSFlexGrid& grid = *window.Grid();
    EXPECT_EQ(column(grid, 0), QStringList({"C", "F10", "F2"}));
    EXPECT_EQ(column(grid, 2), QStringList({"5", "5", "5"}));
    EXPECT_EQ(window.Label(5)->text(), "No of Display Records : 3");

    grid.setFocus();
    grid.setCol(1);
    QApplication::processEvents();
    EXPECT_EQ(grid.Cell(flexcpBackColor, 0, 1).value<QColor>(), frmListWindow::CurrentColumnColour());
    EXPECT_EQ(grid.Cell(flexcpBackColor, 0, 0).value<QColor>(), frmListWindow::FixedRowColour());
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Cash Book", "Day Book", "Ledger"}));
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Ledger", "Day Book", "Cash Book"}));
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Cash Book", "Day Book", "Ledger"}));
}

TEST_F(HouseKeyShortcutWindowTest, MoreRowsLabelsCountWhatLiesOutsideTheView)
{
    frmHouseKeyShortcut window;
    window.resize(800, 300);
    ASSERT_TRUE(WindowKeys::Show(window));
    VSFlexGrid& grid = *window.Grid();
    QApplication::processEvents();
    EXPECT_EQ(window.Label(3)->text(), QString());
    EXPECT_EQ(window.Label(4)->text(), QStringLiteral("%1 more . . .").arg(grid.Rows() - grid.BottomRow()));
    grid.setTopRow(10);
    QApplication::processEvents();
    EXPECT_EQ(window.Label(3)->text(), QStringLiteral("%1 more . . .").arg(grid.TopRow() - 1));
    grid.ShowCell(64, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.Label(4)->text(), QString());
    // One Esc closes a list.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HouseKeyShortcutWindowTest, ACancelledOrFailedPrintNeverShowsTheOlderFile)
{
    QFile older(programFile(QStringLiteral("VchList.tmp")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older print");
    older.close();
    frmHouseKeyShortcut window;
    ASSERT_TRUE(WindowKeys::Show(window));
    int previews = 0;
    Script("frmPrintPreview", [&](QDialog&) { ++previews; });
    QVariantList printed;
    clsWindowOpener::RegisterAction("PrintFileToPrinter", [&](QVariantMap& p, QWidget*) {
        printed << p.value("File") << p.value("Copies");
        return true;
    });

    // The options dialog is not there yet: nothing is written, previewed or printed.
    MessageScript script;
    Press(window, Qt::Key_V);
    EXPECT_EQ(script.texts(), QStringList{clsWindowOpener::NotAvailableText("Print Options")});
    // Cancelled with Esc.
    Script("frmPrintOptions", [](QDialog&) { modGloble::setSavedMasterName(QStringLiteral("ESC")); });
    Press(window, Qt::Key_V);
    Press(window, Qt::Key_P);
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(Printed(), QByteArray("older print"));

    // A print that fails half-way: the company is gone once the options are answered.
    Script("frmPrintOptions", [this](QDialog&) { hub().setCompanyObject(nullptr); });
    Press(window, Qt::Key_P);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(Printed(), QByteArray("older print"));
    hub().setCompanyObject(company);
    // A print file that cannot be written is reported under the window's keys.
    Script("frmPrintOptions", [this](QDialog&) {
        QFile::remove(programFile(QStringLiteral("VchList.tmp")));
        QDir(programFolder()).mkdir(QStringLiteral("VchList.tmp"));
    });
    Press(window, Qt::Key_P);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(script.texts().join("\n").contains("Form_KeyDown")) << script.texts().join("\n").toStdString();

    QDir(programFolder()).rmdir(QStringLiteral("VchList.tmp"));
    Script("frmPrintOptions", [](QDialog&) {});
    Press(window, Qt::Key_P);
    EXPECT_EQ(printed, QVariantList({"VchList.tmp", 1}));
    EXPECT_TRUE(Printed().endsWith("=== End of List ===\f\r\n"));
    EXPECT_EQ(previews, 0);
}
