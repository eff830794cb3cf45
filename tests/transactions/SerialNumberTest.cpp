#include "InvoiceFixture.h"
#include "TestDates.h"

#include "MessageScript.h"
#include "clsTransSerialNumber.h"

namespace {


class SerialNumberTest : public InvoiceTest
{
protected:
    // A sale of three lines; its code.
    long sale(InvoiceWindow& w)
    {
        w.lines = {GridLine{kItem[0], 2, 10, 20}, GridLine{kItem[1], 3, 10, 30, 1}, GridLine{kItem[2], 1, 5, 5}};
        w.setHeader(9, kDate, 55, 55);
        EXPECT_TRUE(w.save(1));
        EXPECT_TRUE(w.linesSaved);
        return w.header.Code();
    }
    // The stored serial text of each item line, by line number.
    QStringList stored(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT SrNumber, Narration FROM Trans2 WHERE VchCode = ? AND RecType = 2 "
                             "ORDER BY SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            out << rs->Value(0).toString() + ":" + rs->Value(1).toString();
        return out;
    }
    bool write(long code, long line, const QString& text)
    {
        clsTransSerialNumber record;
        record.Events().ControlToClass = [&](bool&) { record.setNarration(text); };
        record.setVchCode(code);
        record.setSrNumber(line);
        return record.Save();
    }
};

TEST_F(SerialNumberTest, ListsTheLinesInOrderWithTheirActualQuantity)
{
    InvoiceWindow w;
    const long code = sale(w);
    clsTransSerialNumber record;
    QStringList listed;
    record.Events().LoadItemDetail = [&](long line, const QString& group, const QString& item, double qty,
                                         const QString& unit) {
        listed << QStringLiteral("%1|%2|%3|%4|%5").arg(line).arg(group, item).arg(qty).arg(unit);
    };
    record.LoadItemDetail(code);
    const QString group = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kItemGroup}).toString();
    const QString unit = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1|%1|Item 0|2|%2").arg(group, unit),
                                   QStringLiteral("2|%1|Item 1|3|%2").arg(group, unit),
                                   QStringLiteral("3|%1|Item 2|1|%2").arg(group, unit)}));
    listed.clear();
    record.LoadItemDetail(code + 50);
    EXPECT_TRUE(listed.isEmpty());
}

TEST_F(SerialNumberTest, WritesOnlyTheChosenLineAndReadsItBackAsTyped)
{
    InvoiceWindow w;
    const long code = sale(w);
    // A ledger row of the same number keeps its own narration.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Narration) "
                 "VALUES (1, ?, 9, '2007-07-10 00:00:00', 2, ?, 'ledger')",
                 {qint64(code), kSalesAcc});
    int saved = 0;
    clsTransSerialNumber record;
    record.Events().Saved = [&] { ++saved; };
    record.Events().ControlToClass = [&](bool&) { record.setNarration(QStringLiteral("O'Neil-7,X2")); };
    record.setVchCode(code);
    record.setSrNumber(2);
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:O'Neil-7,X2", "3:"}));
    EXPECT_EQ(db().scalar("SELECT Narration FROM Trans2 WHERE VchCode = ? AND RecType = 1 AND SrNumber = 2 "
                          "AND Narration = 'ledger'",
                          {qint64(code)})
                  .toString(),
              "ledger");

    clsTransSerialNumber reader;
    int shown = 0;
    reader.Events().ClassToControl = [&] { ++shown; };
    reader.setVchCode(code);
    for (const auto& [line, text] : std::vector<std::pair<long, QString>>{{2, "O'Neil-7,X2"}, {1, ""}}) {
        reader.setNarration(QStringLiteral("left over"));
        reader.setSrNumber(line);
        EXPECT_TRUE(reader.Load1());
        EXPECT_EQ(reader.Narration(), text);
    }
    EXPECT_EQ(shown, 2);
    // A line that does not exist raises nothing.
    reader.setSrNumber(9);
    EXPECT_FALSE(reader.Load1());
    EXPECT_EQ(shown, 2);
    // Nor does it keep the serial numbers of the line loaded before it.
    reader.setSrNumber(2);
    ASSERT_TRUE(reader.Load1());
    reader.setSrNumber(9);
    EXPECT_FALSE(reader.Load1());
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(reader.Narration(), "");
}

TEST_F(SerialNumberTest, ACancelledValidationWritesNothing)
{
    InvoiceWindow w;
    const long code = sale(w);
    clsTransSerialNumber record;
    int saved = 0;
    record.Events().ValidateControl = [](bool& Cancel) { Cancel = true; };
    record.Events().ControlToClass = [&](bool&) { record.setNarration(QStringLiteral("A1")); };
    record.Events().Saved = [&] { ++saved; };
    record.setVchCode(code);
    record.setSrNumber(1);
    EXPECT_FALSE(record.Save());
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:", "3:"}));
}

TEST_F(SerialNumberTest, AFrozenVoucherKeepsItsSerials)
{
    InvoiceWindow w;
    const long code = sale(w);
    ASSERT_TRUE(write(code, 1, QStringLiteral("A1")));
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 8, 1)));
    MessageScript script;
    EXPECT_FALSE(write(code, 1, QStringLiteral("B1")));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.contains("Data Freeze Date"));
    EXPECT_EQ(stored(code), (QStringList{"1:A1", "2:", "3:"}));
}

