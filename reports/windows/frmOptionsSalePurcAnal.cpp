#include "frmOptionsSalePurcAnal.h"
#include "modReportPeriod.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsCompanyDefaults.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <iterator>

namespace {

const QString kOsObject = QStringLiteral("frmOptionsSalePurcAnal");
constexpr int kOsWidth = 5790;
constexpr int kOsHeight = 3465;
constexpr int kOsStatusHeight = 405;
constexpr int kOsFieldHeight = 300;
// A row's move when the pick field is dropped or a second one shown.
constexpr int kOsRowStep = 480;
// The Show button's rise when the unmoved check is hidden.
constexpr int kOsNoCheckRise = 350;

enum OsList { NoList, Items, ItemGroups, Parties, PartyGroups };
enum OsLayout { AsDesigned, NoPick, TwoPicks, NoCheck };
enum OsUnmoved { DesignCheck, PartiesCheck, GroupsCheck, HiddenCheck };

struct OsPick
{
    const char* label = nullptr;
    OsList list = NoList;
};

} // namespace

// A family of the report keys (for the item-wise and party-wise families, one per chooser
// entry): captions, picks, the unmoved check, the layout and the master slot the first pick
// fills (the second pick always fills slot 2).
struct AnalysisOptionsFamily
{
    const char* suffix;
    const char* value1;  // the chooser's entry; null for the families without one
    const char* caption; // after the kind word
    const char* heading; // after the kind word; null: " Analysis - " and Value1
    OsPick first;
    OsPick second;
    OsUnmoved unmoved;
    OsLayout layout;
    int firstSlot;
};

namespace {

// clang-format off
const AnalysisOptionsFamily kOsFamilies[] = {
    {"ITEM_WISE", "All Items", " Analysis (Item Wise)", nullptr, {}, {}, DesignCheck, NoPick, 0},
    {"ITEM_WISE", "Group of Items", " Analysis (Item Wise)", nullptr, {"Item Group Name", ItemGroups}, {}, DesignCheck, AsDesigned, 2},
    {"ITEM_WISE", "One Item", " Analysis (Item Wise)", nullptr, {"Item Name", Items}, {}, HiddenCheck, NoCheck, 1},
    {"PARTY_WISE", "All Parties", " Analysis (Party Wise)", nullptr, {}, {}, PartiesCheck, NoPick, 0},
    {"PARTY_WISE", "Group of Parties", " Analysis (Party Wise)", nullptr, {"Account Group Name", PartyGroups}, {}, PartiesCheck, AsDesigned, 2},
    {"PARTY_WISE", "One Party", " Analysis (Party Wise)", nullptr, {"Party Name", Parties}, {}, HiddenCheck, NoCheck, 1},
    {"ITEM_GROUP_WISE", nullptr, " Analysis (Item Group Wise)", " Analysis - (Item Group Wise)", {}, {}, GroupsCheck, NoPick, 0},
    {"PARTY_GROUP_WISE", nullptr, " Analysis (Party Group Wise)", " Analysis - (Party Group Wise)", {}, {}, GroupsCheck, NoPick, 0},
    {"ONE_PARTY_ALL_ITEM", nullptr, " Analysis (One Party - All Items)", " Analysis - (Party Item Wise)", {"Account Name", Parties}, {}, DesignCheck, AsDesigned, 1},
    {"ONE_PARTY_GROUP_ITEM", nullptr, " Analysis (One Party - Group Items)", " Analysis - (Party-Item Group Wise)", {"Item Group Name", ItemGroups}, {"Account Name", Parties}, DesignCheck, TwoPicks, 1},
    {"ONE_PARTY_ALL_GROUP", nullptr, " Analysis (One Party - All Item Group)", " Analysis - (Party Item Group Wise)", {"Account Name", Parties}, {}, GroupsCheck, AsDesigned, 1},
    {"ONE_GROUP_ALL_ITEM", nullptr, " Analysis (Party Group - All Item Group)", " Analysis - (Party Group-Item Wise)", {"Account Group Name", PartyGroups}, {}, DesignCheck, AsDesigned, 1},
    {"GROUP_PARTY_GROUP_ITEM", nullptr, " Analysis (Group Party - Group Items)", " Analysis - (Party & Item Group Wise)", {"Item Group Name", ItemGroups}, {"Account Group Name", PartyGroups}, DesignCheck, TwoPicks, 1},
    {"ONE_ITEM_ALL_PARTY", nullptr, " Analysis (One Item All Party)", " Analysis - (Item Party Wise)", {"Item Name", Items}, {}, PartiesCheck, AsDesigned, 1},
    {"ONE_ITEM_GROUP_PARTY", nullptr, " Analysis (One Item - Party Group)", " Analysis - (One Item - Party Group)", {"Account Group Name", PartyGroups}, {"Item Name", Items}, PartiesCheck, TwoPicks, 1},
    {"ONE_ITEM_ALL_GROUP", nullptr, " Analysis (One Item Party Group)", " Analysis - (Item-Party Group Wise)", {"Item Name", Items}, {}, GroupsCheck, AsDesigned, 1},
    {"ONE_GROUP_ALL_PARTY", nullptr, " Analysis (Item Group-Party Wise)", " Analysis - (Item Group-Party Wise)", {"Item Group", ItemGroups}, {}, PartiesCheck, AsDesigned, 1},
    {"GROUP_ITEM_GROUP_PARTY", nullptr, " Analysis (Item & Party Group Wise)", " Analysis - (Item & Party Group)", {"Account Group Name", PartyGroups}, {"Item Group Name", ItemGroups}, PartiesCheck, TwoPicks, 1},
    {"ONE_ITEM_ONE_PARTY", nullptr, " Analysis (Item - Party Wise)", " Analysis - (Item - Party Wise)", {"Item Name", Items}, {"Account Name", Parties}, PartiesCheck, TwoPicks, 1},
};
// clang-format on

const char* const kOsPrefixes[] = {"SALES_", "PURCH_", "ISRCT_"};
const char* const kOsDesignCheck = "Show Unmoved Item Also";

QDate OsDateOf(const QString& text)
{
    return clsCompanyDefaults::ParseDayFirst(text.trimmed().left(10));
}

} // namespace

