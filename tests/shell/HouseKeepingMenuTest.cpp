#include <utility>
#include "MainWindowFixture.h"

#include "clsWindowOpener.h"
#include "clsError.h"
#include "support/AnotherCopy.h"
#include "support/EveryRow.h"
#include "support/PausePoints.h"
#include "clsBalanceBooks.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbRecordset.h"
#include "frmHouseDisplay.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "ui/VSFlexFormat.h"

#include <QPushButton>
#include <tuple>

#include <QLabel>
#include <QRegularExpression>

namespace {

class HouseKeepingMenuTest : public OpenCompanyTest
{
protected:
    // Sales vouchers (type 9) of the working year with a line each, numbered as given, on
    // successive days from 1 May; codes from 7001.
    void HkSales(const QStringList& numbers, const QStringList& refs = {})
    {
        const int y = company->FinYearFrom().year();
        for (int i = 0; i < numbers.size(); ++i) {
            const qint64 code = 7001 + i;
            const QDate date(y, 5, 1 + i);
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, RefNo) VALUES (?, 9, ?, ?, ?, ?)",
                         {code, date, numbers[i], numbers[i].toLongLong(),
                          i < refs.size() && !refs[i].isEmpty() ? QVariant(refs[i]) : QVariant()});
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber) VALUES (1, ?, 9, ?, ?, 1)",
                         {code, date, numbers[i]});
        }
    }
    // Every voucher's number in its header and line, its auto number and its reference.
    QStringList HkNumbers()
    {
        QStringList out;
        const auto rs = db().query("SELECT T1.VchNo, T1.AutoVchNo, T2.VchNo, T1.RefNo FROM Trans1 AS T1 INNER JOIN Trans2 "
                                   "AS T2 ON T2.VchCode = T1.VchCode ORDER BY T1.VchCode");
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1/%2/%3/%4").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2), rs->textValue(3));
        return out;
    }
    static ModalDriver::Step HkPassword(const QString& typed)
    {
        return [typed](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            type(w, "txtSmartText_0", typed);
            pressKey(w, Qt::Key_Return);
        };
    }
    static void HkStart(QWidget* w) { qobject_cast<frmHouseDisplay*>(w)->StartButton()->click(); }
    // The sales renumbered from number 1, started once the super user's password is given.
    void HkRenumberSales()
    {
        ModalDriver driver({[&](QWidget* w) {
                                HkStart(w);
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("own#1")});
        QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("VOUCHER_REORDER")},
                               {QStringLiteral("SeriesCode"), 9},
                               {QStringLiteral("SeriesName"), QStringLiteral("Sales")},
                               {QStringLiteral("StartingNumber"), 1}};
        clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
    }
    static void HkKey(QWidget* w, Qt::Key key) { QTest::keyClick(qobject_cast<frmHouseDisplay*>(w)->Grid(), key); }
    // The tick column's cells, "1" ticked and "0" not.
    static QString HkTicks(QWidget* w, int col)
    {
        VSFlexGrid* grid = qobject_cast<frmHouseDisplay*>(w)->Grid();
        QString ticks;
        for (int r = 1; r < grid->Rows(); ++r)
            ticks += VSFlexFormat::isTrue(grid->TextMatrix(r, col)) ? '1' : '0';
        return ticks;
    }
};

// What the house-keeping display shows: title, caption, the grid's rows and the footer.
struct HkShown
{
    QString title;
    QString caption;
    QStringList rows;
    QString footer;
};

HkShown HkRead(QWidget* w)
{
    HkShown s;
    auto* display = qobject_cast<frmHouseDisplay*>(w);
    if (!display)
        return s;
    s.title = display->windowTitle();
    s.caption = display->Label(1)->text();
    s.footer = display->Label(5)->text();
    VSFlexGrid* grid = display->Grid();
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        s.rows << cells.join('|');
    }
    return s;
}

// An item list of Administration > Masters > Item > Error Finding (its menu index): the list
// as it opens; Down `downs` times and Enter open the row's item, whose field is typed over and
// saved with F12; the list as it reloads, with the item under the cursor.
struct HkMended
{
    HkShown before;
    QString opened; // the item window's title and the item's name
    HkShown after;
    QString current;
};

HkMended HkMendItem(int menuIndex, int downs, const char* fieldName, const QString& typed, frmMain& main)
{
    HkMended m;
    ModalDriver driver({[&](QWidget* w) {
                            m.before = HkRead(w);
                            for (int i = 0; i < downs; ++i)
                                QTest::keyClick(qobject_cast<frmHouseDisplay*>(w)->Grid(), Qt::Key_Down);
                            QTest::keyClick(qobject_cast<frmHouseDisplay*>(w)->Grid(), Qt::Key_Return);
                            m.after = HkRead(w);
                            VSFlexGrid* grid = qobject_cast<frmHouseDisplay*>(w)->Grid();
                            m.current = grid->TextMatrix(grid->Row(), 1);
                            QTest::keyClick(w, Qt::Key_Escape);
                        },
                        [&](QWidget* w) {
                            m.opened = w->windowTitle() + ':' + field(w, "txtSmartText_0")->Text();
                            type(w, fieldName, typed);
                            pressKey(w, Qt::Key_F12);
                        }});
    main.MenuItem(QStringLiteral("mnuAdminMasterItemError"), menuIndex)->trigger();
    return m;
}

} // namespace

