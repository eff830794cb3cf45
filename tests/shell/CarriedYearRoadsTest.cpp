// Every road that changes the vouchers of a year whose balances were carried into the next year
// tells the user once the change is done and offers the carry forward again; Yes, with the super
// user's password, carries again, so that the next year opens on the balances the year really
// closes with.
#include "TallyImportWindow.h"
#include "support/EveryRow.h"
#include "support/PausePoints.h"
#include "support/WindowKeys.h"

#include "clsBalanceBooks.h"
#include "clsDisplayBalanceSheet.h"
#include "clsMasterAccount.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayVoucher.h"
#include "frmHouseDisplay.h"
#include "frmMasterAccountAdd.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilityMargeMaster.h"
#include "ui/VSFlexGrid.h"

#include <QPushButton>
#include <functional>

namespace {

using namespace WindowKeys;

constexpr int kSalesReturn = 3, kReceipt = 14, kContra = 15, kJournal = 16, kPayment = 19;
constexpr qint32 kKept = 9001, kChanged = 9002;

const QString kOffer = QStringLiteral(
    "This year's balances were carried forward to the next year before this change.\r\n"
    "The next year's opening balances must be carried forward again.\r\nBalance C/F to Next Year now ???");
const QString kStock = QStringLiteral("Stock Transfer to Next Year ???");

// The year's vouchers, on the working year's days: voucher 1, a payment kept throughout, and
// voucher 7 of the kind the road works on; each pays Mumbai Mills 3,000.00 and Bombay Mills
// 2,000.00 out of State Bank (debits below zero). Both carried, the next year opens with Mumbai
// Mills at -6,000.00 and State Bank at 10,000.00; without voucher 7, at -3,000.00 and 5,000.00.
class CarriedYearRoadsTest : public TallyImportWindowTest
{
protected:
    void SetUp() override
    {
        TallyImportWindowTest::SetUp();
        // What the program installs at start-up: the balance books and the year's profit.
        InstallMasters(hub());
        clsDisplayBalanceSheet::InstallYearEndProfit();
        // Returns of goods kept, their registers in the menus.
        company->ConfigInventory()->setEnableReturnGoods(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        mumbai = account("Mumbai Mills", "Sundry Creditors");
        bombay = account("Bombay Mills", "Sundry Creditors");
        bank = account("State Bank", "Bank Accounts");
        // The next year, made as the menu makes it: the balances carried, not the stock.
        MessageScript answers({0, 1});
        ModalDriver driver({ownersPassword()});
        main->mnuChangeFinYear_Click(QStringLiteral("NEW_2027"));
        main->mnuChangeFinYear_Click(QStringLiteral("2026"));
        ASSERT_EQ(company->CurrentYear(), "2026");
    }
    qint32 account(const char* name, const char* groupName)
    {
        clsMasterAccount a;
        a.setOperationMode(1);
        a.setName1(QString::fromLatin1(name));
        a.setPrintName(QString::fromLatin1(name));
        a.setParentGrpCode(db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = ?",
                                       {QString::fromLatin1(groupName)})
                               .toLongLong());
        EXPECT_TRUE(a.Save()) << name;
        return qint32(a.Code());
    }
    static ModalDriver::Step ownersPassword()
    {
        return [](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            type(w, "txtSmartText_0", QStringLiteral("own#1"));
            pressKey(w, Qt::Key_Return);
        };
    }
    QDate day(int d) const { return QDate(company->FinYearFrom().year(), 4, d); }
    void voucher(qint32 code, int vchType, const char* number, const QDate& date)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Stamp) "
                     "VALUES (?, ?, ?, ?, ?, ?, 1)",
                     {code, vchType, date, number, QString::fromLatin1(number).toInt(), mumbai});
        int sr = 0;
        for (const auto& [account, value] : {std::pair{mumbai, -3000}, std::pair{bombay, -2000}, std::pair{bank, 5000}})
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                         "CM2, CM3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 3)",
                         {code, vchType, date, number, ++sr, account, value, account == bank ? mumbai : bank});
    }
    // The year as the road finds it: both vouchers stored, the books written from them and the
    // balances carried into the next year.
    void carriedYear(int changedType)
    {
        for (const char* table : {"Trans1", "Trans2", "Trans3"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        voucher(kKept, kPayment, "1", day(10));
        voucher(kChanged, changedType, "7", day(12));
        ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
        MessageScript stockToo({1});
        ASSERT_TRUE(clsBalanceBooks().CreateNewYearBooks(2027, true, false));
        ASSERT_EQ(opening(mumbai), -6000);
        ASSERT_EQ(opening(bank), 10000);
    }
    double opening(qint32 code)
    {
        return db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S1 = '2027' AND S2 = 'OPBAL'", {code})
            .toDouble();
    }
    // The grid row of the changed voucher.
    static int changedRow(frmReportWindow& window)
    {
        VSFlexGrid& grid = *window.Grid();
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (const clsReportRow* line = window.ReportRow(r); line && line->VchCode() == kChanged)
                return r;
        return -1;
    }
    // A report window opened as its menu item opens it; `keys` act on the changed voucher's row,
    // Esc closes it. `more` takes the windows the keys open.
    void onReport(const char* window, QVariantMap properties, const std::function<void(VSFlexGrid&)>& keys,
                  std::vector<ModalDriver::Step> more)
    {
        std::vector<ModalDriver::Step> steps{onChangedRow(keys)};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalDriver driver(steps);
        EXPECT_TRUE(clsWindowOpener::Open(QString::fromLatin1(window), properties, main.get()));
    }
    // The same on a report of the Display menu, its period typed in its options.
    void onMenuReport(const char* submenu, int item, const std::function<void(VSFlexGrid&)>& keys,
                      std::vector<ModalDriver::Step> more)
    {
        const QString date = day(12).toString(QStringLiteral("dd/MM/yyyy"));
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
                                                 type(w, "txtSmartText_0", date);
                                                 type(w, "txtSmartText_1", date);
                                                 pressKey(w, Qt::Key_F12);
                                                 pressEscTwice(w);
                                             },
                                             onChangedRow(keys)};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalDriver driver(steps);
        main->MenuClick(QString::fromLatin1(submenu), item);
    }
    static ModalDriver::Step onChangedRow(const std::function<void(VSFlexGrid&)>& keys)
    {
        return [keys](QWidget* w) {
            auto* report = qobject_cast<frmReportWindow*>(w);
            ASSERT_NE(report, nullptr) << w->objectName().toStdString();
            const int row = changedRow(*report);
            ASSERT_GE(row, 1);
            report->Grid()->Select(row, 0);
            report->Grid()->setFocus();
            keys(*report->Grid());
            QTest::keyClick(report->Grid(), Qt::Key_Escape);
        };
    }
    static std::function<void(VSFlexGrid&)> press(Qt::KeyboardModifiers modifiers)
    {
        return [modifiers](VSFlexGrid& grid) { QTest::keyClick(&grid, Qt::Key_D, modifiers); };
    }
    QVariantMap period(int formType, std::initializer_list<std::pair<const char*, QVariant>> more = {}) const
    {
        QVariantMap properties{{QStringLiteral("FormType"), formType},
                               {QStringLiteral("StartingDate"), day(12)},
                               {QStringLiteral("EndingDate"), day(12)}};
        for (const auto& [name, value] : more)
            properties.insert(QString::fromLatin1(name), value);
        return properties;
    }
    // The changed voucher in its entry window, opened as a list opens it to modify it.
    void inEntryWindow(int vchType, const std::function<void(frmTransVoucherAdd&)>& keys,
                       std::vector<ModalDriver::Step> more)
    {
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            auto* entry = qobject_cast<frmTransVoucherAdd*>(w);
            ASSERT_NE(entry, nullptr) << w->objectName().toStdString();
            keys(*entry);
            if (entry->isVisible())
                pressEscTwice(entry);
        }};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalDriver driver(steps);
        QVariantMap properties{{QStringLiteral("FormType"), vchType},
                               {QStringLiteral("InvoiceCode"), kChanged},
                               {QStringLiteral("SubForm"), true}};
        clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, main.get());
    }

    qint32 mumbai = 0, bombay = 0, bank = 0;
};

