#include "MastersFixture.h"

#include "clsDatabaseUpgrade.h"
#include "clsMaster.h"
#include "clsMasterAccount.h"
#include "clsMasterMaterialCenter.h"
#include "clsMasterUnit.h"
#include "clsShoePropertyMaster.h"
#include "clsString.h"
#include "support/LookAlikeCharacters.h"
#include "support/MessageScript.h"

// One name in two Unicode forms is one master; a name never holds a control of writing direction
// nor a character that shows nothing.
namespace {

using NameFormsTest = MastersTest;

constexpr int kUnitType = 8;

// A material centre (which keeps an alias beside its name) saved through its record, made anew
// (code 0) or loaded and saved again: whether it was saved, what was told, its code.
std::tuple<bool, QStringList, long> saveCentre(long code, const QString& name, const QString& alias = QString())
{
    RecordWindow<clsMasterMaterialCenter> centre;
    if (code != 0) {
        centre.record.setCode(code);
        EXPECT_TRUE(centre.record.Load1());
    }
    centre.record.setOperationMode(code != 0 ? 2 : 1);
    centre.record.setName1(name);
    centre.record.setAliasName(alias);
    MessageScript script;
    const bool saved = centre.record.Save();
    return std::tuple{saved, script.texts(), long(centre.record.Code())};
}

TEST_F(NameFormsTest, ANameTypedInEitherFormIsKeptComposedAndFoundByBoth)
{
    const struct
    {
        const char* what;
        QString decomposed;
        QString composed;
    } cases[] = {
        {"an accented letter", QStringLiteral("Cafe\u0301 Box"), QStringLiteral("Caf\u00e9 Box")},
        {"a consonant with its nukta", QStringLiteral("\u0928\u093C\u093E\u092E"),
         QStringLiteral("\u0929\u093E\u092E")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordWindow<clsMasterUnit> first;
        first.record.setOperationMode(1);
        first.record.setName1(c.decomposed);
        first.record.setPrintName(c.decomposed);
        ASSERT_TRUE(first.record.Save());
        const long code = first.record.Code();
        EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {qlonglong(code)}).toString(),
                  c.composed);
        EXPECT_EQ(MasterObject().ValidMasterName(kUnitType, c.decomposed), code);
        EXPECT_EQ(MasterObject().ValidMasterName(kUnitType, c.composed), code);
        EXPECT_EQ(MasterObject().GetMasterCode(kUnitType, c.decomposed), code);

        // The other form is the same name: no second master.
        for (const QString& again : {c.composed, c.decomposed}) {
            RecordWindow<clsMasterUnit> second;
            second.record.setOperationMode(1);
            second.record.setName1(again);
            MessageScript script;
            EXPECT_FALSE(second.record.Save());
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(
                script.texts()[0].startsWith(QStringLiteral("\"%1\" is already the name of another master")
                                                 .arg(clsString::Composed(again))))
                << qPrintable(script.texts()[0]);
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 8 AND Name = '%1'")
                            .arg(c.composed)),
                  1);
    }
}

TEST_F(NameFormsTest, AControlOfWritingDirectionInANameIsRefused)
{
    for (const char16_t control : {u'\u202E', u'\u202D', u'\u2067', u'\u200F', u'\u061C'}) {
        SCOPED_TRACE(int(control));
        RecordWindow<clsMasterUnit> unit;
        unit.record.setOperationMode(1);
        unit.record.setName1(QStringLiteral("Box") + QChar(control) + QStringLiteral("xoB"));
        MessageScript script;
        EXPECT_FALSE(unit.record.Save());
        EXPECT_EQ(script.texts(),
                  QStringList{QStringLiteral("Name Takes No Control Character: The Character %1 "
                                             "Is Not Taken.")
                                  .arg(clsString::CodePointName(control))});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 8 AND Name LIKE 'Box%'"), 0);
    }
}

