#include "VatWindowFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"

#include "clsConfigFeature.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "clsVATRegisterPrint.h"
#include "frmDisplayVATReport.h"
#include "frmPrintOptions.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The print file's lines without their CR LF.
QStringList VrpLines(const QByteArray& bytes)
{
    QStringList lines = clsPrintFile::Decode(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text of a totals line after its label.
QString VrpFigures(const QString& line, const QString& label)
{
    const qsizetype at = line.indexOf(label);
    return at < 0 ? QString() : line.mid(at + label.size()).trimmed();
}

// The VAT report window printing its registers through the real print options and preview.
class VatRegisterPrint : public VatWindowTest
{
protected:
    void SetUp() override
    {
        VatWindowTest::SetUp();
        modPrintingWindows::Register();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigSalesTax()->setTinNumber(QStringLiteral("08111222333"));
        company->ConfigGenral()->setLinePerPage(60);
    }
    // Alt+V with the options the step sets, then F12; the preview's file name.
    QString vrpPreview(const std::function<void(frmPrintOptions&)>& choose = {})
    {
        QString previewed;
        ModalDriver driver({[&](QWidget* w) { vrpConfirm(w, choose); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        vrpAltV();
        return previewed;
    }
    // Alt+V where no preview may follow.
    void vrpPreviewRefused()
    {
        ModalDriver driver({[&](QWidget* w) { vrpConfirm(w, {}); }});
        vrpAltV();
        EXPECT_EQ(QApplication::activeModalWidget(), window.get());
    }
    static void vrpConfirm(QWidget* w, const std::function<void(frmPrintOptions&)>& choose)
    {
        auto* options = qobject_cast<frmPrintOptions*>(w);
        ASSERT_NE(options, nullptr);
        if (choose)
            choose(*options);
        pressKey(w, Qt::Key_F12);
    }
    void vrpAltV()
    {
        window->Grid()->setFocus();
        QTest::keyClick(window->Grid(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
    }
    QByteArray vrpPrinted() const { return fileBytes(programFile(QStringLiteral("VAT.tmp"))); }
    // The figures of the grid's totals row from the column on, as numbers.
    double vrpGridTotal(int col) const
    {
        return grid().TextMatrix(grid().Rows() - 1, col).remove(QLatin1Char(',')).toDouble();
    }
    // Every "Total c/o" line's figures equal those of the "Total b/d" line that follows it.
    static int vrpCarriedPairs(const QStringList& lines)
    {
        int pairs = 0;
        QString carried;
        for (const QString& line : lines) {
            if (line.contains(QLatin1String("Total c/o")))
                carried = VrpFigures(line, QStringLiteral("Total c/o"));
            if (line.contains(QLatin1String("Total b/d"))) {
                EXPECT_EQ(VrpFigures(line, QStringLiteral("Total b/d")), carried);
                ++pairs;
            }
        }
        return pairs;
    }
};

} // namespace

TEST_F(VatRegisterPrint, Form8PrintsTheSalesByRateAcrossPagesAsTheGoldenFileShows)
{
    vatSales();
    // The head fills the first page: it breaks before the first row with nothing carried;
    // seven rows on the second page, two on the third.
    company->ConfigGenral()->setLinePerPage(20);
    vatOpen("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_form8_pages.txt", printed));
    const QStringList lines = VrpLines(printed);
    EXPECT_EQ(vrpCarriedPairs(lines), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("contd. on page 3 ...").rightJustified(80) + QChar(12)));
    // The grand total's gross amount is the window's, grouped as the screen shows it.
    const QString grand = *std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Grand Total"); });
    EXPECT_EQ(VrpFigures(grand, QStringLiteral("Grand Total")).section(QLatin1Char(' '), 0, 0), QStringLiteral("8,200.00"));
    EXPECT_DOUBLE_EQ(vrpGridTotal(5), 8200);
}

TEST_F(VatRegisterPrint, ThePurchaseRegisterByRateLeavesOutItsEmptyColumnsAsTheGoldenFileShows)
{
    vatPurchases();
    vatOpen("VAT_PURCHASE_REGISTER", "Purchase Register");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_purchase_by_rate.txt", printed));
    // Gross amount, VAT 4 %, VAT 12.5 % and the total tax: 88 + 22 + 22 + 10 wide, too wide
    // for the declaration at 12 per inch.
    const QStringList lines = VrpLines(printed);
    EXPECT_TRUE(lines.contains(QString(142, QLatin1Char('-'))));
    EXPECT_FALSE(lines.contains(QStringLiteral("\x1bM")));
}

TEST_F(VatRegisterPrint, MonthlyAndDailyRegistersPrintAsTheGoldenFilesShow)
{
    vatSales();
    vatOpen("VAT_SALES_DETAIL_MONTHLY", "Monthly Sales Detail", QDate(2007, 4, 1), QDate(2008, 3, 31));
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    EXPECT_EQ(vrpPrinted(), VatGoldenFile("vat_sales_monthly.txt", vrpPrinted()));

    // Purchases day by day without the company's name and page numbers, across a page.
    vatPurchases();
    company->ConfigGenral()->setLinePerPage(18);
    vatOpen("VAT_PURCH_DETAIL_DAILY", "Daily Purchase Detail");
    EXPECT_EQ(vrpPreview([](frmPrintOptions& options) {
                  // "Print With Company Name ?" and "Print Page Numbers in Report ?" answered No.
                  for (const char* field : {"txtSmartText_2", "txtSmartText_4"}) {
                      auto* box = options.findChild<QWidget*>(QLatin1String(field));
                      ASSERT_NE(box, nullptr);
                      box->setFocus();
                      QTest::keyClick(box, Qt::Key_N);
                  }
              }),
              QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_purchases_daily_pages.txt", printed));
    EXPECT_EQ(vrpCarriedPairs(VrpLines(printed)), 1);
    EXPECT_FALSE(printed.contains("Page :"));
    EXPECT_FALSE(printed.contains("Shree Traders      "));
}

TEST_F(VatRegisterPrint, Form8PartTwoPrintsTheCentralSalesAcrossPagesAsTheGoldenFileShows)
{
    vatCentralSales();
    company->ConfigGenral()->setLinePerPage(22);
    vatOpen("VAT_SALES_REGISTER_82", "VAT Form - 8 (Part II)");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_form8_part2_pages.txt", printed));
    const QStringList lines = VrpLines(printed);
    EXPECT_EQ(vrpCarriedPairs(lines), 1);
    // With the exempted sales: heads 163 wide, totals grouped.
    EXPECT_TRUE(lines.contains(QString(163, QLatin1Char('-'))));
    EXPECT_TRUE(printed.contains("4,800.00"));
}

TEST_F(VatRegisterPrint, ARegisterWithoutRowsPrintsItsHeadingAndSaysSoInPlaceOfTheOldFile)
{
    vatCentralSales();
    QFile old(programFile(QStringLiteral("VAT.tmp")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older register");
    old.close();
    vatOpen("VAT_SALES_REGISTER_82", "VAT Form - 8 (Part II)", day(1, 8), day(31, 8));
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_FALSE(printed.contains("an older register"));
    EXPECT_TRUE(printed.contains(clsVATRegisterPrint::NoRowsLine.toLatin1()));
    EXPECT_TRUE(printed.contains("Registration"));
    // No exempted column and every total 0.00.
    EXPECT_TRUE(VrpLines(printed).contains(QString(149, QLatin1Char('-'))));
    EXPECT_TRUE(printed.contains("Grand Total"));
}

TEST_F(VatRegisterPrint, APageLengthLeavingNoRoomIsRefusedAndNothingIsPreviewed)
{
    vatSales();
    company->ConfigGenral()->setLinePerPage(4);
    vatOpen("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)");
    // Refused before the options are asked.
    MessageScript messages({0});
    vrpAltV();
    EXPECT_EQ(messages.texts(), QStringList{clsReportPrintFile::PageLengthMessage(clsVATRegisterPrint::Reserve)});
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("VAT.tmp"))));
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
}

TEST_F(VatRegisterPrint, AFileThatCannotBeWrittenIsReportedAndNothingIsPreviewed)
{
    vatSales();
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("VAT.tmp")));
    vatOpen("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)");
    MessageScript messages({0, 0});
    vrpPreviewRefused();
    // Told as a failure of the file's opening; the folder in its place is left alone.
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_TRUE(messages.texts()[1].contains(QStringLiteral("OpenFile"))) << messages.texts()[1].toStdString();
    EXPECT_TRUE(QFileInfo(programFile(QStringLiteral("VAT.tmp"))).isDir());
}

TEST_F(VatRegisterPrint, ATaxWithoutAmountWideAmountsAndControlCharactersPrintInFull)
{
    // A purchase at 4 % wider than its column, one of tax alone at 12.5 %, from a supplier
    // whose name holds an escape character.
    db().execute("UPDATE Master SET Name = ? WHERE Code = ?", {QStringLiteral("Shyam\x1bTraders"), kVatSupplier});
    vatVoucher(1, 2, day(5), "P1", kVatSupplier, kVatFourType, 123456789052.0,
               {{kVatPurchase, -123456789012.0}, {kVatTaxAccount, -40}});
    vatVoucher(2, 2, day(6), "P2", kVatSupplier, kVatTwelveType, 25, {{kVatTaxAccount, -25}});
    vatOpen("VAT_PURCHASE_REGISTER", "Purchase Register");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QStringList lines = VrpLines(vrpPrinted());
    const auto row = [&](const char* serial) {
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String(serial)))
                return line;
        return QString();
    };
    // No amount was taxed at 12.5 %: that group is left out, its tax counts in the total tax.
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("VAT 12.5%")));
    EXPECT_TRUE(row("   2.").endsWith(QStringLiteral("     25.00"))) << row("   2.").toStdString();
    EXPECT_FALSE(row("   2.").contains(QStringLiteral("25.00     25.00"))) << row("   2.").toStdString();
    // The amount keeps all its digits, grouped as the screen shows it, in the gross amount and
    // in its 12 columns at 4 %, each apart from the figure before it, and the line grows; the
    // name prints with a blank for the escape.
    EXPECT_EQ(row("   1.").count(QStringLiteral(" 1,23,45,67,89,012.00")), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(row("   1.").contains(QStringLiteral("1,23,45,67,89,012.00     40.00")));
    // The grand total too.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Grand Total") + QString(60, QLatin1Char(' ')) +
                                                        QStringLiteral("1,23,45,67,89,012.00 1,23,45,67,89,012.00")));
    EXPECT_TRUE(row("   1.").contains(QStringLiteral("Shyam Traders")));
    EXPECT_FALSE(row("   1.").contains(QChar(27)));
}

