#pragma once
#include "reports/BooksFixture.h"
#include "support/WindowKeys.h"

#include "VSFlexGrid.h"
#include "frmDisplayOutstanding.h"
#include "modReportWindows.h"

#include <QApplication>
#include <QTest>
#include <memory>

// The outstanding window on the books company (year from 1 April 2007), opened with the
// properties an opener gives it, with the report windows registered as the program does.
class OutstandingWindowTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
    }
    void TearDown() override
    {
        window.reset();
        BooksTest::TearDown();
    }
    // An opening balance of the year (a debit negative).
    void openingOf(qint32 account, double amount)
    {
        db().execute(
            "INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
            {account, amount});
    }
    frmDisplayOutstanding& open(const QVariantMap& properties)
    {
        window = std::make_unique<frmDisplayOutstanding>();
        for (auto it = properties.begin(); it != properties.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }

    std::unique_ptr<frmDisplayOutstanding> window;
};
