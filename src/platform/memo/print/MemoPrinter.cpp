#include "platform/memo/print/MemoPrinter.h"

#include "platform/memo/ColouringCache.h"
#include "platform/memo/LineLayout.h"
#include "platform/memo/MemoText.h"
#include "platform/memo/RowWrap.h"
#include "platform/memo/SimpleParser.h"
#include "platform/memo/TabRack.h"
#include "platform/vcl/qt/QtColors.h"
#include "platform/vcl/qt/QtFonts.h"
#include "platform/vcl/qt/QtText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// What poPrintSel prints: none when it prints everything.
const TMemoSelection* PrintedSelection(const TPrintSource& source, const TPrintSettings& settings)
{
    const bool selected = settings.options.Contains(poPrintSel) && source.selection && !source.selection->Empty();
    return selected ? &*source.selection : nullptr;
}

// Lines first to last of the selection, or all.
struct TPrintRange {
    int32_t first;
    int32_t last;
};

TPrintRange RangeOf(const TPrintSource& source, const TPrintSettings& settings)
{
    const int32_t lastLine = source.text.LineCount() - 1;
    const TMemoSelection* selection = PrintedSelection(source, settings);
    if (!selection)
        return {0, lastLine};
    return {std::clamp(selection->FirstLine(), 0, lastLine), std::clamp(selection->LastLine(), 0, lastLine)};
}

// Without a tab rack, a stop every eight cells.
const TTabRack& EveryEighthCell()
{
    static const TTabRack tabs = [] {
        TTabRack rack;
        rack.SetTabStops("8");
        return rack;
    }();
    return tabs;
}

// The part of each line that is printed, as columns: all of it, or what the
// selection holds of it; a stream from and to its ends, a block the
// characters in its cells, as the editor shows and copies it.
class TPrintedColumns {
public:
    TPrintedColumns(const TPrintSource& source, const TPrintSettings& settings, const TTabRack& tabs)
        : selection_(PrintedSelection(source, settings)), tabs_(tabs)
    {
        if (selection_ && selection_->Type() == stColumn)
            blockCells_ = BlockCellsOf(*selection_, tabs, [&](int32_t line) { return source.text.Line(line); });
    }

    TColumnRange Of(int32_t line, std::string_view text) const
    {
        const auto length = static_cast<int32_t>(text.size());
        if (!selection_)
            return {0, length};
        const auto clamped = [length](TColumnRange columns) {
            return TColumnRange{std::clamp(columns.from, 0, length), std::clamp(columns.to, 0, length)};
        };
        if (selection_->Type() == stColumn)
            return clamped(TLineLayout(tabs_, text).ColumnsIn(blockCells_));
        const TextPosition start = selection_->Start();
        const TextPosition end = selection_->End();
        return clamped({line == start.line ? start.column : 0, line == end.line ? end.column : length});
    }

private:
    const TMemoSelection* selection_;
    const TTabRack& tabs_;
    TColumnRange blockCells_;
};

// The attributes the screen shows for a line, from the editor's colouring
// cache, which parses the lines above it only where it lacks their states;
// none without colouring.
void CopyColours(ColouringCache* colouring, int32_t line, std::string& attrs)
{
    if (!colouring) {
        attrs.clear();
        return;
    }
    colouring->Update(line, line);
    attrs.assign(colouring->Attributes(line));
}

// One line as it is printed: the columns [from, to) of its text, laid out
// in the cells the screen shows them in.
struct TPrintLine {
    int32_t number;  // zero-based line of the text
    std::string_view text;
    std::string_view attrs;  // one per byte, or none
    int32_t from;
    int32_t to;
};

class TPagePainter {
public:
    TPagePainter(const TPrintSource& source, const TPrintSettings& settings, const TTabRack& tabs,
                 QPagedPaintDevice& device, int32_t lastNumber)
        : source_(source),
          settings_(settings),
          tabs_(tabs),
          device_(device),
          painter_(&device)
    {
        if (!painter_.isActive())
            throw std::runtime_error("The printer could not be opened");
        plainFont_ = ToQFont(source.font);
        painter_.setFont(plainFont_);
        const QFontMetrics metrics(plainFont_, &device_);
        lineHeight_ = metrics.height();
        ascent_ = metrics.ascent();
        // The screen's cell: the advance of an M, unrounded, so that a run
        // drawn at its own advance ends where the next run's cell starts.
        cellWidth_ = std::max(1.0, QFontMetricsF(plainFont_, &device_).horizontalAdvance(QLatin1Char('M')));
        fixedPitch_ = QFontInfo(plainFont_).fixedPitch();
        const int digits = static_cast<int>(std::to_string(lastNumber + 1).size());
        digitWidth_ = metrics.horizontalAdvance('0');
        gutterWidth_ = settings.options.Contains(poLineNumbers) ? digitWidth_ * (digits + 2) : 0;
        // The device paints inside the margins of its page layout.
        page_ = QRect(0, 0, device.width(), device.height());
        const int indent = settings.screenPpi > 0 ? settings.indent * device.logicalDpiX() / settings.screenPpi : 0;
        bodyLeft_ = page_.left() + std::clamp(indent, 0, page_.width() / 2);
        textLeft_ = bodyLeft_ + gutterWidth_;
        rowCells_ = std::max(1, static_cast<int32_t>((page_.right() - textLeft_) / cellWidth_));
        StartPage();
    }

