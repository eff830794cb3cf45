// Every limited column a user's value reaches, on each road that writes it: the window's field,
// the record layer, each import format and the house-keeping jobs. A value at the road's limit
// is stored whole; one past it is refused naming the field and its limit, never cut and never
// in a database's words (a CHECK constraint, "Unknown error"). A road that cannot bring a value
// past the column says why, and the test checks that reason against the column's length.
// (tests/company/ColumnLimitsTest.cpp drives the database layer over every column of every table.)
#include "ReceiptKeys.h"
#include "TallyFiles.h"
#include "TallyKeywordLines.h"
#include "TallyXmlLines.h"

#include "clsCompany.h"
#include "clsMasterAccount.h"
#include "clsTallyFile.h"
#include "clsTallyImportData.h"
#include "clsTransVoucherDetail.h"
#include "clsTransVoucherMaster.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFieldLimits.h"
#include "frmMasterAccountAdd.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "modVoucherType.h"
#include "modMenuBar.h"
#include "ui/VSFlexGrid.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// What a road did with a value: what the column holds afterwards and every text shown.
struct Outcome
{
    // Empty when the road stored nothing or no matching row is found. Some roads read the newest
    // row instead, so after a refusal this can be the value of an earlier voucher; the test then
    // only asks that it holds no Z.
    QString stored;
    // Notices read during the steps come first, then the texts of the message boxes. The test
    // joins them and looks for the refusal anywhere among them, so it does not matter which way a
    // road speaks.
    QStringList told;
};

