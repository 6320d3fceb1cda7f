/*
 * Checks how commands are registered by name, launched and asked for their state. A launch finds
 * the handler, holds the view, makes it the running view and calls the handler with the parameter
 * buffer. A state query fills in defaults first and then lets an optional state handler change
 * them. Exceptions from either kind of handler stop at the launcher and go to a failure reporter.
 * The running view and the reporter are static, so they are shared by all launchers.
 */
#include "framework/CommandLauncher.h"
#include "framework/forms/ServerDocumentView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CommandLauncherTest : public testing::Test {
protected:
    // Builds a handler that logs its call as tag:parameters:capacity, with null parameters shown
    // as empty. The tag is captured by copy because the handler outlives the argument.
    TProcessHandler recorder(const std::string& tag)
    {
        return [this, tag](IServerDocumentView* view, char* parameters, int32_t capacity) {
            calls.push_back(tag + ":" + (parameters ? parameters : "") + ":" + std::to_string(capacity));
        };
    }

    TCommandLauncher launcher;
    std::vector<std::string> calls;
};

TEST_F(CommandLauncherTest, FindsNamesWithoutRegardToCase)
{
    launcher.RegisterCommand("Copy", recorder("copy"));
    char parameters[16] = "A=1";
    EXPECT_EQ(launcher.LaunchCommand("copy", parameters, sizeof parameters, nullptr), -1);
    // Without a buffer the stated capacity of 255 means nothing, so the handler receives 0.
    EXPECT_EQ(launcher.LaunchCommand("COPY", nullptr, 255, nullptr), -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"copy:A=1:16", "copy::0"}));
}

