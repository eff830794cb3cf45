/*
 * Loads, saves, posts and deletes the header of an inventory voucher. Load1 clears the fields,
 * fills them from one joined row and then signals that they can be shown. Save hands a set of
 * callbacks to SaveInChain; the writing one runs SaveData, which takes the code, writes the Trans1
 * row, remembers the last entries and calls PostVoucher. The postings work from the same member
 * fields as the header row, so these must be complete before SaveData starts. Delete passes single
 * tries, DeleteOnce, to DeleteInTurns. Other kinds of header vary the columns and postings through
 * three virtual methods.
 */
#include "clsTransInvoiceMaster.h"

#include "clsTransExiseDetail.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "clsVoucherChain.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modVoucherType.h"

#include <QDateTime>
#include <limits>
#include <optional>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransInvoiceMaster");

// The due date is held as text: a stored 5 March 2024 becomes "05/03/2024", and a value that gives
// no valid date becomes an empty string.
QString DueDateText(const QVariant& stored)
{
    const QDate date = clsRecordColumn::StoredDate(stored);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Turns the due date text back into a column value. Day-first reading is tried before ISO, so
// "05/03/2024" is 5 March; text that neither reading accepts gives an empty QVariant, not an
// error.
QVariant DueDateValue(const QString& text)
{
    QDate date = clsRecordColumn::DayFirstDate(text.trimmed());
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), Qt::ISODate);
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

// Puts the loaded fields back to their defaults. The quantities, item tax and sundry amount are
// not touched here, nor does Load1 read them, so they keep what their setters last gave them. A
// new column in the load needs its reset here too.
void clsTransInvoiceMaster::ResetLoaded()
{
    m_seriesCode = 0;
    m_seriesName.clear();
    m_vchDate = QDate();
    m_stockDate = QDate();
    m_paymentDueDate.clear();
    m_vchNumber.clear();
    m_billTypeCode = 0;
    m_customerName.clear();
    m_salesManName.clear();
    m_payMode = 0;
    m_invoiceNumber.clear();
    m_invoiceCode = 0;
    m_accountCode = 0;
    m_accountName.clear();
    m_accountCodeStr.clear();
    m_matCntCode = 0;
    m_narration.clear();
    m_amount = 0;
    m_billAmount = 0;
    m_exciseApplicable = false;
    m_exciseDocName.clear();
    m_exciseValue = 0;
    m_exciseType = 0;
    m_excisableAmount = 0;
    m_exciseRate = 0;
    m_excisableAmount1 = 0;
    m_exciseRate1 = 0;
    m_exciseRegisterName.clear();
    m_isCancelled = false;
    m_discountOnMRP = false;
    m_matCntName.clear();
    m_salePurcAccountCode = 0;
    m_salePurcAccountName.clear();
}

