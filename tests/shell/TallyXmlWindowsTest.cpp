#include "TallyImportWindow.h"
#include "TallyXmlLines.h"

#include "db/dbRecordset.h"

#include <QLabel>

namespace {

class TallyXmlWindowsTest : public TallyImportWindowTest
{
protected:
    static constexpr int kXmlItem = 81;
    static constexpr const char* kXmlTitle = "Import Masters from Tally XML";

    // Opens the window from its item and closes it: its heading and the path it offers.
    QStringList offered()
    {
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
        QStringList rows;
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfData"));
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return rows;
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->Cols(), 15);
        for (int row = 0; row < grid->Rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->Cols(); ++column)
                cells << grid->TextMatrix(row, column);
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    qint64 codeOf(const char* name, int type) const
    {
        return db().scalar(QStringLiteral("SELECT Code FROM Master WHERE Name = ? AND MasterType = ?"),
                           {QString::fromLatin1(name), type})
            .toLongLong();
    }
};

TEST_F(TallyXmlWindowsTest, AnXmlFileImportsFromTheUtilitiesMenuAndTheWindowShowsTheRowsRead)
{
    EXPECT_EQ(offered(), QStringList({QString::fromLatin1(kXmlTitle),
                                      QStringLiteral("Import Masters (Account Ledgers & Groups) from Tally XML Format"),
                                      programFile(QStringLiteral("Master.xml"))}));
    const QStringList masters = XmlLedger("Meena Stores", "Kota Parties", "-500") + XmlGroup("Kota Parties", "Sundry Debtors") +
                                XmlNamed("UNIT", "Nos") + XmlItem("Boot", "Shoes", "Nos", "", "10 Nos", "-1500.00") +
                                XmlStockGroup("Shoes");
    const QStringList rowsRead{"L|Meena Stores||Kota Parties||||-500", "G|Kota Parties||Sundry Debtors", "U|Nos",
                               "I|Boot||Shoes||Nos||10|1500", "S|Shoes"};

    // A ledger of a group the company does not have refuses the file; the grid shows what was read.
    QStringList refusedRows;
    const QString bad = writeFile("BAD.XML", XmlFile(masters + XmlLedger("Ram Traders", "Nowhere")));
    const QStringList refused = importThroughMenu(kXmlItem, kXmlTitle, bad, "Combine Opening Balances",
                                                  [&refusedRows](QWidget* w) { refusedRows = gridRows(w); });
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("the group \"Nowhere\" of the account \"Ram Traders\" is no account group")))
        << qPrintable(refused[0]);
    EXPECT_EQ(refusedRows, rowsRead + QStringList{"L|Ram Traders||Nowhere"});
    EXPECT_EQ(codeOf("Meena Stores", 2), 0);
    EXPECT_EQ(codeOf("Boot", 6), 0);
    EXPECT_EQ(offered().value(2), bad);

    QStringList shownRows;
    const QString good = writeFile("TALLY.XML", XmlFile(masters));
    const QStringList told = importThroughMenu(kXmlItem, kXmlTitle, good, "Combine Opening Balances",
                                               [&shownRows](QWidget* w) { shownRows = gridRows(w); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 5"))) << qPrintable(told[0]);
    EXPECT_EQ(shownRows, rowsRead);
    const qint64 meena = codeOf("Meena Stores", 2);
    const qint64 boot = codeOf("Boot", 6);
    ASSERT_NE(meena, 0);
    ASSERT_NE(boot, 0);
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {meena}).toLongLong(), codeOf("Kota Parties", 1));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {meena}).toDouble(), -500);
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {boot}).toLongLong(), codeOf("Shoes", 5));
    EXPECT_EQ(db().scalar("SELECT CM1 FROM Master WHERE Code = ?", {boot}).toLongLong(), codeOf("Nos", 8));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {boot}).toDouble(), 1500);
    // The XML import keeps a path of its own.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("MastersXML")), good);
    EXPECT_TRUE(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Masters54")).isEmpty());
}

} // namespace
