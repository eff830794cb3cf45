/*
 * Feeds menu texts to a Navigator widget and checks how they are cut into lines and how keys move
 * and choose among them. A test loads a text, sends keys straight to the widget and compares the
 * selected line or the numbers reported. Two numberings run side by side: SelectedLine counts
 * positions in the cut text from 0, while a choice reports the number written before the dash.
 */
#include "Navigator.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const GroupMenu =
    "||=Single Group||2-(C)reate|3-(D)isplay|4-(A)lter||=Multiple Groups||12-C(R)eate|13-D(I)splay|14-Al(T)er||50-(Q)uit";

class NavigatorTest : public ::testing::Test
{
protected:
    void load(const QString& text)
    {
        nav.setNavigatorText(text);
        nav.ReFreshNavigator();
    }
    // The entry numbers reported by the keys, in order.
    std::vector<int> press(std::initializer_list<int> keys, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A new spy for each call, so the result holds just the choices of these keys; the
        // selection carries over from call to call.
        QSignalSpy spy(&nav, &Navigator::SelectedIndex);
        for (int key : keys)
            QTest::keyClick(&nav, Qt::Key(key), mods);
        std::vector<int> chosen;
        for (const auto& args : spy)
            chosen.push_back(args.at(0).toInt());
        return chosen;
    }
    Navigator nav;
};

TEST_F(NavigatorTest, MenuTextIsCutIntoHeadingsBlanksAndNumberedEntries)
{
    load(QString::fromLatin1(GroupMenu));
    ASSERT_EQ(nav.Lines().size(), 15);
    EXPECT_EQ(nav.Lines()[2], QStringLiteral("=Single Group"));
    EXPECT_EQ(nav.Lines()[4], QStringLiteral("(C)reate"));
    EXPECT_EQ(nav.EntryNumbers()[10], 12);
    EXPECT_EQ(nav.EntryNumbers()[14], 50);
    // One character for each line, a space where it has no key: C, D, A at 4 to 6, R, I, T at 10
    // to 12, Q at 14.
    EXPECT_EQ(nav.HotKeys(), QStringLiteral("    CDA   RIT Q"));
    EXPECT_EQ(nav.SelectedLine(), 4);
    EXPECT_TRUE(nav.BarDrawn());
}

TEST_F(NavigatorTest, EntryNumbersAndHotKeysFollowTheFormat)
{
    struct Case
    {
        const char* line;
        int number;
        QChar key;
    };
    // The first bracketed letter is the key, in upper case, so Book(s) adds none; a prefix that is
    // no number gives 0.
    const Case cases[] = {
        {"24-Po(S)t-Dated Vouchers", 24, QLatin1Char('S')}, {"31-E(x)ception Reports", 31, QLatin1Char('X')},
        {"2-(C)ash Book(s)", 2, QLatin1Char('C')},         {"(Q)uit", 0, QLatin1Char('Q')},
        {"A-(B)ad number", 0, QLatin1Char('B')},           {" 7-Unit Con(V)ersion", 7, QLatin1Char('V')},
        {"9-No key", 9, QChar()},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(Navigator::EntryNumberOf(line), c.number) << c.line;
        const int dash = line.indexOf(QLatin1Char('-'));
        EXPECT_EQ(Navigator::HotKeyOf(dash < 0 ? line : line.mid(dash + 1)), c.key) << c.line;
    }
}

TEST_F(NavigatorTest, ArrowsHomeAndEndSkipHeadingsAndBlanksAndWrap)
{
    load(QString::fromLatin1(GroupMenu));
    press({Qt::Key_Up});
    EXPECT_EQ(nav.SelectedLine(), 14); // wrapped from the first entry to the last
    press({Qt::Key_Down});
    EXPECT_EQ(nav.SelectedLine(), 4);
    press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(nav.SelectedLine(), 10); // past the blank and the heading
    press({Qt::Key_End});
    EXPECT_EQ(nav.SelectedLine(), 14);
    press({Qt::Key_Home});
    EXPECT_EQ(nav.SelectedLine(), 4);
    EXPECT_EQ(press({Qt::Key_PageDown, Qt::Key_Return}), std::vector<int>({50}));
}

TEST_F(NavigatorTest, UniqueHotKeyChoosesSharedHotKeyOnlyMoves)
{
    load(QStringLiteral("||2-(S)hades|3-(S)izes|4-(T)ype||50-(Q)uit"));
    EXPECT_EQ(press({Qt::Key_T}), std::vector<int>({4}));
    EXPECT_EQ(press({Qt::Key_S}), std::vector<int>());
    EXPECT_EQ(nav.SelectedLine(), 2);
    EXPECT_EQ(press({Qt::Key_S}), std::vector<int>());
    EXPECT_EQ(nav.SelectedLine(), 3);
    EXPECT_EQ(press({Qt::Key_Return}), std::vector<int>({3}));
    EXPECT_EQ(press({Qt::Key_Q}, Qt::ShiftModifier), std::vector<int>());
    EXPECT_EQ(press({Qt::Key_Z}), std::vector<int>());
}

TEST_F(NavigatorTest, EscRaisesEscapeAndResetIndexReturnsToTheFirstEntry)
{
    load(QString::fromLatin1(GroupMenu));
    QSignalSpy esc(&nav, &Navigator::EscapePressed);
    press({Qt::Key_End, Qt::Key_Escape});
    EXPECT_EQ(esc.count(), 1);
    EXPECT_EQ(nav.SelectedLine(), 14);
    nav.ResetIndex();
    EXPECT_EQ(nav.SelectedLine(), 4);
}

TEST_F(NavigatorTest, EmptyTextAndTextWithoutHotKeys)
{
    load(QString());
    EXPECT_TRUE(nav.Lines().isEmpty());
    EXPECT_EQ(press({Qt::Key_Down, Qt::Key_Home, Qt::Key_Return}), std::vector<int>());
    load(QStringLiteral("||5-Plain one|6-Plain two"));
    // Without hot keys nothing is selected at load; Down then takes the first entry, yet the bar
    // stays undrawn.
    EXPECT_EQ(nav.SelectedLine(), -1);
    EXPECT_EQ(press({Qt::Key_Down, Qt::Key_Return}), std::vector<int>({5}));
    EXPECT_FALSE(nav.BarDrawn());
}

TEST_F(NavigatorTest, TypedLabelsWithBarAndEqualsStayOneEntryShownAsTyped)
{
    const QString label = Navigator::LiteralText(QStringLiteral("Dept=A|B"));
    // The bar inside the label must not cut: the text has 5 lines, and would have 6 if it did.
    load(QStringLiteral("||2-(") + label.left(1) + QLatin1Char(')') + label.mid(1) + QStringLiteral("||50-(Q)uit"));
    ASSERT_EQ(nav.Lines().size(), 5);
    EXPECT_EQ(nav.EntryNumbers()[2], 2);
    EXPECT_EQ(nav.HotKeys(), QStringLiteral("  D Q"));
    EXPECT_EQ(press({Qt::Key_D}), std::vector<int>({2}));
}

} // namespace
