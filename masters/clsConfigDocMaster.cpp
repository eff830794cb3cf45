/*
 * Keeps document formats as Master rows grouped by format type, each new one getting a companion
 * row in DocFormat. The save check wants a name that is free within the type and lets the type
 * have one default. Stepping through formats goes through MoveTo, which finds the neighbouring
 * name and leaves the loading to Load2. Both work within m_formatType, so it has to be set before
 * a format is loaded or stepped to.
 */
#include "clsConfigDocMaster.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

clsConfigDocMaster::clsConfigDocMaster() : clsMasterRecord("clsConfigDocMaster", DocFormatKind) {}

QString clsConfigDocMaster::NameTakenText()
{
    return QStringLiteral("Format Name Already Exists");
}

QString clsConfigDocMaster::SecondDefaultText()
{
    return QStringLiteral("Only Single Document\r\nMade as Default");
}

std::vector<clsRecordColumn> clsConfigDocMaster::KindColumns()
{
    return {{"ParentGrp", m_formatType}, {"B2", m_isDefault}};
}

QString clsConfigDocMaster::CheckKindValues()
{
    // Set ahead of the checks so that it applies to whichever refusal follows.
    setRefusalIcon(clsInformation::IconStop);
    if (Name1().trimmed().isEmpty())
        return QStringLiteral("Format Name Must Be Enter");
    // Read inside the save's transaction: what another copy wrote meanwhile counts too.
    const long own = OperationMode() == 2 ? Code() : 0;
    // Saving format 15 in mode 2 under its own name finds code 15, which equals own and passes. In
    // another mode own is 0, so the same match is refused.
    const long named = ValidMasterName(m_formatType, Name1());
    if (named != 0 && named != own)
        return NameTakenText();
    if (m_isDefault) {
        dbConnection* db = clsMaster::CompanyDb();
        // Without a connection the absence of another default can't be shown, so the save is
        // refused.
        if (!db)
            return SecondDefaultText();
        // Own code is left out so that a default format can be saved again; with own at 0 no real
        // code is excluded.
        const QVariant other = db->scalar(QStringLiteral("SELECT TOP 1 Code FROM Master WHERE MasterType = ? AND "
                                                         "ParentGrp = ? AND B2 <> 0 AND Code <> ?"),
                                          {DocFormatKind, qlonglong(m_formatType), qlonglong(own)});
        if (other.isValid() && !other.isNull())
            return SecondDefaultText();
    }
    return QString();
}

bool clsConfigDocMaster::WriteKindSideRows(bool inserted)
{
    // An existing format keeps its DocFormat row and the texts in it; only a new one needs the row
    // created.
    if (!inserted)
        return true;
    dbConnection* db = clsMaster::CompanyDb();
    // S1 to S13 start as empty strings rather than nulls. Code must already hold the new row's
    // code here, as it is the link between the two tables.
    return db && db->execute(QStringLiteral("INSERT INTO DocFormat (DocCode, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, "
                                            "S11, S12, S13) VALUES (?, '', '', '', '', '', '', '', '', '', '', '', "
                                            "'', '')"),
                             {qint64(Code())});
}

bool clsConfigDocMaster::DeleteKindSideRows()
{
    // The key is the same one WriteKindSideRows inserted under.
    long code = Code();
    return DeleteWhere(QStringLiteral("DocFormat"), {clsRecordColumn("DocCode", code)}, false);
}

bool clsConfigDocMaster::Load2()
{
    // Two types may use the same name, so the name is looked up under the type.
    return LoadByNameUnder(long(m_formatType));
}

bool clsConfigDocMaster::GetFirst()
{
    return MoveTo(Step::First);
}

bool clsConfigDocMaster::GetLast()
{
    return MoveTo(Step::Last);
}

bool clsConfigDocMaster::GetNext()
{
    return MoveTo(Step::Next);
}

bool clsConfigDocMaster::GetPrevious()
{
    return MoveTo(Step::Previous);
}

