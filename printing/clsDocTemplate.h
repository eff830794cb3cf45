#pragma once
#include <QDateTime>
#include <QString>

// The template language of designed documents (invoices now, vouchers and the designers
// later): section texts in which field tags stand for the document's data, printer tags for
// the printer's control codes, system tags for today's date and time and the document's entry
// data, and character tags for a run of one character.
//
// A section is a QString whose characters stand for the bytes of the print file
// (clsPrintFile::Decode/Encode), so printer codes travel inside it as characters.
//
//     clsDocTemplate tags(QStringLiteral("clsPrintInvoice"));
//     QString text = tags.ReplacePrinterCode(section, entry);   // before any data goes in
//     text = tags.FindTagValue(QStringLiteral("<PARTY_NAME"), text, partyName);
//
// Field tag syntax: the name, up to two parameters each after a comma, then ">". A width
// pads (left-aligned) and cuts; a width with a point and one digit d formats a number with
// d decimals first; a letter after the width aligns ("C" centre, "R" right, any other left);
// three or more parameters print the value followed by the parameters as written. Only
// "<CHAR_VALUE_c,n>" repeats a character: an amount with a width alone is padded like any
// other value, never taken for a character code.
class clsDocTemplate
{
public:
    // What the system tags print: the document's creator and entry time, and the moment of
    // printing (now() when invalid).
    struct EntryData
    {
        QString createdBy;
        QDateTime creationTime;
        QDateTime now;
    };

    // objectName: the printing object named in error reports ("clsPrintInvoice").
    explicit clsDocTemplate(QString objectName);

    // The text with every occurrence of the tag name replaced by the value, formatted by the
    // parameters written in each occurrence. A failure (a character code outside 1 to 255, a
    // negative or too large width or count) is reported under "FindTagValue" and gives the
    // empty text, so the section prints empty.
    QString FindTagValue(const QString& tagName, const QString& text, const QString& value) const;
    // The text with its printer, system and character tags replaced; font, picture and field
    // tags stay. A failure (a numbered printer tag without its ">" or number, a code outside
    // 0 to 255) is reported under "ReplacePrinterCode" and gives the empty text.
    QString ReplacePrinterCode(const QString& text, const EntryData& entry) const;

    // As FindTagValue, but a failure throws dvError (5) for a caller that reports it under its
    // own name.
    static QString Substitute(const QString& tagName, const QString& text, const QString& value);
    // The same on the text itself.
    static void SubstituteIn(const QString& tagName, QString& text, const QString& value);
    // As ReplacePrinterCode, throwing dvError (5) on a failure.
    static QString PrinterCodes(const QString& text, const EntryData& entry);

    // The number of lines of a section: its CR LF pairs plus one.
    static int LineCount(const QString& text);
    // "dd-mm-yyyy" and "hh:mm AM" as the system tags print them; empty for an invalid value.
    static QString DayFirst(const QDate& date);
    static QString ClockTime(const QTime& time);

private:
    QString m_objectName;
};
