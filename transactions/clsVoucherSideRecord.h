#pragma once
#include "impTransaction.h"
#include "modRecordEvents.h"

#include <QString>
#include <QStringList>
#include <vector>

class dbConnection;

// A side row of one voucher kept in a table of its own, keyed by the voucher code (VchCode)
// and holding only texts: the billing party, the other information. The texts are stored
// exactly as given.
//
// Load1 starts from empty texts, so a voucher without a row never shows the previous
// voucher's values; it raises ClassToControl when the row exists and answers whether it did.
// Save raises ValidateControl and ControlToClass (a Cancel from either refuses the save),
// refuses a text longer than its column with a message naming it, then writes the row whether it exists or not: it updates the voucher's row, or inserts it
// when there is none, so a modified older voucher gains its row and a second save never
// duplicates it. Saved follows a write that succeeded; a failure fails the voucher's chain
// being saved. Delete removes the row in one statement and raises Deleted once it is gone.
// Setting OperationMode to 1 (a new voucher) clears the texts.
class clsVoucherSideRecord : public impTransaction
{
public:
    // 1 add, 2 modify; the row is written the same way in both.
    long OperationMode() const { return m_operationMode; }
    void setOperationMode(long value);
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    RecordEvents& Events() { return m_events; }

    bool Load1() override;
    bool Save() override;
    bool Delete() override;
    // Empties every text (the code stays).
    void Clear();

protected:
    // The columns after VchCode, with the captions that name them to the user.
    clsVoucherSideRecord(QString object, QString table, QStringList columns, QStringList captions);
    const QString& Text(int column) const { return m_texts.at(column); }
    void setText(int column, const QString& value) { m_texts[column] = value; }

private:
    void SaveData(dbConnection& db);

    QString m_object;
    QString m_table;
    QStringList m_columns;
    QStringList m_captions;
    std::vector<QString> m_texts;
    RecordEvents m_events;
    long m_operationMode = 0;
    long m_code = 0;
};
