#include "LabelSheetStep.h"
#include "MainWindowFixture.h"
#include "support/LabelledPurchase.h"

#include "ScrollImgBox.h"
#include "clsConfigFeatureInventory.h"
#include "frmDisplayVoucher.h"
#include "frmMasterItemBarCode.h"
#include "frmPrintBarCode.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The texts a real barcode reader reads in a picture, each once; no reader, a failure.
QStringList blmRead(const QImage& picture)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (reader.isEmpty()) {
        ADD_FAILURE() << "zbarimg (package zbar-tools) is not installed: scripts/setup.sh installs it";
        return {};
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.png"));
    picture.scaled(picture.size() * 3).save(file, "PNG");
    QProcess zbar;
    zbar.start(reader, {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    zbar.waitForFinished(60000);
    QStringList texts = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    texts.sort();
    texts.removeDuplicates();
    return texts;
}

class BarCodeMenuTest : public OpenCompanyTest
{
};

// Administration > Configuration > Std. BarCodes > "Save & Print Label": six command labels,
// printed with F12 onto the label sheet, read back as the command the invoice window obeys.
TEST_F(BarCodeMenuTest, TheCommandLabelsOfTheMenuScanBackAsTheirCommand)
{
    QAction* item = main->MenuItem(QStringLiteral("mnuAdminConfStdBarCode"), 3);
    ASSERT_NE(item, nullptr);
    int rows = 0;
    QImage page;
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(list, nullptr);
                                rows = list->Grid()->Rows();
                                pressKey(w, Qt::Key_F12);
                            },
                            LabelSheetStep(page),
                            [&](QWidget* w) { pressEscTwice(w); }});
        item->trigger();
    }
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(blmRead(page), QStringList{"SAVEPRINT"});
}

// Transactions > Purchase > List, then Alt+B in the voucher list: the labels of the listed
// purchases, printed from the item list, scan back as their codes.
TEST_F(BarCodeMenuTest, AltBOfThePurchaseListPrintsTheLabelsOfItsVouchers)
{
    // In the last month of the year, the month the list shows first.
    const QDate date = CompanyObject().FinYearTo().addDays(-10);
    InsertLabelledPurchase(db(), date, 56);
    CompanyObject().ConfigInventory()->setInvoiceBarCode(true);
    QAction* list = main->MenuItem(QStringLiteral("mnuTransPurch"), 3);
    ASSERT_NE(list, nullptr);
    QString caption;
    int rows = 0;
    QImage page;
    {
        ModalDriver driver({[&](QWidget* w) { pressKey(w, Qt::Key_F12); },
                            [&](QWidget* w) {
                                auto* vouchers = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(vouchers, nullptr);
                                QTest::keyClick(vouchers->Grid(), Qt::Key_B, Qt::AltModifier);
                            },
                            [&](QWidget* w) {
                                auto* items = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(items, nullptr);
                                caption = items->WindowCaption();
                                rows = items->Grid()->Rows();
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                page = qobject_cast<frmPrintBarCode*>(w)->Scroller()->Picture();
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) { pressEscTwice(w); },
                            [&](QWidget* w) { QTest::keyClick(qobject_cast<frmDisplayVoucher*>(w)->Grid(), Qt::Key_Escape); },
                            [&](QWidget* w) { pressEscTwice(w); }});
        list->trigger();
    }
    const QString month = QDate(date.year(), date.month(), 1).toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_TRUE(caption.startsWith("Item Bar Codes for Vch Date :== from " + month)) << caption.toStdString();
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(blmRead(page), (QStringList{"0000004521", "000100307099.5", "00120030700250"}));
}

} // namespace
