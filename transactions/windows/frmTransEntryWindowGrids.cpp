// The entry frame's grids: the bill sundry grid and the pop-up lists it owns (shades and
// sizes, salesmen, last vouchers), made and laid out alike for every kind; the kind makes and
// lays out its item grid.
#include "modAmountColumns.h"
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <initializer_list>

namespace col = modInvoiceColumns;

namespace {

const QColor PaleGrid(251, 227, 251);

void SetGridBackground(VSFlexGrid* grid, const QColor& colour)
{
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, colour);
    grid->setPalette(p);
}

// A designed column of a grid: its caption in row 0, width (twips) and alignment (-1 keeps
// the grid's).
struct DesignedColumn
{
    int column;
    const char* caption;
    int width;
    int alignment;
};

void DesignColumns(VSFlexGrid* grid, std::initializer_list<DesignedColumn> columns)
{
    for (const DesignedColumn& c : columns) {
        grid->setTextMatrix(0, c.column, QString::fromLatin1(c.caption));
        grid->setColWidth(c.column, c.width);
        if (c.alignment >= 0)
            grid->setColAlignment(c.column, c.alignment);
    }
}

} // namespace

VSFlexGrid* frmTransEntryWindow::MakeGrid(const char* name, int cols, int rows, int fixedCols)
{
    auto* grid = new VSFlexGrid(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(fixedCols);
    return grid;
}

VSFlexGrid* frmTransEntryWindow::MakeLineGrid(const char* name, int cols, int rows)
{
    VSFlexGrid* grid = MakeGrid(name, cols, rows, 1);
    grid->setHighLight(flexHighlightWithFocus);
    return grid;
}

void frmTransEntryWindow::SizePopup(VSFlexGrid& grid, int shownRows)
{
    int width = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c))
            width += grid.ColWidth(c);
    const int rows = qBound(2, shownRows, 9);
    grid.resize(width / VSFlexGrid::TwipsPerPixel + 20, rows * grid.RowHeight(0) / VSFlexGrid::TwipsPerPixel + 6);
}

void frmTransEntryWindow::BuildSundryGrid()
{
    vsfSundryDetail = MakeLineGrid("vsfSundryDetail", col::Sundry::Cols, col::Sundry::Rows);
    DesignColumns(vsfSundryDetail, {{col::Sundry::Serial, "S No.", 555, -1},
                                    {col::Sundry::Name, "Bill Sundry", 2955, -1},
                                    {col::Sundry::Percent, "@", 900, flexAlignRightCenter},
                                    {col::Sundry::RateUnit, "", 1200, -1},
                                    {col::Sundry::Amount, "Amount(Rs)", 1845, flexAlignRightCenter}});
}

void frmTransEntryWindow::BuildPopupGrids()
{
    vsfShadeDetail = MakeGrid("vsfShadeDetail_0", col::Shade::Cols, 1, 0);
    DesignColumns(vsfShadeDetail, {{col::Shade::Name, "Shade Name", 1695, flexAlignLeftCenter},
                                   {col::Shade::Qty, "Qty", 1200, flexAlignRightCenter},
                                   {col::Shade::Particulars, "Particulars", 2205, flexAlignLeftCenter}});
    vsfShadeDetail->hide();

    vsfEmployee = MakeGrid("vsfEmployee", col::Employee::Cols, 1, 0);
    vsfEmployee->hide();

    vsfDisplay = MakeGrid("vsfDisplay", col::Display::Cols, 1, 0);
    DesignColumns(vsfDisplay, {{col::Display::VchDate, "Vch Date", 1305, flexAlignCenterCenter},
                               {col::Display::BillNo, "Bill No", 1005, flexAlignCenterCenter},
                               {col::Display::Particulars, "Particulars", 2205, flexAlignLeftCenter},
                               {col::Display::Amount, "Amount", 1200, flexAlignRightCenter},
                               {col::Display::VchCode, "Amount(Rs)", 1845, flexAlignRightCenter}});
    vsfDisplay->hide();
}

void frmTransEntryWindow::LayoutPopupGrids()
{
    // The entry grids pale, the pop-ups white.
    SetGridBackground(vsfItemDetail, PaleGrid);
    SetGridBackground(vsfSundryDetail, PaleGrid);
    for (VSFlexGrid* grid : {vsfDisplay, vsfShadeDetail, vsfEmployee})
        SetGridBackground(grid, Qt::white);

    // The shade list's date and MRP columns (shown only for shades that keep them), the
    // last-vouchers list's code column.
    vsfShadeDetail->setCols(col::Shade::Cols);
    DesignColumns(vsfShadeDetail, {{col::Shade::Mfg, "Mfg", 1000, flexAlignRightCenter},
                                   {col::Shade::Exp, "Exp", 1000, flexAlignRightCenter},
                                   {col::Shade::MRP, "MRP", 1400, flexAlignRightCenter}});
    for (int c = col::Shade::Particulars; c <= col::Shade::MRP; ++c)
        vsfShadeDetail->setColHidden(c, true);
    vsfDisplay->setColHidden(col::Display::VchCode, true);
}

