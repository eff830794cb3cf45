/*
 * Keeps sizes, shades and sole numbers in one record class, with the kind deciding which rules
 * apply. Before a save CheckKindValues tests the bar code and derives the sorting number from the
 * name; GetState later orders by that stored number. Before a delete KindDependantsRefusal looks
 * for uses in the tables that matter to the kind. Since the kind steers the checks, the searches
 * and the listing, it has to be set before any of them runs.
 */
#include "clsShoePropertyMaster.h"

#include "MasterKind.h"
#include "db/dbRecordset.h"

#include <cmath>
#include <limits>

// A new record is a shade until setMasterType1 says otherwise.
clsShoePropertyMaster::clsShoePropertyMaster() : clsMasterRecord("clsShoePropertyMaster", Shade) {}

std::vector<clsRecordColumn> clsShoePropertyMaster::KindColumns()
{
    return {{"I5", m_barCode, 0L}, {"CM1", m_nameValue, 0L}, {"S1", m_mfgDate}, {"S2", m_expDate},
            {"D1", m_mrp, 0.0}, {"B11", m_discontinueMaster, false}};
}

long clsShoePropertyMaster::NumericValue(const QString& name)
{
    QString text;
    // Blanks go first, so a name such as "1 0" reads as 10.
    for (const QChar c : name)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            text += c;
    // The longest start of the text that reads as a decimal number.
    int at = 0;
    const int length = int(text.size());
    // Moves past a run of digits and returns its length. isDigit also accepts digits of other
    // scripts, so the code limit keeps the run to 0 to 9.
    const auto digits = [&] {
        const int from = at;
        while (at < length && text[at].isDigit() && text[at].unicode() < 128)
            ++at;
        return at - from;
    };
    if (at < length && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    // Digits on both sides of the point count together, so "5." and ".5" are numbers while a lone
    // point or sign gives 0.
    int mantissa = digits();
    if (at < length && text[at] == u'.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0;
    // The end moves past the exponent only when digits follow it: "6E1" reads as 60, but "6E" and
    // "6EU" read as 6.
    int end = at;
    if (at < length && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < length && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (digits() > 0)
            end = at;
    }
    const double value = text.left(end).toDouble();
    constexpr double top = std::numeric_limits<qint32>::max();
    constexpr double bottom = std::numeric_limits<qint32>::min();
    // Clamping comes before rounding so that the result fits the 32-bit range: "9999999999"
    // becomes 2147483647.
    if (!(value < top))
        return long(top);
    if (!(value > bottom))
        return long(bottom);
    // Halves round away from zero, so "5.5" gives 6 and shares its sorting number with "6"; the
    // name then decides their order in the list.
    return long(std::llround(value));
}

bool clsShoePropertyMaster::IsValidBarCode(long barCode, long masterCode, int masterType)
{
    // Zero stands for no number and is refused here, which is why CheckKindValues asks only about
    // other values.
    if (barCode == 0)
        return false;
    // Another master of the kind with the number refuses it, whichever holds it first.
    const QString other = QStringLiteral("MasterType = %1 AND I5 = %2 AND Code <> %3")
                              .arg(masterType)
                              .arg(barCode)
                              .arg(masterCode);
    return CountRows(QStringLiteral("Master"), other) == 0;
}

QString clsShoePropertyMaster::CheckKindValues()
{
    // The range is tested first, so a number the column cannot hold is refused without a query.
    if (m_barCode < 0 || m_barCode > MaxBarCode)
        return QStringLiteral("Bar Code Must Be Between 1 And %1").arg(MaxBarCode);
    // A new master is checked against every master of its kind, not against the code an
    // earlier save left in the record.
    const long self = OperationMode() == 1 ? 0 : Code();
    if (m_barCode != 0 && !IsValidBarCode(m_barCode, self, MasterType()))
        return QStringLiteral("Bar Code Not Duplicate");
    // Derived on every save that passes the checks, so a changed name also changes its place in
    // the list. A refusal returns earlier and leaves the record's fields as they were.
    m_nameValue = NumericValue(Name1());
    if (MasterType() != Shade) {
        m_mfgDate.clear();
        m_expDate.clear();
    }
    return QString();
}

QString clsShoePropertyMaster::KindDependantsRefusal()
{
    const QString code = QString::number(Code());
    // Soles are searched for in the items alone. The other two kinds share their tables but not
    // their columns: for code 40, a shade looks for CM1 = 40 in Trans22 and CM6 = 40 in Trans2, a
    // size for CM2 and CM7.
    if (MasterType() == Sole)
        return FirstUse("Master Can't Deleted",
                        {{QStringLiteral("Master"),
                          QStringLiteral("CM5 = %1 AND MasterType = %2").arg(code).arg(MasterKind::Item),
                          "Master Use In Item Master"}});
    const bool shade = MasterType() == Shade;
    return FirstUse("Master Can't Deleted",
                    {{QStringLiteral("Trans22"), (shade ? QStringLiteral("CM1 = ") : QStringLiteral("CM2 = ")) + code,
                      "Master Use In Opening Stock Detail"},
                     {QStringLiteral("Trans2"), (shade ? QStringLiteral("CM6 = ") : QStringLiteral("CM7 = ")) + code,
                      "Master Have Some Transaction"}});
}

std::vector<std::shared_ptr<clsShoePropertyMaster>> clsShoePropertyMaster::GetState()
{
    std::vector<std::shared_ptr<clsShoePropertyMaster>> rows;
    // The kind of this record selects the rows, and each copy needs it too, because it is
    // constructed as a shade.
    const int kind = MasterType();
    const bool read = ReadList(
        ObjectName(), QStringLiteral("SELECT M.Code, M.Name, M.I5, M.S1, M.S2, M.CM1 FROM Master AS M WHERE M.MasterType = ?"),
        {kind}, QString(),
        [&rows, kind](const dbRecordset& row) {
            // The statement reads neither the retail price nor the discontinued switch, so the
            // copies hold 0 and false there whatever is stored.
            auto copy = std::make_shared<clsShoePropertyMaster>();
            copy->setMasterType1(kind);
            copy->setCode(long(row.Value(0).toLongLong()));
            copy->setName1(Text(row.Value(1)));
            copy->m_barCode = long(row.Value(2).toLongLong());
            copy->m_mfgDate = Text(row.Value(3));
            copy->m_expDate = Text(row.Value(4));
            copy->m_nameValue = long(row.Value(5).toLongLong());
            rows.push_back(std::move(copy));
        },
        QStringLiteral("M.CM1, M.Name"));
    // Rows read before a failure are discarded, so the caller gets the full list or none.
    if (!read)
        rows.clear();
    return rows;
}
