/*
 * Lists the vouchers of one kind in a grid and lets the user open, copy, create, delete and print
 * them from there. The form type number selects a layout through LayoutOf, and the columns, the
 * query, the code column and the print routine follow from that layout. LoadReport clears the
 * window and fills it again from the shared filter members (series, material centre, number range,
 * options); the commands change those members or the stored data and then call ReLoadDisplayData.
 * A row has two sides, the cell texts and a clsReportRow with its kind, code, date and amounts,
 * and sorting, printing and deletion read the second.
 */
#include "frmDisplayVoucher.h"
#include "clsUserAction.h"
#include "modAmountColumns.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsGridPrintRows.h"
#include "clsReportPrintFile.h"
#include "clsVoucherListPrint.h"
#include "clsWindowOpener.h"
#include "dbRecordset.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modEntryWindows.h"
#include "modReportText.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QKeyEvent>
#include <charconv>
#include <QLabel>

namespace {

// The columns of the invoice and accounting voucher layout.
namespace vchcol {
// These numbers are both grid columns and query fields: FormatVoucherList copies field f into
// column f. A change here needs the same change in the SetColumns call and in the field order of
// the query.
constexpr int Date = 0, Number = 1, Particulars = 2, Amount = 3, Code = 4, DueDate = 5, Narration = 6;
// Two more than the named columns: the last two are hidden and only carry what the query returns
// in fields 7 and 8.
constexpr int Count = 9;
} // namespace vchcol

// The hidden last column of the production layout. The voucher code is written there on every
// line, also on lines whose date and number are blank.
constexpr int kProductionCode = 7;
// The columns of the forms layout.
namespace formcol {
// Code and Form are hidden columns, the voucher's code and the form's name. Unlike the voucher
// layout, these cells are filled by name from a struct, so only the SetColumns order has to agree
// with the numbers.
constexpr int Date = 0, Number = 1, Party = 2, Narration = 3, Amount = 4, Code = 5, Form = 6;
constexpr int Count = 7;
} // namespace formcol
// In the stock transfer layout the column number is also the field number of the query, so these
// two constants are used to read the record as well as to write the cell.
constexpr int kTransferCode = 7;
constexpr int kTransferQty = 5;

// Returns an invalid date for empty or unreadable text; callers that need a real date test
// isValid() themselves.
QDate DayFirst(const QString& text)
{
    // The list's own dates ("15-06-2007", as its query formats them) are read digit by digit:
    // a list of a year's vouchers reads one a row, and the pattern parser costs a fifth of it.
    if (text.size() == 10 && text[2] == QLatin1Char('-') && text[5] == QLatin1Char('-')) {
        // The digits gather into day, month and year, with the part stepping on at the two dashes:
        // "15-06-2007" gives 15, 6 and 2007 and so QDate(2007, 6, 15). A date that does not exist,
        // such as "31-02-2007", comes out as an invalid QDate.
        int value[3] = {0, 0, 0};
        bool digits = true;
        for (int i = 0, part = 0; i < 10 && digits; ++i) {
            if (i == 2 || i == 5) {
                ++part;
                continue;
            }
            const char16_t c = text[i].unicode();
            // A character that is no digit still enters the sum here, but it also ends the loop
            // and the sum is then dropped, so the parser below gets the whole text.
            digits = c >= u'0' && c <= u'9';
            value[part] = value[part] * 10 + (c - u'0');
        }
        if (digits)
            return QDate(value[2], value[1], value[0]);
    }
    // Takes text of another length, such as a date with blanks around it, and text with something
    // other than digits between the dashes.
    return QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
}

// An amount as the list's query formats it ("-1234.50") read without QString::toDouble's
// general parser; both round the decimal text correctly, so the value is the same. Any other
// text takes toDouble.
double AmountOf(const QString& text)
{
    // Text of 40 characters or more never reaches the buffer. No terminating zero is needed, since
    // from_chars is given the end of the text.
    char ascii[40];
    const qsizetype n = text.size();
    bool plain = n > 0 && n < qsizetype(sizeof ascii);
    for (qsizetype i = 0; i < n && plain; ++i) {
        const char16_t c = text[i].unicode();
        plain = (c >= u'0' && c <= u'9') || c == u'.' || (c == u'-' && i == 0);
        ascii[i] = char(c);
    }
    if (plain) {
        double value = 0;
        const auto read = std::from_chars(ascii, ascii + n, value);
        // The whole text must have been used up. "1.2.3" passes the character test, but from_chars
        // stops at the second point, so the result 1.2 is not accepted.
        if (read.ec == std::errc() && read.ptr == ascii + n)
            return value;
    }
    return text.toDouble();
}

// The whole number at the start of a cell's text (0 for none).
qint32 LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // A minus sign is taken at the first position only: "125 A" gives 125, "-12" gives -12 and
    // "12-5" gives 12. A lone "-" or a number too large for an int gives 0, because toInt fails.
    while (end < t.size() && (t[end].isDigit() || (end == 0 && t[end] == QLatin1Char('-'))))
        ++end;
    return t.left(end).toInt();
}

QString Grouped(double value, int decimals, bool blankZero)
{
    // The lower bound has to come before the cast: a negative number of decimals, say -1, would
    // turn into 255 as a quint8.
    return DataManager().String1().ChangeInThousand(value, quint8(std::max(0, decimals)), blankZero);
}

} // namespace

