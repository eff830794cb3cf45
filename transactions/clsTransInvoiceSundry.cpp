#include "clsTransInvoiceSundry.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QStringList>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransInvoiceSundry");

// The texts of each code table, code 1 first; texts are compared exactly.
const QStringList& SundryTypes()
{
    static const QStringList texts{QStringLiteral("A"), QStringLiteral("S")};
    return texts;
}
const QStringList& SundryOns()
{
    static const QStringList texts{QStringLiteral("A"), QStringLiteral("Q"), QStringLiteral("P"), QStringLiteral("S"),
                                   QStringLiteral("R")};
    return texts;
}
const QStringList& PercentOns()
{
    static const QStringList texts{QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("A"),
                                   QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("D")};
    return texts;
}
const QStringList& RoundOffs()
{
    static const QStringList texts{QStringLiteral("Tenth"), QStringLiteral("Rupees"), QStringLiteral("Ten"),
                                   QStringLiteral("None")};
    return texts;
}

int ToCode(const QStringList& table, const QString& text)
{
    return int(table.indexOf(text)) + 1;
}

QString FromCode(const QStringList& table, int code)
{
    return code >= 1 && code <= table.size() ? table.at(code - 1) : QString();
}

} // namespace

int clsTransInvoiceSundry::SundryTypeToCode(const QString& text)
{
    return ToCode(SundryTypes(), text);
}
int clsTransInvoiceSundry::SundryOnToCode(const QString& text)
{
    return ToCode(SundryOns(), text);
}
int clsTransInvoiceSundry::PercentOnToCode(const QString& text)
{
    return ToCode(PercentOns(), text);
}
int clsTransInvoiceSundry::RoundOffToCode(const QString& text)
{
    return ToCode(RoundOffs(), text);
}
QString clsTransInvoiceSundry::SundryTypeFromCode(int code)
{
    return FromCode(SundryTypes(), code);
}
QString clsTransInvoiceSundry::SundryOnFromCode(int code)
{
    return FromCode(SundryOns(), code);
}
QString clsTransInvoiceSundry::PercentOnFromCode(int code)
{
    return FromCode(PercentOns(), code);
}
QString clsTransInvoiceSundry::RoundOffFromCode(int code)
{
    return FromCode(RoundOffs(), code);
}

bool clsTransInvoiceSundry::Load1()
{
    return LoadWith(m_events, kObject, [this](dbConnection& connection) {
        dbConnection* db = &connection;
        bool found = false;
        const auto rs = db->query(
            QStringLiteral("SELECT Trans2.SrNumber, Trans2.MasterCode1, Master.Name, Trans2.Value1, Trans2.Value3, "
                           "Trans2.CM1, Trans2.CM2, Trans2.CM3, Trans2.CM4, Trans2.CM5, Trans2.CM6, Trans2.B1, "
                           "Master.CM3, Master.CM4, Master.B8, Master.B9, Master.B10, Trans2.D1 "
                           "FROM Trans2, Master WHERE Trans2.VchCode = ? AND (Trans2.RecType = 10 OR "
                           "Trans2.RecType = 110) AND Trans2.MasterCode1 = Master.Code ORDER BY Trans2.SrNumber"),
            {qint64(m_code)});
        clsMaster& master = MasterObject();
        for (; !rs->isEOF(); rs->MoveNext()) {
            found = true;
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            m_serialNumber = number(0);
            m_sundryCode = number(1);
            m_sundryName = rs->Value(2).toString();
            m_percent = rs->Value(4).toDouble();
            m_sundryAmount = rs->Value(3).toDouble();
            // A code outside its table loads as the empty text; the load goes on.
            m_sundryType = SundryTypeFromCode(rs->Value(5).toInt());
            m_sundryOn = SundryOnFromCode(rs->Value(6).toInt());
            m_percentOn = PercentOnFromCode(rs->Value(7).toInt());
            m_percentOnCode = number(8);
            const int baseType = m_percentOn == QStringLiteral("A") ? 2 : m_percentOn == QStringLiteral("G") ? 1 : 9;
            m_percentOnName = master.GetMasterName(baseType, qint32(m_percentOnCode));
            m_roundOffIn = RoundOffFromCode(rs->Value(9).toInt());
            m_accountCode = number(10);
            m_onTaxableItem = rs->Value(11).toBool();
            m_salesAccCode = number(12);
            m_purchAccCode = number(13);
            m_postInSale = rs->Value(14).toBool();
            m_postInPurc = rs->Value(15).toBool();
            m_canChangeAtInvoicing = rs->Value(16).toBool();
            m_percentCalculate = rs->Value(17).toDouble();
            m_events.raiseClassToControl();
        }
        return found;
    });
}

