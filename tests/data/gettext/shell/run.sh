#!/bin/sh
. gettext.sh
gettext "Shell says hi"; echo
eval_gettext "Copying \$file"; echo
