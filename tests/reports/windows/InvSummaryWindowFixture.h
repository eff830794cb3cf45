/*
 * Lets tests open the inventory summary window on prepared books, send keys to its grid and read
 * its labels and cells as text. A test calls open() first, because grid(), label() and press() use
 * the window it creates.
 */
#pragma once
#include "reports/InvSummaryFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "frmDisplayInventorySummary.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

// The inventory summary window on the inventory summary company, opened with its kind and
// properties as an opener gives them; quantities at two decimals.
class InvSummaryWindowFixture : public InvSummaryCompany
{
protected:
    void SetUp() override
    {
        InvSummaryCompany::SetUp();
        modReportWindows::Register();
        company->ConfigInventory()->setQtyDecimalPlace(2);
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture takes the company down.
        window.reset();
        InvSummaryCompany::TearDown();
    }
    frmDisplayInventorySummary& open(int kind, const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplayInventorySummary>();
        window->setProperty("FormType", kind);
        // The extra properties are set after FormType and before the window is shown, so an entry
        // named FormType would replace kind.
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->lblLabel(i)->text(); }
    // Row 0 gives the headings. Empty cells are kept, so the list has one entry per column.
    QStringList gridRow(int r) const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            out << grid().TextMatrix(r, c);
        return out;
    }
    // The texts of a column below the headings.
    QStringList gridColumn(int c) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, c);
        return out;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }

    std::unique_ptr<frmDisplayInventorySummary> window;
};
