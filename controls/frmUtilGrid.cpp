#include "frmUtilGrid.h"
#include "ui/modTwips.h"

#include "clsCompanyFolder.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMasterPickList.h"
#include "db/dbRecordset.h"
#include "modBusy.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr modTwips::Unit TwipsPerPixel{};
int px(int twips) { return twips / TwipsPerPixel; }

const QString kModule = QStringLiteral("frmUtilGrid");
const QString Marked = QStringLiteral("-1");
const QString Unmarked = QStringLiteral("0");

} // namespace

frmUtilGrid::frmUtilGrid(QWidget* parent)
    : frmBorderedDialog(parent, QStringLiteral("frmUtilGrid"), QStringLiteral("lblHeadding"))
{
    resize(px(4500), px(5400));
    heading()->setText(QStringLiteral("Change "));
    heading()->move(px(195), px(60));

    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfGrid"));
    m_grid->setGeometry(px(195), px(435), px(4110), px(4200));
    m_grid->setSelectionMode(flexSelectionByRow);
    m_grid->setFocusRect(flexFocusNone);

    m_hint = new QLabel(QStringLiteral("F5=>Revert Select"), this);
    m_hint->setObjectName(QStringLiteral("lblHint"));
    m_hint->move(px(195), px(4800));

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setGeometry(px(3105), px(4740), px(1200), px(390));
    m_ok->setAutoDefault(false);

    connect(m_ok, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(m_grid, &VSFlexGrid::KeyDown, this, [this](int& key, int shift) {
        if (shift != 0)
            return;
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Toggle(m_grid->Row());
            key = 0;
        } else if (key == Qt::Key_F5) {
            ToggleAll();
            key = 0;
        } else if (key == Qt::Key_F12) {
            key = 0;
            cmdOk_Click();
        }
    });
    connect(m_grid, &VSFlexGrid::MouseDown, this, [this](int, int shift, int, int) {
        if (shift == 0)
            Toggle(m_grid->MouseRow());
    });
}

QString frmUtilGrid::Toggled(const QString& mark)
{
    return mark == Marked ? Unmarked : Marked;
}

void frmUtilGrid::BuildList()
{
    m_grid->Clear();
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setRows(1);
    m_grid->setCols(3);
    m_grid->setColWidth(0, 500);
    m_grid->setColAlignment(1, flexAlignLeftCenter);
    m_grid->setColHidden(2, true);
    if (m_formType == Companies)
        ListCompanies();
    else if (m_formType == MasterList)
        ListMasters();
}

void frmUtilGrid::ListCompanies()
{
    m_grid->setTextMatrix(0, 1, QStringLiteral("Company Name"));
    m_grid->setColWidth(1, 3000);
    const QDir data(DataManager().DataDirectory());
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        StepBusyNoText();
        // A folder without a readable company is no choice, and no reason to interrupt.
        const clsCompanyFolder folder = clsCompanyFolder::Read(data.filePath(name));
        if (folder.state() != clsCompanyFolder::Company || folder.name().isEmpty())
            continue;
        const int row = m_grid->Rows();
        m_grid->setRows(row + 1);
        m_grid->setTextMatrix(row, 0, Unmarked);
        m_grid->setTextMatrix(row, 1, folder.name());
        m_grid->setTextMatrix(row, 2, folder.file());
    }
    HideBusy();
    for (const QString& path : DataManager().SelectedCompanies()) {
        const int row = m_grid->FindRow(path, 1, 2, true, true);
        if (row >= 1)
            m_grid->setTextMatrix(row, 0, Marked);
    }
    if (m_grid->Rows() > 1) {
        m_grid->Sort(flexSortStringNoCaseAscending, 1);
        m_grid->setRow(1);
    }
}

void frmUtilGrid::ListMasters()
{
    m_grid->setColWidth(1, 2500);
    clsMasterPickList lists;
    const auto masters = lists.Load(2, m_masterType);
    if (!masters || masters->isEOF())
        return;
    for (masters->MoveFirst(); !masters->isEOF(); masters->MoveNext()) {
        const int row = m_grid->Rows();
        m_grid->setRows(row + 1);
        m_grid->setTextMatrix(row, 0, Marked);
        m_grid->setTextMatrix(row, 1, masters->Value(0).toString());
        m_grid->setTextMatrix(row, 2, masters->Value(1).toString());
    }
    if (m_grid->Rows() > 1)
        m_grid->setRow(1);
}

void frmUtilGrid::Toggle(int row)
{
    if (row < m_grid->FixedRows() || row >= m_grid->Rows())
        return;
    m_grid->setTextMatrix(row, 0, Toggled(m_grid->TextMatrix(row, 0)));
}

void frmUtilGrid::ToggleAll()
{
    for (int row = m_grid->FixedRows(); row < m_grid->Rows(); ++row)
        Toggle(row);
}

void frmUtilGrid::cmdOk_Click()
{
    QStringList chosen;
    for (int row = m_grid->FixedRows(); row < m_grid->Rows(); ++row)
        if (m_grid->TextMatrix(row, 0) == Marked)
            chosen << m_grid->TextMatrix(row, 2);
    if (m_formType == Companies)
        DataManager().SelectedCompanies() = chosen;
    else if (m_formType == MasterList)
        m_codeString = chosen.join(QLatin1Char(','));
    m_formType = 0;
    accept();
}

void frmUtilGrid::showEvent(QShowEvent* event)
{
    if (!m_built) {
        m_built = true;
        try {
            BuildList();
        } catch (...) {
            modGloble::ReportError(kModule, QStringLiteral("Form_Load"));
        }
    }
    QDialog::showEvent(event);
    if (!m_formCaption.isEmpty()) {
        heading()->setText(m_formCaption);
        heading()->adjustSize();
    }
    const QPointer<VSFlexGrid> grid = m_grid;
    QTimer::singleShot(0, this, [grid] {
        if (grid)
            grid->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void frmUtilGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        cmdOk_Click();
        return;
    }
    frmBorderedDialog::keyPressEvent(event);
}
