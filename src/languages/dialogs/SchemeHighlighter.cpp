/*
 * Runs the syntax parser over each line Qt asks for and turns its one attribute per character into
 * text formats. The parser's end state is stored with the line and read back as the start state of
 * the next, so a line relies on the one above having been coloured. Qt goes on to the next line
 * when the block state changes.
 */
#include "languages/dialogs/SchemeHighlighter.h"

#include "framework/forms/SystemColors.h"

#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCharFormat>

namespace {

// A line's whole end state; the block state, which tells the highlighter
// whether the next line must be coloured again, holds 31 bits of it since
// -1 means "none" there.
class TLineEndState : public QTextBlockUserData {
public:
    explicit TLineEndState(uint32_t state) : state(state) {}
    uint32_t state;
};

int BlockStateOf(uint32_t state)
{
    // Clearing the top bit keeps the result from being negative: 0xFFFFFFFF becomes 0x7FFFFFFF and
    // not -1.
    return static_cast<int>(state & 0x7FFFFFFFu);
}

uint32_t StartStateOf(const QTextBlock& previous)
{
    // The cast holds only as long as nothing else stores user data in this document's blocks. The
    // first line, or one after an uncoloured line, starts from 0.
    const auto* end = previous.isValid() ? static_cast<const TLineEndState*>(previous.userData()) : nullptr;
    return end ? end->state : 0;
}

}  // namespace

TSchemeHighlighter::TSchemeHighlighter(TColor defaultForeground, TColor defaultBackground, QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    TFont font = parser_.DefaultAttr().Font;
    font.Color = defaultForeground;
    parser_.DefaultAttr().SetFont(font);
    parser_.DefaultAttr().SetBackColor(defaultBackground);
}

void TSchemeHighlighter::SetScheme(const TSyntaxScheme& scheme)
{
    parser_.SetSyntaxScheme(scheme);
    // Qt does not notice a change in the parser, so existing text would keep its old colours.
    rehighlight();
}

void TSchemeHighlighter::highlightBlock(const QString& text)
{
    // Latin-1 gives one byte per QString position, so an index into `attrs` is also the position
    // setFormat expects.
    const QByteArray bytes = text.toLatin1();
    const std::string line(bytes.constData(), static_cast<size_t>(bytes.size()));
    std::string attrs(line.size(), '\0');
    const uint32_t end = parser_.ParseLine(line, StartStateOf(currentBlock().previous()), attrs);
    // The text block takes ownership and deletes the state it held before.
    setCurrentBlockUserData(new TLineEndState(end));
    setCurrentBlockState(BlockStateOf(end));
    // Characters of equal attribute share one call: attributes 1 1 1 2 2 give the ranges (0, 3)
    // and (3, 2).
    for (size_t start = 0; start < attrs.size();) {
        size_t stop = start + 1;
        while (stop < attrs.size() && attrs[stop] == attrs[start])
            ++stop;
        // Without the cast, attributes above 127 could turn negative where char is signed.
        const int attr = static_cast<unsigned char>(attrs[start]);
        QTextCharFormat format;
        if (const TFont* font = parser_.GetAttrFont(attr)) {
            format.setForeground(ToQColor(font->Color));
            format.setFontWeight(font->Style & fsBold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(font->Style & fsItalic);
            format.setFontUnderline(font->Style & fsUnderline);
            format.setFontStrikeOut(font->Style & fsStrikeOut);
        }
        if (TColor back; parser_.GetAttrBackColor(attr, back))
            format.setBackground(ToQColor(back));
        setFormat(static_cast<int>(start), static_cast<int>(stop - start), format);
        start = stop;
    }
}