// House-Keeping > User LogIn Log lists the year's log-ins with their minutes, the last day
// whole, a log-in without a log-out at 0 minutes.
TEST_F(HouseKeepingMenuTest, LogInLogFromTheMenu)
{
    const int y = company->FinYearFrom().year();
    db().execute("DELETE FROM Login");
    const QString year = company->CurrentYear();
    db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (1, 1, 'Owner', ?, ?, ?)",
                 {year, QDateTime(QDate(y, 5, 1), QTime(10, 0, 59)), QDateTime(QDate(y, 5, 1), QTime(10, 1, 0))});
    db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (2, 1, 'Clerk', ?, ?, ?)",
                 {year, QDateTime(QDate(y + 1, 3, 31), QTime(23, 30)), QDateTime(QDate(y + 1, 4, 1), QTime(0, 15))});
    db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1) VALUES (3, 1, 'Owner', ?, ?)",
                 {year, QDateTime(QDate(y + 1, 4, 1), QTime(9, 0))});
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        QAction* item = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 1);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    EXPECT_EQ(seen.title, "User LogIn LOG Detail");
    EXPECT_EQ(seen.caption, QStringLiteral("From 01-Apr-%1 To 31-Mar-%2").arg(y).arg(y + 1));
    EXPECT_EQ(seen.rows, QStringList({QStringLiteral("Owner|01/05/%1 10:00:59 AM|01/05/%1 10:01:00 AM|1").arg(y),
                                      QStringLiteral("Clerk|31/03/%1 11:30:00 PM|01/04/%1 12:15:00 AM|45").arg(y + 1)}));
    EXPECT_EQ(seen.footer, "No of Display Records : 2      Total Use Time In Min :  46");
}

// Opened with the date fields' placeholder 27/07/1979 as its start and no end, the log-in log
// is the whole financial year's; a log-in into another year of the same file is not listed
// and its minutes are not counted.
TEST_F(HouseKeepingMenuTest, LogInLogOfThePlaceholderDateIsTheYearsOwn)
{
    const int y = company->FinYearFrom().year();
    db().execute("DELETE FROM Login");
    db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (1, 1, 'Owner', ?, ?, ?)",
                 {company->CurrentYear(), QDateTime(QDate(y, 4, 1), QTime(9, 0)), QDateTime(QDate(y, 4, 1), QTime(9, 10))});
    db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (2, 1, 'Other', 'Another Year', ?, ?)",
                 {QDateTime(QDate(y, 6, 1), QTime(9, 0)), QDateTime(QDate(y, 6, 1), QTime(11, 0))});
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), QStringLiteral("USER_LOGIN_DETAIL")},
                                                 {QStringLiteral("StartingDate"), QDate(1979, 7, 27)},
                                                 {QStringLiteral("EndingDate"), QDate()}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get()));
    }
    EXPECT_EQ(seen.caption, QStringLiteral("From 01-Apr-%1 To 31-Mar-%2").arg(y).arg(y + 1));
    EXPECT_EQ(seen.rows, QStringList{QStringLiteral("Owner|01/04/%1 09:00:00 AM|01/04/%1 09:10:00 AM|10").arg(y)});
    EXPECT_EQ(seen.footer, "No of Display Records : 1      Total Use Time In Min :  10");
}

// A key the window does not show, which no menu item gives (the window opener would take it,
// by name), is refused as it opens, and no empty window is left open.
TEST_F(HouseKeepingMenuTest, UnknownKeyIsToldAndNoWindowStays)
{
    MessageScript answers({0});
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("OP_VALUE_PURCH_VALUE")}};
    clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(answers), QStringList({"You are not allowed to open this window."}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Administration > Masters > Item > Error Finding > Zero Value Items lists, by name, the items
// that open the year with stock and no value: not one valued, one without stock, one whose
// stock is of another year, nor one whose quantity is 0 at the company's decimals. Enter opens
// the row's item; its value typed and saved, the list reloads without it.
TEST_F(HouseKeepingMenuTest, ZeroValueItemsListsTheStockWithoutValueAndEnterMendsOne)
{
    const QString year = company->CurrentYear();
    struct Item
    {
        qint64 code;
        const char* name;
        const char* year; // null: no opening row
        QVariant qty;
        QVariant value;
    } items[] = {
        {9501, "ZV Wedge", "", 6.0, 0.0},
        {9502, "ZV Boots", "", 10.0, QVariant()},
        {9503, "ZV Clogs", "", 5.0, 250.0},
        {9504, "ZV Sandal", nullptr, {}, {}},
        {9505, "ZV Slipper", "", 0.0, 0.0},
        {9506, "ZV Loafer", "Other Year", 4.0, 0.0},
        {9507, "ZV Mule", "", 0.001, 0.0},
        {9508, "ZV Ankle", "", -2.0, 0.004},
    };
    for (const Item& i : items) {
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, CM5) "
                     "VALUES (?, 6, ?, 201, ?, 0, 405, 0)",
                     {i.code, QString::fromLatin1(i.name), QStringLiteral("000201%1").arg(i.code, 6, 10, QLatin1Char('0'))});
        if (i.year)
            db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) VALUES (?, 6, ?, 'OPBAL', ?, ?, ?)",
                         {i.code, *i.year ? QString::fromLatin1(i.year) : year, i.qty, i.qty, i.value});
    }
    MessageScript answers({0});
    const HkMended m = HkMendItem(9, 2, "txtSmartText_6", QStringLiteral("360"), *main);
    EXPECT_EQ(m.before.title, "Checking Items (for Zero Value)");
    EXPECT_EQ(m.before.caption, "Display Items Where Opening Stock Has No Value");
    EXPECT_EQ(m.before.rows, QStringList({"1.|ZV Ankle|-2.00|9508", "2.|ZV Boots|10.00|9502", "3.|ZV Wedge|6.00|9501"}));
    EXPECT_EQ(m.before.footer, "No of Display Records   : 3");
    EXPECT_EQ(m.opened, "Item Master - Modify:ZV Wedge");
    EXPECT_EQ(shown(answers), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(m.after.rows, QStringList({"1.|ZV Ankle|-2.00|9508", "2.|ZV Boots|10.00|9502"}));
    EXPECT_EQ(m.after.footer, "No of Display Records   : 2");
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = 9501 AND S2 = 'OPBAL'").toDouble(), 360);
}

