#pragma once

#include "platform/memo/MemoOptions.h"

// What the print operation puts on paper (`PrintOptions` of the control).
enum TPrintOption {
    poWrapLines,     // lines wider than the page go on in the next row
    poInColor,       // the colours of the syntax styles, else black
    poPrintSel,      // only the selection
    poPrintHeader,   // the name and the page number on top of each page
    poLineNumbers,   // each line's one-based number before it
    poPrintSyntax,   // the fonts of the syntax styles
    poShowProgress,  // a window tells how far printing is
};
using TPrintOptions = TOptionSet<TPrintOption>;
