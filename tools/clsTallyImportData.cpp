/*
 * Imports accounts and day-book vouchers from fixed-field text files into the company's database,
 * and writes such files from it. An import first reads the whole file into lists of masters or
 * vouchers, gathering faults with their line numbers; Run then writes the lists in one
 * transaction, or refuses and changes nothing. An export goes through Export, which commits its
 * file after the query loop has ended without an exception. Both directions reset m_result at the
 * start and count into it, and Summary puts the counts into words. Vouchers are matched to
 * accounts already in the books, so a file's masters have to be imported before its vouchers.
 */
#include "db/dbFileCheck.h"
#include "clsTallyImportData.h"
#include "modRights.h"
#include "clsTallyKeywordLine.h"

#include "CodeString.h"
#include "ProgramFolder.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterAccount.h"
#include "clsMasterGroups.h"
#include "clsMasterItem.h"
#include "clsTallyNameIndex.h"
#include "clsTransExiseDetail.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFieldLimits.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modBusy.h"
#include "modCodePage.h"
#include "modCommon.h"
#include "modTextCheck.h"
#include "modVoucherPosting.h"
#include "modVoucherType.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The name under which the catch-all handlers of Run and Export report to ErrorHandler.
const QString kObject = QStringLiteral("clsTallyImportData");
// Values of Master.MasterType: groups, accounts, items and voucher series. ExportMasters takes the
// same numbers as its filter, with 0 for groups and accounts together.
constexpr int kGroup = 1;
constexpr int kAccount = 2;
constexpr int kItem = 6;
constexpr int kVoucherSeries = 21;

using Fault = clsTallyFile::Fault;
using File = clsTallyFile;

// The import's side of the kinds: one voucher type for each text. The blank at the end of "D/N "
// and "C/N " belongs to the text, because the reader pads a kind to the width of its field before
// it is compared. The export folds several types into one kind, so type 9 leaves as "Sale" and
// comes back as 27.
const struct
{
    const char* kind;
    int type;
} kKinds[] = {{"Rcpt", 14}, {"Pymt", 19}, {"Jrnl", 16}, {"Ctra", 15},
              {"Purc", 28}, {"Sale", 27}, {"D/N ", 17}, {"C/N ", 18}};

// The line that ends the log of a run that was committed; a refused run ends with "Nothing was
// imported." instead.
QString Closing()
{
    return QString(15, QLatin1Char('*')) + QString(10, QLatin1Char(' ')) +
           QStringLiteral("Successfully Completed.") + QString(10, QLatin1Char(' ')) +
           QString(15, QLatin1Char('*'));
}

// An account's address row: updated where it has one, else inserted. A PAN or an additional
// name the file does not give is never cleared.
void SaveAddress(dbConnection& db, long code, const clsTallyImportData::MasterLine& line)
{
    // The statements of each shape (with or without the additional name and the PAN), made once.
    struct Statements
    {
        QString update;
        QString insert;
        int given = 0; // the columns given; the insert's others are blank
    };
    // Built at the first call and kept. The index is a pair of bits: 1 adds S14 and 2 adds S4, so
    // shape 0 has the five plain columns and shape 3 has seven. The order of the columns here
    // fixes the order in which the values are bound further down; the two have to be changed
    // together.
    static const auto shapes = [] {
        std::array<Statements, 4> made;
        for (int shape = 0; shape < 4; ++shape) {
            QStringList columns{QStringLiteral("S21"), QStringLiteral("S22"), QStringLiteral("S23"),
                                QStringLiteral("S24"), QStringLiteral("S3")};
            if (shape & 1)
                columns << QStringLiteral("S14");
            if (shape & 2)
                columns << QStringLiteral("S4");
            Statements& s = made[size_t(shape)];
            s.given = int(columns.size());
            // The joined text puts " = ?" after each column but the last, and the tail supplies
            // that one together with the WHERE clause. The master's code is therefore the last
            // value to bind.
            s.update = QStringLiteral("UPDATE MasterAddressInfo SET ") + columns.join(QStringLiteral(" = ?, ")) +
                       QStringLiteral(" = ? WHERE MasterCode = ?");
            // The columns not given follow those given, in whatever order the list has them, since
            // they all get the same empty text. With MasterCode in front an insert has 14 columns
            // in any shape.
            QStringList all = columns;
            for (const char* blank : {"S21", "S22", "S23", "S24", "S14", "S3", "S4", "S11", "S12", "S13", "S1", "S2", "S5"})
                if (!all.contains(QLatin1String(blank)))
                    all << QString::fromLatin1(blank);
            all.prepend(QStringLiteral("MasterCode"));
            QStringList marks;
            for (int i = 0; i < all.size(); ++i)
                marks << QStringLiteral("?");
            s.insert = QStringLiteral("INSERT INTO MasterAddressInfo (") + all.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
        }
        return made;
    }();
    // The same two bits as in the table above: 1 for the additional name, 2 for the PAN.
    const Statements& statements = shapes[size_t((line.hasAdditionalName ? 1 : 0) | (line.hasIncomeTaxNumber ? 2 : 0))];
    // The texts were checked before the run wrote anything (MasterTexts).
    QVariantList values{line.address[0], line.address[1], line.address[2], line.address[3], line.salesTaxNumber};
    if (line.hasAdditionalName)
        values << line.additionalName;
    if (line.hasIncomeTaxNumber)
        values << line.incomeTaxNumber;
    QVariantList update = values;
    update << qint64(code);
    // The count of updated rows tells whether the account had an address row; an insert follows
    // when there was none.
    if (db.execute(statements.update, update) > 0)
        return;
    // A new row: every text column empty but those given.
    QVariantList insert = values;
    insert.prepend(qint64(code));
    // 13 is the number of text columns besides MasterCode. With a PAN but no additional name six
    // are given, so seven blanks follow, and with the code that makes the 14 values the insert has
    // marks for.
    for (int i = statements.given; i < 13; ++i)
        insert << QString();
    db.execute(statements.insert, insert);
}

} // namespace

