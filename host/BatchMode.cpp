/*
 * Answers a batch run's request through the session's client, writing results to one stream and
 * complaints to another. Both methods rely on the same command state: the listing prints it for
 * each process, and a run refuses to start when it says disabled. A run checks the name, then the
 * parameter length, then the state, and launches last.
 */
#include "BatchMode.h"

#include "framework/ParameterList.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

const char* yesNo(bool flag)
{
    return flag ? "yes" : "no";
}

}  // namespace

int TBatchMode::listProcesses()
{
    THostClient& client = session_.client();
    for (const auto& description : session_.descriptions()) {
        const auto module = client.findModule(description.name());
        // The first server without a launcher ends the listing; rows already written stay written.
        if (!module || !module->GetCommandLauncher()) {
            err_ << "texthost: the server " << description.name() << " offers no command launcher\n";
            return NotRun;
        }
        for (const auto& process : description.processes()) {
            const std::string name = description.name() + ":" + process;
            const auto state = client.commandState(name, "");
            out_ << name << " enabled=" << yesNo(state.Enabled) << " checked=" << yesNo(state.Checked)
                 << " visible=" << yesNo(state.Visible) << '\n';
        }
    }
    return Done;
}

int TBatchMode::run(const std::string& process, const std::string& parameters)
{
    const auto known = session_.knownProcess(process);
    if (!known) {
        err_ << "texthost: unknown process \"" << process << "\" (expected Server:Name, see --list-processes)\n";
        return UnknownRequest;
    }
    // The terminator needs a byte too: with a capacity of 4096, 4095 characters pass and 4096 are
    // refused.
    if (parameters.size() >= static_cast<std::size_t>(HostParameterCapacity)) {
        err_ << "texthost: parameters longer than " << HostParameterCapacity - 1 << " characters\n";
        return UnknownRequest;
    }
    std::vector<char> buffer(HostParameterCapacity, '\0');
    CopyToBuffer(parameters, buffer.data(), HostParameterCapacity);
    THostClient& client = session_.client();
    // GetCurrentView hands over a reference, which adopt takes without adding another.
    const auto view = TInterfacePtr<IServerDocumentView>::adopt(client.GetCurrentView());
    // What a menu would not offer does not run.
    if (!client.commandState(*known, parameters).Enabled) {
        err_ << "texthost: " << *known << (view ? " is disabled" : " needs an open document, and none is open")
             << '\n';
        return NotRun;
    }
    const int32_t result = client.RunProcess(known->c_str(), buffer.data(), HostParameterCapacity, view.get());
    // A server's reply ends inside the buffer, terminated or not.
    out_ << std::string_view(buffer.data(), strnlen(buffer.data(), buffer.size())) << '\n';
    // The buffer is printed before this check, so a process that answers zero still shows what it
    // left there.
    if (result == 0) {
        err_ << "texthost: " << *known << " did not run\n";
        return NotRun;
    }
    return Done;
}