bool clsTransInvoiceMaster::Load1()
{
    return LoadWith(m_events, ObjectName(), [this](dbConnection& connection) {
        dbConnection* db = &connection;
        bool found = false;
        // Values are fetched by position below, so a new column belongs at the end of the list.
        // Both joins are inner: a voucher whose series or party has no Master row counts as not
        // found. Narration2, at position 31, is not used by Load1 itself but is there for an
        // override of LoadKindColumns.
        const auto rs = db->query(
            QStringLiteral(
                "SELECT Trans1.VchCode, Trans1.VchSeriesCode, Master.Name, Trans1.VchDate, "
                "Trans1.StockUpdationDate, Trans1.RefDate, Trans1.VchNo, Trans1.CM1, Trans1.CM4, Trans1.CM5, "
                "Trans1.CM6, Trans1.CM7, Trans1.CM8, Trans1.MasterCode1, FirstMaster.Name, "
                "FirstMaster.CodeString, Trans1.MasterCode2, Trans1.Narration1, Trans1.D101, Trans1.D102, "
                "Trans1.ExciseApplicable, Trans1.ExciseDocName, Trans1.ExciseValue, Trans1.ExciseType, "
                "Trans1.ExcisableAmount, Trans1.ExciseRate, Trans1.ExcisableAmount1, Trans1.ExciseRate1, "
                "Trans1.B1, Trans1.B2, Trans1.Stamp, Trans1.Narration2 FROM Trans1, Master, Master AS FirstMaster WHERE Trans1.VchCode = ? "
                "AND Trans1.VchSeriesCode = Master.Code AND Trans1.MasterCode1 = FirstMaster.Code"),
            {qint64(m_code)});
        // A missing voucher leaves nothing of the one shown before.
        ResetLoaded();
        // The null call puts a kind's own values back to their defaults even when no row follows;
        // the second call, further down, passes the row once the shared fields are filled.
        LoadKindColumns(nullptr);
        if (!rs->isEOF()) {
            found = true;
            clsMaster& master = MasterObject();
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            const auto text = [&](int i) { return rs->Value(i).toString(); };
            m_code = number(0);
            m_seriesCode = number(1);
            m_seriesName = text(2);
            m_vchDate = clsRecordColumn::StoredDate(rs->Value(3));
            m_stockDate = clsRecordColumn::StoredDate(rs->Value(4));
            m_paymentDueDate = DueDateText(rs->Value(5));
            m_vchNumber = text(6);
            m_billTypeCode = number(7);
            const long saleAccount = number(8);
            const long customer = number(9);
            const long salesMan = number(10);
            const long invoice = number(11);
            // The voucher's own customer and salesman, never the previous voucher's.
            m_customerCode = customer;
            m_salesManCode = salesMan;
            // Code 0 means no customer or salesman was chosen, so the name stays empty and no
            // look-up is made.
            m_customerName = customer ? master.GetMasterName(109, customer) : QString();
            m_salesManName = salesMan ? master.GetMasterName(107, salesMan) : QString();
            m_payMode = number(12);
            // A return saved again keeps the sale it was made against.
            m_invoiceCode = invoice;
            // Only the code of the linked voucher is stored (CM7); its number is read afresh from
            // that voucher's own Trans1 row.
            m_invoiceNumber = invoice ? master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("VchNo"),
                                                                   {{QStringLiteral("VchCode"), qint64(invoice)}})
                                            .toString()
                                      : QString();
            m_accountCode = number(13);
            m_accountName = text(14);
            m_accountCodeStr = text(15);
            m_matCntCode = number(16);
            m_narration = text(17);
            m_amount = rs->Value(18).toDouble();
            m_billAmount = rs->Value(19).toDouble();
            m_exciseApplicable = rs->Value(20).toBool();
            m_exciseDocName = text(21);
            m_exciseValue = rs->Value(22).toDouble();
            m_exciseType = rs->Value(23).toInt();
            m_excisableAmount = rs->Value(24).toDouble();
            m_exciseRate = rs->Value(25).toDouble();
            m_excisableAmount1 = rs->Value(26).toDouble();
            m_exciseRate1 = rs->Value(27).toDouble();
            m_isCancelled = rs->Value(28).toBool();
            m_discountOnMRP = rs->Value(29).toBool();
            RememberStamp(rs->Value(30));
            // The sales side (9, 3) and the purchase side (2, 10) keep their bill types under
            // different master types, so the voucher type decides which one is searched.
            if (m_vchType == 9 || m_vchType == 3 || m_vchType == 12)
                m_billTypeName = master.GetMasterName(13, m_billTypeCode);
            else if (m_vchType == 2 || m_vchType == 10 || m_vchType == 13)
                m_billTypeName = master.GetMasterName(14, m_billTypeCode);
            m_matCntName = master.GetMasterName(11, m_matCntCode);
            m_salePurcAccountCode = saleAccount;
            m_salePurcAccountName = master.GetMasterName(2, saleAccount);
            LoadKindColumns(rs.get());
            m_exciseRegisterName = clsTransExiseDetail::VoucherEntryRegister(*db, m_code);
            // Raised last, when every field including the kind's own is filled, because the
            // handlers read the properties from this object.
            m_events.raiseClassToControl();
        }
        return found;
    });
}

bool clsTransInvoiceMaster::Save()
{
    // The credit registers as they stood before this save changed them.
    auto registers = std::make_shared<clsTransExiseDetail::GuardedBalances>();
    // The balances sit behind a shared pointer because one callback fills them and a later one
    // compares against them; a copy captured by value would leave the final check with an empty
    // set.
    return SaveInChain({[this] {
                            bool Cancel = false;
                            m_events.raiseValidateControl(Cancel);
                            return Cancel;
                        },
        [this, registers](dbConnection& db) {
            *registers = clsTransExiseDetail::NoteGuardedBalances(db);
            // Lines saved again unchanged stay as stored.
            RewriteVoucherRows(db, m_code);
            // The Excise row and register entries are removed outright and inserted again by
            // SaveExiseDetail. A voucher saved with excise switched off therefore ends with
            // neither.
            db.execute(QStringLiteral("DELETE FROM Excise WHERE VchCode = ?"), {qint64(m_code)});
            clsTransExiseDetail::RemoveVoucherEntries(db, m_code);
        },
                        [this] {
                            // This is where the handlers put the entered values into the fields.
                            // SaveData reads those fields directly, so it depends on this step
                            // having run.
                            bool Cancel = false;
                            m_events.raiseControlToClass(Cancel);
                            return Cancel;
                        },
                        [this, registers](dbConnection& db) {
                            // Mode 1 notes the balances here, just before its rows are written. In
                            // the other modes the ones noted before the old register entries were
                            // removed must stand: noting them again here would take the balances
                            // without the old voucher as the starting point.
                            if (m_operationMode == 1)
                                *registers = clsTransExiseDetail::NoteGuardedBalances(db);
                            SaveData(db);
                        },
                        [this] { m_events.raiseSaved(); },
                        // A purchase return, or a purchase modified down, may not leave a credit
                        // register below nil on any day (a credit already adjusted, say).
                        [registers](dbConnection& db) { return clsTransExiseDetail::VoucherRefusal(db, *registers); }});
}

