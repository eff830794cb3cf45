#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The label sheet: where each label of a label list goes, page by page, and what it carries.
// The sheet is a grid of LabelCols x LabelRows cells from the top-left margins to the page's
// width and height, filled across, then down; every list row gets NoOfTimes consecutive
// cells. On the first page the first Blank positions stay empty, and the last Ending positions
// too when that still leaves room after the blank ones. Labels run on from position to
// position without gaps, so an item's copies may start on one page and end on the next.
//
// A label list row has nine cells: item name (or a command word), shade name, size name, MRP,
// item bar code number (the command word in a command row), shade and size bar code numbers,
// the unit's serial number and the item's alias.
class clsLabelSheet
{
public:
    enum Column { ItemName, Shade, Size, MRP, ItemCode, ShadeCode, SizeCode, Serial, Alias, ColumnCount };
    // Layout 0 draws nothing; 1 to 3 the label layouts; Command the command labels.
    enum Layout { NoLayout = 0, Layout1 = 1, Layout2 = 2, Layout3 = 3, CommandLayout = 4 };

    struct Settings
    {
        double PageWidth = 8.5;
        double PageHeight = 11.7;
        double MargineLeft = 0.05;
        double MargineTop = 0.05;
        int LabelCols = 4;
        int LabelRows = 10;
        int NoOfTimes = 1;
        int BarHeight = 5;
        QString Message;
        int PrintFormat = 2;
    };

    struct Label
    {
        int ListRow = 0;
        // Sheet row and column, from 1, and the cell's top-left corner in inches.
        int SheetRow = 1;
        int SheetCol = 1;
        double X = 0;
        double Y = 0;
        // The text lines above the symbol, the symbol's text, the message line under it.
        QStringList Lines;
        QString BarCodeText;
        QString Message;
    };

    struct Page
    {
        Layout layout = NoLayout;
        std::vector<Label> labels;
    };

    clsLabelSheet(const Settings& settings, std::vector<QStringList> rows, int blank = 0, int ending = 0);

    // Whether the settings give labels to a page: columns, rows and copies of at least 1.
    bool Usable() const;
    int LabelsPerPage() const;
    int PageCount() const;
    double CellWidth() const;
    double CellHeight() const;
    // The labels of a page from 1 (none for a page that does not exist or an unusable sheet).
    Page LabelsOf(int page) const;

    const Settings& SheetSettings() const { return m_settings; }
    int Rows() const { return int(m_rows.size()); }

    // A cell of the list (empty when the row has no such cell).
    QString Cell(int row, int column) const;
    // "SAVEPRINT" and "SAVE": the command words of the command labels.
    static bool IsCommand(const QString& itemName);
    // The bar code of an item label: the unit's serial number, ten digits, when the item's bar
    // code number is 0; otherwise item (4), shade (3) and size (2) numbers and the MRP (5),
    // each filled with leading zeros (a longer part stays whole).
    static QString ComposedCode(const QStringList& row);
    static QString SerialCode(const QStringList& row);
    // The lines and the bar code text of a label of a layout.
    static Label Compose(Layout layout, const QStringList& row, const QString& message);

private:
    // The sheet position (from 0, counted over all pages) of a label copy (from 0).
    qint64 PositionOf(qint64 copy) const;
    int EndingUsed() const;

    Settings m_settings;
    std::vector<QStringList> m_rows;
    int m_blank;
    int m_ending;
};
