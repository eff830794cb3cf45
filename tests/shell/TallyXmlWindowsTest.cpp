/*
 * Drives the import of Tally XML masters from end to end: each test writes a file, runs it through
 * the import window opened from the Utilities menu, and checks the message told and what the
 * database then holds. The XML is built as a list of lines, with the builders or by hand, and
 * turned into text or encoded bytes before importThroughMenu takes its path and returns the
 * messages. Some tests go on to open an imported ledger or item in its master window and save it,
 * to see that the stored figures survive. Windows are worked by handlers handed over before the
 * call that opens them, so what a handler sees is copied into local variables and checked after
 * that call returns.
 */
#include "TallyImportWindow.h"
#include "TallyXmlLines.h"
#include "WindowFitFaults.h"

#include "clsConfigInvLabel.h"
#include "clsTrialBalanceLoader.h"
#include "clsWindowOpener.h"
#include "db/dbRecordset.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterItemAdd.h"

#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QTest>

namespace {

// Adds to the import fixture what the tests here share. offered() looks at the window without
// importing, gridRows() turns its grid into comparable text, and codeOf() finds a stored master,
// so that a test can check a refusal by a code of 0 and an import by any other.
class TallyXmlWindowsTest : public TallyImportWindowTest
{
protected:
    // The index of the import's item in the mnuAdminUtil menu. offered() and importThroughMenu are
    // both given it, so an item that moves in the menu has to be changed here only.
    static constexpr int kXmlItem = 81;
    static constexpr const char* kXmlTitle = "Import Masters from Tally XML";

    // Opens the window from its item and closes it: its heading and the path it offers.
    QStringList offered()
    {
        // The driver has to exist before trigger() opens the window, and the texts are copied out
        // inside the handler because Escape has closed the window by the time trigger() returns.
        // The order of the list matters to callers: 0 is the title, 1 the heading, 2 the path,
        // which is why a test reads the path with offered().value(2).
        QStringList texts;
        ModalDriver driver({[&texts](QWidget* w) {
            texts << w->windowTitle() << w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text()
                  << w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text();
            pressKey(w, Qt::Key_Escape);

        }});
        main->MenuItem(QStringLiteral("mnuAdminUtil"), kXmlItem)->trigger();
        return texts;
    }
    // The rows the window's grid shows, each its cells joined by "|" up to the last filled one.
    static QStringList gridRows(QWidget* w)
    {
        // An ASSERT cannot stand in a function that returns a value, so a missing grid is recorded
        // as a failure and an empty list returned before the pointer is used.
        QStringList rows;
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfData"));
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return rows;
        EXPECT_TRUE(grid->isVisible());
        // The tests name cells by their place in the joined text, so a column added to the grid or
        // taken from it is told here first rather than as a puzzling difference between rows.
        EXPECT_EQ(grid->Cols(), 15);
        for (int row = 0; row < grid->Rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->Cols(); ++column)
                cells << grid->TextMatrix(row, column);
            // Only the empty cells at the end go; those between filled ones stay, so that a value
            // keeps its column. A ledger with an opening but no unit reads "L|Meena Stores||Kota
            // Parties||||-500", the opening in column 7, while a stock group without a parent is
            // just "S|Shoes". A row with no filled cell becomes an empty string.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Gives the Code of a master by name and type, and 0 when there is no such row, because an
    // empty result converts to 0. The types used here are 1 for account groups, 2 for ledgers, 5
    // for stock groups, 6 for stock items and 8 for units. The name is read as Latin-1, so pass
    // plain ASCII names; one with an accent needs a query of its own.
    qint64 codeOf(const char* name, int type) const
    {
        return db().scalar(QStringLiteral("SELECT Code FROM Master WHERE Name = ? AND MasterType = ?"),
                           {QString::fromLatin1(name), type})
            .toLongLong();
    }
};

// Goes through the window three ways on one company: opened and left, with a file that is refused,
// and with the same masters in a file that is accepted. The order matters, as each step checks the
// path the step before it left behind.
TEST_F(TallyXmlWindowsTest, AnXmlFileImportsFromTheUtilitiesMenuAndTheWindowShowsTheRowsRead)
{
    // Before any import the window offers Master.xml in the program's folder. This has to be
    // checked first, because an import changes the path offered, even one that is refused.
    EXPECT_EQ(offered(), QStringList({QString::fromLatin1(kXmlTitle),
                                      QStringLiteral("Import Masters (Account Ledgers & Groups) from Tally XML Format"),
                                      programFile(QStringLiteral("Master.xml"))}));
    // The ledger stands before its group and the item before its stock group, so the import can
    // only succeed if it looks for parents in the whole file and not just among the masters
    // already passed.
    const QStringList masters = XmlLedger("Meena Stores", "Kota Parties", "-500") + XmlGroup("Kota Parties", "Sundry Debtors") +
                                XmlNamed("UNIT", "Nos") + XmlItem("Boot", "Shoes", "Nos", "", "10 Nos", "-1500.00") +
                                XmlStockGroup("Shoes");
    // The rows keep the order of the file. The ledger's opening keeps its sign, -500, but the
    // item's opening value, written -1500.00, is shown as 1500, and its quantity "10 Nos" as 10
    // with the unit in a column of its own.
    const QStringList rowsRead{"L|Meena Stores||Kota Parties||||-500", "G|Kota Parties||Sundry Debtors", "U|Nos",
                               "I|Boot||Shoes||Nos||10|1500", "S|Shoes"};

    // A ledger of a group the company does not have refuses the file; the grid shows what was read.
    QStringList refusedRows;
    // The five good masters stand before the bad ledger, so finding none of them stored afterwards
    // shows that the file is taken whole or not at all, and not up to its first fault.
    const QString bad = writeFile("BAD.XML", XmlFile(masters + XmlLedger("Ram Traders", "Nowhere")));
    const QStringList refused = importThroughMenu(kXmlItem, kXmlTitle, bad, "Combine Opening Balances",
                                                  [&refusedRows](QWidget* w) { refusedRows = gridRows(w); });
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("the group \"Nowhere\" of the account \"Ram Traders\" is no account group")))
        << qPrintable(refused[0]);
    // The faulty ledger is in the grid as well: reading the rows is finished before the parents
    // are judged, so the clerk can see the row the message speaks of.
    EXPECT_EQ(refusedRows, rowsRead + QStringList{"L|Ram Traders||Nowhere"});
    EXPECT_EQ(codeOf("Meena Stores", 2), 0);
    EXPECT_EQ(codeOf("Boot", 6), 0);
    // The path of a refused file is remembered too, so the clerk who has corrected it need not
    // look for it again.
    EXPECT_EQ(offered().value(2), bad);

