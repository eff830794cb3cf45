/*
 * Opens the salesman reports from the main window's menu, then checks the windows' text and the
 * printed file. A test hands ModalDriver one callback for each modal window, in the order the
 * windows appear, before it calls MenuClick. The callbacks put what they read into the test's own
 * variables, and the final comparisons run once MenuClick has returned.
 */
#include "MainWindowFixture.h"

#include "clsRecordColumn.h"
#include "frmDisplayInDate.h"
#include "frmDisplaySalesManSummary.h"

#include <QLabel>

namespace {

using SalesManMenuTest = OpenCompanyTest;

// Display, Sales-Man Analysis, Date Wise: the options screen's Show opens the salesman view;
// Enter on the salesman opens his months, Enter on the month his item groups, and Alt+V there
// writes SaleSumm.tmp with the item-group rows and the grand total, then previews it.
TEST_F(SalesManMenuTest, DateWiseDrillsToItemGroupsAndPreviews)
{
    // One day serves both the sale and the noted voucher date, so the report opens on a day that
    // has a sale.
    const QDate working = clsRecordColumn::StoredDate(company->CurrentDate());
    ASSERT_TRUE(working.isValid());
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "VALUES (7100, 5, 'Footwear', 0, '007100', 0)");
    // The item's CodeString is its group's followed by its own six digits: 007100 and 007101 give
    // 007100007101.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "VALUES (7101, 6, 'Mango Sandal', 7100, '007100007101', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "VALUES (7150, 107, 'Ravi Kumar', 0, '007150', 0)");
    // A sale is stored with negative quantity and value, so -3 and -450 here must print as 3.00
    // and 450.00. CM3 ties the line to the salesman, 7150.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3, CM3) "
                 "VALUES (2, 901, 9, ?, 1, 7101, -3, -450, 7150)",
                 {working});
    // The latest voucher's day, as a save notes it: the day the reports open at.
    company->NoteVoucherDate(working);

    QStringList views;
    QString printed;
    ModalDriver driver({[](QWidget* w) {
                            EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                            pressKey(w, Qt::Key_F12);
                            pressEscTwice(w);
                        },
                        [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplaySalesManSummary*>(w);
                            ASSERT_NE(report, nullptr);
                            // Read before Return is sent, because Return opens the next window,
                            // whose callback appends to the same list; the order of views depends
                            // on it.
                            views << report->Label(0)->text() + ":" + report->Grid()->TextMatrix(1, 0);
                            report->Grid()->setRow(1);
                            QTest::keyClick(report->Grid(), Qt::Key_Return);
                            w->close();
                        },
                        [&](QWidget* w) {
                            auto* months = qobject_cast<frmDisplaySalesManSummary*>(w);
                            ASSERT_NE(months, nullptr);
                            views << months->Label(0)->text() + ":" + months->Label(1)->text();
                            months->Grid()->setRow(1);
                            QTest::keyClick(months->Grid(), Qt::Key_Return);
                            w->close();
                        },
                        [&](QWidget* w) {
                            auto* groups = qobject_cast<frmDisplaySalesManSummary*>(w);
                            ASSERT_NE(groups, nullptr);
                            views << groups->Label(0)->text() + ":" + groups->Grid()->TextMatrix(1, 0);
                            QTest::keyClick(groups->Grid(), Qt::Key_V, Qt::AltModifier);
                            // Read only after Alt+V, the key that writes the file.
                            printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("SaleSumm.tmp"))));
                            w->close();
                        },
                        [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                        [](QWidget* preview) {
                            EXPECT_EQ(preview->objectName(), "frmPrintPreview");
                            pressKey(preview, Qt::Key_Escape);
                        }});
    main->MenuClick(QStringLiteral("mnuDisplaySalesManAna"), 1);
    // A failed ASSERT inside a callback leaves that callback only, not the test. This check stops
    // the test before a short list is indexed below.
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views[0], "Day Wise Sales Analysis (Sales-Man):Ravi Kumar");
    EXPECT_TRUE(views[1].startsWith("Monthly Sales Analysis (Sales-Man):")) << views[1].toStdString();
    EXPECT_TRUE(views[1].endsWith("Name: Ravi Kumar")) << views[1].toStdString();
    EXPECT_EQ(views[2], "Item/Group Wise Sales (Sales-Man):Footwear");
    // The row is 25 characters of name, 15 of quantity, a space and 15 of amount, so a change of
    // column widths in the report fails here too.
    EXPECT_TRUE(printed.contains(clsPrintFile::RPad("Footwear", 25) + clsPrintFile::LPad("3.00", 15) + " " +
                                 clsPrintFile::LPad("450.00", 15)))
        << printed.toStdString();
    // With a single sale the total quantity equals the group's, 3.00.
    EXPECT_TRUE(printed.contains(clsPrintFile::CPad("Grand Total", 25) + clsPrintFile::LPad("3.00", 15)));
}

// Monthly opens the month view over the financial year, for the sales without a salesman.
TEST_F(SalesManMenuTest, MonthlyOpensTheMonthViewOfTheYear)
{
    QString seen;
    // One callback is enough, as Monthly shows no options screen first.
    ModalDriver driver({[&](QWidget* w) {
        auto* months = qobject_cast<frmDisplaySalesManSummary*>(w);
        ASSERT_NE(months, nullptr);
        // Code 0 stands for the sales without a salesman. The dates are taken without their year,
        // so the check holds for whichever financial year the company has.
        seen = months->Label(0)->text() + "|" + QString::number(months->EmployeeCode()) + "|" +
               months->StartingDate().toString("dd-MM") + "|" + months->EndingDate().toString("dd-MM");
        w->close();
    }});
    main->MenuClick(QStringLiteral("mnuDisplaySalesManAna"), 4);
    // If the window never opened, seen would still be empty and this would fail.
    EXPECT_EQ(seen, "Monthly Sales Analysis (Sales-Man)|0|01-04|31-03");
}

} // namespace
