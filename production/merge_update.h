// The "Start update" command of the update window: asks for the result name and options, builds
// the updated catalog from the comparison, saves it beside the base catalog and opens it.
#pragma once

class QWidget;

// True when the update ran (the result was saved or its save failed and was reported); False when
// nothing changed (no reference, a cancelled dialog, a refused name, an existing file of that name
// that the user keeps, or Cancel in the save question of the open catalog).
bool Start_Update(QWidget *Window);
