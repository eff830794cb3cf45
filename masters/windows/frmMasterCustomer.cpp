/*
 * Builds the customer entry window on frmMasterWindow and moves its fields to and from the
 * customer record. The constructor lays out the rows, then adds a message grid that covers part of
 * them on demand. Fields passed to Bind are tied there to a record column, while the texts in
 * kAddressFields, the size and the family group are carried by ClassToControl and ControlToClass.
 * m_offerMessageList joins the wishing fields: leaving a date raises it, OfferMessages tests it,
 * and LeaveMessages lowers it while the focus goes back. A message taken from the grid goes to the
 * field that ShowMessages noted last.
 */
#include "frmMasterCustomer.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <algorithm>

namespace {

// A rename is judged by the name alone, since this window adds no alias field.
frmMasterWindow::Kind CustomerKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Customer;
    kind.addCaption = QStringLiteral("Customer Master - Add");
    kind.modifyCaption = QStringLiteral("Customer Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::Name;
    kind.pageWithControl = true;
    return kind;
}

// Falls back to "Size" when no company is open, when it has no label settings or when the label is
// empty. The constructor uses the result as the caption and ValidateKind uses it in its message,
// so both follow the same setting.
QString SizeLabel()
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    const QString label = labels ? labels->Label7() : QString();
    return label.isEmpty() ? QStringLiteral("Size") : label;
}

constexpr int kSizeMaster = 51;
// The caption beside the telephone.
constexpr int kTelephoneHint = 23;
// The text fields kept in the address row, with the record's accessors.
struct Cus78Text
{
    // Must equal the value of the field in frmMasterCustomer::Field. That enum is private to the
    // class, so the table below has to repeat the numbers: a renumbered field must be changed in
    // both places.
    int index;
    const QString& (clsMasterCustomer::*get)() const;
    void (clsMasterCustomer::*set)(const QString&);
};
// One table serves loading, saving and clearing, so a row added here takes part in all three.
// Number 11, the family members, is absent because Bind carries it, and 3, 12 and 13 are pick
// lists rather than texts.
const Cus78Text kAddressFields[] = {
    {0, &clsMasterCustomer::Address1, &clsMasterCustomer::setAddress1},
    {1, &clsMasterCustomer::Address2, &clsMasterCustomer::setAddress2},
    {2, &clsMasterCustomer::Address3, &clsMasterCustomer::setAddress3},
    {4, &clsMasterCustomer::PINNumber, &clsMasterCustomer::setPINNumber},
    {5, &clsMasterCustomer::Telephone1, &clsMasterCustomer::setTelephone1},
    {6, &clsMasterCustomer::Mobile, &clsMasterCustomer::setMobile},
    {7, &clsMasterCustomer::Email, &clsMasterCustomer::setEmail},
    {8, &clsMasterCustomer::BloudGroupName, &clsMasterCustomer::setBloudGroupName},
    {9, &clsMasterCustomer::FirstSpDate, &clsMasterCustomer::setFirstSpDate},
    {10, &clsMasterCustomer::SecondSpDate, &clsMasterCustomer::setSecondSpDate},
    {14, &clsMasterCustomer::FirstSpMessage, &clsMasterCustomer::setFirstSpMessage},
    {15, &clsMasterCustomer::SecondSpMessage, &clsMasterCustomer::setSecondSpMessage},
};

} // namespace

