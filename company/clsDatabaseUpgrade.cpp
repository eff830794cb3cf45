#include "clsDatabaseUpgrade.h"
#include "clsCompanyIdentity.h"

#include <QFileInfo>

#include "clsCompanySchema.h"
#include "clsString.h"
#include "clsUserMaster.h"
#include "modMasterWords.h"
#include "modTextCheck.h"
#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Record types and master kinds as the older releases stored them.
constexpr int kStockLine = 2;
constexpr int kApprovalLine = 5;
constexpr int kSundryLine = 10;
constexpr int kOrderLine = 15;
constexpr int kAccountGroupType = 1;
constexpr int kMainGodown = 351;

// The steps are written in the text both storages read.
void upgradeRun(dbConnection& db, const QString& sql, const QVariantList& params = {})
{
    db.executeShared(sql, params);
}

QVariant upgradeScalar(dbConnection& db, const QString& sql, const QVariantList& params = {})
{
    return db.scalar(sql, params);
}

// Columns of today's schema added to a table that lacks the first of them; the rows already
// stored get `value` in each.
void upgradeAddColumns(dbConnection& db, const QString& table, const QStringList& columns, const QVariant& value)
{
    dbCatalog& catalog = db.catalog();
    if (catalog.columnExists(table, columns.first()))
        return;
    QStringList sets;
    for (const QString& column : columns) {
        if (catalog.columnExists(table, column))
            continue;
        clsCompanySchema::AddColumn(db, table, column);
        // A column whose default is the value already reads so in every stored row: writing
        // it would only rewrite the whole table.
        bool byDefault = false;
        for (const dbCatalog::Column& added : catalog.columns(table))
            if (added.name.compare(column, Qt::CaseInsensitive) == 0)
                byDefault = !added.defaultValue.isEmpty() && value.typeId() != QMetaType::QString &&
                            added.defaultValue.toDouble() == value.toDouble();
        if (!byDefault)
            sets << column + QStringLiteral(" = ?");
    }
    if (sets.isEmpty())
        return;
    QVariantList params;
    for (qsizetype i = 0; i < sets.size(); ++i)
        params << value;
    upgradeRun(db, QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))), params);
}

void upgradeCreateMissing(dbConnection& db, const QString& table)
{
    if (!db.catalog().tableExists(table))
        clsCompanySchema::CreateTable(db, table);
}

// --- Data repairs of older releases ---------------------------------------------------

// Both old record types in one pass over the voucher lines.
void stepRecordTypes(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("UPDATE Trans2 SET RecType = CASE RecType WHEN 3 THEN %1 ELSE %2 END "
                                  "WHERE RecType IN (3, 4)")
                       .arg(kSundryLine)
                       .arg(kOrderLine));
}

void stepDiscountAmounts(dbConnection& db)
{
    // Vouchers with the discount on the MRP.
    upgradeRun(db, QStringLiteral(
                       "UPDATE Trans2 SET D10 = ROUND(ROUND(D6 * D8, 2) - D4 - D5, 2) "
                       "WHERE VchCode IN (SELECT VchCode FROM Trans1 WHERE B2 = -1) "
                       "AND D5 <> ROUND(D6 * D8, 2) - D4"));
    // The others: the signed amount follows the new discount.
    const QString newDiscount = QStringLiteral("ROUND(ROUND(D6 * D2, 2) - D5, 2)");
    upgradeRun(db, QStringLiteral("UPDATE Trans2 SET D10 = %1, "
                                  "Value3 = CASE WHEN Value3 > 0 THEN D5 - %1 ELSE -1 * (D5 - %1) END "
                                  "WHERE VchCode IN (SELECT VchCode FROM Trans1 WHERE B2 = 0) "
                                  "AND D5 <> ROUND(D6 * D2, 2)")
                       .arg(newDiscount));
}

void stepInventoryLabels(dbConnection& db)
{
    // A file older than the named-settings table gets it later in this upgrade.
    if (!db.catalog().tableExists(QStringLiteral("Config1")))
        return;
    upgradeRun(db, QStringLiteral("UPDATE Config1 SET B6 = -1, B7 = -1 WHERE ConfigType = 'InvLabel'"));
}

void stepSignedAmounts(dbConnection& db)
{
    // Outward vouchers (sales, purchase return, approval issue, shortage) take -D5 on normal
    // and approval-adjustment lines; inward ones +D5; the other codes the opposite sign.
    const bool hasCodes = db.catalog().columnExists(QStringLiteral("Trans2"), QStringLiteral("I1"));
    const auto sign = [&](const char* types, const char* normal, const char* other) {
        const QString where = QStringLiteral("WHERE VchCode IN (SELECT VchCode FROM Trans1 WHERE B2 = 0 AND "
                                             "VchType IN (%1)) AND (D10 <> 0 OR D12 <> 0) AND RecType = %2 ")
                                  .arg(QLatin1String(types))
                                  .arg(kStockLine);
        // A file older than the inventory-effect codes gets them later in this upgrade, every
        // stock line as a normal one (1): its lines take the normal sign now.
        if (!hasCodes) {
            upgradeRun(db, QStringLiteral("UPDATE Trans2 SET Value3 = %1 ").arg(QLatin1String(normal)) + where);
            return;
        }
        upgradeRun(db, QStringLiteral("UPDATE Trans2 SET Value3 = %1 ").arg(QLatin1String(normal)) + where +
                           QStringLiteral("AND I1 IN (1, -2)"));
        upgradeRun(db, QStringLiteral("UPDATE Trans2 SET Value3 = %1 ").arg(QLatin1String(other)) + where +
                           QStringLiteral("AND I1 NOT IN (1, -2)"));
    };
    sign("9, 10, 11, 33", "-1 * D5", "D5");
    sign("2, 3, 4, 5, 31, 32", "D5", "-1 * D5");
}

void stepAddressRowsAndPrices(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("INSERT INTO MasterAddressInfo (MasterCode, S21, S22, S23, S24, S11, S12, S13, "
                                  "S14, S1, S2, S3, S4, S5) "
                                  "SELECT Code, '', '', '', '', '', '', '', '', '', '', '', '', '' FROM Master "
                                  "WHERE (MasterType = 2 OR MasterType = 11) "
                                  "AND Code NOT IN (SELECT MasterCode FROM MasterAddressInfo)"));
    upgradeRun(db, QStringLiteral("DELETE FROM Trans3 WHERE VchCode NOT IN (SELECT VchCode FROM Trans1)"));
    // The prices are copied only while no row has one (a largest value that rounds to 0).
    const auto noneYet = [&](const QString& sql) {
        return std::nearbyint(upgradeScalar(db, sql).toDouble()) == 0;
    };
    const QString lineKinds = QStringLiteral("RecType IN (%1, %2, %3)").arg(kStockLine).arg(kApprovalLine).arg(kOrderLine);
    if (noneYet(QStringLiteral("SELECT MAX(D8) FROM Trans2 WHERE RecType = %1").arg(kStockLine)))
        upgradeRun(db, QStringLiteral("UPDATE Trans2 SET D8 = (SELECT D5 FROM Master WHERE Code = Trans2.MasterCode1) "
                                      "WHERE %1 AND MasterCode1 IN (SELECT Code FROM Master WHERE D5 IS NOT NULL)")
                           .arg(lineKinds));
    // A file older than the opening-stock table has no opening stock to price.
    if (db.catalog().tableExists(QStringLiteral("Trans22")) && noneYet(QStringLiteral("SELECT MAX(D2) FROM Trans22")))
        upgradeRun(db, QStringLiteral("UPDATE Trans22 SET D2 = (SELECT D5 FROM Master WHERE Code = Trans22.MasterCode) "
                                      "WHERE MasterCode IN (SELECT Code FROM Master WHERE D5 IS NOT NULL)"));
}

