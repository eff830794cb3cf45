// The entry frame's bill sundry grid: its keys, its name and number editors, and deleting a
// sundry line.
#include "ui/modTwips.h"
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsEntryNumber.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsTextEntry.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <stdexcept>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Number;

constexpr modTwips::Unit Twips{};

// The last sundry line of the grid: each kind gives its grid as many lines as it keeps.
int LastSundryLine(const VSFlexGrid& g)
{
    return g.Rows() - 1;
}

} // namespace

QPoint frmTransEntryWindow::CellCorner(const VSFlexGrid& grid, QWidget* window, int row, int column, bool below)
{
    const int top = grid.RowPos(row) + (below ? grid.RowHeight(row) : 0);
    return grid.mapTo(window, QPoint(grid.ColPos(column) / Twips, top / Twips));
}

void frmTransEntryWindow::JoinSundryGrid()
{
    VSFlexGrid* sundry = vsfSundryDetail;
    connect(sundry, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfSundryDetail_KeyDown(KeyCode, Shift); });
    connect(sundry, &VSFlexGrid::KeyPress, this, [this](int& KeyAscii) { vsfSundryDetail_KeyPress(KeyAscii); });
    connect(sundry, &VSFlexGrid::Click, this, [this] { vsfSundryDetail_Click(); });
    connect(sundry, &VSFlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& Cancel) {
        // The open editor stays over its cell.
        Cancel = Cancel || CellEditorActive();
    });
    connect(sundry, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int NewRow, int NewCol) {
        try {
            if (NewRow >= 0 && NewCol >= 0)
                vsfSundryDetail->ShowCell(NewRow, NewCol);
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfSundryDetail_AfterRowColChange"));
        }
    });
}

// The focus goes on to the next control in tab order (the Save button) or back to the one
// before, as Tab and Shift+Tab would move it.
void frmTransEntryWindow::SundryLeave(bool forward)
{
    clsFocusRules(this).MoveFocus(forward);
}

bool frmTransEntryWindow::SundryLineUsed(int Row) const
{
    // The heading row stands for a line in use above line 1.
    if (Row <= 0)
        return true;
    return !vsfSundryDetail->TextMatrix(Row, col::Sundry::Name).isEmpty();
}

