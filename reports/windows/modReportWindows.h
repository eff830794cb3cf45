#pragma once

// Registers the report windows with the window opener under their names.
namespace modReportWindows {

void Register();

} // namespace modReportWindows