// "Ram\u200BLal" reads "RamLal": a name holding a character that shows nothing is refused as the
// record saves it (the road of every window, paste and import), so two names differing by one
// cannot both stand; the mark the program's own "N/A" masters begin with comes with no save.
TEST_F(NameFormsTest, ACharacterThatShowsNothingOrTheListMarkInANameIsRefused)
{
    const auto save = [](const QString& name) {
        RecordWindow<clsMasterUnit> unit;
        unit.record.setOperationMode(1);
        unit.record.setName1(name);
        MessageScript script;
        const bool saved = unit.record.Save();
        return std::pair{saved, script.texts()};
    };
    ASSERT_TRUE(save(QStringLiteral("RamLal")).first);
    const struct
    {
        char16_t character;
        const char* kind;
    } cases[] = {{u'\u200B', "Invisible"}, {u'\u200D', "Invisible"}, {u'\uFEFF', "Invisible"},
                 {u'\u2060', "Invisible"}, {u'\u3164', "Invisible"}, {u'\u00AD', "Invisible"},
                 {clsString::ListMark, "Control"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.character));
        for (const QString& name : {QStringLiteral("Ram") + QChar(c.character) + QStringLiteral("Lal"),
                                    QChar(c.character) + QStringLiteral("Shyam Lal")}) {
            const auto [saved, texts] = save(name);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{QStringLiteral("Name Takes No %1 Character: The Character %2 "
                                                        "Is Not Taken.")
                                             .arg(QLatin1String(c.kind), clsString::CodePointName(c.character))});
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 8 AND Name LIKE '%Lal%'"), 1);

    // The company's own "N/A" shade keeps its name when it is saved again, and no other takes the mark.
    const QString na = QString(QChar(clsString::ListMark)) + QStringLiteral(" N/A");
    const qlonglong shade =
        db().scalar("SELECT Code FROM Master WHERE MasterType = 52 AND Name = ?", {na}).toLongLong();
    ASSERT_NE(shade, 0);
    clsShoePropertyMaster own;
    own.setMasterType1(clsShoePropertyMaster::Shade);
    own.setCode(shade);
    ASSERT_TRUE(own.Load1());
    own.setOperationMode(2);
    EXPECT_TRUE(own.Save());
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {shade}).toString(), na);
    own.setName1(na + QChar(clsString::ListMark));
    MessageScript script;
    EXPECT_FALSE(own.Save());
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {shade}).toString(), na);
}

// "Ram" U+00A0 "Lal" (text copied from a web page or a word processor) reads "Ram Lal": a name
// holding a blank that is not the blank is kept with the blank, so it is the namesake of the
// "Ram Lal" there is, made anew or by a rename, and it finds that master. A name holding a
// character that shows nothing is refused, new or renamed, naming the character by its code
// point (two UTF-16 units beyond U+FFFF), and nothing is stored.
TEST_F(NameFormsTest, ANameReadingAsAnotherIsItsNamesakeOrRefusedNewOrRenamed)
{
    // Material centres keep an alias beside the name.
    const auto [ramSaved, ramTexts, ram] = saveCentre(0, QStringLiteral("Ram Lal"));
    ASSERT_TRUE(ramSaved);
    const auto [shyamSaved, shyamTexts, shyam] = saveCentre(0, QStringLiteral("Shyam Lal"));
    ASSERT_TRUE(shyamSaved);
    const auto names = [this] {
        QStringList all;
        for (auto rs = db().query("SELECT Name, Alias FROM Master WHERE MasterType = ? ORDER BY Code",
                                  {clsMasterMaterialCenter().MasterType()});
             !rs->isEOF(); rs->MoveNext())
            all << rs->textValue(0) + u'|' + rs->textValue(1);
        return all;
    };
    const QStringList before = names();
    const QString namesake =
        QStringLiteral("\"Ram Lal\" is already the name of another master of this kind (another user may have just "
                       "saved it).\r\nNothing was saved: choose another name.");
    for (const LookAlike::Character& c : LookAlike::Blanks()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        const QString written = c.Between();
        EXPECT_EQ(MasterObject().ValidMasterName(clsMasterMaterialCenter().MasterType(), written), ram);
        // Made anew, renamed, or given as another's alias: the namesake.
        for (const auto& [code, name, alias] : {std::tuple{0L, written, QString()}, std::tuple{shyam, written, QString()},
                                                std::tuple{shyam, QStringLiteral("Shyam Lal"), written}}) {
            const auto [saved, texts, unused] = saveCentre(code, name, alias);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{namesake});
        }
        EXPECT_EQ(names(), before);
        // The master itself renamed so keeps its name as it reads.
        const auto [saved, texts, unused] = saveCentre(ram, c.Text() + written + c.Text());
        EXPECT_TRUE(saved) << qPrintable(texts.join(u'\n'));
        EXPECT_EQ(names(), before);
    }
    for (const LookAlike::Character& c : LookAlike::Invisibles()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        const QString refusal = QStringLiteral("%1 Takes No Invisible Character: The Character %2 Is Not Taken.");
        for (const auto& [code, name, alias] :
             {std::tuple{0L, c.Between(), QString()}, std::tuple{0L, QStringLiteral("Mohan"), c.Between(QStringLiteral("M"), QString())},
              std::tuple{shyam, c.Between(QStringLiteral("Shyam"), QStringLiteral("Lal")), QString()},
              std::tuple{ram, QStringLiteral("Ram Lal") + c.Text(), QString()}}) {
            const auto [saved, texts, unused] = saveCentre(code, name, alias);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{refusal.arg(alias.isEmpty() ? QStringLiteral("Name") : QStringLiteral("Alias"),
                                                     c.Name())});
        }
        EXPECT_EQ(names(), before);
    }
}

