/*
 * Prints vouchers and invoices, either through a designed format (PrintByDesign hands the
 * selection to clsInvoiceFormatPrint) or through layouts built in here. A built-in print runs in
 * two stages: SelectRows or SelectMemo fills m_rows from the database, then PrintLayout or
 * PrintInvoice2 turns those rows into lines of a clsPrintFile. The file takes its final name at
 * Close, so it is closed before it goes to the printer. m_config has to be loaded for the voucher
 * type before the layouts run, because they read titles, texts and paper feeds from it. The
 * layouts rely on the sort order of the selection: the rows of one voucher stand together, with
 * its party row in front.
 */
#include "clsPrintInvoice.h"

#include "ProgramFolder.h"
#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigPrintControl.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInvoiceFormatPrint.h"
#include "clsMaster.h"
#include "clsTransInvoiceDetail.h"
#include "clsInformation.h"
#include "clsInvoiceCalculator.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modCommon.h"
#include "modPrintFileToPrinter.h"
#include "modRights.h"

#include <QFile>
#include <cmath>

// One selected row of a voucher, as the layouts read it.
struct clsPrintInvoice::Row
{
    // Groups the rows of the built-in layouts: WriteBlock ends a voucher where this value changes.
    // The cash memo prints one voucher and leaves it 0.
    qint64 vchCode = 0;
    // One of the REC_TYPE codes of clsConstants; it decides whether the row is read as party, item
    // or sundry line.
    int recType = 0;
    QDate vchDate;
    QString vchNo;
    QString name;
    QString codeString;
    // Filled for layout 2 only, which prints the product (the master that the item's CM8 points
    // to) where layout 1 prints the item's name.
    QString productText;
    int srNumber = 0;
    // Quantity and price belong together: both are in the unit of the line, or both in the stock
    // unit when no billed quantity was stored.
    double quantity = 0;
    double price = 0;
    double amount = 0;
    // The line's terms between quantity x price and its amount: discount and additional
    // discount (percent and amount) and the tax added to it.
    double discPercent = 0;
    // The four discount fields and the two tax fields are filled by ReadTerms for item rows; other
    // rows keep the zeros.
    double disc = 0;
    double addDiscPercent = 0;
    double addDisc = 0;
    double taxPercent = 0;
    double taxAmount = 0;
    // -1 marks a returned line (type 9) or an exchanged one (type 3), whose amount is taken off
    // the total; -2 marks an approval line, whose amount is added like any other.
    int inventoryCode = 0;
    // Used on sundry rows: 1 adds value1 to the total, 2 deducts it, and a row with another value
    // is not printed.
    qint64 nature = 0;
    // The amount of a sundry row. It is taken as it stands, with the direction given by nature.
    double value1 = 0;
    // The rate of a sundry row, printed before its unit word and left blank when it rounds to
    // zero.
    double value3 = 0;
    QString narration;
    // Master.S2. On a sundry row "P" prints "%" after the rate and "Q" prints "Per Qty"; another
    // value prints no unit.
    QString feedKind;
    QString shadeName;
    QString sizeName;
    // Replaces the name of the cash account as the party of a cash voucher, when there is one.
    QString customerName;
    // The party of the voucher types that do not take it from their first row.
    QString headerPartyName;
};

