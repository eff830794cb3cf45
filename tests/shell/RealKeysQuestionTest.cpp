// Questions put by a command typed through the X server, with a key typed ahead of each: Enter,
// Space, O, Y or N typed 20 ms and 150 ms after the key that puts the question answers nothing
// (the question is still open once every key has been read, and nothing is deleted, quit or
// printed); Y pressed while the question shows still answers Yes. These run on the desktop (Xvfb
// with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/AnotherCopy.h"
#include "support/WindowManagerHeld.h"
#include "support/StoredBills.h"
#include "support/XServerKeys.h"

#include "clsBalanceBooks.h"
#include "clsError.h"
#include "clsDisplayBalanceSheet.h"
#include "clsMasterAccount.h"
#include "clsWindowOpener.h"
#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "frmMessageBox.h"
#include "modInvoiceColumns.h"
#include "frmReportWindow.h"
#include "frmTransEntryWindow.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilityMargeMaster.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <deque>
#include <iostream>

namespace questionkeys {

// The program's own message boxes, each taken in turn by the next step as it shows (a box no
// step is left for is closed without a button); the texts of all of them.
class RealBoxes
{
public:
    using Step = std::function<void(frmMessageBox*)>;

    RealBoxes() : m_previous(clsInformation::CurrentAnswerer())
    {
        clsInformation::SetAnswerer([this](const InformationMessage& message) {
            texts << message.text;
            return clsInformation::ShowWindow;
        });
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Poll(); });
        m_watch.start(5);
    }
    ~RealBoxes() { clsInformation::SetAnswerer(m_previous); }

    void then(Step step) { m_steps.push_back(std::move(step)); }
    // The steps no box took (a box answered before it was seen).
    void forget() { m_steps.clear(); }
    // Windows of these names are closed as they show, and noted (a password asked for after a
    // Yes).
    QStringList closeOnSight;
    QStringList closed;
    QStringList texts;
    // When each box was first seen, since the first (ms).
    std::vector<qint64> seenAt;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && closeOnSight.contains(modal->objectName())) {
            closed << modal->objectName();
            modal->close();
            return;
        }
        auto* box = qobject_cast<frmMessageBox*>(modal);
        if (!box || !box->isVisible() || box == m_seen.data())
            return;
        m_seen = box;
        if (!m_clock.isValid())
            m_clock.start();
        seenAt.push_back(m_clock.elapsed());
        if (m_steps.empty()) {
            box->reject();
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(box);
    }

    clsInformation::Answerer m_previous;
    QTimer m_watch;
    std::deque<Step> m_steps;
    QPointer<frmMessageBox> m_seen;
    QElapsedTimer m_clock;
};

struct TypedAhead
{
    Qt::Key key;
    int apartMs;
};
const TypedAhead kTypedAhead[] = {{Qt::Key_Return, 20}, {Qt::Key_Space, 20}, {Qt::Key_O, 20}, {Qt::Key_Y, 20},
                                  {Qt::Key_N, 20},      {Qt::Key_Return, 150}, {Qt::Key_Space, 150},
                                  {Qt::Key_O, 150},     {Qt::Key_Y, 150},    {Qt::Key_N, 150}};

std::string Named(const TypedAhead& typed)
{
    return QKeySequence(typed.key).toString().toStdString() + " " + std::to_string(typed.apartMs) + " ms after";
}

class RealKeysQuestionTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Brass Diya', ?, ?, 0)",
                     {group, unit});
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }

    // Once every key typed has been read and the question's first moment is over: its text when
    // it is still open (else empty), then `answer` pressed while it shows.
    RealBoxes::Step Asking(QString* open, Qt::Key answer)
    {
        return [this, open, answer](frmMessageBox* box) {
            keys.Settle();
            QElapsedTimer wait;
            wait.start();
            while (box->isVisible() && !modTypeAhead::TakesKeysNow(box) && wait.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            keys.Settle();
            if (!box->isVisible())
                return;
            *open = box->findChild<QLabel*>(QStringLiteral("lblText"))->text();
            keys.Press(answer);
            if (box->isVisible())
                box->reject();
        };
    }
    // The command typed, each key of the table typed ahead of the question it puts: what is
    // wrong, one line a key (the question gone, a text not beginning with `question`, `kept`
    // false).
    QStringList TypedAheadOfTheQuestion(RealBoxes& boxes, std::initializer_list<QKeyCombination> command,
                                        const QString& question, const std::function<bool()>& kept)
    {
        QStringList faults;
        for (const TypedAhead& typed : kTypedAhead) {
            QString open;
            const int bells = keys.Bells();
            int bellsAtTheAnswer = -1;
            boxes.then([&, ask = Asking(&open, Qt::Key_N)](frmMessageBox* box) {
                // The key typed ahead has been dropped by now: the bell that tells it has rung.
                keys.Settle();
                bellsAtTheAnswer = keys.Bells();
                ask(box);
            });
            keys.PressThen(command, typed.key, typed.apartMs);
            keys.Settle();
            boxes.forget();
            if (open.isEmpty() || !open.startsWith(question))
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": ") +
                              (open.isEmpty() ? QStringLiteral("answered at once") : open);
            else if (!kept())
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": not kept");
            else if (bellsAtTheAnswer <= bells)
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": dropped without a beep");
        }
        return faults;
    }
    // The command typed and the question answered with Y pressed while it shows: its text.
    QString AnsweredY(RealBoxes& boxes, std::initializer_list<QKeyCombination> command)
    {
        QString open;
        boxes.then(Asking(&open, Qt::Key_Y));
        for (const QKeyCombination& key : command)
            keys.Press(key.key(), key.keyboardModifiers());
        boxes.forget();
        return open;
    }

    // The next year made as the menu makes it, the balances carried and not the stock (with what
    // the program installs at start-up: the balance books and the year's profit); then back to
    // this year.
    void CarryIntoTheNextYear()
    {
        InstallMasters(hub());
        clsDisplayBalanceSheet::InstallYearEndProfit();
        MessageScript answers({0, 1});
        ModalDriver driver({[](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            type(w, "txtSmartText_0", QStringLiteral("own#1"));
            pressKey(w, Qt::Key_Return);
        }});
        main->mnuChangeFinYear_Click(QStringLiteral("NEW_2027"));
        main->mnuChangeFinYear_Click(QStringLiteral("2026"));
    }
    // Payment - Add opened from its menu, its first line typed by keys (Office Rent, 500), then
    // `work` on it; the messages shown once the work is done get `answers`.
    void InPaymentWithALine(const std::function<void(frmTransVoucherAdd*)>& work, std::vector<int> answers)
    {
        inMenuWindow("mnuTransPayment", [&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(w->AccountEditor()));
            keys.Type(QStringLiteral("Office Rent\n500\n"));
            work(w);
        }, std::move(answers));
    }
    // The voucher in the window that has the keys saved at rest: F12, then Enter on the notice
    // and N to printing, each pressed once its window shows.
    void SavedAtRest(RealBoxes& boxes)
    {
        boxes.then([&](frmMessageBox*) {
            keys.Settle();
            keys.TypeOn(QStringLiteral("\n"));
        });
        QString open;
        boxes.then(Asking(&open, Qt::Key_N));
        keys.Press(Qt::Key_F12);
        keys.Settle(200);
        boxes.forget();
    }
    // Enter until the control has the keys (at most 25 times); whether it got there.
    bool EnterUntil(QWidget* target)
    {
        for (int i = 0; i < 25 && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    // A sale of one line typed by keys into the sales window that has the keys, saved with F12;
    // the notice and the print question answered as the steps given say.
    void TypeASale(frmTransEntryWindow& window)
    {
        ASSERT_TRUE(EnterUntil(&window.ItemGrid()));
        keys.Type(QStringLiteral("Brass Diya\n2\n15\n"));
    }
    // One sale stored, typed by keys in Sales - Add (the notice OK, No to printing).
    qint32 StoredSale()
    {
        inMenuWindow("mnuTransSales", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            TypeASale(*window);
            keys.Press(Qt::Key_F12);
        }, {0, 1});
        return db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 9").toInt();
    }
    int Sales() { return db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(); }
    // A report window opened as its menu item opens it, on the sale's row; `work` done in it, then
    // Esc; `more` for the windows the work opens.
    void OnTheSalesRow(const char* window, int formType, qint32 sale, const std::function<void(frmReportWindow&)>& work,
                       std::vector<ModalDriver::Step> more = {})
    {
        const QDate date = db().scalar("SELECT VchDate FROM Trans1 WHERE VchCode = ?", {sale}).toDate();
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            auto* report = qobject_cast<frmReportWindow*>(w);
            ASSERT_NE(report, nullptr) << w->objectName().toStdString();
            keys.Settle(200);
            VSFlexGrid& grid = *report->Grid();
            int row = -1;
            for (int r = grid.FixedRows(); r < grid.Rows() && row < 0; ++r)
                if (const clsReportRow* line = report->ReportRow(r); line && line->VchCode() == sale)
                    row = r;
            ASSERT_GE(row, 1);
            grid.Select(row, 0);
            grid.setFocus();
            work(*report);
            if (report->isVisible())
                report->close();
        }};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalDriver driver(steps);
        QVariantMap properties{{QStringLiteral("FormType"), formType},
                                     {QStringLiteral("StartingDate"), date},
                                     {QStringLiteral("EndingDate"), date}};
        EXPECT_TRUE(clsWindowOpener::Open(QString::fromLatin1(window), properties, main.get()));
    }

    XServerKeys keys;
};

} // namespace questionkeys

using namespace questionkeys;

// The questions that delete a stored sale, on every road: the sales list's Alt+D, the day book's
// Alt+D, and Alt+D in the sale's own window opened by Enter on the list's row.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverDeleteAVoucher)
{
    const struct
    {
        const char* road;
        const char* window;
        int formType;
        bool inItsWindow;
        QString question;
    } roads[] = {
        {"the sales list's Alt+D", "frmDisplayVoucher", 9, false, "Do You Want Delete Voucher ???"},
        {"the day book's Alt+D", "frmDisplayAccountBooks", 1, false, "Delete Voucher ???"},
        {"Alt+D in the sale's window", "frmDisplayVoucher", 9, true, "Are You Want Delete"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const qint32 sale = StoredSale();
        ASSERT_EQ(Sales(), 1);
        const QString question = road.question;
        QStringList faults;
        QString yes;
        int afterYes = -1;
        const auto ask = [&](QWidget* w) {
            RealBoxes boxes;
            faults = TypedAheadOfTheQuestion(boxes, {Qt::AltModifier | Qt::Key_D}, question,
                                             [&] { return Sales() == 1 && w->isVisible(); });
            yes = AnsweredY(boxes, {Qt::AltModifier | Qt::Key_D});
            keys.Settle(100);
            afterYes = Sales();
        };
        if (road.inItsWindow) {
            OnTheSalesRow(road.window, road.formType, sale, [&](frmReportWindow&) { keys.Press(Qt::Key_Return); },
                          {[&](QWidget* w) {
                              EXPECT_EQ(w->windowTitle(), "Sales - Modify");
                              ask(w);
                              if (w->isVisible())
                                  w->close();
                          }});
        } else {
            OnTheSalesRow(road.window, road.formType, sale, [&](frmReportWindow& report) { ask(&report); });
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(yes.startsWith(question)) << yes.toStdString();
        EXPECT_EQ(afterYes, 0);
        db().execute("DELETE FROM Trans1");
        db().execute("DELETE FROM Trans2");
    }
}

// Payment - Add with a voucher typed: Esc twice asks whether to quit; a key typed ahead of the
// question never quits (the window stays with its voucher), Y pressed while it shows does.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverQuitAWindowWithTypedData)
{
    QStringList faults;
    QString yes;
    bool left = false;
    QString account;
    InPaymentWithALine([&](frmTransVoucherAdd* w) {
        RealBoxes boxes;
        faults = TypedAheadOfTheQuestion(boxes, {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_Escape)},
                                         QStringLiteral("Do You Want Quit Now ???"), [&] { return w->isVisible(); });
        yes = AnsweredY(boxes, {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_Escape)});
        keys.Settle(100);
        left = !w->isVisible();
    }, {});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(yes, "Do You Want Quit Now ???");
    EXPECT_TRUE(left);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}

