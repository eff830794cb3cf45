// What the voucher list window asks of the item-line record: deleting whole vouchers and
// listing the vouchers of a type.
#include "clsTransInvoiceDetail.h"
#include "db/dbValue.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include <optional>
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsTransExiseDetail.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modBusy.h"

#include <QHash>
#include <QRegularExpression>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransInvoiceDetail");

} // namespace

// ---- deletion ------------------------------------------------------------------------------------

bool clsTransInvoiceDetail::DeleteVoucher(long lngVchCode, const ConfirmDelete& confirmDelete)
{
    try {
        // Another copy saving meanwhile: nothing was removed, and Retry begins again without
        // asking the password a second time.
        std::optional<bool> confirmed;
        const ConfirmDelete once = [&] {
            if (!confirmed)
                confirmed = DeleteConfirmed(confirmDelete);
            return *confirmed;
        };
        return clsError::RetryOnLock([&] { return DeleteWholeVoucher(lngVchCode, m_vchDate, once); });
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DeleteVoucher"));
    }
    return false;
}

bool clsTransInvoiceDetail::DeleteVoucherList(const QString& strList, const ConfirmDelete& confirmDelete)
{
    // Codes only: whole numbers separated by commas.
    static const QRegularExpression list(QStringLiteral("^\\s*\\d+\\s*(,\\s*\\d+\\s*)*$"));
    m_skipped.clear();
    if (!list.match(strList).hasMatch())
        return false;
    QList<qint32> codes;
    for (const QString& code : strList.split(QLatin1Char(','))) {
        bool ok = false;
        const qint32 value = code.trimmed().toInt(&ok);
        // Voucher codes are positive (a year's opening references live under negative codes).
        if (!ok || value <= 0)
            return false;
        codes << value;
    }
    return DeleteVoucherList(codes, confirmDelete);
}

bool clsTransInvoiceDetail::DeleteVoucherList(const QList<qint32>& codes, const ConfirmDelete& confirmDelete)
{
    m_skipped.clear();
    if (codes.isEmpty())
        return false;
    bool deleted = false;
    try {
        dbConnection* db = Connection();
        if (!db || !DeleteConfirmed(confirmDelete))
            return false;
        ShowBusy(QStringLiteral("Deleteing ..."));
        const auto stored = StoredVouchers(*db, codes);
        QList<qint32> deleting;
        for (qint32 code : codes) {
            const auto found = stored.constFind(code);
            if (found == stored.constEnd() || deleting.contains(code))
                continue;
            if (Frozen(found->date)) {
                m_skipped << QStringLiteral("%1 of %2").arg(found->number, dbValue::shownText(found->date));
            } else {
                deleting << code;
            }
        }
        if (!deleting.isEmpty()) {
            // Another copy saving meanwhile: nothing was removed, and Retry begins again.
            deleted = clsError::RetryOnLock([&] {
                ShowBusy(QStringLiteral("Deleteing ..."));
                dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
                RemoveVouchers(*db, deleting, true, [] { StepBusyNoText(); });
                group.commit();
                return true;
            });
        }
        HideBusy();
    } catch (const clsTransExiseDetail::RemovalRefused& refused) {
        // Refused whole: none of the vouchers was deleted.
        HideBusy();
        DataManager().Information().Message(refused.Text(), clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DeleteVoucherList"));
        return false;
    }
    if (!m_skipped.isEmpty()) {
        const clsCompany* company = OpenCompany();
        DataManager().Information().Message(
            QStringLiteral("These Vouchers are before the Data Freeze Date %1 and were not Deleted :\r\n%2")
                .arg(company ? dbValue::shownText(company->DataFreezeDate()) : QString(),
                     m_skipped.join(QStringLiteral("\r\n"))),
            clsInformation::IconStop, clsInformation::StyleOk);
    }
    return deleted;
}

// ---- the voucher list queries -------------------------------------------------------------------

std::shared_ptr<dbRecordset> clsTransInvoiceDetail::GetState(long lngVchType, long lngSeriesCode,
                                                             const QDate& dtStartDate, const QDate& dtEndDate,
                                                             long lngMatCntCode, long lngStartNo, long lngEndNo,
                                                             const QString& strOption)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return m_rs;
        const bool due = strOption == QLatin1String("PAYMENT_DUE");
        QString where = QStringLiteral("Trans1.VchType = ?");
        QVariantList params{qint64(lngVchType)};
        if (due)
            where += QStringLiteral(" AND Trans1.RefDate IS NOT NULL");
        VoucherListRange(where, params, lngSeriesCode, lngMatCntCode, lngStartNo, lngEndNo, dtStartDate, dtEndDate,
                  due ? QStringLiteral("Trans1.RefDate") : QStringLiteral("Trans1.VchDate"));
        m_rs = db->query(
            QStringLiteral("SELECT Format(Trans1.VchDate,'dd-mm-yyyy') AS VDate, Trans1.VchNo, "
                           "IIf(Trans1.B1 <> 0, Master.Name & '(CANCELLD)', Master.Name) AS PartyName, "
                           "Format(Trans1.D102,'0.00') AS Amount, Trans1.VchCode, Trans1.RefDate, Trans1.Narration1, "
                           "Master.CodeString, MasterAddressInfo.S24 FROM (Trans1 INNER JOIN Master ON Trans1.MasterCode1 = "
                           "Master.Code) LEFT JOIN MasterAddressInfo ON Master.Code = MasterAddressInfo.MasterCode "
                           "WHERE %1 "
                           "ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode")
                .arg(where),
            params);
        return m_rs;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState"));
    }
    return nullptr;
}

