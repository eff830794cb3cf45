/*
 * Checks how daoUtils builds a data file. CreateNewDataFile opens it, AddTable and AddField queue
 * a definition, and ExecuteTableDef turns the queue into a real table, which the tests read back
 * through the returned dbConnection. Failures come back as null or false, some with a message that
 * MessageScript captures in place of a window. The queue belongs to the daoUtils object and
 * outlives a failed run, so the order of calls on one object matters.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "clsInformation.h"
#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class daoUtilsFile : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        path = QDir(dataDirectory()).filePath("Comp0001/Data.db");
        // Makes the folder but not Data.db: CreateNewDataFile refuses a file that exists already.
        QDir().mkpath(QDir(dataDirectory()).filePath("Comp0001"));
    }
    clsInformation information;
    QString path;
};

TEST_F(daoUtilsFile, DefinesColumnsWithTheDefaultsOfTheirKind)
{
    daoUtils dao(&information);
    dbConnection* db = dao.CreateNewDataFile(path);
    ASSERT_NE(db, nullptr);
    dao.AddTable("Sample");
    // An empty table name must not replace "Sample", the name the catalog is asked for below.
    dao.AddTable("");
    dao.AddField("Flag", daoUtils::dbBoolean, 50);
    dao.AddField("Small", daoUtils::dbInteger, 50);
    dao.AddField("Code", daoUtils::dbLong, 50);
    dao.AddField("Amount", daoUtils::dbDouble, 50);
    dao.AddField("When", daoUtils::dbDate, 50);
    dao.AddField("Name", daoUtils::dbText, 10);
    // An empty field name adds no column, so the eight AddField calls give seven columns.
    dao.AddField("", daoUtils::dbText, 10);
    dao.AddField("Notes", daoUtils::dbMemo, 50);
    ASSERT_TRUE(dao.ExecuteTableDef());
    EXPECT_EQ(db->catalog().columns("Sample").size(), 7u);

    // Code alone is given, so the other values read back are the defaults their columns were
    // defined with.
    db->execute("INSERT INTO Sample (Code) VALUES (1)");
    auto rs = db->query("SELECT * FROM Sample");
    EXPECT_FALSE(rs->Value("Flag").toBool());
    EXPECT_EQ(rs->Value("Small").toInt(), 0);
    EXPECT_EQ(rs->Value("Amount").toDouble(), 0.0);
    EXPECT_TRUE(rs->Value("When").isNull() || !rs->Value("When").isValid());
    EXPECT_EQ(rs->Value("Name").toString(), "");
    EXPECT_FALSE(rs->Value("Name").isNull());
    EXPECT_THROW(db->execute("UPDATE Sample SET Name = ?", {QString(11, 'x')}), dvError);
    EXPECT_THROW(db->execute("UPDATE Sample SET Small = 40000"), dvError);
}

TEST_F(daoUtilsFile, AnUnknownTypeWarnsAndStillCreatesTheColumn)
{
    MessageScript script({0});
    daoUtils dao(&information);
    dbConnection* db = dao.CreateNewDataFile(path);
    ASSERT_NE(db, nullptr);
    dao.AddTable("Odd");
    dao.AddField("Price", 5, 50);
    EXPECT_TRUE(dao.ExecuteTableDef());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "New Field Data Found !!!! Please Change Field Data Type");
    EXPECT_TRUE(db->catalog().columnExists("Odd", "Price"));
}

TEST_F(daoUtilsFile, FailuresShowTheModuleMessage)
{
    MessageScript script;
    daoUtils dao(&information);
    ASSERT_NE(dao.CreateNewDataFile(path), nullptr);
    // A second file on the same object is not created.
    EXPECT_EQ(dao.CreateNewDataFile(path + "2"), nullptr);
    // A table without a field makes ExecuteTableDef fail. The refused second file above showed
    // nothing, so the single message counted here is this failure's.
    dao.AddTable("Empty");
    EXPECT_FALSE(dao.ExecuteTableDef());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.startsWith("Module Name : - daoUtils\nFunction Name : - ExecuteTableDef\n"
                                                  "Reason : - "));
    EXPECT_EQ(script.shown()[0].title, "Application Error !!!!!!");

    // An existing file is never overwritten.
    daoUtils other(&information);
    // A fresh object holds no connection yet, so this refusal comes from the file on disk, and
    // unlike the second call above it shows a message.
    EXPECT_EQ(other.CreateNewDataFile(path), nullptr);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_TRUE(script.shown()[1].text.contains("Function Name : - CreateNewDataFile"));
}

TEST_F(daoUtilsFile, AFailedDefinitionKeepsItsQueue)
{
    MessageScript script;
    daoUtils dao(&information);
    dbConnection* db = dao.CreateNewDataFile(path);
    ASSERT_NE(db, nullptr);
    dao.AddTable("First");
    dao.AddField("A", daoUtils::dbLong, 50);
    ASSERT_TRUE(dao.ExecuteTableDef());
    dao.AddTable("First");
    dao.AddField("B", daoUtils::dbLong, 50);
    EXPECT_FALSE(dao.ExecuteTableDef()); // the table exists already
    // B is still queued from the failed run. AddTable changes the name, so "Second" gets column B
    // without another AddField.
    dao.AddTable("Second");
    EXPECT_TRUE(dao.ExecuteTableDef());
    EXPECT_TRUE(db->catalog().columnExists("Second", "B"));
}
