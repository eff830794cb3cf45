/*
 * Reads the excise registers from the company database and turns each record into a fresh row
 * object. Every loader follows one path: it takes the company connection, runs one statement with
 * bound parameters through ForEach, and copies the columns into a row by their position in the
 * SELECT, so the column list and the numbers in the lambda must change together. RG-I gathers its
 * rows and returns them, while the others hand each row to a callback as it is read. A missing
 * connection counts as an empty result, not a failure. Exceptions end in the catch block, which
 * reports them and gives the caller false or no value.
 */
#include "clsDisplayExiseReports.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"
#include "modReportText.h"
#include "modVoucherType.h"

using namespace modAccBooksRead;

namespace {

// The object name under which the loaders below report their errors.
const QString kExiseObject = QStringLiteral("clsDisplayExiseReports");

// Fetched at each use, so this file keeps no copy of the record types and register codes.
clsConstants& ExiseConstants()
{
    return DataManager().Constants();
}

// The entries' dates carry no time, but one written with a time still belongs to its day.
QDate DayAfter(const QDate& date)
{
    // Used as an exclusive upper bound. For a period ending 31 March the statement asks for dates
    // before 1 April, so an entry stored as 31 March 15:00 is included, where a test of "<= 31
    // March" could drop it.
    return date.addDays(1);
}

} // namespace

// Builds the text from its arguments alone. Rates go through Fixed2 and amounts through Plain, and
// the parts are separated by bare commas without a space.
QString clsDisplayExiseReports::DutyText(double bedRate, double bedAmount, double aedRate, double aedAmount)
{
    return QStringLiteral("BED @ ") + modReportText::Fixed2(bedRate) + QStringLiteral("%,") +
           modReportText::Plain(bedAmount) + QStringLiteral(",AED @ ") + modReportText::Fixed2(aedRate) +
           QStringLiteral("%,") + modReportText::Plain(aedAmount);
}

// Sets numbers and text in one step so that they agree. setDutyDetail changes the text alone, so a
// row whose duty figures change should come through here.
void clsDisplayExiseReports::SetDuty(double bedRate, double bedAmount, double aedRate, double aedAmount)
{
    m_bedRate = bedRate;
    m_bedAmount = bedAmount;
    m_aedRate = aedRate;
    m_aedAmount = aedAmount;
    m_dutyDetail = DutyText(bedRate, bedAmount, aedRate, aedAmount);
}

// Adds the year's movement to the year's opening quantity: an opening of 100 and lines of +20 and
// -50 give 70. With no connection the answer is 0; the empty result is kept for a read that threw.
// An AtDate before the first day of the financial year matches no stock line, so the opening alone
// comes back.
std::optional<double> clsDisplayExiseReports::GetClosingBalance(qint32 ItemCode, const QDate& AtDate)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return 0.0;
        // The opening of the working year is the year's opening row: the item's own D1 holds a
        // tax rate once its price and tax details are saved.
        const double opening = db->scalar(QStringLiteral("SELECT Sum(D1) FROM Trans21 WHERE MasterCode = ? AND "
                                                         "S1 = ? AND S2 = ?"),
                                          {ItemCode, clsMaster::CurrentYear(), ExiseConstants().BALANCE_OPENING()})
                                   .toDouble();
        // Value1 is signed, receipts above zero and issues below, so a plain Sum gives the net
        // movement. The lower bound is the first day of the working year because earlier movement
        // belongs to the opening. With no lines the Sum is NULL, which counts as 0.
        const double moved = db->scalar(QStringLiteral("SELECT Sum(Value1) FROM Trans2 WHERE MasterCode1 = ? AND "
                                                       "RecType = ? AND VchDate >= ? AND VchDate <= ?"),
                                        {ItemCode, ExiseConstants().REC_TYPE_STOCK_LEDGER(),
                                         CompanyObject().FinYearFrom(), AtDate})
                                 .toDouble();
        return opening + moved;
    } catch (...) {
        ReportLoaderError(kExiseObject, "GetClosingBalance");
    }
    return std::nullopt;
}

