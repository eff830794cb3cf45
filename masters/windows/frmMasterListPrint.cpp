// The master list's prints: every kind's list on the shared page frame of the report print
// files, and the customer list's blank information sheets. Both write "Master.tmp".
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmMasterList.h"
#include "modCommon.h"
#include "modInvLabel.h"
#include "SmartTextBox.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>

namespace {

// Builds the rules under and above the columns; the number is a count of characters, so it has to
// match the summed column widths of the layout that uses it.
QString Dashes(int width)
{
    return QString(width, QLatin1Char('-'));
}

// Aligned without cutting (headings, the columns that keep a long text whole) and cut.
QString Left(const QString& text, int width)
{
    return clsPrintFile::RPad(text, width);
}
QString Right(const QString& text, int width)
{
    return clsPrintFile::LPad(text, width);
}
QString LeftCut(const QString& text, int width)
{
    // The final true asks for the cut. A 45-character name in a 40-wide column then loses its tail
    // instead of pushing the columns after it five places to the right.
    return DataManager().String1().RPad(text, width, QStringLiteral(" "), true);
}
QString RightCut(const QString& text, int width)
{
    return DataManager().String1().LPad(text, width, QStringLiteral(" "), true);
}

// The three right alignments differ only in vertical position, which means nothing on a printed
// line, so they count as one.
bool RightAligned(int alignment)
{
    return alignment == flexAlignRightTop || alignment == flexAlignRightCenter || alignment == flexAlignRightBottom;
}

} // namespace

// One layout of the list: its column head and page-break parameters, the rule written before
// "contd. on page N ...", the line written after the last row, and each row's line.
struct frmMasterList::ListLayout
{
    // Given whole to WriteColumnHead on the first page and again after each page break, so
    // continuation pages get the same head and pitch.
    ReportLayout head;
    // Left empty, no rule is written before a page break.
    QString footerRule;
    // Left empty, nothing is written between the last row and the end mark.
    QString closingLine;
    // PrintMasterList calls this without testing it, and an empty std::function throws when
    // called, so a new layout has to set it.
    std::function<QString(int row)> line;
};

// The kind picks the title, and for kind 6 the flag does so too. Flags not tested there, such as
// LIST, fall through to LIST OF ITEMS, and a kind without a case uses the window's caption in
// capitals.
QString frmMasterList::MasterListTitle() const
{
    // Takes the wording from modInvLabel, so the title follows the label in use. Kinds 51, 52 and
    // 53 pass 7, 6 and 5 here and in MasterListLayout, which keeps title and column head on the
    // same label; change both together.
    const auto labelled = [](int n) { return QStringLiteral("LIST OF ") + modInvLabel::Name(n).toUpper(); };
    switch (FormType()) {
    case 1: return QStringLiteral("LIST OF ACCOUNT GROUPS");
    case 2: return QStringLiteral("LIST OF ACCOUNTS");
    case 5: return QStringLiteral("LIST OF ITEM GROUPS");
    case 6:
        if (m_flag == QLatin1String("PRICE"))
            return QStringLiteral("PRICE LIST OF ITEMS");
        if (m_flag == QLatin1String("CRITICAL_LEVEL"))
            return QStringLiteral("ITEM CRITICAL LAVEL'S");
        if (m_flag == QLatin1String("CATEGORY"))
            return QStringLiteral("PRICE LIST OF ITEMS (CATEGORY)");
        if (m_flag == QLatin1String("ITEM_CATEGORY"))
            return QStringLiteral("LIST OF CATEGORY");
        return QStringLiteral("LIST OF ITEMS");
    case 8: return QStringLiteral("LIST OF UNITS");
    case 9: return QStringLiteral("LIST OF BILL SUNDRYS");
    case 10: return QStringLiteral("LIST OF MATERIAL CENTER GROUPS");
    case 11: return QStringLiteral("LIST OF MATERIAL CENTERS");
    case 12: return QStringLiteral("LIST OF SALES TAX FORMS");
    case 13: return QStringLiteral("LIST OF SALES TYPE");
    case 14: return QStringLiteral("LIST OF PURCHASE TYPE");
    case 16: return QStringLiteral("LIST OF UNIT CONVERSIONS");
    case 51: return labelled(7);
    case 52: return labelled(6);
    case 53: return labelled(5);
    case 61: return QStringLiteral("LIST OF BARCODE FORMAT");
    // The label numbers do not run in step with the kinds: 101 to 103 take 2 to 4, while 104 takes
    // 1.
    case 101: return labelled(2);
    case 102: return labelled(3);
    case 103: return labelled(4);
    case 104: return labelled(1);
    case 105: return QStringLiteral("LIST OF REGION /CITY NAMES");
    case 106: return QStringLiteral("LIST OF EMPLOYEE GROUPS");
    case 107: return QStringLiteral("LIST OF EMPLOYEES");
    case 108: return QStringLiteral("LIST OF CUSTOMER CATEGORY");
    case 109: return QStringLiteral("LIST OF CUSTOMERS");
    case 110: return QStringLiteral("LIST OF DOCUMENT FORMATS");
    default: return m_mode.caption.toUpper();
    }
}

