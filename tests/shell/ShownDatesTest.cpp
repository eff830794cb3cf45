#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "modEntryFunction.h"
#include "support/WindowKeys.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

// A date as a window shows it: two-digit day and month, four-digit year, with any separator.
const QRegularExpression kNumericDate(QStringLiteral("^\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{2,4}$"));

// Windows opened as the program opens them, each read where it shows a date.
class ShownDatesTest : public OpenCompanyTest
{
protected:
    // The text of the first field an entry window opened by the menu item shows; `then` may go
    // on typing into the window before it is closed.
    QString entryDate(const char* array, int index, const std::function<void(QWidget*)>& then = {})
    {
        QString shownText;
        // Yes to the quit question the close asks.
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* w) {
                SmartTextBox* date = field(w, QStringLiteral("txtSmartText_1"));
                if (date)
                    shownText = date->text();
                if (then)
                    then(w);
                w->close();
            }});
            main->MenuClick(QString::fromLatin1(array), index);
        }
        return shownText;
    }
    // The date cells of the list of payments of the day, as its grid shows them.
    QStringList listedDates(const QDate& day)
    {
        QStringList dates;
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                EXPECT_NE(list, nullptr);
                if (list)
                    for (int r = list->Grid()->FixedRows(); r < list->Grid()->Rows(); ++r)
                        for (int c = 0; c < list->Grid()->Cols(); ++c)
                            if (kNumericDate.match(list->Grid()->TextMatrix(r, c).trimmed()).hasMatch())
                                dates << list->Grid()->TextMatrix(r, c).trimmed();
                w->close();
            }});
            QVariantMap properties{{QStringLiteral("FormType"), 19},
                                   {QStringLiteral("StartingDate"), day},
                                   {QStringLiteral("EndingDate"), day}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get()));
        }
        return dates;
    }
    // The ledger's report options (Display > Account Books > Ledgers from the Gateway): its
    // starting date as shown, and as shown once `typed` was typed into it and taken with Enter.
    QPair<QString, QString> ledgerOptionsDate(const QString& typed, QDate* taken)
    {
        QPair<QString, QString> seen;
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                SmartTextBox* from = field(w, QStringLiteral("txtSmartText_0"));
                if (from) {
                    seen.first = from->text();
                    WindowKeys::Retype(from, typed);
                    QTest::keyClick(from, Qt::Key_Return);
                    seen.second = from->text();
                    *taken = modEntryFunction::TextBox_Get(*from).toDate();
                }
                pressEscTwice(w);
            }});
            for (int i = 0; i < 5 && main->CurrentNavigator() != 1; ++i)
                key(main->CurrentNavigator(), Qt::Key_Escape);
            key(1, Qt::Key_D);
            key(9, Qt::Key_A);
            key(10, Qt::Key_L);
        }
        return seen;
    }
};

// Every window shows a date one way, day first and padded: 20-04-2026, never 20/04/2026 or
// 1-4-2026.
TEST_F(ShownDatesTest, EveryWindowShowsADateAsDayMonthYearWithDashes)
{
    const QDate voucherDay = company->FinYearFrom().addDays(19);
    ASSERT_EQ(voucherDay, QDate(2026, 4, 20));
    StoredVouchers::CashPayment(db(), voucherDay);
    const QString today = workingDay().toString(QStringLiteral("dd-MM-yyyy"));

    QDate typedInOptions;
    const QPair<QString, QString> options = ledgerOptionsDate(QStringLiteral("20/04/2026"), &typedInOptions);
    const QStringList listed = listedDates(voucherDay);
    const struct
    {
        const char* where;
        QString shown;
        QString expected;
    } cases[] = {
        {"the main window's financial year", main->lblCaptions(3)->text(), "01-04-2026 to 31-03-2027"},
        {"Payment > Add, its Date field", entryDate("mnuTransPayment", 1), today},
        {"Sales > Add, the invoice's Date field", entryDate("mnuTransSales", 1), today},
        {"the list of payments' date column", listed.value(0), "20-04-2026"},
        {"the ledger's options, Starting Date", options.first,
         company->FinYearFrom().toString(QStringLiteral("dd-MM-yyyy"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.where;
    EXPECT_EQ(listed.size(), 1) << listed.join(QLatin1Char('|')).toStdString();
    // A date typed with slashes is taken, and shown the one way.
    EXPECT_EQ(options.second, "20-04-2026");
    EXPECT_EQ(typedInOptions, QDate(2026, 4, 20));
}

// The voucher's date typed day first with slashes, dots or short parts is taken as the same
// day and shown the one way.
TEST_F(ShownDatesTest, ADateTypedAnyWayTheEntryReadsIsTakenAndShownOneWay)
{
    const char* const typed[] = {"20/04/2026", "20.4.26", "20-04-2026", "20/4"};
    for (const char* keys : typed) {
        QString after;
        QDate taken;
        entryDate("mnuTransPayment", 1, [&](QWidget* w) {
            SmartTextBox* date = field(w, QStringLiteral("txtSmartText_1"));
            ASSERT_NE(date, nullptr);
            WindowKeys::Retype(date, QString::fromLatin1(keys));
            QTest::keyClick(date, Qt::Key_Return);
            after = date->text();
            taken = modEntryFunction::TextBox_Get(*date).toDate();
        });
        EXPECT_EQ(after, "20-04-2026") << keys;
        EXPECT_EQ(taken, QDate(2026, 4, 20)) << keys;
    }
}

} // namespace
