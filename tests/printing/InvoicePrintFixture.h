#pragma once
#include "config/ConfigFixture.h"

#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsConstants.h"
#include "clsPrintFile.h"
#include "clsPrintInvoice.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>
#include <ostream>

// Print-file text in failure messages, its control bytes as <n>.
inline std::string Visible(const QString& text)
{
    std::string out;
    for (const QChar c : text)
        out += c.unicode() < 32 ? "<" + std::to_string(c.unicode()) + ">" : QString(c).toStdString();
    return out;
}
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << Visible(text) << '"';
}
inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    for (const QString& line : lines)
        *os << "\n  \"" << Visible(line) << '"';
}

// Masters and vouchers the invoice printing tests print (the company's own stay below 1000).
constexpr qint32 kParty = 6101;
constexpr qint32 kCashParty = 6102;
constexpr qint32 kCustomer = 6103;
constexpr qint32 kShoe = 7101;
constexpr qint32 kSandal = 7102;
constexpr qint32 kBlack = 5201;
constexpr qint32 kSize8 = 5101;
constexpr qint32 kFootwear = 10201;
constexpr qint32 kFreight = 9101;
constexpr qint32 kDiscount = 9102;
constexpr qint32 kPacking = 9103;
constexpr qint32 kCashInHand = 4;
constexpr qint32 kDebtors = 27;

// A company open on the hub with the masters above, the constants read from it and no
// vouchers yet; the tests add the vouchers they print.
class InvoicePrintTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.object->Load1();
        hub().Constants().RefreshConstants();
        addMaster(kParty, 2, "Ram Lal", kDebtors);
        addMaster(kCashParty, 2, "Counter Cash", kCashInHand);
        addMaster(kCustomer, 109, "Asha Devi", 0);
        addMaster(kShoe, 6, "Shoe", 0, "Formal Shoe", kFootwear);
        addMaster(kSandal, 6, "Sandal", 0);
        addMaster(kBlack, 52, "Black", 0);
        addMaster(kSize8, 51, "8", 0);
        addMaster(kFootwear, 102, "Footwear", 0);
        addMaster(kFreight, 9, "Freight", 0, QString(), 0, "P");
        addMaster(kDiscount, 9, "Discount", 0, QString(), 0, "Q");
        addMaster(kPacking, 9, "Packing", 0);
    }

    void addMaster(qint32 code, int type, const QString& name, qint32 parent, const QString& printName = QString(),
                   qint32 productType = 0, const QString& s2 = QString())
    {
        const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {parent}).toString() +
                             QString::number(code).rightJustified(6, '0');
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, CM8, S2, B11) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                     {code, type, name, printName, parent, path, productType, s2});
    }
    // The units Pcs (5301) and Box (5302), a Box being 12 Pcs (5303), and the item kept in Pcs.
    void keepInPcsWithBoxOfTwelve(qint32 item)
    {
        addMaster(5301, 8, "Pcs", 0);
        addMaster(5302, 8, "Box", 0);
        addMaster(5303, 16, "", 0);
        exec("Update Master Set CM1 = 5302, CM2 = 5301, D1 = 12 Where Code = 5303");
        db().execute("Update Master Set CM1 = 5301 Where Code = ?", {item});
    }
    // A voucher header.
    void addVoucher(qint64 code, int type, const QDate& date, const QString& number, int autoNumber, qint32 party,
                    const QString& narration = QString(), qint64 series = 0, qint32 customer = 0)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1, "
                     "VchSeriesCode, CM5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, type, date, number, autoNumber, party, narration, series, customer});
    }
    // A row of the voucher; the values by column (D1, D2, D5, D6, CM1, CM6, CM7, I1, Value1,
    // Value2, Value3).
    void addRow(qint64 code, int recType, int serial, qint32 master, const QVariantMap& values = {})
    {
        const auto header = db().query("SELECT VchType, VchDate, VchNo FROM Trans1 WHERE VchCode = ?", {code});
        QStringList columns{"VchCode", "VchType", "VchDate", "VchNo", "RecType", "SrNumber", "MasterCode1"};
        QVariantList bound{code, header->Value(0), header->Value(1), header->Value(2), recType, serial, master};
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << it.key();
            bound << it.value();
        }
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << "?";
        db().execute(QStringLiteral("INSERT INTO Trans2 (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", ")),
                     bound);
    }
    // An item line: quantity in D1, billed quantity in Value2 (none when negative).
    void addItem(qint64 code, int serial, qint32 item, double quantity, double price, double amount, int inventory = 1,
                 qint32 shade = 0, qint32 size = 0, double billed = -1, int recType = 2)
    {
        QVariantMap values{{"D1", quantity}, {"D2", price}, {"D5", amount}, {"D6", 0.0}, {"I1", inventory},
                           {"CM6", shade},   {"CM7", size}};
        if (billed >= 0)
            values["Value2"] = billed;
        addRow(code, recType, serial, item, values);
    }
    void addSundry(qint64 code, int serial, qint32 sundry, int nature, double amount, double rate)
    {
        addRow(code, 10, serial, sundry, {{"CM1", nature}, {"Value1", amount}, {"Value3", rate}});
    }
    // A format of the voucher type, its design set up by the caller; its code.
    long storeFormat(int vchType, const char* name, bool isDefault,
                     const std::function<void(clsConfigDocDesignInv&)>& design)
    {
        clsConfigDocMaster format;
        format.setOperationMode(1);
        format.setName1(QString::fromLatin1(name));
        format.setFormatType(vchType);
        format.setIsDefault(isDefault);
        EXPECT_TRUE(format.Save());
        clsConfigDocDesignInv record;
        record.setCode(format.Code());
        EXPECT_TRUE(record.Load1());
        design(record);
        EXPECT_TRUE(record.Save());
        return format.Code();
    }
    void setInvoiceConfig(int type, const QString& assignments) const
    {
        exec(QStringLiteral("Update PrintConfig Set %1 Where MasterCode = 11 And MasterType = %2").arg(assignments).arg(type));
    }
    void writeProgramFile(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(name), bytes));
    }
    QByteArray printed() const
    {
        QFile file(programFile("Inv.tmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The lines of the print file as text, without their line ends.
    QStringList printedLines() const
    {
        QStringList lines = clsPrintFile::Decode(printed()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The golden print file; with DOVRANE_GOLDEN_OUT set, the printed bytes (when given) are
    // also written there under its name, to be looked through and taken over.
    static QByteArray golden(const char* name, const QByteArray& printed = QByteArray())
    {
        if (const QString out = qEnvironmentVariable("DOVRANE_GOLDEN_OUT"); !out.isEmpty() && !printed.isEmpty()) {
            QFile copy(QDir(out).filePath(QString::fromLatin1(name)));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(printed);
        }
        QFile file(QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }
    static QString code(const QByteArray& bytes) { return clsPrintFile::Decode(bytes); }
    const clsConstants& codes() const { return hub().Constants(); }
};
