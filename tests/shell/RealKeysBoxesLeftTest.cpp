// Boxes a window opens from one of its fields, and windows that come back in front, typed
// through the X server as a clerk types: at a clerk's pace (each step once the screen is still)
// and by rote (every key at once). Esc in the field after a box was left gives the field back
// its own text, never the text of a field of the box; a select box back after a save has the
// cursor where it opened. These run on the desktop (Xvfb with openbox); with no X screen they
// skip.
#include "DealerDayCompany.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "clsEntryTag.h"
#include "modEntryFunction.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "db/dbRecordset.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace boxesleft {

namespace {

const QString F12 = XServerKeys::Key(Qt::Key_F12);
const QString F8 = XServerKeys::Key(Qt::Key_F8);
const QString F9 = XServerKeys::Key(Qt::Key_F9);
const QString Backspace = XServerKeys::Key(Qt::Key_Backspace);

// The window in front and the field with the keys, written down each time either changes or
// the field's text does: where each key went, for a failure to tell.
class KeyJournal
{
public:
    KeyJournal()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Look(); });
        m_watch.start(5);
    }
    // Called on each look, with the window in front.
    std::function<void(QWidget* front)> look;
    std::string Told() const { return m_lines.join(QLatin1String("\n  ")).prepend(QLatin1String("keys went:\n  ")).toStdString(); }

private:
    void Look()
    {
        QWidget* front = QApplication::activeModalWidget();
        const QWidget* focus = QApplication::focusWidget();
        const QString line = QStringLiteral("%1 | %2").arg(front ? front->windowTitle() : QStringLiteral("Gateway"),
                                                           focus ? focus->objectName() : QStringLiteral("no field"));
        const auto* box = qobject_cast<const SmartTextBox*>(focus);
        const QString text = box ? QStringLiteral(" = \"%1\"").arg(box->text()) : QString();
        if (m_lines.isEmpty() || m_lines.back() != line + text)
            m_lines << line + text;
        if (look)
            look(front);
    }
    QTimer m_watch;
    QStringList m_lines;
};

// Every entry field of the window with what it holds, "name=text", in the order of their names:
// a number field's figure as the window reads it (a field entered shows a zero as nothing).
QStringList Fields(const QWidget* window)
{
    QStringList fields;
    for (SmartTextBox* field : window->findChildren<SmartTextBox*>()) {
        if (field->window() != window)
            continue;
        const QString held = clsEntryTag(field->Tag()).IsNumeric() ? modEntryFunction::Get(*field).toString() : field->text();
        fields << field->objectName() + QLatin1Char('=') + held;
    }
    fields.sort();
    return fields;
}

class RealKeysBoxesLeftTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    XServerKeys keys;
};

} // namespace

// Every box a master window opens from a field (the budget and the target its save asks of an
// expense or income account, a party's address, an item's prices as its group is left), filled
// in and left by Esc twice; then one Esc in the field the cursor is back in. Every field of the
// master window is as it was while the box showed: the Esc gave the field back its own text. It
// gave the text of the box's last field: the budget's "36,000.00" into the altered account's
// name (saved so, the trial balance listed a ledger of that name), an empty address line into
// the new party's opening balance, the item's M. R. P. into its opening quantity.
TEST_F(RealKeysBoxesLeftTest, EscAfterEveryBoxAMasterWindowOpensLeavesEveryFieldAsItWas)
{
    const struct
    {
        const char* box;     // the box's window
        const char* window;  // the master window it opens from
        void (*features)(clsCompany&);
        QStringList steps;   // from the Gateway: the window, the box, the box filled in and left
    } boxes[] = {
        {"frmMasterBudgetTarget", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setBudgets(true); },
         {"ala", "Water\n", F12, "36000\n", "\x1b\x1b"}},
        {"frmMasterBudgetTarget", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setTargets(true); },
         {"ala", "Sales\n", F12, "24000\n", "\x1b\x1b"}},
        {"frmMasterAccountAddress", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setSundryAddressDetail(true); },
         {"alc", "Ravi Traders\n\n\nSundry Debtors\n", F12, "12 Mall Road\n\n", "\x1b\x1b"}},
        {"frmMasterItemPrice", "frmMasterItemAdd",
         [](clsCompany& c) {
             c.ConfigInventory()->setItemPriceDetail(true);
             // Without soles, so that the window opens on the item's name.
             c.ConfigInvLabel()->setApply11(false);
         },
         {"iic", "Brass Diya\n", "\n\n", "Genral\n", "350\n", "\x1b\x1b"}},
    };
    MessageScript answers;
    answers.realWindowsAfter();
    for (const auto& b : boxes) {
        for (const bool rote : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 from %2 %3")
                             .arg(b.box, b.steps.first(), rote ? "by rote" : "at a clerk's pace")
                             .toStdString());
            company->ConfigAccount()->setBudgets(false);
            company->ConfigAccount()->setTargets(false);
            company->ConfigAccount()->setSundryAddressDetail(false);
            company->ConfigInventory()->setItemPriceDetail(false);
            b.features(*company);
            QStringList asShown; // the master window's fields while the box showed
            QStringList after;   // and as the last look saw them, once the box was left
            bool boxShown = false;
            KeyJournal journal;
            QPointer<QWidget> window;
            journal.look = [&](QWidget* front) {
                if (!front)
                    return;
                if (front->objectName() == QLatin1String(b.window))
                    window = front;
                if (front->objectName() == QLatin1String(b.box) && !boxShown) {
                    boxShown = true;
                    if (window)
                        asShown = Fields(window);
                } else if (boxShown && front == window) {
                    after = Fields(front);
                }
            };
            QStringList steps = b.steps;
            steps << QStringLiteral("\x1b");
            const QStringList left = keys.TypeByRote(rote ? QStringList{steps.join(QString())} : steps);
            EXPECT_TRUE(boxShown) << journal.Told();
            EXPECT_FALSE(asShown.isEmpty()) << journal.Told();
            EXPECT_EQ(after, asShown) << journal.Told();
            // Nothing was saved: the window was left open with the account or item as it came
            // (and behind it the select box it was chosen from).
            EXPECT_TRUE(!left.isEmpty() && (left.first().endsWith(QLatin1String(" - Add")) ||
                                            left.first().endsWith(QLatin1String(" - Modify"))))
                << left.join(" / ").toStdString() << "\n" << journal.Told();
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name LIKE '%,%' OR Name IN ('Ravi Traders', "
                                  "'Brass Diya')").toInt(),
                      0);
            // Back to the Gateway from the screen the window was opened from, two below it.
            keys.TypeByRote(QStringLiteral("qq"));
        }
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name IN ('Water & Electricity Expenses', 'Sales')").toInt(), 2);
}

} // namespace boxesleft
