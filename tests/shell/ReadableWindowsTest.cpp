#include "MainWindowFixture.h"
#include "StoredVouchers.h"
#include "SmartStatusBar.h"

#include "frmDisplayBalanceSheet.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayInDate.h"
#include "frmDisplayOrderReport.h"

#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>

namespace {

// Windows opened through the main window's menus and keyboard menus, read as the user reads
// them: captions, keys, focus and figures.
class ReadableWindowsTest : public OpenCompanyTest
{
protected:
    // The caption of the window the menu item opens (over the report options, which are
    // shown with F12 when the window comes from them).
    QString captionOf(const char* array, int index, bool options, const QString& account = QString())
    {
        QString caption;
        MessageScript answers;
        std::vector<ModalDriver::Step> steps;
        if (options)
            steps.push_back([account](QWidget* w) {
                EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                if (!account.isEmpty())
                    chooseIn(w, 3, account);
                pressKey(w, Qt::Key_F12);
                pressEscTwice(w);
            });
        steps.push_back([&caption](QWidget* w) {
            caption = w->windowTitle();
            w->close();
        });
        {
            ModalDriver driver(steps);
            main->MenuClick(QString::fromLatin1(array), index);
        }
        return caption;
    }
};

TEST_F(ReadableWindowsTest, AReportWindowIsCaptionedByWhatItShows)
{
    StoredVouchers::BankReceipt(db(), company->FinYearFrom().addDays(9));
    EXPECT_EQ(captionOf("mnuDisplaySub", 0, false), "Balance Sheet");
    EXPECT_EQ(captionOf("mnuDisplayBankRec", 3, true, QStringLiteral("State Bank")), "Bank Reconsiliation Statment");
    company->ConfigInventory()->setOrderProcessing(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    EXPECT_EQ(captionOf("mnuDisplayOrderReport", 1, true, QStringLiteral("Ram Lal")), "Order Status");

    // Profit and loss from the keyboard menu of the Gateway.
    QString caption;
    {
        MessageScript answers;
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            w->close();
        }});
        key(1, Qt::Key_P);
    }
    EXPECT_EQ(caption, "Profit & Loss A/c");
}

// The fields Enter visits from the field that has the focus, in turn, until it comes back to
// where it began or leaves the entry fields (at most `limit` presses).
QList<QWidget*> EnterOrder(QWidget* window, int limit)
{
    QList<QWidget*> visited;
    QWidget* first = window->focusWidget();
    for (QWidget* at = first; at && visited.size() < limit; at = window->focusWidget()) {
        visited << at;
        if (!qobject_cast<SmartTextBox*>(at))
            break;
        QTest::keyClick(at, Qt::Key_Return);
        if (window->focusWidget() == first) {
            visited << first;
            break;
        }
    }
    return visited;
}

// The inventory features: Enter goes down the left column, then down the right one, and from
// the last field round to the first, never onto Save.
TEST_F(ReadableWindowsTest, TheInventoryFeaturesAreEnteredColumnByColumnAndRoundAgain)
{
    // Each field Enter reached: its name and its place in the window.
    QStringList names;
    QList<QPoint> places;
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
            for (QWidget* field : EnterOrder(w, 60)) {
                names << QString::fromLatin1(field->metaObject()->className()) + QLatin1Char(' ') + field->objectName();
                places << field->mapTo(w, QPoint(0, 0));
            }
            w->close();
        }});
        main->MenuClick(QStringLiteral("mnuAdminConf"), 10);
    }
    ASSERT_GT(names.size(), 30) << names.join(", ").toStdString();
    // Every field once, then the first again; never a button.
    EXPECT_EQ(names.last(), names.first()) << names.join(", ").toStdString();
    EXPECT_EQ(names.filter(QStringLiteral("SmartTextBox ")).size(), names.size()) << names.join(", ").toStdString();
    // Left column top to bottom, then right column top to bottom.
    int columnChanges = 0;
    for (int i = 1; i + 1 < places.size(); ++i) {
        if (places[i].x() != places[i - 1].x()) {
            ++columnChanges;
            EXPECT_GT(places[i].x(), places[i - 1].x()) << names[i].toStdString();
        } else {
            EXPECT_GT(places[i].y(), places[i - 1].y()) << names[i].toStdString();
        }
    }
    EXPECT_EQ(columnChanges, 1);
}