std::shared_ptr<dbRecordset> clsTransInvoiceDetail::GetState1(long lngVchType, long lngSeriesCode,
                                                              const QDate& dtStartDate, const QDate& dtEndDate,
                                                              long lngMatCntCode, long lngStartNo, long lngEndNo,
                                                              const QString&)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return m_rs;
        // Each line once: its mirror row at the issuing centre is numbered above 1000.
        // The quantity with the unit it is kept in.
        QString where = QStringLiteral("Trans1.VchType = ? AND Trans1.VchCode = Trans2.VchCode "
                                       "AND Trans2.MasterCode1 = ItemMaster.Code AND Trans2.CM1 = FromMatCnt.Code "
                                       "AND Trans2.MasterCode2 = ToMatCnt.Code AND UnitMaster.Code = ") +
                        StockUnitCode(QStringLiteral("ItemMaster")) +
                        QStringLiteral(" AND Trans2.SrNumber <= 1000 AND Trans2.RecType IN (2, 15)");
        QVariantList params{qint64(lngVchType)};
        VoucherListRange(where, params, lngSeriesCode, lngMatCntCode, lngStartNo, lngEndNo, dtStartDate, dtEndDate,
                  QStringLiteral("Trans1.VchDate"));
        m_rs = db->query(
            QStringLiteral("SELECT Format(Trans1.VchDate,'dd-mm-yyyy') AS VDate, Trans1.VchNo, FromMatCnt.Name, "
                           "ToMatCnt.Name, ItemMaster.Name, Trans2.Value1, UnitMaster.Name, Trans2.VchCode "
                           "FROM Trans1, Trans2, Master AS ItemMaster, Master AS FromMatCnt, Master AS ToMatCnt, "
                           "Master AS UnitMaster WHERE %1 "
                           "ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchCode, Trans2.SrNumber")
                .arg(where),
            params);
        return m_rs;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState1"));
    }
    return nullptr;
}

std::vector<std::shared_ptr<clsTransInvoiceDetail>>
clsTransInvoiceDetail::GetStateProduction(long lngVchType, long lngSeriesCode, const QDate& dtStartDate,
                                          const QDate& dtEndDate, long lngMatCntCode, long lngStartNo, long lngEndNo)
{
    std::vector<std::shared_ptr<clsTransInvoiceDetail>> lines;
    try {
        dbConnection* db = Connection();
        if (!db)
            return lines;
        QString where = QStringLiteral("Trans1.VchType = ? AND Trans2.MasterCode1 = Master.Code "
                                       "AND Trans1.VchCode = Trans2.VchCode AND UnitMaster.Code = Master.CM1 "
                                       "AND Trans2.RecType = 2");
        QVariantList params{qint64(lngVchType)};
        VoucherListRange(where, params, lngSeriesCode, lngMatCntCode, lngStartNo, lngEndNo, dtStartDate, dtEndDate,
                  QStringLiteral("Trans1.VchDate"));
        const auto rs = db->query(
            QStringLiteral("SELECT Trans1.VchCode, Trans1.VchDate, Trans1.VchNo, Master.Name, Trans2.Value1, "
                           "UnitMaster.Name, Trans1.B1, Trans1.Narration1 FROM Trans1, Trans2, Master, "
                           "Master AS UnitMaster WHERE %1 ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo, "
                           "Trans1.VchCode, Trans2.SrNumber")
                .arg(where),
            params);
        m_rs.reset();
        for (; !rs->isEOF(); rs->MoveNext()) {
            auto line = std::make_shared<clsTransInvoiceDetail>();
            line->m_code = long(rs->Value(0).toLongLong());
            line->m_vchDate = clsRecordColumn::StoredDate(rs->Value(1));
            line->m_vchNumber = rs->Value(2).toString();
            line->m_itemName = rs->Value(3).toString();
            line->m_billedQuantity = rs->Value(4).toDouble();
            line->m_accountName = rs->Value(5).toString();
            line->m_isCancelled = rs->Value(6).toBool();
            line->m_narration = rs->Value(7).toString().trimmed();
            lines.push_back(std::move(line));
        }
        return lines;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetStateProduction"));
    }
    return {};
}
