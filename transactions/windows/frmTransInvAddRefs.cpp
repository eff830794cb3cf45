#include "frmTransInvAdd.h"

// The invoice's bill-by-bill references, quantity detail and excise details.