// Collects the rows in a local list, so a failure halfway drops the rows read so far and returns
// no value instead of a part of the register. An empty list means that no line matched or that
// there is no connection.
std::optional<clsDisplayExiseReports::Rows> clsDisplayExiseReports::DisplayRGI_Register(qint32 ItemCode,
                                                                                        const QDate& StartingDate,
                                                                                        const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // The inner join leaves out a stock line whose voucher is not in Trans1. The period is
        // tested on the line's own date, while the order comes from the voucher, with SrNumber
        // last to keep the lines of one voucher in their sequence.
        ForEach(*db,
                QStringLiteral("SELECT Trans1.VchCode, Trans1.VchType, Trans1.VchDate, Trans1.VchNo, Trans2.Value1, "
                               "Trans2.Value3, Trans1.ExciseApplicable, Trans1.ExcisableAmount, Trans1.ExciseRate, "
                               "Trans1.ExcisableAmount1, Trans1.ExciseRate1 FROM Trans2 INNER JOIN Trans1 ON "
                               "Trans1.VchCode = Trans2.VchCode WHERE Trans2.MasterCode1 = ? AND Trans2.RecType = ? "
                               "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                               "ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchCode, Trans2.SrNumber"),
                {ItemCode, ExiseConstants().REC_TYPE_STOCK_LEDGER(), StartingDate, EndingDate},
                [&rows](const dbRecordset& rs) {
                    clsDisplayExiseReports row;
                    row.m_transCode = qint32(rs.intValue(0));
                    row.m_voucherType = QString::number(rs.intValue(1));
                    row.m_voucherDate = rs.dateValue(2);
                    row.m_voucherNumber = rs.textValue(3);
                    // The line's quantity is its signed Value1 (D6 holds the free quantity).
                    const double quantity = std::abs(rs.doubleValue(4));
                    const double value = rs.doubleValue(5);
                    // The sign of Value3, not of Value1, picks the side, which is why the quantity
                    // was made positive above. A line with Value1 -5 and Value3 -500 becomes
                    // QuantityOut 5 and Value 500. A receipt fills only QuantityIn and leaves
                    // Value at its default of 0.
                    if (value > 0) {
                        row.m_quantityIn = quantity;
                    } else {
                        row.m_quantityOut = quantity;
                        row.m_value = -value;
                    }
                    // The statement selects each amount before its rate, while SetDuty takes the
                    // rate first, hence the order 8, 7, 10, 9. Without the excise flag the duty
                    // numbers stay 0 and the text stays empty.
                    if (rs.intValue(6) != 0)
                        row.SetDuty(rs.doubleValue(8), rs.doubleValue(7), rs.doubleValue(10), rs.doubleValue(9));
                    rows.push_back(std::move(row));
                });
        return rows;
    } catch (...) {
        ReportLoaderError(kExiseObject, "DisplayRGI_Register");
    }
    return std::nullopt;
}

// Rows are raised while the statement is still being read, so a receiver may already hold some
// when the read fails; the returned false tells it that they are incomplete. The party is
// left-joined, so a voucher whose account is missing still gives its row.
bool clsDisplayExiseReports::DisplayRG23AI_Register(qint32 ItemCode, const QDate& StartingDate,
                                                    const QDate& EndingDate)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return true;
        // One row per stock line of the item, with the voucher's party and the first duty entry
        // of the voucher (its kind written as the type's number or its four-letter code).
        ForEach(*db,
                QStringLiteral("SELECT Trans2.VchCode, Trans2.VchType, Trans2.VchDate, Trans2.VchNo, Trans2.Value1, "
                               "Trans2.Value3, Party.Name FROM (Trans2 INNER JOIN Trans1 ON Trans1.VchCode = "
                               "Trans2.VchCode) LEFT JOIN Master AS Party ON Party.Code = Trans1.MasterCode1 "
                               "WHERE Trans2.MasterCode1 = ? AND Trans2.RecType = ? AND Trans2.VchDate >= ? AND "
                               "Trans2.VchDate <= ? ORDER BY Trans2.VchDate, Trans2.VchCode, Trans2.SrNumber"),
                {ItemCode, ExiseConstants().REC_TYPE_STOCK_LEDGER(), StartingDate, EndingDate},
                [&](const dbRecordset& rs) {
                    clsDisplayExiseReports row;
                    row.m_transCode = qint32(rs.intValue(0));
                    const int vchType = int(rs.intValue(1));
                    row.m_voucherType = QString::number(vchType);
                    row.m_voucherDate = rs.dateValue(2);
                    row.m_voucherNumber = rs.textValue(3);
                    const double quantity = rs.doubleValue(4);
                    // Here the sign of the quantity picks the side: -5 becomes QuantityOut 5. A
                    // quantity of 0 falls in the else branch and leaves QuantityOut at zero, so
                    // the duty lookup below is skipped for it.
                    if (quantity > 0)
                        row.m_quantityIn = quantity;
                    else
                        row.m_quantityOut = -quantity;
                    row.m_value = rs.doubleValue(5);
                    row.m_accountName = rs.textValue(6);
                    if (row.m_quantityOut != 0) {
                        // This query runs once for each issue line, inside the outer read. The
                        // type is matched in both of its written forms; outside 1 to 34 the number
                        // is passed twice, which keeps the two placeholders filled. Only the first
                        // record by EXISE_DETAIL_CODE is used, and with none the row keeps its
                        // empty duty.
                        auto duty = db->query(QStringLiteral("SELECT EXISE_DETAIL_BED_RATE, "
                                                             "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_RATE, "
                                                             "EXISE_DETAIL_AED_AMOUNT_CREDIT FROM EXISE_DETAIL WHERE "
                                                             "EXISE_DETAIL_TRANS_CODE = ? AND "
                                                             "EXISE_DETAIL_VOUCHER_TYPE IN (?, ?) AND "
                                                             "EXISE_DETAIL_APPLY_EXISE = 'Yes' "
                                                             "ORDER BY EXISE_DETAIL_CODE"),
                                              {row.m_transCode, row.m_voucherType,
                                               vchType >= 1 && vchType <= 34 ? modGloble::VoucherTypeCode(vchType)
                                                                             : row.m_voucherType});
                        if (!duty->isEOF())
                            row.SetDuty(duty->doubleValue(0), duty->doubleValue(1), duty->doubleValue(2),
                                        duty->doubleValue(3));
                    }
                    // Calling an empty std::function throws, which the catch below would report as
                    // a failed load, so an unset event is passed over. An exception thrown by the
                    // receiver does end the load that way.
                    if (DisplayRG23AIRegister)
                        DisplayRG23AIRegister(row);
                });
        return true;
    } catch (...) {
        ReportLoaderError(kExiseObject, "DisplayRG23AI_Register");
    }
    return false;
}

