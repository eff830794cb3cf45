/*
 * Shows, for one date, the balances of the excise registers and the BED and AED amounts adjusted
 * against them, and saves the amounts typed into the grid. The first show picks the date and fills
 * the grid, and leaving the date field loads it again. A digit typed on an adjustable cell opens
 * one floating editor over it, and leaving the editor writes the amount back to the cell. The
 * cells themselves hold the amounts until saving, which reads them back as numbers. One record
 * object serves the loads and the save in turn, so its fields hold just the latest result.
 */
#include "frmTransAdjustExise.h"

#include "modWindowRights.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsString.h"
#include "clsTransExiseDetail.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>

namespace {

const QString kWindow = QStringLiteral("frmTransAdjustExise");
const QString kLine = QString(20, QLatin1Char('='));
// Marks a cell that does not apply to its row. CellNumber compares with this same constant to
// count it as nil.
const QString kDash = QStringLiteral("-----------------");
constexpr int kGridTop = 600;
constexpr int kGridWidth = 9025;

// Figures go into the cells through here with two decimals, so whatever is later read back from a
// cell is the rounded amount.
QString Amount(double value)
{
    return DataManager().String1().RoundIt(value, QStringLiteral("#0.00"), 2);
}

} // namespace

frmTransAdjustExise::frmTransAdjustExise(QWidget* parent)
    : frmEntryDialog(parent, "frmTransAdjustExise", kGridWidth + 300, 4500, false), m_record(new clsTransExiseDetail)
{
    setWindowTitle(QStringLiteral("Adjustment of Exise Amount"));
    AddLabel(QStringLiteral("lblLabel"), QStringLiteral("Adjustment &Date"), TwipRect(150, 180, 1500, 300));
    AddText(0, QStringLiteral("A"), TwipRect(1700, 150, 1305, 300));
    vsfDisplay = new VSFlexGrid(this);
    vsfDisplay->setObjectName(QStringLiteral("vsfDisplay"));
    vsfDisplay->installEventFilter(this);
    // A grid editor: what is typed after the opening digit adds to it.
    SmartTextBox* editor = AddText(1, QStringLiteral("C00G"), TwipRect(0, 0, 1500, 300));
    // One editor serves all the cells. Being hidden also means that no amount is being typed,
    // which AmountEditorLeft relies on.
    editor->hide();
    AddButton(0, QStringLiteral("&Save"), TwipRect(kGridWidth / 2 - 450, 3800, 1200, 420));
    // The amount editor hands the focus on towards the button, never back to the date field,
    // whose leaving would reload the grid over the amounts being typed.
    setTabOrder(txtSmartText(0), vsfDisplay);
    setTabOrder(vsfDisplay, editor);
    setTabOrder(editor, cmdSmartButton(0));

    SmartTextBox* date = txtSmartText(0);
    // The date field cannot be left until its text passes as a date.
    connect(date, &SmartTextBox::Validate, this, [date](bool& cancel) {
        if (!modEntryFunction::ValidateDate(*date))
            cancel = true;
    });
    // The reload replaces the adjusted amounts in the grid with the stored ones, so amounts are to
    // be typed after the date is settled.
    connect(date, &SmartTextBox::LostFocus, this, [this] { LoadAdjustDetail(); });
    connect(editor, &SmartTextBox::LostFocus, this, [this] { AmountEditorLeft(); });
    // Key codes are passed by reference, so the handlers can set them to 0 once they have dealt
    // with a key.
    connect(vsfDisplay, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { vsfDisplay_KeyDown(keyCode, shift); });
    connect(vsfDisplay, &VSFlexGrid::KeyPress, this, [this](int& keyAscii) { vsfDisplay_KeyPress(keyAscii); });
    SetGridLayout();
}

frmTransAdjustExise::~frmTransAdjustExise() = default;

void frmTransAdjustExise::Register()
{
    clsWindowOpener::Register(kWindow, [](QWidget* owner) { return new frmTransAdjustExise(owner); });
}

void frmTransAdjustExise::showEvent(QShowEvent* event)
{
    // The flag is set before the right is asked, so the question comes once for a window. A
    // refusal skips CheckFormType, which loads the figures and turns on the quit question.
    if (!m_loaded) {
        m_loaded = true;
        if (!RightGivenOnShow(*this)) {
            frmEntryDialog::showEvent(event);
            return;
        }
        CheckFormType();
    }
    frmEntryDialog::showEvent(event);
    txtSmartText(0)->setFocus();
}

bool frmTransAdjustExise::AskRight()
{
    return modWindowRights::MayHave(*this);
}

