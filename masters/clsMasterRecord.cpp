/*
 * Saves, loads and deletes one row of table Master for any master kind, through steps the record
 * base calls and hooks a kind fills in. A save first asks the user's right, then checks inside the
 * transaction against what the database holds at that moment, writes the row, and lastly re-codes
 * the rows below a moved group and posts the kind's side rows. The steps share state and depend on
 * their order: the checks set the new stamp and the parent and stored paths, which the column list
 * and the side rows then use. A load records the stamp it saw, and a later save or delete compares
 * that stamp with the stored one to notice another user's change.
 */
#include "clsMasterRecord.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "clsString.h"
#include "adoUtils.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbFieldLimits.h"
#include "db/dbRecordset.h"
#include "modCarriedYear.h"
#include "modMasterWords.h"
#include "modRights.h"
#include "modTextCheck.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kMaster = QStringLiteral("Master");
const QString kBalances = QStringLiteral("Trans21");

} // namespace

clsMasterRecord::clsMasterRecord(const char* objectName, int masterType)
    : clsRecord(objectName, "Master", RowKind::Entity), m_masterType(masterType)
{
}

// Two ways lead to the write. A modification may pass through one of the kind's own menu roads,
// and in all other cases the general right for the kind decides. When MasterWriteAllowed answers
// false, the short circuit keeps clsRecord::Save from being called at all.
bool clsMasterRecord::Save()
{
    const auto action = OperationMode() == 1 ? modRights::Action::Add : modRights::Action::Modify;
    // Own roads count for a modification only. For a new master the list stays empty, so the Add
    // right is asked however the window was reached.
    const std::vector<IMainWindow::Road> own = action == modRights::Action::Modify ? OwnRoads()
                                                                                  : std::vector<IMainWindow::Road>{};
    if (!own.empty() && IMainWindow::MayReach(own))
        return clsRecord::Save();
    return modRights::MasterWriteAllowed(m_masterType, AddWindow(), action) && clsRecord::Save();
}

bool clsMasterRecord::Delete()
{
    return modRights::MasterWriteAllowed(m_masterType, AddWindow(), modRights::Action::Delete) && clsRecord::Delete();
}

QString clsMasterRecord::SystemMasterRefusal()
{
    return QStringLiteral("This Master Can't Deleted\r\nThis Is System Master");
}

QString clsMasterRecord::OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

// MasterType belongs to the key beside Code, so a code that is a master of another kind finds no
// row here.
std::vector<clsRecordColumn> clsMasterRecord::KeyColumns()
{
    return {clsRecordColumn("Code", m_code).NewCode(), clsRecordColumn::Fixed("MasterType", m_masterType)};
}

// Puts the shared columns around the kind's own. The CodeString column is given as a function
// because a new master's code, which ends its path, does not exist yet when this list is built.
std::vector<clsRecordColumn> clsMasterRecord::Columns()
{
    std::vector<clsRecordColumn> columns{
        {"Name", m_name},
        clsRecordColumn("B1", m_system, false).WrittenOn(clsRecordColumn::Never),
    };
    if (ParentKind() != 0) {
        columns.emplace_back("ParentGrp", m_parentGrpCode);
        // The path is formed as the row is written, once the code is known.
        columns.push_back(clsRecordColumn("CodeString", m_codeString).StoredAs([this](const QString&) {
            return QVariant(WrittenPath());
        }));
    }
    // KindColumns returns a fresh list on every call, so its entries can be moved out without harm
    // to the kind.
    for (clsRecordColumn& column : KindColumns())
        columns.push_back(std::move(column));
    columns.emplace_back("Stamp", m_stamp);
    if (KeepsAuditStamps())
        m_audit.AddColumns(columns);
    return columns;
}

QString clsMasterRecord::WrittenPath() const
{
    return CodeString::Path(m_parentPath, m_code);
}

void clsMasterRecord::PrepareSave()
{
    m_audit.Stamp();
}