// This register is not tied to an item: the entries are chosen by date and register code alone.
bool clsDisplayExiseReports::DisplayRG23AII_Register(const QDate& StartingDate, const QDate& EndingDate)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return true;
        ForEach(*db,
                QStringLiteral("SELECT EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_DOCUMENT_NAME, "
                               "EXISE_DETAIL_VOUCHER_NUMBER, EXISE_DETAIL_BED_AMOUNT_DEBIT, "
                               "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                               "EXISE_DETAIL_AED_AMOUNT_CREDIT FROM EXISE_DETAIL WHERE "
                               "EXISE_DETAIL_VOUCHER_DATE >= ? AND EXISE_DETAIL_VOUCHER_DATE < ? AND "
                               "EXISE_DETAIL_REGISTER_CODE = ? ORDER BY EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_CODE"),
                {StartingDate, DayAfter(EndingDate), ExiseConstants().EXISE_REGISTER_RG23_AII()},
                [this](const dbRecordset& rs) {
                    clsDisplayExiseReports row;
                    row.m_transCode = qint32(rs.intValue(0));
                    row.m_voucherDate = rs.dateValue(1);
                    row.m_documentName = rs.textValue(2);
                    row.m_voucherNumber = rs.textValue(3);
                    // These fields carry money here. An entry debited with 1600 BED and 32 AED
                    // gives QuantityOut 1600 and Value 32, with the credits in QuantityIn and
                    // DutyAmount.
                    row.m_quantityOut = rs.doubleValue(4);
                    row.m_quantityIn = rs.doubleValue(5);
                    row.m_value = rs.doubleValue(6);
                    row.m_dutyAmount = rs.doubleValue(7);
                    if (DisplayRG23AIIRegister)
                        DisplayRG23AIIRegister(row);
                });
        return true;
    } catch (...) {
        ReportLoaderError(kExiseObject, "DisplayRG23AII_Register");
    }
    return false;
}

