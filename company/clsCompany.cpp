/*
 * Keeps the open company's state: its COMPANY_MASTER row, working financial year, voucher and
 * freeze dates, settings objects and logged-in user. Load1 fills it in a fixed order, as the later
 * steps use the year and settings read by the earlier ones. A change of year is worked out and
 * stored first, and UseWorkingYear then takes it over in memory and tells the windows. Queries
 * either go through the wrapper's one shared statement builder, which has to be reset before each
 * use, or straight to the connection, where a failed read throws instead of looking like an empty
 * table. Settings and voucher dates saved by other computers are picked up later by comparing what
 * is stored with what was last read.
 */
#include "clsCompany.h"

#include "clsBookAgreement.h"
#include "clsCompanyLocation.h"
#include "clsCompanyDefaults.h"
#include "clsCompanySchema.h"
#include "clsDatabaseUpgrade.h"
#include "modBusy.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureExise.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsSettingsNotice.h"
#include "modFeatureMenus.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsSmartSQL.h"
#include "daoUtils.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "adoUtils.h"
#include "modPassword.h"
#include "modUserLogin.h"
#include "ProgramFolder.h"
#include "modSetting.h"

#include <QDir>
#include <QHash>
#include <QUuid>
#include <QRegularExpression>
#include <QFileInfo>

namespace {

// Table and field names cannot be bound as parameters and go into the statement as text, so only
// letters, digits and underscores pass: "FinYear" does, "Fin Year" and an empty name do not.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}


// The open company's database wrapper.
adoUtils& Ado()
{
    return DataManager().Ado();
}

const char* const kModule = "clsCompany";

// A missing or Null field gives a null text.
QString text(const std::shared_ptr<dbRecordset>& rs, const QString& field)
{
    const QVariant value = rs->Value(field);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// A stored date (a date value, or its text) or a day-first date text; invalid when none.
QDate toDate(const QVariant& value)
{
    return clsRecordColumn::StoredDate(value);
}

// An invalid date becomes an empty variant, so that the column is written as Null.
QVariant dateValue(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// Date text as the company object holds it.
QString dayText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

// Date text as remembered values are stored (the system's short-date form).
QString storedDayText(const QDate& date)
{
    // An invalid date gives a null text, not merely an empty one; VoucherDates::Remembered relies
    // on the difference to leave a date out.
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}


// A remembered year key that must be a date.
QDate requiredDate(const QString& value, const char* key)
{
    // Load1 cannot go on without the limits of the year, so a value that is no date stops it here,
    // with the key named in the message.
    const QDate date = clsCompanyDefaults::ParseDayFirst(value);
    if (!date.isValid())
        throw dvError(clsError::TypeMismatch,
                      QStringLiteral("Type mismatch: the remembered value %1 is not a date").arg(QLatin1String(key)),
                      QString::fromLatin1(kModule));
    return date;
}

// Local time on the 12-hour clock: three in the afternoon is written 03:00:00 PM.
QString auditTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss AP"));
}

} // namespace

// The company record: the one row of COMPANY_MASTER, bound to the company object's members.
// A new company takes the largest code plus 1, and its first financial year is written in
// the same transaction.
class clsCompany::CompanyRecord : public clsRecord
{
public:
    // The company is still being constructed when this runs, so the reference is kept here and not
    // used. The company owns the record, which therefore never outlives it.
    explicit CompanyRecord(clsCompany& company) : clsRecord(kModule, "COMPANY_MASTER", RowKind::Entity), c(company) {}

    // A company database holds one company: its row is read whatever code it has.
    bool Load1() override
    {
        try {
            // The key column is bound to m_code, so the code is set before the base class loads:
            // the smallest one in the table, or 0 without a connection.
            c.m_code = Ado().Connect(2) ? long(Ado().GetMin(Table(), QStringLiteral("COMPANY_CODE"))) : 0;
        } catch (...) {
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("impMaster_Load1"));
            return false;
        }
        return clsRecord::Load1();
    }

protected:
    std::vector<clsRecordColumn> KeyColumns() override
    {
        return {clsRecordColumn("COMPANY_CODE", c.m_code).NewCode()};
    }
    std::vector<clsRecordColumn> Columns() override
    {
        CompanyAddress& a = c.m_address;
        // The year columns are bound to the same members as the working year. Loading the record
        // puts the company's own year there, and clsCompany::Load1 then replaces it with the
        // remembered one.
        return {
            {"COMPANY_NAME", c.m_name},
            {"COMPANY_PRINT_NAME", c.m_printName},
            {"COMPANY_FY_BEGINNING", c.m_finYearFrom},
            {"COMPANY_FY_ENDING", c.m_finYearTo},
            {"COMPANY_BOOKS_COMMING", c.m_booksCommingsFrom},
            {"COMPANY_ADDRESS_ADD1", a.Address1},
            {"COMPANY_ADDRESS_ADD2", a.Address2},
            {"COMPANY_ADDRESS_ADD3", a.Address3},
            {"COMPANY_ADDRESS_ADD4", a.Address4},
            {"COMPANY_TELEPHONE", a.Telephone},
            {"COMPANY_FAX", a.Fax},
            {"COMPANY_EMAIL", a.Email},
            {"COMPANY_IT_PAN", a.ITPAN},
            {"COMPANY_SHORT_NAME", c.m_companyShortName},
        };
    }
    bool WriteSideRows(bool inserted) override
    {
        // Changing an existing company adds no year row; only a new one needs its first year.
        if (!inserted)
            return true;
        // A year goes by the calendar year it begins in: one from 1 April 2007 has the code 2007.
        const int year = c.m_finYearFrom.year();
        // A year is added once; a company whose year row exists already keeps it.
        return Ado().GetCount(QStringLiteral("FinYear"), QStringLiteral("YearCode = %1").arg(year)) > 0
            || c.CrateFinYearDetail(year, c.m_finYearFrom, c.m_finYearTo);
    }

private:
    clsCompany& c;
};

clsCompany::clsCompany()
    : m_record(std::make_unique<CompanyRecord>(*this)),
      m_configInvLabel(std::make_shared<clsConfigInvLabel>()),
      m_configVoucherEntry(std::make_shared<clsConfigFeatureVoucherEntry>()),
      m_configExcise(std::make_shared<clsConfigFeatureExise>()),
      m_configSalesTax(std::make_shared<clsConfigFeatureSalesTax>()),
      m_configInventory(std::make_shared<clsConfigFeatureInventory>()),
      m_configAccount(std::make_shared<clsConfigFeatureAccount>()),
      m_configGenral(std::make_shared<clsConfigFeature>()),
      m_configInvoice(std::make_shared<clsConfigFeatureInvoice>())
{
    // With `this` as the context object, Qt drops the connection when the company is destroyed, so
    // the lambda never runs on a dead object.
    connect(&clsSettingsNotice::Instance(), &clsSettingsNotice::SettingsSaved, this, [this](const QString& recordName) {
        // Only the company the program has open rebuilds the main window's menus.
        if (OpenCompany() == this) {
            // What this computer has just saved is noted as read, or ReadSettingsAsStored would
            // later take it for a change from elsewhere and replace the objects.
            NoteSettingsRead();
            modGloble::ApplySavedSettings(recordName);
        }
    });
}

