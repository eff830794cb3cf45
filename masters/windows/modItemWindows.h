#pragma once

// The item windows by name: the item window, its price and text companions and the bulk
// item updates.
namespace modItemWindows {

void Register();

} // namespace modItemWindows
