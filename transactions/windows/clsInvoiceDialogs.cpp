#include "clsInvoiceDialogs.h"

#include <QTime>

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsTransInvoiceMaster.h"
#include "modEntryFunction.h"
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
    delete m_exise.data();
    delete m_modvat.data();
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

frmTransExise& clsInvoiceDialogs::ExiseDialog()
{
    if (!m_exise)
        m_exise = new frmTransExise(m_owner);
    return *m_exise;
}

frmTransModvat& clsInvoiceDialogs::ModvatDialog()
{
    if (!m_modvat)
        m_modvat = new frmTransModvat(m_owner);
    return *m_modvat;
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
    if (m_exise) {
        m_exise->txtSmartText(frmTransExise::InvoiceTime)->setText(info.InvoicePrepTime());
        m_exise->txtSmartText(frmTransExise::RemovalTime)->setText(info.GoodsRemovalTime());
    }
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
    if (m_exise) {
        const bool applies = modEntryFunction::TextBox_Get(*m_exise->txtSmartText(frmTransExise::Applicable)).toBool();
        info.setInvoicePrepTime(applies ? m_exise->txtSmartText(frmTransExise::InvoiceTime)->text() : QString());
        info.setGoodsRemovalTime(applies ? m_exise->txtSmartText(frmTransExise::RemovalTime)->text() : QString());
    }
}

// ---- excise -------------------------------------------------------------------------------------

bool clsInvoiceDialogs::HasExciseDetail(int voucherType)
{
    return voucherType == 2 || voucherType == 3 || voucherType == 9 || voucherType == 10;
}

bool clsInvoiceDialogs::ExciseEnabled()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigGenral() && company->ConfigGenral()->EnableExcise();
}

void clsInvoiceDialogs::ClearExcise()
{
    frmTransExise& exise = ExiseDialog();
    modEntryFunction::TextBox_Let(*exise.txtSmartText(frmTransExise::Applicable), false);
    for (int field = frmTransExise::Document; field <= frmTransExise::AEDAmount; ++field)
        exise.txtSmartText(field)->clear();
    frmTransModvat& modvat = ModvatDialog();
    modEntryFunction::TextBox_Let(*modvat.txtSmartText(frmTransModvat::Update), false);
    for (int field : {frmTransModvat::Document, frmTransModvat::BEDAmount, frmTransModvat::AEDAmount})
        modvat.txtSmartText(field)->clear();
    modvat.setAdjustInRegister(QString());
}

void clsInvoiceDialogs::ExciseToDialog(const clsTransInvoiceMaster& header, int voucherType)
{
    if (!HasExciseDetail(voucherType))
        return;
    const bool applies = header.ExciseApplicable();
    const auto let = [](SmartTextBox* field, const QVariant& value) {
        if (value.isValid())
            modEntryFunction::TextBox_Let(*field, value);
        else
            field->clear();
    };
    const auto amount = [applies](double value) { return applies ? QVariant(value) : QVariant(); };
    if (voucherType == 9) {
        frmTransExise& d = ExiseDialog();
        let(d.txtSmartText(frmTransExise::Applicable), applies);
        let(d.txtSmartText(frmTransExise::Document), applies ? QVariant(header.ExciseDocName()) : QVariant());
        let(d.txtSmartText(frmTransExise::Value), amount(header.ExciseValue()));
        let(d.txtSmartText(frmTransExise::BEDRate), amount(header.ExciseRate()));
        let(d.txtSmartText(frmTransExise::BEDAmount), amount(header.ExcisableAmount()));
        let(d.txtSmartText(frmTransExise::AEDRate), amount(header.ExciseRate1()));
        let(d.txtSmartText(frmTransExise::AEDAmount), amount(header.ExcisableAmount1()));
        return;
    }
    frmTransModvat& d = ModvatDialog();
    let(d.txtSmartText(frmTransModvat::Update), applies);
    d.setAdjustInRegister(applies ? frmTransModvat::RegisterOfRecord(header.ExciseRegisterName()) : QString());
    let(d.txtSmartText(frmTransModvat::Document), applies ? QVariant(header.ExciseDocName()) : QVariant());
    let(d.txtSmartText(frmTransModvat::BEDAmount), amount(header.ExcisableAmount()));
    let(d.txtSmartText(frmTransModvat::AEDAmount), amount(header.ExcisableAmount1()));
}

