/*
 * Passes field events and value requests on to clsTextEntry for typed text and to clsPickListEntry
 * for pick lists, and catches what they throw. The operations named after a family have that
 * family fixed in their code and take the pick list from the caller, while the unprefixed ones
 * read both from the box. Either way the call runs inside Guard, which reports a failure under the
 * operation's name through Report; only the plain text of a box with no family is read and set
 * outside it. The remembered date is static and so shared by the fields; in this code only
 * ResetState writes it.
 */
#include "modEntryFunction.h"

#include "IPickList.h"
#include "SmartTextBox.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsPickListEntry.h"
#include "clsTextEntry.h"
#include "dvError.h"

namespace {

// Runs inside Guard's catch blocks, so the exception is still the current one while ErrorHandler
// works. Called from anywhere else, there would be no current exception to look at.
void Report(const QString& procedure)
{
    const QString module = QStringLiteral("modEntryFunction");
    // DataManager() is asked only once HasDataManager() has confirmed it. Otherwise a local
    // clsError does the work, so a failure without a data manager is reported too.
    if (HasDataManager()) {
        DataManager().Error().ErrorHandler(module, procedure);
    } else {
        clsError reporter;
        reporter.ErrorHandler(module, procedure);
    }
}

// Runs one operation, handing a failure to the error handler under the operation's name.
// A disconnected object is passed over in silence.
template <class Operation>
void Guard(const QString& procedure, Operation operation)
{
    // The operation runs at once, while the caller's frame is alive, which is why the lambdas
    // below may capture by reference. Key codes changed and results assigned inside it therefore
    // reach the caller. Keeping the operation for later would leave those references dangling.
    try {
        operation();
    } catch (const dvError& e) {
        // dvError has to be caught ahead of the catch-all, because only here can its number be
        // read. After a Disconnected error a Get returns the same empty value as after a reported
        // failure, so the result doesn't show which one happened.
        if (e.Number() != dvErr::Disconnected)
            Report(procedure);
    } catch (...) {
        Report(procedure);
    }
}

} // namespace

// Puts the shared date parts back to their initial zeros, for the date fields of all windows at
// once.
void modEntryFunction::ResetState()
{
    EntryDay = 0;
    EntryMonth = 0;
    EntryYear = 0;
}

// The flag true stands for the windowless family, and TextBox1_GotFocuse passes false. The same
// flag separates the two families in Get, Let, ValidateDate and ShowDateFormat, so a swapped flag
// gives a field the other family's behaviour.
void modEntryFunction::TextBox_GotFocuse(SmartTextBox& Field)
{
    Guard(QStringLiteral("TextBox_GotFocuse"), [&] { clsTextEntry::GotFocus(Field, true); });
}

// Needs no family flag: both text families share one key handling and differ only in the name
// reported. KeyCode is a reference, so a change made by clsTextEntry is seen by the caller.
void modEntryFunction::TextBox_KeyDown(SmartTextBox& Field, int& KeyCode, int)
{
    Guard(QStringLiteral("TextBox_KeyDown"), [&] { clsTextEntry::KeyDown(Field, KeyCode); });
}

void modEntryFunction::TextBox_KeyPress(SmartTextBox& Field, int& KeyAscii)
{
    Guard(QStringLiteral("TextBox_KeyPress"), [&] { clsTextEntry::KeyPress(Field, KeyAscii); });
}

void modEntryFunction::TextBox_LostFocuse(SmartTextBox& Field)
{
    Guard(QStringLiteral("TextBox_LostFocuse"), [&] { clsTextEntry::LostFocus(Field); });
}

// The result starts as an invalid QVariant and is assigned only when clsTextEntry::Get returns, so
// a failure can't leave a half-made value.
QVariant modEntryFunction::TextBox_Get(SmartTextBox& Field)
{
    QVariant result;
    Guard(QStringLiteral("TextBox_Get"), [&] { result = clsTextEntry::Get(Field, true); });
    return result;
}

void modEntryFunction::TextBox_Let(SmartTextBox& Field, const QVariant& Value)
{
    Guard(QStringLiteral("TextBox_Let"), [&] { clsTextEntry::Let(Field, Value, true); });
}

void modEntryFunction::TextBox1_GotFocuse(SmartTextBox& Field)
{
    Guard(QStringLiteral("TextBox1_GotFocuse"), [&] { clsTextEntry::GotFocus(Field, false); });
}

