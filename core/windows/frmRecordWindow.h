#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "SmartTextBox.h"
#include "clsMasterPickList.h"

class QGridLayout;
class QGroupBox;
class QRadioButton;
class dbGroupTransaction;
class QKeyEvent;
class QLabel;
class QPushButton;
class SmartComboList;
class SmartStatusBar;
class clsRecord;

// The window of one record: typed-entry fields (txtSmartText, txtSmartCombo with its list
// vsfSmartCombo, captions lblLabel, in one or two columns), "&Save" (cmdSmartButton 0, also
// F12), where offered "&Delete" (cmdSmartButton 1), a status bar, the common keys (Esc twice
// closes, F10 the calculator) and the record protocol.
//
// One binding table joins each field to a column of the record with the way the field shows
// and takes the value (Bind); the record never knows the window's field numbers. On
// ClassToControl the table fills the fields; on ValidateControl the number fields are
// checked (a number that is missing or out of range is refused with a message and keeps the
// focus) and then the kind's own checks run; on ControlToClass the table copies the fields
// into the record, and a field that cannot be copied refuses the save.
//
// Modes: in add mode (1) the record's next save inserts, nothing is loaded and no password
// is asked; in modify mode (2) the record is loaded, Save asks the user's modify password,
// Delete is offered, and Ctrl+Home, Ctrl+End, Page Down and Page Up show the first, last,
// next and previous record of the kind (not while an open pick list has the focus).
//
// What a kind adds: its fields and bindings in its constructor, then Finish(); where needed
// BeforeSave (checks before the password), ValidateFields, ClassToControl/ControlToClass
// (work beyond the table: call the base), SaveSideRecords (further records written in the
// same transaction), Saved and Deleted (messages, hand-over, closing, clearing for the next
// record) and WindowKey (keys of its own, such as F5 for a list).
//
// A window that learns its mode only when it is shown (a master window, from the properties
// its opener sets after making it) defers the opening (setDeferredOpening) and calls
// OpenInMode itself.
class frmRecordWindow : public QDialog
{
    Q_OBJECT
public:
    enum Mode { AddMode = 1, ModifyMode = 2 };
    // How a bound field shows and takes its column's value.
    enum class Entry {
        Typed, // the typed-entry operations of the field's family and tag: Yes/No, numbers,
               // trimmed text, and a pick list's text
        Text,  // the field's text as it is
        Code,  // a pick list whose rows carry a code ("text|code"): shows the row of the
               // stored code, takes the code of the list's current row (no current row: the
               // record keeps its value)
    };

    ~frmRecordWindow() override;

    // A field of a kind's table of fields: index, caption, place (column and row) and the
    // record's column it is bound to.
    struct BoundField
    {
        int index;
        const char* caption;
        int column;
        int row;
        const char* stored;
    };

    // What the main button (Save, Ok or the kind's own) and F12 do: SaveRecord, unless the
    // kind does something else (a dialog that only hides for its owner, a merge).
    virtual bool MainCommand() { return SaveRecord(); }
    // The main button and F12: MainCommand as one command of the user's.
    bool RunMainCommand();
    // Saves as the Save button and F12 do: the kind's checks before the password, the
    // modify password in modify mode (and in add mode where the window asks for it), then the
    // record's save chain; after a save, Saved().
    // True when the record was saved.
    bool SaveRecord();
    // Deletes as the Delete button does (modify mode only, and not while the button is
    // disabled): the delete password, the question "Are You Want Delete" / "This Master ???",
    // then the record's Delete; after a delete, Deleted(). True when the record was deleted.
    bool DeleteRecord();

    // The record the window edits (null once it has been handed over).
    virtual clsRecord* Record() = 0;
    Mode WindowMode() const { return m_mode; }

    SmartTextBox* Text(int index) const;
    SmartTextBox* Text1(int index) const;
    SmartTextBox* Combo(int index) const;
    SmartComboList* List(int index) const;
    QLabel* Label(int index) const;

protected:
    // objectName and caption of the window; recordName names the record in error reports
    // ("objConfigFeature").
    frmRecordWindow(QWidget* parent, const char* objectName, const QString& caption, const char* recordName);

