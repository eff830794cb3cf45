#pragma once
#include "clsWindowOpener.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <string>
#include <utility>
#include <vector>

// A stand-in registered under a window's name: it notes the properties it was opened with, in
// the order they were set, and closes at once. A group pick list answers with the group code 7,
// path "1.7".
struct OpenedWindow
{
    QString name;
    QVariantMap properties;
    QStringList order;
};

class RecordingWindow : public QDialog
{
public:
    RecordingWindow(QWidget* owner, QString name, std::vector<OpenedWindow>& opened)
        : QDialog(owner), m_name(std::move(name)), m_opened(opened)
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        OpenedWindow seen{m_name, {}, {}};
        for (const QByteArray& name : dynamicPropertyNames()) {
            seen.properties.insert(QString::fromLatin1(name), property(name));
            seen.order << QString::fromLatin1(name);
        }
        m_opened.push_back(seen);
        if (m_name == QLatin1String("frmUtilVchType")) {
            setProperty("MasterCode1", 7);
            setProperty("MasterCodeString1", QStringLiteral("1.7"));
        }
        QTimer::singleShot(0, this, &QDialog::reject);
    }

private:
    QString m_name;
    std::vector<OpenedWindow>& m_opened;
};

// Registers stand-ins for some window names for its lifetime.
class RecordingWindows
{
public:
    explicit RecordingWindows(QStringList names) : m_names(std::move(names))
    {
        for (const QString& name : m_names)
            clsWindowOpener::Register(
                name, [this, name](QWidget* owner) { return new RecordingWindow(owner, name, opened); });
    }
    ~RecordingWindows()
    {
        for (const QString& name : m_names)
            clsWindowOpener::Unregister(name);
    }
    RecordingWindows(const RecordingWindows&) = delete;
    RecordingWindows& operator=(const RecordingWindows&) = delete;

    std::vector<OpenedWindow> opened;

private:
    QStringList m_names;
};

// Properties as "name=value (type)", so that a difference shows and a changed type counts.
inline std::string text(const QVariantMap& properties)
{
    QStringList parts;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        parts << QStringLiteral("%1=%2 (%3)")
                     .arg(it.key(), it.value().toString(), QString::fromLatin1(it.value().typeName()));
    return parts.join(QStringLiteral(", ")).toStdString();
}
