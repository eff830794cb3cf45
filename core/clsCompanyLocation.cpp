#include "clsCompanyLocation.h"

#include "clsBackupFolder.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <libpq-fe.h>
#include <map>

#include <fcntl.h>
#include <unistd.h>

bool clsCompanyLocation::LockedByAnother(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0; // the whole file
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

clsCompanyLocation clsCompanyLocation::OfFolder(const QString& companyFolder)
{
    return clsCompanyLocation(QDir(companyFolder).absolutePath());
}

clsCompanyLocation clsCompanyLocation::OfFile(const QString& file)
{
    return clsCompanyLocation(QFileInfo(file).absolutePath());
}

QString clsCompanyLocation::Code() const
{
    return QFileInfo(m_folder).fileName();
}

QString clsCompanyLocation::DatabaseFile() const
{
    return QDir(m_folder).filePath(QLatin1String(DatabaseName));
}

QString clsCompanyLocation::DataDirectory() const
{
    QDir folder(m_folder);
    folder.cdUp();
    return folder.absolutePath();
}

namespace {

// A value of a libpq connection text, quoted so that spaces, quotes and backslashes stay in it.
QString connectionValue(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

[[noreturn]] void placeFailure(long number, const QString& what)
{
    throw dvError(number, what, QStringLiteral("clsCompanyLocation"));
}

// A move's note: a line of each part of the place, its value percent-encoded ("Schema=comp0001").
QByteArray moveNoteText(const clsServerPlace& place)
{
    QByteArray text;
    const auto line = [&text](const char* name, const QString& value) {
        text += QByteArray(name) + '=' + value.toUtf8().toPercentEncoding() + '\n';
    };
    line("Host", place.host);
    line("Port", QString::number(place.port));
    line("Database", place.database);
    line("User", place.user);
    line("Schema", place.schema);
    line("TLS", place.tls);
    line("RootCertificate", place.rootCertificate);
    return text;
}

// The place a move's note names; false when it names none that is sound.
bool readMoveNote(const QByteArray& text, clsServerPlace& place)
{
    std::map<QByteArray, QString> values;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values[line.left(equals)] = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(equals + 1)));
    }
    if (!values.count("RootCertificate"))
        return false;
    place = clsServerPlace{values["Host"], values["Port"].toInt(), values["Database"], values["User"], values["Schema"],
                           values["TLS"], values["RootCertificate"]};
    return place.Fault().isEmpty();
}

} // namespace

// With the certificate checked (verify-full) libpq proves the server in the TLS handshake,
// before the sign-in: the password then goes to that server alone, whatever it asks for.
// Channel binding is not asked of it: a server keeping md5 passwords would refuse every
// sign-in, and PostgreSQL 15's libpq has no require_auth to refuse a password asked for in
// plain form on its own.
QString clsServerPlace::Connection() const
{
    QStringList parts;
    if (!host.isEmpty())
        parts << QStringLiteral("host=") + connectionValue(host);
    if (port > 0)
        parts << QStringLiteral("port=%1").arg(port);
    parts << QStringLiteral("dbname=") + connectionValue(database) << QStringLiteral("user=") + connectionValue(user)
          << QStringLiteral("sslmode=") + (tls.isEmpty() ? QStringLiteral("prefer") : tls);
    if (!rootCertificate.isEmpty())
        parts << QStringLiteral("sslrootcert=") + connectionValue(rootCertificate);
    return parts.join(QLatin1Char(' '));
}

QString clsServerPlace::PasswordName() const
{
    clsServerPlace server = *this;
    server.tls.clear();
    server.rootCertificate.clear();
    return server.Connection();
}