// Sizes the grid to its ten rows, heading included, and then places the button and the window's
// lower edge by it.
void frmTransAdjustExise::SetGridLayout()
{
    VSFlexGrid& g = *vsfDisplay;
    g.setRows(10);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setEditable(0);
    // Together 9000 of the grid's 9025 twips.
    const int widths[] = {3000, 2000, 2000, 2000};
    const char* const headings[] = {"Register Name", "Bal.Available", "Amt.Adj.(BED)", "Amt.Adj.(AED)"};
    for (int c = 0; c < 4; ++c) {
        g.setColWidth(c, widths[c]);
        g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
    }
    // The four columns fill the grid: the figures share what is left over, and where a pixel
    // of rounding leaves too little the register's name gives up what its texts do not need,
    // so that the last column never runs past the grid (nor brings scroll bars with it).
    g.setSpareWidthCols({1, 2, 3});
    // Covers the nine rows below the heading and 50 twips of margin; the heading's own row is
    // added in each use below. With rows of 300 twips this is 2750, the grid is 3050 high, the
    // button stands at 600 + 3050 + 150 = 3800 and the window ends at 4450.
    const int height = (g.Rows() - 1) * g.RowHeight(0) + 50;
    g.setGeometry(TwipRect(150, kGridTop, kGridWidth, height + g.RowHeight(0)));
    MoveTop(cmdSmartButton(0), kGridTop + height + g.RowHeight(0) + 150);
    SetClientTwips(WidthTwips(), kGridTop + height + g.RowHeight(0) + 800);
}

// Chooses the date, writes the fixed texts of the grid and loads the figures. The date goes in
// first, because LoadAdjustDetail reads it from the field.
void frmTransAdjustExise::CheckFormType()
{
    try {
        VSFlexGrid& g = *vsfDisplay;
        // A date set for this window goes before the one remembered from the last entry.
        QString date = m_adjustDate;
        if (date.trimmed().isEmpty())
            date = DataManager().GetEntryConfig(QStringLiteral("LastEntry"), QStringLiteral("Exise"));
        QDate shown = clsRecordColumn::DayFirstDate(date);
        // Nothing remembered yet: the company's last voucher date (its year's end without one).
        if (!shown.isValid())
            if (const clsCompany* company = OpenCompany())
                shown = company->LastVoucherDay();
        // Where no date could be made out, the text goes into the field as it stands.
        if (shown.isValid())
            modEntryFunction::TextBox_Let(*txtSmartText(0), shown);
        else
            txtSmartText(0)->setText(date);
        // These names are more than headings: SaveAdjustment reads them back from the grid to tell
        // the registers apart, and LoadAdjustDetail asks for the balances by the same spellings. A
        // change here has to be made there too.
        const std::pair<int, const char*> names[] = {{PLA, "PLA"},
                                                     {RG23C, "RG 23C - II"},
                                                     {RG23ABED, "RG 23A - II (BED)"},
                                                     {RG23AAED, "RG 23A - II (AED)"},
                                                     {Total, "Total"},
                                                     {BEDPayable, "BED Payable as on Date"},
                                                     {AEDPayable, "AED Payable as on Date"}};
        for (const auto& [row, name] : names)
            g.setTextMatrix(row, RegisterName, QString::fromLatin1(name));
        // The BED row takes no AED and the AED row no BED. LoadAdjustDetail never writes these two
        // cells, so setting them once is enough.
        g.setTextMatrix(RG23ABED, AEDAdjusted, kDash);
        g.setTextMatrix(RG23AAED, BEDAdjusted, kDash);
        // Rows 5 and 7 are ruled lines and carry no figures.
        for (int row : {5, 7})
            for (int c = Available; c <= AEDAdjusted; ++c)
                g.setTextMatrix(row, c, kLine);
        g.Select(PLA, 0);
        LoadAdjustDetail();
        // Set last, so a load that fails with an exception does not turn the quit question on.
        m_confirmQuit = true;
    } catch (...) {
        modGloble::ReportError(kWindow, QStringLiteral("CheckFormType"));
    }
}

