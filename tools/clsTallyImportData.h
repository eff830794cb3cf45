#pragma once
#include "clsTallyFile.h"
#include "clsTallyXmlGrid.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class clsMasterRecord;
class dbConnection;

// The exchange with Tally 4.5: groups, accounts and their opening balances from and to the
// fixed-width master file, vouchers from and to the day book (layouts: clsTallyFile); the
// same imports from the keyword text of Tally 5.4, and the masters of a Tally XML master
// file, stock masters and opening stock included (clsTallyXmlGrid). The window that asks for
// an import or export makes one object, calls one member and reads LastResult().
//
// An import is one run: the file is read and checked whole first; any fault (a hostile or
// cut file, a malformed amount or date, a voucher that does not balance, a posting to a
// name that is no account, a new account without its group) is told in one message with
// the lines and reasons, logged, and nothing is written. Only then are the masters or
// vouchers written, inside one group transaction: a failure there rolls every row back.
// "Successfully Completed." is logged after a commit only; vouchers written move the company's
// last voucher date (clsCompany::NoteVoucherDate) after the commit.
//
// An export writes its file from one forward-only query, under a temporary name that
// takes the file's name only when the file is complete; a file it cannot write is told, with
// the reason, and nothing is written.
class clsTallyImportData
{
public:
    // The option for records that already exist.
    enum ExistingOption
    {
        // Masters: add the opening balance to the account's; vouchers: import anyway.
        Combine = 1,
        Ignore = 2,
        Modify = 3,
    };

    // What the last call did, for the window to show.
    struct Result
    {
        bool completed = false;
        int added = 0;
        int changed = 0;
        // Records that existed and were left alone under the option.
        int passedOver = 0;
        // Vouchers outside the financial year, before the data-freeze date, of a kind this
        // program does not take.
        int outsideYear = 0;
        int frozen = 0;
        int unlisted = 0;
        // Vouchers an import wrote as account vouchers of sales, purchases and their returns
        // (no sale or purchase type, no item lines), and those whose item lines it did not take.
        int asAccountVouchers = 0;
        int itemLinesLeft = 0;
        // Lines of a master file of no line kind the file has ("G", "L").
        int unknownLines = 0;
        // The vouchers of an XML master file, which it does not take, and the ledgers named only
        // by them that neither the file nor the company has (so none was made).
        int vouchersLeft = 0;
        QStringList voucherLedgersLeft;
        // The lines of an XML file that declares no encoding and is not UTF-8 text, read as
        // Windows-1252 (those holding a character beyond ASCII).
        QList<int> codePageLines;
        // The latest date of the vouchers an import wrote.
        QDate latestVoucher;
        // What an export wrote: its lines, the groups and accounts of a master file, the
        // vouchers of a day book (dayBook).
        qint64 lines = 0;
        int groups = 0;
        int accounts = 0;
        int vouchers = 0;
        bool dayBook = false;
        QString path;
        // Names an export had to cut to their field's width, each once, in the file's order.
        QStringList cutNames;
        // Names with characters the file's code page (Windows-1252) lacks, written with "?".
        QStringList unwritableNames;
        // What an export's file could not carry as it stands in the company (vouchers written
        // under another kind, item lines, types, vouchers or masters left behind), one line
        // each, for the summary.
        QStringList notCarried;
        // The counts as shown to the user; for an export the file written and what it holds.
        QString Summary() const;
    };

    // One master line as read from a file, for the master import step.
    struct MasterLine
    {
        int line = 0;
        bool group = false;
        QString name;
        QString alias;
        QString parent;
        double opening = 0;
        // The account's address as the file gives it; an account of a file without
        // addresses keeps (or gets a blank) address row.
        bool hasAddress = false;
        QString address[4];
        QString additionalName;
        QString incomeTaxNumber; // the PAN, kept in S4
        QString salesTaxNumber;  // the TIN, kept in S3
        // The file gives the PAN (a file without one leaves a stored PAN as it is), and the
        // additional name.
        bool hasIncomeTaxNumber = false;
        bool hasAdditionalName = true;
    };

    // One voucher as read from a file, for the voucher writer.
    struct Posting
    {
        int line = 0;
        QString account;
        double amount = 0;
        long code = 0; // the account, once resolved
    };
    struct Voucher
    {
        int line = 0;
        QString kind;
        int vchType = 0; // 0: a kind this program does not take
        QDate date;
        QString number;
        QString narration1;
        QString narration2;
        QList<Posting> postings;
        // The file gives item lines (inventory entries), which the import does not take.
        bool hasItems = false;
        // The party account of the header (Trans1.MasterCode1), when the file names one.
        QString party;
        long partyCode = 0;
    };

