/*
 * Saves vouchers through the invoice window and checks what the voucher lists return: which
 * vouchers pass the date, number, due date, series and centre filters, in what order, and how a
 * row reads. voucher() stores the data and returns its code, the list object queries it, and
 * table() turns a record set into text so that a whole list is compared at once. The production
 * list comes back as line objects, so its test reads them one by one.
 */
#include "InvoiceFixture.h"

namespace {

// These bounds take in every voucher date used here, so a call given both leaves the choice to its
// other filters.
const QDate kYearStart(2007, 4, 1);
const QDate kYearEnd(2008, 3, 31);

class VoucherListTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S24) VALUES (?, 'Jaipur')", {kParty});
    }
    // The sales list shows the bill amount 118, not the amount 100. A sale that is not cancelled
    // falls due 30 days after its date, 2 May giving 1 June; other vouchers get an empty due date.
    // A failed save fails the test but still returns the header's code.
    long voucher(int type, const QDate& date, const QString& number, std::vector<GridLine> lines,
                 bool cancelled = false, qint32 account = kParty)
    {
        InvoiceWindow w;
        w.lines = std::move(lines);
        w.setHeader(type, date, 100, 118, number);
        w.header.setAccountCode(account);
        w.header.setIsCancelled(cancelled);
        w.header.setPaymentDueDate(type == 9 && !cancelled ? date.addDays(30).toString("dd/MM/yyyy") : QString());
        EXPECT_TRUE(w.save(1)) << number.toStdString();
        return w.header.Code();
    }
    // The rows of a record set, their cells joined by "|".
    static QStringList table(const std::shared_ptr<dbRecordset>& rs, int columns)
    {
        // A null record set becomes the one row "null", so it cannot pass for an empty list.
        QStringList out;
        if (!rs)
            return {"null"};
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < columns; ++i)
                cells << rs->Value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
    clsTransInvoiceDetail list;
};

TEST_F(VoucherListTest, SalesListByDatesByNumbersAndByDueDate)
{
    const long first = voucher(9, QDate(2007, 5, 2), "1", {GridLine{}});
    const long second = voucher(9, QDate(2007, 5, 20), "5", {GridLine{}}, true);
    const long third = voucher(9, QDate(2007, 6, 1), "S-7", {GridLine{}});
    // Not listed: another type. Listed: a party without an address row (its place stays empty).
    voucher(2, QDate(2007, 5, 2), "1", {GridLine{}});
    const long noAddress = voucher(9, QDate(2007, 5, 3), "2", {GridLine{}}, false, kSalesAcc);

    const QString a = QString::number(first), b = QString::number(second), c = QString::number(third);
    const QString d = QString::number(noAddress);
    // Rows come by date: noAddress was saved last but stands second. A cancelled sale keeps its
    // place and amount and is marked after the party's name.
    EXPECT_EQ(table(list.GetState(9, 0, kYearStart, kYearEnd, 0, 0, 0), 5),
              (QStringList{"02-05-2007|1|Ram Lal|118.00|" + a, "03-05-2007|2|Account 6002|118.00|" + d,
                           "20-05-2007|5|Ram Lal(CANCELLD)|118.00|" + b, "01-06-2007|S-7|Ram Lal|118.00|" + c}));
    EXPECT_EQ(table(list.GetState(9, 0, QDate(2007, 5, 10), QDate(2007, 5, 31), 0, 0, 0), 2),
              QStringList{"20-05-2007|5"});
    // From number 5 to the end of the year, whatever the dates say.
    EXPECT_EQ(table(list.GetState(9, 0, kYearEnd, kYearEnd, 0, 5, 0), 2), (QStringList{"20-05-2007|5", "01-06-2007|S-7"}));
    // Both numbers belong to the range; a last number of 0, as above, leaves it open.
    EXPECT_EQ(table(list.GetState(9, 0, kYearStart, kYearEnd, 0, 1, 5), 2),
              (QStringList{"02-05-2007|1", "03-05-2007|2", "20-05-2007|5"}));
    // By due date: only vouchers that have one, within the range.
    EXPECT_EQ(table(list.GetState(9, 0, QDate(2007, 6, 1), QDate(2007, 6, 30), 0, 0, 0, "PAYMENT_DUE"), 2),
              (QStringList{"02-05-2007|1", "03-05-2007|2"}));
    // Over the whole year the sale of 1 June appears too, due on 1 July; the cancelled one has no
    // due date and stays out.
    EXPECT_EQ(table(list.GetState(9, 0, kYearStart, kYearEnd, 0, 0, 0, "PAYMENT_DUE"), 2),
              (QStringList{"02-05-2007|1", "03-05-2007|2", "01-06-2007|S-7"}));
    // Series and material centre narrow the list; 0 lists all.
    EXPECT_EQ(table(list.GetState(9, 558, kYearStart, kYearEnd, 0, 0, 0), 2), QStringList());
    // Series 559 does match these sales, as the next call shows, so the centre alone empties this
    // list.
    EXPECT_EQ(table(list.GetState(9, 559, kYearStart, kYearEnd, kCentreB, 0, 0), 2), QStringList());
    EXPECT_EQ(table(list.GetState(9, 559, kYearStart, kYearEnd, kCentreA, 0, 0), 2).size(), 4);
}

