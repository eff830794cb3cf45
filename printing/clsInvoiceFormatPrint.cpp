#include "clsInvoiceFormatPrint.h"

#include "JetFormat.h"
#include "clsCompany.h"
#include "clsConfigFeatureExise.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigPrintInvoice.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "clsTransInvoiceDetail.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modInvLabel.h"
#include "modStockLine.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace {

const char* const kObject = "clsPrintInvoice";

QString Str(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// A number as the replacers hand it over: its plain decimal text (the tag fixes decimals).
QString Plain(double value)
{
    // Sums of amounts leave remainders such as 1E-13 where they should be 0: they print as 0.
    const double kept = std::round(value * 1e9) / 1e9;
    return clsString::PlainDecimal(kept == 0 ? 0.0 : kept);
}

QString Slashed(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A date typed as text (order and challan dates): day first when it reads as a date, else as
// typed.
QString TypedDate(const QString& typed)
{
    const QString text = typed.trimmed();
    for (const char* pattern : {"d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "d/M/yy", "d-M-yy"}) {
        QDate date = QDate::fromString(text, QLatin1String(pattern));
        if (date.isValid()) {
            if (date.year() < 1950)
                date = date.addYears(100);
            return clsDocTemplate::DayFirst(date);
        }
    }
    return typed;
}


// The leading number of a name ("8 UK" is 8).
double LeadingNumber(const QString& name)
{
    return JetFormat::Val(name);
}

QString Words(double amount)
{
    return DataManager().String1().Number2Words(amount, QStringLiteral("Paisa"));
}

// The six tax-rate buckets of the rate summary.
int Bucket(double rate)
{
    static const double rates[] = {0, 1, 4, 8, 10, 12.5};
    for (int i = 0; i < 6; ++i)
        if (rate == rates[i])
            return i;
    return -1;
}

} // namespace

clsInvoiceFormatPrint::clsInvoiceFormatPrint(Selection selection, const clsConfigPrintInvoice& config, LineKind lines)
    : m_selection(std::move(selection)), m_config(config), m_lines(lines), m_template(QString::fromLatin1(kObject))
{
}

clsInvoiceFormatPrint::~clsInvoiceFormatPrint() = default;

QVariant clsInvoiceFormatPrint::Column(const char* name) const
{
    // Read by position: a line reads some forty columns, each many times.
    const auto at = m_fields.constFind(QByteArray::fromRawData(name, qsizetype(qstrlen(name))));
    return at == m_fields.cend() ? m_rows->Value(name) : m_rows->Value(*at);
}

double clsInvoiceFormatPrint::Number(const char* name) const
{
    const QVariant value = Column(name);
    return value.isValid() && !value.isNull() ? value.toDouble() : 0.0;
}

QString clsInvoiceFormatPrint::Text(const char* name) const
{
    return Str(Column(name));
}

double clsInvoiceFormatPrint::BilledQuantity() const
{
    const double billed = Number("Value2");
    return std::round(billed * 100) == 0 ? Number("D1") : billed;
}

double clsInvoiceFormatPrint::BilledPrice(const char* name) const
{
    const double stored = Number(name);
    dbConnection* db = clsMaster::CompanyDb();
    if (Carrier() || !db || std::round(Number("Value2") * 100) == 0)
        return stored;
    return stored * clsTransInvoiceDetail::StockUnitFactor(*db, long(Column("CM2").toLongLong()),
                                                           long(Column("Item_Unit").toLongLong()),
                                                           Column("Item_Basis").toInt());
}

void clsInvoiceFormatPrint::Put(const QString& tag, QString& text, const QString& value)
{
    // Text users typed never breaks the layout: a control character (a line break in a
    // narration, an escape the printer would obey) prints as a blank.
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    if (std::none_of(value.cbegin(), value.cend(), control)) {
        clsDocTemplate::SubstituteIn(tag, text, value);
        return;
    }
    QString shown = value;
    for (QChar& c : shown)
        if (control(c))
            c = QLatin1Char(' ');
    clsDocTemplate::SubstituteIn(tag, text, shown);
}

QString clsInvoiceFormatPrint::Lookup(const QString& table, const QString& field, const char* key, qint64 code) const
{
    // The rows do not change while a job prints: each value is read once per job.
    const QString id = table % QLatin1Char('|') % field % QLatin1Char('|') % QLatin1String(key) % QLatin1Char('|') %
                       QString::number(code);
    const auto known = m_lookups.constFind(id);
    if (known != m_lookups.cend())
        return *known;
    const auto rs = clsMaster::CompanyDb()->query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(field, table, QLatin1String(key)), {code},
        dbCursor::ForwardOnly);
    const QString value = rs->isEOF() ? QString() : Str(rs->Value(0));
    m_lookups.insert(id, value);
    return value;
}

QString clsInvoiceFormatPrint::MasterName(int masterType, qint64 code) const
{
    if (code == 0)
        return QString();
    const QString id = QStringLiteral("Kind|%1|%2").arg(masterType).arg(code);
    const auto known = m_lookups.constFind(id);
    if (known != m_lookups.cend())
        return *known;
    const auto rs = clsMaster::CompanyDb()->query(QStringLiteral("SELECT Name FROM Master WHERE Code = ? AND MasterType = ?"),
                                                  {code, masterType}, dbCursor::ForwardOnly);
    const QString value = rs->isEOF() ? QString() : Str(rs->Value(0));
    m_lookups.insert(id, value);
    return value;
}

const QStringList& clsInvoiceFormatPrint::DetailTexts(int detailType, qint64 code, int line) const
{
    // An item's description lines (6) or the optional fields of a voucher's lines (-1), read
    // once for the item or the voucher.
    static const QStringList none;
    if (detailType == 6) {
        const auto known = m_descriptions.constFind(code);
        if (known != m_descriptions.cend())
            return *known;
        if (m_descriptionsRead)
            return none;
    }
    const QString id = QStringLiteral("Detail|%1|%2").arg(detailType).arg(code);
    auto found = m_details.find(id);
    if (found == m_details.end()) {
        QHash<int, QStringList> rows;
        const auto rs = clsMaster::CompanyDb()->query(
            QStringLiteral("SELECT CM1, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10 FROM DetailInfo WHERE DetailType = ? "
                           "AND Code = ?"),
            {detailType, code}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const int key = detailType == 6 ? 0 : rs->Value(0).toInt();
            if (rows.contains(key))
                continue;
            QStringList texts;
            for (int i = 1; i <= 10; ++i)
                texts << Str(rs->Value(i));
            rows.insert(key, texts);
        }
        found = m_details.insert(id, rows);
    }
    const auto row = found->constFind(detailType == 6 ? 0 : line);
    return row == found->cend() ? none : *row;
}

// ---- the run ---------------------------------------------------------------------------------

bool clsInvoiceFormatPrint::Select(long vchType)
{
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return false;
    const QString by = m_selection.printBy;
    // Carrier lines keep their description and label texts themselves: no master is joined.
    QString sql = Carrier() ? QStringLiteral(
        "SELECT Trans1.VchCode AS VchCode, Trans1.VchSeriesCode AS VchSeriesCode, Trans2.RecType AS RecType, "
        "Trans2.VchNo AS VchNo, Trans2.MasterCode1 AS MasterCode1, Trans2.ShortNarr AS ShortNarr, "
        "Trans2.ShortNarr1 AS ShortNarr1, Trans2.ShortNarr2 AS ShortNarr2, Trans2.SrNumber AS SrNumber, "
        "Trans2.D1 AS D1, Trans2.D2 AS D2, Trans2.D3 AS D3, Trans2.D4 AS D4, Trans2.D5 AS D5, Trans2.D6 AS D6, "
        "Trans2.D7 AS D7, Trans2.D9 AS D9, Trans2.D10 AS D10, Trans2.D11 AS D11, Trans2.D12 AS D12, "
        "Trans2.CM1 AS CM1, Trans2.CM2 AS CM2, Trans2.CM3 AS Emp_Code_Detail, Trans2.CM6 AS CM6, "
        "Trans2.CM7 AS CM7, Trans2.CM8 AS CM8, Trans2.I1 AS I1, Trans2.D8 AS Invoice_Mrp, "
        "Trans2.Value1 AS Value1, Trans2.Value3 AS Value3 "
        "FROM Trans1, Trans2 "
        "WHERE (Trans2.VchCode = Trans1.VchCode) AND (Trans2.SrNumber < 1000) "
        "AND (Trans1.VchDate >= ?) AND (Trans1.VchDate <= ?) AND (Trans2.VchType = ?)")
                            : QStringLiteral(
        "SELECT Trans1.VchCode AS VchCode, Trans1.VchSeriesCode AS VchSeriesCode, Trans2.RecType AS RecType, "
        "Trans2.VchNo AS VchNo, Trans2.MasterCode1 AS MasterCode1, Master.Name AS Name, Master.Alias AS Alias, "
        "Master.PrintName AS PrintName, Master.ParentGrp AS ParentGrp, Master.C1 AS C1, Master.S2 AS S2, "
        "Master.B7 AS IsTax, Trans2.ShortNarr AS ShortNarr, Trans2.ShortNarr1 AS ShortNarr1, "
        "Trans2.ShortNarr2 AS ShortNarr2, Trans2.SrNumber AS SrNumber, Trans2.D1 AS D1, Trans2.D2 AS D2, "
        "Trans2.D3 AS D3, Trans2.D4 AS D4, Trans2.D5 AS D5, Trans2.D6 AS D6, Trans2.D7 AS D7, Trans2.D9 AS D9, "
        "Trans2.D10 AS D10, Trans2.D11 AS D11, Trans2.D12 AS D12, Trans2.D13 AS D13, Trans2.D14 AS D14, "
        "Trans2.CM1 AS CM1, Trans2.CM2 AS CM2, Trans2.CM3 AS Emp_Code_Detail, Trans2.CM6 AS CM6, "
        "Trans2.CM7 AS CM7, Trans2.CM8 AS CM8, Trans2.I1 AS I1, Master.I4 AS Item_TaxType, Master.D5 AS Item_Mrp, "
        "Trans2.D8 AS Invoice_Mrp, Trans2.Value1 AS Value1, Trans2.Value2 AS Value2, Trans2.Value3 AS Value3, "
        "Master.CM5 AS Item_CM5, Master.CM6 AS Item_CM6, Master.CM7 AS Item_CM7, Master.CM8 AS Item_CM8, "
        "Master.CM9 AS Item_CM9, Master.CM1 AS Item_Unit, Master.I6 AS Item_Basis "
        "FROM Master, Trans1, Trans2 "
        "WHERE (Trans2.MasterCode1 = Master.Code) AND (Trans2.VchCode = Trans1.VchCode) AND (Trans2.SrNumber < 1000) "
        "AND (Trans1.VchDate >= ?) AND (Trans1.VchDate <= ?) AND (Trans2.VchType = ?)");
    QVariantList values{company->FinYearFrom(), company->FinYearTo(), qint64(vchType)};
    if (m_selection.seriesCode != 0) {
        sql += QStringLiteral(" AND (Trans1.VchSeriesCode = ?)");
        values << qint64(m_selection.seriesCode);
    }
    QString order;
    if (by == QLatin1String("CODE")) {
        if (m_selection.fromNumber != 0) {
            sql += QStringLiteral(" AND (Trans1.AutoVchNo >= ?)");
            values << qint64(m_selection.fromNumber);
        }
        if (m_selection.toNumber != 0) {
            sql += QStringLiteral(" AND (Trans1.AutoVchNo <= ?)");
            values << qint64(m_selection.toNumber);
        }
        order = QStringLiteral("Trans1.AutoVchNo, Trans1.VchNo, Trans2.VchDate, ");
    } else if (by == QLatin1String("DATE")) {
        sql += QStringLiteral(" AND (Trans1.VchDate >= ?) AND (Trans1.VchDate <= ?)");
        values << m_selection.startingDate << m_selection.endingDate;
        order = QStringLiteral("Trans2.VchDate, Trans1.AutoVchNo, Trans1.VchNo, ");
    } else if (by == QLatin1String("VCHCODE")) {
        sql += QStringLiteral(" AND (Trans1.VchCode = ?)");
        values << qint64(m_selection.vchCode);
    }
    const clsConstants& c = DataManager().Constants();
    // The party row (the first ledger row), stock, item-order, sundry and approval rows; those
    // of a cancelled voucher carry other record types and are never selected.
    if (Carrier()) {
        // Carrier lines (6) sort before the sundries (10), each in line order.
        sql += QStringLiteral(" AND ((RecType = %1 And SrNumber = 1) Or RecType = %2 Or RecType = %3)")
                   .arg(c.REC_TYPE_ACCOUNT_LEDGER())
                   .arg(c.REC_TYPE_SUNDRY_DETAIL())
                   .arg(c.REC_TYPE_CARRIER());
        sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral("Trans1.VchCode, Trans2.RecType, Trans2.SrNumber");
    } else {
        sql += QStringLiteral(" AND ((RecType = %1 And SrNumber = 1) Or RecType = %2 Or RecType = 15 Or RecType = %3 Or "
                              "RecType = %4)")
                   .arg(c.REC_TYPE_ACCOUNT_LEDGER())
                   .arg(c.REC_TYPE_STOCK_LEDGER())
                   .arg(c.REC_TYPE_SUNDRY_DETAIL())
                   .arg(c.REC_TYPE_APPROVAL_ADJUSTMENT());
        sql += QStringLiteral(" ORDER BY ") + order +
               QStringLiteral("Trans1.VchCode, iif(Trans2.RecType = %1 OR Trans2.RecType = 15, %2, Trans2.RecType), "
                              "Trans2.SrNumber")
                   .arg(c.REC_TYPE_APPROVAL_ADJUSTMENT())
                   .arg(c.REC_TYPE_STOCK_LEDGER());
    }
    m_rows = db->query(sql, values);
    m_fields.clear();
    if (!m_rows)
        return false;
    for (int i = 0; i < m_rows->FieldCount(); ++i)
        m_fields.insert(m_rows->fieldName(i).toLatin1(), i);
    return !m_rows->isEOF();
}

clsInvoiceFormatPrint::Outcome clsInvoiceFormatPrint::Run(long vchType, long formatCode)
{
    if (formatCode == 0)
        return Outcome::NothingFound;
    if (!Select(vchType))
        return Outcome::NothingFound;

    m_format.setCode(formatCode);
    if (!m_format.Load1())
        return Outcome::Failed;
    m_copies = m_format.NoOfCopies() > 0 ? int(m_format.NoOfCopies()) : 1;
    clsPrintFile file(m_selection.fileName);
    if (!file.Open())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                      QString::fromLatin1(kObject));
    for (m_rows->MoveFirst(); !m_rows->isEOF();)
        PrintVoucher(file, vchType);
    m_rows.reset();
    if (!file.Close())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + file.Path(),
                      QString::fromLatin1(kObject));
    return Outcome::Printed;
}

