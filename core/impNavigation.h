#pragma once

// Moving a record to another record of its kind (masters by name, vouchers by date, number
// and code). At either end nothing is loaded.
class impNavigation
{
public:
    virtual ~impNavigation() = default;
    virtual bool GetFirst() = 0;
    virtual bool GetLast() = 0;
    virtual bool GetNext() = 0;
    virtual bool GetPrevious() = 0;
};
