#include "ui/VSFlexGrid.h"
#include "ui/modTwips.h"
#include "ui/modWindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QFont Face(const char* family, double points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// The twips per pixel follow the font's average letter against the design's 6 pixels: the
// program's DejaVu Sans at 8 points (6.8 pixels) gives 13, a narrower face more, a wider one
// fewer, never past the design's 15 nor below 10.
TEST(Twips, ThePixelFollowsTheFontsAverageLetter)
{
    EXPECT_NEAR(modTwips::AverageCharWidth(Face("DejaVu Sans", 8)), 6.8, 0.2);
    EXPECT_EQ(modTwips::TwipsPerPixelFor(Face("DejaVu Sans", 8)), 13);
    EXPECT_EQ(modTwips::TwipsPerPixelFor(Face("DejaVu Sans Condensed", 8)), 15);
    EXPECT_EQ(modTwips::TwipsPerPixelFor(Face("DejaVu Sans", 9)), 12);
    EXPECT_EQ(modTwips::TwipsPerPixelFor(Face("DejaVu Sans", 5)), 15);
    EXPECT_EQ(modTwips::TwipsPerPixelFor(Face("DejaVu Sans", 20)), 10);
    // The program's font is the application's, and with it the windows' unit.
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(modTwips::TwipsPerPixel(), 13);
    EXPECT_EQ(int(VSFlexGrid::TwipsPerPixel), 13);
    EXPECT_EQ(modTwips::Pixels(1500), 115);
    EXPECT_EQ(modTwips::Twips(115), 1495);
}

// A grid gives back the twips it was given while its pixels stay as they made them.
TEST(Twips, AGridReadsBackTheTwipsItWasGiven)
{
    VSFlexGrid g;
    g.setCols(2);
    g.setRows(2);
    g.setColWidth(0, 1500);
    EXPECT_EQ(g.columnWidth(0), 115);
    EXPECT_EQ(g.ColWidth(0), 1500);
    g.setColumnWidth(0, 120);
    EXPECT_EQ(g.ColWidth(0), 120 * 13);
}

// As a window laid out by hand first shows: a caption narrower than its text widens into the
// free space on the side its text runs to, never over its neighbour; a heading wider than the
// window widens the window about it; the window stays within the screen.
TEST(WindowFit, CaptionsWidenToTheirTextWhereThereIsRoom)
{
    modWindowFit::Install();
    QDialog window;
    window.setFixedSize(300, 200);
    auto* free = new QLabel(QStringLiteral("Account Name of the party"), &window);
    free->setGeometry(10, 10, 60, 20);
    auto* blocked = new QLabel(QStringLiteral("Starting Date of the period"), &window);
    blocked->setGeometry(10, 40, 60, 20);
    auto* field = new QLineEdit(&window);
    field->setGeometry(100, 40, 150, 20);
    auto* right = new QLabel(QStringLiteral("Ending Date of it"), &window);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setGeometry(120, 70, 40, 20);
    auto* check = new QCheckBox(QStringLiteral("Show Stock Of Every Item"), &window);
    check->setGeometry(10, 100, 50, 20);
    auto* heading = new QLabel(QString(60, QLatin1Char('H')), &window);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(100, 140, 100, 20);
    window.show();
    QApplication::processEvents();

    // The heading wider than the window brought every control along by as much.
    const int shift = field->x() - 100;
    EXPECT_GT(shift, 0);
    EXPECT_GE(free->width(), free->sizeHint().width());
    EXPECT_EQ(free->x(), 10 + shift);
    // Up to its neighbour, which keeps its place.
    EXPECT_EQ(blocked->x(), 10 + shift);
    EXPECT_LT(blocked->geometry().right(), field->x());
    EXPECT_LT(blocked->width(), blocked->sizeHint().width());
    EXPECT_EQ(field->geometry(), QRect(100 + shift, 40, 150, 20));
    // To the left, its right edge kept.
    EXPECT_GE(right->width(), right->sizeHint().width());
    EXPECT_EQ(right->geometry().right(), 159 + shift);
    EXPECT_GE(check->width(), check->sizeHint().width());
    // The window grew to hold the heading, which is inside it.
    EXPECT_GE(heading->width(), heading->sizeHint().width());
    EXPECT_GE(heading->x(), 0);
    EXPECT_LE(heading->geometry().right(), window.width() - 1);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    // A text set later is fitted too.
    free->setText(QStringLiteral("Account Name of the party and more of it"));
    QApplication::processEvents();
    EXPECT_GE(free->width(), free->sizeHint().width());
}

