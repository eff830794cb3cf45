#include "transactions/InvoiceFixture.h"
#include "support/ComputersAtWork.h"
#include "support/WindowKeys.h"

#include "clsConstants.h"
#include "clsInformation.h"
#include "frmDisplayAccountBooks.h"
#include "modCommon.h"

#include <QFile>
#include <set>
#include <tuple>

#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <memory>

namespace {

// The books read while another copy of the program (a process of its own, on the same company
// file or server company) saves, modifies and deletes invoices, receipts, payments and
// journals all the while.
class BooksMoment : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        hub().Constants().RefreshConstants();
        PrepareCompanyForTheComputers(db(), *company);
    }
    void TearDown() override
    {
        window.reset();
        other.reset();
        SuperUserTest::TearDown();
    }

    std::unique_ptr<frmDisplayAccountBooks> window;
    std::unique_ptr<computers::Computer> other;
};

// One reading of the cash ledger from 1 June: its opening balance (the vouchers of 15 May, in
// paise, credit positive) and the vouchers its rows show (those of 10 July).
struct CashReading
{
    qint64 opening = 0;
    std::set<long> vouchers;
    bool operator<(const CashReading& other) const
    {
        return std::tie(opening, vouchers) < std::tie(other.opening, other.vouchers);
    }
};

// The readings the other copy's work log allows: the books after each of its saves and
// deletes, as it logged them (rows "account:amount", credit positive, and the date).
std::set<CashReading> ReadingsLogged(const QString& logFile)
{
    struct Held
    {
        qint64 cash = 0;
        QDate date;
    };
    std::map<long, Held> held;
    std::set<CashReading> allowed{CashReading{}};
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        return allowed;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList part = QString::fromUtf8(raw).split(QLatin1Char(' '));
        if (part.size() < 2 || (part[0] != QLatin1String("stored") && part[0] != QLatin1String("deleted")))
            continue;
        const long code = part[1].toLong();
        held.erase(code);
        if (part[0] == QLatin1String("stored") && part.size() == 6) {
            Held voucher{0, QDate::fromString(part[5], Qt::ISODate)};
            bool cash = false;
            for (const QString& row : part[4].split(QLatin1Char(','))) {
                const QStringList field = row.split(QLatin1Char(':'));
                if (field.size() == 2 && field[0].toInt() == computers::kCash) {
                    voucher.cash += qRound64(field[1].toDouble() * 100);
                    cash = true;
                }
            }
            if (cash)
                held[code] = voucher;
        }
        CashReading books;
        for (const auto& [held_code, voucher] : held) {
            if (voucher.date < QDate(2007, 6, 1))
                books.opening += voucher.cash;
            else
                books.vouchers.insert(held_code);
        }
        allowed.insert(books);
    }
    return allowed;
}

// The closing balance line as the user reads it, in paise, credit positive.
qint64 ClosingLine(const frmDisplayAccountBooks& window)
{
    QString text = window.Label(5)->text();
    EXPECT_TRUE(text.startsWith(QLatin1String("Closing Balance = "))) << text.toStdString();
    const qint64 sign = text.endsWith(QLatin1String(" Dr.")) ? -1 : 1;
    text.remove(QStringLiteral("Closing Balance = ")).remove(QStringLiteral(" Dr.")).remove(QStringLiteral(" Cr."));
    return sign * qRound64(text.remove(QLatin1Char(',')).toDouble() * 100);
}

TEST_F(BooksMoment, TheCashLedgerReadAsAnotherCopySavesShowsOneMomentOfTheBooks)
{
    // Its opening balance holds the vouchers of 15 May, its rows those of 10 July; the other
    // copy's modifications move vouchers between the two days.
    window = std::make_unique<frmDisplayAccountBooks>();
    window->setFormType(2);
    window->setAccountCode(computers::kCash);
    window->setAccountName(QStringLiteral("Cash"));
    window->setStartingDate(QDate(2007, 6, 1));
    window->setEndingDate(QDate(2008, 3, 31));
    ASSERT_TRUE(WindowKeys::Show(*window));
    const auto reading = [this] {
        CashReading read;
        read.opening = qRound64(window->OpeningBalance() * 100);
        for (int i = 0; i < window->Rows().Count(); ++i)
            if (window->Rows().At(i).IsVoucher())
                read.vouchers.insert(window->Rows().At(i).VchCode());
        return read;
    };
    ASSERT_EQ(reading().opening, 0);

    other = std::make_unique<computers::Computer>(QFileInfo(dataDirectory()).absolutePath());
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    other->Start(600, seed);
    // Read again and again while the other copy saves: each reading is one moment of the
    // books, whichever saves fall between its statements.
    constexpr int kSaves = 600;
    constexpr int kReadings = 1000;
    std::vector<CashReading> readings;
    while (int(readings.size()) < kReadings || other->Logged("stored ") < kSaves) {
        ASSERT_TRUE(other->WaitForLogged("try ", 1));
        window->Reload();
        readings.push_back(reading());
        ASSERT_LT(readings.size(), 100000u) << "the other copy saved " << other->Logged("stored ") << " times";
    }
    other->Stop();
    ASSERT_TRUE(other->Finished());
    const computers::Work work = other->ReadLog();
    EXPECT_GE(work.saves, kSaves);
    EXPECT_TRUE(work.told.isEmpty()) << work.told.join(QStringLiteral("; ")).toStdString();
    const std::set<CashReading> allowed = ReadingsLogged(other->LogFile());
    int never = 0;
    for (const CashReading& read : readings)
        never += !allowed.count(read);
    EXPECT_EQ(never, 0) << "of " << readings.size() << " readings showed books that never stood so";
    // With nobody saving, the ledger is the books as the other copy left them.
    window->Reload();
    const CashReading last = reading();
    EXPECT_TRUE(allowed.count(last));
    EXPECT_FALSE(last.vouchers.empty());
    // Its closing line is its opening balance and the cash's lines of the period, those of the
    // three-line receipts and payments among them.
    const double lines =
        db().scalar(QStringLiteral("SELECT Sum(Value1) FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? AND "
                                   "VchDate >= ? AND VchDate <= ?"),
                    {computers::kCash, hub().Constants().REC_TYPE_ACCOUNT_LEDGER(), window->StartingDate(),
                     window->EndingDate()})
            .toDouble();
    EXPECT_EQ(ClosingLine(*window), last.opening + qRound64(lines * 100));
}

// A message waits on the user, who may take his time: the moment of the books a reading holds
// is let go before it shows.
TEST_F(BooksMoment, AMessageShownWhileAReadingHoldsTheBooksLetsGoOfThemFirst)
{
    const clsInformation::Answerer before = clsInformation::CurrentAnswerer();
    std::vector<bool> heldWhenShown;
    clsInformation::SetAnswerer([&](const InformationMessage&) {
        heldWhenShown.push_back(db().readMomentHeld());
        return 0;
    });
    {
        const auto moment = ::BooksMoment();
        ASSERT_TRUE(db().readMomentHeld());
        modGloble::ShowMessage(QStringLiteral("This summary has no print layout: it cannot be printed."),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        EXPECT_FALSE(db().readMomentHeld());
        // What is read after it is read as the books then stand, and may be written again.
        EXPECT_NO_THROW(db().execute("UPDATE COMPANY_MASTER SET COMPANY_SHORT_NAME = COMPANY_SHORT_NAME"));
    }
    clsInformation::SetAnswerer(before);
    EXPECT_EQ(heldWhenShown, std::vector<bool>{false});
}

} // namespace
