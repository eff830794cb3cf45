/*
 * Maps a bar code format onto its Master row, checks its lengths for a save and lists the stored
 * formats. KindColumns ties the fields to database columns, and CheckKindValues answers with a
 * refusal text, or an empty string when the values pass. The two listing methods run their own
 * queries through ReadList and build new objects, so the fields of the object they are called on
 * stay as they were.
 */
#include "clsConfigBarCodeMaster.h"

#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsConfigBarCodeMaster";
constexpr int kMaxLength = 32767;

} // namespace

clsConfigBarCodeMaster::clsConfigBarCodeMaster() : clsMasterRecord(kObject, Kind) {}

std::vector<clsRecordColumn> clsConfigBarCodeMaster::KindColumns()
{
    // GetAll reads these same columns through its own SQL, so moving a field to another column
    // means changing both places.
    return {clsRecordColumn("CM1", m_width, 0, 0, kMaxLength).Named(QStringLiteral("Width")),
            clsRecordColumn("CM2", m_itemName, 0, 0, kMaxLength).Named(QStringLiteral("Item Name")),
            clsRecordColumn("CM3", m_shade, 0, 0, kMaxLength).Named(QStringLiteral("Shade")),
            clsRecordColumn("CM4", m_size, 0, 0, kMaxLength).Named(QStringLiteral("Size")),
            clsRecordColumn("CM5", m_mrp, 0, 0, kMaxLength).Named(QStringLiteral("MRP")),
            PrintNameColumn().Named(QStringLiteral("BarCode String")),
            clsRecordColumn("C1", m_printFormat).Named(QStringLiteral("Label Printing Format")).MultiLine(),
            {"B2", m_itemSerial}};
}

QString clsConfigBarCodeMaster::CheckKindValues()
{
    const int parts = m_itemName + m_shade + m_size + m_mrp;
    // Negative parts are refused before the sum is compared: 10 and -2 would otherwise pass as a
    // width of 8.
    if (m_width <= 0 || m_itemName < 0 || m_shade < 0 || m_size < 0 || m_mrp < 0)
        return QStringLiteral("Width Must Be Greater Than Zero");
    // Width 13 with parts 6, 2, 2 and 3 passes; with an MRP length of 2 the sum is 12 and the save
    // is refused. An item serial format of width 10 passes with every part 0.
    if (parts == m_width || (m_itemSerial && parts == 0))
        return QString();
    return QStringLiteral("Total Of Item Name, Shade, Size And MRP Length Must Be Equal To Width (%1)").arg(m_width);
}

std::vector<std::shared_ptr<clsConfigBarCodeMaster>> clsConfigBarCodeMaster::GetState()
{
    std::vector<std::shared_ptr<clsConfigBarCodeMaster>> formats;
    const bool read = ReadList(ObjectName(), QStringLiteral("SELECT M.Code, M.Name, M.CM1 FROM Master AS M WHERE M.MasterType = ?"),
                               {Kind}, QString(), [&](const dbRecordset& row) {
                                   auto format = std::make_shared<clsConfigBarCodeMaster>();
                                   format->setCode(long(row.Value(0).toLongLong()));
                                   format->setName1(Text(row.Value(1)));
                                   format->setWidth(row.Value(2).toInt());
                                   formats.push_back(std::move(format));
                               });
    // Rows may already have been added when a read fails, so the list is emptied rather than
    // returned incomplete.
    if (!read)
        formats.clear();
    return formats;
}

std::vector<std::shared_ptr<clsConfigBarCodeMaster>> clsConfigBarCodeMaster::GetAll()
{
    std::vector<std::shared_ptr<clsConfigBarCodeMaster>> formats;
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.CM1, M.CM2, M.CM3, M.CM4, M.CM5, M.PrintName, M.C1, M.B2 "
                       "FROM Master AS M WHERE M.MasterType = ?"),
        {Kind}, QString(),
        [&](const dbRecordset& row) {
            // The value positions follow the SELECT list, so a column added in the middle shifts
            // the ones after it.
            auto f = std::make_shared<clsConfigBarCodeMaster>();
            f->setCode(long(row.Value(0).toLongLong()));
            f->setName1(Text(row.Value(1)));
            f->setWidth(row.Value(2).toInt());
            f->setItemName(row.Value(3).toInt());
            f->setShade(row.Value(4).toInt());
            f->setSize(row.Value(5).toInt());
            f->setMRP(row.Value(6).toInt());
            f->setBarCodeString(Text(row.Value(7)));
            f->setPrintForamt(Text(row.Value(8)));
            f->setItemSerialNumber(row.Value(9).toBool());
            formats.push_back(std::move(f));
        },
        QStringLiteral("M.Code"));
    if (!read)
        formats.clear();
    return formats;
}

QString clsConfigBarCodeMaster::DefaultBarCodeString(const QString& label6, const QString& label7)
{
    // Labels Shade and Size give four tags in the order ITEM_NAME, Shade, Size, MRP.
    return QStringLiteral("<ITEM_NAME><") + label6 + QStringLiteral("><") + label7 + QStringLiteral("><MRP>");
}

QString clsConfigBarCodeMaster::DefaultLabelTemplate(const QString& label6, const QString& label7)
{
    // Four lines of text: item name with label 6 in brackets, MRP with label 7, the bar code, the
    // company name.
    return QStringLiteral("<ITEM_NAME>(<") + label6 + QStringLiteral(">)\r\nMRP : <MRP>     Size : <") + label7
           + QStringLiteral(">\r\n<BARCODE_STRING>\r\n<COMPANY_NAME>");
}
