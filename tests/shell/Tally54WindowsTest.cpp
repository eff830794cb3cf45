/*
 * Drives the two version 5.4 imports through the window's menu entries and checks the messages
 * told and the rows stored. The K54 helpers build the text, writeFile puts it in a file and
 * importThroughMenu returns what the user was told. Masters go in first, because the vouchers
 * afterwards post to the party that the master import creates. The same receipt is then tried with
 * a faulty amount and with a plain one.
 */
#include "TallyImportWindow.h"
#include "TallyKeywordLines.h"

#include "db/dbRecordset.h"

namespace {

class Tally54WindowsTest : public TallyImportWindowTest
{
protected:
    qint64 vouchersOf(const char* number) const
    {
        // Counts voucher headers by number, so 0 shows that a refused file left no header behind
        // and 1 that the sound file went in just once.
        return db().scalar(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchNo = ?"), {QString::fromLatin1(number)}).toLongLong();
    }
};

TEST_F(Tally54WindowsTest, MastersThenADayBookImportFromTheUtilitiesMenu)
{
    QStringList masters = K54Group(1, "Kota Parties", "Sundry Debtors") + K54Ledger(2, "Meena Stores", "Kota Parties", "-500");
    masters << K54Field(2, "Address", "Station Road");
    const QStringList told =
        importThroughMenu(83, "Import Masters from Tally v5.4", writeFile("MASTER.TXT", masters), "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 2"))) << qPrintable(told[0]);
    // The type keeps the lookup to accounts. The code is kept because the address row and the
    // voucher header are both compared with it further down.
    const qint64 meena = db().scalar("SELECT Code FROM Master WHERE Name = 'Meena Stores' AND MasterType = 2").toLongLong();
    ASSERT_NE(meena, 0);
    EXPECT_EQ(db().scalar("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {meena}).toString(), "Station Road");

    // A hostile day book (a grouped amount) is refused and changes nothing; a sound one imports.
    const QString bad = writeFile("BAD.TXT", K54Voucher(1, "Receipt", "20260415", "R-1",
                                                      {{"Cash", "-1,250.00"}, {"Meena Stores", "1250"}}, "Meena Stores"));
    const QStringList refused = importThroughMenu(85, "Import Vouchers from Tally v5.4", bad, "Allow Duplicats");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("the amount \"-1,250.00\" is not a number"))) << qPrintable(refused[0]);
    EXPECT_EQ(vouchersOf("R-1"), 0);

    const QString good = writeFile("DAYBOOK.TXT", K54Voucher(1, "Receipt", "20260415", "R-1",
                                                           {{"Cash", "-1250"}, {"Meena Stores", "1250"}}, "Meena Stores"));
    const QStringList done = importThroughMenu(85, "Import Vouchers from Tally v5.4", good, "Allow Duplicats");
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 1"))) << qPrintable(done[0]);
    EXPECT_EQ(vouchersOf("R-1"), 1);
    // Cash is the first posting of the voucher, yet the header has to carry the party's account,
    // so taking the first line's account would fail here.
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchNo = 'R-1'").toLongLong(), meena);
    // Each import keeps its own path.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Masters54")), programFile("MASTER.TXT"));
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Voucher54")), good);
}

} // namespace
