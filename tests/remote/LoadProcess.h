#pragma once

#include "remote/TestClient.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace fb::test {

// What the load process said and how it ended: -1 when it did not end by itself.
struct LoadResult
{
    QByteArray out;
    int status = -1;
};

// Runs the load process (LoadClients.cpp) against path while the channel works in this thread:
// clients that each send commands requests and wait for every answer, and garbage clients that
// send bad lines until those are done.
inline LoadResult RunLoad(const QString &path, int clients, int commands, int garbage)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(
        QStringLiteral(LOAD_CLIENTS_PATH),
        {path, QString::number(clients), QString::number(commands), QString::number(garbage)});
    SpinUntil([&] { return process.state() == QProcess::NotRunning; }, 600000);
    LoadResult result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().trimmed();
    return result;
}

} // namespace fb::test