TEST_F(VoucherListTest, StockTransferLinesAreListedOnceAndACancelledTransferNot)
{
    const long code = voucher(5, QDate(2007, 5, 2), "1",
                              {GridLine{kItem[0], 1}, GridLine{kItem[1], 2}, GridLine{kItem[2], 3}}, false, kCentreB);
    // Its date is within the range, so only the cancelling keeps it out, unlike a cancelled sale.
    voucher(5, QDate(2007, 5, 3), "2", {GridLine{kItem[0], 4}}, true, kCentreB);
    const QString c = QString::number(code);
    EXPECT_EQ(table(list.GetState1(5, 0, kYearStart, kYearEnd, 0, 0, 0), 8),
              (QStringList{"02-05-2007|1|Centre B|Centre A|Item 0|1|Pcs.|" + c,
                           "02-05-2007|1|Centre B|Centre A|Item 1|2|Pcs.|" + c,
                           "02-05-2007|1|Centre B|Centre A|Item 2|3|Pcs.|" + c}));
}

// A transfer line typed in Pcs. of an item kept in Box: its quantity, kept in Box, is listed
// with Box.
TEST_F(VoucherListTest, AStockTransferLineInAnotherUnitIsListedWithTheItemsUnit)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (7790, 8, 'Box')");
    db().execute("UPDATE Master SET CM1 = 7790 WHERE Code = ?", {kItem[2]});
    const long code = voucher(5, QDate(2007, 5, 2), "1", {GridLine{kItem[2], 3}}, false, kCentreB);
    EXPECT_EQ(table(list.GetState1(5, 0, kYearStart, kYearEnd, 0, 0, 0), 8),
              QStringList{"02-05-2007|1|Centre B|Centre A|Item 2|3|Box|" + QString::number(code)});
}

TEST_F(VoucherListTest, ProductionLinesInLineOrderWithMaterialsNegative)
{
    GridLine made1{kItem[0], 2}, made2{kItem[1], 3}, used1{kItem[2], 4}, used2{kItem[0], 5}, used3{kItem[1], 6};
    // Items 0 and 1 are both made and used, so the item cannot tell the two sides apart; the
    // materials carry serials from 501.
    used1.serial = 501;
    used2.serial = 502;
    used3.serial = 503;
    const long code = voucher(6, QDate(2007, 5, 2), "1", {made1, made2, used1, used2, used3});
    voucher(6, QDate(2007, 5, 3), "2", {made1}, true);

    const auto lines = list.GetStateProduction(6, 0, kYearStart, kYearEnd, 0, 0, 0);
    QStringList got;
    for (const auto& line : lines) {
        EXPECT_EQ(line->Code(), code);
        EXPECT_EQ(line->VchDate(), QDate(2007, 5, 2));
        // AccountName holds the unit's name in these line objects.
        got << QStringLiteral("%1:%2:%3").arg(line->ItemName()).arg(line->BilledQuantity()).arg(line->AccountName());
    }
    EXPECT_EQ(got, (QStringList{"Item 0:2:Pcs.", "Item 1:3:Pcs.", "Item 2:-4:Pcs.", "Item 0:-5:Pcs.",
                                "Item 1:-6:Pcs."}));
    EXPECT_TRUE(list.GetStateProduction(6, 0, QDate(2007, 6, 1), kYearEnd, 0, 0, 0).empty());
}

} // namespace
