/*
 * Points the hub's number texts and constants, the voucher features and typed entry's settings at
 * one company through callbacks that query it on each call. One static record holds the wired
 * company and hub, so Install first clears the previous process-wide parts, and Remove and Forget
 * undo them through the same two helpers. ReadField serves the constants' callback and turns a
 * textual criterion into a bound query.
 */
#include "clsCompanyServices.h"

#include "clsCompany.h"
#include "clsCompanyEntrySettings.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "modVoucherType.h"

#include <QRegularExpression>
#include <memory>

namespace {

struct Wiring
{
    // Company and hub are borrowed pointers; only the entry settings are owned here.
    const clsCompany* company = nullptr;
    clsDataManager* hub = nullptr;
    std::unique_ptr<clsCompanyEntrySettings> entrySettings;
};

Wiring& wiring()
{
    static Wiring w;
    return w;
}

// Accepts "Trans1" but not an empty name, "2Trans" or "Trans 1".
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

void dropHubSources(clsDataManager& hub)
{
    hub.String1().setQtyDecimalPlaceSource(nullptr);
    hub.Constants().setFieldLookup(nullptr);
    if (wiring().hub == &hub)
        wiring().hub = nullptr;
}

void dropProcessWide()
{
    Wiring& w = wiring();
    // Settings that something else has installed since stay in place. Ours are uninstalled before
    // the reset below, which would otherwise leave Current on a destroyed object.
    if (w.entrySettings && &clsEntrySettings::Current() == w.entrySettings.get())
        clsEntrySettings::Install(nullptr);
    w.entrySettings.reset();
    if (w.company)
        modGloble::SetVoucherFeatureSource(nullptr);
    w.company = nullptr;
}

} // namespace

void clsCompanyServices::Install(clsDataManager& hub, const clsCompany& company)
{
    // The callbacks keep this pointer, so the company must outlive them or be passed to Forget
    // first.
    const clsCompany* c = &company;
    hub.String1().setQtyDecimalPlaceSource([c] {
        const auto inventory = c->ConfigInventory();
        return inventory ? inventory->QtyDecimalPlace() : 0;
    });
    clsDataManager* h = &hub;
    // The connection is fetched at each look-up, so one opened or replaced later is used.
    hub.Constants().setFieldLookup([h](const QString& table, const QString& field, const QString& criterion) {
        return ReadField(h->CompanyConnection(), table, field, criterion);
    });

    // Must precede the assignments below, since it clears the recorded company.
    dropProcessWide();
    Wiring& w = wiring();
    w.company = c;
    w.hub = h;
    modGloble::SetVoucherFeatureSource([c] {
        modGloble::VoucherFeatures features;
        if (const auto inventory = c->ConfigInventory()) {
            features.OrderProcessing = inventory->OrderProcessing();
            features.EnableReturnGoods = inventory->EnableReturnGoods();
            features.MaintainMultiGodown = inventory->MaintainMultiGodown();
            features.EnableProduction = inventory->EnableProduction();
        }
        // Without account settings these two features keep their default values.
        if (const auto account = c->ConfigAccount()) {
            features.DebitCreditNotes = account->DebitCreditNotes();
            features.MaintainSalesPurchType = account->MaintainSalesPurchType();
        }
        return features;
    });
    w.entrySettings = std::make_unique<clsCompanyEntrySettings>(company);
    clsEntrySettings::Install(w.entrySettings.get());
}

void clsCompanyServices::Remove(clsDataManager& hub)
{
    dropHubSources(hub);
    dropProcessWide();
}

void clsCompanyServices::Forget(const clsCompany& company)
{
    Wiring& w = wiring();
    // A company that isn't the wired one leaves the wiring alone.
    if (w.company != &company)
        return;
    // The hub may have gone before the company; only the one still installed is touched.
    if (w.hub && HasDataManager() && &DataManager() == w.hub)
        dropHubSources(*w.hub);
    w.hub = nullptr;
    dropProcessWide();
}

QVariant clsCompanyServices::ReadField(dbConnection* connection, const QString& table, const QString& field,
                                       const QString& criterion)
{
    // Groups: column, whole number, quoted text. "Code = -5" binds -5 and "Name = 'It''s'" binds
    // It's; "Code = 1.5" or two joined conditions don't match.
    static const QRegularExpression comparison(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(?:(-?\\d+)|'((?:[^']|'')*)')\\s*$"));
    if (!connection || !isPlainName(table) || !isPlainName(field))
        return QVariant();
    const QRegularExpressionMatch m = comparison.match(criterion);
    if (!m.hasMatch())
        return QVariant();
    // An empty quoted text leaves group 2 empty too, so it binds as empty text.
    const QVariant value = m.capturedLength(2) > 0 ? QVariant(m.captured(2).toLongLong())
                                                   : QVariant(m.captured(3).replace(QStringLiteral("''"), QStringLiteral("'")));
    // Placeholders can't stand for identifiers, so the names are concatenated, hence the pattern
    // checks above.
    return connection->scalar(QStringLiteral("Select ") + field + QStringLiteral(" From ") + table +
                                  QStringLiteral(" Where ") + m.captured(1) + QStringLiteral(" = ?"),
                              {value});
}