// Raises the same event as RG 23A part II, and nothing in the row tells the two apart, so the
// receiver must know which loader it called.
bool clsDisplayExiseReports::DisplayExiseDutyRegister(const QDate& StartingDate, const QDate& EndingDate)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return true;
        // Grouping by DateValue drops the time, so entries of one voucher and document made at
        // different hours of a day fold into one row: BED debits of 100 and 60 give 160. The
        // brackets around the OR keep the date limits in force for each kind, and NULL needs its
        // own test because a comparison with '' does not match it. FirstCode settles the order of
        // rows with equal dates.
        ForEach(*db,
                QStringLiteral("SELECT EXISE_DETAIL_TRANS_CODE, Min(EXISE_DETAIL_VOUCHER_DATE), "
                               "EXISE_DETAIL_DOCUMENT_NAME, Sum(EXISE_DETAIL_BED_AMOUNT_DEBIT), "
                               "Sum(EXISE_DETAIL_BED_AMOUNT_CREDIT), Sum(EXISE_DETAIL_AED_AMOUNT_DEBIT), "
                               "Sum(EXISE_DETAIL_AED_AMOUNT_CREDIT), Min(EXISE_DETAIL_CODE) AS FirstCode "
                               "FROM EXISE_DETAIL WHERE EXISE_DETAIL_VOUCHER_DATE >= ? AND "
                               "EXISE_DETAIL_VOUCHER_DATE < ? AND (EXISE_DETAIL_VOUCHER_TYPE = 'Sale' OR "
                               "EXISE_DETAIL_VOUCHER_TYPE IS NULL OR EXISE_DETAIL_VOUCHER_TYPE = '') "
                               "GROUP BY DateValue(EXISE_DETAIL_VOUCHER_DATE), EXISE_DETAIL_DOCUMENT_NAME, "
                               "EXISE_DETAIL_TRANS_CODE ORDER BY Min(EXISE_DETAIL_VOUCHER_DATE), FirstCode"),
                {StartingDate, DayAfter(EndingDate)}, [this](const dbRecordset& rs) {
                    // The voucher number stays empty, as the grouped statement does not select
                    // one.
                    clsDisplayExiseReports row;
                    row.m_transCode = qint32(rs.intValue(0));
                    row.m_voucherDate = rs.dateValue(1);
                    row.m_documentName = rs.textValue(2);
                    row.m_quantityOut = rs.doubleValue(3);
                    row.m_quantityIn = rs.doubleValue(4);
                    row.m_value = rs.doubleValue(5);
                    row.m_dutyAmount = rs.doubleValue(6);
                    if (DisplayRG23AIIRegister)
                        DisplayRG23AIIRegister(row);
                });
        return true;
    } catch (...) {
        ReportLoaderError(kExiseObject, "DisplayExiseDutyRegister");
    }
    return false;
}

// Builds one statement for three cases, with the register condition put in only for the two known
// names. The comparison is case-sensitive, so "pla" would read every register.
bool clsDisplayExiseReports::DisplayPLA_Register(const QString& RegisterName, const QDate& StartingDate,
                                                 const QDate& EndingDate)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return true;
        QString registerCondition;
        QVariantList params{StartingDate, DayAfter(EndingDate)};
        // The condition and its parameter are added together. The register code comes after the
        // two dates because its placeholder follows theirs in the statement.
        if (RegisterName == QLatin1String("PLA") || RegisterName == QLatin1String("RG23C-II")) {
            registerCondition = QStringLiteral(" AND EXISE_DETAIL_REGISTER_CODE = ?");
            params << (RegisterName == QLatin1String("PLA") ? ExiseConstants().EXISE_REGISTER_PLA()
                                                            : ExiseConstants().EXISE_REGISTER_RG23_CII());
        }
        ForEach(*db,
                QStringLiteral("SELECT EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_DOCUMENT_NAME, "
                               "EXISE_DETAIL_VOUCHER_NUMBER, (EXISE_DETAIL_BED_AMOUNT_DEBIT + "
                               "EXISE_DETAIL_AED_AMOUNT_DEBIT), (EXISE_DETAIL_BED_AMOUNT_CREDIT + "
                               "EXISE_DETAIL_AED_AMOUNT_CREDIT), EXISE_DETAIL_TRANS_CODE FROM EXISE_DETAIL WHERE "
                               "EXISE_DETAIL_VOUCHER_DATE >= ? AND EXISE_DETAIL_VOUCHER_DATE < ?%1 "
                               "ORDER BY EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_CODE")
                    .arg(registerCondition),
                params, [this](const dbRecordset& rs) {
                    clsDisplayExiseReports row;
                    row.m_voucherDate = rs.dateValue(0);
                    row.m_documentName = rs.textValue(1);
                    row.m_voucherNumber = rs.textValue(2);
                    // Debit and credit are already summed over BED and AED by the statement: 1600
                    // and 32 arrive as 1632. Value and DutyAmount therefore stay 0.
                    row.m_quantityOut = rs.doubleValue(3);
                    row.m_quantityIn = rs.doubleValue(4);
                    row.m_transCode = qint32(rs.intValue(5));
                    if (DisplayPLARegister)
                        DisplayPLARegister(row);
                });
        return true;
    } catch (...) {
        ReportLoaderError(kExiseObject, "DisplayPLA_Register");
    }
    return false;
}
