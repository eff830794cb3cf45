/*
 * Fills a small pick list according to the form type and acts on the row the user chooses. A table
 * maps each form type to a caption, an action and its fixed rows; only the voucher query builds
 * its rows at run time. The form type has to be set before the first show, because Load lays the
 * window out once. Enter in the field and ConfirmCommand both lead to Choose, which either closes
 * the dialog with the two result values or opens a further window and then restores the chosen
 * row. Esc in the field rejects the dialog.
 */
#include "frmOptions.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsWindowOpener.h"
#include "clsInformation.h"
#include "frmDisplayQuery.h"
#include "frmHouseVoucherReOrder.h"
#include "modCommon.h"
#include "modFeatureMenus.h"
#include "modPickListField.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

const QString Module = QStringLiteral("frmOptions");

// These sizes are in twips; Qt's own size calls get them divided by Twips.
constexpr int DesignWidth = 2520;
constexpr int DesignHeight = 2580;
constexpr int FieldWidth = 2190;
constexpr int StatusHeight = 330;

// What a choice does.
enum class Action { None, Query, Analysis, Return };

struct Mode
{
    const char* formType;
    const char* caption; // null: the design caption stays
    Action action;
    // Null only for the query mode. CheckFormType splits this text for the other modes without
    // testing it, so a new entry with another action needs rows.
    const char* rows;    // rows separated by ';', cells by '|'
};

// The first cell is the text shown, the second a number kept in the hidden column. The analysis
// modes pass on only the text, so changing a wording here changes what the next window receives.
const char* const ItemScopes = "All Items|1;Group of Items|2;One Item|3";
const char* const PartyScopes = "All Parties|1;Group of Parties|2;One Party|3";

// clang-format off
const Mode Modes[] = {
    {"QUERY_TRANSACTION", "Select Voucher Type",    Action::Query,    nullptr},
    {"SALES_ITEM_WISE",   "Sales Analysis",         Action::Analysis, ItemScopes},
    {"SALES_PARTY_WISE",  "Sales Analysis",         Action::Analysis, PartyScopes},
    {"PURCH_ITEM_WISE",   "Purchase Analysis",      Action::Analysis, ItemScopes},
    {"PURCH_PARTY_WISE",  "Purchase Analysis",      Action::Analysis, PartyScopes},
    {"ISRCT_ITEM_WISE",   "Issue/Receipt Analysis", Action::Analysis, ItemScopes},
    {"ISRCT_PARTY_WISE",  "Issue/Receipt Analysis", Action::Analysis, PartyScopes},
    {"ORDER",     nullptr, Action::Return, "Sales Order|12;Purchase Order|13"},
    {"INVOICE",   nullptr, Action::Return, "Sales|9;Purchase|2"},
    {"RETURN",    nullptr, Action::Return, "Sales Return|3;Purchase Return|10"},
    {"CHALLAN",   nullptr, Action::Return, "Approval Issue|11;Approval Receipt|4;Stock Transfer|5"},
    {"SLVOUCHER", nullptr, Action::Return, "Sale Voucher|27;Purchase Voucher|28"},
    {"SRVOUCHER", nullptr, Action::Return, "Sale Return Voucher|29;Purchase Return Voucher|30"},
    {"VOUCHER",   nullptr, Action::Return, "Payment|19;Receipt|14"},
    {"JOURNAL",   nullptr, Action::Return, "Journal|16;Contra|15"},
    {"NOTE",      nullptr, Action::Return, "Debit Note|17;Credit Note|18"},
};
// clang-format on

const Mode* ModeOf(const QString& formType)
{
    // The comparison is exact; it works for any letter case given by a caller because setFormType
    // stores capitals. An unknown form type gives null, which both callers test for.
    for (const Mode& mode : Modes)
        if (formType == QLatin1String(mode.formType))
            return &mode;
    return nullptr;
}

} // namespace

