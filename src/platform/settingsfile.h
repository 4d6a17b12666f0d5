#pragma once

#include <QString>

#include <memory>

class QSettings;

// The program's settings (the grown-ups' language, the child's window full
// screen), in the file QSettings has always kept them in for it, opened only
// once the file gate lets that file and its lock file through: a FIFO put
// in their place would hold every window's start for ever. Null when it
// does not, or when the file cannot be read; `refused` then says why, in
// the grown-ups' language, and the program goes on with what it does when
// nothing was kept.
std::unique_ptr<QSettings> openSettings(QString *refused = nullptr);

// Writes what was set into `settings` to its file: empty when kept,
// otherwise why not, in the grown-ups' language.
QString keepSettings(QSettings &settings);
