#pragma once
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;

// "Item List for BarCode": one row per label to print, each ticked to start with; "&Print"
// (also F12) hands the ticked rows to the label sheet, with the label positions to leave blank
// at the start and at the end of the first page. F5 in the list inverts every mark.
//
// Where the rows come from, by the properties the opener sets: Flag "SAVE_PRINT" or
// "SAVE_ONLY" gives the six command labels; ItemGrid (rows of at least seven texts: item,
// shade, size, MRP, item, shade and size bar code numbers) is copied; otherwise the voucher
// InvoiceCode, or the vouchers of type FormType from StartingDate to EndingDate, give a label
// per numbered unit and per unit of their item lines.
class frmMasterItemBarCode : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString WindowCaption READ WindowCaption WRITE setWindowCaption)
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QDate StartingDate READ StartingDate WRITE setStartingDate)
    Q_PROPERTY(QDate EndingDate READ EndingDate WRITE setEndingDate)
    Q_PROPERTY(qlonglong InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
    Q_PROPERTY(QVariantList ItemGrid READ ItemGrid WRITE setItemGrid)
public:
    explicit frmMasterItemBarCode(QWidget* parent = nullptr);
    ~frmMasterItemBarCode() override;

    QString WindowCaption() const { return m_windowCaption; }
    void setWindowCaption(const QString& v) { m_windowCaption = v; }
    int FormType() const { return m_formType; }
    void setFormType(int v) { m_formType = v; }
    QDate StartingDate() const { return m_startingDate; }
    void setStartingDate(const QDate& v) { m_startingDate = v; }
    QDate EndingDate() const { return m_endingDate; }
    void setEndingDate(const QDate& v) { m_endingDate = v; }
    qlonglong InvoiceCode() const { return m_invoiceCode; }
    void setInvoiceCode(qlonglong v) { m_invoiceCode = v; }
    QString Flag() const { return m_flag; }
    void setFlag(const QString& v) { m_flag = v.toUpper(); }
    QVariantList ItemGrid() const { return m_itemGrid; }
    // A given list is the window's list, also when it is empty.
    void setItemGrid(const QVariantList& v)
    {
        m_itemGrid = v;
        m_itemGridGiven = true;
    }

    VSFlexGrid* Grid() const { return m_grid; }
    SmartTextBox* Box(int index) const;
    // The ticked rows as the label list.
    std::vector<QStringList> LabelList() const;
    // Fills the list (done once, when first shown).
    void CheckFormType();
    void InvertSelection();
    // "&Print": opens the label sheet with the ticked rows.
    void PrintLabels();

    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddRows(const std::vector<QStringList>& rows);
    void MarkCurrentColumn(int oldCol, int newCol);

    QString m_windowCaption;
    int m_formType = 0;
    QDate m_startingDate;
    QDate m_endingDate;
    qlonglong m_invoiceCode = 0;
    QString m_flag;
    QVariantList m_itemGrid;
    bool m_itemGridGiven = false;
    bool m_loaded = false;
    VSFlexGrid* m_grid = nullptr;
    SmartStatusBar* m_status = nullptr;
    QPushButton* m_print = nullptr;
};