// The checks run from the cheapest shared rule to the kind's own, and the first refusal ends them.
// List marks are counted before NameTakenMeanwhile rewrites the name and alias, so they are
// counted in the text as the caller set it. The tree comes last and is skipped for a kind without
// a parent kind.
QString clsMasterRecord::CheckValues()
{
    // The same record may be saved more than once. Paths left from an earlier save would place a
    // master that now has no parent under its old one, or make WriteSideRows re-code rows by an
    // outdated path.
    m_parentPath.clear();
    m_storedPath.clear();
    // Another copy may have saved since the window checked: read inside the transaction.
    QString refusal = ChangedMeanwhile(false);
    if (refusal.isEmpty())
        refusal = ListMarkRefusal();
    if (refusal.isEmpty())
        refusal = OpeningRefusal();
    if (refusal.isEmpty())
        refusal = NameTakenMeanwhile();
    if (refusal.isEmpty())
        refusal = CheckKindValues();
    if (!refusal.isEmpty() || ParentKind() == 0)
        return refusal;
    return PlaceInTree();
}

// Besides refusing, this sets the stamp the save will write, so it must run before the row is
// written. A new master gets 1. A master loaded with stamp 4 is saved with 5 while the row still
// holds 4; if another copy has raised it to 5 meanwhile, 5 differs from the loaded 4 and the save
// is refused. A delete compares in the same way but leaves m_stamp alone.
QString clsMasterRecord::ChangedMeanwhile(bool deleting)
{
    if (!deleting && OperationMode() != 2) {
        m_stamp = 1;
        return QString();
    }
    // A Null stamp (a row written before stamps were kept) reads as 0, as it loads.
    const qint64 stored = StoredColumn(QStringLiteral("Stamp")).toLongLong();
    if (!deleting)
        m_stamp = long(stored + 1);
    // The loaded stamp says something only about the code it was loaded for. A record whose code
    // was set by hand, without a load, has nothing to compare and passes.
    const bool loaded = m_stampCode == m_code && m_code != 0;
    if (!loaded || stored == m_loadedStamp)
        return QString();
    const QString nothing = deleting ? QStringLiteral("Nothing was deleted.") : QStringLiteral("Nothing was saved.");
    // A missing row also reads as stamp 0, so the Code column is what tells a deleted master from
    // a changed one.
    if (!StoredColumn(QStringLiteral("Code")).isValid())
        return QStringLiteral("\"%1\" was deleted by another user since you opened it.\r\n%2").arg(m_name, nothing);
    return QStringLiteral("\"%1\" was changed by another user since you opened it: open it again to see the "
                          "changes, then make yours.\r\n%2")
        .arg(m_name, nothing);
}

// Has a side effect beyond the check: m_name and m_alias are replaced by their normal form, and
// that form is what the save writes. The texts compared and stored are therefore the same.
QString clsMasterRecord::NameTakenMeanwhile()
{
    if (!NamesUnique())
        return QString();
    dbConnection* db = clsMaster::CompanyDb();
    if (!db)
        return QString();
    for (QString* text : {&m_name, &m_alias}) {
        // Kept, and so compared, in its one-line form (each blank that is not the blank a
        // blank, composed) as a name: one blank between words, none at either end. Names that
        // read alike are one name. A name the form refuses is refused after this, naming its
        // character.
        const std::optional<QString> line = clsString::OneLine(*text, nullptr, true);
        // A text without a one-line form is left as it was and not looked up here.
        if (!line)
            continue;
        const QString name = clsString::NameLine(*line);
        *text = name;
        // A name of blanks alone is no name (an alias may be left empty).
        if (name.isEmpty() && text == &m_name)
            return QStringLiteral("Master Name Must Be Enter: a name of blanks alone is no name.\r\nNothing was saved.");
        if (name.isEmpty())
            continue;
        // Each text is looked for in both columns, because a name and an alias share one set of
        // names: a new master named "Cash" is refused when another master of the kind has the
        // alias "Cash". The master's own row is left out by its code, so its alias may equal its
        // name. A new master has no row yet and passes 0 for that code.
        for (const char* column : {"Name", "Alias"}) {
            const QVariant holder =
                db->scalar(QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND %1 = ? AND Code <> ?")
                               .arg(QLatin1String(column)),
                           {m_masterType, name, OperationMode() == 2 ? qlonglong(m_code) : qlonglong(0)});
            if (holder.isValid())
                return QStringLiteral("\"%1\" is already the name of another master of this kind (another user may "
                                      "have just saved it).\r\nNothing was saved: choose another name.")
                    .arg(name);
        }
    }
    return QString();
}