    // ---- building the window (constructor) ------------------------------------------
    // The heading label (lblLabel index, 0 unless told) above the fields.
    QLabel* AddHeading(const QString& caption, int index = 0);
    // A caption (lblLabel index) and a text field box (txtSmartText index) at a cell of the
    // field grid (row 0 is the first row below the heading).
    QLabel* AddCaption(int index, const QString& caption, int gridRow, int gridColumn);
    SmartTextBox* AddBox(int index, const QString& tag, int gridRow, int gridColumn, int maxLength = 0);
    // A caption (lblLabel index) and a text field (txtSmartText index) at a row of a column.
    SmartTextBox* AddText(int index, const QString& caption, const QString& tag, int column, int row,
                          int maxLength = 0);
    // The same with a standard text box (txtSmartText1 index).
    SmartTextBox* AddText1(int index, const QString& caption, const QString& tag, int column, int row,
                           int maxLength = 0);
    // A caption and a pick-list field (txtSmartCombo index with its list vsfSmartCombo index):
    // each item "text" or "text|code". Leaving the field empty is refused.
    SmartTextBox* AddPickList(int index, const QString& caption, const QStringList& items, int column, int row);
    void FillPickList(int index, const QStringList& items);
    // Fills the list with rows of cells as given (a "|" in a text stays in its cell): column 0
    // is shown, the others are kept for the window (a code, a name).
    void FillPickRows(int index, const QList<QStringList>& rows);
    // A pick field over the masters of a type that are not discontinued (the one way every
    // window fills a master pick field), filled by the master pick-list loader (1: name, code,
    // code path; 2: name, code; 3 and 4: the text shown, name or alias, then code, name and
    // code path), narrowed to a family of account groups when one is given. Bind it with
    // Entry::Code to store the code of the row chosen. A master chosen by its alias (loaders 3
    // to 5) shows its name once the field is left. Leaving the field empty is refused.
    // firstRow: a fixed row before the masters (as setMasterListRows), read with them once.
    SmartTextBox* AddMasterList(int index, const QString& caption, int masterType, int loader, int column, int row,
                                int widthTwips = 2400,
                                clsMasterPickList::Groups groups = clsMasterPickList::Groups::All,
                                const QStringList& firstRow = {});
    // Lists the masters of the type given, narrowed to a family of account groups, with a fixed
    // row before them (cells as the loader's; none when empty); the list is filled again (a
    // window that learns its kind from its opener sets it then).
    void setMasterListRows(int index, int masterType, clsMasterPickList::Groups groups = clsMasterPickList::Groups::All,
                           const QStringList& firstRow = {});
    // Fills a master list again (after a master was created from its field, after a master
    // list was shown, after a master of the list's type was saved); the field keeps its choice.
    void ReloadMasterList(int index);
    // Fills again every master list of the type (0: every master list).
    void ReloadListsOfType(int masterType);
    // Narrows a master list to another family of account groups and fills it again.
    void SetMasterListGroups(int index, clsMasterPickList::Groups groups);
    // F3 or Alt+C in the pick field opens the master window of that name with SubForm (and
    // these properties) to create a master; every list of the same masters then offers it and
    // the field selects it.
    void OfferMaster(int index, const QString& window, const QVariantMap& properties = {});
    // The name and the code of the master chosen in a master list; empty and 0 while the
    // field shows no text, whatever row its list was left on.
    QString ChosenName(int index) const;
    qint64 ChosenMasterCode(int index) const;
    // The code (column 1) of the chosen row of a pick field; 0 when no row is chosen.
    qint64 PickedCode(int index) const;
    // A stored master of a master list: shown by its name even when the list no longer offers
    // it (a discontinued master); it then stays stored while the field shows it, and leaving
    // the field with it is not refused. An empty name shows an empty field and keeps nothing.
    // A field bound with Entry::Code shows its stored master so by itself.
    void ShowStoredMaster(int index, qint64 code, const QString& name);
    // The code of the master a master list holds: the stored master's while the field shows
    // the one its list no longer offers, else the chosen row's; `none` when no row is chosen.
    qint64 StoredOrPickedCode(int index, qint64 none) const;
    // The stored masters shown are forgotten (the fields are cleared for the next record).
    void ForgetStoredMasters();
    // Whether a key of a pick field asks to create a master there: F3 or Alt+C.
    static bool IsCreateMasterKey(int KeyCode, int Shift);
    // Opens the master window `window` by name as a sub-window (SubForm and the properties
    // given) to create a master on the spot; `reload` then fills the lists that may offer it,
    // and the master saved there, if any, is chosen in the field of the pick list `index`
    // (otherwise the field's own text is chosen again). A user whom the main window's menus
    // do not let open that window is refused, and nothing opens.
    void CreateMasterFromField(int index, const QString& window, QVariantMap properties,
                               const std::function<void()>& reload);
    // The same field with an empty list, served by the operations of its family (fixed items
    // or master rows); widthTwips is the width of the field and of its list. An empty caption
    // makes no label (a field placed beside an option).
    SmartTextBox* AddListField(int index, const QString& caption, EntryFamily family, int column, int row,
                               int widthTwips = 1590);
    // An option group: a framed panel (objectName panel) under its heading, holding option
    // buttons (array_index) one under another, each standing for the code the record stores;
    // placed at a cell of the field grid over rowSpan rows, from the group's line firstLine on
    // (the lines above are the window's). Enter on an option moves the focus to the next
    // field. Nothing is chosen until the window chooses.
    struct OptionCode
    {
        int index;
        QString caption;
        QString code;
    };
    QGroupBox* AddOptionGroup(const char* panel, const QString& heading, const char* array,
                              const std::vector<OptionCode>& options, int column, int row, int rowSpan,
                              int firstLine = 0);
    QRadioButton* Option(const char* array, int index) const;
    // The code of the group's chosen option; empty when none is chosen.
    static QString ChosenCode(const QGroupBox* group);
    // Chooses the option of the code (its toggled handlers run); false, and the choice
    // unchanged, when no option of the group has the code.
    static bool ChooseCode(QGroupBox* group, const QString& code);
    // Moves a field made by the helpers into the group, beside an option or at a line and
    // column of the group's own grid.
    void PlaceBeside(QGroupBox* group, QRadioButton* option, QWidget* field);
    void PlaceInGroup(QGroupBox* group, QWidget* field, int line, int column);
    // A widget of the kind's own (a box of several lines) in the field grid, spanning cells.
    void PlaceInGrid(QWidget* widget, int gridRow, int gridColumn, int rowSpan = 1, int columnSpan = 1);
    // A whole-number field that must hold a number from minimum to maximum when saving.
    void RequireNumber(SmartTextBox* field, const QString& caption, int minimum, int maximum);
    // One row of the binding table: the field shows and fills the record's column.
    void Bind(SmartTextBox* field, const char* column, Entry entry = Entry::Typed);
    // Adds the field with its caption, its tag and its first text, bound to its column.
    SmartTextBox* AddBound(const BoundField& field, const QString& tag, const QString& initial = QString());
    // The widgets are enabled exactly while the Yes/No field reads "Yes", from now on.
    void EnableWhileYes(SmartTextBox* yesNo, const QList<QWidget*>& widgets);
    // Whether an enabled pick field has a chosen row; otherwise the message is shown, the
    // field takes the focus and the answer is False. A disabled field passes.
    bool RequirePicked(int index, const QString& message);
    // Offers the Delete button (enabled in modify mode).
    void OfferDelete() { m_offerDelete = true; }
    // The caption of the main button (cmdSmartButton 0, also F12) before Finish; "&Save" unless
    // told. The button runs MainCommand.
    void setMainButtonCaption(const QString& caption) { m_mainCaption = caption; }
    // The modifier that pages with Page Down and Page Up in modify mode (none unless set; a
    // window paging with Ctrl+Page Down sets Ctrl, and plain Page Down then reaches its field).
    void setPagingModifier(Qt::KeyboardModifiers modifier) { m_pagingModifier = modifier; }
    // Sets the mode before Finish (a settings window is always in modify mode).
    void setMode(Mode mode) { m_mode = mode; }
    // The modify password is asked before a save in add mode too (modify mode always asks).
    void setModifyPasswordOnAdd(bool ask) { m_modifyPasswordOnAdd = ask; }
    // Finish leaves the opening to the window, which calls OpenInMode once it knows its mode.
    void setDeferredOpening(bool deferred) { m_deferredOpening = deferred; }
    // Puts the window in its mode: the record's OperationMode and, in modify mode, the load
    // (ClassToControl fills the fields) and the Delete button enabled.
    void OpenInMode(Mode mode);
    // Whether closing by the user (Esc twice, the close box) first asks "Do You Want Quit Now
    // ???"; a master window sets it after its set-up and clears it before closing itself.
    void setConfirmQuit(bool ask) { m_confirmQuit = ask; }
    // Whether closing asks the quit question at all (a window may close without it when
    // nothing was entered).
    virtual bool QuitNeedsQuestion() const { return true; }
    // A dialog its owner keeps and reads after each showing: showing it answers "" in the
    // shared saved name; the user never closes it, only hides it: Esc twice answers "ESC",
    // the close box answers closeBoxAnswer. CloseForGood closes it (after a save of its own).
    void KeepForOwner(const QString& closeBoxAnswer);
    // Hides a kept dialog with an answer for its owner.
    void HideForOwner(const QString& answer);
    void CloseForGood();
    // A settings window whose row the company lacks keeps the texts its fields were built
    // with instead of showing the record's defaults (the loaded record is not shown).
    void setKeepDesignWithoutRow(bool keep) { m_keepDesignWithoutRow = keep; }
    // The status bar's text (the keys the window offers); the bar is empty without one.
    void setStatusText(const QString& text);
    // Puts the buttons and the status bar below the fields, joins the record's events and,
    // in modify mode, loads the record; the kind calls it at the end of its constructor.
    void Finish();