    // The window shows the rows read whole, every column of the grid in view.
    QStringList shownRows, faults;
    // The same masters without the bad ledger, and the rows expected are the same list: the
    // refused attempt must have left nothing behind that would make a master count as existing.
    const QString good = writeFile("TALLY.XML", XmlFile(masters));
    // The fit of the window is measured inside the callback, while the window is open with its
    // rows filled in; afterwards there would be no widget to measure.
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, good, "Combine Opening Balances",
                                               [&shownRows, &faults](QWidget* w) {
                                                   shownRows = gridRows(w);
                                                   faults = WindowSweep::FitFaults(w);
                                               });
    ASSERT_EQ(told.size(), 1);
    // Five masters: the ledger, its group, the unit, the item and the stock group.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 5"))) << qPrintable(told[0]);
    EXPECT_EQ(shownRows, rowsRead);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The codes are fetched once and asserted not to be 0, since the queries below would otherwise
    // look for a master of code 0 and fail without saying why.
    const qint64 meena = codeOf("Meena Stores", 2);
    const qint64 boot = codeOf("Boot", 6);
    ASSERT_NE(meena, 0);
    ASSERT_NE(boot, 0);
    // A parent is stored as the Code of its master and not by name. Comparing with codeOf shows
    // that the ledger hangs on the group made by this same import, though that group comes later
    // in the file.
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {meena}).toLongLong(), codeOf("Kota Parties", 1));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {meena}).toDouble(), -500);
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {boot}).toLongLong(), codeOf("Shoes", 5));
    // An item keeps its unit in CM1 as a code, like its parent in ParentGrp.
    EXPECT_EQ(db().scalar("SELECT CM1 FROM Master WHERE Code = ?", {boot}).toLongLong(), codeOf("Nos", 8));
    // The value of an item's opening stands in D15 of its OPBAL row in Trans21, with the sign
    // turned: -1500.00 in the file is stored as 1500. A ledger's opening in D1 of Master keeps the
    // sign it has in the file.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {boot}).toDouble(), 1500);
    // The XML import keeps a path of its own.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("MastersXML")), good);
    // The key Masters54 under the same section has to stay empty, or an XML import would change
    // the path kept under that key.
    EXPECT_TRUE(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Masters54")).isEmpty());
}

// Through the Utilities item too, a ledger named only in its tag (<LEDGER NAME="...">, as Tally
// writes it) is taken by that name, and the voucher the master file holds is passed over, the
// window's summary saying so with the ledger only the voucher names, which is not made.
TEST_F(TallyXmlWindowsTest, ALedgerNamedByItsTagIsTakenAndAVoucherInTheFileIsCountedInTheSummary)
{
    // Written by hand because XmlLedger always adds a NAME.LIST, and here the attribute must be
    // the one place the ledger's name stands. The voucher names two ledgers: Gopal Traders, which
    // has a master in the file, and Sales Counter, which has none.
    const QStringList masters{"<LEDGER NAME=\"Gopal Traders\" RESERVEDNAME=\"\">", " <PARENT>Sundry Debtors</PARENT>",
                              "</LEDGER>",
                              "<VOUCHER VCHTYPE=\"Sales\" ACTION=\"Create\">",
                              " <DATE>20260412</DATE>",
                              " <PARTYLEDGERNAME>Gopal Traders</PARTYLEDGERNAME>",
                              " <ALLLEDGERENTRIES.LIST>",
                              "  <LEDGERNAME>Sales Counter</LEDGERNAME>",
                              "  <AMOUNT>500.00</AMOUNT>",
                              " </ALLLEDGERENTRIES.LIST>",
                              "</VOUCHER>"};
    const QString file = writeFile("TALLY.XML", XmlFile(masters));
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, file, "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    // Added is 1 for Gopal Traders alone. The voucher is counted on a line of its own, and Sales
    // Counter is listed there by name without being made, so the clerk learns which ledger the
    // voucher would have needed.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 1"))) << qPrintable(told[0]);
    EXPECT_TRUE(told[0].contains("Passed over (vouchers: the import of a master file takes masters only) : 1"))
        << qPrintable(told[0]);
    EXPECT_TRUE(told[0].contains("Ledgers named only by those vouchers, not made (the file has no master of them) : "
                                 "1 (Sales Counter)"))
        << qPrintable(told[0]);
    EXPECT_NE(codeOf("Gopal Traders", 2), 0);
    // Naming the ledger in the summary must not create it.
    EXPECT_EQ(codeOf("Sales Counter", 2), 0);
}

