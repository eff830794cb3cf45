#pragma once
#include <QString>

class SmartTextBox;
class IPickList;

// The behaviour of a pick-list field: a box whose typing follows the list by prefix, a
// drop-down whose current row is the field's value. Every family of pick list (master rows,
// fixed items, on windowless or standard boxes) behaves alike.
//
// The field's value is always a row of the list whose text the box shows once the field is
// left: a value shown by Let that matches no row exactly leaves the field without a row.
class clsPickListEntry
{
public:
    static constexpr quint32 FocusColor = 0xFFFFC0;
    static constexpr quint32 NormalColor = 0xFFFFFF;
    static constexpr quint32 PlainColor = 0xFBE3EA;
    static constexpr quint32 MarkColor = 0xDFBFFF;

    static void GotFocus(SmartTextBox& box, IPickList& list);
    static void KeyDown(SmartTextBox& box, IPickList& list, int& keyCode);
    static void KeyPress(SmartTextBox& box, IPickList& list, int& keyAscii, int startRow);
    static void LostFocus(SmartTextBox& box, IPickList& list);
    // A click on a row of the list: the row is the field's value, and a drop-down closes at once
    // (left open, it would lie over the fields beneath, where the next click picked another row).
    static void Clicked(SmartTextBox& box, IPickList& list);
    static QString Get(IPickList& list);
    // Why the field may not be left, however it is left (Enter, Tab, a click elsewhere): the
    // keys no name of the list begins with, which pick no row (not even the row an empty field
    // stands on); empty when none were refused, and for an empty grid cell, whose Enter leaves
    // the lines.
    static QString Refusal(const SmartTextBox& box);
    // Why a click on the field's own list picks none of its rows: keys no name begins with stand
    // (an empty grid cell's among them), and the list shows no row of the name typed. Empty when
    // a click may pick.
    static QString ClickRefusal(const SmartTextBox& box);
    static void Let(SmartTextBox& box, IPickList& list, const QString& value);
    // The field once a window opened from it (a master's Alt+C or F3) was left with nothing
    // new: its own text again with that text's row, or the first row a part of a name begins;
    // an empty field stands on the list's first shown row as when it got the focus, so that
    // its Enter picks that row and goes on.
    static void TakeBack(SmartTextBox& box, IPickList& list);

    // The first visible row at or after `from` that begins with `text` (case ignored); -1.
    static int FindVisible(const IPickList& list, const QString& text, int from);
    // The first visible row whose text equals `text` (case and surrounding blanks ignored).
    static int FindExact(const IPickList& list, const QString& text);
    // Every row normal and lavender, by one assignment.
    static void PlainColouring(IPickList& list);

private:
    // Marks the run of visible rows from `from` that begin with `text`; returns the first
    // and the last marked rows (0 when none).
    static void Highlight(IPickList& list, int from, const QString& text, int* firstMarked, int* lastMarked);
    // Marks the run from `row` that begins with `text` and scrolls it into view when it runs
    // past the list's bottom.
    static void MarkFrom(IPickList& list, int row, const QString& text);
    static void PageUp(IPickList& list);
    static void PageDown(IPickList& list);
    static int VisibleAtOrAbove(const IPickList& list, int row);
    static int VisibleAtOrBelow(const IPickList& list, int row);
    static int PageSize(const IPickList& list);
    // Whether the box still shows, untouched since it was entered, the whole text of the
    // list's current row.
    static bool ShowsEnteredRow(const SmartTextBox& box, const IPickList& list, const QString& kept);
};
