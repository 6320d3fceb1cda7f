/*
 * Pins the vtable position of interface methods, since a binary caller reaches a COM-style method
 * by its number and not by its name. Each test builds a table of method, slot read by slotOf and
 * expected number, and expectSlots compares them. Adding, removing or moving a virtual method
 * ahead of a listed one changes its number and fails here. The last test checks that interface
 * identifiers are compared by content.
 */
#include "framework/ComStream.h"
#include "framework/Interfaces.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The vtable slot of a virtual member function, read from its pointer to
// member as the Itanium C++ ABI lays it out (1 + the byte offset in the vtable).
template <class Member>
size_t slotOf(Member member)
{
    // The ABI stores a member pointer as two words, the function part and the adjustment of this.
    // Another size would mean another layout, and the arithmetic below would not apply.
    static_assert(sizeof(Member) == 2 * sizeof(uintptr_t));
    uintptr_t words[2];
    std::memcpy(words, &member, sizeof words);
    // With 8-byte pointers, slot 4 lies at offset 32 and is stored as 33, and (33 - 1) / 8 gives 4
    // again. This holds for virtual functions only; for others the word is an address.
    return (words[0] - 1) / sizeof(void*);
}

struct SlotCase {
    const char* name;
    size_t slot;
    size_t expected;
};

// The checks don't stop at a mismatch, so one run lists every shifted method, and the name tells
// which row failed.
void expectSlots(std::initializer_list<SlotCase> cases)
{
    for (const SlotCase& c : cases)
        EXPECT_EQ(c.slot, c.expected) << c.name;
}

TEST(InterfaceLayout, HostInterfacesKeepTheirSlotNumbers)
{
    // Slots 0 to 2 belong to QueryInterface, AddRef and Release, so an interface's own methods
    // start at 3. The rows are samples: a method inserted between slots 4 and 9 of IClient would
    // move GetHelpOwnerWindow to 10, but swapping two unlisted methods of the same interface goes
    // unnoticed.
    expectSlots({{"QueryInterface", slotOf(&IClient::QueryInterface), 0},
                 {"Release", slotOf(&IClient::Release), 2},
                 {"BroadcastNotification", slotOf(&IClient::BroadcastNotification), 4},
                 {"GetHelpOwnerWindow", slotOf(&IClient::GetHelpOwnerWindow), 9},
                 {"GetCurrentView", slotOf(&IClient::GetCurrentView), 13},
                 {"GetMainWindowHandle", slotOf(&IClient::GetMainWindowHandle), 15},
                 {"GetGUIManager", slotOf(&IClient::GetGUIManager), 17},
                 {"OpenDocument", slotOf(&IClient::OpenDocument), 24},
                 {"ShowDocument", slotOf(&IClient::ShowDocument), 31},
                 {"GetProcessServerFile", slotOf(&IClient::GetProcessServerFile), 39},
                 {"RunProcess", slotOf(&IProcessLauncher::RunProcess), 4},
                 {"RunPendingShortcut", slotOf(&IGUIManager::RunPendingShortcut), 3},
                 {"IsShortcut", slotOf(&IGUIManager::IsShortcut), 5},
                 {"SetStatusText", slotOf(&IGUIManager::SetStatusText), 12},
                 {"GetParentWindow", slotOf(&IExternalFormHolder::GetParentWindow), 3}});
}

TEST(InterfaceLayout, ViewInterfacesExtendEachOther)
{
    // With single inheritance, a derived interface continues the numbering of its base. A method
    // added to a base therefore moves everything declared after it, up to ViewNoOp at 18.
    expectSlots({{"SetHolder", slotOf(&IServerDocumentView::SetHolder), 3},
                 {"GetBounds", slotOf(&IServerDocumentView::GetBounds), 6},
                 {"GetWindowHandle", slotOf(&IServerDocumentView::GetWindowHandle), 8},
                 {"ShowForm", slotOf(&IServerDocumentView::ShowForm), 12},
                 {"IsPanel", slotOf(&IServerDocumentView::IsPanel), 13},
                 {"ReceiveNotification", slotOf(&IServerDocumentView::ReceiveNotification), 16},
                 {"GetOwnerDocument", slotOf(&IServerDocumentView::GetOwnerDocument), 17},
                 {"ViewNoOp", slotOf(&IServerDocumentView::ViewNoOp), 18}});
}

TEST(InterfaceLayout, DocumentAndModuleSlots)
{
    // Several interfaces share this table and each counts for itself, which is why AddView,
    // ApplicationIdle and LaunchCommand all stand at 3.
    expectSlots({{"AddView", slotOf(&IServerDocument::AddView), 3},
                 {"DocumentNoOp", slotOf(&IServerDocument::DocumentNoOp), 7},
                 {"GetViewCount", slotOf(&IServerDocument::GetViewCount), 11},
                 {"SetFileName", slotOf(&IServerDocument::SetFileName), 13},
                 {"GetModule", slotOf(&IServerDocument::GetModule), 18},
                 {"NotifyViews", slotOf(&IServerDocument::NotifyViews), 21},
                 {"ApplicationIdle", slotOf(&IServerModule::ApplicationIdle), 3},
                 {"CreateDocument", slotOf(&IServerModule::CreateDocument), 5},
                 {"GetInstanceHandle", slotOf(&IServerModule::GetInstanceHandle), 11},
                 {"ModuleQuery", slotOf(&IServerModule::ModuleQuery), 16},
                 {"LaunchCommand", slotOf(&ICommandLauncher::LaunchCommand), 3},
                 {"GetCommandState", slotOf(&ICommandLauncher::GetCommandState), 4},
                 {"SetProcessDepth", slotOf(&IProcessControl::SetProcessDepth), 6},
                 {"GetText", slotOf(&INotification::GetText), 5},
                 {"GetDocument", slotOf(&IDocumentNotification::GetDocument), 4}});
}

TEST(InterfaceLayout, ComStreamSlots)
{
    // These are the positions of the standard COM IStream, where Write takes slot 4 and the
    // methods from CopyTo to UnlockRegion fill 7 to 11.
    expectSlots({{"Read", slotOf(&IStream::Read), 3},
                 {"Seek", slotOf(&IStream::Seek), 5},
                 {"SetSize", slotOf(&IStream::SetSize), 6},
                 {"Stat", slotOf(&IStream::Stat), 12},
                 {"Clone", slotOf(&IStream::Clone), 13}});
}

TEST(InterfaceLayout, GuidsCompareByValue)
{
    TGUID copy = IClient::IID;
    EXPECT_TRUE(copy == IClient::IID);
    // Flips a single bit in the last byte, so a comparison that stops early would still call the
    // two equal.
    copy.D4[7] ^= 1;
    EXPECT_FALSE(copy == IClient::IID);
    EXPECT_FALSE(IDocumentNotification::IID == INotification::IID);
}

}  // namespace
