#pragma once
#include "ModalDriver.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "ui/VSFlexGrid.h"

#include <QDate>
#include <QTest>
#include <QVariantMap>
#include <functional>

// Opens the voucher list by name as the program's windows do, for the year 2007-08 unless the
// properties say otherwise, runs the check on it and closes it with Esc.
inline void OpenVoucherList(int type, const QVariantMap& extra, const std::function<void(frmDisplayVoucher&)>& check)
{
    QVariantMap properties{{QStringLiteral("FormType"), type},
                           {QStringLiteral("StartingDate"), QDate(2007, 4, 1)},
                           {QStringLiteral("EndingDate"), QDate(2008, 3, 31)}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        properties.insert(it.key(), it.value());
    bool ran = false;
    ModalDriver driver({[&](QWidget* w) {
        auto* list = qobject_cast<frmDisplayVoucher*>(w);
        ASSERT_NE(list, nullptr);
        check(*list);
        ran = true;
        QTest::keyClick(list->Grid(), Qt::Key_Escape);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, nullptr));
    EXPECT_TRUE(ran);
}
