/*
 * Base dialog for editing one database record: helpers build captions, text boxes, pick lists and
 * option groups on a grid, and Bind ties a field to a column of the record. Finish must come after
 * the fields are added and bound, because it adds the buttons, fetches the record, applies the
 * column limits, hooks the record's events and opens the window in its mode. From then on the
 * record drives the traffic: loading runs ClassToControl, and saving runs the checks and then
 * ControlToClass. Fields are found again by object name, so the array name and index given at
 * creation are the key to Text, Combo, List and Label. SaveRecord and DeleteRecord count as done
 * only when the record's Saved or Deleted event has also fired.
 */
#include "frmRecordWindow.h"
#include "clsUserAction.h"
#include "ui/modTwips.h"

#include "modWindowRights.h"

#include "IPickList.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsEntryTag.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsOleColor.h"
#include "clsRecord.h"
#include "clsTextEntry.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modQuitQuestion.h"
#include "modEntryFunction.h"

#include <QApplication>
#include "modPickListField.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Dividing a length in twips by this gives pixels, and multiplying pixels by it gives twips.
// Widgets are sized in pixels, list columns in twips.
constexpr modTwips::Unit Twips{};

// Builds the object name of a control in an array: "txtSmartText" and 3 give "txtSmartText_3". The
// find methods build the same name and IndexOf reads the number back from it, so the format must
// stay the same in all of them.
QString Indexed(const char* array, int index)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

} // namespace

frmRecordWindow::frmRecordWindow(QWidget* parent, const char* objectName, const QString& caption,
                                 const char* recordName)
    : QDialog(parent), m_recordName(QString::fromLatin1(recordName))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    clsOleColor::setBackColor(this);
    // The field grid goes into the outer layout first; Finish appends the button row and the
    // status bar below it.
    auto* outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    outer->addLayout(m_grid);
    modGloble::InstallCommonKeys(this);
}

frmRecordWindow::~frmRecordWindow() = default;

// ---- building the window ------------------------------------------------------------

