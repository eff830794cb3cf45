// A name typed and pasted through the X server with a character by which it reads as another
// name: a blank that is not the blank (text copied from a web page, a PDF or a word processor
// carries the no-break space between words), or a character that shows nothing. These run on
// the desktop (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/LookAlikeCharacters.h"
#include "support/XServerKeys.h"

#include "MasterKind.h"
#include "SmartTextBox.h"
#include "clsMasterAccount.h"
#include "frmTransVoucherAdd.h"
#include "db/dbRecordset.h"

#include <QApplication>
#include <QDialog>
#include <QToolTip>

namespace {

class LookAlikeKeysTest : public OpenCompanyTest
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
    // The field's text, emptied again by BackSpace through the server.
    QString TakeText(SmartTextBox* field)
    {
        keys.Settle();
        const QString text = field->Text();
        keys.Press(Qt::Key_End);
        keys.Type(XServerKeys::Key(Qt::Key_Backspace).repeated(text.size()));
        keys.Settle();
        EXPECT_EQ(field->Text(), QString());
        return text;
    }
    // The notice under the field, hidden again.
    static QString TakeNotice()
    {
        const QString notice = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return notice;
    }
    struct Seen
    {
        QString typed;
        QString pasted;
        QString notice;
    };
    // Each character of the tables typed between "Ram" and "Lal" into the field, then pasted
    // so from another program's clipboard: what the field held each time (emptied again by
    // BackSpace after), and the notice of the paste. With `leave`, Enter after each text of a
    // blank leaves the field, where a name that is taken is told.
    std::vector<Seen> TypeAndPasteEach(SmartTextBox* field, bool leave)
    {
        std::vector<Seen> seen;
        std::vector<LookAlike::Character> all = LookAlike::Blanks();
        all.insert(all.end(), LookAlike::Invisibles().begin(), LookAlike::Invisibles().end());
        for (const LookAlike::Character& c : all) {
            Seen s;
            keys.Type(c.Between());
            if (leave && LookAlike::IsBlank(c))
                keys.Press(Qt::Key_Return);
            s.typed = TakeText(field);
            TakeNotice();
            XServerClipboard copied(c.Between());
            EXPECT_TRUE(copied.Owns());
            keys.Press(Qt::Key_V, Qt::ControlModifier);
            keys.Settle();
            s.notice = TakeNotice();
            if (leave && LookAlike::IsBlank(c))
                keys.Press(Qt::Key_Return);
            s.pasted = TakeText(field);
            seen.push_back(s);
        }
        return seen;
    }
    // What the field held and told, character by character: a blank that is not the blank is
    // a blank; a character that shows nothing is not taken typed, and its paste is refused
    // whole with a word naming its code point.
    static void ExpectEach(const std::vector<Seen>& seen, const QString& between)
    {
        ASSERT_EQ(seen.size(), LookAlike::Blanks().size() + LookAlike::Invisibles().size());
        std::size_t i = 0;
        for (const LookAlike::Character& c : LookAlike::Blanks()) {
            SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
            EXPECT_EQ(seen[i].typed, between);
            EXPECT_EQ(seen[i].pasted, between);
            EXPECT_EQ(seen[i].notice, QString());
            ++i;
        }
        for (const LookAlike::Character& c : LookAlike::Invisibles()) {
            SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
            EXPECT_EQ(seen[i].typed, QString(between).remove(u' '));
            EXPECT_EQ(seen[i].pasted, QString());
            EXPECT_TRUE(seen[i].notice.contains(QStringLiteral("The Character %1 Is Not Taken").arg(c.Name())))
                << qPrintable(seen[i].notice);
            ++i;
        }
    }
    QStringList Units() const
    {
        QStringList names;
        for (auto rs = db().query("SELECT Name FROM Master WHERE MasterType = ? ORDER BY Code", {MasterKind::Unit});
             !rs->isEOF(); rs->MoveNext())
            names << rs->stringValue(0);
        return names;
    }
    XServerKeys keys;
};

} // namespace

