#pragma once
#include <QString>
#include <exception>

// A failure as the rest of the program sees it: an error number (the numbers the
// original program used, e.g. -2147467259 for a lock conflict), a description and the
// source that raised it. Every layer turns library failures into this type.
class dvError : public std::exception
{
public:
    dvError(long number, QString description, QString source = QString())
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_what(m_description.toUtf8())
    {
    }
    long Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const QString& Source() const { return m_source; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    long m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

// Error numbers used across the program.
namespace dvErr {
constexpr long InvalidProcedureCall = 5;     // invalid procedure call or argument
constexpr long FileNotFound = 53;
constexpr long PermissionDenied = 70;
constexpr long PathFileAccess = 75;
constexpr long PathNotFound = 76;
constexpr long DiskFull = 61;                 // the disk holding a file is full
constexpr long DeviceIO = 57;                 // a file could not be written for another reason
constexpr long ObjectNotSet = 91;
constexpr long InvalidUseOfNull = 94;
constexpr long InvalidPropertyValue = 380;
constexpr long ReadOnlyDatabase = 3027;       // the database or its folder is read-only
constexpr long DamagedDatabase = 3049;        // the database file is damaged
constexpr long InvalidPropertyIndex = 381;
constexpr long OperationNotAllowedWhenOpen = 3705;
constexpr long LockConflict = -2147467259;    // 0x80004005: busy or locked database
constexpr long ConstraintFailed = -2147217873; // 0x80040E2F: constraint or size refused
constexpr long FieldLimit = 3163;             // a value past its field's length or range, refused before writing
constexpr long Disconnected = -2147417848;    // 0x80010108
constexpr long ServerLost = 3146;             // (ODBC call failed) the company's server went away: what became of the write is told
} // namespace dvErr