void clsInvoiceFormatPrint::ReadVoucher(long vchType)
{
    // Nothing of the previous voucher of the run stays.
    m_voucher = Voucher();
    m_prepared.clear();
    Voucher& v = m_voucher;
    v.code = long(Column("VchCode").toLongLong());
    v.vchType = vchType;
    v.seriesCode = long(Column("VchSeriesCode").toLongLong());
    dbConnection* db = clsMaster::CompanyDb();
    const auto head = db->query(QStringLiteral("SELECT MasterCode1, ") + modStockLine::VoucherCentre() +
                                    QStringLiteral(" AS Centre, CM1, CM2, CM3, CM4, CM5, CM6, "
                                               "Narration1, Narration2, ExciseDocName, ExciseValue, ExciseType, "
                                               "ExcisableAmount, ExciseRate, ExcisableAmount1, ExciseRate1, VchNo, VchDate, StockUpdationDate, RefDate, B1, D102, CreatedBy, "
                                               "CreationTime FROM Trans1 WHERE VchCode = ?"),
                                {qint64(v.code)});
    if (!head->isEOF()) {
        // Approvals, stock transfers, orders and carrier invoices have no party row: the header
        // names the party.
        const bool partyInHeader =
            vchType == 4 || vchType == 5 || vchType == 11 || vchType == 12 || vchType == 13 || Carrier();
        v.party = long(partyInHeader ? head->Value("MasterCode1").toLongLong() : Column("MasterCode1").toLongLong());
        v.materialCentre = long(head->Value("Centre").toLongLong());
        v.customer = long(head->Value("CM5").toLongLong());
        v.salesman = long(head->Value("CM6").toLongLong());
        v.transCode = long(head->Value("CM1").toLongLong());
        v.formIssue = long(head->Value("CM2").toLongLong());
        v.formReceive = long(head->Value("CM3").toLongLong());
        v.salePurchaseAccount = long(head->Value("CM4").toLongLong());
        const auto cents = [&head](const char* column) { return std::round(head->Value(column).toDouble() * 100) / 100; };
        v.exciseDocName = Str(head->Value("ExciseDocName"));
        v.exciseType = head->Value("ExciseType").toInt();
        v.exciseValue = cents("ExciseValue");
        v.excisableAmount = cents("ExcisableAmount");
        v.exciseRate = cents("ExciseRate");
        v.excisableAmount1 = cents("ExcisableAmount1");
        v.exciseRate1 = cents("ExciseRate1");
        v.narration = Str(head->Value("Narration1")).trimmed();
        // A carrier invoice prints its second narration line too.
        if (Carrier())
            v.narration2 = Str(head->Value("Narration2")).trimmed();
        v.vchNo = Str(head->Value("VchNo"));
        v.vchDate = head->Value("VchDate").toDate();
        v.stockDate = head->Value("StockUpdationDate").toDate();
        v.refDate = head->Value("RefDate").toDate();
        v.cancelled = head->Value("B1").toBool();
        v.billAmount = head->Value("D102").toDouble();
        v.entry.createdBy = Str(head->Value("CreatedBy"));
        v.entry.creationTime = head->Value("CreationTime").toDateTime();
    }
    // The description lines of the voucher's items, read together when an item section prints
    // them (the table has no index to find one item's row by).
    m_descriptions.clear();
    m_descriptionsRead = false;
    const QLatin1String descriptions("<ITEM_DESCRIPTION_LINE_");
    if (m_format.ItemDetail().contains(descriptions) || m_format.ItemDetail1().contains(descriptions) ||
        m_format.ItemDetail2().contains(descriptions)) {
        const auto rows = db->query(QStringLiteral("SELECT Code, S1, S2, S3, S4, S5 FROM DetailInfo WHERE DetailType = 6 "
                                                   "AND Code IN (SELECT MasterCode1 FROM Trans2 WHERE VchCode = ?)"),
                                    {qint64(v.code)}, dbCursor::ForwardOnly);
        for (; !rows->isEOF(); rows->MoveNext()) {
            const qint64 item = rows->Value(0).toLongLong();
            if (m_descriptions.contains(item))
                continue;
            QStringList texts;
            for (int i = 1; i <= 5; ++i)
                texts << Str(rows->Value(i));
            m_descriptions.insert(item, texts);
        }
        m_descriptionsRead = true;
    }
    const auto info = db->query(QStringLiteral("SELECT OF1, OF2, OF3, OF4, Transport, Station, GrNo, VehicleNo, "
                                               "InvoicePrepTime, GoodsRemovalTime FROM VchOtherInfo WHERE VchCode = ?"),
                                {qint64(v.code)});
    v.hasOtherInfo = !info->isEOF();
    if (v.hasOtherInfo) {
        v.orderNumber = Str(info->Value(0));
        v.orderDate = Str(info->Value(1));
        v.challanNumber = Str(info->Value(2));
        v.challanDate = Str(info->Value(3));
        v.transport = Str(info->Value(4));
        v.station = Str(info->Value(5));
        v.grNo = Str(info->Value(6));
        v.vehicleNo = Str(info->Value(7));
        v.prepTime = Str(info->Value(8));
        v.removalTime = Str(info->Value(9));
    }
}

