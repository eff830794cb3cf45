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
#include "clsStock.h"
#include "clsTrialBalanceLoader.h"
#include "db/dbServer.h"
#include "dvError.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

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

    clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")));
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
            clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")));
            ADD_FAILURE() << "the copy was kept";
        } catch (const dvError& failure) {
            EXPECT_TRUE(failure.Description().contains(QLatin1String(c.told))) << failure.Description().toStdString();
        }
        EXPECT_FALSE(schemaThere(QStringLiteral("moved")));
        EXPECT_TRUE(EveryRow(db()) == rows);
    }
    // Without the server's own rules the same copy is made.
    ASSERT_TRUE(asAdministrator("DROP EVENT TRIGGER dv_on_ledger"));
    clsCompanyCopy::ToServer(db(), address(QStringLiteral("moved")));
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
        ASSERT_TRUE(mover.server()->holdCompanyAlone());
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

} // namespace
