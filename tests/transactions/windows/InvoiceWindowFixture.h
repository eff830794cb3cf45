#pragma once
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsInvoiceCalculation.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace col = modInvoiceColumns;

// Cells of a grid row: column and text.
using Cells = std::initializer_list<std::pair<int, const char*>>;

// An invoice window of a company object (no database) whose settings a test sets: quantities
// with two decimals, amounts rounded to the paisa, separate discount and tax columns.
class InvoiceWindowTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        inventory().setQtyDecimalPlace(2);
        inventory().setSepDiscountColumn(true);
        entry().setRoundOffItemAmt(2);
        company->ConfigSalesTax()->setSepTaxColumn(true);
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Size"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Shade"));
    }

    void TearDown() override
    {
        window.reset();
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }

    // The window of a voucher type, laid out with the settings as they stand.
    frmTransInvAdd& Open(int formType = 9)
    {
        window = std::make_unique<frmTransInvAdd>();
        window->setFormType(formType);
        window->LayoutGrids();
        return *window;
    }

    clsConfigFeatureInventory& inventory() { return *company->ConfigInventory(); }
    clsConfigFeatureVoucherEntry& entry() { return *company->ConfigVoucherEntry(); }
    clsConfigFeatureInvoice& invoice() { return *window->InvoiceSettings(); }
    VSFlexGrid& items() { return window->ItemGrid(); }
    VSFlexGrid& sundries() { return window->SundryGrid(); }
    clsInvoiceCalculation& calc() { return window->Calculation(); }
    QString label(int index) { return window->Label(index)->text(); }

    void SetLine(int row, Cells cells)
    {
        for (const auto& [c, text] : cells)
            items().setTextMatrix(row, c, QString::fromUtf8(text));
    }
    // An item line with a name, a rate factor of 1 and the cells given.
    void Line(int row, Cells cells)
    {
        items().setTextMatrix(row, col::Item::ItemName, QStringLiteral("Item %1").arg(row));
        items().setTextMatrix(row, col::Item::RateFactor, QStringLiteral("1"));
        items().setTextMatrix(row, col::Item::InventoryCode, QStringLiteral("1"));
        SetLine(row, cells);
    }
    void Sundry(int row, Cells cells)
    {
        for (const auto& [c, text] : cells)
            sundries().setTextMatrix(row, c, QString::fromUtf8(text));
    }
    QString Cell(int row, int c) { return items().TextMatrix(row, c); }
    QString SundryCell(int row, int c) { return sundries().TextMatrix(row, c); }

    std::shared_ptr<clsCompany> company;
    std::unique_ptr<frmTransInvAdd> window;
};
