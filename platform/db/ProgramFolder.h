#pragma once
#include <QString>

// The program folder: where the settings file, Path.vs, Grid/, Design/, Error.log,
// Print.sh and print files live. DOVRANE_HOME names it; otherwise it is the user's
// application data folder (~/.local/share/Dovrane). Created when missing.
namespace ProgramFolder {
QString path();
// A file or folder of the program folder, looked up without regard to letter case:
// when an entry of that name exists in another case its real name is returned,
// otherwise the path as given.
QString file(const QString& relativeName);
// Looks a name up in a folder without regard to case (see file()).
QString resolveCaseInsensitive(const QString& folder, const QString& name);
// A path the user gave (Path.vs): a relative one is taken from the program folder, never from
// the folder the program happened to be started in.
QString resolvePath(const QString& userPath);
} // namespace ProgramFolder
