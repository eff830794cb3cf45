#pragma once
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsWindowRight.h"
#include "frmRecordWindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <map>

class clsMasterRecord;

// The window of one master of one kind, on the record window: opened empty to create masters
// one after another (add mode), or with a master's Code and Name1 to alter, page through and
// delete masters of the kind (modify mode). A kind supplies only its fields and bindings, its
// checks (ValidateKind, field checks of its own) and its texts (Kind); where needed its
// preparation (PrepareWindow), further records saved in the same transaction (HasSideRecords,
// SaveSideRecords) and what it clears for the next master (ClearForNext, ClearControls).
// Everything else is here:
//
//  - the opener's properties Code, Name1, SubForm and DisableDelete, set after the window is
//    made and read when it is shown: the caption by mode, the record loaded by Code in modify
//    mode, the Delete button enabled only in modify mode and unless DisableDelete, the quit
//    question armed, SavedMasterMode 0;
//  - the name field (AddName): leaving it empty is refused with the kind's message, a name
//    that another master of the kind has as name or alias with "Master Name Already Exists",
//    and a new free name is copied into the print name field (AddPrintName); the same checks
//    again at the save. The alias field (AddAlias) may not equal the name ("Alias Name && Master
//    Name Not Same") nor be another master's name or alias ("Alias Name Already Exists"). A
//    name or alias that differs from the loaded one only in letter case is not looked up;
//  - the keys: F12 saves; F5 opens the master list of the kind (frmMasterList, by name) unless
//    SubForm, and the window's master lists are read again after it; in modify mode Ctrl+Home, Ctrl+End, Page Down and Page Up (or Ctrl+Page Down and Ctrl+Page
//    Up, by the Kind) page through the kind
//    (the loaded master then becomes the one the checks compare with); Esc twice in one field
//    asks "Do You Want Quit Now ???"; F3 or Alt+C in a pick field over a master list
//    (OfferMaster) opens that master's window by name to create one and selects it;
//  - after a save the kind's message, SavedMasterMode (1 created; 2 modified with a new name,
//    or by the Kind's rule) and SavedMasterName (the name for the opener), then the window
//    closes (SubForm or modify mode, without the question) or clears itself for the next
//    master, its master lists of the kind offering the new one; after a delete the kind's message, mode 3 and the name " ", and it closes. Both
//    follow only a write or a delete that really happened.
//
// The voucher masters (series, standard narrations) differ by options of their Kind: the list
// F5 opens and whether it opens from a sub-window, the modify password before adding too, the
// delete keys Ctrl+D and Alt+D, and the voucher type pick field (AddVoucherTypeList) that the
// opener's VchType preselects in add mode. A window whose record is no Master row (the
// narrations' own table) returns it from Record() and leaves MasterRecord() null: the base
// reaches its Code, Name and Alias columns by name.
//
//     frmMasterUnitAdd::frmMasterUnitAdd(QWidget* parent)   // UnitKind(): type 8, captions, texts
//         : frmMasterWindow(parent, "frmMasterUnitAdd", UnitKind(), "objMasterUnit")
//     {
//         AddName(0, "Name", 0, 0);
//         AddPrintName(1, "Print Name", 0, 1);
//         AddDiscontinue(2, "Discontinue Master", 0, 2);
//         Finish();
//     }
//
// Whichever road opens it, the window asks once, as it opens, the user's right to create
// masters of its kind (add mode) or to alter them (modify mode), as the Masters menu offers
// them; refused, it is not shown.
class frmMasterWindow : public frmRecordWindow, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(int Code READ Code WRITE setCode)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(bool DisableDelete READ DisableDelete WRITE setDisableDelete)
public:
    // When saving a modified master hands back SavedMasterMode 2.
    enum class Renamed {
        Name,        // the record's name differs from the loaded name
        NameOrAlias, // the name or the alias differs from the loaded one
        Always,      // every modification (a kind without a name)
    };
    // What tells a kind's window from another's beyond its fields: codes, captions, texts.
    struct Kind
    {
        // Master.MasterType: the master list of F5 and the name checks.
        int masterType = 0;
        QString addCaption;
        // Empty: the add caption in both modes.
        QString modifyCaption;
        QString emptyNameMessage = QStringLiteral("Master Name Must Be Enter");
        // The texts of the name and alias checks; a save's own text where it differs from
        // leaving the field (empty: the same), and the icon of the save's refusals.
        QString nameTakenMessage = QStringLiteral("Master Name Already Exists");
        QString aliasSameMessage = QStringLiteral("Alias Name && Master Name Not Same");
        QString aliasTakenMessage = QStringLiteral("Alias Name Already Exists");
        QString aliasTakenSaveMessage;
        int takenIconAtSave = 4;
        QString createdMessage = QStringLiteral("Master Successfully Created");
        QString modifiedMessage = QStringLiteral("Master Successfully Modified");
        QString deletedMessage = QStringLiteral("Master Successfully Deleted");
        Renamed renamed = Renamed::Name;
        // Name1 carries the code of the master to alter (a kind without a name of its own).
        bool nameIsCode = false;
        // Further properties of the master list F5 opens (FormType is the master type).
        QVariantMap listProperties;
        // The list F5 opens with listProperties alone; empty for the master list above.
        QString listWindow;
        // F5 opens the list in a window opened from another one too.
        bool listFromSubForm = false;
        // The modify password is asked before every save, adding too.
        bool modifyPasswordOnAdd = false;
        // Ctrl+D and Alt+D delete in modify mode, as the Delete button does (not while it is
        // disabled).
        bool deleteKeys = false;
        // The refusal of an empty name at the save, where it differs from emptyNameMessage
        // (which leaving the field shows).
        QString saveEmptyNameMessage;
        // A refusal shows the stop sign; a few kinds give their empty name at the save as a
        // notice (the warning icon) instead.
        int saveEmptyNameIcon = clsInformation::IconStop;
        // The kind's own checks (ValidateKind) still run after the alias was refused at the
        // save, so that one save tells both (the save stays refused).
        bool kindChecksAfterAlias = false;
        // A name of blanks passes the name field's own check; only the save refuses it.
        bool blankNamePassesField = false;
        // The busy text shown as the window opens over its master lists (none: no text).
        QString listsBusyText;
        // Ctrl+Page Down and Ctrl+Page Up page through the kind instead of the plain keys.
        bool pageWithControl = false;
    };

    ~frmMasterWindow() override;

    int Code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    // The name of the master to alter (empty: add mode), later the master on show: the name
    // checks and the rename test compare with it.
    QString Name1() const { return m_name1; }
    void setName1(const QString& name) { m_name1 = name; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool subForm) { m_subForm = subForm; }
    bool DisableDelete() const { return m_disableDelete; }
    void setDisableDelete(bool disable) { m_disableDelete = disable; }

    // The record the window edits: MasterRecord() unless a kind keeps its own table.
    clsRecord* Record() override;
    virtual clsMasterRecord* MasterRecord() { return nullptr; }
    // The voucher type to preselect in add mode (0: none), for a window with a voucher type
    // list; the window declares the property.
    int VchType() const { return m_vchType; }
    void setVchType(int type) { m_vchType = type; }
    const Kind& MasterKind() const { return m_kind; }

    // The text of the none row of a classification pick field.
    static QString NoneText();

    // The field of the name (null for a kind without one).
    SmartTextBox* NameField() const { return m_nameField; }

