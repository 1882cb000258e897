#pragma once

#include <string>

namespace fb {

// A shared library opened while the program runs, for the large ones that only some sounds
// need: opened at the first such sound, they stay out of the program's start. It stays open
// as long as the object lives.
class SharedLibrary
{
public:
    // Opens the library by the file name the linker would record (its soname).
    explicit SharedLibrary(const std::string &fileName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    bool ok() const { return m_handle != nullptr; }
    // Why the library or the last function could not be found.
    const std::string &error() const { return m_error; }

    // Points function at the library's function of that name; false when there is none.
    template<class Function> bool resolve(Function *&function, const char *name)
    {
        function = reinterpret_cast<Function *>(symbol(name));
        return function != nullptr;
    }

private:
    void *symbol(const char *name);

    std::string m_fileName;
    void *m_handle = nullptr;
    std::string m_error;
};

} // namespace fb
