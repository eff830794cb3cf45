#include "IPickList.h"

#include <QWidget>

bool IPickList::ListVisible() const
{
    return !ListWidget()->isHidden();
}

void IPickList::ShowList()
{
    ListWidget()->show();
    ListWidget()->raise();
}

void IPickList::HideList()
{
    ListWidget()->hide();
}
