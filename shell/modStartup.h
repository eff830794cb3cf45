#pragma once
#include <QString>
#include <memory>

class clsDataManager;

// The program's start and end: the program folder's files and folders, the one hub with the
// company object and the company creation installed, and the windows registered by name.
namespace modGloble {

// The data directory: the first line of Path.vs in the program folder, trimmed; a relative
// path is taken from the program folder. A missing Path.vs is written with the program
// folder's "Data" subfolder (created); an empty one too, with a notice; an unreadable one
// gives an empty data directory.
QString ReadDataDirectory();
// Creates the folder when nothing of that name exists (only the last level).
void EnsureFolder(const QString& path);

// Creates the hub and installs it as DataManager(), with its company object, the company
// layer's hooks, the services that read the open company's settings and the company creation; sets the data directory; makes sure the program
// folder holds Design/, Grid/ and Design/ItemLst.inf; registers the windows that exist.
// A folder or file that cannot be created is thrown as a dvError.
std::unique_ptr<clsDataManager> InitialiseApplication();
// Makes sure the program folder holds Design/, Grid/ and an (empty) Design/ItemLst.inf.
void PrepareProgramFolder();
// Releases what InitialiseApplication installed (the hub itself is released by its owner).
void CloseApplication(std::unique_ptr<clsDataManager>& hub);

// Registers the windows of the lower layers with the window opener, and the windows the engine
// asks for (the login to another company of the reports over several companies).
void RegisterWindows();

} // namespace modGloble
