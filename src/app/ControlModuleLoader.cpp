#include "ControlModuleLoader.h"

#include "control/ControlListener.h"
#include "control/ControlModule.h"
#include "platform/ExecutablePath.h"
#include "sound/SharedLibrary.h"

namespace fb {

namespace {

// The listener made by the module, and the module, which stays loaded as long as it does.
class LoadedListener : public ControlListener
{
public:
    LoadedListener(std::unique_ptr<SharedLibrary> module, ControlListener *listener)
        : m_module(std::move(module))
        , m_listener(listener)
    { }

    QString Listen(const QString &path) override { return m_listener->Listen(path); }
    QString Path() const override { return m_listener->Path(); }
    void Broadcast(const BoardState &state) override { m_listener->Broadcast(state); }
    size_t Clients() const override { return m_listener->Clients(); }
    size_t Subscribers() const override { return m_listener->Subscribers(); }

private:
    std::unique_ptr<SharedLibrary> m_module;
    std::unique_ptr<ControlListener> m_listener; // goes first
};

} // namespace

std::unique_ptr<ControlListener> LoadControlListener(ControlService &service, QString &error)
{
    const std::string path = ExecutableDir() + "/" FB_CONTROL_MODULE;
    auto module = std::make_unique<SharedLibrary>(path);
    MakeControlListener *make = nullptr;
    if (!module->ok() || !module->resolve(make, FB_CONTROL_LISTENER_ENTRY)) {
        error = QStringLiteral("the control channel could not be loaded: %1")
                    .arg(QString::fromStdString(module->error()));
        return nullptr;
    }
    return std::make_unique<LoadedListener>(std::move(module), make(service));
}

} // namespace fb
