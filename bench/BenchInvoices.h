#pragma once
#include "BenchBooks.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>

// Stored sales for the invoice window's benchmarks.
namespace BenchInvoices {

inline constexpr qint32 kFirstSundry = 90000;

// The empty item list design the start of the program leaves.
inline void KeepItemListDesign(Books& books)
{
    QDir().mkpath(books.folder.filePath("Design"));
    QFile(books.folder.filePath("Design/ItemLst.inf")).open(QIODevice::WriteOnly);
}

// One character typed into a field, as the keyboard sends it, until the window has shown it.
inline void TypeCharacter(QWidget* field, QChar c)
{
    const int key = c.isDigit()  ? Qt::Key_0 + (c.unicode() - '0')
                    : c.isSpace() ? Qt::Key_Space
                                  : Qt::Key_A + (c.toUpper().unicode() - 'A');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
    QApplication::processEvents();
}

// The bench company with `sundries` bill sundries and `count` sales of `lines` lines and those
// sundries, stored through the invoice records one a day from `first`, numbered B-1 on; the
// code of the first sale, 0 when one was not stored. Another voucher type (6, production)
// numbers its lines after the first `rawFrom` from 501 on (0: none).
inline long StoreSales(Books& books, int count, int lines, int sundries, const QDate& first, int voucherType = 9,
                       int rawFrom = 0)
{
    KeepItemListDesign(books);
    dbConnection& db = *books.hub.CompanyConnection();
    // The sundries are made once: a company kept for several benchmarks has them already.
    for (int s = 0; s < sundries; ++s)
        db.executeNative("INSERT OR IGNORE INTO Master (Code, MasterType, Name, CM3, CM4, B8, B9, B10, B11) VALUES (?, 9, ?, ?, ?, "
                         "-1, 0, -1, 0)",
                         {kFirstSundry + s, QString("Sundry %1").arg(s), kFirstAccount + s, kFirstAccount + s});
    clsTransInvoiceMaster header;
    clsTransInvoiceDetail detail;
    clsTransInvoiceSundry sundry;
    int fed = 0;
    header.Events().Saved = [&] {
        detail.setCode(header.Code());
        detail.setVchType(voucherType);
        detail.setVchDate(header.VchDate());
        detail.setVchNumber(header.VchNumber());
        detail.setAccountCode(header.AccountCode());
        fed = 0;
        detail.Save();
    };
    detail.Events().ControlToClass = [&](bool& last) {
        ++fed;
        detail.setSerialNumber(rawFrom > 0 && fed > rawFrom ? 500 + fed - rawFrom : fed);
        detail.setItemCode(kFirstItem + fed * 37);
        detail.setUnitCode(405);
        detail.setActualQuantity(fed % 7 + 1);
        detail.setPrice(10.5);
        detail.setAmount((fed % 7 + 1) * 10.5);
        detail.setInventoryCode(1);
        last = fed == lines;
    };
    detail.Events().Saved = [&] {
        sundry.setCode(header.Code());
        sundry.setVchType(voucherType);
        sundry.setVchDate(header.VchDate());
        sundry.setVchNumber(header.VchNumber());
        sundry.setMasterAccCode(header.AccountCode());
        fed = 0;
        sundry.Save();
    };
    sundry.Events().ValidateControl = [&](bool& Cancel) { Cancel = fed >= sundries; };
    sundry.Events().ControlToClass = [&](bool&) {
        sundry.setSerialNumber(fed + 1);
        sundry.setSundryCode(kFirstSundry + fed);
        sundry.setSundryType(QStringLiteral("A"));
        sundry.setSundryOn(QStringLiteral("A"));
        sundry.setSundryAmount(10 + fed);
        sundry.setSalesAccCode(kFirstAccount + fed);
        sundry.setPurchAccCode(kFirstAccount + fed);
        sundry.setRoundOffIn(QStringLiteral("None"));
        ++fed;
    };
    long firstCode = 0;
    for (int v = 0; v < count; ++v) {
        header.setCode(0);
        header.setOperationMode(1);
        header.setVchType(voucherType);
        header.setVchDate(first.addDays(v));
        header.setStockDate(first.addDays(v));
        header.setVchNumber(QStringLiteral("B-%1").arg(v + 1));
        // The company's own series of the type.
        header.setSeriesCode(550 + voucherType);
        header.setAccountCode(kFirstAccount + 7 + v);
        header.setAmount(1000);
        header.setBillAmount(1060);
        if (!header.Save())
            return 0;
        if (v == 0)
            firstCode = header.Code();
    }
    return firstCode;
}

} // namespace BenchInvoices
