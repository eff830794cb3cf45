/*
 * Builds and runs the main window: a menu bar and a set of keyboard menu screens, both filled from
 * tables, lead to the same commands and windows. Two indexes drive nearly everything: menu items
 * are found by array name and number, keyboard screens by their position, and m_current remembers
 * the screen on show. Opening or closing a company switches groups of items on or off, and closing
 * the program reads that state back to know whether a company is open. Permission questions are
 * answered from the visible and enabled state of the menu items, with guard tables for windows
 * that no item opens. The constructor must create menus, status area and screens before Form_Load,
 * which fills and shows them.
 */
#include "ui/modWindowFit.h"
#include "ui/modTwips.h"
#include "frmMain.h"
#include "clsUserAction.h"
#include "db/dbValue.h"

#include "Navigator.h"
#include "SmartProgressBar.h"
#include "SmartStatusBar.h"
#include "clsAppStyle.h"
#include "clsBusyBar.h"
#include "clsCompactBackup.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmCompany.h"
#include "frmCompanyFromServer.h"
#include "frmCompanyNew.h"
#include "frmDate.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modMenuBar.h"
#include "modMenuHouseKeeping.h"
#include "modMenuTable.h"
#include "modReportKeys.h"
#include "modRoadGuards.h"
#include "modRegister.h"
#include "modSetting.h"
#include "modWindowRights.h"

#include <QPointer>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <tuple>
#include <variant>

namespace {

constexpr modTwips::Unit TwipsPerPixel{};
// The index of a screen in the table is used directly as the position in m_navigators and
// m_headings, so a screen added to the table without raising NavigatorCount must stop the build
// here instead of indexing past the arrays.
static_assert(frmMain::NavigatorCount == modMenuTable::ScreenCount);

int px(int twips)
{
    return twips / TwipsPerPixel;
}

// Tries the formats in order and takes the first that fits, with the day before the month except
// in the year-first form: "05-04-2024" is 5 April. Single digits such as "5-4-2024" fall through
// to the "d-M-yyyy" form. Text that fits none gives an invalid QDate, which callers must test for.
QDate ReadDate(const QString& text)
{
    for (const char* format : {"dd-MM-yyyy", "dd/MM/yyyy", "d-M-yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text.trimmed(), QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

QString ProgramVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

// A label a user typed stays one entry of a keyboard menu and is shown as typed: "=" inside an
// entry line would make it a heading, and the settings write a typed "|" as a broken bar so
// that it does not split the line; both are kept literal.
QString KeepTypedText(const QString& text)
{
    // The split comes before the broken bars are turned back, so a restored "|" stays inside its
    // entry. For "1-(Red¦Blue)" the dash is at 1, "(" follows it and "1" is a number, so the part
    // after the dash becomes "(Red|Blue)" and is passed on as literal text. Headings, lines
    // without a number before the dash and lines without "(" right after it pass unchanged.
    QStringList lines = text.split(QLatin1Char('|'));
    for (QString& line : lines) {
        const int dash = line.indexOf(QLatin1Char('-'));
        if (dash > 0 && !line.startsWith(QLatin1Char('=')) && line.mid(dash + 1).startsWith(QLatin1Char('('))) {
            bool number = false;
            line.left(dash).trimmed().toInt(&number);
            if (number)
                line = line.left(dash + 1) +
                       Navigator::LiteralText(line.mid(dash + 1).replace(QChar(0x00A6), QLatin1Char('|')));
        }
    }
    return lines.join(QLatin1Char('|'));
}

} // namespace

// The order matters: Form_Load uses the menus, status bars and navigators without testing them,
// and the busy bar's callbacks write to m_progressBar. The layout methods that run on a resize
// also dereference all of these widgets.
frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The program draws in its own font, whatever the desktop's, and every window it shows
    // is fitted to its texts and its screen.
    modTwips::UseProgramFont();
    modWindowFit::Install();
    // Every window of the program shows where the keys are and never draws a sorting mark.
    clsAppStyle::Install();
    setFocusPolicy(Qt::StrongFocus);
    CreateMenus();
    CreateStatusArea();
    for (int i = 0; i < NavigatorCount; ++i) {
        auto* nav = new Navigator(this);
        nav->setObjectName(QStringLiteral("Navigator_%1").arg(i));
        nav->hide();
        // The position is captured by value, so one pair of handlers serves all the screens and
        // still knows which of them sent the signal.
        connect(nav, &Navigator::SelectedIndex, this, [this, i](int key) { Navigator_SelectedIndex(i, key); });
        connect(nav, &Navigator::EscapePressed, this, [this, i]() { Navigator_EscapePressed(i); });
        m_navigators[std::size_t(i)] = nav;
        auto* heading = new QLabel(this);
        heading->setObjectName(QStringLiteral("lblNavigatorHeadder_%1").arg(i));
        QFont font(QStringLiteral("Trebuchet MS"));
        font.setPointSizeF(11.25);
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(QStringLiteral("QLabel { color: #000080; background: transparent; }"));
        heading->hide();
        m_headings[std::size_t(i)] = heading;
    }
    m_autoBackup.setObjectName(QStringLiteral("AutoBackup"));
    connect(&m_autoBackup, &QTimer::timeout, this, [this]() { AutoBackup_Timer(); });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, [this]() { m_currentTime->setText(ClockText(QDateTime::currentDateTime())); });
    // The busy bar knows nothing of widgets; it reaches the progress bar through these two
    // callbacks. The value is narrowed to qint16, so clsBusyBar::Maximum, which CreateStatusArea
    // sets as the bar's upper end, has to fit that type.
    m_busy = std::make_unique<clsBusyBar>(
        m_progressBar, [this](const QString& text) { m_progressBar->setText(text); },
        [this](int value) { m_progressBar->setValue(qint16(value)); });
    IMainWindow::Install(this);
    // The company object can exist before a company is opened, which is why the working-year
    // handler asks CompanyOpen() before it touches the captions. If no object exists at this
    // point, neither signal is connected.
    if (OpenCompany()) {
        clsCompany& company = CompanyObject();
        connect(&company, &clsCompany::FinYearMenuChanged, this, [this]() { RebuildFinYearMenu(); });
        connect(&company, &clsCompany::WorkingYearChanged, this, [this]() {
            if (CompanyOpen())
                ShowCompanyCaptions();
        });
    }
    Form_Load();
    m_clock.start();
    resize(1024, 720);
}

frmMain::~frmMain()
{
    m_autoBackup.stop();
    m_clock.stop();
    // Withdraws the global main window pointer only if it still names this object, so that
    // destroying an older window does not remove a newer one that has installed itself.
    if (IMainWindow::Current() == this)
        IMainWindow::Install(nullptr);
}

void frmMain::ShowBusy(const QString& strText)
{
    m_busy->ShowBusy(strText);
}

void frmMain::StepBusy(const QString& strText)
{
    m_busy->StepBusy(strText);
}

void frmMain::StepBusyNoText()
{
    m_busy->StepBusyNoText();
}

void frmMain::StepBusyShare(const QString& strText, qint64 done, qint64 whole)
{
    m_busy->StepBusyShare(strText, done, whole);
}

void frmMain::HideBusy()
{
    m_busy->HideBusy();
}

void frmMain::AnswerWhileBusy()
{
    m_busy->Answer();
}

void frmMain::CarriedYearChanged()
{
    // Put once the user's command is over, after its own notices, however many of its changes
    // told it.
    static const char offer = 0;
    // The address of the static serves as the identity of this offer and is the same on every
    // call, which lets repeated requests within one command be recognised as one. The QPointer
    // turns null if the window is destroyed before the postponed call runs.
    clsUserAction::Later(&offer, [main = QPointer<frmMain>(this)] {
        if (main)
            main->OfferCarryAgain();
    });
}

void frmMain::OfferCarryAgain()
{
    // The next year keeps the openings carried before the change until they are carried
    // again: say so, and offer the House-Keeping item's carry forward, with its rights. Enter
    // answers No: a carry forward is never run by a key meant for something else.
    const int answer = DataManager().Information().Message(
        QStringLiteral("This year's balances were carried forward to the next year before this change.\r\n"
                       "The next year's opening balances must be carried forward again.\r\n"
                       "Balance C/F to Next Year now ???"),
        clsInformation::IconQuestion, clsInformation::StyleYesNo, QString(), 1);
    // Answer 0 is Yes and 1 is No, the button numbering that closeEvent relies on as well.
    // Anything but 0 leaves the next year's openings untouched.
    if (answer != 0)
        return;
    // The command that led here may have been given in a modal window that is still open. The
    // dialog then gets that window as its owner, since a modal window blocks input to the main
    // window behind it.
    QWidget* owner = QApplication::activeModalWidget();
    modMenuHouseKeeping::BalanceForward(owner ? owner : this);
}

QString frmMain::MainCaption()
{
    return clsInformation::ProgramTitle() + QStringLiteral(" v") + ProgramVersion();
}

QString frmMain::FooterText()
{
    return clsInformation::ProgramTitle() + QStringLiteral(" ") + ProgramVersion() +
           QStringLiteral(": accounts and inventory for shops and dealers in India");
}

QString frmMain::ClockText(const QDateTime& when)
{
    // The English locale is fixed so that month names and the AM/PM mark do not follow the
    // desktop's language. With AP in the pattern, hh counts in twelve hours: 15:04:05 shows as
    // 03:04:05 PM.
    return QLocale(QLocale::English).toString(when, QStringLiteral("dd MMMM yyyy  hh:mm:ss AP"));
}

QString frmMain::LongDateCaption(const QDate& date)
{
    // Days 11, 12 and 13 keep "th" because the endings are chosen by whole day numbers, not by the
    // last digit: 12 gives "12th" while 22 gives "22nd".
    const int d = date.day();
    const char* suffix = "th";
    if (d == 1 || d == 21 || d == 31)
        suffix = "st";
    else if (d == 2 || d == 22)
        suffix = "nd";
    else if (d == 3 || d == 23)
        suffix = "rd";
    static const char* const weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Without a data manager the weekday comes from Qt, which counts Monday as 1 and Sunday as 7;
    // the remainder by 7 moves Sunday to 0, where the table has it. For 15 August 2021 that is 7 %
    // 7 = 0, so the caption reads "Sunday, 15th Aug, 2021".
    const QString weekday = HasDataManager() ? DataManager().String1().GetWeekDay(date, QStringLiteral("F"))
                                             : QString::fromLatin1(weekdays[date.dayOfWeek() % 7]);
    return weekday + QStringLiteral(", ") + QString::number(d) + QString::fromLatin1(suffix) + QLatin1Char(' ') +
           QLocale(QLocale::English).toString(date, QStringLiteral("MMM, yyyy"));
}

// Puts the window into its state without a company: most menus greyed, captions hidden, the first
// keyboard screen shown. It may run before a data manager exists, so the error handler is asked
// for only when there is one.
void frmMain::Form_Load()
{
    try {
        setWindowTitle(MainCaption());
        QString picture = modGloble::GetSetting1(QStringLiteral("BackImage"), QString());
        if (!picture.isEmpty() && QFileInfo::exists(picture))
            m_background.load(picture);
        SetCompanyMenus(false);
        for (QString name : {QStringLiteral("mnuAdministration"), QStringLiteral("mnuTrans"), QStringLiteral("mnuDisplay"),
                             QStringLiteral("mnuHouseKeeping")})
            m_topMenus[name]->menuAction()->setEnabled(false);
        m_statusBar1->setMessage(FooterText());
        m_currentTime->setText(ClockText(QDateTime::currentDateTime()));
        m_statusBar2->setMessage(MainKeysText());
        // Focus moving to another window of the program changes the second status bar to that
        // window's keys. When the whole program loses the focus the new widget is null, and the
        // last hints stay on show.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                ShowKeysOf(now->window());
        });
        // Captions 0 to 5 belong to the open company and stay hidden until ApplyUserMenus shows
        // them. Caption 6, the program title, is left visible.
        for (int i = 0; i <= 5; ++i)
            m_captions[std::size_t(i)]->hide();
        BuildNavigatorMenus();
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), QStringLiteral("Form_Load"));
    }
}

