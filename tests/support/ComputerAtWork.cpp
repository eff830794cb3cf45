// One computer of a shop at work on a company kept on a server, as a process of its own with a
// program folder of its own (its data folder, its key, the company's place and password); or,
// given the program folder of a company kept in its file, another copy of the program on it:
//
//   dovrane_computer HOME SECONDS SEED
//
// It opens the company of HOME/Data/Comp0001 as the program opens it and, for SECONDS (or until
// the file HOME/stop is there, or it is killed), saves, modifies and deletes sales and purchase invoices, receipts, payments and
// journals through their records as the entry windows store them, each with the next number
// proposed, and reads the trial balance between them. The lock question is answered Retry,
// the next one Cancel, and so on.
// What it does goes to HOME/work.log line by line as it is done (written through at once, so
// that a kill leaves every line before it):
//
//   try <add TYPE|modify CODE|delete CODE>   before each save or delete
//   stored CODE TYPE NUMBER ROWS DATE         a save that said it was done: its rows as the
//                                             voucher holds them (see SeveralComputers), its
//                                             date (yyyy-MM-dd)
//   deleted CODE
//   refused CODE                              a save or delete that said it was not done
//   asked retry|cancel                        the lock question and its answer
//   told TEXT                                 any other message
//   report DEBIT CREDIT                       the trial balance's totals, one line per reading
//   end                                       the time is up
// The vouchers it makes are created by a user named as its program folder ("Counter1").
//
//   dovrane_computer HOME do USER PASSWORD STEP...
//
// does the steps one after another as the user logged in (its name and password), through the
// records as the windows save them, and ends: each line of its work log as above, "done STEP"
// for a step saved. The steps:
//
//   receipt ACCOUNT AMOUNT YYYY-MM-DD  a receipt of AMOUNT from ACCOUNT into cash
//   voucher TYPE YYYY-MM-DD            an accounting voucher of the type (16 a journal)
//   account NAME                       a new account under Sundry Debtors
//   feature returns|discount           the inventory settings with goods returned (or the
//                                      separate discount column) switched on
//   item NAME                          a new item in the first item group, of the first unit
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsMasterItem.h"
#include "db/dbConnection.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMasterAccount.h"
#include "modPassword.h"
#include "clsTrialBalanceLoader.h"
#include "IMainWindow.h"
#include "support/ComputersAtWork.h"
#include "support/TestDates.h"
#include "support/VoucherRecords.h"
#include "transactions/InvoiceFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <map>

namespace {

using computers::kCash;

class WorkLog
{
public:
    explicit WorkLog(const QString& path) : m_file(std::fopen(QFile::encodeName(path).constData(), "a")) {}
    ~WorkLog()
    {
        if (m_file)
            std::fclose(m_file);
    }
    void line(const QString& text)
    {
        if (!m_file)
            return;
        const QByteArray bytes = text.toUtf8() + '\n';
        // Straight to the file: what a kill -9 finds written is every line before it.
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_file);
        std::fflush(m_file);
    }
    bool open() const { return m_file != nullptr; }

private:
    std::FILE* m_file;
};

// Rows as the test reads them back: accounting rows "account:amount", item lines
// "item:quantity:amount", sorted.
QString rowsText(QStringList rows)
{
    rows.sort();
    return rows.join(QLatin1Char(','));
}

class Computer
{
public:
    Computer(WorkLog& log, quint32 seed) : m_log(log), m_random(seed) {}

    void work(qint64 milliseconds, const QString& stopFile)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds && !QFileInfo::exists(stopFile)) {
            const int pick = m_random.bounded(100);
            // What throws past the records (a look-up of the next number) is reported as the
            // entry windows report it.
            try {
                if (pick < 10)
                    report();
                else if (pick < 30 && !m_mine.empty())
                    modify();
                else if (pick < 42 && !m_mine.empty())
                    remove();
                else
                    add();
            } catch (...) {
                DataManager().Error().ErrorHandler(QStringLiteral("ComputerAtWork"), QStringLiteral("work"));
                m_log.line(QStringLiteral("refused 0"));
            }
        }
        m_log.line(QStringLiteral("end"));
    }

