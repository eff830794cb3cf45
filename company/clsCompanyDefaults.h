#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// Every row a new company starts with, in the order of writing, with the stage texts and
// busy-indicator steps between them. Pure data: the rows are written by modCreateCompany.
class clsCompanyDefaults
{
public:
    struct Item
    {
        enum Kind {
            Stage, // raise the stage text and advance the busy indicator
            Step,  // advance the busy indicator
            Row    // insert one row
        };
        Kind kind = Row;
        QString text; // Stage
        QString table;
        QStringList columns;
        QVariantList values;
        // An unchecked row may fail without stopping the creation.
        bool checked = true;
    };

    // The two dates as the new-company window gives them (day first). Refuses (dvError) a
    // year start that is not a date.
    clsCompanyDefaults(const QString& strFinYearFrom, const QString& strBooksConmmingFrom, int salesAccount,
                       int purchaseAccount);

    // Everything up to the settings rows and employee groups (address rows and opening
    // balances need the database and come after).
    const std::vector<Item>& Items() const { return m_items; }
    // The opening-balance rows of the default masters.
    std::vector<Item> OpeningBalances() const;

    // A day-first date text ("dd/mm/yyyy", "dd-mm-yyyy", "d.m.yyyy"); invalid when it is none.
    static QDate ParseDayFirst(const QString& text);
    const QDate& YearStart() const { return m_yearStart; }

private:
    void stage(const QString& text);
    void step();
    void row(const QString& table, QStringList columns, QVariantList values, bool checked = true);

    void accountGroups();
    void accounts();
    void billSundries();
    void forms();
    void units();
    void voucherTypes();
    void voucherSeries();
    void transactionTypes(int salesAccount, int purchaseAccount);
    void entryConfig();
    void companyConfig();
    void employeeGroups();

    QString m_yearStartText;
    QString m_booksText;
    QDate m_yearStart;
    std::vector<Item> m_items;
};
