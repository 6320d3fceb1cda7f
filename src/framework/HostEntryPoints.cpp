/*
 * Keeps one table of function pointers into the host and wraps each in a call that copes with a
 * null entry. The two visitor templates pair the pointers with their exported names; lookUp fills
 * the entries they visit and clear resets them. Text calls go through textAnswer, while stream
 * calls pass on the handle that VFS_StreamCreate returned. Before loading and after clearing, the
 * wrappers give their empty answers.
 */
#include "framework/HostEntryPoints.h"

#include "framework/ServerGlobals.h"

#include <dlfcn.h>

#include <array>
#include <type_traits>

namespace {

// Null from the start without a constructor having to run, so a wrapper called during static
// initialisation already finds a defined table.
THostEntryPoints entryPoints;

// Each group's entries with their exported names, so that loading and
// clearing cannot drift apart.
template <class Visit>
void forEachClientEntry(Visit visit)
{
    visit(entryPoints.GetClientInterface, "ClientAPI_GetClientInterface");
    visit(entryPoints.ExtractFileDirFromPath, "ClientAPI_ExtractFileDirFromPath");
    visit(entryPoints.ExtractFileNameFromPath, "ClientAPI_ExtractFileNameFromPath");
    visit(entryPoints.ForceFileNameExtension, "ClientAPI_ForceFileNameExtension");
}

template <class Visit>
void forEachVFSEntry(Visit visit)
{
    visit(entryPoints.FileExists, "VFSAPI_VFS_FileExists");
    visit(entryPoints.ExtractFileExt, "VFSAPI_VFS_ExtractFileExt");
    visit(entryPoints.GetFileEditorName, "VFSAPI_VFS_GetFileEditorName");
    visit(entryPoints.ChangeFileName, "VFSAPI_VFS_ChangeFileName");
    visit(entryPoints.StreamCreate, "VFSAPI_VFS_StreamCreate");
    visit(entryPoints.StreamRead, "VFSAPI_VFS_StreamRead");
    visit(entryPoints.StreamWrite, "VFSAPI_VFS_StreamWrite");
    visit(entryPoints.StreamSeek, "VFSAPI_VFS_StreamSeek");
    visit(entryPoints.StreamSetSize, "VFSAPI_VFS_StreamSetSize");
    visit(entryPoints.StreamDestroy, "VFSAPI_VFS_StreamDestroy");
}

// The cast takes its type from the entry itself and nothing checks it against the host, so each
// declared signature must match the exported function exactly. A name not found leaves null, which
// the wrappers test.
const auto lookUp = [](auto& entry, const char* name) {
    entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(RTLD_DEFAULT, name));
};
const auto clear = [](auto& entry, const char*) { entry = nullptr; };

// Calls an entry that answers text into a host-sized buffer; the last byte
// stays a terminator whatever the host wrote.
template <class Function, class... Args>
std::string textAnswer(Function entry, Args... args)
{
    if (!entry)
        return {};
    // Zeroed first, so a host that writes nothing gives an empty string.
    std::array<char, HostTextBufferSize> buffer{};
    entry(args..., buffer.data());
    buffer.back() = '\0';
    return buffer.data();
}

}  // namespace

void* HostModuleHandle()
{
    // RTLD_NOLOAD loads nothing new. The reference gained is given back at once; the handle stays
    // usable because the executable remains loaded as long as the process runs.
    void* executable = dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
    if (executable)
        dlclose(executable);
    return executable;
}

THostEntryPoints& HostEntryPoints()
{
    return entryPoints;
}

void LoadClientEntryPoints()
{
    forEachClientEntry(lookUp);
    // Must follow the lookup, which provides the entry asked here; without that entry
    // CurrentClient becomes null.
    CurrentClient = HostClientInterface();
}

void LoadVFSEntryPoints()
{
    forEachVFSEntry(lookUp);
}

void ClearVFSEntryPoints()
{
    forEachVFSEntry(clear);
}

void ClearClientEntryPoints()
{
    forEachClientEntry(clear);
}

IClient* HostClientInterface()
{
    IClient* client = nullptr;
    if (entryPoints.GetClientInterface)
        entryPoints.GetClientInterface(&client);
    return client;
}

std::string ExtractFileDirFromPath(const std::string& path)
{
    return textAnswer(entryPoints.ExtractFileDirFromPath, path.c_str());
}

std::string ExtractFileNameFromPath(const std::string& path)
{
    return textAnswer(entryPoints.ExtractFileNameFromPath, path.c_str());
}

std::string ForceFileNameExtension(const std::string& name, const std::string& ext)
{
    return textAnswer(entryPoints.ForceFileNameExtension, name.c_str(), ext.c_str());
}

bool VFS_FileExists(const std::string& name)
{
    return entryPoints.FileExists && entryPoints.FileExists(name.c_str()) != 0;
}

std::string VFS_ExtractFileExt(const std::string& name)
{
    return textAnswer(entryPoints.ExtractFileExt, name.c_str());
}

std::string VFS_GetFileEditorName(const std::string& name)
{
    return textAnswer(entryPoints.GetFileEditorName, name.c_str());
}

std::string VFS_ChangeFileName(const std::string& path, const std::string& name)
{
    return textAnswer(entryPoints.ChangeFileName, path.c_str(), name.c_str());
}

intptr_t VFS_StreamCreate(const std::string& name, int32_t mode)
{
    // 0 stands for failure, and the stream calls below test for it, so a failed create never
    // reaches the host as a handle.
    return entryPoints.StreamCreate ? entryPoints.StreamCreate(name.c_str(), mode) : 0;
}

int32_t VFS_StreamRead(intptr_t stream, void* buffer, int32_t count)
{
    return entryPoints.StreamRead && stream ? entryPoints.StreamRead(stream, buffer, count) : 0;
}

int32_t VFS_StreamWrite(intptr_t stream, const void* buffer, int32_t count)
{
    return entryPoints.StreamWrite && stream ? entryPoints.StreamWrite(stream, buffer, count) : 0;
}

int64_t VFS_StreamSeek(intptr_t stream, int64_t offset, uint16_t origin)
{
    // -1 and not 0, because 0 is a valid position.
    return entryPoints.StreamSeek && stream ? entryPoints.StreamSeek(stream, offset, origin) : -1;
}

void VFS_StreamSetSize(intptr_t stream, int64_t size)
{
    if (entryPoints.StreamSetSize && stream)
        entryPoints.StreamSetSize(stream, size);
}

void VFS_StreamDestroy(intptr_t stream)
{
    // A stream of 0 is ignored, so cleanup need not check whether the create succeeded.
    if (entryPoints.StreamDestroy && stream)
        entryPoints.StreamDestroy(stream);
}
