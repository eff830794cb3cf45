// Esc typed through the X server, as a keyboard sends it, in every window the menus open: each
// window is opened as the program opens it, a few keys are typed into the field that has the
// cursor, and Esc pressed twice leaves it (the quit question told Yes where the window asks
// it); the key typed after reaches the main window, never a window behind or left open. These
// run on the desktop (Xvfb with openbox); with no X screen they skip. The windows are shared
// out among a few shards, each a test of its own, so that a shard's run stays short.
#include "DealerDayCompany.h"
#include "EscSweep.h"
#include "support/XServerKeys.h"
#include "ui/modTypeAhead.h"

#include "db/dbRecordset.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <iostream>

namespace {

constexpr int Shards = 6;

// The company the sweeps walk: the dealer's day and one voucher of every other kind the
// Transaction menu enters, every window offered.
class RealKeysEscSweep : public DealerDayCompanyTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        DealerDayCompanyTest::SetUp();
        // The other kinds are entered with every window offered, as their menus are.
        openDealerDay(QStringLiteral("01/04/2007"), 1, [this](DealerDayData& day) {
            offerEveryWindow();
            day.OtherKinds();
        });
        offerEveryWindow();
    }
    void TearDown() override
    {
        if (keys.Available())
            DealerDayCompanyTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }
    // Every row of the voucher tables, each column as stored.
    QStringList storedVouchers() const
    {
        QStringList rows;
        for (const char* table : {"Trans1", "Trans2", "Trans3", "Trans8", "Trans9", "VchOtherInfo", "BillingDet"}) {
            auto rs = db().query(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(table)));
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList values;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    values << rs->Value(i).toString();
                rows << QString::fromLatin1(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        rows.sort();
        return rows;
    }
    // The rows of `before` gone from `after` and the rows new in it, one a line.
    static std::string Changed(const QStringList& before, const QStringList& after)
    {
        QStringList changed;
        for (const QString& r : before)
            if (!after.contains(r))
                changed << QStringLiteral("was ") + r;
        for (const QString& r : after)
            if (!before.contains(r))
                changed << QStringLiteral("now ") + r;
        return changed.join(QLatin1Char('\n')).toStdString();
    }
    // What the clerk typed into each voucher: its header's party, centre and bill amount, each
    // line's item, centre, quantity, amount, shade and size.
    QStringList storedAsTyped() const
    {
        QStringList rows;
        for (const char* select :
             {"SELECT VchCode, VchType, VchNo, VchDate, MasterCode1, MasterCode2, D102 FROM Trans1",
              "SELECT RecType, VchCode, SrNumber, MasterCode1, MasterCode2, Value1, Value3, CM6, CM7 FROM Trans2"}) {
            auto rs = db().query(QString::fromLatin1(select));
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList values;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    values << rs->Value(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        }
        rows.sort();
        return rows;
    }
    XServerKeys keys;
};

} // namespace

