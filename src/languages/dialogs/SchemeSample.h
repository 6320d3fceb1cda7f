#pragma once

#include <string>

class TSyntaxBlock;

// A few lines that show every kind of token a block knows: its keywords,
// identifiers and numbers, each number affix, comment, string and the
// directive prefix.
std::string SchemeSampleText(const TSyntaxBlock& block);
