#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

// What the class module does: the command line's class tasks, and the
// exchange that runs beside the child's window. The module (huroof-class,
// beside the executable) is loaded only when a class is set or asked for,
// so a machine of no class never loads the PostgreSQL driver.
enum class ClassTask {
    Join,   // huroof --join-class CONNINFO
    Leave,  // huroof --leave-class
    Status, // huroof --class-status
    Sync,   // huroof --class-sync
    Sql,    // huroof --class-sql
    Report, // huroof --class-report FILE
};

// Loads the module and runs the task; its exit code, or 1 with a line on
// standard error when the module cannot be loaded.
int runClassTask(ClassTask task, const QStringList &arguments);

// The class this machine meets in: HUROOF_CLASS for one run, else the
// connection string kept by --join-class; empty for none.
QString classServer();

// The exchange with the class's server, on a thread of its own, for as
// long as it lives; stopping waits for it at most `longest`, and says
// whether it ended.
class ClassExchange
{
public:
    virtual ~ClassExchange() = default;
    virtual bool stop(std::chrono::milliseconds longest) = 0;
};

// Starts it for the history at `historyPath`; null when the module cannot
// be loaded (said on standard error: the child's window goes on alone).
std::unique_ptr<ClassExchange> startClassExchange(const QString &historyPath, const QString &conninfo);
