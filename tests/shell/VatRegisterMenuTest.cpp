#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDisplayVATReport.h"
#include "frmConfigFeatureSalesTax.h"
#include "frmDisplayVATReport.h"
#include "clsPrintFile.h"

#include <QDate>
#include <QLabel>
#include <QRect>

namespace {

using VatRegisterMenuTest = OpenCompanyTest;

// The report options of a Rajasthan VAT form: the first quarter of the year, Show.
ModalDriver::Step VatMenuFirstQuarter(const QDate& first)
{
    return [first](QWidget* w) {
        type(w, "txtSmartText_0", first.toString("dd/MM/yyyy"));
        type(w, "txtSmartText_1", first.addMonths(3).addDays(-1).toString("dd/MM/yyyy"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    };
}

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
        ModalDriver driver({VatMenuFirstQuarter(first),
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

namespace {

// A new company's own default masters, as the company creation writes them.
constexpr qint32 kDefSales = 82, kDefPurchase = 78, kDefVatTax = 69, kDefCash = 56;
constexpr qint32 kDefSaleFour = 505, kDefSaleTwelve = 504, kDefPurchaseFour = 535, kDefPurchaseTwelve = 534;

class VatDefaultAccountsTest : public OpenCompanyTest
{
protected:
    // Administration > Configuration > Sales Tax Features: "Enable VAT" typed and saved.
    void switchVat(const char* typed)
    {
        MessageScript answers;
        ModalDriver driver({[typed](QWidget* w) {
            auto* window = qobject_cast<frmConfigFeatureSalesTax*>(w);
            ASSERT_NE(window, nullptr);
            window->Text(3)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            window->Text(3)->clear();
            QTest::keyClicks(window->Text(3), QString::fromLatin1(typed));
            QTest::keyClick(window->Text(3), Qt::Key_F12);
        }});
        main->MenuClick(QStringLiteral("mnuAdminConf"), 20);
        EXPECT_EQ(shown(answers), QStringList{"Configuration Successfully Changed"});
    }
    // A cash sale or purchase of the value and its tax on the default accounts, as invoices
    // post them (credits positive).
    void voucher(int code, int vchType, qint32 type, double value, double tax)
    {
        const QDate date = company->FinYearFrom().addDays(9 + code);
        const double sign = vchType == 9 ? 1 : -1;
        const qint32 account = vchType == 9 ? kDefSales : kDefPurchase;
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, VchNo, AutoVchNo, MasterCode1, "
                     "CM1, D102) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, vchType, date, date, QString::number(code), code, kDefCash, type, value + tax});
        int line = 0;
        for (const auto& [master, amount] : {std::pair{kDefCash, -sign * (value + tax)}, std::pair{account, sign * value},
                                             std::pair{kDefVatTax, sign * tax}})
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                         "VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
                         {code, vchType, date, QString::number(code), ++line, master, amount});
    }
    // The first quarter's sales at 4 % and 12.5 % and purchases at the same rates.
    void quarter()
    {
        voucher(1, 9, kDefSaleFour, 100000, 4000);
        voucher(2, 9, kDefSaleTwelve, 60000, 7500);
        voucher(3, 2, kDefPurchaseFour, 80000, 3200);
        voucher(4, 2, kDefPurchaseTwelve, 5200, 650);
    }
    // Display > Sales Tax Reports > VAT Forms Rajasthan > Form 10 for the first quarter: the
    // amounts of the rows asked for and the window's message line.
    QStringList form10(std::initializer_list<int> rows)
    {
        const QDate first = company->FinYearFrom();
        QStringList seen;
        ModalDriver driver({VatMenuFirstQuarter(first),
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                for (int row : rows)
                                    seen << report->Grid()->TextMatrix(row, 1);
                                seen << (report->MessageLine()->isHidden() ? QString() : report->MessageLine()->text());
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
        return seen;
    }
    bool included(qint32 code) { return db().scalar("SELECT B3 FROM Master WHERE Code = ?", {code}).toInt() != 0; }
};

const QString kLeftOutStart = QStringLiteral("Left out of the tax of this return: the postings of ");
const QString kLeftOutEnd = QStringLiteral(", accounts not included in the VAT reports (only accounts with "
                                           "\"Include in VAT Reports ?\" Yes count). Set it to "
                                           "Yes in these accounts, or, for the accounts a new company starts "
                                           "with, save Administration > Configuration > Sales "
                                           "Tax Features with \"Enable VAT\" Yes, to count their postings.");
const QString kRegisterLeftOutStart = QStringLiteral("Left out of this register: the postings of ");

} // namespace

// VAT switched on in the sales-tax features of a new company: its own default Sales, Purchase
// and VAT Tax accounts count, and Form VAT-10 of their postings is right. Output tax 4,000 +
// 7,500 = 11,500; input tax 3,200 + 650 = 3,850; net payable 7,650.
TEST_F(VatDefaultAccountsTest, SwitchingVatOnCountsTheDefaultAccountsInTheReturn)
{
    for (qint32 code : {kDefSales, kDefPurchase, kDefVatTax})
        EXPECT_FALSE(included(code)) << code;
    switchVat("y");
    for (qint32 code : {kDefSales, kDefPurchase, kDefVatTax})
        EXPECT_TRUE(included(code)) << code;
    EXPECT_FALSE(included(kDefCash));
    quarter();
    namespace R = VatReturn10;
    EXPECT_EQ(form10({R::OutputTotal, R::InputTotal, R::TaxPayable, R::TotalInputTax, R::NetTaxPayable}),
              (QStringList{"11,500.00", "3,850.00", "11,500.00", "3850", "7,650.00", QString()}));
}

// Without VAT switched on the default accounts stay out: the return says which accounts with
// postings it left out, and shows no tax from them.
TEST_F(VatDefaultAccountsTest, AReturnWithoutTheDefaultAccountsNamesThem)
{
    quarter();
    namespace R = VatReturn10;
    EXPECT_EQ(form10({R::OutputTotal, R::InputTotal, R::NetTaxPayable}),
              (QStringList{QString(), QString(), "0.00", kLeftOutStart + "Purchase, Sales, VAT Tax" + kLeftOutEnd}));
}

// A retailer billing through VAT/4% and VAT/12.5% who never saved the sales-tax features: the
// return counts none of the new company's own accounts (it takes only accounts included in the
// VAT reports), and its message line tells which and why whole, in a narrow window too: every
// word of it on the screen, none cut at the window's edge.
TEST_F(VatDefaultAccountsTest, TheReturnTellsTheAccountsItLeftOutWholeOnTheScreen)
{
    voucher(1, 9, kDefSaleFour, 1000, 40);
    voucher(2, 9, kDefSaleTwelve, 252.8, 31.6);
    const QDate first = company->FinYearFrom();
    for (const int width : {1024, 640}) {
        SCOPED_TRACE(width);
        QString text, tax;
        QRect needed, shown;
        int right = 0, windowWidth = 0;
        ModalDriver driver({VatMenuFirstQuarter(first), [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                w->resize(width, w->height());
                                QApplication::processEvents();
                                QLabel* line = report->MessageLine();
                                text = line->text();
                                tax = report->Grid()->TextMatrix(VatReturn10::OutputTotal, 1);
                                shown = line->contentsRect();
                                // What the line paints of its text, as wide as it is.
                                needed = line->fontMetrics().boundingRect(
                                    QRect(0, 0, shown.width(), 100000),
                                    line->wordWrap() ? Qt::TextWordWrap : 0, text);
                                right = line->geometry().right();
                                windowWidth = w->width();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
        EXPECT_EQ(text, kLeftOutStart + "Sales, VAT Tax" + kLeftOutEnd);
        EXPECT_EQ(tax, QString());
        EXPECT_LE(needed.width(), shown.width());
        EXPECT_LE(needed.height(), shown.height());
        EXPECT_LT(right, windowWidth);
    }
    // Switched on, the same bills give the return its tax: 40.00 + 31.60.
    switchVat("y");
    namespace R = VatReturn10;
    EXPECT_EQ(form10({R::OutputTotal}), (QStringList{"71.60", QString()}));
}

// An account someone saved since the company was made keeps its own choice when VAT is
// switched on later; the others count, and the return names the one left out.
TEST_F(VatDefaultAccountsTest, AnAccountSavedSinceKeepsItsChoiceAndIsNamed)
{
    // As a save of the account master leaves it: "Include in VAT Reports ?" No, stamp raised.
    db().execute("UPDATE Master SET B3 = 0, Stamp = 1 WHERE Code = ?", {kDefPurchase});
    quarter();
    switchVat("y");
    EXPECT_FALSE(included(kDefPurchase));
    EXPECT_TRUE(included(kDefSales));
    namespace R = VatReturn10;
    // Input tax: only the VAT Tax postings of the purchases, 3,200 + 650, without turnover.
    const QStringList seen = form10({R::OutputTotal, R::InputTotal, R::NetTaxPayable});
    EXPECT_EQ(seen, (QStringList{"11,500.00", "3,850.00", "7,650.00", kLeftOutStart + "Purchase" + kLeftOutEnd}));
}

// A purchase whose purchase type is saved with "Tax Invoice" No stays out of the input tax, as
// the return selects; the return says so under its figures, on screen, on its message line and
// on its print: the type, the voucher and its tax. The purchase at 4 % (80,000.00, VAT
// 3,200.00) left out: input tax 650.00, net payable 11,500.00 - 650.00 = 10,850.00.
TEST_F(VatDefaultAccountsTest, AReturnSaysWhichPurchasesItsInputTaxLeftOut)
{
    switchVat("y");
    // As the purchase type window saves "Tax Invoice ?" No.
    db().execute("UPDATE Master SET B3 = 0 WHERE Code = ?", {kDefPurchaseFour});
    quarter();
    const QString date = company->FinYearFrom().addDays(12).toString("dd-MM-yyyy");
    const QDate first = company->FinYearFrom();
    namespace R = VatReturn10;
    QStringList seen;
    QString message;
    {
        ModalDriver driver({VatMenuFirstQuarter(first),
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                const VSFlexGrid& g = *report->Grid();
                                for (int row : {R::InputTotal, R::NetTaxPayable})
                                    seen << g.TextMatrix(row, 1);
                                for (int row = R::RowCount; row < g.Rows(); ++row)
                                    seen << g.TextMatrix(row, 0) + "|" + g.TextMatrix(row, 1);
                                message = report->MessageLine()->isHidden() ? QString() : report->MessageLine()->text();
                                QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                                w->close();
                            },
                            [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
    }
    EXPECT_EQ(seen, (QStringList{"650.00", "10,850.00",
                                 "Left out of the input tax (8, 9, 11): purchase types not marked \"Tax Invoice\"|",
                                 "VAT/4%, No. 3 of " + date + ", tax|3,200.00",
                                 "Input tax left out|3,200.00"}));
    EXPECT_EQ(message, "Left out of the input tax: 1 purchase(s) of VAT/4%, tax 3,200.00, their purchase type not "
                       "marked \"Tax Invoice\" (listed under the return).");
    const QString printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("VAT.tmp"))));
    EXPECT_TRUE(printed.contains("|Left out of the input tax (8, 9, 11): purchase types not marked \"Tax Invoice\""))
        << printed.toStdString();
    const int at = printed.indexOf("|     | VAT/4%, No. 3 of " + date + ", tax");
    ASSERT_GE(at, 0) << printed.toStdString();
    const QString line = printed.mid(at, printed.indexOf('\n', at) - at);
    EXPECT_TRUE(line.contains("3,200.00|")) << line.toStdString();
    // Printed under the tax payable.
    EXPECT_GT(at, printed.indexOf("Net Tax Payable"));
}

namespace {

// One company's taxable, exempt and against-form sales and purchases (value and tax on the
// default accounts): the local sale at 4 % and the exempt one, a central sale against form C,
// the local purchase at 4 %, a tax-paid (exempt) purchase and a central purchase against form C.
constexpr qint32 kDefSaleExempt = 507, kDefSaleCForm = 503, kDefPurchaseExempt = 537, kDefPurchaseCForm = 533;

// A register's rows (every cell but the two hidden keys) and its message line, "|"-joined.
QStringList RegisterShown(frmDisplayVATReport& report)
{
    const VSFlexGrid& g = *report.Grid();
    QStringList seen;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            if (!g.ColHidden(c))
                cells << g.TextMatrix(r, c);
        seen << cells.join('|');
    }
    if (!report.MessageLine()->isHidden())
        seen << report.MessageLine()->text();
    return seen;
}

} // namespace

// Every Rajasthan VAT form and register of the first quarter on one company: what each takes of
// the six vouchers, figure by figure.
TEST_F(VatDefaultAccountsTest, EveryFormAndRegisterTakesItsVouchers)
{
    switchVat("y");
    voucher(1, 9, kDefSaleFour, 100000, 4000);
    voucher(2, 9, kDefSaleExempt, 2628200, 0);
    voucher(3, 9, kDefSaleCForm, 20000, 800);
    voucher(4, 2, kDefPurchaseFour, 132000, 5280);
    voucher(5, 2, kDefPurchaseExempt, 10000, 0);
    voucher(6, 2, kDefPurchaseCForm, 5000, 200);
    const QDate first = company->FinYearFrom();
    const auto day = [&](int code) { return first.addDays(9 + code).toString("dd-MM-yyyy"); };
    // Form 7 part I the local purchases (the tax-paid one without tax), part II the capital ones
    // (none); Form 8 part I the local sales, the exempt one's value as gross and exempted; part
    // II the central sale against form C; Form 9 by TIN none (no party has one), by tax invoice
    // the sale at 4 %; the purchase register by rate the purchase at 4 %.
    const struct
    {
        int item;
        QStringList rows;
    } cases[] = {
        {1,
         {"1.|4|" + day(4) + "|Cash||132000.00|5280.00|137280.00", "2.|5|" + day(5) + "|Cash||10000.00|0.00|10000.00",
          "Grand Total|||||1,42,000.00|5,280.00|1,47,280.00"}},
        {5, {}},
        {10,
         {"1.|1|" + day(1) + "|Cash||100000.00|0.00|0.00|0.00|0.00|0.00|100000.00|4000.00|0.00|0.00|0.00|0.00|4000.00",
          "2.|2|" + day(2) + "|Cash||2628200.00|2628200.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "Grand Total|||||27,28,200.00|26,28,200.00|0.00|0.00|0.00|0.00|1,00,000.00|4,000.00|0.00|0.00|0.00|0.00|"
          "4,000.00"}},
        {15,
         {"1.|3|" + day(3) + "|Cash||20000.00|0.00|0.00|0.00|20000.00|800.00|800.00",
          "Grand Total|||||20,000.00|0.00|0.00|0.00|20,000.00|800.00|800.00"}},
        {21, {"Grand Total|||||0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"}},
        {26,
         {"1.|1|" + day(1) + "|Cash||100000.00|0.00|0.00|100000.00|4000.00|0.00|0.00|0.00|0.00|4000.00",
          "Grand Total|||||1,00,000.00|0.00|0.00|1,00,000.00|4,000.00|0.00|0.00|0.00|0.00|4,000.00"}},
        {31,
         {"1.|4|" + day(4) + "|Cash||132000.00|0.00|0.00|0.00|0.00|0.00|132000.00|5280.00|0.00|0.00|0.00|0.00|5280.00",
          "Grand Total|||||1,32,000.00|0.00|0.00|0.00|0.00|0.00|1,32,000.00|5,280.00|0.00|0.00|0.00|0.00|5,280.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QStringList seen;
        ModalDriver driver({VatMenuFirstQuarter(first), [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                seen = RegisterShown(*report);
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), c.item);
        EXPECT_EQ(seen, c.rows) << seen.join("\n").toStdString();
    }
    // Form VAT-10: gross turnover 1,00,000 + 26,28,200 + 20,000; the exempt sale under 4.3, the
    // central one under 4.6; output tax 4 % of 1,00,000, input tax 4 % of 1,32,000; net
    // 4,000.00 - 5,280.00.
    namespace R = VatReturn10;
    EXPECT_EQ(form10({R::GrossTurnover, R::SalesReturns + 1, R::SalesReturns + 4, R::OutputTotal, R::InputTotal,
                      R::NetTaxPayable}),
              (QStringList{"27,48,200.00", "26,28,200.00", "20,000.00", "4,000.00", "5,280.00", "-1,280.00", QString()}));
}

namespace {

// Display > Sales Tax Reports > VAT Forms Rajasthan > Form 8 of the first quarter, as it shows.
QStringList Form8Shown(frmMain& main, const QDate& first)
{
    QStringList seen;
    ModalDriver driver({VatMenuFirstQuarter(first), [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayVATReport*>(w);
                            ASSERT_NE(report, nullptr);
                            seen = RegisterShown(*report);
                            w->close();
                        }});
    main.MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 10);
    return seen;
}

} // namespace

// Without VAT switched on a new company's own Sales account is not included in the VAT reports:
// Form 8 lists the exempt sale without figures and says which account it left out.
TEST_F(VatDefaultAccountsTest, ARegisterSaysWhichAccountsItLeftOut)
{
    voucher(2, 9, kDefSaleExempt, 2628200, 0);
    const QStringList seen = Form8Shown(*main, company->FinYearFrom());
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[2], kRegisterLeftOutStart + "Sales" + kLeftOutEnd);
}

// A sale with no sale type (an account voucher of sales, as a day book imports its sales) cannot
// be classed: Form 8 says it left it out, beside the accounts it left out.
TEST_F(VatDefaultAccountsTest, ARegisterSaysWhichVouchersItLeftOutForWantOfASaleType)
{
    voucher(2, 9, kDefSaleExempt, 2628200, 0);
    const QDate date = company->FinYearFrom().addDays(20);
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, D102) VALUES (7, 27, ?, 'SV-1', 1, 500)",
                 {date});
    for (const auto& [sr, account, value] : {std::tuple{1, kDefCash, -500.0}, std::tuple{2, kDefSales, 500.0}})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, CM3) "
                     "VALUES (1, 7, 27, ?, 'SV-1', ?, ?, ?, 2)",
                     {date, sr, account, value});
    const QStringList seen = Form8Shown(*main, company->FinYearFrom());
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[2],
              kRegisterLeftOutStart + "Sales" + kLeftOutEnd +
                  " Left out of this register: 1 voucher(s) of the period without a sale or purchase type, "
                  "which it classes its vouchers by.");
    // The quarterly return's tax by rate leaves it out too, and says so.
    QString told;
    ModalDriver driver({VatMenuFirstQuarter(company->FinYearFrom()), [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayVATReport*>(w);
                            ASSERT_NE(report, nullptr);
                            told = report->MessageLine()->isHidden() ? QString() : report->MessageLine()->text();
                            w->close();
                        }});
    main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
    EXPECT_TRUE(told.endsWith("Left out of the tax by rate: 1 sale(s), purchase(s) or return(s) of the quarter without "
                              "a sale or purchase type."))
        << qPrintable(told);
}

// The preview of a report (Form 10's Alt+V) in a company that has never chosen the preview's
// printing mode: Alt+T offers the company's own printing mode first.
TEST_F(VatRegisterMenuTest, ThePreviewsPrintingModeListStartsAtTheCompanysMode)
{
    const QDate first = company->FinYearFrom();
    const struct
    {
        const char* general;
        const char* offered;
    } cases[] = {{"WINDOWS", "Windows Mode"}, {"DOS", "Dos (Draft) Mode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        company->ConfigGenral()->setPrintingMode(QString::fromLatin1(c.general));
        QString offered;
        ModalDriver driver({VatMenuFirstQuarter(first),
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                                w->close();
                            },
                            [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) {
                                QTest::keyClick(preview->focusWidget() ? preview->focusWidget() : preview, Qt::Key_T,
                                                Qt::AltModifier);
                                pressKey(preview, Qt::Key_Escape);
                            },
                            [&offered](QWidget* modes) {
                                EXPECT_EQ(modes->objectName(), QStringLiteral("frmUtilVchType"));
                                QApplication::processEvents();
                                auto* list = modes->findChild<VSFlexGrid*>(QStringLiteral("vsfSmartCombo"));
                                ASSERT_NE(list, nullptr);
                                offered = list->Row() >= 0 ? list->TextMatrix(list->Row(), 0) : QString();
                                pressKey(modes, Qt::Key_Escape);
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 40);
        EXPECT_EQ(offered, QString::fromLatin1(c.offered));
        // Leaving the list without a choice stores no mode.
        EXPECT_EQ(db().scalar("SELECT Count(*) FROM Config WHERE RecType = 7").toInt(), 0);
    }
}