// Gives each stored settings row as one text to be compared, not to be read back. An empty map
// also stands for no connection or a failed read, so callers must not take it to mean that the
// settings were removed.
std::map<QByteArray, QByteArray> clsCompany::StoredSettings() const
{
    dbConnection* db = HasDataManager() ? DataManager().CompanyConnection() : nullptr;
    if (!db)
        return {};
    try {
        std::map<QByteArray, QByteArray> rows;
        // Each row by the key its records load it by: the feature row, the voucher-entry row,
        // the invoice options' row, the labels' row.
        for (const auto& [table, keys] : {std::pair{"Config", QStringLiteral("RecType, Type")},
                                          std::pair{"Config1", QStringLiteral("ConfigType")}}) {
            // "RecType, Type" holds one comma, so the first two columns of the result are the key;
            // the columns of the table itself follow after them.
            const int keyCount = int(keys.count(QLatin1Char(','))) + 1;
            // Read once, row after row: no snapshot of the rows, nor their places, is kept.
            for (auto rs = db->query(QStringLiteral("SELECT %1, * FROM %2").arg(keys, QLatin1String(table)), {},
                                     dbCursor::ForwardOnly);
                 !rs->isEOF(); rs->MoveNext()) {
                QByteArray key = table;
                // The parts are joined with blanks, so RecType 5 and Type 0 of Config give "Config
                // 5 0", the form of key ReadSettingsAsStored asks for.
                for (int i = 0; i < keyCount; ++i)
                    key += ' ' + rs->textValue(i).toUtf8();
                // Rows sharing a key are gathered in one entry, each ended by a line feed, so a
                // change in any of them shows.
                QByteArray& row = rows[key];
                // A Null is marked with \x01 so that it differs from an empty text; the tab keeps
                // "ab" and "c" apart from "a" and "bc".
                for (int i = keyCount; i < rs->FieldCount(); ++i)
                    row += (rs->isNull(i) ? QStringLiteral("\x01") : rs->textValue(i)).toUtf8() + '\t';
                row += '\n';
            }
        }
        return rows;
    } catch (const dvError&) {
        return {};
    }
}

void clsCompany::NoteSettingsRead()
{
    // Marked before the rows are read, so that a change made during the reading is not counted as
    // already read.
    m_settingsRead.Seen();
    m_storedSettings = StoredSettings();
}

// Replaces the settings objects whose rows another computer has changed. The cheap test comes
// first, the rows are read only when something has moved, and nothing is replaced unless their
// texts differ.
void clsCompany::ReadSettingsAsStored()
{
    if (OpenCompany() != this || !m_settingsRead.Moved())
        return;
    const std::map<QByteArray, QByteArray> stored = StoredSettings();
    // An empty map may mean that the database could not be read, so the settings held are kept.
    if (stored.empty() || stored == m_storedSettings)
        return;
    // An object that never read the company's settings whole (its records loaded one by one)
    // takes what is stored now as what it read.
    if (m_storedSettings.empty()) {
        m_storedSettings = stored;
        return;
    }
    // A row present on one side only counts as changed, and one absent from both does not. The
    // presence test comes first, so that neither missing iterator is read.
    const auto changed = [&](const char* key) {
        const auto now = stored.find(key);
        const auto held = m_storedSettings.find(key);
        return (now == stored.end()) != (held == m_storedSettings.end()) ||
               (now != stored.end() && now->second != held->second);
    };
    // New objects, as a settings window hands over the one it saved: a window holding the
    // old one keeps what it opened with. Only the records of the rows that changed: what this
    // computer holds of the others stays as it is.
    const auto fresh = [](auto& held) {
        // The new object has the same class as the held one and is loaded before it takes its
        // place; if loading throws, the old settings are still there.
        auto next = std::make_shared<typename std::decay_t<decltype(held)>::element_type>();
        next->Load1();
        held = std::move(next);
    };
    QStringList records;
    // Five objects live in this one row, so a change in any part of it renews them all.
    if (changed("Config 5 0")) {
        fresh(m_configGenral);
        fresh(m_configAccount);
        fresh(m_configInventory);
        fresh(m_configSalesTax);
        fresh(m_configExcise);
        records << QStringLiteral("objConfigFeature") << QStringLiteral("objConfigAccount")
                << QStringLiteral("objConfigInventory");
    }
    if (changed("Config 6 0"))
        fresh(m_configVoucherEntry);
    if (changed("Config 8 0")) {
        fresh(m_configInvoice);
        records << QStringLiteral("objConfigFeatureInvoice");
    }
    if (changed("Config1 InvLabel")) {
        auto labels = std::make_shared<clsConfigInvLabel>();
        // The type comes before the load, as Load1 does it too: it tells the labels which row is
        // theirs.
        labels->setConfigType(QStringLiteral("InvLabel"));
        labels->Load1();
        m_configInvLabel = std::move(labels);
        records << QStringLiteral("objConfigInvLabel");
    }
    // Kept after all the new objects are loaded. Had one of them thrown, the old texts would
    // remain, and the rows would still count as changed at the next comparison.
    m_storedSettings = stored;
    // The menus that follow the settings, as after a save on this computer.
    for (const QString& record : records)
        modGloble::ApplySavedSettings(record);
}

clsCompany::~clsCompany() = default;

impMaster& clsCompany::Record()
{
    return *m_record;
}

QString clsCompany::CurrentDateText() const
{
    // A date such as 01-04-2007 comes out as 01/04/2007; text that is no date is returned
    // unchanged.
    const QDate date = clsCompanyDefaults::ParseDayFirst(m_currentDate);
    return date.isValid() ? storedDayText(date) : m_currentDate;
}

QString clsCompany::CompanyName() const
{
    return m_name;
}

void clsCompany::ResetYearMenu()
{
    m_yearMenu.Clear();
    emit FinYearMenuChanged();
}

