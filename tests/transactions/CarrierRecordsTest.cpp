/*
 * Checks the carrier invoice records against a real database: what a save writes, what a load
 * gives back, and what is left after a change, a failure or a deletion. Most tests fill a
 * CarrierWindow, save it through the event chain and compare the stored rows as text. Tests of
 * refusals and failures take a snapshot of the database first and expect it to be unchanged
 * afterwards. The others call the line record directly for item defaults, the voucher list,
 * whole-voucher deletion and the range of line numbers.
 */
#include "CarrierRecordsFixture.h"
#include "TestDates.h"

#include "MessageScript.h"
#include "clsBalanceBooks.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "db/dvError.h"

namespace {

class CarrierRecordsTest : public CarrierTest
{
protected:
    // A carrier invoice of three lines (one a description only) and two sundries.
    void fill(CarrierWindow& w, const QString& number = QStringLiteral("CR/0015"))
    {
        // The second line has 1.5 actual but 1 billed, so a mix-up of the two quantities shows in
        // the stored row. The amounts make up the bill below: 100 + 40 + 25 is 165, plus 20 and
        // less 5 gives 180.
        w.lines = {CarrierLine{kItem[0], 2, 2, 50, 100, QString(), kCarrierShade},
                   CarrierLine{kItem[1], 1.5, 1, 40, 40},
                   CarrierLine{0, 1, 1, 25, 25, QStringLiteral("Loading charges")}};
        w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 20}, GridSundry{kFreight, QStringLiteral("S"), 5}};
        w.setHeader(kDate, number, 180);
    }

    // The voucher's Trans2 rows as "RecType:SrNumber:MasterCode1:Value1:Value3:D6".
    QStringList carrierRows(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT RecType, SrNumber, MasterCode1, Value1, Value3, D6 FROM Trans2 WHERE VchCode = ? "
                             "ORDER BY RecType, SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            // Each cell goes through a double and is printed with six significant digits, so 100
            // stays "100" and 1.5 stays "1.5". A code of seven digits would turn into exponent
            // form and no longer match.
            for (int i = 0; i < 6; ++i)
                cells << QString::number(rs->Value(i).toDouble());
            out << cells.join(':');
        }
        return out;
    }
    // Rebuilds the books and returns the balances that result, so that they can be compared with
    // those kept up to date by the saves.
    QStringList rewritten()
    {
        clsBalanceBooks books;
        EXPECT_TRUE(books.RewriteBooks());
        return balances();
    }
};