// Compares the number of marks with the stored text. A stored name with one mark may be saved with
// one or none, but not with two, and a new master may have none at all.
QString clsMasterRecord::ListMarkRefusal()
{
    // Every text a record stores may hold the mark (a setting's "None" entry), but a master's
    // name holds it only where the program's own rows hold it: a save keeps it, brings none.
    const QChar mark(clsString::ListMark);
    for (const auto& [column, text] : {std::pair{"Name", &m_name}, std::pair{"Alias", &m_alias}}) {
        // A text without the mark leaves at once, which spares the usual save a read of the stored
        // column.
        const qsizetype marks = text->count(mark);
        if (marks == 0)
            continue;
        const QString name = QString::fromLatin1(column);
        if (OperationMode() != 2 || marks > StoredColumn(name).toString().count(mark))
            return clsString::ControlCharacterRefusal(ColumnCaption(name), clsString::ListMark);
    }
    return QString();
}

// Replaces the general refusal only when the text is exactly the one already stored, since the
// user typed nothing wrong then and needs to know which master is meant and what to enter. This
// matters most in a run over many masters, where the faulty one is not on the screen.
QString clsMasterRecord::OneLineTextRefusal(const QString& column, const QString& text, const QString& refusal)
{
    // The two arrays run in parallel: the position found in columns picks the word, so an entry
    // added to one needs its partner in the other. PrintName must stay last, because the test for
    // another holder below leaves out the last column.
    const QString columns[] = {QStringLiteral("Name"), QStringLiteral("Alias"), QStringLiteral("PrintName")};
    const char* const words[] = {"name", "alias", "print name"};
    const auto at = std::find(std::begin(columns), std::end(columns), column);
    // A text typed or brought in now is refused in the field's words, as every field's is.
    if (at == std::end(columns) || OperationMode() != 2 || StoredColumn(column).toString() != text)
        return refusal;
    const QString word = QLatin1String(words[at - std::begin(columns)]);
    const QString kind = modMasterWords::KindWord(m_masterType);
    const QString form = clsString::NameForm(text);
    const QString name = column == columns[0] ? form : clsString::NameForm(m_name);
    const QString master = name.isEmpty() ? QStringLiteral("The %1 of no visible name").arg(kind)
                                          : QStringLiteral("The %1 \"%2\"").arg(kind, name);
    QString told = QStringLiteral("%1 cannot be saved: its %2 holds %3, as an earlier release stored it, and a %2 no "
                                  "longer takes it.")
                       .arg(master, word, modTextCheck::NameFormFault(text));
    dbConnection* db = clsMaster::CompanyDb();
    // Suggesting the cleaned form would only lead to the next refusal if another master already
    // has it as name or alias. The print name is left out, as the uniqueness check does not cover
    // it.
    const bool held = db && at != std::end(columns) - 1 && NamesUnique() && !form.isEmpty() &&
                      db->scalar(QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND (Name = ? OR Alias = ?) "
                                                "AND Code <> ?"),
                                 {m_masterType, form, form, qlonglong(m_code)})
                          .isValid();
    if (held)
        told += QStringLiteral("\r\nAnother %1 is named \"%2\": give this one another %3, or make the two one with "
                               "Administration > Utilities > Merge Masters.")
                    .arg(kind, form, word);
    else if (form.isEmpty())
        told += column == columns[0] ? QStringLiteral("\r\nGive it a name and save.")
                                     : QStringLiteral("\r\nType its %1 again, or leave it empty, and save.").arg(word);
    else
        told += QStringLiteral("\r\nType its %1 again as \"%2\", without the character, and save.").arg(word, form);
    return told + QStringLiteral(" Nothing was saved.");
}

// A NaN or an infinity is refused under the caption of its field, before any row is written.
QString clsMasterRecord::OpeningRefusal() const
{
    // The year's opening figures live in the balance row, beside the master's own columns.
    for (const auto& [caption, figure] : OpeningFigures())
        if (!std::isfinite(figure))
            return dbFieldLimits::NoNumber(caption);
    return QString();
}