// "Ram  Lal" reads "Ram Lal": a name is kept with one blank between its words (and none at its
// ends), so a name that differs from another only by how many blanks stand between its words,
// of whatever kind, is its namesake, made anew, by a rename or as an alias, and finds it.
TEST_F(NameFormsTest, ANameDifferingOnlyByTheBlanksBetweenItsWordsIsItsNamesake)
{
    const int type = clsMasterMaterialCenter().MasterType();
    const auto [ramSaved, ramTexts, ram] = saveCentre(0, QStringLiteral("Ram  Lal  "));
    ASSERT_TRUE(ramSaved);
    const auto [shyamSaved, shyamTexts, shyam] = saveCentre(0, QStringLiteral("Shyam Lal"), QStringLiteral("S   L"));
    ASSERT_TRUE(shyamSaved);
    const auto rows = [&] {
        QStringList all;
        for (auto rs = db().query("SELECT Name, Alias FROM Master WHERE MasterType = ? ORDER BY Code", {type});
             !rs->isEOF(); rs->MoveNext())
            all << rs->textValue(0) + u'|' + rs->textValue(1);
        return all;
    };
    const QStringList before = rows();
    EXPECT_TRUE(before.contains(QStringLiteral("Ram Lal|"))) << before.join(u',').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("Shyam Lal|S L"))) << before.join(u',').toStdString();
    const QString namesake =
        QStringLiteral("\"Ram Lal\" is already the name of another master of this kind (another user may have just "
                       "saved it).\r\nNothing was saved: choose another name.");
    for (const QString& written : {QStringLiteral("Ram  Lal"), QStringLiteral("  Ram     Lal"),
                                   QStringLiteral("Ram \u00A0Lal"), QStringLiteral("Ram\u2800\u2800Lal"),
                                   QStringLiteral("Ram \u3000 Lal ")}) {
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(MasterObject().ValidMasterName(type, written), ram);
        for (const auto& [code, name, alias] : {std::tuple{0L, written, QString()}, std::tuple{shyam, written, QString()},
                                                std::tuple{shyam, QStringLiteral("Shyam Lal"), written}}) {
            const auto [saved, texts, unused] = saveCentre(code, name, alias);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{namesake});
        }
        EXPECT_EQ(rows(), before);
        // The master itself renamed so keeps its name with one blank.
        const auto [saved, texts, unused] = saveCentre(ram, written);
        EXPECT_TRUE(saved) << qPrintable(texts.join(u'\n'));
        EXPECT_EQ(rows(), before);
    }
    EXPECT_EQ(MasterObject().ValidMasterName(type, QStringLiteral("S  L")), shyam);
}

