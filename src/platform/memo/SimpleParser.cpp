/*
 * Keeps the list of listeners, tells them of changes and of the parser's end, and works out a
 * line's end state by colouring it into scratch buffers.
 */
#include "platform/memo/SimpleParser.h"

#include <algorithm>

TSimpleParser::~TSimpleParser()
{
    // A listener may unregister itself while being told; work on a copy.
    const auto listeners = listeners_;
    for (TParserListener* listener : listeners)
        listener->ParserDestroyed(*this);
}

uint32_t TSimpleParser::ParseLineState(int32_t line, std::string_view text, uint32_t startState)
{
    stateText_.assign(text);
    // ParseLine expects attributes as long as the text, so they are prepared first.
    InitAttributes(line, stateText_, stateAttrs_);
    SetLineIndex(line);
    return ParseLine(stateText_, startState, stateAttrs_);
}

void TSimpleParser::AddListener(TParserListener& listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void TSimpleParser::RemoveListener(TParserListener& listener)
{
    std::erase(listeners_, &listener);
}

void TSimpleParser::NotifyListeners()
{
    // A listener removed during this round is still called from the copy, so it must live until
    // the round ends.
    const auto listeners = listeners_;
    for (TParserListener* listener : listeners)
        listener->ParserChanged(*this);
}
