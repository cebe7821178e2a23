#!/usr/bin/env bash
# The content the writers under tools/ generate (behaviour graphs, templates, scenes, interface
# panels) must be what they write today. This fails when a generated file was edited by hand,
# or a writer's tables or the game's enumerations changed without running it again: the graphs
# carry enemy kind and sound numbers read from game/**/EnemyType.h and SoundType.h, so a
# renumbered value shows up here (content_data_current.sh does the same for content/Data).
# Every writer that runs through emberdeep_tools.run has --check; they run from another folder,
# as anyone may run them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
writers=$(cd "$root" && grep -l '^    run(main)$' tools/*/*.py)
[ -n "$writers" ] || { echo "no writers found under $root/tools" >&2; exit 1; }
elsewhere="$(mktemp -d)"
trap 'rm -rf "$elsewhere"' EXIT
status=0
for writer in $writers; do
  if ! (cd "$elsewhere" && python3 "$root/$writer" --check); then
    echo "$writer: its files are not current; run python3 $writer" >&2
    status=1
  fi
done
exit $status
