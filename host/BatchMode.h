#pragma once

#include "HostSession.h"

#include <ostream>
#include <string>

// The host without windows: lists what the loaded servers offer, or runs one
// process and prints its parameter buffer. Answers are exit statuses:
// 0 done, 1 the process did not run, 2 a request the host does not know.
class TBatchMode {
public:
    static constexpr int Done = 0;
    static constexpr int NotRun = 1;
    static constexpr int UnknownRequest = 2;

    TBatchMode(THostSession& session, std::ostream& out, std::ostream& err)
        : session_(session), out_(out), err_(err)
    {
    }

    // Every process of every description, with the state the window's
    // menus would show it in.
    int listProcesses();
    // A process that state shows disabled (every server process while no
    // document is open) does not run.
    int run(const std::string& process, const std::string& parameters);

private:
    THostSession& session_;
    std::ostream& out_;
    std::ostream& err_;
};