// A sale of tax alone at 4 % beside one of 1,000.00 at 12.5 %: Form 8 shows no "VAT 4%" pair, the
// 40.00 stands in the total tax of its line and of the grand total.
TEST_F(VatRegisterPrint, Form8LeavesOutARateWhoseAmountIsNoneAndCountsItsTaxInTheTotalTax)
{
    vatVoucher(101, 9, day(5), "S1", kParty, kVatFourSale, -40, {{kVatTaxAccount, 40}});
    vatVoucher(102, 9, day(6), "S2", kParty, kVatTwelveSale, -1125, {{kVatSales, 1000}, {kVatTaxAccount, 125}});
    vatOpen("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QStringList lines = VrpLines(vrpPrinted());
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains(QStringLiteral("VAT 4%"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("VAT 12.5%"))) << all.toStdString();
    const auto line = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    // The first sale: gross 0.00, nothing at 12.5 %, the 40.00 its total tax alone.
    EXPECT_TRUE(line(QStringLiteral("   1.")).endsWith(QStringLiteral("0.00      0.00     40.00"))) << all.toStdString();
    const auto grand = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Grand Total"); });
    ASSERT_NE(grand, lines.end());
    EXPECT_TRUE(VrpFigures(*grand, QStringLiteral("Grand Total")).contains(QStringLiteral("125.00    165.00"))) << all.toStdString();
}

TEST_F(VatRegisterPrint, Form9PrintsItsRateBucketsAcrossPagesAsTheGoldenFileShows)
{
    vatSales();
    company->ConfigGenral()->setLinePerPage(22);
    vatOpen("VAT_SALES_REGISTER_9", "VAT Form - 9");
    EXPECT_EQ(vrpPreview([](frmPrintOptions& options) {
                  auto* pages = options.findChild<QWidget*>(QStringLiteral("txtSmartText_4"));
                  ASSERT_NE(pages, nullptr);
                  pages->setFocus();
                  QTest::keyClick(pages, Qt::Key_N);
              }),
              QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_form9_pages.txt", printed));
    const QStringList lines = VrpLines(printed);
    EXPECT_EQ(vrpCarriedPairs(lines), 1);
    // The 1 %, 4 % and 12.5 % buckets: 106 + 3 x 25 wide, the wide declaration.
    EXPECT_TRUE(lines.contains(QString(181, QLatin1Char('-'))));
    EXPECT_TRUE(lines.contains(QStringLiteral("Status with seal").rightJustified(96)));
}

TEST_F(VatRegisterPrint, Form7PrintsThePurchasesAcrossPagesAsTheGoldenFileShows)
{
    vatPurchases();
    company->ConfigGenral()->setLinePerPage(23);
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_form7_pages.txt", printed));
    EXPECT_EQ(vrpCarriedPairs(VrpLines(printed)), 1);
    // The capital goods' list under its own line.
    vatOpen("VAT_PURCHASE_REGISTER_2", "VAT Form - 7 (Part II)");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    EXPECT_TRUE(clsPrintFile::Decode(vrpPrinted())
                    .contains(QString(17, QLatin1Char(' ')) + QStringLiteral("For Purchase of Capital Goods within the State") +
                              QString(17, QLatin1Char(' '))));
    EXPECT_TRUE(vrpPrinted().contains("5,200.00"));
}

TEST_F(VatRegisterPrint, GujaratListsPrintAcrossPagesAsTheGoldenFilesShow)
{
    vatSales();
    // A billing TIN too long for its column takes a line of its own.
    db().execute("UPDATE MasterAddressInfo SET S3 = '24AAACS1234Z1ZP' WHERE MasterCode = ?", {kVatCash});
    company->ConfigGenral()->setLinePerPage(26);
    vatOpen("GJ_201A", "VAT Form - 201A");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray sales = vrpPrinted();
    EXPECT_EQ(sales, VatGoldenFile("vat_gj201a_pages.txt", sales));
    const QStringList lines = VrpLines(sales);
    EXPECT_EQ(vrpCarriedPairs(lines), 1);
    EXPECT_TRUE(lines.contains(QString(63, QLatin1Char(' ')) + QStringLiteral("24AAACS1234Z1ZP")));

    vatPurchases();
    company->ConfigGenral()->setLinePerPage(60);
    vatOpen("GJ_201B", "VAT Form - 201B");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray purchases = vrpPrinted();
    EXPECT_EQ(purchases, VatGoldenFile("vat_gj201b.txt", purchases));
}

TEST_F(VatRegisterPrint, TheSalesReturnRegisterPrintsEachReturnBesideItsSaleAcrossPagesAsTheGoldenFileShows)
{
    vatSales();
    vatReturns();
    company->ConfigGenral()->setLinePerPage(22);
    vatOpen("VAT_RETURN_12", "Form VAT-12");
    EXPECT_EQ(vrpPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = vrpPrinted();
    EXPECT_EQ(printed, VatGoldenFile("vat_return12_pages.txt", printed));
    const QStringList lines = VrpLines(printed);
    EXPECT_EQ(vrpCarriedPairs(lines), 1);
    // The grand totals are the window's: the sales' amount and tax, then the returns'.
    QString grand;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("Grand Total")))
            grand = line;
    EXPECT_EQ(grand.split(QLatin1Char('|'), Qt::SkipEmptyParts).mid(1, 2),
              (QStringList{QStringLiteral("    4,000.00"), QStringLiteral("   140.00")}));
    EXPECT_TRUE(grand.endsWith(QStringLiteral("|    1,600.00|    52.50|")));
    EXPECT_DOUBLE_EQ(vrpGridTotal(9), 1600);
    // The heading leaves the company's name out; the dealer lines and the signature keep it.
    EXPECT_EQ(clsPrintFile::Decode(printed).count(QStringLiteral("Shree Traders")), 2);
}
