#include "frmTransInvAdd.h"

// The item grid's keys, the cell editors laid over it and its editing events.

void frmTransInvAdd::vsfItemDetail_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(KeyCode);
    Q_UNUSED(Shift);
}

void frmTransInvAdd::vsfItemDetail_RowColChange() {}
