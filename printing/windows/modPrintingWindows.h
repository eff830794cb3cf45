#pragma once

// The print windows as the rest of the program reaches them: the preview, the print settings
// and the report print options are registered with the window opener by name, and the
// preview becomes the page-printer mode of modRegister::PrintFileToPrinter.
namespace modPrintingWindows {

void Register();

} // namespace modPrintingWindows
