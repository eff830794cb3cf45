#pragma once

// Registers the query windows with the window opener under their names.
namespace modQueryWindows {

void Register();

} // namespace modQueryWindows
