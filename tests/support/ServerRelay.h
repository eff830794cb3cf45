#pragma once
// The network between the program and the tests' server, of a test's own: a port on the
// loopback whose every connection it passes on to the server, reading the messages either way
// goes, so that it can fail at a moment the test chooses exactly, whatever the timing: at the
// next COMMIT the program sends, before the server has it, or once the server has answered it
// and before the program has the answer. A connection it drops is dropped on the program's side
// alone, as a network does: the server learns of it only when it next writes to it.
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

namespace testserver {

class Relay
{
public:
    enum class Drop { Never, BeforeCommit, AfterCommitAnswered };

    Relay() { Listen(); }
    ~Relay()
    {
        stopListening();
        if (m_accepting.joinable())
            m_accepting.join();
        std::lock_guard lock(m_linksMutex);
        for (Link& link : m_links) {
            ::shutdown(link.program, SHUT_RDWR);
            ::shutdown(link.server, SHUT_RDWR);
        }
        for (Link& link : m_links) {
            link.toServer.join();
            link.toProgram.join();
            ::close(link.program);
            ::close(link.server);
        }
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // The loopback port the program is pointed at (0: none could be opened).
    int Port() const { return m_port; }
    // The tests' server's connection text with the relay in the server's place.
    QString Connection() const
    {
        return connectionText() + QStringLiteral(" host=127.0.0.1 port=%1").arg(m_port);
    }
    // The next COMMIT the program sends on any connection is dropped so; with thenRefuse the
    // relay takes no connection from then on (until Listen), as a server that went away: the
    // program's new connection is refused.
    void DropAtNextCommit(Drop how, bool thenRefuse = false) { arm(how, "COMMIT", thenRefuse); }
    // The next statement the program sends that begins with `statement` (a SAVEPOINT inside a
    // save, ...) is dropped before the server has it: the program's connection goes in the
    // middle of its transaction, which the server keeps open on its side.
    void DropBeforeNext(const QByteArray& statement) { arm(Drop::BeforeCommit, statement, false); }
    // The next statement the program sends that begins with `statement`, after `passing` such
    // have gone on, never reaches the server: its connection stands still there, as a network
    // that stopped passing anything either way, the program waiting for an answer that never
    // comes. Once the program's side closes (the program ended), the server's side is closed,
    // and the server ends that session.
    void StallAtNext(const QByteArray& statement, int passing = 0)
    {
        m_stalled = false;
        std::lock_guard lock(m_armMutex);
        m_stallPassing = passing;
        m_stallAt = statement.toUpper();
    }
    // Whether a connection stands still since StallAtNext.
    bool Stalled() const { return m_stalled; }
    // Whether the connection was dropped since the relay was told when.
    bool Dropped() const { return m_dropped; }
    // Takes connections (again) on its port; whether it does.
    bool Listen()
    {
        if (m_accepting.joinable())
            m_accepting.join();
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = htons(uint16_t(m_port));
        socklen_t size = sizeof at;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 16) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
            ::close(fd);
            return false;
        }
        m_port = ntohs(at.sin_port);
        {
            std::lock_guard lock(m_listenMutex);
            m_listening = fd;
        }
        m_accepting = std::thread([this, fd] { accept(fd); });
        return true;
    }

private:
    // One connection of the program's and the relay's own to the server.
    struct Link
    {
        int program = -1;
        int server = -1;
        // Answers of one byte the server owes (to a request for TLS or GSS encryption).
        std::atomic<int> rawAnswers{0};
        // The COMMIT whose answer is to be dropped has gone to the server.
        std::atomic<bool> commitSent{false};
        std::atomic<bool> cut{false};
        std::atomic<bool> stalled{false};
        std::thread toServer;
        std::thread toProgram;
    };

