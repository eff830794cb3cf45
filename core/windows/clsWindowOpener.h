#pragma once
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

// Opens the program's windows by name: each window class registers a maker under its name
// (for example "frmTransInvAdd"); menu entries and keyboard menus ask for the name with the
// window's properties. The window is made, its properties are set, it is shown modally over
// the owner and released when it closes; the properties are read back afterwards, so the
// opener learns what the window chose. A name nobody registered is told to the user as not
// available yet: no stand-in window is ever shown.
class clsWindowOpener
{
public:
    using Maker = std::function<QDialog*(QWidget* owner)>;
    // Properties in the order a window is given them: a window may act on the first it gets
    // (a pick list builds its list when its heading is set).
    using PropertyList = std::vector<std::pair<QString, QVariant>>;

    // A window as a menu item or a key names it: the name it is registered under, the caption
    // the user knows it by (told when it is not available yet) and the properties it opens with.
    struct Window
    {
        QString name;
        QString caption;
        QVariantMap properties;
    };
    // A function key of the main window (a Qt::Key) and the window it opens.
    struct KeyWindow
    {
        int key;
        Window window;
    };

    // A step of the program run by name as a window is opened (sending a print file to the
    // printer): it reads the properties and may answer through them; its result tells whether
    // it was done.
    using Action = std::function<bool(QVariantMap& properties, QWidget* owner)>;

    static void Register(const QString& name, Maker maker);
    static void RegisterAction(const QString& name, Action action);
    // Forgets the window or the action of the name.
    static void Unregister(const QString& name);
    static bool IsRegistered(const QString& name);

    // Shows the window; properties are set by name (Qt properties) before it is shown and
    // read back after it closed. False when the window is not available, or when it needs a
    // right (clsWindowRight) the user has not: the window then told why and was never shown.
    static bool Open(const QString& name, QVariantMap& properties, QWidget* owner, const QString& caption = QString());
    static bool Open(const QString& name, PropertyList& properties, QWidget* owner, const QString& caption = QString());
    static bool Open(const QString& name, QWidget* owner, const QString& caption = QString());
    static bool Open(const Window& window, QWidget* owner);
    // Whether the window the last Open showed was left by the clerk's Esc (not closed by the
    // program, after a save for one).
    static bool LastLeftByEsc();
    // A select box in front again once the window it opened (a master, a voucher) is gone: one
    // Esc on `field` leaves it, however that window went; when it closed itself (saved,
    // deleted) the box is back by itself, and the keys typed meanwhile were meant for the window
    // that closed. The text left in `field` is selected whole: the next name or number typed
    // replaces it.
    static void BackInFront(QWidget* box, QWidget* field);
    // Runs the action; one nobody registered is told as not available yet. False when it is
    // not available or was not done.
    static bool Run(const QString& name, QVariantMap& properties, QWidget* owner, const QString& caption = QString());

    // The main window's function keys that open a window while a company is open. They are
    // declared here, below every window, because the settings windows offer the same keys'
    // windows (F8, F9, F11) and must not keep a second list.
    static const std::vector<KeyWindow>& KeyWindows();
    // The window a key opens; null for a key that opens none.
    static const Window* ForKey(int qtKey);

    // The text shown for a window that is not available yet.
    static QString NotAvailableText(const QString& caption);

private:
    static std::map<QString, Maker>& Makers();
    static std::map<QString, Action>& Actions();
    static void TellNotAvailable(const QString& name, const QString& caption);
};
