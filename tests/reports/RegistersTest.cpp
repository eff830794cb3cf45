/*
 * Posts vouchers straight into a test company's books, loads them back through clsDisplayAccBooks
 * and compares the rows with figures worked out by hand. The invoice helper writes balanced
 * three-line invoices; other vouchers and the sundry lines are written by the tests themselves.
 * Row lists are mostly compared as summary() strings, whose last two figures are Debit and Credit,
 * so their order is checked too. What those two hold differs by register: goods and tax for
 * invoices, the two sides for vouchers, cash and credit sales for the monthly summary.
 */
#include "BooksFixture.h"

#include "MessageScript.h"

namespace {

using Registers = BooksTest;

// An invoice: the party's line first, then the sale or purchase line and the tax line, each
// naming the party as its contra account.
void invoice(dbConnection& db, qint32 code, int type, const QDate& date, const QString& number, double goods,
             double tax, qint32 centre = kCentre)
{
    // The caller gives the sign, and the party's line takes the opposite of goods plus tax, so the
    // lines add up to zero: 1000 and 125 post -1125, 1000, 125, while -1000 and -125 post 1125,
    // -1000, -125.
    const qint32 account = type == 2 || type == 3 ? kPurchase : kSales;
    BooksTest::voucher(db, code, type, date, number,
                       {{kParty, -(goods + tax)}, {account, goods, {}, kParty}, {kTax, tax, {}, kParty}}, QString(),
                       centre);
}

TEST_F(Registers, InvoiceRegisterGivesTheSaleAndTaxTotalsOfEachInvoicePositive)
{
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S3) VALUES (?, 'TIN-77')", {kParty});
    struct Case
    {
        int type;
        double goods;
        double tax;
    };
    // A sale credits sales and tax; a purchase debits them, and its register negates them.
    const Case cases[] = {{9, 1000, 125}, {2, -1000, -125}, {3, -1000, -125}, {10, 1000, 125}};
    // Serves as voucher code and number. Invoices of earlier cases stay in the books, so the
    // single row expected below also shows that the other types are left out.
    qint32 code = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        invoice(db(), code, c.type, day(5), QString::number(code), c.goods, c.tax);
        clsDisplayAccBooks books;
        const auto rows = books.LoadInvoiceRegister(c.type, "-ALL-", "-ALL-", day(1), day(30), QString(), 0, QString(),
                                                    QString(), QString());
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        const clsDisplayAccBooks& row = rows->front();
        EXPECT_EQ(row.TransCode(), code);
        EXPECT_EQ(row.AccountName(), "Ram Lal");
        EXPECT_EQ(row.TinNumber(), "TIN-77");
        EXPECT_EQ(row.Debit(), 1000.00);
        EXPECT_EQ(row.Credit(), 125.00);
        EXPECT_EQ(row.Amount(), 1125.0);
        EXPECT_EQ(row.BillQty(), 3.0);
        ++code;
    }
}

TEST_F(Registers, InvoiceWithoutPartyAddressOrCentreKeepsItsNameAndTotals)
{
    // No MasterAddressInfo row for the party, and the second invoice names no material centre.
    invoice(db(), 1, 9, day(5), "1", 1000, 125);
    // Centre 0 stands for no material centre. The invoice must still be listed when no centre is
    // asked for, and drop out once one is chosen.
    invoice(db(), 2, 9, day(5), "2", 200, 25, 0);
    // A sales voucher (type 27) is kept in the same book.
    invoice(db(), 3, 27, day(6), "3", 10, 0);

    clsDisplayAccBooks books;
    const auto rows = books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", day(1), day(30), QString(), 0, QString(),
                                                QString(), QString());
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:0:Ram Lal:1000:125", "2:0:Ram Lal:200:25", "3:0:Ram Lal:10:0"}));
    EXPECT_EQ(rows->front().TinNumber(), "");

    // A centre chosen keeps the invoices of that centre only.
    const QString centre = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kCentre}).toString();
    // The centre is chosen by its CodeString, not by its code, which is why the string is read
    // from Master first.
    const auto byCentre = books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", day(1), day(30), QString(), 0, QString(),
                                                    QString(), centre);
    ASSERT_TRUE(byCentre);
    EXPECT_EQ(summary(*byCentre), (QStringList{"1:0:Ram Lal:1000:125", "3:0:Ram Lal:10:0"}));
}

TEST_F(Registers, ATypeListHoldingAnythingButCodesFailsTheLoad)
{
    invoice(db(), 1, 9, day(5), "1", 1000, 125);
    db().execute("UPDATE Trans1 SET CM1 = 5");
    // Has to exist before the load, because the message shown by the failing load is looked up in
    // it afterwards.
    MessageScript messages;
    clsDisplayAccBooks books;
    // The text is not a list of codes, so the load must return nothing and show a message, not an
    // empty register. The same argument as "0, 5" is accepted, blank included, and finds the
    // invoice through its CM1 of 5.
    EXPECT_FALSE(books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", day(1), day(30), QString(), 0, QString(),
                                           "1) OR (1=1", QString()));
    EXPECT_FALSE(messages.shown().empty());
    const auto listed = books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", day(1), day(30), QString(), 0, QString(),
                                                  "0, 5", QString());
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), 1u);
}

