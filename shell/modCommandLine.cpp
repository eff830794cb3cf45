#include "modCommandLine.h"

namespace {

// Qt's own options that take a value (given as "-opt value" or "-opt=value").
const QStringList& QtOptionsWithValue()
{
    static const QStringList options = {
        QStringLiteral("platform"),   QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),     QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"),          QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("display"),            QStringLiteral("geometry"),
        QStringLiteral("name"),       QStringLiteral("title"),              QStringLiteral("visual"),
        QStringLiteral("qmljsdebugger")};
    return options;
}

// Qt's own options that stand alone.
const QStringList& QtFlags()
{
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};
    return flags;
}

} // namespace

namespace modCommandLine {

Request Parse(const QStringList& arguments)
{
    Request request;
    bool check = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--check")) {
            check = true;
            continue;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {Action::Version, {}};
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {Action::Help, {}};
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")) && argument.size() > 1) {
            const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
            if (QtFlags().contains(name) && !argument.contains(QLatin1Char('=')))
                continue;
            if (QtOptionsWithValue().contains(name)) {
                if (argument.contains(QLatin1Char('=')))
                    continue;
                if (i + 1 < arguments.size()) {
                    ++i;
                    continue;
                }
                return {Action::Refuse, QStringLiteral("the option '%1' needs a value").arg(argument)};
            }
        }
        if (argument.startsWith(QLatin1Char('-')))
            return {Action::Refuse, QStringLiteral("unknown option '%1'").arg(argument)};
        return {Action::Refuse, QStringLiteral("unexpected argument '%1'").arg(argument)};
    }
    request.action = check ? Action::Check : Action::Run;
    return request;
}

QString HelpText()
{
    return QStringLiteral(
        "Usage: dovrane [--check | --version | --help] [Qt options]\n"
        "Accounts and inventory for shops and dealers in India.\n"
        "\n"
        "  --check      make and open a company in a temporary folder, say whether all went\n"
        "               well, and exit (touches none of your own data)\n"
        "  --version    print the version and exit\n"
        "  --help       print this help and exit\n"
        "\n"
        "Qt's standard options (-platform, -style, -display and others) are passed to Qt.\n"
        "The program folder is ~/.local/share/Dovrane, or the folder named by DOVRANE_HOME.\n");
}

QString VersionText(const QString& version)
{
    return QStringLiteral("Dovrane ") + version + QLatin1Char('\n');
}

} // namespace modCommandLine
