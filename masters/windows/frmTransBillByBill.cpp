/*
 * Splits the amount of one voucher line over bill references in a modal window, and does not
 * accept the split until its signed total agrees with the line. The rows of several voucher lines
 * share one grid, marked by line and account in further columns, and rows of other lines are
 * hidden while one line is worked on. Allocate fits the existing rows to the voucher, shows them,
 * runs the window and returns whether it was confirmed. Keys pressed in the grid open a box or a
 * pick list over the current cell, and losing the focus writes the value into the row. Totals
 * count credit as plus and debit as minus, while a cell holds a bare amount beside its Dr or Cr.
 * The account, amount, voucher data and pending references have to be set before Allocate, which
 * reads them as they stand.
 */
#include "frmTransBillByBill.h"
#include "db/dbValue.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsOleColor.h"
#include "clsRecordColumn.h"
#include "clsString.h"
#include "clsTextEntry.h"
#include "clsWindowOpener.h"
#include "modAmountColumns.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// Widths and positions below are in twips; dividing by this unit gives the pixels that Qt's
// geometry calls take.
constexpr modTwips::Unit Twips{};
// One name serves as object name, as key for the window opener and as source in error reports, so
// a change here reaches all three.
const char* const kWindow = "frmTransBillByBill";

// Amounts in the grid are "#0.00" texts.
QString AmountText(double value)
{
    return QString::number(value, 'f', 2);
}

// A pending amount as the reference list shows it, with its stored sign (debit negative:
// "-31775.00"), and back; a text with its side ("31775.00 Dr") reads as the same amount.
QString PendingText(double value)
{
    return AmountText(value);
}

// The sign is dropped first and set once from either mark, so "-31775.00" and "31775.00 Dr" both
// give -31775, while "500.00 Cr" gives 500. The figure ends at the first space.
double PendingAmount(const QString& text)
{
    const QString trimmed = text.trimmed();
    const double amount = std::fabs(trimmed.section(QLatin1Char(' '), 0, 0).toDouble());
    return trimmed.endsWith(QLatin1String("Dr")) || trimmed.startsWith(QLatin1Char('-')) ? -amount : amount;
}

QString DateText(const QDate& date)
{
    return dbValue::shownText(date);
}

// Two amounts equal at the currency's decimals: a bill paid to the paisa is settled.
bool SameMoney(double a, double b)
{
    // Comparing whole smallest units removes binary residue: with two decimals, 0.1 + 0.2 and 0.3
    // both become 30 and are equal, while 10.00 and 10.01 become 1000 and 1001 and are not.
    const double scale = std::pow(10.0, clsTextEntry::CurrencyDecimals());
    return std::llround(a * scale) == std::llround(b * scale);
}

// Plain ASCII ranges: an accented letter does not count and so does not open a picker or the name
// box.
bool IsLetterOrDigit(int ascii)
{
    return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= '0' && ascii <= '9');
}

// Used for refusals, with the stop icon. Notice is the milder form, with a warning icon and a move
// back to the cell concerned.
int Message(const QString& text, int style = clsInformation::StyleOk)
{
    return DataManager().Information().Message(text, clsInformation::IconStop, style);
}

} // namespace

frmTransBillByBill::frmTransBillByBill(QWidget* owner) : QDialog(owner)
{
    setObjectName(QString::fromLatin1(kWindow));
    setWindowTitle(QStringLiteral("Bill by Bill Adjustment of Amount"));
    clsOleColor::setBackColor(this);
    if (owner)
        setWindowIcon(owner->window()->windowIcon());
    // SetupUi has to run before SetupGrid, which sizes, places and fills the boxes, lists, labels
    // and button created there.
    SetupUi();
    SetupGrid();
    modGloble::InstallCommonKeys(this);
    m_refDetail = std::make_unique<clsTransRefDetail>();
}

frmTransBillByBill::~frmTransBillByBill() = default;

void frmTransBillByBill::Register()
{
    // The factory lets the opener build this dialog by name, with the given owner as its Qt
    // parent.
    clsWindowOpener::Register(QString::fromLatin1(kWindow), [](QWidget* owner) { return new frmTransBillByBill(owner); });
}

void frmTransBillByBill::SetupUi()
{
    // By index: 0 shows the account, 1 the line's amount, 2 the total allocated so far and 3 what
    // is still on account. The text of label 3 is also read as a state by MethodKey.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        label->setProperty("Tag", QStringLiteral("Footer"));
        lblLabel.push_back(label);
    }
    for (int i = 0; i < 2; ++i) {
        auto* grid = new VSFlexGrid(this);
        grid->setObjectName(QStringLiteral("vsfDisplay_%1").arg(i));
        vsfDisplay.push_back(grid);
    }
    // m_grid is a second pointer to the first grid, not another grid; like the rest of the widgets
    // it belongs to the dialog as its child.
    m_grid = vsfDisplay[0];
    vsfDisplay[1]->hide();

    // Boxes start hidden, and hidden is the state in which the lost-focus handlers do nothing; a
    // box counts as being edited from the moment it is shown.
    auto makeBox = [this](const QString& name, EntryFamily family, const QString& tag) {
        auto* box = new SmartTextBox(this, family);
        box->setObjectName(name);
        box->setTag(tag);
        box->setFrame(false);
        box->hide();
        return box;
    };
    auto makeList = [this](const QString& name) {
        auto* list = new SmartComboList(this);
        list->setObjectName(name);
        list->setTag(QStringLiteral("7"));
        list->hide();
        return list;
    };
    m_refBox = makeBox(QStringLiteral("txtSmartCombo1_0"), EntryFamily::ComboBox1, QStringLiteral("000G"));
    m_refList = makeList(QStringLiteral("vsfSmartCombo1_0"));
    m_refBox->setList(m_refList);
    // Leaving the reference box without a pending reference keeps the row as it was.
    m_refBox->setPickRequired(false);
    m_methodBox = makeBox(QStringLiteral("txtSmartCombo1_3"), EntryFamily::ComboBox1, QStringLiteral("000G"));
    m_methodList = makeList(QStringLiteral("vsfSmartCombo1_3"));
    m_methodBox->setList(m_methodList);
    m_nameBox = makeBox(QStringLiteral("txtSmartText1_4"), EntryFamily::TextBox1, QStringLiteral("U00G"));
    m_nameBox->setMaxLength(40);
    m_dueBox = makeBox(QStringLiteral("txtSmartText1_5"), EntryFamily::TextBox1, QStringLiteral("A00G"));
    m_amountBox = makeBox(QStringLiteral("txtSmartText1_6"), EntryFamily::TextBox1, QStringLiteral("C00G"));

    m_okButton = new QPushButton(QStringLiteral("&Ok"), this);
    m_okButton->setObjectName(QStringLiteral("cmdSmartButton_0"));
    // In a QDialog an auto-default button is pressed by Enter. Enter here walks through the cells,
    // so it must not confirm the window by the way.
    m_okButton->setAutoDefault(false);
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));

    connect(m_okButton, &QPushButton::clicked, this, &frmTransBillByBill::Confirm);
    connect(m_grid, &VSFlexGrid::KeyDown, this, &frmTransBillByBill::GridKeyDown);
    connect(m_grid, &VSFlexGrid::KeyPress, this, &frmTransBillByBill::GridKeyPress);
    connect(m_methodBox, &SmartTextBox::LostFocus, this, &frmTransBillByBill::MethodChosen);
    connect(m_refBox, &SmartTextBox::LostFocus, this, &frmTransBillByBill::ReferenceChosen);
    // The numbers 4, 5 and 6 tell TextTyped which box lost the focus; they match the endings of
    // the boxes' object names.
    connect(m_nameBox, &SmartTextBox::LostFocus, this, [this] { TextTyped(4); });
    connect(m_dueBox, &SmartTextBox::LostFocus, this, [this] { TextTyped(5); });
    connect(m_amountBox, &SmartTextBox::LostFocus, this, [this] { TextTyped(6); });
    connect(m_dueBox, &SmartTextBox::Validate, this, &frmTransBillByBill::DueDateCheck);
}

