#pragma once
#include "clsRecord.h"

#include <memory>
#include <vector>

// The address row of one account or material centre (MasterAddressInfo, keyed by the
// master's code): four address lines, telephone, fax, e-mail, contact and the tax numbers.
//
// A load sets OperationMode: 1 when the master has no row yet (the next save inserts it), 2
// when it has (the next save updates it); a save that inserted leaves 2. A save with neither
// mode writes nothing and fails. A delete removes the row and raises Deleted only when there
// was one. It has no name and no navigation: Load2 loads nothing.
class clsMasterAddress : public clsRecord
{
public:
    clsMasterAddress();

    using clsRecord::Load1;
    // Loads the row of the master lngMasterCode.
    bool Load1(long lngMasterCode);

    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    // The master's name: filled by GetState only.
    const QString& Name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    // The owner's kind as its window sets it (2 account, 11 material centre); not stored.
    int MasterType() const { return m_masterType; }
    void setMasterType(int value) { m_masterType = value; }
    const QString& Address1() const { return m_address1; }
    void setAddress1(const QString& value) { m_address1 = value; }
    const QString& Address2() const { return m_address2; }
    void setAddress2(const QString& value) { m_address2 = value; }
    const QString& Address3() const { return m_address3; }
    void setAddress3(const QString& value) { m_address3 = value; }
    // The place.
    const QString& Address4() const { return m_address4; }
    void setAddress4(const QString& value) { m_address4 = value; }
    const QString& Telephone() const { return m_telephone; }
    void setTelephone(const QString& value) { m_telephone = value; }
    const QString& Fax() const { return m_fax; }
    void setFax(const QString& value) { m_fax = value; }
    const QString& Email() const { return m_email; }
    void setEmail(const QString& value) { m_email = value; }
    const QString& Contact() const { return m_contact; }
    void setContact(const QString& value) { m_contact = value; }
    // The local sales-tax number; in GetState's records its display form (code, "ST ", number).
    const QString& LST() const { return m_lst; }
    void setLST(const QString& value) { m_lst = value; }
    const QString& CST() const { return m_cst; }
    void setCST(const QString& value) { m_cst = value; }
    const QString& TIN() const { return m_tin; }
    void setTIN(const QString& value) { m_tin = value; }
    const QString& ITPAN() const { return m_itpan; }
    void setITPAN(const QString& value) { m_itpan = value; }
    // The code put before the local sales-tax number.
    const QString& LSTCode() const { return m_lstCode; }
    void setLSTCode(const QString& value) { m_lstCode = value; }

    // The address book: the rows of accounts and material centres in name order, those under
    // the code path strParentCodeStr when it is not empty. Empty when no company is open or
    // the reading failed.
    std::vector<std::shared_ptr<clsMasterAddress>> GetState(const QString& strParentCodeStr);
    // The display form of a local sales-tax number: "ABST 567" for code "AB" and number "567".
    static QString LSTDisplay(const QString& code, const QString& number);

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;
    void AfterSave() override;

private:
    long m_code = 0;
    QString m_name;
    int m_masterType = 0;
    QString m_address1;
    QString m_address2;
    QString m_address3;
    QString m_address4;
    QString m_telephone;
    QString m_fax;
    QString m_email;
    QString m_contact;
    QString m_lst;
    QString m_cst;
    QString m_tin;
    QString m_itpan;
    QString m_lstCode;
};