QString clsInvoiceFormatPrint::Write(clsPrintFile& file, const QString& text)
{
    file.WriteLine(text);
    return text;
}

void clsInvoiceFormatPrint::PrintVoucher(clsPrintFile& file, long vchType)
{
    const clsConstants& c = DataManager().Constants();
    ReadVoucher(vchType);
    const long code = m_voucher.code;
    m_pageNumber = 1;
    m_keptHeader.clear();
    if (!m_format.Headder().isEmpty())
        m_keptHeader = Write(file, ReplaceDataField_Headder(Prepare(m_format.Headder())));
    m_pageLines = 0;
    m_totals = Totals();
    const bool partyRow = !(vchType == 4 || vchType == 5 || vchType == 11 || vchType == 12 || vchType == 13 || Carrier());
    if (partyRow && Column("RecType").toInt() == c.REC_TYPE_ACCOUNT_LEDGER())
        m_rows->MoveNext();
    m_itemsOnPage = 0;

    const long itemLines = m_format.ItemDetailLines();
    const long totalLines = m_format.TotalDetailLines();
    const int itemTemplateLines = clsDocTemplate::LineCount(m_format.ItemDetail());
    const auto isItem = [this, &c, code] {
        if (m_rows->isEOF() || Column("VchCode").toLongLong() != code)
            return false;
        const int type = Column("RecType").toInt();
        if (Carrier())
            return type == c.REC_TYPE_CARRIER();
        return type == c.REC_TYPE_STOCK_LEDGER() || type == c.REC_TYPE_APPROVAL_ADJUSTMENT() || type == 15;
    };
    while (isItem()) {
        // Merged item lines run on into the page body, without limit when the body has none.
        if (itemLines != 0 && m_pageLines >= itemLines &&
            (!m_format.MergeWithItems() || (totalLines != 0 && m_pageLines > totalLines)))
            PageBreakAmongItems(file);
        ++m_itemsOnPage;
        QString section = m_format.ItemDetail();
        if (m_itemsOnPage == 1 && !m_format.ItemDetail1().trimmed().isEmpty())
            section = m_format.ItemDetail1();
        else if (m_itemsOnPage == 2 && !m_format.ItemDetail2().trimmed().isEmpty())
            section = m_format.ItemDetail2();
        QString line = ItemLine(Prepare(section), false, QString());
        if (m_format.ItemTrimPrint())
            line = DataManager().String1().TrimCarriagereturn(line);
        Write(file, line);
        m_pageLines += clsDocTemplate::LineCount(line);
        AddItemTotals();
        m_rows->MoveNext();
    }
    // A single item line still shows the voucher's values of the second-line section.
    if (m_pageLines == itemTemplateLines && !m_format.ItemDetail2().trimmed().isEmpty()) {
        Write(file, ItemLine(Prepare(m_format.ItemDetail2()), true, QStringLiteral("DT")));
        m_pageLines += itemTemplateLines;
    }
    if (!m_format.ItemSupressBlank() && itemLines != 0)
        while (m_pageLines < itemLines) {
            Write(file, ItemLine(Prepare(m_format.ItemDetail()), true, QString()));
            m_pageLines += itemTemplateLines;
        }
    // A page body without a budget (0) never breaks for the sub total.
    if (totalLines != 0 && m_pageLines + clsDocTemplate::LineCount(m_format.SubTotal()) > totalLines)
        PageBreakBeforeSubTotal(file);
    if (!m_format.SubTotal().isEmpty())
        m_pageLines += clsDocTemplate::LineCount(Write(file, ReplaceDataField_SubTotal(Prepare(m_format.SubTotal()))));
    if (!m_format.ItemSupressBlank() && itemLines != 0)
        for (; m_pageLines < itemLines; ++m_pageLines)
            file.WriteLine(QString());

    // Bill sundries.
    const int sundryTemplateLines = clsDocTemplate::LineCount(m_format.BillSundry());
    int sundryLines = 0;
    while (!m_rows->isEOF() && Column("VchCode").toLongLong() == code &&
           Column("RecType").toInt() == c.REC_TYPE_SUNDRY_DETAIL()) {
        if (Number("Value1") != 0 || m_format.PrintZeroHead()) {
            Write(file, SundryLine(Prepare(m_format.BillSundry()), false));
            m_pageLines += sundryTemplateLines;
            sundryLines += sundryTemplateLines;
        }
        m_rows->MoveNext();
    }
    while (sundryLines < m_format.SundryDetailLines()) {
        Write(file, SundryLine(Prepare(m_format.BillSundry()), true));
        m_pageLines += sundryTemplateLines;
        sundryLines += sundryTemplateLines;
    }

    if (!m_format.GrandTotal().isEmpty())
        m_pageLines += clsDocTemplate::LineCount(Write(file, ReplaceDataField_GrandTotal(Prepare(m_format.GrandTotal()))));
    for (; m_pageLines < totalLines; ++m_pageLines)
        file.WriteLine(QString());
    if (!m_format.Footer().isEmpty())
        Write(file, ReplaceDataField_Footer(Prepare(m_format.Footer())));
    // Rows of the voucher no section takes (none in a sound selection) are passed over.
    while (!m_rows->isEOF() && Column("VchCode").toLongLong() == code)
        m_rows->MoveNext();
}

QString clsInvoiceFormatPrint::Prepare(const QString& section) const
{
    // A section comes out the same for every line of a voucher: it is prepared once.
    const auto known = m_prepared.constFind(section);
    if (known != m_prepared.cend())
        return *known;
    const QString prepared = m_template.ReplacePrinterCode(section, m_voucher.entry);
    m_prepared.insert(section, prepared);
    return prepared;
}

void clsInvoiceFormatPrint::OpenNextPage(clsPrintFile& file)
{
    if (!m_format.Footer().isEmpty())
        Write(file, ReplaceDataField_Footer(Prepare(m_format.Footer())));
    if (!m_keptHeader.isEmpty())
        Write(file, m_keptHeader);
    m_pageLines = 0;
    if (!m_format.TotalBF().isEmpty())
        m_pageLines = clsDocTemplate::LineCount(Write(file, ReplaceDataField_TotalBF(Prepare(m_format.TotalBF()))));
}

void clsInvoiceFormatPrint::PageBreakAmongItems(clsPrintFile& file)
{
    if (!m_format.TotalCO().isEmpty()) {
        Write(file, ReplaceDataField_TotalCO(Prepare(m_format.TotalCO())));
        m_pageLines += clsDocTemplate::LineCount(m_format.TotalCO());
    }
    while (m_pageLines < m_format.TotalDetailLines()) {
        Write(file, SundryLine(Prepare(m_format.BillSundry()), true));
        m_pageLines += clsDocTemplate::LineCount(m_format.BillSundry());
    }
    OpenNextPage(file);
    m_itemsOnPage = 0;
}

