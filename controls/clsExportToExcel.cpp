/*
 * Writes a grid to disk as a web page, a tab-separated text or a workbook. HtmlPage and TextFile
 * build the complete bytes in memory and WriteExport saves them, while the grid itself saves the
 * workbook into a scratch file that is then renamed. Either way ExportPath first resolves the name
 * and NameRefused tests it, and a file already there is replaced only once the new content is
 * complete. Failures in writing are told through TellFailure or ReportError, and the export then
 * returns false.
 */
#include "db/dbFileCheck.h"
#include "clsExportToExcel.h"

#include "ProgramFolder.h"
#include "clsInformation.h"
#include "dvError.h"
#include "modBusy.h"
#include "modCodePage.h"
#include "modCommon.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryFile>
#include <cmath>
#include <filesystem>

namespace {

const char* const kModule = "clsExportToExcel";

// Why an export could not be written: a file or folder the program may not write is told to
// the user as a file held open elsewhere; anything else goes to the error report.
struct ExportFailure
{
    QString reason;
    bool access = false;
};

// The folder is there but the program may not write the file into it, or the name is taken
// by something it may not replace.
bool AccessRefused(const QString& path)
{
    // A missing folder gives false here, so that NameRefused can say what is wrong with the name.
    // A folder standing under the target's own name counts as refused access.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && (!folder.isWritable() || (target.exists() && (!target.isFile() || !target.isWritable())));
}

// A name that can make no file (a folder's name, a folder that is not there) is refused
// naming what is wrong with it, before anything is written.
bool NameRefused(const QString& path)
{
    // Refused access is no fault of the name: the caller meets it again when it opens the file or
    // tests for itself, and TellFailure then words it.
    if (AccessRefused(path))
        return false;
    const QString wrong = dbFileCheck::NewFileRefusal(path);
    if (wrong.isEmpty())
        return false;
    HideBusy();
    modGloble::ShowMessage(QStringLiteral("The file %1 cannot be written: %2.").arg(QDir::toNativeSeparators(path), wrong),
                           clsInformation::IconStop, clsInformation::StyleOk);
    return true;
}

void TellFailure(const ExportFailure& failure, const char* procedure)
{
    HideBusy();
    if (failure.access) {
        modGloble::ShowMessage(QStringLiteral("File Allready Open !!!\r\nPlease Close this File Before Exporting."),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return;
    }
    try {
        // Thrown and caught at once because ReportError takes no error as an argument: it is
        // called inside a catch block, as everywhere else here, with the exception still current.
        throw dvError(dvErr::PathFileAccess, failure.reason, QString::fromLatin1(kModule));
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QString::fromLatin1(procedure));
    }
}

// ---- the web page -----------------------------------------------------------------------

QString ColorToHTML(const QColor& colour)
{
    // Each part is padded to two hex digits, so 255, 128, 0 gives #FF8000. The quotation marks
    // belong to the result, which goes into the tag as it is.
    return QStringLiteral("\"#%1%2%3\"")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Text for the page: markup characters escaped, characters outside Windows-1252 as
// character references.
QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Walking code points instead of QChars keeps a surrogate pair together, so a character beyond
    // the basic plane gives one reference and not two halves. The rupee sign, for one, becomes
    // reference 8377.
    for (const uint point : text.toUcs4()) {
        if (point == '&')
            out += QStringLiteral("&amp;");
        else if (point == '<')
            out += QStringLiteral("&lt;");
        else if (point == '>')
            out += QStringLiteral("&gt;");
        else if (point == '"')
            out += QStringLiteral("&quot;");
        else if (!modCodePage::InWindows1252(char32_t(point)))
            out += QStringLiteral("&#%1;").arg(point);
        else {
            const char32_t ch = char32_t(point);
            out += QString::fromUcs4(&ch, 1);
        }
    }
    return out;
}

// A cell text: escaped; an empty one is a non-breaking space so that the cell keeps its frame.
QString EncodeHTML(const QString& text)
{
    const QString out = Escape(text);
    return out.isEmpty() ? QStringLiteral("&nbsp;") : out;
}

// Digits, "," and "." (at most one), a "-" only in front; blanks around are ignored and an
// empty text counts as a number.
bool IsNumberText(const QString& text)
{
    // Commas may stand anywhere: 1,234.50 and -5 pass, 12-3 and 1.2.3 fail. A lone minus passes
    // too, as only the position of the sign is looked at.
    const QString t = text.trimmed();
    int points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'.') {
            if (++points > 1)
                return false;
        } else if (c == u'-') {
            if (i != 0)
                return false;
        } else if (c != u',' && !(c >= u'0' && c <= u'9')) {
            return false;
        }
    }
    return true;
}