namespace {

// Both built-in layouts and the cash memo write this one file, so each successful print replaces
// the one before. Designed formats write to m_printFileName instead.
const QString kInvoiceFile = QStringLiteral("Inv.tmp");

const clsConstants& Codes()
{
    return DataManager().Constants();
}

// A printer code as characters of a line (each byte one character of the print file).
QString Code(const QByteArray& code)
{
    return clsPrintFile::Decode(code);
}

QString Spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Text a user typed, as printed: a control character, which the printer would obey, prints
// as a blank.
QString Typed(const QString& text)
{
    // Works on the data before printer codes are joined to it; on a finished line it would blank
    // the control characters of the codes too. Each character is replaced one for one, so column
    // widths do not change. 0x7f is included because ESC followed by it starts a wide character in
    // the print file.
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return shown;
}

// A field as printable text; Null gives an empty string, so callers test only for empty. Control
// characters are already blanks in the result, so a test for a leading list mark needs the raw
// value.
QString Text(const dbRecordset& rs, const char* field)
{
    const QVariant value = rs.Value(field);
    return value.isValid() && !value.isNull() ? Typed(value.toString()) : QString();
}

// The print name, else the name (a Null print name counts as empty).
QString Shown(const QString& printName, const QString& name)
{
    return printName.isEmpty() ? name : printName;
}

// An amount as the screen shows it: grouped (12,34,567.50), two decimals.
QString Money(double value)
{
    return DataManager().String1().ChangeInThousand(value, 2, false);
}

// A quantity as the invoice's lines show it: two decimals, not grouped.
QString Quantity(double value)
{
    return clsString::FormatFixed(value, 2);
}

// The figure columns of the two layouts' item lines, grouped as the screen shows them. The
// amount holds 9,99,99,99,999.99 with the "-" of a returned line, the price 9,99,999.99 and
// the quantity 99999.99, each led by a blank: layout 1's lines are 67 columns
// (3 + 25 + 8 + 12 + 19), layout 2's 57 (3 + 15 + 8 + 12 + 19).
constexpr int kQuantityWidth = 8;
// 9,99,999.99 has 11 characters, and the leading blank makes 12.
constexpr int kPriceWidth = 12;
// 9,99,99,99,999.99 has 17 characters; the "-" of a returned line and the leading blank make 19.
constexpr int kAmountWidth = 19;
// The length of a full item line of layout 1. The voucher number and date stand to the right of
// it, so a line without an item is filled to this width to put them in the same columns.
constexpr int kWideLine = 67;
// The total ends under the amounts: 8 + 20 + 10 + 29 in layout 1, 8 + 10 + 10 + 29 in layout 2.
constexpr int kTotalWidth = 29;
// A sundry line ends there too: its rate (9 in layout 1, 8 in layout 2), a blank, the unit
// word in 7 and the amount after the label (25 after 3 blanks, or 22).
constexpr int kSundryAmountWidth[2] = {19, 22};

// Zero means zero at the two decimals that are printed: 0.004 counts as zero, 0.006 does not.
// Testing the raw double would let a rounding remainder print as a line of 0.00.
bool IsZero(double value)
{
    return std::round(value * 100) == 0;
}

// The billed quantity of an item line; a row stored without one has its quantity in D1.
double BilledQuantity(const dbRecordset& rs)
{
    // With Value2 = 0 and D1 = 12 the line shows 12.00; with Value2 = 2 it shows 2.00, whatever D1
    // holds.
    const double billed = rs.Value("Value2").toDouble();
    return IsZero(billed) ? rs.Value("D1").toDouble() : billed;
}

// The price beside it: the stock row keeps the price of one unit of the item, the billed
// quantity is in the line's unit.
double BilledPrice(const dbRecordset& rs)
{
    // Multiplies the stored price by the factor between the line's unit and the stock unit: with a
    // factor of 12, a stored 5.00 prints as 60.00. When Value2 is zero, BilledQuantity shows D1,
    // so the price must stay as stored to match it. The selection has to supply CM2, LineItemUnit
    // and LineItemBasis.
    const double stored = rs.Value("D2").toDouble();
    dbConnection* db = clsMaster::CompanyDb();
    if (!db || IsZero(rs.Value("Value2").toDouble()))
        return stored;
    return stored * clsTransInvoiceDetail::StockUnitFactor(*db, long(rs.Value("CM2").toLongLong()),
                                                           long(rs.Value("LineItemUnit").toLongLong()),
                                                           rs.Value("LineItemBasis").toInt());
}

// The types whose party may come from the voucher's first row. WriteBlock also requires that row
// to be an account row; layout 2 uses this test alone to choose a bold party line.
bool TakesPartyFromFirstRow(long vchType)
{
    return vchType == 9 || vchType == 3 || vchType == 2 || vchType == 10;
}

// The line's terms read with an item row (selected by TermFields).
void ReadTerms(const dbRecordset& rs, clsPrintInvoice::Row& row)
{
    // Reads the columns that TermFields selects, so the two lists must change together.
    row.discPercent = rs.Value("D7").toDouble();
    row.disc = rs.Value("D10").toDouble();
    row.addDiscPercent = rs.Value("D11").toDouble();
    row.addDisc = rs.Value("D12").toDouble();
    row.taxPercent = rs.Value("D3").toDouble();
    row.taxAmount = rs.Value("D4").toDouble();
}

// Called by both selections, SelectRows and SelectMemo, so that ReadTerms finds its six columns in
// either recordset.
void TermFields(clsSmartSQL& sql)
{
    for (const char* field : {"D3", "D4", "D7", "D10", "D11", "D12"})
        sql.AddField(QString::fromLatin1(field), QStringLiteral("Trans2"));
}

// The notes a layout without discount or tax columns prints under an item line, so that its
// quantity x price comes to its amount: "Less Disc. 10.00%" and its amount, the additional
// discount, and the tax the amount includes on top. Where the discount came off the MRP (the
// price is what is left after it) the note says so and takes nothing off the price again;
// a price typed with its tax has no tax note.
struct LineNote
{
    // What the note says, with its percentage when there is one; the figure is kept apart so that
    // NoteLine can align it.
    QString label;
    double figure = 0;
};

std::vector<LineNote> LineNotes(const clsPrintInvoice::Row& r, const clsInvoiceCalcOptions& terms)
{
    std::vector<LineNote> notes;
    const bool onMRP = terms.method == clsInvoiceCalcOptions::LineMethod::MRP;
    // A term entered as an amount has no percentage; its label then stands alone instead of
    // showing 0.00%.
    const auto percent = [](double value) {
        return std::round(value * 100) == 0 ? QString() : QLatin1Char(' ') + clsString::FormatFixed(value, 2) + QLatin1Char('%');
    };
    if (std::round(r.disc * 100) != 0)
        notes.push_back({(onMRP ? QStringLiteral("Disc. on MRP") : QStringLiteral("Less Disc.")) + percent(r.discPercent), r.disc});
    if (std::round(r.addDisc * 100) != 0)
        notes.push_back(
            {(onMRP ? QStringLiteral("Add.Disc. on MRP") : QStringLiteral("Less Add.Disc.")) + percent(r.addDiscPercent), r.addDisc});
    // Under the MRP method the tax is noted whatever priceIncludesTax says; under the other
    // methods only when the price does not include it.
    if (std::round(r.taxAmount * 100) != 0 && (onMRP || !terms.priceIncludesTax))
        notes.push_back({QStringLiteral("Add Tax") + percent(r.taxPercent), r.taxAmount});
    return notes;
}

// A note after `indent` blanks, its figure ending in column `end` (the price column's end),
// or a blank after the label when the figure is too wide for that.
QString NoteLine(const LineNote& note, int indent, int end)
{
    // In layout 1 "Less Disc. 10.00%" takes 17 characters after 5 blanks, so with an end of 48 the
    // figure gets 26 and finishes under the price. A label that reaches past the end leaves too
    // small a width, and Figure still puts its one blank before the number.
    const QString lead = Spaces(indent) + note.label;
    return lead + clsPrintFile::Figure(Money(note.figure), int(end - lead.size()));
}

// Whether an account's group path lies under the cash-in-hand group.
bool UnderCashInHand(const QString& codeString)
{
    // The empty test is needed because QString::contains finds an empty string in every text,
    // which would make each account a cash account.
    const QString cash = Codes().GROUP_STRING_CASH_IN_HAND();
    return !cash.isEmpty() && codeString.contains(cash);
}

// The title of a document name "cash title\credit title" for a party.
QString Title(const QString& documentName, const QString& partyCodeString)
{
    // "Cash Bill\Credit Bill" gives "Cash Bill" for a party under cash-in-hand and "Credit Bill"
    // for the others; a name without a backslash serves both. The split is at the first backslash.
    const qsizetype slash = documentName.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return documentName;
    return UnderCashInHand(partyCodeString) ? documentName.left(slash) : documentName.mid(slash + 1);
}

// The lines of a text file of the program folder, as bytes without their line ends; none when
// it cannot be read.
QList<QByteArray> IncludeLines(const QString& name)
{
    // The lines stay bytes and are not passed through Encode, so printer codes kept in the text
    // file reach the print unchanged.
    QList<QByteArray> lines;
    QFile file(ProgramFolder::file(name));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray all = file.readAll();
    qsizetype start = 0;
    while (start < all.size()) {
        // The last line may lack its line end and is still taken. Empty lines in between are kept,
        // and a final line end adds no further line: "A", CR LF, CR LF, "B" gives "A", an empty
        // line and "B".
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArray line = all.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
        start = end + 1;
    }
    return lines;
}

// Cuts blanks only. QByteArray::trimmed would also remove tabs, form feeds and other white space
// at the ends, which can be part of a printer code. A line of blanks becomes empty.
QByteArray TrimSpaces(const QByteArray& line)
{
    qsizetype first = 0, last = line.size();
    while (first < last && line[first] == ' ')
        ++first;
    while (last > first && line[last - 1] == ' ')
        --last;
    return line.mid(first, last - first);
}

// Brings m_printBy to one of the three spellings the code compares with, so "date" and "Date" work
// alike. An unknown word gives an empty string, for which SelectRows selects nothing.
QString Selection(const QString& printBy)
{
    for (const char* known : {"CODE", "DATE", "VCHCODE"})
        if (printBy.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known);
    return QString();
}

// A feed that comes to nothing must write no line at all, since even an empty line adds CR LF and
// moves the paper.
void WriteFeed(clsPrintFile& file, double forward, double backward)
{
    const QByteArray feed = clsPrintInvoice::FeedLine(forward, backward);
    if (!feed.isEmpty())
        file.WriteLine(feed);
}

} // namespace

// Constructor and destructor are defined here, below the definition of Row, because destroying the
// rows in m_rows needs the complete type.
clsPrintInvoice::clsPrintInvoice() = default;
clsPrintInvoice::~clsPrintInvoice() = default;

QString clsPrintInvoice::MemoShopTitle()
{
    // 27 characters, printed in double width.
    return QStringLiteral("R E T A I L   I N V O I C E");
}

QString clsPrintInvoice::MemoSlogan()
{
    return QStringLiteral("Thank You ! Please Visit Again.");
}

// ---- after saving ------------------------------------------------------------------------------

