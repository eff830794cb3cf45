/*
 * Loads, saves and deletes one voucher's row of texts with SQL built from a table name and a list
 * of columns. Columns, captions and texts run in parallel: index i means the same column in the
 * SELECT, the length check and the UPDATE or INSERT. The voucher code must be set before Load1,
 * Save or Delete, since each finds the row by it. An exception in any of the three goes to the
 * error handler and comes back as false.
 */
#include "clsVoucherSideRecord.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsVoucherChain.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modVoucherPosting.h"

clsVoucherSideRecord::clsVoucherSideRecord(QString object, QString table, QStringList columns, QStringList captions)
    : m_object(std::move(object)), m_table(std::move(table)), m_columns(std::move(columns)),
      m_captions(std::move(captions)), m_texts(std::size_t(m_columns.size()))
{
}

void clsVoucherSideRecord::setOperationMode(long value)
{
    m_operationMode = value;
    // A new voucher starts empty, never with the one shown before.
    if (value == 1)
        Clear();
}

void clsVoucherSideRecord::Clear()
{
    for (QString& text : m_texts)
        text.clear();
}

bool clsVoucherSideRecord::Load1()
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        // Table and column names are the program's own; the code is bound.
        const auto rs = db->query(QStringLiteral("SELECT %1 FROM %2 WHERE VchCode = ?")
                                      .arg(m_columns.join(QStringLiteral(", ")), m_table),
                                  {qint64(m_code)});
        Clear();
        if (rs->isEOF())
            return false;
        // A Null text loads as empty text.
        for (int i = 0; i < int(m_texts.size()); ++i)
            m_texts[std::size_t(i)] = rs->Value(i).toString();
        m_events.raiseClassToControl();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(m_object, QStringLiteral("impTransaction_Load1"));
    }
    return false;
}

bool clsVoucherSideRecord::Save()
{
    try {
        bool Cancel = false;
        m_events.raiseValidateControl(Cancel);
        if (Cancel)
            return false;
        m_events.raiseControlToClass(Cancel);
        if (Cancel)
            return false;
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        // A text its column cannot hold is refused whole, never cut.
        for (int i = 0; i < int(m_texts.size()); ++i) {
            // A size of 0 or less means no limit. With a size of 40, a text of 40 characters
            // passes and one of 41 ends the save before any column is written.
            const int size = db->catalog().definedSize(m_table, m_columns.at(i));
            if (size > 0 && m_texts[std::size_t(i)].size() > size) {
                clsVoucherChain::FailCurrent();
                DataManager().Information().Message(
                    QStringLiteral("%1 can't be longer than %2 characters.").arg(m_captions.at(i)).arg(size),
                    clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
        }
        // Update and insert share one transaction, and an exception from either skips the Saved
        // event below.
        db->transaction([&] { SaveData(*db); });
    } catch (...) {
        clsVoucherChain::FailCurrent();
        DataManager().Error().ErrorHandler(m_object, QStringLiteral("impTransaction_Save"));
        return false;
    }
    m_events.raiseSaved();
    return true;
}

void clsVoucherSideRecord::SaveData(dbConnection& db)
{
    QVariantList values;
    QString sets;
    for (int i = 0; i < int(m_texts.size()); ++i) {
        sets += QStringLiteral("%1%2 = ?").arg(i ? QStringLiteral(", ") : QString(), m_columns.at(i));
        values << m_texts[std::size_t(i)];
    }
    // The values must follow the order of the marks: the code comes last here, for the WHERE, and
    // first in the insert, where VchCode leads the columns.
    QVariantList updateValues = values;
    updateValues << qint64(m_code);
    // The test needs a count of rows matched, including those whose texts did not change, as
    // SQLite counts them; otherwise saving the same texts twice would reach the insert.
    if (db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE VchCode = ?").arg(m_table, sets), updateValues) > 0)
        return;
    QVariantList insertValues{qint64(m_code)};
    insertValues << values;
    db.execute(QStringLiteral("INSERT INTO %1 (VchCode, %2) VALUES (?%3)")
                   .arg(m_table, m_columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(m_columns.size())),
               insertValues);
}

bool clsVoucherSideRecord::Delete()
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        db->execute(QStringLiteral("DELETE FROM %1 WHERE VchCode = ?").arg(m_table), {qint64(m_code)});
    } catch (...) {
        DataManager().Error().ErrorHandler(m_object, QStringLiteral("impTransaction_Delete"));
        return false;
    }
    // The number of rows deleted is not looked at, so a voucher that had no side row also ends in
    // Deleted and true.
    m_events.raiseDeleted();
    return true;
}
