#pragma once
// Esc pressed twice in every window the menus open, and in the windows they open in turn: the
// walk the sweep that gives the keys to Qt and the sweep that types them through the X server
// share. Each window is left by the one rule (the quit question answered Yes where the window
// asks it), and every fault names the menu row, the window and what stayed wrong. A report may
// be drilled into first (Enter on its rows, down to a stored voucher): each window the drill
// opens is left the same way, and the report behind it takes the next key.
#include "WindowSweep.h"
#include "frmListWindow.h"
#include "frmMain.h"
#include "modCommon.h"
#include "modMenuBar.h"
#include "support/MessageScript.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace EscSweep {

// How the keys reach the windows.
struct Keys
{
    // A key at the window in front (F12, which shows the report of the options).
    std::function<void(QDialog* window, Qt::Key key)> press;
    // Esc twice, as a keyboard's double press: the second of a window that left on the first
    // goes to the window now in front.
    std::function<void(QDialog* window)> escTwice;
    // A few keys typed into the field that has the cursor as the window opens, where it takes
    // typing; none, nothing typed.
    std::function<void(QDialog* window)> typeFirst;
    // A key typed once the row's window and every window over it have gone: the window that
    // read it; none, not looked at.
    std::function<QWidget*()> after;
    // One Esc, at a window back in front once the window over it was left (the report options
    // after their report): it leaves the window, as a press leaves every window. None, Esc
    // twice there too.
    std::function<void(QDialog* window)> escOnce;
    // Reports drilled into before they are left: Enter on each of their first `drillRows` rows
    // (Down between) until one opens a window over the report, down to `drillDepth` windows
    // deep. None, no report is drilled into.
    int drillRows = 0;
    int drillDepth = 6;
    // A voucher a report's row opened, saved as it stands with keys typed on behind the save
    // (F12, then Esc): the report comes back by itself and takes none of them. None, the
    // voucher is left by Esc as every window.
    std::function<void(QDialog* voucher)> saveReached;
    // Vouchers still open after their save (named with what their window told): left by Esc.
    QStringList* refused = nullptr;
    // Waits out the first moment of a report back in front by itself, which takes no key.
    std::function<void()> backInFront;
    // The roads to the windows opened over a report or list, each the windows' names from the
    // menu's ("frmDisplayInDate > frmDisplayAccountBooks > frmTransInvAdd"), with how many times.
    QMap<QString, int>* reached = nullptr;
};

