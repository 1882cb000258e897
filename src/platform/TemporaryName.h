#pragma once

#include <string>

namespace fb {

// The names of a replacement's temporary files beside its target "dir/name.ext":
// "dir/name.tmp-XXXXXX.ext", six letters or digits in place of the Xs.
class TemporaryName
{
public:
    explicit TemporaryName(const std::string &target);

    // The name with "XXXXXX" in place, as mkstemps takes it, and the length of its end.
    std::string Template() const { return m_front + "XXXXXX" + m_end; }
    int EndLength() const { return static_cast<int>(m_end.size()); }
    // A name with six random letters and digits.
    std::string Random() const;
    // Removes the files of this pattern that a writer left behind: regular files of this user
    // whose lock nobody holds. A writer holds the lock on its file while it writes.
    void RemoveLeftovers() const;

private:
    bool matches(const std::string &name) const;

    std::string m_folder;
    std::string m_front; // "dir/name.tmp-"
    std::string m_end; // ".ext"
};

} // namespace fb