TEST_F(CarrierRecordsTest, SaveLoadModifyAndDeleteRoundTripAgainstTheStoredRows)
{
    // Taken before the first save, as the reference for every later balance check in this test.
    const QStringList balancesBefore = balances();
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    // The header's result doesn't carry those of the later stages, so they are checked on their
    // own.
    ASSERT_TRUE(w.linesSaved && w.sundriesSaved);
    const long code = w.header.Code();

    auto rs = db().query("SELECT VchType, VchNo, AutoVchNo, Narration1, Narration2, CM5, D102, Stamp, CreatedBy "
                         "FROM Trans1 WHERE VchCode = ?",
                         {qint64(code)});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toInt(), 34);
    EXPECT_EQ(rs->Value(1).toString(), "CR/0015");
    // The automatic number is the numeric tail of the voucher number: "CR/0015" gives 15.
    EXPECT_EQ(rs->Value(2).toInt(), 15);
    EXPECT_EQ(rs->Value(3).toString(), "By lorry");
    EXPECT_EQ(rs->Value(4).toString(), "Goods at owner's risk");
    EXPECT_EQ(rs->Value(5).toInt(), kCarrierCustomer);
    EXPECT_DOUBLE_EQ(rs->Value(6).toDouble(), 180);
    // The stamp starts at 1 on a new voucher and is expected to be 2 after the modification
    // further down.
    EXPECT_EQ(rs->Value(7).toInt(), 1);
    EXPECT_EQ(rs->Value(8).toString(), "Asha");
    // Lines keep their own signs (no stock movement), sundries follow; nothing else.
    EXPECT_EQ(carrierRows(code),
              (QStringList{QStringLiteral("6:1:%1:2:100:2").arg(kItem[0]), QStringLiteral("6:2:%1:1.5:40:1").arg(kItem[1]),
                           "6:3:0:1:25:1", QStringLiteral("10:1:%1:20:0:0").arg(kFreight),
                           QStringLiteral("10:2:%1:5:0:0").arg(kFreight)}));
    // A carrier invoice posts nothing.
    EXPECT_EQ(balances(), balancesBefore);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Excise"), 0);

    // A second window is used so that nothing left in the saving one can pass for loaded data.
    CarrierWindow loaded;
    loaded.header.setVchType(34);
    loaded.header.setCode(code);
    loaded.header.Load1();
    EXPECT_EQ(loaded.header.VchNumber(), "CR/0015");
    EXPECT_EQ(loaded.header.LongNarration(), "Goods at owner's risk");
    EXPECT_EQ(loaded.header.CustomerCode(), kCarrierCustomer);
    EXPECT_EQ(loaded.header.CustomerName(), "Mohan");
    ASSERT_EQ(loaded.loadedLines.size(), 3u);
    EXPECT_EQ(loaded.loadedLines[0].item, kItem[0]);
    EXPECT_EQ(loaded.loadedLines[0].shade, kCarrierShade);
    EXPECT_DOUBLE_EQ(loaded.loadedLines[1].quantity, 1.5);
    EXPECT_DOUBLE_EQ(loaded.loadedLines[1].billed, 1);
    EXPECT_EQ(loaded.loadedLines[2].description, "Loading charges");
    // Item, unit and shade names are joined by slashes. The second line has no shade, so its text
    // ends in a slash; the third has no item either, so only the unit name stands between the two
    // slashes.
    EXPECT_EQ(loaded.loadedLineNames, (QStringList{"Item 0/" + db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString() + "/Blue",
                                                   "Item 1/" + db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString() + "/",
                                                   "/" + db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString() + "/"}));
    ASSERT_EQ(loaded.loadedSundries.size(), 2u);
    // "Per Size Qty" is stored and read back, not refused.
    EXPECT_EQ(loaded.loadedSundries[1].type, "SS");

    // Modified as the window does it: the loaded lines given back, one fewer, one sundry.
    loaded.lines = loaded.loadedLines;
    // Drops the description line. With 100 + 40 left and a single sundry of 30, the new bill is
    // 170.
    loaded.lines.pop_back();
    loaded.sundries = {GridSundry{kFreight, QStringLiteral("A"), 30}};
    loaded.setHeader(kDate, QStringLiteral("CR/0015"), 170);
    ASSERT_TRUE(loaded.save(2));
    // The rows must be replaced and not added to: neither the old third line nor the old second
    // sundry may remain.
    EXPECT_EQ(carrierRows(code),
              (QStringList{QStringLiteral("6:1:%1:2:100:2").arg(kItem[0]), QStringLiteral("6:2:%1:1.5:40:1").arg(kItem[1]),
                           QStringLiteral("10:1:%1:30:0:0").arg(kFreight)}));
    EXPECT_EQ(db().scalar("SELECT Stamp FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), 2);
    // The creator is kept when the voucher is modified.
    EXPECT_EQ(db().scalar("SELECT CreatedBy FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString(), "Asha");
    EXPECT_EQ(balances(), balancesBefore);
    EXPECT_EQ(rewritten(), balancesBefore);

    bool deleted = false;
    // Only the line record's Delete is chained here, yet the check below expects the sundry rows
    // to be gone too.
    loaded.header.Events().Deleted = [&] { deleted = loaded.detail.Delete(); };
    ASSERT_TRUE(loaded.header.Delete());
    EXPECT_TRUE(deleted);
    EXPECT_EQ(carrierRows(code), QStringList());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    EXPECT_EQ(balances(), balancesBefore);
}

TEST_F(CarrierRecordsTest, AFailureAfterTheLinesLeavesTheStoredVoucherAsItWas)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    // A snapshot of the stored data after the good save, which both failed saves below must leave
    // untouched.
    const QStringList stored = everything();

    // Modified, but the second sundry cannot be read: nothing of the change stays.
    w.lines.pop_back();
    // The number is changed along with the lines, so the comparison also covers the header row,
    // not just the rows below it.
    w.header.setVchNumber(QStringLiteral("16"));
    // The first sundry goes through and the second one throws, so the failure comes with header,
    // lines and one sundry already handled.
    w.throwAtSundry = 2;
    {
        MessageScript script;
        EXPECT_FALSE(w.save(2));
    }
    // The line stage reports success although the save as a whole fails. The unchanged snapshot
    // therefore shows that work already done was undone, not that it was never begun.
    EXPECT_TRUE(w.linesSaved);
    EXPECT_FALSE(w.sundriesSaved);
    EXPECT_EQ(everything(), stored);

    // A new voucher failing the same way leaves no trace either.
    CarrierWindow fresh;
    fill(fresh, QStringLiteral("17"));
    // Fails on the very first sundry this time, with a voucher that has no earlier state to fall
    // back on.
    fresh.throwAtSundry = 1;
    {
        MessageScript script;
        EXPECT_FALSE(fresh.save(1));
    }
    EXPECT_EQ(everything(), stored);
}

TEST_F(CarrierRecordsTest, SavingTheLinesAloneKeepsTheSundries)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();

    w.lines = {CarrierLine{kItem[2], 4, 4, 10, 40}};
    // The full save left the cursor at 2, after its two sundries. Without this reset, reading the
    // single new line would be out of range and throw.
    w.fed = 0;
    // Unhooks the sundry stage, so that only the line record writes. It still holds the voucher's
    // code and keys from the save before.
    w.detail.Events().Saved = nullptr;
    ASSERT_TRUE(w.detail.Save());
    // One line replaces the three, while the rows of type 10 stay as they were. A line save may
    // clear only its own record type.
    EXPECT_EQ(carrierRows(code),
              (QStringList{QStringLiteral("6:1:%1:4:40:4").arg(kItem[2]), QStringLiteral("10:1:%1:20:0:0").arg(kFreight),
                           QStringLiteral("10:2:%1:5:0:0").arg(kFreight)}));
}

TEST_F(CarrierRecordsTest, ACancelledVoucherCarriesRaisedRecordTypesAndStillLoads)
{
    CarrierWindow w;
    fill(w);
    // The flag is set on the header alone; the feeding handlers copy it to each line and sundry.
    w.header.setIsCancelled(true);
    ASSERT_TRUE(w.save(1));
    // Cancelling adds 100 to the record type, so lines move from 6 to 106 and sundries from 10 to
    // 110. None may be left below 100.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 106"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 110"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType < 100"), 0);

    CarrierWindow loaded;
    // Only the code is set, without a voucher type, and the load still has to find the raised
    // rows.
    loaded.header.setCode(w.header.Code());
    loaded.header.Load1();
    EXPECT_TRUE(loaded.header.IsCancelled());
    EXPECT_EQ(loaded.loadedLines.size(), 3u);
    EXPECT_EQ(loaded.loadedSundries.size(), 2u);
}

TEST_F(CarrierRecordsTest, ALoadOfAMissingVoucherKeepsNothingOfThePreviousOne)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));

    CarrierWindow other;
    other.header.setCode(w.header.Code());
    other.header.Load1();
    ASSERT_EQ(other.header.LongNarration(), "Goods at owner's risk");
    // Only one voucher is stored, so a code 50 higher has none. The same record is used again on
    // purpose, since its fields still hold the values of the first load.
    other.header.setCode(w.header.Code() + 50);
    other.header.Load1();
    EXPECT_EQ(other.header.LongNarration(), "");
    EXPECT_EQ(other.header.VchNumber(), "");
    EXPECT_EQ(other.header.AccountCode(), 0);
    EXPECT_TRUE(other.loadedLines.empty());
}