frmMasterCustomer::frmMasterCustomer(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterCustomer", CustomerKind(), "objMasterCustomer")
{
    // Counts the grid rows from the top; the order of the calls is the order on screen.
    int row = 0;
    AddName(19, QStringLiteral("Name"), 0, row++)->setMaxLength(150);
    AddPrintName(20, QStringLiteral("Print Name"), 0, row++)->setMaxLength(150);
    Bind(AddPickList(Prefix, QStringLiteral("Name Prefix"),
                     {"Mr.", "Mrs.", "Shri", "Smt.", "Miss", "Mr & Mrs"}, 0, row++),
         "S1");
    Bind(AddMasterList(Category, QStringLiteral("Category"), MasterKind::CustomerCategory, 3, 0, row++), "CM1",
         Entry::Code);
    OfferMaster(Category, QStringLiteral("frmMasterCategory"), {{QStringLiteral("FormType"), MasterKind::CustomerCategory}});
    AddText(Address1, QStringLiteral("Address"), QStringLiteral("P"), 0, row++, 80);
    AddText(Address2, QString(), QStringLiteral("P"), 0, row++, 80);
    AddText(Address3, QString(), QStringLiteral("P"), 0, row++, 80);
    SmartTextBox* city = AddMasterList(City, QStringLiteral("Area/City"), MasterKind::Region, 3, 0, row++);
    Bind(city, "CM4", Entry::Code);
    OfferMaster(City, QStringLiteral("frmMasterRegion"));
    connect(city, &SmartTextBox::LostFocus, this, [this] { FillFromCity(); });
    AddText(Pin, QStringLiteral("PIN Code"), QStringLiteral("P"), 0, row++, 30);
    // The row is not advanced here, so that the hint lands beside the telephone: both take row 9,
    // and the mobile follows on row 10.
    AddText(Telephone, QStringLiteral("Telephone"), QStringLiteral("P"), 0, row, 50);
    QLabel* hint = AddCaption(kTelephoneHint, QStringLiteral("Seprate STD With - Mines Sign"), row++, 2);
    // The label's own palette is copied and one colour changed, which leaves its other colours as
    // they were.
    QPalette navy = hint->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    hint->setPalette(navy);
    AddText(Mobile, QStringLiteral("Mobile"), QStringLiteral("P"), 0, row++, 50);
    AddText(Email, QStringLiteral("e mail"), QStringLiteral("P"), 0, row++, 50);
    AddText(Blood, QStringLiteral("Bloud Group"), QStringLiteral("U"), 0, row++, 30);
    SmartTextBox* members = AddText(Members, QStringLiteral("Family member's"), QStringLiteral("NN"), 0, row++);
    Bind(members, "CM3");
    AddMasterList(Size, SizeLabel(), kSizeMaster, 3, 0, row++);
    AddText(FirstDate, QStringLiteral("Wishing Date 1"), QStringLiteral("A"), 0, row++);
    AddText(FirstMessage, QStringLiteral("Message"), QStringLiteral("U"), 0, row++, 50);
    AddText(SecondDate, QStringLiteral("Wishing Date 2"), QStringLiteral("A"), 0, row++);
    AddText(SecondMessage, QStringLiteral("Message"), QStringLiteral("U"), 0, row++, 50);
    // Every customer may head a family: the list is read once, with the none row on top.
    AddMasterList(Family, QStringLiteral("Family Group Name"), MasterKind::Customer, 5, 0, row++, 2400,
                  clsMasterPickList::Groups::All, {NoneText(), QStringLiteral("0"), NoneText(), QString(), QString()});
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, row++);
    Finish();
    // A new customer starts on the none row, the same state that ClearControls restores after a
    // save.
    modEntryFunction::DataCombo_Let(*Combo(Family), *List(Family), NoneText());

    // The window is the grid's parent and deletes it, so the destructor has nothing to release.
    m_messages = new VSFlexGrid(this);
    m_messages->setObjectName(QStringLiteral("vsfMessage_0"));
    m_messages->setCols(1);
    m_messages->setFixedCols(0);
    m_messages->setRows(1);
    m_messages->setFixedRows(1);
    m_messages->setTextMatrix(0, 0, QStringLiteral("Message Text"));
    m_messages->setColWidth(0, 1695);
    m_messages->setSelectionMode(flexSelectionByRow);
    m_messages->hide();
    FillMessages();
    // Leaving a date raises the flag even if the date is empty; OfferMessages looks at the date's
    // text itself.
    for (int date : {FirstDate, SecondDate})
        connect(Text(date), &SmartTextBox::LostFocus, this, [this] { m_offerMessageList = true; });
    for (int field : {FirstMessage, SecondMessage}) {
        connect(Text(field), &SmartTextBox::GotFocus, this, [this, field] { OfferMessages(field); });
        connect(Text(field), &SmartTextBox::KeyDown, this, [this, field](int& keyCode, int shift) {
            // 115 is F4 in the key numbering of SmartTextBox; the grid's handler below compares
            // with Qt key values, so the two sets of constants cannot be exchanged. F4 opens the
            // list whatever the field, its date or the offer flag holds.
            if (keyCode == 115 && shift == 0) {
                keyCode = 0;
                ShowMessages(field, false);
            }
        });
    }
    connect(m_messages, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) {
        if (shift != 0)
            return;
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            keyCode = 0;
            TakeMessage();
        } else if (keyCode == Qt::Key_Escape) {
            keyCode = 0;
            LeaveMessages(true);
        }
    });
    connect(m_messages, &VSFlexGrid::DblClick, this, [this] { TakeMessage(); });
    // Clicking elsewhere closes the list without going through LeaveMessages, so the offer on
    // entry stays as it was.
    connect(m_messages, &VSFlexGrid::LostFocus, this, [this] { m_messages->hide(); });
    // An address of one line moves on to the area or city, past the empty lines.
    for (const auto& [line, next] : {std::pair{Address1, Address2}, {Address2, Address3}})
        connect(Text(line), &SmartTextBox::LostFocus, this, [this, line = line, next = next] {
            if (Text(line)->Text().trimmed().isEmpty() && QApplication::focusWidget() == Text(next))
                Combo(City)->setFocus(Qt::TabFocusReason);
        });
    setStatusText(QStringLiteral("F4=> Select Message"));
}