QString frmMain::MainKeysText() const
{
    // F2 and F10 have branches of their own in keyPressEvent, so they are written out here; the
    // keys in between come from the window opener's table, so a key added there appears in this
    // line without a change here.
    QStringList keys{QStringLiteral("F1=>Help"), QStringLiteral("F2=>Date")};
    for (const clsWindowOpener::KeyWindow& key : clsWindowOpener::KeyWindows())
        keys << QKeySequence(key.key).toString() + QStringLiteral("=>") + key.window.caption;
    keys << QStringLiteral("F10=>Calculator");
    return keys.join(QStringLiteral("  "));
}

// Looks the hints up by object name, so an entry window takes part by naming its widgets
// "SmartStatusBar1" or "lblText". If it has both, the two texts are joined by two spaces; if it
// has neither, the bar is emptied so that the previous window's keys do not linger. Line breaks
// become spaces because the texts are shown on one line.
void frmMain::ShowKeysOf(QWidget* window)
{
    if (!window || !m_statusBar2)
        return;
    // The main window has a "SmartStatusBar1" of its own that holds the footer text, so the search
    // below would find the footer instead of keys.
    if (window == this) {
        m_statusBar2->setMessage(MainKeysText());
        return;
    }
    // The window's own hints: its status bar's key line and the key label of the entry windows.
    QStringList hints;
    if (const auto* bar = window->findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1")))
        if (!bar->Message().trimmed().isEmpty())
            hints << bar->Message().trimmed();
    if (const auto* label = window->findChild<QLabel*>(QStringLiteral("lblText")))
        if (!label->text().trimmed().isEmpty())
            hints << label->text().trimmed();
    QString text = hints.join(QStringLiteral("  "));
    text.replace(QLatin1Char('\n'), QStringLiteral("  "));
    m_statusBar2->setMessage(text);
}

QAction* frmMain::AddItem(QMenu* menu, const QString& array, int index, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    // A separator keeps no text: styles draw a separator's text as a section title ("-").
    if (caption == QLatin1String("-")) {
        action->setText(QString());
        action->setSeparator(true);
    }
    action->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    // This registration is what every later lookup, enabling and permission test relies on. The
    // pair of array and index must be unique: a second item with the same pair replaces the first
    // one's entry, although both would still be drawn in the menu.
    m_items[array][index] = action;
    return action;
}

// Returns null for an unknown pair. Both lookups use find rather than [], which would add empty
// entries and could not be used in a const method.
QAction* frmMain::MenuItem(const QString& menuArray, int index) const
{
    const auto menu = m_items.find(menuArray);
    if (menu == m_items.end())
        return nullptr;
    const auto item = menu->second.find(index);
    return item == menu->second.end() ? nullptr : item->second;
}

QMenu* frmMain::TopMenu(const QString& name) const
{
    const auto found = m_topMenus.find(name);
    return found == m_topMenus.end() ? nullptr : found->second;
}

void frmMain::CreateMenus()
{
    // Registers the title under its name and connects the two signals that each top menu needs.
    // SetCompanyMenus later finds the titles in m_topMenus by the same names, so a renamed menu
    // has to be renamed there too.
    auto top = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        m_topMenus[name] = menu;
        // Its items follow the company's settings as stored, whichever computer saved them.
        connect(menu, &QMenu::aboutToShow, this, [] {
            if (clsCompany* open = OpenCompany())
                open->ReadSettingsAsStored();
        });
        // Once the menu is gone and the menu bar has settled what comes next (another menu,
        // the chosen window, or its own keyboard mode after Esc).
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, [this] { KeysBackFromMenuBar(); }, Qt::QueuedConnection);
        });
        return menu;
    };
    QMenu* company = top(QStringLiteral("mnuCompany"), QStringLiteral("&Company"));
    // The numbers are identities, not positions: mnuCompanySub_Click and SetCompanyMenus use them,
    // while the order of this list decides the order on screen. That is why 19 can stand between 1
    // and 2. SetCompanyMenus does not test for null, so a number it names must stay in this list.
    const std::pair<int, const char*> companyItems[] = {
        {1, "&New"}, {19, "&Add Company From Server"}, {2, "&Open"}, {3, "&Close"}, {4, "-"}, {5, "&Edit"}, {6, "-"}, {7, "Delete"}, {8, "-"},
        {9, "&Backup"}, {10, "&Restore"}, {11, "-"}, {12, "Rebuild &Database"}, {16, "&Move Company"}, {13, "-"}, {14, "Set Data Directory"},
        {15, "-"}, {18, "Com&pact Backup"}, {21, "-"}, {50, "E&xit"}};
    for (const auto& [index, caption] : companyItems) {
        QAction* action = AddItem(company, QStringLiteral("mnuCompanySub"), index, QString::fromLatin1(caption));
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
        const int i = index;
        connect(action, &QAction::triggered, this, [this, i]() { mnuCompanySub_Click(i); });
    }
    // Delete is hidden together with the separator after it; otherwise separators 6 and 8 would
    // have no visible item between them.
    MenuItem(QStringLiteral("mnuCompanySub"), 7)->setVisible(false);
    MenuItem(QStringLiteral("mnuCompanySub"), 8)->setVisible(false);

    for (const modMenuBar::TopMenu& menu : modMenuBar::TopMenus())
        AddMenuRows(top(menu.name, menu.caption), menu.array);
}

