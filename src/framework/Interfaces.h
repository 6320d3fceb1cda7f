#pragma once

// The interfaces through which host and server meet. Each is a struct of
// virtual functions in the exact slot order of its interface table, starting
// with QueryInterface, AddRef and Release (slots 0 to 2). No interface has a
// virtual destructor: it would take vtable slots and shift every slot after
// it. Destructors are protected so nobody deletes through an interface.
//
// Conventions at this boundary:
// - booleans are int32_t, 0 false and -1 true (see ToHostBool);
// - text is zero-terminated 8-bit, const char* or a char* buffer;
// - an interface returned as a result carries a reference for the caller;
//   interface arguments are borrowed for the call;
// - a returned text stays valid until its object changes it or dies;
// - a window handle is the Qt native window id (QWidget::winId()).
//
// Slots the host numbers but the server never calls are reserved no-op
// slots, so that the numbering of the slots after them holds.

#include <cstdint>
#include <functional>

struct TGUID {
    uint32_t D1;
    uint16_t D2;
    uint16_t D3;
    uint8_t D4[8];

    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
};

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// QWidget::winId() as it crosses the ABI.
using TWindowHandle = uintptr_t;

constexpr int32_t HostTrue = -1;
constexpr int32_t HostFalse = 0;
constexpr int32_t ToHostBool(bool value) { return value ? HostTrue : HostFalse; }
constexpr bool FromHostBool(int32_t value) { return value != 0; }

struct IUnknown {
    static constexpr TGUID IID = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    virtual HRESULT QueryInterface(const TGUID& iid, void** object) = 0;
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClient;
struct IServerDocument;
struct IServerDocumentView;
struct IServerModule;
struct IGUIManager;

// Codes of the notifications the server broadcasts.
constexpr int32_t NotificationFileNameChanged = 4;    // text: the previous file name
constexpr int32_t NotificationSettingsChanged = 5;    // text: empty

struct INotification : IUnknown {
    static constexpr TGUID IID = {0x467DF16E, 0x5433, 0x43C2, {0x8B, 0x16, 0x7A, 0x64, 0x60, 0x38, 0x11, 0xF2}};

    virtual int32_t GetCode() = 0;                     // 3
    virtual IServerDocument* GetDocument() = 0;        // 4
    virtual const char* GetText() = 0;                 // 5

protected:
    ~INotification() = default;
};

struct IDocumentNotification : IUnknown {
    static constexpr TGUID IID = {0x85857F06, 0xB665, 0x4EA4, {0x91, 0x5E, 0x75, 0x2F, 0x02, 0x7C, 0x32, 0xB2}};

    virtual int32_t GetCode() = 0;                     // 3
    virtual IServerDocument* GetDocument() = 0;        // 4
    virtual const char* GetText() = 0;                 // 5

protected:
    ~IDocumentNotification() = default;
};

// Host side: the window a form is embedded into.
struct IExternalFormHolder : IUnknown {
    static constexpr TGUID IID = {0x4BAA917E, 0x1FFF, 0x4381, {0x9A, 0x43, 0x24, 0x95, 0x2D, 0x17, 0x96, 0xB1}};

    virtual TWindowHandle GetParentWindow() = 0;       // 3

protected:
    ~IExternalFormHolder() = default;
};

struct IExternalForm : IUnknown {
    static constexpr TGUID IID = {0x85961389, 0x4EF1, 0x4825, {0x83, 0x7C, 0xAC, 0xB0, 0x84, 0xEA, 0xD2, 0x6D}};

    virtual void SetHolder(IExternalFormHolder* holder) = 0;                                // 3
    virtual void AttachToHolder() = 0;                                                      // 4
    virtual void DetachFromHolder() = 0;                                                    // 5
    virtual void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) = 0;  // 6
    virtual const char* GetCaption() = 0;                                                   // 7
    virtual TWindowHandle GetWindowHandle() = 0;                                            // 8
    virtual void HideForm() = 0;                                                            // 9
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) = 0;   // 10
    virtual void FocusForm() = 0;                                                           // 11
    virtual void ShowForm() = 0;                                                            // 12

protected:
    ~IExternalForm() = default;
};

struct IServerView : IExternalForm {
    static constexpr TGUID IID = {0xE41CD335, 0x2DA9, 0x45DA, {0x84, 0xBB, 0x7A, 0x20, 0x65, 0xF0, 0xE1, 0x07}};

    virtual int32_t IsPanel() = 0;                                      // 13
    virtual const char* GetViewName() = 0;                              // 14
    virtual const char* GetDocumentKind() = 0;                          // 15
    virtual void ReceiveNotification(INotification* notification) = 0; // 16

protected:
    ~IServerView() = default;
};

struct IServerDocumentView : IServerView {
    static constexpr TGUID IID = {0xCBB0773D, 0xD227, 0x45E6, {0x84, 0x79, 0x0C, 0x6B, 0xB1, 0x3D, 0xC8, 0xD3}};