void stepVatFlags(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("UPDATE Config SET B4 = -1 WHERE RecType = 6 AND Type = 0"));
    // The group paths of this database, not the program's: the company's constants are not
    // loaded yet, and another company's paths would mark the wrong masters.
    QStringList conditions;
    QVariantList prefixes;
    for (const int group : {22, 19, 7}) {
        const QString path = upgradeScalar(db, QStringLiteral("SELECT CodeString FROM Master WHERE Code = ?"), {group})
                                 .toString()
                                 .trimmed();
        if (path.isEmpty())
            continue; // a missing group marks nothing, rather than every master
        conditions << QStringLiteral("substr(CodeString, 1, length(?)) = ?");
        prefixes << path << path;
    }
    if (!conditions.isEmpty())
        upgradeRun(db, QStringLiteral("UPDATE Master SET B3 = -1 WHERE ") + conditions.join(QStringLiteral(" OR ")),
                   prefixes);
}

void stepTypeAccounts(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("UPDATE Master SET CM4 = 82 WHERE MasterType = 13 AND CM4 = 0"));
    upgradeRun(db, QStringLiteral("UPDATE Master SET CM4 = 78 WHERE MasterType = 14 AND CM4 = 0"));
    upgradeRun(db, QStringLiteral("UPDATE Config SET B13 = -1 WHERE RecType = 8 AND Type = 0"));
}

void stepOpeningStockGodown(dbConnection& db)
{
    if (db.catalog().tableExists(QStringLiteral("Trans22")))
        upgradeRun(db, QStringLiteral("UPDATE Trans22 SET CM4 = %1 WHERE CM4 = 0").arg(kMainGodown));
}

void stepPaperOrientation(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("UPDATE Config SET S1 = 'Portrait' WHERE RecType = 7 AND Type = 0"));
    // The last-entry columns of older releases, named exactly so.
    dbCatalog& catalog = db.catalog();
    bool oldLayout = false;
    for (const dbCatalog::Column& column : catalog.columns(QStringLiteral("ENTRY_CONFIG")))
        oldLayout = oldLayout || column.name == QLatin1String("VchCode");
    if (!oldLayout)
        return;
    for (const char* column : {"VchCode", "VchType", "VchDate", "CM1", "CM2", "CM3", "CM4", "CM5", "CM6", "D1", "D2",
                               "D3", "D4", "B1"})
        if (catalog.columnExists(QStringLiteral("ENTRY_CONFIG"), QLatin1String(column)))
            catalog.dropColumn(QStringLiteral("ENTRY_CONFIG"), QLatin1String(column));
}

// --- Step 50: tables and columns of the older releases --------------------------------

QString upgradeYearCode(dbConnection& db)
{
    const QString stored = upgradeScalar(db, QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG "
                                                            "WHERE CONFIG_TYPE = 'CurrentYear'"))
                               .toString()
                               .trimmed();
    if (!stored.isEmpty())
        return stored;
    const QVariant from = upgradeScalar(db, QStringLiteral("SELECT COMPANY_FY_BEGINNING FROM COMPANY_MASTER"));
    return from.isValid() ? QString::number(from.toDate().year()) : QString();
}

void stepTablesAndColumns(dbConnection& db)
{
    upgradeCreateMissing(db, QStringLiteral("Trans21"));
    upgradeCreateMissing(db, QStringLiteral("Trans22"));
    upgradeAddColumns(db, QStringLiteral("Trans21"), {"D16", "D17", "D18", "D19", "D20"}, 0);
    upgradeAddColumns(db, QStringLiteral("Master"), {"CM6", "CM7", "CM8", "CM9", "CM10"}, 0);
    if (!db.catalog().columnExists(QStringLiteral("Trans2"), QStringLiteral("I1"))) {
        upgradeAddColumns(db, QStringLiteral("Trans2"), {"I1", "I2", "I3"}, 0);
        upgradeRun(db, QStringLiteral("UPDATE Trans2 SET I1 = 1 WHERE RecType = %1 OR RecType = %2")
                           .arg(kStockLine)
                           .arg(kOrderLine));
    }
    if (!db.catalog().columnExists(QStringLiteral("Trans22"), QStringLiteral("S1"))) {
        upgradeAddColumns(db, QStringLiteral("Trans22"), {"S1", "S2", "S3"}, QString());
        upgradeRun(db, QStringLiteral("UPDATE Trans22 SET S1 = ? WHERE S1 = '' OR S1 IS NULL"), {upgradeYearCode(db)});
    }
    upgradeAddColumns(db, QStringLiteral("BillingDet"), {"TIN", "LST", "CST", "LSTCode"}, QString());
    upgradeCreateMissing(db, QStringLiteral("Login"));
}

// --- Step 50: default account groups and masters --------------------------------------

void stepAccountGroups(dbConnection& db)
{
    const auto isEmptyText = [&](const QVariant& value) { return value.toString().trimmed().isEmpty(); };
    // Aliases of the default groups, where none is set.
    for (const auto& [code, alias] : {std::pair{2, "Bank OCC A/c"}, std::pair{8, "Expenses (Direct)"},
                                      std::pair{9, "Expenses (Indirect)"}})
        if (isEmptyText(upgradeScalar(db, QStringLiteral("SELECT Alias FROM Master WHERE Code = ?"), {code})))
            upgradeRun(db, QStringLiteral("UPDATE Master SET Alias = ? WHERE Code = ?"), {QString::fromUtf8(alias), code});
    // Names of the default groups as older releases spelled them.
    struct Rename
    {
        int code;
        const char* oldName;
        const char* newName;
    };
    for (const Rename& rename : {Rename{19, "Purchase", "Purchase Account"}, Rename{22, "Sale", "Sales Account"},
                                 Rename{18, "Provisions/Expenses Payable", "Provisions"},
                                 Rename{17, "Profit & Loss", "Profit & Loss A/c"}}) {
        const QString name = upgradeScalar(db, QStringLiteral("SELECT Name FROM Master WHERE Code = ? AND MasterType = ?"),
                                           {rename.code, kAccountGroupType})
                                 .toString();
        if (name != QLatin1String(rename.oldName))
            continue;
        upgradeRun(db, QStringLiteral("UPDATE Master SET Name = ? WHERE Code = ?"),
                   {QString::fromUtf8(rename.newName), rename.code});
        if (rename.code == 17)
            upgradeRun(db, QStringLiteral("UPDATE Master SET Alias = 'Profit & Loss Account' WHERE Code = 17"));
    }
    // Remembered values of 100 characters.
    dbCatalog& catalog = db.catalog();
    if (catalog.definedSize(QStringLiteral("ENTRY_CONFIG"), QStringLiteral("CONFIG_VALUE")) == 50)
        catalog.alterColumn(QStringLiteral("ENTRY_CONFIG"),
                            daoUtils::FieldDefinition(QStringLiteral("CONFIG_VALUE"), clsCompanySchema::Text, 100));
    // The default group "Outstanding Liabilities" at code 32, under group 6.
    const QVariant found = upgradeScalar(
        db, QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND (lower(Name) = lower(?) OR lower(Alias) = "
                           "lower(?)) ORDER BY rowid"),
        {kAccountGroupType, QStringLiteral("Outstanding Liabilities"), QStringLiteral("Outstanding Liabilities")});
    const qint64 existing = found.isValid() ? found.toLongLong() : 0;
    // Code 32 held by another master: neither the insert nor the move may take it.
    const bool codeTaken =
        existing != 32 && upgradeScalar(db, QStringLiteral("SELECT COUNT(*) FROM Master WHERE Code = 32")).toInt() > 0;
    if (codeTaken) {
    } else if (existing == 0) {
        upgradeRun(db, QStringLiteral("INSERT INTO Master (Code, MasterType, Name, Alias, PrintName, ParentGrp, B1, "
                                      "CodeString) VALUES (32, ?, 'Outstanding Liabilities', '', "
                                      "'Outstanding Liabilities', 6, -1, '000006000032')"),
                   {kAccountGroupType});
    } else if (existing != 32) {
        upgradeRun(db, QStringLiteral("UPDATE Master SET Code = 32 WHERE Code = ?"), {existing});
        upgradeRun(db, QStringLiteral("UPDATE Master SET ParentGrp = 32 WHERE ParentGrp = ?"), {existing});
        const QString path = upgradeScalar(db, QStringLiteral("SELECT CodeString FROM Master WHERE Code = 32")).toString();
        // Only the moved group's subtree: a path shorter than a level would reach others.
        if (path.size() >= 6)
            upgradeRun(db, QStringLiteral("UPDATE Master SET CodeString = substr(CodeString, 1, ?) || '000032' || "
                                          "substr(CodeString, ? + 1) WHERE substr(CodeString, 1, ?) = ?"),
                       {path.size() - 6, path.size(), path.size(), path});
    }
}

