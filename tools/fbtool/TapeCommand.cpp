// fbtool tape: an announcement file as the simulator reads it, and built from its UTF-8 form.
#include "Command.h"
#include "CommandParser.h"

#include "base/Utf8.h"
#include "platform/AppError.h"
#include "platform/FileReplacer.h"
#include "sound/TapeFile.h"
#include "sound/TapeSource.h"
#include "sound/TapeWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Lists an announcement file's records as the simulator reads them, or builds such a file from
// UTF-8 text. run picks the half by its first word, runCheck and runBuild check the number of
// arguments, and check and build work on the whole file held in memory. Errors go to the error
// stream, with status 1 for a file that fails and 2 for wrong use. build writes only after the
// source has been parsed and encoded in full, so a faulty source leaves OUT as it was.
const char *const Usage = "usage: fbtool tape check FILE | fbtool tape build SRC OUT\n";

// Binary mode keeps CR LF and a byte order mark as they are, which check relies on. When the file
// cannot be opened, bytes is left unchanged.
bool readFile(const std::string &path, std::string &bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot be opened\n";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    bytes = text.str();
    return true;
}

bool hasHighBytes(const std::string &bytes)
{
    for (char c : bytes) {
        // char may be signed: without the cast a byte such as 0x82 would be negative and never
        // exceed 0x7F.
        if (static_cast<unsigned char>(c) > 0x7F)
            return true;
    }
    return false;
}

int check(const std::string &path)
{
    // Some systems let a folder be opened as a file, so it is sorted out first. With ec a missing
    // path does not throw but gives false, and readFile then reports it.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << path << ": is a folder, not an announcement file\n";
        return 1;
    }
    std::string bytes;
    if (!readFile(path, bytes))
        return 1;
    // Japanese text in Shift-JIS is practically never valid UTF-8, so this is the UTF-8 form.
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // A byte order mark is enough by itself. Without one a high byte is needed too, because plain
    // ASCII is also valid UTF-8 and must not be refused.
    if (bom || (hasHighBytes(bytes) && fb::IsUtf8(bytes))) {
        std::cerr << path
                  << ": the file is UTF-8, but the simulator reads announcement files in "
                     "Shift-JIS; `fbtool tape build "
                  << path << " OUT` makes such a file\n";
        return 1;
    }
    const fb::TapeFileContent content = fb::ReadTapeFile(bytes);
    // The records are listed before the errors are looked at, so whatever was read of a faulty
    // file is still shown. Positions count from 1.
    for (size_t i = 0; i < content.records.size(); ++i) {
        const fb::TapeRecord &r = content.records[i];
        std::cout << i + 1 << '\t' << r.StepFlag << '\t' << r.SoundFlag << '\t' << r.Text << '\n';
    }
    if (content.lineCount == 0) {
        std::cerr << path << ": the file has no lines; the tape would be disabled\n";
        return 1;
    }
    if (!content.ok()) {
        std::cerr << path << ": " << content.error << "; the tape would be disabled\n";
        return 1;
    }
    return 0;
}

int build(const std::string &source, const std::string &out)
{
    std::string bytes;
    if (!readFile(source, bytes))
        return 1;
    const fb::TapeSourceContent content = fb::ParseTapeSource(bytes);
    if (!content.ok()) {
        std::cerr << source << ":" << content.errorLine << ": " << content.error << "\n";
        return 1;
    }
    // A source can parse without an error and still give no record, as one made of empty lines
    // does.
    if (content.records.empty()) {
        std::cerr << source << ": no announcement lines; the simulator disables an empty tape\n";
        return 1;
    }
    std::string tape;
    // A returned error means failure; its line counts records from 1, not lines of the source.
    if (const auto error = fb::EncodeTapeFile(content.records, tape)) {
        // Lines of the source and records differ where empty lines are skipped.
        int line = 0;
        int record = 0;
        std::istringstream lines(bytes);
        // Passes over source lines until error->line of them were not blank. For record 2 of the
        // lines "a", "", "b" it stops with line at 3. record is tested before getline, so no
        // further line is read or counted.
        for (std::string text; record < error->line && std::getline(lines, text); ++line) {
            // The carriage return is in the set because getline leaves it at the end of a CR LF
            // line, which would otherwise make a blank line count as a record.
            if (text.find_first_not_of(" \t\r") != std::string::npos)
                ++record;
        }
        std::cerr << source << ":" << line << ": " << error->message << "\n";
        return 1;
    }
    // Replace reports a failure by exception, which becomes a message and status 1 here.
    try {
        fb::FileReplacer().Replace(out, tape);
    } catch (const fb::AppError &e) {
        std::cerr << e.Description() << "\n";
        return 1;
    }
    return 0;
}

// Returns the status as well, so that callers can end with it in one expression.
int usage()
{
    std::cerr << Usage;
    return 2;
}

int runCheck(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("tape check",
                                   "Lists an announcement file's lines as the simulator reads "
                                   "them: position, step flag, sound flag, text.");
    parser.AddArgument("FILE", "The announcement file (Shift-JIS, CR LF).");
    if (!parser.Parse(args))
        return 0;
    const std::vector<std::string> arguments = parser.Arguments();
    return arguments.size() == 1 ? check(arguments[0]) : usage();
}

int runBuild(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("tape build",
                                   "Makes an announcement file (Shift-JIS, CR LF) from its UTF-8 "
                                   "form, one \"text\",stepflag,soundflag line each.");
    parser.AddArgument("SRC", "The UTF-8 announcements.");
    parser.AddArgument("OUT", "The announcement file to write.");
    if (!parser.Parse(args))
        return 0;
    const std::vector<std::string> arguments = parser.Arguments();
    return arguments.size() == 2 ? build(arguments[0], arguments[1]) : usage();
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "tape"))
        return 0;
    // Everything after the first word. For empty args the offset is 0, since begin() + 1 would lie
    // past the end.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (!args.empty() && args[0] == "check")
        return runCheck(rest);
    if (!args.empty() && args[0] == "build")
        return runBuild(rest);
    return usage();
}

// Hands the name, the help text and run to the tool when this static object is constructed.
const fb::tool::CommandRegistration reg {
    {"tape",
     "  fbtool tape check FILE          the lines of an announcement file: position, step flag,\n"
     "                                  sound flag, text\n"
     "  fbtool tape build SRC OUT       an announcement file (Shift-JIS, CR LF) from its UTF-8\n"
     "                                  form, one \"text\",stepflag,soundflag line each\n",
     run}};

} // namespace