namespace {

// The refusal of a name too long for the server (`what`: "The database's name").
QString tooLongText(const QString& what, const QString& name)
{
    const qsizetype bytes = name.toUtf8().size();
    const QString size = bytes == name.size()
                             ? QStringLiteral("%1 characters").arg(bytes)
                             : QStringLiteral("%1 bytes long (%2 characters: each letter beyond A to Z takes 2 to 4 "
                                              "bytes)")
                                   .arg(bytes)
                                   .arg(name.size());
    return QStringLiteral("%1 '%2' is %3: the server keeps names of at most %4 bytes and would cut it short to "
                          "another name. Give a shorter one.")
        .arg(what, name, size)
        .arg(clsServerPlace::NameBytes);
}

} // namespace

bool clsServerPlace::NameTooLong(const QString& name)
{
    return name.toUtf8().size() > NameBytes;
}

QString clsServerPlace::ServerFault() const
{
    if (database.trimmed().isEmpty())
        return QStringLiteral("No database of the server is given.");
    if (NameTooLong(database))
        return tooLongText(QStringLiteral("The database's name"), database);
    if (user.trimmed().isEmpty())
        return QStringLiteral("No user of the server is given.");
    if (NameTooLong(user))
        return tooLongText(QStringLiteral("The user's name"), user);
    if (port < 0 || port > 65535)
        return QStringLiteral("The port %1 is no port of a server (1 to 65535).").arg(port);
    return TlsFault();
}

QString clsServerPlace::TlsFault() const
{
    if (!tls.isEmpty() && tls != QLatin1String("require") && tls != QLatin1String("verify-full"))
        return QStringLiteral("TLS=%1 is not known: TLS=require asks TLS of the server, TLS=verify-full TLS with "
                              "its certificate checked (against RootCertificate=); none, TLS whenever it offers it.")
            .arg(tls);
    if (tls == QLatin1String("verify-full") && rootCertificate.isEmpty())
        return QStringLiteral("TLS=verify-full checks the server's certificate against a certificate file that "
                              "RootCertificate= names, and none is named.");
    if (rootCertificate.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(rootCertificate);
    if (!QFileInfo(rootCertificate).isFile())
        return QStringLiteral("The root certificate file %1 is not there.").arg(shown);
    // libpq reads the file only once it connects, and tells a file it cannot use as a
    // certificate the server failed to prove: what the file is not is told here, first.
    QFile file(rootCertificate);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The root certificate file %1 cannot be read: %2.").arg(shown, file.errorString());
    if (!file.read(1 << 20).contains("-----BEGIN CERTIFICATE-----"))
        return QStringLiteral("The file %1 holds no certificate: a root certificate file is the text openssl writes "
                              "(PEM), its certificate between -----BEGIN CERTIFICATE----- and -----END "
                              "CERTIFICATE-----.")
            .arg(shown);
    return QString();
}

int clsServerPlace::ReadPort(const QString& typed, QString* fault)
{
    bool read = false;
    const int port = typed.trimmed().toInt(&read);
    if (read && port > 0 && port <= 65535)
        return port;
    if (fault)
        *fault = QStringLiteral("The Port Must Be A Number From 1 To 65535");
    return 0;
}

bool clsServerPlace::SameCompany(const clsServerPlace& other) const
{
    return SameDatabase(other) && schema == other.schema;
}

bool clsServerPlace::SameDatabase(const clsServerPlace& other) const
{
    const auto portOf = [](int p) { return p > 0 ? p : 5432; };
    return host == other.host && portOf(port) == portOf(other.port) && database == other.database;
}

bool clsServerPlace::AsksMoreTlsThan(const clsServerPlace& other) const
{
    const auto strength = [](const QString& asked) {
        return asked == QLatin1String("verify-full") ? 2 : asked == QLatin1String("require") ? 1 : 0;
    };
    return strength(tls) > strength(other.tls);
}

QString clsServerPlace::Fault() const
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (const QString fault = ServerFault(); !fault.isEmpty())
        return fault;
    // Dovrane's own schema of the database (its mark, its text type) holds no company.
    if (schema == QLatin1String(dbServer::MarkSchema))
        return QStringLiteral("The company's name on the server '%1' is Dovrane's own; choose another.").arg(schema);
    if (!name.match(schema).hasMatch())
        return QStringLiteral("The company's name on the server (Schema) '%1' must be ASCII letters (A to Z, a to z), "
                              "digits and '_' only: at most 63 of them, not starting with a digit.")
            .arg(schema);
    if (NameTooLong(schema))
        return tooLongText(QStringLiteral("The company's name on the server (Schema)"), schema);
    return QString();
}

