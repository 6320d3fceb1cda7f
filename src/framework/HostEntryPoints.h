#pragma once

// The host executable's entry points. They are looked up by name with
// dlsym(RTLD_DEFAULT, ...) when the library is loaded (the host is linked
// with exported symbols); a missing one answers empty, 0 or -1. Text answers
// are written by the host into buffers of HostTextBufferSize bytes.
//
// Load steps, called by the library's load/unload object in this order:
//   LoadClientEntryPoints()  ClientAPI_* entries, then CurrentClient from
//                            ClientAPI_GetClientInterface
//   LoadVFSEntryPoints()     VFSAPI_VFS_* entries
// Unload steps, in reverse order:
//   ClearVFSEntryPoints(), ClearClientEntryPoints()

#include "framework/Interfaces.h"

#include <cstdint>
#include <string>

constexpr int32_t HostTextBufferSize = 4096;

// Modes of VFS_StreamCreate.
constexpr int32_t VFSModeRead = 0;
constexpr int32_t VFSModeCreate = 65535;

struct THostEntryPoints {
    // The client comes without a reference: the host keeps it alive for as
    // long as the library is loaded.
    void (*GetClientInterface)(IClient** client) = nullptr;
    void (*ExtractFileDirFromPath)(const char* path, char* buffer) = nullptr;
    void (*ExtractFileNameFromPath)(const char* path, char* buffer) = nullptr;
    void (*ForceFileNameExtension)(const char* name, const char* ext, char* buffer) = nullptr;

    int32_t (*FileExists)(const char* name) = nullptr;
    void (*ExtractFileExt)(const char* name, char* buffer) = nullptr;
    void (*GetFileEditorName)(const char* name, char* buffer) = nullptr;
    void (*ChangeFileName)(const char* path, const char* name, char* buffer) = nullptr;
    intptr_t (*StreamCreate)(const char* name, int32_t mode) = nullptr;
    int32_t (*StreamRead)(intptr_t stream, void* buffer, int32_t count) = nullptr;
    int32_t (*StreamWrite)(intptr_t stream, const void* buffer, int32_t count) = nullptr;
    int64_t (*StreamSeek)(intptr_t stream, int64_t offset, uint16_t origin) = nullptr;
    void (*StreamSetSize)(intptr_t stream, int64_t size) = nullptr;
    void (*StreamDestroy)(intptr_t stream) = nullptr;
};

// The process's executable, as a handle for dlsym.
void* HostModuleHandle();

// The table in force; tests may fill it with entries of their own.
THostEntryPoints& HostEntryPoints();

void LoadClientEntryPoints();
void LoadVFSEntryPoints();
void ClearVFSEntryPoints();
void ClearClientEntryPoints();

// Safe calls: each answers empty, 0 or -1 when its entry is missing.
IClient* HostClientInterface();
std::string ExtractFileDirFromPath(const std::string& path);
std::string ExtractFileNameFromPath(const std::string& path);
std::string ForceFileNameExtension(const std::string& name, const std::string& ext);

bool VFS_FileExists(const std::string& name);
std::string VFS_ExtractFileExt(const std::string& name);
std::string VFS_GetFileEditorName(const std::string& name);
std::string VFS_ChangeFileName(const std::string& path, const std::string& name);
intptr_t VFS_StreamCreate(const std::string& name, int32_t mode);   // 0: failed
int32_t VFS_StreamRead(intptr_t stream, void* buffer, int32_t count);
int32_t VFS_StreamWrite(intptr_t stream, const void* buffer, int32_t count);
int64_t VFS_StreamSeek(intptr_t stream, int64_t offset, uint16_t origin);   // -1 when missing
void VFS_StreamSetSize(intptr_t stream, int64_t size);
void VFS_StreamDestroy(intptr_t stream);
