// A settings row that cannot be read is no missing row: saving the settings writes no second
// row into the damaged file. The settings table spans many pages and one in its middle is
// zeroed, so a new row would still be written at its end.
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "dvError.h"

#include <gtest/gtest.h>

namespace {

using ConfigDamageTest = CompanyTest;

TEST_F(ConfigDamageTest, SettingsWhoseRowCannotBeReadAreNotSavedAsANewRow)
{
    const qint64 filled = zeroAPageOfAddedRows(
        QStringLiteral("Config"), 300,
        [this](int i) {
            db().execute(QStringLiteral("INSERT INTO Config (RecType, Type, SL1, SL2) VALUES (?, 0, ?, ?)"),
                         {900 + i, QString(50, QLatin1Char('s')), QString(50, QLatin1Char('t'))});
        },
        QStringLiteral("SELECT COUNT(*) FROM Config WHERE RecType = 5"));
    ASSERT_GT(filled, 0);
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Config WHERE RecType = 5")), dvError);
    const auto newRows = [&] {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Config WHERE rowid > ?"), {filled}).toLongLong();
    };
    ASSERT_EQ(newRows(), 0);

    MessageScript script;
    clsConfigFeature general;
    general.Load1();
    EXPECT_FALSE(general.RowFound());
    EXPECT_FALSE(general.Save());
    EXPECT_EQ(newRows(), 0);
    ASSERT_FALSE(script.texts().isEmpty());
    for (const QString& text : script.texts())
        // What to do in the user's words; what the library found is for Error.log.
        EXPECT_TRUE(text.contains("is damaged") && text.contains("(Company > Restore)") &&
                    text.endsWith("Error.log.") && !text.contains("malformed"))
            << text.toStdString();
    EXPECT_FALSE(script.texts().join('|').contains("Successfully"));
}

} // namespace
