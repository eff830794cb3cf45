#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "clsCompany.h"
#include "frmDisplayVATReport.h"

#include <QDate>
#include <QLabel>

namespace {

using VatRegisterMenuTest = OpenCompanyTest;

} // namespace

// Display > Sales Tax Reports > VAT Forms Rajasthan > Form 7 (PART I): the report options'
// Show opens the purchase register of the period typed there.
TEST_F(VatRegisterMenuTest, Form7FromTheDisplayMenuShowsThePurchaseRegister)
{
    const QDate may = company->FinYearFrom().addMonths(1).addDays(9);
    StoredVouchers::VatPurchase(db(), may);
    const QString from = company->FinYearFrom().toString("dd/MM/yyyy");
    const QString to = company->FinYearTo().toString("dd/MM/yyyy");
    QStringList seen;
    {
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_0", from);
                                type(w, "txtSmartText_1", to);
                                pressKey(w, Qt::Key_F12);
                                EXPECT_TRUE(w->isVisible());
                                pressEscTwice(w);
                            },
                            [&seen](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                const VSFlexGrid& g = *report->Grid();
                                for (int r = 1; r < g.Rows(); ++r) {
                                    QStringList cells;
                                    for (int c = 0; c < 8; ++c)
                                        cells << g.TextMatrix(r, c);
                                    seen << cells.join(QLatin1Char('|'));
                                }
                                seen << report->windowTitle() << report->Label(5)->text();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 1);
    }
    EXPECT_EQ(seen, (QStringList{"1.|J-1|" + may.toString("dd-MM-yyyy") + "|Jaipur Supplier|08555|1000.00|40.00|1040.00",
                                 "Grand Total|||||1,000.00|40.00|1,040.00", "VAT Form - 7 (Part I)", "1,040.00"}));
}

// Display > Sales Tax Reports > VAT Forms Rajasthan > Form 10 (Quarterly Return): the return of
// the quarter typed in the report options, with the May purchase's input tax, and Alt+V
// previews its four pages.
TEST_F(VatRegisterMenuTest, Form10FromTheDisplayMenuShowsAndPreviewsTheQuarterlyReturn)
{
    const QDate first = company->FinYearFrom();
    StoredVouchers::VatPurchase(db(), first.addMonths(1).addDays(9));
    QStringList seen;
    QString previewed;
    {
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_0", first.toString("dd/MM/yyyy"));
                                type(w, "txtSmartText_1", first.addMonths(3).addDays(-1).toString("dd/MM/yyyy"));
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                const VSFlexGrid& g = *report->Grid();
                                seen << report->windowTitle() << QString::number(g.Rows());
                                for (int row : {55, 60, 92, 98})
                                    seen << g.TextMatrix(row, 1);
                                QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                                w->close();
                            },
                            [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
    }
    EXPECT_EQ(seen, (QStringList{"Form VAT-10", "101", "40.00", "40.00", "40", "-40.00"}));
    EXPECT_EQ(previewed, QStringLiteral("VAT.tmp"));
}
