#pragma once

#include <QString>
#include <QStringList>

// What the program was asked on its command line. Its own options are long ones; Qt's standard
// options (-platform, -style, -display and the like) pass through to QApplication. Anything else
// is refused with the usage, so a mistyped option never starts the program as if unsaid.
namespace modCommandLine {

enum class Action { Run, Check, Version, Help, Refuse };

struct Request {
    Action action = Action::Run;
    // For Refuse: what was wrong ("unknown option '--chek'").
    QString problem;
};

// arguments as main() got them, the program's own name first.
Request Parse(const QStringList& arguments);
// The usage, naming every option.
QString HelpText();
// The first line of --version.
QString VersionText(const QString& version);

} // namespace modCommandLine
