#pragma once

// The record interface of masters, the company, the user and the settings records.
// Each operation reports success; Load2 reads by name where the kind supports it, and does
// nothing (False) where it does not.
class impMaster
{
public:
    virtual ~impMaster() = default;
    virtual bool Load1() = 0;
    virtual bool Load2() = 0;
    virtual bool Delete() = 0;
    virtual bool Save() = 0;
};
