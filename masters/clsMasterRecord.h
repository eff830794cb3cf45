#pragma once
#include "IMainWindow.h"
#include "clsAuditStamps.h"
#include "clsRecord.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class dbRecordset;

// The record base of every master kind: one row of table Master, told apart by MasterType.
// It adds to the record base (clsRecord) what all masters share:
//
//  - the key: Code, unique over the whole table (all kinds together); a new master takes the
//    largest code of the table plus 1, inside its save; MasterType is the kind's fixed value;
//  - Name (Load2 and navigation: found and moved along in name order, letter case ignored,
//    one name read per step; a kind whose rows have no names moves along Code instead by
//    MoveColumn), B1 the system flag (filled by loads, never written), and the
//    audit stamps: CreatedBy/CreationTime on an insert, ModifiedBy/ModificationTime on an
//    update, the logged-in user's name and the time, written as dates (kinds that keep no
//    stamps say so with KeepsAuditStamps);
//  - the tree, for kinds whose masters belong to groups (ParentKind() not 0): ParentGrp and
//    CodeString. The parent is named by ParentGrpCode alone: its path is read from its row
//    inside the save (a group of ParentKind(), else the save is refused), the master's path is
//    that path followed by its own level (CodeString helpers), a group may not be placed in
//    its own subtree ("Master Not Comes Under Sub Master"), and when a master's path changes
//    the rows below it are re-coded in the same transaction. CodeString set by a caller
//    before a save is not read; after a load or a save it holds the master's own path;
//  - the delete: inside one transaction it reads the system flag from the row of Code
//    ("This Master Can't Deleted" / "This Is System Master"), then the kind's refusals, then
//    removes the row, the master's balance rows (Trans21) and address row
//    (MasterAddressInfo), then the kind's side rows; Deleted follows only once they are gone.
//    A code that has no row of the kind deletes nothing;
//  - several copies on one company: inside the save's transaction a master's name (and alias)
//    must still be free among its kind, and a master loaded and then modified or deleted must
//    still carry the Stamp it was loaded with (every save raises it); otherwise nothing is
//    written and the user is told why. A kind whose Name is no name of its own
//    (NamesUnique false) is not checked by name.
//
// A kind derives from this class and supplies KindColumns() (AliasColumn() and
// PrintNameColumn() where it keeps those columns), ParentKind() when its masters sit in the
// tree, and where needed its refusals (CheckKindValues, KindDependantsRefusal), side rows
// (WriteKindSideRows, DeleteKindSideRows), AfterKindLoad and MoveFailed. Messages go through
// the program's message box (setRefusalIcon for an icon other than the stop sign).
class clsMasterRecord : public clsRecord
{
public:
    // The user's right is asked first, before any transaction (Add for a new master, Modify for
    // a change, Delete for a delete, as the kind's menu offers them): refused, the refusal is
    // told and nothing is written. A bulk job's scope (modRights::ActingFor) answers for it.
    bool Save() override;
    bool Delete() override;

    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    // The kind (Master.MasterType).
    int MasterType() const { return m_masterType; }
    const QString& Name1() const { return m_name; }
    void setName1(const QString& value) { m_name = value; }
    const QString& AliasName() const { return m_alias; }
    void setAliasName(const QString& value) { m_alias = value; }
    const QString& PrintName() const { return m_printName; }
    void setPrintName(const QString& value) { m_printName = value; }
    // System master (B1): filled by loads; never written; a delete reads it from the row.
    bool System() const { return m_system; }
    void setSystem(bool value) { m_system = value; }

    // The tree (kinds with a ParentKind()).
    long ParentGrpCode() const { return m_parentGrpCode; }
    void setParentGrpCode(long value) { m_parentGrpCode = value; }
    // The parent's name, looked up by a load; not saved.
    const QString& ParentGrpName() const { return m_parentGrpName; }
    void setParentGrpName(const QString& value) { m_parentGrpName = value; }
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& value) { m_codeString = value; }

    const QString& CreatedBy() const { return m_audit.CreatedBy(); }
    const QDateTime& CreationTime() const { return m_audit.CreationTime(); }
    const QString& ModifiedBy() const { return m_audit.ModifiedBy(); }
    const QDateTime& ModificationTime() const { return m_audit.ModificationTime(); }

    // The message of every kind that refuses to delete a system master.
    static QString SystemMasterRefusal();
    // The kind of a master's opening balance row in Trans21 ("OPBAL").
    static QString OpeningKind();

    // A list of masters (a kind's GetState): runs select (the masters as M, ending in its
    // WHERE conditions, values bound in order), narrowed to the subtree of parentPath when it
    // is not empty, in the order of orderBy (name order unless told), and hands each row to
    // take. False, reported as object's "GetState", when it failed; false without a report
    // when no company is open.
    static bool ReadList(const QString& object, const QString& select, QVariantList values,
                         const QString& parentPath, const std::function<void(const dbRecordset&)>& take,
                         const QString& orderBy = QStringLiteral("M.Name"));
    // A text read from a row: empty for Null.
    static QString Text(const QVariant& value);

