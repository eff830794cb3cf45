/*
 * Turns one window into a choice of bulk item updates. The constructor builds the filter switches,
 * pick fields and value boxes, and the first show picks the kind from FormType and adapts the
 * texts to it. Update gathers the switched-on filters into one Filters value, then counts the
 * matching items and applies the new value with that same value, so the number in the question and
 * the change rest on the same conditions. Filters left off stay empty in it. A kind that is not
 * recognised leaves the window open but makes Update do nothing.
 */
#include "frmMasterItemTaxUpdate.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// These numbers serve both as master types for the lists and as the FormType handed to the windows
// opened from here.
constexpr int kItemGroup = 5;
constexpr int kItem = 6;

// One classification filter: the row its fields share, the caption used until a company label
// replaces it, the master type its list holds and the window that adds such a master.
struct PickRow
{
    int row;
    const char* caption;
    int masterType;
    const char* window;
};

// The order must match the codes array in MainCommand, which pairs each entry with its filter by
// position. Swapping two entries here alone would filter by the wrong classification.
const PickRow PickRows[] = {
    {frmMasterItemTaxUpdate::Department, "Department", 104, "frmMasterDepartment"},
    {frmMasterItemTaxUpdate::Brand, "Brand/Comp", 101, "frmMasterProductCompany"},
    {frmMasterItemTaxUpdate::ProductType, "Prod Type", 102, "frmMasterProductType"},
    {frmMasterItemTaxUpdate::ProductStyle, "Prod Style", 103, "frmMasterProductStyle"},
    {frmMasterItemTaxUpdate::Sole, "FAB Name", 53, "frmShoeProperty"},
    {frmMasterItemTaxUpdate::Group, "Item Group", kItemGroup, "frmMasterGroupAdd"},
};

// Gives the open company's own label for a classification row. The result is empty without an open
// company, without labels and for the item group, and CheckFormType then keeps the built-in
// caption.
QString Labelled(int row)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels)
        return QString();
    switch (row) {
    case frmMasterItemTaxUpdate::Department: return labels->Label1();
    case frmMasterItemTaxUpdate::Brand: return labels->Label2();
    case frmMasterItemTaxUpdate::ProductType: return labels->Label3();
    case frmMasterItemTaxUpdate::ProductStyle: return labels->Label4();
    case frmMasterItemTaxUpdate::Sole: return labels->Label5();
    default: return QString();
    }
}

} // namespace

frmMasterItemTaxUpdate::frmMasterItemTaxUpdate(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterItemTaxUpdate", QStringLiteral("Item Master - Tax Rate Updation Utility"),
                      "objMaster")
{
    const QString yesNo = QStringLiteral("Y");
    int line = 0;
    for (const PickRow& pick : PickRows) {
        SmartTextBox* on = AddText(pick.row, QString::fromLatin1(pick.caption), yesNo, 0, line);
        AddMasterList(pick.row, QString(), pick.masterType, 4, 1, line, 3930);
        // Adding a master here needs the kind's window with its own properties.
        QVariantMap properties;
        if (pick.masterType == kItemGroup || pick.masterType == 53)
            properties.insert(QStringLiteral("FormType"), pick.masterType);
        OfferMaster(pick.row, QString::fromLatin1(pick.window), properties);
        EnableWhileYes(on, {Combo(pick.row)});
        ++line;
    }
    // The comparison's value box lies 100 above its row, so row 19 has box 119 and row 20 has box
    // 120. ChosenComparison relies on the same offset.
    for (const auto& [row, caption] : {std::pair{int(ValueCondition), "Tax Value"}, std::pair{int(MRPCondition), "MRP"}}) {
        SmartTextBox* on = AddText(row, QString::fromLatin1(caption), yesNo, 0, line);
        AddPickList(row, QString(), clsItemBulkUpdate::Operators(), 1, line);
        SmartTextBox* value = AddBox(row + 100, QStringLiteral("C"), line, 4);
        modEntryFunction::Let(*value, 0.0);
        EnableWhileYes(on, {Combo(row), value});
        ++line;
    }
    SmartTextBox* newValue = AddText(NewValue, QStringLiteral("New Tax Value"), QStringLiteral("C"), 0, line);
    modEntryFunction::Let(*newValue, 0.0);
    setMainButtonCaption(QStringLiteral("&Update"));
    setStatusText(QStringLiteral("F5=>Price List"));
    setDeferredOpening(true);
    Finish();
    // All eight filter switches start at No, so a filter narrows the update only once the user has
    // turned it on.
    for (int row : {11, 12, 13, 14, 15, 18, 19, 20})
        modEntryFunction::Let(*Text(row), false);
}

