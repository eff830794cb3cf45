#pragma once

class QWidget;

// The one look of every window: text boxes white in Courier New 10 (numbers right-aligned),
// labels by their tag (form heading, heading, footer, bar, or plain bold Trebuchet MS),
// grids in Courier New 10 with the program's colours and whole-row selection, option buttons
// bold. Other controls, and labels with other tags, keep their design. It also forgets the
// pending Esc. A window calls it while it loads, before its own captions and sizes.
namespace modGloble {

void ApplyFormAppearance(QWidget* form);

} // namespace modGloble
