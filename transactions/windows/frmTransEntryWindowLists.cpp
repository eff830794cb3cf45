// The entry frame's item grid widths, total labels and last-vouchers list.
#include "ui/modTwips.h"
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigGridSetting.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "clsTransInvoiceMaster.h"
#include "clsWindowOpener.h"
#include "modInvoiceCells.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <cmath>
#include <functional>

namespace {

// Sizes and labels the item grid and lets an earlier voucher be picked from a short list. Each
// strip built under a grid is remembered in m_totalStrips, and scrolling, column resizing, a strip
// resize or a width load leads to AlignTotalLabels, which places the labels of all strips again.
// Stored widths pass through m_gridSetting, whose event handlers carry one column at a time
// between the setting and the grid. The voucher list is filled by the master's event and hands the
// chosen code to a new entry window.
constexpr modTwips::Unit Twips{};

// The last-vouchers list: date, number, party, amount and the hidden voucher code.
constexpr int LastVoucherCode = 4;

// The strip under a grid whose labels are placed by hand: a new size (the window's layout
// settling or changing) places them again.
class TotalStripWidget : public QWidget
{
public:
    TotalStripWidget(QWidget* parent, std::function<void()> place) : QWidget(parent), m_place(std::move(place)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class handles the resize first, so the labels are then placed against the
        // strip's new size.
        QWidget::resizeEvent(event);
        m_place();
    }

private:
    std::function<void()> m_place;
};

} // namespace

// ---- widths and totals -------------------------------------------------------------------------

QWidget* frmTransEntryWindow::BuildTotalStrip(const std::vector<std::pair<int, int>>& columnLabels)
{
    return BuildTotalStrip(*vsfItemDetail, columnLabels, lblLabel);
}

// Each pair holds a grid column and the index its label gets in the map. The grid and the map are
// kept by address, so both must outlive the strip's entry.
QWidget* frmTransEntryWindow::BuildTotalStrip(VSFlexGrid& grid, const std::vector<std::pair<int, int>>& columnLabels,
                                              QHash<int, QLabel*>& into)
{
    auto* strip = new TotalStripWidget(this, [this] { AlignTotalLabels(); });
    strip->setObjectName(QStringLiteral("%1_totals").arg(grid.objectName()));
    strip->setFixedHeight(20);
    for (const auto& [column, index] : columnLabels) {
        auto* label = new QLabel(QStringLiteral("0.00"), strip);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        into.insert(index, label);
    }
    m_totalStrips.push_back({&grid, strip, columnLabels, &into});
    connect(&grid, &VSFlexGrid::AfterScroll, this, [this](int, int, int, int) { AlignTotalLabels(); });
    connect(&grid, &VSFlexGrid::AfterUserResize, this, [this](int, int) { AlignTotalLabels(); });
    connect(&grid, &VSFlexGrid::ColWidthsShared, this, [this] { AlignTotalLabels(); });
    return strip;
}

void frmTransEntryWindow::AlignTotalLabels()
{
    for (const TotalStrip& totals : m_totalStrips) {
        const VSFlexGrid& g = *totals.grid;
        // Grid and strip are both mapped to the window, which gives the grid's left edge in the
        // strip's own coordinates: a grid at 12 and a strip at 10 give 2.
        const int left = g.mapTo(this, QPoint(0, 0)).x() - totals.strip->mapTo(this, QPoint(0, 0)).x();
        for (const auto& [column, index] : totals.columnLabels) {
            QLabel* label = totals.labels->value(index);
            if (!label || column >= g.Cols())
                continue;
            // Column widths are in twips and labels in pixels. A narrow column still gets a 40
            // pixel label, which grows to the left because its right edge stays on the column's: a
            // 25 pixel column ending at 200 has its label from 160 to 200.
            const int width = qMax(g.ColWidth(column) / Twips, 40);
            const int right = left + (g.ColPos(column) + g.ColWidth(column)) / Twips;
            label->setGeometry(right - width, 0, width, totals.strip->height());
        }
    }
}

// The sub code 1 must stay the one ApplyCommand saves under, or the saved widths are not found
// again.
void frmTransEntryWindow::LoadItemGridWidths()
{
    LoadGridWidths(WidthsGrid(), 1);
}

void frmTransEntryWindow::LoadGridWidths(VSFlexGrid& grid, int subCode)
{
    m_gridSetting = std::make_unique<clsConfigGridSetting>();
    m_gridSetting->setCode(m_formType);
    m_gridSetting->setSubCode(subCode);
    // The handler has to be in place before Load1. Stored columns the grid does not have are
    // passed over.
    m_gridSetting->Events().ClassToControl = [this, &grid, subCode] {
        const long column = m_gridSetting->ColNumber();
        if (m_gridSetting->SubCode() == subCode && column >= 0 && column < grid.Cols())
            grid.setStoredColWidth(int(column), int(std::lround(m_gridSetting->ColWidth())));
    };
    m_gridSetting->Load1();
    AlignTotalLabels();
}

