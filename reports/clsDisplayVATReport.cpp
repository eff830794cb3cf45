#include "clsDisplayVATReport.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

#include <QHash>
#include <QStringList>

using namespace modAccBooksRead;

namespace {

const QString kVatObject = QStringLiteral("clsDisplayVATReport");

clsConstants& VatConstants()
{
    return DataManager().Constants();
}

// A statement being written with its bound values in the text's order.
struct VatStatement
{
    QString text;
    QVariantList params;

    VatStatement& operator<<(const QString& piece)
    {
        text += piece;
        return *this;
    }
    VatStatement& period(const QString& column, const QDate& from, const QDate& to)
    {
        text += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(column);
        params << from << to;
        return *this;
    }
    // "(Master.CodeString within g1 OR ... )": the account lies under one of the groups (index
    // ranges, never a wildcard).
    QString within(const QStringList& groups, const QString& column = QStringLiteral("Master.CodeString"))
    {
        QStringList tests;
        for (const QString& group : groups) {
            const CodeString::Condition c = CodeString::WithinCondition(column, group);
            tests << QStringLiteral("(") + c.text + QStringLiteral(")");
            params += c.values;
        }
        return QStringLiteral("(") + tests.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    }
};

// The type list as the numbers it holds; a list holding anything else is a failure.
QString VatTypeCodes(const QString& list)
{
    if (list.trimmed().isEmpty())
        return QString();
    const auto codes = CodeList(list);
    if (!codes)
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("The list of types holds something else than codes."),
                      kVatObject);
    return *codes;
}

// The billing party of the cash and bank vouchers of the register, by voucher code.
struct VatBillingParty
{
    QString name;
    QString tin;
};
using VatBilling = QHash<qint32, VatBillingParty>;

// The party rule: a cash or bank party shows the voucher's billing party (its own name when
// the billing name is empty); any other party its own name and the TIN of its address row.
class VatPartyRule
{
public:
    explicit VatPartyRule(VatBilling billing) : m_billing(std::move(billing))
    {
        clsConstants& c = VatConstants();
        m_cashGroups = {c.GROUP_STRING_CASH_IN_HAND(), c.GROUP_STRING_BANK_ACCOUNTS(),
                        c.GROUP_STRING_BANK_OD_ACCOUNTS()};
    }
    void Apply(clsDisplayVATReport& row, const QString& partyPath, const QString& name, const QString& tin) const
    {
        row.setAccountName(name);
        row.setAccountTIN(tin);
        if (m_billing.isEmpty() || !CashOrBank(partyPath))
            return;
        const auto found = m_billing.constFind(row.VchCode());
        if (found == m_billing.constEnd())
            return;
        if (!found->name.isEmpty())
            row.setAccountName(found->name);
        row.setAccountTIN(found->tin);
    }

private:
    bool CashOrBank(const QString& path) const
    {
        for (const QString& group : m_cashGroups)
            if (!group.isEmpty() && CodeString::Within(path, group))
                return true;
        return false;
    }
    VatBilling m_billing;
    QStringList m_cashGroups;
};

// The billing parties of the vouchers of the type dated in the period under the type filter
// (typeJoin: the join of the type master as the statement names it).
VatBilling ReadBilling(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to, const QString& typeJoin,
                       const QString& typeFilter, const QVariantList& typeParams)
{
    VatStatement s;
    s << QStringLiteral("SELECT BillingDet.VchCode, BillingDet.PartyName, BillingDet.TIN FROM (BillingDet "
                        "INNER JOIN Trans1 ON BillingDet.VchCode = Trans1.VchCode) ") +
             typeJoin + QStringLiteral(" WHERE Trans1.VchType = ") + QString::number(vchType);
    s.period(QStringLiteral("Trans1.VchDate"), from, to);
    s << typeFilter;
    s.params += typeParams;
    VatBilling billing;
    ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
        billing.insert(qint32(rs.intValue(0)), {Trimmed(rs, 1), rs.isNull(2) ? QString() : rs.textValue(2)});
    });
    return billing;
}

} // namespace