// Payment - Add with a voucher's first line typed: Esc twice asks "Do You Want Quit Now ???", the
// clerk answers N and types the voucher on (Cash on the credit side), the keys reaching the server
// once the question has left the screen and before the window manager has given the focus to
// the voucher: it is held still, as on a slow computer where it has not had its turn yet, and
// the mouse rests on the voucher's title bar. The keys reach the voucher in their order, and it
// is saved as typed. They went to no window: the question left the focus nowhere as it went, and
// the server kept it there until the window manager moved it.
TEST_F(RealKeysQuestionTest, KeysTypedOnceAQuestionHasGoneReachTheWindowBehindBeforeTheWindowManagerMoves)
{
    if (!WindowManagerHeld::Available())
        GTEST_SKIP() << "no window manager to hold still";
    QString question;
    bool held = false;
    bool unread = true;
    InPaymentWithALine([&](frmTransVoucherAdd* w) {
        RealBoxes boxes;
        boxes.then([&](frmMessageBox* box) {
            QElapsedTimer wait;
            wait.start();
            while (box->isVisible() && !modTypeAhead::TakesKeysNow(box) && wait.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            question = box->findChild<QLabel*>(QStringLiteral("lblText"))->text();
            const QRect frame = w->frameGeometry();
            ASSERT_LT(frame.top(), w->geometry().top()) << "the voucher has no title bar";
            keys.PointAt(QPoint(frame.center().x(), (frame.top() + w->geometry().top()) / 2));
            WindowManagerHeld manager;
            held = manager.Held();
            keys.Type(QStringLiteral("n"));
            keys.AwaitFocusOff(box);
            keys.TypeOn(QStringLiteral("\nC\nCash\n\n\n\n"));
            // Until the program has read every key from the server; one that 10 s did not bring
            // went to no window of the program.
            wait.restart();
            while (keys.Unread() && wait.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            unread = keys.Unread();
        });
        keys.Type(QStringLiteral("\x1b\x1b"));
        boxes.forget();
        keys.Settle(200);
        SavedAtRest(boxes);
    }, {0});
    EXPECT_EQ(question, "Do You Want Quit Now ???");
    EXPECT_TRUE(held);
    EXPECT_FALSE(unread);
    QStringList lines;
    for (auto rs = db().query("SELECT m.Name, t.Value1 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                              "WHERE t.VchType = 19 AND t.RecType = 1 ORDER BY t.SrNumber");
         !rs->isEOF(); rs->MoveNext())
        lines << QStringLiteral("%1 %2").arg(rs->stringValue(0)).arg(rs->doubleValue(1));
    EXPECT_EQ(lines, QStringList({"Office Rent -500", "Cash 500"}));
}

// Sales typed by rote, each saved with F12 and its notice closed by Enter: "Do You Want Print
// Now ???" (after the notice's Enter) is the question the clerk typed for, so an N or a Y typed
// ahead of it answers it (the Y prints); an Enter, a Space or an O typed ahead answers nothing
// and the question waits for its answer. The question follows the notice at once (the time from
// the notice to the question, typed F12 and Enter at once, is written out: a measure, not a test).
TEST_F(RealKeysQuestionTest, OnlyAnNOrAYTypedAheadAnswersThePrintQuestionAfterASave)
{
    QStringList faults;
    std::vector<qint64> noticeToQuestion;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransEntryWindow*>(w);
        ASSERT_NE(window, nullptr);
        keys.Settle(200);
        RealBoxes boxes;
        boxes.closeOnSight << QStringLiteral("frmPrintPreview");
        const QString printFile = programFile(QStringLiteral("Inv.tmp"));
        const QString date = window->Text(modInvoiceColumns::Header::Date)->Text();
        for (const TypedAhead& typed : kTypedAhead) {
            const bool answers = typed.key == Qt::Key_N || typed.key == Qt::Key_Y;
            TypeASale(*window);
            QString notice, open;
            // The notice's Enter pressed while it shows, the key typed ahead of the question.
            boxes.then([&](frmMessageBox* box) {
                notice = box->findChild<QLabel*>(QStringLiteral("lblText"))->text();
                while (box->isVisible() && !modTypeAhead::TakesKeysNow(box))
                    QApplication::processEvents(QEventLoop::AllEvents, 10);
                keys.PressThen({QKeyCombination(Qt::Key_Return)}, typed.key, typed.apartMs);
            });
            boxes.then(Asking(&open, Qt::Key_N));
            keys.Press(Qt::Key_F12);
            keys.Settle(100);
            boxes.forget();
            if (notice != "Invoice Successfully Saved" || (answers ? !open.isEmpty() : open != "Do You Want Print Now ???"))
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": ") + notice + QStringLiteral(" / ") +
                              (open.isEmpty() ? QStringLiteral("answered at once") : open);
            if (QFile::exists(printFile) != (typed.key == Qt::Key_Y))
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": ") +
                              (typed.key == Qt::Key_Y ? QStringLiteral("not printed") : QStringLiteral("printed"));
            QFile::remove(printFile);
            // The key the question did not take reached the next bill's date: the bill starts
            // on its date again.
            window->Text(modInvoiceColumns::Header::Date)->setFocus();
            window->Text(modInvoiceColumns::Header::Date)->setText(date);
        }
        // F12 and the notice's Enter typed at once, as the clerk types them.
        for (int i = 0; i < 3; ++i) {
            TypeASale(*window);
            QString open;
            // The notice is closed by the Enter typed ahead of it.
            boxes.then([](frmMessageBox*) {});
            boxes.then(Asking(&open, Qt::Key_N));
            const std::size_t seen = boxes.seenAt.size();
            keys.PressThen({QKeyCombination(Qt::Key_F12)}, Qt::Key_Return, 20);
            keys.Settle(100);
            boxes.forget();
            if (boxes.seenAt.size() >= seen + 2)
                noticeToQuestion.push_back(boxes.seenAt[seen + 1] - boxes.seenAt[seen]);
            if (open != "Do You Want Print Now ???")
                faults << QStringLiteral("F12 and Enter at once: ") + (open.isEmpty() ? QStringLiteral("answered at once") : open);
        }
    }, {});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(), int(std::size(kTypedAhead)) + 3);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Inv.tmp"))));
    std::cout << "notice to print question (ms):";
    for (qint64 ms : noticeToQuestion)
        std::cout << ' ' << ms;
    std::cout << '\n';
}

