/*
 * Shows the options dialog in front of the house-keeping display, adapted to the key the opener
 * set. The constructor builds the controls for the fullest variant, and the first show looks the
 * key up in a table and relabels, refills or hides them. Show then passes the chosen voucher type
 * and the period or numbers to the display as properties. Three flags steer this: m_loaded lets
 * the set-up run once, m_known blocks Show unless the set-up succeeded, and m_showing marks the
 * time the display is open.
 */
#include "frmHouseVoucherReOrder.h"

#include "modWindowRights.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modReportPeriod.h"
#include "modPickListFill.h"
#include "modVoucherType.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>

namespace {

const QString kHvObject = QStringLiteral("frmHouseVoucherReOrder");
constexpr int kHvWidth = 5790;
constexpr int kHvHeight = 3465;
constexpr int kHvStatusHeight = 405;
// What the window loses where the first new number is not asked.
constexpr int kHvNumberRow = 480;

// One variant of the dialog for each key. CheckFormType applies the row it finds, so a new list
// needs a row here and, if its fields differ, a branch in cmdSmartButton_Click.
struct HvLayout
{
    const char* key;
    const char* caption;
    const char* heading;
    bool numbers;   // fields 1 and 2 take numbers, not dates
    bool newNumber; // field 3 (the first new number) shows
};

const HvLayout kHvLayouts[] = {
    {"VOUCHER_REORDER", "Re Numbering of Vouchers", "Voucher Re Numbering", false, true},
    {"UPDATE_DOC_REF", "Update Document Reference", "Update Document Ref.", false, false},
    {"MISSING_VCH_DATE", "Missing Voucher Numbers - By Date", "Missing Vouchers - By Date", false, false},
    {"MISSING_VCH_CODE", "Missing Voucher Numbers - By Code", "Missing Vouchers - By Code", true, false},
};

// Compares with letter case counting and gives a pointer into the static table, so the result
// stays valid and is never to be deleted. An unknown or empty key gives null.
const HvLayout* HvFind(const QString& key)
{
    for (const HvLayout& layout : kHvLayouts)
        if (key == QLatin1String(layout.key))
            return &layout;
    return nullptr;
}

} // namespace

// The key arrives as a property after construction, so nothing here may depend on it.
frmHouseVoucherReOrder::frmHouseVoucherReOrder(QWidget* parent)
    : frmEntryDialog(parent, "frmHouseVoucherReOrder", kHvWidth, kHvHeight, false)
{
    setWindowTitle(QStringLiteral("Report Options"));
    struct LabelDesign
    {
        int index, left, top, width, height;
        const char* text;
    };
    static const LabelDesign labels[] = {{0, 2190, 180, 1410, 300, "Form Headding"},
                                         {4, 225, 675, 1275, 270, "Voucher Type"},
                                         {1, 225, 1095, 1200, 300, "Starting Date"},
                                         {2, 225, 1515, 1095, 300, "Ending Date"},
                                         {3, 225, 1965, 3300, 270, "Allocate New Voucher Number from"}};
    for (const LabelDesign& d : labels)
        AddCaption(d.index, QString::fromLatin1(d.text), {d.left, d.top, d.width, d.height}, d.index == 0);
    SmartTextBox* type = AddCombo(4, {}, 2040, 6);
    type->setFamily(EntryFamily::DataCombo);
    Place(type, {2220, 675, 3390, 300});
    Place(vsfSmartCombo(4), {2220, 1050, 3390, 2040});
    // The list never takes the focus itself: typing stays in the field, whose Validate handler
    // decides whether it may be left.
    vsfSmartCombo(4)->setFocusPolicy(Qt::NoFocus);
    connect(type, &SmartTextBox::Validate, this, [this](bool& cancel) {
        if (!PickChosen(4))
            cancel = true;
    });
    struct TextDesign
    {
        int index, left, top, width;
        const char* tag;
        const char* text;
    };
    // The two dates only hold the place. CheckFormType puts the financial year of the open company
    // over them, or clears them for a number range.
    static const TextDesign texts[] = {{1, 2220, 1095, 1305, "A", "27-07-1979"},
                                       {2, 2220, 1515, 1305, "A", "27-07-1979"},
                                       {3, 3645, 1965, 1455, "NN", ""}};
    for (const TextDesign& d : texts) {
        SmartTextBox* field =
            AddField(d.index, QString::fromLatin1(d.tag), QString::fromLatin1(d.text), {d.left, d.top, d.width, 300});
        // The tag is read when the field is left and not captured here, because CheckFormType may
        // turn fields 1 and 2 from dates ("A") into numbers ("NN") later.
        connect(field, &SmartTextBox::Validate, this, [field](bool& cancel) {
            // A date field is left only with a date; numbers need no test beyond their typing.
            if (field->Tag() == QLatin1String("A") && !modEntryFunction::ValidateDate(*field))
                cancel = true;
        });
    }
    m_show = AddButton(0, QStringLiteral("&Show"), {});
    Place(m_show, {2295, 2460, 1200, 420});
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    Place(m_statusBar, {0, kHvHeight - kHvStatusHeight, kHvWidth, kHvStatusHeight});
    // Chained in pairs, so the array's order is the order of the Tab key: voucher type, the two
    // limits, the first new number, the button.
    QWidget* order[] = {txtSmartCombo(4), txtSmartText(1), txtSmartText(2), txtSmartText(3), m_show};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QStringList frmHouseVoucherReOrder::VoucherTypes()
{
    QStringList rows;
    for (const auto& [name, type] : modGloble::VoucherNameRows(modGloble::CurrentVoucherFeatures()))
        rows << name + QLatin1Char('|') + QString::number(type);
    // Without an open company both settings stay null and just the rows gathered above are
    // offered.
    const clsCompany* company = OpenCompany();
    const auto account = company ? company->ConfigAccount() : nullptr;
    const auto inventory = company ? company->ConfigInventory() : nullptr;
    // Types 27 and 28 need the account setting. The return types 29 and 30 need the inventory
    // setting as well, so enabling returns alone adds nothing.
    if (account && account->MaintainSalesPurchVoucher()) {
        rows << QStringLiteral("Sales Vch Type|27") << QStringLiteral("Purchase Vch Type|28");
        if (inventory && inventory->EnableReturnGoods())
            rows << QStringLiteral("Sales Return Vch Type|29") << QStringLiteral("Purchase Ret Vch Type|30");
    }
    // Just the part before the bar is compared, so the number never decides the order, and equal
    // names keep the order in which they were added. "Purchase Ret Vch Type" comes before
    // "Purchase Vch Type", since R sorts before V.
    std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('|'), 0, 0).compare(b.section(QLatin1Char('|'), 0, 0), Qt::CaseSensitive) < 0;
    });
    return rows;
}

