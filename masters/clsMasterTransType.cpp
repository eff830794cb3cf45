#include "clsMasterTransType.h"

#include "MasterKind.h"
#include "clsMaster.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterTransType";

} // namespace

clsMasterTransType::clsMasterTransType() : clsMasterRecord(kObject, MasterKind::PurchaseType) {}

void clsMasterTransType::setTransType(int value)
{
    m_transType = value;
    setMasterKind(value == 1 ? MasterKind::SaleType : MasterKind::PurchaseType);
}

std::vector<clsRecordColumn> clsMasterTransType::KindColumns()
{
    return {
        {"C1", m_invoiceDesc},     {"S2", m_taxType},          {"S3", m_region},
        {"CM1", m_issueFormCode},  {"CM2", m_receiveFormCode}, {"D1", m_taxPercent},
        {"CM3", m_taxSundryCode},  {"D2", m_percentCalculate}, {"B11", m_discontinueMaster},
        {"B2", m_capitalPurchase}, {"B3", m_taxInvoice},       {"CM4", m_accountCode},
    };
}

bool clsMasterTransType::Save()
{
    if (m_transType != 1 && m_transType != 2)
        return false;
    return clsMasterRecord::Save();
}

void clsMasterTransType::AfterKindLoad()
{
    clsMaster& master = MasterObject();
    m_issueFormName = master.GetMasterName(MasterKind::SalesTaxForm, qint32(m_issueFormCode));
    m_receiveFormName = master.GetMasterName(MasterKind::SalesTaxForm, qint32(m_receiveFormCode));
    m_taxSundryName = master.GetMasterName(MasterKind::BillSundry, qint32(m_taxSundryCode));
    m_accountName = master.GetMasterName(MasterKind::Account, qint32(m_accountCode));
}

QString clsMasterTransType::KindDependantsRefusal()
{
    return FirstUse("Master Can't Deleted",
                    {{QStringLiteral("Trans1"), QStringLiteral("CM1 = %1").arg(Code()),
                      "Master Use In Some Transaction"}});
}

std::vector<std::shared_ptr<clsMasterTransType>> clsMasterTransType::GetState()
{
    std::vector<std::shared_ptr<clsMasterTransType>> types;
    // Without a kind of its own the list takes the masters of every kind.
    const bool oneKind = m_transType == 1 || m_transType == 2;
    QString select = QStringLiteral("SELECT M.Code, M.Name, M.S3 FROM Master AS M");
    QVariantList values;
    if (oneKind) {
        select += QStringLiteral(" WHERE M.MasterType = ?");
        values << MasterType();
    }
    const bool read = ReadList(
        ObjectName(), select, values, QString(), [&](const dbRecordset& row) {
            auto type = std::make_shared<clsMasterTransType>();
            type->setTransType(m_transType);
            type->setCode(long(row.Value(0).toLongLong()));
            type->setName1(Text(row.Value(1)));
            type->m_region = Text(row.Value(2));
            types.push_back(std::move(type));
        });
    if (!read)
        types.clear();
    return types;
}