// A name of blanks alone, of whatever kind, is no name: the record refuses it as the window
// does, and stores nothing.
TEST_F(NameFormsTest, ANameOfBlanksAloneIsRefusedByTheRecord)
{
    const qint64 before = count("SELECT COUNT(*) FROM Master");
    for (const QString& name : {QString(), QStringLiteral("   "), QStringLiteral("\u00A0"), QStringLiteral("\u2800"),
                                QStringLiteral("\u3000 \u00A0"), QStringLiteral("\t")}) {
        SCOPED_TRACE(name.toStdString());
        RecordWindow<clsMasterAccount> account;
        account.record.setOperationMode(1);
        account.record.setName1(name);
        account.record.setParentGrpCode(
            qint32(db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Debtors'").toLongLong()));
        MessageScript script;
        EXPECT_FALSE(account.record.Save());
        EXPECT_EQ(script.texts(),
                  QStringList{"Master Name Must Be Enter: a name of blanks alone is no name.\r\nNothing was saved."});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), before);
}

// A company of an earlier build, made before names were kept in their one-line form: six
// accounts that all read "RamLal" (one plain, five with a character that shows nothing, two of
// them beyond U+FFFF), names with a blank that is not the blank, an alias that reads as another
// item's name, a name of nothing visible. Its first opening here gives each master its name
// form, numbers those that would be one name, and tells which and why.
class EarlierBuild : public NameFormsTest
{
protected:
    qint32 debtors() const
    {
        return qint32(db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Debtors'").toLongLong());
    }
    // Stamped by the earlier build: its upgrade had composed the names, no more (72), or had
    // given them one blank between their words (74).
    void stamp(const char* revision = "72")
    {
        db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
        for (const auto& [key, value] : {std::pair{"Major", "1"}, std::pair{"Minor", "0"}, std::pair{"Revision", revision}})
            db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                         {QString::fromLatin1(key), QString::fromLatin1(value)});
    }
    QString text(const char* column, qint32 code) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {code})
            .toString();
    }
};

class EarlierBuildNames : public EarlierBuild
{
protected:
    void SetUp() override
    {
        EarlierBuild::SetUp();
        const qint32 debtors = this->debtors();
        ASSERT_NE(debtors, 0);
        // As the earlier build stored them: straight into the rows.
        for (const auto& [code, type, name, alias] : rows())
            addMaster(code, type, name, type == 2 ? debtors : qint32(kItemGroup), alias);
        db().execute("UPDATE Master SET PrintName = Name WHERE Code = 9014");
        // Vouchers and a balance of the look-alikes, which hold them by code.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, B2) VALUES (77, 9, '1', ?, 0)",
                     {QDate(2007, 5, 1)});
        ledger(77, 9002, QDate(2007, 5, 1), -1200);
        ledger(77, 9005, QDate(2007, 5, 1), 1200);
        opening(9003, 2, "2007", 500);
        stamp();
    }
    struct Row
    {
        qint32 code;
        int type;
        QString name, alias;
    };
    static constexpr qint32 kItemGroup = 201;
    // The characters the five look-alikes hold, in code order.
    static std::vector<LookAlike::Character> invisibles()
    {
        std::vector<LookAlike::Character> chosen;
        for (const LookAlike::Character& c : LookAlike::Sample())
            if (!LookAlike::IsBlank(c))
                chosen.push_back(c);
        return chosen;
    }
    static std::vector<Row> rows()
    {
        std::vector<Row> rows{{9001, 2, QStringLiteral("RamLal"), {}}};
        qint32 code = 9002;
        for (const LookAlike::Character& c : invisibles())
            rows.push_back({code++, 2, c.Between(), {}});
        rows.insert(rows.end(), {{9007, 2, QStringLiteral("Shyam\u00A0Lal"), {}},
                                 {9008, 2, QStringLiteral("Mohan Lal"), {}},
                                 {9009, 2, QStringLiteral("Mohan\u3000Lal"), {}},
                                 {9010, 2, QStringLiteral("\u200B"), {}},
                                 {9011, 6, QStringLiteral("Sugar\u202F1kg"), {}},
                                 {9012, 6, QStringLiteral("Tea"), QStringLiteral("T\u2060")},
                                 {9013, 6, QStringLiteral("T"), {}},
                                 // Of another kind: no account's name.
                                 {9014, 6, QStringLiteral("Ram\u200BLal"), {}},
                                 // As long as a name goes, less the number's room.
                                 {9015, 2, longName(), {}},
                                 {9016, 2, longName() + QStringLiteral("\u200B"), {}},
                                 // Two blanks in a row, the Braille blank, the list mark within.
                                 {9017, 2, QStringLiteral("Mohan  Lal"), {}},
                                 {9018, 2, QStringLiteral("Shyam\u2800Lal"), {}},
                                 {9019, 2, QStringLiteral("Ram") + QChar(clsString::ListMark) + QStringLiteral("Lal"), {}},
                                 {9020, 6, QStringLiteral("Sugar   Box"), QStringLiteral("S  B")},
                                 {9021, 2, QStringLiteral("\u2800"), {}}});
        return rows;
    }
    static QString longName() { return QStringLiteral("Shree Ganesh Cloth Emporium ").repeated(6).left(148); }
};

