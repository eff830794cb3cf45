#include "frmHouseDisplay.h"
#include <utility>

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modVoucherPosting.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <QTimer>
#include <tuple>

namespace {

const char* kObject = "frmHouseDisplay";

QString DateTimeText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
}

QString DayText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

} // namespace

frmHouseDisplay::frmHouseDisplay(QWidget* owner) : frmListWindow(owner, kObject)
{
    Grid()->setFixedCols(0);
    resize(760, 480);
}

void frmHouseDisplay::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmHouseDisplay"), &frmHouseDisplay::Create);
}

qint64 frmHouseDisplay::UseMinutes(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    const qint64 x = a.toSecsSinceEpoch() / 60;
    const qint64 y = b.toSecsSinceEpoch() / 60;
    return x < y ? y - x : x - y;
}

void frmHouseDisplay::showEvent(QShowEvent* event)
{
    frmListWindow::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (!CheckFormType()) {
        // Told once the window is up; the window then closes, as there is nothing to show. The
        // lists of the house-keeping this window does not hold yet say so, not "Invalid Value".
        static const std::pair<const char*, const char*> notYet[] = {
            {"NO_SOLE_FOUND", "No Sole Number"},
            {"OPENING_STOCK_QTY_DETAIL", "Op.Stock Qty & Detail"},
            {"CHECKING_BOOKS", "Checking Books Error"},
            {"VOUCHER_REORDER", "Voucher Re-Ordering"},
            {"UPDATE_DOC_REF", "Update Document Reference"}};
        QString caption;
        for (const auto& [key, name] : notYet)
            if (m_key == QLatin1String(key))
                caption = QString::fromLatin1(name);
        QTimer::singleShot(0, this, [this, caption] {
            if (caption.isEmpty())
                modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
            else
                modGloble::ShowMessage(clsWindowOpener::NotAvailableText(caption), clsInformation::IconWarning,
                                       clsInformation::StyleOk);
            reject();
        });
        return;
    }
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        ReLoadDisplayData();
    } catch (...) {
        HideBusy();
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("ReLoadDisplayData"));
        return;
    }
    HideBusy();
}

bool frmHouseDisplay::CheckFormType()
{
    const clsCompany* company = OpenCompany();
    if (company) {
        if (!m_startingDate.isValid())
            m_startingDate = company->FinYearFrom();
        if (!m_endingDate.isValid())
            m_endingDate = company->FinYearTo();
    }
    QString title;
    if (m_key == QLatin1String("USER_LOGIN_DETAIL")) {
        title = QStringLiteral("User LogIn LOG Detail");
        LayGrid(21, {{QStringLiteral("User Name"), 2600, flexAlignLeftCenter},
                     {QStringLiteral("Log In Date & Time"), 3100, flexAlignLeftCenter},
                     {QStringLiteral("Log Out Date & Time"), 3100, flexAlignLeftCenter},
                     {QStringLiteral("Time(Min.)"), 1400, flexAlignRightCenter}});
        setStatusMessage(QStringLiteral("F2=>Date Range "));
    } else if (m_key == QLatin1String("MISSING_VCH_DATE") || m_key == QLatin1String("MISSING_VCH_CODE")) {
        title = m_key == QLatin1String("MISSING_VCH_DATE") ? QStringLiteral("Missing Voucher Numbsers - By Date")
                                                           : QStringLiteral("Missing Voucher Numbsers - By Code");
        LayGrid(21, {{QStringLiteral("Missing Voucher Number"), 2600, flexAlignRightCenter},
                     {QStringLiteral("From Date"), 2000, flexAlignLeftCenter},
                     {QStringLiteral("To Date"), 2000, flexAlignLeftCenter}});
    } else {
        return false;
    }
    setWindowTitle(title);
    Label(0)->setText(title);
    return true;
}

void frmHouseDisplay::LayGrid(int rows, const std::vector<std::tuple<QString, int, int>>& columns)
{
    VSFlexGrid* grid = Grid();
    grid->setFixedRows(1);
    grid->setRows(rows);
    grid->setCols(int(columns.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [heading, width, alignment] = columns[size_t(c)];
        grid->setTextMatrix(0, c, heading);
        grid->setColWidth(c, width);
        grid->setColAlignment(c, alignment);
    }
}

void frmHouseDisplay::ReLoadDisplayData()
{
    dbConnection* db = modVoucherPosting::Connection();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return;
    if (m_key == QLatin1String("USER_LOGIN_DETAIL"))
        FillDisplayGrid(clsHouseDisplay::LoadUserLogIn(*db, m_startingDate, m_endingDate));
    else if (m_key == QLatin1String("MISSING_VCH_DATE"))
        FillDisplayGrid(clsHouseDisplay::LoadMissingVoucherDate(*db, m_seriesCode, m_startingDate, m_endingDate,
                                                                company->FinYearFrom(), company->FinYearTo()));
    else if (m_key == QLatin1String("MISSING_VCH_CODE"))
        FillDisplayGrid(clsHouseDisplay::LoadMissingVoucherCode(*db, m_seriesCode, m_startingNumber, m_endingNumber,
                                                                company->FinYearFrom(), company->FinYearTo()));
}

void frmHouseDisplay::FillDisplayGrid(const clsHouseDisplay::Rows& rows)
{
    VSFlexGrid* grid = Grid();
    grid->setRows(1);
    if (m_key == QLatin1String("MISSING_VCH_CODE")) {
        const QString from = m_startingNumber ? QStringLiteral("From  %1").arg(m_startingNumber)
                                              : QStringLiteral("From      Stating Voucher Number");
        const QString gap = m_startingNumber ? QStringLiteral("  To") : QStringLiteral("      To");
        const QString to = m_endingNumber ? QStringLiteral("%1  %2").arg(gap).arg(m_endingNumber)
                                          : gap + QStringLiteral("      Ending Voucher Number");
        Label(1)->setText(from + to);
    } else {
        Label(1)->setText(QStringLiteral("From %1 To %2").arg(DayText(m_startingDate), DayText(m_endingDate)));
    }
    qint64 total = 0;
    for (const clsHouseDisplayRow& r : rows) {
        if (m_key == QLatin1String("USER_LOGIN_DETAIL")) {
            const qint64 minutes = UseMinutes(r.LogIn, r.LogOut);
            total += minutes;
            grid->AddItem({r.UserName, DateTimeText(r.LogIn), DateTimeText(r.LogOut), QString::number(minutes)});
        } else {
            grid->AddItem({QString::number(r.UserCode), DayText(r.DateBefore), DayText(r.DateAfter)});
        }
    }
    if (m_key == QLatin1String("USER_LOGIN_DETAIL"))
        Label(5)->setText(QStringLiteral("No of Display Records : %1      Total Use Time In Min :  %2")
                              .arg(rows.size())
                              .arg(total));
    else
        Label(5)->setText(QStringLiteral("No of Display Records   : %1").arg(rows.size()));
    ShowFirstRow();
}
