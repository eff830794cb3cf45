#include "MastersFixture.h"

#include "clsMaster.h"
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
    const auto saveUnit = [](long code, const QString& name, const QString& alias = QString()) {
        RecordWindow<clsMasterMaterialCenter> unit;
        if (code != 0) {
            unit.record.setCode(code);
            EXPECT_TRUE(unit.record.Load1());
        }
        unit.record.setOperationMode(code != 0 ? 2 : 1);
        unit.record.setName1(name);
        unit.record.setAliasName(alias);
        MessageScript script;
        const bool saved = unit.record.Save();
        return std::tuple{saved, script.texts(), long(unit.record.Code())};
    };
    const auto [ramSaved, ramTexts, ram] = saveUnit(0, QStringLiteral("Ram Lal"));
    ASSERT_TRUE(ramSaved);
    const auto [shyamSaved, shyamTexts, shyam] = saveUnit(0, QStringLiteral("Shyam Lal"));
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
            const auto [saved, texts, unused] = saveUnit(code, name, alias);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{namesake});
        }
        EXPECT_EQ(names(), before);
        // The master itself renamed so keeps its name as it reads.
        const auto [saved, texts, unused] = saveUnit(ram, c.Text() + written + c.Text());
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
            const auto [saved, texts, unused] = saveUnit(code, name, alias);
            EXPECT_FALSE(saved);
            EXPECT_EQ(texts, QStringList{refusal.arg(alias.isEmpty() ? QStringLiteral("Name") : QStringLiteral("Alias"),
                                                     c.Name())});
        }
        EXPECT_EQ(names(), before);
    }
}

} // namespace
