/*
 * Tests the message window and the clsInformation calls that show it. SetupMessage picks the
 * buttons by a style number and SetupCustomMessage takes their captions; the answer is the
 * position of the button, counted from 0. Keys, clicks and closing by the frame all end in Result.
 * Through clsInformation a message goes to the innermost MessageScript, which answers from its
 * list or opens the real window, and with no script it is recorded and given the safe answer. The
 * layout tests compare pixels with sizes worked out in twips.
 */
#include <functional>
#include "support/MessageScript.h"
#include "ui/modTwips.h"
#include "clsInformation.h"
#include "frmMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Lies outside the answers 0 to 2 expected in this file, so it cannot be taken for a button.
constexpr int kStillOpen = -9;

// Shows a set-up window without blocking, sends one key and gives the answer, or
// kStillOpen when the key did not close the window.
int AnswerToKey(frmMessageBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    box.show();
    box.activateWindow();
    // A window becomes active some time after it asks to be. Waiting here lets the focus settle
    // before the target of the key is chosen.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    // A style without buttons may leave nothing with the focus, so the key then goes to the window
    // itself.
    QWidget* target = box.focusWidget() ? box.focusWidget() : static_cast<QWidget*>(&box);
    QTest::keyClick(target, key, modifiers);
    return box.isVisible() ? kStillOpen : box.Result();
}

QPushButton* Button(frmMessageBox& box, int index)
{
    // The buttons are found by object name, with the position in the row as the suffix. The result
    // is null when there is no such button.
    return box.findChild<QPushButton*>(QString("cmdButton_%1").arg(index));
}

TEST(MessageBox, StylesGiveTheirButtonsLeftToRight)
{
    const struct
    {
        int style;
        QStringList captions;
    } cases[] = {
        {0, {"&OK"}},
        {1, {"&OK", "&Cancel"}},
        {2, {"&Yes", "&No"}},
        {3, {"&Ok", "&Cancel", "&Retry"}},
        {4, {"&Ok", "&Cancel", "&Ignore"}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        frmMessageBox box;
        box.SetupMessage("Text", 1, c.style, "Title");
        EXPECT_EQ(box.Captions(), c.captions);
        // A style without buttons counts as -1, not 0. For custom captions an empty row counts as
        // 0, as a later test expects.
        EXPECT_EQ(box.ButtonCount(), c.captions.isEmpty() ? -1 : c.captions.size());
        // The same message sent through clsInformation has to report the same captions to the
        // script, so tests that answer by script see the buttons a user would.
        MessageScript script({0});
        clsInformation().Message("Text", 1, c.style, "Title");
        EXPECT_EQ(script.shown().at(0).captions, c.captions);
    }
}

// A letter presses the button whose caption underlines it: "O" is the OK of a notice, never the
// Yes of a question (it answered Yes with the letter of a name typed ahead).
TEST(MessageBox, LettersPressTheButtonsTheirCaptionsUnderline)
{
    // A letter counts with or without Shift, Ctrl or Alt, and one that no caption underlines
    // leaves the window open. Escape answers 1 in the styles with several buttons tested here,
    // even in style 3, where Retry and not Cancel comes last. With the single OK of style 0, and
    // in style 7, it answers 0.
    const struct
    {
        int style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
    } cases[] = {
        {2, Qt::Key_Y, Qt::NoModifier, 0},
        {2, Qt::Key_O, Qt::NoModifier, kStillOpen},
        {2, Qt::Key_N, Qt::NoModifier, 1},
        {2, Qt::Key_C, Qt::NoModifier, kStillOpen},
        {2, Qt::Key_N, Qt::ShiftModifier, 1},
        {2, Qt::Key_Y, Qt::ControlModifier, 0},
        {2, Qt::Key_N, Qt::AltModifier, 1},
        {2, Qt::Key_R, Qt::NoModifier, kStillOpen},
        {2, Qt::Key_I, Qt::NoModifier, kStillOpen},
        {2, Qt::Key_X, Qt::NoModifier, kStillOpen},
        {2, Qt::Key_Return, Qt::NoModifier, 0},
        {2, Qt::Key_Enter, Qt::KeypadModifier, 0},
        {2, Qt::Key_Escape, Qt::NoModifier, 1},
        {0, Qt::Key_O, Qt::NoModifier, 0},
        {0, Qt::Key_N, Qt::NoModifier, kStillOpen},
        {0, Qt::Key_Escape, Qt::NoModifier, 0},
        {1, Qt::Key_C, Qt::NoModifier, 1},
        {1, Qt::Key_O, Qt::NoModifier, 0},
        {1, Qt::Key_Y, Qt::NoModifier, kStillOpen},
        {1, Qt::Key_Escape, Qt::NoModifier, 1},
        {3, Qt::Key_R, Qt::NoModifier, 2},
        {3, Qt::Key_I, Qt::NoModifier, kStillOpen},
        {3, Qt::Key_Escape, Qt::NoModifier, 1},
        {4, Qt::Key_I, Qt::NoModifier, 2},
        {4, Qt::Key_O, Qt::NoModifier, 0},
        {7, Qt::Key_O, Qt::NoModifier, kStillOpen},
        {7, Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " key " << QTest::toString(c.key));
        frmMessageBox box;
        box.SetupMessage("Do You Want Quit Now ???", 2, c.style, QString());
        EXPECT_EQ(AnswerToKey(box, c.key, c.modifiers), c.result);
    }
}

TEST(MessageBox, ArrowsMoveTheFocusThroughTheButtonsAndEnterPressesIt)
{
    // Style 3 has three buttons and the focus starts on button 0. Down and Left go to the next
    // button, Up and Right to the one before, and the ends are joined: from button 0, Left reaches
    // 1, Right reaches 2, and three Downs come back to 0.
    const struct
    {
        std::vector<Qt::Key> moves;
        int result;
    } cases[] = {
        {{}, 0},
        {{Qt::Key_Left}, 1},
        {{Qt::Key_Down, Qt::Key_Down}, 2},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 0},
        {{Qt::Key_Right}, 2},
        {{Qt::Key_Left, Qt::Key_Up}, 0},
    };
    for (const auto& c : cases) {
        frmMessageBox box;
        box.SetupMessage("Database is busy", 4, 3, QString());
        box.show();
        // The focus widget is asked for again before each key, because the key before has moved
        // it.
        for (Qt::Key key : c.moves)
            QTest::keyClick(box.focusWidget(), key);
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.Result(), c.result) << c.moves.size() << " moves";
    }
}

