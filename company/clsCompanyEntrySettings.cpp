/*
 * Answers entry-setting queries from the company's configuration, falling back to the
 * clsEntrySettings base. The getters for formats, decimals and display look up their configuration
 * object at each call and keep no copy here, so a change in the configuration shows at the next
 * call. The financial year comes straight from the company, with no fallback.
 */
#include "clsCompanyEntrySettings.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"

clsCompanyEntrySettings::clsCompanyEntrySettings(const clsCompany& company) : m_company(company) {}

QString clsCompanyEntrySettings::CurrencyDecimalPlace() const
{
    // Null when the company has no general configuration; the base class's value then stands in.
    const auto general = m_company.ConfigGenral();
    return general ? general->CurrencyDecimalPlace() : clsEntrySettings::CurrencyDecimalPlace();
}

int clsCompanyEntrySettings::QtyDecimalPlace() const
{
    const auto inventory = m_company.ConfigInventory();
    return inventory ? inventory->QtyDecimalPlace() : clsEntrySettings::QtyDecimalPlace();
}

QString clsCompanyEntrySettings::FormatDisplayNumber() const
{
    const auto general = m_company.ConfigGenral();
    return general ? general->FormatDisplayNumber() : clsEntrySettings::FormatDisplayNumber();
}

QString clsCompanyEntrySettings::DateFormat() const
{
    const auto general = m_company.ConfigGenral();
    return general ? general->DateFormat() : clsEntrySettings::DateFormat();
}

void clsCompanyEntrySettings::setDateFormat(const QString& v)
{
    // Writes where DateFormat() reads, so the two must choose alike. A format set while there is
    // no general configuration goes to the base class, and the getter passes over it once a
    // configuration exists.
    if (const auto general = m_company.ConfigGenral())
        general->setDateFormat(v);
    else
        clsEntrySettings::setDateFormat(v);
}

QString clsCompanyEntrySettings::DateSeperator() const
{
    const auto general = m_company.ConfigGenral();
    return general ? general->DateSeperator() : clsEntrySettings::DateSeperator();
}

void clsCompanyEntrySettings::setDateSeperator(const QString& v)
{
    if (const auto general = m_company.ConfigGenral())
        general->setDateSeperator(v);
    else
        clsEntrySettings::setDateSeperator(v);
}

bool clsCompanyEntrySettings::DisplayColMaster() const
{
    // Tested apart from the general and inventory configurations: one may be missing while another
    // answers.
    const auto entry = m_company.ConfigVoucherEntry();
    return entry ? entry->DisplayColMaster() : clsEntrySettings::DisplayColMaster();
}

QDate clsCompanyEntrySettings::FinYearFrom() const
{
    return m_company.FinYearFrom();
}

QDate clsCompanyEntrySettings::FinYearTo() const
{
    return m_company.FinYearTo();
}

QString clsCompanyEntrySettings::LastVoucherDate() const
{
    // Typed entry needs a date: a year without vouchers gives its last day.
    if (m_company.LastVoucherDateText().isEmpty())
        return clsEntrySettings::LastVoucherDate();
    // Reached only when the company's voucher date text is not empty.
    return m_company.LastVoucherDate();
}
