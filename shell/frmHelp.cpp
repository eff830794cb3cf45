#include "frmHelp.h"
#include "ui/modTwips.h"

#include "SmartStatusBar.h"
#include "clsOleColor.h"
#include "modFormAppearance.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

constexpr modTwips::Unit Twips{};

// The keys the windows answer, as their own hints name them.
const char* const kKeys[][2] = {
    {"Help", "F1"},
    {"Add New Master", "F3 , {Alt + C}"},
    {"Add Transaction At Show List", "F3"},
    {"Standard Narration / Last Entry", "F4"},
    {"Show Transaction List At Addition", "F5"},
    {"Delete Detail Row From Sheet", "Del"},
    {"System Calculator", "F10"},
    {"Option Key", "F11"},
    {"Save Voucher / Sort Report", "F12"},
    {"Move Previous Entry Place", "Up Arrow , {Shift + Tab}"},
    {"Move Next Entry Place", "Down Arrow , Enter"},
    {"Show Item List In Add Detail", "SpaceBar, Q"},
    {"Exit From Window", "Esc , {Alt + F4}"},
    {"Show Detail", "Enter , Mouse Double Click"},
    {"Show Account Ledger/Item Ledger", "{Alt + L}"},
    {"Delete Master/Voucher/Invoice", "{Alt + D}"},
    {"Cancel / Restore Invoice", "{Ctrl + D}"},
    {"Repeat Last Voucher/Invoice Narration", "{Ctrl + R}"},
    {"Repeat Last Narration Of The Account", "{Alt + R}"},
    {"Duplicate Item Detail On Enter Invoice", "{Alt + E}"},
    {"Find In Enter Invoice", "{Ctrl + F}"},
    {"Add (V)oucher On Enter Invoice", "{Alt + V}"},
    {"Add (I)nvoice On Enter Voucher", "{Alt + I}"},
    {"(E)xport Display Report in Text/Excel/Web Page format", "{Alt + E}"},
    {"Print Pre(V)ew of Display Report", "{Alt + V}"},
    {"(P)rint Display Report / Saved Invoice", "{Alt + P}"},
};

} // namespace

frmHelp::frmHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Dovrane - Help"));
    clsOleColor::setBackColor(this);

    auto* layout = new QVBoxLayout(this);
    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfDisplay"));
    m_grid->setCols(2);
    m_grid->setRows(GridRows);
    m_grid->setFixedRows(1);
    m_grid->setColWidth(0, 4845);
    m_grid->setColWidth(1, 3855);
    m_grid->setTextMatrix(0, 0, QStringLiteral("Operation Name"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("Key"));
    // The operations take what the grid has over, and the room the short keys leave.
    m_grid->setSpareWidthCols({0});
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    layout->addWidget(m_status);
    resize((4845 + 3855) / Twips + 60, 6000 / Twips);

    modGloble::ApplyFormAppearance(this);
    FillKeyList();
}

void frmHelp::FillKeyList()
{
    int row = 0;
    for (const auto& line : kKeys) {
        ++row;
        m_grid->setTextMatrix(row, 0, QString::fromLatin1(line[0]));
        m_grid->setTextMatrix(row, 1, QString::fromLatin1(line[1]));
    }
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    event->ignore();
}
