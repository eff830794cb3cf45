#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class dbConnection;
struct dbServerAddress;

// Where a company kept on a PostgreSQL server lives: the server (host, port), its database and
// user, and the schema of the database holding the company's tables. The password is never
// part of it: it is kept beside the data directory's key (dbKeyProvider::keepServerPassword).
struct clsServerPlace
{
    QString host; // empty: the computer's own server, by its local socket
    int port = 0; // 0: PostgreSQL's own (5432)
    QString database;
    QString user;
    QString schema;
    // What the connection asks of TLS (the company's Server.ini, TLS=): empty, TLS whenever the
    // server offers it (libpq's prefer), which proves nothing; "require", TLS with channel
    // binding: the server proves, over that very TLS link, that it holds the password's SCRAM
    // secret before anything of the password goes (no password, plain or md5, goes to a server
    // that does not); "verify-full", TLS with the server's certificate checked, signed by
    // rootCertificate for the host's name, before anything else is sent. A server reached by
    // this computer's socket (no host, or a folder) has no TLS: no choice is asked of it.
    QString tls = QString();
    // The file of the certificate (or certificates) that signs the server's (RootCertificate=).
    QString rootCertificate = QString();

    // The three choices of what is asked of TLS as the windows name them, each beginning with a
    // letter of its own: its first letter typed picks it.
    static constexpr const char* TlsWhenOffered = "When the server offers it";
    static constexpr const char* TlsRequired = "Required, certificate not checked";
    static constexpr const char* TlsChecked = "Certificate checked (TLS required)";
    // The choice the place asks, as the windows name it ("TLS \"Required, certificate not
    // checked\""), with the root certificate's file for the check.
    QString TlsChoice() const;
    // The server, database and user as libpq reads them, with what is asked of TLS.
    QString Connection() const;
    // Whether the host is this computer's socket (none typed, or the folder of one).
    bool OnSocket() const;
    // The most a host typed may be: a name of the network is at most 253 characters.
    static constexpr int HostLength = 253;
    // What a password typed may be, in bytes of UTF-8: the server takes a password given in
    // plain form of at most this many.
    static constexpr int PasswordBytes = 1000;
    // The refusal, in words, of a password longer than that; empty when it is not.
    static QString PasswordFault(const QByteArray& password);
    // The name this computer keeps the server's password under: the server, database and user
    // alone (what is asked of TLS changes no password).
    QString PasswordName() const;
    // What is wrong with the place, in words; empty when it is sound.
    QString Fault() const;
    // The same of the server, database and user alone (the schema not read).
    QString ServerFault() const;
    // The server keeps names (of a database, a user, a schema) of at most NameBytes bytes in
    // UTF-8 and cuts a longer one to another name without a word: one given longer is refused,
    // in words, by Fault and ServerFault, before anything is asked of the server.
    static constexpr int NameBytes = 63;
    static bool NameTooLong(const QString& name);
    // The same of what is asked of TLS alone: a choice not known, a check without a root
    // certificate, a root certificate file that is not there or holds no certificate.
    QString TlsFault() const;
    // Whether two places are one company's: the same server, database and schema, whoever
    // signs in.
    bool SameCompany(const clsServerPlace& other) const;
    // Whether two places are on one server's database, whatever their schema and user: their
    // hosts the same server (a name and the addresses it stands for, this computer's socket,
    // "localhost" and every loopback address one), at the same port.
    bool SameDatabase(const clsServerPlace& other) const;
    // Whether two hosts typed reach the same server (see SameDatabase).
    static bool SameHost(const QString& a, const QString& b);
    // Whether the place asks more of TLS than `other`: TLS required more than TLS when the
    // server offers it, the certificate checked more than either.
    bool AsksMoreTlsThan(const clsServerPlace& other) const;
    // The port typed for a server ("5432"); 0 with `fault` set in words when it is none.
    static int ReadPort(const QString& typed, QString* fault);
    // The place of a connection text of libpq's (host=... port=... dbname=... user=...), with
    // the schema given apart; the parts it does not name stay empty.
    static clsServerPlace FromConnection(const QString& connection, const QString& schema);
    bool operator==(const clsServerPlace&) const = default;
};