// Builds the closing message from the counts, one part to a line. A path is set by an export, so
// the block of file figures is for exports; the block of import figures appears when there is no
// path or when one of its counts is not zero. The counts tell how far a run came, not that it was
// kept: that is what completed says.
QString clsTallyImportData::Result::Summary() const
{
    QStringList parts;
    parts << QStringLiteral("Successfully Completed.");
    if (!path.isEmpty()) {
        parts << QStringLiteral("File written : %1").arg(QDir::toNativeSeparators(path));
        if (dayBook)
            parts << QStringLiteral("Vouchers : %1").arg(vouchers);
        else
            parts << QStringLiteral("Account Groups : %1").arg(groups)
                  << QStringLiteral("Accounts : %1").arg(accounts);
        parts << QStringLiteral("Lines : %1").arg(lines);
        // A list is appended here, so each note of what the file does not carry becomes a line of
        // its own.
        parts << notCarried;
    }
    if (added || changed || passedOver || outsideYear || frozen || unlisted || unknownLines || vouchersLeft ||
        path.isEmpty()) {
        parts << QStringLiteral("Added : %1").arg(added) << QStringLiteral("Changed : %1").arg(changed)
              << QStringLiteral("Passed over (existing) : %1").arg(passedOver);
        if (outsideYear)
            parts << QStringLiteral("Passed over (outside the financial year) : %1").arg(outsideYear);
        if (frozen)
            parts << QStringLiteral("Passed over (before the data freeze date) : %1").arg(frozen);
        if (unlisted)
            parts << QStringLiteral("Passed over (voucher kind not known) : %1").arg(unlisted);
        if (asAccountVouchers)
            parts << QStringLiteral(
                         "Taken as account vouchers of sales, purchases and returns, without a sale or "
                         "purchase type (Form VAT-10, the quarterly return, leaves them out, as the VAT "
                         "forms that class bills by those types do; the sales and purchase registers show "
                         "them) : %1")
                         .arg(asAccountVouchers);
        if (itemLinesLeft)
            parts << QStringLiteral("Item lines not taken (the accounts only are imported) : %1 voucher(s)")
                         .arg(itemLinesLeft);
        if (unknownLines)
            parts << QStringLiteral("Passed over (line kind not known) : %1").arg(unknownLines);
        if (vouchersLeft)
            parts << QStringLiteral("Passed over (vouchers: the import of a master file takes masters only) : %1")
                         .arg(vouchersLeft);
        if (!codePageLines.isEmpty()) {
            // A long file is told by its first lines.
            constexpr int shown = 10;
            // With 12 such lines the message gives the first ten numbers and then "...", while the
            // count before them still says 12.
            QStringList numbers;
            for (int i = 0; i < codePageLines.size() && i < shown; ++i)
                numbers << QString::number(codePageLines[i]);
            if (codePageLines.size() > shown)
                numbers << QStringLiteral("...");
            parts << QStringLiteral("Read as Windows-1252 (the file declares no encoding and is not UTF-8 text; check "
                                    "the names of these lines) : %1 line(s) (%2)")
                         .arg(codePageLines.size())
                         .arg(numbers.join(QStringLiteral(", ")));
        }
        if (!voucherLedgersLeft.isEmpty())
            parts << QStringLiteral("Ledgers named only by those vouchers, not made (the file has no master of "
                                    "them) : %1 (%2)")
                         .arg(voucherLedgersLeft.size())
                         .arg(voucherLedgersLeft.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral("\r\n"));
}

// The export's kind for a voucher type, four characters wide with blanks at the end where needed.
// Several types share a kind, so this cannot be undone by TypeOfKind: type 3 goes out as "C/N "
// and would be read as 18. A type with no kind gives four blanks, which ExportVouchers recognises
// by trimming and writes as a journal.
QString clsTallyImportData::KindOfType(int vchType)
{
    switch (vchType) {
    case 14:
        return QStringLiteral("Rcpt");
    case 19:
        return QStringLiteral("Pymt");
    case 16:
        return QStringLiteral("Jrnl");
    case 15:
        return QStringLiteral("Ctra");
    case 2:
    case 28:
        return QStringLiteral("Purc");
    case 9:
    case 27:
        return QStringLiteral("Sale");
    // A return is a note to the party: a sales return credits it, a purchase return debits
    // it, and the books of the copy keep the return.
    case 17:
    case 10:
    case 30:
        return QStringLiteral("D/N ");
    case 18:
    case 3:
    case 29:
        return QStringLiteral("C/N ");
    default:
        return QStringLiteral("    ");
    }
}

// The comparison is exact, blanks and letter case included, so the caller has to pad the kind
// first. 0 means an unknown kind; the balance check, the account lookup and the writing each skip
// such a voucher, and WriteVouchers counts it as unlisted.
int clsTallyImportData::TypeOfKind(const QString& kind)
{
    for (const auto& k : kKinds)
        if (kind == QLatin1String(k.kind))
            return k.type;
    return 0;
}

QString clsTallyImportData::LogPath(const QString& name)
{
    return QDir(ProgramFolder::path()).filePath(name);
}

// Adds a fault for each text that holds a control character and goes on, so that one reading of
// the file shows the user everything there is to correct. The first of a pair is the wording used
// for the text in the message.
void clsTallyImportData::NoControlCharacters(int line, std::initializer_list<std::pair<const char*, QString>> texts,
                                             QList<Fault>& faults)
{
    for (const auto& [what, text] : texts) {
        const QString fault = modTextCheck::ControlCharacterFault(QString::fromLatin1(what), text);
        if (!fault.isEmpty())
            faults.append({line, fault});
    }
}

namespace {

// A fault when a text of a file holds a control character or is longer than the column that
// keeps it: the field's name (and limit, in the words the windows use), and whose text it is.
void TextFault(dbConnection& db, int line, const QString& whose, const char* table, const char* column,
                 const char* caption, const QString& text, QList<Fault>& faults)
{
    const QString control = modTextCheck::ControlCharacterFault(QString::fromLatin1(caption), text);
    if (!control.isEmpty()) {
        // One fault is enough for a text: with a control character in it the length is not looked
        // at.
        faults.append({line, QStringLiteral("%1: %2").arg(whose, control)});
        return;
    }
    // Where the catalog gives no positive size the length is not tested. The length is counted in
    // the UTF-16 units of a QString, so a character outside the basic plane counts as two.
    const int limit = db.catalog().definedSize(QString::fromLatin1(table), QString::fromLatin1(column));
    if (limit <= 0 || text.size() <= limit)
        return;
    faults.append({line, QStringLiteral("%1: %2").arg(whose, dbFieldLimits::TooLong(QString::fromLatin1(caption), limit,
                                                                                   int(text.size())))});
}

// A name of a message, its first 40 characters where it is longer.
QString Shown(const QString& name)
{
    return name.size() > 40 ? name.left(40) + QStringLiteral("...") : name;
}

} // namespace

// Checks the texts of a master against the columns that will keep them. The tests for the address,
// the additional name and the PAN hang on the same flags that decide what SaveAddress writes, so a
// column added there needs its check here. It is called for the whole list before the first save.
void clsTallyImportData::MasterTexts(dbConnection& db, const MasterLine& line, QList<Fault>& faults)
{
    // The name is shortened and its control characters are made visible, since it may itself be
    // the text the fault is about.
    const QString whose =
        QStringLiteral("the %1 \"%2\"").arg(line.group ? QStringLiteral("group") : QStringLiteral("account"),
                                            clsError::EscapeControls(Shown(line.name)));
    TextFault(db, line.line, whose, "Master", "Name", "Name", line.name, faults);
    TextFault(db, line.line, whose, "Master", "Alias", "Alias", line.alias, faults);
    // A group gets no address row from the import, so its name and alias are its only texts to
    // check.
    if (line.group)
        return;
    if (line.hasAddress) {
        const char* columns[] = {"S21", "S22", "S23", "S24"};
        const char* captions[] = {"Address 1", "Address 2", "Address 3", "Address 4"};
        for (int i = 0; i < 4; ++i)
            TextFault(db, line.line, whose, "MasterAddressInfo", columns[i], captions[i], line.address[i], faults);
        TextFault(db, line.line, whose, "MasterAddressInfo", "S3", "TIN", line.salesTaxNumber, faults);
    }
    if (line.hasAdditionalName)
        TextFault(db, line.line, whose, "MasterAddressInfo", "S14", "Additional Name", line.additionalName, faults);
    if (line.hasIncomeTaxNumber)
        TextFault(db, line.line, whose, "MasterAddressInfo", "S4", "PAN", line.incomeTaxNumber, faults);
}

// The same test for the texts of a voucher, each against its own column of Trans1. Both halves of
// the narration carry the same caption, so the message does not tell which of them is at fault.
void clsTallyImportData::VoucherTexts(dbConnection& db, const Voucher& voucher, QList<Fault>& faults)
{
    const QString whose = QStringLiteral("the voucher \"%1\"").arg(clsError::EscapeControls(Shown(voucher.number)));
    TextFault(db, voucher.line, whose, "Trans1", "VchNo", "Voucher Number", voucher.number, faults);
    TextFault(db, voucher.line, whose, "Trans1", "Narration1", "Narration", voucher.narration1, faults);
    TextFault(db, voucher.line, whose, "Trans1", "Narration2", "Narration", voucher.narration2, faults);
}

// Hands the lines to take one by one, numbered from 1 as the user counts them. Where the file
// could not be read take is not called at all. The lines are returned too, so that a caller can
// quote one later; the line numbered n is at index n - 1.
QStringList clsTallyImportData::ReadEach(const QString& path, QList<Fault>& faults,
                                         const std::function<void(int, const QString&)>& take, int longest)
{
    QStringList lines;
    if (File::ReadLines(path, lines, faults, longest))
        for (int i = 0; i < lines.size(); ++i)
            take(i + 1, lines[i]);
    return lines;
}

// Made before the file is read, so the time in the log is that of the start of the run.
QString clsTallyImportData::LogHeading(const char* what, const QString& path)
{
    return QString::fromLatin1(what) + QStringLiteral(" from path : ") + path + QStringLiteral(" On Dated ") +
           QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss AP")) +
           QStringLiteral(" By ") + UserName();
}

// Empty when no company is open; the log heading and the CreatedBy column of imported vouchers
// take it from here.
QString clsTallyImportData::UserName()
{
    const clsCompany* company = OpenCompany();
    return company ? company->UserMaster().Name1() : QString();
}

// With append the text goes below what earlier runs left, as for masters; without it the log is
// emptied first, so the log of vouchers holds the last run alone.
void clsTallyImportData::WriteLog(const QString& logName, bool append, const QStringList& lines)
{
    QFile log(LogPath(logName));
    // The log is a convenience: an import never fails for want of it.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Text |
                  (append ? QIODevice::Append : QIODevice::Truncate)))
        return;
    QTextStream out(&log);
    for (const QString& line : lines)
        out << line << '\n';
}

// The one way out for a run that fails on faults: the faults go to the log and then to the user.
// The caller must have rolled back before it calls this, because both texts say that nothing was
// imported or changed. The busy display is taken down before the message opens.
void clsTallyImportData::Refuse(const QString& logName, bool appendLog, const QString& heading,
                                const QList<Fault>& faults)
{
    QStringList log{QString(), heading};
    for (const Fault& fault : faults)
        log << (fault.line > 0 ? QStringLiteral("Line %1: ").arg(fault.line) : QString()) + fault.reason;
    log << QStringLiteral("Nothing was imported.");
    WriteLog(logName, appendLog, log);
    HideBusy();
    DataManager().Information().Message(
        File::FaultText(QStringLiteral("The file was not imported; nothing was changed."), faults),
        clsInformation::IconStop, clsInformation::StyleOk);
}

