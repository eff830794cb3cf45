#pragma once
#include <optional>
#include "clsRecordColumn.h"
#include "impMaster.h"
#include "impNavigation.h"
#include "modRecordEvents.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class dbGroupTransaction;

// The record base of every stored thing the user edits: a kind declares its table, its key
// columns and its other columns (name, member, type, default, range); loading, the defaults
// of a missing row or a Null, the save chain with its events, the write and the delete each
// inside one group transaction and codes allocated inside the save all live here.
//
// A kind supplies:
//  - KeyColumns(): the columns that find its row (fixed values such as the feature row's
//    RecType, or members such as a master's Code, which may be allocated as max + 1);
//  - Columns(): the other columns, in the order its statements name them;
//  - NameColumn(): the column Load2 reads by and navigation moves along, where the kind has
//    one;
//  - where needed: CheckValues (a refusal before writing), WriteSideRows and DeleteSideRows
//    (further rows inside the same transaction), DependantsRefusal (why a delete is
//    refused, read from the database), DeleteRows (rows other than the row of the key),
//    AfterLoad and AfterSave.
//
// Masters extend this base once more (clsMasterRecord in masters): the Master table, codes,
// names, the tree, audit stamps and the shared refusals; a master kind derives from that.
//
// A load resets every non-key column (a load by name its member keys too) to its default
// before reading, so a record loaded for a row that is missing never keeps what an earlier
// row left in it; a Null or out-of-range value loads as its column's default, never half-way.
//
// The save: ValidateControl (Cancel stops it), then, inside one group transaction, the
// kind's preparation, ControlToClass (Cancel stops it: a window that could not copy a field
// refuses the save), the kind's check of its values (a refusal is shown and nothing is
// written), a new code where the kind allocates one, the row, the kind's side rows and the
// commit; Saved follows the commit. An update that finds no row (deleted meanwhile) fails.
// Any failure rolls everything back: the row stays as it was and the members that the write
// would have changed (the new code, the stored forms) keep their values; a new code past the key's range is the overflow failure. A window that saves further records after this one (a voucher's lines)
// opens a dbGroupTransaction of its own around them all; the record's transaction then
// nests inside it.
class clsRecord : public impMaster, public impNavigation
{
public:
    // How the record meets its rows.
    enum class RowKind {
        // A settings row that a company always has: a missing row is the defaults, shown
        // like a found one (ClassToControl follows every load); the first save inserts the
        // row, and every later save updates it. It is never deleted.
        Settings,
        // A row the window adds (OperationMode 1: the next save inserts) or modifies (2: the
        // next save updates the row of the key). After an add a kind that allocates its code
        // stays in 1, so a further save adds another row; a kind whose key its owner names
        // turns to 2, its one row now stored. ClassToControl follows a load that found the row.
        Entity,
        // The rows of one key written together (the column widths of a grid): a load
        // raises ClassToControl once per row in the order of OrderColumn(); a save replaces
        // them all through the multi-row chain of the record events (or, for a kind whose
        // SaveKeepsRows(), adds its rows to those stored); a delete removes them all.
        RowSet,
    };

    ~clsRecord() override;

    // Reads the row of the key. True when the row was found.
    bool Load1() override;
    // Reads the row whose name column holds the name member (kinds without a name column:
    // nothing, False). True when the row was found.
    bool Load2() override;
    // The kind's refusal (shown, nothing deleted), else the row and the side rows in one
    // group transaction, then Deleted. True only when the rows are gone: a row that is not
    // stored (deleted meanwhile) deletes nothing, side rows included, and gives False.
    bool Delete() override;
    // The save chain described above. True only when written and Saved raised.
    bool Save() override;