// Missing numbers by number, opened by name as the option dialog opens it.
TEST_F(HouseKeepingMenuTest, MissingNumbersByNumberShowTheRangeCaption)
{
    const int y = company->FinYearFrom().year();
    qint64 code = 7000;
    int day = 1;
    for (int n : {1, 2, 5, 6, 9})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 9, ?, ?, ?)",
                     {++code, QDate(y, 5, day++), QString::number(n), n});
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("MISSING_VCH_CODE")},
                               {QStringLiteral("SeriesCode"), 9},
                               {QStringLiteral("EndingNumber"), 250}};
        clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
    }
    EXPECT_EQ(seen.caption, "From      Stating Voucher Number      To  250");
    EXPECT_EQ(seen.rows, QStringList({"3|02-05-%1|03-05-%1", "4|02-05-%1|03-05-%1", "7|04-05-%1|05-05-%1",
                                      "8|04-05-%1|05-05-%1"})
                             .replaceInStrings("%1", QString::number(y)));
    EXPECT_EQ(seen.footer, "No of Display Records   : 4");
}

// House-Keeping > Voucher Reordering: the type and the year, 1, F12; F4 marks the changing
// voucher; "&Starting" refuses a wrong password and writes nothing, then renumbers after the
// super user's; the list reopened has nothing to change.
TEST_F(HouseKeepingMenuTest, RenumberingFromTheMenuAfterTheSuperUsersPassword)
{
    const int y = company->FinYearFrom().year();
    HkSales({"1", "2", "5"});
    HkShown seen;
    QStringList marked;
    QStringList afterWrong;
    QStringList told;
    QString reopenedFooter;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Re Numbering of Vouchers");
                                EXPECT_EQ(w->findChild<SmartTextBox*>("txtSmartText_3")->text(), "1");
                                chooseIn(w, 4, "Sales");
                                pressKey(w, Qt::Key_F12);
                                // Back from the list: asked again, the vouchers carry their new numbers.
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                seen = HkRead(w);
                                HkKey(w, Qt::Key_F4);
                                VSFlexGrid* grid = qobject_cast<frmHouseDisplay*>(w)->Grid();
                                for (int r = 1; r < grid->Rows(); ++r)
                                    if (grid->Cell(flexcpForeColor, r, 1).value<QColor>() == QColor(0, 0, 255) &&
                                        grid->Cell(flexcpFontBold, r, 1).toBool() && grid->Cell(flexcpFontItalic, r, 1).toBool())
                                        marked << grid->TextMatrix(r, 1);
                                HkStart(w);
                                afterWrong = HkNumbers();
                                HkStart(w);
                                told = shown(answers);
                                EXPECT_FALSE(qobject_cast<frmHouseDisplay*>(w)->StartButton()->isEnabled());
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("wrong"), HkPassword("own#1"),
                            [&](QWidget* w) {
                                reopenedFooter = HkRead(w).footer;
                                QTest::keyClick(w, Qt::Key_Escape);
                            }});
        QAction* item = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 33);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    EXPECT_EQ(seen.title, "Voucher Re Numbering - Sales");
    EXPECT_EQ(seen.caption, QStringLiteral("From 01-Apr-%1 To 31-Mar-%2").arg(y).arg(y + 1));
    EXPECT_EQ(seen.rows, QStringList({"01-05-%1|1|||1||7001", "02-05-%1|2|||2||7002", "03-05-%1|5|||3||7003"})
                             .replaceInStrings("%1", QString::number(y)));
    EXPECT_EQ(seen.footer, "No of Display Records   : 3\nNo of Voucher Changed : 1");
    EXPECT_EQ(marked, QStringList{"5"});
    EXPECT_EQ(afterWrong, QStringList({"1/1/1/", "2/2/2/", "5/5/5/"}));
    EXPECT_EQ(told, QStringList{"1 Vouchers Renumbered"});
    EXPECT_EQ(HkNumbers(), QStringList({"1/1/1/", "2/2/2/", "3/3/3/"}));
    EXPECT_EQ(reopenedFooter, "No of Display Records   : 3\nNo of Voucher Changed : 0");
}

