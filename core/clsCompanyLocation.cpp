#include "clsCompanyLocation.h"

#include "clsBackupFolder.h"
#include "clsCompanyIdentity.h"
#include "db/dbCommitMark.h"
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
#include <algorithm>
#include <map>

#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

// What each choice proves before the password goes. With the certificate checked (verify-full)
// libpq proves the server in the TLS handshake, before the sign-in: the password then goes to
// that server alone, whatever it asks for (a server keeping md5 passwords signs in too), and
// channel binding is not asked on top of it. TLS required without the check asks channel
// binding (channel_binding=require): libpq answers no request for the password in plain form
// or as md5, and signs in only by SCRAM bound to this TLS link, which only the server that holds
// the password's SCRAM secret, at the other end of that link, can complete (PostgreSQL 15's
// libpq has no require_auth). This computer's socket has no TLS to bind to: no stranger answers
// there.
QString clsServerPlace::Connection() const
{
    QStringList parts;
    if (!host.isEmpty())
        parts << QStringLiteral("host=") + connectionValue(host);
    if (port > 0)
        parts << QStringLiteral("port=%1").arg(port);
    parts << QStringLiteral("dbname=") + connectionValue(database) << QStringLiteral("user=") + connectionValue(user)
          << QStringLiteral("sslmode=") + (tls.isEmpty() ? QStringLiteral("prefer") : tls);
    if (tls == QLatin1String("require") && !OnSocket())
        parts << QStringLiteral("channel_binding=require");
    if (!rootCertificate.isEmpty())
        parts << QStringLiteral("sslrootcert=") + connectionValue(rootCertificate);
    return parts.join(QLatin1Char(' '));
}

bool clsServerPlace::OnSocket() const
{
    return host.isEmpty() || host.startsWith(QLatin1Char('/'));
}

QString clsServerPlace::TlsChoice() const
{
    if (tls == QLatin1String("verify-full"))
        return QStringLiteral("TLS \"%1\" with Root Certificate %2")
            .arg(QLatin1String(TlsChecked), QDir::toNativeSeparators(rootCertificate));
    return QStringLiteral("TLS \"%1\"")
        .arg(QLatin1String(tls == QLatin1String("require") ? TlsRequired : TlsWhenOffered));
}

QString clsServerPlace::PasswordFault(const QByteArray& password)
{
    if (password.size() <= PasswordBytes)
        return QString();
    return QStringLiteral("The password is %1 bytes long: the server takes a password of at most %2 bytes (as many "
                          "letters A to Z, digits and signs; a letter beyond them takes 2 to 4). Give the server's "
                          "user a shorter one.")
        .arg(password.size())
        .arg(PasswordBytes);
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
    if (!OnSocket() && host.size() > HostLength)
        return QStringLiteral("The server's host is %1 characters long: a name of the network is at most %2 (its "
                              "address, or its name as the network knows it). Give the server's own.")
            .arg(host.size())
            .arg(HostLength);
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

namespace {

// Where a host typed reaches: "this computer" for its socket, "localhost" and every loopback
// address; otherwise the addresses its name stands for (itself, written as typed in lower case,
// when it stands for none this computer can find).
QStringList reachedAt(const QString& host)
{
    const QString thisComputer = QStringLiteral("this computer");
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.compare(QLatin1String("localhost"),
                                                                           Qt::CaseInsensitive) == 0)
        return {thisComputer};
    QStringList reached;
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) == 0) {
        for (const addrinfo* a = found; a; a = a->ai_next) {
            char text[INET6_ADDRSTRLEN] = {};
            if (a->ai_family == AF_INET) {
                const auto* at = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
                if ((ntohl(at->sin_addr.s_addr) >> 24) == 127)
                    reached << thisComputer;
                else if (::inet_ntop(AF_INET, &at->sin_addr, text, sizeof text))
                    reached << QString::fromLatin1(text);
            } else if (a->ai_family == AF_INET6) {
                const auto* at = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
                if (IN6_IS_ADDR_LOOPBACK(&at->sin6_addr))
                    reached << thisComputer;
                else if (IN6_IS_ADDR_V4MAPPED(&at->sin6_addr)) {
                    in_addr v4;
                    std::memcpy(&v4, at->sin6_addr.s6_addr + 12, sizeof v4);
                    if ((ntohl(v4.s_addr) >> 24) == 127)
                        reached << thisComputer;
                    else if (::inet_ntop(AF_INET, &v4, text, sizeof text))
                        reached << QString::fromLatin1(text);
                } else if (::inet_ntop(AF_INET6, &at->sin6_addr, text, sizeof text))
                    reached << QString::fromLatin1(text);
            }
        }
        ::freeaddrinfo(found);
    }
    if (reached.isEmpty())
        reached << host.toLower();
    return reached;
}

} // namespace

bool clsServerPlace::SameHost(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QStringList atA = reachedAt(a);
    for (const QString& at : reachedAt(b))
        if (atA.contains(at))
            return true;
    return false;
}