    // ---- the kind's parts -------------------------------------------------------------
    virtual bool BeforeSave() { return true; }
    // A window over a row-set record hands it the rows one at a time: whether another row
    // follows those handed over (none at the first call: the set is empty), then the row
    // itself, last set at the last one. Its checks belong in BeforeSave; a failure thrown here
    // fails the record's save, which rolls the rows back.
    virtual bool RowFollows() { return false; }
    virtual void RowToClass(bool& last) { last = true; }
    // Fills the fields from the record through the binding table.
    virtual void ClassToControl();
    // Copies the fields into the record through the binding table; false refuses the save.
    virtual bool ControlToClass();
    // Checks beyond the number fields; false refuses (the kind has shown its message).
    virtual bool ValidateFields() { return true; }
    // Further records saved with the window's record (an address, prices): the window's save
    // then holds one group transaction around the record's write and these, opened once the
    // checks have passed, so that all are written or none. Runs after the record's own write;
    // false rolls everything back and the save fails (no Saved()).
    virtual bool HasSideRecords() const { return false; }
    virtual bool SaveSideRecords() { return true; }
    // After a successful save and delete.
    virtual void Saved() {}
    virtual void Deleted() {}
    // The logged-in user's passwords (asked only when the user has one).
    virtual bool ConfirmModifyPassword();
    virtual bool ConfirmDeletePassword();
    // A key the kind handles itself, seen before the field; true when it consumed it.
    virtual bool WindowKey(QKeyEvent* event)
    {
        Q_UNUSED(event);
        return false;
    }

