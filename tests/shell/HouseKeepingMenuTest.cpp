#include <utility>
#include "MainWindowFixture.h"

#include "clsWindowOpener.h"
#include "frmHouseDisplay.h"

#include <QLabel>

namespace {

class HouseKeepingMenuTest : public OpenCompanyTest
{
};

// What the house-keeping display shows: title, caption, the grid's rows and the footer.
struct HkShown
{
    QString title;
    QString caption;
    QStringList rows;
    QString footer;
};

HkShown HkRead(QWidget* w)
{
    HkShown s;
    auto* display = qobject_cast<frmHouseDisplay*>(w);
    if (!display)
        return s;
    s.title = display->windowTitle();
    s.caption = display->Label(1)->text();
    s.footer = display->Label(5)->text();
    VSFlexGrid* grid = display->Grid();
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        s.rows << cells.join('|');
    }
    return s;
}

} // namespace

// House-Keeping > User LogIn Log lists the year's log-ins with their minutes, the last day
// whole, a log-in without a log-out at 0 minutes.
TEST_F(HouseKeepingMenuTest, LogInLogFromTheMenu)
{
    const int y = company->FinYearFrom().year();
    db().execute("DELETE FROM Login");
    db().execute("INSERT INTO Login (Code, UserID, S1, DT1, DT2) VALUES (1, 1, 'Owner', ?, ?)",
                 {QDateTime(QDate(y, 5, 1), QTime(10, 0, 59)), QDateTime(QDate(y, 5, 1), QTime(10, 1, 0))});
    db().execute("INSERT INTO Login (Code, UserID, S1, DT1, DT2) VALUES (2, 1, 'Clerk', ?, ?)",
                 {QDateTime(QDate(y + 1, 3, 31), QTime(23, 30)), QDateTime(QDate(y + 1, 4, 1), QTime(0, 15))});
    db().execute("INSERT INTO Login (Code, UserID, S1, DT1) VALUES (3, 1, 'Owner', ?)",
                 {QDateTime(QDate(y + 1, 4, 1), QTime(9, 0))});
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        QAction* item = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 1);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    EXPECT_EQ(seen.title, "User LogIn LOG Detail");
    EXPECT_EQ(seen.caption, QStringLiteral("From 01-Apr-%1 To 31-Mar-%2").arg(y).arg(y + 1));
    EXPECT_EQ(seen.rows, QStringList({QStringLiteral("Owner|01-05-%1 10:00:59|01-05-%1 10:01:00|1").arg(y),
                                      QStringLiteral("Clerk|31-03-%1 23:30:00|01-04-%1 00:15:00|45").arg(y + 1)}));
    EXPECT_EQ(seen.footer, "No of Display Records : 2      Total Use Time In Min :  46");
}

// Keys the window does not show are told, and no empty window is left open.
TEST_F(HouseKeepingMenuTest, UnknownKeyIsToldAndNoWindowStays)
{
    MessageScript answers({0});
    QAction* item = main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), 9);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(answers), QStringList({"Invalid Value"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The item error lists not held yet say so from the menu, never "Invalid Value".
TEST_F(HouseKeepingMenuTest, ItemErrorListsNotYetHeldSaySoAndNoWindowStays)
{
    for (const auto& [index, caption] : {std::pair{3, "No Sole Number"}, std::pair{6, "Op.Stock Qty & Detail"}}) {
        MessageScript answers({0});
        QAction* item = main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), index);
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(answers), QStringList({clsWindowOpener::NotAvailableText(QString::fromLatin1(caption))}));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Missing numbers by number, opened by name as the option dialog opens it.
TEST_F(HouseKeepingMenuTest, MissingNumbersByNumberShowTheRangeCaption)
{
    const int y = company->FinYearFrom().year();
    qint64 code = 7000;
    int day = 1;
    for (int n : {1, 2, 5, 6, 9})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 9, ?, ?, ?)",
                     {++code, QDate(y, 5, day++), QString::number(n), n});
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("MISSING_VCH_CODE")},
                               {QStringLiteral("SeriesCode"), 9},
                               {QStringLiteral("EndingNumber"), 250}};
        clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
    }
    EXPECT_EQ(seen.caption, "From      Stating Voucher Number      To  250");
    EXPECT_EQ(seen.rows, QStringList({"3|02-May-%1|03-May-%1", "4|02-May-%1|03-May-%1", "7|04-May-%1|05-May-%1",
                                      "8|04-May-%1|05-May-%1"})
                             .replaceInStrings("%1", QString::number(y)));
    EXPECT_EQ(seen.footer, "No of Display Records   : 4");
}