// Moves the loaded stamp on to the one just written, so that the same record can be saved again.
// Without this the second save would take the first one for another user's change.
void clsMasterRecord::AfterSave()
{
    dbConnection* db = clsMaster::CompanyDb();
    if (db && db->groupDepth() > 0) {
        // Written inside a larger save: the new stamp is ours only once that save commits; a
        // rollback leaves the stored stamp, and the one loaded, as they were.
        const long stamp = m_stamp;
        const long code = m_code;
        // Stamp and code are captured by value, as the record may hold another master by the time
        // this runs. The watch is tested before the record is touched, because the record may be
        // gone by then.
        db->whenNoGroup([this, alive = m_life.watch(), db, stamp, code] {
            if (alive.expired())
                return;
            // The row itself tells how the larger save ended. With 4 loaded and 5 written, a
            // commit leaves 5 in the row and the loaded stamp becomes 5; a rollback leaves 4, the
            // comparison fails and the loaded stamp stays 4.
            if (db->scalar(QStringLiteral("SELECT Stamp FROM Master WHERE Code = ?"), {qlonglong(code)}).toLongLong() ==
                stamp) {
                m_loadedStamp = stamp;
                m_stampCode = code;
            }
        });
        return;
    }
    m_loadedStamp = m_stamp;
    m_stampCode = m_code;
}

// Fills the two paths the rest of the save works with. A parent code of 0 means the top level and
// leaves the parent path empty. Both paths come from the database, not from m_codeString, which
// may be outdated or set by the caller.
QString clsMasterRecord::PlaceInTree()
{
    if (m_parentGrpCode != 0) {
        const QVariant parentPath = MasterObject().StoredCodeString(ParentKind(), m_parentGrpCode);
        if (!parentPath.isValid()) {
            setRefusalIcon(clsInformation::IconWarning);
            return QStringLiteral("Parent Group Not Found");
        }
        m_parentPath = parentPath.toString();
    }
    if (OperationMode() == 2) {
        // Read before the row is overwritten, since WriteSideRows needs the old path to find the
        // rows below.
        m_storedPath = StoredColumn(QStringLiteral("CodeString")).toString();
        // The parent may be neither the master itself nor a row of its subtree.
        if (m_parentGrpCode != 0 && CodeString::Within(m_parentPath, m_storedPath)) {
            setRefusalIcon(clsInformation::IconWarning);
            return QStringLiteral("Master Not Comes Under Sub Master");
        }
    }
    return QString();
}

// Runs for a changed master only, as a new one has no rows below it. It relies on the stored path
// read by PlaceInTree, and a stored text that is no path is not used to select rows.
bool clsMasterRecord::WriteSideRows(bool inserted)
{
    if (ParentKind() != 0 && !inserted && CodeString::IsPath(m_storedPath)) {
        const QString newPath = WrittenPath();
        if (newPath != m_storedPath) {
            // Every row below takes the new path in place of the old one and keeps its parent.
            adoUtils& ado = DataManager().Ado();
            clsSmartSQL& sql = ado.SmartSQL();
            sql.Reset();
            sql.setStatementType(clsSmartSQL::Update);
            sql.AddTable(kMaster);
            sql.AddField(QStringLiteral("CodeString"));
            // Mid counts from 1, so the kept part starts one past the old path's length: with a
            // stored path of 10 characters it starts at character 11. Each row's own tail stays
            // and only the shared beginning is exchanged, which lets one statement move the whole
            // subtree.
            sql.AddValueRaw(adoUtils::sqlEncode(newPath, true) + QStringLiteral(" & Mid(CodeString, %1)")
                                                                     .arg(m_storedPath.size() + 1));
            CodeString::AddWithin(sql, m_storedPath);
            if (!ado.Execute(ado.MySQL())) {
                MoveFailed();
                return false;
            }
        }
    }
    // The kind's rows come after the re-coding, so a kind that reads paths here finds the subtree
    // already moved.
    return WriteKindSideRows(inserted);
}

// Notes whether the row exists, for DeleteRows to use later. The check for another user's change
// comes first, so that a loaded master deleted elsewhere can be told as such instead of passing as
// a delete with nothing to do.
QString clsMasterRecord::DependantsRefusal()
{
    m_rowStored = StoredColumn(QStringLiteral("Code")).isValid();
    const QString changed = ChangedMeanwhile(true);
    if (!changed.isEmpty())
        return changed;
    // Nothing to refuse: the delete finds no row.
    if (!m_rowStored)
        return QString();
    // Read from the row because m_system can be set by any caller.
    if (StoredColumn(QStringLiteral("B1")).toBool())
        return SystemMasterRefusal();
    return KindDependantsRefusal();
}

