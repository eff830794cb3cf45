// The query engine sits below the controls; its tests run in this binary, which links it.
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsDisplayQuery.h"
#include "clsQueryCriteria.h"
#include "db/dbConnection.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The Master codes of the three accounts; journal lines point to an account by this number, so a
// line with any other code would have no Master row made here.
constexpr qint32 kQryCash = 9001;
constexpr qint32 kQryRent = 9002;
constexpr qint32 kQryWages = 9003;
// Each journal below is dated inside this range, so a row that is absent from a list was dropped
// by a criterion or by its cancelled mark, not by its date.
const QDate kQryFrom(2007, 4, 1);
const QDate kQryTo(2008, 3, 31);

// SetUp adds three accounts, qryJournal writes journals straight into the tables, and run() reads
// them back under the criteria set on the one query member. Criteria stay in force from run to run
// inside a test, so a test has to reset one before trying the next; GoogleTest builds a new
// fixture, and with it a new query, for each test.
class QueryAccountVouchersTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        qryAccount(kQryCash, "Petty Cash", "001001");
        qryAccount(kQryRent, "Rent", "002001");
        qryAccount(kQryWages, "Wages", "002002");
    }
    void qryAccount(qint32 code, const char* name, const char* codeString)
    {
        // CodeString is what the account group criterion is compared with: Rent and Wages share
        // the beginning 002, Petty Cash does not.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (?, 2, ?, ?)",
                     {code, QString::fromLatin1(name), QString::fromLatin1(codeString)});
    }
    // A journal: its lines (account, signed amount, short narration), cancelled ones as 101.
    void qryJournal(qint32 code, const char* number, const QDate& date, std::initializer_list<std::pair<qint32, double>> lines,
                    const QVariant& narration = QVariant(), bool cancelled = false, const char* shortNarr = "")
    {
        // The number should be digits, since toInt() gives 0 for other text. The default
        // QVariant() binds as NULL, which is how a journal without narration is made.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Narration1) VALUES (?, 16, ?, ?, ?, ?)",
                     {code, date, QString::fromLatin1(number), QString::fromLatin1(number).toInt(), narration});
        // Raised before use, so the first line is numbered 1. The expected lists follow this order
        // and not the account codes: Rent (9002) comes before Petty Cash (9001).
        int line = 0;
        for (const auto& [account, value] : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, SrNumber, Value1, "
                         "ShortNarr) VALUES (?, ?, 16, ?, ?, ?, ?, ?, ?)",
                         {cancelled ? 101 : 1, code, date, QString::fromLatin1(number), account, ++line, value,
                          QString::fromLatin1(shortNarr)});
    }
    // "number account debit credit" of each row.
    static QStringList qryRows(const std::optional<clsDisplayQuery::Rows>& rows)
    {
        // A missing list becomes the single text "no list", so a failed run can't pass for one
        // that found nothing, and the optional is not dereferenced when it is empty.
        QStringList out;
        if (!rows)
            return {QStringLiteral("no list")};
        // In this list Amount() carries the debit and Quantity() the credit. A stored -500 comes
        // out as "500 0" and a stored 300 as "0 300".
        for (const clsDisplayQuery& r : *rows)
            out << QStringLiteral("%1 %2 %3 %4").arg(r.VchNumber(), r.AccountName()).arg(r.Amount()).arg(r.Quantity());
        return out;
    }
    // The 16 must stay the VchType that qryJournal stores, or no journal would be found.
    std::optional<clsDisplayQuery::Rows> run() { return query.GetState1(16, kQryFrom, kQryTo); }

    clsDisplayQuery query;
};

TEST_F(QueryAccountVouchersTest, AVoucherTotalListsEveryLineAndAnAccountAmountItsOwnLine)
{
    // The credits of journal 1 are 300 + 200 = 500, so it passes ">= 500" as a voucher, while
    // journal 2 has only 100. Tested line by line, 500 passes and 300 and 200 fail.
    qryJournal(1, "1", QDate(2007, 5, 1), {{kQryRent, -500}, {kQryCash, 300}, {kQryWages, 200}});
    qryJournal(2, "2", QDate(2007, 5, 2), {{kQryRent, -100}, {kQryCash, 100}});
    // The same journal cancelled is never listed.
    qryJournal(3, "3", QDate(2007, 5, 3), {{kQryRent, -900}, {kQryCash, 900}}, QVariant(), true);

    query.setAmount(500);
    query.setAmountCond(">=");
    query.setAmountOn("for Voucher");
    EXPECT_EQ(qryRows(run()), (QStringList{"1 Rent 500 0", "1 Petty Cash 0 300", "1 Wages 0 200"}));
    query.setAmountOn("for Account");
    EXPECT_EQ(qryRows(run()), QStringList{"1 Rent 500 0"});
    // The voucher still qualifies by all its credits when one account's lines are listed.
    query.setAmountOn("for Voucher");
    query.setAccountCode(kQryWages);
    EXPECT_EQ(qryRows(run()), QStringList{"1 Wages 0 200"});

    // No test of amounts: an operator outside the six, or a scope word the query does not know.
    query.setAccountCode(0);
    // With the amount test ignored, the three lines of journal 1 and the two of journal 2 make 5;
    // the cancelled journal would make it 7.
    for (const auto& [cond, on] : {std::pair{"> 0 OR 1=1", "for Voucher"}, std::pair{">=", "for One Item"}}) {
        query.setAmountCond(cond);
        query.setAmountOn(on);
        EXPECT_EQ(run()->size(), 5) << cond << " " << on;
    }
}