// Where one company lives: its folder (CompNNNN) inside the data directory, the database file
// in it, and the data directory whose key file opens it. The company list hands a company on
// as its folder; everything that opens a company finds the data directory and the key here,
// and nowhere else. A company kept on a server has its folder too (its backups, its settings
// and its code stay there): the folder's Server.ini says where on the server it lives, in
// place of the database file.
class clsCompanyLocation
{
public:
    static constexpr const char* DatabaseName = "Data.db";
    // The file of a company kept on a server (see clsServerPlace).
    static constexpr const char* ServerFileName = "Server.ini";
    // The scratch copy a restore checks before it takes the database's place, and the one a
    // compaction writes.
    static constexpr const char* RestoreScratchName = "Restore.db";
    static constexpr const char* CompactScratchName = "Temp.db";
    // The copy a move of a company from its server to a file writes and checks before it
    // takes the database's place.
    static constexpr const char* MoveScratchName = "Move.db";
    // The note a move of the company from its file to a server keeps in the folder while it
    // works (see MoveNote).
    static constexpr const char* MoveNoteName = "Moving.ini";
    // The scratch file a compact backup archive is written to, beside it ("05_03.zip.part"),
    // and the lock beside it ("05_03.zip.lock") that keeps every other writer off it while its
    // writer runs, so the scratch needs no name of its own.
    static constexpr const char* ArchiveScratchEnding = ".part";
    static constexpr const char* ArchiveLockEnding = ".lock";

    // A company folder ("/data/Comp0001").
    static clsCompanyLocation OfFolder(const QString& companyFolder);
    // A file inside a company folder: its database, or a scratch copy beside it.
    static clsCompanyLocation OfFile(const QString& file);

    const QString& Folder() const { return m_folder; }
    // The folder's name ("Comp0001"), the company's code.
    QString Code() const;
    QString DatabaseFile() const;
    QString ServerFile() const;
    QString MoveNoteFile() const;
    // Whether the company is kept on a server (its folder holds Server.ini).
    bool OnServer() const;
    // Whether the folder holds a company: its database file, or its place on a server.
    bool Exists() const;
    // The company's place on its server. Throws dvError when the folder names none or its
    // Server.ini is damaged.
    clsServerPlace ServerPlace() const;
    // The place with the password kept for it, as the database layer connects to it.
    dbServerAddress ServerAddress() const;
    // A connection of its own to the company, as the open company's is made (its file opened
    // with the key, or the company on its server), beside the open company's (the reports
    // over several companies). Throws dvError.
    std::shared_ptr<dbConnection> Open() const;
    // The same, for a job that needs the company to itself (a move, a restore, a rebuild, a
    // deletion), of a company kept on a server: held alone for the connection's life, so that
    // no other computer opens it meanwhile. Refused (PermissionDenied, InUseNotice(action))
    // while another computer, or another copy of the program here, has it open.
    std::shared_ptr<dbConnection> OpenAlone(const QString& action) const;
    // The refusal of a job (`action`: "move", "restore", "rebuild", "delete") of a company that
    // is open elsewhere.
    static QString InUseNotice(const QString& action);
    // A connection of its own to the company for reading it (the company list, its name):
    // the file opened for reading only, or the company on its server. Throws dvError.
    std::shared_ptr<dbConnection> OpenForReading() const;
    // Makes the folder's company one kept on the server: writes its Server.ini, and keeps the
    // password (when given) beside the data directory's key. Throws dvError when the place is
    // not sound or a file cannot be written.
    void PlaceOnServer(const clsServerPlace& place, const QByteArray& password) const;
    // The folder holding every company folder, and the key file.
    QString DataDirectory() const;
    // The key of the data directory (see dbKeyProvider).
    QByteArray Key() const;
    // Removes what a restore, a backup or a compaction cut short (the program killed half-way)
    // left in the folder beside the database: its scratch copies with their ".part", journal and
    // WAL files, backup folders holding only the part of a copy or nothing, and the scratch
    // files and lock of a compact backup archive (RemoveDeadArchiveFiles); a journal the database's
    // change of its logging left is finished (rolled back by the database, with `key`) and goes.
    // A file another program is still writing (it holds a lock on it) stays, and so does
    // everything while the database itself is missing (a compaction's safety copy may then be
    // the company); a company kept on a server has none, and what its own restores, backups
    // and moves left goes as well, the unfinished copies they left on its server with it (when
    // no one has the company open). Returns the files and folders removed or put right.
    QStringList RemoveLeftovers() const;
    // The same in two steps, for the opening: what is in the folder, before the company is
    // opened; then the unfinished copies on the server, through the company's own connection once
    // open (null: a connection of their own). A company kept in its file has a copy on a server
    // only when a move of it to that server was cut short: the move's note (see MoveNote) names
    // the place, and the copy goes from there (with the password kept for that server); the note
    // goes once the server holds no unfinished copy of it any more, and stays while one is held
    // (a move still under way, or the dead one's connection, which the server has not yet found
    // gone: told as waiting to be removed) or the server cannot be reached, for the next opening.
    // A move stopped after its copy became the company is finished instead: the folder then
    // names the server, and the opening opens the company there.
    QStringList RemoveFolderLeftovers() const;
    QStringList RemoveServerLeftovers(dbConnection* companyConnection) const;
    // What the user is told of them: which was cut short, and that the company is as it was.
    QString LeftoversNotice(const QStringList& removed) const;

