#pragma once

#include "voices/take.h"
#include "voices/voicefiles.h"

#include <QString>

#include <optional>

namespace voices {

// Reads a sound file as a take at its own rate and channels, with the
// program's one sound decoder, as the sound player reads it: what is
// refused here would give the child the alert, and the other way round.
// No value, and a message for the grown-up in `error`, when the file is not
// an ordinary file of at most audio::kLargestFile bytes (a FIFO or a device
// is never read), or not a sound within the decoder's bounds (a container
// it reads, a rate and channels a voice has, no longer than
// audio::kLongest, counted as it is decoded whatever its header says).
std::optional<Take> readSoundFile(const QString &path, QString *error);

// Reads the file, makes it even and keeps it as the voice: what both the
// voices window and the command line do with a file.
Change importVoice(const VoiceFolder &folder, int voice, const QString &path, const Loudness &loudness);

} // namespace voices