    bool ImportMasters(const QString& strFileName, long lngImportOption);
    bool ImportVouchers(const QString& strFileName, long lngImportOption);
    // The same from the keyword text of Tally 5.4 (clsTallyKeywordLine): groups and accounts
    // with their opening balances and addresses; accounting vouchers of a day book.
    bool ImportMasters54(const QString& strFileName, long lngImportOption);
    bool ImportVouchers54(const QString& strFileName, long lngImportOption);
    // The masters of a Tally XML master file (groups, ledgers, units, stock groups, stock
    // categories and stock items, with the opening balances and stock): the file is read into
    // vsfGrid (LoadDataInGrid), which keeps the rows afterwards for the window to show, then
    // checked and written as the other imports are.
    bool ImportMastersXML(clsTallyXmlGrid& vsfGrid, const QString& strFileName, long lngImportOption);
    // Reads a Tally XML master file into grid (cleared first), one row per master in the
    // file's order; faults name the lines of a file that cannot be read whole as such a file
    // (see clsTallyImportXml.cpp). False with faults.
    static bool LoadDataInGrid(const QString& strFileName, clsTallyXmlGrid& grid,
                               QList<clsTallyFile::Fault>& faults);
    // btMasterType: 0 groups and accounts, 1 groups only, 2 accounts only.
    bool ExportMasters(const QString& strFileName, bool bIncludeOpeing, quint8 btMasterType);
    // btVoucherType 0: every type. btExportPrevious changes nothing: no export is recorded.
    bool ExportVouchers(const QString& strFileName, bool btExportPrevious, quint8 btVoucherType,
                        const QString& CashSaleAccount, const QString& CashPurchaseAcc,
                        const QDate& dtStartingDate, const QDate& dtEndingDate, bool bSaleAsRcpt,
                        bool bPurcAsPymt);

    // The opening figures of a master (masterType 2, an account: its balance; 6, an item: its
    // quantity amount; both: the second opening figure, an item's value, D15 of the row):
    // mode 0 sets them, mode 1 adds to them, through the master's own save (the year's opening
    // row and its running total move together, and an account's D1 with them); an account
    // under the stock-in-hand group keeps the D15 of a row it already has. True only when the
    // year's opening row was made here; after an update false. `failed` (when given) tells
    // whether anything could not be written.
    bool SaveOpeningBalance(int masterType, long code, double amount, double value, int mode, bool* failed = nullptr);

    const Result& LastResult() const { return m_result; }

    // The day book's voucher kinds: the kind written for a voucher type (four blanks for a
    // type without one; a sales return is a credit note, a purchase return a debit note), and
    // the type a kind is imported as (0 for none). The export writes a voucher of a type
    // without a kind as a journal.
    static QString KindOfType(int vchType);
    static int TypeOfKind(const QString& kind);
    // The logs, in the program folder.
    static QString LogPath(const QString& name);

