#include "clsWindowOpener.h"

#include "IOpenCompany.h"
#include "clsDataManager.h"
#include "clsWindowRight.h"
#include "frmListWindow.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "clsInformation.h"
#include "ui/modWindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace {

// Gives the keyboard back to whoever had it when a modal window came up, once that window is
// hidden: the window manager (or none, under a bare X server) may otherwise leave no window
// active. One filter on the application serves every modal window, whoever shows it; it is
// installed with the first window registered or opened by name.
class ModalFocusReturn : public QObject
{
public:
    explicit ModalFocusReturn(QObject* parent) : QObject(parent) {}

    static void Install()
    {
        if (!qApp || s_installed)
            return;
        s_installed = new ModalFocusReturn(qApp);
        qApp->installEventFilter(s_installed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        if (type == QEvent::Show) {
            if (window->isModal() && !m_openers.contains(window)) {
                m_openers.insert(window, {QApplication::activeWindow(), QApplication::focusWidget()});
                connect(window, &QObject::destroyed, this, [this, window] { m_openers.remove(window); });
            }
            return false;
        }
        const auto found = m_openers.find(window);
        if (found == m_openers.end())
            return false;
        const Opener opener = found.value();
        m_openers.erase(found);
        GiveBack(opener);
        return false;
    }

private:
    struct Opener
    {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };

    static void GiveBack(const Opener& opener)
    {
        QWidget* window = opener.window;
        if (!window || !window->isVisible())
            return;
        // Another modal window above it keeps the keyboard.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window && modal->isVisible())
            return;
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        QWidget* focus = opener.focus;
        if (focus && focus->window() == window && focus->isVisible()) {
            if (QApplication::focusWidget() != focus)
                focus->setFocus(Qt::ActiveWindowFocusReason);
        } else if (QWidget* now = QApplication::focusWidget(); !now || now->window() != window) {
            // The control that had the keys is gone: the window itself takes them (its focus
            // proxy, where it has one, such as the main window's keyboard menu).
            window->setFocus(Qt::ActiveWindowFocusReason);
        }
    }

    static inline ModalFocusReturn* s_installed = nullptr;
    QHash<QWidget*, Opener> m_openers;
};

// Whether the window being closed was left by the clerk's Esc: told at its close.
class LeftByEsc : public QObject
{
public:
    bool left = false;
    // The list or report the window was opened over (a voucher or master from its row).
    QPointer<QWidget> list;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->isAccepted())
            left = modGloble::ClosingByEsc();
        if (event->type() == QEvent::Hide && list && list->isVisible() && !modGloble::ClosingByEsc() &&
            watched->property("SubForm").toBool()) {
            // The window closed itself (after its save or delete): the list is back in front by
            // itself, and the keys typed on behind the save were meant for the window that
            // closed. Told as it hides, before the list gets the keys.
            modGloble::BackByItself(list, nullptr);
            list = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool lastLeftByEsc = false;

} // namespace

std::map<QString, clsWindowOpener::Maker>& clsWindowOpener::Makers()
{
    static std::map<QString, Maker> makers;
    return makers;
}

std::map<QString, clsWindowOpener::Action>& clsWindowOpener::Actions()
{
    static std::map<QString, Action> actions;
    return actions;
}

void clsWindowOpener::Register(const QString& name, Maker maker)
{
    Makers()[name] = std::move(maker);
    ModalFocusReturn::Install();
    modWindowFit::Install();
}

void clsWindowOpener::RegisterAction(const QString& name, Action action)
{
    Actions()[name] = std::move(action);
}

void clsWindowOpener::Unregister(const QString& name)
{
    Makers().erase(name);
    Actions().erase(name);
}

bool clsWindowOpener::IsRegistered(const QString& name)
{
    return Makers().count(name) != 0;
}

QString clsWindowOpener::NotAvailableText(const QString& caption)
{
    return QStringLiteral("\"%1\" is not available yet in this version of Dovrane.").arg(caption);
}

bool clsWindowOpener::Open(const QString& name, QVariantMap& properties, QWidget* owner, const QString& caption)
{
    PropertyList list;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        list.emplace_back(it.key(), it.value());
    const bool opened = Open(name, list, owner, caption);
    for (const auto& [key, value] : list)
        properties[key] = value;
    return opened;
}

bool clsWindowOpener::Open(const QString& name, PropertyList& properties, QWidget* owner, const QString& caption)
{
    const auto found = Makers().find(name);
    if (found == Makers().end() || !found->second) {
        TellNotAvailable(name, caption);
        return false;
    }
    ModalFocusReturn::Install();
    modWindowFit::Install();
    // A window opens on the company's settings as stored, whichever computer saved them.
    if (HasDataManager() && DataManager().hasCompanyObject())
        DataManager().Company().ReadSettingsAsStored();
    std::unique_ptr<QDialog> window(found->second(owner));
    if (!window)
        return false;
    for (const auto& [key, value] : properties)
        window->setProperty(key.toUtf8().constData(), value);
    // A window the user may not have as it was asked for is never shown.
    if (auto* gated = dynamic_cast<clsWindowRight*>(window.get()); gated && !gated->RightGiven())
        return false;
    window->setWindowModality(Qt::ApplicationModal);
    LeftByEsc esc;
    esc.list = owner ? qobject_cast<frmListWindow*>(owner->window()) : nullptr;
    window->installEventFilter(&esc);
    window->exec();
    lastLeftByEsc = esc.left;
    for (auto& [key, value] : properties)
        value = window->property(key.toUtf8().constData());
    return true;
}

bool clsWindowOpener::LastLeftByEsc()
{
    return lastLeftByEsc;
}

void clsWindowOpener::BackInFront(QWidget* box, QWidget* field)
{
    // The name or number left in the field is the last one chosen: the next one typed takes
    // its place, never goes on after it.
    if (auto* typed = qobject_cast<QLineEdit*>(field))
        typed->selectAll();
    if (lastLeftByEsc)
        modGloble::OneEscLeaves(field);
    else
        modGloble::BackByItself(box, field);
}

void clsWindowOpener::TellNotAvailable(const QString& name, const QString& caption)
{
    modGloble::ShowMessage(NotAvailableText(caption.isEmpty() ? name : caption), clsInformation::IconWarning,
                           clsInformation::StyleOk);
}

bool clsWindowOpener::Run(const QString& name, QVariantMap& properties, QWidget* owner, const QString& caption)
{
    const auto found = Actions().find(name);
    if (found == Actions().end() || !found->second) {
        TellNotAvailable(name, caption);
        return false;
    }
    return found->second(properties, owner);
}

bool clsWindowOpener::Open(const QString& name, QWidget* owner, const QString& caption)
{
    QVariantMap none;
    return Open(name, none, owner, caption);
}

bool clsWindowOpener::Open(const Window& window, QWidget* owner)
{
    QVariantMap properties = window.properties;
    return Open(window.name, properties, owner, window.caption);
}

const std::vector<clsWindowOpener::KeyWindow>& clsWindowOpener::KeyWindows()
{
    static const std::vector<KeyWindow> keys = {
        {Qt::Key_F3,
         {QStringLiteral("frmUtilGrid"),
          QStringLiteral("Select Company Name"),
          {{QStringLiteral("FormCaption"), QStringLiteral("Select Company Name")},
           {QStringLiteral("FormType"), 1}}}},
        {Qt::Key_F8,
         {QStringLiteral("frmConfigFeatureVoucherEntry"), QStringLiteral("Voucher Entry Features"), {}}},
        {Qt::Key_F9, {QStringLiteral("frmConfigFeature"), QStringLiteral("General Features"), {}}},
        {Qt::Key_F11, {QStringLiteral("frmConfigFeatureAccount"), QStringLiteral("Accounting Features"), {}}},
        {Qt::Key_F12,
         {QStringLiteral("frmConfigFeatureInventory"), QStringLiteral("Inventory Features"), {}}},
    };
    return keys;
}

const clsWindowOpener::Window* clsWindowOpener::ForKey(int qtKey)
{
    for (const KeyWindow& key : KeyWindows())
        if (key.key == qtKey)
            return &key.window;
    return nullptr;
}
