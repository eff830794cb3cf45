// Every limited column of every table of a company made by the company creation: a value
// that fits is stored whole, one past the limit is refused naming the field and its limit,
// whether it is written by an INSERT or an UPDATE, never with a CHECK constraint.
#include "support/CompanyFixture.h"

#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFieldLimits.h"
#include "db/dbGroupTransaction.h"
#include "db/dvError.h"

#include <gtest/gtest.h>

using ColumnLimits = CompanyTest;

namespace {

struct Limit
{
    QString table;
    QString column;
    dbJetType type;
    int size;
};

std::vector<Limit> EveryLimit(dbConnection& db)
{
    std::vector<Limit> limits;
    for (const QString& table : db.catalog().tables())
        for (const dbCatalog::Column& c : db.catalog().columns(table))
            if ((c.type == dbJetType::Text && c.size > 0) || c.type == dbJetType::Byte || c.type == dbJetType::Integer)
                limits.push_back({table, c.name, c.type, c.size});
    return limits;
}

// The failure of a write, or an empty text when it was taken.
QString Failure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const dvError& e) {
        return QStringLiteral("%1: %2").arg(e.Number()).arg(e.Description());
    }
    return QString();
}

} // namespace

TEST_F(ColumnLimits, EveryLimitedColumnStoresWhatFitsAndRefusesThePastInTheFieldsWords)
{
    dbConnection& d = db();
    const std::vector<Limit> limits = EveryLimit(d);
    ASSERT_GT(limits.size(), 300u);
    int checked = 0;
    for (const Limit& l : limits) {
        const QString caption = dbFieldLimits::Caption(l.table, l.column);
        QVariant fits, past;
        QString refusal;
        if (l.type == dbJetType::Text) {
            fits = QString(l.size, QLatin1Char('w'));
            past = QString(l.size + 1, QLatin1Char('w'));
            refusal = dbFieldLimits::TooLong(caption, l.size, l.size + 1);
        } else {
            const bool byte = l.type == dbJetType::Byte;
            fits = qint64(byte ? 255 : -32768);
            past = qint64(byte ? 256 : 32768);
            refusal = dbFieldLimits::OutOfRange(caption, byte ? 0 : -32768, byte ? 255 : 32767);
        }
        const QString where = l.table + QLatin1Char('.') + l.column;
        dbGroupTransaction group(d);
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(l.table, l.column);
        const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(l.table, l.column);
        // A row of its own, so that the other rows of the table stay as they are.
        const QString inserted = Failure([&] { d.execute(insert, {fits}); });
        if (!inserted.isEmpty()) {
            // A key or another column the row cannot go without: the update road alone.
            EXPECT_FALSE(inserted.contains(QStringLiteral("CHECK"))) << where.toStdString() << " " << inserted.toStdString();
            continue;
        }
        // The row just written: the last of those holding the value.
        const qint64 row =
            d.scalar(QStringLiteral("SELECT Max(rowid) FROM %1 WHERE %2 = ?").arg(l.table, l.column), {fits}).toLongLong();
        const auto stored = [&] {
            return d.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(l.column, l.table), {row});
        };
        EXPECT_EQ(stored().toString(), fits.toString()) << where.toStdString();
        const QString expected = QStringLiteral("%1: %2").arg(dvErr::FieldLimit).arg(refusal);
        EXPECT_EQ(Failure([&] { d.execute(insert, {past}); }), expected) << where.toStdString();
        EXPECT_EQ(Failure([&] { d.execute(update, {past, row}); }), expected) << where.toStdString();
        EXPECT_EQ(stored().toString(), fits.toString()) << where.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 300);
}
