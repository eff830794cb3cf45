/*
 * Recasts the stock status report as a summary: the inherited window loads, fills and prints the
 * grid, while the overrides here change the wording, the key handling and the single total line.
 * Setup lets the base build the window first and then rearranges its labels. After a fill the
 * totals are read back through TotalIn and TotalOut, whose meaning depends on FormType. The key
 * help and the key handler test the same inventory feature, so the two must change together.
 */
#include "frmDisplayStockSummary.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsString.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

bool SummaryKind(int kind)
{
    // Kinds 12 and 13, with one column per size, are left out, so SetUpReport turns them away
    // before the base builds anything.
    return (kind >= 1 && kind <= 4) || kind == 10 || kind == 11;
}

QString SummaryFigure(double value)
{
    return DataManager().String1().ChangeInThousand(value, 2, false);
}

} // namespace

frmDisplayStockSummary::frmDisplayStockSummary(QWidget* owner) : frmDisplayStockStatus(owner, "frmDisplayStockSummary")
{
}

frmDisplayStockSummary::~frmDisplayStockSummary() = default;

bool frmDisplayStockSummary::SetUpReport()
{
    if (!SummaryKind(FormType()))
        return false;
    // The base setup runs before the label changes, so its own handling of labels 2 and 3 cannot
    // override them; its result is passed on unchanged.
    const bool load = frmDisplayStockStatus::SetUpReport();
    // One total line under the grid, at its right.
    Label(2)->hide();
    Label(3)->setText(QStringLiteral("Total Quantity = ") + SummaryFigure(0));
    Label(3)->show();
    PlaceAtRight(3, 0);
    return load;
}

QString frmDisplayStockSummary::DateCaption() const
{
    QString prefix;
    // Kind 3 with 1 April 2024 reads "As the Start of : 01-Apr-2024"; kind 10 takes the default
    // wording.
    switch (FormType()) {
    case 1:
        prefix = QStringLiteral("As the End of : ");
        break;
    case 2:
    case 4:
        prefix = QStringLiteral("As On : ");
        break;
    case 3:
    case 11:
        prefix = QStringLiteral("As the Start of : ");
        break;
    default:
        prefix = QStringLiteral("At the End of : ");
        break;
    }
    return prefix + EndingDate().toString(QStringLiteral("dd-MMM-yyyy"));
}

QString frmDisplayStockSummary::HelpLine() const
{
    const clsCompany* company = OpenCompany();
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    QString help = QStringLiteral("F2=>Change Date");
    if (inventory && inventory->MaintainItemSplFeature())
        help += QStringLiteral(" F3=>ItmGrp  F4=") + InvLabelName(1) + QStringLiteral(" F5=>") + InvLabelName(2) +
                QStringLiteral(" F6=>") + InvLabelName(3) + QStringLiteral(" F7=>") + InvLabelName(4);
    else
        help += QStringLiteral(" F3=>ItmGrp ");
    return help + QStringLiteral(" F8=>") + InvLabelName(7) + QStringLiteral(" F9=>") + InvLabelName(6) +
           QStringLiteral(" F11=>") + InvLabelName(5);
}

void frmDisplayStockSummary::ShowTotals()
{
    const int kind = FormType();
    QString text = QStringLiteral("Total Quantity = ");
    if (kind == 1 || kind == 3) {
        text += SummaryFigure(TotalIn());
        if (ShowStockValue())
            text += QStringLiteral("   Value = ") + SummaryFigure(TotalOut());
    } else if (kind == 2 || kind == 4) {
        // By name the figure is the quantity, with values shown or not; TotalOut is not written.
        text = (ShowStockValue() ? QStringLiteral("Closing Stock  = ") : text) + SummaryFigure(TotalIn());
    } else {
        // The shade and size kinds total their items' quantities, item totals left out.
        text += SummaryFigure(TotalOut());
    }
    Label(3)->setText(text);
}

void frmDisplayStockSummary::PresetPrintOptions(QVariantMap& answers)
{
    // The base answers come first so that the titles below replace its own; kinds 1 to 4 keep what
    // the base set.
    frmDisplayStockStatus::PresetPrintOptions(answers);
    if (FormType() == 10)
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("CLOSING STOCK STATUS - BY SHADE/SIZE");
    else if (FormType() == 11)
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("OPENING STOCK STATUS - BY SHADE/SIZE");
}

bool frmDisplayStockSummary::ListKey(QKeyEvent* event)
{
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && key >= Qt::Key_F4 && key <= Qt::Key_F7) {
        const clsCompany* company = OpenCompany();
        const auto inventory = company ? company->ConfigInventory() : nullptr;
        // Taking the key without acting keeps the base from opening a filter that the help line
        // does not list. Alt+F5 and other modified keys skip this test, and with no company open
        // the feature counts as off.
        if (!inventory || !inventory->MaintainItemSplFeature())
            return true;
    }
    return frmDisplayStockStatus::ListKey(event);
}
