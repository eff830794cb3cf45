#include "ui/VSFlexGridOutline.h"
#include "ui/VSFlexGridConstants.h"
#include "ui/VSFlexGridModel.h"

namespace {

// Walks the rows in the direction in which nodes follow the rows they hold (upward with
// subtotals below), keeping the nodes that hold the current row. `visit` gets the row, the
// number of nodes holding it and how many of those are collapsed.
template <class Visit>
void Walk(const VSFlexGridModel& model, bool subtotalsAbove, Visit visit)
{
    struct Open
    {
        int level;
        bool collapsed;
    };
    std::vector<Open> open;
    int collapsed = 0;
    const int fixed = model.fixedRows(), rows = model.rows();
    const int first = subtotalsAbove ? fixed : rows - 1, last = subtotalsAbove ? rows : fixed - 1;
    const int step = subtotalsAbove ? 1 : -1;
    for (int r = first; r != last; r += step) {
        const VSFlexRow& row = model.row(r);
        if (row.subtotal) {
            // A node ends the reach of the nodes of its level and deeper.
            while (!open.empty() && open.back().level >= row.outlineLevel) {
                collapsed -= open.back().collapsed ? 1 : 0;
                open.pop_back();
            }
        }
        visit(r, int(open.size()), collapsed);
        if (row.subtotal) {
            const bool isCollapsed = row.collapsed == flexOutlineCollapsed;
            open.push_back({row.outlineLevel, isCollapsed});
            collapsed += isCollapsed ? 1 : 0;
        }
    }
}

} // namespace

std::vector<short> VSFlexGridOutline::Depths(const VSFlexGridModel& model, bool subtotalsAbove)
{
    std::vector<short> depths(size_t(model.rows()), 0);
    Walk(model, subtotalsAbove, [&depths](int r, int depth, int) { depths[size_t(r)] = short(depth); });
    return depths;
}

bool VSFlexGridOutline::Apply(VSFlexGridModel& model, bool subtotalsAbove)
{
    bool changed = false;
    Walk(model, subtotalsAbove, [&model, &changed](int r, int depth, int collapsed) {
        VSFlexRow& row = model.row(r);
        if (depth > 0 && collapsed > 0) {
            if (!row.hidden) {
                row.hidden = true;
                row.outlineHidden = true;
                changed = true;
            }
        } else if (row.outlineHidden) {
            // Only what the outline hid comes back; a row the window hid stays hidden.
            row.hidden = false;
            row.outlineHidden = false;
            changed = true;
        }
    });
    return changed;
}

void VSFlexGridOutline::SetLevel(VSFlexGridModel& model, int level)
{
    for (int r = model.fixedRows(); r < model.rows(); ++r) {
        VSFlexRow& row = model.row(r);
        if (row.subtotal)
            row.collapsed = level >= 0 && row.outlineLevel >= level ? flexOutlineCollapsed : flexOutlineExpanded;
    }
}