// Carries out an import once its file has been read. Faults from the reading refuse it before the
// database is touched. After that write may fail in two ways, by returning false or by adding
// faults, and either one rolls the transaction back. On a refusal the counts in m_result stay
// where they had got to; completed is set after the commit and is what tells a caller that they
// are in the books.
bool clsTallyImportData::Run(const QString& procedure, const QString& logName, bool appendLog,
                             const QString& heading, const QList<Fault>& readFaults,
                             const std::function<bool(dbConnection&, QList<Fault>&)>& write)
{
    QList<Fault> faults = readFaults;
    if (!faults.isEmpty()) {
        Refuse(logName, appendLog, heading, faults);
        return false;
    }
    // Without a connection the run ends here with no message and no log entry; the caller sees
    // false and completed still unset.
    dbConnection* db = modVoucherPosting::Connection();
    if (!db)
        return false;
    try {
        // The run is written whole or not at all: the saves inside it need no savepoints. The
        // user was let into the import: its saves run under that right, kinds his menus hide
        // included.
        modRights::ActingFor job("Import");
        // Declared after the right to import, so it is destroyed before it: the transaction is
        // closed while that right still holds, also when an exception leaves the block.
        dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
        // Both tests are needed. WriteMasters returns false when it gives up, while the callback
        // of ImportVouchers returns true in every case and reports through the faults alone.
        if (!write(*db, faults) || !faults.isEmpty()) {
            group.rollback();
            // A false without a reason would give the user an empty list, so a general one is put
            // in.
            if (faults.isEmpty())
                faults.append({0, QStringLiteral("a record could not be written")});
            Refuse(logName, appendLog, heading, faults);
            return false;
        }
        group.commit();
    } catch (...) {
        // Everything of the run was rolled back with the transaction.
        HideBusy();
        DataManager().Error().ErrorHandler(kObject, procedure);
        return false;
    }
    // Written after the commit, so a log that ends in the closing line stands for a run whose
    // records are stored.
    WriteLog(logName, appendLog, {QString(), heading, QString(), Closing(), QString()});
    m_result.completed = true;
    // The company is told of the latest voucher date that WriteVouchers wrote. An import of
    // masters leaves that date unset.
    if (clsCompany* company = OpenCompany())
        company->NoteVoucherDate(m_result.latestVoucher);
    return true;
}

// ---- masters -------------------------------------------------------------------------------

bool clsTallyImportData::ImportMasters(const QString& strFileName, long lngImportOption)
{
    // The object may be used for several runs; without the reset the counts would add up from one
    // to the next.
    m_result = Result();
    const QString heading = LogHeading("Import Masters", strFileName);
    QList<Fault> faults;
    QList<MasterLine> lines;
    QStringList unknown;
    bool anything = false;
    // Turns each line into a MasterLine and writes nothing. Faults are collected instead of ending
    // the reading, and a faulty master still joins the list, which does no harm because Run
    // refuses the list as soon as one fault exists.
    ReadEach(strFileName, faults, [&](int number, const QString& line) {
        if (line.trimmed().isEmpty())
            return;
        // Set before the kind is looked at: a file with nothing but lines of unknown kinds is not
        // refused as empty, but runs through and reports those lines as passed over.
        anything = true;
        const QString kind = File::Raw(line, File::Master::Kind);
        if (kind != QLatin1String("G") && kind != QLatin1String("L")) {
            // Passed over, but counted and logged: it may be a master of a file of another kind.
            ++m_result.unknownLines;
            unknown << QStringLiteral("Line %1 of no kind of this file (\"%2\") passed over : ").arg(number).arg(kind)
                    << line;
            return;
        }
        MasterLine master;
        master.line = number;
        master.group = kind == QLatin1String("G");
        master.name = File::Text(line, File::Master::Name);
        master.alias = File::Text(line, File::Master::Alias);
        master.parent = File::Text(line, File::Master::Parent);
        if (master.name.isEmpty())
            faults.append({master.line, QStringLiteral("the line names no master")});
        NoControlCharacters(number, {{"the name", master.name}, {"the alias", master.alias}, {"the group", master.parent}},
                            faults);
        if (!master.group) {
            const QString amount = File::Raw(line, File::Master::Opening);
            // An empty answer means that the amount can be read. Otherwise the opening balance
            // keeps its default, which is of no consequence because the fault stops the run.
            const QString why = File::AmountFault(amount);
            if (!why.isEmpty())
                faults.append({master.line, QStringLiteral("the opening balance \"%1\"").arg(amount.trimmed()) + why});
            else
                master.opening = File::ReadAmount(amount).value_or(0.0);
            // The account's address, PAN and TIN as the file gives them: the VAT registers
            // show the TIN of a party.
            master.hasAddress = true;
            master.hasIncomeTaxNumber = true;
            master.hasAdditionalName = false;
            const File::Field addresses[] = {File::Master::Address1, File::Master::Address2, File::Master::Address3,
                                             File::Master::Address4};
            for (int i = 0; i < 4; ++i)
                master.address[i] = File::Text(line, addresses[i]);
            master.incomeTaxNumber = File::Text(line, File::Master::ITPAN);
            master.salesTaxNumber = File::Text(line, File::Master::TIN);
        }
        lines.append(master);
    });
    // Only for a file that could be read: one that could not has its own fault, and a second about
    // missing masters would mislead.
    if (faults.isEmpty() && !anything)
        faults.append({0, QStringLiteral("the file holds no masters")});
    ShowBusy(QStringLiteral("Import Master Names ...."));
    // The lines passed over travel in the heading because Run writes the heading to the log on
    // success as well as on refusal.
    const QString logHeading =
        unknown.isEmpty() ? heading : heading + QLatin1Char('\n') + unknown.join(QLatin1Char('\n'));
    const bool done = Run(QStringLiteral("ImportMasters"), QStringLiteral("ImportMaster.txt"), true, logHeading,
                          faults, [&](dbConnection& db, QList<Fault>& writeFaults) {
                              return WriteMasters(db, lines, lngImportOption, writeFaults);
                          });
    return done;
}

// Prepares a record for Save: mode 1 for a new one, mode 2 for a stored one, which is loaded first
// so that the fields the caller leaves alone keep their stored values. The result is false only
// when a stored record could not be loaded.
bool clsTallyImportData::Begin(clsMasterRecord& record, long existing)
{
    if (!existing) {
        record.setOperationMode(1);
        return true;
    }
    record.setCode(existing);
    const bool loaded = record.Load1();
    record.setOperationMode(2);
    return loaded;
}

// Decides what happens to one line. No master found means Add whatever the option is. One found is
// changed under Modify, and under Combine only where the caller allows it: an account found under
// Combine has its balance added to, while a group found under Combine is passed over, as a group
// has no balance to add. Other options pass it over.
clsTallyImportData::MasterStep clsTallyImportData::StepOf(long existing, long option, bool combines)
{
    if (!existing)
        return MasterStep::Add;
    if (option == Modify)
        return MasterStep::Modify;
    if (option == Combine && combines)
        return MasterStep::Combine;
    return MasterStep::PassOver;
}

// Orders the lines so that a group comes after the group it lies under, with the accounts behind
// all groups in the order of the file. For groups A under B, B under C, and C under a name that is
// not in the list, the result is C, B, A. Each line appears once in the result, those in a circle
// too; the fault is what tells the caller of a circle.
QList<clsTallyImportData::MasterLine> clsTallyImportData::ParentsFirst(const QList<MasterLine>& lines,
                                                                       QList<Fault>& faults)
{
    QHash<QString, int> groupAt;
    // Groups can be named as parents by name or by alias. The first line to claim a key keeps it,
    // so a later duplicate does not draw children to itself.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].group)
            for (const QString& text : {lines[i].name, lines[i].alias})
                if (!text.trimmed().isEmpty() && !groupAt.contains(clsTallyNameIndex::Key(text)))
                    groupAt.insert(clsTallyNameIndex::Key(text), i);
    QList<MasterLine> ordered;
    std::vector<int> state(std::size_t(lines.size()), 0); // 0 waiting, 1 being placed, 2 placed
    for (int first = 0; first < lines.size(); ++first) {
        if (!lines[first].group || state[std::size_t(first)] != 0)
            continue;
        // The chain of parents upwards, placed from its top.
        QList<int> chain;
        int at = first;
        // Climbs from a waiting group to its parent, and so on. It ends at -1 when the parent is
        // no group of the list, at a group placed already, or at one of this same chain.
        // Prepending puts the topmost group first.
        while (at >= 0 && state[std::size_t(at)] == 0) {
            state[std::size_t(at)] = 1;
            chain.prepend(at);
            at = groupAt.value(clsTallyNameIndex::Key(lines[at].parent), -1);
        }
        // State 1 is found only within the chain being climbed, since a finished chain is set to 2
        // throughout. Meeting it means the climb has come back to its own path: with A under B and
        // B under A it starts at A, passes B and meets A again, and A's line gets the fault.
        if (at >= 0 && state[std::size_t(at)] == 1) {
            faults.append({lines[at].line,
                           QStringLiteral("the group \"%1\" lies under itself").arg(lines[at].name)});
        }
        for (int i : chain) {
            state[std::size_t(i)] = 2;
            ordered.append(lines[i]);
        }
    }
    for (const auto& line : lines)
        if (!line.group)
            ordered.append(line);
    return ordered;
}

// True for the word Primary whatever its letter case and the blanks around it: " primary " is
// accepted, "Primary Sales" is not.
bool clsTallyImportData::NamesTallyTop(const QString& parent)
{
    return parent.trimmed().compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0;
}

