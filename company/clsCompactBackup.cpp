#include "clsCompactBackup.h"

#include "clsBackupFolder.h"
#include "clsCompactArchive.h"
#include "clsCompactText.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "ProgramFolder.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modBusy.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <functional>
#include <vector>

namespace {

const QString kModule = QStringLiteral("clsCompactBackup");
const QString kSource = QStringLiteral("clsCompactBackup");

// The progress bar moves once per table and once per this many rows.
constexpr qint64 kRowsPerStep = 1000;
// Pieces of the text handed to the archive.
constexpr qsizetype kPieceSize = 1024 * 1024;

// The rows a restore hands the database at once.
constexpr size_t kRowsPerWrite = 1000;

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

[[noreturn]] void refuse(const QString& why)
{
    throw dvError(dvErr::InvalidPropertyValue, why, kSource);
}

// The text of the backup, made a piece at a time as the archive asks for it: each table of the
// catalog (in its order) but those whose name begins with "MS", every column but "Level".
class TextProducer
{
public:
    explicit TextProducer(dbConnection& db) : m_db(db)
    {
        for (const QString& table : db.catalog().tables()) {
            if (table.startsWith(QLatin1String("MS"), Qt::CaseInsensitive))
                continue;
            Table entry{table, {}, {}};
            for (const dbCatalog::Column& column : db.catalog().columns(table)) {
                if (column.name == QLatin1String("Level"))
                    continue;
                entry.columns << column.name;
                entry.kinds.push_back(clsCompactText::KindOf(column.type));
            }
            m_tables.push_back(std::move(entry));
        }
    }

    bool Next(QByteArray& piece)
    {
        piece.resize(0); // keeps its room for the next piece
        piece.reserve(kPieceSize + 64 * 1024);
        while (piece.size() < kPieceSize) {
            if (!m_rows) {
                if (m_next == m_tables.size())
                    return false;
                BeginTable(piece, m_tables[m_next]);
            }
            const Table& table = m_tables[m_next];
            dbRecordset& rows = *m_rows;
            if (rows.isEOF()) {
                clsCompactText::EndTable(piece);
                m_rows.reset();
                ++m_next;
                continue;
            }
            clsCompactText::BeginRow(piece);
            for (int c = 0; c < int(table.kinds.size()); ++c) {
                if (c > 0)
                    piece += clsCompactText::ValueSeparator;
                try {
                    clsCompactText::AppendValue(piece, table.kinds[size_t(c)], rows.storedValue(c));
                } catch (const dvError& failure) {
                    throw dvError(failure.Number(),
                                  QStringLiteral("The field %1 of the table %2 %3.")
                                      .arg(table.columns.at(c), table.name, failure.Description()),
                                  kSource);
                }
            }
            clsCompactText::EndRow(piece);
            rows.MoveNext();
            if (++m_written % kRowsPerStep == 0)
                StepBusyNoText();
        }
        return true;
    }

private:
    struct Table
    {
        QString name;
        QStringList columns;
        std::vector<clsCompactText::Kind> kinds;
    };

    void BeginTable(QByteArray& piece, const Table& table)
    {
        StepBusyNoText();
        clsCompactText::BeginTable(piece, table.name, table.columns);
        QStringList names;
        for (const QString& column : table.columns)
            names << bracketed(column);
        m_rows = m_db.query(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), bracketed(table.name)),
                            {}, dbCursor::ForwardOnly);
    }

    dbConnection& m_db;
    std::vector<Table> m_tables;
    size_t m_next = 0;
    std::shared_ptr<dbRecordset> m_rows; // the rows of the table being written
    qint64 m_written = 0;
};

// The rows of a table read and not written yet, each value as it was read, all its texts in one
// buffer.
class KeptRows : public dbRowSource
{
public:
    void begin(size_t width)
    {
        m_width = width;
        clear();
    }
    void clear()
    {
        m_cells.clear();
        m_text.resize(0); // keeps its room for the next rows
    }
    void add(const std::vector<clsCompactText::Value>& values)
    {
        for (const clsCompactText::Value& value : values) {
            m_cells.push_back({value.type, value.integer, value.real, m_text.size(), value.text.size()});
            if (value.type == clsCompactText::Value::Text)
                m_text += value.text;
        }
    }
    int rowCount() const override { return int(m_cells.size() / m_width); }
    Value value(int row, int column) const override
    {
        const Cell& cell = m_cells[size_t(row) * m_width + size_t(column)];
        Value v;
        switch (cell.type) {
        case clsCompactText::Value::Null: break;
        case clsCompactText::Value::Integer: v.kind = Kind::Int; v.i = cell.integer; break;
        case clsCompactText::Value::Real: v.kind = Kind::Real; v.d = cell.real; break;
        case clsCompactText::Value::Text:
            v.kind = Kind::Text;
            v.bytes = QByteArrayView(m_text.constData() + cell.offset, cell.length);
            break;
        }
        return v;
    }
    qint64 rowId(int) const override { return 0; }

private:
    struct Cell
    {
        clsCompactText::Value::Type type;
        qint64 integer;
        double real;
        qsizetype offset;
        qsizetype length;
    };
    size_t m_width = 1;
    std::vector<Cell> m_cells;
    QByteArray m_text;
};

