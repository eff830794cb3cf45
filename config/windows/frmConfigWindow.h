#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class SmartComboList;
class SmartStatusBar;
class SmartTextBox;
class clsConfigRecord;

// What every settings window shares: captions at the left of typed-entry fields in one or
// two columns, a "&Save" button (also F12), a status bar, the common keys (Esc twice closes,
// F10 the calculator), the modify-password check before saving, and the record protocol:
// the window fills its fields on ClassToControl, checks them on ValidateControl (a number
// that is missing or out of range is refused with a message and keeps the focus), copies
// them on ControlToClass, and after Saved shows its confirmation, hands its record to the
// company and closes.
class frmConfigWindow : public QDialog
{
    Q_OBJECT
public:
    ~frmConfigWindow() override;

    // Saves as the button does; true when the record was saved.
    bool SaveSettings();
    // The record the window edits (released to the company after a save).
    virtual clsConfigRecord* Record() = 0;

    SmartTextBox* Text(int index) const;
    SmartTextBox* Combo(int index) const;
    SmartComboList* List(int index) const;
    QLabel* Label(int index) const;

protected:
    // objectName and caption of the window; recordName names the record in error reports
    // ("objConfigFeature").
    frmConfigWindow(QWidget* parent, const char* objectName, const QString& caption, const char* recordName);

    // The heading label (lblLabel index 0) above the fields.
    void AddHeading(const QString& caption);
    // A caption (lblLabel index) and a text field box (txtSmartText index) at a cell of the
    // field grid (row 0 is the first row below the heading).
    QLabel* AddCaption(int index, const QString& caption, int gridRow, int gridColumn);
    SmartTextBox* AddBox(int index, const QString& tag, int gridRow, int gridColumn, int maxLength = 0);
    // A caption (lblLabel index) and a text field (txtSmartText index) at a row of a column.
    SmartTextBox* AddText(int index, const QString& caption, const QString& tag, int column, int row,
                          int maxLength = 0);
    // A caption and a pick-list field (txtSmartCombo index with its list vsfSmartCombo index):
    // each item "text" or "text|code". Leaving the field empty is refused.
    SmartTextBox* AddPickList(int index, const QString& caption, const QStringList& items, int column, int row);
    void FillPickList(int index, const QStringList& items);
    // A whole-number field that must hold a number from minimum to maximum when saving.
    void RequireNumber(SmartTextBox* field, const QString& caption, int minimum, int maximum);
    // Puts the Save button and the status bar below the fields and loads the record; the
    // kind calls it at the end of its constructor.
    void Finish();

    // The kind's parts of the protocol.
    virtual bool BeforeSave() { return true; }
    virtual void ClassToControl() = 0;
    // Copies the fields into the record; false refuses the save.
    virtual bool ControlToClass() = 0;
    // Checks beyond the number fields; false refuses (the kind has shown its message).
    virtual bool ValidateFields() { return true; }
    // Hands the saved record to the company and drops the window's own reference.
    virtual void HandOver() = 0;
    virtual QString SavedMessage() const;

    QGridLayout* Grid() const { return m_grid; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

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
    QLabel* MakeLabel(int index, const QString& caption);
    void PlaceLists();
    bool CheckNumbers();

    QString m_recordName;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_save = nullptr;
    SmartStatusBar* m_status = nullptr;
    std::vector<NumberCheck> m_numbers;
    clsConfigRecord* m_record = nullptr;
    int m_rows = 0;
    bool m_saved = false;
};
