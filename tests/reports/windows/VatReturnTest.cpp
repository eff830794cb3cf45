#include "VatWindowFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsDisplayVATReport.h"
#include "clsPrintFile.h"
#include "frmPrintOptions.h"
#include "modPrintingWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

namespace VR = VatReturn10;

// A print line as it stands on paper: the printer codes take no column.
QString VrtVisible(const QString& line)
{
    static const QRegularExpression codes(QStringLiteral("\\x1b-[01]|\\x1bW[\\x00\\x01]|\\x1b.|[\\x0c\\x0f\\x12]"));
    return QString(line).remove(codes);
}

// A rate row's caption as the return lays it out: the item, the turnover right-aligned in
// columns 37 to 51 and the rate centred in the last ten.
QString VrtRateCaption(const char* item, const QString& turnover, const QString& rate)
{
    // Centred in ten: an odd room of blanks puts the half to the even side.
    const int room = 10 - int(rate.size());
    const int before = room % 2 == 0 ? room / 2 : ((room / 2) % 2 == 0 ? room / 2 : room / 2 + 1);
    return QLatin1String(item) + QString(30, QLatin1Char(' ')) + turnover.rightJustified(15) +
           QString(9, QLatin1Char(' ')) + (QString(before, QLatin1Char(' ')) + rate).leftJustified(10);
}

// The quarterly return on the VAT registers' company, for April to June 2007.
class VatReturn : public VatWindowTest
{
protected:
    static constexpr qint32 kVrtMultiPurchase = 6122;

