#include "platform/memo/print/MemoPrinter.h"

#include "platform/vcl/qt/QtColors.h"
#include "platform/memo/MemoText.h"
#include "platform/memo/RowWrap.h"
#include "platform/memo/SimpleParser.h"
#include "platform/memo/TabRack.h"
#include "platform/vcl/qt/QtFonts.h"
#include "platform/vcl/qt/QtText.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

constexpr int PlainTabWidth = 8;

// One printed line: its text with tabs expanded, and one attribute byte
// per byte, the same for every byte of a character.
struct TPrintLine {
    int32_t number;  // zero-based line of the text
    std::string text;
    std::string attrs;
};

int32_t NextTabStop(const TTabRack* tabs, int32_t column)
{
    return tabs ? tabs->NextStop(column) : (column / PlainTabWidth + 1) * PlainTabWidth;
}

TCharacters CharactersOf(const TPrintSource& source)
{
    return source.tabs ? source.tabs->Characters() : TCharacters();
}

// Lines first to last of the selection, or all; a stream selection prints
// its first and last line from and to its ends, a block its columns.
struct TPrintRange {
    int32_t first;
    int32_t last;
};

TPrintRange RangeOf(const TPrintSource& source, const TPrintSettings& settings)
{
    const int32_t lastLine = source.text.LineCount() - 1;
    if (!settings.options.Contains(poPrintSel) || !source.selection || source.selection->Empty())
        return {0, lastLine};
    return {std::clamp(source.selection->FirstLine(), 0, lastLine),
            std::clamp(source.selection->LastLine(), 0, lastLine)};
}

// The part of a line that is printed, as character indexes [from, to).
std::pair<size_t, size_t> PrintedColumns(const TPrintSource& source, const TPrintSettings& settings,
                                         int32_t line, size_t length)
{
    if (!settings.options.Contains(poPrintSel) || !source.selection || source.selection->Empty())
        return {0, length};
    const TMemoSelection& selection = *source.selection;
    const TextPosition start = selection.Start();
    const TextPosition end = selection.End();
    auto clampColumn = [length](int32_t column) { return std::min(static_cast<size_t>(std::max(column, 0)), length); };
    if (selection.Type() == stColumn)
        return {clampColumn(start.column), clampColumn(end.column)};
    return {line == start.line ? clampColumn(start.column) : 0, line == end.line ? clampColumn(end.column) : length};
}

// Expands tabs and keeps one attribute per shown character.
TPrintLine ExpandTabs(const TPrintSource& source, int32_t number, std::string_view text, std::string_view attrs)
{
    TPrintLine line{number, {}, {}};
    const TCharacters characters = CharactersOf(source);
    int32_t cell = 0;
    for (int32_t at = 0, next = 0; at < static_cast<int32_t>(text.size()); at = next) {
        next = characters.Next(text, at);
        const auto i = static_cast<size_t>(at);
        const char attr = i < attrs.size() ? attrs[i] : '\0';
        if (text[i] == '\t') {
            const int32_t stop = NextTabStop(source.tabs, cell);
            line.text.append(static_cast<size_t>(stop - cell), ' ');
            line.attrs.append(static_cast<size_t>(stop - cell), attr);
            cell = stop;
            continue;
        }
        line.text.append(text.substr(i, static_cast<size_t>(next - at)));
        line.attrs.append(static_cast<size_t>(next - at), attr);
        cell += characters.CellsAt(text, at);
    }
    return line;
}

