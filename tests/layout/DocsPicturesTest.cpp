// The documents and their pictures: every picture in docs/ is shown by a document, and every
// picture a document shows is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(DocsPictures, EveryPictureIsShownAndEveryShownPictureExists)
{
    // FB_SOURCE_DIR comes from the build, so the test does not depend on the folder it is started
    // in.
    const fs::path root(FB_SOURCE_DIR);
    std::vector<fs::path> documents {root / "README.md"};
    for (const auto &entry : fs::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md")
            documents.push_back(entry.path());

    // ![caption](file.png), relative to the document.
    static const std::regex picture(R"re(!\[[^\]]*\]\(([^)\s]+\.png)\))re");
    // Holds resolved paths, so docs/a.png shown by the README and a.png shown by a document in
    // docs/ count as one picture.
    std::set<fs::path> shown;
    for (const fs::path &document : documents) {
        const std::string text = slurp(document);
        for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) {
            // weakly_canonical also accepts a path that does not exist, which lets a missing
            // picture be reported by the check below instead of by an exception.
            const fs::path file = fs::weakly_canonical(document.parent_path() / (*m)[1].str());
            EXPECT_TRUE(fs::exists(file))
                << document.filename().string() << " shows a missing " << (*m)[1].str();
            shown.insert(file);
        }
    }
    // This has to follow the loop over all documents, since a picture may be shown by just the
    // last of them. Subfolders of docs/ are not searched.
    for (const auto &entry : fs::directory_iterator(root / "docs")) {
        if (entry.path().extension() == ".png") {
            EXPECT_TRUE(shown.count(fs::weakly_canonical(entry.path())))
                << entry.path().filename().string() << " is in docs/ but no document shows it";
        }
    }
}

} // namespace
