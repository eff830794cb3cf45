/*
 * Opens sales-tax and excise reports from the main menu over the vouchers that StMenuSeed inserts,
 * and compares grid cells, labels and, in one test, the printed file. Rows are inserted before
 * MenuClick so that the reports find them. The ModalDriver callbacks then act on each window in
 * the order it opens and collect its text in a list, which is compared after the block holding the
 * driver has ended.
 */
#include "MainWindowFixture.h"
#include "SalesAwaitingForms.h"

#include "clsConfigFeature.h"
#include "frmDisplayExiseReports.h"
#include "frmDisplaySalesTax.h"
#include "modFeatureMenus.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

using SalesTaxMenuTest = OpenCompanyTest;

// A file that cannot be opened gives a marker text instead of empty bytes, so an empty report
// cannot pass as equal to it. The file is read without text translation, which keeps its line ends
// as they are.
QByteArray StMenuGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("shell/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

} // namespace

// Display > Sales Tax Reports > Forms Receivable > All Party - All Forms: the options' Show
// opens the list of the bills still waiting for their form; Alt+V writes "STRep.tmp" with the
// cash bill in bold and previews it.
TEST_F(SalesTaxMenuTest, FormsReceivableFromTheDisplayMenuPrintsTheList)
{
    StMenuSeed(db());
    QStringList seen;
    QString previewed;
    {
        // Given no answers, as no message is expected; it is checked before the block ends, while
        // it still exists.
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                // The range is the whole financial year, April to March, and the
                                // seeded May sales fall inside it.
                                type(w, "txtSmartText_0", QStringLiteral("01/04/2026"));
                                type(w, "txtSmartText_1", QStringLiteral("31/03/2027"));
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplaySalesTax*>(w);
                                ASSERT_NE(report, nullptr);
                                const VSFlexGrid& g = *report->Grid();
                                // Row 0 holds the headings. Taking every row after it means that
                                // an extra bill in the report fails the comparison as surely as a
                                // missing one.
                                for (int r = 1; r < g.Rows(); ++r) {
                                    QStringList cells;
                                    for (int c = 0; c < 6; ++c)
                                        cells << g.TextMatrix(r, c);
                                    seen << cells.join(QLatin1Char('|'));
                                }
                                seen << report->Label(0)->text() << report->Label(1)->text();
                                report->Grid()->setFocus();
                                QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                                w->close();
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmPrintOptions"));
                                pressKey(w, Qt::Key_F12);
                            },
                            [&previewed](QWidget* w) {
                                previewed = w->objectName();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptFormRec"), 4);
        EXPECT_TRUE(shown(answers).isEmpty());
    }
    // The seed dates each bill 10 May plus its code, so bills 1 and 2 fall on 11 and 12 May. Bill
    // 2 is booked to Cash, and its buyer's name comes from BillingDet. Bill 3, with status 5, has
    // its form and must not be listed.
    EXPECT_EQ(seen, (QStringList{"Jaipur Traders|S-1|Sale|11-05-2026|1,040.00|C",
                                 "Walk In Buyer|S-2|Sale|12-05-2026|520.00|C", "Form Receivable", "All Parties"}));
    EXPECT_EQ(previewed, QStringLiteral("frmPrintPreview"));
    // Compared byte for byte, so the marks that print the cash bill in bold count as well as the
    // text.
    EXPECT_EQ(fileBytes(QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("STRep.tmp")),
              StMenuGolden("salestax_forms_receivable.txt"));
}

// Display > Sales Tax Reports > Sale VAT Type Summary (Monthly): opened at once, without
// report options, for the company's year.
TEST_F(SalesTaxMenuTest, TheMonthlySaleTypeSummaryOpensDirectly)
{
    StMenuSeed(db());
    // Looked up with the same Min(Code) choice the seed makes, so the test does not depend on what
    // the first sale type is called.
    const QString typeName = db().scalar("SELECT Name FROM Master WHERE Code = (SELECT Min(Code) FROM Master "
                                         "WHERE MasterType = 13)").toString();
    QStringList seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* report = qobject_cast<frmDisplaySalesTax*>(w);
            ASSERT_NE(report, nullptr);
            // Column 0 has the name and the months run from April in column 1, which puts May in
            // column 2 and the year's total in column 13.
            seen << report->Label(0)->text() << report->Grid()->TextMatrix(1, 0) << report->Grid()->TextMatrix(1, 2)
                 << report->Grid()->TextMatrix(3, 0) << report->Grid()->TextMatrix(3, 13);
            w->close();
        }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRpt"), 30);
    }
    // All three bills count here, whether or not their form came in: 1040 + 520 + 300 = 1860.
    EXPECT_EQ(seen, (QStringList{"Sales Type Report (Monthly)", typeName, "1860.00", "Total Sale", "1860.00"}));
}

// Display > Excise Reports > RG 23A-I Register: the item chosen in the options, its opening
// quantity and its lines with the running balance.
TEST_F(SalesTaxMenuTest, RG23AIFromTheExciseMenuShowsTheItemsLines)
{
    // Excise is switched on first and the feature menus are built again after it, so that they
    // follow the new setting before the excise entry is clicked.
    company->ConfigGenral()->setEnableExcise(true);
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    StMenuSeed(db());
    // The item goes under the item group with the lowest code, its CodeString extending the
    // group's; LIMIT 1 keeps this to one row.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "SELECT 9401, 6, 'Sandal', Code, CodeString || '009401', 0 FROM Master WHERE MasterType = 5 "
                 "ORDER BY Code LIMIT 1");
    // The opening quantity of 20 for the year 2026, from which the register's running balance
    // starts.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (9401, 6, '2026', 'OPBAL', 20)");
    // The item line belongs to the seed's voucher 1 and repeats its number and date. SrNumber is 3
    // because the seed's two account lines took 1 and 2.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, Value3) "
                 "VALUES (2, 1, 9, ?, 'S-1', 3, 9401, -8, -1040)",
                 {QDate(2026, 5, 11)});
    QStringList seen;
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 3, QStringLiteral("Sandal"));
                                type(w, "txtSmartText_0", QStringLiteral("01/04/2026"));
                                type(w, "txtSmartText_1", QStringLiteral("31/03/2027"));
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayExiseReports*>(w);
                                ASSERT_NE(report, nullptr);
                                const VSFlexGrid& g = *report->Grid();
                                seen << report->windowTitle() << report->Label(4)->text();
                                for (int c = 0; c < 9; ++c)
                                    seen << g.TextMatrix(1, c);
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayExiseSub"), 3);
    }
    // The quantity issued shows without its sign, 8.00, and the balance is 20 - 8 = 12.00. The 9
    // is the voucher type, and the party is the one billed on voucher 1.
    EXPECT_EQ(seen, (QStringList{"RG 23A-I Register", "Opening Quantity = 20.00", "11-05-2026", "9", "S-1", "",
                                 "Jaipur Traders", "", "", "8.00", "12.00"}));
}