// Company > Backup and Company > Restore, Enter on the company's row (and on its backup's row):
// a key typed ahead of "Do You Want BackUp This Company Data ????" makes no backup, one typed
// ahead of "Do You Want Restore This Company Data ????" restores nothing (nor asks the super
// user's password); Y pressed while each shows answers Yes.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverBackUpNorRestoreACompany)
{
    // The company list's jobs, on a closed company.
    key(1, Qt::Key_Q);
    ASSERT_FALSE(main->CompanyOpen());
    const QDir folder(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001")));
    const auto backups = [&] { return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const qsizetype before = backups();
    QStringList faults;
    QString yes;
    qsizetype afterYes = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmCompany");
            keys.Settle(200);
            RealBoxes boxes;
            faults = TypedAheadOfTheQuestion(boxes, {QKeyCombination(Qt::Key_Return)},
                                             QStringLiteral("Do You Want BackUp"), [&] { return backups() == before; });
            yes = AnsweredY(boxes, {QKeyCombination(Qt::Key_Return)});
            keys.Settle(100);
            afterYes = backups();
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuCompanySub"), 9)->trigger();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(yes.startsWith("Do You Want BackUp")) << yes.toStdString();
    EXPECT_EQ(afterYes, before + 1);

    QStringList asked;
    QStringList told;
    {
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmCompany");
            keys.Settle(200);
            // The company's backups.
            keys.Press(Qt::Key_Return);
            RealBoxes boxes;
            boxes.closeOnSight << QStringLiteral("frmUserPassword");
            faults = TypedAheadOfTheQuestion(boxes, {QKeyCombination(Qt::Key_Return)}, QStringLiteral("Do You Want Restore"),
                                             [&] { return boxes.closed.isEmpty(); });
            yes = AnsweredY(boxes, {QKeyCombination(Qt::Key_Return)});
            keys.Settle(100);
            asked = boxes.closed;
            told = boxes.texts;
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuCompanySub"), 10)->trigger();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(yes.startsWith("Do You Want Restore")) << yes.toStdString();
    // Yes goes on to the super user's password, closed here: nothing is restored.
    EXPECT_EQ(asked, QStringList({"frmUserPassword"})) << told.join(" / ").toStdString();
    EXPECT_FALSE(told.contains("Data Restoration Successfully Completed"));
}

// Utilities > Merge Masters, two accounts typed by keys and F12: a key typed ahead of "Do You Want
// Marge Masters ???" merges nothing (the merge is told); Y pressed while it shows merges them.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverMergeMasters)
{
    const qint64 creditors = db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Creditors'").toLongLong();
    for (const char* name : {"Bombay Mills", "Mumbai Mills"}) {
        clsMasterAccount account;
        account.setOperationMode(1);
        account.setName1(QString::fromLatin1(name));
        account.setPrintName(QString::fromLatin1(name));
        account.setParentGrpCode(creditors);
        ASSERT_TRUE(account.Save()) << name;
    }
    const auto merged = [](const RealBoxes& boxes) {
        return boxes.texts.contains(QStringLiteral("Source Master Successfully\r\nMarged With Target Master"));
    };
    QStringList faults;
    QString yes;
    bool mergedAfterYes = false;
    QStringList told;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* merge = qobject_cast<frmUtilityMargeMaster*>(w);
            ASSERT_NE(merge, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(merge->Combo(0)));
            keys.Type(QStringLiteral("Bombay Mills\n"));
            ASSERT_TRUE(EnterUntil(merge->Combo(1)));
            keys.Type(QStringLiteral("Mumbai Mills\n"));
            RealBoxes boxes;
            faults = TypedAheadOfTheQuestion(boxes, {QKeyCombination(Qt::Key_F12)},
                                             QStringLiteral("Do You Want Marge Masters ???"),
                                             [&] { return !merged(boxes); });
            yes = AnsweredY(boxes, {QKeyCombination(Qt::Key_F12)});
            keys.Settle(100);
            mergedAfterYes = merged(boxes);
            told = boxes.texts;
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuUtilMargeMaster"), 2)->trigger();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(yes, "Do You Want Marge Masters ???");
    EXPECT_TRUE(mergedAfterYes) << told.join(" / ").toStdString();
}

// House-Keeping > Balance C/F to Next Year, the super user's password typed and Enter: a key typed
// ahead of "Stock Transfer to Next Year ???" carries no stock; Y pressed while it shows answers
// it.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverAnswerTheCarryForward)
{
    CarryIntoTheNextYear();
    ASSERT_EQ(company->CurrentYear(), "2026");
    QAction* carry = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 25);
    ASSERT_NE(carry, nullptr);
    ASSERT_TRUE(carry->isEnabled());
    // The carry once: the password typed, `enter` pressing its Enter; the question's text while
    // it is open, answered by `answer`.
    const auto carried = [&](const std::function<void()>& enter, Qt::Key answer) {
        RealBoxes boxes;
        QString open;
        boxes.then(Asking(&open, answer));
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            keys.Settle(100);
            keys.Type(QStringLiteral("own#1"));
            enter();
            keys.Settle();
        }});
        carry->trigger();
        return open;
    };
    QStringList faults;
    for (const TypedAhead& typed : kTypedAhead) {
        const QString open = carried([&] { keys.PressThen({QKeyCombination(Qt::Key_Return)}, typed.key, typed.apartMs); },
                                     Qt::Key_N);
        if (open != "Stock Transfer to Next Year ???")
            faults << QString::fromStdString(Named(typed)) + QStringLiteral(": ") +
                          (open.isEmpty() ? QStringLiteral("answered at once") : open);
    }
    const QString yes = carried([&] { keys.Press(Qt::Key_Return); }, Qt::Key_Y);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(yes, "Stock Transfer to Next Year ???");
}