void frmMain::KeysBackFromMenuBar()
{
    // Qt leaves the menu bar with the keys after a menu is closed by Esc, its title lit, as
    // if the clerk had pressed Alt: the letters meant for the keyboard menu opened the menu
    // bar's menus by their underlined letters (Administration > Configuration > General
    // Features), and every other letter went nowhere. One Esc leaves the menu, and the next
    // key reaches the window behind it, as every window is left.
    if (QApplication::activePopupWidget() || !menuBar()->hasFocus())
        return;
    // The keys go to the screen that m_current names, and only while it is really visible;
    // otherwise the focus is left where Qt put it.
    if (Navigator* shown = m_navigators[std::size_t(m_current)]; shown && shown->isVisible())
        shown->setFocus(Qt::PopupFocusReason);
}

// Builds the items of one array and calls itself for a row that opens a submenu, whose name is
// then the array of the nested rows. The depth therefore follows the table, which must not contain
// a submenu that includes itself.
void frmMain::AddMenuRows(QMenu* menu, const QString& array)
{
    for (const modMenuBar::Row* row : modMenuBar::RowsOf(array)) {
        QAction* action = nullptr;
        if (!row->submenu.isEmpty()) {
            QMenu* sub = menu->addMenu(row->caption);
            sub->setObjectName(row->submenu);
            action = sub->menuAction();
            action->setObjectName(QStringLiteral("%1_%2").arg(array).arg(row->index));
            // A submenu's heading is registered under its parent's array and index like an
            // ordinary item. Hiding or greying it through MenuItem thus works the same way, and
            // ItemReachable can climb through it.
            m_items[array][row->index] = action;
            // RebuildFinYearMenu uses this pointer without a test, so the menu table has to keep a
            // row with this submenu name.
            if (row->submenu == QLatin1String("mnuChangeFinYear"))
                m_finYearMenu = sub;
            AddMenuRows(sub, row->submenu);
        } else {
            action = AddItem(menu, array, row->index, row->caption);
            if (!row->isSeparator()) {
                const int index = row->index;
                connect(action, &QAction::triggered, this, [this, array, index]() { MenuClick(array, index); });
            }
        }
        if (row->shortcut != 0)
            action->setShortcut(QKeySequence(row->shortcut));
        // The table's state is applied once, while the menu is built. Later changes come through
        // setMenuVisible and the company switches, which look the same action up again.
        action->setVisible(row->state != modMenuBar::State::Hidden);
        action->setEnabled(row->state != modMenuBar::State::Disabled);
    }
}

void frmMain::MenuClick(const QString& array, int index)
{
    modMenuBar::Click(array, index, this);
}

void frmMain::CreateStatusArea()
{
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    // The central widget covers the window's middle but lets the mouse through, so that a double
    // click there reaches mouseDoubleClickEvent. The labels and menus are children of the main
    // window, not of this widget.
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCentralWidget(surface);
    m_statusBar1 = new SmartStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar2 = new SmartStatusBar(this);
    m_statusBar2->setObjectName(QStringLiteral("SmartStatusBar2"));
    m_progressBar = new SmartProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("SmartProgressBar1"));
    m_progressBar->setMaxValue(clsBusyBar::Maximum);
    m_progressBar->hide();
    m_currentTime = new QLabel(this);
    m_currentTime->setObjectName(QStringLiteral("lblCurrentTime"));
    QFont clock(QStringLiteral("Trebuchet MS"));
    clock.setPointSizeF(9.75);
    clock.setBold(true);
    clock.setItalic(true);
    clock.setUnderline(true);
    m_currentTime->setFont(clock);
    m_currentTime->setStyleSheet(QStringLiteral("QLabel { color: #0000C0; background: transparent; }"));
    const char* const captions[] = {"Current Date", "", "Current Period", "", "Last Entry Date", "", ""};
    // Even positions hold fixed captions and odd ones the value that belongs to the caption
    // before: 2 is "Current Period" and 3 its dates. Position 6 breaks the pattern, as it is the
    // program title; it takes the values' colour and gets its own font below the loop.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QStringLiteral("lblCaptions_%1").arg(i));
        QFont font(QStringLiteral("Trebuchet MS"), i % 2 == 0 ? 10 : 11);
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(i % 2 == 0 && i != 6 ? QStringLiteral("QLabel { color: #404040; background: transparent; }")
                                                  : QStringLiteral("QLabel { color: #000080; background: transparent; }"));
        m_captions[std::size_t(i)] = label;
    }
    QFont title(QStringLiteral("Trebuchet MS"), 20);
    title.setBold(true);
    title.setItalic(true);
    m_captions[6]->setFont(title);
    m_captions[6]->setText(clsInformation::ProgramTitle());
}

