#pragma once
#include "clsDisplayVATReport.h"
#include "frmReportWindow.h"

#include <QPointer>
#include <QString>
#include <optional>

class QLabel;
class frmUtilGrid;

// The state VAT registers and lists: one window shows the register of its report key
// (FormType, text, compared exactly: "VAT_PURCHASE_REGISTER_1" and the others of the
// catalogue) for the period, headed FormHeadder. The key fixes the grid's columns (one or two
// heading rows, the voucher's keys in the last two hidden columns), the totals labels under
// the value, tax and bill columns and the sale or purchase types F11 offers.
// Keys: Enter or a double click drills down (a month to its days, a day to its invoice
// register, an invoice row to the invoice) and reloads when the window opened closes; F2 a
// new period, F11 the types, F12 sorts, a typed character finds the row, Ctrl+S multi-row
// selection; Alt+E exports.
class frmDisplayVATReport : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ ReportKey WRITE setReportKey)
    Q_PROPERTY(QString FormHeadder READ FormHeadder WRITE setFormHeadder)
    Q_PROPERTY(bool Option1 READ Option1 WRITE setOption1)
    Q_PROPERTY(bool Option2 READ Option2 WRITE setOption2)
public:
    explicit frmDisplayVATReport(QWidget* owner = nullptr);
    ~frmDisplayVATReport() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayVATReport(owner); }

    const QString& ReportKey() const { return m_reportKey; }
    void setReportKey(const QString& value) { m_reportKey = value; }
    const QString& FormHeadder() const { return m_formHeadder; }
    void setFormHeadder(const QString& value) { m_formHeadder = value; }
    // The Gujarat lists: "With Tax Invoice" and "With Retail Invoice".
    bool Option1() const { return m_option1; }
    void setOption1(bool value) { m_option1 = value; }
    bool Option2() const { return m_option2; }
    void setOption2(bool value) { m_option2 = value; }

    // The types chosen with F11 (empty: the register's own choice).
    const QString& TypeCodeList() const { return m_typeCodeList; }
    // The totals the labels under the grid show: of Value, of Tax and of Amount.
    double ValueTotal() const { return m_totals[0]; }
    double TaxTotal() const { return m_totals[1]; }
    double AmountTotal() const { return m_totals[2]; }

    // Loads and shows the rows for the current parameters.
    void ReLoadDisplayData() { Reload(); }
    // The grid's keys (Enter, F2, Alt+F2, F11).
    void vsfDisplay_KeyDown(int& keyCode, int shift);

    // The row layouts of the registers.
    enum class Layout { None, MonthDaily, Form7, Form8, Form82, PurchaseByRate, Form9, Gujarat201, Return12, Return10 };

    // A column of a register: its upper and lower titles (one heading row when no column of
    // the register has a lower title; a lower title equal to the upper one spans both rows),
    // width (twips) and alignment; hidden columns carry the voucher's keys.
    struct VatColumn
    {
        QString upper;
        QString lower;
        int width = 0;
        int alignment = -1;
        bool hidden = false;
    };

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ListKey(QKeyEvent* event) override;
    QString PrintFileName() const override { return QStringLiteral("VAT.tmp"); }
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    // The quarterly return is a form in its fixed order: F12 never sorts it.
    bool Sortable() const override;

private:
    struct Catalogue;
    const Catalogue* Entry() const;
    Layout LayoutOf() const;
    // Whether the key lays the window out (a key of the catalogue other than GJ_202A).
    bool KeyLaidOut() const;

    // ---- set-up --------------------------------------------------------------------------
    void CheckFormType();
    void SetFormatMonthDaily();
    void SetFormatVAT7();
    void SetFormatVAT8();
    void SetFormatVAT82();
    void SetFormatVAT9();
    void SetFormatVAT10();
    void SetFormatVAT12();
    void SetFormatGJ201();
    bool PurchaseKey() const;
    void SetVatColumns(const std::vector<VatColumn>& columns, bool mergeAcrossRows = true);

    // ---- loading and filling -------------------------------------------------------------
    std::optional<clsDisplayVATReport::Rows> LoadRows(bool& available);
    void FillDisplayGrid(const clsDisplayVATReport::Rows& rows);
    // The quarterly return's rows, the section headings bold.
    void LoadQuarterlyReturn();

    // ---- commands ------------------------------------------------------------------------
    void DrillDown();
    void OpenRegister(const QString& key, const QString& heading, const QDate& from, const QDate& to);
    void ChangePeriod();
    void ChooseTypes();
    void FindTyped(int& keyAscii);
    // Alt+V and Alt+P: the print options with the register's statutory titles, then the
    // register's layout writing "VAT.tmp", previewed or printed only when it was written.
    void PrintRegister(bool preview);
    // Whether the key's register has its print layout.
    bool PrintableLayout() const;

    clsDisplayVATReport m_data;
    QPointer<frmUtilGrid> m_typeList;
    QString m_reportKey;
    QString m_formHeadder;
    QString m_typeCodeList;
    double m_totals[3] = {0, 0, 0};
    bool m_printPreset = false;
    bool m_printWritten = false;
    bool m_option1 = false;
    bool m_option2 = false;
};
