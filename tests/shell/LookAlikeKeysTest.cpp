// A name typed and pasted through the X server with a character by which it reads as another
// name: a blank that is not the blank (text copied from a web page, a PDF or a word processor
// carries the no-break space between words), or a character that shows nothing. These run on
// the desktop (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/LookAlikeCharacters.h"
#include "support/XServerKeys.h"

#include "MasterKind.h"
#include "SmartTextBox.h"
#include "db/dbRecordset.h"

#include <QApplication>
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
    struct Seen
    {
        QString typed;
        QString pasted;
        QString notice;
    };
    std::vector<Seen> seen;
    std::vector<int> answers(1 + 2 * LookAlike::Blanks().size(), 0);
    MessageScript script(answers);
    bool owned = true;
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
        std::vector<LookAlike::Character> all = LookAlike::Blanks();
        all.insert(all.end(), LookAlike::Invisibles().begin(), LookAlike::Invisibles().end());
        for (const LookAlike::Character& c : all) {
            Seen s;
            keys.Type(c.Between());
            if (LookAlike::IsBlank(c)) {
                // Leaving the field: the name is taken (the notice, then the keys are back).
                keys.Press(Qt::Key_Return);
                keys.Settle();
            }
            s.typed = TakeText(name);
            TakeNotice();
            {
                XServerClipboard copied(c.Between());
                owned = owned && copied.Owns();
                keys.Press(Qt::Key_V, Qt::ControlModifier);
                keys.Settle();
                s.notice = TakeNotice();
                if (LookAlike::IsBlank(c)) {
                    keys.Press(Qt::Key_Return);
                    keys.Settle();
                }
                s.pasted = TakeText(name);
            }
            seen.push_back(s);
        }
        if (w->isVisible())
            w->close();
    }});
    main->MenuItem(QStringLiteral("mnuAdminMasterUnit"), 1)->trigger();
    ASSERT_TRUE(owned);
    ASSERT_EQ(seen.size(), LookAlike::Blanks().size() + LookAlike::Invisibles().size());
    std::size_t i = 0;
    for (const LookAlike::Character& c : LookAlike::Blanks()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        EXPECT_EQ(seen[i].typed, QStringLiteral("Ram Lal"));
        EXPECT_EQ(seen[i].pasted, QStringLiteral("Ram Lal"));
        EXPECT_EQ(seen[i].notice, QString());
        ++i;
    }
    for (const LookAlike::Character& c : LookAlike::Invisibles()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        EXPECT_EQ(seen[i].typed, QStringLiteral("RamLal"));
        EXPECT_EQ(seen[i].pasted, QString());
        EXPECT_TRUE(seen[i].notice.contains(QStringLiteral("The Character %1 Is Not Taken").arg(c.Name())))
            << qPrintable(seen[i].notice);
        ++i;
    }
    EXPECT_EQ(shown(script), QStringList{QStringLiteral("Unit Successfully Created")} +
                        QStringList(2 * LookAlike::Blanks().size(), QStringLiteral("Master Name Already Exists")));
    EXPECT_EQ(Units(), before + QStringList{QStringLiteral("Ram Lal")});
}
