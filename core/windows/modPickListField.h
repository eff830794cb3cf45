#pragma once
#include <QStringList>
#include <QVariantMap>
#include <functional>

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
// F3 or Alt+C (alone) in a pick field: the key that makes a new master of the field's kind.
bool IsCreateMasterKey(int KeyCode, int Shift);
// Opens the master window (after the user's right to it, as its menu gives it) over the owner
// as a sub-form; then reload re-reads the field's list, and the field takes the master saved
// there (else its own text again, so that its row stays current). An error is reported under
// the owner's name and procedure.
void CreateMaster(QWidget* owner, SmartTextBox& field, const QString& window, QVariantMap properties,
                  const std::function<void()>& reload, const QString& procedure);

} // namespace modPickListField
