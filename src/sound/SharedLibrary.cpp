#include "SharedLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fb {

SharedLibrary::SharedLibrary(const std::string &fileName)
    : m_fileName(fileName)
{
#ifdef _WIN32
    m_handle = reinterpret_cast<void *>(LoadLibraryA(fileName.c_str()));
    if (!m_handle)
        m_error = fileName + " could not be loaded (error " + std::to_string(GetLastError()) + ")";
#else
    // Local: the program never calls the library by name, so its symbols need not be global.
    // Never unmapped: a library may leave exit handlers and thread-local destructors that run
    // after the close, at the program's end.
    m_handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_handle) {
        const char *why = dlerror();
        m_error = why ? why : fileName + " could not be loaded";
    }
#endif
}

SharedLibrary::~SharedLibrary()
{
    if (!m_handle)
        return;
#ifdef _WIN32
    FreeLibrary(reinterpret_cast<HMODULE>(m_handle));
#else
    dlclose(m_handle);
#endif
}

void *SharedLibrary::symbol(const char *name)
{
    if (!m_handle)
        return nullptr;
#ifdef _WIN32
    void *found
        = reinterpret_cast<void *>(GetProcAddress(reinterpret_cast<HMODULE>(m_handle), name));
#else
    void *found = dlsym(m_handle, name);
#endif
    if (!found)
        m_error = m_fileName + " has no " + name;
    return found;
}

} // namespace fb
