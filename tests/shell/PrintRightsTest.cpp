// A print is the kind's Print item, whichever road asks for it: the entry windows' Alt+P and
// their print after a save, a print asked by name of the printers, a list's Alt+E export, Alt+V
// and Alt+P. Withdrawn, the user is told once and no print file, printer call or export file is
// made.
#include "MainWindowFixture.h"
#include "StoredVouchers.h"
#include "printing/StandInPrinter.h"

#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "modWindowRights.h"
#include "support/WindowsOpened.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using Action = modWindowRights::Action;

class PrintRightsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        for (const char* file : {"Inv.tmp", "Vch.tmp", "VchList.tmp"})
            QFile::remove(programFile(QString::fromLatin1(file)));
    }
    // The print files a print writes, those that exist.
    QStringList printFiles() const
    {
        QStringList made;
        for (const char* file : {"Inv.tmp", "Vch.tmp", "VchList.tmp"})
            if (QFile::exists(programFile(QString::fromLatin1(file))))
                made << QString::fromLatin1(file);
        return made;
    }
    // A stored voucher opened in its entry window as a report's row opens it, and keys pressed.
    void inStoredVoucher(const char* window, int type, qint32 code, const std::function<void(QWidget*)>& keys)
    {
        ModalDriver driver({[&keys](QWidget* w) {
            keys(w);
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), type},
                               {QStringLiteral("InvoiceCode"), code},
                               {QStringLiteral("SubForm"), true}};
        clsWindowOpener::Open(QString::fromLatin1(window), properties, main.get());
    }
    static void altP(QWidget* w)
    {
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key_P, Qt::AltModifier);
    }
    // The payment list of the working day, and the keys pressed in it.
    void paymentList(const std::function<void(frmDisplayVoucher&)>& keys)
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* list = qobject_cast<frmDisplayVoucher*>(w);
            ASSERT_NE(list, nullptr);
            list->Grid()->setRow(1);
            list->Grid()->setFocus();
            keys(*list);
            QTest::keyClick(list->Grid(), Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 19},
                               {QStringLiteral("StartingDate"), workingDay()},
                               {QStringLiteral("EndingDate"), workingDay()}};
        clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get());
    }
};

struct StoredKind
{
    const char* window;
    int type;
    const char* array;
    qint32 code;
};

// Alt+P on a stored voucher of each entry window's kind, its kind's Print item withdrawn: the refusal
// in place of the print question, nothing written or sent. With the item given the question is
// asked again.
TEST_F(PrintRightsTest, AltPInEveryEntryWindowAsksTheKindsPrintItem)
{
    StoredVouchers::CashPayment(db(), workingDay(), 2);
    for (const auto& [code, type, number] : {std::tuple{3, 9, "S-1"}})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, RefDate, VchNo, AutoVchNo, MasterCode1, D102) "
                     "VALUES (?, ?, ?, ?, ?, 1, ?, 500)",
                     {code, type, workingDay(), workingDay(), QString::fromLatin1(number), StoredVouchers::Cash});
    // The invoice frame (whose Alt+P the production and carrier windows share) and the voucher
    // window.
    const StoredKind kinds[] = {{"frmTransInvAdd", 9, "mnuTransSales", 3}, {"frmTransVoucherAdd", 19, "mnuTransPayment", 2}};
    for (const StoredKind& kind : kinds) {
        SCOPED_TRACE(kind.window);
        withdraw(kind.array, 21);
        {
            StandInPrinter lp;
            MessageScript messages({0, 0});
            NeverShown formats({QStringLiteral("frmUtilVchType")});
            inStoredVoucher(kind.window, kind.type, kind.code, altP);
            ASSERT_FALSE(shown(messages).isEmpty());
            EXPECT_EQ(shown(messages).first(), modWindowRights::VoucherRefusedText(kind.type, Action::Print));
            EXPECT_FALSE(shown(messages).contains(QStringLiteral("Do You Want Print Now ???")));
            EXPECT_TRUE(formats.seen().isEmpty());
            EXPECT_TRUE(lp.Calls().isEmpty());
            EXPECT_EQ(printFiles(), QStringList());
        }
        main->setMenuVisible(QString::fromLatin1(kind.array), 21, true);
        {
            // Answered No: the question is the first thing told.
            MessageScript messages({1, 0});
            inStoredVoucher(kind.window, kind.type, kind.code, altP);
            ASSERT_FALSE(shown(messages).isEmpty());
            EXPECT_EQ(shown(messages).first(), QStringLiteral("Do You Want Print Now ???"));
        }
    }
}