TEST_F(EarlierBuildNames, TheOpeningGivesEachNameItsFormNumbersTheLookAlikesAndTellsWhichKeepingTheirVouchers)
{
    const std::vector<LookAlike::Character> held = invisibles();
    ASSERT_EQ(held.size(), 5u);
    auto result = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    ASSERT_EQ(result.told.size(), 1);
    const QString told = result.told[0];
    const QStringList lines = told.split(QStringLiteral("\r\n"));

    // The plain one keeps its name; the look-alikes take a number each, in the order they were made.
    EXPECT_EQ(text("Name", 9001), "RamLal");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(held[i].what);
        const QString numbered = QStringLiteral("RamLal (%1)").arg(i + 2);
        EXPECT_EQ(text("Name", 9002 + i), numbered);
        EXPECT_TRUE(lines.contains(QStringLiteral("The account \"RamLal\" is now named \"%1\": another account is named "
                                                  "\"RamLal\". Its name held the invisible character %2 after \"Ram\".")
                                       .arg(numbered, held[i].Name())))
            << told.toStdString();
    }
    EXPECT_EQ(text("Name", 9009), "Mohan Lal (2)");
    EXPECT_TRUE(lines.contains("The account \"Mohan Lal\" is now named \"Mohan Lal (2)\": another account is named "
                               "\"Mohan Lal\". Its name held the blank U+3000 (not the plain blank) after \"Mohan\"."))
        << told.toStdString();
    EXPECT_EQ(text("Alias", 9012), QString());
    EXPECT_TRUE(lines.contains("The item \"Tea\" no longer has the alias \"T\": another item is named so. Its alias held "
                               "the invisible character U+2060 after \"T\"."))
        << told.toStdString();
    EXPECT_TRUE(told.contains("make them one with Administration > Utilities > Merge Masters.")) << told.toStdString();
    // The number takes the end of a name that leaves it no room in the column.
    EXPECT_EQ(text("Name", 9015), longName());
    // Cut where a word ends, by one blank before its number.
    EXPECT_EQ(longName().at(145), u' ');
    EXPECT_EQ(text("Name", 9016), longName().left(145) + QStringLiteral(" (2)"));

    // Two blanks in a row are one, the Braille blank a blank, the list mark nothing within.
    EXPECT_EQ(text("Name", 9017), "Mohan Lal (3)");
    EXPECT_EQ(text("Name", 9018), "Shyam Lal (2)");
    EXPECT_EQ(text("Name", 9019), "RamLal (7)");
    EXPECT_EQ(text("Alias", 9020), "S B");
    for (const char* line : {"The account \"Mohan Lal\" is now named \"Mohan Lal (3)\": another account is named "
                             "\"Mohan Lal\". Its name held two blanks in a row after \"Mohan\".",
                             "The account \"Shyam Lal\" is now named \"Shyam Lal (2)\": another account is named "
                             "\"Shyam Lal\". Its name held the blank U+2800 (not the plain blank) after \"Shyam\".",
                             "The account \"RamLal\" is now named \"RamLal (7)\": another account is named "
                             "\"RamLal\". Its name held the control character 0x14 after \"Ram\"."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << told.toStdString();

    // Those that stay one of a kind are named with what they held.
    const std::pair<qint32, QString> cleaned[] = {
        {9007, "The account \"Shyam Lal\": its name held the blank U+00A0 (not the plain blank) after \"Shyam\"."},
        {9010, "The account \"Unnamed account\": its name held the invisible character U+200B at its start."},
        {9011, "The item \"Sugar 1kg\": its name held the blank U+202F (not the plain blank) after \"Sugar\"."},
        {9014, "The item \"RamLal\": its name held the invisible character U+200B after \"Ram\"; its print name held "
               "the invisible character U+200B after \"Ram\"."},
        {9020, "The item \"Sugar Box\": its name held two blanks in a row after \"Sugar\"; its alias held two blanks "
               "in a row after \"S\"."},
    };
    for (const auto& [code, line] : cleaned) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << told.toStdString();
        EXPECT_EQ(clsString::NameForm(text("Name", code)), text("Name", code));
    }
    EXPECT_EQ(text("Name", 9007), "Shyam Lal");
    EXPECT_EQ(text("Name", 9014), "RamLal");
    EXPECT_EQ(text("PrintName", 9014), "RamLal");

    // Every voucher line and balance stays with its master.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 77 AND MasterCode1 = 9002 AND Value1 = -1200"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 77 AND MasterCode1 = 9005 AND Value1 = 1200"), 1);
    EXPECT_EQ(balance(9003, "2007", "OPBAL", "D1").toDouble(), 500);

    // The name typed finds the plain one, a numbered one its own; each is saved again as it stands.
    EXPECT_EQ(MasterObject().GetMasterCode(2, QStringLiteral("RamLal")), 9001);
    EXPECT_EQ(MasterObject().GetMasterCode(2, QStringLiteral("RamLal (5)")), 9005);
    for (const qint32 code : {9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009, 9010, 9017, 9018, 9019, 9021}) {
        SCOPED_TRACE(code);
        RecordWindow<clsMasterAccount> account;
        account.record.setCode(code);
        ASSERT_TRUE(account.record.Load1());
        account.record.setOperationMode(2);
        MessageScript script;
        EXPECT_TRUE(account.record.Save()) << script.texts().join('|').toStdString();
        EXPECT_EQ(script.texts(), QStringList());
    }

    // Told once: opened again, nothing more changes.
    result = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.told.isEmpty());
    EXPECT_EQ(text("Name", 9006), "RamLal (6)");
}