TEST_F(QueryAccountVouchersTest, NarrationsCompareAsTypedWithoutWildcardsOrCase)
{
    // Journals 1 and 2 differ only in their last character. If "%" acted as a wildcard, "o'brien
    // 50%" would find both, and "_00" would find the 500 of journal 2.
    qryJournal(1, "1", QDate(2007, 6, 1), {{kQryRent, -10}}, QStringLiteral("O'BRIEN 50%"));
    qryJournal(2, "2", QDate(2007, 6, 2), {{kQryRent, -20}}, QStringLiteral("O'BRIEN 500"));
    // This one is stored with a NULL narration. A plain SQL comparison with NULL is not true even
    // when negated, so the Not cases show that such a voucher is kept on purpose.
    qryJournal(3, "3", QDate(2007, 6, 3), {{kQryRent, -30}});
    qryJournal(4, "4", QDate(2007, 6, 4), {{kQryRent, -40}}, QStringLiteral("Paid in cash"));
    struct Case
    {
        const char* word;
        const char* text;
        QStringList numbers;
    };
    const Case cases[] = {
        {"Containing", "o'brien 50%", {"1"}},
        {"Ending With", "_00", {}},
        {"Starting With", "o'b", {"1", "2"}},
        {"Equal To", "paid in cash", {"4"}},
        // A voucher without narration is none of these texts.
        {"Not Containing", "x", {"1", "2", "3", "4"}},
        {"Not Starting With", "o'", {"3", "4"}},
        {"Not Equal To", "paid in cash", {"1", "2", "3"}},
        // A word outside the eight adds no condition.
        {"Like", "zzz", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        // Word and text are both set in each pass, so nothing of the case before remains.
        query.setLongNarrationCond(c.word);
        query.setLongNarration(c.text);
        QStringList numbers;
        const auto rows = run();
        ASSERT_TRUE(rows.has_value());
        for (const clsDisplayQuery& r : *rows)
            numbers << r.VchNumber();
        EXPECT_EQ(numbers, c.numbers) << c.word << " " << c.text;
    }
}

TEST_F(QueryAccountVouchersTest, ShortNarrationGroupAndReferenceDate)
{
    qryJournal(1, "1", QDate(2007, 7, 1), {{kQryRent, -10}, {kQryWages, 10}}, QVariant(), false, "JULY RENT");
    qryJournal(2, "2", QDate(2007, 7, 2), {{kQryCash, -5}}, QVariant(), false, "float");
    // For this list the item group string is matched against the short narration of the lines,
    // whatever the case. Both lines of journal 1 carry "JULY RENT", so both are listed.
    query.setItemGroupString("july");
    EXPECT_EQ(qryRows(run()), (QStringList{"1 Rent 10 0", "1 Wages 0 10"}));
    query.setItemGroupString("");
    // The group of expenses: its accounts' code strings begin with 002; "_" is no wildcard.
    query.setAccountGroupString("002");
    EXPECT_EQ(qryRows(run()), (QStringList{"1 Rent 10 0", "1 Wages 0 10"}));
    // Read as a wildcard, "0_2" would match 002001 and 002002 and list journal 1 again.
    query.setAccountGroupString("0_2");
    EXPECT_TRUE(run()->isEmpty());
    query.setAccountGroupString("");

    MessageScript s;
    // April has 30 days. A date that can't be read gives a list that is present but empty, along
    // with one message, and not the missing list that qryRows calls "no list".
    query.setRefDate("31/04/2007");
    const auto refused = run();
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->isEmpty());
    EXPECT_EQ(s.texts(), QStringList{"Invalid Reference Date"});
}

// Needs no database: the operator check and the pattern building are static, and the criteria
// object only collects text and values.
TEST(QueryCriteriaTest, OperatorsAndLikePatternsComeFromTheProgramsOwnTables)
{
    for (const char* op : {"=", ">", "<", ">=", "<=", "<>"})
        EXPECT_EQ(clsQueryCriteria::Operator(op), QString::fromLatin1(op));
    for (const char* bad : {"", "==", "> 0 OR 1=1", "LIKE"})
        EXPECT_TRUE(clsQueryCriteria::Operator(bad).isEmpty()) << bad;
    // Starts as true so that the check after the first call proves LikePattern writes the flag
    // even when there is nothing to escape.
    bool escaped = true;
    EXPECT_EQ(clsQueryCriteria::LikePattern("ab", clsQueryCriteria::Match::Contains, escaped), "%ab%");
    EXPECT_FALSE(escaped);
    EXPECT_EQ(clsQueryCriteria::LikePattern("5%_\\", clsQueryCriteria::Match::StartsWith, escaped), "5\\%\\_\\\\%");
    EXPECT_TRUE(escaped);
    clsQueryCriteria c;
    c.Like("Name", "a", clsQueryCriteria::Match::EndsWith);
    // The last argument turns the test into NOT LIKE. The ESCAPE clause appears only for the
    // pattern that has an escaped character, and the values keep the order of the calls, as the
    // "?" marks are bound by position.
    c.Like("Name", "50%", clsQueryCriteria::Match::Contains, true);
    EXPECT_EQ(c.Where(), "(Name LIKE ?) AND (Name NOT LIKE ? ESCAPE '\\')");
    EXPECT_EQ(c.Values(), (QVariantList{"%a", "%50\\%%"}));
}

} // namespace
