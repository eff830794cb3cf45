// The carrier window's header typed from the keyboard and its window keys: the date within the
// financial year, an "Account of" field that has nothing to offer, and the keys of a new voucher.
#include "CarrierFixture.h"
#include "support/QStringPrinter.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"

#include <QApplication>

namespace {

namespace carhkH = modInvoiceColumns::Header;

class CarrierHeaderKeysTest : public CarrierWindowTest
{
protected:
    static QString carhkFocus()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

// A date outside the financial year is told and keeps the focus in the date; one on the year's
// first day is taken, its weekday shown.
TEST_F(CarrierHeaderKeysTest, TheDateIsTakenOnlyWithinTheFinancialYear)
{
    struct Case
    {
        QStringList messages;
        const char* focusAfterTab;
    };
    const QString first = company->FinYearFrom().toString(QStringLiteral("dd/MM/yyyy"));
    const QString before = company->FinYearFrom().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    const std::vector<std::pair<QString, Case>> cases = {
        {before, {{"Invoice Date Not Belongs To\r\nCurrent Finical Year"}, "txtSmartText_1"}},
        {first, {{}, "txtSmartText_2"}},
    };
    for (const auto& [date, c] : cases) {
        // The message's OK, then Yes to the quit question.
        MessageScript messages(c.messages.isEmpty() ? std::vector<int>{0} : std::vector<int>{0, 0});
        QString focus, weekDay;
        carInNewWindow([&](frmTransCarrier& window) {
            WindowKeys::Retype(window.Text(carhkH::Date), date);
            WindowKeys::PressAtFocus(Qt::Key_Tab);
            focus = carhkFocus();
            weekDay = window.Label(carCol::Label::DateWeekDay)->text();
        });
        EXPECT_EQ(messages.texts(), c.messages + QStringList{"Do You Want Quit Now ???"}) << date.toStdString();
        EXPECT_EQ(focus, c.focusAfterTab) << date.toStdString();
        if (c.messages.isEmpty())
            EXPECT_EQ(weekDay, "(" + QLocale(QLocale::English).dayName(company->FinYearFrom().dayOfWeek(), QLocale::ShortFormat) + ")");
    }
}

// The "Account of" field is left with an account chosen while it offers accounts; with none
// to offer it does not hold the user forever.
TEST_F(CarrierHeaderKeysTest, AnAccountOfFieldWithNothingToOfferCanBeLeft)
{
    company->ConfigInventory()->setSalePurchAccountOfVoucher(true);
    struct Case
    {
        bool accountsOffered;
        const char* focusAfterTab;
    };
    for (const Case& c : {Case{true, "txtSmartText_0"}, Case{false, "txtSmartText_0"}}) {
        if (!c.accountsOffered)
            for (int group : {10, 11, 12, 22})
                db().execute("UPDATE Master SET B11 = 1 WHERE MasterType = 2 AND CodeString LIKE "
                             "(SELECT CodeString FROM Master WHERE Code = ?) || '%'",
                             {group});
        QString focus, chosen;
        int rows = -1;
        MessageScript quit({0});
        carInNewWindow([&](frmTransCarrier& window) {
            rows = window.ComboList(carhkH::AccountOf)->Rows();
            window.Combo(carhkH::AccountOf)->setFocus();
            QApplication::processEvents();
            WindowKeys::PressAtFocus(Qt::Key_Tab);
            focus = carhkFocus();
            chosen = window.Combo(carhkH::AccountOf)->text();
        });
        EXPECT_EQ(quit.texts(), QStringList{"Do You Want Quit Now ???"});
        EXPECT_EQ(rows > 0, c.accountsOffered);
        EXPECT_EQ(!chosen.isEmpty(), c.accountsOffered) << chosen.toStdString();
        EXPECT_EQ(focus, c.focusAfterTab) << c.accountsOffered;
    }
}

// In a new voucher Alt+D and Ctrl+D do nothing; a key typed between two Esc presses makes the
// second a first one again, so the window stays; two Esc in a row ask to quit.
TEST_F(CarrierHeaderKeysTest, KeysOfANewVoucherDeleteNothingAndTypingBetweenEscKeepsTheWindow)
{
    MessageScript messages({0});
    bool cancelledShown = true, openAfterTyping = false, openAfterEsc = true;
    carInNewWindow([&](frmTransCarrier& window) {
        SmartTextBox* narration = window.Text(carhkH::Narration);
        narration->setFocus();
        QApplication::processEvents();
        QTest::keyClick(narration, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(narration, Qt::Key_D, Qt::ControlModifier);
        cancelledShown = window.CancelledLabel()->isVisibleTo(&window);
        QTest::keyClick(narration, Qt::Key_Escape);
        QTest::keyClick(narration, Qt::Key_D);
        QTest::keyClick(narration, Qt::Key_Escape);
        QApplication::processEvents();
        openAfterTyping = window.isVisible();
        QTest::keyClick(narration, Qt::Key_Escape);
        QApplication::processEvents();
        openAfterEsc = window.isVisible();
    });
    EXPECT_FALSE(cancelledShown);
    EXPECT_TRUE(openAfterTyping);
    EXPECT_FALSE(openAfterEsc);
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchType = 34")), 0);
}

} // namespace