// Creates a group, or changes the one whose code is given, and returns its code, or 0 with a fault
// added when the save fails. A parent of 0 puts the group at the top. Nothing is undone here; what
// was saved before the failure goes with the rollback in Run.
long clsTallyImportData::SaveGroup(int groupType, const MasterLine& line, long existing, long parent,
                                   QList<Fault>& faults)
{
    clsMasterGroups group(groupType);
    Begin(group, existing);
    group.setName1(line.name);
    group.setAliasName(line.alias);
    group.setPrintName(line.name);
    // A group whose parent is not named among the groups goes to the top; a group moved
    // carries the rows below it along (the record base re-codes them).
    group.setParentGrpCode(parent);
    if (!group.Save()) {
        faults.append({line.line, QStringLiteral("the group \"%1\" could not be saved").arg(line.name)});
        return 0;
    }
    ++(existing ? m_result.changed : m_result.added);
    return group.Code();
}

// Saves the masters in the order given. A parent is looked up among the groups in the books and
// those saved earlier in the run, so it has to stand before whatever lies under it: otherwise a
// group goes to the top and an account gets a fault. A failed save ends the run at once, while a
// missing group or a bad sum lets the loop go on, so that such faults are reported together.
bool clsTallyImportData::WriteMasters(dbConnection& db, const QList<MasterLine>& lines, long option,
                                      QList<Fault>& faults)
{
    // A text its column cannot keep refuses the run before anything is written.
    const int before = int(faults.size());
    for (const MasterLine& line : lines)
        MasterTexts(db, line, faults);
    if (faults.size() != before)
        return false;
    // Both indexes are loaded once and extended after each save, so that later lines find what
    // earlier ones have made.
    clsTallyNameIndex groups;
    clsTallyNameIndex accounts;
    groups.load(db, kGroup);
    accounts.load(db, kAccount);
    for (const MasterLine& line : lines) {
        clsTallyNameIndex& own = line.group ? groups : accounts;
        // The name is tried first and the alias after it. A master found by the alias alone takes
        // the name of the file under Modify, which is how a renamed one is recognised.
        long code = own.find(line.name);
        if (!code)
            code = own.find(line.alias);
        // Only accounts combine, hence the last argument.
        const MasterStep step = StepOf(code, option, !line.group);
        if (step == MasterStep::PassOver) {
            ++m_result.passedOver;
            continue;
        }
        const long parent = line.parent.isEmpty() ? 0 : groups.find(line.parent);
        StepBusy(QStringLiteral("Import Master Names .... %1").arg(m_result.added + m_result.changed + 1));
        if (line.group) {
            const long saved = SaveGroup(kGroup, line, code, parent, faults);
            if (!saved)
                return false;
            // Makes the group available as a parent to the lines that follow, by its name and by
            // its alias.
            groups.add(line.name, line.alias, saved);
            continue;
        }
        // An account needs a group when it is made or changed. Combine touches the opening balance
        // alone and leaves the account where it is, so there the group of the file does not
        // matter.
        if (!parent && step != MasterStep::Combine) {
            faults.append({line.line, line.parent.trimmed().isEmpty()
                                          ? QStringLiteral("the account \"%1\" names no group").arg(line.name)
                                          : QStringLiteral("the group \"%1\" of the account \"%2\" is no account group")
                                                .arg(line.parent, line.name)});
            continue;
        }
        clsMasterAccount account;
        Begin(account, code);
        if (step == MasterStep::Combine) {
            // SumFault gives the sum as text in combined, and the balance is read back from that
            // text, so what is saved is the figure as written with the given decimals. With two
            // decimals, 100.25 in the books and -40.10 in the file give 60.15.
            const int decimals = File::AmountDecimals();
            QString combined;
            const QString why = File::SumFault(account.OpeningBalance(), line.opening, decimals, &combined);
            if (!why.isEmpty()) {
                faults.append({line.line, CombinedFault(QStringLiteral("the account \"%1\"").arg(line.name),
                                                        QStringLiteral("opening balance"), account.OpeningBalance(),
                                                        line.opening, combined, decimals, why)});
                continue;
            }
            account.setOpeningBalance(File::ReadAmount(combined).value_or(0.0));
        } else {
            account.setName1(line.name);
            account.setAliasName(line.alias);
            account.setPrintName(line.name);
            account.setParentGrpCode(parent);
            account.setOpeningBalance(line.opening);
        }
        if (!account.Save()) {
            faults.append({line.line, QStringLiteral("the account \"%1\" could not be saved").arg(line.name)});
            return false;
        }
        // Combine keeps the stored address as well as the name and the group.
        if (line.hasAddress && step != MasterStep::Combine)
            SaveAddress(db, account.Code(), line);
        // A second line for the same account in one file now finds it. Take two lines of 100 and
        // 50 for an account not yet in the books: Combine ends with 150, Modify with 50, and an
        // option that passes over with 100.
        accounts.add(line.name, line.alias, account.Code());
        ++(code ? m_result.changed : m_result.added);
    }
    // The faults gathered in the loop are acted on here: false makes Run roll back the masters
    // saved in between.
    if (!faults.isEmpty())
        return false;
    // Every account has an address row, those that were here before too.
    db.execute(
        QStringLiteral(
            "INSERT INTO MasterAddressInfo (MasterCode, S21, S22, S23, S24, S11, S12, S13, S14, S1, "
            "S2, S3, S4, S5) SELECT Code, '', '', '', '', '', '', '', '', '', '', '', '', '' FROM Master "
            "WHERE MasterType = ? AND Code NOT IN (SELECT MasterCode FROM MasterAddressInfo)"),
        {kAccount});
    return true;
}

// Words the refusal of a combined balance, showing the sum and the two figures it came from. The
// reason has to bring its own leading blank, since it follows "which" directly. The six texts are
// put in by a single call, so a percent sign in a name is not taken for a place marker.
QString clsTallyImportData::CombinedFault(const QString& whose, const QString& figure, double stored, double given,
                                          const QString& combined, int decimals, const QString& why)
{
    const auto text = [decimals](double value) { return QString::number(value, 'f', std::max(decimals, 0)); };
    return QStringLiteral("%1 would open with the %2 %3 (its own %4 and the file's %5), which%6")
        .arg(whose, figure, combined, text(stored), text(given), why);
}

// Sets an opening balance or, with mode 1, adds to it: 200 stored and 50 given become 250 in mode
// 1 and 50 in other modes. The result is true when the save went well and the year had no opening
// row before it. False therefore has two meanings, a row that was already there or a save that
// failed, and a caller who must tell them apart passes failed, which may be null.
bool clsTallyImportData::SaveOpeningBalance(int masterType, long code, double amount, double value, int mode,
                                            bool* failed)
{
    const auto figure = [mode](double present, double given) { return mode == 1 ? present + given : given; };
    bool saved = false;
    bool made = false;
    const auto done = [&] {
        if (failed)
            *failed = !saved;
        return saved && made;
    };
    dbConnection* db = modVoucherPosting::Connection();
    const QString year = clsMaster::CurrentYear();
    const QString opening = DataManager().Constants().BALANCE_OPENING();
    // Looks for the opening row of the current year. It has to be asked before Save, as the save
    // may make that very row.
    const auto rowExists = [&] {
        return db && db->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                                {qlonglong(code), year, opening})
                             .toInt() > 0;
    };
    // An item keeps its quantity and its value in its own record, so both are saved with it and no
    // separate update follows.
    if (masterType == kItem) {
        clsMasterItem item;
        if (!code || !Begin(item, code))
            return done();
        made = !rowExists();
        item.setOpeningBalance(figure(item.OpeningBalance(), amount));
        item.setOpeningValue(figure(item.OpeningValue(), value));
        saved = item.Save();
        return done();
    }
    clsMasterAccount account;
    // Loading comes last in the test, so it is tried only for an account with a code and an open
    // connection. On this way out nothing was saved, and failed is set to true.
    if (masterType != kAccount || !code || !db || !Begin(account, code))
        return done();
    made = !rowExists();
    account.setOpeningBalance(figure(account.OpeningBalance(), amount));
    saved = account.Save();
    // The row's second figure: set on a new row, set or added on one that was there, but for a
    // stock-in-hand account, whose row keeps its own.
    const QString path = db->scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = ?"), {qlonglong(code)})
                             .toString();
    // On a row just made D15 is set whatever the mode, so the sum does not depend on what the new
    // row holds there. On an older row mode 1 adds: 10 stored and 5 given make 15. An update that
    // meets no row counts as a failed save.
    if (saved && (made || !clsMasterAccount::UnderStockInHand(path)))
        saved = db->execute(QStringLiteral("UPDATE Trans21 SET D15 = %1 WHERE MasterCode = ? AND S1 = ? AND S2 = ?")
                                .arg(made || mode != 1 ? QStringLiteral("?") : QStringLiteral("D15 + ?")),
                            {value, qlonglong(code), year, opening}) > 0;
    return done();
}

// ---- vouchers ------------------------------------------------------------------------------

