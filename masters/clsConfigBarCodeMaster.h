#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// A barcode format: how a scanned bar code text splits into item, shade, size and MRP parts,
// and what a label carries. A Master row of type 61. Width selects the format for a scanned
// text of that length; the part lengths cut it, in the order the bar code string's tags give.
// A save is refused unless the part lengths add up to the width (the item serial format,
// whose parts are all 0, is the serial number filling the whole width).
class clsConfigBarCodeMaster : public clsMasterRecord
{
public:
    static constexpr int Kind = 61;

    clsConfigBarCodeMaster();

    bool ItemSerialNumber() const { return m_itemSerial; }
    void setItemSerialNumber(bool value) { m_itemSerial = value; }
    const QString& PrintForamt() const { return m_printFormat; }
    void setPrintForamt(const QString& value) { m_printFormat = value; }
    // The bar code string lives in PrintName.
    const QString& BarCodeString() const { return PrintName(); }
    void setBarCodeString(const QString& value) { setPrintName(value); }
    int MRP() const { return m_mrp; }
    void setMRP(int value) { m_mrp = value; }
    int Size() const { return m_size; }
    void setSize(int value) { m_size = value; }
    int Shade() const { return m_shade; }
    void setShade(int value) { m_shade = value; }
    int ItemName() const { return m_itemName; }
    void setItemName(int value) { m_itemName = value; }
    int Width() const { return m_width; }
    void setWidth(int value) { m_width = value; }

    // Every format in name order, each with Code, Name1 and Width. Empty when no company is
    // open or the reading failed.
    std::vector<std::shared_ptr<clsConfigBarCodeMaster>> GetState();
    // Every format with all its fields, lowest code first (the order a scanned text is matched
    // against them).
    std::vector<std::shared_ptr<clsConfigBarCodeMaster>> GetAll();

    // The default texts of a new format, for the user's names of inventory labels 6 and 7.
    static QString DefaultBarCodeString(const QString& label6, const QString& label7);
    static QString DefaultLabelTemplate(const QString& label6, const QString& label7);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    QString CheckKindValues() override;

private:
    bool m_itemSerial = false;
    QString m_printFormat;
    int m_mrp = 0;
    int m_size = 0;
    int m_shade = 0;
    int m_itemName = 0;
    int m_width = 0;
};
