/*
 * Fills grids from data sources and reads the cells back as text. A source bound with
 * setDataSource brings its own headings and rows, while AddDataSource puts records below the rows
 * already there. For a record, the grid shows what the source's Texts call writes, or the results
 * of Value where Texts gives none, and RecordData ends up as the row's data. Given a shared
 * pointer, AddDataSource leaves the texts unmade until a row is read, so the small sources here
 * also show when and how often they are asked.
 */
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexRecordsetSource.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The source as the grid saw it before dates came as stored text: values only.
class ValuesOnly : public VSFlexDataSource
{
public:
    // Holds a reference, so the wrapped source must outlive this one. Texts is left to the base
    // class, which makes the grid build its cells from Value.
    explicit ValuesOnly(const VSFlexDataSource& source) : m_source(source) {}
    int FieldCount() const override { return m_source.FieldCount(); }
    QString FieldName(int f) const override { return m_source.FieldName(f); }
    int RecordCount() const override { return m_source.RecordCount(); }
    QVariant Value(int r, int f) const override { return m_source.Value(r, f); }

private:
    const VSFlexDataSource& m_source;
};

QStringList texts(const VSFlexGrid& g)
{
    QStringList out;
    // Starts at row 0, so the headings made from the field names are compared along with the
    // records.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            out << g.TextMatrix(r, c);
    return out;
}

TEST(GridRecordsetSource, ShowsARecordSetAsItsValuesWouldShowIt)
{
    QTemporaryDir dir;
    dbKeyProvider::forget();
    auto db = dbConnection::create();
    db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
    db->execute("CREATE TABLE Lines (Code Long, Name Text(20), Made Date, Amount Double, Paid YesNo)");
    db->execute("INSERT INTO Lines VALUES (1, 'Ram & Co', '2024-04-01', 1234.5, True)");
    db->execute("INSERT INTO Lines VALUES (2, NULL, '31/12/2024 11:59:59 PM', 0.1, False)");
    db->execute("INSERT INTO Lines VALUES (3, 'x', NULL, NULL, NULL)");
    db->execute("INSERT INTO Lines VALUES (4, 'y', '2024-02-29 00:00:01', -2, 0)");
    // Made comes twice, the second time under another name, so a repeated field is compared too.
    // The ordering fixes which row each check below reads.
    auto rs = db->query("SELECT Code, Name, Made, Amount, Paid, Made AS Again FROM Lines ORDER BY Code");
    VSFlexRecordsetSource source(*rs);
    VSFlexGrid fromRecordset;
    fromRecordset.setDataSource(&source);
    ASSERT_EQ(fromRecordset.Rows(), 5);
    // Made is field 2 but stands in column 3, as column 0 is the fixed column and the fields start
    // after it. Row 0 is the heading, so record 0 is row 1.
    EXPECT_EQ(fromRecordset.TextMatrix(1, 3), "01-04-2024");
    EXPECT_EQ(fromRecordset.TextMatrix(2, 3), "31-12-2024 23:59:59");
    EXPECT_EQ(fromRecordset.TextMatrix(4, 3), "29-02-2024 00:00:01");
    EXPECT_EQ(fromRecordset.TextMatrix(3, 3), "");

    // Both grids read the same open record set, so a difference between them can only come from
    // how the texts are made.
    ValuesOnly values(source);
    VSFlexGrid fromValues;
    fromValues.setDataSource(&values);
    EXPECT_EQ(texts(fromRecordset), texts(fromValues));
    dbKeyProvider::forget();
}

// A source that makes its own texts for some records (and none for others) and gives each
// record a value to keep with its row.
class OwnTexts : public VSFlexDataSource
{
public:
    int FieldCount() const override { return 3; }
    QString FieldName(int f) const override { return QStringLiteral("F%1").arg(f); }
    int RecordCount() const override { return 3; }
    QVariant Value(int r, int f) const override { return f == 0 ? QVariant(r * 1.5) : QVariant(); }
    bool Texts(int r, std::vector<QString>& texts) const override
    {
        // Record 1 declines, which sends the grid to Value: 1 * 1.5 shows as "1.5" and the invalid
        // value of field 1 as an empty cell.
        if (r == 1)
            return false;
        // Writes by index without resizing, so the caller must pass a vector with room for
        // FieldCount texts, here three.
        texts[0] = QStringLiteral("own %1").arg(r);
        texts[1] = QStringLiteral("a|b");
        texts[2] = QStringLiteral("beyond");
        return true;
    }
    QVariant RecordData(int r) const override { return r + 100; }
};