void frmTransEntryWindow::ApplyCommand()
{
    SaveGridWidths(WidthsGrid(), 1);
    Button(2)->hide();
}

void frmTransEntryWindow::SaveGridWidths(VSFlexGrid& grid, int subCode)
{
    if (!m_gridSetting)
        m_gridSetting = std::make_unique<clsConfigGridSetting>();
    clsConfigGridSetting& widths = *m_gridSetting;
    // A handler left by a load writes into the grid it was bound to, so it is dropped before this
    // object is used for saving.
    widths.Events().ClassToControl = nullptr;
    widths.setCode(m_formType);
    widths.setSubCode(subCode);
    // The handler adds one before it reads a width, so starting at -1 makes column 0 the first one
    // saved.
    widths.setColNumber(-1);
    widths.Events().ControlToClass = [&grid, &widths](bool& Cancel) {
        widths.setColNumber(widths.ColNumber() + 1);
        // The width given, not the spare width the grid adds at this screen's size.
        widths.setColWidth(grid.ColWidthAsGiven(int(widths.ColNumber())));
        // Cancel turns true on the call that has just filled in the last column: for three columns
        // it is false, false, true.
        Cancel = widths.ColNumber() >= grid.Cols() - 1;
    };
    widths.Save1();
}

// ---- the last vouchers -----------------------------------------------------------------------------

void frmTransEntryWindow::JoinLastVouchers()
{
    VSFlexGrid* display = vsfDisplay;
    connect(display, &VSFlexGrid::KeyDown, this, [this](int& KeyCode, int Shift) { vsfDisplay_KeyDown(KeyCode, Shift); });
    connect(display, &VSFlexGrid::DblClick, this, [this] {
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
    connect(display, &VSFlexGrid::LostFocus, this, [this] { vsfDisplay->hide(); });
}

void frmTransEntryWindow::ShowLastVouchers()
{
    VSFlexGrid& list = *vsfDisplay;
    // Only the heading row stays, so lines from an earlier showing are not listed twice.
    list.setRows(1);
    // Over the top of the item lines, five lines and the heading high.
    const QPoint at = vsfItemDetail->mapTo(this, QPoint(0, 0));
    list.setGeometry(at.x() + 20, at.y() + 20, 7600 / VSFlexGrid::TwipsPerPixel,
                     7 * list.RowHeight(0) / VSFlexGrid::TwipsPerPixel + 6);
    list.show();
    list.raise();
    list.setFocus();
    // Set once and kept for later showings, as it refers only to the window and its list.
    if (!m_master.Events().LoadLastVouhcerDetail) {
        m_master.Events().LoadLastVouhcerDetail = [this](QString& date, QString& number, QString& party, double& amount,
                                                          long& code) {
            QString shown = date;
            shown.replace(QLatin1Char('/'), QLatin1Char('-'));
            // The order of the fields is the order of the columns: the code comes fifth, in column
            // 4, where LastVoucherCode reads it back.
            vsfDisplay->AddItem(QStringList{shown, number, party,
                                            DataManager().String1().ChangeInThousand(amount, 2, false),
                                            QString::number(code)}
                                    .join(QLatin1Char('|')));
        };
    }
    long count = 5;
    m_master.LoadLastVouhcerDetail(m_formType, ShownSeriesCode(), count);
    if (list.Rows() > 1)
        list.setRow(1);
}

// Keys handled here are set to 0. Escape only closes the list, while Return and Enter also open
// the voucher, and other keys pass unchanged.
void frmTransEntryWindow::vsfDisplay_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    VSFlexGrid& list = *vsfDisplay;
    if (KeyCode == Qt::Key_Escape) {
        KeyCode = 0;
        list.hide();
        vsfItemDetail->setFocus();
        return;
    }
    if (KeyCode != Qt::Key_Return && KeyCode != Qt::Key_Enter)
        return;
    KeyCode = 0;
    const int row = list.Row();
    list.hide();
    vsfItemDetail->setFocus();
    // Row 0 is the heading, so a list without vouchers closes and opens nothing.
    if (list.Rows() <= 1 || row < 1 || m_master.OperationMode() == 2)
        return;
    const int code = int(modInvoiceCells::Number(list.TextMatrix(row, LastVoucherCode)));
    if (code == 0)
        return;
    if (!modWindowRights::MayModifyVoucher(m_formType))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), m_formType},
                                             {QStringLiteral("InvoiceCode"), code},
                                             {QStringLiteral("SubForm"), true}};
    clsWindowOpener::Open(objectName(), properties, this);
}
