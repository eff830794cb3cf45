/*
 * Works out whether a change to vouchers or openings touches the working year and, once it is
 * committed, tells the main window if that year's balances were already carried forward. The
 * noting functions do nothing without an open company and a main window; otherwise they pass
 * through Note, which queues Tell on the connection. Tell asks Carried only after the commit, so
 * the noting itself costs little.
 */
#include "modCarriedYear.h"

#include "IMainWindow.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "db/dbConnection.h"

#include <QStringList>
#include <QVariantList>

namespace modCarriedYear {
namespace {

// The key of the one notice a transaction waits to give.
const char kNotice = 0;

// Both ends count: in a year from 1 April to 31 March, 31 March is inside and the following 1
// April is not.
bool InWorkingYear(const clsCompany& company, const QDate& date)
{
    return date.isValid() && date >= company.FinYearFrom() && date <= company.FinYearTo();
}

void Tell(dbConnection& db)
{
    // The change is already committed here, so a failure is reported and goes no further.
    try {
        IMainWindow* main = IMainWindow::Current();
        if (main && Carried(db))
            main->CarriedYearChanged();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("modCarriedYear"), QStringLiteral("Tell"));
    }
}

void Note(dbConnection& db)
{
    // The address of kNotice is the key, not its value. The callback holds the connection by
    // reference, so the connection must outlive the wait.
    db.whenCommitted(&kNotice, [&db] { Tell(db); });
}

} // namespace

void NoteDates(dbConnection& db, const QList<QDate>& dates)
{
    const clsCompany* company = OpenCompany();
    if (!company || !IMainWindow::Current())
        return;
    for (const QDate& date : dates)
        if (InWorkingYear(*company, date)) {
            Note(db);
            return;
        }
}

void NoteVouchers(dbConnection& db, const QList<qint32>& codes)
{
    const clsCompany* company = OpenCompany();
    if (!company || codes.isEmpty() || !IMainWindow::Current())
        return;
    // Codes go in as bound values, a batch at a time (SQLite binds at most 999 at once).
    constexpr qsizetype kBatch = 400;
    // 1000 codes go as 400, 400 and 200; a full batch binds 402 values with the two dates.
    for (qsizetype from = 0; from < codes.size(); from += kBatch) {
        QStringList marks;
        QVariantList params;
        for (qint32 code : codes.mid(from, kBatch)) {
            marks << QStringLiteral("?");
            params << code;
        }
        const QVariantList year{company->FinYearFrom(), company->FinYearTo()};
        const QString in = marks.join(QLatin1Char(','));
        const QVariant found = db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchCode IN (%1) AND VchDate >= ? AND VchDate <= ?").arg(in),
            params + year);
        // The rows are searched only when no header of the batch falls in the year.
        const QVariant rows = found.toLongLong() > 0
                                  ? found
                                  : db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode IN (%1) AND "
                                                             "VchDate >= ? AND VchDate <= ?")
                                                  .arg(in),
                                              params + year);
        if (rows.toLongLong() > 0) {
            Note(db);
            return;
        }
    }
}

void NoteYear(dbConnection& db)
{
    if (OpenCompany() && IMainWindow::Current())
        Note(db);
}

void NoteOpenings(dbConnection& db)
{
    NoteYear(db);
}

bool Carried(dbConnection& db)
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return false;
    // Year 2025 gives "2026", bound as a number for FinYear but as text for Trans21.
    const QString next = QString::number(company->CurrentYear().toLong() + 1);
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM FinYear WHERE YearCode = ?"), {next.toLongLong()})
                   .toLongLong() > 0 &&
           db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans21 WHERE S1 = ? AND S2 = ? AND D1 <> 0"),
                     {next, DataManager().Constants().BALANCE_OPENING()})
                   .toLongLong() > 0;
}

} // namespace modCarriedYear
