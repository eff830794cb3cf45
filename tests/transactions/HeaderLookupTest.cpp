/*
 * Checks the lookups that clsTransInvoiceMaster offers an entry window: last bill, last date, last
 * narration, latest vouchers, customer list and values of a party's master. The rows are written
 * straight into the tables, not saved through the class, so codes, dates and numbers can disagree
 * on purpose. Each lookup is asked first with nothing to find or with an unknown code, and must
 * then return an empty or zero result.
 */
#include "InvoiceFixture.h"

namespace {

class HeaderLookupTest : public InvoiceTest
{
protected:
    void add(long code, int type, long series, const QDate& date, const QString& number, double bill,
             const QString& narration = QString(), qint32 party = kParty)
    {
        // The automatic number comes from the class's own AutoVchNo, so it agrees with the text
        // number as it would after a save.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo, MasterCode1, "
                     "D102, Narration1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {qint64(code), type, qint64(series), date, number, clsTransInvoiceMaster::AutoVchNo(number),
                      party, bill, narration});
    }
    clsTransInvoiceMaster header;
};

TEST_F(HeaderLookupTest, LastBillLastDateAndLastNarration)
{
    EXPECT_EQ(header.LastBillDetail(9), QString());
    EXPECT_EQ(header.GetLastEntryDate(9), QString());
    EXPECT_EQ(header.GetLastNarrationAcc(kParty, 9), QString());

    // Dated before the open year: the last bill and last date must pass it over, while the
    // narration lookup may reach back to it.
    add(1, 9, 559, QDate(2006, 5, 1), "1", 10, "last year's");
    add(2, 9, 559, QDate(2007, 6, 1), "6", 500, "");
    add(3, 9, 559, QDate(2007, 6, 1), "7", 125000, "");
    // Entered later with an earlier date; another type; the next year.
    add(4, 9, 559, QDate(2007, 5, 1), "8", 90, "");
    add(5, 2, 552, QDate(2007, 9, 1), "9", 70, "purchase");
    add(6, 9, 559, QDate(2008, 4, 2), "1", 70, "");

    // Vouchers 2 and 3 share the latest date of the year and the later one wins. Voucher 4 has a
    // higher code but an earlier date, so the date decides first. The amount is grouped the Indian
    // way: 125000 becomes 1,25,000.00.
    EXPECT_EQ(header.LastBillDetail(9), QStringLiteral("Last Bill : 7 Amt : 1,25,000.00"));
    EXPECT_EQ(header.GetLastEntryDate(9), QStringLiteral("01/06/2007"));
    // Vouchers without a narration are passed over, whatever the year.
    EXPECT_EQ(header.GetLastNarrationAcc(kParty, 9), QStringLiteral("last year's"));
    EXPECT_EQ(header.GetLastNarrationAcc(kSalesAcc, 9), QString());
    EXPECT_EQ(header.GetLastNarrationAcc(kParty, 2), QStringLiteral("purchase"));
}

