#!/usr/bin/env bash
# Writes a scheme of N blocks (3000 unless given) chained parent to child,
# whose first link names a missing parent: the case "syntaxtool check" must
# report once, in linear time.
#   bench/make_parent_chain.sh 3000 > chain.syn
#   /usr/bin/time -f "%e s" build/bin/syntaxtool check chain.syn
set -euo pipefail
count="${1:-3000}"
printf 'object TPersHolder\r\n  P.SyntaxBlocks = <\r\n    item\r\n      ID = 0\r\n    end'
for ((id = 1; id <= count; id++)); do
  parent=$((id == 1 ? count + 1 : id - 1))
  printf "\r\n    item\r\n      Name = 'B%d'\r\n      ID = %d\r\n      ParentID = %d\r\n    end" "$id" "$id" "$parent"
done
printf '>\r\n  P.SyntaxVersion = 3\r\nend\r\n'