clsServerPlace clsServerPlace::FromConnection(const QString& connection, const QString& schema)
{
    clsServerPlace place;
    place.schema = schema;
    PQconninfoOption* options = PQconninfoParse(connection.toUtf8().constData(), nullptr);
    for (PQconninfoOption* o = options; o && o->keyword; ++o) {
        if (!o->val)
            continue;
        const QByteArray key(o->keyword);
        const QString value = QString::fromUtf8(o->val);
        if (key == "host")
            place.host = value;
        else if (key == "port")
            place.port = value.toInt();
        else if (key == "dbname")
            place.database = value;
        else if (key == "user")
            place.user = value;
    }
    PQconninfoFree(options);
    return place;
}

QString clsCompanyLocation::ServerFile() const
{
    return QDir(m_folder).filePath(QLatin1String(ServerFileName));
}

QString clsCompanyLocation::MoveNoteFile() const
{
    return QDir(m_folder).filePath(QLatin1String(MoveNoteName));
}

clsCompanyLocation::MoveNote::MoveNote(const clsCompanyLocation& company, const clsServerPlace& place)
    : m_file(company.MoveNoteFile())
{
    const QString shown = QDir::toNativeSeparators(m_file);
    // Written whole and held beside it, then given its name: no opening finds it unheld or
    // part-written while the move runs.
    const QByteArray part = QFile::encodeName(m_file + QStringLiteral(".part"));
    m_handle = ::open(part.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_handle < 0)
        placeFailure(dvErr::PathFileAccess, QStringLiteral("The move's note %1 cannot be written.").arg(shown));
    const auto giveUp = [&](long number, const QString& why) {
        ::unlink(part.constData());
        ::close(m_handle);
        m_handle = -1;
        placeFailure(number, why);
    };
    // Held by this open file (the lock goes with it however the program ends), whichever thread
    // or program opens the note beside it.
    struct flock hold = {};
    hold.l_type = F_WRLCK;
    hold.l_whence = SEEK_SET;
    if (::fcntl(m_handle, F_OFD_SETLK, &hold) != 0) {
        // Another move of the company is writing its own.
        ::close(m_handle);
        m_handle = -1;
        placeFailure(dvErr::PermissionDenied, InUseNotice(QStringLiteral("move")));
    }
    const QByteArray text = moveNoteText(place);
    if (::ftruncate(m_handle, 0) != 0 || ::pwrite(m_handle, text.constData(), size_t(text.size()), 0) != text.size() ||
        ::fsync(m_handle) != 0)
        giveUp(dvErr::PathFileAccess, QStringLiteral("The move's note %1 cannot be written.").arg(shown));
    // Another move of the company under way holds the note there.
    if (LockedByAnother(m_file))
        giveUp(dvErr::PermissionDenied, InUseNotice(QStringLiteral("move")));
    if (::rename(part.constData(), QFile::encodeName(m_file).constData()) != 0)
        giveUp(dvErr::PathFileAccess, QStringLiteral("The move's note %1 cannot be written.").arg(shown));
}

clsCompanyLocation::MoveNote::~MoveNote()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

void clsCompanyLocation::MoveNote::Forget()
{
    if (m_handle < 0)
        return;
    // Gone while still held: no opening reads it meanwhile.
    ::unlink(QFile::encodeName(m_file).constData());
    ::close(m_handle);
    m_handle = -1;
}

bool clsCompanyLocation::OnServer() const
{
    return QFileInfo(ServerFile()).isFile();
}

bool clsCompanyLocation::Exists() const
{
    return QFileInfo(DatabaseFile()).isFile() || OnServer();
}

