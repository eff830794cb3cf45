// A whole company copied between its storages: the dealer's day with a voucher of every kind,
// copied from its file to a PostgreSQL server and back into a file, keeps every row of every
// table with its stored type, and the books read the same on the file, on the server and on
// the file it came back into: the trial balance of every account and every item's stock. A
// copy the server refuses half-way, or one whose rows come out otherwise than they went in,
// leaves nothing behind on the server and the company as it was. The move of a company from
// the company list: its folder switched to the server once the copy is checked, and back; a
// move that fails, or of a company another copy of the program has open, changes nothing.
#include "BooksAcrossStorages.h"
#include "support/CompanyHeldElsewhere.h"
#include "support/DealerDayFixture.h"
#include "support/EveryRow.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"

#include "clsBackupFolder.h"
#include "clsCompanyCopy.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsServerCompanies.h"
#include "clsStock.h"
#include "clsTrialBalanceLoader.h"
#include "db/dbServer.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

class CompanyCopy : public BooksAcrossStoragesTest
{
};

TEST_F(CompanyCopy, FromTheFileToTheServerAndBackEveryRowAndTheBooksCameAcross)
{
    ASSERT_FALSE(CompaniesOnServer()) << "the copy starts from a company's file";
    const QStringList rows = EveryRow(db());
    const QStringList figures = books();
    // The day holds every kind of figure: balances, stock by centre, dates, Yes/No and money.
    ASSERT_GT(figures.size(), 10);
    ASSERT_GT(count("SELECT Count(*) FROM Trans2"), 40);

    clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")), QString());
    // The file is as it was.
    EXPECT_TRUE(EveryRow(db()) == rows);

    // Back from the server into a file of its own, before any opening writes to either.
    const QDir data(dataDirectory());
    ASSERT_TRUE(data.mkpath(QStringLiteral("Comp0002")));
    const clsCompanyLocation back = clsCompanyLocation::OfFolder(data.filePath(QStringLiteral("Comp0002")));
    {
        dbConnection server;
        server.openServer(address(QStringLiteral("moved")), false);
        clsCompanyCopy::ToFile(server, back.DatabaseFile(), back.Key());
    }
    const QStringList backRows = EveryRow(*back.Open());
    EXPECT_TRUE(backRows == rows) << RowsDifference(rows, backRows, 10);
    // By the copier's own check too.
    EXPECT_EQ(clsCompanyCopy::Differences(db(), *back.Open()), QString());

    // The books on the server, opened as the program opens a company there, and on the file
    // the company came back into.
    ASSERT_TRUE(data.mkpath(QStringLiteral("Comp0003")));
    clsCompanyLocation::OfFolder(data.filePath(QStringLiteral("Comp0003")))
        .PlaceOnServer(place(QStringLiteral("moved")), testserver::password());
    openCompany(QStringLiteral("Comp0003"));
    ASSERT_EQ(db().storage(), dbStorage::Server);
    EXPECT_EQ(books(), figures);
    openCompany(QStringLiteral("Comp0002"));
    ASSERT_EQ(db().storage(), dbStorage::File);
    EXPECT_EQ(books(), figures);
}