// True means that the company may be opened, not that something was upgraded: it is also the
// answer without a connection and for a file that cannot be written. Only a failed upgrade gives
// false, after the user has been told.
bool clsCompany::UpdateDataBase()
{
    if (!HasDataManager())
        return true;
    dbConnection* connection = DataManager().CompanyConnection();
    // An older file that can only be read is read as it is.
    if (!connection ||
        (connection->storage() == dbStorage::File && !dbFileCheck::Writable(connection->filePath())))
        return true;
    ShowBusy(QStringLiteral("Update Database ..."));
    // The upgrade reports its progress through this callback; an empty text moves the busy window
    // on without changing its wording.
    const clsDatabaseUpgrade::Result result = clsDatabaseUpgrade::Run(*connection, [](const QString& text) {
        if (text.isEmpty())
            StepBusyNoText();
        else
            ShowBusy(text);
    });
    if (result.ok) {
        // The busy window is taken down only when messages follow. With nothing to tell it stays
        // up as the opening goes on.
        if (!result.told.isEmpty())
            HideBusy();
        for (const QString& text : result.told)
            clsInformation().Message(text, clsInformation::IconWarning, clsInformation::StyleOk);
        return true;
    }
    // The company is named from its own file: the company object holds no company yet.
    QString company;
    // The name is wanted for the message alone, so a failure to read it is passed over and the
    // name of the database's folder is used below.
    try {
        company = connection->scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER")).toString().trimmed();
    } catch (const dvError&) {
    }
    if (company.isEmpty())
        company = QFileInfo(connection->filePath()).dir().dirName();
    // The upgrade names no step when it fails at the version stamp.
    const QString step = result.failedStep.isEmpty() ? QStringLiteral("the version stamp") : result.failedStep;
    HideBusy();
    clsInformation().Message(QStringLiteral("The company \"%1\" could not be brought up to date (step: %2).\n%3\n"
                                            "Nothing was changed; the company is not opened.")
                                 .arg(company, step, result.reason),
                             clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

bool clsCompany::AutoBackupEnabled() const
{
    return m_configGenral && m_configGenral->EnableAutoBackup();
}

int clsCompany::QtyDecimalPlace() const
{
    return m_configInventory ? m_configInventory->QtyDecimalPlace() : 0;
}

// A settings object that is missing leaves its features at the defaults of VoucherFeatures.
modGloble::VoucherFeatures clsCompany::VoucherFeatures() const
{
    modGloble::VoucherFeatures features;
    if (m_configInventory) {
        features.OrderProcessing = m_configInventory->OrderProcessing();
        features.EnableReturnGoods = m_configInventory->EnableReturnGoods();
        features.MaintainMultiGodown = m_configInventory->MaintainMultiGodown();
        features.EnableProduction = m_configInventory->EnableProduction();
    }
    if (m_configAccount) {
        features.DebitCreditNotes = m_configAccount->DebitCreditNotes();
        features.MaintainSalesPurchType = m_configAccount->MaintainSalesPurchType();
    }
    return features;
}

IOpenCompany::BookAgreement clsCompany::BookAgreementCheck() const
{
    return &clsBookAgreement::Disagreements;
}

QVariant clsCompany::ReadField(const QString& table, const QString& field, const QString& criterion) const
{
    return ReadField(HasDataManager() ? DataManager().CompanyConnection() : nullptr, table, field, criterion);
}

// Takes the criterion apart instead of pasting it into the statement: it must be one field, an
// equals sign and a whole number or a quoted text. Code = 12 is sent as "Code = ?" with 12 bound.
// Anything else, such as two conditions joined by And, gives an invalid variant without a query.
QVariant clsCompany::ReadField(dbConnection* connection, const QString& table, const QString& field,
                                       const QString& criterion)
{
    static const QRegularExpression comparison(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(?:(-?\\d+)|'((?:[^']|'')*)')\\s*$"));
    if (!connection || !isPlainName(table) || !isPlainName(field))
        return QVariant();
    const QRegularExpressionMatch m = comparison.match(criterion);
    if (!m.hasMatch())
        return QVariant();
    // Group 2 holds a number and group 3 the inside of the quotes, where a doubled quote becomes
    // one: 'Men''s' is bound as Men's. '12' in quotes stays a text.
    const QVariant value = m.capturedLength(2) > 0 ? QVariant(m.captured(2).toLongLong())
                                                   : QVariant(m.captured(3).replace(QStringLiteral("''"), QStringLiteral("'")));
    return connection->scalar(QStringLiteral("Select ") + field + QStringLiteral(" From ") + table +
                                  QStringLiteral(" Where ") + m.captured(1) + QStringLiteral(" = ?"),
                              {value});
}

// A key without a row, or with a Null in the field, is absent from the result. A key given twice
// does no harm, as emplace keeps the first value.
std::map<qint64, QVariant> clsCompany::ReadFields(const QString& table, const QString& keyField, const QString& field,
                                                  const std::vector<qint64>& keys) const
{
    std::map<qint64, QVariant> values;
    dbConnection* connection = HasDataManager() ? DataManager().CompanyConnection() : nullptr;
    // Without keys the method ends here, since the list for a server would become "In ()", which
    // is no valid SQL.
    if (!connection || keys.empty() || !isPlainName(table) || !isPlainName(keyField) || !isPlainName(field))
        return values;
    // On a file each key is a step of one statement kept prepared, its value read as stored,
    // with no layout of the rows to work out (that reads the types of every column of the
    // table); a server answers every key in one exchange.
    if (connection->storage() == dbStorage::File) {
        const QString sql = QStringLiteral("Select %1 From %2 Where %3 = ?").arg(field, table, keyField);
        for (const qint64 key : keys)
            if (const QVariant v = connection->scalar(sql, {key}); v.isValid() && !v.isNull())
                values.emplace(key, v);
        return values;
    }
    // The keys are whole numbers, written into the statement as such.
    QStringList list;
    for (const qint64 key : keys)
        list << QString::number(key);
    // The key is asked for along with the field because a server may return the rows in any order
    // and leaves out the keys it does not find.
    const auto rows = connection->query(QStringLiteral("Select %1, %2 From %3 Where %1 In (%4)")
                                            .arg(keyField, field, table, list.join(QLatin1Char(','))));
    for (; !rows->isEOF(); rows->MoveNext())
        if (const QVariant v = rows->Value(1); v.isValid() && !v.isNull())
            values.emplace(rows->Value(0).toLongLong(), v);
    return values;
}

clsCompany* OpenCompany()
{
    if (!HasDataManager() || !DataManager().hasCompanyObject())
        return nullptr;
    // A company object of another class gives a null pointer, just as no company does, so callers
    // have to test the result.
    return dynamic_cast<clsCompany*>(&DataManager().Company());
}

// For callers that cannot work without a company: it throws where OpenCompany would give null.
clsCompany& CompanyObject()
{
    clsCompany* company = OpenCompany();
    if (!company)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company object is set"), QStringLiteral("clsCompany"));
    return *company;
}

// The year runs from April to March: 31 March 2008 gives 1 April 2007, and 1 April 2008 gives
// itself.
QDate clsCompany::FinancialYearStart(const QDate& date)
{
    return QDate(date.month() >= 4 ? date.year() : date.year() - 1, 4, 1);
}

QDate clsCompany::ReadLastVoucherDate(const QString& text)
{
    return clsRecordColumn::StoredDate(QVariant(text.trimmed()));
}

QString clsCompany::LastVoucherDateForm(const QDate& date)
{
    return storedDayText(date);
}

// Called from const getters, which is why the date it may replace is mutable. It leaves early
// while the year is not loaded or nothing has moved since the last read, so asking for the date
// often stays cheap.
void clsCompany::CatchUpLastVoucherDate() const
{
    if (!m_finYearFrom.isValid() || !m_finYearTo.isValid() || !m_voucherDatesRead.Moved())
        return;
    dbConnection* db = HasDataManager() ? DataManager().CompanyConnection() : nullptr;
    if (!db)
        return;
    try {
        // The date every computer's save remembers for the company (NoteVoucherDate), read on
        // the connection itself, never through the shared statement builder: a window asks for
        // the date while building a statement of its own. A date of another working year (a
        // computer working in another year remembers its own) is not this one's.
        const QDate saved = ReadLastVoucherDate(
            db->scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = ? AND CONFIG_ON = ?"),
                       {QStringLiteral("LastVoucherDate"), QStringLiteral("")})
                .toString());
        // The date only moves forward: with 10/05/2007 held, a saved 15/05/2007 replaces it and a
        // saved 08/05/2007 does not. A held text that is no date gives way to any date of the
        // year.
        const QDate held = ReadLastVoucherDate(m_lastVoucherDate);
        if (saved.isValid() && saved >= m_finYearFrom && saved <= m_finYearTo && (!held.isValid() || saved > held))
            m_lastVoucherDate = LastVoucherDateForm(saved);
    } catch (const dvError&) {
        // The company out of reach a moment (a server gone): the date held stays, and is read
        // again at the next change seen.
        m_voucherDatesRead.Forget();
    }
}

