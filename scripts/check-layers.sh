#!/usr/bin/env bash
# Checks that every project include runs down the floors: each folder may include only the
# folders listed for it below, so the ground (core/) never depends on what stands on it and
# nothing but the tests and benchmarks includes the programs in app/.
# A folder not listed stops the check: give it a floor when you add it.
# Exit 0 when every include is allowed, 1 with one line per include that is not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# folder: the folders its files may include besides their own (shell patterns).
# Listed from the ground up; a folder names only folders listed above it.
allowed='
core/base:
core/jobs:
core/drawing:     core/base
core/tables:      core/base
core/project:     core/base core/tables
core/workspace:   core/base core/tables
core/photo:       core/base
core/ffmpeg_log:
players/swf:      core/base
players:          core/base players/swf
players/audio:    core/base core/ffmpeg_log players
templates:        core/*
assign:           core/* templates
media:            core/* players assign templates
lyrics:           core/* media
effects:          core/*
render/encoder:   core/base core/ffmpeg_log
render/conversion: core/* render/encoder
render/output:    core/*
render/disc:      core/* render/output
render:           core/* players players/audio templates media assign lyrics effects render/*
preview:          core/* players templates media assign lyrics effects render render/*
ui:               core/*
tools/jpeg_writer: core/base
tools/swf2png:    core/base players
tools/template_author: core/* players players/swf templates
tools/sample_media: core/base tools/jpeg_writer render/encoder
app/panels:       core/* players templates media assign lyrics effects render render/* preview ui
app/cli:          core/* players players/audio templates media assign lyrics effects render render/* preview
app/windows:      core/* players players/audio templates media assign lyrics effects render render/* preview ui app/panels
app/desktop_files: core/* ui app/cli
app:              core/* app/windows app/cli
tests:            *
bench:            *
'

# Every include of a project header, as "file:line:header".
git ls-files -z -- '*.cpp' '*.h' \
    | xargs -0 grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+/[^"]+"' \
    | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+"/:/; s/"$//' \
    | awk -v allowed="$allowed" '
    # The folder a path belongs to: the longest listed folder it lies in.
    function folder_of(path,    best, f) {
        best = ""
        for (f in rules)
            if (index(path, f "/") == 1 && length(f) > length(best))
                best = f
        return best
    }
    # A shell pattern of the list ("*" at the end only) matched against a folder.
    function matches(pattern, name) {
        if (pattern == "*") return 1
        if (substr(pattern, length(pattern)) == "*")
            return index(name, substr(pattern, 1, length(pattern) - 1)) == 1
        return pattern == name
    }
    BEGIN {
        n = split(allowed, lines, "\n")
        for (i = 1; i <= n; ++i) {
            if (lines[i] !~ /:/) continue
            split(lines[i], parts, ":")
            rules[parts[1]] = parts[2]
        }
        status = 0
    }
    {
        split($0, field, ":")
        file = field[1]; line = field[2]; header = field[3]
        from = folder_of(file)
        if (from == "") {
            if (!(file in unplaced)) print file ": its folder has no floor in scripts/check-layers.sh"
            unplaced[file] = 1; status = 1; next
        }
        to = folder_of(header)
        if (to == "" || to == from) next   # a header of the folder itself, or not a project one
        ok = 0
        k = split(rules[from], pats, " ")
        for (j = 1; j <= k; ++j)
            if (pats[j] != "" && matches(pats[j], to)) { ok = 1; break }
        if (!ok) {
            print file ":" line ": " from " includes " header ", from " to ", which is not below it"
            status = 1
        }
    }
    END { exit status }'
echo "check-layers: every include runs down the floors"
