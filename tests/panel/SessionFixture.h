#pragma once

#include "app/Session.h"
#include "board/Form1.h"
#include "panel/frmCtl.h"
#include "support/FakeServices.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace fb::test {

// A whole running system whose platform services are fakes and whose settings file lives in
// the given folder.
struct SessionFixture : FakeServices
{
    explicit SessionFixture(const TempDir &dir)
        : iniPath(dir.file("fareboard.in4"))
    {
        session = std::make_unique<Session>(Seams(iniPath));
    }

    frmCtl &panel() { return session->Panel(); }

    // Selects the digits of route and section in the list panel and presses its "リセット".
    void setRouteByLists(const std::string &route, const std::string &section)
    {
        for (size_t i = 0; i < route.size(); ++i)
            panel().List2.at(i)->setCurrentRow(route[i] - '0');
        for (size_t i = 0; i < section.size(); ++i)
            panel().List3.at(i)->setCurrentRow(section[i] - '0');
        panel().Command1[0]->click();
    }

    std::string iniPath;
    std::unique_ptr<Session> session;
};

} // namespace fb::test
