#include "clsConfigDocMaster.h"

#include "clsConfigDocDesignInv.h"
#include "clsMaster.h"
#include "db/dbConnection.h"

clsConfigDocMaster::clsConfigDocMaster() : clsMasterRecord("clsConfigDocMaster", DocFormatKind) {}

std::vector<clsRecordColumn> clsConfigDocMaster::KindColumns()
{
    return {{"ParentGrp", m_formatType}, {"B2", m_isDefault}};
}

bool clsConfigDocMaster::WriteKindSideRows(bool inserted)
{
    if (!inserted)
        return true;
    dbConnection* db = clsMaster::CompanyDb();
    return db && db->execute(QStringLiteral("INSERT INTO DocFormat (DocCode, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, "
                                            "S11, S12, S13) VALUES (?, '', '', '', '', '', '', '', '', '', '', '', "
                                            "'', '')"),
                             {qint64(Code())});
}

bool clsConfigDocMaster::DeleteKindSideRows()
{
    long code = Code();
    return DeleteWhere(QStringLiteral("DocFormat"), {clsRecordColumn("DocCode", code)}, false);
}