frmDisplayVoucher::frmDisplayVoucher(QWidget* owner) : frmReportWindow(owner, "frmDisplayVoucher")
{
    // The labels above and below the grid count the rows out of view.
    setCountMoreRows(true);
    setSelectionCaption(SelectionCaptionPlace::OverGridRight, true);
    PlaceAtTopRight(2);
    PlaceAtRight(3, 0);
    PlaceAtRight(4, 1);
    PlaceAtRight(5, 2);
    for (int i : {2, 3, 4, 5})
        Label(i)->show();
    Label(3)->clear();
    Label(2)->clear();
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // A double click is turned into a Return key press and takes the same path through
        // ListKey, so both keep the same refusals and rights checks. The event is handed over by a
        // direct call, not posted, so it can live on the stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        try {
            ListKey(&enter);
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
}

// ---- types ---------------------------------------------------------------------------------

bool frmDisplayVoucher::IsInvoiceType(int t)
{
    // The kinds read from and deleted through m_invoices in the voucher layout. Stock transfer (5)
    // and production (6) also use m_invoices but have their own layouts, so they are not counted
    // here.
    return (t >= 2 && t <= 4) || (t >= 9 && t <= 13) || (t >= 31 && t <= 34);
}

bool frmDisplayVoucher::IsAccountingType(int t)
{
    // The kinds kept by m_vouchers. The set must not overlap with IsInvoiceType, since the loading
    // code tests for invoices first while the deleting code tests for accounting first.
    return (t >= 14 && t <= 19) || (t >= 27 && t <= 30);
}

frmDisplayVoucher::Layout frmDisplayVoucher::LayoutOf(int t)
{
    // The order of the tests does not matter, as no type satisfies two of them. A new type number
    // needs a place here, in HeadingOf and, if it is bar coded, in BarCodeList.
    if (IsInvoiceType(t) || IsAccountingType(t))
        return Layout::Voucher;
    if (t == 5)
        return Layout::StockTransfer;
    if (t == 6)
        return Layout::Production;
    if (t == 21 || t == 22)
        return Layout::Forms;
    // Types 23 and 24 end here although HeadingOf has a title for them: they get a window with a
    // lone Date column and no rows, and CanPrint answers false.
    return Layout::None;
}

// An empty result marks an unknown type; CheckFormType relies on that to tell valid types from
// others.
QString frmDisplayVoucher::HeadingOf(int t)
{
    switch (t) {
    case 2: return QStringLiteral("List Of Purchase Invoice");
    case 3: return QStringLiteral("List Of Sales Return Invoice");
    case 4: return QStringLiteral("List Of Approval Receipt Vouchers");
    case 5: return QStringLiteral("List Of Stock Transfer Vouchers");
    case 6: return QStringLiteral("List Of Production Voucher");
    case 9: return QStringLiteral("List Of Sales Invoice");
    case 10: return QStringLiteral("List Of Purchase Return Invoice");
    case 11: return QStringLiteral("List Of Approval Issue Vouchers");
    case 12: return QStringLiteral("List Of Sales Order Vouchers");
    case 13: return QStringLiteral("List Of Purchase Order Vouchers");
    case 14: return QStringLiteral("List Of Receipt Vouchers");
    case 15: return QStringLiteral("List Of Contra Vouchers");
    case 16: return QStringLiteral("List Of Journal Vouchers");
    case 17: return QStringLiteral("List Of Debit Note Vouchers");
    case 18: return QStringLiteral("List Of Credit Note Vouchers");
    case 19: return QStringLiteral("List Of Payment Vouchers");
    case 21: return QStringLiteral("List Of Forms Received");
    case 22: return QStringLiteral("List Of Forms Issued");
    case 23: return QStringLiteral("List Of Consumpation Voucher");
    case 24: return QStringLiteral("List Of Job Work Voucher");
    case 27: return QStringLiteral("List Of Sales Vouchers");
    case 28: return QStringLiteral("List Of Purchase Vouchers");
    case 29: return QStringLiteral("List Of Sales Return Vouchers");
    case 30: return QStringLiteral("List Of Purchase Return Vouchers");
    case 31: return QStringLiteral("List Of Opening Stock Vouchers");
    case 32: return QStringLiteral("List Of Excesses Stock Vouchers");
    case 33: return QStringLiteral("List Of Shortage Stock Vouchers");
    case 34: return QStringLiteral("List Of Carrier Invoice");
    default: return QString();
    }
}

// Tells where the layout keeps the voucher's code in the grid. The answer is -1 for a type without
// a layout, which CurrentVoucherCode tests before it reads a cell.
int frmDisplayVoucher::VoucherCodeColumn(int t)
{
    switch (LayoutOf(t)) {
    case Layout::Voucher: return vchcol::Code;
    case Layout::StockTransfer: return kTransferCode;
    case Layout::Production: return kProductionCode;
    case Layout::Forms: return formcol::Code;
    default: return -1;
    }
}

QString frmDisplayVoucher::RangeCaption(int startingNumber, int endingNumber, const QDate& from, const QDate& to)
{
    // A starting number outranks the dates, and an ending number of 0 means open-ended: 5 and 20
    // give "From 5 To 20", 5 and 0 give "From 5 To End". With a starting number of 0 the ending
    // number is ignored and the dates are shown.
    if (startingNumber != 0)
        return QStringLiteral("From %1 To ").arg(startingNumber) +
               (endingNumber != 0 ? QString::number(endingNumber) : QStringLiteral("End"));
    return QStringLiteral("From ") + modReportText::CaptionDate(from) + QStringLiteral(" To ") +
           modReportText::CaptionDate(to);
}

// ---- loading -------------------------------------------------------------------------------

bool frmDisplayVoucher::SetUpReport()
{
    CheckFormType();
    return true;
}

void frmDisplayVoucher::CheckFormType()
{
    const QString heading = HeadingOf(FormType());
    if (heading.isEmpty())
        modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
    else
        SetTitle(heading);
    // Takes the text from the heading label, so for an unknown type the window keeps whatever
    // title the label already had.
    setWindowTitle(Label(0)->text());
}