QString clsPrintInvoice::PrintInvoiceOption(long vchType)
{
    // The answer stays empty when the data cannot be reached or no setting is stored, which the
    // caller can tell from the "N" of a voucher type that has no setting here.
    QString answer;
    try {
        adoUtils& ado = DataManager().Ado();
        if (!ado.Connect(2, 0))
            return answer;
        // Only the inventory documents have a setting here; the accounting vouchers answer
        // through the voucher printer.
        const int column = clsConfigPrintControl::ItemSerialColumn(int(vchType));
        // The column number is part of the field name in PrintConfig, S followed by the number; 0
        // means the type has no such column.
        if (column == 0)
            return QStringLiteral("N");
        clsSmartSQL& sql = ado.SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Select);
        sql.AddTable(QStringLiteral("PrintConfig"));
        sql.AddField(QStringLiteral("S%1 AS PrintOption").arg(column));
        sql.AddWhereClauseSimple(QStringLiteral("MasterCode"), int(clsConfigPrintControl::PrintingControlCode));
        sql.AddWhereClauseSimple(QStringLiteral("MasterType"), 0);
        const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
        if (!ado.EmptyRS(rs))
            answer = Text(*rs, "PrintOption");
        if (rs)
            rs->Close();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice"), QStringLiteral("PrintInvoiceOption"));
    }
    return answer;
}

// Answers which format a voucher type prints with: -1 for the built-in layout, otherwise the code
// of the default designed format. 0 means no default was found although formats exist, that type
// 34 has none, or that the data could not be reached; PrintByDesign refuses a 0.
long clsPrintInvoice::HaveDefaultFormat(long vchType)
{
    // Carrier invoices always print with a designed format.
    if (vchType != 34) {
        m_config.setConfigCode(clsConfigPrintInvoice::InvoiceConfigCode);
        m_config.setVchType(vchType);
        m_config.Load1();
        if (!m_config.DesignPrintFormat())
            return -1;
    }
    // The default designed format: the document-format master (110) of the voucher type
    // marked in B2.
    try {
        adoUtils& ado = DataManager().Ado();
        if (!ado.Connect(2, 0))
            return 0;
        // The query runs up to twice on the one SmartSQL object of the connection, so it is reset
        // at the start of each run. With defaultOnly false it only tells whether the type has a
        // format at all.
        const auto firstFormat = [&ado, vchType](bool defaultOnly) {
            clsSmartSQL& sql = ado.SmartSQL();
            sql.Reset();
            sql.setStatementType(clsSmartSQL::Select);
            sql.AddTable(QStringLiteral("Master"));
            sql.AddField(QStringLiteral("Code"));
            sql.AddWhereClauseSimple(QStringLiteral("MasterType"), 110);
            sql.AddWhereClauseSimple(QStringLiteral("ParentGrp"), qint64(vchType));
            if (defaultOnly)
                sql.AddWhereClauseComplex(QStringLiteral("B2 = True"));
            const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
            const long code = ado.EmptyRS(rs) ? 0 : long(rs->Value(0).toLongLong());
            if (rs)
                rs->Close();
            return code;
        };
        const long code = firstFormat(true);
        // Nothing designed yet for the type: its built-in layout prints meanwhile.
        if (code == 0 && vchType != 34 && firstFormat(false) == 0)
            return -1;
        return code;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice"), QStringLiteral("HaveDefaultFormat"));
    }
    return 0;
}

// ---- designed formats --------------------------------------------------------------------------

QString clsPrintInvoice::UnreadableFormatText(const QString& formatName)
{
    return QStringLiteral("The Print Format \"%1\" Could Not Be Read !!!\r\nNothing Has Been Printed.").arg(formatName);
}

bool clsPrintInvoice::PrintInvoiceByFormat(long vchType, long formatCode)
{
    return PrintByDesign(vchType, formatCode, false, "PrintInvoiceByFormat");
}

bool clsPrintInvoice::PrintInvoiceByFormat_Carrier(long vchType, long formatCode)
{
    return PrintByDesign(vchType, formatCode, true, "PrintInvoiceByFormat_Carrier");
}

