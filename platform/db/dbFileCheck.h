#pragma once
#include <QString>

// What the bytes of a company database file show before any key is tried. An encrypted file
// is whole pages of bytes that look random from its first byte on, so a file that is empty,
// ends inside a page or starts with a plain SQLite header is damaged (or not one of this
// program's files) whatever the key: telling it apart keeps a wrong key from being blamed.
namespace dbFileCheck {

// The page size every company file is written with.
constexpr int PageSize = 4096;

// Empty text for a file that looks whole; otherwise the reason it cannot be a company
// database, as the end of a sentence about the file ("is empty", ...).
QString Damage(const QString& filePath);

} // namespace dbFileCheck
