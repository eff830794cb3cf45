#pragma once
#include "masters/MastersFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmDisplayInDate.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modReportKeys.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

const QDate Placeholder(1979, 7, 27);

// A report's property as text, a flag the report keeps as a bool read the way the screen
// hands it on (-1 for yes, 0 for no).
inline QString shownAs(const QVariant& held, const QVariant& handed)
{
    if (held.typeId() == QMetaType::Bool && handed.typeId() != QMetaType::Bool)
        return QString::number(held.toBool() ? -1 : 0);
    return held.toString();
}

// A company of the year from 1 April 2007, working on 31 March 2008, whose last voucher is of
// 15 February 2008; a party "Ramesh Traders" (alias "RT") under Sundry Debtors, a bank account
// and a sales series "Counter".
class DisplayInDateTest : public MastersTest
{
public:
    void SetUp() override
    {
        MastersTest::SetUp();
        company->setCurrentDate(QStringLiteral("31/03/2008"));
        company->setLastVoucherDate(QStringLiteral("15/02/2008"));
        addMaster(Party, 2, QStringLiteral("Ramesh Traders"), 27, QStringLiteral("RT"));
        addMaster(BankAccount, 2, QStringLiteral("State Bank"), 1);
        addMaster(SubGroup, 1, QStringLiteral("City Parties"), 27);
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 21, 'Counter', 9, 0)",
                     {Series});
        modGloble::setModalResultText(QString());
        setSeries(false);
        setMultiGodown(false);
    }
    void TearDown() override
    {
        window.reset();
        MastersTest::TearDown();
    }

    void setSeries(bool on) { company->ConfigAccount()->setMaintainVoucherSeries(on); }
    void setMultiGodown(bool on) { company->ConfigInventory()->setMaintainMultiGodown(on); }

    // The screen for a key, shown and active.
    frmDisplayInDate& open(const QString& key, const QString& heading = QString())
    {
        window = std::make_unique<frmDisplayInDate>();
        window->setDisplayForm(key);
        if (!heading.isEmpty())
            window->setFormHeadding(heading);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    SmartTextBox* text(int row) const { return window->txtSmartText(row); }
    SmartTextBox* combo(int index) const { return window->txtSmartCombo(index); }
    int top(QWidget* control) const { return window->TwipsOf(control).top(); }
    QDate date(int row) const { return modEntryFunction::TextBox_Get(*text(row)).toDate(); }
    // Picks the row showing the text in pick list 3 (or 4), as typing and leaving it would.
    void choose(const QString& shown, int index = 3)
    {
        combo(index)->setFocus();
        modEntryFunction::DataCombo_Let(*combo(index), *window->vsfSmartCombo(index), shown);
    }
    // The user back on the screen (a report or a message closed over it) presses F12.
    void show()
    {
        activate();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_F12);
    }
    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    static constexpr qint32 Party = 9001;
    static constexpr qint32 BankAccount = 9002;
    static constexpr qint32 SubGroup = 9003;
    static constexpr qint32 Series = 9004;
    std::unique_ptr<frmDisplayInDate> window;
};

