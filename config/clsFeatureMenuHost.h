#pragma once
#include <QString>

// What the feature-dependent menus and the settings windows need of the main window, which
// sits in a higher layer. Menu items are addressed by the name of their menu array and the
// item's index in it ("mnuAdminConf", 15); keyboard menus by their index.
class clsFeatureMenuHost
{
public:
    virtual ~clsFeatureMenuHost() = default;

    virtual void setMenuVisible(const QString& menuArray, int index, bool visible) = 0;
    virtual bool MenuVisible(const QString& menuArray, int index) const = 0;
    // The caption is in the menu's own form: a "&" that is to be shown comes doubled.
    virtual void setMenuCaption(const QString& menuArray, int index, const QString& caption) = 0;
    // Sets the item text of keyboard menu `index` and redraws it.
    virtual void setNavigatorText(int index, const QString& text) = 0;
    // The auto-backup timer: ticking once a minute while minutes is not 0, stopped at 0.
    virtual void setAutoBackupTimer(int minutes) = 0;

    // The installed main window, or null. The caller keeps ownership; null removes it.
    static clsFeatureMenuHost* Current();
    static void Install(clsFeatureMenuHost* host);
};