void modEntryFunction::TextBox1_KeyDown(SmartTextBox& Field, int& KeyCode, int)
{
    Guard(QStringLiteral("TextBox1_KeyDown"), [&] { clsTextEntry::KeyDown(Field, KeyCode); });
}

void modEntryFunction::TextBox1_KeyPress(SmartTextBox& Field, int& KeyAscii)
{
    Guard(QStringLiteral("TextBox1_KeyPress"), [&] { clsTextEntry::KeyPress(Field, KeyAscii); });
}

void modEntryFunction::TextBox1_LostFocuse(SmartTextBox& Field)
{
    Guard(QStringLiteral("TextBox1_LostFocuse"), [&] { clsTextEntry::LostFocus(Field); });
}

QVariant modEntryFunction::TextBox1_Get(SmartTextBox& Field)
{
    QVariant result;
    Guard(QStringLiteral("TextBox1_Get"), [&] { result = clsTextEntry::Get(Field, false); });
    return result;
}

void modEntryFunction::TextBox1_Let(SmartTextBox& Field, const QVariant& Value)
{
    Guard(QStringLiteral("TextBox1_Let"), [&] { clsTextEntry::Let(Field, Value, false); });
}

// After a failure the caller gets a null string, not the amount as it was passed in.
QString modEntryFunction::ChangeInCurrencyFormat(const QString& strAmount)
{
    QString result;
    Guard(QStringLiteral("ChangeInCurrencyFormat"), [&] { result = clsTextEntry::ChangeInCurrencyFormat(strAmount); });
    return result;
}

// The result is false before the check starts, so an exception during validation counts as a
// refused date. The return value alone doesn't tell the two apart.
bool modEntryFunction::ValidateDate(SmartTextBox& Field)
{
    bool result = false;
    Guard(QStringLiteral("ValidateDate"), [&] { result = clsTextEntry::ValidateDate(Field, true, true); });
    return result;
}

// Differs from ValidateDate in the family flag only; the last argument is true in both.
bool modEntryFunction::ValidateDate1(SmartTextBox& Field)
{
    bool result = false;
    Guard(QStringLiteral("ValidateDate1"), [&] { result = clsTextEntry::ValidateDate(Field, false, true); });
    return result;
}

void modEntryFunction::ShowDateFormat(SmartTextBox& Field)
{
    Guard(QStringLiteral("ShowDateFormat"), [&] { clsTextEntry::ShowDateFormat(Field, true); });
}

void modEntryFunction::ShowDateFormat1(SmartTextBox& Field)
{
    Guard(QStringLiteral("ShowDateFormat1"), [&] { clsTextEntry::ShowDateFormat(Field, false); });
}

namespace {

// The name a family's operations are reported under, and whether it is a pick list.
QString FamilyPrefix(EntryFamily family)
{
    // A family without a case here ends at the null string, and its operations would be reported
    // as "_Get" or "_Let" with nothing in front. None takes that way.
    switch (family) {
    case EntryFamily::TextBox: return QStringLiteral("TextBox");
    case EntryFamily::TextBox1: return QStringLiteral("TextBox1");
    case EntryFamily::DataCombo: return QStringLiteral("DataCombo");
    case EntryFamily::ComboBox: return QStringLiteral("ComboBox");
    case EntryFamily::DataCombo1: return QStringLiteral("DataCombo1");
    case EntryFamily::ComboBox1: return QStringLiteral("ComboBox1");
    case EntryFamily::None: break;
    }
    return {};
}

// Chooses the branch in the operations below. False alone doesn't mean a pick list, since None
// gives false too; Get, Let and TakeBack therefore test None separately.
bool IsTextFamily(EntryFamily family)
{
    return family == EntryFamily::TextBox || family == EntryFamily::TextBox1;
}

} // namespace

// A TextBox1 box, for example, gives the name "TextBox1_GotFocuse" and windowless false, and so
// runs just as TextBox1_GotFocuse does. A pick-list box that has no list yet is passed over,
// because the lambda dereferences List().
void modEntryFunction::GotFocus(SmartTextBox& Box)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_GotFocuse");
    const bool windowless = Box.Family() == EntryFamily::TextBox;
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { clsTextEntry::GotFocus(Box, windowless); });
    else if (Box.List())
        Guard(name, [&] { clsPickListEntry::GotFocus(Box, *Box.List()); });
}

void modEntryFunction::KeyDown(SmartTextBox& Box, int& KeyCode, int)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_KeyDown");
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { clsTextEntry::KeyDown(Box, KeyCode); });
    else if (Box.List())
        Guard(name, [&] { clsPickListEntry::KeyDown(Box, *Box.List(), KeyCode); });
}

