#pragma once
#include "clsLoadedStamp.h"
#include "impTransaction.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QString>
#include <vector>

// The events of a form voucher: the shared record events serve its header (ValidateControl,
// ControlToClass, ClassToControl, Saved, Deleted); the bill lines have a triple of their own.
struct FormDataEvents : RecordEvents
{
    // Before each line of a save: Cancel when the window has no further line.
    CancelHandler ValidateControl2;
    // For each line of a save: the window adds 1 to SrNumber and copies that line in; Cancel
    // when it was the last one.
    CancelHandler ControlToClass2;
    // Once per stored line of a load, in line order.
    Handler ClassToControl2;
};

// A sales-tax form voucher: one statutory form (a master of kind 12) issued to a party (voucher
// type 22, in Trans8/Trans9) or received from one (type 21), with the party's bills it covers.
//
// Which bills wait for a form is decided when the bill is saved: its Trans1 row carries the form
// to issue (CM2) and the amount it must cover (FormIssAmt), or the form to receive (CM3,
// FormRecAmt). A line covers its bill by writing the voucher's code into FormIssStatus or
// FormRecStatus; 0 there means the bill still waits.
//
// Save raises ValidateControl (Cancel refuses) and ControlToClass, then, in one group
// transaction: the header (a new voucher takes the largest code plus 1, Stamp 1; a stored one
// Stamp plus 1), the stored voucher's bills freed and its lines removed, and the lines the
// window gives through ValidateControl2 / ControlToClass2, each covering its bill. A line is
// refused (and nothing at all is written) when its bill is not stored, is covered by another
// voucher, or is given more than the amount it waits for; a voucher dated before the
// data-freeze date, or a stored one of such a date, is refused too, and so is a change or a
// delete of a voucher another copy changed or deleted since this record loaded it (its Stamp).
// Saved follows the commit. While another copy's save holds the company, both ask Retry or
// Cancel, and Retry tries again. Delete removes the voucher and frees its bills in one transaction,
// and raises Deleted only when the voucher was stored and is gone.
class clsTransFormData : public impTransaction
{
public:
    // One row of the lists: a pending bill (BillCode, BillNumber, BillDate, BillAmount) or a
    // stored voucher (Code, VchDate, FormNumber, AccountName, Narration, FormName and BillAmount,
    // the total of its lines).
    struct Row
    {
        qint32 Code = 0;
        QDate VchDate;
        QString FormNumber;
        QString FormName;
        QString AccountName;
        QString Narration;
        qint32 BillCode = 0;
        QString BillNumber;
        QDate BillDate;
        double BillAmount = 0;
    };

    // 1: the next save inserts; any other value: it updates the voucher Code.
    int OperationMode() const { return m_operationMode; }
    void setOperationMode(int value) { m_operationMode = value; }
    qint32 Code() const { return m_code; }
    void setCode(qint32 value) { m_code = value; }
    int VchType() const { return m_vchType; }
    void setVchType(int value) { m_vchType = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    qint32 FormCode() const { return m_formCode; }
    void setFormCode(qint32 value) { m_formCode = value; }
    const QString& FormName() const { return m_formName; }
    void setFormName(const QString& value) { m_formName = value; }
    const QString& FormNumber() const { return m_formNumber; }
    void setFormNumber(const QString& value) { m_formNumber = value; }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    // The current line: its number from 1, its bill and the amount the form covers on it.
    int SrNumber() const { return m_srNumber; }
    void setSrNumber(int value) { m_srNumber = value; }
    qint32 BillCode() const { return m_billCode; }
    void setBillCode(qint32 value) { m_billCode = value; }
    const QString& BillNumber() const { return m_billNumber; }
    void setBillNumber(const QString& value) { m_billNumber = value; }
    const QDate& BillDate() const { return m_billDate; }
    void setBillDate(const QDate& value) { m_billDate = value; }
    double BillAmount() const { return m_billAmount; }
    void setBillAmount(double value) { m_billAmount = value; }

    FormDataEvents& Events() { return m_events; }

    bool Load1() override;
    bool Save() override;
    bool Delete() override;

    // The party's bills that still wait for the form of this kind, oldest first (date, then
    // code), with the amount each waits for.
    std::vector<Row> LoadPandingFormList(int VchType, qint32 lngFormCode, qint32 lngAccountCode);
    // The stored vouchers of the type dated from..to (both included), of one form or of every
    // form (0), by date and code, each with the total of its lines. A voucher whose party or
    // form master is gone is still listed, under an empty name.
    std::vector<Row> GetState(int VchType, qint32 FormCode, const QDate& StartingDate, const QDate& EndingDate);
    // Deletes the voucher of this code and type (Delete on this record).
    bool DeleteVoucher(qint32 lngVchCode, int FormType);
    // The latest date of a voucher of the type in the open financial year, "dd/MM/yyyy"; empty
    // when there is none.
    QString LastVoucherEntryDate(int eVchType);

    // The bill columns of a form kind: the form code, the amount waiting and the status.
    static QString FormCodeColumn(int vchType);
    static QString AmountColumn(int vchType);
    static QString StatusColumn(int vchType);

private:
    // One try of the save or the delete; `locked` when another copy's save held the company.
    bool SaveOnce(bool& locked);
    bool DeleteOnce(bool& locked);
    bool SaveLines();

    FormDataEvents m_events;
    clsLoadedStamp m_loadedStamp{"Trans8"};
    int m_operationMode = 0;
    qint32 m_code = 0;
    int m_vchType = 0;
    QDate m_vchDate;
    qint32 m_formCode = 0;
    QString m_formName;
    QString m_formNumber;
    qint32 m_accountCode = 0;
    QString m_accountName;
    QString m_narration;
    int m_srNumber = 0;
    qint32 m_billCode = 0;
    QString m_billNumber;
    QDate m_billDate;
    double m_billAmount = 0;
};
