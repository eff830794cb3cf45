/*
 * Lets the serial numbers of one invoice line be shown, edited and stored at a time. The first
 * show builds both grids and a record object, which hands the lines over through callbacks.
 * Choosing a line loads its numbers from the record into the lower grid, and saving collects them
 * from there again. The record's narration carries the numbers as one joined string between grid
 * and storage. VchCode has to be set before the window is shown, because the first loading reads
 * it. The Save button follows the state of the line: an edit enables it, while choosing a line or
 * a finished save disables it.
 */
#include "frmTransSerialNumber.h"
#include "ui/modTwips.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsTransSerialNumber.h"
#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommonKeys.h"
#include "modVoucherPosting.h"
#include "ui/VSFlexGrid.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <tuple>
#include <vector>

namespace {

// Grid column widths and row heights stay in twips; sizes and positions given to Qt widgets are
// divided by this first.
constexpr modTwips::Unit Twips{};
const QString kObject = QStringLiteral("frmTransSerialNumber");
const QColor kGridColour(251, 228, 251);

// These numbers must keep the order of the column lists in CheckFormType, since titles and widths
// are assigned by position.
enum LineCol { LineNo = 0, Group = 1, Item = 2, Qty = 3, Unit = 4 };
// Input is just the entry cell and is emptied after each edit; CollectSerials reads Serial alone.
enum SerialCol { SerialNo = 0, Input = 1, Serial = 2 };

// The row count includes the title row, so 301 rows give lines numbered 1 to 300. The same holds
// for shownRows: 7 makes the grid high enough for the title and six lines, with the rest reached
// by scrolling.
void SetUpGrid(VSFlexGrid& grid, int rows, const std::vector<std::tuple<QString, int, int>>& columns, int shownRows)
{
    grid.setCols(int(columns.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(rows);
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [title, width, alignment] = columns[std::size_t(c)];
        grid.setColWidth(c, width);
        grid.setTextMatrix(0, c, title);
        grid.setColAlignment(c, alignment);
    }
    for (int r = 1; r < rows; ++r)
        grid.setTextMatrix(r, 0, QString::number(r) + QLatin1Char('.'));
    grid.setFixedHeight((grid.RowHeight(0) * shownRows + 50) / Twips);
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Base, kGridColour);
    grid.setPalette(colours);
}

} // namespace