bool clsTallyImportData::ImportVouchers(const QString& strFileName, long lngImportOption)
{
    // Clears the counts of an earlier run, as for masters.
    m_result = Result();
    const QString heading = LogHeading("Import Vouchers", strFileName);
    QList<Fault> faults;
    QList<Voucher> vouchers;
    // A line with a date opens a voucher, and it may hold the first posting as well; a line
    // without one adds a posting to the voucher opened last. The two halves of this function are
    // therefore not alternatives: a head line passes through both.
    const QStringList text = ReadEach(strFileName, faults, [&](int number, const QString& line) {
        const QString dateText = File::Text(line, File::DayBook::Date);
        if (!dateText.isEmpty()) {
            Voucher voucher;
            voucher.line = number;
            // Padded because the end of a short line may lack the blanks of its field: "D/N" has
            // to become "D/N " before TypeOfKind can match it.
            voucher.kind = File::Raw(line, File::DayBook::Kind)
                               .leftJustified(File::DayBook::Kind.width, QLatin1Char(' '));
            voucher.vchType = TypeOfKind(voucher.kind);
            const std::optional<QDate> date = File::ReadDate(dateText);
            if (!date)
                faults.append({number, QStringLiteral("the date \"%1\" is no date").arg(dateText)});
            else
                voucher.date = *date;
            // The reference is preferred, and the number field is used where that is blank.
            // Together with type and date this number is how WriteVouchers recognises a voucher it
            // already has.
            voucher.number = File::Text(line, File::DayBook::Reference);
            if (voucher.number.isEmpty())
                voucher.number = File::Text(line, File::DayBook::Number);
            voucher.narration1 = File::Text(line, File::DayBook::Narration1);
            voucher.narration2 = File::Text(line, File::DayBook::Narration2);
            NoControlCharacters(number,
                                {{"the voucher number", voucher.number},
                                 {"the narration", voucher.narration1},
                                 {"the narration", voucher.narration2}},
                                faults);
            // Added even when its date or texts are at fault, so that the postings below it join
            // their own voucher and not the one before.
            vouchers.append(voucher);
        }
        const QString account = File::Text(line, File::DayBook::Account);
        if (account.isEmpty())
            return;
        NoControlCharacters(number, {{"the account name", account}}, faults);
        // Without a voucher there is nothing to attach the posting to, and last() on an empty list
        // is not allowed.
        if (vouchers.isEmpty()) {
            faults.append({number, QStringLiteral("a posting comes before the first voucher")});
            return;
        }
        const QString amountText = File::Raw(line, File::DayBook::Amount);
        const QString why = File::AmountFault(amountText);
        if (!why.isEmpty()) {
            faults.append({number, QStringLiteral("the amount \"%1\"").arg(amountText.trimmed()) + why});
            return;
        }
        // The closing 0 is the code of the account, which ResolveAccounts fills in later.
        vouchers.last().postings.append({number, account, File::ReadAmount(amountText).value_or(0.0), 0});
    });
    // The checks run in stages, each only when the earlier ones found nothing: a voucher whose
    // amount could not be read would be reported as unbalanced too, which would only hide the real
    // fault.
    if (faults.isEmpty() && vouchers.isEmpty())
        faults.append({0, QStringLiteral("the file holds no vouchers")});
    if (faults.isEmpty())
        CheckBalanced(vouchers, faults);
    // A missing connection is not reported here; Run meets it again and ends with false.
    if (faults.isEmpty() && modVoucherPosting::Connection())
        ResolveAccounts(*modVoucherPosting::Connection(), vouchers, faults);
    // Vouchers of an unknown kind do not stop the import. Their head lines are copied from the
    // file into the log heading, where the user can look them up.
    QStringList unlisted;
    for (const Voucher& voucher : vouchers)
        if (!voucher.vchType)
            unlisted << QStringLiteral("Undefine Voucher found , ") + voucher.kind + QStringLiteral(" : ")
                     << text.value(voucher.line - 1);
    ShowBusy(QStringLiteral("Import Vouchers ...."));
    const QString logHeading =
        unlisted.isEmpty() ? heading : heading + QLatin1Char('\n') + unlisted.join(QLatin1Char('\n'));
    // The log is replaced by each run of vouchers. The callback can return true without harm, as
    // Run looks at the faults as well.
    return Run(QStringLiteral("ImportVouchers"), QStringLiteral("ImportVoucher.txt"), false, logHeading,
               faults, [&](dbConnection& db, QList<Fault>& writeFaults) {
                   WriteVouchers(db, vouchers, lngImportOption, writeFaults);
                   return true;
               });
}

// Refuses a voucher whose postings do not add up to zero, or which has none. Vouchers of unknown
// kinds are left out because they are not written either.
void clsTallyImportData::CheckBalanced(const QList<Voucher>& vouchers, QList<Fault>& faults)
{
    for (const Voucher& voucher : vouchers) {
        if (!voucher.vchType)
            continue;
        if (voucher.postings.isEmpty()) {
            faults.append(
                {voucher.line, QStringLiteral("the voucher \"%1\" has no postings").arg(voucher.number)});
            continue;
        }
        // Each amount is turned into whole hundredths before it is added. With 0.10, 0.20 and
        // -0.30 the sum is 10 + 20 - 30 = 0, where adding the doubles would leave a tiny remainder
        // and the voucher would seem out of balance.
        qint64 paise = 0;
        for (const Posting& posting : voucher.postings)
            paise += std::llround(posting.amount * 100.0);
        if (paise != 0)
            faults.append({voucher.line,
                           QStringLiteral("the voucher \"%1\" does not balance: its postings differ by %2")
                               .arg(voucher.number, File::Amount(double(paise) / 100.0))});
    }
}

// Finds the account code for the party and for each posting, and adds a fault for each name that
// is not found; no account is made here. The result says whether this call added faults, whatever
// the list held before. WriteVouchers relies on the codes being filled in.
bool clsTallyImportData::ResolveAccounts(dbConnection& db, QList<Voucher>& vouchers, QList<Fault>& faults)
{
    clsTallyNameIndex accounts;
    accounts.load(db, kAccount);
    const int before = faults.size();
    for (Voucher& voucher : vouchers) {
        if (!voucher.vchType)
            continue;
        if (!voucher.party.isEmpty()) {
            voucher.partyCode = accounts.find(voucher.party);
            if (!voucher.partyCode)
                faults.append({voucher.line,
                               QStringLiteral("\"%1\" is no account of this company").arg(voucher.party)});
        }
        for (Posting& posting : voucher.postings) {
            posting.code = accounts.find(posting.account);
            if (!posting.code)
                faults.append({posting.line,
                               QStringLiteral("\"%1\" is no account of this company").arg(posting.account)});
        }
    }
    return faults.size() == before;
}