// Fills the figures of the registers, their total and the amounts payable for the date in the
// field. Adjusted amounts typed but not saved are replaced.
void frmTransAdjustExise::LoadAdjustDetail()
{
    VSFlexGrid& g = *vsfDisplay;
    const QVariant typed = modEntryFunction::TextBox_Get(*txtSmartText(0));
    // Text that does not come back as a date gives a null date, for which the payable amounts are
    // shown as nil.
    const QDate date = typed.typeId() == QMetaType::QDate ? typed.toDate() : QDate();
    clsTransExiseDetail& r = *m_record;
    const auto balance = [&](int row, const char* name) {
        // The rate fields carry the balance available and the debit fields the amount adjusted.
        // They are cleared when nothing is loaded, or figures left from the register before could
        // show under this one.
        if (!r.LoadBalanceDetail(date, QString::fromLatin1(name))) {
            r.setBEDRate(0);
            r.setAEDRate(0);
            r.setBEDAmountDebit(0);
            r.setAEDAmountDebit(0);
        }
        // One load of RG 23A-II fills two rows, BED in one and AED in the other, which is why the
        // AED row has no call of its own.
        if (row == RG23ABED) {
            g.setTextMatrix(RG23ABED, Available, Amount(r.BEDRate()));
            g.setTextMatrix(RG23ABED, BEDAdjusted, Amount(r.BEDAmountDebit()));
            g.setTextMatrix(RG23AAED, Available, Amount(r.AEDRate()));
            g.setTextMatrix(RG23AAED, AEDAdjusted, Amount(r.AEDAmountDebit()));
            return;
        }
        // These registers show BED and AED together as one available balance, while the adjusted
        // amounts stay apart.
        g.setTextMatrix(row, Available, Amount(r.BEDRate() + r.AEDRate()));
        g.setTextMatrix(row, BEDAdjusted, Amount(r.BEDAmountDebit()));
        g.setTextMatrix(row, AEDAdjusted, Amount(r.AEDAmountDebit()));
    };
    balance(PLA, "PLA");
    balance(RG23C, "RG 23C - II");
    balance(RG23ABED, "RG 23A - II (BED)");
    // Sums the cells, not the record, so it must follow the three loads. Adjusted BED of 100, 50
    // and 25 with the dash in the AED row gives 175.00.
    for (int c = Available; c <= AEDAdjusted; ++c) {
        double total = 0;
        for (int row = PLA; row <= RG23AAED; ++row)
            total += CellNumber(row, c);
        g.setTextMatrix(Total, c, Amount(total));
    }
    // The payable amounts come back in the same debit fields the balances used, so this load has
    // to wait until those are in the grid.
    if (!date.isValid() || !r.LoadPayableAsOnDate(date)) {
        r.setBEDAmountDebit(0);
        r.setAEDAmountDebit(0);
    }
    g.setTextMatrix(BEDPayable, Available, Amount(r.BEDAmountDebit()));
    g.setTextMatrix(AEDPayable, Available, Amount(r.AEDAmountDebit()));
    // Goes back to the first register and keeps the column.
    g.Select(PLA, g.Col());
}

// The dash is tested first because it stands for nil and is no number to be read.
double frmTransAdjustExise::CellNumber(int row, int col) const
{
    const QString text = vsfDisplay->TextMatrix(row, col);
    return text == kDash ? 0 : clsEntryNumber::Leading(text);
}

// PLA and RG 23C take an amount in both columns, the two RG 23A rows in one column each. The row
// test relies on the registers' row numbers following one another from PLA to RG23AAED.
bool frmTransAdjustExise::Adjustable(int row, int col) const
{
    if (row < PLA || row > RG23AAED || (col != BEDAdjusted && col != AEDAdjusted))
        return false;
    return !(row == RG23ABED && col == AEDAdjusted) && !(row == RG23AAED && col == BEDAdjusted);
}

void frmTransAdjustExise::vsfDisplay_KeyPress(int& KeyAscii)
{
    try {
        VSFlexGrid& g = *vsfDisplay;
        // Other keys, and digits on a fixed cell, are left to the grid unchanged.
        if (KeyAscii < '0' || KeyAscii > '9' || !Adjustable(g.Row(), g.Col()))
            return;
        SmartTextBox* editor = txtSmartText(1);
        // The editor is placed in the window and not in the grid, so the grid's own position,
        // turned into twips, is added to that of the cell. The 15 twips keep the cell's border in
        // sight.
        const int left = g.x() * Twips + g.ColPos(g.Col()) + 15;
        const int top = g.y() * Twips + g.RowPos(g.Row()) + 15;
        editor->setGeometry(TwipRect(left, top, g.ColWidth(g.Col()) - 15, g.RowHeight(g.Row()) - 15));
        // Shown before it is given the focus, since a hidden widget cannot take it.
        editor->show();
        editor->raise();
        editor->setFocus();
        editor->setText(QString(QChar(KeyAscii)));
        // Puts the caret behind the first digit: 5 and then 0 makes 50, not 05.
        editor->setSelStart(1);
        // The digit is already in the editor, so the grid is not to act on it as well.
        KeyAscii = 0;
    } catch (...) {
        modGloble::ReportError(kWindow, QStringLiteral("vsfDisplay_KeyPress"));
    }
}