// A file that declares no encoding is read as UTF-8 when it is; one that is not is read as
// Windows-1252, as Tally's exports in a code page are, and the summary the window shows names
// the lines read so; the names are stored as the code page gives them. A byte neither reads
// refuses the file, naming its line, and nothing is stored.
TEST_F(TallyXmlWindowsTest, AFileThatDeclaresNoEncodingAndIsNotUtf8IsReadAsWindows1252AndTheLinesAreNamed)
{
    // Lines 3 and 7 hold what is not ASCII: an e acute and two curved quotes.
    const QStringList lines{"<ENVELOPE>",
                            "<BODY>",
                            "<LEDGER NAME=\"Caf\u00e9 Corner\">",
                            " <PARENT>Sundry Debtors</PARENT>",
                            "</LEDGER>",
                            "<LEDGER NAME=\"Ganesh Stores\">",
                            " <ADDITIONALNAME>Ganesh \u2018Kirana\u2019</ADDITIONALNAME>",
                            " <PARENT>Sundry Debtors</PARENT>",
                            "</LEDGER>",
                            "</BODY>",
                            "</ENVELOPE>"};
    // The additional name of a ledger is kept in S14 of its address row. The code is looked up at
    // each call, as each case that imports the file makes the ledger anew after the one before was
    // deleted.
    const auto additional = [this] {
        return db().scalar("SELECT S14 FROM MasterAddressInfo WHERE MasterCode = ?", {codeOf("Ganesh Stores", 2)})
            .toString();
    };
    const QString told1252 = QStringLiteral("Read as Windows-1252 (the file declares no encoding and is not UTF-8 "
                                            "text; check the names of these lines) : 2 line(s) (3, 7)");
    const struct
    {
        const char* what;
        QByteArray bytes;
        // Also decides the branch of the loop: a case with a text here expects nothing stored and
        // goes on to the next case, past the checks of names and the clean-up.
        const char* refusal; // nullptr: imported
    } cases[] = {
        {"UTF-8", (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), nullptr},
        {"Windows-1252", TallyBytes(lines), nullptr},
        {"a byte neither reads", TallyBytes(lines).replace("Sundry", "Sundr\x81"),
         "Line 4: the line holds the byte 0x81, which is no character of Windows-1252, and the file is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = WriteTallyFile(programFile(QStringLiteral("TALLY.XML")), c.bytes);
        const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, file, "Combine Opening Balances");
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        if (c.refusal) {
            EXPECT_TRUE(told[0].contains(QString::fromLatin1(c.refusal))) << qPrintable(told[0]);
            EXPECT_EQ(codeOf("Ganesh Stores", 2), 0);
            // The pattern stops before the accented letter, so a ledger stored under a wrongly
            // decoded name would be counted as well.
            EXPECT_EQ(db().scalar("SELECT Count(*) FROM Master WHERE Name LIKE 'Caf%'").toInt(), 0);
            continue;
        }
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed."))) << qPrintable(told[0]);
        // A UTF-8 file is read without a word of code pages.
        if (QByteArray(c.what) == "UTF-8")
            EXPECT_FALSE(told[0].contains(QStringLiteral("Windows-1252"))) << qPrintable(told[0]);
        else
            EXPECT_TRUE(told[0].contains(told1252)) << qPrintable(told[0]);
        // codeOf would read the bytes of the accented letter as Latin-1 and look for another name,
        // so the name is passed as a QString here.
        EXPECT_NE(db().scalar("SELECT Code FROM Master WHERE Name = ? AND MasterType = 2",
                              {QStringLiteral("Caf\u00e9 Corner")})
                      .toLongLong(),
                  0);
        // The curved quotes are the stricter test: Latin-1 has no such characters, so a reader
        // that took the bytes as Latin-1 would get the e acute right and these wrong.
        EXPECT_EQ(additional(), QStringLiteral("Ganesh \u2018Kirana\u2019"));
        // The ledgers are removed so that the next case has to store them itself. The rows that
        // belong to them go first: both subqueries find their codes through Master, and once the
        // masters were deleted they would find none and leave the address and opening rows behind.
        db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode IN (SELECT Code FROM Master WHERE Name LIKE "
                     "'Caf%' OR Name = 'Ganesh Stores')");
        db().execute("DELETE FROM Trans21 WHERE MasterCode IN (SELECT Code FROM Master WHERE Name LIKE 'Caf%' OR "
                     "Name = 'Ganesh Stores')");
        db().execute("DELETE FROM Master WHERE Name LIKE 'Caf%' OR Name = 'Ganesh Stores'");
    }
}

