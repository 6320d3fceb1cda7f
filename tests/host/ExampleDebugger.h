#pragma once

// A debugger as a second server of the host. It drives a text window only
// through the text server's processes, run by the host: it links itself,
// sets break points and shows where it stopped; the window's notices arrive
// as its own process "TextNotice", and a test may have it answer one.

#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"
#include "framework/forms/ServerModule.h"

#include <functional>
#include <string>
#include <vector>

class TExampleDebugger final : public TServerModule {
public:
    static constexpr const char* NoticeProcess = "TextNotice";

    struct TNotice {
        std::string Text;
        int32_t Capacity;
        IServerDocumentView* View;
        std::string FileName;  // of the view's document
    };

    explicit TExampleDebugger(IClient* client) : TServerModule(client, "Debugger")
    {
        CommandLauncher().RegisterCommand(NoticeProcess, [this](IServerDocumentView* view, char* text, int32_t capacity) {
            const auto document =
                view ? TInterfacePtr<IServerDocument>::adopt(view->GetOwnerDocument()) : TInterfacePtr<IServerDocument>();
            notices.push_back({text ? text : "", capacity, view, document ? document->GetFileName() : ""});
            if (onNotice)
                onNotice(view);
        });
    }

    std::vector<TNotice> notices;
    // Runs within each notice, on the view it came with: what the debugger
    // does before it answers.
    std::function<void(IServerDocumentView* view)> onNotice;

    // Runs "TextEdit:" + process on `view` with `parameters` in a buffer of
    // `capacity` bytes; the reply.
    static std::string Run(IServerDocumentView* view, const std::string& process, const std::string& parameters,
                           int32_t capacity = 1024)
    {
        std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
        CopyToBuffer(parameters, buffer.data(), capacity);
        RunProcess(("TextEdit:" + process).c_str(), buffer.data(), capacity, view);
        return buffer.data();
    }
    static std::string Message(IServerDocumentView* view, const std::string& message)
    {
        return Run(view, "ExecuteSystemCommand", message);
    }

    void Link(IServerDocumentView* view, const std::string& windowHandle = {})
    {
        Message(view, "Command=LinkWithDebugger|Action=Link|WindowHandle=" + windowHandle +
                          "|ServerName=Debugger|CallBackProcess=" + NoticeProcess);
    }
    static std::string BreakPoint(IServerDocumentView* view, const std::string& action, int32_t line)
    {
        return Message(view, "Command=BreakPoint|Action=" + action + "|LineNumber=" + std::to_string(line));
    }
    static void StopAt(IServerDocumentView* view, int32_t line)
    {
        Message(view, "Command=HiLightLine|Action=HiLight|LineNumber=" + std::to_string(line));
    }

protected:
    TServerDocument* NewDocument(const char*, const char*) override { return nullptr; }
};
