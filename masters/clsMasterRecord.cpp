#include "clsMasterRecord.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "adoUtils.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace {

const QString kMaster = QStringLiteral("Master");
const QString kBalances = QStringLiteral("Trans21");

} // namespace

clsMasterRecord::clsMasterRecord(const char* objectName, int masterType)
    : clsRecord(objectName, "Master", RowKind::Entity), m_masterType(masterType)
{
}

QString clsMasterRecord::SystemMasterRefusal()
{
    return QStringLiteral("This Master Can't Deleted\r\nThis Is System Master");
}

QString clsMasterRecord::OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

std::vector<clsRecordColumn> clsMasterRecord::KeyColumns()
{
    return {clsRecordColumn("Code", m_code).NewCode(), clsRecordColumn::Fixed("MasterType", m_masterType)};
}

std::vector<clsRecordColumn> clsMasterRecord::Columns()
{
    std::vector<clsRecordColumn> columns{
        {"Name", m_name},
        clsRecordColumn("B1", m_system, false).WrittenOn(clsRecordColumn::Never),
    };
    if (ParentKind() != 0) {
        columns.emplace_back("ParentGrp", m_parentGrpCode);
        // The path is formed as the row is written, once the code is known.
        columns.push_back(clsRecordColumn("CodeString", m_codeString).StoredAs([this](const QString&) {
            return QVariant(WrittenPath());
        }));
    }
    for (clsRecordColumn& column : KindColumns())
        columns.push_back(std::move(column));
    if (KeepsAuditStamps())
        m_audit.AddColumns(columns);
    return columns;
}

QString clsMasterRecord::WrittenPath() const
{
    return CodeString::Path(m_parentPath, m_code);
}

void clsMasterRecord::PrepareSave()
{
    m_audit.Stamp();
}

QString clsMasterRecord::CheckValues()
{
    m_parentPath.clear();
    m_storedPath.clear();
    const QString refusal = CheckKindValues();
    if (!refusal.isEmpty() || ParentKind() == 0)
        return refusal;
    return PlaceInTree();
}

QString clsMasterRecord::PlaceInTree()
{
    if (m_parentGrpCode != 0) {
        const QVariant parentPath = MasterObject().GetCustomFieldValue(
            kMaster, QStringLiteral("CodeString"),
            clsMaster::Conditions{{QStringLiteral("Code"), qlonglong(m_parentGrpCode)},
                                  {QStringLiteral("MasterType"), ParentKind()}});
        if (!parentPath.isValid()) {
            setRefusalIcon(clsInformation::IconWarning);
            return QStringLiteral("Parent Group Not Found");
        }
        m_parentPath = parentPath.toString();
    }
    if (OperationMode() == 2) {
        m_storedPath = StoredColumn(QStringLiteral("CodeString")).toString();
        // The parent may be neither the master itself nor a row of its subtree.
        if (m_parentGrpCode != 0 && CodeString::Within(m_parentPath, m_storedPath)) {
            setRefusalIcon(clsInformation::IconWarning);
            return QStringLiteral("Master Not Comes Under Sub Master");
        }
    }
    return QString();
}

bool clsMasterRecord::WriteSideRows(bool inserted)
{
    if (ParentKind() != 0 && !inserted && CodeString::IsPath(m_storedPath)) {
        const QString newPath = WrittenPath();
        if (newPath != m_storedPath) {
            // Every row below takes the new path in place of the old one and keeps its parent.
            adoUtils& ado = DataManager().Ado();
            clsSmartSQL& sql = ado.SmartSQL();
            sql.Reset();
            sql.setStatementType(clsSmartSQL::Update);
            sql.AddTable(kMaster);
            sql.AddField(QStringLiteral("CodeString"));
            sql.AddValueRaw(adoUtils::sqlEncode(newPath, true) + QStringLiteral(" & Mid(CodeString, %1)")
                                                                     .arg(m_storedPath.size() + 1));
            CodeString::AddWithin(sql, m_storedPath);
            if (!ado.Execute(ado.MySQL())) {
                MoveFailed();
                return false;
            }
        }
    }
    return WriteKindSideRows(inserted);
}

QString clsMasterRecord::DependantsRefusal()
{
    m_rowStored = StoredColumn(QStringLiteral("Code")).isValid();
    // Nothing to refuse: the delete finds no row.
    if (!m_rowStored)
        return QString();
    if (StoredColumn(QStringLiteral("B1")).toBool())
        return SystemMasterRefusal();
    return KindDependantsRefusal();
}

