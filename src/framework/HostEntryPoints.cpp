#include "framework/HostEntryPoints.h"

#include "framework/ServerGlobals.h"

#include <dlfcn.h>

#include <array>

namespace {

THostEntryPoints entryPoints;

template <class Function>
void lookUp(Function& entry, const char* name)
{
    entry = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Calls an entry that answers text into a host-sized buffer; the last byte
// stays a terminator whatever the host wrote.
template <class Function, class... Args>
std::string textAnswer(Function entry, Args... args)
{
    if (!entry)
        return {};
    std::array<char, HostTextBufferSize> buffer{};
    entry(args..., buffer.data());
    buffer.back() = '\0';
    return buffer.data();
}

}  // namespace

THostEntryPoints& HostEntryPoints()
{
    return entryPoints;
}

void LoadClientEntryPoints()
{
    lookUp(entryPoints.GetClientInterface, "ClientAPI_GetClientInterface");
    lookUp(entryPoints.ExtractFileDirFromPath, "ClientAPI_ExtractFileDirFromPath");
    lookUp(entryPoints.ExtractFileNameFromPath, "ClientAPI_ExtractFileNameFromPath");
    lookUp(entryPoints.ForceFileNameExtension, "ClientAPI_ForceFileNameExtension");
    CurrentClient = HostClientInterface();
}

void LoadVFSEntryPoints()
{
    lookUp(entryPoints.FileExists, "VFSAPI_VFS_FileExists");
    lookUp(entryPoints.ExtractFileExt, "VFSAPI_VFS_ExtractFileExt");
    lookUp(entryPoints.GetFileEditorName, "VFSAPI_VFS_GetFileEditorName");
    lookUp(entryPoints.ChangeFileName, "VFSAPI_VFS_ChangeFileName");
    lookUp(entryPoints.StreamCreate, "VFSAPI_VFS_StreamCreate");
    lookUp(entryPoints.StreamRead, "VFSAPI_VFS_StreamRead");
    lookUp(entryPoints.StreamWrite, "VFSAPI_VFS_StreamWrite");
    lookUp(entryPoints.StreamSeek, "VFSAPI_VFS_StreamSeek");
    lookUp(entryPoints.StreamSetSize, "VFSAPI_VFS_StreamSetSize");
    lookUp(entryPoints.StreamDestroy, "VFSAPI_VFS_StreamDestroy");
}

void ClearVFSEntryPoints()
{
    entryPoints.FileExists = nullptr;
    entryPoints.ExtractFileExt = nullptr;
    entryPoints.GetFileEditorName = nullptr;
    entryPoints.ChangeFileName = nullptr;
    entryPoints.StreamCreate = nullptr;
    entryPoints.StreamRead = nullptr;
    entryPoints.StreamWrite = nullptr;
    entryPoints.StreamSeek = nullptr;
    entryPoints.StreamSetSize = nullptr;
    entryPoints.StreamDestroy = nullptr;
}

void ClearClientEntryPoints()
{
    entryPoints.GetClientInterface = nullptr;
    entryPoints.ExtractFileDirFromPath = nullptr;
    entryPoints.ExtractFileNameFromPath = nullptr;
    entryPoints.ForceFileNameExtension = nullptr;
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
    return entryPoints.StreamSeek && stream ? entryPoints.StreamSeek(stream, offset, origin) : -1;
}

void VFS_StreamSetSize(intptr_t stream, int64_t size)
{
    if (entryPoints.StreamSetSize && stream)
        entryPoints.StreamSetSize(stream, size);
}

void VFS_StreamDestroy(intptr_t stream)
{
    if (entryPoints.StreamDestroy && stream)
        entryPoints.StreamDestroy(stream);
}