// The sales list's Alt+D, Y to its question while another copy of the program holds the company
// in a save of its own: a key typed ahead of the Retry or Cancel that follows (after the Y)
// neither retries nor deletes; Retry pressed while it shows, the other copy done, deletes.
TEST_F(RealKeysQuestionTest, KeysTypedAheadNeverRetryALockedDelete)
{
    const qint32 sale = StoredSale();
    ASSERT_EQ(Sales(), 1);
    // As the message box shows it, one line a line.
    const QString locked = clsError::LockedQuestion().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList faults;
    QString retried;
    int afterRetry = -1;
    OnTheSalesRow("frmDisplayVoucher", 9, sale, [&](frmReportWindow& list) {
        AnotherCopy other(hub());
        RealBoxes boxes;
        // Y to the delete question pressed while it shows, then `then` on the lock question.
        const auto deleteWhileLocked = [&](const std::function<void()>& yes, RealBoxes::Step then) {
            other.StartSaving();
            boxes.then([&](frmMessageBox* box) {
                while (box->isVisible() && !modTypeAhead::TakesKeysNow(box))
                    QApplication::processEvents(QEventLoop::AllEvents, 10);
                yes();
            });
            boxes.then(std::move(then));
            keys.Press(Qt::Key_D, Qt::AltModifier);
            keys.Settle(100);
            boxes.forget();
        };
        for (const TypedAhead& typed : kTypedAhead) {
            QString open;
            deleteWhileLocked([&] { keys.PressThen({QKeyCombination(Qt::Key_Y)}, typed.key, typed.apartMs); },
                              Asking(&open, Qt::Key_C));
            other.Finish();
            if (open != locked)
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": ") +
                              (open.isEmpty() ? QStringLiteral("answered at once") : open);
            else if (Sales() != 1 || !list.isVisible())
                faults << QString::fromStdString(Named(typed)) + QStringLiteral(": not kept");
        }
        deleteWhileLocked([&] { keys.Press(Qt::Key_Y); }, [&](frmMessageBox* box) {
            other.Finish();
            Asking(&retried, Qt::Key_R)(box);
        });
        afterRetry = Sales();
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(retried, locked);
    EXPECT_EQ(afterRetry, 0);
}

namespace questionkeys {

// A save typed by rote in each window that asks to print after it: the bill or voucher typed up
// to its save, then F12, the notice's Enter, N (or no N) and the next one's first fields, all
// typed on at once, `apartMs` apart by the server's clock, however soon the program shows the
// notice and the question.
class SaveByRoteTest : public RealKeysQuestionTest
{
protected:
    struct Window
    {
        const char* menu;
        int vchType;
        // The keys of the next voucher after its date, and the lines typed once it is reached.
        QString afterDate;
        QString lines;
        // Leaving the window, with the next voucher's number proposed, asks whether to quit.
        bool quitAsked;
    };
    // The date the next voucher is typed with: the working day's neighbour in its month.
    QDate NextDate() const
    {
        const QDate day = workingDay();
        return day.addDays(day.day() < day.daysInMonth() ? 1 : -1);
    }
    // The window's voucher typed from where the keys are: up to the lines, then its lines.
    void TypeUpToSave(QWidget* w, const Window& kind)
    {
        if (auto* invoice = qobject_cast<frmTransEntryWindow*>(w))
            ASSERT_TRUE(EnterUntil(&invoice->ItemGrid()));
        else if (auto* voucher = qobject_cast<frmTransVoucherAdd*>(w))
            ASSERT_TRUE(EnterUntil(voucher->AccountEditor()));
        keys.Type(kind.lines);
    }
    // The vouchers of the kind stored, "date party" in their order (the party: the first line's
    // account other than Cash and the sales account).
    QStringList Stored(int vchType) const
    {
        QStringList stored;
        auto rs = db().query("SELECT v.VchCode, v.VchDate FROM Trans1 v WHERE v.VchType = ? ORDER BY v.VchCode", {vchType});
        for (; !rs->isEOF(); rs->MoveNext()) {
            const QString party = db().scalar("SELECT m.Name FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                                              "WHERE t.VchCode = ? AND t.RecType = 1 AND m.Name IN ('Agra Stores', 'Salary') "
                                              "ORDER BY t.SrNumber",
                                              {rs->Value(0)})
                                      .toString();
            stored << rs->dateValue(1).toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') + party;
        }
        return stored;
    }
    bool Printed() const
    {
        return QFile::exists(programFile(QStringLiteral("Inv.tmp"))) || QFile::exists(programFile(QStringLiteral("Vch.tmp")));
    }
    // The save's notice and its print question, each taking the keys typed on for it, as the
    // clerk typed them for: the notice's text, and whether the question was left waiting once
    // every key typed had been read (then answered N once the clerk has looked up).
    void TakenByTheKeysTypedOn(RealBoxes& boxes, QString& notice, bool& waited)
    {
        boxes.then([shown = &notice](frmMessageBox* box) { *shown = box->findChild<QLabel*>(QStringLiteral("lblText"))->text(); });
        boxes.then([this, left = &waited](frmMessageBox* box) {
            // Until it is answered, or every key typed has been read; left waiting, it is
            // answered N once the clerk has looked up (a pause after the last key).
            while (box->isVisible() && keys.Pending())
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            if (!box->isVisible())
                return;
            *left = true;
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < modTypeAhead::ReadingMs + 100)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            keys.TypeOn(QStringLiteral("n"));
        });
    }
    // The voucher saved by rote as the case says, the next one's first fields typed on; then the
    // next one finished by keys and saved (the notice's Enter and N pressed while each shows).
    // What went wrong, one line a fault.
    QStringList SavedByRote(const Window& kind, bool withN, int apartMs)
    {
        QStringList faults;
        const QString next = NextDate().toString(QStringLiteral("dd-MM-yyyy"));
        const QString first = workingDay().toString(QStringLiteral("dd-MM-yyyy"));
        const QString typed = XServerKeys::Key(Qt::Key_F12) + QStringLiteral("\n") + (withN ? QStringLiteral("n") : QString()) +
                              next + kind.afterDate;
        inMenuWindow(kind.menu, [&](QWidget* w) {
            keys.Settle(200);

            RealBoxes boxes;
            boxes.closeOnSight << QStringLiteral("frmPrintPreview");
            TypeUpToSave(w, kind);
            QString notice;
            bool waited = false;
            TakenByTheKeysTypedOn(boxes, notice, waited);
            keys.TypeOn(typed, apartMs);
            keys.Settle(200);
            boxes.forget();

            if (notice != QLatin1String(kind.vchType == 9 ? "Invoice Successfully Saved" : "Voucher Successfully Saved"))
                faults << QStringLiteral("the notice: ") + notice;
            if (waited == withN)
                faults << (withN ? QStringLiteral("the typed-ahead N did not answer the print question")
                                 : QStringLiteral("the print question did not wait for its answer"));
            if (QApplication::activeModalWidget() != w)
                faults << QStringLiteral("a window is left in front: ") +
                              (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle() : QString());
            // The next voucher's date (and fields after it) as typed; then its lines and its save.
            if (auto* invoice = qobject_cast<frmTransEntryWindow*>(w)) {
                if (invoice->Text(modInvoiceColumns::Header::Date)->Text() != next)
                    faults << QStringLiteral("the next bill's date: ") + invoice->Text(modInvoiceColumns::Header::Date)->Text();
            } else if (auto* voucher = qobject_cast<frmTransVoucherAdd*>(w)) {
                if (voucher->Text(frmTransVoucherAdd::VchDate)->Text() != next)
                    faults << QStringLiteral("the next voucher's date: ") + voucher->Text(frmTransVoucherAdd::VchDate)->Text();
            }
            TypeUpToSave(w, kind);
            SavedAtRest(boxes);
            if (!boxes.closed.isEmpty())
                faults << QStringLiteral("printed: ") + boxes.closed.join(QLatin1Char(','));
        }, kind.quitAsked ? std::vector<int>{0} : std::vector<int>{});
        const QString party = kind.vchType == 9 ? QStringLiteral("Agra Stores") : QStringLiteral("Salary");
        const QStringList stored = Stored(kind.vchType);
        if (stored.size() < 2 || stored.mid(stored.size() - 2) != QStringList({first + ' ' + party, next + ' ' + party}))
            faults << QStringLiteral("stored: ") + stored.join(QStringLiteral(" / "));
        if (Printed())
            faults << QStringLiteral("a print file was written");
        return faults;
    }
};

} // namespace questionkeys