// Depends on DependantsRefusal having run in the same delete, which is where m_rowStored is set.
bool clsMasterRecord::DeleteRows()
{
    return m_rowStored && clsRecord::DeleteRows();
}

// Codes are unique across all kinds, so MasterCode alone picks the rows. A failure in any table
// returns false before the kind's own rows are touched.
bool clsMasterRecord::DeleteSideRows()
{
    // The rows that belong to a master by its code, whatever its kind.
    for (const char* table : {"Trans21", "MasterAddressInfo"}) {
        const QString name = QString::fromLatin1(table);
        if (!DeleteWhere(name, {clsRecordColumn::Fixed("MasterCode", qlonglong(m_code))}, false))
            return false;
    }
    return DeleteKindSideRows();
}

// Master code, year and opening kind together pick the one row. The year is that of the open
// company, so the same master gives another figure once another year is opened.
QVariant clsMasterRecord::OpeningRowColumn(const QString& column) const
{
    const QString year = clsMaster::CurrentYear();
    if (year.isEmpty())
        return QVariant();
    return MasterObject().GetCustomFieldValue(kBalances, column,
                                              clsMaster::Conditions{{QStringLiteral("MasterCode"), qlonglong(m_code)},
                                                                    {QStringLiteral("S1"), year},
                                                                    {QStringLiteral("S2"), OpeningKind()}});
}

// Reads the present row first, since the old figures decide three things: whether to insert or
// update, whether the year's openings changed, and by how much the total moves. The column names
// in more go into the SQL text as they stand and must be the program's own; their values are
// bound.
bool clsMasterRecord::PostOpeningRow(double opening, bool carryToTotal,
                                     const std::vector<std::pair<QString, QVariant>>& more)
{
    dbConnection* db = clsMaster::CompanyDb();
    const QString year = clsMaster::CurrentYear();
    if (!db || year.isEmpty())
        return false;
    QString moreColumns;
    for (const auto& [column, value] : more)
        moreColumns += QStringLiteral(", ") + column;
    auto rs = db->query(QStringLiteral("SELECT D1, D14%1 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?")
                            .arg(moreColumns),
                        {qlonglong(m_code), year, OpeningKind()}, dbCursor::ForwardOnly);
    const bool exists = !rs->isEOF();
    // A missing row counts as zeros, so posting an opening of 0 for a master without a row is no
    // change, though the row is still inserted.
    const double oldOpening = exists ? rs->Value(0).toDouble() : 0.0;
    const double oldTotal = exists ? rs->Value(1).toDouble() : 0.0;
    // An opening that changes changes the year's closing, which a carried year opens with.
    bool changed = opening != oldOpening;
    // The further columns follow D1 and D14 in the select, so entry i of more is found at position
    // i + 2.
    for (std::size_t i = 0; i < more.size() && !changed; ++i)
        changed = (exists ? rs->Value(int(i) + 2).toDouble() : 0.0) != more[i].second.toDouble();
    // The record set is released before the row it was read from is written.
    rs.reset();
    if (changed)
        modCarriedYear::NoteOpenings(*db);

    adoUtils& ado = DataManager().Ado();
    clsSmartSQL& sql = ado.SmartSQL();
    sql.Reset();
    // Bound: every master's row is written by the one statement, prepared once.
    sql.setBindValues(true);
    sql.AddTable(kBalances);
    if (!exists) {
        sql.setStatementType(clsSmartSQL::Insert);
        sql.AddFields({QStringLiteral("MasterCode"), QStringLiteral("MasterType"), QStringLiteral("S1"),
                       QStringLiteral("S2"), QStringLiteral("D1"), QStringLiteral("D14")});
        for (const QVariant& value :
             QVariantList{qlonglong(m_code), m_masterType, year, OpeningKind(), opening, carryToTotal ? opening : 0.0})
            sql.AddValue(value);
    } else {
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddField(QStringLiteral("D1"));
        sql.AddValue(opening);
        if (carryToTotal) {
            sql.AddField(QStringLiteral("D14"));
            // The total moves by the difference and is not set anew, which keeps what else it
            // contains. With an old opening of 100, a total of 400 and a new opening of 150, it
            // becomes 400 + (150 - 100) = 450.
            sql.AddValue(oldTotal + (opening - oldOpening));
        }
        sql.AddWhereClauseSimple(QStringLiteral("MasterCode"), qlonglong(m_code));
        sql.AddWhereClauseSimple(QStringLiteral("S1"), year);
        sql.AddWhereClauseSimple(QStringLiteral("S2"), OpeningKind());
    }
    // Added after the branch because an insert and an update take further columns in the same way.
    for (const auto& [column, value] : more) {
        sql.AddField(column);
        sql.AddValue(value);
    }
    const QVariantList params = sql.Parameters();
    return ado.Execute(ado.MySQL(), params);
}

