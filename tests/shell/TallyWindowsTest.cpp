/*
 * Runs the Tally import and export windows from the utilities menu by typed text and key presses,
 * then checks the messages shown, the files written and the rows left in the company's database. A
 * test first sets up a MessageScript with the answers to the message boxes and a ModalDriver with
 * the steps for the window, then triggers the menu item, because the steps run while that call is
 * in progress. Some tests leave this to importThroughMenu and exportThroughMenu, which hand back
 * the messages as a list. Cases looped over inside one test share a company, so what one case
 * stores or remembers is there for the next.
 */
#include "TallyImportWindow.h"
#include "TallyKeywordLines.h"
#include "clsMasterAccount.h"

#include "clsTallyFile.h"
#include "clsTallyImportData.h"
#include "db/dbRecordset.h"
#include "modCodePage.h"

#include <QDir>
#include <QFile>

namespace {

using TallyFile = clsTallyFile;

// Lays out one master line by field: kind "G" is a group and "L" an account. The opening balance
// is signed text, so "-1500.00" is stored as -1500. The result has no line end and no encoding
// yet; a caller that writes the file itself converts the text and adds "\r\n".
QString TallyWindowMaster(const char* kind, const QString& name, const QString& parent, const QString& opening = {})
{
    return TallyFile::Line()
        .set(TallyFile::Master::Kind, QString::fromLatin1(kind))
        .set(TallyFile::Master::Name, name)
        .set(TallyFile::Master::Parent, parent)
        .set(TallyFile::Master::Opening, opening)
        .text();
}

// Adds to the shared window fixture the menu call, a readable dump of masters and a master import
// by keys, so that a test can compare whole rows as text.
class TallyWindowsTest : public TallyImportWindowTest
{
protected:
    // The items used here are 51 and 60 for the import and export of masters, 55 and 65 for those
    // of vouchers, and 85 for the v5.4 voucher import. A driver has to exist before the call, or
    // there is nothing to work the window it opens.
    void trigger(int index) { main->MenuItem(QStringLiteral("mnuAdminUtil"), index)->trigger(); }
    // The groups and accounts of the names, each with its parent's name and opening balance.
    QStringList masters(const QStringList& names)
    {
        QStringList rows;
        // Both joins are left joins, so a master with no parent or no opening balance still gives
        // a row, with that part empty. A top group therefore reads "1 North Debtors /  " with two
        // blanks at the end, one from each empty value. Type 1 is a group and type 2 an account.
        auto rs = db().query(QStringLiteral("SELECT M.MasterType, M.Name, P.Name, T.D1 FROM (Master AS M LEFT JOIN Master AS P "
                                            "ON M.ParentGrp = P.Code) LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND "
                                            "T.S2 = 'OPBAL') ORDER BY M.Name"));
        // A name the company does not have gives no row rather than an error, so an empty list
        // means that none of the names exists. Rows come in the order of the query, by name,
        // whatever the order of the names passed in.
        for (; !rs->isEOF(); rs->MoveNext())
            if (names.contains(rs->textValue(1)))
                rows << QStringLiteral("%1 %2 / %3 %4").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2),
                                                             rs->textValue(3));
        return rows;
    }
    // Imports a master file through Utilities > Import Masters from Tally v4.5.
    void importMasters(const QString& path, const QString& option)
    {
        // The steps are handed over before the menu item is triggered below. Return after the path
        // makes the window check it, F12 starts the import and Escape closes the window so that
        // the trigger can return.
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Import Masters from Tally v4.5"));
            type(w, "txtSmartText_0", path);
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 1, option);
            pressKey(w, Qt::Key_F12);
            // The button is expected to be off after a run that was refused as well as after one
            // that succeeded, since tests of both outcomes come through here.
            EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled());
            pressKey(w, Qt::Key_Escape);
        }});
        trigger(51);
    }
};

