// The text modules: what TTextServerModule sets up when it is made, and how
// TAbstractTextModule answers the settings-changed notification.

#include "abi/RecordingTextDocument.h"
#include "framework/DocumentNotification.h"
#include "framework/ServerDocument.h"
#include "preferences/EditorPreferences.h"
#include "preferences/IniRoutines.h"
#include "server/LibraryLifetime.h"
#include "server/TextServerModule.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A text document that only counts how often it re-applied the preferences.
class TRefreshCountingDocument final : public TImplements<TServerDocument, ITextDocument> {
public:
    using TImplements::TImplements;

    int refreshes = 0;

    int32_t GetLineCount() override { return 0; }
    void GetLine(int32_t, char*, int32_t) override {}
    void SetLine(int32_t, const char*) override {}
    void SaveToNamedFile(const char*) override {}
    void SaveToIStream(IStream*) override {}
    void LoadFromIStream(IStream*) override {}
    void RefreshSettings() override { ++refreshes; }
    void BroadcastSettingsChanged() override {}

protected:
    void CreateViews() override {}
};

// A document of some other kind, which has no settings to refresh.
class TPlainDocument final : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

protected:
    void CreateViews() override {}
};

// A module whose documents the tests can look into. Kind PLAIN, in exactly that spelling, gives a
// document without ITextDocument; any other kind, even XYZ, gives a counting one.
class TTestTextModule final : public TAbstractTextModule {
public:
    explicit TTestTextModule(const std::string& name) : TAbstractTextModule(nullptr, name) {}

    // Counting documents in the order they were opened; plain ones take no place here. The
    // pointers own nothing, so read the counters before closeAll.
    std::vector<TRefreshCountingDocument*> textDocuments;

    // Opens a document and leaves it to the module.
    void open(const char* kind)
    {
        // The reference that CreateDocument hands back is taken over and dropped at the end of the
        // statement, which leaves the module as the holder.
        TInterfacePtr<IServerDocument>::adopt(CreateDocument(kind, "/d/a.vhd"));
    }

    void closeAll()
    {
        // The loop ends only if each DestroyDocument lowers the count. The temporary pointer holds
        // its reference to the document until the call has returned.
        while (GetDocumentCount() > 0)
            DestroyDocument(TInterfacePtr<IServerDocument>::adopt(GetDocument(0)).get());
    }

protected:
    TServerDocument* NewDocument(const char* kind, const char* fileName) override
    {
        if (std::string(kind) == "PLAIN")
            return NewServerDocument<TPlainDocument>(this, kind, fileName);
        auto* document = NewServerDocument<TRefreshCountingDocument>(this, kind, fileName);
        textDocuments.push_back(document);
        return document;
    }
};

class TextModules : public testing::Test {
protected:
    TextModules()
    {
        // The profile file is chosen and a leftover one deleted, so a test finds only the
        // preferences it saved itself.
        SetProfileFile(PreferencesFileName());
        std::filesystem::remove(PreferencesFileName());
    }

    // The file says BlockIndent 7 while memory says 3.
    void prepareDifferingPreferences()
    {
        // Saving falls between the two assignments, so the later value tells what happened: 7
        // means the file was read again, 3 means memory was left alone.
        GlobalPreferences().BlockIndent = 7;
        SavePreferences();
        GlobalPreferences().BlockIndent = 3;
    }

    // In the tests this pointer and the one from firstDocumentOf are temporaries. They last until
    // the whole ReceiveNotification statement ends, so the raw pointers taken from them stay valid
    // during the call.
    static TInterfacePtr<INotification> notice(int32_t code, IServerDocument* document)
    {
        return TInterfacePtr<INotification>::share(new TDocumentNotification(code, document));
    }

    static TInterfacePtr<IServerDocument> firstDocumentOf(IServerModule* module)
    {
        return TInterfacePtr<IServerDocument>::adopt(module->GetDocument(0));
    }

    // As a member it is made before the constructor body touches the preferences file, and it goes
    // only after the modules local to the test body.
    TLibraryLifetime lifetime;
};

TEST_F(TextModules, ServerModuleIsNamedTextEditAndRegistersEveryProcess)
{
    auto* module = new TTextServerModule(nullptr);
    const auto held = TInterfacePtr<IServerModule>::share(module);
    EXPECT_STREQ(module->GetModuleName(), "TextEdit");
    EXPECT_EQ(module->CommandLauncher().CommandCount(), 128u);

    TRecordingTextDocument document;
    char parameters[8] = "";
    EXPECT_EQ(module->GetCommandLauncher()->LaunchCommand("copy", parameters, sizeof parameters, &document.view),
              HostTrue);
    ASSERT_EQ(document.calls.size(), 1u);
    EXPECT_EQ(document.calls[0].Operation, "Copy");

    // These starting values would show up an answer that GetCommandState never wrote.
    int32_t enabled = 0, checked = -1, visible = 0;
    char text1[CommandStateTextCapacity], text2[CommandStateTextCapacity];
    module->GetCommandLauncher()->GetCommandState("Clear", "", &document.view, enabled, checked, visible, text1, text2);
    EXPECT_EQ(enabled, HostTrue);
    EXPECT_EQ(checked, HostFalse);
    EXPECT_EQ(visible, HostTrue);
    // Still the one call from Copy: asking for the state of Clear must run nothing on the
    // document.
    EXPECT_EQ(document.calls.size(), 1u);
}