// What Esc pressed twice did to each window a menu row opens, and to the windows the report
// options open with F12.
inline QStringList Faults(frmMain& main, const modMenuBar::Row& row, int* windows, const Keys& keys)
{
    QStringList faults;
    MessageScript answers;
    QSet<QWidget*> handled;
    QSet<QWidget*> finished; // whose keys have all been pressed
    QList<QPointer<QDialog>> opened; // the windows handled, in their order
    QTimer poll;
    poll.setInterval(2);
    const auto fault = [&](const QString& window, const QString& what) {
        faults << QStringLiteral("%1 %2 (%3): %4").arg(row.array).arg(row.index).arg(window, what);
    };
    const auto named = [](QWidget* w) {
        return w ? QStringLiteral("%1 \"%2\"").arg(w->objectName(), w->windowTitle()) : QStringLiteral("no window");
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        if (finished.contains(window)) {
            // Left open by the keys (or a window the keys opened in turn): closed for the next,
            // told yes when it asks whether to quit.
            if (!answers.shown().empty() && answers.shown().back().text == QLatin1String("Do You Want Quit Now ???") &&
                answers.unusedAnswers() == 0)
                answers.answer({0});
            window->done(QDialog::Rejected);
            return;
        }
        if (handled.contains(window))
            return;
        handled.insert(window);
        // The windows under it, in the order they opened, the nearest last.
        QList<QPointer<QDialog>> under;
        for (const QPointer<QDialog>& d : opened)
            if (d && d->isVisible())
                under << d;
        opened << window;
        const QPointer<QDialog> behind = under.isEmpty() ? nullptr : under.last();
        QTimer::singleShot(0, window, [&, w = QPointer<QDialog>(window), behind, under] {
            if (!w || !w->isVisible())
                return;
            ++*windows;
            const QString name = named(w);
            if (keys.reached && behind && qobject_cast<frmListWindow*>(behind.data())) {
                QStringList road;
                for (const QPointer<QDialog>& d : under)
                    if (d)
                        road << d->objectName();
                ++(*keys.reached)[(road << w->objectName()).join(QLatin1String(" > "))];
            }
            if (keys.drillRows > 0 && qobject_cast<frmListWindow*>(w.data()) && under.size() + 1 < keys.drillDepth) {
                // Into the report: Enter on a row, the next row where it opened nothing.
                const qsizetype before = handled.size();
                const qsizetype told = faults.size();
                for (int row = 0; row < keys.drillRows && w && w->isVisible() && handled.size() == before; ++row) {
                    if (row > 0)
                        keys.press(w, Qt::Key_Down);
                    if (w && w->isVisible())
                        keys.press(w, Qt::Key_Return);
                }
                if (!w || !w->isVisible()) {
                    // (Unless the window over it told already how it was left.)
                    if (handled.size() > before && faults.size() == told)
                        fault(name, QStringLiteral("left by the Esc that left the window its row opened"));
                    return;
                }
                if (handled.size() > before) {
                    if (keys.saveReached && keys.backInFront)
                        keys.backInFront();
                    if (QApplication::activeModalWidget() != w)
                        fault(name, QStringLiteral("not back in front once the window its row opened was left (%1 is)")
                                        .arg(named(QApplication::activeModalWidget())));
                    else if (!modGloble::EscControlName().isEmpty())
                        fault(name, QStringLiteral("once the window its row opened was left an Esc waits in %1")
                                        .arg(modGloble::EscControlName()));
                    else if (keys.after) {
                        QWidget* reader = keys.after();
                        if (reader != w)
                            fault(name, QStringLiteral("once the window its row opened was left the next key went to %1")
                                            .arg(named(reader)));
                    }
                }
                if (!w || !w->isVisible())
                    return;
            }
            if (w->objectName() == QLatin1String("frmDisplayInDate")) {
                // The report of the options, left as any other window, then the options.
                keys.press(w, Qt::Key_F12);
                if (!w || !w->isVisible())
                    return;
                if (keys.escOnce && QApplication::activeModalWidget() == w) {
                    keys.escOnce(w);
                    if (w && w->isVisible())
                        fault(name, QStringLiteral("back in front after its report, still open after one Esc"));
                    else
                        finished.insert(w);
                    if (!w || !w->isVisible())
                        return;
                }
            } else if (keys.typeFirst) {
                keys.typeFirst(w);
                if (!w || !w->isVisible())
                    return;
            }
            const bool overReport = behind && qobject_cast<frmListWindow*>(behind.data());
            if (keys.saveReached && overReport && w->objectName().startsWith(QLatin1String("frmTrans"))) {
                keys.saveReached(w);
                if (!w || !w->isVisible()) {
                    if (!behind || !behind->isVisible())
                        fault(named(behind), QStringLiteral("left by a key typed before it came back, once the voucher "
                                                            "its row opened was saved"));
                    else if (QApplication::activeModalWidget() != behind)
                        fault(named(behind), QStringLiteral("not back in front once the voucher its row opened was saved "
                                                            "(%1 is)")
                                                 .arg(named(QApplication::activeModalWidget())));
                    if (w)
                        finished.insert(w);
                    return;
                }
                // Still open after its save: refused (named with what it told, where it told
                // anything), or its save asked a window of its own first (the excise detail),
                // which the keys typed on behind the F12 left. Left as every window, once a key
                // of another kind has ended the Esc typed on behind the F12.
                if (keys.refused) {
                    QStringList told;
                    for (const auto& m : answers.shown())
                        told << m.text;
                    *keys.refused << QStringLiteral("%1 %2 %3: %4")
                                         .arg(row.array)
                                         .arg(row.index)
                                         .arg(name, told.isEmpty() ? QStringLiteral("nothing told") : told.join(" / "));
                }
                keys.press(w, Qt::Key_Home);
                if (!w || !w->isVisible())
                    return;
            }
            const std::size_t told = answers.shown().size();
            keys.escTwice(w);
            if (w && w->isVisible() && answers.shown().size() > told &&
                answers.shown().back().text == QLatin1String("Do You Want Quit Now ???")) {
                // Told No, the window stays; the same keys told Yes leave it.
                answers.answer({0});
                keys.escTwice(w);
            }
            QStringList gone;
            for (const QPointer<QDialog>& d : under)
                if (d && !d->isVisible())
                    gone << named(d);
            if (w && w->isVisible())
                fault(name, QStringLiteral("still open after Esc twice"));
            else if (!gone.isEmpty())
                fault(gone.join(QLatin1String(", ")), QStringLiteral("left by the Esc that left the window over it"));
            else if (!modGloble::EscControlName().isEmpty())
                fault(name, QStringLiteral("after leaving it an Esc waits in %1 of the window behind")
                                .arg(modGloble::EscControlName()));
            else if (!behind && keys.after && !QApplication::activeModalWidget()) {
                // The row's own window gone, and none the program opens after it: the keys
                // typed next are the main window's.
                QWidget* reader = keys.after();
                if (reader != &main)
                    fault(name, QStringLiteral("after leaving it the next key went to %1").arg(named(reader)));
            }
            if (w)
                finished.insert(w);
        });
    });
    poll.start();
    main.MenuClick(row.array, row.index);
    poll.stop();
    return faults;
}

// What a walk of the menus found: the windows left by Esc and the faults.
struct Walk
{
    int windows = 0;
    QStringList faults;
};

// Every window of the menus (WindowSweep::ForEachMenuWindow), or the rows of one shard of
// them (the row's place in the walk, modulo `shards`), those `taken` where given, left by Esc
// through `keys`; the company stays open throughout.
inline Walk EveryWindow(frmMain& main, const Keys& keys, int shard = 0, int shards = 1,
                        const std::function<bool(const modMenuBar::Row&)>& taken = {})
{
    Walk walk;
    int place = 0;
    WindowSweep::ForEachMenuWindow(main, [&](const modMenuBar::Row& row) {
        if (place++ % shards != shard || (taken && !taken(row)))
            return true;
        // DOVRANE_SWEEP_ONLY="mnuDisplayAccBook 81,..." walks only the rows named (to look into one).
        if (const QStringList only = qEnvironmentVariable("DOVRANE_SWEEP_ONLY").split(u',', Qt::SkipEmptyParts);
            !only.isEmpty() && !only.contains(row.array + QLatin1Char(' ') + QString::number(row.index)))
            return true;
        walk.faults << Faults(main, row, &walk.windows, keys);
        EXPECT_TRUE(main.CompanyOpen()) << row.array.toStdString() << " " << row.index;
        return main.CompanyOpen();
    });
    return walk;
}

} // namespace EscSweep
