#pragma once
#include "clsMaster.h"

#include <QList>
#include <QStringList>
#include <memory>

class dbRecordset;

// The rows of the master pick lists: the masters of one type that are not discontinued,
// optionally narrowed to a family of account groups and by typed conditions of the caller's
// own. Column 0 is always the text shown and column 1 the master's code; loaders 3 to 6 list
// a master with an alias a second time under the alias.
//
// Loaders 1 to 5 give a read-only record set for the list to show (the caller keeps it
// while the list shows it); loader 6 gives the rows themselves, sorted as the list shows them.
class clsMasterPickList
{
public:
    // Families of account groups (and the salesman employee group).
    enum class Groups {
        All,
        Sales,
        Purchase,
        Tax,
        Sundry,
        SundryCredit,
        Cash,
        Bank,
        SundryCash,
        SundryCashBank,
        AllNotStockInHand,
        AllNotStockSalesPurch,
        NotPlRevenue,
        FixAssIncomeSale,
        FixAssExpensePurchase,
        SalesMan
    };

    // Whether a loader (1 to 6) knows a family.
    static bool Knows(int loader, Groups groups);

    // Loaders 1 to 5; null when the loader does not know the family, a condition is not a
    // plain comparison, or no company is open.
    std::shared_ptr<dbRecordset> Load(int loader, qint32 tMaster, Groups groups = Groups::All,
                                      const clsMaster::Conditions& filter = {});
    // Loader 6: rows of 5 cells (items 6), sorted on the shown text (sizes numerically).
    QList<QStringList> LoadRows(qint32 tMaster, Groups groups = Groups::All, const clsMaster::Conditions& filter = {});

private:
    // The " AND ..." text of the family and the filter, and the values it binds.
    bool condition(int loader, Groups groups, const clsMaster::Conditions& filter, QString& text,
                   QVariantList& params) const;
};