// Each blank that is not the blank, typed or pasted between "Ram" and "Lal" in the name of a
// new unit, is a blank: the name reads "Ram Lal", the unit there is, and leaving the field says
// so. Each character that shows nothing is not taken: typed, the name reads "RamLal"; pasted,
// the paste is refused whole and the notice names the character by its code point. No second
// unit is made.
TEST_F(LookAlikeKeysTest, ANameTypedOrPastedWithACharacterThatReadsAsAnotherIsTheNamesakeOrRefused)
{
    const QStringList before = Units();
    std::vector<int> answers(1 + 2 * LookAlike::Blanks().size() + 4, 0);
    MessageScript script(answers);
    std::vector<Seen> seen;
    ModalDriver driver({[&](QWidget* w) {
        ASSERT_EQ(w->windowTitle(), QStringLiteral("Unit Master - Add"));
        keys.Settle(200);
        auto* name = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
        ASSERT_NE(name, nullptr);
        // "Ram Lal" made first, with the blank.
        keys.Type(QStringLiteral("Ram Lal"));
        keys.Press(Qt::Key_F12);
        keys.Settle(200);
        ASSERT_EQ(QApplication::focusWidget(), name);
        seen = TypeAndPasteEach(name, true);
        // Two blanks and more between the words, typed and pasted: the name there is.
        for (const QString& spaced : {QStringLiteral("Ram  Lal"), QStringLiteral("Ram \u00A0 \u2800Lal")}) {
            keys.Type(spaced);
            keys.Press(Qt::Key_Return);
            TakeText(name);
            XServerClipboard copied(spaced);
            EXPECT_TRUE(copied.Owns());
            keys.Press(Qt::Key_V, Qt::ControlModifier);
            keys.Press(Qt::Key_Return);
            TakeText(name);
        }
        if (w->isVisible())
            w->close();
    }});
    main->MenuItem(QStringLiteral("mnuAdminMasterUnit"), 1)->trigger();
    ExpectEach(seen, QStringLiteral("Ram Lal"));
    EXPECT_EQ(shown(script), QStringList{QStringLiteral("Unit Successfully Created")} +
                        QStringList(2 * LookAlike::Blanks().size() + 4, QStringLiteral("Master Name Already Exists")));
    EXPECT_EQ(Units(), before + QStringList{QStringLiteral("Ram Lal")});
}

// The voucher number of a receipt typed and pasted so: "Ram" U+00A0 "Lal" is the number
// "Ram Lal"; a character that shows nothing is not taken.
TEST_F(LookAlikeKeysTest, AVoucherNumberTypedOrPastedWithACharacterThatReadsAsAnotherIsOneLineOrRefused)
{
    std::vector<Seen> seen;
    // Yes to leaving the window.
    MessageScript script({0});
    ModalDriver driver({[&](QWidget* window) {
        auto* w = qobject_cast<frmTransVoucherAdd*>(window);
        ASSERT_NE(w, nullptr);
        keys.Settle(200);
        SmartTextBox* number = w->Text(frmTransVoucherAdd::VchNumber);
        for (int i = 0; i < 5 && QApplication::focusWidget() != number; ++i)
            keys.Press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), number);
        // The number proposed goes first.
        TakeText(number);
        seen = TypeAndPasteEach(number, false);
        if (w->isVisible())
            w->close();
    }});
    main->MenuItem(QStringLiteral("mnuTransReceipt"), 1)->trigger();
    ExpectEach(seen, QStringLiteral("Ram Lal"));
    EXPECT_EQ(shown(script).size(), 1) << qPrintable(shown(script).join(u'|'));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}

// Two names of the table of names typed and pasted into a new account's name in Account Master -
// Add, beside the account "Ram Lal": "Ram  Lal" and "Ram" U+2800 "Lal" are told, as the name is
// left, to be the name there is; "Ram" U+200D "Lal" pasted is refused whole, naming the
// character. No account is made.
TEST_F(LookAlikeKeysTest, AnAccountNamedByTheTableIsTheAccountThereOrRefused)
{
    clsMasterAccount ram;
    ram.setOperationMode(1);
    ram.setName1(QStringLiteral("Ram Lal"));
    ram.setParentGrpCode(
        qint32(db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Debtors'").toLongLong()));
    {
        MessageScript made;
        ASSERT_TRUE(ram.Save());
    }
    const auto accounts = [this] {
        return db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = ?", {MasterKind::Account}).toInt();
    };
    const int before = accounts();
    MessageScript script;
    QStringList read;
    QString refused;
    ModalDriver driver({[&](QWidget* w) {
        ASSERT_EQ(w->windowTitle(), QStringLiteral("Account Master - Add"));
        keys.Settle(200);
        auto* name = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
        ASSERT_NE(name, nullptr);
        for (const QString& text : {QStringLiteral("Ram  Lal"), QStringLiteral("Ram\u2800Lal")}) {
            keys.Type(text);
            keys.Press(Qt::Key_Return);
            read << TakeText(name);
            TakeNotice();
            XServerClipboard copied(text);
            EXPECT_TRUE(copied.Owns());
            keys.Press(Qt::Key_V, Qt::ControlModifier);
            keys.Press(Qt::Key_Return);
            read << TakeText(name);
            TakeNotice();
        }
        XServerClipboard copied(QStringLiteral("Ram\u200DLal"));
        EXPECT_TRUE(copied.Owns());
        keys.Press(Qt::Key_V, Qt::ControlModifier);
        keys.Settle();
        refused = TakeNotice();
        read << TakeText(name);
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
    }});
    main->MenuItem(QStringLiteral("mnuAdminMasterAccount"), 1)->trigger();
    EXPECT_EQ(read, (QStringList{QStringLiteral("Ram  Lal"), QStringLiteral("Ram  Lal"), QStringLiteral("Ram Lal"),
                                 QStringLiteral("Ram Lal"), QString()}));
    EXPECT_EQ(shown(script), QStringList(4, QStringLiteral("Master Name Already Exists")));
    EXPECT_TRUE(refused.contains(QStringLiteral("The Character U+200D Is Not Taken"))) << qPrintable(refused);
    EXPECT_EQ(accounts(), before);
}