clsServerPlace clsCompanyLocation::ServerPlace() const
{
    if (!OnServer())
        placeFailure(dvErr::FileNotFound, QStringLiteral("The company folder %1 names no server.")
                                              .arg(QDir::toNativeSeparators(m_folder)));
    QSettings file(ServerFile(), QSettings::IniFormat);
    clsServerPlace place;
    place.host = file.value(QStringLiteral("Server/Host")).toString();
    place.port = file.value(QStringLiteral("Server/Port"), 0).toInt();
    place.database = file.value(QStringLiteral("Server/Database")).toString();
    place.user = file.value(QStringLiteral("Server/User")).toString();
    place.schema = file.value(QStringLiteral("Server/Schema")).toString();
    place.tls = file.value(QStringLiteral("Server/TLS")).toString().trimmed().toLower();
    place.rootCertificate = file.value(QStringLiteral("Server/RootCertificate")).toString().trimmed();
    if (file.status() != QSettings::NoError)
        placeFailure(dvErr::DamagedDatabase, QStringLiteral("The company's server file %1 is damaged: it cannot be read.")
                                                 .arg(QDir::toNativeSeparators(ServerFile())));
    // A line of the file that names no right place (a TLS setting typed by hand) is put right in
    // the file: no backup holds the company's place on its server.
    if (const QString fault = place.Fault(); !fault.isEmpty())
        placeFailure(dvErr::InvalidPropertyValue,
                     QStringLiteral("The company's server file %1 is not right: %2 Put that line right in the file.")
                         .arg(QDir::toNativeSeparators(ServerFile()), fault));
    return place;
}

dbServerAddress clsCompanyLocation::ServerAddress() const
{
    return AddressOf(ServerPlace());
}

dbServerAddress clsCompanyLocation::AddressOf(const clsServerPlace& place) const
{
    dbServerAddress address{place.Connection(), dbKeyProvider::serverPassword(DataDirectory(), place.PasswordName()),
                            place.schema, {}};
    if (!address.password.isEmpty())
        address.passwordKeptIn = QDir::toNativeSeparators(
            QDir(DataDirectory()).filePath(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName)));
    return address;
}

std::shared_ptr<dbConnection> clsCompanyLocation::Open() const
{
    auto connection = dbConnection::create();
    if (OnServer())
        connection->openServer(ServerAddress(), false);
    else
        connection->open(DatabaseFile(), Key(), false);
    return connection;
}

std::shared_ptr<dbConnection> clsCompanyLocation::OpenAlone(const QString& action) const
{
    if (!OnServer())
        placeFailure(dvErr::FileNotFound, QStringLiteral("The company folder %1 names no server.")
                                              .arg(QDir::toNativeSeparators(m_folder)));
    auto connection = dbConnection::create();
    connection->openServer(ServerAddress(), false);
    if (!connection->server()->holdCompanyAlone())
        placeFailure(dvErr::PermissionDenied, InUseNotice(action));
    return connection;
}

QString clsCompanyLocation::InUseNotice(const QString& action)
{
    return QStringLiteral("The company is in use: another copy of Dovrane, on this computer or another, has it open. "
                          "Close the company there and %1 it again; nothing was changed.")
        .arg(action);
}

std::shared_ptr<dbConnection> clsCompanyLocation::OpenForReading() const
{
    auto connection = dbConnection::create();
    if (OnServer())
        connection->openServer(ServerAddress(), false);
    else
        connection->openReadOnly(DatabaseFile(), Key());
    return connection;
}

