#pragma once

class VSFlexGrid;

// Which neighbouring cells show as one: equal texts down the columns chosen for merging
// (restricted to the merged columns on the left if asked), or a long text spilling
// into empty cells on its right.
class VSFlexGridMerge
{
public:
    static void range(const VSFlexGrid& g, int row, int col, int& row1, int& col1, int& row2, int& col2);
};
