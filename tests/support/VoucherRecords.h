#pragma once
// An accounting voucher stored through its header and lines records as the voucher window
// stores it.
#include "clsTransVoucherDetail.h"
#include "clsTransVoucherMaster.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// One line of a voucher as the entry window hands it to the lines record: account, signed
// amount (debit negative), contra account and narration.
struct VoucherLine
{
    VoucherLine(qint32 account, double amount, qint32 contra = 0, const QString& narration = QString())
        : account(account), amount(amount), contra(contra), narration(narration)
    {
    }
    qint32 account;
    double amount;
    qint32 contra;
    QString narration;
};

// The entry window's side of the header and lines records: the header's Saved copies its keys
// into the lines and saves them, as the voucher window does.
struct VoucherWindow
{
    clsTransVoucherMaster header;
    clsTransVoucherDetail detail;
    std::vector<VoucherLine> lines;
    std::size_t fed = 0;
    bool linesSaved = false;
    std::vector<VoucherLine> loaded;

    VoucherWindow()
    {
        header.Events().Saved = [this] {
            detail.setCode(header.Code());
            detail.setVchType(header.VchType());
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setDetailRecCount(int(lines.size()));
            fed = 0;
            linesSaved = detail.Save();
        };
        detail.Events().ControlToClass = [this](bool& last) {
            const VoucherLine& line = lines.at(fed++);
            detail.setSerialNumber(long(fed));
            detail.setAccountCode(line.account);
            detail.setAmount(line.amount);
            detail.setLedgerAccCode(line.contra);
            detail.setNarration(line.narration);
            last = fed == lines.size();
        };
        header.Events().Loaded = [this] {
            loaded.clear();
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().ClassToControl = [this] {
            loaded.push_back({qint32(detail.AccountCode()), detail.Amount(), 0, detail.Narration()});
        };
    }

    // Saves (mode 1 add, 2 modify) a voucher of type, date and number with the lines given.
    bool save(int mode, int type, const QDate& date, const QString& number, std::vector<VoucherLine> newLines)
    {
        lines = std::move(newLines);
        header.setOperationMode(mode);
        header.setVchType(type);
        header.setVchDate(date);
        header.setVchNumber(number);
        linesSaved = false;
        return header.Save();
    }
};
