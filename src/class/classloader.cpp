#include "classloader.h"

#include "platform/settingsfile.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSettings>

#include <cstdio>

namespace {

QLibrary &module()
{
    static QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/huroof-class"));
    return library;
}

QFunctionPointer entry(const char *name)
{
    const QFunctionPointer found = module().resolve(name);
    if (!found)
        std::fprintf(stderr, "huroof: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "cannot open the class: %1")
                                        .arg(module().errorString())));
    return found;
}

// The module's exchange, held through its own entry points.
class LoadedExchange final : public ClassExchange
{
public:
    using Stop = bool (*)(void *, int);
    LoadedExchange(void *exchange, Stop stop)
        : m_exchange(exchange)
        , m_stop(stop)
    {
    }
    ~LoadedExchange() override { stop(std::chrono::milliseconds(1500)); }
    bool stop(std::chrono::milliseconds longest) override
    {
        if (!m_exchange)
            return true;
        const bool ended = m_stop(m_exchange, int(longest.count()));
        m_exchange = nullptr;
        return ended;
    }

private:
    void *m_exchange;
    Stop m_stop;
};

} // namespace

int runClassTask(ClassTask task, const QStringList &arguments)
{
    using Entry = int (*)(int, const QStringList &);
    const auto run = reinterpret_cast<Entry>(entry("huroofClassTask"));
    return run ? run(int(task), arguments) : 1;
}

QString classServer()
{
    const QString fromEnvironment = qEnvironmentVariable("HUROOF_CLASS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const std::unique_ptr<QSettings> settings = openSettings();
    return settings ? settings->value(QStringLiteral("class/server")).toString() : QString();
}

std::unique_ptr<ClassExchange> startClassExchange(const QString &historyPath, const QString &conninfo)
{
    using Start = void *(*)(const QString &, const QString &);
    const auto start = reinterpret_cast<Start>(entry("huroofClassExchangeStart"));
    const auto stop = reinterpret_cast<LoadedExchange::Stop>(entry("huroofClassExchangeStop"));
    if (!start || !stop)
        return nullptr;
    return std::make_unique<LoadedExchange>(start(historyPath, conninfo), stop);
}
