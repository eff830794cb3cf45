#pragma once

// The question an entry window asks once the clerk's own save is done.
namespace modPrintQuestion {

// Asks "Do You Want Print Now ???" as the print question after a save: an N or a Y the clerk
// typed ahead answers it, any other key typed ahead waits for the answer (modTypeAhead).
// True when the answer was Yes.
bool WantedAfterSave();

} // namespace modPrintQuestion