// Covers the two checks made before an export writes anything: the extension of the name, and the
// question about a file already there. Answering No must leave both the file and the window as
// they were.
TEST_F(TallyWindowsTest, TheExportWantsAnSdfNameAndAsksBeforeReplacingTheFileItWouldWrite)
{
    // The file is made with known bytes, so that the end of the test can tell an untouched file
    // from a rewritten one.
    const QString existing = programFile(QStringLiteral("LEDLIST.SDF"));
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    bool enabledAfterNo = false;
    // The first answer closes the message about the extension; the second, 1, is No to the
    // overwrite question. An answer of 0 to that question lets the export go on, as the round trip
    // test further down does.
    MessageScript answers({0, 1});
    {
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Export Masters to Tally v4.5"));
            type(w, "txtSmartText_0", QStringLiteral("LEDLIST.TXT"));
            pressKey(w, Qt::Key_Return);
            // A refused name keeps the focus in its field, so the next text typed goes to the same
            // place.
            EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("txtSmartText_0"));
            // Typed in small letters while the file on disk has capitals: the question about
            // replacing it must come all the same.
            type(w, "txtSmartText_0", QStringLiteral("ledlist.sdf"));
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 1, QStringLiteral("All Master's"));
            pressKey(w, Qt::Key_F12);
            // Read while the window is still open and kept in a variable outside the steps. The
            // button stays on after No because no export was run, unlike after a finished one.
            enabledAfterNo = w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled();
            pressKey(w, Qt::Key_Escape);
        }});
        trigger(60);
    }
    EXPECT_EQ(shown(answers), QStringList({QStringLiteral("File Extantion Must Be .SDF Only"),
                                           QStringLiteral("File Allready Existing !!!\r\nDo You Want Over Write It ???")}));
    EXPECT_TRUE(enabledAfterNo);
    EXPECT_EQ(fileBytes(existing), QByteArray("old"));
}

// Takes three masters through a whole circle: a file written by hand into one company, an export
// from it, and an import into a second company, where the same rows must come out.
TEST_F(TallyWindowsTest, MastersExportedFromOneCompanyImportIntoAFreshOne)
{
    // The names are in alphabetical order, which is also the order in which masters() returns
    // their rows.
    const QStringList names = {QStringLiteral("North Debtors"), QStringLiteral("Ram Traders"), QStringLiteral("Shyam Traders")};
    const QString source = programFile(QStringLiteral("IN.SDF"));
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        // Ram Traders sits under a group that the same file brings, Shyam Traders under Sundry
        // Creditors, which no line of the file brings and which the company must already have. The
        // two openings have opposite signs, so a lost sign would show.
        for (const QString& line : {TallyWindowMaster("G", names[0], QString()),
                                    TallyWindowMaster("L", names[1], names[0], QStringLiteral("-1500.00")),
                                    TallyWindowMaster("L", names[2], QStringLiteral("Sundry Creditors"), QStringLiteral("2500.50"))})
            in.write(modCodePage::ToWindows1252(line) + "\r\n");
    }
    {
        MessageScript answers({0});
        importMasters(source, QStringLiteral("Combine Opening Balances"));
        ASSERT_EQ(shown(answers).size(), 1);
        EXPECT_TRUE(shown(answers)[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 3"))) << qPrintable(shown(answers)[0]);
        // A task done is told with the information icon, never the warning a refusal carries.
        EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconInformation);
    }
    // Kept as the yardstick for the second company. The amounts come back as the database gives
    // them, without closing zeros: "2500.50" reads 2500.5.
    const QStringList imported = masters(names);
    ASSERT_EQ(imported, QStringList({QStringLiteral("1 North Debtors /  "), QStringLiteral("2 Ram Traders / North Debtors -1500"),
                                     QStringLiteral("2 Shyam Traders / Sundry Creditors 2500.5")}));
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("LEDLIST.SDF"));
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 1, QStringLiteral("All Master's"));
            pressKey(w, Qt::Key_F12);
            pressKey(w, Qt::Key_Escape);
        }});
        trigger(60);
        // The one default name too long for the file is told, then the file written.
        ASSERT_EQ(shown(answers).size(), 2);
        // A name that does not fit its field is cut and told, and the export goes on. An amount
        // that does not fit stops the export instead, as a later test shows.
        EXPECT_EQ(shown(answers)[0], QStringLiteral("The file was exported, but these names are longer than "
                                                    "their fields and were cut; the file knows them by their "
                                                    "first characters:\r\nCustomer Entertainment Expenses"));
        EXPECT_TRUE(shown(answers)[1].startsWith(QStringLiteral("Successfully Completed.\r\nFile written : ") +
                                                 programFile(QStringLiteral("LEDLIST.SDF"))))
            << qPrintable(shown(answers)[1]);
        // The names cut are a warning; the file written is a task done.
        EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconWarning);
        EXPECT_EQ(answers.shown()[1].icon, clsInformation::IconInformation);
    }
    ASSERT_TRUE(QFile::exists(programFile(QStringLiteral("LEDLIST.SDF"))));

    key(1, Qt::Key_Q);
    {
        MessageScript answers({0, 0});
        createCompany(QStringLiteral("Mehta Traders"));
        openCompany(QStringLiteral("Mehta Traders"));
    }
    ASSERT_TRUE(main->CompanyOpen());
    // Without this check the comparison after the import would prove little: the rows must be
    // missing here for the file to be what brings them.
    EXPECT_TRUE(masters(names).isEmpty());
    {
        MessageScript answers({0});
        // The bare name is looked up in the program folder, as the remembered path below confirms.
        // The file holds the default masters of the first company too, so duplicates are passed
        // over rather than combined.
        importMasters(QStringLiteral("LEDLIST.SDF"), QStringLiteral("Ignore Duplicates"));
        ASSERT_EQ(shown(answers).size(), 1);
    }
    EXPECT_EQ(masters(names), imported);
    // The file read is remembered whole, for the next export or import of masters to offer.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Masters45")),
              programFile(QStringLiteral("LEDLIST.SDF")));
}

