#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <memory>
#include <string>

class THostClient;

// One server library loaded with dlopen: its module is made by the library's
// ServerFactory and handed to the client. Destruction releases the module
// first and unloads the library last.
class TServerLibrary {
public:
    // Empty, with `error` set, when the library or its factory is missing or
    // the factory makes no module. `client` must outlive the library.
    static std::unique_ptr<TServerLibrary> load(const std::string& path, THostClient& client, std::string& error);

    TServerLibrary(const TServerLibrary&) = delete;
    TServerLibrary& operator=(const TServerLibrary&) = delete;
    ~TServerLibrary();

    IServerModule* module() const { return module_.get(); }
    const std::string& path() const { return path_; }

private:
    TServerLibrary(void* handle, std::string path, THostClient& client)
        : handle_(handle), path_(std::move(path)), client_(client)
    {
    }

    void* handle_;
    std::string path_;
    THostClient& client_;
    TInterfacePtr<IServerModule> module_;
};