// The -1 is the default StartRow of the named KeyPress operations, so a box's own key events act
// like a window's call that gives no start row.
void modEntryFunction::KeyPress(SmartTextBox& Box, int& KeyAscii)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_KeyPress");
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { clsTextEntry::KeyPress(Box, KeyAscii); });
    else if (Box.List())
        Guard(name, [&] { clsPickListEntry::KeyPress(Box, *Box.List(), KeyAscii, -1); });
}

void modEntryFunction::LostFocus(SmartTextBox& Box)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_LostFocuse");
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { clsTextEntry::LostFocus(Box); });
    else if (Box.List())
        Guard(name, [&] { clsPickListEntry::LostFocus(Box, *Box.List()); });
}

// None is tested before the list, so a box of no family gives its plain text even if it holds a
// list. That read stands outside Guard, and an exception from it would reach the caller.
QVariant modEntryFunction::Get(SmartTextBox& Box)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_Get");
    const bool windowless = Box.Family() == EntryFamily::TextBox;
    // Two kinds of empty result are possible: a pick-list box without a list gives a QVariant
    // holding a null string, while a trapped failure leaves the QVariant invalid. toString() is
    // empty for both, isValid() differs.
    QVariant result;
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { result = clsTextEntry::Get(Box, windowless); });
    else if (Box.Family() == EntryFamily::None)
        result = Box.Text();
    else if (Box.List())
        Guard(name, [&] { result = clsPickListEntry::Get(*Box.List()); });
    else
        result = QString();
    return result;
}

// Tests the families in the same order as Get. Pick lists and plain boxes take the value as text,
// so the number 12 arrives as "12". A pick-list box without a list drops the value and reports
// nothing.
void modEntryFunction::Let(SmartTextBox& Box, const QVariant& Value)
{
    const QString name = FamilyPrefix(Box.Family()) + QStringLiteral("_Let");
    const bool windowless = Box.Family() == EntryFamily::TextBox;
    if (IsTextFamily(Box.Family()))
        Guard(name, [&] { clsTextEntry::Let(Box, Value, windowless); });
    else if (Box.Family() == EntryFamily::None)
        Box.setText(Value.toString());
    else if (Box.List())
        Guard(name, [&] { clsPickListEntry::Let(Box, *Box.List(), Value.toString()); });
}

// The tests on the family keep text fields and plain boxes out, and the one on List() must come
// before it is dereferenced. A failure is reported under the Let name, for example
// "DataCombo_Let", so TakeBack doesn't appear as a procedure name.
void modEntryFunction::TakeBack(SmartTextBox& Box)
{
    if (!IsTextFamily(Box.Family()) && Box.Family() != EntryFamily::None && Box.List())
        Guard(FamilyPrefix(Box.Family()) + QStringLiteral("_Let"), [&] { clsPickListEntry::TakeBack(Box, *Box.List()); });
}

// The four pick-list families from here on make the same clsPickListEntry calls and differ only in
// the name reported. They work on the list passed in, without looking at Box.List(). A change of
// behaviour made here instead of in clsPickListEntry has to be repeated in each family and in the
// unprefixed operations above.
void modEntryFunction::DataCombo_GotFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("DataCombo_GotFocuse"), [&] { clsPickListEntry::GotFocus(Box, List); });
}

void modEntryFunction::DataCombo_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int)
{
    Guard(QStringLiteral("DataCombo_KeyDown"), [&] { clsPickListEntry::KeyDown(Box, List, KeyCode); });
}

// StartRow goes through as given, where the unprefixed KeyPress can only pass -1.
void modEntryFunction::DataCombo_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow)
{
    Guard(QStringLiteral("DataCombo_KeyPress"), [&] { clsPickListEntry::KeyPress(Box, List, KeyAscii, StartRow); });
}

void modEntryFunction::DataCombo_LostFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("DataCombo_LostFocuse"), [&] { clsPickListEntry::LostFocus(Box, List); });
}

// The box isn't consulted: the value comes from the list alone. A failure leaves a null string,
// which isEmpty() can't tell from an empty value.
QString modEntryFunction::DataCombo_Get(SmartTextBox&, IPickList& List)
{
    QString result;
    Guard(QStringLiteral("DataCombo_Get"), [&] { result = clsPickListEntry::Get(List); });
    return result;
}

