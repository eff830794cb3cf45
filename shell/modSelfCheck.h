#pragma once
#include <QString>

// `dovrane --check`: proves that the program runs where it is installed. In a temporary
// program folder of its own (the user's folder is never touched) it starts the program's
// services, makes a company by the company creation, closes it, opens it again, reads its
// name back and shows the main window once, then removes the folder. The outcome is written
// to standard output (success) or standard error (the failed step), and the exit code is 0
// only when every step passed.
namespace modSelfCheck {

int Run();

} // namespace modSelfCheck