    // Moves to the first, last, next or previous row of the kind (the rows of its fixed key
    // values) in the order of its name column, and loads it by name (Load2, which raises
    // ClassToControl). At either end, for a name that is not stored, and for kinds without a
    // name column, nothing is loaded and the result is False. Each step reads one name by
    // the name index, however many rows the kind has; names equal but for letter case count
    // as one name in a step (GetFirst and GetLast load "Apple" for "apple"). A kind that moves along a key column instead (MoveColumn) steps to the
    // nearest stored key above or below its own, and loads it by key (Load1).
    bool GetFirst() override { return Move(First); }
    bool GetLast() override { return Move(Last); }
    bool GetNext() override { return Move(Next); }
    bool GetPrevious() override { return Move(Previous); }

    // The record's events; a record nobody listens to (one of a list) holds none.
    RecordEvents& Events();
    RowKind Kind() const { return m_kind; }
    // 1 add (the next save inserts), 2 modify (it updates). Settings records keep it
    // themselves: 1 until their row exists, 2 after.
    int OperationMode() const { return m_operationMode; }
    void setOperationMode(int mode) { m_operationMode = mode; }
    // Whether the last load found the row (or a save wrote it).
    bool RowFound() const { return m_rowFound; }
    // Puts every non-key column back to its default.
    void ResetToDefaults();
    // The non-key columns, in statement order.
    QStringList ColumnNames();
    // A column's value by its name, for windows that bind their fields to columns; invalid
    // for a name the record does not have.
    QVariant ColumnValue(const QString& column);
    // Sets a column from a window field; False when the record has no such column or the
    // value is not one of its kind (the member keeps its value).
    bool setColumnValue(const QString& column, const QVariant& value);

    // What a column holds at most, for the window field bound to it: a text column's length
    // (0 for none), and a whole-number column's range (the member's own, narrowed by the
    // stored type of a byte or 16-bit column).
    struct Limits
    {
        int length = 0;
        bool whole = false;
        qint64 minimum = 0;
        qint64 maximum = 0;
    };
    Limits ColumnLimits(const QString& column);

    // A multi-row save stops with a failure after this many rows, so that a window that
    // never marks its last row cannot make it run for ever.
    static constexpr int MaxRows = 1000;

protected:
    // objectName names the record in error reports ("clsConfigFeature"); both texts are
    // literals of the program.
    clsRecord(const char* objectName, const char* table, RowKind kind);
    clsRecord(const clsRecord&) = delete;
    clsRecord& operator=(const clsRecord&) = delete;

    virtual std::vector<clsRecordColumn> KeyColumns() = 0;
    virtual std::vector<clsRecordColumn> Columns() = 0;
    virtual QString NameColumn() const { return QString(); }
    // The column navigation moves along: the name column, or a key column of the kind's.
    virtual QString MoveColumn() const { return NameColumn(); }
    virtual QString OrderColumn() const { return QString(); }
    // A row-set kind whose save adds rows to those of its key instead of replacing them.
    virtual bool SaveKeepsRows() const { return false; }
    // A row-set kind whose save, when the window supplies no row at all, still removes the
    // stored rows (and fails, raising no Saved); otherwise such a save keeps them.
    virtual bool EmptySaveClears() const { return false; }
    // Row sets: work on the members after each row is read, before ClassToControl (values
    // stored in another form), and before each row is written, after ControlToClass.
    virtual void AfterReadRow() {}
    virtual void PrepareRow() {}
    // A row-set kind whose owner ends its rows with a Cancel at ValidateControl (also before
    // the first row: the key keeps no rows) instead of refusing the save there.
    virtual bool ValidateEndsRows() const { return false; }
    // Empty when the values may be written; otherwise the message that refuses the save
    // (shown with the stop icon unless setRefusalIcon names another). Runs inside the save's
    // transaction, after ControlToClass, so it may read the database; it may also settle
    // OperationMode (whether the save inserts) from the rows it finds.
    virtual QString CheckValues() { return QString(); }
    // The name of the field a column stores, for a refusal of its value: the column's own
    // caption, else the kind's name for it, else the column's name in words.
    virtual QString ColumnCaption(const QString& column) const;
    // The refusal of a one-line text that holds a character no one-line text takes (refusal:
    // the field's words for it): a kind may say more of its own (which master, what to change).
    virtual QString OneLineTextRefusal(const QString& column, const QString& text, const QString& refusal)
    {
        Q_UNUSED(column);
        Q_UNUSED(text);
        return refusal;
    }
    // Work inside the save's transaction before ControlToClass (a modified voucher first
    // takes its old rows out; a row set, once its old rows are out, before its first row).
    virtual void PrepareSave() {}
    // Further rows of the save, after the record's own row, inside its transaction; False
    // rolls the whole save back. inserted: the record's row was new.
    virtual bool WriteSideRows(bool inserted)
    {
        Q_UNUSED(inserted);
        return true;
    }
    // Inside the delete's transaction, before anything is deleted: empty to let it go on,
    // otherwise the refusal shown to the user. Read what it needs from the database
    // (StoredColumn, CountRows), never from members a caller may have set.
    virtual QString DependantsRefusal() { return QString(); }
    // The rows the delete removes, inside its transaction: the row of the key by default.
    // False when nothing was there to delete (or a statement failed): the delete rolls back.
    virtual bool DeleteRows();
    // Further rows of the delete, after the record's own rows; False rolls it back.
    virtual bool DeleteSideRows() { return true; }
    // Work after a load that reached the database (row found or not), and after a
    // successful write.
    virtual void AfterLoad() {}
    virtual void AfterSave() {}

