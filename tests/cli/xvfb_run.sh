#!/usr/bin/env bash
# xvfb-run with a free display number, for the window tests. xvfb-run -a alone starts every
# search at display 99, so window tests started together race for the same number and one X
# server fails to start; starting each search at a number of its own (from the process id)
# keeps them apart.
exec xvfb-run -a -n $((100 + $$ % 800)) "$@"
