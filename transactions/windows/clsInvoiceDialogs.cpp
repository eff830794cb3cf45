#include "clsInvoiceDialogs.h"

#include "SmartTextBox.h"
#include "clsMaster.h"
#include "clsTransPartyMaster.h"
#include "clsTransVchInfo.h"
#include "frmTransInvDate.h"
#include "frmTransInvDetail.h"
#include "frmTransInvItemDt.h"
#include "frmTransParty.h"
#include "frmTransTransport.h"

clsInvoiceDialogs::clsInvoiceDialogs(QWidget* owner) : m_owner(owner) {}

clsInvoiceDialogs::~clsInvoiceDialogs()
{
    delete m_transport.data();
    delete m_challanOrder.data();
    delete m_party.data();
    delete m_againstInvoice.data();
    delete m_itemDescription.data();
}

frmTransTransport& clsInvoiceDialogs::TransportDialog()
{
    if (!m_transport)
        m_transport = new frmTransTransport(m_owner);
    return *m_transport;
}

frmTransInvDetail& clsInvoiceDialogs::ChallanOrderDialog(bool challanDetail, bool orderDetail)
{
    if (!m_challanOrder) {
        m_challanOrder = new frmTransInvDetail(m_owner);
        m_challanOrder->LayoutFor(challanDetail, orderDetail);
    }
    return *m_challanOrder;
}

frmTransParty& clsInvoiceDialogs::PartyDialog()
{
    if (!m_party)
        m_party = new frmTransParty(m_owner);
    return *m_party;
}

frmTransInvDate& clsInvoiceDialogs::AgainstInvoiceDialog()
{
    if (!m_againstInvoice) {
        m_againstInvoice = new frmTransInvDate(m_owner);
        m_againstInvoice->setFormHeadder(QStringLiteral("Against Sale Invoice"));
    }
    return *m_againstInvoice;
}

frmTransInvItemDt& clsInvoiceDialogs::ItemDescriptionDialog(int count, const QStringList& captions)
{
    if (!m_itemDescription)
        m_itemDescription = new frmTransInvItemDt(m_owner);
    m_itemDescription->LayoutFor(count, captions);
    return *m_itemDescription;
}

void clsInvoiceDialogs::PartyToDialog(const clsTransPartyMaster& party)
{
    PartyDialog().setTexts({party.Name1(), party.Address1(), party.Address2(), party.Address3(), party.Address4(),
                            party.TIN(), party.LST(), party.CST(), party.LSTCode()});
}

void clsInvoiceDialogs::DialogToParty(clsTransPartyMaster& party) const
{
    if (!m_party)
        return;
    const QStringList t = m_party->Texts();
    party.setName1(t.value(0));
    party.setAddress1(t.value(1));
    party.setAddress2(t.value(2));
    party.setAddress3(t.value(3));
    party.setAddress4(t.value(4));
    party.setTIN(t.value(5));
    party.setLST(t.value(6));
    party.setCST(t.value(7));
    party.setLSTCode(t.value(8));
}

void clsInvoiceDialogs::VchInfoToDialogs(const clsTransVchInfo& info, bool challanDetail, bool orderDetail)
{
    frmTransTransport& transport = TransportDialog();
    transport.txtSmartText(frmTransTransport::Transporter)->setText(info.Transport());
    transport.txtSmartText(frmTransTransport::GrNo)->setText(info.GrNo());
    transport.txtSmartText(frmTransTransport::VehicleNo)->setText(info.VehicleNo());
    transport.txtSmartText(frmTransTransport::Station)->setText(info.Station());
    frmTransInvDetail& challan = ChallanOrderDialog(challanDetail, orderDetail);
    challan.txtSmartText(frmTransInvDetail::OrderNumber)->setText(info.OrderNumber());
    challan.txtSmartText(frmTransInvDetail::OrderDate)->setText(info.OrderDate());
    challan.txtSmartText(frmTransInvDetail::ChallanNumber)->setText(info.ChallanNumber());
    challan.txtSmartText(frmTransInvDetail::ChallanDate)->setText(info.ChallanDate());
}

void clsInvoiceDialogs::DialogsToVchInfo(clsTransVchInfo& info) const
{
    if (m_transport) {
        info.setTransport(m_transport->txtSmartText(frmTransTransport::Transporter)->text());
        info.setGrNo(m_transport->txtSmartText(frmTransTransport::GrNo)->text());
        info.setVehicleNo(m_transport->txtSmartText(frmTransTransport::VehicleNo)->text());
        info.setStation(m_transport->txtSmartText(frmTransTransport::Station)->text());
    }
    const auto text = [this](int field) {
        return m_challanOrder ? m_challanOrder->txtSmartText(field)->text() : QString();
    };
    info.setOrderNumber(text(frmTransInvDetail::OrderNumber));
    info.setOrderDate(text(frmTransInvDetail::OrderDate));
    info.setChallanNumber(text(frmTransInvDetail::ChallanNumber));
    info.setChallanDate(text(frmTransInvDetail::ChallanDate));
}

void clsInvoiceDialogs::ReturnLoaded(const QString& invoiceNumber)
{
    AgainstInvoiceDialog().setInvoiceNumber(invoiceNumber);
}

long clsInvoiceDialogs::ReturnInvoiceCode() const
{
    return m_againstInvoice ? m_againstInvoice->InvoiceCode() : 0;
}

QString clsInvoiceDialogs::PartyStation(long partyCode)
{
    return MasterObject()
        .GetCustomFieldValue(QStringLiteral("MasterAddressInfo"), QStringLiteral("S24"),
                             clsMaster::Conditions{{QStringLiteral("MasterCode"), qint64(partyCode)}})
        .toString();
}

void clsInvoiceDialogs::ShowTransport(long partyCode, bool newVoucher)
{
    frmTransTransport& dialog = TransportDialog();
    SmartTextBox* station = dialog.txtSmartText(frmTransTransport::Station);
    if (newVoucher || station->text().isEmpty())
        station->setText(PartyStation(partyCode));
    dialog.exec();
}

void clsInvoiceDialogs::EditItemDescription(const QString& item, QStringList& texts)
{
    frmTransInvItemDt& dialog = m_itemDescription ? *m_itemDescription : ItemDescriptionDialog(10, {});
    dialog.setWindowTitle(QStringLiteral("Item Description - ") + item);
    dialog.setTexts(texts);
    dialog.exec();
    texts = dialog.Texts();
}

void clsInvoiceDialogs::ClearAll()
{
    for (frmTransEntryDialog* dialog : std::initializer_list<frmTransEntryDialog*>{
             m_transport, m_challanOrder, m_party, m_againstInvoice, m_itemDescription})
        if (dialog)
            dialog->ClearFields();
}