// The file is read as XML: one that is not well-formed, or that holds a value its column cannot
// take as written, is refused by its line and stores nothing; CDATA and character references
// are read as the text they stand for.
TEST_F(TallyXmlWindowsTest, AFileNotWellFormedOrWithAValueThatDoesNotFitIsRefusedByItsLine)
{
    const int name = kXmlFirstMasterLine + 2;
    const int opening = kXmlFirstMasterLine + 5;
    // Builds a file of one ledger with one thing wrong. A name line given replaces the one at
    // index 2 just as it stands, without the escaping XmlText would do, which is how raw control
    // characters, references and unknown entities get into the file. An empty one keeps the good
    // name, for the cases that are about the amount.
    const auto ledger = [](const QString& nameLine, const QString& amount = QStringLiteral("-500")) {
        QStringList lines = XmlLedger("Ram", "Sundry Debtors", amount);
        if (!nameLine.isEmpty())
            lines[2] = nameLine;
        return XmlFile(lines);
    };
    // Without its last line the file lacks just </ENVELOPE>. All the masters in it are complete,
    // and still it is refused; the line told is 1, where the open element begins, not the line
    // where the text ends.
    QStringList cut = ledger({});
    cut.removeLast();
    // A quantity of one decimal more than the company keeps.
    const int decimals = company->QtyDecimalPlace();
    // Built from the company's own setting, so the case holds whatever that is: with 2 decimals
    // kept the quantity is 1.555, with 3 it is 1.5555.
    const QString quantity = QStringLiteral("1.") + QString(decimals + 1, QLatin1Char('5'));
    const struct
    {
        const char* what;
        QStringList lines;
        QString told;
    } cases[] = {
        {"an opening written with an exponent", ledger({}, "1e3"),
         QStringLiteral("Line %1: the opening balance \"1e3\" of the ledger \"Ram\" is not a number").arg(opening)},
        {"an opening of three decimals", ledger({}, "12.345"),
         QStringLiteral("Line %1: the opening balance \"12.345\" of the ledger \"Ram\" has more than two decimals").arg(opening)},
        {"a stock value of three decimals", XmlFile(XmlItem("Boot", "", "", "", "1 Nos", "-10.005")),
         QStringLiteral("Line %1: the opening value \"-10.005\" of the stock item \"Boot\" has more than two decimals")
             .arg(kXmlFirstMasterLine + 8)},
        {"a stock quantity of more decimals than the company keeps",
         XmlFile(XmlItem("Boot", "", "", "", quantity + " Nos", "-10")),
         QStringLiteral(
             "Line %1: the opening quantity %2 of the stock item \"Boot\" has more decimals than the "
             "company's quantities (%3)")
             .arg(kXmlFirstMasterLine + 1)
             .arg(quantity)
             .arg(decimals)},
        {"a name of 41 characters", ledger("  <NAME>" + QString(41, QLatin1Char('R')) + "</NAME>"),
         QStringLiteral("Line %1: the <NAME> \"%2\" is 41 characters long; its column holds 40")
             .arg(name)
             .arg(QString(41, QLatin1Char('R')))},
        {"a control character as it stands", ledger("  <NAME>Ram\x01</NAME>"),
         QStringLiteral("Line %1: the <NAME> \"Ram\\x01\" holds the control character 0x01").arg(name)},
        {"a tab in a name", ledger("  <NAME>Ram\tSons</NAME>"),
         QStringLiteral("Line %1: the <NAME> \"Ram\\tSons\" holds a tab").arg(name)},
        {"a reference to no character", ledger("  <NAME>Ram&#xFFFF;</NAME>"),
         QStringLiteral("Line %1: the file is not well-formed XML (Invalid character reference &#xFFFF;.)")
             .arg(name)},
        {"a reference to a control character", ledger("  <NAME>Ram&#x1;</NAME>"),
         QStringLiteral("Line %1: the file is not well-formed XML (Invalid character reference &#x1;.)").arg(name)},
        {"an entity XML does not know", ledger("  <NAME>Ram&nbsp;Sons</NAME>"),
         QStringLiteral("Line %1: the file is not well-formed XML (Entity 'nbsp' not declared.)").arg(name)},
        {"a file cut just before its last line", cut,
         QStringLiteral("Line 1: the <ENVELOPE> opened on this line is not closed: the file is cut short")},
    };
    // Counted once before the loop and compared after each case, so a master stored under whatever
    // name or type is noticed, not just the ones the case speaks of.
    const qint64 masters = db().scalar("SELECT Count(*) FROM Master").toLongLong();
    for (const auto& c : cases) {
        const QString path = writeFile("BAD.XML", c.lines);
        const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, path, "Combine Opening Balances");
        ASSERT_EQ(told.size(), 1) << c.what;
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The file was not imported; nothing was changed."))) << c.what;
        EXPECT_TRUE(told[0].contains(c.told)) << c.what << "\n" << qPrintable(told[0]);
        EXPECT_EQ(db().scalar("SELECT Count(*) FROM Master").toLongLong(), masters) << c.what;
    }

    // The element keeps NAME="Group B" while its NAME line is changed to one that reads "Group A"
    // once &#65; is resolved. Both ledgers below name Group A as their parent, so the import
    // succeeds only if the name in the list wins over the attribute and the references are read.
    QStringList group = XmlGroup("Group B", "Sundry Debtors");
    // Tally's mark before its reserved names, by reference, is read as none.
    group[2] = QStringLiteral("  <NAME>&#4;Group &#65;</NAME>");
    // The second ledger has no NAME attribute at all, and its name stands in CDATA, where & and <
    // are plain characters. It must be stored as Tom & Jerry <Kids>, without the CDATA marks and
    // without entities.
    const QString good = writeFile("GOOD.XML", XmlFile(XmlLedger("Ram", "Group A", "-500") + group +
                                                       QStringList{"<LEDGER>", " <NAME.LIST>",
                                                                   "  <NAME><![CDATA[Tom & Jerry <Kids>]]></NAME>",
                                                                   " </NAME.LIST>", " <PARENT>Group A</PARENT>",
                                                                   "</LEDGER>"}));
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, good, "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 3"))) << qPrintable(told[0]);
    // Asserted not to be 0 before the comparison below, where a ledger that was not found would
    // also read as 0 and seem to match.
    const qint64 groupA = codeOf("Group A", 1);
    ASSERT_NE(groupA, 0);
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {codeOf("Tom & Jerry <Kids>", 2)}).toLongLong(),
              groupA);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {codeOf("Ram", 2)}).toDouble(), -500);
}

