/*
 * Compares the SQL text composed by clsSmartSQL, character by character, with expected texts. Most
 * tests are driven by tables: a case holds the calls or the value to pass in and the text that
 * must come out, and one TEST_P body runs a whole table. The tables go from whole statements to
 * single conditions, values and dates. Plain tests follow for the switches, the raised errors, and
 * the state that Reset clears or keeps. The builder collects parts in any order and puts them
 * together when SQL() is called, so the cases check the final text and not the steps.
 */
#include "clsSmartSQL.h"
#include "dvError.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expected texts are written with "·" for each blank, so that double blanks stay visible.
QString blanks(const char* text)
{
    // The text is decoded before the replacement, because the dot takes two bytes in UTF-8 and is
    // a single character only in the QString.
    return QString::fromUtf8(text).replace(QChar(0x00B7), QLatin1Char(' '));
}

// One statement to compose: calls fills a fresh builder, and expected is the whole result in the
// dotted notation of blanks().
struct BuildCase
{
    const char* name;
    std::function<void(clsSmartSQL&)> calls;
    const char* expected;
};

// gtest finds this overload through the argument type and uses it in its output, which then shows
// the name of the case instead of the bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmartSQLBuild : public ::testing::TestWithParam<BuildCase>
{
};

TEST_P(SmartSQLBuild, ComposesTheExactText)
{
    clsSmartSQL sql;
    // Reset on a new object must leave the defaults in place: cases that set no statement type
    // rely on getting a SELECT.
    sql.Reset();
    GetParam().calls(sql);
    EXPECT_EQ(sql.SQL(), blanks(GetParam().expected));
}

// The numbers in the tables are the builder's own codes. Statement type 0 is SELECT, 1 INSERT, 2
// UPDATE and 3 DELETE. Join type 1 is INNER, 2 LEFT, 3 RIGHT and 4 FULL. Operator 0 is =, 4 is >=
// and 6 is <>, while 1, 7 and 8 are LIKE for contains, begins with and ends with.
const BuildCase kWorkedExamples[] = {
    {"UpdateWithCondition",
     [](clsSmartSQL& s) {
         s.setStatementType(2);
         s.AddTable("Master");
         s.AddField("Name");
         s.AddValue("A");
         s.AddWhereClauseSimple("Code", 5);
     },
     "UPDATE·Master·SET·Name·=·'A'··WHERE··(Code·=·5)"},
    {"Insert",
     [](clsSmartSQL& s) {
         s.setStatementType(1);
         s.AddTable("Master");
         s.AddField("Code");
         s.AddField("Name");
         s.AddValue(12);
         s.AddValue("Kg");
     },
     "INSERT·INTO·Master·(Code,·Name)·VALUES·(12,·'Kg')"},
    {"DeleteWithSimpleAndComplex",
     [](clsSmartSQL& s) {
         s.setStatementType(3);
         s.AddTable("Trans2");
         s.AddWhereClauseSimple("VchCode", 15);
         // A complex condition is taken as written and only put in parentheses. Conditions are
         // linked with AND unless the call asks for something else.
         s.AddWhereClauseComplex("RecType = 1");
     },
     "DELETE·FROM·Trans2··WHERE··(VchCode·=·15)·AND·(RecType·=·1)"},
    {"SelectOrdered",
     [](clsSmartSQL& s) {
         s.setStatementType(0);
         s.AddTable("Master");
         s.AddField("Code");
         s.AddField("Name");
         s.AddWhereClauseSimple("MasterType", 8);
         s.AddOrderClause("Name");
     },
     "SELECT·Code,·Name·FROM·Master··WHERE··(MasterType·=·8)··ORDER·BY·Name"},
    {"SelectStar",
     [](clsSmartSQL& s) {
         s.setStatementType(0);
         // Without a field the list becomes * and two blanks follow it. Such spacing is part of
         // the expected text.
         s.AddTable("Master");
     },
     "SELECT·*··FROM·Master"},
    {"SelfJoinAlias",
     [](clsSmartSQL& s) {
         s.setStatementType(0);
         s.AddField("Master.Code");
         s.AddField("Master_1.Name");
         // The second table is named Master_1, which the builder writes as an alias of Master, so
         // that a table can be joined to itself. The fields must then use the alias to reach the
         // joined row.
         s.SetupJoin("Master", "ParentGrp", "Master_1", "Code", 0, 2);
         s.AddWhereClauseSimple("Master.MasterType", 6);
         s.AddOrderClause("Master.Name");
     },
     "SELECT·Master.Code,·Master_1.Name·FROM·Master··LEFT·JOIN·Master·As·Master_1·ON·"
     "Master.ParentGrp·=·Master_1.Code··WHERE··(Master.MasterType·=·6)··ORDER·BY·Master.Name"},
    {"GroupHavingOrderDesc",
     [](clsSmartSQL& s) {
         s.setStatementType(0);
         s.AddTable("Trans2");
         s.AddField("MasterCode1");
         s.AddField("Sum(Value1) as Balance");
         s.AddWhereClauseSimple("RecType", 1);
         s.AddGroupBy("MasterCode1");
         s.AddHavingClauseComplex("Sum(Value1) <> 0");
         s.AddOrderClause("MasterCode1", true);
     },
     "SELECT·MasterCode1,·Sum(Value1)·as·Balance·FROM·Trans2··WHERE··(RecType·=·1)··GROUP·BY·"
     "MasterCode1··HAVING·Sum(Value1)·<>·0··ORDER·BY·MasterCode1·DESC"},
    {"UpdateWithNull",
     [](clsSmartSQL& s) {
         s.setStatementType(2);
         s.AddTable("Master");
         s.AddField("D1");
         s.AddField("D2");
         // An invalid QVariant stands for Null. In an UPDATE it is followed by a blank before the
         // comma, unlike in the value list of an INSERT.
         s.AddValue(QVariant());
         s.AddValue(5);
     },
     "UPDATE·Master·SET·D1·=·Null·,·D2·=·5"},
};
// The case name becomes part of the test name. gtest takes only letters, digits and underscores
// there and wants the names unique within one instantiation, so a new case needs a name of that
// form.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SmartSQLBuild, ::testing::ValuesIn(kWorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

