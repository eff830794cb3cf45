#pragma once
#include <QString>
#include <vector>

// Code 128 symbols of our own (no barcode font, no outside component): a text becomes the
// symbol values and the widths of its bars and spaces, which the windows draw module by module.
//
// Only code sets B and C are used. Every character goes into set B, except a run of four or
// more digits that ends the text: it goes into set C two digits a value, its first digit in
// set B when the run is odd. A symbol therefore switches at most once, from B to C (or starts
// in C when the whole text is such a run). The check value is the standard modulo-103 sum.
//
// A text holding a character outside space to "~", or an empty text, cannot be carried by
// these code sets: it is refused, and no symbol is made for it.
class clsCode128
{
public:
    static constexpr int StartB = 104;
    static constexpr int StartC = 105;
    static constexpr int CodeC = 99;
    // Modules of one symbol character and of the stop pattern (with its final bar).
    static constexpr int CharModules = 11;
    static constexpr int StopModules = 13;
    // The light margin kept before and after the bars.
    static constexpr int QuietZone = 10;

    struct Symbol
    {
        // Start, data, code switch and check values, in drawing order (the stop is not a value).
        std::vector<int> Values;
        int Check = 0;
        // Widths in modules, bar first, bars and spaces alternating, stop pattern included.
        std::vector<int> Widths;
        // Modules from the first bar to the last: 11 per value and 13 for the stop.
        int Modules() const { return CharModules * int(Values.size()) + StopModules; }
        // The modules as "1" (bar) and "0" (space).
        QString Pattern() const;
    };

    enum class Refusal { None, Empty, Character };

    // The symbol of a text; false, with the symbol untouched, when the text is refused (why
    // and the position of the first character that cannot be carried, from 0, are told).
    static bool Encode(const QString& text, Symbol& symbol, Refusal* why = nullptr, int* position = nullptr);
    // The text that tells the user why a text was refused (empty when it is accepted).
    static QString RefusalText(const QString& text);
    // The 11-module pattern of a value from 0 to 105 ("1" bar, "0" space); empty otherwise.
    static QString Pattern(int value);
    // The 13-module stop pattern.
    static QString StopPattern();
};
