#pragma once

#include "platform/memo/MemoOptions.h"
#include "platform/memo/print/PrintOptions.h"
#include "platform/vcl/Graphics.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

// Which colours of a line style follow the editor's when they change: the
// text colour its font's (mcFont), the background its Color (mcColor).
enum TUpdateMemoColors { mcNone, mcFont, mcColor, mcBoth };

// Colours and font style for whole lines (a line state's look). With
// UseMemoFont the editor's font style is kept, with UseMemoColor its text
// and background colours.
struct TTextStyle {
    std::string Name;
    TColor FontColor = clWindowText;
    TColor BackColor = clWindow;
    TFontStyles FontStyle = 0;
    bool UseMemoFont = true;
    bool UseMemoColor = true;
    TUpdateMemoColors UpdateMemoColors = mcBoth;
};

// A picture drawn in the gutter. Picture n stands for gutter mark n of the
// line states; a picture with a bookmark number (1 to 10) is drawn on the
// line of that bookmark instead.
struct TGutterImage {
    std::string Name;
    QImage Picture;
    int BookmarkIndex = -1;
};

// Named collections; names are told apart without regard to ASCII case.
template <typename Item>
class TNamedItems {
public:
    std::vector<Item>& Items() { return items_; }
    const std::vector<Item>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // -1 when no item has that name.
    int IndexOf(std::string_view name) const;
    const Item* At(int index) const
    {
        return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
    }
    // Replaces the item of the same name, or appends it; its index.
    int Put(Item item);

private:
    std::vector<Item> items_;
};

using TTextStyles = TNamedItems<TTextStyle>;
using TGutterImages = TNamedItems<TGutterImage>;

extern template class TNamedItems<TTextStyle>;
extern template class TNamedItems<TGutterImage>;

// What the component brings along: a picture for each bookmark, a break
// point picture, and a break point line style.
TGutterImages DefaultGutterImages();
TTextStyles DefaultTextStyles();

enum class TScrollStyle { None, Horizontal, Vertical, Both };
enum class TBorderStyle { None, Single };
