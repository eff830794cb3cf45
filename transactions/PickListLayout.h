#pragma once
#include <QList>
#include <QStringList>
#include <vector>

// How the entry window lays out a pick list the invoice records fill: per grid column its
// width in twips, its alignment and whether it is hidden, and the list's own width. The
// records decide the layout; the window applies it to whichever grid shows the rows.
struct PickListLayout
{
    enum class Align { Unchanged, Left, Right, Center };
    struct Column
    {
        int width = 0;
        Align align = Align::Unchanged;
        bool hidden = false;
    };
    std::vector<Column> columns;
    // The sum of the listed widths (the drop-down's width).
    int width = 0;
};
