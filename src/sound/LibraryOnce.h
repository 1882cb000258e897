#pragma once

#include "sound/SharedLibrary.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace fb {

// A library opened once for the whole program, by the thread that first asks for it, with its
// calls found by resolve. Before that first open a test may name another file.
template<class Calls> class LibraryOnce
{
public:
    using Resolver = bool (*)(SharedLibrary &library, Calls &calls);

    // what names the library in the reason of a failure: "<what> could not be loaded: ...".
    LibraryOnce(std::string fileName, const char *what, Resolver resolve)
        : m_fileName(std::move(fileName))
        , m_what(what)
        , m_resolve(resolve)
    { }

    // The calls; null, with the reason in error, when the library is missing or lacks one.
    const Calls *Open(std::string &error)
    {
        m_asked = true;
        std::call_once(m_once, [this] {
            m_library = std::make_unique<SharedLibrary>(m_fileName);
            m_ok = m_library->ok() && m_resolve(*m_library, m_calls);
        });
        if (!m_ok) {
            error = std::string(m_what) + " could not be loaded: " + m_library->error();
            return nullptr;
        }
        return &m_calls;
    }

    // Opens fileName instead; false once the library has been asked for.
    bool UseFile(const std::string &fileName)
    {
        if (m_asked)
            return false;
        m_fileName = fileName;
        return true;
    }

private:
    std::string m_fileName;
    const char *m_what;
    Resolver m_resolve;
    std::atomic<bool> m_asked {false};
    std::once_flag m_once;
    std::unique_ptr<SharedLibrary> m_library;
    Calls m_calls;
    bool m_ok = false;
};

} // namespace fb
