#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The archive that carries a compact backup: a zip file holding the one entry "Comp.bak",
// compressed and encrypted by libzip with the standard AES-256 zip encryption under a
// password (the installation's key text), so any AES-capable unzip program opens it with that
// text. The entry is streamed in and out in pieces, so the clear text never lies on disk and
// never has to be held whole. Failures are thrown as dvError.
class clsCompactArchive
{
public:
    static constexpr const char* EntryName = "Comp.bak";

    // Gives the next piece of the entry in `chunk` (replacing what it held); false once there
    // is nothing more. A piece may be empty. Throwing abandons the archive.
    using Producer = std::function<bool(QByteArray& chunk)>;
    // Takes the next piece read from the entry.
    using Consumer = std::function<void(const char* data, qsizetype size)>;

    // Writes the archive at `path`, through the scratch file `path` + ".part" beside it. The file
    // appears (readable by its owner only) once it is complete and on the disk, replacing an older
    // one of the name; a failure leaves the older one as it was and nothing of the new one. A
    // disk without room is thrown as DiskFull, any other failed write as DeviceIO, both naming
    // the folder in the user's words.
    static void Write(const QString& path, const QByteArray& password, const Producer& produce);
    // Reads the whole entry. A file that is no such archive, an entry that is not encrypted,
    // a password that does not open it, or data that were altered are refused; the consumer may
    // already have seen pieces when an alteration is found at the end.
    static void Read(const QString& path, const QByteArray& password, const Consumer& consume);
};