void frmMain::BuildNavigatorMenus()
{
    const quint32 caption = 0xFF8080, back = 0xFFFFFF, selected = 0xFFC0C0;
    QFont captionFont(QStringLiteral("Trebuchet MS"), 12);
    captionFont.setBold(true);
    QFont headFont(QStringLiteral("Verdana"), 10);
    headFont.setBold(true);
    // The table gives sizes in twips, which are turned into pixels here. The text is set before
    // ReFreshNavigator, the same order that setNavigatorText keeps.
    for (const modMenuTable::Screen& screen : modMenuTable::Screens()) {
        const int i = screen.index;
        Navigator* nav = m_navigators[std::size_t(i)];
        nav->setBackColorCaption(caption);
        nav->setBackColor(back);
        nav->setBackColorSelected(selected);
        nav->setNavigatorFont(captionFont);
        nav->setLinkFont(QFont(QStringLiteral("Verdana"), screen.linkPoints));
        nav->setHeadderFont(headFont);
        nav->setLinkLeft(screen.linkLeft);
        nav->setHeadderLeft(screen.headderLeft);
        nav->resize(px(screen.width), px(screen.height));
        nav->setNavigatorHead(QString::fromLatin1(screen.title));
        nav->setNavigatorText(QString::fromLatin1(screen.text));
        nav->ReFreshNavigator();
        m_headings[std::size_t(i)]->setText(QString::fromLatin1(screen.heading));
        m_headings[std::size_t(i)]->adjustSize();
    }
    // The first screen is shown directly, without ShowNavigatorMenu, because there is no earlier
    // screen to hide. The focus proxy makes the window hand any focus it receives to this screen.
    m_current = 0;
    m_navigators[0]->show();
    m_headings[0]->show();
    setFocusProxy(m_navigators[0]);
    m_navigators[0]->setFocus();
}

// Centres each screen on a line three quarters across the window and puts its heading right above
// it. At 1024 by 720 the line lies at 768, so a screen 300 wide starts at 768 - 150 = 618. Hidden
// screens are placed too, since ShowNavigatorMenu moves only the heading and takes the screen's
// own position as given.
void frmMain::PlaceNavigatorMenus()
{
    const int W = width(), H = height();
    for (int i = 0; i < NavigatorCount; ++i) {
        Navigator* nav = m_navigators[std::size_t(i)];
        QLabel* heading = m_headings[std::size_t(i)];
        nav->move(W * 3 / 4 - nav->width() / 2, H / 2 - nav->height() / 2 - px(512));
        heading->adjustSize();
        heading->move(W * 3 / 4 - heading->width() / 2, nav->y() - heading->height());
    }
}

// Stacks the status widgets upwards from the bottom edge. With a height of 720 the second bar
// starts at 696 and the first at 672; the progress bar above them is at most 480 wide, which a
// 1024 wide window reaches because half of it is 512. The clock's height is taken off the progress
// bar's position, so that bar has to be placed first.
void frmMain::PlaceStatusArea()
{
    const int W = width(), H = height();
    const int barHeight = 24;
    m_statusBar2->setGeometry(0, H - barHeight, W, barHeight);
    m_statusBar1->setGeometry(0, H - 2 * barHeight, W, barHeight);
    m_progressBar->setGeometry(px(100), H - 2 * barHeight - 22 - px(600), std::min(W / 2, 480), 22);
    m_currentTime->adjustSize();
    m_currentTime->move(W - m_currentTime->width() - px(100), m_progressBar->y() - m_currentTime->height());
    m_captions[6]->adjustSize();
    m_captions[6]->move(W - px(2700) - m_captions[6]->width() / 2, px(800));
    const int top = menuBar()->height() + 30;
    for (int i = 0; i < 6; ++i) {
        QLabel* label = m_captions[std::size_t(i)];
        label->adjustSize();
        // Lays six labels out in three rows of two, 34 pixels apart. Label 3 is odd, so it goes to
        // column 200, and 3 / 2 = 1 puts it in the second row.
        label->move(i % 2 == 0 ? 30 : 200, top + (i / 2) * 34);
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PlaceStatusArea();
    PlaceNavigatorMenus();
}

void frmMain::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The picture is stretched to the window's rectangle, whatever its proportions. Without one, a
    // plain colour fills the window.
    if (!m_background.isNull())
        p.drawPixmap(rect(), m_background);
    else
        p.fillRect(rect(), QColor(236, 233, 216));
    QMainWindow::paintEvent(event);
}

// Switches the keyboard menu from Source to Target and keeps m_current, the focus and the focus
// proxy in step. Callers must name the screen that is on show as Source, because no other screen
// is hidden. Neither index is checked.
void frmMain::ShowNavigatorMenu(int Target, int Source)
{
    // The keyboard menu offers what the company's settings as stored offer, whichever computer
    // saved them (a feature switched on elsewhere).
    if (clsCompany* open = OpenCompany())
        open->ReadSettingsAsStored();
    m_navigators[std::size_t(Source)]->hide();
    m_headings[std::size_t(Source)]->hide();
    Navigator* target = m_navigators[std::size_t(Target)];
    QLabel* heading = m_headings[std::size_t(Target)];
    heading->adjustSize();
    // The heading is measured and centred again on each switch, since OpenMenuScreen may just have
    // given it a text of another width.
    heading->move(width() * 3 / 4 - heading->width() / 2, target->y() - heading->height());
    target->show();
    heading->show();
    // The window's own focus (a click beside the menu, the focus given back when a window
    // over it closes) is the shown keyboard menu's: the keys never stop at the window itself.
    setFocusProxy(target);
    target->setFocus();
    m_current = Target;
}

// The tag is a dynamic property that OpenMenuScreen sets, and an empty string until then. Together
// with the index it selects the table entries, so one navigator can stand for several menus and
// return to a different parent for each tag.
QString frmMain::NavigatorTag(int index) const
{
    return m_navigators[std::size_t(index)]->property("Tag").toString();
}

void frmMain::Navigator_EscapePressed(int Index)
{
    if (Index < 0 || Index >= NavigatorCount)
        return;
    // A negative parent means that there is nowhere to go back to: the screen stays on show, and
    // only its index is reset. Otherwise the switch comes first and the screen just left is reset
    // while hidden.
    const int parent = modMenuTable::Parent(Index, NavigatorTag(Index));
    if (parent >= 0)
        ShowNavigatorMenu(parent, Index);
    m_navigators[std::size_t(Index)]->ResetIndex();
}

QString frmMain::InventoryLabel(int number) const
{
    // When no label settings exist, labels 6 and 7 fall back to "Shade" and "Size", and any other
    // number gives an empty text.
    const auto labels = CompanyObject().ConfigInvLabel();
    if (!labels)
        return number == 6 ? QStringLiteral("Shade") : number == 7 ? QStringLiteral("Size") : QString();
    return labels->Label(number);
}

void frmMain::OpenMenuScreen(const modMenuTable::OpenScreen& open, int source)
{
    const QString title = open.titleLabel != 0 ? InventoryLabel(open.titleLabel) : open.title;
    // The heading is written before ShowNavigatorMenu, which measures and centres it. With
    // titleInHeading set, heading "Stock" and title "Size" give "Stock" with "Size . . ." on the
    // line below. An empty heading keeps the text the label already has.
    if (!open.heading.isEmpty())
        m_headings[std::size_t(open.screen)]->setText(
            open.titleInHeading ? open.heading + QLatin1Char('\n') + title + QStringLiteral(" . . .")
                                : open.heading);
    ShowNavigatorMenu(open.screen, source);
    // Without a title the navigator keeps the head it had, and without a tag the one from an
    // earlier opening stays in force, so a table entry that depends on its tag must state it.
    if (open.titleLabel != 0 || !open.title.isEmpty())
        m_navigators[std::size_t(open.screen)]->setNavigatorHead(title);
    if (!open.tag.isEmpty())
        m_navigators[std::size_t(open.screen)]->setProperty("Tag", open.tag);
}

void frmMain::OpenMenuWindow(const modMenuTable::OpenWindow& open)
{
    QVariantMap properties = open.window.properties;
    if (!open.fromCompany.empty()) {
        const clsCompany& company = CompanyObject();
        // Dates taken from the company are worked out at the moment of opening, as the table can
        // only name which one is wanted. They replace a fixed property of the same name, and any
        // value other than ReportDay gives the current date.
        for (const auto& [name, value] : open.fromCompany)
            properties[name] = value == modMenuTable::CompanyValue::ReportDay
                                   ? clsCompany::LastVoucherDateForm(company.ReportDay())
                                   : company.CurrentDate();
    }
    OpenWindow(open.window.name, properties, open.window.caption);
}

