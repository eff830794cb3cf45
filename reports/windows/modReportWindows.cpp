#include "modReportWindows.h"

#include "clsDisplayAccBooks.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayAccountSummary.h"
#include "frmDisplayAnalysis.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayDepreciation.h"
#include "frmDisplayInDate.h"
#include "frmDisplayInventoryBooks.h"
#include "frmDisplayIntrest.h"
#include "frmDisplayInventorySummary.h"
#include "frmDisplayMISReport.h"
#include "frmDisplayOrderReport.h"
#include "frmDisplayOutstanding.h"
#include "frmDisplayProductAnalysis.h"
#include "frmDisplaySalesManSummary.h"
#include "frmDisplayStockStatus.h"
#include "frmDisplayStockSummary.h"
#include "frmDisplaySalesTax.h"
#include "frmDisplayExiseReports.h"
#include "frmDisplayTrialBalance.h"
#include "frmDisplayVATReport.h"
#include "frmDisplayVoucher.h"
#include "frmOptionsSalePurcAnal.h"
#include "frmUserPassword.h"

#include <QApplication>

namespace modReportWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmDisplayInDate"), &frmDisplayInDate::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAccountBooks"), &frmDisplayAccountBooks::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAccountSummary"), &frmDisplayAccountSummary::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayTrialBalance"), &frmDisplayTrialBalance::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayBalanceSheet"), &frmDisplayBalanceSheet::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayDepreciation"), &frmDisplayDepreciation::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayOutstanding"), &frmDisplayOutstanding::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayInventoryBooks"), &frmDisplayInventoryBooks::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayStockStatus"), &frmDisplayStockStatus::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayInventorySummary"), &frmDisplayInventorySummary::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayIntrest"), &frmDisplayIntrest::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayVoucher"), &frmDisplayVoucher::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayBankStatment"), &frmDisplayBankStatment::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayVATReport"), &frmDisplayVATReport::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayProductAnalysis"), &frmDisplayProductAnalysis::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplaySalesManSummary"), &frmDisplaySalesManSummary::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayStockSummary"), &frmDisplayStockSummary::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayMISReport"), &frmDisplayMISReport::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayOrderReport"), &frmDisplayOrderReport::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplaySalesTax"), &frmDisplaySalesTax::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayExiseReports"), &frmDisplayExiseReports::Create);
    clsWindowOpener::Register(QStringLiteral("frmDisplayAnalysis"), &frmDisplayAnalysis::Create);
    clsWindowOpener::Register(QStringLiteral("frmOptionsSalePurcAnal"), &frmOptionsSalePurcAnal::Create);
    // A user with a delete password gives it before the books delete a voucher.
    clsDisplayAccBooks::setDeletePasswordPrompt([](const QString& stored) {
        QWidget* owner = QApplication::activeModalWidget();
        return frmUserPassword::AskPassword(frmUserPassword::DeletePrompt, stored,
                                            owner ? owner : QApplication::activeWindow());
    });
}

} // namespace modReportWindows
