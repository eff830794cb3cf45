#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>
#include <utility>
#include <vector>

struct clsHouseDisplayRow;

// One line of a report as the windows, their commands and their prints read it, beside the
// texts the grid shows: what kind of line it is, the voucher it stands for and its amounts as
// numbers, so that nothing has to be read back from formatted cell text.
class clsReportRow
{
public:
    enum Kind : quint8 {
        Entry,   // a line of its own (a voucher's first line, a register line, a group line)
        Detail,  // a further line belonging to the entry above it (other accounts, narrations)
        Total    // a totals row at the end of the report
    };

    clsReportRow() = default;
    clsReportRow(Kind kind, qint32 vchType, qint32 vchCode) : m_vchType(vchType), m_vchCode(vchCode), m_kind(kind) {}

    Kind RowKind() const { return m_kind; }
    void setRowKind(Kind kind) { m_kind = kind; }
    // The voucher the line stands for; 0 when it stands for none.
    qint32 VchType() const { return m_vchType; }
    void setVchType(qint32 value) { m_vchType = value; }
    qint32 VchCode() const { return m_vchCode; }
    void setVchCode(qint32 value) { m_vchCode = value; }
    // The voucher's date (invalid when the line has none).
    const QDate& VchDate() const { return m_date; }
    void setVchDate(const QDate& value) { m_date = value; }
    // Position (from 1) among the companies chosen for a report over several companies of the
    // company the voucher belongs to; 0 for the open company.
    int CompanyIndex() const { return m_companyIndex; }
    void setCompanyIndex(int value) { m_companyIndex = value; }
    bool IsVoucher() const { return m_vchCode != 0 && m_kind != Total; }
    // A detail line that totals the entry above it (an item's total over its shades): it
    // stays with its entry when sorted and is left out of the report's sums.
    bool IsSubtotal() const { return m_subtotal; }
    void setSubtotal(bool on) { m_subtotal = on; }

    // The amount shown in a grid column; 0 when the column holds none.
    double Amount(int column) const;
    void setAmount(int column, double value);
    // The columns that hold an amount, in the order they were set. A line holds a few: they
    // are kept in the line itself, so a long report makes no allocation for each line.
    using AmountList = QVarLengthArray<std::pair<int, double>, 3>;
    const AmountList& Amounts() const { return m_amounts; }

private:
    AmountList m_amounts;
    QDate m_date;
    qint32 m_vchType = 0;
    qint32 m_vchCode = 0;
    int m_companyIndex = 0;
    Kind m_kind = Entry;
    bool m_subtotal = false;
};

// A house-keeping list as asked for: its key and the range its caption states (numbers of 0:
// no bound on that side).
struct clsDisplayGridAsked
{
    QString FormType;
    QDate StartingDate;
    QDate EndingDate;
    qint64 StartingNumber = 0;
    qint64 EndingNumber = 0;
};

// What a list window shows of its lines: the cells of one grid row per line, in the lines'
// order; the range caption (the window keeps its own when CaptionSet is false); the footer
// with the count of rows and the list's total.
struct clsDisplayGridText
{
    std::vector<std::vector<QString>> Cells;
    QString Caption;
    bool CaptionSet = false;
    QString Footer;
};

// The lines of one report in the order they were made. A grid row keeps the index of its
// line, so a line is found again after the grid was sorted.
class clsReportRows
{
public:
    // The lines of a house-keeping list, one per record in the records' order, and the text its
    // grid shows. Each line keeps the numbers behind its cells (a log-in's minutes in column 3,
    // an item's opening and detail quantities in columns 2 and 3; a voucher's code and date),
    // and the footer's totals are summed from them, never read back from the shown text.
    clsDisplayGridText FillDisplayGrid(const std::vector<clsHouseDisplayRow>& records, const clsDisplayGridAsked& asked);
    // The minutes from the earlier to the later time, both cut down to the whole minute; 0
    // unless both are valid.
    static qint64 UseMinutes(const QDateTime& a, const QDateTime& b);

    int Add(clsReportRow row);
    void Clear() { m_rows.clear(); }
    void Reserve(int count) { m_rows.reserve(size_t(count)); }
    int Count() const { return int(m_rows.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    const clsReportRow& At(int index) const { return m_rows[size_t(index)]; }
    clsReportRow& At(int index) { return m_rows[size_t(index)]; }

    // Sum of the column over the entry and detail lines (totals rows and subtotals left out).
    double Sum(int column) const;

private:
    std::vector<clsReportRow> m_rows;
};