private:
    struct Voucher
    {
        int type = 0;
    };
    static bool invoice(int type) { return type == 9 || type == 2; }

    QDate date() { return m_random.bounded(2) ? kMay15 : kDate; }
    double amount() { return double(1 + m_random.bounded(999)); }

    void fill(InvoiceWindow& w, int type)
    {
        w.lines.clear();
        double total = 0;
        const int count = 1 + m_random.bounded(3);
        for (int i = 0; i < count; ++i) {
            const double quantity = 1 + m_random.bounded(9);
            const double price = 1 + m_random.bounded(99);
            w.lines.push_back(GridLine{kItem[m_random.bounded(3)], quantity, price, quantity * price, 0, 1, i + 1});
            total += quantity * price;
        }
        const QString number = w.header.VchNumber();
        w.setHeader(type, date(), total, total, number);
    }
    QString rowsOf(const InvoiceWindow& w) const
    {
        QStringList rows;
        for (const GridLine& l : w.lines)
            rows << QStringLiteral("%1:%2:%3").arg(l.item).arg(l.quantity).arg(l.amount);
        return rowsText(rows);
    }
    std::vector<VoucherLine> linesFor(int type)
    {
        const double a = amount();
        const double b = amount();
        switch (type) {
        case 14: return withContras({{kCash, -(a + b)}, {kParty, a}, {kSalesAcc, b}});
        case 19: return withContras({{kPurchaseAcc, -a}, {kParty, -b}, {kCash, a + b}});
        default: return withContras({{kFreightAcc, -a}, {kTaxAcc, a - b}, {kParty, b}});
        }
    }
    // Each line with its contra account as the voucher window gives it: the first line on the
    // other side (a debit is negative). The ledger of a voucher of more than two lines shows
    // the account's own lines by it.
    static std::vector<VoucherLine> withContras(std::vector<VoucherLine> lines)
    {
        for (VoucherLine& line : lines)
            for (const VoucherLine& other : lines)
                if ((other.amount < 0) != (line.amount < 0)) {
                    line.contra = other.account;
                    break;
                }
        return lines;
    }
    static QString rowsOf(const std::vector<VoucherLine>& lines)
    {
        QStringList rows;
        for (const VoucherLine& l : lines)
            rows << QStringLiteral("%1:%2").arg(l.account).arg(l.amount);
        return rowsText(rows);
    }

    void stored(long code, int type, const QString& number, const QString& rows, const QDate& day)
    {
        m_mine[code] = Voucher{type};
        m_log.line(QStringLiteral("stored %1 %2 %3 %4 %5").arg(code).arg(type).arg(number, rows, day.toString(Qt::ISODate)));
    }

    void add()
    {
        static const int kinds[] = {9, 9, 2, 14, 19, 16};
        const int type = kinds[m_random.bounded(int(std::size(kinds)))];
        m_log.line(QStringLiteral("try add %1").arg(type));
        if (invoice(type)) {
            InvoiceWindow w;
            const long series = 550 + type;
            w.header.setVchNumber(QString::number(w.header.NextVoucherNumber(type, series)));
            fill(w, type);
            if (w.save(1) && w.linesSaved)
                stored(w.header.Code(), type, w.header.VchNumber(), rowsOf(w), w.header.VchDate());
            else
                m_log.line(QStringLiteral("refused 0"));
            return;
        }
        VoucherWindow w;
        const QString number = QString::number(w.header.NextVoucherNumber(type, 0));
        std::vector<VoucherLine> lines = linesFor(type);
        const QDate day = date();
        if (w.save(1, type, day, number, lines) && w.linesSaved)
            stored(w.header.Code(), type, w.header.VchNumber(), rowsOf(lines), day);
        else
            m_log.line(QStringLiteral("refused 0"));
    }

    long pickMine()
    {
        auto at = m_mine.begin();
        std::advance(at, m_random.bounded(int(m_mine.size())));
        return at->first;
    }

    void modify()
    {
        const long code = pickMine();
        const int type = m_mine[code].type;
        m_log.line(QStringLiteral("try modify %1").arg(code));
        if (invoice(type)) {
            InvoiceWindow w;
            w.header.setVchType(type);
            w.header.setCode(code);
            bool saved = false;
            if (w.header.Load1()) {
                fill(w, type);
                saved = w.save(2) && w.linesSaved;
            }
            if (saved)
                stored(code, type, w.header.VchNumber(), rowsOf(w), w.header.VchDate());
            else
                m_log.line(QStringLiteral("refused %1").arg(code));
            return;
        }
        VoucherWindow w;
        w.header.setVchType(type);
        w.header.setCode(code);
        std::vector<VoucherLine> lines = linesFor(type);
        const QDate day = date();
        if (w.header.Load1() && w.save(2, type, day, w.header.VchNumber(), lines) && w.linesSaved)
            stored(code, type, w.header.VchNumber(), rowsOf(lines), day);
        else
            m_log.line(QStringLiteral("refused %1").arg(code));
    }

    void remove()
    {
        const long code = pickMine();
        const int type = m_mine[code].type;
        m_log.line(QStringLiteral("try delete %1").arg(code));
        bool gone = false;
        if (invoice(type)) {
            InvoiceWindow w;
            w.header.setVchType(type);
            w.header.setCode(code);
            gone = w.header.Load1() && w.header.Delete();
        } else {
            VoucherWindow w;
            w.header.setVchType(type);
            w.header.setCode(code);
            gone = w.header.Load1() && w.header.Delete();
        }
        if (gone) {
            m_mine.erase(code);
            m_log.line(QStringLiteral("deleted %1").arg(code));
        } else {
            m_log.line(QStringLiteral("refused %1").arg(code));
        }
    }

    void report()
    {
        // From the ledger's lines and from the monthly balances: one statement each.
        for (const auto movement : {clsTrialBalanceLoader::Movement::Ledger, clsTrialBalanceLoader::Movement::Best}) {
            clsTrialBalanceLoader loader(movement);
            const auto rows = loader.LoadClosingTrialAccount(QDate(2007, 4, 1), QDate(2008, 3, 31));
            if (!rows)
                continue; // reported by the loader, and so told

            double debit = 0, credit = 0;
            for (const auto& row : *rows) {
                debit += row.Debit;
                credit += row.Credit;
            }
            m_log.line(QStringLiteral("report %1 %2").arg(debit, 0, 'f', 2).arg(credit, 0, 'f', 2));
        }
    }

    WorkLog& m_log;
    QRandomGenerator m_random;
    std::map<long, Voucher> m_mine;
};