// Sales - Add, Receipt - Add and Payment - Add: F12, Enter and N typed by rote, and the next
// one's date and first fields typed on at once and at a clerk's pace: nothing prints and the next
// one is stored as typed. Without the N the question waits (no key of the next one answers it,
// an Enter and a letter among them), and the keys typed on reach the next one once it is answered.
TEST_F(SaveByRoteTest, ASaveTypedByRotePrintsNothingAndTheNextVoucherKeepsItsKeys)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                 "VALUES (9702, 2, 'Agra Stores', 'Agra Stores', 27, ?, 0)",
                 {db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString() + QStringLiteral("009702")});
    const Window windows[] = {
        {"mnuTransSales", 9, QStringLiteral("\n\n\nAgra Stores\n"), QStringLiteral("Brass Diya\n2\n15\n"), false},
        {"mnuTransReceipt", 14, QStringLiteral("\n"), QStringLiteral("Salary\n500\n\nD\nCash\n\n\n\n"), true},
        {"mnuTransPayment", 19, QStringLiteral("\n"), QStringLiteral("Salary\n500\n\nC\nCash\n\n\n\n"), true},
    };
    for (const Window& kind : windows)
        for (const bool withN : {true, false})
            for (const int apartMs : {20, 700}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3 ms apart").arg(kind.menu, withN ? "with N" : "no N").arg(apartMs).toStdString());
                const QStringList faults = SavedByRote(kind, withN, apartMs);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
}