// A voucher code of the list taken meanwhile by a voucher of another type (the sale deleted,
// a purchase saved under its freed code): the renumbering names it and changes nothing.
TEST_F(HouseKeepingMenuTest, ARenumberingListHoldingAVoucherOfAnotherTypeIsRefused)
{
    const int y = company->FinYearFrom().year();
    HkSales({"1", "2", "5"});
    QStringList told;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 4, "Sales");
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                db().execute("DELETE FROM Trans2 WHERE VchCode = 7003");
                                db().execute("UPDATE Trans1 SET VchType = 2, VchNo = '9', AutoVchNo = 9, VchDate = ? "
                                             "WHERE VchCode = 7003",
                                             {QDate(y, 5, 4)});
                                db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber) "
                                             "VALUES (1, 7003, 2, ?, '9', 1)",
                                             {QDate(y, 5, 4)});
                                db().execute("UPDATE Trans1 SET VchNo = '3', AutoVchNo = 3 WHERE VchCode = 7001");
                                db().execute("UPDATE Trans2 SET VchNo = '3' WHERE VchCode = 7001");
                                HkStart(w);
                                told = shown(answers);
                                EXPECT_TRUE(qobject_cast<frmHouseDisplay*>(w)->StartButton()->isEnabled());
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("own#1")});
        QAction* item = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 33);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    EXPECT_EQ(told, QStringList{QStringLiteral("Voucher No. 9 of 04-05-%1 is not a voucher of this type.\r\n"
                                               "Nothing was Changed.")
                                    .arg(y)});
    EXPECT_EQ(HkNumbers(), QStringList({"3/3/3/", "2/2/2/", "9/9/9/"}));
}

// A renumbering that fails part-way leaves every voucher as it was and tells no success.
TEST_F(HouseKeepingMenuTest, AFailedRenumberingChangesNothingAndToldNoSuccess)
{
    HkSales({"4", "5", "6"});
    db().execute("INSERT INTO Excise (RecType, VchCode, VchNo) VALUES (1, 7002, '5')");
    RefuseWrites(db(), hub().DataPath(), "Excise", "UPDATE", "OLD.VchCode = 7002");
    MessageScript answers({0, 0});
    HkRenumberSales();
    EXPECT_EQ(HkNumbers(), QStringList({"4/4/4/", "5/5/5/", "6/6/6/"}));
    EXPECT_FALSE(shown(answers).contains("3 Vouchers Renumbered"));
    EXPECT_FALSE(shown(answers).isEmpty()); // the failure is told
}

// Another copy holds the company in a save of its own when "&Starting" renumbers: asked the
// voucher saves' Retry or Cancel. Cancel writes nothing and leaves the command offered;
// Retry, once the other copy has finished, renumbers.
TEST_F(HouseKeepingMenuTest, WhileAnotherCopySavesTheRenumberingAsksRetryAndRetryRenumbers)
{
    HkSales({"4", "5", "6"});
    AnotherCopy other(hub());
    other.StartSaving();
    QStringList texts;
    QStringList afterCancel;
    bool offeredAfterCancel = false;
    AnswerLockQuestions(texts, CancelThenRetryOnceFinished(other));
    {
        ModalDriver driver({[&](QWidget* w) {
                                HkStart(w);
                                afterCancel = HkNumbers();
                                offeredAfterCancel = qobject_cast<frmHouseDisplay*>(w)->StartButton()->isEnabled();
                                HkStart(w);
                                EXPECT_FALSE(qobject_cast<frmHouseDisplay*>(w)->StartButton()->isEnabled());
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("own#1"), HkPassword("own#1")});
        QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("VOUCHER_REORDER")},
                               {QStringLiteral("SeriesCode"), 9},
                               {QStringLiteral("SeriesName"), QStringLiteral("Sales")},
                               {QStringLiteral("StartingNumber"), 1}};
        clsWindowOpener::Open(QStringLiteral("frmHouseDisplay"), properties, main.get());
    }
    clsInformation::SetAnswerer({});
    EXPECT_EQ(texts, (QStringList{clsError::LockedQuestion(), clsError::LockedQuestion(), "3 Vouchers Renumbered"}));
    EXPECT_EQ(afterCancel, QStringList({"4/4/4/", "5/5/5/", "6/6/6/"}));
    EXPECT_TRUE(offeredAfterCancel);
    EXPECT_EQ(HkNumbers(), QStringList({"1/1/1/", "2/2/2/", "3/3/3/"}));
}

