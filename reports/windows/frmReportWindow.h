#pragma once
#include "clsReportRows.h"
#include "frmListWindow.h"

class frmUtilGrid;

#include <QDate>
#include <QFont>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// A column of a report layout: its heading, default width (twips, 0 keeps the grid's),
// alignment (an AlignmentSettings value, -1 keeps the grid's), whether it is hidden and its
// data type (a DataTypeSettings value, 0 generic).
struct ReportColumn
{
    QString heading;
    int width = 0;
    int alignment = -1;
    bool hidden = false;
    int dataType = 0;
};

// The report window every report extends (account books, trial balance, final accounts,
// summaries, outstanding, stock and tax reports ...). Beside what every list window has
// (Esc, F10, Alt+E export, Alt+V preview and Alt+P print through the print options, F12
// sort), it keeps:
//  - the period (StartingDate, EndingDate) with the placeholders openers use for "no date";
//  - the title (label 0), the heading line under it (label 1, left) and the right-hand line
//    above the grid (label 4), the total and balance labels under the grid that stand under
//    their columns (labels 2, 3, 5, and 4 when the kind places it there), a message line
//    lblMessage and the help line in the status bar;
//  - the grid with a row model behind it: each grid row keeps the index of its line
//    (clsReportRow: kind, voucher, amounts as numbers), so commands and prints read the model
//    and find a line again after a sort;
//  - the reload: the current row and the sort survive it, the busy bar shows while the kind
//    loads, a failure is reported under the kind's procedure name;
//  - F12 sorts whole entries with their detail lines and keeps the totals row last;
//  - column widths restored from, and saved on a user's resize to, the layout's width file.
// A kind supplies SetUpReport (once, when first shown), LoadReport (fills through
// ClearReport, AddReportRow and AddTotalsRow) and, when it prints, CanPrint, PrintFileName
// and WritePrintFile.
class frmReportWindow : public frmListWindow
{
    Q_OBJECT
    // Openers pass the period as dates or as day-first text (the keyboard menus pass the
    // company's dates as text).
    Q_PROPERTY(QVariant StartingDate READ StartingDateValue WRITE setStartingDateValue)
    Q_PROPERTY(QVariant EndingDate READ EndingDateValue WRITE setEndingDateValue)
public:
    ~frmReportWindow() override;

    const QDate& StartingDate() const { return m_startingDate; }
    void setStartingDate(const QDate& value) { m_startingDate = value; }
    const QDate& EndingDate() const { return m_endingDate; }
    void setEndingDate(const QDate& value) { m_endingDate = value; }
    QVariant StartingDateValue() const { return m_startingDate; }
    void setStartingDateValue(const QVariant& value);
    QVariant EndingDateValue() const { return m_endingDate; }
    void setEndingDateValue(const QVariant& value);

    // Loads the report again for the current parameters, back at the remembered row and sort.
    void Reload();

    // The line behind a grid row; null for the heading row or a row without one.
    const clsReportRow* ReportRow(int gridRow) const;
    const clsReportRows& Rows() const { return m_rows; }
    // The grid rows from 1 a print lists: all but a totals row at the end.
    int PrintedRowCount() const;
    // The number the row model holds for a grid row's column (0 for a row without a line).
    double ModelAmount(int gridRow, int column) const;
    QLabel* MessageLine() const { return m_message; }

    // The row a reload returns to, and the sort it keeps (-1: none; order a SortSettings).
    int RememberedRow() const { return m_rememberedRow; }
    void setRememberedRow(int row) { m_rememberedRow = row; }
    int SortColumn() const { return m_sortColumn; }
    int SortOrder() const { return m_sortOrder; }


protected:
    frmReportWindow(QWidget* parent, const char* objectName);

    // Once, when the window is first shown, after the opener set the parameters: layout,
    // title and set-up. False: nothing is loaded (the kind has reported why).
    virtual bool SetUpReport() = 0;
    // A kind's set-up under the busy text "Loading . . .": a failure is reported under the
    // window's name and "CheckFormType" and answers false.
    bool RunCheckFormType(const std::function<void()>& checkFormType);
    // Fills the grid and the model for the current parameters (ClearReport first).
    virtual void LoadReport() = 0;
    // The name a failure of LoadReport is reported under.
    virtual QString LoadProcedureName() const { return QStringLiteral("LoadReport"); }
    // Whether the kind reads the companies selected for the reports over several companies:
    // their logins are then asked before the report's reading begins.
    virtual bool ReadsSelectedCompanies() const { return false; }
    // Whether the kind can print; Alt+V and Alt+P say it cannot otherwise.
    virtual bool CanPrint() const { return false; }
    void WritePrintFile(const PrintOptions& options) override;
    bool ReadyToPrint(bool preview) override;

