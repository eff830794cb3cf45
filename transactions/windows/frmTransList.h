#pragma once
#include "clsWindowRight.h"
#include "frmEntryDialog.h"

#include <QDate>
#include <QString>
#include <memory>

class clsPrintInvoice;

// Asks the range of vouchers of one type to list or to print: by voucher date or by automatic
// number, of one series (for the forms, one form) or of all. Its button (and F12) opens the
// voucher list window for the range, or, opened with Options "PRINT", prints the vouchers of
// the range and previews the print. The window stays open for further ranges; Esc twice
// closes it. Options "PAYMENT_DUE" and "SERIAL_NUMBER" go on to the list window unchanged.
class frmTransList : public frmEntryDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString Options READ Options WRITE setOptions)
public:
    explicit frmTransList(QWidget* owner = nullptr);
    ~frmTransList() override;
    static QDialog* Create(QWidget* owner) { return new frmTransList(owner); }
    static void Register();

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    const QString& Options() const { return m_options; }
    void setOptions(const QString& value) { m_options = value.trimmed().toUpper(); }

    // The heading of a type's list ("List Of Sales Invoice"); empty for a type without one.
    static QString HeadingOf(int voucherType);
    // A date typed without its year, completed to `date`, moved into the year from..to; a date
    // typed with its year stays where it is.
    static QDate IntoYear(const QDate& date, bool yearTyped, const QDate& from, const QDate& to);
    // Whether the typed date text holds its year (three parts split at ".", "/" or "-").
    static bool YearTyped(const QString& text);

protected:
    // The kind's List or Print item, or the menu item of the list's Options.
    bool AskRight() override;
    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;

private:
    bool Printing() const { return m_options == QLatin1String("PRINT"); }
    bool KnownOptions() const;
    bool SeriesShown() const;
    bool ByDate() const;
    void CheckFormType();
    void DefaultDates();
    void KindLeft();
    void ValidateRange(int field, bool& cancel);
    void StartLeft();
    qint32 SeriesCode() const;
    void ListRange();
    void PrintRange();
    void PrintVoucherRange();
    void ShowRangePreview(const QString& fileName);

    std::unique_ptr<clsPrintInvoice> m_invoicePrinter;
    QString m_options;
    int m_formType = 0;
    bool m_byNumber = false;
    bool m_setUp = false;
};
