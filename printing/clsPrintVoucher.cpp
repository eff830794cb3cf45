/*
 * Prints vouchers of one type as 80-column text with printer codes. PrintVoucher checks the print
 * right, loads m_config, lets Select fill m_rows with voucher lines, and hands each run of rows
 * with the same vchCode to the method of the chosen layout. Those methods share m_currentLine and
 * the two totals: Heading restarts the line count on a new page, the entry loop breaks the page at
 * m_entryLines, and Closing fills the page and writes the total and the foot. A negative value1 is
 * a debit, zero or more a credit. The finished file goes to the printer unless m_view is set.
 */
#include "clsPrintVoucher.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "db/dbRecordset.h"
#include "modCommon.h"
#include "modPrintFileToPrinter.h"
#include "modRights.h"

#include <algorithm>
#include <cmath>

namespace {

const clsConstants& VchCodes()
{
    return DataManager().Constants();
}

QString PCode(const QByteArray& code)
{
    return clsPrintFile::Code(code);
}

QString VchDashes()
{
    return QString(80, QLatin1Char('-'));
}

QString VchSpaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Text a user typed, as printed: a control character, which the printer would obey, prints
// as a blank.
QString VchText(const dbRecordset& rs, const char* field)
{
    // A NULL column becomes an empty string, which the layouts take as "nothing to print".
    // Blanking CR and LF also keeps a narration on one printed line; a line end left inside it
    // would make m_currentLine count too few lines.
    const QVariant value = rs.Value(field);
    QString text = value.isValid() && !value.isNull() ? value.toString() : QString();
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return text;
}

// The amount column: Indian grouping, two decimals, right-aligned in 16, so that
// 99,99,99,999.99 keeps a blank before it. The particulars take the 48 columns before the
// first amount column (7 for Dr/Cr, To/By, 41 for the name), two amounts end at 80.
constexpr int kAmountWidth = 16;
constexpr int kParticularsWidth = 48;
constexpr int kNameWidth = 41;

QString VchAmount(double value)
{
    return clsPrintFile::Figure(DataManager().String1().ChangeInThousand(value, 2, false), kAmountWidth);
}

QString VchBold(const QString& text)
{
    return PCode(VchCodes().P_FONT_BOLD_ON()) + text + PCode(VchCodes().P_FONT_BOLD_OFF());
}

// Matches without regard to case and hands back the upper-case spelling, so Select can compare
// exactly. An unknown value gives an empty string, and Select then adds no number, date or voucher
// condition.
QString VchSelection(const QString& printBy)
{
    for (const char* known : {"CODE", "DATE", "VCHCODE"})
        if (printBy.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known);
    return QString();
}

} // namespace

// The comparison is exact, case included: "company" gives the standard layout, as does an empty or
// unknown value.
clsPrintVoucher::Layout clsPrintVoucher::LayoutOf(const QString& printVoucherFormat)
{
    if (printVoucherFormat == QLatin1String("Company"))
        return Layout::Company;
    if (printVoucherFormat == QLatin1String("WithGroup"))
        return Layout::WithGroup;
    return Layout::Standard;
}

// The value m_currentLine may reach before a page breaks, heading included. One term is enough to
// take two lines off, which makes room for the terms that Closing writes below the total. The
// results are 24 or 22, and 26 or 24 for the group layout.
int clsPrintVoucher::EntryLines(Layout layout, const clsConfigPrintVoucher& config)
{
    const int lines = config.Terms1().isEmpty() && config.Terms2().isEmpty() ? 24 : 22;
    return layout == Layout::WithGroup ? lines + 2 : lines;
}