// Balance kinds, the "Genral" classification masters, numeric sizes and page lengths.
void stepDefaultMasters(dbConnection& db)
{
    upgradeRun(db, QStringLiteral("UPDATE Trans21 SET S2 = 'OPBAL' WHERE S2 = '' OR S2 IS NULL"));
    const auto countOf = [&](int type) {
        return upgradeScalar(db, QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = ?"), {type}).toInt();
    };
    if (countOf(6) > 0 && countOf(104) == 0) {
        struct Genral
        {
            int code, type;
            const char* column;
            QVariant alias, printName;
        };
        const Genral rows[] = {{221, 104, "CM6", QVariant(), QVariant()},
                               {222, 101, "CM7", QString(""), QStringLiteral("Genral")},
                               {223, 102, "CM8", QString(""), QStringLiteral("Genral")},
                               {224, 103, "CM9", QString(""), QVariant()}};
        for (const Genral& row : rows) {
            // A code another master holds is left to it, and no item is pointed at it.
            upgradeRun(db, QStringLiteral("INSERT INTO Master (Code, Name, Alias, PrintName, MasterType) "
                                          "SELECT ?, 'Genral', ?, ?, ? WHERE NOT EXISTS "
                                          "(SELECT 1 FROM Master WHERE Code = ?)"),
                       {row.code, row.alias, row.printName, row.type, row.code});
            upgradeRun(db, QStringLiteral("UPDATE Master SET %1 = ? WHERE MasterType = 6 AND %1 = 0 AND EXISTS "
                                          "(SELECT 1 FROM Master m WHERE m.Code = ? AND m.MasterType = ?)")
                               .arg(QLatin1String(row.column)),
                       {row.code, row.code, row.type});
        }
    }
    // The number a size's name begins with (none: 0), read by Jet's Val on the file and on a
    // server alike (a server's CAST refuses a name that is no number).
    upgradeRun(db, QStringLiteral("UPDATE Master SET CM1 = CAST(ROUND(Val(Name)) AS INTEGER) "
                                  "WHERE MasterType = 51 AND CM1 = 0"));
    if (upgradeScalar(db, QStringLiteral("SELECT I5 FROM Config WHERE RecType = 5 AND Type = 0")).toInt() == 0)
        upgradeRun(db, QStringLiteral("UPDATE Config SET I5 = 67, I6 = 36 WHERE RecType = 5 AND Type = 0"));
}

void stepPrintConfigTable(dbConnection& db)
{
    upgradeCreateMissing(db, QStringLiteral("PrintConfig"));
}

// --- Step 50: voucher-type copies, grid and year tables, reference columns -----------

// Columns of today's schema added to a table that lacks them, with no value in stored rows.
void upgradeAddEmptyColumns(dbConnection& db, const QString& table, const QStringList& columns)
{
    for (const QString& column : columns)
        if (!db.catalog().columnExists(table, column))
            clsCompanySchema::AddColumn(db, table, column);
}

void stepVoucherTypeCopies(dbConnection& db)
{
    // Each table is probed on its own: a file whose voucher headers have the copy may still
    // lack it elsewhere. Only a column added here takes the row's voucher type; one already
    // present keeps its values.
    for (const char* name : {"Trans1", "Trans2", "Trans3", "Trans8", "Trans9", "StdNarr"}) {
        const QString table = QLatin1String(name);
        if (db.catalog().columnExists(table, QStringLiteral("VchType1")))
            continue;
        clsCompanySchema::AddColumn(db, table, QStringLiteral("VchType1"));
        upgradeRun(db, QStringLiteral("UPDATE %1 SET VchType1 = VchType").arg(table));
    }
}

void stepGridAndReferenceColumns(dbConnection& db)
{
    upgradeCreateMissing(db, QStringLiteral("GridConfig"));
    if (!db.catalog().columnExists(QStringLiteral("Trans1"), QStringLiteral("RefNo"))) {
        upgradeAddEmptyColumns(db, QStringLiteral("Trans1"), {"RefNo", "RefDate"});
        upgradeRun(db, QStringLiteral("UPDATE Trans1 SET RefNo = ''"));
    }
    // A code string kept as long text becomes text of 50 characters; its values are kept.
    dbCatalog& catalog = db.catalog();
    if (catalog.columnType(QStringLiteral("Master"), QStringLiteral("CodeString")) == dbJetType::Memo)
        catalog.alterColumn(QStringLiteral("Master"),
                            daoUtils::FieldDefinition(QStringLiteral("CodeString"), clsCompanySchema::Text, 50));
}

// The employee group `name` at its fixed code and code string. A group found elsewhere moves
// there with its members; a fixed code another master holds is left to it and the group stays.
void upgradeFixEmployeeGroup(dbConnection& db, const QString& name, int code, const QString& codeString)
{
    constexpr int kEmployeeGroup = 106;
    const QVariant found = upgradeScalar(
        db, QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND (lower(trim(Name)) = lower(?) OR "
                           "lower(trim(Alias)) = lower(?)) ORDER BY rowid"),
        {kEmployeeGroup, name, name});
    const qint64 existing = found.isValid() ? found.toLongLong() : 0;
    if (existing == code)
        return;
    const bool codeTaken = upgradeScalar(db, QStringLiteral("SELECT COUNT(*) FROM Master WHERE Code = ?"), {code}).toInt() > 0;
    if (codeTaken)
        return;
    if (existing == 0) {
        upgradeRun(db, QStringLiteral("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, B1, CodeString) "
                                      "VALUES (?, ?, ?, '', 0, -1, ?)"),
                   {code, kEmployeeGroup, name, codeString});
        return;
    }
    const QString path =
        upgradeScalar(db, QStringLiteral("SELECT CodeString FROM Master WHERE Code = ?"), {existing}).toString();
    upgradeRun(db, QStringLiteral("UPDATE Master SET Code = ? WHERE Code = ?"), {code, existing});
    upgradeRun(db, QStringLiteral("UPDATE Master SET ParentGrp = ? WHERE ParentGrp = ?"), {code, existing});
    // The group's subtree takes the new beginning; a group without a code string takes its own
    // only (an empty beginning would reach every master).
    if (path.isEmpty())
        upgradeRun(db, QStringLiteral("UPDATE Master SET CodeString = ? WHERE Code = ?"), {codeString, code});
    else
        upgradeRun(db, QStringLiteral("UPDATE Master SET CodeString = ? || substr(CodeString, ? + 1) "
                                      "WHERE substr(CodeString, 1, ?) = ?"),
                   {codeString, path.size(), path.size(), path});
}

void stepYearTableAndEmployeeGroups(dbConnection& db)
{
    upgradeCreateMissing(db, QStringLiteral("FinYear"));
    upgradeAddEmptyColumns(db, QStringLiteral("FinYear"), {"DT1", "DT2", "DT3"});
    upgradeFixEmployeeGroup(db, QStringLiteral("Sales Man"), 181, QStringLiteral("000181"));
    upgradeFixEmployeeGroup(db, QStringLiteral("Cashier"), 182, QStringLiteral("000182"));
}

void stepVoucherFlagsAndMainSeries(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Trans1"), {"B1", "B2", "B3"}, 0);
    constexpr int kVoucherSeries = 21;
    if (upgradeScalar(db, QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = ? AND ParentGrp = 31"),
                      {kVoucherSeries})
            .toInt() > 0)
        return;
    const qint64 highest = upgradeScalar(db, QStringLiteral("SELECT COALESCE(MAX(Code), 0) FROM Master")).toLongLong();
    for (int i = 1; i <= 3; ++i)
        upgradeRun(db, QStringLiteral("INSERT INTO Master (Code, MasterType, Name, ParentGrp) VALUES (?, ?, 'Main', ?)"),
                   {highest + i, kVoucherSeries, 30 + i});
}

void stepOpeningStockValues(dbConnection& db)
{
    // Only when the value column is added: a second run would not find it missing, so the
    // values a user entered since are never recomputed.
    if (!db.catalog().tableExists(QStringLiteral("Trans22")) ||
        db.catalog().columnExists(QStringLiteral("Trans22"), QStringLiteral("D6")))
        return;
    upgradeAddColumns(db, QStringLiteral("Trans22"), {"D6"}, 0);
    // The item's opening rate of the year, to the hundredth, times the row's quantity; the
    // latest balance row of an item and year decides.
    upgradeRun(db, QStringLiteral(
                       "UPDATE Trans22 SET D6 = D1 * (SELECT ROUND(b.D15 / b.D1, 2) FROM Trans21 b "
                       "WHERE b.MasterCode = Trans22.MasterCode AND b.S1 = Trans22.S1 AND b.MasterType = 6 "
                       "AND b.S2 = 'OPBAL' AND b.D15 <> 0 AND b.D1 <> 0 ORDER BY b.rowid DESC LIMIT 1) "
                       "WHERE EXISTS (SELECT 1 FROM Trans21 b WHERE b.MasterCode = Trans22.MasterCode "
                       "AND b.S1 = Trans22.S1 AND b.MasterType = 6 AND b.S2 = 'OPBAL' AND b.D15 <> 0 AND b.D1 <> 0)"));
}

void stepSalesManColumn(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Trans1"), {"CM6"}, 0);
}

// --- Step 50: shortcut, document-format and named-settings tables, newer columns --------

void stepShortcutFormatAndSettingsTables(dbConnection& db)
{
    upgradeCreateMissing(db, QStringLiteral("KeyShortcut"));
    upgradeCreateMissing(db, QStringLiteral("DocFormat"));
    // A document format that belongs to no document type; its design rows stay.
    upgradeRun(db, QStringLiteral("DELETE FROM Master WHERE ParentGrp = 0 AND MasterType = 110"));
    if (!db.catalog().tableExists(QStringLiteral("Config1"))) {
        clsCompanySchema::CreateTable(db, QStringLiteral("Config1"));
        upgradeRun(db, QStringLiteral("INSERT INTO Config1 (ConfigType, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, B1, "
                                      "B2, B3, B4, B5, B6, B7, B8, B9, B10) VALUES ('InvLabel', 'Department', "
                                      "'Brand/Comp', 'Prod Type', 'Prod Style', 'Sole Number', 'Shade', 'Size', '', "
                                      "'', '', 0, 1, 1, 1, 1, 0, 0, 0, 0, 0)"));
    }
}

void stepLineAndHeaderColumns(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Trans2"), {"CM8"}, 0);
    if (!db.catalog().columnExists(QStringLiteral("Config"), QStringLiteral("D1"))) {
        upgradeAddColumns(db, QStringLiteral("Config"), {"D1"}, 1);
        // The items' default invoice quantity, where none is set: a quantity the user gave
        // is kept.
        upgradeRun(db, QStringLiteral("UPDATE Master SET D12 = 1 WHERE MasterType = 6 AND (D12 = 0 OR D12 IS NULL)"));
    }
    upgradeAddColumns(db, QStringLiteral("Trans1"), {"D105"}, 0);
}

void stepOpeningStockPrices(dbConnection& db)
{
    if (!db.catalog().tableExists(QStringLiteral("Trans22")) ||
        db.catalog().columnExists(QStringLiteral("Trans22"), QStringLiteral("D7")))
        return;
    upgradeAddColumns(db, QStringLiteral("Trans22"), {"D7"}, 0);
    upgradeRun(db, QStringLiteral("UPDATE Trans22 SET D7 = (SELECT D5 FROM Master WHERE Master.Code = Trans22.MasterCode "
                                  "AND MasterType = 6) WHERE MasterCode IN (SELECT Code FROM Master WHERE "
                                  "MasterType = 6 AND D5 IS NOT NULL)"));
}

void stepGroupPositionNarrationAndTaxType(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Master"), {"GrpPos"}, 0);
    upgradeAddColumns(db, QStringLiteral("Trans2"), {"Narration"}, QString());
    // Voucher narrations of 100 characters become 255, the second following the first.
    dbCatalog& catalog = db.catalog();
    if (catalog.columnExists(QStringLiteral("Trans1"), QStringLiteral("Narration1")) &&
        catalog.definedSize(QStringLiteral("Trans1"), QStringLiteral("Narration1")) == 100)
        for (const char* column : {"Narration1", "Narration2"})
            catalog.alterColumn(QStringLiteral("Trans1"),
                                daoUtils::FieldDefinition(QLatin1String(column), clsCompanySchema::Text, 255));
    upgradeRun(db, QStringLiteral("UPDATE Config SET S11 = 'Taxable' WHERE RecType = 5 AND Type = 0 AND "
                                  "(S11 IS NULL OR S11 = '')"));
}

// Every user keeps the type he has (1 super user, 2 operator). A user without one, as the
// releases before user types stored them, gets one: the first (by code) is the super user when
// no user is one, every other an operator, and the users made operators are told by name. A
// file whose users are all stored as operators keeps them so (making one of them the super user
// is left to the login, which offers it to the user who logs in), and is told by their names.
void upgradeUserTypes(dbConnection& db, QStringList& told)
{
    struct User
    {
        qint64 row;
        QString name;
    };
    std::vector<User> untyped;
    QStringList named;
    QString superUser;
    const auto users = db.query(QStringLiteral("SELECT rowid, USER_NAME, CM1 FROM USER_MASTER ORDER BY USER_CODE, rowid"));
    for (; users && !users->isEOF(); users->MoveNext()) {
        const int type = users->Value(2).toInt();
        const QString name = users->Value(1).toString().trimmed();
        if (type == clsUserMaster::SuperUser && superUser.isEmpty())
            superUser = name;
        if (type != clsUserMaster::SuperUser && type != clsUserMaster::Operator)
            untyped.push_back({users->Value(0).toLongLong(), name});
        named << QLatin1Char('"') + name + QLatin1Char('"');
    }
    if (untyped.empty()) {
        if (superUser.isEmpty() && !named.isEmpty())
            told << QStringLiteral("This company's users were all stored as operators by an earlier release: %1. It "
                                   "has no super user.")
                        .arg(named.join(QStringLiteral(", ")));
        return;
    }
    const bool madeSuper = superUser.isEmpty();
    QStringList operators;
    for (std::size_t i = 0; i < untyped.size(); ++i) {
        const bool first = madeSuper && i == 0;
        upgradeRun(db, QStringLiteral("UPDATE USER_MASTER SET CM1 = ? WHERE rowid = ?"),
                   {first ? clsUserMaster::SuperUser : clsUserMaster::Operator, untyped[i].row});
        if (first)
            superUser = untyped[i].name;
        else
            operators << QLatin1Char('"') + untyped[i].name + QLatin1Char('"');
    }
    if (operators.isEmpty())
        return;
    told << (madeSuper ? QStringLiteral("This company's users were stored without a user type. The first user, \"%1\", "
                                        "is now its super user; %2 %3 now %4, with an operator's rights only.")
                               .arg(superUser)
                         : QStringLiteral("Some of this company's users were stored without a user type. Its super "
                                          "user stays \"%1\"; %2 %3 now %4, with an operator's rights only.")
                               .arg(superUser))
                .arg(operators.join(QStringLiteral(", ")), operators.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                     operators.size() == 1 ? QStringLiteral("an operator") : QStringLiteral("operators"));
}

void stepUserPasswordsAndType(dbConnection& db, QStringList& told)
{
    upgradeAddColumns(db, QStringLiteral("USER_MASTER"), {"S1", "S2"}, QString());
    if (!db.catalog().columnExists(QStringLiteral("USER_MASTER"), QStringLiteral("CM1")))
        clsCompanySchema::AddColumn(db, QStringLiteral("USER_MASTER"), QStringLiteral("CM1"));
    upgradeUserTypes(db, told);
}

// --- Step 50: detail-line and serial-number tables, label, settings and stock-date repairs

void stepDetailAndSerialTables(dbConnection& db)
{
    if (!db.catalog().tableExists(QStringLiteral("DetailInfo"))) {
        clsCompanySchema::CreateTable(db, QStringLiteral("DetailInfo"));
        // One empty row of free text for each item present now.
        upgradeRun(db, QStringLiteral("INSERT INTO DetailInfo (DetailType, Code, S1, S2, S3, S4, S5) "
                                      "SELECT 6, Code, '', '', '', '', '' FROM Master WHERE MasterType = 6"));
    }
    upgradeAddColumns(db, QStringLiteral("Master"), {"B11"}, 0);
    upgradeCreateMissing(db, QStringLiteral("ItemSerialDetail"));
}

void stepLabelSettingsAndStockDates(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Trans2"), {"CM9"}, 0);
    if (db.catalog().tableExists(QStringLiteral("Config1"))) {
        const QVariant label =
            upgradeScalar(db, QStringLiteral("SELECT S8 FROM Config1 WHERE ConfigType = 'InvLabel' ORDER BY rowid"));
        if (label.toString().isEmpty())
            upgradeRun(db, QStringLiteral("UPDATE Config1 SET S8 = 'Sales man' WHERE ConfigType = 'InvLabel'"));
    }
    if (upgradeScalar(db, QStringLiteral("SELECT COUNT(*) FROM Config WHERE RecType = 8 AND Type = 0")).toInt() == 0)
        upgradeRun(db, QStringLiteral("INSERT INTO Config (RecType, Type) VALUES (8, 0)"));
    upgradeRun(db, QStringLiteral("UPDATE Trans1 SET StockUpdationDate = VchDate WHERE StockUpdationDate IS NULL"));
}

void stepChallanFormatAndLabelColumns(dbConnection& db)
{
    // Each challan column on its own: a file with the first may lack the second.
    for (const char* column : {"ShortNarr1", "ShortNarr2"})
        upgradeAddColumns(db, QStringLiteral("Trans2"), {QLatin1String(column)}, QString());
    if (db.catalog().tableExists(QStringLiteral("DocFormat")))
        upgradeAddColumns(db, QStringLiteral("DocFormat"), {"DocCode"}, 0);
    if (db.catalog().tableExists(QStringLiteral("Config1")))
        upgradeAddColumns(db, QStringLiteral("Config1"), {"B11"}, -1);
}

// --- Step 50: audit columns, reference dates, short name, scratch table -----------------

void stepNarrationAuditColumns(dbConnection& db)
{
    const QString table = QStringLiteral("StdNarr");
    if (db.catalog().columnExists(table, QStringLiteral("CreatedBy")))
        return;
    upgradeAddEmptyColumns(db, table, {"CreatedBy", "CreationTime", "ModifiedBy", "ModificationTime"});
    // The stored narrations are taken as made now, by nobody named.
    const QDateTime now = QDateTime::currentDateTime();
    upgradeRun(db, QStringLiteral("UPDATE StdNarr SET CreatedBy = '', CreationTime = ?, ModifiedBy = '', "
                                  "ModificationTime = ?"),
               {now, now});
}

void stepReferenceDates(dbConnection& db)
{
    if (db.catalog().columnExists(QStringLiteral("Trans3"), QStringLiteral("VoucherDate")))
        return;
    upgradeAddEmptyColumns(db, QStringLiteral("Trans3"), {"VoucherDate"});
    upgradeRun(db, QStringLiteral("UPDATE Trans3 SET VoucherDate = VchDate"));
    // A bill-by-bill row against a reference takes the date of the row that opened it: the
    // same reference number of the same account (another party's bill may carry the same
    // number). An opening row without a date leaves the others their own.
    constexpr int kBillByBill = 1;
    upgradeRun(db, QStringLiteral("UPDATE Trans3 SET VoucherDate = (SELECT n.VchDate FROM Trans3 n WHERE n.RecType = ? "
                                  "AND n.Method = 3 AND n.RefNo = Trans3.RefNo AND n.MasterCode1 = Trans3.MasterCode1 "
                                  "AND n.VchDate IS NOT NULL ORDER BY n.rowid DESC LIMIT 1) "
                                  "WHERE RecType = ? AND Method = 2 AND EXISTS (SELECT 1 FROM Trans3 n WHERE "
                                  "n.RecType = ? AND n.Method = 3 AND n.RefNo = Trans3.RefNo AND n.MasterCode1 = "
                                  "Trans3.MasterCode1 AND n.VchDate IS NOT NULL)"),
               {kBillByBill, kBillByBill, kBillByBill});
}

void stepShortNameDetailLinesAndScratchTable(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Master"), {"D13", "D14"}, 0);
    upgradeAddColumns(db, QStringLiteral("COMPANY_MASTER"), {"COMPANY_SHORT_NAME"}, QString());
    if (db.catalog().tableExists(QStringLiteral("DetailInfo")))
        upgradeAddColumns(db, QStringLiteral("DetailInfo"), {"S6", "S7", "S8", "S9", "S10"}, QString());
    upgradeCreateMissing(db, QStringLiteral("Temp"));
    upgradeAddColumns(db, QStringLiteral("Trans1"), {"CM7"}, 0);
    upgradeAddColumns(db, QStringLiteral("Trans1"), {"CM8"}, 0);
}

// --- Step 51: columns, primary keys and indexes ----------------------------------------

// Stops the upgrade, changing nothing, when stored rows share the values of a key about to
// be made: the message names the table and the first of those rows.
void upgradeCheckUnique(dbConnection& db, const clsCompanySchema::Key& key)
{
    const QString columns = key.columns.join(QStringLiteral(", "));
    auto rs = db.query(QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
                           .arg(columns, key.table));
    QStringList shared;
    int groups = 0;
    for (; !rs->isEOF(); rs->MoveNext(), ++groups) {
        if (groups == 5)
            continue;
        QStringList values;
        for (int i = 0; i < key.columns.size(); ++i)
            values << key.columns.at(i) + QStringLiteral(" = ") + rs->Value(i).toString();
        shared << QStringLiteral("%1 (%2 rows)").arg(values.join(QStringLiteral(", "))).arg(rs->Value(key.columns.size()).toLongLong());
    }
    if (groups == 0)
        return;
    if (groups > 5)
        shared << QStringLiteral("and %1 more").arg(groups - 5);
    throw dvError(3022,
                  QStringLiteral("The table %1 has rows that share the key %2 (%3): %4. Correct or remove them, "
                                 "then open the company again.")
                      .arg(key.table, key.name, columns, shared.join(QStringLiteral("; "))),
                  QStringLiteral("clsDataManager"));
}

void stepKeysAndIndexes(dbConnection& db)
{
    upgradeAddColumns(db, QStringLiteral("Master"), {"D15"}, 0);
    upgradeAddColumns(db, QStringLiteral("Trans2"), {"D14"}, 0);
    upgradeRun(db, QStringLiteral("UPDATE Trans1 SET CM8 = 0 WHERE CM8 IS NULL"));
    dbCatalog& catalog = db.catalog();
    // Every key is checked before any is made: rows that do not fit stop the step whole.
    std::vector<const clsCompanySchema::Key*> missing;
    for (const clsCompanySchema::Key& key : clsCompanySchema::Keys()) {
        if (!catalog.tableExists(key.table))
            continue;
        const bool present = key.primary ? !catalog.primaryKeyName(key.table).isEmpty()
                                         : catalog.indexExists(key.table, key.name);
        if (present)
            continue;
        if (key.primary)
            upgradeCheckUnique(db, key);
        missing.push_back(&key);
    }
    for (const clsCompanySchema::Key* key : missing)
        db.execute(clsCompanySchema::KeyStatement(*key));
}

// --- Steps 53 to 55 ----------------------------------------------------------------------

void stepBalanceTypesWidthsAndRates(dbConnection& db)
{
    // Every balance row of a master with a row of type 0 takes the master's type; the rows of a
    // master that is gone keep theirs.
    upgradeRun(db, QStringLiteral("UPDATE Trans21 SET MasterType = (SELECT m.MasterType FROM Master m WHERE m.Code = "
                                  "Trans21.MasterCode) WHERE MasterCode IN (SELECT MasterCode FROM Trans21 WHERE "
                                  "MasterType = 0) AND MasterCode IN (SELECT Code FROM Master)"));
    dbCatalog& catalog = db.catalog();
    if (catalog.definedSize(QStringLiteral("Config"), QStringLiteral("S7")) == 20)
        for (const char* column : {"S7", "S8", "S9", "S10"})
            catalog.alterColumn(QStringLiteral("Config"),
                                daoUtils::FieldDefinition(QLatin1String(column), clsCompanySchema::Text, 40));
    // Account lines of a voucher with one unset take the voucher's type, 0 without a header.
    constexpr int kAccountLine = 1;
    upgradeRun(db, QStringLiteral("UPDATE Trans2 SET CM1 = COALESCE((SELECT h.CM1 FROM Trans1 h WHERE h.VchCode = "
                                  "Trans2.VchCode), 0) WHERE RecType = ? AND VchCode IN (SELECT VchCode FROM Trans2 "
                                  "WHERE RecType = ? AND CM1 = 0)"),
               {kAccountLine, kAccountLine});
    // The purchase tax rate of an item takes the sale rate where none is set: a rate the user
    // gave is kept.
    upgradeRun(db, QStringLiteral("UPDATE Master SET D2 = D1 WHERE MasterType = 6 AND (D2 = 0 OR D2 IS NULL)"));
}

void stepDropDetailKey(dbConnection& db)
{
    dbCatalog& catalog = db.catalog();
    if (catalog.tableExists(QStringLiteral("DetailInfo")) &&
        catalog.primaryKeyName(QStringLiteral("DetailInfo")).compare(QLatin1String("p_key"), Qt::CaseInsensitive) == 0)
        catalog.dropConstraint(QStringLiteral("DetailInfo"), QStringLiteral("p_key"));
}

void stepResetFreeQuantity(dbConnection& db)
{
    // The free quantity of item lines, of live and of cancelled vouchers; valuation reads the
    // quantity from Value1 and is not touched.
    upgradeRun(db, QStringLiteral("UPDATE Trans2 SET D6 = 0 WHERE RecType IN (%1, %2, %3, %4, %5, %6)")
                       .arg(kStockLine)
                       .arg(kOrderLine)
                       .arg(kApprovalLine)
                       .arg(100 + kStockLine)
                       .arg(100 + kOrderLine)
                       .arg(100 + kApprovalLine));
}

// --- Schema additions of this program's own releases ----------------------------------

void stepColumnTypes(dbConnection& db)
{
    clsCompanySchema::UpdateColumnTypes(db);
}

void stepAddedColumns(dbConnection& db)
{
    clsCompanySchema::AddMissingColumns(db);
}

void stepAddedTables(dbConnection& db)
{
    clsCompanySchema::AddMissingTables(db);
}

void stepReportIndexes(dbConnection& db)
{
    clsCompanySchema::AddReportIndexes(db);
}

// A remembered value holds the whole text of the field it comes from, a narration of 255
// characters the widest: a column of 100 refused the save of the voucher that remembered it.
void stepRememberedValuesWhole(dbConnection& db)
{
    dbCatalog& catalog = db.catalog();
    if (catalog.definedSize(QStringLiteral("ENTRY_CONFIG"), QStringLiteral("CONFIG_VALUE")) < 255)
        catalog.alterColumn(QStringLiteral("ENTRY_CONFIG"),
                            daoUtils::FieldDefinition(QStringLiteral("CONFIG_VALUE"), clsCompanySchema::Text, 255));
}

// The stock lines of a line unit other than the item's were stored with the price and MRP of
// one unit of the line beside the quantity in the item's unit; they take those of one unit of
// the item. Only a line whose own figures show it (its quantity at its price comes nearer its
// amount once the price is turned) and that has a conversion between the two units is changed;
// an item counted by its second quantity keeps the line's unit throughout.
void stepOtherUnitLinePrices(dbConnection& db)
{
    constexpr int kUnitConversion = 16;
    const QString lineKinds = QStringLiteral("%1, %2, %3, %4, %5, %6")
                                  .arg(kStockLine)
                                  .arg(kApprovalLine)
                                  .arg(kOrderLine)
                                  .arg(100 + kStockLine)
                                  .arg(100 + kApprovalLine)
                                  .arg(100 + kOrderLine);
    struct Row
    {
        qint64 row;
        qint64 lineUnit, itemUnit;
        double quantity, price, amount, mrp;
    };
    std::vector<Row> rows;
    {
        auto rs = db.query(QStringLiteral("SELECT Trans2.rowid, Trans2.CM2, Master.CM1, Trans2.D1, Trans2.D2, "
                                          "Trans2.D5, Trans2.D8 FROM Trans2 INNER JOIN Master ON Master.Code = "
                                          "Trans2.MasterCode1 WHERE Trans2.RecType IN (%1) AND Master.MasterType = 6 "
                                          "AND Trans2.CM2 <> 0 AND Master.CM1 <> 0 AND Trans2.CM2 <> Master.CM1 "
                                          "AND (Master.I6 IS NULL OR Master.I6 <> 1)")
                               .arg(lineKinds));
        for (; !rs->isEOF(); rs->MoveNext())
            rows.push_back({rs->intValue(0), rs->intValue(1), rs->intValue(2), rs->doubleValue(3), rs->doubleValue(4),
                            rs->doubleValue(5), rs->doubleValue(6)});
    }
    const auto factorOf = [&](qint64 lineUnit, qint64 itemUnit) {
        const QString sql = QStringLiteral("SELECT D1 FROM Master WHERE MasterType = ? AND CM1 = ? AND CM2 = ?");
        const QVariant direct = upgradeScalar(db, sql, {kUnitConversion, lineUnit, itemUnit});
        if (direct.isValid())
            return direct.toDouble();
        const double reverse = upgradeScalar(db, sql, {kUnitConversion, itemUnit, lineUnit}).toDouble();
        return reverse == 0 ? 0.0 : 1 / reverse;
    };
    std::map<std::pair<qint64, qint64>, double> factors;
    for (const Row& r : rows) {
        const auto key = std::make_pair(r.lineUnit, r.itemUnit);
        auto found = factors.find(key);
        if (found == factors.end())
            found = factors.emplace(key, factorOf(r.lineUnit, r.itemUnit)).first;
        const double factor = found->second;
        if (factor <= 0 || factor == 1)
            continue;
        if (std::fabs(r.quantity * r.price / factor - r.amount) >= std::fabs(r.quantity * r.price - r.amount))
            continue;
        upgradeRun(db, QStringLiteral("UPDATE Trans2 SET D2 = ?, D8 = ? WHERE rowid = ?"),
                   {r.price / factor, r.mrp / factor, r.row});
    }
}

int upgradeRounded(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
        throw dvError(6, QStringLiteral("Overflow"), QStringLiteral("clsDataManager"));
    return int(std::nearbyint(value));
}

// A company made before companies kept what makes them themselves is known from now on by the
// folder it is in and the moment of its first opening here.
void stepCompanyIdentity(dbConnection& db)
{
    if (!clsCompanyIdentity::Read(db).Known())
        clsCompanyIdentity::Write(db, QFileInfo(QFileInfo(db.filePath()).absolutePath()).fileName());
}

// The names a master is known by, as the name forms step reads and writes them.
constexpr const char* kNameColumns[] = {"Name", "Alias", "PrintName"};
constexpr const char* kNameWords[] = {"name", "alias", "print name"};

// The masters of these kinds are named within their parent: a voucher series within its
// voucher type (21), a document format within its kind (110).
bool upgradeNamedWithinParent(int masterType)
{
    return masterType == 21 || masterType == 110;
}

// Names are kept and looked up in their one-line form, composed (clsString::NameForm). An
// older release stored some decomposed (a letter and its accent or vowel sign apart, as an XML
// import read them), and some with a character that shows nothing (a zero width space, a
// joiner, a soft hyphen, the list mark within it) or a blank that is not the blank (a no-break
// space copied from a web page, the Braille blank), or two blanks in a row: such a name reads as another, the name typed did not find it, a second master of the
// same name could be made, and a save of it was refused for a character nobody sees. Every
// name, alias and print name takes its name form now, in the upgrade's one transaction. A
// master whose name then reads as the name or alias of another master of its kind (NameKey)
// takes its name with a number after it ("RamLal (2)"): two masters are never made one here,
// for they may be two parties, and every voucher, balance and setting stays with its master
// by its code. An alias so held is left out. The user is told which masters were numbered and
// which aliases left out, with how to make two one, and which names held a character that
// shows nothing or another blank (a name only composed reads as it did, and is not told).
// A name or alias the rule keeps as it is but for blanks at its ends stays as it is stored,
// unless another master's name or alias reads as it: then it takes its form and a number as
// the rest, and is told. A name of blanks alone, or none, is no name: it takes "Unnamed" and
// its kind, and is told; an alias of blanks alone is none.
void stepNameForms(dbConnection& db, QStringList& told)
{
    struct Row
    {
        qint64 code;
        int type;
        qint64 parent;
        QString texts[3];
        qint64 stamp;
        // The name, the alias, kept as stored but for blanks at their ends, which read as
        // another master's.
        bool padded[2] = {false, false};
    };
    std::vector<Row> rows;
    // Two texts whose NameKey is one, of masters of one kind (and parent), are one name.
    std::map<QString, qint64> taken;
    const auto key = [](const Row& row, const QString& text) {
        return QStringLiteral("%1|%2|").arg(row.type).arg(upgradeNamedWithinParent(row.type) ? row.parent : 0) +
               clsString::NameKey(text);
    };
    const auto blanksAlone = [](const QString& text) { return clsString::TrimBlanks(text).isEmpty(); };
    const auto formChanges = [](const QString& text) { return clsString::NameForm(text) != clsString::TrimBlanks(text); };
    // Blanks at the ends alone.
    const auto paddedOnly = [&](const QString& text) {
        return !formChanges(text) && !blanksAlone(text) && clsString::TrimBlanks(text) != text;
    };
    const auto changes = [&](const Row& row, int i) {
        const QString& text = row.texts[i];
        return formChanges(text) || (i < 2 && row.padded[i]) || (i == 0 && blanksAlone(text)) ||
               (i == 1 && !text.isEmpty() && blanksAlone(text));
    };
    {
        std::vector<Row> all;
        auto rs = db.query(QStringLiteral("SELECT Code, MasterType, ParentGrp, Name, Alias, PrintName, Stamp FROM Master "
                                          "ORDER BY Code"));
        for (; !rs->isEOF(); rs->MoveNext()) {
            Row row{rs->intValue(0), int(rs->intValue(1)), rs->intValue(2),
                    {rs->textValue(3), rs->textValue(4), rs->textValue(5)}, rs->intValue(6)};
            for (int i = 0; i < 2; ++i)
                if (!formChanges(row.texts[i]) && !blanksAlone(row.texts[i]) && !paddedOnly(row.texts[i]))
                    taken.emplace(key(row, row.texts[i]), row.code);
            all.push_back(std::move(row));
        }
        // Those held by their blanks at the ends, once the names in their form are known.
        for (Row& row : all)
            for (int i = 0; i < 2; ++i)
                if (paddedOnly(row.texts[i])) {
                    const auto [at, first] = taken.emplace(key(row, row.texts[i]), row.code);
                    row.padded[i] = !first && at->second != row.code;
                }
        for (Row& row : all)
            if (changes(row, 0) || changes(row, 1) || formChanges(row.texts[2]))
                rows.push_back(std::move(row));
    }
    const qsizetype nameWidth = std::max<qsizetype>(
        db.catalog().definedSize(QStringLiteral("Master"), QStringLiteral("Name")), 40);
    const auto heldByAnother = [&](const Row& row, const QString& text) {
        const auto found = taken.find(key(row, text));
        return found != taken.end() && found->second != row.code;
    };
    QStringList numbered;
    QStringList faults;
    for (Row& row : rows) {
        const QString kind = modMasterWords::KindWord(row.type);
        QString forms[3];
        QStringList held;
        for (int i = 0; i < 3; ++i) {
            const QString& text = row.texts[i];
            forms[i] = changes(row, i) ? clsString::NameForm(text) : text;
            QString fault = modTextCheck::NameFormFault(text);
            if (fault.isEmpty() && i < 2 && row.padded[i])
                fault = text.startsWith(u' ') ? QStringLiteral("a blank at its start")
                                              : QStringLiteral("a blank at its end");
            if (!fault.isEmpty())
                held << QStringLiteral("its %1 held %2").arg(QLatin1String(kNameWords[i]), fault);
            else if (i == 0 && blanksAlone(text))
                held << (text.isEmpty() ? QStringLiteral("its name was empty")
                                        : QStringLiteral("its name held blanks alone"));
        }
        QString& name = forms[0];
        QString told;
        if (changes(row, 0)) {
            // A name of nothing but characters that show nothing, or blanks, or none.
            const QString base = name.isEmpty() ? QStringLiteral("Unnamed %1").arg(kind) : name;
            name = base;
            if (heldByAnother(row, name)) {
                for (int n = 2;; ++n) {
                    const QString number = QStringLiteral(" (%1)").arg(n);
                    QString head = base.left(nameWidth - number.size());
                    if (!head.isEmpty() && head.back().isHighSurrogate())
                        head.chop(1);
                    // Cut at a word's end, the blank before the number is the one.
                    name = clsString::TrimBlanks(head) + number;
                    if (!heldByAnother(row, name))
                        break;
                }
                told = QStringLiteral("The %1 \"%2\" is now named \"%3\": another %1 is named \"%2\".")
                           .arg(kind, base, name);
            }
            taken.emplace(key(row, name), row.code);
        }
        QString& alias = forms[1];
        if (changes(row, 1) && !alias.isEmpty()) {
            if (heldByAnother(row, alias)) {
                told += QStringLiteral("%1The %2 \"%3\" no longer has the alias \"%4\": another %2 is named so.")
                            .arg(told.isEmpty() ? QString() : QStringLiteral(" "), kind, name, alias);
                alias.clear();
            } else {
                taken.emplace(key(row, alias), row.code);
            }
        }
        if (!told.isEmpty()) {
            if (!held.isEmpty())
                told += QStringLiteral(" %1.").arg(held.join(QStringLiteral("; ")).replace(0, 1, QStringLiteral("I")));
            numbered << told;
        } else if (!held.isEmpty()) {
            faults << QStringLiteral("The %1 \"%2\": %3.").arg(kind, name, held.join(QStringLiteral("; ")));
        }
        QStringList sets;
        QVariantList values;
        for (int i = 0; i < 3; ++i) {
            if (forms[i] == row.texts[i])
                continue;
            sets << QString::fromLatin1(kNameColumns[i]) + QStringLiteral(" = ?");
            values << forms[i];
        }
        if (sets.isEmpty())
            continue;
        // Another copy that loaded the master before finds it changed.
        sets << QStringLiteral("Stamp = ?");
        values << row.stamp + 1 << row.code;
        upgradeRun(db, QStringLiteral("UPDATE Master SET %1 WHERE Code = ?").arg(sets.join(QStringLiteral(", "))),
                   values);
    }
    if (numbered.isEmpty() && faults.isEmpty())
        return;
    QString text = QStringLiteral("Some names of this company were stored by an earlier release in a form names are "
                                  "no longer kept in: with a character that shows nothing, a blank other than the "
                                  "plain blank, two blanks in a row, or another form of the same letters, so that a name read as another "
                                  "and typing it did not find it. They are stored as they are typed now; every "
                                  "voucher, balance and setting stays with its master.");
    if (!numbered.isEmpty())
        text += QStringLiteral("\r\nWhere two masters then bore one name:\r\n%1\r\nIf two of them are one party or "
                               "item, make them one with Administration > Utilities > Merge Masters.")
                    .arg(numbered.join(QStringLiteral("\r\n")));
    if (!faults.isEmpty()) {
        // A company full of them is told of the first ones, and how many more.
        constexpr qsizetype kNamed = 20;
        text += QStringLiteral("\r\nThe names that held such a character:\r\n") +
                faults.mid(0, kNamed).join(QStringLiteral("\r\n"));
        if (faults.size() > kNamed)
            text += QStringLiteral("\r\n... and %1 more masters.").arg(faults.size() - kNamed);
    }
    told << text;
}

void upgradeWriteStamp(dbConnection& db, const QString& key, const QString& value)
{
    if (db.execute(QStringLiteral("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = ? WHERE CONFIG_TYPE = 'Version' AND "
                                  "CONFIG_ON = ?"),
                   {value, key}) == 0)
        db.execute(QStringLiteral("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) "
                                  "VALUES ('Version', ?, ?)"),
                   {key, value});
}

} // namespace

