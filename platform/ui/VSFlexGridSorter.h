#pragma once

class VSFlexGridModel;

// Sorts a block of grid rows by a block of columns (left to right), keeping subtotal
// rows in place: the rows between two subtotal rows are sorted among themselves.
class VSFlexGridSorter
{
public:
    static void sort(VSFlexGridModel& model, int order, int col1, int col2, int row1, int row2);
};