void frmTransEntryWindow::PaleEntryGrid(VSFlexGrid& grid)
{
    SetGridBackground(&grid, PaleGrid);
}

void frmTransEntryWindow::FillEmployeeGrid(const SmartComboList& salesmen, int firstRow)
{
    VSFlexGrid& employees = *vsfEmployee;
    employees.setRows(1);
    employees.setCols(col::Employee::Cols);
    employees.setFixedRows(1);
    const clsCompany* company = OpenCompany();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    employees.setTextMatrix(0, col::Employee::Name, labels ? labels->Label8() : QString());
    for (int r = firstRow; r < salesmen.Rows(); ++r) {
        employees.setRows(employees.Rows() + 1);
        for (int c = 0; c < col::Employee::Cols && c < salesmen.Cols(); ++c)
            employees.setTextMatrix(employees.Rows() - 1, c, salesmen.TextMatrix(r, c));
    }
    employees.setColWidth(col::Employee::Name, 4995);
    for (int c = col::Employee::Code; c < col::Employee::Cols; ++c)
        employees.setColHidden(c, true);
    if (employees.Rows() > 1 && employees.Row() < 1)
        employees.Select(1, col::Employee::Name);
    // The pop-up floats over the item grid outside any layout: it takes the size of its rows.
    SizePopup(employees, employees.Rows());
}

void frmTransEntryWindow::LayoutSundryGrid()
{
    vsfSundryDetail->setCols(col::Sundry::Cols);
    // A sundry that takes from the bill (a discount) shows its amount as what it does to the
    // bill, "-50.00"; the cell keeps the plain amount the calculation, the totals and the save
    // read.
    VSFlexGrid* sundries = vsfSundryDetail;
    sundries->setColShownCell(col::Sundry::Amount, [sundries](int row, const QString& text) {
        const QString shown = modAmountColumns::Grouped(text);
        if (sundries->TextMatrix(row, col::Sundry::Type).trimmed() != QLatin1String("S"))
            return shown;
        bool number = false;
        const double amount = text.trimmed().toDouble(&number);
        if (!number || amount == 0)
            return shown;
        return shown.startsWith(QLatin1Char('-')) ? shown.mid(1) : QLatin1Char('-') + shown;
    });
    for (int r = 1; r < vsfSundryDetail->Rows(); ++r)
        vsfSundryDetail->setTextMatrix(r, col::Sundry::Serial, QString::number(r) + QLatin1Char('.'));
    for (int c = col::Sundry::Type; c < col::Sundry::Cols; ++c)
        vsfSundryDetail->setColHidden(c, true);
    // The sundry's name takes the width the shown columns leave.
    vsfSundryDetail->setSpareWidthCols({col::Sundry::Name});
}

void frmTransEntryWindow::TotalsFollowColumns(std::initializer_list<int> columns)
{
    for (const TotalStrip& totals : m_totalStrips)
        for (int c : columns)
            for (const auto& [column, index] : totals.columnLabels)
                if (column == c)
                    totals.labels->value(index)->setVisible(!totals.grid->ColHidden(c));
}

void frmTransEntryWindow::BuildEditors()
{
    const std::pair<int, int> pickEditors[] = {{col::Editor::Group, 9}, {col::Editor::Item, 9}, {col::Editor::Unit, 5},
                                               {col::Editor::Shade, 9}, {col::Editor::Size, 9}, {col::Editor::Sundry, 5}};
    for (const auto& [index, rows] : pickEditors) {
        auto* editor = new SmartTextBox(this, EntryFamily::DataCombo1);
        editor->setObjectName(QStringLiteral("txtSmartCombo1_%1").arg(index));
        editor->setTag(QStringLiteral("000G"));
        auto* list = new SmartComboList(this);
        list->setObjectName(QStringLiteral("vsfSmartCombo1_%1").arg(index));
        list->setTag(QString::number(rows));
        list->setFixedHeight(rows * SmartComboList::RowHeightPixels + 4);
        editor->setList(list);
        editor->hide();
        list->hide();
        txtSmartCombo1.insert(index, editor);
        vsfSmartCombo1.insert(index, list);
    }
    for (int index : {col::Editor::ItemNumber, col::Editor::SundryNumber}) {
        auto* editor = new SmartTextBox(this, EntryFamily::TextBox1);
        editor->setObjectName(QStringLiteral("txtSmartText1_%1").arg(index));
        editor->setTag(QStringLiteral("C00G"));
        editor->setText(QStringLiteral("0.00"));
        editor->hide();
        txtSmartText1.insert(index, editor);
    }
}