// Checks that names outside Windows-1252 survive an import, both when the file starts with a byte
// order mark and when the reader has just the bytes of the text to go by.
TEST_F(TallyWindowsTest, AUtf8FileOfDevanagariNamesImportsAsItsNames)
{
    const QStringList names = {QString::fromUtf8("\u0909\u0924\u094D\u0924\u0930 \u0926\u0947\u0928\u0926\u093E\u0930"),
                               QString::fromUtf8("\u0930\u093E\u092E \u091F\u094D\u0930\u0947\u0921\u0930\u094D\u0938")};
    // The marked file starts with the three bytes EF BB BF, the UTF-8 byte order mark. They must
    // not be taken as part of the first line, or its kind and the fields after it would be read
    // three bytes out of place.
    for (const bool marked : {true, false}) {
        const QString source = programFile(marked ? QStringLiteral("MARKED.SDF") : QStringLiteral("UNMARKED.SDF"));
        {
            QFile in(source);
            ASSERT_TRUE(in.open(QIODevice::WriteOnly));
            if (marked)
                in.write("\xEF\xBB\xBF");
            // The line is laid out as text first and turned into UTF-8 afterwards, so its fields
            // are counted in characters. These letters take three bytes apiece in UTF-8, and a
            // reader that cut the fields by bytes would split the names.
            for (const QString& line : {TallyWindowMaster("G", names[0], QStringLiteral("Sundry Debtors")),
                                        TallyWindowMaster("L", names[1], names[0], QStringLiteral("-1500.00"))})
                in.write(line.toUtf8() + "\r\n");
        }
        MessageScript answers({0});
        importMasters(source, QStringLiteral("Ignore Duplicates"));
        ASSERT_EQ(shown(answers).size(), 1);
        EXPECT_TRUE(shown(answers)[0].startsWith(QStringLiteral("Successfully Completed."))) << qPrintable(shown(answers)[0]);
        // The group has a parent but no opening balance, so its row ends in one blank.
        EXPECT_EQ(masters(names), QStringList({QStringLiteral("1 %1 / Sundry Debtors ").arg(names[0]),
                                               QStringLiteral("2 %1 / %2 -1500").arg(names[1], names[0])}))
            << (marked ? "marked" : "unmarked");
    }
}

// A file that cannot be read as text is refused as a whole, and the message gives the line where
// the reading failed.
TEST_F(TallyWindowsTest, AFileThatIsNeitherUtf8NorWindows1252IsRefusedByItsLine)
{
    const QString source = programFile(QStringLiteral("BAD.SDF"));
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(modCodePage::ToWindows1252(TallyWindowMaster("G", QStringLiteral("North Debtors"), QString())) + "\r\n");
        // The byte 0x81 stands for no character in Windows-1252, and in UTF-8 it is a continuation
        // byte with nothing before it to continue. It is put on the second line so that the number
        // in the message can be told from a plain default of 1.
        in.write(modCodePage::ToWindows1252(TallyWindowMaster("L", QStringLiteral("Ram Traders"), QStringLiteral("North Debtors"))) +
                 "\x81\r\n");
    }
    MessageScript answers({0});
    importMasters(source, QStringLiteral("Ignore Duplicates"));
    ASSERT_EQ(shown(answers).size(), 1);
    EXPECT_TRUE(shown(answers)[0].startsWith(QStringLiteral("The file was not imported; nothing was changed.\r\nLine 2: ")))
        << qPrintable(shown(answers)[0]);
    EXPECT_TRUE(masters({QStringLiteral("North Debtors"), QStringLiteral("Ram Traders")}).isEmpty());
}

