#pragma once

// The question a window asks before the user closes it while an entry may be unsaved.
namespace modQuitQuestion {

// Asks "Do You Want Quit Now ???"; true when the user answered No and the window stays open.
bool Declined();

} // namespace modQuitQuestion