bool clsServerPlace::SameDatabase(const clsServerPlace& other) const
{
    const auto portOf = [](int p) { return p > 0 ? p : 5432; };
    return portOf(port) == portOf(other.port) && database == other.database && SameHost(host, other.host);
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
    // Given again with what the company asks of TLS: a first sign-in that asks less is refused.
    address.tlsAsked = place.TlsChoice();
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
    if (!connection->serverEngine()->holdCompanyAlone())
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

namespace {

// How the lines of what a move cut short left begin, as LeftoversNotice tells them apart.
const QString kMoveFinished = QStringLiteral("the move of the company to the database ");
const QString kWaits = QStringLiteral(" waits to be removed");

QString serverShown(const clsServerPlace& place)
{
    return place.host.isEmpty() ? QStringLiteral("of this computer") : place.host;
}

} // namespace

void clsCompanyLocation::RemoveDatabaseFiles(const QString& file, QStringList& failed)
{
    for (const QString& path : {file + QStringLiteral("-wal"), file + QStringLiteral("-shm"),
                                file + QStringLiteral("-journal"), file}) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            failed << path;
    }
}

QStringList clsCompanyLocation::FinishMove(const clsServerPlace& place) const
{
    // The folder names the server first: from then on the company is the one there, whatever
    // stops this half-way (the next opening goes on from where it stands).
    if (!OnServer())
        PlaceOnServer(place, {});
    QStringList failed;
    dbCommitMark::Forget(DatabaseFile());
    RemoveDatabaseFiles(DatabaseFile(), failed);
    if (failed.isEmpty())
        QFile::remove(MoveNoteFile());
    return {kMoveFinished + QStringLiteral("\"%1\" on the server %2: its copy there had become the company before the "
                                           "move was stopped, so the move is finished now. The company is kept on the "
                                           "server (the schema %3), and its file is among its backups, \"Before a "
                                           "move\"")
                                .arg(place.database, serverShown(place), place.schema)};
}

bool clsCompanyLocation::MovedCopyIsTheCompany(const clsServerPlace& place) const
{
    const dbServerAddress address = AddressOf(place);
    if (!dbConnection::serverCompanies(address).contains(place.schema))
        return false;
    // The copy, not another company made under its name since.
    const clsCompanyIdentity file = clsCompanyIdentity::ReadFile(DatabaseFile(), Key());
    dbConnection copy;
    copy.openServer(address, false);
    const bool same = clsCompanyIdentity::Same(clsCompanyIdentity::Read(copy), file);
    copy.close();
    return same;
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
    // A note that names no sound place leads nowhere.
    if (!whole) {
        file.remove();
        return {};
    }
    // A move whose folder names its place now was stopped after its switch: what it was
    // removing of the file goes, and the move is told finished (the company's own leftovers on
    // the server go with it).
    const bool switched = OnServer() && [&] {
        try {
            return ServerPlace().SameCompany(place);
        } catch (const dvError&) {
            return false;
        }
    }();
    if (switched)
        return FinishMove(place);
    QStringList removed;
    try {
        QStringList left;
        for (const QString& schema : dbConnection::dropUnfinishedServerCompanies(AddressOf(place), &left))
            removed << QStringLiteral("the unfinished copy '%1' of the company that a move left in the database \"%2\" "
                                      "on the server %3")
                           .arg(schema, place.database, serverShown(place));
        // Held still by the stopped move's connection, which the server has not yet found gone.
        for (const QString& schema : left)
            removed << QStringLiteral("the unfinished copy '%1' of the company that a move left in the database \"%2\" "
                                      "on the server %3%4: the server still holds the connection of the move that was "
                                      "stopped, and the company's next opening removes it once the server lets it go")
                           .arg(schema, place.database, serverShown(place), kWaits);
        if (!left.isEmpty())
            return removed;
        // The copy became the company before the folder named it: the move is finished, unless
        // a program has the file open now (the next opening finishes it then).
        if (!LockedByAnother(DatabaseFile()) && !LockedByAnother(DatabaseFile() + QStringLiteral("-shm")) &&
            MovedCopyIsTheCompany(place))
            return removed << FinishMove(place);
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
    const bool finished = std::any_of(removed.begin(), removed.end(),
                                      [](const QString& line) { return line.startsWith(kMoveFinished); });
    const bool waits = std::any_of(removed.begin(), removed.end(),
                                   [](const QString& line) { return line.contains(kWaits); });
    return QStringLiteral("A move, a restore, a backup or a compaction of the company in %1 was cut short (the program was "
                          "stopped during it). %2:\r\n%3")
        .arg(QDir::toNativeSeparators(m_folder),
             finished ? QStringLiteral("The move to the server was finished")
             : waits  ? QStringLiteral("What it left was put right or removed, or waits to be removed, and the company "
                                       "is as it was before it")
                      : QStringLiteral("What it left was put right or removed, and the company is as it was before it"),
             names.join(QStringLiteral("\r\n")));
}
