#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/VoucherTypeWindows.h"
#include "support/WindowsOpened.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmTransCarrier.h"
#include "frmTransFormsAdd.h"
#include "frmTransInvAdd.h"
#include "frmTransModify.h"
#include "frmTransProduction.h"
#include "frmTransVoucherAdd.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* const kEntryWindows[] = {"frmTransInvAdd", "frmTransProduction", "frmTransVoucherAdd",
                                     "frmTransFormsAdd", "frmTransCarrier"};

// The choice window of every voucher type, with every entry window the program registers.
class VchChoiceEntryWindows : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        frmTransModify::Register();
        frmTransInvAdd::Register();
        frmTransProduction::Register();
        frmTransVoucherAdd::Register();
        frmTransFormsAdd::Register();
        frmTransCarrier::Register();
        PrepareForTheWindow();
    }
    void TearDown() override
    {
        for (const char* name : kEntryWindows)
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        clsWindowOpener::Unregister(QStringLiteral("frmTransModify"));
        InvoiceTest::TearDown();
    }
    // A stored voucher of the type numbered by its code: forms in their own table.
    void vceStore(int type, qint32 code)
    {
        if (type == 21 || type == 22)
            db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo, PartyCode, FormCode, Stamp) "
                         "VALUES (?, ?, ?, ?, ?, 431, 1)",
                         {code, type, QDate(2007, 6, 1), QString::number(code), kParty});
        else
            // In the type's own series where it has one (the carrier window shows no voucher without).
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, VchSeriesCode) "
                         "VALUES (?, ?, ?, ?, 1, ?, (SELECT MIN(Code) FROM Master WHERE MasterType = 21 AND "
                         "ParentGrp = ?))",
                         {code, type, QDate(2007, 6, 1), QString::number(code), kParty, type});
    }
};

// Choosing a stored voucher of each type opens the program's entry window of the type on it,
// with the type and the voucher; a type the window has no captions for says "Invalid Value"
// and still opens the accounting voucher window.
TEST_F(VchChoiceEntryWindows, TheChosenVoucherOfEachTypeOpensInItsOwnEntryWindow)
{
    std::vector<VoucherTypeWindow> cases = EveryVoucherTypeWindow();
    cases.push_back({7, "frmTransVoucherAdd"});
    cases.push_back({25, "frmTransVoucherAdd"});
    QStringList names;
    for (const char* name : kEntryWindows)
        names << QString::fromLatin1(name);
    WindowsOpened entries(names);
    qint32 code = 500;
    for (const VoucherTypeWindow& c : cases) {
        ++code;
        SCOPED_TRACE(c.type);
        vceStore(c.type, code);
        const size_t before = entries.opened.size();
        MessageScript told;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* number = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                ASSERT_NE(number, nullptr);
                number->setFocus();
                number->clear();
                QTest::keyClicks(number, QString::number(code));
                QTest::keyClick(number, Qt::Key_Return);
                EXPECT_TRUE(QTest::qWaitFor([&] { return entries.opened.size() > before; }));
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == w; }));
                QTest::keyClick(number, Qt::Key_Escape);
                QTest::keyClick(number, Qt::Key_Escape);
            }});
            QVariantMap properties{{QStringLiteral("FormType"), c.type}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
        }
        const bool known = c.type != 7 && c.type != 25;
        EXPECT_EQ(told.texts(), known ? QStringList() : QStringList{"Invalid Value"});
        ASSERT_EQ(entries.opened.size(), before + 1);
        ExpectOpenedOn(entries.opened.back(), c, code);
    }
}

} // namespace
