#pragma once
#include "../VatFixture.h"
#include "WindowKeys.h"

#include "frmDisplayVATReport.h"
#include "ui/VSFlexGrid.h"

#include <QVariant>
#include <memory>

// The VAT report window on the VAT registers' company, made and given its properties by name
// as the window opener does.
class VatWindowTest : public VatTest
{
protected:
    void TearDown() override
    {
        window.reset();
        VatTest::TearDown();
    }
    frmDisplayVATReport& vatOpen(const QString& key, const QString& heading, const QVariant& from = day(1),
                                 const QVariant& to = day(30))
    {
        window.reset(static_cast<frmDisplayVATReport*>(frmDisplayVATReport::Create(nullptr)));
        window->setProperty("FormType", key);
        window->setProperty("FormHeadder", heading);
        window->setProperty("StartingDate", from);
        window->setProperty("EndingDate", to);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }

    std::unique_ptr<frmDisplayVATReport> window;
};
