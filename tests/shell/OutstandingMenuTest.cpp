#include "MainWindowFixture.h"

#include "CodeString.h"
#include "frmDisplayInDate.h"
#include "frmDisplayOutstanding.h"

#include <QLabel>

namespace {

using OutstandingMenuTest = OpenCompanyTest;

// Display, Outstanding Analysis, Amount Receivable: the options screen, then Show opens the
// real report over it with the party's balance and the total under it.
TEST_F(OutstandingMenuTest, AmountReceivableOpensFromTheMenuThroughTheReportOptions)
{
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (6001, 2, 'Ram Lal', "
                 "27, ?, 0)",
                 {CodeString::Path(debtors, 6001)});
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (6001, 2, ?, 'OPBAL', -2500)",
                 {company->CurrentYear()});

    QString kind, firstRow, total;
    int rows = 0;
    ModalDriver driver({[](QWidget* w) {
                            EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                            pressKey(w, Qt::Key_F12);
                            // The report closed; the screen stays until it is left.
                            EXPECT_TRUE(w->isVisible());
                            pressEscTwice(w);
                        },
                        [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayOutstanding*>(w);
                            ASSERT_NE(report, nullptr);
                            kind = report->windowTitle();
                            rows = report->Grid()->Rows();
                            if (rows > 1)
                                firstRow = report->Grid()->TextMatrix(1, 0) + QLatin1Char('=') +
                                           report->Grid()->TextMatrix(1, 2);
                            total = report->Label(2)->text();
                            w->close();
                        }});
    main->MenuClick(QStringLiteral("mnuDisplayOutstanding"), 1);
    EXPECT_EQ(kind, QStringLiteral("Amount Receivable"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(firstRow, QStringLiteral("Ram Lal=2,500.00"));
    EXPECT_EQ(total, QStringLiteral("2,500.00"));
}

// Gateway > Display > Statments of Accounts > Outstandings, by its letter or by Enter on it,
// leads to the screen of the Outstanding Analysis, whose letters open its reports.
TEST_F(OutstandingMenuTest, TheKeyboardMenusOutstandingsLeadToTheOutstandingAnalysis)
{
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "letter");
        key(1, Qt::Key_D);
        key(9, Qt::Key_S);
        ASSERT_EQ(main->CurrentNavigator(), 11);
        key(11, byEnter ? Qt::Key_Return : Qt::Key_O);
        ASSERT_EQ(main->CurrentNavigator(), 21);
        QStringList kinds;
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                kinds << w->windowTitle();
                                w->close();
                            }});
        key(21, Qt::Key_P);
        EXPECT_EQ(kinds, QStringList{QStringLiteral("Amount Payable")});
        // Esc goes back the way it came.
        key(21, Qt::Key_Escape);
        EXPECT_EQ(main->CurrentNavigator(), 11);
        key(11, Qt::Key_Escape);
        key(9, Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), 1);
    }
}

} // namespace