// Another copy holds the company in a save of its own when Rewrite Books runs: asked the same
// Retry or Cancel as a save. Cancel rewrites nothing; Retry, once the other copy has
// finished, rewrites the books.
TEST_F(HouseKeepingMenuTest, WhileAnotherCopySavesRewriteBooksAsksRetryAndRetryRewrites)
{
    InstallMasters(hub()); // what the program installs at start-up
    // A balance row without a kind, which the rewrite removes.
    db().execute("INSERT INTO Trans21 (MasterCode, S1, S2) VALUES (1, '2007', '')");
    const auto strayRows = [this] { return db().scalar("SELECT COUNT(*) FROM Trans21 WHERE S2 = ''").toInt(); };
    AnotherCopy other(hub());
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer == 0 ? "Retry" : "Cancel");
        other.StartSaving();
        QStringList texts;
        // The other copy finishes before the user answers.
        AnswerLockQuestions(texts, [&](int) {
            other.Finish();
            return answer;
        });
        {
            ModalDriver driver({HkPassword("own#1")});
            main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 21)->trigger();
        }
        clsInformation::SetAnswerer({});
        EXPECT_EQ(texts, QStringList{clsError::LockedQuestion()});
        EXPECT_EQ(strayRows(), answer == 0 ? 0 : 1);
    }
}

// Update Doc Ref.: F4 ticks the vouchers without a reference, F5 inverts; only the ticked
// get their number as reference.
TEST_F(HouseKeepingMenuTest, ReferenceCopyTakesTheTickedVouchers)
{
    HkSales({"1", "2", "3"}, {"", "R2", ""});
    QStringList ticks;
    QStringList told;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Update Document Reference");
                                chooseIn(w, 4, "Sales");
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                ticks << HkTicks(w, 5);
                                HkKey(w, Qt::Key_F4);
                                ticks << HkTicks(w, 5);
                                HkKey(w, Qt::Key_F5);
                                ticks << HkTicks(w, 5);
                                HkKey(w, Qt::Key_F5);
                                ticks << HkTicks(w, 5);
                                ticks << HkRead(w).footer;
                                HkStart(w);
                                told = shown(answers);
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("own#1")});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 31)->trigger();
    }
    EXPECT_EQ(ticks, QStringList({"000", "101", "010", "101", "No of Display Records   : 3\nRecommanded Change : 2"}));
    EXPECT_EQ(told, QStringList{"2 Document References Updated"});
    EXPECT_EQ(HkNumbers(), QStringList({"1/1/1/1", "2/2/2/R2", "3/3/3/3"}));
}

// Administration > Error Finding > Op.Stock Qty & Detail lists the items whose opening
// quantity differs from their detail; F4 ticks all and "&Starting" makes each opening its
// detail, the stored detail (12.346), not the shown 12.35.
TEST_F(HouseKeepingMenuTest, OpeningRepairFromTheMenu)
{
    const QString year = company->CurrentYear();
    for (const auto& [code, name, opening, detail] :
         {std::tuple<qint64, const char*, double, double>{9201, "HK Boots", 10, 12.346}, {9202, "HK Clogs", 5, 3}}) {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM5) VALUES (?, 6, ?, 0)", {code, QString::fromLatin1(name)});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) VALUES (?, 6, ?, 'OPBAL', ?, ?)",
                     {code, year, opening, opening});
        db().execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (?, ?, ?)", {code, year, detail});
    }
    HkShown seen;
    QStringList told;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                seen = HkRead(w);
                                HkKey(w, Qt::Key_F4);
                                HkStart(w);
                                told = shown(answers);
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            HkPassword("own#1")});
        main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), 6)->trigger();
    }
    EXPECT_EQ(seen.title, "Checking Items (for Opening Stock & Detail)");
    EXPECT_EQ(seen.rows, QStringList({"1.|HK Boots|10.00|12.35||9201", "2.|HK Clogs|5.00|3.00||9202"}));
    EXPECT_EQ(seen.footer, "No of Display Records   : 2\n Diffrence In Total Qty   : 0.35");
    EXPECT_EQ(told, QStringList{"2 Opening Quantities Updated"});
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = 9201 AND S2 = 'OPBAL'").toDouble(), 12.346);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D14 FROM Trans21 WHERE MasterCode = 9202 AND S2 = 'OPBAL'").toDouble(), 3);
}

// House-Keeping > Checking Books Error lists its five checks at "&Starting", as often as asked;
// Administration > Error Finding > No Sole Number lists the items without a sole.
TEST_F(HouseKeepingMenuTest, BookCheckAndNoSoleFromTheMenus)
{
    QStringList checks;
    {
        ModalDriver driver({[&](QWidget* w) {
            HkStart(w);
            HkStart(w);
            checks = HkRead(w).rows;
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 11)->trigger();
    }
    EXPECT_EQ(checks, QStringList({"Checking Master Names ...||", "Checking Account Masters ...||",
                                   "Account Master Not Repeat ...||", "Alias Name Not Null ...||",
                                   "Print Name Not Null ...||"}));
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM5) VALUES (9301, 6, 'HK Sandal', NULL)");
    HkShown seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            seen = HkRead(w);
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), 3)->trigger();
    }
    EXPECT_TRUE(seen.title.startsWith("Checking Items (for ")) << seen.title.toStdString();
    EXPECT_TRUE(seen.rows.filter("HK Sandal|9301").size() == 1) << seen.rows.join(',').toStdString();
}

