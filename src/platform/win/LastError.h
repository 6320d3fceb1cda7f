#pragma once

#include <cstdint>

// The calling thread's last error code, as the Windows functions of this
// layer report it: set by a call that fails, left alone by one that succeeds
// unless its documentation says otherwise.
constexpr uint32_t ERROR_SUCCESS = 0;
constexpr uint32_t ERROR_FILE_NOT_FOUND = 2;
constexpr uint32_t ERROR_PATH_NOT_FOUND = 3;
constexpr uint32_t ERROR_ACCESS_DENIED = 5;
constexpr uint32_t ERROR_INVALID_PARAMETER = 87;

uint32_t GetLastError();
void SetLastError(uint32_t code);
