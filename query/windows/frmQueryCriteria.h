#pragma once
#include "clsWindowOpener.h"
#include "frmEntryDialog.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

class QFrame;
class QPushButton;
class SmartStatusBar;

// The frame of the query criteria windows (the transaction query and the current stock query):
// criterion rows declared in one table and made here, the Yes/No switch of each row enabling the
// rest of it (and greying its partner row's switch), the item special-features frame with its
// own Show, the checks that name the first incomplete row, and the hand-over of the rows
// switched on to the query result list by name.
//
// A row i shares its index across the control arrays: caption lblLabel(i), switch
// txtSmartText(i), pick field or selector txtSmartCombo(i) with its list vsfSmartCombo(i),
// operator txtSmartCombo(100+i), value txtSmartText(100+i), "TO" lblLabel(100+i) and upper
// bound txtSmartText(200+i).
//
// Keys: Esc with the frame open closes only the frame; otherwise Esc twice on one field closes
// the window. F12 runs the frame's Show while the frame is open, else the main Show.
class frmQueryCriteria : public frmEntryDialog
{
    Q_OBJECT
public:
    // The parts of a row.
    enum Part : unsigned {
        Caption = 1u << 0,
        Switch = 1u << 1,
        Pick = 1u << 2,      // a master pick field at i
        Selector = 1u << 3,  // a fixed list at i (applies-to or text condition)
        Operator = 1u << 4,  // the comparison list at 100+i
        Value = 1u << 5,     // the value at 100+i
        Range = 1u << 6,     // "TO" at 100+i and the upper bound at 200+i
        Plain = 1u << 7,     // a field at i that no switch governs
        ValueLine = 1u << 8, // the value stands on its own line under the row
        ShowsName = 1u << 9, // a master picked by its alias shows its name on leaving
        InFrame = 1u << 10   // the row lies in the special-features frame
    };
    // One row of a window's table. left and top place the caption (twips, in the window or in
    // the frame); the other parts follow it from left to right.
    struct Row
    {
        int index;
        const char* caption;
        unsigned parts;
        const char* tag;   // the typed-entry tag of the value (or of the plain field)
        int partner;       // the row whose caption and switch this switch greys; 0 none
        int left;
        int top;
        int pickWidth;     // width of the pick field or selector
        int pageRows;      // rows the drop-down shows
    };
    // One check: while the switch is on (or, with switchIndex 0, while the field is shown) the
    // pick field or selector `field` must hold a chosen row. The message is `message`, or
    // inventory label `label` followed by " Must Be Enter", or with `label` -1 the shown
    // caption of row `field` followed by it.
    struct Check
    {
        int switchIndex;
        int field;
        const char* message;
        int label;
    };
    // How a criterion's value is read.
    enum class Take {
        Code,       // column 1 of the pick list's chosen row, a whole number
        Path,       // column 3 of the group list's chosen row (the group's CodeString)
        ListText,   // the chosen text of a selector, operator or condition
        Number,     // the amount in txtSmartText(field)
        Text,       // the trimmed text of txtSmartText(field)
        SwitchValue // whether the switch is on
    };
    // One criterion handed over: set while its switch is on; with `offValue` set, -1 is set
    // while the switch is off.
    struct Criterion
    {
        int switchIndex;
        Take take;
        int field;
        const char* property;
        bool offValue = false;
    };

    // Whether the switch of the row reads "Yes".
    bool SwitchOn(int index) const;
    QFrame* fraSpecialFeatures() const { return m_frame; }
    SmartStatusBar* SmartStatusBar1() const { return m_statusBar; }

protected:
    frmQueryCriteria(QWidget* parent, const char* objectName, int widthTwips, int heightTwips);

    // Makes the rows of the tables, the main Show button (placed by the window), the frame at
    // its place with its Show under its rows, and the status line.
    void BuildRows(std::initializer_list<std::span<const Row>> tables, const QRect& frameTwips);
    // The four special-feature rows of the frame (departments, brands, product types and
    // styles), which both windows have.
    static std::span<const Row> FrameRows();
    // The rows in their entry order (switch, pick or selector, operator, value, bound), then
    // the main Show; the frame's rows and its Show follow.
    void SetEntryOrder(std::initializer_list<int> rows, std::initializer_list<int> frameRows);

    // Places a row's caption at (left, top) twips and its other parts after it, `gap` apart.
    void PlaceRow(int index, int left, int top, int gap = 60);
    // Shows or hides every part of a row.
    void ShowRow(int index, bool shown);
    // Greys the row (caption, switch and pick field) without hiding it.
    void EnableRow(int index, bool enabled);
    bool RowShown(int index) const;
    // Every switch to "No" (which greys what they govern).
    void SwitchesOff();
    // Fills the pick field's list from a master loader (1 to 5) of clsMasterPickList.
    void LoadPick(int index, int loader, int masterType, int groups = 0, const QString& parentGroup = QString());
    void FillFixed(int index, const QStringList& items);
    // The six comparisons into the operator lists of the rows.
    void FillOperators(std::initializer_list<int> rows);
    // Centres the heading lblLabel(0) and the main Show in the window's width.
    void CentreHeadingAndShow();
    void SetWindowWidth(int widthTwips);
    // The caption of a row from the open company's inventory label.
    static QString InventoryLabel(int number);

    // The checks and criteria both windows share, in this order: the stock rows (material
    // centre, its group, item, its group, shade, size, sole and the four special features) and
    // the four comparison rows (price, MRP, amount, quantity).
    static std::span<const Check> StockRowChecks();
    static std::span<const Check> ComparisonChecks();
    static std::span<const Criterion> StockRowCriteria();
    static std::span<const Criterion> ComparisonCriteria();

    // The first failing check of the tables, in turn: message, focus (the frame opened first
    // for a row in it); false.
    bool RunChecks(std::initializer_list<std::span<const Check>> tables);
    // The criteria of the tables, in their order.
    void AddCriteria(clsWindowOpener::PropertyList& properties,
                     std::initializer_list<std::span<const Criterion>> tables);

    // The frame: shown with the main Show greyed and the focus on the first frame switch, or
    // hidden with the main Show back.
    void OpenFrame();
    void CloseFrame();
    bool FrameOpen() const;

    // Show: index 0 the main button, 1 the frame's.
    virtual void cmdSmartButton_Click(int Index) = 0;
    // Where the focus goes when Esc closes the frame.
    virtual int FrameEscFocus() const = 0;

    // Focus on the first of the fields that is shown and enabled; false when none is.
    bool FocusFirst(std::initializer_list<QWidget*> fields);
    QPushButton* ShowButton() const { return m_show; }
    // The rectangle of a control in twips, as placed.
    QRect TwipsOf(const QWidget* control) const { return m_twips.value(control); }
    void Place(QWidget* control, const QRect& twips);

    bool ConfirmCommand() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SwitchChanged(int index);
    const Row* RowOf(int index) const;
    QWidget* PartParent(const Row& row);

    std::vector<Row> m_rows;
    QFrame* m_frame = nullptr;
    QPushButton* m_show = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
    QHash<const QWidget*, QRect> m_twips;
    bool m_showing = false;
};
