#pragma once

#include "LocalStreams.h"
#include "framework/Interfaces.h"

#include <cstdint>
#include <vector>

class THostClient;

// The entry points the host executable exports for its servers, which find
// them with dlsym when they are loaded. Text answers go into buffers of
// HostApiBufferSize bytes and are cut to fit.
constexpr int32_t HostApiBufferSize = 4096;

// Makes `client` the one ClientAPI_GetClientInterface hands out (null: none).
// A host installs its client before it loads any server.
void InstallHostApiClient(THostClient* client);

// The failures of the servers' file streams since the last call.
std::vector<TLocalStreamTable::TFailure> TakeHostStreamFailures();

extern "C" {
void ClientAPI_GetClientInterface(IClient** client);
void ClientAPI_ExtractFileDirFromPath(const char* path, char* buffer);
void ClientAPI_ExtractFileNameFromPath(const char* path, char* buffer);
void ClientAPI_ForceFileNameExtension(const char* name, const char* ext, char* buffer);
int32_t VFSAPI_VFS_FileExists(const char* name);
void VFSAPI_VFS_ExtractFileExt(const char* name, char* buffer);
void VFSAPI_VFS_GetFileEditorName(const char* name, char* buffer);
void VFSAPI_VFS_ChangeFileName(const char* path, const char* name, char* buffer);
intptr_t VFSAPI_VFS_StreamCreate(const char* name, int32_t mode);
int32_t VFSAPI_VFS_StreamRead(intptr_t stream, void* buffer, int32_t count);
int32_t VFSAPI_VFS_StreamWrite(intptr_t stream, const void* buffer, int32_t count);
int64_t VFSAPI_VFS_StreamSeek(intptr_t stream, int64_t offset, uint16_t origin);
void VFSAPI_VFS_StreamSetSize(intptr_t stream, int64_t size);
void VFSAPI_VFS_StreamDestroy(intptr_t stream);
}
