#pragma once

#include "platform/memo/widget/WrappedLine.h"
#include "platform/vcl/Graphics.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRawFont>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QRect;
class QString;
class TDCMemo;
struct TTextStyle;

// Paints the rows of an editor that a rectangle touches: gutter, text with
// its colours, selections, line styles, special symbols, the margin and the
// caret. One painter serves one paint event.
class TMemoPainter {
public:
    TMemoPainter(const TDCMemo& memo, QPainter& painter);

    void Paint(const QRect& area);

private:
    // How one character cell is drawn.
    struct CellLook {
        QColor text;
        QColor back;
        TFontStyles style = 0;
        bool operator==(const CellLook&) const = default;
    };
    // What a row is drawn with before selection.
    struct RowLook {
        QColor back;
        const TTextStyle* style = nullptr;  // a line style in effect
    };

    // One display row: the columns from to to of a line, their first cell
    // at rowCell of the line.
    struct RowSpan {
        int32_t line;
        int32_t from;
        int32_t to;
        int32_t rowCell;
        bool first;
        bool last;
        TWrappedLine wrapped;
        // Where a column of the line stands from this row's first cell.
        int32_t CellInRow(int32_t column) const { return wrapped.CellOf(column) - rowCell; }
    };

    void PaintGutter(const RowSpan& span, int y);
    void PaintRow(const RowSpan& span, int y);
    void PaintText(const RowSpan& span, std::string_view text, const RowLook& row, int y);
    void PaintSelectionBeyondText(const RowSpan& span, std::string_view text, int y);
    // How many cells of a row before the first painted one can be stepped
    // over at once: plain ASCII takes a cell a byte (0 when other
    // characters come first).
    int32_t PlainCellsBefore(const RowSpan& span, std::string_view text) const;
    void PaintBrackets();
    void PaintCaret();
    void PaintMargin();
    RowLook LookOfRow(int32_t line) const;
    CellLook LookOf(uint8_t attr, const RowLook& row, bool selected);
    const CellLook& SyntaxLook(uint8_t attr);
    void AppendShown(QString& run, char c, int32_t width) const;
    const QFont& FontFor(TFontStyles style);
    // The glyphs of a font's Latin-1 characters, 0 for those it has none of.
    struct TGlyphs {
        QRawFont font;
        std::array<quint32, 256> indexes;
    };
    const TGlyphs& GlyphsFor(TFontStyles style);
    // Draws a run of Latin-1 characters a cell each from the baseline's
    // start; false, drawing nothing, when the font lacks one of them.
    bool DrawGlyphs(const QString& run, QPoint baseline, TFontStyles style);
    void FillCells(int32_t fromCell, int32_t toCell, int y, const QColor& color);

    const TDCMemo& memo_;
    QPainter& painter_;
    int width_;
    int32_t leftCell_;
    int32_t rightCell_;  // the first cell after the window
    int32_t firstCell_ = 0;  // the cells the painted area touches: [firstCell_, endCell_)
    int32_t endCell_ = 0;
    bool colourSyntax_;
    bool specialSymbols_;
    bool proportional_;  // characters of differing widths: drawn one by one
    QColor memoBack_;
    QColor memoText_;
    QColor selText_;
    QColor selBack_;
    std::array<std::optional<CellLook>, 256> syntaxLooks_;
    std::array<std::optional<QFont>, 16> fonts_;
    std::array<std::optional<TGlyphs>, 16> glyphs_;
    std::vector<quint32> indexes_;  // the glyphs of the run drawn last, and where they stand
    std::vector<QPointF> positions_;
};
