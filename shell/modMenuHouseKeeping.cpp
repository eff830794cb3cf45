/*
 * Supplies the rows of two menu arrays, mnuHouseKeepingSub and mnuHelpSub, and the handlers behind
 * the rows that run code instead of opening a window. Rows pairs an index with a window and its
 * properties, or with a handler wrapped in Run. RewriteBooks and BalanceForward reach the data
 * manager only after ConfirmAdmin has returned true.
 */
#include "modMenuHouseKeeping.h"

#include "ProgramFolder.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modCompactRestore.h"

#include <QFileInfo>

namespace modMenuHouseKeeping {

namespace {

using namespace modMenuBar;

const QString FormType = QStringLiteral("FormType");

// Hides modMenuBar::Window inside this namespace, which is why rows that need other properties, or
// none, spell out the qualified name.
OpenWindow Window(const char* window, const char* formType)
{
    return modMenuBar::Window(window, {{FormType, QString::fromLatin1(formType)}});
}

} // namespace

std::vector<Row> Rows()
{
    const char* h = "mnuHouseKeepingSub";
    std::vector<Row> rows = {
        Item(h, 1, "User LogIn Log", Window("frmHouseDisplay", "USER_LOGIN_DETAIL")),
        Separator(h, 3),
        Item(h, 5, "Audit Report", modMenuBar::Window("frmDisplayInDate", {{QStringLiteral("DisplayForm"), QStringLiteral("AUDIT_REPORT")}})),
        Separator(h, 10),
        Item(h, 11, "Checking Books Error", Window("frmHouseDisplay", "CHECKING_BOOKS")),
        Separator(h, 20),
        Item(h, 21, "Rewrite Books", Run{RewriteBooks}),
        Separator(h, 23),
        // Shown while the company has a year after the working one.
        Item(h, 25, "Balance C/F to Next Year", Run{BalanceForward}, State::Hidden),
        Separator(h, 30, State::Hidden),
        Item(h, 31, "Update Doc Ref.", Window("frmHouseVoucherReOrder", "UPDATE_DOC_REF")),
        Item(h, 33, "Voucher Reordering", Window("frmHouseVoucherReOrder", "VOUCHER_REORDER")),
        Separator(h, 40),
        Item(h, 41, "Missing Voucher Number - By Date", Window("frmHouseVoucherReOrder", "MISSING_VCH_DATE")),
        Item(h, 43, "Missing Voucher Number - By VchNo", Window("frmHouseVoucherReOrder", "MISSING_VCH_CODE")),
        Separator(h, 46),
        Item(h, 50, "Compact Data Restore", Run{CompactDataRestore}),
        Separator(h, 61),
        Item(h, 64, "Serial Number Entry",
             modMenuBar::Window("frmTransList", {{FormType, 9}, {QStringLiteral("Options"), QStringLiteral("SERIAL_NUMBER")}})),
    };
    const char* help = "mnuHelpSub";
    Row keys = Item(help, 11, "KeyBoard ShortCut", modMenuBar::Window("frmHelp"));
    // Set before push_back, which stores a copy: a key given to the local row afterwards would not
    // reach the menu.
    keys.shortcut = Qt::Key_F1;
    rows.push_back(keys);
    rows.push_back(Separator(help, 14));
    rows.push_back(Item(help, 31, "About Us", modMenuBar::Window("frmSplash")));
    return rows;
}

void RewriteBooks(QWidget* owner)
{
    // Rewriting the books replaces every balance row of the year: the super user's task.
    if (!frmUserPassword::ConfirmAdmin(owner))
        return;
    DataManager().RewriteBooks();
}

void BalanceForward(QWidget* owner)
{
    if (!frmUserPassword::ConfirmAdmin(owner))
        return;
    // The target is the year after the working one: a CurrentYear of 2010 asks for 2011. It has to
    // read as a number, because toLong gives 0 otherwise.
    DataManager().CreateNewYearBooks(CompanyObject().CurrentYear().toLong() + 1, true, false);
}

void CompactDataRestore(QWidget* owner)
{
    // The namespace must be spelled out, since the bare name would find this function and call
    // itself without end.
    modCompactRestore::CompactDataRestore(owner);
}

} // namespace modMenuHouseKeeping