// A file as Tally exports it, in UTF-16 with its mark, "&#4;" before its reserved names and
// attributes on its lines, imports through the Utilities menu whole.
TEST_F(TallyXmlWindowsTest, ATallyExportInUtf16ImportsFromTheUtilitiesMenu)
{
    // Written here as bytes, since the encoding is what is tested: TallyEncoded puts the mark FF
    // FE first and then two bytes for each UTF-16 unit, the low one first.
    const QString path = programFile(QStringLiteral("TALLY16.XML"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TallyEncoded(TallyExport(), "UTF-16LE"));
    // Closing writes out what the QFile still buffers. The import opens the same path on its own
    // and could otherwise read a file cut short.
    file.close();
    QStringList shownRows;
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, path, "Combine Opening Balances",
                                               [&shownRows](QWidget* w) { shownRows = gridRows(w); });
    ASSERT_EQ(told.size(), 1);
    // The nine added are the groups Tally Top and North Debtors, the ledgers Café Corner and Ram &
    // Sons, the unit Nos, the stock groups Footwear and Shoes, and the items Boot and Sock. The
    // one passed over is Sundry Debtors, which the company already has.
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Successfully Completed.\r\nAdded : 9\r\nChanged : 0\r\nPassed over "
                       "(existing) : 1")))
        << qPrintable(told[0]);
    // Row 1 is the second master of the export. Its parent is written "&#4; Primary" and shown as
    // "Primary", without the mark and the blank after it.
    EXPECT_EQ(shownRows.value(1), QStringLiteral("G|Tally Top||Primary"));
    // Primary is no row of Master: a group directly below it is stored with ParentGrp 0.
    EXPECT_EQ(
        db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {codeOf("Tally Top", 1)}).toLongLong(), 0);
    EXPECT_NE(codeOf("Boot", 6), 0);
}

