#include "frmMasterBudgetTarget.h"
#include "ui/modTwips.h"

#include "modEntryFunction.h"

#include <QLabel>

namespace {

constexpr int HeadingLabel = 51;
constexpr int FieldTwips = 1860;
constexpr modTwips::Unit Twips{};

// The months down each column, in the order the user moves through them.
constexpr int LeftColumn[] = {4, 5, 6, 7, 8, 9};
constexpr int RightColumn[] = {10, 11, 12, 1, 2, 3};
const char* const MonthNames[] = {"",       "January",   "February", "March",    "April",
                                  "May",    "June",      "July",     "August",   "September",
                                  "October", "November", "December"};

} // namespace

frmMasterBudgetTarget::frmMasterBudgetTarget(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterBudgetTarget", QStringLiteral("Budget & Targets"), "objBudgetTarget")
{
    const QString amount = QStringLiteral("C");
    m_heading = AddHeading(QStringLiteral("Stock"), HeadingLabel);
    AddText1(Annual, QStringLiteral("Annual"), amount, 0, 0);
    for (int row = 0; row < 6; ++row) {
        const int month = LeftColumn[row];
        const QString caption = QString::fromLatin1(MonthNames[month]);
        if (month == April)
            AddText1(month, caption, amount, 0, row + 1);
        else
            AddText(month, caption, amount, 0, row + 1);
    }
    for (int row = 0; row < 6; ++row)
        AddText(RightColumn[row], QString::fromLatin1(MonthNames[RightColumn[row]]), amount, 1, row + 1);
    for (int index = Annual; index <= 12; ++index) {
        SmartTextBox* field = Amount(index);
        field->setFixedWidth(FieldTwips / Twips);
        modEntryFunction::Let(*field, 0.0);
    }
    connect(Amount(Annual), &SmartTextBox::LostFocus, this, &frmMasterBudgetTarget::Spread);
    setMainButtonCaption(QStringLiteral("&Ok"));
    KeepForOwner(QStringLiteral("ESC"));
    Finish();
}

frmMasterBudgetTarget::~frmMasterBudgetTarget() = default;

SmartTextBox* frmMasterBudgetTarget::Amount(int index) const
{
    return index == Annual || index == April ? Text1(index) : Text(index);
}

void frmMasterBudgetTarget::showEvent(QShowEvent* event)
{
    const bool stock = IsStock();
    Label(Annual)->setVisible(!stock);
    Amount(Annual)->setVisible(!stock);
    if (m_formType == QLatin1String("BUDGET") || m_formType == QLatin1String("TARGET")) {
        const QString word = m_formType == QLatin1String("BUDGET") ? QStringLiteral("Budget") : QStringLiteral("Target");
        m_heading->setText(QStringLiteral("Define ") + word);
        Label(Annual)->setText(QStringLiteral("Annual ") + word);
        setWindowTitle(QStringLiteral("Define ") + word + QStringLiteral(" - ") + m_accountName);
    } else if (stock) {
        m_heading->setText(m_accountName);
        setWindowTitle(QStringLiteral("Define Stock - ") + m_accountName);
    }
    frmRecordWindow::showEvent(event);
    Amount(stock ? April : Annual)->setFocus();
}

void frmMasterBudgetTarget::Spread()
{
    if (IsStock())
        return;
    const double annual = modEntryFunction::Get(*Amount(Annual)).toDouble();
    const double share = annual != 0 ? annual / 12 : 0;
    for (int month = 1; month <= 12; ++month) {
        SmartTextBox* field = Amount(month);
        if (modEntryFunction::Get(*field).toDouble() == 0)
            modEntryFunction::Let(*field, share);
    }
}

bool frmMasterBudgetTarget::MainCommand()
{
    HideForOwner(QString());
    return true;
}