TEST(MessageBox, ClosingByTheFrameNeverMeansYes)
{
    // The answer follows the style and not the code given to done(). QDialog::Rejected is 0 and
    // would read as the first button, the Yes of style 2, so the dialog's own result cannot serve
    // as the answer. Styles with a second button give 1 here, while styles 0 and 8 give 0.
    const struct
    {
        int style;
        int result;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {8, 0}};
    // By the frame, and by a close of the dialog itself that presses no button.
    const std::function<void(frmMessageBox&)> closes[] = {
        [](frmMessageBox& box) { box.close(); },
        [](frmMessageBox& box) { box.done(QDialog::Rejected); },
        [](frmMessageBox& box) { box.done(QDialog::Accepted); },
    };
    for (const auto& close : closes)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.style);
            frmMessageBox box;
            box.SetupMessage("Delete this voucher ?", 2, c.style, QString());
            box.show();
            close(box);
            EXPECT_EQ(box.Result(), c.result);
        }
    // With one custom button, closing gives 0: position 1 would name a button that is not there.
    frmMessageBox single;
    single.SetupCustomMessage("Only one", 1, QString(), "&Go", QString(), QString());
    single.show();
    single.close();
    EXPECT_EQ(single.Result(), 0);
}

TEST(MessageBox, ClickingAButtonAnswersItsPosition)
{
    frmMessageBox box;
    box.SetupMessage("Question", 2, 3, QString());
    box.show();
    QTest::mouseClick(Button(box, 2), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.Result(), 2);
}