    int Pages() const { return pageNumber_; }

    // False when the progress asked to stop.
    bool PrintLine(const TPrintLine& line, int32_t lineCount, const TPrintProgress& progress)
    {
        if (!NextRow(line.number, lineCount, progress))
            return false;
        if (gutterWidth_ > 0)
            DrawLineNumber(line.number);
        const TLineLayout layout(tabs_, line.text);
        int32_t cell = layout.CellOf(line.from);
        const std::vector<int32_t> starts = RowStarts(line, layout, cell);
        for (size_t row = 0; row < starts.size(); ++row) {
            if (row > 0) {
                y_ += lineHeight_;
                if (!NextRow(line.number, lineCount, progress))
                    return false;
            }
            const int32_t end = row + 1 < starts.size() ? starts[row + 1] : RowEnd(line, layout, cell);
            cell = DrawRow(line, layout, layout.Runs(starts[row], end, cell, line.attrs), cell);
        }
        y_ += lineHeight_;
        return true;
    }

private:
    void StartPage()
    {
        ++pageNumber_;
        y_ = page_.top();
        if (settings_.options.Contains(poPrintHeader))
            PrintHeader();
        bodyTop_ = y_;
    }

    void PrintHeader()
    {
        painter_.setFont(plainFont_);
        painter_.setPen(Qt::black);
        // Over the printed lines, line numbers and all.
        const QRect header(bodyLeft_, y_, page_.right() + 1 - bodyLeft_, lineHeight_);
        painter_.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, ToQString(settings_.headerName));
        painter_.drawText(header, Qt::AlignRight | Qt::AlignVCenter, QString("Page %1").arg(pageNumber_));
        const int rule = y_ + lineHeight_ + lineHeight_ / 4;
        painter_.setPen(QPen(Qt::black, std::max(1, lineHeight_ / 16)));
        painter_.drawLine(bodyLeft_, rule, page_.right(), rule);
        y_ = rule + lineHeight_ / 2;
    }

    // Makes room for a row, on a new page when this one is full.
    bool NextRow(int32_t line, int32_t lineCount, const TPrintProgress& progress)
    {
        // A page too short for one row still takes one.
        if (y_ + lineHeight_ <= page_.bottom() || y_ == bodyTop_)
            return true;
        if (progress && !progress(pageNumber_, line, lineCount))
            return false;
        device_.newPage();
        StartPage();
        return true;
    }

    void DrawLineNumber(int32_t line)
    {
        painter_.setFont(plainFont_);
        painter_.setPen(Qt::black);
        const QRect gutter(textLeft_ - gutterWidth_, y_, gutterWidth_ - digitWidth_, lineHeight_);
        painter_.drawText(gutter, Qt::AlignRight | Qt::AlignTop, QString::number(line + 1));
    }

    // The syntax style of an attribute, when the options print styles.
    const TFont* StyleOf(uint8_t attr) const
    {
        TSimpleParser* parser = source_.colouring ? source_.colouring->Parser() : nullptr;
        return parser && settings_.options.Contains(poPrintSyntax) ? parser->GetAttrFont(attr) : nullptr;
    }

    QFont RunFont(uint8_t attr) const
    {
        QFont font = plainFont_;
        if (const TFont* styled = StyleOf(attr)) {
            font.setBold(styled->Style & fsBold);
            font.setItalic(styled->Style & fsItalic);
            font.setUnderline(styled->Style & fsUnderline);
            font.setStrikeOut(styled->Style & fsStrikeOut);
        }
        return font;
    }

    QColor RunColor(uint8_t attr) const
    {
        const TFont* styled = settings_.options.Contains(poInColor) ? StyleOf(attr) : nullptr;
        const QColor color = styled ? ToQColor(styled->Color) : QColor(Qt::black);
        return color.isValid() ? color : QColor(Qt::black);
    }

    // Wrapped, the line's rows break where the screen's word wrap breaks,
    // in the cells of the page's width.
    std::vector<int32_t> RowStarts(const TPrintLine& line, const TLineLayout& layout, int32_t fromCell) const
    {
        if (!settings_.options.Contains(poWrapLines))
            return {line.from};
        const std::string_view printed = line.text.substr(static_cast<size_t>(line.from),
                                                          static_cast<size_t>(line.to - line.from));
        std::vector<int32_t> starts = WrappedRowStarts(printed, rowCells_, [&](int32_t column, int32_t cell) {
            const TWrapStep step = layout.Step(line.from + column, fromCell + cell);
            return TWrapStep{step.width, step.next - line.from};
        });
        for (int32_t& start : starts)
            start += line.from;
        return starts;
    }

    // The end of a row that starts at line.from and cell: without wrapping,
    // the one row ends at the last character that fits.
    int32_t RowEnd(const TPrintLine& line, const TLineLayout& layout, int32_t cell) const
    {
        if (settings_.options.Contains(poWrapLines))
            return line.to;
        int32_t end = line.from;
        for (int32_t used = 0; end < line.to;) {
            const TWrapStep step = layout.Step(end, cell + used);
            if (used + step.width > rowCells_ && end > line.from)
                break;
            used += step.width;
            end = step.next;
        }
        return end;
    }

    // The runs of one row, the row's first cell at the text's left; the
    // cell after the row.
    int32_t DrawRow(const TPrintLine& line, const TLineLayout& layout, const std::vector<TCellRun>& runs,
                    int32_t rowCell)
    {
        int32_t cell = rowCell;
        for (const TCellRun& run : runs) {
            painter_.setFont(RunFont(run.attr));
            painter_.setPen(RunColor(run.attr));
            const QString shown = Shown(line.text, layout, run);
            if (fixedPitch_ || run.alone) {
                painter_.drawText(QPointF(XOfCell(run.cell - rowCell), y_ + ascent_), shown);
            } else {
                // Each character in its own cell, whatever its width.
                for (qsizetype index = 0; index < shown.size(); ++index)
                    painter_.drawText(QPointF(XOfCell(run.cell - rowCell + static_cast<int32_t>(index)), y_ + ascent_),
                                      QString(shown[index]));
            }
            cell = run.cell + run.cells;
        }
        return cell;
    }

    qreal XOfCell(int32_t cell) const { return textLeft_ + cell * cellWidth_; }

    // The characters of a run, a tab as the blanks of its cells.
    QString Shown(std::string_view text, const TLineLayout& layout, const TCellRun& run) const
    {
        if (text.find('\t', static_cast<size_t>(run.from)) >= static_cast<size_t>(run.to))
            return ToQString(text.substr(static_cast<size_t>(run.from), static_cast<size_t>(run.to - run.from)),
                             tabs_.Characters().Encoding());
        QString shown;
        for (int32_t column = run.from, cell = run.cell; column < run.to;) {
            const TWrapStep step = layout.Step(column, cell);
            shown += text[static_cast<size_t>(column)] == '\t'
                         ? QString(step.width, QChar(u' '))
                         : ToQString(text.substr(static_cast<size_t>(column), static_cast<size_t>(step.next - column)),
                                     tabs_.Characters().Encoding());
            cell += step.width;
            column = step.next;
        }
        return shown;
    }

    const TPrintSource& source_;
    const TPrintSettings& settings_;
    const TTabRack& tabs_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont plainFont_;
    QRect page_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    qreal cellWidth_ = 1;
    bool fixedPitch_ = true;
    int32_t rowCells_ = 1;  // the cells of the page's width
    int gutterWidth_ = 0;
    int bodyLeft_ = 0;  // where the indent puts line numbers and header
    int textLeft_ = 0;
    int digitWidth_ = 0;
    int bodyTop_ = 0;
    int pageNumber_ = 0;
    int y_ = 0;
};

}  // namespace

int PrintMemo(const TPrintSource& source, const TPrintSettings& settings, QPagedPaintDevice& device,
              const TPrintProgress& progress)
{
    const TPrintRange range = RangeOf(source, settings);
    const int32_t lineCount = range.last - range.first + 1;
    const TTabRack& tabs = source.tabs ? *source.tabs : EveryEighthCell();
    const TPrintedColumns printed(source, settings, tabs);
    TPagePainter pages(source, settings, tabs, device, range.last);
    // Copies: painting the editor between pages may move what they came from.
    std::string text;
    std::string attrs;
    for (int32_t number = range.first; number <= range.last; ++number) {
        text.assign(source.text.Line(number));
        CopyColours(source.colouring, number, attrs);
        const TColumnRange columns = printed.Of(number, text);
        if (!pages.PrintLine({number, text, attrs, columns.from, columns.to}, lineCount, progress))
            break;
    }
    if (progress)
        progress(pages.Pages(), range.last, lineCount);
    return pages.Pages();
}