// Gives the code of the Master record marked as default for this voucher type. The result -1 means
// that m_config asks for no designed format or that the connection failed; 0 means that no such
// record was found or that an exception was caught. It loads m_config for vchType, replacing what
// the object held before.
long clsPrintVoucher::HaveDefaultFormat(long vchType)
{
    try {
        m_config.setConfigCode(clsConfigPrintVoucher::VoucherConfigCode);
        m_config.setVchType(vchType);
        m_config.Load1();
        if (!m_config.DesignPrintFormat())
            return -1;
        adoUtils& ado = DataManager().Ado();
        if (!ado.Connect(2, 0))
            return -1;
        clsSmartSQL& sql = ado.SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Select);
        sql.AddTable(QStringLiteral("Master"));
        sql.AddField(QStringLiteral("Code"));
        sql.AddWhereClauseSimple(QStringLiteral("MasterType"), 110);
        sql.AddWhereClauseSimple(QStringLiteral("ParentGrp"), qint64(vchType));
        sql.AddWhereClauseComplex(QStringLiteral("B2 = True"));
        const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
        // The first record's code is taken when several match. EmptyRS is asked before Value,
        // since an empty result has no record to read.
        const long code = ado.EmptyRS(rs) ? 0 : long(rs->Value(0).toLongLong());
        if (rs)
            rs->Close();
        return code;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintVoucher"), QStringLiteral("HaveDefaultFormat"));
    }
    return 0;
}

