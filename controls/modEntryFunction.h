#pragma once
#include <QString>
#include <QVariant>

class SmartTextBox;
class IPickList;

// The typed-entry operations every entry window hands its fields' events to, under the
// names window code uses. A field's tag (clsEntryTag) chooses its behaviour; SmartTextBox
// calls the operations of its family by itself, so windows call them directly only to read
// and show values (Get, Let) and to check dates.
//
// Every operation traps its failures and hands them to the error handler with
// "modEntryFunction" and its own name; a Get then returns an empty value.
class modEntryFunction
{
public:
    // The date remembered from the last date typed or shown, which completes the parts of a
    // date left out in any date field. The text a field had when entered and its type-over
    // state are the field's own (SmartTextBox::EntryText, TypeOver).
    static inline int EntryDay = 0;
    static inline int EntryMonth = 0;
    static inline int EntryYear = 0;
    static void ResetState();

    // Typed text fields, windowless family.
    static void TextBox_GotFocuse(SmartTextBox& Field);
    static void TextBox_KeyDown(SmartTextBox& Field, int& KeyCode, int Shift);
    static void TextBox_KeyPress(SmartTextBox& Field, int& KeyAscii);
    static void TextBox_LostFocuse(SmartTextBox& Field);
    static QVariant TextBox_Get(SmartTextBox& Field);
    static void TextBox_Let(SmartTextBox& Field, const QVariant& Value);
    // Typed text fields, standard family (no month fields).
    static void TextBox1_GotFocuse(SmartTextBox& Field);
    static void TextBox1_KeyDown(SmartTextBox& Field, int& KeyCode, int Shift);
    static void TextBox1_KeyPress(SmartTextBox& Field, int& KeyAscii);
    static void TextBox1_LostFocuse(SmartTextBox& Field);
    static QVariant TextBox1_Get(SmartTextBox& Field);
    static void TextBox1_Let(SmartTextBox& Field, const QVariant& Value);

    // The amount display form of an amount given as text.
    static QString ChangeInCurrencyFormat(const QString& strAmount);

    // Checks and completes the date typed in the field and, when valid, rewrites it in the
    // company's date form. An impossible date (31 April) is refused and told under the field
    // ("31-04-2007 Is No Date: April Has 30 Days"), and a refused text leaves the remembered
    // date as it was.
    static bool ValidateDate(SmartTextBox& Field);
    static bool ValidateDate1(SmartTextBox& Field);
    // Writes the last validated date into the field.
    static void ShowDateFormat(SmartTextBox& Field);
    static void ShowDateFormat1(SmartTextBox& Field);

    // Pick-list fields: master rows, fixed items, and both on standard boxes.
    static void DataCombo_GotFocuse(SmartTextBox& Box, IPickList& List);
    static void DataCombo_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int Shift);
    static void DataCombo_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow = -1);
    static void DataCombo_LostFocuse(SmartTextBox& Box, IPickList& List);
    static QString DataCombo_Get(SmartTextBox& Box, IPickList& List);
    static void DataCombo_Let(SmartTextBox& Box, IPickList& List, const QString& Value);

    static void ComboBox_GotFocuse(SmartTextBox& Box, IPickList& List);
    static void ComboBox_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int Shift);
    static void ComboBox_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow = -1);
    static void ComboBox_LostFocuse(SmartTextBox& Box, IPickList& List);
    static QString ComboBox_Get(SmartTextBox& Box, IPickList& List);
    static void ComboBox_Let(SmartTextBox& Box, IPickList& List, const QString& Value);

    static void DataCombo1_GotFocuse(SmartTextBox& Box, IPickList& List);
    static void DataCombo1_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int Shift);
    static void DataCombo1_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow = -1);
    static void DataCombo1_LostFocuse(SmartTextBox& Box, IPickList& List);
    static QString DataCombo1_Get(SmartTextBox& Box, IPickList& List);
    static void DataCombo1_Let(SmartTextBox& Box, IPickList& List, const QString& Value);

    static void ComboBox1_GotFocuse(SmartTextBox& Box, IPickList& List);
    static void ComboBox1_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int Shift);
    static void ComboBox1_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow = -1);
    static void ComboBox1_LostFocuse(SmartTextBox& Box, IPickList& List);
    static QString ComboBox1_Get(SmartTextBox& Box, IPickList& List);
    static void ComboBox1_Let(SmartTextBox& Box, IPickList& List, const QString& Value);

    // The operations of a box's own family (SmartTextBox::Family), for its events and for
    // windows that treat boxes of several families alike.
    static void GotFocus(SmartTextBox& Box);
    static void KeyDown(SmartTextBox& Box, int& KeyCode, int Shift);
    static void KeyPress(SmartTextBox& Box, int& KeyAscii);
    static void LostFocus(SmartTextBox& Box);
    static QVariant Get(SmartTextBox& Box);
    static void Let(SmartTextBox& Box, const QVariant& Value);
    // A pick-list field after a window opened from it was left with nothing new
    // (clsPickListEntry::TakeBack); other fields keep their text.
    static void TakeBack(SmartTextBox& Box);
};