void frmMasterCustomer::FillMessages()
{
    // Cutting the grid to one row drops the old messages but keeps the heading, so the method can
    // be called again without doubling the list.
    m_messages->setRows(1);
    for (const QString& text : clsMasterCustomer::LoadMessageText())
        m_messages->AddItem(std::vector<QString>{text});
}

void frmMasterCustomer::ShowMessages(int field, bool firstRow)
{
    // Noted first, because TakeMessage and LeaveMessages find the field to fill and to return to
    // through it.
    m_messageFieldIndex = field;
    // An offer on entry starts at the first message, or on the heading if there are no messages.
    // F4 passes false and keeps the row selected before.
    if (firstRow)
        m_messages->setRow(m_messages->Rows() > 1 ? 1 : 0);
    // Over the right half of the window, from the category down to above the wishing dates.
    const QWidget* top = Combo(Category);
    const QWidget* bottom = Text(FirstDate);
    const int left = width() / 2;
    const int y = top->mapTo(this, QPoint(0, 0)).y();
    // With the category at 100 and the first date at 400 the list is 400 - 100 - 4 = 296 high; the
    // floor of 60 keeps it usable when the rows lie close together.
    const int height = std::max(60, bottom->mapTo(this, QPoint(0, 0)).y() - y - 4);
    m_messages->setGeometry(left, y, width() - left - 10, height);
    m_messages->show();
    // The grid overlaps entry fields of the same window, so it has to be lifted above them.
    m_messages->raise();
    m_messages->setFocus();
}

void frmMasterCustomer::OfferMessages(int field)
{
    const int date = field == FirstMessage ? FirstDate : SecondDate;
    // The message is tested untrimmed and the date trimmed: a single space in the message counts
    // as filled and prevents the offer, while a date of blanks counts as not given.
    if (!Text(field)->Text().isEmpty() || Text(date)->Text().trimmed().isEmpty() || !m_offerMessageList)
        return;
    ShowMessages(field, true);
}