TEST_F(CarriedYearRoadsTest, EveryRoadThatChangesACarriedYearOffersToCarryAgainAndYesCarriesIt)
{
    const QStringList yes{kOffer, kStock};
    struct Road
    {
        const char* name;
        int changedType;
        // Runs the road with the carry's password box after the road's own windows; the answers
        // the road's own questions take come first, then Yes to the offer and No to the stock.
        std::function<void(const std::vector<ModalDriver::Step>& carry)> go;
        std::vector<int> ownAnswers;
        QStringList told; // what the road tells before the offer
        double mumbaiOpens, bankOpens;
    };
    const auto list = [&](int vchType, Qt::KeyboardModifiers modifiers) {
        return [=, this](const std::vector<ModalDriver::Step>& carry) {
            onReport("frmDisplayVoucher", period(vchType), press(modifiers), carry);
        };
    };
    const auto books = [&](int formType, std::initializer_list<std::pair<const char*, QVariant>> more) {
        QVariantMap properties = period(formType, more);
        return [=, this](const std::vector<ModalDriver::Step>& carry) {
            onReport("frmDisplayAccountBooks", properties, press(Qt::AltModifier), carry);
        };
    };
    const Road roads[] = {
        {"the receipt list's Alt+D", kReceipt, list(kReceipt, Qt::AltModifier), {0}, {"Do You Want Delete Voucher ???"},
         -3000, 5000},
        {"the payment list's Ctrl+D", kPayment, list(kPayment, Qt::ControlModifier), {0},
         {"Do You Want Delete Voucher ???"}, -3000, 5000},
        {"the journal list's Alt+D", kJournal, list(kJournal, Qt::AltModifier), {0}, {"Do You Want Delete Voucher ???"},
         -3000, 5000},
        {"the contra list's Ctrl+D", kContra, list(kContra, Qt::ControlModifier), {0},
         {"Do You Want Delete Voucher ???"}, -3000, 5000},
        {"the sales return list's Alt+D", kSalesReturn, list(kSalesReturn, Qt::AltModifier), {0},
         {"Do You Want Delete Voucher ???"}, -3000, 5000},
        {"the day book's Alt+D", kPayment, books(1, {}), {0}, {"Delete Voucher ???\r\nPayment No. 7 Dated 12-04-2026"},
         -3000, 5000},
        {"the bank's ledger's Alt+D", kPayment, books(2, {{"AccountCode", bank}}), {0},
         {"Delete Voucher ???\r\nPayment No. 7 Dated 12-04-2026"}, -3000, 5000},
        {"the sales return register's Alt+D", kSalesReturn, 
         [&](const std::vector<ModalDriver::Step>& carry) {
             onMenuReport("mnuDisplayAccBook", 61, press(Qt::AltModifier), carry);
         },
         {0}, {"Delete Voucher ???\r\nSales Return No. 7 Dated 12-04-2026"}, -3000, 5000},
        {"the entry window's save", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             inEntryWindow(kPayment, [](frmTransVoucherAdd&) { PressAtFocus(Qt::Key_F12); }, carry);
         },
         {0, 1}, {"Voucher Successfully Modified", "Do You Want Print Now ???"}, -6000, 10000},
        {"the entry window's delete", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             inEntryWindow(
                 kPayment, [](frmTransVoucherAdd& w) { w.findChild<QPushButton*>("cmdSmartButton_1")->click(); },
                 carry);
         },
         {0, 0}, {"Are You Want Delete\r\nThis Voucher ???", "Voucher Successfully Deleted"}, -3000, 5000},
        {"House-Keeping's renumbering", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             std::vector<ModalDriver::Step> steps{[](QWidget* w) {
                                                      qobject_cast<frmHouseDisplay*>(w)->StartButton()->click();
                                                      QTest::keyClick(w, Qt::Key_Escape);
                                                  },
                                                  ownersPassword()};
             steps.insert(steps.end(), carry.begin(), carry.end());
             ModalDriver driver(steps);
             QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("VOUCHER_REORDER")},
                                    {QStringLiteral("SeriesCode"), kPayment},
                                    {QStringLiteral("SeriesName"), QStringLiteral("Payment")},
                                    {QStringLiteral("StartingNumber"), 1}};
             clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
         },
         {0}, {"1 Vouchers Renumbered"}, -6000, 10000},
        // An opening changed is a change of the year as a vouchers' is: Mumbai Mills opening
        // with 1,000.00 Debit closes, and the next year opens, with 1,000.00 more owed to it.
        {"the account window's opening balance", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             std::vector<ModalDriver::Step> steps{[](QWidget* w) {
                 auto* window = qobject_cast<frmMasterAccountAdd*>(w);
                 ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                 Retype(window->Text(frmMasterAccountAdd::OpeningBalance), QStringLiteral("1000"));
                 Retype(window->Text(frmMasterAccountAdd::DrCr), QStringLiteral("d"));
                 QTest::keyClick(window->Text(frmMasterAccountAdd::DrCr), Qt::Key_F12);
             },
                                                  [](QWidget* w) {
                                                      EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                                      pressKey(w, Qt::Key_F12);
                                                  }};
             steps.insert(steps.end(), carry.begin(), carry.end());
             ModalDriver driver(steps);
             QVariantMap properties{{QStringLiteral("Code"), mumbai}, {QStringLiteral("Name1"), QStringLiteral("Mumbai Mills")}};
             clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get());
             // The next roads start from no opening of the account again.
             db().execute("UPDATE Trans21 SET D1 = 0, D14 = D14 + 1000 WHERE MasterCode = ? AND S1 = ? AND S2 = 'OPBAL'",
                          {mumbai, company->CurrentYear()});
             db().execute("UPDATE Master SET D1 = 0 WHERE Code = ?", {mumbai});
         },
         {0}, {"Master Successfully Modified"}, -7000, 10000},
        // House-Keeping's update of an item's opening quantity to its lines by shade and size
        // (the stock is not carried here: the accounts' openings stay).
        {"House-Keeping's update of the opening quantities", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1, B11) "
                          "VALUES (9101, 6, 'Kurti', 201, '000201009101', 405, 0)");
             db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (9101, 0, 0, 1, 0, 5, ?)",
                          {company->CurrentYear()});
             std::vector<ModalDriver::Step> steps{[](QWidget* w) {
                 auto* house = qobject_cast<frmHouseDisplay*>(w);
                 ASSERT_NE(house, nullptr) << w->objectName().toStdString();
                 QTest::keyClick(house->Grid(), Qt::Key_F4);
                 house->StartButton()->click();
                 QTest::keyClick(w, Qt::Key_Escape);
             },
                                                  ownersPassword()};
             steps.insert(steps.end(), carry.begin(), carry.end());
             ModalDriver driver(steps);
             QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("OPENING_STOCK_QTY_DETAIL")}};
             clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
             db().execute("DELETE FROM Trans22");
             db().execute("DELETE FROM Trans21 WHERE MasterCode = 9101");
             db().execute("DELETE FROM Master WHERE Code = 9101");
         },
         {0}, {"1 Opening Quantities Updated"}, -6000, 10000},
        {"the Tally import of a payment", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             const QString path =
                 writeFile("PAYMENT.SDF", {TallyBookLine(day(15).toString("yyyyMMdd"), "Pymt", "9", "Mumbai Mills", "-1000.00"),
                                           TallyBookLine("", "", "", "State Bank", "1000.00")});
             importOpening(55, "Import Vouchers from Tally v4.5", path, "Ignore Duplicates", carry);
         },
         {0}, {}, -7000, 11000},
        {"merging Bombay Mills into Mumbai Mills", kPayment,
         [&](const std::vector<ModalDriver::Step>& carry) {
             std::vector<ModalDriver::Step> steps{[](QWidget* w) {
                 auto* merge = qobject_cast<frmUtilityMargeMaster*>(w);
                 ASSERT_NE(merge, nullptr) << w->objectName().toStdString();
                 for (const auto& [index, name] : {std::pair{0, "Bombay Mills"}, std::pair{1, "Mumbai Mills"}}) {
                     merge->Combo(index)->setFocus(Qt::TabFocusReason);
                     QApplication::processEvents();
                     TypeAtFocus(QString::fromLatin1(name));
                     PressAtFocus(Qt::Key_Return);
                 }
                 QTest::keyClick(merge->Combo(0), Qt::Key_F12);
                 pressEscTwice(w);
             }};
             steps.insert(steps.end(), carry.begin(), carry.end());
             ModalDriver driver(steps);
             QAction* item = main->MenuItem(QStringLiteral("mnuUtilMargeMaster"), 2);
             ASSERT_NE(item, nullptr);
             item->trigger();
         },
         {0, 0, 0},
         {"Do You Want Marge Masters ???", "No of Record Updated for Target : 2",
          "Source Master Successfully\r\nMarged With Target Master"},
         -10000, 10000},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        carriedYear(road.changedType);
        if (HasFatalFailure())
            return;
        std::vector<int> answers = road.ownAnswers;
        answers.insert(answers.end(), {0, 1});
        MessageScript script(answers);
        road.go({ownersPassword()});
        QStringList expected = road.told;
        expected << yes;
        QStringList texts = shown(script);
        // What the import tells of its file comes before the offer.
        if (road.told.isEmpty() && texts.size() > 2)
            texts = texts.mid(texts.size() - 2);
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(opening(mumbai), road.mumbaiOpens);
        EXPECT_EQ(opening(bank), road.bankOpens);
    }
}

