#pragma once
#include "clsDisplayBalanceSheet.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The profit and loss account's pairs the loader tells its listener, each as
// "name amount | name1 amount1". The listener is taken off again before returning.
inline QStringList ProfitLossPairs(clsDisplayBalanceSheet& loader, const QDate& from, const QDate& to)
{
    QStringList pairs;
    loader.setEvents({nullptr, nullptr, [&] {
                          pairs << QStringLiteral("%1 %2 | %3 %4")
                                       .arg(loader.AccountName())
                                       .arg(loader.Amount())
                                       .arg(loader.AccountName1())
                                       .arg(loader.Amount1());
                      }});
    loader.DisplayProfit_Loss(from, to);
    loader.setEvents({});
    return pairs;
}