void clsInvoiceDialogs::DialogToExcise(clsTransInvoiceMaster& header, int voucherType) const
{
    const auto value = [](frmTransEntryDialog* d, int field) { return modEntryFunction::TextBox_Get(*d->txtSmartText(field)); };
    const clsConstants& constants = DataManager().Constants();
    if (voucherType == 9 && m_exise) {
        if (!value(m_exise, frmTransExise::Applicable).toBool())
            return;
        header.setExciseApplicable(true);
        header.setExciseDocName(value(m_exise, frmTransExise::Document).toString());
        header.setExciseValue(value(m_exise, frmTransExise::Value).toDouble());
        header.setExciseType(constants.EXISE_TYPE_SALES());
        header.setExciseRate(value(m_exise, frmTransExise::BEDRate).toDouble());
        header.setExcisableAmount(value(m_exise, frmTransExise::BEDAmount).toDouble());
        header.setExciseRate1(value(m_exise, frmTransExise::AEDRate).toDouble());
        header.setExcisableAmount1(value(m_exise, frmTransExise::AEDAmount).toDouble());
        return;
    }
    if (voucherType == 9 || !HasExciseDetail(voucherType) || !m_modvat
        || !value(m_modvat, frmTransModvat::Update).toBool())
        return;
    header.setExciseApplicable(true);
    header.setExciseDocName(value(m_modvat, frmTransModvat::Document).toString());
    header.setExciseValue(header.BillAmount());
    header.setExciseType(voucherType == 2 ? constants.EXISE_TYPE_PURCHASE() : constants.EXISE_TYPE_RETURN());
    // The dialog states amounts only: no rate of its own (the bill sundries' rates are the
    // invoice's taxes, not its duty).
    header.setExciseRate(0);
    header.setExcisableAmount(value(m_modvat, frmTransModvat::BEDAmount).toDouble());
    header.setExciseRate1(0);
    header.setExcisableAmount1(value(m_modvat, frmTransModvat::AEDAmount).toDouble());
    header.setExciseRegisterName(frmTransModvat::RecordRegister(m_modvat->AdjustInRegister()));
}

bool clsInvoiceDialogs::AskExciseDetail(int voucherType, const ExciseDefaults& defaults)
{
    if (!HasExciseDetail(voucherType))
        return true;
    clsString& text = DataManager().String1();
    const auto fixed = [&text](double v) { return text.RoundIt(v, QStringLiteral("#0.00"), 2); };
    const auto isZero = [](SmartTextBox* field) { return modEntryFunction::TextBox_Get(*field).toDouble() == 0; };
    frmTransEntryDialog* dialog = nullptr;
    if (voucherType == 9) {
        frmTransExise& d = ExiseDialog();
        const auto field = [&d](int index) { return d.txtSmartText(index); };
        if (modEntryFunction::TextBox_Get(*field(frmTransExise::Document)).toString().isEmpty())
            modEntryFunction::TextBox_Let(*field(frmTransExise::Document), QStringLiteral("Sales Invoice"));
        if (isZero(field(frmTransExise::Value)))
            modEntryFunction::TextBox_Let(*field(frmTransExise::Value), fixed(defaults.itemTotal));
        // Neither the items nor the company keep an excise rate: the duty is the user's to state,
        // never a bill sundry's (the first sundries are the invoice's taxes, VAT among them).
        for (int index : {frmTransExise::BEDRate, frmTransExise::BEDAmount, frmTransExise::AEDRate,
                          frmTransExise::AEDAmount})
            if (isZero(field(index)))
                field(index)->setText(fixed(0));
        if (field(frmTransExise::InvoiceTime)->text().isEmpty())
            field(frmTransExise::InvoiceTime)->setText(defaults.invoiceDate.toString(QStringLiteral("dd-MM-yyyy"))
                                                       + QStringLiteral(" , ")
                                                       + QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
        if (field(frmTransExise::RemovalTime)->text().isEmpty())
            field(frmTransExise::RemovalTime)->setText(field(frmTransExise::InvoiceTime)->text());
        dialog = &d;
    } else {
        frmTransModvat& d = ModvatDialog();
        const auto field = [&d](int index) { return d.txtSmartText(index); };
        if (field(frmTransModvat::Document)->text().isEmpty())
            field(frmTransModvat::Document)->setText(QStringLiteral("Purchase Bill"));
        for (int index : {frmTransModvat::BEDAmount, frmTransModvat::AEDAmount})
            if (isZero(field(index)))
                field(index)->setText(fixed(0));
        // The credit goes into a register: the first one until the user names another.
        if (d.AdjustInRegister().isEmpty())
            d.setAdjustInRegister(frmTransModvat::RegisterOfRecord(QString()));
        dialog = &d;
    }
    return dialog->exec() == QDialog::Accepted;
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
             m_transport, m_challanOrder, m_party, m_againstInvoice, m_itemDescription, m_exise, m_modvat})
        if (dialog)
            dialog->ClearFields();
}
