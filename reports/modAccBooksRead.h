#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class dbConnection;
class dbRecordset;

// What the account-book loaders share: the open company's connection, the forward-only
// reading of a statement and the typed reading of its fields.
namespace modAccBooksRead {

inline const QString kObject = QStringLiteral("clsDisplayAccBooks");

// The open company's connection, connected; null when it cannot be made.
std::shared_ptr<dbConnection> CompanyConnection();
// Runs a select statement forward-only and calls each for every record in order.
void ForEach(dbConnection& db, const QString& jetSql, const QVariantList& params,
             const std::function<void(const dbRecordset&)>& each);
// The field's index in the record set; -1 when it has none.
int Field(const dbRecordset& rs, const char* name);
// Text of a field, an empty text for a null or a missing field, blanks at the ends removed.
QString Trimmed(const dbRecordset& rs, int field);
// A date-time column as text: empty when null, the date alone at midnight, else day first
// with the time.
QString StampText(const dbRecordset& rs, int field);
// A comma-separated list of codes as the numbers it holds ("12,7" -> "12,7"); nothing when
// it holds anything else (text that must never reach a statement).
std::optional<QString> CodeList(const QString& list);

} // namespace modAccBooksRead
