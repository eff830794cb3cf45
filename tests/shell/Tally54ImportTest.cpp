/*
 * Checks the import of accounts and vouchers from a Tally keyword text file, from the reading of
 * one line to the rows in the company's tables. The fixture writes the lines to K54.TXT, runs one
 * of the two imports over it with an option for what already exists, and keeps the counts in
 * result until the next run. The tests then read the tables directly. Voucher tests add their
 * parties first, because a file that names an unknown account is refused as a whole.
 */
#include "support/CompanyFixture.h"
#include "support/LookAlikeCharacters.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsMasterAccount.h"
#include "clsTallyImportData.h"
#include "clsTallyKeywordLine.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "TallyKeywordLines.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The code of the account that the files call Cash. The company has it from the start, so no test
// imports it.
constexpr qint32 kK54Cash = 56;

TEST(TallyKeywordLineTest, ALineSplitsIntoItsColumns)
{
    // The value loses its outer blanks but stays text, sign and decimals included; turning it into
    // a number is a separate step, tested further down.
    const auto field = clsTallyKeywordLine::Parse(K54Line("ULE", 12, 1, "Opening Balance", "  -1500.00  "));
    EXPECT_EQ(field.code, "ULE");
    EXPECT_EQ(field.level, 12);
    EXPECT_EQ(field.flag, 1);
    EXPECT_EQ(field.keyword, "Opening Balance");
    EXPECT_EQ(field.value, "-1500.00");
    EXPECT_FALSE(field.MasterStart());
    EXPECT_FALSE(field.Collection());

    // A line that ends after its level starts an object. Both questions get a yes for this same
    // line, so a yes from VoucherStart does not by itself mean that the object is a voucher.
    const auto start = clsTallyKeywordLine::Parse(QStringLiteral("UGR     7"));
    EXPECT_TRUE(start.MasterStart());
    EXPECT_TRUE(start.VoucherStart());
    EXPECT_EQ(start.level, 7);
    // A collection line may end right after its keyword.
    const auto collection = clsTallyKeywordLine::Parse(K54Line("   ", 7, 1, "Ledger Entries"));
    EXPECT_TRUE(collection.Collection());
    EXPECT_FALSE(collection.VoucherStart());
}

// A value is one line of text: each blank that is not the blank (a no-break space copied into
// Tally from a web page) is a blank; a character that shows nothing stays, for the import to
// refuse the file naming it.
TEST(TallyKeywordLineTest, AValuesOtherBlanksAreBlanks)
{
    for (const LookAlike::Character& c : LookAlike::Blanks())
        EXPECT_EQ(clsTallyKeywordLine::Parse(K54Line("ULE", 2, 1, "Name", c.Between())).value, QStringLiteral("Ram Lal"))
            << c.what;
    for (const LookAlike::Character& c : LookAlike::Invisibles())
        EXPECT_EQ(clsTallyKeywordLine::Parse(K54Line("ULE", 2, 1, "Name", c.Between())).value, c.Between()) << c.what;
}

TEST(TallyKeywordLineTest, NumbersAndDatesReadTheirLeadingFormOrNothing)
{
    // A figure must stand at the start, and words may follow it after a blank: "10 Nos" is 10.
    // Blanks inside the figure are dropped, so "1 000.50" is 1000.5, and for the same reason "1
    // e+3" counts as an exponent and gives nothing. The e of "5 each" has no digits after it and
    // is just a word. A comma, a second point or a lone sign gives nothing, not the part before
    // it.
    const struct
    {
        const char* text;
        // Nothing read differs from zero: an empty text is a valid 0.0, while {} marks a text that
        // is no number.
        std::optional<double> number;
    } numbers[] = {{"", 0.0},           {"-1250.00", -1250.0}, {"1 000.50", 1000.5}, {"10 Nos", 10.0},
                   {"1500.00 Dr", 1500.0}, {"+.5", 0.5},        {"1,250.00", {}},    {"1.2.3", {}},
                   {"abc", {}},         {"-", {}},             {"Dr 100", {}},
                   // An exponent is no figure of the file's, nor its leading digits.
                   {"1e3", {}},         {"2.5E-1", {}},        {"1 e+3", {}},       {"5 each", 5.0}};
    for (const auto& c : numbers)
        EXPECT_EQ(clsTallyKeywordLine::Number(QString::fromLatin1(c.text)), c.number) << c.text;
    // A date is exactly eight digits, with a blank or the end of the text after them, and must
    // exist in the calendar: 29 February is taken for 2008 and not for 2007. Seven or nine digits
    // give nothing.
    const struct
    {
        const char* text;
        QDate date;
    } dates[] = {{"20070415", QDate(2007, 4, 15)}, {"20080229 Fri", QDate(2008, 2, 29)}, {"20070229", {}},
                 {"20071301", {}},                {"2007041", {}},                     {"200704151", {}},
                 {"2007-04-15", {}},              {"", {}}};
    // No date is turned into an invalid QDate, which is what {} stands for in the table.
    for (const auto& c : dates)
        EXPECT_EQ(clsTallyKeywordLine::Date(QString::fromLatin1(c.text)).value_or(QDate()), c.date) << c.text;
}