TEST(MessageBox, CustomCaptionsCountOnlyWhileEachBeforeThemIsGiven)
{
    // The first empty caption ends the row: "&A", "", "&C" gives just "&A", and an empty first
    // caption gives no buttons at all. The positions therefore have no gaps, and an answer can be
    // used as an index into the captions.
    const struct
    {
        QString c1, c2, c3;
        QStringList captions;
    } cases[] = {
        {"&Retry", "&Cancel", "", {"&Retry", "&Cancel"}},
        {"&A", "&B", "&C", {"&A", "&B", "&C"}},
        {"", "&Cancel", "&Retry", {}},
        {"&A", "", "&C", {"&A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captions.join('|').toStdString());
        frmMessageBox box;
        box.SetupCustomMessage("Record locked", 4, "Lock", c.c1, c.c2, c.c3);
        EXPECT_EQ(box.Captions(), c.captions);
        EXPECT_EQ(box.ButtonCount(), c.captions.size());
        MessageScript script({0});
        clsInformation().MessageCustom("Record locked", 4, "Lock", c.c1, c.c2, c.c3);
        EXPECT_EQ(script.shown().at(0).captions, c.captions);
    }
}

TEST(MessageBox, CustomCaptionsArePressedByTheLettersTheyUnderline)
{
    // The answer is the position and not the meaning of the caption: Retry is 0 here, whereas it
    // is 2 in style 3. O and Y press nothing, because neither caption underlines them.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
    } cases[] = {
        {Qt::Key_R, Qt::NoModifier, 0},
        {Qt::Key_R, Qt::AltModifier, 0},
        {Qt::Key_C, Qt::NoModifier, 1},
        {Qt::Key_O, Qt::NoModifier, kStillOpen},
        {Qt::Key_Y, Qt::NoModifier, kStillOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        frmMessageBox retry;
        retry.SetupCustomMessage("Locked", 4, QString(), "&Retry", "&Cancel", QString());
        EXPECT_EQ(AnswerToKey(retry, c.key, c.modifiers), c.result);
    }
}

TEST(MessageBox, ShowsTheTextAsWrittenAndTheProgramTitleWhenNoneIsGiven)
{
    frmMessageBox box;
    // The text looks like markup on purpose. A label left to detect the format could drop the tags
    // and show the name in bold, so plain text has to be set.
    box.SetupMessage("<b>M&M Traders</b>", 1, 0, QString());
    EXPECT_EQ(box.findChild<QLabel*>("lblText")->text(), "<b>M&M Traders</b>");
    EXPECT_EQ(box.findChild<QLabel*>("lblText")->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.windowTitle(), "Dovrane");

    MessageScript script({0});
    clsInformation().Message("Unit Successfully Created", 1, 0, QString());
    EXPECT_EQ(script.shown().at(0).title, "Dovrane");
}

TEST(MessageBox, IconCodesShowTheirPicture)
{
    // The icon codes do not match the picture numbers: 3 shows picture 0, 4 shows 3 and 5 shows 4.
    // A picture of -1 equals no index in the loop, so all five must be hidden for the codes 0 and
    // 9.
    const struct
    {
        int icon;
        int picture;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 4}, {0, -1}, {9, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        frmMessageBox box;
        box.SetupMessage("x", c.icon, 0, QString());
        // The window is not shown in this test, so isVisible() would be false for all its labels.
        // isVisibleTo() asks whether the label would appear if the window did.
        EXPECT_TRUE(box.findChild<QLabel*>("Image1")->isVisibleTo(&box));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(box.findChild<QLabel*>(QString("imgMessageIcon_%1").arg(i))->isVisibleTo(&box), i == c.picture);
    }
}

TEST(MessageBox, OneShortLineKeepsTheDesignedHeight)
{
    frmMessageBox box;
    box.SetupMessage("Saved", 1, 0, QString());
    EXPECT_EQ(box.WindowHeightTwips(), 1965);
    // The window is designed in twips and placed in pixels. The division is done in floating point
    // and rounded once, since whole-number division would cut the fraction off.
    EXPECT_EQ(box.height(), qRound(1965 / double(modTwips::TwipsPerPixel())));
    // The label takes at least button 0's width: 1200 + 870 + 540.
    EXPECT_EQ(box.WindowWidthTwips(), 2610);
    EXPECT_EQ(box.findChild<QWidget*>("fraButton")->y(), qRound(1185 / double(modTwips::TwipsPerPixel())));
}

TEST(MessageBox, SeveralLinesGrowTheWindowAndPutTheButtonsUnderTheText)
{
    frmMessageBox box;
    box.SetupMessage("Line one\r\nLine two\r\nLine three\r\nLine four", 4, 2, QString());
    const QLabel* label = box.findChild<QLabel*>("lblText");
    const QWidget* frame = box.findChild<QWidget*>("fraButton");
    EXPECT_GT(box.WindowHeightTwips(), 1965);
    // The label's height is turned back from pixels into twips, and 435 + 500 + 740 = 1675 twips
    // are added for the rest of the window.
    EXPECT_EQ(box.WindowHeightTwips(), label->height() * modTwips::TwipsPerPixel() + 435 + 500 + 740);
    EXPECT_GT(frame->y(), label->geometry().bottom());
    EXPECT_LE(frame->geometry().bottom(), box.height());
    // Four lines of the label's own font have to fit, so none of the text is cut off.
    EXPECT_GE(label->height(), 4 * QFontMetrics(label->font()).height());
}

TEST(MessageBox, ButtonsFitAndAreCentredUnderAShortText)
{
    frmMessageBox box;
    box.SetupMessage("Retry?", 4, 3, QString());
    const QWidget* frame = box.findChild<QWidget*>("fraButton");
    // Three 1200-twip buttons: frame 4200, window at least the frame plus an icon's width either side.
    EXPECT_EQ(frame->width(), qRound(4200 / double(modTwips::TwipsPerPixel())));
    // The buttons decide the width here, because the text is shorter than their row: 2 * 510 +
    // 4200 = 5220 twips.
    EXPECT_EQ(box.WindowWidthTwips(), 2 * 510 + 4200);
    // One pixel of play allows for the half pixel lost when the space left over is odd.
    EXPECT_NEAR(frame->x(), (box.width() - frame->width()) / 2, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Button(box, i)->width(), qRound(1200 / double(modTwips::TwipsPerPixel())));
    // Button 1 starts after 135 twips of margin, the 1200 of button 0 and a gap of 150, which
    // makes 1485. The sum is rounded once, not part by part.
    EXPECT_EQ(Button(box, 1)->x(), qRound((135 + 1200 + 150) / double(modTwips::TwipsPerPixel())));
}

TEST(MessageBox, ALongCaptionWidensItsButtonAndShiftsTheNextOne)
{
    frmMessageBox box;
    const QString caption = "&Save This Voucher And Print It Now";
    box.SetupCustomMessage("Save ?", 2, QString(), caption, "&Cancel", QString());
    QPushButton* first = Button(box, 0);
    QPushButton* second = Button(box, 1);
    // The caption is measured with its "&", although the button draws that as an underline. The
    // expected width is this measure plus 180 twips, and the font is the button's own, so the
    // check holds whatever font the machine has.
    const int measured = QFontMetrics(first->font()).horizontalAdvance(caption);
    EXPECT_NEAR(first->width(), (measured * modTwips::TwipsPerPixel() + 180) / double(modTwips::TwipsPerPixel()), 1);
    EXPECT_GT(first->width(), 80);
    // Button 1 has no fixed place: it follows the real right edge of button 0 after a gap of 150
    // twips, and keeps the usual 1200 itself.
    EXPECT_NEAR(second->x(), first->x() + first->width() + 150 / double(modTwips::TwipsPerPixel()), 1);
    EXPECT_EQ(second->width(), qRound(1200 / double(modTwips::TwipsPerPixel())));
    EXPECT_LE(box.findChild<QWidget*>("fraButton")->geometry().right(), box.width());
}

TEST(MessageBox, WithoutADisplayOrScriptTheSafeAnswerIsGivenAndRecorded)
{
    // An answerer still in place would reply instead of the fallback that this test is about.
    ASSERT_FALSE(clsInformation::HasAnswerer());
    // The recorded messages are shared by all clsInformation objects, as the static calls show.
    // They are cleared before the test for an exact count and after it so that none are left for
    // the next.
    clsInformation::ClearRecordedMessages();
    clsInformation information;
    // The fallback gives the same answers as closing the window: 1 for the No of a question and
    // for a custom Cancel, 0 for a notice with one button and for a style without buttons.
    EXPECT_EQ(information.Message("Do You Want Quit Now ???", 2, 2, "Quit"), 1);
    EXPECT_EQ(information.Message("Unit Successfully Created", 1, 0, ""), 0);
    EXPECT_EQ(information.MessageCustom("Locked", 4, "", "&Retry", "&Cancel"), 1);
    EXPECT_EQ(information.Message("No buttons", 1, 9), 0);
    ASSERT_EQ(clsInformation::RecordedMessages().size(), 4u);
    EXPECT_EQ(clsInformation::RecordedMessages()[0].text, "Do You Want Quit Now ???");
    // The title was passed empty, so the record holds the title as it would be shown and not as it
    // was given.
    EXPECT_EQ(clsInformation::RecordedMessages()[1].title, "Dovrane");
    clsInformation::ClearRecordedMessages();
}

TEST(MessageBox, ScriptAnswersInOrderThenSafelyAndNestsLikeAStack)
{
    MessageScript outer({0});
    clsInformation information;
    {
        // While the inner script lives, it gets the messages. Its two answers serve "a" and "b";
        // for "c" it has none left and gives the safe 1, without taking the 0 of the outer script.
        MessageScript inner({1, 2});
        EXPECT_EQ(information.Message("a", 2, 2), 1);
        EXPECT_EQ(information.Message("b", 4, 3), 2);
        EXPECT_EQ(information.Message("c", 2, 2), 1);
        EXPECT_EQ(inner.texts(), QStringList({"a", "b", "c"}));
    }
    // The outer script is in charge again and its 0 is still unused. The safe answer would have
    // been 1, so the 0 proves where it came from.
    EXPECT_EQ(information.Message("d", 2, 2), 0);
    EXPECT_EQ(outer.texts(), QStringList({"d"}));
}

TEST(MessageBox, TheRealModalWindowAnswersKeysSentWhileItRuns)
{
    const struct
    {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_N, 1}, {Qt::Key_Y, 0}, {Qt::Key_Escape, 1}};
    for (const auto& c : cases) {
        // RealWindow makes the script open the actual modal window instead of giving an answer of
        // its own.
        MessageScript script({MessageScript::RealWindow});
        // Message does not return until the window is closed, so the key has to be arranged
        // beforehand. The timer fires in the event loop that the modal window runs.
        QTimer::singleShot(0, [&c] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, c.key);
        });
        EXPECT_EQ(clsInformation().Message("Do You Want Quit Now ???", 2, 2, QString()), c.result);
    }

    MessageScript closing({MessageScript::RealWindow});
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(clsInformation().Message("Delete ?", 2, 2, QString()), 1);
}