// One row of others, written alone.
class OneRow : public dbRowSource
{
public:
    OneRow(const dbRowSource& rows, int row) : m_rows(rows), m_row(row) {}
    int rowCount() const override { return 1; }
    Value value(int, int column) const override { return m_rows.value(m_row, column); }
    qint64 rowId(int) const override { return 0; }

private:
    const dbRowSource& m_rows;
    int m_row;
};

// Reads the tables of a backup text against the database: with `write` it also empties each
// table and writes its rows (inside the caller's group transaction), otherwise it only checks
// that every table, field and value fits.
class Replay : public clsCompactText::Reader::Handler
{
public:
    Replay(dbConnection& db, bool write) : m_db(db), m_write(write)
    {
        for (const QString& table : db.catalog().tables())
            m_tables.insert(table.toLower(), table);
    }

    void BeginTable(const QString& table, const QStringList& fields) override
    {
        m_table = m_tables.value(table.toLower());
        if (m_table.isEmpty())
            refuse(QStringLiteral("it names the table %1, which this company does not have").arg(table));
        if (m_seen.contains(m_table.toLower()))
            refuse(QStringLiteral("it holds the table %1 twice").arg(m_table));
        m_seen.insert(m_table.toLower());
        m_order << m_table;
        QHash<QString, dbCatalog::Column> known;
        for (const dbCatalog::Column& column : m_db.catalog().columns(m_table))
            known.insert(column.name.toLower(), column);
        m_columns.clear();
        QSet<QString> taken;
        QStringList names;
        for (const QString& field : fields) {
            // The older program's "Level" is the field GrpPos.
            const QString name = field == QLatin1String("Level") ? QStringLiteral("GrpPos") : field;
            const auto found = known.constFind(name.toLower());
            if (found == known.constEnd())
                refuse(QStringLiteral("it names the field %1, which the table %2 does not have").arg(field, m_table));
            if (taken.contains(name.toLower()))
                refuse(QStringLiteral("it names the field %1 of the table %2 twice").arg(field, m_table));
            taken.insert(name.toLower());
            m_columns.push_back(*found);
            names << found->name;
        }
        m_values.assign(m_columns.size(), clsCompactText::Value());
        m_row = 0;
        StepBusyNoText();
        if (!m_write)
            return;
        m_names = names;
        m_kept.begin(m_columns.size());
        m_db.execute(QStringLiteral("DELETE FROM %1").arg(bracketed(m_table)));
    }

    void Row(QByteArrayView data) override
    {
        ++m_row;
        qsizetype start = 0;
        size_t index = 0;
        for (;;) {
            const qsizetype end = data.indexOf(clsCompactText::ValueSeparator, start);
            const QByteArrayView written(data.data() + start, (end < 0 ? data.size() : end) - start);
            if (index == m_columns.size())
                refuse(QStringLiteral("row %1 of the table %2 has more values than its %3 fields")
                           .arg(m_row).arg(m_table).arg(m_columns.size()));
            const dbCatalog::Column& column = m_columns[index];
            try {
                clsCompactText::ReadValue(written, column.type, column.size, m_values[index]);
            } catch (const dvError& failure) {
                // A text is not repeated: it may be a password's hash.
                const bool text = clsCompactText::KindOf(column.type) == clsCompactText::Kind::Text;
                refuse(QStringLiteral("in row %1 of the table %2 the value of %3%4 %5")
                           .arg(m_row)
                           .arg(m_table, column.name,
                                text ? QString() : QStringLiteral(", \"%1\",").arg(Shown(written)),
                                failure.Description()));
            }
            ++index;
            if (end < 0)
                break;
            start = end + 1;
        }
        if (index != m_columns.size())
            refuse(QStringLiteral("row %1 of the table %2 has %3 values for its %4 fields")
                       .arg(m_row)
                       .arg(m_table)
                       .arg(index)
                       .arg(m_columns.size()));
        if (m_write)
            Keep();
        else if (m_row == 1 && m_table.compare(QLatin1String("COMPANY_MASTER"), Qt::CaseInsensitive) == 0)
            for (size_t i = 0; i < m_columns.size(); ++i)
                if (m_columns[i].name.compare(QLatin1String("COMPANY_NAME"), Qt::CaseInsensitive) == 0 &&
                    m_values[i].type == clsCompactText::Value::Text)
                    m_company = QString::fromUtf8(m_values[i].text).trimmed();
        if (m_row % kRowsPerStep == 0)
            StepBusyNoText();
    }

