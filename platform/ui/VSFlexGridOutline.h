#pragma once
#include <vector>

class VSFlexGridModel;

// The grid's outline tree. Subtotal rows are its nodes; a node's level is its outline level
// (the grand total's is -1). With subtotals below their groups a node holds the rows above it
// up to the nearest subtotal row of its own level or a lower one; with subtotals above, the
// rows below it likewise. A collapsed node hides the rows it holds.
class VSFlexGridOutline
{
public:
    // How far each row lies in the tree: the number of nodes that hold it (0 for rows no
    // node holds), for every row of the model, fixed rows included (0 there).
    static std::vector<short> Depths(const VSFlexGridModel& model, bool subtotalsAbove);
    // Hides the rows held by a collapsed node and shows again the rows it hid that no
    // collapsed node holds any more; rows the window hid itself stay hidden. True when any
    // row changed.
    static bool Apply(VSFlexGridModel& model, bool subtotalsAbove);
    // Collapses the nodes of `level` and deeper and expands the others; -1 (or less) expands
    // every node.
    static void SetLevel(VSFlexGridModel& model, int level);

    // Pixels of one step of the tree drawn in the outline column.
    static constexpr int IndentPixels = 12;
};