// Writes the vouchers with their ledger rows. The tests for kind, year, freeze date and duplicates
// come in that order, and each voucher that fails one is counted under the first it fails. They
// stand before the removal of an old voucher, so one that will not be written does not remove
// anything. A refused removal leaves its fault and ends the loop, and Run then rolls back what was
// written so far.
void clsTallyImportData::WriteVouchers(dbConnection& db, const QList<Voucher>& vouchers, long option,
                                       QList<Fault>& faults)
{
    const clsCompany* company = OpenCompany();
    // With no company open both dates are invalid, and an invalid limit is not applied below.
    const QDate from = company ? company->FinYearFrom() : QDate();
    const QDate to = company ? company->FinYearTo() : QDate();
    const QString user = UserName();
    // On an empty table MAX gives null, which reads as 0, so the first voucher gets code 1. The
    // number is read once and counted on from there; replacing a voucher does not free its old
    // code for use in this run.
    qint64 next = db.scalar(QStringLiteral("SELECT MAX(VchCode) FROM Trans1")).toLongLong() + 1;
    // The series of each voucher type, looked up at the first voucher of that type.
    QHash<int, long> series;
    for (const Voucher& voucher : vouchers) {
        if (!voucher.vchType) {
            ++m_result.unlisted;
            continue;
        }
        if (!voucher.date.isValid() || (from.isValid() && voucher.date < from) ||
            (to.isValid() && voucher.date > to)) {
            ++m_result.outsideYear;
            continue;
        }
        if (modVoucherPosting::Frozen(voucher.date)) {
            ++m_result.frozen;
            continue;
        }
        bool replacing = false;
        // Under Combine, or for a voucher without a number, no duplicate is looked for: it is
        // added beside whatever is there, and a second import of the same file adds it again.
        if (option != Combine && !voucher.number.isEmpty()) {
            // The same voucher means the same type, number and date. Rows written earlier in this
            // run are seen too, so if a file holds the same voucher twice, the second is passed
            // over or, under Modify, replaces the first.
            const QVariant found = db.scalar(
                QStringLiteral("SELECT VchCode FROM Trans1 WHERE VchType = ? AND VchNo = ? AND VchDate = ?"),
                {voucher.vchType, voucher.number, voucher.date});
            if (found.isValid() && !found.isNull()) {
                if (option != Modify) {
                    ++m_result.passedOver;
                    continue;
                }
                // The old voucher goes whole, its bill references and other side rows too;
                // it lies on the new one's date, so it is no more frozen than the new one.
                try {
                    modVoucherPosting::RemoveVouchers(db, {qint32(found.toLongLong())}, true);
                } catch (const clsTransExiseDetail::RemovalRefused& refused) {
                    // Nothing of it went; the run is refused whole.
                    faults.append({voucher.line, refused.Text(QStringLiteral("replacing voucher ") + refused.voucher)});
                    return;
                }
                replacing = true;
            }
        }
        // The series with the lowest code whose ParentGrp is the voucher type. Where there is none
        // MIN gives null and the voucher is written with series 0.
        if (!series.contains(voucher.vchType))
            series.insert(
                voucher.vchType,
                long(db.scalar(QStringLiteral(
                                   "SELECT MIN(Code) FROM Master WHERE MasterType = ? AND ParentGrp = ?"),
                               {kVoucherSeries, voucher.vchType})
                         .toLongLong()));
        VoucherKeys keys;
        keys.Code = long(next++);
        keys.VchType = voucher.vchType;
        keys.SeriesCode = series.value(voucher.vchType);
        keys.VchDate = voucher.date;
        keys.VchNumber = voucher.number;
        // The voucher's amount (its credits) is what the registers show as its total, as for
        // a voucher entered in its window.
        double credits = 0;
        for (const Posting& posting : voucher.postings)
            if (posting.amount > 0)
                credits += posting.amount;
        modVoucherPosting::InsertRow(db, "Trans1",
                                     {{"VchCode", qint64(keys.Code)},
                                      {"VchType", voucher.vchType},
                                      {"VchSeriesCode", qint64(keys.SeriesCode)},
                                      {"VchDate", voucher.date},
                                      {"StockUpdationDate", voucher.date},
                                      {"VchNo", voucher.number},
                                      {"D102", std::round(credits * 100.0) / 100.0},
                                      {"AutoVchNo", modVoucherPosting::AutoVchNo(voucher.number)},
                                      {"MasterCode1", qint64(voucher.partyCode)},
                                      {"Narration1", voucher.narration1},
                                      {"Narration2", voucher.narration2},
                                      {"Stamp", 1},
                                      {"CreatedBy", user},
                                      {"CreationTime", QDateTime::currentDateTime()}});
        // The number of rows and the contra account are known before the rows are written:
        // the contra of a row is the first row of the other side.
        const int count = int(voucher.postings.size());
        for (int i = 0; i < count; ++i) {
            const Posting& posting = voucher.postings[i];
            // Take three rows, A 1000, B -900 and C -100: the contra of A is B, and that of B and
            // C is A. A zero amount counts as the other side for either sign. For a voucher of two
            // rows the search is left out and 0 is handed on.
            long contra = 0;
            if (count > 2) {
                for (const Posting& other : voucher.postings) {
                    const bool otherSide = posting.amount > 0 ? other.amount <= 0 : other.amount >= 0;
                    if (otherSide) {
                        contra = other.code;
                        break;
                    }
                }
            }
            LedgerRow row;
            // Numbered from 1 in the order of the file; ExportVouchers sorts by this number, so
            // the postings keep their order through an import and an export.
            row.SrNumber = i + 1;
            row.Account = posting.code;
            row.Value1 = posting.amount;
            row.Contra = contra;
            row.DetailRecCount = count;
            modVoucherPosting::WriteLedgerRow(db, keys, row, {{"ShortNarr", QString()}});
        }
        ++(replacing ? m_result.changed : m_result.added);
        // Sales, purchases and their returns written without a sale or purchase type, which
        // Summary explains to the user.
        if (voucher.vchType >= 27 && voucher.vchType <= 30)
            ++m_result.asAccountVouchers;
        if (voucher.hasItems)
            ++m_result.itemLinesLeft;
        // Counts only vouchers that were really written; Run hands the date to the company after
        // the commit.
        if (!m_result.latestVoucher.isValid() || voucher.date > m_result.latestVoucher)
            m_result.latestVoucher = voucher.date;
        if ((m_result.added + m_result.changed) % 100 == 0)
            StepBusy(QStringLiteral("Import Vouchers .... %1").arg(m_result.added + m_result.changed));
    }
}

// ---- exports -------------------------------------------------------------------------------

namespace {

// An export that cannot write its file as the file's layout asks; nothing is written.
struct ExportRefused
{
    // Shown to the user below the sentence that nothing was written, so it has to be a sentence
    // that stands by itself.
    QString reason;
};

} // namespace

// Returns the whole trimmed name and makes no cut itself; what it adds is the note that the name
// is too long for its field or holds characters that Windows-1252 lacks. Each name is noted once
// per list, and Export shows the lists after the file is written. Unlike a wide amount, such a
// name does not stop the export.
QString clsTallyImportData::ExportName(const clsTallyFile::Field& field, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!File::Fits(field, trimmed) && !m_result.cutNames.contains(trimmed))
        m_result.cutNames.append(trimmed);
    // Taken as code points, so a character stored as two surrogates is tested once and as what it
    // is.
    const QList<uint> points = trimmed.toUcs4();
    const bool writable = std::all_of(points.begin(), points.end(),
                                      [](uint point) { return modCodePage::InWindows1252(char32_t(point)); });
    if (!writable && !m_result.unwritableNames.contains(trimmed))
        m_result.unwritableNames.append(trimmed);
    return trimmed;
}

// Returns the amount as text or throws ExportRefused, which ends the export. An amount of
// 12345678.90 has 11 characters and would not go into a field of ten. The description of the
// amount is passed as a function, so it is put together only when the message is needed and not
// for each line.
QString clsTallyImportData::ExportAmount(const clsTallyFile::Field& field, double amount,
                                         const std::function<QString()>& whose)
{
    const QString text = File::Amount(amount);
    // A cut amount would be another amount in the other program's books.
    if (!File::Fits(field, text))
        throw ExportRefused{QStringLiteral("The amount %1 of %2 is wider than the %3 characters of its field.")
                                .arg(text, whose())
                                .arg(field.width)};
    return text;
}

// The frame of both exports: checks the path, opens the writer, lets write fill it and commits. An
// exception on the way leaves the writer without a commit. A false result comes with a message,
// except where there is no connection; completed is set once the commit has succeeded.
bool clsTallyImportData::Export(const QString& procedure, const QString& fileName,
                                const std::function<void(dbConnection*, clsTallyFile::Writer&)>& write)
{
    m_result = Result();
    m_result.path = File::ExportPath(fileName);
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        File::Writer out(m_result.path);
        const auto unwritable = [this](const QString& reason) {
            return ExportRefused{QStringLiteral("The file %1 cannot be written: %2")
                                     .arg(QDir::toNativeSeparators(m_result.path), reason)};
        };
        // Asked before the writer is opened, so a target that must not be replaced is refused
        // before the writer gets to work on it.
        if (const QString wrong = dbFileCheck::NewFileRefusal(m_result.path); !wrong.isEmpty())
            throw unwritable(wrong);
        if (!out.open())
            throw unwritable(out.errorString().isEmpty() ? QStringLiteral("it is no file name")
                                                         : out.errorString());
        write(db, out);
        if (!out.commit())
            throw unwritable(out.errorString());
        m_result.completed = true;
    } catch (const ExportRefused& refused) {
        // The writer was never committed: the file keeps its old contents (or stays away).
        m_result.lines = 0;
        m_result.groups = m_result.accounts = m_result.vouchers = 0;
        m_result.cutNames.clear();
        m_result.unwritableNames.clear();
        m_result.notCarried.clear();
        HideBusy();
        DataManager().Information().Message(
            QStringLiteral("The file was not exported; nothing was written.\r\n") + refused.reason,
            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    } catch (...) {
        // The file keeps its old contents (or stays away): nothing was renamed.
        DataManager().Error().ErrorHandler(kObject, procedure);
        return false;
    }
    // Another program knows these masters by the names the file gives: an import of the file
    // into a company that has the full names makes second masters of them.
    QStringList told;
    const auto list = [&told](const QString& heading, const QStringList& names) {
        QList<Fault> listed;
        for (const QString& name : names)
            listed.append({0, name});
        if (!names.isEmpty())
            told << File::FaultText(heading, listed);
    };
    list(QStringLiteral("The file was exported, but these names are longer than their fields and were cut; "
                        "the file knows them by their first characters:"),
         m_result.cutNames);
    list(QStringLiteral("The file was exported, but these names hold characters its code page (Windows-1252) "
                        "lacks, written as \"?\":"),
         m_result.unwritableNames);
    // Long names and names with unwritable characters are told in one message, so the user has a
    // single window to close.
    if (!told.isEmpty()) {
        HideBusy();
        DataManager().Information().Message(told.join(QStringLiteral("\r\n\r\n")), clsInformation::IconWarning,
                                            clsInformation::StyleOk);
    }
    return true;
}

