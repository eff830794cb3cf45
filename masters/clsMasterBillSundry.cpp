/*
 * Maps a bill sundry to its Master row, whose columns hold other masters only by code. After a
 * load the codes are turned into names for showing, and before a delete the rows that point back
 * at the sundry are searched. GetState gives a short list for choosing from.
 */
#include "clsMasterBillSundry.h"

#include "MasterKind.h"
#include "clsMaster.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterBillSundry";

} // namespace

clsMasterBillSundry::clsMasterBillSundry() : clsMasterRecord(kObject, MasterKind::BillSundry) {}

std::vector<clsRecordColumn> clsMasterBillSundry::KindColumns()
{
    return {
        AliasColumn(),
        PrintNameColumn(),
        {"CM1", m_accountCode},
        {"S1", m_sundryType},
        {"S2", m_sundryOn},
        {"D1", m_percent},
        {"S3", m_percentOn},
        {"CM2", m_percentCode},
        {"S4", m_roundOffIn},
        {"B2", m_sundryForTaxableItem},
        {"B3", m_affectCostOfSale},
        {"B4", m_adjustInSale},
        {"CM3", m_saleAccCode},
        {"B5", m_affectCostOfPurc},
        {"B6", m_adjustInPurc},
        {"CM4", m_purcAccCode},
        {"B7", m_sundryForTax},
        {"B8", m_ledgerPostInSale},
        {"B9", m_ledgerPostInPurc},
        {"B10", m_canChangeAtInvoicing},
        {"C1", m_description},
        {"B11", m_discontinueMaster},
    };
}

// The names are a snapshot of the load: setting a code later does not refresh its name. A code
// that matches no master of the type asked for gives an empty name.
void clsMasterBillSundry::AfterKindLoad()
{
    clsMaster& master = MasterObject();
    // PercentCode can point at three types of master, and a look-up under the wrong type finds
    // nothing. With "G" the code is sought among account groups; everything but "A" and "G" falls
    // to bill sundries, including bases such as "B" that name no master.
    const int percentKind = m_percentOn == QLatin1String("A")   ? MasterKind::Account
                            : m_percentOn == QLatin1String("G") ? MasterKind::AccountGroup
                                                                : MasterKind::BillSundry;
    m_percentOnName = master.GetMasterName(percentKind, qint32(m_percentCode));
    m_accountName = master.GetMasterName(MasterKind::Account, qint32(m_accountCode));
    m_saleAccName = master.GetMasterName(MasterKind::Account, qint32(m_saleAccCode));
    m_purcAccName = master.GetMasterName(MasterKind::Account, qint32(m_purcAccCode));
}

QString clsMasterBillSundry::KindDependantsRefusal()
{
    const QString code = QString::number(Code());
    const QString master = QStringLiteral("Master");
    // Both %2 marks take the same code: for sundry 40 the third condition ends in CM2 = 40 AND
    // Code <> 40. The order of the list decides which reason is shown when several uses exist.
    return FirstUse(
        "Bill Sundry Master Can't Deleted",
        {
            {master, QStringLiteral("MasterType = %1 AND CM3 = %2").arg(MasterKind::SaleType).arg(code),
             "Sundry Exist In Sales Type"},
            {master, QStringLiteral("MasterType = %1 AND CM3 = %2").arg(MasterKind::PurchaseType).arg(code),
             "Sundry Exist In Purchase Type"},
            // A sundry taken as a percentage of itself does not keep itself.
            {master,
             QStringLiteral("MasterType = %1 AND CM2 = %2 AND Code <> %2")
                 .arg(MasterKind::BillSundry)
                 .arg(code),
             "Sundry Exist In Sundry Master Refrence"},
            {QStringLiteral("Trans2"), QStringLiteral("MasterCode1 = ") + code,
             "Sundry Exist In Some Transaction"},
        });
}

std::vector<std::shared_ptr<clsMasterBillSundry>> clsMasterBillSundry::GetState()
{
    std::vector<std::shared_ptr<clsMasterBillSundry>> sundries;
    // The empty path means no group filter. Fields not selected keep their defaults, so Percent
    // reads 0 in these records whatever the row holds.
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.PrintName FROM Master AS M WHERE M.MasterType = ?"),
        {MasterKind::BillSundry}, QString(), [&](const dbRecordset& row) {
            auto sundry = std::make_shared<clsMasterBillSundry>();
            sundry->setCode(long(row.Value(0).toLongLong()));
            sundry->setName1(Text(row.Value(1)));
            sundry->setAliasName(Text(row.Value(2)));
            sundry->setPrintName(Text(row.Value(3)));
            sundries.push_back(std::move(sundry));
        });
    // A reading that breaks off midway must not pass for a complete, shorter list.
    if (!read)
        sundries.clear();
    return sundries;
}
