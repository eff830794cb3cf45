#pragma once
#include <QString>
#include <vector>

// One stretch of a rendered page with one look: what the printer codes and tags of a print
// file become on screen and on a page printer. Line ends inside Text are '\n'. An image run
// has no text and names the picture file to show at its place.
struct clsPrintRun
{
    static constexpr int NormalSize = 10;

    QString Text;
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    int PointSize = NormalSize;
    // Twips above (positive) or below (negative) the line: superscript and subscript.
    int RaiseTwips = 0;
    // The font of a font-name tag; empty for the page's own fixed-pitch font.
    QString FontName;
    // The full path of the picture of an image tag; empty for a text run.
    QString ImageFile;

    bool SameLook(const clsPrintRun& other) const
    {
        return Bold == other.Bold && Underline == other.Underline && Italic == other.Italic &&
               PointSize == other.PointSize && RaiseTwips == other.RaiseTwips && FontName == other.FontName &&
               ImageFile.isEmpty() && other.ImageFile.isEmpty();
    }
};

using clsPrintRuns = std::vector<clsPrintRun>;
