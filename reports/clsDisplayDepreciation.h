#pragma once
#include <QString>
#include <functional>
#include <optional>

// The depreciation chart of the open company's fixed assets: each account under Fixed
// Assets with the depreciation figures stored on it and the debits (additions) and credits
// (removals) of its ledger in the working financial year. A loader hands the accounts over
// one at a time through its row event, with the account's figures in the object's own
// properties; the window works out the rest.
//
// An addition or removal that could not be read is empty (unavailable), never a number:
// the failure has been reported and the figure must not enter any sum.
class clsDisplayDepreciation
{
public:
    struct Events
    {
        std::function<void(double& dblPercent)> LoadingData;
        std::function<void()> Loaded;
        std::function<void()> DisplayDepreciationWDA;
        std::function<void()> DisplayDepreciationIncomeTax;
    };
    void setEvents(Events events) { m_events = std::move(events); }

    // ---- row properties ------------------------------------------------------------------
    double DepUpTo() const { return m_depUpTo; }
    double DepRate2() const { return m_depRate2; }
    double DepRate1() const { return m_depRate1; }
    const std::optional<double>& Removed() const { return m_removed; }
    const std::optional<double>& Additions2() const { return m_additions2; }
    const std::optional<double>& Additions1() const { return m_additions1; }
    double OpeningBalance() const { return m_openingBalance; }
    double GrossBlock() const { return m_grossBlock; }
    const QString& Name1() const { return m_name1; }

    // ---- loaders -------------------------------------------------------------------------
    // The Income Tax Act chart: opening value and the two half-year rates stored on the
    // account, additions of the first (April to September) and second half of the year.
    bool DisplayDepreciationIncomeTax();
    // The written-down-value chart: gross block, opening value, rate and depreciation up to
    // the year stored on the account, the year's additions.
    bool DisplayDepreciationWDA();

private:
    bool load(bool incomeTax);
    // Debits ("ADD") or credits ("REMOVE") of the account in half "1" or "2" of the working
    // year, or in the whole year for any other half; empty (reported) when unreadable.
    std::optional<double> GetBalance(qint32 lngAccountCode, const QString& strHalf, const QString& strKind);

    double m_depUpTo = 0;
    double m_depRate2 = 0;
    double m_depRate1 = 0;
    std::optional<double> m_removed = 0.0;
    std::optional<double> m_additions2 = 0.0;
    std::optional<double> m_additions1 = 0.0;
    double m_openingBalance = 0;
    double m_grossBlock = 0;
    QString m_name1;
    Events m_events;
};
