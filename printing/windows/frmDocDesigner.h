#pragma once
#include "clsConfigDocDesignInv.h"
#include "modDesignFile.h"
#include "modDesignPickers.h"

#include <QDialog>
#include <QString>
#include <map>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;

// The frame of the document designers: the window in which the user writes the sections of
// one document format's design (the DocFormat row of the format's code), one section at a
// time, and saves it with F12. A designer supplies only its boxes (each bound to a column of
// the design record), its section buttons, the blocks of its design files, its field lists,
// its caption and its checks; the frame does the rest:
//
//  - the boxes txtSmartText_N (design boxes: multi-line text; setting boxes: typed entry "N"
//    or "Y") with their labels lblLabel_N, the heading lblLabel_0 "Document Design of :  "
//    and the format's name, the section buttons cmdSmartButton_N, the help line;
//  - the pickers: vsfSmartCombo_0 the field picker (F6, the list of the box last left,
//    PickerSection) and vsfSmartCombo_1 the printer tags (F4); Enter inserts the entry's tag
//    at the caret of that box, Esc or F10 closes the picker; a box of a hidden section takes
//    nothing ("Please Select Field Position");
//  - F12 saves through the record (the modify password for a stored design), Alt+S writes a
//    design file of the boxes as they stand, Alt+L fills the boxes from one (a file that is
//    not a design of this kind is refused and changes nothing); Esc twice and the close box
//    ask "Do You Want Quit Now ???" until the design is saved.
//
// A design never written (the empty row made with the format) starts with "<PRINTER_INIT>"
// in the header box and "<FORM_FEED>" in the footer box.
class frmDocDesigner : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(int Code READ Code WRITE setCode)
public:
    enum class BoxKind { Design, Number, YesNo };
    // One box: its index, label, kind, the record's column, place in twips (a design box's
    // width stretches with the window) and the text a new design starts with.
    struct BoxSpec
    {
        int index;
        const char* caption;
        BoxKind kind;
        const char* column;
        int left, top, width, height;
        const char* initial;
        // Entering the box selects its whole text.
        bool selectsAll = false;
    };
    struct SectionSpec
    {
        int button;
        const char* caption;
        int left;
        std::vector<int> boxes;
    };
    struct BlockSpec
    {
        const char* name;
        int box;
        // The box's text when a file lacks the block; null: such a file is refused.
        const char* missing = nullptr;
    };
    struct Layout
    {
        // Tab goes through a section's boxes as they stand (top, then left).
        std::vector<BoxSpec> boxes;
        std::vector<SectionSpec> sections;
        // The blocks of a design file, in the order they are written.
        std::vector<BlockSpec> blocks;
        // A design whose boxes here are all empty was never written.
        std::vector<int> neverWritten;
        // Whether a design never written whose counts are all 0 starts from the counts of a new
        // design (the boxes' initial texts).
        bool newDesignCounts = false;
        int headerBox = 1;
        int footerBox = 0;
    };

    static constexpr int FieldPicker = 0;
    static constexpr int PrinterPicker = 1;

    ~frmDocDesigner() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    QString Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    int Code() const { return m_code; }
    void setCode(int value) { m_code = value; }

    // A box's text as the design stores it (line breaks CR LF) and its setter.
    QString BoxText(int index) const;
    void setBoxText(int index, const QString& text);
    QWidget* Box(int index) const;
    VSFlexGrid* Picker(int index) const { return m_pickers[index]; }
    // The box whose field list the field picker holds (0 until a box was left).
    int PickerSection() const { return m_pickerSection; }
    const clsConfigDocDesignInv& Design() const { return objConfigDocDesign; }

    // F12: saves the boxes into the design.
    bool SaveDesign();
    // Alt+S and Alt+L after their dialogs: writes the boxes to the file (a bare name in the
    // design folder) and fills them from one; both tell the user what failed.
    bool SaveDesignFormat(const QString& name);
    bool LoadDesignFormat(const QString& path);
    // The help line of the status bar.
    static QString HelpLine();

protected:
    frmDocDesigner(QWidget* parent, const char* objectName, Layout layout);

    // The caption for the document type.
    virtual QString CaptionOf(int formType) const = 0;
    // The field list of a box (its section).
    virtual std::vector<modDesignPickers::Entry> FieldList(int box) = 0;
    // Checks before the save; false refuses it (the designer has told the user).
    virtual bool ValidateDesign() { return true; }
    // After a design file filled the boxes.
    virtual void AfterFileLoaded() {}
    SmartTextBox* SettingBox(int index) const;
    // Shows the boxes of a section button and hides the others.
    void ShowSection(int button);
    // Shows a message with the program's title.
    static int Tell(const QString& text, int icon, int style = 0);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoxParts
    {
        BoxSpec spec;
        QWidget* box = nullptr;
        QLabel* label = nullptr;
    };
    void CheckFormType();
    void LoadFieldList();
    void LoadPrinterTags();
    void FillPicker(VSFlexGrid* grid, std::vector<modDesignPickers::Entry> entries);
    void ShowPicker(int index);
    void InsertFromPicker(int index);
    void ClosePicker(int index);
    void BoxEntered(int index);
    void BoxLeft(int index);
    bool FormKeyDown(QWidget* receiver, QKeyEvent* key);
    // The section button whose accelerator (Alt and the letter) the key is; 0 for none.
    int SectionOfKey(int key) const;
    void ClassToControl();
    void ControlToClass(bool& Cancel);
    void Saved();
    void SaveToFile();
    void LoadFromFile();
    const BoxParts* Parts(int index) const;
    bool IsSettingBox(const QWidget* widget) const;
    bool IsPicker(const QWidget* widget) const;
    std::vector<modDesignFile::Block> Blocks() const;

    Layout m_layout;
    std::vector<BoxParts> m_boxes;
    std::map<int, QPushButton*> m_buttons;
    VSFlexGrid* m_pickers[2] = {nullptr, nullptr};
    QLabel* m_heading = nullptr;
    SmartStatusBar* m_status = nullptr;
    clsConfigDocDesignInv objConfigDocDesign;
    int m_formType = 0;
    bool m_subForm = false;
    QString m_name1;
    int m_code = 0;
    int m_pickerSection = 0;
    // Opened with a format's name (modify) or without one (add, for one design after another).
    bool m_modifying = false;
    bool m_askOnQuit = false;
    bool m_setUp = false;
};
