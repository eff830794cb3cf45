#include "frmTransInvAdd.h"

// The window's own keys and switching the voucher type.