// The common path of both designed prints; carrier chooses the kind of lines and procedure is the
// name reported with an error. Returns true only when the job printed its file.
bool clsPrintInvoice::PrintByDesign(long vchType, long formatCode, bool carrier, const char* procedure)
{
    // 0 is the answer of HaveDefaultFormat for "no default format", so there is nothing to run.
    if (formatCode == 0 || !modRights::VoucherAllowed(int(vchType), modRights::Action::Print))
        return false;
    try {
        m_config.setConfigCode(clsConfigPrintInvoice::InvoiceConfigCode);
        m_config.setVchType(vchType);
        m_config.Load1();
        // The job gets its own copy of the selection, so the members that describe what to print
        // have to be set before this method is called.
        clsInvoiceFormatPrint::Selection selection;
        selection.printBy = Selection(m_printBy);
        selection.vchCode = m_vchCode;
        selection.fromNumber = m_fromNumber;
        selection.toNumber = m_toNumber;
        selection.startingDate = m_startingDate;
        selection.endingDate = m_endingDate;
        selection.seriesCode = m_seriesCode;
        selection.fileName = m_printFileName;
        clsInvoiceFormatPrint job(selection, m_config,
                                  carrier ? clsInvoiceFormatPrint::LineKind::Carrier : clsInvoiceFormatPrint::LineKind::Invoice);
        switch (job.Run(vchType, formatCode)) {
        // An empty selection ends without a message here; only a format that fails to run is
        // reported to the user.
        case clsInvoiceFormatPrint::Outcome::NothingFound:
            return false;
        case clsInvoiceFormatPrint::Outcome::Failed: {
            // When the format's master has no name to show, its code number stands in the message.
            QString name = MasterObject().GetMasterName(110, qint32(formatCode));
            modGloble::ShowMessage(UnreadableFormatText(name.isEmpty() ? QString::number(formatCode) : name),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        case clsInvoiceFormatPrint::Outcome::Printed:
            // With m_view set the file is made but not sent to the printer.
            if (!m_view)
                modRegister::PrintFileToPrinter(m_printFileName, qint16(job.Copies()));
            return true;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice"), QString::fromLatin1(procedure));
    }
    return false;
}

// ---- the built-in layouts ----------------------------------------------------------------------

bool clsPrintInvoice::PrintInvoice1(long vchType)
{
    if (!modRights::VoucherAllowed(int(vchType), modRights::Action::Print))
        return false;
    try {
        // PrintLayout and WriteBlock read the header, the feeds and the per-invoice settings from
        // m_config, so it is loaded for this voucher type first.
        m_config.setConfigCode(clsConfigPrintInvoice::InvoiceConfigCode);
        m_config.setVchType(vchType);
        m_config.Load1();
        switch (m_config.PrintFormat()) {
        // 0 prints the same layout as 1; a number above 2 prints nothing and returns false.
        case 0:
        case 1:
            return PrintLayout(vchType, 1);
        case 2:
            return PrintLayout(vchType, 2);
        default:
            return false;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice1"), QStringLiteral("PrintInvoice1"));
    }
    return false;
}

// Turns a net paper movement into feed codes, forward for a positive net and backward for a
// negative one. Both amounts are given in the same unit, and the difference times 216 gives the
// steps to feed. Returns empty when this rounds to nothing, so equal amounts cancel out.
QByteArray clsPrintInvoice::FeedLine(double forward, double backward)
{
    const double net = forward - backward;
    long n = std::lround(std::fabs(net) * 216);
    if (n <= 0)
        return QByteArray();
    const QByteArray code = net > 0 ? Codes().P_LINE_FEED_INC() : Codes().P_LINE_BACK_INC();
    QByteArray line;
    // An amount is never written as a byte that ends a line or a page in the print file.
    const auto unsafe = [](long part) { return part == 10 || part == 12 || part == 13; };
    while (n > 0) {
        // The amount after a code is a single byte, so a longer feed is split: a net of 1.5 is 324
        // steps, sent as 255 and 69.
        long part = std::min(n, 255L);
        // The remainder is checked too, as it may become the next byte. 265 steps would leave 10
        // after 255, so 250 is sent and then 15; 10 steps alone go as 5 and 5, and 13 as 6 and 7.
        // The steps always add up to n.
        if (unsafe(part) || unsafe(n - part))
            part = unsafe(part) ? part / 2 : part - 5;
        line += code;
        line += char(quint8(part));
        n -= part;
    }
    return line;
}

// Fills m_rows for PrintLayout with the party, item, approval and sundry rows of every selected
// voucher. All names the lines need are read in this one query. False means an unknown selection,
// no connection or no rows, and m_rows is then empty.
bool clsPrintInvoice::SelectRows(long vchType, int layout)
{
    // Cleared before any early return, so a selection that fails cannot leave the rows of an
    // earlier print.
    m_rows.clear();
    const QString by = Selection(m_printBy);
    if (by.isEmpty())
        return false;
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2, 0))
        return false;
    const clsConstants& codes = Codes();
    const clsCompany& company = CompanyObject();
    clsSmartSQL& sql = ado.SmartSQL();
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Select);
    sql.AddTable(QStringLiteral("Master"));
    sql.AddTable(QStringLiteral("Trans1"));
    sql.AddTable(QStringLiteral("Trans2"));
    const QString T1 = QStringLiteral("Trans1"), T2 = QStringLiteral("Trans2"), M = QStringLiteral("Master");
    sql.AddField(QStringLiteral("VchCode"), T1);
    sql.AddField(QStringLiteral("RecType"), T2);
    sql.AddField(QStringLiteral("VchDate"), T2);
    sql.AddField(QStringLiteral("VchNo"), T2);
    sql.AddField(QStringLiteral("Name"), M);
    sql.AddField(QStringLiteral("PrintName"), M);
    // The product's names are read for layout 2 only; the reading loop below has the same
    // condition, since the columns do not exist otherwise.
    if (layout == 2) {
        sql.AddField(QStringLiteral("(Select Name from Master as Product Where Product.Code =  Master.CM8) AS PName"));
        sql.AddField(
            QStringLiteral("(Select PrintName from Master as Product Where Product.Code =  Master.CM8) AS PPrintName"));
    }
    sql.AddField(QStringLiteral("CodeString"), M);
    sql.AddField(QStringLiteral("SrNumber"), T2);
    sql.AddField(QStringLiteral("D1"), T2);
    sql.AddField(QStringLiteral("Value2"), T2);
    sql.AddField(QStringLiteral("D2"), T2);
    sql.AddField(QStringLiteral("CM2"), T2);
    sql.AddField(QStringLiteral("Master.CM1 AS LineItemUnit"));
    sql.AddField(QStringLiteral("Master.I6 AS LineItemBasis"));
    sql.AddField(QStringLiteral("D5"), T2);
    TermFields(sql);
    sql.AddField(QStringLiteral("I1"), T2);
    sql.AddField(QStringLiteral("CM1"), T2);
    sql.AddField(QStringLiteral("Value1"), T2);
    sql.AddField(QStringLiteral("Value3"), T2);
    sql.AddField(QStringLiteral("Narration1"), T1);
    sql.AddField(QStringLiteral("S2"), M);
    // The names the lines print, read with the rows: shade (52) and size (51) of an item
    // row, the customer (109) of a cash sale and the account (2) of the header.
    sql.AddField(QStringLiteral("(Select Name from Master as Shade Where Shade.Code = Trans2.CM6 And "
                                "Shade.MasterType = 52) AS ShadeName"));
    sql.AddField(QStringLiteral("(Select Name from Master as Size Where Size.Code = Trans2.CM7 And "
                                "Size.MasterType = 51) AS SizeName"));
    sql.AddField(QStringLiteral("(Select Name from Master as Customer Where Customer.Code = Trans1.CM5 And "
                                "Customer.MasterType = 109) AS CustomerName"));
    sql.AddField(QStringLiteral("(Select Name from Master as Party Where Party.Code = Trans1.MasterCode1 And "
                                "Party.MasterType = 2) AS HeaderPartyName"));
    sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Master.Code And Trans2.VchCode = Trans1.VchCode"));
    // The financial year limits every kind of selection, a single voucher code included.
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), company.FinYearFrom(), T1, clsSmartSQL::OpGreaterEqual);
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), company.FinYearTo(), T1, clsSmartSQL::OpLessEqual);
    if (by == QLatin1String("CODE")) {
        // A number of 0 leaves that side of the range open: from 0 to 50 takes everything up to
        // 50.
        if (m_fromNumber != 0)
            sql.AddWhereClauseSimple(QStringLiteral("AutoVchNo"), qint64(m_fromNumber), T1, clsSmartSQL::OpGreaterEqual);
        if (m_toNumber != 0)
            sql.AddWhereClauseSimple(QStringLiteral("AutoVchNo"), qint64(m_toNumber), T1, clsSmartSQL::OpLessEqual);
    } else if (by == QLatin1String("DATE")) {
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), m_startingDate, T1, clsSmartSQL::OpGreaterEqual);
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), m_endingDate, T1, clsSmartSQL::OpLessEqual);
    } else {
        sql.AddWhereClauseSimple(QStringLiteral("VchCode"), qint64(m_vchCode), T1);
    }
    // A voucher code already names one voucher, so the series narrows only the selections by
    // number or date.
    if (by != QLatin1String("VCHCODE") && m_seriesCode != 0)
        sql.AddWhereClauseSimple(QStringLiteral("VchSeriesCode"), qint64(m_seriesCode), T1);
    sql.AddWhereClauseSimple(QStringLiteral("VchType"), qint64(vchType), T2);
    // Of the account rows only the first is wanted, as it carries the party; item, approval and
    // sundry rows come in full.
    sql.AddWhereClauseComplex(QStringLiteral("(RecType = %1 And SrNumber = 1) Or RecType = %2 Or RecType = %3 Or RecType = %4")
                                  .arg(codes.REC_TYPE_ACCOUNT_LEDGER())
                                  .arg(codes.REC_TYPE_STOCK_LEDGER())
                                  .arg(codes.REC_TYPE_SUNDRY_DETAIL())
                                  .arg(codes.REC_TYPE_APPROVAL_ADJUSTMENT()));
    if (by == QLatin1String("CODE")) {
        sql.AddOrderClause(QStringLiteral("AutoVchNo"), 0, T1);
        sql.AddOrderClause(QStringLiteral("VchNo"), 0, T1);
        sql.AddOrderClause(QStringLiteral("VchDate"), 0, T2);
    } else if (by == QLatin1String("DATE")) {
        sql.AddOrderClause(QStringLiteral("VchDate"), 0, T2);
        sql.AddOrderClause(QStringLiteral("AutoVchNo"), 0, T1);
        sql.AddOrderClause(QStringLiteral("VchNo"), 0, T1);
    }
    // Keeps the rows of one voucher together even when several vouchers share a number and date.
    // WriteBlock ends a voucher at the first row with another code, so mixed rows would print as
    // broken pieces.
    sql.AddOrderClause(QStringLiteral("VchCode"), 0, T1);
    // Approval rows sort as if they were stock rows, so both kinds mix by serial number and the
    // items print in the order of the voucher.
    sql.AddOrderClause(QStringLiteral("iif(Trans2.RecType = %1, %2, Trans2.RecType)")
                           .arg(codes.REC_TYPE_APPROVAL_ADJUSTMENT())
                           .arg(codes.REC_TYPE_STOCK_LEDGER()));
    sql.AddOrderClause(QStringLiteral("SrNumber"), 0, T2);

    const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
    if (ado.EmptyRS(rs))
        return false;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        Row row;
        row.vchCode = rs->Value("VchCode").toLongLong();
        row.recType = rs->Value("RecType").toInt();
        row.vchDate = rs->Value("VchDate").toDate();
        row.vchNo = Text(*rs, "VchNo");
        row.name = Shown(Text(*rs, "PrintName"), Text(*rs, "Name"));
        row.codeString = Text(*rs, "CodeString");
        if (layout == 2)
            row.productText = Shown(Text(*rs, "PPrintName"), Text(*rs, "PName"));
        row.srNumber = rs->Value("SrNumber").toInt();
        row.quantity = BilledQuantity(*rs);
        // Only item rows are converted to the line's unit; on other rows D2 is taken as stored.
        row.price = row.recType == codes.REC_TYPE_STOCK_LEDGER() || row.recType == codes.REC_TYPE_APPROVAL_ADJUSTMENT()
                        ? BilledPrice(*rs)
                        : rs->Value("D2").toDouble();
        row.amount = rs->Value("D5").toDouble();
        if (row.recType == codes.REC_TYPE_STOCK_LEDGER() || row.recType == codes.REC_TYPE_APPROVAL_ADJUSTMENT())
            ReadTerms(*rs, row);
        row.inventoryCode = rs->Value("I1").toInt();
        row.nature = rs->Value("CM1").toLongLong();
        row.value1 = rs->Value("Value1").toDouble();
        row.value3 = rs->Value("Value3").toDouble();
        row.narration = Text(*rs, "Narration1").trimmed();
        row.feedKind = Text(*rs, "S2");
        // The "N/A" masters (their names led by a control character) stand for no shade or size.
        const auto placeholder = [&rs](const char* field) {
            // Reads the raw value, because Text would already have turned the leading control
            // character into a blank.
            const QString name = rs->Value(field).toString();
            return name.isEmpty() || name.at(0).unicode() < 0x20;
        };
        row.shadeName = placeholder("ShadeName") ? QString() : Text(*rs, "ShadeName");
        row.sizeName = placeholder("SizeName") ? QString() : Text(*rs, "SizeName");
        row.customerName = Text(*rs, "CustomerName");
        row.headerPartyName = Text(*rs, "HeaderPartyName");
        m_rows.push_back(std::move(row));
    }
    rs->Close();
    return true;
}

