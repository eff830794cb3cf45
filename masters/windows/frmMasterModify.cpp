/*
 * Runs a one-field picker that hands the chosen master to its own window and then brings itself up
 * to date with what was done there. The number in m_formType drives everything: it finds the
 * caption and width in a static table and goes into the rights question, the list query and the
 * choice of window. The properties have to be set before the first show, since showEvent loads the
 * list once. Results come back through the saved name and saved mode in modGloble: both are reset
 * before a master window opens, and AfterMasterWindow reads them when Open returns.
 */
#include "frmMasterModify.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMasterListRows.h"
#include "clsMasterPickList.h"
#include "clsWindowOpener.h"
#include "db/dbRecordset.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr int kField = 0;
// These sizes are twips, not pixels. They are divided by Twips where a Qt call wants pixels, and
// pixel widths are multiplied by it again for setColWidth.
constexpr int DesignWidth = 6000;
constexpr int NarrowWidth = 4005;
constexpr int DesignHeight = 3600;
constexpr int FieldTop = 300;
constexpr int Margin = 250;

// What the picker itself needs to know of a kind; the window to open comes from clsMasterListRows
// instead.
struct Kind
{
    int formType;
    const char* caption; // around the label when label is set: "Select " + label + caption
    // Getter for a word taken from the company's label settings; null when caption is already the
    // whole text.
    QString (clsConfigInvLabel::*label)() const;
    // True shrinks the window to NarrowWidth; false leaves the width given in the constructor.
    bool narrow;
};

// Looked up by formType, so the order is free but a number must stand here once: the first match
// wins. A kind without a row gets no caption, yet CheckFormType still loads its list.
const Kind kKinds[] = {
    {1, "Select Account Group", nullptr, false},
    {2, "Select Account", nullptr, false},
    {5, "Select Item Group", nullptr, false},
    {6, "Select Item", nullptr, false},
    {8, "Select Unit", nullptr, true},
    {9, "Select Bill Sundry", nullptr, true},
    {10, "Select Material Center Group", nullptr, false},
    {11, "Select Material Center", nullptr, false},
    {12, "Select ST Form", nullptr, true},
    {13, "Select Sale Type", nullptr, true},
    {14, "Select Purchase Type", nullptr, true},
    {51, "Select Size For Modify", nullptr, true},
    {52, "Select Shade For Modify", nullptr, true},
    {53, " For Modify", &clsConfigInvLabel::Label5, true},
    {61, "Select BarCode for Modify", nullptr, true},
    {101, "Select Product Company For Modify", nullptr, false},
    {102, "Select Product Type For Modify", nullptr, false},
    {103, "Select Product Style For Modify", nullptr, true},
    {104, " For Modify", &clsConfigInvLabel::Label1, false},
    {105, "Select Region /City /Area For Modify", nullptr, true},
    {106, "Select Employee Group For Modify", nullptr, false},
    {107, "Select Employee For Modify", nullptr, false},
    {108, "Select Customer Category For Modify", nullptr, false},
    {109, "Select Customer For Modify", nullptr, false},
    {110, "Select Document Format for Modify", nullptr, true},
};

// The pointer leads into the static table, so it stays valid and is not to be deleted. Callers
// must test for null, the answer for an unlisted number.
const Kind* KindOf(int formType)
{
    for (const Kind& kind : kKinds)
        if (kind.formType == formType)
            return &kind;
    return nullptr;
}

} // namespace

