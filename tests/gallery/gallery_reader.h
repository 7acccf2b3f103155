// The window as a screen reader reads it, through Qt's accessibility interfaces: one object says it
// has the focus, the control the keys reach; each row of page tabs says which page shows, by one
// selected tab; no control is heard again inside itself under its own name; every list and tab bar
// is named (a combo box's dropped-down list too); no menu item is named with the key its caption
// shows after its words.
#pragma once
#include "gallery/gallery_rules.h"

namespace Gallery {
QList<TFinding> Inspect_Reader(QWidget *Window);
}