// The logged-in company of the imports (their rows carry the user's name).
class Tally54ImportTest : public SuperUserTest
{
protected:
    // The base SetUp has to run first, since it provides the company that Load1 is called on.
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
    }
    // Writes over the same file on each call, so a path from an earlier call leads to the newest
    // lines. Each character becomes one Latin-1 byte, which lets the NUL and bell cases reach the
    // import unchanged. The file is closed when the function returns, before an import opens it.
    QString file(const QStringList& lines)
    {
        const QString path = programFile(QStringLiteral("K54.TXT"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            out.write(line.toLatin1() + "\r\n");
        return path;
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params); }
    qint32 codeOf(const QString& name) const { return value("SELECT Code FROM Master WHERE Name = ?", {name}).toInt(); }
    // The order is the four address lines, the additional name, the TIN and the PAN. An account
    // without an address row gives an empty text, while a row of empty columns still gives the six
    // bars between them.
    QString addressOf(qint32 code) const
    {
        auto rs = db().query("SELECT S21, S22, S23, S24, S14, S3, S4 FROM MasterAddressInfo WHERE MasterCode = ?", {code});
        QStringList parts;
        for (int i = 0; !rs->isEOF() && i < 7; ++i)
            parts << rs->textValue(i);
        return parts.join(QLatin1Char('|'));
    }
    // D2 of the account's OPBAL row for 2007 moves by the signed amount of its April entries: a
    // receipt that takes -1000 to Cash and a payment that takes 250 change it by -750 together.
    double april(qint32 code) const
    {
        return value("SELECT D2 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {code}).toDouble();
    }
    // What an import can change, to show that a refused file changed nothing.
    QStringList snapshot() const
    {
        // The counts show added or removed rows; the sums show a changed balance, which leaves the
        // counts as they were.
        QStringList values;
        for (const char* sql : {"SELECT Count(*) FROM Master", "SELECT Count(*) FROM MasterAddressInfo",
                                "SELECT Count(*) FROM Trans1", "SELECT Count(*) FROM Trans2",
                                "SELECT Sum(D1) + Sum(D2) FROM Trans21", "SELECT Sum(D1) FROM Master"})
            values << value(QString::fromLatin1(sql)).toString();
        return values;
    }
    // Both imports have the same signature, so one helper serves them through a member pointer. A
    // new import object for each run keeps counts from adding up across runs, and its result is
    // copied before the object goes, for a refused file too.
    bool run(bool (clsTallyImportData::*import)(const QString&, long), const QStringList& lines, long option)
    {
        clsTallyImportData exchange;
        const bool done = (exchange.*import)(file(lines), option);
        result = exchange.LastResult();
        return done;
    }
    bool masters(const QStringList& lines, long option) { return run(&clsTallyImportData::ImportMasters54, lines, option); }
    bool vouchers(const QStringList& lines, long option) { return run(&clsTallyImportData::ImportVouchers54, lines, option); }
    // The two debtors that the voucher files name. It runs an import of its own, so result holds
    // its counts until the next one.
    void addParties()
    {
        ASSERT_TRUE(masters(K54Ledger(1, "Ram Traders", "Sundry Debtors") + K54Ledger(2, "Shyam Traders", "Sundry Debtors"),
                            clsTallyImportData::Ignore));
    }

    clsTallyImportData::Result result;
};

TEST_F(Tally54ImportTest, MastersTakeTheirFieldsParentsFromAnywhereAndTheirAddress)
{
    // Local Parties lies under North Debtors, which comes last in the file, and the ledger between
    // them lies under Local Parties. Parents can therefore be settled only once the whole file has
    // been read.
    QStringList lines = K54Group(1, "Local Parties", "North Debtors");
    // Of the three names the first becomes the account's name and the last its alias, while
    // "Second" is not checked. Of the six address lines the blank one takes no column, and the
    // other lines fill the four columns up to Rajasthan, so India is left out.
    lines << K54Line("ULE", 2, 0) << K54Field(2, "Name", "Ram's Traders") << K54Field(2, "Name", "Second")
          << K54Field(2, "Name", "RAMT") << K54Field(2, "Parent", "Local Parties")
          << K54Field(2, "Opening Balance", "-1500.00")
          // Another level, the keyword at another flag or in another case: passed over.
          << K54Field(9, "Opening Balance", "-99") << K54Field(2, "Parent", "Cash-in-hand", 2)
          << K54Field(2, "parent", "Cash-in-hand") << K54Field(2, "Address", "Shop 4") << K54Field(2, "Address", "")
          << K54Field(2, "Address", "Main Road") << K54Field(2, "Address", "Jaipur") << K54Field(2, "Address", "Rajasthan")
          << K54Field(2, "Address", "India") << K54Field(2, "Additional Name", "Ram & Sons")
          << K54Field(2, "Income Tax Number", "AAAPR1234C") << K54Field(2, "Sales Tax Number", "08123456789");
    // An object of another kind is passed over with its lines.
    lines << K54Line("UST", 3, 0) << K54Field(3, "Name", "Blue Shoe");
    lines << K54Group(4, "North Debtors", "Sundry Debtors");
    ASSERT_TRUE(masters(lines, clsTallyImportData::Combine));
    // The two groups and the ledger; the object passed over is not counted.
    EXPECT_EQ(result.added, 3);

    const qint32 north = codeOf("North Debtors");
    const qint32 local = codeOf("Local Parties");
    const qint32 ram = codeOf("Ram's Traders");
    ASSERT_NE(north, 0);
    ASSERT_NE(local, 0);
    ASSERT_NE(ram, 0);
    EXPECT_EQ(codeOf("Blue Shoe"), 0);
    EXPECT_EQ(value("SELECT ParentGrp FROM Master WHERE Code = ?", {local}).toInt(), north);
    EXPECT_EQ(value("SELECT ParentGrp FROM Master WHERE Code = ?", {ram}).toInt(), local);
    EXPECT_EQ(value("SELECT Alias FROM Master WHERE Code = ?", {ram}).toString(), "RAMT");
    EXPECT_EQ(value("SELECT CreatedBy FROM Master WHERE Code = ?", {ram}).toString(), "Admin");
    // CodeString is the path of codes down to the account, so it must begin with that of its
    // group. A wrong parent, or a group given its path after the account, would break this.
    EXPECT_TRUE(value("SELECT CodeString FROM Master WHERE Code = ?", {ram})
                    .toString()
                    .startsWith(value("SELECT CodeString FROM Master WHERE Code = ?", {local}).toString()));
    EXPECT_DOUBLE_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {ram}).toDouble(), -1500);
    // TIN in S3, the income-tax PAN in S4.
    EXPECT_EQ(addressOf(ram), "Shop 4|Main Road|Jaipur|Rajasthan|Ram & Sons|08123456789|AAAPR1234C");
    EXPECT_TRUE(fileBytes(clsTallyImportData::LogPath("ImportMaster.txt")).contains("Successfully Completed."));
}

