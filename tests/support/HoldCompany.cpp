// Another copy of the program saving on a company, as a process of its own:
//
//   dovrane_hold_company DATABASE-FILE
//
// It opens the company whose database path DATABASE-FILE is (the company's file, or the
// Data.db of a company folder that names the company's place on a server, in a program folder
// of the process's own), as the program opens a company, begins a save, which holds the
// company's write lock, says "held" on its output, and keeps the lock until a line (or the end)
// comes on its input; then it finishes the save and ends.
#include "clsCompanyLocation.h"
#include "db/dbConnection.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: dovrane_hold_company DATABASE-FILE\n", stderr);
        return 2;
    }
    try {
        const auto db = clsCompanyLocation::OfFile(QString::fromLocal8Bit(argv[1])).Open();
        db->beginGroup();
        db->execute(QStringLiteral("UPDATE Master SET Name = Name WHERE Code = 1"));
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            line[0] = 0;
        db->commitGroup();
        db->close();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    } catch (...) {
        std::fputs("the company could not be held\n", stderr);
    }
    return 1;
}
