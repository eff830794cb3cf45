/*
 * Maps voucher kinds and valuation methods between stored numbers, names and codes, and builds the
 * pick lists from the same two constant tables. Voucher kinds are found by position, valuation
 * methods by searching, since their order is that of the list and not of their numbers. The
 * voucher list also depends on the feature switches, which CurrentVoucherFeatures takes from the
 * open company.
 */
#include "modVoucherType.h"

#include "IOpenCompany.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "dvError.h"
#include "modCommon.h"

namespace modGloble {

namespace {

// Numbers 1, 20, 25 and 26 have a row with both texts empty, which keeps the later kinds at their
// positions. Inserting or removing a row would shift the numbers of all kinds after it.
struct VoucherType
{
    const char* name;
    const char* code;
};

// Indexed by voucher type number minus one; the codes are stored in company databases.
const VoucherType VoucherTypes[34] = {
    {"", ""},
    {"Purchase", "Purc"},
    {"Sales Return", "SlRt"},
    {"Approval Receipt", "ApRc"},
    {"Stock Transfer", "StTf"},
    {"Production", "Prod"},
    {"UnAssamble", "UnAs"},
    {"Stock Journal", "StJr"},
    {"Sales", "Sale"},
    {"Purchase Return", "PrRt"},
    {"Approval Issue", "ApIs"},
    {"Sales Order", "SlOr"},
    {"Purchase Order", "PrOr"},
    {"Receipt", "Rcpt"},
    {"Contra", "Cont"},
    {"Journal", "Jrnl"},
    {"Debit Note", "DrNt"},
    {"Credit Note", "CrNt"},
    {"Payment", "Pymt"},
    {"", ""},
    {"Form Received", "FrRc"},
    {"Form Issued", "FrIs"},
    {"Consumpation", "Conp"},
    {"Job Work", "JoWr"},
    {"", ""},
    {"", ""},
    {"Sales Vch Type", "SlVo"},
    {"Purchase Vch Type", "PrVo"},
    {"Sales Return Vch Type", "SRVo"},
    {"Purchase Ret Vch Type", "PRVo"},
    {"Opening Stock", "StOp"},
    {"Excesses Stock", "StEx"},
    {"Shortage Stock", "StSr"},
    {"Carrier", "Carr"},
};

// Number and name; the array order is the order of the pick list.
const QPair<int, const char*> ValuationMethods[] = {
    {1, "FIFO"},           {2, "LIFO"},      {3, "Last Purchase"},   {4, "Last Qty. In"},
    {5, "Last Sale"},      {6, "Self Evaluation"}, {7, "Weighted Average"}, {10, "Item MRP"},
    {11, "Invoice MRP"},   {9, "Item Sale Price"}, {8, "Item Purc. Price"},
};


const VoucherType& voucherType(int number)
{
    // Guards the array access: number 9 reads index 8, "Sales", while 0 or 35 throws instead of
    // reading outside the table.
    if (number < 1 || number > 34)
        throw dvError(dvErr::InvalidUseOfNull, QStringLiteral("Invalid use of Null"), QStringLiteral("modGloble"));
    return VoucherTypes[number - 1];
}

} // namespace

QString VoucherTypeName(int number)
{
    return QString::fromLatin1(voucherType(number).name);
}

QString VoucherTypeNameOrEmpty(qint64 number)
{
    // The range is tested on the 64-bit value before the cast. Cast first, 4294967305 would be cut
    // to 9 and named "Sales".
    return number >= 1 && number <= 34 ? VoucherTypeName(int(number)) : QString();
}

QString VoucherTitle(qint64 number, const QString& vchNo, const QDate& date)
{
    QString named = VoucherTypeNameOrEmpty(number);
    if (!vchNo.trimmed().isEmpty())
        named += QStringLiteral(" No. ") + vchNo.trimmed();
    if (date.isValid())
        named += QStringLiteral(" Dated ") + date.toString(QStringLiteral("dd-MM-yyyy"));
    // Without a kind name the text starts with the blank of " No. "; trimming turns " No. 5" into
    // "No. 5".
    return named.trimmed();
}

QString VoucherTypeCode(int number)
{
    return QString::fromLatin1(voucherType(number).code);
}

quint8 VoucherTypeFromCode(const QString& code)
{
    // An empty code must not reach the loop, as it would match the empty code of the first row and
    // return 1. Case matters in the comparison: "PrVo" is 28 and "PRVo" is 30.
    if (!code.isEmpty())
        for (int i = 0; i < 34; ++i)
            if (code == QLatin1String(VoucherTypes[i].code))
                return quint8(i + 1);
    ShowMessage(QStringLiteral("Invalid Voucher Type"), clsInformation::IconStop, clsInformation::StyleOk);
    return 0;
}

QList<QPair<QString, int>> VoucherNameRows(const VoucherFeatures& f)
{
    // With all features off the list has 12 rows, with all on 22. Kinds 7, 8, 23, 24 and 27 to 30
    // are not offered in either case.
    QList<QPair<QString, int>> rows;
    auto add = [&rows](int number) { rows.append({VoucherTypeName(number), number}); };
    if (f.OrderProcessing) {
        add(12);
        add(13);
    }
    add(9);
    add(2);
    if (f.EnableReturnGoods) {
        add(3);
        add(10);
    }
    add(19);
    add(14);
    add(16);
    add(15);
    if (f.DebitCreditNotes) {
        add(17);
        add(18);
    }
    if (f.MaintainMultiGodown)
        add(5);
    add(11);
    add(4);
    if (f.EnableProduction)
        add(6);
    if (f.MaintainSalesPurchType) {
        add(21);
        add(22);
    }
    // Shortage (33) stands before excess (32) on purpose of list order, so the rows cannot be
    // sorted by number.
    add(31);
    add(33);
    add(32);
    add(34);
    return rows;
}


VoucherFeatures CurrentVoucherFeatures()
{
    // Both tests come before Company() is called, so the company object is asked for only when
    // there is one; otherwise every switch keeps its default of false.
    if (HasDataManager() && DataManager().hasCompanyObject())
        return DataManager().Company().VoucherFeatures();
    return VoucherFeatures();
}

QStringList ValuationMethodNames()
{
    QStringList names;
    // The position in this list is not the method's number: the eighth name, "Item MRP", has
    // number 10. A chosen name has to go through ValuationMethodCode.
    for (const auto& method : ValuationMethods)
        names.append(QString::fromLatin1(method.second));
    return names;
}

int ValuationMethodCode(const QString& name)
{
    for (const auto& method : ValuationMethods)
        if (name == QLatin1String(method.second))
            return method.first;
    // No method has the number 0, so it cannot be mistaken for one.
    return 0;
}

QString GetValuationMethodName(int number)
{
    for (const auto& method : ValuationMethods)
        if (method.first == number)
            return QString::fromLatin1(method.second);
    return QString();
}

} // namespace modGloble
