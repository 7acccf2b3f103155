// Keys held with Ctrl or Alt are commands (Alt+Z, Ctrl+Alt+T), never typing: the text the window
// system gives such a key ("z") is taken from it before an editor sees it, wherever the caret was
// left. The editor still gets the key for its own commands (Ctrl+C, Ctrl+Z) and shortcuts still run.
#pragma once

class QWidget;

namespace Controls {
// Installs the one filter on Editor; safe to call more than once.
void Keep_Command_Keys_Out(QWidget *Editor);
}  // namespace Controls
