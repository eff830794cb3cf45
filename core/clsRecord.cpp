#include "clsRecord.h"

#include <cmath>
#include "db/dbFieldLimits.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsSmartSQL.h"
#include "clsString.h"
#include "modTextCheck.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"

#include <algorithm>
#include <optional>

namespace {

adoUtils& Ado()
{
    return DataManager().Ado();
}

// The open company's connection, connected; null when no company is open.
std::shared_ptr<dbConnection> Connection()
{
    if (!HasDataManager() || !Ado().Connect(2))
        return nullptr;
    return Ado().GetConnection(2);
}

clsSmartSQL& NewStatement(int statementType, const QString& table)
{
    clsSmartSQL& sql = Ado().SmartSQL();
    sql.Reset();
    sql.setStatementType(statementType);
    sql.AddTable(table);
    return sql;
}

void AddKeyCondition(clsSmartSQL& sql, const std::vector<clsRecordColumn>& keys)
{
    for (const clsRecordColumn& key : keys)
        sql.AddWhereClauseSimple(key.Name(), key.Value());
}

// Gives whole-number keys back the values they had before a write that did not commit.
class CodeRestorer
{
public:
    void Remember(const clsRecordColumn& column) { m_codes.emplace_back(&column, column.Number()); }
    void Forget() { m_codes.clear(); }
    ~CodeRestorer()
    {
        for (const auto& [column, value] : m_codes)
            column->setNumber(value);
    }

private:
    std::vector<std::pair<const clsRecordColumn*, qint64>> m_codes;
};

} // namespace

clsRecord::clsRecord(const char* objectName, const char* table, RowKind kind)
    : m_objectName(objectName), m_table(table), m_kind(kind)
{
    if (kind == RowKind::Settings)
        m_operationMode = 1;
}

clsRecord::~clsRecord() = default;

RecordEvents& clsRecord::Events()
{
    if (!m_events)
        m_events = std::make_unique<RecordEvents>();
    return *m_events;
}

const RecordEvents& clsRecord::events() const
{
    static const RecordEvents none;
    return m_events ? *m_events : none;
}

void clsRecord::ResetToDefaults()
{
    for (const clsRecordColumn& column : Columns())
        column.Reset();
}

QStringList clsRecord::ColumnNames()
{
    QStringList names;
    for (const clsRecordColumn& column : Columns())
        names << column.Name();
    return names;
}

QVariant clsRecord::ColumnValue(const QString& column)
{
    for (const auto& list : {Columns(), KeyColumns()})
        for (const clsRecordColumn& c : list)
            if (!c.IsFixed() && c.Name().compare(column, Qt::CaseInsensitive) == 0)
                return c.Value();
    return QVariant();
}

bool clsRecord::setColumnValue(const QString& column, const QVariant& value)
{
    for (const auto& list : {Columns(), KeyColumns()})
        for (const clsRecordColumn& c : list)
            if (!c.IsFixed() && c.Name().compare(column, Qt::CaseInsensitive) == 0)
                return c.Assign(value);
    return false;
}

clsRecord::Limits clsRecord::ColumnLimits(const QString& column)
{
    Limits limits;
    for (const auto& list : {Columns(), KeyColumns()})
        for (const clsRecordColumn& c : list)
            if (!c.IsFixed() && c.Name().compare(column, Qt::CaseInsensitive) == 0 && c.Minimum() < c.Maximum()) {
                limits.whole = true;
                limits.minimum = c.Minimum();
                limits.maximum = c.Maximum();
            }
    try {
        const std::shared_ptr<dbConnection> connection = Connection();
        if (!connection)
            return limits;
        const std::shared_ptr<const dbCatalog::ColumnMap> table = connection->catalog().columnMap(Table());
        const dbCatalog::Column* stored = dbCatalog::findColumn(table.get(), column);
        switch (stored ? stored->type : dbJetType::Unknown) {
        case dbJetType::Text:
            limits.length = stored->size;
            break;
        case dbJetType::Byte:
            limits.minimum = std::max<qint64>(limits.whole ? limits.minimum : RecordRange::ByteMin, RecordRange::ByteMin);
            limits.maximum = std::min<qint64>(limits.whole ? limits.maximum : RecordRange::ByteMax, RecordRange::ByteMax);
            limits.whole = true;
            break;
        case dbJetType::Integer:
            limits.minimum = std::max<qint64>(limits.whole ? limits.minimum : RecordRange::IntMin, RecordRange::IntMin);
            limits.maximum = std::min<qint64>(limits.whole ? limits.maximum : RecordRange::IntMax, RecordRange::IntMax);
            limits.whole = true;
            break;
        default:
            break;
        }
    } catch (...) {
        // A catalog that cannot be read leaves the column to the save's own checks.
    }
    return limits;
}