frmTransSerialNumber::frmTransSerialNumber(QWidget* parent) : QDialog(parent)
{
    setObjectName(kObject);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    const int width = 10475;
    setFixedWidth(width / Twips);

    lblLabel = new QLabel(QStringLiteral("Name"), this);
    lblLabel->setObjectName(QStringLiteral("lblLabel_0"));
    QFont bold = lblLabel->font();
    bold.setBold(true);
    lblLabel->setFont(bold);
    lblLabel->setAlignment(Qt::AlignHCenter);
    lblLabel->setGeometry(0, 6, width / Twips, 20);

    vsfDisplay = new VSFlexGrid(this);
    vsfDisplay->setObjectName(QStringLiteral("vsfDisplay"));
    vsfSerialNumber = new VSFlexGrid(this);
    vsfSerialNumber->setObjectName(QStringLiteral("vsfSerialNumber"));
    cmdSmartButton = new QPushButton(QStringLiteral("&Save"), this);
    cmdSmartButton->setObjectName(QStringLiteral("cmdSmartButton_0"));
    // Without this, Enter pressed elsewhere in the dialog could trigger Save as its default
    // button.
    cmdSmartButton->setAutoDefault(false);
    cmdSmartButton->setEnabled(false);
    // The Enter handlers move on with focusNextChild, so this order decides where they lead:
    // lines, numbers, Save. Qt passes over the button while it is disabled.
    setTabOrder(vsfDisplay, vsfSerialNumber);
    setTabOrder(vsfSerialNumber, cmdSmartButton);

    // Moving sideways within a line must not load it again, as that would throw away numbers not
    // yet saved.
    connect(vsfDisplay, &VSFlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) {
                if (newRow != oldRow)
                    LineChosen(newRow);
            });
    // On a line that holds goods Enter goes on to its numbers; on an empty line the key is left to
    // the grid.
    connect(vsfDisplay, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if ((keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) &&
            !vsfDisplay->TextMatrix(vsfDisplay->Row(), Group).isEmpty()) {
            keyCode = 0;
            focusNextChild();
        }
    });
    // Entering the grid starts at row 1, in the entry column if that row has no number yet,
    // otherwise on the number itself. SerialColumn is called directly so that the edit mode is
    // right even when the selection did not have to move.
    connect(vsfSerialNumber, &VSFlexGrid::GotFocus, this, [this] {
        const int col = vsfSerialNumber->TextMatrix(1, Serial).isEmpty() ? Input : Serial;
        vsfSerialNumber->Select(1, col);
        vsfSerialNumber->ShowCell(1, col);
        SerialColumn(col);
    });
    connect(vsfSerialNumber, &VSFlexGrid::AfterRowColChange, this,
            [this](int, int, int, int newCol) { SerialColumn(newCol); });
    connect(vsfSerialNumber, &VSFlexGrid::KeyPressEdit, this, [](int, int, int& keyAscii) {
        // The numbers of a line are kept joined by commas: a comma would split one in two.
        if (keyAscii == ',')
            keyAscii = 0;
    });
    connect(vsfSerialNumber, &VSFlexGrid::AfterEdit, this, &frmTransSerialNumber::SerialEdited);
    connect(vsfSerialNumber, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) { SerialKey(keyCode); });
    connect(cmdSmartButton, &QPushButton::clicked, this, [this] { SaveSerials(); });
    modGloble::InstallCommonKeys(this);
}

// Defined here because the unique_ptr needs the complete clsTransSerialNumber to delete it, and
// the header merely declares that class.
frmTransSerialNumber::~frmTransSerialNumber() = default;

void frmTransSerialNumber::Register()
{
    clsWindowOpener::Register(kObject, [](QWidget* owner) { return new frmTransSerialNumber(owner); });
}

// The flag is set before anything else, so showing the window again neither repeats the right
// check nor reloads over edits. If the right is not given, no record is created here and
// SaveSerials returns false.
void frmTransSerialNumber::showEvent(QShowEvent* event)
{
    if (!m_prepared) {
        m_prepared = true;
        if (RightGivenOnShow(*this))
            CheckFormType();
    }
    QDialog::showEvent(event);
}

bool frmTransSerialNumber::AskRight()
{
    dbConnection* db = modVoucherPosting::Connection();
    return !db || modVoucherPosting::ChangeAllowed(*db, m_vchCode, 9, IMainWindow::Action::Modify);
}