TEST_F(Tally54ImportTest, ExistingAccountsAreCombinedIgnoredOrModified)
{
    ASSERT_TRUE(masters(K54Ledger(1, "Gopal", "Sundry Debtors", "-400"), clsTallyImportData::Combine));
    const qint32 gopal = codeOf("Gopal");
    // Combining adds the file's opening balance.
    ASSERT_TRUE(masters(K54Ledger(1, "GOPAL", "Sundry Debtors", "250"), clsTallyImportData::Combine));
    // The name is matched without regard to case, so GOPAL finds Gopal and no second account is
    // made: -400 + 250 = -150.
    EXPECT_DOUBLE_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {gopal}).toDouble(), -150);
    EXPECT_EQ(result.changed, 1);
    ASSERT_TRUE(masters(K54Ledger(1, "Gopal", "Sundry Debtors", "999"), clsTallyImportData::Ignore));
    // Under Ignore the file's 999 is neither added nor put in place of the balance; the account is
    // counted as passed over.
    EXPECT_DOUBLE_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {gopal}).toDouble(), -150);
    EXPECT_EQ(result.passedOver, 1);

    // An account made by hand without an address row gets one when modified, and only one.
    clsMasterAccount hand;
    hand.setOperationMode(1);
    hand.setName1(QStringLiteral("Hand Made"));
    hand.setPrintName(QStringLiteral("Hand Made"));
    hand.setParentGrpCode(codeOf("Sundry Debtors"));
    ASSERT_TRUE(hand.Save());
    // Deletes the address row, if there is one, so that the first Modify below meets an account
    // without it.
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode = ?", {qint64(hand.Code())});
    // The first round has to add the missing address row and the second has to find and change it.
    // One row that begins with Kota proves both.
    for (const char* town : {"Ajmer", "Kota"}) {
        QStringList lines = K54Ledger(1, "Hand Made", "Sundry Creditors", "75");
        lines << K54Field(1, "Address", QString::fromLatin1(town));
        ASSERT_TRUE(masters(lines, clsTallyImportData::Modify));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(hand.Code())), 1);
    EXPECT_TRUE(addressOf(qint32(hand.Code())).startsWith("Kota|"));
    EXPECT_EQ(value("SELECT ParentGrp FROM Master WHERE Code = ?", {qint64(hand.Code())}).toInt(), codeOf("Sundry Creditors"));
    // Modify replaces the balance: after two imports of 75 it is 75, where Combine would have made
    // it 150.
    EXPECT_DOUBLE_EQ(value("SELECT D1 FROM Master WHERE Code = ?", {qint64(hand.Code())}).toDouble(), 75);
}