// Returns the member itself, so a later catch-up changes the text behind the reference; a caller
// that needs it to stay the same has to copy it.
const QString& clsCompany::LastVoucherDateText() const
{
    CatchUpLastVoucherDate();
    return m_lastVoucherDate;
}

QDate clsCompany::LastVoucherDay() const
{
    CatchUpLastVoucherDate();
    // "No Voucher Entered" is never a date: the end of the year stands in, so a report's "as on"
    // date covers the whole year.
    const QDate last = ReadLastVoucherDate(m_lastVoucherDate);
    return last.isValid() ? last : m_finYearTo;
}

// LastVoucherDay already falls back on the end of the year, so the held text is returned only when
// that is not set either.
QString clsCompany::LastVoucherDate() const
{
    const QDate last = LastVoucherDay();
    return last.isValid() ? LastVoucherDateForm(last) : m_lastVoucherDate;
}

QDate clsCompany::ReportMonthStart() const
{
    const QDate day = ReportDay();
    return day.isValid() ? QDate(day.year(), day.month(), 1) : QDate();
}

QDate clsCompany::WorkingDay() const
{
    // The first ten characters are the date; a time of day after it is cut off before parsing.
    return clsCompanyDefaults::ParseDayFirst(m_currentDate.trimmed().left(10));
}

QDate clsCompany::WorkingMonthStart() const
{
    const QDate day = WorkingDay();
    return day.isValid() ? QDate(day.year(), day.month(), 1) : QDate();
}

// Text that is no date, such as the one for a year without vouchers, is kept as given and not
// turned into an empty date.
void clsCompany::setLastVoucherDate(const QString& value)
{
    const QDate date = ReadLastVoucherDate(value);
    m_lastVoucherDate = date.isValid() ? LastVoucherDateForm(date) : value;
}

void clsCompany::NoteVoucherDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // Against the company's latest date, so that a computer never remembers an earlier one
    // over what another has saved.
    CatchUpLastVoucherDate();
    const QDate last = ReadLastVoucherDate(m_lastVoucherDate);
    // An equal date stops here too, so saving many vouchers of one day writes the remembered value
    // once.
    if (last.isValid() && date <= last)
        return;
    m_lastVoucherDate = LastVoucherDateForm(date);
    if (HasDataManager())
        DataManager().SaveEntryConfig(QStringLiteral("LastVoucherDate"), QString(), m_lastVoucherDate);
}

// With a freeze date of 01/04/2007, a voucher of 31/03/2007 is frozen and one of 01/04/2007 is
// not. The flag is needed because m_dataFreezeDate holds the first day of the year when no date
// was stored.
bool clsCompany::IsFrozen(const QDate& voucherDate) const
{
    // Frozen before the freeze date; a voucher dated on it can still be changed.
    return m_hasDataFreezeDate && voucherDate.isValid() && voucherDate < m_dataFreezeDate;
}

// ---- the company record ------------------------------------------------------------------

RecordEvents& clsCompany::Events()
{
    return m_record->Events();
}

int clsCompany::OperationMode() const
{
    return m_record->OperationMode();
}

void clsCompany::setOperationMode(int value)
{
    m_record->setOperationMode(value);
}

// The order is the point here: the record gives the company's own year, the remembered values then
// replace it with the working year, and the dates, the settings and the menu build on that.
bool clsCompany::Load1()
{
    clsDataManager& hub = DataManager();
    const QString none;
    m_record->Load1();

    // Nothing is remembered yet when a company is opened for the first time, so the year of the
    // record loaded above becomes the working year. The lines below read the same keys back and
    // would throw without it.
    if (hub.GetEntryConfig(QStringLiteral("FinYearStarting"), none).isEmpty()) {
        hub.SaveEntryConfig(QStringLiteral("FinYearStarting"), none, storedDayText(m_finYearFrom));
        hub.SaveEntryConfig(QStringLiteral("FinYearEnding"), none, storedDayText(m_finYearTo));
        hub.SaveEntryConfig(QStringLiteral("CurrentYear"), none, QString::number(m_finYearFrom.year()));
        RefreshVoucherDates();
    }
    m_finYearFrom = requiredDate(hub.GetEntryConfig(QStringLiteral("FinYearStarting"), none), "FinYearStarting");
    m_finYearTo = requiredDate(hub.GetEntryConfig(QStringLiteral("FinYearEnding"), none), "FinYearEnding");
    m_currentDate = hub.GetEntryConfig(QStringLiteral("CurrentDate"), none);
    m_currentYear = hub.GetEntryConfig(QStringLiteral("CurrentYear"), none);
    // Needs the year and m_currentDate from the lines above, because the current date is checked
    // against that year's limits and its vouchers.
    RefreshVoucherDates();
    if (CurrentYear().isEmpty())
        m_currentYear = QString::number(m_finYearFrom.year());
    // Has to follow m_currentYear, as the freeze date is looked up by the year's code.
    ReadDataFreezeDate();

    // Noted before the objects load. A row changed in between then differs from the noted text and
    // is loaded again later; the other way round, the change would go unseen.
    NoteSettingsRead();
    // Each settings window replaces its object whole, so every one is there to load.
    for (impMaster* settings : std::initializer_list<impMaster*>{m_configGenral.get(), m_configAccount.get(),
                                                                  m_configInventory.get(), m_configSalesTax.get(),
                                                                  m_configExcise.get(), m_configVoucherEntry.get(),
                                                                  m_configInvoice.get()})
        if (settings)
            settings->Load1();
    if (m_configInvLabel) {
        m_configInvLabel->setConfigType(QStringLiteral("InvLabel"));
        m_configInvLabel->Load1();
    }
    // Comes after the settings, since the formats take their wording from the labels and one of
    // them depends on the inventory settings.
    EnsureBarCodeFormats();
    if (OperationMode() != 2)
        CreateFinYearMenu();
    return false;
}