void clsInvoiceFormatPrint::PageBreakBeforeSubTotal(clsPrintFile& file)
{
    for (; m_pageLines < m_format.TotalDetailLines(); ++m_pageLines)
        file.WriteLine(QString());
    if (!m_format.TotalCO().isEmpty())
        Write(file, ReplaceDataField_TotalCO(Prepare(m_format.TotalCO())));
    OpenNextPage(file);
}

void clsInvoiceFormatPrint::AddItemTotals()
{
    Totals& t = m_totals;
    const double sign = Column("I1").toInt() == -1 ? -1 : 1;
    // A carrier line bills D6; it has no gross, less or free quantity and no master MRP.
    const double qty = Carrier() ? Number("D6") : BilledQuantity();
    t.itemCount += 1;
    t.qtyPrice += sign * DataManager().String1().RoundIt(qty * BilledPrice("D2"), QStringLiteral("#0.00"), 2).toDouble();
    if (!Carrier()) {
        t.grossQty += sign * Number("D13");
        t.lessQty += sign * Number("D14");
        t.freeQty += sign * Number("D6");
        t.masterMrp += sign * qty * Number("Item_Mrp");
    }
    t.mainQty += sign * qty;
    t.additionalQty += sign * Number("D9");
    t.itemAmount += sign * Number("D5");
    t.invoiceMrp += sign * qty * BilledPrice("Invoice_Mrp");
    t.specialShade += sign * LeadingNumber(MasterName(52, qint32(Column("CM6").toLongLong())));
    t.specialSize += sign * LeadingNumber(MasterName(51, qint32(Column("CM7").toLongLong())));
}

// ---- the field dictionary --------------------------------------------------------------------

template <typename Fill>
QString clsInvoiceFormatPrint::Guarded(const char* procedure, Fill fill) const
{
    try {
        return fill();
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QString::fromLatin1(procedure));
    }
    return QString();
}

QString clsInvoiceFormatPrint::CompanyFields(QString text)
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return text;
    const auto& address = company->Address();
    const clsConfigFeatureSalesTax* tax = company->ConfigSalesTax().get();
    const auto taxText = [tax](QString (clsConfigFeatureSalesTax::*member)() const) {
        return tax ? (tax->*member)() : QString();
    };
    Put(QStringLiteral("<COMPANY_NAME"), text, company->Name1());
    Put(QStringLiteral("<COMPANY_PRINT_NAME"), text, company->PrintName());
    Put(QStringLiteral("<COMPANY_ADDRESS_LINE_1"), text, address.Address1);
    Put(QStringLiteral("<COMPANY_ADDRESS_LINE_2"), text, address.Address2);
    Put(QStringLiteral("<COMPANY_ADDRESS_LINE_3"), text, address.Address3);
    Put(QStringLiteral("<COMPANY_ADDRESS_LINE_4"), text, address.Address4);
    Put(QStringLiteral("<COMPANY_CST"), text, taxText(&clsConfigFeatureSalesTax::CSTRegNumber));
    Put(QStringLiteral("<COMPANY_SERVICE_TAX"), text, taxText(&clsConfigFeatureSalesTax::ServiceTaxNumber));
    Put(QStringLiteral("<COMPANY_EMAIL"), text, address.Email);
    Put(QStringLiteral("<COMPANY_FAX"), text, address.Fax);
    Put(QStringLiteral("<COMPANY_LST"), text, taxText(&clsConfigFeatureSalesTax::RSTRegNumber));
    Put(QStringLiteral("<COMPANY_TELEPHONE"), text, address.Telephone);
    Put(QStringLiteral("<COMPANY_TIN"), text, taxText(&clsConfigFeatureSalesTax::TinNumber));
    return text;
}

// Where a family's address lines and tax numbers (TIN, CST, LST code, LST) are kept: the party
// typed with the invoice (BillingDet), or an account's address (MasterAddressInfo).
const clsInvoiceFormatPrint::Columns clsInvoiceFormatPrint::kTypedAddress = {"Address1", "Address2", "Address3", "Address4"};
const clsInvoiceFormatPrint::Columns clsInvoiceFormatPrint::kTypedTaxNumbers = {"TIN", "CST", "LSTCode", "LST"};
const clsInvoiceFormatPrint::Columns clsInvoiceFormatPrint::kMasterAddress = {"S21", "S22", "S23", "S24"};
const clsInvoiceFormatPrint::Columns clsInvoiceFormatPrint::kMasterTaxNumbers = {"S3", "S2", "S5", "S1"};

QString clsInvoiceFormatPrint::AddressFields(QString text, const QString& family,
                                             const std::function<QString(const char*)>& value, const Columns& address,
                                             const Columns& taxNumbers) const
{
    const QString lines = family + QStringLiteral("ADDRESS_");
    for (int line = 1; line <= 4 && text.contains(lines); ++line)
        Put(lines + QStringLiteral("LINE_%1").arg(line), text, value(address[std::size_t(line - 1)]));
    if (!text.contains(family))
        return text;
    // The LST code before the LST number, whose tag begins it.
    Put(family + QStringLiteral("TIN"), text, value(taxNumbers[0]));
    Put(family + QStringLiteral("CST"), text, value(taxNumbers[1]));
    Put(family + QStringLiteral("LST_CODE"), text, value(taxNumbers[2]));
    Put(family + QStringLiteral("LST"), text, value(taxNumbers[3]));
    return text;
}

QString clsInvoiceFormatPrint::PartyFields(QString text) const
{
    const qint64 party = m_voucher.party;
    const qint64 vch = m_voucher.code;
    const auto billing = [this, vch](const char* column) { return Lookup(QStringLiteral("BillingDet"), QString::fromLatin1(column), "VchCode", vch); };
    if (text.contains(QLatin1String("<PARTY_"))) {
        const QString path = Lookup(QStringLiteral("Master"), QStringLiteral("CodeString"), "Code", party);
        const clsConstants& c = DataManager().Constants();
        bool cashOrBank = false;
        for (const QString& group : {c.GROUP_STRING_CASH_IN_HAND(), c.GROUP_STRING_BANK_ACCOUNTS(), c.GROUP_STRING_BANK_OD_ACCOUNTS()})
            cashOrBank = cashOrBank || (!group.isEmpty() && path.contains(group));
        if (cashOrBank) {
            // A cash or bank sale prints the party the invoice typed.
            const QString typed = billing("PartyName");
            Put(QStringLiteral("<PARTY_NAME"), text,
                       typed.isEmpty() ? Lookup(QStringLiteral("Master"), QStringLiteral("Name"), "Code", party) : typed);
            Put(QStringLiteral("<PARTY_PRINT_NAME"), text,
                       typed.isEmpty() ? Lookup(QStringLiteral("Master"), QStringLiteral("PrintName"), "Code", party) : typed);
            text = AddressFields(text, QStringLiteral("<PARTY_"), billing, kTypedAddress, kTypedTaxNumbers);
            // The typed party has no telephone, fax or e-mail: they print empty.
            for (const char* tag : {"<PARTY_TELEPHONE", "<PARTY_FAX", "<PARTY_EMAIL"})
                Put(QString::fromLatin1(tag), text, QString());
        } else {
            const auto address = [this, party](const char* column) {
                return Lookup(QStringLiteral("MasterAddressInfo"), QString::fromLatin1(column), "MasterCode", party);
            };
            Put(QStringLiteral("<PARTY_NAME"), text, Lookup(QStringLiteral("Master"), QStringLiteral("Name"), "Code", party));
            Put(QStringLiteral("<PARTY_PRINT_NAME"), text,
                       Lookup(QStringLiteral("Master"), QStringLiteral("PrintName"), "Code", party));
            if (text.contains(QLatin1String("<PARTY_"))) {
                Put(QStringLiteral("<PARTY_TELEPHONE"), text, address("S11"));
                Put(QStringLiteral("<PARTY_FAX"), text, address("S12"));
                Put(QStringLiteral("<PARTY_EMAIL"), text, address("S13"));
            }
            text = AddressFields(text, QStringLiteral("<PARTY_"), address, kMasterAddress, kMasterTaxNumbers);
        }
    }
    if (text.contains(QLatin1String("<DELIVERY_"))) {
        Put(QStringLiteral("<DELIVERY_PARTY_NAME"), text, billing("PartyName"));
        text = AddressFields(text, QStringLiteral("<DELIVERY_"), billing, kTypedAddress, kTypedTaxNumbers);
    }
    if (text.contains(QLatin1String("<CUSTOMER_"))) {
        // The header is filled on the voucher's first row: its party row takes the voucher's
        // customer, any other row its own.
        // A carrier invoice has no party row: only its header names the customer.
        const qint64 rowCustomer = Carrier() ? 0 : Column("CM8").toLongLong();
        const bool accountRow =
            Carrier() || Column("RecType").toInt() == DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER();
        const qint64 customer = accountRow ? m_voucher.customer : rowCustomer;
        if (customer == 0) {
            Put(QStringLiteral("<CUSTOMER_NAME"), text,
                rowCustomer == 0 ? QString() : Lookup(QStringLiteral("Master"), QStringLiteral("Name"), "Code", rowCustomer));
            for (const char* tag : {"<CUSTOMER_ADDRESS_LINE_1", "<CUSTOMER_ADDRESS_LINE_2", "<CUSTOMER_ADDRESS_LINE_3",
                                    "<CUSTOMER_TELEPHONE", "<CUSTOMER_EMAIL", "<CUSTOMER_MOBILE", "<CUSTOMER_PIN",
                                    "<CUSTOMER_CITY"})
                Put(QString::fromLatin1(tag), text, QString());
        } else {
            const auto address = [this, customer](const char* column) {
                return Lookup(QStringLiteral("MasterAddressInfo"), QString::fromLatin1(column), "MasterCode", customer);
            };
            Put(QStringLiteral("<CUSTOMER_NAME"), text, Lookup(QStringLiteral("Master"), QStringLiteral("Name"), "Code", customer));
            Put(QStringLiteral("<CUSTOMER_ADDRESS_LINE_1"), text, address("S21"));
            Put(QStringLiteral("<CUSTOMER_ADDRESS_LINE_2"), text, address("S22"));
            Put(QStringLiteral("<CUSTOMER_ADDRESS_LINE_3"), text, address("S23"));
            Put(QStringLiteral("<CUSTOMER_TELEPHONE"), text, address("S11"));
            Put(QStringLiteral("<CUSTOMER_EMAIL"), text, address("S13"));
            Put(QStringLiteral("<CUSTOMER_MOBILE"), text, address("S14"));
            Put(QStringLiteral("<CUSTOMER_PIN"), text, address("S1"));
            const qint64 city = Lookup(QStringLiteral("Master"), QStringLiteral("CM4"), "Code", customer).toLongLong();
            // A customer without a city prints it empty.
            Put(QStringLiteral("<CUSTOMER_CITY"), text,
                       city != 0 ? Lookup(QStringLiteral("Master"), QStringLiteral("Name"), "Code", city) : QString());
        }
    }
    return text;
}