frmOptionsSalePurcAnal::frmOptionsSalePurcAnal(QWidget* parent)
    : frmEntryDialog(parent, "frmOptionsSalePurcAnal", kOsWidth, kOsHeight, false)
{
    setWindowTitle(QStringLiteral("Report Options"));
    struct LabelDesign
    {
        int index, left, top, width, height;
        const char* text;
        bool visible;
    };
    static const LabelDesign labels[] = {
        {0, 2190, 180, 1410, 300, "Form Headding", true}, {4, 225, 675, 1380, 270, "", true},
        {5, 225, 1095, 1380, 300, "", false},              {1, 225, 1095, 1200, 300, "Starting Date", true},
        {2, 225, 1515, 1095, 300, "Ending Date", true},    {3, 225, 1965, 2295, 300, kOsDesignCheck, true},
    };
    for (const LabelDesign& d : labels)
        AddCaption(d.index, QString::fromLatin1(d.text), {d.left, d.top, d.width, d.height}, d.index == 0)
            ->setVisible(d.visible);
    struct ComboDesign
    {
        int index, left, top, listTop;
    };
    for (const ComboDesign& d : {ComboDesign{4, 2235, 675, 1050}, ComboDesign{5, 2220, 1080, 1455}}) {
        SmartTextBox* field = AddCombo(d.index, {}, 2040, 6);
        field->setFamily(EntryFamily::DataCombo);
        Place(field, {d.left, d.top, 3390, kOsFieldHeight});
        field->setVisible(d.index == 4);
        Place(vsfSmartCombo(d.index), {d.left == 2235 ? 2220 : d.left, d.listTop, 3390, 2040});
        vsfSmartCombo(d.index)->setFocusPolicy(Qt::NoFocus);
        const int index = d.index;
        connect(field, &SmartTextBox::LostFocus, this, [this, index] { PickLeft(index); });
        connect(field, &SmartTextBox::Validate, this, [this, index](bool& cancel) { ValidatePick(index, cancel); });
    }
    struct TextDesign
    {
        int index, left, top, width;
        const char* tag;
        const char* text;
    };
    static const TextDesign texts[] = {{1, 2220, 1095, 1305, "A", "27-07-1979"},
                                       {2, 2220, 1515, 1305, "A", "27-07-1979"},
                                       {3, 2880, 1965, 750, "Y", "No"}};
    for (const TextDesign& d : texts) {
        SmartTextBox* field = AddField(d.index, QString::fromLatin1(d.tag), QString::fromLatin1(d.text),
                                       {d.left, d.top, d.width, kOsFieldHeight});
        const int row = d.index;
        connect(field, &SmartTextBox::Validate, this, [this, row](bool& cancel) { ValidateDate(row, cancel); });
    }
    m_show = AddButton(0, QStringLiteral("&Show"), {});
    Place(m_show, {2295, 2460, 1200, 420});
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    Place(m_statusBar, {0, kOsHeight - kOsStatusHeight, kOsWidth, kOsStatusHeight});
    QWidget* order[] = {txtSmartCombo(4), txtSmartCombo(5), txtSmartText(1), txtSmartText(2), txtSmartText(3), m_show};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- set-up by key -----------------------------------------------------------------------

const AnalysisOptionsFamily* frmOptionsSalePurcAnal::FindFamily() const
{
    for (const char* prefix : kOsPrefixes) {
        if (!m_formType.startsWith(QLatin1String(prefix)))
            continue;
        const QString suffix = m_formType.mid(int(qstrlen(prefix)));
        for (const AnalysisOptionsFamily& row : kOsFamilies)
            if (suffix == QLatin1String(row.suffix) && (!row.value1 || m_value1 == QLatin1String(row.value1)))
                return &row;
    }
    return nullptr;
}

void frmOptionsSalePurcAnal::showEvent(QShowEvent* event)
{
    if (!Load()) {
        // An unknown key was told; the screen does not stay.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        frmEntryDialog::showEvent(event);
        return;
    }
    frmEntryDialog::showEvent(event);
    Activate();
}

bool frmOptionsSalePurcAnal::Load()
{
    if (m_loaded)
        return m_family != nullptr;
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    const bool known = CheckFormType();
    HideBusy();
    return known;
}

bool frmOptionsSalePurcAnal::CheckFormType()
{
    m_family = FindFamily();
    if (!m_family) {
        modGloble::ShowMessage(QStringLiteral("Invaild Property Value"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        CentreControl(lblLabel(0));
        CentreControl(m_show);
        return false;
    }
    const QString prefix = m_formType.left(5);
    const QString kind = prefix == QLatin1String("SALES")   ? QStringLiteral("Sales")
                         : prefix == QLatin1String("PURCH") ? QStringLiteral("Purch")
                                                            : QStringLiteral("Iss\\Rcpt");
    setWindowTitle(kind + QLatin1String(m_family->caption));
    lblLabel(0)->setText(kind + (m_family->heading ? QString::fromLatin1(m_family->heading)
                                                   : QStringLiteral(" Analysis - ") + m_value1));
    // The month of the report day.
    if (const clsCompany* company = OpenCompany()) {
        if (company->ReportDay().isValid()) {
            modEntryFunction::TextBox_Let(*txtSmartText(1), company->ReportMonthStart());
            modEntryFunction::TextBox_Let(*txtSmartText(2), company->ReportDay());
        }
    }
    if (m_family->first.list != NoList) {
        lblLabel(4)->setText(QString::fromLatin1(m_family->first.label));
        FillPick(4, m_family->first.list);
    }
    if (m_family->second.list != NoList) {
        lblLabel(5)->setText(QString::fromLatin1(m_family->second.label));
        FillPick(5, m_family->second.list);
    }
    switch (m_family->unmoved) {
    case PartiesCheck: lblLabel(3)->setText(QStringLiteral("Show Unmoved Parties Also")); break;
    case GroupsCheck: lblLabel(3)->setText(QStringLiteral("Show Unmoved Groups Also")); break;
    default: break;
    }
    ApplyLayout(m_family->layout);
    CentreControl(lblLabel(0));
    CentreControl(m_show);
    return true;
}

void frmOptionsSalePurcAnal::FillPick(int index, int list)
{
    using G = clsMasterPickList::Groups;
    clsMasterPickList lists;
    SmartComboList& pick = *vsfSmartCombo(index);
    // Loader 4 lists names and aliases with the code, the name and the group path.
    switch (list) {
    case Items: modPickListFill::Fill(pick, lists.Load(4, 6)); break;
    case ItemGroups: modPickListFill::Fill(pick, lists.Load(4, 5)); break;
    case Parties: modPickListFill::Fill(pick, lists.Load(4, 2, G::SundryCashBank)); break;
    case PartyGroups: modPickListFill::Fill(pick, lists.Load(4, 1, G::SundryCashBank)); break;
    default: break;
    }
    pick.setColWidth(0, TwipsOf(&pick).width());
    for (int c = 1; c < pick.Cols(); ++c)
        pick.setColWidth(c, 0);
}

void frmOptionsSalePurcAnal::MoveRow(int row, int twips)
{
    // The label moves; its field follows to the label's new top.
    MoveDown(lblLabel(row), twips);
    QRect field = TwipsOf(txtSmartText(row));
    field.moveTop(TwipsOf(lblLabel(row)).top());
    Place(txtSmartText(row), field);
}

void frmOptionsSalePurcAnal::ApplyLayout(int layout)
{
    switch (layout) {
    case NoPick:
        lblLabel(4)->hide();
        txtSmartCombo(4)->hide();
        for (int row : {1, 2, 3})
            MoveRow(row, -kOsRowStep);
        MoveDown(m_show, -kOsRowStep);
        SetClientTwips(WidthTwips() - 1800, HeightTwips() - kOsRowStep);
        break;
    case TwoPicks:
        lblLabel(5)->show();
        txtSmartCombo(5)->show();
        for (int row : {1, 2, 3})
            MoveRow(row, kOsRowStep);
        MoveDown(m_show, kOsRowStep);
        SetClientTwips(WidthTwips(), HeightTwips() + kOsRowStep);
        break;
    case NoCheck:
        lblLabel(3)->hide();
        txtSmartText(3)->hide();
        MoveDown(m_show, -kOsNoCheckRise);
        break;
    default: break;
    }
    // The status line runs along the bottom edge.
    Place(m_statusBar, {0, HeightTwips() - kOsStatusHeight, WidthTwips(), kOsStatusHeight});
}

void frmOptionsSalePurcAnal::CentreControl(QWidget* control)
{
    QRect place = TwipsOf(control);
    place.moveLeft(WidthTwips() / 2 - place.width() / 2 - 50);
    Place(control, place);
}

// ---- fields ------------------------------------------------------------------------------

void frmOptionsSalePurcAnal::changeEvent(QEvent* event)
{
    frmEntryDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded && !m_showing && m_family)
        Activate();
}

void frmOptionsSalePurcAnal::Activate()
{
    for (QWidget* field : {static_cast<QWidget*>(txtSmartCombo(4)), static_cast<QWidget*>(txtSmartCombo(5)),
                           static_cast<QWidget*>(txtSmartText(1))})
        if (!field->isHidden()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void frmOptionsSalePurcAnal::PickLeft(int index)
{
    SmartTextBox& field = *txtSmartCombo(index);
    SmartComboList& list = *vsfSmartCombo(index);
    // A master found by its alias shows by its name.
    if (list.Row() >= 0 && list.Cols() > 2)
        modEntryFunction::DataCombo_Let(field, list, list.TextMatrix(list.Row(), 2));
}

void frmOptionsSalePurcAnal::ValidatePick(int index, bool& cancel)
{
    if (!PickChosen(index))
        cancel = true;
}

void frmOptionsSalePurcAnal::ValidateDate(int row, bool& cancel)
{
    SmartTextBox& field = *txtSmartText(row);
    if (row == 3)
        return;
    try {
        if (field.Text().trimmed().isEmpty()) {
            if (const clsCompany* company = OpenCompany())
                modEntryFunction::TextBox_Let(field, row == 1 ? company->FinYearFrom() : company->ReportDay());
        }
        if (!modEntryFunction::ValidateDate(field))
            cancel = true;
    } catch (...) {
        cancel = true;
    }
}

// ---- Show --------------------------------------------------------------------------------

bool frmOptionsSalePurcAnal::ConfirmCommand()
{
    cmdSmartButton_Click();
    return true;
}

void frmOptionsSalePurcAnal::cmdSmartButton_Click()
{
    if (m_showing || !m_family)
        return;
    try {
        if (!FieldsReady({4, 5}, {1, 2}))
            return;
        if (!modReportPeriod::Accepted(modEntryFunction::TextBox_Get(*txtSmartText(1)).toDate(),
                                       modEntryFunction::TextBox_Get(*txtSmartText(2)).toDate())) {
            txtSmartText(1)->setFocus(Qt::OtherFocusReason);
            return;
        }
        clsWindowOpener::PropertyList properties;
        properties.emplace_back(QStringLiteral("FormType"), m_formType);
        properties.emplace_back(QStringLiteral("StartingDate"), modEntryFunction::TextBox_Get(*txtSmartText(1)).toDate());
        properties.emplace_back(QStringLiteral("EndingDate"), modEntryFunction::TextBox_Get(*txtSmartText(2)).toDate());
        const auto fill = [&](int slot, int index) {
            SmartComboList& list = *vsfSmartCombo(index);
            const QString n = QString::number(slot);
            properties.emplace_back(QStringLiteral("MasterCode") + n,
                                    qint32(list.TextMatrix(list.Row(), 1).trimmed().toDouble()));
            properties.emplace_back(QStringLiteral("MasterName") + n,
                                    modEntryFunction::DataCombo_Get(*txtSmartCombo(index), list));
            properties.emplace_back(QStringLiteral("CodeString") + n, list.TextMatrix(list.Row(), 3));
        };
        if (!txtSmartCombo(4)->isHidden() && m_family->firstSlot != 0)
            fill(m_family->firstSlot, 4);
        if (!txtSmartCombo(5)->isHidden())
            fill(2, 5);
        // The unmoved check goes along (No when hidden).
        properties.emplace_back(QStringLiteral("ShowUnmoved"),
                                !txtSmartText(3)->isHidden() &&
                                    modEntryFunction::TextBox_Get(*txtSmartText(3)).toBool());
        m_showing = true;
        const QPointer<frmOptionsSalePurcAnal> alive = this;
        clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, this);
        if (!alive)
            return;
        m_showing = false;
        Activate();
    } catch (...) {
        m_showing = false;
        DataManager().Error().ErrorHandler(kOsObject, QStringLiteral("cmdSmartButton_Click"));
    }
}