void frmTransBillByBill::SetupGrid()
{
    VSFlexGrid& g = *m_grid;
    // Tab is left for moving between the controls; moving from cell to cell is done by Enter and
    // the arrow keys in GridKeyDown.
    g.setTabKeyNavigation(false);
    g.setRows(GridRows);
    g.setCols(ColCount);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // The grid does not edit its own cells. Text gets in through the boxes laid over it, so the
    // handlers of those boxes control what a row may hold.
    g.setEditable(flexEDNone);
    struct Title
    {
        const char* text;
        int width;
        int alignment;
    };
    // The position in this table is the column number, so the order has to follow the column
    // constants from the serial number to the side.
    static const Title titles[] = {{"SNo", 550, flexAlignGeneralCenter},
                                   {"Method", 1000, flexAlignGeneralCenter},
                                   {"Name", 1500, flexAlignLeftCenter},
                                   {"DueDt/Date", 1300, flexAlignCenterCenter},
                                   {"Amount", 1500, flexAlignRightCenter},
                                   {"C/D", 450, flexAlignCenterCenter}};
    int width = 0;
    // The six widths add up to 6300 twips; the grid is then made 400 wider than its columns.
    for (int c = 0; c < 6; ++c) {
        g.setTextMatrix(0, c, QString::fromLatin1(titles[c].text));
        g.setColWidth(c, titles[c].width);
        g.setColAlignment(c, titles[c].alignment);
        width += titles[c].width;
    }
    // These columns carry what the row needs but the user does not see, such as the voucher line
    // it belongs to. DeleteRow moves them along with the visible ones.
    for (int c = ColLine; c < ColCount; ++c)
        g.setColHidden(c, true);
    // Grouping has to remain a matter of display, because the amount is calculated from the plain
    // text in the cell.
    modAmountColumns::ShowGrouped(g, {ColAmount});
    const int gridHeight = 11 * g.RowHeight(0) + 50;
    g.setGeometry(240 / Twips, 800 / Twips, (width + 400) / Twips, gridHeight / Twips);

    // The editors lie over their columns; their tops follow the current row when opened.
    const int rowHeight = (g.RowHeight(1) - Twips) / Twips;
    // The left edge given here lasts for the three typed boxes: OpenEditor later moves them up and
    // down only. The two pickers get their left edge anew at each opening.
    auto placeOver = [&](QWidget* box, int col) {
        box->resize((g.ColWidth(col) - Twips) / Twips, rowHeight);
        PlaceEditor(box, col, true);
    };
    placeOver(m_methodBox, ColMethod);
    placeOver(m_nameBox, ColName);
    placeOver(m_dueBox, ColDueDate);
    placeOver(m_amountBox, ColAmount);
    // Two boxes share the name column: this one for method 2, which picks a pending reference, and
    // m_nameBox for a name that is typed.
    placeOver(m_refBox, ColName);

    // The second column has no width but holds the method code, which MethodChosen reads from the
    // picked row.
    m_methodList->setCols(2);
    m_methodList->setColWidth(0, g.ColWidth(ColMethod) - Twips);
    m_methodList->setColWidth(1, 0);
    m_methodList->resize(m_methodBox->width(), 6 * SmartComboList::RowHeightPixels + 2);
    m_methodList->Clear();
    // Code 0 stands for no method: MethodChosen leaves the row without claiming it for the line.
    m_methodList->AddItem(QChar(20) + QStringLiteral(" None|0"));
    // The codes steer the rest of the window: 2 settles a reference picked from the pending list,
    // 3 is the voucher's own bill, with its number and the account's credit days, and 4 carries no
    // reference name. Code 1 takes a typed name, but its due date cannot be edited.
    for (int code = 1; code <= 4; ++code)
        m_methodList->AddItem(clsTransRefDetail::MethodText(code) + QLatin1Char('|') + QString::number(code));

    // Columns 1 and 4 have no width but are read when a row is picked: 1 is the reference name and
    // 4 the voucher date. The three visible columns of 1500 make up the list's width of 4500.
    m_refList->setCols(5);
    m_refList->setColWidth(0, 1500);
    m_refList->setColWidth(1, 0);
    m_refList->setColWidth(2, 1500);
    m_refList->setColWidth(3, 1500);
    m_refList->setColWidth(4, 0);
    m_refList->resize(4500 / Twips, 7 * SmartComboList::RowHeightPixels + 1);

    const QRect grid = g.geometry();
    const int amountRight = grid.left() + (width - 0) / Twips;
    lblLabel[0]->setGeometry(grid.left(), 200 / Twips, grid.width(), 300 / Twips);
    lblLabel[1]->setGeometry(grid.left(), 500 / Twips, grid.width(), 300 / Twips);
    lblLabel[0]->setAlignment(Qt::AlignCenter);
    lblLabel[1]->setAlignment(Qt::AlignCenter);
    lblLabel[2]->setGeometry(amountRight - 2400 / Twips, grid.bottom() + 45 / Twips, 2400 / Twips, 300 / Twips);
    lblLabel[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLabel[3]->setGeometry(grid.left(), grid.bottom() + 45 / Twips, 4000 / Twips, 300 / Twips);
    m_okButton->setGeometry(grid.left() + grid.width() / 2 - 600 / Twips, grid.bottom() + 500 / Twips, 1200 / Twips,
                            400 / Twips);
    const int height = grid.bottom() + 1400 / Twips;
    m_statusBar->setGeometry(0, height - 300 / Twips, grid.right() + 240 / Twips, 300 / Twips);
    // With a fixed size, the positions worked out here once stay right for the life of the window.
    setFixedSize(grid.right() + 240 / Twips, height);
    setTabOrder(m_grid, m_okButton);
}

// Moves an editor to the current row. With setLeft false the editor keeps its x and leftCol has no
// effect, which is how the typed boxes are reopened.
void frmTransBillByBill::PlaceEditor(QWidget* editor, int leftCol, bool setLeft)
{
    const VSFlexGrid& g = *m_grid;
    // While the window is being set up the cursor may still be on the title row; the first data
    // row is then used in its place.
    const int row = qMax(g.Row(), g.FixedRows());
    int top = 0;
    // Heights are added from the first scrolled row through the current one, leaving out hidden
    // rows of other lines. With rows of 300, top row 3 and current row 5 this gives 900; taking
    // off the row itself and adding the title leaves 900, which is the title plus rows 3 and 4.
    for (int r = qMax(g.TopRow(), g.FixedRows()); r <= row && r < g.Rows(); ++r)
        if (!g.RowHidden(r))
            top += g.RowHeight(r);
    // The title row lies above the first row.
    top = top - g.RowHeight(row) + g.RowHeight(0);
    int left = 0;
    for (int c = 0; c < leftCol; ++c)
        left += g.ColWidth(c);
    const QRect grid = g.geometry();
    const int x = setLeft ? grid.left() + left / Twips + g.frameWidth() : editor->x();
    editor->move(x, grid.top() + top / Twips + g.frameWidth());
}

// ---- properties, opening, totals --------------------------------------------------------

bool frmTransBillByBill::Allocate()
{
    // The shared name doubles as the cancel marker, so an old value must be gone before the window
    // runs.
    modGloble::setSavedMasterName(QString());
    // Voucher code 0 means the voucher is not stored yet, so stored reference codes found in its
    // rows can only come from a copied voucher.
    if (m_vchCode == 0)
        TakeCopiedRows();
    // The rows are brought in line with the present amount before SetBillDetil works out the
    // footer, so that the window opens with matching figures.
    FollowAmount();
    SetBillDetil();
    exec();
    // The marker decides the result, not the return value of exec. It is cleared after a cancel so
    // that the next reader of the shared name does not meet it.
    if (modGloble::SavedMasterName() != CancelText())
        return true;
    modGloble::setSavedMasterName(QString());
    return false;
}

void frmTransBillByBill::SetBillDetil()
{
    VSFlexGrid& g = *m_grid;
    const clsString& s = DataManager().String1();
    lblLabel[0]->setText(QStringLiteral("Account Name : ") + m_accountName);
    lblLabel[1]->setText(QStringLiteral("Amount : ") + s.ChangeInThousand(std::fabs(m_amount), 2, false) +
                         (m_amount > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr")));
    // Brings the row count back to its fixed number, in case the grid was resized between two
    // openings.
    if (g.Rows() != GridRows)
        g.setRows(GridRows);
    int serial = 0;
    int first = -1;
    for (int row = 1; row < g.Rows(); ++row) {
        // A row of another voucher line stays in the grid with its data but out of sight; a free
        // row is offered to whichever line is open.
        const bool hide = !IsFree(row) && !BelongsHere(row);
        g.setRowHidden(row, hide);
        if (hide)
            continue;
        // Serials count the visible rows, not the grid's. If rows 1 and 2 belong to another line,
        // row 3 shows "1.".
        g.setTextMatrix(row, ColSerial, QString::number(++serial) + QLatin1Char('.'));
        // Free rows get the account as well, so the comparisons by account in CheckAllocation work
        // on a row from the start.
        g.setTextMatrix(row, ColAccount, QString::number(m_accountCode));
        if (first < 0)
            first = row;
    }
    // With no row free and none of its own, the line has nothing to select, and the cursor is left
    // where it was.
    if (first > 0) {
        g.Select(first, ColMethod);
        g.setTopRow(first);
        g.ShowCell(first, ColMethod);
    }
    ShowOnAccount();
}

// Lets the voucher's own bill absorb a change of the line's amount made after it was allocated.
// This is done only when exactly one row has method 3; the rows with other methods keep their
// amounts.
void frmTransBillByBill::FollowAmount()
{
    VSFlexGrid& g = *m_grid;
    int own = -1;
    double total = 0;
    for (int row = 1; row < g.Rows(); ++row) {
        if (!BelongsHere(row) || !HasMethod(row))
            continue;
        const double amount = AmountOf(row);
        const bool credit = g.TextMatrix(row, ColSide) == QLatin1String("Cr");
        total += credit ? amount : -amount;
        if (MethodOf(row) != 3)
            continue;
        // With two bills of its own the line does not say which one changed.
        if (own > 0)
            return;
        own = row;
    }
    if (own < 0 || SameMoney(total, m_amount))
        return;
    const bool credit = g.TextMatrix(own, ColSide) == QLatin1String("Cr");
    // Own bill 700 Cr and another reference 300 Cr make 1000; if the line is now 1200, the bill
    // becomes 700 + 1200 - 1000 = 900. If the line fell to 200 the result would be -100, a change
    // of side, and the row stays as it is.
    const double signedAmount = (credit ? AmountOf(own) : -AmountOf(own)) + m_amount - total;
    // A bill that would vanish or change its side is left for the user to allocate again.
    if (SameMoney(signedAmount, 0) || (signedAmount > 0) != credit)
        return;
    g.setTextMatrix(own, ColAmount, AmountText(std::fabs(signedAmount)));
}

// Turns rows copied from a stored voucher into rows of a new one by removing their stored codes.
void frmTransBillByBill::TakeCopiedRows()
{
    VSFlexGrid& g = *m_grid;
    int own = -1;
    int owns = 0;
    for (int row = 1; row < g.Rows(); ++row) {
        // A row without a stored code was entered here or already converted, so a second opening
        // skips it and does not overwrite a name the user has changed since.
        if (!BelongsHere(row) || !HasMethod(row) || g.TextMatrix(row, ColRefCode).trimmed().toLong() == 0)
            continue;
        g.setTextMatrix(row, ColRefCode, QString());
        if (MethodOf(row) == 3) {
            own = row;
            ++owns;
        }
    }
    // A single own bill takes the new voucher's number. With several there is no telling which
    // should have it, so the names stay and CheckAllocation deals with those already taken.
    if (owns == 1 && !m_vchNumber.trimmed().isEmpty())
        g.setTextMatrix(own, ColName, m_vchNumber);
}

void frmTransBillByBill::FillPendingRefList(const clsTransRefDetail::List& pending)
{
    m_refList->Clear();
    for (const auto& item : pending) {
        // The order of the fields is the column order of the list, and ReferenceChosen reads them
        // by number; change both together.
        m_refList->AddItem(QStringList{item->BrokerName(), item->RefName(), PendingText(item->Amount()),
                                       DateText(item->RefDate()), DateText(item->VoucherDate())}
                               .join(QLatin1Char('|')));
    }
}

// Empties the rows of every voucher line, hidden ones and hidden columns included. Which rows are
// visible is not touched here; SetBillDetil settles that at the next opening.
void frmTransBillByBill::ClearRows()
{
    VSFlexGrid& g = *m_grid;
    for (int row = 1; row < g.Rows(); ++row)
        for (int col = 0; col < ColCount; ++col)
            g.setTextMatrix(row, col, QString());
}

// Checks any line by its number, whichever line the window is open for. A row with another account
// fails at once; a line without rows matches whatever its amount.
bool frmTransBillByBill::LineMatches(int line, long account, double amount) const
{
    const VSFlexGrid& g = *m_grid;
    bool any = false;
    double total = 0;
    for (int row = 1; row < g.Rows(); ++row) {
        if (LineOf(row) != line || !HasMethod(row))
            continue;
        if (g.TextMatrix(row, ColAccount).trimmed().toLong() != account)
            return false;
        any = true;
        total += g.TextMatrix(row, ColSide) == QLatin1String("Cr") ? AmountOf(row) : -AmountOf(row);
    }
    // Both sides are compared in whole hundredths with credit as plus: rows of 700 Cr and 300 Dr
    // match an amount of 400 and not one of -400.
    return !any || std::llround(total * 100) == std::llround(amount * 100);
}

void frmTransBillByBill::TellReferencesNoLongerMatch()
{
    DataManager().Information().Message(
        QStringLiteral("Bill By Bill References Of This Voucher\r\nNo Longer Match Its Party Or Amount.\r\n"
                       "They Are Kept As Stored: Switch On Bill By Bill\r\nTo Set Them Right."),
        clsInformation::IconWarning, clsInformation::StyleOk);
}

int frmTransBillByBill::LineOf(int row) const
{
    return m_grid->TextMatrix(row, ColLine).trimmed().toInt();
}

// Looks at the method's text, not its code. While a typed letter waits for the picker, the row
// already has a text though MethodOf may still give 0.
bool frmTransBillByBill::HasMethod(int row) const
{
    return !m_grid->TextMatrix(row, ColMethod).trimmed().isEmpty();
}

int frmTransBillByBill::MethodOf(int row) const
{
    return m_grid->TextMatrix(row, ColMethodCode).trimmed().toInt();
}

// The amount carries no sign, so a caller that adds rows up has to look at the side as well. An
// empty cell counts as 0.
double frmTransBillByBill::AmountOf(int row) const
{
    return m_grid->TextMatrix(row, ColAmount).trimmed().toDouble();
}

// Rows of the line may lie after a row the user emptied (a deleted row, a row left free), so
// every row is looked at: an empty row ends nothing.
double frmTransBillByBill::ShownTotal(int leaveOut) const
{
    const VSFlexGrid& g = *m_grid;
    double total = 0;
    for (int row = 1; row < g.Rows(); ++row) {
        // Leaving one row out gives the total of the others, which RowBalance needs to work out
        // what that row may take.
        if (row == leaveOut || g.RowHidden(row) || !HasMethod(row))
            continue;
        const double amount = AmountOf(row);
        total += g.TextMatrix(row, ColSide) == QLatin1String("Cr") ? amount : -amount;
    }
    return total;
}

void frmTransBillByBill::ShowOnAccount()
{
    const double total = ShownTotal();
    // The footer shows its figures grouped, as the grid above them does.
    const auto shown = [](double value) { return modAmountColumns::Grouped(AmountText(value)); };
    // A settled total is shown without a side; without this case a tiny residue would appear as
    // "0.00 Cr" or "0.00 Dr".
    if (SameMoney(total, 0))
        lblLabel[2]->setText(QStringLiteral("0.00"));
    else if (total > 0)
        lblLabel[2]->setText(shown(total) + QStringLiteral(" Cr"));
    else
        lblLabel[2]->setText(shown(-total) + QStringLiteral(" Dr"));
    // Clearing this label is more than display: MethodKey takes its text as the sign that
    // something is left to allocate and then suggests a method.
    if (SameMoney(m_amount, total)) {
        lblLabel[3]->clear();
        return;
    }
    // A debit line of -1000 with -600 allocated leaves -400, shown as "400.00 Dr".
    const double left = m_amount - total;
    lblLabel[3]->setText(QStringLiteral("On Account Amount = ") +
                         (left > 0 ? shown(left) + QStringLiteral(" Cr") : shown(-left) + QStringLiteral(" Dr")));
}

void frmTransBillByBill::SelectCell(int row, int col)
{
    m_grid->Select(row, col);
    m_grid->ShowCell(row, col);
    m_grid->setFocus();
}

// Checks in order: missing names, the total, names repeated in the grid, then names already
// stored. The first three stop at the first finding and put the cursor on it, so the stored
// references are looked up only for a split that is otherwise in order.
bool frmTransBillByBill::CheckAllocation()
{
    VSFlexGrid& g = *m_grid;
    for (int row = 1; row < g.Rows(); ++row) {
        if (g.RowHidden(row) || !HasMethod(row))
            continue;
        // Method 4 has no reference, so its name is empty by rule.
        if (MethodOf(row) != 4 && g.TextMatrix(row, ColName).trimmed().isEmpty()) {
            Message(QStringLiteral("Blank Ref Number Found\r\nat Serial Number ") + g.TextMatrix(row, ColSerial));
            SelectCell(row, ColName);
            return false;
        }
    }
    const double total = ShownTotal();
    if (!SameMoney(total, m_amount)) {
        // More or less is said in the line's own direction: a debit line that allocates more
        // debit than it holds allocates more.
        const double over = (m_amount < 0 ? -1 : 1) * (total - m_amount);
        // Finds where the user should go on: the last filled row before the first gap when too
        // much is allocated, the first free row when too little is.
        int firstFree = -1;
        int lastUsed = -1;
        for (int row = 1; row < g.Rows(); ++row) {
            if (g.RowHidden(row))
                continue;
            if (!HasMethod(row)) {
                if (firstFree < 0)
                    firstFree = row;
            } else if (firstFree < 0) {
                lastUsed = row;
            }
        }
        if (over > 0) {
            Message(QStringLiteral("Account Ref Amount More\r\nthan Voucher Amount"));
            SelectCell(lastUsed > 0 ? lastUsed : qMax(g.Row(), 1), ColAmount);
        } else {
            Message(QStringLiteral("Account Ref Amount Less\r\nthan Voucher Amount"));
            SelectCell(firstFree > 0 ? firstFree : qMax(g.Row(), 1), ColMethod);
        }
        return false;
    }
    for (int row = 1; row < g.Rows(); ++row) {
        const QString name = g.TextMatrix(row, ColName);
        if (g.RowHidden(row) || name.isEmpty())
            continue;
        // The search starts at row 1 and takes in hidden rows, so a name used by another voucher
        // line for the same account is refused too. A row that finds itself is no duplicate.
        const int found = g.FindRow(name, 1, ColName, true, true);
        if (found > 0 && found < row && g.TextMatrix(found, ColAccount) == g.TextMatrix(row, ColAccount)) {
            Message(QStringLiteral("Duplicate Ref Name found in List"));
            SelectCell(row, ColMethod);
            return false;
        }
    }
    // From here the loop goes on after a clash, so a single attempt proposes a new name for each
    // row that needs one. The result is still false, and the user has to confirm the proposals.
    bool valid = true;
    for (int row = 1; row < g.Rows(); ++row) {
        if (g.RowHidden(row) || MethodOf(row) != 3)
            continue;
        const QString name = g.TextMatrix(row, ColName);
        // 0 means the account has no stored reference of this name; any other value is the code of
        // the one that holds it.
        const long existing = m_refDetail->ValidInvoiceRef(m_accountCode, name);
        // A stored row is its own voucher's only while that voucher is the one saved: a copy
        // saved as a new voucher brings the rows of the voucher it was copied from, whose names
        // are taken already.
        const bool ownRow = m_vchCode != 0 && existing == g.TextMatrix(row, ColRefCode).trimmed().toLong();
        if (existing != 0 && !ownRow) {
            // The refusal names the bill that holds the number (a bill carried from an earlier
            // year keeps its number) and puts a free number in its place, for the clerk to
            // take with F12 or change.
            QStringList taken;
            // The names already in the grid for this account are passed along, including those
            // replaced earlier in this loop, so that two rows are not given the same proposal.
            for (int other = 1; other < g.Rows(); ++other)
                if (g.TextMatrix(other, ColAccount) == g.TextMatrix(row, ColAccount))
                    taken << g.TextMatrix(other, ColName).trimmed();
            const QString holder = m_refDetail->RefMadeBy(existing);
            const QString free = m_refDetail->FreeRefName(m_accountCode, name, taken);
            Message(QStringLiteral("Invalid Ref Number (") + name + QStringLiteral(") for Account\r\nRef Number Allready Exist.")
                    + (holder.isEmpty() ? QString() : QStringLiteral("\r\nIt Is Held By ") + holder)
                    + QStringLiteral("\r\nProposed Free Ref Number : ") + free);
            g.setTextMatrix(row, ColName, free);
            SelectCell(row, ColMethod);
            valid = false;
        }
    }
    return valid;
}

// ---- confirming and cancelling ----------------------------------------------------------

void frmTransBillByBill::Confirm()
{
    try {
        if (!CheckAllocation())
            return;
        m_grid->setFocus();
        // The cancel marker is left empty, which Allocate reads as confirmed.
        done(QDialog::Accepted);
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kWindow), QStringLiteral("cmdSmartButton_Click"));
    }
}

void frmTransBillByBill::HidePicker(SmartTextBox* box, SmartComboList* list)
{
    // Hiding a box that has the focus makes it lose it, which would run its lost-focus handler and
    // take the choice again; the signals stay blocked until the box is gone.
    box->blockSignals(true);
    box->clear();
    box->hide();
    box->blockSignals(false);
    list->HideList();
}

// The one way out without confirming. The pickers are closed first, so that a choice still open is
// dropped and not written into the row when the focus goes.
void frmTransBillByBill::Cancel()
{
    HidePicker(m_methodBox, m_methodList);
    HidePicker(m_refBox, m_refList);
    modGloble::setSavedMasterName(CancelText());
    done(QDialog::Rejected);
}

void frmTransBillByBill::reject()
{
    // QDialog calls reject on Escape. Without this detour the window would close with no cancel
    // marker, and Allocate would take it as confirmed.
    Cancel();
}

void frmTransBillByBill::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts without a marker, whatever other windows left in the shared name.
    modGloble::setSavedMasterName(QString());
}

