#pragma once
#include <QDate>
#include <QString>

// Dates typed into date and month fields: split into parts, completed from the remembered
// day, month and year (modEntryFunction's EntryDay, EntryMonth, EntryYear), checked and
// written in the company's date order and separator.
class clsDateEntry
{
public:
    // Checks the text; when valid, rewrites it in the display form, remembers the date and
    // returns true. A part left out is taken from the remembered date; an impossible date
    // (31 April) and a part typed as zeros (00-00-0000, 0/4/2007) are refused, and a refused
    // text leaves the remembered date unchanged.
    static bool Validate(QString& text, bool monthField);
    // Why Validate refuses the text, as the field tells it ("31-04-2007 Is No Date: April Has
    // 30 Days"): the date as completed from the remembered one, then what is wrong with it;
    // empty when Validate takes it. Nothing remembered changes.
    static QString Refusal(const QString& text, bool monthField);
    // The display form of the date (month and year only for a month field); the date
    // becomes the remembered one.
    static QString Show(const QDate& date, bool monthField);
    // The remembered date as a calendar date (invalid when it is none).
    static QDate Remembered();
    // The date a complete text gives in the company's date order, without touching the
    // remembered date; an invalid QDate when it reads as none.
    static QDate Read(const QString& text, bool monthField);
    // Two-digit years: 1 to 29 are 2001 to 2029, 30 to 99 are 1930 to 1999.
    static int ExpandYear(int year);
    // The date order in upper case, "DD/MM/YYYY" put into the settings when empty.
    static QString Order();
};
