/*
 * Opens a server library, has its exported factory fill in the module pointer and registers that
 * module with the client; the destructor undoes these steps in reverse.
 */
#include "ServerLibrary.h"

#include "HostClient.h"

#include <dlfcn.h>

namespace {

using TServerFactory = void (*)(IClient* client, IServerModule** module);

std::string lastLoaderError()
{
    const char* message = dlerror();
    return message ? message : "unknown loader error";
}

}  // namespace

std::unique_ptr<TServerLibrary> TServerLibrary::load(const std::string& path, THostClient& client, std::string& error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = "cannot load " + path + ": " + lastLoaderError();
        return nullptr;
    }
    // From here on the object owns the handle, so both early returns below unload the library
    // through the destructor.
    std::unique_ptr<TServerLibrary> library(new TServerLibrary(handle, path, client));
    const auto factory = reinterpret_cast<TServerFactory>(dlsym(handle, "ServerFactory"));
    if (!factory) {
        error = path + " exports no ServerFactory";
        return nullptr;
    }
    factory(static_cast<IClient*>(&client), library->module_.put());
    if (!library->module_) {
        error = "the ServerFactory of " + path + " made no module";
        return nullptr;
    }
    client.addModule(library->module_.get(), path);
    return library;
}

TServerLibrary::~TServerLibrary()
{
    // Empty when load gave up before a module was made; then there is nothing to unregister.
    if (module_) {
        client_.removeModule(module_.get());
        module_.reset();
    }
    dlclose(handle_);
}
