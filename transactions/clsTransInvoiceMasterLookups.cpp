// The look-ups the entry windows make on the invoice header while a voucher is entered: the
// party's last narration, the last entry date and bills, the customer list and the accounts
// and limits of masters. They only read.
#include "clsTransInvoiceMaster.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsRecordColumn.h"
#include "clsString.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

using namespace modVoucherPosting;

namespace {

// Bound to Master.MasterType in LoadCustomerList, so it selects which masters count as customers
// there.
constexpr int kCustomer = 109;

// The open company's year as bound values; empty without a company.
QVariantList Year()
{
    // The two dates come in the order from, to, and callers splice them into their bound values.
    // Their SQL must therefore have the "VchDate >= ?" mark directly before the "VchDate <= ?"
    // one. Callers test isEmpty() first, because an empty list would leave those marks without
    // values.
    const clsCompany* company = OpenCompany();
    if (!company)
        return {};
    return {company->FinYearFrom(), company->FinYearTo()};
}

// One value of a master by code; 0 when there is none.
QVariant MasterValue(const char* column, long code)
{
    // A column name cannot be a bound value, so it is put into the SQL text itself. Pass a fixed
    // literal here, as both callers do ("CM4" and "D2"), and not text that a user typed. The code
    // is bound.
    dbConnection* db = Connection();
    if (!db)
        return QVariant();
    return db->scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)),
                      {qint64(code)});
}

} // namespace

// Not limited to the open year, unlike the other Trans1 look-ups here, so a party's narration from
// an earlier year is still proposed. A NULL narration also fails the <> '' test and is passed
// over. Errors are reported and give the empty text, the same as no match.
QString clsTransInvoiceMaster::GetLastNarrationAcc(long lngAccountCode, long eVchType) const
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return QString();
        // The voucher created last (largest code) of any year whose narration is not empty.
        return db->scalar(QStringLiteral("SELECT TOP 1 Narration1 FROM Trans1 WHERE VchType = ? AND MasterCode1 = ? "
                                         "AND Narration1 <> '' ORDER BY VchCode DESC"),
                          {qint64(eVchType), qint64(lngAccountCode)})
            .toString();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("GetLastNarrationAcc"));
    }
    return QString();
}

QString clsTransInvoiceMaster::GetLastEntryDate(long eVchType) const
{
    try {
        dbConnection* db = Connection();
        const QVariantList year = Year();
        if (!db || year.isEmpty())
            return QString();
        // Max without grouping gives one row even when no voucher matches, and its value is then
        // NULL. The validity test below turns a date that could not be read into the empty text.
        const QDate date = clsRecordColumn::StoredDate(
            db->scalar(QStringLiteral("SELECT Max(VchDate) FROM Trans1 WHERE VchType = ? AND VchDate >= ? "
                                      "AND VchDate <= ?"),
                       QVariantList{qint64(eVchType)} + year));
        return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("GetLastEntryDate"));
    }
    return QString();
}

bool clsTransInvoiceMaster::LoadLastVouhcerDetail(long VchType, long SeriesCode, long& lngNoOfDetails)
{
    // The count is passed by reference, so a caller that sends 0 finds 5 in its variable
    // afterwards. A negative count is left as it is and ends the look-up below, before any SQL
    // runs.
    if (lngNoOfDetails == 0)
        lngNoOfDetails = 5;
    try {
        dbConnection* db = Connection();
        const QVariantList year = Year();
        if (!db || year.isEmpty() || lngNoOfDetails < 0)
            return false;
        // The join drops a voucher whose MasterCode1 has no Master row. Values are bound by
        // position, so the list starts with the two year dates and then takes the voucher type, in
        // the order of the marks in this text.
        QString sql = QStringLiteral("SELECT Trans1.VchCode, Trans1.VchDate, Trans1.VchNo, Master.Name, Trans1.D102 "
                                     "FROM Trans1, Master WHERE Trans1.MasterCode1 = Master.Code "
                                     "AND Trans1.VchDate >= ? AND Trans1.VchDate <= ? AND Trans1.VchType = ?");
        QVariantList params = year;
        params << qint64(VchType);
        // Series 0 means vouchers of whatever series. The condition and its value are added
        // together, at the end of both, which keeps marks and values in step.
        if (SeriesCode != 0) {
            sql += QStringLiteral(" AND Trans1.VchSeriesCode = ?");
            params << qint64(SeriesCode);
        }
        // The newest are those created last.
        sql += QStringLiteral(" ORDER BY Trans1.VchCode DESC, Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo "
                              "LIMIT %1")
                   .arg(lngNoOfDetails);
        const auto rs = db->query(sql, params);
        // The rows reach the caller only through the event, newest first. The voucher code is
        // column 0 of the query but the last argument of the event. Without a handler the rows are
        // read and dropped.
        for (; !rs->isEOF(); rs->MoveNext()) {
            QString date = clsRecordColumn::StoredDate(rs->Value(1)).toString(QStringLiteral("dd/MM/yyyy"));
            QString number = rs->Value(2).toString();
            QString party = rs->Value(3).toString();
            double amount = rs->Value(4).toDouble();
            long code = long(rs->Value(0).toLongLong());
            if (m_events.LoadLastVouhcerDetail)
                m_events.LoadLastVouhcerDetail(date, number, party, amount, code);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("LoadLastVouhcerDetail"));
    }
    // False is also the result after a successful run, so it says nothing about whether rows were
    // found.
    return false;
}

