#pragma once
#include <QString>

class clsDataManager;

// Creating a new company: the next free CompNNNN folder in the data directory, its
// encrypted Data.db with every table, key and index, and the default rows, all or nothing.
namespace modCreateCompany {

// Installs CreateNewCompany as the hub's company creator (clsDataManager::CreateNewCompany).
// The company layer does this when it is loaded; calling it again is harmless.
void Install();

// The work behind clsDataManager::CreateNewCompany. True when every stage wrote what it
// must; the new company is then connected. On failure nothing is left behind: no folder,
// no file, no connection.
bool CreateNewCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom);

// The first free company folder name of a data directory (Comp0001, Comp0002, ...): the
// smallest number for which no folder and no file of that name exists.
QString NextCompanyFolder(const QString& dataDirectory);

} // namespace modCreateCompany
