#pragma once
#include "clsTransFormData.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransVoucherDetail.h"
#include "frmReportWindow.h"

#include <QString>

// The list of the vouchers of one voucher type: every voucher dated in a period, or every
// voucher whose automatic number lies in a range of the open year, optionally of one series
// and one material centre. One window serves every type: FormType picks the heading, the
// loader and the layout (invoices and accounting vouchers, stock transfers line by line,
// production vouchers with their produced and consumed items). The vouchers are opened,
// duplicated and deleted from the list, which then loads again on the same row and sort;
// F2 changes the period, F4 the voucher type, F5 the material centre. Printing and exporting
// the list (Alt+P, Alt+V through "VchList.tmp", Alt+E), creating a voucher (F3, Alt+C) and
// multi-record selection (Ctrl+S) are offered; the invoices and accounting vouchers, stock
// transfers, production vouchers and sales-tax forms print, the other lists say they cannot
// print. With Options "SERIAL_NUMBER" Enter opens the serial numbers of a sales invoice.
class frmDisplayVoucher : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Options READ Options WRITE setOptions)
    Q_PROPERTY(int SeriesCode READ SeriesCode WRITE setSeriesCode)
    Q_PROPERTY(QString SeriesName READ SeriesName WRITE setSeriesName)
    Q_PROPERTY(int StartingNumber READ StartingNumber WRITE setStartingNumber)
    Q_PROPERTY(int EndingNumber READ EndingNumber WRITE setEndingNumber)
public:
    explicit frmDisplayVoucher(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayVoucher(owner); }

    const QString& Options() const { return m_options; }
    void setOptions(const QString& value) { m_options = value.trimmed().toUpper(); }
    int SeriesCode() const { return m_seriesCode; }
    void setSeriesCode(int value) { m_seriesCode = value; }
    const QString& SeriesName() const { return m_seriesName; }
    void setSeriesName(const QString& value) { m_seriesName = value; }
    int StartingNumber() const { return m_startingNumber; }
    void setStartingNumber(int value) { m_startingNumber = value; }
    int EndingNumber() const { return m_endingNumber; }
    void setEndingNumber(int value) { m_endingNumber = value; }
    int MatCentreCode() const { return m_matCentreCode; }

    // The heading of a voucher type's list; empty for a type without a list.
    static QString HeadingOf(int voucherType);
    // The voucher-code column of the type's layout (-1: the type has no list).
    static int VoucherCodeColumn(int voucherType);
    // "From 5 To 40", "From 15 To End", "From 01-Apr-2006 To 31-Mar-2007".
    static QString RangeCaption(int startingNumber, int endingNumber, const QDate& from, const QDate& to);

    // The window's work, as its keys do it.
    void ReLoadDisplayData() { Reload(); }

protected:
    // The kind's List item (Print for a list opened to print), or the menu item of Options.
    bool AskRight() override;
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;
    bool CanPrint() const override;
    bool MayPrintOrExport() override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;

private:
    enum class Layout { None, Voucher, StockTransfer, Production, Forms };
    static Layout LayoutOf(int voucherType);
    static bool IsInvoiceType(int voucherType);
    static bool IsAccountingType(int voucherType);

    void CheckFormType();
    void FormatVoucherList();
    void FormatStockTransferList();
    void SetProductionLayout();
    // The sales-tax forms received or issued, one row per form voucher.
    void SetFormsLayout();
    void WriteCountLine(const QString& text);
    void SetKeyHints();

    // The keys of the grid.
    qint32 CurrentVoucherCode() const;
    void OpenVoucher(bool secondCopy);
    bool RefusedInSelection();
    void OpenSerialNumbers();
    void CreateVoucher();
    static bool BarCodeList(int voucherType);
    void PrintBarCodes();
    void ChangePeriod();
    void ChangeVoucherType();
    void ChangeMatCentre();
    void DeleteCurrentVoucher();
    void DeleteAllVouchers();
    void ClearDueDate();
    bool ConfirmDeletion();

    clsTransInvoiceDetail m_invoices;
    clsTransVoucherDetail m_vouchers;
    clsTransFormData m_forms;
    QString m_options;
    QString m_seriesName;
    int m_seriesCode = 0;
    int m_startingNumber = 0;
    int m_endingNumber = 0;
    int m_matCentreCode = 0;
    int m_recordCount = 0;
};
