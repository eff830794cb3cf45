/*
 * Keeps a customer in two tables: the Master row through the column list, and fourteen address
 * fields in MasterAddressInfo, which this class reads and writes itself. After a load it fetches
 * the address row and the names behind the category, group and city codes; on a save it updates
 * the address row or adds it. The remaining queries serve entry and messaging: a customer list by
 * city, postal and dialling codes suggested from earlier customers of a city, and the message
 * texts already in use.
 */
#include "clsMasterCustomer.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterCustomer";
// The position here is the index into m_address, and the load, the update and the insert all walk
// this order. Moving an entry changes which field each index means, including the fixed indexes 3
// and 6 in GetState.
const char* const kAddressColumns[14] = {"S21", "S22", "S23", "S11", "S12", "S13", "S14",
                                         "S1",  "S2",  "S3",  "S4",  "S5",  "S15", "S16"};

QString NameOf(dbConnection& db, long code)
{
    // Code 0 stands for nothing chosen and has an empty name, without a query.
    if (code == 0)
        return QString();
    return clsMasterRecord::Text(db.scalar(QStringLiteral("SELECT Name FROM Master WHERE Code = ?"), {qlonglong(code)}));
}

// The newest non-empty value of an address column among the customers of a city.
QString NewestOfCity(const char* column, const char* procedure, long cityCode)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return QString();
        // Newest means the highest customer code. The column name is put into the text because a
        // placeholder can only stand for a value; it comes from fixed names in this file, while
        // the type and city are bound. The comparison with '' also passes over nulls.
        return clsMasterRecord::Text(
            db->scalar(QStringLiteral("SELECT TOP 1 A.%1 FROM Master AS M, MasterAddressInfo AS A "
                                      "WHERE M.MasterType = ? AND M.CM4 = ? AND A.%1 <> '' AND M.Code = A.MasterCode "
                                      "ORDER BY M.Code DESC")
                           .arg(QLatin1String(column)),
                       {MasterKind::Customer, qlonglong(cityCode)}));
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QString::fromLatin1(procedure));
    }
    return QString();
}

} // namespace

clsMasterCustomer::clsMasterCustomer() : clsMasterRecord(kObject, MasterKind::Customer) {}

std::vector<clsRecordColumn> clsMasterCustomer::KindColumns()
{
    return {PrintNameColumn(),
            {"S1", m_namePrefix},
            {"CM1", m_categoryCode},
            {"CM2", m_groupCode},
            {"CM3", m_familyMembers},
            {"CM4", m_areaCityCode},
            {"B11", m_discontinueMaster}};
}

// Fills what the column list does not cover. The three names are for display and are looked up
// anew from the stored codes at each load.
void clsMasterCustomer::AfterKindLoad()
{
    dbConnection* db = clsMaster::CompanyDb();
    if (!db)
        return;
    const QVariant category = StoredColumn(QStringLiteral("CM1"));
    const QVariant group = StoredColumn(QStringLiteral("CM2"));
    const QVariant city = StoredColumn(QStringLiteral("CM4"));
    m_categoryName = NameOf(*db, long(category.toLongLong()));
    m_groupName = NameOf(*db, long(group.toLongLong()));
    m_areaCityName = NameOf(*db, long(city.toLongLong()));
    QStringList columns;
    for (const char* column : kAddressColumns)
        columns << QString::fromLatin1(column);
    auto rs = db->query(QStringLiteral("SELECT %1 FROM MasterAddressInfo WHERE MasterCode = ?").arg(columns.join(", ")),
                        {qlonglong(Code())});
    // A customer without an address row gets fourteen empty fields, so nothing remains from a
    // customer loaded earlier into the same object.
    const bool found = !rs->isEOF();
    for (int i = 0; i < 14; ++i)
        m_address[i] = found ? Text(rs->Value(i)) : QString();
}