// Makes sure the master table holds the standard bar code format, told by B2 = False, and with
// item serial numbers in use also the serial one, told by B2 = True. Formats already there are
// left alone.
void clsCompany::EnsureBarCodeFormats()
{
    if (!Ado().Connect(2))
        return;
    const std::shared_ptr<dbConnection> db = Ado().GetConnection(2);
    if (!db)
        return;
    const auto insertFormat = [this, &db](bool itemSerial) {
        const QString shade = m_configInvLabel ? m_configInvLabel->Label6() : QStringLiteral("Shade");
        const QString size = m_configInvLabel ? m_configInvLabel->Label7() : QStringLiteral("Size");
        const QString crlf = QStringLiteral("\r\n");
        // The company's own names for the two labels become the placeholders: with "Shade" the
        // first line is <ITEM_NAME>(<Shade>).
        const QString label = QStringLiteral("<ITEM_NAME>(<") + shade + QStringLiteral(">)") + crlf
            + QStringLiteral("MRP : <MRP>     Size : <") + size + QStringLiteral(">") + crlf
            + QStringLiteral("<BARCODE_STRING>") + crlf + QStringLiteral("<COMPANY_NAME>");
        // An empty table gives Null, which counts as 0, so the first code is 1. The number is free
        // only because this runs inside the write transaction begun below.
        const long code = long(db->scalar(QStringLiteral("SELECT MAX(Code) FROM Master")).toLongLong()) + 1;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Insert);
        sql.AddTable(QStringLiteral("Master"));
        sql.AddFields({QStringLiteral("Code"), QStringLiteral("MasterType"), QStringLiteral("Name"),
                       QStringLiteral("CM1"), QStringLiteral("CM2"), QStringLiteral("CM3"), QStringLiteral("CM4"),
                       QStringLiteral("CM5"), QStringLiteral("PrintName"), QStringLiteral("C1"), QStringLiteral("B2"),
                       QStringLiteral("CreatedBy"), QStringLiteral("CreationTime")});
        if (itemSerial)
            sql.AddValues({qlonglong(code), 61, QStringLiteral("ItemSerial"), 10, 0, 0, 0, 0,
                           QStringLiteral("<ITEM_SERIAL>"), label, true, m_userMaster.Name1(), auditTime()});
        else
            sql.AddValues({qlonglong(code), 61, QStringLiteral("BarCode"), 14, 4, 3, 2, 5,
                           QStringLiteral("<ITEM_NAME><") + shade + QStringLiteral("><") + size
                               + QStringLiteral("><MRP>"),
                           label, false, m_userMaster.Name1(), auditTime()});
        return Ado().Execute(Ado().MySQL());
    };
    try {
        // Several copies may open a new company at once: the look and the insert are one write
        // transaction, so a copy finds the row another copy has just written instead of adding
        // its own under the same code.
        dbGroupTransaction group(*db);
        // Read on the connection itself: formats that cannot be read (a damaged table) throw,
        // and are never taken for none and made again.
        const auto formats = [&db](bool itemSerial) {
            return db->scalar(itemSerial ? QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61 AND B2 = True")
                                         : QStringLiteral("SELECT COUNT(*) FROM Master WHERE MasterType = 61 AND B2 = False"))
                .toLongLong();
        };
        // Starts as true so that finding both formats present counts as success; after a failed
        // insert the second is not tried and nothing is committed.
        bool written = true;
        if (formats(false) == 0)
            written = insertFormat(false);
        // The serial format is not even looked for while item serial numbers are off; it is added
        // at the first open after they are switched on.
        if (written && m_configInventory && m_configInventory->ItemSerailNumber() && formats(true) == 0)
            written = insertFormat(true);
        if (written)
            group.commit();
    } catch (...) {
        // Another copy kept the lock (doing this same work as it opens the company): the formats
        // are looked for again at the next open.
        if (clsError::PendingNumber(std::current_exception()) != dvErr::LockConflict)
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("EnsureBarCodeFormats"));
    }
}

// Reads the name from the database in a given folder over a connection of its own, so the open
// company is not touched. A folder without a company gives an empty text, and so does an error,
// after it has been reported.
QString clsCompany::GetCompanyName(const QString& strDataPath)
{
    try {
        const clsCompanyLocation location = clsCompanyLocation::OfFolder(strDataPath);
        if (!location.Exists())
            return QString();
        const auto connection = location.OpenForReading();
        const auto rs = connection->query(QStringLiteral("Select COMPANY_NAME from COMPANY_MASTER "));
        QString name;
        if (!rs->isEOF())
            name = text(rs, QStringLiteral("COMPANY_NAME"));
        // The record set is closed before the connection it reads from.
        rs->Close();
        connection->close();
        return name;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("GetCompanyName"));
    }
    return QString();
}

QString clsCompany::GetCompanyName1(const QString& strDataPath)
{
    return GetCompanyName(strDataPath);
}

// ---- financial years ---------------------------------------------------------------------

bool clsCompany::AddFinYear(dbConnection& db, long yearCode, const QDate& from, const QDate& to)
{
    // A year is added once: the data-freeze date is kept per year code.
    if (db.scalar(QStringLiteral("SELECT Count(*) FROM FinYear WHERE YearCode = ?"), {qlonglong(yearCode)})
            .toLongLong() > 0)
        return false;
    // Max gives Null on an empty table, which counts as 0, so the first year gets code 1. This
    // code is only a running number; the year itself is YearCode.
    const qlonglong code = db.scalar(QStringLiteral("SELECT Max(Code) FROM FinYear")).toLongLong() + 1;
    db.execute(QStringLiteral("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES (?, ?, ?, ?)"),
               {code, qlonglong(yearCode), dateValue(from), dateValue(to)});
    return true;
}

// False covers a year that was there already as well as a lock that did not clear or an error, so
// it does not always mean that something went wrong.
bool clsCompany::CrateFinYearDetail(long yearCode, const QDate& from, const QDate& to)
{
    try {
        if (!Ado().Connect(2) || !Ado().GetConnection(2))
            return false;
        dbConnection& db = *Ado().GetConnection(2);
        bool added = false;
        // Another copy saving meanwhile: nothing was added, and Retry tries again.
        if (!clsError::RetryOnLock([&] {
                // The result is kept in `added`, and the lambda returns true either way: a year
                // that exists already is an answer, not a reason to try again.
                added = AddFinYear(db, yearCode, from, to);
                return true;
            }))
            return false;
        return added;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("CrateFinYearDetail"));
    }
    return false;
}

// Works out the dates for a year without storing them or changing the members that hold them, so a
// caller can store them first and take them over once that has worked. The text members are for
// the screen, and the stored ones are what goes into the remembered values.
clsCompany::VoucherDates clsCompany::ReadVoucherDates(const QDate& from, const QDate& to)
{
    VoucherDates dates;
    QDate last;
    // Marked before the query, so that a voucher saved meanwhile is not counted as already read.
    m_voucherDatesRead.Seen();
    if (Ado().Connect(2) && from.isValid() && to.isValid()) {
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("Trans1"));
        sql.AddField(QStringLiteral("Max(VchDate)"));
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), from, QString(), clsSmartSQL::OpGreaterEqual);
        // The upper limit is the day after the year's end, left out: for a year to 31/03/2008 the
        // test is before 01/04/2008, so a voucher of the last day with a time of day still counts.
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), to.addDays(1), QString(), clsSmartSQL::OpLess);
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (!Ado().EmptyRS(rs))
            last = toDate(rs->Value(0));
    }
    const QString lastText = last.isValid() ? dayText(last) : QString();
    dates.storedLast = storedDayText(last);
    dates.lastVoucherDate = last.isValid() ? LastVoucherDateForm(last) : QString::fromLatin1(NoVoucherEntered);

    // The last voucher's day, or the first day of the year when it has no vouchers.
    const QString fallback = last.isValid() ? lastText : dayText(from);
    dates.currentDate = m_currentDate;
    QDate current = clsCompanyDefaults::ParseDayFirst(dates.currentDate);
    if (dates.currentDate.trimmed().isEmpty() || !current.isValid()) {
        dates.currentDate = fallback;
        dates.storedCurrent = storedDayText(clsCompanyDefaults::ParseDayFirst(fallback));
        current = clsCompanyDefaults::ParseDayFirst(dates.currentDate);
    }
    // A valid date from another year is replaced for use, but storedCurrent is not set here. With
    // the year 2007 and a last voucher of 15/06/2007, a current date of 10/05/2008 becomes
    // 15-06-2007.
    if (current < from || current > to) {
        dates.currentDate = fallback;
        current = clsCompanyDefaults::ParseDayFirst(dates.currentDate);
    }
    // The current date never stays ahead of the last voucher: 20/06/2007 with a last voucher of
    // 15/06/2007 goes back to the 15th, and this one is stored as well.
    if (last.isValid() && current > last) {
        dates.currentDate = lastText;
        dates.storedCurrent = storedDayText(last);
    }
    return dates;
}

