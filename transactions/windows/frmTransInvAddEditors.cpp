#include "frmTransInvAdd.h"

// The pick editors' keys, lists and checks.
