/*
 * Maps a master's address to its own row, found by the master's code alone, and builds the address
 * book. The mode set after a load tells the next save whether to insert or update, so a record is
 * loaded before it is saved. GetState fills records for display straight from a joined query,
 * without that mode.
 */
#include "clsMasterAddress.h"

#include "clsMasterRecord.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterAddress";

} // namespace

clsMasterAddress::clsMasterAddress() : clsRecord(kObject, "MasterAddressInfo", RowKind::Entity) {}

// The code must be set before the base load, because KeyColumns hands m_code over as the key.
bool clsMasterAddress::Load1(long lngMasterCode)
{
    m_code = lngMasterCode;
    return Load1();
}

std::vector<clsRecordColumn> clsMasterAddress::KeyColumns()
{
    return {{"MasterCode", m_code}};
}

std::vector<clsRecordColumn> clsMasterAddress::Columns()
{
    return {
        {"S21", m_address1}, {"S22", m_address2}, {"S23", m_address3}, {"S24", m_address4},
        {"S11", m_telephone}, {"S12", m_fax},     {"S13", m_email},    {"S14", m_contact},
        {"S1", m_lst},        {"S2", m_cst},      {"S3", m_tin},       {"S4", m_itpan},
        {"S5", m_lstCode},
    };
}

void clsMasterAddress::AfterLoad()
{
    setOperationMode(RowFound() ? 2 : 1);
}

void clsMasterAddress::AfterSave()
{
    // The row exists now: a second save updates it.
    setOperationMode(2);
}

// Without a number nothing is shown, even when a code is there; a number "567" without a code
// stays "567".
QString clsMasterAddress::LSTDisplay(const QString& code, const QString& number)
{
    if (number.isEmpty())
        return QString();
    return code.isEmpty() ? number : code + QStringLiteral("ST ") + number;
}

std::vector<std::shared_ptr<clsMasterAddress>> clsMasterAddress::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterAddress>> book;
    // This class does not derive from clsMasterRecord, so the shared list helpers are named
    // through it.
    const auto text = &clsMasterRecord::Text;
    // Accounts and material centres only: customers keep rows of another layout.
    const bool read = clsMasterRecord::ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, A.S21, A.S22, A.S23, A.S24, A.S11, A.S12, A.S13, A.S14, A.S1, A.S2, "
                       "A.S3, A.S4, A.S5 FROM MasterAddressInfo AS A INNER JOIN Master AS M ON A.MasterCode = M.Code "
                       "WHERE M.MasterType IN (2, 11)"),
        {}, strParentCodeStr, [&](const dbRecordset& rs) {
            auto row = std::make_shared<clsMasterAddress>();
            row->m_code = long(rs.Value(0).toLongLong());
            row->m_name = text(rs.Value(1));
            row->m_address1 = text(rs.Value(2));
            row->m_address2 = text(rs.Value(3));
            row->m_address3 = text(rs.Value(4));
            row->m_address4 = text(rs.Value(5));
            row->m_telephone = text(rs.Value(6));
            row->m_fax = text(rs.Value(7));
            row->m_email = text(rs.Value(8));
            row->m_contact = text(rs.Value(9));
            // Column 14 is S5, the code, and column 10 is S1, the number. LST therefore holds
            // composed text here and LSTCode stays empty, unlike in a loaded record.
            row->m_lst = LSTDisplay(text(rs.Value(14)), text(rs.Value(10)));
            row->m_cst = text(rs.Value(11));
            row->m_tin = text(rs.Value(12));
            row->m_itpan = text(rs.Value(13));
            book.push_back(std::move(row));
        });
    if (!read)
        book.clear();
    return book;
}
