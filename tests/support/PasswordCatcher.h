#pragma once
// A stranger on the network in the server's place, of a test's own: a port on the loopback that
// answers as a PostgreSQL server would, takes TLS when it is asked (with a certificate the test
// gives, one that no root of the program's signs), and then asks for the password, in plain
// form or as md5, as a relay between the program and the shop's server would to learn it. Its
// log tells what each connection did: "tls" when TLS was made, "tls refused" when the program
// gave it up, "asked plain" / "asked md5", and "password" when a password came (plain or md5).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace testserver {

class PasswordCatcher
{
public:
    enum class Asks
    {
        Plain,
        Md5
    };

    PasswordCatcher(const QString& certificate, const QString& key, Asks asks) : m_asks(asks)
    {
        m_tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(m_tls, certificate.toLocal8Bit().constData());
        SSL_CTX_use_PrivateKey_file(m_tls, key.toLocal8Bit().constData(), SSL_FILETYPE_PEM);
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(m_listening, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
            ::listen(m_listening, 8) == 0 &&
            ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&at), &size) == 0)
            m_port = ntohs(at.sin_port);
        m_accepting = std::thread([this] { accept(); });
    }
    ~PasswordCatcher()
    {
        ::shutdown(m_listening, SHUT_RDWR);
        m_accepting.join();
        ::close(m_listening);
        SSL_CTX_free(m_tls);
    }
    PasswordCatcher(const PasswordCatcher&) = delete;
    PasswordCatcher& operator=(const PasswordCatcher&) = delete;

    int Port() const { return m_port; }
    // What the connections so far did, in order; emptied by each call.
    QStringList TakeLog()
    {
        std::lock_guard lock(m_mutex);
        QStringList log;
        log.swap(m_log);
        return log;
    }

private:
    void note(const char* what)
    {
        std::lock_guard lock(m_mutex);
        m_log << QString::fromLatin1(what);
    }
    // A connection's bytes, over TLS once it is made.
    struct Link
    {
        int fd = -1;
        SSL* tls = nullptr;
        bool read(char* into, int size)
        {
            while (size > 0) {
                const int n = tls ? SSL_read(tls, into, size) : int(::read(fd, into, size_t(size)));
                if (n <= 0)
                    return false;
                into += n;
                size -= n;
            }
            return true;
        }
        void write(const QByteArray& bytes)
        {
            if (tls)
                SSL_write(tls, bytes.constData(), int(bytes.size()));
            else
                (void)::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        }
    };
    static quint32 number(const char* at)
    {
        const auto* b = reinterpret_cast<const unsigned char*>(at);
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    }
    static QByteArray int32(quint32 value)
    {
        QByteArray bytes(4, 0);
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((value >> (24 - 8 * i)) & 0xff);
        return bytes;
    }
    void accept()
    {
        for (;;) {
            const int fd = ::accept(m_listening, nullptr, nullptr);
            if (fd < 0)
                return;
            serve(fd);
            ::close(fd);
        }
    }
    void serve(int fd)
    {
        Link link{fd};
        char head[8];
        // The requests of encryption before the start: TLS taken, GSS refused.
        for (;;) {
            if (!link.read(head, 8))
                return;
            const quint32 code = number(head + 4);
            if (code == 80877104) {
                link.write("N");
                continue;
            }
            if (code != 80877103)
                break;
            link.write("S");
            link.tls = SSL_new(m_tls);
            SSL_set_fd(link.tls, fd);
            if (SSL_accept(link.tls) != 1) {
                note("tls refused");
                SSL_free(link.tls);
                return;
            }
            note("tls");
            if (!link.read(head, 8))
                break;
            if (number(head + 4) != 80877103 && number(head + 4) != 80877104)
                break;
        }
        // The rest of the start message, then the request for the password.
        QByteArray start(int(number(head)) - 8, 0);
        if (link.read(start.data(), int(start.size()))) {
            if (m_asks == Asks::Plain) {
                note("asked plain");
                link.write(QByteArray("R") + int32(8) + int32(3));
            } else {
                note("asked md5");
                link.write(QByteArray("R") + int32(12) + int32(5) + QByteArray("salt"));
            }
            char type = 0;
            if (link.read(&type, 1) && type == 'p')
                note("password");
        }
        if (link.tls) {
            SSL_shutdown(link.tls);
            SSL_free(link.tls);
        }
    }

    Asks m_asks;
    SSL_CTX* m_tls = nullptr;
    int m_listening = -1;
    int m_port = 0;
    std::thread m_accepting;
    std::mutex m_mutex;
    QStringList m_log;
};

} // namespace testserver
