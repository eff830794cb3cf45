/*
 * Lays an empty grid with headings for one of three interest statements, chosen by FormType() at
 * the first show. CheckFormType() sets the title and picks a column list, and LayGrid() applies
 * it; the two bills statements share one list and differ in title alone. No amounts are computed
 * or loaded, so ListKey() mainly holds back keys that would act on data.
 */
#include "frmDisplayIntrest.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "modBusy.h"

#include <QKeyEvent>
#include <QLabel>
#include <tuple>

frmDisplayIntrest::frmDisplayIntrest(QWidget* owner) : frmListWindow(owner, "frmDisplayIntrest")
{
    setCountMoreRows(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(p);
    Grid()->setFixedCols(0);
    Grid()->setAllowUserResizing(flexResizeColumns);
    resize(640, 420);
}

void frmDisplayIntrest::showEvent(QShowEvent* event)
{
    frmListWindow::showEvent(event);
    if (m_loaded)
        return;
    // Set before the right is checked, so a refused window does not ask again or lay its grid at a
    // later show.
    m_loaded = true;
    if (!RightGivenOnShow(*this))
        return;
    ShowBusy(QStringLiteral("Loading . . ."));
    CheckFormType();
    HideBusy();
}

void frmDisplayIntrest::CheckFormType()
{
    switch (FormType()) {
    case 1:
        setWindowTitle(QStringLiteral("Intrest Calculation ( Product Basis )"));
        ProductBasis();
        break;
    case 2:
        setWindowTitle(QStringLiteral("Intrest Calculation ( Bills Receivable )"));
        BillsInterest();
        break;
    case 3:
        setWindowTitle(QStringLiteral("Intrest Calculation ( Bills Payable )"));
        BillsInterest();
        break;
    default:
        break;
    }
    // Runs after the switch because it copies the window title chosen there; another FormType
    // keeps the title it had.
    Label(0)->setText(windowTitle());
    Label(1)->setText(QStringLiteral("Account :"));
}

void frmDisplayIntrest::ProductBasis()
{
    LayGrid({{QStringLiteral("Date"), 1300, flexAlignCenterCenter},
             {QStringLiteral("Balance"), 2500, flexAlignRightCenter},
             {QStringLiteral("Days"), 1000, flexAlignRightCenter},
             {QStringLiteral("Interest Payable"), 2000, flexAlignRightCenter},
             {QStringLiteral("Interest Receivable"), 2000, flexAlignRightCenter}});
}

void frmDisplayIntrest::BillsInterest()
{
    LayGrid({{QStringLiteral("Account Name"), 5500, -1},
             {QStringLiteral("Interest Amount"), 3500, flexAlignRightCenter}});
}

void frmDisplayIntrest::LayGrid(const std::vector<std::tuple<QString, int, int>>& columns)
{
    VSFlexGrid* grid = Grid();
    grid->setFixedRows(1);
    grid->setRows(15);
    grid->setCols(5);
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [heading, width, alignment] = columns[size_t(c)];
        grid->setTextMatrix(0, c, heading);
        grid->setColWidth(c, width);
        // An alignment of -1 means the column keeps the grid's own alignment, as Account Name
        // does.
        if (alignment >= 0)
            grid->setColAlignment(c, alignment);
    }
    // 9025 twips wide, fourteen heading rows and a little high.
    grid->setFixedWidth(9025 / VSFlexGrid::TwipsPerPixel);
    grid->setFixedHeight((14 * grid->RowHeight(0) + 50) / VSFlexGrid::TwipsPerPixel);
}

bool frmDisplayIntrest::ListKey(QKeyEvent* event)
{
    // Only Esc (the list's own) acts: a layout has nothing to print, export or sort.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && shift == Qt::NoModifier)
        return false;
    // Returning true claims the key here, so Alt+E, Alt+V, Alt+P and F12 do nothing. The keypad
    // flag was masked off above, so it does not affect the comparison.
    if (shift == Qt::AltModifier &&
        (event->key() == Qt::Key_E || event->key() == Qt::Key_V || event->key() == Qt::Key_P))
        return true;
    return event->key() == Qt::Key_F12;
}