bool clsConfigDocMaster::MoveTo(Step step)
{
    // Indexed by the Step value, so the order here must match the order of that enum.
    static const char* const procedures[] = {"impNavigation_GetFirst", "impNavigation_GetLast",
                                             "impNavigation_GetNext", "impNavigation_GetPrevious"};
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        QString sql = QStringLiteral("SELECT TOP 1 Name FROM Master WHERE MasterType = ? AND ParentGrp = ? AND "
                                     "Name IS NOT NULL");
        QVariantList values{DocFormatKind, qlonglong(m_formatType)};
        // With A, B and C stored and B shown, Next takes the lowest name above B, which is C, and
        // Previous the highest below it, which is A. At C, Next finds nothing and returns false.
        if (step == Step::Next || step == Step::Previous) {
            // The format shown must still be one of the type.
            const QVariant shown = db->scalar(
                QStringLiteral("SELECT TOP 1 Code FROM Master WHERE MasterType = ? AND ParentGrp = ? AND Name = ?"),
                {DocFormatKind, qlonglong(m_formatType), Name1()});
            if (!shown.isValid() || shown.isNull())
                return false;
            sql += step == Step::Next ? QStringLiteral(" AND Name > ?") : QStringLiteral(" AND Name < ?");
            // Appended last because its placeholder is the last one in the SQL.
            values << Name1();
        }
        // Previous needs the descending order as much as Last does: ascending, TOP 1 would jump to
        // the first format instead of the nearest one.
        sql += (step == Step::Last || step == Step::Previous) ? QStringLiteral(" ORDER BY Name DESC")
                                                              : QStringLiteral(" ORDER BY Name");
        const QVariant name = db->scalar(sql, values);
        // Getting the shown name back means there was no move, as when First is asked for on the
        // first format.
        if (!name.isValid() || name.isNull() || name.toString() == Name1())
            return false;
        // Load2 searches by Name1, so the name found has to be set before it runs.
        setName1(name.toString());
        return Load2();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QString::fromLatin1(procedures[int(step)]));
    }
    return false;
}

std::vector<std::shared_ptr<clsConfigDocMaster>> clsConfigDocMaster::GetState(long formatType)
{
    std::vector<std::shared_ptr<clsConfigDocMaster>> formats;
    const bool read = ReadList(
        ObjectName(), QStringLiteral("SELECT M.Code, M.Name, M.B2 FROM Master AS M WHERE M.MasterType = ? AND M.ParentGrp = ?"),
        {DocFormatKind, qlonglong(formatType)}, QString(), [&](const dbRecordset& row) {
            // Only code, name and default flag are filled; the other fields keep their initial
            // values.
            auto format = std::make_shared<clsConfigDocMaster>();
            format->setCode(long(row.Value(0).toLongLong()));
            format->setName1(Text(row.Value(1)));
            format->setIsDefault(row.Value(2).toLongLong() != 0);
            formats.push_back(std::move(format));
        });
    if (!read)
        formats.clear();
    return formats;
}

long clsConfigDocMaster::ValidMasterName(long formatType, const QString& name)
{
    // Trimmed and upper-cased to match the same treatment in the SQL, so " Invoice " finds a
    // stored "INVOICE".
    const QString wanted = name.trimmed().toUpper();
    if (wanted.isEmpty())
        return 0;
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return 0;
        const QVariant code = db->scalar(QStringLiteral("SELECT TOP 1 Code FROM Master WHERE UCase(Trim(Name)) = ? AND "
                                                        "MasterType = ? AND ParentGrp = ?"),
                                         {wanted, DocFormatKind, qlonglong(formatType)});
        // 0 is the answer for no match, and equally for a blank name, no connection or a read that
        // threw.
        return code.isValid() && !code.isNull() ? long(code.toLongLong()) : 0;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("ValidMasterName"));
    }
    return 0;
}

long clsConfigDocMaster::ValidDefaultName(long formatType)
{
    // An invalid or null value becomes 0 in toLongLong, so 0 means no default was found.
    return long(MasterObject()
                    .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("Code"),
                                         QStringLiteral("MasterType = %1 And ParentGrp = %2 And B2 = -1")
                                             .arg(DocFormatKind)
                                             .arg(formatType))
                    .toLongLong());
}