TEST_F(Tally54ImportTest, AFaultyFileIsRefusedByItsLineAndChangesNothing)
{
    // The voucher cases name Ram Traders. Without it they would be refused for an unknown account
    // and not for the fault they are about.
    addParties();
    const QStringList receipt = K54Voucher(1, "Receipt", "20070415", "R-1", {{"Cash", "-10"}, {"Ram Traders", "10"}});
    // A text one past its column is refused naming the field and its limit, never cut to fit.
    const auto ledgerWith = [](const char* keyword, const QString& value) {
        return K54Ledger(1, "Gopal", "Sundry Debtors", "10") << K54Field(1, keyword, value);
    };
    QStringList longNarration = receipt;
    // The first 80 characters go to one column and the rest to another that takes 255, so 80 + 256
    // is one too many for the second.
    longNarration.insert(3, K54Field(1, "Narration", QString(80, QLatin1Char('a')) + QString(256, QLatin1Char('b'))));
    // The largest figures follow from what a double can hold. From 4503599627370496, which is
    // 2^52, it has no halves, so the .5 would be lost; past 9007199254740992, which is 2^53, it
    // has no odd numbers, so 9007199254740993 would turn into the even one below it.
    const struct
    {
        const char* what;
        bool masters;
        QStringList lines;
        // A part of the notice, looked for anywhere in it, so a case may leave out the line and
        // the account that come before.
        const char* told;
    } cases[] = {
        {"a grouped opening", true, K54Ledger(1, "Gopal", "Sundry Debtors", "1,250.00"),
         "Line 4: the opening balance \"1,250.00\" is not a number"},
        // A figure a Double would hold as another number, here the nearest even one.
        {"an opening past what an amount keeps", true, K54Ledger(1, "Gopal", "Sundry Debtors", "4503599627370496.5 Dr"),
         "Line 4: the opening balance \"4503599627370496.5 Dr\" has more digits than an amount keeps"},
        {"an opening of seventeen digits past what an amount keeps", true,
         K54Ledger(1, "Gopal", "Sundry Debtors", "12345678901234567 Dr"),
         "Line 4: the opening balance \"12345678901234567 Dr\" has more digits than an amount keeps"},
        {"an opening of three decimals", true, K54Ledger(1, "Gopal", "Sundry Debtors", "10.005 Cr"),
         "Line 4: the opening balance \"10.005 Cr\" has more than two decimals"},
        {"an amount of three decimals", false,
         K54Voucher(1, "Receipt", "20070415", "R-6", {{"Cash", "-10.005"}, {"Ram Traders", "10.005"}}),
         "Line 7: the amount \"-10.005\" has more than two decimals"},
        {"an amount past what an amount keeps", false,
         K54Voucher(1, "Receipt", "20070415", "R-5", {{"Cash", "-9007199254740993"}, {"Ram Traders", "9007199254740993"}}),
         "Line 7: the amount \"-9007199254740993\" has more digits than an amount keeps"},
        {"a nameless account", true, {K54Line("ULE", 1, 0), K54Field(1, "Parent", "Sundry Debtors")},
         "Line 1: the account has no name"},
        {"an account without its group", true, K54Group(1, "East") + K54Ledger(2, "Gopal", "West", "10"),
         "Line 3: the group \"West\" of the account \"Gopal\" is no account group"},
        {"groups under each other", true, K54Group(1, "East", "West") + K54Group(2, "West", "East"),
         "lies under itself"},
        {"no masters at all", true, {K54Line("UST", 1, 0), K54Field(1, "Name", "Blue")}, "the file holds no groups or accounts"},
        {"a grouped amount", false, K54Voucher(1, "Receipt", "20070415", "R-2", {{"Cash", "-1,250.00"}, {"Ram Traders", "1250"}}),
         "Line 7: the amount \"-1,250.00\" is not a number"},
        {"a day that does not exist", false, K54Voucher(1, "Payment", "20070231", "P-1", {{"Cash", "10"}, {"Ram Traders", "-10"}}),
         "Line 3: the date \"20070231\" is no date"},
        {"a cut voucher", false, receipt.mid(0, 7) + K54Voucher(2, "Journal", "20070416", "J-1", {{"Cash", "5"}, {"Ram Traders", "-5"}}),
         "the voucher \"R-1\" does not balance"},
        {"an unknown account", false, K54Voucher(1, "Receipt", "20070415", "R-3", {{"Cash", "-10"}, {"Mohan", "10"}}),
         "\"Mohan\" is no account of this company"},
        {"an unknown party", false, K54Voucher(1, "Receipt", "20070415", "R-4", {{"Cash", "-10"}, {"Ram Traders", "10"}}, "Mohan"),
         "\"Mohan\" is no account of this company"},
        {"a NUL byte", false, receipt.mid(0, 3) + QStringList{QStringLiteral("   ") + QChar(0)} + receipt.mid(3),
         "Line 4: the line holds a NUL byte"},
        {"a line of 5,000 characters", true, K54Group(1, QString(5000, QLatin1Char('x'))),
         "Line 2: the line is longer than 4096 characters"},
        {"an address past its column", true, ledgerWith("Address", QString(81, QLatin1Char('a'))),
         "Line 1: the account \"Gopal\": Address 1 Takes At Most 80 Characters: A Text Of 81 Characters Is Not Taken."},
        {"a TIN past its column", true, ledgerWith("Sales Tax Number", QString(31, QLatin1Char('1'))),
         "Line 1: the account \"Gopal\": TIN Takes At Most 30 Characters: A Text Of 31 Characters Is Not Taken."},
        {"a PAN past its column", true, ledgerWith("Income Tax Number", QString(31, QLatin1Char('P'))),
         "Line 1: the account \"Gopal\": PAN Takes At Most 30 Characters: A Text Of 31 Characters Is Not Taken."},
        {"an additional name past its column", true, ledgerWith("Additional Name", QString(51, QLatin1Char('n'))),
         "Additional Name Takes At Most 50 Characters: A Text Of 51 Characters Is Not Taken."},
        {"an alias past its column", true, ledgerWith("Name", QString(41, QLatin1Char('g'))),
         "Line 1: the account \"Gopal\": Alias Takes At Most 40 Characters: A Text Of 41 Characters Is Not Taken."},
        {"a name past its column", true, K54Group(1, QString(151, QLatin1Char('x'))),
         "Name Takes At Most 150 Characters: A Text Of 151 Characters Is Not Taken."},
        {"a tab in an address", true, ledgerWith("Address", QStringLiteral("Shop\t4")),
         "Line 1: the account \"Gopal\": Address 1 \"Shop\\t4\" holds a tab"},
        {"a bell in a narration", false, [&] {
             QStringList lines = receipt;
             // Changes a copy of the receipt, as other cases use the same list. The bell is a
             // single character in the file and is told in the notice by its code.
             lines.insert(3, K54Field(1, "Narration", QStringLiteral("paid\a")));
             return lines;
         }(),
         "Line 1: the voucher \"R-1\": Narration \"paid\\x07\" holds the control character 0x07"},
        {"a voucher number past its column", false,
         K54Voucher(1, "Receipt", "20070415", QString(26, QLatin1Char('7')), {{"Cash", "-10"}, {"Ram Traders", "10"}}),
         "Line 1: the voucher \"77777777777777777777777777\": Voucher Number Takes At Most 25 Characters: A Text Of 26 "
         "Characters Is Not Taken."},
        {"a narration past its column", false, longNarration,
         "Line 1: the voucher \"R-1\": Narration Takes At Most 255 Characters: A Text Of 256 Characters Is Not Taken."},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so that a change is blamed on the case that made it.
        const QStringList before = snapshot();
        // Made anew in each round, so the texts it gathers are those of this case alone.
        MessageScript script({0});
        // Modify and Combine both write to accounts or vouchers that already exist, so an
        // unchanged snapshot means that the file was refused, not that its contents were passed
        // over.
        const bool done = c.masters ? masters(c.lines, clsTallyImportData::Modify) : vouchers(c.lines, clsTallyImportData::Combine);
        EXPECT_FALSE(done) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        // The checks below index the first text, so a case with no notice, or more than one, ends
        // the test here.
        ASSERT_EQ(script.texts().size(), 1) << c.what;
        EXPECT_TRUE(script.texts()[0].startsWith("The file was not imported; nothing was changed.")) << c.what;
        EXPECT_TRUE(script.texts()[0].contains(QString::fromLatin1(c.told))) << c.what << "\n" << qPrintable(script.texts()[0]);
    }
}

