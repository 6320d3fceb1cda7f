/*
 * Draws the part of the editor that needs repainting: gutter, text rows, margin line, bracket
 * boxes and caret, in this order, so that the later ones lie on top. Paint turns the area into
 * ranges of cells and rows, collects the wrapped rows as spans and updates the syntax colours
 * before it draws anything. PaintText then gathers neighbouring characters of equal look into
 * runs. Looks, fonts and glyph indexes are cached in the painter object, so it must not be kept
 * across a change of the memo's font or colours.
 */
#include "platform/memo/widget/MemoPainter.h"

#include "platform/memo/widget/DCMemo.h"
#include "platform/vcl/qt/QtColors.h"
#include "platform/vcl/qt/QtFonts.h"
#include "platform/vcl/qt/QtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace {

// Special symbols, all Latin-1.
constexpr char16_t kBlankSymbol = 0x00B7;    // middle dot
constexpr char16_t kTabSymbol = 0x00BB;      // right guillemet
constexpr char16_t kLineEndSymbol = 0x00B6;  // pilcrow
constexpr char16_t kNulSymbol = 0x00A4;      // currency sign

const QColor kSymbolColor(128, 128, 128);
const QColor kMarginColor(128, 128, 128);
const QColor kBracketFrame(0, 120, 215);
const QColor kBracketFill(0, 120, 215, 56);

}  // namespace

// Options and colours are read once, and the memo and the QPainter must outlive this object.
// rightCell_ is exclusive and lies one past the whole cells, so that a cell cut by the window's
// edge is painted too: 80 whole cells from leftCell_ 10 give 91.
TMemoPainter::TMemoPainter(const TDCMemo& memo, QPainter& painter)
    : memo_(memo),
      painter_(painter),
      width_(memo.viewport()->width()),
      leftCell_(memo.LeftCell()),
      rightCell_(memo.LeftCell() + memo.Geometry().CellsIn(memo.viewport()->width()) + 1),
      colourSyntax_(memo.Options().Contains(moColorSyntax) && memo.MemoSource().SyntaxParser()),
      specialSymbols_(memo.Options().Contains(moDrawSpecialSymbols)),
      proportional_(!QFontInfo(memo.PaintFont()).fixedPitch()),
      memoBack_(ToQColor(memo.Color())),
      memoText_(ToQColor(memo.Font().Color)),
      selText_(ToQColor(memo.SelColor())),
      selBack_(ToQColor(memo.SelBackColor()))
{
}

void TMemoPainter::Paint(const QRect& area)
{
    const TMemoGeometry& geometry = memo_.Geometry();
    // A cell more on each side for glyphs that reach over their cells.
    firstCell_ = std::max(leftCell_, leftCell_ + (area.left() - geometry.TextLeft()) / geometry.charWidth - 1);
    // endCell_ is exclusive. With the text at x 2, cells of 8 pixels and leftCell_ 0, an area from
    // x 42 to 81 gives firstCell_ 5 - 1 = 4 and endCell_ 9 + 2 = 11.
    endCell_ = std::min(rightCell_, leftCell_ + (area.right() - geometry.TextLeft()) / geometry.charWidth + 2);
    const int32_t firstRow = std::max(0, geometry.RowAt(area.top()));
    const int32_t lastRow = geometry.RowAt(area.bottom());
    const TMemoRows rows(memo_);
    TMemoRow row = rows.AtScreenRow(firstRow);
    std::vector<RowSpan> spans;
    for (int32_t screenRow = firstRow; screenRow <= lastRow; ++screenRow) {
        // The rows of one line share its wrap.
        const TWrappedLine wrapped =
            !spans.empty() && spans.back().line == row.line ? spans.back().wrapped : rows.Wrapped(row.line);
        // The span keeps the wrap along with the row's byte range and first cell, so the drawing
        // below needn't wrap again. Rows past the text get spans too; PaintRow blanks them.
        spans.push_back({row.line, wrapped.RowStart(row.row), wrapped.RowEnd(row.row), wrapped.RowCell(row.row),
                         row.row == 0, row.row + 1 == wrapped.RowCount(), wrapped});
        row = TMemoRows::Next(row, wrapped);
    }
    // The whole screen keeps its colours when a part of it is painted.
    const TMemoViewport& view = memo_.MemoSource().Viewport();
    // Comes before the rows are drawn, since PaintText reads each line's attributes from the
    // result.
    if (colourSyntax_ && !spans.empty())
        memo_.MemoSource().Colouring().Update(std::min(spans.front().line, view.TopLine()),
                                              std::max(spans.back().line, view.BottomLine()));
    const int height = memo_.viewport()->height();
    painter_.setClipRect(area);
    if (area.left() < geometry.GutterWidth()) {
        const bool gutter = geometry.pictureWidth > 0;
        // Only a gutter with pictures gets its own colour and edge line; numbers alone stand on
        // the editor's background.
        painter_.fillRect(QRect(0, 0, geometry.GutterWidth(), height), gutter ? ToQColor(clBtnFace) : memoBack_);
        if (gutter) {
            painter_.setPen(ToQColor(clBtnShadow));
            painter_.drawLine(geometry.GutterWidth() - 1, 0, geometry.GutterWidth() - 1, height);
        }
        for (std::size_t index = 0; index < spans.size(); ++index)
            PaintGutter(spans[index], geometry.RowTop(firstRow + static_cast<int32_t>(index)));
    }
    // This clip leaves out the gutter, so that scrolled text, or a glyph reaching over its cell,
    // can't paint into it.
    painter_.setClipRect(area.intersected(QRect(geometry.GutterWidth(), 0, width_, height)));
    // Rows are filled from TextLeft() on, which leaves this strip to be cleared here.
    painter_.fillRect(QRect(geometry.GutterWidth(), 0, TMemoGeometry::kTextIndent, height), memoBack_);
    for (std::size_t index = 0; index < spans.size(); ++index)
        PaintRow(spans[index], geometry.RowTop(firstRow + static_cast<int32_t>(index)));
    PaintMargin();
    PaintBrackets();
    PaintCaret();
}

