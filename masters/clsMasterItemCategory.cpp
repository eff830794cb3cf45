/*
 * Loads, saves and lists the four classifications of items, holding codes and names in parallel
 * arrays indexed by level 0 to 3. KindColumns ties the codes to CM6 to CM9 for the base record,
 * and AfterKindLoad then looks up each name from its code. GetState gets the same pairs for the
 * whole item list through joins instead of a lookup per name, while GetMasterList lists the
 * masters of one kind. Both lists build their records in a row callback of ReadList.
 */
#include "clsMasterItemCategory.h"

#include "MasterKind.h"
#include "clsMaster.h"
#include "db/dbRecordset.h"

namespace {

// The order is the level order of m_codes and of CM6 to CM9; a kind moved here alone would look
// codes up among the wrong masters.
constexpr int kLevelKinds[4] = {MasterKind::Department, MasterKind::Brand, MasterKind::ProductType,
                                MasterKind::ProductStyle};

} // namespace

clsMasterItemCategory::clsMasterItemCategory() : clsMasterRecord("clsMasterItemCategory", MasterKind::Item) {}

std::vector<clsRecordColumn> clsMasterItemCategory::KindColumns()
{
    return {{"CM6", m_codes[0]}, {"CM7", m_codes[1]}, {"CM8", m_codes[2]}, {"CM9", m_codes[3]}};
}

void clsMasterItemCategory::AfterKindLoad()
{
    for (int level = 0; level < 4; ++level)
        m_names[level] = MasterObject().GetMasterName(kLevelKinds[level], qint32(m_codes[level]));
}

std::vector<std::shared_ptr<clsMasterItemCategory>> clsMasterItemCategory::GetState()
{
    std::vector<std::shared_ptr<clsMasterItemCategory>> rows;
    // The kind tests stand in the ON clauses so that an item with code 0 at some level still
    // appears, with an empty name; in the WHERE clause they would drop it.
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.CodeString, M.CM6, M6.Name, M.CM7, M7.Name, M.CM8, M8.Name, M.CM9, "
                       "M9.Name FROM Master AS M "
                       "LEFT JOIN Master AS M6 ON M6.Code = M.CM6 AND M6.MasterType = %1 "
                       "LEFT JOIN Master AS M7 ON M7.Code = M.CM7 AND M7.MasterType = %2 "
                       "LEFT JOIN Master AS M8 ON M8.Code = M.CM8 AND M8.MasterType = %3 "
                       "LEFT JOIN Master AS M9 ON M9.Code = M.CM9 AND M9.MasterType = %4 WHERE M.MasterType = ?")
            .arg(kLevelKinds[0])
            .arg(kLevelKinds[1])
            .arg(kLevelKinds[2])
            .arg(kLevelKinds[3]),
        {MasterKind::Item}, QString(),
        [&rows](const dbRecordset& row) {
            auto copy = std::make_shared<clsMasterItemCategory>();
            copy->setCode(long(row.Value(0).toLongLong()));
            copy->setName1(Text(row.Value(1)));
            copy->setCodeString(Text(row.Value(2)));
            // Code and name alternate from field 3 on: level 2 reads its code from field 7 (CM8)
            // and its name from field 8.
            for (int level = 0; level < 4; ++level) {
                copy->m_codes[level] = long(row.Value(3 + 2 * level).toLongLong());
                copy->m_names[level] = Text(row.Value(4 + 2 * level));
            }
            rows.push_back(std::move(copy));
        });
    // A reading that fails part way may have added rows already, and a partial list must not pass
    // for a whole one.
    if (!read)
        rows.clear();
    return rows;
}

std::vector<std::shared_ptr<clsMasterItemCategory>> clsMasterItemCategory::GetMasterList(int masterType)
{
    std::vector<std::shared_ptr<clsMasterItemCategory>> rows;
    const bool read = ReadList(QStringLiteral("clsMasterItemCategory"),
                               QStringLiteral("SELECT M.Code, M.Name, M.Alias FROM Master AS M WHERE M.MasterType = ?"),
                               {masterType}, QString(), [&rows](const dbRecordset& row) {
                                   auto copy = std::make_shared<clsMasterItemCategory>();
                                   copy->setCode(long(row.Value(0).toLongLong()));
                                   copy->setName1(Text(row.Value(1)));
                                   copy->setAliasName(Text(row.Value(2)));
                                   rows.push_back(std::move(copy));
                               });
    if (!read)
        rows.clear();
    return rows;
}

std::vector<IMainWindow::Road> clsMasterItemCategory::OwnRoads() const
{
    // Item > Category List changes the classifications it lists.
    return {{QStringLiteral("frmMasterList"), {{QStringLiteral("FormType"), 6}, {QStringLiteral("Flag"), QStringLiteral("CATEGORY")}}}};
}
