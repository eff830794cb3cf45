#pragma once
#include "clsRecord.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The keyboard shortcuts stored for a user in table KeyShortcut: one row binds a key name
// ("A", "Ctrl + A", "F1") to a function text and a number kept with it. The program lists,
// prints and exports them; no key acts on them.
//  - Load1 reads every row of UserCode and raises ClassToControl once per row, the members
//    holding that row; its result says nothing (False), as the listing is read by events.
//  - Save adds rows to those of UserCode (saving a key twice stores it twice): the window's
//    ControlToClass fills each row and sets the flag at its last; without a handler the
//    members are the one row. All rows or none are written.
//  - Delete removes every row of UserCode, whatever the key name holds.
class clsHouseKeyShortcut : public clsRecord
{
public:
    using List = std::vector<std::shared_ptr<clsHouseKeyShortcut>>;

    clsHouseKeyShortcut();

    long UserCode() const { return m_userCode; }
    void setUserCode(long value) { m_userCode = value; }
    const QString& KeyName() const { return m_keyName; }
    void setKeyName(const QString& value) { m_keyName = value; }
    long KeyValue() const { return m_keyValue; }
    void setKeyValue(long value) { m_keyValue = value; }
    const QString& KeyFunction() const { return m_keyFunction; }
    void setKeyFunction(const QString& value) { m_keyFunction = value; }

    bool Load1() override;

    // The shortcuts of UserCode in key-name text order ("C" before "Ctrl + A", "F10" before
    // "F2"), each a new record with its key name, value and function and user code 0. Empty
    // when no company is connected; none when the rows could not be read (reported).
    std::optional<List> GetState();

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    bool SaveKeepsRows() const override { return true; }

private:
    long m_userCode = 0;
    QString m_keyName;
    long m_keyValue = 0;
    QString m_keyFunction;
};
