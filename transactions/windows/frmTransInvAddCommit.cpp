#include "frmTransInvAdd.h"

// The commits of the cell editors: what a pick or number editor leaves in its cell.

void frmTransInvAdd::txtSmartCombo1_LostFocus(int Index)
{
    Q_UNUSED(Index);
}

void frmTransInvAdd::txtSmartText1_LostFocus(int Index)
{
    Q_UNUSED(Index);
}