TEST_F(CarrierRecordsTest, NumbersAndLookUpsCountCarrierVouchersOfTheYear)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    CarrierWindow earlier;
    fill(earlier, QStringLiteral("40"));
    // Replaces the date that fill has just set, which puts this voucher before the open year.
    earlier.setHeader(QDate(2007, 3, 31), QStringLiteral("40"), 10);
    ASSERT_TRUE(earlier.save(1));

    // The highest number of the open year is 15, so the next is 16. Counting the earlier voucher
    // would give 41.
    EXPECT_EQ(w.header.NextVoucherNumber(34, 0), 16);
    EXPECT_EQ(w.header.ValidVoucherNumber(34, 0, QStringLiteral("CR/0015")), w.header.Code());
    // The number exists, but only outside the open year, so the look-up answers 0 as for one not
    // found.
    EXPECT_EQ(w.header.ValidVoucherNumber(34, 0, QStringLiteral("40")), 0);
    // A quote in the number has to be treated as plain text: the look-up finds nothing and doesn't
    // break the query.
    EXPECT_EQ(w.header.ValidVoucherNumber(34, 0, QStringLiteral("CR'15")), 0);
    EXPECT_EQ(w.header.LastBillDetail(34), "Last Bill : CR/0015 Amt : 180.00");
    EXPECT_EQ(w.header.GetLastNarrationAcc(kParty, 34), "By lorry");
    EXPECT_EQ(w.header.DuplicateVoucherNumber(34), "Ask for");
}