// Runs for the first load and is written so that it can run again after any filter or type change:
// it sets the labels, empties the grid, and lets the layout's own routine set columns, query and
// rows.
void frmDisplayVoucher::LoadReport()
{
    const int type = FormType();
    const clsCompany& company = CompanyObject();
    // The configuration object may be null, so it is tested before the setting is read; without it
    // the list behaves as if no series were kept.
    const bool series = company.ConfigAccount() && company.ConfigAccount()->MaintainVoucherSeries();
    if (LayoutOf(type) == Layout::Forms)
        Label(2)->setText(QStringLiteral("Form Name : ") + m_seriesName);
    else
        Label(2)->setText(series ? QStringLiteral("Series : ") + m_seriesName : QString());
    ClearReport();
    // The count has to start from 0 on each load, as the layout routines only add to it.
    m_recordCount = 0;
    switch (LayoutOf(type)) {
    case Layout::Voucher:
        FormatVoucherList();
        break;
    case Layout::StockTransfer:
        FormatStockTransferList();
        break;
    case Layout::Production:
        SetProductionLayout();
        break;
    case Layout::Forms:
        SetFormsLayout();
        break;
    case Layout::None:
        SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter}});
        WriteCountLine(QStringLiteral(" Total Amount : 0.00"));
        break;
    }
    Label(1)->setText(RangeCaption(m_startingNumber, m_endingNumber, StartingDate(), EndingDate()));
    SetKeyHints();
    PlaceLabels();
    // Queued, so it runs once control is back in the event loop and not in the middle of loading.
    // With this window as the context object, the call is dropped if the window is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this] { UpdateMoreRows(); }, Qt::QueuedConnection);
}

// Reads m_recordCount as it stands, so it must be called after the rows have been added and
// counted.
void frmDisplayVoucher::WriteCountLine(const QString& total)
{
    Label(5)->setText(QStringLiteral("No of Display Records : %1").arg(m_recordCount) + QString(5, QLatin1Char(' ')) +
                      total);
}

void frmDisplayVoucher::FormatVoucherList()
{
    const int type = FormType();
    // The due date column is shown only under this option. Narrowing Particulars from 3500 to 2500
    // and Amount from 2000 to 1600 frees 1400, enough for the 1300 of the extra column.
    const bool due = m_options == QLatin1String("PAYMENT_DUE");
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Vch/Bill No"), 1500, flexAlignCenterCenter},
                {QStringLiteral("Particulares"), due ? 2500 : 3500},
                {QStringLiteral("Amount"), due ? 1600 : 2000, flexAlignRightCenter, false, flexDTCurrency},
                {QString(), 0, flexAlignGeneral, true},
                {QStringLiteral("Due Date"), 1300, flexAlignCenterCenter, !due},
                {QStringLiteral("Narration"), 1900},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    modAmountColumns::ShowGrouped(*Grid(), {vchcol::Amount}, 2);
    std::shared_ptr<dbRecordset> rs;
    // Only the invoice query takes the material centre and the options; for accounting vouchers
    // neither of them narrows the list.
    if (IsInvoiceType(type))
        rs = m_invoices.GetState(type, m_seriesCode, StartingDate(), EndingDate(), m_matCentreCode, m_startingNumber,
                                 m_endingNumber, m_options);
    else
        rs = m_vouchers.GetState(type, m_seriesCode, StartingDate(), EndingDate(), m_startingNumber, m_endingNumber);
    if (rs) {
        // Bounded on both sides: a query with fewer fields leaves the last cells empty, and one
        // with more does not write past the vector.
        const int fields = std::min(rs->FieldCount(), vchcol::Count);
        const bool invoices = IsInvoiceType(type);
        // One more than the records, for the totals row added after the loop.
        EditRows().Reserve(rs->RecordCount() + 1);
        for (; !rs->isEOF(); rs->MoveNext()) {
            std::vector<QString> cells(vchcol::Count);
            for (int f = 0; f < fields; ++f)
                if (!(invoices && f == vchcol::DueDate))
                    cells[size_t(f)] = rs->textValue(f);
            if (invoices) {
                const QDate due = rs->dateValue(vchcol::DueDate);
                cells[vchcol::DueDate] = due.isValid() ? modReportText::CellDate(due) : QString();
            }
            // Each record is a voucher of its own in this layout, so each row is an Entry. The
            // code, date and amount are kept here as values, so that later steps need not read
            // them back from the cell texts.
            clsReportRow line(clsReportRow::Entry, type, qint32(rs->intValue(vchcol::Code)));
            // The date and amount must be taken from the cells before AddReportRow, which is
            // handed the vector by move.
            line.setVchDate(DayFirst(cells[vchcol::Date]));
            line.setAmount(vchcol::Amount, AmountOf(cells[vchcol::Amount]));
            AddReportRow(std::move(cells), std::move(line));
            ++m_recordCount;
        }
    }
    const int totals = AddTotalsRow({vchcol::Amount});
    // AddTotalsRow gives a negative number when it added no row; the count line then shows 0.00
    // and no cell is read.
    const QString total = totals >= 0 ? Grid()->TextMatrix(totals, vchcol::Amount) : QStringLiteral("0.00");
    QString count = QStringLiteral(" Total Amount : ") + modAmountColumns::Grouped(total, 2);
    const clsCompany& company = CompanyObject();
    const bool barCodes = company.ConfigInventory() && company.ConfigInventory()->InvoiceBarCode();
    // Type 34 is an invoice type without bar codes; BarCodeList leaves it out too, so the hint and
    // the Alt+B key agree.
    if (barCodes && IsInvoiceType(type) && type != 34)
        count += QString(5, QLatin1Char(' ')) + QStringLiteral("Alt+B=>Print BarCode");
    WriteCountLine(count);
    RestoreWidths(QStringLiteral("Voucher"), true);
}

