/*
 * Edits the quantities, rate, discount and amount of one line, working out amount from rate or
 * rate from amount as fields are left. A hidden grid, vsfDetail, stores a row for each line, and
 * m_gridIndex picks the row in use. Showing the dialog lays it out once and loads that row; Ok
 * writes the fields back. The index and m_formType must therefore be set before the dialog is
 * shown.
 */
#include "frmTransInvQuantity.h"

#include "SmartTextBox.h"
#include "clsEntryNumber.h"
#include "modBusy.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int kLabelLeft = 150;
constexpr int kFieldLeft = 1725;
constexpr int kFieldWidth = 1605;
constexpr int kFieldHeight = 300;
constexpr int kButtonTop = 1845;
constexpr int kWidth = 3525;
constexpr int kHeight = 2460;

} // namespace

frmTransInvQuantity::frmTransInvQuantity(QWidget* parent, int lines)
    : frmTransEntryDialog(parent, "frmTransInvQuantity", kWidth, kHeight, false, Keys{false, true})
{
    setWindowTitle(QStringLiteral("Quantity Detail"));
    // Amount and Discount share a top because Discount stays hidden until ApplyLayout makes room
    // for it.
    const struct
    {
        const char* caption;
        const char* tag;
        int top;
    } fields[FieldCount] = {{"Actual Quantity", "Q", 195},
                            {"Billed Quantity", "Q", 600},
                            {"Rate", "C", 1005},
                            {"Amount", "C", 1410},
                            {"Discount", "C", 1410}};
    for (int i = 0; i < FieldCount; ++i) {
        AddLabel(QStringLiteral("lblLabel_%1").arg(i), QString::fromLatin1(fields[i].caption),
                 TwipRect(kLabelLeft, fields[i].top, kFieldLeft - kLabelLeft - 60, kFieldHeight));
        SmartTextBox* field = AddText(i, QString::fromLatin1(fields[i].tag),
                                      TwipRect(kFieldLeft, fields[i].top, kFieldWidth, kFieldHeight));
        field->setText(QStringLiteral("0.00"));
        connect(field, &SmartTextBox::LostFocus, this, [this, i] { FieldLeft(i); });
    }
    lblLabel(Discount)->hide();
    txtSmartText(Discount)->hide();
    // The tab order of the design: the quantities, rate, discount, amount, then Ok.
    setTabOrder(txtSmartText(ActualQuantity), txtSmartText(BilledQuantity));
    setTabOrder(txtSmartText(BilledQuantity), txtSmartText(Rate));
    setTabOrder(txtSmartText(Rate), txtSmartText(Discount));
    setTabOrder(txtSmartText(Discount), txtSmartText(Amount));
    QPushButton* ok = AddButton(0, QStringLiteral("&Ok"), TwipRect((kWidth - 1200) / 2, kButtonTop, 1200, 420));
    setTabOrder(txtSmartText(Amount), ok);

    vsfDetail = new VSFlexGrid(this);
    vsfDetail->setObjectName(QStringLiteral("vsfDetail"));
    vsfDetail->setFixedCols(0);
    vsfDetail->setCols(FieldCount);
    // Row 0 holds the captions, so line n is stored in row n and valid indexes run from 1 to
    // lines.
    vsfDetail->setRows(lines + 1);
    vsfDetail->setFixedRows(1);
    for (int i = 0; i < FieldCount; ++i)
        vsfDetail->setTextMatrix(0, i, QString::fromLatin1(fields[i].caption));
    vsfDetail->hide();
}

// Runs at the first show only, since the moves build on current positions; a form type set later
// no longer changes the layout. Any other type keeps the design with no discount.
void frmTransInvQuantity::ApplyLayout()
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    ::ShowBusy(QStringLiteral("Loading . . ."));
    auto move = [this](int index, int topTwips) {
        MoveTop(lblLabel(index), topTwips);
        MoveTop(txtSmartText(index), topTwips);
    };
    auto top = [this](int index) { return lblLabel(index)->y() * Twips; };
    const QString mode = m_formType.toUpper();
    if (mode == QLatin1String("DISCOUNT")) {
        lblLabel(ActualQuantity)->hide();
        txtSmartText(ActualQuantity)->hide();
        // Each field takes the place of the one above, lowest first, because top() reads live
        // positions: Discount goes to 1005, Rate to 600, Billed Quantity to 195. Moving Rate first
        // would send Discount to the wrong row.
        move(Discount, top(Rate));
        move(Rate, top(BilledQuantity));
        move(BilledQuantity, top(ActualQuantity));
        lblLabel(Discount)->show();
        txtSmartText(Discount)->show();
    } else if (mode == QLatin1String("DIFFQTY_DISCOUNT")) {
        QPushButton* ok = cmdSmartButton(0);
        // Taken before Amount moves, or the difference would be 0. Here it is 1845 - 1410 = 435:
        // Amount goes to 1845, Ok to 2280, the height to 2895, and Discount fills the row left at
        // 1410.
        const int grow = ok->y() * Twips - top(Amount);
        move(Amount, ok->y() * Twips);
        MoveTop(ok, ok->y() * Twips + grow);
        SetClientTwips(WidthTwips(), HeightTwips() + grow);
        lblLabel(Discount)->show();
        txtSmartText(Discount)->show();
    }
    ::HideBusy();
}

