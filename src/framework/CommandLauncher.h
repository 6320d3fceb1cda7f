#pragma once

#include "framework/InterfacedObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct TCommandHandler {
    TProcessHandler ProcessHandler;
    TStateHandler StateHandler;  // may be empty
};

// ASCII case-insensitive order of process names.
struct TProcessNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The module's table of processes, by bare name ("Copy", not "TextEdit:Copy"),
// looked up without regard to case. Owned by the module.
class TCommandLauncher : public TImplements<TInterfacedObjectNoRef, ICommandLauncher> {
public:
    // A name already present keeps its first handlers.
    void RegisterCommand(const std::string& name, TProcessHandler handler, TStateHandler stateHandler = {});

    // -1 when a handler ran, 0 for a name not registered.
    int32_t LaunchCommand(const char* processName, char* parameters, int32_t capacity,
                          IServerDocumentView* view) override;
    // Enabled, unchecked, visible and two empty texts, unless a state handler
    // says otherwise. Every process is disabled on a view whose document has
    // gone.
    void GetCommandState(const char* processName, const char* parameters, IServerDocumentView* view,
                         int32_t& enabled, int32_t& checked, int32_t& visible, char* text1, char* text2) override;

    size_t CommandCount() const { return commands.size(); }

    // The view the innermost process a launcher is running came with; null
    // outside processes or for a process that came without one.
    static IServerDocumentView* RunningView();

    // No exception may cross into the host: a handler that throws is
    // reported here (the message box layer shows it) and the call ends as if
    // it had run. Until set, failures are dropped.
    using TFailureReporter = std::function<void(const std::string& message)>;
    static void SetFailureReporter(TFailureReporter reporter);

private:
    const TCommandHandler* find(const char* processName) const;

    std::map<std::string, TCommandHandler, TProcessNameLess> commands;
};
