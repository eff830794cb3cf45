#include "clsMasterDetailInfo.h"

#include "clsInformation.h"

namespace {

const char* const kObject = "clsMasterDetailInfo";
const char* const kLineColumns[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};

} // namespace

clsMasterDetailInfo::clsMasterDetailInfo() : clsRecord(kObject, "DetailInfo", RowKind::Entity)
{
    setOperationMode(1);
}

QString clsMasterDetailInfo::Text(int line) const
{
    return line >= 1 && line <= Lines ? m_texts[line] : QString();
}

void clsMasterDetailInfo::setText(int line, const QString& value)
{
    if (line >= 1 && line <= Lines)
        m_texts[line] = value;
}

std::vector<clsRecordColumn> clsMasterDetailInfo::KeyColumns()
{
    return {{"DetailType", m_detailType}, {"Code", m_code}};
}

std::vector<clsRecordColumn> clsMasterDetailInfo::Columns()
{
    std::vector<clsRecordColumn> columns{{"CM1", m_srCode1}};
    for (int line = 1; line <= Lines; ++line)
        columns.emplace_back(kLineColumns[line - 1], m_texts[line]);
    return columns;
}

QString clsMasterDetailInfo::CheckValues()
{
    for (int line = 1; line <= Lines; ++line) {
        if (m_texts[line].size() > LineLength) {
            setRefusalIcon(clsInformation::IconWarning);
            return QStringLiteral("Line %1 Is Longer Than %2 Characters\r\nPlease Shorten It").arg(line).arg(LineLength);
        }
    }
    // The owner's row, when it has one, is updated: never a second row for one owner.
    setOperationMode(StoredColumn(QStringLiteral("Code")).isValid() ? 2 : 1);
    return QString();
}
