#pragma once
#include <QDate>
#include <QString>
#include <vector>

// The items of the main window's "Change Financial Year" menu, kept by the company object and
// drawn by the main window: item 0 "None", then for each year of the company an item
// "From dd-mm-yyyy to dd-mm-yyyy" tagged with its year code and a separator with the same
// tag, and last "New Year From dd-mm-yyyy" tagged "NEW_" and that day's year. The working
// year's items are hidden.
class clsFinYearMenu
{
public:
    struct Item
    {
        QString caption;
        QString tag;
        bool visible = true;
        bool isSeparator() const { return caption == QLatin1String("-"); }
    };
    struct Year
    {
        int yearCode = 0;
        QDate from;
        QDate to;
    };

    clsFinYearMenu();

    // Back to the single item "None".
    void Clear();
    // The items of the company's years (in the order given) with the working year hidden.
    // No years: only "None" stays.
    void Build(const std::vector<Year>& years, int currentYear);
    // Hides the working year's items and shows every other.
    void ShowWorkingYear(int currentYear);
    // The "New Year From" item becomes the year yearCode, followed by its separator and a new
    // "New Year From" item for the year after.
    void AddYear(int yearCode);

    const std::vector<Item>& Items() const { return m_items; }
    // House-Keeping's "Balance C/F to Next Year" (and its separator): shown only while the
    // year after the working year exists.
    bool BalanceCarryForwardVisible() const { return m_balanceCarryForward; }

    // The tag of a "New Year From" item; 0 when the tag is not one.
    static int NewYearOfTag(const QString& tag);
    static QString YearCaption(const QDate& from, const QDate& to);

private:
    void appendNewYearItem(const QDate& day);

    std::vector<Item> m_items;
    bool m_balanceCarryForward = false;
};
