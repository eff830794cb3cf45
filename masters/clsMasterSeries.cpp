#include "clsMasterSeries.h"

#include "MasterKind.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modVoucherType.h"

namespace {

const char* const kObject = "clsMasterSeries";

// Voucher type numbers from here up have series rows in a new company but are never listed.
constexpr qint64 kFirstUnlisted = 35;

} // namespace

clsMasterSeries::clsMasterSeries() : clsMasterRecord(kObject, MasterKind::VoucherSeries) {}

std::vector<clsRecordColumn> clsMasterSeries::KindColumns()
{
    return {{"ParentGrp", m_vchCode}, PrintNameColumn()};
}

void clsMasterSeries::AfterKindLoad()
{
    m_vchName = modGloble::VoucherTypeNameOrEmpty(m_vchCode);
}

bool clsMasterSeries::Load2()
{
    return LoadByNameUnder(long(m_vchCode));
}

QString clsMasterSeries::KindDependantsRefusal()
{
    return FirstUse("Series Name Can't Deleted",
                    {{QStringLiteral("Trans1"), QStringLiteral("VchSeriesCode = ") + QString::number(Code()),
                      "Series Exist in Some Transactions."}});
}

std::vector<std::shared_ptr<clsMasterSeries>> clsMasterSeries::GetState()
{
    std::vector<std::shared_ptr<clsMasterSeries>> series;
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.ParentGrp FROM Master AS M WHERE M.MasterType = ? AND M.ParentGrp < ?"),
        {MasterKind::VoucherSeries, kFirstUnlisted}, QString(),
        [&](const dbRecordset& row) {
            const qint64 type = row.Value(2).toLongLong();
            // Numbers without a voucher type.
            if (type == 20 || type == 25 || type == 26)
                return;
            auto one = std::make_shared<clsMasterSeries>();
            one->setCode(long(row.Value(0).toLongLong()));
            one->setName1(Text(row.Value(1)));
            one->m_vchCode = long(type);
            one->m_vchName = modGloble::VoucherTypeNameOrEmpty(type);
            series.push_back(std::move(one));
        },
        QStringLiteral("M.ParentGrp, M.Name"));
    if (!read)
        series.clear();
    return series;
}

bool clsMasterSeries::ValidSeriesName(QString& name, long vchType)
{
    name = name.trimmed().toUpper();
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        const qint64 taken = db->scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = ? AND "
                                                       "ParentGrp = ? AND UCase(Trim(Name)) = ?"),
                                        {MasterKind::VoucherSeries, qlonglong(vchType), name})
                                 .toLongLong();
        return taken == 0;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("ValidSeriesName"));
    }
    return false;
}
