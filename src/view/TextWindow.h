#pragma once

#include "model/TextModel.h"
#include "platform/memo/MemoFindReplace.h"
#include "view/DebuggerLink.h"
#include "view/dialogs/ServerSearchDialogs.h"
#include "view/TextSearchFeedback.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TStream;
class TTextPanel;
class TTextView;

// The editing area of one text document: it shows the document's model
// (text, parser, file, marks) in its editor control, links it with a
// debugger, fills the found-instance list of its search panel, writes the
// host's status bar texts, and does what the text processes ask of the
// editing area (the document's commands call it).
class TTextWindow : public QWidget {
public:
    static constexpr int LocationMarkCount = TTextModel::LocationMarkCount;

    // Without a model the window makes its own.
    TTextWindow(QWidget* owner, TTextPanel* searchPanel,
                std::shared_ptr<TTextModel> model = std::make_shared<TTextModel>());
    ~TTextWindow() override;

    TTextView& View() { return *view_; }
    const TTextView& View() const { return *view_; }
    TTextModel& Model() { return *model_; }
    const TTextModel& Model() const { return *model_; }
    TTextSource& Source() { return model_->Source(); }
    const TTextSource& Source() const { return model_->Source(); }
    TDebuggerLink& Link() { return link_; }

    // The model's load, then the window prepared for the name. Throws
    // ETextFileError when an existing file cannot be read; the text is then
    // as it was.
    virtual bool LoadDocument(const std::string& fileName, std::optional<TTextEncoding> encoding = std::nullopt);
    // The model's save. Throws ETextFileError; the old file and the
    // modified flag stay then.
    virtual bool SaveDocument(const std::string& format, const std::string& fileName);
    // Both throw EStreamError when the stream fails.
    virtual void SaveToStream(TStream& stream);
    virtual void LoadFromStream(TStream& stream);
    virtual void SetupTextView();
    virtual void EditorStateChanged(uint32_t state);
    virtual void SetLocationMark(int mark);
    virtual void JumpToLocationMark(int mark);
    virtual void ClearLocationMark(int mark);

    bool OpenDocument(const std::string& fileName);
    void ApplyPreferences();
    int32_t LineCount() const { return model_->LineCount(); }
    std::string GetLine(int32_t index) const { return model_->GetLine(index); }
    void SetLine(int32_t index, std::string_view text) { model_->SetLine(index, text); }
    void SelectLineAt(int32_t line, int32_t column) { model_->SelectLineAt(line, column); }
    // The text windows of the server's open documents, in the order they
    // were opened, and how one of them comes to the front; the document
    // gives them. Without them a search covers only this window.
    struct TPeers {
        std::function<std::vector<TTextWindow*>()> List;
        std::function<void(TTextWindow&)> Show;
    };
    void SetPeers(TPeers peers) { peers_ = std::move(peers); }

    // When the file's bytes changed on disk since it was read or saved:
    // reloads an unmodified text, asks before reloading a modified one; the
    // reload is one undoable edit of the lines that differ. Runs when the
    // focus comes back into the window.
    void CheckFileChangedOnDisk();

    // --- what the text processes ask of the window ---
    void UpdateLocationMarks();
    // The instances of the panel's search in this text, or in every text
    // document when the panel says so.
    void UpdateFoundInstanceList();
    void UpdateSearchListOnPanel();
    // To the found instance selected on the panel, in whichever document it is.
    void JumpToLineFromPanel();
    void ShowCodeTemplates();
    // The language dialogs, on the language of this text's extension.
    void EditSyntax();
    void SetupLanguage();
    void PrintDocument();
    void Find();
    void FindAndReplace();
    void FindNext();
    // To "NewLineNumber", else to the line the go-to-line dialog asks for.
    void GotoLineNumber(const char* parameters);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel's marks, the view's settings and the status texts for the
    // model as just opened.
    void showOpened();
    void applyViewPreferences();
    // The windows a search from the panel covers.
    std::vector<TTextWindow*> searchedWindows();
    // Adds this text's matches to the panel's found instances.
    void listInstancesOn(TTextPanel& panel, const TInstanceQuery& query);
    TTextWindow* windowOf(const std::string& fileName);
    bool holdsFocus(const QWidget* widget) const;
    // The status bar's panel of the encoding and the line-break kind.
    static constexpr int32_t FileFormatPanel = 5;
    void updateStatusBar(uint32_t state);
    // Sends a panel's text unless the host got that text from this window
    // last. Panel 0's messages go out each time, straight to the host.
    void setStatusText(int32_t panel, const std::string& text);
    // The caret's column in characters, as a person counts them.
    int32_t CaretCharacterColumn() const;
    void showStatus();
    void giveFocus();
    void reloadKeepingPlace(std::string bytes);
    std::vector<int32_t> breakPointLines() const;
    void showContentNotice(const std::string& fileName);

    // The host may delete the panel with its own window before this window.
    QPointer<TTextPanel> searchPanel_;
    // A child widget; it goes before the storage it shows.
    std::unique_ptr<TTextView> view_;
    // Shared with the document, which may outlive this window.
    std::shared_ptr<TTextModel> model_;
    TServerSearchDialogs searchDialogs_;
    TMemoFindReplace findReplace_;
    TTextSearchFeedback searchFeedback_;
    TDebuggerLink link_;
    TPeers peers_;
    bool checkingDisk_ = false;
    QMetaObject::Connection focusWatch_;
    // Panel -> the text this window last sent it.
    std::map<int32_t, std::string> shownStatus_;
};
