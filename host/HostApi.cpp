/*
 * Forwards the exported C calls to the installed client, the path helpers and one shared table of
 * local streams. Path and extension calls turn their C strings into std::string, compute the
 * answer and copy it into the caller's buffer. Stream calls pass their handle straight to the
 * table, whose collected failures the host fetches separately.
 */
#include "HostApi.h"

#include "HostClient.h"
#include "HostPaths.h"
#include "LocalStreams.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

THostClient* apiClient = nullptr;

TLocalStreamTable& streams()
{
    // Built on first use and kept for the whole run, so a handle from StreamCreate is looked up in
    // the same table by later calls.
    static TLocalStreamTable table;
    return table;
}

std::string textOf(const char* text)
{
    // A std::string must not be built from a null pointer, so null reads as empty text.
    return text ? text : "";
}

void answer(char* buffer, const std::string& text)
{
    if (!buffer)
        return;
    // One byte is kept for the terminator: a text of 5000 bytes is cut to 4095 and ends at index
    // 4095.
    const auto length = std::min<std::size_t>(text.size(), HostApiBufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace

void InstallHostApiClient(THostClient* client)
{
    apiClient = client;
}

std::vector<TLocalStreamTable::TFailure> TakeHostStreamFailures()
{
    return streams().takeFailures();
}

extern "C" {

// Without a reference: the host keeps its client for as long as any server
// is loaded.
void ClientAPI_GetClientInterface(IClient** client)
{
    if (client)
        *client = apiClient;
}

void ClientAPI_ExtractFileDirFromPath(const char* path, char* buffer)
{
    answer(buffer, hostpaths::folderOf(textOf(path)));
}

void ClientAPI_ExtractFileNameFromPath(const char* path, char* buffer)
{
    answer(buffer, hostpaths::titleOf(textOf(path)));
}

void ClientAPI_ForceFileNameExtension(const char* name, const char* ext, char* buffer)
{
    answer(buffer, hostpaths::forceExtension(textOf(name), textOf(ext)));
}

int32_t VFSAPI_VFS_FileExists(const char* name)
{
    return ToHostBool(hostpaths::isRegularFile(textOf(name)));
}

void VFSAPI_VFS_ExtractFileExt(const char* name, char* buffer)
{
    answer(buffer, hostpaths::extensionOf(textOf(name)));
}

void VFSAPI_VFS_GetFileEditorName(const char* name, char* buffer)
{
    // The file name plays no part: each file gets the same editor, or empty text while no client
    // is installed.
    answer(buffer, apiClient ? apiClient->editorName() : std::string());
}

void VFSAPI_VFS_ChangeFileName(const char* path, const char* name, char* buffer)
{
    answer(buffer, hostpaths::changeFileName(textOf(path), textOf(name)));
}

intptr_t VFSAPI_VFS_StreamCreate(const char* name, int32_t mode)
{
    return streams().open(name, mode);
}

int32_t VFSAPI_VFS_StreamRead(intptr_t stream, void* buffer, int32_t count)
{
    return streams().read(stream, buffer, count);
}

int32_t VFSAPI_VFS_StreamWrite(intptr_t stream, const void* buffer, int32_t count)
{
    return streams().write(stream, buffer, count);
}

int64_t VFSAPI_VFS_StreamSeek(intptr_t stream, int64_t offset, uint16_t origin)
{
    return streams().seek(stream, offset, origin);
}

void VFSAPI_VFS_StreamSetSize(intptr_t stream, int64_t size)
{
    streams().setSize(stream, size);
}

void VFSAPI_VFS_StreamDestroy(intptr_t stream)
{
    streams().close(stream);
}

}  // extern "C"
