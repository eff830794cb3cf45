#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

// The central excise registers of the open company: Form RG-I and RG 23A part I (the quantity
// accounts of one item) from its stock lines, and RG 23A part II, RG 23C part II, the PLA
// register and the excise duty register from the excise entries (EXISE_DETAIL). One object is
// a line of a register and the loader of every register: RG-I returns its rows as a list, the
// others raise their row event once per row, each time with a fresh row whose values start
// from the defaults. A loader that fails reports the failure and answers false (or no list),
// so a window shows no half register as if it were complete.
class clsDisplayExiseReports
{
public:
    using Rows = std::vector<clsDisplayExiseReports>;
    using RowEvent = std::function<void(const clsDisplayExiseReports& row)>;

    // ---- row properties ------------------------------------------------------------------
    const QDate& VoucherDate() const { return m_voucherDate; }
    void setVoucherDate(const QDate& value) { m_voucherDate = value; }
    const QString& DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& value) { m_documentName = value; }
    const QString& VoucherNumber() const { return m_voucherNumber; }
    void setVoucherNumber(const QString& value) { m_voucherNumber = value; }
    // The voucher type number as text.
    const QString& VoucherType() const { return m_voucherType; }
    void setVoucherType(const QString& value) { m_voucherType = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    // "BED @ 16.00%,1600,AED @ 2.00%,32"; empty when the voucher bears no duty. The rates and
    // amounts are also kept as numbers (BEDRate, BEDAmount, AEDRate, AEDAmount).
    const QString& DutyDetail() const { return m_dutyDetail; }
    void setDutyDetail(const QString& value) { m_dutyDetail = value; }
    double QuantityIn() const { return m_quantityIn; }
    void setQuantityIn(double value) { m_quantityIn = value; }
    double QuantityOut() const { return m_quantityOut; }
    void setQuantityOut(double value) { m_quantityOut = value; }
    double Value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    double DutyAmount() const { return m_dutyAmount; }
    void setDutyAmount(double value) { m_dutyAmount = value; }
    qint32 TransCode() const { return m_transCode; }
    void setTransCode(qint32 value) { m_transCode = value; }
    double BEDRate() const { return m_bedRate; }
    double BEDAmount() const { return m_bedAmount; }
    double AEDRate() const { return m_aedRate; }
    double AEDAmount() const { return m_aedAmount; }
    // Sets the duty of the line: the four numbers and the text made of them.
    void SetDuty(double bedRate, double bedAmount, double aedRate, double aedAmount);
    static QString DutyText(double bedRate, double bedAmount, double aedRate, double aedAmount);

    // ---- row events ----------------------------------------------------------------------
    RowEvent DisplayPLARegister;
    RowEvent DisplayRG23AIRegister;
    RowEvent DisplayRG23AIIRegister;

    // ---- loaders -------------------------------------------------------------------------
    // The item's quantity in hand at the end of AtDate: its opening quantity of the working
    // year (the year's opening row) and its stock lines from the year's first day to AtDate.
    // No value when it could not be read (reported).
    std::optional<double> GetClosingBalance(qint32 ItemCode, const QDate& AtDate);
    // Form RG-I: one row per stock line of the item dated in the period, in the order of date,
    // automatic number and voucher code; a line of positive value is a receipt, any other an
    // issue of its quantity at its value; a voucher bearing excise carries its duty.
    std::optional<Rows> DisplayRGI_Register(qint32 ItemCode, const QDate& StartingDate, const QDate& EndingDate);
    // RG 23A part I: one row per stock line of the item dated in the period (date, voucher
    // code order) with the voucher's party, the quantity received or issued, the line's value
    // and, for an issue, the voucher's duty entry. Raises DisplayRG23AIRegister.
    bool DisplayRG23AI_Register(qint32 ItemCode, const QDate& StartingDate, const QDate& EndingDate);
    // RG 23A part II: the register's entries of the period (date, entry order), BED debit and
    // credit in QuantityOut and QuantityIn, AED in Value and DutyAmount. Raises
    // DisplayRG23AIIRegister.
    bool DisplayRG23AII_Register(const QDate& StartingDate, const QDate& EndingDate);
    // The excise duty register: the entries of the period of sales or of no voucher kind
    // (duty adjustments), of every register, summed per date, document and voucher, as RG 23A
    // part II. Raises DisplayRG23AIIRegister.
    bool DisplayExiseDutyRegister(const QDate& StartingDate, const QDate& EndingDate);
    // "PLA" or "RG23C-II" (any other name: every register): the entries of the period, BED
    // and AED together as one debit (QuantityOut) and one credit (QuantityIn). Raises
    // DisplayPLARegister.
    bool DisplayPLA_Register(const QString& RegisterName, const QDate& StartingDate, const QDate& EndingDate);

private:
    QDate m_voucherDate;
    QString m_documentName;
    QString m_voucherNumber;
    QString m_voucherType;
    QString m_accountName;
    QString m_dutyDetail;
    double m_quantityIn = 0;
    double m_quantityOut = 0;
    double m_value = 0;
    double m_dutyAmount = 0;
    double m_bedRate = 0;
    double m_bedAmount = 0;
    double m_aedRate = 0;
    double m_aedAmount = 0;
    qint32 m_transCode = 0;
};
