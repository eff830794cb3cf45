/*
 * Fills a list of labels, each ticked to start with, when the window is first shown, and hands the
 * ticked rows to a preview dialog. Command labels, voucher lines and a list given by the opener
 * all pass through AddRows; the properties that choose among them must be set before the first
 * show, because the fill runs once. The mark column carries the user's choice: F5 and cell editing
 * change it, and LabelList reads it back when printing. Keys arrive through an application-wide
 * event filter that acts only for widgets of this window.
 */
#include "frmMasterItemBarCode.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsConfigFeatureInventory.h"
#include "clsItemBarCodeList.h"
#include "clsItemSerialNumbers.h"
#include "clsLabelSheet.h"
#include "clsWindowOpener.h"
#include "frmPrintBarCode.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMarkColumn = 1;
constexpr int kFirstCell = 2;
// The number and the mark come before the label cells, so label cell c sits in grid column c + 2;
// kFirstCell and the 2 here must change together.
constexpr int kGridCols = 2 + clsLabelSheet::ColumnCount;
const QColor kHeaderColour(190, 170, 244);

// A row of the list: its number, its mark (ticked) and its label cells; a name holding the
// grid's separator stays in its cell.
std::vector<QString> ibcRowCells(int number, const QStringList& cells)
{
    // "-1" is the ticked state and "0" the cleared one, the same texts InvertSelection writes.
    // Number 3 gives the fields "3." and "-1".
    std::vector<QString> fields{QString::number(number) + QLatin1Char('.'), QStringLiteral("-1")};
    // A short row is filled up with empty texts and surplus cells are dropped, so each row has
    // exactly kGridCols fields.
    for (int c = 0; c < clsLabelSheet::ColumnCount; ++c)
        fields.push_back(c < cells.size() ? cells[c] : QString());
    return fields;
}

} // namespace

frmMasterItemBarCode::frmMasterItemBarCode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMasterItemBarCode"));
    setWindowTitle(QStringLiteral("Item List for BarCode"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    resize(760, 560);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Item List for Bar Code"), this);
    heading->setObjectName(QStringLiteral("lblLabel_0"));
    heading->setProperty("Tag", QStringLiteral("FormHeadding"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfDisplay"));
    layout->addWidget(m_grid, 1);

    auto* fields = new QGridLayout;
    // The index goes into the field's object name, and Box finds the field again by that name: 11
    // becomes txtSmartText_11.
    const auto box = [&](int index, int labelIndex, const QString& caption, int row) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(labelIndex));
        auto* field = new SmartTextBox(this, EntryFamily::TextBox);
        field->setObjectName(QStringLiteral("txtSmartText_%1").arg(index));
        field->setTag(QStringLiteral("N"));
        field->setFixedWidth(60);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    box(11, 1, QStringLiteral("Number of Labels Blank from Starting"), 0);
    box(12, 2, QStringLiteral("Blank from Ending (First Page Only)"), 1);
    m_print = new QPushButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdSmartButton"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the number
    // boxes would then press Print.
    m_print->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintLabels(); });
    fields->addWidget(m_print, 0, 2, 2, 1);
    // The empty column 3 takes the spare width, which keeps the boxes and the button together at
    // the left.
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);
    setTabOrder(Box(11), Box(12));

    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    layout->addWidget(m_status);
    // Esc twice closes, F10 the calculator; the window's own keys come first.
    qApp->installEventFilter(this);
    modGloble::InstallCommonKeys(this);
}

frmMasterItemBarCode::~frmMasterItemBarCode()
{
    // Ends the application-wide filtering begun in the constructor before this class's part of the
    // object is gone.
    qApp->removeEventFilter(this);
}

// Ties the window's name to a factory, so that code which knows only the name can have the dialog
// created for its owner.
void frmMasterItemBarCode::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmMasterItemBarCode"),
                              [](QWidget* owner) { return new frmMasterItemBarCode(owner); });
}

SmartTextBox* frmMasterItemBarCode::Box(int index) const
{
    // Gives null for an index other than 11 or 12, since no other field is created under such a
    // name.
    return findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(index));
}

void frmMasterItemBarCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        // Set before the fill, so hiding and showing the window again neither rebuilds the list
        // nor repeats a fill that failed.
        m_loaded = true;
        CheckFormType();
    }
}