    // The company the backup names (its first company record), once the check has read it.
    const QString& Company() const { return m_company; }
    // The tables the text holds, in its order, once read.
    const QStringList& Tables() const { return m_order; }

    void EndTable() override
    {
        if (!m_write)
            return;
        Write();
        m_db.continueAutoNumbers(m_table);
    }

private:
    static QString Shown(QByteArrayView written)
    {
        QString text = QString::fromUtf8(written.first(std::min<qsizetype>(written.size(), 40)));
        text.remove(QChar(clsCompactText::TextMark));
        return written.size() > 40 ? text + QStringLiteral("...") : text;
    }

    // The row just read, kept for the next write.
    void Keep()
    {
        m_kept.add(m_values);
        if (size_t(m_kept.rowCount()) == kRowsPerWrite)
            Write();
    }

    // Writes the rows kept. One the database refuses is told by its row of the table: the
    // rows are then written one by one up to it (the refused write left nothing of them).
    void Write()
    {
        const int rows = m_kept.rowCount();
        if (rows == 0)
            return;
        // The rows kept end with the row read last.
        const qint64 firstRow = m_row - rows + 1;
        try {
            m_db.insertStoredRows(m_table, m_names, m_kept);
        } catch (const dvError& batchFailure) {
            for (int i = 0; i < rows; ++i) {
                try {
                    m_db.insertStoredRows(m_table, m_names, OneRow(m_kept, i));
                } catch (const dvError& failure) {
                    throw dvError(failure.Number(),
                                  QStringLiteral("row %1 of the table %2 is refused by the database: %3")
                                      .arg(firstRow + i)
                                      .arg(m_table, failure.Description()),
                                  kSource);
                }
            }
            throw dvError(batchFailure.Number(),
                          QStringLiteral("rows %1 to %2 of the table %3 are refused by the database: %4")
                              .arg(firstRow)
                              .arg(firstRow + rows - 1)
                              .arg(m_table, batchFailure.Description()),
                          kSource);
        }
        m_kept.clear();
    }

    dbConnection& m_db;
    bool m_write;
    QHash<QString, QString> m_tables; // lower-case name -> name
    QSet<QString> m_seen;
    QStringList m_order;
    QString m_table;
    std::vector<dbCatalog::Column> m_columns;
    std::vector<clsCompactText::Value> m_values;
    qint64 m_row = 0;
    QStringList m_names;                // the fields the rows are written into
    KeptRows m_kept;                    // rows read and not written yet
    QString m_company;
};

void readArchive(const QString& archive, const QByteArray& password, Replay& replay)
{
    clsCompactText::Reader reader(replay);
    try {
        clsCompactArchive::Read(archive, password,
                                [&reader](const char* data, qsizetype size) { reader.Feed(data, size); });
        reader.Finish();
    } catch (const dvError&) {
        // The archive proves itself whole only at its end: text that cannot be read before that
        // is first put down to a damaged archive, when the archive says so.
        clsCompactArchive::Read(archive, password, [](const char*, qsizetype) {});
        throw;
    }
}

// Runs body with the indexes of the tables (none a key) dropped where the database builds an
// index far faster over all the rows at once than row by row, and makes them again after it,
// inside the open transaction: they come back as they were whatever happens.
void withoutIndexes(dbConnection& db, const QStringList& tables, const std::function<void()>& body, qsizetype from = 0)
{
    for (; from < tables.size(); ++from) {
        std::vector<dbCatalog::Index> indexes;
        for (dbCatalog::Index& index : db.catalog().indexes(tables.at(from)))
            if (!index.primaryKey)
                indexes.push_back(std::move(index));
        if (!indexes.empty()) {
            db.catalog().remakeIndexesAround(tables.at(from), indexes,
                                             [&] { withoutIndexes(db, tables, body, from + 1); });
            return;
        }
    }
    body();
}