// The server refuses the ledger's table half-way through the copy, or alters every amount
// written into it (the check finds that): the copy is refused in words, nothing of it stays on
// the server, and the company's file is as it was.
TEST_F(CompanyCopy, ACopyRefusedHalfWayOrFoundOtherwiseLeavesNothingOnTheServer)
{
    ASSERT_TRUE(asAdministrator(
        "CREATE FUNCTION public.dv_add_paisa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "NEW.value1 := NEW.value1 + 0.01; RETURN NEW; END $$"));
    const struct
    {
        const char* what;
        const char* onLedger; // what the server does once the copy has made the ledger's table
        const char* told;
    } cases[] = {
        {"refused", "RAISE EXCEPTION 'the ledger is not taken here'", "the ledger is not taken here"},
        {"altered",
         "EXECUTE 'CREATE TRIGGER dv_alter BEFORE INSERT ON ' || r.object_identity || "
         "' FOR EACH ROW EXECUTE FUNCTION public.dv_add_paisa()'",
         "does not agree"},
    };
    const QStringList rows = EveryRow(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(asAdministrator(
            QByteArray("CREATE OR REPLACE FUNCTION public.dv_on_ledger() RETURNS event_trigger LANGUAGE plpgsql AS $$ "
                       "DECLARE r record; BEGIN FOR r IN SELECT * FROM pg_event_trigger_ddl_commands() LOOP "
                       "IF r.object_type = 'table' AND r.object_identity = 'moved.trans2' THEN ") +
            c.onLedger + "; END IF; END LOOP; END $$"));
        ASSERT_TRUE(asAdministrator("DROP EVENT TRIGGER IF EXISTS dv_on_ledger; CREATE EVENT TRIGGER dv_on_ledger ON "
                                    "ddl_command_end WHEN TAG IN ('CREATE TABLE') EXECUTE FUNCTION public.dv_on_ledger()"));
        try {
            clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")), QString());
            ADD_FAILURE() << "the copy was kept";
        } catch (const dvError& failure) {
            EXPECT_TRUE(failure.Description().contains(QLatin1String(c.told))) << failure.Description().toStdString();
        }
        EXPECT_FALSE(schemaThere(QStringLiteral("moved")));
        EXPECT_TRUE(EveryRow(db()) == rows);
    }
    // Without the server's own rules the same copy is made.
    ASSERT_TRUE(asAdministrator("DROP EVENT TRIGGER dv_on_ledger"));
    clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")), QString());
    EXPECT_TRUE(schemaThere(QStringLiteral("moved")));
}

// The company moved to the server from its folder, its books read there, and moved back: every
// row and the books as they were, the file kept among the backups as "Before a move", the
// schema gone from the server once the company is in its file again.
TEST_F(CompanyCopy, ACompanyMovedToTheServerAndBackKeepsEveryRowAndItsBooks)
{
    const QStringList rows = EveryRow(db());
    const QStringList figures = books();
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());

    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")), testserver::password());
    EXPECT_TRUE(here.OnServer());
    EXPECT_FALSE(QFileInfo::exists(here.DatabaseFile()));
    EXPECT_EQ(here.ServerPlace(), place(QStringLiteral("comp0001")));
    const std::vector<clsBackupFolder::Entry> backups = clsBackupFolder::List(here.Folder());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(clsBackupFolder::ReadContents(backups.front().path, here.Key()).kind, clsBackupFolder::Kind::BeforeMove);
    dbConnection kept;
    kept.openReadOnly(QDir(backups.front().path).filePath(QStringLiteral("Data.db")), here.Key());
    EXPECT_EQ(clsCompanyCopy::Differences(kept, *here.Open()), QString());
    kept.close();

    EXPECT_EQ(clsCompanyFiles::MoveToFile(here.Folder()), QString());
    EXPECT_FALSE(here.OnServer());
    EXPECT_FALSE(schemaThere(QStringLiteral("comp0001")));
    const QStringList back = EveryRow(*here.Open());
    EXPECT_TRUE(back == rows) << RowsDifference(rows, back, 10);
    openCompany(QStringLiteral("Comp0001"));
    EXPECT_EQ(books(), figures);
}

// Another copy of the program has the company open, here on its file or on another computer
// on the server: the move is refused in words and the company stays where it is. A move whose
// copy the server alters is refused by its check and leaves the company in its file.
TEST_F(CompanyCopy, AMoveUnderAnotherCopyOrThatFailsItsCheckChangesNothing)
{
    const QStringList rows = EveryRow(db());
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    const auto refused = [](const std::function<void()>& move) {
        try {
            move();
        } catch (const dvError& failure) {
            return failure.Description();
        }
        return QString();
    };
    {
        CompanyHeldElsewhere other(here.DatabaseFile());
        ASSERT_TRUE(other.Held());
        EXPECT_EQ(refused([&] { clsCompanyFiles::MoveToServer(here.Folder(), place("comp0001"), testserver::password()); }),
                  clsCompanyFiles::InUseNotice());
    }
    EXPECT_FALSE(here.OnServer());
    EXPECT_FALSE(schemaThere(QStringLiteral("comp0001")));

    // The server alters every amount of the ledger as it is written.
    ASSERT_TRUE(asAdministrator(
        "CREATE FUNCTION public.dv_add_paisa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "NEW.value1 := NEW.value1 + 0.01; RETURN NEW; END $$; "
        "CREATE FUNCTION public.dv_on_ledger() RETURNS event_trigger LANGUAGE plpgsql AS $$ DECLARE r record; BEGIN "
        "FOR r IN SELECT * FROM pg_event_trigger_ddl_commands() LOOP IF r.object_identity = 'comp0001.trans2' THEN "
        "EXECUTE 'CREATE TRIGGER dv_alter BEFORE INSERT ON comp0001.trans2 FOR EACH ROW EXECUTE FUNCTION "
        "public.dv_add_paisa()'; END IF; END LOOP; END $$; "
        "CREATE EVENT TRIGGER dv_on_ledger ON ddl_command_end WHEN TAG IN ('CREATE TABLE') "
        "EXECUTE FUNCTION public.dv_on_ledger()"));
    EXPECT_TRUE(
        refused([&] { clsCompanyFiles::MoveToServer(here.Folder(), place("comp0001"), testserver::password()); })
            .contains(QLatin1String("does not agree")));
    EXPECT_FALSE(here.OnServer());
    EXPECT_FALSE(schemaThere(QStringLiteral("comp0001")));
    EXPECT_TRUE(clsBackupFolder::List(here.Folder()).empty());
    EXPECT_TRUE(EveryRow(*here.Open()) == rows);
    ASSERT_TRUE(asAdministrator("DROP EVENT TRIGGER dv_on_ledger"));

    // On the server, open on another computer.
    clsCompanyFiles::MoveToServer(here.Folder(), place("comp0001"), testserver::password());
    ASSERT_TRUE(here.OnServer());
    {
        const std::shared_ptr<dbConnection> otherComputer = here.Open();
        EXPECT_EQ(refused([&] { clsCompanyFiles::MoveToFile(here.Folder()); }), clsCompanyFiles::InUseNotice());
        EXPECT_TRUE(here.OnServer());
        EXPECT_FALSE(QFileInfo::exists(here.DatabaseFile()));
    }
    // While a move holds it alone, no computer opens it; the opening says why.
    {
        dbConnection mover;
        mover.openServer(here.ServerAddress(), false);
        ASSERT_TRUE(mover.serverEngine()->holdCompanyAlone());
        EXPECT_TRUE(refused([&] { here.Open(); }).contains(QLatin1String("is being moved")));
    }
    // Once it is closed there, it moves.
    EXPECT_EQ(clsCompanyFiles::MoveToFile(here.Folder()), QString());
    EXPECT_TRUE(EveryRow(*here.Open()) == rows);
}

// A company kept on the server backed up from the company list into a file of its folder (one
// moment of the company, encrypted as a file company's backups are), and at its closing: the
// backup restored into another company on this computer (asked first, as another company's
// backup is) and onto the server in place of the company, each with every row and the books as
// they were backed up; what the restore replaced on the server kept "Before a restore".
TEST_F(CompanyCopy, ABackupOfAServerCompanyIsRestoredIntoAnotherCompanyAndOnTheServer)
{
    const QStringList rows = EveryRow(db());
    const QStringList figures = books();
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")), testserver::password());
    ASSERT_TRUE(here.OnServer());

    const QString backup = clsCompanyFiles::BackUpCompany(here.DatabaseFile());
    const QString backupFile = QDir(backup).filePath(QStringLiteral("Data.db"));
    EXPECT_EQ(clsBackupFolder::ReadContents(backup, here.Key()).kind, clsBackupFolder::Kind::ByUser);
    {
        dbConnection copy;
        copy.openReadOnly(backupFile, here.Key());
        EXPECT_TRUE(EveryRow(copy) == rows);
    }
    // The automatic backup at closing, from the open company's own connection.
    openCompany(QStringLiteral("Comp0001"));
    EXPECT_TRUE(hub().MakeDatedBackup());
    hub().closeCompanyConnection();
    EXPECT_EQ(clsBackupFolder::ReadContents(clsBackupFolder::List(here.Folder()).front().path, here.Key()).kind,
              clsBackupFolder::Kind::AtClosing);

    // Into another company of this computer, made by the company creation: asked, then restored.
    ASSERT_TRUE(CreateTestCompany(hub()));
    const QString other = hub().DataPath();
    hub().closeCompanyConnection();
    {
        MessageScript answers({0});
        EXPECT_TRUE(clsCompanyFiles::RestoreBackup(other, backup));
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_TRUE(answers.shown().front().text.contains(QLatin1String("Do You Want Restore")));
    }
    const QStringList restored = EveryRow(*clsCompanyLocation::OfFile(other).Open());
    EXPECT_TRUE(restored == rows) << RowsDifference(rows, restored, 10);
    openCompany(clsCompanyLocation::OfFile(other).Code());
    EXPECT_EQ(books(), figures);
    hub().closeCompanyConnection();

    // On the server, over a voucher saved after the backup: refused while another computer
    // has the company open, then restored.
    here.Open()->execute(QStringLiteral("DELETE FROM Trans2 WHERE RecType = 1"));
    {
        const std::shared_ptr<dbConnection> otherComputer = here.Open();
        MessageScript answers;
        try {
            clsCompanyFiles::RestoreBackup(here.DatabaseFile(), backup);
            ADD_FAILURE() << "restored under another computer";
        } catch (const dvError& failure) {
            EXPECT_EQ(failure.Description(), clsCompanyFiles::InUseNotice(QStringLiteral("restore")));
        }
        EXPECT_EQ(otherComputer->scalar(QStringLiteral("SELECT Count(*) FROM Trans2 WHERE RecType = 1")).toLongLong(), 0);
    }
    {
        MessageScript answers;
        EXPECT_TRUE(clsCompanyFiles::RestoreBackup(here.DatabaseFile(), backup));
        EXPECT_TRUE(answers.shown().empty());
    }
    ASSERT_TRUE(here.OnServer());
    {
        dbConnection copy;
        copy.openReadOnly(backupFile, here.Key());
        EXPECT_EQ(clsCompanyCopy::Differences(copy, *here.Open()), QString());
    }
    const clsBackupFolder::Entry before = clsBackupFolder::List(here.Folder()).front();
    EXPECT_EQ(clsBackupFolder::ReadContents(before.path, here.Key()).kind, clsBackupFolder::Kind::BeforeRestore);
    {
        dbConnection replaced;
        replaced.openReadOnly(QDir(before.path).filePath(QStringLiteral("Data.db")), here.Key());
        EXPECT_EQ(replaced.scalar(QStringLiteral("SELECT Count(*) FROM Trans2 WHERE RecType = 1")).toLongLong(), 0);
    }
    openCompany(QStringLiteral("Comp0001"));
    ASSERT_EQ(db().storage(), dbStorage::Server);
    EXPECT_EQ(books(), figures);
}

// A server company's backup is checked by reading the new file back in shares of each table's
// row numbers, on several connections at once: a table whose AutoNumbers (its row numbers in
// the file) lie far apart, one of them below one, is read back whole, and the backup holds
// every row of the company.
TEST_F(CompanyCopy, ABackupOfAServerCompanyHoldsATableWhoseNumbersLieFarApart)
{
    db().catalog().createTable(QStringLiteral("Spread"), {{QStringLiteral("Code"), dbJetType::Counter},
                                                          {QStringLiteral("Name"), dbJetType::Text, 20}});
    for (const int code : {-7, 0, 3, 25000, 25001, 90003})
        db().execute(QStringLiteral("INSERT INTO Spread (Code, Name) VALUES (?, ?)"),
                     {code, QStringLiteral("Row %1").arg(code)});
    // The rows the opening of the company leaves as they are.
    const auto kept = [](const QStringList& rows) {
        QStringList some;
        for (const QString& row : rows)
            if (row.startsWith(QLatin1String("Spread|")) || row.startsWith(QLatin1String("Trans2|")))
                some << row;
        return some;
    };
    const QStringList rows = kept(EveryRow(db()));
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")), testserver::password());
    ASSERT_TRUE(here.OnServer());
    openCompany(QStringLiteral("Comp0001"));

    // The copy is kept only when its check found every row.
    const QString file = QDir(companyFolder()).filePath(QStringLiteral("Spread.db"));
    clsCompanyCopy::ToFile(*hub().CompanyConnection(), file, here.Key());
    dbConnection copy;
    copy.openReadOnly(file, here.Key());
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT Min(rowid) FROM Spread")).toInt(), -7);
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT Max(rowid) FROM Spread")).toInt(), 90003);
    EXPECT_EQ(kept(EveryRow(copy)), rows);
}

// The server refuses the ledger's rows in the middle of a server company's backup (the rows are
// read on a session of their own while the ones before are written): the backup fails in the
// server's words, and no file of it is left.
TEST_F(CompanyCopy, ABackupWhoseRowsTheServerRefusesHalfWayLeavesNoFile)
{
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")), testserver::password());
    ASSERT_TRUE(here.OnServer());
    openCompany(QStringLiteral("Comp0001"));
    const QByteArray user = place(QString()).user.toUtf8();
    ASSERT_TRUE(asAdministrator("REVOKE SELECT ON comp0001.trans2 FROM " + user));

    const QString file = QDir(companyFolder()).filePath(QStringLiteral("Refused.db"));
    try {
        clsCompanyCopy::ToFile(*hub().CompanyConnection(), file, here.Key());
        ADD_FAILURE() << "the copy was kept";
    } catch (const dvError& failure) {
        EXPECT_TRUE(failure.Description().contains(QLatin1String("permission denied"), Qt::CaseInsensitive))
            << failure.Description().toStdString();
    }
    for (const char* side : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFileInfo::exists(file + QLatin1String(side))) << side;
    ASSERT_TRUE(asAdministrator("GRANT SELECT ON comp0001.trans2 TO " + user));
}

// Runs `job` (a move or a restore of a company onto the server) in this process and kills it
// with SIGKILL just after the first commit that finds a schema noted on the server as
// unfinished work where `noted` holds (a condition on its schema_name and company): killed in
// the middle of the copy, its rows written and not yet checked or taken into use, or just
// after the copy took the company's place.
[[noreturn]] void KilledInTheCopy(const QString& database, const QByteArray& noted, const std::function<void()>& job)
{
    const QByteArray asked = "SELECT count(*) FROM dovrane_types.dovrane_unfinished WHERE " + noted;
    dbConnection::setCommitWatch([=] {
        if (testserver::value(asked, database).toInt() > 0)
            std::raise(SIGKILL);
    });
    try {
        job();
    } catch (...) {
    }
    std::_Exit(4); // the job never made a copy
}

// A move to the server and a restore onto it, each killed in the middle of its copy, leave a
// half-made company on the server (a restore killed just after its copy took the company's
// place, the company it replaced): it is never listed as a company, and goes the next time a
// move or restore of the company runs (the move back to its file included), or at the
// company's next opening; the company is where and as it was, and the move or restore run
// again does what it was to do.
TEST_F(CompanyCopy, ACopyOnTheServerLeftByAKilledMoveOrRestoreIsNeverListedAndGoesWithTheNextJob)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QStringList rows = EveryRow(db());
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    const auto unfinished = [this] {
        return testserver::value("SELECT string_agg(schema_name, ',' ORDER BY schema_name) FROM "
                                 "dovrane_types.dovrane_unfinished",
                                 database);
    };
    // The killed program's connections are gone from the server (and its holds of the company
    // with them).
    const auto killedGone = [this] { return testserver::programsConnectionsGone(database); };
    const auto listed = [this] {
        clsServerPlace server = place(QString());
        QStringList schemas;
        for (const clsServerCompanies::Company& c : clsServerCompanies::List(programFile("ComputerB/Data"), server,
                                                                            testserver::password()))
            schemas << c.schema;
        return schemas;
    };

    // The move, killed in its copy: the copy is there, unfinished, listed by no one.
    EXPECT_EXIT(KilledInTheCopy(database, "company = 'comp0001'",
                                [&] {
                                    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")),
                                                                  testserver::password());
                                }),
                ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(killedGone());
    ASSERT_TRUE(schemaThere(QStringLiteral("comp0001")));
    EXPECT_EQ(unfinished(), QStringLiteral("comp0001"));
    EXPECT_EQ(listed(), QStringList());
    EXPECT_FALSE(here.OnServer());
    EXPECT_TRUE(EveryRow(*here.Open()) == rows);
    // Moved again, it is moved: the copy left is taken away first.
    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")), testserver::password());
    ASSERT_TRUE(here.OnServer());
    EXPECT_EQ(unfinished(), QString());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("comp0001")});
    const QString backup = clsCompanyFiles::BackUpCompany(here.DatabaseFile());
    // The company on the server against the backup just taken of it: the same rows and books.
    const auto differences = [&] {
        dbConnection copy;
        copy.openReadOnly(QDir(backup).filePath(QStringLiteral("Data.db")), here.Key());
        return clsCompanyCopy::Differences(copy, *here.Open());
    };
    {
        dbConnection copy;
        copy.openReadOnly(QDir(backup).filePath(QStringLiteral("Data.db")), here.Key());
        EXPECT_TRUE(EveryRow(copy) == rows);
    }

    // The restore onto the server, killed in its copy: the company stays as it was and the
    // half-made copy beside it is listed by no one.
    const auto ledgerLines = [&] {
        return here.Open()->scalar(QStringLiteral("SELECT Count(*) FROM Trans2 WHERE RecType = 1")).toLongLong();
    };
    ASSERT_GT(ledgerLines(), 0);
    here.Open()->execute(QStringLiteral("DELETE FROM Trans2 WHERE RecType = 1"));
    enum class TakenBy { NextRestore, NextOpening, MoveToTheFile };
    const struct
    {
        const char* what;
        const char* killedAt; // the unfinished schema whose note the kill waits for
        TakenBy next;
    } cases[] = {
        {"killed in its copy, taken away by the next restore", "dvr", TakenBy::NextRestore},
        {"killed in its copy, taken away by the next opening", "dvr", TakenBy::NextOpening},
        {"killed once the copy took the company's place, the replaced company taken away by the next opening", "dvo",
         TakenBy::NextOpening},
        {"killed in its copy, taken away by the move back to its file", "dvr", TakenBy::MoveToTheFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool restored = QByteArrayView(c.killedAt) == "dvo";
        EXPECT_EXIT(KilledInTheCopy(database, "schema_name LIKE '" + QByteArray(c.killedAt) + "\\_%'",
                                    [&] { clsCompanyFiles::RestoreBackup(here.DatabaseFile(), backup); }),
                    ::testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(killedGone());
        const QString left = unfinished();
        ASSERT_TRUE(left.startsWith(QLatin1String(c.killedAt) + QLatin1Char('_'))) << left.toStdString();
        EXPECT_TRUE(schemaThere(left));
        EXPECT_EQ(listed(), QStringList{QStringLiteral("comp0001")});
        // The company as it was before the restore, or as the restore made it.
        if (restored)
            EXPECT_EQ(differences(), QString());
        else
            EXPECT_EQ(ledgerLines(), 0);
        if (c.next == TakenBy::NextOpening) {
            MessageScript told({0});
            hub().setDataPath(here.DatabaseFile());
            ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
            hub().closeCompanyConnection();
            ASSERT_EQ(told.texts().size(), 1);
            EXPECT_TRUE(told.texts()[0].contains(left)) << told.texts()[0].toStdString();
        } else if (c.next == TakenBy::NextRestore) {
            MessageScript answers;
            EXPECT_TRUE(clsCompanyFiles::RestoreBackup(here.DatabaseFile(), backup));
            EXPECT_EQ(differences(), QString());
            restored = true;
        } else {
            EXPECT_EQ(clsCompanyFiles::MoveToFile(here.Folder()), QString());
            EXPECT_FALSE(here.OnServer());
            EXPECT_EQ(listed(), QStringList());
            EXPECT_EQ(ledgerLines(), 0);
        }
        // The next case begins from the company without its ledger lines.
        if (restored)
            here.Open()->execute(QStringLiteral("DELETE FROM Trans2 WHERE RecType = 1"));
        EXPECT_FALSE(schemaThere(left));
        EXPECT_EQ(unfinished(), QString());
    }
}

// A company moved from its file to the server keeps its columns in exactly the server's types
// a company made on the server has (money, numbers, dates, Yes/No, texts with their lengths,
// what each may hold and its default), as the server's catalog tells them.
TEST_F(CompanyCopy, ACompanyMovedToTheServerHasTheColumnTypesOfOneMadeThere)
{
    ASSERT_FALSE(CompaniesOnServer()) << "the copy starts from a company's file";
    clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")), QString());
    hub().closeCompanyConnection();
    ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"),
                                       place(QStringLiteral("made")), testserver::password()));
    ASSERT_TRUE(modCreateCompany::PublishNewCompany(hub()));
    hub().closeCompanyConnection();
    // Each column of a schema: its table and name, then its type as the server keeps it.
    const auto columns = [this](const char* schema) {
        std::map<QString, QString> kept;
        const QString all = testserver::value(
            "SELECT string_agg(table_name || '.' || column_name || '=' || data_type || ' ' || udt_name || "
            "coalesce('(' || character_maximum_length || ')', '') || coalesce(' ' || numeric_precision || ',' || "
            "numeric_scale, '') || ' ' || is_nullable || ' ' || coalesce(replace(column_default, '" +
                QByteArray(schema) + ".', ''), '') || coalesce(' ' || collation_name, ''), E'\\n') "
                                     "FROM information_schema.columns WHERE table_schema = '" +
                QByteArray(schema) + "'",
            database);
        for (const QString& line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            kept[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
        return kept;
    };
    const std::map<QString, QString> made = columns("made");
    const std::map<QString, QString> moved = columns("moved");
    ASSERT_GT(made.size(), 500u);
    QStringList differ;
    for (const auto& [column, type] : made) {
        const auto found = moved.find(column);
        if (found == moved.end())
            differ << column + QStringLiteral(": made ") + type + QStringLiteral(", moved: none");
        else if (found->second != type)
            differ << column + QStringLiteral(": made ") + type + QStringLiteral(", moved ") + found->second;
    }
    for (const auto& [column, type] : moved)
        if (!made.count(column))
            differ << column + QStringLiteral(": made: none, moved ") + type;
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " differ:\n" << differ.mid(0, 60).join('\n').toStdString();
    // What a text's length (and any other limit) is held by: the checks of each table.
    const auto checks = [this](const char* schema) {
        return testserver::value("SELECT string_agg(c.relname || ': ' || pg_get_constraintdef(k.oid), E'\\n') "
                                 "FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid JOIN pg_namespace n ON "
                                 "n.oid = c.relnamespace WHERE k.contype = 'c' AND n.nspname = '" +
                                     QByteArray(schema) + "'",
                                 database)
            .split(QLatin1Char('\n'));
    };
    QStringList madeChecks = checks("made");
    QStringList movedChecks = checks("moved");
    ASSERT_GT(madeChecks.size(), 100);
    madeChecks.sort();
    movedChecks.sort();
    QStringList onlyMade;
    std::set_difference(madeChecks.begin(), madeChecks.end(), movedChecks.begin(), movedChecks.end(),
                        std::back_inserter(onlyMade));
    QStringList onlyMoved;
    std::set_difference(movedChecks.begin(), movedChecks.end(), madeChecks.begin(), madeChecks.end(),
                        std::back_inserter(onlyMoved));
    EXPECT_TRUE(onlyMade.isEmpty() && onlyMoved.isEmpty())
        << "made only: " << onlyMade.join('\n').toStdString() << "\nmoved only: " << onlyMoved.join('\n').toStdString();
}

// A move to the server killed at each of its last steps (its copy made the company, the folder
// naming the server, the file removed) leaves one company: the next opening finishes the move,
// says so, and opens the company on the server with every row; nothing stays on the file, and
// the server lists the company once. Killed in its copy while the stopped move's connection
// still holds it there, the opening says the copy waits to be removed and opens the file; the
// next opening, once nothing holds it, removes it and says so.
TEST_F(CompanyCopy, AMoveKilledAtItsLastStepsLeavesOneCompanyWhichTheNextOpeningFinishesAndTells)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QStringList figures = books();
    hub().closeCompanyConnection();
    const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
    const auto listed = [this] {
        QStringList schemas;
        for (const clsServerCompanies::Company& c : clsServerCompanies::List(programFile("ComputerB/Data"),
                                                                            place(QString()), testserver::password()))
            schemas << c.schema;
        return schemas;
    };
    const auto opening = [&] {
        MessageScript script;
        hub().setDataPath(here.DatabaseFile());
        EXPECT_TRUE(hub().ConnectCompanyDataBase(false));
        hub().closeCompanyConnection();
        dbConnection::closeKeptServerConnection();
        return script.texts();
    };
    for (const char* step : {"Copy Made The Company", "Folder Names The Server", "File Removed"}) {
        SCOPED_TRACE(step);
        EXPECT_EXIT(
            {
                clsCompanyFiles::SetMoveStepProbe([step](const QString& at) {
                    if (at == QLatin1String(step))
                        std::raise(SIGKILL);
                });
                try {
                    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")),
                                                  testserver::password());
                } catch (...) {
                }
                std::_Exit(4); // the move never got there
            },
            ::testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(testserver::programsConnectionsGone(database));
        EXPECT_TRUE(QFileInfo::exists(here.MoveNoteFile()));
        const QStringList told = opening();
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told[0].contains("was cut short (the program was stopped during it). The move to the server was "
                                     "finished:"))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains("its copy there had become the company before the move was stopped"))
            << told[0].toStdString();
        ASSERT_TRUE(here.OnServer());
        for (const char* side : {"", "-wal", "-shm"})
            EXPECT_FALSE(QFileInfo::exists(here.DatabaseFile() + QLatin1String(side))) << side;
        EXPECT_FALSE(QFileInfo::exists(here.MoveNoteFile()));
        EXPECT_EQ(listed(), QStringList{QStringLiteral("comp0001")});
        // The company on the server is the file as it was moved, kept as its backup "Before a move".
        {
            const std::vector<clsBackupFolder::Entry> backups = clsBackupFolder::List(here.Folder());
            ASSERT_FALSE(backups.empty());
            ASSERT_EQ(clsBackupFolder::ReadContents(backups.front().path, here.Key()).kind,
                      clsBackupFolder::Kind::BeforeMove);
            dbConnection kept;
            kept.openReadOnly(QDir(backups.front().path).filePath(QStringLiteral("Data.db")), here.Key());
            EXPECT_EQ(clsCompanyCopy::Differences(kept, *here.Open()), QString());
        }
        // Said once: the next opening has nothing to tell, and opens the books on the server.
        EXPECT_EQ(opening(), QStringList());
        openCompany(QStringLiteral("Comp0001"));
        ASSERT_EQ(db().storage(), dbStorage::Server);
        EXPECT_EQ(books(), figures);
        hub().closeCompanyConnection();
        // Back to its file for the next step.
        dbConnection::closeKeptServerConnection();
        EXPECT_EQ(clsCompanyFiles::MoveToFile(here.Folder()), QString());
        ASSERT_FALSE(here.OnServer());
        ASSERT_FALSE(schemaThere(QStringLiteral("comp0001")));
    }

    // Killed in its copy, the stopped move's connection still holding it there (as a server that
    // has not yet found it gone): told as waiting, the company opened on its file.
    const QStringList rowsBefore = EveryRow(*here.Open());
    EXPECT_EXIT(KilledInTheCopy(database, "company = 'comp0001'",
                                [&] {
                                    clsCompanyFiles::MoveToServer(here.Folder(), place(QStringLiteral("comp0001")),
                                                                  testserver::password());
                                }),
                ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(testserver::programsConnectionsGone(database));
    {
        dbConnection holder;
        holder.openServer(address(QStringLiteral("comp0001")), false);
        const QStringList told = opening();
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told[0].contains("or waits to be removed, and the company is as it was before it"))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains("the unfinished copy 'comp0001' of the company that a move left in the database "
                                     "\"" + database + "\"") &&
                    told[0].contains("waits to be removed: the server still holds the connection of the move"))
            << told[0].toStdString();
        EXPECT_FALSE(here.OnServer());
        EXPECT_TRUE(QFileInfo::exists(here.MoveNoteFile()));
        EXPECT_TRUE(schemaThere(QStringLiteral("comp0001")));
    }
    const QStringList told = opening();
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].contains("What it left was put right or removed, and the company is as it was before it"))
        << told[0].toStdString();
    EXPECT_FALSE(schemaThere(QStringLiteral("comp0001")));
    EXPECT_FALSE(QFileInfo::exists(here.MoveNoteFile()));
    EXPECT_FALSE(here.OnServer());
    const QStringList onFile = EveryRow(*here.Open());
    EXPECT_TRUE(onFile == rowsBefore) << RowsDifference(rowsBefore, onFile, 10);
}

} // namespace
