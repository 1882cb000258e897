// fbtool hy3: reads fare data files as the simulator does, and converts them to and from CSV.
#include "Command.h"
#include "CommandParser.h"
#include "OptionValues.h"

#include "base/ShiftJis.h"
#include "base/Utf8.h"
#include "platform/AppError.h"
#include "platform/FileReplacer.h"
#include "route/DataIo.h"
#include "route/FareCsv.h"
#include "route/Hy3Reader.h"
#include "route/Hy3Writer.h"
#include "route/RouteRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fb::tool {

namespace {

namespace fs = std::filesystem;

// Reads a fare data file whole; false with the message already printed. check words a missing
// file as the simulator does, then names it; the other commands name the file.
bool readFareFile(const std::string &path, const int16_t *section, std::vector<FareRecord> &records,
                  int16_t &count, bool asSimulator)
{
    // The tests run from the cheapest to the fullest: the file itself, then its count, then its
    // records. The first failure prints one message and returns false, so a caller must not use
    // records or count after that.
    if (const auto error = TestFareFile(path)) {
        const bool notFound = error->Number() == ErrorNumber::FileNotFound;
        if (notFound && asSimulator)
            std::cerr << NoRouteDataMessage << " (" << path << " not found)\n";
        else
            std::cerr << error->Description() << "\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    Hy3Reader reader(in, path);
    // ReadCount comes before ReadRecords because both draw on the same reader, and the count read
    // here tells ReadRecords how much to expect.
    if (!reader.ReadCount(count)) {
        std::cerr << reader.Error().Description() << "\n";
        return false;
    }
    // A null section means that no count check is wanted, as for dump and for check without
    // --section. The test sits before the records are read, so a refused count costs no further
    // reading.
    if (section) {
        if (const auto refusal = CountRefusal(count, *section)) {
            std::cerr << *refusal << "\n";
            return false;
        }
    }
    // A negative count is raised to 0 before the cast. Cast directly, -1 would become the largest
    // size_t instead of a small limit.
    if (!reader.ReadRecords(count, records, static_cast<size_t>(std::max<int16_t>(count, 0)))) {
        std::cerr << reader.Error().Description() << "\n";
        return false;
    }
    return true;
}

// Exit codes: 0 when the listing was printed or Parse ended the command, 1 when the file is
// refused. Wrong usage leaves as std::invalid_argument for the caller to report.
int check(const std::vector<std::string> &given)
{
    CommandParser parser("hy3 check",
                         "Reads a fare data file as the simulator does: prints the count, then one "
                         "tab-separated line per stop (row, ticket number, name, the 40 fares).");
    parser.AddOption("section", "N",
                     "Applies the simulator's count checks to a route set at section N.");
    parser.AddArgument("FILE", "The fare data file (.hy3).");
    if (!parser.Parse(given))
        return 0;
    std::string sectionText;
    const bool withSection = parser.Take("section", sectionText);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument("usage: fbtool hy3 check FILE [--section N]");
    // The 0 is only a filler: without --section, readFareFile gets a null pointer and never sees
    // it.
    const int16_t section = withSection ? SectionOption(sectionText) : 0;
    std::vector<FareRecord> records;
    int16_t count = 0;
    if (!readFareFile(args[0], withSection ? &section : nullptr, records, count, true))
        return 1;
    // This runs before anything goes to standard output, so a file with too many rows gives an
    // error and no partial listing.
    if (count > DataIo::RowCount) {
        // The simulator's table ends at this row, and so does the setting of such a file.
        std::cerr << OutOfRangeError().Description() << " (" << count << " > " << DataIo::RowCount
                  << ")\n";
        return 1;
    }
    std::cout << "count\t" << count << "\n";
    for (size_t r = 0; r < records.size(); ++r) {
        // Rows are numbered from 1 in the output, while records is indexed from 0: records[0]
        // prints as row 1.
        std::cout << r + 1 << "\t" << records[r].TicketNo << "\t" << records[r].Name;
        // Cell counts from 1, so the loop runs from 1 to 40 inclusive. A record holds more data
        // columns than these; dump writes them all.
        for (int i = 1; i <= 40; ++i)
            std::cout << "\t" << records[r].Cell(i);
        std::cout << "\n";
    }
    return 0;
}

int dump(const std::vector<std::string> &given)
{
    CommandParser parser("hy3 dump",
                         "Writes a fare data file as UTF-8 CSV to standard output: one row per "
                         "stop with its name, ticket number and 150 data cells.");
    parser.AddArgument("FILE", "The fare data file (.hy3).");
    if (!parser.Parse(given))
        return 0;
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument("usage: fbtool hy3 dump FILE");
    std::vector<FareRecord> records;
    int16_t count = 0;
    // No section is passed and no row limit is applied here, so dump can list a file that check
    // turns down for its count.
    if (!readFareFile(args[0], nullptr, records, count, false))
        return 1;
    for (const FareRecord &record : records)
        std::cout << FareCsvLine(record) << "\n";
    // A standard output stream that has failed, such as one whose reader has gone, turns the exit
    // code to 1.
    return std::cout.good() ? 0 : 1;
}

// The offset of the first byte that starts no UTF-8 character, npos when there is none.
size_t invalidUtf8Offset(const std::string &text)
{
    char32_t c = 0;
    for (size_t pos = 0; pos < text.size();) {
        // NextUtf8 moves pos itself, as the loop has no step of its own. The start of the
        // character is kept so that the offset returned is where the bad character begins.
        const size_t at = pos;
        if (!NextUtf8(text, pos, c))
            return at;
    }
    return std::string::npos;
}

// Counts the line feeds before offset and adds 1, as editors number lines. With "ab", a line feed
// and a bad byte, the offset is 3, one line feed precedes it, and the result is 2. The offset must
// not exceed the size of bytes.
int lineAt(const std::string &bytes, size_t offset)
{
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

// The CSV as UTF-8 text; false with the message printed when it cannot be read or is not in
// its encoding.
bool readCsvText(const std::string &csvPath, const std::string &encoding, std::string &text)
{
    std::ifstream file(csvPath, std::ios::binary);
    // The folder test is needed because on some systems a folder opens as a stream without error
    // and fails only when read.
    if (!file || fs::is_directory(csvPath)) {
        std::cerr << csvPath << ": cannot open\n";
        return false;
    }
    std::ostringstream whole;
    whole << file.rdbuf();
    text = whole.str();
    if (encoding == "cp932") {
        std::string utf8;
        size_t bad = 0;
        // The offset in bad refers to the bytes as read, so the line is worked out from text
        // before the converted string replaces it.
        if (!FromCp932Exact(text, utf8, bad)) {
            std::cerr << csvPath << ":" << lineAt(text, bad)
                      << ": the file is not Shift-JIS (code page 932) text\n";
            return false;
        }
        text = std::move(utf8);
    } else if (const size_t bad = invalidUtf8Offset(text); bad != std::string::npos) {
        std::cerr << csvPath << ":" << lineAt(text, bad)
                  << ": the file is not UTF-8 text; for a file saved as Shift-JIS (as a "
                     "Japanese spreadsheet saves CSV) give --encoding cp932\n";
        return false;
    }
    return true;
}

// Works in stages: read the text as UTF-8, parse it into rows, encode the records into bytes in
// memory, then write. The output file is touched only in the last stage, so an error in the CSV
// leaves an existing OUT as it was.
int build(const std::vector<std::string> &given)
{
    CommandParser parser("hy3 build",
                         "Makes a fare data file from a CSV of one row per stop: name, ticket "
                         "number, data columns 1 to 150.");
    parser.AddOption("encoding", "utf-8|cp932",
                     "The CSV's encoding: utf-8 (the default), or cp932 for a file saved as "
                     "Shift-JIS.");
    parser.AddArgument("CSV", "The fare CSV.");
    parser.AddArgument("OUT", "The fare data file to write.");
    if (!parser.Parse(given))
        return 0;
    std::string encoding = "utf-8";
    parser.Take("encoding", encoding);
    const std::vector<std::string> args = parser.Arguments();
    // Makes the option's case irrelevant: "CP932" becomes "cp932". The cast to unsigned char
    // matters because std::tolower is undefined for negative values other than EOF.
    for (char &c : encoding)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (args.size() != 2 || (encoding != "utf-8" && encoding != "cp932"))
        throw std::invalid_argument("usage: fbtool hy3 build CSV OUT [--encoding utf-8|cp932]");
    const std::string &csvPath = args[0];
    std::string text;
    if (!readCsvText(csvPath, encoding, text))
        return 1;
    std::istringstream in(text);
    std::vector<FareCsvRow> rows;
    if (const auto error = ParseFareCsv(in, rows)) {
        std::cerr << csvPath << ":" << error->line << ": " << error->message << "\n";
        return 1;
    }
    std::vector<FareRecord> records;
    // records keeps the order of rows, one for one. The error report below depends on this to get
    // from a record back to its CSV line.
    for (const FareCsvRow &row : rows)
        records.push_back(row.record);
    std::string bytes;
    if (const auto error = EncodeHy3(records, bytes)) {
        std::cerr << csvPath;
        // Record numbers count from 1, so an error on record 3 takes its line from rows[2]. A
        // number of 0 or less belongs to no row, and the message then names the file alone.
        if (error->record > 0)
            std::cerr << ":" << rows[static_cast<size_t>(error->record - 1)].line;
        std::cerr << ": " << error->message << "\n";
        return 1;
    }
    try {
        FileReplacer().Replace(args[1], bytes);
    } catch (const FileWriteError &e) {
        std::cerr << e.CannotWriteText() << "\n";
        return 1;
    }
    return 0;
}

// Picks the subcommand by the first word and hands it the remaining words. Help is looked at
// first, so a request for it is not reported as wrong usage.
int run(const std::vector<std::string> &args)
{
    if (GroupHelp(args, "hy3"))
        return 0;
    if (args.empty())
        throw std::invalid_argument("usage: fbtool hy3 check|dump|build ...");
    // Needs at least one argument, which the test above ensures; begin() + 1 on an empty vector is
    // undefined.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "check")
        return check(rest);
    if (args[0] == "dump")
        return dump(rest);
    if (args[0] == "build")
        return build(rest);
    throw std::invalid_argument("unknown hy3 command '" + args[0] + "'");
}

// Nothing here calls run directly; it is reached through this registration, which also carries the
// help lines. A new subcommand needs both a branch in run and a line here.
const CommandRegistration reg {{"hy3",
                                "  fbtool hy3 check FILE [--section N]\n"
                                "  fbtool hy3 dump FILE            (UTF-8 CSV to standard output)\n"
                                "  fbtool hy3 build CSV OUT [--encoding utf-8|cp932]\n",
                                run}};

} // namespace

} // namespace fb::tool