// The last voucher date goes in even when empty, so that the date of a former working year does
// not remain. The current date goes in only when ReadVoucherDates chose one to store.
std::vector<clsDataManager::EntryConfigValue> clsCompany::VoucherDates::Remembered() const
{
    std::vector<clsDataManager::EntryConfigValue> values{{QStringLiteral("LastVoucherDate"), QString(), storedLast}};
    if (!storedCurrent.isNull())
        values.push_back({QStringLiteral("CurrentDate"), QString(), storedCurrent});
    return values;
}

namespace {

// The remembered values of the working year, with the dates its vouchers give.
std::vector<clsDataManager::EntryConfigValue> WorkingYearConfig(long year, const QDate& from, const QDate& to,
                                                                const clsCompany::VoucherDates& dates)
{
    // These are the keys Load1 reads back. They are handed over as one list so that the year, its
    // limits and its dates are written together.
    std::vector<clsDataManager::EntryConfigValue> values{
        {QStringLiteral("FinYearStarting"), QString(), storedDayText(from)},
        {QStringLiteral("FinYearEnding"), QString(), storedDayText(to)},
        {QStringLiteral("CurrentYear"), QString(), QString::number(year)}};
    for (const clsDataManager::EntryConfigValue& value : dates.Remembered())
        values.push_back(value);
    return values;
}

} // namespace

void clsCompany::UseVoucherDates(const VoucherDates& dates)
{
    m_lastVoucherDate = dates.lastVoucherDate;
    m_currentDate = dates.currentDate;
}

// Works on the year in m_finYearFrom and m_finYearTo, which must be set before; the same dates are
// stored and then taken over in memory.
void clsCompany::RefreshVoucherDates()
{
    const VoucherDates dates = ReadVoucherDates(m_finYearFrom, m_finYearTo);
    DataManager().SaveEntryConfigs(dates.Remembered());
    UseVoucherDates(dates);
}

void clsCompany::ReadDataFreezeDate()
{
    QDate freeze;
    if (Ado().Connect(2)) {
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("FinYear"));
        sql.AddField(QStringLiteral("DT1"));
        sql.AddWhereClauseSimple(QStringLiteral("YearCode"), CurrentYear().toInt());
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (!Ado().EmptyRS(rs))
            freeze = toDate(rs->Value(QStringLiteral("DT1")));
    }
    m_hasDataFreezeDate = freeze.isValid();
    // Without a stored date the member gets the first day of the year, while the flag keeps
    // IsFrozen from using it.
    m_dataFreezeDate = m_hasDataFreezeDate ? freeze : m_finYearFrom;
}

void clsCompany::CreateFinYearMenu()
{
    try {
        if (!Ado().Connect(2))
            return;
        // With no years stored, the first is worked out from the earliest voucher: one of
        // 20/05/2007 gives the year 2007, from 01/04/2007 to 31/03/2008.
        if (Ado().GetCount(QStringLiteral("FinYear")) == 0) {
            clsSmartSQL& sql = Ado().SmartSQL();
            sql.Reset();
            sql.AddTable(QStringLiteral("Trans1"));
            sql.AddField(QStringLiteral("min(VchDate)"));
            const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
            const QDate first = Ado().EmptyRS(rs) ? QDate() : toDate(rs->Value(0));
            // Without vouchers there is no year to work out; the menu is emptied, and the signal
            // keeps the window from showing an old one.
            if (!first.isValid()) {
                m_yearMenu.Clear();
                emit FinYearMenuChanged();
                return;
            }
            const int yearCode = FinancialYearStart(first).year();
            CrateFinYearDetail(yearCode, QDate(yearCode, 4, 1), QDate(yearCode + 1, 3, 31));
        }
        clsSmartSQL& sql = Ado().SmartSQL();
        // The builder may still hold the voucher query from above, which would otherwise run into
        // this statement.
        sql.Reset();
        sql.AddTable(QStringLiteral("FinYear"));
        sql.AddFields({QStringLiteral("Code"), QStringLiteral("YearCode"), QStringLiteral("FinYearFrom"),
                       QStringLiteral("FinYearTo")});
        sql.AddOrderClause(QStringLiteral("Code"));
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        std::vector<clsFinYearMenu::Year> years;
        if (!Ado().EmptyRS(rs))
            for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
                years.push_back({rs->Value(QStringLiteral("YearCode")).toInt(),
                                 toDate(rs->Value(QStringLiteral("FinYearFrom"))),
                                 toDate(rs->Value(QStringLiteral("FinYearTo")))});
        m_yearMenu.Build(years, CurrentYear().toInt());
        emit FinYearMenuChanged();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("CreateFinYearMenu"));
    }
}

// Takes over a year that has already been stored. The year's code and first day have to be set
// before the freeze date is read, which uses both, and the signals come last so that their
// receivers find the new year complete.
void clsCompany::UseWorkingYear(long year, const QDate& from, const QDate& to, const VoucherDates& dates)
{
    m_finYearFrom = from;
    m_finYearTo = to;
    m_currentYear = QString::number(year);
    UseVoucherDates(dates);
    // The freeze date belongs to the year: the old year's date would freeze the wrong vouchers.
    ReadDataFreezeDate();
    m_yearMenu.ShowWorkingYear(int(year));
    emit WorkingYearChanged();
    emit FinYearMenuChanged();
}

// Moves only to a year that has a row in FinYear with both its dates. On any other outcome it
// gives false before the members are touched, so the company stays in the year it was in.
bool clsCompany::ChangeFinYearTo(long lngChangeYear)
{
    try {
        if (!Ado().Connect(2))
            return false;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("FinYear"));
        sql.AddFields({QStringLiteral("FinYearFrom"), QStringLiteral("FinYearTo")});
        sql.AddWhereClauseSimple(QStringLiteral("YearCode"), qlonglong(lngChangeYear));
        const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
        if (Ado().EmptyRS(rs))
            return false;
        const QDate from = toDate(rs->Value(QStringLiteral("FinYearFrom")));
        const QDate to = toDate(rs->Value(QStringLiteral("FinYearTo")));
        if (!from.isValid() || !to.isValid())
            return false;
        // The remembered working year changes whole, or the year stays as it was.
        const VoucherDates dates = ReadVoucherDates(from, to);
        if (!DataManager().SaveEntryConfigs(WorkingYearConfig(lngChangeYear, from, to, dates)))
            return false;
        UseWorkingYear(lngChangeYear, from, to, dates);
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("ChangeFinYearTo"));
    }
    return false;
}