QLabel* frmRecordWindow::MakeLabel(int index, const QString& caption)
{
    // Captions write a literal ampersand doubled, as button captions do. A label without a buddy
    // shows both, so "Profit && Loss" is turned into "Profit & Loss" here.
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* label = new QLabel(shown, this);
    label->setObjectName(Indexed("lblLabel", index));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* frmRecordWindow::AddHeading(const QString& caption, int index)
{
    QLabel* heading = MakeLabel(index, caption);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // The heading takes grid row 0 across two caption and field pairs. Setting m_rows to 1 then
    // moves what is added later down by one, so a field placed at row 0 lands in grid row 1. The
    // heading therefore has to be added before the fields.
    m_grid->addWidget(heading, 0, 0, 1, 4);
    m_rows = 1;
    return heading;
}

QLabel* frmRecordWindow::AddCaption(int index, const QString& caption, int gridRow, int gridColumn)
{
    QLabel* label = MakeLabel(index, caption);
    m_grid->addWidget(label, m_rows + gridRow, gridColumn);
    return label;
}

void frmRecordWindow::PlaceInGrid(QWidget* widget, int gridRow, int gridColumn, int rowSpan, int columnSpan)
{
    m_grid->addWidget(widget, m_rows + gridRow, gridColumn, rowSpan, columnSpan);
}

SmartTextBox* frmRecordWindow::AddBox(int index, const QString& tag, int gridRow, int gridColumn, int maxLength)
{
    return MakeBox("txtSmartText", EntryFamily::TextBox, index, tag, gridRow, gridColumn, maxLength);
}

// Makes a text box named after its array and index and puts it in the grid. AddBox and AddText1
// differ only in the array name and the family they pass, which keeps two independent index ranges
// in one window.
SmartTextBox* frmRecordWindow::MakeBox(const char* array, EntryFamily family, int index, const QString& tag,
                                       int gridRow, int gridColumn, int maxLength)
{
    auto* field = new SmartTextBox(this, family);
    field->setObjectName(Indexed(array, index));
    field->setTag(tag);
    field->setMaxLength(maxLength);
    int width = (tag == QLatin1String("P") ? 2970 : 690) / Twips;
    // A date and an amount show whole (a date as "dd-mm-yyyy", an amount up to crores with its
    // grouping), whatever the font's figures measure; a box only shows the end of a longer text.
    const clsEntryTag kind(tag);
    QString widest;
    if (kind.IsDate() && !kind.IsMonth())
        widest = QStringLiteral("00-00-0000");
    else if (kind.Is('C') || kind.Is('R'))
        widest = QStringLiteral("99,99,99,999.999");
    // The measured text needs the frame on both sides and 8 pixels to spare. Taking the larger
    // value means a small font never makes the box narrower than its design width.
    if (!widest.isEmpty())
        width = std::max(width, field->fontMetrics().horizontalAdvance(widest) +
                                    2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    field->setFixedWidth(width);
    // The window sees the field's keys before the field does, which is how F12 and the paging keys
    // work while typing.
    field->installEventFilter(this);
    m_grid->addWidget(field, m_rows + gridRow, gridColumn, Qt::AlignLeft);
    return field;
}

// The column counts caption and field pairs, not grid columns: column 1 puts the caption in grid
// column 2 and the box in grid column 3.
SmartTextBox* frmRecordWindow::AddText(int index, const QString& caption, const QString& tag, int column, int row,
                                       int maxLength)
{
    AddCaption(index, caption, row, column * 2);
    SmartTextBox* field = AddBox(index, tag, row, column * 2 + 1, maxLength);
    field->setCaption(caption);
    return field;
}

SmartTextBox* frmRecordWindow::AddText1(int index, const QString& caption, const QString& tag, int column, int row,
                                        int maxLength)
{
    AddCaption(index, caption, row, column * 2);
    SmartTextBox* field = MakeBox("txtSmartText1", EntryFamily::TextBox1, index, tag, row, column * 2 + 1, maxLength);
    field->setCaption(caption);
    return field;
}

SmartTextBox* frmRecordWindow::AddPickList(int index, const QString& caption, const QStringList& items, int column,
                                           int row)
{
    // AddListField creates the list that FillPickList looks up by index, so it has to run first.
    SmartTextBox* field = AddListField(index, caption, EntryFamily::ComboBox, column, row);
    FillPickList(index, items);
    return field;
}

SmartTextBox* frmRecordWindow::AddListField(int index, const QString& caption, EntryFamily family, int column, int row,
                                            int widthTwips)
{
    SmartTextBox* field = modPickListField::Make(this, index, widthTwips, family);
    field->installEventFilter(this);
    // With an empty caption no label is made and the field keeps the caption it already has. The
    // field still goes in the second column of its pair, so it lines up with the others.
    if (!caption.isEmpty()) {
        m_grid->addWidget(MakeLabel(index, caption), m_rows + row, column * 2);
        field->setCaption(caption);
    }
    m_grid->addWidget(field, m_rows + row, column * 2 + 1, Qt::AlignLeft);
    return field;
}

// Builds a framed set of radio buttons that stands for one coded value. Each button carries its
// code in the "code" property, which ChosenCode and ChooseCode read, so the caption can change
// without touching what is stored. The frame covers both the caption and the field column of its
// pair, and a firstLine above 0 leaves lines free at the top.
QGroupBox* frmRecordWindow::AddOptionGroup(const char* panel, const QString& heading, const char* array,
                                           const std::vector<OptionCode>& options, int column, int row, int rowSpan,
                                           int firstLine)
{
    auto* group = new QGroupBox(heading, this);
    group->setObjectName(QString::fromLatin1(panel));
    auto* inside = new QGridLayout(group);
    inside->setVerticalSpacing(2);
    int line = firstLine;
    for (const OptionCode& option : options) {
        auto* button = new QRadioButton(option.caption, group);
        button->setObjectName(Indexed(array, option.index));
        button->setProperty("code", option.code);
        button->installEventFilter(this);
        inside->addWidget(button, line++, 0);
    }
    m_grid->addWidget(group, m_rows + row, column * 2, rowSpan, 2, Qt::AlignTop);
    return group;
}

QRadioButton* frmRecordWindow::Option(const char* array, int index) const
{
    return findChild<QRadioButton*>(Indexed(array, index));
}

// Gives the code of the checked option, or an empty string when none is checked. An option whose
// own code is empty can't be told apart from no choice.
QString frmRecordWindow::ChosenCode(const QGroupBox* group)
{
    for (const QRadioButton* button : group->findChildren<QRadioButton*>())
        if (button->isChecked())
            return button->property("code").toString();
    return QString();
}

// Checks the first option with this code and returns true. With no match it returns false and
// leaves the present choice and the focus policies alone, so the caller decides what an unknown
// code means.
bool frmRecordWindow::ChooseCode(QGroupBox* group, const QString& code)
{
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    for (QRadioButton* chosen : buttons) {
        if (chosen->property("code").toString() != code)
            continue;
        chosen->setChecked(true);
        // The keys come into the group at the option chosen. Qt lets in only the option that
        // last had the focus, so the option a record's keys moved to would take the keys of
        // the next record (cleared to its first option): there an arrow only moves the focus
        // and chooses nothing, and the next record kept the first option.
        for (QRadioButton* button : buttons)
            button->setFocusPolicy(button == chosen ? Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus)
                                                    : Qt::FocusPolicy(button->focusPolicy() & ~Qt::TabFocus));
        return true;
    }
    return false;
}

// Puts a field on the same line as an option, in the column to its right. The option must already
// be in this group's grid, since its line is read from there.
void frmRecordWindow::PlaceBeside(QGroupBox* group, QRadioButton* option, QWidget* field)
{
    auto* inside = static_cast<QGridLayout*>(group->layout());
    int line = 0, column = 0, rows = 0, columns = 0;
    inside->getItemPosition(inside->indexOf(option), &line, &column, &rows, &columns);
    PlaceInGroup(group, field, line, 1);
}

void frmRecordWindow::PlaceInGroup(QGroupBox* group, QWidget* field, int line, int column)
{
    // The field leaves the window's grid and becomes a child of the group. Text and Combo still
    // find it, because findChild also searches nested children.
    m_grid->removeWidget(field);
    static_cast<QGridLayout*>(group->layout())->addWidget(field, line, column, Qt::AlignLeft);
}

void frmRecordWindow::FillPickList(int index, const QStringList& items)
{
    SmartComboList* list = List(index);
    // The list's pixel width is turned into twips for its column; 1590 is passed only when there
    // is no list with this index.
    modPickListField::Fill(list, items, list ? list->width() * Twips : 1590);
}

void frmRecordWindow::FillPickRows(int index, const QList<QStringList>& rows)
{
    SmartComboList* list = List(index);
    if (!list)
        return;
    modPickListFill::Fill(*list, rows);
    // Only the shown text takes room; the code and name columns stay hidden.
    list->setCols(std::max(2, list->Cols()));
    list->setColWidth(0, list->width() * Twips);
    for (int col = 1; col < list->Cols(); ++col)
        list->setColWidth(col, 0);
}

SmartTextBox* frmRecordWindow::AddMasterList(int index, const QString& caption, int masterType, int loader, int column,
                                             int row, int widthTwips, clsMasterPickList::Groups groups,
                                             const QStringList& firstRow)
{
    SmartTextBox* field = AddListField(index, caption, EntryFamily::DataCombo, column, row, widthTwips);
    // The source has to be stored before the first reload, which reads it from m_masterLists.
    // Later reloads use the same entry, so a change of groups or type needs no new field.
    m_masterLists[index] = {masterType, loader, groups, firstRow};
    ReloadMasterList(index);
    if (loader >= 3) {
        // Column 2 holds the master's own name; choosing its row makes that row current.
        connect(field, &SmartTextBox::LostFocus, this, [this, field, index] {
            try {
                SmartComboList* list = List(index);
                // With no current row, or an empty name in column 2, the field keeps what was
                // typed.
                if (list && list->Row() >= 0 && !list->TextMatrix(list->Row(), 2).isEmpty())
                    modEntryFunction::DataCombo_Let(*field, *list, list->TextMatrix(list->Row(), 2));
            } catch (...) {
                modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo_LostFocus"));
            }
        });
    }
    return field;
}

// Changes which groups the list offers and reloads it at once. An index that was not added by
// AddMasterList is ignored.
void frmRecordWindow::SetMasterListGroups(int index, clsMasterPickList::Groups groups)
{
    const auto found = m_masterLists.find(index);
    if (found == m_masterLists.end())
        return;
    found->second.groups = groups;
    ReloadMasterList(index);
}

// Refills a master list from its stored source, adds the optional first row and then chooses the
// field's text again. Every change to a source goes through here, so the hidden columns and the
// choice are restored in one place.
void frmRecordWindow::ReloadMasterList(int index)
{
    const auto found = m_masterLists.find(index);
    SmartComboList* list = List(index);
    if (found == m_masterLists.end() || !list)
        return;
    clsMasterPickList loaders;
    const MasterListSource& source = found->second;
    modPickListFill::Fill(*list, loaders.Load(source.loader, source.masterType, source.groups));
    // A list without a company still has the text and the code columns.
    list->setCols(std::max(2, list->Cols()));
    if (!source.firstRow.isEmpty()) {
        // The fixed row is inserted at the top after the fill, which moves the loaded masters down
        // by one. Values beyond the list's columns are dropped: three values in a two-column list
        // set only the first two.
        list->AddItem(QString(), 0);
        for (int col = 0; col < source.firstRow.size() && col < list->Cols(); ++col)
            list->setTextMatrix(0, col, source.firstRow.at(col));
    }
    // Only the text shown; the code and the rest ride along unseen.
    list->setColWidth(0, list->width() * Twips);
    for (int col = 1; col < list->Cols(); ++col)
        list->setColWidth(col, 0);
    // The field keeps what it had chosen.
    if (SmartTextBox* field = Combo(index); field && !field->Text().isEmpty())
        modEntryFunction::DataCombo_Let(*field, *list, field->Text());
}

// Changes the type, groups and first row together with a single reload; the loader stays the one
// given to AddMasterList.
void frmRecordWindow::setMasterListRows(int index, int masterType, clsMasterPickList::Groups groups,
                                        const QStringList& firstRow)
{
    const auto found = m_masterLists.find(index);
    if (found == m_masterLists.end())
        return;
    found->second.masterType = masterType;
    found->second.groups = groups;
    found->second.firstRow = firstRow;
    ReloadMasterList(index);
}

void frmRecordWindow::ReloadListsOfType(int masterType)
{
    // Type 0 reloads every master list. ReloadMasterList only looks entries up in the map and
    // never adds or removes one, so it can run inside this loop.
    for (const auto& [index, source] : m_masterLists)
        if (masterType == 0 || source.masterType == masterType)
            ReloadMasterList(index);
}

// The name of the chosen master, or an empty string when the field is blank or missing.
QString frmRecordWindow::ChosenName(int index) const
{
    SmartTextBox* field = Combo(index);
    SmartComboList* list = List(index);
    if (!field || !list || field->Text().trimmed().isEmpty())
        return QString();
    // A master kept from the record has no row in the list, so its name is taken from the field.
    // Comparing the codes makes sure the kept master is still the answer and not a row picked
    // since.
    if (field->ShowsKeptText() && m_storedMasters.count(index) && StoredOrPickedCode(index, 0) == m_storedMasters.at(index))
        return field->Text();
    return modEntryFunction::DataCombo_Get(*field, *list);
}

qint64 frmRecordWindow::ChosenMasterCode(int index) const
{
    // Going through ChosenName first means a blank field gives 0 even if the list still has a
    // current row.
    return ChosenName(index).isEmpty() ? 0 : StoredOrPickedCode(index, 0);
}

// Lets the field open another window to create a master. The handler looks the offer up when the
// key is pressed, so it uses the properties stored last.
void frmRecordWindow::OfferMaster(int index, const QString& window, const QVariantMap& properties)
{
    SmartTextBox* field = Combo(index);
    if (!field || window.isEmpty())
        return;
    m_masterOffers[index] = {window, properties};
    connect(field, &SmartTextBox::KeyDown, this, [this, index](int& KeyCode, int Shift) {
        if (IsCreateMasterKey(KeyCode, Shift)) {
            OpenOfferedMaster(index);
            // The key is spent: the field must not take the C as typing.
            KeyCode = 0;
        }
    });
}

void frmRecordWindow::OpenOfferedMaster(int index)
{
    const auto offer = m_masterOffers.find(index);
    if (offer == m_masterOffers.end())
        return;
    CreateMasterFromField(index, offer->second.window, offer->second.properties, [this, index] {
        // Every list of those masters offers the new one (the unit conversion's two unit lists).
        const auto found = m_masterLists.find(index);
        if (found == m_masterLists.end())
            return;
        // Both the type and the loader have to match. The list that asked meets the test itself,
        // so it is reloaded in the same loop.
        const MasterListSource source = found->second;
        for (const auto& [other, kind] : m_masterLists)
            if (kind.masterType == source.masterType && kind.loader == source.loader)
                ReloadMasterList(other);
    });
}

bool frmRecordWindow::IsCreateMasterKey(int KeyCode, int Shift)
{
    return modPickListField::IsCreateMasterKey(KeyCode, Shift);
}

void frmRecordWindow::CreateMasterFromField(int index, const QString& window, QVariantMap properties,
                                            const std::function<void()>& reload)
{
    if (SmartTextBox* field = Combo(index))
        modPickListField::CreateMaster(this, *field, window, std::move(properties), reload,
                                       QStringLiteral("txtSmartCombo_KeyDown"));
}

// The code of the list's current row, or 0 with no list or no row. It knows nothing of a master
// kept from the record; StoredOrPickedCode covers that case.
qint64 frmRecordWindow::PickedCode(int index) const
{
    const SmartComboList* list = List(index);
    if (!list || list->Row() < 0)
        return 0;
    // The cell is read as a decimal and rounded, so "12" and "12.0" both give 12. An empty or
    // non-numeric cell gives 0.
    return qint64(std::llround(list->TextMatrix(list->Row(), 1).toDouble()));
}

// The index of the master list this field belongs to, or -1 for any other field. ClassToControl
// and ControlToClass use it to tell master lists from plain pick lists.
int frmRecordWindow::MasterListIndex(const SmartTextBox* field) const
{
    for (const auto& [index, source] : m_masterLists)
        if (Combo(index) == field)
            return index;
    return -1;
}

// Shows the master a record holds, even if the list no longer offers it. Say the record has code
// 57, "Old Group", and no row matches: 57 is remembered in m_storedMasters and the name becomes
// the field's kept text. StoredOrPickedCode then returns 57, so saving without touching the field
// writes the same code back.
void frmRecordWindow::ShowStoredMaster(int index, qint64 code, const QString& name)
{
    SmartTextBox* field = Combo(index);
    SmartComboList* list = List(index);
    if (!field || !list)
        return;
    // The choice is tried first because the row it leaves current decides the next step. A row
    // found, an empty name or code 0 means nothing has to be kept, and an earlier record's kept
    // master is dropped.
    modEntryFunction::DataCombo_Let(*field, *list, name);
    if (list->Row() >= 0 || name.isEmpty() || code == 0) {
        m_storedMasters.erase(index);
        field->setKeptText(QString());
        return;
    }
    m_storedMasters[index] = code;
    field->setKeptText(name);
}

// The code to store for a list field. A remembered master counts while the field shows its kept
// text and the current row does not carry that same text; otherwise the current row's code is
// used. With no field, list or row the caller's own value for "none" comes back.
qint64 frmRecordWindow::StoredOrPickedCode(int index, qint64 none) const
{
    const SmartTextBox* field = Combo(index);
    const SmartComboList* list = List(index);
    if (!field || !list)
        return none;
    const auto stored = m_storedMasters.find(index);
    // A row of the very text shown would be the master offered again; the list offers none.
    if (stored != m_storedMasters.end() && field->ShowsKeptText() &&
        (list->Row() < 0 ||
         list->TextMatrix(list->Row(), 0).trimmed().compare(field->Text().trimmed(), Qt::CaseInsensitive) != 0))
        return stored->second;
    return list->Row() < 0 ? none : PickedCode(index);
}

void frmRecordWindow::ForgetStoredMasters()
{
    // The map tells which fields have a kept text, so the fields are cleared before the map is.
    for (const auto& [index, code] : m_storedMasters)
        if (SmartTextBox* field = Combo(index))
            field->setKeptText(QString());
    m_storedMasters.clear();
}

// Registers a field that must hold a number within the range, both ends included. CheckNumbers
// goes through these before a save, because a number that is missing or still too small can't be
// judged while it is being typed.
void frmRecordWindow::RequireNumber(SmartTextBox* field, const QString& caption, int minimum, int maximum)
{
    m_numbers.push_back({field, caption, minimum, maximum});
    // A number past the range is refused as it is typed, naming the field.
    field->setRange(minimum, maximum);
    // "This Field" is treated as a caption nobody has set; any other caption is left as it is.
    if (field->Caption() == QLatin1String("This Field"))
        field->setCaption(caption);
}

// Adds a field to the table that drives loading, limits, checks and writing, in the order of the
// calls. Binding has to come before Finish: a field bound later misses the column limits and, in
// modify mode, the first load.
void frmRecordWindow::Bind(SmartTextBox* field, const char* column, Entry entry)
{
    m_bindings.push_back({field, QString::fromLatin1(column), entry});
}

SmartTextBox* frmRecordWindow::AddBound(const BoundField& field, const QString& tag, const QString& initial)
{
    SmartTextBox* box = AddText(field.index, QString::fromLatin1(field.caption), tag, field.column, field.row);
    if (!initial.isEmpty())
        box->setText(initial);
    Bind(box, field.stored);
    return box;
}

// Keeps the widgets enabled only while the field reads as yes. The direct call sets the first
// state, since the signal comes only with a change. Disabled fields are skipped by
// CheckBoundFields and RequirePicked, but ControlToClass still writes them.
void frmRecordWindow::EnableWhileYes(SmartTextBox* yesNo, const QList<QWidget*>& widgets)
{
    const auto follow = [yesNo, widgets] {
        const bool yes = modEntryFunction::Get(*yesNo).toBool();
        for (QWidget* widget : widgets)
            widget->setEnabled(yes);
    };
    connect(yesNo, &QLineEdit::textChanged, this, follow);
    follow();
}

// Returns true when the field may stand: it has a text and a current row, or it is disabled or
// missing. Text that matches no row is refused like an empty field, and the focus goes back to it
// after the message.
bool frmRecordWindow::RequirePicked(int index, const QString& message)
{
    SmartTextBox* field = Combo(index);
    const SmartComboList* list = List(index);
    if (!field || !field->isEnabled() || (!field->Text().isEmpty() && list && list->Row() >= 0))
        return true;
    modGloble::ShowMessage(message, clsInformation::IconWarning, clsInformation::StyleOk);
    field->setFocus();
    return false;
}

QPushButton* frmRecordWindow::MakeButton(int index, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(Indexed("cmdSmartButton", index));
    button->setFixedSize(1200 / Twips, 420 / Twips);
    button->installEventFilter(this);
    // Enter moves between fields; it never presses a button.
    button->setAutoDefault(false);
    return button;
}

// Completes the window once its fields exist. The order matters: the limits need the record and
// the bindings, and the event handlers must be in place before OpenInMode loads a row, because the
// fields are filled through them.
void frmRecordWindow::Finish()
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save = MakeButton(0, m_mainCaption);
    connect(m_save, &QPushButton::clicked, this, [this] { RunMainCommand(); });
    buttons->addWidget(m_save);
    if (m_offerDelete) {
        m_delete = MakeButton(1, QStringLiteral("&Delete"));
        // Delete stays disabled until OpenInMode enters modify mode. A window that does not offer
        // it leaves m_delete null, which the other methods test for.
        m_delete->setEnabled(false);
        connect(m_delete, &QPushButton::clicked, this, [this] { DeleteRecord(); });
        buttons->addWidget(m_delete);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    // The designed strip: 405 twips high, empty unless the window names its keys there.
    m_status->setFixedHeight(405 / Twips);
    m_status->setMessage(m_statusText);
    outer->addWidget(m_status);

    m_record = Record();
    // Without a record the window is still complete to look at, but it has no events and loads
    // nothing.
    if (!m_record)
        return;
    ApplyColumnLimits();
    RecordEvents& events = m_record->Events();
    events.ClassToControl = [this] {
        // A settings record without a row has nothing to show, so a window that asks for it keeps
        // the values its fields were built with.
        if (m_keepDesignWithoutRow && m_record->Kind() == clsRecord::RowKind::Settings && !m_record->RowFound())
            return;
        try {
            ClassToControl();
        } catch (...) {
            modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ClassToControl"));
        }
    };
    // A row set checks and copies one row at a time through RowFollows and RowToClass. The other
    // kinds check the whole window once and use the bindings.
    if (m_record->Kind() == clsRecord::RowKind::RowSet) {
        events.ValidateControl = [this](bool& Cancel) {
            if (!RowFollows())
                Cancel = true;
        };
        events.ControlToClass = [this](bool& Cancel) { RowToClass(Cancel); };
    } else {
        events.ValidateControl = [this](bool& Cancel) {
            try {
                // The window's transaction begins only after both checks pass, so a refused record
                // never opens one. If a check throws, the error is reported and the save is
                // cancelled.
                if (!CheckNumbers() || !ValidateFields())
                    Cancel = true;
                else if (HasSideRecords())
                    BeginSideGroup();
            } catch (...) {
                modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ValidateControl"));
                Cancel = true;
            }
        };
        events.ControlToClass = [this](bool& Cancel) {
            try {
                if (!ControlToClass())
                    Cancel = true;
            } catch (...) {
                modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ControlToClass"));
                Cancel = true;
            }
        };
    }
    // These flags confirm that the record finished its work. SaveRecord and DeleteRecord clear
    // them beforehand and want them set afterwards, as well as a true result.
    events.Saved = [this] { m_saved = true; };
    events.Deleted = [this] { m_deleted = true; };
    // With a deferred opening nothing is loaded here, and OpenInMode has to be called separately.
    if (!m_deferredOpening)
        OpenInMode(m_mode);
}

void frmRecordWindow::setStatusText(const QString& text)
{
    // The text is kept because the bar doesn't exist before Finish, which then shows it;
    // afterwards the bar is updated directly.
    m_statusText = text;
    if (m_status)
        m_status->setMessage(text);
}

// Switches the window between adding and modifying. The record gets its mode before Load1 runs,
// and only modify mode loads a row.
void frmRecordWindow::OpenInMode(Mode mode)
{
    m_mode = mode;
    if (m_delete)
        m_delete->setEnabled(mode == ModifyMode);
    if (!m_record)
        return;
    // A settings record keeps its own mode (it knows whether its row exists).
    if (m_record->Kind() != clsRecord::RowKind::Settings)
        m_record->setOperationMode(mode);
    if (mode == ModifyMode)
        m_record->Load1();
}

void frmRecordWindow::ReleaseRecord()
{
    // The handlers capture this window, so they are removed before the pointer is dropped;
    // otherwise the record could call into a window that is gone. The record itself is not deleted
    // here.
    if (m_record)
        m_record->Events().clear();
    m_record = nullptr;
}

// ---- the binding table ----------------------------------------------------------------

void frmRecordWindow::ClassToControl()
{
    // Typed entries go through the field's own kind, Text entries are shown as plain text, and
    // Code entries are turned from a stored code into the text of the matching row.
    for (const Binding& b : m_bindings) {
        const QVariant value = m_record->ColumnValue(b.column);
        switch (b.entry) {
        case Entry::Typed:
            modEntryFunction::Let(*b.field, value);
            break;
        case Entry::Text:
            b.field->setText(value.toString());
            break;
        case Entry::Code: {
            IPickList* list = b.field->List();
            if (!list)
                break;
            if (const int index = MasterListIndex(b.field); index >= 0) {
                // A master the list no longer offers is shown by its name and stays.
                const qint64 code = value.toLongLong();
                QString name;
                // Codes are compared as text with column 1, and the first match gives the name: a
                // value of 12 matches a cell holding "12". The loop stops as soon as a name is
                // found.
                for (int row = 0; row < list->Rows() && name.isEmpty(); ++row)
                    if (list->TextMatrix(row, 1) == value.toString())
                        name = list->TextMatrix(row, 0);
                if (name.isEmpty() && code != 0)
                    name = MasterObject().GetMasterName(m_masterLists.at(index).masterType, qint32(code));
                ShowStoredMaster(index, code, name);
                break;
            }
            // In a plain pick list a code without a row changes nothing, so the field keeps what
            // it showed before.
            for (int row = 0; row < list->Rows(); ++row) {
                if (list->TextMatrix(row, 1) == value.toString()) {
                    modEntryFunction::Let(*b.field, list->TextMatrix(row, 0));
                    break;
                }
            }
            break;
        }
        }
    }
}

// Writes the fields back to the record in binding order. It stops at the first value the record
// refuses and puts the focus there; the columns before it have already been set by then.
bool frmRecordWindow::ControlToClass()
{
    for (const Binding& b : m_bindings) {
        QVariant value;
        switch (b.entry) {
        case Entry::Typed:
            value = modEntryFunction::Get(*b.field);
            break;
        case Entry::Text:
            value = b.field->Text();
            break;
        case Entry::Code: {
            const IPickList* list = b.field->List();
            // A master kept from the record may have no row, so this has to come before the test
            // for a current row, which would skip the column.
            if (const int index = MasterListIndex(b.field); index >= 0 && b.field->ShowsKeptText()) {
                value = StoredOrPickedCode(index, 0);
                break;
            }
            // This continues the loop over the bindings, not the switch: with no row chosen the
            // column isn't written and keeps the value the record has.
            if (!list || list->Row() < 0)
                continue;
            value = list->TextMatrix(list->Row(), 1);
            break;
        }
        }
        if (!m_record->setColumnValue(b.column, value)) {
            b.field->setFocus();
            return false;
        }
    }
    return true;
}

// Narrows the bound text fields to what their columns can hold, so that most misfits are stopped
// while typing. Lists and dates are left out.
void frmRecordWindow::ApplyColumnLimits()
{
    for (const Binding& b : m_bindings) {
        const EntryFamily family = b.field->Family();
        const clsEntryTag tag(b.field->Tag());
        if (b.entry == Entry::Code || (family != EntryFamily::TextBox && family != EntryFamily::TextBox1) || tag.IsDate())
            continue;
        // A field without its own caption borrows the text of the label with the same index, so
        // that messages can name it.
        if (b.field->Caption() == QLatin1String("This Field"))
            if (const QLabel* label = Label(IndexOf(b.field)))
                b.field->setCaption(label->text());
        const clsRecord::Limits limits = m_record->ColumnLimits(b.column);
        // The column's length stands unless the kind keeps the field shorter.
        if (limits.length > 0 && !tag.IsNumeric() && !tag.IsWord() &&
            (b.field->MaxLength() == 0 || b.field->MaxLength() > limits.length))
            b.field->setMaxLength(limits.length);
        if (limits.whole && tag.IsNumeric()) {
            // The two ranges are intersected: a field allowing 1 to 99999 on a column holding
            // -32768 to 32767 ends up with 1 to 32767.
            const qint64 minimum = b.field->HasRange() ? std::max(b.field->Minimum(), limits.minimum) : limits.minimum;
            const qint64 maximum = b.field->HasRange() ? std::min(b.field->Maximum(), limits.maximum) : limits.maximum;
            b.field->setRange(minimum, maximum);
        }
    }
}

// Reads the index from an object name of the form Indexed builds: "txtSmartText1_12" gives 12.
// Without an underscore, or with something other than a number after the last one, it gives -1.
int frmRecordWindow::IndexOf(const QWidget* field)
{
    const QString name = field->objectName();
    const int underscore = static_cast<int>(name.lastIndexOf(QLatin1Char('_')));
    bool ok = false;
    const int index = underscore < 0 ? -1 : name.mid(underscore + 1).toInt(&ok);
    return ok ? index : -1;
}

// Checks the enabled, bound text fields in order and stops at the first refusal with a message and
// the focus on that field.
bool frmRecordWindow::CheckBoundFields()
{
    for (const Binding& b : m_bindings) {
        SmartTextBox* field = b.field;
        const EntryFamily family = field->Family();
        if (b.entry == Entry::Code || (family != EntryFamily::TextBox && family != EntryFamily::TextBox1) ||
            !field->isEnabled())
            continue;
        // A text a program put in past the field's length or range, a number below the range.
        QString refusal = clsTextEntry::Refusal(*field);
        const clsEntryTag tag(field->Tag());
        // A number below the minimum can't be refused on its first digit: with a minimum of 10,
        // typing 15 passes through 1. That is why the lower end is tested on the finished value. A
        // field that gives no valid value passes here.
        if (refusal.isEmpty() && tag.IsNumeric() && field->HasRange()) {
            const QVariant value = modEntryFunction::Get(*field);
            if (value.isValid() && (value.toDouble() < double(field->Minimum()) || value.toDouble() > double(field->Maximum())))
                refusal = QStringLiteral("%1 Must Be Between %2 And %3")
                              .arg(field->Caption())
                              .arg(field->Minimum())
                              .arg(field->Maximum());
        }
        if (!refusal.isEmpty()) {
            modGloble::ShowMessage(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            field->setFocus();
            return false;
        }
    }
    return true;
}

// Tests a text against a column for fields that are not in the binding table. A text exactly as
// long as the column fits, and without a record or a column length nothing is refused.
bool frmRecordWindow::TextFitsColumn(QWidget* field, const QString& caption, const QString& column, const QString& text)
{
    const int length = m_record ? m_record->ColumnLimits(column).length : 0;
    if (length <= 0 || text.size() <= length)
        return true;
    modGloble::ShowMessage(QStringLiteral("%1 Takes At Most %2 Characters: A Text Of %3 Characters Is Not Taken.")
                               .arg(caption)
                               .arg(length)
                               .arg(text.size()),
                           clsInformation::IconStop, clsInformation::StyleOk);
    field->setFocus();
    return false;
}

bool frmRecordWindow::CheckNumbers()
{
    // The bound fields come first, so of several wrong fields a bound one is named before those
    // registered with RequireNumber.
    if (!CheckBoundFields())
        return false;
    for (const NumberCheck& check : m_numbers) {
        // The number the field shows, read as shown: a whole number left is shown grouped
        // (1,000), which is no number to a plain reading.
        const std::optional<double> shown = clsEntryNumber::ReadAsShown(check.field->Text(), 0);
        // A blank field is refused even when the range includes 0. Disabled fields are tested here
        // as well, unlike in CheckBoundFields.
        const bool ok = !check.field->Text().trimmed().isEmpty() && shown.has_value();
        const double value = shown.value_or(0);
        if (!ok || value < check.minimum || value > check.maximum) {
            modGloble::ShowMessage(QStringLiteral("%1 Must Be Between %2 And %3")
                                       .arg(check.caption)
                                       .arg(check.minimum)
                                       .arg(check.maximum),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

// The whole number a field shows, or 0 when it can't be read as one. A fraction is cut off, not
// rounded: 2.9 gives 2.
int frmRecordWindow::Number(const SmartTextBox* field)
{
    return int(clsEntryNumber::ReadAsShown(field->Text(), 0).value_or(0));
}

// ---- commands ---------------------------------------------------------------------------

bool frmRecordWindow::ConfirmModifyPassword()
{
    return frmUserPassword::ConfirmModify(this);
}

bool frmRecordWindow::ConfirmDeletePassword()
{
    return frmUserPassword::ConfirmDelete(this);
}

bool frmRecordWindow::RunMainCommand()
{
    // A question the command raises (the carry forward offered again) waits until it is over,
    // after its notices and its print question, whatever command the window runs.
    const clsUserAction userCommand;
    return MainCommand();
}

// Runs the save in a fixed order: refused digits, BeforeSave, the password, the record, its side
// records, the commit and then Saved. It returns true only when all of that went through; a
// refusal or an error gives false.
bool frmRecordWindow::SaveRecord()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    // A record written inside the window's transaction that is then rolled back has no row:
    // it goes back to the mode it had, so that the next save inserts again.
    int modeBefore = m_record ? m_record->OperationMode() : 0;
    const auto rolledBack = [this, &modeBefore] {
        if (!m_sideGroup)
            return;
        // Dropping the transaction without a commit is what takes the writes back. With no
        // transaction open there is nothing to undo, and the mode stays as it is.
        m_sideGroup.reset();
        if (m_record)
            m_record->setOperationMode(modeBefore);
    };
    try {
        // A figure typed past its field's digits is saved as no shorter one (a tenth of it).
        for (SmartTextBox* field : findChildren<SmartTextBox*>()) {
            // Hidden fields are passed over, since the message would name a field the user can't
            // see or reach.
            if (!field->DigitsRefused() || !field->isVisible())
                continue;
            modGloble::ShowMessage(clsTextEntry::Refusal(*field), clsInformation::IconStop, clsInformation::StyleOk);
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!m_record || !BeforeSave())
            return false;
        // The mode is read again after BeforeSave, so that a rollback returns to the mode in force
        // just before the write.
        modeBefore = m_record->OperationMode();
        if ((m_mode == ModifyMode || m_modifyPasswordOnAdd) && !ConfirmModifyPassword())
            return false;
        // Cleared so that the confirmation of an earlier save can't pass for this one.
        m_saved = false;
        m_sideGroup.reset();
        // The rows' checks ran before the password; the rows and the side records go together.
        if (m_record->Kind() == clsRecord::RowKind::RowSet && HasSideRecords())
            BeginSideGroup();
        const bool written = m_record->Save() && m_saved;
        if (m_sideGroup) {
            // The record's write is held in the window's transaction until its side records
            // are written too; a failure of either rolls both back.
            if (!written || !SaveSideRecords()) {
                rolledBack();
                return false;
            }
            m_sideGroup->commit();
            m_sideGroup.reset();
        } else if (!written) {
            return false;
        }
        // Called after the commit, when m_sideGroup is already empty. An error thrown here is
        // reported and gives false, but rolls nothing back.
        Saved();
        return true;
    } catch (...) {
        rolledBack();
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmRecordWindow::BeginSideGroup()
{
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2))
        return;
    if (const std::shared_ptr<dbConnection> connection = ado.GetConnection(2))
        m_sideGroup = std::make_unique<dbGroupTransaction>(*connection);
}

// Deletes the shown record after the password and then a question. It works only in modify mode,
// and a disabled Delete button blocks it too, however the command was reached.
bool frmRecordWindow::DeleteRecord()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    try {
        if (!m_record || m_mode != ModifyMode || (m_delete && !m_delete->isEnabled()) || !ConfirmDeletePassword())
            return false;
        // The answer is the position of the button pressed, so 0 is Yes and anything else leaves
        // the record alone.
        if (modGloble::ShowMessage(QStringLiteral("Are You Want Delete\r\nThis Master ???"),
                                   clsInformation::IconQuestion, clsInformation::StyleYesNo)
            != 0)
            return false;
        m_deleted = false;
        if (!m_record->Delete() || !m_deleted)
            return false;
        Deleted();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

// ---- controls ---------------------------------------------------------------------------

SmartTextBox* frmRecordWindow::Text(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartText", index));
}

// Looks in a separate array from Text: Text(11) finds "txtSmartText_11", while Text1(1) finds
// "txtSmartText1_1". Like the other find methods it returns null when there is no such control.
SmartTextBox* frmRecordWindow::Text1(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartText1", index));
}

SmartTextBox* frmRecordWindow::Combo(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartCombo", index));
}

SmartComboList* frmRecordWindow::List(int index) const
{
    return findChild<SmartComboList*>(Indexed("vsfSmartCombo", index));
}

QLabel* frmRecordWindow::Label(int index) const
{
    return findChild<QLabel*>(Indexed("lblLabel", index));
}

// From now on closing the window only hides it and hands an answer to its owner, so the same
// window can be shown again. The given text is the answer for a close other than by Esc.
void frmRecordWindow::KeepForOwner(const QString& closeBoxAnswer)
{
    m_keptForOwner = true;
    m_closeBoxAnswer = closeBoxAnswer;
}

void frmRecordWindow::HideForOwner(const QString& answer)
{
    // The answer is stored before done, because an owner waiting in exec carries on once the
    // window is done and may read it.
    modGloble::setSavedMasterName(answer);
    // Ends the owner's modal showing too.
    done(QDialog::Rejected);
}

// Really closes a window that is kept for its owner. The flag makes closeEvent skip the hiding;
// the quit question can still be asked.
void frmRecordWindow::CloseForGood()
{
    m_closingForGood = true;
    close();
}

void frmRecordWindow::showEvent(QShowEvent* event)
{
    // A new showing starts without an answer. Spontaneous events come from the window system, such
    // as restoring a minimized window, and must not wipe an answer already given.
    if (m_keptForOwner && !event->spontaneous())
        modGloble::setSavedMasterName(QString());
    QDialog::showEvent(event);
    // The lists are placed once the base class has handled the show.
    modPickListField::PlaceLists(this);
}

void frmRecordWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only when pressed twice on the same field (the common keys), never at once.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key without passing it on keeps QDialog from rejecting the window, which
        // is what it does with Esc by default.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmRecordWindow::closeEvent(QCloseEvent* event)
{
    // Two more Esc presses are needed after a cancelled close.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    if (m_keptForOwner && !m_closingForGood) {
        // Only Esc twice answers "ESC"; the close box, however it reaches the window, answers
        // as the dialog says.
        event->ignore();
        HideForOwner(modGloble::ClosingByEsc() ? QStringLiteral("ESC") : m_closeBoxAnswer);
        return;
    }
    // The question comes last and only for a window that is really closing; declining it keeps the
    // window open with its contents.
    if (m_confirmQuit && QuitNeedsQuestion() && modQuitQuestion::Declined()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Tells whether the focused field has its list dropped down. NavigationKey then leaves the paging
// keys to the list.
bool frmRecordWindow::OpenPickListHasFocus() const
{
    const auto* field = qobject_cast<const SmartTextBox*>(focusWidget());
    const QWidget* list = field && field->List() ? field->List()->ListWidget() : nullptr;
    return list && list->isVisible();
}

// Moves to another record in modify mode and returns true if the key was used. The window loads
// the new record through the same events as the first one.
bool frmRecordWindow::NavigationKey(QKeyEvent* event)
{
    // A row-set record has no neighbours to page to; its window keeps these keys.
    if (m_mode != ModifyMode || !m_record || m_record->Kind() == clsRecord::RowKind::RowSet ||
        OpenPickListHasFocus())
        return false;
    // Keys on the number pad carry an extra modifier, which is removed so that they page like the
    // others. The rest must match exactly, so Ctrl+Shift+Home does not go to the first record.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    bool (clsRecord::*step)() = nullptr;
    if (shift == Qt::ControlModifier && event->key() == Qt::Key_Home)
        step = &clsRecord::GetFirst;
    else if (shift == Qt::ControlModifier && event->key() == Qt::Key_End)
        step = &clsRecord::GetLast;
    else if (shift == m_pagingModifier && event->key() == Qt::Key_PageDown)
        step = &clsRecord::GetNext;
    else if (shift == m_pagingModifier && event->key() == Qt::Key_PageUp)
        step = &clsRecord::GetPrevious;
    if (!step)
        return false;
    (m_record->*step)();
    // Esc in the field that kept the keys takes back typing into what the record loaded shows,
    // never the text of the record shown before the paging.
    if (auto* field = qobject_cast<SmartTextBox*>(QApplication::focusWidget()); field && isAncestorOf(field))
        field->setEntryText(field->text());
    return true;
}

// Handles keys for the controls this filter is installed on, before they see them. WindowKey comes
// first, so it can claim a key ahead of paging, F12 and Enter. Returning true uses the key up.
bool frmRecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        try {
            if (WindowKey(key) || NavigationKey(key))
                return true;
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
            // After an error the key counts as used, so that the control doesn't act on it as
            // well.
            return true;
        }
        if (key->key() == Qt::Key_F12) {
            // F12 follows the main button: while that is disabled the key does nothing, yet it
            // still doesn't reach the field.
            if (!m_save || m_save->isEnabled())
                RunMainCommand();
            return true;
        }
        // Enter on an option goes on to the next field, as on a text field.
        if (qobject_cast<QRadioButton*>(watched) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