bool clsPrintVoucher::Select(long vchType, Layout layout)
{
    // Cleared before the first early return, so a failed selection leaves no rows of an earlier
    // run behind.
    m_rows.clear();
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2, 0))
        return false;
    const clsCompany& company = CompanyObject();
    const QString T1 = QStringLiteral("Trans1"), T2 = QStringLiteral("Trans2"), M = QStringLiteral("Master");
    clsSmartSQL& sql = ado.SmartSQL();
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Select);
    // The company layout uses left joins, so a voucher line stays in the result even when its
    // Master or Trans1 record is missing. The other layouts join through the where clause below
    // and drop such a line.
    const bool outer = layout == Layout::Company;
    if (outer) {
        sql.setComplexFromClause(QStringLiteral("(Trans2 LEFT JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                                                "LEFT JOIN Trans1 ON Trans2.VchCode = Trans1.VchCode"));
    } else {
        sql.AddTable(M);
        sql.AddTable(T1);
        sql.AddTable(T2);
    }
    // The company layout dates its rows by the lines, the others by the headers.
    const QString dated = outer ? T2 : T1;
    sql.AddField(QStringLiteral("VchCode"), T2);
    sql.AddField(QStringLiteral("VchDate"), T2);
    sql.AddField(QStringLiteral("VchNo"), T2);
    sql.AddField(QStringLiteral("Name"), M);
    sql.AddField(QStringLiteral("PrintName"), M);
    sql.AddField(QStringLiteral("Value1"), T2);
    sql.AddField(QStringLiteral("ShortNarr"), T2);
    sql.AddField(QStringLiteral("Narration1"), T1);
    sql.AddField(QStringLiteral("Narration2"), T1);
    sql.AddField(QStringLiteral("RefNo"), T1);
    sql.AddField(QStringLiteral("RefDate"), T1);
    sql.AddField(QStringLiteral("VchSeriesCode"), T1);
    sql.AddField(QStringLiteral("SrNumber"), T2);
    sql.AddField(QStringLiteral("MasterCode1"), T2);
    sql.AddField(QStringLiteral("CreatedBy"), T1);
    sql.AddField(QStringLiteral("CreationTime"), T1);
    // Adds four subqueries, Address1 to Address4, read from S21 to S24 of the account's address
    // record. As subqueries they add no rows, and an account without an address gives NULLs, which
    // VchText turns into empty strings.
    for (int i = 1; i <= 4; ++i)
        sql.AddField(QStringLiteral("(Select S2%1 from MasterAddressInfo Where MasterAddressInfo.MasterCode = "
                                    "Trans2.MasterCode1) AS Address%1")
                         .arg(i));
    if (!outer)
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Master.Code And Trans2.VchCode = Trans1.VchCode"));
    // The financial year always limits the rows; a date range given by the caller can narrow it
    // but not reach outside it. Both ends are included.
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), company.FinYearFrom(), dated, clsSmartSQL::OpGreaterEqual);
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), company.FinYearTo(), dated, clsSmartSQL::OpLessEqual);
    // Series code 0 stands for no restriction by series.
    if (m_seriesCode != 0)
        sql.AddWhereClauseSimple(QStringLiteral("VchSeriesCode"), qint64(m_seriesCode), T1);
    const QString by = VchSelection(m_printBy);
    if (by == QLatin1String("CODE")) {
        // A bound of 0 is left open: from 5 to 0 selects number 5 and upwards, and 0 to 0 selects
        // every number.
        if (m_fromNumber != 0)
            sql.AddWhereClauseSimple(QStringLiteral("AutoVchNo"), qint64(m_fromNumber), T1, clsSmartSQL::OpGreaterEqual);
        if (m_toNumber != 0)
            sql.AddWhereClauseSimple(QStringLiteral("AutoVchNo"), qint64(m_toNumber), T1, clsSmartSQL::OpLessEqual);
    } else if (by == QLatin1String("DATE")) {
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), m_startingDate, dated, clsSmartSQL::OpGreaterEqual);
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), m_endingDate, dated, clsSmartSQL::OpLessEqual);
    } else if (by == QLatin1String("VCHCODE")) {
        sql.AddWhereClauseSimple(QStringLiteral("VchCode"), qint64(m_vchCode), T1);
    }
    sql.AddWhereClauseSimple(QStringLiteral("VchType"), qint64(vchType), T2);
    sql.AddWhereClauseSimple(QStringLiteral("RecType"), int(VchCodes().REC_TYPE_ACCOUNT_LEDGER()), T2);
    // PrintVoucher takes a voucher to be a run of neighbouring rows with one VchCode, so the order
    // must keep a voucher's rows together. VchCode separates vouchers that share date and numbers,
    // and SrNumber puts the lines in entry order, which decides the party line of the company
    // layout.
    sql.AddOrderClause(QStringLiteral("VchDate"), 0, T2);
    sql.AddOrderClause(QStringLiteral("AutoVchNo"), 0, T1);
    sql.AddOrderClause(QStringLiteral("VchNo"), 0, T2);
    sql.AddOrderClause(QStringLiteral("VchCode"), 0, T2);
    sql.AddOrderClause(QStringLiteral("SrNumber"), 0, T2);
    const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
    if (ado.EmptyRS(rs))
        return false;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        Row row;
        row.vchCode = rs->Value("VchCode").toLongLong();
        row.vchDate = rs->Value("VchDate").toDate();
        row.vchNo = VchText(*rs, "VchNo");
        // The account's print name wins, and the plain name stands in when the print name is
        // empty.
        const QString printName = VchText(*rs, "PrintName");
        row.name = printName.isEmpty() ? VchText(*rs, "Name") : printName;
        row.value1 = rs->Value("Value1").toDouble();
        row.shortNarr = VchText(*rs, "ShortNarr");
        row.narration1 = VchText(*rs, "Narration1");
        row.narration2 = VchText(*rs, "Narration2");
        for (int i = 0; i < 4; ++i)
            row.address[i] = VchText(*rs, QStringLiteral("Address%1").arg(i + 1).toLatin1().constData());
        row.refNo = VchText(*rs, "RefNo");
        row.refDate = rs->Value("RefDate").toDate();
        row.seriesCode = rs->Value("VchSeriesCode").toLongLong();
        row.srNumber = rs->Value("SrNumber").toInt();
        row.masterCode = rs->Value("MasterCode1").toLongLong();
        row.createdBy = VchText(*rs, "CreatedBy");
        row.creationTime = rs->Value("CreationTime").toDateTime();
        m_rows.push_back(std::move(row));
    }
    rs->Close();
    return !m_rows.empty();
}

