#include "settingsfile.h"

#include "platform/filegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// What is said of the settings, in the grown-ups' language.
struct Settings
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

// A few lines of text; anything near this is not the program's settings.
constexpr qint64 kLargestSettings = 1 << 20;

#ifdef Q_OS_UNIX
// Where QSettings() keeps the settings of a program that names no
// organisation (Qt's own words for none), so that what an earlier version
// kept is found.
QString settingsFile()
{
    const QString organisation = QCoreApplication::organizationName().isEmpty()
        ? QStringLiteral("Unknown Organization")
        : QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation
        + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}
#endif

} // namespace

std::unique_ptr<QSettings> openSettings(QString *refused)
{
    const auto refuse = [refused](const QString &why) {
        if (refused)
            *refused = why;
        return nullptr;
    };
#ifdef Q_OS_UNIX
    const QString path = settingsFile();
    // QSettings reads the file, and a writer's lock beside it, by name.
    for (const QString &file : {path, path + QStringLiteral(".lock")}) {
        const QString shown = QDir::toNativeSeparators(file);
        QString why;
        switch (filegate::check(file, kLargestSettings, &why)) {
        case filegate::Refused::None:
        case filegate::Refused::Missing:
            continue;
        case filegate::Refused::Folder:
            return refuse(Settings::tr("%1 is a folder, so the program's settings are neither read nor kept.").arg(shown));
        case filegate::Refused::NotAFile:
            return refuse(Settings::tr("%1 is not an ordinary file (a pipe or a device), so the program's settings are "
                                       "neither read nor kept.")
                              .arg(shown));
        case filegate::Refused::TooLarge:
            return refuse(Settings::tr("%1 is far larger than the program's settings, so they are neither read nor "
                                       "kept.")
                              .arg(shown));
        case filegate::Refused::Unreadable:
            return refuse(Settings::tr("%1 cannot be read (%2), so the program's settings are neither read nor kept.")
                              .arg(shown, why));
        }
    }
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
#else
    auto settings = std::make_unique<QSettings>();
#endif
    if (settings->status() != QSettings::NoError)
        return refuse(Settings::tr("%1 cannot be read, so the program's settings are neither read nor kept.")
                          .arg(QDir::toNativeSeparators(settings->fileName())));
    if (refused)
        refused->clear();
    return settings;
}

QString keepSettings(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    return Settings::tr("%1 cannot be written, so the choice is not kept for the next start.")
        .arg(QDir::toNativeSeparators(settings.fileName()));
}
