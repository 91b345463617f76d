#!/usr/bin/env bash
# vn-inspect end to end: a document reads, its rewrite reads back to the same record (the header
# aside), and a broken document prints the reading error and exits 1.
set -euo pipefail
tool=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for kind in issue bug epic flow; do
    for variant in full minimal; do
        file="$fixtures/work_items/${kind}_${variant}.yaml"
        "$tool" read "$kind" "$file" | grep -v '^varnolith' > "$work/before"
        "$tool" rewrite "$kind" "$file" > "$work/rewritten.yaml"
        "$tool" read "$kind" "$work/rewritten.yaml" | grep -v '^varnolith' > "$work/after"
        diff -u "$work/before" "$work/after" || { echo "rewrite of $file changed the record"; exit 1; }
    done
done

printf 'issue: null\n' > "$work/broken.yaml"
if out=$("$tool" read issue "$work/broken.yaml"); then
    echo "a broken document read"; exit 1
fi
expected='error: issue: invalid type: unit value, expected struct Issue at line 1 column 8'
[ "$out" = "$expected" ] || { echo "unexpected error text: $out"; exit 1; }
