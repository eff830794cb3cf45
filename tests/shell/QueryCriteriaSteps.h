#pragma once
#include "frmDate.h"
#include "frmDisplayQuery.h"
#include "support/ModalDriver.h"

#include <QStringList>
#include <QTest>

// Steps on the windows a criteria window opens: the period confirmed as it opens, and the
// items the query list shows (its item column, rows with an item), read before Esc closes it.
inline ModalDriver::Step QueryPeriodConfirmed(QDate* start = nullptr, QDate* end = nullptr)
{
    return [start, end](QWidget* w) {
        auto* period = qobject_cast<frmDate*>(w);
        ASSERT_NE(period, nullptr);
        if (start)
            *start = period->StartingDate();
        if (end)
            *end = period->EndingDate();
        QTest::keyClick(period->txtSmartText(1), Qt::Key_Return);
    };
}

inline ModalDriver::Step QueryListItems(QStringList& items, int column = 4)
{
    return [&items, column](QWidget* w) {
        auto* list = qobject_cast<frmDisplayQuery*>(w);
        ASSERT_NE(list, nullptr);
        for (int r = 1; r < list->Grid()->Rows(); ++r)
            if (!list->Grid()->TextMatrix(r, column).isEmpty())
                items << list->Grid()->TextMatrix(r, column);
        QTest::keyClick(list->Grid(), Qt::Key_Escape);
    };
}