protected:
    clsMasterRecord(const char* objectName, int masterType);
    // For a class that serves several kinds (the four group kinds).
    void setMasterKind(int masterType) { m_masterType = masterType; }

    // ---- what a kind supplies -----------------------------------------------------------
    // The window that adds masters of the kind, for a kind whose menu items name no master
    // type (the right is then asked of the menu whose Add item opens it).
    virtual QString AddWindow() const { return QString(); }
    // The menu roads of a kind's own item, for a record that a menu item of its own writes (an
    // item's classification, from Item > Category List): a change is allowed where one of them
    // is reachable, as well as under the kind's Modify item. None for the other kinds.
    virtual std::vector<IMainWindow::Road> OwnRoads() const { return {}; }
    // Its columns beyond Code, MasterType, Name, B1, the audit stamps and the tree.
    virtual std::vector<clsRecordColumn> KindColumns() = 0;
    // The MasterType of the groups its masters belong to; 0 for a kind outside the tree.
    virtual int ParentKind() const { return 0; }
    // Whether its rows carry the audit stamps; a kind that keeps none never writes them.
    virtual bool KeepsAuditStamps() const { return true; }
    // Whether the kind's names (and aliases) are unique among its masters.
    virtual bool NamesUnique() const { return true; }
    // A refusal of the save (see clsRecord::CheckValues), before the tree's checks.
    virtual QString CheckKindValues() { return QString(); }
    // The year's opening figures the kind posts (PostOpeningRow), by the names of their fields.
    virtual std::vector<std::pair<QString, double>> OpeningFigures() const { return {}; }
    // A refusal of the delete, after the system flag; read what it needs from the database.
    virtual QString KindDependantsRefusal() { return QString(); }
    // Further rows of the save and of the delete, inside their transaction; False rolls back.
    virtual bool WriteKindSideRows(bool inserted)
    {
        Q_UNUSED(inserted);
        return true;
    }
    virtual bool DeleteKindSideRows() { return true; }
    // After a load that reached the database (the base has filled ParentGrpName).
    virtual void AfterKindLoad() {}
    // The re-coding of the rows below a moved master failed (the save is rolled back); a
    // kind may ReportAfterRollback its message.
    virtual void MoveFailed() {}

    // Load2 for a kind whose names are unique only under their parent: the master of this kind
    // named Name1() under parent, by its code. False when there is none.
    bool LoadByNameUnder(long parent);

    // One place where a master may be in use: the rows of table that meet condition (text
    // of the program's own, the master's code written in as a number).
    struct Use
    {
        QString table;
        QString condition;
        const char* reason;
    };
    // The refusal of a delete for the first use that has a row: heading and that use's
    // reason on two lines; empty when the master is used nowhere.
    static QString FirstUse(const char* heading, const std::vector<Use>& uses);

    // Columns a kind may list in KindColumns().
    clsRecordColumn AliasColumn() { return {"Alias", m_alias}; }
    clsRecordColumn PrintNameColumn() { return {"PrintName", m_printName}; }

    // The master's opening balance row ("OPBAL") of the working financial year in Trans21.
    // OpeningRowColumn: a column of it (invalid when the row or the year is missing).
    // PostOpeningRow, inside a save (WriteKindSideRows): a missing row is inserted with D1 =
    // opening, D14 = opening (0 without carryToTotal) and the further columns; an existing
    // row takes D1 = opening, with carryToTotal D14 moved by the change of D1 (its months
    // stay), and the further columns. False when no year is open or a statement failed.
    QVariant OpeningRowColumn(const QString& column) const;
    bool PostOpeningRow(double opening, bool carryToTotal, const std::vector<std::pair<QString, QVariant>>& more = {});

    // Inside a save: the remembered "LastEntry" values (ConfigOn, value) the next new master
    // of the kind starts from, written as the save commits and inside it. A run of saves in
    // one transaction (an import of a hundred thousand masters) writes them once, with its
    // last master's: key, one per kind, tells the run's values apart from another kind's.
    // Without required only a convenience, whose failure does not stop the save; with it the
    // save fails whole when they cannot be written.
    static void RememberLastEntry(const void* key, const std::vector<std::pair<QString, QString>>& values,
                                  bool required = false);

    // Inside a save, from the tree's checks on: the master's own path as stored before it
    // (empty when new), and the path it is being written with.
    const QString& StoredPath() const { return m_storedPath; }
    QString WrittenPath() const;

private:
    std::vector<clsRecordColumn> KeyColumns() final;
    std::vector<clsRecordColumn> Columns() final;
    QString NameColumn() const final { return QStringLiteral("Name"); }
    QString CheckValues() final;
    void PrepareSave() final;
    bool WriteSideRows(bool inserted) final;
    QString DependantsRefusal() final;
    bool DeleteRows() final;
    bool DeleteSideRows() final;
    void AfterLoad() final;
    void AfterSave() override;

    QString PlaceInTree();
    // Inside a save or a delete: why another copy's change since the load refuses it.
    QString ChangedMeanwhile(bool deleting);
    QString NameTakenMeanwhile();
    // A name or alias bringing the list mark the program's own "N/A" masters begin with.
    QString ListMarkRefusal();
    QString OpeningRefusal() const;
    // A name, alias or print name an earlier release stored with a character no name takes
    // now, saved as it was loaded: the master is named, with what to type in its place.
    QString OneLineTextRefusal(const QString& column, const QString& text, const QString& refusal) final;

    long m_code = 0;
    int m_masterType = 0;
    QString m_name;
    QString m_alias;
    QString m_printName;
    bool m_system = false;
    long m_parentGrpCode = 0;
    QString m_parentGrpName;
    QString m_codeString;
    clsAuditStamps m_audit;
    // Master.Stamp as written, and as loaded (with the code it was loaded for).
    long m_stamp = 0;
    long m_loadedStamp = 0;
    long m_stampCode = 0;
    // This record's own life, never shared with a copy: what waits for a larger save to end
    // (the stamp it loaded) finds the record gone when it was a passing one, as an import's.
    class Life
    {
    public:
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
        std::weak_ptr<const char> watch() const { return m_token; }

    private:
        std::shared_ptr<const char> m_token = std::make_shared<const char>(0);
    };
    Life m_life;

    // Worked out inside a save or a delete.
    QString m_parentPath;
    QString m_storedPath;
    bool m_rowStored = false;
};