// The callbacks must be in place before LoadItemDetail is called on the record, since the upper
// grid is filled through them. An exception on the way goes to the error handler and does not
// leave this method.
void frmTransSerialNumber::CheckFormType()
{
    try {
        const int width = this->width() - 475 / Twips;
        SetUpGrid(*vsfDisplay, LineRows + 1,
                  {{QStringLiteral("SrNo"), 700, flexAlignRightCenter},
                   {QStringLiteral("Item Group"), 2500, flexAlignLeftCenter},
                   {QStringLiteral("Item Name"), 3700, flexAlignLeftCenter},
                   {QStringLiteral("Qty."), 2000, flexAlignRightCenter},
                   {QStringLiteral("Unit"), 1200, flexAlignLeftCenter}},
                  7);
        SetUpGrid(*vsfSerialNumber, SerialRows + 1,
                  {{QStringLiteral("SrNo"), 700, flexAlignRightCenter},
                   {QStringLiteral("BarCode/Serial"), 2500, flexAlignLeftCenter},
                   {QStringLiteral("Serial Number"), 5700, flexAlignLeftCenter}},
                  11);
        vsfDisplay->setGeometry(8, 30, width, vsfDisplay->height());
        vsfSerialNumber->setGeometry(8, vsfDisplay->geometry().bottom() + 10, width, vsfSerialNumber->height());
        cmdSmartButton->setGeometry((this->width() - 80) / 2, vsfSerialNumber->geometry().bottom() + 10, 80, 28);
        setFixedHeight(cmdSmartButton->geometry().bottom() + 12);

        m_record = std::make_unique<clsTransSerialNumber>();
        m_record->Events().LoadItemDetail = [this](long line, const QString& group, const QString& item, double qty,
                                                   const QString& unit) {
            // Row 0 holds the titles, so a line number below 1 has no row to go to.
            if (line < 1)
                return;
            if (line >= vsfDisplay->Rows()) {
                const int from = vsfDisplay->Rows();
                vsfDisplay->setRows(int(line) + 1);
                for (int r = from; r < vsfDisplay->Rows(); ++r)
                    vsfDisplay->setTextMatrix(r, LineNo, QString::number(r) + QLatin1Char('.'));
            }
            vsfDisplay->setTextMatrix(int(line), Group, group);
            vsfDisplay->setTextMatrix(int(line), Item, item);
            vsfDisplay->setTextMatrix(int(line), Qty, QString::number(qty, 'f', 2));
            vsfDisplay->setTextMatrix(int(line), Unit, unit);
        };
        m_record->Events().ClassToControl = [this] { ShowSerials(); };
        // The record's narration is taken from the grid at the time of saving, so edits need not
        // be copied to the record one by one.
        m_record->Events().ControlToClass = [this](bool&) { m_record->setNarration(CollectSerials()); };
        m_record->Events().Saved = [this] { cmdSmartButton->setEnabled(false); };
        m_record->LoadItemDetail(m_vchCode);

        setWindowTitle(QStringLiteral("Sales Invoice - Item Serial Number"));
        lblLabel->setText(windowTitle());
        const QSignalBlocker quiet(vsfDisplay);
        vsfDisplay->Select(1, Group);
        LineChosen(1);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("CheckFormType"));
    }
}

// The record is keyed by voucher and line number, the latter being the grid row. When Load1 finds
// nothing the lower grid is emptied, so the numbers of the line left behind cannot be saved under
// this one.
void frmTransSerialNumber::LineChosen(int row)
{
    if (row >= 1 && !vsfDisplay->TextMatrix(row, Group).isEmpty()) {
        m_record->setVchCode(m_vchCode);
        m_record->setSrNumber(row);
        if (!m_record->Load1())
            ClearSerials();
    } else {
        ClearSerials();
    }
    cmdSmartButton->setEnabled(false);
}

void frmTransSerialNumber::ClearSerials()
{
    for (int r = 1; r < vsfSerialNumber->Rows(); ++r) {
        vsfSerialNumber->setTextMatrix(r, Input, QString());
        vsfSerialNumber->setTextMatrix(r, Serial, QString());
    }
    vsfSerialNumber->Select(1, Input);
    vsfSerialNumber->ShowCell(1, Input);
}

// Clearing comes first, or a shorter list would leave the tail of the previous line's numbers
// below it.
void frmTransSerialNumber::ShowSerials()
{
    const QStringList serials = clsTransSerialNumber::Split(m_record->Narration());
    ClearSerials();
    // One row goes to the titles: 1000 numbers just fit into 1001 rows, while 1001 numbers raise
    // the count to 1002.
    if (serials.size() >= vsfSerialNumber->Rows()) {
        const int from = vsfSerialNumber->Rows();
        vsfSerialNumber->setRows(int(serials.size()) + 1);
        for (int r = from; r < vsfSerialNumber->Rows(); ++r)
            vsfSerialNumber->setTextMatrix(r, SerialNo, QString::number(r) + QLatin1Char('.'));
    }
    for (int i = 0; i < serials.size(); ++i)
        vsfSerialNumber->setTextMatrix(i + 1, Serial, serials.at(i));
    vsfSerialNumber->Select(1, Input);
    vsfSerialNumber->ShowCell(1, Input);
}

