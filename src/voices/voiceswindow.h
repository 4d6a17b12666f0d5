#pragma once

#include "voices/take.h"
#include "voices/voicefiles.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>
#include <memory>
#include <optional>

class QFrame;
class QListWidget;
class QVBoxLayout;
class LanguageChoice;
class QLabel;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QTemporaryDir;
class Recorder;
class SoundPlayer;

// What the voices window needs from outside; tests pass their own.
struct VoicesServices
{
    SoundPlayer &sound;   // plays from the voices folder first
    Recorder &recorder;
    voices::VoiceFolder folder;
    voices::Loudness loudness;
    // Asks the grown-up for a sound file; empty when none was chosen.
    std::function<QString()> chooseFile;
    // Imports the file as the voice, away from the window's thread, and
    // calls `done` on the window's thread with the outcome; what it returns
    // stops the import (then `done` says so), or does nothing once it ended.
    std::function<std::function<void()>(int voice, const QString &file,
                                        std::function<void(const voices::Change &)> done)>
        importFile;
    // Ask the grown-up where to save a voice pack, and which pack to open;
    // empty when none was chosen.
    std::function<QString()> choosePackToSave;
    std::function<QString()> choosePackToOpen;
};

// The grown-ups' window for their own voice. Its sounds are found letter
// by letter: a list of the 28 letters, and the answer sounds apart; the
// letter chosen shows a row for each of its sounds (its name, its three
// syllables, its words). A row shows its picture, whose voice it plays now
// (a badge), and only what can be done in that state: hear it, record a
// take (it stops by itself after 5 s), import a file, or go back to the
// program's voice; while recording, stop; with a new take, hear, keep or
// throw it away. The row being recorded or holding a new take stands out,
// with its message in it. A letter's rows are made the first time it is
// shown.
class VoicesWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VoicesWindow(VoicesServices services, QWidget *parent = nullptr);
    ~VoicesWindow() override;

    // The buttons of a row, by what they do; for tests.
    enum class Action { Hear, Record, Stop, Keep, Discard, Import, Revert };
    // The voice's letter (or the answer sounds) is shown first.
    QPushButton *button(int voice, Action action);
    // The list of letters, and the answer sounds last.
    QListWidget *groups() const { return m_groups; }
    // Shows the rows of a letter (0..27), or the answer sounds' (28).
    void showGroup(int group);
    // The buttons for voice packs: all of the grown-up's voices to one file,
    // and from one.
    QPushButton *exportPackButton() const { return m_exportPack; }
    QPushButton *importPackButton() const { return m_importPack; }
    LanguageChoice *languageChoice() const { return m_language; }
    // What is said above the list, about the whole window; empty when
    // nothing is.
    QString message() const;
    // The row's own message; empty when it has none.
    QString messageOf(int voice);
    QString stateOf(int voice);
    const QProgressBar *meter() const { return m_meter; }

private:
    struct Row
    {
        QFrame *frame = nullptr;
        std::array<QPushButton *, 7> buttons{};
        QLabel *state = nullptr;
        QLabel *message = nullptr;
        QProgressBar *meter = nullptr;
        std::optional<voices::EvenTake> take; // recorded, not yet kept
    };

    void hear(int voice);
    void record(int voice);
    void keep(int voice);
    void discard(int voice);
    // The voice's take not kept, gone; nothing said, nothing redrawn.
    void dropTake(int voice);
    void import(int voice);
    void revert(int voice);
    void tookTake(const voices::Take &take);
    void recordingFailed(const QString &message);
    void exportPack();
    void importPack();
    // Says what concerns the whole window above the list, and nothing in
    // the rows but a take waiting to be kept.
    void say(const QString &message);
    // Says it in the voice's row alone, and brings the row into sight.
    void sayIn(int voice, const QString &message);
    void refresh();
    // The voice's row, made with its letter's rows where they are not yet.
    Row &rowOf(int voice);
    // Makes a group's rows, shown only if it is the group chosen.
    void makePage(int group);
    void buildRow(int voice, QWidget *page, QVBoxLayout *rows);
    // Where takes not yet kept lie; made when the first is. No value when it
    // cannot be made.
    std::optional<voices::VoiceFolder> newTakes();

    VoicesServices m_services;
    std::vector<Row> m_rows;       // by voice; a row not made yet has no frame
    std::vector<QWidget *> m_pages; // by group; made when first shown
    QVBoxLayout *m_pageList = nullptr;
    QListWidget *m_groups = nullptr;
    int m_badgeWidth = 0;
    QIcon m_noIcon; // a letter's in the list with no voice of the grown-up's
    QLabel *m_message = nullptr;
    QProgressBar *m_meter = nullptr; // the recording row's
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_exportPack = nullptr;
    QPushButton *m_importPack = nullptr;
    LanguageChoice *m_language = nullptr;
    QTimer m_meterTimer;
    // A take that never comes (a microphone stuck opening) is given up.
    QTimer m_watchdog;
    int m_recording = -1; // the voice a take is being recorded for
    int m_importing = -1;
    std::function<void()> m_stopImport;
    std::unique_ptr<QTemporaryDir> m_newTakes;
};
