#include "modCommandLine.h"

#include <gtest/gtest.h>

namespace {

using modCommandLine::Action;

struct CommandLineCase {
    QStringList arguments;
    Action action;
    QString problem;
};

TEST(CommandLineTest, OwnOptionsAreObeyedQtsPassAndAnythingElseIsRefused)
{
    const QString program = QStringLiteral("dovrane");
    const std::vector<CommandLineCase> cases = {
        {{}, Action::Run, {}},
        {{"--check"}, Action::Check, {}},
        {{"--version"}, Action::Version, {}},
        {{"--check", "--version"}, Action::Version, {}},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"-platform", "offscreen"}, Action::Run, {}},
        {{"-platform=offscreen", "--check"}, Action::Check, {}},
        {{"-style", "Fusion", "-reverse"}, Action::Run, {}},
        {{"--chek"}, Action::Refuse, "unknown option '--chek'"},
        {{"-x"}, Action::Refuse, "unknown option '-x'"},
        {{"--platform", "offscreen"}, Action::Refuse, "unknown option '--platform'"},
        {{"-platform"}, Action::Refuse, "the option '-platform' needs a value"},
        {{"Comp0001"}, Action::Refuse, "unexpected argument 'Comp0001'"},
        {{"--check", "--bogus"}, Action::Refuse, "unknown option '--bogus'"},
    };
    for (const CommandLineCase& c : cases) {
        const modCommandLine::Request request = modCommandLine::Parse(QStringList{program} + c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(int(request.action), int(c.action)) << shown;
        EXPECT_EQ(request.problem, c.problem) << shown;
    }
}

TEST(CommandLineTest, TheHelpNamesEveryOption)
{
    const QString help = modCommandLine::HelpText();
    for (const char* option : {"--check", "--version", "--help", "-platform", "DOVRANE_HOME"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_EQ(modCommandLine::VersionText(QStringLiteral("1.0.0")), QStringLiteral("Dovrane 1.0.0\n"));
}

} // namespace
