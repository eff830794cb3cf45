/*
 * Carries a master window from opening to closing. Derived windows add their fields in the
 * constructor, and the helpers remember the name, the alias and the fields to clear, which later
 * checks and clearing work from. On the first show the right is asked, then CheckFormType picks
 * the mode from m_name1, lets PrepareWindow adjust the window and opens the record. m_name1 and
 * m_loadedAlias keep the loaded texts, so that a master is not refused its own, and m_untouched
 * keeps a snapshot that shows whether quitting needs a question. A save in add mode empties the
 * window for the next master unless it is a sub form.
 */
#include "frmMasterWindow.h"

#include "modWindowRights.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "MasterKind.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsMasterRecord.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int NameLength = 150;
constexpr int AliasLength = 40;

// Decides how ClearControls empties a field: a plain text box, or a field of no family, is cleared
// directly, and the others go through Let.
bool IsPickList(const SmartTextBox* field)
{
    return field->Family() != EntryFamily::TextBox && field->Family() != EntryFamily::TextBox1 &&
           field->Family() != EntryFamily::None;
}

bool SameIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The caption is read for the base class before the kind is moved into m_kind, which holds because
// a base is initialised before the members.
frmMasterWindow::frmMasterWindow(QWidget* parent, const char* objectName, Kind kind, const char* recordName)
    : frmRecordWindow(parent, objectName, kind.addCaption, recordName), m_kind(std::move(kind))
{
    OfferDelete();
    if (m_kind.pageWithControl)
        setPagingModifier(Qt::ControlModifier);
    // The mode comes from the opener's properties, set after the window is made.
    setDeferredOpening(true);
}

frmMasterWindow::~frmMasterWindow() = default;

clsRecord* frmMasterWindow::Record()
{
    return MasterRecord();
}

qint64 frmMasterWindow::RecordCode()
{
    return Record()->ColumnValue(QStringLiteral("Code")).toLongLong();
}

QString frmMasterWindow::RecordText(const char* column)
{
    return Record()->ColumnValue(QString::fromLatin1(column)).toString();
}