const std::vector<clsDatabaseUpgrade::Step>& clsDatabaseUpgrade::Steps()
{
    static const std::vector<Step> steps = {
        {1, "record types of voucher lines", stepRecordTypes},
        {41, "discount amounts of voucher lines", stepDiscountAmounts},
        {45, "inventory label switches", stepInventoryLabels},
        {46, "signed amounts of discounted stock lines", stepSignedAmounts},
        {47, "address rows, orphaned references and prices", stepAddressRowsAndPrices},
        {48, "master colour setting and VAT flags", stepVatFlags},
        {49, "accounts of sale and purchase types", stepTypeAccounts},
        {50, "material centre of opening stock", stepOpeningStockGodown},
        {51, "paper orientation and last-entry columns", stepPaperOrientation},
        {51, "balance, opening stock and login tables", stepTablesAndColumns},
        {51, "default account groups", stepAccountGroups},
        {51, "print configuration table", stepPrintConfigTable},
        {51, "balance kinds, classification masters, sizes and page lengths", stepDefaultMasters},
        {51, "voucher-type copies", stepVoucherTypeCopies},
        {51, "grid table, reference columns and code strings", stepGridAndReferenceColumns},
        {51, "year table and employee groups", stepYearTableAndEmployeeGroups},
        {51, "voucher flags and Main series", stepVoucherFlagsAndMainSeries},
        {51, "opening stock values", stepOpeningStockValues},
        {51, "sales man column of vouchers", stepSalesManColumn},
        {51, "shortcut, document-format and named-settings tables", stepShortcutFormatAndSettingsTables},
        {51, "line, settings and tax columns", stepLineAndHeaderColumns},
        {51, "prices of opening stock", stepOpeningStockPrices, "Updating ..."},
        {51, "group position, line narration, narration widths and tax type", stepGroupPositionNarrationAndTaxType},
        {51, "user passwords and types", nullptr, nullptr, stepUserPasswordsAndType},
        {51, "detail-line and serial-number tables", stepDetailAndSerialTables},
        {51, "label name, settings row and stock dates", stepLabelSettingsAndStockDates},
        {51, "challan, document-code and label columns", stepChallanFormatAndLabelColumns},
        {51, "audit columns of standard narrations", stepNarrationAuditColumns},
        {51, "dates of bill references", stepReferenceDates},
        {51, "company short name, detail lines, scratch table and voucher columns",
         stepShortNameDetailLinesAndScratchTable},
        {52, "keys and indexes", stepKeysAndIndexes},
        {53, "balance master types, settings widths, account-line types and tax rates", stepBalanceTypesWidthsAndRates},
        {54, "detail key", stepDropDetailKey},
        {55, "free quantities", stepResetFreeQuantity},
        {56, "changed column types", stepColumnTypes},
        {57, "added columns", stepAddedColumns},
        {58, "added tables", stepAddedTables},
        {59, "report indexes", stepReportIndexes},
        {60, "analysis, ledger and order indexes", stepReportIndexes},
        {61, "prices of stock lines in another unit", stepOtherUnitLinePrices},
        {62, "retired account index", stepReportIndexes},
        {63, "retired voucher-line, day book and ledger indexes", stepReportIndexes},
        {64, "party index without account lines", stepReportIndexes},
        {65, "remembered values of 255 characters", stepRememberedValuesWhole},
        {66, "stock indexes without the voucher number", stepReportIndexes},
        {67, "stock index in the day book's order", stepReportIndexes},
        {68, "approval lines index", stepReportIndexes},
        {69, "remembered values index", stepReportIndexes},
        {70, "the company's code and moment of creation", stepCompanyIdentity},
        {71, "opening stock lines index", stepReportIndexes},
        // Revision 72 composed the names; 73 brought them to their name form; 74 to the form
        // of one blank between words, the Braille blank a blank and the list mark out of them;
        // 75 names a master of blanks alone and numbers one that reads as another but for
        // blanks at its ends (the one step, run once for a company before 74 as for one at 74).
        {75, "names in the form they are typed in", nullptr, nullptr, stepNameForms},
        {76, "masters' stamp indexes", stepReportIndexes},
    };
    return steps;
}