namespace questionkeys {

// A window that stays open for the next voucher: once a voucher is saved and anything of the
// next is typed, Esc (once from the lines, twice from the header) asks "Do You Want Quit Now ???"
// and N keeps every key typed; left untouched after the save, the window closes without asking
// (the accounting vouchers' window always asks).
class NextVoucherQuitTest : public SaveByRoteTest
{
protected:
    struct Kind
    {
        const char* menu;
        int vchType;
        // The lines typed once the keys reach the lines, the last Enter leaving the keys on the
        // next empty line.
        QString lines;
        // The window asks before closing even right after a save.
        bool alwaysAsks;
        // The header's keys from the date on, where the kind has no party of its own.
        QString header = {};
    };
    static const QString& Quit()
    {
        static const QString text = QStringLiteral("Do You Want Quit Now ???");
        return text;
    }
    void SetUp() override
    {
        SaveByRoteTest::SetUp();
        if (IsSkipped())
            return;
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9703, 6, 'Toor Dal', ?, ?, 0)",
                     {group, unit});
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                     "VALUES (9702, 2, 'Agra Stores', 'Agra Stores', 27, ?, 0)",
                     {db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString() + QStringLiteral("009702")});
        // The carrier's goods, marks and packings.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9704, 6, 'Cartons', ?, ?, 0)",
                     {group, unit});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9811, 51, 'M4', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9812, 52, 'Box', 0)");
        company->ConfigInventory()->setEnableProduction(true);
        company->ConfigInventory()->setOrderProcessing(true);
        company->ConfigInventory()->setEnableMatIssRcpt(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    }
    int Stored(int vchType) const { return db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = ?", {vchType}).toInt(); }
    // The first line's item as the window shows it (the item grid's, the account's in a voucher).
    static QString FirstLine(QWidget* w)
    {
        if (auto* invoice = qobject_cast<frmTransEntryWindow*>(w))
            return invoice->ItemGrid().TextMatrix(1, modInvoiceColumns::Item::ItemName);
        if (auto* voucher = qobject_cast<frmTransVoucherAdd*>(w))
            return voucher->findChild<VSFlexGrid*>()->TextMatrix(1, 1).trimmed();
        return {};
    }
    // Esc pressed once, and once more while the window is still there and nothing asked; the
    // question, when it comes, answered N while it shows. The question's text (empty: none came).
    QString EscThenNo(RealBoxes& boxes, QWidget* w)
    {
        QString open;
        boxes.then(Asking(&open, Qt::Key_N));
        keys.Press(Qt::Key_Escape);
        keys.Settle(150);
        if (open.isEmpty() && w->isVisible()) {
            keys.Press(Qt::Key_Escape);
            keys.Settle(150);
        }
        boxes.forget();
        return open;
    }
    // The kind's window opened from its menu with one voucher typed and saved at rest; then
    // `work` on the window that stays open. The quit question at the end answered Yes.
    void AfterASave(const Kind& kind, const std::function<void(QWidget*, RealBoxes&)>& work, bool quitAsked = true)
    {
        const int before = Stored(kind.vchType);
        inMenuWindow(kind.menu, [&](QWidget* w) {
            keys.Settle(200);
            RealBoxes boxes;
            boxes.closeOnSight << QStringLiteral("frmPrintPreview");
            keys.Type(kind.header);
            TypeUpToSave(w, {kind.menu, kind.vchType, QString(), kind.lines, kind.alwaysAsks});
            SavedAtRest(boxes);
            ASSERT_EQ(Stored(kind.vchType), before + 1) << "the first voucher: " << boxes.texts.join(" / ").toStdString();
            ASSERT_TRUE(w->isVisible());
            work(w, boxes);
        }, quitAsked ? std::vector<int>{0} : std::vector<int>{});
    }
    void TypeTheLines(QWidget* w, const Kind& kind)
    {
        keys.Type(kind.header);
        TypeUpToSave(w, {kind.menu, kind.vchType, QString(), kind.lines, false});
    }

    const std::vector<Kind> kinds{
        {"mnuTransSales", 9, QStringLiteral("Brass Diya\n2\n15\n"), false},
        {"mnuTransSalesOrder", 12, QStringLiteral("Brass Diya\n2\n15\n"), false},
        {"mnuTransMtIssue", 11, QStringLiteral("Brass Diya\n2\n15\n"), false, QStringLiteral("\n\nAgra Stores\n")},
        {"mnuTransShortStock", 33, QStringLiteral("Brass Diya\n2\n15\n"), false},
        {"mnuTransProduction", 6, QStringLiteral("Brass Diya\n1\n50\n\n\n\nToor Dal\n500\n"), false},
        {"mnuTransCarrier", 34, QStringLiteral("Cartons\nM4\nBox\n2\n50\n\n"), false, QStringLiteral("\n\nCash\n")},
        {"mnuTransCarrier", 34, QStringLiteral("Cartons\nM4\nBox\n2\n50\n\n"), false, QStringLiteral("\n\nCash\n")},
        {"mnuTransPayment", 19, QStringLiteral("Salary\n500\n\nC\nCash\n\n\n\n"), true},
    };
};

} // namespace questionkeys

// Each window that stays open after a save: left untouched, Esc twice closes it without the
// question (but the accounting voucher's, which asks); the next voucher's lines typed, Esc from
// the lines asks and N keeps them; its date typed, Esc twice from the header asks and N keeps it.
TEST_F(NextVoucherQuitTest, TheNextVoucherTypedIsNeverThrownAwayByEsc)
{
    const QString next = NextDate().toString(QStringLiteral("dd-MM-yyyy"));
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.menu);
        // Untouched after the save.
        bool closed = false;
        QString asked;
        AfterASave(kind, [&](QWidget* w, RealBoxes& boxes) {
            asked = EscThenNo(boxes, w);
            closed = !w->isVisible();
        }, kind.alwaysAsks);
        if (kind.alwaysAsks) {
            EXPECT_EQ(asked, Quit());
        } else {
            EXPECT_EQ(asked, QString());
            EXPECT_TRUE(closed);
        }

        // The next voucher's lines typed: Esc from the next empty line.
        QString line;
        bool open = false;
        AfterASave(kind, [&](QWidget* w, RealBoxes& boxes) {
            TypeTheLines(w, kind);
            asked = EscThenNo(boxes, w);
            open = w->isVisible();
            line = FirstLine(w);
        });
        EXPECT_EQ(asked, Quit()) << "from the lines";
        EXPECT_TRUE(open) << "from the lines";
        EXPECT_FALSE(line.isEmpty()) << "the typed line kept";

        // The next voucher's date typed over the proposed one, Enter: Esc twice from the header's
        // next field (the first Esc in a field gives back what the field held as it was entered).
        QString date;
        AfterASave(kind, [&](QWidget* w, RealBoxes& boxes) {
            keys.Type(XServerKeys::Key(Qt::Key_End) + QString(10, XServerKeys::Key(Qt::Key_Backspace).at(0)) + next + "\n");
            keys.Settle();
            asked = EscThenNo(boxes, w);
            open = w->isVisible();
            if (auto* invoice = qobject_cast<frmTransEntryWindow*>(w))
                date = invoice->Text(modInvoiceColumns::Header::Date)->Text();
            else if (auto* voucher = qobject_cast<frmTransVoucherAdd*>(w))
                date = voucher->Text(frmTransVoucherAdd::VchDate)->Text();
        });
        EXPECT_EQ(asked, Quit()) << "from the header";
        EXPECT_TRUE(open) << "from the header";
        EXPECT_EQ(date, next);
    }
}

