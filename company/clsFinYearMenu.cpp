/*
 * Keeps the menu as one flat list in which position matters: the placeholder stays first and the
 * new-year item last, with caption and separator pairs between them. Build lays out the whole
 * list, AddYear extends it at the end, and ShowWorkingYear changes only visibility, finding the
 * year by its tag.
 */
#include "clsFinYearMenu.h"
#include "db/dbValue.h"

namespace {

const QString kNewTag = QStringLiteral("NEW_");

QString dayText(const QDate& day)
{
    return dbValue::shownText(day);
}

} // namespace

clsFinYearMenu::clsFinYearMenu()
{
    Clear();
}

void clsFinYearMenu::Clear()
{
    // Item 0 exists from here on, so Build and AddYear can call front() without a check.
    m_items.assign(1, Item{QStringLiteral("None"), QString(), true});
    m_balanceCarryForward = false;
}

QString clsFinYearMenu::YearCaption(const QDate& from, const QDate& to)
{
    return QStringLiteral("From ") + dayText(from) + QStringLiteral(" to ") + dayText(to);
}

int clsFinYearMenu::NewYearOfTag(const QString& tag)
{
    if (!tag.startsWith(kNewTag))
        return 0;
    // "NEW_2026" gives 2026; a rest that is no number gives 0, the same as a foreign tag.
    return tag.mid(kNewTag.size()).toInt();
}

void clsFinYearMenu::appendNewYearItem(const QDate& day)
{
    m_items.push_back(Item{QStringLiteral("New Year From ") + dayText(day), kNewTag + QString::number(day.year()),
                           true});
}

void clsFinYearMenu::Build(const std::vector<Year>& years, int currentYear)
{
    Clear();
    if (years.empty())
        return;
    QDate lastDay;
    for (const Year& year : years) {
        const QString tag = QString::number(year.yearCode);
        const bool visible = year.yearCode != currentYear;
        m_items.push_back(Item{YearCaption(year.from, year.to), tag, visible});
        m_items.push_back(Item{QStringLiteral("-"), tag, visible});
        // The last year given decides the new-year item, so years must come oldest first: an end
        // of 31-03-2026 leads to 01-04-2026 and "NEW_2026".
        lastDay = year.to;
        if (year.yearCode == currentYear + 1)
            m_balanceCarryForward = true;
    }
    appendNewYearItem(lastDay.addDays(1));
    m_items.front().visible = false;
}

void clsFinYearMenu::ShowWorkingYear(int currentYear)
{
    m_balanceCarryForward = false;
    const QString current = QString::number(currentYear);
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        item.visible = item.tag != current;
        // "NEW_2027" does not parse as a number, so the offer of a new year never counts as an
        // existing next year.
        bool isNumber = false;
        if (item.tag.toInt(&isNumber) == currentYear + 1 && isNumber)
            m_balanceCarryForward = true;
    }
}

void clsFinYearMenu::AddYear(int yearCode)
{
    const QDate from(yearCode, 4, 1);
    const QDate to(yearCode + 1, 3, 31);
    const QString tag = QString::number(yearCode);
    // With only "None" present, a blank item is added for the next line to overwrite; otherwise
    // "None" itself would be lost.
    if (m_items.size() <= 1)
        m_items.push_back(Item{});
    // For yearCode 2026 the last item becomes 01-04-2026 to 31-03-2027, and the new offer is
    // tagged "NEW_2027".
    m_items.back() = Item{YearCaption(from, to), tag, true};
    m_items.push_back(Item{QStringLiteral("-"), tag, true});
    appendNewYearItem(to.addDays(1));
    m_items.front().visible = false;
}
