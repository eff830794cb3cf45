#pragma once
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsString.h"
#include "modInvoiceColumns.h"
#include "SmartComboList.h"
#include "modPickListFill.h"
#include "PickListLayout.h"
#include "ui/VSFlexGrid.h"

#include <QChar>
#include <QScrollBar>
#include <QWidget>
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

// A quantity as the cells show it: the open company's quantity format and decimals.
inline QString Quantity(double value)
{
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    return DataManager().String1().RoundIt(value, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"),
                                           inventory ? inventory->QtyDecimalPlace() : 2);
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

// Puts a master loader's rows into a pick list; with none, the " None" row above them, with
// noneCode as its code.
inline void FillList(SmartComboList* list, const std::shared_ptr<dbRecordset>& rows, bool withNone = false,
                     const QString& noneCode = QStringLiteral("0"))
{
    if (!list)
        return;
    modPickListFill::Fill(*list, rows);
    if (withNone)
        list->AddItem(NoneRow() + QLatin1Char('|') + noneCode, 0);
}

// The same of a loader's rows read again whenever the company's masters changed (see
// modPickListFill::Fill).
inline void FillList(SmartComboList* list, std::function<std::shared_ptr<dbRecordset>()> load, bool withNone = false,
                     const QString& noneCode = QStringLiteral("0"))
{
    if (!list)
        return;
    std::function<void(SmartComboList&)> after;
    if (withNone)
        after = [noneCode](SmartComboList& filled) { filled.AddItem(NoneRow() + QLatin1Char('|') + noneCode, 0); };
    modPickListFill::Fill(*list, std::move(load), std::move(after));
}

// An item list with its " None" row: `load` gives the rows (kept in `rows`, which the window
// reads its items from), read now and again whenever the company's masters changed, as its
// cell is entered (SmartComboList::ReadAsStored).
inline void ReadItemList(SmartComboList* list, std::shared_ptr<dbRecordset>& rows,
                         std::function<std::shared_ptr<dbRecordset>()> load)
{
    const auto read = [list, &rows, load = std::move(load)] {
        rows = load();
        FillList(list, rows, true);
    };
    if (list)
        list->ReadWith(read);
    else
        read();
}

// Puts rows into a pick list laid out as the records lay it out: each column's width (none for
// a hidden one), and the list as wide as its columns when they need more room than its box.
inline void FillList(SmartComboList* list, const QList<QStringList>& rows, const PickListLayout& layout)
{
    if (!list)
        return;
    modPickListFill::Fill(*list, rows);
    // The layout's columns, also when no row fills them yet.
    if (list->Cols() < int(layout.columns.size()))
        list->setCols(int(layout.columns.size()));
    int twips = 0;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const int width = layout.columns[c].hidden ? 0 : layout.columns[c].width;
        list->setColWidth(int(c), width);
        twips += width;
    }
    const int pixels =
        twips / VSFlexGrid::TwipsPerPixel + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    if (twips > 0 && list->width() < pixels)
        list->setFixedWidth(pixels);
}

// A header field and its caption shown or hidden together.
inline void ShowCaptioned(QWidget* field, QWidget* caption, bool shown)
{
    if (field)
        field->setVisible(shown);
    if (caption)
        caption->setVisible(shown);
}

inline QString Flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A bill sundry's settings as one sundry line carries them (the columns after the amount).
struct SundrySettings
{
    QString type, on, percentOn, percentOnName, roundOffIn;
    long percentOnCode = 0, accountCode = 0;
    bool onTaxableItem = false;
    long salesAccCode = 0, purchAccCode = 0;
    QString percentCalculate;
    bool postInSale = false, postInPurc = false, canChange = false;
};

inline void PutSundrySettings(VSFlexGrid& g, int r, const SundrySettings& s)
{
    namespace S = modInvoiceColumns::Sundry;
    auto plain = [](long value) { return clsEntryNumber::Plain(value); };
    g.setTextMatrix(r, S::Type, s.type);
    g.setTextMatrix(r, S::On, s.on);
    g.setTextMatrix(r, S::PercentOn, s.percentOn);
    g.setTextMatrix(r, S::PercentOnName, s.percentOnName);
    g.setTextMatrix(r, S::RoundOffIn, s.roundOffIn);
    g.setTextMatrix(r, S::PercentOnCode, plain(s.percentOnCode));
    g.setTextMatrix(r, S::AccountCode, plain(s.accountCode));
    g.setTextMatrix(r, S::OnTaxableItem, Flag(s.onTaxableItem));
    g.setTextMatrix(r, S::SalesAccCode, plain(s.salesAccCode));
    g.setTextMatrix(r, S::PurchAccCode, plain(s.purchAccCode));
    g.setTextMatrix(r, S::PercentCalculate, s.percentCalculate);
    g.setTextMatrix(r, S::PostInSale, Flag(s.postInSale));
    g.setTextMatrix(r, S::PostInPurc, Flag(s.postInPurc));
    g.setTextMatrix(r, S::CanChangeAtInvoicing, Flag(s.canChange));
}

} // namespace modInvoiceCells