std::optional<clsDisplayVATReport::Rows>
clsDisplayVATReport::LoadPurchaseRegister(const QDate& StartingDate, const QDate& EndingDate, bool bCapitalPurchase,
                                          bool bIncludeReturn, const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    return RunLoader<Rows>(kVatObject, "LoadPurchaseRegister", [&](dbConnection& db, Rows& rows) {
        const QString codes = VatTypeCodes(strCodeString);
        clsConstants& c = VatConstants();
        const QString typeJoin = QStringLiteral("INNER JOIN Master AS PurchType ON Trans1.CM1 = PurchType.Code");
        QString typeFilter;
        QVariantList typeParams;
        if (!codes.isEmpty()) {
            typeFilter = QStringLiteral(" AND PurchType.Code In (") + codes + QStringLiteral(")");
        } else {
            typeFilter = QStringLiteral(" AND PurchType.S3 = 'L' AND PurchType.B2 = ?");
            typeParams << (bCapitalPurchase ? -1 : 0);
        }
        const VatPartyRule party(ReadBilling(db, 2, StartingDate, EndingDate, typeJoin, typeFilter, typeParams));

        // One header line per invoice; a party without an address row keeps its invoice in
        // the register (its TIN is empty). A cancelled invoice counts in no total.
        VatStatement s;
        s << QStringLiteral("SELECT 1 AS OpCode, Trans1.VchCode, Trans1.VchType, Trans1.VchNo, Trans1.AutoVchNo, "
                            "Trans1.StockUpdationDate, Trans1.MasterCode1, Master.Name, Master.CodeString, "
                            "MasterAddressInfo.S3, IIF(Trans1.B1 <> 0, 0, Trans1.D102) AS Amt, 0 AS TaxAmt "
                            "FROM ((Trans1 ") +
                 typeJoin +
                 QStringLiteral(") LEFT JOIN Master ON Trans1.MasterCode1 = Master.Code) "
                                "LEFT JOIN MasterAddressInfo ON Trans1.MasterCode1 = MasterAddressInfo.MasterCode "
                                "WHERE Trans1.VchType = 2");
        s.period(QStringLiteral("Trans1.VchDate"), StartingDate, EndingDate);
        s << typeFilter;
        s.params += typeParams;

        // One ledger line per invoice: the value and the tax of its postings on the VAT
        // accounts (a purchase debits them: negative amounts).
        const QString taxes = s.within({c.GROUP_STRING_DUTY_AND_TAXES()});
        s << QStringLiteral(" UNION ALL SELECT 2, Trans2.VchCode, Trans2.VchType, Trans2.VchNo, Trans1.AutoVchNo, "
                            "Trans1.StockUpdationDate, 0, '', '', '', Sum(IIF(") +
                 taxes + QStringLiteral(", 0, -Trans2.Value1)), Sum(IIF(");
        s << s.within({c.GROUP_STRING_DUTY_AND_TAXES()}) +
                 QStringLiteral(", -Trans2.Value1, 0)) FROM ((Trans1 ") + typeJoin +
                 QStringLiteral(") INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) "
                                "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                                "WHERE Trans1.VchType = 2");
        s.period(QStringLiteral("Trans1.VchDate"), StartingDate, EndingDate);
        s << QStringLiteral(" AND Trans2.RecType = ") + QString::number(c.REC_TYPE_ACCOUNT_LEDGER()) +
                 QStringLiteral(" AND Master.B3 = -1 AND ");
        s << s.within({c.GROUP_STRING_DUTY_AND_TAXES(), c.GROUP_STRING_PURCHASE(), c.GROUP_STRING_DIRECT_EXPANCES(),
                       c.GROUP_STRING_INDIRECT_EXPANCES(), c.GROUP_STRING_FIXED_ASSETS()});
        s << typeFilter;
        s.params += typeParams;
        s << QStringLiteral(" GROUP BY Trans2.VchCode, Trans2.VchType, Trans2.VchNo, Trans1.AutoVchNo, "
                            "Trans1.StockUpdationDate");
        // Date, number, code, then the header before its ledger line.
        s << QStringLiteral(" ORDER BY 6, 5, 4, 2, 1");

        clsDisplayVATReport* row = nullptr;
        ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
            const qint32 code = qint32(rs.intValue(1));
            if (rs.intValue(0) == 1) {
                rows.emplace_back();
                row = &rows.back();
                row->m_vchCode = code;
                row->m_vchType = qint32(rs.intValue(2));
                row->m_vchNo = rs.isNull(3) ? QString() : rs.textValue(3);
                row->m_vchDate = rs.dateValue(5);
                row->m_accountCode = qint32(rs.intValue(6));
                row->m_amount = rs.doubleValue(10);
                party.Apply(*row, rs.isNull(8) ? QString() : rs.textValue(8), rs.isNull(7) ? QString() : rs.textValue(7),
                            rs.isNull(9) ? QString() : rs.textValue(9));
            } else if (row && row->m_vchCode == code) {
                row->m_value = rs.doubleValue(10);
                row->m_tax = rs.doubleValue(11);
            }
        });
    });
}