    // ---- period and texts ----------------------------------------------------------------
    // A period date not given becomes the financial year's first or last day; with
    // clampToYear a starting date before the year also starts at the year's first day.
    void ResolvePeriod(bool clampToYear);
    // "01-Apr-2006 to 31-Mar-2007".
    QString PeriodText() const;
    // Asks a new period (period false: one day) in the date dialog, preset to the window's;
    // true when the user confirmed one, the same as before too (the window's period is then the
    // one confirmed): the report reads the books again, as they stand now.
    bool AskNewPeriod(bool period = true);
    // The same for another period the window keeps (from, to), under the dialog heading.
    bool AskPeriod(QDate& from, QDate& to, const QString& heading = QString());
    // The title (label 0); also the window's caption unless the kind set a caption of its own.
    void SetTitle(const QString& text);
    void SetHeadingLine(const QString& text);
    // "Voucher Series : " and the series when the company keeps voucher series, else empty.
    void SetSeriesLine(const QString& seriesName);
    void SetHelpLine(const QString& text) { setStatusMessage(text); }

    // ---- grid layout ---------------------------------------------------------------------
    // The grid gets the columns (headings in row 0, widths, alignments, hidden columns).
    void SetColumns(const std::vector<ReportColumn>& columns);
    // The widths saved under the layout key replace the defaults (columns without a line keep
    // theirs); saveOnResize: a user's resize writes the widths back under the key.
    void RestoreWidths(const QString& layoutKey, bool saveOnResize);
    const QString& WidthKey() const { return m_widthKey; }

    // ---- rows ----------------------------------------------------------------------------
    // The grid back to its heading row, the model emptied.
    void ClearReport();
    // Appends a grid row of the cells ("|" between them) for the line; returns the grid row.
    int AddReportRow(const QString& cells, clsReportRow line);
    // The same with the row's texts one per column (nothing cut at '|').
    int AddReportRow(std::vector<QString>&& cells, clsReportRow line);
    // Appends the totals row: the sums of the columns over the data rows (the grid's grand
    // total, in the model as numbers), grouped as "1,23,456.00", coloured, in font size 8.
    // Nothing when there is no data row, unless evenWithoutRows (a row of 0.00 under the
    // headings); returns the grid row or -1.
    int AddTotalsRow(const std::vector<int>& columns, bool evenWithoutRows = false);
    clsReportRows& EditRows() { return m_rows; }
    // Hides or shows a row; while the report loads, without asking the view to lay out each
    // row (the rows are laid out once when the load ends).
    void HideRow(int gridRow, bool hidden);

    // ---- labels under the grid -----------------------------------------------------------
    // Puts the label (2 to 5) on a footer line (0 the first under the grid) with its right
    // edge at the right edge of the column as the user sees it (hidden columns take no room),
    // or at the grid's right edge less insetTwips. The place is kept: the label follows its
    // column after a scroll, a column resize and a window resize.
    void PlaceUnderColumn(int label, int column, int line);
    void PlaceAtRight(int label, int line, int insetTwips = 0);
    // Two heading lines above the grid: label 1 (left) and label 2 (right), then label 3 (left)
    // and label 4 (right); labels 2 and 4 then no longer stand under the grid.
    void UseTwoHeadingLines();
    // Puts the label (2, 3 or 5) in the place of the right-hand line above the grid, before
    // label 4 (call it before label 4 is placed under the grid).
    void PlaceAtTopRight(int label);
    // Places the placed labels again (after their texts changed).
    void PlaceLabels();
    // A further total line under the grid (lblLabel(6)), for a kind with more footer figures
    // than labels 2, 3 and 5; hidden until shown, placed as they are.
    QLabel* FooterLabel6();
    // Further total lines lblLabel(6) to lblLabel(11), for a kind with a figure under each of
    // several columns; null for another index.
    static constexpr int kLastFooterLabel = 11;
    QLabel* FooterLabel(int label);

    // ---- commands the books share ---------------------------------------------------------
    // Opens an entry window by name with the properties and answers the save mode it left
    // (0 when it did not open).
    int OpenEntryWindow(const QString& name, std::vector<std::pair<QString, QVariant>>& properties);
    // The entry window in which a book's Enter shows the stored voucher of a type: invoices
    // (with orders, approvals and transfers), production or accounting vouchers; empty for a
    // type the books open nothing for (opening, excess and shortage stock among them).
    static QString BookEntryWindowOf(int voucherType);
    // The entry window in which a row's voucher type (the cell's text, trimmed) begins a new
    // voucher: the one that shows the type, but approvals and stock transfers are never begun
    // from a row; empty for those and for a text that is no voucher type.
    static QString BookNewEntryWindowOf(const QString& typeCell);
    // The date of the voucher of a grid row: the date in column 0 of the row or of the
    // nearest row above it that shows one (a voucher's further rows show none).
    QDate RowVoucherDate(int row) const;
    // Whether a book leaves a voucher of the date alone without a word: no date, or a date
    // before the data-freeze date (a voucher on the freeze date itself may change).
    bool FrozenForBooks(const QDate& date) const;
    // Before a book deletes a voucher of the type: the user's right to modify the type (a
    // refusal is told) and the question "Delete Voucher ???"; true to go on.
    // Asks before the voucher of the row goes, naming it (kind, number and date).
    bool AskDeleteVoucher(qint32 vchType, qint32 vchCode);
    // A master chosen in the shared pick list (frmUtilVchType) opened with the properties
    // (FormType, MasterCode1 the current master ...): nothing when the list was left without a
    // choice or with the current master.
    struct PickedMaster
    {
        qint32 code = 0;
        QString name;
        QString codeString;
    };
    // zeroIsChoice: the list's all or none row (code 0) is a choice too, as a filter cleared.
    std::optional<PickedMaster> PickMaster(QVariantMap properties, bool zeroIsChoice = false);
    // F11: the voucher types to keep to, ticked in the type list; nothing when it was left
    // without a choice (or there is no list).
    static std::optional<QString> PickTypeCodes(frmUtilGrid* list);