bool clsMasterRecord::DeleteRows()
{
    return m_rowStored && clsRecord::DeleteRows();
}

bool clsMasterRecord::DeleteSideRows()
{
    // The rows that belong to a master by its code, whatever its kind.
    for (const char* table : {"Trans21", "MasterAddressInfo"}) {
        const QString name = QString::fromLatin1(table);
        if (!DeleteWhere(name, {clsRecordColumn::Fixed("MasterCode", qlonglong(m_code))}, false))
            return false;
    }
    return DeleteKindSideRows();
}

QVariant clsMasterRecord::OpeningRowColumn(const QString& column) const
{
    const QString year = clsMaster::CurrentYear();
    if (year.isEmpty())
        return QVariant();
    return MasterObject().GetCustomFieldValue(kBalances, column,
                                              clsMaster::Conditions{{QStringLiteral("MasterCode"), qlonglong(m_code)},
                                                                    {QStringLiteral("S1"), year},
                                                                    {QStringLiteral("S2"), OpeningKind()}});
}

bool clsMasterRecord::PostOpeningRow(double opening, bool carryToTotal,
                                     const std::vector<std::pair<QString, QVariant>>& more)
{
    dbConnection* db = clsMaster::CompanyDb();
    const QString year = clsMaster::CurrentYear();
    if (!db || year.isEmpty())
        return false;
    auto rs = db->query(QStringLiteral("SELECT D1, D14 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                        {qlonglong(m_code), year, OpeningKind()}, dbCursor::ForwardOnly);
    const bool exists = !rs->isEOF();
    const double oldOpening = exists ? rs->Value(0).toDouble() : 0.0;
    const double oldTotal = exists ? rs->Value(1).toDouble() : 0.0;
    rs.reset();

    adoUtils& ado = DataManager().Ado();
    clsSmartSQL& sql = ado.SmartSQL();
    sql.Reset();
    sql.AddTable(kBalances);
    if (!exists) {
        sql.setStatementType(clsSmartSQL::Insert);
        sql.AddFields({QStringLiteral("MasterCode"), QStringLiteral("MasterType"), QStringLiteral("S1"),
                       QStringLiteral("S2"), QStringLiteral("D1"), QStringLiteral("D14")});
        sql.AddValues({qlonglong(m_code), m_masterType, year, OpeningKind(), opening, carryToTotal ? opening : 0.0});
    } else {
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddField(QStringLiteral("D1"));
        sql.AddValue(opening);
        if (carryToTotal) {
            sql.AddField(QStringLiteral("D14"));
            sql.AddValue(oldTotal + (opening - oldOpening));
        }
        sql.AddWhereClauseSimple(QStringLiteral("MasterCode"), qlonglong(m_code));
        sql.AddWhereClauseSimple(QStringLiteral("S1"), year);
        sql.AddWhereClauseSimple(QStringLiteral("S2"), OpeningKind());
    }
    for (const auto& [column, value] : more) {
        sql.AddField(column);
        sql.AddValue(value);
    }
    return ado.Execute(ado.MySQL());
}

void clsMasterRecord::AfterLoad()
{
    if (ParentKind() != 0)
        m_parentGrpName =
            m_parentGrpCode == 0 ? QString() : MasterObject().GetMasterName(ParentKind(), qint32(m_parentGrpCode));
    AfterKindLoad();
}

bool clsMasterRecord::ReadList(const QString& object, const QString& select, QVariantList values,
                               const QString& parentPath, const std::function<void(const dbRecordset&)>& take,
                               const QString& orderBy)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return false;
        QString sql = select;
        if (!parentPath.isEmpty()) {
            const CodeString::Condition under = CodeString::WithinCondition(QStringLiteral("M.CodeString"), parentPath);
            sql += QStringLiteral(" AND ") + under.text;
            values += under.values;
        }
        sql += QStringLiteral(" ORDER BY ") + orderBy;
        for (auto rs = db->query(sql, values, dbCursor::ForwardOnly); !rs->isEOF(); rs->MoveNext())
            take(*rs);
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(object, QStringLiteral("GetState"));
    }
    return false;
}

QString clsMasterRecord::Text(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QString clsMasterRecord::FirstUse(const char* heading, const std::vector<Use>& uses)
{
    for (const Use& use : uses)
        if (CountRows(use.table, use.condition) > 0)
            return QString::fromLatin1(heading) + QStringLiteral("\r\n") + QString::fromLatin1(use.reason);
    return QString();
}
