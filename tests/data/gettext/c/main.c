#include <libintl.h>
#include <stdio.h>
#define _(s) gettext(s)

int main(int n)
{
    /* TRANSLATORS: greeting shown at start */
    puts(_("Hello, world"));
    printf(ngettext("%d file", "%d files", n), n);
    puts(pgettext("menu", "Open"));
    return 0;
}