// A cell outside the grid reads as empty, so a layout may name a column the current view does not
// have and simply print blanks there. Row 0 holds the headings.
QString frmMasterList::PrintedCell(int row, int col) const
{
    const VSFlexGrid& grid = *Grid();
    if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols())
        return QString();
    // A control character typed into a name would be obeyed by the printer.
    return clsPrintFile::Printable(grid.TextMatrix(row, col));
}

// Picks the column head, pitch and row function by kind and, for kinds 2 and 6, by flag. Caption
// and row function state their widths separately and nothing compares them, so a changed width
// must be changed in both. For kind 1 both add up to 35 + 15 + 30 = 80, the length of the default
// rule.
frmMasterList::ListLayout frmMasterList::MasterListLayout() const
{
    const clsConstants& codes = DataManager().Constants();
    ListLayout layout;
    // These are the defaults for an 80-column page; wide() and the price list replace what they
    // need.
    layout.head.HeadRule = Dashes(80);
    layout.head.ContinuationWidth = 70;
    // The helpers capture the layout by reference, which works because they run before this method
    // returns. The row functions they store are called later, so those capture only the window
    // pointer and plain flags by value; the window must outlive the layout.
    const auto wide = [&](int rule) {
        layout.head.HeadRule = Dashes(rule);
        // The on and off codes belong together: the off code is also handed to WritePageBreak, so
        // setting one without the other would leave the pitch unbalanced.
        layout.head.PitchOn = clsPrintFile::Code(codes.P_CONDENSE_ON());
        layout.head.PitchOff = clsPrintFile::Code(codes.P_CONDENSE_OFF());
        layout.head.ContinuationWidth = 100;
    };
    const auto heading = [this](int col) { return PrintedCell(0, col); };
    // An empty second heading drops the second column from the rows as well, so kind 104 prints
    // lines of 40 characters instead of 80.
    const auto twoColumns = [&](const QString& first, const QString& second) {
        layout.head.Caption = Left(first, 40) + Left(second, 40);
        const bool both = !second.isEmpty();
        layout.line = [this, both](int r) {
            return LeftCut(PrintedCell(r, 1), 40) + (both ? LeftCut(PrintedCell(r, 2), 40) : QString());
        };
    };
    // The alignment is read once, while the layout is built, and shared by the heading and the
    // rows, so the two cannot end up on different sides.
    const auto threeColumns = [&](const QString& first, const QString& second, const QString& third) {
        // The third column stands as the screen aligns it.
        const bool right = RightAligned(Grid()->Cols() > 3 ? Grid()->ColAlignment(3) : 0);
        layout.head.Caption = Left(first, 30) + Left(second, 25) + (right ? Right(third, 25) : Left(third, 25));
        layout.line = [this, right](int r) {
            return LeftCut(PrintedCell(r, 1), 30) + LeftCut(PrintedCell(r, 2), 25)
                   + (right ? RightCut(PrintedCell(r, 3), 25) : LeftCut(PrintedCell(r, 3), 25));
        };
    };
    // The serial is the grid row, padded to four and followed by a blank: row 12 gives " 12. ",
    // five characters like the SrNo heading. Because it is the grid row, a hidden row leaves a gap
    // in the numbers. The bar code prints second but comes from grid column 3.
    const auto propertyList = [&](const QString& label, const QString& second) {
        layout.head.Caption = Left(QStringLiteral("SrNo"), 5) + Left(label, 40)
                              + (second.isEmpty() ? QString() : Left(second, 35));
        const bool barCode = !second.isEmpty();
        layout.line = [this, barCode](int r) {
            return Right(QString::number(r) + QLatin1Char('.'), 4) + QLatin1Char(' ') + LeftCut(PrintedCell(r, 1), 40)
                   + (barCode ? LeftCut(PrintedCell(r, 3), 35) : QString());
        };
    };
    // An empty result tells propertyList to leave the bar code out. The column count is tested
    // first so that ColHidden is not asked about a column that does not exist.
    const auto barCodeHeading = [this] {
        return Grid()->Cols() > 3 && !Grid()->ColHidden(3) ? QStringLiteral("Bar Code") : QString();
    };
    switch (FormType()) {
    case 2: {
        wide(130);
        // Only this view prints grid column 0. The row's 5 + 1 + 44 + 30 + 50 makes 130, the same
        // as the head's 5 + 45 + 30 + 50, with the blank taken from the name's share.
        if (m_flag == QLatin1String("LIST")) {
            layout.head.Caption = Left(QStringLiteral("SrNo"), 5) + Left(QStringLiteral("Name"), 45)
                                  + Left(QStringLiteral("Alias"), 30) + Left(QStringLiteral("Parent Group"), 50);
            layout.line = [this](int r) {
                return Right(PrintedCell(r, 0), 5) + QLatin1Char(' ') + LeftCut(PrintedCell(r, 1), 44)
                       + LeftCut(PrintedCell(r, 2), 30) + LeftCut(PrintedCell(r, 3), 50);
            };
            break;
        }
        // The address book prints its own columns under their own headings.
        const bool address = m_flag == QLatin1String("ADDRESS");
        // Both lists hold four entries, which the fixed indexes 0 to 3 below rely on.
        const QStringList headings = address ? QStringList{heading(1), heading(2), heading(3), heading(4)}
                                             : QStringList{QStringLiteral("Name"), QStringLiteral("Alias"),
                                                           QStringLiteral("Parent Group"),
                                                           QStringLiteral("Opening Balance")};
        layout.head.Caption = Left(headings[0], 40) + Left(headings[1], 25) + Left(headings[2], 40)
                              + (address ? Right(headings[3], 25) : Left(headings[3], 25));
        // Serves the address and the balance view alike. The last column is padded but not cut, so
        // a figure longer than 25 characters keeps all its digits and lengthens the line.
        layout.line = [this](int r) {
            return LeftCut(PrintedCell(r, 1), 40) + LeftCut(PrintedCell(r, 2), 25) + LeftCut(PrintedCell(r, 3), 40)
                   + Right(PrintedCell(r, 4), 25);
        };
        break;
    }
    // These kinds share one shape, with name, alias and parent in grid columns 1 to 3.
    case 1: case 5: case 10: case 11: case 106:
        layout.head.Caption = Left(QStringLiteral("Name"), 35) + Left(QStringLiteral("Alias"), 15)
                              + Left(QStringLiteral("Parent Group"), 30);
        layout.line = [this](int r) {
            return LeftCut(PrintedCell(r, 1), 35) + LeftCut(PrintedCell(r, 2), 15) + LeftCut(PrintedCell(r, 3), 30);
        };
        break;
    case 6:
        if (m_flag == QLatin1String("PRICE")) {
            // The price list has a pitch of its own and so does not go through wide(); its
            // continuation width stays at the default 70.
            layout.head.HeadRule = Dashes(96);
            layout.head.PitchOn = clsPrintFile::Code(codes.P_CPI12_ON());
            layout.head.PitchOff = clsPrintFile::Code(codes.P_CPI12_OFF());
            layout.footerRule = Dashes(96);
            // The end line written by PrintMasterList carries only the condensed codes, so this
            // pitch has to be switched off by a line of its own after the last row.
            layout.closingLine = clsPrintFile::Code(codes.P_CPI12_OFF());
            layout.head.Caption = Left(QStringLiteral("Name"), 30) + Left(QStringLiteral("Alias"), 20)
                                  + Right(QStringLiteral("Retail"), 10) + Right(QStringLiteral("Purchase"), 10)
                                  + Right(QStringLiteral("M.R.P."), 10) + Right(QStringLiteral("Disc"), 6)
                                  + Right(QStringLiteral("Tax%"), 6);
            // Name and alias are cut one short and followed by a blank, so a full-length name
            // cannot run into the alias: 29 + 1 and 19 + 1 still fill the 30 and 20 of the head.
            // The grid columns are not consecutive here; Disc comes from 8 and Tax% from 12.
            layout.line = [this](int r) {
                return LeftCut(PrintedCell(r, 1), 29) + QLatin1Char(' ') + LeftCut(PrintedCell(r, 2), 19)
                       + QLatin1Char(' ') + Right(PrintedCell(r, 3), 10) + Right(PrintedCell(r, 4), 10)
                       + Right(PrintedCell(r, 5), 10) + Right(PrintedCell(r, 8), 6) + Right(PrintedCell(r, 12), 6);
            };
        } else if (m_flag == QLatin1String("LIST")) {
            layout.footerRule = Dashes(80);
            layout.head.Caption = Left(QStringLiteral("Name"), 40) + Left(QStringLiteral("Alias"), 15)
                                  + Left(QStringLiteral("Parent Group"), 25);
            layout.line = [this](int r) {
                return LeftCut(PrintedCell(r, 1), 40) + LeftCut(PrintedCell(r, 2), 15) + LeftCut(PrintedCell(r, 3), 25);
            };
        } else {
            wide(130);
            layout.footerRule = Dashes(130);
            // The critical-level, category and creation views print under their own headings.
            const bool own = !m_flag.isEmpty();
            // Both lists hold five entries for the indexes 0 to 4 below.
            const QStringList headings = own ? QStringList{heading(1), heading(2), heading(3), heading(4), heading(5)}
                                             : QStringList{QStringLiteral("Name"), QStringLiteral("Alias"),
                                                           QStringLiteral("Parent Group"),
                                                           QStringLiteral("Opening Stock"), QStringLiteral("Unit")};
            // Five blanks part the right-aligned fourth column from the left-aligned fifth, which
            // would otherwise touch. The sum is 40 + 20 + 30 + 25 + 5 + 10 = 130, the length of
            // the rule.
            layout.head.Caption = Left(headings[0], 40) + Left(headings[1], 20) + Left(headings[2], 30)
                                  + Right(headings[3], 25) + QString(5, QLatin1Char(' ')) + Left(headings[4], 10);
            layout.line = [this](int r) {
                return LeftCut(PrintedCell(r, 1), 40) + LeftCut(PrintedCell(r, 2), 20) + LeftCut(PrintedCell(r, 3), 30)
                       + Right(PrintedCell(r, 4), 25) + QString(5, QLatin1Char(' ')) + Left(PrintedCell(r, 5), 10);
            };
        }
        break;
    case 8: twoColumns(QStringLiteral("Unit Name"), QStringLiteral("Print Name")); break;
    case 9: case 103: case 105: case 108:
        twoColumns(QStringLiteral("Master Name"), QStringLiteral("Alias Name"));
        break;
    case 12: twoColumns(QStringLiteral("Form Name"), QStringLiteral("Print Name")); break;
    case 13: twoColumns(QStringLiteral("Sales Type Name"), QStringLiteral("Region")); break;
    case 14: twoColumns(QStringLiteral("Purchase Type Name"), QStringLiteral("Region")); break;
    case 61: twoColumns(QStringLiteral("Master Name"), QStringLiteral("Width")); break;
    case 104: twoColumns(QStringLiteral("Master Name"), QString()); break;
    case 110: twoColumns(QStringLiteral("Document Format Name"), QStringLiteral("Is Default")); break;
    case 16:
        threeColumns(QStringLiteral("Main Unit Name"), QStringLiteral("Sub Unit Name"), QStringLiteral("Conversion Factor"));
        break;
    case 102: threeColumns(QStringLiteral("Master Name"), QStringLiteral("Alias Name"), QStringLiteral("Discount")); break;
    case 107: threeColumns(QStringLiteral("Master Name"), QStringLiteral("Alias Name"), QStringLiteral("Parent Group")); break;
    case 109: threeColumns(QStringLiteral("Master Name"), QStringLiteral("City/Region"), QStringLiteral("Contact Number")); break;
    case 51: propertyList(modInvLabel::Name(7), barCodeHeading()); break;
    case 52: propertyList(modInvLabel::Name(6), barCodeHeading()); break;
    case 53: propertyList(modInvLabel::Name(5), QString()); break;
    case 101:
        // The headings come from the grid, and 30 + 14 + 3 x 12 fills the 80 columns of the
        // default rule.
        layout.head.Caption = Left(heading(1), 30) + Left(heading(2), 14) + Right(heading(3), 12) + Right(heading(4), 12)
                              + Right(heading(5), 12);
        layout.line = [this](int r) {
            return LeftCut(PrintedCell(r, 1), 30) + LeftCut(PrintedCell(r, 2), 14) + RightCut(PrintedCell(r, 3), 12)
                   + RightCut(PrintedCell(r, 4), 12) + RightCut(PrintedCell(r, 5), 12);
        };
        break;
    // When column 2 has no heading, twoColumns gets an empty text and prints the first column
    // alone.
    default:
        // A kind without a layout of its own: its first two columns under their own headings.
        twoColumns(heading(1), heading(2));
        break;
    }
    return layout;
}

