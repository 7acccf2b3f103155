// Where a shown window's labels start and which way they read: a label's text keeps room from the
// edge of its window or pane, and in a right-to-left window a label with right-to-left letters
// reads right to left.
#pragma once
#include "gallery/gallery_rules.h"

namespace Gallery {
QList<TFinding> Inspect_Labels(QWidget *Window);
}