void TMemoPainter::PaintGutter(const RowSpan& span, int y)
{
    const TMemoGeometry& geometry = memo_.Geometry();
    const MemoText& text = memo_.MemoSource().Text();
    // A wrapped line shows its pictures and its number on its first row only.
    if (geometry.GutterWidth() == 0 || !span.first || !text.IsValidLine(span.line))
        return;
    const int32_t line = span.line;
    if (geometry.pictureWidth > 0) {
        const int32_t bookmark = text.GetBookmarks().FirstOnLine(line);
        const uint32_t marks = text.GetLineStates().Marks(line);
        const auto& images = memo_.GutterImgs().Items();
        for (std::size_t index = 0; index < images.size(); ++index) {
            const TGutterImage& image = images[index];
            const bool isBookmark = image.BookmarkIndex > 0;
            // A mark picture shows when the bit at its index is set: index 10 needs 0x400.
            // Bookmark pictures take up indexes as well. A shift by 32 or more would be undefined,
            // so a mark picture from index 32 on isn't shown.
            const bool shown = isBookmark ? image.BookmarkIndex == bookmark : index < 32 && (marks >> index & 1u);
            const int x = (isBookmark ? 0 : TMemoGeometry::kPictureSlot) + 2;
            if (shown)
                painter_.drawImage(QPoint(x, y + (geometry.lineHeight - image.Picture.height()) / 2), image.Picture);
        }
    }
    if (geometry.numbersWidth > 0) {
        painter_.setFont(FontFor(0));
        painter_.setPen(kSymbolColor);
        // Narrower by the indent, so that right-aligned digits keep a gap before the text.
        const QRect cell(geometry.pictureWidth, y, geometry.numbersWidth - TMemoGeometry::kTextIndent, geometry.lineHeight);
        painter_.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
    }
}

TMemoPainter::RowLook TMemoPainter::LookOfRow(int32_t line) const
{
    const TMemoSource& source = memo_.MemoSource();
    // At gives null for an index outside the collection, and a null style means that the line has
    // no look of its own.
    const TTextStyle* style = memo_.TextStyles().At(source.Text().GetLineStates().Style(line));
    if (style && !style->UseMemoColor)
        return {ToQColor(style->BackColor), style};
    return {memoBack_, style};
}

