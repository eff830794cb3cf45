#pragma once
#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsRecord.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "support/TestEnvironment.h"

#include <QDir>

// A small kind of its own: fruits of kind 7 in table Fruit, with a log row written beside
// each save and the baskets that hold a fruit as its dependants.
class clsFruit : public clsRecord
{
public:
    explicit clsFruit(RowKind kind = RowKind::Entity) : clsRecord("clsFruit", "Fruit", kind) { ResetToDefaults(); }

    long code = 0;
    QString name;
    int qty = 0;
    double price = 0;
    bool fresh = false;
    QDate picked;
    bool system = false;
    // What the kind's own hooks do.
    QString refusal;
    bool failSideRows = false;
    bool failDeleteSideRows = false;

protected:
    std::vector<clsRecordColumn> KeyColumns() override
    {
        // A settings row keeps the code it is given; a new master takes the next one.
        clsRecordColumn key("Code", code);
        if (Kind() == RowKind::Entity)
            key.NewCode();
        return {key, clsRecordColumn::Fixed("Kind", 7)};
    }
    std::vector<clsRecordColumn> Columns() override
    {
        return {
            {"Name", name, QStringLiteral("Apple")},
            {"Qty", qty, 5, RecordRange::IntMin, RecordRange::IntMax},
            {"Price", price, 1.5},
            {"Fresh", fresh, true},
            {"Picked", picked, QDate(2007, 4, 1)},
            clsRecordColumn("Sys", system, false).WrittenOn(clsRecordColumn::Never),
        };
    }
    QString NameColumn() const override { return QStringLiteral("Name"); }
    QString CheckValues() override { return refusal; }
    bool WriteSideRows(bool inserted) override
    {
        DataManager().Ado().Execute(QStringLiteral("Insert Into FruitLog (Code, Added) Values (%1, %2)")
                                        .arg(code)
                                        .arg(inserted ? -1 : 0));
        return !failSideRows;
    }
    QString DependantsRefusal() override
    {
        if (StoredColumn(QStringLiteral("Sys")).toBool())
            return QStringLiteral("This Master Can't Deleted\r\nThis Is System Master");
        if (CountRows(QStringLiteral("Basket"), QStringLiteral("Fruit = %1").arg(code)) > 0)
            return QStringLiteral("Fruit Can't Deleted\r\nFruit Is In A Basket");
        return QString();
    }
    bool DeleteSideRows() override
    {
        DataManager().Ado().Execute(QStringLiteral("Delete From FruitLog Where Code = %1").arg(code));
        return !failDeleteSideRows;
    }
};

// A database of its own with table Fruit (and the log and baskets of the kind above), the
// hub's company connection pointing at it.
class FruitTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        const QString folder = dataDirectory() + QStringLiteral("/Comp0001");
        QDir().mkpath(folder);
        file = folder + QStringLiteral("/Data.db");
        db = dbConnection::create();
        db->open(file, dbKeyProvider::key(dataDirectory()));
        db->execute("CREATE TABLE Fruit (Code Long NOT NULL, Kind Integer2, Name Text(10), Qty Integer2, "
                    "Price Double, Fresh YesNo, Picked Date, Sys YesNo, CONSTRAINT Code PRIMARY KEY (Code))");
        db->execute("CREATE TABLE FruitLog (Code Long, Added Integer2)");
        db->execute("CREATE TABLE Basket (Fruit Long)");
        hub().Ado().setConnectString(file);
        ASSERT_TRUE(hub().Ado().Connect(2));
    }
    void TearDown() override
    {
        hub().Ado().CloseAll();
        db.reset();
        DvTest::TearDown();
    }
    QVariant value(const char* column, long code) const
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM Fruit WHERE Code = %2").arg(QLatin1String(column)).arg(code));
    }
    qint64 count(const QString& sql) const { return db->scalar(sql).toLongLong(); }
    qint64 fruits() const { return count(QStringLiteral("SELECT COUNT(*) FROM Fruit")); }
    qint64 logRows() const { return count(QStringLiteral("SELECT COUNT(*) FROM FruitLog")); }
    // A stored fruit of code 3: "Plum", 40 of them at 2.25, not fresh, picked 10 May 2007.
    void storePlum() const
    {
        db->execute("INSERT INTO Fruit VALUES (3, 7, 'Plum', 40, 2.25, 0, '2007-05-10 00:00:00', 0)");
    }
    static void fillWithOtherValues(clsFruit& fruit)
    {
        fruit.name = QStringLiteral("Old");
        fruit.qty = 99;
        fruit.price = 9;
        fruit.fresh = false;
        fruit.picked = QDate(1999, 1, 1);
        fruit.system = true;
    }
    static void expectDefaults(const clsFruit& fruit)
    {
        EXPECT_EQ(fruit.name, QStringLiteral("Apple"));
        EXPECT_EQ(fruit.qty, 5);
        EXPECT_EQ(fruit.price, 1.5);
        EXPECT_TRUE(fruit.fresh);
        EXPECT_EQ(fruit.picked, QDate(2007, 4, 1));
        EXPECT_FALSE(fruit.system);
    }

    QString file;
    std::shared_ptr<dbConnection> db;
};

