#pragma once

class QWidget;

// House-Keeping's Compact Data Restore: the compact backup archive Comp.bak in the program
// folder replaces the open company's tables. The super user confirms with the password; a
// compact backup named "restore" is written first unless the user has a current backup, and
// the restore goes ahead only when that backup was written. The open company is read again
// after a restore.
namespace modCompactRestore {

// True when the company's tables were replaced.
bool CompactDataRestore(QWidget* owner);

} // namespace modCompactRestore
