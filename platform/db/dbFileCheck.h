#pragma once
#include <QByteArray>
#include <QString>

// What the bytes of a company database file show before any key is tried. An encrypted file
// is whole pages of bytes that look random from its first byte on, so a file that is empty,
// ends inside a page or starts with a plain SQLite header is damaged (or not one of this
// program's files) whatever the key: telling it apart keeps a wrong key from being blamed.
namespace dbFileCheck {

// The page size every company file is written with.
constexpr int PageSize = 4096;

// Empty text for a file that looks whole; otherwise the reason it cannot be a company
// database, as the end of a sentence about the file ("is empty", ...).
QString Damage(const QString& filePath);
// The first count bytes of the file (empty when they cannot be read), read through SQLite's
// own file layer, never by a handle of this program's: a process lets go of every lock it
// holds on a file as soon as any handle it has on that file closes, and a company open here
// would lose the lock that tells another copy closing the company that the log beside the file
// is still in use (the other copy would delete it, and the two copies would no longer keep
// out of each other's saves).
QByteArray FirstBytes(const QString& filePath, int count);

// Whether the file and its folder can be written (the write-ahead log lives beside the file).
bool Writable(const QString& filePath);
// Empty when a file can be written under the path (made, or replaced); otherwise what is wrong
// with the name, as the end of a sentence about the file ("names a folder, not a file"): a
// name that is a folder, ends in a folder's mark or is none, a folder that does not exist or
// cannot be written, a file that is read-only.
QString NewFileRefusal(const QString& filePath);
// What the user is told of a database that can be read but not written: names the folder, or
// the file when only the file is read-only.
QString ReadOnlyNotice(const QString& filePath);
// What the user is told when the disk holding a folder is full and a save or a copy stopped.
QString DiskFullNotice(const QString& folder);
// Whether the last file operation failed for want of space (errno ENOSPC or EDQUOT).
bool DiskFullError(int error);

// Writes bytes as the whole of the file (made, or emptied first), readable by its owner, and
// waits until they are on the disk: every write, the sync and the close are checked, so that a
// disk that fills while the bytes wait in a buffer is a failure, never a file left empty. The
// errno of the first failure; 0 when all of it was written.
int WriteSynced(const QString& file, const QByteArray& bytes);
// Waits until a folder's names (a file made or renamed in it) are on the disk; errno or 0.
int SyncFolder(const QString& folder);

// Throws the failure to write `what` ("the compact backup 31_12.zip") in a folder, told in the
// user's words: a disk without room (DiskFull) names the folder and asks for space; any other
// write failure (DeviceIO) says why. The caller has left nothing of it behind.
[[noreturn]] void ThrowWriteFailure(const QString& folder, const QString& what, int error, const QString& source);

} // namespace dbFileCheck
