#include "frmHouseKeyShortcut.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsHouseKeyShortcut.h"
#include "clsListPrint.h"
#include "modBusy.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>

namespace {

const char* const kModule = "frmHouseKeyShortcut";
const char* const kTitle = "Keyboard Shortcuts";
constexpr int kKeyNameWidth = 20;

} // namespace

frmHouseKeyShortcut::frmHouseKeyShortcut(QWidget* parent) : frmListWindow(parent, kModule)
{
    ShowBusy(QStringLiteral("Loading . . ."));
    CheckFormType();
    HideBusy();
}

frmHouseKeyShortcut::~frmHouseKeyShortcut() = default;

QStringList frmHouseKeyShortcut::DefaultKeyNames()
{
    QStringList names;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names << QString(QLatin1Char(letter));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names << QStringLiteral("Ctrl + ") + QLatin1Char(letter);
    for (int key = 1; key <= 12; ++key)
        names << QStringLiteral("F%1").arg(key);
    return names;
}

void frmHouseKeyShortcut::CheckFormType()
{
    try {
        StepBusy(QStringLiteral("Loading Detail . . ."));
        m_record = std::make_unique<clsHouseKeyShortcut>();
        Label(0)->setText(QString::fromLatin1(kTitle));
        Label(1)->setText(QString::fromLatin1(kTitle));
        Label(2)->setText(QString());
        ReLoadDisplayData();
        setWindowTitle(Label(0)->text());
    } catch (...) {
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("CheckFormType"));
    }
}

void frmHouseKeyShortcut::ReLoadDisplayData()
{
    try {
        VSFlexGrid& grid = *Grid();
        grid.setRedraw(false);
        grid.setFixedCols(0);
        grid.setCols(3);
        grid.setRows(21);
        grid.setFixedRows(1);
        grid.setTextMatrix(0, 0, QStringLiteral("Key Name"));
        grid.setTextMatrix(0, 1, QStringLiteral("Function On Key Press"));
        grid.setColWidth(0, 2500);
        grid.setColWidth(1, 7500);
        grid.setColAlignment(0, flexAlignLeftCenter);
        grid.setColAlignment(1, flexAlignLeftCenter);
        grid.setColHidden(2, true);
        grid.setSelectionMode(flexSelectionByRow);
        grid.setMinimumWidth((2500 + 7500) / VSFlexGrid::TwipsPerPixel + 40);
        grid.setMinimumHeight((20 * grid.RowHeight(0) + 50) / VSFlexGrid::TwipsPerPixel);

        // A list that cannot be read leaves the empty rows of the layout.
        if (const auto listed = m_record->GetState()) {
            const QString separator = DataManager().Constants().GRID_SEPRATOR();
            grid.setRows(1);
            m_listed = 0;
            for (const auto& shortcut : *listed) {
                grid.AddItem(shortcut->KeyName() + separator + shortcut->KeyFunction() + separator
                             + QString::number(shortcut->KeyValue()));
                ++m_listed;
            }
            if (m_listed == 0)
                for (const QString& name : DefaultKeyNames())
                    grid.AddItem(name);
            Label(5)->setText(QStringLiteral("No of Display Records : %1").arg(m_listed));
        }
        grid.setRedraw(true);
        HideBusy();
        ShowFirstRow();
    } catch (...) {
        Grid()->setRedraw(true);
        modGloble::ReportError(QString::fromLatin1(kModule), QStringLiteral("ReLoadDisplayData"));
    }
}

void frmHouseKeyShortcut::WritePrintFile(const PrintOptions& options)
{
    const VSFlexGrid& grid = *Grid();
    QStringList lines;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        lines << clsPrintFile::RPad(grid.TextMatrix(r, 0), kKeyNameWidth) + grid.TextMatrix(r, 1);
    const clsListPrint::Texts texts{Label(1)->text(), Label(5)->text(),
                                    clsPrintFile::RPad(grid.TextMatrix(0, 0), kKeyNameWidth) + grid.TextMatrix(0, 1)};
    clsListPrint::Write(PrintFileName(), options, texts, lines);
}
