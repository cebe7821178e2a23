#!/usr/bin/env bash
# The data files under content/Data are written by tools/content/make_data.py; this fails when
# someone edited a generated file by hand or changed the tables without rewriting the files.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tools/content/make_data.py --check