bool clsTallyImportData::ExportMasters(const QString& strFileName, bool bIncludeOpeing, quint8 btMasterType)
{
    return Export(QStringLiteral("ExportMasters"), strFileName, [&](dbConnection* db, File::Writer& out) {
        const clsCompany* company = OpenCompany();
        // Written into each account's line as the end of the financial year; without an open
        // company it is an invalid date.
        const QDate yearEnd = company ? company->FinYearTo() : QDate();
        // The profit and loss group and everything under it stay behind.
        const QString profitAndLoss = MasterObject().GetMasterCodeString(
            kGroup, DataManager().Constants().ACCOUNT_GROUP_PROFIT_AND_LOSS());
        QString where = btMasterType == 0 ? QStringLiteral("M1.MasterType IN (1, 2)")
                                          : QStringLiteral("M1.MasterType = ?");
        // The values are bound in the order of their marks in the finished statement. The year and
        // the opening kind stand in the join, ahead of the WHERE clause, so they come first, then
        // the master type, then the two ends of the range.
        QVariantList params{clsMaster::CurrentYear(), clsMasterRecord::OpeningKind()};
        if (btMasterType != 0)
            params << int(btMasterType);
        // The code string of a group is a path, and the rows below the group lie in the range from
        // that path up to RangeEnd, which is itself excluded. When there is no valid path the
        // condition is left out and no row is held back.
        if (CodeString::IsPath(profitAndLoss)) {
            where += QStringLiteral(" AND NOT (M1.CodeString >= ? AND M1.CodeString < ?)");
            params << profitAndLoss << CodeString::RangeEnd(profitAndLoss);
        }
        // The outer joins keep masters that have no parent, no address row or no opening row for
        // the year. Sorting by the code string puts a group before what lies under it, the order
        // in which WriteMasters needs to find the lines.
        auto rs = db->query(
            QStringLiteral(
                "SELECT M1.MasterType, M1.Name, M1.Alias, M2.Name, M2.Alias, A.S21, A.S22, A.S23, A.S24, "
                "A.S4, A.S3, T.D1 FROM ((Master AS M1 LEFT JOIN Master AS M2 ON M1.ParentGrp = M2.Code) "
                "LEFT JOIN MasterAddressInfo AS A ON A.MasterCode = M1.Code) "
                "LEFT JOIN Trans21 AS T ON (T.MasterCode = M1.Code AND T.S1 = ? AND T.S2 = ?) WHERE ") +
                where + QStringLiteral(" ORDER BY M1.CodeString"),
            params, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const bool group = rs->intValue(0) == kGroup;
            File::Line line;
            const QString name = rs->textValue(1);
            // The parent goes into two fields of the line, but it is checked by ExportName once.
            // The address texts and tax numbers are set without that check, so no warning is given
            // for them.
            line.set(File::Master::Kind, group ? QStringLiteral("G") : QStringLiteral("L"))
                .set(File::Master::Name, ExportName(File::Master::Name, name))
                .set(File::Master::Parent, ExportName(File::Master::Parent, rs->textValue(3)))
                .set(File::Master::Address1, rs->textValue(5))
                .set(File::Master::Address2, rs->textValue(6))
                .set(File::Master::Address3, rs->textValue(7))
                .set(File::Master::Address4, rs->textValue(8))
                .set(File::Master::ITPAN, rs->textValue(9))
                .set(File::Master::TIN, rs->textValue(10))
                .set(File::Master::ParentAgain, rs->textValue(3));
            // Alias, parent's alias, opening balance, the constant and the date belong to account
            // lines. With opening balances excluded the field still gets an amount, namely zero.
            if (!group) {
                line.set(File::Master::Alias, ExportName(File::Master::Alias, rs->textValue(2)))
                    .set(File::Master::ParentAlias, ExportName(File::Master::ParentAlias, rs->textValue(4)))
                    .set(File::Master::Opening,
                         ExportAmount(File::Master::Opening, bIncludeOpeing ? rs->doubleValue(11) : 0.0, [&name] {
                             return QStringLiteral("the opening balance of the account \"%1\"").arg(name.trimmed());
                         }))
                    .set(File::Master::Constant, QStringLiteral("0.00"))
                    .set(File::Master::YearEnd, File::Date(yearEnd));
            }
            out.write(line.text());
            ++(group ? m_result.groups : m_result.accounts);
            if (++m_result.lines % 1000 == 0)
                StepBusy(QStringLiteral("Export Master Names ... %1").arg(m_result.lines));
        }
        // Counted over the whole Master table, whatever type was asked for, to tell the user how
        // much of the company this kind of file leaves behind.
        const qint64 others =
            db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType NOT IN (?, ?)"), {kGroup, kAccount})
                .toLongLong();
        if (others)
            m_result.notCarried << QStringLiteral("Not carried by the file, which holds account groups and accounts "
                                                  "only : %1 other master(s) (items and their stock, units, sale and "
                                                  "purchase types and the like)")
                                       .arg(others);
    });
}

bool clsTallyImportData::ExportVouchers(const QString& strFileName, bool btExportPrevious,
                                        quint8 btVoucherType, const QString& CashSaleAccount,
                                        const QString& CashPurchaseAcc, const QDate& dtStartingDate,
                                        const QDate& dtEndingDate, bool bSaleAsRcpt, bool bPurcAsPymt)
{
    Q_UNUSED(btExportPrevious);
    return Export(QStringLiteral("ExportVouchers"), strFileName, [&](dbConnection* db, File::Writer& out) {
        // Tells Summary to count vouchers instead of groups and accounts.
        m_result.dayBook = true;
        const QString cashPath = MasterObject().GetMasterCodeString(
            kGroup, DataManager().Constants().ACCOUNT_GROUP_CASH_IN_HAND());
        QString where = QStringLiteral("T2.VchDate >= ? AND T2.VchDate <= ? AND T2.RecType = ?");
        // NoteDayBookLeftBehind reads this list by position: the two dates first, then the record
        // type, then the voucher type when there is a fourth value. A new parameter must not be
        // put between them.
        QVariantList params{dtStartingDate, dtEndingDate, modVoucherPosting::RecLedger};
        if (btVoucherType != 0) {
            where += QStringLiteral(" AND T1.VchType = ?");
            params << int(btVoucherType);
        }
        // The voucher's number from the voucher (the lines hold the same): the lines' index
        // then answers for them without their rows. With what the summary counts of each
        // voucher written: whether it has a sale or purchase type.
        auto rs = db->query(
            QStringLiteral(
                "SELECT T2.VchCode, T2.VchDate, T2.VchType, T1.VchNo, M.Name, M.CodeString, T2.Value1, "
                "T1.Narration1, T1.Narration2, (T1.VchType IN (2, 3, 9, 10) AND T1.CM1 <> 0) FROM (Trans2 AS T2 "
                "INNER JOIN Master AS M ON T2.MasterCode1 = M.Code) "
                "INNER JOIN Trans1 AS T1 ON T2.VchCode = T1.VchCode WHERE ") +
                where +
                QStringLiteral(
                    " ORDER BY T2.VchDate, T2.VchType, T1.AutoVchNo, T1.VchNo, T2.VchCode, T2.SrNumber"),
            params, dbCursor::ForwardOnly);

        // One posting, held back until its voucher is complete, since the line to be written first
        // may depend on the second row.
        struct Row
        {
            QDate date;
            int type = 0;
            QString number;
            QString account;
            bool cash = false;
            double amount = 0;
            QString narration;
        };
        std::vector<Row> rows;
        // The number of the voucher within the file, counted from 1; all lines of a voucher carry
        // the same one.
        qint64 running = 0;
        // The vouchers written under a kind other than their own type's, by type.
        QMap<int, int> rewritten;
        // Every voucher written, by its code, and whether it has a sale or purchase type.
        std::vector<Written> written;
        // The accounts' names as the file has them, each looked at (and noted when cut) once.
        QHash<QString, QString> names;
        auto accountName = [&](const QString& account) {
            auto at = names.constFind(account);
            if (at == names.cend())
                at = names.insert(account, ExportName(File::DayBook::Account, account));
            return *at;
        };
        auto PostingAmount = [](const Row& row, const QString& account) {
            // The posting is described only for the message of an amount too wide.
            return ExportAmount(File::DayBook::Amount, row.amount, [&] {
                return QStringLiteral("the posting to \"%1\" in voucher %2 of %3")
                    .arg(account.trimmed(), row.number.trimmed(), row.date.toString(QStringLiteral("dd-MM-yyyy")));
            });
        };
        // The first line of a voucher. Its date is what makes the import open a new voucher. The
        // voucher number goes into both the number and the reference field, and the import takes
        // the reference first, so it gets the same number either way.
        auto headLine = [&](const Row& row, const QString& kind, const QString& account) {
            File::Line line;
            line.set(File::DayBook::Running, File::Running(running))
                .set(File::DayBook::Date, File::Date(row.date))
                .set(File::DayBook::Kind, kind)
                .set(File::DayBook::Number, row.number)
                .set(File::DayBook::Reference, row.number)
                .set(File::DayBook::Account, accountName(account))
                .set(File::DayBook::Amount, PostingAmount(row, account))
                .set(File::DayBook::Zero, QStringLiteral("0"))
                .set(File::DayBook::Narration, row.narration);
            out.write(line.text());
            ++m_result.lines;
        };
        // A further posting of the same voucher. It has no date and no kind, and the missing date
        // is how the import knows that the line belongs to the voucher above.
        auto ledgerLine = [&](const Row& row, const QString& account) {
            File::Line line;
            line.set(File::DayBook::Running, File::Running(running))
                .set(File::DayBook::Account, accountName(account))
                .set(File::DayBook::Amount, PostingAmount(row, account))
                .set(File::DayBook::Zero, QStringLiteral("0"));
            out.write(line.text());
            ++m_result.lines;
        };
        // A further posting's name: a cash posting of a sale or purchase under the name given for it.
        auto ledgerName = [&](const Row& row) {
            // Without a name given for cash sales or purchases the posting keeps the name of its
            // own account.
            const QString kind = KindOfType(row.type);
            if (row.cash && kind == QLatin1String("Sale") && !CashSaleAccount.isEmpty())
                return CashSaleAccount;
            if (row.cash && kind == QLatin1String("Purc") && !CashPurchaseAcc.isEmpty())
                return CashPurchaseAcc;
            return row.account;
        };
        // One voucher at a time, so that a voucher's rows are all known before its first line.
        auto writeVoucher = [&]() {
            // Nothing has been gathered when the first row arrives, nor at the end of a query
            // without rows.
            if (rows.empty())
                return;
            ++running;
            const Row& first = rows.front();
            QString kind = KindOfType(first.type);
            // A voucher of a type the file has no kind for would be passed over by the import
            // and its postings lost: a journal keeps them. Returns go as notes; both are told.
            const bool returned = first.type == 3 || first.type == 29 || first.type == 10 || first.type == 30;
            if (kind.trimmed().isEmpty())
                kind = QStringLiteral("Jrnl");
            // Type 3 goes out as "C/N " and is counted although that is its own kind, because it
            // is a return; type 18 has the same kind and is not counted. A type without a kind is
            // counted because it has just become a journal.
            if (returned || kind != KindOfType(first.type))
                ++rewritten[first.type];
            const bool sale = kind == QLatin1String("Sale");
            const bool purchase = kind == QLatin1String("Purc");
            // Applies when the first row is the cash posting and there is another row to take the
            // head line.
            const bool asTransfer =
                first.cash && rows.size() >= 2 && ((sale && bSaleAsRcpt) || (purchase && bPurcAsPymt));
            if (asTransfer) {
                // The head line posts the second row; the cash row closes the voucher.
                const QString cashName = sale ? CashSaleAccount : CashPurchaseAcc;
                // A sale has the rows Cash -500 and Sales 500. Written as a receipt, its head line
                // is "Rcpt" with Sales 500, and the line with Cash -500 follows. Amounts and signs
                // stay as they are, only the order and the kind change, so the voucher still
                // balances.
                headLine(rows[1], sale ? QStringLiteral("Rcpt") : QStringLiteral("Pymt"), rows[1].account);
                for (std::size_t i = 2; i < rows.size(); ++i)
                    ledgerLine(rows[i], ledgerName(rows[i]));
                ledgerLine(first, cashName.isEmpty() ? first.account : cashName);
            } else {
                QString account = first.account;
                // The given cash name is used here only when the sale or purchase is not to be
                // written as a receipt or payment. Where that was asked but the voucher has a
                // single row, the row keeps the name of its account.
                if (first.cash && sale && !bSaleAsRcpt && !CashSaleAccount.isEmpty())
                    account = CashSaleAccount;
                else if (first.cash && purchase && !bPurcAsPymt && !CashPurchaseAcc.isEmpty())
                    account = CashPurchaseAcc;
                headLine(first, kind, account);
                for (std::size_t i = 1; i < rows.size(); ++i)
                    ledgerLine(rows[i], ledgerName(rows[i]));
            }
            // This has to wait until the lines are written, because first refers to an element of
            // rows.
            rows.clear();
            m_result.vouchers = int(running);
            if (running % 1000 == 0)
                StepBusy(QStringLiteral("Export Vouchers ... %1").arg(running));
        };
        // 0 stands for no voucher yet, so the first row of the query counts as the start of one.
        qint64 voucher = 0;
        QString number;
        QString narration;
        const bool cashKnown = CodeString::IsPath(cashPath);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const qint64 code = rs->intValue(0);
            // What comes from the voucher is read at its first line.
            if (code != voucher) {
                // A new code means that the voucher before it is complete; it is written before
                // the details of the new one are read.
                writeVoucher();
                voucher = code;
                written.push_back({code, rs->intValue(9) != 0});
                number = rs->textValue(3);
                narration = rs->textValue(7) + QLatin1Char(' ') + rs->textValue(8);
            }
            Row row;
            row.date = rs->dateValue(1);
            row.type = int(rs->intValue(2));
            row.number = number;
            row.account = rs->textValue(4);
            // An account is cash when it lies under the cash-in-hand group. If that group has no
            // valid path no posting counts as cash, and the special treatment of cash sales and
            // purchases does not apply.
            row.cash = cashKnown && CodeString::Within(rs->textValue(5), cashPath);
            row.amount = rs->doubleValue(6);
            row.narration = narration;
            rows.push_back(std::move(row));
        }
        // The last voucher has no following row to set off its writing.
        writeVoucher();
        // Runs before Export commits the file, so an exception in these counts keeps the file from
        // being written.
        NoteDayBookLeftBehind(*db, params, rewritten, written);
    });
}