// Openings as Tally writes them in a UTF-16 export, through the Utilities menu: figures a Double
// cannot hold as written refuse the file in words naming each ledger and figure, nothing stored;
// figures of sixteen and seventeen digits are kept as written, though the Account Master window
// shows them to fifteen digits or not as a number at all: its save keeps each as it is, left as
// shown or entered and left, and takes one the clerk types as typed.
TEST_F(TallyXmlWindowsTest, AnOpeningIsKeptAsWrittenThroughTheAccountMasterWindowOrRefusesTheFile)
{
    // Writes the masters as a UTF-16 file and gives back its path. The QFile is local, so it is
    // closed on return, before a caller can import the path.
    const auto write = [this](const char* name, const QStringList& masters) {
        const QString path = programFile(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TallyEncoded(XmlFile(masters), "UTF-16LE"));
        return path;
    };
    // Both figures lie just past what a Double can hold. Above 2^53 = 9007199254740992 it has only
    // even whole numbers, so 12345678901234567 would become ...568. From 2^52 = 4503599627370496
    // on it has no halves, so the .5 would be lost.
    const QString past = write("PAST.XML", XmlLedger("Crore One", "Sundry Debtors", "12345678901234567") +
                                               XmlLedger("Crore Two", "Sundry Creditors", "-4503599627370496.5"));
    const QStringList refused = importThroughMenu(kXmlItem, kXmlTitle, past, "Combine Opening Balances");
    ASSERT_EQ(refused.size(), 1);
    // One message has to name both ledgers, so the import must go on judging after the first
    // figure it cannot keep.
    for (const char* words : {"the opening balance \"12345678901234567\" of the ledger \"Crore One\" has more digits "
                              "than an amount keeps",
                              "the opening balance \"-4503599627370496.5\" of the ledger \"Crore Two\" has more digits "
                              "than an amount keeps"})
        EXPECT_TRUE(refused[0].contains(QString::fromLatin1(words))) << qPrintable(refused[0]);
    EXPECT_FALSE(refused[0].contains(QStringLiteral("Successfully Completed."))) << qPrintable(refused[0]);
    EXPECT_EQ(codeOf("Crore One", 2), 0);
    EXPECT_EQ(codeOf("Crore Two", 2), 0);

    // Figures that come back as written. 4503599627370495.5 is below 2^52, where halves still
    // exist. 123456789012345.67 is held as ...345.671875, the steps there being 1/64, and that is
    // .67 again at two decimals.
    const QString within = write("WITHIN.XML", XmlLedger("Crore One", "Sundry Debtors", "1234567890123456") +
                                                   XmlLedger("Crore Two", "Sundry Debtors", "123456789012345.67") +
                                                   XmlLedger("Crore Three", "Sundry Creditors", "-4503599627370495.5") +
                                                   XmlLedger("Crore Four", "Sundry Debtors", "123456789012345.67") +
                                                   XmlLedger("Crore Five", "Sundry Creditors", "-1234567890123.45"));
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, within, "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 5"))) << qPrintable(told[0]);
    // What is done with the opening field before F12: not touched, entered and left with nothing
    // typed, or entered and typed into. The middle one is there because leaving a field could read
    // the rounded text back into the amount.
    enum class Clerk { Leaves, EntersAndLeaves, Types };
    // The text shown is the amount rounded to 15 digits: 1234567890123456 appears as
    // 1,23,45,67,89,01,23,460.00. The saved figure therefore differs from what the shown text says
    // in each case but the typed one and Crore Five, whose 15 digits are shown in full. A positive
    // amount is shown as Credit and a negative one as Debit, the sign itself never being shown.
    const struct
    {
        const char* name;
        double stored;
        const char* shown;
        const char* side;
        Clerk clerk;
        double saved;
    } ledgers[] = {
        {"Crore One", 1234567890123456.0, "1,23,45,67,89,01,23,460.00", "Credit", Clerk::Leaves, 1234567890123456.0},
        {"Crore Two", 123456789012345.67, "12,34,56,78,90,12,346.00", "Credit", Clerk::EntersAndLeaves, 123456789012345.67},
        {"Crore Three", -4503599627370495.5, "4,50,35,99,62,73,70,500.00", "Debit", Clerk::Leaves, -4503599627370495.5},
        {"Crore Four", 123456789012345.67, "12,34,56,78,90,12,346.00", "Credit", Clerk::Types, 98765.5},
        {"Crore Five", -1234567890123.45, "12,34,56,78,90,123.45", "Debit", Clerk::EntersAndLeaves, -1234567890123.45},
    };
    for (const auto& ledger : ledgers) {
        SCOPED_TRACE(ledger.name);
        const qint64 code = codeOf(ledger.name, 2);
        ASSERT_NE(code, 0);
        // A ledger's opening is stored twice, in Master and in its OPBAL row of Trans21, and both
        // must hold the same figure after the import and after the save. The lists are compared
        // exactly, without a tolerance, so a change in the last digit fails the test.
        const auto opening = [&] {
            return QList<double>{db().scalar("SELECT D1 FROM Master WHERE Code = ?", {code}).toDouble(),
                                 db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code}).toDouble()};
        };
        EXPECT_EQ(opening(), QList<double>({ledger.stored, ledger.stored}));
        // Opened as the master list opens it, shown, and saved with F12 (the party's address
        // dialog taken as it is).
        QStringList inWindow;
        QVariantMap properties{{QStringLiteral("Code"), code}, {QStringLiteral("Name1"), QString::fromLatin1(ledger.name)}};
        MessageScript answers({0});
        {
            // The two handlers take the windows in the order they open: the master window, then
            // the address dialog that follows its F12.
            ModalDriver driver({[&](QWidget* w) {
                                    auto& window = *static_cast<frmMasterAccountAdd*>(w);
                                    SmartTextBox* field = window.Text(frmMasterAccountAdd::OpeningBalance);
                                    // Read before any key is pressed, so these are the texts the
                                    // window loaded and not what entering the field made of them.
                                    inWindow << w->windowTitle() << field->Text()
                                             << window.Text(frmMasterAccountAdd::DrCr)->Text();
                                    if (ledger.clerk != Clerk::Leaves) {
                                        field->setFocus(Qt::TabFocusReason);
                                        // Lets the field finish what it does on getting the focus
                                        // before a key arrives. Nothing is selected by the test
                                        // here, and the expected 98765.5 shows that typing into a
                                        // field just entered replaces the figure in it.
                                        QApplication::processEvents();
                                        if (ledger.clerk == Clerk::Types)
                                            QTest::keyClicks(field, QStringLiteral("98765.5"));
                                        // Left for the next field, as Enter leaves it.
                                        pressKey(w, Qt::Key_Return);
                                    }
                                    pressKey(w, Qt::Key_F12);
                                },
                                [](QWidget* w) {
                                    EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                    pressKey(w, Qt::Key_F12);
                                }});
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
        }
        EXPECT_EQ(inWindow, QStringList({"Account Master - Modify", ledger.shown, ledger.side}));
        EXPECT_EQ(shown(answers), QStringList({"Master Successfully Modified"}));
        EXPECT_EQ(opening(), QList<double>({ledger.saved, ledger.saved}));
    }
    // The figure shown typed back over it: the digits past fifteen are refused as they are
    // typed, and the save with them, naming the field; the opening stays as it was.
    {
        // Uses Crore One again, whose opening the loop above left as imported.
        const qint64 code = codeOf("Crore One", 2);
        // Two messages are expected, the refusal of the save and the question on closing. No
        // handler for the address dialog is needed, because the save never gets that far.
        MessageScript answers({0, 0});
        QString left;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto& window = *static_cast<frmMasterAccountAdd*>(w);
                SmartTextBox* field = window.Text(frmMasterAccountAdd::OpeningBalance);
                field->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                field->selectAll();
                // The text has 16 digits before the point. The field takes the first 15, refuses
                // the last 0 and then accepts .00, which leaves 123456789012346.00, about a tenth
                // of the figure meant. That is why the save must be refused and not just the one
                // key.
                QTest::keyClicks(field, QStringLiteral("1,23,45,67,89,01,23,460.00"));
                pressKey(w, Qt::Key_F12);
                // Taken after the refused F12 and before close(), to show that the refusal leaves
                // the shortened text in the field for the clerk to correct.
                left = field->Text();
                w->close();
            }});
            QVariantMap properties{{QStringLiteral("Code"), code}, {QStringLiteral("Name1"), QStringLiteral("Crore One")}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
        }
        EXPECT_EQ(left, QStringLiteral("123456789012346.00"));
        const QStringList told = shown(answers);
        EXPECT_FALSE(told.contains(QStringLiteral("Master Successfully Modified"))) << qPrintable(told.join(u'|'));
        EXPECT_EQ(told, QStringList({"Op. Bal. Holds At Most 15 Digits: The Figure Typed Had More, And "
                                     "\"123456789012346.00\" Is Not It. Type A Figure Of 15 Digits At Most.",
                                     "Do You Want Quit Now ???"}));
        EXPECT_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {code}).toDouble(), 1234567890123456.0);
    }
    // The trial balance's rows hold them as they are.
    QMap<QString, QString> rows;
    // Loaded after all the saves, so Crore Four appears with the 98765.50 typed above and the
    // others with their imported figures.
    const auto balances = clsTrialBalanceLoader(clsTrialBalanceLoader::Movement::Ledger)
                              .LoadClosingTrialAccount(company->FinYearFrom(), company->FinYearTo());
    ASSERT_TRUE(balances.has_value());
    // Written out with two decimals and all the digits before the point, so rounding to 15 digits
    // on the way into the rows would show. A negative opening comes out as a positive Debit:
    // -4503599627370495.5 gives 4503599627370495.50 and 0.00.
    for (const auto& row : *balances)
        rows.insert(row.Name1.trimmed(), QStringLiteral("%1 %2").arg(QString::number(row.Debit, 'f', 2),
                                                                      QString::number(row.Credit, 'f', 2)));
    EXPECT_EQ(rows.value(QStringLiteral("Crore One")), QStringLiteral("0.00 1234567890123456.00"));
    EXPECT_EQ(rows.value(QStringLiteral("Crore Two")), QStringLiteral("0.00 123456789012345.67"));
    EXPECT_EQ(rows.value(QStringLiteral("Crore Three")), QStringLiteral("4503599627370495.50 0.00"));
    EXPECT_EQ(rows.value(QStringLiteral("Crore Four")), QStringLiteral("0.00 98765.50"));
    EXPECT_EQ(rows.value(QStringLiteral("Crore Five")), QStringLiteral("1234567890123.45 0.00"));
}

