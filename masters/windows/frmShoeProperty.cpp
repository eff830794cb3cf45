/*
 * Edits one master of a kind chosen by the form type (shade, size or sole), with bar code, month
 * and price fields that depend on the open company's settings. The constructor builds every field
 * as for a shade; PrepareWindow then refits captions, proposals and visibility once the form type
 * is known. The visibility it sets also steers the later steps: the save's checks and
 * ControlToClass ask BarCodeShown before they read the bar code. That number has no binding, so
 * ClassToControl and ControlToClass carry it by hand, while the months and the price travel
 * through their bindings.
 */
#include "frmShoeProperty.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsDateEntry.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modEntryFunction.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <limits>

namespace {

constexpr int NameLength = 40;
// Bar code format masters: their CM3 and CM4 give the longest shade and size numbers.
constexpr int BarCodeFormat = 61;

// Null when no company is open; callers test for it and then treat the optional features as
// switched off.
std::shared_ptr<clsConfigFeatureInventory> Inventory()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory() : nullptr;
}

// Any type other than size and sole gets the shade label. With no company open the label is empty,
// and the captions built from it keep only their fixed words.
QString KindLabel(int formType)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    if (!labels)
        return QString();
    switch (formType) {
    case clsShoePropertyMaster::Size: return labels->Label7();
    case clsShoePropertyMaster::Sole: return labels->Label5();
    default: return labels->Label6();
    }
}

// Built afresh from the Kind defaults on each call, so assigning it over the window's Kind leaves
// nothing behind from the kind set before. The master type given here also limits the name checks
// to masters of the same kind.
frmMasterWindow::Kind ShoeKind(int formType)
{
    frmMasterWindow::Kind kind;
    kind.masterType = formType;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    const QString label = KindLabel(formType);
    kind.addCaption = label + QStringLiteral(" Master - Add");
    kind.modifyCaption = label + QStringLiteral(" Master - Modify");
    kind.takenIconAtSave = clsInformation::IconStop;
    // The opener hears of every modification as of a rename.
    kind.renamed = frmMasterWindow::Renamed::Always;
    kind.deleteKeys = true;
    kind.listFromSubForm = true;
    return kind;
}

// A month box's month; invalid when it holds no date.
QDate MonthOf(const SmartTextBox& box)
{
    QString text = box.Text();
    if (text.trimmed().isEmpty() || !clsDateEntry::Validate(text, true))
        return QDate();
    // Moved to the first of the month so that comparisons go by month alone: any day in May 2025
    // becomes 1 May 2025.
    const QDate date = clsDateEntry::Read(text, true);
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

QString PresentMonth()
{
    return QDate::currentDate().toString(QStringLiteral("MM-yyyy"));
}

} // namespace

frmShoeProperty::frmShoeProperty(QWidget* parent)
    : frmMasterWindow(parent, "frmShoeProperty", ShoeKind(clsShoePropertyMaster::Shade), "objShoeProperty"),
      m_record(std::make_unique<clsShoePropertyMaster>())
{
    // The heading and the name caption start empty because the kind isn't settled yet;
    // PrepareWindow fills both.
    AddHeading(QString(), HeadingIndex);
    AddName(Name, QString(), 0, Name)->setMaxLength(NameLength);
    SmartTextBox* barCode = AddText(BarCode, QStringLiteral("Bar Code"), QStringLiteral("NN"), 0, BarCode);
    connect(barCode, &SmartTextBox::Validate, this, &frmShoeProperty::BarCodeCheck);
    const struct
    {
        Field index;
        const char* caption;
        const char* column;
    } months[] = {{MfgDate, "Mfg Date(DD/YY)", "S1"}, {ExpDate, "Exp Date(DD/YY)", "S2"}};
    for (const auto& month : months) {
        SmartTextBox* box = AddText(month.index, QString::fromLatin1(month.caption), QStringLiteral("A1"), 0,
                                    month.index, 7);
        Bind(box, month.column, Entry::Text);
        ClearForNext(box);
        // The handler runs after the local array is gone, so it keeps its own copy of the index.
        const int index = month.index;
        connect(box, &SmartTextBox::Validate, this, [this, index](bool& Cancel) { MonthCheck(index, Cancel); });
    }
    // A new master's expiry month starts as its manufacturing month.
    connect(Text(MfgDate), &SmartTextBox::LostFocus, this, [this] {
        // Happens each time the manufacturing month is left, so returning to it replaces an expiry
        // already typed. With a nonzero Code the expiry stays as it is.
        if (Code() == 0)
            Text(ExpDate)->setText(Text(MfgDate)->Text());
    });
    SmartTextBox* price = AddText(MRP, QStringLiteral("M.R.P."), QStringLiteral("C"), 0, MRP);
    Bind(price, "D1");
    modEntryFunction::Let(*price, 0.0);
    ClearForNext(price);
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, Discontinue, true);
    Finish();
}

