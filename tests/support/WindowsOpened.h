#pragma once
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QMetaProperty>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <vector>

// Watches for the program's own windows of some names coming up while it lives, as a user
// would see them: each one that shows is noted with the properties it was opened with (the
// window opener's properties, declared or dynamic) and then closed, unless `whenShown` leaves
// it for the test to use and close. Nothing is registered with the program: the real window
// opens, through the program's own road.
//
//     WindowsOpened lists({"frmMasterList"});
//     ...a key that opens the list...
//     EXPECT_EQ(lists.opened[0].properties["FormType"], 8);
class WindowsOpened
{
public:
    struct Opened
    {
        QString name;
        QVariantMap properties;
        QPointer<QWidget> window;   // the window itself, while it lives
    };

    explicit WindowsOpened(QStringList names) : m_names(std::move(names))
    {
        // A window already up when the watch starts (the test's own) did not come up under it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && m_names.contains(w->objectName()))
                m_seen << w;
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(5);
        live().push_back(this);
    }
    ~WindowsOpened() { std::erase(live(), this); }
    WindowsOpened(const WindowsOpened&) = delete;
    WindowsOpened& operator=(const WindowsOpened&) = delete;

    // The names of the windows seen, in the order they came.
    QStringList names() const
    {
        QStringList seen;
        for (const Opened& o : opened)
            seen << o.name;
        return seen;
    }

    std::vector<Opened> opened;
    // Runs as each window shows; it answers whether the window is to be closed at once (true)
    // or left to the test.
    std::function<bool(Opened&)> whenShown;

    // Every watch notes what has come up now. A test that also answers a window (ModalDriver)
    // calls this before it answers, so that a window answered and closed between two polls is
    // still noted as having come up.
    static void NoteAll()
    {
        const std::vector<WindowsOpened*> watches = live();
        for (WindowsOpened* w : watches)
            w->poll();
    }

private:
    static std::vector<WindowsOpened*>& live()
    {
        static std::vector<WindowsOpened*> watches;
        return watches;
    }
    static QVariantMap propertiesOf(const QWidget* w)
    {
        QVariantMap properties;
        for (const QByteArray& name : w->dynamicPropertyNames())
            if (!name.startsWith('_'))   // the program's own markers, no opener's property
                properties.insert(QString::fromLatin1(name), w->property(name.constData()));
        // Properties the window's own classes declare (above QWidget, QDialog's own left out).
        const QMetaObject* meta = w->metaObject();
        const QMetaObject& dialog = QDialog::staticMetaObject;
        for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (dialog.indexOfProperty(p.name()) < 0)
                properties.insert(QString::fromLatin1(p.name()), p.read(w));
        }
        return properties;
    }
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !m_names.contains(w->objectName()) || m_seen.contains(w))
                continue;
            m_seen << w;
            opened.push_back({w->objectName(), propertiesOf(w), w});
            const bool close = whenShown ? whenShown(opened.back()) : true;
            if (close && opened.back().window) {
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
                else
                    w->close();
            }
        }
    }

    QStringList m_names;
    QList<QPointer<QWidget>> m_seen;
    QTimer m_poll;
};
