#pragma once

namespace desktop {

/// Sends what the libraries print on the standard error stream nowhere while it lives, unless it is told to let
/// it through. The sound and video libraries chatter there about devices and damaged files, and the game is quiet
/// without --verbose.
class QuietErrors {
public:
    explicit QuietErrors(bool hush);
    ~QuietErrors();

    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int kept_ = -1; // the real stream, while it is hushed
};

} // namespace desktop