TEST_F(TextModules, ServerModuleReadsThePreferencesFileWhenMade)
{
    prepareDifferingPreferences();
    const auto module = TInterfacePtr<IServerModule>::share(new TTextServerModule(nullptr));
    EXPECT_EQ(GlobalPreferences().BlockIndent, 7);
}

TEST_F(TextModules, NoticeFromAnotherModuleReloadsAndRefreshesEveryTextDocument)
{
    auto* module = new TTestTextModule("TextEdit");
    auto* other = new TTestTextModule("Simulator");
    const auto heldModule = TInterfacePtr<IServerModule>::share(module);
    const auto heldOther = TInterfacePtr<IServerModule>::share(other);
    module->open("VHDL");
    module->open("PLAIN");
    module->open("XYZ");
    other->open("VHDL");
    // Done after the documents are opened, so the notice is the only step between the differing
    // values and the checks.
    prepareDifferingPreferences();

    module->ReceiveNotification(notice(NotificationSettingsChanged, firstDocumentOf(other).get()).get());

    EXPECT_EQ(GlobalPreferences().BlockIndent, 7);
    // VHDL and XYZ are listed, PLAIN is not. The sender's own document stays at 0 because only
    // this module is given the notice.
    ASSERT_EQ(module->textDocuments.size(), 2u);
    EXPECT_EQ(module->textDocuments[0]->refreshes, 1);
    EXPECT_EQ(module->textDocuments[1]->refreshes, 1);
    EXPECT_EQ(other->textDocuments[0]->refreshes, 0);
    module->closeAll();
    other->closeAll();
}

TEST_F(TextModules, NoticeFromThisModuleOnlyRefreshes)
{
    auto* module = new TTestTextModule("TextEdit");
    // A separate module whose name differs only in case; its notice must count as this module's
    // own and cause no reload.
    auto* sameName = new TTestTextModule("textedit");
    const auto heldModule = TInterfacePtr<IServerModule>::share(module);
    const auto heldSameName = TInterfacePtr<IServerModule>::share(sameName);
    module->open("VHDL");
    sameName->open("C");
    prepareDifferingPreferences();

    module->ReceiveNotification(notice(NotificationSettingsChanged, firstDocumentOf(module).get()).get());
    module->ReceiveNotification(notice(NotificationSettingsChanged, firstDocumentOf(sameName).get()).get());

    EXPECT_EQ(GlobalPreferences().BlockIndent, 3);
    // One refresh for each notice: the sender's name decides about the reload, not about the
    // refresh.
    EXPECT_EQ(module->textDocuments[0]->refreshes, 2);
    module->closeAll();
    sameName->closeAll();
}

TEST_F(TextModules, NoticeFromAnotherModuleReloadsWithNoDocumentOpen)
{
    auto* module = new TTestTextModule("TextEdit");
    auto* other = new TTestTextModule("Simulator");
    const auto heldModule = TInterfacePtr<IServerModule>::share(module);
    const auto heldOther = TInterfacePtr<IServerModule>::share(other);
    other->open("VHDL");
    prepareDifferingPreferences();

    // The receiving module has no document here, so the reload must not depend on finding one to
    // refresh.
    module->ReceiveNotification(notice(NotificationSettingsChanged, firstDocumentOf(other).get()).get());

    EXPECT_EQ(GlobalPreferences().BlockIndent, 7);
    other->closeAll();
}

TEST_F(TextModules, OtherNoticesChangeNothing)
{
    auto* module = new TTestTextModule("TextEdit");
    auto* other = new TTestTextModule("Simulator");
    const auto heldModule = TInterfacePtr<IServerModule>::share(module);
    const auto heldOther = TInterfacePtr<IServerModule>::share(other);
    module->open("VHDL");
    other->open("VHDL");
    prepareDifferingPreferences();

    // The sender is one whose settings-changed notice would cause a reload, so the notification
    // code alone makes the difference. A null notice has to be ignored as well.
    module->ReceiveNotification(notice(NotificationFileNameChanged, firstDocumentOf(other).get()).get());
    module->ReceiveNotification(nullptr);

    EXPECT_EQ(GlobalPreferences().BlockIndent, 3);
    EXPECT_EQ(module->textDocuments[0]->refreshes, 0);
    module->closeAll();
    other->closeAll();
}

}  // namespace
