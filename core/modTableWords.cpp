/*
 * Turns a table name into the plural words a message uses for its rows. The lookup goes through
 * one hash that is filled on the first call and only read afterwards.
 */
#include "modTableWords.h"

#include <QHash>

QString modTableWords::RowsOf(const QString& table)
{
    // A function-local static is initialised once even when several threads call at the same time,
    // and since it is const the later lookups need no lock.
    static const QHash<QString, QString> words = [] {
        const char* const pairs[][2] = {
            {"company_master", "company details"},
            {"user_master", "users"},
            {"vchmaster", "voucher kinds"},
            {"master", "masters"},
            {"masteraddressinfo", "addresses of masters"},
            {"stdnarr", "standard narrations"},
            {"finyear", "financial years"},
            {"excise", "excise entries"},
            {"trans1", "vouchers"},
            {"trans2", "voucher lines"},
            {"vchotherinfo", "dispatch details of vouchers"},
            {"trans8", "sales tax form vouchers"},
            {"trans9", "bills of sales tax forms"},
            {"billingdet", "billing parties of invoices"},
            {"trans3", "bill and order references"},
            {"trans21", "opening and monthly balances"},
            {"trans22", "opening stock by shade and size"},
            {"login", "log-ins"},
            {"detailinfo", "text lines of masters and vouchers"},
            {"itemserialdetail", "item serial numbers"},
            {"temp", "report working rows"},
            {"exise_detail", "excise register entries"},
            {"entry_config", "remembered entries"},
            {"config", "settings"},
            {"config1", "label settings"},
            {"gridconfig", "grid layouts"},
            {"printconfig", "print settings"},
            {"docformat", "document formats"},
            {"keyshortcut", "key shortcuts"},
        };
        QHash<QString, QString> made;
        // Keys must be written in lower case in the list above, because the lookup lowers the name
        // it is given; a key with a capital would never be found. If a key stood there twice, the
        // later entry would win.
        for (const auto& pair : pairs)
            made.insert(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
        return made;
    }();
    // "Trans1" is looked up as "trans1" and gives "vouchers"; an empty name gives "other records".
    return words.value(table.toLower(), QStringLiteral("other records"));
}