QString AlignmentAttributes(int alignment, int dataType, const QString& shown)
{
    switch (alignment) {
    case flexAlignLeftTop:
        return QStringLiteral(" VALIGN=TOP");
    case flexAlignLeftCenter:
        return QString();
    case flexAlignLeftBottom:
        return QStringLiteral(" VALIGN=BOTTOM");
    case flexAlignCenterTop:
        return QStringLiteral(" ALIGN=CENTER VALIGN=TOP");
    case flexAlignCenterCenter:
        return QStringLiteral(" ALIGN=CENTER");
    case flexAlignCenterBottom:
        return QStringLiteral(" ALIGN=CENTER VALIGN=BOTTOM");
    case flexAlignRightTop:
        return QStringLiteral(" ALIGN=RIGHT VALIGN=TOP");
    case flexAlignRightCenter:
        return QStringLiteral(" ALIGN=RIGHT");
    case flexAlignRightBottom:
        return QStringLiteral(" ALIGN=RIGHT VALIGN=BOTTOM");
    // Any other alignment is settled by the content: dates get no attribute and stay left,
    // booleans are centred, and the rest goes right when it reads as a number, an empty cell
    // included.
    default:
        if (dataType == flexDTDate)
            return QString();
        if (dataType == flexDTBoolean)
            return QStringLiteral(" ALIGN=CENTER");
        return IsNumberText(shown) ? QStringLiteral(" ALIGN=RIGHT") : QString();
    }
}

// A width share as the format "#%" writes it: a whole percentage, the sign alone below half
// a percent.
QString Percent(double share)
{
    // 0.333 gives 33%, 0.125 gives 13% because lround takes halves away from zero, and 0.004 gives
    // the bare sign.
    const long whole = std::lround(share * 100.0);
    return (whole == 0 ? QString() : QString::number(whole)) + QLatin1Char('%');
}

QColor GridLineColour(const VSFlexGrid& grid)
{
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    return QColor::fromRgb(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
}

} // namespace

// The -1 for a grid without a tree equals no column index, so HtmlPage then indents nothing.
int clsExportToExcel::OutlineTreeColumn(const VSFlexGrid& vsfGrid)
{
    // The grid's outline settings: the bar (a tree is shown above 0) and the tree's column.
    return vsfGrid.OutlineBar() > 0 ? vsfGrid.OutlineCol() : -1;
}

QString clsExportToExcel::ExportPath(const QString& strFileName)
{
    if (QDir::isAbsolutePath(strFileName))
        return strFileName;
    // A relative name lands in the program's folder, not in the current directory, which can
    // change while the program runs.
    return ProgramFolder::file(strFileName);
}