// Prints all selected vouchers into one file. Selecting comes before opening, so a print without
// rows never touches the earlier file; m_rows is emptied on success and on failure.
bool clsPrintInvoice::PrintLayout(long vchType, int layout)
{
    const char* procedure = layout == 2 ? "PrintInvoice2_2" : "PrintInvoice1_1";
    try {
        if (!SelectRows(vchType, layout))
            return false;
        clsPrintFile file(kInvoiceFile);
        if (!file.Open())
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                          QStringLiteral("clsPrintInvoice"));
        // The feeds before and after are written once around the whole print here, or around each
        // voucher in WriteBlock when ForEachInvoice is set, never both.
        if (!m_config.ForEachInvoice())
            WriteFeed(file, m_config.PageFeedBefP(), m_config.PageFeedBefM());
        // WriteBlock moves `at` past the voucher it printed, by at least one row, so the loop
        // ends.
        for (std::size_t at = 0; at < m_rows.size();)
            WriteBlock(file, vchType, layout, at);
        if (!m_config.ForEachInvoice())
            WriteFeed(file, m_config.PageFeedAftP(), m_config.PageFeedAftM());
        m_rows.clear();
        // Close puts the finished file under its name. It must succeed before the printing below,
        // which opens the file by that name.
        if (!file.Close())
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                          QStringLiteral("clsPrintInvoice"));
        if (!m_view)
            modRegister::PrintFileToPrinter(kInvoiceFile, 1);
        return true;
    } catch (...) {
        m_rows.clear();
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice"), QString::fromLatin1(procedure));
    }
    return false;
}