void frmDisplayVoucher::FormatStockTransferList()
{
    const clsCompany& company = CompanyObject();
    const int decimals = company.QtyDecimalPlace();
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Vch/Bill No"), 1500, flexAlignCenterCenter},
                {QStringLiteral("From"), 3200},
                {QStringLiteral("To"), 3200},
                {QStringLiteral("Item"), 3000},
                {QStringLiteral("Qty."), 1500, flexAlignRightCenter},
                {QStringLiteral("Unit"), 2200},
                {QString(), 0, -1, true}});
    const auto rs = m_invoices.GetState1(FormType(), m_seriesCode, StartingDate(), EndingDate(), m_matCentreCode,
                                         m_startingNumber, m_endingNumber, m_options);
    // Holds the code of the record before, to tell a voucher's first line from its further ones.
    // This works only while the lines of one voucher follow each other in the query result.
    qint32 previous = 0;
    double total = 0;
    if (rs) {
        const int fields = std::min(rs->FieldCount(), 8);
        for (; !rs->isEOF(); rs->MoveNext()) {
            std::vector<QString> cells(8);
            for (int f = 0; f < fields; ++f)
                cells[size_t(f)] = rs->Value(f).toString();
            const qint32 code = qint32(rs->Value(kTransferCode).toLongLong());
            const double qty = rs->Value(kTransferQty).toDouble();
            // A line's quantity in the plain quantity format; only the total row is grouped.
            cells[kTransferQty] = QString::number(qty, 'f', std::max(0, decimals));
            // With codes 12, 12, 15 the rows become Entry, Detail, Entry. A code of 0 never counts
            // as a further line, so lines without a code each keep their date and number.
            const bool further = code == previous && code != 0;
            clsReportRow line(further ? clsReportRow::Detail : clsReportRow::Entry, FormType(), code);
            // Must come before the cells are cleared: a further line shows no date but keeps it in
            // its clsReportRow, and so still sorts by date with its voucher.
            line.setVchDate(DayFirst(cells[0]));
            line.setAmount(kTransferQty, qty);
            // A voucher's date, number and centres stand on its first line only.
            if (further)
                for (int c = 0; c <= 3; ++c)
                    cells[size_t(c)].clear();
            else
                ++m_recordCount;
            previous = code;
            total += qty;
            AddReportRow(std::move(cells), std::move(line));
        }
    }
    QString count = QStringLiteral(" Total Qty : 0.00");
    // Read before the totals row is added, and less one for the heading row, so that neither is
    // counted.
    const int lines = Grid()->Rows() - 1;
    const int totals = AddTotalsRow({kTransferQty});
    if (totals >= 0) {
        // Replaces the text of the total cell with the sum kept in the loop, grouped and with the
        // company's quantity decimals; the count line then repeats that same text.
        Grid()->setTextMatrix(totals, kTransferQty, Grouped(total, decimals, false));
        count = QStringLiteral(" Total Qty : ") + Grid()->TextMatrix(totals, kTransferQty);
    }
    // Here the count shown is the number of item lines and not of vouchers: a transfer with three
    // items counts as 3.
    m_recordCount = std::max(0, lines);
    if (company.ConfigInventory() && company.ConfigInventory()->InvoiceBarCode())
        count += QString(5, QLatin1Char(' ')) + QStringLiteral("Alt+B=>Print BarCode");
    WriteCountLine(count);
    RestoreWidths(QStringLiteral("StkTrFr"), true);
}

void frmDisplayVoucher::SetProductionLayout()
{
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Vch No"), 1500, flexAlignCenterCenter},
                {QStringLiteral("Item Name"), 2500, flexAlignLeftCenter},
                {QStringLiteral("Qty Prod"), 1400, flexAlignRightCenter},
                {QStringLiteral("Unit"), 1000, flexAlignLeftCenter},
                {QStringLiteral("Qty Raw"), 1400, flexAlignRightCenter},
                {QStringLiteral("Unit"), 1000, flexAlignLeftCenter},
                {QString(), 0, -1, true}});
    RestoreWidths(QStringLiteral("VchProd"), true);
    const auto lines = m_invoices.GetStateProduction(FormType(), m_seriesCode, StartingDate(), EndingDate(),
                                                     m_matCentreCode, m_startingNumber, m_endingNumber);
    VSFlexGrid* grid = Grid();
    // As in the stock transfer list, a change of code begins a new voucher, so the lines of one
    // voucher must come one after another.
    qint32 previous = 0;
    for (const auto& item : lines) {
        if (!item)
            continue;
        const qint32 code = qint32(item->Code());
        std::vector<QString> cells(8);
        const bool starts = code != previous;
        // Date and number are written on the first line only. DeleteCurrentVoucher depends on
        // this: it takes an empty date cell as the sign of a further line.
        if (starts) {
            cells[0] = modReportText::CellDate(item->VchDate());
            cells[1] = item->VchNumber();
            ++m_recordCount;
            previous = code;
        }
        cells[2] = item->ItemName();
        cells[kProductionCode] = QString::number(code);
        const double qty = item->BilledQuantity();
        clsReportRow line(starts ? clsReportRow::Entry : clsReportRow::Detail, FormType(), code);
        line.setVchDate(item->VchDate());
        // The sign tells the side. A quantity of 12.5 goes to Qty Prod and its unit to column 4;
        // -12.5 goes to Qty Raw as 12.50 and its unit to column 6. The amount is stored without
        // the sign and under the column it is shown in, so sorting agrees with what is seen.
        if (qty >= 0) {
            cells[3] = Grouped(qty, 2, true);
            cells[4] = item->AccountName();
            line.setAmount(3, qty);
        } else {
            cells[5] = Grouped(-qty, 2, true);
            cells[6] = item->AccountName();
            line.setAmount(5, -qty);
        }
        const int row = AddReportRow(std::move(cells), std::move(line));
        if (item->IsCancelled()) {
            grid->setCell(flexcpForeColor, row, 0, row, grid->Cols() - 1, QColor(255, 0, 0));
            // The bold face is more than looks: WritePrintFile tells the printing code which rows
            // are cancelled by reading this property from column 0. Other rows must therefore not
            // be made bold.
            grid->setCell(flexcpFontBold, row, 0, row, grid->Cols() - 1, true);
            grid->setCell(flexcpFontItalic, row, 0, row, grid->Cols() - 1, true);
        }
    }
    WriteCountLine(QStringLiteral(" Total Amount : 0.00"));
}