TEST_F(Tally54ImportTest, VouchersTakeEveryEntryTheirPartyAndTheirRowCounts)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    const qint32 shyam = codeOf("Shyam Traders");
    // Read before the import, so that the last check measures the change and does not depend on
    // what Cash already held.
    const double cashApril = april(kK54Cash);
    QStringList lines =
        K54Voucher(1, "Receipt", "20070415", "R-1", {{"Cash", "-1000"}, {"Ram Traders", "600"}, {"Shyam Traders", "400"}}, "Ram Traders");
    // The reference is the number, whatever comes after it; the narration is read in two pieces,
    // the first 80 characters and all the rest.
    lines << K54Line("VCH", 2, 0) << K54Field(2, "Voucher Type Name", "Payment") << K54Field(2, "Date", "20070416")
          << K54Field(2, "Reference", "REF-9") << K54Field(2, "Voucher Number", "P-1")
          << K54Field(2, "Narration", QString(80, QLatin1Char('a')) + QString(80, QLatin1Char('b')))
          << K54Line("   ", 2, 1, "Ledger Entries") << K54Field(2, "Ledger Name", "Cash", 2) << K54Field(2, "Amount", "250", 2)
          // An entry's amount is its own: a following entry without one is no posting.
          << K54Line("   ", 2, 1, "Ledger Entries") << K54Field(2, "Ledger Name", "Shyam Traders", 2)
          << K54Line("   ", 2, 1, "Ledger Entries") << K54Field(2, "Ledger Name", "Ram Traders", 2)
          << K54Field(2, "Amount", "-250", 2);
    // A sale with an inventory entry of two accounting allocations: both post.
    lines << K54Line("VCH", 3, 0) << K54Field(3, "Voucher Type Name", "Sales") << K54Field(3, "Date", "20070417")
          << K54Field(3, "Voucher Number", "S-1") << K54Line("   ", 3, 1, "Ledger Entries")
          << K54Field(3, "Ledger Name", "Ram Traders", 2) << K54Field(3, "Amount", "-300", 2)
          << K54Line("   ", 3, 1, "Inventory Entries") << K54Field(3, "Amount", "300", 2)
          << K54Line("   ", 3, 2, "Accounting Allocations") << K54Field(3, "Ledger Name", "Sales", 3)
          << K54Field(3, "Amount", "200", 3) << K54Line("   ", 3, 2, "Accounting Allocations")
          << K54Field(3, "Ledger Name", "Shyam Traders", 3) << K54Field(3, "Amount", "100", 3);
    // Orders, receipt notes and stock journals are no vouchers; their entries are not posted.
    for (const char* none : {"Sales Order", "Receipt Note", "Stock Journal"})
        lines << K54Voucher(4, none, "20070418", "N-1", {{"Cash", "-5"}, {"Ram Traders", "5"}});
    ASSERT_TRUE(vouchers(lines, clsTallyImportData::Combine));
    EXPECT_EQ(result.added, 3);
    // The order, the receipt note and the stock journal. They are counted apart and do not stop
    // the three real vouchers in the same file.
    EXPECT_EQ(result.unlisted, 3);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchNo = 'N-1'"), 0);

    // One text for each row: serial number, account, amount, CM3 and CM2. CM3 is the number of
    // rows of the voucher and CM2 the account on the other side, or 0 where the import names none.
    const auto rowsOf = [&](const char* number) {
        QStringList rows;
        auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, CM3, CM2 FROM Trans2 WHERE VchNo = ? ORDER BY SrNumber",
                             {QString::fromLatin1(number)});
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2), rs->textValue(3),
                                                         rs->textValue(4));
        return rows;
    };
    const auto n = [](qint32 code) { return QString::number(code); };
    // R-1 names Ram Traders as its party, so the Cash row points to him and both debtors' rows
    // point back to Cash, 56. The amounts come to zero: -1000 + 600 + 400.
    EXPECT_EQ(rowsOf("R-1"), QStringList({"1 56 -1000 3 " + n(ram), "2 " + n(ram) + " 600 3 56", "3 " + n(shyam) + " 400 3 56"}));
    // Three entries were in the file, but the one without an amount makes no row, so CM3 is 2 and
    // the serial numbers run on without a gap. No party was named, and CM2 is 0 in both rows.
    EXPECT_EQ(rowsOf("REF-9"), QStringList({"1 56 250 2 0", "2 " + n(ram) + " -250 2 0"}));
    // -300 for Ram Traders, 200 for Sales and 100 for Shyam Traders. The inventory entry's own 300
    // makes no row, as its two allocations already carry it.
    EXPECT_EQ(rowsOf("S-1").size(), 3);
    EXPECT_EQ(value("SELECT MasterCode1 FROM Trans1 WHERE VchNo = 'R-1'").toInt(), ram);
    EXPECT_EQ(value("SELECT Narration1 FROM Trans1 WHERE VchNo = 'REF-9'").toString(), QString(80, QLatin1Char('a')));
    EXPECT_EQ(value("SELECT Narration2 FROM Trans1 WHERE VchNo = 'REF-9'").toString(), QString(80, QLatin1Char('b')));
    EXPECT_EQ(value("SELECT VchType FROM Trans1 WHERE VchNo = 'S-1'").toInt(), 27);
    // R-1 and REF-9 are the vouchers with Cash in them. The orders and notes also name Cash, at -5
    // each, and must not show here.
    EXPECT_DOUBLE_EQ(april(kK54Cash), cashApril - 1000 + 250);
}

