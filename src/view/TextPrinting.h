#pragma once

#include "platform/memo/print/MemoPrinter.h"

#include <string>

class TDCMemo;
class TTextView;

// The text of an editor control as the print operation takes it: its
// font, colouring, tab stops and selection.
TPrintSource PrintSourceOf(const TDCMemo& memo);

// "SetupPrinter": the print options dialog on the view's own preferences;
// on OK the view takes them, its print flags and indent too, and prints at
// once when asked. False when there is no printer or it was cancelled.
bool SetupPrint(TTextView& view, const std::string& title);

// "PrintDocument": prints to the current printer, with the title, date and
// time in the header; the whole text when nothing is selected.
void Print(TTextView& view, const std::string& title);

// The header name: the title, the date in the short and the time in the
// long format of the system's locale.
std::string PrintHeaderName(const std::string& title);