// Returns true when the file was written and closed, and also handed to the printer when m_view is
// not set. A missing right, an empty selection, a file that cannot be opened or closed and a
// caught exception all give false.
bool clsPrintVoucher::PrintVoucher(long vchType)
{
    if (!modRights::VoucherAllowed(int(vchType), modRights::Action::Print))
        return false;
    m_config.setConfigCode(clsConfigPrintVoucher::VoucherConfigCode);
    m_config.setVchType(vchType);
    m_config.Load1();
    if (m_configCode != 1)
        return false;
    // Both values come from m_config, so they must follow Load1. The layout also decides how
    // Select joins its tables, and m_entryLines must be set before a layout method starts
    // counting.
    const Layout layout = LayoutOf(m_config.PrintVoucherFormat());
    m_entryLines = EntryLines(layout, m_config);
    try {
        // Selecting comes before opening the file, so a selection without rows returns before the
        // print file is touched.
        if (!Select(vchType, layout))
            return false;
        clsPrintFile file(FileName());
        if (!file.Open())
            return false;
        // Takes one voucher per round as the half-open range from first to end. The inner loop
        // accepts at least the row at first, so the range is never empty and the layouts may read
        // m_rows[first] and m_rows[end - 1]. Codes 7, 7, 9 give the ranges 0 to 2 and 2 to 3.
        for (size_t first = 0; first < m_rows.size();) {
            size_t end = first;
            while (end < m_rows.size() && m_rows[end].vchCode == m_rows[first].vchCode)
                ++end;
            // The counters are members that the layout methods add to, so without this reset a
            // voucher would start with the totals of the one before.
            m_currentLine = 0;
            m_totalDebit = 0;
            m_totalCredit = 0;
            switch (layout) {
            case Layout::Company:
                PrintCompany(file, first, end);
                break;
            case Layout::WithGroup:
                PrintWithGroup(file, first, end);
                break;
            default:
                PrintStandard(file, first, end);
                break;
            }
            // Written after each voucher, the last one included. Without it the next voucher's
            // heading follows straight on the previous foot.
            if (m_config.EjectPage())
                file.WriteLine(VchCodes().P_FORM_FEED());
            first = end;
        }
        m_rows.clear();
        // The file has to be closed before it is printed, because PrintFileToPrinter gets its name
        // and not this object; text still in a buffer would be left out.
        if (!file.Close())
            return false;
        if (!m_view)
            modRegister::PrintFileToPrinter(FileName(), 1);
        return true;
    } catch (...) {
        m_rows.clear();
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintVoucher"), QStringLiteral("PrintVoucherFormat"));
    }
    return false;
}

void clsPrintVoucher::Heading(clsPrintFile& file)
{
    const clsConstants& codes = VchCodes();
    const clsCompany& company = CompanyObject();
    const clsCompany::CompanyAddress& address = company.Address();
    file.WriteLine(PCode(codes.P_NEW_PAGE_STRING()) + PCode(codes.P_PAGE_LEN_06()));
    file.WriteLine(clsPrintFile::CPad(PCode(codes.P_FONT_BOLD_ON()) + PCode(codes.P_FONT_UNDERLINE_ON())
                                          + m_config.DocumentName() + PCode(codes.P_FONT_UNDERLINE_OFF())
                                          + PCode(codes.P_FONT_BOLD_OFF()),
                                      88));
    file.WriteLine(QString());
    // Centred in 40 and not in 80 columns because the name is drawn wide.
    file.WriteLine(PCode(codes.P_DRAW_WIDE_ON()) + VchBold(clsPrintFile::CPad(clsPrintFile::CompanyName(), 40))
                   + PCode(codes.P_DRAW_WIDE_OFF()));
    file.WriteLine(clsPrintFile::CPad(address.Address1, 80));
    file.WriteLine(clsPrintFile::CPad(address.Address2, 80));
    // Set and not added to, so calling Heading is what starts the count for a new page. The third
    // address line and the telephone line add one each when present, so callers go on from 7, 8 or
    // 9 and add their own lines.
    m_currentLine = 7;
    if (!address.Address3.isEmpty()) {
        file.WriteLine(clsPrintFile::CPad(address.Address3, 80));
        ++m_currentLine;
    }
    QString phone;
    if (!address.Telephone.isEmpty() && !address.Fax.isEmpty())
        phone = QStringLiteral("Tel No : ") + address.Telephone + QStringLiteral(" Fax : ") + address.Fax;
    else if (!address.Telephone.isEmpty())
        phone = QStringLiteral("Tel No : ") + address.Telephone;
    else if (!address.Fax.isEmpty())
        phone = QStringLiteral("Fax : ") + address.Fax;
    if (!phone.isEmpty()) {
        file.WriteLine(clsPrintFile::CPad(phone, 80));
        ++m_currentLine;
    }
}

