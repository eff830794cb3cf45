#include "clsWindowOpener.h"

#include "modCommon.h"
#include "clsInformation.h"

#include <QDialog>
#include <memory>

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
    std::unique_ptr<QDialog> window(found->second(owner));
    if (!window)
        return false;
    for (const auto& [key, value] : properties)
        window->setProperty(key.toUtf8().constData(), value);
    window->setWindowModality(Qt::ApplicationModal);
    window->exec();
    for (auto& [key, value] : properties)
        value = window->property(key.toUtf8().constData());
    return true;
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