// An item's opening quantity and value of 16 and 17 digits, stored by the import, are kept as
// they are through Item Master - Modify saved with F12 (each left, or entered and left); one
// retyped is saved as typed.
TEST_F(TallyXmlWindowsTest, AnItemsOpeningIsKeptAsWrittenThroughTheItemMasterWindow)
{
    // No tax category asked: the import gives an item none, and the window would ask for it.
    company->ConfigInvLabel()->setApply11(false);
    // The quantity 12345678901234568 is accepted although it has 17 digits: above 2^53 a Double
    // still holds the even numbers, and this is one. The values are written negative and are
    // stored positive, as the table below expects.
    const QString file = writeFile(
        "ITEMS.XML",
        XmlFile(XmlNamed("UNIT", "Nos") + XmlStockGroup("Shoes") +
                XmlItem("Crore Boot", "Shoes", "Nos", "", "1234567890123456 Nos", "-123456789012345.67") +
                XmlItem("Crore Chappal", "Shoes", "Nos", "", "1234567890123456 Nos", "-123456789012345.67") +
                XmlItem("Crore Shoe", "Shoes", "Nos", "", "12345678901234568 Nos", "-4503599627370495.5") +
                XmlItem("Crore Sandal", "Shoes", "Nos", "", "1234567890123456 Nos", "-123456789012345.67") +
                XmlItem("Crore Slipper", "Shoes", "Nos", "", "1234567890123456 Nos", "-123456789012345.67")));
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, file, "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    // Seven masters: the unit, the stock group and the five items.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 7")))
        << qPrintable(told[0]);
    // Two fields can be typed into here, so each has a case of its own, in which the other field
    // must keep its stored figure.
    enum class Clerk
    {
        Leaves,
        EntersAndLeaves,
        TypesQuantity,
        TypesValue
    };
    // In the cases that type, just one of the two saved figures changes. Crore Sandal goes to a
    // quantity of 250 and keeps its value of 123456789012345.67, so the save must neither work the
    // value out anew from the quantity nor take it from the rounded text shown.
    const struct
    {
        const char* name;
        double quantity, value;
        const char* shownQuantity;
        const char* shownValue;
        Clerk clerk;
        double savedQuantity, savedValue;
    } items[] = {
        {"Crore Boot", 1234567890123456.0, 123456789012345.67, "1,23,45,67,89,01,23,460.00",
         "12,34,56,78,90,12,346.00", Clerk::Leaves, 1234567890123456.0, 123456789012345.67},
        {"Crore Chappal", 1234567890123456.0, 123456789012345.67, "1,23,45,67,89,01,23,460.00",
         "12,34,56,78,90,12,346.00", Clerk::EntersAndLeaves, 1234567890123456.0, 123456789012345.67},
        {"Crore Shoe", 12345678901234568.0, 4503599627370495.5, "12,34,56,78,90,12,34,600.00",
         "4,50,35,99,62,73,70,500.00", Clerk::EntersAndLeaves, 12345678901234568.0, 4503599627370495.5},
        {"Crore Sandal", 1234567890123456.0, 123456789012345.67, "1,23,45,67,89,01,23,460.00",
         "12,34,56,78,90,12,346.00", Clerk::TypesQuantity, 250.0, 123456789012345.67},
        {"Crore Slipper", 1234567890123456.0, 123456789012345.67, "1,23,45,67,89,01,23,460.00",
         "12,34,56,78,90,12,346.00", Clerk::TypesValue, 1234567890123456.0, 98765.5},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        const qint64 code = codeOf(item.name, 6);
        ASSERT_NE(code, 0);
        // Quantity and value are in the same OPBAL row, D1 and D15. The row is read afresh at each
        // call, once for what the import stored and once for what the window saved, so a failure
        // tells which of the two changed the figure.
        const auto opening = [&] {
            return QList<double>{
                db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code})
                    .toDouble(),
                db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code})
                    .toDouble()};
        };
        EXPECT_EQ(opening(), QList<double>({item.quantity, item.value}));
        // Opened as the master list opens it, shown, and saved with F12.
        QStringList inWindow;
        QVariantMap properties{{QStringLiteral("Code"), code},
                               {QStringLiteral("Name1"), QString::fromLatin1(item.name)}};
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* w) {
                auto& window = *static_cast<frmMasterItemAdd*>(w);
                SmartTextBox* quantity = window.Text(frmMasterItemAdd::OpeningQty);
                SmartTextBox* value = window.Text(frmMasterItemAdd::OpeningValue);
                inWindow << w->windowTitle() << quantity->Text() << value->Text();
                // Enters a field and leaves it with Enter; a null text means that nothing is
                // typed. The focus must have moved on afterwards, as a field that refused its
                // content and kept the focus would make the rest of the case meaningless.
                const auto enter = [&](SmartTextBox* field, const char* typed) {
                    field->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    if (typed)
                        QTest::keyClicks(field, QString::fromLatin1(typed));
                    // Left for the next field, as Enter leaves it.
                    pressKey(w, Qt::Key_Return);
                    EXPECT_NE(QApplication::focusWidget(), field) << qPrintable(field->Text());
                };
                // With Clerk::Leaves no branch applies, and F12 is pressed with both fields
                // untouched.
                if (item.clerk == Clerk::EntersAndLeaves) {
                    enter(quantity, nullptr);
                    enter(value, nullptr);
                } else if (item.clerk == Clerk::TypesQuantity) {
                    enter(quantity, "250");
                } else if (item.clerk == Clerk::TypesValue) {
                    enter(value, "98765.5");
                }
                pressKey(w, Qt::Key_F12);
                // A save refused leaves the window waiting for the clerk: closed, so that the
                // refusal is told and the test goes on.
                if (w->isVisible()) {
                    // The messages told so far are added to the failure, since they give the
                    // reason the save was refused.
                    ADD_FAILURE() << "F12 left the window open: " << answers.texts().join('/').toStdString();
                    static_cast<QDialog*>(w)->done(0);
                }
            }});
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemAdd"), properties, main.get()));
        }
        EXPECT_EQ(inWindow, QStringList({"Item Master - Modify", item.shownQuantity, item.shownValue}));
        EXPECT_EQ(shown(answers), QStringList({"Master Successfully Modified"}));
        EXPECT_EQ(opening(), QList<double>({item.savedQuantity, item.savedValue}));
    }
}