bool clsTransInvoiceSundry::Save()
{
    m_serialNumber = 0;
    VoucherRowSave save;
    save.object = kObject;
    save.rowName = QStringLiteral("Bill sundry");
    save.rowContent = QStringLiteral("sundry");
    save.vchDate = m_vchDate;
    save.maxRows = MaxRows;
    save.validateEnds = true;
    save.serialNumber = [this] { return m_serialNumber; };
    save.filled = [this] { return m_sundryCode != 0; };
    save.writeRow = [this](dbConnection& db) { SaveData(db); };
    return SaveVoucherRows(m_events, save);
}

void clsTransInvoiceSundry::SaveData(dbConnection& db)
{
    InsertRow(db, "Trans2",
              {{"RecType", m_isCancelled ? RecSundry + Cancelled : RecSundry},
               {"VchCode", qint64(m_code)},
               {"VchType", qint64(m_vchType)},
               {"VchDate", m_vchDate},
               {"VchNo", m_vchNumber},
               {"VchSeriesCode", qint64(m_seriesCode)},
               {"SrNumber", qint64(m_serialNumber)},
               {"MasterCode1", qint64(m_sundryCode)},
               {"Value1", m_sundryAmount},
               {"Value3", m_percent},
               {"CM1", SundryTypeToCode(m_sundryType)},
               {"CM2", SundryOnToCode(m_sundryOn)},
               {"CM3", PercentOnToCode(m_percentOn)},
               {"CM4", qint64(m_percentOnCode)},
               {"CM5", RoundOffToCode(m_roundOffIn)},
               {"CM6", qint64(m_accountCode)},
               {"CM7", qint64(m_masterAccCode)},
               {"B1", m_onTaxableItem},
               {"D1", m_percentCalculate},
               {"B2", m_isCancelled}});

    // The posting: an added sundry credits its account on a sale and debits it on a
    // purchase or a production; a return reverses its side.
    if (IsZeroAmount(m_sundryAmount))
        return;
    const bool added = m_sundryType == QStringLiteral("A");
    const bool less = m_sundryType == QStringLiteral("S");
    const double amount = m_sundryAmount;
    long account = 0;
    double value = 0;
    switch (m_vchType) {
    case 9:
        account = m_salesAccCode;
        value = added ? amount : -amount;
        break;
    case 3:
        account = m_salesAccCode;
        value = less ? amount : -amount;
        break;
    case 2:
        account = m_purchAccCode;
        value = added ? -amount : amount;
        break;
    case 10:
        account = m_purchAccCode;
        value = less ? -amount : amount;
        break;
    case 6:
        account = m_postInLedger ? m_purchAccCode : 0;
        value = added ? -amount : amount;
        break;
    default:
        break;
    }
    if (account != 0)
        SaveData1(db, int(m_masterSerialNumber + m_serialNumber), account, value, m_masterAccCode);
}

void clsTransInvoiceSundry::SaveData1(dbConnection& db, int row, long account, double amount, long contra)
{
    WriteLedgerRow(db, Keys(),
                   LedgerRow{row, account, amount, contra, m_billTypeCode, m_detailRecCount, m_isCancelled});
}