void clsCompanyLocation::PlaceOnServer(const clsServerPlace& place, const QByteArray& password) const
{
    if (const QString fault = place.Fault(); !fault.isEmpty())
        placeFailure(dvErr::InvalidProcedureCall, fault);
    // The company's backups are sealed with the data folder's key: it is made now, when the
    // folder holds no company yet, even for a company whose password the server's password
    // file gives (nothing else makes it then, and once Server.ini names the company a missing
    // key is never made).
    Key();
    if (!password.isEmpty())
        dbKeyProvider::keepServerPassword(DataDirectory(), place.PasswordName(), password);
    {
        QSettings file(ServerFile() + QStringLiteral(".part"), QSettings::IniFormat);
        file.setValue(QStringLiteral("Server/Host"), place.host);
        file.setValue(QStringLiteral("Server/Port"), place.port);
        file.setValue(QStringLiteral("Server/Database"), place.database);
        file.setValue(QStringLiteral("Server/User"), place.user);
        file.setValue(QStringLiteral("Server/Schema"), place.schema);
        // What the shop asks of TLS, written only when it asks more than the default.
        if (!place.tls.isEmpty())
            file.setValue(QStringLiteral("Server/TLS"), place.tls);
        if (!place.rootCertificate.isEmpty())
            file.setValue(QStringLiteral("Server/RootCertificate"), place.rootCertificate);
        file.sync();
        // What names the company's server is the user's alone, whatever the umask.
        if (file.status() != QSettings::NoError ||
            !QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadUser | QFileDevice::WriteUser))
            placeFailure(dvErr::PathFileAccess, QStringLiteral("The company's server file %1 cannot be written.")
                                                    .arg(QDir::toNativeSeparators(ServerFile())));
    }
    QFile::remove(ServerFile());
    if (!QFile::rename(ServerFile() + QStringLiteral(".part"), ServerFile()))
        placeFailure(dvErr::PathFileAccess, QStringLiteral("The company's server file %1 cannot be written.")
                                                .arg(QDir::toNativeSeparators(ServerFile())));
}

QByteArray clsCompanyLocation::Key() const
{
    return dbKeyProvider::key(DataDirectory());
}

QStringList clsCompanyLocation::RemoveLeftovers() const
{
    return RemoveFolderLeftovers() << RemoveServerLeftovers(nullptr);
}

QStringList clsCompanyLocation::RemoveServerLeftovers(dbConnection* companyConnection) const
{
    QStringList removed;
    if (OnServer()) {
        try {
            const QStringList dropped = companyConnection ? companyConnection->dropUnfinishedServerCopies()
                                                          : dbConnection::dropUnfinishedServerCompanies(ServerAddress());
            for (const QString& schema : dropped)
                removed << QStringLiteral("the unfinished copy '%1' of the company on its server").arg(schema);
        } catch (const dvError&) {
            // A server that cannot be reached is told by the opening.
        }
    }
    return removed << RemoveMoveLeftovers();
}

QStringList clsCompanyLocation::RemoveMoveLeftovers() const
{
    const QString note = MoveNoteFile();
    // A note that a move stopped while writing it, before anything was made on the server.
    if (const QString part = note + QStringLiteral(".part"); QFileInfo::exists(part) && !LockedByAnother(part))
        QFile::remove(part);
    QFile file(note);
    // A move under way holds its note.
    if (!file.exists() || LockedByAnother(note) || !file.open(QIODevice::ReadOnly))
        return {};
    clsServerPlace place;
    const bool whole = readMoveNote(file.readAll(), place);
    file.close();
    // A note that names no sound place leads nowhere; a move whose folder names its place now
    // finished its switch (the company's own leftovers go with it).
    if (!whole || (OnServer() && [&] {
            try {
                return ServerPlace().SameCompany(place);
            } catch (const dvError&) {
                return false;
            }
        }())) {
        file.remove();
        return {};
    }
    QStringList removed;
    try {
        QStringList left;
        for (const QString& schema : dbConnection::dropUnfinishedServerCompanies(AddressOf(place), &left))
            removed << QStringLiteral("the unfinished copy '%1' of the company that a move left in the database \"%2\" "
                                      "on the server %3")
                           .arg(schema, place.database,
                                place.host.isEmpty() ? QStringLiteral("of this computer") : place.host);
        if (left.isEmpty())
            file.remove();
    } catch (const dvError&) {
        // A server that cannot be reached keeps the note for the next opening.
    }
    return removed;
}