int clsDatabaseUpgrade::CurrentRevision()
{
    return std::max(kReleaseRevision, Steps().back().before);
}

double clsDatabaseUpgrade::StampNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const auto match = number.match(compact);
    return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}

QString clsDatabaseUpgrade::ReadStamp(dbConnection& connection, const QString& key)
{
    return connection
        .scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version' AND CONFIG_ON = ?"),
                {key})
        .toString()
        .trimmed();
}

clsDatabaseUpgrade::Result clsDatabaseUpgrade::Run(dbConnection& db,
                                                   const std::function<void(const QString& text)>& stepBusy)
{
    Result result;
    const auto stamp = [&](const char* key) { return StampNumber(ReadStamp(db, QLatin1String(key))); };
    const auto hasStamp = [&](const char* key) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version' AND "
                                        "CONFIG_ON = ?"),
                         {QString::fromLatin1(key)})
                   .toInt() > 0;
    };
    // A stamp row read for the comparison is made (empty) when missing, as the stamps have
    // always been read.
    const auto readStamp = [&](const char* key) {
        if (!hasStamp(key)) {
            db.execute(QStringLiteral("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) "
                                      "VALUES ('Version', ?, '')"),
                       {QString::fromLatin1(key)});
            result.upgraded = true;
        }
        return stamp(key);
    };
    const auto current = [&] {
        const double major = stamp("Major");
        return major == kMajor && hasStamp("Minor") && stamp("Minor") == kMinor &&
               stamp("Revision") >= CurrentRevision();
    };
    // An up-to-date file costs four reads (the minor stamp both looked for and read) and no lock.
    if (current())
        return result;
    QString running;
    try {
        db.beginGroup();
        try {
            // Another copy may have upgraded the file while this one waited for the lock.
            const double major = stamp("Major");
            if (major == 0) {
                upgradeWriteStamp(db, QStringLiteral("Major"), QString::number(kMajor));
                upgradeWriteStamp(db, QStringLiteral("Minor"), QString::number(kMinor));
                upgradeWriteStamp(db, QStringLiteral("Revision"), QString::number(kReleaseRevision));
                result.upgraded = true;
            }
            if (upgradeRounded(stamp("Major")) == kMajor && upgradeRounded(readStamp("Minor")) == kMinor) {
                const int revision = upgradeRounded(stamp("Revision"));
                for (const Step& step : Steps()) {
                    if (revision >= step.before)
                        continue;
                    running = QString::fromUtf8(step.name);
                    if (stepBusy && step.busyText)
                        stepBusy(QString::fromUtf8(step.busyText));
                    if (step.runAndTell)
                        step.runAndTell(db, result.told);
                    else
                        step.run(db);
                    result.upgraded = true;
                    if (stepBusy)
                        stepBusy(QString());
                }
                running.clear();
                if (stamp("Revision") < CurrentRevision()) {
                    upgradeWriteStamp(db, QStringLiteral("Revision"), QString::number(CurrentRevision()));
                    result.upgraded = true;
                }
            }
            db.commitGroup();
        } catch (...) {
            db.rollbackGroup();
            db.schemaChanged();
            throw;
        }
    } catch (const dvError& failure) {
        result = Result{false, false, running, failure.Description()};
    } catch (const std::exception& failure) {
        result = Result{false, false, running, QString::fromUtf8(failure.what())};
    }
    return result;
}