    virtual IServerDocument* GetOwnerDocument() = 0;   // 17, counted
    virtual void ViewNoOp() = 0;                       // 18

protected:
    ~IServerDocumentView() = default;
};

struct IServerDocument : IUnknown {
    static constexpr TGUID IID = {0xAFC2251E, 0xCC50, 0x4C65, {0xB5, 0x8F, 0x4C, 0x87, 0xF5, 0xF1, 0x95, 0x84}};

    virtual void AddView(IServerDocumentView* view) = 0;               // 3
    virtual void SetModified(int32_t modified) = 0;                    // 4
    virtual void SetPrimaryTag(int32_t tag) = 0;                       // 5
    virtual void SetSecondaryTag(int32_t tag) = 0;                     // 6
    virtual void DocumentNoOp() = 0;                                   // 7
    virtual int32_t LoadFromFile() = 0;                                // 8
    virtual int32_t SaveToFile(const char* format) = 0;                // 9
    virtual int32_t IsUnmodified() = 0;                                // 10
    virtual int32_t GetViewCount() = 0;                                // 11
    virtual const char* GetFileName() = 0;                             // 12
    virtual const char* SetFileName(const char* newName) = 0;          // 13, the previous name
    virtual const char* GetKind() = 0;                                 // 14
    virtual int32_t GetModified() = 0;                                 // 15
    virtual int32_t GetPrimaryTag() = 0;                               // 16
    virtual int32_t GetSecondaryTag() = 0;                             // 17
    virtual IServerModule* GetModule() = 0;                            // 18, counted
    virtual IServerDocumentView* GetView(int32_t index) = 0;           // 19, counted
    virtual IServerDocumentView* FindView(const char* name) = 0;       // 20, counted or null
    virtual void NotifyViews(INotification* notification) = 0;         // 21

protected:
    ~IServerDocument() = default;
};

// Text buffers a state query fills hold this many bytes, terminator included.
constexpr int32_t CommandStateTextCapacity = 256;

struct ICommandLauncher : IUnknown {
    static constexpr TGUID IID = {0xB3F5F50A, 0xC728, 0x462B, {0x8C, 0x35, 0x0A, 0xF0, 0x7A, 0xEF, 0xE6, 0xD5}};

    // `parameters` is a buffer of `capacity` bytes a handler may reply into.
    virtual int32_t LaunchCommand(const char* processName, char* parameters, int32_t capacity,
                                  IServerDocumentView* view) = 0;                           // 3
    // `text1` and `text2` hold CommandStateTextCapacity bytes each.
    virtual void GetCommandState(const char* processName, const char* parameters, IServerDocumentView* view,
                                 int32_t& enabled, int32_t& checked, int32_t& visible, char* text1,
                                 char* text2) = 0;                                          // 4

protected:
    ~ICommandLauncher() = default;
};

// The host's process-nesting counter; the server never reads it.
struct IProcessControl : IUnknown {
    static constexpr TGUID IID = {0xBAF46BDA, 0x19A1, 0x4848, {0xBF, 0xAC, 0x2B, 0xEC, 0x07, 0x8C, 0x89, 0x11}};

    virtual int32_t GetProcessDepth() = 0;                                     // 3
    virtual void DecrementProcessDepth(IUnknown* sender, int32_t value) = 0;   // 4
    virtual void IncrementProcessDepth(IUnknown* sender, int32_t value) = 0;   // 5
    virtual void SetProcessDepth(int32_t depth) = 0;                           // 6

protected:
    ~IProcessControl() = default;
};

struct IServerModule : IUnknown {
    static constexpr TGUID IID = {0xCF7702C4, 0x5044, 0x49E3, {0xBE, 0x46, 0x37, 0xB9, 0xF8, 0xFB, 0x82, 0x03}};

    virtual void ApplicationIdle() = 0;                                                  // 3
    virtual void ReceiveNotification(INotification* notification) = 0;                  // 4
    virtual IServerDocument* CreateDocument(const char* kind, const char* fileName) = 0; // 5, counted or null
    virtual void DestroyDocument(IServerDocument* document) = 0;                         // 6
    virtual IClient* GetClient() = 0;                                             // 7, counted
    virtual ICommandLauncher* GetCommandLauncher() = 0;                                  // 8
    virtual int32_t GetDocumentCount() = 0;                                              // 9
    virtual IServerDocument* GetDocument(int32_t index) = 0;                             // 10, counted
    virtual uintptr_t GetInstanceHandle() = 0;                                           // 11
    virtual const char* GetModuleName() = 0;                                             // 12
    virtual IProcessControl* GetProcessControl() = 0;                                    // 13
    virtual int32_t GetModuleItemCount() = 0;                                            // 14
    virtual IUnknown* GetModuleItem(int32_t index) = 0;                                  // 15, counted
    virtual int32_t ModuleQuery() = 0;                                                   // 16

protected:
    ~IServerModule() = default;
};

