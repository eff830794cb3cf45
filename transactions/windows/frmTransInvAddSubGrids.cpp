#include "frmTransInvAdd.h"

// The bill sundry grid and the pop-up lists over the item grid.

void frmTransInvAdd::vsfSundryDetail_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(KeyCode);
    Q_UNUSED(Shift);
}