frmOptions::frmOptions(QWidget* owner) : frmEntryDialog(owner, "frmOptions", DesignWidth, DesignHeight, false)
{
    setWindowTitle(QStringLiteral("Party Information"));
    m_field = modPickListField::Make(this, 0, FieldWidth);
    m_field->setGeometry(TwipRect(150, 165, FieldWidth, 300));
    m_field->installEventFilter(this);
    m_list = vsfSmartCombo(0);
    m_list->setFont(QFont(QStringLiteral("Courier New")));
    m_list->setFixedHeight(1470 / Twips);
    // The tag goes with the height: 5 * 285 + 45 is the 1470 above, and the query mode sets 12 *
    // 285 + 45 together with a tag of 12. Change the two together.
    m_list->setTag(QStringLiteral("5"));
    m_show = AddButton(0, QStringLiteral("&Show"), TwipRect(660, 1710, 1200, 420));
    m_show->setObjectName(QStringLiteral("cmdSmartButton"));
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setGeometry(TwipRect(0, DesignHeight - StatusHeight, DesignWidth, StatusHeight));
    setTabOrder(m_field, m_show);
    // Enter in the field chooses the row it shows (or the one highlighted in its list).
    connect(m_field, &SmartTextBox::KeyDown, this, [this](int& KeyCode, int) {
        if (KeyCode == 13) {
            // KeyCode is a reference, so the 0 goes back to the field that sent the signal and
            // marks Enter as used.
            KeyCode = 0;
            Choose();
        }
    });
}

void frmOptions::AddValue(const QString& row)
{
    m_list->AddItem(row);
}

QStringList frmOptions::QueryVoucherTypes()
{
    // The house-keeping's types (by name, letter case counting); " ALL" stays first by its
    // place, whatever the names are.
    // Only the types the query list can show: a carrier invoice has no list of its own there.
    QStringList rows;
    frmDisplayQuery::FormTypeInfo info;
    // The type number is the last cell of the row. Only the result of FormTypeOf matters here;
    // info is just the place it needs for its output.
    for (const QString& row : frmHouseVoucherReOrder::VoucherTypes())
        if (frmDisplayQuery::FormTypeOf(row.section(QLatin1Char('|'), -1).toInt(), info))
            rows << row;
    // Added after the filter, so the row with type 0 doesn't have to pass FormTypeOf.
    rows.prepend(QString(QChar(20)) + QStringLiteral(" ALL|0"));
    return rows;
}

void frmOptions::Load()
{
    if (m_loaded)
        return;
    // Set before the work starts, so a layout that fails is reported once and not tried again. A
    // second run would also widen the query window by another 500 twips and lengthen it by 1700.
    m_loaded = true;
    try {
        CheckFormType();
    } catch (...) {
        modGloble::ReportError(Module, QStringLiteral("CheckFormType"));
    }
}

void frmOptions::CheckFormType()
{
    m_list->Clear();
    m_list->setCols(2);
    // Column 1 holds the number belonging to each row; at width 0 it stays out of sight but Choose
    // can still read it.
    m_list->setColWidth(1, 0);
    const Mode* mode = ModeOf(m_formType);
    if (!mode) {
        // An unknown form type gets two empty rows. Choosing one does nothing, because Choose also
        // finds no mode.
        m_list->AddItem(QString());
        m_list->AddItem(QString());
        return;
    }
    if (mode->caption)
        setWindowTitle(QString::fromLatin1(mode->caption));
    if (mode->action != Action::Query) {
        for (const QString& row : QString::fromLatin1(mode->rows).split(QLatin1Char(';')))
            AddValue(row);
        m_list->setColWidth(0, FieldWidth);
        return;
    }
    // The voucher types: a wider window, a taller list, the button lower and centred.
    SetClientTwips(WidthTwips() + 500, HeightTwips() + 1700);
    m_field->setFixedWidth((FieldWidth + 500) / Twips);
    m_list->setFixedSize(m_field->width(), (12 * 285 + 45) / Twips);
    m_list->setTag(QStringLiteral("12"));
    // The window has its new size by now, so width() centres the button for the wider form. It
    // moves down by the same 1700 twips the window grew.
    m_show->move(width() / 2 - m_show->width() / 2, m_show->y() + 1700 / Twips);
    m_statusBar->setGeometry(TwipRect(0, HeightTwips() - StatusHeight, WidthTwips(), StatusHeight));
    modPickListField::Fill(m_list, QueryVoucherTypes(), FieldWidth + 500);
}

