#pragma once
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsString.h"

#include <QChar>
#include <QString>
#include <cmath>

// Reading and writing the texts of the invoice window's cells and lists, shared by the files
// of its handlers.
namespace modInvoiceCells {

// The number a cell's text starts with: an empty text, a lone point or a text without a
// number reads 0.
inline double Number(const QString& text)
{
    return clsEntryNumber::Leading(text.trimmed());
}

// That number rounded to a whole one (a master's code in a list or cell).
inline long Whole(const QString& text)
{
    return long(std::lround(Number(text)));
}

// An amount as the cells show it, "#0.00".
inline QString Money(double value)
{
    return DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2);
}

// The first row of the window's pick lists, choosing none.
inline QString NoneRow()
{
    return QString(QChar(20)) + QStringLiteral(" None");
}

} // namespace modInvoiceCells