QString clsInvoiceFormatPrint::VoucherInfoFields(QString text, bool blank) const
{
    const Voucher& v = m_voucher;
    const bool empty = blank || !v.hasOtherInfo;
    const auto value = [empty](const QString& stored) { return empty ? QString() : stored; };
    if (text.contains(QLatin1String("<TRANSPORT_"))) {
        Put(QStringLiteral("<TRANSPORT_NAME"), text, value(v.transport));
        Put(QStringLiteral("<TRANSPORT_GR/RR_NUMBER"), text, value(v.grNo));
        Put(QStringLiteral("<TRANSPORT_VEHICLE"), text, value(v.vehicleNo));
        Put(QStringLiteral("<TRANSPORT_STATION"), text, value(v.station));
    }
    if (text.contains(QLatin1String("<ORDER_"))) {
        Put(QStringLiteral("<ORDER_NUMBER"), text, value(v.orderNumber));
        Put(QStringLiteral("<ORDER_DATE"), text, value(TypedDate(v.orderDate)));
    }
    if (text.contains(QLatin1String("<CHALLAN_"))) {
        Put(QStringLiteral("<CHALLAN_NUMBER"), text, value(v.challanNumber));
        Put(QStringLiteral("<CHALLAN_DATE"), text, value(TypedDate(v.challanDate)));
    }
    return text;
}

QString clsInvoiceFormatPrint::VoucherIdentity(QString text, bool blank) const
{
    const Voucher& v = m_voucher;
    Put(QStringLiteral("<INVOICE_NUMBER"), text, blank ? QString() : v.vchNo);
    Put(QStringLiteral("<INVOICE_DATE"), text, blank ? QString() : Slashed(v.vchDate));
    Put(QStringLiteral("<STOCK_DATE"), text, blank ? QString() : Slashed(v.stockDate));
    Put(QStringLiteral("<REF_DATE"), text, blank ? QString() : Slashed(v.refDate));
    return text;
}

QString clsInvoiceFormatPrint::NarrationFields(QString text, bool blank) const
{
    Put(QStringLiteral("<INVOICE_NARRATION_2"), text, blank ? QString() : m_voucher.narration2);
    Put(QStringLiteral("<INVOICE_NARRATION"), text, blank ? QString() : m_voucher.narration);
    Put(QStringLiteral("<INVOICE_MESSAGE_TEXT"), text, blank ? QString() : m_config.MessageText());
    return text;
}

QString clsInvoiceFormatPrint::ExciseFields(QString text) const
{
    const Voucher& v = m_voucher;
    const auto money = [](double value) { return clsString::FormatFixed(value, 2); };
    if (text.contains(QLatin1String("<EXCISE_"))) {
        Put(QStringLiteral("<EXCISE_DOC_NAME"), text, v.exciseDocName);
        Put(QStringLiteral("<EXCISE_VALUE"), text, money(v.exciseValue));
        Put(QStringLiteral("<EXCISE_TYPE"), text, QString::number(v.exciseType));
        Put(QStringLiteral("<EXCISE_RATE1"), text, money(v.exciseRate1));
        Put(QStringLiteral("<EXCISE_RATE"), text, money(v.exciseRate));
        Put(QStringLiteral("<EXCISE_INVOICE_PREP_TIME"), text, v.hasOtherInfo ? v.prepTime : QString());
        Put(QStringLiteral("<EXCISE_GOODS_REMOVAL_TIME"), text, v.hasOtherInfo ? v.removalTime : QString());
    }
    if (text.contains(QLatin1String("<EXCISABLE_AMOUNT"))) {
        Put(QStringLiteral("<EXCISABLE_AMOUNT1"), text, money(v.excisableAmount1));
        Put(QStringLiteral("<EXCISABLE_AMOUNT"), text, money(v.excisableAmount));
    }
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigExcise() && text.contains(QLatin1String("<COMP_EXCISE_"))) {
        const clsConfigFeatureExise& e = *company->ConfigExcise();
        Put(QStringLiteral("<COMP_EXCISE_REGNO"), text, e.ExiseRegNo());
        Put(QStringLiteral("<COMP_EXCISE_ECC_CODE"), text, e.EccCode());
        Put(QStringLiteral("<COMP_EXCISE_PLA_NO"), text, e.PLANo());
        Put(QStringLiteral("<COMP_EXCISE_RANGE_ADDRESS"), text, e.RangeAddress());
        Put(QStringLiteral("<COMP_EXCISE_RANGE"), text, e.Range());
        Put(QStringLiteral("<COMP_EXCISE_DEVISION_ADDRESS"), text, e.DevisionAddress());
        Put(QStringLiteral("<COMP_EXCISE_DEVISION"), text, e.Devision());
        Put(QStringLiteral("<COMP_EXCISE_COLLECTORATE"), text, e.Collectorate());
    }
    return text;
}

QString clsInvoiceFormatPrint::PartyBalanceFields(QString text) const
{
    if (!text.contains(QLatin1String("<PARTY_CURRENT_BALANCE")))
        return text;
    // The party's balance up to the voucher's date, this voucher included; read once per voucher.
    if (!m_voucher.partyBalance)
        m_voucher.partyBalance = MasterObject().GetClosingBalance2(DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER(),
                                                                   qint32(m_voucher.party), m_voucher.vchDate);
    const double balance = *m_voucher.partyBalance;
    const double shown = balance > 0 ? balance : -balance;
    Put(QStringLiteral("<PARTY_CURRENT_BALANCE_WORDS"), text, Words(shown));
    Put(QStringLiteral("<PARTY_CURRENT_BALANCE"), text,
               clsString::FormatFixed(shown, 2) + (balance > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr")));
    return text;
}

QString clsInvoiceFormatPrint::SalesmanFields(QString text) const
{
    const qint64 salesman = m_voucher.salesman;
    if (text.contains(QLatin1String("<SALES_MAN_NAME"))) {
        const auto name = [this, salesman](const char* column) {
            return salesman == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(column), "Code", salesman);
        };
        Put(QStringLiteral("<SALES_MAN_NAME"), text, name("Name"));
        Put(QStringLiteral("<SALES_MAN_ALIAS"), text, name("Alias"));
        Put(QStringLiteral("<SALES_MAN_PRINT_NAME"), text, name("PrintName"));
    }
    return text;
}

QString clsInvoiceFormatPrint::TransactionFields(QString text) const
{
    const Voucher& v = m_voucher;
    const auto name = [this](qint64 code, const char* column) {
        return code == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(column), "Code", code);
    };
    if (text.contains(QLatin1String("<TRANS_TYPE_"))) {
        Put(QStringLiteral("<TRANS_TYPE_NAME"), text, name(v.transCode, "Name"));
        Put(QStringLiteral("<TRANS_TYPE_DESCRIPTION"), text, name(v.transCode, "C1"));
    }
    if (text.contains(QLatin1String("<FORM_"))) {
        Put(QStringLiteral("<FORM_ISSUE_NAME"), text, name(v.formIssue, "Name"));
        Put(QStringLiteral("<FORM_RECEVIED_NAME"), text, name(v.formReceive, "Name"));
    }
    return text;
}

