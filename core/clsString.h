#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <QVariant>
#include <functional>

// Text and number formatting shared by every window, report and print layout: fixed-width
// columns, Indian digit grouping, rounding, amounts in words (lakh and crore wording).
// The object keeps no state between calls that a caller can see.
class clsString
{
public:
    clsString();

    QString LPad(const QString& strValue, int intLength, const QString& strPaddingChar, bool CutPart) const;
    QString RPad(const QString& strValue, int intLength, const QString& strPaddingChar, bool CutPart) const;
    QString CPad(const QString& strValue, int intLength, const QString& strBeforePaddingChar,
                 const QString& strAfterPaddingChar, bool CutPart) const;

    // The number in strString with Indian grouping (12,34,567.50).
    QString ChangeInThousand(const QString& strString, quint8 DecimalPlace, bool rBlank) const;
    QString ChangeInThousand(double value, quint8 DecimalPlace, bool rBlank) const;

    double ChangeInNormal(const QString& strString) const;
    // Uses the open company's quantity decimals (see setQtyDecimalPlaceSource).
    double ChangeInNormalQty(const QString& strString) const;
    double ChangeInNormalQty(const QString& strString, int qtyDecimalPlace) const;

    QString RoundIt(double aNumberToRound, const QString& strFormat, int intDecimalPlaces) const;

    // amount: a number or a numeric text.
    QString Number2Words(const QVariant& amount, const QString& strDecReplace) const;
    QString Number2String(const QVariant& amount, const QString& strDecReplace) const;

    QString MonthName(int lngMonth) const;
    QString GetWeekDay(const QDate& date, const QString& Display) const;
    int GetCharCount(const QString& strText, const QString& strChar) const;
    QString TrimCarriagereturn(const QString& text) const;

    // The company layer installs the reader of the open company's quantity decimals
    // (ConfigInventory.QtyDecimalPlace); without one, quantities have no decimals.
    void setQtyDecimalPlaceSource(std::function<int()> source);

