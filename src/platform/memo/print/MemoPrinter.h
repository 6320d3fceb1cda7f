#pragma once

#include "platform/memo/MemoSelection.h"
#include "platform/memo/print/PrintOptions.h"
#include "platform/vcl/Graphics.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class ColouringCache;
class MemoText;
class QPagedPaintDevice;
class TTabRack;

// What is printed: the text, how it is coloured and in which font.
struct TPrintSource {
    explicit TPrintSource(const MemoText& printed) : text(printed) {}

    const MemoText& text;
    TFont font;
    // The editor's colouring of the text: its parser gives the syntax
    // styles, its attributes those the screen shows; none: plain text.
    ColouringCache* colouring = nullptr;
    const TTabRack* tabs = nullptr;           // tab stops; none: every 8 columns
    std::optional<TMemoSelection> selection;  // what poPrintSel prints
};

struct TPrintSettings {
    TPrintOptions options;
    int32_t indent = 0;      // left indent in screen pixels (96 per inch unless the screen says otherwise)
    int screenPpi = ScreenPixelsPerInch;
    std::string headerName;  // printed on top of each page with poPrintHeader
};

// Told after each page; answering false stops printing there.
using TPrintProgress = std::function<bool(int page, int32_t line, int32_t lineCount)>;

// Prints the source onto the device, page by page; the number of pages.
// Throws std::runtime_error when the device cannot be painted on.
int PrintMemo(const TPrintSource& source, const TPrintSettings& settings, QPagedPaintDevice& device,
              const TPrintProgress& progress = {});
