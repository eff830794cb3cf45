// The account books window: filling the grid from the loaded rows, and the total, opening and
// closing balance labels.
#include "frmDisplayAccountBooks.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "clsError.h"
#include "modBusy.h"
#include "clsReportRowsSource.h"
#include "modReportText.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QHash>

#include <QLabel>
#include <QLocale>
#include <array>
#include <cmath>

namespace {

using modReportText::Amount;
using modReportText::CellDate;

QString Num(qint64 value)
{
    return QString::number(value);
}

// Rounds to two decimals, halves away from zero: 2.346 becomes 234.6, then 235, then 2.35. A
// balance of 0.004 becomes 0, which is why the balance labels below give it neither Cr. nor Dr.
double Round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Folds four types into the ones they are filtered with, so a row of type 27 is found under 9. The
// day book compares this folded type and keeps it in column 9, while column 7 holds the row's own
// type for the rights check in CheckMarks.
qint32 EffectiveType(qint32 type)
{
    switch (type) {
    case 27: return 9;
    case 28: return 2;
    case 29: return 3;
    case 30: return 10;
    default: return type;
    }
}

// An audit stamp ("dd/mm/yyyy hh:mm:ss AM" or "dd/mm/yyyy") as "dd-mm-yyyy hh:mm".
QString StampCell(const QString& stamp)
{
    if (stamp.isEmpty())
        return stamp;
    // AP makes hh a 12-hour value, so 02:15:00 PM comes out as 14:15. A stamp without a time fails
    // here and is read again from its first ten characters as midnight.
    QDateTime when = QDateTime::fromString(stamp, QStringLiteral("dd/MM/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        when = QDateTime(QDate::fromString(stamp.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    // A stamp that neither pattern can read is shown as it was stored rather than lost.
    return when.isValid() ? when.toString(QStringLiteral("dd-MM-yyyy hh:mm")) : stamp;
}

// Texts that repeat from row to row of a book (a day's date, a voucher type's code and
// number), made once and shared by the rows.
class RepeatedTexts
{
public:
    // Remembers one day only, which pays off because the rows of a day follow each other. The
    // reference returned points at text that the next different date overwrites, so a caller has
    // to copy it at once, as the row sources do by assigning it to a cell.
    const QString& Date(const QDate& date)
    {
        if (date != m_day) {
            m_day = date;
            m_dayText = CellDate(date);
        }
        return m_dayText;
    }
    // Makes the text at the first request for a type and finds it in the hash afterwards. The
    // reference points into the hash, and a later insert may move the entries, so it must be
    // copied before the next call. Number works the same way.
    const QString& TypeCode(qint32 type)
    {
        auto found = m_codes.constFind(type);
        if (found == m_codes.constEnd())
            found = m_codes.insert(type, modGloble::VoucherTypeCode(int(type)));
        return *found;
    }
    const QString& Number(qint32 value)
    {
        auto found = m_numbers.constFind(value);
        if (found == m_numbers.constEnd())
            found = m_numbers.insert(value, Num(value));
        return *found;
    }

private:
    QDate m_day;
    QString m_dayText;
    QHash<qint32, QString> m_codes;
    QHash<qint32, QString> m_numbers;
};

} // namespace

// The cells of a row, handed to the grid as they are.
class frmDisplayAccountBooks::Cells
{
public:
    explicit Cells(int count) : m_cells(size_t(count)) {}
    // The index is not checked: the count given to the constructor must cover the highest column
    // that the filling method writes, including the four columns RegisterAmounts adds.
    QString& operator[](int col) { return m_cells[size_t(col)]; }
    // Hands out the vector for moving. Once AddReportRow has received it the cells must not be
    // used again, so the filling loops make new Cells for each row.
    std::vector<QString>&& Take() { return std::move(m_cells); }

private:
    std::vector<QString> m_cells;
};

// The text of a further ledger line, which goes whole into column 0: the name padded to 32
// characters, the amount to 15, then the side. Since this is not a date, LedgerDisplayFormat can
// tell such lines from entries by trying to read column 0 as one.
QString frmDisplayAccountBooks::DetailLineText(const QString& name, double amount, bool debit) const
{
    const clsString& s = DataManager().String1();
    return s.RPad(name, 32, QStringLiteral(" "), true) + s.LPad(Amount(amount), 15, QStringLiteral(" "), false) +
           (debit ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

// Puts the kept narrations on the row that is last in the grid at this moment. The caller must
// therefore call it before adding the next voucher's first row or the totals row; otherwise the
// texts land on the wrong line. With no data rows yet, as before the first voucher, it does
// nothing.
void frmDisplayAccountBooks::WriteKeptNarrations(int col1, int col2)
{
    VSFlexGrid* grid = Grid();
    const int last = grid->Rows() - 1;
    if (last < grid->FixedRows())
        return;
    grid->setTextMatrix(last, col1, m_keptNarration1);
    grid->setTextMatrix(last, col2, m_keptNarration2);
}

void frmDisplayAccountBooks::FillDisplayGrid()
{
    if (!m_loaded)
        return;
    // The report is cleared before the room is reserved, because the reservation starts from the
    // current row count, and the totals are zeroed because the filling methods add to them. The
    // extra one leaves room for a totals row.
    ClearReport();
    m_totalDebit = m_totalCredit = m_total3 = m_total4 = 0;
    m_keptNarration1.clear();
    m_keptNarration2.clear();
    EditRows().Reserve(int(m_loaded->size()) + 1);
    Grid()->ReserveRows(Grid()->Rows() + int(m_loaded->size()) + 1);
    switch (FormType()) {
    case 1:
    case 19:
        FillDayBook();
        break;
    case 2:
    case 3:
    case 18:
        FillLedger();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        FillInvoiceRegister();
        break;
    case 20:
    case 21:
        FillVatRegister();
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        FillVoucherRegister();
        break;
    case 13:
    case 17:
        FillSundryRegister();
        break;
    case 14:
        FillAccountVoucherType();
        break;
    case 23:
        FillSalesSummary();
        break;
    default:
        break;
    }
    // The day book and the ledger have already moved the rows into their grid source, and clearing
    // what a move left behind is allowed. For the other reports this is where the loaded rows are
    // let go.
    m_loaded->clear();
}

void frmDisplayAccountBooks::FillDayBook()
{
    const QDate& from = StartingDate();
    const QDate& to = EndingDate();
    SetHeadingLine(from != to ? QStringLiteral("From ") + modReportText::PeriodText(from, to)
                              : QStringLiteral("for ") + modReportText::CaptionDate(from));
    clsReportRows& lines = EditRows();
    const int firstLine = lines.Count();
    // The loaded rows stay with the grid's source, which makes a row's texts when the row is
    // first shown.
    auto loaded = std::make_shared<clsDisplayAccBooks::Rows>(std::move(*m_loaded));
    // One flag per loaded row, applied after the source has been added, since the grid has no such
    // rows to hide before that.
    std::vector<bool> hidden;
    hidden.reserve(loaded->size());
    int item = 0;
    for (const clsDisplayAccBooks& r : *loaded) {
        // A voucher starts where the code differs from the row before, so the rows of one voucher
        // have to arrive together. If they were mixed with another's, the voucher would show as
        // several entries, each with its own date and number.
        const bool first = r.TransCode() != m_lastVchCode;
        if (first)
            m_lastVchCode = r.TransCode();
        clsReportRow line(first ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setAmount(4, r.Debit());
        line.setAmount(5, r.Credit());
        lines.Add(std::move(line));
        // Two reasons to hide a row: its folded type is not the chosen one (0 chooses every type),
        // or it is a further line while the summary form, format 1, is on.
        hidden.push_back((m_eVchType != 0 && EffectiveType(r.VchType()) != m_eVchType) ||
                         (!first && m_displayFormat == 1));
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    auto repeated = std::make_shared<RepeatedTexts>();
    // Column texts 0 to 15 are made on demand. The function shares ownership of the loaded rows
    // but refers to the window's row model, which must outlive the source. Debit and credit are
    // not written here: they were given to the model as amounts 4 and 5.
    auto source = std::make_shared<clsReportRowsSource>(lines, firstLine, 16, [=, this, &lines](int index, std::vector<QString>& c) {
        // Line and loaded row match by position, because the loop above adds exactly one line for
        // each row. Skipping a row there would shift the texts of the lines after it.
        const clsDisplayAccBooks& r = (*loaded)[size_t(index - firstLine)];
        // Date, type code, number and audit stamps go on the entry line only. The empty date cell
        // on further lines is what DayBookDisplayFormat, DayBookVoucherType and CheckMarks use to
        // recognise them.
        if (lines.At(index).RowKind() == clsReportRow::Entry) {
            c[0] = repeated->Date(r.VchDate());
            c[1] = repeated->TypeCode(r.VchType());
            c[2] = r.VchNumber();
            c[10] = r.CreatedBy();
            c[11] = StampCell(r.CreationTime());
            c[12] = r.ModifiedBy();
            c[13] = StampCell(r.ModificationTime());
            c[14] = r.AthourisedBy();
            c[15] = StampCell(r.AthourisationTime());
        }
        c[3] = r.AccountName();
        c[7] = repeated->Number(r.VchType());
        c[8] = Num(r.TransCode());
        c[9] = repeated->Number(EffectiveType(r.VchType()));
    });
    VSFlexGrid* grid = Grid();
    const int firstRow = grid->Rows();
    grid->AddDataSource(std::move(source));
    for (int i = 0; i < int(hidden.size()); ++i)
        if (hidden[size_t(i)])
            HideRow(firstRow + i, true);
    AddTotalsRow({4, 5});
    // The loop kept no running totals; they are taken from the visible rows here, once the hiding
    // is done and the totals row exists.
    ShowDayBookTotals();
}

// Adds up the model amounts of the rows on view and writes the sums to the totals row and labels 2
// and 3. It must run again after each change of hidden rows, as both day book commands do. For
// example, filtering out a voucher of 100 lowers both totals by 100.
void frmDisplayAccountBooks::ShowDayBookTotals()
{
    // The summary form and the voucher-type choice hide rows; a total of rows the user cannot
    // see would not add up to the columns shown.
    VSFlexGrid* grid = Grid();
    m_totalDebit = m_totalCredit = 0;
    int totalsRow = -1;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsReportRow* line = ReportRow(r);
        if (!line)
            continue;
        // The totals row is found by its kind and kept out of the sums, or it would count the
        // others a second time.
        if (line->RowKind() == clsReportRow::Total) {
            totalsRow = r;
        } else if (!grid->RowHidden(r)) {
            m_totalDebit += line->Amount(4);
            m_totalCredit += line->Amount(5);
        }
    }
    if (totalsRow >= 0) {
        grid->setTextMatrix(totalsRow, 4, Amount(m_totalDebit, true));
        grid->setTextMatrix(totalsRow, 5, Amount(m_totalCredit, true));
    }
    Label(2)->setText(Amount(m_totalDebit, true));
    Label(3)->setText(Amount(m_totalCredit, true));
}

void frmDisplayAccountBooks::FillLedger()
{
    const int type = FormType();
    // The cash book swaps the sides: credits go to column 5 and debits to column 6. The running
    // members m_totalDebit and m_totalCredit follow the columns, not the sides, and are swapped
    // back before the labels are written.
    const bool cash = type == 3;
    clsReportRows& lines = EditRows();
    const int firstLine = lines.Count();
    // What a line shows of its loaded row beside the model's amounts: a detail line the other
    // account's side and amount; the last line of a voucher the long narrations of the entry
    // before it.
    struct Shown
    {
        const clsDisplayAccBooks* row = nullptr;
        const clsDisplayAccBooks* narrations = nullptr;
        double amount = 0;
        bool debit = false;
        bool last = false;
    };
    // The loaded rows and what each line shows of them stay with the grid's source, which
    // makes a line's texts when the line is first shown.
    struct Kept
    {
        clsDisplayAccBooks::Rows loaded;
        std::vector<Shown> shown;
        RepeatedTexts repeated;
    };
    auto kept = std::make_shared<Kept>();
    // The rows are moved to their final place before pointers to them are taken. The lines hold
    // such pointers for as long as the source lives, so kept->loaded must not be resized or
    // reordered afterwards.
    kept->loaded = std::move(*m_loaded);
    std::vector<Shown>& shown = kept->shown;
    shown.reserve(kept->loaded.size());
    const clsDisplayAccBooks* entry = nullptr;
    // Closes the voucher whose lines were added last: its last line gets the long narrations of
    // its entry. It has to run while entry still points to that voucher, hence before a new entry
    // is started and once more after the loop. The cash book shows no narrations.
    auto endVoucher = [&] {
        if (!cash && !shown.empty()) {
            shown.back().last = true;
            shown.back().narrations = entry;
        }
    };
    int item = 0;
    // Over several companies a voucher code is a company's own: two companies' vouchers of one
    // code are two vouchers.
    int lastCompany = -1;
    for (const clsDisplayAccBooks& r : kept->loaded) {
        if (++item % 300 == 0)
            StepBusyNoText();
        const bool sameVoucher = r.TransCode() == m_lastVchCode && r.CompanyIndex() == lastCompany;
        // A further line of the voucher: another account, shown as a detail line.
        if (sameVoucher && (type != 18 || r.MasterAccCode() != m_accountCode)) {
            bool debit = r.Debit() != 0;
            double amount = debit ? r.Debit() : r.Credit();
            // Type 18 keeps only lines on the side opposite to the entry. After a debit entry of
            // 1000, credits of 900 and 100 are shown, while a further debit of 50 is passed over.
            // So the lines can be fewer than the loaded rows, and the source finds its row through
            // shown, not by position.
            if (type == 18) {
                if (!m_creditSide && r.Debit() == 0) {
                    debit = false;
                    amount = r.Credit();
                } else if (m_creditSide && r.Credit() == 0) {
                    debit = true;
                    amount = r.Debit();
                } else {
                    continue;
                }
            }
            // A detail line gets no model amounts. Its amount appears in the text of column 0, so
            // it cannot be counted into column sums beside the entry.
            clsReportRow line(clsReportRow::Detail, r.VchType(), r.TransCode());
            line.setVchDate(r.VchDate());
            line.setCompanyIndex(r.CompanyIndex());
            lines.Add(std::move(line));
            shown.push_back({&r, nullptr, amount, debit, false});
            continue;
        }
        endVoucher();
        m_lastVchCode = r.TransCode();
        lastCompany = r.CompanyIndex();
        if (cash) {
            m_totalDebit += r.Credit();
            m_totalCredit += r.Debit();
        } else {
            m_totalDebit += r.Debit();
            m_totalCredit += r.Credit();
        }
        m_creditSide = r.Debit() == 0;
        clsReportRow line(clsReportRow::Entry, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setCompanyIndex(r.CompanyIndex());
        line.setAmount(5, cash ? r.Credit() : r.Debit());
        line.setAmount(6, cash ? r.Debit() : r.Credit());
        if (!cash) {
            // The running balance counts credit as positive: an opening 500 with a debit of 200
            // gives 300, and a following credit of 50 gives 350. It uses the totals so far, so
            // this entry must already be included in them.
            m_total3 = m_openingBalance - m_totalDebit + m_totalCredit;
            line.setAmount(10, m_total3);
            entry = &r;
        }
        lines.Add(std::move(line));
        shown.push_back({&r, nullptr, 0, false, false});
    }
    endVoucher();

    const QString details = QStringLiteral("(as per details)");
    // The format is copied at filling time. A row whose text is made later still starts in the
    // layout the book was filled with, and LedgerDisplayFormat then swaps its columns from there.
    const int format = m_displayFormat;
    auto source = std::make_shared<clsReportRowsSource>(lines, firstLine, 15, [=, this, &lines](int index, std::vector<QString>& c) {
        const Shown& s = kept->shown[size_t(index - firstLine)];
        RepeatedTexts& repeated = kept->repeated;
        const clsDisplayAccBooks& r = *s.row;
        const clsReportRow& line = lines.At(index);
        c[7] = repeated.Number(r.VchType());
        c[8] = Num(r.TransCode());
        if (line.RowKind() == clsReportRow::Detail) {
            c[0] = DetailLineText(r.AccountName(), s.amount, s.debit);
            if (!cash)
                c[11] = r.Narration();
        } else {
            c[0] = repeated.Date(r.VchDate());
            c[1] = repeated.TypeCode(r.VchType());
            c[2] = r.VchNumber();
            // For record type 2, one of columns 3 and 9 shows the account name and the other the
            // note about details. LedgerDisplayFormat exchanges the two cells, so the name must be
            // kept in the one not in use.
            if (r.RecType() != 2) {
                c[3] = r.AccountName();
            } else if (type == 2 && format == 0) {
                c[3] = r.AccountName();
                c[9] = details;
            } else {
                c[3] = details;
                c[9] = r.AccountName();
            }
            if (!cash) {
                c[10] = modReportText::Balance(line.Amount(10), false);
                c[11] = r.Narration();
                c[12] = r.LongNarration1();
                c[13] = r.LongNarration2();
                if (type == 2)
                    c[14] = r.CompanyCode();
            }
        }
        // This comes after the normal cells because the last line may be the entry itself; a
        // voucher of one line then gets its own narrations again.
        if (s.last) {
            c[12] = s.narrations ? s.narrations->LongNarration1() : QString();
            c[13] = s.narrations ? s.narrations->LongNarration2() : QString();
        }
    });
    VSFlexGrid* grid = Grid();
    const int firstRow = grid->Rows();
    grid->AddDataSource(std::move(source));
    if (m_displayFormat == 0)
        for (int i = 0; i < int(shown.size()); ++i)
            if (lines.At(firstLine + i).RowKind() == clsReportRow::Detail)
                HideRow(firstRow + i, true);
    m_keptNarration1.clear();
    m_keptNarration2.clear();
    // Undoes the cash book's swap, so that label 2 holds debits and label 3 credits for every
    // ledger, as DoBalanceTotal expects.
    const double debits = cash ? m_totalCredit : m_totalDebit;
    const double credits = cash ? m_totalDebit : m_totalCredit;
    Label(2)->setText(modReportText::Plain(debits));
    Label(3)->setText(modReportText::Plain(credits));
    // Lets the long detail text in column 0 run over the empty cells to its right.
    grid->setMergeCells(flexMergeSpill);
}

// Fills four neighbouring columns from first on, in both the cells and the model, and adds them to
// the four totals that RegisterLabels shows. A bill of 1185 with a sale of 1000 and tax of 180
// leaves 5 as others.
void frmDisplayAccountBooks::RegisterAmounts(const clsDisplayAccBooks& r, Cells& c, clsReportRow& line, int first)
{
    // Sale (or purchase), tax, the others (bill total less both) and the bill total.
    const double others = Round2(r.Amount() - r.Debit() - r.Credit());
    const double amounts[] = {r.Debit(), r.Credit(), others, r.Amount()};
    for (int i = 0; i < 4; ++i) {
        c[first + i] = Amount(amounts[i]);
        line.setAmount(first + i, amounts[i]);
    }
    m_totalDebit += r.Debit();
    m_totalCredit += r.Credit();
    m_total3 += others;
    m_total4 += r.Amount();
}

void frmDisplayAccountBooks::RegisterLabels()
{
    Label(2)->setText(Amount(m_totalDebit, true));
    Label(3)->setText(Amount(m_totalCredit, true));
    Label(4)->setText(Amount(m_total3, true));
    Label(5)->setText(Amount(m_total4, true));
}

void frmDisplayAccountBooks::FillInvoiceRegister()
{
    int item = 0;
    for (const clsDisplayAccBooks& r : *m_loaded) {
        Cells c(9);
        const bool first = r.TransCode() != m_lastVchCode;
        // Date and number stand on the first line of a voucher; further lines leave them empty but
        // still carry type and code in columns 7 and 8.
        if (first) {
            m_lastVchCode = r.TransCode();
            c[0] = CellDate(r.VchDate());
            c[1] = r.VchNumber();
        }
        c[2] = r.AccountName();
        c[7] = Num(r.VchType());
        c[8] = Num(r.TransCode());
        clsReportRow line(first ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        RegisterAmounts(r, c, line, 3);
        AddReportRow(c.Take(), std::move(line));
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    AddTotalsRow({3, 4, 5, 6});
    RegisterLabels();
}

// Every loaded row is an entry with its own date and number here, with no grouping by voucher. The
// amounts start one column later than in the invoice register, after the TIN, and SetLabel allows
// for that with its shift.
void frmDisplayAccountBooks::FillVatRegister()
{
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    // Without an inventory configuration the quantities are shown with two decimals.
    const int qtyDecimals = inventory ? inventory->QtyDecimalPlace() : 2;
    const QString qtyFormat = inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00");
    const clsString& s = DataManager().String1();
    int item = 0;
    for (const clsDisplayAccBooks& r : *m_loaded) {
        Cells c(11);
        c[0] = CellDate(r.VchDate());
        c[1] = r.VchNumber();
        c[2] = r.AccountName();
        c[3] = r.TinNumber();
        c[8] = Num(r.VchType());
        c[9] = Num(r.TransCode());
        c[10] = s.RoundIt(r.BillQty(), qtyFormat, qtyDecimals);
        clsReportRow line(clsReportRow::Entry, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setAmount(10, r.BillQty());
        RegisterAmounts(r, c, line, 4);
        AddReportRow(c.Take(), std::move(line));
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    const int totals = AddTotalsRow({4, 5, 6, 7, 10});
    // The quantity total is written over with the configured number of decimals, so that it
    // matches the quantities above it. This is skipped when no totals row was made.
    if (totals > 0)
        Grid()->setTextMatrix(totals, 10, s.ChangeInThousand(Rows().Sum(10), quint8(qtyDecimals), false));
    RegisterLabels();
}

void frmDisplayAccountBooks::FillVoucherRegister()
{
    int item = 0;
    for (const clsDisplayAccBooks& r : *m_loaded) {
        Cells c(10);
        const bool first = r.TransCode() != m_lastVchCode;
        if (first) {
            // The previous voucher's narrations go on its last line, which is still the last row
            // of the grid. Only after that may the kept texts be replaced by those of the new
            // voucher.
            WriteKeptNarrations(8, 9);
            m_lastVchCode = r.TransCode();
            m_keptNarration1 = r.LongNarration1();
            m_keptNarration2 = r.LongNarration2();
            c[0] = CellDate(r.VchDate());
            c[1] = r.VchNumber();
        }
        c[2] = r.AccountName();
        c[3] = Amount(r.Debit());
        c[4] = Amount(r.Credit());
        c[5] = r.Narration();
        c[6] = Num(r.VchType());
        c[7] = Num(r.TransCode());
        // The totals count the amounts as shown, to the paisa.
        const double debit = Round2(r.Debit());
        const double credit = Round2(r.Credit());
        clsReportRow line(first ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setAmount(3, debit);
        line.setAmount(4, credit);
        AddReportRow(c.Take(), std::move(line));
        m_totalDebit += debit;
        m_totalCredit += credit;
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    // The last voucher has no successor to trigger the writing, so it is done here, and before
    // AddTotalsRow, or the texts would land on the totals row.
    WriteKeptNarrations(8, 9);
    m_keptNarration1.clear();
    m_keptNarration2.clear();
    AddTotalsRow({3, 4});
}

void frmDisplayAccountBooks::FillSundryRegister()
{
    // The sums continue from the numbers in labels 2 and 3; a text that is not a plain number
    // counts as 0. They are written back plain, so that SetLabel can read and format them. Credits
    // are shown in column 4 but not added to a label.
    double bills = Label(2)->text().toDouble();
    double amounts = Label(3)->text().toDouble();
    int item = 0;
    for (const clsDisplayAccBooks& r : *m_loaded) {
        Cells c(8);
        const bool first = r.TransCode() != m_lastVchCode;
        if (first) {
            m_lastVchCode = r.TransCode();
            c[0] = CellDate(r.VchDate());
            c[1] = r.VchNumber();
        }
        c[2] = r.AccountName();
        c[3] = Amount(r.Debit());
        c[4] = Amount(r.Credit());
        c[5] = Amount(r.Amount());
        c[6] = Num(r.VchType());
        c[7] = Num(r.TransCode());
        clsReportRow line(first ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setAmount(3, r.Debit());
        line.setAmount(4, r.Credit());
        line.setAmount(5, r.Amount());
        AddReportRow(c.Take(), std::move(line));
        bills += r.Debit();
        amounts += r.Amount();
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    Label(2)->setText(modReportText::Plain(bills));
    Label(3)->setText(modReportText::Plain(amounts));
}

void frmDisplayAccountBooks::FillAccountVoucherType()
{
    int item = 0;
    for (const clsDisplayAccBooks& r : *m_loaded) {
        Cells c(6);
        c[0] = CellDate(r.VchDate());
        c[1] = r.VchNumber();
        c[2] = Amount(r.Debit());
        c[3] = r.Narration();
        c[4] = Num(r.VchType());
        c[5] = Num(r.TransCode());
        clsReportRow line(clsReportRow::Entry, r.VchType(), r.TransCode());
        line.setVchDate(r.VchDate());
        line.setAmount(2, r.Debit());
        AddReportRow(c.Take(), std::move(line));
        m_totalDebit += r.Debit();
        if (++item % 300 == 0)
            StepBusyNoText();
    }
    // Left as a plain number, the form DoTotal needs to read label 3.
    Label(3)->setText(modReportText::Plain(m_totalDebit));
}

void frmDisplayAccountBooks::FillSalesSummary()
{
    // A month's sales by how they were settled: the loader gives the month ("yyyy-mm") and the
    // signed sums (negative a debit) of the cash, party (credit) and creditor (voucher) lines.
    for (const clsDisplayAccBooks& r : *m_loaded) {
        // The month becomes its first day so that it can be parsed; if that fails, the loader's
        // text is shown unchanged. The C locale gives English month names whatever the system
        // language.
        const QDate month = QDate::fromString(r.AccountName() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
        // The signs are turned so that sales show as positive: a loaded sum of -1500 becomes 1500,
        // and returns outweighing sales would show as negative.
        const double cashAmount = -r.Debit();
        const double creditAmount = -r.Credit();
        const double voucherAmount = -r.Amount();
        const double total = cashAmount + creditAmount + voucherAmount;
        Cells c(9);
        c[0] = month.isValid() ? QLocale::c().toString(month, QStringLiteral("MMM-yyyy")) : r.AccountName();
        c[1] = Amount(cashAmount);
        c[2] = Amount(creditAmount);
        c[4] = Amount(voucherAmount);
        c[7] = Amount(total);
        // The row stands for a month, not a voucher, so type and code are 0.
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setVchDate(month);
        line.setAmount(1, cashAmount);
        line.setAmount(2, creditAmount);
        line.setAmount(4, voucherAmount);
        line.setAmount(7, total);
        AddReportRow(c.Take(), std::move(line));
    }
    AddTotalsRow({1, 2, 4, 7});
}

// ---- labels --------------------------------------------------------------------------------

void frmDisplayAccountBooks::ShowOpeningBalance()
{
    QLabel* label = Label(4);
    const double x = label->text().toDouble();
    QString text = QStringLiteral("Opening Balance = ") + Amount(std::fabs(x), true);
    if (Round2(x) > 0)
        text += QStringLiteral(" Cr.");
    else if (Round2(x) < 0)
        text += QStringLiteral(" Dr.");
    label->setText(text);
    label->show();
}

void frmDisplayAccountBooks::SetLabel()
{
    try {
        const int type = FormType();
        if ((type >= 4 && type <= 7) || type == 20 || type == 21) {
            // Puts label 2 under column 3 and label 5 under column 6, or one further right, 4 and
            // 7, for types 20 and 21.
            const int shift = type >= 20 ? 1 : 0;
            // isVisibleTo asks about the label itself, so the answer also holds while the window
            // is not yet on screen. With label 2 hidden, the bill total alone is placed.
            if (Label(2)->isVisibleTo(this)) {
                for (int i : {2, 3, 4, 5}) {
                    PlaceUnderColumn(i, i + 1 + shift, 0);
                    Label(i)->show();
                }
            } else {
                PlaceUnderColumn(5, 6 + shift, 0);
                Label(5)->show();
            }
        } else if (type >= 8 && type <= 12) {
            // FillVoucherRegister leaves these labels alone, so its totals are written here. For
            // types 13 and 17 below, the labels already hold plain numbers and are only formatted.
            Label(2)->setText(Amount(m_totalDebit, true));
            Label(3)->setText(Amount(m_totalCredit, true));
            PlaceUnderColumn(2, 3, 0);
            PlaceUnderColumn(3, 4, 1);
            Label(2)->show();
            Label(3)->show();
        } else if (type == 13 || type == 17) {
            Label(2)->setText(Amount(Label(2)->text().toDouble(), true));
            Label(3)->setText(Amount(Label(3)->text().toDouble(), true));
            PlaceUnderColumn(2, 3, 0);
            PlaceUnderColumn(3, 5, 1);
            Label(2)->show();
            Label(3)->show();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("SetLabel"));
    }
}

void frmDisplayAccountBooks::DoBalanceTotal()
{
    try {
        for (int i : {2, 3, 4, 5})
            Label(i)->show();
        const double debits = Label(2)->text().toDouble();
        const double credits = Label(3)->text().toDouble();
        // One rule for every ledger, the cash and bank books included: the closing balance
        // continues the opening balance line (credit positive).
        const double closing = Round2(Label(4)->text().toDouble() + credits - debits);
        QString text = QStringLiteral("Closing Balance = ") + Amount(std::fabs(closing), true);
        if (closing > 0)
            text += QStringLiteral(" Cr.");
        else if (closing < 0)
            text += QStringLiteral(" Dr.");
        Label(5)->setText(text);
        Label(2)->setText(Amount(debits, true));
        Label(3)->setText(Amount(credits, true));
        // Each total under the column of its amounts: the cash and bank books show the
        // credits under "Payment" (5) and the debits under "Receipt" (6).
        const bool cash = FormType() == 3;
        PlaceUnderColumn(2, cash ? 6 : 5, 0);
        PlaceUnderColumn(3, cash ? 5 : 6, 0);
        PlaceAtRight(5, 1);
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("DoBalanceTotal"));
    }
}

void frmDisplayAccountBooks::DoTotal()
{
    const double first = Label(2)->text().toDouble();
    const double amount = Label(3)->text().toDouble();
    Label(2)->setText(QStringLiteral("Total = ") + Amount(first, true));
    PlaceAtRight(2, 0, 300);
    Label(3)->show();
    Label(3)->setText(QStringLiteral("Total Amount = ") + Amount(amount, true));
    // The amount takes the second position when label 2 is on view, otherwise the first, so that
    // no gap is left.
    PlaceAtRight(3, Label(2)->isVisibleTo(this) ? 1 : 0, 300);
}