// In a company whose amounts keep no decimals, an opening of paise refuses the file through the
// Utilities menu, naming the ledger and the figure (the Account Master window would show 100.55
// as 101 and save it so); a whole one is kept, shown and saved as it is.
TEST_F(TallyXmlWindowsTest, AnOpeningOfMoreDecimalsThanTheCompanysAmountsRefusesTheFile)
{
    // Has to be set before the first import, as the decimals allowed in an opening are the
    // company's and not a fixed two: 100.55 is refused here, with the 0 named in the message.
    company->ConfigGenral()->setCurrencyDecimalPlace(QStringLiteral("0"));
    const QStringList refused = importThroughMenu(
        kXmlItem, kXmlTitle, writeFile("PAISE.XML", XmlFile(XmlLedger("Meena Stores", "Sundry Debtors", "100.55"))),
        "Combine Opening Balances");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral(
        "the opening balance \"100.55\" of the ledger \"Meena Stores\" has more decimals than the company's amounts (0)")))
        << qPrintable(refused[0]);
    EXPECT_EQ(codeOf("Meena Stores", 2), 0);

    // -2500.00 is written with two decimals and is still accepted, so it is the value that must be
    // whole and not the way it is written. The ledger's name can be used again because the refused
    // file stored nothing.
    const QStringList told = importThroughMenu(
        kXmlItem, kXmlTitle, writeFile("WHOLE.XML", XmlFile(XmlLedger("Meena Stores", "Sundry Debtors", "-2500.00"))),
        "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 1"))) << qPrintable(told[0]);
    const qint64 code = codeOf("Meena Stores", 2);
    ASSERT_NE(code, 0);
    // Read once after the import and once after the save, through the same query.
    const auto opening = [&] {
        return db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code}).toDouble();
    };
    EXPECT_EQ(opening(), -2500.0);
    QStringList inWindow;
    QVariantMap properties{{QStringLiteral("Code"), code}, {QStringLiteral("Name1"), QStringLiteral("Meena Stores")}};
    MessageScript answers({0});
    {
        ModalDriver driver({[&inWindow](QWidget* w) {
                                auto& window = *static_cast<frmMasterAccountAdd*>(w);
                                inWindow << window.Text(frmMasterAccountAdd::OpeningBalance)->Text()
                                         << window.Text(frmMasterAccountAdd::DrCr)->Text();
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) { pressKey(w, Qt::Key_F12); }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
    }
    // No decimals are shown in this company, and the minus sign appears as Debit. The save has to
    // turn the two texts back into -2500, which the last check confirms.
    EXPECT_EQ(inWindow, QStringList({"2,500", "Debit"}));
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Modified"}));
    EXPECT_EQ(opening(), -2500.0);
}

} // namespace
