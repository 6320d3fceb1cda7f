#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"
#include "server/TextCommands.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

// The text server's processes: one table feeds the command registration and
// the server description the host reads, so both always list the same names.
struct TProcessEntry {
    const char* Name;                       // bare name; the host runs "TextEdit:" + Name
    TTextProcessOperation Operation;
    TTextStateOperation StateOperation;     // null: the launcher's defaults answer
};

constexpr std::size_t TextProcessCount = 128;

// Every process, in registration order.
std::span<const TProcessEntry> ProcessTable();

// The view's owner document as a text document, or empty when the view is
// null or its document is not one.
TInterfacePtr<ITextCommands> TextCommandsOfView(IServerDocumentView* view);

// Handlers that go view -> owner document -> ITextCommands and do nothing
// when that chain breaks. An operation always gets zero-terminated text in a
// buffer of at least one byte. MakeStateHandler(nullptr) is an empty handler.
TProcessHandler MakeProcessHandler(TTextProcessOperation operation);
TStateHandler MakeStateHandler(TTextStateOperation operation);

// Registers every process in table order, state handler empty where the
// table has none, except ReloadTextFile's: checked for the document's
// encoding ("Encoding=UTF-8").
using TRegisterCommand = std::function<void(const std::string& name, TProcessHandler handler, TStateHandler stateHandler)>;
void RegisterTextProcesses(const TRegisterCommand& registerCommand);