// Writes the visible rows of the grid in their screen order, breaking pages as it goes. LineCount
// is stepped by hand beside the lines written here, and the page test depends on it, so a new line
// in the body needs its own increment.
void frmMasterList::PrintMasterList(const PrintOptions& answers)
{
    // Built once, before the file is opened. The headings are fixed at this point, while the row
    // functions read the grid each time they are called.
    const ListLayout layout = MasterListLayout();
    // Master lists have no period.
    PrintOptions options = answers;
    options.PrintDateRange = false;
    clsReportPrintFile file(PrintFileName(), QStringLiteral("frmMasterList"), 0);
    file.OpenFile(options);
    // The dates are left null because the date range has just been switched off.
    file.WriteTitleBlock(options, QDate(), QDate());
    if (!options.PrintPageNumber) {
        file.WriteLine(QString());
        ++file.LineCount;
    }
    file.WriteColumnHead(layout.head);
    const VSFlexGrid& grid = *Grid();
    // Gives the next visible row after the given one, or -1 when only hidden rows or none remain.
    const auto nextShown = [&grid](int row) {
        for (int r = row + 1; r < grid.Rows(); ++r)
            if (!grid.RowHidden(r))
                return r;
        return -1;
    };
    // Starts at 1 because row 0 holds the headings.
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.RowHidden(r))
            continue;
        file.WriteLine(layout.line(r));
        ++file.LineCount;
        // Full when the next line would reach the page length.
        if (!file.PageFull(1))
            continue;
        // The page is full but no visible row follows, for instance when row 50 fills it and rows
        // 51 to 60 are hidden. The counters move on as for a new page, but no continuation note or
        // column head is written, since nothing would stand under it.
        if (nextShown(r) < 0) {
            ++file.PageNo;
            file.LineCount = 0;
            continue;
        }
        if (!layout.footerRule.isEmpty())
            file.WriteLine(layout.footerRule);
        file.WritePageBreak(options, layout.head.ContinuationWidth, layout.head.PitchOff);
        // This may come back empty, and then it is neither written nor counted.
        const QString heading = clsReportPrintFile::FurtherPageHeading(options, QDate(), QDate());
        if (!heading.isEmpty()) {
            file.WriteLine(heading);
            ++file.LineCount;
        }
        file.WriteColumnHead(layout.head);
    }
    // Has to come before the end mark, so that the mark prints in the normal pitch.
    if (!layout.closingLine.isEmpty())
        file.WriteLine(layout.closingLine);
    const clsConstants& codes = DataManager().Constants();
    // The end mark is right-aligned to column 80 even under a 130-column list. The condensed code
    // is switched off on this line, which also ends the pitch that wide() set, and the form feed
    // ejects the last page.
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("=== End of List ==="), 80) + clsPrintFile::Code(codes.P_CONDENSE_ON())
                   + clsPrintFile::Code(codes.P_CONDENSE_OFF()) + clsPrintFile::Code(codes.P_FORM_FEED()));
    file.CloseFile();
}