// The option dialog refuses F12 before a type is chosen, with the focus in the type field;
// each type hands over its own number ("Purchase Ret Vch Type" 30, "Purchase Return" 10).
TEST_F(HouseKeepingMenuTest, OptionDialogHandsOverTheChosenType)
{
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    company->ConfigInventory()->setEnableReturnGoods(true);
    const int y = company->FinYearFrom().year();
    for (const auto& [code, type, number] : {std::tuple<qint64, int, const char*>{7101, 30, "30"}, {7102, 10, "10"}})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, QDate(y, 6, 1), QString::fromLatin1(number), QString::fromLatin1(number).toLongLong()});
    bool refusedInPlace = false;
    QStringList listed;
    const auto read = [&](QWidget* w) {
        const HkShown s = HkRead(w);
        listed << s.title + ':' + s.rows.join(',').section('|', 1, 1);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    {
        ModalDriver driver({[&](QWidget* w) {
                                QWidget* typeField = w->findChild<QWidget*>("txtSmartCombo_4");
                                pressKey(w, Qt::Key_F12);
                                refusedInPlace = QApplication::activeModalWidget() == w && typeField->hasFocus();
                                chooseIn(w, 4, "Purchase Ret Vch Type");
                                pressKey(w, Qt::Key_F12);
                                chooseIn(w, 4, "Purchase Return");
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            read, read});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 33)->trigger();
    }
    EXPECT_TRUE(refusedInPlace);
    EXPECT_EQ(listed, QStringList({"Voucher Re Numbering - Purchase Ret Vch Type:30",
                                   "Voucher Re Numbering - Purchase Return:10"}));
}

// The renumbering's period typed backwards is refused as every report refuses it: the starting
// date is taken again and no list opens.
TEST_F(HouseKeepingMenuTest, ARenumberingPeriodThatRunsBackwardsIsRefused)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    const QDate from = company->FinYearFrom();
    MessageScript answers({0});
    QStringList refused;
    bool startTakenAgain = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            chooseIn(w, 4, "Purchase Return");
            type(w, "txtSmartText_1", from.addDays(29).toString(QStringLiteral("dd/MM/yyyy")));
            type(w, "txtSmartText_2", from.toString(QStringLiteral("dd/MM/yyyy")));
            pressKey(w, Qt::Key_F12);
            refused = shown(answers);
            startTakenAgain = QApplication::activeModalWidget() == w &&
                              w->findChild<QWidget*>("txtSmartText_1")->hasFocus();
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 33)->trigger();
    }
    EXPECT_EQ(refused, QStringList{QStringLiteral("Starting Date Can Not Be After Ending Date")});
    EXPECT_TRUE(startTakenAgain);
}

// A new period by F2 reloads the log-ins in the order last sorted by F12, the cursor on its
// row, the sorted column's heading red.
TEST_F(HouseKeepingMenuTest, NewPeriodKeepsTheSortAndTheRow)
{
    const int y = company->FinYearFrom().year();
    db().execute("DELETE FROM Login");
    qint64 code = 0;
    for (const auto& [name, day] : {std::pair<const char*, QDate>{"Zed", QDate(y, 5, 1)}, {"Amy", QDate(y, 5, 2)},
                                    {"Bob", QDate(y, 6, 1)}})
        db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1) VALUES (?, 1, ?, ?, ?)",
                     {++code, QString::fromLatin1(name), company->CurrentYear(), QDateTime(day, QTime(9, 0))});
    QStringList names;
    int row = 0;
    QColor heading;
    {
        ModalDriver driver({[&](QWidget* w) {
                                // Sorted by the user names' column.
                                HkKey(w, Qt::Key_Left);
                                HkKey(w, Qt::Key_F12);
                                HkKey(w, Qt::Key_Down);
                                HkKey(w, Qt::Key_F2);
                                VSFlexGrid* grid = qobject_cast<frmHouseDisplay*>(w)->Grid();
                                for (int r = 1; r < grid->Rows(); ++r)
                                    names << grid->TextMatrix(r, 0);
                                row = grid->Row();
                                heading = grid->Cell(flexcpBackColor, 0, 0).value<QColor>();
                                QTest::keyClick(w, Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                auto* start = w->findChild<SmartTextBox*>("txtSmartText_0");
                                auto* end = w->findChild<SmartTextBox*>("txtSmartText_1");
                                QTest::keyClick(start, Qt::Key_Return);
                                end->clear();
                                QTest::keyClicks(end, QStringLiteral("31-05-%1").arg(y));
                                QTest::keyClick(end, Qt::Key_Return);
                            }});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 1)->trigger();
    }
    EXPECT_EQ(names, QStringList({"Amy", "Zed"}));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(heading, frmListWindow::CurrentColumnColour());
}

