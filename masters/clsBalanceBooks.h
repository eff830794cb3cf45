#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

#include "clsStockValuation.h"

class clsDataManager;
class dbConnection;

// The balance books of the open company's working year: the rewrite of the monthly balance
// rows from the ledger and stock rows, and the carry-forward into a new year. The hub's
// RewriteBooks and CreateNewYearBooks run these (see InstallMasters).
//
// The rewrite and the whole carry-forward are each one group transaction: all of their rows
// or none, so a failure never loses the old rows or the openings, and another copy's save
// never comes between their steps.
class clsBalanceBooks
{
public:
    // The profit (positive) or loss of the working year up to a date. Until the final
    // accounts provide theirs, the books use their own reading of the ledger.
    using ProfitProvider = std::function<double(const QDate& EndingDate)>;

    // Rebuilds the working year's opening-and-month, debit and credit rows of accounts and
    // the item rows, and adds the missing blank address rows. True when it was all written.
    bool RewriteBooks();
    // Creates the new year's empty rows and, with bBalanceForward, carries the closing
    // balances (and, on the user's answer, the stock: each item's closing quantity and value,
    // centre by centre, shade and size by size) of the working year into year lngYearCode,
    // which must follow the working year. Run again, it replaces what it carried. All of it,
    // with what alsoWrite writes, is one change (clsDataManager::WriteWhole): true when it was
    // written, false when nothing was.
    bool CreateNewYearBooks(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                            const std::function<void(dbConnection&)>& alsoWrite = {});

    // The year's profit as the final accounts define it: the revenue accounts' ledger
    // balance, plus opening less closing stock of the stock-in-hand accounts, plus the
    // Profit & Loss account's own balance at the year's end.
    static double LedgerProfit(const QDate& EndingDate);
    static void setProfitProvider(ProfitProvider provider);

private:
    struct Year
    {
        QString label;
        QDate from;
        QDate to;
    };
    void rebuild(dbConnection& db, const Year& year, const QString& kind, int masterType, int recType,
                 const QString& signCondition, bool carryOpening, bool excludeStock);
    // What each item carries into the new year: its opening value, the value of the goods it
    // holds and, valued by FIFO or LIFO, the layers of those goods (oldest first).
    struct Carried
    {
        double value = 0;
        double heldValue = 0;
        double heldQty = 0;
        std::vector<clsStockValuation::Layer> layers;
        std::vector<clsStockValuation::LayerPlace> places;
    };
    using ItemValues = std::unordered_map<qint32, Carried>;
    void transferStockDetail(dbConnection& db, const QString& newYear, const QString& oldYear,
                             const ItemValues& values);
    void transferShadeSizeDetail(dbConnection& db, const QString& newYear, const QString& oldYear, const Year& year,
                                 const ItemValues& values);
    void carryAccounts(dbConnection& db, const QString& newYear, const QString& oldYear);
    // The carry-forward's steps, inside the caller's transaction; throws what fails.
    void CarryForward(dbConnection& db, long lngYearCode, bool bBalanceForward, bool bStockTransfer,
                      bool bCreateNewBooks);
    void addMissingRows(dbConnection& db, const QString& label, int masterType);
};

// Creates the master look-ups' objects for the hub and installs the rebuild steps in its
// hooks (rewriteBooks, createNewYearBooks).
void InstallMasters(clsDataManager& hub);
