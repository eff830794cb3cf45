#pragma once
#include "reports/BooksFixture.h"
#include "support/WindowKeys.h"

#include "VSFlexGrid.h"
#include "frmDisplayAccountSummary.h"
#include "modReportWindows.h"

#include <QApplication>
#include <QTest>
#include <memory>

// The summary window on a company of the year from 1 April 2007: Ram Lal (under Sundry
// Debtors) sold 1,000 on 5 June, returning 200 the same day and paying 300 on 2 July; rent of
// 250 paid in cash on 20 June. A summary opens as its openers open it: the parameters by name,
// then shown.
class AccSummaryFixture : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        partyAndRentVouchers();
        modReportWindows::Register();
    }
    void TearDown() override
    {
        window.reset();
        BooksTest::TearDown();
    }
    frmDisplayAccountSummary& open(int formType, qint32 account,
                                   const QList<std::pair<const char*, QVariant>>& more = {})
    {
        window = std::make_unique<frmDisplayAccountSummary>();
        window->setProperty("FormType", formType);
        window->setProperty("AccountCode", account);
        window->setProperty("AccountName", db().scalar("SELECT Name FROM Master WHERE Code = ?", {account}));
        for (const auto& [name, value] : more)
            window->setProperty(name, value);
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString cell(int row, int col) const { return grid().TextMatrix(row, col); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&grid(), key, mods); }

    std::unique_ptr<frmDisplayAccountSummary> window;
};