void frmMasterItemBarCode::CheckFormType()
{
    try {
        VSFlexGrid& g = *m_grid;
        // The single row left is the header, which makes the first label row 1 and gives it the
        // number 1.
        g.setRows(1);
        g.setCols(kGridCols);
        g.setFixedRows(1);
        g.setFixedCols(1);
        // These captions stand when no company is open or it has no label configuration; otherwise
        // its Label6 and Label7 replace them.
        QString shade = QStringLiteral("Shade"), size = QStringLiteral("Size");
        if (const clsCompany* company = OpenCompany(); company && company->ConfigInvLabel()) {
            shade = company->ConfigInvLabel()->Label6();
            size = company->ConfigInvLabel()->Label7();
        }
        const struct
        {
            QString header;
            int width;
            int alignment;
        } columns[] = {{QStringLiteral("SrNo"), 700, flexAlignRightCenter},
                       {QStringLiteral("Print"), 800, flexAlignCenterCenter},
                       {QStringLiteral("Item Name"), 3500, flexAlignLeftCenter},
                       {shade, 1500, flexAlignLeftCenter},
                       {size, 1000, flexAlignLeftCenter},
                       {QStringLiteral("M.R.P."), 1200, flexAlignRightCenter}};
        // Columns beyond the six captions are hidden but still hold data: the cells after the
        // M.R.P. travel with the row, and LabelList reads them like the visible ones.
        for (int c = 0; c < kGridCols; ++c) {
            if (c < int(std::size(columns))) {
                g.setTextMatrix(0, c, columns[c].header);
                g.setColWidth(c, columns[c].width);
                g.setColAlignment(c, columns[c].alignment);
            } else {
                g.setColHidden(c, true);
            }
        }
        g.setColDataType(kMarkColumn, flexDTBoolean);
        g.setCell(flexcpBackColor, 0, 0, 0, 0, kHeaderColour);
        // Editing starts switched off; MarkCurrentColumn turns it on while the mark column is the
        // current one.
        g.setEditable(flexEDNone);
        connect(&g, &VSFlexGrid::AfterRowColChange, this,
                [this](int, int oldCol, int, int newCol) { MarkCurrentColumn(oldCol, newCol); });
        m_status->setMessage(QStringLiteral("F5=> Invert Selection"));

        // The setter upper-cases the flag, so exact comparison is enough. A command flag wins over
        // a given item grid and over the voucher properties.
        if (m_flag == QLatin1String("SAVE_PRINT") || m_flag == QLatin1String("SAVE_ONLY")) {
            AddRows(clsItemBarCodeList::CommandRows(m_flag == QLatin1String("SAVE_PRINT") ? QStringLiteral("SAVEPRINT")
                                                                                        : QStringLiteral("SAVE")));
        } else if (!m_itemGridGiven) {
            ShowBusy(QStringLiteral("Load Item List ..."));
            try {
                // Units of serial-kept items get their numbers before their labels are listed.
                const clsCompany* company = OpenCompany();
                const auto inventory = company ? company->ConfigInventory() : nullptr;
                // Working on a copy leaves m_formType as the opener set it, whatever the serial
                // number calls do with their argument.
                int vchType = m_formType;
                if (inventory && inventory->ItemSerailNumber()
                    && clsItemSerialNumbers::Option(vchType, m_invoiceCode) == QLatin1String("Y"))
                    clsItemSerialNumbers::Generate(vchType, m_invoiceCode,
                                                   m_startingDate.isValid() ? m_startingDate : QDate(1900, 1, 1),
                                                   m_endingDate.isValid() ? m_endingDate : QDate(9999, 12, 31));
                // Runs after Generate so that new serial numbers can appear in the list. It
                // receives the dates as they were set, while Generate gets 1900 to 9999 in place
                // of invalid ones.
                AddRows(clsItemBarCodeList::VoucherRows(m_formType, m_invoiceCode, m_startingDate, m_endingDate,
                                                        [] { StepBusyNoText(); }));
            } catch (...) {
                // This inner handler exists to take the busy notice down before the error is
                // reported; the outer one does not do so.
                HideBusy();
                modGloble::ReportError(QStringLiteral("frmMasterItemBarCode"), QStringLiteral("LoadDetailByCode"));
                return;
            }
            HideBusy();
        } else {
            ShowBusy(QStringLiteral("Load Item List ..."));
            std::vector<QStringList> rows;
            for (int i = 0; i < m_itemGrid.size(); ++i) {
                // Takes at most the first seven texts of a given row; a shorter row is filled up
                // later by ibcRowCells.
                QStringList cells = m_itemGrid[i].toStringList().mid(0, 7);
                rows.push_back(cells);
                // Steps the busy notice at rows 0, 500, 1000 and so on, so a list of 1,200 rows
                // steps it three times.
                if (i % 500 == 0)
                    StepBusyNoText();
            }
            AddRows(rows);
            HideBusy();
        }
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmMasterItemBarCode"), QStringLiteral("CheckFormType"));
    }
}