// The column widths are gathered first, since each cell's percentage needs their total. Then each
// row shown becomes a table row, and a merged block becomes one cell with its spans. The grid must
// have its model set.
QByteArray clsExportToExcel::HtmlPage(const VSFlexGrid& vsfGrid)
{
    const VSFlexGrid& g = vsfGrid;
    const VSFlexGridModel& m = *g.gridModel();
    const int rows = g.Rows();
    const int cols = g.Cols();
    const QString gridFont = g.font().family();
    const QColor gridLine = GridLineColour(g);
    const QColor backFixed = g.BackColorFixed().isValid() ? g.BackColorFixed() : g.palette().color(QPalette::Button);
    const QColor foreFixed = g.horizontalHeader()->palette().color(QPalette::ButtonText);

    std::vector<int> widths(size_t(cols), 0);
    double total = 0;
    for (int c = 0; c < cols; ++c) {
        widths[size_t(c)] = rows > 0 ? g.ColWidth(c) : 0;
        total += widths[size_t(c)];
    }
    // Shares are taken of the wider of columns and grid, so narrow columns are not stretched: two
    // columns of 1500 twips in a grid of 6000 get 25% each, not 50%.
    total = std::max(total, double(g.width() * VSFlexGrid::TwipsPerPixel));

    // The table's WIDTH is brought from twips back to pixels and cut to seven tenths. The charset
    // named in the head must stay the one the bytes are encoded in at the end.
    QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=windows-1252\">"),
        QStringLiteral("<META NAME=\"%1\" CONTENT=\"Export HTML File Format\">").arg(Escape(clsInformation::ProgramTitle())),
        QStringLiteral("<TITLE>%1</TITLE>").arg(Escape(clsInformation::ProgramTitle())),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QString(),
        QString(),
        QStringLiteral("<FONT FACE=\"%1\" SIZE=1>").arg(Escape(gridFont)),
        QStringLiteral("<TABLE BORDER CELLSPACING=0 CELLPADDING=0 VALIGN=CENTER BGCOLOR=%1 BORDERCOLOR=%2 WIDTH=%3>")
            .arg(ColorToHTML(g.palette().color(QPalette::Base)), ColorToHTML(gridLine))
            .arg(qint64(total * 0.7 / VSFlexGrid::TwipsPerPixel)),
        QString(),
    };

    const int outlineColumn = OutlineTreeColumn(g);
    QString indent;
    for (int r = 0; r < rows; ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        lines << QStringLiteral("<TR>");
        const VSFlexRow& row = m.row(r);
        // Only a subtotal row changes the indent, and the rows after it keep it until the next
        // one. Level 2 gives eight blanks, a negative level none.
        if (outlineColumn >= 0 && row.subtotal)
            indent = QStringLiteral("&nbsp&nbsp&nbsp&nbsp").repeated(std::max(0, g.RowOutlineLevel(r)));
        for (int c = 0; c < cols; ++c) {
            if (g.ColHidden(c) || widths[size_t(c)] == 0)
                continue;
            int r1 = r, c1 = c, r2 = r, c2 = c;
            g.GetMergedRange(r, c, r1, c1, r2, c2);
            // The top-left cell of a merged range stands for all of it. A cell written for the
            // others as well would push the rest of the row to the right.
            if (r1 < r || c1 < c)
                continue;
            const VSFlexColumn& column = m.column(c);
            const VSFlexCellFormat* format = row.formatIfAny(c);
            const bool fixed = r < g.FixedRows() || c < g.FixedCols();
            const QString shown = m.displayText(r, c);

            double share = 0;
            for (int k = c1; k <= c2; ++k)
                share += widths[size_t(k)];
            QString cell = QStringLiteral("<TD WIDTH=\"%1\"").arg(Percent(total > 0 ? share / total : 0));
            // A colour set on the cell itself wins over the colour of the fixed rows and columns.
            // The format may be null, so it is tested before each use.
            if (format && format->backColor.isValid())
                cell += QStringLiteral(" BGCOLOR=") + ColorToHTML(format->backColor);
            else if (fixed)
                cell += QStringLiteral(" BGCOLOR=") + ColorToHTML(backFixed);
            cell += AlignmentAttributes(column.alignment, column.dataType, shown);
            if (fixed)
                cell += QStringLiteral(" BORDERCOLOR=") + ColorToHTML(gridLine);
            if (c2 > c1)
                cell += QStringLiteral(" COLSPAN=%1").arg(c2 - c1 + 1);
            if (r2 > r1)
                cell += QStringLiteral(" ROWSPAN=%1").arg(r2 - r1 + 1);
            cell += QLatin1Char('>');

            QString font;
            const QString face = g.Cell(flexcpFontName, r, c).toString();
            if (face != gridFont)
                font += QStringLiteral(" FACE=\"%1\"").arg(Escape(face));
            if (format && format->foreColor.isValid())
                font += QStringLiteral(" COLOR=") + ColorToHTML(format->foreColor);
            else if (fixed)
                font += QStringLiteral(" COLOR=") + ColorToHTML(foreFixed);
            if (!font.isEmpty())
                cell += QStringLiteral("<FONT") + font + QLatin1Char('>');
            const bool bold = g.Cell(flexcpFontBold, r, c).toBool();
            const bool italic = g.Cell(flexcpFontItalic, r, c).toBool();
            const bool underline = g.Cell(flexcpFontUnderline, r, c).toBool();
            if (bold)
                cell += QStringLiteral("<B>");
            if (italic)
                cell += QStringLiteral("<I>");
            if (underline)
                cell += QStringLiteral("<U>");

            QString text = shown;
            // Below the fixed rows a boolean is judged from the stored text, not the displayed
            // one: true gives Y, false an empty text that EncodeHTML turns into a non-breaking
            // space. Headings keep their own text.
            if (column.dataType == flexDTBoolean && r >= g.FixedRows())
                text = VSFlexFormat::isTrue(m.text(r, c)) ? QStringLiteral("Y") : QString();
            text = EncodeHTML(text);
            // Added after the escaping, because the indent is markup already and its ampersands
            // would be escaped in turn.
            if (c == outlineColumn)
                text = indent + text;
            cell += text;

            if (bold)
                cell += QStringLiteral("</B>");
            if (italic)
                cell += QStringLiteral("</I>");
            if (underline)
                cell += QStringLiteral("</U>");
            if (!font.isEmpty())
                cell += QStringLiteral("</FONT>");
            cell += QStringLiteral("</TD>");
            lines << cell;
        }
        lines << QStringLiteral("</TR>");
    }
    lines << QStringLiteral("</TABLE>") << QString() << QStringLiteral("</BODY>") << QStringLiteral("</HTML>")
          << QString() << QString();
    // Escape has already turned characters outside the code page into references, so the cell
    // texts survive this conversion.
    return modCodePage::ToWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray clsExportToExcel::TextFile(const VSFlexGrid& vsfGrid)
{
    // The rows and columns shown, a tab between cells, in the code page of the web page.
    QStringList lines;
    for (int r = 0; r < vsfGrid.Rows(); ++r) {
        if (vsfGrid.RowHidden(r))
            continue;
        // A hidden column leaves no empty field behind: three columns shown give two tabs, however
        // many lie between them.
        QStringList cells;
        for (int c = 0; c < vsfGrid.Cols(); ++c)
            if (!vsfGrid.ColHidden(c))
                cells << vsfGrid.TextMatrix(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return modCodePage::ToWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

bool clsExportToExcel::WriteExport(const QString& strFileName, const QByteArray& bytes, const char* procedure)
{
    const QString path = ExportPath(strFileName);
    if (NameRefused(path))
        return false;
    try {
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a return
        // before that leaves an existing file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            TellFailure({file.errorString() + QStringLiteral(": ") + path, AccessRefused(path)}, procedure);
            return false;
        }
        // The company's figures are the user's alone to read, whatever the umask (as a workbook
        // made through its scratch file is).
        if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                 QFileDevice::WriteUser) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            TellFailure({file.errorString() + QStringLiteral(": ") + path, AccessRefused(path)}, procedure);
            return false;
        }
        return true;
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QString::fromLatin1(procedure));
    }
    return false;
}

