// Present bodies of the entry display, translation storing, saving, bookmarks and translation memory
// routines that the opening, filling and lifecycle code calls: enough for a catalog to be opened,
// looked at, saved under its name or a new one, and reloaded.
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QFileInfo>