// Writes one voucher, starting at m_rows[at], and leaves `at` on the first row of the next. The
// row list is walked twice, once for items and once for sundries, while `total` and the line
// counter run through both; the counter then decides how many empty lines bring the total to its
// place.
void clsPrintInvoice::WriteBlock(clsPrintFile& file, long vchType, int layout, std::size_t& at)
{
    const clsConstants& codes = Codes();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON()), boldOff = Code(codes.P_FONT_BOLD_OFF());
    const QString condenseOn = Code(codes.P_CONDENSE_ON()), condenseOff = Code(codes.P_CONDENSE_OFF());
    const int indent = layout == 2 ? 2 : 10;
    // The block is the voucher's own rows, from its first to its last.
    const std::size_t first = at;
    std::size_t end = first;
    while (end < m_rows.size() && m_rows[end].vchCode == m_rows[first].vchCode)
        ++end;
    at = end;
    const Row& head = m_rows[first];

    if (m_config.ForEachInvoice())
        WriteFeed(file, m_config.PageFeedBefP(), m_config.PageFeedBefM());
    // The page length code must lead the voucher exactly once: on the first line of the Top file
    // when that has lines, else on the header line below.
    const bool topPrinted = PrintTopFile(file);
    const QString title = Typed(Title(m_config.DocumentName(), head.codeString));
    file.WriteLine((topPrinted ? QString() : Code(codes.P_PAGE_LEN_104())) + Spaces(indent) + boldOn +
                   Typed(m_config.Headder()) + boldOff);
    if (layout == 2)
        file.WriteLine(QString());
    const QString underlineOn = Code(codes.P_FONT_UNDERLINE_ON()), underlineOff = Code(codes.P_FONT_UNDERLINE_OFF());
    if (layout == 2)
        file.WriteLine(Spaces(indent) + boldOn + underlineOn + condenseOn + title + condenseOff + underlineOff + boldOff);
    else
        file.WriteLine(Spaces(indent) + boldOn + underlineOn + title + underlineOff + boldOff);

    // The party: the voucher's party row for sales, purchases and their returns, else the
    // header's account. A ledger row of another type prints nothing of its own.
    std::size_t row = first;
    // A cash voucher shows the customer's name if one was entered, otherwise the name of the cash
    // account. Stepping `row` past the party row makes the number and date come from the first row
    // after it.
    QString party;
    const bool partyRow = TakesPartyFromFirstRow(vchType) && head.recType == codes.REC_TYPE_ACCOUNT_LEDGER();
    if (partyRow) {
        party = UnderCashInHand(head.codeString) && !head.customerName.isEmpty() ? head.customerName : head.name;
        ++row;
    } else {
        party = head.headerPartyName;
    }
    const QString partyText = QStringLiteral("Party : ") + party;
    if (layout == 2)
        file.WriteLine(TakesPartyFromFirstRow(vchType) ? condenseOn + boldOn + partyText + boldOff + condenseOff
                                                       : condenseOn + partyText + condenseOff);
    else
        file.WriteLine(Spaces(8) + partyText);

    // A voucher with nothing after its party row takes its number and date from that row.
    const Row& numbered = row < end ? m_rows[row] : head;
    const QString numberText = clsPrintFile::LPad(numbered.vchNo, 10);
    const QString dateText = numbered.vchDate.toString(QStringLiteral("dd-MM-yyyy"));
    if (layout == 2) {
        file.WriteLine(Spaces(45) + numberText);
        file.WriteLine(Spaces(51) + dateText);
        file.WriteLine(QString());
    } else {
        // Layout 1 leaves three empty lines here and prints the number and date to the right of
        // its first two item lines; layout 2 has just given them lines of their own.
        for (int i = 0; i < 3; ++i)
            file.WriteLine(QString());
    }
    double total = 0;
    // The line counter is the last item's serial number (as the number and date placement
    // read it) plus the lines printed beside the items.
    int lastSerial = 0;
    int notes = 0;
    const clsInvoiceCalcOptions terms =
        clsInvoiceCalcOptions::ForInvoice(int(vchType), &CompanyObject(), CompanyObject().ConfigInvoice().get());

    // Item and approval lines.
    const bool wide = layout != 2;
    int items = 0;
    for (std::size_t i = first; i < end; ++i) {
        const Row& r = m_rows[i];
        // Party and sundry rows are passed over here; the sundries have their own loop below.
        if (r.recType != codes.REC_TYPE_STOCK_LEDGER() && r.recType != codes.REC_TYPE_APPROVAL_ADJUSTMENT())
            continue;
        QString marker;
        bool returned = false;
        // The mark depends on the voucher type as well: -1 in a type other than 9 and 3 prints
        // unmarked and is added to the total.
        if (r.inventoryCode == -1 && vchType == 9) {
            marker = QStringLiteral("(Ret)");
            returned = true;
        } else if (r.inventoryCode == -1 && vchType == 3) {
            marker = QStringLiteral("(Exch)");
            returned = true;
        } else if (r.inventoryCode == -2) {
            marker = QStringLiteral("(Apro)");
        }
        // A line without a shade or size prints nothing of it.
        const auto part = [](const QString& name) {
            return name.trimmed().isEmpty() ? QString() : QLatin1Char('-') + name;
        };
        // With shade "Blue" and size "42" a returned "Shirt" reads "Shirt-Blue-42(Ret)" in layout
        // 1; layout 2 leaves out the shade. RPad does not cut, so a description longer than its
        // column pushes the figures to the right.
        const QString description = wide ? r.name + part(r.shadeName) + part(r.sizeName) + marker
                                         : r.productText + part(r.sizeName) + marker;
        QString line = clsPrintFile::LPad(QString::number(r.srNumber) + QLatin1Char('.'), 3) +
                       clsPrintFile::RPad(description, wide ? 25 : 15) + clsPrintFile::Figure(Quantity(r.quantity), kQuantityWidth) +
                       clsPrintFile::Figure(Money(r.price), kPriceWidth) +
                       clsPrintFile::Figure(Money(r.amount) + (returned ? QStringLiteral("-") : QString()), kAmountWidth);
        // The bold codes go around the finished line; inside a padded column they would count as
        // characters and shift the figures.
        if (returned)
            line = boldOn + line + boldOff;
        total += returned ? -r.amount : r.amount;
        lastSerial = r.srNumber;
        ++items;
        // The place depends on the stored serial number, not on the position in the loop: the
        // number goes beside serial 1 and the date beside serial 2.
        if (wide && lastSerial == 1)
            line += Spaces(4) + numberText;
        else if (wide && lastSerial == 2)
            line += Spaces(9) + dateText;
        file.WriteLine(line);
        // The line's discounts and tax under it, their figures in the price column (the
        // amount column keeps adding up to the total); each takes a filler's place.
        for (const LineNote& note : LineNotes(r, terms)) {
            // The end column is 3 + 25 + 8 + 12 = 48 in layout 1 and 3 + 15 + 8 + 12 = 38 in
            // layout 2.
            file.WriteLine(NoteLine(note, wide ? 5 : 3, 3 + (wide ? 25 : 15) + kQuantityWidth + kPriceWidth));
            ++notes;
        }
    }
    if (wide && !items) {
        // A voucher without item lines still shows its number, where the first line has it.
        file.WriteLine(Spaces(kWideLine + 4) + numberText);
        // Counts the line just written as the first item, so the block below adds the date line as
        // it does for a voucher with one item.
        lastSerial = 1;
    }
    int counter = lastSerial + notes;
    // With a single item there is no second line to carry the date, so it gets its own, filled to
    // the column it would have beside serial 2.
    if (wide && lastSerial == 1) {
        file.WriteLine(Spaces(kWideLine + 9) + dateText);
        ++counter;
    }
    file.WriteLine(QString());
    ++counter;

    // Sundry lines: one with no amount, or of a nature that is neither added nor deducted,
    // prints nothing.
    for (std::size_t i = first; i < end; ++i) {
        const Row& r = m_rows[i];
        if (r.recType != codes.REC_TYPE_SUNDRY_DETAIL() || IsZero(r.value1) || (r.nature != 1 && r.nature != 2))
            continue;
        // The columns of the line add up to the item line's length: 3 + 25 + 9 + 1 + 7 + 22 = 67
        // in layout 1 and 22 + 8 + 1 + 7 + 19 = 57 in layout 2. `wide`, used as index 0 or 1,
        // picks the amount width.
        const QString label = (r.nature == 1 ? QStringLiteral("Add  : ") : QStringLiteral("Less : ")) + r.name;
        const QString unit = r.feedKind == QLatin1String("P")   ? QStringLiteral("%")
                             : r.feedKind == QLatin1String("Q") ? QStringLiteral("Per Qty")
                                                                : QString();
        // The rate grouped as the amounts are (blank when none).
        file.WriteLine((wide ? Spaces(3) : QString()) + clsPrintFile::RPad(label, wide ? 25 : 22) +
                       clsPrintFile::Figure(IsZero(r.value3) ? QString() : Money(r.value3), wide ? 9 : 8) +
                       QLatin1Char(' ') + clsPrintFile::RPad(unit, 7) +
                       clsPrintFile::Figure(Money(r.value1), kSundryAmountWidth[wide]));
        // The rounding test above skips a sundry from the print and from the total alike, so the
        // printed lines and the total agree.
        total += r.nature == 1 ? r.value1 : -r.value1;
        ++counter;
    }
    // Fills the body to eight lines. Two items with one note, the empty line and one sundry make a
    // counter of 5, so three empty lines follow; a longer voucher gets none and its total moves
    // down.
    for (; counter <= 7; ++counter)
        file.WriteLine(QString());
    file.WriteLine(Spaces(8) + (wide ? clsPrintFile::CPad(QStringLiteral("R.S.T. PAID"), 20) : Spaces(10)) +
                   clsPrintFile::LPad(QStringLiteral("Total"), 10) + boldOn + clsPrintFile::Figure(Money(total), kTotalWidth) +
                   boldOff);
    if (wide)
        file.WriteLine(boldOn + QStringLiteral("No Claim No Guarantee") + boldOff);
    // The narration belongs to the voucher and is read with each of its rows; the first one is
    // enough.
    file.WriteLine(boldOn + Spaces(5) + head.narration + QLatin1Char(' ') + Typed(m_config.MessageText()) + boldOff);
    PrintLineFile(file);
    if (m_config.ForEachInvoice())
        WriteFeed(file, m_config.PageFeedAftP(), m_config.PageFeedAftM());
    // Comes after the closing feed, so that feed still acts on the voucher's own page.
    if (m_config.EjectPage())
        file.WriteLine(codes.P_FORM_FEED());
}

