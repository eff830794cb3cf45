// More traps of a day at the counter, each walked into by keys: windows opened from the menus
// of a company made by the company creation, every key a real key press, the message box
// answered by script.
#include "MainWindowFixture.h"
#include "reports/BooksFixture.h"
#include "support/WindowKeys.h"

#include "clsMaster.h"
#include "frmDate.h"
#include "frmDisplayTrialBalance.h"

#include <QApplication>
#include <QLabel>
#include <functional>

namespace {

using namespace WindowKeys;

class CounterReportTrapsTest : public OpenCompanyTest
{
protected:
    qint32 code(const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = ?", {QString::fromLatin1(name)})
            .toInt();
    }
    void toScreen(int screen)
    {
        for (int i = 0; i < 5 && main->CurrentNavigator() != screen; ++i)
            key(main->CurrentNavigator(), Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), screen);
    }
    // The cash sales of 1,000.00 on 10 April and 500.00 on 20 April, the last voucher's day.
    void twoCashSales()
    {
        const qint32 cash = code("Cash"), sales = code("Sales");
        ASSERT_TRUE(cash > 0 && sales > 0);
        BooksTest::voucher(db(), 9001, 9, QDate(2026, 4, 10), QStringLiteral("1"), {{cash, -1000}, {sales, 1000}});
        BooksTest::voucher(db(), 9002, 9, QDate(2026, 4, 20), QStringLiteral("2"), {{cash, -500}, {sales, 500}});
        for (qint32 vch : {9001, 9002})
            ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(vch, true));
        company->setLastVoucherDate(QStringLiteral("20-04-2026"));
    }
};

// The cells of the grid's shown row whose name is `name` (trimmed) as "debit|credit".
QString amountsOf(const VSFlexGrid& g, const QString& name)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.RowHidden(r) && g.TextMatrix(r, 0).trimmed() == name)
            return g.TextMatrix(r, 1) + QLatin1Char('|') + g.TextMatrix(r, 2);
    return QStringLiteral("(no row)");
}

// The date dialog F2 opens: Enter on the start as it stands, the end retyped.
ModalDriver::Step newEndingDate(const char* ending)
{
    return [ending](QWidget* w) {
        auto* dates = qobject_cast<frmDate*>(w);
        ASSERT_NE(dates, nullptr) << w->objectName().toStdString();
        QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
        Retype(dates->txtSmartText(1), QString::fromLatin1(ending));
        QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
    };
}

// The trial balance of the keyboard menu (Display, T) and of each trial balance of the menu
// bar's Display menu: F2 to the 15th leaves out the sale of the 20th, and the caption that
// names the day shows the new one.
TEST_F(CounterReportTrapsTest, F2ChangesTheTrialBalancesFiguresAndTheDayItsCaptionNames)
{
    twoCashSales();
    struct Case
    {
        const char* how;
        int item;   // of the Display menu's trial balances; 0: the keyboard menu
        int label;  // the caption naming the day
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"keyboard menu", 0, 2, "for : 20-04-2026", "for : 15-04-2026"},
                          Case{"Closing Trial - Alphabetical", 2, 1, "As On : 20-Apr-2026", "As On : 15-Apr-2026"},
                          Case{"Opening Trial - Alphabetical", 5, 1, "As On : 20-Apr-2026", "As On : 15-Apr-2026"}}) {
        SCOPED_TRACE(c.how);
        QString captionBefore, captionAfter, cashBefore, cashAfter;
        QDate endAfter;
        const ModalDriver::Step trial = [&](QWidget* w) {
            auto* window = qobject_cast<frmDisplayTrialBalance*>(w);
            ASSERT_NE(window, nullptr) << w->objectName().toStdString();
            captionBefore = window->Label(c.label)->text();
            cashBefore = amountsOf(*window->Grid(), QStringLiteral("Cash"));
            QTest::keyClick(window->Grid(), Qt::Key_F2);
            QApplication::processEvents();
            captionAfter = window->Label(c.label)->text();
            cashAfter = amountsOf(*window->Grid(), QStringLiteral("Cash"));
            endAfter = window->EndingDate();
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
        };
        MessageScript answers;
        if (c.item == 0) {
            ModalDriver driver({trial, newEndingDate("15-04-2026")});
            toScreen(1);
            key(1, Qt::Key_D);
            key(9, Qt::Key_T);
        } else {
            ModalDriver driver({[](QWidget* w) {
                                    // The report options: as on the day proposed, retyped.
                                    auto* day = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
                                    ASSERT_NE(day, nullptr);
                                    Retype(day, QStringLiteral("20-04-2026"));
                                    pressKey(w, Qt::Key_F12);
                                    pressEscTwice(w);
                                },
                                trial, newEndingDate("15-04-2026")});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuDisplayTrial"), c.item);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
        EXPECT_EQ(captionBefore, c.before);
        EXPECT_EQ(captionAfter, c.after);
        EXPECT_EQ(endAfter, QDate(2026, 4, 15));
        if (c.item == 5) {
            // The opening as on a day: the sale of the 10th before the 20th, none before the 15th
            // but the 10th's.
            EXPECT_EQ(cashBefore, "1,000.00|");
            EXPECT_EQ(cashAfter, "1,000.00|");
        } else {
            EXPECT_EQ(cashBefore, "1,500.00|");
            EXPECT_EQ(cashAfter, "1,000.00|");
        }
    }
}

} // namespace