TEST_P(RealKeysEscSweep, EscTwiceLeavesEveryWindowAndTheNextKeyReachesTheMainWindow)
{
    offerEveryWindow();
    EscSweep::Keys through;
    through.press = [this](QDialog*, Qt::Key key) { keys.Press(key); };
    int typed = 0;
    through.typeFirst = [this, &typed](QDialog* w) {
        // The field the window put the cursor in as it opened (the window may not yet be the
        // active one: the keys wait for it).
        auto* field = qobject_cast<QLineEdit*>(w->focusWidget());
        if (field && field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
            keys.Type(QStringLiteral("12"));
            ++typed;
        }
    };
    // A hand's double press: the second Esc 150 ms after the first by the server's clock,
    // well within the time of a double press.
    through.escTwice = [this](QDialog*) { keys.PressTwice(Qt::Key_Escape); };
    through.escOnce = [this](QDialog*) { keys.Press(Qt::Key_Escape); };
    through.after = [this] {
        keys.Press(Qt::Key_Down);
        return keys.LastReader();
    };
    // Every report drilled into on its first rows, down to a stored voucher.
    through.drillRows = 3;
    QMap<QString, int> reached;
    through.reached = &reached;
    const QStringList stored = storedVouchers();
    ASSERT_GT(stored.size(), 60);
    const EscSweep::Walk walk = EscSweep::EveryWindow(*main, through, GetParam(), Shards);
    std::cout << walk.windows << " windows left by Esc through the X server (typed into " << typed << "), "
              << walk.faults.size() << " faults; opened by a report's rows:\n";
    int vouchers = 0;
    for (auto it = reached.cbegin(); it != reached.cend(); ++it) {
        std::cout << "  " << it.key().toStdString() << " (" << it.value() << ")\n";
        if (it.key().section(QLatin1String(" > "), -1).startsWith(QLatin1String("frmTrans")))
            vouchers += it.value();
    }
    EXPECT_GT(walk.windows, 300 / Shards);
    EXPECT_GT(vouchers, 0);
    EXPECT_TRUE(walk.faults.isEmpty()) << walk.faults.join(QLatin1Char('\n')).toStdString();
    // Nothing the walk did changed a stored voucher.
    const QStringList now = storedVouchers();
    EXPECT_EQ(Changed(stored, now), "");

    // Then every report again, each voucher its rows open saved with F12 and Esc typed on behind
    // it: the report back in front takes neither, and takes the next key. The voucher is saved
    // as it stands: nothing is typed first into it, nor into a window its save asks first (the
    // excise detail of a sale or purchase), whose keys, typed ahead, would reach the voucher's
    // field with the cursor once it closed (its material centre, typed over and emptied).
    through.typeFirst = {};
    through.saveReached = [this](QDialog* voucher) {
        // Once the voucher has the keys, as a clerk sees it come up.
        for (int i = 0; i < 20 && voucher->isVisible() && QApplication::activeWindow() != voucher; ++i)
            keys.Settle(50);
        keys.Settle(300);
        // A second F12 for the excise detail a sale's or purchase's save asks first (where it
        // asks none, the report back by itself takes neither it nor the Esc). A window these keys
        // opened and left open, closed so that the walk goes on, is a fault of its own.
        const QString title = voucher->windowTitle();
        const QStringList left =
            keys.TypeByRote(XServerKeys::Key(Qt::Key_F12) + XServerKeys::Key(Qt::Key_F12) + QStringLiteral("\x1b"));
        EXPECT_TRUE(left.isEmpty()) << "F12, F12 and Esc typed by rote in " << title.toStdString()
                                    << " left open (closed by the test): " << left.join(QStringLiteral(", ")).toStdString();
    };
    // Past the first moment of the report back in front, which takes no key.
    through.backInFront = [this] { keys.Settle(modTypeAhead::ReadingMs + 100); };
    QStringList refused;
    through.refused = &refused;
    const QStringList asTyped = storedAsTyped();
    reached.clear();
    const EscSweep::Walk saved = EscSweep::EveryWindow(*main, through, GetParam(), Shards, [](const modMenuBar::Row& row) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        return open && (open->window.startsWith(QLatin1String("frmDisplay")) || open->window == QLatin1String("frmTransList"));
    });
    int savedVouchers = 0;
    for (auto it = reached.cbegin(); it != reached.cend(); ++it)
        if (it.key().section(QLatin1String(" > "), -1).startsWith(QLatin1String("frmTrans")))
            savedVouchers += it.value();
    std::cout << savedVouchers << " vouchers opened from a report's row to be saved, " << saved.faults.size()
              << " faults; still open after F12:\n  " << refused.join(QLatin1String("\n  ")).toStdString() << "\n";
    EXPECT_TRUE(saved.faults.isEmpty()) << saved.faults.join(QLatin1Char('\n')).toStdString();
    // Saved as they stood: none refused for a field the voucher was stored with, and every
    // voucher keeps its party, centre and bill amount, each line its item, centre, quantity,
    // amount, shade and size.
    for (const QString& r : refused)
        EXPECT_FALSE(r.contains(QLatin1String(" Must Be Enter"))) << r.toStdString();
    EXPECT_EQ(Changed(asTyped, storedAsTyped()), "") << "changed by the save walk";
    // A voucher whose window closed after its F12 was stored again.
    if (savedVouchers > refused.size()) {
        EXPECT_NE(storedVouchers(), now) << "no voucher stored again by the save walk";
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, RealKeysEscSweep, ::testing::Range(0, Shards));

namespace {

class RealKeysSelectBoxes : public RealKeysEscSweep
{
};

} // namespace

