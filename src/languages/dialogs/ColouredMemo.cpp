/*
 * Sets the memo's font, background and colouring option, then gives the parser's default attribute
 * the same two colours before attaching it. Options and the parser's font are copied, changed and
 * written back, so their other settings stay.
 */
#include "languages/dialogs/ColouredMemo.h"

#include "platform/memo/widget/DCMemo.h"
#include "syntax/SyntaxParser.h"

void SetUpColouredMemo(TDCMemo& memo, TSyntaxParser& parser, TColor foreground, TColor background)
{
    TFont font;
    font.Name = "Courier New";
    font.Height = -13;
    font.Color = foreground;
    memo.SetFont(font);
    memo.SetColor(background);
    TMemoOptions options = memo.Options();
    options.Include(moColorSyntax);
    memo.SetOptions(options);
    TFont textFont = parser.DefaultAttr().Font;
    textFont.Color = foreground;
    parser.DefaultAttr().SetFont(textFont);
    parser.DefaultAttr().SetBackColor(background);
    memo.MemoSource().SetSyntaxParser(&parser);
}
