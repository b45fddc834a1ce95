#!/usr/bin/env bash
# run_paths.sh BUILD   The programs and libraries of a build, and of its installed game, find their libraries only in
# folders of their own: a library planted in the working folder is never loaded.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# searches_only_own_folders FILE   Every entry of its run path is absolute or starts at the file's own folder.
searches_only_own_folders() {
    local run_path entry
    run_path=$(readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [[ -z $run_path ]] && return
    IFS=: read -ra entries <<<"$run_path:"
    for entry in "${entries[@]}"; do
        [[ $entry == /* || $entry == '$ORIGIN'* ]] || { echo "$1 searches '$entry' in $run_path" >&2 && return 1; }
    done
}

# runs_beside_planted_libraries GAME   The game starts from a folder that holds a broken copy of each library it needs.
runs_beside_planted_libraries() {
    local planted=$work/planted status=0
    mkdir -p "$planted"
    for library in $(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        echo "not a library" >"$planted/$library"
    done
    (cd "$planted" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 3 "$1") || status=$?
    ((status == 124)) || { echo "$1 ended with $status beside planted libraries" >&2 && return 1; }
}

made=0
for file in "$build"/*; do
    [[ -f $file && $(head -c 4 "$file") == $'\x7fELF' ]] || continue
    searches_only_own_folders "$file"
    made=$((made + 1))
done
((made >= 4)) || { echo "found only $made programs and libraries in $build" >&2 && exit 1; }
runs_beside_planted_libraries "$build/sudsholm"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in "$work/prefix/bin/sudsholm" "$work/prefix"/lib*/sudsholm/*.so; do
    searches_only_own_folders "$file"
done
runs_beside_planted_libraries "$work/prefix/bin/sudsholm"
echo "the build's $made programs and libraries and the installed game search only their own folders"