frmShoeProperty::~frmShoeProperty() = default;

void frmShoeProperty::PrepareWindow()
{
    // Must come before the base sets the caption and loads the record, since both depend on the
    // kind; the constructor could only assume a shade.
    EditKind() = ShoeKind(m_formType);
    m_record->setMasterType1(m_formType);
    const QString label = KindLabel(m_formType);
    Label(Name)->setText(label);
    Label(HeadingIndex)->setText((Name1().isEmpty() ? QStringLiteral("Add ") : QStringLiteral("Modify ")) + label);

    const auto inventory = Inventory();
    const bool shade = m_formType == clsShoePropertyMaster::Shade;
    const bool months = shade && inventory && inventory->MfgExpDateShade();
    const bool price = shade && inventory && inventory->MRPforShade();
    for (int index : {int(MfgDate), int(ExpDate)}) {
        Label(index)->setVisible(months);
        Text(index)->setVisible(months);
        // A box is bound even while hidden, so a size or sole gets an empty text here rather than
        // a month that would be stored with it.
        Text(index)->setText(shade ? PresentMonth() : QString());
    }
    Label(MRP)->setVisible(price);
    Text(MRP)->setVisible(price);

    // The box shows only where the number is typed by hand; a generated one is assigned in
    // ControlToClass. Soles never show it.
    const bool barCode = inventory && !inventory->AutoGenrateBarCode() && inventory->InvoiceBarCode() &&
                         m_formType != clsShoePropertyMaster::Sole;
    Label(BarCode)->setVisible(barCode);
    Text(BarCode)->setVisible(barCode);
    // The bar code format gives the longest number of a shade or size.
    int longest = 0;
    if (m_formType != clsShoePropertyMaster::Sole)
        longest = MasterObject()
                      .GetCustomFieldValue(QStringLiteral("Master"),
                                           m_formType == clsShoePropertyMaster::Shade ? QStringLiteral("max(CM3)")
                                                                                      : QStringLiteral("max(CM4)"),
                                           QStringLiteral("MasterType = %1").arg(BarCodeFormat))
                      .toInt();
    // No format: no limit.
    Text(BarCode)->setMaxLength(longest);
}

bool frmShoeProperty::BarCodeShown() const
{
    // Asks isHidden rather than isVisible, because a child widget counts as not visible until its
    // window is on screen, even when nobody hid it.
    return !Text(BarCode)->isHidden();
}

// Reads only the leading digits: "12A5" gives 12, while an empty text or one starting with a
// letter gives 0, which the checks refuse.
qint64 frmShoeProperty::TypedBarCode() const
{
    const QString text = Text(BarCode)->Text().trimmed();
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    // Beyond any bar code: refused by the range check rather than wrapped round.
    return digits > 12 ? std::numeric_limits<qint64>::max() : text.left(digits).toLongLong();
}

void frmShoeProperty::BarCodeCheck(bool& Cancel)
{
    if (TypedBarCode() != 0)
        return;
    Tell(QStringLiteral("Bar Code Must Be Non Zero"), clsInformation::IconStop);
    Cancel = true;
}

// An empty month passes, and the manufacturing month is checked for its form only. An expiry is
// compared with the manufacturing month if there is one, and may equal it.
void frmShoeProperty::MonthCheck(int index, bool& Cancel)
{
    SmartTextBox* box = Text(index);
    if (box->Text().trimmed().isEmpty())
        return;
    if (!modEntryFunction::ValidateDate(*box)) {
        Cancel = true;
        return;
    }
    if (index != ExpDate)
        return;
    const QDate expiry = MonthOf(*box);
    const QDate made = MonthOf(*Text(MfgDate));
    if (made.isValid()) {
        if (made > expiry) {
            Tell(QStringLiteral("Expiry Date Must Be \r\nGreter then Mfg Date"), clsInformation::IconStop);
            Cancel = true;
        }
        return;
    }
    // Without a manufacturing month the expiry must lie after the present month: during June 2025,
    // 06-2025 is refused and 07-2025 passes.
    const QDate today = QDate::currentDate();
    if (expiry <= QDate(today.year(), today.month(), 1)) {
        Tell(QStringLiteral("Expiry Date Must Be \r\nGreter then ") + PresentMonth(), clsInformation::IconStop);
        Cancel = true;
    }
}

