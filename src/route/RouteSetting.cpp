#include "RouteOperation.h"

#include "platform/AppError.h"
#include "platform/ExecutablePath.h"
#include "route/Hy3Reader.h"
#include "route/RouteRules.h"

#include <fstream>
#include <vector>

namespace fb {

namespace {

// A refusal of the fare data file that ends the setting with a fixed message.
struct Refusal
{
    std::string message;
};

} // namespace

void RouteOperation::Command1_Click(int16_t index)
{
    const Running running(*this, true);
    Settings &s = m_deps.settings;
    RouteState &route = m_deps.route;
    m_routeTaken = false;
    try {
        const std::string fareDir = WithSeparator(s.FareDataDir);
        const std::string tapeDir = WithSeparator(s.TapeDataDir);
        m_deps.sound.PlaySnd(s.SelectSound[0], "S1", 0, 0);

        route.RouteNo.clear();
        std::string sectionText;
        if (index == 1) {
            route.RouteNo = m_deps.panel.KeypadRouteText();
            sectionText = m_deps.panel.KeypadSectionText();
        } else {
            route.RouteNo = m_deps.panel.SelectedRouteDigits();
            sectionText = m_deps.panel.SelectedSectionDigits();
        }
        route.Section = ClampSection(SectionValue(sectionText));
        const std::string routeFile = RouteFileName(route.RouteNo);

        m_deps.tape.LoadTape(tapeDir, routeFile);
        loadFareFile(JoinFolder(fareDir, routeFile + ".hy3"));
        m_routeTaken = true;
        // A bus that starts further along has passed the announcements before its stop.
        m_deps.tape.PlaceForStop(static_cast<int16_t>(route.CurStop + 1));

        BoardView &board = m_deps.board;
        board.SetChimei("系統選別中");
        for (int16_t i = 1; i <= 40; ++i)
            board.ResetDegit(i, true);
        m_deps.waiter.LetEventsRun();
        m_deps.waiter.Sleep(3000);
        for (int16_t i = 1; i <= 40; ++i)
            board.SetDegitValue(i, int16_t {0});

        m_deps.panel.SetControlsEnabled(PanelControls::Stepping, true);
        m_deps.panel.SetControlsEnabled(PanelControls::DisplayClear, true);

        m_routeSetDate = s.TicketDateMode == 0 || s.TicketDateMode == 1
            ? MonthDayYearText(m_deps.clock.Now())
            : s.TicketFixedDate;

        DispData(static_cast<int16_t>(route.CurStop + 1));
    } catch (const Refusal &refusal) {
        showMessage(refusal.message);
    } catch (const std::exception &e) {
        showMessage(e.what());
    } catch (...) {
        showMessage("予期しないエラーが発生しました。");
    }
}

// Reads the file into the table. Until the table is refilled, a failure puts back the stop
// count and the current stop of the route still in the table, so that stepping stays on rows
// that are loaded.
void RouteOperation::loadFareFile(const std::string &path)
{
    RouteState &route = m_deps.route;
    const int16_t previousCount = route.StopCount;
    const int16_t previousStop = route.CurStop;
    auto restore = [&] {
        route.StopCount = previousCount;
        route.CurStop = previousStop;
    };

    if (const auto error = TestFareFile(path)) {
        if (error->Number() == ErrorNumber::FileNotFound)
            throw Refusal {NoRouteDataText(path)};
        throw *error;
    }

    std::vector<FareRecord> records;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw AppError(ErrorNumber::PathFileAccess, "ファイルを開けません。(" + path + ")");
        Hy3Reader reader(in, path);
        int16_t count = 0;
        if (!reader.ReadCount(count))
            throw reader.Error();
        route.StopCount = count;
        if (const auto refusal = CountRefusal(count, route.Section)) {
            restore();
            throw Refusal {*refusal};
        }
        route.CurStop = static_cast<int16_t>(route.Section - 1);
        // One record more than the table holds is kept, so that the copy fails at that row.
        if (!reader.ReadRecords(count, records, DataIo::RowCount + 1)) {
            restore();
            throw reader.Error();
        }
    }

    DataIo &table = m_deps.dataIo;
    table.ClearFareTable();
    try {
        for (size_t r = 0; r < records.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            const FareRecord &record = records[r];
            table.SetFareCell(row, 1, record.Name);
            table.SetFareCell(row, 2, record.TicketNo);
            for (int c = 3; c <= 152; ++c)
                table.SetFareCell(row, c, record.Cells[static_cast<size_t>(c - 3)]);
        }
    } catch (...) {
        // A count above the table: its first rows are in, and the count says so.
        route.StopCount = DataIo::RowCount;
        throw;
    }
}

} // namespace fb