protected:
    frmMasterWindow(QWidget* parent, const char* objectName, Kind kind, const char* recordName);

    // ---- fields (constructor) ---------------------------------------------------------
    // The name ("P", bound to Name), alias (Alias) and print name (PrintName) fields with the
    // checks above, and the discontinued switch ("Y", B11, "No" at first; back to "No" for the
    // next master unless keptForNext, when the next master starts from the last one's).
    SmartTextBox* AddName(int index, const QString& caption, int column, int row);
    SmartTextBox* AddAlias(int index, const QString& caption, int column, int row);
    SmartTextBox* AddPrintName(int index, const QString& caption, int column, int row);
    SmartTextBox* AddDiscontinue(int index, const QString& caption, int column, int row, bool keptForNext = false);
    // Selects in a master list the master whose code the entry memory ("LastEntry", entryOn)
    // keeps; nothing when it keeps none or a code no master of the type has.
    void ProposeLastEntry(int index, const QString& entryOn, int masterType);
    // Selects in a master list the master of that code; nothing for 0 or a code no master of
    // the type has (no row is then chosen).
    void ProposeMaster(int index, qint32 code, int masterType);
    // A further field the next master must not inherit (the name, alias and print name
    // fields are cleared anyway).
    void ClearForNext(SmartTextBox* field);
    // A field that starts the next master from the value given (a switch, an amount), never
    // from what the master saved before left in it.
    void ResetForNext(SmartTextBox* field, const QVariant& value);
    // The pick field of voucher types: the kinds the company uses, by name, then "Sales Vch
    // Type" (27) and "Purchase Vch Type" (28) when it keeps sales and purchase vouchers, and
    // their return types (29, 30) when it also takes goods back. Column 1 holds the number.
    SmartTextBox* AddVoucherTypeList(int index, const QString& caption, int column, int row);

    // ---- the classification of an item ----------------------------------------------------
    // The pick fields of an item's department, brand, product type and product style at
    // firstIndex to firstIndex + 3, one under another from firstRow: each captioned by the
    // company's label for it, over the masters of its kind that are not discontinued, the
    // none row (NoneText, code 0) on top; F3 or Alt+C opens the kind's window to create one.
    void AddClassificationLists(int firstIndex, int column, int firstRow, int widthTwips);
    // Shows the masters by level, their codes and names (an empty name: the none row); a
    // master its list no longer offers (a discontinued one) is shown and stays stored while
    // the field shows it (ShowStoredMaster).
    void ShowClassification(int firstIndex, const long (&codes)[4], const QString (&names)[4]);
    // The code chosen at a level (0 department to 3 style): the chosen row's; the stored
    // master's while the field still shows the one its list no longer offers; `stored` when
    // no row is chosen.
    qint64 ClassificationCode(int firstIndex, int level, qint64 stored) const;
    // Refuses a save while a shown field holds no choice ("Department Must Be Enter" by the
    // labels, "Product Type Name Must Be Enter", "Product Style Name Must Be Enter"): the
    // message, the focus on the field, and False.
    bool ClassificationChosen(int firstIndex);

    // ---- the kind's parts ---------------------------------------------------------------
    // Preparation once the mode is known, before the caption is set and a modify mode's load
    // (proposals, fields fixed in modify mode, lists that depend on a property). A window
    // serving several kinds by a FormType property fits its Kind here (EditKind).
    virtual void PrepareWindow() {}
    // The master type the window's right is asked for: the kind's, unless the window serves
    // several kinds by a FormType that PrepareWindow fits it to.
    virtual int RightMasterType() const { return m_kind.masterType; }
    bool AskRight() override;
    Kind& EditKind() { return m_kind; }
    // Checks of the save beyond the name and alias; false refuses (the kind has shown its
    // message and put the focus on the field). A voucher type list is checked first: an
    // enabled one must have a type chosen ("Voucher Name Must Be Enter").
    virtual bool ValidateKind() { return true; }
    // A check of the kind's that the save makes after the empty name and before it looks the
    // name up among the other masters; false refuses, as ValidateKind.
    virtual bool ValidateBeforeNameLookUp() { return true; }
    // Whether another master of the kind already has the text as its name (or alias); a kind
    // whose names are unique within a part of it (a voucher type) narrows the look-up.
    virtual bool NameTaken(const QString& text);
    // Empties the fields for the next master and puts the focus on the name field.
    virtual void ClearControls();
    // Whether the window shows a master already (a load is then a step of the paging).
    virtual bool ShowsMaster() const;
    // The name handed back to the opener after a save.
    virtual QString NameForOpener() const;

    // The master list of a pick field and its field.
    SmartComboList* MasterList(int index) const { return List(index); }
    // Shows a refusal (or a notice) with the program's title.
    static void Tell(const QString& text, int icon);

    void ClassToControl() override;
    bool ValidateFields() final;
    void Saved() override;
    void Deleted() override;
    bool WindowKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Only a master window whose fields differ from what it showed when it was opened, loaded
    // or cleared for the next master asks before it closes.
    bool QuitNeedsQuestion() const override;
    // What the fields show now, remembered as untouched.
    void MarkUntouched();

