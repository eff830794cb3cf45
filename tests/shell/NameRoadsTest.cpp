// The table of names (LookAlike::NameTable) through every road a user brings an account's name
// by: the account window the Administration menu opens, its name typed by keys and pasted as
// Ctrl+V pastes, an account renamed and given an alias in Account Master - Modify, and the
// three master files of Administration > Utilities (Tally 4.5, Tally 5.4 and Tally XML). Beside
// the accounts "Ram Lal" and "Shyam Lal": each name of the table is "Ram Lal", the account
// there is, or it is refused in words; no road stores a second "Ram Lal" nor anything of a
// refused name.
#include "TallyImportWindow.h"
#include "TallyKeywordLines.h"
#include "TallyXmlLines.h"
#include "support/LookAlikeCharacters.h"

#include "MasterKind.h"
#include "clsConfigFeatureAccount.h"
#include "clsMasterAccount.h"
#include "clsTallyFile.h"
#include "clsWindowOpener.h"
#include "db/dbRecordset.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterGroupAdd.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QToolTip>

namespace {

using W = frmMasterAccountAdd;

class NameRoadsTest : public TallyImportWindowTest
{
protected:
    void SetUp() override
    {
        TallyImportWindowTest::SetUp();
        // No address nor bills asked by the save of a party.
        company->ConfigAccount()->setSundryAddressDetail(false);
        company->ConfigAccount()->setBillByBill(false);
        ram = account(QStringLiteral("Ram Lal"));
        shyam = account(QStringLiteral("Shyam Lal"));
        ASSERT_NE(ram, 0);
        ASSERT_NE(shyam, 0);
    }
    // A party under Sundry Debtors, saved by its record.
    qint64 account(const QString& name, const QString& alias = {})
    {
        clsMasterAccount record;
        record.setOperationMode(1);
        record.setName1(name);
        record.setAliasName(alias);
        record.setParentGrpCode(qint32(debtors()));
        MessageScript script;
        EXPECT_TRUE(record.Save()) << qPrintable(script.texts().join(u'|'));
        return record.Code();
    }
    qint64 debtors() const
    {
        return db()
            .scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Debtors'")
            .toLongLong();
    }
    // Every account's name and alias, in the order they were made.
    QStringList accounts() const
    {
        QStringList all;
        for (auto rs = db().query(
                 "SELECT Name, Alias FROM Master WHERE MasterType = ? AND ParentGrp = ? ORDER BY Code",
                 {MasterKind::Account, debtors()});
             !rs->isEOF(); rs->MoveNext())
            all << rs->textValue(0) + u'|' + rs->textValue(1);
        return all;
    }
    double opening(qint64 code) const
    {
        return db().scalar("SELECT D1 FROM Master WHERE Code = ?", {code}).toDouble();
    }
    // The notice under a field, if one shows; hidden at once (QToolTip::hideText lets it fade
    // out), so that the next notice read is the next one's.
    static QString notice()
    {
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                w->hide();
        return text;
    }
    // The text into the field by keys, each character a key press of its own, or pasted from
    // the clipboard by Ctrl+V, in place of what the field held: the notices shown meanwhile.
    static QString enter(SmartTextBox* field, const QString& text, bool byPaste)
    {
        field->setFocus();
        field->clear();
        notice();
        QStringList told;
        if (byPaste) {
            QApplication::clipboard()->setText(text);
            QApplication::processEvents();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            told << notice();
        } else {
            for (const QChar c : text) {
                QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
                told << notice();
            }
        }
        told.removeAll(QString());
        return told.join(u'|');
    }
    // A new account named so in the window the Administration menu opens, by keys or by
    // paste, then F12: the notices under the field and the messages shown.
    QStringList newAccount(const QString& text, bool byPaste)
    {
        QStringList told;
        MessageScript script;
        {
            ModalDriver driver({[&](QWidget* window) {
                auto& w = *static_cast<W*>(window);
                EXPECT_EQ(window->windowTitle(), QStringLiteral("Account Master - Add"));
                chooseIn(window, W::Group, QStringLiteral("Sundry Debtors"));
                told << enter(w.Text(W::Name), text, byPaste);
                pressKey(window, Qt::Key_F12);
                told << notice();
                close(window);
            }});
            main->MenuItem(QStringLiteral("mnuAdminMasterAccount"), 1)->trigger();
        }
        told << shown(script);
        told.removeAll(QString());
        return told;
    }
    // The account opened in Account Master - Modify as the master list opens it, the text
    // pasted into its name or its alias, then F12: the notices and messages.
    QStringList modify(qint64 code, int index, const QString& text)
    {
        QStringList told;
        MessageScript script;
        {
            ModalDriver driver({[&](QWidget* window) {
                auto& w = *static_cast<W*>(window);
                EXPECT_EQ(window->windowTitle(), QStringLiteral("Account Master - Modify"));
                told << enter(w.Text(index), text, true);
                pressKey(window, Qt::Key_F12);
                told << notice();
                close(window);
            }});
            QVariantMap properties{
                {QStringLiteral("Code"), code},
                {QStringLiteral("Name1"),
                 db().scalar("SELECT Name FROM Master WHERE Code = ?", {code}).toString()}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
        }
        told << shown(script);
        told.removeAll(QString());
        return told;
    }
    // A window left after its save, whatever it holds, as its close box leaves it.
    static void close(QWidget* window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
    // The refusal of a pasted name or alias where it is pasted.
    static QString pasteRefusal(const LookAlike::Name& n, const char* field)
    {
        return QStringLiteral("%1 Takes No %2 Character: The Character %3 Is Not Taken.")
            .arg(QLatin1String(field),
                 n.refused == QLatin1String("U+0014") ? QStringLiteral("Control")
                                                      : QStringLiteral("Invisible"),
                 n.refused);
    }
    static bool blanksAlone(const LookAlike::Name& n) { return n.refused == QLatin1String("blanks"); }
    qint64 ram = 0, shyam = 0;
};

} // namespace

// Each name of the table typed key by key, or pasted, into a new account's name in Account
// Master - Add: one that reads "Ram Lal" is told to be the name there is, one of blanks alone is
// told to be no name; a character no name takes is not taken as it is typed (the name then
// reads "RamLal", a name of its own; the joiner told, the list mark, which Ctrl+T gives, a
// control key that types nothing) and its paste is refused whole, told naming its code point.
// No account is made. (A tab typed goes to the next field: only its paste is a name's.)
TEST_F(NameRoadsTest, ANameOfTheTableTypedOrPastedIntoANewAccountIsTheAccountThereOrRefusedInWords)
{
    const QStringList before = accounts();
    for (const bool byPaste : {false, true}) {
        for (const LookAlike::Name& n : LookAlike::NameTable()) {
            if (!byPaste && n.text.contains(u'\t'))
                continue;
            SCOPED_TRACE(std::string(byPaste ? "pasted: " : "typed: ") + n.what);
            if (!byPaste && !n.refused.isEmpty() && !blanksAlone(n)) {
                // Typed, the character is not taken: nothing is saved of the name it left.
                QString read;
                QStringList told;
                MessageScript script;
                inMenuWindow("mnuAdminMasterAccount",
                             [&](QWidget* window) {
                                 SmartTextBox* name = static_cast<W*>(window)->Text(W::Name);
                                 told << enter(name, n.text, false);
                                 read = name->Text();
                                 name->clear();
                             },
                             {});
                EXPECT_EQ(read, QStringLiteral("RamLal"));
                EXPECT_EQ(told, n.refused == QLatin1String("U+0014") ? QStringList{QString()}
                                                                     : QStringList{pasteRefusal(n, "Name")});
                continue;
            }
            const QStringList told = newAccount(n.text, byPaste);
            if (n.refused.isEmpty())
                EXPECT_EQ(told, QStringList{QStringLiteral("Master Name Already Exists")});
            else if (blanksAlone(n))
                EXPECT_EQ(told, QStringList{QStringLiteral("Master Name Must Be Enter")});
            else
                // Pasted: refused whole, the field left empty.
                EXPECT_EQ(told, (QStringList{pasteRefusal(n, "Name"),
                                             QStringLiteral("Master Name Must Be Enter")}));
            EXPECT_EQ(accounts(), before);
        }
    }
}

// Account Master - Modify: "Shyam Lal" renamed to each name of the table is told that the name
// is another account's, or refused in words, and keeps its name; "Ram Lal" renamed so keeps
// "Ram Lal", in its one form. An alias of the table, or one that reads as another account's
// alias, is told to be another's; a character no alias takes is refused as it is pasted and
// the save keeps no alias; blanks alone are no alias.
TEST_F(NameRoadsTest, AnAccountRenamedOrGivenAnAliasOfTheTableIsTheOtherAccountsOrKeptInItsOneForm)
{
    const qint64 mohan = account(QStringLiteral("Mohan Das"), QStringLiteral("Hari Om"));
    ASSERT_NE(mohan, 0);
    const QStringList before = accounts();
    // "Hari" and "Om" in place of "Ram" and "Lal": the table's name of Mohan Das's alias.
    const auto hariOm = [](const LookAlike::Name& n) {
        return QString(n.text)
            .replace(QStringLiteral("Ram"), QStringLiteral("Hari"))
            .replace(QStringLiteral("Lal"), QStringLiteral("Om"));
    };
    for (const LookAlike::Name& n : LookAlike::NameTable()) {
        SCOPED_TRACE(n.what);
        const QStringList renamed = modify(shyam, W::Name, n.text);
        const QStringList itself = modify(ram, W::Name, n.text);
        const QStringList aliased = modify(shyam, W::Alias, n.text);
        const QStringList aliasOfAlias = modify(shyam, W::Alias, hariOm(n));
        const QStringList nameOfAlias = n.refused.isEmpty() ? newAccount(hariOm(n), true) : QStringList();
        if (n.refused.isEmpty()) {
            EXPECT_EQ(renamed, QStringList{QStringLiteral("Master Name Already Exists")});
            EXPECT_EQ(itself, QStringList{QStringLiteral("Master Successfully Modified")});
            EXPECT_EQ(aliased, QStringList{QStringLiteral("Alias Name Already Exists")});
            EXPECT_EQ(aliasOfAlias, QStringList{QStringLiteral("Alias Name Already Exists")});
            EXPECT_EQ(nameOfAlias, QStringList{QStringLiteral("Master Name Already Exists")});
        } else if (blanksAlone(n)) {
            EXPECT_EQ(renamed, QStringList{QStringLiteral("Master Name Must Be Enter")});
            EXPECT_EQ(itself, QStringList{QStringLiteral("Master Name Must Be Enter")});
            EXPECT_EQ(aliased, QStringList{QStringLiteral("Master Successfully Modified")});
        } else {
            const QStringList refused{pasteRefusal(n, "Name"), QStringLiteral("Master Name Must Be Enter")};
            EXPECT_EQ(renamed, refused);
            EXPECT_EQ(itself, refused);
            EXPECT_EQ(aliased, (QStringList{pasteRefusal(n, "Alias"),
                                            QStringLiteral("Master Successfully Modified")}));
            EXPECT_EQ(aliasOfAlias, (QStringList{pasteRefusal(n, "Alias"),
                                                 QStringLiteral("Master Successfully Modified")}));
        }
        EXPECT_EQ(accounts(), before);
    }
}

// Each name of the table as a ledger of a master file, imported through its item of
// Administration > Utilities with its opening combined: one that reads "Ram Lal" is the account
// there is (its opening added to that account's, no account made); a character no name takes
// (a tab among them, in a file) and blanks alone refuse the file naming its line, with nothing
// changed. Tally 4.5's fixed-width file, Tally 5.4's keyword text and Tally XML alike, each
// written as UTF-8; and a stock item of Tally XML beside the item "Ram Lal".
TEST_F(NameRoadsTest, ANameOfTheTableInAMasterFileIsTheAccountThereOrRefusesTheFile)
{
    const auto utf8 = [this](const char* name, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        return WriteTallyFile(programFile(QString::fromLatin1(name)), bytes);
    };
    const struct
    {
        const char* what;
        int item;
        const char* title;
        std::function<QString(const QString&)> file;
        // What the refusal says of a name of blanks alone, and of the name holding a character.
        const char* noName;
        std::function<QString(const QString&)> holding;
        // A stock item's road, beside the item "Ram Lal".
        bool stockItem = false;
    } roads[] = {
        {"Tally 4.5", 51, "Import Masters from Tally v4.5",
         [&](const QString& name) {
             return utf8("LEDLIST.SDF",
                         {clsTallyFile::Line()
                              .set(clsTallyFile::Master::Kind, QStringLiteral("L"))
                              .set(clsTallyFile::Master::Name, name)
                              .set(clsTallyFile::Master::Parent, QStringLiteral("Sundry Debtors"))
                              .set(clsTallyFile::Master::Opening, QStringLiteral("-5.00"))
                              .text()});
         },
         "Line 1: the line names no master",
         [](const QString& shown) { return QStringLiteral("Line 1: the name \"%1\" holds ").arg(shown); }},
        {"Tally 5.4", 83, "Import Masters from Tally v5.4",
         [&](const QString& name) {
             return utf8("MASTER.TXT",
                         K54Ledger(1, name, QStringLiteral("Sundry Debtors"), QStringLiteral("-5.00")));
         },
         "Line 1: the account has no name",
         [](const QString& shown) {
             return QStringLiteral("Line 1: the account \"%1\": Name \"%1\" holds ").arg(shown);
         }},
        {"Tally XML", 81, "Import Masters from Tally XML",
         [&](const QString& name) {
             return utf8("MASTER.XML",
                         XmlFile(XmlLedger(name, QStringLiteral("Sundry Debtors"), QStringLiteral("-5.00"))));
         },
         "Line 10: the ledger has no name",
         [](const QString& shown) { return QStringLiteral("Line 11: the <NAME> \"%1\" holds ").arg(shown); }},
        {"Tally XML, a stock item", 81, "Import Masters from Tally XML",
         [&](const QString& name) {
             return utf8("MASTER.XML",
                         XmlFile(XmlItem(name, QStringLiteral("Shoes"), QStringLiteral("Nos"), {},
                                         QStringLiteral("1 Nos"), QStringLiteral("-10.00"))));
         },
         "Line 10: the stock item has no name",
         [](const QString& shown) { return QStringLiteral("Line 11: the <NAME> \"%1\" holds ").arg(shown); },
         true},
    };
    const auto items = [this] {
        QStringList all;
        for (auto rs =
                 db().query("SELECT Name FROM Master WHERE MasterType = ? ORDER BY Code", {MasterKind::Item});
             !rs->isEOF(); rs->MoveNext())
            all << rs->textValue(0);
        return all;
    };
    const QStringList made = importThroughMenu(
        81, "Import Masters from Tally XML",
        utf8("MASTER.XML",
             XmlFile(XmlNamed("UNIT", QStringLiteral("Nos")) + XmlStockGroup(QStringLiteral("Shoes")) +
                     XmlItem(QStringLiteral("Ram Lal"), QStringLiteral("Shoes"), QStringLiteral("Nos")))),
        "Combine Opening Balances");
    ASSERT_EQ(made.size(), 1);
    ASSERT_TRUE(made[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 3")))
        << qPrintable(made[0]);
    const QStringList itemsBefore = items();
    ASSERT_EQ(itemsBefore, QStringList{QStringLiteral("Ram Lal")});
    const QStringList before = accounts();
    double balance = opening(ram);
    for (const auto& road : roads) {
        for (const LookAlike::Name& n : LookAlike::NameTable()) {
            SCOPED_TRACE(std::string(road.what) + ": " + n.what);
            const QStringList told =
                importThroughMenu(road.item, road.title, road.file(n.text), "Combine Opening Balances");
            ASSERT_EQ(told.size(), 1);
            const bool tab = n.text.contains(u'\t');
            if (n.refused.isEmpty() && !tab) {
                EXPECT_TRUE(told[0].startsWith(
                    QStringLiteral("Successfully Completed.\r\nAdded : 0\r\nChanged : 1\r\n")))
                    << qPrintable(told[0]);
                if (!road.stockItem)
                    balance -= 5;
            } else {
                EXPECT_TRUE(
                    told[0].startsWith(QStringLiteral("The file was not imported; nothing was changed.")))
                    << qPrintable(told[0]);
                // The name as the refusal shows it: its tab or control character written out.
                const QString shown = QString(n.text)
                                          .replace(u'\t', QStringLiteral("\\t"))
                                          .replace(QChar(0x14), QStringLiteral("\\x14"))
                                          .replace(QChar(0x200D), QStringLiteral("\\u200D"));
                const QString why =
                    blanksAlone(n) ? QString::fromLatin1(road.noName)
                    : tab          ? road.holding(shown) + QStringLiteral("a tab")
                    : n.refused == QLatin1String("U+0014")
                        ? road.holding(shown) + QStringLiteral("the control character 0x14")
                        : road.holding(shown) + QStringLiteral("the invisible character ") + n.refused;
                EXPECT_TRUE(told[0].contains(why)) << qPrintable(told[0]) << "\n" << qPrintable(why);
            }
            EXPECT_EQ(accounts(), before);
            EXPECT_EQ(items(), itemsBefore);
            EXPECT_DOUBLE_EQ(opening(ram), balance);
        }
    }
}

// The other masters a name is typed into share its road: an account group, an item group and a
// unit made "Ram Lal" in the window their menu opens, then each name of the table pasted into
// the same window's name and saved by F12. Each is told to be the name there is, or refused in
// words, and no second master of the kind is made.
TEST_F(NameRoadsTest, ANameOfTheTablePastedIntoAGroupOrAUnitIsTheMasterThereOrRefusedInWords)
{
    const struct
    {
        const char* menu;
        int type;
        const char* created;
        const char* exists;
        const char* noName;
    } kinds[] = {
        {"mnuAdminMasterAccountGroup", MasterKind::AccountGroup, "Account Group Successfully Created",
         "Account Group Name Already Exists", "Group Name Must Enter"},
        {"mnuAdminMasterItemGroup", MasterKind::ItemGroup, "Item Group Successfully Created",
         "Item Group Name Already Exists", "Group Name Must Enter"},
        {"mnuAdminMasterUnit", MasterKind::Unit, "Unit Successfully Created", "Master Name Already Exists",
         "Unit Name Must Be Enter"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.menu);
        MessageScript script;
        // Pasted, saved: the notices and the messages shown meanwhile.
        const auto save = [&](QWidget* window, const QString& text) {
            const std::size_t before = script.shown().size();
            QStringList told{enter(field(window, QStringLiteral("txtSmartText_0")), text, true)};
            if (k.type != MasterKind::Unit)
                chooseIn(window, 2, frmMasterGroupAdd::PrimaryName());
            pressKey(window, Qt::Key_F12);
            notice();
            for (std::size_t i = before; i < script.shown().size(); ++i)
                told << script.shown()[i].text;
            told.removeAll(QString());
            return told;
        };
        {
            ModalDriver driver({[&](QWidget* window) {
                ASSERT_EQ(save(window, QStringLiteral("Ram Lal")),
                          QStringList{QString::fromLatin1(k.created)});
                for (const LookAlike::Name& n : LookAlike::NameTable()) {
                    SCOPED_TRACE(n.what);
                    const QStringList told = save(window, n.text);
                    if (n.refused.isEmpty())
                        EXPECT_EQ(told, QStringList{QString::fromLatin1(k.exists)});
                    else if (blanksAlone(n))
                        EXPECT_EQ(told, QStringList{QString::fromLatin1(k.noName)});
                    else
                        EXPECT_EQ(
                            told,
                            (QStringList{pasteRefusal(n, k.type == MasterKind::Unit ? "Name" : "Group Name"),
                                         QString::fromLatin1(k.noName)}));
                }
                close(window);
            }});
            main->MenuItem(QString::fromLatin1(k.menu), 1)->trigger();
        }
        EXPECT_EQ(
            db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = ? AND Name LIKE '%Lal%'", {k.type})
                .toInt(),
            1);
    }
}