frmMasterItemTaxUpdate::~frmMasterItemTaxUpdate() = default;

void frmMasterItemTaxUpdate::showEvent(QShowEvent* event)
{
    // The opener sets FormType after construction, so the kind can be read only here. The flag
    // keeps a later show from resetting captions and values.
    if (!m_loaded) {
        m_loaded = true;
        ShowBusy(QStringLiteral("Loading . . ."));
        CheckFormType();
        modGloble::setSavedMasterMode(0);
        HideBusy();
        setConfirmQuit(true);
    }
    frmRecordWindow::showEvent(event);
}

void frmMasterItemTaxUpdate::CheckFormType()
{
    try {
        // An unknown FormType leaves m_kind empty: no entry of the table below matches, the
        // constructor's captions stay and MainCommand returns at once.
        m_kind = clsItemBulkUpdate::KindOf(m_formType);
        struct Texts
        {
            clsItemBulkUpdate::Kind kind;
            const char* caption;
            const char* condition;
            const char* newValue;
        };
        using K = clsItemBulkUpdate::Kind;
        static const Texts texts[] = {
            {K::Tax, "Item Master - Tax Rate Updation Utility", "Tax Value", "New Tax Value"},
            {K::PurchTax, "Item Master - Purchase Tax Updation Utility", "Tax Value", "New Tax Value"},
            {K::Discount, "Item Master - Sales Discount Updation Utility", "Discount", "New Discount"},
            {K::PurchDiscount, "Item Master - Purchase Discount Updation Utility", "Discount", "New Discount"},
            {K::ItemSerial, "Item Master - Maintain Item Serial Number", "Tax Value", "Maintain Item Serial Number"},
            {K::DefaultQty, "Item Master - Invoice Default Qty Utility", "Default Qty", "New Default"},
        };
        for (const Texts& t : texts) {
            if (!m_kind || *m_kind != t.kind)
                continue;
            setWindowTitle(QString::fromLatin1(t.caption));
            Label(ValueCondition)->setText(QString::fromLatin1(t.condition));
            Label(NewValue)->setText(QString::fromLatin1(t.newValue));
        }
        // The serial number switch has no present value to compare with, so that row is hidden,
        // and IsOn counts a hidden switch as off. The new value changes from a number to a Yes/No
        // field that starts at Yes.
        if (m_kind == K::ItemSerial) {
            for (QWidget* widget : std::initializer_list<QWidget*>{Label(ValueCondition), Text(ValueCondition),
                                                                   Combo(ValueCondition), Text(ValueCondition + 100)})
                widget->hide();
            SmartTextBox* newValue = Text(NewValue);
            newValue->setTag(QStringLiteral("Y"));
            newValue->setAlignmentRight(false);
            modEntryFunction::Let(*newValue, true);
        }
        for (const PickRow& pick : PickRows) {
            const QString label = Labelled(pick.row);
            if (!label.isEmpty())
                Label(pick.row)->setText(label);
        }
        StepBusy(QStringLiteral("Load Masters . . ."));
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
    }
}

// Tests isHidden, which is set only by an explicit hide, so the answer does not depend on whether
// the window itself is on screen.
bool frmMasterItemTaxUpdate::IsOn(int row)
{
    SmartTextBox* on = Text(row);
    return on && !on->isHidden() && modEntryFunction::Get(*on).toBool();
}