    // A double click on a grid row runs the action (the kind's Enter); a failure is reported
    // under the window's name and the procedure.
    void OnDoubleClick(std::function<void()> action, const QString& procedure);
    // A typed letter: the first row from the current one whose text in the column begins with
    // it becomes current; the cursor stays when there is none.
    void FindByLetter(const QString& letter, int column);

    // Ctrl+S: multi-row selection on (rows picked one by one, the caption lblSelect "Multi
    // Record Selection" shown) or back to selection by row with the caption hidden.
    void SwitchMultiSelection();
    bool MultiSelection() const;
    // Where the caption sits: in the heading line after label 1 (as a kind has it unless it
    // says otherwise), at the right edge just above the grid, or at the window's top right.
    enum class SelectionCaptionPlace { BesideHeading, OverGridRight, WindowTopRight };
    // Red and bold unless plain; a caption away from the heading line is placed each time it
    // shows. A kind chooses once, as it is made.
    void setSelectionCaption(SelectionCaptionPlace place, bool alert);

public:
    // The grid's switch itself: list-box selection of several rows on or off, the caption (if
    // any) shown while it is on.
    static void SwitchGridSelection(VSFlexGrid& grid, QLabel* caption);

protected:

    bool TellsTextFileUnavailable() const override { return false; }

    // Whether F12 and a reload sort the rows (a calendar keeps its order).
    virtual bool Sortable() const { return true; }
    // The number a row sorts by in the column when the row model holds it (an amount, a date);
    // false sorts by the cell's text.
    virtual bool ModelSortKey(const clsReportRow& line, int column, double& key) const
    {
        Q_UNUSED(line);
        Q_UNUSED(column);
        Q_UNUSED(key);
        return false;
    }

    // F12: by the current column, ascending, then descending.
    void SortByCurrentColumn() override;
    // Sorts by the column in the order: entries with their detail lines, totals row last
    // (flexSortNone: as loaded).
    void SortRows(int column, int order);
    // The sort a reload repeats (column -1: none).
    void setSort(int column, int order);
    // Sorting by a click on a column heading, with the direction shown in the heading: on or off.
    void SortOnHeadingClick(bool on);
    // A heading click on the column (order: what the grid proposes; it comes back flexSortNone,
    // as the window sorts itself). By default the rows sort as F12 sorts them: ascending, then
    // descending on the next click, totals row last, and the next reload sorts the same way.
    virtual void HeadingSort(int col, int& order);

    // The report as the menus offer it: a menu item that opens the window with its FormType,
    // or the report options screen with a key that opens it.
    bool AskRight() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Widens the window to its grid's columns, as far as the screen allows.
    // A name that cannot stand whole in its column even in the smallest face goes on two
    // lines: its row is given the height of two.
    void OpenWideEnough();

private:
    struct Placement
    {
        int column = -1;  // -1: the grid's right edge
        int line = 0;
        int inset = 0;
        bool placed = false;
    };
    bool AskDates(int formType, QDate& from, QDate& to, const QString& heading);
    void Place(int label, const Placement& where);
    void ToFooter(int label);
    void ReturnToRememberedRow();
    void SaveWidths();

    clsReportRows m_rows;
    std::vector<Placement> m_placements;
    QWidget* m_footer = nullptr;
    QLabel* m_message = nullptr;
    std::array<QLabel*, kLastFooterLabel - 5> m_footerLabels{};
    QLabel* m_select = nullptr;
    SelectionCaptionPlace m_selectPlace = SelectionCaptionPlace::BesideHeading;
    QDate m_startingDate;
    QDate m_endingDate;
    QString m_widthKey;
    int m_rememberedRow = 1;
    int m_sortColumn = -1;
    int m_sortOrder = 0;
    bool m_saveWidths = false;
    bool m_userWidths = false; // the columns have widths the user saved
    bool m_setUp = false;
    bool m_fitted = false; // OpenWideEnough has fitted the columns once
    QFont m_openHeadingFont;
    QFont m_openCellFont;
    bool m_loading = false;
};