void frmTransEntryWindow::vsfSundryDetail_KeyDown(int& KeyCode, int Shift)
{
    try {
        VSFlexGrid& g = *vsfSundryDetail;
        const int row = g.Row();
        const int column = g.Col();
        if (row < 1)
            return;
        switch (KeyCode) {
        case Qt::Key_Escape:
            KeyCode = 0;
            close();
            return;
        case Qt::Key_Right:
            if (column == col::Sundry::Amount) {
                KeyCode = 0;
                if (row < LastSundryLine(g))
                    g.Select(row + 1, col::Sundry::Name);
                else
                    SundryLeave(true);
            }
            return;
        case Qt::Key_Left:
            if (column == col::Sundry::Name) {
                KeyCode = 0;
                if (row == 1)
                    SundryLeave(false);
                else
                    g.Select(row - 1, col::Sundry::Amount);
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            KeyCode = 0;
            if (column == col::Sundry::Name && SundryLineUsed(row - 1)) {
                if (row == 1 && !SundryLineUsed(1))
                    SundryLeave(true);
                else
                    OpenSundryNameEditor();
            } else if (!SundryLineUsed(row)) {
                SundryLeave(true);
            } else if (column == col::Sundry::Percent || column == col::Sundry::RateUnit) {
                g.Select(row, col::Sundry::Amount);
            } else if (column == col::Sundry::Amount) {
                if (row == LastSundryLine(g)) {
                    SundryLeave(true);
                } else {
                    g.Select(row + 1, col::Sundry::Name);
                    g.ShowCell(row + 1, col::Sundry::Name);
                }
            }
            return;
        case Qt::Key_Delete:
            if (Shift == 0 && SundryLineUsed(row)) {
                KeyCode = 0;
                DeleteSundryLine(row);
            }
            return;
        case Qt::Key_Space:
            if (column == col::Sundry::Name) {
                KeyCode = 0;
                OpenSundryNameEditor();
            }
            return;
        case Qt::Key_Down:
            if (row == LastSundryLine(g)) {
                KeyCode = 0;
                SundryLeave(true);
            }
            return;
        case Qt::Key_Up:
            if (row == 1) {
                KeyCode = 0;
                SundryLeave(false);
            }
            return;
        default:
            return;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfSundryDetail_KeyDown"));
    }
}

void frmTransEntryWindow::vsfSundryDetail_KeyPress(int& KeyAscii)
{
    try {
        VSFlexGrid& g = *vsfSundryDetail;
        const int row = g.Row();
        const int column = g.Col();
        const QChar key(KeyAscii);
        // Typed characters only start the editors: the grid does not search its rows.
        if (KeyAscii < 32 || row < 1)
            return;
        KeyAscii = 0;
        if (column == col::Sundry::Name) {
            const bool letter = (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
                                || (key >= QLatin1Char('A') && key <= QLatin1Char('Z'));
            const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
            if (!letter && !digit)
                return;
            // The cell keeps its sundry until a row of the list is chosen: a key the list
            // refuses never stays in it.
            if (!OpenSundryNameEditor())
                return;
            // The character starts the search in the sundry list.
            SmartTextBox* editor = CellEditor(col::Editor::Sundry);
            editor->clear();
            editor->TypeKey(key);
            return;
        }
        if (column != col::Sundry::Percent && column != col::Sundry::Amount)
            return;
        if (!key.isDigit() && key != QLatin1Char('.'))
            return;
        if (!SundryLineUsed(row)) {
            modGloble::ShowMessage(QStringLiteral("Please Enter Bill Sundry Name"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            g.Select(row, col::Sundry::Name);
            return;
        }
        // A cell that takes no typing says so under itself, the grid keeping the focus: the
        // typed figure would otherwise vanish without a word.
        const QString closed = SundryCellClosed(g, row, column);
        if (!closed.isEmpty()) {
            g.ShowCell(row, column);
            clsTextEntry::ShowNotice(g, g.mapFrom(this, CellCorner(g, this, row, column, true)), closed);
            return;
        }
        OpenSundryNumberEditor(QString(key));
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfSundryDetail_KeyPress"));
    }
}

QString frmTransEntryWindow::SundryCellClosed(const VSFlexGrid& g, int row, int column)
{
    const QString name = QLatin1Char('"') + g.TextMatrix(row, col::Sundry::Name).trimmed() + QLatin1Char('"');
    if (g.TextMatrix(row, col::Sundry::CanChangeAtInvoicing) == QLatin1String("False"))
        return QStringLiteral("The Amount Of %1 Cannot Be Changed Here: Its Bill Sundry Says No To \"Can Change At "
                              "Invoicing ?\".")
            .arg(name);
    const QString kind = g.TextMatrix(row, col::Sundry::On);
    if (column == col::Sundry::Percent && (kind == QLatin1String("A") || kind == QLatin1String("R")))
        return QStringLiteral("%1 Is Fed As An Amount, Not At A Rate: Type Its Amount.").arg(name);
    if (column == col::Sundry::Amount
        && (kind == QLatin1String("P") || kind == QLatin1String("Q") || kind == QLatin1String("S")))
        return QStringLiteral("The Amount Of %1 Is Worked Out From Its Rate: Type The Rate.").arg(name);
    return QString();
}

bool frmTransEntryWindow::OpenSundryNameEditor()
{
    VSFlexGrid& g = *vsfSundryDetail;
    const int row = g.Row();
    const int column = g.Col();
    if (row < 1)
        return false;
    if (row > 1 && !SundryLineUsed(row - 1)) {
        g.setTextMatrix(row, col::Sundry::Name, QString());
        modGloble::ShowMessage(QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1), clsInformation::IconStop,
                               clsInformation::StyleOk);
        g.Select(row - 1, column);
        return false;
    }
    SmartTextBox* editor = CellEditor(col::Editor::Sundry);
    SmartComboList* list = vsfSmartCombo1.value(col::Editor::Sundry);
    if (!editor || !list)
        return false;
    g.ShowCell(row, col::Sundry::Name);
    const QPoint corner = CellCorner(g, this, row, col::Sundry::Name, false);
    const int width = (g.ColWidth(col::Sundry::Name) - 15) / Twips;
    editor->setGeometry(corner.x(), corner.y(), width, qMax((g.RowHeight(row) - 60) / Twips, 16));
    modEntryFunction::DataCombo1_Let(*editor, *list, g.TextMatrix(row, col::Sundry::Name));
    SetEditCell(row, column);
    editor->show();
    editor->raise();
    // The list opens above the editor.
    const int shown = qMax(1, int(Number(list->Tag())));
    list->setGeometry(corner.x(), corner.y() - shown * SmartComboList::RowHeightPixels - 6 - 4, width,
                      shown * SmartComboList::RowHeightPixels + 4);
    list->ShowList();
    list->raise();
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmTransEntryWindow::OpenSundryNumberEditor(const QString& first)
{
    VSFlexGrid& g = *vsfSundryDetail;
    const int row = g.Row();
    const int column = g.Col();
    SmartTextBox* editor = NumberEditor(col::Editor::SundryNumber);
    if (!editor)
        return;
    g.ShowCell(row, column);
    const QPoint corner = CellCorner(g, this, row, column, false);
    editor->setGeometry(corner.x(), corner.y(), (g.ColWidth(column) - 15) / Twips,
                        qMax((g.RowHeight(row) - 15) / Twips, 16));
    SetEditCell(row, column);
    editor->show();
    editor->raise();
    EnterNumberEditor(*editor, g.TextMatrix(row, column), first);
}

void frmTransEntryWindow::EnterNumberEditor(SmartTextBox& editor, const QString& cellText, const QString& first)
{
    editor.setFocus(Qt::OtherFocusReason);
    editor.setEntryText(cellText);
    editor.setText(first);
    editor.setSelStart(int(first.size()));
    editor.setTypeOver(false);
}

void frmTransEntryWindow::vsfSundryDetail_Click()
{
    SmartTextBox* number = NumberEditor(col::Editor::SundryNumber);
    SmartTextBox* name = CellEditor(col::Editor::Sundry);
    QWidget* focus = clsFocusRules(this).ActiveControl();
    if (number && (number == focus || number->isVisible())) {
        txtSmartText1_LostFocus(col::Editor::SundryNumber);
        vsfSundryDetail->setFocus();
    } else if (name && (name == focus || name->isVisible())) {
        txtSmartCombo1_LostFocus(col::Editor::Sundry);
        vsfSundryDetail->setFocus();
    }
}

void frmTransEntryWindow::DeleteSundryLine(int Row)
{
    if (modGloble::ShowMessage(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        == 1)
        return;
    RemoveSundryLine(Row);
    DoAmountCalculation();
}

void frmTransEntryWindow::RemoveSundryLine(int Row)
{
    VSFlexGrid& g = *vsfSundryDetail;
    const int last = LastSundryLine(g);
    for (int line = Row; line < last; ++line)
        for (int c = col::Sundry::Name; c < col::Sundry::Cols; ++c)
            g.setTextMatrix(line, c, g.TextMatrix(line + 1, c));
    for (int c = col::Sundry::Name; c < col::Sundry::Cols; ++c)
        g.setTextMatrix(last, c, QString());
}

void frmTransEntryWindow::ReworkTaxSundries()
{
    namespace S = col::Sundry;
    VSFlexGrid& g = *vsfSundryDetail;
    const QString taxType = ChosenTaxType();
    for (int r = 1; r < g.Rows() && SundryLineUsed(r);) {
        const auto take = m_sundry.TaxTypeTakes(m_formType, taxType, long(modInvoiceCells::Number(g.TextMatrix(r, S::Code))));
        if (take.taxSundry && !take.taken) {
            // The tax of a type the bill no longer has.
            RemoveSundryLine(r);
            continue;
        }
        if (take.taken) {
            g.setTextMatrix(r, S::Percent, modInvoiceCells::Money(take.rate));
            g.setTextMatrix(r, S::PercentCalculate, take.percentCalculate == 0
                                                        ? QStringLiteral("100")
                                                        : clsEntryNumber::Plain(take.percentCalculate));
        }
        ++r;
    }
}

// ---- a sundry row from its record ---------------------------------------------------------------

void frmTransEntryWindow::SundryToGrid(bool proposal)
{
    namespace S = col::Sundry;
    const int r = int(m_sundry.SerialNumber());
    VSFlexGrid& g = *vsfSundryDetail;
    // A stored voucher with more sundries than the kind's grid shows keeps them all.
    if (r >= g.Rows() && r < col::Sundry::Rows) {
        const int first = g.Rows();
        g.setRows(r + 1);
        for (int line = first; line <= r; ++line)
            g.setTextMatrix(line, col::Sundry::Serial, QString::number(line) + QLatin1Char('.'));
    }
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("sundry number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    const QString on = m_sundry.SundryOn();
    // A fixed amount and a round-off have no rate.
    const bool rated = on != QLatin1String("A") && on != QLatin1String("R");

    put(S::Name, m_sundry.SundryName());
    if (!proposal)
        put(S::Code, clsEntryNumber::Plain(m_sundry.SundryCode()));
    if (rated)
        put(S::Percent, modInvoiceCells::Money(m_sundry.Percent()));
    if (proposal && rated) {
        const clsCompany* company = OpenCompany();
        if (on == QLatin1String("P"))
            put(S::RateUnit, QStringLiteral("%"));
        else if (on == QLatin1String("Q"))
            put(S::RateUnit, QStringLiteral("Per Qty."));
        else if (on == QLatin1String("S"))
            put(S::RateUnit, QLatin1Char('/') + (company && company->ConfigInvLabel() ? company->ConfigInvLabel()->Label7()
                                                                                       : QString())
                                 + QStringLiteral(" Qty"));
    }
    // A proposal starts every amount at nothing: the calculation works out the rated ones, and a
    // fixed amount belongs to the voucher it was typed for.
    put(S::Amount, proposal ? QStringLiteral("0.00") : modInvoiceCells::Money(m_sundry.SundryAmount()));
    if (proposal)
        put(S::Code, clsEntryNumber::Plain(m_sundry.SundryCode()));
    const double factor = m_sundry.PercentCalculate();
    modInvoiceCells::PutSundrySettings(g, r,
                      {m_sundry.SundryType(), on, m_sundry.PercentOn(), m_sundry.PercentOnName(), m_sundry.RoundOffIn(),
                       m_sundry.PercentOnCode(), m_sundry.AccountCode(), m_sundry.OnTaxableItem(),
                       m_sundry.SalesAccCode(), m_sundry.PurchAccCode(),
                       proposal && factor == 0 ? QStringLiteral("100") : clsEntryNumber::Plain(factor),
                       m_sundry.PostInSale(), m_sundry.PostInPurc(), m_sundry.CanChangeAtInvoicing()});
}

// ---- the sundry editors' commits ------------------------------------------------------------------

void frmTransEntryWindow::JoinSundryDefaults()
{
    // A sundry picked in the grid gets its master's settings here; without them the line would
    // be saved with no nature, base or account and left out of the bill.
    m_sundry.Events().LoadBillSundryDetail =
        [this](long& lngAccCode, QString& sType, QString& sOn, double& Percent, QString& PercentOn, long& PercentOnCode,
               QString& PercentOnName, QString& RoundOffIn, bool& bSundryTaxableItem, long& lngSalesAccCode,
               long& lngPurcAccCode, double& dblPercentCalculate, bool& bPostInSale, bool& bPostInPurc,
               bool& bCanChange) {
            const int r = EditRow();
            VSFlexGrid& g = *vsfSundryDetail;
            if (r < 1 || r >= g.Rows())
                throw std::out_of_range("sundry line beyond the grid");
            g.setTextMatrix(r, col::Sundry::Percent, sOn != QLatin1String("A") && sOn != QLatin1String("R") ? modInvoiceCells::Money(Percent) : QString());
            modInvoiceCells::PutSundrySettings(g, r,
                              {sType, sOn, PercentOn, PercentOnName, RoundOffIn, PercentOnCode, lngAccCode,
                               bSundryTaxableItem, lngSalesAccCode, lngPurcAccCode,
                               dblPercentCalculate == 0 ? QStringLiteral("100")
                                                        : clsEntryNumber::Plain(dblPercentCalculate),
                               bPostInSale, bPostInPurc, bCanChange});
            DoAmountCalculation();
        };
}

void frmTransEntryWindow::CommitSundryPick(SmartTextBox& editor, SmartComboList& list)
{
    namespace S = col::Sundry;
    // A new-master window opened from the editor holds the focus: the cursor stays.
    if (modGloble::SubMasterOpen())
        return;
    VSFlexGrid& s = *vsfSundryDetail;
    const int r = EditRow();
    // The sundry's name row, also when it was picked by another name; a row without a name
    // (" None") stays the current row.
    const int picked = list.Row();
    modEntryFunction::DataCombo1_Let(editor, list, list.TextMatrix(picked, 2));
    if (list.Row() < 0)
        list.setRow(picked);
    const QString code = list.Row() >= 0 ? list.TextMatrix(list.Row(), 1) : QString();
    s.setTextMatrix(r, S::Code, code);
    s.setFocus();
    const QString name = modEntryFunction::DataCombo1_Get(editor, list);
    editor.hide();
    editor.setText(QString());
    list.hide();
    if (modInvoiceCells::Number(code) != 0) {
        s.setTextMatrix(r, S::Name, name);
        // The bill's type as its field shows it, as the tax sundries follow it everywhere: its
        // list's row may not be chosen yet (a type typed or proposed before the list was
        // read), and without the type a tax sundry would take its master's own rate (100 %).
        m_sundry.LoadBillSundryDetail(m_formType, ChosenTaxType(), long(modInvoiceCells::Number(code)));
    }
    // Absolute amounts and round-offs have no rate: the cursor skips to the amount.
    const QString on = s.TextMatrix(r, S::On);
    const int next = EditCol() + (on == QLatin1String("A") || on == QLatin1String("R") ? 3 : 1);
    if (next < s.Cols())
        s.setCol(next);
    s.setRow(r);
}

void frmTransEntryWindow::CommitSundryNumber(SmartTextBox& editor)
{
    namespace S = col::Sundry;
    VSFlexGrid& s = *vsfSundryDetail;
    const int r = EditRow();
    const int c = EditCol();
    s.setTextMatrix(r, c, modInvoiceCells::Money(modInvoiceCells::Number(editor.Text())));
    if (c == S::Amount) {
        if (r < s.Rows() - 1) {
            s.setRow(r + 1);
            s.ShowCell(r + 1, s.Col());
        }
        s.setCol(S::Name);
        int key = Qt::Key_Down;
        vsfSundryDetail_KeyDown(key, 0);
    } else if (c + 2 < s.Cols()) {
        s.setCol(c + 2);
        s.setRow(r);
    }
    s.setFocus();
    s.ShowCell(s.Row(), s.Col());
    editor.hide();
    editor.setText(QString());
    DoAmountCalculation();
}
