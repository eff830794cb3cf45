#pragma once
#include <QString>

// How the messages call the masters of each kind.
namespace modMasterWords
{
// A master of the kind (Master.MasterType) in a sentence: "account", "item group", "unit";
// "master" for a kind without a word of its own.
QString KindWord(int masterType);
} // namespace modMasterWords
