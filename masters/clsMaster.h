#pragma once
#include "clsSmartSQL.h"

#include <QDate>
#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class dbConnection;

// The look-up object of the whole program: one field of a row, a master's code, name or
// code path, whether a master name or voucher number is taken, whether a master lies under
// a group, closing balances and the monthly balance rows that postings keep current.
//
// It keeps nothing between calls. With no company open every look-up answers as if no row
// matched. Values from users reach the statements only as bound or quoted values; the
// members that take condition text are for the program's own constant conditions.
class clsMaster
{
public:
    // One condition of the typed forms: column, operator (clsSmartSQL::Operator) and value.
    struct Condition
    {
        QString column;
        QVariant value;
        int op = clsSmartSQL::OpEqual;
    };
    using Conditions = QList<Condition>;
    // One ordering column of the typed look-up.
    struct OrderBy
    {
        QString column;
        bool descending = false;
    };
    // A name to show in a master list: Name1 the text shown (name or alias), AliasName the
    // master's own name.
    struct NameEntry
    {
        qint32 Code = 0;
        QString Name1;
        QString AliasName;
    };

    // ---- look-ups ------------------------------------------------------------------------
    // The code of the master of that type whose name or alias is strName; 0 when none.
    qint32 GetMasterCode(qint32 Master, const QString& strName);
    // The name of the master of that code and type; "" when none.
    QString GetMasterName(qint32 Master, qint32 lngCode);
    // Every master of the type under its name and, right after it, under its alias; nothing
    // when the type has no master.
    std::optional<QList<NameEntry>> LoadMasterName(qint32 Master);
    // The code path (CodeString) of the master of that code and type; "" when none.
    QString GetMasterCodeString(qint32 Master, qint32 lngMasterCode);
    // The stored CodeString of the master of that type and code; invalid when there is none.
    // Asked in every master save (its parent's path): one kept statement, no built text.
    QVariant StoredCodeString(qint32 masterType, qint64 code);

    // The value of one field of the first row meeting every condition (in the given order);
    // an invalid QVariant when no row matches. Table, field and order columns are the
    // program's own names and are refused (invalid result) when they are not plain names.
    QVariant GetCustomFieldValue(const QString& strTableName, const QString& strFieldName, const Conditions& where,
                                 const QList<OrderBy>& order = {});
    // The older form: with Value given, strWhere is a column compared with it; without, a
    // condition written by the program itself. strOrderClause likewise, whole (" Order By X Desc") or its columns alone.
    QVariant GetCustomFieldValue(const QString& strTableName, const QString& strFieldName, const QString& strWhere,
                                 const std::optional<QVariant>& Value = std::nullopt,
                                 const QString& strOrderClause = QString());

    // The code of the master of the type that already has this name or alias (trimmed, any
    // letter case); 0 when the name is free or blank.
    qint32 ValidMasterName(qint32 tMasterType, const QString& strName);
    // The code of a voucher of the open year that already has this number (per series when
    // the company numbers vouchers by series); 0 when the number is free.
    qint32 ValidVoucherNumber(qint32 VchType, qint32 lngSeriesCode, const QString& strVoucherNumber);

    // ---- changes -------------------------------------------------------------------------
    // Sets one column in the rows meeting every condition; refused without a condition.
    bool Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                const Conditions& where);
    // The older form (see clsDataManager::Update).
    bool Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                const QString& strWhereClause, const std::optional<QVariant>& Value = std::nullopt);
    // Deletes the rows meeting every condition; refused without a condition.
    bool Delete(const QString& strTableName, const Conditions& where);
    // The older form (see clsDataManager::Delete).
    bool Delete(const QString& strTableName, const QString& strFieldName, const QVariant& DeleteValue,
                const QString& strWhereClause);

    // Whether the master lies under the group (or is the group): its code path begins with
    // the group's. An unknown group or master holds nothing.
    bool MasterInGroup(qint32 lngGroupCode, qint32 lngMasterCode);

    // ---- closing balances ------------------------------------------------------------------
    // Balance of one master at EndingDate: the open year's opening plus the rows of RecType
    // from StartingDate (the year's first day when left out) to EndingDate. An ending date
    // text that is no date ("31/02/2008", "") gives 0.
    double GetClosingBalance2(int RecType, qint32 MasterCode, const QDate& EndingDate,
                              const QDate& StartingDate = QDate());
    double GetClosingBalance2(int RecType, qint32 MasterCode, const QString& EndingDate,
                              const QDate& StartingDate = QDate());
    double GetClosingBalance1(int RecType, qint32 Master, const QString& MasterName, const QString& EndingDate,
                              const QDate& StartingDate = QDate());
    // The stock of an item kept in one material centre at EndingDate: its opening stock laid in
    // that centre this year and its stock rows of RecType there from the year's first day. An
    // ending date text that is no date gives 0.
    double GetCentreStock(int RecType, qint32 ItemCode, qint32 CentreCode, const QString& EndingDate);
    // GetClosingBalance2 from the year's first day of every master on the rows of one voucher,
    // read together: a voucher of many lines is opened without two look-ups a line. Empty
    // for an ending date text that is no date, and after a failure (reported).
    QHash<qint32, double> GetClosingBalancesOfVoucher(int RecType, qint32 VchCode, const QString& EndingDate);
    // The same for every master under a group, the group included; an unknown group or an
    // empty group name gives 0.
    double GetClosingGroup2(int RecType, qint32 GroupCode, const QDate& EndingDate,
                            const QDate& StartingDate = QDate());
    double GetClosingGroup1(int RecType, qint32 Group, const QString& GroupName, const QDate& EndingDate,
                            const QDate& StartingDate = QDate());
    // Sum of the voucher's ledger rows of accounts under the code path.
    double GetVoucherAccBalance(qint32 lngVchCode, const QString& strGroupString);

    // ---- monthly balances ------------------------------------------------------------------
    // Adds the amount to the month of the date and to the total of the master's opening row
    // of that financial year, creating the row when missing. Runs in the caller's group
    // transaction when one is open; throws on failure, so that the caller's save fails.
    void UpdateMonthlyBalance(qint32 lngAccountCode, const QDate& dtVchDate, double dblAmount);
    // Posts (bPost) or takes out the ledger rows (RecType 1 only; rows of cancelled vouchers
    // never count) of one voucher, all of them or none. False (reported) on failure.
    bool UpdateMonthlyBalance1(qint32 lngVchCode, bool bPost);
    bool UpdateMonthlyBalanceList(const QList<qint32>& vchCodes, bool bPost);

    // The column (2 to 13) and year label of a voucher date in the balance rows.
    static int MonthColumn(const QDate& date);
    static QString YearLabel(const QDate& date);

    // Whether text is a plain table or column name (letters, digits, underscores, one dot).
    static bool IsPlainName(const QString& name);
    // The end of the range of code paths that begin with a path (the path itself included).
    static QString PathEnd(const QString& path);
    // The open company's connection, or null when no company is open.
    static dbConnection* CompanyDb();
    // The open company's working financial year as its balance rows name it ("2007"); empty
    // when no company is open.
    static QString CurrentYear();

private:
    double closingBalance(int RecType, qint32 MasterCode, const QDate& EndingDate, QDate StartingDate);
    bool postRows(const QString& procedure, const QList<qint32>& vchCodes, bool bPost);
};

// The program's one master look-up object (created on first use).
clsMaster& MasterObject();