void TMemoPainter::PaintRow(const RowSpan& span, int y)
{
    const MemoText& text = memo_.MemoSource().Text();
    const bool valid = text.IsValidLine(span.line);
    const RowLook row = valid ? LookOfRow(span.line) : RowLook{memoBack_, nullptr};
    const TMemoGeometry& geometry = memo_.Geometry();
    // The whole row gets its background first, so flush fills only runs that differ from it.
    painter_.fillRect(QRect(geometry.TextLeft(), y, width_, geometry.lineHeight), row.back);
    if (!valid)
        return;
    const std::string_view shown = text.Line(span.line);
    PaintText(span, shown, row, y);
    // What follows concerns the end of the line, which only its last row reaches.
    if (!span.last)
        return;
    // Comes before the line end symbol, which the fill would otherwise cover.
    PaintSelectionBeyondText(span, shown, y);
    // No line break follows the last line, so it gets no symbol.
    if (specialSymbols_ && span.line + 1 < text.LineCount()) {
        const int32_t end = span.CellInRow(static_cast<int32_t>(shown.size()));
        painter_.setPen(kSymbolColor);
        painter_.setFont(FontFor(0));
        painter_.drawText(QPoint(geometry.XOfCell(end, leftCell_), y + geometry.ascent), QString(QChar(kLineEndSymbol)));
    }
}

void TMemoPainter::PaintText(const RowSpan& span, std::string_view text, const RowLook& row, int y)
{
    const int32_t line = span.line;
    const TMemoGeometry& geometry = memo_.Geometry();
    // Null without syntax colouring; each character then has attribute 0.
    const std::string* attrs = colourSyntax_ ? &memo_.MemoSource().Colouring().Attributes(line) : nullptr;
    QString run;
    CellLook runLook;
    int32_t runCell = 0;
    int32_t runCells = 0;
    // One character of several bytes, drawn by itself at its cells: its
    // glyph may come from another font, with an advance of its own.
    bool runAlone = false;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        if (runLook.back != row.back)
            FillCells(runCell, runCell + runCells, y, runLook.back);
        painter_.setFont(FontFor(runLook.style));
        painter_.setPen(runLook.text);
        const int x = geometry.XOfCell(runCell, leftCell_);
        // A run of single-byte characters is tried as glyphs first. If the font lacks one of them,
        // nothing has been drawn yet and the whole run falls through: character by character for a
        // proportional font, else as one string that the letter spacing from FontFor keeps on the
        // grid.
        if (!runAlone && DrawGlyphs(run, QPoint(x, y + geometry.ascent), runLook.style)) {
            // Laid out here, a glyph a cell: nothing for the text engine to shape.
        } else if (proportional_ && !runAlone) {
            // Each character in its own cell, whatever its width.
            for (qsizetype index = 0; index < run.size(); ++index)
                painter_.drawText(QPoint(geometry.XOfCell(runCell + static_cast<int32_t>(index), leftCell_), y + geometry.ascent),
                                  QString(run[index]));
        } else {
            painter_.drawText(QPoint(x, y + geometry.ascent), run);
        }
        run.clear();
        runCells = 0;
        runAlone = false;
    };
    const TMemoSource& source = memo_.MemoSource();
    const TMemoSelection& selection = source.Selection();
    const bool blockLine = selection.Type() == stColumn && source.HasSelection() && line >= selection.Start().line &&
                           line <= selection.End().line;
    const TColumnRange blockColumns = blockLine ? source.BlockColumns(line) : TColumnRange{};
    // The block's cells within this row: a tab its edge cuts shows selected
    // only in the cells inside, so that the block stays a rectangle.
    const TColumnRange lineCells = blockLine ? source.BlockCells() : TColumnRange{};
    // Block cells count from the start of the line, cell from the start of the row: in a row that
    // begins at cell 80, a block over 85 to 90 covers 5 to 10.
    const TColumnRange blockCells{lineCells.from - span.rowCell, lineCells.to - span.rowCell};
    const auto lookOf = [&](uint8_t attr, char c, bool selected) {
        CellLook look = LookOf(attr, row, selected);
        // Selected blanks keep the selection's text colour, as grey might not stand out from its
        // background.
        if (specialSymbols_ && !selected && (c == ' ' || c == '\t' || c == '\0'))
            look.text = kSymbolColor;
        return look;
    };
    const auto put = [&](const CellLook& look, int32_t at, int32_t cells, const auto& append) {
        // A change of look draws the pending run before the new character is added, so a run has a
        // single look, begins at runCell and covers runCells cells.
        if (run.isEmpty() || !(look == runLook)) {
            flush();
            runLook = look;
            runCell = at;
        }
        append();
        runCells += cells;
    };
    const TDisplayColumns& columns = memo_.Columns();
    // Where bytes and cells match one to one, the walk can skip ahead: with span.from 100 and 40
    // plain cells before the area, it starts at column 140, cell 40. With 0 it goes through the
    // row from its start.
    int32_t cell = PlainCellsBefore(span, text);
    for (int32_t column = span.from + cell, next = 0; column < span.to && cell < endCell_; column = next) {
        // Step gets the cell counted from the line's start, because a tab's width depends on where
        // it begins.
        const TWrapStep step = columns.Step(text, column, span.rowCell + cell);
        const int32_t width = step.width;
        next = step.next;
        const char c = text[static_cast<std::size_t>(column)];
        // Characters wholly left of the area only add their width. One that reaches into it is
        // drawn from its own first cell, so a tab's symbol stays in place.
        if (cell + width > firstCell_) {
            // The attributes may be shorter than the line; bytes beyond them get attribute 0.
            const auto attr = attrs && static_cast<std::size_t>(column) < attrs->size()
                                  ? static_cast<uint8_t>((*attrs)[static_cast<std::size_t>(column)])
                                  : uint8_t{0};
            if (blockLine && c == '\t') {
                // Cuts the tab into the cells before, inside and after the block. A tab over 4 to
                // 8 and a block over 6 to 12 give the edges 4, 6, 8, 8: two plain cells, two
                // selected, and an empty piece that is skipped. If the block misses the tab, the
                // middle piece is empty.
                const int32_t inFrom = std::clamp(blockCells.from, cell, cell + width);
                const int32_t inTo = std::clamp(blockCells.to, inFrom, cell + width);
                const int32_t edges[] = {cell, inFrom, inTo, cell + width};
                for (int piece = 0; piece < 3; ++piece) {
                    const int32_t from = edges[piece];
                    const int32_t pieceWidth = edges[piece + 1] - from;
                    if (pieceWidth == 0)
                        continue;
                    put(lookOf(attr, c, piece == 1), from, pieceWidth, [&] {
                        // Only the piece at the tab's own first cell carries the symbol; later
                        // pieces are blanks.
                        if (from == cell)
                            AppendShown(run, c, pieceWidth);
                        else
                            run += QString(pieceWidth, QChar(u' '));
                    });
                }
            } else {
                // A block is tested by the columns it holds on this line, a stream by the text
                // position.
                const bool selected = blockLine ? blockColumns.Holds(column) : selection.Contains({line, column});
                if (next - column == 1) {
                    put(lookOf(attr, c, selected), cell, width, [&] { AppendShown(run, c, width); });
                } else {
                    // The pending run must be out first, because the lambda below replaces run
                    // instead of adding to it. The second flush keeps the next character from
                    // joining.
                    flush();
                    const auto bytes = text.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(next - column));
                    put(lookOf(attr, c, selected), cell, width, [&] { run = ToQString(bytes, TTextEncoding::Utf8); });
                    runAlone = true;
                    flush();
                }
            }
        }
        cell += width;
    }
    flush();
}

