// The imports from the keyword text of Tally 5.4. They read the file into the same master
// lines and vouchers as the 4.5 imports and hand them to the same checked, single-transaction
// run, master step and voucher writer.
#include "clsTallyImportData.h"
#include "clsTallyKeywordLine.h"
#include "db/dbConnection.h"
#include "modBusy.h"
#include "modVoucherPosting.h"

#include <QHash>
#include <QSet>

namespace {

using Fault = clsTallyFile::Fault;
using Keyword = clsTallyKeywordLine;

QString NotANumber(const QString& what, const QString& value)
{
    return QStringLiteral("the %1 \"%2\" is not a number").arg(what, value);
}

// The figure a value begins with, or the fault in words when it is no number or one that would
// be stored as another number (as every figure of a Tally file is judged).
QString FigureFault(const QString& what, const QString& value, std::optional<double>& figure)
{
    QString written;
    figure = Keyword::Number(value, &written);
    if (!figure)
        return NotANumber(what, value);
    const QString why = clsTallyFile::AmountFault(written);
    if (why.isEmpty())
        return QString();
    figure.reset();
    return QStringLiteral("the %1 \"%2\"").arg(what, value) + why;
}

// The voucher type of a type name: the taken kinds by the words the name begins with (a sales
// or purchase return before the sales and purchases); orders and receipt notes hold no
// accounting entries and are no vouchers.
int TypeOfName(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    for (const char* none : {"SALES ORDER", "PURCHASE ORDER", "RECEIPT NOTE"})
        if (upper.startsWith(QLatin1String(none)))
            return 0;
    const struct
    {
        const char* word;
        int type;
    } kinds[] = {{"RECEIPT", 14},       {"PAYMENT", 19},        {"JOURNAL", 16},    {"CONTRA", 15},
                 {"DEBIT NOTE", 17},    {"CREDIT NOTE", 18},
                 // A return is taken off the sales or purchases, never added to them.
                 {"SALES RETURN", 29},  {"PURCHASE RETURN", 30}, {"SALES", 27},      {"PURCHASE", 28}};
    for (const auto& kind : kinds)
        if (upper.startsWith(QLatin1String(kind.word)))
            return kind.type;
    return 0;
}

} // namespace

bool clsTallyImportData::ImportMasters54(const QString& strFileName, long lngImportOption)
{
    m_result = Result();
    const QString heading = LogHeading("Import Masters", strFileName);
    QList<Fault> faults;
    QList<MasterLine> lines;
    // The object being read: taken when it is a group or an account.
    bool taken = false;
    int level = 0;
    int names = 0;
    int addresses = 0;
    MasterLine master;
    auto complete = [&]() {
        if (taken && master.name.isEmpty())
            faults.append({master.line, master.group ? QStringLiteral("the group has no name")
                                                     : QStringLiteral("the account has no name")});
        else if (taken)
            lines.append(master);
        taken = false;
    };
    ReadEach(strFileName, faults, [&](int number, const QString& text) {
        const Keyword line = Keyword::Parse(text);
        if (line.MasterStart()) {
            complete();
            taken = line.code == QLatin1String("UGR") || line.code == QLatin1String("ULE");
            level = line.level;
            names = 0;
            addresses = 0;
            master = MasterLine();
            master.line = number;
            master.group = line.code == QLatin1String("UGR");
            // The file's address replaces an account's address row.
            master.hasAddress = !master.group;
            master.hasIncomeTaxNumber = !master.group;
            return;
        }
        if (!taken || line.level != level || line.flag != 1)
            return;
        const QString& key = line.keyword;
        if (key == QLatin1String("Name")) {
            (names++ == 0 ? master.name : master.alias) = line.value;
        } else if (key == QLatin1String("Parent")) {
            master.parent = line.value;
        } else if (key == QLatin1String("Opening Balance")) {
            std::optional<double> opening;
            if (const QString why = FigureFault(QStringLiteral("opening balance"), line.value, opening); !why.isEmpty())
                faults.append({number, why});
            else
                master.opening = *opening;
        } else if (key == QLatin1String("Address")) {
            if (!line.value.isEmpty() && addresses < 4)
                master.address[addresses++] = line.value;
        } else if (key == QLatin1String("Additional Name")) {
            master.additionalName = line.value;
        } else if (key == QLatin1String("Income Tax Number")) {
            master.incomeTaxNumber = line.value;
        } else if (key == QLatin1String("Sales Tax Number")) {
            master.salesTaxNumber = line.value;
        }
    });
    complete();
    if (faults.isEmpty() && lines.isEmpty())
        faults.append({0, QStringLiteral("the file holds no groups or accounts")});
    const QList<MasterLine> ordered = ParentsFirst(lines, faults);
    ShowBusy(QStringLiteral("Import Master Names ...."));
    return Run(QStringLiteral("ImportMasters54"), QStringLiteral("ImportMaster.txt"), true, heading, faults,
               [&](dbConnection& db, QList<Fault>& writeFaults) {
                   return WriteMasters(db, ordered, lngImportOption, writeFaults);
               });
}