void modEntryFunction::DataCombo_Let(SmartTextBox& Box, IPickList& List, const QString& Value)
{
    Guard(QStringLiteral("DataCombo_Let"), [&] { clsPickListEntry::Let(Box, List, Value); });
}

// Whether the rows are masters or fixed items makes no difference to this code, which sees the
// list only as an IPickList.
void modEntryFunction::ComboBox_GotFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("ComboBox_GotFocuse"), [&] { clsPickListEntry::GotFocus(Box, List); });
}

void modEntryFunction::ComboBox_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int)
{
    Guard(QStringLiteral("ComboBox_KeyDown"), [&] { clsPickListEntry::KeyDown(Box, List, KeyCode); });
}

void modEntryFunction::ComboBox_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow)
{
    Guard(QStringLiteral("ComboBox_KeyPress"), [&] { clsPickListEntry::KeyPress(Box, List, KeyAscii, StartRow); });
}

void modEntryFunction::ComboBox_LostFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("ComboBox_LostFocuse"), [&] { clsPickListEntry::LostFocus(Box, List); });
}

QString modEntryFunction::ComboBox_Get(SmartTextBox&, IPickList& List)
{
    QString result;
    Guard(QStringLiteral("ComboBox_Get"), [&] { result = clsPickListEntry::Get(List); });
    return result;
}

void modEntryFunction::ComboBox_Let(SmartTextBox& Box, IPickList& List, const QString& Value)
{
    Guard(QStringLiteral("ComboBox_Let"), [&] { clsPickListEntry::Let(Box, List, Value); });
}

// Unlike the text families, the standard boxes pass no flag here, so clsPickListEntry isn't told
// by its arguments which family is calling.
void modEntryFunction::DataCombo1_GotFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("DataCombo1_GotFocuse"), [&] { clsPickListEntry::GotFocus(Box, List); });
}

void modEntryFunction::DataCombo1_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int)
{
    Guard(QStringLiteral("DataCombo1_KeyDown"), [&] { clsPickListEntry::KeyDown(Box, List, KeyCode); });
}

void modEntryFunction::DataCombo1_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow)
{
    Guard(QStringLiteral("DataCombo1_KeyPress"), [&] { clsPickListEntry::KeyPress(Box, List, KeyAscii, StartRow); });
}

void modEntryFunction::DataCombo1_LostFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("DataCombo1_LostFocuse"), [&] { clsPickListEntry::LostFocus(Box, List); });
}

QString modEntryFunction::DataCombo1_Get(SmartTextBox&, IPickList& List)
{
    QString result;
    Guard(QStringLiteral("DataCombo1_Get"), [&] { result = clsPickListEntry::Get(List); });
    return result;
}

void modEntryFunction::DataCombo1_Let(SmartTextBox& Box, IPickList& List, const QString& Value)
{
    Guard(QStringLiteral("DataCombo1_Let"), [&] { clsPickListEntry::Let(Box, List, Value); });
}

void modEntryFunction::ComboBox1_GotFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("ComboBox1_GotFocuse"), [&] { clsPickListEntry::GotFocus(Box, List); });
}

void modEntryFunction::ComboBox1_KeyDown(SmartTextBox& Box, IPickList& List, int& KeyCode, int)
{
    Guard(QStringLiteral("ComboBox1_KeyDown"), [&] { clsPickListEntry::KeyDown(Box, List, KeyCode); });
}

void modEntryFunction::ComboBox1_KeyPress(SmartTextBox& Box, IPickList& List, int& KeyAscii, int StartRow)
{
    Guard(QStringLiteral("ComboBox1_KeyPress"), [&] { clsPickListEntry::KeyPress(Box, List, KeyAscii, StartRow); });
}

void modEntryFunction::ComboBox1_LostFocuse(SmartTextBox& Box, IPickList& List)
{
    Guard(QStringLiteral("ComboBox1_LostFocuse"), [&] { clsPickListEntry::LostFocus(Box, List); });
}

QString modEntryFunction::ComboBox1_Get(SmartTextBox&, IPickList& List)
{
    QString result;
    Guard(QStringLiteral("ComboBox1_Get"), [&] { result = clsPickListEntry::Get(List); });
    return result;
}

// Value must already be text; a caller holding a QVariant converts it first, as Let does with
// toString().
void modEntryFunction::ComboBox1_Let(SmartTextBox& Box, IPickList& List, const QString& Value)
{
    Guard(QStringLiteral("ComboBox1_Let"), [&] { clsPickListEntry::Let(Box, List, Value); });
}
