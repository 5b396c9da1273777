#pragma once

#include "tests/support/Routes.h"

namespace kelvara {

/// Lets a careful player start a surgery, and again and again snatches the game away in mid-gesture to mash it with
/// three fingers. The same seed gives the same toddler.
class Toddler {
public:
    Toddler(Player& player, unsigned seed) : player_(player), random_(seed) {}

    /// The careful player plays for a random while, and is interrupted wherever they are.
    void letPlay(Surgery surgery);
    /// Taps, wild drags, cancelled touches, the back key, the home button, the background and banners.
    /// It ends with every finger off the screen, the game in front and no banner.
    void mash();

private:
    struct Finger {
        bool down = false;
        Point place;
        Point goal;
        double speed = 0; // units a frame
    };

    bool chance(double probability) { return random_.between(0, 1) < probability; }
    Point somewhere();
    void useFinger(int number);
    void send(TouchPhase phase, int number);
    void meddle();

    Player& player_;
    Random random_;
    std::array<Finger, 3> fingers_;
};

} // namespace kelvara
