/*
 * Ties the label sheet settings to the columns of their row and refuses a message that is too
 * long.
 */
#include "clsConfigPrintBarCode.h"

// The same code goes in as both key parts, replacing the voucher type's usual default of 0.
clsConfigPrintBarCode::clsConfigPrintBarCode()
    : clsConfigPrintRow("clsConfigPrintBarCode", BarCodeConfigCode, BarCodeConfigCode)
{
}

std::vector<clsRecordColumn> clsConfigPrintBarCode::Columns()
{
    using namespace RecordRange;
    // The defaults here repeat the member initialisers in the header (8.5 wide, 4 across, 10
    // down); change both together.
    return {
        {"D1", m_pageWidth, 8.5},
        {"D2", m_pageHeight, 11.7},
        {"D3", m_margineLeft, 0.05},
        {"D4", m_margineTop, 0.05},
        clsRecordColumn("I1", m_labelCols, 4, IntMin, IntMax).Named(QStringLiteral("Cols")),
        clsRecordColumn("I2", m_labelRows, 10, IntMin, IntMax).Named(QStringLiteral("Rows")),
        clsRecordColumn("I3", m_noOfTimes, 1, ByteMin, ByteMax).Named(QStringLiteral("No of Times")),
        clsRecordColumn("I4", m_barHeight, 5, ByteMin, ByteMax).Named(QStringLiteral("Bar Height")),
        clsRecordColumn("S21", m_message).Named(QStringLiteral("Message")),
        clsRecordColumn("I5", m_printFormat, 2, LongMin, LongMax).Named(QStringLiteral("Print Format No.")),
    };
}

QString clsConfigPrintBarCode::CheckValues()
{
    // The column holds 100 characters; a longer message would fail the write.
    if (m_message.size() > MessageLength)
        return QStringLiteral("Message Must Not Be Longer Than %1 Characters").arg(MessageLength);
    // An empty text means the values may be written: 100 characters pass, 101 are refused.
    return QString();
}
