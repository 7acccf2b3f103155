from gettext import gettext as _, ngettext, pgettext

# TRANSLATORS: window title
print(_("Python window"))
print(ngettext("one apple", "%d apples", 3))
print(pgettext("verb", "Save"))
