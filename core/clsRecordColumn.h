#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <variant>

// One column of a record's row bound to the member that holds it in memory, with the value
// the member takes when the row is missing or the stored value is Null or out of range.
// Whole numbers carry the range of their property (a byte 0 to 255, a 16-bit column
// -32,768 to 32,767, or a narrower range the record needs). A record declares its columns
// as a list of these, in the order its statements name them:
//
//     return {{"Name", m_name}, {"CM1", m_unitCode, 0L}, {"B11", m_discontinued, false},
//             clsRecordColumn("B1", m_system, false).WrittenOn(clsRecordColumn::Never)};
class clsRecordColumn
{
public:
    // When a save writes the column.
    enum Writes { Always, OnInsert, OnUpdate, Never };

    clsRecordColumn(const char* name, QString& member, const QString& defaultValue = QString());
    clsRecordColumn(const char* name, bool& member, bool defaultValue = false);
    clsRecordColumn(const char* name, int& member, int defaultValue, int minimum, int maximum);
    clsRecordColumn(const char* name, long& member, long defaultValue = 0);
    clsRecordColumn(const char* name, double& member, double defaultValue = 0.0);
    // A date; an invalid date is written as Null.
    clsRecordColumn(const char* name, QDate& member, const QDate& defaultValue = QDate());
    // A date with its time (an audit stamp); an invalid value is written as Null.
    clsRecordColumn(const char* name, QDateTime& member);
    // A key column whose value the kind fixes (the feature row's RecType 5, a master's kind).
    static clsRecordColumn Fixed(const char* name, const QVariant& value);

    // Options, for the declaration.
    clsRecordColumn& WrittenOn(Writes when);
    // A text written in another form (a password's hash form, a number kept as text); after
    // the save the member holds the written form.
    clsRecordColumn& StoredAs(std::function<QVariant(const QString&)> form);
    // A whole-number key that a new row takes as the largest stored value plus 1 (among the
    // rows of the condition, a constant of the program), allocated inside the save.
    clsRecordColumn& NewCode(const QString& condition = QString());
    // The name of the field the column stores, as a refusal of its value names it ("Width");
    // without it the record names the column itself.
    clsRecordColumn& Named(const QString& caption);
    const QString& Caption() const { return m_caption; }
    // A text of several lines (a label's printing format): its line breaks and tabs are kept.
    // Any other text column holds one line (clsString::OneLine).
    clsRecordColumn& MultiLine();
    bool IsMultiLine() const { return m_multiLine; }

    const QString& Name() const { return m_name; }
    bool IsFixed() const { return std::holds_alternative<std::monostate>(m_member); }
    bool AllocatesCode() const { return m_newCode; }
    const QString& NewCodeCondition() const { return m_newCodeCondition; }
    bool IsWritten(bool inserting) const;

    // Sets the member to its default.
    void Reset() const;
    // Takes a stored value; Null, a value of another kind or a number outside the range gives
    // the default.
    void Read(const QVariant& stored) const;
    // The member's value, typed for the statement builder (the fixed value of a fixed column).
    QVariant Value() const;
    // The value as the row stores it (a text in its stored form, worked out once per write).
    QVariant StoredValue() const;
    // After a successful write: the member takes the form that StoredValue gave.
    void TakeStoredForm() const;
    // Takes a value from a window field. False, with the member unchanged, when it is not a
    // value of the column's kind (text that is no number for a number column).
    bool Assign(const QVariant& value) const;
    // Sets a whole-number member (a new code).
    void setNumber(qint64 value) const;
    qint64 Number() const;
    // Whether the member's value may be written (a whole number inside its range).
    bool Fits() const;
    qint64 Minimum() const { return m_minimum; }
    qint64 Maximum() const { return m_maximum; }

    // A stored date (a date value, or its text, ISO or day first); invalid when none.
    static QDate StoredDate(const QVariant& value);
    // The same with its time (midnight when the value holds none).
    static QDateTime StoredDateTime(const QVariant& value);
    // A day-first date text ("15/06/2007", "15-06-2007 10:30:00 AM"); invalid when the text
    // is not one or the day does not exist.
    static QDate DayFirstDate(const QString& text);

private:
    clsRecordColumn() = default;

    QString m_name;
    std::variant<std::monostate, QString*, bool*, int*, long*, double*, QDate*, QDateTime*> m_member;
    QVariant m_default;
    qint64 m_minimum = 0;
    qint64 m_maximum = 0;
    Writes m_writes = Always;
    std::function<QVariant(const QString&)> m_storedForm;
    mutable QVariant m_stored;
    bool m_newCode = false;
    QString m_newCodeCondition;
    QString m_caption;
    bool m_multiLine = false;
};

// Whole-number ranges of the column types.
namespace RecordRange {
constexpr int ByteMin = 0;
constexpr int ByteMax = 255;
constexpr int IntMin = -32768;
constexpr int IntMax = 32767;
constexpr int LongMin = -2147483647 - 1;
constexpr int LongMax = 2147483647;
} // namespace RecordRange