// Copies the lines of the file "Top" above the voucher. Returns whether a line was written, which
// tells WriteBlock that the page length code is already out; an absent or empty file returns
// false.
bool clsPrintInvoice::PrintTopFile(clsPrintFile& file)
{
    bool printed = false;
    for (const QByteArray& line : IncludeLines(QStringLiteral("Top"))) {
        file.WriteLine(printed ? line : Codes().P_PAGE_LEN_104() + line);
        printed = true;
    }
    return printed;
}

// Copies the lines of the file "line" below the voucher, without the blanks at their ends; an
// absent file adds nothing.
void clsPrintInvoice::PrintLineFile(clsPrintFile& file)
{
    for (const QByteArray& line : IncludeLines(QStringLiteral("line")))
        file.WriteLine(TrimSpaces(line));
}

// ---- the cash memo -----------------------------------------------------------------------------

bool clsPrintInvoice::SelectMemo(long vchType, const QString& vchNo)
{
    // Selects one voucher by its number and type for the cash memo. Only the fields the memo
    // prints are filled; the others of Row keep their defaults, and approval rows are not
    // selected.
    m_rows.clear();
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2, 0))
        return false;
    const clsConstants& codes = Codes();
    clsSmartSQL& sql = ado.SmartSQL();
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Select);
    sql.AddTable(QStringLiteral("Master"));
    sql.AddTable(QStringLiteral("Trans2"));
    const QString T2 = QStringLiteral("Trans2"), M = QStringLiteral("Master");
    for (const char* field : {"RecType", "VchDate", "VchNo", "MasterCode1"})
        sql.AddField(QString::fromLatin1(field), T2);
    for (const char* field : {"Name", "PrintName", "CodeString"})
        sql.AddField(QString::fromLatin1(field), M);
    sql.AddField(QStringLiteral("ShortNarr"));
    for (const char* field : {"SrNumber", "D1", "D2", "D5", "D6", "CM2", "CM6", "CM7", "Value2"})
        sql.AddField(QString::fromLatin1(field), T2);
    sql.AddField(QStringLiteral("Master.CM1 AS LineItemUnit"));
    sql.AddField(QStringLiteral("Master.I6 AS LineItemBasis"));
    TermFields(sql);
    sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Master.Code"));
    sql.AddWhereClauseSimple(QStringLiteral("VchNo"), vchNo, T2);
    sql.AddWhereClauseSimple(QStringLiteral("VchType"), qint64(vchType), T2);
    sql.AddWhereClauseComplex(QStringLiteral("(RecType = %1 And SrNumber = 1) Or RecType = %2 Or RecType = %3")
                                  .arg(codes.REC_TYPE_ACCOUNT_LEDGER())
                                  .arg(codes.REC_TYPE_STOCK_LEDGER())
                                  .arg(codes.REC_TYPE_SUNDRY_DETAIL()));
    // Puts the account row in front and the items after it by serial number, which is how
    // PrintInvoice2 reads them: the first row as the party, the items from the second on.
    sql.AddOrderClause(QStringLiteral("RecType"), 0, T2);
    sql.AddOrderClause(QStringLiteral("SrNumber"), 0, T2);
    const std::shared_ptr<dbRecordset> rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
    if (ado.EmptyRS(rs))
        return false;
    for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
        Row row;
        row.recType = rs->Value("RecType").toInt();
        row.vchDate = rs->Value("VchDate").toDate();
        row.vchNo = Text(*rs, "VchNo");
        row.name = Shown(Text(*rs, "PrintName"), Text(*rs, "Name"));
        row.codeString = Text(*rs, "CodeString");
        row.srNumber = rs->Value("SrNumber").toInt();
        row.quantity = BilledQuantity(*rs);
        // Follows the same rule as SelectRows: the price is converted to the line's unit for stock
        // rows alone.
        row.price = row.recType == codes.REC_TYPE_STOCK_LEDGER() ? BilledPrice(*rs) : rs->Value("D2").toDouble();
        row.amount = rs->Value("D5").toDouble();
        if (row.recType == codes.REC_TYPE_STOCK_LEDGER())
            ReadTerms(*rs, row);
        m_rows.push_back(std::move(row));
    }
    rs->Close();
    return true;
}

