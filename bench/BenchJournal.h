#pragma once
#include "BenchBooks.h"
#include "clsTransVoucherDetail.h"
#include "clsTransVoucherMaster.h"

// The accounting voucher window's part: a journal of `lines` lines fed through the events, the
// odd lines credits and the even ones debits.
struct Journal
{
    clsTransVoucherMaster header;
    clsTransVoucherDetail detail;
    int lines = 0;
    int fed = 0;
    int loaded = 0;

    explicit Journal(int lineCount) : lines(lineCount)
    {
        header.setVchType(16);
        header.setVchDate(QDate(2007, 9, 1));
        header.setVchNumber("J-1");
        header.Events().Saved = [this] {
            detail.setCode(header.Code());
            detail.setVchType(16);
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setDetailRecCount(lines);
            fed = 0;
            detail.Save();
        };
        detail.Events().ControlToClass = [this](bool& last) {
            ++fed;
            detail.setSerialNumber(fed);
            detail.setAccountCode(kFirstAccount + fed * 101);
            detail.setAmount(fed % 2 ? -100.0 * fed : 100.0 * (fed - 1));
            detail.setLedgerAccCode(kFirstAccount + 202);
            last = fed == lines;
        };
        header.Events().Loaded = [this] {
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().ClassToControl = [this] { ++loaded; };
    }
};

// Saves one journal as the voucher window saves it (its number looked up, then the save): a
// new one under the next number ("W-1" on, `saved` counting them), or the one saved last again.
inline bool SaveOnce(Journal& journal, int& saved, bool modify)
{
    const QString number = modify ? journal.header.VchNumber() : QStringLiteral("W-%1").arg(++saved);
    journal.header.setVchNumber(number);
    const long holder = journal.header.ValidVoucherNumber(16, 0, number);
    if (holder != 0 && !(modify && holder == journal.header.Code()))
        return false;
    journal.header.setOperationMode(modify ? 2 : 1);
    return journal.header.Save();
}