// Pastes the text where the focus is, as Ctrl+V does.
void paste(const QString& text)
{
    // The key goes to whichever widget has the focus, so the caller must set the focus first.
    // Events are processed before the key so that the clipboard change has settled, and after it
    // so that the field has dealt with the text when the caller reads notices.
    QApplication::clipboard()->setText(text);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

class ColumnLimitRoadsTest : public ReceiptKeysTest
{
protected:
    // Asks the open database's catalogue for the column's length, so the cases follow the schema
    // and need no length written here. The test treats a result of 0 or less as a wrong table or
    // column name.
    int limitOf(const char* table, const char* column)
    {
        return db().catalog().definedSize(QString::fromLatin1(table), QString::fromLatin1(column));
    }
    // A missing row and a NULL both come back as an empty string, which is how most roads report
    // that nothing was stored.
    QString value(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toString();
    }
    // A name no earlier case used.
    QString fresh() { return QStringLiteral("Road %1").arg(++m_serial); }
    // Finds the row through the account's name, because a caller driving a window or an import
    // does not know the code. Master is keyed by Code and the other tables by MasterCode. For S21
    // of MasterAddressInfo this reads the row whose MasterCode is the code of the named account.
    // Table and column names cannot be bound as parameters and are put into the text; the name is
    // bound.
    QString lastOfAccount(const char* table, const char* column, const QString& name)
    {
        const QString key = QLatin1String(table) == QLatin1String("Master") ? QStringLiteral("Code")
                                                                            : QStringLiteral("MasterCode");
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = (SELECT Code FROM Master WHERE Name = ?)")
                         .arg(QLatin1String(column), QLatin1String(table), key),
                     {name});
    }

    // ---- the record layer: an account saved by its record
    Outcome accountRecord(const std::function<void(clsMasterAccount&, const QString&)>& set,
                          const char* column, const QString& text)
    {
        MessageScript script;
        // The account starts out valid, with a name of its own, and only then receives the text
        // under test. When the setter is the one for the name, it replaces this fresh name, so the
        // order of the calls matters.
        const QString name = fresh();
        clsMasterAccount account;
        account.setOperationMode(1);
        account.setName1(name);
        account.setPrintName(name);
        account.setParentGrpCode(
            long(db().scalar("SELECT Code FROM Master WHERE Name = 'Sundry Debtors'").toLongLong()));
        set(account, text);
        // The column is read back by the code the record got from its save. After a refusal there
        // is nothing to read and the result stays empty, while the texts shown are returned in
        // both cases.
        const bool saved = account.Save();
        Outcome o{
            saved ? value(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)),
                          {qint64(account.Code())})
                  : QString(),
            shown(script)};
        return o;
    }

    // ---- the account window the Administration menu opens: a text pasted into a field of it
    // (an account of a group without an address) or of the address window its save opens for a
    // party; then F12.
    Outcome accountWindow(const char* box, const char* table, const char* column, const QString& text,
                          bool address = false)
    {
        // When the text under test is the account's own name, the row must be looked up by that
        // text, otherwise by a fresh name. The address window has a txtSmartText_0 as well, which
        // is why the box name alone does not decide.
        const bool naming = !address && QLatin1String(box) == QLatin1String("txtSmartText_0");
        const QString name = naming ? text : fresh();
        QStringList notices;
        MessageScript script;
        // Pastes into one field and keeps what was said about it. The field is emptied so that the
        // length counted is that of the pasted text alone, and an old tooltip is hidden first so
        // that it is not taken for this field's notice. The assertion leaves only this lambda, not
        // the step that called it.
        const auto pasteInto = [&](QWidget* w, const char* into) {
            SmartTextBox* target = field(w, QString::fromLatin1(into));
            ASSERT_NE(target, nullptr);
            target->setFocus();
            target->clear();
            QToolTip::hideText();
            paste(text);
            notices << told();
        };
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            if (!naming)
                type(w, "txtSmartText_0", name);
            if (!address)
                pasteInto(w, box);
            // The group decides whether a second window comes. With Sundry Debtors the save opens
            // the address window, which the extra step below handles; with Capital Account it does
            // not, and one step is enough.
            chooseIn(w, frmMasterAccountAdd::Group,
                     address ? QStringLiteral("Sundry Debtors") : QStringLiteral("Capital Account"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
            // A refused account leaves its window open even after the Escape keys. Rejecting the
            // dialog ends it, so that the menu click below can return.
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                dialog->reject();
        }};
        // This step runs while F12 in the first step is still at work, because the save opens the
        // address window. Control goes back to the first step once the address window is finished.
        if (address)
            steps.push_back([&](QWidget* w) {
                pasteInto(w, box);
                pressKey(w, Qt::Key_F12);
            });
        {
            ModalDriver driver(steps);
            modMenuBar::Click(QStringLiteral("mnuAdminMasterAccount"), 1, main.get());
        }
        QToolTip::hideText();
        // The account is looked up after the windows have closed. A refused name finds no row and
        // gives an empty result.
        return {lastOfAccount(table, column, name), notices + shown(script)};
    }

    // ---- the imports
    Outcome import(bool (clsTallyImportData::*run)(const QString&, long), const QStringList& lines,
                   const std::function<QString()>& stored)
    {
        // The same file name serves each case, so a file written by one case is replaced by the
        // next. The reader is chosen by the member pointer, which lets one helper serve both
        // masters and vouchers.
        const QString path = WriteTallyFile(programFile(QStringLiteral("ROADS.TXT")), TallyBytes(lines));
        MessageScript script;
        clsTallyImportData exchange;
        (exchange.*run)(path, clsTallyImportData::Modify);
        // The query is passed in as a function and called here because it must run after the
        // import; a value worked out by the caller would show the table as it was before.
        return {stored(), shown(script)};
    }
    Outcome importXml(const QStringList& masters, const std::function<QString()>& stored)
    {
        const QString path =
            WriteTallyFile(programFile(QStringLiteral("ROADS.XML")), TallyBytes(XmlFile(masters)));
        MessageScript script;
        clsTallyImportData exchange;
        clsTallyXmlGrid grid;
        // The XML reader needs a grid beside the file, so it does not fit the member pointer used
        // by import and has this helper to itself.
        exchange.ImportMastersXML(grid, path, clsTallyImportData::Modify);
        return {stored(), shown(script)};
    }
    // A ledger of the keyword text with one more field.
    static QStringList ledger54(const QString& name, const char* keyword = nullptr, const QString& text = {})
    {
        // Without a keyword this is just a ledger under Sundry Debtors, the form used when the
        // name itself is under test. Otherwise one field is added at the end, at the ledger's own
        // level 1.
        QStringList lines = K54Ledger(1, name, QStringLiteral("Sundry Debtors"));
        if (keyword)
            lines << K54Field(1, keyword, text);
        return lines;
    }
    // A receipt of the keyword text on the first day of the open company's year.
    static QStringList receipt54(const QString& number, const QString& narration = {})
    {
        // The day is taken from the open company, so the voucher falls inside its year whichever
        // year that is. The two entries, -10 and 10, balance to zero.
        const QByteArray day = OpenCompany()->FinYearFrom().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        QStringList lines =
            K54Voucher(1, "Receipt", day.constData(), number, {{"Cash", "-10"}, {"Sales", "10"}});
        // Inserted and not appended, so that the narration stands within the voucher and not
        // behind its last line.
        if (!narration.isEmpty())
            lines.insert(3, K54Field(1, "Narration", narration));
        return lines;
    }
    // A ledger of the XML master file with one more tag, or an address.
    static QStringList ledgerXml(const QString& name, const char* tag = nullptr, const QString& text = {})
    {
        XmlTags tags{{QStringLiteral("PARENT"), QStringLiteral("Sundry Debtors")}};
        // An address is not a plain tag but a list of lines, so it is left out here and built
        // further down.
        if (tag && QLatin1String(tag) != QLatin1String("ADDRESS"))
            tags.append({QString::fromLatin1(tag), text});
        QStringList lines = XmlMaster("LEDGER", {name}, tags);
        if (tag && QLatin1String(tag) == QLatin1String("ADDRESS")) {
            // Each of the three lines goes in just before the last one, the ledger's closing tag,
            // and so they end up in the order written: list opened, address, list closed.
            // Inserting all three at one fixed index would turn them round.
            lines.insert(lines.size() - 1, QStringLiteral(" <ADDRESS.LIST>"));
            lines.insert(lines.size() - 1, XmlTag(QStringLiteral("ADDRESS"), text, 2));
            lines.insert(lines.size() - 1, QStringLiteral(" </ADDRESS.LIST>"));
        }
        return lines;
    }

    // ---- the receipt window: a text pasted into a narration, then F12
    Outcome receiptNarration(int line, const QString& text, const char* storedSql)
    {
        QStringList notices;
        MessageScript script({0, 1, 0});
        inReceipt(
            [&](frmTransVoucherAdd& w) {
                typeLines(w, QStringLiteral("500"));
                // A fatal assertion inside typeLines ends only typeLines. Without this check the
                // step would go on pasting and saving in a window that is not in the expected
                // state.
                if (HasFatalFailure())
                    return;
                // The second line is reached the way a user reaches it, by filling the first and
                // pressing Enter. The assertion makes sure the focus has moved on; otherwise the
                // text would be pasted into the first line and the wrong field would be tested.
                if (line == 2) {
                    WindowKeys::TypeAtFocus(QStringLiteral("first line"));
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                    ASSERT_EQ(QApplication::focusWidget(), w.Text(frmTransVoucherAdd::Narration2));
                }
                QToolTip::hideText();
                paste(text);
                notices << told();
                WindowKeys::PressAtFocus(Qt::Key_F12);
            },
            script);
        QToolTip::hideText();
        // The statement reads the table once the window is done, and the texts seen in the field
        // come before those of the save.
        return {value(QString::fromLatin1(storedSql)), notices + shown(script)};
    }
    // The same into a field of the voucher's head, before its lines are typed.
    Outcome receiptHead(int index, const QString& text, const char* storedSql)
    {
        QStringList notices;
        MessageScript script({0, 1, 0});
        inReceipt(
            [&](frmTransVoucherAdd& w) {
                SmartTextBox* box = w.Text(index);
                ASSERT_NE(box, nullptr);
                box->setFocus();
                // The field may already hold a proposed value. Emptying it makes the pasted text
                // the whole value, so that its length is exactly the limit or one past it.
                box->clear();
                QToolTip::hideText();
                paste(text);
                notices << told();
                // The lines come after the paste, so the voucher is complete and F12 has something
                // to save even when the field has turned the text down.
                typeLines(w, QStringLiteral("500"));
                if (HasFatalFailure())
                    return;
                WindowKeys::PressAtFocus(Qt::Key_F12);
            },
            script);
        QToolTip::hideText();
        return {value(QString::fromLatin1(storedSql)), notices + shown(script)};
    }
    // The same into the first line's own narration, in the grid's editor, ended by Enter.
    Outcome lineNarration(const QString& text)
    {
        QStringList notices;
        MessageScript script({0, 1, 0});
        inReceipt(
            [&](frmTransVoucherAdd& w) {
                typeLines(w, QStringLiteral("500"), [&] {
                    QToolTip::hideText();
                    // Its first key opens the cell's editor; the rest is pasted there.
                    WindowKeys::TypeAtFocus(text.left(1));
                    // Typed letter and pasted rest make up the whole text: of "AAAA", one A is
                    // typed and three are pasted.
                    paste(text.mid(1));
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                    // Read after Enter, since it is the end of the editing that brings the
                    // refusal.
                    notices << told();
                    // A refused text keeps the editor open: emptied, Enter goes on.
                    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        editor && editor->objectName() == QLatin1String("gridEditor"))
                        editor->clear();
                });
                if (HasFatalFailure())
                    return;
                WindowKeys::PressAtFocus(Qt::Key_F12);
            },
            script);
        QToolTip::hideText();
        // A receipt has a line on each side. Value1 > 0 keeps to the positive side, and the
        // highest voucher code gives the newest receipt.
        return {value(QStringLiteral("SELECT TOP 1 ShortNarr FROM Trans2 WHERE VchType = 14 AND Value1 > 0 "
                                     "ORDER BY VchCode DESC")),
                notices + shown(script)};
    }

    // ---- the invoice windows the Transactions menu opens (Sales or Purchase - Add): a text
    // pasted into a field of the head (none when index is negative), a line of an item typed,
    // then F12.
    Outcome invoiceHead(const char* menu, int index, const QString& text, const QString& storedSql,
                        const QVariantList& params = {}, const std::function<void(VSFlexGrid&)>& onLine = {})
    {
        namespace col = modInvoiceColumns;
        // The database lasts through all the cases, while this helper runs many times. The item
        // has the fixed code 9701, so it is made only if it is not there yet. It takes the first
        // unit and the first item group of the company.
        if (db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 6 AND Name = 'Bread'").toInt() == 0) {
            const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
            const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) "
                         "VALUES (9701, 6, 'Bread', ?, ?, 0)",
                         {group, unit});
        }
        QStringList notices;
        // The save's notice (a sale's print question then gets the safe answer, No); a voucher
        // refused is left, its quit question answered Yes.
        MessageScript script({0});
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                SmartTextBox* party = w->Combo(col::Header::Party);
                party->setFocus();
                WindowKeys::Retype(party, QStringLiteral("Cash"));
                WindowKeys::PressAtFocus(Qt::Key_Return);
                // A negative index means that no head field is tested. The caller then brings its
                // text in through onLine or through the series.
                if (index >= 0) {
                    SmartTextBox* box = w->Text(index);
                    ASSERT_NE(box, nullptr);
                    box->setFocus();
                    box->clear();
                    QToolTip::hideText();
                    paste(text);
                    notices << told();
                }
                VSFlexGrid& g = w->ItemGrid();
                // Enter is pressed until the grid has the focus, so the walk passes through the
                // head fields as a user's would and does not jump over their checks.
                ASSERT_TRUE(WindowKeys::EnterUntil(&g));
                WindowKeys::TypeAtFocus(QStringLiteral("Bread"));
                WindowKeys::PressAtFocus(Qt::Key_Return);
                // How many columns lie between item and quantity depends on the settings, so Enter
                // is pressed until the quantity is reached. The bound of 10 keeps the test from
                // hanging, and the assertion after the loop reports a column that was not found.
                for (int i = 0; i < 10 && g.Col() != col::Item::Qty; ++i)
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(g.Col(), col::Item::Qty);
                WindowKeys::TypeAtFocus(QStringLiteral("2"));
                WindowKeys::PressAtFocus(Qt::Key_Return);
                WindowKeys::TypeAtFocus(QStringLiteral("10"));
                WindowKeys::PressAtFocus(Qt::Key_Return);
                // Called with quantity 2 and price 10 already entered, so the callback finds a
                // line that has all it needs and can walk on to a later column.
                if (onLine)
                    onLine(g);
                if (HasFatalFailure())
                    return;
                WindowKeys::PressAtFocus(Qt::Key_F12);
                // Whether the quit question will come is known only after F12. The extra answer is
                // therefore added here and not queued at the start, where it could be used up by
                // another message.
                if (!shown(script).contains(QStringLiteral("Invoice Successfully Saved")))
                    script.answer({0});
                // Closing may be held up by a question or an open editor, so it is tried again,
                // but at most three times, so that a window that will not close cannot loop for
                // good.
                for (int i = 0; i < 3 && window->isVisible(); ++i)
                    window->close();
            }});
            main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
        }
        QToolTip::hideText();
        return {value(storedSql, params), notices + shown(script)};
    }
    // A sale whose line takes a description: its first key opens the cell's editor, the rest
    // is pasted there, Enter ends it.
    Outcome saleLineDescription(const QString& text)
    {
        // The description column exists for this case only. The setting goes back at the end,
        // because the column would otherwise be there for the invoice cases that follow. That line
        // is reached even if an assertion in the callback fails, since the assertion leaves only
        // the callback.
        company->ConfigInventory()->setItemNarrForInv(true);
        QStringList notices;
        // The line is looked for by its first letter, not by the whole text, so that a text cut
        // short would still be found and would show up as a wrong value. For the refused text this
        // looks for lines beginning with Z.
        Outcome o = invoiceHead(
            "mnuTransSales", -1, text,
            QStringLiteral("SELECT TOP 1 ShortNarr FROM Trans2 WHERE VchType = 9 AND ShortNarr LIKE ? ORDER BY VchCode DESC"),
            {text.left(1) + QLatin1Char('%')}, [&](VSFlexGrid& g) {
                // From the price, Enter is pressed until the description column comes, with a
                // bound of 20 and an assertion for the same reasons as on the way to the quantity.
                for (int i = 0; i < 20 && g.Col() != modInvoiceColumns::Item::Narration; ++i)
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(g.Col(), modInvoiceColumns::Item::Narration);
                QToolTip::hideText();
                WindowKeys::TypeAtFocus(text.left(1));
                paste(text.mid(1));
                WindowKeys::PressAtFocus(Qt::Key_Return);
                notices << told();
                // A refused text keeps the editor open: emptied, Enter goes on.
                if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    editor && g.isAncestorOf(editor))
                    editor->clear();
            });
        company->ConfigInventory()->setItemNarrForInv(false);
        // The cell's notices were gathered in a list of their own and are put in front, in the
        // order in which they came up.
        o.told = notices + o.told;
        return o;
    }
    // A sale numbered in a series whose prefix (its print name) is the text: what the number
    // stored holds before its digits.
    Outcome seriesPrefix(const QString& prefix)
    {
        // The series is made on the first call and only its prefix is changed on the second. The
        // number adds one digit to the prefix, so the prefix may be one shorter than the column.
        // If the column held 20, a prefix of 19 would give a number of 20 and be stored, while one
        // of 20 would give 21 and be refused with the lengths 20 and 21.
        const QVariant code = 9801;
        if (db().scalar("SELECT COUNT(*) FROM Master WHERE Code = ?", {code}).toInt() == 0)
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, PrintName, B11) "
                         "VALUES (?, 21, 'Long Series', 9, ?, 0)",
                         {code, prefix});
        else
            db().execute("UPDATE Master SET PrintName = ? WHERE Code = ?", {prefix, code});
        company->ConfigAccount()->setMaintainVoucherSeries(true);
        Outcome o = invoiceHead("mnuTransSales", -1, prefix,
                                QStringLiteral("SELECT VchNo FROM Trans1 WHERE VchSeriesCode = ? AND VchNo LIKE ?"),
                                {code, prefix + QLatin1Char('%')});
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        // Takes the number's own digits off the end, so that "GGG1" becomes "GGG" and can be
        // compared with the prefix. This works because the prefixes used are letters only; a
        // prefix ending in a digit would lose it here.
        while (!o.stored.isEmpty() && o.stored.back().isDigit())
            o.stored.chop(1);
        return o;
    }
    Outcome invoiceHead(const char* menu, int index, const QString& text, const char* column)
    {
        // Sales vouchers are type 9 and purchases type 2. Any menu name other than mnuTransSales
        // counts as a purchase. This overload is chosen when the last argument is a plain literal,
        // which is then a column name; a QString there is taken as a whole statement by the other
        // one.
        const int type = QLatin1String(menu) == QLatin1String("mnuTransSales") ? 9 : 2;
        return invoiceHead(menu, index, text,
                           QStringLiteral("SELECT TOP 1 %1 FROM Trans1 WHERE VchType = %2 ORDER BY VchCode DESC")
                               .arg(QLatin1String(column))
                               .arg(type));
    }

    // ---- the voucher records the windows save through: a receipt crediting Sales and
    // debiting Cash, its header and first line set by `set`, saved as the receipt window does
    // (the header's Saved feeds the lines and saves them).
    Outcome voucherRecord(const std::function<void(clsTransVoucherMaster&, clsTransVoucherDetail&)>& set,
                          const char* table, const char* column)
    {
        MessageScript script;
        const QString number = fresh();
        clsTransVoucherMaster header;
        clsTransVoucherDetail detail;
        const qint64 sales = db().scalar("SELECT Code FROM Master WHERE Name = 'Sales'").toLongLong();
        const qint64 cash = db().scalar("SELECT Code FROM Master WHERE Name = 'Cash'").toLongLong();
        // The two amounts cancel out, 500 and -500, so the voucher balances and a refusal can only
        // come from the text under test.
        const std::pair<qint64, double> lines[] = {{sales, 500.0}, {cash, -500.0}};
        std::size_t fed = 0;
        // Runs inside header.Save, when the header has its code. The lines take over that code
        // with the type, date, number and series, and are saved from here. The counter goes back
        // to 0 so that feeding starts with the first line.
        header.Events().Saved = [&] {
            detail.setCode(header.Code());
            detail.setVchType(header.VchType());
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setDetailRecCount(2);
            fed = 0;
            detail.Save();
        };
        // Feeds one line per call until last is set. In the first call fed is 0: Sales with 500 is
        // read, the serial becomes 1, and lines[1 % 2] gives Cash as the opposite account. In the
        // second call Cash with -500 is read, the serial becomes 2, lines[2 % 2] gives Sales, and
        // last turns true.
        detail.Events().ControlToClass = [&](bool& last) {
            const auto& [account, amount] = lines[fed];
            detail.setSerialNumber(long(++fed));
            detail.setAccountCode(long(account));
            detail.setAmount(amount);
            detail.setLedgerAccCode(long(lines[fed % 2].first));
            // Blanked for each line before the setter runs on the first, so the value under test
            // neither gets lost nor spreads to the second line.
            detail.setNarration(QString());
            if (fed == 1)
                set(header, detail);
            last = fed == 2;
        };
        header.setOperationMode(1);
        header.setVchType(14);
        header.setVchDate(OpenCompany()->FinYearFrom());
        // A valid header is built first and the setter runs after it, so a case that tests the
        // voucher number replaces this fresh one. The number is kept to look for a header left
        // behind by a failed save.
        header.setVchNumber(number);
        set(header, detail);
        // A successful save is read back by its code. After a failed one no header may stand under
        // the fresh number; if one does, the result is a text with a Z in it, which makes the
        // test's check for a stored Z fail and tells a half-written voucher from a clean refusal.
        const bool saved = header.Save();
        // (Only the first line carries the value: the most of the voucher's rows is its.)
        return {saved ? value(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE VchCode = ?")
                                  .arg(QLatin1String(column), QLatin1String(table)),
                              {qint64(header.Code())})
                      : value(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchNo = ?"), {number}) == "0"
                            ? QString()
                            : QStringLiteral("half-written Z"),
                shown(script)};
    }

private:
    // Raised before each use, so the first name is "Road 1". Account names and voucher numbers
    // share the counter and do not collide.
    int m_serial = 0;
};

