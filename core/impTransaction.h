#pragma once

// The record interface of voucher records: the header, lines, sundries, party details,
// references and the other voucher side records.
class impTransaction
{
public:
    virtual ~impTransaction() = default;
    virtual bool Load1() = 0;
    virtual bool Delete() = 0;
    virtual bool Save() = 0;
};
