#pragma once

#include "FakeHost.h"
#include "framework/InterfacePtr.h"
#include "framework/ParameterList.h"
#include "framework/ServerGlobals.h"

#include <gtest/gtest.h>

#include <string>

// A fake host that is the server's current client while a test runs.
class FakeHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        client = TInterfacePtr<TFakeClient>::share(new TFakeClient);
        CurrentClient = client.get();
    }
    void TearDown() override { CurrentClient = nullptr; }

    // The host answers every process run with `reply` in the parameters.
    void replyWith(const std::string& reply)
    {
        client->reply = [reply](char* parameters, int32_t capacity) {
            CopyToBuffer(reply, parameters, capacity);
            return HostTrue;
        };
    }

    TInterfacePtr<TFakeClient> client;
};
