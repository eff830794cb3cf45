#pragma once
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class dbRecordset;
class SmartComboList;
class VSFlexPickList;

// Puts the rows of a master pick-list loader into the drop-down of a pick-list field. Every
// column of the loader becomes a column of the list (column 0 the text shown, column 1 the
// master's code); the list's former rows, current row and marks go. The record set is read
// from its first row whatever its position, and left where it ends.
namespace modPickListFill {

// Returns the number of rows the list now holds; a null record set empties the list.
int Fill(SmartComboList& list, dbRecordset* rows);
// Only the first `columns` columns of the loader (a list that reads no further ones): fewer
// texts to make for a list of many thousand masters.
int Fill(SmartComboList& list, dbRecordset* rows, int columns);
int Fill(VSFlexPickList& list, dbRecordset* rows);
inline int Fill(SmartComboList& list, const std::shared_ptr<dbRecordset>& rows) { return Fill(list, rows.get()); }
inline int Fill(VSFlexPickList& list, const std::shared_ptr<dbRecordset>& rows) { return Fill(list, rows.get()); }

// The rows of `load` (a master pick-list loader), read now and again whenever the company's
// masters changed as the field is entered (SmartComboList::ReadWith), by this computer or
// another: a list offers what the company holds when it opens. `after` puts the window's own
// rows and widths on each reading.
int Fill(SmartComboList& list, std::function<std::shared_ptr<dbRecordset>()> load,
         std::function<void(SmartComboList&)> after = {});

// The rows of the item loader, already sorted as the list shows them.
int Fill(SmartComboList& list, const QList<QStringList>& rows);
int Fill(VSFlexPickList& list, const QList<QStringList>& rows);

} // namespace modPickListFill