    void SetUp() override
    {
        VatWindowTest::SetUp();
        modPrintingWindows::Register();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigSalesTax()->setTinNumber(QStringLiteral("08111222333"));
        // The multi-tax sale type posts to Sales; a multi-tax purchase type and the capital
        // goods type issue tax invoices.
        db().execute("UPDATE Master SET CM4 = ? WHERE Code = ?", {kVatSales, kVatMultiSale});
        db().execute("UPDATE Master SET B3 = -1 WHERE Code = ?", {kVatCapitalType});
        db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B2, B3, CM4, B11) "
                     "VALUES (?, 14, 'VAT/Multi', 'M', 'L', 0, 0, -1, ?, 0)",
                     {kVrtMultiPurchase, kVatPurchase});
    }

    // A sale (or sales return) of the value and tax on Sales and VAT Tax.
    void vrtSale(qint32 code, const QDate& date, qint32 type, double value, double tax, int vchType = 9,
                 bool cancelled = false)
    {
        std::vector<VatLine> lines{{kVatSales, value}};
        if (tax != 0)
            lines.push_back({kVatTaxAccount, tax});
        vatVoucher(code, vchType, date, QStringLiteral("S%1").arg(code), kParty, type, -(value + tax), lines, cancelled);
    }
    // A purchase (or purchase return) of the value and tax on Purchase and VAT Tax (debits).
    void vrtPurchase(qint32 code, const QDate& date, qint32 type, double value, double tax, int vchType = 2,
                     bool cancelled = false)
    {
        vatVoucher(code, vchType, date, QStringLiteral("P%1").arg(code), kVatSupplier, type, value + tax,
                   {{kVatPurchase, -value}, {kVatTaxAccount, -tax}}, cancelled);
    }

    // The quarter April to June 2007, worked by hand in the test below.
    void vrtQuarter()
    {
        vrtSale(301, day(10, 4), kVatFourSale, 10000, 400);
        vrtSale(302, day(20, 4), kVatTwelveSale, 8000, 1000);
        vrtSale(303, day(5, 5), kVatExemptSale, 2500, 0);
        vrtSale(304, day(15, 5), kVatFormCSale, 5000, 200);
        // A multi-tax sale: lines at 4 %, 12.5 %, 0 % (exempted) and 5 %.
        vrtSale(305, day(1, 6), kVatMultiSale, 6900, 390);
        vatItemLine(305, 9, day(1, 6), 10, -3000, 4, 120);
        vatItemLine(305, 9, day(1, 6), 11, -2000, 12.5, 250);
        vatItemLine(305, 9, day(1, 6), 12, -1500, 0, 0);
        vatItemLine(305, 9, day(1, 6), 13, -400, 5, 20);
        vrtSale(306, day(2, 6), kVatFourSale, 1000, 40, 9, true);
        vrtSale(307, day(1, 7), kVatFourSale, 700, 28);
        // Sales returns: a taxable one and a multi-tax one (its line's tax counts against the rate).
        vrtSale(311, day(10, 6), kVatFourSale, -1000, -40, 3);
        vrtSale(312, day(12, 6), kVatMultiSale, -500, -20, 3);
        vatItemLine(312, 3, day(12, 6), 10, 500, 4, 20);
        // Purchases at 4 % and 12.5 %, capital goods, a return, a multi-tax one, a cancelled one.
        vrtPurchase(321, day(12, 4), kVatFourType, 6000, 240);
        vrtPurchase(322, day(22, 4), kVatTwelveType, 4000, 500);
        vrtPurchase(323, day(3, 5), kVatCapitalType, 50000, 2000);
        vrtPurchase(324, day(20, 5), kVatFourType, -1000, -40, 10);
        vrtPurchase(325, day(25, 5), kVrtMultiPurchase, 2000, 250);
        vatItemLine(325, 2, day(25, 5), 10, 2000, 12.5, 250);
        vrtPurchase(326, day(26, 5), kVatFourType, 700, 28, 2, true);
    }

    frmDisplayVATReport& vrtOpen(const QDate& from = day(1, 4), const QDate& to = day(30, 6))
    {
        return vatOpen(QStringLiteral("VAT_RETURN_10"), QStringLiteral("Form VAT-10"), from, to);
    }
    QString vrtAmount(int row) const { return grid().TextMatrix(row, VR::AmountColumn); }
    QString vrtCaption(int row) const { return grid().TextMatrix(row, VR::CaptionColumn); }
    double vrtNumber(int row, int column = VR::AmountColumn) const
    {
        const clsReportRow* line = window->ReportRow(row);
        return line ? line->Amount(column) : -1;
    }
    // Alt+V through the print options as they come; the preview's file name.
    QString vrtPreview()
    {
        QString previewed;
        ModalDriver driver({[](QWidget* w) {
                                ASSERT_NE(qobject_cast<frmPrintOptions*>(w), nullptr);
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        grid().setFocus();
        QTest::keyClick(window->Grid(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
        return previewed;
    }
};

} // namespace

TEST_F(VatReturn, EveryItemOfTheSeededQuarterAsWorkedByHand)
{
    vrtQuarter();
    vrtOpen();
    ASSERT_EQ(grid().Rows(), VR::RowCount);
    // Grid row, amount shown, amount behind it, turnover behind it (rate and total rows).
    const struct
    {
        int row;
        const char* shown;
        double amount;
        double turnover;
    } items[] = {
        // 4.1: every sale on Sales: 10,000 + 8,000 + 2,500 + 5,000 + 6,900 (not the cancelled
        // one, not July's).
        {4, "32,400.00", 32400, 0},
        // 4.2: the returns' debits to Sales, as a positive amount.
        {6, "1,500.00", 1500, 0},
        // 4.3: the exempt type's 2,500 and the multi-tax sale's line at 0 %, 1,500.
        {7, "4,000.00", 4000, 0},
        {8, "", 0, 0},
        {9, "", 0, 0},
        // 4.6: the central sale against form C.
        {10, "5,000.00", 5000, 0},
        {11, "", 0, 0},
        {12, "", 0, 0},
        {14, "10,500.00", 10500, 0},
        {16, "21,900.00", 21900, 0},
        // 5: 4 % is 10,000 - 1,000 (taxable) + 3,000 - 500 (lines), tax 400 - 40 + 120 - 20;
        // 12.5 % is 8,000 + 2,000, tax 1,000 + 250; 5 % the line of 400, tax 20.
        {21, "", 0, 0},
        {22, "460.00", 460, 11500},
        {23, "1,250.00", 1250, 10000},
        {24, "20.00", 20, 400},
        {25, "", 0, 0},
        {27, "1,730.00", 1730, 21900},
        // 6, 7: filled in by hand.
        {32, "", 0, 0},
        {38, "", 0, 0},
        {48, "", 0, 0},
        // 8: 4 % is 6,000 - 1,000 returned, tax 240 - 40; 12.5 % is 4,000 + 2,000 (the
        // multi-tax line), tax 500 + 250. The capital goods and the cancelled one are not here.
        {54, "", 0, 0},
        {55, "200.00", 200, 5000},
        {56, "750.00", 750, 6000},
        {57, "", 0, 0},
        {60, "950.00", 950, 11000},
        // 9: the capital goods at 4 %.
        {66, "", 0, 0},
        {67, "2,000.00", 2000, 50000},
        {68, "", 0, 0},
        {70, "2,000.00", 2000, 50000},
        {71, "", 0, 0},
        // 10: filled in by hand.
        {83, "", 0, 0},
        // 11.
        {87, "", 0, 0},
        {88, "950.00", 950, 0},
        {89, "2,000.00", 2000, 0},
        {90, "", 0, 0},
        {92, "2950", 2950, 0},
        // 12.
        {96, "1,730.00", 1730, 0},
        {97, "2950", 2950, 0},
        {98, "-1,220.00", -1220, 0},
        {99, "", 0, 0},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.row);
        EXPECT_EQ(vrtAmount(item.row), QString::fromLatin1(item.shown));
        EXPECT_DOUBLE_EQ(vrtNumber(item.row), item.amount);
        EXPECT_DOUBLE_EQ(vrtNumber(item.row, VR::CaptionColumn), item.turnover);
    }
    // The rate rows carry their turnover and rate in the caption; rows without figures keep
    // the rate the form prints.
    EXPECT_EQ(vrtCaption(21), VrtRateCaption("5.1 | ", QString(), QStringLiteral("1%")));
    EXPECT_EQ(vrtCaption(22), VrtRateCaption("5.2 | ", QStringLiteral("11,500.00"), QStringLiteral("4%")));
    EXPECT_EQ(vrtCaption(24), VrtRateCaption("5.4 | ", QStringLiteral("400.00"), QStringLiteral("5%")));
    EXPECT_EQ(vrtCaption(25), VrtRateCaption("5.5 | ", QString(), QString()));
    EXPECT_EQ(vrtCaption(27), QStringLiteral("5.6 | ") + QString(12, ' ') + "TOTAL" + QString(13, ' ') +
                                  QStringLiteral("21,900.00").rightJustified(15));
    EXPECT_EQ(vrtCaption(67), VrtRateCaption("9.2 | ", QStringLiteral("50,000.00"), QStringLiteral("4%")));
    EXPECT_EQ(vrtCaption(68), VrtRateCaption("9.3 | ", QString(), QStringLiteral("12.5%")));
    // The form's fixed captions at their rows.
    EXPECT_EQ(vrtCaption(1), QString(70, '-'));
    EXPECT_TRUE(vrtCaption(2).startsWith(QStringLiteral("4.0 |") + QString(21, ' ') + "DETAIL  OF TURNOVER OF SALES"));
    EXPECT_TRUE(vrtCaption(29).startsWith(QStringLiteral("6.0 |")));
    EXPECT_EQ(vrtCaption(44), QStringLiteral("    | specified in Section 18 (1) (a) to (g) and disposed off otherwise."));
    EXPECT_TRUE(vrtCaption(85).startsWith(QStringLiteral("11.0 |")));
    EXPECT_EQ(vrtCaption(98), QStringLiteral("12.3 | Net Tax Payable [(12.1) - (12.2)]"));
    EXPECT_EQ(vrtCaption(100), QString(70, '='));
    // Section headings bold, items not.
    for (int row : {2, 18, 29, 40, 50, 51, 62, 63, 74, 75, 85, 94})
        EXPECT_TRUE(grid().Cell(flexcpFontBold, row, 0).toBool()) << row;
    EXPECT_FALSE(grid().Cell(flexcpFontBold, 4, 0).toBool());
    // A form in its fixed order: F12 sorts nothing.
    grid().Select(10, 1);
    QTest::keyClick(window->Grid(), Qt::Key_F12);
    EXPECT_EQ(vrtAmount(4), QStringLiteral("32,400.00"));
    EXPECT_EQ(vrtCaption(100), QString(70, '='));
}

TEST_F(VatReturn, AQuarterWithoutVouchersShowsTheFormWithZeroTax)
{
    vrtOpen(day(1, 10), day(31, 12));
    ASSERT_EQ(grid().Rows(), VR::RowCount);
    for (int row = 1; row < VR::RowCount; ++row) {
        SCOPED_TRACE(row);
        const char* expected = row == 92 || row == 97 ? "0" : row == 96 || row == 98 ? "0.00" : "";
        EXPECT_EQ(vrtAmount(row), QString::fromLatin1(expected));
    }
    // Without figures the total rows keep the caption the form gives them.
    EXPECT_EQ(vrtCaption(27), QStringLiteral("5.6 | ") + QString(15, ' ') + "TOTAL" + QString(15, ' '));
}

// A return's tax is the sum of its items as the form shows them, in rupees and paise: no
// figure is read back from formatted text, and every total adds up on paper.
TEST_F(VatReturn, TotalsAddTheItemsAtPaiseAndReturnLinesTakeOffTheirTax)
{
    // Output at 4 %: 0.125 + 0.125 on two taxable sales shows 0.25 (each voucher's tax stands
    // as posted); the multi-tax return's line tax of 2.005 takes off.
    vrtSale(401, day(2, 4), kVatFourSale, 3.13, 0.125);
    vrtSale(402, day(3, 4), kVatFourSale, 3.12, 0.125);
    vrtSale(403, day(4, 4), kVatMultiSale, 100, 4);
    vatItemLine(403, 9, day(4, 4), 10, -100, 4, 4);
    vrtSale(404, day(5, 4), kVatMultiSale, -50.12, -2.005, 3);
    vatItemLine(404, 3, day(5, 4), 10, 50.12, 4, 2.005);
    vrtPurchase(411, day(6, 4), kVatFourType, 10.335, 0.4134);
    vrtOpen();
    // 0.25 + 4 - 2.005 = 2.245, shown 2.25 (half away from zero, as the form rounds).
    EXPECT_EQ(vrtAmount(22), QStringLiteral("2.25"));
    EXPECT_EQ(vrtAmount(27), QStringLiteral("2.25"));
    // Turnover 6.25 + 100 - 50.12.
    EXPECT_DOUBLE_EQ(vrtNumber(27, VR::CaptionColumn), 56.13);
    EXPECT_EQ(vrtAmount(60), QStringLiteral("0.41"));
    EXPECT_EQ(vrtAmount(92), QStringLiteral("0.41"));
    EXPECT_EQ(vrtAmount(96), QStringLiteral("2.25"));
    EXPECT_EQ(vrtAmount(98), QStringLiteral("1.84"));
    EXPECT_DOUBLE_EQ(vrtNumber(98), 1.84);
}

// The form has two rows for other rates in item 5 and one in item 9: further rates are
// gathered in the last of them under "Others", so the rows always add up to the total.
TEST_F(VatReturn, OtherRatesBeyondTheFormsRowsAreGatheredNotLost)
{
    vrtSale(501, day(2, 4), kVatMultiSale, 600, 81);
    vatItemLine(501, 9, day(2, 4), 10, -100, 5, 5);
    vatItemLine(501, 9, day(2, 4), 11, -200, 20, 40);
    vatItemLine(501, 9, day(2, 4), 12, -300, 12, 36);
    // An other rate whose tax is nothing still keeps its row.
    vrtSale(502, day(3, 4), kVatMultiSale, 50, 0);
    vatItemLine(502, 9, day(3, 4), 10, -50, 2, 0);
    vrtOpen();
    // Rates ascending: 2 % to 5.4, 5 % to 5.5, then 12 % and 20 % gathered there too.
    EXPECT_EQ(vrtCaption(24), VrtRateCaption("5.4 | ", QStringLiteral("50.00"), QStringLiteral("2%")));
    EXPECT_EQ(vrtAmount(24), QString());
    EXPECT_EQ(vrtCaption(25), VrtRateCaption("5.5 | ", QStringLiteral("600.00"), QStringLiteral("Others")));
    EXPECT_EQ(vrtAmount(25), QStringLiteral("81.00"));
    EXPECT_DOUBLE_EQ(vrtNumber(27, VR::CaptionColumn), 650);
    EXPECT_EQ(vrtAmount(27), QStringLiteral("81.00"));
}

TEST_F(VatReturn, TheFourPagesPrintAsTheGoldenFileShows)
{
    vrtQuarter();
    vrtOpen();
    EXPECT_EQ(vrtPreview(), QStringLiteral("VAT.tmp"));
    const QByteArray printed = fileBytes(programFile(QStringLiteral("VAT.tmp")));
    EXPECT_EQ(printed, VatGoldenFile("vat_return10_pages.txt", printed));

    QStringList lines = clsPrintFile::Decode(printed).split(QStringLiteral("\r\n"));
    ASSERT_FALSE(lines.isEmpty());
    lines.removeLast();
    // Four pages: three continuation lines and the closing form feed.
    EXPECT_EQ(printed.count('\x0c'), 4);
    EXPECT_EQ(lines.last(), QStringLiteral("\x0c"));
    for (int page = 2; page <= 4; ++page)
        EXPECT_TRUE(lines.contains(QStringLiteral("contd. on page %1 ...").arg(page).rightJustified(80) + QChar(12)));
    // The header: the title, the rule's sub-title and the sub-header, the page line.
    EXPECT_EQ(VrtVisible(lines[1]).trimmed(), QStringLiteral("Form VAT-10"));
    EXPECT_EQ(VrtVisible(lines[2]).trimmed(), QStringLiteral("[See Rule 19]"));
    EXPECT_EQ(VrtVisible(lines[3]).trimmed(), QStringLiteral("Quarterly Return"));
    EXPECT_EQ(lines[4], QString(70, ' ') + QStringLiteral("Page : 1  "));
    // Pages 2 to 4 open with the title and their own page number in one line.
    for (int page = 2; page <= 4; ++page) {
        const qsizetype contd =
            lines.indexOf(QStringLiteral("contd. on page %1 ...").arg(page).rightJustified(80) + QChar(12));
        ASSERT_GT(contd, 0);
        ASSERT_LT(contd + 1, lines.size());
        EXPECT_EQ(VrtVisible(lines[contd + 1]), QString(30, ' ') + QStringLiteral("Form VAT-10") +
                                                    QString(29, ' ') +
                                                    QStringLiteral("Page : %1").arg(page).leftJustified(10))
            << page;
    }
    // Every box line stands in 80 columns on paper.
    int boxLines = 0;
    for (const QString& line : lines) {
        const QString visible = VrtVisible(line);
        if (!visible.startsWith(QLatin1Char('|')))
            continue;
        ++boxLines;
        EXPECT_EQ(visible.size(), 80) << visible.toStdString();
    }
    EXPECT_GT(boxLines, 120);
    // The amounts are the window's.
    const auto lineWith = [&lines](const QString& start) {
        for (const QString& line : lines)
            if (VrtVisible(line).startsWith(start))
                return VrtVisible(line);
        return QString();
    };
    EXPECT_TRUE(lineWith("| 4.1 | ").endsWith(QStringLiteral("32,400.00 |")));
    EXPECT_EQ(lineWith("| 5.2 | "), QStringLiteral("| 5.2 | ") + QString(18, ' ') + "|" +
                                        QStringLiteral("11,500.00").rightJustified(20) + " |    4%   |" +
                                        QStringLiteral("460.00").rightJustified(19) + " |");
    EXPECT_TRUE(lineWith("| 9.2 | ").contains(QStringLiteral("50,000.00 |    4%   |")));
    EXPECT_TRUE(lineWith("| 11.5| ").endsWith(QStringLiteral("2950|")));
    EXPECT_TRUE(lineWith("| 12.3| ").endsWith(QStringLiteral("-1,220.00|")));
    EXPECT_TRUE(lineWith("| 1.1 | ").contains(QStringLiteral(": Shree Traders")));
    EXPECT_TRUE(lineWith("| 3.0 | ").contains(QStringLiteral(": From 01-04-2007 to 30-06-2007")));
}

TEST_F(VatReturn, AReturnThatCouldNotBeComputedShowsAndPrintsNothing)
{
    vrtQuarter();
    QFile::remove(programFile(QStringLiteral("VAT.tmp")));
    renameTable("Trans2", "Trans2Away");
    MessageScript messages({0, 0, 0});
    vrtOpen();
    // The failure was told; no half-made return is shown.
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(grid().Rows(), 1);
    const qsizetype told = messages.texts().size();
    {
        ModalDriver driver({});
        grid().setFocus();
        QTest::keyClick(window->Grid(), Qt::Key_P, Qt::AltModifier);
        QApplication::processEvents();
    }
    ASSERT_EQ(messages.texts().size(), told + 1);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("The return could not be computed for this period: there is nothing to print."));
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("VAT.tmp"))));
    renameTable("Trans2Away", "Trans2");
}

