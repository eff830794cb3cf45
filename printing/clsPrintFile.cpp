#include "clsPrintFile.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The character of each byte, from the code page converter once; every later use is a look-up.
const std::array<char16_t, 256>& ByteCharacters()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.isValid() ? decoder.decode(all) : QString::fromLatin1(all);
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = i < text.size() ? text.at(i).unicode() : char16_t(i);
        return t;
    }();
    return table;
}

const QHash<char16_t, char>& CharacterBytes()
{
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> h;
        const auto& table = ByteCharacters();
        for (int i = 0; i < 256; ++i)
            h.insert(table[std::size_t(i)], char(i));
        return h;
    }();
    return bytes;
}

} // namespace

clsPrintFile::clsPrintFile(const QString& name) : m_path(Resolve(name)) {}

clsPrintFile::~clsPrintFile()
{
    if (m_file)
        Abandon();
}

bool clsPrintFile::Open()
{
    m_failed = false;
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly) || !m_file->setPermissions(OwnerOnly)) {
        Abandon();
        return false;
    }
    return true;
}

void clsPrintFile::WriteLine(const QByteArray& line)
{
    if (!m_file) {
        m_failed = true;
        return;
    }
    if (m_file->write(line) != line.size() || m_file->write("\r\n", 2) != 2)
        m_failed = true;
}

void clsPrintFile::WriteLine(const QString& text)
{
    WriteLine(Encode(text));
}

bool clsPrintFile::Close()
{
    if (!m_file || m_failed) {
        Abandon();
        return false;
    }
    const bool done = m_file->commit();
    m_file.reset();
    if (!done)
        QFile::remove(m_path);
    return done;
}

void clsPrintFile::Abandon()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file->commit();
        m_file.reset();
    }
    QFile::remove(m_path);
}

QByteArray clsPrintFile::Encode(const QString& text)
{
    const auto& bytes = CharacterBytes();
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        const auto found = bytes.constFind(u);
        out.append(found != bytes.cend() ? *found : '?');
    }
    return out;
}

QString clsPrintFile::Decode(const QByteArray& bytes)
{
    const auto& table = ByteCharacters();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(table[std::size_t(uchar(bytes[i]))]);
    return out;
}

QString clsPrintFile::Resolve(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return ProgramFolder::file(name);
}

bool clsPrintFile::WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
