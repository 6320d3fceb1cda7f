#pragma once

#include "platform/memo/MemoCodeTemplates.h"

#include <vector>

class TDCMemo;

// Shows the offered templates in a list below the caret and waits for the
// user: Enter or a double click picks one, Escape or a click elsewhere picks
// none (-1).
int ChooseTemplateAtCaret(TDCMemo& memo, const std::vector<const TMemoCodeTemplate*>& offered);