int32_t TMemoPainter::PlainCellsBefore(const RowSpan& span, std::string_view text) const
{
    // At most the row's own bytes, so a short row never yields more cells than it has. substr
    // stops at the text's end, so asking for one byte more does no harm there.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(firstCell_, 0)),
                                             static_cast<std::size_t>(span.to - span.from));
    // The byte after them too: a mark there would join the last of them.
    const std::string_view plain = text.substr(static_cast<std::size_t>(span.from), count + 1);
    // Without a branch per byte, so that the loop runs on whole vectors.
    unsigned other = 0;
    for (const char c : plain) {
        const auto byte = static_cast<unsigned char>(c);
        other |= (byte >> 7) | static_cast<unsigned>(byte == '\t');
    }
    // A single tab, or byte of 0x80 and above, makes other nonzero; cells then can't be had by
    // counting bytes, and 0 sends the caller back to the row's start.
    return other == 0 ? static_cast<int32_t>(count) : 0;
}

void TMemoPainter::PaintSelectionBeyondText(const RowSpan& span, std::string_view text, int y)
{
    const int32_t line = span.line;
    const TMemoSource& source = memo_.MemoSource();
    const TMemoSelection& selection = source.Selection();
    if (!source.HasSelection())
        return;
    const TextPosition start = selection.Start();
    const TextPosition end = selection.End();
    if (line < start.line || line > end.line)
        return;
    const auto length = static_cast<int32_t>(text.size());
    const int32_t textEnd = span.CellInRow(length);
    if (selection.Type() == stColumn) {
        const TColumnRange cells = source.BlockCells();
        // A block stays a rectangle past a short line: text ending at cell 5 and a block over 3 to
        // 9 fill 5 to 9. If the text reaches beyond the block, the range is empty and FillCells
        // draws nothing.
        FillCells(std::max(textEnd, cells.from - span.rowCell), cells.to - span.rowCell, y, selBack_);
        return;
    }
    // Cells up to textEnd were coloured by PaintText. The start column counts only on the stream's
    // first line, where it may lie beyond the text. If the stream ends within this line's text,
    // the range comes out empty.
    const int32_t from = std::max(textEnd, line > start.line ? 0 : span.CellInRow(start.column));
    // A stream that goes on takes the line break: the rest of the row shows it.
    FillCells(from, line < end.line ? rightCell_ : span.CellInRow(end.column), y, selBack_);
}