// An item with no counterpart in the menu bar is open to everyone. With counterparts, one
// reachable item is enough: if the first is hidden and the second visible and enabled, the answer
// is true.
bool frmMain::KeyboardItemReachable(const modMenuTable::Item& item) const
{
    const std::vector<modMenuTable::MenuCommand> twins = modMenuTable::MenuItems(item);
    if (twins.empty())
        return true;
    for (const modMenuTable::MenuCommand& twin : twins)
        if (ItemReachable(twin.array, twin.index))
            return true;
    return false;
}

void frmMain::Navigator_SelectedIndex(int Index, int KeyIndex)
{
    try {
        if (Index < 0 || Index >= NavigatorCount)
            return;
        // A key that the table does not list for this screen and tag is ignored without a message.
        const modMenuTable::Item* item = modMenuTable::Find(Index, NavigatorTag(Index), KeyIndex);
        if (!item)
            return;
        // The keyboard menus offer what the menu bar offers this user, and no more.
        if (!KeyboardItemReachable(*item)) {
            modGloble::ShowMessage(modMenuTable::RefusedText(*item), clsInformation::IconStop, clsInformation::StyleOk);
            return;
        }
        // Has one overload for each kind of action in the table. std::visit needs a match for
        // every alternative, so a new kind of action does not compile until it is handled here.
        struct Dispatch
        {
            frmMain& main;
            int screen;
            void operator()(const modMenuTable::OpenWindow& open) const { main.OpenMenuWindow(open); }
            void operator()(const modMenuTable::OpenScreen& open) const { main.OpenMenuScreen(open, screen); }
            void operator()(const modMenuTable::CompanyCommand& command) const
            {
                main.mnuCompanySub_Click(command.index);
            }
            void operator()(const modMenuTable::CloseCompany&) const { main.CloseCompany(); }
            void operator()(const modMenuTable::GoBack&) const { main.Navigator_EscapePressed(screen); }
            void operator()(const modMenuTable::GroupList& list) const
            {
                main.GroupList(list.pickFormType, list.pickFormString, list.listFormType);
            }
            void operator()(const modMenuTable::MenuCommand& command) const
            {
                main.MenuClick(command.array, command.index);
            }
        };
        std::visit(Dispatch{*this, Index}, item->action);
    } catch (...) {
        // An exception whose pending number is 91 ends the command without a message; any other
        // goes to the error handler.
        if (clsError::PendingNumber(std::current_exception()) != 91)
            DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), QStringLiteral("Navigator_SelectedIndex"));
    }
}

// Runs in two steps: a picker window chooses a group, then the master list opens for that group.
// If the picker is not registered, its opening is still requested under a caption and the second
// step is left out, since there would be no choice to read.
void frmMain::GroupList(int formType, const QString& formString, int listFormType)
{
    if (!clsWindowOpener::IsRegistered(QStringLiteral("frmUtilVchType"))) {
        OpenWindow(QStringLiteral("frmUtilVchType"), {}, QStringLiteral("Group List"));
        return;
    }
    QVariantMap pick = {{QStringLiteral("FormType"), formType},
                        {QStringLiteral("FormString"), formString},
                        {QStringLiteral("MasterCode1"), 0},
                        {QStringLiteral("MasterCodeString1"), QString()}};
    // The opener is called directly because the choice is read back from this map afterwards.
    // OpenWindow takes its map by value, so what a window writes there would be lost to the
    // caller. MasterCode1 starts at 0, and a value still 0 afterwards means that nothing was
    // chosen.
    clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), pick, this);
    const long code = pick.value(QStringLiteral("MasterCode1")).toLongLong();
    if (code == 0)
        return;
    OpenWindow(QStringLiteral("frmMasterList"),
               {{QStringLiteral("FormType"), listFormType},
                {QStringLiteral("ParentGrpCode"), qlonglong(code)},
                {QStringLiteral("ParentGrpString"), pick.value(QStringLiteral("MasterCodeString1"))}},
               QStringLiteral("Master List"));
}

bool frmMain::OpenWindow(const QString& name, QVariantMap properties, const QString& caption)
{
    return clsWindowOpener::Open(name, properties, this, caption);
}

bool frmMain::CompanyOpen() const
{
    // The name is the mark of an open company: the company object can exist with an empty name,
    // and then this is false. The data manager is tested first because the company object is
    // reached only after that.
    return HasDataManager() && !CompanyObject().Name1().isEmpty();
}

// Flips the menus between two states. With a company open, the four work menus, Close, Edit and
// Compact Backup are enabled; without one, the items for creating, opening, backing up, restoring
// and moving companies, and Exit. Other methods read the result as a flag: closeEvent looks at
// item 1 and the Open command at mnuTrans.
void frmMain::SetCompanyMenus(bool open)
{
    for (QString name : {QStringLiteral("mnuAdministration"), QStringLiteral("mnuTrans"), QStringLiteral("mnuDisplay"),
                         QStringLiteral("mnuHouseKeeping")})
        m_topMenus[name]->menuAction()->setEnabled(open);
    for (int i : {1, 2, 19})
        MenuItem(QStringLiteral("mnuCompanySub"), i)->setEnabled(!open);
    for (int i : {3, 5})
        MenuItem(QStringLiteral("mnuCompanySub"), i)->setEnabled(open);
    for (int i : {7, 9, 10, 12, 14, 16})
        MenuItem(QStringLiteral("mnuCompanySub"), i)->setEnabled(!open);
    MenuItem(QStringLiteral("mnuCompanySub"), 18)->setEnabled(open);
    MenuItem(QStringLiteral("mnuCompanySub"), 50)->setEnabled(!open);
}

void frmMain::ApplyUserMenus()
{
    // The menus open only once a user name is set, so an opened company without a user leaves
    // everything as it was.
    if (CompanyObject().UserMaster().Name1().isEmpty())
        return;
    SetCompanyMenus(true);
    for (int i = 0; i <= 5; ++i)
        m_captions[std::size_t(i)]->show();
}

void frmMain::ResetMainCaption()
{
    SetCompanyMenus(false);
    setWindowTitle(MainCaption());
    for (int i = 0; i <= 5; ++i)
        m_captions[std::size_t(i)]->hide();
}

void frmMain::LongDateWithSuffix(const QString& DateText)
{
    // A date that does not exist (31 April) never becomes the working date.
    const QDate date = ReadDate(DateText);
    if (!date.isValid())
        return;
    // The company receives the text as given, while the caption is built from the parsed date. For
    // "31-04-2024" no format fits, so the method has already returned and both keep their former
    // value.
    CompanyObject().setCurrentDate(DateText);
    m_captions[1]->setText(LongDateCaption(date));
    m_captions[1]->adjustSize();
}

void frmMain::ShowCompanyCaptions()
{
    clsCompany& company = CompanyObject();
    LongDateWithSuffix(company.CurrentDate());
    m_captions[3]->setText(dbValue::shownText(company.FinYearFrom()) + QStringLiteral(" to ") +
                           dbValue::shownText(company.FinYearTo()));
    // A year without vouchers says so; the year's end stands in for it only where a date is needed.
    const QDate last = company.LastVoucherDay();
    if (company.LastVoucherDateText() == QLatin1String(clsCompany::NoVoucherEntered))
        m_captions[5]->setText(QString::fromLatin1(clsCompany::NoVoucherEntered));
    else
        m_captions[5]->setText(last.isValid() ? QLocale(QLocale::English).toString(last, QStringLiteral("d-MMM-yyyy")) : QString());
    setWindowTitle(frmCompany::CompanyCaption());
    // The new texts have other widths, so the labels are measured and placed again.
    PlaceStatusArea();
}