bool clsRecord::Load1()
{
    return Read(false);
}

bool clsRecord::Load2()
{
    if (NameColumn().isEmpty())
        return false;
    return Read(true);
}

bool clsRecord::Read(bool byName)
{
    try {
        if (!Connection())
            return false;
        const std::vector<clsRecordColumn> keys = KeyColumns();
        const std::vector<clsRecordColumn> columns = Columns();
        // What the load fills: the member keys (a load by name learns the code), then the rest.
        std::vector<const clsRecordColumn*> read;
        for (const clsRecordColumn& key : keys)
            if (!key.IsFixed())
                read.push_back(&key);
        for (const clsRecordColumn& column : columns)
            read.push_back(&column);

        clsSmartSQL& sql = NewStatement(clsSmartSQL::Select, Table());
        for (const clsRecordColumn* column : read)
            sql.AddField(column->Name());
        const clsRecordColumn* name = nullptr;
        if (byName) {
            for (const clsRecordColumn& column : columns)
                if (column.Name().compare(NameColumn(), Qt::CaseInsensitive) == 0)
                    name = &column;
            if (!name) {
                sql.Reset();
                return false;
            }
            for (const clsRecordColumn& key : keys)
                if (key.IsFixed())
                    sql.AddWhereClauseSimple(key.Name(), key.Value());
            sql.AddWhereClauseSimple(name->Name(), name->Value());
        } else {
            AddKeyCondition(sql, keys);
        }
        if (m_kind == RowKind::RowSet && !OrderColumn().isEmpty())
            sql.AddOrderClause(OrderColumn());
        const std::shared_ptr<dbRecordset> rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);

        if (m_kind == RowKind::RowSet) {
            if (!Ado().EmptyRS(rs)) {
                for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
                    for (std::size_t i = 0; i < read.size(); ++i)
                        read[i]->Read(rs->Value(int(i)));
                    AfterReadRow();
                    events().raiseClassToControl();
                }
            }
            if (rs)
                rs->Close();
            return true;
        }

        const QVariant wantedName = name ? name->Value() : QVariant();
        m_rowFound = false;
        for (const clsRecordColumn& column : columns)
            column.Reset();
        // A name that is not stored leaves no key of an earlier row behind: a later save must
        // never reach that row.
        if (byName)
            for (const clsRecordColumn& key : keys)
                if (!key.IsFixed())
                    key.Reset();
        if (name)
            name->Assign(wantedName);
        if (!Ado().EmptyRS(rs)) {
            m_rowFound = true;
            for (std::size_t i = 0; i < read.size(); ++i)
                read[i]->Read(rs->Value(int(i)));
        }
        if (rs)
            rs->Close();
        if (m_kind == RowKind::Settings)
            m_operationMode = m_rowFound ? 2 : 1;
        AfterLoad();
        if (m_rowFound || m_kind == RowKind::Settings)
            events().raiseClassToControl();
        return m_rowFound;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(),
                                           byName ? QStringLiteral("impMaster_Load2") : QStringLiteral("impMaster_Load1"));
    }
    return false;
}

bool clsRecord::Save()
{
    try {
        return m_kind == RowKind::RowSet ? SaveRowSet() : SaveOne();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impMaster_Save"));
    }
    return false;
}

bool clsRecord::Inserting() const
{
    if (m_kind == RowKind::Settings)
        return !m_rowFound;
    return m_operationMode == 1;
}

bool clsRecord::AllocatesCode(const std::vector<clsRecordColumn>& keys)
{
    for (const clsRecordColumn& key : keys)
        if (key.AllocatesCode())
            return true;
    return false;
}

