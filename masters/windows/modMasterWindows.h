#pragma once

// The master windows of this folder, registered with the window opener under their names,
// so that menus, keys and other windows open them by name.
namespace modMasterWindows {

void Register();

} // namespace modMasterWindows
