/*
 * Writes a line's token pieces once the line has ended, gathering them in a scratch string so that
 * its memory is reused from line to line.
 */
#include "TokenListOutput.h"

void TTokenListOutput::EndLine(int32_t line, std::string_view text, std::string_view)
{
    std::string& out = scratch_;
    out.clear();
    for (const TTokenPiece& piece : pieces_.Line()) {
        out += std::to_string(line);
        out += '\t';
        out += std::to_string(piece.Start);
        out += '\t';
        out += TokenKindName(piece.Kind);
        out += '\t';
        out += std::to_string(piece.Attr);
        out += '\t';
        // Escaping keeps a tab in the text from passing for a column separator.
        for (const char c : std::string_view(text).substr(piece.Start, piece.Length)) {
            if (c == '\t')
                out += "\\t";
            else if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        out += '\n';
    }
    out_ << out;
    out_.Written();
}
