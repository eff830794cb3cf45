#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsDisplayExiseReports.h"

namespace {

// The excise registers on the books company: an item with its opening row of the year and a
// tax rate in its own D1, its stock lines, and excise entries of the three registers.
class ExciseData : public BooksTest
{
protected:
    static constexpr qint32 kExItem = 7001;

    void SetUp() override
    {
        BooksTest::SetUp();
        // D1 of the item holds its sale tax rate once its tax details are saved.
        db().execute("INSERT INTO Master (Code, MasterType, Name, D1, B11) VALUES (?, 6, 'Sandal', 12.5, 0)", {kExItem});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 6, '2007', 'OPBAL', 50)",
                     {kExItem});
    }
    // A voucher with one stock line of the item: signed quantity and amount; excise when
    // bedRate is given.
    void exLine(qint32 code, int vchType, const QDate& date, double quantity, double value, double bedRate = -1,
                double bed = 0, double aedRate = 0, double aed = 0, qint32 party = kParty)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, ExciseApplicable, "
                     "ExciseRate, ExcisableAmount, ExciseRate1, ExcisableAmount1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, vchType, date, QStringLiteral("X%1").arg(code), code, party, bedRate >= 0 ? -1 : 0,
                      qMax(bedRate, 0.0), bed, aedRate, aed});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "Value3, D6) VALUES (2, ?, ?, ?, ?, 1, ?, ?, ?, 1)",
                     {code, vchType, date, QStringLiteral("X%1").arg(code), kExItem, quantity, value});
    }
    // An excise entry: register, date, voucher kind (null when empty), voucher and amounts.
    void exEntry(qint32 code, int reg, const QDate& date, const QVariant& kind, qint32 trans, const QString& document,
                 double bedDebit, double bedCredit, double aedDebit, double aedCredit, const QVariant& number = {})
    {
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_VOUCHER_DATE, "
                     "EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
                     "EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_VOUCHER_NUMBER, EXISE_DETAIL_BED_RATE, "
                     "EXISE_DETAIL_AED_RATE, EXISE_DETAIL_APPLY_EXISE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 16, 2, "
                     "'Yes')",
                     {code, reg, date, kind, trans, document, bedDebit, bedCredit, aedDebit, aedCredit, number});
    }
    static QString exRow(const clsDisplayExiseReports& r)
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
            .arg(r.VoucherDate().toString("dd-MM"), r.VoucherNumber(), r.DocumentName(), r.AccountName(),
                 r.DutyDetail())
            .arg(r.QuantityIn())
            .arg(r.QuantityOut())
            .arg(r.Value())
            .arg(r.DutyAmount());
    }
};

TEST_F(ExciseData, DutyTextJoinsRatesAndAmountsWithoutBlanks)
{
    EXPECT_EQ(clsDisplayExiseReports::DutyText(16, 1600, 2, 32), "BED @ 16.00%,1600,AED @ 2.00%,32");
    clsDisplayExiseReports row;
    row.SetDuty(16, 1600, 2, 32.5);
    EXPECT_EQ(row.DutyDetail(), "BED @ 16.00%,1600,AED @ 2.00%,32.5");
    EXPECT_EQ(row.AEDAmount(), 32.5);
}