    // The note a move of the company from its file to a server keeps in the folder from before
    // its copy is made on the server until the move is over: the place it copies to. The move
    // holds it meanwhile (a lock on the file, which ends with the program however it ends); a
    // note that no program holds is what a move cut short left, and leads the next opening to
    // the copy on the server (RemoveServerLeftovers). Throws dvError when it cannot be written,
    // PermissionDenied (InUseNotice("move")) while another move of the company holds it.
    class MoveNote
    {
    public:
        MoveNote(const clsCompanyLocation& company, const clsServerPlace& place);
        // Lets go of the note: it stays for the next opening, unless forgotten.
        ~MoveNote();
        MoveNote(const MoveNote&) = delete;
        MoveNote& operator=(const MoveNote&) = delete;
        // The move is over and left no copy of its own on the server: the note goes.
        void Forget();

    private:
        QString m_file;
        int m_handle = -1;
    };
    // Removes a company database file and the files its database keeps beside it (its log, its
    // index, its journal); the paths that could not be removed are added to `failed`.
    static void RemoveDatabaseFiles(const QString& file, QStringList& failed);
    // Removes what writers of the compact backup archives in a folder, killed half-way, left:
    // an archive's scratch files (ours, and libzip's of older copies of the program: its name
    // and six more characters) and its lock, when no running program holds that lock. The
    // caller writing `ownArchive` holds its lock: its ".part", which it writes over, stays.
    // Returns the files removed.
    static QStringList RemoveDeadArchiveFiles(const QString& folder, const QString& ownArchive = {});
    // Whether another program holds a lock on the file (SQLite locks a range near 1 GiB).
    static bool LockedByAnother(const QString& path);

private:
    explicit clsCompanyLocation(QString folder) : m_folder(std::move(folder)) {}
    // A place on a server with the password this data directory keeps for it.
    dbServerAddress AddressOf(const clsServerPlace& place) const;
    // What a move of the company cut short left on the server its note names: an unfinished
    // copy removed (or told to wait while the stopped move's connection holds it), or, where the
    // copy had become the company already, the move finished (FinishMove).
    QStringList RemoveMoveLeftovers() const;
    // Whether the company at the move's place is the copy the move made of this folder's file
    // (the same identity). Throws dvError when the server cannot be reached or read.
    bool MovedCopyIsTheCompany(const clsServerPlace& place) const;
    // Finishes a move to `place` whose copy there is the company: the folder names the place, the
    // file goes (its backup "Before a move" stays), then the note. What is told of it.
    QStringList FinishMove(const clsServerPlace& place) const;
    QString m_folder;
};
