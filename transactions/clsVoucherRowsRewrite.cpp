#include "clsVoucherRowsRewrite.h"

#include "db/dbStoredRows.h"

using modVoucherPosting::ColumnValues;

std::unique_ptr<clsVoucherRowsRewrite> clsVoucherRowsRewrite::Start(dbConnection& db, long code)
{
    // A line is its voucher's rows of one kind and serial number.
    std::unique_ptr<dbStoredRows> rows = dbStoredRows::Watch(
        db, QStringLiteral("Trans2"), QStringLiteral("VchCode"), code, {"RecType", "SrNumber"});
    if (!rows)
        return nullptr;
    return std::unique_ptr<clsVoucherRowsRewrite>(new clsVoucherRowsRewrite(db, code, std::move(rows)));
}

clsVoucherRowsRewrite::clsVoucherRowsRewrite(dbConnection& db, long code, std::unique_ptr<dbStoredRows> rows)
    : m_db(db), m_code(code), m_rows(std::move(rows))
{}

clsVoucherRowsRewrite::~clsVoucherRowsRewrite() = default;

bool clsVoucherRowsRewrite::Holds(const ColumnValues& values) const
{
    for (const auto& [name, value] : values)
        if (QLatin1String(name).compare(QLatin1String("VchCode"), Qt::CaseInsensitive) == 0)
            return value.toLongLong() == m_code;
    return false;
}

void clsVoucherRowsRewrite::Write(const ColumnValues& values)
{
    // Written at once, so that a row the table refuses fails the record that writes it.
    if (!m_rows->Take(values))
        modVoucherPosting::InsertRowNow(m_db, "Trans2", values);
}

void clsVoucherRowsRewrite::Apply()
{
    // A record that replaces its own rows with a statement of its own (the carrier lines) has
    // deleted some of them already.
    m_rows->DeleteLeft();
}