TEST_F(Registers, VoucherRegisterListsEveryLineWithTheVouchersNarrations)
{
    voucher(1, 16, day(3), "1", {{kRent, -40, "rent"}, {kParty, 40}}, "  month end  ");
    // Same day but another type, so it must not appear in the register of type 16.
    voucher(2, 19, day(3), "2", {{kRent, -1}, {kCash, 1}});
    clsDisplayAccBooks books;
    const auto rows = books.LoadVoucherRegister(16, QString(), day(1), day(30));
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:0:Rent:40:0", "1:0:Ram Lal:0:40"}));
    for (const clsDisplayAccBooks& row : *rows) {
        // The voucher's narration comes back on both lines without its outer blanks, while "rent"
        // belongs to the first line alone.
        EXPECT_EQ(row.LongNarration1(), "month end");
        EXPECT_EQ(row.VchType(), 16);
    }
    EXPECT_EQ(rows->front().Narration(), "rent");
}

// The register follows the cash line of each voucher: -40 in the first and 15 in the second both
// come out as a positive Debit, with Credit 0 and no account name.
TEST_F(Registers, AccountAndTypeRegisterPutsEveryAmountIntoDebit)
{
    voucher(1, 14, day(3), "1", {{kCash, -40}, {kParty, 40}});
    voucher(2, 14, day(4), "2", {{kParty, -15}, {kCash, 15}});
    clsDisplayAccBooks books;
    const auto rows = books.LoadAccVchRegister(14, kCash, day(1), day(30));
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:0::40:0", "2:0::15:0"}));
}

TEST_F(Registers, SundryRegisterSkipsZeroAmountsAndFollowsTheOptionExactly)
{
    constexpr qint32 kFreight = 9001;
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 9, 'Freight', 0)", {kFreight});
    invoice(db(), 1, 9, day(5), "1", 1000, 125);
    invoice(db(), 2, 2, day(6), "2", -500, 0);
    // Voucher 1 gets two freight lines, 30 and 0, and the zero one must give no row. Dates are day
    // 4 plus the code, matching the invoices posted above.
    for (auto [code, type, value] : {std::tuple{1, 9, 30.0}, std::tuple{2, 2, -20.0}, std::tuple{1, 9, 0.0}})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, Value1, Value3, CM7) "
                     "VALUES (10, ?, ?, ?, ?, ?, ?, 2.5, ?)",
                     {code, type, day(4 + code), QString::number(code), kFreight, value, kParty});
    clsDisplayAccBooks books;
    const auto sales = books.LoadSundryRegister(kFreight, day(1), day(30), "SALES", QString(), 0, QString());
    ASSERT_TRUE(sales);
    ASSERT_EQ(sales->size(), 1u);
    EXPECT_EQ(sales->front().AccountName(), "Ram Lal");
    // Debit is the invoice total, 1000 + 125; Credit is the line's Value3, and Amount its Value1
    // without sign.
    EXPECT_EQ(sales->front().Debit(), 1125);
    EXPECT_EQ(sales->front().Credit(), 2.5);
    EXPECT_EQ(sales->front().Amount(), 30);
    // The option is compared with its case: "SALES" keeps the sale alone, whereas "Sales" does not
    // restrict the register and lets the purchase in.
    const auto any = books.LoadSundryRegister(kFreight, day(1), day(30), "Sales", QString(), 0, QString());
    ASSERT_TRUE(any);
    EXPECT_EQ(summary(*any), (QStringList{"1:0:Ram Lal:1125:2.5", "2:0:Ram Lal:1125:2.5"}));
    EXPECT_EQ((*any)[1].Amount(), 20);
    // A sundry whose party is not set, or names no master, keeps its place without a name.
    for (const qint32 party : {0, 9999}) {
        SCOPED_TRACE(party);
        db().execute("UPDATE Trans2 SET CM7 = ? WHERE RecType = 10 AND VchCode = 2", {party});
        EXPECT_EQ(summary(books.LoadSundryRegister(kFreight, day(1), day(30), "Sales", QString(), 0, QString()).value()),
                  (QStringList{"1:0:Ram Lal:1125:2.5", "2:0::1125:2.5"}));
    }
}

TEST_F(Registers, SalesSummarySumsThePostingsOfEachMonth)
{
    // Cash sales in June and July, a credit sale in June.
    voucher(1, 9, day(5), "1", {{kCash, -100}, {kSales, 100, {}, kCash}});
    voucher(2, 9, day(20), "2", {{kParty, -50}, {kSales, 50, {}, kParty}});
    voucher(3, 27, day(2, 7), "3", {{kCash, -10}, {kSales, 10, {}, kCash}});
    // Of another type, so its 999 must not reach the June figures.
    voucher(4, 14, day(6), "4", {{kCash, -999}, {kParty, 999}});
    clsDisplayAccBooks books;
    const auto rows = books.LoadSalesSummary("M", 9, "-ALL-", "-ALL-", day(1), day(31, 7), QString(), 0, QString(),
                                             QString(), QString());
    ASSERT_TRUE(rows);
    // Debit sums the cash sales and Credit the sales on account, with the minus sign of the cash
    // and party lines. June has -100 and -50; July has -10 from the type 27 voucher, which counts
    // along with type 9.
    EXPECT_EQ(summary(*rows), (QStringList{"0:0:2007-06:-100:-50", "0:0:2007-07:-10:0"}));
}

} // namespace