// A print asked by name of the printers (as any window's road to a print does) asks the same:
// refused, the print file is not written.
TEST_F(PrintRightsTest, APrintAskedByNameIsRefusedWithoutThePrintItem)
{
    StoredVouchers::CashPayment(db(), workingDay(), 2);
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, RefDate, VchNo, AutoVchNo, MasterCode1, D102) "
                 "VALUES (3, 9, ?, ?, 'S-1', 1, ?, 500)",
                 {workingDay(), workingDay(), StoredVouchers::Cash});
    withdraw("mnuTransPayment", 21);
    withdraw("mnuTransSales", 21);
    StandInPrinter lp;
    MessageScript messages({0, 0});
    QVariantMap payment{{QStringLiteral("VchType"), 19}, {QStringLiteral("VchCode"), 2}};
    EXPECT_FALSE(clsWindowOpener::Run(QStringLiteral("PrintVoucher"), payment, main.get(), QStringLiteral("Voucher Printing")));
    QVariantMap sale{{QStringLiteral("VchType"), 9}, {QStringLiteral("VchCode"), 3}, {QStringLiteral("FormatCode"), 1}};
    clsWindowOpener::Run(QStringLiteral("PrintInvoiceByFormat"), sale, main.get(), QStringLiteral("Invoice Printing"));
    EXPECT_EQ(shown(messages), (QStringList{modWindowRights::VoucherRefusedText(19, Action::Print),
                                            modWindowRights::VoucherRefusedText(9, Action::Print)}));
    EXPECT_TRUE(lp.Calls().isEmpty());
    EXPECT_EQ(printFiles(), QStringList());
}

// Alt+E of the payment list is a print: without Payment > Print the save dialog never comes up
// and no file is written; Alt+V and Alt+P are refused in the same words.
TEST_F(PrintRightsTest, TheVoucherListsExportIsAPrint)
{
    StoredVouchers::CashPayment(db(), workingDay(), 2);
    withdraw("mnuTransPayment", 21);
    const QString refused = modWindowRights::VoucherRefusedText(19, Action::Print);
    StandInPrinter lp;
    MessageScript messages({0, 0, 0});
    {
        // Its own block: the watch would otherwise close the save dialog the given item opens
        // below before that test's watch had seen it.
        NeverShown never({QStringLiteral("frmUtilitySaveFile"), QStringLiteral("frmPrintOptions"),
                          QStringLiteral("frmPrintPreview")});
        paymentList([](frmDisplayVoucher& list) {
            for (const Qt::Key key : {Qt::Key_E, Qt::Key_V, Qt::Key_P})
                QTest::keyClick(list.Grid(), key, Qt::AltModifier);
        });
        EXPECT_EQ(shown(messages), (QStringList{refused, refused, refused}));
        EXPECT_TRUE(never.seen().isEmpty()) << never.seen().join(',').toStdString();
    }
    EXPECT_TRUE(lp.Calls().isEmpty());
    EXPECT_EQ(printFiles(), QStringList());
    // Given, Alt+E asks the file's name and kind.
    main->setMenuVisible(QStringLiteral("mnuTransPayment"), 21, true);
    WindowsOpened asked({QStringLiteral("frmUtilitySaveFile")});
    MessageScript given;
    paymentList([](frmDisplayVoucher& list) { QTest::keyClick(list.Grid(), Qt::Key_E, Qt::AltModifier); });
    EXPECT_EQ(asked.names(), QStringList{QStringLiteral("frmUtilitySaveFile")});
    EXPECT_TRUE(shown(given).isEmpty()) << shown(given).join('|').toStdString();
}

} // namespace