TMemoPainter::CellLook TMemoPainter::LookOf(uint8_t attr, const RowLook& row, bool selected)
{
    // Later steps override earlier ones: the syntax look, the row's background, the line style,
    // then the selection. The selection sets colours only, so bold or italic text keeps its style
    // under it.
    CellLook look = SyntaxLook(attr);
    // A syntax background equal to the editor's counts as none and gives way to the row's.
    if (!colourSyntax_ || look.back == memoBack_)
        look.back = row.back;
    if (row.style && !row.style->UseMemoColor) {
        look.text = ToQColor(row.style->FontColor);
        look.back = row.back;
    }
    if (row.style && !row.style->UseMemoFont)
        look.style = row.style->FontStyle;
    if (selected) {
        look.text = selText_;
        look.back = selBack_;
    }
    return look;
}

const TMemoPainter::CellLook& TMemoPainter::SyntaxLook(uint8_t attr)
{
    // Worked out once for each attribute met. The row and the selection are left out, since LookOf
    // applies them to a copy.
    std::optional<CellLook>& cached = syntaxLooks_[attr];
    if (cached)
        return *cached;
    CellLook look{memoText_, memoBack_, memo_.Font().Style};
    if (colourSyntax_) {
        // colourSyntax_ is true only if there was a parser at construction, so the dereference
        // holds as long as that parser stays set.
        const TSimpleParser& parser = *memo_.MemoSource().SyntaxParser();
        // An attribute without a font keeps the editor's text colour and style; the background is
        // asked for separately.
        if (const TFont* font = parser.GetAttrFont(attr)) {
            look.text = ToQColor(font->Color);
            look.style = font->Style;
        }
        TColor back = 0;
        if (parser.GetAttrBackColor(attr, back))
            look.back = ToQColor(back);
    }
    cached = look;
    return *cached;
}