// Guards against a list row left over from an earlier choice: if row 3 is current but the user has
// since typed another text, neither the name in column 0 nor the alias in column 2 matches, and no
// code is returned. Case is ignored.
std::optional<qint64> frmMasterItemTaxUpdate::ChosenCode(int row)
{
    const SmartComboList* list = List(row);
    const QString text = Combo(row)->Text().trimmed();
    if (text.isEmpty() || list->Row() < 0)
        return std::nullopt;
    // The row must be the one the field shows, by its name or by the alias it was found by.
    if (text.compare(list->TextMatrix(list->Row(), 0), Qt::CaseInsensitive) != 0 &&
        text.compare(list->TextMatrix(list->Row(), 2), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return PickedCode(row);
}

// Only the operator can make this fail; the value box starts at 0, and 0 is a valid value to
// compare with.
std::optional<clsItemBulkUpdate::Comparison> frmMasterItemTaxUpdate::ChosenComparison(int row)
{
    const QString op = Combo(row)->Text().trimmed();
    if (!clsItemBulkUpdate::KnownOperator(op))
        return std::nullopt;
    return clsItemBulkUpdate::Comparison{op, modEntryFunction::Get(*Text(row + 100)).toDouble()};
}

// Always returns false, so that MainCommand can show the message, move the focus to the field and
// stop in one statement.
bool frmMasterItemTaxUpdate::Missing(int row, const QString& message)
{
    modGloble::ShowMessage(message, clsInformation::IconWarning, clsInformation::StyleOk);
    Combo(row)->setFocus();
    return false;
}

bool frmMasterItemTaxUpdate::MainCommand()
{
    try {
        if (!m_kind)
            return false;
        clsItemBulkUpdate::Filters filters;
        std::optional<qint64>* codes[] = {&filters.department, &filters.brand, &filters.productType,
                                          &filters.productStyle, &filters.sole, &filters.group};
        int index = 0;
        // The index moves on before the switch is tested, so a skipped filter still uses up its
        // place and the later ones stay paired with their codes.
        for (const PickRow& pick : PickRows) {
            std::optional<qint64>& code = *codes[index++];
            if (!IsOn(pick.row))
                continue;
            code = ChosenCode(pick.row);
            if (!code) {
                const QString name = pick.row == Group ? QStringLiteral("Item Group") : Labelled(pick.row);
                return Missing(pick.row, name + QStringLiteral(" Must Be Enter"));
            }
        }
        if (IsOn(ValueCondition)) {
            filters.value = ChosenComparison(ValueCondition);
            if (!filters.value)
                return Missing(ValueCondition, Label(ValueCondition)->text() + QStringLiteral(" Condition Must Be Enter"));
        }
        if (IsOn(MRPCondition)) {
            filters.mrp = ChosenComparison(MRPCondition);
            if (!filters.mrp)
                return Missing(MRPCondition, QStringLiteral("MRP Condition Must Be Enter"));
        }
        // Asked only when the filters are complete, so that nobody types the password just to be
        // told that a field is missing.
        if (!ConfirmModifyPassword())
            return false;
        // A negative count means failure and stops here. Zero goes on to the question, which then
        // names 0 items.
        const qint64 items = clsItemBulkUpdate::Count(*m_kind, filters);
        if (items < 0)
            return false;
        // Answer 0 is Yes; any other answer leaves the items as they are.
        if (modGloble::ShowMessage(QStringLiteral("%1 Item(s) Will Be Updated\r\nDo You Want Update Now ???").arg(items),
                                   clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
            return false;
        const QVariant newValue = modEntryFunction::Get(*Text(NewValue));
        if (!clsItemBulkUpdate::Apply(*m_kind, filters, newValue))
            return false;
        // For the serial number kind the condition label is hidden and still reads "Tax Value", so
        // the message takes the new value's label instead.
        const QString caption = Label(m_kind == clsItemBulkUpdate::Kind::ItemSerial ? NewValue : ValueCondition)->text();
        modGloble::ShowMessage(caption + QStringLiteral(" Successfully Update"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
        Text(Department)->setFocus();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

bool frmMasterItemTaxUpdate::WindowKey(QKeyEvent* event)
{
    // F5 with Shift, Ctrl or Alt is left to others; returning true marks the key as used.
    if (event->key() != Qt::Key_F5 || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QVariantMap properties{{QStringLiteral("FormType"), kItem}, {QStringLiteral("Flag"), QStringLiteral("PRICE")}};
    clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, this, QStringLiteral("Price List"));
    return true;
}
