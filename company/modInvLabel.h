#pragma once
#include <QString>

namespace modInvLabel {

// The name the open company gives its inventory label n (1 to 10), as the prints head their
// classification columns; empty without an open company or for another n.
QString Name(int n);

} // namespace modInvLabel
