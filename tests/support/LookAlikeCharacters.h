#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The characters by which a name reads as another that every road of one-line text is tried
// with: the blanks that are not the blank, which a one-line text takes as a blank (text copied
// from a web page, a PDF or a word processor carries the no-break space between words), and
// the characters that show nothing, which it refuses, those beyond U+FFFF among them (two
// UTF-16 units each).
namespace LookAlike
{
struct Character
{
    char32_t code;
    const char* what;
    // The text of the character alone (written unit by unit: QString::fromUcs4 drops a leading
    // byte order mark).
    QString Text() const
    {
        if (code <= 0xFFFF)
            return QString(QChar(char16_t(code)));
        const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
        return QString(pair, 2);
    }
    // "U+00A0"
    QString Name() const { return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'); }
    // "Ram", the character, "Lal".
    QString Between(const QString& before = QStringLiteral("Ram"), const QString& after = QStringLiteral("Lal")) const
    {
        return before + Text() + after;
    }
};

// Each becomes a blank.
inline const std::vector<Character>& Blanks()
{
    static const std::vector<Character> blanks = {
        {0x00A0, "no-break space"},       {0x1680, "Ogham space mark"},      {0x2000, "en quad"},
        {0x2001, "em quad"},              {0x2002, "en space"},              {0x2003, "em space"},
        {0x2004, "three-per-em space"},   {0x2005, "four-per-em space"},     {0x2006, "six-per-em space"},
        {0x2007, "figure space"},         {0x2008, "punctuation space"},     {0x2009, "thin space"},
        {0x200A, "hair space"},           {0x2028, "line separator"},        {0x2029, "paragraph separator"},
        {0x202F, "narrow no-break space"}, {0x205F, "medium mathematical space"}, {0x3000, "ideographic space"},
        // Drawn as a cell of no dots: a blank.
        {0x2800, "Braille pattern blank"},
    };
    return blanks;
}

// Each is refused, named by its code point.
inline const std::vector<Character>& Invisibles()
{
    static const std::vector<Character> invisibles = {
        {0x00AD, "soft hyphen"},
        {0x034F, "combining grapheme joiner"},
        {0x115F, "Hangul choseong filler"},
        {0x180E, "Mongolian vowel separator"},
        {0x200B, "zero width space"},
        {0x200D, "zero width joiner"},
        {0x2060, "word joiner"},
        {0x3164, "Hangul filler"},
        {0xFE00, "variation selector 1"},
        {0xFE0F, "variation selector 16"},
        {0xFEFF, "zero width no-break space"},
        {0xFFA0, "halfwidth Hangul filler"},
        {0x1D159, "musical symbol null notehead"},
        {0x1D173, "musical symbol begin beam"},
        {0xE0001, "language tag"},
        {0xE0020, "tag space"},
        {0xE0041, "tag capital letter A"},
        {0xE0100, "variation selector 17"},
        {0xE01EF, "variation selector 256"},
    };
    return invisibles;
}

// A few of each, for the roads that are slow to try (a window's save, an import): the no-break
// space, a blank of the ideographic width, a character that shows nothing within U+FFFF and
// two beyond it.
inline std::vector<Character> Sample()
{
    return {{0x00A0, "no-break space"},   {0x3000, "ideographic space"}, {0x200B, "zero width space"},
            {0x3164, "Hangul filler"},    {0xFE0F, "variation selector 16"}, {0xE0020, "tag space"},
            {0x1D173, "musical symbol begin beam"}};
}

// The table of names every road of a master's name is tried with, beside a master "Ram Lal"
// there is: a name that reads "Ram Lal" is kept in that one form and is that master; one that
// holds a character no name takes, or blanks alone, is refused in words. `refused` names the
// character refused by its code point ("U+200D"), or is "blanks" for a name of blanks alone;
// empty, the name is "Ram Lal".
struct Name
{
    QString text;
    const char* what;
    QString refused;
};
inline const std::vector<Name>& NameTable()
{
    static const std::vector<Name> names = {
        {QStringLiteral("Ram  Lal"), "two blanks between the words", {}},
        {QStringLiteral("Ram\u2800Lal"), "the Braille blank", {}},
        {QStringLiteral("Ram\u00A0Lal"), "the no-break space", {}},
        {QStringLiteral(" Ram Lal "), "a blank at either end", {}},
        {QStringLiteral("Ram\tLal"), "a tab between the words", {}},
        {QStringLiteral("Ram\u0014Lal"), "the list mark inside", QStringLiteral("U+0014")},
        {QStringLiteral("Ram\u200DLal"), "a zero width joiner inside", QStringLiteral("U+200D")},
        {QStringLiteral("   "), "blanks alone", QStringLiteral("blanks")},
        {QStringLiteral("\u00A0"), "the no-break space alone", QStringLiteral("blanks")},
        {QStringLiteral("\u2800"), "the Braille blank alone", QStringLiteral("blanks")},
    };
    return names;
}

inline bool IsBlank(const Character& c)
{
    for (const Character& b : Blanks())
        if (b.code == c.code)
            return true;
    return false;
}
} // namespace LookAlike
