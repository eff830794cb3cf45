// Another copy of the program moving a company from its file to a server, as a process of its
// own:
//
//   dovrane_move_company COMPANY-FOLDER CONNECTION SCHEMA
//
// It moves the company of COMPANY-FOLDER (in the data directory whose key opens it) to the
// schema SCHEMA of the server and database CONNECTION names (libpq's host=... port=...
// dbname=... user=...), as Company > Move Company moves it, the server's password read from
// its input's first line. It says "moved" on its output when the company is on the server,
// the failure in words on its error output otherwise.
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "dvError.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: dovrane_move_company COMPANY-FOLDER CONNECTION SCHEMA\n", stderr);
        return 2;
    }
    char line[512] = {};
    if (!std::fgets(line, sizeof line, stdin))
        line[0] = 0;
    line[std::strcspn(line, "\r\n")] = 0;
    try {
        const clsServerPlace place =
            clsServerPlace::FromConnection(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        clsCompanyFiles::MoveToServer(QString::fromLocal8Bit(argv[1]), place, QByteArray(line));
        std::fputs("moved\n", stdout);
        return 0;
    } catch (const dvError& failure) {
        std::fprintf(stderr, "%s\n", failure.Description().toUtf8().constData());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
    return 1;
}