void TMemoPainter::AppendShown(QString& run, char c, int32_t width) const
{
    switch (c) {
    case '\t':
        run += specialSymbols_ ? QChar(kTabSymbol) : QChar(u' ');
        // Gives one character for each cell, as DrawGlyphs places one glyph a cell: a tab of width
        // 4 adds its symbol or a blank and three blanks. The width must be at least 1.
        run += QString(width - 1, QChar(u' '));
        return;
    case ' ':
        run += specialSymbols_ ? QChar(kBlankSymbol) : QChar(u' ');
        return;
    case '\0':
        run += specialSymbols_ ? QChar(kNulSymbol) : QChar(u' ');
        return;
    default:
        // Only single bytes come here, and the byte's value serves as the character code. Without
        // the unsigned char step, 0xE9 in a signed char would turn into 0xFFE9.
        run += QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
}

const QFont& TMemoPainter::FontFor(TFontStyles style)
{
    // The low four style bits pick the slot, so each combination builds its font once.
    std::optional<QFont>& font = fonts_[style & 0x0F];
    if (!font) {
        font = memo_.PaintFont();
        font->setBold(style & fsBold);
        font->setItalic(style & fsItalic);
        font->setUnderline(style & fsUnderline);
        font->setStrikeOut(style & fsStrikeOut);
        // Every character advances by exactly one cell, so that a run of
        // text stays on the grid however wide the font's own advance is.
        const qreal advance = QFontMetricsF(*font).horizontalAdvance(QLatin1Char('M'));
        // The spacing is added to each character's advance: a cell of 8 and an advance of 7.6 add
        // 0.4, and an advance wider than the cell gives a negative spacing.
        font->setLetterSpacing(QFont::AbsoluteSpacing, memo_.Geometry().charWidth - advance);
    }
    return *font;
}

const TMemoPainter::TGlyphs& TMemoPainter::GlyphsFor(TFontStyles style)
{
    std::optional<TGlyphs>& glyphs = glyphs_[style & 0x0F];
    if (!glyphs) {
        glyphs.emplace();
        glyphs->font = QRawFont::fromFont(FontFor(style), QFontDatabase::Latin);
        // Each code from 0 to 255 stands at its own place, so that the glyph indexes can be looked
        // up by character code.
        QString latin1(256, QChar(u' '));
        for (int code = 0; code < 256; ++code)
            latin1[code] = QChar(static_cast<char16_t>(code));
        int count = 256;
        // 0 stands for a missing glyph in DrawGlyphs, so with an invalid raw font each non-empty
        // run goes to the text engine.
        glyphs->indexes.fill(0);
        if (glyphs->font.isValid())
            glyphs->font.glyphIndexesForChars(latin1.constData(), 256, glyphs->indexes.data(), &count);
    }
    return *glyphs;
}

bool TMemoPainter::DrawGlyphs(const QString& run, QPoint baseline, TFontStyles style)
{
    const TGlyphs& glyphs = GlyphsFor(style);
    indexes_.clear();
    positions_.clear();
    const qreal cell = memo_.Geometry().charWidth;
    for (const QChar c : run) {
        const quint32 index = c.unicode() < 256 ? glyphs.indexes[c.unicode()] : 0;
        // A character the font lacks is drawn by the text engine, which
        // finds it in another font.
        if (index == 0)
            return false;
        // The number of glyphs so far gives the position: with cells of 8 pixels the third glyph
        // stands at 16, whatever the widths of those before it.
        positions_.emplace_back(cell * static_cast<qreal>(indexes_.size()), 0);
        indexes_.push_back(index);
    }
    QGlyphRun glyphRun;
    glyphRun.setRawFont(glyphs.font);
    // setRawData doesn't copy, so both arrays must stay unchanged until the run is drawn. As
    // members they also keep their storage from one run to the next.
    glyphRun.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
    // The raw font brings no lines along, so underline and strike-out are set on the run.
    glyphRun.setUnderline(style & fsUnderline);
    glyphRun.setStrikeOut(style & fsStrikeOut);
    painter_.drawGlyphRun(baseline, glyphRun);
    return true;
}

void TMemoPainter::FillCells(int32_t fromCell, int32_t toCell, int y, const QColor& color)
{
    // Limits the range to the visible cells, toCell being exclusive. An empty or reversed range
    // draws nothing, and PaintSelectionBeyondText relies on that.
    fromCell = std::max(fromCell, leftCell_);
    toCell = std::min(toCell, rightCell_);
    if (toCell <= fromCell)
        return;
    const TMemoGeometry& geometry = memo_.Geometry();
    painter_.fillRect(QRect(geometry.XOfCell(fromCell, leftCell_), y, (toCell - fromCell) * geometry.charWidth,
                            geometry.lineHeight),
                      color);
}

void TMemoPainter::PaintMargin()
{
    if (!memo_.Options().Contains(moDrawMargin))
        return;
    const int x = memo_.Geometry().XOfCell(memo_.MarginPos(), leftCell_);
    // Scrolled sideways, the margin can lie left of the text area, where it isn't drawn.
    if (x < memo_.Geometry().TextLeft())
        return;
    painter_.setPen(kMarginColor);
    painter_.drawLine(x, 0, x, memo_.viewport()->height());
}

// A box over each of the two brackets, the text showing through.
void TMemoPainter::PaintBrackets()
{
    const std::optional<TBracketPair>& pair = memo_.MatchedBrackets();
    if (!pair)
        return;
    for (const TextPosition position : {pair->bracket, pair->partner}) {
        // A one-pixel frame reaches one pixel past the rectangle at the right and bottom, so the
        // box is made smaller to stay inside the cell.
        const QRect cell = memo_.CellRect(position).adjusted(0, 0, -1, -1);
        painter_.fillRect(cell, kBracketFill);
        painter_.setPen(kBracketFrame);
        painter_.drawRect(cell);
    }
}

void TMemoPainter::PaintCaret()
{
    if (!memo_.hasFocus())
        return;
    const TMemoSource& source = memo_.MemoSource();
    const QRect cell = memo_.CellRect(source.CaretPos());
    if (!TMemoSource::InsertMode() && memo_.Options().Contains(moOverwriteCaret)) {
        // Exclusive-or with white inverts the cell, which keeps the character under the caret
        // readable. It works on what is already painted, so the caret has to come after the text.
        // The normal mode is set again afterwards, as the painter belongs to the caller.
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_.fillRect(cell, Qt::white);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // In the other cases the caret is a bar two pixels wide at the cell's left edge, in the
    // editor's text colour even on a line with a style of its own.
    painter_.fillRect(QRect(cell.left(), cell.top(), 2, cell.height()), memoText_);
}