void frmMain::setUsersMenuVisible(bool visible)
{
    MenuItem(QStringLiteral("mnuAdminSub"), 3)->setVisible(visible);
}

// Callers may name an item that the menu bar does not have. The wish is then kept in
// m_hiddenUnknown, so that MenuVisible gives a matching answer; an unknown item nobody has hidden
// counts as visible.
void frmMain::setMenuVisible(const QString& menuArray, int index, bool visible)
{
    if (QAction* item = MenuItem(menuArray, index))
        item->setVisible(visible);
    else
        m_hiddenUnknown[{menuArray, index}] = !visible;
}

bool frmMain::MenuVisible(const QString& menuArray, int index) const
{
    if (QAction* item = MenuItem(menuArray, index))
        return item->isVisible();
    const auto found = m_hiddenUnknown.find({menuArray, index});
    return found == m_hiddenUnknown.end() || !found->second;
}

// An item can be used only if it and every heading above it are visible and none of them is
// disabled. Each round tests one level and then moves to the row whose submenu is the current
// array; the climb ends when no such heading exists. An item missing from the bar is judged by its
// visibility alone.
bool frmMain::ItemReachable(const QString& menuArray, int index) const
{
    QString array = menuArray;
    int item = index;
    // A chain of headings is short; the bound only guards against a table naming itself.
    for (int depth = 0; depth < 16 && !array.isEmpty(); ++depth) {
        if (!MenuVisible(array, item))
            return false;
        if (const QAction* action = MenuItem(array, item); action && !action->isEnabled())
            return false;
        const modMenuBar::Row* heading = modMenuBar::HeadingOf(array);
        array = heading ? heading->array : QString();
        item = heading ? heading->index : 0;
    }
    return true;
}

namespace {

// A property as a menu item gives it and as a window asks it: numbers and texts alike.
bool SameValue(const QVariant& a, const QVariant& b)
{
    // Comparing as text lets the number 3 match the text "3", because menu rows and callers may
    // give the same property in different types. Letter case makes no difference.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// The match goes one way: the row must give every property that the road asks for, but may give
// more. A road with FormType 3 matches a row with FormType 3 and a Flag, while a road that also
// asks for a Flag does not match a row without one. A road without properties matches on the
// window name alone.
bool OpensRoad(const modMenuBar::OpenWindow& open, const IMainWindow::Road& road)
{
    if (open.window != road.window)
        return false;
    for (auto it = road.properties.cbegin(); it != road.properties.cend(); ++it) {
        const auto given = std::find_if(open.properties.begin(), open.properties.end(),
                                        [&](const auto& property) { return property.first == it.key(); });
        if (given == open.properties.end() || !SameValue(given->second, it.value()))
            return false;
    }
    return true;
}

// The index of a kind's item for an action: Add, Modify and List are items 1 to 3 of the
// voucher and master kinds, Print item 21 of the voucher kinds.
int ItemOf(IMainWindow::Action action)
{
    // Delete shares the number of Modify, so whoever may modify a kind may also delete it.
    switch (action) {
    case IMainWindow::Action::Add:
        return 1;
    case IMainWindow::Action::Modify:
    case IMainWindow::Action::Delete:
        return 2;
    case IMainWindow::Action::List:
        return 3;
    case IMainWindow::Action::Print:
        return 21;
    }
    // Reached only by a value outside the enumeration; 0 is none of the numbers used above.
    return 0;
}

} // namespace

// Arrays that have no such item are skipped. If at least one has it, one reachable item is needed;
// if none has it, the menu says nothing about the action and the answer is true. An empty list of
// arrays therefore means allowed, which the voucher and master checks depend on.
bool frmMain::AnyItemReachable(const std::vector<QString>& arrays, int index) const
{
    bool named = false;
    for (const QString& array : arrays) {
        if (!modMenuBar::Find(array, index))
            continue;
        named = true;
        if (ItemReachable(array, index))
            return true;
    }
    return !named;
}

bool frmMain::RoadsAllowed(const std::vector<Road>& roads) const
{
    return RoadsAllowedAt(roads, 0);
}

// Decides in two stages. If any menu row opens one of the roads, the rows alone decide: one
// reachable row allows it, and if all are unreachable it is refused without asking the guards.
// Only roads that no row names go on to GuardedRoadAllowed, which calls back with a greater depth;
// depths 0 to 3 may ask the guards, and at 4 the answer is false.
bool frmMain::RoadsAllowedAt(const std::vector<Road>& roads, int depth) const
{
    bool named = false;
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || std::none_of(roads.begin(), roads.end(), [open](const Road& road) { return OpensRoad(*open, road); }))
            continue;
        named = true;
        if (ItemReachable(row.array, row.index))
            return true;
    }
    if (named)
        return false;
    // No item of the menu bar opens the window as the road asks it: what guards what the window
    // shows decides (any of the report keys that open it, the keyboard menus' items, the guard
    // table), and nothing granting it refuses it. A guard names menu items' roads, so
    // the chain is short; the bound only stops a table naming itself.
    return depth < 4 && std::any_of(roads.begin(), roads.end(),
                                    [this, depth](const Road& road) { return GuardedRoadAllowed(road, depth); });
}

// Asks three sources in turn: report keys, keyboard menu items and the guard table. A yes from
// either of the first two is final, while a no moves on to the next source. A road without a guard
// is refused at the end.
bool frmMain::GuardedRoadAllowed(const Road& road, int depth) const
{
    const QVariant type = road.properties.value(QStringLiteral("FormType"));
    // A report window: the report keys whose Show opens it so, an account's summary by the
    // account's items, a group's by the group's.
    if (!type.toString().isEmpty()) {
        const QStringList keys =
            modReportKeys::KeysOpening(road.window, type, road.properties.value(QStringLiteral("Flag")).toString());
        if (!keys.isEmpty()) {
            std::vector<Road> reports;
            // Each report key is turned into a road to frmDisplayInDate, the form in which a menu
            // row can name the report, so the usual search over the menu settles the right.
            for (const QString& key : keys)
                reports.push_back({QStringLiteral("frmDisplayInDate"), {{QStringLiteral("DisplayForm"), key}}});
            if (RoadsAllowedAt(reports, depth + 1))
                return true;
        }
    }
    // A window a keyboard menu's item opens: the menu bar's items the item stands for.
    for (const modMenuTable::Item& item : modMenuTable::Items()) {
        const auto* open = std::get_if<modMenuTable::OpenWindow>(&item.action);
        if (!open || open->window.name != road.window ||
            !modRoadGuards::Gives({road.window, open->window.properties}, road.properties))
            continue;
        if (KeyboardItemReachable(item))
            return true;
    }
    const modRoadGuards::Guard* guard = modRoadGuards::Find(road);
    if (!guard)
        return false;
    if (guard->everyone)
        return true;
    // The right to such a window is the right to the guard's action on that voucher type. A
    // missing or non-numeric FormType converts to 0 and is refused here; otherwise
    // VoucherActionAllowed would take an unknown type as unrestricted.
    if (guard->vouchers)
        return type.toInt() > 0 && VoucherActionAllowed(type.toInt(), *guard->vouchers);
    // Works on a copy, because sameFormType writes the asked FormType into the roads and the guard
    // table is shared by all questions.
    std::vector<Road> roads = guard->roads;
    if (guard->sameFormType)
        for (Road& shown : roads)
            shown.properties.insert(QStringLiteral("FormType"), type);
    return RoadsAllowedAt(roads, depth + 1);
}