// The upgrade is one change: a master whose row cannot be written leaves every name as the
// earlier build stored it, the stamp with them, and says which step failed.
TEST_F(EarlierBuildNames, ANameThatCannotBeWrittenLeavesEveryNameAsItWas)
{
    refuseWrites("Master", "UPDATE", "OLD.Code = 9011");
    const auto result = clsDatabaseUpgrade::Run(db());
    allowWrites("Master", "UPDATE");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedStep, "names in the form they are typed in");
    EXPECT_TRUE(result.told.isEmpty());
    for (const Row& row : rows())
        EXPECT_EQ(text("Name", row.code), row.name) << row.code;
    EXPECT_EQ(clsDatabaseUpgrade::ReadStamp(db(), "Revision"), "72");
}

// A master whose stored name holds a character no name takes (its company not yet brought to
// the form, as a file opened only for reading is not) is refused by name, with what to type.
TEST_F(EarlierBuildNames, SavingAMasterWhoseStoredNameHoldsAnInvisibleCharacterNamesItAndWhatToType)
{
    const struct
    {
        qint32 code;
        const char* told;
    } cases[] = {
        {9002, "The account \"RamLal\" cannot be saved: its name holds the invisible character U+200B after \"Ram\", "
               "as an earlier release stored it, and a name no longer takes it.\r\nAnother account is named "
               "\"RamLal\": give this one another name, or make the two one with Administration > Utilities > Merge "
               "Masters. Nothing was saved."},
        {9010, "The account of no visible name cannot be saved: its name holds the invisible character U+200B at "
               "its start, as an earlier release stored it, and a name no longer takes it.\r\nGive it a name and "
               "save. Nothing was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString stored = text("Name", c.code);
        RecordWindow<clsMasterAccount> account;
        account.record.setCode(c.code);
        ASSERT_TRUE(account.record.Load1());
        account.record.setOperationMode(2);
        MessageScript script;
        EXPECT_FALSE(account.record.Save());
        EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(text("Name", c.code), stored);
    }
    // With no other of that name, the name to type.
    db().execute("UPDATE Master SET Name = 'Ram Lal' WHERE Code = 9001");
    RecordWindow<clsMasterAccount> account;
    account.record.setCode(9002);
    ASSERT_TRUE(account.record.Load1());
    account.record.setOperationMode(2);
    MessageScript script;
    EXPECT_FALSE(account.record.Save());
    EXPECT_EQ(script.texts(), QStringList{"The account \"RamLal\" cannot be saved: its name holds the invisible character "
                                          "U+200B after \"Ram\", as an earlier release stored it, and a name no longer "
                                          "takes it.\r\nType its name again as \"RamLal\", without the character, and "
                                          "save. Nothing was saved."});
    // A name typed now is refused in the field's words, as ever.
    account.record.setName1(QStringLiteral("Ram\u200BLal Sons"));
    MessageScript typed;
    EXPECT_FALSE(account.record.Save());
    EXPECT_EQ(typed.texts(), QStringList{"Name Takes No Invisible Character: The Character U+200B Is Not Taken."});
}

// The table of names as a company of an earlier build stored them: each an account beside its
// "Ram Lal" and the alias of an item beside its item "Ram Lal", with an account of no name at
// all (as that build's record stored a name of blanks alone) and a name with blanks at its ends
// that reads as no other. The opening gives each name one form, numbered where it reads as
// another's, and tells each by name and what it held; an alias that reads as another item's
// name is left out and told, one of blanks alone is none. The name read as no other keeps its
// blanks, untold. Opened again, nothing more changes.
TEST_F(EarlierBuild, EachNameOfTheTableTakesOneFormAtTheOpeningAndIsTold)
{
    constexpr qint32 kAccount = 9101, kItem = 9201, kItemGroup = 201;
    addMaster(kAccount - 1, 2, QStringLiteral("Ram Lal"), debtors());
    addMaster(kItem - 1, 6, QStringLiteral("Ram Lal"), kItemGroup);
    const std::vector<LookAlike::Name>& table = LookAlike::NameTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        addMaster(kAccount + qint32(i), 2, table[i].text, debtors());
        addMaster(kItem + qint32(i), 6, QStringLiteral("Item %1").arg(i), kItemGroup, table[i].text);
    }
    addMaster(9150, 2, QString(), debtors());
    addMaster(9151, 2, QStringLiteral(" Gopal Das "), debtors());
    stamp();
    const auto result = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    ASSERT_EQ(result.told.size(), 1);
    const QStringList lines = result.told[0].split(QStringLiteral("\r\n"));
    const QString numbered =
        QStringLiteral("The account \"%1\" is now named \"%2\": another account is named \"%1\". Its "
                       "name held %3.");
    const QString leftOut = QStringLiteral(
        "The item \"Item %1\" no longer has the alias \"%2\": another item is named so. Its alias held %3.");
    // The account's name after and what it held; its line told when it is not numbered. The
    // item's alias after, and its line told when it is not left out.
    const struct
    {
        const char* name;
        const char* held;
        const char* account;
        const char* alias;
        const char* item;
    } expected[] = {
        {"Ram Lal (2)", "two blanks in a row after \"Ram\"", nullptr, "", nullptr},
        {"Ram Lal (3)", "the blank U+2800 (not the plain blank) after \"Ram\"", nullptr, "", nullptr},
        {"Ram Lal (4)", "the blank U+00A0 (not the plain blank) after \"Ram\"", nullptr, "", nullptr},
        {"Ram Lal (5)", "a blank at its start", nullptr, "", nullptr},
        {"Ram Lal (6)", "a tab after \"Ram\"", nullptr, "", nullptr},
        {"RamLal", "the control character 0x14 after \"Ram\"",
         "The account \"RamLal\": its name held the control character 0x14 after \"Ram\".", "RamLal",
         "The item \"Item 5\": its alias held the control character 0x14 after \"Ram\"."},
        {"RamLal (2)", "the invisible character U+200D after \"Ram\"", nullptr, "", nullptr},
        // An alias of blanks alone is none, untold.
        {"Unnamed account", "blanks alone", "The account \"Unnamed account\": its name held blanks alone.",
         "", ""},
        {"Unnamed account (2)", "the blank U+00A0 (not the plain blank) at its start", nullptr, "",
         "The item \"Item 8\": its alias held the blank U+00A0 (not the plain blank) at its start."},
        {"Unnamed account (3)", "the blank U+2800 (not the plain blank) at its start", nullptr, "",
         "The item \"Item 9\": its alias held the blank U+2800 (not the plain blank) at its start."},
    };
    ASSERT_EQ(std::size(expected), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].what);
        const auto& e = expected[i];
        const QString name = QString::fromUtf8(e.name);
        const QString base = name.left(name.indexOf(QStringLiteral(" (")));
        EXPECT_EQ(text("Name", kAccount + qint32(i)), name);
        EXPECT_EQ(text("Alias", kItem + qint32(i)), QString::fromUtf8(e.alias));
        const QString account =
            e.account ? QString::fromUtf8(e.account) : numbered.arg(base, name, QString::fromUtf8(e.held));
        const QString item =
            e.item ? QString::fromUtf8(e.item) : leftOut.arg(i).arg(base, QString::fromUtf8(e.held));
        for (const QString& line : {account, item})
            EXPECT_TRUE(line.isEmpty() || lines.contains(line)) << line.toStdString() << "\n"
                                                                << result.told[0].toStdString();
    }
    // The account the earlier record stored with no name at all.
    EXPECT_EQ(text("Name", 9150), "Unnamed account (4)");
    EXPECT_TRUE(lines.contains("The account \"Unnamed account\" is now named \"Unnamed account (4)\": another account "
                               "is named \"Unnamed account\". Its name was empty."))
        << result.told[0].toStdString();
    EXPECT_EQ(text("Name", 9151), " Gopal Das ");
    EXPECT_FALSE(result.told[0].contains(QStringLiteral("Gopal")));
    // Each saved again from its record as it stands; opened again, nothing more is told.
    for (std::size_t i = 0; i < table.size(); ++i) {
        clsMasterAccount account;
        account.setCode(kAccount + qint32(i));
        ASSERT_TRUE(account.Load1());
        account.setOperationMode(2);
        MessageScript script;
        EXPECT_TRUE(account.Save()) << table[i].what << ": " << script.texts().join('|').toStdString();
    }
    const auto again = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.told.isEmpty()) << again.told.join(u'\n').toStdString();
}

