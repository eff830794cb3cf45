#include "IPickList.h"

#include "ui/modTypeAhead.h"

#include <QWidget>

bool IPickList::ListVisible() const
{
    return !ListWidget()->isHidden();
}

void IPickList::ShowList()
{
    // A press made before a drop-down reached the screen was aimed at what lies beneath it.
    if (DropsDown())
        modTypeAhead::TimeShowing(ListWidget());
    ListWidget()->show();
    ListWidget()->raise();
}

void IPickList::HideList()
{
    ListWidget()->hide();
}
