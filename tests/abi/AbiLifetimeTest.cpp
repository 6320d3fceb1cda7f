// What a host may do with the lives of documents, views and forms: keep a
// view longer than its document, or delete the window it embedded the forms
// in before it lets them go. Nothing of the server may be used after it went.

#include "AbiDocumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A host's place for a form: a widget of the host's own, which the host
// may delete whenever it likes.
class TContainerHolder final : public IExternalFormHolder {
public:
    HRESULT QueryInterface(const TGUID& iid, void** object) override
    {
        const bool known = iid == IUnknown::IID || iid == IExternalFormHolder::IID;
        *object = known ? static_cast<IExternalFormHolder*>(this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    TWindowHandle GetParentWindow() override { return container ? container->winId() : 0; }

    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
};

class AbiLifetime : public AbiDocument {
protected:
    IServerModule* module() { return session.client().findModule("TextEdit").get(); }

    // Runs a process on `view` through the host; answers the reply.
    std::string runOn(IServerDocumentView* view, const std::string& process, const std::string& parameters)
    {
        std::vector<char> buffer(HostParameterCapacity, '\0');
        parameters.copy(buffer.data(), buffer.size() - 1);
        session.client().RunProcess(("TextEdit:" + process).c_str(), buffer.data(),
                                    static_cast<int32_t>(buffer.size()), view);
        return buffer.data();
    }

    bool enabled(const char* process, IServerDocumentView* view)
    {
        int32_t isEnabled = 0, checked = 0, visible = 0;
        char text1[CommandStateTextCapacity] = "", text2[CommandStateTextCapacity] = "";
        module()->GetCommandLauncher()->GetCommandState(process, "", view, isEnabled, checked, visible, text1, text2);
        return FromHostBool(isEnabled);
    }
};

TEST_F(AbiLifetime, AViewKeptAfterItsDocumentClosedHasNoDocumentAndRunsNothing)
{
    IServerDocument* document = open("kept.vhd", "a\nb\nc\n");
    ASSERT_NE(document, nullptr);
    const auto editor = viewOf(document, 1);
    const auto panel = viewOf(document, 0);
    EXPECT_EQ(runOn(editor.get(), "ExecuteSystemCommand", "Command=GetDocumentLength"), "Length=3");
    EXPECT_TRUE(enabled("Clear", editor.get()));

    session.client().closeDocument(document);
    ASSERT_EQ(module()->GetDocumentCount(), 0);

    for (IServerDocumentView* view : {editor.get(), panel.get()}) {
        EXPECT_EQ(view->GetOwnerDocument(), nullptr);
        EXPECT_STREQ(view->GetDocumentKind(), "");
        EXPECT_EQ(runOn(view, "ExecuteSystemCommand", "Command=GetDocumentLength"), "Command=GetDocumentLength");
        runOn(view, "InsertText", "x");
        for (const char* process : {"Copy", "Undo", "WordWrap", "Clear", "InsertText"})
            EXPECT_FALSE(enabled(process, view)) << process;
    }
    // A view that never had a document keeps the launcher's answer.
    EXPECT_TRUE(enabled("Clear", nullptr));
}

TEST_F(AbiLifetime, APanelKeptAfterItsDocumentClosedSearchesNothing)
{
    IServerDocument* document = open("kept.vhd", "alpha\nbeta\nalpha\n");
    ASSERT_NE(document, nullptr);
    const auto panel = viewOf(document, 0);
    QWidget* form = formOf(document, 0);
    auto* searchText = form->findChild<QLineEdit*>("ebSearchText");
    auto* found = form->findChild<QListWidget*>("lbFoundInstanceList");
    searchText->setText("alpha");
    form->findChild<QPushButton*>("butSearch")->click();
    ASSERT_EQ(found->count(), 2);

    session.client().closeDocument(document);
    found->clear();
    form->findChild<QPushButton*>("butSearch")->click();
    form->findChild<QListWidget*>("lbSearchHistoryList")->setCurrentRow(0);
    form->findChild<QPushButton*>("butGoto")->click();
    EXPECT_EQ(found->count(), 0);
    EXPECT_EQ(panel->GetOwnerDocument(), nullptr);
}

// The host deletes its window with forms in it, and only then tells the
// views. A document whose window went answers as for an empty text; a
// window whose panel went searches nothing.
struct TDeletedContainerCase {
    const char* Name;
    bool EditorInside;
    bool PanelInside;
};

class AbiDeletedContainer : public AbiLifetime, public testing::WithParamInterface<TDeletedContainerCase> {};

TEST_P(AbiDeletedContainer, FormsDeletedWithTheHostsWindowAreNotUsedAfterwards)
{
    const TDeletedContainerCase& test = GetParam();
    IServerDocument* document = open("held.vhd", "a\nb\n");
    ASSERT_NE(document, nullptr);
    TContainerHolder holder;
    const auto editor = viewOf(document, 1);
    const auto panel = viewOf(document, 0);
    std::vector<IServerDocumentView*> inside;
    if (test.EditorInside)
        inside.push_back(editor.get());
    if (test.PanelInside)
        inside.push_back(panel.get());
    for (IServerDocumentView* view : inside) {
        view->SetHolder(&holder);
        view->AttachToHolder();
        ASSERT_EQ(QWidget::find(view->GetWindowHandle())->parentWidget(), holder.container.get());
    }
    QWidget* panelForm = test.PanelInside ? nullptr : formOf(document, 0);
    run(document, "InsertText", "x");

    holder.container.reset();

    for (const char* process : {"InsertText", "UpdateFoundInstanceList", "UpdateSearchListOnPanel",
                                "JumpToLineFromPanel", "SetLocationMark1", "UpdateLocationMarks",
                                "ClearLocationMark1", "WordWrap"})
        run(document, process, "y");
    if (panelForm)
        panelForm->findChild<QPushButton*>("butSearch")->click();
    EXPECT_EQ(enabled("Undo", editor.get()), !test.EditorInside);
    EXPECT_EQ(FromHostBool(document->GetModified()), !test.EditorInside);
    EXPECT_EQ(textOf(document)->GetLineCount(), test.EditorInside ? 0 : 2);
    EXPECT_EQ(FromHostBool(document->SaveToFile("")), !test.EditorInside);
    EXPECT_EQ(bytesOf("held.vhd"), test.EditorInside ? "a\nb\n" : "xya\nb\n");
    for (IServerDocumentView* view : inside) {
        EXPECT_EQ(view->GetWindowHandle(), 0u);
        int32_t left = 1, top = 1, width = 1, height = 1;
        view->GetBounds(left, top, width, height);
        EXPECT_EQ(width, 0);
        view->SetHolder(nullptr);
    }
    session.client().closeDocument(document);
}

INSTANTIATE_TEST_SUITE_P(Forms, AbiDeletedContainer,
    testing::Values(TDeletedContainerCase{"Both", true, true}, TDeletedContainerCase{"EditorOnly", true, false},
                    TDeletedContainerCase{"PanelOnly", false, true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
