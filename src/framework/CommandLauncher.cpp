/*
 * Finds processes in a name table and calls their handlers. Launching and state queries both go
 * through find and then guarded, which turns an exception into a message for the one reporter that
 * all launchers share. The running view is shared in the same way: LaunchCommand sets it for the
 * time of a handler and then puts the previous one back.
 */
#include "framework/CommandLauncher.h"

#include "framework/InterfacePtr.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

TCommandLauncher::TFailureReporter& failureReporter()
{
    // Built on first use, so it can be set or read during static initialisation in any order.
    static TCommandLauncher::TFailureReporter reporter;
    return reporter;
}

IServerDocumentView*& runningView()
{
    static IServerDocumentView* view = nullptr;
    return view;
}

template <class Call>
void guarded(Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        if (failureReporter())
            failureReporter()(error.what());
    } catch (...) {
        if (failureReporter())
            failureReporter()("Unknown error");
    }
}

// A view the host kept after its document went: nothing can run on it.
bool isOrphan(IServerDocumentView* view)
{
    // The document comes counted; adopt takes that reference over and the temporary releases it at
    // once. A null view is no orphan.
    return view && !TInterfacePtr<IServerDocument>::adopt(view->GetOwnerDocument());
}

}  // namespace

IServerDocumentView* TCommandLauncher::RunningView()
{
    return runningView();
}

void TCommandLauncher::SetFailureReporter(TFailureReporter reporter)
{
    failureReporter() = std::move(reporter);
}

bool TProcessNameLess::operator()(std::string_view a, std::string_view b) const
{
    // Folds only A to Z, whatever the locale. Other bytes compare unsigned, so those above 127
    // sort after ASCII even where char is signed.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [lower](char x, char y) {
                                            return static_cast<unsigned char>(lower(x)) <
                                                   static_cast<unsigned char>(lower(y));
                                        });
}

void TCommandLauncher::RegisterCommand(const std::string& name, TProcessHandler handler, TStateHandler stateHandler)
{
    commands.try_emplace(name, TCommandHandler{std::move(handler), std::move(stateHandler)});
}

const TCommandHandler* TCommandLauncher::find(const char* processName) const
{
    if (!processName)
        return nullptr;
    const auto found = commands.find(std::string_view(processName));
    return found == commands.end() ? nullptr : &found->second;
}

int32_t TCommandLauncher::LaunchCommand(const char* processName, char* parameters, int32_t capacity,
                                        IServerDocumentView* view)
{
    const TCommandHandler* command = find(processName);
    if (!command || !command->ProcessHandler)
        return 0;
    // Keeps the view alive until the call ends, even if the handler makes its other holders let
    // go.
    const auto heldView = TInterfacePtr<IServerDocumentView>::share(view);
    // Processes nest when a handler runs another one through the host.
    IServerDocumentView* const outer = std::exchange(runningView(), view);
    // Without a buffer the handler is told a capacity of 0, whatever the caller passed.
    guarded([&] { command->ProcessHandler(view, parameters, parameters ? capacity : 0); });
    // Reached also when the handler threw, as guarded caught it; after a nested launch the outer
    // process finds its own view again.
    runningView() = outer;
    return HostTrue;
}

void TCommandLauncher::GetCommandState(const char* processName, const char* parameters, IServerDocumentView* view,
                                       int32_t& enabled, int32_t& checked, int32_t& visible, char* text1,
                                       char* text2)
{
    // Set before any return, so an unknown name or a process without a state handler still gets
    // defined answers.
    enabled = HostTrue;
    checked = HostFalse;
    visible = HostTrue;
    if (text1)
        *text1 = '\0';
    if (text2)
        *text2 = '\0';
    if (isOrphan(view)) {
        enabled = HostFalse;
        return;
    }
    const TCommandHandler* command = find(processName);
    if (command && command->StateHandler)
        guarded([&] { command->StateHandler(view, parameters, &enabled, &checked, &visible, text1, text2); });
}
