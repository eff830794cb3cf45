#pragma once
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>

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

    static void Register(const QString& name, Maker maker);
    static void Unregister(const QString& name);
    static bool IsRegistered(const QString& name);

    // Shows the window; properties are set by name (Qt properties) before it is shown and
    // read back after it closed. False when the window is not available.
    static bool Open(const QString& name, QVariantMap& properties, QWidget* owner, const QString& caption = QString());
    static bool Open(const QString& name, QWidget* owner, const QString& caption = QString());

    // The text shown for a window that is not available yet.
    static QString NotAvailableText(const QString& caption);

private:
    static std::map<QString, Maker>& Makers();
};
