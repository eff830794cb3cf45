#pragma once
#include <QByteArray>
#include <QString>

class dbConnection;

// Work on a company's encrypted file as a whole, below any company connection: a consistent
// copy of an open file, the compaction of a closed one, the checks a copy is given, and taking
// a file for this program alone. Every failure is thrown as dvError; a disk without room or a
// write that failed is told in the user's words (dbFileCheck::ThrowWriteFailure).
namespace dbFileServices {

// Writes a copy of the open company file `source` into the new file `copy`, encrypted with
// `key`, as the file stood at one moment (what is committed meanwhile is not half taken).
// `target` is the copy's name in a failure that is not the disk's (the copy may be its scratch
// file).
void CopyInto(dbConnection& source, const QString& copy, const QByteArray& key, const QString& target);
// Refuses (DamagedDatabase) an open company file that is damaged anywhere, naming it: no copy
// is to be made of it, and the copies made before are to be kept.
void RefuseDamaged(dbConnection& source);
// Writes the compacted copy of the closed company file `dataFile` into `compactFile` and checks
// it: whole, every table with all of its rows. The file must have no other user, which the
// compaction takes for itself (PermissionDenied when a program has it open, nothing changed).
void Compact(const QString& dataFile, const QString& compactFile, const QByteArray& key);
// Opens the file read-only with the key and runs the quick check of its structure: throws when
// the file does not open or shows damage.
void CheckFile(const QString& file, const QByteArray& key);
// Makes this program the file's only user and folds its write-ahead log into it, so that no
// side file is left beside it. Throws PermissionDenied when another program has the file open;
// a file that is missing or does not open with the key is left as it is.
void TakeSoleUse(const QString& file, const QByteArray& key);
// Removes the files the engine keeps beside a database file (its log, its index, a journal).
void RemoveSideFiles(const QString& databaseFile);

} // namespace dbFileServices
