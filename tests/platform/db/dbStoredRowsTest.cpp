#include "db/dbStoredRows.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "support/TestServer.h"
#include <gtest/gtest.h>

namespace {

// A voucher's rows written again, as a caller writes them on each storage: through the watch
// of its stored rows where the connection offers one (the company file), which leaves a row
// that stays as it was where it stands; else (a company on a server) by deleting the group's
// rows and inserting them all again. Either way the same rows are left, and no other group's.
class DbStoredRowsOnEachStorage : public ::testing::TestWithParam<dbStorage>
{
protected:
    void SetUp() override
    {
        db = company.open(GetParam());
        db->execute("CREATE TABLE Lines (VchCode Long, RecType Long, SrNumber Long, Amount Double, Note Text(20), "
                    "Billed YesNo DEFAULT 0)");
        const char* insert = "INSERT INTO Lines (VchCode, RecType, SrNumber, Amount, Note) VALUES (?, ?, ?, ?, ?)";
        db->execute(insert, {7, 1, 1, 10.0, "a"});
        db->execute(insert, {7, 1, 2, 20.0, "b"});
        db->execute(insert, {7, 2, 1, 30.0, "c"});
        db->execute(insert, {8, 1, 1, 99.0, "z"});
    }
    void TearDown() override { dbKeyProvider::forget(); }

    QStringList rows()
    {
        QStringList out;
        const auto set = db->query("SELECT VchCode, RecType, SrNumber, Amount, Note, Billed FROM Lines "
                                   "ORDER BY VchCode, RecType, SrNumber");
        for (; !set->isEOF(); set->MoveNext())
            out << QString("%1 %2/%3 %4 %5 %6")
                       .arg(set->intValue(0))
                       .arg(set->intValue(1))
                       .arg(set->intValue(2))
                       .arg(set->doubleValue(3))
                       .arg(set->textValue(4))
                       .arg(set->intValue(5));
        return out;
    }

    testserver::CompanyOnEither company;
    std::shared_ptr<dbConnection> db;
};

INSTANTIATE_TEST_SUITE_P(Storages, DbStoredRowsOnEachStorage, ::testing::Values(dbStorage::File, dbStorage::Server),
                         [](const auto& info) { return info.param == dbStorage::File ? "File" : "Server"; });

TEST_P(DbStoredRowsOnEachStorage, AGroupWrittenAgainLeavesTheSameRowsWithTheWatchOnTheFileAndWithoutItOnAServer)
{
    // Where the row that stays as it was stands on the file.
    const auto place = [&] {
        return db->scalar("SELECT rowid FROM Lines WHERE VchCode = 7 AND RecType = 1 AND SrNumber = 1").toLongLong();
    };
    const qint64 kept = GetParam() == dbStorage::File ? place() : 0;
    const std::vector<dbStoredRows::Values> written{
        {{"VchCode", 7}, {"RecType", 1}, {"SrNumber", 1}, {"Amount", 10.0}, {"Note", "a"}},            // as it was
        {{"VchCode", 7}, {"RecType", 1}, {"SrNumber", 2}, {"Amount", 25.0}, {"Note", "b"}},            // changed
        {{"VchCode", 7}, {"RecType", 3}, {"SrNumber", 1}, {"Amount", 5.0}, {"Note", "new"}, {"Billed", true}}, // new
    };
    const auto insert = [&](const dbStoredRows::Values& values) {
        QStringList columns, marks;
        QVariantList params;
        for (const auto& [name, value] : values) {
            columns << name;
            marks << "?";
            params << value;
        }
        db->execute(QString("INSERT INTO Lines (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", ")), params);
    };
    std::unique_ptr<dbStoredRows> stored =
        dbStoredRows::Watch(*db, "Lines", "VchCode", 7, {"RecType", "SrNumber"});
    EXPECT_EQ(stored != nullptr, GetParam() == dbStorage::File);
    db->transaction([&] {
        if (stored) {
            for (const auto& values : written)
                if (!stored->Take(values))
                    insert(values);
            stored->DeleteLeft();
        } else {
            db->execute("DELETE FROM Lines WHERE VchCode = ?", {7});
            for (const auto& values : written)
                insert(values);
        }
    });
    stored.reset();
    EXPECT_EQ(rows(), QStringList({"7 1/1 10 a 0", "7 1/2 25 b 0", "7 3/1 5 new -1", "8 1/1 99 z 0"}));
    if (GetParam() == dbStorage::File)
        EXPECT_EQ(place(), kept);
}

// A connection with no company open offers no watch.
TEST(DbStoredRows, AConnectionWithNoCompanyOpenOffersNoWatch)
{
    const std::shared_ptr<dbConnection> db = dbConnection::create();
    EXPECT_EQ(dbStoredRows::Watch(*db, "Lines", "VchCode", 7, {"RecType"}), nullptr);
}

} // namespace
