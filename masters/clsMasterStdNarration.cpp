#include "clsMasterStdNarration.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modVoucherType.h"

namespace {

const char* const kObject = "clsMasterStdNarration";

QString Text(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

clsMasterStdNarration::clsMasterStdNarration() : clsRecord(kObject, "StdNarr", RowKind::Entity) {}

std::vector<clsRecordColumn> clsMasterStdNarration::KeyColumns()
{
    return {clsRecordColumn("Code", m_code).NewCode()};
}

std::vector<clsRecordColumn> clsMasterStdNarration::Columns()
{
    std::vector<clsRecordColumn> columns{
        {"VchType", m_vchType, 0, RecordRange::IntMin, RecordRange::IntMax},
        {"Narration1", m_line1},
        {"Narration2", m_line2},
    };
    m_audit.AddColumns(columns);
    return columns;
}

void clsMasterStdNarration::AfterLoad()
{
    m_voucherName.clear();
    if (!RowFound())
        return;
    // VchMaster names the stored voucher types; the others (the sales and purchase voucher
    // types, opening stock ...) go by the program's names.
    if (dbConnection* db = clsMaster::CompanyDb()) {
        const auto rs = db->query(QStringLiteral("SELECT Name FROM VchMaster WHERE Code = ?"), {m_vchType},
                                  dbCursor::ForwardOnly);
        if (!rs->isEOF()) {
            m_voucherName = Text(rs->Value(0));
            return;
        }
    }
    m_voucherName = modGloble::VoucherTypeNameOrEmpty(m_vchType);
}

bool clsMasterStdNarration::ReadList(const QString& procedure, const QString& sql, const QVariantList& values,
                                     bool named, List& list)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return true;
        for (auto rs = db->query(sql, values, dbCursor::ForwardOnly); !rs->isEOF(); rs->MoveNext()) {
            auto one = std::make_shared<clsMasterStdNarration>();
            one->m_code = long(rs->Value(0).toLongLong());
            one->m_line1 = Text(rs->Value(2));
            one->m_line2 = Text(rs->Value(3));
            if (named) {
                one->m_vchType = int(rs->Value(1).toLongLong());
                one->m_voucherName = modGloble::VoucherTypeNameOrEmpty(one->m_vchType);
            }
            list.push_back(std::move(one));
        }
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), procedure);
    }
    return false;
}

std::vector<std::shared_ptr<clsMasterStdNarration>> clsMasterStdNarration::LoadStdNarrationList()
{
    List list;
    if (!ReadList(QStringLiteral("LoadStdNarrationList"),
                  QStringLiteral("SELECT Code, VchType, Narration1, Narration2 FROM StdNarr ORDER BY VchType, Code"), {},
                  true, list))
        list.clear();
    return list;
}

std::vector<std::shared_ptr<clsMasterStdNarration>> clsMasterStdNarration::LoadStdNarrationList11(int VoucherTypeCode)
{
    List list;
    if (!ReadList(QStringLiteral("LoadStdNarrationList1"),
                  QStringLiteral("SELECT Code, VchType, Narration1, Narration2 FROM StdNarr WHERE VchType = ? "
                                 "ORDER BY Narration1, Code"),
                  {VoucherTypeCode}, false, list))
        list.clear();
    return list;
}