bool frmMain::WindowAllowed(const QString& window, int formType) const
{
    QVariantMap properties;
    // A negative type leaves the property out, so any item that opens the window will do. Type 0
    // is a real value and is compared.
    if (formType >= 0)
        properties.insert(QStringLiteral("FormType"), formType);
    return RoadsAllowed({{window, properties}});
}

bool frmMain::VoucherActionAllowed(int voucherType, Action action) const
{
    // Every voucher kind of the Transaction menu has its items in an array of its own, whose
    // Add item names the kind's voucher type; a type the menu does not offer is not restricted
    // here.
    std::vector<QString> arrays;
    // More than one array can carry the same voucher type, so all are collected, and one reachable
    // item among them is enough.
    for (const auto& [row, open] : modMenuBar::VoucherAddItems())
        if (modMenuBar::FormTypeOf(open->properties) == voucherType)
            arrays.push_back(row->array);
    // A kind without a Print item prints what its List item lists.
    if (action == Action::Print && std::none_of(arrays.begin(), arrays.end(), [](const QString& array) {
            // Falls back to List only when none of the arrays has a Print item. A Print item that
            // exists but is hidden still decides, and then refuses.
            return modMenuBar::Find(array, ItemOf(Action::Print)) != nullptr;
        }))
        action = Action::List;
    return AnyItemReachable(arrays, ItemOf(action));
}

std::vector<int> frmMain::EnterableTypes(const QString& window) const
{
    std::vector<int> types;
    for (const auto& [row, open] : modMenuBar::VoucherAddItems()) {
        if (open->window != window)
            continue;
        const int type = modMenuBar::FormTypeOf(open->properties);
        // The type is tested for duplicates before it is added, so one that several arrays offer
        // appears once, provided any of them is reachable. The result follows the order of the
        // menu's rows.
        if (type > 0 && std::find(types.begin(), types.end(), type) == types.end() && ItemReachable(row->array, row->index))
            types.push_back(type);
    }
    return types;
}

bool frmMain::VoucherAllowed(int voucherType, bool modify) const
{
    return VoucherActionAllowed(voucherType, modify ? Action::Modify : Action::Add);
}

// Collects the arrays of a master kind in two ways and prefers those found by type; arrays found
// by the Add window count only when no Modify or List item names the type. If neither search finds
// one, AnyItemReachable gets an empty list and the kind is unrestricted.
bool frmMain::MasterActionAllowed(int masterType, const QString& addWindow, Action action) const
{
    // A kind of the Masters menu (and of the configuration's formats) is an array of Add (1),
    // Modify (2) and List (3); its Modify or List item names its master type, or, for a kind
    // whose lists take no type, its Add item opens the kind's window.
    std::vector<QString> byType;
    std::vector<QString> byWindow;
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open)
            continue;
        const bool listed = open->window == QLatin1String("frmMasterModify") || open->window == QLatin1String("frmMasterList");
        // A kind can be named by both its Modify and its List item, hence the test that keeps its
        // array from being listed twice. In the other branch the array must also have an item 2,
        // so that a lone item 1 opening the same window is not taken for a kind.
        if ((row.index == 2 || row.index == 3) && listed && modMenuBar::FormTypeOf(open->properties) == masterType &&
            std::find(byType.begin(), byType.end(), row.array) == byType.end())
            byType.push_back(row.array);
        else if (row.index == 1 && !addWindow.isEmpty() && open->window == addWindow && modMenuBar::Find(row.array, 2))
            byWindow.push_back(row.array);
    }
    // Printing a master list is listing it.
    return AnyItemReachable(byType.empty() ? byWindow : byType,
                            ItemOf(action == Action::Print ? Action::List : action));
}

void frmMain::setMenuCaption(const QString& menuArray, int index, const QString& caption)
{
    if (QAction* item = MenuItem(menuArray, index))
        item->setText(caption);
}

void frmMain::setNavigatorText(int index, const QString& text)
{
    if (index < 0 || index >= NavigatorCount)
        return;
    // The text may hold labels the user typed, so it goes through KeepTypedText before it is split
    // into entries. An index outside the screens has already been turned away.
    m_navigators[std::size_t(index)]->setNavigatorText(KeepTypedText(text));
    m_navigators[std::size_t(index)]->ReFreshNavigator();
}

// The timer ticks once a minute whatever the setting; the argument only decides whether it runs.
// How many ticks make a backup due is read from the company's settings in AutoBackup_Timer. Each
// call starts the count again from 0.
void frmMain::setAutoBackupTimer(int minutes)
{
    m_autoBackupCount = 0;
    m_autoBackupMinutes = minutes;
    if (minutes != 0) {
        m_autoBackup.setInterval(60000);
        m_autoBackup.start();
    } else {
        m_autoBackup.stop();
        m_autoBackup.setInterval(0);
    }
}

void frmMain::AutoBackup_Timer()
{
    ++m_autoBackupCount;
    // A tick that comes while a long operation lets the window answer (the close's own backup)
    // would start a backup inside it: the minute is counted only.
    if (m_busy->answering())
        return;
    const auto general = CompanyOpen() ? CompanyObject().ConfigGenral() : nullptr;
    // The comparison is >= because a tick may be counted without a backup: with a limit of 15 and
    // the program busy at tick 15, the backup follows at tick 16. A limit of 0 turns it off even
    // if the timer is running.
    if (general && general->AutoBackupTime() != 0 && m_autoBackupCount >= general->AutoBackupTime()) {
        CompactBackup();
        // Counting starts again after the backup has ended, so the time it took is not counted
        // towards the next one.
        m_autoBackupCount = 0;
    }
}

void frmMain::CompactBackup()
{
    ShowBusy(QStringLiteral("Compact Data Backup ..."));
    clsCompactBackup::ExportDataInCompact(QString());
    HideBusy();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Every change of activation clears the count, and the timer stands still while another
        // window is active. The limit therefore measures minutes spent without interruption in the
        // main window, not minutes since the last backup.
        m_autoBackupCount = 0;
        if (isActiveWindow()) {
            // Restarts the timer only if the setting asks for it. m_autoBackupMinutes keeps that
            // wish while the timer is stopped; closing a company sets it to 0, so a later
            // activation does not start it again.
            if (m_autoBackupMinutes != 0 && !m_autoBackup.isActive())
                m_autoBackup.start();
            // The date format check waits for the first activation and is marked as done before it
            // runs, so a window it shows, which changes the activation again, does not start it a
            // second time.
            if (!m_firstActivation) {
                m_firstActivation = true;
                modRegister::CheckDateFormat();
            }
        } else {
            m_autoBackup.stop();
        }
    }
}

void frmMain::OpenCompanyList(int formType)
{
    // The window lives on the stack and exec() returns only when it is closed, so callers can look
    // at the outcome right afterwards. The form type, which the menu command passes on, must be
    // set before exec().
    frmCompany window(this);
    window.setFormType(formType);
    window.exec();
}

void frmMain::OpenCompanyNew(int formType)
{
    frmCompanyNew window(this);
    window.setFormType(formType);
    window.exec();
}

