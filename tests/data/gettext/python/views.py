from django.utils.translation import (
    gettext_lazy, gettext_noop, ngettext_lazy, npgettext_lazy, pgettext_lazy)

TITLE = gettext_lazy("Lazy title")
ITEMS = ngettext_lazy("%d lazy item", "%d lazy items", "count")
ARCHIVE = pgettext_lazy("verb", "Archive")
MONTHS = npgettext_lazy("calendar", "%d month", "%d months", "count")
STATES = [gettext_noop("Draft"), gettext_noop("Published")]