// With a company open, the write waits for the commit, so a save that is rolled back leaves the
// remembered values as they were. Without one there is no transaction to wait for, and the values
// are saved at once.
void clsMasterRecord::RememberLastEntry(const void* key, const std::vector<std::pair<QString, QString>>& values,
                                        bool required)
{
    std::vector<clsDataManager::EntryConfigValue> entries;
    for (const auto& [on, value] : values)
        entries.push_back({QStringLiteral("LastEntry"), on, value});
    dbConnection* db = clsMaster::CompanyDb();
    if (!db) {
        DataManager().SaveEntryConfigs(entries);
        return;
    }
    // Required: what fails fails the commit, and is told once, by the save.
    db->whenCommitting(key, [db, entries, required] {
        if (required)
            clsDataManager::WriteEntryConfigs(*db, entries);
        else
            DataManager().SaveEntryConfigs(entries);
    });
}

// Takes the snapshot ChangedMeanwhile compares with. When no row was found the stamp's code
// becomes 0, so a later save does not treat the record as loaded. The parent's name is filled
// before AfterKindLoad, which may use it.
void clsMasterRecord::AfterLoad()
{
    m_loadedStamp = m_stamp;
    m_stampCode = RowFound() ? m_code : 0;
    if (ParentKind() != 0)
        m_parentGrpName =
            m_parentGrpCode == 0 ? QString() : MasterObject().GetMasterName(ParentKind(), qint32(m_parentGrpCode));
    AfterKindLoad();
}

// Since the subtree condition is appended with AND, select must already contain a WHERE. Its
// values go behind the caller's to match the order of the placeholders. The catch also covers what
// take throws, and on a failure midway take has already received the earlier rows, so a caller
// should not use a partial list after false.
bool clsMasterRecord::ReadList(const QString& object, const QString& select, QVariantList values,
                               const QString& parentPath, const std::function<void(const dbRecordset&)>& take,
                               const QString& orderBy)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        QString sql = select;
        if (!parentPath.isEmpty()) {
            const CodeString::Condition under = CodeString::WithinCondition(QStringLiteral("M.CodeString"), parentPath);
            sql += QStringLiteral(" AND ") + under.text;
            values += under.values;
        }
        sql += QStringLiteral(" ORDER BY ") + orderBy;
        for (auto rs = db->query(sql, values, dbCursor::ForwardOnly); !rs->isEOF(); rs->MoveNext())
            take(*rs);
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(object, QStringLiteral("GetState"));
    }
    return false;
}

QString clsMasterRecord::Text(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// The order of uses decides what the user reads: counting stops at the first use with rows, and a
// master used in two places is refused with the reason listed first.
QString clsMasterRecord::FirstUse(const char* heading, const std::vector<Use>& uses)
{
    for (const Use& use : uses)
        if (CountRows(use.table, use.condition) > 0)
            return QString::fromLatin1(heading) + QStringLiteral("\r\n") + QString::fromLatin1(use.reason);
    return QString();
}

// Finds the code by kind, parent and name, then leaves the loading to Load1, so stamp and parent
// name are filled as in a load by code. The record's code changes only once a master is found; a
// name that is not there leaves it as it was.
bool clsMasterRecord::LoadByNameUnder(long parent)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        const QVariant code = db->scalar(
            QStringLiteral("SELECT TOP 1 Code FROM Master WHERE MasterType = ? AND ParentGrp = ? AND Name = ?"),
            {m_masterType, qlonglong(parent), Name1()});
        if (!code.isValid() || code.isNull())
            return false;
        setCode(long(code.toLongLong()));
        return Load1();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impMaster_Load2"));
    }
    return false;
}
