/*
 * Builds the address dialog and runs its Ok button, which either hides the window or saves one
 * address row. The constructor creates the boxes, ties each to a column of the record and puts off
 * loading. The first show then loads the row if a Code has been set, and MainCommand decides
 * between hiding and saving; Saved runs after a save and reports back through modGloble. Code and
 * Name1 therefore have to be set before the first show, since loading is tried just once.
 */
#include "frmMasterAccountAddress.h"
#include "ui/modTwips.h"

#include "MasterKind.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"

#include <QLabel>

namespace {

constexpr modTwips::Unit Twips{};
constexpr int LineLength = 80;
constexpr int ContactLength = 50;
constexpr int NumberLength = 30;
constexpr int CodeLength = 3;

} // namespace

frmMasterAccountAddress::frmMasterAccountAddress(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterAccountAddress", QStringLiteral("Party Address Information"),
                      "objMasterAddress")
{
    const QString plain = QStringLiteral("P");
    const QString upper = QStringLiteral("U");
    // Created in the order the user moves through them.
    AddText(Address1, QStringLiteral("Address"), plain, 0, 0, LineLength);
    AddBox(1, plain, 1, 1, LineLength);
    AddBox(2, plain, 2, 1, LineLength);
    AddCaption(1, QStringLiteral("Place"), 3, 0);
    AddBox(Place, plain, 3, 1, LineLength);
    const struct
    {
        int box;
        const char* caption;
    } contacts[] = {{Telephone, "Tel No."}, {Fax, "Fax"}, {Email, "e-mail"}, {Contact, "Contact"}};
    // The box number doubles as the grid row: Telephone is 4, so it lands on row 4, right below
    // Place on row 3.
    for (const auto& c : contacts)
        AddText(c.box, QString::fromLatin1(c.caption), plain, 0, c.box, ContactLength);
    AddCaption(LST, QStringLiteral("ST No"), LST, 0);
    // Code and number share row 8, the code first although its index, 13, is the higher.
    SmartTextBox* code = AddBox(LSTCode, upper, LST, 1, CodeLength);
    SmartTextBox* number = AddBox(LST, upper, LST, 2, NumberLength);
    AddText(CST, QStringLiteral("CST No."), upper, 0, CST, NumberLength);
    AddText(TIN, QStringLiteral("TIN No"), upper, 0, TIN, NumberLength);
    AddText(ITPAN, QStringLiteral("IT PAN"), upper, 0, ITPAN, NumberLength);
    // Boxes 8 and 13 are left out because they share one line and get their own widths below.
    for (int box : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11})
        Text(box)->setFixedWidth(3930 / Twips);
    code->setFixedWidth(690 / Twips);
    number->setFixedWidth(3135 / Twips);
    // The e-mail box never replaces its text with the first key: what is typed goes in at the
    // caret as typed.
    connect(Text(Email), &SmartTextBox::KeyPress, this, [box = Text(Email)](int&) { box->setTypeOver(false); });

    const struct
    {
        int box;
        const char* column;
    } bindings[] = {{0, "S21"},  {1, "S22"},   {2, "S23"},   {3, "S24"},  {Telephone, "S11"}, {Fax, "S12"},
                    {Email, "S13"}, {Contact, "S14"}, {LSTCode, "S5"}, {LST, "S1"}, {CST, "S2"},     {TIN, "S3"},
                    {ITPAN, "S4"}};
    for (const auto& b : bindings)
        Bind(Text(b.box), b.column);

    setMainButtonCaption(QStringLiteral("&Ok"));
    KeepForOwner(QString());
    // The record is loaded only when the opener has given a Code, once it is shown.
    setDeferredOpening(true);
    Finish();
    objMasterAddress.setMasterType(MasterKind::Account);
}

frmMasterAccountAddress::~frmMasterAccountAddress()
{
    // Done here because objMasterAddress is a member, already destroyed when the base class
    // destructor runs.
    ReleaseRecord();
}

void frmMasterAccountAddress::showEvent(QShowEvent* event)
{
    // Showing a hidden dialog again must not reload the row over what was typed. The flag is set
    // even without a Code, so a Code given after the first show is not loaded.
    if (!m_loaded) {
        m_loaded = true;
        if (m_code != 0) {
            objMasterAddress.setCode(m_code);
            // Modify mode: Ok asks the modify password; a missing row is inserted.
            OpenInMode(ModifyMode);
        }
    }
    frmRecordWindow::showEvent(event);
    Text(Address1)->setFocus();
}

bool frmMasterAccountAddress::MainCommand()
{
    // Needs both values: with a Code but an empty Name1 the row is loaded, yet Ok just hides the
    // dialog.
    if (!SavesItself()) {
        HideForOwner(QString());
        return true;
    }
    return SaveRecord();
}

void frmMasterAccountAddress::Saved()
{
    modGloble::ShowMessage(QStringLiteral("Master Successfully Modified"), clsInformation::IconInformation,
                           clsInformation::StyleOk);
    modGloble::setSavedMasterName(m_name1);
    modGloble::setSavedMasterMode(2);
    CloseForGood();
}