// Works through a table of cases. Each driven case sends a text of exactly the limit and then one
// a character longer down the same road. The first must come back whole; the second must leave no
// trace and be refused in the expected words. Cases with a reason in place of a road are only
// compared with the column's length.
TEST_F(ColumnLimitRoadsTest, EveryRoadStoresAValueAtItsLimitWholeAndRefusesOnePastInTheFieldsWords)
{
    using File = clsTallyFile;
    using Drive = std::function<Outcome(const QString&)>;
    // How a road refuses: the windows' and records' words, or the XML reader's naming its tag.
    const auto inWords = [](const char* caption) {
        // Gives back a function, because the limit is not known until the loop has read the
        // column. For a limit of 40 the expected text names 40 as the limit and 41 as the length,
        // since the refused text is one character too long.
        return [caption](int limit) {
            return dbFieldLimits::TooLong(QString::fromLatin1(caption), limit, limit + 1);
        };
    };
    const auto byTag = [](const char* tag) {
        // The XML reader quotes the value it refuses, so the expected text holds the run of Zs
        // itself. For a unit name with its limit of 10 that is eleven Zs, "11 characters long" and
        // "holds 10".
        return [tag](int limit) {
            return QStringLiteral("the <%1> \"%2\" is %3 characters long; its column holds %4")
                .arg(QLatin1String(tag), QString(limit + 1, QLatin1Char('Z')))
                .arg(limit + 1)
                .arg(limit);
        };
    };
    const auto account = [this](const char* column, void (clsMasterAccount::*set)(const QString&)) -> Drive {
        // Captured by copy, since the column and the setter are parameters of the outer lambda and
        // are gone by the time the loop calls this one. The pointer to the setter lets one record
        // helper serve name, alias and print name.
        return [=, this](const QString& text) {
            return accountRecord([set](clsMasterAccount& a, const QString& t) { (a.*set)(t); }, column, text);
        };
    };
    const struct
    {
        const char* table;
        const char* column;
        // Used only in failure messages, to tell apart the cases that reach the same column.
        const char* road;
        // The road's own limit where it is narrower than the column (0: the column's).
        int roadLimit;
        // Left empty, like refusal, in the rows that give a reason; the loop passes over those
        // before either would be called.
        Drive drive;
        std::function<QString(int)> refusal;
        // A road that cannot bring a value past the column: why, and the longest it brings.
        const char* unreachable = nullptr;
        // The longest value the road can bring, compared with the column. If the column is ever
        // made shorter than this, the reason no longer holds and the row fails.
        int longest = 0;
    } cases[] = {
        // The record layer.
        {"Master", "Name", "record", 0, account("Name", &clsMasterAccount::setName1), inWords("Name")},
        {"Master", "Alias", "record", 0, account("Alias", &clsMasterAccount::setAliasName), inWords("Alias")},
        {"Master", "PrintName", "record", 0, account("PrintName", &clsMasterAccount::setPrintName),
         inWords("Print Name")},
        // The account window: its name fields hold what a pick list shows, 40 characters.
        {"Master", "Name", "account window", 40,
         [this](const QString& t) { return accountWindow("txtSmartText_0", "Master", "Name", t); },
         inWords("Name")},
        {"Master", "Alias", "account window", 25,
         [this](const QString& t) { return accountWindow("txtSmartText_1", "Master", "Alias", t); },
         inWords("Alias")},
        {"Master", "PrintName", "account window", 40,
         [this](const QString& t) { return accountWindow("txtSmartText_2", "Master", "PrintName", t); },
         inWords("Print Name")},
        {"MasterAddressInfo", "S21", "account's address window", 0,
         [this](const QString& t) {
             // The last argument sends the paste to the address window, so this txtSmartText_0 is
             // its first address line and not the account's name.
             return accountWindow("txtSmartText_0", "MasterAddressInfo", "S21", t, true);
         },
         inWords("Address")},
        {"MasterAddressInfo", "S3", "account's address window", 0,
         [this](const QString& t) {
             return accountWindow("txtSmartText_10", "MasterAddressInfo", "S3", t, true);
         },
         inWords("TIN No")},
        // The receipt window's fields, and the narrations its save remembers.
        {"Trans1", "Narration1", "window", 0,
         [this](const QString& t) {
             return receiptNarration(
                 1, t, "SELECT TOP 1 Narration1 FROM Trans1 WHERE VchType = 14 ORDER BY VchCode DESC");
         },
         inWords("Long Narration")},
        {"Trans1", "Narration2", "window", 0,
         [this](const QString& t) {
             return receiptNarration(
                 2, t, "SELECT TOP 1 Narration2 FROM Trans1 WHERE VchType = 14 ORDER BY VchCode DESC");
         },
         inWords("Long Narration")},
        {"Trans1", "VchNo", "window", 0,
         [this](const QString& t) {
             return receiptHead(frmTransVoucherAdd::VchNumber, t,
                                "SELECT TOP 1 VchNo FROM Trans1 WHERE VchType = 14 ORDER BY VchCode DESC");
         },
         inWords("Voucher Number")},
        {"Trans1", "RefNo", "window", 0,
         [this](const QString& t) {
             return receiptHead(frmTransVoucherAdd::RefNumber, t,
                                "SELECT TOP 1 RefNo FROM Trans1 WHERE VchType = 14 ORDER BY VchCode DESC");
         },
         inWords("Cheque/ DD/ Doc Ref. No")},
        {"ENTRY_CONFIG", "CONFIG_VALUE", "remembered narration (LastNarration1)", 0,
         [this](const QString& t) {
             // The same road as for Narration1, but read from the table of remembered values: one
             // save writes both, and each column has to hold the text whole.
             return receiptNarration(
                 1, t,
                 "SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastNarration1' "
                 "AND CONFIG_ON = 'Rcpt'");
         },
         inWords("Long Narration")},
        {"ENTRY_CONFIG", "CONFIG_VALUE", "remembered narration (LastNarration2)", 0,
         [this](const QString& t) {
             return receiptNarration(
                 2, t,
                 "SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastNarration2' "
                 "AND CONFIG_ON = 'Rcpt'");
         },
         inWords("Long Narration")},
        {"Trans2", "ShortNarr", "window (the grid's cell)", 0,
         [this](const QString& t) { return lineNarration(t); }, inWords("Short Narration")},
        // The keyword text of Tally 5.4.
        {"Master", "Name", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             // The row is looked for by the text under test itself, so a name that was cut or
             // refused is not found and the result is empty.
             return import(&clsTallyImportData::ImportMasters54, ledger54(t),
                           [=, this] { return value("SELECT Name FROM Master WHERE Name = ?", {t}); });
         },
         inWords("Name")},
        {"Master", "Name", "Tally 5.4 masters (a group)", 0,
         [this](const QString& t) {
             return import(&clsTallyImportData::ImportMasters54, K54Group(1, t),
                           [=, this] { return value("SELECT Name FROM Master WHERE Name = ?", {t}); });
         },
         inWords("Name")},
        {"Master", "Alias", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             // The ledger gets a fresh, valid name, and the alias is read through it. Should the
             // alias alone be refused and the ledger still be stored, the row is found and its
             // alias can be checked.
             const QString name = fresh();
             return import(&clsTallyImportData::ImportMasters54, ledger54(name, "Name", t),
                           [=, this] { return lastOfAccount("Master", "Alias", name); });
         },
         inWords("Alias")},
        {"MasterAddressInfo", "S21", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return import(&clsTallyImportData::ImportMasters54, ledger54(name, "Address", t),
                           [=, this] { return lastOfAccount("MasterAddressInfo", "S21", name); });
         },
         inWords("Address 1")},
        {"MasterAddressInfo", "S3", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return import(&clsTallyImportData::ImportMasters54, ledger54(name, "Sales Tax Number", t),
                           [=, this] { return lastOfAccount("MasterAddressInfo", "S3", name); });
         },
         inWords("TIN")},
        {"MasterAddressInfo", "S4", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return import(&clsTallyImportData::ImportMasters54, ledger54(name, "Income Tax Number", t),
                           [=, this] { return lastOfAccount("MasterAddressInfo", "S4", name); });
         },
         inWords("PAN")},
        {"MasterAddressInfo", "S14", "Tally 5.4 masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return import(&clsTallyImportData::ImportMasters54, ledger54(name, "Additional Name", t),
                           [=, this] { return lastOfAccount("MasterAddressInfo", "S14", name); });
         },
         inWords("Additional Name")},
        {"Trans1", "VchNo", "Tally 5.4 day book", 0,
         [this](const QString& t) {
             return import(&clsTallyImportData::ImportVouchers54, receipt54(t),
                           [=, this] { return value("SELECT VchNo FROM Trans1 WHERE VchNo = ?", {t}); });
         },
         inWords("Voucher Number")},
        {"Trans1", "Narration2", "Tally 5.4 day book", 0,
         [this](const QString& t) {
             const QString number = fresh();
             // The first 80 characters of an imported narration go to Narration1, so 80 letters
             // are put in front to push the text under test into Narration2 as a whole. They are
             // small n's, which keeps them apart from the capital letters being tested.
             return import(
                 &clsTallyImportData::ImportVouchers54, receipt54(number, QString(80, QLatin1Char('n')) + t),
                 [=, this] { return value("SELECT Narration2 FROM Trans1 WHERE VchNo = ?", {number}); });
         },
         inWords("Narration")},
        {"Trans1",
         "Narration1",
         "Tally 5.4 day book",
         0,
         {},
         {},
         "the first line of a narration is its first 80 characters",
         80},
        // The XML master file: its reader holds a name to 40 characters, as the windows do.
        {"Master", "Name", "Tally XML masters", 40,
         [this](const QString& t) {
             return importXml(ledgerXml(t),
                              [=, this] { return value("SELECT Name FROM Master WHERE Name = ?", {t}); });
         },
         byTag("NAME")},
        {"Master", "Alias", "Tally XML masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             // A ledger with two names: the first is its own, the second becomes the alias. That
             // is why the refusal speaks of the NAME tag and not of an alias.
             return importXml(XmlMaster("LEDGER", {name, t},
                                        {{QStringLiteral("PARENT"), QStringLiteral("Sundry Debtors")}}),
                              [=, this] { return lastOfAccount("Master", "Alias", name); });
         },
         byTag("NAME")},
        {"Master", "Name", "Tally XML masters (a unit)", 10,
         [this](const QString& t) {
             return importXml(XmlNamed("UNIT", t),
                              [=, this] { return value("SELECT Name FROM Master WHERE Name = ?", {t}); });
         },
         byTag("NAME")},
        {"Master", "Name", "Tally XML masters (a stock item)", 40,
         [this](const QString& t) {
             return importXml(XmlItem(t),
                              [=, this] { return value("SELECT Name FROM Master WHERE Name = ?", {t}); });
         },
         byTag("NAME")},
        {"MasterAddressInfo", "S21", "Tally XML masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return importXml(ledgerXml(name, "ADDRESS", t),
                              [=, this] { return lastOfAccount("MasterAddressInfo", "S21", name); });
         },
         byTag("ADDRESS")},
        {"MasterAddressInfo", "S3", "Tally XML masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return importXml(ledgerXml(name, "VATTINNUMBER", t),
                              [=, this] { return lastOfAccount("MasterAddressInfo", "S3", name); });
         },
         byTag("VATTINNUMBER")},
        {"MasterAddressInfo", "S14", "Tally XML masters", 0,
         [this](const QString& t) {
             const QString name = fresh();
             return importXml(ledgerXml(name, "ADDITIONALNAME", t),
                              [=, this] { return lastOfAccount("MasterAddressInfo", "S14", name); });
         },
         byTag("ADDITIONALNAME")},
        // The invoice windows: the head's typed texts, and the narration a sale remembers.
        {"Trans1", "VchNo", "sales window", 0,
         [this](const QString& t) { return invoiceHead("mnuTransSales", modInvoiceColumns::Header::VchNo, t, "VchNo"); },
         inWords("Vch No.")},
        {"Trans1", "Narration1", "sales window", 0,
         [this](const QString& t) {
             return invoiceHead("mnuTransSales", modInvoiceColumns::Header::Narration, t, "Narration1");
         },
         inWords("Narration")},
        {"Trans1", "VchNo", "purchase window", 0,
         [this](const QString& t) { return invoiceHead("mnuTransPurch", modInvoiceColumns::Header::VchNo, t, "VchNo"); },
         inWords("Vch No.")},
        {"Trans1", "Narration1", "purchase window", 0,
         [this](const QString& t) {
             return invoiceHead("mnuTransPurch", modInvoiceColumns::Header::Narration, t, "Narration1");
         },
         inWords("Narration")},
        {"ENTRY_CONFIG", "CONFIG_VALUE", "remembered narration of a sale (LastNarration)",
         limitOf("Trans1", "Narration1"),
         [this](const QString& t) {
             // Reads what the sale left as remembered narration. The row's limit is the length of
             // Narration1 and not that of CONFIG_VALUE, because the text passes through the
             // narration field first and is refused there.
             return invoiceHead("mnuTransSales", modInvoiceColumns::Header::Narration, t,
                                QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = "
                                               "'LastNarration' AND CONFIG_ON = ?"),
                                {modGloble::VoucherTypeCode(9)});
         },
         inWords("Narration")},
        // (The cell takes any length; its save refuses one past the column in the record's words.)
        {"Trans2", "ShortNarr", "sales window (a line's description)", 0,
         [this](const QString& t) { return saleLineDescription(t); }, inWords("Line Description")},
        // A series' prefix makes the numbers it proposes longer: a number of one digit here.
        {"Trans1", "VchNo", "sales window, a series prefix", limitOf("Trans1", "VchNo") - 1,
         [this](const QString& t) { return seriesPrefix(t); },
         [](int limit) { return dbFieldLimits::TooLong(QStringLiteral("Vch No."), limit + 1, limit + 2); }},
        // The voucher records the windows save through.
        {"Trans1", "VchNo", "voucher record", 0,
         [this](const QString& t) {
             return voucherRecord([t](clsTransVoucherMaster& h, clsTransVoucherDetail&) { h.setVchNumber(t); },
                                  "Trans1", "VchNo");
         },
         inWords("Voucher Number")},
        {"Trans1", "RefNo", "voucher record", 0,
         [this](const QString& t) {
             return voucherRecord([t](clsTransVoucherMaster& h, clsTransVoucherDetail&) { h.setRefNumber(t); },
                                  "Trans1", "RefNo");
         },
         inWords("Reference Number")},
        {"Trans1", "Narration1", "voucher record", 0,
         [this](const QString& t) {
             return voucherRecord([t](clsTransVoucherMaster& h, clsTransVoucherDetail&) { h.setNarration1(t); },
                                  "Trans1", "Narration1");
         },
         inWords("Narration")},
        {"Trans1", "Narration2", "voucher record", 0,
         [this](const QString& t) {
             return voucherRecord([t](clsTransVoucherMaster& h, clsTransVoucherDetail&) { h.setNarration2(t); },
                                  "Trans1", "Narration2");
         },
         inWords("Narration")},
        {"Trans2", "ShortNarr", "voucher line record", 0,
         [this](const QString& t) {
             // The setter works on the line and leaves the header alone. It takes effect through
             // the call made while the first line is fed, after that line's narration was blanked.
             return voucherRecord([t](clsTransVoucherMaster&, clsTransVoucherDetail& d) { d.setNarration(t); },
                                  "Trans2", "ShortNarr");
         },
         inWords("Line Description")},
        // The fixed-width files of Tally 4.5: every field is narrower than its column.
        {"Master", "Name", "Tally 4.5 masters", 0, {}, {}, "the file's name field", File::Master::Name.width},
        {"Master",
         "Alias",
         "Tally 4.5 masters",
         0,
         {},
         {},
         "the file's alias field",
         File::Master::Alias.width},
        {"MasterAddressInfo",
         "S21",
         "Tally 4.5 masters",
         0,
         {},
         {},
         "the file's address fields",
         File::Master::Address1.width},
        {"MasterAddressInfo",
         "S4",
         "Tally 4.5 masters",
         0,
         {},
         {},
         "the file's PAN field",
         File::Master::ITPAN.width},
        {"MasterAddressInfo",
         "S3",
         "Tally 4.5 masters",
         0,
         {},
         {},
         "the file's TIN field",
         File::Master::TIN.width},
        {"Trans1",
         "VchNo",
         "Tally 4.5 day book",
         0,
         {},
         {},
         "the file's number field",
         File::DayBook::Number.width},
        {"Trans1",
         "Narration1",
         "Tally 4.5 day book",
         0,
         {},
         {},
         "the file's first narration field",
         File::DayBook::Narration1.width},
        {"Trans1",
         "Narration2",
         "Tally 4.5 day book",
         0,
         {},
         {},
         "the file's second narration field",
         File::DayBook::Narration2.width},
        // House-keeping: what the jobs derive themselves.
        {"Trans1",
         "VchNo",
         "renumbering",
         0,
         {},
         {},
         "a new number is the digits of a whole number of 32 bits",
         10},
        {"Trans2",
         "VchNo",
         "renumbering",
         0,
         {},
         {},
         "a new number is the digits of a whole number of 32 bits",
         10},
        {"Trans1",
         "RefNo",
         "reference numbers from the voucher numbers",
         0,
         {},
         {},
         "a voucher's reference becomes its number",
         limitOf("Trans1", "VchNo")},
        {"Trans21", "S1", "rewrite books, carried balances", 0, {}, {}, "a year's code, four digits", 4},
        {"Trans21",
         "S2",
         "rewrite books, carried balances",
         0,
         {},
         {},
         "the names of the balance kinds (OPBAL, DRBAL, CRBAL, BUDGET, TARGET)",
         6},
        {"Trans22", "S1", "the new year's opening stock", 0, {}, {}, "a year's code, four digits", 4},
        {"Master",
         "PrintName",
         "print name of an import",
         0,
         {},
         {},
         "an imported master's print name is its name",
         limitOf("Master", "Name")},
        {"ENTRY_CONFIG",
         "CONFIG_VALUE",
         "remembered narration",
         0,
         {},
         {},
         "a voucher's narration line, remembered whole",
         limitOf("Trans1", "Narration1")},
    };
    // Counts the cases that were really driven and also picks the letter for each one, so it goes
    // up only at the end of a complete round.
    int driven = 0;
    for (const auto& c : cases) {
        const int column = limitOf(c.table, c.column);
        const std::string where = std::string(c.table) + "." + c.column + " by " + c.road;
        // Stops the whole test, as a length of 0 would turn every later check of the case into a
        // check of an empty text.
        ASSERT_GT(column, 0) << where;
        if (c.unreachable) {
            // Nothing is driven here. For the renumbering rows the check is that ten digits, as in
            // 2147483647, fit into the voucher number.
            EXPECT_LE(c.longest, column) << where << ": " << c.unreachable;
            continue;
        }
        // The narrower of the two counts: the account window stops a name at 40 even where the
        // column could take more. The check after it makes sure that a road's own limit is not
        // wider than the column, which would let a value through that cannot be stored.
        const int limit = c.roadLimit ? c.roadLimit : column;
        EXPECT_LE(limit, column) << where;
        // What fits, in one letter; what is one past, in another, so that a cut shows.
        // (A letter of each case's own, so that names and aliases of earlier cases never meet.)
        const QString fits(limit, QChar(char16_t(u'A' + driven % 25)));
        // Z is kept for the refused text. The remainder by 25 lets the other letters run from A to
        // Y only, so a Z found in a column can come from nowhere but a refused value.
        const QString past(limit + 1, QLatin1Char('Z'));
        const Outcome taken = c.drive(fits);
        // Assertions in a road end only the step they stand in. The test stops here so that it
        // does not go on to judge an outcome that was not properly filled.
        if (HasFatalFailure())
            return;
        EXPECT_EQ(taken.stored, fits) << where << "\n" << taken.told.join(" | ").toStdString();
        const Outcome refused = c.drive(past);
        if (HasFatalFailure())
            return;
        const QString told = refused.told.join(QStringLiteral(" | "));
        // Asks for the absence of a single Z and not for an empty result, because a shortened text
        // would be as wrong as a whole one, and because a road reading the newest row may rightly
        // return an older value.
        EXPECT_FALSE(refused.stored.contains(QLatin1Char('Z')))
            << where << ": " << refused.stored.size() << " stored";
        // Looks for the refusal within all that was told, since a road may show other notices
        // beside it.
        EXPECT_TRUE(told.contains(c.refusal(limit))) << where << "\n" << told.toStdString();
        // Words of the database or of an unhandled error must not reach the user, even when the
        // proper refusal was shown as well.
        for (const QString& technical :
             {QStringLiteral("CHECK"), QStringLiteral("Unknown error"), QStringLiteral("UnHandle")})
            EXPECT_FALSE(told.contains(technical)) << where << "\n" << told.toStdString();
        ++driven;
    }
    // Keeps the table honest: a case that is dropped, or turned into one with only a reason,
    // changes the count. Whoever adds or removes a driven case has to change this number too.
    EXPECT_EQ(driven, 43);
}

} // namespace