void clsPrintVoucher::NumberLine(clsPrintFile& file, const Row& row)
{
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("Voucher No. : ") + VchBold(row.vchNo), 40)
                   + clsPrintFile::LPad(QStringLiteral("Date : ") + VchBold(row.vchDate.toString(QStringLiteral("dd-MM-yyyy"))), 40));
}

// Gives the word before an entry, chosen by the configured format without regard to case. The
// caller's own words are used for one format, which lets the company layout say "Debited" where
// the others say "Debit". For -500 the formats give "Dr", the debit word or "By"; for 0 or 500
// "Cr", the credit word or "To". Another format gives an empty tag, and callers pad it so that the
// columns stay in place.
QString clsPrintVoucher::Tag(double value, const QString& debit, const QString& credit) const
{
    Q_UNUSED(debit);
    Q_UNUSED(credit);
    const QString format = m_config.PrintAmountFormat().toUpper();
    const bool isCredit = value >= 0;
    if (format == QLatin1String("DR/CR"))
        return isCredit ? QStringLiteral("Cr") : QStringLiteral("Dr");
    if (format == QLatin1String("DEBITCREDI"))
        return isCredit ? credit : debit;
    if (format == QLatin1String("BY/TO"))
        return isCredit ? QStringLiteral("To") : QStringLiteral("By");
    return QString();
}

// Prints debit and credit in separate columns with running totals of both. A page break is made in
// two halves: the end of one round writes the carried-forward total, and the start of the next
// writes the form feed, heading and brought-forward total. Both halves test the same count against
// m_entryLines, so they must be changed together.
void clsPrintVoucher::PrintStandard(clsPrintFile& file, size_t first, size_t end)
{
    Heading(file);
    file.WriteLine(QString());
    NumberLine(file, m_rows[first]);
    file.WriteLine(VchDashes());
    // The blanks bring the caption to the 48 columns of the particulars (10 + 20 + 18), so the two
    // captions of 16 stand above their amounts.
    file.WriteLine(VchSpaces(10) + clsPrintFile::RPad(QStringLiteral("Particulars"), 20) + VchSpaces(kParticularsWidth - 30)
                   + clsPrintFile::CPad(QStringLiteral("Debit"), kAmountWidth) + clsPrintFile::CPad(QStringLiteral("Credit"), kAmountWidth));
    file.WriteLine(VchDashes());
    // The five lines just written. With a heading of 7 the entries start at 12, so a limit of 24
    // leaves room for twelve entries without a short narration. A following page starts at 8,
    // after its brought-forward line, and holds sixteen.
    m_currentLine += 5;
    // Reads the totals when it is called, not when it is defined. No amount is added between the
    // two halves of a page break, so the brought-forward line repeats the carried-forward figures.
    const auto totals = [this](const QString& caption) {
        return VchBold(clsPrintFile::CPad(caption, kParticularsWidth) + VchAmount(m_totalDebit) + VchAmount(m_totalCredit));
    };
    for (size_t i = first; i < end; ++i) {
        const Row& row = m_rows[i];
        if (m_currentLine >= m_entryLines) {
            file.WriteLine(VchCodes().P_FORM_FEED());
            Heading(file);
            file.WriteLine(totals(QStringLiteral("Total B/F")));
            ++m_currentLine;
        }
        QString line = clsPrintFile::RPad(Tag(row.value1, QStringLiteral("Debit"), QStringLiteral("Credit")), 7)
                       + clsPrintFile::RPad(row.name, kNameWidth);
        // A credit skips the debit column and ends at column 80 (7 + 41 + 16 + 16); a debit ends
        // at 64. The sign is dropped for printing and adding, so -500 prints as 500.00 and adds
        // 500 to m_totalDebit.
        if (row.value1 >= 0) {
            line += VchSpaces(kAmountWidth) + VchAmount(row.value1);
            m_totalCredit += row.value1;
        } else {
            line += VchAmount(-row.value1);
            m_totalDebit += -row.value1;
        }
        file.WriteLine(line);
        ++m_currentLine;
        // The limit is not tested between an entry and its narration, so the two stay on one page
        // and the count may end one above m_entryLines.
        if (!row.shortNarr.isEmpty()) {
            file.WriteLine(VchSpaces(10) + row.shortNarr);
            ++m_currentLine;
        }
        // The last entry is left out here even on a full page: no further entry follows, and
        // Closing puts the final total on this same page.
        if (i + 1 < end && m_currentLine >= m_entryLines) {
            file.WriteLine(VchDashes());
            file.WriteLine(totals(QStringLiteral("Total C/F")));
            file.WriteLine(VchDashes());
            file.WriteLine(clsPrintFile::LPad(QStringLiteral("Cont ..."), 80));
        }
    }
    Closing(file, m_rows[end - 1], totals(QStringLiteral("Total")), m_totalDebit);
}

