#pragma once

#include "syntax/SyntaxScheme.h"

#include <memory>

// The scheme editor shows a prepared copy of a scheme and stores it tidied,
// so a value it cannot show (the plain-text style, styles nothing refers to,
// separate float and hex number styles) would change without the user
// touching it. The scheme to store is therefore the scheme as read, with
// only what the user changed taken over: every value of the first block, list
// of entries or style in which `edited` differs from `unedited`, both the
// editor's copy tidied for storing, after and before the user's edits. A
// style ID follows the style it names when that style was changed, a list
// goes with its switch, and an entry the edits left alone keeps the values it
// was read with. Answers nullptr when the result equals `read`.
std::unique_ptr<TSyntaxScheme> MergeSchemeEdits(const TSyntaxScheme& read, const TSyntaxScheme& unedited,
                                                const TSyntaxScheme& edited);