void frmDisplayVoucher::SetFormsLayout()
{
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Form No."), 1300, flexAlignCenterCenter},
                {QStringLiteral("Party Name"), 3300},
                {QStringLiteral("Narration"), 2600},
                {QStringLiteral("Amount"), 1700, flexAlignRightCenter, false, flexDTCurrency},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    RestoreWidths(QStringLiteral("Form"), true);
    // The number range is not passed on, so this list is bounded by its dates and the chosen form
    // alone.
    const auto rows = m_forms.GetState(FormType(), m_seriesCode, StartingDate(), EndingDate());
    EditRows().Reserve(int(rows.size()));
    double total = 0;
    for (const auto& form : rows) {
        std::vector<QString> cells(formcol::Count);
        cells[formcol::Date] = modReportText::CellDate(form.VchDate);
        cells[formcol::Number] = form.FormNumber;
        cells[formcol::Party] = form.AccountName;
        cells[formcol::Narration] = form.Narration;
        cells[formcol::Amount] = Grouped(form.BillAmount, 2, true);
        cells[formcol::Code] = QString::number(form.Code);
        cells[formcol::Form] = form.FormName;
        clsReportRow line(clsReportRow::Entry, FormType(), form.Code);
        line.setVchDate(form.VchDate);
        line.setAmount(formcol::Amount, form.BillAmount);
        AddReportRow(std::move(cells), std::move(line));
        ++m_recordCount;
        // The sum is kept here because this layout adds no totals row; it appears only in the
        // count line.
        total += form.BillAmount;
    }
    WriteCountLine(QStringLiteral(" Total Amount : ") + Grouped(total, 2, false));
}

// Gives the number by which a row sorts in a column; false means that the row has none there, as
// in a text column.
bool frmDisplayVoucher::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    // The totals row never gets a key, so it is not ranked among the vouchers by its large amount.
    if (line.RowKind() == clsReportRow::Total)
        return false;
    if (column == 0 && line.VchDate().isValid()) {
        // The Julian day is a running count of days, so dates order correctly across months and
        // years, which the text "15-06-2007" would not.
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    // Only columns given to setAmount are found. A raw material line of 12.5 has the key 12.5 in
    // column 5 and none in column 3.
    for (const auto& [col, value] : line.Amounts())
        if (col == column) {
            key = value;
            return true;
        }
    return false;
}

void frmDisplayVoucher::SetKeyHints()
{
    const int t = FormType();
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    // The type ranges repeat those of BarCodeList, which decides whether Alt+B is taken; the two
    // must be changed together or the hint and the key will differ.
    const bool barCodes = inventory && inventory->InvoiceBarCode() &&
                          ((t >= 2 && t <= 5) || (t >= 9 && t <= 13) || (t >= 31 && t <= 33));
    const bool centres = inventory && inventory->MaintainMultiGodown();
    QString text = QStringLiteral("F2=>Date Range  F4=>Change Voucher  ");
    if (centres)
        text += QStringLiteral("F5=>Mat.Center  ");
    text += QStringLiteral("Alt+C=>Create Voucher  Alt+D=>Delete Voucher  ");
    if (barCodes)
        text += QStringLiteral("Alt+B=>BarCode  ");
    text += QStringLiteral("Ctrl+D=>DelAll");
    // The hint goes by the option alone, while ClearDueDate also asks for type 9.
    if (m_options == QLatin1String("PAYMENT_DUE"))
        text += QStringLiteral("  Ctl+Q=>Clear");
    SetHelpLine(text);
}

// ---- keys ----------------------------------------------------------------------------------

bool frmDisplayVoucher::ListKey(QKeyEvent* event)
{
    // The keypad flag is removed, so a key on the numeric keypad matches the same commands as its
    // twin on the main keyboard.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool none = shift == Qt::NoModifier;
    const bool alt = shift == Qt::AltModifier;
    const bool ctrl = shift == Qt::ControlModifier;
    // Enter and Space open the voucher whatever modifier is held with them.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // In multiple selection there is no single voucher to open, so the user is told how to
        // leave that mode. The key still counts as handled.
        if (RefusedInSelection())
            return true;
        // Under this option the sales list serves to enter serial numbers, so Enter leads to them
        // and not to the invoice; Alt+2 is not affected.
        if (m_options == QLatin1String("SERIAL_NUMBER") && FormType() == 9)
            OpenSerialNumbers();
        else
            OpenVoucher(false);
        return true;
    }
    if (key == Qt::Key_2 && alt) {
        if (!RefusedInSelection())
            OpenVoucher(true);
        return true;
    }
    if (key == Qt::Key_F2 && (none || alt)) {
        ChangePeriod();
        return true;
    }
    if (key == Qt::Key_F4 && none) {
        ChangeVoucherType();
        return true;
    }
    if (key == Qt::Key_F5 && none) {
        ChangeMatCentre();
        return true;
    }
    if (key == Qt::Key_D && alt) {
        DeleteCurrentVoucher();
        return true;
    }
    if (key == Qt::Key_D && ctrl) {
        DeleteAllVouchers();
        return true;
    }
    if (key == Qt::Key_Q && ctrl) {
        ClearDueDate();
        return true;
    }
    if ((key == Qt::Key_F3) || (key == Qt::Key_C && alt)) {
        CreateVoucher();
        return true;
    }
    // For a kind without bar codes the key is not taken and false is returned. For the others it
    // is taken even when the company setting is off, and PrintBarCodes then returns without doing
    // anything.
    if (key == Qt::Key_B && alt && BarCodeList(FormType())) {
        PrintBarCodes();
        return true;
    }
    if (key == Qt::Key_S && ctrl) {
        SwitchMultiSelection();
        return true;
    }
    return false;
}

