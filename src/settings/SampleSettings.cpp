/*
 * Fills a new IniImage with the start values for the sample; fields not set here keep their
 * initial values.
 */
#include "SampleSettings.h"

namespace fb {

IniImage SampleSettings(const std::string &folder, const std::string &today)
{
    IniImage image;
    Settings &s = image.Options;
    s.FareDataDir = folder;
    s.TapeDataDir = folder;
    s.AutoTicketNumbers = 1;
    s.TicketNumberColor = {0x00FFFFFF, 0x00C0FFC0, 0x0080C0FF};
    // The indexes follow the list at Settings::SelectSound. The flag and column sounds stay empty,
    // as both of their modes remain at 0, "always".
    s.SelectSound[0] = folder + "sounds/route_set.wav";
    s.SelectSound[1] = folder + "sounds/key_click.wav";
    s.SelectSound[3] = folder + "sounds/pre_broadcast.wav";
    s.SelectSound[7] = folder + "sounds/step_chime.wav";
    s.UseTicketPreview = 1;
    s.TicketPluginFile = folder + "plain.4SP";
    s.TicketFixedDate = today;
    image.Ctrl.ScrollSpeed = 5;
    image.Ctrl.ScrollWait = 1500;
    image.Ctrl.PreviewOpen = 1;
    image.Ctrl.PanelLeft = 0;
    image.Ctrl.PanelTop = 262 * 15; // under the board
    return image;
}

} // namespace fb