// The invoice rewrites its rows on every save: each line's serials go back with that line,
// and a line deleted in the window takes its serials with it.
TEST_F(SerialNumberTest, SerialsStayWithTheirLinesWhenTheInvoiceIsModified)
{
    InvoiceWindow w;
    const long code = sale(w);
    ASSERT_TRUE(write(code, 2, QStringLiteral("X1,X2,X3")));
    ASSERT_TRUE(write(code, 3, QStringLiteral("Z9")));

    InvoiceWindow r;
    r.header.setVchType(9);
    r.header.setCode(code);
    r.header.Load1();
    ASSERT_EQ(r.loadedLines.size(), 3u);
    EXPECT_EQ(r.loadedLines[1].serials, "X1,X2,X3");
    r.lines = r.loadedLines;
    r.setHeader(9, kDate, 55, 55);
    ASSERT_TRUE(r.save(2));
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:X1,X2,X3", "3:Z9"}));

    // The first line deleted: the others move up with their serials.
    r.header.Load1();
    r.lines = {r.loadedLines[1], r.loadedLines[2]};
    for (GridLine& line : r.lines)
        line.serial = 0;
    r.setHeader(9, kDate, 35, 35);
    ASSERT_TRUE(r.save(2));
    EXPECT_EQ(stored(code), (QStringList{"1:X1,X2,X3", "2:Z9"}));

    // A window that never gives its lines their serials stores none: no line takes the
    // serials the record loaded last.
    r.header.Load1();
    r.lines = r.loadedLines;
    const auto fill = r.detail.Events().ControlToClass;
    r.detail.Events().ControlToClass = [&r, fill](bool& last) {
        const QString untouched = r.detail.Narration();
        fill(last);
        r.detail.setNarration(untouched);
    };
    ASSERT_TRUE(r.save(2));
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:"}));
}

// Two copies on one voucher: serial numbers saved over a change another copy made since they
// were loaded are refused, and an invoice opened before serial numbers were recorded is not
// saved over them.
TEST_F(SerialNumberTest, ASaveOverAnotherCopysChangeIsRefused)
{
    InvoiceWindow w;
    const long code = sale(w);
    const QString changed = "Voucher 1 was changed by another user since you opened it: open it again to see the "
                            "changes, then make yours.\r\nNothing was saved.";
    auto opened = [code](clsTransSerialNumber& record, const QString& text) {
        record.Events().ControlToClass = [&record, text](bool&) { record.setNarration(text); };
        record.setVchCode(code);
        record.setSrNumber(2);
        return record.Load1();
    };
    clsTransSerialNumber mine, theirs;
    ASSERT_TRUE(opened(mine, QStringLiteral("M1")));
    ASSERT_TRUE(opened(theirs, QStringLiteral("T1")));
    ASSERT_TRUE(theirs.Save());
    {
        MessageScript script;
        EXPECT_FALSE(mine.Save());
        EXPECT_EQ(script.texts(), QStringList{changed});
    }
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:T1", "3:"}));
    // Opened again, the change goes through, and so does a second save of the same record.
    ASSERT_TRUE(mine.Load1());
    ASSERT_TRUE(mine.Save());
    mine.Events().ControlToClass = [&mine](bool&) { mine.setNarration(QStringLiteral("M1,M2")); };
    ASSERT_TRUE(mine.Save());
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:M1,M2", "3:"}));

    // The invoice loaded before: its save would write its lines' old serial numbers back.
    InvoiceWindow r;
    r.header.setVchType(9);
    r.header.setCode(code);
    ASSERT_TRUE(r.header.Load1());
    r.lines = r.loadedLines;
    r.setHeader(9, kDate, 55, 55);
    ASSERT_TRUE(opened(mine, QStringLiteral("M3")));
    ASSERT_TRUE(mine.Save());
    {
        MessageScript script;
        EXPECT_FALSE(r.save(2));
        EXPECT_EQ(script.texts(), QStringList{changed});
    }
    EXPECT_EQ(stored(code), (QStringList{"1:", "2:M3", "3:"}));

    // Deleted by another copy since the line was loaded.
    ASSERT_TRUE(mine.Load1());
    auto other = anotherCopy();
    other->execute("DELETE FROM Trans1 WHERE VchCode = ?", {qint64(code)});
    MessageScript script;
    EXPECT_FALSE(mine.Save());
    EXPECT_EQ(script.texts(),
              QStringList{"Voucher 1 was deleted by another user since you opened it.\r\nNothing was saved."});
}

TEST_F(SerialNumberTest, SplitAndJoinKeepEveryNonEmptyNumber)
{
    struct Case
    {
        QStringList rows;
        QString text;
    };
    for (const Case& c : std::vector<Case>{{{"X1", "", "X3"}, "X1,X3"},
                                          {{"", "", ""}, ""},
                                          {{"O'Neil-7"}, "O'Neil-7"},
                                          {{"A", "B", "", "", "C", ""}, "A,B,C"}}) {
        EXPECT_EQ(clsTransSerialNumber::Join(c.rows), c.text);
        QStringList kept = c.rows;
        kept.removeAll(QString());
        EXPECT_EQ(clsTransSerialNumber::Split(c.text), kept);
    }
}

} // namespace
