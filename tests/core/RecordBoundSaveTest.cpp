/*
 * Checks that values bound as parameters end up in SQLite exactly as the same values written as
 * literals, and that binding lets saves share one prepared statement. The first test writes each
 * value through the shared SQL builder both ways, by insert and by update, and reads the cells
 * back through the raw SQLite handle, so no conversion in the layers above can hide a difference.
 * The second saves several records and counts the statements that the connection still holds.
 */
#include "support/FruitTable.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

namespace {

// The storage class and exact stored text of one cell, read past every layer above SQLite.
QString BoundStored(sqlite3* handle, const QString& column, qint64 id)
{
    // typeof shows the storage class and quote the value as an SQL literal, so the number 7 reads
    // integer:7 and the text 42 reads text:'42'. quote turns Null into the word NULL, which keeps
    // the joined text from becoming Null itself.
    const QByteArray sql = QStringLiteral("SELECT typeof(%1) || ':' || quote(%1) FROM Kept WHERE Id = %2")
                               .arg(column)
                               .arg(id)
                               .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return QStringLiteral("(statement failed)");
    QString stored = QStringLiteral("(no row)");
    if (sqlite3_step(stmt) == SQLITE_ROW)
        stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    // Finalizing frees the buffer behind sqlite3_column_text, so it has to wait until fromUtf8 has
    // copied the text.
    sqlite3_finalize(stmt);
    return stored;
}

// Writes one value into a column of row id through the shared builder, as a literal in the
// statement text or bound: inserted as a new row, or updated by the row's key.
bool BoundWrite(const QString& column, const QVariant& value, qint64 id, bool bind, bool insert)
{
    adoUtils& ado = DataManager().Ado();
    clsSmartSQL& sql = ado.SmartSQL();
    // The builder is shared, so whatever an earlier statement left in it has to go before this one
    // is put together.
    sql.Reset();
    sql.setStatementType(insert ? clsSmartSQL::Insert : clsSmartSQL::Update);
    sql.AddTable(QStringLiteral("Kept"));
    sql.setBindValues(bind);
    if (insert) {
        sql.AddField(QStringLiteral("Id"));
        sql.AddValue(id);
    } else {
        sql.AddWhereClauseSimple(QStringLiteral("Id"), id);
    }
    sql.AddField(column);
    sql.AddValue(value);
    const QVariantList params = sql.Parameters();
    // A statement that runs without touching a row also counts as failed, which catches an update
    // whose Id doesn't exist.
    return ado.Execute(ado.MySQL(), params) && ado.RecordsAffected() == 1;
}

struct BoundCase
{
    const char* column;
    // The type inside the QVariant matters, not just its text: an empty QString is stored as ''
    // while an empty QVariant becomes NULL.
    QVariant value;
    const char* stored; // typeof:quote of the cell
};

// The prepared statements of a connection whose text matches.
int BoundStatements(sqlite3* handle, const QRegularExpression& text)
{
    // Passing a null statement to sqlite3_next_stmt starts the walk, and each result leads to the
    // next. It covers all statements of the handle not yet finalized, whether running or idle.
    int count = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(handle, nullptr); stmt;
         stmt = sqlite3_next_stmt(handle, stmt))
        if (text.match(QString::fromUtf8(sqlite3_sql(stmt))).hasMatch())
            ++count;
    return count;
}

using RecordBoundSaveTest = FruitTest;

} // namespace

