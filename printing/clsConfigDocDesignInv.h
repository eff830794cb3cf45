#pragma once
#include "clsRecord.h"

// The content of a document format: its section texts, line budgets and switches, the one
// DocFormat row keyed by the code of the format master (DocCode). Saving replaces the row
// (inserts it when the code has none), so a code ends with exactly one row.
//
// The invoice printer reads the sections under its own names: Headder (S1), ItemDetail (S2),
// SubTotal (S3), BillSundry (S4), Footer (S5), TotalCO (S6), TotalBF (S7), ItemLine1 (S8,
// ItemDetail1 here), ItemLine2 (S9, ItemDetail2), GrandTotal (S10).
class clsConfigDocDesignInv : public clsRecord
{
public:
    clsConfigDocDesignInv();

    long Code() const { return m_code; }
    void setCode(long v) { m_code = v; }

    QString Headder() const { return m_headder; }
    void setHeadder(const QString& v) { m_headder = v; }
    QString ItemDetail() const { return m_itemDetail; }
    void setItemDetail(const QString& v) { m_itemDetail = v; }
    QString SubTotal() const { return m_subTotal; }
    void setSubTotal(const QString& v) { m_subTotal = v; }
    QString BillSundry() const { return m_billSundry; }
    void setBillSundry(const QString& v) { m_billSundry = v; }
    QString Footer() const { return m_footer; }
    void setFooter(const QString& v) { m_footer = v; }
    QString TotalCO() const { return m_totalCO; }
    void setTotalCO(const QString& v) { m_totalCO = v; }
    QString TotalBF() const { return m_totalBF; }
    void setTotalBF(const QString& v) { m_totalBF = v; }
    QString ItemDetail1() const { return m_itemDetail1; }
    void setItemDetail1(const QString& v) { m_itemDetail1 = v; }
    QString ItemDetail2() const { return m_itemDetail2; }
    void setItemDetail2(const QString& v) { m_itemDetail2 = v; }
    QString GrandTotal() const { return m_grandTotal; }
    void setGrandTotal(const QString& v) { m_grandTotal = v; }

    // Lines of the item area, of the sundry area and of the whole page body; 0 = no limit.
    long ItemDetailLines() const { return m_itemDetailLines; }
    void setItemDetailLines(long v) { m_itemDetailLines = v; }
    long SundryDetailLines() const { return m_sundryDetailLines; }
    void setSundryDetailLines(long v) { m_sundryDetailLines = v; }
    long TotalDetailLines() const { return m_totalDetailLines; }
    void setTotalDetailLines(long v) { m_totalDetailLines = v; }
    long NoOfCopies() const { return m_noOfCopies; }
    void setNoOfCopies(long v) { m_noOfCopies = v; }

    // The item area is not padded to its budget.
    bool ItemSupressBlank() const { return m_itemSupressBlank; }
    void setItemSupressBlank(bool v) { m_itemSupressBlank = v; }
    // Item lines may run on into the rest of the page body.
    bool MergeWithItems() const { return m_mergeWithItems; }
    void setMergeWithItems(bool v) { m_mergeWithItems = v; }
    bool YesNo1() const { return m_yesNo1; }
    void setYesNo1(bool v) { m_yesNo1 = v; }
    // Sundry lines of amount zero are printed too.
    bool PrintZeroHead() const { return m_printZeroHead; }
    void setPrintZeroHead(bool v) { m_printZeroHead = v; }
    // Trailing blanks and line breaks of a filled item line are dropped.
    bool ItemTrimPrint() const { return m_itemTrimPrint; }
    void setItemTrimPrint(bool v) { m_itemTrimPrint = v; }

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    void PrepareSave() override;

private:
    long m_code = 0;
    QString m_headder, m_itemDetail, m_subTotal, m_billSundry, m_footer, m_totalCO, m_totalBF, m_itemDetail1,
        m_itemDetail2, m_grandTotal;
    long m_itemDetailLines = 0, m_sundryDetailLines = 0, m_totalDetailLines = 0, m_noOfCopies = 0;
    bool m_itemSupressBlank = false, m_mergeWithItems = false, m_yesNo1 = false, m_printZeroHead = false,
         m_itemTrimPrint = false;
};