bool frmShoeProperty::ValidateBeforeNameLookUp()
{
    // A bar code of 0 is told before a name that another master has.
    if (!BarCodeShown() || TypedBarCode() != 0)
        return true;
    Tell(QStringLiteral("Bar Code Must Be Non Zero"), clsInformation::IconStop);
    Text(BarCode)->setFocus();
    return false;
}

// Zero isn't tested here, as ValidateBeforeNameLookUp has already refused it. The range comes
// first, so the number is narrowed to long for the duplicate check only when it is within the
// limit.
bool frmShoeProperty::ValidateKind()
{
    if (!BarCodeShown())
        return true;
    const qint64 number = TypedBarCode();
    QString refusal;
    if (number > clsShoePropertyMaster::MaxBarCode)
        refusal = QStringLiteral("Bar Code Must Be Between 1 And %1").arg(clsShoePropertyMaster::MaxBarCode);
    // A new master is checked against every master of its kind, also right after an add.
    else if (!clsShoePropertyMaster::IsValidBarCode(long(number), WindowMode() == AddMode ? 0 : m_record->Code(),
                                                     m_formType))
        refusal = QStringLiteral("Bar Code Not Duplicate");
    if (refusal.isEmpty())
        return true;
    Tell(refusal, clsInformation::IconStop);
    Text(BarCode)->setFocus();
    return false;
}

void frmShoeProperty::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    modEntryFunction::TextBox_Let(*Text(BarCode), qlonglong(m_record->BarCode()));
    NameField()->setFocus();
}

bool frmShoeProperty::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    const auto inventory = Inventory();
    if (inventory && inventory->AutoGenrateBarCode()) {
        // Inside the save: the next number of the kind as stored now.
        if (WindowMode() == AddMode)
            m_record->setBarCode(long(DataManager().Ado().GetMax(QStringLiteral("Master"), QStringLiteral("I5"),
                                                                  QStringLiteral("MasterType = %1").arg(m_formType))) +
                                 1);
    } else if (BarCodeShown()) {
        // Capped at one past the limit before narrowing to long, which has 32 bits on Windows: a
        // huge number stays out of range instead of wrapping into an acceptable one.
        m_record->setBarCode(long(std::min<qint64>(TypedBarCode(), clsShoePropertyMaster::MaxBarCode + 1)));
    } else if (WindowMode() == AddMode) {
        // With no box and no generated number a new master stores 0; a modified one keeps the
        // number it was loaded with.
        m_record->setBarCode(0);
    }
    // The hidden boxes of a shade still hold the proposed present month, so the dates are blanked
    // after the base has copied the fields.
    if (!inventory || !inventory->MfgExpDateShade()) {
        m_record->setMfgDate(QString());
        m_record->setExpDate(QString());
    }
    return true;
}

bool frmShoeProperty::WindowKey(QKeyEvent* event)
{
    // Shift is left out of the mask. Home and End page only with Ctrl or Alt and otherwise go on
    // to the base, while Page Down and Page Up work with or without them.
    const Qt::KeyboardModifiers shift = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (WindowMode() == ModifyMode) {
        bool (clsRecord::*step)() = nullptr;
        if (shift != Qt::NoModifier && event->key() == Qt::Key_Home)
            step = &clsRecord::GetFirst;
        else if (shift != Qt::NoModifier && event->key() == Qt::Key_End)
            step = &clsRecord::GetLast;
        else if (event->key() == Qt::Key_PageDown)
            step = &clsRecord::GetNext;
        else if (event->key() == Qt::Key_PageUp)
            step = &clsRecord::GetPrevious;
        if (step) {
            (m_record.get()->*step)();
            return true;
        }
        // The master list is for adding only.
        if (event->key() == Qt::Key_F5)
            return true;
    }
    return frmMasterWindow::WindowKey(event);
}