// ---- printing ------------------------------------------------------------------------------

bool frmDisplayVoucher::CanPrint() const
{
    const Layout layout = LayoutOf(FormType());
    return layout != Layout::None;
}

bool frmDisplayVoucher::AskRight()
{
    return modWindowRights::MayListVouchers(FormType(), m_options);
}

bool frmDisplayVoucher::MayPrintOrExport()
{
    // Printing or exporting a list is the kind's Print item.
    return modWindowRights::MayVoucher(FormType(), modWindowRights::Action::Print);
}

bool frmDisplayVoucher::ReadyToPrint(bool preview)
{
    clsInformation& information = DataManager().Information();
    // Tested first, so an empty list gets its own message before the general checks of the base
    // class run.
    if (Grid()->Rows() <= Grid()->FixedRows()) {
        information.Message(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    if (!frmReportWindow::ReadyToPrint(preview))
        return false;
    const Layout layout = LayoutOf(FormType());
    // The lines kept free on a page differ by layout; the production list uses the same reserve as
    // the voucher list. The page length is refused here, before any printing starts.
    const int reserve = layout == Layout::StockTransfer ? clsVoucherListPrint::TransferReserve
                        : layout == Layout::Forms       ? clsVoucherListPrint::FormsReserve
                                                        : clsVoucherListPrint::Reserve;
    if (!clsReportPrintFile::PageLengthFits(reserve)) {
        information.Message(clsReportPrintFile::PageLengthMessage(reserve),
                            clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    return true;
}

void frmDisplayVoucher::PresetPrintOptions(QVariantMap& answers)
{
    // Only the voucher layout offers these three questions. The key names must match those read in
    // WritePrintFile; there, a key that is absent reads as false.
    if (LayoutOf(FormType()) != Layout::Voucher)
        return;
    answers[QStringLiteral("OptionCaption1")] = QStringLiteral("Print with Narration ?");
    answers[QStringLiteral("OptionValue1")] = false;
    answers[QStringLiteral("OptionCaption2")] = QStringLiteral("Print with Balance Summary ?");
    answers[QStringLiteral("OptionValue2")] = false;
    answers[QStringLiteral("OptionCaption3")] = QStringLiteral("Print with Place Name ?");
    answers[QStringLiteral("OptionValue3")] = false;
}

void frmDisplayVoucher::WritePrintFile(const PrintOptions& options)
{
    const clsGridPrintRows rows(*Grid());
    clsVoucherListPrint::Answers answers;
    answers.Narration = PrintAnswers().value(QStringLiteral("OptionValue1")).toBool();
    answers.BalanceSummary = PrintAnswers().value(QStringLiteral("OptionValue2")).toBool();
    answers.PlaceName = PrintAnswers().value(QStringLiteral("OptionValue3")).toBool();
    const bool transfer = LayoutOf(FormType()) == Layout::StockTransfer;
    const bool forms = LayoutOf(FormType()) == Layout::Forms;
    // Production falls through to vchcol::Amount, which is 3 and so the same column as its
    // produced quantity.
    const int column = transfer ? kTransferQty : forms ? formcol::Amount : vchcol::Amount;
    clsVoucherListPrint print(
        rows,
        [this, column](int row) {
            // The amount comes from the row's stored value and not from its cell, where grouping
            // would have to be undone. A row without a clsReportRow counts as 0.
            const clsReportRow* line = ReportRow(row);
            return line ? line->Amount(column) : 0.0;
        },
        options, answers, Label(1)->text());
    if (LayoutOf(FormType()) == Layout::Production) {
        const VSFlexGrid* grid = Grid();
        print.PrintProduction([grid](int row) { return grid->Cell(flexcpFontBold, row, 0).toBool(); });
    } else if (forms)
        print.PrintForms(m_seriesCode != 0, Label(2)->text());
    else if (transfer)
        print.PrintStockTransfer(EndingDate(), CompanyObject().QtyDecimalPlace());
    else
        print.Print();
}

// Gives 0 whenever no voucher stands under the cursor: an empty grid, the heading, the totals row
// or a type without a layout. Every command on a single voucher tests for that 0 before going on.
qint32 frmDisplayVoucher::CurrentVoucherCode() const
{
    const VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const int col = VoucherCodeColumn(FormType());
    if (col < 0 || row < grid->FixedRows() || row >= grid->Rows() || col >= grid->Cols())
        return 0;
    const clsReportRow* line = ReportRow(row);
    if (line && line->RowKind() == clsReportRow::Total)
        return 0;
    return LeadingNumber(grid->TextMatrix(row, col));
}

bool frmDisplayVoucher::RefusedInSelection()
{
    if (Grid()->SelectionMode() != flexSelectionListBox)
        return false;
    modGloble::ShowMessage(QStringLiteral("Press Ctrl+S for Disable Multi Selection"), clsInformation::IconStop,
                           clsInformation::StyleOk);
    return true;
}

void frmDisplayVoucher::OpenSerialNumbers()
{
    // The row is used only after the code proved non-zero, which also proves that the row lies
    // within the grid.
    const VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const qint32 code = CurrentVoucherCode();
    if (code == 0)
        return;
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("VchDate"), grid->TextMatrix(row, vchcol::Date)},
        {QStringLiteral("VchNumber"), grid->TextMatrix(row, vchcol::Number)},
        {QStringLiteral("AccountName"), grid->TextMatrix(row, vchcol::Particulars)},
        {QStringLiteral("Amount"), ReportRow(row) ? ReportRow(row)->Amount(vchcol::Amount) : 0.0},
        {QStringLiteral("VchCode"), code}};
    // The serial numbers change no figure of the list: it is not loaded again.
    clsWindowOpener::Open(QStringLiteral("frmTransSerialNumber"), properties, this);
}

void frmDisplayVoucher::OpenVoucher(bool secondCopy)
{
    const int type = FormType();
    const QString window = modEntryWindows::EntryWindowOf(type);
    const qint32 code = CurrentVoucherCode();
    if (window.isEmpty() || code == 0)
        return;
    // A copy is a new voucher; a change, a change of a stored one: the menus' rights decide.
    if (secondCopy ? !modWindowRights::MayEnterVoucher(type) : !modWindowRights::MayModifyVoucher(type))
        return;
    // The row is noted before the entry window opens, as the reload afterwards fills the grid
    // anew.
    setRememberedRow(Grid()->Row());
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                             {QStringLiteral("InvoiceCode"), code},
                                             {QStringLiteral("SubForm"), true}};
    // A form voucher has no copy of its own: Alt+2 opens it as Enter does.
    if (secondCopy && LayoutOf(type) != Layout::Forms)
        properties.emplace_back(QStringLiteral("SecondCopy"), true);
    // The list is loaded again only when Open returns true; CreateVoucher reloads whatever it
    // returns.
    if (clsWindowOpener::Open(window, properties, this))
        ReLoadDisplayData();
}

void frmDisplayVoucher::CreateVoucher()
{
    const int type = FormType();
    const QString window = modEntryWindows::EntryWindowOf(type);
    if (window.isEmpty() || !modWindowRights::MayEnterVoucher(type))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type}, {QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(window, properties, this);
    // A voucher saved in the entry window shows in the list when it falls in its range.
    ReLoadDisplayData();
}

bool frmDisplayVoucher::BarCodeList(int type)
{
    return (type >= 2 && type <= 5) || (type >= 9 && type <= 13) || (type >= 31 && type <= 33);
}

void frmDisplayVoucher::PrintBarCodes()
{
    const clsCompany& company = CompanyObject();
    // The key hint follows the same setting, but the key itself does not, so it has to be tested
    // again here.
    if (!(company.ConfigInventory() && company.ConfigInventory()->InvoiceBarCode()))
        return;
    const VSFlexGrid* grid = Grid();
    if (grid->Rows() <= grid->FixedRows())
        return;
    QDate from = StartingDate();
    QDate to = EndingDate();
    if (m_startingNumber != 0) {
        // A list by number has no period of its own: the dates of its vouchers are its range.
        from = QDate();
        to = QDate();
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            const clsReportRow* line = ReportRow(r);
            if (!line || !line->IsVoucher() || !line->VchDate().isValid())
                continue;
            // Each limit starts invalid and takes the first dated voucher, then widens: dates of
            // the 3rd, 1st and 9th of a month give a range from the 1st to the 9th. The whole grid
            // is searched, because the list may be sorted by another column.
            if (!from.isValid() || line->VchDate() < from)
                from = line->VchDate();
            if (!to.isValid() || line->VchDate() > to)
                to = line->VchDate();
        }
        // No voucher with a valid date means no range, so the window is not opened.
        if (!from.isValid())
            return;
    }
    const QString format = QStringLiteral("dd-MM-yyyy");
    clsWindowOpener::PropertyList properties{
        {QStringLiteral("WindowCaption"), QStringLiteral("Item Bar Codes for Vch Date :== from ") + from.toString(format)
                                              + QStringLiteral(" to ") + to.toString(format)},
        {QStringLiteral("FormType"), FormType()},
        {QStringLiteral("StartingDate"), from},
        {QStringLiteral("EndingDate"), to}};
    clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, this, QStringLiteral("Item Bar Codes"));
}

