#pragma once
#include "MasterKind.h"
#include "clsMasterRecord.h"

#include <QStringList>
#include <memory>
#include <vector>

// A customer of the shop: a Master row of type 109 naming its category (CM1, type 108), its
// family group (CM2, another customer, 0 for none), its number of family members (CM3) and
// its area or city (CM4, type 105), with one MasterAddressInfo row for its address,
// telephones, PIN code, blood group, size and two wishing dates with their messages. The
// Master row and the address row are written together (a missing address row is inserted),
// or neither; a delete removes both, refused while a voucher names the customer (its
// header's CM5). The names of the category, city and family group are
// read by the loads; the codes are the saver's to set.
class clsMasterCustomer : public clsMasterRecord
{
public:
    clsMasterCustomer();

#define DV_CUSTOMER_TEXT(Name, member)                                                                                 \
    const QString& Name() const { return member; }                                                                     \
    void set##Name(const QString& value) { member = value; }
    DV_CUSTOMER_TEXT(NamePrefix, m_namePrefix)
    DV_CUSTOMER_TEXT(CategoryName, m_categoryName)
    DV_CUSTOMER_TEXT(GroupName, m_groupName)
    DV_CUSTOMER_TEXT(AreaCityName, m_areaCityName)
    DV_CUSTOMER_TEXT(Address1, m_address[0])
    DV_CUSTOMER_TEXT(Address2, m_address[1])
    DV_CUSTOMER_TEXT(Address3, m_address[2])
    DV_CUSTOMER_TEXT(Telephone1, m_address[3])
    DV_CUSTOMER_TEXT(Telephone2, m_address[4])
    DV_CUSTOMER_TEXT(Email, m_address[5])
    DV_CUSTOMER_TEXT(Mobile, m_address[6])
    DV_CUSTOMER_TEXT(PINNumber, m_address[7])
    DV_CUSTOMER_TEXT(BloudGroupName, m_address[8])
    DV_CUSTOMER_TEXT(FirstSpDate, m_address[9])
    DV_CUSTOMER_TEXT(SecondSpDate, m_address[10])
    DV_CUSTOMER_TEXT(Size, m_address[11])
    DV_CUSTOMER_TEXT(FirstSpMessage, m_address[12])
    DV_CUSTOMER_TEXT(SecondSpMessage, m_address[13])
#undef DV_CUSTOMER_TEXT

    long CategoryCode() const { return m_categoryCode; }
    void setCategoryCode(long value) { m_categoryCode = value; }
    long GroupCode() const { return m_groupCode; }
    void setGroupCode(long value) { m_groupCode = value; }
    long NoOfFamilyMember() const { return m_familyMembers; }
    void setNoOfFamilyMember(long value) { m_familyMembers = value; }
    long AreaCityCode() const { return m_areaCityCode; }
    void setAreaCityCode(long value) { m_areaCityCode = value; }
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }

    // The customers that have an address row and a city, by city name then name, each with
    // Code, Name1, AreaCityName, Telephone1 and Mobile.
    std::vector<std::shared_ptr<clsMasterCustomer>> GetState();
    // The PIN code of the newest customer of the city that has one ("" when none).
    static QString GetCityPINCode(long cityCode);
    // The STD code ("0141-": up to and with the first "-") of the newest customer of the city
    // that has a telephone; "" when that telephone has no "-" or there is none.
    static QString GetCitySTDCode(long cityCode);
    // Every stored non-empty wishing message once, in text order.
    static QStringList LoadMessageText();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    bool WriteKindSideRows(bool inserted) override;
    void AfterKindLoad() override;
    QString KindDependantsRefusal() override;

private:
    QString m_namePrefix;
    QString m_categoryName;
    QString m_groupName;
    QString m_areaCityName;
    // S21, S22, S23, S11, S12, S13, S14, S1, S2, S3, S4, S5, S15, S16 of the address row.
    QString m_address[14];
    long m_categoryCode = 0;
    long m_groupCode = 0;
    long m_familyMembers = 0;
    long m_areaCityCode = 0;
    bool m_discontinueMaster = false;
};
