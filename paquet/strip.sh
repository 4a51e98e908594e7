#!/bin/sh
# The package's strip, as Debian's dh_strip does it for programs: symbols
# and the compiler's .comment notes go.
exec strip --remove-section=.comment --remove-section=.note "$@"