TEST(GridRecordsetSource, AddedRecordsGoBelowTheRowsKeepingColumnsAndHeadings)
{
    VSFlexGrid g;
    g.setCols(2);
    g.setRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, "Name");
    g.setTextMatrix(0, 1, "Amount");
    g.AddItem(std::vector<QString>{"first", "1"});
    // The second pass adds below the rows of the first: before is 2, then 5, and the grid ends
    // with 8 rows.
    for (const bool redraw : {false, true}) {
        g.setRedraw(redraw);
        const int before = g.Rows();
        OwnTexts source;
        g.AddDataSource(source);
        ASSERT_EQ(g.Rows(), before + 3);
        EXPECT_EQ(g.Cols(), 2);
        EXPECT_EQ(g.TextMatrix(0, 0), "Name");
        EXPECT_EQ(g.TextMatrix(1, 0), "first");
        // Texts as the source made them, a bar kept in its cell, the third field left out.
        EXPECT_EQ(g.TextMatrix(before, 0), "own 0");
        EXPECT_EQ(g.TextMatrix(before, 1), "a|b");
        EXPECT_EQ(g.TextMatrix(before + 2, 0), "own 2");
        // A record without texts of its own shows its values.
        EXPECT_EQ(g.TextMatrix(before + 1, 0), "1.5");
        EXPECT_EQ(g.TextMatrix(before + 1, 1), "");
        EXPECT_EQ(g.RowData(before + 1).toInt(), 101);
        EXPECT_FALSE(g.RowData(1).isValid());
    }
    g.setRedraw(true);
    // The model leaves out the fixed rows: 8 rows less one heading is 7.
    EXPECT_EQ(g.model()->rowCount(), g.Rows() - g.FixedRows());
}

// A source that counts the records whose texts were asked for.
class CountedTexts : public VSFlexDataSource
{
public:
    explicit CountedTexts(std::vector<int>& asked) : m_asked(asked) {}
    int FieldCount() const override { return 2; }
    QString FieldName(int f) const override { return QStringLiteral("F%1").arg(f); }
    int RecordCount() const override { return 5; }
    QVariant Value(int, int) const override { return QVariant(); }
    bool Texts(int r, std::vector<QString>& texts) const override
    {
        m_asked.push_back(r);
        // Names run against the record order, from "name 4" for record 0 to "name 0" for record 4,
        // so an ascending sort has to turn the rows round.
        texts[0] = QStringLiteral("name %1").arg(4 - r);
        texts[1] = QString::number(r);
        return true;
    }
    QVariant RecordData(int r) const override { return r + 10; }

private:
    std::vector<int>& m_asked;
};

// Records added to be made when read: only the rows read make their texts, once; a sort,
// a moved or dropped column and a cleared range treat them as rows made at once.
TEST(GridRecordsetSource, RecordsMadeWhenReadShowWhatTheSourceMakesOnlyForTheRowsRead)
{
    // Declared before the grids so that it is destroyed after them: the sources they are given
    // write into it through a reference.
    std::vector<int> asked;
    VSFlexGrid g;
    g.setCols(3);
    g.setRows(1);
    g.setFixedCols(1);
    g.AddDataSource(std::make_shared<CountedTexts>(asked));
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_TRUE(asked.empty());
    // Row 4 is record 3, whose data is 3 + 10. Reading it makes no texts; the three cell reads
    // that follow ask for them once, which leaves a single 3 in the list.
    EXPECT_EQ(g.RowData(4).toInt(), 13);
    EXPECT_EQ(g.TextMatrix(4, 1), "name 1");
    EXPECT_EQ(g.TextMatrix(4, 2), "3");
    EXPECT_EQ(g.TextMatrix(4, 0), "");
    EXPECT_EQ(asked, std::vector<int>{3});

    // Row 2 has not been read yet. The typed text must replace only its own cell, with the rest of
    // record 1 still coming from the source.
    g.setTextMatrix(2, 1, "typed");
    EXPECT_EQ(g.TextMatrix(2, 2), "1");
    g.Select(5, 2, 5, 2);
    g.Clear(flexClearSelection, flexClearText);
    EXPECT_EQ(g.TextMatrix(5, 1), "name 0");
    EXPECT_EQ(g.TextMatrix(5, 2), "");

    // Sorting by name needs the texts of all five rows, yet the count stays at five because rows
    // read earlier are not asked for again. Record 1 sorts last, as "typed" took the place of
    // "name 3".
    g.Sort(flexSortStringAscending, 1);
    QStringList names;
    for (int r = 1; r < g.Rows(); ++r)
        names << g.TextMatrix(r, 1) + "/" + g.RowData(r).toString();
    EXPECT_EQ(names, (QStringList{"name 0/14", "name 1/13", "name 2/12", "name 4/10", "typed/11"}));
    EXPECT_EQ(asked.size(), 5u);

    VSFlexGrid moved;
    moved.setCols(3);
    moved.setRows(1);
    moved.setFixedCols(1);
    moved.AddDataSource(std::make_shared<CountedTexts>(asked));
    // The columns were empty, name, number and become number, empty, name.
    moved.setColPosition(2, 0);
    EXPECT_EQ(moved.TextMatrix(1, 0), "0");
    EXPECT_EQ(moved.TextMatrix(1, 2), "name 4");
    // Row 2 is still unread when the name column is dropped. Widening the grid again must give an
    // empty column, not bring the name back from the source.
    moved.setCols(2);
    moved.setCols(3);
    EXPECT_EQ(moved.TextMatrix(2, 2), "");
    EXPECT_EQ(moved.TextMatrix(2, 1), "");
    EXPECT_EQ(moved.TextMatrix(2, 0), "1");
}

} // namespace