// Tries the update first and inserts when no row was changed. That also covers an existing
// customer who has no address row yet, which is why the inserted flag is not needed.
bool clsMasterCustomer::WriteKindSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    dbConnection* db = clsMaster::CompanyDb();
    if (!db)
        return false;
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < 14; ++i) {
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(kAddressColumns[i]));
        values << m_address[i];
    }
    try {
        // The code is added to a copy, as the last value for the WHERE clause. The original list
        // must stay as it is, because the insert needs the code in front instead.
        QVariantList keyed = values;
        keyed << qlonglong(Code());
        if (db->execute(QStringLiteral("UPDATE MasterAddressInfo SET %1 WHERE MasterCode = ?").arg(sets.join(", ")),
                        keyed) > 0)
            return true;
        QStringList columns{QStringLiteral("MasterCode")};
        QStringList marks{QStringLiteral("?")};
        for (const char* column : kAddressColumns) {
            columns << QString::fromLatin1(column);
            marks << QStringLiteral("?");
        }
        // MasterCode is the first column of the insert, so its value goes before the fourteen
        // address values.
        values.prepend(qlonglong(Code()));
        db->execute(QStringLiteral("INSERT INTO MasterAddressInfo (%1) VALUES (%2)")
                        .arg(columns.join(", "), marks.join(", ")),
                    values);
        return true;
    } catch (...) {
        // The exception ends here and becomes false, so the caller must look at the result to
        // learn that the address was not written.
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("SaveData1"));
    }
    return false;
}

// A single voucher in Trans1 with this customer's code in CM5 is enough to refuse the delete.
QString clsMasterCustomer::KindDependantsRefusal()
{
    // Cancelled vouchers still name their customer.
    return FirstUse("Master Can't Deleted", {{QStringLiteral("Trans1"), QStringLiteral("CM5 = %1").arg(Code()),
                                              "Master Exist In Some Transaction"}});
}

std::vector<std::shared_ptr<clsMasterCustomer>> clsMasterCustomer::GetState()
{
    std::vector<std::shared_ptr<clsMasterCustomer>> customers;
    // Both joins are inner joins: a customer is listed only when CM4 names an existing master and
    // an address row exists.
    const bool read = ReadList(ObjectName(),
                               QStringLiteral("SELECT M.Code, M.Name, C.Name, A.S11, A.S14 FROM Master AS M, "
                                              "Master AS C, MasterAddressInfo AS A WHERE M.CM4 = C.Code AND "
                                              "M.Code = A.MasterCode AND M.MasterType = ?"),
                               {MasterKind::Customer}, QString(),
                               [&](const dbRecordset& row) {
                                   auto customer = std::make_shared<clsMasterCustomer>();
                                   customer->setCode(long(row.Value(0).toLongLong()));
                                   customer->setName1(Text(row.Value(1)));
                                   customer->m_areaCityName = Text(row.Value(2));
                                   // Indexes 3 and 6 are S11 and S14 in kAddressColumns, the two
                                   // address columns selected above. The other twelve fields of a
                                   // listed customer stay empty, so the copy is a list entry and
                                   // not a full record; load the customer by code before relying
                                   // on its address.
                                   customer->m_address[3] = Text(row.Value(3));
                                   customer->m_address[6] = Text(row.Value(4));
                                   customers.push_back(std::move(customer));
                               },
                               QStringLiteral("C.Name, M.Name"));
    if (!read)
        customers.clear();
    return customers;
}

QString clsMasterCustomer::GetCityPINCode(long cityCode)
{
    return NewestOfCity("S1", "GetCityPINCode", cityCode);
}

QString clsMasterCustomer::GetCitySTDCode(long cityCode)
{
    // Only the newest non-empty telephone of the city is looked at; if it has no dash, older ones
    // are not tried.
    const QString telephone = NewestOfCity("S11", "GetCitySTDCode", cityCode);
    const int dash = telephone.indexOf(QLatin1Char('-'));
    // The dash is kept, so the number can be typed straight after it: "0123-456789" gives "0123-".
    // Without a dash the code cannot be told from the number and the result is empty.
    return dash < 0 ? QString() : telephone.left(dash + 1);
}

QStringList clsMasterCustomer::LoadMessageText()
{
    QStringList messages;
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return messages;
        // Each column has its own query, so DISTINCT removes repeats within one column only.
        for (const char* column : {"S15", "S16"}) {
            auto rs = db->query(QStringLiteral("SELECT DISTINCT A.%1 FROM Master AS M, MasterAddressInfo AS A "
                                               "WHERE M.MasterType = ? AND M.Code = A.MasterCode AND A.%1 <> ''")
                                    .arg(QLatin1String(column)),
                                {MasterKind::Customer});
            for (; !rs->isEOF(); rs->MoveNext())
                messages << Text(rs->Value(0));
        }
        // Removes a text that occurs in both columns. This comparison heeds case while the sort
        // ignores it, so "Hello" and "hello" both stay and end up side by side.
        messages.removeDuplicates();
        messages.sort(Qt::CaseInsensitive);
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("LoadMessageText"));
    }
    // After a failure this holds whatever was read before it, unsorted; an empty list can mean no
    // texts, no open company or a failed first query.
    return messages;
}