bool clsTransInvoiceMaster::LoadCustomerList(QList<QStringList>& rows, PickListLayout& layout)
{
    // Both outputs are reset and given their fixed content before the database is touched. Without
    // a connection, or after an error, the caller still gets a usable layout and the two fixed
    // rows, not what an earlier call left.
    rows.clear();
    layout = PickListLayout();
    const PickListLayout::Align left = PickListLayout::Align::Left;
    // The four entries match the four texts of a customer row in order: name, code, city and the
    // joined S11-S14 text. Change both together.
    layout.columns = {{2200, left, false}, {0, PickListLayout::Align::Unchanged, true}, {1200, left, false},
                      {1600, left, false}};
    // QChar(20) is the control character with code 20, not the digits "20". It sets the two fixed
    // entries apart from customer names. Both carry the code "0" and have only two texts, where a
    // customer row has four.
    const QString marker(QChar(20));
    rows << QStringList{marker + QStringLiteral(" None"), QStringLiteral("0")}
         << QStringList{marker + QStringLiteral(" Customer Detail"), QStringLiteral("0")};
    try {
        dbConnection* db = Connection();
        if (!db)
            return false;
        // Master is joined to itself to turn CM4 into the city's name. These are inner joins: a
        // customer without a matching city or without an address row is not listed, and one with
        // two address rows would be listed twice.
        const auto rs = db->query(
            QStringLiteral("SELECT Master.Code, Master.Name, CityMaster.Name, MasterAddressInfo.S11, "
                           "MasterAddressInfo.S14 FROM Master, Master AS CityMaster, MasterAddressInfo "
                           "WHERE Master.B11 = 0 AND Master.MasterType = ? AND Master.CM4 = CityMaster.Code "
                           "AND Master.Code = MasterAddressInfo.MasterCode ORDER BY CityMaster.Name, Master.Name"),
            {kCustomer});
        // The name goes first and the code second, the reverse of the query's order. The hyphen is
        // added whatever the two parts hold: "a" and "b" give "a-b", two empty ones give "-".
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringList{rs->Value(1).toString(), rs->Value(0).toString(), rs->Value(2).toString(),
                                rs->Value(3).toString() + QLatin1Char('-') + rs->Value(4).toString()};
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("LoadCustomerList"));
    }
    return false;
}

QString clsTransInvoiceMaster::LastBillDetail(long eVchType) const
{
    try {
        dbConnection* db = Connection();
        const QVariantList year = Year();
        if (!db || year.isEmpty())
            return QString();
        // Last here means the latest voucher date, then the highest AutoVchNo, then the highest
        // code. A bill entered today but dated last week does not displace yesterday's bill,
        // whereas LoadLastVouhcerDetail, which sorts by code, would put it first.
        const auto rs = db->query(QStringLiteral("SELECT TOP 1 VchNo, D102 FROM Trans1 WHERE VchType = ? "
                                                 "AND VchDate >= ? AND VchDate <= ? "
                                                 "ORDER BY VchDate DESC, AutoVchNo DESC, VchCode DESC"),
                                  QVariantList{qint64(eVchType)} + year);
        if (rs->isEOF())
            return QString();
        return QStringLiteral("Last Bill : ") + rs->Value(0).toString() + QStringLiteral(" Amt : ")
               + DataManager().String1().ChangeInThousand(rs->Value(1).toDouble(), 2, false);
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("LastBillDetail"));
    }
    return QString();
}

// Takes the account code from CM4 of the master whose code is lngTransType. 0 comes back for a
// missing master, an empty column, no connection or an error alike, so a caller cannot tell these
// apart.
long clsTransInvoiceMaster::GetSalePurchAccCode(long lngTransType) const
{
    try {
        return long(MasterValue("CM4", lngTransType).toLongLong());
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("GetSalePurchAccCode"));
    }
    return 0;
}

// Reads D2 of the account's master. As above, 0 may be a stored limit of 0 or a failed look-up.
double clsTransInvoiceMaster::GetAccountCreditLimit(long lngAccountCode) const
{
    try {
        return MasterValue("D2", lngAccountCode).toDouble();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("GetAccountCreditLimit"));
    }
    return 0;
}