// Prints the voucher as a letter to one party: the first row, with its address, stands at the top
// and the remaining rows are the entries below. The amounts share one column, and here a page
// break is finished within one round of the loop.
void clsPrintVoucher::PrintCompany(clsPrintFile& file, size_t first, size_t end)
{
    const Row& party = m_rows[first];
    const auto block = [&] {
        file.WriteLine(QString());
        NumberLine(file, party);
        file.WriteLine(QString());
    };
    const auto captions = [&] {
        file.WriteLine(VchDashes());
        file.WriteLine(VchSpaces(10) + clsPrintFile::RPad(QStringLiteral("Particulars"), 20)
                       + VchSpaces(kParticularsWidth - 30 + kAmountWidth) + clsPrintFile::CPad(QStringLiteral("Amount"), kAmountWidth));
        file.WriteLine(VchDashes());
    };
    const auto joined = [](const QString& a, const QString& b) {
        return b.isEmpty() ? a : a + QStringLiteral(", ") + b;
    };
    Heading(file);
    block();
    // The heading's 7 to 9 lines grow by three for the number block, three for the party and three
    // for the captions, so entries start at 16 to 18.
    m_currentLine += 3;
    const QString tag = Tag(party.value1, QStringLiteral("Debited"), QStringLiteral("Credited"));
    file.WriteLine((!tag.isEmpty() ? VchSpaces(5) + clsPrintFile::RPad(tag, 10) : VchSpaces(10)) + clsPrintFile::RPad(party.name, 43));
    file.WriteLine(VchSpaces(15) + joined(party.address[0], party.address[1]));
    file.WriteLine(VchSpaces(15) + joined(party.address[2], party.address[3]));
    m_currentLine += 3;
    captions();
    m_currentLine += 3;
    // Holds the party's amount and no running sum in this layout; Closing spells it out in words.
    m_totalDebit = std::abs(party.value1);
    const auto forward = [this](const QString& caption) {
        return VchBold(clsPrintFile::CPad(caption, kParticularsWidth) + VchSpaces(kAmountWidth) + VchAmount(m_totalCredit));
    };
    // Starts after the party's row, which is already printed above. A voucher of one row has no
    // entries and goes straight to Closing.
    for (size_t i = first + 1; i < end; ++i) {
        const Row& row = m_rows[i];
        file.WriteLine(clsPrintFile::RPad(row.value1 >= 0 ? QStringLiteral("To") : QStringLiteral("By"), 7)
                       + clsPrintFile::RPad(row.name, kNameWidth) + VchSpaces(kAmountWidth) + VchAmount(std::abs(row.value1)));
        // The line prints the amount without its sign, but the sum keeps it, so entries of
        // opposite sides offset each other. Entries of 700 and -200 print as 700.00 and 200.00 and
        // give a final total of 500.00.
        m_totalCredit += row.value1;
        ++m_currentLine;
        if (!row.shortNarr.isEmpty()) {
            file.WriteLine(VchSpaces(10) + row.shortNarr);
            ++m_currentLine;
        }
        if (i + 1 < end && m_currentLine >= m_entryLines) {
            file.WriteLine(VchDashes());
            file.WriteLine(forward(QStringLiteral("Total C/F")));
            file.WriteLine(VchDashes());
            file.WriteLine(clsPrintFile::LPad(QStringLiteral("Cont ..."), 80));
            file.WriteLine(VchCodes().P_FORM_FEED());
            Heading(file);
            block();
            // A continuation page has two empty lines above its captions.
            file.WriteLine(QString());
            captions();
            file.WriteLine(forward(QStringLiteral("Total B/F")));
            // Added to the fresh count from Heading: three lines of the block, the extra empty
            // line, three of captions and the brought-forward line. The party's name and address
            // are not repeated.
            m_currentLine += 8;
        }
    }
    Closing(file, m_rows[end - 1],
            VchBold(clsPrintFile::CPad(QStringLiteral("Total"), kParticularsWidth) + VchSpaces(kAmountWidth) + VchAmount(std::abs(m_totalCredit))),
            m_totalDebit);
}

