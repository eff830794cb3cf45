#pragma once
#include <QString>
#include <QVariant>
#include <memory>

class clsSmartSQL;
class dbConnection;
class dbRecordset;

// The open company's database as the settings records use it: the members of the hub's
// database wrapper they call, on the hub's company connection.
namespace modConfigData {

// True when the company connection is open (the wrapper's Connect with kind 2).
bool Connect();
// The shared statement builder, emptied for a new statement.
clsSmartSQL& NewStatement(int statementType, const QString& table);
// The built statement's text; the builder is reset.
QString MySQL();
// Runs one action statement; a failure is reported and gives False.
bool Execute(const QString& sql);
// A read-only snapshot of a select statement; a failure passes to the caller.
std::shared_ptr<dbRecordset> GetRS(const QString& sql);
// True when the set is missing, not open or has no rows.
bool EmptyRS(const std::shared_ptr<dbRecordset>& rs);
// The open company's connection, for group transactions (null when none is open).
dbConnection* Connection();

// The value of one column of the first row a constant select of the program gives (an
// invalid QVariant when there is no row).
QVariant FirstValue(const QString& sql);

} // namespace modConfigData