QStringList clsCompanyLocation::RemoveFolderLeftovers() const
{
    QStringList removed;
    const QDir folder(m_folder);
    // A company kept on a server has no database file beside its scratch copies.
    if (!QFileInfo(DatabaseFile()).isFile() && !OnServer())
        return removed;
    QStringList patterns;
    for (const char* scratch : {RestoreScratchName, CompactScratchName, MoveScratchName})
        patterns << QString::fromLatin1(scratch) << QString::fromLatin1(scratch) + QStringLiteral(".part*")
                 << QString::fromLatin1(scratch) + QStringLiteral("-*");
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (!LockedByAnother(path) && QFile::remove(path))
            removed << path;
    }
    removed << clsBackupFolder::RemoveCutShort(m_folder);
    removed << RemoveDeadArchiveFiles(m_folder);
    // The database works with a log beside it; a journal is what a change of that (a restore
    // taking sole use) left. Opened for writing, the database rolls it back; then it goes.
    const QString journal = DatabaseFile() + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && !LockedByAnother(DatabaseFile()) && !LockedByAnother(journal)) {
        try {
            dbConnection database;
            database.open(DatabaseFile(), Key(), false);
            database.close();
            if (!QFileInfo::exists(journal) || QFile::remove(journal))
                removed << journal;
        } catch (const dvError&) {
            // A file that does not open is told by whoever opens it next.
        }
    }
    return removed;
}

QStringList clsCompanyLocation::RemoveDeadArchiveFiles(const QString& folder, const QString& ownArchive)
{
    static const QRegularExpression scratch(
        QStringLiteral("^(.+\\.zip)(?:\\.([A-Za-z0-9]{6})|%1|%2)$")
            .arg(QRegularExpression::escape(QLatin1String(ArchiveScratchEnding)),
                 QRegularExpression::escape(QLatin1String(ArchiveLockEnding))),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    std::map<QString, QStringList> byArchive; // the archive's files other than its lock
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = scratch.match(name);
        if (!match.hasMatch())
            continue;
        QStringList& files = byArchive[match.captured(1)];
        if (!name.endsWith(QLatin1String(ArchiveLockEnding)))
            files << name;
    }
    QStringList removed;
    for (const auto& [archive, files] : byArchive) {
        if (archive == ownArchive) {
            // Our own scratch file is written over from its start.
            for (const QString& name : files)
                if (!name.endsWith(QLatin1String(ArchiveScratchEnding)) && QFile::remove(dir.filePath(name)))
                    removed << dir.filePath(name);
            continue;
        }
        const QString lockFile = dir.filePath(archive + QLatin1String(ArchiveLockEnding));
        const bool locked = QFileInfo::exists(lockFile);
        QLockFile lock(lockFile);
        lock.setStaleLockTime(0); // only a writer that is no longer running gives its lock up
        if (!lock.tryLock(0))
            continue;
        for (const QString& name : files)
            if (QFile::remove(dir.filePath(name)))
                removed << dir.filePath(name);
        // Let go, the lock file goes.
        lock.unlock();
        if (locked && !QFileInfo::exists(lockFile))
            removed << lockFile;
    }
    return removed;
}

QString clsCompanyLocation::LeftoversNotice(const QStringList& removed) const
{
    QStringList names;
    // Files by their place in the folder; what was removed on a server as it is told.
    for (const QString& path : removed)
        names << (QFileInfo(path).isAbsolute() ? QDir(m_folder).relativeFilePath(path) : path);
    return QStringLiteral("A move, a restore, a backup or a compaction of the company in %1 was cut short (the program was "
                          "stopped during it). What it left was put right or removed, and the company is as it was "
                          "before it:\r\n%2")
        .arg(QDir::toNativeSeparators(m_folder), names.join(QStringLiteral("\r\n")));
}