// A text field holding a text wider than itself as the window shows (a long title, a footer)
// widens to it into the free room, never over its neighbour; an empty field keeps its width.
TEST(WindowFit, TextFieldsWidenToTheTextTheyHold)
{
    modWindowFit::Install();
    QDialog window;
    window.setFixedSize(300, 120);
    auto* title = new QLineEdit(QStringLiteral("TAX INVOICE OF GOODS SOLD TO A DEALER OUTSIDE THE STATE"), &window);
    title->setGeometry(80, 10, 150, 20);
    auto* footer = new QLineEdit(QStringLiteral("Goods once sold will not be taken back or exchanged"), &window);
    footer->setGeometry(10, 40, 150, 20);
    auto* neighbour = new QLineEdit(&window);
    neighbour->setGeometry(200, 40, 80, 20);
    auto* empty = new QLineEdit(&window);
    empty->setGeometry(10, 70, 60, 20);
    window.show();
    QApplication::processEvents();
    EXPECT_GE(title->width(), modWindowFit::TextFieldNeed(*title));
    EXPECT_GT(modWindowFit::TextFieldNeed(*title), 150);
    EXPECT_LT(footer->geometry().right(), neighbour->x());
    EXPECT_GT(footer->width(), 150);
    EXPECT_EQ(empty->width(), 60);
    EXPECT_EQ(modWindowFit::TextFieldNeed(*empty), 0);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

// A window larger than the screen is held to the screen's free area.
TEST(WindowFit, NoWindowRunsPastTheScreen)
{
    modWindowFit::Install();
    QDialog window;
    const QRect screen = window.screen()->availableGeometry();
    window.resize(screen.width() + 200, screen.height() + 100);
    window.move(screen.x() + 50, screen.y() + 40);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

// A window narrower than its title is widened to it, so the window manager's title bar shows
// the caption whole ("Super User Password Entry" over two fields), a title set once the
// window is up too, and a window of a fixed size as well; never past the screen.
TEST(WindowFit, AWindowIsAsWideAsItsTitle)
{
    modWindowFit::Install();
    QFont bold = QApplication::font();
    bold.setBold(true);
    const auto titleWidth = [&bold](const QString& title) { return QFontMetrics(bold).horizontalAdvance(title); };
    QDialog window;
    window.setWindowTitle(QStringLiteral("Super User Password Entry"));
    window.resize(120, 80);
    window.show();
    QApplication::processEvents();
    EXPECT_GT(window.width(), titleWidth(window.windowTitle()) + 60);
    window.setWindowTitle(QStringLiteral("Select Document Format for Modify - Sales Invoice"));
    QApplication::processEvents();
    EXPECT_GT(window.width(), titleWidth(window.windowTitle()) + 60);

    QDialog fixed;
    fixed.setWindowTitle(QStringLiteral("Select Voucher Type"));
    fixed.setFixedSize(100, 60);
    fixed.show();
    QApplication::processEvents();
    EXPECT_GT(fixed.width(), titleWidth(fixed.windowTitle()) + 60);
    EXPECT_EQ(fixed.height(), 60);

    QDialog wide;
    wide.setWindowTitle(QString(400, QLatin1Char('W')));
    wide.show();
    QApplication::processEvents();
    EXPECT_TRUE(wide.screen()->availableGeometry().contains(wide.frameGeometry()));
}