TEST_F(RecordBoundSaveTest, BoundValuesAreStoredExactlyAsTheirLiteralsWere)
{
    db->execute("CREATE TABLE Kept (Id Long NOT NULL, T Text(60), L Long, D Double, C Currency, B YesNo, "
                "W Date, CONSTRAINT Id PRIMARY KEY (Id))");
    // The column's type decides the stored form. True becomes '-1' in T and the integer -1 in B, a
    // bare time in W gets the day 1899-12-30, and the text 05/01/2024 is read day first as 5
    // January. In D, 0.1 + 0.2 is kept as 0.3, and the largest qint64, which no Double can hold,
    // becomes the nearest one, 2 to the power 63.
    const BoundCase cases[] = {
        {"T", QStringLiteral("O'Brien's #3 \"best\" 50%_off"), "text:'O''Brien''s #3 \"best\" 50%_off'"},
        {"T", QStringLiteral("#01/02/2024#"), "text:'#01/02/2024#'"},
        {"T", QString(), "text:''"},
        {"T", QVariant(), "null:NULL"},
        {"T", 42, "text:'42'"},
        {"T", 2.5, "text:'2.5'"},
        {"T", 100.0, "text:'100'"},
        {"T", true, "text:'-1'"},
        {"T", QDate(2024, 2, 29), "text:'2024-02-29 00:00:00'"},
        {"L", 7, "integer:7"},
        {"L", qint64(-2147483647), "integer:-2147483647"},
        {"L", QStringLiteral("12"), "integer:12"},
        {"L", QVariant(), "null:NULL"},
        {"D", 0.1 + 0.2, "real:0.3"},
        {"D", 1e20, "real:1.0e+20"},
        {"D", std::numeric_limits<qint64>::max(), "real:9.2233720368547758078e+18"},
        {"D", 1234567890123.45, "real:1234567890123.45"},
        // Sixteen and seventeen digits, the Double itself (SQLite quotes twenty).
        {"D", 1234567890123456.0, "real:1.23456789012345600001e+15"},
        {"D", 12345678901234.567, "real:1.23456789012345664066e+13"},
        {"D", -0.000001234, "real:-1.234e-06"},
        {"D", 0.1f, "real:0.1"},
        {"D", QStringLiteral("12.50"), "real:12.5"},
        {"C", 99.99, "real:99.99"},
        {"B", true, "integer:-1"},
        {"B", false, "integer:0"},
        {"B", 1, "integer:-1"},
        {"B", QVariant(), "null:NULL"},
        {"W", QDate(2024, 2, 29), "text:'2024-02-29 00:00:00'"},
        {"W", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 30)), "text:'2024-03-01 13:45:30'"},
        {"W", QTime(10, 5), "text:'1899-12-30 10:05:00'"},
        {"W", QStringLiteral("05/01/2024"), "text:'2024-01-05 00:00:00'"},
        {"W", QVariant(), "null:NULL"},
    };
    sqlite3* handle = db->handle();
    qint64 id = 0;
    for (const BoundCase& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        // Names the column, value and type in any failure below, as the assertions are the same
        // for every case.
        SCOPED_TRACE(QStringLiteral("%1 <- %2 (%3)")
                         .arg(column, c.value.toString(), QString::fromLatin1(c.value.typeName()))
                         .toStdString());
        // Inserted, then updated by the key (from another value) on a second pair of rows.
        const qint64 literal = ++id, bound = ++id, literalUpdated = ++id, boundUpdated = ++id;
        // Each case takes four fresh ids, the first 1 to 4 and the second 5 to 8, so no insert
        // meets a key already in use.
        ASSERT_TRUE(BoundWrite(column, c.value, literal, false, true));
        ASSERT_TRUE(BoundWrite(column, c.value, bound, true, true));
        // These rows get just Id and L at first, so that the updates have a row to find.
        for (const qint64 row : {literalUpdated, boundUpdated})
            ASSERT_TRUE(BoundWrite(QStringLiteral("L"), 1, row, false, true));
        ASSERT_TRUE(BoundWrite(column, c.value, literalUpdated, false, false));
        ASSERT_TRUE(BoundWrite(column, c.value, boundUpdated, true, false));
        const QString expected = QString::fromUtf8(c.stored);
        EXPECT_EQ(BoundStored(handle, column, literal).toStdString(), expected.toStdString());
        EXPECT_EQ(BoundStored(handle, column, bound).toStdString(), expected.toStdString());
        // The updated pair is compared with each other, which holds binding to the literal's
        // result; the expected text is checked on the inserted pair.
        EXPECT_EQ(BoundStored(handle, column, boundUpdated).toStdString(),
                  BoundStored(handle, column, literalUpdated).toStdString());
    }
}

TEST_F(RecordBoundSaveTest, SavesOfOtherValuesRunTheOneStatementAgain)
{
    // The values differ in what would change a literal's text: a quote, a #, a whole price and a
    // null date. Were they written into the statement, the three saves would leave three INSERT
    // texts.
    const struct
    {
        const char* name;
        double price;
        QDate picked;
    } fruits[] = {
        {"Plum's", 2.25, QDate(2007, 5, 10)}, {"Fig #2", 100.0, QDate(2024, 2, 29)}, {"Kiwi", 0.1, QDate()}};
    std::vector<long> codes;
    for (const auto& f : fruits) {
        clsFruit fruit;
        fruit.name = QString::fromUtf8(f.name);
        fruit.price = f.price;
        fruit.picked = f.picked;
        fruit.setOperationMode(1);
        ASSERT_TRUE(fruit.Save());
        codes.push_back(fruit.code);
    }
    clsFruit again;
    again.code = codes.front();
    ASSERT_TRUE(again.Load1());
    again.setOperationMode(2);
    // Two different quantities, so the update runs twice with other values and must still count as
    // one statement.
    for (const int qty : {11, 12}) {
        again.qty = qty;
        ASSERT_TRUE(again.Save());
    }
    // Prepared statements belong to the connection that made them, so the count has to be taken on
    // the one the saves went through.
    sqlite3* handle = DataManager().Ado().GetConnection(2)->handle();
    // The connection keeps each statement text it ran prepared: one text for all the saves.
    const int inserts =
        BoundStatements(handle, QRegularExpression(QStringLiteral("^\\s*INSERT INTO \\W?Fruit\\W"),
                                                   QRegularExpression::CaseInsensitiveOption));
    // In both patterns the \W after Fruit keeps FruitLog out of the count, and the optional one
    // before it allows for a quoting character.
    const int updates =
        BoundStatements(handle, QRegularExpression(QStringLiteral("^\\s*UPDATE \\W?Fruit\\W"),
                                                   QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(updates, 1);

    // And every value went where it belongs.
    EXPECT_EQ(value("Name", codes[0]).toString(), QStringLiteral("Plum's"));
    // codes is filled in the order of the saves, so index 1 is the second fruit.
    EXPECT_EQ(value("Name", codes[1]).toString(), QStringLiteral("Fig #2"));
    EXPECT_EQ(value("Price", codes[1]).toDouble(), 100.0);
    EXPECT_EQ(value("Qty", codes[0]).toInt(), 12);
    // The updates were for the first fruit's code, so the second still has the default quantity of
    // 5.
    EXPECT_EQ(value("Qty", codes[1]).toInt(), 5);
}