void frmMain::mnuCompanySub_Click(int index)
{
    try {
        switch (index) {
        case 1:
            OpenCompanyNew(frmCompanyNew::AddMode);
            break;
        case 2:
            OpenCompanyList(1);
            // The company list reports nothing back; the enabled state of mnuTrans tells whether a
            // company was opened with a user, as ApplyUserMenus turns it on. After a cancelled
            // list it is still off, and the keyboard screen stays as it was.
            if (m_topMenus[QStringLiteral("mnuTrans")]->menuAction()->isEnabled()) {
                for (int i = 0; i < NavigatorCount; ++i) {
                    m_navigators[std::size_t(i)]->hide();
                    m_headings[std::size_t(i)]->hide();
                    m_navigators[std::size_t(i)]->ResetIndex();
                }
                // All screens are hidden first, because the command can come from the menu bar
                // while any of them is on show. Screen 0 is put back as the Source that
                // ShowNavigatorMenu expects, which then hides it and shows screen 1.
                m_navigators[0]->show();
                ShowNavigatorMenu(1, 0);
            }
            break;
        case 3:
            CloseCompany();
            break;
        case 5:
            OpenCompanyNew(frmCompanyNew::ModifyMode);
            break;
        case 7: OpenCompanyList(2); break;
        case 9: OpenCompanyList(3); break;
        case 10: OpenCompanyList(5); break;
        case 12: OpenCompanyList(4); break;
        case 16: OpenCompanyList(frmCompany::MoveFormType); break;
        case 14:
            OpenWindow(QStringLiteral("frmCompanyRestore"), {{QStringLiteral("FormType"), 6}}, QStringLiteral("Set Data Directory"));
            break;
        case 18:
            CompactBackup();
            break;
        case 19:
            OpenWindow(QStringLiteral("frmCompanyFromServer"), {}, QString::fromLatin1(frmCompanyFromServer::Title));
            break;
        case 50:
            // Exit works from the first keyboard screen only. isHidden() asks about the screen's
            // own state, which stays meaningful even if the window around it is not visible.
            if (!m_navigators[0]->isHidden())
                close();
            break;
        default:
            break;
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), QStringLiteral("mnuCompanySub_Click"));
    }
}

void frmMain::CloseCompany()
{
    if (!CompanyOpen())
        return;
    // The menus are greyed before the database is disconnected, so that no company command is on
    // offer once its data is gone. The backup timer is stopped for the same reason: its work needs
    // an open company.
    ResetMainCaption();
    DataManager().DisconnectCompanyDataBase();
    setAutoBackupTimer(0);
    for (int i = 0; i < NavigatorCount; ++i) {
        if (!m_navigators[std::size_t(i)]->isHidden()) {
            m_navigators[std::size_t(i)]->hide();
            m_headings[std::size_t(i)]->hide();
            m_navigators[std::size_t(i)]->ResetIndex();
        }
    }
    // Screen 1 is shown just to serve as the Source of the switch, which hides it again and brings
    // screen 0 with its heading, focus and m_current.
    m_navigators[1]->show();
    ShowNavigatorMenu(0, 1);
}

void frmMain::RebuildFinYearMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so
    // rebuilding does not pile up handlers. It comes before the test for a data manager, so the
    // old years disappear even when there is nothing to list.
    m_finYearMenu->clear();
    if (!HasDataManager())
        return;
    // Carrying balances forward needs the year after the working one.
    const bool carryForward = CompanyObject().FinYearMenu().BalanceCarryForwardVisible();
    for (int index : {25, 30})
        setMenuVisible(QStringLiteral("mnuHouseKeepingSub"), index, carryForward);
    for (const clsFinYearMenu::Item& item : CompanyObject().FinYearMenu().Items()) {
        // A separator that is not visible is left out altogether, whereas a hidden year is added
        // and then hidden.
        if (item.isSeparator()) {
            if (item.visible)
                m_finYearMenu->addSeparator();
            continue;
        }
        QAction* action = m_finYearMenu->addAction(item.caption);
        action->setVisible(item.visible);
        action->setData(item.tag);
        // The handler keeps its own copy of the tag, as the list of items can be rebuilt between
        // the building of the menu and the click.
        const QString tag = item.tag;
        connect(action, &QAction::triggered, this, [this, tag]() { mnuChangeFinYear_Click(tag); });
    }
}

// The tag decides the action: "NEW_7" asks for the super user and creates a year with 7, the
// number after the four characters of the prefix, while "7" asks for the operator's confirmation
// and changes to that year. An empty tag does nothing. A refused confirmation returns before
// anything is changed.
void frmMain::mnuChangeFinYear_Click(const QString& tag)
{
    try {
        clsCompany& company = CompanyObject();
        if (tag.startsWith(QLatin1String("NEW_"))) {
            // A new financial year and its carry-forward are for the super user only.
            if (!frmUserPassword::ConfirmAdmin(this))
                return;
            company.CreateNewFinYear(tag.mid(4).toLong());
        } else if (!tag.isEmpty()) {
            if (!frmUserPassword::ConfirmOperatorAction(this))
                return;
            company.ChangeFinYearTo(tag.toLong());
        } else {
            return;
        }
        ShowCompanyCaptions();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), QStringLiteral("mnuChangeFinYear_Click"));
    }
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // F10 comes first so that it works without a company and together with Shift, Ctrl or Alt,
    // which the test below sends on to Qt.
    if (key == Qt::Key_F10) {
        int code = key;
        modGloble::CommonFormKeyDown(this, code, 0);
        return;
    }
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) || !CompanyOpen()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The key counts as handled even when the user may not open the window, so it does nothing
    // instead of being passed on. A window without a FormType is asked about with -1.
    if (const clsWindowOpener::Window* window = clsWindowOpener::ForKey(key)) {
        // A key opens its window only for a user whom the menus let open it.
        if (modWindowRights::MayOpen(window->name, window->properties.value(QStringLiteral("FormType"), -1).toInt()))
            clsWindowOpener::Open(*window, this);
        return;
    }
    if (key != Qt::Key_F2) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleDate);
    dialog.setStartingDate(ReadDate(CompanyObject().CurrentDate()));
    // Show() returns 0 when a date was accepted. The chosen date is handed on as text in the first
    // form that ReadDate tries, so day and month cannot be exchanged on the way.
    if (dialog.Show() == 0)
        LongDateWithSuffix(dialog.StartingDate().toString(QStringLiteral("dd-MM-yyyy")));
}

void frmMain::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("All Image File(*.JPG *.JPEG *.BMP *.GIF *.jpg *.jpeg *.bmp *.gif *.png)"));
    // The path is stored only after the picture has loaded, so a file that cannot be read is not
    // written to the setting that Form_Load reads at the next start.
    if (!file.isEmpty() && m_background.load(file)) {
        modGloble::UpdateSetting(QStringLiteral("BackImage"), QString(), file);
        update();
    }
    QMainWindow::mouseDoubleClickEvent(event);
}

// The window closes only while no company is open, which it reads from the New item that
// SetCompanyMenus enables in that state. With a company open the user is told to close it first
// and the event is ignored.
void frmMain::closeEvent(QCloseEvent* event)
{
    try {
        if (MenuItem(QStringLiteral("mnuCompanySub"), 1)->isEnabled()) {
            if (!m_exitWithoutQuestion &&
                modGloble::ShowMessage(QStringLiteral("Do You Want Exit From Dovrane"), clsInformation::IconQuestion,
                                       clsInformation::StyleYesNo) == 1) {
                event->ignore();
                return;
            }
            // By default Qt ends the program when its last window is closed, so other visible
            // top-level windows are closed along with this one.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != this && window->isVisible())
                    window->close();
            event->accept();
            return;
        }
        modGloble::ShowMessage(QStringLiteral("Please Close Company Before Exit From Dovrane"), clsInformation::IconExclamation,
                               clsInformation::StyleOk);
        event->ignore();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), QStringLiteral("Form_QueryUnload"));
        // After an error the window stays open, because an event that is not ignored would let the
        // close go on.
        event->ignore();
    }
}