void frmMasterWindow::Tell(const QString& text, int icon)
{
    modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

// ---- fields ---------------------------------------------------------------------------------

SmartTextBox* frmMasterWindow::AddName(int index, const QString& caption, int column, int row)
{
    // Remembering the field switches the name checks on: in a window that does not call AddName,
    // m_nameField stays null and ValidateFields skips them.
    m_nameField = AddText(index, caption, QStringLiteral("P"), column, row, NameLength);
    Bind(m_nameField, "Name");
    ClearForNext(m_nameField);
    connect(m_nameField, &SmartTextBox::Validate, this, &frmMasterWindow::NameFieldCheck);
    return m_nameField;
}

SmartTextBox* frmMasterWindow::AddAlias(int index, const QString& caption, int column, int row)
{
    // Remembered for the same reason as the name: without an alias field neither the save nor the
    // name check compares against one.
    m_aliasField = AddText(index, caption, QStringLiteral("P"), column, row, AliasLength);
    Bind(m_aliasField, "Alias");
    ClearForNext(m_aliasField);
    connect(m_aliasField, &SmartTextBox::Validate, this, &frmMasterWindow::AliasFieldCheck);
    return m_aliasField;
}

SmartTextBox* frmMasterWindow::AddPrintName(int index, const QString& caption, int column, int row)
{
    m_printNameField = AddText(index, caption, QStringLiteral("P"), column, row, NameLength);
    Bind(m_printNameField, "PrintName");
    ClearForNext(m_printNameField);
    return m_printNameField;
}

// With keptForNext the answer survives a save in add mode; otherwise ClearControls puts it back to
// No for the next master.
SmartTextBox* frmMasterWindow::AddDiscontinue(int index, const QString& caption, int column, int row, bool keptForNext)
{
    SmartTextBox* field = AddText(index, caption, QStringLiteral("Y"), column, row);
    if (keptForNext)
        modEntryFunction::TextBox_Let(*field, false);
    else
        ResetForNext(field, false);
    Bind(field, "B11");
    return field;
}

void frmMasterWindow::ProposeLastEntry(int index, const QString& entryOn, int masterType)
{
    // A setting that is blank or not a number converts to 0, and ProposeMaster then leaves the
    // field as it is.
    ProposeMaster(index, DataManager().GetEntryConfig(QStringLiteral("LastEntry"), entryOn).trimmed().toInt(),
                  masterType);
}

// A proposal is optional: with no such field, a code of 0 or a code that yields no name, nothing
// is changed and no message appears.
void frmMasterWindow::ProposeMaster(int index, qint32 code, int masterType)
{
    SmartTextBox* field = Combo(index);
    SmartComboList* list = List(index);
    if (!field || !list || code == 0)
        return;
    const QString name = MasterObject().GetMasterName(masterType, code);
    if (!name.isEmpty())
        modEntryFunction::DataCombo_Let(*field, *list, name);
}

// For fields that start the next master empty; ResetForNext is for those that start it with a
// value. A field in neither list keeps its entry.
void frmMasterWindow::ClearForNext(SmartTextBox* field)
{
    m_clearFields.push_back(field);
}

void frmMasterWindow::ResetForNext(SmartTextBox* field, const QVariant& value)
{
    // The value is shown at once as well as remembered, so the first master and the later ones
    // start alike.
    modEntryFunction::TextBox_Let(*field, value);
    m_resetFields.emplace_back(field, value);
}

SmartTextBox* frmMasterWindow::AddVoucherTypeList(int index, const QString& caption, int column, int row)
{
    SmartTextBox* field = AddListField(index, caption, EntryFamily::DataCombo, column, row, 2970);
    // An index of 0 or more also makes ValidateFields demand a voucher type and CheckFormType
    // preselect one.
    m_voucherTypeField = index;
    QList<QPair<QString, int>> types = modGloble::VoucherNameRows(modGloble::CurrentVoucherFeatures());
    std::stable_sort(types.begin(), types.end(), [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    // The accounting sales and purchase vouchers follow the sorted kinds, unsorted.
    if (const clsCompany* company = OpenCompany()) {
        const auto account = company->ConfigAccount();
        const auto inventory = company->ConfigInventory();
        // Types 27 and 28 need the sales and purchase voucher setting; 29 and 30 need that setting
        // and the return of goods too, so enabling returns alone adds nothing.
        if (account && account->MaintainSalesPurchVoucher()) {
            types << QPair<QString, int>{modGloble::VoucherTypeName(27), 27}
                  << QPair<QString, int>{modGloble::VoucherTypeName(28), 28};
            if (inventory && inventory->EnableReturnGoods())
                types << QPair<QString, int>{modGloble::VoucherTypeName(29), 29}
                      << QPair<QString, int>{modGloble::VoucherTypeName(30), 30};
        }
    }
    QList<QStringList> rows;
    // The name goes into column 0 and the number into column 1, which is where
    // PreselectVoucherType looks for it.
    for (const auto& [name, number] : types)
        rows << QStringList{name, QString::number(number)};
    FillPickRows(index, rows);
    return field;
}

// Without a type from the opener, or with one that is missing from the list, the field stays as it
// is and the list is not opened.
void frmMasterWindow::PreselectVoucherType()
{
    SmartTextBox* field = Combo(m_voucherTypeField);
    SmartComboList* list = List(m_voucherTypeField);
    if (!field || !list || m_vchType == 0)
        return;
    const QString number = QString::number(m_vchType);
    for (int row = 0; row < list->Rows(); ++row) {
        if (list->TextMatrix(row, 1) == number) {
            modEntryFunction::DataCombo_Let(*field, *list, list->TextMatrix(row, 0));
            // The window opens with the list showing on the type chosen.
            list->show();
            return;
        }
    }
}

// ---- the classification of an item ----------------------------------------------------------

namespace {

struct ClassificationLevel
{
    int masterType;
    const char* window;
    // A pointer to the getter, so that one function can read the right label for whichever level
    // it is given.
    QString (clsConfigInvLabel::*label)() const;
    const char* design;
};

// The order is a contract: the position here is added to firstIndex to find a field, picks the
// entry of the codes and names arrays, and decides the wording in ClassificationChosen.
const ClassificationLevel ClassificationLevels[] = {
    {MasterKind::Department, "frmMasterDepartment", &clsConfigInvLabel::Label1, "Department"},
    {MasterKind::Brand, "frmMasterProductCompany", &clsConfigInvLabel::Label2, "Brand/Comp"},
    {MasterKind::ProductType, "frmMasterProductType", &clsConfigInvLabel::Label3, "Prod Type"},
    {MasterKind::ProductStyle, "frmMasterProductStyle", &clsConfigInvLabel::Label4, "Prod Style"},
};

// The built-in caption is used when no company is open, when it has no label settings, or when its
// label is empty.
QString LevelLabel(const ClassificationLevel& level)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    const QString text = labels ? ((*labels).*level.label)() : QString();
    return text.isEmpty() ? QString::fromLatin1(level.design) : text;
}

} // namespace

QString frmMasterWindow::NoneText()
{
    // The text begins with a control character, so a plainly typed "None" is not equal to it. The
    // lists and ShowClassification both take it from here and therefore match.
    return QString(QChar(20)) + QStringLiteral(" None");
}

// Takes four consecutive indexes and rows: with firstIndex 5 the fields are 5 to 8, so the caller
// must leave those numbers free.
void frmMasterWindow::AddClassificationLists(int firstIndex, int column, int firstRow, int widthTwips)
{
    for (int level = 0; level < 4; ++level) {
        const ClassificationLevel& c = ClassificationLevels[level];
        const int index = firstIndex + level;
        AddMasterList(index, LevelLabel(c), c.masterType, 5, column, firstRow + level, widthTwips);
        setMasterListRows(index, c.masterType, clsMasterPickList::Groups::All,
                          {NoneText(), QStringLiteral("0"), NoneText(), QString(), QString()});
        OfferMaster(index, QString::fromLatin1(c.window));
        // A box the user empties holds no choice: it is not left until one is made, and never
        // takes back the choice it held before.
        SmartTextBox* field = Combo(index);
        // The focus test limits this to emptying by the user; a text emptied by code while the
        // focus is elsewhere leaves the list's row alone.
        connect(field, &QLineEdit::textChanged, this, [this, field, index](const QString& text) {
            if (text.isEmpty() && field->hasFocus())
                List(index)->setRow(-1);
        });
    }
}

void frmMasterWindow::ShowClassification(int firstIndex, const long (&codes)[4], const QString (&names)[4])
{
    for (int level = 0; level < 4; ++level) {
        // The name decides, not the code: an empty name is shown as none with code 0, whatever
        // code came with it.
        if (names[level].isEmpty())
            ShowStoredMaster(firstIndex + level, 0, NoneText());
        else
            ShowStoredMaster(firstIndex + level, codes[level], names[level]);
    }
}

qint64 frmMasterWindow::ClassificationCode(int firstIndex, int level, qint64 stored) const
{
    return StoredOrPickedCode(firstIndex + level, stored);
}

bool frmMasterWindow::ClassificationChosen(int firstIndex)
{
    for (int level = 0; level < 4; ++level) {
        SmartTextBox* field = Combo(firstIndex + level);
        // A hidden level is not asked for, and the none entry counts as an answer because its text
        // is not empty. Only a truly empty visible box is refused.
        if (field->isHidden() || !field->Text().isEmpty())
            continue;
        // The first two levels are named by the company's own label, the last two by fixed words.
        const QString refusal = level < 2 ? LevelLabel(ClassificationLevels[level]) + QStringLiteral(" Must Be Enter")
                                : level == 2 ? QStringLiteral("Product Type Name Must Be Enter")
                                             : QStringLiteral("Product Style Name Must Be Enter");
        Tell(refusal, clsInformation::IconStop);
        field->setFocus();
        return false;
    }
    return true;
}

// ---- opening --------------------------------------------------------------------------------

void frmMasterWindow::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        // Set before the load begins, so hiding and showing the window again does not load it a
        // second time over what was typed.
        m_loaded = true;
        // Without the right nothing is loaded, and the quit question is turned off so that closing
        // the window asks nothing.
        if (!RightGivenOnShow(*this)) {
            setConfirmQuit(false);
            frmRecordWindow::showEvent(event);
            return;
        }
        FormLoad();
        frmRecordWindow::showEvent(event);
        // The window's own choice of where the keys begin: the field its load gave the focus,
        // else the first field of its tab order, as the dialog gives it on showing.
        m_openedOn = focusWidget() != this ? focusWidget() : nullptr;
        // The focus chain is a ring, so coming back to the window itself means that no usable
        // field was found.
        for (QWidget* w = nextInFocusChain(); !m_openedOn && w && w != this; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
                m_openedOn = w;
        return;
    }
    frmRecordWindow::showEvent(event);
}

bool frmMasterWindow::AskRight()
{
    // The same test as in CheckFormType, so that the right asked for fits the mode the window will
    // open in; change the two together.
    const bool modify = m_kind.nameIsCode ? m_name1.trimmed().toLongLong() != 0 : !m_name1.isEmpty();
    return modWindowRights::MayMaster(RightMasterType(), objectName(),
                                      modify ? modWindowRights::Action::Modify : modWindowRights::Action::Add);
}

void frmMasterWindow::FormLoad()
{
    ShowBusy(QStringLiteral("Loading . . ."));
    CheckFormType();
    // 0 tells the opener that nothing was stored, and it stands if the window is closed without a
    // save. Saved writes 1 or 2 over it, Deleted 3.
    modGloble::setSavedMasterMode(0);
    HideBusy();
}

void frmMasterWindow::CheckFormType()
{
    try {
        const bool modify = m_kind.nameIsCode ? m_name1.trimmed().toLongLong() != 0 : !m_name1.isEmpty();
        const Mode mode = modify ? ModifyMode : AddMode;
        // Must precede PrepareWindow, where derived windows read the mode, for instance to disable
        // the units of a stored conversion.
        setMode(mode);
        if (!m_kind.listsBusyText.isEmpty())
            ShowBusy(m_kind.listsBusyText);
        PrepareWindow();
        setModifyPasswordOnAdd(m_kind.modifyPasswordOnAdd);
        setWindowTitle(modify && !m_kind.modifyCaption.isEmpty() ? m_kind.modifyCaption : m_kind.addCaption);
        if (modify) {
            clsRecord* record = Record();
            // The record is given its key before OpenInMode runs. With nameIsCode the text in
            // m_name1 is itself the code; otherwise the opener's code and name are both handed
            // over.
            record->setColumnValue(QStringLiteral("Code"),
                                   m_kind.nameIsCode ? m_name1.trimmed().toLongLong() : qlonglong(m_code));
            if (!m_kind.nameIsCode)
                record->setColumnValue(QStringLiteral("Name"), m_name1);
            StepBusy(QStringLiteral("Load Detail . . ."));
        }
        OpenInMode(mode);
        // Done after the record is opened, and in add mode alone: a stored master shows its own
        // voucher type.
        if (!modify && m_voucherTypeField >= 0)
            PreselectVoucherType();
        // There is nothing to delete while adding, and DisableDelete keeps the button off in
        // modify mode too.
        if (QPushButton* remove = DeleteButton())
            remove->setEnabled(modify && !m_disableDelete);
        setConfirmQuit(true);
        // Taken last, so that values loaded, proposed or preselected on opening do not count as
        // changes made by the user.
        MarkUntouched();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
    }
}

// ---- the record's events --------------------------------------------------------------------

bool frmMasterWindow::ShowsMaster() const
{
    return m_nameField && !m_nameField->Text().trimmed().isEmpty();
}

QString frmMasterWindow::NameForOpener() const
{
    return m_nameField ? m_nameField->Text().trimmed() : QString();
}

void frmMasterWindow::ClearControls()
{
    const auto clear = [](SmartTextBox* field) {
        if (IsPickList(field))
            modEntryFunction::Let(*field, QString());
        else
            field->clear();
    };
    // Remembered before the focus moves, because the last step has to look at this field again.
    auto* left = qobject_cast<SmartTextBox*>(focusWidget());
    ForgetStoredMasters();
    for (SmartTextBox* field : m_clearFields)
        clear(field);
    // Runs after the clearing, so a field in both lists ends with its value and not empty.
    for (const auto& [field, value] : m_resetFields)
        modEntryFunction::TextBox_Let(*field, value);
    if (m_openedOn && m_openedOn->isVisible() && m_openedOn->isEnabled())
        m_openedOn->setFocus();
    else if (m_nameField)
        m_nameField->setFocus();
    // The field the save was started in dresses its emptied text as the focus leaves it (an
    // amount shows "0.00"): the next master finds it empty all the same.
    const bool cleared = std::find(m_clearFields.begin(), m_clearFields.end(), left) != m_clearFields.end();
    // A field that is kept for the next master is not in the cleared list and so is not wiped,
    // even if the save was started in it.
    if (left && cleared && left != focusWidget())
        clear(left);
}

void frmMasterWindow::ClassToControl()
{
    // Paging: the master shown before goes, and the one loaded is what the checks compare with.
    if (ShowsMaster())
        ClearControls();
    // From here on the checks treat these texts as the master's own; if they were left from the
    // previous master, paging on would make an unchanged name look like a new one.
    m_name1 = m_kind.nameIsCode ? QString::number(RecordCode()) : RecordText("Name");
    m_loadedAlias = RecordText("Alias");
    frmRecordWindow::ClassToControl();
    MarkUntouched();
}

// Flattens the fields into one list of texts, so that two moments can be compared with a single
// inequality. The order depends on the widgets alone, which keeps equal positions comparable.
QStringList frmMasterWindow::FieldTexts() const
{
    // A number field shows its figure one way while it is edited and another once it is
    // left ("1500" and "1,500.00", "" and "0.00"): figures compare as numbers.
    const auto value = [](QString text) {
        text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool number = false;
        // "1,500.00" has lost its comma by now and becomes "1500", the same as a typed "1500"; an
        // empty field becomes "0", the same as "0.00".
        const double figure = text.toDouble(&number);
        if (text.isEmpty() || number)
            return QString::number(number ? figure : 0.0, 'g', 15);
        return text;
    };
    QStringList texts;
    for (const SmartTextBox* field : findChildren<SmartTextBox*>())
        texts << value(field->text());
    for (const QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        texts << box->toPlainText();
    for (const QTextEdit* box : findChildren<QTextEdit*>())
        texts << box->toPlainText();
    for (const QAbstractButton* box : findChildren<QAbstractButton*>())
        if (box->isCheckable())
            texts << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Cells are added one by one, so a row added to or removed from a grid with columns changes
    // the length of the list and counts as a change.
    for (const VSFlexGrid* grid : findChildren<VSFlexGrid*>())
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                texts << grid->TextMatrix(r, c);
    return texts;
}

void frmMasterWindow::MarkUntouched()
{
    m_untouched = FieldTexts();
}

bool frmMasterWindow::QuitNeedsQuestion() const
{
    // Compares contents and does not track keystrokes: a text that was altered and then put back
    // raises no question.
    return FieldTexts() != m_untouched;
}

bool frmMasterWindow::Taken(const QString& text)
{
    // The look-up answers with the code of the master holding the text, 0 if it is free. While
    // altering master 12, an answer of 12 is the master itself and is accepted, and 15 is refused;
    // while adding, a code other than 0 means taken.
    const qint32 code = MasterObject().ValidMasterName(m_kind.masterType, text);
    // The master being altered may take its own alias as its name.
    return code != 0 && !(WindowMode() == ModifyMode && code == RecordCode());
}

bool frmMasterWindow::NameTaken(const QString& text)
{
    return Taken(text);
}

bool frmMasterWindow::NameAcceptable(int emptyIcon)
{
    const QString name = modEntryFunction::TextBox_Get(*m_nameField).toString();
    if (name.isEmpty()) {
        Tell(m_kind.saveEmptyNameMessage.isEmpty() ? m_kind.emptyNameMessage : m_kind.saveEmptyNameMessage, emptyIcon);
        m_nameField->setFocus();
        return false;
    }
    // A derived check that must come before the look-up; its refusal ends the save without a
    // further message from here.
    if (!ValidateBeforeNameLookUp())
        return false;
    // An unchanged name, also one changed in case alone, is not looked up. In a window opened to
    // add, m_name1 starts empty, so the typed name differs from it and is looked up.
    if (!SameIgnoringCase(name, m_name1) && NameTaken(name)) {
        Tell(m_kind.nameTakenMessage, m_kind.takenIconAtSave);
        // Refused, the name is selected: the next keys type it again.
        m_nameField->setFocus();
        m_nameField->selectAll();
        return false;
    }
    return true;
}

// Serves both the leaving of the field and the save; atSave changes the icon, and the wording
// where the kind has a separate one. An empty alias is accepted, as it is optional.
bool frmMasterWindow::AliasAcceptable(bool atSave)
{
    const QString alias = modEntryFunction::TextBox_Get(*m_aliasField).toString();
    if (alias.isEmpty())
        return true;
    QString refusal;
    // Tested first, so an alias equal to the name gets that message even if another master holds
    // it too.
    if (m_nameField && SameIgnoringCase(alias, modEntryFunction::TextBox_Get(*m_nameField).toString()))
        refusal = m_kind.aliasSameMessage;
    else if (!SameIgnoringCase(alias, m_loadedAlias) && Taken(alias))
        refusal = atSave && !m_kind.aliasTakenSaveMessage.isEmpty() ? m_kind.aliasTakenSaveMessage
                                                                     : m_kind.aliasTakenMessage;
    if (refusal.isEmpty())
        return true;
    Tell(refusal, atSave ? m_kind.takenIconAtSave : clsInformation::IconStop);
    m_aliasField->setFocus();
    m_aliasField->selectAll();
    return false;
}

// Checks run in the order voucher type, name, alias, kind, and the first refusal prevents the
// save.
bool frmMasterWindow::ValidateFields()
{
    if (m_voucherTypeField >= 0) {
        SmartTextBox* field = Combo(m_voucherTypeField);
        // A text that matches no row of the list is refused like an empty one. A disabled field is
        // passed over, since the user could not correct it.
        if (field->isEnabled() && (field->Text().isEmpty()
                                   || modEntryFunction::DataCombo_Get(*field, *List(m_voucherTypeField)).isEmpty())) {
            Tell(QStringLiteral("Voucher Name Must Be Enter"), clsInformation::IconStop);
            field->setFocus();
            return false;
        }
    }
    if (m_nameField && !NameAcceptable(m_kind.saveEmptyNameIcon))
        return false;
    if (m_aliasField && !AliasAcceptable(true)) {
        // Run for its messages alone: its result is dropped because the alias has already refused
        // the save.
        if (m_kind.kindChecksAfterAlias)
            ValidateKind();
        return false;
    }
    return ValidateKind();
}

void frmMasterWindow::NameFieldCheck(bool& Cancel)
{
    try {
        const QString name = modEntryFunction::TextBox_Get(*m_nameField).toString();
        // Applies when the field holds text but its value reads as empty. The user may then leave
        // the field, yet NameAcceptable still refuses that name at the save.
        if (name.isEmpty() && m_kind.blankNamePassesField && !m_nameField->Text().isEmpty())
            return;
        if (name.isEmpty()) {
            Tell(m_kind.emptyNameMessage, clsInformation::IconStop);
            Cancel = true;
            return;
        }
        if (m_aliasField && SameIgnoringCase(name, modEntryFunction::TextBox_Get(*m_aliasField).toString())) {
            Tell(m_kind.aliasSameMessage, clsInformation::IconStop);
            Cancel = true;
            return;
        }
        // Returning here also protects the print name: merely passing through an unchanged name
        // does not overwrite a print name that was set differently.
        if (SameIgnoringCase(name, m_name1))
            return;
        if (NameTaken(name)) {
            Tell(m_kind.nameTakenMessage, clsInformation::IconStop);
            Cancel = true;
            return;
        }
        // Reached with a new and free name only, which then replaces whatever the print name held.
        if (m_printNameField)
            m_printNameField->setText(name);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_Validate"));
    }
}

void frmMasterWindow::AliasFieldCheck(bool& Cancel)
{
    try {
        if (!AliasAcceptable(false))
            Cancel = true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_Validate"));
    }
}

bool frmMasterWindow::NameChanged()
{
    switch (m_kind.renamed) {
    case Renamed::Always:
        return true;
    case Renamed::NameOrAlias:
        if (RecordText("Alias") != m_loadedAlias)
            return true;
        [[fallthrough]];
    case Renamed::Name:
        break;
    }
    // This comparison heeds case, unlike the checks above: altering "cash" to "Cash" needs no
    // look-up but is reported as a rename.
    return RecordText("Name") != m_name1;
}

void frmMasterWindow::Saved()
{
    if (WindowMode() == AddMode) {
        Tell(m_kind.createdMessage, clsInformation::IconInformation);
        modGloble::setSavedMasterMode(1);
    } else {
        Tell(m_kind.modifiedMessage, clsInformation::IconInformation);
        // Without a change of name the saved mode is left alone, so the opener is not told of a
        // rename.
        if (NameChanged())
            modGloble::setSavedMasterMode(2);
    }
    // Must come before ClearControls, which empties the field that NameForOpener reads.
    modGloble::setSavedMasterName(NameForOpener());
    if (m_subForm || WindowMode() == ModifyMode) {
        CloseItself();
        return;
    }
    // The next F12 adds another master, whatever mode the record took from its save.
    if (clsRecord* record = Record())
        record->setOperationMode(AddMode);
    ClearControls();
    // A list of the kind (a group's parent list) offers the master just created.
    ReloadListsOfType(m_kind.masterType);
    // Makes the emptied window the new starting point, so quitting before the next entry asks
    // nothing.
    MarkUntouched();
}

void frmMasterWindow::Deleted()
{
    Tell(m_kind.deletedMessage, clsInformation::IconInformation);
    modGloble::setSavedMasterMode(3);
    // The name handed back is a single space, not an empty text; mode 3 is what tells the opener
    // of the deletion.
    modGloble::setSavedMasterName(QStringLiteral(" "));
    CloseItself();
}

void frmMasterWindow::CloseItself()
{
    // Turned off before closing, as the fields may still differ from the snapshot and the user
    // would be asked about a master already saved or deleted.
    setConfirmQuit(false);
    close();
}

// ---- keys -----------------------------------------------------------------------------------

bool frmMasterWindow::WindowKey(QKeyEvent* event)
{
    // Shift itself is masked out: the delete key is D with Ctrl, Alt or both, and D alone is left
    // for typing.
    const Qt::KeyboardModifiers shift = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (m_kind.deleteKeys && event->key() == Qt::Key_D && shift != Qt::NoModifier && WindowMode() == ModifyMode) {
        // As the Delete button, which refuses while it is disabled (DisableDelete).
        DeleteRecord();
        return true;
    }
    if (event->key() != Qt::Key_F5)
        return false;
    if (!m_subForm || m_kind.listFromSubForm) {
        // A copy, so that adding FormType below does not alter the properties kept in the kind.
        QVariantMap properties = m_kind.listProperties;
        if (m_kind.listWindow.isEmpty()) {
            properties.insert(QStringLiteral("FormType"), m_kind.masterType);
            clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, this, QStringLiteral("Master List"));
        } else {
            clsWindowOpener::Open(m_kind.listWindow, properties, this, QStringLiteral("Master List"));
        }
        // Masters may have been created, altered or deleted there.
        ReloadListsOfType(0);
    }
    // F5 counts as handled even in a sub form where no list is opened, so it goes no further.
    return true;
}
