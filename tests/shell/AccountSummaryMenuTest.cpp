/*
 * Checks the monthly summary report from the menu command to its grid and labels. Ledger lines are
 * written straight into the tables, the report is opened through the main window, and the party is
 * picked in the options window. The summary's cells and labels are copied into a list while that
 * window is still open, and the list is compared after both windows have closed.
 */
#include "MainWindowFixture.h"

#include "clsCompany.h"
#include "frmDisplayAccountSummary.h"

#include <QDate>
#include <QLabel>

namespace {

using AccountSummaryMenuTest = OpenCompanyTest;

// A party under Sundry Debtors with a sale in the first month of the company's year and a
// receipt in the second, written into the ledger.
void AccountSummarySeedParty(dbConnection& db, const QDate& yearFrom)
{
    // CodeString is made of six-digit parts, 000005, 000027 and 009101, the last two being the
    // parent group and the account itself.
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
               "VALUES (9101, 2, 'Delhi Party', 27, '000005000027009101', 0)");
    // The two lines of each voucher add up to zero. On the party a negative value is a debit:
    // -1000 shows as 1,000.00 Dr, and the 300 of the next month leaves 700.00 Dr.
    const struct
    {
        int vchCode;
        int vchType;
        QDate date;
        int account;
        double value;
    } lines[] = {{1, 9, yearFrom.addDays(4), 9101, -1000},
                 {1, 9, yearFrom.addDays(4), 82, 1000},
                 {2, 14, yearFrom.addMonths(1).addDays(1), 9101, 300},
                 {2, 14, yearFrom.addMonths(1).addDays(1), 56, -300}};
    int line = 0;
    for (const auto& l : lines)
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                   "VALUES (1, ?, ?, ?, ?, ?, ?)",
                   {l.vchCode, l.vchType, l.date, ++line, l.account, l.value});
}

} // namespace

// Display > Account Summary > Monthly Summary: the report options' Show opens the monthly
// summary of the chosen account.
TEST_F(AccountSummaryMenuTest, MonthlySummaryFromTheDisplayMenuShowsTheChosenAccount)
{
    const QDate yearFrom = company->FinYearFrom();
    AccountSummarySeedParty(db(), yearFrom);
    QStringList seen;
    {
        ModalDriver driver({[](QWidget* w) {
                                chooseIn(w, 3, QStringLiteral("Delhi Party"));
                                pressKey(w, Qt::Key_F12);
                                // The summary has opened and closed inside F12; the options window
                                // is still up and has to be left too.
                                EXPECT_TRUE(w->isVisible());
                                pressEscTwice(w);
                            },
                            [&seen](QWidget* w) {
                                auto* summary = qobject_cast<frmDisplayAccountSummary*>(w);
                                ASSERT_NE(summary, nullptr);
                                const VSFlexGrid& g = *summary->Grid();
                                // Starts below the heading row. Cells are joined with bars, so an
                                // empty credit shows as two bars together.
                                for (int r = 1; r < g.Rows(); ++r)
                                    seen << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1),
                                                        g.TextMatrix(r, 2), g.TextMatrix(r, 3)}
                                                .join(QLatin1Char('|'));
                                for (int i = 0; i <= 4; ++i)
                                    seen << summary->Label(i)->text();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayAccSumary"), 31);
    }
    const QLocale c = QLocale::c();
    EXPECT_EQ(
        seen,
        (QStringList{c.toString(yearFrom, QStringLiteral("MMMM, yyyy")) + "|1,000.00||1,000.00 Dr",
                     c.toString(yearFrom.addMonths(1), QStringLiteral("MMMM, yyyy")) + "||300.00|700.00 Dr",
                     "Monthly Summary", "Account : Delhi Party", "Opening Balance =  Nill", "1,000.00",
                     "300.00"}));
}
