// What clsDisplayAccBooks changes in the books: voucher deletion and audit check marks, and
// the opening balance of a ledger over several companies.
#include "clsDisplayAccBooks.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsLedgerGather.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "clsSmartSQL.h"
#include "clsTransExiseDetail.h"
#include "IMainWindow.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"
#include "modCarriedYear.h"
#include "modVoucherPosting.h"

#include <QDateTime>

using namespace modAccBooksRead;

namespace {

// The static is built on the first call and handed out by reference, so the setter and the
// deletion work on the same hook. It stays empty until setDeletePasswordPrompt fills it.
clsDisplayAccBooks::PasswordPrompt& PromptHook()
{
    static clsDisplayAccBooks::PasswordPrompt hook;
    return hook;
}

using Deletion = clsDisplayAccBooks::Deletion;

// Type 9 gives Inventory and 14 gives Accounting, while an unlisted type such as 7 gives None,
// which DeleteBookVoucher refuses. AccountingLines does not come from here: a caller of
// DeleteBookVoucher has to pass it.
Deletion DeletionOf(qint32 VchType)
{
    switch (VchType) {
    case 2: case 3: case 4: case 5: case 6: case 9: case 10: case 11: case 12: case 13:
        return Deletion::Inventory;
    case 14: case 15: case 16: case 17: case 18: case 19: case 27: case 28: case 29: case 30:
        return Deletion::Accounting;
    default:
        return Deletion::None;
    }
}

// A logged-in user to whom the menus offer modifying vouchers of the type (the main window
// knows what they show under the company's settings and the user's rights).
bool MayDelete(const clsCompany& company, qint32 VchType)
{
    return !company.UserMaster().Name1().isEmpty() && IMainWindow::MayModifyVoucher(VchType);
}

void Refuse(const QString& text)
{
    DataManager().Information().Message(text, clsInformation::IconStop, clsInformation::StyleOk);
}

} // namespace

void clsDisplayAccBooks::setDeletePasswordPrompt(PasswordPrompt prompt)
{
    PromptHook() = std::move(prompt);
}

bool clsDisplayAccBooks::DeleteVoucher(qint32 VchType, qint32 lngVchCode)
{
    return DeleteBookVoucher(kObject, VchType, lngVchCode, DeletionOf(VchType));
}

// The checks run from stored type to freeze date, user rights and password, and the first that
// fails ends the call with false before any row is touched.
bool clsDisplayAccBooks::DeleteBookVoucher(const QString& object, qint32 VchType, qint32 lngVchCode, Deletion kind,
                                           QDate* storedDate)
{
    try {
        const auto db = CompanyConnection();
        clsCompany* company = OpenCompany();
        if (!db || !company)
            return false;
        QVariant storedType;
        QDate date;
        // With no such voucher, storedType stays invalid and date stays null, and the type check
        // below turns the request down.
        if (const auto stored = db->query(QStringLiteral("SELECT VchType, VchDate FROM Trans1 WHERE VchCode = ?"),
                                          {qint64(lngVchCode)});
            !stored->isEOF()) {
            storedType = stored->Value(0);
            date = clsRecordColumn::StoredDate(stored->Value(1));
        }
        // Filled before the checks, so the caller gets the date even when the deletion is then
        // refused. Without a connection or company it is left untouched.
        if (storedDate)
            *storedDate = date;
        // The caller's type must match the stored one, since kind was chosen from it: a voucher
        // stored as 14 but passed as 9 would otherwise be removed as an invoice.
        if (kind == Deletion::None || !storedType.isValid() || storedType.toInt() != VchType) {
            Refuse(QStringLiteral("This voucher cannot be deleted here."));
            return false;
        }
        // The window has told the user of the freeze date before asking to confirm.
        if (modVoucherPosting::Frozen(date))
            return false;
        if (!MayDelete(*company, VchType)) {
            Refuse(QStringLiteral("The user may not delete vouchers of this kind."));
            return false;
        }
        const QString& password = company->UserMaster().DeletePassword();
        // An empty password needs no prompt. If one is set, a missing hook counts as a refusal,
        // and the test for the hook must come first because calling an empty std::function throws.
        if (!password.isEmpty() && (!PromptHook() || !PromptHook()(password)))
            return false;

        const QVariantList billByBill{qint64(lngVchCode),
                                      int(DataManager().Constants().REC_TYPE_DETAIL_BILL_BY_BILL())};
        // Another copy saving meanwhile: nothing was removed, and Retry begins again.
        return clsError::RetryOnLock([&] {
            // Opened inside the lambda so that a repeated attempt starts with a group of its own.
            dbGroupTransaction group(*db);
            if (kind == Deletion::AccountingLines) {
                // Noted before its rows go; its lines' optional fields stay.
                modCarriedYear::NoteVouchers(*db, {lngVchCode});
                // The balances must be taken out while the lines still exist. On failure the throw
                // skips both deletes and the commit.
                if (!MasterObject().UpdateMonthlyBalanceList({lngVchCode}, false))
                    throw std::runtime_error("the voucher's balances could not be taken out");
                db->execute(QStringLiteral("DELETE FROM Trans1 WHERE VchCode = ?"), {qint64(lngVchCode)});
                db->execute(QStringLiteral("DELETE FROM Trans2 WHERE VchCode = ?"), {qint64(lngVchCode)});
            } else {
                // An invoice goes with all its side rows; an accounting voucher keeps them, but not
                // its bill-by-bill references.
                modVoucherPosting::RemoveVouchers(*db, {lngVchCode}, kind == Deletion::Inventory);
            }
            // Reached for Accounting and AccountingLines alike, within the same group as the other
            // deletes.
            if (kind != Deletion::Inventory)
                db->execute(QStringLiteral("DELETE FROM Trans3 WHERE VchCode = ? AND RecType = ?"), billByBill);
            group.commit();
            return true;
        });
    } catch (const clsTransExiseDetail::RemovalRefused& refused) {
        // Nothing was deleted.
        Refuse(refused.Text(QStringLiteral("this voucher")));
    } catch (...) {
        // Logged under the caller's object name, so an error shows where the deletion was started.
        DataManager().Error().ErrorHandler(object, QStringLiteral("DeleteVoucher"));
    }
    return false;
}

