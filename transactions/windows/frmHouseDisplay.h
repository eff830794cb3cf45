#pragma once
#include "clsHouseDisplay.h"
#include "clsReportRows.h"
#include "frmListWindow.h"

#include <QDate>

class QPushButton;
struct HouseLayout;

// The house-keeping display: one list of the open company chosen by its key (FormType): the
// log-ins, the book check, the vouchers of a type to renumber or to copy their numbers into
// the document references, the voucher numbers missing by date or by number, and the items
// without a sole, whose opening quantity disagrees with its shade-and-size detail or whose
// opening stock has no value. The
// window lays itself out and loads when first shown; an unknown key is told as "Invalid
// Value" and nothing is shown.
//
// Each grid row carries the index of its row record (RowData), so that sorting never parts a
// row from its record; the commands work from the records, never from the shown text.
// Keys of the grid besides the list window's: F2 a new period (the dated lists), F4 and F5
// tick (blank references, opening quantities) or mark the vouchers a renumbering changes,
// Enter or a double click opens the item of the row. "&Starting" runs the list's command
// after the super user's password.
class frmHouseDisplay : public frmListWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ HouseKey WRITE setHouseKey)
    Q_PROPERTY(int SeriesCode MEMBER m_seriesCode)
    Q_PROPERTY(QString SeriesName MEMBER m_seriesName)
    Q_PROPERTY(QDate StartingDate MEMBER m_startingDate)
    Q_PROPERTY(QDate EndingDate MEMBER m_endingDate)
    Q_PROPERTY(qint64 StartingNumber MEMBER m_startingNumber)
    Q_PROPERTY(qint64 EndingNumber MEMBER m_endingNumber)
public:
    explicit frmHouseDisplay(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmHouseDisplay(owner); }
    static void Register();

    QString HouseKey() const { return m_key; }
    void setHouseKey(const QString& key) { m_key = key; }

    QPushButton* StartButton() const { return m_start; }

protected:
    void showEvent(QShowEvent* event) override;
    void WritePrintFile(const PrintOptions& options) override { Q_UNUSED(options); }
    bool ListKey(QKeyEvent* event) override;

private:
    // Lays out the list of the key; false for a key this window does not show.
    bool CheckFormType();
    void ReLoadDisplayData();
    // The info line shows only while no rows are counted above the view (the two share a place).
    void ShowInfoLine();
    void FillDisplayGrid(clsHouseDisplay::Rows rows);
    void LayGrid(const HouseLayout& layout);
    bool Is(const char* key) const { return m_key == QLatin1String(key); }
    // The row record of a grid row; null for the heading or a row without one.
    const clsHouseDisplayRow* RecordOf(int row) const;
    qint64 ProposedNumber(size_t index) const { return m_startingNumber + qint64(index); }

    // Grid keys.
    void ChangePeriod();
    void TickRows(bool invert);
    void MarkChangingVouchers();
    void OpenItem();
    // The command of "&Starting".
    void cmdSmartButton_Click();
    void RunCommand();

    QString m_key;
    int m_seriesCode = 0;
    QString m_seriesName;
    QDate m_startingDate;
    QDate m_endingDate;
    qint64 m_startingNumber = 0;
    qint64 m_endingNumber = 0;
    bool m_loaded = false;
    const HouseLayout* m_layout = nullptr;
    clsHouseDisplay::Rows m_rows;
    // The lines behind the grid's rows, one per record.
    clsReportRows m_lines;
    bool m_vouchersMarked = false;
    QPushButton* m_start = nullptr;
};
