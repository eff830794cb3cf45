#pragma once
// The dealer's day (tests/support/DealerDayFixture.h) in a company made on the main window and
// opened again from Company > Select Company, as the user opens it.
#include "MainWindowFixture.h"
#include "support/DealerDayFixture.h"

#include <functional>

class DealerDayCompanyTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }

    // A company for the year from 1 April 2007 (its books from `booksFrom`) with the day written
    // into it: its features first, kept in its settings and applied to the menus as their
    // windows' save applies them (the vouchers they allow follow), then its masters and
    // vouchers, every price by `priceScale`, and what `more` writes after them. The company is
    // closed and opened again with the day in it, its working day 30-04-2007.
    void openDealerDay(const QString& booksFrom, double priceScale = 1,
                       const std::function<void(DealerDayData&)>& more = {})
    {
        {
            MessageScript answers({0, 0});
            createCompany(QStringLiteral("Shree Traders"), QStringLiteral("Owner"), QStringLiteral("own#1"),
                          QStringLiteral("01/04/2007"), booksFrom);
        }
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        DealerDayData day(*company, *hub().CompanyConnection(), priceScale);
        day.DayFeatures();
        day.KeepFeatures();
        for (const char* settings : {"objConfigInventory", "objConfigAccount", "objConfigInvLabel"})
            modGloble::ApplySavedSettings(QString::fromLatin1(settings));
        day.DayMasters();
        day.DayVouchers();
        if (more)
            more(day);
        key(1, Qt::Key_Q);
        ASSERT_FALSE(main->CompanyOpen());
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        ASSERT_TRUE(company->ConfigInventory()->MaintainMultiGodown());
        company->setCurrentDate(QStringLiteral("30/04/2007"));
        company->setLastVoucherDate(QStringLiteral("18/04/2007"));
    }
};