QString clsInvoiceFormatPrint::ReplaceDataField_Headder(QString section)
{
    return Guarded("ReplaceDataField_Headder", [&] {
        const Voucher& v = m_voucher;
        const auto name = [this](qint64 code, const char* column) {
            return code == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(column), "Code", code);
        };
        QString text = CompanyFields(section);
        text = PartyFields(text);
        if (text.contains(QLatin1String("<MATERIAL_CENTER_"))) {
            Put(QStringLiteral("<MATERIAL_CENTER_NAME"), text, name(v.materialCentre, "Name"));
            Put(QStringLiteral("<MATERIAL_CENTER_ALIAS"), text, name(v.materialCentre, "Alias"));
            Put(QStringLiteral("<MATERIAL_CENTER_PRINT_NAME"), text, name(v.materialCentre, "PrintName"));
            static const char* const lines[] = {"S21", "S22", "S23", "S24"};
            for (int line = 1; line <= 4 && text.contains(QLatin1String("<MAT_CENTER_ADD_")); ++line)
                Put(QStringLiteral("<MAT_CENTER_ADD_LINE_%1").arg(line), text,
                           v.materialCentre == 0 ? QString()
                                                 : Lookup(QStringLiteral("MasterAddressInfo"),
                                                          QString::fromLatin1(lines[line - 1]), "MasterCode",
                                                          v.materialCentre));
        }
        text = VoucherInfoFields(text, false);
        text = TransactionFields(text);
        Put(QStringLiteral("<INVOICE_SERIES_NAME"), text, name(v.seriesCode, "Name"));
        text = VoucherIdentity(text, false);
        text = SalesmanFields(text);
        Put(QStringLiteral("<CANCEL_CANCELLED"), text, v.cancelled ? QStringLiteral("CANCELLED") : QString());
        text = NarrationFields(text, false);
        if (text.contains(QLatin1String("<CASH_CREDIT_MEMO"))) {
            const QString path = name(v.party, "CodeString");
            const QString cash = DataManager().Constants().GROUP_STRING_CASH_IN_HAND();
            Put(QStringLiteral("<CASH_CREDIT_MEMO"), text,
                       !cash.isEmpty() && path.contains(cash) ? QStringLiteral("CASH MEMO") : QStringLiteral("CREDIT MEMO"));
        }
        Put(QStringLiteral("<SALES_PURCHASE_ACCOUNT"), text, name(v.salePurchaseAccount, "Name"));
        text = PartyBalanceFields(text);
        return ExciseFields(text);
    });
}

QString clsInvoiceFormatPrint::ReplaceDataField_ItemDetail(QString section, bool blankLine, const QString& keepVoucherFields)
{
    return ItemDetail("ReplaceDataField_ItemDetail", std::move(section), blankLine, keepVoucherFields);
}

QString clsInvoiceFormatPrint::ReplaceDataField_ItemDetailCarrier(QString section, bool blankLine,
                                                                  const QString& keepVoucherFields)
{
    return ItemDetail("ReplaceDataField_ItemDetailCarrier", std::move(section), blankLine, keepVoucherFields);
}

QString clsInvoiceFormatPrint::ItemLine(const QString& text, bool blankLine, const QString& keepVoucherFields)
{
    return Carrier() ? ReplaceDataField_ItemDetailCarrier(text, blankLine, keepVoucherFields)
                     : ReplaceDataField_ItemDetail(text, blankLine, keepVoucherFields);
}

QString clsInvoiceFormatPrint::SundryLine(const QString& text, bool blankLine)
{
    return Carrier() ? ReplaceDataField_BillSundryCarrier(text, blankLine) : ReplaceDataField_BillSundry(text, blankLine);
}

QString clsInvoiceFormatPrint::RowMaster(const char* selected, const char* masterColumn) const
{
    if (!Carrier())
        return Text(selected);
    const qint64 code = Column("MasterCode1").toLongLong();
    return code == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(masterColumn), "Code", code);
}

