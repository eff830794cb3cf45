#include "printing/InvoicePrintFixture.h"

#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "printing/StandInPrinter.h"

namespace {

// Sale 701: two Formal Shoe at 900.00 less 10% (180.00) less a further 5% (81.00) plus 4% tax
// (61.56), 1600.56, and one Sandal at 150.00; sale 702 the same lines without those terms.
class LineTermsPrintTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        setInvoiceConfig(9, "S21 = 'Bill', S22 = 'DOVRANE TRADERS', S23 = '', B1 = False, B2 = False, D1 = 0, "
                            "D2 = 0, D3 = 0, D4 = 0, I1 = 1");
        for (const qint64 vch : {701, 702}) {
            addVoucher(vch, 9, QDate(2007, 6, 20), QStringLiteral("S-%1").arg(vch), int(vch), kParty);
            addRow(vch, 1, 1, kParty);
            addItem(vch, 1, kShoe, 2, 900, vch == 701 ? 1600.56 : 1800);
            addItem(vch, 2, kSandal, 1, 150, 150);
        }
        db().execute("Update Trans2 Set D7 = 10, D10 = 180, D11 = 5, D12 = 81, D3 = 4, D4 = 61.56 "
                     "Where VchCode = 701 And RecType = 2 And SrNumber = 1");
    }
    // The print file of the sale in the layout: 1 and 2 the invoice layouts, 0 the cash memo.
    QStringList print(int layout, qint64 vch)
    {
        if (layout == 0) {
            EXPECT_TRUE(printer.PrintInvoice2(9, QStringLiteral("S-%1").arg(vch)));
            StandInPrinter::WaitForJobs();
        } else {
            setInvoiceConfig(9, QStringLiteral("I1 = %1").arg(layout));
            printer.setView(true);
            printer.setPrintBy(QStringLiteral("VCHCODE"));
            printer.setVchCode(long(vch));
            EXPECT_TRUE(printer.PrintInvoice1(9));
        }
        return printedLines();
    }
    static QString Blanks(int n) { return QString(n, ' '); }
    static std::string Shown(const QStringList& lines) { return Visible(lines.join('\n')); }

    StandInPrinter lp;
    clsPrintInvoice printer;
};

} // namespace

// Each built-in layout prints a discounted line's discounts and the tax its amount includes
// under it, their figures ending under the price, so 2 x 900.00 - 180.00 - 81.00 + 61.56 is
// the 1600.56 printed; the amount column still adds up to the total, and the notes take the
// place of filler lines, the block keeping its length.
TEST_F(LineTermsPrintTest, EveryBuiltInLayoutPrintsTheLinesDiscountsAndTaxUnderIt)
{
    struct Case
    {
        int layout;
        QString itemLine;
        QStringList notes;
        QString total;  // the total printed
    };
    const QList<Case> cases{
        {1,
         " 1.Formal Shoe                  2.00      900.00           1,600.56",
         {"     Less Disc. 10.00%                    180.00", "     Less Add.Disc. 5.00%                  81.00",
          "     Add Tax 4.00%                         61.56"},
         " 1,750.56"},
        {2,
         " 1.Footwear           2.00      900.00           1,600.56",
         {"   Less Disc. 10.00%            180.00", "   Less Add.Disc. 5.00%          81.00",
          "   Add Tax 4.00%                 61.56"},
         " 1,750.56"},
        {0,
         "   Formal Shoe" + Blanks(23) + "      2.00         900.00          1,600.56",
         {"     Less Disc. 10.00%" + Blanks(34) + "180.00", "     Less Add.Disc. 5.00%" + Blanks(32) + "81.00",
          "     Add Tax 4.00%" + Blanks(39) + "61.56"},
         " 1,750.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QStringList plain = print(c.layout, 702);
        const QStringList lines = print(c.layout, 701);
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(c.itemLine))
                at = i;
        ASSERT_GE(at, 0) << Shown(lines);
        EXPECT_EQ(lines.mid(at + 1, 3), c.notes) << Shown(lines);
        EXPECT_FALSE(plain.join('\n').contains("Disc.")) << Shown(plain);
        const auto total = std::find_if(lines.cbegin(), lines.cend(), [&c](const QString& l) { return l.contains("Total") && l.contains(c.total); });
        EXPECT_NE(total, lines.cend()) << Shown(lines);
        EXPECT_EQ(lines.size(), plain.size()) << Shown(lines);
    }
}

// A discount taken off the MRP is already out of the price printed: the note says so. A price
// typed with its tax holds it: no tax note.
TEST_F(LineTermsPrintTest, DiscountOnMrpIsNamedSoAndAPriceWithItsTaxHasNoTaxNote)
{
    company.object->ConfigVoucherEntry()->setDiscountOnMRPSale(true);
    QStringList lines = print(1, 701);
    EXPECT_TRUE(lines.contains("     Disc. on MRP 10.00%                  180.00")) << Shown(lines);
    EXPECT_TRUE(lines.contains("     Add Tax 4.00%                         61.56")) << Shown(lines);
    company.object->ConfigVoucherEntry()->setDiscountOnMRPSale(false);
    company.object->ConfigInvoice()->setPriceIncTAXSale(true);
    lines = print(1, 701);
    EXPECT_TRUE(lines.contains("     Less Disc. 10.00%                    180.00")) << Shown(lines);
    EXPECT_FALSE(lines.join('\n').contains("Tax")) << Shown(lines);
}
