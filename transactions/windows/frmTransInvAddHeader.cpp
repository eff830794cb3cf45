#include "frmTransInvAdd.h"

// The header fields, the entry dialogs and the item's optional fields.

void frmTransInvAdd::DisplayItemOpField() {}