// The bill sundry master: Enter after the print name goes on down the left column (to the
// type), not across to the description.
TEST_F(ReadableWindowsTest, EnterAfterTheBillSundrysPrintNameStaysInTheLeftColumn)
{
    QString afterPrintName;
    int printNameX = -1, nextX = -2;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* name = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Freight"));
            QTest::keyClick(name, Qt::Key_Return);
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            QWidget* printName = w->focusWidget();
            EXPECT_EQ(printName->objectName(), "txtSmartText_2");
            QTest::keyClick(printName, Qt::Key_Return);
            afterPrintName = w->focusWidget()->objectName();
            printNameX = printName->mapTo(w, QPoint(0, 0)).x();
            nextX = w->focusWidget()->mapTo(w, QPoint(0, 0)).x();
            pressEscTwice(w);
        }});
        main->MenuClick(QStringLiteral("mnuAdminMasterBillSundry"), 1);
    }
    EXPECT_EQ(afterPrintName, "txtSmartCombo_6");
    EXPECT_EQ(nextX, printNameX);
}

// A sale opened from the Gateway's keyboard menu and closed with Esc Esc and Yes hands the
// keys back to the keyboard menu: the next key pressed opens the sale again.
TEST_F(ReadableWindowsTest, TheKeyboardMenuTakesTheKeysAgainWhenASaleClosesWithEscEsc)
{
    QWidget* focusAfter = nullptr;
    int sales = 0;
    {
        MessageScript answers({0, 0});
        const auto quit = [&sales](QWidget* w) {
            ++sales;
            QWidget* field = w->focusWidget();
            ASSERT_NE(field, nullptr);
            QTest::keyClick(field, Qt::Key_Escape);
            QTest::keyClick(field, Qt::Key_Escape);
        };
        ModalDriver driver({quit, quit});
        key(1, Qt::Key_T);
        focusAfter = QApplication::focusWidget();
        // The key goes where the keyboard has gone, as a user's key does.
        if (focusAfter)
            QTest::keyClick(focusAfter, Qt::Key_T);
    }
    EXPECT_EQ(focusAfter, nav(1));
    EXPECT_EQ(sales, 2);
}

// A click on the main window beside the keyboard menu leaves the keys with the keyboard menu.
TEST_F(ReadableWindowsTest, AClickBesideTheKeyboardMenuLeavesItTheKeys)
{
    main->resize(1366, 768);
    QCoreApplication::processEvents();
    QTest::mouseClick(main.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, main->height() / 2));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, nav(1)) << (focus ? focus->objectName().toStdString() : "none");
    int sales = 0;
    {
        MessageScript answers({0});
        ModalDriver driver({[&sales](QWidget* w) {
            ++sales;
            w->close();
        }});
        if (focus)
            QTest::keyClick(focus, Qt::Key_T);
    }
    EXPECT_EQ(sales, 1);
}

// Whether the widget, as drawn, shows a frame of the highlight colour all round: its edge rows
// and columns in that colour.
bool FramedInHighlight(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QColor colour = widget->palette().color(QPalette::Active, QPalette::Highlight);
    int edge = 0, lit = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y : {0, image.height() - 1}) {
            ++edge;
            lit += image.pixelColor(x, y).rgb() == colour.rgb();
        }
    for (int y = 0; y < image.height(); ++y)
        for (int x : {0, image.width() - 1}) {
            ++edge;
            lit += image.pixelColor(x, y).rgb() == colour.rgb();
        }
    return lit * 10 >= edge * 9;
}

// The report options: Tab from field to field reaches the Show button, which, with the keys,
// is framed in the highlight colour; without them no button is.
TEST_F(ReadableWindowsTest, AButtonWithTheKeysIsFramed)
{
    StoredVouchers::BankReceipt(db(), company->FinYearFrom().addDays(9));
    QStringList framed, plain;
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
            QWidget* start = w->focusWidget();
            ASSERT_NE(start, nullptr);
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                auto* button = qobject_cast<QPushButton*>(w->focusWidget());
                if (!button)
                    continue;
                if (FramedInHighlight(button))
                    framed << button->text();
                for (QPushButton* other : w->findChildren<QPushButton*>())
                    if (other != button && other->isVisible() && FramedInHighlight(other))
                        plain << other->text();
            }
            pressEscTwice(w);
        }});
        main->MenuClick(QStringLiteral("mnuDisplayBankRec"), 3);
    }
    EXPECT_TRUE(framed.contains("&Show")) << framed.join(", ").toStdString();
    EXPECT_TRUE(plain.isEmpty()) << plain.join(", ").toStdString();
}

