#pragma once
#include <QString>
#include <QVariant>
#include <variant>

// One column of a settings row bound to the member that holds it in memory, with the value
// the member takes when the row is missing or the stored value is Null or out of range.
// Whole numbers carry the range of their property (a byte 0 to 255, a 16-bit column
// -32,768 to 32,767, or a narrower range the setting needs).
class clsConfigColumn
{
public:
    clsConfigColumn(const char* column, QString& member, const QString& defaultValue);
    clsConfigColumn(const char* column, bool& member, bool defaultValue);
    clsConfigColumn(const char* column, int& member, int defaultValue, int minimum, int maximum);
    clsConfigColumn(const char* column, double& member, double defaultValue);

    const QString& Column() const { return m_column; }
    // Sets the member to its default.
    void Reset() const;
    // Takes a stored value; Null, a non-number or a number outside the range gives the default.
    void Read(const QVariant& stored) const;
    // The member's value, typed for the statement builder.
    QVariant Value() const;
    // Whether the member's value may be written (a whole number inside its range).
    bool Fits() const;
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }

private:
    QString m_column;
    std::variant<QString*, bool*, int*, double*> m_member;
    QVariant m_default;
    int m_minimum = 0;
    int m_maximum = 0;
};

// Whole-number ranges of the column types.
namespace ConfigRange {
constexpr int ByteMin = 0;
constexpr int ByteMax = 255;
constexpr int IntMin = -32768;
constexpr int IntMax = 32767;
constexpr int LongMin = -2147483647 - 1;
constexpr int LongMax = 2147483647;
} // namespace ConfigRange