// The offer is put once the change has been told, and Enter on it answers No: nothing is carried
// and no password is asked.
TEST_F(CarriedYearRoadsTest, EnterOnTheOfferAnswersNo)
{
    carriedYear(kReceipt);
    bool focusedNo = false;
    MessageScript script({0, MessageScript::RealWindow});
    onReport("frmDisplayVoucher", period(kReceipt), press(Qt::AltModifier), {[&](QWidget* box) {
                 EXPECT_EQ(box->objectName(), "frmMessageBox");
                 focusedNo = box->focusWidget() && box->focusWidget()->objectName() == "cmdButton_1";
                 PressAtFocus(Qt::Key_Return);
             }});
    EXPECT_EQ(shown(script), (QStringList{"Do You Want Delete Voucher ???", kOffer}));
    EXPECT_TRUE(focusedNo);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = ?", {kChanged}).toInt(), 0);
    EXPECT_EQ(opening(mumbai), -6000);
    EXPECT_EQ(opening(bank), 10000);
}

// The change and the carry it offers are two jobs, each one change: a receipt deleted from its
// list, Yes to the offer and to the stock, with another copy of the program (a process of its
// own) taking the company before the delete, between the two or after the carry. Each run ends
// with the receipt gone and the next year carried from the year without it, as undisturbed:
// the copy held at a job's start is asked of (Retry, once it has finished), never met half-way.
TEST_F(CarriedYearRoadsTest, WhereverAnotherCopyTakesTheCompanyTheChangeAndItsCarryAreEachWhole)
{
    db().setBusyTimeoutMs(100);
    const QString notCarried = clsDataManager::NothingChangedNotice(QStringLiteral("The Balances Were Not Carried Forward."));
    const auto job = PausePoints::Job{
        hub().DataPath(), [this] { carriedYear(kReceipt); }, [this] { return EveryRowRead(db()); },
        [&](const QStringList& told) {
            onReport("frmDisplayVoucher", period(kReceipt), press(Qt::AltModifier), {ownersPassword()});
            return told.contains(kOffer) && told.contains(kStock) && !told.contains(notCarried);
        }};
    EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 2: whole, done (1 lock messages)",
                                                    "held after commit 1 of 2: whole, done (1 lock messages)",
                                                    "held after commit 2 of 2: whole, done (0 lock messages)"}));
    // Whole: the receipt is gone and the next year opens without it, its stock carried too.
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = ?", {kChanged}).toInt(), 0);
    EXPECT_EQ(opening(mumbai), -3000);
    EXPECT_EQ(opening(bank), 5000);
}

} // namespace