// A company the build before opened (revision 74) still holds " Ram Lal " beside "Ram Lal" and
// an account of blanks alone: its next opening numbers the one and names the other, telling both.
TEST_F(EarlierBuild, ACompanyOfTheBuildBeforeHasItsPaddedLookAlikeNumberedAndItsBlankNameNamed)
{
    addMaster(9100, 2, QStringLiteral("Ram Lal"), debtors());
    addMaster(9101, 2, QStringLiteral("Ram Lal "), debtors());
    addMaster(9102, 2, QStringLiteral("   "), debtors());
    stamp("74");
    const auto result = clsDatabaseUpgrade::Run(db());
    ASSERT_TRUE(result.ok) << result.failedStep.toStdString() << ": " << result.reason.toStdString();
    ASSERT_EQ(result.told.size(), 1);
    const QStringList lines = result.told[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(text("Name", 9101), "Ram Lal (2)");
    EXPECT_TRUE(lines.contains("The account \"Ram Lal\" is now named \"Ram Lal (2)\": another account is named \"Ram "
                               "Lal\". Its name held a blank at its end."))
        << result.told[0].toStdString();
    EXPECT_EQ(text("Name", 9102), "Unnamed account");
    EXPECT_TRUE(lines.contains("The account \"Unnamed account\": its name held blanks alone.")) << result.told[0].toStdString();
    EXPECT_EQ(clsDatabaseUpgrade::ReadStamp(db(), "Revision"), QString::number(clsDatabaseUpgrade::CurrentRevision()));
}

} // namespace