bool clsRecord::SaveOne()
{
    std::optional<dbGroupTransaction> group;
    return events().SaveRecord(
        [&] {
            if (!group)
                return false;
            if (m_kind == RowKind::Entity && m_operationMode != 1 && m_operationMode != 2)
                return false;
            const std::vector<clsRecordColumn> keys = KeyColumns();
            const std::vector<clsRecordColumn> columns = Columns();
            if (!Acceptable(keys, columns, *group))
                return false;
            // After the kind's check, which may settle it from the rows it read. A settings row
            // shared by several records may have been written by another of them since this one
            // was loaded: it is looked for, never inserted twice.
            bool inserting = Inserting();
            if (m_kind == RowKind::Settings) {
                const std::optional<bool> stored = RowExists(keys);
                // A row that could not be read may well be there: no second one is added.
                if (!stored)
                    return false;
                inserting = !*stored;
            }
            CodeRestorer codes;
            if (inserting) {
                for (const clsRecordColumn& key : keys) {
                    if (!key.AllocatesCode())
                        continue;
                    codes.Remember(key);
                    // Past the column's range there is no code left: the save fails and writes nothing.
                    const qint64 code = qint64(Ado().GetMax(Table(), key.Name(), key.NewCodeCondition())) + 1;
                    if (code > key.Maximum())
                        throw dvError(clsError::Overflow, QStringLiteral("Overflow"), ObjectName());
                    key.setNumber(code);
                }
            }
            if (!Write(keys, columns, inserting)) {
                // The lock goes before anyone reads about the failure.
                group.reset();
                if (!m_failureMessage.isEmpty())
                    Tell(m_failureMessage, m_failureIcon);
                return false;
            }
            group->commit();
            codes.Forget();
            for (const clsRecordColumn& column : columns)
                column.TakeStoredForm();
            m_rowFound = true;
            // A kind whose save allocates its code stays in the mode its owner set: after an add
            // the next save adds another row under a further code (a window in add mode goes on
            // adding). A row named by its owner's key (one row per key) exists now, and a
            // settings row always: saving again updates it instead of adding a second one.
            if (m_kind == RowKind::Settings || (inserting && !AllocatesCode(keys)))
                m_operationMode = 2;
            AfterSave();
            return true;
        },
        [&] {
            m_failureMessage.clear();
            if (const std::shared_ptr<dbConnection> connection = Connection())
                group.emplace(*connection);
            PrepareSave();
        });
}

void clsRecord::ReportAfterRollback(const QString& message, int icon)
{
    m_failureMessage = message;
    m_failureIcon = icon;
}

void clsRecord::Refuse(const QString& message)
{
    Tell(message, m_refusalIcon);
}

void clsRecord::Tell(const QString& message, int icon)
{
    const auto tell = [message, icon] { DataManager().Information().Message(message, icon, clsInformation::StyleOk); };
    // A record saved inside a larger save (a voucher's side rows) tells once that has rolled
    // back too, so that no other copy waits on the lock meanwhile.
    if (const std::shared_ptr<dbConnection> connection = Connection())
        connection->whenNoGroup(tell);
    else
        tell();
}

bool clsRecord::Acceptable(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns,
                           dbGroupTransaction& group)
{
    m_refusalIcon = clsInformation::IconStop;
    QString refusal = CheckValues();
    if (refusal.isEmpty())
        refusal = LimitRefusal(keys, columns);
    if (refusal.isEmpty())
        return true;
    // Nobody waits on this company's lock while the message is read.
    group.rollback();
    Refuse(refusal);
    return false;
}

QString clsRecord::ColumnCaption(const QString& column) const
{
    return dbFieldLimits::Caption(Table(), column);
}

// A text column holds one line: a line break or tab the value brings becomes one blank, and
// another control character refuses the save naming the field.
static QString OneLineRefusal(const clsRecordColumn& column, const QString& caption)
{
    const QVariant value = column.Value();
    if (column.IsMultiLine() || value.typeId() != QMetaType::QString)
        return QString();
    const QString text = value.toString();
    QString line = text;
    // The program's own "N/A" masters begin with the list mark.
    const QString refusal = modTextCheck::OneLineRefusal(caption, line, true);
    if (refusal.isEmpty() && line != text)
        column.Assign(line);
    return refusal;
}

