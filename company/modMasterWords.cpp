/*
 * Maps a master type number to the lower-case noun that messages put inside a sentence, with one
 * switch and no state.
 */
#include "modMasterWords.h"

namespace modMasterWords
{

QString KindWord(int masterType)
{
    // The numbers are the ones held in Master.MasterType and run with gaps, so a word may be
    // changed here but its number may not.
    switch (masterType) {
    case 1: return QStringLiteral("account group");
    case 2: return QStringLiteral("account");
    case 5: return QStringLiteral("item group");
    case 6: return QStringLiteral("item");
    case 8: return QStringLiteral("unit");
    case 9: return QStringLiteral("bill sundry");
    case 10: return QStringLiteral("material centre group");
    case 11: return QStringLiteral("material centre");
    case 12: return QStringLiteral("sales tax form");
    case 13: return QStringLiteral("sale type");
    case 14: return QStringLiteral("purchase type");
    case 21: return QStringLiteral("voucher series");
    case 51: return QStringLiteral("size");
    case 52: return QStringLiteral("shade");
    case 53: return QStringLiteral("sole");
    case 101: return QStringLiteral("brand");
    case 102: return QStringLiteral("product type");
    case 103: return QStringLiteral("product style");
    case 104: return QStringLiteral("department");
    case 105: return QStringLiteral("region");
    case 106: return QStringLiteral("employee group");
    case 107: return QStringLiteral("employee");
    case 108: return QStringLiteral("customer category");
    case 109: return QStringLiteral("customer");
    // Numbers in the gaps, such as 3, 7 or 110, end here too, so a message gets a word to print
    // and not a hole.
    default: return QStringLiteral("master");
    }
}

} // namespace modMasterWords
