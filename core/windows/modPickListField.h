#pragma once
#include <QStringList>

class QWidget;
class SmartComboList;
class SmartTextBox;
enum class EntryFamily;

// A field that takes one item of a fixed list: the box (txtSmartCombo index) with its
// drop-down (vsfSmartCombo index), both children of the window. The box cannot be left while
// no item is chosen, and emptying it while it has the focus shows the list again.
namespace modPickListField {

// family: the entry operations the box follows (a fixed list by default, or master rows).
SmartTextBox* Make(QWidget* window, int index, int widthTwips);
SmartTextBox* Make(QWidget* window, int index, int widthTwips, EntryFamily family);
// Puts the items ("text" or "text|code") into the list in place of its rows.
void Fill(SmartComboList* list, const QStringList& items, int widthTwips);
// Lays every drop-down of the window under its box, above the other controls (when the
// window is shown).
void PlaceLists(QWidget* window);

} // namespace modPickListField