const BuildCase kCompositionCases[] = {
    {"InsertIgnoresWhereAndOrder",
     [](clsSmartSQL& s) {
         s.setStatementType(1);
         s.AddTable("Master");
         s.AddField("Code");
         s.AddValue(1);
         // An INSERT has no place for a condition or an order; both calls are accepted and leave
         // no trace in the text.
         s.AddWhereClauseSimple("Code", 5);
         s.AddOrderClause("Code");
     },
     "INSERT·INTO·Master·(Code)·VALUES·(1)"},
    {"UpdateWritesOnlyPairedColumns",
     [](clsSmartSQL& s) {
         s.setStatementType(2);
         s.AddTable("Master");
         s.AddField("A");
         s.AddField("B");
         s.AddField("C");
         s.AddValue(1);
         // Fields and values are paired by position. With three fields and two values, C has no
         // partner and is left out instead of being set to something.
         s.AddValue(2);
         s.AddOrderClause("A");
     },
     "UPDATE·Master·SET·A·=·1,·B·=·2"},
    {"UpdateWithoutValuesIsEmpty",
     [](clsSmartSQL& s) {
         s.setStatementType(2);
         s.AddTable("Master");
         s.AddField("A");
         // With no pair to set there is no UPDATE to write. The result is an empty text and not an
         // error, so a caller has to test for it.
         s.AddWhereClauseSimple("Code", 1);
     },
     ""},
    {"DeleteWithoutConditionEmptiesTable",
     [](clsSmartSQL& s) {
         s.setStatementType(3);
         // No condition is demanded here: the statement is composed as it stands and covers all
         // rows of the table.
         s.AddTable("Trans2");
     },
     "DELETE·FROM·Trans2"},
    {"OrLogic",
     [](clsSmartSQL& s) {
         s.AddTable("Master");
         s.AddWhereClauseSimple("Code", 1);
         // The last argument, 1, links this condition to the one before it with OR. The first
         // condition has nothing before it, so its own link does not show.
         s.AddWhereClauseSimple("Code", 2, QString(), 0, 1);
     },
     "SELECT·*··FROM·Master··WHERE··(Code·=·1)·OR·(Code·=·2)"},
    {"RepeatedTableListedOnceCaseSensitive",
     [](clsSmartSQL& s) {
         s.AddTable("Master");
         s.AddTable("Master");
         // Table names are compared with their letter case, so MASTER is a second table beside
         // Master.
         s.AddTable("MASTER");
     },
     "SELECT·*··FROM·Master,·MASTER"},
    {"InnerJoinPlainWithPrefixedField",
     [](clsSmartSQL& s) { s.SetupJoin("Trans1", "Code", "Master", "Master_1.Code", 0, 1); },
     "SELECT·*··FROM·Trans1·INNER·JOIN·Master·ON·Trans1.Code·=·Master_1.Code"},
    {"SecondTableWithOwnAliasText",
     [](clsSmartSQL& s) { s.SetupJoin("Master", "ParentGrp", "Master as Master_1", "Master_1.Code", 0, 2); },
     "SELECT·*··FROM·Master··LEFT·JOIN·Master·as·Master_1·ON·Master.ParentGrp·=·Master_1.Code"},
    {"FullJoinRequestKeepsInnerUnderJet", [](clsSmartSQL& s) { s.SetupJoin("A", "X", "B", "Y", 0, 4); },
     "SELECT·*··FROM·A·INNER·JOIN·B·ON·A.X·=·B.Y"},
    {"JoinTypeFourWrittenAsInnerUnderJet",
     [](clsSmartSQL& s) {
         s.SetupJoin("A", "X", "B", "Y", 0, 1);
         // Under SQL type 0 both ways of asking for a full join end as INNER, but the spacing
         // differs: type 4 passed to SetupJoin gives one blank before INNER, type 4 set afterwards
         // gives two.
         s.setJoinType(4);
     },
     "SELECT·*··FROM·A··INNER·JOIN·B·ON·A.X·=·B.Y"},
    {"JoinTypeSevenIgnored",
     [](clsSmartSQL& s) {
         s.SetupJoin("A", "X", "B", "Y", 0, 3);
         // A join type outside the known range is dropped, so the RIGHT join set up before it
         // stays in force.
         s.setJoinType(7);
     },
     "SELECT·*··FROM·A··RIGHT·JOIN·B·ON·A.X·=·B.Y"},
    {"SqlServerJoinForms",
     [](clsSmartSQL& s) {
         // SQL type 1 has a full join, so type 4 is written as FULL here. It is set before
         // SetupJoin because the join type is interpreted under the SQL type.
         s.setSQLType(1);
         s.SetupJoin("A", "X", "B", "Y", 6, 4);
     },
     "SELECT·*··FROM·A··FULL·JOIN·B·ON·A.X·<>·B.Y"},
    {"ComplexFromDropsLeadingFrom",
     [](clsSmartSQL& s) {
         s.AddTable("Ignored");
         s.AddField("Trans1.Code");
         // A complex FROM text wins over the tables added before it. A leading FROM is removed in
         // either letter case, but only as a word of its own: the table name Fromage keeps its
         // first four letters.
         s.setComplexFromClause("FROM Trans1 INNER JOIN Master ON Trans1.Code = Master.Code");
     },
     "SELECT·Trans1.Code·FROM·Trans1·INNER·JOIN·Master·ON·Trans1.Code·=·Master.Code"},
    {"ComplexFromKeepsATableNamedFromSomething",
     [](clsSmartSQL& s) { s.setComplexFromClause("from Trans1 INNER JOIN Fromage ON a = b"); },
     "SELECT·*··FROM·Trans1·INNER·JOIN·Fromage·ON·a·=·b"},
    {"ComplexFromWithoutKeyword", [](clsSmartSQL& s) { s.setComplexFromClause("Fromage"); },
     "SELECT·*··FROM·Fromage"},
    {"AddTableReplacesJoin",
     [](clsSmartSQL& s) {
         s.SetupJoin("A", "X", "B", "Y", 0, 2);
         // Adding a table drops the join that was set up, so the two ways of naming sources do not
         // mix.
         s.AddTable("C");
     },
     "SELECT·*··FROM·C"},
    {"SelectWithoutSourceIsEmpty",
     [](clsSmartSQL& s) {
         s.AddField("Code");
         // Without a table, a join or a FROM text a SELECT comes out empty, whatever fields and
         // order it was given.
         s.AddOrderClause("Code");
     },
     ""},
    {"StatementTypeAboveThreeIsSelect",
     [](clsSmartSQL& s) {
         s.setStatementType(4);
         s.AddTable("Master");
     },
     "SELECT·*··FROM·Master"},
    {"AmpersandFieldVerbatimOnlyInAddField",
     [](clsSmartSQL& s) {
         s.AddTable("Master");
         // AddField takes a text with & for an expression and leaves it alone. AddOrderClause has
         // no such exception and puts the whole text in brackets because of its blanks.
         s.AddField("Name & ' ' & Alias");
         s.AddOrderClause("Name & Alias");
     },
     "SELECT·Name·&·'·'·&·Alias·FROM·Master··ORDER·BY·[Name·&·Alias]"},
    {"BracketRule",
     [](clsSmartSQL& s) {
         s.AddTable("Master");
         // A name with a blank gets brackets unless it has them already. Names that contain the
         // letters top before a blank stay plain, in whatever case: TOP 1 Name, but also Stop Date
         // and Laptop Bag.
         s.AddFields({"Item Name", "Stop Date", "Laptop Bag", "[Item Name]", "TOP 1 Name"});
         s.AddField("Item Name", "Master");
         // A table prefix stays outside the brackets, whether it comes as an argument or as part
         // of the name.
         s.AddField("Master.Item Name");
     },
     "SELECT·[Item·Name],·Stop·Date,·Laptop·Bag,·[Item·Name],·TOP·1·Name,·Master.[Item·Name],·"
     "Master.[Item·Name]·FROM·Master"},
    {"ListAddFieldsSkipsEmptyAndPrefixes",
     [](clsSmartSQL& s) {
         s.AddTable("Master");
         s.ListAddFields(QStringList{"Code", "", "Item Name"}, "Master");
     },
     "SELECT·Master.Code,·Master.[Item·Name]·FROM·Master"},
    {"ListAddValuesQuotesTextAndWritesNull",
     [](clsSmartSQL& s) {
         s.setStatementType(1);
         s.AddTable("T");
         // No field was added, so the INSERT carries no column list and its values go by the
         // column order of the table.
         s.ListAddValues(QVariantList{"O'Neil", 3, QVariant(), true, 2.5});
     },
     "INSERT·INTO·T·VALUES·('O''Neil',·3,·Null,·True,·2.5)"},
};
INSTANTIATE_TEST_SUITE_P(Composition, SmartSQLBuild, ::testing::ValuesIn(kCompositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One simple condition. The operator goes in by pointer, so the builder can correct it, and
// opAfter is the code it must hold after the call.
struct ConditionCase
{
    const char* name;
    const char* field;
    QVariant value;
    const char* table;
    int op;
    const char* expected;
    int opAfter;
};

void PrintTo(const ConditionCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmartSQLCondition : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(SmartSQLCondition, BuildsAndRecordsTheCondition)
{
    const ConditionCase& c = GetParam();
    clsSmartSQL sql;
    int op = c.op;
    // The call both returns the condition and records it. The SQL() check further down proves that
    // the recorded text is the returned one, inside parentheses.
    const QString condition = sql.AddWhereClauseSimple(c.field, c.value, c.table, &op);
    EXPECT_EQ(condition, blanks(c.expected));
    EXPECT_EQ(op, c.opAfter);
    sql.AddTable("T");
    EXPECT_EQ(sql.SQL(), QStringLiteral("SELECT *  FROM T  WHERE  (") + condition + QLatin1Char(')'));
}

// LIKE applies to text only: a number or Boolean falls back to = and the operator is corrected to
// 0, while Null becomes Is NULL and an unknown 42 is read as =, both without correction. A date
// loses its time of day. For begins with, 50% is escaped to 50\% and the builder's own wildcard is
// appended, giving '50\%%' with an ESCAPE clause. A backslash is doubled only when the text also
// needs escaping, so a\b stays as it is.
const ConditionCase kConditions[] = {
    {"Number", "Code", 5, "", 0, "Code·=·5", 0},
    {"QuoteDoubled", "Name", "Ram's", "", 0, "Name·=·'Ram''s'", 0},
    {"DateWithoutTime", "VchDate", QDateTime(QDate(2007, 4, 1), QTime(13, 5)), "", 4,
     "VchDate·>=·#04/01/2007#", 4},
    {"BeginsWith", "CodeString", "000001", "Master", 7, "Master.CodeString·LIKE·'000001%'", 7},
    {"Contains", "Name", "Ra", "", 1, "Name·LIKE·'%Ra%'", 1},
    {"EndsWith", "Name", "am", "", 8, "Name·LIKE·'%am'", 8},
    {"Null", "Narration1", QVariant(), "", 0, "Narration1··Is·NULL·", 0},
    {"NullNotEqual", "RefNo", QVariant(), "", 6, "RefNo··Is·NOT·NULL·", 6},
    {"NullWithLikeHasNoWildcard", "RefNo", QVariant(), "", 7, "RefNo··Is·NULL·", 7},
    {"NumberWithLikeBecomesEqual", "Qty", 5, "", 1, "Qty·=·5", 0},
    {"BooleanWithLikeBecomesEqual", "Flag", true, "", 8, "Flag·=·True", 0},
    {"DoubleNotEqual", "Amt", 1234.5, "", 6, "Amt·<>·1234.5", 6},
    {"UnknownOperatorIsEqual", "Code", 3, "", 42, "Code·=·3", 42},
    // A user's own wildcard characters are matched literally.
    {"LikeEscapesPercent", "Name", "50%", "", 7, "Name·LIKE·'50\\%%'·ESCAPE·'\\'", 7},
    {"LikeEscapesUnderscoreAndBackslash", "Name", "a\\_b", "", 1, "Name·LIKE·'%a\\\\\\_b%'·ESCAPE·'\\'", 1},
    {"BackslashAloneNeedsNoEscape", "Name", "a\\b", "", 7, "Name·LIKE·'a\\b%'", 7},
    {"InjectionAttemptStaysText", "Name", "x' OR '1'='1", "", 0, "Name·=·'x''·OR·''1''=''1'", 0},
    {"LikeInjectionStaysText", "Name", "x' OR 1=1 --", "", 7, "Name·LIKE·'x''·OR·1=1·--%'", 7},
};
INSTANTIATE_TEST_SUITE_P(Conditions, SmartSQLCondition, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmartSQLSwitches, OffLeaveWildcardsAndBracketsToTheCaller)
{
    clsSmartSQL sql;
    // With AutoLike off the value is written as given: no wildcard is added and the caller's % is
    // not escaped, so it works as a wildcard.
    sql.setAutoLike(false);
    EXPECT_EQ(sql.AddWhereClauseSimple("Name", "a%", "", 7), QStringLiteral("Name LIKE 'a%'"));
    sql.setAutoBracket(false);
    EXPECT_EQ(sql.AddWhereClauseSimple("Item Name", 1), QStringLiteral("Item Name = 1"));
}

struct ValueCase
{
    const char* name;
    QVariant value;
    const char* expected;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmartSQLValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(SmartSQLValue, AddValueWritesTheValueText)
{
    clsSmartSQL sql;
    sql.setStatementType(1);
    sql.AddTable("T");
    // The statement has one value and no field, so the text between the parentheses is exactly
    // what AddValue made of it.
    sql.AddValue(GetParam().value);
    EXPECT_EQ(sql.SQL(),
              QStringLiteral("INSERT INTO T VALUES (") + blanks(GetParam().expected) + QLatin1Char(')'));
}

// A Double is written with 15 significant digits, which hides binary noise: 0.1 + 0.2 is held as
// 0.30000000000000004 and comes out as 0.3. Large figures keep more digits when 15 would lose
// some. Text gets quotes with its apostrophes doubled, and an empty text stays '' and does not
// become Null. A date keeps its time, so midnight is written out as 00:00:00, unlike in a
// condition.
const ValueCase kValues[] = {
    {"Text", "Kg", "'Kg'"},
    {"EmptyText", "", "''"},
    {"Quote", "Ram's", "'Ram''s'"},
    {"Date", QDate(2007, 7, 27), "#07/27/2007·00:00:00#"},
    {"DateTime", QDateTime(QDate(2007, 7, 27), QTime(14, 5, 9)), "#07/27/2007·14:05:09#"},
    {"Integer", 12, "12"},
    {"Long", qlonglong(3000000000LL), "3000000000"},
    {"Double", 1234.5, "1234.5"},
    {"DoubleFifteenDigits", 0.1 + 0.2, "0.3"},
    {"DoubleNegative", -87.25, "-87.25"},
    {"DoubleSmall", 0.00001, "0.00001"},
    {"DoubleNegativeZero", -0.0, "0"},
    {"DoubleHuge", 1e15, "1E+15"},
    // From 10^12 the 15 digits would drop the figure's own: it is written whole.
    {"DoubleSixteenDigits", 1234567890123456.0, "1234567890123456"},
    {"DoubleSixteenDigitsWithPaise", -12345678901234.56, "-12345678901234.56"},
    // Seventeen are past a Double: the one it holds, which reads back as it.
    {"DoubleSeventeenDigits", 12345678901234.567, "12345678901234.566"},
    {"DoubleNoiseBelowTheThousandths", 100000000000.1 + 0.2, "100000000000.3"},
    {"Single", 1.1f, "1.1"},
    {"True", true, "True"},
    {"False", false, "False"},
    // The markers of program-built expressions have no effect on a value: it stays text.
    {"FormatTextIsQuoted", "Format(Date,'yyyy')", "'Format(Date,''yyyy'')'"},
    {"ColumnMarkerIsQuoted", QString("Master") + QChar(3) + "Code",
     "'Master\x03"
     "Code'"},
    {"IncrementMarkerIsQuoted", QString("Stamp") + QChar(2) + " 1", "'Stamp\x02·1'"},
};
INSTANTIATE_TEST_SUITE_P(Values, SmartSQLValue, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmartSQLValues, RawExpressionsAreWrittenAsBuilt)
{
    clsSmartSQL sql;
    sql.setStatementType(2);
    sql.AddTable("Master");
    sql.AddFields({"Stamp", "Code", "Label"});
    // In raw values two control characters act as markers: character 2 becomes + and character 3
    // becomes a dot, so Master, 3, Code is written as Master.Code. Nothing is quoted here, so text
    // from a user belongs in AddValue, which keeps it a quoted literal.
    sql.AddValueRaw(QString("Stamp") + QChar(2) + " 1");
    sql.AddValueRaw(QString("Master") + QChar(3) + "Code");
    sql.AddValueRaw("FORMAT(VchDate,'yyyy')");
    EXPECT_EQ(sql.SQL(), blanks("UPDATE·Master·SET·Stamp·=·Stamp+·1,·Code·=·Master.Code,·Label·=·"
                                "FORMAT(VchDate,'yyyy')"));
}

TEST(SmartSQLValues, AddValuesQuotesTextAndWritesDatesAsDates)
{
    clsSmartSQL sql;
    sql.setStatementType(1);
    sql.AddTable("T");
    // FORMAT(x) looks like a function call but is quoted like other text; only AddValueRaw would
    // write it as an expression.
    sql.AddValues({"FORMAT(x)", 7, QDate(2007, 7, 27)});
    EXPECT_EQ(sql.SQL(), QStringLiteral("INSERT INTO T VALUES ('FORMAT(x)', 7, #07/27/2007 00:00:00#)"));
}

TEST(SmartSQLValues, AutoQuoteOffStillQuotesText)
{
    clsSmartSQL sql;
    // The switch affects dates only. They lose their # signs and time and are written day first,
    // while text keeps its quotes and doubled apostrophes, in values and conditions alike.
    sql.setAutoQuote(false);
    sql.setStatementType(1);
    sql.AddTable("T");
    sql.AddValue("x'); DROP TABLE T; --");
    sql.AddValue(QDate(2007, 7, 27));
    EXPECT_EQ(sql.SQL(), QStringLiteral("INSERT INTO T VALUES ('x''); DROP TABLE T; --', 27/07/2007)"));
    EXPECT_EQ(sql.AddWhereClauseSimple("Name", "a'b"), QStringLiteral("Name = 'a''b'"));
}

// One date conversion. Kind 0 writes date and time, 1 the date only and 2 the time only. SQL type
// 0 encloses the result in # and type 1 in apostrophes.
struct DateCase
{
    const char* name;
    QVariant value;
    int kind;
    int sqlType;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmartSQLDate : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(SmartSQLDate, PrepDateForSQL)
{
    clsSmartSQL sql;
    sql.setSQLType(GetParam().sqlType);
    EXPECT_EQ(sql.prepDateForSQL(GetParam().value, GetParam().kind), blanks(GetParam().expected));
}

// Text is read day first, so 01/04/07 is 1 April 2007; month first is tried only if the day cannot
// fit, as in 07/27/2007. The output is month first throughout. A number counts days from 30
// December 1899: 39290 is 27 July 2007 and the .5 makes it noon. At 12 o'clock PM keeps the hour
// and AM turns it into 00. Null, unreadable text and impossible dates or times give an empty text
// and no error.
const DateCase kDates[] = {
    {"DelimitedDayFirstText", "#27/07/2007#", 0, 0, "#07/27/2007·00:00:00#"},
    {"DateTimeKind0", QDateTime(QDate(2007, 7, 27), QTime(14, 5, 9)), 0, 0, "#07/27/2007·14:05:09#"},
    {"SqlServerDateOnly", QDate(2007, 7, 27), 1, 1, "'07/27/2007'"},
    {"TimeOnly", QDateTime(QDate(2007, 7, 27), QTime(14, 5, 9)), 2, 0, "#14:05:09#"},
    {"DashedWithTime", "27-07-2007 14:05:09", 0, 0, "#07/27/2007·14:05:09#"},
    {"TwelveHourClock", "27/07/2007 2:05:09 PM", 0, 0, "#07/27/2007·14:05:09#"},
    {"NoonAndMidnight", "27/07/2007 12:30 PM", 0, 0, "#07/27/2007·12:30:00#"},
    {"MidnightAm", "27/07/2007 12:15:00 AM", 2, 0, "#00:15:00#"},
    {"MonthName", "27-Jul-2007", 1, 0, "#07/27/2007#"},
    {"TwoDigitYear", "01/04/07", 1, 0, "#04/01/2007#"},
    {"YearFirst", "2007-07-27 10:00:00", 0, 0, "#07/27/2007·10:00:00#"},
    {"MonthFirstWhenDayFirstImpossible", "07/27/2007", 1, 0, "#07/27/2007#"},
    {"SerialNumber", 39290.5, 0, 0, "#07/27/2007·12:00:00#"},
    {"NotADate", "abc", 0, 0, ""},
    {"NoSuchDay", "31/04/2007", 0, 0, ""},
    {"BadTime", "27/07/2007 25:00", 0, 0, ""},
    {"Null", QVariant(), 0, 0, ""},
    {"Empty", "", 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Dates, SmartSQLDate, ::testing::ValuesIn(kDates),
                         [](const auto& info) { return std::string(info.param.name); });

// Passes only if call throws a dvError with this number and this exact description. An exception
// of another type goes on to gtest, which fails the test.
void expectError(const std::function<void()>& call, long number, const char* description)
{
    try {
        call();
        ADD_FAILURE() << "no error raised, expected " << number;
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), number);
        EXPECT_EQ(e.Description(), QString::fromUtf8(description));
    }
}

TEST(SmartSQLErrors, WriteStatementsNeedATable)
{
    clsSmartSQL sql;
    for (int type : {1, 2, 3}) {
        sql.Reset();
        sql.setStatementType(type);
        sql.AddField("A");
        sql.AddValue(1);
        // The field and the value do not help: without a table list the three writing statements
        // fail when the text is read, not when the parts are added.
        expectError([&] { sql.SQL(); }, 9, "Subscript out of range");
    }
    sql.Reset();
    sql.setStatementType(1);
    sql.AddTable("  ");
    // The builder's own descriptions are exactly 30 characters long, so longer ones end in the
    // middle of a word and shorter ones are filled up with blanks.
    expectError([&] { sql.SQL(); }, 25000, "Table Name property must be se");
    // A blank first table gives no statement for the other kinds.
    for (int type : {2, 3}) {
        sql.setStatementType(type);
        EXPECT_EQ(sql.SQL(), QString());
    }
}

TEST(SmartSQLErrors, RefusedValues)
{
    clsSmartSQL sql;
    const QVariant map = QVariantMap{{"a", 1}};
    const QVariant nan = std::nan("");
    expectError([&] { sql.AddValue(map); }, 25020, "Invalid argument type         ");
    expectError([&] { sql.AddValue(nan); }, 25020, "Invalid argument type         ");
    expectError([&] { sql.AddWhereClauseSimple("Code", map); }, 25020, "Invalid argument type         ");
    // The values are all tested before the first is added, so the 1 in front of the refused map is
    // not kept either.
    expectError([&] { sql.AddValues({1, map}); }, 25020, "Invalid argument type         ");
    // A single text or number is not a list, even though it could be converted to a list of one.
    expectError([&] { sql.ListAddValues("Code"); }, 25010, "Invalid argument; array or Col");
    expectError([&] { sql.ListAddFields(5); }, 25010, "Invalid argument; array or Col");
    expectError(
        [&] {
            // The list is added item by item: A is already in when the map fails, and B is not
            // reached.
            sql.ListAddFields(QVariantList{"A", map, "B"});
        },
        25030, "At least one element in the ar");
    expectError([&] { sql.AddFields({"X", QVariant(), "Y"}); }, 94, "Invalid use of Null");
    // Null passes the value test and fails only while the values are being added, so 8 stays and 9
    // is missing. AddValue, in contrast, accepts Null.
    expectError([&] { sql.AddValues({8, QVariant(), 9}); }, 94, "Invalid use of Null");

    // Nothing refused by the value test was added; what came before a failure stays.
    sql.AddTable("T");
    sql.setStatementType(1);
    // A is left from ListAddFields, X from AddFields and 8 from AddValues. The counts need not
    // match, since an INSERT does not pair them.
    EXPECT_EQ(sql.SQL(), QStringLiteral("INSERT INTO T (A, X) VALUES (8)"));
}

TEST(SmartSQLErrors, ListsHoldAtMost32767Entries)
{
    clsSmartSQL sql;
    for (int i = 0; i < 32767; ++i)
        sql.AddWhereClauseComplex("1 = 1");
    // The loop has filled the list to its limit of 32767 entries; the next one is refused.
    expectError([&] { sql.AddWhereClauseComplex("1 = 1"); }, 6, "Overflow");
}

TEST(SmartSQLState, ResetEmptiesTheStatementButKeepsSettings)
{
    clsSmartSQL sql;
    sql.setSQLType(1);
    sql.setAutoLike(false);
    sql.setStatementType(3);
    sql.AddTable("Trans2");
    sql.AddField("A");
    sql.AddValue(1);
    sql.AddWhereClauseSimple("VchCode", 15);
    sql.AddGroupBy("A");
    sql.AddHavingClauseComplex("Count(*) > 1");
    sql.AddOrderClause("A");
    // The text is read before Reset to show that composing it does not use up the collected parts.
    const QString text = sql.SQL();
    EXPECT_EQ(sql.SQL(), text); // reading twice changes nothing

    sql.Reset();
    // Reset returns the statement type to SELECT and the join type to INNER, while the SQL type
    // and the switches survive, so a builder that is used again keeps its target.
    EXPECT_EQ(sql.StatementType(), 0);
    EXPECT_EQ(sql.SQLType(), 1);
    EXPECT_FALSE(sql.AutoLike());
    EXPECT_TRUE(sql.AutoQuote());
    EXPECT_EQ(sql.JoinType(), 1);
    EXPECT_EQ(sql.TableCount(), 0);
    sql.AddTable("Master");
    // A leftover condition, field or order from the DELETE would show up in this text.
    EXPECT_EQ(sql.SQL(), QStringLiteral("SELECT *  FROM Master"));
}

TEST(SmartSQLState, ConstructionAndPropertyRules)
{
    clsSmartSQL sql;
    EXPECT_EQ(sql.StatementType(), 0);
    EXPECT_EQ(sql.SQLType(), 0);
    EXPECT_TRUE(sql.AutoQuote() && sql.AutoLike() && sql.AutoBracket());
    EXPECT_EQ(sql.SQL(), QString());
    sql.setSQLType(5);
    // Codes outside the known range do not get through: both 5 here and 7 for the statement type
    // leave 0.
    EXPECT_EQ(sql.SQLType(), 0);
    sql.setStatementType(7);
    EXPECT_EQ(sql.StatementType(), 0);
    sql.setStatementType(3);
    EXPECT_EQ(sql.StatementType(), 3);
    sql.setComplexFromClause("  Trans1 INNER JOIN Master ON Trans1.Code = Master.Code ");
    EXPECT_EQ(sql.ComplexFromClause(),
              QStringLiteral("Trans1 INNER JOIN Master ON Trans1.Code = Master.Code"));
}

struct CountCase
{
    const char* name;
    // Run on a new builder without a statement type, since the count depends only on the sources.
    std::function<void(clsSmartSQL&)> calls;
    int expected;
};

TEST(SmartSQLState, TableCount)
{
    const CountCase cases[] = {
        {"none", [](clsSmartSQL&) {}, 0},
        {"list",
         [](clsSmartSQL& s) {
             s.AddTable("A");
             // A repeated name counts once, so A, B, A makes 2.
             s.AddTable("B");
             s.AddTable("A");
         },
         2},
        {"join", [](clsSmartSQL& s) { s.SetupJoin("Master", "P", "Master_1", "C"); }, 2},
        {"from",
         [](clsSmartSQL& s) {
             s.setComplexFromClause("FROM Trans1 INNER JOIN Master ON Trans1.Code = Master.Code");
         },
         2},
        {"fromRepeatedName",
         [](clsSmartSQL& s) {
             // In a FROM text names are compared without regard to letter case, unlike in
             // AddTable: Master and MASTER are one table, and Trans2 makes 2.
             s.setComplexFromClause("Master LEFT JOIN MASTER ON x = y LEFT JOIN Trans2 ON a = b");
         },
         2},
        {"lowercaseJoinNotCounted", [](clsSmartSQL& s) { s.setComplexFromClause("A join B ON x = y"); }, 1},
    };
    for (const CountCase& c : cases) {
        // A new builder for each case keeps the tables of the previous one out of the count.
        clsSmartSQL sql;
        c.calls(sql);
        EXPECT_EQ(sql.TableCount(), c.expected) << c.name;
    }
}

} // namespace