// What the voucher window does once its voucher is saved: the company's last voucher date
// follows a later one.
bool AfterVoucherSaved(bool saved, const QDate& date)
{
    if (saved)
        CompanyObject().NoteVoucherDate(date);
    return saved;
}

// One step of "do": whether it was saved.
bool DoStep(WorkLog& log, const QStringList& step)
{
    const QString& what = step.value(0);
    log.line(QStringLiteral("try ") + step.join(QLatin1Char(' ')));
    bool saved = false;
    if (what == QLatin1String("receipt") && step.size() == 4) {
        VoucherWindow w;
        const double amount = step[2].toDouble();
        const QString number = QString::number(w.header.NextVoucherNumber(14, 0));
        const QDate date = QDate::fromString(step[3], Qt::ISODate);
        saved = AfterVoucherSaved(w.save(1, 14, date, number,
                                         {{kCash, -amount, step[1].toInt()}, {step[1].toInt(), amount, kCash}}) &&
                                      w.linesSaved,
                                  date);
    } else if (what == QLatin1String("voucher") && step.size() == 3) {
        VoucherWindow w;
        const int type = step[1].toInt();
        const QString number = QString::number(w.header.NextVoucherNumber(type, 0));
        const QDate date = QDate::fromString(step[2], Qt::ISODate);
        saved = AfterVoucherSaved(
            w.save(1, type, date, number, {{kCash, -100, kParty}, {kParty, 100, kCash}}) && w.linesSaved, date);
    } else if (what == QLatin1String("account") && step.size() >= 2) {
        clsMasterAccount account;
        account.setOperationMode(1);
        const QString name = step.mid(1).join(QLatin1Char(' '));
        account.setName1(name);
        account.setPrintName(name);
        account.setParentGrpCode(27);
        saved = account.Save();
    } else if (what == QLatin1String("item") && step.size() >= 2) {
        dbConnection& db = *DataManager().CompanyConnection();
        clsMasterItem item;
        item.setOperationMode(1);
        const QString name = step.mid(1).join(QLatin1Char(' '));
        item.setName1(name);
        item.setPrintName(name);
        item.setParentGrpCode(db.scalar(QStringLiteral("SELECT Min(Code) FROM Master WHERE MasterType = 5")).toLongLong());
        item.setUnitCode(db.scalar(QStringLiteral("SELECT Min(Code) FROM Master WHERE MasterType = 8")).toLongLong());
        saved = item.Save();
    } else if (what == QLatin1String("feature") && step.size() == 2) {
        clsConfigFeatureInventory inventory;
        inventory.Load1();
        if (step[1] == QLatin1String("returns"))
            inventory.setEnableReturnGoods(true);
        else
            inventory.setSepDiscountColumn(true);
        saved = inventory.Save();
    }
    log.line((saved ? QStringLiteral("done ") : QStringLiteral("refused ")) + step.join(QLatin1Char(' ')));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool steps = argc >= 6 && QByteArray(argv[2]) == "do";
    if (argc != 4 && !steps) {
        std::fputs("usage: dovrane_computer HOME SECONDS SEED\n", stderr);
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    qputenv("DOVRANE_HOME", QFile::encodeName(home));
    WorkLog log(QDir(home).filePath(QStringLiteral("work.log")));
    if (!log.open()) {
        std::fputs("the work log cannot be written\n", stderr);
        return 1;
    }
    clsInformation::SetAnswerer([&log](const InformationMessage& m) {
        // The lock question: Retry, then Cancel the next time, and so on.
        static int asked = 0;
        if (m.text == clsError::LockedQuestion()) {
            const bool retry = ++asked % 2 == 1;
            log.line(retry ? QStringLiteral("asked retry") : QStringLiteral("asked cancel"));
            return retry ? 0 : 1;
        }
        log.line(QStringLiteral("told ") + QString(m.text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
        return 0;
    });
    IMainWindow::Install(nullptr);
    clsDataManager hub;
    hub.setDataDirectory(QDir(home).filePath(QStringLiteral("Data")));
    SetDataManager(&hub);
    hub.setDataPath(QDir(home).filePath(QStringLiteral("Data/Comp0001/Data.db")));
    if (!hub.ConnectCompanyDataBase(false)) {
        log.line(QStringLiteral("told the company could not be opened"));
        return 1;
    }
    auto company = std::make_shared<clsCompany>();
    hub.setCompanyObject(company);
    company->Load1();
    hub.Constants().RefreshConstants();
    if (steps) {
        // The users' passwords are checked with the hashing of the test that made them.
        modPassword::SetIterationsForTesting(qEnvironmentVariableIntValue("DOVRANE_TEST_ITERATIONS"));
        if (!company->EnterUserLogin(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]))) {
            log.line(QStringLiteral("told the user could not log in"));
            return 1;
        }
        // Steps are separated by "+": "receipt 6001 500 2007-06-20 + account Sharma Traders".
        QStringList words;
        for (int i = 5; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        bool all = true;
        for (const QString& one : words.join(QLatin1Char(' ')).split(QStringLiteral(" + ")))
            all = DoStep(log, one.split(QLatin1Char(' '), Qt::SkipEmptyParts)) && all;
        log.line(QStringLiteral("end"));
        hub.setCompanyObject(nullptr);
        hub.closeCompanyConnection();
        SetDataManager(nullptr);
        return all ? 0 : 1;
    }
    // The user is named as its program folder, so that its vouchers say which computer made them.
    company->UserMaster().setName1(QDir(home).dirName());
    Computer(log, quint32(QByteArray(argv[3]).toUInt()))
        .work(qint64(QByteArray(argv[2]).toDouble() * 1000), QDir(home).filePath(QStringLiteral("stop")));
    hub.setCompanyObject(nullptr);
    hub.closeCompanyConnection();
    SetDataManager(nullptr);
    return 0;
}