// Host side. Slots the server does not call are reserved no-ops.
struct IClient : IUnknown {
    static constexpr TGUID IID = {0x4C11EF71, 0x6297, 0x4E2B, {0x90, 0xD1, 0x7F, 0x5F, 0x1A, 0x9E, 0x2A, 0xDE}};

    virtual void ReservedSlot3() {}
    virtual void BroadcastNotification(INotification* notification) = 0;   // 4
    virtual void ReservedSlot5() {}
    virtual void ReservedSlot6() {}
    virtual void ReservedSlot7() {}
    virtual void ReservedSlot8() {}
    virtual TWindowHandle GetHelpOwnerWindow() = 0;                         // 9
    virtual void ReservedSlot10() {}
    virtual void ReservedSlot11() {}
    virtual void ReservedSlot12() {}
    virtual IServerDocumentView* GetCurrentView() = 0;                      // 13, counted or null
    virtual void ReservedSlot14() {}
    virtual TWindowHandle GetMainWindowHandle() = 0;                        // 15
    virtual void ReservedSlot16() {}
    virtual IGUIManager* GetGUIManager() = 0;                               // 17, counted
    virtual void ReservedSlot18() {}
    virtual void ReservedSlot19() {}
    virtual void ReservedSlot20() {}
    virtual void ReservedSlot21() {}
    virtual void ReservedSlot22() {}
    virtual void ReservedSlot23() {}
    virtual IServerDocument* OpenDocument(const char* editor, const char* file) = 0;  // 24, counted or null
    virtual void ReservedSlot25() {}
    virtual void ReservedSlot26() {}
    virtual void ReservedSlot27() {}
    virtual void ReservedSlot28() {}
    virtual void ReservedSlot29() {}
    virtual void ReservedSlot30() {}
    virtual void ShowDocument(IServerDocument* document) = 0;               // 31
    virtual void ReservedSlot32() {}
    virtual void ReservedSlot33() {}
    virtual void ReservedSlot34() {}
    virtual void ReservedSlot35() {}
    virtual void ReservedSlot36() {}
    virtual void ReservedSlot37() {}
    virtual void ReservedSlot38() {}
    // The file name of the library serving `process`, or empty.
    virtual const char* GetProcessServerFile(const char* process) = 0;      // 39

protected:
    ~IClient() = default;
};

// Host side, reached through QueryInterface on the client object.
struct IProcessLauncher : IUnknown {
    static constexpr TGUID IID = {0x8452C443, 0x703F, 0x4881, {0xB7, 0xAC, 0xC3, 0x35, 0x50, 0x79, 0x4A, 0xA6}};

    virtual void ReservedSlot3() {}
    // Runs a prefixed process ("TextEdit:SetupLanguage"); names match without
    // regard to case. The host may reply into `parameters`, within `capacity`
    // bytes (0: no buffer). Non-zero when the process ran.
    virtual int32_t RunProcess(const char* name, char* parameters, int32_t capacity,
                               IServerDocumentView* view) = 0;             // 4

protected:
    ~IProcessLauncher() = default;
};

// Host side. Its GUID is ours: the host hands it out through
// IClient::GetGUIManager, never through QueryInterface of the server.
struct IGUIManager : IUnknown {
    static constexpr TGUID IID = {0x6F1B3C52, 0x9A0E, 0x4D27, {0xA8, 0x61, 0x2C, 0x5E, 0x94, 0x0B, 0x7D, 0x13}};

    virtual void RunPendingShortcut() = 0;                                        // 3
    virtual void ReservedSlot4() {}
    // A Windows virtual-key code and the modifier states (-1 pressed).
    virtual int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) = 0;  // 5
    virtual void ReservedSlot6() {}
    virtual void ReservedSlot7() {}
    virtual void ReservedSlot8() {}
    virtual void ReservedSlot9() {}
    virtual void ReservedSlot10() {}
    virtual void ReservedSlot11() {}
    virtual void SetStatusText(int32_t panel, const char* text) = 0;             // 12

protected:
    ~IGUIManager() = default;
};

// Routines registered with the command launcher under a bare process name.
// A process handler gets the view the host passed (may be null) and the
// host's parameter buffer with its capacity, into which it may reply.
using TProcessHandler = std::function<void(IServerDocumentView* view, char* parameters, int32_t capacity)>;

// A state handler gets the state values preset to the defaults (enabled,
// unchecked, visible, two empty texts of CommandStateTextCapacity bytes) and
// changes what its process decides.
using TStateHandler = std::function<void(IServerDocumentView* view, const char* parameters, int32_t* enabled,
                                         int32_t* checked, int32_t* visible, char* text1, char* text2)>;
