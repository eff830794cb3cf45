#include "config/ConfigFixture.h"

#include "SmartTextBox.h"
#include "clsInformation.h"
#include "frmConfigPrintBarCode.h"
#include "frmConfigWindow.h"
#include "modConfigWindows.h"

#include <QTest>
#include <QToolTip>

#include "support/WindowKeys.h"

namespace {

using WindowKeys::Retype;
using WindowKeys::Show;

class BarCodeSetupTest : public ConfigTest
{
protected:
    QVariantMap bcsRow() const
    {
        return row(QStringLiteral("Select * From PrintConfig Where MasterCode = -1 And MasterType = -1"));
    }
    // The window as Administration > Configuration > "Item BarCode Label Setup" makes it.
    std::unique_ptr<frmConfigWindow> bcsOpen()
    {
        auto window = modConfigWindows::Create(100, nullptr);
        EXPECT_NE(window, nullptr);
        if (window)
            EXPECT_TRUE(Show(*window));
        return window;
    }
    static QStringList bcsFields(frmConfigWindow& w)
    {
        QStringList texts{w.Text1(1)->Text()};
        for (int i = 2; i <= 9; ++i)
            texts << w.Text(i)->Text();
        texts << w.Combo(10)->Text();
        return texts;
    }
};

// A new company's sheet: A4-like 8.5 x 11.7 inches, 4 x 10 labels, layout 2.
TEST_F(BarCodeSetupTest, ShowsTheNewCompanysSheet)
{
    auto w = bcsOpen();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Item BarCode Configuration");
    EXPECT_EQ(bcsFields(*w), (QStringList{"8.5", "11.70", "0.05", "0.05", "4", "10", "1", "5", "", "2"}));
}

// The page width shows two decimals as the other amounts do; only while the cursor stands in it
// does it show the number as typed for editing, as every amount field does.
TEST_F(BarCodeSetupTest, ThePageWidthShowsTwoDecimalsOnceTheCursorLeavesIt)
{
    auto w = bcsOpen();
    ASSERT_TRUE(w);
    ASSERT_EQ(QApplication::focusWidget(), w->Text1(1));
    QTest::keyClick(w->Text1(1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Text(2));
    EXPECT_EQ(bcsFields(*w).mid(0, 4), (QStringList{"8.50", "11.7", "0.05", "0.05"}));
    QTest::keyClick(w->Text(2), Qt::Key_Return);
    EXPECT_EQ(bcsFields(*w).mid(0, 4), (QStringList{"8.50", "11.70", "0.05", "0.05"}));
}

// Copies that would not fit one page, and no copies at all, are refused before the password
// with the focus where the change is needed; a fitting sheet is saved.
TEST_F(BarCodeSetupTest, RefusesCopiesThatStraddlePagesAndSavesAFittingSheet)
{
    auto w = bcsOpen();
    ASSERT_TRUE(w);
    const struct
    {
        const char* times;
        QString message;
        int focus;
    } refusals[] = {{"0", frmConfigPrintBarCode::NoOfTimesMessage(), 7},
                    {"", frmConfigPrintBarCode::NoOfTimesMessage(), 7},
                    {"3", frmConfigPrintBarCode::SamePageMessage(), 6}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.times);
        Retype(w->Text(7), QString::fromLatin1(r.times));
        MessageScript messages;
        QTest::keyClick(w->Text(7), Qt::Key_F12);
        EXPECT_EQ(messages.texts(), QStringList{r.message});
        EXPECT_EQ(QApplication::focusWidget(), w->Text(r.focus));
        EXPECT_EQ(bcsRow().value("I3").toInt(), 1);
    }
    {
        // A third digit past the height's range is refused as it is typed, and told there.
        QToolTip::hideText();
        Retype(w->Text(8), "300");
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  QStringLiteral("\"0\" Is Not Taken: Bar Height Takes A Number From 0 To 255."));
        EXPECT_EQ(w->Text(8)->text(), "30");
        QToolTip::hideText();
        // Put in by a program, it is refused at the save.
        w->Text(8)->setText("300");
        Retype(w->Text(7), "4");
        MessageScript messages;
        QTest::keyClick(w->Text(7), Qt::Key_F12);
        EXPECT_EQ(messages.texts(), QStringList{"Bar Height Must Be Between 0 And 255"});
        EXPECT_EQ(bcsRow().value("I4").toInt(), 5);
    }
    Retype(w->Text(8), "7");
    Retype(w->Text(9), "Thank You");
    Retype(w->Text1(1), "4.25");
    MessageScript messages;
    QTest::keyClick(w->Text(9), Qt::Key_F12);
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    const QVariantMap stored = bcsRow();
    EXPECT_EQ(stored.value("I3").toInt(), 4);
    EXPECT_EQ(stored.value("I4").toInt(), 7);
    EXPECT_EQ(stored.value("S21").toString(), "Thank You");
    EXPECT_DOUBLE_EQ(stored.value("D1").toDouble(), 4.25);
    EXPECT_EQ(stored.value("I5").toInt(), 2);
    EXPECT_EQ(count("Select Count(*) From PrintConfig Where MasterCode = -1 And MasterType = -1"), 1);
}

// A company whose settings row is gone shows the new company's sheet and inserts the row again.
TEST_F(BarCodeSetupTest, AMissingRowStartsFromTheDefaultsAndIsInserted)
{
    exec("Delete From PrintConfig Where MasterCode = -1 And MasterType = -1");
    auto w = bcsOpen();
    ASSERT_TRUE(w);
    EXPECT_EQ(bcsFields(*w), (QStringList{"8.5", "11.70", "0.05", "0.05", "4", "10", "1", "5", "", "2"}));
    Retype(w->Text(5), "3");
    MessageScript messages;
    QTest::keyClick(w->Text(5), Qt::Key_F12);
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_EQ(bcsRow().value("I1").toInt(), 3);
    EXPECT_EQ(count("Select Count(*) From PrintConfig Where MasterCode = -1 And MasterType = -1"), 1);
}

} // namespace