QString clsRecord::LimitRefusal(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns)
{
    m_refusalIcon = clsInformation::IconStop;
    const std::shared_ptr<dbConnection> connection = Connection();
    // The table's columns, looked up once for the whole record.
    std::shared_ptr<const dbCatalog::ColumnMap> catalog;
    try {
        if (connection)
            catalog = connection->catalog().columnMap(Table());
    } catch (...) {
        // A catalog that cannot be read leaves the values to the write's own checks.
    }
    for (const auto* list : {&keys, &columns}) {
        for (const clsRecordColumn& column : *list) {
            if (column.IsFixed())
                continue;
            // The field's caption is worked out for a refusal alone: each check runs without it
            // first, and again with it only when it refuses.
            const auto caption = [&] {
                return column.Caption().isEmpty() ? ColumnCaption(column.Name()) : column.Caption();
            };
            if (!column.Fits())
                return dbFieldLimits::OutOfRange(caption(), column.Minimum(), column.Maximum());
            if (const QVariant value = column.Value();
                value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble()))
                return dbFieldLimits::NoNumber(caption());
            if (!catalog)
                continue;
            // What the table's column holds: a text's length, a byte's or 16-bit number's range.
            const dbCatalog::Column* stored = dbCatalog::findColumn(catalog.get(), column.Name());
            if (!stored)
                continue;
            const dbJetType type = stored->type;
            const int length = stored->size;
            const auto check = [this, &column, type, length](const QString& named) {
                switch (type) {
                case dbJetType::Text: {
                    QString refusal = OneLineRefusal(column, named);
                    if (!refusal.isEmpty() && !named.isEmpty())
                        return OneLineTextRefusal(column.Name(), column.Value().toString(), refusal);
                    if (refusal.isEmpty())
                        refusal = dbFieldLimits::Refusal(named, column.StoredValue(), length, false, 0, 0);
                    return refusal;
                }
                case dbJetType::Byte:
                    return dbFieldLimits::Refusal(named, column.Value(), 0, true, RecordRange::ByteMin,
                                                  RecordRange::ByteMax);
                case dbJetType::Integer:
                    return dbFieldLimits::Refusal(named, column.Value(), 0, true, RecordRange::IntMin,
                                                  RecordRange::IntMax);
                default:
                    return QString();
                }
            };
            bool refused = false;
            try {
                refused = !check(QString()).isEmpty();
            } catch (...) {
                // A value that cannot be measured is left to the write's own checks.
            }
            if (refused)
                return check(caption());
        }
    }
    return QString();
}

bool clsRecord::Write(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns, bool inserting)
{
    clsSmartSQL& sql = NewStatement(inserting ? clsSmartSQL::Insert : clsSmartSQL::Update, Table());
    // The values are bound: every save of the record runs the one statement, prepared once.
    sql.setBindValues(true);
    if (inserting) {
        for (const clsRecordColumn& key : keys) {
            sql.AddField(key.Name());
            sql.AddValue(key.Value());
        }
    } else {
        AddKeyCondition(sql, keys);
    }
    for (const clsRecordColumn& column : columns) {
        if (!column.IsWritten(inserting))
            continue;
        sql.AddField(column.Name());
        sql.AddValue(column.StoredValue());
    }
    const QVariantList params = sql.Parameters();
    if (!Ado().Execute(Ado().MySQL(), params))
        return false;
    // The row was deleted since it was read: nothing was written.
    if (!inserting && Ado().RecordsAffected() == 0)
        return false;
    return WriteSideRows(inserting);
}

bool clsRecord::SaveRowSet()
{
    const std::shared_ptr<dbConnection> connection = Connection();
    if (!connection)
        return false;
    const std::vector<clsRecordColumn> keys = KeyColumns();
    // The old rows are replaced only by a complete new set.
    dbGroupTransaction group(*connection);
    if (!SaveKeepsRows()) {
        clsSmartSQL& sql = NewStatement(clsSmartSQL::Delete, Table());
        AddKeyCondition(sql, keys);
        if (!Ado().Execute(Ado().MySQL()))
            return false;
    }
    PrepareSave();
    int written = 0;
    const bool saved = events().SaveRows(
        [&] {
            if (written >= MaxRows)
                return false;
            ++written;
            PrepareRow();
            const std::vector<clsRecordColumn> rowKeys = KeyColumns();
            const std::vector<clsRecordColumn> columns = Columns();
            if (!Acceptable(rowKeys, columns, group))
                return false;
            return Write(rowKeys, columns, true);
        },
        [&] {
            group.commit();
            AfterSave();
            return true;
        },
        ValidateEndsRows());
    // No row came at all: the window asked for none to be kept.
    if (!saved && written == 0 && EmptySaveClears() && !SaveKeepsRows())
        group.commit();
    return saved;
}

bool clsRecord::Delete()
{
    // A company always has its settings rows.
    if (m_kind == RowKind::Settings)
        return false;
    try {
        const std::shared_ptr<dbConnection> connection = Connection();
        if (!connection)
            return false;
        dbGroupTransaction group(*connection);
        m_refusalIcon = clsInformation::IconStop;
        const QString refusal = DependantsRefusal();
        if (!refusal.isEmpty()) {
            group.rollback();
            Refuse(refusal);
            return false;
        }
        if (!DeleteRows() || !DeleteSideRows())
            return false;
        group.commit();
        m_rowFound = false;
        events().raiseDeleted();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impMaster_Delete"));
    }
    return false;
}