bool clsCompany::CreateNewFinYear(long lngChangeYear)
{
    try {
        const int year = int(lngChangeYear);
        // The year 2008 runs from 01/04/2008 to 31/03/2009.
        const QDate from(year, 4, 1);
        const QDate to(year + 1, 3, 31);
        // Tested before the question, so that the user is not asked about a year that exists
        // already.
        if (!Ado().Connect(2) ||
            Ado().GetCount(QStringLiteral("FinYear"), QStringLiteral("YearCode = %1").arg(year)) > 0)
            return false;
        clsDataManager& hub = DataManager();
        const int answer = hub.Information().Message(QStringLiteral("Closing Balance Carry Forward to Next Year ???"),
                                                     clsInformation::IconQuestion, clsInformation::StyleYesNo);
        // The year, its books and the working year are one change: a year end that fails or is
        // cancelled leaves the years and the working year as they were.
        VoucherDates dates;
        // The callback writes through the connection it is handed, so that its rows belong to the
        // same change as the books. `dates` is filled inside and used again after the change is
        // made, so memory gets the very dates that were stored.
        const bool made = hub.CreateNewYearBooks(year, answer == 0, true, [&](dbConnection& db) {
            // The year was absent at the test above, but another computer may have added it since.
            // Throwing, rather than going on, gives up the whole change.
            if (!AddFinYear(db, year, from, to))
                throw dvError(dvErr::InvalidProcedureCall,
                              QStringLiteral("The year %1 was added meanwhile").arg(year), kModule);
            dates = ReadVoucherDates(from, to);
            clsDataManager::WriteEntryConfigs(db, WorkingYearConfig(year, from, to, dates));
        });
        // Neither the menu nor the working year has been touched yet, so there is nothing to put
        // back.
        if (!made)
            return false;
        // Added before UseWorkingYear, which marks the working year in the menu and needs to find
        // it there.
        m_yearMenu.AddYear(year);
        UseWorkingYear(year, from, to, dates);
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("CreateNewFinYear"));
    }
    return false;
}

// The date goes into the row of the current working year and into memory only after it was
// written. An invalid date is refused, so this method cannot take a freeze date away.
bool clsCompany::SaveDataFreezeDate(const QDate& date)
{
    if (!date.isValid())
        return false;
    const bool written = DataManager().Update(QStringLiteral("FinYear"), QStringLiteral("DT1"), date,
                                              QStringLiteral("YearCode = %1").arg(CurrentYear().toInt()));
    if (written) {
        m_dataFreezeDate = date;
        m_hasDataFreezeDate = true;
    }
    return written;
}

// ---- users and login ---------------------------------------------------------------------

dbConnection& clsCompany::UsersConnection()
{
    // Throws instead of returning nothing, with the reason the connection failed where there is
    // one. The counts below can then not mistake an unreachable database for one without users.
    if (!Ado().Connect(2) || !Ado().GetConnection(2))
        throw dvError(Ado().ConnectErrorNumber() ? Ado().ConnectErrorNumber() : dvErr::ObjectNotSet,
                      Ado().ConnectErrorText().isEmpty() ? QStringLiteral("The company database is not connected.")
                                                         : Ado().ConnectErrorText(),
                      QString::fromLatin1(kModule));
    return *Ado().GetConnection(2);
}

qint64 clsCompany::UserCount()
{
    // Read on the connection itself: the wrapper's count gives 0 for a table it could not read,
    // and a damaged user table taken for an empty one would offer to make a new super user.
    return UsersConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER")).toLongLong();
}

bool clsCompany::HasUsers()
{
    return UserCount() > 0;
}

bool clsCompany::HasSuperUser()
{
    return UsersConnection()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER WHERE CM1 = ?"), {clsUserMaster::SuperUser})
               .toLongLong() > 0;
}

// Applies only while the company has no super user and somebody is logged in; otherwise it gives
// false and changes nothing.
bool clsCompany::MakeLoggedInUserSuperUser()
{
    try {
        if (!Ado().Connect(2) || m_userMaster.Name1().isEmpty() || m_userMaster.Code() <= 0 || HasSuperUser())
            return false;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("CM1")});
        sql.AddValues({clsUserMaster::SuperUser});
        sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(m_userMaster.Code()));
        // An update that matches no row can still count as done, for instance when the user was
        // deleted meanwhile. Looking for a super user again shows whether the change took hold.
        if (!Ado().Execute(Ado().MySQL()) || !HasSuperUser())
            return false;
        m_userMaster.setUserType(QString::number(clsUserMaster::SuperUser));
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("MakeLoggedInUserSuperUser"));
    }
    return false;
}

// On a match it fills m_userMaster and the administrator password, which the password checks,
// ClerkKey and the login record work from. Without a match the user already held is left as is.
bool clsCompany::EnterUserLogin(const QString& strUserName, const QString& strPassword)
{
    if (!Ado().Connect(2))
        return false;
    // A table that cannot be read throws: it is reported as damage, never as a wrong password.
    const auto user =
        modUserLogin::Match(UsersConnection().query(modUserLogin::UsersStatement()), strUserName, strPassword);
    if (!user)
        return false;
    m_userMaster.setName1(user->name);
    m_userMaster.setPassword(user->password);
    m_userMaster.setCode(user->code);
    m_userMaster.setModifyPassword(user->modifyPassword);
    m_userMaster.setDeletePassword(user->deletePassword);
    m_userMaster.setUserType(QString::number(user->userType));
    m_adminPassword = user->adminPassword;
    return true;
}

bool clsCompany::CreateNewUser(const QString& strUserName, const QString& strPassword)
{
    try {
        if (strUserName.trimmed().isEmpty() || strPassword.isEmpty())
            return false;
        if (!Ado().Connect(2))
            return false;
        // Only the company's first user is made here, and it is the super user: into a table
        // read as empty, never into one that could not be read.
        if (UserCount() > 0)
            return false;
        // The table has just been found empty, so the first code is free.
        const long code = 1;
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Insert);
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("USER_CODE"), QStringLiteral("USER_NAME"), QStringLiteral("USER_PASSWORD"),
                       QStringLiteral("CM1")});
        // The password is stored as its hash and never as typed. The new user is not logged in by
        // this; EnterUserLogin does that.
        sql.AddValues({qlonglong(code), strUserName, HashPassword(strPassword), clsUserMaster::SuperUser});
        return Ado().Execute(Ado().MySQL());
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("CreateNewUser"));
    }
    return false;
}

bool clsCompany::UpdateUser(const QString& strOldUserName, const QString& strNewUserName,
                            const QString& strPassword)
{
    // The row is found by the code of the logged-in user, so the old name is not needed and only
    // one's own login can be changed here.
    Q_UNUSED(strOldUserName);
    try {
        if (!Ado().Connect(2))
            return false;
        const long code = m_userMaster.Code();
        if (code <= 0 || strNewUserName.trimmed().isEmpty())
            return false;
        // Passes the user's own code along with the new name; any answer but 0 stops the change
        // before something is written.
        if (m_userMaster.ValidMasterName(strNewUserName, code) != 0)
            return false;
        const QString stored = HashPassword(strPassword);
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(QStringLiteral("USER_MASTER"));
        sql.AddFields({QStringLiteral("USER_NAME"), QStringLiteral("USER_PASSWORD")});
        sql.AddValues({strNewUserName, stored});
        sql.AddWhereClauseSimple(QStringLiteral("USER_CODE"), qlonglong(code));
        return Ado().Execute(Ado().MySQL());
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("UpdateUser"));
    }
    return false;
}

