#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// Splits a Jet SQL statement into tokens in one pass. Quoted text ('..', ".."), date
// literals (#..#) and [bracketed names] are single tokens, so later steps never look
// inside them. Parentheses carry the index of their partner.
namespace JetTokenizer {

enum class Kind : std::uint8_t
{
    Ident,   // a word (also @@IDENTITY and names ending in $)
    Bracket, // [a name]
    Number,
    Text,   // 'text'
    DqText, // "text"
    Date,   // #mm/dd/yyyy#
    LParen,
    RParen,
    Comma,
    Dot,
    Op, // any other punctuation: + - * / \ & ^ = < > <= >= <> != ; ...
};

// Words the translator reacts to; every other word is Kw::None.
enum class Kw : std::uint8_t
{
    None,
    Select,
    From,
    Where,
    Group,
    By,
    Having,
    Order,
    Union,
    All,
    Distinct,
    DistinctRow,
    Top,
    Percent,
    As,
    On,
    Join,
    Inner,
    Left,
    Right,
    Full,
    Outer,
    Cross,
    And,
    Or,
    Not,
    Is,
    Null,
    In,
    Like,
    Between,
    Exists,
    Escape,
    Mod,
    True,
    False,
    Delete,
    Insert,
    Into,
    Update,
    Set,
    Values,
    Create,
    Alter,
    Drop,
    Pragma,
    Case,
    When,
    Then,
    Else,
    End,
    Asc,
    Desc,
    Identity
};

struct Token
{
    Kind kind;
    Kw kw;
    int start;
    int length;
    int match; // partner of a parenthesis, -1 when unbalanced or not a parenthesis
    int end() const { return start + length; }
};

// Tokens of the statement; an unterminated quote or bracket runs to the end of the text.
void tokenize(QStringView sql, std::vector<Token>& tokens);

// True when the two texts are equal ignoring ASCII letter case.
bool equalsAscii(QStringView a, const char* b);

} // namespace JetTokenizer
