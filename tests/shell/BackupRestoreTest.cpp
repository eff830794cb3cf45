#include "MainWindowFixture.h"
#include "support/MessageScript.h"
#include "support/QStringPrinter.h"

#include "clsBackupFolder.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "db/dbConnection.h"
#include "frmCompany.h"
#include "support/ModalDriver.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// The company's vouchers made to number `count` (journal vouchers, one a day from 1 April).
void keepVouchers(clsDataManager& hub, const QString& file, int count)
{
    hub.setDataPath(file);
    ASSERT_TRUE(hub.ConnectCompanyDataBase(false));
    dbConnection& db = *hub.CompanyConnection();
    db.execute(QStringLiteral("DELETE FROM Trans1"));
    for (int number = 1; number <= count; ++number)
        db.execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 16, ?, ?, ?)"),
                   {number, QDate(2026, 4, number), QString::number(number), number});
    hub.closeCompanyConnection();
}

// The vouchers of the company at `file` (its database path), in its file or on its server.
qint64 vouchersOf(const QString& file)
{
    return clsCompanyLocation::OfFile(file).OpenForReading()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong();
}

// The row of a list grid drawn as chosen (its selection), -1 when none or more than one.
int rowShownChosen(VSFlexGrid* grid)
{
    int chosen = -1;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        if (grid->selectionModel()->isSelected(grid->gridModel()->index(r - grid->FixedRows(), 0))) {
            if (chosen >= 0)
                return -1;
            chosen = r;
        }
    return chosen;
}

class BackupRestoreTest : public MainWindowTest
{
protected:
    QString folder() const { return dataDirectory() + QStringLiteral("/Comp0001"); }
    QString file() const { return folder() + QStringLiteral("/Data.db"); }

    // Company > Restore from the keyboard menu (8-(R)estore), Enter on the company, `keys` in its
    // backup list, Enter on the row they reach, Yes and the super user's password. Gives the
    // caption of the row drawn chosen when Enter was pressed.
    QString restoreByKeys(const std::vector<Qt::Key>& keys)
    {
        QString chosen;
        ModalDriver driver({[&](QWidget* list) {
                                auto* companies = list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                                QTest::keyClick(companies, Qt::Key_Return);
                                auto* backups = list->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                ASSERT_TRUE(backups->hasFocus());
                                for (const Qt::Key k : keys)
                                    QTest::keyClick(QApplication::focusWidget(), k);
                                const int row = rowShownChosen(backups);
                                ASSERT_GE(row, 1);
                                chosen = backups->TextMatrix(row, 0);
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            },
                            [](QWidget* password) {
                                type(password, "txtSmartText_0", QStringLiteral("own#1"));
                                pressKey(password, Qt::Key_Return);
                            },
                            [](QWidget* list) { list->close(); }});
        key(0, Qt::Key_R);
        return chosen;
    }
    // A company of the same name but for letter case, made on its own (Comp0002), its backup put
    // in this company's folder, restored by Company > Restore: the user is asked first, the
    // question beginning with `heldWords` and naming this company in `ownWords`; No leaves the company as it
    // was, Yes restores the backup. `olderRelease`: the namesake's copy notes no company, as
    // every copy of a release before companies kept their identity.
    void namesakeRestoredOnlyOnYes(bool olderRelease, const QString& heldWords, const QString& ownWords)
    {
        MessageScript answers;
        answers.answer({0, 0, 0, 0});
        createCompany();
        createCompany(QStringLiteral("SHREE TRADERS"));
        const QString namesake = dataDirectory() + QStringLiteral("/Comp0002/Data.db");
        keepVouchers(hub(), namesake, 3);
        if (olderRelease) {
            hub().setDataPath(namesake);
            ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
            hub().CompanyConnection()->execute(QStringLiteral("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Company'"));
            hub().closeCompanyConnection();
        }
        const QString made = clsCompanyFiles::BackUpCompany(namesake, QDateTime(QDate(2099, 1, 1), QTime(12, 0)));
        ASSERT_TRUE(QDir().rename(made, folder() + QStringLiteral("/2099_01_01_120000")));
        keepVouchers(hub(), file(), 1);
        const struct
        {
            const char* name;
            int answer;
            int vouchers;
        } cases[] = {{"No", 1, 1}, {"Yes", 0, 3}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const qsizetype before = shown(answers).size();
            if (c.answer == 0)
                answers.answer({0, 0, 0});
            else
                answers.answer({0, 1});
            EXPECT_EQ(restoreByKeys({}), QStringLiteral("01-01-2099  12:00:00"));
            const QStringList told = shown(answers).mid(before);
            ASSERT_GE(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(told[1].startsWith(heldWords)) << told[1].toStdString();
            EXPECT_TRUE(told[1].contains(ownWords)) << told[1].toStdString();
            EXPECT_EQ(vouchersOf(file()), c.vouchers);
            EXPECT_EQ(told.size() == 3 && told[2] == QStringLiteral("Data Restoration Successfully Completed"), c.answer == 0);
        }
    }
};

// Three backups of one morning, newest first in the list: the keys of the list move its choice
// from the first press (its current cell stands in the hidden column of the folder's path), and
// the backup restored is the one drawn chosen.
TEST_F(BackupRestoreTest, TheKeysOfTheBackupListMoveTheChoiceAndTheRowShownIsTheRowRestored)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    for (int count = 1; count <= 3; ++count) {
        keepVouchers(hub(), file(), count);
        clsCompanyFiles::BackUpCompany(file(), QDateTime(QDate(2099, 1, 1), QTime(9 + count, 0)));
    }
    struct Case
    {
        const char* name;
        std::vector<Qt::Key> keys;
        const char* restored;
        int vouchers;
    };
    const Case cases[] = {
        {"Down", {Qt::Key_Down}, "01-01-2099  11:00:00", 2},
        {"Down Down", {Qt::Key_Down, Qt::Key_Down}, "01-01-2099  10:00:00", 1},
        {"Down Down Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "01-01-2099  11:00:00", 2},
        {"Page Down, Home, Down", {Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Down}, "01-01-2099  11:00:00", 2},
        {"no key: the newest", {}, "01-01-2099  12:00:00", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keepVouchers(hub(), file(), 7);
        answers.answer({0, 0}); // Yes, restore; OK to the notice
        const QString chosen = restoreByKeys(c.keys);
        EXPECT_EQ(chosen, QString::fromLatin1(c.restored));
        EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Restoration Successfully Completed"));
        EXPECT_EQ(vouchersOf(file()), c.vouchers);
    }
}

// A namesake's own backup names its company: asked naming both by their codes.
TEST_F(BackupRestoreTest, ANamesakeCompanysBackupIsRestoredOnlyWhenTheUserSaysSo)
{
    namesakeRestoredOnlyOnYes(false, QStringLiteral("The backup of 01-01-2099  12:00:00 holds the company "
                                                    "\"SHREE TRADERS\" (Comp0002, made "),
                              QStringLiteral("not this company, \"Shree Traders\" (Comp0001, made "));
}

// A namesake's backup of a release before companies kept their identity cannot be known: asked
// whatever the names, and Yes restores it as this company's.
TEST_F(BackupRestoreTest, ANamesakesBackupOfAnOlderReleaseIsRestoredOnlyWhenTheUserSaysSo)
{
    namesakeRestoredOnlyOnYes(true, QStringLiteral("The backup of 01-01-2099  12:00:00 was made by an older release, "
                                                   "which did not note which company it is a copy of: it holds the "
                                                   "company \"SHREE TRADERS\""),
                              QStringLiteral("and this company is \"Shree Traders\" (Comp0001, made "));
}

} // namespace
