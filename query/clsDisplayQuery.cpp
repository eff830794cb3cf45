#include "clsDisplayQuery.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsQueryCriteria.h"
#include "clsRecordColumn.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <cmath>

namespace {

const QString kObject = QStringLiteral("clsDisplayQuery");

// Money compares at the paisa.
double Paisa(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

std::optional<clsDisplayQuery::Rows> clsDisplayQuery::GetState1(qint32 VchType, const QDate& StartingDate,
                                                                const QDate& EndingDate) const
{
    try {
        Rows rows;
        if (!HasDataManager() || !DataManager().Ado().Connect(2))
            return rows;
        const std::shared_ptr<dbConnection> db = DataManager().Ado().GetConnection(2);
        if (!db)
            return rows;
        const QDate refDate = clsRecordColumn::DayFirstDate(m_refDate.trimmed());
        if (!m_refDate.trimmed().isEmpty() && !refDate.isValid()) {
            DataManager().Information().Message(QStringLiteral("Invalid Reference Date"), clsInformation::IconStop,
                                                clsInformation::StyleOk);
            return rows;
        }
        // Ledger lines only: a cancelled voucher's lines and the stock and sundry rows of a
        // voucher carry other record types.
        const qint32 ledger = DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER();

        clsQueryCriteria where;
        if (m_seriesCode != 0)
            where.Equals(QStringLiteral("Trans2.VchSeriesCode"), m_seriesCode);
        if (m_fromNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo >= ?"), {m_fromNumber});
        if (m_toNumber != 0)
            where.Add(QStringLiteral("Trans1.AutoVchNo <= ?"), {m_toNumber});
        if (!m_refNumber.isEmpty())
            where.Like(QStringLiteral("Trans1.RefNo"), m_refNumber, clsQueryCriteria::Match::Contains);
        if (refDate.isValid())
            where.Equals(QStringLiteral("Trans1.RefDate"), refDate);
        where.Equals(QStringLiteral("Trans2.VchType"), VchType);
        where.Add(QStringLiteral("Trans2.VchDate >= ?"), {StartingDate});
        where.Add(QStringLiteral("Trans2.VchDate <= ?"), {EndingDate});
        where.Equals(QStringLiteral("Trans2.RecType"), ledger);
        where.Add(QStringLiteral("Trans2.MasterCode1 = Master.Code"));
        where.Add(QStringLiteral("Trans1.VchCode = Trans2.VchCode"));
        if (m_accountCode != 0)
            where.Equals(QStringLiteral("Trans2.MasterCode1"), m_accountCode);
        if (!m_accountGroupString.isEmpty())
            where.Like(QStringLiteral("Master.CodeString"), m_accountGroupString, clsQueryCriteria::Match::StartsWith);
        if (!m_itemGroupString.isEmpty())
            where.Like(QStringLiteral("UCase(Nz(Trans2.ShortNarr, ''))"), m_itemGroupString.toUpper(),
                       clsQueryCriteria::Match::Contains);
        if (!m_longNarration.isEmpty())
            where.Narration(QStringLiteral("Trans1.Narration1"), m_longNarrationCond, m_longNarration);
        const QString op = clsQueryCriteria::Operator(m_amountCond);
        if (!op.isEmpty() && m_amountOn == QLatin1String("for Account")) {
            where.Add(QStringLiteral("Round(Abs(Trans2.Value1), 2) %1 ?").arg(op), {Paisa(m_amount)});
        } else if (!op.isEmpty() && m_amountOn == QLatin1String("for Voucher")) {
            // The credit total of each voucher of the type in the period, worked out once.
            where.Add(QStringLiteral("Trans2.VchCode IN (SELECT VchCode FROM Trans2 WHERE RecType = ? AND Value1 > 0 "
                                     "AND VchType = ? AND VchDate >= ? AND VchDate <= ? GROUP BY VchCode "
                                     "HAVING Round(Sum(Value1), 2) %1 ?)")
                          .arg(op),
                      {ledger, VchType, StartingDate, EndingDate, Paisa(m_amount)});
        }
        const auto rs = db->query(QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, "
                                                 "Trans2.Value1 FROM Trans1, Trans2, Master WHERE %1 ORDER BY "
                                                 "Trans2.VchDate, Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber")
                                      .arg(where.Where()),
                                  where.Values());
        for (; !rs->isEOF(); rs->MoveNext()) {
            clsDisplayQuery row;
            row.m_code = qint32(rs->Value(0).toLongLong());
            row.m_vchDate = clsRecordColumn::StoredDate(rs->Value(1));
            row.m_vchNumber = rs->Value(2).toString();
            row.m_accountName = rs->Value(3).toString();
            const double value = rs->Value(4).toDouble();
            row.m_amount = value < 0 ? -value : 0;
            row.m_quantity = value < 0 ? 0 : value;
            rows.append(row);
        }
        rs->Close();
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState1"));
    }
    return std::nullopt;
}
