#pragma once
#include "clsWindowOpener.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <vector>

// Stand-ins registered with the window opener under window names for their lifetime: each
// notes the properties it was opened with and closes at once.
//
//     WindowStandIns lists({"frmMasterList"});
//     ...code that opens the list by name...
//     EXPECT_EQ(lists.opened[0].properties["FormType"], 8);
class WindowStandIns
{
public:
    struct Opened
    {
        QString name;
        QVariantMap properties;
    };

    explicit WindowStandIns(QStringList names) : m_names(std::move(names))
    {
        for (const QString& name : m_names)
            clsWindowOpener::Register(name, [this, name](QWidget* owner) { return new StandIn(owner, name, *this); });
    }
    ~WindowStandIns()
    {
        for (const QString& name : m_names)
            clsWindowOpener::Unregister(name);
    }
    WindowStandIns(const WindowStandIns&) = delete;
    WindowStandIns& operator=(const WindowStandIns&) = delete;

    std::vector<Opened> opened;
    // Runs as each stand-in shows, before it closes (to leave what the real window would).
    std::function<void(const Opened&)> whenShown;

private:
    class StandIn : public QDialog
    {
    public:
        StandIn(QWidget* owner, QString name, WindowStandIns& standIns)
            : QDialog(owner), m_name(std::move(name)), m_standIns(standIns)
        {
        }

    protected:
        void showEvent(QShowEvent* event) override
        {
            QDialog::showEvent(event);
            QVariantMap properties;
            for (const QByteArray& name : dynamicPropertyNames())
                properties.insert(QString::fromLatin1(name), property(name));
            m_standIns.opened.push_back({m_name, properties});
            if (m_standIns.whenShown)
                m_standIns.whenShown(m_standIns.opened.back());
            QTimer::singleShot(0, this, &QDialog::reject);
        }

    private:
        QString m_name;
        WindowStandIns& m_standIns;
    };

    QStringList m_names;
};