QString frmTransSerialNumber::CollectSerials() const
{
    QStringList serials;
    for (int r = 1; r < vsfSerialNumber->Rows(); ++r)
        serials << vsfSerialNumber->TextMatrix(r, Serial);
    return clsTransSerialNumber::Join(serials);
}

// Numbers are changed through the entry column alone, so the Serial column is locked and shows a
// heavy focus frame instead.
void frmTransSerialNumber::SerialColumn(int col)
{
    if (col == Serial) {
        vsfSerialNumber->setEditable(flexEDNone);
        vsfSerialNumber->setFocusRect(flexFocusHeavy);
    } else {
        vsfSerialNumber->setEditable(flexEDKbdMouse);
        vsfSerialNumber->setFocusRect(flexFocusNone);
    }
}

// Writing the typed text to Serial and emptying Input leaves the entry cell ready for the next
// number. In the last row there is nowhere further down, so the cursor goes to that row's number
// instead.
void frmTransSerialNumber::SerialEdited(int row, int col)
{
    if (col != Input)
        return;
    QString typed = vsfSerialNumber->TextMatrix(row, Input);
    // A pasted text cannot bring a comma in either.
    typed.remove(QLatin1Char(','));
    vsfSerialNumber->setTextMatrix(row, Serial, typed);
    vsfSerialNumber->setTextMatrix(row, Input, QString());
    // Moved once the editor has closed.
    QTimer::singleShot(0, this, [this, row] {
        if (row < vsfSerialNumber->Rows() - 1) {
            vsfSerialNumber->Select(row + 1, Input);
            vsfSerialNumber->ShowCell(row + 1, Input);
        } else {
            vsfSerialNumber->Select(row, Serial);
            vsfSerialNumber->ShowCell(row, Serial);
        }
    });
    cmdSmartButton->setEnabled(true);
}

// Enter walks down the Serial column until it meets a row whose upper neighbour is empty, then
// leaves the grid. With numbers in rows 1 to 3, Enter on row 3 leads to row 4, from there to row
// 5, and from row 5 out, because row 4 is empty. In the entry column below a filled row the key
// stays with the grid.
void frmTransSerialNumber::SerialKey(int& keyCode)
{
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    const int row = vsfSerialNumber->Row();
    const bool aboveHolds = row <= 1 || !vsfSerialNumber->TextMatrix(row - 1, Serial).isEmpty();
    if (aboveHolds && vsfSerialNumber->Col() == Serial) {
        keyCode = 0;
        if (row < vsfSerialNumber->Rows() - 1) {
            vsfSerialNumber->Select(row + 1, Serial);
            vsfSerialNumber->ShowCell(row + 1, Serial);
        } else {
            focusNextChild();
        }
    } else if (!aboveHolds) {
        keyCode = 0;
        focusNextChild();
    }
}

// Returns false without writing when no record exists, when the chosen row holds no line, or when
// the password is not confirmed. A confirmed password is remembered, so later saves in this window
// do not ask again.
bool frmTransSerialNumber::SaveSerials()
{
    if (!m_record || vsfDisplay->Row() < 1 || vsfDisplay->TextMatrix(vsfDisplay->Row(), Group).isEmpty())
        return false;
    // Recording serial numbers modifies the voucher: the user's modify password first.
    if (!m_modifyAllowed) {
        if (!frmUserPassword::ConfirmModify(this))
            return false;
        m_modifyAllowed = true;
    }
    // The key is set from the selected row again, so the numbers on screen are stored under the
    // line they belong to.
    m_record->setVchCode(m_vchCode);
    m_record->setSrNumber(vsfDisplay->Row());
    return m_record->Save();
}
