#pragma once
#include "clsVoucherHeader.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QString>
#include <functional>

class dbConnection;

// The events of the accounting voucher header: the shared record events, then its own.
struct VoucherMasterEvents : RecordEvents
{
    // The account proposed for the next line (AccountDefaultName raises it).
    std::function<void(long& Code, QString& AccName, QString& CodeString)> AccountDefaultName;
    // One voucher of the list of last vouchers (LoadLastVouhcerDetail raises it).
    std::function<void(QString& VchDate, QString& VchNumber, QString& AccountName, double& Amount, long& VchCode)>
        LoadLastVouhcerDetail;
};

// The header of one accounting voucher (payment, receipt, journal, contra, debit and credit
// notes, and the sales, purchase and return vouchers 27 to 30): its Trans1 row with the audit
// stamps, the number value AutoVchNo, and the remembered last entries of its type.
//
// Save opens the voucher's one group transaction (clsVoucherChain): the code of a new
// voucher is allocated inside it, so two programs saving at once never share one, and Saved
// is raised inside it, so that the lines and the references the window saves from there are
// written in the same transaction. The voucher is committed only when every record of the
// chain wrote all its rows; otherwise nothing of it stays and Save gives False. A save that
// the window refuses in ValidateControl or ControlToClass writes nothing.
//
// Delete removes the whole voucher in one transaction (header, ledger rows with their
// monthly balances, bill-by-bill references) and raises Deleted only after the commit; while
// another copy's save holds the company it asks Retry or Cancel, and Retry tries again.
//
// Vouchers dated before the company's data-freeze date cannot be added, modified (from or
// to such a date) or deleted; the date of a stored voucher is read from the database.
class clsTransVoucherMaster : public clsVoucherHeader
{
public:
    // The voucher total as the window computes it (Trans1.D102); written, never read back.
    double VoucherAmount() const { return m_voucherAmount; }
    void setVoucherAmount(double value) { m_voucherAmount = value; }
    const QString& Narration2() const { return m_narration2; }
    void setNarration2(const QString& value) { m_narration2 = value; }
    const QString& Narration1() const { return m_narration1; }
    void setNarration1(const QString& value) { m_narration1 = value; }
    // Cheque, DD or document reference number and date (day first, "" for none).
    const QString& RefNumber() const { return m_refNumber; }
    void setRefNumber(const QString& value) { m_refNumber = value; }
    const QString& RefDate() const { return m_refDate; }
    void setRefDate(const QString& value) { m_refDate = value; }
    // The series master's name, filled by Load1.
    const QString& SeriesName() const { return m_seriesName; }
    void setSeriesName(const QString& value) { m_seriesName = value; }

    VoucherMasterEvents& Events() { return m_events; }

    // Fills the properties from the voucher of Code (ClassToControl when found), then Loaded.
    // A voucher without a series loads too. True when the voucher was found; a voucher that is
    // gone leaves the loaded properties at their defaults.
    bool Load1() override;
    bool Save() override;
    bool Delete() override;

    // ---- numbering and entry look-ups ---------------------------------------------------
    // The number of the voucher of the type created last in the financial year (of the series
    // when one is given); "" when none.
    QString LastCreateVoucherNumber(long VchType, long SeriesCode) const;
    // How the type treats a number already taken, from its voucher print configuration:
    // "Allow", "Not Allow" or "Ask for" (also when it says nothing).
    QString DuplicateVoucherNumber(long eVchType) const override;
    // The account that stood on the other side of the account in the earliest voucher of the
    // type this year: credit lines (Value1 >= 0) for sType "C", debit lines otherwise. Raises
    // AccountDefaultName and returns its name; "" and no event when there is none.
    QString AccountDefaultName(long lngMasterCode, long VchType, const QString& sType);
    // The first (LineNo 1) or second narration line of the latest voucher of the type with a
    // ledger line of the account, in any year; "" when none.
    QString GetLastNarrationAcc(long lngAccountCode, long eVchType, int LineNo) const;
    // The latest date of the type's vouchers in the financial year, "dd/mm/yyyy"; "" when none.
    QString GetLastEntryDate(long eVchType) const;
    // Raises LoadLastVouhcerDetail for the first line of each of the last lngNoOfDetails (0: 5)
    // vouchers of the type (and series, when not 0) in the financial year, the voucher created
    // last first, its amount without sign.
    void LoadLastVouhcerDetail(long VchType, long SeriesCode, long lngNoOfDetails);

protected:
    QString ObjectName() const override;
    QString NumberNoun() const override;
    std::vector<std::pair<const char*, QString*>> OneLineTexts() override;

private:
    // The Trans1 row and the remembered entries.
    void SaveData(dbConnection& db);
    void ResetLoaded();
    // One try of the delete; `locked` when another copy's save held the company.
    bool DeleteOnce(bool& locked);

    VoucherMasterEvents m_events;
    double m_voucherAmount = 0;
    QString m_narration2;
    QString m_narration1;
    QString m_refNumber;
    QString m_refDate;
    QString m_seriesName;
};