TEST_F(CarrierRecordsTest, ItemDefaultsTakeThePriceOfTheVoucherTypesSide)
{
    clsTransCarrierDetail detail;
    QStringList told;
    detail.Events().LoadItemDetail = [&](long& unit, QString& unitName, double& price, double& mrp, QString& type,
                                         long& sale, long& purchase, long& taxable, double& discount, double& quantity,
                                         double& tax) {
        // In order: unit, whether a unit name came, price, MRP, type, whether both the sale and
        // purchase accounts match, taxable, discount, then quantity and tax together in the last
        // place.
        told << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                    .arg(unit)
                    .arg(unitName.isEmpty() ? "-" : "unit")
                    .arg(price)
                    .arg(mrp)
                    .arg(type.isEmpty() ? "-" : type)
                    .arg(sale == kItemSales[0] && purchase == kItemPurchase[0])
                    .arg(taxable)
                    .arg(discount)
                    .arg(QString::number(quantity) + "," + QString::number(tax));
    };
    // With 1 the price comes from the item master; the next test uses 2 to get the last price.
    company->ConfigVoucherEntry()->setLastPrice(1);
    const struct
    {
        // Types 34 and 13 expect the master's D4, 9.75, while 12 and 9 expect D3, 12.5. The other
        // defaults are the same on both sides.
        long type;
        const char* expected;
    } cases[] = {{34, "405|unit|9.75|15|-|1|1|2|3,5"}, {13, "405|unit|9.75|15|-|1|1|2|3,5"},
                 {12, "405|unit|12.5|15|-|1|1|2|3,5"}, {9, "405|unit|12.5|15|-|1|1|2|3,5"}};
    for (const auto& c : cases) {
        // Emptied for each case, so comparing with a one-entry list also proves that the event
        // fired exactly once.
        told.clear();
        long account = kParty, item = kItem[0], type = c.type;
        detail.LoadItemDetail(account, item, type);
        EXPECT_EQ(told, QStringList{QString::fromLatin1(c.expected)}) << c.type;
    }
    // No item, or a master of another kind: nothing told.
    for (long item : {0L, long(kParty)}) {
        // Zero stands for no item, and kParty is a real code that belongs to an account. Both have
        // to be turned down without the event firing.
        told.clear();
        long account = kParty, type = 34;
        detail.LoadItemDetail(account, item, type);
        EXPECT_TRUE(told.isEmpty());
    }
    // An item without a unit comes with an empty unit name.
    db().execute("UPDATE Master SET CM1 = 0 WHERE Code = ?", {kItem[0]});
    told.clear();
    long account = kParty, item = kItem[0], type = 34;
    detail.LoadItemDetail(account, item, type);
    EXPECT_EQ(told, QStringList{"0|-|9.75|15|-|1|1|2|3,5"});
}

TEST_F(CarrierRecordsTest, ItemDefaultsTakeTheLastPriceWhenTheSettingsAskForIt)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    clsTransCarrierDetail detail;
    // A price that no case expects, so an event that never fires can't pass the check.
    double told = -1;
    detail.Events().LoadItemDetail = [&](long&, QString&, double& price, double&, QString&, long&, long&, long&, double&,
                                         double&, double&) { told = price; };
    company->ConfigVoucherEntry()->setLastPrice(2);
    long account = kParty, item = kItem[0], type = 34;
    detail.LoadItemDetail(account, item, type);
    // 50 is the price of this item on the voucher just saved, and it wins over the master's 9.75.
    EXPECT_DOUBLE_EQ(told, 50);
    // Never used on the type: the master's price.
    item = kItem[0];
    // The only saved voucher has type 34, so there is no last price for 13. As told still holds
    // 50, getting 9.75 also shows that the event fired again.
    type = 13;
    detail.LoadItemDetail(account, item, type);
    EXPECT_DOUBLE_EQ(told, 9.75);
}

