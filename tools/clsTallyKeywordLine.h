#pragma once
#include <QDate>
#include <QString>
#include <optional>

// One line of the keyword text that Tally 5.4 exports its masters and day book in: a record
// code (columns 1-3), a level number (4-9), a flag (10), a keyword (11-40) and a value
// (41 to the end). Each object opens with a line without a keyword; its field lines carry the
// same level number, and the flag tells how deep the field lies (1 the object, 2 an entry of
// one of its collections, 3 an entry inside such an entry).
struct clsTallyKeywordLine
{
    QString code;
    int level = 0;
    int flag = 0;
    QString keyword;
    QString value;
    // Everything from column 11 on was blank.
    bool blankFrom11 = false;
    // Everything from column 40 on was blank (a collection line, when there is a keyword).
    bool blankFrom40 = false;
    // The raw text from column 41 on, for fields read in pieces (the narration).
    QString rawValue;

    static clsTallyKeywordLine Parse(const QString& line);

    // An object-start line of the master file: no keyword.
    bool MasterStart() const { return keyword.isEmpty(); }
    // An object-start line of the day book: nothing at all from column 11 on.
    bool VoucherStart() const { return blankFrom11; }
    // A collection line of the day book: a keyword and nothing from column 40 on.
    bool Collection() const { return !keyword.isEmpty() && blankFrom40; }

    // The number a value begins with: a sign, digits and one point, blanks inside passed
    // over; text after it ("10 Nos", "1500.00 Dr") changes nothing. Empty is 0. A value that
    // begins with no number, or whose number runs on with a comma or a second point
    // ("1,250.00", "1.2.3"), is no number: reading it as 1 would store a wrong amount.
    // written, when given, takes the number as it was read (its sign, digits and point).
    static std::optional<double> Number(const QString& value, QString* written = nullptr);
    // Eight digits "yyyymmdd" at the start of the value, naming a day that exists.
    static std::optional<QDate> Date(const QString& value);
};