    // ---- the steps the imports share ---------------------------------------------------
    // The masters of lines into the open company under the option; faults (a new account
    // whose group is missing, a save refused) are added to faults. Call inside the run's
    // transaction; false when anything failed (the caller rolls back).
    bool WriteMasters(dbConnection& db, const QList<MasterLine>& lines, long option,
                      QList<clsTallyFile::Fault>& faults);
    // Resolves every posting's account (an account of the company by name or alias); a name
    // that is no account is a fault.
    bool ResolveAccounts(dbConnection& db, QList<Voucher>& vouchers, QList<clsTallyFile::Fault>& faults);
    // Checks that every voucher of a taken kind has postings summing to zero at the paisa.
    static void CheckBalanced(const QList<Voucher>& vouchers, QList<clsTallyFile::Fault>& faults);
    // Writes the vouchers under the option inside the run's transaction (counts in
    // LastResult); throws on a failed statement. A voucher that may not be replaced (its excise
    // register entry may not go) is added to faults, and the writing ends there.
    void WriteVouchers(dbConnection& db, const QList<Voucher>& vouchers, long option,
                       QList<clsTallyFile::Fault>& faults);
    // The stock masters of an XML grid (rows "U" units, "S" stock groups, "C" stock
    // categories, "I" items with their opening stock) under the option; other rows are left
    // alone. Faults are added to faults, each naming its row's line. Call inside the run's
    // transaction; false when anything failed (the caller rolls back).
    bool WriteStockMasters(dbConnection& db, const clsTallyXmlGrid& grid, long option,
                           QList<clsTallyFile::Fault>& faults);

private:
    // What becomes of a master of a file that names existing (0: none) under the option;
    // only masters with opening figures (combines) combine.
    enum class MasterStep
    {
        Add,
        Modify,
        Combine,
        PassOver,
    };
    static MasterStep StepOf(long existing, long option, bool combines);
    // Loads a master for a change of its own (existing, its code), or readies a new one (0).
    // False when the master cannot be loaded.
    static bool Begin(clsMasterRecord& record, long existing);
    // Saves the group of a line (groupType 1 account group, 5 item group) under parent:
    // existing (its code) modified, else a new one. Its code; 0 after adding a fault.
    long SaveGroup(int groupType, const MasterLine& line, long existing, long parent,
                   QList<clsTallyFile::Fault>& faults);
    // The lines with every group after the group of the file it lies under, so that every
    // parent is found whatever the file's order; the other lines follow. A ring of groups
    // that are each other's parents is a fault.
    static QList<MasterLine> ParentsFirst(const QList<MasterLine>& lines, QList<clsTallyFile::Fault>& faults);
    // Whether a parent names the top of Tally's tree ("Primary", which Tally writes after the
    // mark of its reserved names) rather than a group the company may have.
    static bool NamesTallyTop(const QString& parent);
    // The fault of an opening figure that, combined with the one stored, would make one the
    // company cannot keep as it is (why: clsTallyFile::SumFault's words): whose it is, the
    // figure's name, the stored and given figures written with decimals, and their sum as written.
    static QString CombinedFault(const QString& whose, const QString& figure, double stored, double given,
                                 const QString& combined, int decimals, const QString& why);
    // Runs write inside one group transaction after the checks; reports faults or failure.
    bool Run(const QString& procedure, const QString& logName, bool appendLog, const QString& heading,
             const QList<clsTallyFile::Fault>& readFaults,
             const std::function<bool(dbConnection&, QList<clsTallyFile::Fault>&)>& write);
    // Writes an export's file through write under the file-name rule, completed or not at all.
    // An amount too wide for its field refuses the whole export (no file is written); names
    // cut to their field are told once the file is written.
    bool Export(const QString& procedure, const QString& fileName,
                const std::function<void(dbConnection*, clsTallyFile::Writer&)>& write);
    // A voucher a day book wrote: its code and whether it has a sale or purchase type.
    struct Written
    {
        qint64 code = 0;
        bool typed = false;
    };
    // The summary's lines of what a day book of the range (params: the export's selection of
    // postings, from and to date, record type, voucher type when one) leaves behind: the
    // vouchers written under another kind, the item lines and types of those written (in any
    // order, as the export's pass met them), the vouchers without account postings.
    void NoteDayBookLeftBehind(dbConnection& db, const QVariantList& params, const QMap<int, int>& rewritten,
                               std::vector<Written>& written);
    // A name for a field of an export, noted in the result when the field cuts it.
    QString ExportName(const clsTallyFile::Field& field, const QString& name);
    // An amount's text for a field of an export; one too wide for it refuses the export, and
    // whose it is (a master, a voucher's posting) is told.
    static QString ExportAmount(const clsTallyFile::Field& field, double amount,
                                const std::function<QString()>& whose);
    void Refuse(const QString& logName, bool appendLog, const QString& heading,
                const QList<clsTallyFile::Fault>& faults);
    static void WriteLog(const QString& logName, bool append, const QStringList& lines);
    static QString UserName();
    // Reads the file whole (clsTallyFile::ReadLines) and hands each line to take with its
    // number, counted from 1; nothing when the file is refused. The lines read.
    static QStringList ReadEach(const QString& path, QList<clsTallyFile::Fault>& faults,
                                const std::function<void(int, const QString&)>& take,
                                int longest = clsTallyFile::LongestLine);
    // A fault for each text of a master or voucher of a file that its column cannot keep as it
    // stands: one holding a control character (a tab, a line break ...), or one longer than the
    // column, naming the field, its length and whose it is; nothing is ever cut to fit.
    static void MasterTexts(dbConnection& db, const MasterLine& line, QList<clsTallyFile::Fault>& faults);
    static void VoucherTexts(dbConnection& db, const Voucher& voucher, QList<clsTallyFile::Fault>& faults);
    // A fault for each of the texts of a file's line that holds a control character (a tab,
    // a line break ...), which no stored name or narration may hold; each text named by what.
    static void NoControlCharacters(int line, std::initializer_list<std::pair<const char*, QString>> texts,
                                    QList<clsTallyFile::Fault>& faults);
    // The log's heading of a run: what it did, from which file, when and by whom.
    static QString LogHeading(const char* what, const QString& path);

    Result m_result;
};