frmMasterModify::frmMasterModify(QWidget* owner)
    : frmEntryDialog(owner, "frmMasterModify", DesignWidth, DesignHeight, false)
{
    setWindowTitle(QStringLiteral("Master Modify"));
    // The field starts 5500 twips wide, 6000 less a margin of 250 on both sides; CheckFormType
    // sizes it again once the kind is known.
    SmartTextBox* field =
        AddCombo(kField, TwipRect(Margin, FieldTop, DesignWidth - 2 * Margin, 300), DesignHeight - FieldTop - 700, 10);
    field->setFamily(EntryFamily::DataCombo);
    QFont courier(QStringLiteral("Courier New"));
    vsfSmartCombo(kField)->setFont(courier);
    // keyCode comes by reference: setting it to 0 marks the key as used. Exceptions are caught
    // here because they must not travel through Qt's event handling.
    connect(field, &SmartTextBox::KeyDown, this, [this](int& keyCode, int shift) {
        try {
            SmartTextBox& box = *txtSmartCombo(kField);
            SmartComboList& list = *vsfSmartCombo(kField);
            if (keyCode == 13) {
                // Enter without a valid choice is swallowed and opens nothing.
                if (modEntryFunction::DataCombo_Get(box, list).isEmpty()) {
                    keyCode = 0;
                    return;
                }
                modEntryFunction::DataCombo_Let(box, list, list.TextMatrix(list.Row(), 2));
                // The key is spent on the window it opened: the field is left as that window's
                // going left it, the name chosen there to be typed over.
                keyCode = 0;
                DislayMaster();
            } else if (keyCode == 114 || (keyCode == 67 && shift == 4)) {
                // Cleared before the call, so F3 or Alt+C is spent even when CreateMaster stops at
                // the rights question.
                keyCode = 0;
                CreateMaster();
            }
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("Form_KeyDown"));
        }
    });
    // Emptying the field drops the list open again. The focus test keeps a text change made while
    // the focus is elsewhere from doing so.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && txtSmartCombo(kField)->hasFocus())
            vsfSmartCombo(kField)->ShowList();
    });
}

frmMasterModify::~frmMasterModify() = default;

QString frmMasterModify::CaptionOf(int formType)
{
    const Kind* kind = KindOf(formType);
    if (!kind)
        return QString();
    if (!kind->label)
        return QString::fromLatin1(kind->caption);
    // Without an open company or its label settings the word is simply empty. A Label5 of "Finish"
    // turns kind 53 into "Select Finish For Modify".
    const clsCompany* company = OpenCompany();
    const QString label = company && company->ConfigInvLabel() ? ((*company->ConfigInvLabel()).*kind->label)() : QString();
    return QStringLiteral("Select ") + label + QString::fromLatin1(kind->caption);
}

bool frmMasterModify::LedgerMode() const
{
    // Both parts are needed, and the comparison is case-sensitive: "LEDGER" with another kind than
    // 2 changes nothing.
    return m_formType == 2 && m_reportType == QLatin1String("LEDGER");
}

void frmMasterModify::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (m_setUp)
        return;
    // Set before the right is asked, so a later show neither asks nor loads again, even after a
    // refusal.
    m_setUp = true;
    if (!RightGivenOnShow(*this))
        return;
    CheckFormType();
    txtSmartCombo(kField)->setFocus();
}

bool frmMasterModify::AskRight()
{
    // An account opened in its monthly summary is a report: the summary asks its own right.
    return LedgerMode() || modWindowRights::MayMaster(m_formType, QString(), modWindowRights::Action::Modify);
}