// Bill after bill in one Sales - Add, typed by rote: the last line's price, Enter, and F12 typed
// at once, 20 and 50 ms after the Enter (while the line is still being taken on a slow computer),
// then Enter for the notice, N for printing and the next bill's date and party. Each F12 saves the
// bill on the screen as typed, and no key typed after it lands in it: the bills are stored with
// their own dates, parties and quantities, in their order, and nothing is printed.
TEST_F(NextVoucherQuitTest, F12TypedAsTheLastLineIsTakenSavesThatBillAndTheNextKeepsItsKeys)
{
    const int year = workingDay().year();
    const QStringList parties{QStringLiteral("Agra Stores"), QStringLiteral("Cash")};
    const int apart[] = {0, 20, 50};
    constexpr int bills = 10;
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    const auto date = [&](int i) { return QDate(year, 4, 1 + i).toString(QStringLiteral("dd-MM-yyyy")); };
    QStringList faults, typed;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransEntryWindow*>(w);
        ASSERT_NE(window, nullptr);
        keys.Settle(200);
        RealBoxes boxes;
        boxes.closeOnSight << QStringLiteral("frmPrintPreview");
        keys.Type(XServerKeys::Key(Qt::Key_End) + QString(10, XServerKeys::Key(Qt::Key_Backspace).at(0)) + date(0) +
                  QStringLiteral("\n\n\n") + parties[0] + QStringLiteral("\n"));
        for (int i = 0; i < bills; ++i) {
            const int ms = apart[i % 3];
            typed << date(i) + QLatin1Char(' ') + parties[i % 2] + QStringLiteral(" %1").arg(i + 1);
            if (!EnterUntil(&window->ItemGrid())) {
                faults << QStringLiteral("bill %1: the lines not reached").arg(i + 1);
                break;
            }
            QString notice;
            bool waited = false;
            TakenByTheKeysTypedOn(boxes, notice, waited);
            keys.TypeOn(QStringLiteral("Brass Diya\n%1\n15\n").arg(i + 1) + F12 + QStringLiteral("\nn") + date(i + 1) + QStringLiteral("\n\n\n") +
                            parties[(i + 1) % 2] + QStringLiteral("\n"),
                        ms);
            keys.Settle(200);
            boxes.forget();
            if (notice != QLatin1String("Invoice Successfully Saved"))
                faults << QStringLiteral("bill %1 (%2 ms): the notice: %3").arg(i + 1).arg(ms).arg(notice);
            if (waited)
                faults << QStringLiteral("bill %1 (%2 ms): the typed N did not answer the print question").arg(i + 1).arg(ms);
            if (window->Text(modInvoiceColumns::Header::Date)->Text() != date(i + 1)
                || window->Combo(modInvoiceColumns::Header::Party)->text() != parties[(i + 1) % 2]
                || !window->ItemGrid().TextMatrix(1, modInvoiceColumns::Item::ItemName).isEmpty())
                faults << QStringLiteral("bill %1 (%2 ms): the next bill shows %3 %4 %5")
                              .arg(i + 1)
                              .arg(ms)
                              .arg(window->Text(modInvoiceColumns::Header::Date)->Text(),
                                   window->Combo(modInvoiceColumns::Header::Party)->text(),
                                   window->ItemGrid().TextMatrix(1, modInvoiceColumns::Item::ItemName));
        }
        if (!boxes.closed.isEmpty())
            faults << QStringLiteral("printed: ") + boxes.closed.join(QLatin1Char(','));
    });
    const QStringList stored = StoredBills(db(), 9, QStringLiteral("dd-MM-yyyy"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored, typed);
    EXPECT_FALSE(Printed());
}

// Payment - Add in a year whose balances were carried into the next: the save typed by rote
// (F12, Enter for the notice, N for printing). The offer to carry the balances again comes once
// the save's notice and print question are gone, and the notice's Enter never answers it: it is
// still open once every key typed has been read.
TEST_F(NextVoucherQuitTest, TheCarryOfferComesAfterTheSavesNoticeAndTheNoticesEnterNeverAnswersIt)
{
    const Kind payment{"mnuTransPayment", 19, QStringLiteral("Salary\n500\n\nC\nCash\n\n\n\n"), true};
    // A payment of the year, then its balances carried into the next.
    AfterASave(payment, [](QWidget*, RealBoxes&) {});
    CarryIntoTheNextYear();
    ASSERT_EQ(company->CurrentYear(), "2026");
    const QString offer = QStringLiteral("Balance C/F to Next Year now ???");
    QStringList texts;
    bool offerOpen = false;
    inMenuWindow("mnuTransPayment", [&](QWidget* w) {
        keys.Settle(200);
        RealBoxes boxes;
        boxes.closeOnSight << QStringLiteral("frmPrintPreview");
        TypeUpToSave(w, {payment.menu, payment.vchType, QString(), payment.lines, true});
        // Each box as it shows: the offer, once every key typed has been read and it takes keys,
        // is looked at and answered N; the others are left to the keys typed for them.
        const RealBoxes::Step step = [&](frmMessageBox* box) {
            if (!box->findChild<QLabel*>(QStringLiteral("lblText"))->text().endsWith(offer))
                return;
            keys.Settle();
            QElapsedTimer wait;
            wait.start();
            while (box->isVisible() && !modTypeAhead::TakesKeysNow(box) && wait.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            offerOpen = box->isVisible();
            if (offerOpen)
                keys.Press(Qt::Key_N);
            if (box->isVisible())
                box->reject();
        };
        for (int i = 0; i < 3; ++i)
            boxes.then(step);
        keys.TypeOn(XServerKeys::Key(Qt::Key_F12) + QStringLiteral("\nn"), 20);
        keys.Settle(300);
        boxes.forget();
        texts = boxes.texts;
    });
    ASSERT_EQ(texts.size(), 3) << texts.join(" / ").toStdString();
    EXPECT_EQ(texts[0], "Voucher Successfully Saved");
    EXPECT_TRUE(texts[1].startsWith("Do You Want Print")) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].endsWith(offer)) << texts[2].toStdString();
    EXPECT_TRUE(offerOpen) << "the offer was answered by a key typed for the notice";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 19").toInt(), 2);
}
