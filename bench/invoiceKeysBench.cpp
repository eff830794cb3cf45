#include "BenchBooks.h"
#include "SmartTextBox.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

namespace col = modInvoiceColumns;

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;
constexpr int kVouchers = 20;
constexpr int kLines = 100;
constexpr qint32 kFirstSundry = 90000;

// Stores kVouchers sales of kLines lines and three sundries each, dated one a day; the code of
// the first, 0 when one could not be stored.
long StoreSales(Books& books)
{
    QDir().mkpath(books.folder.filePath("Design"));
    QFile(books.folder.filePath("Design/ItemLst.inf")).open(QIODevice::WriteOnly);
    dbConnection& db = *books.hub.CompanyConnection();
    // The generated rows use the voucher codes up to 50,000; the sales come after them.
    db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo) VALUES (60000, 99, ?, 'X')",
                     {QDate(2007, 4, 1)});
    for (int s = 0; s < 3; ++s)
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, CM3, CM4, B8, B9, B10, B11) VALUES (?, 9, ?, ?, ?, "
                         "-1, 0, -1, 0)",
                         {kFirstSundry + s, QString("Sundry %1").arg(s), kFirstAccount + s, kFirstAccount + s});
    clsTransInvoiceMaster header;
    clsTransInvoiceDetail detail;
    clsTransInvoiceSundry sundry;
    int fed = 0;
    header.Events().Saved = [&] {
        detail.setCode(header.Code());
        detail.setVchType(9);
        detail.setVchDate(header.VchDate());
        detail.setVchNumber(header.VchNumber());
        detail.setAccountCode(header.AccountCode());
        fed = 0;
        detail.Save();
    };
    detail.Events().ControlToClass = [&](bool& last) {
        ++fed;
        detail.setSerialNumber(fed);
        detail.setItemCode(kFirstItem + fed * 37);
        detail.setUnitCode(405);
        detail.setActualQuantity(fed % 7 + 1);
        detail.setPrice(10.5);
        detail.setAmount((fed % 7 + 1) * 10.5);
        detail.setInventoryCode(1);
        last = fed == kLines;
    };
    detail.Events().Saved = [&] {
        sundry.setCode(header.Code());
        sundry.setVchType(9);
        sundry.setVchDate(header.VchDate());
        sundry.setVchNumber(header.VchNumber());
        sundry.setMasterAccCode(header.AccountCode());
        fed = 0;
        sundry.Save();
    };
    sundry.Events().ValidateControl = [&](bool& Cancel) { Cancel = fed >= 3; };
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
    long first = 0;
    for (int v = 0; v < kVouchers; ++v) {
        header.setCode(0);
        header.setOperationMode(1);
        header.setVchType(9);
        header.setVchDate(QDate(2007, 9, 1).addDays(v));
        header.setStockDate(QDate(2007, 9, 1).addDays(v));
        header.setVchNumber(QStringLiteral("B-%1").arg(v + 1));
        header.setSeriesCode(559);
        header.setAccountCode(kFirstAccount + 7 + v);
        header.setAmount(1000);
        header.setBillAmount(1033);
        if (!header.Save())
            return 0;
        if (v == 0)
            first = header.Code();
    }
    return first;
}

void Press(QWidget* at, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(at, &release);
}

// Page Down in a sales window showing a stored sale of 100 lines: the next sale loaded, its
// header, lines, sundries and totals shown and the window ready for the next key.
void PageDownToTheNextVoucher(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    const long first = StoreSales(books);
    if (first == 0)
        return state.SkipWithError("sales not stored");
    frmTransInvAdd window;
    window.setFormType(9);
    window.setInvoiceCode(int(first));
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    SmartTextBox* number = window.Text(col::Header::VchNo);
    number->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        if (number->text() == QStringLiteral("B-%1").arg(kVouchers)) {
            state.PauseTiming();
            Press(number, Qt::Key_Home, Qt::ControlModifier);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const QString before = number->text();
        Press(number, Qt::Key_PageDown);
        QApplication::processEvents();
        if (number->text() == before || window.ItemGrid().TextMatrix(kLines, col::Item::ItemName).isEmpty())
            return state.SkipWithError("the next sale was not shown");
    }
}
BENCHMARK(PageDownToTheNextVoucher)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