bool frmHouseVoucherReOrder::AskRight()
{
    return modWindowRights::MayHave(*this);
}

void frmHouseVoucherReOrder::showEvent(QShowEvent* event)
{
    // Where the right is refused, m_loaded is set all the same, so a later show does not ask
    // again. m_known stays false, which leaves Show without effect.
    if (!m_loaded && !RightGivenOnShow(*this)) {
        m_loaded = true;
        frmEntryDialog::showEvent(event);
        return;
    }
    if (!m_loaded) {
        // Set before the work starts, so that a show event arriving meanwhile cannot start the
        // set-up a second time.
        m_loaded = true;
        ShowBusy(QStringLiteral("Loading . . ."));
        try {
            // An exception leaves m_known false, and the busy notice is still taken down below.
            m_known = CheckFormType();
        } catch (...) {
            DataManager().Error().ErrorHandler(kHvObject, QStringLiteral("Form_Load"));
        }
        HideBusy();
    }
    frmEntryDialog::showEvent(event);
    Activate();
}

// Applies the table row of the key to the controls. It may run just once for a window, because
// each pass without the first new number takes another kHvNumberRow off the height.
bool frmHouseVoucherReOrder::CheckFormType()
{
    const HvLayout* layout = HvFind(m_formType);
    if (!layout) {
        // The dialog stays with its designed captions and no voucher type to choose.
        modGloble::ShowMessage(QStringLiteral("Invaild Property Value"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        return false;
    }
    setWindowTitle(QString::fromLatin1(layout->caption));
    lblLabel(0)->setText(QString::fromLatin1(layout->heading));
    QList<QStringList> rows;
    // Each "name|number" becomes two columns: the name in column 0, the number in column 1.
    for (const QString& row : VoucherTypes())
        rows << row.split(QLatin1Char('|'));
    SmartComboList& list = *vsfSmartCombo(4);
    modPickListFill::Fill(list, rows);
    list.setColWidth(0, TwipsOf(&list).width());
    // The number is kept but given no width. cmdSmartButton_Click reads it from this column as the
    // SeriesCode.
    list.setColWidth(1, 0);
    if (layout->numbers) {
        lblLabel(1)->setText(QStringLiteral("Starting Number"));
        lblLabel(2)->setText(QStringLiteral("Ending Number"));
        // The tag changes what the Validate handler tests, and the designed date text must go,
        // since it is no number.
        for (int row : {1, 2}) {
            txtSmartText(row)->setTag(QStringLiteral("NN"));
            txtSmartText(row)->setText(QString());
        }
    } else if (const clsCompany* company = OpenCompany()) {
        // The period starts as the whole financial year. With no company open the designed dates
        // remain.
        modEntryFunction::TextBox_Let(*txtSmartText(1), company->FinYearFrom());
        modEntryFunction::TextBox_Let(*txtSmartText(2), company->FinYearTo());
    }
    if (layout->newNumber) {
        txtSmartText(3)->setText(QStringLiteral("1"));
    } else {
        // The row's height is taken from the button's place and the window alike. From the design
        // sizes the button goes from 2460 to 1980 and the height from 3465 to 2985, which puts the
        // status bar at 2580. The bar is placed last because it is measured from the new height.
        lblLabel(3)->hide();
        txtSmartText(3)->hide();
        MoveDown(m_show, -kHvNumberRow);
        SetClientTwips(WidthTwips(), HeightTwips() - kHvNumberRow);
        Place(m_statusBar, {0, HeightTwips() - kHvStatusHeight, WidthTwips(), kHvStatusHeight});
    }
    CentreControl(lblLabel(0));
    CentreControl(m_show);
    return true;
}

// Moves a control sideways to the middle, less 50 twips; top and size stay. The button, 1200 wide
// in a window of 5790, goes to 2895 - 600 - 50 = 2245.
void frmHouseVoucherReOrder::CentreControl(QWidget* control)
{
    QRect place = TwipsOf(control);
    place.moveLeft(WidthTwips() / 2 - place.width() / 2 - 50);
    Place(control, place);
}

void frmHouseVoucherReOrder::changeEvent(QEvent* event)
{
    frmEntryDialog::changeEvent(event);
    // Back from the display window: the voucher type again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded && !m_showing)
        Activate();
}

// Gives the focus to the voucher type, or to the first limit if the type field is hidden.
void frmHouseVoucherReOrder::Activate()
{
    for (QWidget* field : {static_cast<QWidget*>(txtSmartCombo(4)), static_cast<QWidget*>(txtSmartText(1))})
        if (!field->isHidden()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Takes the same road as the button and answers true even where the click was refused.
bool frmHouseVoucherReOrder::ConfirmCommand()
{
    cmdSmartButton_Click();
    return true;
}

void frmHouseVoucherReOrder::cmdSmartButton_Click()
{
    // A second call while the display is open would open another one, and without a known key
    // there is no list to ask for.
    if (m_showing || !m_known)
        return;
    try {
        // F12 before a type is chosen is refused, with the focus in the type field.
        if (!FieldsReady({4}, {1, 2}))
            return;
        SmartComboList& list = *vsfSmartCombo(4);
        // Read as 64 bits to match the number properties of the display. Text that is no number
        // becomes 0.
        const auto number = [this](int row) {
            return qint64(modEntryFunction::TextBox_Get(*txtSmartText(row)).toLongLong());
        };
        // The names must match the properties declared by frmHouseDisplay, which receives the
        // choices through them.
        clsWindowOpener::PropertyList properties{
            {QStringLiteral("FormType"), m_formType},
            {QStringLiteral("SeriesName"), list.TextMatrix(list.Row(), 0)},
            {QStringLiteral("SeriesCode"), list.TextMatrix(list.Row(), 1).trimmed().toInt()}};
        if (m_formType == QLatin1String("MISSING_VCH_CODE")) {
            // Here StartingNumber is the lower end of the range searched for gaps.
            properties.emplace_back(QStringLiteral("StartingNumber"), number(1));
            properties.emplace_back(QStringLiteral("EndingNumber"), number(2));
        } else {
            // A period that runs backwards is refused as the reports refuse it.
            if (!modReportPeriod::Accepted(modEntryFunction::TextBox_Get(*txtSmartText(1)).toDate(),
                                           modEntryFunction::TextBox_Get(*txtSmartText(2)).toDate())) {
                txtSmartText(1)->setFocus(Qt::OtherFocusReason);
                return;
            }
            properties.emplace_back(QStringLiteral("StartingDate"), modEntryFunction::TextBox_Get(*txtSmartText(1)).toDate());
            properties.emplace_back(QStringLiteral("EndingDate"), modEntryFunction::TextBox_Get(*txtSmartText(2)).toDate());
            // Here StartingNumber is the first number to allot: the display adds the index of the
            // record to it, so with 1 the third record is proposed 1 + 2 = 3.
            if (m_formType == QLatin1String("VOUCHER_REORDER"))
                properties.emplace_back(QStringLiteral("StartingNumber"), number(3));
        }
        m_showing = true;
        // The dialog may be destroyed while the display is open. The guarded pointer then turns
        // null, and no member may be touched after that.
        const QPointer<frmHouseVoucherReOrder> alive = this;
        clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, this);
        if (!alive)
            return;
        // Cleared before the focus is set again. Activate is called directly, because an
        // activation that came while the flag was set was passed over in changeEvent.
        m_showing = false;
        Activate();
    } catch (...) {
        // Without this reset an error would leave Show refused for the rest of the window's life.
        m_showing = false;
        DataManager().Error().ErrorHandler(kHvObject, QStringLiteral("cmdSmartButton_Click"));
    }
}