// LOGIN adds a row for the session and LOGOUT writes the time into that same row, found by
// m_sessionID. The flag may come in any letter case, and one that is neither gives false.
bool clsCompany::UpdateUserLogIn(const QString& strFlag)
{
    try {
        const QString flag = strFlag.toUpper();
        if (!Ado().Connect(2))
            return false;
        const QDateTime now = QDateTime::currentDateTime();
        // Rebuilt from hours, minutes and seconds to drop the milliseconds.
        const QDateTime stamp(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        clsSmartSQL& sql = Ado().SmartSQL();
        sql.Reset();
        sql.AddTable(QStringLiteral("Login"));
        if (flag == QLatin1String("LOGIN")) {
            // One above the largest code, and kept in memory because LOGOUT has no other way to
            // find the row again.
            m_sessionID = Ado().GetMax(QStringLiteral("Login"), QStringLiteral("Code")) + 1;
            sql.setStatementType(clsSmartSQL::Insert);
            sql.AddFields({QStringLiteral("Code"), QStringLiteral("UserID"), QStringLiteral("S1"),
                           QStringLiteral("S2"), QStringLiteral("DT1")});
            sql.AddValues({qlonglong(m_sessionID), qlonglong(m_userMaster.Code()), m_userMaster.Name1(),
                           m_currentYear, stamp});
            return Ado().Execute(Ado().MySQL());
        }
        if (flag == QLatin1String("LOGOUT")) {
            // Without a session there is no row to end. The builder is cleared first, as the table
            // was already added to it.
            if (m_sessionID == 0) {
                sql.Reset();
                return false;
            }
            sql.setStatementType(clsSmartSQL::Update);
            sql.AddField(QStringLiteral("DT2"));
            sql.AddValue(stamp);
            sql.AddWhereClauseSimple(QStringLiteral("Code"), qlonglong(m_sessionID));
            const bool done = Ado().Execute(Ado().MySQL());
            // Cleared even when the update failed, so a second LOGOUT writes nothing.
            m_sessionID = 0;
            return done;
        }
        // The flag was neither of the two; the table added above is not left in the shared
        // builder.
        sql.Reset();
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("UpdateUserLogIn"));
    }
    return false;
}

namespace {

// This computer among the shop's, as its program folder names it: made once at random and kept
// in the settings file ("ComputerId"), so that two computers on one company never share it
// (two copies of the program on one computer do: they are one computer). Empty when the
// settings file cannot keep it.
QString ThisComputer()
{
    // Kept for the life of the program, so the settings file is not read at every call.
    static QHash<QString, QString> known; // by program folder
    const QString folder = ProgramFolder::path();
    if (const auto found = known.constFind(folder); found != known.cend())
        return *found;
    QString id = modGloble::GetSetting1(QStringLiteral("ComputerId"), QString());
    if (id.isEmpty()) {
        // Twelve of the 32 hex digits are kept. The id is then read back from the file and not
        // used directly: one that could not be stored would differ at every start.
        modGloble::UpdateSetting(QStringLiteral("ComputerId"), QString(),
                                 QUuid::createUuid().toString(QUuid::Id128).left(12));
        id = modGloble::GetSetting1(QStringLiteral("ComputerId"), QString());
    }
    // An empty id is not kept here, so the next call tries the settings file again.
    if (!id.isEmpty())
        known.insert(folder, id);
    return id;
}

} // namespace

// User 3 on a computer with an id gives "User 3 at " and the id, or just "User 3" without one.
// With nobody logged in the key is empty, which is the key of the entry shared by all.
QString clsCompany::ClerkKey() const
{
    if (m_userMaster.Code() == 0)
        return QString();
    const QString computer = ThisComputer();
    return QStringLiteral("User %1").arg(m_userMaster.Code()) +
           (computer.isEmpty() ? QString() : QStringLiteral(" at ") + computer);
}

// The clerk's own entry comes first; when it is missing or blank, the shared entry under the empty
// key answers.
QString clsCompany::LastTypeSaved(const QString& kind) const
{
    clsDataManager& hub = DataManager();
    const QString clerk = ClerkKey();
    if (!clerk.isEmpty())
        if (const QString stored = hub.GetEntryConfig(kind, clerk); !stored.trimmed().isEmpty())
            return stored;
    return hub.GetEntryConfig(kind, QString());
}

// Only builds the entry, under the key LastTypeSaved looks at first; the caller has to write it.
// Without an open company it belongs to the shared entry.
clsDataManager::EntryConfigValue clsCompany::RememberTypeSaved(const QString& kind, int type)
{
    const clsCompany* company = OpenCompany();
    return {kind, company ? company->ClerkKey() : QString(), QString::number(type)};
}

void clsCompany::ForgetLogin()
{
    // The session is ended first, while the company is still as the user left it; UpdateUserLogIn
    // also resets the session number.
    if (m_sessionID != 0)
        UpdateUserLogIn(QStringLiteral("LOGOUT"));
    m_userMaster.Clear();
    m_adminPassword.clear();
    m_name.clear();
    setOperationMode(0);
}

// Compares with the passwords EnterUserLogin put into m_userMaster and does not read the database
// again. An empty entry never matches, even where no password is set.
bool clsCompany::VerifyUserPassword(const QString& strTyped, PasswordKind kind) const
{
    if (strTyped.isEmpty())
        return false;
    switch (kind) {
    case ModifyPasswordKind:
        return PasswordMatches(strTyped, m_userMaster.ModifyPassword());
    case DeletePasswordKind:
        return PasswordMatches(strTyped, m_userMaster.DeletePassword());
    case LoginPasswordKind:
        return PasswordMatches(strTyped, m_userMaster.Password());
    }
    return false;
}

// With several super users the one with the lowest code is taken. No connection and no super user
// both give an empty text.
QString clsCompany::SuperUserStoredPassword()
{
    if (!Ado().Connect(2))
        return QString();
    clsSmartSQL& sql = Ado().SmartSQL();
    sql.Reset();
    sql.AddTable(QStringLiteral("USER_MASTER"));
    sql.AddField(QStringLiteral("USER_PASSWORD"));
    sql.AddWhereClauseSimple(QStringLiteral("CM1"), clsUserMaster::SuperUser);
    sql.AddOrderClause(QStringLiteral("USER_CODE"));
    const auto rs = Ado().GetRS(Ado().MySQL(), 1, 3, true, 2);
    return Ado().EmptyRS(rs) ? QString() : text(rs, QStringLiteral("USER_PASSWORD"));
}

bool clsCompany::VerifySuperUserPassword(const QString& strTyped)
{
    try {
        if (strTyped.isEmpty())
            return false;
        const QString stored = SuperUserStoredPassword();
        // An empty stored text means that there is no super user to compare with, and that must
        // count as a refusal and not reach the comparison.
        return !stored.isEmpty() && PasswordMatches(strTyped, stored);
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("VerifySuperUserPassword"));
    }
    return false;
}
