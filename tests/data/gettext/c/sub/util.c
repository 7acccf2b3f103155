/*
 * Returns the string "Utility" translated through a gettext lookup.
 */
#include <libintl.h>

const char *Name(void)
{
    return gettext("Utility");
}