    void arm(Drop how, const QByteArray& statement, bool thenRefuse)
    {
        {
            std::lock_guard lock(m_armMutex);
            m_statement = statement.toUpper();
        }
        m_thenRefuse = thenRefuse;
        m_dropped = false;
        m_drop = int(how);
    }
    // The statement a message of the program's sends ('Q': a query; 'P': one to prepare, after
    // its name), in capitals; empty for any other message.
    static QByteArray statementOf(const QByteArray& message)
    {
        if (message.size() < 6 || (message[0] != 'Q' && message[0] != 'P'))
            return {};
        const char* text = message.constData() + 5;
        if (message[0] == 'P')
            text += std::strlen(text) + 1;
        return QByteArray(text).trimmed().toUpper();
    }
    bool stallsAt(const QByteArray& statement)
    {
        std::lock_guard lock(m_armMutex);
        if (m_stallAt.isEmpty() || !statement.startsWith(m_stallAt))
            return false;
        if (m_stallPassing > 0) {
            --m_stallPassing;
            return false;
        }
        m_stallAt.clear();
        return true;
    }
    bool armedFor(const QByteArray& statement)
    {
        std::lock_guard lock(m_armMutex);
        return !m_statement.isEmpty() && statement.startsWith(m_statement);
    }
    void stopListening()
    {
        std::lock_guard lock(m_listenMutex);
        if (m_listening >= 0)
            ::shutdown(m_listening, SHUT_RDWR);
    }
    void accept(int fd)
    {
        for (;;) {
            const int program = ::accept(fd, nullptr, nullptr);
            if (program < 0)
                break;
            // Each message goes on as it comes, never held back for more (Nagle's wait).
            const int yes = 1;
            ::setsockopt(program, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const int server = connectToServer();
            if (server < 0) {
                ::close(program);
                continue;
            }
            std::lock_guard lock(m_linksMutex);
            Link& link = m_links.emplace_back();
            link.program = program;
            link.server = server;
            link.toServer = std::thread([this, &link] { passToServer(link); });
            link.toProgram = std::thread([this, &link] { passToProgram(link); });
        }
        std::lock_guard lock(m_listenMutex);
        ::close(fd);
        m_listening = -1;
    }
    // The tests' server: its socket's folder (or its computer) and port from its connection text.
    static int connectToServer()
    {
        const QString text = connectionText();
        auto keyword = [&](const char* name) {
            const QRegularExpression named(QStringLiteral("\\b%1=(\\S+)").arg(QLatin1String(name)));
            QString last;
            for (auto it = named.globalMatch(text); it.hasNext();)
                last = it.next().captured(1);
            return last;
        };
        const QString host = keyword("host");
        const QString port = keyword("port").isEmpty() ? QStringLiteral("5432") : keyword("port");
        if (host.startsWith(QLatin1Char('/'))) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un at{};
            at.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(host + QStringLiteral("/.s.PGSQL.") + port);
            std::strncpy(at.sun_path, path.constData(), sizeof at.sun_path - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0)
                return fd;
            ::close(fd);
            return -1;
        }
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(uint16_t(port.toInt()));
        ::inet_pton(AF_INET, host.isEmpty() || host == QLatin1String("localhost") ? "127.0.0.1" : host.toLatin1().constData(),
                    &at.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0)
            return fd;
        ::close(fd);
        return -1;
    }
    static void writeAll(int fd, const char* data, qsizetype size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            data += n;
            size -= n;
        }
    }
    static quint32 lengthAt(const QByteArray& bytes, qsizetype at)
    {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    }
    // Drops the program's side of the link. With thenRefuse no connection is taken first, and
    // the server's side is closed too, as a server that went away ended its sessions.
    void cut(Link& link)
    {
        if (m_thenRefuse)
            stopListening();
        link.cut = true;
        m_dropped = true;
        ::shutdown(link.program, SHUT_RDWR);
        if (m_thenRefuse)
            ::shutdown(link.server, SHUT_RDWR);
    }
    // The program's messages, passed on whole: the first ones of a connection have no type
    // byte (a request for encryption, which the server answers with one byte, then the start).
    void passToServer(Link& link)
    {
        QByteArray pending;
        bool starting = true;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(link.program, buffer, sizeof buffer);
            if (n <= 0)
                break;
            if (link.stalled)
                continue;
            pending.append(buffer, n);
            for (;;) {
                const qsizetype head = starting ? 4 : 5;
                if (pending.size() < head)
                    break;
                const qsizetype size = starting ? qsizetype(lengthAt(pending, 0)) : 1 + qsizetype(lengthAt(pending, 1));
                if (pending.size() < size)
                    break;
                const QByteArray message = pending.left(size);
                pending.remove(0, size);
                if (starting) {
                    const quint32 code = lengthAt(message, 4);
                    if (code == 80877103 || code == 80877104)
                        ++link.rawAnswers;
                    else
                        starting = false;
                } else if (stallsAt(statementOf(message))) {
                    link.stalled = true;
                    m_stalled = true;
                    pending.clear();
                    break;
                } else if (const QByteArray statement = statementOf(message); armedFor(statement)) {
                    int expected = int(Drop::BeforeCommit);
                    if (m_drop.compare_exchange_strong(expected, int(Drop::Never))) {
                        cut(link);
                        return;
                    }
                    expected = int(Drop::AfterCommitAnswered);
                    if (message[0] == 'Q' && m_drop.compare_exchange_strong(expected, int(Drop::Never)))
                        link.commitSent = true;
                }
                writeAll(link.server, message.constData(), message.size());
            }
        }
        // The program closed its connection: the server's side is closed too. One the relay
        // dropped stays open on the server's side.
        if (!link.cut)
            ::shutdown(link.server, SHUT_WR);
    }
    // The server's messages, passed on whole until the answer to the COMMIT to be dropped.
    void passToProgram(Link& link)
    {
        QByteArray pending;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(link.server, buffer, sizeof buffer);
            if (n <= 0)
                break;
            if (link.cut || link.stalled)
                continue;
            pending.append(buffer, n);
            for (;;) {
                if (link.rawAnswers > 0 && !pending.isEmpty()) {
                    --link.rawAnswers;
                    writeAll(link.program, pending.constData(), 1);
                    pending.remove(0, 1);
                    continue;
                }
                if (pending.size() < 5)
                    break;
                const qsizetype size = 1 + qsizetype(lengthAt(pending, 1));
                if (pending.size() < size)
                    break;
                const QByteArray message = pending.left(size);
                pending.remove(0, size);
                // The COMMIT's own answer (done, or refused: its CommandComplete or its error).
                if (link.commitSent && (message[0] == 'C' || message[0] == 'E')) {
                    cut(link);
                    pending.clear();
                    break;
                }
                writeAll(link.program, message.constData(), message.size());
            }
        }
        if (!link.cut && !link.stalled)
            ::shutdown(link.program, SHUT_RDWR);
    }

    std::mutex m_armMutex;
    QByteArray m_statement; // what the statement to drop at begins with
    std::atomic<int> m_drop{int(Drop::Never)};
    std::atomic<bool> m_thenRefuse{false};
    std::atomic<bool> m_dropped{false};
    QByteArray m_stallAt; // what the statement to stand still at begins with (under m_armMutex)
    int m_stallPassing = 0;
    std::atomic<bool> m_stalled{false};
    int m_port = 0;
    std::mutex m_listenMutex;
    int m_listening = -1;
    std::thread m_accepting;
    std::mutex m_linksMutex;
    std::list<Link> m_links;
};

} // namespace testserver