// Writes the typed amount into the current cell and moves on. It runs when the editor loses the
// focus and again from SaveAdjustment; hiding the editor can cause another loss of focus. The test
// for a hidden editor makes such repeated calls harmless.
void frmTransAdjustExise::AmountEditorLeft()
{
    SmartTextBox* editor = txtSmartText(1);
    if (editor->isHidden())
        return;
    VSFlexGrid& g = *vsfDisplay;
    // Taken before the selection moves, since the amount belongs to the cell on which the editor
    // was opened.
    const int row = g.Row();
    const int col = g.Col();
    if (Adjustable(row, col))
        g.setTextMatrix(row, col, Amount(modEntryFunction::TextBox_Get(*editor).toDouble()));
    // From BED to AED in the same row, then to BED of the row below: after PLA's two amounts comes
    // the BED cell of RG 23C.
    if (col == BEDAdjusted)
        g.Select(row, AEDAdjusted);
    else if (row + 1 < g.Rows())
        g.Select(row + 1, BEDAdjusted);
    editor->hide();
    editor->clear();
    // With the focus back in the grid, the next digit opens the editor on the next cell.
    g.setFocus();
}

// Lets the arrow keys run on from row to row and leave the grid at its ends. Keys not dealt with
// here keep their code, and the grid moves by itself.
void frmTransAdjustExise::vsfDisplay_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    VSFlexGrid& g = *vsfDisplay;
    const int last = g.Rows() - 1;
    // The code is cleared first, so the key that moves the focus away does not also move the
    // selection.
    const auto leave = [&](bool next) {
        KeyCode = 0;
        focusNextPrevChild(next);
    };
    switch (KeyCode) {
    // Past the last column the selection goes to the start of the next row; on the last row the
    // focus goes to the next control.
    case Qt::Key_Right:
        if (g.Col() == AEDAdjusted && g.Row() < last) {
            KeyCode = 0;
            g.Select(g.Row() + 1, RegisterName);
        } else if (g.Col() == AEDAdjusted) {
            leave(true);
        }
        break;
    // The mirror of the right arrow, with PLA as the topmost row.
    case Qt::Key_Left:
        if (g.Col() == RegisterName && g.Row() > PLA) {
            KeyCode = 0;
            g.Select(g.Row() - 1, AEDAdjusted);
        } else if (g.Col() == RegisterName) {
            leave(false);
        }
        break;
    // Enter leaves the grid from whichever cell is current, without going through the rest.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        leave(true);
        break;
    case Qt::Key_Down:
        if (g.Row() == last)
            leave(true);
        break;
    case Qt::Key_Up:
        if (g.Row() == PLA)
            leave(false);
        break;
    default:
        break;
    }
}

// Checks the date, takes in an open editor, then reads the cells; the order matters, because an
// amount still being typed is not in its cell yet. True means saved and closed, false that the
// window stays open.
bool frmTransAdjustExise::SaveAdjustment()
{
    SmartTextBox* date = txtSmartText(0);
    // F12 may come while the date field still holds what it was never checked for.
    if (!modEntryFunction::ValidateDate(*date)) {
        date->setFocus();
        return false;
    }
    // An amount still in the editor counts.
    AmountEditorLeft();
    const QDate day = modEntryFunction::TextBox_Get(*date).toDate();
    const VSFlexGrid& g = *vsfDisplay;
    // Four rows make three registers. With 100 in the BED row and 40 in the AED row of RG 23A-II,
    // the third entry carries 100 and 40 under the name of the BED row.
    const std::vector<clsTransExiseDetail::Adjustment> adjustments = {
        {g.TextMatrix(PLA, RegisterName), CellNumber(PLA, BEDAdjusted), CellNumber(PLA, AEDAdjusted)},
        {g.TextMatrix(RG23C, RegisterName), CellNumber(RG23C, BEDAdjusted), CellNumber(RG23C, AEDAdjusted)},
        // RG 23A-II: its BED from the BED row, its AED from the AED row.
        {g.TextMatrix(RG23ABED, RegisterName), CellNumber(RG23ABED, BEDAdjusted), CellNumber(RG23AAED, AEDAdjusted)},
    };
    // A failure without a refusal text returns false with no message from here.
    if (!m_record->SaveAdjustment(day, adjustments)) {
        // A register the amounts would take below nil: said, and the window stays as typed.
        if (!m_record->RefusedText().isEmpty())
            modGloble::ShowMessage(m_record->RefusedText(), clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // Told as every voucher's save is told: the window closes at once after it.
    modGloble::ShowMessage(QStringLiteral("Adjustment Successfully Saved"), clsInformation::IconInformation,
                           clsInformation::StyleOk);
    // After the save there is nothing left to ask about on closing.
    m_confirmQuit = false;
    done(QDialog::Accepted);
    return true;
}

// Asks before the window is given up. An answer other than 0 keeps it open; an accepted result, or
// one before the figures were loaded, goes straight through.
void frmTransAdjustExise::done(int result)
{
    if (result == QDialog::Rejected && m_confirmQuit
        && modGloble::ShowMessage(QStringLiteral("Do You Want Quit Now ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo)
               != 0)
        return;
    frmEntryDialog::done(result);
}