void frmTransBillByBill::closeEvent(QCloseEvent* event)
{
    // A close request is a cancel; the window stays for the opener's next line.
    event->ignore();
    // Once the window is hidden its result stands; a late close request must not turn a confirmed
    // split into a cancelled one.
    if (isVisible())
        Cancel();
}

void frmTransBillByBill::keyPressEvent(QKeyEvent* event)
{
    // Catches F12 when the focused control leaves it unused. Other keys go on to QDialog, where
    // Escape ends in Cancel by way of reject.
    if (event->key() == Qt::Key_F12) {
        event->accept();
        Confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- grid keys ----------------------------------------------------------------------------

void frmTransBillByBill::TabOut(bool next)
{
    // Follows the dialog's tab order, in which the Ok button comes after the grid.
    focusNextPrevChild(next);
}

void frmTransBillByBill::Notice(const QString& text, int row, int col)
{
    DataManager().Information().Message(text, clsInformation::IconWarning, clsInformation::StyleOk);
    m_grid->Select(row, col);
    m_grid->setFocus();
}

// Setting keyCode to 0 marks the key as used up; a key left unchanged goes on to the grid's own
// handling, as the arrows do inside a row.
void frmTransBillByBill::GridKeyDown(int& keyCode, int shift)
{
    try {
        VSFlexGrid& g = *m_grid;
        const int row = g.Row();
        const int col = g.Col();
        if (row < 1)
            return;
        switch (keyCode) {
        case Qt::Key_Escape:
            keyCode = 0;
            Cancel();
            return;
        case Qt::Key_F12:
            keyCode = 0;
            m_okButton->setFocus();
            Confirm();
            return;
        case Qt::Key_Delete:
            // A row without a method has nothing to delete, and Delete together with a modifier
            // key is not taken here.
            if (HasMethod(row) && shift == 0) {
                keyCode = 0;
                DeleteRow();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            keyCode = 0;
            // Enter and Space walk along the row: the method opens its picker, the name, date and
            // amount pass to the next column, and the side leads to the next row.
            if (col == ColMethod) {
                MethodKey();
            } else if (!HasMethod(row)) {
                // An empty row ends the entry.
                TabOut(true);
            } else if (col == ColName && MethodOf(row) == 2) {
                ReferenceKey();
            } else if (col == ColName || col == ColDueDate || col == ColAmount) {
                g.setCol(col + 1);
            } else if (col == ColSide) {
                SideKey();
            }
            return;
        case Qt::Key_Right:
            // Inside the row the grid moves by itself; only on the last visible column does the
            // key wrap to the method of the next visible row.
            if (col != ColSide)
                return;
            keyCode = 0;
            if (row == g.Rows() - 1) {
                TabOut(true);
                return;
            }
            // Hidden rows are passed over. If no visible row follows, the cursor goes back to the
            // method column of the same row.
            for (int r = row + 1; r < g.Rows(); ++r) {
                if (!g.RowHidden(r)) {
                    g.Select(r, ColMethod);
                    g.ShowCell(r, ColMethod);
                    return;
                }
            }
            g.setCol(ColMethod);
            return;
        case Qt::Key_Left:
            // The mirror of the Right key: from the method column to the side column of the
            // previous visible row, or out of the grid from row 1.
            if (col != ColMethod)
                return;
            keyCode = 0;
            if (row == 1) {
                TabOut(false);
                return;
            }
            for (int r = row - 1; r >= 1; --r) {
                if (!g.RowHidden(r)) {
                    g.Select(r, ColSide);
                    g.ShowCell(r, ColSide);
                    return;
                }
            }
            g.setCol(ColSide);
            return;
        default:
            return;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kWindow), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

void frmTransBillByBill::DeleteRow()
{
    VSFlexGrid& g = *m_grid;
    // An answer of 0 is the consent; with any other the row is kept.
    if (DataManager().Information().Message(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
                                            clsInformation::StyleYesNo) != 0)
        return;
    // Closes the gap by moving this line's later rows up, jumping over rows of other lines. With
    // own rows 2, 5 and 6, deleting row 2 copies 5 into 2 and 6 into 5 and then empties 6; rows 3
    // and 4 are untouched.
    int filling = g.Row();
    for (;;) {
        int next = -1;
        for (int r = filling + 1; r < g.Rows(); ++r) {
            if (BelongsHere(r)) {
                next = r;
                break;
            }
        }
        // Copying starts at the method, so each grid row keeps its serial number while the hidden
        // columns move with the data.
        for (int c = ColMethod; c < ColCount; ++c)
            g.setTextMatrix(filling, c, next > 0 ? g.TextMatrix(next, c) : QString());
        if (next < 0)
            break;
        filling = next;
    }
    // The emptied row is free again: it takes the account as every shown row does.
    g.setTextMatrix(filling, ColAccount, QString::number(m_accountCode));
    ShowOnAccount();
}

void frmTransBillByBill::MethodKey()
{
    VSFlexGrid& g = *m_grid;
    const int row = g.Row();
    // Looks at the nearest visible row above, which must have a method, so that a line's entries
    // are filled in from the top without gaps. The first visible row has none above it and passes.
    for (int r = row - 1; r >= 1; --r) {
        if (!BelongsHere(r) && !IsFree(r))
            continue;
        if (!HasMethod(r)) {
            // Removes the letter that GridKeyPress may have put there before calling this method;
            // otherwise the refused row would count as filled.
            g.setTextMatrix(row, ColMethod, QString());
            Notice(QStringLiteral("Empty Row No ") + g.TextMatrix(r, ColSerial) + QStringLiteral(" Not Allow"), r,
                   ColMethod);
            return;
        }
        break;
    }
    QString start = g.TextMatrix(row, ColMethod);
    // A suggestion is made for an empty cell while part of the amount is unallocated: the
    // voucher's own bill for the listed voucher types, a pending reference for the others. A typed
    // letter is kept as the start of the search.
    if (start.isEmpty() && !lblLabel[3]->text().isEmpty()) {
        static const int billTypes[] = {2, 9, 27, 28, 34};
        const bool bill = std::find(std::begin(billTypes), std::end(billTypes), m_vchType) != std::end(billTypes);
        start = clsTransRefDetail::MethodText(bill ? 3 : 2);
    }
    OpenPicker(m_methodBox, m_methodList, start, ColMethod);
}

void frmTransBillByBill::ReferenceKey()
{
    VSFlexGrid& g = *m_grid;
    const int row = g.Row();
    // References used in an earlier row are hidden so that they are not picked twice. The row's
    // own reference stays visible, and each opening sets the hidden state anew.
    for (int i = 0; i < m_refList->Rows(); ++i) {
        const int found = g.FindRow(m_refList->TextMatrix(i, 1), 1, ColName, true, true);
        m_refList->setRowHidden(i, found > 0 && found < row);
    }
    // If this name is added to the list below, it fills column 0 alone. The empty column 1 is the
    // mark by which ReferenceChosen knows the entry and removes it again.
    const QString current = g.TextMatrix(row, ColName);
    // A reference this voucher settles in full is no longer pending; it is still its own.
    if (m_vchCode != 0 && !current.isEmpty() && m_refList->FindRow(current, 0, 1, true, true) < 0)
        m_refList->AddItem(current);
    OpenPicker(m_refBox, m_refList, current, ColName);
}

void frmTransBillByBill::SideKey()
{
    VSFlexGrid& g = *m_grid;
    const int row = g.Row();
    if (row == g.Rows() - 1) {
        TabOut(true);
        // The cursor is set after the focus has left, so that coming back to the grid starts at
        // the row's method.
        g.Select(row, ColMethod);
        return;
    }
    for (int r = row + 1; r < g.Rows(); ++r) {
        if (IsFree(r) || BelongsHere(r)) {
            g.Select(r, ColMethod);
            g.ShowCell(r, ColMethod);
            return;
        }
    }
    // Every row below is another line's: the cursor stays in the grid.
    g.setCol(ColMethod);
}

void frmTransBillByBill::OpenPicker(SmartTextBox* box, SmartComboList* list, const QString& text, int leftCols)
{
    // Pickers set their left edge each time, unlike the typed boxes.
    PlaceEditor(box, leftCols, true);
    list->move(box->x(), box->y() + box->height() + 60 / Twips);
    box->blockSignals(true);
    box->show();
    box->blockSignals(false);
    // The text has to be in the box and the list before the focus arrives, because leaving the box
    // at once already counts as a choice.
    modEntryFunction::ComboBox1_Let(*box, *list, text);
    // A beginning typed into the grid already points at its first match.
    if (list->Row() < 0 && !text.isEmpty()) {
        // Picks the first visible row that begins with the text, in either case, so a letter typed
        // in the method column is enough to choose by Enter.
        for (int r = 0; r < list->Rows(); ++r) {
            if (!list->RowHidden(r) && list->TextMatrix(r, 0).startsWith(text, Qt::CaseInsensitive)) {
                list->Select(r, 0);
                list->ShowCell(r, 0);
                break;
            }
        }
    }
    list->ShowList();
    box->setFocus(Qt::OtherFocusReason);
}

void frmTransBillByBill::OpenEditor(SmartTextBox* box, const QString& text)
{
    PlaceEditor(box, 0, false);
    box->show();
    // The box starts with the character that opened it, so the key is not lost; what the cell held
    // is replaced when the box is left.
    box->setText(text);
    box->setFocus(Qt::OtherFocusReason);
}

// Typing on a cell starts its editor. Setting keyAscii to 0 marks the character as used; one that
// has no meaning in the column is left as it came.
void frmTransBillByBill::GridKeyPress(int& keyAscii)
{
    try {
        VSFlexGrid& g = *m_grid;
        const int row = g.Row();
        const int col = g.Col();
        if (row < 1)
            return;
        const QString ch = QString(QChar(keyAscii));
        const bool letterOrDigit = IsLetterOrDigit(keyAscii);
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        const int method = MethodOf(row);
        const bool named = !g.TextMatrix(row, ColName).isEmpty();
        switch (col) {
        case ColMethod:
            if (letterOrDigit) {
                keyAscii = 0;
                // The letter is written to the cell because MethodKey takes its starting text from
                // there.
                g.setTextMatrix(row, ColMethod, ch);
                MethodKey();
            }
            return;
        case ColName:
            if (!letterOrDigit)
                return;
            keyAscii = 0;
            if (!HasMethod(row))
                Notice(QStringLiteral("Please Enter Method Name First"), row, ColMethod);
            else if (method == 4)
                return;
            else if (method == 2)
                ReferenceKey();
            else
                OpenEditor(m_nameBox, ch.toUpper());
            return;
        case ColDueDate:
            // The due date can be typed for the voucher's own bill. The other methods leave here,
            // and a row without a method goes on to the notice about the missing name.
            if (method == 4 || method == 2 || method == 1 || !digit)
                return;
            keyAscii = 0;
            if (!named) {
                Notice(QStringLiteral("Please Enter Ref Number First"), row, ColName);
                return;
            }
            modEntryFunction::TextBox1_Let(*m_dueBox, QVariant(clsRecordColumn::DayFirstDate(g.TextMatrix(row, ColDueDate))));
            OpenEditor(m_dueBox, ch);
            return;
        case ColAmount: {
            // Any other character opens the editor too, which tells it is not taken (a first
            // minus would otherwise vanish without a word).
            const bool amountKey = digit || keyAscii == '.';
            // Codes up to the space, among them Enter, Escape and Backspace, are not meant as
            // amounts and must not open the box.
            if (!amountKey && keyAscii <= ' ')
                return;
            keyAscii = 0;
            // Method 4 has no name to ask for; for the other rows the reference comes before the
            // amount.
            if (!(method == 4 || named)) {
                Notice(QStringLiteral("Please Enter Ref Number First"), row, ColName);
            } else if (amountKey) {
                OpenEditor(m_amountBox, ch);
            } else {
                OpenEditor(m_amountBox, QString());
                m_amountBox->TypeKey(ch.at(0));
            }
            return;
        }
        case ColSide: {
            // d, D and 0 give Dr; c, C and / give Cr. Another character leaves the side as it is.
            const bool debit = QStringLiteral("dD0").contains(ch);
            const bool credit = QStringLiteral("cC/").contains(ch);
            if (method == 4 || named) {
                if (debit || credit) {
                    keyAscii = 0;
                    g.setTextMatrix(row, ColSide, debit ? QStringLiteral("Dr") : QStringLiteral("Cr"));
                    ShowOnAccount();
                }
                return;
            }
            keyAscii = 0;
            if (HasMethod(row))
                Notice(QStringLiteral("Please Enter Ref Number First"), row, ColName);
            return;
        }
        default:
            return;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kWindow), QStringLiteral("vsfDisplay_KeyPress"));
    }
}

// ---- cell editors ---------------------------------------------------------------------------

double frmTransBillByBill::RowBalance() const
{
    // The current row is left out, so its old amount does not reduce what it is offered: a line of
    // 1000 with 600 in the other rows gives 400.
    return m_amount - ShownTotal(m_grid->Row());
}

// The frame shared by both pickers: take writes the picked values into the row, and this method
// does the moving on, hiding and totalling around it.
void frmTransBillByBill::LeavePicker(SmartTextBox* box, SmartComboList* list, const std::function<void(int row)>& take)
{
    // The focus can also go after HidePicker has closed the box, for instance on a cancel; there
    // is then nothing to take.
    if (box->isHidden())
        return;
    try {
        VSFlexGrid& g = *m_grid;
        const int row = g.Row();
        g.setCol(qMin(g.Col() + 1, int(ColSide)));
        // take reads the box and the current row of the list, so it has to run before HidePicker
        // clears and hides them. The total follows once the row is complete.
        take(row);
        HidePicker(box, list);
        ShowOnAccount();
        m_grid->setFocus();
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kWindow), QStringLiteral("txtSmartCombo1_LostFocus"));
    }
}

void frmTransBillByBill::MethodChosen()
{
    LeavePicker(m_methodBox, m_methodList, [this](int row) {
        VSFlexGrid& g = *m_grid;
        const int listRow = m_methodList->Row();
        // No picked row is treated like " None".
        const int code = listRow >= 0 ? m_methodList->TextMatrix(listRow, 1).toInt() : 0;
        if (code == 0) {
            // " None" on an empty row leaves it empty (a letter typed into it goes too).
            if (g.TextMatrix(row, ColMethodCode).isEmpty())
                g.setTextMatrix(row, ColMethod, QString());
            return;
        }
        g.setTextMatrix(row, ColMethod, m_methodList->TextMatrix(listRow, 0));
        // Writing the line number claims a free row for this voucher line; from then on it is
        // hidden when another line is opened.
        g.setTextMatrix(row, ColLine, QString::number(m_gridIndex));
        g.setTextMatrix(row, ColAccount, QString::number(m_accountCode));
        g.setTextMatrix(row, ColMethodCode, QString::number(code));
        // Switching to method 4 drops an earlier name, while method 3 fills in the voucher number
        // only where no name stands.
        if (code == 4)
            g.setTextMatrix(row, ColName, QString());
        else if (code == 3 && g.TextMatrix(row, ColName).isEmpty())
            g.setTextMatrix(row, ColName, m_vchNumber);
        // A date already in the row is kept when the method changes. Otherwise method 3 adds the
        // account's credit days, so 30 days from 1 April give 1 May, and the other methods take
        // the voucher date.
        if (g.TextMatrix(row, ColDueDate).isEmpty()) {
            const long days = code == 3 ? m_refDetail->AccountCreditDays(m_vchType, m_accountCode) : 0;
            g.setTextMatrix(row, ColDueDate, DateText(m_vchDate.addDays(days)));
        }
        const double amount = AmountOf(row);
        // A row without an amount is offered all that is left. With 1000 Cr on the line and 600 Cr
        // elsewhere it gets 400.00 Cr; with 1200 Cr elsewhere it gets 200.00 Dr, which brings the
        // total back.
        if (code != 2 && amount == 0) {
            const double r = RowBalance();
            g.setTextMatrix(row, ColSide, r > 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
            g.setTextMatrix(row, ColAmount, AmountText(std::fabs(r)));
        } else if (code == 2 && amount == 0) {
            // The amount of a pending reference is not known until one is picked, so it stays 0.00
            // and ReferenceChosen fills it in.
            g.setTextMatrix(row, ColAmount, AmountText(0));
        }
        if (g.TextMatrix(row, ColSide).isEmpty())
            g.setTextMatrix(row, ColSide, m_amount >= 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    });
}

void frmTransBillByBill::ReferenceChosen()
{
    LeavePicker(m_refBox, m_refList, [this](int row) {
        VSFlexGrid& g = *m_grid;
        const int listRow = m_refList->Row();
        // An empty name column marks the entry added by ReferenceKey, so neither amount nor side
        // is worked out again.
        if (listRow >= 0 && m_refList->TextMatrix(listRow, 1).isEmpty()) {
            // The row's own reference, offered back: the row keeps what it had.
        } else if (m_refBox->text().isEmpty() || listRow < 0) {
            // Nothing was picked: the name stays, and an empty amount becomes "0.00".
            g.setTextMatrix(row, ColAmount, AmountText(AmountOf(row)));
        } else {
            g.setTextMatrix(row, ColName, m_refList->TextMatrix(listRow, 1));
            g.setTextMatrix(row, ColPending, m_refList->TextMatrix(listRow, 2));
            g.setTextMatrix(row, ColDueDate, m_refList->TextMatrix(listRow, 3));
            g.setTextMatrix(row, ColVoucherDate, m_refList->TextMatrix(listRow, 4));
            const double r = std::fabs(RowBalance());
            const double p = PendingAmount(m_refList->TextMatrix(listRow, 2));
            // A settlement stands on the opposite side of what is pending, and a pending debit is
            // stored as negative, so -31775 is settled with Cr.
            g.setTextMatrix(row, ColSide, p >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
            // Takes no more than is pending and no more than the line has left: with 31775 pending
            // and 20000 left, the row gets 20000.00.
            g.setTextMatrix(row, ColAmount, AmountText(qMin(std::fabs(p), r)));
        }
        // The extra row of a fully settled reference is offered only while its row is edited.
        if (m_refList->Rows() > 0 && m_refList->TextMatrix(m_refList->Rows() - 1, 1).isEmpty())
            m_refList->RemoveItem(m_refList->Rows() - 1);
    });
}

void frmTransBillByBill::TextTyped(int element)
{
    SmartTextBox* box = element == 4 ? m_nameBox : element == 5 ? m_dueBox : m_amountBox;
    // A box that is not open has nothing to write; without this test its empty value could
    // overwrite the cell.
    if (box->isHidden())
        return;
    VSFlexGrid& g = *m_grid;
    const int row = g.Row();
    // The value is read before the box is cleared below.
    const QVariant value = modEntryFunction::TextBox1_Get(*box);
    if (element == 4) {
        g.setCol(ColDueDate);
        g.setTextMatrix(row, ColName, value.toString());
    } else if (element == 5) {
        g.setCol(ColAmount);
        const QDate date = value.toDate();
        // An empty or unreadable date leaves the cell's earlier date standing.
        if (date.isValid())
            g.setTextMatrix(row, ColDueDate, DateText(date));
    } else {
        g.setCol(ColSide);
        g.setTextMatrix(row, ColAmount, AmountText(value.toDouble()));
    }
    // Signals are blocked for the same reason as in HidePicker: hiding the box would otherwise
    // bring this handler up again.
    box->blockSignals(true);
    box->clear();
    box->hide();
    box->blockSignals(false);
    // A name or a due date does not change the totals, so the footer is worked out after an amount
    // only.
    if (element == 6)
        ShowOnAccount();
    m_grid->setFocus();
}

// Setting cancel refuses the typed date. A text that is no acceptable date is refused first,
// before it is compared with the voucher.
void frmTransBillByBill::DueDateCheck(bool& cancel)
{
    if (!modEntryFunction::ValidateDate1(*m_dueBox)) {
        cancel = true;
        return;
    }
    const QDate date = modEntryFunction::TextBox1_Get(*m_dueBox).toDate();
    // The voucher date itself is allowed: for a voucher of 10 May, 9 May is refused and 10 May is
    // taken. An empty date that passed the first check is not compared.
    if (date.isValid() && date < m_vchDate) {
        cancel = true;
        Message(QStringLiteral("Due Date Must be Greter then \r\nor Equal to ") + DateText(m_vchDate));
    }
}
