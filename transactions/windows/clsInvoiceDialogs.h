#pragma once
#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "frmTransExise.h"
#include "frmTransInvDate.h"
#include "frmTransInvDetail.h"
#include "frmTransInvItemDt.h"
#include "frmTransModvat.h"
#include "frmTransParty.h"
#include "frmTransTransport.h"

class QWidget;
class clsTransInvoiceMaster;
class clsTransPartyMaster;
class clsTransVchInfo;

// The entry dialogs one invoice window keeps (transport, challan and order, party, item
// description, the invoice a return is made against, the excise and MODVAT details), each made
// on first need and kept, hidden, until the window closes; and the binding of their fields to
// the voucher's records: the party (BillingDet), the other information (VchOtherInfo) and the
// header's excise particulars. Between loading and saving a voucher the dialogs' fields are the
// window's copy of those values.
class clsInvoiceDialogs
{
public:
    explicit clsInvoiceDialogs(QWidget* owner);
    ~clsInvoiceDialogs();
    clsInvoiceDialogs(const clsInvoiceDialogs&) = delete;
    clsInvoiceDialogs& operator=(const clsInvoiceDialogs&) = delete;

    // The dialogs the window holds (null until made).
    frmTransTransport* Transport() const { return m_transport; }
    frmTransInvDetail* ChallanOrder() const { return m_challanOrder; }
    frmTransParty* Party() const { return m_party; }
    frmTransInvDate* AgainstInvoice() const { return m_againstInvoice; }
    frmTransInvItemDt* ItemDescription() const { return m_itemDescription; }
    frmTransExise* Exise() const { return m_exise; }
    frmTransModvat* Modvat() const { return m_modvat; }

    // The dialogs, made when the window has none. A new challan and order dialog is laid out
    // for the invoice settings; one that exists is not laid out again. The against-invoice
    // dialog is headed "Against Sale Invoice".
    frmTransTransport& TransportDialog();
    frmTransInvDetail& ChallanOrderDialog(bool challanDetail, bool orderDetail);
    frmTransParty& PartyDialog();
    frmTransInvDate& AgainstInvoiceDialog();
    frmTransExise& ExiseDialog();
    frmTransModvat& ModvatDialog();
    // Made (when needed) and laid out for the company's optional fields of a line.
    frmTransInvItemDt& ItemDescriptionDialog(int count, const QStringList& captions);

    // ---- the stored records --------------------------------------------------------------
    // A stored voucher's party: the party dialog's fields (the dialog made, not shown).
    void PartyToDialog(const clsTransPartyMaster& party);
    // The party dialog's fields into the record; nothing without a dialog.
    void DialogToParty(clsTransPartyMaster& party) const;
    // A stored voucher's other information: the transport and the challan and order dialogs
    // (made, not shown), and the excise dialog's two times when the window holds it.
    void VchInfoToDialogs(const clsTransVchInfo& info, bool challanDetail, bool orderDetail);
    // Back into the record: the transport texts only when the window holds that dialog (else
    // the record keeps its own); the order and challan texts from their dialog, or empty
    // without one; the invoice and removal times from the excise dialog when the window holds
    // it (empty when excise does not apply), else the record keeps its own.
    void DialogsToVchInfo(clsTransVchInfo& info) const;
    // A stored sales return: the number of the invoice it refers to, shown when the dialog is
    // first shown.
    void ReturnLoaded(const QString& invoiceNumber);
    // The invoice a return being saved refers to: the dialog's code, 0 without the dialog.
    long ReturnInvoiceCode() const;

    // The open company follows excise rules.
    static bool ExciseEnabled();
    // Both excise dialogs (made when missing, not shown) emptied of particulars: not
    // applicable, no document, values or amounts. A window that never puts stored particulars
    // back calls it for every voucher it shows.
    void ClearExcise();

    // Excise particulars belong to sales (the excise dialog) and to purchases and both returns
    // (the MODVAT dialog); other voucher types have none.
    static bool HasExciseDetail(int voucherType);
    // A stored voucher's excise particulars into its type's dialog (made, not shown): the
    // header's values when excise applies to it, else No and empty fields.
    void ExciseToDialog(const clsTransInvoiceMaster& header, int voucherType);
    // The dialog's particulars into the header when it reads Yes (excise type, document,
    // value, rates and amounts, and a MODVAT voucher's register); the header keeps what it has
    // otherwise. A MODVAT voucher's value is its bill amount; it states no rates.
    void DialogToExcise(clsTransInvoiceMaster& header, int voucherType) const;

    // ---- showing ---------------------------------------------------------------------------
    // The transport dialog on the way into the item grid: the party's station goes into the
    // Station field of a new voucher always, of a modified one only when it is empty.
    void ShowTransport(long partyCode, bool newVoucher);
    // One line's optional fields: shown under "Item Description - " and the item; the texts
    // come back however the dialog was left.
    void EditItemDescription(const QString& item, QStringList& texts);

    // What the excise dialogs propose for fields still empty: the invoice date and the item
    // total. Rates and duty are proposed as nothing (0.00): no item or company keeps an excise
    // rate, and the bill sundries are the invoice's taxes.
    struct ExciseDefaults
    {
        QDate invoiceDate;
        double itemTotal = 0;
    };
    // The excise (sales) or MODVAT (purchase and returns) dialog before a save: made when
    // needed, its empty fields filled from the defaults, shown modally. False when it was left
    // unanswered (Esc, close box): the save stops. True at once for other voucher types.
    bool AskExciseDetail(int voucherType, const ExciseDefaults& defaults);

    // Empties every field of every dialog the window holds (a new voucher).
    void ClearAll();

    // The station of a party account (its address row's S24); empty when it has none.
    static QString PartyStation(long partyCode);

private:
    QWidget* m_owner;
    QPointer<frmTransTransport> m_transport;
    QPointer<frmTransInvDetail> m_challanOrder;
    QPointer<frmTransParty> m_party;
    QPointer<frmTransInvDate> m_againstInvoice;
    QPointer<frmTransInvItemDt> m_itemDescription;
    QPointer<frmTransExise> m_exise;
    QPointer<frmTransModvat> m_modvat;
};