// Enter in the items without a sole opens the item of the row; saved (the item window gives it
// the company's sole), the list reloads without it and the cursor stays on the row number the
// shorter list still has.
TEST_F(HouseKeepingMenuTest, EnterOpensTheItemAndTheReloadDropsTheRepairedOne)
{
    // Under the company's own item group.
    for (const auto& [code, name] : {std::pair<qint64, const char*>{9401, "HK Ankle"}, {9402, "HK Wedge"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11, CM1, CM5) "
                     "VALUES (?, 6, ?, 201, ?, 0, 405, 0)",
                     {code, QString::fromLatin1(name), QStringLiteral("000201%1").arg(code, 6, 10, QLatin1Char('0'))});
    MessageScript answers({0});
    const HkMended m = HkMendItem(3, 1, "txtSmartText_1", QStringLiteral("WDG"), *main);
    EXPECT_EQ(m.opened, "Item Master - Modify:HK Wedge");
    EXPECT_EQ(shown(answers), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(m.current, "HK Ankle");
    EXPECT_NE(db().scalar("SELECT CM5 FROM Master WHERE Code = 9402").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE Code = 9402").toString(), "WDG");
}

// House-Keeping > User LogIn Log with 30 log-ins, each from 10:00:59 to 10:01:00 (a minute):
// the heading, the rows that fit and a strip of the next show, "N more . . ." below (the strip
// row among them) and nothing
// above; at the end the count above shows and the info line gives way to it; back at the top
// it returns.
TEST_F(HouseKeepingMenuTest, ThirtyLogInsCountTheRowsOutOfView)
{
    const int y = company->FinYearFrom().year();
    db().execute("DELETE FROM Login");
    for (int i = 0; i < 30; ++i)
        db().execute("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (?, 1, 'Owner', ?, ?, ?)",
                     {i + 1, company->CurrentYear(), QDateTime(QDate(y, 5, 1 + i), QTime(10, 0, 59)),
                      QDateTime(QDate(y, 5, 1 + i), QTime(10, 1, 0))});
    struct Counted
    {
        QString above;
        QString below;
        bool infoHidden = false;
        int bottom = 0;     // the last row in view, wholly or as a strip
        bool strip = false; // whether that row shows only in part
    };
    std::vector<Counted> seen;
    QString footer;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* display = qobject_cast<frmHouseDisplay*>(w);
            const auto count = [&] {
                VSFlexGrid* grid = display->Grid();
                const int bottom = grid->BottomRow();
                const int bottomEdge = grid->rowViewportPosition(bottom - grid->FixedRows()) + grid->rowHeight(bottom - grid->FixedRows());
                seen.push_back({display->Label(3)->text(), display->Label(4)->text(), display->Label(2)->isHidden(), bottom,
                                bottomEdge > grid->viewport()->height()});
            };
            count();
            for (int i = 0; i < 29; ++i)
                HkKey(w, Qt::Key_Down);
            count();
            for (int i = 0; i < 29; ++i)
                HkKey(w, Qt::Key_Up);
            count();
            footer = display->Label(5)->text();
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 1)->trigger();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].above, "");
    // A row showing only as a strip is counted below (how many rows show follows the font).
    EXPECT_TRUE(seen[0].strip);
    EXPECT_EQ(seen[0].below, QStringLiteral("%1 more . . .").arg(30 - seen[0].bottom + 1));
    EXPECT_FALSE(seen[0].infoHidden);
    EXPECT_TRUE(QRegularExpression("^[1-9][0-9]* more \\. \\. \\.$").match(seen[1].above).hasMatch()) << seen[1].above.toStdString();
    EXPECT_EQ(seen[1].below, "");
    EXPECT_TRUE(seen[1].infoHidden);
    EXPECT_EQ(seen[2].above, "");
    EXPECT_FALSE(seen[2].infoHidden);
    EXPECT_EQ(footer, "No of Display Records : 30      Total Use Time In Min :  30");
}

// The option dialog opened with a key it does not know (no menu opens it so; the window opener
// would, by name) says "Invaild Property Value" and stays with its designed caption and no
// voucher type: F12 opens nothing; Esc twice closes it.
TEST_F(HouseKeepingMenuTest, OptionDialogToldAnUnknownKey)
{
    MessageScript answers({0});
    QString title;
    int types = -1;
    bool stayed = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            title = w->windowTitle();
            types = w->findChild<SmartComboList*>("vsfSmartCombo_4")->Rows();
            pressKey(w, Qt::Key_F12);
            stayed = QApplication::activeModalWidget() == w;
            pressEscTwice(w);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("ZERO_VALUE_ITEMS")}};
        clsWindowOpener::Open(QStringLiteral("frmHouseVoucherReOrder"), properties, main.get());
    }
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "Invaild Property Value");
    EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconStop);
    EXPECT_EQ(title, "Report Options");
    EXPECT_EQ(types, 0);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// Renumbering, Update Doc Ref. and the opening repair while another copy of the program, a