// Every select box the menus open, through the X server: each master's and each voucher kind's
// Modify box. One Esc leaves it as it opens. Then the first master of its list (Down, Enter), or
// the kind's stored voucher (its number typed), is opened and saved with F12 in its window (the
// notice answered), with Esc and Enter typed on at once behind the F12: the box back in front
// takes none of them, and one Esc leaves it. A voucher's box likewise after its voucher is
// deleted with Alt+D (the question answered Yes). Each time the next key reaches the main
// window. Each box that stayed or took a key, and each window that stayed, is named.
TEST_P(RealKeysSelectBoxes, EverySelectBoxIsLeftByOneEscBeforeAndAfterAModify)
{
    // The masters' boxes (0) or the vouchers' (1), each a test of its own to keep a run short.
    const bool voucherBoxes = GetParam() == 1;
    offerEveryWindow();
    // Without excise: a sale's save asks its excise detail in a window of its own first, which
    // takes the keys typed on behind the F12 as a window opened by a key takes them.
    company->ConfigGenral()->setEnableExcise(false);
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    enum class Before { Nothing, Modify, Delete };
    QStringList faults;
    QStringList refused; // saves and deletes the window itself refused, with its message
    int boxes = 0, modified = 0, deleted = 0, kinds = 0, vouchersModified = 0;
    const auto read = [this] { keys.Settle(modTypeAhead::ReadingMs + 100); };
    const QString typedOn = XServerKeys::Key(Qt::Key_F12) + QStringLiteral("\x1b\n");
    WindowSweep::ForEachMenuWindow(*main, [&](const modMenuBar::Row& row) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open)
            return true;
        // DOVRANE_SWEEP_ONLY="mnuTransSales,..." takes only the menus named (to look into one).
        if (const QStringList only = qEnvironmentVariable("DOVRANE_SWEEP_ONLY").split(u',', Qt::SkipEmptyParts);
            !only.isEmpty() && !only.contains(row.array))
            return true;
        const bool voucher = open->window == QLatin1String("frmTransModify");
        if (voucher != voucherBoxes || (!voucher && open->window != QLatin1String("frmMasterModify")))
            return true;
        QString number; // the kind's stored voucher
        if (voucher) {
            // The bar codes of a bill are printed from their window, never saved: the box as it opens.
            bool barCodes = false;
            for (const auto& [property, value] : open->properties)
                barCodes = barCodes || property == QLatin1String("Flag");
            const int type = modMenuBar::FormTypeOf(open->properties);
            if (!barCodes)
                number = (type == 21 || type == 22)
                             ? db().scalar("SELECT FormNo FROM Trans8 WHERE VchType = ?", {type}).toString()
                             : db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = ?", {type}).toString();
            if (!barCodes && number.isEmpty())
                faults << QStringLiteral("%1 %2: no stored voucher of type %3").arg(row.array).arg(row.index).arg(type);
            kinds += number.isEmpty() ? 0 : 1;
        }
        std::vector<Before> befores{Before::Nothing};
        if (!voucher || !number.isEmpty())
            befores.push_back(Before::Modify);
        if (!number.isEmpty())
            befores.push_back(Before::Delete);
        const QString name = QStringLiteral("%1 %2").arg(row.array).arg(row.index);
        for (const Before before : befores) {
            const char* after = before == Before::Modify ? " after a modify" : before == Before::Delete ? " after a delete" : "";
            MessageScript answers;
            QString title;
            bool left = false, back = false, kept = false;
            int entered = 0; // the windows the box opened
            {
                ModalDriver driver({[&](QWidget* w) {
                    title = w->windowTitle();
                    ++boxes;
                    read();
                    if (before != Before::Nothing) {
                        if (voucher) {
                            // The number the box suggests, or the stored one typed over it.
                            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                            if (!field || field->text().trimmed() != number) {
                                if (field)
                                    keys.PressTimes(Qt::Key_Backspace, int(field->text().size()) + 1);
                                keys.Type(number);
                            }
                        } else {
                            keys.Press(Qt::Key_Down);
                        }
                        keys.Press(Qt::Key_Return);
                        read();
                        back = w->isVisible() && QApplication::activeModalWidget() == w;
                        if (kept) {
                            // Back at the clerk's Esc, as the box comes back after any window.
                            back = false;
                        } else if (!back)
                            faults << QStringLiteral("%1 (%2)%3: the box not back in front (%4)")
                                          .arg(name, title, after,
                                               QApplication::activeModalWidget()
                                                   ? QApplication::activeModalWidget()->windowTitle()
                                                   : QStringLiteral("none"));
                    }
                    if (w->isVisible() && !kept) {
                        // As it opens, a voucher's box is left as every entry window is, by Esc
                        // pressed twice; back by itself, any box by one Esc.
                        if (voucher && before == Before::Nothing)
                            keys.PressTwice(Qt::Key_Escape);
                        else
                            keys.Press(Qt::Key_Escape);
                        left = !w->isVisible();
                    }
                    if (w->isVisible())
                        static_cast<QDialog*>(w)->done(QDialog::Rejected);
                }});
                // The master's or voucher's window, saved as it stands or deleted; closed where it stays.
                QTimer watch;
                QPointer<QWidget> box;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* w = QApplication::activeModalWidget();
                    if (!box && w && w->objectName() == open->window)
                        box = w;
                    if (before == Before::Nothing || entered > 0 || !w || w == box ||
                        w->objectName() == QLatin1String("frmMessageBox"))
                        return;
                    ++entered;
                    QTimer::singleShot(0, w, [&, w = QPointer<QWidget>(w)] {
                        keys.Settle(200);
                        const std::size_t told = answers.shown().size();
                        if (w && before == Before::Modify) {
                            // F12 and the keys typed on behind it, all at once.
                            keys.TypeByRote(typedOn);
                        } else if (w) {
                            answers.answer({0});
                            keys.Press(Qt::Key_D, Qt::AltModifier);
                            // The Delete button's mnemonic clicks it a moment after the key.
                            keys.Settle(400);
                        }
                        if (w && w->isVisible()) {
                            // Refused with a message: the window stays, as it must, and is left.
                            QStringList messages;
                            for (std::size_t i = told; i < answers.shown().size(); ++i)
                                messages << answers.shown()[i].text;
                            if (messages.isEmpty() || answers.unusedAnswers() > 0)
                                faults << QStringLiteral("%1 (%2)%3: %4 stayed without a word")
                                              .arg(name, title, after, w->windowTitle());
                            else
                                refused << QStringLiteral("%1 (%2): %3").arg(name, w->windowTitle(), messages.join(" / "));
                            kept = true;
                            // Yes to the quit question (the delete's answer, where no question came).
                            if (answers.unusedAnswers() == 0)
                                answers.answer({0});
                            keys.PressTwice(Qt::Key_Escape);
                            if (w && w->isVisible())
                                if (auto* d = qobject_cast<QDialog*>(w.data()))
                                    d->done(QDialog::Rejected);
                        } else if (before == Before::Modify) {
                            ++modified;
                            vouchersModified += voucher ? 1 : 0;
                        } else {
                            ++deleted;
                        }
                    });
                });
                watch.start(5);
                main->MenuClick(row.array, row.index);
            }
            if (voucher && before != Before::Nothing && entered != 1)
                faults << QStringLiteral("%1 (%2)%3: %4 windows opened from the box").arg(name, title, after).arg(entered);
            if (back && !left)
                faults << QStringLiteral("%1 (%2)%3: one Esc left it open").arg(name, title, after);
            else if (before == Before::Nothing && !left)
                faults << QStringLiteral("%1 (%2): one Esc left it open").arg(name, title);
            keys.Press(Qt::Key_Down);
            if (keys.LastReader() != main.get())
                faults << QStringLiteral("%1 (%2)%3: the next key went to %4")
                              .arg(name, title, after,
                                   keys.LastReader() ? keys.LastReader()->windowTitle() : QStringLiteral("no window"));
        }
        return main->CompanyOpen();
    });
    std::cout << boxes << " select boxes, " << modified << " masters and vouchers modified (" << vouchersModified
              << " vouchers), " << deleted << " vouchers deleted, of " << kinds << " voucher kinds; refused by their window:\n  "
              << refused.join(QLatin1String("\n  ")).toStdString() << "\n";
    if (voucherBoxes) {
        EXPECT_GT(kinds, 20);
        // Every kind's voucher saved again but the carrier invoice, whose stored voucher has no
        // line (its window refuses it, as it must).
        EXPECT_GE(vouchersModified, kinds - 1);
        EXPECT_EQ(deleted, kinds);
    } else {
        EXPECT_GT(modified, 15);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boxes, RealKeysSelectBoxes, ::testing::Range(0, 2));