void clsTransInvoiceMaster::SaveData(dbConnection& db)
{
    // The forms the voucher's sale or purchase type issues and receives.
    long issueForm = 0;
    long receiveForm = 0;
    // With no bill type, or one that has no Master row, both form codes stay 0 and the two form
    // amounts in the header row are then written as 0.
    if (m_billTypeCode != 0) {
        const auto rs = db.query(QStringLiteral("SELECT CM1, CM2 FROM Master WHERE Code = ?"), {qint64(m_billTypeCode)});
        if (!rs->isEOF()) {
            issueForm = long(rs->Value(0).toLongLong());
            receiveForm = long(rs->Value(1).toLongLong());
        }
    }
    // Must come before anything is written, since the Excise row and the register entry are tied
    // to the voucher by m_code.
    AllocateCode(db);
    // The form amounts follow the form codes: for a bill of 1,180 with an issue form and no
    // receive form, FormIssAmt is 1,180 and FormRecAmt is 0.
    ColumnValues columns{{"VchType", qint64(m_vchType)},
                               {"VchSeriesCode", qint64(m_seriesCode)},
                               {"VchDate", m_vchDate},
                               {"StockUpdationDate", m_stockDate.isValid() ? QVariant(m_stockDate) : QVariant()},
                               {"VchNo", m_vchNumber},
                               {"CM1", qint64(m_billTypeCode)},
                               {"CM2", qint64(issueForm)},
                               {"CM3", qint64(receiveForm)},
                               {"CM4", qint64(m_salePurcAccountCode)},
                               {"CM5", qint64(m_customerCode)},
                               {"CM6", qint64(m_salesManCode)},
                               {"MasterCode1", qint64(m_accountCode)},
                               {"MasterCode2", qint64(m_matCntCode)},
                               {"Narration1", m_narration},
                               {"D101", m_amount},
                               {"D102", m_billAmount},
                               {"D103", m_billQuantity},
                               {"D104", m_actualQuantity},
                               {"D105", m_itemTaxAmt},
                               {"ExciseApplicable", m_exciseApplicable},
                               {"ExciseDocName", m_exciseDocName},
                               {"ExciseValue", m_exciseValue},
                               {"ExciseType", m_exciseType},
                               {"ExcisableAmount", m_excisableAmount},
                               {"ExciseRate", m_exciseRate},
                               {"ExcisableAmount1", m_excisableAmount1},
                               {"ExciseRate1", m_exciseRate1},
                               {"B1", m_isCancelled},
                               {"B2", m_discountOnMRP},
                               {"FormIssAmt", issueForm != 0 ? m_billAmount : 0.0},
                               {"FormRecAmt", receiveForm != 0 ? m_billAmount : 0.0},
                               {"AutoVchNo", AutoVchNo(m_vchNumber)}};
    // The kind's columns join the list before the row is written, so they go into the same Trans1
    // row.
    AddKindColumns(columns);
    WriteHeaderRow(db, columns);

    // The remembered entries of the voucher type, in one statement inside the save.
    const QString typeCode = modGloble::VoucherTypeCode(int(m_vchType));
    clsDataManager& hub = DataManager();
    // A failure here is thrown, not ignored, so it stops the save before any posting is made.
    if (!hub.SaveEntryConfigs({{QStringLiteral("LastEntry"), typeCode, m_vchDate.toString(QStringLiteral("dd/MM/yyyy"))},
                               {QStringLiteral("LastNarration"), typeCode, m_narration},
                               {QStringLiteral("LastType"), typeCode, m_billTypeName},
                               clsCompany::RememberTypeSaved(QStringLiteral("LastInvoice"), int(m_vchType))}))
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The last entries could not be remembered"), ObjectName());
    PostVoucher(db);
}

