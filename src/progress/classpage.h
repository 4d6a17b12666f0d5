#pragma once

#include "class/classserver.h"
#include "class/classtasks.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// What a task with the class's server found, read off the window's thread
// (on connections of its own).
struct ClassFound
{
    classroom::Link link;
    QString error;             // after the link: joining, sending, the class view
    QStringList childNames;    // the class's (a machine's login)
    std::optional<QList<classroom::Server::ChildRow>> view; // a teacher's login
    classroom::Round round;    // "Send and fetch now"
    bool joined = false;
    bool ok() const { return link.ok() && error.isEmpty(); }
};

// The class of a school on this machine: the server's connection string
// (its password never kept), tested, joined and left; how the exchange
// goes; before joining, what joining does with this machine's children,
// each of whom a grown-up may rename or keep here; with a teacher's login,
// the class's view. Every talk with the server is on a worker thread.
class ClassPage : public QWidget
{
    Q_OBJECT
public:
    // `connection`: the window's own to the history at `historyPath`, open
    // before the page is first seen.
    ClassPage(QString historyPath, QString connection, QWidget *parent = nullptr);
    ~ClassPage() override;

    // Whether this machine is in a class (joined, or HUROOF_CLASS).
    static bool classSet();

    // The first time the page is seen with a class set, it asks the server
    // how things stand.
    void seen();

    // For tests.
    QLineEdit *serverField() const { return m_server; }
    QPushButton *testButton() const { return m_test; }
    QPushButton *joinButton() const { return m_join; }
    QPushButton *leaveButton() const { return m_leave; }
    QPushButton *syncButton() const { return m_sync; }
    QTableWidget *joiningTable() const { return m_joining; }
    QTableWidget *classView() const { return m_view; }
    QString message() const;
    // Class, login, waiting, last exchange, last error, as shown.
    QStringList statusTexts() const;
    bool busy() const { return m_busy; }

signals:
    // A task with the server ended (its outcome shown).
    void finished();

private:
    enum class Task { Test, Join, Sync };
    void run(Task task);
    void showFound(Task task, const ClassFound &found);
    void leave();
    void fillStatus();
    void fillJoining();
    void joiningEdited(QTableWidgetItem *item);
    void say(const QString &text, bool trouble = false);
    QSqlDatabase db() const;

    QString m_historyPath;
    QString m_connection; // the window's
    QLineEdit *m_server = nullptr;
    QPushButton *m_test = nullptr;
    QPushButton *m_join = nullptr;
    QPushButton *m_leave = nullptr;
    QPushButton *m_sync = nullptr;
    QLabel *m_message = nullptr;
    QList<QLabel *> m_status; // class, login, waiting, last exchange, last error
    QWidget *m_joiningPart = nullptr;
    QTableWidget *m_joining = nullptr;
    QWidget *m_viewPart = nullptr;
    QTableWidget *m_view = nullptr;
    QString m_typed; // the connection string joined, with its password
    QString m_kind; // the login's, once the server said it
    QStringList m_classNames;
    bool m_namesKnown = false;
    bool m_busy = false;
    bool m_seen = false;
    bool m_filling = false;
};
