// The compact backup carried between the two storages: the archive of the dealer's day (kept on
// a server in the server runs, in its file otherwise) restored by House-Keeping's restore into a
// company the real creation made on the other storage, and that company's own archive restored
// onto a third company made on the first storage. Each restore asks the same question about
// another company's backup as on the file, and each company then holds every row of every table
// and reads the same books, to the last figure.
#include "BooksAcrossStorages.h"
#include "support/EveryRow.h"
#include "support/MessageScript.h"

#include "clsBackupFolder.h"
#include "clsCompactBackup.h"
#include "modCreateCompany.h"

#include <optional>

namespace {

class CompactAcrossStorages : public BooksAcrossStoragesTest
{
protected:
    // A company made by the real company creation (on the server: in the schema `schema` of
    // the test's database), connected, named `name` so that a restore into it is asked about.
    void createCompany(bool onServer, const QString& schema, const QString& name)
    {
        hub().closeCompanyConnection();
        std::optional<clsServerPlace> server;
        if (onServer)
            server = place(schema);
        modCreateCompany::Install();
        ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), server,
                                           server ? testserver::password() : QByteArray()));
        ASSERT_TRUE(modCreateCompany::PublishNewCompany(hub()));
        ASSERT_EQ(db().storage(), onServer ? dbStorage::Server : dbStorage::File);
        setName(name);
    }

    // The open company's name, as its company record keeps it.
    void setName(const QString& name)
    {
        db().execute(QStringLiteral("DELETE FROM COMPANY_MASTER"));
        db().execute(QStringLiteral("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, ?)"), {name});
    }

    // The open company's compact backup under the name; the archive written.
    QString backUp(const QString& name)
    {
        EXPECT_TRUE(clsCompactBackup::ExportDataInCompact(name));
        return clsCompactBackup::ArchiveFile(hub().DataPath(), name, QDate::currentDate());
    }

    // The archive restored into the open company as House-Keeping restores it, Yes answered to
    // every question. What was asked.
    QStringList restore(const QString& archive)
    {
        MessageScript answers({0});
        EXPECT_TRUE(clsCompactBackup::RestoreDataFromCompact(archive)) << answers.texts().join('|').toStdString();
        return answers.texts();
    }

    // The books of the restored company, read after it is loaded afresh as House-Keeping loads
    // it after a restore.
    QStringList booksRestored()
    {
        company->Load1();
        DataManager().Constants().RefreshConstants();
        return books();
    }

    QString question(const QString& archive, const QString& backedUp, const QString& into) const
    {
        return clsBackupFolder::OtherCompanyQuestion(QStringLiteral("The compact backup %1").arg(archive), backedUp, into);
    }
};

TEST_F(CompactAcrossStorages, AnArchiveGoesIntoACompanyOnTheOtherStorageAndBackWithEveryRowAndTheBooks)
{
    const bool onServer = db().storage() == dbStorage::Server;
    ASSERT_EQ(onServer, CompaniesOnServer());
    const QString source = QStringLiteral("Dealer Day");
    setName(source);
    const QStringList rows = EveryRowRead(db());
    const QStringList figures = books();
    // The day holds every kind of figure: balances, stock by centre, dates, Yes/No and money.
    ASSERT_GT(figures.size(), 10);
    ASSERT_GT(count("SELECT Count(*) FROM Trans2"), 40);
    const QString first = backUp(QStringLiteral("across"));

    createCompany(!onServer, QStringLiteral("comp0002"), QStringLiteral("Fresh Books"));
    ASSERT_NE(EveryRowRead(db()), rows);
    EXPECT_EQ(restore(first), QStringList{question(first, source, QStringLiteral("Fresh Books"))});
    const QStringList there = EveryRowRead(db());
    EXPECT_TRUE(there == rows) << RowsDifference(rows, there, 10);
    EXPECT_EQ(booksRestored(), figures);

    // Loaded for work, the company keeps its year and the day it was worked on: its archive
    // holds it so.
    const QStringList worked = EveryRowRead(db());
    const QString second = backUp(QStringLiteral("back"));
    createCompany(onServer, QStringLiteral("comp0003"), QStringLiteral("Fresh Books Again"));
    EXPECT_EQ(restore(second), QStringList{question(second, source, QStringLiteral("Fresh Books Again"))});
    const QStringList back = EveryRowRead(db());
    EXPECT_TRUE(back == worked) << RowsDifference(worked, back, 10);
    EXPECT_EQ(booksRestored(), figures);
}

} // namespace