TEST_F(CarrierRecordsTest, TheVoucherListTakesANumberRangeOfTheYearOrTheDates)
{
    for (const char* number : {"3", "5", "8"}) {
        CarrierWindow w;
        fill(w, QString::fromLatin1(number));
        // Wrapped in a QByteArray to compare the text; two plain char pointers would be compared
        // by address.
        w.header.setIsCancelled(QByteArray(number) == "8");
        ASSERT_TRUE(w.save(1));
    }
    CarrierWindow lastYear;
    fill(lastYear, QStringLiteral("9"));
    // Number 9 lies above the range starts used below, so it would turn up there if the range
    // weren't held to the open year.
    lastYear.setHeader(QDate(2007, 3, 1), QStringLiteral("9"), 10);
    ASSERT_TRUE(lastYear.save(1));

    clsTransCarrierDetail detail;
    // Puts each voucher as number, an x if cancelled, account name and amount, in the order of the
    // list.
    const auto numbers = [](const std::vector<std::shared_ptr<clsTransCarrierDetail>>& list) {
        QStringList out;
        for (const auto& v : list)
            out << v->VchNumber() + (v->IsCancelled() ? "x" : "") + ":" + v->AccountName() + ":" +
                       QString::number(v->Amount());
        return out;
    };
    // From number 5 on in the open year, whatever the dates say.
    EXPECT_EQ(numbers(detail.GetState(34, 0, QDate(2007, 1, 1), QDate(2007, 1, 2), 0, 5, 0)),
              (QStringList{"5:Ram Lal:180", "8x:Ram Lal:180"}));
    // Both ends of the number range are included, and an upper end of 0, as in the call before,
    // leaves it open.
    EXPECT_EQ(numbers(detail.GetState(34, 0, QDate(), QDate(), 0, 3, 5)), (QStringList{"3:Ram Lal:180", "5:Ram Lal:180"}));
    // By dates, last year's voucher included.
    EXPECT_EQ(numbers(detail.GetState(34, 0, QDate(2007, 3, 1), kDate, 0, 0, 0)).size(), 4);
    // The vouchers were saved under kCentreA, so asking for another centre finds none, while 0 in
    // that place takes them all.
    EXPECT_TRUE(detail.GetState(34, 0, QDate(2007, 3, 1), kDate, kCentreB, 0, 0).empty());
    // A voucher whose party is no master is not listed.
    db().execute("UPDATE Trans1 SET MasterCode1 = 99999 WHERE VchNo = '3'");
    // Number 3 lies within this range, so only its unknown party keeps it off the list.
    EXPECT_EQ(numbers(detail.GetState(34, 0, QDate(), QDate(), 0, 1, 0)), (QStringList{"5:Ram Lal:180", "8x:Ram Lal:180"}));
}

TEST_F(CarrierRecordsTest, AWholeVoucherIsDeletedUnderTheFreezeDateAndTheDeletePassword)
{
    CarrierWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    // The table name is put into the text because a bound parameter can stand only for a value.
    // These rows give the deletion something to remove in each side table.
    for (const char* table : {"BillingDet", "VchOtherInfo", "ItemSerialDetail"})
        db().execute(QStringLiteral("INSERT INTO %1 (VchCode) VALUES (?)").arg(table), {qint64(code)});
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (1, 1, ?)", {qint64(code)});
    // Taken after the extra rows are in, so that a refused deletion is checked against those
    // tables as well.
    const QStringList stored = everything();

    clsTransCarrierDetail detail;
    // Entries dated before the freeze date are locked. One day after the voucher's date refuses
    // the deletion, while the voucher's own date, set further down, allows it.
    ASSERT_TRUE(company->SaveDataFreezeDate(kDate.addDays(1)));
    EXPECT_FALSE(detail.DeleteVoucher(code));
    // The refused call has still read the voucher's date into the record.
    EXPECT_EQ(detail.VchDate(), kDate);
    EXPECT_EQ(everything(), stored);

    ASSERT_TRUE(company->SaveDataFreezeDate(kDate));
    // Once a delete password is set, the callback decides: false refuses and leaves all rows in
    // place, true lets the deletion go on.
    company->UserMaster().setDeletePassword(QStringLiteral("stored hash"));
    EXPECT_FALSE(detail.DeleteVoucher(code, [] { return false; }));
    EXPECT_EQ(everything(), stored);

    EXPECT_TRUE(detail.DeleteVoucher(code, [] { return true; }));
    // Whole tables are counted, which works because this test stores just the one voucher.
    for (const char* table : {"Trans1", "Trans2", "BillingDet", "VchOtherInfo", "ItemSerialDetail", "Trans3"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table;
    // Nothing stored under the code: nothing to report as deleted.
    EXPECT_FALSE(detail.DeleteVoucher(code, [] { return true; }));
}

TEST_F(CarrierRecordsTest, ALineNumberOutsideSixteenBitsOverflows)
{
    clsTransCarrierDetail detail;
    // The number is held to a signed 16-bit range, -32768 to 32767, so this is the highest value
    // accepted and the next one throws.
    detail.setSerialNumber(32767);
    EXPECT_EQ(detail.SerialNumber(), 32767);
    EXPECT_THROW(detail.setSerialNumber(32768), dvError);
    EXPECT_THROW(detail.setSerialNumber(-32769), dvError);
    // A rejected value must leave the earlier one in place.
    EXPECT_EQ(detail.SerialNumber(), 32767);
}

} // namespace