// Writes one page per copy with the blank form on it twice, so 3 copies give 6 forms. Returns
// false when the file cannot be opened, otherwise the result of closing it.
bool frmMasterList::WriteCustomerInfoSheet(int copies)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    // Draws the underscores that are filled in by hand.
    const auto bars = [](int n) { return QString(n, QLatin1Char('_')); };
    const QString blanks5(5, QLatin1Char(' '));
    // The form is exactly 30 entries, one per printed line. The padding loop below starts at 31
    // for that reason, so adding or removing an entry means changing that number too. The label
    // and the company name are entered text and pass through Printable; the fixed wording does not
    // need it.
    const QStringList form{
        clsPrintFile::CPad(boldOn + clsPrintFile::Code(codes.P_FONT_UNDERLINE_ON()) + QStringLiteral("CUSTOMER INFORMATION")
                               + clsPrintFile::Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff,
                           88),
        QString(),
        boldOn + QStringLiteral("Customer's Name : ") + boldOff + bars(40) + QStringLiteral("Today's Date:") + bars(8),
        QString(),
        QStringLiteral("Address : ") + bars(70),
        QString(),
        QStringLiteral("        : ") + bars(45) + QStringLiteral(" Area/City : ") + bars(10),
        QString(),
        QStringLiteral("PIN Code : ") + bars(15) + QStringLiteral(" STD Code: ") + bars(15),
        QString(),
        boldOn + QStringLiteral("Telephone  :(R)") + bars(15) + QStringLiteral(" (O)") + bars(15)
            + QStringLiteral(" Mobile : ") + bars(20) + boldOff,
        QString(),
        QStringLiteral("e-mail     : ") + bars(40),
        QString(),
        QStringLiteral("Bloud Group: ") + bars(10) + QStringLiteral(" You Intrested in Bloud Donation (IF REQUIRED) Y/N: ")
            + bars(5),
        QString(),
        RightCut(clsPrintFile::Printable(modInvLabel::Name(7)), 11) + QStringLiteral(": ") + bars(10)
            + QStringLiteral(" No of Family Member's : ") + bars(5) + QStringLiteral(" Designation : ") + bars(10),
        QString(),
        QStringLiteral("Birth Date : ") + bars(15) + QStringLiteral(" Anniversary Date : ") + bars(20),
        QString(),
        boldOn + QStringLiteral("(Your Valuable Suggestions) - We are thankful for your suggestions.") + boldOff,
        QString(),
        blanks5 + bars(75),
        QString(),
        blanks5 + bars(75),
        QString(),
        QString(),
        boldOn + clsPrintFile::RPad(QStringLiteral("PLEASE VISIT AGAIN.      THANKS"), 50) + boldOff
            + clsPrintFile::LPad(QStringLiteral("(Customer's Signature)"), 30),
        QString(),
        QStringLiteral(" for - ") + clsPrintFile::Printable(clsPrintFile::CompanyName()),
    };
    const int perPage = clsPrintFile::LinePerPage();
    // Half a page, rounded up for an odd length: 72 lines give 36 and 61 give 31.
    const int half = perPage % 2 == 0 ? perPage / 2 : (perPage + 1) / 2;
    clsPrintFile file(PrintFileName());
    if (!file.Open())
        return false;
    file.WriteLine(clsPrintFile::Code(codes.P_NEW_PAGE_STRING()));
    for (int copy = 1; copy <= copies; ++copy) {
        for (const QString& line : form)
            file.WriteLine(line);
        // Fills the upper half after the 30 lines of the form. With a half of 36 it adds 6 blank
        // lines; with 30 or less it adds none.
        for (int line = 31; line <= half; ++line)
            file.WriteLine(QString());
        file.WriteLine(QString());
        file.WriteLine(QString());
        for (const QString& line : form)
            file.WriteLine(line);
        file.WriteLine(clsPrintFile::Code(codes.P_FORM_FEED()));
    }
    return file.Close();
}

// Writes the sheets first and opens the preview on the finished file only if that succeeded.
void frmMasterList::PrintCustomerInfoSheet()
{
    bool whole = false;
    // The flag stays false for an empty box, for text, for a fraction such as 2.5 and for a number
    // too large for an int; " 3 " passes after the trim.
    const int copies = m_copiesBox->text().trimmed().toInt(&whole);
    // Nothing to print for no copies (or a count that is not a number).
    if (!whole || copies <= 0)
        return;
    if (!WriteCustomerInfoSheet(copies)) {
        modGloble::ShowMessage(QStringLiteral("The information sheets could not be written to ") + PrintFileName() + '.',
                               clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    // The file already holds every requested copy, so the preview is given 1; passing the count
    // again would multiply the sheets.
    QVariantMap properties{{QStringLiteral("WindowCaption"), Label(0)->text()},
                           {QStringLiteral("NoOfCopies"), 1},
                           {QStringLiteral("FileName"), PrintFileName()}};
    clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
}