    QString ObjectName() const { return QString::fromLatin1(m_objectName); }
    QString Table() const { return QString::fromLatin1(m_table); }

    // The stored value of one column of the record's row, read afresh by the key (invalid
    // when the row is missing).
    QVariant StoredColumn(const QString& column);
    // The number of rows of a table meeting a condition written by the program itself.
    static qint64 CountRows(const QString& table, const QString& condition);
    // Deletes the rows of a table whose columns hold the given values (each column's
    // Value()); False when the statement failed or, with mustFind, removed no row.
    static bool DeleteWhere(const QString& table, const std::vector<clsRecordColumn>& columns, bool mustFind);
    // The icon of the refusal CheckValues or DependantsRefusal is about to return
    // (clsInformation's icon codes); each check starts from the stop icon.
    void setRefusalIcon(int icon) { m_refusalIcon = icon; }
    // A message shown once the failed save has been rolled back (its lock released), for a
    // failure met while writing (a side row, a statement that failed).
    void ReportAfterRollback(const QString& message, int icon);

private:
    enum Step { First, Last, Next, Previous };
    // The events to raise: none listens when the window never asked for them.
    const RecordEvents& events() const;
    bool Move(Step step);
    bool Read(bool byName);
    bool SaveOne();
    bool SaveRowSet();
    bool Write(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns, bool inserting);
    // The first value past its column's length or range, in the field's words (empty: none).
    QString LimitRefusal(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns);
    // The kind's check and the ranges; a refusal rolls the transaction back, then is shown.
    bool Acceptable(const std::vector<clsRecordColumn>& keys, const std::vector<clsRecordColumn>& columns,
                    dbGroupTransaction& group);
    bool Inserting() const;
    static bool AllocatesCode(const std::vector<clsRecordColumn>& keys);
    void Refuse(const QString& message);
    void Tell(const QString& message, int icon);
    QVariantList FixedKeyValues(QString& condition);
    // Whether the row of the keys is stored now; none when that could not be read (the
    // failure told), so that nothing is written in its place.
    std::optional<bool> RowExists(const std::vector<clsRecordColumn>& keys);

    // Texts of the program's own that live as long as it does: a record of a list of many
    // thousands keeps no copies of them.
    const char* m_objectName;
    const char* m_table;
    RowKind m_kind;
    std::unique_ptr<RecordEvents> m_events;
    int m_operationMode = 0;
    bool m_rowFound = false;
    int m_refusalIcon = 0;
    QString m_failureMessage;
    int m_failureIcon = 0;
};