// An amount cannot be cut as a name can, because the shortened figure would be a different amount.
// The export is therefore refused, with the account named so that the user can find it.
TEST_F(TallyWindowsTest, AnExportWithAnAmountTooWideForItsFieldIsRefusedNamingTheAccountAndWritesNoFile)
{
    const QString source = programFile(QStringLiteral("IN.SDF"));
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(modCodePage::ToWindows1252(TallyWindowMaster("L", QStringLiteral("Ram Traders"), QStringLiteral("Sundry Debtors"),
                                                              QStringLiteral("-1500.00"))) + "\r\n");
    }
    {
        MessageScript answers({0});
        importMasters(source, QStringLiteral("Combine Opening Balances"));
    }
    // The opening is set straight in the table, past the checks of windows and files, to a figure
    // of fourteen digits. The row changed is the OPBAL row that masters() also reads.
    db().execute(QStringLiteral("UPDATE Trans21 SET D1 = -98765432109876 WHERE S2 = 'OPBAL' AND MasterCode = "
                                "(SELECT Code FROM Master WHERE Name = 'Ram Traders')"));
    MessageScript answers({0});
    ModalDriver driver({[&](QWidget* w) {
        type(w, "txtSmartText_0", QStringLiteral("LEDLIST.SDF"));
        pressKey(w, Qt::Key_Return);
        // The choice has to take in accounts, since the amount at fault belongs to one.
        chooseIn(w, 1, QStringLiteral("Account Master's"));
        pressKey(w, Qt::Key_F12);
        pressKey(w, Qt::Key_Escape);
    }});
    trigger(60);
    ASSERT_EQ(shown(answers).size(), 1);
    EXPECT_TRUE(shown(answers)[0].startsWith(QStringLiteral("The file was not exported; nothing was written.")));
    EXPECT_TRUE(shown(answers)[0].contains(QStringLiteral("\"Ram Traders\""))) << qPrintable(shown(answers)[0]);
    // A refused export must not leave a file begun and not finished, which a later import could
    // take for a whole one.
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("LEDLIST.SDF"))));
}

// Checks the path field of the import: a folder that does not exist and a file missing from a
// folder that does each have a message of their own.
TEST_F(TallyWindowsTest, AnImportTellsAMissingFolderFromAMissingFile)
{
    MessageScript answers({0, 0});
    ModalDriver driver({[&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Import Masters from Tally v4.5"));
        // The path of the older program's drive is one in the program folder, not yet there.
        EXPECT_EQ(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text(),
                  programFile(QStringLiteral("Tally/Data/LEDLIST.SDF")));
        // NoSuchFolder is not there, so the folder is what gets refused. The next path lies in the
        // program folder itself, which exists, so the check gets as far as the file name.
        type(w, "txtSmartText_0", programFile(QStringLiteral("NoSuchFolder/LEDLIST.SDF")));
        pressKey(w, Qt::Key_Return);
        type(w, "txtSmartText_0", programFile(QStringLiteral("LEDLIST.SDF")));
        pressKey(w, Qt::Key_Return);
        // The focus is still in the path field after the second refusal, so the user can correct
        // the path without going back to it.
        EXPECT_EQ(w->focusWidget()->objectName(), QStringLiteral("txtSmartText_0"));
        pressKey(w, Qt::Key_Escape);
    }});
    trigger(51);
    EXPECT_EQ(shown(answers), QStringList({QStringLiteral("Invalid Directory Path"), QStringLiteral("Invalid File Name")}));
}

// Checks what the voucher export proposes in a new company, that it writes a file even with no
// vouchers to put in it, and that the values in its fields are stored as settings.
TEST_F(TallyWindowsTest, TheVoucherExportRemembersItsChoicesAndWritesTheDayBook)
{
    MessageScript answers;
    ModalDriver driver({[&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export Vouchers to Tally v4.5"));
        // The day book's file of the exchange: where the import of a day book looks first.
        EXPECT_EQ(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text(),
                  programFile(QStringLiteral("Tally/Data/DAYBOOK.SDF")));
        // A new company has no account "Cash Sale" or "Cash Purchase": none is proposed, so the
        // cash account's own name is written, which an import can take back.
        EXPECT_EQ(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_3"))->text(), QString());
        EXPECT_EQ(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_6"))->text(), QString());
        EXPECT_EQ(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_4"))->text(), QStringLiteral("01-04-2026"));
        // This replaces an empty proposal, so the stored setting checked below can have come from
        // nowhere but the typing.
        type(w, "txtSmartText_3", QStringLiteral("Counter Sale"));
        chooseIn(w, 1, QStringLiteral("Receipts"));
        type(w, "txtSmartText_7", QStringLiteral("Yes"));
        pressKey(w, Qt::Key_F12);
        EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled());
        pressKey(w, Qt::Key_Escape);
    }});
    trigger(65);
    // The message is compared whole. A company without vouchers gives counts of 0 and still a
    // success, and the file exists afterwards.
    EXPECT_EQ(shown(answers), QStringList({QStringLiteral("Successfully Completed.\r\nFile written : %1\r\nVouchers : 0\r\n"
                                                          "Lines : 0")
                                               .arg(programFile(QStringLiteral("Tally/Data/DAYBOOK.SDF")))}));
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("Tally/Data/DAYBOOK.SDF"))));
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("SaleAsRcpt"), QStringLiteral("ExpVoucher45")), QStringLiteral("Yes"));
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("AccName"), QStringLiteral("ExpCashSale")),
              QStringLiteral("Counter Sale"));
    // The date was left as proposed, so values the user did not touch are remembered along with
    // those he typed.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FromDate"), QStringLiteral("ExpVoucher45")), QStringLiteral("01-04-2026"));
}