// Keys typed for the window behind before the question showed (still waiting to be delivered,
// or a key held down since) neither answer it nor reach that window afterwards.
TEST(MessageBox, KeysTypedBeforeTheQuestionShowedAnswerNothing)
{
    QLineEdit behind;
    // The comma expression shows and activates the field before its address is handed to the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive((behind.show(), behind.activateWindow(), &behind)));
    behind.setFocus();
    // The events are posted, not sent, so they stay in the queue until an event loop runs. Here
    // that is the loop of the question itself, which is how keys typed ahead arrive. The Y would
    // answer Yes if it got through.
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "A"}, std::pair{Qt::Key_Y, "Y"}}) {
        QCoreApplication::postEvent(&behind, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text)));
        QCoreApplication::postEvent(&behind, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString::fromLatin1(text)));
    }
    MessageScript script({MessageScript::RealWindow});
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        // Enter held down since the message before: only its repeats come here.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        // The last argument of the event marks it as a repeat. A fresh Enter would press the
        // focused Yes, but a repeat has to leave the window open.
        QApplication::sendEvent(target, &held);
        // Noted before N is sent, because N closes the window and would hide whether the held
        // Enter had already done so.
        seen << (box->isVisible() ? QStringLiteral("open") : QStringLiteral("answered"));
        QTest::keyClick(target, Qt::Key_N);
    });
    // The 1 is the answer of the N sent by the timer; the Y typed ahead, or the held Enter, would
    // have given 0.
    EXPECT_EQ(clsInformation().Message("Do You Want Print Now ???", 2, 2, QString()), 1);
    EXPECT_EQ(seen, QStringList{QStringLiteral("open")});
    // Runs whatever is still in the queue. Keys that were put off and not dropped would now reach
    // the field and show there as text.
    QCoreApplication::processEvents();
    EXPECT_EQ(behind.text(), QString());
}

} // namespace
