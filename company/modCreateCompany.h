#pragma once
#include "clsCompanyLocation.h"
#include <QString>
#include <optional>
#include <functional>

class clsDataManager;

// Creating a new company: the next free CompNNNN folder in the data directory, its
// encrypted Data.db with every table, key and index, and the default rows, all or nothing.
//
// The company is built in a folder of a temporary name (see IsTemporaryFolder) and gets its
// CompNNNN name only when its database and rows are complete (PublishNewCompany), so a
// creation interrupted at any moment leaves no company folder behind: the company list never
// shows a temporary folder, and the next creation removes one whose creator is gone.
namespace modCreateCompany {

// Installs CreateNewCompany as the hub's company creator (clsDataManager::CreateNewCompany).
// The company layer does this when it is loaded; calling it again is harmless.
void Install();

// The work behind clsDataManager::CreateNewCompany. True when every stage wrote what it
// must; the new company is then connected, still in its temporary folder, for the company
// record to be written. On failure nothing is left behind: no folder, no file, no connection.
// With `server`, the company's tables and rows are made on that server (see
// clsDataManager::CreateNewCompany); a failure then also removes what it made there, and a
// creation killed before PublishNewCompany leaves it noted as unfinished work on the server,
// never listed as a company, for the next creation or listing there to take away.
// Why a company cannot be made at the place on its server, signed in with the password: the
// place itself, less asked of TLS than a company of the data directory's list on the same
// database asks (before anything is sent), the server's refusal of the sign-in, a database of
// another program's, a company of that name there already; empty when it can. Nothing is made
// or kept.
QString ServerRefusal(const QString& dataDirectory, const clsServerPlace& server, const QByteArray& password);
bool CreateNewCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                      const std::optional<clsServerPlace>& server = std::nullopt, const QByteArray& password = {});

// Gives the company made by CreateNewCompany its CompNNNN folder and connects it there.
// False (reported) when it could not; the temporary folder is then removed, unless the
// company got its name and only the new connection failed.
bool PublishNewCompany(clsDataManager& hub);
// Removes a company made by CreateNewCompany that is not to be published (its connection and
// its temporary folder). Nothing happens when no such company is waiting.
void DiscardNewCompany(clsDataManager& hub);

// Whether a folder name of the data directory is that of a company being built.
bool IsTemporaryFolder(const QString& name);

// For tests: called with the name of every step of creating and publishing a company. It may
// throw to make that step fail, or end the process to interrupt the creation there.
void SetStepProbe(std::function<void(const QString& step)> probe);

// The first free company folder name of a data directory (Comp0001, Comp0002, ...): the
// smallest number for which no folder and no file of that name exists.
QString NextCompanyFolder(const QString& dataDirectory);

} // namespace modCreateCompany