void frmDisplayVoucher::ChangePeriod()
{
    if (!AskNewPeriod())
        return;
    // The chosen dates rule from now on, also in a list that was opened by numbers.
    m_startingNumber = 0;
    m_endingNumber = 0;
    ReLoadDisplayData();
}

void frmDisplayVoucher::ChangeVoucherType()
{
    // The property list goes both ways: these values are handed to the window, and the loop below
    // reads the answers from the same list after Open returns.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), int(4)},
                                             {QStringLiteral("MasterCode1"), FormType()},
                                             {QStringLiteral("MasterName1"), QVariant()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    bool chosen = false;
    int type = FormType();
    QString name;
    for (const auto& [property, value] : properties) {
        if (property == QLatin1String("FormType"))
            chosen = value.toInt() == 0;
        else if (property == QLatin1String("MasterCode1"))
            type = value.toInt();
        else if (property == QLatin1String("MasterName1"))
            name = value.toString();
    }
    if (!chosen || type == FormType())
        return;
    // Another kind's list is that kind's List item.
    if (!modWindowRights::MayListVouchers(type, m_options))
        return;
    // Set only after the rights check and before the reload, since LoadReport derives the layout
    // and the query from the type.
    setFormType(type);
    // A series belongs to one voucher type: the new list shows every series of its type.
    m_seriesCode = 0;
    m_seriesName = QStringLiteral("-ALL-");
    // The title is built from the name chosen in the window and not taken from HeadingOf.
    SetTitle(QStringLiteral("List of ") + name + QStringLiteral(" Vouchers"));
    setWindowTitle(Label(0)->text());
    ReLoadDisplayData();
}

void frmDisplayVoucher::ChangeMatCentre()
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), int(13)},
                                             {QStringLiteral("MasterFormType"), 11},
                                             {QStringLiteral("FormCaption"), QStringLiteral("Mat. Center Master")},
                                             {QStringLiteral("MasterCode1"), m_matCentreCode}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this))
        return;
    bool chosen = false;
    int code = m_matCentreCode;
    // Read back in the same way as in ChangeVoucherType: 0 in FormType marks a choice. Choosing
    // the centre already in use causes no reload.
    for (const auto& [property, value] : properties) {
        if (property == QLatin1String("FormType"))
            chosen = value.toInt() == 0;
        else if (property == QLatin1String("MasterCode1"))
            code = value.toInt();
    }
    if (!chosen || code == m_matCentreCode)
        return;
    // The centre goes to the invoice, stock transfer and production queries; the accounting and
    // forms lists reload without being narrowed by it.
    m_matCentreCode = code;
    ReLoadDisplayData();
}