void frmMasterItemBarCode::AddRows(const std::vector<QStringList>& rows)
{
    // Numbering continues from the rows already there, header included: with three labels listed,
    // the next one is number 4. A label's number therefore equals its grid row.
    int number = m_grid->Rows();
    for (const QStringList& cells : rows)
        m_grid->AddItem(ibcRowCells(number++, cells));
}

// Paints the header of the current column red and restores the one just left. Restoring comes
// first because a move within one column has oldCol equal to newCol, and that header must end up
// red.
void frmMasterItemBarCode::MarkCurrentColumn(int oldCol, int newCol)
{
    try {
        // The range checks let a column index such as -1, meaning no current cell, pass without
        // touching the grid.
        if (oldCol >= 0 && oldCol < m_grid->Cols())
            m_grid->setCell(flexcpBackColor, 0, oldCol, 0, oldCol, kHeaderColour);
        if (newCol >= 0 && newCol < m_grid->Cols())
            m_grid->setCell(flexcpBackColor, 0, newCol, 0, newCol, QColor(255, 0, 0));
        // Only the print mark can be changed.
        m_grid->setEditable(newCol == kMarkColumn ? flexEDKbdMouse : flexEDNone);
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmMasterItemBarCode"), QStringLiteral("vsfDisplay_AfterRowColChange"));
    }
}

void frmMasterItemBarCode::InvertSelection()
{
    // Starts below the header and treats each row by itself, so a mixed list keeps its pattern in
    // reverse: ticked, cleared, ticked becomes cleared, ticked, cleared.
    for (int r = 1; r < m_grid->Rows(); ++r)
        m_grid->setTextMatrix(r, kMarkColumn,
                              VSFlexFormat::isTrue(m_grid->TextMatrix(r, kMarkColumn)) ? QStringLiteral("0")
                                                                                        : QStringLiteral("-1"));
}

std::vector<QStringList> frmMasterItemBarCode::LabelList() const
{
    // Reverses ibcRowCells: the number and the mark are left out and the label cells keep their
    // order. With nothing ticked the result is empty, and the preview decides what to tell the
    // user.
    std::vector<QStringList> rows;
    for (int r = 1; r < m_grid->Rows(); ++r) {
        if (!VSFlexFormat::isTrue(m_grid->TextMatrix(r, kMarkColumn)))
            continue;
        QStringList cells;
        for (int c = kFirstCell; c < kGridCols; ++c)
            cells << m_grid->TextMatrix(r, c);
        rows.push_back(cells);
    }
    return rows;
}

void frmMasterItemBarCode::PrintLabels()
{
    try {
        // The sheet reads its rows and blank counts when it is first shown, so all setters must
        // run before exec, which returns only once the preview is closed.
        frmPrintBarCode sheet(this);
        // The fraction is cut off, so 2.9 leaves two labels blank, and text that is not a number
        // counts as 0.
        sheet.setNoOfLabelBlank(int(modEntryFunction::Get(*Box(11)).toDouble()));
        sheet.setNoOfLabelEnding(int(modEntryFunction::Get(*Box(12)).toDouble()));
        sheet.setWindowCaption(m_windowCaption);
        sheet.setNoOfCopies(1);
        sheet.setItemBarList(LabelList());
        sheet.exec();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
}

bool frmMasterItemBarCode::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application. Comparing the top-level window keeps
    // keys typed in other windows, such as the open preview, from acting here.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Works from any widget of the window and with any modifier keys; returning true keeps the key
    // from going further.
    if (key->key() == Qt::Key_F12) {
        PrintLabels();
        return true;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    // Plain F5 counts only inside the list. The ancestor test also covers child widgets of the
    // grid, which may hold the focus instead of the grid itself.
    if (key->key() == Qt::Key_F5 && modifiers == Qt::NoModifier && (receiver == m_grid || m_grid->isAncestorOf(receiver))) {
        InvertSelection();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