QByteArray archivePassword(const QString& dataPath)
{
    return dbKeyProvider::keyText(clsCompanyLocation::OfFile(dataPath).DataDirectory());
}

dbConnection& companyConnection()
{
    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open."), kSource);
    return *db;
}

} // namespace

QString clsCompactBackup::RestoreFile()
{
    return ProgramFolder::file(QStringLiteral("Comp.bak"));
}

QString clsCompactBackup::DayArchiveName(const QDate& day)
{
    return day.toString(QStringLiteral("dd_MM"));
}

QString clsCompactBackup::ArchiveFile(const QString& dataPath, const QString& strFile, const QDate& day)
{
    QString name = strFile.trimmed().isEmpty() ? DayArchiveName(day) : QFileInfo(strFile.trimmed()).fileName();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".zip");
    return QFileInfo(dataPath).absoluteDir().filePath(name);
}

bool clsCompactBackup::ExportDataInCompact(const QString& strFile, const QDate& day)
{
    try {
        clsDataManager& hub = DataManager();
        dbConnection& db = companyConnection();
        // A change in progress is neither waited for nor copied half-done.
        if (db.inTransactionNow())
            return false;
        const QString archive = ArchiveFile(hub.DataPath(), strFile, day);
        // Every table is read as of one moment of the books.
        const dbConnection::ReadMoment moment(&db);
        TextProducer producer(db);
        clsCompactArchive::Write(archive, archivePassword(hub.DataPath()),
                                 [&producer](QByteArray& piece) { return producer.Next(piece); });
        return true;
    } catch (const dvError& failure) {
        if (!HasDataManager())
            return false;
        if (failure.Number() == dvErr::PermissionDenied) {
            // Another copy of the program is writing the same archive: nothing went wrong here.
            HideBusy();
            DataManager().Information().Message(failure.Description(), clsInformation::IconWarning,
                                                clsInformation::StyleOk);
        } else {
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("ExportDataInCompact"));
        }
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("ExportDataInCompact"));
    }
    return false;
}

bool clsCompactBackup::RestoreDataFromCompact(const QString& strFileName)
{
    if (strFileName.isEmpty())
        return false;
    clsDataManager& hub = DataManager();
    if (!QFileInfo(strFileName).isFile()) {
        hub.Information().Message(QStringLiteral("Specified File Not Found\r\n") + ProgramFolder::path() + QLatin1Char('/'),
                                  clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    try {
        dbConnection& db = companyConnection();
        const QByteArray password = archivePassword(hub.DataPath());
        ShowBusy(QStringLiteral("Load Backup Data ..."));
        QStringList tables;
        {
            // Everything is read and checked before any table is touched.
            Replay check(db, false);
            readArchive(strFileName, password, check);
            // Another company's backup is put in this one's place only when the user says so.
            const QString own =
                db.scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER ORDER BY COMPANY_CODE")).toString().trimmed();
            if (!check.Company().isEmpty() && check.Company().compare(own, Qt::CaseInsensitive) != 0) {
                HideBusy();
                if (hub.Information().Message(
                        clsBackupFolder::OtherCompanyQuestion(QStringLiteral("The compact backup %1").arg(strFileName),
                                                              check.Company(), own),
                        clsInformation::IconWarning, clsInformation::StyleYesNo) != 0)
                    return false;
                ShowBusy(QStringLiteral("Load Backup Data ..."));
            }
            tables = check.Tables();
        }
        StepBusy(QStringLiteral("Load Backup Data ..."));
        // Another copy saving meanwhile is asked about as a save asks (Retry or Cancel) before
        // any row is put in place; Retry begins the whole write again.
        const bool restored = clsError::RetryOnLock([&] {
            dbGroupTransaction group(db);
            withoutIndexes(db, tables, [&] {
                Replay write(db, true);
                readArchive(strFileName, password, write);
            });
            group.commit();
            return true;
        });
        HideBusy();
        return restored;
    } catch (const dvError& failure) {
        HideBusy();
        hub.Information().Message(QStringLiteral("The compact backup %1 cannot be restored: %2.\r\nNothing was changed.")
                                      .arg(strFileName, failure.Description()),
                                  clsInformation::IconStop, clsInformation::StyleOk);
    } catch (...) {
        hub.Error().ErrorHandler(kModule, QStringLiteral("RestoreDataFromCompact"));
    }
    return false;
}