void frmOptions::showEvent(QShowEvent* event)
{
    // The layout comes before the base class shows the window, so the size and rows of the mode
    // are in place by then.
    Load();
    frmEntryDialog::showEvent(event);
    modPickListField::PlaceLists(this);
    if (!m_field->isHidden())
        m_field->setFocus(Qt::OtherFocusReason);
}

// Returns true even when Choose found no valid row and did nothing.
bool frmOptions::ConfirmCommand()
{
    Choose();
    return true;
}

void frmOptions::Choose()
{
    const Mode* mode = ModeOf(m_formType);
    const int row = m_list->Row();
    // Besides a missing mode or row, this stops a second choice while the window opened by the
    // first is still being dealt with.
    if (!mode || m_choosing || row < 0 || row >= m_list->Rows())
        return;
    const QString text = m_list->TextMatrix(row, 0);
    const QString number = m_list->TextMatrix(row, 1);
    try {
        if (mode->action == Action::Return) {
            m_value1 = text;
            // The result is one byte; the numbers in the table go up to 30 and fit.
            m_value2 = quint8(number.toUInt());
            accept();
            return;
        }
        m_choosing = true;
        // The dialog may be destroyed while the other window is open. The pointer then turns null
        // and the code below returns before it touches a member.
        const QPointer<frmOptions> alive = this;
        if (mode->action == Action::Query) {
            const int formType = number.toInt();
            // A kind the company's settings switch off is told as such, not as a right the
            // user lacks.
            const clsCompany* company = OpenCompany();
            // Without an open company there are no settings to ask, and the text stays empty as
            // for a type that is in use.
            const QString off = company ? modGloble::VoucherTypeSwitchedOff(*company, formType) : QString();
            if (!off.isEmpty()) {
                modGloble::ShowMessage(QStringLiteral("%1 vouchers are not in use in this company: %2 is switched off.")
                                           .arg(text.trimmed(), off),
                                       clsInformation::IconWarning, clsInformation::StyleOk);
                // Refused: back in the field with the name selected, for another to be typed.
                m_choosing = false;
                m_list->setRow(row);
                m_field->setText(text.trimmed());
                m_field->setFocus(Qt::OtherFocusReason);
                m_field->selectAll();
                return;
            } else if (modWindowRights::MayOpen(QStringLiteral("frmOptionsQuery"), formType)) {
                // Clears the answer of an earlier modal window, so that an old "ESC" isn't taken
                // for the answer of this one.
                modGloble::setModalResultText(QString());
                QVariantMap properties{{QStringLiteral("VoucherString"), text}, {QStringLiteral("FormType"), formType}};
                clsWindowOpener::Open(QStringLiteral("frmOptionsQuery"), properties, this);
            }
        } else {
            // Told cleanly where the analysis options are not available.
            QVariantMap properties{{QStringLiteral("FormType"), m_formType}, {QStringLiteral("Value1"), text}};
            clsWindowOpener::Open(QStringLiteral("frmOptionsSalePurcAnal"), properties, this,
                                  windowTitle() + QStringLiteral(" - ") + text);
        }
        if (!alive)
            return;
        m_choosing = false;
        // Also reached when MayOpen refused and no window was opened; the chosen row is put back
        // in the same way.
        AfterChild(row);
    } catch (...) {
        // Without this reset the guard at the top would ignore every later choice.
        m_choosing = false;
        modGloble::ReportError(Module, QStringLiteral("txtSmartCombo_KeyDown"));
    }
}

void frmOptions::AfterChild(int row)
{
    // Back with the row chosen last in the field and the button ready to open it again.
    m_list->setRow(row);
    m_list->hide();
    m_field->setText(m_list->TextMatrix(row, 0).trimmed());
    m_show->setFocus(Qt::OtherFocusReason);
}

// Catches Esc before the watched field sees it. The answer text is set before reject, so it is
// there for the caller once the dialog closes, and returning true keeps the key from being handled
// a second time.
bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        modGloble::setModalResultText(QStringLiteral("ESC"));
        reject();
        return true;
    }
    return frmEntryDialog::eventFilter(watched, event);
}