class TPagePainter {
public:
    TPagePainter(const TPrintSource& source, const TPrintSettings& settings, QPagedPaintDevice& device,
                 int32_t lastNumber)
        : source_(source), settings_(settings), device_(device), painter_(&device)
    {
        if (!painter_.isActive())
            throw std::runtime_error("The printer could not be opened");
        plainFont_ = ToQFont(source.font);
        painter_.setFont(plainFont_);
        const QFontMetrics metrics(plainFont_, &device_);
        lineHeight_ = metrics.height();
        ascent_ = metrics.ascent();
        const int digits = static_cast<int>(std::to_string(lastNumber + 1).size());
        digitWidth_ = metrics.horizontalAdvance('0');
        gutterWidth_ = settings.options.Contains(poLineNumbers) ? digitWidth_ * (digits + 2) : 0;
        // The device paints inside the margins of its page layout.
        page_ = QRect(0, 0, device.width(), device.height());
        const int indent = settings.screenPpi > 0 ? settings.indent * device.logicalDpiX() / settings.screenPpi : 0;
        bodyLeft_ = page_.left() + std::clamp(indent, 0, page_.width() / 2);
        textLeft_ = bodyLeft_ + gutterWidth_;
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
        const std::vector<int> advances = AdvancesOf(line);
        const std::vector<int32_t> starts = RowStarts(line, advances);
        for (size_t row = 0; row < starts.size(); ++row) {
            if (row > 0) {
                y_ += lineHeight_;
                if (!NextRow(line.number, lineCount, progress))
                    return false;
            }
            const auto end = row + 1 < starts.size() ? static_cast<size_t>(starts[row + 1]) : RowEnd(line, advances);
            DrawRow(line, advances, static_cast<size_t>(starts[row]), end);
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
    const TFont* StyleOf(char attr) const
    {
        return source_.parser && settings_.options.Contains(poPrintSyntax)
                   ? source_.parser->GetAttrFont(static_cast<unsigned char>(attr))
                   : nullptr;
    }

    QFont RunFont(char attr) const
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

    QColor RunColor(char attr) const
    {
        const TFont* styled = settings_.options.Contains(poInColor) ? StyleOf(attr) : nullptr;
        const QColor color = styled ? ToQColor(styled->Color) : QColor(Qt::black);
        return color.isValid() ? color : QColor(Qt::black);
    }

    // The advance of each character in the font of its run, at the
    // character's first byte; 0 at the bytes after it.
    std::vector<int> AdvancesOf(const TPrintLine& line) const
    {
        const std::string_view text = line.text;
        const TCharacters characters = CharactersOf(source_);
        std::vector<int> advances(text.size(), 0);
        for (size_t at = 0; at < text.size();) {
            const QFontMetrics metrics(RunFont(line.attrs[at]), &device_);
            for (const char attr = line.attrs[at]; at < text.size() && line.attrs[at] == attr;) {
                const auto next = static_cast<size_t>(characters.Next(text, static_cast<int32_t>(at)));
                advances[at] = metrics.horizontalAdvance(ToQString(text.substr(at, next - at), characters.Encoding()));
                at = next;
            }
        }
        return advances;
    }

    // Wrapped, the line's rows break where the screen's word wrap breaks.
    std::vector<int32_t> RowStarts(const TPrintLine& line, const std::vector<int>& advances) const
    {
        if (!settings_.options.Contains(poWrapLines))
            return {0};
        const TCharacters characters = CharactersOf(source_);
        return WrappedRowStarts(line.text, page_.right() - textLeft_, [&](int32_t column, int32_t) {
            return TWrapStep{advances[static_cast<size_t>(column)], characters.Next(line.text, column)};
        });
    }

    // Without wrapping, the one row ends at the last character that fits.
    size_t RowEnd(const TPrintLine& line, const std::vector<int>& advances) const
    {
        if (settings_.options.Contains(poWrapLines))
            return line.text.size();
        const TCharacters characters = CharactersOf(source_);
        int x = textLeft_;
        size_t end = 0;
        while (end < line.text.size() && (x + advances[end] <= page_.right() || end == 0)) {
            x += advances[end];
            end = static_cast<size_t>(characters.Next(line.text, static_cast<int32_t>(end)));
        }
        return end;
    }

    // Characters [from, to) of the line, run by run, from the text's left.
    void DrawRow(const TPrintLine& line, const std::vector<int>& advances, size_t from, size_t to)
    {
        const std::string_view text = line.text;
        const TTextEncoding encoding = CharactersOf(source_).Encoding();
        int x = textLeft_;
        for (size_t at = from; at < to;) {
            size_t end = at;
            int width = 0;
            for (; end < to && line.attrs[end] == line.attrs[at]; ++end)
                width += advances[end];
            painter_.setFont(RunFont(line.attrs[at]));
            painter_.setPen(RunColor(line.attrs[at]));
            painter_.drawText(x, y_ + ascent_, ToQString(text.substr(at, end - at), encoding));
            x += width;
            at = end;
        }
    }

    const TPrintSource& source_;
    const TPrintSettings& settings_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont plainFont_;
    QRect page_;
    int lineHeight_ = 0;
    int ascent_ = 0;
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
    TPagePainter pages(source, settings, device, range.last);
    uint32_t state = 0;
    std::string lineText;
    std::string attrs;
    for (int32_t number = 0; number <= range.last; ++number) {
        lineText.assign(source.text.Line(number));
        attrs.assign(lineText.size(), '\0');
        if (source.parser) {
            source.parser->InitAttributes(number, lineText, attrs);
            source.parser->SetLineIndex(number);
            state = source.parser->ParseLine(lineText, state, attrs);
        }
        if (number < range.first)
            continue;
        const auto [from, to] = PrintedColumns(source, settings, number, lineText.size());
        const TPrintLine line = ExpandTabs(source, number, std::string_view(lineText).substr(from, to - from),
                                           std::string_view(attrs).substr(std::min(from, attrs.size())));
        if (!pages.PrintLine(line, range.last - range.first + 1, progress))
            break;
    }
    if (progress)
        progress(pages.Pages(), range.last, range.last - range.first + 1);
    return pages.Pages();
}
