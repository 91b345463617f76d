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

# The application's size limit: a valid issue padded to exactly 10,485,760 bytes reads, one byte
# more is refused by both commands.
limit=10485760
printf 'issue: {id: A-1, title: t, timestamps: {created_at: 2024-01-01T00:00:00Z, updated_at: 2024-01-01T00:00:00Z}}\n#' > "$work/big.yaml"
head -c $((limit - $(stat -c %s "$work/big.yaml"))) /dev/zero | tr '\0' 'x' >> "$work/big.yaml"
out=$("$tool" read issue "$work/big.yaml") || { echo "a file at the limit did not read: $out"; exit 1; }
printf 'x' >> "$work/big.yaml"
expected='error: invalid project structure: File exceeds maximum size of 10485760 bytes'
for command in read rewrite; do
    if out=$("$tool" $command issue "$work/big.yaml"); then
        echo "$command accepted a file above the limit"; exit 1
    fi
    [ "$out" = "$expected" ] || { echo "unexpected $command text: $out"; exit 1; }
done
