// The accelerator marks of a shown window's captions, judged on their drawing: each caption drawn
// with its mark shows the same letter shapes as drawn without it.
#pragma once
#include "gallery/gallery_rules.h"

namespace Gallery {
QList<TFinding> Inspect_Marks(QWidget *Window);
}
