#pragma once
#include <QString>

// The file of one kind of exchange with the Tally accounting package. The export and the
// import of a kind propose the same file, the last one either used (remembered in the
// company's entry settings), else the kind's default file; so a file written by the export is
// the one its import offers, and a round trip needs its path typed once.
class clsExchangeFile
{
public:
    enum Kind
    {
        Masters45,
        Vouchers45,
        MastersXml,
        Masters54,
        Vouchers54,
    };

    // The file the windows of the kind propose: the remembered one (a relative path taken from
    // the program folder), else DefaultFile(). Always an absolute path.
    static QString Proposed(Kind kind);
    // Remembers the file a run of the kind used; a relative path is taken from the program
    // folder. False when the entry settings could not be written.
    static bool Remember(Kind kind, const QString& path);
    // The kind's default file: the Tally 4.5 files in Tally/Data of the program folder (where
    // the older program's C:\Tally\Data stands here), the others in the program folder.
    static QString DefaultFile(Kind kind);
    // Makes the folder of path when it is the kind's default folder and missing, so that a
    // first export can write the file its import will offer. Any other folder is the user's
    // choice and is never made. False when the default folder was needed and cannot be made.
    static bool PrepareFolder(Kind kind, const QString& path);

private:
    static QString ConfigOn(Kind kind);
    static QString DefaultFolder(Kind kind);
};
