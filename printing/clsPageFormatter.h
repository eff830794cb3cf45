#pragma once
#include "clsPrintRun.h"

#include <QByteArray>
#include <QString>
#include <vector>

class clsConstants;

// Turns the printer codes and tags of a page of a print file (or of a whole file) into runs
// of formatted text, as the preview shows the page and a page printer prints it:
//
//  1. every pair of carriage returns (13 13) is deleted; the page is 10 points;
//  2. codes that mean nothing on screen are removed: reverse and fine line feeds (with their
//     amount byte), line spacings, printer initialisation, page lengths (27 67 0 n for 3 to
//     16 inches, 27 67 n for 18 to 100 lines);
//  3. switching codes are paired, each ON with the first OFF of its kind after it, and the
//     text between takes bold, bold, underline, italic, 7 points (condensed), 20 points
//     (double width) and 8 points (12 per inch), in this order, a later step winning where
//     regions overlap; an ON with no OFF after it is removed alone; form feeds go before the
//     double width step;
//  4. <FONT_NAME_x>...</FONT_NAME_x>, then <FONT_SIZE_n>...</FONT_SIZE_n> (n kept within 6 to
//     72 points), tags found without regard to letter case, an opening tag without its
//     closing tag removed alone;
//  5. superscript and subscript (raised or lowered by 72 twips);
//  6. <IMAGE_name>: the picture file of that name in the program's Design folder; the tag
//     goes, and a name with a folder in it, or of no file there, shows nothing.
// An OFF code or closing tag with nothing before it to close stays as text; other control
// bytes that stay are shown as their control pictures (ESC as U+241B). CR LF, a lone CR and
// a lone LF each end a line.
class clsPageFormatter
{
public:
    static clsPrintRuns FormatPage(const QByteArray& page, const clsConstants& codes);
    // The runs' text, images left out.
    static QString PlainText(const clsPrintRuns& runs);
    // Whether the runs show anything: text other than blanks and line ends, or a picture.
    static bool ShowsAnything(const clsPrintRuns& runs);

    // The faces the pitch codes switch to, in points (the page is NormalSize).
    static constexpr int CondensedSize = 7;
    static constexpr int Cpi12Size = 8;
    static constexpr int WideSize = 20;
    // What the bytes of a page allow its lines to show, read without formatting the page: for
    // each line of the bytes, the characters it may show in each of the faces above (a face
    // the pitch codes may give it: a printable ASCII character, or any other byte, which may
    // show in a font of its own). No formatted line shows more in a face than the line of the
    // bytes it comes from, where bold, underline, italic, raising and lowering change no
    // character's face. A page with font or picture tags (Tagged) is measured only formatted.
    enum Face { Condensed, Cpi12, Normal, Wide, Faces };
    static int FaceSize(Face face);
    struct LineCount
    {
        int Plain[Faces] = {};
        int Other[Faces] = {};
    };
    struct Extent
    {
        std::vector<LineCount> Lines;
        bool Tagged = false;
    };
    static Extent LineExtent(const QByteArray& page, const clsConstants& codes);

    // The picture file an image tag names, or "" when it names none that may be shown: only
    // a file name (no folder) of a file in the Design folder of the program folder.
    static QString ImageFileOf(const QString& tagValue);
    // A font-size tag's value: its leading number, to the nearest whole number (halves to
    // even), kept within 6 to 72.
    static int FontSizeOf(const QString& tagValue);

    static constexpr int MinimumTagSize = 6;
    static constexpr int MaximumTagSize = 72;
};
