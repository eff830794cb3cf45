#pragma once
#include <QRect>

class QFont;

// The one place where the windows' twips become pixels.
//
// The windows are laid out in twips as they were drawn for an 8-point sans serif of 96 dpi
// (about 6 pixels to the average letter, 13 to the line). The program draws in DejaVu Sans,
// which is wider for the same size, so a place measured for the old face cuts its text. The
// twips per pixel are therefore not a fixed 15 but the design's 15 shrunk by how much wider
// the application font's average letter is than the design's, measured once per font: the
// whole geometry grows in proportion and every text keeps the room it was drawn with.
//
// One factor serves both directions: the windows convert lengths without saying which way
// they run (one constant for both), and a split factor would set a control by one figure and
// move it by another. A whole number of twips to the pixel keeps every conversion exact both
// ways (pixels to twips and back), as the fixed 15 did.
namespace modTwips {

// The design's own figures.
constexpr int DesignTwipsPerPixel = 15;
constexpr double DesignAverageCharWidth = 6.0; // pixels, A-Z and a-z
constexpr int DesignLineHeight = 13;           // pixels
// The program's face and size (the design's 8 points).
constexpr int ProgramPointSize = 8;

// Twips to the pixel for the application font (between 10 and 15).
int TwipsPerPixel();
// For a given font: the design's 15 shrunk by the font's average letter over the design's.
int TwipsPerPixelFor(const QFont& font);
// The average width of a letter (A-Z, a-z) of the font, in pixels.
double AverageCharWidth(const QFont& font);

// Twips to pixels (rounded) and back.
int Pixels(int twips);
int Twips(int pixels);
QRect Rect(int left, int top, int width, int height);

// Makes the program's font the application's: DejaVu Sans at the design's size, whatever the
// desktop's font is, so that the windows come out alike on every desktop.
void UseProgramFont();

// Stands for the twips per pixel where a window's code divides or multiplies by it: read when
// it is used, so it follows the application font.
struct Unit
{
    operator int() const { return TwipsPerPixel(); }
};

} // namespace modTwips