bool clsExportToExcel::ExportToHTMLFile(const QString& strFileName, const VSFlexGrid& vsfGrid)
{
    return WriteExport(strFileName, HtmlPage(vsfGrid), "ExportToHTMLFile");
}

bool clsExportToExcel::ExportToTextFile(const QString& strFileName, const VSFlexGrid& vsfGrid)
{
    return WriteExport(strFileName, TextFile(vsfGrid), "ExportToTextFile");
}

bool clsExportToExcel::ExportToExcelFile(const QString& strFileName, const VSFlexGrid& vsfGrid)
{
    const QString path = ExportPath(strFileName);
    if (NameRefused(path))
        return false;
    // NameRefused lets refused access pass, so it is told here. On Unix a rename needs rights on
    // the folder alone, and a write-protected target would otherwise be replaced.
    if (AccessRefused(path)) {
        TellFailure({QStringLiteral("Cannot write ") + path, true}, "ExportToExcelFile");
        return false;
    }
    // The workbook is made beside its final name and takes that name only when complete.
    QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        TellFailure({part.errorString() + QStringLiteral(": ") + path, AccessRefused(path)}, "ExportToExcelFile");
        return false;
    }
    // Closed but not deleted: the scratch file keeps its name while part lives, so SaveGrid can
    // write to it by that name. On a failure part's destructor removes it.
    part.close();
    try {
        vsfGrid.SaveGrid(part.fileName(), flexFileExcel);
        std::error_code error;
        // The scratch name lies in the target's own folder, so the rename stays on one volume. The
        // form with an error code reports a failure without throwing.
        std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                                QFile::encodeName(path).toStdString(), error);
        if (error) {
            TellFailure({QString::fromStdString(error.message()) + QStringLiteral(": ") + path,
                         error == std::errc::permission_denied},
                        "ExportToExcelFile");
            return false;
        }
        // After the rename the scratch name is gone, and the destructor must no longer try to
        // remove it.
        part.setAutoRemove(false);
        return true;
    } catch (const dvError& failure) {
        // The grid's own description is kept but reported as a file access error; other exceptions
        // go to ReportError unchanged.
        TellFailure({failure.Description(), false}, "ExportToExcelFile");
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("ExportToExcelFile"));
    }
    return false;
}
