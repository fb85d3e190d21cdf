#pragma once
// The program's part that is loaded with dlopen only when a window is
// wanted: the windows. It lives in a folder found relative to the running
// program file, so a build tree and an installed tree work alike.
#include <string>

namespace velmora {

inline constexpr char kWindowsPartFile[] = "velmora-windows.so";

// The full path of the part `fileName` beside the running program file;
// a bare relative path when the program file cannot be read.
std::string programPartPath(const char* fileName);

// Loads the part at `path` (it stays loaded) and looks up its entry `name`.
// Null when either fails, with `why` set to the loader's reason.
void* programPartEntry(const std::string& path, const char* name, std::string& why);

} // namespace velmora