// Adds to notCarried what the file could not hold: returns and journals written in place of other
// types, item lines, sale and purchase types, and vouchers with no account postings. It expects
// the parameter list of ExportVouchers in its own order, and it sorts written and removes its
// duplicates in place.
void clsTallyImportData::NoteDayBookLeftBehind(dbConnection& db, const QVariantList& params,
                                              const QMap<int, int>& rewritten, std::vector<Written>& written)
{
    const auto typeName = [](int type) {
        const QString name = modGloble::VoucherTypeNameOrEmpty(type);
        return name.isEmpty() ? QStringLiteral("type %1").arg(type) : name;
    };
    // Two vouchers of one type and one of another give "3 (first type 2, second type 1)", with the
    // names of the types and in the order of their numbers.
    const auto byType = [&](const QMap<int, int>& counts) {
        QStringList parts;
        int total = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            parts << QStringLiteral("%1 %2").arg(typeName(it.key())).arg(it.value());
            total += it.value();
        }
        return QStringLiteral("%1 (%2)").arg(total).arg(parts.join(QStringLiteral(", ")));
    };
    QMap<int, int> notes;
    QMap<int, int> journals;
    // A type whose kind is blank can only have been written as a journal; the rest of the map are
    // the returns.
    for (auto it = rewritten.begin(); it != rewritten.end(); ++it)
        (KindOfType(it.key()).trimmed().isEmpty() ? journals : notes).insert(it.key(), it.value());
    if (!notes.isEmpty())
        m_result.notCarried << QStringLiteral("Returns written as credit notes (sales) and debit notes "
                                              "(purchases) : %1")
                                   .arg(byType(notes));
    if (!journals.isEmpty())
        m_result.notCarried << QStringLiteral("Written as journals, the file having no kind for them : %1")
                                   .arg(byType(journals));
    // A voucher whose lines do not follow one another in the export's order is written as
    // more than one; it is counted once.
    std::sort(written.begin(), written.end(), [](const Written& a, const Written& b) { return a.code < b.code; });
    written.erase(std::unique(written.begin(), written.end(),
                              [](const Written& a, const Written& b) { return a.code == b.code; }),
                  written.end());
    // A binary search, which is right only because the list was sorted by code just above.
    const auto isWritten = [&written](qint64 code) {
        const auto at = std::lower_bound(written.begin(), written.end(), code,
                                         [](const Written& w, qint64 c) { return w.code < c; });
        return at != written.end() && at->code == code;
    };
    // The vouchers with item lines (of any date), of those written.
    qint64 items = 0;
    auto stock = db.query(QStringLiteral("SELECT DISTINCT VchCode FROM Trans2 WHERE RecType IN (?, ?)"),
                          {modVoucherPosting::RecStock, modVoucherPosting::RecApprovalAdjustment},
                          dbCursor::ForwardOnly);
    for (; !stock->isEOF(); stock->MoveNext())
        if (isWritten(stock->intValue(0)))
            ++items;
    const qint64 types =
        std::count_if(written.begin(), written.end(), [](const Written& w) { return w.typed; });
    if (items)
        m_result.notCarried << QStringLiteral("Not carried by the file, which holds account postings only : the item "
                                              "lines and stock of %1 voucher(s)")
                                   .arg(items);
    if (types)
        m_result.notCarried << QStringLiteral("Not carried by the file : the sale and purchase types of %1 voucher(s)")
                                   .arg(types);
    // The vouchers of the range that have no account postings are not in the file at all: of
    // those of the range not written, the ones without an account posting of any date.
    QString range = QStringLiteral("VchDate >= ? AND VchDate <= ?");
    QVariantList rangeParams{params.value(0), params.value(1)};
    // Repeats the export's filter by voucher type, when there was one, so that vouchers the user
    // did not ask for are not reported as left out.
    if (params.size() > 3) {
        range += QStringLiteral(" AND VchType = ?");
        rangeParams << params.value(3);
    }
    QMap<int, int> without;
    auto rs = db.query(QStringLiteral("SELECT VchCode, VchType FROM Trans1 WHERE ") + range, rangeParams,
                       dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        const qint64 code = rs->intValue(0);
        // Whatever is in the file needs no further query; the lookup below is made for the
        // remaining vouchers alone.
        if (isWritten(code))
            continue;
        const bool posted = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Trans2 WHERE VchCode = ? AND "
                                                     "RecType = ?)"),
                                      {code, modVoucherPosting::RecLedger})
                                .toLongLong() != 0;
        // A voucher that has account postings somewhere but was not written, for example because
        // they carry a date outside the range, is not counted here: the note speaks of vouchers
        // without such postings.
        if (!posted)
            ++without[int(rs->intValue(1))];
    }
    if (!without.isEmpty())
        m_result.notCarried << QStringLiteral("Left out, having no account postings : %1").arg(byType(without));
}