TEST_F(CommandLauncherTest, AnUnknownNameRunsNothing)
{
    launcher.RegisterCommand("Copy", recorder("copy"));
    // Neither the beginning of a name nor a name with a server prefix matches, and a null name is
    // simply not found. The answer is 0, against -1 for a command that was found.
    EXPECT_EQ(launcher.LaunchCommand("Cop", nullptr, 0, nullptr), 0);
    EXPECT_EQ(launcher.LaunchCommand("TextEdit:Copy", nullptr, 0, nullptr), 0);
    EXPECT_EQ(launcher.LaunchCommand(nullptr, nullptr, 0, nullptr), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandLauncherTest, TheFirstRegistrationWins)
{
    launcher.RegisterCommand("Paste", recorder("first"));
    // Differs only in case, so it counts as the same command and is ignored.
    launcher.RegisterCommand("PASTE", recorder("second"));
    EXPECT_EQ(launcher.CommandCount(), 1u);
    launcher.LaunchCommand("paste", nullptr, 0, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first::0"}));
}

TEST_F(CommandLauncherTest, TheViewIsHeldDuringTheCall)
{
    auto view = TInterfacePtr<TServerDocumentView>::share(new TServerDocumentView(false, "V", nullptr, nullptr));
    int32_t countDuringCall = 0;
    launcher.RegisterCommand("Look", [&](IServerDocumentView* passed, char*, int32_t) {
        EXPECT_EQ(passed, static_cast<IServerDocumentView*>(view.get()));
        countDuringCall = view->RefCount();
    });
    launcher.LaunchCommand("Look", nullptr, 0, view.get());
    // One reference belongs to the test and one to the launcher for the length of the call, so a
    // handler that drops the view doesn't destroy it while it is in use.
    EXPECT_EQ(countDuringCall, 2);
    EXPECT_EQ(view->RefCount(), 1);
}

TEST_F(CommandLauncherTest, TheRunningViewIsTheInnermostProcesssView)
{
    auto outer = TInterfacePtr<TServerDocumentView>::share(new TServerDocumentView(false, "Outer", nullptr, nullptr));
    auto inner = TInterfacePtr<TServerDocumentView>::share(new TServerDocumentView(false, "Inner", nullptr, nullptr));
    std::vector<IServerDocumentView*> seen;
    launcher.RegisterCommand("Inner", [&](IServerDocumentView*, char*, int32_t) {
        seen.push_back(TCommandLauncher::RunningView());
        // Leaves by an exception on purpose: the outer view must be restored on this way out as
        // well.
        throw std::runtime_error("fails");
    });
    launcher.RegisterCommand("Outer", [&](IServerDocumentView*, char*, int32_t) {
        seen.push_back(TCommandLauncher::RunningView());
        // The launch happens inside another handler. The launcher catches the inner exception, so
        // the outer handler goes on and records its own view again.
        launcher.LaunchCommand("Inner", nullptr, 0, inner.get());
        seen.push_back(TCommandLauncher::RunningView());
    });
    launcher.LaunchCommand("Outer", nullptr, 0, outer.get());
    EXPECT_EQ(seen, (std::vector<IServerDocumentView*>{outer.get(), inner.get(), outer.get()}));
    // Once the outermost command has returned, no view is running.
    EXPECT_EQ(TCommandLauncher::RunningView(), nullptr);
}

// Filled with values that are never a default, so each output that is left untouched shows up.
struct StateResult {
    int32_t enabled = 7, checked = 7, visible = 7;
    char text1[CommandStateTextCapacity] = "old one";
    char text2[CommandStateTextCapacity] = "old two";
};

TEST_F(CommandLauncherTest, StateDefaultsAreEnabledUncheckedVisibleAndEmpty)
{
    launcher.RegisterCommand("Clear", recorder("clear"));
    // A name that isn't registered gets the same defaults as a command without a state handler.
    for (const char* name : {"Clear", "NotThere"}) {
        StateResult s;
        launcher.GetCommandState(name, "", nullptr, s.enabled, s.checked, s.visible, s.text1, s.text2);
        EXPECT_EQ(s.enabled, -1) << name;
        EXPECT_EQ(s.checked, 0) << name;
        EXPECT_EQ(s.visible, -1) << name;
        EXPECT_STREQ(s.text1, "") << name;
        EXPECT_STREQ(s.text2, "") << name;
    }
    // Asking for the state must not run the command itself.
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandLauncherTest, AStateHandlerChangesOnlyWhatItDecides)
{
    std::string seenParameters;
    launcher.RegisterCommand("Copy", recorder("copy"),
                             [&](IServerDocumentView*, const char* parameters, int32_t* enabled, int32_t* checked,
                                 int32_t* visible, char* text1, char* text2) {
                                 seenParameters = parameters;
                                 // The defaults are already in place when the handler runs, so it
                                 // needs to write only what differs.
                                 EXPECT_EQ(*enabled, -1);
                                 EXPECT_STREQ(text1, "");
                                 *enabled = 0;
                             });
    StateResult s;
    launcher.GetCommandState("cOpY", "Mode=1", nullptr, s.enabled, s.checked, s.visible, s.text1, s.text2);
    EXPECT_EQ(seenParameters, "Mode=1");
    EXPECT_EQ(s.enabled, 0);
    EXPECT_EQ(s.checked, 0);
    EXPECT_EQ(s.visible, -1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandLauncherTest, AFailingHandlerIsReportedAndNeverReachesTheHost)
{
    std::vector<std::string> reported;
    // The reporter refers to a local vector, so it has to be removed again before this test ends.
    TCommandLauncher::SetFailureReporter([&](const std::string& message) { reported.push_back(message); });
    launcher.RegisterCommand(
        "Copy", [](IServerDocumentView*, char*, int32_t) { throw std::runtime_error("disk full"); },
        [](IServerDocumentView*, const char*, int32_t* enabled, int32_t*, int32_t*, char*, char*) {
            *enabled = HostFalse;
            // Not derived from std::exception, so there is no message to pass on and "Unknown
            // error" is reported. The value set before the throw remains.
            throw 42;
        });
    // The command was found, so the answer is -1 although its handler failed.
    EXPECT_EQ(launcher.LaunchCommand("Copy", nullptr, 0, nullptr), -1);
    int32_t enabled = 0, checked = 0, visible = 0;
    // Null text buffers are accepted, for a caller that wants only the flags.
    launcher.GetCommandState("Copy", "", nullptr, enabled, checked, visible, nullptr, nullptr);
    EXPECT_EQ(enabled, HostFalse);
    EXPECT_EQ(visible, HostTrue);
    TCommandLauncher::SetFailureReporter({});
    EXPECT_EQ(reported, (std::vector<std::string>{"disk full", "Unknown error"}));
}

TEST_F(CommandLauncherTest, IsNotReferenceCounted)
{
    // The launcher here is a plain member of the fixture, so a Release that deleted it at zero
    // would destroy an object it doesn't own. Both calls answer 0, however often they come, and
    // the launcher keeps working.
    EXPECT_EQ(launcher.AddRef(), 0);
    EXPECT_EQ(launcher.Release(), 0);
    EXPECT_EQ(launcher.Release(), 0);
    launcher.RegisterCommand("Still", recorder("alive"));
    EXPECT_EQ(launcher.LaunchCommand("still", nullptr, 0, nullptr), -1);
}

}  // namespace