    // Forgets the record: its events no longer reach this window. A record that outlives its
    // window (handed over to the company) must be released first.
    void ReleaseRecord();
    // The record's name in error reports and notices ("objConfigFeature").
    const QString& RecordName() const { return m_recordName; }
    QGridLayout* Grid() const { return m_grid; }
    QPushButton* DeleteButton() const { return m_delete; }
    // The main button (cmdSmartButton 0); F12 does nothing while it is disabled.
    QPushButton* MainButton() const { return m_save; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Whether a text the kind writes into a column itself (from a box of its own) fits the
    // column's length; otherwise the message names the field and its limit, the field takes
    // the focus and the answer is False.
    bool TextFitsColumn(QWidget* field, const QString& caption, const QString& column, const QString& text);

    // The value of a whole-number field (0 when it holds none).
    static int Number(const SmartTextBox* field);

private:
    struct NumberCheck
    {
        SmartTextBox* field;
        QString caption;
        int minimum;
        int maximum;
    };
    struct MasterListSource
    {
        int masterType;
        int loader;
        clsMasterPickList::Groups groups = clsMasterPickList::Groups::All;
        QStringList firstRow;
    };
    struct MasterOffer
    {
        QString window;
        QVariantMap properties;
    };
    struct Binding
    {
        SmartTextBox* field;
        QString column;
        Entry entry;
    };
    QLabel* MakeLabel(int index, const QString& caption);
    // Gives each bound text field its column's length and each bound number field its
    // column's range, so that a value the column cannot hold is refused at the field, named.
    void ApplyColumnLimits();
    // The bound fields' values against their limits at the save (texts a program put in).
    bool CheckBoundFields();
    // The index of a field of a control array ("txtSmartText_3" is 3); -1 for none.
    static int IndexOf(const QWidget* field);
    SmartTextBox* MakeBox(const char* array, EntryFamily family, int index, const QString& tag, int gridRow,
                          int gridColumn, int maxLength);
    QPushButton* MakeButton(int index, const QString& caption);
    void OpenOfferedMaster(int index);
    bool CheckNumbers();
    bool NavigationKey(QKeyEvent* event);
    void BeginSideGroup();
    bool OpenPickListHasFocus() const;

    QString m_recordName;
    QString m_mainCaption = QStringLiteral("&Save");
    // Empty: "F12 - " and the main button's caption, "Esc Esc - Close".
    QString m_statusText;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    SmartStatusBar* m_status = nullptr;
    std::vector<NumberCheck> m_numbers;
    std::vector<Binding> m_bindings;
    std::map<int, MasterListSource> m_masterLists;
    // The stored masters shown that their lists no longer offer, by field: their codes.
    std::map<int, qint64> m_storedMasters;
    int MasterListIndex(const SmartTextBox* field) const;
    std::map<int, MasterOffer> m_masterOffers;
    clsRecord* m_record = nullptr;
    Mode m_mode = AddMode;
    Qt::KeyboardModifiers m_pagingModifier = Qt::NoModifier;
    int m_rows = 0;
    bool m_offerDelete = false;
    bool m_confirmQuit = false;
    bool m_keepDesignWithoutRow = false;
    bool m_saved = false;
    bool m_deleted = false;
    bool m_deferredOpening = false;
    bool m_modifyPasswordOnAdd = false;
    bool m_keptForOwner = false;
    bool m_closingForGood = false;
    QString m_closeBoxAnswer;
    // The transaction around a save with side records, open from the checks to the commit.
    std::unique_ptr<dbGroupTransaction> m_sideGroup;
};