// The mark that sorts "ALL" first is drawn as a blank wherever a caption shows it.
TEST_F(ReadableWindowsTest, TheSortingMarkIsNeverDrawn)
{
    QLabel marked(QString(QChar(20)) + QStringLiteral(" ALL"));
    QLabel blank(QStringLiteral("  ALL"));
    for (QLabel* label : {&marked, &blank}) {
        label->setFixedSize(120, 24);
        label->setFont(main->font());
    }
    EXPECT_EQ(marked.grab().toImage(), blank.grab().toImage());
}

// The keys a hint line names ("Alt+V=>Add Voucher  Del=>Delete Row" gives Alt+V and Del;
// "Alt+C,F3=>New Master" gives both), written as the Help list writes them: "{Alt + V}".
QStringList HintKeys(const QString& hints)
{
    QStringList keys;
    static const QRegularExpression pair(QStringLiteral("([A-Za-z0-9+,]+)=>"));
    for (auto it = pair.globalMatch(hints); it.hasNext();)
        for (QString key : it.next().captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (key.contains(QLatin1Char('+')))
                key = QStringLiteral("{") + key.replace(QLatin1Char('+'), QStringLiteral(" + ")) + QStringLiteral("}");
            keys << key;
        }
    return keys;
}

// The key hints of the entry window the menu item opens (its key label) and, while it is
// open, the main window's bottom bar.
struct EntryHints
{
    QString label;
    QString bottomBar;
};
EntryHints HintsOf(frmMain& main, const char* array)
{
    EntryHints hints;
    MessageScript answers({0});
    ModalDriver driver({[&](QWidget* w) {
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("lblText")))
            hints.label = label->text();
        hints.bottomBar = main.SmartStatusBar2()->Message();
        w->close();
    }});
    main.MenuItem(QString::fromLatin1(array), 1)->trigger();
    return hints;
}

// Help > KeyBoard ShortCut names the keys the entry windows' own hints name, and none of the
// keys they do not answer; the bottom bar names the keys of the window that is open.
TEST_F(ReadableWindowsTest, TheHelpListAndTheBottomBarNameTheKeysTheWindowsAnswer)
{
    // Help opens with Alt+H, the first letter of its caption.
    EXPECT_EQ(QKeySequence::mnemonic(main->TopMenu(QStringLiteral("mnuHelp"))->title()),
              QKeySequence(Qt::ALT | Qt::Key_H));
    QStringList helpKeys;
    {
        MessageScript answers;
        ModalDriver driver({[&helpKeys](QWidget* w) {
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
            ASSERT_NE(grid, nullptr);
            for (int r = 1; r < grid->Rows(); ++r)
                for (const QString& key : grid->TextMatrix(r, 1).split(QLatin1Char(',')))
                    if (!key.trimmed().isEmpty())
                        helpKeys << key.trimmed();
            w->close();
        }});
        main->MenuItem(QStringLiteral("mnuHelpSub"), 11)->trigger();
    }
    ASSERT_FALSE(helpKeys.isEmpty());
    // What the windows answer otherwise: Ctrl+L, Ctrl+V and Ctrl+I open nothing, F9 opens a
    // purchase in the invoice.
    for (const char* unanswered : {"{Ctrl + L}", "{Ctrl + V}", "{Ctrl + I}", "F9"})
        EXPECT_FALSE(helpKeys.contains(QString::fromLatin1(unanswered))) << unanswered;

    for (const char* array : {"mnuTransSales", "mnuTransPayment"}) {
        SCOPED_TRACE(array);
        const EntryHints hints = HintsOf(*main, array);
        ASSERT_FALSE(hints.label.isEmpty());
        for (const QString& key : HintKeys(hints.label))
            // The function keys differ by window (F4 a narration here, an order there).
            EXPECT_TRUE(helpKeys.contains(key) || key.startsWith(QLatin1Char('F')))
                << key.toStdString() << " named by the window, not by Help";
        // The bottom bar offers the open window's keys, not the report keys of another.
        EXPECT_TRUE(hints.bottomBar.contains(hints.label.section(QLatin1Char('\n'), 0, 0).trimmed()))
            << hints.bottomBar.toStdString();
        EXPECT_FALSE(hints.bottomBar.contains(QStringLiteral("PrintPreview"))) << hints.bottomBar.toStdString();
    }
    // Back on the main window: its own keys.
    EXPECT_TRUE(main->SmartStatusBar2()->Message().contains(QStringLiteral("F2=>Date")))
        << main->SmartStatusBar2()->Message().toStdString();
}

} // namespace
