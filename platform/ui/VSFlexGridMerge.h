#pragma once

class VSFlexGrid;

// Which neighbouring cells show as one: equal texts across the rows and down the columns
// chosen for merging (restricted to what merges above or on the left if asked), or a long
// text spilling into empty cells on its right. Fixed rows merge with fixed rows only. A block merged across a row spans down only
// over rows whose same columns merge into the same block, so merged blocks never overlap.
class VSFlexGridMerge
{
public:
    static void range(const VSFlexGrid& g, int row, int col, int& row1, int& col1, int& row2, int& col2);

private:
    // The columns merged with (row, col) across its row.
    static void across(const VSFlexGrid& g, int row, int col, int& col1, int& col2);
};