TEST_F(Tally54ImportTest, TheSameVoucherTwiceUnderEachOption)
{
    addParties();
    const qint32 ram = codeOf("Ram Traders");
    // Receipt Entry is taken as a voucher type, whereas Receipt Note is not. The list is put into
    // one file twice below, so the second copy meets a voucher stored by the same import.
    const QStringList one = K54Voucher(1, "Receipt Entry", "20070415", "R-7", {{"Cash", "-70"}, {"Ram Traders", "70"}});
    const struct
    {
        long option;
        // How many R-7 vouchers remain: Combine stores both copies, while Ignore and Modify leave
        // one.
        qint64 vouchers;
    } cases[] = {{clsTallyImportData::Combine, 2}, {clsTallyImportData::Ignore, 1}, {clsTallyImportData::Modify, 1}};
    for (const auto& c : cases) {
        db().execute("DELETE FROM Trans1 WHERE VchNo = 'R-7'");
        db().execute("DELETE FROM Trans2 WHERE VchNo = 'R-7'");
        // Deleting the rows by SQL does not take their amounts out of the balances, so the April
        // figure is set back by hand before the next option.
        db().execute("UPDATE Trans21 SET D2 = 0 WHERE MasterCode = ?", {ram});
        ASSERT_TRUE(vouchers(one + one, c.option)) << c.option;
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchNo = 'R-7'"), c.vouchers) << c.option;
        // 140 for Combine and 70 for the others. Under Modify this also shows that the first
        // copy's 70 was taken out when the second replaced it; otherwise the balance would be 140
        // with one voucher stored.
        EXPECT_DOUBLE_EQ(april(ram), 70.0 * double(c.vouchers)) << c.option;
    }
    // Outside the open year: passed over.
    ASSERT_TRUE(vouchers(K54Voucher(1, "Receipt", "20060415", "R-8", {{"Cash", "-1"}, {"Ram Traders", "1"}}),
                         clsTallyImportData::Combine));
    // A real date outside the year passes over its voucher and the import still succeeds, unlike a
    // date that does not exist, which refuses the whole file.
    EXPECT_EQ(result.outsideYear, 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchNo = 'R-8'"), 0);
}

} // namespace