QString clsInvoiceFormatPrint::ItemDetail(const char* procedure, QString section, bool blankLine,
                                          const QString& keepVoucherFields)
{
    return Guarded(procedure, [&] {
        // A carrier line has no item-master columns: the tags built on them (print and alias
        // names, group, dates of the shade, gross, less and free quantities, tax type, master
        // MRP) stay as written on its lines; a filler line empties the print and alias names,
        // the tax type and the master MRP, and keeps the others as written too.
        const bool carrier = Carrier();
        const bool blank = blankLine;
        const bool itemMaster = !carrier || blank;
        const bool voucherBlank = blank && keepVoucherFields.isEmpty();
        // A blank line reads nothing of the rows (there may be none left).
        const auto lineText = [this, blank](const char* column) { return blank ? QString() : Text(column); };
        const auto lineNumber = [this, blank](const char* column) { return blank ? 0.0 : Number(column); };
        const auto number = [blank](double real) { return blank ? QString() : Plain(real); };
        const double sign = !blank && Column("I1").toInt() == -1 ? -1 : 1;
        const qint64 item = blank ? 0 : Column("MasterCode1").toLongLong();
        const auto master = [this, blank](qint64 code, const char* column) {
            return blank || code == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(column), "Code", code);
        };
        QString text = VoucherIdentity(section, voucherBlank);
        Put(QStringLiteral("<ITEM_SERIAL"), text, blank ? QString() : QString::number(Column("SrNumber").toInt()));
        // A carrier line prints the description saved with it, whatever the item is called now.
        Put(QStringLiteral("<ITEM_NAME"), text, lineText(carrier ? "ShortNarr" : "Name"));
        // (A carrier line comes here only as a filler line, which reads nothing and prints empty.)
        if (itemMaster) {
            Put(QStringLiteral("<ITEM_PRINT_NAME"), text, lineText("PrintName"));
            Put(QStringLiteral("<ITEM_ALIAS_NAME"), text, lineText("Alias"));
        }
        if (!carrier && text.contains(QLatin1String("<ITEM_GROUP_"))) {
            const qint64 group = blank ? 0 : Column("ParentGrp").toLongLong();
            Put(QStringLiteral("<ITEM_GROUP_NAME"), text, master(group, "Name"));
            Put(QStringLiteral("<ITEM_GROUP_ALIAS_NAME"), text, master(group, "Alias"));
        }
        if (text.contains(QLatin1String("<ITEM_DESCRIPTION_LINE_"))) {
            const QStringList& lines = DetailTexts(6, item, 0);
            for (int line = 1; line <= 5; ++line)
                Put(QStringLiteral("<ITEM_DESCRIPTION_LINE_%1").arg(line), text,
                           blank ? QString() : lines.value(line - 1));
        }
        if (text.contains(QLatin1String("<ITEM_OP_FIELD_"))) {
            const QStringList& fields = DetailTexts(-1, m_voucher.code, blank ? 0 : Column("SrNumber").toInt());
            for (int field = 1; field <= 10 && text.contains(QLatin1String("<ITEM_OP_FIELD_")); ++field)
                Put(QStringLiteral("<ITEM_OP_FIELD_%1").arg(field, 2, 10, QLatin1Char('0')), text,
                           blank ? QString() : fields.value(field - 1));
        }
        const QString shadeLabel = modInvLabel::Name(6), sizeLabel = modInvLabel::Name(7);
        const qint64 shade = blank || carrier ? 0 : Column("CM6").toLongLong();
        if (!carrier && text.contains(QLatin1String("<MFG_DATE_")))
            Put(QStringLiteral("<MFG_DATE_") + shadeLabel, text, master(shade, "S1"));
        if (!carrier && text.contains(QLatin1String("<EXP_DATE_")))
            Put(QStringLiteral("<EXP_DATE_") + shadeLabel, text, master(shade, "S2"));
        if (carrier) {
            // The texts typed under the shade and size captions, kept on the line.
            Put(QStringLiteral("<ITEM_") + shadeLabel, text, lineText("ShortNarr2"));
            Put(QStringLiteral("<ITEM_") + sizeLabel, text, lineText("ShortNarr1"));
        } else {
            Put(QStringLiteral("<ITEM_") + shadeLabel, text, blank ? QString() : MasterName(52, qint32(shade)));
            Put(QStringLiteral("<ITEM_") + sizeLabel, text,
                blank ? QString() : MasterName(51, qint32(Column("CM7").toLongLong())));
        }
        text = VoucherInfoFields(text, voucherBlank);

        // Quantities, prices and amounts: a returned line prints them negative.
        // The billed quantity where the line keeps one apart from the actual quantity (a
        // carrier line keeps the billed one in D6).
        const double d1 = blank ? 0.0 : carrier ? Number("D6") : BilledQuantity();
        const double d2 = blank ? 0.0 : BilledPrice("D2"), d4 = lineNumber("D4"), d5 = lineNumber("D5");
        Put(QStringLiteral("<ITEM_AMOUNT_WITH_TAX"), text, number(sign * (d4 + d5)));
        Put(QStringLiteral("<ITEM_QTY*PRICE"), text, number(sign * d1 * d2));
        Put(QStringLiteral("<ITEM_ADDITIONAL_QTY"), text, number(sign * lineNumber("D9")));
        if (!carrier) {
            Put(QStringLiteral("<ITEM_GROSS_QTY"), text, number(sign * lineNumber("D13")));
            Put(QStringLiteral("<ITEM_LESS_QTY"), text, number(sign * lineNumber("D14")));
        }
        Put(QStringLiteral("<ITEM_QTY"), text, number(sign * d1));
        if (!carrier)
            Put(QStringLiteral("<ITEM_FREE_QTY"), text, number(sign * lineNumber("D6")));
        Put(QStringLiteral("<ITEM_AMOUNT"), text, number(sign * d5));
        if (text.contains(QLatin1String("<ITEM_UNIT_"))) {
            const qint64 unit = blank ? 0 : Column("CM2").toLongLong();
            Put(QStringLiteral("<ITEM_UNIT_NAME"), text, master(unit, "Name"));
            Put(QStringLiteral("<ITEM_UNIT_PRINT_NAME"), text, master(unit, "PrintName"));
        }
        Put(QStringLiteral("<ITEM_PRICE"), text, number(d2));
        const int taxType = blank || carrier ? 0 : Column("Item_TaxType").toInt();
        static const char* const shortTypes[] = {"", "T", "P", "F"};
        static const char* const longTypes[] = {"", "Tax", "Paid", "Free"};
        // An item of another tax type prints the tax type empty.
        const bool knownType = taxType >= 1 && taxType <= 3;
        if (itemMaster) {
            Put(QStringLiteral("<ITEM_TAX_TYPE_1"), text, knownType ? QString::fromLatin1(shortTypes[taxType]) : QString());
            Put(QStringLiteral("<ITEM_TAX_TYPE_4"), text, knownType ? QString::fromLatin1(longTypes[taxType]) : QString());
        }
        if (text.contains(QLatin1String("<SALES_MAN_NAME"))) {
            // The line's own salesman; a blank line keeping the voucher's values shows the
            // voucher's.
            const qint64 salesman = blank ? (voucherBlank ? 0 : m_voucher.salesman) : Column("Emp_Code_Detail").toLongLong();
            const auto person = [this, salesman](const char* column) {
                return salesman == 0 ? QString() : Lookup(QStringLiteral("Master"), QString::fromLatin1(column), "Code", salesman);
            };
            Put(QStringLiteral("<SALES_MAN_NAME"), text, person("Name"));
            Put(QStringLiteral("<SALES_MAN_ALIAS"), text, person("Alias"));
            Put(QStringLiteral("<SALES_MAN_PRINT_NAME"), text, person("PrintName"));
        }
        if (itemMaster)
            Put(QStringLiteral("<ITEM_MASTER_MRP"), text, number(sign * lineNumber("Item_Mrp")));
        Put(QStringLiteral("<ITEM_INVOICE_MRP"), text, number(sign * (blank ? 0.0 : BilledPrice("Invoice_Mrp"))));
        Put(QStringLiteral("<ITEM_DISCOUNT_PERCENT"), text, number(lineNumber("D7")));
        Put(QStringLiteral("<ITEM_ADD_DISCOUNT_PERCENT"), text, number(lineNumber("D11")));
        Put(QStringLiteral("<ITEM_DISCOUNT_AMOUNT"), text, number(lineNumber("D10")));
        Put(QStringLiteral("<ITEM_ADD_DISCOUNT_AMOUNT"), text, number(lineNumber("D12")));
        Put(QStringLiteral("<ITEM_TAX_PERCENT"), text, number(lineNumber("D3")));
        Put(QStringLiteral("<ITEM_TAX_AMOUNT"), text, number(d4));
        if (!blank) {
            // The line's share of the running totals, kept as numbers.
            Totals& t = m_totals;
            t.amountWithTax += sign * (d4 + d5);
            t.discount += sign * Number("D10");
            t.addDiscount += sign * Number("D12");
            t.itemTax += sign * d4;
            const int bucket = Bucket(Number("D3"));
            if (bucket >= 0) {
                t.taxByRate[std::size_t(bucket)] += sign * d4;
                t.salesByRate[std::size_t(bucket)] += sign * d5;
            }
        }
        if (text.contains(QLatin1String("<ITEM_DET_"))) {
            // The item's classifications, selected with its row.
            static const char* const columns[] = {"Item_CM6", "Item_CM7", "Item_CM8", "Item_CM9", "Item_CM5"};
            static const char* const masterColumns[] = {"CM6", "CM7", "CM8", "CM9", "CM5"};
            for (int n = 1; n <= 5; ++n) {
                const qint64 code = blank ? 0 : RowMaster(columns[n - 1], masterColumns[n - 1]).toLongLong();
                Put(QStringLiteral("<ITEM_DET_") + modInvLabel::Name(n), text, master(code, "Name"));
            }
        }
        const int inventory = blank ? 0 : Column("I1").toInt();
        Put(QStringLiteral("<ITEM_RETURN_APPROVAL_CONF"), text,
                   inventory == -1 ? QStringLiteral("Return") : inventory == -2 ? QStringLiteral("AppConf") : QString());
        Put(QStringLiteral("<ITEM_SHORT_NARRATION"), text, lineText("ShortNarr"));
        Put(QStringLiteral("<ITEM_CHALLAN_NO"), text, lineText("ShortNarr1"));
        Put(QStringLiteral("<ITEM_CHALLAN_DATE"), text, TypedDate(lineText("ShortNarr2")));
        return NarrationFields(text, voucherBlank);
    });
}

