#include "MainWindowFixture.h"

#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "modMenuTable.h"
#include "modRegister.h"
#include "support/TitleBar.h"
#include "support/WindowKeys.h"
#include "support/XServerKeys.h"
#include "support/WindowManagerHeld.h"
#include "WindowSweep.h"
#include "WindowFitFaults.h"
#include "ui/VSFlexGrid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QHeaderView>
#include <QMap>
#include <QLabel>
#include <QLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QSet>
#include <QDateTime>
#include <QTime>
#include <functional>
#include <iostream>
#include <memory>

namespace {

using WindowSweep::Framed;
using WindowSweep::KeyPress;
using WindowSweep::Offered;
using WindowSweep::Seen;

using WindowSweep::ExpectedScreen;

// What is wrong with a window as it shows on the screen, told with the sizes it took and who
// gave each (the fit, the program, the window manager).
QStringList Faults(QWidget* window)
{
    QStringList faults = WindowSweep::FitFaults(window);
    if (!faults.isEmpty())
        faults << WindowSweep::SizesTold(window);
    return faults;
}

class WindowsFitTest : public OpenCompanyTest
{
protected:
    std::vector<Seen> Follow(const std::function<void()>& open, const QMap<QString, std::vector<KeyPress>>& keys = {})
    {
        return WindowSweep::Follow(open, &Faults, keys);
    }
    std::vector<Seen> Follow(const QString& array, int index)
    {
        return Follow([&] { main->MenuClick(array, index); });
    }
};


// Every window the menu bar opens shows every caption, check box, button and heading whole,
// keeps its controls inside it and itself on a 1366 by 768 screen, and a report's columns
// fit in its window.
TEST_F(WindowsFitTest, EveryWindowOfTheMenusShowsItsTextsWholeOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), ExpectedScreen());
    offerEveryWindow();

    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        if (qEnvironmentVariableIsSet("DOVRANE_FIT_TRACE"))
            std::cerr << QTime::currentTime().toString("mm:ss.zzz").toStdString() << " " << row.array.toStdString() << " " << row.index << std::endl;
        return Follow(row.array, row.index);
    });
    RecordProperty("windows", sweep.windows);
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 300);
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// The sales invoice opens as tall as a 1366x768 screen: ten lines and more in view, not three.
TEST_F(WindowsFitTest, TheInvoiceShowsTenLinesAndMoreOnTheScreen)
{
    MessageScript answers;
    int lines = 0;
    bool onScreen = false;
    QRect frame, screen;
    {
        ModalDriver driver({[&](QWidget* w) {
            QApplication::processEvents();
            while (!Framed(w))
                QTest::qWait(20);
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfItemDetail"));
            ASSERT_NE(grid, nullptr);
            lines = grid->viewport()->height() / grid->rowHeight(0);
            frame = w->frameGeometry();
            screen = w->screen()->availableGeometry();
            onScreen = screen.contains(frame);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuClick(QStringLiteral("mnuTransSales"), 1);
    }
    EXPECT_GE(lines, 10);
    EXPECT_TRUE(onScreen) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " on "
                          << screen.width() << "x" << screen.height();
}

// A window fitted to its texts that the window manager narrows later (a busy computer's manager
// answering an older size after the fit's) is fitted again: its title whole and its layout's
// width back, and the sizes it took tell the manager's and the fit's, each as it came. So each
// time the manager so answers: below its title, between its title and its fit, and below its
// title again once it had its width back. The list of sales returns sizes itself as it comes up
// (to its first columns, then to all of them) before the fit watches it: that is the width it
// gets back, not its title's.
TEST_F(WindowsFitTest, AWindowTheManagerNarrowsAfterItsFitGetsItsWidthBack)
{
    XServerKeys server;
    if (!server.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    struct Case
    {
        const char* menu;
        int index;
        bool options; // a report's options come first, F12 shows the report
    };
    for (const Case& c : {Case{"mnuAdminMasterStdNarration", 1, false}, Case{"mnuAdminMasterAccount", 1, false},
                          Case{"mnuAdminMasterItem", 1, false}, Case{"mnuDisplayInvBook", 10, true}}) {
        SCOPED_TRACE(c.menu);
        int fitted = 0;
        std::vector<int> narrowed, after;
        bool titleWhole = true;
        QStringList sizes;
        std::vector<ModalDriver::Step> steps;
        if (c.options)
            steps.push_back([](QWidget* w) {
                while (!Framed(w))
                    QTest::qWait(20);
                // The report opens over its options and closes before the key returns.
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F12);
                if (w->isVisible())
                    qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
            });
        steps.push_back([&](QWidget* w) {
            while (!Framed(w))
                QTest::qWait(20);
            fitted = w->width();
            const int title = TitleBarNeed(w);
            narrowed = {title - 60};
            if (fitted - title > 40)
                narrowed.push_back((title + fitted) / 2);
            narrowed.push_back(title - 60);
            for (const int width : narrowed) {
                const QStringList before = modWindowFit::SizesAsTheyCame(w);
                server.ManagerAnswersWidth(w, width);
                // Until the manager's size has come (the last it gave, since) and the window is
                // as wide as its fit again (10 s at the most).
                const QString given = QStringLiteral("%1x").arg(width);
                const auto came = [&] {
                    const QStringList s = modWindowFit::SizesAsTheyCame(w);
                    const auto last = std::find_if(s.crbegin(), s.crend(), [](const QString& size) {
                        return size.endsWith(QLatin1String("by the window manager"));
                    });
                    return s != before && last != s.crend() && last->startsWith(given);
                };
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() < 10000 && !(came() && w->width() >= fitted))
                    QTest::qWait(20);
                after.push_back(w->width());
                titleWhole = titleWhole && !WindowSweep::TitleCut(w);
            }
            sizes = modWindowFit::SizesAsTheyCame(w);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        {
            ModalDriver driver(steps);
            main->MenuClick(QString::fromLatin1(c.menu), c.index);
        }
        const QString told = sizes.join(QStringLiteral(", "));
        ASSERT_EQ(after.size(), narrowed.size()) << told.toStdString();
        for (size_t i = 0; i < narrowed.size(); ++i) {
            EXPECT_TRUE(told.contains(QStringLiteral("%1x").arg(narrowed[i])))
                << "the manager's size " << narrowed[i] << " never came: " << told.toStdString();
            EXPECT_GE(after[i], fitted) << "narrowed to " << narrowed[i] << ": " << told.toStdString();
        }
        EXPECT_TRUE(titleWhole) << told.toStdString();
    }
}

// A window the window manager tells a size of its own before it frames it, as a busy openbox
// does (the hundred by thirty it first knew the window by, then the program's size, then the
// first again, which the fit does not fight while the X server has the window so), is fitted to
// its frame at that size without its texts and fields being measured there: its layout needs
// what it needed at the program's size, and once the manager has framed it and answered the
// program's size it is as wide as the program made it, its captions whole on one line. Marge
// Master - Item Names: its captions beside fields of a fixed width.
TEST_F(WindowsFitTest, AWindowTheManagerShowsTinyBeforeItsFrameKeepsWhatItsTextsNeed)
{
    XServerKeys server;
    if (!server.Available() || !WindowManagerHeld::Available())
        GTEST_SKIP() << "no X screen with the test extension and a window manager to hold";
    QSize program;
    int need = 0, needFramed = 0, widthFramed = 0, width = 0;
    bool fittedToFrame = false;
    QStringList faults, sizes;
    {
        // Held still while the window opens: the manager neither frames it nor sizes it at the
        // X server, where it stands at the size it was made with, a hundred by thirty.
        auto held = std::make_unique<WindowManagerHeld>();
        ModalDriver driver({[&](QWidget* w) {
            program = w->size();
            need = w->layout()->minimumSize().width();
            // The manager's sizes, each read by the program before the next comes.
            server.ManagerAnswersSize(w, QSize(100, 30));
            server.ManagerAnswersSize(w, program);
            server.ManagerAnswersSize(w, QSize(100, 30));
            widthFramed = w->width();
            // The frame the manager tells around the window where the X server has it (a border
            // right and below, its corner at the screen's); the fit fits the window to it there.
            server.ManagerFrames(w, 0, 1, 0, 1);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10000 && !modWindowFit::FittedToItsFrame(w))
                QTest::qWait(20);
            fittedToFrame = modWindowFit::FittedToItsFrame(w);
            needFramed = w->layout()->minimumSize().width();
            // The manager runs on: it frames the window and answers the program's size.
            held.reset();
            while (!Framed(w))
                QTest::qWait(20);
            width = w->width();
            faults = WindowSweep::FitFaults(w);
            sizes = modWindowFit::SizesAsTheyCame(w);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuClick(QStringLiteral("mnuUtilMargeMaster"), 3);
    }
    const std::string told = sizes.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(widthFramed, 100) << "the manager's size is not the window's: " << told;
    ASSERT_TRUE(fittedToFrame) << told;
    EXPECT_EQ(needFramed, need) << told;
    EXPECT_GE(width, program.width()) << told;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString() << "\n" << told;
}

} // namespace

namespace {

// The faults of the windows seen, each named by the road that opened it.
void Note(const std::vector<Seen>& seen, const QString& road, int& windows, QStringList& faults)
{
    for (const Seen& s : seen) {
        ++windows;
        if (qEnvironmentVariableIsSet("DOVRANE_FIT_TRACE"))
            std::cerr << road.toStdString() << ": " << s.window.toStdString() << " \"" << s.title.toStdString() << "\"\n";
        for (const QString& fault : s.faults)
            faults << QStringLiteral("%1 (%2): %3").arg(road, s.window, fault);
    }
}

// Every window only the keyboard menus open (their own windows and the group lists), the
// Company menu's windows, and the windows the entry windows' keys open show their texts whole,
// keep their controls inside them and themselves on a 1366 by 768 screen.
TEST_F(WindowsFitTest, EveryWindowOfTheKeyboardMenusAndTheEntryKeysShowsItsTextsWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), ExpectedScreen());
    offerEveryWindow();
    // An item for the invoice's line, whose ledger Alt+L shows.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Bread', ?, ?, 0)",
                 {db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code"),
                  db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code")});
    int windows = 0;
    QStringList faults;
    QSet<QString> done;
    for (const modMenuTable::Item& item : modMenuTable::Items()) {
        QString key;
        if (const auto* open = std::get_if<modMenuTable::OpenWindow>(&item.action)) {
            key = open->window.name;
            for (auto it = open->window.properties.cbegin(); it != open->window.properties.cend(); ++it)
                key += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
        } else if (const auto* list = std::get_if<modMenuTable::GroupList>(&item.action)) {
            key = QStringLiteral("group list %1 %2").arg(list->pickFormType).arg(list->listFormType);
        } else {
            continue;
        }
        if (done.contains(key))
            continue;
        done.insert(key);
        // The screens on the way to the item, from the first, then the item.
        std::vector<const modMenuTable::Item*> road;
        for (const modMenuTable::Item* step = modMenuTable::Opener(item.screen, item.tag); step;
             step = modMenuTable::Opener(step->screen, step->tag))
            road.insert(road.begin(), step);
        const QString name = QStringLiteral("keyboard menu %1 item %2").arg(item.screen).arg(item.number);
        Note(Follow([&] {
                 for (const modMenuTable::Item* step : road)
                     main->Navigator_SelectedIndex(step->screen, step->number);
                 main->Navigator_SelectedIndex(item.screen, item.number);
             }),
             name, windows, faults);
        ASSERT_TRUE(main->CompanyOpen()) << name.toStdString();
    }
    const int keyboardWindows = windows;

    // The entry windows' keys: a voucher added from the invoice, the last vouchers, the list,
    // the query; a new party or account (F3, Alt+C) and its ledger (Alt+L); the narrations'
    // list (F4) and a new narration (Alt+C).
    const std::vector<KeyPress> invoiceKeys = {
        {Qt::Key_V, Qt::AltModifier, "txtSmartText_1"},   {Qt::Key_F11, {}, "txtSmartText_1"},
        {Qt::Key_F5, Qt::AltModifier, "txtSmartText_1"},  {Qt::Key_F, Qt::ControlModifier, "txtSmartText_1"},
        {Qt::Key_F3, {}, "txtSmartCombo_4"},             {Qt::Key_C, Qt::AltModifier, "txtSmartCombo_4"},
        {Qt::Key_L, Qt::AltModifier, "txtSmartCombo_4"}, {Qt::Key_F4, {}, "txtSmartText_6"},
        {Qt::Key_C, Qt::AltModifier, "txtSmartText_6"},   {Qt::Key_Return, {}, "vsfItemDetail", "Bread"},
        {Qt::Key_L, Qt::AltModifier, "vsfItemDetail"}};
    const std::vector<KeyPress> voucherKeys = {
        {Qt::Key_F11, {}, "txtSmartText_1"},              {Qt::Key_F5, Qt::AltModifier, "txtSmartText_1"},
        {Qt::Key_F, Qt::ControlModifier, "txtSmartText_1"}, {Qt::Key_Return, {}, "txtSmartText_9"},
        {Qt::Key_F3, {}, "txtSmartCombo1_1"},             {Qt::Key_C, Qt::AltModifier, "txtSmartCombo1_1"},
        {Qt::Key_Return, {}, "txtSmartCombo1_1", "Cash"}, {Qt::Key_L, Qt::AltModifier, "vsfVoucherDetail"}, {Qt::Key_F4, {}, "txtSmartText_3"},
        {Qt::Key_C, Qt::AltModifier, "txtSmartText_3"}};
    for (const char* array : {"mnuTransSales", "mnuTransPurch", "mnuTransPayment", "mnuTransJournal"}) {
        const QString menu = QString::fromLatin1(array);
        Note(Follow([&] { main->MenuClick(menu, 1); },
                    {{QStringLiteral("frmTransInvAdd"), invoiceKeys}, {QStringLiteral("frmTransVoucherAdd"), voucherKeys}}),
             menu + QStringLiteral(" keys"), windows, faults);
    }
    const int keyWindows = windows - keyboardWindows;

    // The Company menu's windows (the company list, its backup, restore and rebuilding, a new
    // company, the data directory), the company list last: it closes the company.
    // A company picked for its backup or its restore shows that window.
    const QMap<QString, std::vector<KeyPress>> pick = {{QStringLiteral("Select Company For Backup"), {{Qt::Key_Return}}},
                                                      {QStringLiteral("Select Company For Restore Data"), {{Qt::Key_Return}}}};
    for (int index : {1, 5, 7, 9, 10, 12, 14, 2})
        Note(Follow([&] { main->mnuCompanySub_Click(index); }, pick), QStringLiteral("mnuCompanySub %1").arg(index), windows,
             faults);
    std::cout << keyboardWindows << " windows of the keyboard menus, " << keyWindows << " of the entry keys, "
              << windows - keyboardWindows - keyWindows << " of the Company menu, " << faults.size() << " faults\n";
    EXPECT_GT(keyboardWindows, 5);
    EXPECT_GT(keyWindows, 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// The cells of a grid's row whose text is wider than their column shows, and the field with the
// cursor when its text is wider than it.
QStringList CutFigures(QWidget* window, const VSFlexGrid& grid, int row)
{
    QStringList cut;
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString text = grid.TextMatrix(row, c);
        if (grid.isColumnHidden(c) || grid.columnWidth(c) <= 0 || text.isEmpty())
            continue;
        // The cell's text and the few pixels the grid keeps either side of it.
        if (metrics.horizontalAdvance(text) + 6 > grid.columnWidth(c))
            cut << QStringLiteral("%1 \"%2\" in %3 pixels").arg(grid.TextMatrix(0, c), text).arg(grid.columnWidth(c));
    }
    if (auto* field = qobject_cast<QLineEdit*>(window->focusWidget()); field && !field->text().isEmpty()) {
        const QMargins margins = field->textMargins();
        if (field->fontMetrics().horizontalAdvance(field->text()) + 6 + margins.left() + margins.right() > field->width())
            cut << QStringLiteral("the field %1 \"%2\" in %3 pixels").arg(field->objectName(), field->text()).arg(field->width());
    }
    return cut;
}

// Keys typed where the cursor is, then Enter; after each the line's cells and the field with
// the cursor are looked at.
void TypeLine(QWidget* window, const VSFlexGrid& grid, std::initializer_list<const char*> entries, QStringList& cut)
{
    for (const char* entry : entries) {
        if (*entry)
            WindowKeys::TypeAtFocus(QString::fromLatin1(entry));
        QApplication::processEvents();
        cut << CutFigures(window, grid, 1);
        WindowKeys::PressAtFocus(Qt::Key_Return);
        QApplication::processEvents();
        cut << CutFigures(window, grid, 1);
        if (qEnvironmentVariableIsSet("DOVRANE_FIT_TRACE")) {
            std::cerr << entry << " -> " << (window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "") << " col " << grid.Col() << ":";
            for (int c = 0; c < grid.Cols(); ++c)
                if (!grid.TextMatrix(1, c).isEmpty())
                    std::cerr << " [" << c << " " << grid.TextMatrix(1, c).toStdString() << "]";
            std::cerr << "\n";
        }
    }
}

// A line of a lakh and more, typed by keys, shows its figures whole: 1,000.000 of an item at
// 1,620 in the sales invoice (16,20,000.00), 16,20,000 paid to the first account in the payment voucher.
TEST_F(WindowsFitTest, ALineOfLargeFiguresShowsThemWhole)
{
    const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
    const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Bread', ?, ?, 0)",
                 {group, unit});
    QStringList invoice, voucher;
    QString amount, debit;
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
            QApplication::processEvents();
            while (!Framed(w))
                QTest::qWait(20);
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfItemDetail"));
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            TypeLine(w, *grid, {"Bread", "1000", "1620"}, invoice);
            amount = grid->TextMatrix(1, grid->Cols() > 21 ? 21 : 0);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuClick(QStringLiteral("mnuTransSales"), 1);
    }
    {
        ModalDriver driver({[&](QWidget* w) {
            QApplication::processEvents();
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfVoucherDetail"));
            ASSERT_NE(grid, nullptr);
            // Enter from the reference goes to the first line's account.
            w->findChild<QWidget*>(QStringLiteral("txtSmartText_9"))->setFocus();
            TypeLine(w, *grid, {"", "Ca", "1620000"}, voucher);
            debit = grid->TextMatrix(1, 3);
            qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuClick(QStringLiteral("mnuTransPayment"), 1);
    }
    EXPECT_EQ(amount.remove(QLatin1Char(',')), QStringLiteral("1620000.00"));
    EXPECT_EQ(debit.remove(QLatin1Char(',')), QStringLiteral("1620000.00"));
    EXPECT_TRUE(invoice.isEmpty()) << invoice.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(voucher.isEmpty()) << voucher.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// The warning a desktop in a month-first locale gets at every start is longer than a screen is
// wide: its box wraps the text and stays on the screen, frame and all.
TEST_F(WindowsFitTest, ALongMessageWrapsAndItsBoxStaysOnTheScreen)
{
    MessageScript answers({MessageScript::RealWindow});
    QRect frame;
    bool wrapped = false;
    int lineWidth = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("frmMessageBox") || !Framed(box))
            return;
        watch.stop();
        frame = box->frameGeometry();
        auto* text = box->findChild<QLabel*>(QStringLiteral("lblText"));
        wrapped = text->wordWrap();
        lineWidth = text->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    watch.start();
    modRegister::CheckDateFormat(QStringLiteral("M/d/yy"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " on " << screen.width() << "x" << screen.height();
    EXPECT_TRUE(wrapped);
    EXPECT_LE(lineWidth, screen.width() * 3 / 5);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_TRUE(answers.shown()[0].text.contains(QStringLiteral("LC_TIME=en_GB.UTF-8")));
}

} // namespace

namespace {

// A list widened to its columns keeps them inside its grid whatever width the window manager
// sizes it to later, and however often: the width it was shown at, before it widened (a busy
// computer's manager answers that after the widening, and again), or half the screen (a drag
// of its border). The list of shades shows its designed columns 32 pixels past its grid at the
// width it is shown at.
TEST_F(WindowsFitTest, AListWidenedToItsColumnsKeepsThemInItsGridWhateverWidthTheManagerGivesIt)
{
    XServerKeys server;
    if (!server.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    offerEveryWindow();
    // Until the manager has answered all that was asked of it before, and the program's own
    // answer to that has been answered too: the width stands across a round of the manager.
    const auto settled = [](QWidget* w) {
        QElapsedTimer clock;
        clock.start();
        for (int last = -1; clock.elapsed() < 10000 && last != w->width();) {
            last = w->width();
            WindowSweep::ManagerAnswered(true);
            while (!WindowSweep::ManagerAnswered(false) && clock.elapsed() < 10000)
                QTest::qWait(10);
            QApplication::processEvents();
            QApplication::processEvents();
        }
    };
    for (const bool shownWidth : {true, false}) {
        SCOPED_TRACE(shownWidth ? "the width it was shown at, twice" : "half the screen");
        QStringList faults;
        int widened = 0, narrowed = 0, after = 0;
        {
            ModalDriver driver({[&](QWidget* w) {
                while (!Framed(w))
                    QTest::qWait(20);
                settled(w);
                widened = w->width();
                const QStringList sizes = modWindowFit::SizesAsTheyCame(w);
                narrowed = shownWidth ? sizes.value(0).section(QLatin1Char('x'), 0, 0).toInt()
                                      : w->screen()->availableGeometry().width() / 2;
                for (int i = 0; i < (shownWidth ? 2 : 1); ++i) {
                    server.ManagerSizesWidth(w, narrowed);
                    settled(w);
                }
                after = w->width();
                faults = WindowSweep::FitFaults(w);
                if (!faults.isEmpty())
                    faults << WindowSweep::SizesTold(w);
                qobject_cast<QDialog*>(w)->done(QDialog::Rejected);
            }});
            main->MenuClick(QStringLiteral("mnuAdminShade"), 3);
        }
        ASSERT_GT(narrowed, 0);
        EXPECT_LT(narrowed, widened) << "the list did not widen to its columns";
        EXPECT_EQ(after, widened);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