TEST_F(HeaderLookupTest, LastVouchersAreThoseCreatedLast)
{
    QStringList got;
    header.Events().LoadLastVouhcerDetail = [&](QString& date, QString& number, QString& party, double& amount,
                                                long& code) {
        got << QStringLiteral("%1 %2 %3 %4 %5").arg(date, number, party).arg(amount).arg(code);
    };
    // Goes in as the number of vouchers wanted; 0 is replaced by the default of 5.
    long count = 0;
    header.LoadLastVouhcerDetail(9, 0, count);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(got.isEmpty());

    // Dates run against the codes: voucher 1 is of 19 July and voucher 6 of 14 July, so sorting by
    // date would give the opposite order. Odd codes get series 559, even ones 600.
    for (int i = 1; i <= 6; ++i)
        add(i, 9, i % 2 ? 559 : 600, QDate(2007, 7, 20 - i), QString::number(i), i * 10);
    // A party without a master row is not listed.
    add(7, 9, 559, QDate(2007, 7, 1), "7", 70, QString(), 99999);
    count = 0;
    header.LoadLastVouhcerDetail(9, 0, count);
    // Voucher 7 is the newest but has no party to show, and it must not use up one of the five
    // places: 6 down to 2 are listed.
    EXPECT_EQ(got, (QStringList{"14/07/2007 6 Ram Lal 60 6", "15/07/2007 5 Ram Lal 50 5", "16/07/2007 4 Ram Lal 40 4",
                                "17/07/2007 3 Ram Lal 30 3", "18/07/2007 2 Ram Lal 20 2"}));
    got.clear();
    count = 10;
    // A series of 559 keeps only the odd codes, while 0 above took every series. Ten are asked for
    // and three exist.
    header.LoadLastVouhcerDetail(9, 559, count);
    EXPECT_EQ(got, (QStringList{"15/07/2007 5 Ram Lal 50 5", "17/07/2007 3 Ram Lal 30 3", "19/07/2007 1 Ram Lal 10 1"}));
}

TEST_F(HeaderLookupTest, CustomerListAndMasterValues)
{
    QList<QStringList> rows;
    PickListLayout layout;
    header.LoadCustomerList(rows, layout);
    // The single character with code 20, not the text "20".
    const QString marker(QChar(20));
    const QList<QStringList> fixed{{marker + " None", "0"}, {marker + " Customer Detail", "0"}};
    EXPECT_EQ(rows, fixed);
    ASSERT_EQ(layout.columns.size(), 4u);
    EXPECT_EQ(layout.columns[0].width, 2200);
    EXPECT_TRUE(layout.columns[1].hidden);
    EXPECT_EQ(layout.columns[2].width, 1200);
    EXPECT_EQ(layout.columns[3].width, 1600);

    addMaster(9101, 105, "Udaipur", 0);
    addMaster(9102, 105, "Ajmer", 0);
    // The first three customers are complete. The other three each lack one condition: a city, an
    // address row, or being still in use.
    const struct
    {
        qint32 code;
        const char* name;
        qint32 city;
        bool address;
        bool discontinued;
    } customers[] = {{9201, "Zoya", 9102, true, false},   {9202, "Amit", 9101, true, false},
                     {9203, "Bina", 9102, true, false},   {9204, "No City", 0, true, false},
                     {9205, "No Address", 9101, false, false}, {9206, "Gone", 9101, true, true}};
    for (const auto& c : customers) {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM4, B11) VALUES (?, 109, ?, ?, ?)",
                     {c.code, c.name, c.city, c.discontinued});
        if (c.address)
            db().execute("INSERT INTO MasterAddressInfo (MasterCode, S11, S14) VALUES (?, '0141-22', '98290')",
                         {c.code});
    }
    // The list still holds the fixed rows of the first call, so the expected result also shows
    // that it is emptied before filling.
    header.LoadCustomerList(rows, layout);
    // Sorted by city, then by name. The last column joins S11 and S14 with a hyphen.
    const QList<QStringList> listed{{"Bina", "9203", "Ajmer", "0141-22-98290"},
                                    {"Zoya", "9201", "Ajmer", "0141-22-98290"},
                                    {"Amit", "9202", "Udaipur", "0141-22-98290"}};
    EXPECT_EQ(rows, fixed + listed);

    // CM4 held the city for the customers above; for a party account it holds the sale or purchase
    // account.
    db().execute("UPDATE Master SET CM4 = ?, D2 = 5000.5 WHERE Code = ?", {kSalesAcc, kParty});
    EXPECT_EQ(header.GetSalePurchAccCode(kParty), kSalesAcc);
    EXPECT_DOUBLE_EQ(header.GetAccountCreditLimit(kParty), 5000.5);
    EXPECT_EQ(header.GetSalePurchAccCode(99999), 0);
    EXPECT_DOUBLE_EQ(header.GetAccountCreditLimit(99999), 0);
}

} // namespace