    // Shared number texts used by the routines above, also useful to callers.
    // The number rounded half away from zero to `decimals` after taking it to 15 significant digits,
    // written with exactly `decimals` decimals ("#0" / "#0.00" patterns).
    static QString FormatFixed(double value, int decimals);
    // The shortest text that reads back as the number (up to 15 significant digits, no exponent).
    static QString PlainDecimal(double value);
    // A plain figure as a cell holds it ("-1234567.5": a sign, digits with no leading nought, a
    // point and no more decimals than `places`, fifteen digits at most) with Indian grouping at
    // `places` decimals, written straight from its digits, as ChangeInThousand writes it; false,
    // with `grouped` untouched, for any other text (which ChangeInThousand reads as a number).
    static bool GroupedFigure(const QString& text, int places, QString& grouped);
    // The numeric value of a text as a VB numeric test sees it; false when the text is no number.
    static bool ParseNumber(const QString& text, double* value);
    // Leading and trailing blanks removed; blanks are spaces only (tabs and line breaks stay).
    static QString TrimBlanks(const QString& text);
    // The same, as a view of the text.
    static QStringView BlankTrimmed(QStringView text);
    // A text as a one-line field stores it (its one-line form), composed (Composed): each line
    // break (CR, LF or CR LF), each tab and each blank that is not the blank (IsOtherBlank)
    // becomes one blank. Any other control character, or a character that shows nothing
    // (IsInvisible), makes it none the field stores: the result is then empty and `refused`
    // (when given) holds that character's code point; the mark the program's own "None" and
    // "N/A" entries begin with (ListMark) is text when keepListMark. Every road that stores a
    // one-line text (typing, pasting, the grids' cells, the records, the imports) goes through
    // it or through RefusedCharacter. Unless breaksTaken, a tab or a line break is refused as any
    // other control character is (the text kept as it came, for its refusal to name the tab).
    static std::optional<QString> OneLine(const QString& text, char32_t* refused = nullptr, bool keepListMark = false,
                                          bool breaksTaken = true);
    // The first step of OneLine alone: each line break, each tab and each other blank one blank,
    // every other character as it is (a text of the same length or shorter, by CR LF).
    static QString BreaksAsBlanks(const QString& text);
    static constexpr char16_t ListMark = 20;
    // A text of printable ASCII alone (the blank to '~'), empty too: it is its own one-line
    // form and holds no character a one-line text refuses.
    static constexpr bool IsPrintableAscii(char16_t unit) { return unit >= u' ' && unit < 0x7F; }
    static bool IsPrintableAscii(QStringView text)
    {
        for (const QChar c : text)
            if (!IsPrintableAscii(c.unicode()))
                return false;
        return true;
    }
    // The code point that begins at `at` of text: a pair of surrogates is one character beyond
    // U+FFFF, a lone surrogate is itself. The character ends at `at` + CodePointLength.
    static char32_t CodePointAt(QStringView text, qsizetype at);
    static qsizetype CodePointLength(char32_t c) { return c > 0xFFFF ? 2 : 1; }
    // "U+00A0", "U+E0020": a character as Unicode names it.
    static QString CodePointName(char32_t c);
    // A character a printer or a report line would obey rather than show: those below a blank,
    // DEL and the C1 characters, and the invisible controls of writing direction (the marks,
    // embeddings, overrides and isolates), which turn the text around them so that a name
    // reads as another.
    static bool IsControlCharacter(char32_t code)
    {
        return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || IsDirectionControl(code);
    }
    static bool IsDirectionControl(char32_t code)
    {
        return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
               (code >= 0x2066 && code <= 0x2069);
    }
    // A blank that is not the blank: a character Unicode counts as white space (White_Space)
    // that is neither the blank nor a control character: the no-break space U+00A0, the Ogham
    // space mark U+1680, the spaces U+2000 to U+200A, the line and paragraph separators U+2028
    // and U+2029, the narrow no-break space U+202F, the medium mathematical space U+205F and
    // the ideographic space U+3000; and the Braille pattern blank U+2800, which no font draws
    // but as a blank cell. A one-line text takes each as a blank.
    static bool IsOtherBlank(char32_t c);
    // A character that shows nothing of its own, so that a text holding it reads as one without
    // it: Unicode's default-ignorable code points (Default_Ignorable_Code_Point: the zero width
    // space and joiners, the word joiner, the byte order mark, the soft hyphen, the combining
    // grapheme joiner, the Hangul fillers, the variation selectors, the tags, the controls of
    // writing direction among them) and every other format character (the musical and
    // Egyptian format controls, the interlinear annotation marks among them). The prepended
    // signs of numbers (Prepended_Concatenation_Mark: the Arabic number sign and its
    // fellows), format characters that show, are none. The musical null notehead U+1D159,
    // which draws nothing, is one.
    static bool IsInvisible(char32_t c);
    // The position in text (in UTF-16 units) of the first character a one-line text takes not,
    // -1 when it holds none: a control character, or an invisible one, read by its code point.
    // A zero width joiner or non-joiner right after a virama (choosing a half form or a visible
    // virama in an Indian script), and a non-joiner between two Arabic letters (as Urdu and
    // Persian are written), change the letters around them and are text. The list mark is text
    // when keepListMark. CodePointAt gives the character found.
    static qsizetype RefusedCharacter(QStringView text, bool keepListMark = false);
    // The text in Unicode's composed form (NFC): a name typed or read in two forms (a letter and
    // its accent or vowel sign apart or as one character, as keyboards and files differ) is one
    // text. Names are kept and compared in it; OneLine gives it.
    static QString Composed(const QString& text);
    // The form in which two names are one name: the one-line form of the text (each other blank
    // a blank) with every character a one-line text refuses left out, and the list mark too but
    // at its start (where the program's own entries hold it), composed, as a name is kept
    // (NameLine: one blank between words, none at either end), and the letters A to Z as a to z
    // (as a company's file and server compare names). Two texts that read alike have one
    // NameKey; a name stored by NameLine has the key of its stored form folded. Meant for texts
    // stored before the rule (an older company's names) and for comparing in memory; a query
    // compares stored forms.
    static QString NameKey(const QString& text);
    // The name a text stored before the rule (by an earlier release) takes now: NameKey with its
    // letters as they are, so that its NameKey is its own folded. A text the rule keeps as it is
    // (its NameLine) is its own name form.
    static QString NameForm(const QString& text);
    // A name as it is kept: its one-line form (OneLine) without blanks at either end and with
    // each run of blanks between its words one blank, so that two names that differ only by how
    // many blanks stand between their words are one name. Plain text in, plain text out: it
    // reads blanks alone and holds on any text, its one-line form found fast or not.
    static QString NameLine(const QString& line);
    // Where in text a run of two blanks or more stands between two words (at its second
    // blank), -1 when none does.
    static qsizetype DoubleBlank(QStringView text);
    // The refusal of a text holding a control character or an invisible one, naming the field
    // and the character by its code point: "Name Takes No Invisible Character: The Character
    // U+E0020 Is Not Taken."
    static QString ControlCharacterRefusal(const QString& caption, char32_t refused);

private:
    // The one walk of the one-line rule over a text, which OneLine, BreaksAsBlanks and
    // RefusedCharacter each take what they need of: the blanks it makes and where the first
    // character it refuses stands. A text of printable ASCII alone is passed over once and is
    // its own line.
    struct OneLineWalk
    {
        // A tab and a line break are a blank (else control characters like any other).
        bool breaksAsBlanks = true;
        // The blanks are made in `line` (else the text is only read).
        bool makeBlanks = true;
        // The walk stops at the first character a one-line text refuses.
        bool refuse = true;
        bool keepListMark = false;
        // The text with its blanks made; null while the walk has changed nothing.
        QString line;
        // Where the first refused character stands (-1 when none) and which it is.
        qsizetype refusedAt = -1;
        char32_t refused = 0;
        // The text holds a character from U+0300 on: it may need composing.
        bool composing = false;

        void Walk(QStringView text);
        bool Refused(QStringView text, qsizetype at, char32_t code) const;
    };

    QString ConvertNumberToString(const QString& numberText, int mode, const QString& pointWord) const;
    QString GetStringValue(const QString& digits, bool keepZero) const;
    bool AmountValue(const QVariant& amount, double* value) const;

    std::function<int()> m_qtyDecimalPlace;
};
