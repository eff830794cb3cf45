#pragma once
#include <QString>
#include <QVariant>

class QWidget;

// The drop-down list of a pick-list field as the pick-list operations use it: the members of
// the grid control they rely on, under the grid's names. Rows are numbered from 0 (a pick
// list has no heading rows); column 0 holds the text the field shows, searches and returns.
// Both our own SmartComboList and the program's grid (through VSFlexPickList) serve.
class IPickList
{
public:
    virtual ~IPickList() = default;

    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    // -1 when there is no current row.
    virtual int Row() const = 0;
    virtual void setRow(int row) = 0;
    virtual int TopRow() const = 0;
    virtual void setTopRow(int row) = 0;
    virtual int BottomRow() const = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual bool RowHidden(int row) const = 0;
    // The first row at or after startRow whose text in `col` equals `item` (fullMatch) or
    // begins with it; -1 when none. Hidden rows are searched too.
    virtual int FindRow(const QString& item, int startRow, int col, bool caseSensitive, bool fullMatch) const = 0;
    virtual void Select(int row, int col) = 0;
    virtual void ShowCell(int row, int col) = 0;
    virtual void setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value) = 0;
    // The number of rows a page holds, as decimal text.
    virtual QString Tag() const = 0;
    // The list widget: shown while the user picks, hidden otherwise.
    virtual QWidget* ListWidget() const = 0;

    // The rows read again from the company when its masters changed since they were read (by
    // this computer or another), for a list that knows how it was read; the current row stays
    // on its text. Asked as the field is entered, before the list shows.
    virtual void ReadAsStored() {}
    // Whether the list drops down under its field while the user picks (and closes once a row
    // is picked), or stands in its window for good (the list of a select box).
    virtual bool DropsDown() const { return true; }

    bool ListVisible() const;
    void ShowList();
    void HideList();
};