void frmTransInvQuantity::showEvent(QShowEvent* event)
{
    ApplyLayout();
    frmTransEntryDialog::showEvent(event);
    GetIndexGridData();
}

QWidget* frmTransInvQuantity::FirstField() const
{
    SmartTextBox* actual = txtSmartText(ActualQuantity);
    // In DISCOUNT mode the actual quantity is hidden, so entry starts at the billed one.
    return actual->isHidden() ? txtSmartText(BilledQuantity) : actual;
}

bool frmTransInvQuantity::Ok()
{
    SaveIndexGridData();
    return frmTransEntryDialog::Ok();
}

double frmTransInvQuantity::Value(int index)
{
    return modEntryFunction::TextBox_Get(*txtSmartText(index)).toDouble();
}

void frmTransInvQuantity::setValue(int index, double value)
{
    modEntryFunction::TextBox_Let(*txtSmartText(index), value);
}

void frmTransInvQuantity::GetIndexGridData()
{
    // Row 0 is the heading and must not be read as data; with an index out of range the fields
    // keep what they show.
    if (m_gridIndex < 1 || m_gridIndex >= vsfDetail->Rows())
        return;
    for (int k = 0; k < FieldCount; ++k)
        setValue(k, clsEntryNumber::Leading(vsfDetail->TextMatrix(m_gridIndex, k)));
}

void frmTransInvQuantity::SaveIndexGridData()
{
    // The same bounds as on loading keep the captions from being overwritten.
    if (m_gridIndex < 1 || m_gridIndex >= vsfDetail->Rows())
        return;
    for (int k = 0; k < FieldCount; ++k)
        vsfDetail->setTextMatrix(m_gridIndex, k, clsEntryNumber::Plain(Value(k)));
}

// Empties the stored lines and the fields alike but keeps the heading and the number of rows.
void frmTransInvQuantity::ClearStore()
{
    for (int r = 1; r < vsfDetail->Rows(); ++r)
        for (int k = 0; k < FieldCount; ++k)
            vsfDetail->setTextMatrix(r, k, QString());
    for (int k = 0; k < FieldCount; ++k)
        setValue(k, 0.0);
}

void frmTransInvQuantity::FieldLeft(int index)
{
    switch (index) {
    case ActualQuantity:
        // The actual quantity only fills a billed quantity of zero; one already entered is kept.
        if (Value(BilledQuantity) == 0)
            setValue(BilledQuantity, Value(ActualQuantity));
        break;
    case BilledQuantity:
    case Rate:
    case Discount: {
        // Discount is a percentage and counts even while its field is hidden. Quantity 10 at rate
        // 25.50 less 10 gives 0.9 * 10 * 25.50 = 229.50, rounded to two decimals.
        const double amount = (1 - Value(Discount) * 0.01) * Value(BilledQuantity) * Value(Rate);
        setValue(Amount, std::round(amount * 100) / 100);
        break;
    }
    case Amount: {
        // An amount typed without a quantity is taken as one unit, which also keeps the divisor
        // from being zero on that account.
        if (Value(BilledQuantity) == 0)
            setValue(BilledQuantity, 1.0);
        // The reverse of the sum above: 229.50 / (10 * 0.9) gives back 25.50. The rate is not
        // rounded here, unlike the amount.
        const double divisor = Value(BilledQuantity) * (1 - Value(Discount) * 0.01);
        // A discount of 100 leaves no rate to derive: the rate stays as it was.
        if (divisor != 0)
            setValue(Rate, Value(Amount) / divisor);
        break;
    }
    default:
        break;
    }
}