bool clsDisplayAccBooks::UpdateCheckBy(bool bChecked, const QString& strVchCode)
{
    try {
        // The codes go into the SQL as text below, so the list must pass CodeList first. A list it
        // rejects changes nothing.
        const auto codes = CodeList(strVchCode);
        if (!codes || !CompanyConnection())
            return false;
        const clsCompany* company = OpenCompany();
        adoUtils& ado = DataManager().Ado();
        clsSmartSQL& sql = ado.SmartSQL();
        // The builder belongs to the shared adoUtils object, so whatever an earlier statement left
        // in it is cleared first.
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(QStringLiteral("Trans1"));
        sql.AddField(QStringLiteral("AthourisedBy"));
        sql.AddField(QStringLiteral("AthourisationTime"));
        // Values pair with the fields by order: the user name first, then the time.
        if (bChecked) {
            sql.AddValue(company ? company->UserMaster().Name1() : QString());
            const QDateTime now = QDateTime::currentDateTime();
            // Rebuilt without milliseconds: 10:15:30.750 is stored as 10:15:30.
            sql.AddValue(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
        } else {
            // Removing the mark writes an empty name and a null time over the earlier ones.
            sql.AddValue(QString());
            sql.AddValue(QVariant());
        }
        sql.AddWhereClauseComplex(QStringLiteral("VchCode in (%1)").arg(*codes));
        return ado.Execute(ado.MySQL());
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("UpdateCheckBy"));
    }
    return false;
}

// An empty optional means that the reading failed, whereas 0.0 is also the answer when there is no
// connection.
std::optional<double> clsDisplayAccBooks::GetClosingGroup2(quint8 RecType, qint32 GroupCode, const QDate& EndingDate,
                                                           const QDate& StartingDate)
{
    try {
        // With no companies selected the master object answers for the open one; otherwise the
        // gatherer works out the balance.
        if (DataManager().SelectedCompanies().isEmpty())
            return MasterObject().GetClosingGroup2(RecType, GroupCode, EndingDate, StartingDate);
        const auto db = CompanyConnection();
        if (!db)
            return 0.0;
        clsLedgerGather gather(*db);
        return gather.Balance(RecType, GroupCode, EndingDate, StartingDate);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetClosingGroup2"));
    }
    return std::nullopt;
}
