// The titles and cells of a shown window's grids and lists, judged on their drawing: each text is
// drawn whole inside its cell, or shortened with "…" and shown whole in the cell's tip.
#pragma once
#include "gallery/gallery_rules.h"

namespace Gallery {
QList<TFinding> Inspect_Cells(QWidget *Window);
}