private:
    // Every field's text and every box's tick, in the window's order.
    QStringList FieldTexts() const;
    QStringList m_untouched;
    // The opening: the mode from the properties, the caption, the load.
    void FormLoad();
    void CheckFormType();
    void CloseItself();
    bool NameChanged();
    // The record's key and texts, by column name (a kind's own table may lack Name or Alias).
    qint64 RecordCode();
    QString RecordText(const char* column);
    void PreselectVoucherType();
    // Whether another master of the kind already has the text as its name or alias.
    bool Taken(const QString& text);
    // The checks of the name and alias fields; quiet false only for a name or alias check.
    bool NameAcceptable(int emptyIcon);
    bool AliasAcceptable(bool atSave);
    void NameFieldCheck(bool& Cancel);
    void AliasFieldCheck(bool& Cancel);

    Kind m_kind;
    int m_code = 0;
    int m_vchType = 0;
    int m_voucherTypeField = -1;
    QString m_name1;
    bool m_subForm = false;
    bool m_disableDelete = false;
    bool m_loaded = false;
    // The field that took the keys when the window opened: after a save the next master is
    // typed from there, with the same keys as the first.
    QPointer<QWidget> m_openedOn;
    // The alias of the master on show as it was loaded.
    QString m_loadedAlias;
    SmartTextBox* m_nameField = nullptr;
    SmartTextBox* m_aliasField = nullptr;
    SmartTextBox* m_printNameField = nullptr;
    std::vector<SmartTextBox*> m_clearFields;
    std::vector<std::pair<SmartTextBox*, QVariant>> m_resetFields;
};