// What the user typed as the dealer's name and address never moves the form's borders nor
// reaches the printer as a code: a control character prints as a blank, an address line is
// cut to its 57 columns.
TEST_F(VatReturn, TypedNameAndAddressKeepTheBoxesWhole)
{
    company->setName1(QStringLiteral("Shree\x0c\x1bTraders"));
    company->Address().Address1 = QStringLiteral("Shop 12, Johari Bazaar, near the Hawa Mahal, Jaipur, Rajasthan 302003");
    company->Address().Address2 = QStringLiteral("Second\tline");
    vrtOpen();
    EXPECT_EQ(vrtPreview(), QStringLiteral("VAT.tmp"));
    const QStringList lines = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("VAT.tmp"))))
                                  .split(QStringLiteral("\r\n"));
    QStringList dealer;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("| 1.1 | ")) || line.contains(QLatin1String("| 1.3 | ")) ||
            line.contains(QLatin1String("Second")))
            dealer << line;
    ASSERT_EQ(dealer.size(), 3);
    EXPECT_TRUE(dealer[0].contains(QStringLiteral("Shree  Traders")));
    EXPECT_EQ(dealer[1], QStringLiteral("| 1.3 | Address     : ") +
                             QStringLiteral("Shop 12, Johari Bazaar, near the Hawa Mahal, Jaipur, Raja") + "|");
    for (const QString& line : dealer) {
        // Only the form's own codes: the bold pair around the name, the underline pair.
        EXPECT_EQ(VrtVisible(line).size(), 80) << line.toStdString();
        EXPECT_FALSE(line.contains(QChar(12)));
        EXPECT_FALSE(line.contains(QChar(9)));
    }
    EXPECT_EQ(dealer[0].count(QChar(27)), 4);
}

// The quarter's first and last days belong to it, the days around it do not.
TEST_F(VatReturn, TheQuarterHoldsItsFirstAndLastDays)
{
    vrtSale(601, day(31, 3), kVatExemptSale, 100, 0);
    vrtSale(602, day(1, 4), kVatExemptSale, 200, 0);
    vrtSale(603, day(30, 6), kVatExemptSale, 400, 0);
    vrtSale(604, day(1, 7), kVatExemptSale, 800, 0);
    vrtPurchase(605, day(30, 6), kVatFourType, 1000, 40);
    vrtPurchase(606, day(1, 7), kVatFourType, 2000, 80);
    vrtOpen();
    EXPECT_EQ(vrtAmount(4), QStringLiteral("600.00"));
    EXPECT_EQ(vrtAmount(7), QStringLiteral("600.00"));
    EXPECT_EQ(vrtAmount(16), QString());
    EXPECT_EQ(vrtAmount(55), QStringLiteral("40.00"));
}