// The account a cash sale or purchase is written under is proposed only where the company has
// an account of that name.
TEST_F(TallyWindowsTest, TheVoucherExportProposesTheCashSaleAccountTheCompanyHas)
{
    clsMasterAccount account;
    account.setOperationMode(1);
    account.setName1(QStringLiteral("Cash Sale"));
    account.setPrintName(QStringLiteral("Cash Sale"));
    // The new account goes into the group of the existing account Cash, looked up by name so that
    // the test does not depend on a fixed code.
    account.setParentGrpCode(
        db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 2 AND Name = 'Cash'").toInt());
    ASSERT_TRUE(account.Save());
    // The two fields are read while the window is open and compared after it has closed. Escape
    // leaves without an export, so nothing is remembered or written.
    QString sale, purchase;
    ModalDriver driver({[&](QWidget* w) {
        sale = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_3"))->text();
        purchase = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_6"))->text();
        pressKey(w, Qt::Key_Escape);
    }});
    trigger(65);
    EXPECT_EQ(sale, QStringLiteral("Cash Sale"));
    // The purchase name stays empty although the sale name is now proposed: the two accounts are
    // looked for separately.
    EXPECT_EQ(purchase, QString());
}

// A round trip by keys: the import of a kind offers the file its export wrote, whether the
// exchange's default file (its folder made for the first export), a name typed into the
// program folder, or a file in a folder the user chose.
TEST_F(TallyWindowsTest, AnExportThenItsImportByKeysNeedsThePathTypedOnce)
{
    // One export followed by its import. The text typed and the path written are kept apart
    // because a bare name such as MINE.SDF must end up in the program folder.
    struct Case
    {
        const char* what;
        bool vouchers;
        QString typed; // empty: the proposed file is kept
        QString written;
    };
    // The folder is made beforehand because the last case types a path that lies in it.
    QDir().mkpath(programFile(QStringLiteral("Dealer")));
    // The order matters, since the windows remember the last path. The first case has to come
    // before any other name is typed for masters, or the default file would no longer be the one
    // proposed.
    const Case cases[] = {
        {"masters, the default file", false, QString(),
         programFile(QStringLiteral("Tally/Data/LEDLIST.SDF"))},
        {"masters, a name typed", false, QStringLiteral("MINE.SDF"), programFile(QStringLiteral("MINE.SDF"))},
        {"vouchers, a chosen folder", true, programFile(QStringLiteral("Dealer/ROUND.SDF")),
         programFile(QStringLiteral("Dealer/ROUND.SDF"))},
    };
    // The day book to export: one receipt, imported from a file typed as usual.
    const QString in =
        writeFile("IN.SDF", {TallyBookLine("20260415", "Rcpt", "R-1", "Cash", "-1000.00", "Received"),
                             TallyBookLine("", "", "", "Office Rent", "1000.00")});
    // Gives the last case its one voucher. It also leaves IN.SDF as the path last used for
    // vouchers, so the import later has to offer the newer ROUND.SDF in its place.
    ASSERT_EQ(importThroughMenu(55, "Import Vouchers from Tally v4.5", in, "Allow Duplicats").size(), 1);
    for (const Case& c : cases) {
        const QStringList told =
            c.vouchers ? exportThroughMenu(65, "Export Vouchers to Tally v4.5", c.typed, "All Voucher Types")
                       : exportThroughMenu(60, "Export Masters to Tally v4.5", c.typed, "Account Group's");
        // The lines are counted in the file itself, so the test does not fix how many groups a new
        // company starts with. An export of groups writes one line for each, so the same number
        // serves as the count of groups. The check for more than 0 keeps an empty file from
        // agreeing with a message of zeros.
        const qsizetype lines = fileBytes(c.written).count('\n');
        ASSERT_GT(lines, 0) << c.what;
        const QString holds = c.vouchers ? QStringLiteral("Vouchers : 1")
                                         : QStringLiteral("Account Groups : %1\r\nAccounts : 0").arg(lines);
        // The masters the master file has no lines for are told.
        const QString behind =
            c.vouchers ? QString()
                       : QStringLiteral("\r\nNot carried by the file, which holds account groups and accounts only : "
                                        "%1 other master(s) (items and their stock, units, sale and purchase types "
                                        "and the like)")
                             .arg(db().scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType NOT IN (1, 2)")).toLongLong());
        // The path and the counts are filled in first, then the number of lines, then the closing
        // part, which is empty for vouchers. For the voucher case the third line of the message
        // therefore reads "Vouchers : 1", with nothing after the number of lines.
        EXPECT_EQ(
            told,
            QStringList({QStringLiteral("Successfully Completed.\r\nFile written : %1\r\n%2\r\nLines : %3%4")
                             .arg(c.written, holds)
                             .arg(lines)
                             .arg(behind)}))
            << c.what;
        // Nothing typed: the import reads the file just written, all of it already here.
        const QStringList read =
            c.vouchers
                ? importThroughMenu(55, "Import Vouchers from Tally v4.5", QString(), "Ignore Duplicates")
                : importThroughMenu(51, "Import Masters from Tally v4.5", QString(), "Ignore Duplicates");
        // The path that the import window offered by itself must be the one just exported to,
        // although nothing was typed.
        EXPECT_EQ(proposed, c.written) << c.what;
        ASSERT_EQ(read.size(), 1) << c.what;
        // Everything read is already in the company, so nothing is added or changed. The count
        // passed over is in vouchers for a day book, 1 here however many lines it takes, and in
        // lines for groups.
        EXPECT_TRUE(read[0].startsWith(
            QStringLiteral("Successfully Completed.\r\nAdded : 0\r\nChanged : 0\r\nPassed over "
                           "(existing) : %1")
                .arg(c.vouchers ? 1 : lines)))
            << c.what << "\n"
            << qPrintable(read[0]);
        // And the export offers the same file again, replaced when the user says so.
        const QStringList again =
            exportThroughMenu(c.vouchers ? 65 : 60,
                              c.vouchers ? "Export Vouchers to Tally v4.5" : "Export Masters to Tally v4.5",
                              QString(), c.vouchers ? "All Voucher Types" : "Account Group's", {0});
        EXPECT_EQ(proposed, c.written) << c.what;
        // Two messages this time, the question and then the result, because the first export left
        // its file behind.
        ASSERT_EQ(again.size(), 2) << c.what;
        EXPECT_EQ(again[0], QStringLiteral("File Allready Existing !!!\r\nDo You Want Over Write It ???"))
            << c.what;
        // The text must equal that of the first export down to the counts, which also shows that
        // the import in between added nothing to the company.
        EXPECT_EQ(again[1], told.value(0)) << c.what;
    }
}

// The main window's "Last Entry Date" follows the vouchers an import brought, through the day
// books of both releases; a refused file changes nothing.
TEST_F(TallyWindowsTest, AnImportOfVouchersMovesTheLastEntryDateOfTheMainWindow)
{
    // The caption and the day are what is expected once the file has been dealt with, not what the
    // file itself holds; the two differ where a file is refused or brings an older voucher.
    struct Case
    {
        const char* what;
        int item;
        const char* title;
        QString path;
        QString caption;
        QDate last;
    };
    // The cases build on one another. The refused file leaves the caption of a company with no
    // vouchers and 31 March 2027 as its day. The next file has 20 June before 15 April, so the
    // latest date must win and not the last one read. The v5.4 book moves it on to 10 August, and
    // the voucher of 1 May then leaves it there.
    const Case cases[] = {
        {"a refused day book", 55, "Import Vouchers from Tally v4.5",
         writeFile("BAD.SDF", {TallyBookLine("20260620", "Rcpt", "R-1", "Cash", "-1,000.00"),
                               TallyBookLine("", "", "", "Office Rent", "1000.00")}),
         QStringLiteral("No Voucher Entered"), QDate(2027, 3, 31)},
        {"a Tally 4.5 day book", 55, "Import Vouchers from Tally v4.5",
         writeFile("GOOD.SDF", {TallyBookLine("20260620", "Rcpt", "R-1", "Cash", "-1000.00"),
                                TallyBookLine("", "", "", "Office Rent", "1000.00"),
                                TallyBookLine("20260415", "Rcpt", "R-2", "Cash", "-500.00"),
                                TallyBookLine("", "", "", "Office Rent", "500.00")}),
         QStringLiteral("20-Jun-2026"), QDate(2026, 6, 20)},
        {"a Tally 5.4 day book", 85, "Import Vouchers from Tally v5.4",
         writeFile("DAYBOOK.TXT",
                   K54Voucher(1, "Receipt", "20260810", "R-3", {{"Cash", "-250"}, {"Office Rent", "250"}})),
         QStringLiteral("10-Aug-2026"), QDate(2026, 8, 10)},
        {"an earlier voucher", 55, "Import Vouchers from Tally v4.5",
         writeFile("EARLY.SDF", {TallyBookLine("20260501", "Rcpt", "R-4", "Cash", "-100.00"),
                                 TallyBookLine("", "", "", "Office Rent", "100.00")}),
         QStringLiteral("10-Aug-2026"), QDate(2026, 8, 10)},
    };
    // Fixes the starting state, without which the refused first case could not show that the
    // caption was left alone.
    EXPECT_EQ(main->lblCaptions(5)->text(), QStringLiteral("No Voucher Entered"));
    for (const Case& c : cases) {
        const QStringList told = importThroughMenu(c.item, c.title, c.path, "Allow Duplicats");
        ASSERT_EQ(told.size(), 1) << c.what;
        EXPECT_EQ(main->lblCaptions(5)->text(), c.caption) << c.what << "\n" << qPrintable(told[0]);
        // The day held by the open company is checked beside the caption, so that the two cannot
        // drift apart unnoticed.
        EXPECT_EQ(CompanyObject().LastVoucherDay(), c.last) << c.what;
    }
    // The date is stored, for the next opening of the company.
    EXPECT_EQ(
        clsCompany::ReadLastVoucherDate(hub().GetEntryConfig(QStringLiteral("LastVoucherDate"), QString())),
        QDate(2026, 8, 10));
}

// The user let into the import may write masters of kinds his menus withhold: the import
// runs under its own right, below which the records would refuse a window's save.
TEST_F(TallyWindowsTest, MastersOfKindsTheMenusWithholdStillImport)
{
    // Hides entries 1 and 2 of the account menu and of the account group menu, the two kinds of
    // master that the file below brings.
    for (const char* array : {"mnuAdminMasterAccount", "mnuAdminMasterAccountGroup"})
        for (int index : {1, 2})
            main->setMenuVisible(QString::fromLatin1(array), index, false);
    const QStringList names = {QStringLiteral("North Debtors"), QStringLiteral("Ram Traders")};
    const QString source = programFile(QStringLiteral("HIDDEN.SDF"));
    {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        for (const QString& line : {TallyWindowMaster("G", names[0], QString()),
                                    TallyWindowMaster("L", names[1], names[0], QStringLiteral("-1500.00"))})
            in.write(modCodePage::ToWindows1252(line) + "\r\n");
    }
    MessageScript answers({0});
    importMasters(source, QStringLiteral("Combine Opening Balances"));
    ASSERT_EQ(shown(answers).size(), 1);
    EXPECT_TRUE(shown(answers)[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 2"))) << qPrintable(shown(answers)[0]);
    // The rows are the same as with the menus in view: the group, and the account under it with
    // its opening balance.
    EXPECT_EQ(masters(names), QStringList({QStringLiteral("1 North Debtors /  "),
                                           QStringLiteral("2 Ram Traders / North Debtors -1500")}));
}

// A fixed-width file holding what the windows would not take (a third decimal, a tab or other
// control character in a name or narration) or nothing at all is refused by its line; a master
// line of a kind the file does not have is passed over and counted.
TEST_F(TallyWindowsTest, AFixedWidthFileOfValuesTheWindowsRefuseIsRefusedAndALineOfNoKindIsCounted)
{
    const QString masterTitle = QStringLiteral("Import Masters from Tally v4.5");
    const QString voucherTitle = QStringLiteral("Import Vouchers from Tally v4.5");
    // The expected text is the part of the message that names the line and the value; control
    // characters appear in it as escapes, a tab as \t. In the address case the field's start
    // counts from 1, hence the minus 1, and the six characters put in replace six, which keeps the
    // later fields in place. The empty day book has no lines at all, while the empty master file
    // holds one blank line.
    const struct
    {
        const char* what;
        bool vouchers;
        QStringList lines;
        QString told;
    } cases[] = {
        {"an opening of three decimals", false, {TallyWindowMaster("L", "Ram Traders", "Sundry Debtors", "10.005")},
         QStringLiteral("Line 1: the opening balance \"10.005\" has more than two decimals")},
        {"a tab in a name", false, {TallyWindowMaster("L", "Ram\tTraders", "Sundry Debtors")},
         QStringLiteral("Line 1: the name \"Ram\\tTraders\" holds a tab")},
        {"a control character in a group's name", false,
         {TallyWindowMaster("G", "North", ""), TallyWindowMaster("L", "Ram Traders", QStringLiteral("North\x01"))},
         QStringLiteral("Line 2: the group \"North\\x01\" holds the control character 0x01")},
        {"a tab in an address", false,
         {TallyWindowMaster("L", "Ram Traders", "Sundry Debtors").replace(clsTallyFile::Master::Address1.start - 1, 6,
                                                                          QStringLiteral("Shop\t4"))},
         QStringLiteral("Line 1: the account \"Ram Traders\": Address 1 \"Shop\\t4\" holds a tab")},
        {"a posting of three decimals", true,
         {TallyBookLine("20260415", "Rcpt", "R-1", "Cash", "-10.005"), TallyBookLine("", "", "", "Office Rent", "10.005")},
         QStringLiteral("Line 1: the amount \"-10.005\" has more than two decimals")},
        {"a tab in a narration", true,
         {TallyBookLine("20260415", "Rcpt", "R-1", "Cash", "-10", "Cash\treceived"),
          TallyBookLine("", "", "", "Office Rent", "10")},
         QStringLiteral("Line 1: the narration \"Cash\\treceived\" holds a tab")},
        {"a control character in an account name", true,
         {TallyBookLine("20260415", "Rcpt", "R-1", "Cash", "-10"), TallyBookLine("", "", "", "Office\x02Rent", "10")},
         QStringLiteral("Line 2: the account name \"Office\\x02Rent\" holds the control character 0x02")},
        {"an empty day book", true, {}, QStringLiteral("the file holds no vouchers")},
        {"an empty master file", false, {QString()}, QStringLiteral("the file holds no masters")},
    };
    // Row counts of the masters and of two transaction tables stand for the state of the company,
    // cheap enough to take again after each case.
    const auto tables = [this] {
        return QStringList{db().scalar("SELECT Count(*) FROM Master").toString(),
                           db().scalar("SELECT Count(*) FROM Trans1").toString(),
                           db().scalar("SELECT Count(*) FROM Trans2").toString()};
    };
    // Taken once before the loop and not per case, so a row left behind by one refused file would
    // make the cases after it fail too.
    const QStringList before = tables();
    for (const auto& c : cases) {
        const QString path = writeFile("BAD.SDF", c.lines);
        const QStringList told = c.vouchers ? importThroughMenu(55, qPrintable(voucherTitle), path, "Allow Duplicats")
                                            : importThroughMenu(51, qPrintable(masterTitle), path, "Combine Opening Balances");
        ASSERT_EQ(told.size(), 1) << c.what;
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The file was not imported; nothing was changed."))) << c.what;
        // The start of the message says that nothing was changed and is the same for each case;
        // the reason follows somewhere after it, hence a search and not a comparison of the whole
        // text.
        EXPECT_TRUE(told[0].contains(c.told)) << c.what << "\n" << qPrintable(told[0]);
        EXPECT_EQ(tables(), before) << c.what;
    }

    const QString path = writeFile("KINDS.SDF", {TallyWindowMaster("X", "Shyam Traders", "Sundry Debtors"),
                                                 TallyWindowMaster("L", "Ram Traders", "Sundry Debtors", "10.50")});
    const QStringList told = importThroughMenu(51, qPrintable(masterTitle), path, "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 1\r\n"))) << qPrintable(told[0]);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Passed over (line kind not known) : 1"))) << qPrintable(told[0]);
    // Both names are asked for and one row comes back, so Shyam Traders was not stored under some
    // other kind.
    EXPECT_EQ(masters({"Ram Traders", "Shyam Traders"}), QStringList({"2 Ram Traders / Sundry Debtors 10.5"}));
    // The message gives just the number of lines passed over; the log is where the user finds
    // which line it was and what kind it had.
    EXPECT_TRUE(fileBytes(clsTallyImportData::LogPath("ImportMaster.txt")).contains("Line 1 of no kind of this file (\"X\") passed over"));
}

} // namespace
