#pragma once

#include "platform/memo/MemoCodeTemplates.h"

#include <string>
#include <string_view>
#include <vector>

// Where a new template of that name goes: before the first template whose
// name is greater in natural order, or at the end.
int NaturalInsertPosition(const TMemoCodeTemplates& templates, std::string_view name);
// The template other than `self` named `name` (without regard to case), -1.
int OtherTemplateNamed(const TMemoCodeTemplates& templates, std::string_view name, int self);

class MemoText;

// A template body as the body editor holds it and back: each line ends in a
// line break; a body of one empty line is no body.
std::string BodyText(const std::vector<std::string>& code);
std::vector<std::string> BodyLines(const MemoText& text);