bool clsTallyImportData::ImportVouchers54(const QString& strFileName, long lngImportOption)
{
    m_result = Result();
    const QString heading = LogHeading("Import Vouchers", strFileName);
    QList<Fault> faults;
    QList<Voucher> vouchers;

    // An entry of a collection: a ledger entry (depth 2) or an accounting allocation inside
    // an inventory entry (depth 3) posts; inventory entries and bill allocations do not.
    struct Entry
    {
        bool active = false;
        bool posts = false;
        int line = 0;
        QString ledger;
        std::optional<double> amount;
    };
    bool open = false;
    bool typed = false;
    int level = 0;
    Voucher voucher;
    Entry entry2;
    Entry entry3;
    // Faults of the voucher being read; they count only when it is one the program takes.
    QList<Fault> own;
    auto endEntry = [&](Entry& entry) {
        if (entry.active && entry.posts && entry.amount && *entry.amount != 0.0) {
            if (entry.ledger.isEmpty())
                own.append({entry.line, QStringLiteral("an amount of the voucher names no ledger")});
            else
                voucher.postings.append({entry.line, entry.ledger, *entry.amount, 0});
        }
        entry = Entry();
    };
    auto endVoucher = [&]() {
        endEntry(entry3);
        endEntry(entry2);
        if (open && typed && voucher.vchType) {
            if (!voucher.date.isValid() && own.isEmpty())
                own.append({voucher.line, QStringLiteral("the voucher \"%1\" has no date").arg(voucher.number)});
            if (dbConnection* db = modVoucherPosting::Connection())
                VoucherTexts(*db, voucher, own);
            faults << own;
        }
        if (open && typed)
            vouchers.append(voucher);
        open = typed = false;
        own.clear();
    };
    auto setAmount = [&](Entry& entry, const Keyword& line, int number) {
        if (const QString why = FigureFault(QStringLiteral("amount"), line.value, entry.amount); !why.isEmpty())
            own.append({number, why});
    };
    ReadEach(strFileName, faults, [&](int number, const QString& text) {
        const Keyword line = Keyword::Parse(text);
        if (line.VoucherStart()) {
            endVoucher();
            open = true;
            level = line.level;
            voucher = Voucher();
            voucher.line = number;
            return;
        }
        if (!open || line.level != level)
            return;
        const QString& key = line.keyword;
        if (line.Collection()) {
            // A collection of the voucher ends the entries before it; one of an entry ends
            // only the entry inside it before.
            if (line.flag == 1) {
                endEntry(entry3);
                endEntry(entry2);
                if (key == QLatin1String("Inventory Entries"))
                    voucher.hasItems = true;
                entry2 = {true, key == QLatin1String("Ledger Entries"), number, {}, {}};
            } else if (line.flag == 2) {
                endEntry(entry3);
                entry3 = {true, key == QLatin1String("Accounting Allocations"), number, {}, {}};
            }
            return;
        }
        if (line.flag == 1) {
            if (key == QLatin1String("Voucher Type Name")) {
                typed = true;
                voucher.kind = line.value;
                voucher.vchType = TypeOfName(line.value);
            } else if (key == QLatin1String("Date")) {
                const std::optional<QDate> date = Keyword::Date(line.value);
                if (!date)
                    own.append({number, QStringLiteral("the date \"%1\" is no date").arg(line.value)});
                else
                    voucher.date = *date;
            } else if (key == QLatin1String("Voucher Number")) {
                // A reference, where there is one, is the number the voucher is known by.
                if (voucher.number.isEmpty())
                    voucher.number = line.value;
            } else if (key == QLatin1String("Reference")) {
                voucher.number = line.value;
            } else if (key == QLatin1String("Party Ledger Name")) {
                voucher.party = line.value;
            } else if (key == QLatin1String("Narration")) {
                // Its first 80 characters are the first line, all the rest the second.
                voucher.narration1 = line.rawValue.mid(0, 80).trimmed();
                voucher.narration2 = line.rawValue.mid(80).trimmed();
            }
            return;
        }
        Entry* entry = line.flag == 2 ? &entry2 : line.flag == 3 ? &entry3 : nullptr;
        if (!entry || !entry->active || !entry->posts)
            return;
        if (key == QLatin1String("Ledger Name"))
            entry->ledger = line.value;
        else if (key == QLatin1String("Amount"))
            setAmount(*entry, line, number);
    });
    endVoucher();
    if (faults.isEmpty())
        CheckBalanced(vouchers, faults);
    if (faults.isEmpty() && modVoucherPosting::Connection())
        ResolveAccounts(*modVoucherPosting::Connection(), vouchers, faults);
    ShowBusy(QStringLiteral("Import Vouchers ...."));
    return Run(QStringLiteral("ImportVouchers54"), QStringLiteral("ImportVoucher.txt"), false, heading, faults,
               [&](dbConnection& db, QList<Fault>& writeFaults) {
                   WriteVouchers(db, vouchers, lngImportOption, writeFaults);
                   return true;
               });
}