// An override that does not call this version leaves RefDate, CM7 and CM8 out of the row, although
// Load1 still reads all three.
void clsTransInvoiceMaster::AddKindColumns(ColumnValues& columns) const
{
    columns.insert(columns.end(), {{"RefDate", DueDateValue(m_paymentDueDate)},
                                   {"CM7", qint64(m_invoiceCode)},
                                   {"CM8", qint64(m_payMode)}});
}

// Empty because Load1 reads the columns of AddKindColumns itself. An override must accept a null
// row as the order to reset its values.
void clsTransInvoiceMaster::LoadKindColumns(const dbRecordset*)
{
}

// Debits are negative and credits positive. For a sale of 1,000 with tax of 180 the rows are party
// -1,180, sales account +1,000 and tax account +180, which sum to zero. If it is paid in cash,
// party +1,180 and cash -1,180 follow, leaving the party at nil.
void clsTransInvoiceMaster::PostVoucher(dbConnection& db)
{
    // The header's ledger rows: P the party, S the sale or purchase account, T the tax
    // account, K cash; B the bill, A the amount, X the item tax, U the sundries.
    const long P = m_accountCode;
    const long K = AccountCash;
    const double B = m_billAmount;
    const double A = m_amount;
    const double X = m_itemTaxAmt;
    const bool itemWise = SalePurchAccountOfItem();
    const bool salesSide = m_vchType == 9 || m_vchType == 3;
    long S = m_salePurcAccountCode;
    // Without a chosen account the standard one is used. A purchase return (10) falls to the
    // purchase account and a sales return (3) to the sales account, so a return reverses the
    // account its original used.
    if (S == 0)
        S = salesSide ? AccountSales : AccountPurchase;
    // When the accounts come from the items, the party's contra is the chosen account as it
    // stands, even 0, and not the standard account put in its place.
    const long contra1 = itemWise ? m_salePurcAccountCode : S;
    const long T = TaxAccountCode();
    switch (m_vchType) {
    case 9:
    case 10:
        // A sale and a purchase return debit the party.
        SaveData1(db, 1, P, -B, contra1);
        // With accounts taken from the items only the party's row is posted here; the account, tax
        // and cash rows are all passed over.
        if (!itemWise) {
            SaveData1(db, 2, S, A, P);
            // Row numbers are fixed by role, so a voucher without tax has no row 3 and a cash sale
            // still uses rows 4 and 5.
            if (!IsZeroAmount(X))
                SaveData1(db, 3, T, X, P);
            if (m_vchType == 9 && m_payMode == 1) {
                SaveData1(db, 4, P, B, K);
                SaveData1(db, 5, K, -B, P);
            }
        }
        break;
    case 2:
    case 3:
        // The mirror of the case above: a purchase or a sales return credits the party with the
        // bill and debits the account and the tax.
        SaveData1(db, 1, P, B, contra1);
        if (!itemWise) {
            SaveData1(db, 2, S, -A, P);
            if (!IsZeroAmount(X))
                SaveData1(db, 3, T, -X, P);
        }
        break;
    case 6:
        // This type posts nothing but its sundries, as one cash row, and only when posting to the
        // ledger is switched on. A nil amount writes no row.
        if (!IsZeroAmount(m_sundryAmount) && m_postInLedger)
            SaveData1(db, 1, K, m_sundryAmount, m_salePurcAccountCode);
        break;
    default:
        break;
    }
    // The voucher type is tested as well as the flag, so the flag alone writes no Excise row for
    // other types.
    if (m_exciseApplicable && (m_vchType == 2 || m_vchType == 3 || m_vchType == 9 || m_vchType == 10))
        SaveExiseDetail(db);
}

// Writes one ledger row; the caller gives the amount already signed. Each row also carries the
// header's amount, sundry and bill totals and the cancelled flag, whatever its own amount is.
void clsTransInvoiceMaster::SaveData1(dbConnection& db, int row, long account, double amount, long contra)
{
    WriteLedgerRow(db, Keys(),
                   LedgerRow{row, account, amount, contra, m_billTypeCode, m_detailRecCount, m_isCancelled},
                   {{"D1", m_amount}, {"D2", m_sundryAmount}, {"D3", m_billAmount}});
}

