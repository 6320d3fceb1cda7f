// The library's exports and its one load/unload object.

#include "framework/InterfacePtr.h"
#include "server/LibraryLifetime.h"
#include "server/TextServerModule.h"

#include <utility>

namespace {

TLibraryLifetime* libraryLifetime = nullptr;

// The loader's hooks rather than a static object: the unload hook runs before
// any static object of the library is destroyed, so every unload step still
// finds the layers below intact.
__attribute__((constructor)) void loadLibrary()
{
    libraryLifetime = new TLibraryLifetime;
}

__attribute__((destructor)) void unloadLibrary()
{
    delete std::exchange(libraryLifetime, nullptr);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ServerFactory(IClient* client, IServerModule** module)
{
    if (!module)
        return;
    IServerModule* created = new TTextServerModule(client);
    *module = TInterfacePtr<IServerModule>::share(created).detach();
}