QString clsInvoiceFormatPrint::TotalFields(QString text, TotalsScope scope) const
{
    const Totals& t = m_totals;
    const double bill = m_voucher.billAmount;
    // The page totals print the item totals alone; the sub total adds the words, the rate
    // summaries and the party's balance; the grand total and the footer add the sundry and
    // tax totals and the pages.
    const bool invoiceWide = scope != TotalsScope::PageTotals;
    const bool withSundries = scope == TotalsScope::All;
    const bool withPages = scope != TotalsScope::SubTotal;
    struct Amount
    {
        const char* tag;
        double value;
        bool shown;
    };
    const Amount words[] = {
        {"<ITEM_TOTAL_COUNT_WORDS", t.itemCount, invoiceWide},
        {"<ITEM_TOTAL_QTY*PRICE_WORDS", t.qtyPrice, invoiceWide},
        {"<ITEM_TOTAL_ADDITIONAL_QTY_WORDS", t.additionalQty, invoiceWide},
        {"<ITEM_TOTAL_QTY_WORDS", t.mainQty, invoiceWide},
        {"<ITEM_TOTAL_AMOUNT_WORDS", t.itemAmount, invoiceWide},
        {"<ITEM_TOTAL_BILL_AMOUNT_WORDS", bill, invoiceWide},
        {"<ITEM_MASTER_MRP_TOTAL_WORDS", t.masterMrp, invoiceWide},
        {"<ITEM_INVOICE_MRP_TOTAL_WORDS", t.invoiceMrp, invoiceWide},
        {"<ITEM_MASTER_MRP-SALE_WORDS", t.masterMrp - t.amountWithTax, invoiceWide},
        {"<ITEM_INVOICE_MRP-SALE_WORDS", t.invoiceMrp - t.amountWithTax, invoiceWide},
        {"<BILL_SUNDRY_TOT_AMT_WORDS", std::fabs(t.billSundry), withSundries},
    };
    for (const Amount& a : words)
        if (a.shown && text.contains(QLatin1String(a.tag)))
            Put(QString::fromLatin1(a.tag), text, Words(a.value));
    const Amount figures[] = {
        {"<ITEM_TOTAL_AMOUNT_WITH_TAX", t.amountWithTax, true},
        {"<ITEM_TOTAL_TAX", t.itemTax, true},
        {"<ITEM_TOTAL_COUNT", t.itemCount, true},
        {"<ITEM_TOTAL_QTY*PRICE", t.qtyPrice, true},
        {"<ITEM_TOTAL_ADDITIONAL_QTY", t.additionalQty, true},
        {"<ITEM_TOTAL_GROSS_QTY", t.grossQty, true},
        {"<ITEM_TOTAL_LESS_QTY", t.lessQty, true},
        {"<ITEM_TOTAL_FREE_QTY", t.freeQty, true},
        {"<ITEM_TOTAL_QTY", t.mainQty, true},
        {"<ITEM_TOTAL_AMOUNT", t.itemAmount, true},
        {"<ITEM_TOTAL_BILL_AMOUNT", bill, true},
        {"<INVOICE_BILL_AMT_WO_TAX", bill - t.itemTax - t.sundryTax, withSundries},
        {"<INVOICE_TOTAL_TAX", t.sundryTax + t.itemTax, withSundries},
        {"<ITEM_MASTER_MRP_TOTAL", t.masterMrp, true},
        {"<ITEM_INVOICE_MRP_TOTAL", t.invoiceMrp, true},
        {"<ITEM_TOTAL_DISCOUNT", t.discount, true},
        {"<ITEM_MASTER_MRP-SALE", t.masterMrp - t.amountWithTax, true},
        {"<ITEM_INVOICE_MRP-SALE", t.invoiceMrp - t.amountWithTax, true},
        {"<ITEM_TOTAL_ADD_DISCOUNT", t.addDiscount, true},
        {"<ITEM_TOTAL_OF_DISCOUNTS", t.discount + t.addDiscount, true},
        {"<BILL_SUNDRY_TOTAL_AMOUNT", std::fabs(t.billSundry), withSundries},
    };
    for (const Amount& a : figures)
        if (a.shown)
            Put(QString::fromLatin1(a.tag), text, Plain(a.value));
    if (text.contains(QLatin1String("<ITEM_TOTAL_SPL_"))) {
        Put(QStringLiteral("<ITEM_TOTAL_SPL_") + modInvLabel::Name(6), text, Plain(t.specialShade));
        Put(QStringLiteral("<ITEM_TOTAL_SPL_") + modInvLabel::Name(7), text, Plain(t.specialSize));
    }
    if (invoiceWide && text.contains(QLatin1String("<INVOICE_"))) {
        // The rate summaries: "4%= 40.00, 12.5%= 125.00," in the order of the six rates.
        static const char* const labels[] = {"0%= ", "1%= ", "4%= ", "8%= ", "10%= ", "12.5%= "};
        QString tax, sales, salesWithTax;
        for (std::size_t i = 0; i < 6; ++i) {
            if (t.taxByRate[i] != 0)
                tax += QLatin1String(labels[i]) + clsString::FormatFixed(t.taxByRate[i], 2) + QStringLiteral(", ");
            if (t.salesByRate[i] != 0) {
                sales += QLatin1String(labels[i]) + clsString::FormatFixed(t.salesByRate[i], 2) + QStringLiteral(", ");
                salesWithTax += QLatin1String(labels[i]) + clsString::FormatFixed(t.salesByRate[i] + t.taxByRate[i], 2) +
                                QStringLiteral(", ");
            }
        }
        Put(QStringLiteral("<INVOICE_TAX_DETAIL"), text, tax);
        Put(QStringLiteral("<INVOICE_SALES_WITH_TAX_DETAIL"), text, salesWithTax);
        Put(QStringLiteral("<INVOICE_SALES_DETAIL"), text, sales);
        // The bill taken as a price holding tax at the one rate of the tag.
        Put(QStringLiteral("<INVOICE_SALES_4"), text, clsString::FormatFixed(bill * 100 / 104, 2));
        Put(QStringLiteral("<INVOICE_TAX_4"), text, clsString::FormatFixed(bill - bill * 100 / 104, 2));
        Put(QStringLiteral("<INVOICE_SALES_12.5"), text, clsString::FormatFixed(bill * 100 / 112.5, 2));
        Put(QStringLiteral("<INVOICE_TAX_12.5"), text, clsString::FormatFixed(bill - bill * 100 / 112.5, 2));
    }
    if (invoiceWide)
        text = PartyBalanceFields(text);
    // The page being printed, and the one that follows it.
    if (withPages && text.contains(QLatin1String("<PAGE_"))) {
        Put(QStringLiteral("<PAGE_CURRENT"), text, QString::number(m_pageNumber));
        Put(QStringLiteral("<PAGE_NEXT"), text, QString::number(m_pageNumber + 1));
    }
    return text;
}

QString clsInvoiceFormatPrint::ReplaceDataField_SubTotal(QString section)
{
    return Guarded("ReplaceDataField_SubTotal", [&] {
        QString text = section;
        Put(QStringLiteral("<REF_DATE"), text, Slashed(m_voucher.refDate));
        text = VoucherInfoFields(text, false);
        text = TotalFields(text, TotalsScope::SubTotal);
        return NarrationFields(text, false);
    });
}

QString clsInvoiceFormatPrint::ReplaceDataField_BillSundry(QString section, bool blankLine)
{
    return BillSundry("ReplaceDataField_BillSundry", std::move(section), blankLine);
}

QString clsInvoiceFormatPrint::ReplaceDataField_BillSundryCarrier(QString section, bool blankLine)
{
    return BillSundry("ReplaceDataField_BillSundryCarrier", std::move(section), blankLine);
}

QString clsInvoiceFormatPrint::BillSundry(const char* procedure, QString section, bool blankLine)
{
    return Guarded(procedure, [&] {
        if (blankLine) {
            QString text = section;
            for (const char* tag : {"<BILL_SUNDRY_SERIAL", "<ADD_LESS_TAG", "<BILL_SUNDRY_NAME", "<BILL_SUNDRY_ALIAS_NAME",
                                    "<BILL_SUNDRY_PRINT_NAME", "<BILL_SUNDRY_DESCRIPTION", "<BILL_SUNDRY_@TAG",
                                    "<BILL_SUNDRY_@", "<BILL_SUNDRY_AMOUNT"})
                Put(QString::fromLatin1(tag), text, QString());
            text = VoucherInfoFields(text, true);
            return NarrationFields(text, true);
        }
        const double amount = Number("Value1");
        QString text = section;
        Put(QStringLiteral("<BILL_SUNDRY_SERIAL"), text, QString::number(Column("SrNumber").toInt()));
        // Additions raise the sundry total and deductions lower it; another code leaves the
        // tag and the total alone.
        const int nature = Column("CM1").toInt();
        if (nature == 1 || nature == 2) {
            Put(QStringLiteral("<ADD_LESS_TAG"), text, nature == 1 ? QStringLiteral("ADD") : QStringLiteral("LESS"));
            m_totals.billSundry += nature == 1 ? amount : -amount;
        }
        // A Yes/No read as text: "", "0" and "false" are No.
        if (QVariant(RowMaster("IsTax", "B7")).toBool())
            m_totals.sundryTax += amount;
        Put(QStringLiteral("<BILL_SUNDRY_NAME"), text, RowMaster("Name", "Name"));
        Put(QStringLiteral("<BILL_SUNDRY_ALIAS_NAME"), text, RowMaster("Alias", "Alias"));
        Put(QStringLiteral("<BILL_SUNDRY_PRINT_NAME"), text, RowMaster("PrintName", "PrintName"));
        Put(QStringLiteral("<BILL_SUNDRY_DESCRIPTION"), text, RowMaster("C1", "C1"));
        const QString basis = RowMaster("S2", "S2");
        Put(QStringLiteral("<BILL_SUNDRY_@TAG"), text,
                   basis == QLatin1String("P")                                   ? QStringLiteral("%")
                   : basis == QLatin1String("A") || basis == QLatin1String("R") ? QString()
                                                                                 : QStringLiteral("/Qty"));
        const double rate = Number("Value3");
        Put(QStringLiteral("<BILL_SUNDRY_@"), text, rate == 0 ? QString() : Plain(rate));
        Put(QStringLiteral("<BILL_SUNDRY_AMOUNT"), text, Plain(amount));
        // A sundry line prints the voucher's transport, order and challan as a blank one does.
        text = VoucherInfoFields(text, false);
        return NarrationFields(text, false);
    });
}

QString clsInvoiceFormatPrint::ReplaceDataField_GrandTotal(QString section)
{
    return Guarded("ReplaceDataField_GrandTotal", [&] {
        QString text = VoucherInfoFields(section, false);
        text = TotalFields(text, TotalsScope::All);
        text = ExciseFields(text);
        return NarrationFields(text, false);
    });
}

QString clsInvoiceFormatPrint::ReplaceDataField_Footer(QString section)
{
    QString filled = Guarded("ReplaceDataField_Footer", [&] {
        QString text = CompanyFields(section);
        text = VoucherInfoFields(text, false);
        text = TransactionFields(text);
        // The footer names the invoice's salesman, as the header does.
        text = SalesmanFields(text);
        text = TotalFields(text, TotalsScope::All);
        text = ExciseFields(text);
        return NarrationFields(text, false);
    });
    // Every footer ends a page, whatever it prints.
    ++m_pageNumber;
    return filled;
}

QString clsInvoiceFormatPrint::ReplaceDataField_TotalCO(QString section)
{
    return Guarded("ReplaceDataField_TotalCO", [&] { return NarrationFields(TotalFields(section, TotalsScope::PageTotals), false); });
}

QString clsInvoiceFormatPrint::ReplaceDataField_TotalBF(QString section)
{
    return Guarded("ReplaceDataField_TotalBF", [&] { return NarrationFields(TotalFields(section, TotalsScope::PageTotals), false); });
}
