// The window tried by keys, as a keyboard user and a screen reader meet it: the page keys switch the
// pages from every kind of control on a page, Tab brings every part of a page that scrolls into
// view, and a grid's cell editor, opened by F2, is named.
// Each check leaves the window as it found it.
#pragma once
#include "gallery/gallery_rules.h"

namespace Gallery {
QList<TFinding> Inspect_Keys(QWidget *Window);
}