// Prints the debits as one group with a subtotal and the credits as a second group, in a single
// amount column. m_totalDebit is the running sum of whichever group is being printed;
// m_totalCredit is not used here.
void clsPrintVoucher::PrintWithGroup(clsPrintFile& file, size_t first, size_t end)
{
    // Debits first, each side in entry order.
    std::stable_partition(m_rows.begin() + first, m_rows.begin() + end, [](const Row& r) { return r.value1 < 0; });
    // Taken after the partition, which moves rows about within this voucher's range; a reference
    // taken earlier could end up naming another row.
    const Row& head = m_rows[first];
    const auto block = [&] {
        file.WriteLine(QString());
        NumberLine(file, head);
        file.WriteLine(VchDashes());
        file.WriteLine(VchSpaces(10) + clsPrintFile::RPad(QStringLiteral("Particulars"), 20)
                       + VchSpaces(kParticularsWidth - 30 + kAmountWidth) + clsPrintFile::CPad(QStringLiteral("Amount"), kAmountWidth));
        file.WriteLine(VchDashes());
    };
    const auto total = [this](const QString& caption) {
        return VchBold(clsPrintFile::CPad(caption, kParticularsWidth) + VchSpaces(kAmountWidth) + VchAmount(m_totalDebit));
    };
    Heading(file);
    block();
    m_currentLine += 5;
    bool tagPending = true;
    bool debitGroupOpen = true;
    for (size_t i = first; i < end; ++i) {
        const Row& row = m_rows[i];
        QString tag;
        // The tag stands on the first line of a group and not on the others. It is set pending
        // again when the debit group closes, so the first credit gets its own tag.
        if (tagPending) {
            tagPending = false;
            tag = Tag(row.value1, QStringLiteral("Debit"), QStringLiteral("Credit"));
        }
        file.WriteLine(clsPrintFile::RPad(tag, 7) + clsPrintFile::RPad(row.name, kNameWidth) + VchSpaces(kAmountWidth)
                       + VchAmount(std::abs(row.value1)));
        m_totalDebit += std::abs(row.value1);
        ++m_currentLine;
        if (!row.shortNarr.isEmpty()) {
            file.WriteLine(VchSpaces(10) + row.shortNarr);
            ++m_currentLine;
        }
        // The debit group closes where this voucher's credits begin; a voucher of one side
        // only has no subtotal.
        if (i + 1 < end && debitGroupOpen && row.value1 < 0 && m_rows[i + 1].value1 >= 0) {
            const QString rule = VchSpaces(kParticularsWidth + kAmountWidth) + VchBold(QString(kAmountWidth, QLatin1Char('-')));
            file.WriteLine(rule);
            file.WriteLine(VchSpaces(kParticularsWidth) + clsPrintFile::CPad(QStringLiteral("TOTAL"), kAmountWidth)
                           + VchBold(VchAmount(m_totalDebit)));
            file.WriteLine(rule);
            file.WriteLine(QString());
            m_totalDebit = 0;
            // Four lines for the two rules, the subtotal and the empty line. The page limit is
            // tested after this, so the subtotal stays on the page of the last debit.
            m_currentLine += 4;
            debitGroupOpen = false;
            tagPending = true;
        }
        if (i + 1 < end && m_currentLine >= m_entryLines) {
            file.WriteLine(VchDashes());
            file.WriteLine(total(QStringLiteral("Total C/F")));
            file.WriteLine(VchDashes());
            file.WriteLine(clsPrintFile::LPad(QStringLiteral("Cont ..."), 80));
            file.WriteLine(VchCodes().P_FORM_FEED());
            Heading(file);
            block();
            file.WriteLine(total(QStringLiteral("Total B/F")));
            // Five lines of the block and the brought-forward line, on top of the count Heading
            // has just set. The figure carried over is that of the group being printed.
            m_currentLine += 6;
        }
    }
    // With both sides present, the total and the words show the credit group, because the debit
    // sum was cleared at its subtotal. A one-sided voucher shows its whole sum.
    Closing(file, m_rows[end - 1], total(QStringLiteral("Total")), m_totalDebit);
}