void frmMasterModify::CheckFormType()
{
    try {
        const Kind* kind = KindOf(m_formType);
        if (kind) {
            setWindowTitle(CaptionOf(m_formType));
            if (kind->narrow)
                setFixedWidth(NarrowWidth / Twips);
        }
        LoadList();
        // Measured after setFixedWidth, so a narrow kind gets a field that fits: about 4005 - 500
        // = 3505 twips.
        const int width = this->width() - 500 / Twips;
        txtSmartCombo(kField)->resize(width, txtSmartCombo(kField)->height());
        vsfSmartCombo(kField)->resize(width, vsfSmartCombo(kField)->height());
        // Column 0 takes the full width because LoadList has reduced the others to nothing.
        vsfSmartCombo(kField)->setColWidth(0, width * Twips);
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
}

void frmMasterModify::LoadList()
{
    clsMaster::Conditions filter;
    // A group number of 0 means no filter; any other value keeps only masters whose ParentGrp
    // equals it.
    if (m_numFlag != 0)
        filter << clsMaster::Condition{QStringLiteral("ParentGrp"), m_numFlag};
    m_rows = clsMasterPickList().Load(3, m_formType, clsMasterPickList::Groups::All, filter);
    SmartComboList& list = *vsfSmartCombo(kField);
    modPickListFill::Fill(list, m_rows);
    // Zero width hides these columns without losing their text: DislayMaster still reads the code
    // from column 1 and the name from column 2.
    for (int col = 1; col < list.Cols(); ++col)
        list.setColWidth(col, 0);
}

void frmMasterModify::DislayMaster()
{
    try {
        SmartComboList& list = *vsfSmartCombo(kField);
        const int row = list.Row();
        // The list may have no current row, for instance when it is empty; then nothing is opened.
        if (row < 0 || row >= list.Rows())
            return;
        // Column 2 is preferred over the visible text of column 0, which is used only when column
        // 2 is empty.
        const QString name = list.TextMatrix(row, 2).isEmpty() ? list.TextMatrix(row, 0) : list.TextMatrix(row, 2);
        const int code = list.TextMatrix(row, 1).trimmed().toInt();
        // The summary is opened and left at that: the saved name and mode are not touched and the
        // list is not read again.
        if (LedgerMode()) {
            QVariantMap properties{{QStringLiteral("FormType"), 3},
                                   {QStringLiteral("AccountName"), name},
                                   {QStringLiteral("AccountCode"), code}};
            clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), properties, this,
                                  QStringLiteral("Account Summary"));
            return;
        }
        const clsMasterListRows::Window window = clsMasterListRows::MasterWindow(m_formType, QString(), m_numFlag, true);
        // An empty window name means there is nothing to open for this kind.
        if (window.name.isEmpty() || !modWindowRights::MayOpen(QStringLiteral("frmMasterModify"), m_formType))
            return;
        QVariantMap properties = window.properties;
        properties.insert(QStringLiteral("SubForm"), true);
        properties.insert(QStringLiteral("Name1"), name);
        properties.insert(QStringLiteral("Code"), code);
        // Reset before opening, or the result of an earlier window would be taken for this one's.
        // Mode 0 afterwards means that nothing was saved or deleted.
        modGloble::setSavedMasterName(QString());
        modGloble::setSavedMasterMode(0);
        clsWindowOpener::Open(window.name, properties, this, windowTitle());
        AfterMasterWindow(false);
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("DislayMaster"));
    }
}

// Passes neither Name1 nor Code, which is what makes the master window start empty. Exceptions are
// left to the key handler that calls it.
void frmMasterModify::CreateMaster()
{
    const clsMasterListRows::Window window = clsMasterListRows::MasterWindow(m_formType, QString(), m_numFlag, true);
    // The right is asked for the window about to open, with its own FormType or -1 when it has
    // none, whereas DislayMaster asks under the picker's name.
    if (window.name.isEmpty() ||
        !modWindowRights::MayOpen(window.name, window.properties.value(QStringLiteral("FormType"), -1).toInt()))
        return;
    QVariantMap properties = window.properties;
    properties.insert(QStringLiteral("SubForm"), true);
    modGloble::setSavedMasterName(QString());
    modGloble::setSavedMasterMode(0);
    clsWindowOpener::Open(window.name, properties, this, windowTitle());
    AfterMasterWindow(true);
}

// Acts on the saved mode: 0 nothing done, 1 created, 2 altered, 3 deleted. A mode that does not
// fit the way the window was opened leaves list and field alone.
void frmMasterModify::AfterMasterWindow(bool created)
{
    SmartTextBox& box = *txtSmartCombo(kField);
    SmartComboList& list = *vsfSmartCombo(kField);
    const int mode = modGloble::SavedMasterMode();
    const QString saved = modGloble::SavedMasterName();
    if (mode == 0) {
        modEntryFunction::DataCombo_Let(box, list, box.text());
    } else if (created && mode == 1) {
        // The list is read before the field is set, so that the new name is already among its
        // rows.
        LoadList();
        modEntryFunction::DataCombo_Let(box, list, saved);
        list.ShowList();
    } else if (!created && mode == 2) {
        LoadList();
        modEntryFunction::DataCombo_Let(box, list, saved);
    } else if (!created && mode == 3) {
        LoadList();
        modEntryFunction::DataCombo_Let(box, list, QString());
    }
    // Emptied once used, so the name is not mistaken for the result of a later window.
    modGloble::setSavedMasterName(QString());
    clsWindowOpener::BackInFront(this, &box);
}

bool frmMasterModify::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == txtSmartCombo(kField)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Closes only on an empty field, and returning true keeps the key from going further. With
        // text in the field the base class handles the key.
        if ((key == Qt::Key_Escape || key == Qt::Key_F10) && txtSmartCombo(kField)->text().isEmpty()) {
            close();
            return true;
        }
    }
    return frmEntryDialog::eventFilter(watched, event);
}