namespace {

// A return is read as the return it is, never as the sale or purchase its name begins with;
// every voucher carries its amount, the total its register shows.
TEST_F(Tally54ImportTest, ReturnsAreReadAsReturnsAndEachVoucherCarriesItsAmount)
{
    addParties();
    // Sales Return begins with Sales and Purchase Return with Purchase, so matching the shorter
    // name first would give 27 or 28 where 29 or 30 is expected. The plural is read like the
    // singular.
    const struct
    {
        const char* type;
        const char* number;
        int vchType;
    } cases[] = {{"Sales", "S-1", 27},           {"Sales Return", "SR-1", 29}, {"Sales Returns", "SR-2", 29},
                 {"Purchase", "P-1", 28},        {"Purchase Return", "PR-1", 30}, {"Credit Note", "CN-1", 18}};
    QStringList lines;
    int level = 0;
    for (const auto& c : cases)
        lines << K54Voucher(++level, c.type, "20070420", QString::fromLatin1(c.number),
                            {{"Ram Traders", "-120"}, {"Sales", "100"}, {"Shyam Traders", "20"}});
    // A sale with its item: the item line is told as not taken.
    lines << K54Line("VCH", 99, 0) << K54Field(99, "Voucher Type Name", "Sales") << K54Field(99, "Date", "20070421")
          << K54Field(99, "Voucher Number", "S-2") << K54Line("   ", 99, 1, "Ledger Entries")
          << K54Field(99, "Ledger Name", "Ram Traders", 2) << K54Field(99, "Amount", "-300", 2)
          << K54Line("   ", 99, 1, "Inventory Entries") << K54Field(99, "Amount", "300", 2)
          << K54Line("   ", 99, 2, "Accounting Allocations") << K54Field(99, "Ledger Name", "Sales", 3)
          << K54Field(99, "Amount", "300", 3);
    ASSERT_TRUE(vouchers(lines, clsTallyImportData::Combine));
    // The six vouchers of the table and S-2.
    EXPECT_EQ(result.added, int(std::size(cases)) + 1);
    // Seven vouchers less the credit note leave the 6 expected below, with S-2 among them. S-2 is
    // also the one voucher with an inventory entry, which gives the count of 1 for item lines.
    const QString summary = result.Summary();
    // All but the credit note are account vouchers of sales, purchases and returns; one has an item line.
    EXPECT_TRUE(
        summary.contains("without a sale or purchase type (Form VAT-10, the quarterly return, leaves them "
                         "out, as the VAT forms that class bills by those types do; the sales and purchase "
                         "registers show them) : 6"))
        << qPrintable(summary);
    EXPECT_TRUE(summary.contains("Item lines not taken (the accounts only are imported) : 1 voucher(s)"))
        << qPrintable(summary);
    for (const auto& c : cases) {
        EXPECT_EQ(value("SELECT VchType FROM Trans1 WHERE VchNo = ?", {QString::fromLatin1(c.number)}).toInt(), c.vchType)
            << c.type;
        // D102 holds the voucher's total without a sign: the party's -120 is stored as 120, which
        // is 100 + 20 from the other two entries and not just the 100 of Sales.
        EXPECT_DOUBLE_EQ(value("SELECT D102 FROM Trans1 WHERE VchNo = ?", {QString::fromLatin1(c.number)}).toDouble(), 120)
            << c.type;
    }
}

} // namespace
