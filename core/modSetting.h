#pragma once
#include <QString>

// The installation's settings file "Dovrane.ini" in the program folder: one setting per
// line, key in columns 1-20, sub-key in 21-40, value from 41 on; CR LF line ends, UTF-8.
namespace modGloble {

// True when the file can be opened for reading. A path without "/" is a file of the
// program folder, and the caller's text is completed to the full path. A missing file is
// created empty when create is true (the result is still false).
bool IsFileExist(QString& path, bool create);
// Stores the value under key and sub-key, replacing every matching line or appending one.
void UpdateSetting(const QString& key, const QString& subKey, const QString& value);
// The stored value, trimmed; empty when there is none.
QString GetSetting1(const QString& key, const QString& subKey);

} // namespace modGloble
