#pragma once
#include <QString>
#include <QVariant>

class SmartTextBox;
class clsEntryTag;
class QWidget;
class QPoint;

// The behaviour of typed text fields by their tag: entry, keys, leaving, reading and showing
// values. `windowless` selects the windowless family, the only one that knows month fields.
class clsTextEntry
{
public:
    static void GotFocus(SmartTextBox& field, bool windowless);
    static void KeyDown(SmartTextBox& field, int& keyCode);
    static void KeyPress(SmartTextBox& field, int& keyAscii);
    static void LostFocus(SmartTextBox& field);
    static QVariant Get(SmartTextBox& field, bool windowless);
    static void Let(SmartTextBox& field, const QVariant& value, bool windowless);

    // tell: a refused date is told under the field (the windows' checks of a date typed);
    // reading and showing values check quietly.
    static bool ValidateDate(SmartTextBox& field, bool windowless, bool tell = false);
    static void ShowDateFormat(SmartTextBox& field, bool windowless);

    static QString ChangeInCurrencyFormat(const QString& amount);
    // Whether a text is one the field's kind holds: a number of a numeric field read exactly
    // as shown (clsEntryNumber::ReadAsShown with the kind's decimals), the date characters of
    // a date field; any text for the other kinds; never more characters than the field's
    // length, nor a number past its range. A figure field also holds the text a figure of more
    // digits than it shows was given as (SmartTextBox::GivenFigure), while it shows it. Every
    // edit of a field (keys, pasting, dropping, input methods) keeps to it.
    static bool Admits(const SmartTextBox& field, const QString& text);
    // The message that refuses the field's text when it is not one the kind holds, or is past
    // the field's length or range (a text put in by a program); empty when it is.
    static QString Refusal(const SmartTextBox& field);
    // The notice of an edit the field refused, that would have made its text `text` (a paste,
    // a deletion that leaves no number).
    static QString EditRefusal(const SmartTextBox& field, const QString& text);
    // The company's decimals of amounts and quantities.
    static int CurrencyDecimals();
    static int QtyDecimals();
    // The text a value is written as when a field shows it.
    static QString ValueText(const QVariant& value);
    // True when the typed value counts as true: a truth value, or the number minus one.
    static bool IsTrue(const QVariant& value);
    // A notice that stands under a place of a widget (`below`, the widget's own coordinates),
    // with a beep, without taking the focus: a refused key or a cell that takes no typing is
    // told where the user is typing.
    static void ShowNotice(QWidget& widget, const QPoint& below, const QString& text);
    // Keys whose arrival ends type-over (Backspace, Enter, paging, arrows, Insert, Delete).
    static bool EndsTypeOver(int keyCode);

private:
    // Let's showing of a value by the field's kind.
    static void LetShown(SmartTextBox& field, const clsEntryTag& tag, const QVariant& value, bool windowless);
};
