#pragma once
#include <QString>
#include <QVariantMap>
#include <vector>

// The main window seen from below: what the engine and the lower windows ask of it. The
// program's main window installs itself at start-up; with none installed (early start-up,
// tests, tools) every call does nothing and a menu counts as visible.
//
// Menu items are addressed by the name of their menu array and the item's index in it
// ("mnuAdminConf", 15); keyboard menus by their index.
class IMainWindow
{
public:
    virtual ~IMainWindow() = default;

    // Menus rebuilt after a settings change.
    virtual void setMenuVisible(const QString& menuArray, int index, bool visible);
    virtual bool MenuVisible(const QString& menuArray, int index) const;
    // The caption is in the menu's own form: a "&" that is to be shown comes doubled.
    virtual void setMenuCaption(const QString& menuArray, int index, const QString& caption);
    // Sets the item text of keyboard menu `index` and redraws it.
    virtual void setNavigatorText(int index, const QString& text);

    // The open-company state of the menus (after a login).
    virtual void ApplyUserMenus() {}
    // The no-company state of the menus and caption.
    virtual void ResetMainCaption() {}
    // The working date, the current period, the last entry date and the main caption with
    // the company name and financial year.
    virtual void ShowCompanyCaptions() {}
    // The Administration item "Users".
    virtual void setUsersMenuVisible(bool /*visible*/) {}
    // The auto-backup timer: a tick a minute while minutes is not 0, stopped at 0.
    virtual void setAutoBackupTimer(int /*minutes*/) {}

    // The busy bar of long operations: a text in the progress bar and the hourglass pointer.
    virtual void ShowBusy(const QString& /*strText*/) {}
    virtual void StepBusy(const QString& /*strText*/) {}
    virtual void StepBusyNoText() {}
    // A step of a long command that counted its whole work ahead: the text, and the bar filled
    // to the share done (`done` of `whole`).
    virtual void StepBusyShare(const QString& /*strText*/, qint64 /*done*/, qint64 /*whole*/) {}
    virtual void HideBusy() {}
    // Lets the window answer during a long operation on its thread: it paints, its clock runs;
    // the user's keys and clicks wait for the operation's end, so that no command starts
    // inside it.
    virtual void AnswerWhileBusy() {}

    // A change to the vouchers of a year whose balances were carried into the next year was
    // committed (saved, deleted, renumbered, imported, re-pointed by a merge): the next year's
    // openings no longer follow them. The main window tells the user and offers the carry
    // forward again once the user's command is over (clsUserAction).
    virtual void CarriedYearChanged() {}

    // Whether the user may open `window` (with `formType`, -1 for any) as the menus let him:
    // some menu item that opens it is shown under shown headings. A window no menu item opens
    // is not restricted.
    virtual bool WindowAllowed(const QString& window, int formType) const;
    // Whether the Transaction menu offers adding (or modifying) vouchers of `voucherType`.
    virtual bool VoucherAllowed(int voucherType, bool modify) const;
    // The same asked of the installed main window; with none installed every window is allowed.
    // Keys and fields that open other windows (master windows from a field, the ledger, the
    // voucher lists, another voucher type) ask this first, as the menus do.
    static bool MayOpen(const QString& window, int formType = -1);
    // Entering a voucher of `voucherType` (its Add item) and modifying a stored one (its
    // Modify item), as the Transaction menu offers them.
    static bool MayEnterVoucher(int voucherType);
    static bool MayModifyVoucher(int voucherType);

    // What a user does with vouchers or masters of a kind: the items of a kind's menu. Deleting
    // is part of modifying (a kind's menu has no Delete item); a list printed is its Print
    // item where the kind has one, otherwise its List item.
    enum class Action { Add, Modify, Delete, List, Print };
    // A window as a menu item opens it: the item must open `window` with each of these
    // properties (an item may give more).
    struct Road
    {
        QString window;
        QVariantMap properties;
    };
    // Whether some reachable menu item opens one of the roads; roads no menu item opens are not
    // restricted.
    virtual bool RoadsAllowed(const std::vector<Road>& roads) const;
    // Whether the kind's menu offers the action on vouchers of `voucherType`. Unless told
    // otherwise Add and Modify ask VoucherAllowed, List and Print are allowed.
    virtual bool VoucherActionAllowed(int voucherType, Action action) const;
    // Whether the Masters menu offers the action on masters of `masterType` (the kind whose
    // Modify or List item names it, else the one whose Add item opens `addWindow`).
    virtual bool MasterActionAllowed(int masterType, const QString& addWindow, Action action) const;
    // The voucher types whose Add item of the Transaction menu opens `window` and is reachable,
    // in the menu's order (none when no menu offers any).
    virtual std::vector<int> EnterableTypes(const QString& window) const;
    // The same asked of the installed main window; with none installed all is allowed (and no
    // type is listed as enterable).
    static std::vector<int> MayEnterTypes(const QString& window);
    static bool MayReach(const std::vector<Road>& roads);
    static bool MayVoucher(int voucherType, Action action);
    static bool MayMaster(int masterType, const QString& addWindow, Action action);

    // The installed main window, or null. The caller keeps ownership; null removes it.
    static IMainWindow* Current();
    static void Install(IMainWindow* window);
};
