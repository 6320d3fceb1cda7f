#pragma once

#include <cstdint>

class TDCMemo;
class TSyntaxParser;

using TColor = int32_t;

// Shows `memo` in a small fixed font on `background`, coloured by `parser`,
// whose plain text takes the same colours. The parser must outlive its use
// by the memo: detach it (SetSyntaxParser(nullptr)) before it goes.
void SetUpColouredMemo(TDCMemo& memo, TSyntaxParser& parser, TColor foreground, TColor background);
