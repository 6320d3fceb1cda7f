#pragma once

#include "syntax/SyntaxScheme.h"

#include <memory>

// A scheme as created whose block keeps ID 0 but has no name and no style IDs
// (all seven -1), with no styles: the start of a scheme read from a file or
// built in the scheme editor.
std::unique_ptr<TSyntaxScheme> NewEmptyScheme();

// Tidies a scheme the scheme editor has changed: on the first block, a
// switch stays on only when its list holds entries (or its prefix or meta
// character is set), the style IDs of switched-off kinds become -1, entries
// of switched-off lists lose their style ID, and the style table keeps only
// the first style of every ID 0 to 255 that something still refers to.
void CleanUpScheme(TSyntaxScheme& scheme);
