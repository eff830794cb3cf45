#pragma once

// The windows of the utilities and what they lend to windows below them.
namespace modToolsWindows {

// Registers the utility windows by name and gives the company restore window the Tally
// imports it runs.
void Register();

} // namespace modToolsWindows
