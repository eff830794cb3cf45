#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The rows of a report grid as its print layouts read them: every cell as the text it shows,
// the rows the grid hides, and, while the grid is in multi-row (list-box) selection, the rows
// the user selected. Row 0 holds the captions.
class IPrintRows
{
public:
    virtual ~IPrintRows() = default;
    virtual int Rows() const = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual bool RowHidden(int row) const = 0;
    // True while the grid lets the user select several rows.
    virtual bool MultiSelect() const = 0;
    virtual bool IsSelected(int row) const = 0;
};

// Rows held in memory: a copy of what a window shows, or rows a caller builds.
class clsPrintRowTable : public IPrintRows
{
public:
    struct Row
    {
        QStringList Cells;
        bool Hidden = false;
        bool Selected = false;
    };

    int Rows() const override { return int(m_rows.size()); }
    QString TextMatrix(int row, int col) const override
    {
        if (row < 0 || row >= m_rows.size())
            return QString();
        const QStringList& cells = m_rows[row].Cells;
        return col >= 0 && col < cells.size() ? cells[col] : QString();
    }
    bool RowHidden(int row) const override { return row >= 0 && row < m_rows.size() && m_rows[row].Hidden; }
    bool MultiSelect() const override { return m_multiSelect; }
    bool IsSelected(int row) const override { return row >= 0 && row < m_rows.size() && m_rows[row].Selected; }

    void setMultiSelect(bool on) { m_multiSelect = on; }
    // Appends a row and returns its index.
    int AddRow(const QStringList& cells, bool hidden = false, bool selected = false)
    {
        m_rows.append(Row{cells, hidden, selected});
        return int(m_rows.size()) - 1;
    }
    void setCell(int row, int col, const QString& text)
    {
        QStringList& cells = m_rows[row].Cells;
        while (cells.size() <= col)
            cells.append(QString());
        cells[col] = text;
    }
    void setHidden(int row, bool hidden) { m_rows[row].Hidden = hidden; }
    void setSelected(int row, bool selected) { m_rows[row].Selected = selected; }
    void reserve(int rows) { m_rows.reserve(rows); }

private:
    QList<Row> m_rows;
    bool m_multiSelect = false;
};