bool clsRecord::DeleteRows()
{
    return DeleteWhere(Table(), KeyColumns(), true);
}

bool clsRecord::DeleteWhere(const QString& table, const std::vector<clsRecordColumn>& columns, bool mustFind)
{
    clsSmartSQL& sql = NewStatement(clsSmartSQL::Delete, table);
    AddKeyCondition(sql, columns);
    if (!Ado().Execute(Ado().MySQL()))
        return false;
    return !mustFind || Ado().RecordsAffected() > 0;
}

QVariantList clsRecord::FixedKeyValues(QString& condition)
{
    QVariantList values;
    for (const clsRecordColumn& key : KeyColumns()) {
        if (!key.IsFixed())
            continue;
        condition += key.Name() + QStringLiteral(" = ? AND ");
        values << key.Value();
    }
    return values;
}

bool clsRecord::Move(Step step)
{
    if (MoveColumn().isEmpty() || m_kind == RowKind::RowSet)
        return false;
    try {
        const std::shared_ptr<dbConnection> connection = Connection();
        if (!connection)
            return false;
        const std::vector<clsRecordColumn> keys = KeyColumns();
        const std::vector<clsRecordColumn> columns = Columns();
        const bool byName = MoveColumn().compare(NameColumn(), Qt::CaseInsensitive) == 0;
        const clsRecordColumn* along = nullptr;
        for (const auto* list : {&keys, &columns})
            for (const clsRecordColumn& column : *list)
                if (!column.IsFixed() && column.Name().compare(MoveColumn(), Qt::CaseInsensitive) == 0)
                    along = &column;
        if (!along)
            return false;
        // One value by the index on the kind's key and the column: the statement names only
        // the program's own table and columns; the values are bound.
        QString kindCondition;
        const QVariantList kindValues = FixedKeyValues(kindCondition);
        const QString column = along->Name();
        const QVariant current = along->Value();
        const auto oneValue = [&](const QString& comparison, bool descending) {
            QVariantList values = kindValues;
            QString sql = QStringLiteral("SELECT TOP 1 %1 FROM %2 WHERE %3%1 IS NOT NULL").arg(column, Table(), kindCondition);
            if (!comparison.isEmpty()) {
                sql += QStringLiteral(" AND %1 %2 ?").arg(column, comparison);
                values << current;
            }
            sql += QStringLiteral(" ORDER BY %1%2").arg(column, descending ? QStringLiteral(" DESC") : QString());
            return connection->scalar(sql, values);
        };
        QVariant target;
        switch (step) {
        case First:
            target = oneValue(QString(), false);
            break;
        case Last:
            target = oneValue(QString(), true);
            break;
        case Next:
        case Previous:
            // Names compare as the table's text columns do, without regard to case.
            if (byName && !oneValue(QStringLiteral("="), false).isValid())
                return false;
            target = step == Next ? oneValue(QStringLiteral(">"), false) : oneValue(QStringLiteral("<"), true);
            break;
        }
        // Only the very row shown is not loaded again: a name typed in other letters is not it.
        if (!target.isValid() || target.toString() == current.toString())
            return false;
        along->Assign(target);
        return Read(byName);
    } catch (...) {
        static const char* const procedures[] = {"impNavigation_GetFirst", "impNavigation_GetLast",
                                                 "impNavigation_GetNext", "impNavigation_GetPrevious"};
        DataManager().Error().ErrorHandler(ObjectName(), QString::fromLatin1(procedures[step]));
    }
    return false;
}

QVariant clsRecord::StoredColumn(const QString& column)
{
    if (!Connection())
        return QVariant();
    clsSmartSQL& sql = NewStatement(clsSmartSQL::Select, Table());
    sql.AddField(column);
    AddKeyCondition(sql, KeyColumns());
    const std::shared_ptr<dbRecordset> rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
    if (Ado().EmptyRS(rs))
        return QVariant();
    return rs->Value(0);
}

std::optional<bool> clsRecord::RowExists(const std::vector<clsRecordColumn>& keys)
{
    clsSmartSQL& sql = NewStatement(clsSmartSQL::Select, m_table);
    sql.AddField(keys.front().Name());
    AddKeyCondition(sql, keys);
    const std::shared_ptr<dbRecordset> rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
    if (!rs || rs->State() == 0)
        return std::nullopt;
    const bool found = !Ado().EmptyRS(rs);
    rs->Close();
    return found;
}

qint64 clsRecord::CountRows(const QString& table, const QString& condition)
{
    return Ado().GetCount(table, condition);
}
