#pragma once
#include <QColor>
#include <QString>

class VSFlexGridModel;
struct VSFlexRow;

// Subtotal rows of the grid: a grand total (group column -1) or one row per group of
// consecutive rows with equal texts in the group column and the columns left of it.
// Calling again for another column fills the same subtotal rows.
class VSFlexGridTotals
{
public:
    VSFlexGridTotals(VSFlexGridModel& model, int fixedCols, int position);
    void clear();
    // True when the rows were replaced in one model reset (the view must restore its state).
    bool wasReset() const { return m_reset; }
    void add(int function, int groupOn, int totalOn, const QString& format, const QColor& backColor,
             const QColor& foreColor, bool fontBold, const QString& caption);

private:
    double aggregate(int function, int totalOn, int first, int last, double grand) const;
    void fillRow(int row, int function, int groupOn, int totalOn, const QString& format, const QColor& backColor,
                 const QColor& foreColor, bool fontBold, const QString& caption, const QString& groupText,
                 int first, int last, double grand);
    bool sameGroup(int a, int b, int groupOn) const;

    VSFlexGridModel& m_model;
    int m_fixedCols;
    int m_position;
    bool m_reset = false;
};