void frmMasterCustomer::TakeMessage()
{
    const int row = m_messages->Row();
    // Row 0 is the heading. Choosing it, or having no valid row, leaves the list open and the
    // field unchanged.
    if (row < 1 || row >= m_messages->Rows())
        return;
    Text(m_messageFieldIndex)->setText(m_messages->TextMatrix(row, 0));
    LeaveMessages(false);
}

// Puts the focus back in the message field and hides the list. With stopOffer the flag stays down
// until a wishing date is left again; otherwise its former value returns.
void frmMasterCustomer::LeaveMessages(bool stopOffer)
{
    if (stopOffer)
        m_offerMessageList = false;
    // The field is entered again without offering the list anew.
    const bool offer = m_offerMessageList;
    // setFocus below can raise GotFocus, which calls OfferMessages at once. With the flag still
    // up, an empty field would open the list again, so it is lowered for these two calls and then
    // restored.
    m_offerMessageList = false;
    Text(m_messageFieldIndex)->setFocus();
    m_messages->hide();
    m_offerMessageList = offer;
}

frmMasterCustomer::~frmMasterCustomer() = default;

void frmMasterCustomer::FillFromCity()
{
    const qint64 city = PickedCode(City);
    // Code 0 means that no city is picked, so there is nothing to look up.
    if (city == 0)
        return;
    // Pin and telephone are judged separately: with a PIN typed and no telephone, the telephone
    // alone is filled. What the user typed is not overwritten.
    if (Text(Pin)->Text().trimmed().isEmpty())
        Text(Pin)->setText(clsMasterCustomer::GetCityPINCode(long(city)));
    if (Text(Telephone)->Text().trimmed().isEmpty())
        Text(Telephone)->setText(clsMasterCustomer::GetCitySTDCode(long(city)));
}

void frmMasterCustomer::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    for (const Cus78Text& f : kAddressFields)
        Text(f.index)->setText((objMasterCustomer.*f.get)());
    modEntryFunction::DataCombo_Let(*Combo(Size), *List(Size), objMasterCustomer.Size());
    // A record without a group name shows the none row rather than a blank, which is the text
    // ControlToClass recognises as group code 0.
    const QString group = objMasterCustomer.GroupName();
    modEntryFunction::DataCombo_Let(*Combo(Family), *List(Family), group.isEmpty() ? NoneText() : group);
}

bool frmMasterCustomer::ControlToClass()
{
    // If the base refuses, none of the texts, size or group below reach the record.
    if (!frmMasterWindow::ControlToClass())
        return false;
    for (const Cus78Text& f : kAddressFields)
        (objMasterCustomer.*f.set)(Text(f.index)->Text().trimmed());
    objMasterCustomer.setSize(ChosenName(Size));
    // " None" or nothing chosen: no family group, never the one of the customer shown before.
    const qint64 group = Combo(Family)->Text() == NoneText() ? 0 : PickedCode(Family);
    objMasterCustomer.setGroupCode(long(group));
    return true;
}

bool frmMasterCustomer::ValidateKind()
{
    // The order of the rows decides which message comes first, as the check stops at the first
    // blank field and puts the focus there. It looks at the text alone, and blanks count as empty.
    const struct
    {
        int index;
        QString message;
    } required[] = {{Prefix, QStringLiteral("Name Prefix Must Be Enter")},
                    {Category, QStringLiteral("Category Name Must Be Enter")},
                    {City, QStringLiteral("Area/City Name Must Be Enter")},
                    {Size, SizeLabel() + QStringLiteral(" Must Be Enter")}};
    for (const auto& r : required) {
        if (Combo(r.index)->Text().trimmed().isEmpty()) {
            Tell(r.message, clsInformation::IconStop);
            Combo(r.index)->setFocus();
            return false;
        }
    }
    return true;
}

void frmMasterCustomer::ClearControls()
{
    frmMasterWindow::ClearControls();
    for (const Cus78Text& f : kAddressFields)
        Text(f.index)->clear();
    modEntryFunction::DataCombo_Let(*Combo(Family), *List(Family), NoneText());
    // The customer just saved may have given a new message.
    FillMessages();
}