bool frmDisplayVoucher::ConfirmDeletion()
{
    // ShowMessage answers with the position of the button, and 0 is taken as Yes here.
    return modGloble::ShowMessage(QStringLiteral("Do You Want Delete Voucher ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo) == 0;
}

void frmDisplayVoucher::DeleteCurrentVoucher()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const int type = FormType();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return;
    const qint32 code = CurrentVoucherCode();
    if (code == 0 || LayoutOf(type) == Layout::None)
        return;
    // Only the row that begins a voucher deletes it: the further rows of a production or stock
    // transfer voucher leave the date empty and show one of its lines.
    if (grid->TextMatrix(row, 0).trimmed().isEmpty())
        return;
    QDate date;
    const clsReportRow* line = ReportRow(row);
    if (line)
        date = line->VchDate();
    // The date kept with the row is preferred; the cell text is read only when the row has no
    // valid one.
    if (!date.isValid())
        date = DayFirst(grid->TextMatrix(row, 0));
    const clsCompany& company = CompanyObject();
    // Vouchers dated before the freeze date are left alone. With a freeze date of 31-03-2007, one
    // of 30-03-2007 is refused and one of 31-03-2007 goes on. A voucher whose date cannot be read
    // is refused as well, and no freeze date means no limit.
    if (!date.isValid() || (company.DataFreezeDate().isValid() && company.DataFreezeDate() > date))
        return;
    if (!modWindowRights::MayModifyVoucher(type))
        return;
    if (!ConfirmDeletion())
        return;
    // Handed to the invoice and accounting deletion as a callback, so the question is put from
    // within them. The forms deletion takes no such callback, and the password is therefore asked
    // for first.
    const auto password = [this] {
        return frmUserPassword::AskPassword(frmUserPassword::DeletePrompt,
                                            CompanyObject().UserMaster().DeletePassword(), this);
    };
    if (LayoutOf(type) == Layout::Forms) {
        if (password())
            m_forms.DeleteVoucher(code, type);
    } else if (IsAccountingType(type))
        m_vouchers.DeleteVoucher(code, password);
    else
        m_invoices.DeleteVoucher(code, password);
    // The list is reloaded even if the deletion did not take place, and the row is noted so that
    // the place in the list is not lost.
    setRememberedRow(row);
    ReLoadDisplayData();
}

void frmDisplayVoucher::DeleteAllVouchers()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    const int type = FormType();
    // Narrower than DeleteCurrentVoucher: stock transfer, production and forms lists can only be
    // deleted voucher by voucher.
    if (!IsInvoiceType(type) && !IsAccountingType(type))
        return;
    if (!modWindowRights::MayModifyVoucher(type))
        return;
    if (!ConfirmDeletion())
        return;
    // Every voucher row, hidden ones too; the totals row stands for none.
    QStringList codes;
    const VSFlexGrid* grid = Grid();
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsReportRow* line = ReportRow(r);
        if (!line || !line->IsVoucher())
            continue;
        // The codes are gathered from the loaded rows, so the period, series and other filters of
        // the list also bound what is deleted. They are passed on as one text, for example
        // "12,15,18".
        codes << QString::number(line->VchCode());
    }
    // Without this an empty list of codes would be handed to the deletion.
    if (codes.isEmpty())
        return;
    const auto password = [this] {
        return frmUserPassword::AskPassword(frmUserPassword::DeletePrompt,
                                            CompanyObject().UserMaster().DeletePassword(), this);
    };
    if (IsAccountingType(type))
        m_vouchers.DeleteVoucherList(codes.join(QLatin1Char(',')), password);
    else
        m_invoices.DeleteVoucherList(codes.join(QLatin1Char(',')), password);
    ReLoadDisplayData();
}

void frmDisplayVoucher::ClearDueDate()
{
    // Works only in the payment due list of type 9. Elsewhere the key is taken by ListKey but
    // nothing happens.
    if (m_options != QLatin1String("PAYMENT_DUE") || FormType() != 9)
        return;
    const qint32 code = CurrentVoucherCode();
    // The due date is part of the stored sale: its kind's Modify item decides.
    if (code == 0 || !modWindowRights::MayModifyVoucher(9))
        return;
    // The list is loaded again only if the update reports success.
    if (m_invoices.UpdatePaymentDueDate(code))
        ReLoadDisplayData();
}
