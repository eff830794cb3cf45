#include "clsCompanyEntrySettings.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"

namespace {

template <typename Getter>
auto fromCompany(Getter get) -> decltype(get(std::declval<const clsCompany&>()))
{
    const clsCompany* company = OpenCompany();
    return company ? get(*company) : nullptr;
}

} // namespace

QString clsCompanyEntrySettings::CurrencyDecimalPlace() const
{
    const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); });
    return general ? general->CurrencyDecimalPlace() : clsEntrySettings::CurrencyDecimalPlace();
}

int clsCompanyEntrySettings::QtyDecimalPlace() const
{
    const auto inventory = fromCompany([](const clsCompany& c) { return c.ConfigInventory(); });
    return inventory ? inventory->QtyDecimalPlace() : clsEntrySettings::QtyDecimalPlace();
}

QString clsCompanyEntrySettings::FormatDisplayNumber() const
{
    const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); });
    return general ? general->FormatDisplayNumber() : clsEntrySettings::FormatDisplayNumber();
}

QString clsCompanyEntrySettings::DateFormat() const
{
    const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); });
    return general ? general->DateFormat() : clsEntrySettings::DateFormat();
}

void clsCompanyEntrySettings::setDateFormat(const QString& v)
{
    if (const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); }))
        general->setDateFormat(v);
    else
        clsEntrySettings::setDateFormat(v);
}

QString clsCompanyEntrySettings::DateSeperator() const
{
    const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); });
    return general ? general->DateSeperator() : clsEntrySettings::DateSeperator();
}

void clsCompanyEntrySettings::setDateSeperator(const QString& v)
{
    if (const auto general = fromCompany([](const clsCompany& c) { return c.ConfigGenral(); }))
        general->setDateSeperator(v);
    else
        clsEntrySettings::setDateSeperator(v);
}

bool clsCompanyEntrySettings::DisplayColMaster() const
{
    const auto entry = fromCompany([](const clsCompany& c) { return c.ConfigVoucherEntry(); });
    return entry ? entry->DisplayColMaster() : clsEntrySettings::DisplayColMaster();
}

QDate clsCompanyEntrySettings::FinYearFrom() const
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : clsEntrySettings::FinYearFrom();
}

QDate clsCompanyEntrySettings::FinYearTo() const
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearTo() : clsEntrySettings::FinYearTo();
}

QString clsCompanyEntrySettings::LastVoucherDate() const
{
    const clsCompany* company = OpenCompany();
    // Typed entry needs a date: a year without vouchers gives its last day.
    if (!company || company->LastVoucherDateText().isEmpty())
        return clsEntrySettings::LastVoucherDate();
    return company->LastVoucherDate();
}

QDate clsCompanyEntrySettings::LastVoucherDay() const
{
    const clsCompany* company = OpenCompany();
    return company ? company->LastVoucherDay() : clsEntrySettings::LastVoucherDay();
}
