#include "clsReportRows.h"

#include "clsHouseDisplay.h"

double clsReportRow::Amount(int column) const
{
    for (const auto& [col, value] : m_amounts)
        if (col == column)
            return value;
    return 0;
}

void clsReportRow::setAmount(int column, double value)
{
    for (auto& [col, held] : m_amounts)
        if (col == column) {
            held = value;
            return;
        }
    m_amounts.append({column, value});
}

int clsReportRows::Add(clsReportRow row)
{
    m_rows.push_back(std::move(row));
    return Count() - 1;
}

double clsReportRows::Sum(int column) const
{
    double sum = 0;
    for (const clsReportRow& row : m_rows)
        if (row.RowKind() != clsReportRow::Total && !row.IsSubtotal())
            sum += row.Amount(column);
    return sum;
}

namespace {

QString GridDateTime(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss AP")) : QString();
}

QString GridDay(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString GridVchDay(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString GridQty(double qty)
{
    return QString::number(qty, 'f', 2);
}

// The caption of a range of voucher numbers, each side "not given" at 0.
QString NumberRangeCaption(qint64 from, qint64 to)
{
    const QString start = from ? QStringLiteral("From  %1").arg(from) : QStringLiteral("From      Stating Voucher Number");
    const QString gap = from ? QStringLiteral("  To") : QStringLiteral("      To");
    return start + (to ? QStringLiteral("%1  %2").arg(gap).arg(to) : gap + QStringLiteral("      Ending Voucher Number"));
}

} // namespace

qint64 clsReportRows::UseMinutes(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    const qint64 x = a.toSecsSinceEpoch() / 60;
    const qint64 y = b.toSecsSinceEpoch() / 60;
    return x < y ? y - x : x - y;
}

clsDisplayGridText clsReportRows::FillDisplayGrid(const std::vector<clsHouseDisplayRow>& records, const clsDisplayGridAsked& asked)
{
    enum { LogIns, Vouchers, References, Missing, NoSole, Opening, ZeroValue } list = Missing;
    const QString& key = asked.FormType;
    if (key == QLatin1String("USER_LOGIN_DETAIL"))
        list = LogIns;
    else if (key == QLatin1String("VOUCHER_REORDER"))
        list = Vouchers;
    else if (key == QLatin1String("UPDATE_DOC_REF"))
        list = References;
    else if (key == QLatin1String("NO_SOLE_FOUND"))
        list = NoSole;
    else if (key == QLatin1String("OPENING_STOCK_QTY_DETAIL"))
        list = Opening;
    else if (key == QLatin1String("ZERO_VALUE_ITEMS"))
        list = ZeroValue;

    clsDisplayGridText text;
    if (key == QLatin1String("MISSING_VCH_CODE")) {
        text.Caption = NumberRangeCaption(asked.StartingNumber, asked.EndingNumber);
        text.CaptionSet = true;
    } else if (list != NoSole && list != Opening && list != ZeroValue) {
        text.Caption = QStringLiteral("From %1 To %2").arg(GridDay(asked.StartingDate), GridDay(asked.EndingDate));
        text.CaptionSet = true;
    }

    Clear();
    Reserve(int(records.size()));
    text.Cells.reserve(records.size());
    qint64 counted = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const clsHouseDisplayRow& r = records[i];
        clsReportRow line;
        const QString position = QString::number(i + 1) + QLatin1Char('.');
        switch (list) {
        case LogIns: {
            const qint64 minutes = UseMinutes(r.LogIn, r.LogOut);
            line.setAmount(3, double(minutes));
            text.Cells.push_back({r.UserName, GridDateTime(r.LogIn), GridDateTime(r.LogOut), QString::number(minutes)});
            break;
        }
        case Vouchers:
        case References: {
            line.setVchCode(qint32(r.UserCode));
            line.setVchDate(r.RecordDate1);
            const QString proposed = QString::number(asked.StartingNumber + qint64(i));
            // Compared as texts, as F4 marks them: "3B" becoming "3" is a change.
            if (list == Vouchers ? r.VchNo != proposed : r.RefNo.isEmpty())
                ++counted;
            text.Cells.push_back({GridVchDay(r.RecordDate1), r.VchNo, GridVchDay(r.RefDate), r.RefNo, proposed,
                                  QString(), QString::number(r.UserCode)});
            break;
        }
        case NoSole:
            text.Cells.push_back({position, r.UserName, QString::number(r.UserCode)});
            break;
        case Opening:
            line.setAmount(2, r.OpeningQty);
            line.setAmount(3, r.DetailQty);
            text.Cells.push_back({position, r.UserName, GridQty(r.OpeningQty), GridQty(r.DetailQty), QString(),
                                  QString::number(r.UserCode)});
            break;
        case ZeroValue:
            line.setAmount(2, r.OpeningQty);
            text.Cells.push_back({position, r.UserName, GridQty(r.OpeningQty), QString::number(r.UserCode)});
            break;
        case Missing:
            text.Cells.push_back({QString::number(r.UserCode), GridVchDay(r.DateBefore), GridVchDay(r.DateAfter)});
            break;
        }
        Add(std::move(line));
    }

    const QString count = QStringLiteral("No of Display Records   : %1").arg(Count());
    switch (list) {
    case LogIns:
        text.Footer = QStringLiteral("No of Display Records : %1      Total Use Time In Min :  %2")
                          .arg(Count())
                          .arg(qint64(Sum(3)));
        break;
    case Vouchers:
        text.Footer = count + QStringLiteral("\nNo of Voucher Changed : %1").arg(counted);
        break;
    case References:
        text.Footer = count + QStringLiteral("\nRecommanded Change : %1").arg(counted);
        break;
    case Opening:
        text.Footer = count + QStringLiteral("\n Diffrence In Total Qty   : ") + GridQty(Sum(3) - Sum(2));
        break;
    default:
        text.Footer = count;
    }
    return text;
}
