#pragma once

#include <cstdint>
#include <functional>

// Bits of the editor's state word, raised when an operation changed them.
enum MemoStateBit : uint32_t {
    msCaretMoved = 1,
    msInsertModeChanged = 16,
    msModifiedChanged = 64,
    // Text was left out because the document's encoding cannot hold it.
    msTextNotEncodable = 256,
};

// Collects state bits during an operation and raises them once at its end.
// Operations nest; only the outermost one raises. Bits raised outside any
// operation go out at once.
class StateEvents {
public:
    using Handler = std::function<void(uint32_t state)>;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    void Raise(uint32_t bits);

    // Held around each editor operation.
    class Operation {
    public:
        explicit Operation(StateEvents& events);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        StateEvents& events_;
    };

private:
    void Flush();

    Handler handler_;
    uint32_t pending_ = 0;
    int depth_ = 0;
};