// process of its own, takes the company before the job begins or after its commit: each is
// whole (as it was done undisturbed) or changes nothing, and says which. Held at the start, it
// asks Retry or Cancel before it writes; Retry, once the other copy has finished, does it.
TEST_F(HouseKeepingMenuTest, WhereverAnotherCopyTakesTheCompanyEachJobIsWholeOrNothing)
{
    db().setBusyTimeoutMs(100);
    const QString year = company->CurrentYear();
    const auto openings = [this] {
        QStringList out;
        const auto rs = db().query("SELECT MasterCode, D1, D14 FROM Trans21 WHERE MasterCode IN (9201, 9202) "
                                   "ORDER BY MasterCode");
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1: %2 / %3").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2));
        return out;
    };
    struct Case
    {
        const char* name;
        std::function<void()> backToStart;
        std::function<QStringList()> books;
        std::function<void()> run;
        QString done;
    } cases[] = {
        {"renumbering",
         [this] {
             db().execute("DELETE FROM Trans2 WHERE VchCode >= 7001");
             db().execute("DELETE FROM Trans1 WHERE VchCode >= 7001");
             HkSales({"4", "5", "6"});
         },
         [this] { return HkNumbers(); },
         [this] { HkRenumberSales(); },
         "3 Vouchers Renumbered"},
        {"document references",
         [this] {
             db().execute("DELETE FROM Trans2 WHERE VchCode >= 7001");
             db().execute("DELETE FROM Trans1 WHERE VchCode >= 7001");
             HkSales({"1", "2", "3"}, {"", "R2", ""});
         },
         [this] { return HkNumbers(); },
         [this] {
             ModalDriver driver({[&](QWidget* w) {
                                     chooseIn(w, 4, "Sales");
                                     pressKey(w, Qt::Key_F12);
                                     pressEscTwice(w);
                                 },
                                 [&](QWidget* w) {
                                     HkKey(w, Qt::Key_F4);
                                     HkStart(w);
                                     QTest::keyClick(w, Qt::Key_Escape);
                                 },
                                 HkPassword("own#1")});
             main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 31)->trigger();
         },
         "2 Document References Updated"},
        {"opening repair",
         [this, year] {
             db().execute("DELETE FROM Master WHERE Code IN (9201, 9202)");
             db().execute("DELETE FROM Trans21 WHERE MasterCode IN (9201, 9202)");
             db().execute("DELETE FROM Trans22 WHERE MasterCode IN (9201, 9202)");
             for (const auto& [code, name, opening, detail] :
                  {std::tuple<qint64, const char*, double, double>{9201, "HK Boots", 10, 12.346}, {9202, "HK Clogs", 5, 3}}) {
                 db().execute("INSERT INTO Master (Code, MasterType, Name, CM5) VALUES (?, 6, ?, 0)",
                              {code, QString::fromLatin1(name)});
                 db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) "
                              "VALUES (?, 6, ?, 'OPBAL', ?, ?)",
                              {code, year, opening, opening});
                 db().execute("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (?, ?, ?)", {code, year, detail});
             }
         },
         openings,
         [this] {
             ModalDriver driver({[&](QWidget* w) {
                                     HkKey(w, Qt::Key_F4);
                                     HkStart(w);
                                     QTest::keyClick(w, Qt::Key_Escape);
                                 },
                                 HkPassword("own#1")});
             main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), 6)->trigger();
         },
         "2 Opening Quantities Updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto job = PausePoints::Job{hub().DataPath(), c.backToStart, c.books, [&c](const QStringList& told) {
                                              c.run();
                                              return told.contains(c.done);
                                          }};
        EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                                                        "held after commit 1 of 1: whole, done (0 lock messages)"}));
    }
}

} // namespace

namespace {

// Administration > Change Financial Year > New Year From, chosen from the menu with the super
// user's password and Yes to the carry and the stock, while another copy of the program (a
// process of its own) takes the company before the year end begins or after its commit: the
// new year is made whole, the working year with it, or nothing is changed; held at the start,
// Retry once the other copy has finished makes it.
TEST_F(HouseKeepingMenuTest, TheYearEndFromTheMenuIsWholeWhereverAnotherCopyTakesTheCompany)
{
    InstallMasters(hub()); // what the program installs at start-up
    db().setBusyTimeoutMs(100);
    const int y = company->FinYearFrom().year();
    const QString next = QString::number(y + 1);
    // A voucher of the year, its balances written: the year end carries them.
    HkSales({"1"});
    db().execute("UPDATE Trans2 SET MasterCode1 = (SELECT MIN(Code) FROM Master WHERE MasterType = 2), Value1 = -250");
    ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
    const auto books = [this] {
        return EveryRowRead(db(), {"Trans21", "Trans22", "FinYear", "ENTRY_CONFIG"})
               << QStringLiteral("working year ") + company->CurrentYear() << main->windowTitle();
    };
    const auto job = PausePoints::Job{
        hub().DataPath(),
        [&] {
            // The year the last run made taken away, and the working year back where it was.
            if (company->CurrentYear() == next)
                ASSERT_TRUE(company->ChangeFinYearTo(y));
            db().execute("DELETE FROM FinYear WHERE YearCode = ?", {y + 1});
            db().execute("DELETE FROM Trans21 WHERE S1 = ?", {next});
            db().execute("DELETE FROM Trans22 WHERE S1 = ?", {next});
            company->Load1();
            main->ShowCompanyCaptions();
        },
        books,
        [&](const QStringList&) {
            QAction* newYear = nullptr;
            for (QAction* a : main->mnuChangeFinYear()->actions())
                if (a->data().toString() == QStringLiteral("NEW_") + next)
                    newYear = a;
            EXPECT_NE(newYear, nullptr);
            if (!newYear)
                return false;
            ModalDriver driver({HkPassword("own#1")});
            newYear->trigger();
            return company->CurrentYear() == next;
        }};
    EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                                                    "held after commit 1 of 1: whole, done (0 lock messages)"}));
    EXPECT_EQ(company->CurrentYear(), next);
    EXPECT_NE(db().scalar("SELECT COUNT(*) FROM Trans21 WHERE S1 = ? AND S2 = 'OPBAL' AND D1 <> 0", {next}).toLongLong(), 0);
}

} // namespace