TEST_F(ExciseData, OpeningQuantityIsTheYearsOpeningRowAndTheLinesUpToTheDay)
{
    exLine(1, 2, day(20, 5), 5, 500);
    exLine(2, 9, day(5), -4, -800);
    clsDisplayExiseReports data;
    const struct
    {
        QDate at;
        double expected;
    } cases[] = {{day(31, 3), 50}, {day(19, 5), 50}, {day(20, 5), 55}, {day(5), 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        const auto balance = data.GetClosingBalance(kExItem, c.at);
        ASSERT_TRUE(balance);
        EXPECT_DOUBLE_EQ(*balance, c.expected);
    }
    // An item that is not there has nothing in hand.
    EXPECT_EQ(data.GetClosingBalance(9999, day(5)), 0.0);
}

TEST_F(ExciseData, RGIListsReceiptsAndIssuesWithTheVouchersDuty)
{
    exLine(3, 2, day(5), 10, 1000);
    exLine(4, 9, day(6), -4, -800, 16, 128, 2, 2.56);
    exLine(5, 9, day(6), -1, 0);
    exLine(6, 9, day(1, 7), -1, -10);
    clsDisplayExiseReports data;
    const auto rows = data.DisplayRGI_Register(kExItem, day(1), day(30));
    ASSERT_TRUE(rows);
    QStringList seen;
    for (const auto& r : *rows)
        seen << exRow(r) + "|" + r.VoucherType() + "|" + QString::number(r.TransCode());
    // The quantity is the line's own (Value1), a value of 0 an issue.
    EXPECT_EQ(seen, (QStringList{"05-06|X3||||10|0|0|0|2|3", "06-06|X4|||BED @ 16.00%,128,AED @ 2.00%,2.56|0|4|800|0|9|4",
                                 "06-06|X5||||0|1|0|0|9|5"}));
    EXPECT_EQ((*rows)[1].DutyDetail(), "BED @ 16.00%,128,AED @ 2.00%,2.56");
    EXPECT_EQ((*rows)[1].BEDAmount(), 128);
}

TEST_F(ExciseData, RG23AIRaisesOneFreshRowPerLineWithTheVouchersParty)
{
    exLine(3, 2, day(5), 10, 1000, -1, 0, 0, 0, kSupplier);
    exLine(4, 9, day(6), -4, -800);
    exLine(5, 9, day(7), -2, -400);
    exEntry(1, 2, day(6), QStringLiteral("9"), 4, "Invoice", 0, 128, 0, 2.56);
    clsDisplayExiseReports data;
    QStringList seen;
    data.DisplayRG23AIRegister = [&seen](const clsDisplayExiseReports& r) {
        seen << exRow(r) + "|" + r.VoucherType();
    };
    ASSERT_TRUE(data.DisplayRG23AI_Register(kExItem, day(1), day(30)));
    // The issue without a duty entry carries none over from the line before.
    EXPECT_EQ(seen, (QStringList{"05-06|X3||Shyam Traders||10|0|1000|0|2",
                                 "06-06|X4||Ram Lal|BED @ 16.00%,128,AED @ 2.00%,2.56|0|4|-800|0|9",
                                 "07-06|X5||Ram Lal||0|2|-400|0|9"}));
}

TEST_F(ExciseData, DutyAccountRegistersReadTheirEntries)
{
    exEntry(1, 5, day(1), QVariant(), 0, "BED Adjusted", 100, 0, 20, 0);
    exEntry(2, 5, day(30), QStringLiteral("Sale"), 7, "Invoice", 0, 50, 0, 5, QStringLiteral("S-7"));
    exEntry(3, 3, day(10), QStringLiteral("Purc"), 8, "Bill", 0, 30, 0, 0);
    exEntry(4, 2, day(10), QStringLiteral("Sale"), 9, "Invoice", 0, 40, 0, 4, QStringLiteral("S-9"));
    exEntry(5, 2, day(10), QStringLiteral("Sale"), 9, "Invoice", 0, 60, 0, 6);
    exEntry(6, 2, day(1, 7), QStringLiteral("Sale"), 10, "Invoice", 0, 60, 0, 6);
    clsDisplayExiseReports data;
    QStringList pla, rg23a, duty;
    data.DisplayPLARegister = [&pla](const clsDisplayExiseReports& r) { pla << exRow(r); };
    data.DisplayRG23AIIRegister = [&rg23a](const clsDisplayExiseReports& r) { rg23a << exRow(r); };
    // PLA: BED and AED together; an entry on the first and on the last day included.
    ASSERT_TRUE(data.DisplayPLA_Register(QStringLiteral("PLA"), day(1), day(30)));
    EXPECT_EQ(pla, (QStringList{"01-06||BED Adjusted|||0|120|0|0", "30-06|S-7|Invoice|||55|0|0|0"}));
    pla.clear();
    ASSERT_TRUE(data.DisplayPLA_Register(QStringLiteral("RG23C-II"), day(1), day(30)));
    EXPECT_EQ(pla, QStringList{"10-06||Bill|||30|0|0|0"});
    ASSERT_TRUE(data.DisplayRG23AII_Register(day(1), day(30)));
    EXPECT_EQ(rg23a, (QStringList{"10-06|S-9|Invoice|||40|0|0|4", "10-06||Invoice|||60|0|0|6"}));
    // The duty register: sales and adjustments of every register, one row per date, document
    // and voucher; a purchase's entry is left out.
    data.DisplayRG23AIIRegister = [&duty](const clsDisplayExiseReports& r) { duty << exRow(r); };
    ASSERT_TRUE(data.DisplayExiseDutyRegister(day(1), day(30)));
    EXPECT_EQ(duty, (QStringList{"01-06||BED Adjusted|||0|100|20|0", "10-06||Invoice|||100|0|0|10",
                                 "30-06||Invoice|||50|0|0|5"}));
}

TEST_F(ExciseData, ARegisterThatFailsReportsAndSaysSo)
{
    MessageScript messages;
    db().execute("DROP TABLE EXISE_DETAIL");
    clsDisplayExiseReports data;
    int rows = 0;
    data.DisplayPLARegister = [&rows](const clsDisplayExiseReports&) { ++rows; };
    EXPECT_FALSE(data.DisplayPLA_Register(QStringLiteral("PLA"), day(1), day(30)));
    EXPECT_FALSE(data.DisplayExiseDutyRegister(day(1), day(30)));
    EXPECT_EQ(rows, 0);
    db().execute("DROP TABLE Trans21");
    EXPECT_FALSE(data.GetClosingBalance(kExItem, day(5)));
    EXPECT_FALSE(messages.shown().empty());
}

} // namespace
