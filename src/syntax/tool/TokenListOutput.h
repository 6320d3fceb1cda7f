#pragma once

#include "OutputBuffer.h"
#include "TokenPieces.h"

#include <cstdint>
#include <string>
#include <string_view>

// One line per token piece: line, column, kind, attribute byte and text,
// separated by tabs; in the text a tab is written \t and a backslash \\.
class TTokenListOutput {
public:
    TTokenListOutput(TSyntaxParser& parser, TOutputBuffer& out) : pieces_(parser), out_(out) {}
    static constexpr bool UsesAttrs = false;

    void BeginLine(int32_t, std::string_view) { pieces_.BeginLine(); }
    void EndLine(int32_t line, std::string_view text, std::string_view attrs);

private:
    TTokenPieces pieces_;
    TOutputBuffer& out_;
    std::string scratch_;  // the line's output
};
