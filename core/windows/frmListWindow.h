#pragma once
#include "clsExportToExcel.h"
#include "clsPrintFile.h"
#include "clsWindowRight.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <vector>

class QLabel;
class SmartStatusBar;
class VSFlexGrid;

// A list window: the grid vsfDisplay with the labels lblLabel 0 to 5 around it (0 the heading,
// centred; 1 the sub-heading on the left and 2 on the right above the grid; 3 and 4 the counts
// of rows above and below the view; 5 the footer) and a status bar. What every list and
// report window shares lives here:
//  - Esc closes at once, F10 starts the calculator;
//  - F12 in the grid sorts by the current column, ascending, then descending at the next F12;
//  - the heading cell of the current column is red, the others keep the fixed-row colour;
//  - Alt+E asks the file name and format (the save dialog, by name) and exports the grid as
//    a workbook or a web page; the text format is told as not available for a list (a report
//    window exports nothing for it and says nothing);
//  - Alt+V and Alt+P ask the print options (the options dialog, by name; the answers carry
//    over from one print to the next while the window is open; a kind whose layout takes no
//    options skips the dialog), let the kind write its print file, then preview it or send it
//    to the printer. Nothing is previewed or printed after a cancelled or failed print, nor
//    when the kind is not ready (ReadyToPrint: an empty list, a question answered No).
//  - an export to a file is a print: Alt+E, Alt+V and Alt+P first ask the same right
//    (MayPrintOrExport), before any dialog; refused, nothing is asked or written.
// Whichever road opens it, a list asks once, as it opens, whether the user may have it as the
// menus offer it (AskRight: by default a menu item that opens the window with its FormType);
// refused, it is not shown and a kind loads nothing (RightGivenOnShow at its first showing).
// A kind adds keys of its own (ListKey), seen before the list's.
// A failure of a key's work is reported under the window's name and "Form_KeyDown"; the
// window stays open.
class frmListWindow : public QDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    ~frmListWindow() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    VSFlexGrid* Grid() const { return m_grid; }
    QLabel* Label(int index) const;

    // The window keys' work.
    void ExportGrid();
    void PreviewList();
    void PrintList();
    // Asks the print options and writes the print file; true when it was written.
    bool PrintStep();

    // An opener's "no date": the invalid date or 27 July 1979 (the date fields' placeholder).
    static bool IsNoDate(const QDate& date);

    // The colours of the heading row and of its current column.
    static QColor FixedRowColour() { return QColor(190, 170, 244); }
    static QColor CurrentColumnColour() { return QColor(255, 0, 0); }

protected:
    frmListWindow(QWidget* parent, const char* objectName);

    bool AskRight() override;
    // Widens the window, as far as the screen allows, by what the grid's columns lack for their
    // texts once the grid has shared its width out (a long name beside full figure columns), or
    // by what they run past the grid, whichever is more; the window is kept at least that wide.
    void WidenToColumns();
    // The window's FormType as its opener gave it (a number or a key; invalid for none).
    QVariant OpenedFormType() const;

    // The kind's print file, written from the options; a failure throws.
    virtual void WritePrintFile(const PrintOptions& options) = 0;
    virtual QString PrintFileName() const { return QStringLiteral("VchList.tmp"); }
    // Before an export, a preview or a print: whether the user may have what the list shows in
    // a file or on paper. The list's own right, asked as it opened, unless the kind names
    // another (a voucher list: its kind's Print item); false stops it, the refusal told.
    virtual bool MayPrintOrExport() { return true; }
    // Before a preview (preview true) or a print: false stops it (the kind has said why).
    virtual bool ReadyToPrint(bool preview)
    {
        Q_UNUSED(preview);
        return true;
    }
    // A key of the kind; true when it handled the key. A failure is reported as the list's.
    virtual bool ListKey(QKeyEvent* event)
    {
        Q_UNUSED(event);
        return false;
    }
    // Whether Alt+V and Alt+P ask the print options first (they do unless told).
    void setAskPrintOptions(bool ask) { m_askPrintOptions = ask; }
    void setStatusMessage(const QString& text);
    SmartStatusBar* StatusBar() const { return m_status; }
    // Whether labels 3 and 4 count the rows above and below the view (they do unless told;
    // a report window keeps its own figures there).
    void setCountMoreRows(bool on) { m_countMoreRows = on; }
    // Whether the count below the view starts at the bottom row in view (the voucher lists
    // count it) or after it (the master list: rows 11 to 20 of 30 in view leave 10 below).
    void setBottomRowCountedBelow(bool on) { m_bottomRowCountedBelow = on; }
    // Which labels count the rows above and below the view (3 and 4 unless told).
    void setMoreRowsLabels(int above, int below);
    // Puts labels a and b in each other's places, for a list whose labels sit elsewhere.
    void SwapLabels(int a, int b);
    // Before the print options are asked: the kind may preset answers and option lines.
    virtual void PresetPrintOptions(QVariantMap& answers) { Q_UNUSED(answers); }
    // The print options dialog's last answers (empty before the first print).
    const QVariantMap& PrintAnswers() const { return m_printAnswers; }
    // F12: sorts by the current column, ascending, then descending at the next F12.
    virtual void SortByCurrentColumn();
    // The last sort, by F12 or a click on a heading (column -1: none), which a reload repeats.
    int SortColumn() const { return m_sortColumn; }
    // After a kind filled the grid again: the last sort repeated (its heading red, its column
    // current) and the cursor on the row it was on, or on the first data row when the list
    // became shorter; the more-rows labels counted.
    void ReturnToRow(int row);
    // The grid Alt+E writes (a window showing its rows in another grid names that one).
    virtual VSFlexGrid* ExportedGrid() const { return m_grid; }
    // Whether "Text File Format" writes the grid as tab-separated text, and whether a window
    // without it says it is not available (a report window exports nothing and says nothing).
    virtual bool ExportsTextFile() const { return false; }
    virtual bool TellsTextFileUnavailable() const { return true; }

    // After the kind filled the grid: the first data row current and in view, the more-rows
    // labels counted.
    void ShowFirstRow();
    // Labels 3 and 4: "12 more . . ." rows above and below the view, hidden rows not counted.
    void UpdateMoreRows();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool WindowKey(QKeyEvent* event);
    void MarkCurrentColumn(int oldCol, int newCol);
    PrintOptions OptionsFromAnswers() const;

    VSFlexGrid* m_grid = nullptr;
    std::vector<QLabel*> m_labels;
    SmartStatusBar* m_status = nullptr;
    clsExportToExcel m_exporter;
    // The print options dialog's answers, kept from the first print until the window closes.
    QVariantMap m_printAnswers;
    int m_formType = 0;
    bool m_askPrintOptions = true;
    bool m_countMoreRows = true;
    bool m_bottomRowCountedBelow = true;
    int m_aboveLabel = 3;
    int m_belowLabel = 4;
    int m_sortColumn = -1;
    int m_sortOrder = 0;
};