// Ends a voucher for all three layouts. The caller passes the finished total line and the amount
// for the words, because each layout keeps its sums differently. The narrations come from the
// voucher's header, so the last row carries the same ones as its other rows.
void clsPrintVoucher::Closing(clsPrintFile& file, const Row& last, const QString& totalLine, double wordsAmount)
{
    const clsConstants& codes = VchCodes();
    // Empty lines bring a short page down to m_entryLines, so the total stands at the same depth
    // whatever the number of entries. With a count of 15 and a limit of 24, nine are written; a
    // page already at or over the limit gets none.
    for (; m_currentLine < m_entryLines; ++m_currentLine)
        file.WriteLine(QString());
    file.WriteLine(VchDashes());
    file.WriteLine(totalLine);
    file.WriteLine(VchDashes());
    file.WriteLine(QStringLiteral("Remarks : - "));
    file.WriteLine(QStringLiteral(" ") + last.narration1);
    file.WriteLine(QStringLiteral(" ") + last.narration2);
    // The amount is fixed to two decimals before it is turned into words, so the words follow the
    // rounding of the printed figures and not the binary fraction of the double.
    file.WriteLine(QStringLiteral("Rupees In Words : - ")
                   + VchBold(DataManager().String1().Number2Words(clsString::FormatFixed(wordsAmount, 2), QStringLiteral("Paisa"))
                             + QStringLiteral(" Only.")));
    // An empty term writes no line at all. EntryLines has already shortened the entry area when
    // one of the two is set.
    if (!m_config.Terms1().isEmpty())
        file.WriteLine(PCode(codes.P_CONDENSE_ON()) + m_config.Terms1() + PCode(codes.P_CONDENSE_OFF()));
    if (!m_config.Terms2().isEmpty())
        file.WriteLine(PCode(codes.P_CONDENSE_ON()) + m_config.Terms2() + PCode(codes.P_CONDENSE_OFF()));
    file.WriteLine(QString());
    file.WriteLine(clsPrintFile::LPad(m_config.SignatoryInfo(), 80));
}