void clsTransInvoiceMaster::SaveExiseDetail(dbConnection& db)
{
    const bool purchaseReturn = m_vchType == 10;
    // Only the Excise row is signed. A purchase return with an excisable amount of 500 stores
    // Value1 as -500 here, while its register entry keeps +500 and is marked as a debit instead.
    // Signing both would reverse the return twice.
    const double sign = purchaseReturn ? -1 : 1;
    InsertRow(db, "Excise",
              {{"RecType", m_exciseType},
               {"VchCode", qint64(m_code)},
               {"DocName", m_exciseDocName},
               {"VchNo", m_vchNumber},
               {"VchDate", m_vchDate},
               {"SrNumber", purchaseReturn ? 2 : 1},
               {"Value1", sign * m_excisableAmount},
               {"Value2", sign * m_excisableAmount1},
               {"ValueType", purchaseReturn ? 2 : 1}});
    // The registers read the entry: a sale's duty stands in no credit register; a purchase and a
    // sales return credit the register named, a purchase return takes that credit back.
    clsTransExiseDetail::VoucherEntry entry;
    entry.VoucherType = modGloble::VoucherTypeCode(int(m_vchType));
    entry.TransCode = m_code;
    entry.Modvat = m_vchType != 9;
    // A register name without a code, an empty one included, falls back to the default register. A
    // sale takes no credit, so its register name is left unset.
    if (entry.Modvat)
        entry.RegisterName = clsTransExiseDetail::RegisterCode(m_exciseRegisterName) != 0
                                 ? m_exciseRegisterName
                                 : QStringLiteral("RG 23A - II (BED)");
    entry.Debit = purchaseReturn;
    entry.DocumentName = m_exciseDocName;
    entry.VoucherNumber = m_vchNumber;
    entry.VoucherDate = m_vchDate;
    entry.AssambleValue = m_exciseValue;
    entry.BEDRate = m_exciseRate;
    entry.AEDRate = m_exciseRate1;
    entry.BEDAmount = m_excisableAmount;
    entry.AEDAmount = m_excisableAmount1;
    clsTransExiseDetail::WriteVoucherEntry(db, entry);
}

bool clsTransInvoiceMaster::Delete()
{
    return DeleteInTurns([this](bool& locked) { return DeleteOnce(locked); });
}

// A false result has two meanings: with locked set the try met a lock conflict, without it the
// deletion was refused or failed.
bool clsTransInvoiceMaster::DeleteOnce(bool& locked)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return false;
        // Its parts are kept whole or not at all with it: they take no savepoints of their own.
        dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
        const QDate stored = StoredVoucherDate(*db, m_code);
        const QString changed = ChangedSinceLoaded(*db);
        // No valid stored date means there is no voucher to delete, which ends quietly; a voucher
        // changed since it was loaded is also refused, but with a message.
        if (!stored.isValid() || !changed.isEmpty()) {
            // The group is rolled back before the message appears, so the transaction is not held
            // open while the user reads it.
            group.rollback();
            if (!changed.isEmpty())
                DataManager().Information().Message(changed, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        if (Frozen(stored)) {
            group.rollback();
            RefuseFrozen(stored);
            return false;
        }
        // A purchase whose credit was adjusted already may not take it away with it.
        try {
            RemoveVouchers(*db, {qint32(m_code)}, false);
        } catch (const clsTransExiseDetail::RemovalRefused& refused) {
            // Caught here so that a refusal is shown as an explained message and does not reach
            // the outer handler as an unexpected error.
            group.rollback();
            DataManager().Information().Message(refused.Text(QStringLiteral("this voucher")), clsInformation::IconStop,
                                                clsInformation::StyleOk);
            return false;
        }
        group.commit();
        m_events.raiseDeleted();
        return true;
    } catch (...) {
        // The group has already been destroyed by the unwinding when this runs. The lock conflict
        // is tested first, so it is passed to the caller through locked and not reported as an
        // error.
        if (clsError::LockConflictPending()) {
            locked = true;
            return false;
        }
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impTransaction_Delete"));
    }
    return false;
}

QString clsTransInvoiceMaster::ObjectName() const
{
    return kObject;
}

// Adds the narration to the texts the base class lists. The entries point into this object, so
// they are valid only as long as it lives, and a write through them changes the field itself.
std::vector<std::pair<const char*, QString*>> clsTransInvoiceMaster::OneLineTexts()
{
    std::vector<std::pair<const char*, QString*>> texts = clsVoucherHeader::OneLineTexts();
    texts.emplace_back("Narration1", &m_narration);
    return texts;
}

QString clsTransInvoiceMaster::NumberNoun() const
{
    return QStringLiteral("Invoice");
}

QString clsTransInvoiceMaster::DuplicateVoucherNumber(long eVchType) const
{
    return DuplicatePolicy(eVchType, 11);
}