// Prints the cash memo of one voucher on a page of 80 columns. It shows a message when the voucher
// has no rows, and sends the file to the printer without looking at m_view.
bool clsPrintInvoice::PrintInvoice2(long vchType, const QString& vchNo)
{
    if (!modRights::VoucherAllowed(int(vchType), modRights::Action::Print))
        return false;
    try {
        if (!SelectMemo(vchType, vchNo)) {
            modGloble::ShowMessage(QStringLiteral("No Data For Printing !!!"), clsInformation::IconWarning,
                                   clsInformation::StyleOk);
            return false;
        }
        const clsConstants& codes = Codes();
        const clsCompany& company = CompanyObject();
        const clsCompany::CompanyAddress& address = company.Address();
        const QString boldOn = Code(codes.P_FONT_BOLD_ON()), boldOff = Code(codes.P_FONT_BOLD_OFF());
        const QString wideOn = Code(codes.P_DRAW_WIDE_ON()), wideOff = Code(codes.P_DRAW_WIDE_OFF());
        const QString condenseOn = Code(codes.P_CONDENSE_ON()), condenseOff = Code(codes.P_CONDENSE_OFF());
        const QString rule(80, QLatin1Char('-'));
        const auto tin = company.ConfigSalesTax() ? Typed(company.ConfigSalesTax()->TinNumber()) : QString();
        // A reference into m_rows, valid only until the rows are cleared near the end.
        const Row& head = m_rows.front();

        clsPrintFile file(kInvoiceFile);
        if (!file.Open())
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                          QStringLiteral("clsPrintInvoice2"));
        // In condensed print the line holds 50 + 30 + 50 = 130 characters.
        file.WriteLine(Code(codes.P_NEW_PAGE_STRING()) + Code(codes.P_PAGE_LEN_104()) + condenseOn +
                       clsPrintFile::RPad(QStringLiteral("Subject to Tesmapur Jurisdiction only"), 50) + Spaces(30) +
                       clsPrintFile::LPad(QStringLiteral("TIN No : ") + tin, 50) + condenseOff);
        file.WriteLine(Spaces(32) + boldOn + Code(codes.P_FONT_UNDERLINE_ON()) +
                       (UnderCashInHand(head.codeString) ? QStringLiteral("Cash Memo") : QStringLiteral("Credit Memo")) +
                       Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff);
        // 27 double-width characters take 54 columns, so 13 blanks on the left centre them in 80.
        file.WriteLine(Spaces(13) + boldOn + wideOn + MemoShopTitle() + wideOff + boldOff);
        file.WriteLine(clsPrintFile::CPad(Typed(address.Address1), 80));
        file.WriteLine(clsPrintFile::CPad(Typed(address.Address2), 80));
        file.WriteLine(clsPrintFile::CPad(
            QStringLiteral("Phone : ") + Typed(address.Telephone) + QLatin1Char(' ') + Typed(address.Address3), 80));
        // The bold-off code stands inside the padded date text and counts in its 32 characters, so
        // the visible part is shorter by the length of the code.
        file.WriteLine(boldOn + QStringLiteral("Bill No.       : ") + boldOff + clsPrintFile::LPad(head.vchNo, 10) +
                       boldOn + Spaces(23) +
                       clsPrintFile::LPad(QStringLiteral("Dated : ") + boldOff +
                                              head.vchDate.toString(QStringLiteral("dd-MM-yyyy")),
                                          32));
        file.WriteLine(boldOn + QStringLiteral("Party          : ") + boldOff + head.name);
        file.WriteLine(rule);
        // The columns hold an amount of 9,99,99,99,999.99, a rate of 9,99,99,999.99 and a
        // quantity of 999999.99, each led by a blank, in the memo's 80 columns.
        file.WriteLine(Spaces(3) + clsPrintFile::RPad(QStringLiteral("DESCRIPTION"), 34) +
                       clsPrintFile::LPad(QStringLiteral("QTY."), 10) + clsPrintFile::LPad(QStringLiteral("RATE"), 15) +
                       clsPrintFile::LPad(QStringLiteral("AMOUNT"), 18));
        file.WriteLine(rule);
        double total = 0;
        int counter = 0, notes = 0;
        const clsInvoiceCalcOptions terms =
            clsInvoiceCalcOptions::ForInvoice(int(vchType), &company, company.ConfigInvoice().get());
        // Starts after the party row and ends at the first row that is not a stock row, which
        // relies on the order set by SelectMemo.
        for (std::size_t i = 1; i < m_rows.size() && m_rows[i].recType == codes.REC_TYPE_STOCK_LEDGER(); ++i) {
            const Row& r = m_rows[i];
            file.WriteLine(Spaces(3) + clsPrintFile::RPad(r.name, 34) + clsPrintFile::Figure(Quantity(r.quantity), 10) +
                           clsPrintFile::Figure(Money(r.price), 15) + clsPrintFile::Figure(Money(r.amount), 18));
            // Discounts and tax under the line, their figures under the rate.
            for (const LineNote& note : LineNotes(r, terms)) {
                // The figure ends at column 62, the end of the RATE column.
                file.WriteLine(NoteLine(note, 5, 3 + 34 + 10 + 15));
                ++notes;
            }
            total += r.amount;
            counter = r.srNumber;
        }
        // Items, notes and empty lines together make eight lines: three items with one note give
        // 4, and four empty lines follow. The serial number of the last item stands for the number
        // of items.
        for (counter += notes; counter <= 7; ++counter)
            file.WriteLine(QString());
        file.WriteLine(rule);
        // "SALE" in double width takes 8 columns; with 46 + 10 + 16 the line comes to 80. The
        // double width switched on at its end is switched off at the start of the next line, so
        // the two lines belong together.
        file.WriteLine(wideOn + QStringLiteral("SALE") + wideOff + clsPrintFile::CPad(QStringLiteral("R.S.T. PAID"), 46) +
                       clsPrintFile::LPad(QStringLiteral("Total"), 10) + clsPrintFile::Figure(Money(total), 16) + wideOn);
        file.WriteLine(wideOff + rule);
        file.WriteLine(QStringLiteral("Terms & Conditions"));
        file.WriteLine(condenseOn +
                       QStringLiteral("1. No Claim   2. No Guarantee   3. No Exchanged   4. Repairs on Payment 5. Cash "
                                      "Memo Necessary    E.& O.E.") +
                       condenseOff);
        file.WriteLine(QString());
        file.WriteLine(QString());
        // Two halves of 40 columns; a company name too long for its half is not cut and makes the
        // line longer.
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("Customers 's Singature"), 40) +
                       clsPrintFile::LPad(QStringLiteral("for ") + Typed(company.Name1()).toUpper(), 40));
        file.WriteLine(QString());
        file.WriteLine(boldOn + Code(codes.P_CPI12_ON()) + MemoSlogan() + Code(codes.P_CPI12_OFF()) + boldOff);
        file.WriteLine(QString());
        file.WriteLine(codes.P_FORM_FEED());
        m_rows.clear();
        // As in PrintLayout, the file has to be closed before it is printed, and a failed Close is
        // raised as an error instead of printing the old file.
        if (!file.Close())
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                          QStringLiteral("clsPrintInvoice2"));
        modRegister::PrintFileToPrinter(kInvoiceFile, 1);
        return true;
    } catch (...) {
        m_rows.clear();
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintInvoice2"), QStringLiteral("PrintInvoice2"));
    }
    return false;
}

// Writes a memo heading for the voucher whose rows are in m_rows, on a file that is already open;
// without rows it writes nothing.
void clsPrintInvoice::PrintMemoHeading(clsPrintFile& file)
{
    if (m_rows.empty())
        return;
    const clsConstants& codes = Codes();
    const clsCompany& company = CompanyObject();
    const clsCompany::CompanyAddress& address = company.Address();
    const QString boldOn = Code(codes.P_FONT_BOLD_ON()), boldOff = Code(codes.P_FONT_BOLD_OFF());
    const Row& head = m_rows.front();
    const bool cash = UnderCashInHand(head.codeString);
    const QString title = boldOn + Code(codes.P_FONT_UNDERLINE_ON()) +
                          (cash ? QStringLiteral("Cash Memo") : QStringLiteral("Credit Memo")) +
                          Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff;
    const QString tin = company.ConfigSalesTax() ? Typed(company.ConfigSalesTax()->TinNumber()) : QString();
    // Without a tax number the title is centred alone; with one it moves right to make room. The
    // bold and underline codes are part of the title, so CPad counts them in its width.
    if (tin.isEmpty())
        file.WriteLine(clsPrintFile::CPad(title, 88));
    else
        file.WriteLine(clsPrintFile::RPad(QStringLiteral("Tin Number : ") + tin, cash ? 30 : 35) +
                       clsPrintFile::CPad(title, 20));
    // 40 characters in double width fill the 80 columns of the page.
    file.WriteLine(Code(codes.P_DRAW_WIDE_ON()) + clsPrintFile::CPad(Typed(company.Name1()), 40) +
                   Code(codes.P_DRAW_WIDE_OFF()));
    file.WriteLine(Spaces(10) + clsPrintFile::CPad(Typed(address.Address1), 50) + boldOn + QStringLiteral("Bill No : ") +
                   boldOff + clsPrintFile::LPad(head.vchNo, 10));
    file.WriteLine(Spaces(10) + clsPrintFile::CPad(Typed(address.Address2), 50) + boldOn + QStringLiteral("Dated   : ") +
                   boldOff + head.vchDate.toString(QStringLiteral("dd-MM-yyyy")));
    // Without a telephone number the line is left out, so the heading is one line shorter.
    if (!address.Telephone.isEmpty())
        file.WriteLine(Spaces(15) + clsPrintFile::CPad(QStringLiteral("Tel No. ") + Typed(address.Telephone), 50));
    file.WriteLine(boldOn + QStringLiteral("Party : ") + boldOff + head.name);
    const QString rule(80, QLatin1Char('-'));
    file.WriteLine(rule);
    // The column widths 3 + 3 + 27 + 7 + 9 + 10 + 10 + 11 add up to the 80 dashes of the rule;
    // item lines under this heading have to use the same widths.
    file.WriteLine(clsPrintFile::RPad(QStringLiteral("SNo"), 3) + Spaces(3) + clsPrintFile::RPad(QStringLiteral("Item Name"), 27) +
                   clsPrintFile::LPad(QStringLiteral("Qty"), 7) + clsPrintFile::LPad(QStringLiteral("Unit"), 9) +
                   clsPrintFile::LPad(QStringLiteral("Rate"), 10) + clsPrintFile::LPad(QStringLiteral("Less"), 10) +
                   clsPrintFile::LPad(QStringLiteral("Amount"), 11));
    file.WriteLine(rule);
}
